#include "output/medienvorlauf.h"

#include "output/medienspieler.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <memory>

// The unseen warm-up of the media framework: whenever its window goes, the
// warm-up's player goes with it cleanly, at any moment of the loading (the
// program closed right after its start), and a later window warms up again;
// its clip lasts long enough that the player never goes with the clip's end
// waiting in its decoder.
class TstMedienvorlauf : public QObject
{
    Q_OBJECT

private slots:
    void endetMitSeinemFenster()
    {
        // Cut short after ever more turns of the event loop, so that the
        // loading is caught at many of its stages; the streaming threads
        // run meanwhile on their own.
        for (int runden : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55}) {
            auto vorlauf = std::make_unique<Medienvorlauf>();
            vorlauf->starten();
            for (int i = 0; i < runden && vorlauf->laeuft(); ++i)
                QTest::qWait(1);
            vorlauf.reset();
        }
        // After all of that, one runs to its end (unless one of the rounds
        // was quicker than its cut: a process warms up only once).
        Medienvorlauf vorlauf;
        QSignalSpy fertig(&vorlauf, &Medienvorlauf::fertig);
        vorlauf.starten();
        if (!Medienvorlauf::erledigt())
            QTRY_COMPARE_WITH_TIMEOUT(fertig.count(), 1, 30000);
        QVERIFY(Medienvorlauf::erledigt());
        QVERIFY(!vorlauf.laeuft());
    }

    // The warm-up's player goes at its first frame: the clip's end must be
    // far off then, or the framework's decoder may crash as it goes.
    void clipEndetFernAbVomErstenBild()
    {
        QTemporaryFile datei(QDir::tempPath() + QStringLiteral("/vorlauf-XXXXXX.mp4"));
        QFile quelle(QStringLiteral(":/medien/vorlauf.mp4"));
        QVERIFY(quelle.open(QIODevice::ReadOnly) && datei.open());
        datei.write(quelle.readAll());
        datei.close();
        Medienspieler spieler;
        spieler.setSource(QUrl::fromLocalFile(datei.fileName()));
        QTRY_VERIFY_WITH_TIMEOUT(spieler.duration() > 0, 30000);
        QVERIFY2(spieler.duration() >= 5000, qPrintable(QString::number(spieler.duration())));
    }
};

QTEST_MAIN(TstMedienvorlauf)
#include "tst_medienvorlauf.moc"
