#include "playlist/playbackcontroller.h"

#include "app/betriebsprotokoll.h"
#include "support/testuhr.h"
#include "wiedergabetestmittel.h"
#include "database/liedabschnittinfo.h"
#include "database/liedinfo.h"

#include <QLabel>

#include <QApplication>
#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace Wiedergabetest;

namespace {

// The engine's signals and decisions in the order they came, as short
// tokens: "Z1" state, "P0" position, and the decision texts themselves.
struct Verlauf
{
    QStringList ereignisse;

    explicit Verlauf(PlaybackController& c)
    {
        QObject::connect(&c, &PlaybackController::zustandGeaendert,
                         [this](PlaybackController::Zustand z) { ereignisse << QStringLiteral("Z%1").arg(int(z)); });
        QObject::connect(&c, &PlaybackController::aktuellerEintragGeaendert,
                         [this](int p) { ereignisse << QStringLiteral("P%1").arg(p); });
        QObject::connect(&c, &PlaybackController::wiedergabeEntscheidung,
                         [this](const QString& text) { ereignisse << text; });
    }
};

QString weiterZu(int n)
{
    return QStringLiteral("Medienende: automatische Wiedergabe – weiter zu Eintrag %1.").arg(n);
}
const QString schleifeAn =
        QStringLiteral("Medienende: Listenende erreicht, Playlist-Schleife ist AN – zurück zum ersten Eintrag.");
const QString schleifeAus = QStringLiteral("Medienende: Listenende erreicht, Playlist-Schleife ist AUS – gestoppt.");
QString beidesAus(int n)
{
    return QStringLiteral("Medienende: Wiederholmodus AUS und automatische Wiedergabe AUS – Eintrag %1 bleibt aktuell.")
            .arg(n);
}
QString wiederholt(int n)
{
    return QStringLiteral("Medienende: Wiederholmodus ist AN – Eintrag %1 läuft erneut.").arg(n);
}
const QString weiterAmEnde = QStringLiteral("Weiter: Die Playlist ist zu Ende – keine Änderung.");
const QString zurueckAmEnde = QStringLiteral("Zurück: Die Playlist ist zu Ende – keine Änderung.");
const QString amEndeHinweis = QStringLiteral("Die Playlist ist zu Ende. ▶ startet sie wieder von vorn.");
QString spieltAb(int n)
{
    return QStringLiteral("Die Playlist spielt ab Eintrag %1.").arg(n);
}

// Builds a playlist from letters: B a picture with the given display time,
// T a separator, P a placeholder, L a live source, W a competition entry,
// D a document of three pages.
void aufbauen(Umgebung& u, const QString& muster, double sekunden)
{
    const QList<QColor> farben{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    int i = 0;
    for (const QChar c : muster) {
        if (c == QLatin1Char('B'))
            u.eintrag(u.bild(QStringLiteral("Bild%1").arg(i), farben.value(i % farben.size())), sekunden);
        else if (c == QLatin1Char('T'))
            u.gliederung("trennlinie");
        else if (c == QLatin1Char('P'))
            u.gliederung("platzhalter");
        else if (c == QLatin1Char('L'))
            u.eintrag(u.virtuell(Medientyp::LiveQuelle, QStringLiteral("Kamera%1").arg(i)));
        else if (c == QLatin1Char('W'))
            u.eintrag(u.virtuell(Medientyp::Wettbewerb, QStringLiteral("Quiz%1").arg(i)));
        else if (c == QLatin1Char('D')) {
            const QString pdf = u.datei(QStringLiteral("Dokument%1.pdf").arg(i));
            QVERIFY(pdfSchreiben(pdf, 3));
            u.eintrag(u.medium(Medientyp::Dokument, QStringLiteral("Dokument%1").arg(i), pdf), sekunden);
        } else
            continue;
        ++i;
    }
    u.laden();
}

// Sets up verse selections for the reasons why one shows no text.
struct Bibel
{
    SqlSonde& s;

    int zeile(const QString& sql, const char* tabelle)
    {
        s.ausfuehren(sql);
        return s.wert(QStringLiteral("SELECT max(id) FROM %1").arg(QLatin1String(tabelle))).toInt();
    }
    int werk(const QString& titel)
    {
        return zeile(QStringLiteral("INSERT INTO bibeltext_werk (titel, kuerzel, quelldatei_pfad) "
                                    "VALUES ('%1', '', '/bibeln/%1.xml')").arg(titel),
                     "bibeltext_werk");
    }
    void vers(int werkId, int buch, int kapitel, int vers, const QString& text)
    {
        s.ausfuehren(QStringLiteral("INSERT OR IGNORE INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                    "reihenfolge_index) VALUES (%1, %2, 'Buch', %2)").arg(werkId).arg(buch));
        const int buchId = s.wert(QStringLiteral("SELECT id FROM buch WHERE bibeltext_werk_id = %1 AND "
                                                 "standard_buchnummer = %2").arg(werkId).arg(buch)).toInt();
        s.ausfuehren(QStringLiteral("INSERT OR IGNORE INTO kapitel (buch_id, kapitelnummer) VALUES (%1, %2)")
                             .arg(buchId).arg(kapitel));
        const int kapitelId = s.wert(QStringLiteral("SELECT id FROM kapitel WHERE buch_id = %1 AND kapitelnummer = %2")
                                             .arg(buchId).arg(kapitel)).toInt();
        s.ausfuehren(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (%1, %2, '%3')")
                             .arg(kapitelId).arg(vers).arg(text));
    }
    int auswahl(bool goldenerVers = false)
    {
        return zeile(QStringLiteral("INSERT INTO versauswahl (ist_goldener_vers) VALUES (%1)").arg(goldenerVers ? 1 : 0),
                     "versauswahl");
    }
    void stelle(int auswahlId, int buch, int kapitel, int vers)
    {
        s.ausfuehren(QStringLiteral("INSERT INTO versauswahl_koordinate (versauswahl_id, buchnummer, kapitelnummer, "
                                    "versnummer, reihenfolge) VALUES (%1, %2, %3, %4, 0)")
                             .arg(auswahlId).arg(buch).arg(kapitel).arg(vers));
    }
    void verbinden(int auswahlId, int werkId, int reihenfolge)
    {
        s.ausfuehren(QStringLiteral("INSERT INTO versauswahl_werk (versauswahl_id, bibeltext_werk_id, reihenfolge) "
                                    "VALUES (%1, %2, %3)").arg(auswahlId).arg(werkId).arg(reihenfolge));
    }
    void umleiten(int werkId, int buch, int kapitel, int vers, int zielKapitel, int zielVers)
    {
        s.ausfuehren(QStringLiteral("INSERT INTO vers_konkordanz (bibeltext_werk_id, standard_buchnummer, "
                                    "standard_kapitelnummer, standard_versnummer, ziel_kapitelnummer, ziel_versnummer) "
                                    "VALUES (%1, %2, %3, %4, %5, %6)")
                             .arg(werkId).arg(buch).arg(kapitel).arg(vers).arg(zielKapitel).arg(zielVers));
    }
    void sperren(int werkId, int buch, int kapitel)
    {
        s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_sperrkapitel (bibeltext_werk_id, standard_buchnummer, "
                                    "kapitelnummer, befund) VALUES (%1, %2, %3, 'abweichend')")
                             .arg(werkId).arg(buch).arg(kapitel));
    }

    // The selection for one named situation; the media object points to it.
    int fall(const QString& name)
    {
        const int a = auswahl();
        if (name == QStringLiteral("ohne Stellen"))
            return a;
        stelle(a, 43, 3, 16);
        if (name == QStringLiteral("ohne Übersetzung"))
            return a;
        if (name == QStringLiteral("geparkt")) {
            s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk_geparkt (art, versauswahl_id, werk_titel, "
                                        "werk_kuerzel) VALUES ('versauswahl', %1, '', 'LU12')").arg(a));
            return a;
        }
        const int erstes = werk(QStringLiteral("Erstes"));
        verbinden(a, erstes, 0);
        if (name == QStringLiteral("mit Text")) {
            vers(erstes, 43, 3, 16, QStringLiteral("Also hat Gott die Welt geliebt"));
            return a;
        }
        if (name == QStringLiteral("ohne Text"))
            return a;
        const int zweites = werk(QStringLiteral("Zweites"));
        verbinden(a, zweites, 1);
        if (name == QStringLiteral("gesperrt")) {
            vers(zweites, 43, 3, 16, QStringLiteral("gesperrt und nie gelesen"));
            sperren(zweites, 43, 3);
        } else if (name == QStringLiteral("umgeleitet trotz Sperre")) {
            // The second translation keeps 3,16 as 3,17 and has the chapter
            // locked: the redirection wins over the lock.
            vers(zweites, 43, 3, 17, QStringLiteral("umgeleitet"));
            umleiten(zweites, 43, 3, 16, 3, 17);
            sperren(zweites, 43, 3);
        } else if (name == QStringLiteral("erste nicht umrechenbar")) {
            // The first translation takes standard 3,16 from elsewhere, so its
            // stored 3,16 is no standard verse.
            umleiten(erstes, 43, 3, 16, 4, 1);
            vers(zweites, 43, 3, 16, QStringLiteral("nie erreicht"));
        } else if (name == QStringLiteral("zweite hat Text")) {
            vers(zweites, 43, 3, 16, QStringLiteral("Denn also hat Gott"));
        }
        return a;
    }
};

int bibelMedium(Umgebung& u, int auswahlId, const QString& titel)
{
    MediaObject o;
    o.medientyp = Medientyp::Bibeltext;
    o.titel = titel;
    o.versauswahlId = auswahlId;
    return u.t->medienobjektEinfuegen(o);
}

QString betriebsprotokoll(const Umgebung& u)
{
    QFile datei(Betriebsprotokoll::pfadNeben(u.t.pfad()));
    if (!datei.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(datei.readAll());
}

} // namespace

class TstPlaybackController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Display times run ten times faster; the order of events is what
        // these tests compare, never their timing.
        PruefAnzeige::zeitrafferSetzen(10);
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

    // A video in the middle of a playlist with automatic playback: its end
    // moves the list on, and so does a video that cannot be played, with
    // its log row ended and the reason reported.
    void videoFuehrtDiePlaylistWeiter_data()
    {
        QTest::addColumn<bool>("abspielbar");
        QTest::newRow("abspielbar") << true;
        QTest::newRow("kaputt") << false;
    }
    void videoFuehrtDiePlaylistWeiter()
    {
        QFETCH(bool, abspielbar);
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString clip = u.datei(QStringLiteral("clip.mp4"));
        if (abspielbar) {
            if (!clipSchreiben(clip, 0.6))
                QSKIP("ffmpeg fehlt");
        } else {
            QFile f(clip);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, '\x11'));
        }
        u.anzeige.resize(640, 360);
        u.anzeige.show();
        QVERIFY(QTest::qWaitForWindowExposed(&u.anzeige));
        u.eintrag(u.bild(QStringLiteral("Vorher"), Qt::red), 0.5);
        const int video = u.medium(Medientyp::Video, QStringLiteral("Clip"), clip);
        u.eintrag(video);
        u.eintrag(u.bild(QStringLiteral("Nachher"), Qt::green), 0.5);
        u.laden();
        u.schalter(true, false);
        Verlauf v(u.controller);

        // What ended the video, read when its end came.
        u.anzeige.medienBereitstellen();
        auto* player = u.anzeige.findChild<QMediaPlayer*>(QStringLiteral("player"));
        QVERIFY(player);
        QStringList endeDesVideos;
        connect(&u.controller, &PlaybackController::wiedergabeEntscheidung, this, [&](const QString& text) {
            if (text == weiterZu(3))
                endeDesVideos << (player->mediaStatus() == QMediaPlayer::EndOfMedia ? QStringLiteral("Medienende")
                                                                                    : QStringLiteral("anders"));
        });
        QSignalSpy fehlschlag(&u.anzeige, &DisplayWindow::wiedergabeFehlgeschlagen);

        u.controller.starten();
        const QStringList erwartet{"Z1", "P0", weiterZu(2), "Z1", "P1", weiterZu(3), "Z1", "P2", schleifeAus, "Z0", "P-1"};
        QTRY_VERIFY_WITH_TIMEOUT(v.ereignisse.size() >= erwartet.size(), 60000);
        QCOMPARE(v.ereignisse, erwartet);
        QCOMPARE(endeDesVideos.size(), 1);
        if (abspielbar) {
            QCOMPARE(endeDesVideos.at(0), QStringLiteral("Medienende"));
            QCOMPARE(fehlschlag.count(), 0);
        } else {
            QCOMPARE(fehlschlag.count(), 1);
            QCOMPARE(fehlschlag.at(0).at(0).toString(), clip);
            QVERIFY(!fehlschlag.at(0).at(1).toString().isEmpty());
        }
        QCOMPARE(u.logZeilen(video), 1);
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
        emit u.anzeige.inhaltBeendet();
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
        emit u.anzeige.inhaltBeendet();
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
        emit u.anzeige.inhaltBeendet();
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
        emit u.anzeige.inhaltBeendet();
        QVERIFY(u.entschieden(schleifeAus));
        QVERIFY(u.controller.listeAmEnde());
        QCOMPARE(u.controller.zustand(), PlaybackController::Gestoppt);
        QCOMPARE(u.controller.aktuellePosition(), -1);
        QCOMPARE(u.controller.weiterZiel(), -1);
        QCOMPARE(u.controller.zurueckZiel(), -1);
        QCOMPARE(u.controller.weiterSeite(), 0);
        const QString seite = u.anzeige.seite();
        const QColor bild = u.anzeige.mittelpunkt();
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
        emit u.anzeige.inhaltBeendet();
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
            emit u.anzeige.inhaltBeendet();
            QCOMPARE(zuEnde.count(), 1);
            QVERIFY(u.controller.aktuellerEintragBeendet());
            QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
            QCOMPARE(u.controller.aktuellePosition(), 2);
        }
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
            emit u.anzeige.inhaltBeendet();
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

        QTest::newRow("Bibel ohne Stellen") << Medientyp::Bibeltext << "ohne Stellen" << keinText << true << 1;
        QTest::newRow("Bibel ohne Übersetzung") << Medientyp::Bibeltext << "ohne Übersetzung" << keineUebersetzung
                                                << true << 1;
        QTest::newRow("Bibel geparkt") << Medientyp::Bibeltext << "geparkt" << keineUebersetzung << true << 1;
        QTest::newRow("Bibel ohne Text") << Medientyp::Bibeltext << "ohne Text" << keinText << true << 1;
        QTest::newRow("Bibel gesperrt") << Medientyp::Bibeltext << "gesperrt" << gesperrt << true << 1;
        // An empty song selection is passed over without a text.
        QTest::newRow("Lied") << Medientyp::Liedtext << "" << "" << false << 1;
        // An overview without appointments is passed over without a text.
        QTest::newRow("Terminübersicht") << Medientyp::Kalenderauswahl << "" << "" << false << 1;
        // A time entry is passed over silently but leaves a short log row; a
        // hidden module's entry leaves none.
        QTest::newRow("Countdown") << Medientyp::Zeit << "" << "" << false << 1;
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

    // A live source goes to the output with its stored device and name and
    // no display time; an absent device is the output's to report, and the
    // entry stays current. One whose row is gone is passed over silently.
    void liveQuelleAusDerPlaylist()
    {
        Umgebung u;
        u.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, true);
        const int weg = u.virtuell(Medientyp::LiveQuelle, QStringLiteral("Weg"));
        const int medium = u.virtuell(Medientyp::LiveQuelle, QStringLiteral("Kanzel"));
        const int quelle = u.t->medienobjektLaden(medium).livequelleId;
        LiveQuelleInfo info = u.t->livequelleLaden(quelle);
        info.name = QStringLiteral("Kanzel");
        info.tonAktiv = true;
        QVERIFY(u.t->livequelleAktualisieren(info));
        {
            QSqlQuery ohneSchluessel(u.s.verbindung());
            QVERIFY(ohneSchluessel.exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
            u.s.ausfuehren(QStringLiteral("DELETE FROM livequelle WHERE id = %1")
                                   .arg(u.t->medienobjektLaden(weg).livequelleId));
        }
        u.eintrag(weg, 5);
        u.eintrag(medium, 5);
        u.laden();

        QSignalSpy gestartet(&u.controller, &PlaybackController::liveQuelleWiedergabeGestartet);
        QSignalSpy fehlgeschlagen(&u.anzeige, &DisplayWindow::liveQuelleFehlgeschlagen);
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 1);
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        QCOMPARE(gestartet.count(), 1);
        QCOMPARE(gestartet.at(0).at(0).toInt(), quelle);
        QCOMPARE(fehlgeschlagen.count(), 1);
        QCOMPARE(fehlgeschlagen.at(0).at(0).toString(), QStringLiteral("Kanzel"));
        QCOMPARE(fehlgeschlagen.at(0).at(1).toString(), QStringLiteral("Gerät ist nicht angeschlossen."));
        QVERIFY(u.entscheidungen.isEmpty());
        // A live picture has no display time.
        QVERIFY(!u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"))->isActive());
        u.controller.stoppen();
    }

    // An announcement is read afresh and shown with the entry's display
    // time; one whose row is gone is passed over without a report.
    void vermeldungMitAnzeigedauer()
    {
        Umgebung u;
        const int medium = u.virtuell(Medientyp::Vermeldung, QStringLiteral("Vermeldung"));
        const int vermeldung = u.t->medienobjektLaden(medium).vermeldungId;
        QVERIFY(u.t->vermeldungAktualisieren(vermeldung, QStringLiteral("Kollekte"), QStringLiteral("Heute\nfür die Mission")));
        u.eintrag(medium, 5);
        u.eintrag(u.bild(QStringLiteral("Danach"), Qt::green));
        u.laden();

        QSignalSpy gestartet(&u.controller, &PlaybackController::vermeldungWiedergabeGestartet);
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 0);
        QCOMPARE(u.anzeige.seite(), QStringLiteral("vermeldungSeite"));
        QCOMPARE(gestartet.count(), 1);
        QCOMPARE(gestartet.at(0).at(0).toInt(), vermeldung);
        QVERIFY(u.anzeige.letzteVermeldungSchriftgroesse() > 0);
        QVERIFY(u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"))->isActive());
        const QList<QLabel*> texte = u.anzeige.findChild<QWidget*>(QStringLiteral("vermeldungSeite"))
                                         ->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList gezeigt;
        for (QLabel* l : texte)
            gezeigt << l->text();
        QVERIFY2(gezeigt.contains(QStringLiteral("Heute<br>für die Mission")), qPrintable(gezeigt.join(QLatin1Char('|'))));
        u.controller.stoppen();

        // Gone behind the catalogue's back: the media object still points to it.
        QSqlQuery ohneSchluessel(u.s.verbindung());
        QVERIFY(ohneSchluessel.exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
        u.s.ausfuehren(QStringLiteral("DELETE FROM vermeldung WHERE id = %1").arg(vermeldung));
        u.laden();
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 1);
        QCOMPARE(gestartet.count(), 1);
        QVERIFY(u.entscheidungen.isEmpty());
        QTRY_VERIFY(u.anzeige.mittelpunkt() == QColor(Qt::green));
        u.controller.stoppen();
    }

    // A song selection stands on one slide, its sections apart by a blank
    // line; once its sections are gone the entry is passed over.
    void liedauswahlAufEinerFolie()
    {
        Umgebung u;
        const int medium = u.virtuell(Medientyp::Liedtext, QStringLiteral("Lied"));
        const int auswahl = u.t->medienobjektLaden(medium).liedauswahlId;
        const int buch = u.t->liederbuchErstellen(QStringLiteral("Buch"), QString(), QString(), true);
        LiedInfo lied;
        lied.titel = QStringLiteral("Lobe den Herren");
        const int liedId = u.t->liedErstellen(buch, lied);
        QVERIFY(liedId > 0);
        for (int i = 0; i < 3; ++i) {
            LiedAbschnittInfo a;
            a.reihenfolge = i;
            a.text = QStringLiteral("Strophe %1\nZeile").arg(i + 1);
            QVERIFY(u.t->liedAbschnittErstellen(liedId, a));
        }
        const QList<LiedAbschnittInfo> abschnitte = u.t->liedAbschnitteLaden(liedId);
        for (int i = 0; i < abschnitte.size(); ++i)
            QVERIFY(u.t->liedauswahlAbschnittHinzufuegen(auswahl, abschnitte.at(i).id, i));
        u.eintrag(medium, 5);
        u.eintrag(u.bild(QStringLiteral("Danach"), Qt::green));
        u.laden();

        QSignalSpy gestartet(&u.controller, &PlaybackController::liedtextWiedergabeGestartet);
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 0);
        QCOMPARE(u.anzeige.seite(), QStringLiteral("liedSeite"));
        QCOMPARE(gestartet.count(), 1);
        QCOMPARE(gestartet.at(0).at(0).toInt(), auswahl);
        const QList<QLabel*> texte = u.anzeige.findChild<QWidget*>(QStringLiteral("liedSeite"))
                                         ->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList gezeigt;
        for (QLabel* l : texte)
            gezeigt << l->text();
        QVERIFY2(gezeigt.contains(QStringLiteral("Strophe 1<br>Zeile<br><br>Strophe 2<br>Zeile<br><br>Strophe 3<br>Zeile")),
                 qPrintable(gezeigt.join(QLatin1Char('|'))));
        u.controller.stoppen();

        QVERIFY(u.t->liedLoeschen(liedId));
        u.laden();
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 1);
        QVERIFY(u.entscheidungen.isEmpty());
        QTRY_VERIFY(u.anzeige.mittelpunkt() == QColor(Qt::green));
        u.controller.stoppen();
    }

    // A verse selection with text goes on the output with the entry's
    // display time, every linked translation a block, and the Bible tab
    // hears of it.
    void bibeltextWirdGezeigt_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("one translation") << "mit Text" << QStringList{"Also hat Gott die Welt geliebt"};
        QTest::newRow("second redirected") << "umgeleitet trotz Sperre"
                                           << QStringList{"umgeleitet"};
    }
    void bibeltextWirdGezeigt()
    {
        QFETCH(QString, fall);
        QFETCH(QStringList, texte);
        Umgebung u;
        Bibel b{u.s};
        const int auswahl = b.fall(fall);
        u.eintrag(bibelMedium(u, auswahl, QStringLiteral("Joh 3,16")), 5);
        u.eintrag(u.bild(QStringLiteral("Danach"), Qt::green));
        u.laden();
        QSignalSpy gestartet(&u.controller, &PlaybackController::bibeltextWiedergabeGestartet);
        Verlauf v(u.controller);

        u.controller.starten();
        QCOMPARE(gestartet.count(), 1);
        QCOMPARE(gestartet.first().first().toInt(), auswahl);
        QCOMPARE(v.ereignisse, (QStringList{QStringLiteral("Z1"), QStringLiteral("P0")}));
        QCOMPARE(u.anzeige.seite(), QStringLiteral("versSeite"));
        QStringList gezeigt;
        for (const QLabel* l : u.anzeige.findChild<QWidget*>(QStringLiteral("versSeite"))->findChildren<QLabel*>())
            gezeigt << l->text();
        for (const QString& text : texte)
            QVERIFY2(gezeigt.filter(text).size() == 1, qPrintable(gezeigt.join(QLatin1Char('|'))));
        u.controller.stoppen();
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

    // Automatic playback through a memory verse: its display time ends it
    // like any entry's and the picture after it follows; stepping the verse
    // on the output keeps that time. A display time of 0 waits.
    void goldenerVersInAutomatischerWiedergabe_data()
    {
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<bool>("schrittDazwischen");
        QTest::newRow("1 s") << 1.0 << false;
        QTest::newRow("1 s, ein Schritt") << 1.0 << true;
        QTest::newRow("ohne Anzeigedauer") << 0.0 << false;
    }
    void goldenerVersInAutomatischerWiedergabe()
    {
        QFETCH(double, sekunden);
        QFETCH(bool, schrittDazwischen);
        Umgebung u;
        QVERIFY(u.t.offen());
        Bibel b{u.s};
        const int auswahl = b.auswahl(true);
        u.eintrag(bibelMedium(u, auswahl, QStringLiteral("Merkvers")), sekunden);
        u.eintrag(u.bild(QStringLiteral("Danach"), Qt::green), 0);
        u.laden();
        u.schalter(true, false);
        // The memory-verse tab's answer: the verse on the output.
        connect(&u.controller, &PlaybackController::goldenerVersEintragGestartet, this, [&u] {
            u.anzeige.goldenenVersAnzeigen(QStringLiteral("Also hat Gott die Welt geliebt"), QStringLiteral("Joh 3,16"),
                                           0, QStringLiteral("zufaellig"), true, 1, false);
        });
        Verlauf v(u.controller);

        u.controller.starten();
        QCOMPARE(v.ereignisse, (QStringList{"Z1", "P0"}));
        QVERIFY(u.anzeige.zeigtGoldenenVers());
        if (schrittDazwischen)
            u.anzeige.goldenenVersAnzeigen(QStringLiteral("Also hat Gott die Welt geliebt"),
                                           QStringLiteral("Joh 3,16"), 1, QStringLiteral("zufaellig"), true, 1, false);
        if (sekunden > 0) {
            QTRY_VERIFY_WITH_TIMEOUT(v.ereignisse.size() >= 5, 10000);
            QCOMPARE(v.ereignisse, (QStringList{"Z1", "P0", weiterZu(2), "Z1", "P1"}));
            QCOMPARE(u.anzeige.seite(), QStringLiteral("inhaltsLabel"));
            QCOMPARE(u.anzeige.mittelpunkt(), QColor(Qt::green));
        } else {
            // No display time: nothing ends the verse, the entry waits.
            auto* zeit = u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"));
            QVERIFY(zeit);
            QVERIFY(!zeit->isActive());
            QCOMPARE(u.controller.aktuellePosition(), 0);
            QVERIFY(u.anzeige.zeigtGoldenenVers());
        }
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

    // Pause holds a still's display time and a video's position; resuming
    // goes on from there.
    void pauseBehaeltStelle()
    {
        Umgebung u;
        // Real time here, with the clock held by the test: the rest of the
        // display time is what is checked.
        struct Echtzeit
        {
            Echtzeit() { PruefAnzeige::zeitrafferSetzen(1); }
            ~Echtzeit() { PruefAnzeige::zeitrafferSetzen(10); }
        } echtzeit;
        TestUhr uhr;
        u.eintrag(u.bild(QStringLiteral("Standbild"), Qt::red), 1.0);
        u.laden();
        u.controller.starten();
        QTimer* standbild = u.anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"));
        QVERIFY(standbild->isActive());
        QCOMPARE(standbild->interval(), 1000);
        uhr.vorstellen(500);
        u.controller.pausieren();
        QCOMPARE(u.controller.zustand(), PlaybackController::Pausiert);
        QVERIFY(u.anzeige.istPausiert());
        QVERIFY(!standbild->isActive());
        uhr.vorstellen(700);
        QTest::qWait(100);
        QVERIFY(u.entscheidungen.isEmpty());
        u.controller.starten();
        QCOMPARE(u.controller.zustand(), PlaybackController::Spielt);
        // The rest of the time runs, not the whole of it again.
        QVERIFY(standbild->isActive());
        QCOMPARE(standbild->interval(), 500);
        // The only entry: its end is the end of the list.
        QTRY_COMPARE(u.entscheidungen, QStringList{schleifeAus});

        const QString clip = u.datei(QStringLiteral("clip.mp4"));
        if (!clipSchreiben(clip, 3))
            QSKIP("ffmpeg fehlt");
        Umgebung v;
        v.eintrag(v.medium(Medientyp::Video, QStringLiteral("Clip"), clip));
        v.laden();
        v.controller.starten();
        QTRY_VERIFY_WITH_TIMEOUT(v.anzeige.wiedergabePositionMs() > 300, 10000);
        v.controller.pausieren();
        QTest::qWait(100);
        const qint64 gehalten = v.anzeige.wiedergabePositionMs();
        QTest::qWait(500);
        QVERIFY(qAbs(v.anzeige.wiedergabePositionMs() - gehalten) < 60);
        v.controller.starten();
        QTRY_VERIFY_WITH_TIMEOUT(v.anzeige.wiedergabePositionMs() > gehalten + 200, 10000);
        v.controller.stoppen();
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
        QVERIFY(u.anzeige.inhalt()->pixmap().isNull());
        QCOMPARE(u.offeneLogZeilen(), 0);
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
        QVERIFY(u.anzeige.dokumentMehrseitigAktiv());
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
        emit u.anzeige.inhaltBeendet();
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
        QSignalSpy gewechselt(&u.anzeige, &DisplayWindow::inhaltGewechselt);
        u.controller.playlistSetzen(u.playlist);
        u.controller.playlistSetzen(zweite);
        QCOMPARE(gewechselt.count(), 0);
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
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstPlaybackController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playbackcontroller.moc"
