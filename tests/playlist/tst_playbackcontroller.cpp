// The playback engine's decisions, on an output that only records what it
// is asked: no window is made. How the real window shows what the engine
// hands it is checked in tst_playlistausgabe.

#include "playlist/playbackcontroller.h"

#include "ablaufhilfe.h"
#include "ausgabeattrappe.h"
#include "support/testuhr.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace Wiedergabetest;

namespace {

using Umgebung = PlaylistUmgebung<Ausgabeattrappe>;

} // namespace

class TstPlaybackController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Display times run ten times faster; the order of events is what
        // these tests compare, never their timing.
        Ausgabeattrappe::zeitrafferSetzen(10);
    }

    // What happens at each end of content: single repeat, automatic playback,
    // the loop, and outline rows at either end of the list.
    void ablaufAmMedienende_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("schleife");
        QTest::addColumn<bool>("wiederholen");
        QTest::addColumn<QStringList>("erwartet");

        QTest::newRow("Schleife aus") << "BB" << true << false << false
                                      << QStringList{"Z1", "P0", weiterZu(2), "Z1", "P1", schleifeAus, "Z0", "P-1"};
        QTest::newRow("Schleife an") << "BB" << true << true << false
                                     << QStringList{"Z1", "P0", weiterZu(2), "Z1", "P1", schleifeAn, "Z1", "P0"};
        QTest::newRow("Trennlinie dazwischen")
                << "BTB" << true << false << false
                << QStringList{"Z1", "P0", weiterZu(2), "Z1", "P2", schleifeAus, "Z0", "P-1"};
        QTest::newRow("Trennlinie vorn, Schleife an")
                << "TBB" << true << true << false
                << QStringList{"Z1", "P1", weiterZu(3), "Z1", "P2", schleifeAn, "Z1", "P1"};
        // A separator and a placeholder after the last medium are the list's
        // end: the loop starts over, and without it playback stops.
        QTest::newRow("Gliederung hinten, Schleife aus")
                << "BBTP" << true << false << false
                << QStringList{"Z1", "P0", weiterZu(2), "Z1", "P1", schleifeAus, "Z0", "P-1"};
        QTest::newRow("Gliederung hinten, Schleife an")
                << "BBTP" << true << true << false
                << QStringList{"Z1", "P0", weiterZu(2), "Z1", "P1", schleifeAn, "Z1", "P0"};
        QTest::newRow("Gliederung an beiden Enden, Schleife an")
                << "PBBT" << true << true << false
                << QStringList{"Z1", "P1", weiterZu(3), "Z1", "P2", schleifeAn, "Z1", "P1"};
        // Without automatic playback the ended entry stays current: the
        // operator moves on.
        QTest::newRow("Schleife ohne automatische Wiedergabe")
                << "BB" << false << true << false << QStringList{"Z1", "P0", beidesAus(1)};
        QTest::newRow("Einzelwiederholung") << "BB" << true << true << true
                                            << QStringList{"Z1", "P0", wiederholt(1), "Z1", "P0", wiederholt(1), "Z1",
                                                           "P0"};
        QTest::newRow("Einzelwiederholung ohne automatische Wiedergabe")
                << "BB" << false << false << true << QStringList{"Z1", "P0", wiederholt(1), "Z1", "P0"};
        // After the last entry nothing is left for "next": the list has
        // ended and playback stops, as with automatic playback.
        QTest::newRow("ohne automatische Wiedergabe am Listenende")
                << "BT" << false << false << false << QStringList{"Z1", "P0", schleifeAus, "Z0", "P-1"};
        QTest::newRow("ohne automatische Wiedergabe, Schleife an")
                << "B" << false << true << false << QStringList{"Z1", "P0", beidesAus(1)};
    }
    void ablaufAmMedienende()
    {
        QFETCH(QString, muster);
        QFETCH(bool, automatisch);
        QFETCH(bool, schleife);
        QFETCH(bool, wiederholen);
        QFETCH(QStringList, erwartet);

        Umgebung u;
        QVERIFY(u.t.offen());
        aufbauen(u, muster, 0.5);
        u.schalter(automatisch, schleife);
        u.controller.einzelWiederholungSetzen(wiederholen);
        Verlauf v(u.controller);

        u.controller.starten();
        QTRY_VERIFY_WITH_TIMEOUT(v.ereignisse.size() >= erwartet.size(), 10000);
        QCOMPARE(v.ereignisse.mid(0, erwartet.size()), erwartet);
        if (!automatisch && !wiederholen) {
            const bool gestoppt = erwartet.last() == QLatin1String("P-1");
            QCOMPARE(u.controller.zustand(), gestoppt ? PlaybackController::Gestoppt : PlaybackController::Spielt);
            QCOMPARE(u.controller.aktuellePosition(), gestoppt ? -1 : 0);
        }
        u.controller.stoppen();
        QCOMPARE(u.offeneLogZeilen(), 0);
    }

    // Manual mode: an entry that ends by itself stays current, "next" takes
    // up the entry after it and "previous" the one before; on the last entry
    // "next" changes nothing without the loop and says so, with the loop it
    // takes up the first entry. The end of the last entry without the loop
    // ends the list.
    // The photo or document that may go live next is read ahead: the
    // playlist's next playable entry (the first again in a loop) and the
    // entry the operator marks; rows that are skipped and module entries
    // are not.
    void naechsteBilderWerdenVorbereitet_data()
    {
        QTest::addColumn<bool>("schleife");
        QTest::newRow("Schleife aus") << false;
        QTest::newRow("Schleife an") << true;
    }
    void naechsteBilderWerdenVorbereitet()
    {
        QFETCH(bool, schleife);
        Umgebung u;
        QVERIFY(u.t.offen());
        const int a = u.bild(QStringLiteral("A"), Qt::red);
        const int b = u.bild(QStringLiteral("B"), Qt::green);
        const int c = u.bild(QStringLiteral("C"), Qt::blue);
        u.eintrag(a);
        const int eintragB = u.eintrag(b);
        const int trenner = u.gliederung("trennlinie");
        u.eintrag(c);
        const int modul = u.eintrag(u.virtuell(Medientyp::Vermeldung, QStringLiteral("V")));
        const QString pfadD = u.datei(QStringLiteral("D.pdf"));
        {
            QPdfWriter dokument(pfadD);
            QPainter seite(&dokument);
            seite.fillRect(QRect(0, 0, 100, 100), Qt::red);
        }
        const int eintragD = u.eintrag(u.medium(Medientyp::Dokument, QStringLiteral("D"), pfadD));
        // A presentation, read ahead from the PDF it was converted to.
        MediaObject praesentation;
        praesentation.medientyp = Medientyp::Dokument;
        praesentation.titel = QStringLiteral("E");
        praesentation.dateipfad = u.datei(QStringLiteral("E.pptx"));
        praesentation.konvertierteDateiPfad = pfadD;
        {
            QFile vortrag(praesentation.dateipfad);
            QVERIFY(vortrag.open(QIODevice::WriteOnly));
            vortrag.write("PK");
        }
        const int eintragE = u.eintrag(u.t->medienobjektEinfuegen(praesentation));
        u.schalter(false, schleife);
        u.laden();
        const QString pfadA = u.t->medienobjektLaden(a).dateipfad;
        const QString pfadB = u.t->medienobjektLaden(b).dateipfad;
        const QString pfadC = u.t->medienobjektLaden(c).dateipfad;

        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 0);
        QCOMPARE(u.anzeige.vorbereitet, QStringList{pfadB});
        // Past the outline row.
        u.controller.zuPositionSpringen(1);
        QCOMPARE(u.anzeige.vorbereitet, (QStringList{pfadB, pfadC}));
        // The announcement follows: nothing to read ahead.
        u.controller.zuPositionSpringen(3);
        QCOMPARE(u.anzeige.vorbereitet, (QStringList{pfadB, pfadC}));
        // The document follows the announcement.
        u.controller.zuPositionSpringen(4);
        QCOMPARE(u.anzeige.vorbereitet, (QStringList{pfadB, pfadC, pfadD}));
        // The presentation follows the document.
        u.controller.zuPositionSpringen(5);
        QCOMPARE(u.anzeige.vorbereitet, (QStringList{pfadB, pfadC, pfadD, praesentation.dateipfad}));
        QCOMPARE(u.anzeige.konvertiertVorbereitet, (QStringList{QString(), pfadD}));
        // At the end only a loop goes on, with the first entry.
        u.controller.zuPositionSpringen(6);
        QCOMPARE(u.controller.aktuellePosition(), 6);
        QCOMPARE(u.anzeige.vorbereitet,
                 schleife ? (QStringList{pfadB, pfadC, pfadD, praesentation.dateipfad, pfadA})
                          : (QStringList{pfadB, pfadC, pfadD, praesentation.dateipfad}));

        u.anzeige.vorbereitet.clear();
        u.anzeige.konvertiertVorbereitet.clear();
        u.controller.markiertenVorbereiten(eintragB);
        u.controller.markiertenVorbereiten(trenner);
        u.controller.markiertenVorbereiten(modul);
        u.controller.markiertenVorbereiten(eintragD);
        u.controller.markiertenVorbereiten(eintragE);
        QCOMPARE(u.anzeige.vorbereitet, (QStringList{pfadB, pfadD, praesentation.dateipfad}));
        QCOMPARE(u.anzeige.konvertiertVorbereitet, (QStringList{QString(), pfadD}));
    }

    // Verse and song slides are prepared as photos are: the next entry's
    // slide, as it will be shown, and the one the operator marks.
    void textfolienWerdenVorbereitet()
    {
        Umgebung u;
        const int liedMedium = u.virtuell(Medientyp::Liedtext, QStringLiteral("Lied"));
        QVERIFY(liedauswahlFuellen(u, u.t->medienobjektLaden(liedMedium).liedauswahlId,
                                   {QStringLiteral("Strophe 1"), QStringLiteral("Strophe 2")}) > 0);
        Bibel b{u.s};
        const int vers = bibelMedium(u, b.fall(QStringLiteral("mit Text")), QStringLiteral("Joh 3,16"));
        const int bild = u.bild(QStringLiteral("A"), Qt::red);
        u.eintrag(bild);
        const int liedEintrag = u.eintrag(liedMedium);
        const int versEintrag = u.eintrag(vers);
        u.laden();
        const QString versText = u.t->versauswahlAufloesen(u.t->medienobjektLaden(vers).versauswahlId)
                                         .value(0).verse.value(0).text;
        QVERIFY(!versText.isEmpty());

        u.controller.starten();
        QCOMPARE(u.anzeige.vorbereitet, QStringList{QStringLiteral("lied:Strophe 1\n\nStrophe 2")});
        u.controller.weiter();
        QCOMPARE(u.anzeige.vorbereitet.last(), QStringLiteral("vers:") + versText);

        u.anzeige.vorbereitet.clear();
        u.controller.markiertenVorbereiten(liedEintrag);
        u.controller.markiertenVorbereiten(versEintrag);
        QCOMPARE(u.anzeige.vorbereitet,
                 (QStringList{QStringLiteral("lied:Strophe 1\n\nStrophe 2"), QStringLiteral("vers:") + versText}));
    }

    void manuellerBetrieb_data()
    {
        QTest::addColumn<bool>("schleife");
        QTest::newRow("Schleife aus") << false;
        QTest::newRow("Schleife an") << true;
    }
    void manuellerBetrieb()
    {
        QFETCH(bool, schleife);
        Umgebung u;
        QVERIFY(u.t.offen());
        aufbauen(u, QStringLiteral("BBBT"), 0.5);
        u.schalter(false, schleife);
        QSignalSpy bediener(&u.controller, &PlaybackController::bedienerHinweis);

        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 0);
        // The picture's display time runs out on the output's own timer.
        QTRY_VERIFY_WITH_TIMEOUT(u.entscheidungen.contains(beidesAus(1)), 10000);
        QCOMPARE(u.controller.aktuellePosition(), 0);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        QCOMPARE(u.controller.weiterZiel(), 1);

        u.controller.weiter();
        QCOMPARE(u.controller.aktuellePosition(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(u.entscheidungen.contains(beidesAus(2)), 10000);
        QCOMPARE(u.controller.aktuellePosition(), 1);

        u.controller.zurueck();
        QCOMPARE(u.controller.aktuellePosition(), 0);
        u.controller.weiter();
        QCOMPARE(u.controller.aktuellePosition(), 1);
        u.controller.weiter();
        QCOMPARE(u.controller.aktuellePosition(), 2);

        // The last medium (a separator follows it).
        QCOMPARE(u.controller.weiterZiel(), schleife ? 0 : -1);
        Verlauf v(u.controller);
        bediener.clear();
        u.controller.weiter();
        if (schleife) {
            QCOMPARE(u.controller.aktuellePosition(), 0);
            QCOMPARE(v.ereignisse, (QStringList{"Z1", "P0"}));
            QCOMPARE(bediener.count(), 0);
        } else {
            QCOMPARE(u.controller.aktuellePosition(), 2);
            QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
            QCOMPARE(v.ereignisse, QStringList{QStringLiteral(
                                           "Weiter: Listenende erreicht, Playlist-Schleife ist AUS – keine Änderung.")});
            QCOMPARE(bediener.count(), 1);
            QCOMPARE(bediener.first().first().toString(), QStringLiteral("Ende der Playlist"));
            // Its display time runs out: the list has ended.
            QTRY_COMPARE_WITH_TIMEOUT(u.controller.zustand(), PlaybackController::Gestoppt, 10000);
            QVERIFY(u.entschieden(schleifeAus));
            QCOMPARE(u.controller.aktuellePosition(), -1);
        }
        u.controller.stoppen();
        QCOMPARE(u.offeneLogZeilen(), 0);
    }

    // The loop switch and automatic playback are looked up at every end, so a
    // change in the playlist tab applies without a reload.
    void schalterWirkenOhneNeuladen()
    {
        Umgebung u;
        aufbauen(u, QStringLiteral("BB"), 0.5);
        u.schalter(false, false);
        u.controller.zuPositionSpringen(1);
        u.schalter(true, true);
        Verlauf v(u.controller);
        u.anzeige.inhaltBeenden();
        QCOMPARE(v.ereignisse, (QStringList{schleifeAn, "Z1", "P0"}));
        u.controller.stoppen();
    }

    // What the operator reads in the status bar at the end of an entry: a
    // sentence, never the engine's log wording; nothing when the playlist is
    // not playing, for then the medium came from elsewhere.
    void bedienerHinweisAmMedienende_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("schleife");
        QTest::addColumn<bool>("wiederholen");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("weiter") << "BBB" << true << false << false << 0
                                << "Eintrag 1 ist zu Ende, es geht weiter mit Eintrag 2.";
        QTest::newRow("Ende, Schleife an") << "BB" << true << true << false << 1
                                           << "Die Playlist ist zu Ende und beginnt wieder von vorn.";
        QTest::newRow("Ende, Schleife aus") << "BB" << true << false << false << 1
                                            << "Die Playlist ist zu Ende, die Wiedergabe ist beendet.";
        QTest::newRow("ohne automatische Wiedergabe")
                << "BB" << false << true << false << 0
                << "Eintrag 1 ist zu Ende. Weiter geht es mit ⏭, weil die automatische Wiedergabe ausgeschaltet ist.";
        QTest::newRow("Wiederholung") << "BB" << true << false << true << 1
                                      << "Eintrag 2 läuft noch einmal, weil die Wiederholung eingeschaltet ist.";
        QTest::newRow("Playlist gestoppt") << "BB" << true << false << false << -1 << QString();
    }
    void bedienerHinweisAmMedienende()
    {
        QFETCH(QString, muster);
        QFETCH(bool, automatisch);
        QFETCH(bool, schleife);
        QFETCH(bool, wiederholen);
        QFETCH(int, position);
        QFETCH(QString, hinweis);
        Umgebung u;
        QVERIFY(u.t.offen());
        aufbauen(u, muster, 0);
        u.schalter(automatisch, schleife);
        u.controller.einzelWiederholungSetzen(wiederholen);
        if (position >= 0)
            u.controller.zuPositionSpringen(position);
        QSignalSpy entscheidung(&u.controller, &PlaybackController::wiedergabeEntscheidung);
        QSignalSpy bediener(&u.controller, &PlaybackController::bedienerHinweis);
        u.anzeige.inhaltBeenden();
        // The log line keeps the engine's decision in every case.
        QCOMPARE(entscheidung.count(), 1);
        QVERIFY(entscheidung.first().first().toString().startsWith(QLatin1String("Medienende: ")));
        QCOMPARE(bediener.count(), hinweis.isEmpty() ? 0 : 1);
        if (!hinweis.isEmpty())
            QCOMPARE(bediener.first().first().toString(), hinweis);
        u.controller.stoppen();
    }

    // An end of content that does not come from a playing playlist is only
    // reported.
    void ohneLaufendePlaylistKeineReaktion_data()
    {
        QTest::addColumn<bool>("pausiert");
        QTest::addColumn<QString>("wort");
        QTest::newRow("gestoppt") << false << "gestoppt";
        QTest::newRow("pausiert") << true << "pausiert";
    }
    void ohneLaufendePlaylistKeineReaktion()
    {
        QFETCH(bool, pausiert);
        QFETCH(QString, wort);
        Umgebung u;
        aufbauen(u, QStringLiteral("BTB"), 0);
        u.schalter(true, true);
        if (pausiert) {
            u.controller.starten();
            u.controller.pausieren();
        }
        const auto zustand = u.controller.zustand();
        const int position = u.controller.aktuellePosition();
        Verlauf v(u.controller);
        u.anzeige.inhaltBeenden();
        QCOMPARE(v.ereignisse,
                 QStringList{QStringLiteral("Medienende: Die Playlist spielt gerade nicht (%1, 3 Einträge) – keine "
                                            "Reaktion. Der Wiederholmodus gilt nur für eine laufende Playlist.")
                                     .arg(wort)});
        QCOMPARE(u.controller.zustand(), zustand);
        QCOMPARE(u.controller.aktuellePosition(), position);
    }

    // Moving by hand: next and previous wrap around the list, a jump onto an
    // outline row takes the nearest playable row in the direction of the
    // move, and a walk that leaves the list changes nothing.
    void bewegen_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("erwartet");

        // Only the loop starts the list over: without it the last entry stays.
        QTest::newRow("weiter am Ende mit Schleife zum Anfang") << "BBB" << 2 << "weiter Schleife" << 0;
        QTest::newRow("weiter am Ende ohne Schleife") << "BBB" << 2 << "weiter" << 2;
        QTest::newRow("weiter mit Schleife über Gliederung zum Anfang") << "TBBT" << 2 << "weiter Schleife" << 1;
        QTest::newRow("zurück am Anfang mit Schleife zum Ende") << "BBB" << 0 << "zurueck Schleife" << 2;
        QTest::newRow("zurück am Anfang ohne Schleife") << "BBB" << 0 << "zurueck" << 0;
        QTest::newRow("zurück mit Schleife über Gliederung zum Ende") << "TBBT" << 1 << "zurueck Schleife" << 2;
        QTest::newRow("weiter über Trennlinie") << "BTB" << 0 << "weiter" << 2;
        QTest::newRow("zurück über Platzhalter") << "BPB" << 2 << "zurueck" << 0;
        QTest::newRow("Sprung auf Trennlinie oberhalb") << "BTB" << 2 << "2" << 0;
        QTest::newRow("Sprung auf Trennlinie unterhalb") << "BTB" << 0 << "2" << 2;
        QTest::newRow("Sprung ohne Ziel in Richtung") << "TBB" << 1 << "1" << 1;
        QTest::newRow("weiter vor Gliederung am Ende") << "BBT" << 1 << "weiter" << 1;
        QTest::newRow("zurück hinter Gliederung am Anfang") << "TBB" << 1 << "zurueck" << 1;
        QTest::newRow("ausgeblendete Live-Quelle") << "BLB" << 0 << "weiter" << 2;
        QTest::newRow("Sprung außerhalb der Liste") << "BBB" << 1 << "7" << 1;
    }
    void bewegen()
    {
        QFETCH(QString, muster);
        QFETCH(int, start);
        QFETCH(QString, aktion);
        QFETCH(int, erwartet);

        Umgebung u;
        u.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, false);
        aufbauen(u, muster, 0);
        u.controller.zuPositionSpringen(start);
        QCOMPARE(u.controller.aktuellePosition(), start);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);

        if (aktion.startsWith(QLatin1String("weiter"))) {
            u.schalter(false, aktion.endsWith(QLatin1String("Schleife")));
            u.controller.weiter();
        } else if (aktion.startsWith(QLatin1String("zurueck"))) {
            u.schalter(false, aktion.endsWith(QLatin1String("Schleife")));
            u.controller.zurueck();
        }
        else
            u.controller.zuPositionSpringen(aktion.toInt() - 1);
        QCOMPARE(u.controller.aktuellePosition(), erwartet);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        u.controller.stoppen();
    }

    // At either end of the list with the loop off, "previous" and "next"
    // change nothing: the entry, the state, the output and the playback log
    // stay, and the operator reads why.
    void randDerListe_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("vorwaerts");
        QTest::addColumn<QString>("entscheidung");
        QTest::addColumn<QString>("hinweis");
        const QString anfang =
                QStringLiteral("Zurück: Listenanfang erreicht, Playlist-Schleife ist AUS – keine Änderung.");
        const QString ende = QStringLiteral("Weiter: Listenende erreicht, Playlist-Schleife ist AUS – keine Änderung.");
        QTest::newRow("zurück auf dem ersten") << "BBB" << 0 << false << anfang << "Anfang der Playlist";
        QTest::newRow("zurück hinter Gliederung") << "TPBB" << 2 << false << anfang << "Anfang der Playlist";
        QTest::newRow("weiter auf dem letzten") << "BBB" << 2 << true << ende << "Ende der Playlist";
        QTest::newRow("weiter vor Gliederung") << "BBT" << 1 << true << ende << "Ende der Playlist";
    }
    void randDerListe()
    {
        QFETCH(QString, muster);
        QFETCH(int, start);
        QFETCH(bool, vorwaerts);
        QFETCH(QString, entscheidung);
        QFETCH(QString, hinweis);
        for (const bool automatisch : {false, true}) {
            Umgebung u;
            QVERIFY(u.t.offen());
            aufbauen(u, muster, 0);
            u.schalter(automatisch, false);
            u.controller.zuPositionSpringen(start);
            QCOMPARE(u.controller.aktuellePosition(), start);
            const QColor vorher = u.anzeige.mittelpunkt();
            u.logAbwarten();
            const QString logVorher = u.s.liste(QStringLiteral("SELECT id || ':' || ifnull(end_zeitpunkt, '-') "
                                                               "FROM wiedergabe_log ORDER BY id")).join(u'|');
            QCOMPARE(vorwaerts ? u.controller.weiterZiel() : u.controller.zurueckZiel(), -1);
            Verlauf v(u.controller);
            QSignalSpy bediener(&u.controller, &PlaybackController::bedienerHinweis);

            vorwaerts ? u.controller.weiter() : u.controller.zurueck();
            QCOMPARE(v.ereignisse, QStringList{entscheidung});
            QCOMPARE(bediener.count(), 1);
            QCOMPARE(bediener.first().first().toString(), hinweis);
            QCOMPARE(u.controller.aktuellePosition(), start);
            QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
            QCOMPARE(u.anzeige.mittelpunkt(), vorher);
            u.logAbwarten();
            QCOMPARE(u.s.liste(QStringLiteral("SELECT id || ':' || ifnull(end_zeitpunkt, '-') "
                                              "FROM wiedergabe_log ORDER BY id")).join(u'|'),
                     logVorher);
            u.controller.stoppen();
        }
    }

    // Once the last entry has ended by itself (led by hand, or automatic
    // without the loop), the list has ended: next and previous change
    // nothing, however often they are pressed, and say so, also with a
    // document's earlier pages behind its last one; play starts the list
    // again from its first playable entry, and stop makes next start it.
    void nachDemListenende_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<int>("erster");
        QTest::addColumn<int>("letzter");
        QTest::newRow("von Hand") << "BBB" << false << 0 << 2;
        QTest::newRow("automatisch") << "BBB" << true << 0 << 2;
        QTest::newRow("von Hand, Gliederung an beiden Enden") << "TBBP" << false << 1 << 2;
        QTest::newRow("von Hand, Dokument zuletzt") << "BBD" << false << 0 << 2;
        QTest::newRow("automatisch, Dokument zuletzt") << "TBD" << true << 1 << 2;
    }
    void nachDemListenende()
    {
        QFETCH(QString, muster);
        QFETCH(bool, automatisch);
        QFETCH(int, erster);
        QFETCH(int, letzter);
        Umgebung u;
        QVERIFY(u.t.offen());
        aufbauen(u, muster, 0);
        u.schalter(automatisch, false);
        u.controller.zuPositionSpringen(letzter);
        const bool dokument = muster.endsWith(QLatin1Char('D'));
        if (dokument) {
            u.controller.weiter();
            u.controller.weiter();
            QCOMPARE(u.anzeige.dokumentSeiteAngezeigt(), 2);
        }
        // The last entry's time runs out.
        u.anzeige.inhaltBeenden();
        QVERIFY(u.entschieden(schleifeAus));
        QVERIFY(u.controller.listeAmEnde());
        QCOMPARE(u.controller.zustand(), PlaybackController::Gestoppt);
        QCOMPARE(u.controller.aktuellePosition(), -1);
        QCOMPARE(u.controller.weiterZiel(), -1);
        QCOMPARE(u.controller.zurueckZiel(), -1);
        QCOMPARE(u.controller.weiterSeite(), 0);
        const QString seite = u.anzeige.seite();
        const QColor bild = u.anzeige.mittelpunkt();
        u.logAbwarten();
        const int logZeilen = u.s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log")).toInt();

        Verlauf v(u.controller);
        QSignalSpy bediener(&u.controller, &PlaybackController::bedienerHinweis);
        for (int mal = 0; mal < 2; ++mal) {
            u.controller.weiter();
            u.controller.zurueck();
        }
        QCOMPARE(v.ereignisse, (QStringList{weiterAmEnde, zurueckAmEnde, weiterAmEnde, zurueckAmEnde}));
        QCOMPARE(bediener.count(), 4);
        for (const QList<QVariant>& hinweis : bediener)
            QCOMPARE(hinweis.first().toString(), amEndeHinweis);
        QCOMPARE(u.controller.aktuellePosition(), -1);
        QCOMPARE(u.controller.zustand(), PlaybackController::Gestoppt);
        QCOMPARE(u.anzeige.seite(), seite);
        QCOMPARE(u.anzeige.mittelpunkt(), bild);
        if (dokument && !automatisch)
            QCOMPARE(u.anzeige.dokumentSeiteAngezeigt(), 2);
        u.logAbwarten();
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log")).toInt(), logZeilen);
        QCOMPARE(u.offeneLogZeilen(), 0);

        // Play starts the list again, from its beginning.
        bediener.clear();
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), erster);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        QVERIFY(!u.controller.listeAmEnde());
        QCOMPARE(bediener.count(), 1);
        QCOMPARE(bediener.first().first().toString(), spieltAb(erster + 1));

        // Stopped by the operator, the list stands at its beginning: next
        // takes up the first entry.
        u.controller.zuPositionSpringen(letzter);
        u.anzeige.inhaltBeenden();
        QVERIFY(u.controller.listeAmEnde());
        u.controller.stoppen();
        QVERIFY(!u.controller.listeAmEnde());
        u.controller.weiter();
        QCOMPARE(u.controller.aktuellePosition(), erster);
        u.controller.stoppen();
    }

    // Led by hand, an entry that ended stays current but nothing of it
    // runs: play starts the entry marked in the playlist tab (an outline row
    // the entries below it), or else the first, and says which; so does play
    // from the stopped state.
    void abspielenStartetMarkiertenEintrag_data()
    {
        QTest::addColumn<bool>("beendet");
        QTest::addColumn<int>("markiert"); // row index; -1 none, 9 a row of another list
        QTest::addColumn<int>("erwartet");
        QTest::newRow("beendet, nichts markiert") << true << -1 << 1;
        QTest::newRow("beendet, erster markiert") << true << 1 << 1;
        QTest::newRow("beendet, Trennlinie markiert") << true << 0 << 1;
        QTest::newRow("beendet, der beendete markiert") << true << 2 << 2;
        QTest::newRow("beendet, letzter markiert") << true << 3 << 3;
        QTest::newRow("beendet, fremde Zeile markiert") << true << 9 << 1;
        QTest::newRow("gestoppt, nichts markiert") << false << -1 << 1;
        QTest::newRow("gestoppt, letzter markiert") << false << 3 << 3;
    }
    void abspielenStartetMarkiertenEintrag()
    {
        QFETCH(bool, beendet);
        QFETCH(int, markiert);
        QFETCH(int, erwartet);
        Umgebung u;
        QVERIFY(u.t.offen());
        const QList<QColor> farben{Qt::red, Qt::green, Qt::blue};
        QList<int> zeilen{u.gliederung("trennlinie")};
        for (const QColor& farbe : farben)
            zeilen << u.eintrag(u.bild(farbe.name(), farbe));
        u.laden();
        u.schalter(false, false);
        u.controller.markierungQuelleSetzen([&] {
            return markiert == 9 ? 999999 : (markiert >= 0 ? zeilen.at(markiert) : -1);
        });
        QSignalSpy zuEnde(&u.controller, &PlaybackController::aktuellerEintragZuEnde);
        if (beendet) {
            u.controller.zuPositionSpringen(2);
            u.anzeige.inhaltBeenden();
            QCOMPARE(zuEnde.count(), 1);
            QVERIFY(u.controller.aktuellerEintragBeendet());
            QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
            QCOMPARE(u.controller.aktuellePosition(), 2);
        }
        u.logAbwarten();
        const int logVorher = u.s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log")).toInt();
        Verlauf v(u.controller);
        QSignalSpy bediener(&u.controller, &PlaybackController::bedienerHinweis);

        u.controller.starten();
        QCOMPARE(v.ereignisse, (QStringList{"Z1", QStringLiteral("P%1").arg(erwartet)}));
        QCOMPARE(u.controller.aktuellePosition(), erwartet);
        QVERIFY(!u.controller.aktuellerEintragBeendet());
        QCOMPARE(u.anzeige.mittelpunkt(), farben.at(erwartet - 1));
        QCOMPARE(bediener.count(), 1);
        QCOMPARE(bediener.first().first().toString(), spieltAb(erwartet + 1));
        // The entry is taken up afresh, with a log row of its own.
        u.logAbwarten();
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log")).toInt(), logVorher + 1);
        QCOMPARE(u.offeneLogZeilen(), 1);

        // Playing, play changes nothing (the panel pauses instead).
        v.ereignisse.clear();
        u.controller.starten();
        QVERIFY(v.ereignisse.isEmpty());
        u.controller.stoppen();
    }

    // Play with nothing to show says so instead of doing nothing silently.
    void abspielenOhneZeigbarenEintrag()
    {
        Umgebung u;
        u.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, false);
        aufbauen(u, QStringLiteral("TLP"), 0);
        QSignalSpy bediener(&u.controller, &PlaybackController::bedienerHinweis);
        u.controller.starten();
        QCOMPARE(u.controller.zustand(), PlaybackController::Gestoppt);
        QCOMPARE(bediener.count(), 1);
        QCOMPARE(bediener.first().first().toString(),
                 QStringLiteral("Die Playlist hat keinen Eintrag, der sich zeigen lässt."));
    }

    // Going live puts the standard state on the output: an entry that ran on
    // the hidden output is taken up again from its start with its whole
    // display time; a paused one waits for play and is then taken up
    // afresh; a stopped list and an entry that ended stay as they are.
    void ausgabeGehtLive_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("spielt") << "spielt" << QStringList{"Z1", "P1"};
        QTest::newRow("pausiert") << "pausiert" << QStringList{};
        QTest::newRow("gestoppt") << "gestoppt" << QStringList{};
        QTest::newRow("beendet") << "beendet" << QStringList{};
    }
    void ausgabeGehtLive()
    {
        QFETCH(QString, vorher);
        QFETCH(QStringList, erwartet);
        Umgebung u;
        QVERIFY(u.t.offen());
        aufbauen(u, QStringLiteral("BBB"), 30);
        u.schalter(vorher != QLatin1String("beendet"), true);
        auto* zeit = u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"));
        QVERIFY(zeit);
        if (vorher != QLatin1String("gestoppt"))
            u.controller.zuPositionSpringen(1);
        if (vorher == QLatin1String("pausiert"))
            u.controller.pausieren();
        if (vorher == QLatin1String("beendet"))
            u.anzeige.inhaltBeenden();
        const auto zustand = u.controller.zustand();
        const int position = u.controller.aktuellePosition();
        // What going live does to the output.
        u.anzeige.standardzustandAnzeigen();
        QVERIFY(!zeit->isActive());
        Verlauf v(u.controller);

        u.controller.ausgabeLiveGeschaltet();
        QCOMPARE(v.ereignisse, erwartet);
        QCOMPARE(u.controller.zustand(), zustand);
        QCOMPARE(u.controller.aktuellePosition(), position);
        if (vorher == QLatin1String("spielt")) {
            QCOMPARE(u.anzeige.mittelpunkt(), QColor(Qt::green));
            QVERIFY(zeit->isActive());
            // Shortened ten times, as every display time in these tests.
            QCOMPARE(zeit->interval(), 3000);
        }
        if (vorher == QLatin1String("pausiert")) {
            u.controller.starten();
            QCOMPARE(v.ereignisse, (QStringList{"Z1", "P1"}));
            QCOMPARE(u.anzeige.mittelpunkt(), QColor(Qt::green));
            QVERIFY(zeit->isActive());
        }
        u.controller.stoppen();
        QCOMPARE(u.offeneLogZeilen(), 0);
    }

    // A competition entry's scoreboard (drawn by the control window) keeps
    // the entry's display time in automatic playback, whose end takes the
    // list on; led by hand, or without a display time, it waits for the
    // operator. The time of the picture before never runs on under it.
    void wettbewerbMitAnzeigedauer_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<int>("intervallMs"); // 0: no display time runs
        QTest::newRow("automatisch, 8 s") << true << 8.0 << 800;
        QTest::newRow("automatisch ohne Anzeigedauer") << true << 0.0 << 0;
        QTest::newRow("von Hand, 8 s") << false << 8.0 << 0;
    }
    void wettbewerbMitAnzeigedauer()
    {
        QFETCH(bool, automatisch);
        QFETCH(double, sekunden);
        QFETCH(int, intervallMs);
        Umgebung u;
        u.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, true);
        u.eintrag(u.bild(QStringLiteral("Vorher"), Qt::red), 60);
        u.eintrag(u.virtuell(Medientyp::Wettbewerb, QStringLiteral("Krippenquiz")), sekunden);
        u.eintrag(u.bild(QStringLiteral("Nachher"), Qt::green), 60);
        u.laden();
        u.schalter(automatisch, false);
        auto* zeit = u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"));
        QVERIFY(zeit);
        u.controller.starten();
        QVERIFY(zeit->isActive());

        Verlauf v(u.controller);
        u.controller.weiter();
        QCOMPARE(v.ereignisse, (QStringList{"Z1", "P1"}));
        QCOMPARE(zeit->isActive(), intervallMs > 0);
        if (intervallMs == 0) {
            QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
            u.controller.stoppen();
            return;
        }
        // Shortened ten times, as every display time in these tests.
        QCOMPARE(zeit->interval(), intervallMs);
        zeit->stop();
        QMetaObject::invokeMethod(zeit, "timeout");
        QCOMPARE(v.ereignisse, (QStringList{"Z1", "P1", weiterZu(3), "Z1", "P2"}));
        QCOMPARE(u.anzeige.mittelpunkt(), QColor(Qt::green));
        u.controller.stoppen();
    }

    // A list with nothing playable leaves a stopped engine alone.
    void nichtsAbspielbar()
    {
        Umgebung u;
        u.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, false);
        u.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, false);
        aufbauen(u, QStringLiteral("TLWP"), 0);
        QSignalSpy zustand(&u.controller, &PlaybackController::zustandGeaendert);
        u.controller.starten();
        u.controller.weiter();
        QCOMPARE(zustand.count(), 0);
        QCOMPARE(u.controller.zustand(), PlaybackController::Gestoppt);
        QCOMPARE(u.controller.aktuellePosition(), -1);

        // Without any entry nothing starts either.
        Umgebung leer;
        leer.laden();
        leer.controller.starten();
        leer.controller.weiter();
        leer.controller.zurueck();
        QCOMPARE(leer.controller.zustand(), PlaybackController::Gestoppt);
    }

    // Entries whose content cannot be shown are passed over with their
    // reason; skipped Bible entries also go to the operations log.
    void uebersprungeneEintraege_data()
    {
        QTest::addColumn<Medientyp>("typ");
        QTest::addColumn<QString>("bibelfall");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("protokolliert");
        QTest::addColumn<int>("logZeilen");

        const QString keinText = QStringLiteral("Übersprungen: „Joh 3,16“ – für diese Stelle gibt es keinen Text.");
        const QString keineUebersetzung = QStringLiteral("Übersprungen: „Joh 3,16“ – keine Übersetzung verbunden.");
        const QString gesperrt =
                QStringLiteral("Übersprungen: „Joh 3,16“ – Stelle wegen abweichender Verszählung gesperrt.");

        QTest::newRow("Bibel ohne Stellen") << Medientyp::Bibeltext << "ohne Stellen" << keinText << true << 0;
        QTest::newRow("Bibel ohne Übersetzung") << Medientyp::Bibeltext << "ohne Übersetzung" << keineUebersetzung
                                                << true << 0;
        QTest::newRow("Bibel geparkt") << Medientyp::Bibeltext << "geparkt" << keineUebersetzung << true << 0;
        QTest::newRow("Bibel ohne Text") << Medientyp::Bibeltext << "ohne Text" << keinText << true << 0;
        QTest::newRow("Bibel gesperrt") << Medientyp::Bibeltext << "gesperrt" << gesperrt << true << 0;
        // An empty song selection is passed over without a text.
        QTest::newRow("Lied") << Medientyp::Liedtext << "" << "" << false << 0;
        // An overview without appointments is passed over without a text.
        QTest::newRow("Terminübersicht") << Medientyp::Kalenderauswahl << "" << "" << false << 0;
        // A time entry is passed over silently. None of them leaves a log
        // row: a row is written only for what played.
        QTest::newRow("Countdown") << Medientyp::Zeit << "" << "" << false << 0;
        QTest::newRow("ausgeblendeter Wettbewerb") << Medientyp::Wettbewerb << "" << "" << false << 0;
    }
    void uebersprungeneEintraege()
    {
        QFETCH(Medientyp, typ);
        QFETCH(QString, bibelfall);
        QFETCH(QString, text);
        QFETCH(bool, protokolliert);
        QFETCH(int, logZeilen);

        Umgebung u;
        u.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, true);
        u.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, false);
        int medium = -1;
        if (typ == Medientyp::Bibeltext) {
            Bibel b{u.s};
            medium = bibelMedium(u, b.fall(bibelfall), QStringLiteral("Joh 3,16"));
        } else {
            medium = u.virtuell(typ, QString::fromUtf8(QTest::currentDataTag()));
        }
        QVERIFY(medium > 0);
        // The overview's appointments were deleted.
        if (typ == Medientyp::Kalenderauswahl)
            QVERIFY(u.s.ausfuehren(QStringLiteral("DELETE FROM kalenderauswahl_eintrag")));
        u.eintrag(medium, 5);
        u.eintrag(u.bild(QStringLiteral("Danach"), Qt::green));
        u.laden();

        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 1);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        QCOMPARE(u.entscheidungen, text.isEmpty() ? QStringList() : QStringList{text});
        QCOMPARE(betriebsprotokoll(u).contains(QStringLiteral("[Wiedergabe]  ") + text), protokolliert);
        QCOMPARE(u.logZeilen(medium), logZeilen);
        QTRY_VERIFY(u.anzeige.mittelpunkt() == QColor(Qt::green));
        u.controller.stoppen();
        QCOMPARE(u.offeneLogZeilen(), 0);
    }

    // What the engine hands the output for the entries of the modules: an
    // announcement read afresh with its title and the entry's display time,
    // a song selection as one slide with its sections apart by a blank line,
    // a verse selection's blocks, a live source with its device, sound and
    // name and no display time.
    void inhalteDerModule()
    {
        Umgebung u;
        u.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, true);
        const int vermeldungMedium = u.virtuell(Medientyp::Vermeldung, QStringLiteral("Vermeldung"));
        const int vermeldung = u.t->medienobjektLaden(vermeldungMedium).vermeldungId;
        QVERIFY(u.t->vermeldungAktualisieren(vermeldung, QStringLiteral("Kollekte"), QStringLiteral("Heute")));
        const int liedMedium = u.virtuell(Medientyp::Liedtext, QStringLiteral("Lied"));
        const int auswahl = u.t->medienobjektLaden(liedMedium).liedauswahlId;
        QVERIFY(liedauswahlFuellen(u, auswahl, {QStringLiteral("Strophe 1"), QStringLiteral("Strophe 2")}) > 0);
        Bibel b{u.s};
        const int vers = bibelMedium(u, b.fall(QStringLiteral("mit Text")), QStringLiteral("Joh 3,16"));
        const int kamera = u.virtuell(Medientyp::LiveQuelle, QStringLiteral("Kanzel"));
        LiveQuelleInfo quelle = u.t->livequelleLaden(u.t->medienobjektLaden(kamera).livequelleId);
        quelle.name = QStringLiteral("Kanzel");
        quelle.geraeteId = QStringLiteral("kamera-7");
        quelle.tonAktiv = true;
        QVERIFY(u.t->livequelleAktualisieren(quelle));
        for (const int medium : {vermeldungMedium, liedMedium, vers, kamera})
            u.eintrag(medium, 5);
        u.laden();
        auto* zeit = u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"));

        u.controller.starten();
        QCOMPARE(u.anzeige.aufrufe.last(), QStringLiteral("vermeldungAnzeigen"));
        QCOMPARE(u.anzeige.text, QStringLiteral("Heute"));
        QCOMPARE(u.anzeige.vermeldungTitel, QStringLiteral("Kollekte"));
        QVERIFY(zeit->isActive());
        // Shortened ten times, as every display time in these tests.
        QCOMPARE(zeit->interval(), 500);

        u.controller.weiter();
        QCOMPARE(u.anzeige.aufrufe.last(), QStringLiteral("liedAnzeigen"));
        QCOMPARE(u.anzeige.text, QStringLiteral("Strophe 1\n\nStrophe 2"));
        QCOMPARE(zeit->interval(), 500);

        u.controller.weiter();
        QCOMPARE(u.anzeige.aufrufe.last(), QStringLiteral("versAnzeigen"));
        QCOMPARE(u.anzeige.verse.size(), 1);
        QCOMPARE(u.anzeige.verse.at(0).verse.value(0).text, QStringLiteral("Also hat Gott die Welt geliebt"));

        u.controller.weiter();
        QCOMPARE(u.anzeige.aufrufe.last(), QStringLiteral("liveQuelleAnzeigen"));
        QCOMPARE(u.anzeige.liveQuelle.geraeteId, QStringLiteral("kamera-7"));
        QVERIFY(u.anzeige.liveQuelle.tonAktiv);
        QCOMPARE(u.anzeige.liveQuelle.anzeigeName, QStringLiteral("Kanzel"));
        QVERIFY(!zeit->isActive());
        QCOMPARE(u.controller.aktuellePosition(), 3);
        u.controller.stoppen();
        QCOMPARE(u.anzeige.aufrufe.last(), QStringLiteral("wiedergabeStoppen"));
    }

    // The reason codes of an empty verse selection, redirections and locks
    // of the further translations included.
    void versauswahlLeerGrund_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("grund");
        QTest::addColumn<QString>("name");

        QTest::newRow("ohne Stellen") << "ohne Stellen" << 1 << "";
        QTest::newRow("ohne Übersetzung") << "ohne Übersetzung" << 3 << "";
        QTest::newRow("geparkt ohne Titel") << "geparkt" << 2 << "LU12";
        QTest::newRow("mit Text") << "mit Text" << 0 << "";
        QTest::newRow("ohne Text") << "ohne Text" << 5 << "";
        QTest::newRow("zweite gesperrt") << "gesperrt" << 4 << "";
        QTest::newRow("zweite umgeleitet trotz Sperre") << "umgeleitet trotz Sperre" << 0 << "";
        QTest::newRow("erste nicht umrechenbar") << "erste nicht umrechenbar" << 4 << "";
        QTest::newRow("zweite hat Text") << "zweite hat Text" << 0 << "";
    }
    void versauswahlLeerGrund()
    {
        QFETCH(QString, fall);
        QFETCH(int, grund);
        QFETCH(QString, name);
        Umgebung u;
        Bibel b{u.s};
        const VersauswahlLeerGrund ergebnis = u.t->versauswahlLeerGrund(b.fall(fall));
        QCOMPARE(ergebnis.grund, grund);
        QCOMPARE(ergebnis.name, name);
        QCOMPARE(u.t->versauswahlLeerGrund(0).grund, 1);
        QCOMPARE(u.t->versauswahlLeerGrund(-3).grund, 1);
    }

    // A memory verse goes to its tab and a competition to its own; both
    // count as shown, so that the panel names them. The competition without
    // a display time waits for the operator.
    void uebergabeAnModule()
    {
        Umgebung u;
        u.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, true);
        Bibel b{u.s};
        const int auswahl = b.auswahl(true);
        const int vers = bibelMedium(u, auswahl, QStringLiteral("Merkvers"));
        u.eintrag(vers, 60);
        const int quiz = u.virtuell(Medientyp::Wettbewerb, QStringLiteral("Quiz"));
        u.eintrag(quiz);
        u.laden();
        const int wettbewerbId = u.s.wert(QStringLiteral("SELECT wettbewerb_id FROM medienobjekt WHERE id = %1")
                                                  .arg(quiz)).toInt();

        QSignalSpy goldenerVers(&u.controller, &PlaybackController::goldenerVersEintragGestartet);
        QSignalSpy wettbewerb(&u.controller, &PlaybackController::wettbewerbWiedergabeGestartet);
        Verlauf v(u.controller);

        u.controller.starten();
        QCOMPARE(goldenerVers.count(), 1);
        QCOMPARE(goldenerVers.at(0).at(0).toInt(), auswahl);
        QCOMPARE(u.controller.aktuellePosition(), 0);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        QCOMPARE(v.ereignisse, (QStringList{"Z1", "P0"}));
        QCOMPARE(u.logZeilen(vers), 1);

        // Taken up again, the same entry is handed over again.
        u.controller.zuPositionSpringen(0);
        QCOMPARE(goldenerVers.count(), 2);
        QCOMPARE(u.controller.aktuellePosition(), 0);

        v.ereignisse.clear();
        u.controller.weiter();
        QCOMPARE(wettbewerb.count(), 1);
        QCOMPARE(wettbewerb.at(0).at(0).toInt(), wettbewerbId);
        QCOMPARE(v.ereignisse, (QStringList{"Z1", "P1"}));
        // The memory verse's display time does not run on under the
        // competition: its end would move the list past it.
        QVERIFY(!u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"))->isActive());
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        u.controller.stoppen();
    }

    // Missing media objects are passed over without a word; when none is
    // left, playback stops after one round.
    void fehlendeMedienobjekte()
    {
        Umgebung u;
        QList<int> medien;
        for (int i = 0; i < 3; ++i) {
            medien << u.bild(QStringLiteral("B%1").arg(i), Qt::blue);
            u.eintrag(medien.last());
        }
        u.laden();
        u.s.ausfuehren(QStringLiteral("DELETE FROM medienobjekt WHERE id IN (%1, %2)").arg(medien[0]).arg(medien[1]));
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 2);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);

        u.controller.stoppen();
        u.s.ausfuehren(QStringLiteral("DELETE FROM medienobjekt WHERE id = %1").arg(medien[2]));
        QSignalSpy zustand(&u.controller, &PlaybackController::zustandGeaendert);
        u.controller.starten();
        QCOMPARE(u.controller.zustand(), PlaybackController::Gestoppt);
        QCOMPARE(u.controller.aktuellePosition(), -1);
        QCOMPARE(zustand.count(), 0);
        QVERIFY(u.entscheidungen.isEmpty());
    }

    // Stop brings the standard state and ends the log row; clearing the
    // picture pauses, and starting again takes the entry up from its start.
    void stoppUndBildLeeren()
    {
        Umgebung u;
        u.eintrag(u.bild(QStringLiteral("Rot"), Qt::red));
        u.eintrag(u.bild(QStringLiteral("Gruen"), Qt::green));
        u.laden();
        u.controller.zuPositionSpringen(1);
        QCOMPARE(u.anzeige.mittelpunkt(), QColor(Qt::green));
        QCOMPARE(u.offeneLogZeilen(), 1);

        Verlauf v(u.controller);
        u.controller.bildGeleert();
        u.anzeige.leeren();
        QCOMPARE(u.controller.zustand(), PlaybackController::Pausiert);
        u.controller.starten();
        QCOMPARE(v.ereignisse, (QStringList{"Z2", "Z1", "P1"}));
        QCOMPARE(u.anzeige.mittelpunkt(), QColor(Qt::green));

        v.ereignisse.clear();
        u.controller.stoppen();
        QCOMPARE(v.ereignisse, (QStringList{"Z0", "P-1"}));
        QCOMPARE(u.anzeige.seite(), QStringLiteral("inhaltsLabel"));
        QVERIFY(u.anzeige.bildLeer());
        QCOMPARE(u.offeneLogZeilen(), 0);
        u.logAbwarten();
        QCOMPARE(u.s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log WHERE ausloeser = 'playlist'")).toInt(),
                 2);
        u.controller.stoppen();
        QCOMPARE(v.ereignisse.size(), 2);

        // Clearing the picture of a stopped engine changes nothing.
        u.controller.bildGeleert();
        QCOMPARE(u.controller.zustand(), PlaybackController::Gestoppt);
    }

    // Next and previous turn the pages of a document first.
    void dokumentBlaettern()
    {
        Umgebung u;
        const QString pdf = u.datei(QStringLiteral("drei.pdf"));
        QVERIFY(pdfSchreiben(pdf, 3));
        u.eintrag(u.bild(QStringLiteral("Vorher"), Qt::red));
        u.eintrag(u.medium(Medientyp::Dokument, QStringLiteral("Drei Seiten"), pdf));
        u.eintrag(u.bild(QStringLiteral("Nachher"), Qt::green));
        u.laden();
        u.controller.zuPositionSpringen(1);
        QVERIFY(u.anzeige.projektor().dokumentMehrseitig());
        QCOMPARE(u.anzeige.dokumentSeiteAngezeigt(), 0);
        u.controller.weiter();
        u.controller.weiter();
        QCOMPARE(u.anzeige.dokumentSeiteAngezeigt(), 2);
        QCOMPARE(u.controller.aktuellePosition(), 1);
        u.controller.weiter();
        QCOMPARE(u.controller.aktuellePosition(), 2);

        u.controller.zuPositionSpringen(1);
        u.controller.weiter();
        u.controller.zurueck();
        QCOMPARE(u.anzeige.dokumentSeiteAngezeigt(), 0);
        QCOMPARE(u.controller.aktuellePosition(), 1);
        u.controller.zurueck();
        QCOMPARE(u.controller.aktuellePosition(), 0);
        u.controller.stoppen();
    }

    // A reload keeps the current entry by its id; a deleted current entry
    // leaves the engine playing without a position.
    void neuLaden()
    {
        Umgebung u;
        QList<int> zeilen;
        for (int i = 0; i < 3; ++i)
            zeilen << u.eintrag(u.bild(QStringLiteral("B%1").arg(i), Qt::blue));
        u.schalter(true, false);
        u.laden();
        u.controller.zuPositionSpringen(2);

        Verlauf v(u.controller);
        QSignalSpy neu(&u.controller, &PlaybackController::eintraegeGeaendert);
        u.t->playlistEintragEntfernen(zeilen[0]);
        u.laden();
        QCOMPARE(v.ereignisse, QStringList{"P1"});
        QCOMPARE(neu.count(), 1);

        v.ereignisse.clear();
        u.t->playlistEintragEntfernen(zeilen[2]);
        u.laden();
        QCOMPARE(v.ereignisse, QStringList{"P-1"});
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        QCOMPARE(u.offeneLogZeilen(), 1);

        v.ereignisse.clear();
        u.anzeige.inhaltBeenden();
        QCOMPARE(v.ereignisse, (QStringList{weiterZu(1), "Z1", "P0"}));
        u.controller.stoppen();
    }

    // Another playlist stops the running one and loads its own entries.
    void playlistWechsel()
    {
        Umgebung u;
        aufbauen(u, QStringLiteral("BB"), 0);
        const int zweite = u.t->playlistErstellen(QStringLiteral("Jugend"));
        u.t->playlistEintragHinzufuegen(zweite, u.bild(QStringLiteral("J"), Qt::cyan));
        u.controller.starten();

        Verlauf v(u.controller);
        QSignalSpy neu(&u.controller, &PlaybackController::eintraegeGeaendert);
        u.controller.playlistSetzen(u.playlist);
        QVERIFY(v.ereignisse.isEmpty());
        u.controller.playlistSetzen(zweite);
        QCOMPARE(v.ereignisse, (QStringList{"Z0", "P-1"}));
        QCOMPARE(neu.count(), 1);
        QCOMPARE(u.controller.eintragAnzahl(), 1);
        QCOMPARE(u.controller.eintragBeiPosition(0).titel, QStringLiteral("J"));
        QCOMPARE(u.controller.eintragBeiPosition(1).id, -1);
        QCOMPARE(u.controller.eintragBeiPosition(1).medientyp, Medientyp::Unbekannt);

        u.controller.playlistSetzen(-1);
        QCOMPARE(u.controller.eintragAnzahl(), 0);
    }

    // Switching playlists while none plays leaves the output as it is.
    void playlistWechselOhneWiedergabeLaesstAusgabe()
    {
        Umgebung u;
        aufbauen(u, QStringLiteral("BB"), 0);
        const int zweite = u.t->playlistErstellen(QStringLiteral("Jugend"));
        MediaObject bild = u.t->medienobjektLaden(u.bild(QStringLiteral("Live"), Qt::magenta));
        u.anzeige.medienobjektAnzeigen(bild, 0, Wiedergabeherkunft::Bibliothek);
        const QStringList vorher = u.anzeige.aufrufe;
        u.controller.playlistSetzen(u.playlist);
        u.controller.playlistSetzen(zweite);
        // Neither stopped nor replaced.
        QCOMPARE(u.anzeige.aufrufe, vorher);
        QCOMPARE(u.anzeige.mittelpunkt(), QColor(Qt::magenta));
        QCOMPARE(u.controller.eintragAnzahl(), 0);
    }

    // The volume belongs to the output window; the repeat switch reports
    // only changes.
    void lautstaerkeUndWiederholung()
    {
        Umgebung u;
        u.controller.lautstaerkeSetzen(40);
        QCOMPARE(u.anzeige.lautstaerke(), 40);
        QCOMPARE(u.controller.lautstaerke(), 40);

        QSignalSpy wiederholung(&u.controller, &PlaybackController::einzelWiederholungGeaendert);
        u.controller.einzelWiederholungSetzen(false);
        u.controller.einzelWiederholungSetzen(true);
        u.controller.einzelWiederholungSetzen(true);
        QCOMPARE(wiederholung.count(), 1);
        QVERIFY(u.controller.einzelWiederholung());
    }

    // "Next" moves exactly one page or entry, whatever the display time does
    // around it: pressed just before the time runs out, right after the
    // time moved on by itself (the press was made for what showed before),
    // twice quickly, and well after. Over the kinds that end by time or by
    // themselves: the pages of a document, a song, a picture, a video.
    void weiterNieUeberEinen_data()
    {
        QTest::addColumn<QString>("art");
        // Steps, each after the clock moved on by its milliseconds: "w" the
        // operator presses next, "z" what is shown ends by itself.
        QTest::addColumn<QStringList>("ablauf");
        // How far the output stands from where the list started.
        QTest::addColumn<int>("schritte");
        const qint64 frist = PlaybackController::reaktionsfristMs;
        for (const char* art : {"Dokument", "Lied", "Bild", "Video"}) {
            const auto zeile = [art](const char* moment) -> QTestData& {
                return QTest::addRow("%s, %s", art, moment) << QString::fromLatin1(art);
            };
            zeile("kurz vor dem Ende") << QStringList{"w3990"} << 1;
            zeile("gleich nach dem Weiterschalten") << QStringList{"z4000", "w50"} << 1;
            zeile("am Ende der Frist") << QStringList{"z4000", QStringLiteral("w%1").arg(frist - 1)} << 1;
            zeile("nach der Frist") << QStringList{"z4000", QStringLiteral("w%1").arg(frist)} << 2;
            zeile("zweimal schnell") << QStringList{"w1000", "w80"} << 2;
            zeile("zweimal schnell nach dem Weiterschalten") << QStringList{"z4000", "w50", "w80"} << 2;
            zeile("lange nach dem Weiterschalten") << QStringList{"z4000", "w2500"} << 2;
            zeile("Weiterschalten nach dem Druck") << QStringList{"w1000", "z4000", "w50"} << 2;
        }
    }
    void weiterNieUeberEinen()
    {
        QFETCH(QString, art);
        QFETCH(QStringList, ablauf);
        QFETCH(int, schritte);
        TestUhr uhr;
        Umgebung u;
        QVERIFY(u.t.offen());
        // What the output shows, in the order the list goes.
        QStringList staende{"0/-", "1/-", "2/-", "3/-"};
        if (art == QLatin1String("Dokument")) {
            const QString pdf = u.datei(QStringLiteral("Predigt.pdf"));
            QVERIFY(pdfSchreiben(pdf, 3));
            u.eintrag(u.medium(Medientyp::Dokument, QStringLiteral("Predigt"), pdf), 4);
            staende = QStringList{"0/0", "0/1", "0/2", "1/-", "2/-", "3/-"};
        } else if (art == QLatin1String("Lied")) {
            const int lied = u.virtuell(Medientyp::Liedtext, QStringLiteral("Lobe den Herren"));
            QVERIFY(liedauswahlFuellen(u, u.t->medienobjektLaden(lied).liedauswahlId,
                                       {QStringLiteral("Strophe 1"), QStringLiteral("Refrain")})
                    > 0);
            u.eintrag(lied, 4);
        } else if (art == QLatin1String("Video")) {
            u.eintrag(u.medium(Medientyp::Video, QStringLiteral("Clip"), u.datei(QStringLiteral("clip.mp4"))));
        } else {
            u.eintrag(u.bild(QStringLiteral("Erstes"), Qt::red), 4);
        }
        u.eintrag(u.bild(QStringLiteral("Zweites"), Qt::green), 4);
        u.eintrag(u.bild(QStringLiteral("Drittes"), Qt::blue), 4);
        u.eintrag(u.bild(QStringLiteral("Viertes"), Qt::yellow), 4);
        u.laden();
        u.schalter(true, false);
        auto* zeit = u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"));
        QVERIFY(zeit);
        const auto stand = [&u] {
            const Projektorzustand& p = u.anzeige.projektor();
            return QStringLiteral("%1/%2").arg(u.controller.aktuellePosition())
                    .arg(p.dokumentAktiv() ? QString::number(p.dokumentSeite()) : QStringLiteral("-"));
        };
        u.controller.starten();
        QCOMPARE(stand(), staende.first());
        QCOMPARE(zeit->isActive(), art != QLatin1String("Video"));

        for (const QString& schritt : ablauf) {
            uhr.vorstellen(schritt.mid(1).toLongLong());
            if (schritt.startsWith(QLatin1Char('w'))) {
                u.controller.weiter();
                // What the press put up has its whole display time.
                QVERIFY(zeit->isActive());
                QCOMPARE(zeit->interval(), 400);
            } else if (zeit->isActive()) {
                zeit->stop();
                QMetaObject::invokeMethod(zeit, "timeout");
            } else {
                u.anzeige.inhaltBeenden();
            }
        }
        QCOMPARE(stand(), staende.at(schritte));
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        u.controller.stoppen();
    }
};

QTEST_GUILESS_MAIN(TstPlaybackController)

#include "tst_playbackcontroller.moc"
