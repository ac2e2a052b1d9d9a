/*
 * Checks which reports DisplayManager sends on screen changes, by emitting Qt's own screen signals
 * by hand on the primary screen, so no real screen has to change. Each test builds its own
 * manager, and nothing carries over between them.
 */
#include "output/displaymanager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class TstDisplayManager : public QObject
{
    Q_OBJECT

private slots:
    void keinZielBeimStart()
    {
        DisplayManager m;
        QVERIFY(m.zielBildschirm() == nullptr);
    }

    void geometrieAenderungWirdGemeldet()
    {
        QScreen* bildschirm = QGuiApplication::primaryScreen();
        QVERIFY(bildschirm);
        DisplayManager m;
        QStringList folge;
        // Both receivers write to one list, because the order of the two signals matters: first
        // the screen's geometry, then the list.
        connect(&m, &DisplayManager::bildschirmGeometrieGeaendert, this, [&](QScreen* s) {
            folge << QStringLiteral("geometrie:") + (s == bildschirm ? QStringLiteral("dieser") : QStringLiteral("anderer"));
        });
        connect(&m, &DisplayManager::bildschirmeGeaendert, this, [&] { folge << QStringLiteral("liste"); });

        emit bildschirm->geometryChanged(QRect(0, 0, 1280, 720));
        // No event loop runs in between, so both reports must arrive within the emit itself.
        QCOMPARE(folge, (QStringList{QStringLiteral("geometrie:dieser"), QStringLiteral("liste")}));
    }

    void hinzugefuegtUndEntfernt()
    {
        QScreen* bildschirm = QGuiApplication::primaryScreen();
        DisplayManager m;
        // Watched only after construction: the counts below start at zero.
        QSignalSpy liste(&m, &DisplayManager::bildschirmeGeaendert);
        QSignalSpy zielWeg(&m, &DisplayManager::zielBildschirmEntfernt);

        emit qGuiApp->screenAdded(bildschirm);
        QCOMPARE(liste.size(), 1);
        // A screen that is not the target only changes the list.
        emit qGuiApp->screenRemoved(bildschirm);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(zielWeg.size(), 0);
    }

    void nachDemManagerKeineMeldung()
    {
        QScreen* bildschirm = QGuiApplication::primaryScreen();
        int meldungen = 0;
        {
            // The block destroys the manager while the screen lives on and emits again.
            DisplayManager m;
            connect(&m, &DisplayManager::bildschirmeGeaendert, this, [&] { ++meldungen; });
        }
        emit bildschirm->geometryChanged(QRect(0, 0, 800, 800));
        QCOMPARE(meldungen, 0);
    }
};

QTEST_MAIN(TstDisplayManager)
#include "tst_displaymanager.moc"
