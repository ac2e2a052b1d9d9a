// What the playback engine does with entries that cannot play (sounds on a
// machine without a sound device), and how it writes the playback log: a
// row only for what played, written without holding the operator's window.

#include "playlist/playbackcontroller.h"

#include "ablaufhilfe.h"
#include "ausgabeattrappe.h"
#include "database/schreibmeldung.h"
#include "support/testuhr.h"

#include <QSignalSpy>
#include <QTest>

using namespace Wiedergabetest;

namespace {

using Umgebung = PlaylistUmgebung<Ausgabeattrappe>;

const QString rundeOhneWiedergabeText =
        QStringLiteral("Medienende: Eine ganze Runde lang ließ sich kein Eintrag abspielen – gestoppt.");
const QString rundeOhneWiedergabeHinweis =
        QStringLiteral("Die Playlist ist angehalten: Eine ganze Runde lang ließ sich kein Eintrag abspielen.");

// Builds the list from letters: A a sound, B a picture, T a separator; each
// medium with half a second of display time.
void listeBauen(Umgebung& u, const QString& muster)
{
    int i = 0;
    for (const QChar c : muster) {
        if (c == QLatin1Char('A'))
            u.eintrag(u.medium(Medientyp::Audio, QStringLiteral("Lied%1").arg(i),
                               u.datei(QStringLiteral("lied%1.%2").arg(i).arg(i % 2 ? "mp3" : "wav"))),
                      0.5);
        else if (c == QLatin1Char('B'))
            u.eintrag(u.bild(QStringLiteral("Bild%1").arg(i), Qt::red), 0.5);
        else if (c == QLatin1Char('T'))
            u.gliederung("trennlinie");
        ++i;
    }
    u.laden();
}

int logZeilenDerArt(Umgebung& u, const char* art)
{
    u.logAbwarten();
    return u.s
            .wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log wl JOIN medienobjekt mo ON mo.id = "
                                 "wl.medienobjekt_id WHERE mo.medientyp = '%1'")
                          .arg(QLatin1String(art)))
            .toInt();
}

} // namespace

class TstWiedergabeprotokoll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Ausgabeattrappe::zeitrafferSetzen(10); }

    // Automatic playback moves on at once past a sound that cannot play. A
    // list in which nothing plays goes round once, then stops and says why,
    // instead of racing round for ever; an entry that never played leaves
    // no row in the playback log. A single entry that plays keeps the loop
    // going, and sounds with a device play and are logged.
    void rundeOhneWiedergabe_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<bool>("tonGeraet");
        QTest::addColumn<bool>("schleife");
        QTest::addColumn<bool>("wiederholen");
        QTest::addColumn<QString>("ende"); // the decision that stops the list; empty: it runs on

        QTest::newRow("sechs Töne ohne Gerät, Schleife an")
                << "AAAAAA" << false << true << false << rundeOhneWiedergabeText;
        QTest::newRow("Gliederung vorn, Töne ohne Gerät, Schleife an")
                << "TAAT" << false << true << false << rundeOhneWiedergabeText;
        QTest::newRow("Einzelwiederholung eines Tons ohne Gerät")
                << "AA" << false << true << true << rundeOhneWiedergabeText;
        QTest::newRow("Töne ohne Gerät, Schleife aus") << "AAA" << false << false << false << schleifeAus;
        QTest::newRow("ein Bild zwischen Tönen ohne Gerät") << "ABA" << false << true << false << QString();
        QTest::newRow("Töne mit Gerät, Schleife an") << "AAA" << true << true << false << QString();
    }
    void rundeOhneWiedergabe()
    {
        QFETCH(QString, muster);
        QFETCH(bool, tonGeraet);
        QFETCH(bool, schleife);
        QFETCH(bool, wiederholen);
        QFETCH(QString, ende);
        TestUhr uhr;
        Umgebung u;
        QVERIFY(u.t.offen());
        listeBauen(u, muster);
        u.schalter(true, schleife);
        u.controller.einzelWiederholungSetzen(wiederholen);
        u.anzeige.tonGeraetFehlt = !tonGeraet;
        QSignalSpy hinweise(&u.controller, &PlaybackController::bedienerHinweis);
        const int toene = static_cast<int>(muster.count(QLatin1Char('A')));

        u.controller.starten();
        if (!ende.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(u.controller.zustand(), PlaybackController::Gestoppt, 10000);
            QVERIFY(u.entschieden(ende));
            // Each sound was tried once; nothing was taken up after the stop.
            QCOMPARE(u.anzeige.angezeigt(Medientyp::Audio), wiederholen ? 1 : toene);
            QTest::qWait(50);
            QCOMPARE(u.anzeige.angezeigt(Medientyp::Audio), wiederholen ? 1 : toene);
            QCOMPARE(u.controller.zustand(), PlaybackController::Gestoppt);
            QVERIFY(u.controller.listeAmEnde());
            if (ende == rundeOhneWiedergabeText) {
                // The operator reads it after the output's report of the
                // last sound that could not play.
                QTRY_VERIFY(!hinweise.isEmpty());
                QCOMPARE(hinweise.last().first().toString(), rundeOhneWiedergabeHinweis);
            } else {
                QVERIFY(!u.entschieden(rundeOhneWiedergabeText));
            }
        } else {
            // Three rounds and the list still plays.
            QTRY_VERIFY_WITH_TIMEOUT(u.anzeige.angezeigt(Medientyp::Audio) >= 3 * toene, 10000);
            QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
            QVERIFY(!u.entschieden(rundeOhneWiedergabeText));
            u.controller.stoppen();
        }
        // A row only for what played.
        const int abgespielt = tonGeraet ? u.anzeige.angezeigt(Medientyp::Audio) : 0;
        QCOMPARE(logZeilenDerArt(u, "audio"), abgespielt);
        QCOMPARE(logZeilenDerArt(u, "standbild") > 0, muster.contains(QLatin1Char('B')));
        QCOMPARE(u.offeneLogZeilen(), 0);
    }

    // After the stop the operator's play, next and a jump take the list up
    // again: the sounds get another round.
    void nachDemAnhaltenNeuerVersuch()
    {
        TestUhr uhr;
        Umgebung u;
        QVERIFY(u.t.offen());
        listeBauen(u, QStringLiteral("AAA"));
        u.schalter(true, true);
        u.anzeige.tonGeraetFehlt = true;
        u.controller.starten();
        QTRY_COMPARE_WITH_TIMEOUT(u.controller.zustand(), PlaybackController::Gestoppt, 10000);
        QCOMPARE(u.anzeige.angezeigt(Medientyp::Audio), 3);

        // The sound device came back.
        u.anzeige.tonGeraetFehlt = false;
        u.controller.starten();
        QTRY_VERIFY_WITH_TIMEOUT(u.anzeige.angezeigt(Medientyp::Audio) >= 9, 10000);
        // A sound gets its row once its playing is reported, a moment after
        // it was shown: the last one shown may still be waiting for that.
        QTRY_VERIFY_WITH_TIMEOUT(logZeilenDerArt(u, "audio") >= 6, 10000);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        u.controller.stoppen();
    }

    // While another connection holds the catalogue's write lock (a backup,
    // another write under way, a slow disk), the list still moves on at
    // once and nothing is reported as lost: the playback log is written
    // beside the window and waits for the lock; once the lock is gone every
    // row is there, in order, the current one open.
    void protokollWartetNichtImFenster()
    {
        TestUhr uhr;
        Umgebung u;
        QVERIFY(u.t.offen());
        const int erstes = u.bild(QStringLiteral("Erstes"), Qt::red);
        const int zweites = u.bild(QStringLiteral("Zweites"), Qt::green);
        const int drittes = u.bild(QStringLiteral("Drittes"), Qt::blue);
        for (const int id : {erstes, zweites, drittes})
            u.eintrag(id);
        u.laden();
        QSignalSpy gescheitert(&u.t->schreibmeldung(), &Schreibmeldung::gescheitert);

        SqlSonde sperre(u.t.pfad());
        QVERIFY(sperre.ausfuehren(QStringLiteral("BEGIN IMMEDIATE")));
        u.controller.starten();
        u.controller.weiter();
        u.controller.weiter();
        QCOMPARE(u.controller.aktuellePosition(), 2);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        QVERIFY(sperre.ausfuehren(QStringLiteral("ROLLBACK")));

        QCOMPARE(u.offeneLogZeilen(), 1);
        QCOMPARE(u.s.liste(QStringLiteral("SELECT medienobjekt_id || ':' || (end_zeitpunkt IS NOT NULL) FROM "
                                          "wiedergabe_log ORDER BY id")),
                 (QStringList{QStringLiteral("%1:1").arg(erstes), QStringLiteral("%1:1").arg(zweites),
                              QStringLiteral("%1:0").arg(drittes)}));
        QCoreApplication::processEvents();
        QCOMPARE(gescheitert.count(), 0);
        u.controller.stoppen();
        QCOMPARE(u.offeneLogZeilen(), 0);
    }
};

QTEST_GUILESS_MAIN(TstWiedergabeprotokoll)
#include "tst_wiedergabeprotokoll.moc"
