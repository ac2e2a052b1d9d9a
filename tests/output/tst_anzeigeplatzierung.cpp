/*
 * Tests where the output window lands when it goes live, changes screens or is moved away by
 * something else, and how the target screen is kept. The real window and manager run on two
 * screens that main sets up before the application exists; initTestCase looks them up once for the
 * tests to share. Each window test builds its own window, and those that misplace it first let the
 * checks that follow a go-live run out. They then watch the geometry and the correction signal,
 * which together tell a silent fix, a reported fix and no fix apart.
 */
#include "output/anzeigegeometrie.h"
#include "output/displaymanager.h"
#include "output/displaywindow.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Anzeigetest;

namespace {

// The two screens lie side by side: the operator's covers x 0 to 1919, the projector starts at x
// 1920. A left edge below 1920 therefore means a window still on the operator's screen.
const QRect beamerFlaeche(1920, 0, 1280, 720);
const QRect bedienFlaeche(0, 0, 1920, 1080);

// Records what the window goes through while it changes screens.
class Verlauf : public QObject
{
public:
    // The window's state as read while the event is being delivered, before the window's own
    // handler has seen it.
    struct Schritt
    {
        QEvent::Type art;
        bool vollbild;
        QRect geometrie;
    };
    QList<Schritt> schritte;

    // Install it on widgets only, as the cast below is unchecked. It returns false so that the
    // window still handles the event itself.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* w = static_cast<QWidget*>(objekt);
        if (ereignis->type() == QEvent::Hide || ereignis->type() == QEvent::Show
            || ereignis->type() == QEvent::WindowStateChange)
            schritte.append({ereignis->type(), w->windowState().testFlag(Qt::WindowFullScreen), w->geometry()});
        return false;
    }
};

} // namespace

class TstAnzeigeplatzierung : public QObject
{
    Q_OBJECT

private:
    // Both screens belong to the application and are not deleted here; initTestCase fills the
    // pointers in.
    QScreen* beamerSchirm = nullptr;
    QScreen* bedienSchirm = nullptr;

    // Live on a screen, with the three placement checks already done.
    void liveUndNachkontrollenAbwarten(DisplayWindow& w, QScreen* s)
    {
        w.aufBildschirmAnzeigen(s);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.geometry(), s->geometry());
        // Outlasts the checks of this go-live. One still pending would put right, and report, the
        // misplacement a test makes next.
        QTest::qWait(900);
    }

private slots:
    // QtTest runs this before the other tests and skips them if it fails, so they use both
    // pointers without checking them.
    void initTestCase()
    {
        beamerSchirm = bildschirm(beamer);
        bedienSchirm = bildschirm(bedienplatz);
        QVERIFY(beamerSchirm);
        QVERIFY(bedienSchirm);
        QCOMPARE(beamerSchirm->geometry(), beamerFlaeche);
        QCOMPARE(QGuiApplication::primaryScreen(), bedienSchirm);
    }

    // Visibility changes the result only in full screen (1 visible, 2 hidden); without full screen
    // it is 0 either way.
    void wechselvorbereitung_data()
    {
        QTest::addColumn<bool>("sichtbar");
        QTest::addColumn<bool>("vollbild");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("sichtbar, Vollbild") << true << true << 1;
        QTest::newRow("verborgen, Vollbild") << false << true << 2;
        QTest::newRow("sichtbar, kein Vollbild") << true << false << 0;
        QTest::newRow("verborgen, kein Vollbild") << false << false << 0;
    }

    void wechselvorbereitung()
    {
        QFETCH(bool, sichtbar);
        QFETCH(bool, vollbild);
        QFETCH(int, ergebnis);
        QCOMPARE(Anzeigegeometrie::wechselvorbereitung(sichtbar, vollbild), ergebnis);
    }

    // Each of the four near misses changes one value by a single pixel, x 1919 for 1920 for
    // instance, so the comparison must be exact and have no tolerance.
    void geometriePasst_data()
    {
        QTest::addColumn<QRect>("ist");
        QTest::addColumn<bool>("passt");
        QTest::newRow("gleich") << beamerFlaeche << true;
        QTest::newRow("links daneben") << QRect(1919, 0, 1280, 720) << false;
        QTest::newRow("tiefer") << QRect(1920, 1, 1280, 720) << false;
        QTest::newRow("breiter") << QRect(1920, 0, 1281, 720) << false;
        QTest::newRow("niedriger") << QRect(1920, 0, 1280, 719) << false;
        QTest::newRow("anderer Bildschirm") << bedienFlaeche << false;
    }

    void geometriePasst()
    {
        QFETCH(QRect, ist);
        QFETCH(bool, passt);
        QCOMPARE(Anzeigegeometrie::geometriePasst(ist, beamerFlaeche), passt);
    }

    void bildschirmlisteUndEmpfehlung()
    {
        DisplayManager m;
        QCOMPARE(m.verfuegbareBildschirme(), QGuiApplication::screens());
        QCOMPARE(m.verfuegbareBildschirme().size(), 2);
        // The projector, not the operator's primary screen.
        QCOMPARE(m.empfohlenerZielBildschirm(), beamerSchirm);
    }

    // The test emits the application's signal itself, so both screens stay alive and later tests
    // can go on using them. The counts are read straight after each emission, so the manager has
    // to react within it. The list signal comes for either screen, the target signal only for the
    // chosen one.
    void zielSetzenUndEntfernen()
    {
        DisplayManager m;
        QSignalSpy liste(&m, &DisplayManager::bildschirmeGeaendert);
        QSignalSpy zielWeg(&m, &DisplayManager::zielBildschirmEntfernt);
        m.zielBildschirmSetzen(beamerSchirm);
        QCOMPARE(m.zielBildschirm(), beamerSchirm);

        // Another screen going changes only the list.
        emit qGuiApp->screenRemoved(bedienSchirm);
        QCOMPARE(m.zielBildschirm(), beamerSchirm);
        QCOMPARE(zielWeg.count(), 0);
        QCOMPARE(liste.count(), 1);

        emit qGuiApp->screenRemoved(beamerSchirm);
        QVERIFY(!m.zielBildschirm());
        QCOMPARE(zielWeg.count(), 1);
        QCOMPARE(liste.count(), 2);

        // After a loss a new target can be set, and null clears it again.
        m.zielBildschirmSetzen(bedienSchirm);
        m.zielBildschirmSetzen(nullptr);
        QVERIFY(!m.zielBildschirm());
    }

    void liveAufDemZweitenBildschirm()
    {
        DisplayWindow w;
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        w.aufBildschirmAnzeigen(beamerSchirm);
        QVERIFY(w.isVisible());
        QVERIFY(w.isFullScreen());
        QCOMPARE(w.screen(), beamerSchirm);
        QTRY_COMPARE(w.geometry(), beamerFlaeche);
        // Going live reports one change of content, with an empty first argument.
        QCOMPARE(gewechselt.count(), 1);
        QVERIFY(gewechselt.at(0).at(0).toString().isEmpty());
        // A window that lands correctly is never reported, in none of the
        // three checks.
        QTest::qWait(900);
        QCOMPARE(korrigiert.count(), 0);
        QCOMPARE(w.geometry(), beamerFlaeche);
    }

    void nullBildschirmTutNichts()
    {
        DisplayWindow w;
        w.aufBildschirmAnzeigen(nullptr);
        QVERIFY(!w.isVisible());
    }

    void wechselVerlaesstErstDasVollbild()
    {
        DisplayWindow w;
        liveUndNachkontrollenAbwarten(w, bedienSchirm);
        Verlauf verlauf;
        // Installed only after the first go-live, so the list holds the steps of the change alone.
        w.installEventFilter(&verlauf);
        w.aufBildschirmAnzeigen(beamerSchirm);
        QTRY_COMPARE(w.geometry(), beamerFlaeche);
        w.removeEventFilter(&verlauf);

        // First out of full screen and hidden while still on the first
        // screen; full screen again only once moved.
        int verborgen = -1;
        // The first Hide splits the record in two: the steps before it must already be out of full
        // screen, and the last step must be back in it.
        for (int i = 0; i < verlauf.schritte.size(); ++i) {
            if (verlauf.schritte.at(i).art == QEvent::Hide) {
                verborgen = i;
                break;
            }
        }
        QVERIFY(verborgen >= 0);
        QVERIFY(!verlauf.schritte.at(verborgen).vollbild);
        QVERIFY(verlauf.schritte.at(verborgen).geometrie.left() < 1920);
        for (int i = 0; i < verborgen; ++i) {
            if (verlauf.schritte.at(i).art == QEvent::WindowStateChange)
                QVERIFY(!verlauf.schritte.at(i).vollbild);
        }
        QVERIFY(verlauf.schritte.last().vollbild);
        QVERIFY(w.isVisible());
        QVERIFY(w.isFullScreen());
        QCOMPARE(w.screen(), beamerSchirm);
    }

    void schnellerWechselKaempftNichtGegenAlteKontrollen()
    {
        DisplayWindow w;
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        // The operator changes screens before the checks of the first
        // go-live are done: those must not pull the window back.
        w.aufBildschirmAnzeigen(bedienSchirm);
        // Short enough that checks of the first go-live are still pending at the change.
        QTest::qWait(100);
        w.aufBildschirmAnzeigen(beamerSchirm);
        // A leftover check for the operator's screen would find the window at x 1920 instead of 0,
        // then report it and move it back.
        QTest::qWait(1200);
        QCOMPARE(korrigiert.count(), 0);
        QCOMPARE(w.geometry(), beamerFlaeche);
        QCOMPARE(w.screen(), beamerSchirm);
    }

    void fehlplatzierungWirdGemeldetUndKorrigiert()
    {
        DisplayWindow w;
        liveUndNachkontrollenAbwarten(w, beamerSchirm);
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        // The window system put it onto the operator's screen.
        w.setGeometry(bedienFlaeche);
        QTRY_COMPARE(w.geometry(), bedienFlaeche);

        // Called directly as check 1, so the report is there on return, with no waiting.
        w.bildschirmGeometrieSichern(beamerSchirm, 1);
        QCOMPARE(korrigiert.count(), 1);
        // The message gives the actual geometry, then the expected one, each as width x height + x
        // + y.
        QCOMPARE(korrigiert.at(0).at(0).toString(),
                 QStringLiteral("Anzeigefenster lag nach dem Wechsel auf \"2-BEAMER\" bei 1920x1080+0+0 statt "
                                "1280x720+1920+0 (Nachkontrolle 1) - korrigiert."));
        QTRY_COMPARE(w.geometry(), beamerFlaeche);
        QVERIFY(w.isFullScreen());

        // It stays put: the two later checks find nothing.
        QTest::qWait(900);
        QCOMPARE(korrigiert.count(), 1);
    }

    void spaetereNachkontrolleMeldetIhreNummer()
    {
        DisplayWindow w;
        liveUndNachkontrollenAbwarten(w, beamerSchirm);
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        // Check 2 finds the window in place and reports nothing, but it leaves check 3 pending.
        // The resize follows before the event loop runs again, so check 3 is the one that meets
        // 800x600.
        w.bildschirmGeometrieSichern(beamerSchirm, 2);
        // Misplaced between the second and the third check.
        w.setGeometry(QRect(1920, 0, 800, 600));
        QTRY_COMPARE_WITH_TIMEOUT(korrigiert.count(), 1, 2000);
        QVERIFY(korrigiert.at(0).at(0).toString().endsWith(
            QStringLiteral("bei 800x600+1920+0 statt 1280x720+1920+0 (Nachkontrolle 3) - korrigiert.")));
        QTRY_COMPARE(w.geometry(), beamerFlaeche);
    }

    void nachDerDrittenKontrolleNichtsMehr()
    {
        DisplayWindow w;
        liveUndNachkontrollenAbwarten(w, beamerSchirm);
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        w.setGeometry(bedienFlaeche);
        QTRY_COMPARE(w.geometry(), bedienFlaeche);
        // Number 4 lies past the last check: the window stays on the wrong screen, with no
        // correction and no report.
        w.bildschirmGeometrieSichern(beamerSchirm, 4);
        QTest::qWait(500);
        QCOMPARE(korrigiert.count(), 0);
        QCOMPARE(w.geometry(), bedienFlaeche);
    }

    void verborgenesFensterWirdNichtGeprueft()
    {
        DisplayWindow w;
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        // Neither a window that was never shown nor a null screen leads to a report, and the check
        // must not make the window visible.
        w.bildschirmGeometrieSichern(beamerSchirm, 1);
        w.bildschirmGeometrieSichern(nullptr, 1);
        QTest::qWait(500);
        QCOMPARE(korrigiert.count(), 0);
        QVERIFY(!w.isVisible());
    }

    void geometrieNachziehenOhneMeldung()
    {
        DisplayWindow w;
        liveUndNachkontrollenAbwarten(w, beamerSchirm);
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        // The corner stays at 1920,0 and only the size is wrong, so the window is still on the
        // projector when it is told to fit its screen again.
        w.setGeometry(QRect(1920, 0, 1024, 600));
        QTRY_COMPARE(w.geometry(), QRect(1920, 0, 1024, 600));
        w.geometrieNachziehen();
        QTRY_COMPARE(w.geometry(), beamerFlaeche);
        QVERIFY(w.isFullScreen());
        QTest::qWait(500);
        QCOMPARE(korrigiert.count(), 0);
    }

    // Leaving full screen right after going live ends the placement checks
    // still pending: the size given afterwards stays.
    void vollbildVerlassenBeendetDieNachkontrollen()
    {
        DisplayWindow w;
        QSignalSpy korrigiert(&w, &DisplayWindow::anzeigeGeometrieKorrigiert);
        w.aufBildschirmAnzeigen(bedienSchirm);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.vollbildVerlassen();
        // Differs from the operator's 1920x1080, so a check still pending would enlarge the window
        // again and report it.
        w.resize(1280, 720);
        QTRY_COMPARE(w.size(), QSize(1280, 720));
        // Longer than the checks of a go-live take.
        QTest::qWait(1200);
        QCOMPARE(w.size(), QSize(1280, 720));
        QVERIFY(!w.isFullScreen());
        QCOMPARE(korrigiert.count(), 0);
    }

    void vollbildVerlassen()
    {
        DisplayWindow w;
        w.aufBildschirmAnzeigen(beamerSchirm);
        QVERIFY(w.isFullScreen());
        // The full-screen state outlasts hiding, so leaving it has to work on a hidden window too.
        w.hide();
        w.vollbildVerlassen();
        QVERIFY(!w.windowState().testFlag(Qt::WindowFullScreen));
        // Going live again from there puts it back in full screen.
        w.aufBildschirmAnzeigen(bedienSchirm);
        QVERIFY(w.isFullScreen());
        QTRY_COMPARE(w.geometry(), bedienFlaeche);
    }
};

int main(int argc, char** argv)
{
    // Declared before the application, so the directory is still there while the application runs
    // and is removed after it is gone.
    QTemporaryDir konfiguration;
    // Must come before the application object, which sets up its platform and screens as it is
    // constructed.
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstAnzeigeplatzierung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_anzeigeplatzierung.moc"
