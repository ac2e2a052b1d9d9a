// The playback engine on the real output window: what the window makes of
// the entries the engine hands it (videos to their end or failure, text
// slides, a live source without its device, the memory verse) and how the
// engine's pause holds a picture's display time and a video's position. The
// engine's decisions themselves are checked in tst_playbackcontroller, on an
// output without a window. Display times run as given.

#include "output/medienrahmen.h"
#include "output/medienspieler.h"
#include "playlist/playbackcontroller.h"

#include "ablaufhilfe.h"
#include "output/videoablauf.h"
#include "support/dekoderversteck.h"
#include "support/testuhr.h"
#include "wiedergabetestmittel.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Wiedergabetest;

namespace {

// The window itself, as the control window makes it.
using Fensterumgebung = PlaylistUmgebung<DisplayWindow>;

} // namespace

class TstPlaylistAusgabe : public QObject
{
    Q_OBJECT

private slots:
    // A video in the middle of a playlist with automatic playback: its end
    // moves the list on, and so does a video that cannot be played, with
    // its log row ended and the reason reported. One whose decoder was
    // removed since its import is skipped at once with the codec named,
    // never waited for or tried again.
    void videoFuehrtDiePlaylistWeiter_data()
    {
        QTest::addColumn<bool>("abspielbar");
        QTest::addColumn<bool>("ohneDekoder");
        QTest::newRow("abspielbar") << true << false;
        QTest::newRow("kaputt") << false << false;
        QTest::newRow("ohne Decoder") << false << true;
    }
    void videoFuehrtDiePlaylistWeiter()
    {
        QFETCH(bool, abspielbar);
        QFETCH(bool, ohneDekoder);
        Fensterumgebung u;
        QVERIFY(u.t.offen());
        const QString clip = u.datei(QStringLiteral("clip.mp4"));
        std::unique_ptr<Dekoderversteck> weg;
        if (abspielbar || ohneDekoder) {
            if (!clipSchreiben(clip, 0.6))
                QSKIP("ffmpeg fehlt");
        }
        if (ohneDekoder) {
            weg = std::make_unique<Dekoderversteck>("video/x-h264");
            QVERIFY(!weg->versteckt().isEmpty());
            // Only the decoding answer can end it within the test.
            Videoablauf::standardFristSetzen(600000);
        } else if (!abspielbar) {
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

        // What ended the video, read when its end came. The window never
        // waits for the framework's set-up; the test does.
        QVERIFY(Medienrahmen::abwarten());
        u.anzeige.medienBereitstellen();
        auto* player = u.anzeige.findChild<Medienspieler*>(QStringLiteral("player"));
        QVERIFY(player);
        QStringList endeDesVideos;
        connect(&u.controller, &PlaybackController::wiedergabeEntscheidung, this, [&](const QString& text) {
            if (text == weiterZu(3))
                endeDesVideos << (player->mediaStatus() == Medienspieler::EndOfMedia ? QStringLiteral("Medienende")
                                                                                    : QStringLiteral("anders"));
        });
        QSignalSpy fehlschlag(&u.anzeige, &DisplayWindow::wiedergabeFehlgeschlagen);
        QSignalSpy wiederholt(&u.anzeige, &DisplayWindow::wiedergabeWiederholt);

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
        if (ohneDekoder) {
            QCOMPARE(fehlschlag.at(0).at(1).toString(),
                     QStringLiteral("Für das Bild (H.264) gibt es auf diesem Rechner keinen Decoder."));
            QCOMPARE(wiederholt.count(), 0);
            Videoablauf::standardFristSetzen(0);
        }
        // A row only for a clip that played.
        QCOMPARE(u.logZeilen(video), abspielbar ? 1 : 0);
        QCOMPARE(u.offeneLogZeilen(), 0);
    }

    // Pause holds a still's display time and a video's position; resuming
    // goes on from there.
    void pauseBehaeltStelle()
    {
        Fensterumgebung u;
        // Display times run as given here, with the clock held by the test:
        // the rest of the display time is what is checked.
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
        Fensterumgebung v;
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

    // A live source goes to the output with its stored device and name and
    // no display time; an absent device is the output's to report, and the
    // entry stays current. One whose row is gone is passed over silently.
    void liveQuelleAusDerPlaylist()
    {
        Fensterumgebung u;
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
        Fensterumgebung u;
        const int medium = u.virtuell(Medientyp::Vermeldung, QStringLiteral("Vermeldung"));
        const int vermeldung = u.t->medienobjektLaden(medium).vermeldungId;
        QVERIFY(u.t->vermeldungAktualisieren(vermeldung, QStringLiteral("Kollekte"), QStringLiteral("Heute\nfür die Mission")));
        u.eintrag(medium, 5);
        u.eintrag(u.bild(QStringLiteral("Danach"), Qt::green));
        u.laden();

        QSignalSpy gestartet(&u.controller, &PlaybackController::vermeldungWiedergabeGestartet);
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 0);
        QCOMPARE(seiteVon(u.anzeige), QStringLiteral("vermeldungSeite"));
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
        QTRY_VERIFY(mittelpunktVon(u.anzeige) == QColor(Qt::green));
        u.controller.stoppen();
    }

    // A song selection stands on one slide, its sections apart by a blank
    // line; once its sections are gone the entry is passed over.
    void liedauswahlAufEinerFolie()
    {
        Fensterumgebung u;
        const int medium = u.virtuell(Medientyp::Liedtext, QStringLiteral("Lied"));
        const int auswahl = u.t->medienobjektLaden(medium).liedauswahlId;
        const int liedId = liedauswahlFuellen(u, auswahl,
                                              {QStringLiteral("Strophe 1\nZeile"), QStringLiteral("Strophe 2\nZeile"),
                                               QStringLiteral("Strophe 3\nZeile")});
        QVERIFY(liedId > 0);
        u.eintrag(medium, 5);
        u.eintrag(u.bild(QStringLiteral("Danach"), Qt::green));
        u.laden();

        QSignalSpy gestartet(&u.controller, &PlaybackController::liedtextWiedergabeGestartet);
        u.controller.starten();
        QCOMPARE(u.controller.aktuellePosition(), 0);
        QCOMPARE(seiteVon(u.anzeige), QStringLiteral("liedSeite"));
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
        QTRY_VERIFY(mittelpunktVon(u.anzeige) == QColor(Qt::green));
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
        Fensterumgebung u;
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
        QCOMPARE(seiteVon(u.anzeige), QStringLiteral("versSeite"));
        QStringList gezeigt;
        for (const QLabel* l : u.anzeige.findChild<QWidget*>(QStringLiteral("versSeite"))->findChildren<QLabel*>())
            gezeigt << l->text();
        for (const QString& text : texte)
            QVERIFY2(gezeigt.filter(text).size() == 1, qPrintable(gezeigt.join(QLatin1Char('|'))));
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
        Fensterumgebung u;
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
            QCOMPARE(seiteVon(u.anzeige), QStringLiteral("inhaltsLabel"));
            QCOMPARE(mittelpunktVon(u.anzeige), QColor(Qt::green));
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
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstPlaylistAusgabe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playlistausgabe.moc"
