#include "output/medienvorlauf.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The unseen warm-up of the media framework: whenever its window goes, the
// warm-up's player still plays its few frames to their end and only then
// goes (torn down with the clip's end still waiting in its decoder, the
// framework crashes now and then), at any moment of the loading (the
// program closed right after its start), and a later window warms up again.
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
            const bool lief = vorlauf->laeuft();
            vorlauf.reset();
            QCOMPARE(Medienvorlauf::offeneSpieler(), lief ? 1 : 0);
            QTRY_COMPARE_WITH_TIMEOUT(Medienvorlauf::offeneSpieler(), 0, 30000);
        }
        // After all of that, one runs to its end (unless one of the rounds
        // was quicker than its cut: a process warms up only once).
        Medienvorlauf vorlauf;
        QSignalSpy fertig(&vorlauf, &Medienvorlauf::fertig);
        vorlauf.starten();
        if (!Medienvorlauf::erledigt())
            QTRY_COMPARE_WITH_TIMEOUT(fertig.count(), 1, 30000);
        QVERIFY(Medienvorlauf::erledigt());
        QTRY_VERIFY_WITH_TIMEOUT(!vorlauf.laeuft(), 30000);
        QCOMPARE(Medienvorlauf::offeneSpieler(), 0);
    }
};

QTEST_MAIN(TstMedienvorlauf)
#include "tst_medienvorlauf.moc"
