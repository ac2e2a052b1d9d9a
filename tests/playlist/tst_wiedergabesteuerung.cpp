#include "playlist/wiedergabesteuerungview.h"

#include "app/strichbindung.h"
#include "database/liedabschnittinfo.h"
#include "database/wettbewerbinfo.h"
#include "database/liedinfo.h"
#include "playlist/einzeiligesschild.h"

#include "output/anzeigetestmittel.h"
#include "media/sprungregler.h"
#include "output/displaymanager.h"
#include "pulttestmittel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <functional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

using namespace Wiedergabetest;

namespace {

const QString keinEintrag = QStringLiteral("\u2013");

// Answers the next modal message box with OK and keeps its title and text.
struct Meldungsfaenger
{
    QStringList gesehen;
    QTimer timer;

    Meldungsfaenger()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gesehen << box->windowTitle() + QStringLiteral(" | ") + box->text();
                box->accept();
            }
        });
        timer.start();
    }
};

// Ends the output's display time at once, as if it had run out.
void ablaufenLassen(DisplayWindow& anzeige)
{
    auto* zeit = anzeige.findChild<QTimer*>(QStringLiteral("standbildTimer"));
    QVERIFY(zeit && zeit->isActive());
    zeit->stop();
    QMetaObject::invokeMethod(zeit, "timeout");
}

QString bildschirmText(const QString& name)
{
    const QScreen* s = Anzeigetest::bildschirm(name);
    return QStringLiteral("%1 (%2x%3)").arg(name).arg(s->geometry().width()).arg(s->geometry().height());
}

// --- The hot-plug check on a real X server --------------------------------------

const char* const xserverKennung = "LUMENVIA_WIEDERGABE_XSERVER";

bool xrandr(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral("xrandr"), argumente);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Runs in a child process on Xvfb: monitors are removed and added there for
// real, and the panel's screen list must follow.
int xserverPruefen(int argc, char** argv)
{
    QApplication app(argc, argv);
    Pult p;
    const auto warten = [](const std::function<bool()>& bedingung) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < 10000)
            QTest::qWait(50);
        return bedingung();
    };
    const auto fehler = [&p](const char* schritt) {
        fprintf(stderr, "%s: %s\n", schritt, qPrintable(p.panel.verfuegbareBildschirmnamen().join(QLatin1String(", "))));
        return 1;
    };
    const auto gleich = [&p](QStringList soll) {
        QStringList ist = p.panel.verfuegbareBildschirmnamen();
        ist.sort();
        soll.sort();
        return ist == soll;
    };
    const QString links = QStringLiteral("LEFT (1280x720)");
    const QString rechts = QStringLiteral("RIGHT (1920x1080)");

    if (!warten([&] { return gleich({links, rechts}); }))
        return fehler("Anfang");
    if (!p.panel.bildschirmPerNameAuswaehlen(QStringLiteral("RIGHT")))
        return fehler("Auswahl");

    if (!xrandr({QStringLiteral("--delmonitor"), QStringLiteral("RIGHT")}))
        return fehler("xrandr --delmonitor");
    if (!warten([&] { return gleich({links}); }))
        return fehler("entfernt");
    if (!p.panel.aktuellAusgewaehlterBildschirm()
        || p.panel.aktuellAusgewaehlterBildschirm()->name() != QLatin1String("LEFT"))
        return fehler("Auswahl nach dem Entfernen");

    if (!xrandr({QStringLiteral("--setmonitor"), QStringLiteral("RIGHT"), QStringLiteral("1920/508x1080/286+1280+0"),
                 QStringLiteral("none")}))
        return fehler("xrandr --setmonitor");
    if (!warten([&] { return gleich({links, rechts}); }))
        return fehler("hinzugefuegt");
    if (p.panel.verfuegbareBildschirmnamen().value(0)
        != p.kind<QComboBox>("bildschirmAuswahl")->currentText())
        return fehler("Auswahl nach dem Hinzufuegen");
    return 0;
}

} // namespace

class TstWiedergabeSteuerung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PruefAnzeige::zeitrafferSetzen(10); }

    // The go-live buttons take their keys from the key table once.
    void luvoTasten()
    {
        Pult standard;
        QCOMPARE(standard.knopf("luvoButton")->text(), QStringLiteral("LUVO (F7)"));
        QCOMPARE(standard.knopf("unluvoButton")->text(), QStringLiteral("UNLUVO (F8)"));
        QCOMPARE(standard.knopf("luvoButton")->shortcut(), QKeySequence(Qt::Key_F7));

        Umgebung geaendert;
        geaendert.t->shortcutBelegungSetzen(QStringLiteral("luvo"), QStringLiteral("Strg+L"));
        DisplayManager dm;
        WiedergabeSteuerungView panel(&geaendert.t.db(), &geaendert.controller, &dm);
        auto* luvo = panel.findChild<QPushButton*>(QStringLiteral("luvoButton"));
        QCOMPARE(luvo->text(), QStringLiteral("LUVO (Strg+L)"));
        QCOMPARE(luvo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        // A later change reaches the buttons only with the next start.
        geaendert.t->shortcutBelegungSetzen(QStringLiteral("luvo"), QStringLiteral("F9"));
        QCOMPARE(luvo->text(), QStringLiteral("LUVO (Strg+L)"));
    }

    // Transport buttons follow the engine: state, entries, foreign playback.
    void knopfzustaende()
    {
        Pult leer;
        leer.u.laden();
        QCOMPARE(leer.bedienbar(), (QList<bool>{false, false, false, false}));

        Pult p;
        p.u.eintrag(p.u.bild(QStringLiteral("A"), Qt::red));
        p.u.eintrag(p.u.bild(QStringLiteral("B"), Qt::green));
        p.u.laden();
        QPushButton* playPause = p.knopf("playPauseButton");
        QCOMPARE(p.bedienbar(), (QList<bool>{true, true, true, false}));
        QCOMPARE(playPause->text(), QStringLiteral("\u25B6"));

        playPause->click();
        QCOMPARE(p.u.controller.zustand(), PlaybackController::Spielt);
        QCOMPARE(playPause->text(), QStringLiteral("\u23F8"));
        QCOMPARE(playPause->toolTip(), QStringLiteral("Wiedergabe anhalten (Pause)"));
        QCOMPARE(p.bedienbar(), (QList<bool>{true, true, true, true}));

        p.knopf("weiterButton")->click();
        QCOMPARE(p.u.controller.aktuellePosition(), 1);
        p.knopf("zurueckButton")->click();
        QCOMPARE(p.u.controller.aktuellePosition(), 0);

        playPause->click();
        QCOMPARE(p.u.controller.zustand(), PlaybackController::Pausiert);
        QCOMPARE(playPause->text(), QStringLiteral("\u25B6"));
        QCOMPARE(playPause->toolTip(), QStringLiteral("Wiedergabe starten"));
        QCOMPARE(p.bedienbar(), (QList<bool>{true, true, true, true}));

        p.knopf("stopButton")->click();
        QCOMPARE(p.u.controller.zustand(), PlaybackController::Gestoppt);
        QCOMPARE(p.bedienbar(), (QList<bool>{true, true, true, false}));
    }

    // A playlist that would stand still on an entry without display time is
    // announced before it starts and before it resumes, never when pausing.
    void anzeigedauerFehlt_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("schleife");
        QTest::addColumn<double>("dauer");
        QTest::addColumn<bool>("warnung");
        QTest::newRow("automatisch ohne Dauer") << true << false << 0.0 << true;
        QTest::newRow("Schleife ohne Dauer") << false << true << 0.0 << true;
        QTest::newRow("beides aus") << false << false << 0.0 << false;
        QTest::newRow("mit Dauer") << true << true << 30.0 << false;
    }
    void anzeigedauerFehlt()
    {
        QFETCH(bool, automatisch);
        QFETCH(bool, schleife);
        QFETCH(double, dauer);
        QFETCH(bool, warnung);

        Pult p;
        p.u.eintrag(p.u.bild(QStringLiteral("Bild"), Qt::red), dauer);
        p.u.schalter(automatisch, schleife);
        p.u.laden();
        Meldungsfaenger faenger;
        const QString meldung =
                QStringLiteral("Anzeigedauer fehlt | Diese Playlist enthält Bilder, Dokumente oder Bibeltext-Einträge "
                               "ohne festgelegte Anzeigedauer. Diese werden unbegrenzt angezeigt und halten die "
                               "automatische Wiedergabe bzw. den Loop an dieser Stelle an.\n\nRechtsklick auf den "
                               "jeweiligen Eintrag im Playlist-Editor → \"Anzeigedauer ändern...\", um eine Dauer "
                               "festzulegen.");
        const QStringList erwartet = warnung ? QStringList{meldung} : QStringList();

        QPushButton* playPause = p.knopf("playPauseButton");
        playPause->click();
        QCOMPARE(faenger.gesehen, erwartet);
        QCOMPARE(p.u.controller.zustand(), PlaybackController::Spielt);
        playPause->click();
        QCOMPARE(faenger.gesehen, erwartet);
        QCOMPARE(p.u.controller.zustand(), PlaybackController::Pausiert);
        playPause->click();
        QCOMPARE(faenger.gesehen, warnung ? (QStringList{meldung, meldung}) : QStringList());
        QCOMPARE(p.u.controller.zustand(), PlaybackController::Spielt);
        p.u.controller.stoppen();
    }

    // Progress of a medium: times rounded down to whole seconds, never a
    // negative rest; a medium with a length while the playlist is stopped is
    // a foreign one and locks the playlist's transport.
    void fortschritt_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("dauer");
        QTest::addColumn<bool>("relevant");
        QTest::addColumn<bool>("sichtbar");
        QTest::addColumn<QString>("laufzeit");
        QTest::addColumn<QString>("restzeit");

        QTest::newRow("mitten drin") << qint64(61500) << qint64(125000) << true << true << "1:01" << "-1:03";
        QTest::newRow("über das Ende hinaus") << qint64(130000) << qint64(125000) << true << true << "2:10" << "-0:00";
        QTest::newRow("über eine Stunde") << qint64(0) << qint64(3723999) << true << true << "0:00" << "-62:03";
        QTest::newRow("ohne Länge") << qint64(5000) << qint64(0) << true << false << "" << "";
        QTest::newRow("nicht relevant") << qint64(5000) << qint64(9000) << false << false << "" << "";
    }
    void fortschritt()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, dauer);
        QFETCH(bool, relevant);
        QFETCH(bool, sichtbar);
        QFETCH(QString, laufzeit);
        QFETCH(QString, restzeit);

        Pult p;
        p.u.eintrag(p.u.bild(QStringLiteral("Bild"), Qt::red));
        p.u.laden();
        emit p.u.anzeige.wiedergabeFortschrittGeaendert(position, dauer, relevant);
        auto* regler = p.kind<QSlider>("playlistFortschritt");
        QCOMPARE(regler->isVisibleTo(&p.panel), sichtbar);
        QCOMPARE(p.text("laufzeitLabel"), laufzeit);
        QCOMPARE(p.text("restzeitLabel"), restzeit);
        if (sichtbar) {
            QCOMPARE(regler->maximum(), int(dauer));
            QCOMPARE(regler->value(), int(qMin(position, dauer)));
            QCOMPARE(p.text("ueberschriftLabel"), QStringLiteral("Vorschau und Steuerung"));
            QCOMPARE(p.text("hinweisLabel"), QStringLiteral("Läuft gerade – nicht aus der Playlist"));
            QCOMPARE(p.kind<QLabel>("hinweisLabel")->property("rolle").toString(), QStringLiteral("hinweisbox_warn"));
            QCOMPARE(p.bedienbar(), (QList<bool>{false, false, false, false}));
        }

        // The end of the medium brings the playlist's texts back.
        emit p.u.anzeige.wiedergabeFortschrittGeaendert(0, 0, false);
        QVERIFY(!regler->isVisibleTo(&p.panel));
        QCOMPARE(p.text("ueberschriftLabel"), QStringLiteral("Vorschau und Steuerung für Playlist"));
        QCOMPARE(p.text("hinweisLabel"), QStringLiteral("Steuerung für Playlist-Inhalte"));
        QCOMPARE(p.kind<QLabel>("hinweisLabel")->property("rolle").toString(), QStringLiteral("hinweisbox"));
        QCOMPARE(p.bedienbar(), (QList<bool>{true, true, true, false}));
    }

    // A real video from the library while the playlist is stopped; with the
    // playlist playing, the same progress is the playlist's own.
    void fremdesVideo()
    {
        Pult p;
        const QString clip = p.u.datei(QStringLiteral("clip.mp4"));
        if (!clipSchreiben(clip, 1))
            QSKIP("ffmpeg fehlt");
        const int video = p.u.medium(Medientyp::Video, QStringLiteral("Clip"), clip);
        p.u.eintrag(video);
        p.u.laden();

        p.u.anzeige.medienobjektAnzeigen(p.u.t->medienobjektLaden(video), -1, Wiedergabeherkunft::Bibliothek);
        QTRY_COMPARE_WITH_TIMEOUT(p.text("ueberschriftLabel"), QStringLiteral("Vorschau und Steuerung"), 10000);
        QCOMPARE(p.bedienbar(), (QList<bool>{false, false, false, false}));
        QTRY_COMPARE_WITH_TIMEOUT(p.text("ueberschriftLabel"), QStringLiteral("Vorschau und Steuerung für Playlist"),
                                  10000);
        QCOMPARE(p.bedienbar(), (QList<bool>{true, true, true, false}));

        // The playlist tab can still start the entry directly.
        p.u.controller.zuPositionSpringen(0);
        QTRY_VERIFY_WITH_TIMEOUT(!p.text("laufzeitLabel").isEmpty(), 10000);
        QCOMPARE(p.text("ueberschriftLabel"), QStringLiteral("Vorschau und Steuerung für Playlist"));
        QCOMPARE(p.bedienbar(), (QList<bool>{true, true, true, true}));
        p.u.controller.stoppen();
    }

    // The operator's hand on the jump slider: the place is asked for on the
    // press and on the release, and progress reports leave the handle alone
    // in between.
    void sprungRegler()
    {
        Pult p;
        p.panel.resize(400, 800);
        p.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.panel));
        emit p.u.anzeige.wiedergabeFortschrittGeaendert(1000, 10000, true);
        auto* regler = p.kind<QSlider>("playlistFortschritt");
        QSignalSpy springen(&p.panel, &WiedergabeSteuerungView::springenAngefordert);

        const QPoint viertel(regler->width() / 4, regler->height() / 2);
        QTest::mousePress(regler, Qt::LeftButton, {}, viertel);
        QCOMPARE(springen.count(), 1);
        const qint64 gewaehlt = springen.at(0).at(0).toLongLong();
        QVERIFY2(qAbs(gewaehlt - 2500) < 300, qPrintable(QString::number(gewaehlt)));
        emit p.u.anzeige.wiedergabeFortschrittGeaendert(1200, 10000, true);
        QCOMPARE(regler->value(), int(gewaehlt));
        QCOMPARE(p.text("laufzeitLabel"), QStringLiteral("0:01"));

        QTest::mouseMove(regler, QPoint(regler->width() / 2, regler->height() / 2));
        QTest::mouseRelease(regler, Qt::LeftButton, {}, QPoint(regler->width() / 2, regler->height() / 2));
        QCOMPARE(springen.count(), 2);
        QVERIFY(!regler->isSliderDown());
        emit p.u.anzeige.wiedergabeFortschrittGeaendert(7000, 10000, true);
        QCOMPARE(regler->value(), 7000);
    }

    // The jump slider maps its whole length onto the range and reports the
    // place on the press and on the release of the left button only.
    void sprungReglerStelle_data()
    {
        QTest::addColumn<Qt::Orientation>("richtung");
        QTest::addColumn<Qt::MouseButton>("knopf");
        QTest::addColumn<QPoint>("stelle");
        QTest::addColumn<QList<qint64>>("gemeldet");

        QTest::newRow("waagerecht ein Viertel") << Qt::Horizontal << Qt::LeftButton << QPoint(50, 10)
                                                << QList<qint64>{15000, 15000};
        QTest::newRow("waagerecht ganz rechts") << Qt::Horizontal << Qt::LeftButton << QPoint(200, 10)
                                                << QList<qint64>{60000, 60000};
        QTest::newRow("rechte Maustaste") << Qt::Horizontal << Qt::RightButton << QPoint(50, 10) << QList<qint64>{};
        QTest::newRow("senkrecht unten") << Qt::Vertical << Qt::LeftButton << QPoint(10, 195)
                                         << QList<qint64>{1500, 1500};
    }
    void sprungReglerStelle()
    {
        QFETCH(Qt::Orientation, richtung);
        QFETCH(Qt::MouseButton, knopf);
        QFETCH(QPoint, stelle);
        QFETCH(QList<qint64>, gemeldet);

        SprungRegler regler(richtung);
        regler.setRange(0, 60000);
        regler.resize(richtung == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
        QList<qint64> ist;
        QObject::connect(&regler, &SprungRegler::stelleGewaehlt, [&ist](qint64 wert) { ist << wert; });
        QTest::mousePress(&regler, knopf, {}, stelle);
        QTest::mouseRelease(&regler, knopf, {}, stelle);
        QCOMPARE(ist, gemeldet);
        QVERIFY(!regler.isSliderDown());
    }

    // The volume goes to the output window; a volume set elsewhere is only
    // shown.
    void lautstaerke()
    {
        Pult p;
        auto* regler = p.kind<QSlider>("lautstaerkeRegler");
        QCOMPARE(p.panel.lautstaerkeAnzeige(), 100);
        QCOMPARE(p.text("lautstaerkeLabel"), QStringLiteral("100%"));
        regler->setValue(40);
        QCOMPARE(p.u.anzeige.lautstaerke(), 40);
        QCOMPARE(p.text("lautstaerkeLabel"), QStringLiteral("40%"));

        p.panel.lautstaerkeAnzeigeSetzen(70);
        QCOMPARE(regler->value(), 70);
        QCOMPARE(p.text("lautstaerkeLabel"), QStringLiteral("70%"));
        QCOMPARE(p.u.anzeige.lautstaerke(), 40);
    }

    // The repeat button asks for single repeat and shows its state.
    void einzelwiederholung()
    {
        Pult p;
        QObject::connect(&p.panel, &WiedergabeSteuerungView::einzelWiederholungGewuenscht, &p.u.controller,
                         &PlaybackController::einzelWiederholungSetzen);
        QPushButton* knopf = p.knopf("wiederholungButton");
        QVERIFY(knopf->isCheckable());
        QCOMPARE(knopf->text(), QStringLiteral("\U0001F502"));
        QVERIFY(knopf->toolTip().endsWith(QStringLiteral("Weiter und Zurück bleiben jederzeit möglich.")));

        knopf->click();
        QVERIFY(p.u.controller.einzelWiederholung());
        QCOMPARE(knopf->text(), QStringLiteral("\U0001F501"));
        QCOMPARE(knopf->toolTip(),
                 QStringLiteral("Wiederholung AN - der aktuelle Eintrag läuft endlos. Drücken schaltet sie aus."));
        knopf->click();
        QVERIFY(!p.u.controller.einzelWiederholung());
        QCOMPARE(knopf->text(), QStringLiteral("\U0001F502"));
        QCOMPARE(knopf->toolTip(), QStringLiteral("Wiederholung AUS. Eingeschaltet wiederholt sie den aktuellen "
                                                  "Eintrag endlos, statt zum nächsten zu wechseln."));
    }

    // The preview names the current row and what "next" takes up: the
    // first entry while nothing is current; after the last the first only
    // where the list starts over; a list of one names none.
    void vorschau()
    {
        Pult p;
        // The preview is drawn while it can be seen.
        p.panel.show();
        const int rot = p.u.bild(QStringLiteral("Rot"), Qt::red);
        const int ohneBild = p.u.medium(Medientyp::Video, QStringLiteral("Ohne Bild"), p.u.datei(QStringLiteral("fehlt.mp4")));
        const int zeile = p.u.eintrag(rot);
        p.u.t->playlistEintragEigenerNameSetzen(zeile, QStringLiteral("Willkommen"));
        p.u.eintrag(ohneBild);
        p.u.laden();
        QCOMPARE(p.text("aktuellLabel"), QStringLiteral("(nichts aktiv)"));
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Willkommen"));

        p.u.controller.zuPositionSpringen(0);
        QCOMPARE(p.text("aktuellLabel"), QStringLiteral("Willkommen"));
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Ohne Bild"));
        const QPixmap bild = p.kind<QLabel>("vorschauBild")->pixmap();
        QVERIFY(!bild.isNull());
        QVERIFY(bild.width() <= 220 && bild.height() <= 165);
        QCOMPARE(bild.toImage().pixelColor(bild.width() / 2, bild.height() / 2), QColor(Qt::red));

        p.u.controller.weiter();
        // The projector keeps the picture before the video until the video's
        // first frame, and so does the caption.
        QCOMPARE(p.text("aktuellLabel"), QStringLiteral("Willkommen"));
        QCOMPARE(p.text("vorschauBild"), QStringLiteral("(kein Bild)"));
        // The loop is off: the list ends here.
        QCOMPARE(p.text("naechstesLabel"), keinEintrag);
        // Switched on in the playlist tab, it reaches the panel with the
        // reload that follows.
        p.u.schalter(false, true);
        p.u.laden();
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Willkommen"));
        p.u.schalter(false, false);
        p.u.laden();
        QCOMPARE(p.text("naechstesLabel"), keinEintrag);

        p.u.controller.stoppen();
        QCOMPARE(p.text("aktuellLabel"), QStringLiteral("(nichts aktiv)"));
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Willkommen"));
        QVERIFY(p.kind<QLabel>("vorschauBild")->pixmap().isNull());

        Pult einer;
        einer.u.eintrag(einer.u.bild(QStringLiteral("Einzig"), Qt::blue));
        einer.u.laden();
        einer.u.controller.starten();
        QCOMPARE(einer.text("aktuellLabel"), QStringLiteral("Einzig"));
        QCOMPARE(einer.text("naechstesLabel"), keinEintrag);
        einer.u.controller.stoppen();
    }

    // Before the list runs, "Als Nächstes" names the entry play starts:
    // the marked one (or the first playable below a marked outline row),
    // the first where nothing is marked; a new mark renames it at once.
    void naechsterVorDemStartIstDerMarkierte_data()
    {
        QTest::addColumn<int>("markiert"); // row marked in the tab, -1 none
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("nichts markiert") << -1 << QStringLiteral("Willkommen");
        QTest::newRow("erster markiert") << 0 << QStringLiteral("Willkommen");
        QTest::newRow("Kollekte markiert") << 3 << QStringLiteral("Kollekte");
        QTest::newRow("Trennlinie vor der Predigt") << 4 << QStringLiteral("Predigt");
        QTest::newRow("letzter markiert") << 5 << QStringLiteral("Predigt");
    }
    void naechsterVorDemStartIstDerMarkierte()
    {
        QFETCH(int, markiert);
        QFETCH(QString, erwartet);
        Pult p;
        QList<int> zeilen;
        for (const QString& name : {QStringLiteral("Willkommen"), QStringLiteral("Lied"), QStringLiteral("Lesung"),
                                    QStringLiteral("Kollekte")})
            zeilen << p.u.eintrag(p.u.bild(name, Qt::red));
        zeilen << p.u.gliederung("trennlinie");
        zeilen << p.u.eintrag(p.u.bild(QStringLiteral("Predigt"), Qt::green));
        int markierteId = markiert >= 0 ? zeilen.at(markiert) : -1;
        p.u.controller.markierungQuelleSetzen([&markierteId] { return markierteId; });
        p.u.laden();
        // The mark may come after the list was loaded.
        p.panel.markierungGeaendert();
        QCOMPARE(p.text("naechstesLabel"), erwartet);

        p.u.controller.starten();
        QCOMPARE(p.text("aktuellLabel"), erwartet);
        // Once the list runs, the mark follows it and "next" names the entry
        // after the current one.
        markierteId = zeilen.at(0);
        p.panel.markierungGeaendert();
        QCOMPARE(p.text("aktuellLabel"), erwartet);
        p.u.controller.stoppen();
        // Stopped, the first row marked: play starts there.
        p.panel.markierungGeaendert();
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Willkommen"));
    }

    // "Als Nächstes" names what "next" shows: outline rows and the rows of a
    // hidden module are passed over as the engine passes them.
    void naechsterUeberspringtWieDerWeiterKnopf()
    {
        Pult p;
        p.u.t->einstellungModulSichtbarSetzen(Medientyp::LiveQuelle, false);
        p.u.eintrag(p.u.bild(QStringLiteral("Eins"), Qt::red));
        p.u.gliederung("trennlinie");
        p.u.eintrag(p.u.virtuell(Medientyp::LiveQuelle, QStringLiteral("Kamera")));
        p.u.eintrag(p.u.bild(QStringLiteral("Zwei"), Qt::green));
        p.u.gliederung("platzhalter");
        p.u.laden();
        p.u.controller.zuPositionSpringen(0);
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Zwei"));
        p.u.controller.weiter();
        QCOMPARE(p.text("aktuellLabel"), QStringLiteral("Zwei"));
        QCOMPARE(p.text("naechstesLabel"), keinEintrag);
        p.u.schalter(false, true);
        p.u.laden();
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Eins"));
        p.u.controller.stoppen();
    }

    // Entries that the engine hands to their tabs are named while they are
    // current: the memory verse and the competition.
    void nenntUebergebeneEintraege()
    {
        Pult p;
        p.u.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, true);
        const int vers = p.u.virtuell(Medientyp::Bibeltext, QStringLiteral("Merkvers Joh 3,16"));
        p.u.s.ausfuehren(QStringLiteral("UPDATE versauswahl SET ist_goldener_vers = 1"));
        p.u.eintrag(vers, 3);
        p.u.eintrag(p.u.virtuell(Medientyp::Wettbewerb, QStringLiteral("Bibelquiz")));
        p.u.laden();
        QSignalSpy uebergeben(&p.u.controller, &PlaybackController::goldenerVersEintragGestartet);

        p.u.controller.starten();
        QCOMPARE(uebergeben.count(), 1);
        QCOMPARE(p.text("aktuellLabel"), QStringLiteral("Merkvers Joh 3,16"));
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Bibelquiz"));
        QCOMPARE(p.knopf("playPauseButton")->text(), QStringLiteral("⏸"));

        p.u.controller.weiter();
        QCOMPARE(p.text("aktuellLabel"), QStringLiteral("Bibelquiz"));
        QCOMPARE(p.text("naechstesLabel"), keinEintrag);
        p.u.controller.stoppen();
    }

    // With the output's picture as its source, the preview shows what the
    // projector shows, whoever put it there: a library picture while the
    // playlist stands, the memory verse, and the playlist's own picture.
    // While the output is hidden it falls back to the entry's thumbnail.
    void vorschauFolgtDerAusgabe()
    {
        Pult p;
        p.panel.show();
        p.u.anzeige.resize(640, 360);
        p.u.anzeige.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.u.anzeige));
        p.panel.ausgabeBildQuelleSetzen([&p](const QSize& rahmen) { return p.u.anzeige.vorschauAnfordern(rahmen); });
        connect(&p.u.anzeige, &DisplayWindow::vorschauBildFertig, &p.panel,
                &WiedergabeSteuerungView::ausgabeBildEingetroffen);
        connect(&p.u.anzeige, &DisplayWindow::inhaltGewechselt, &p.panel,
                &WiedergabeSteuerungView::ausgabeBildAktualisieren);
        connect(&p.u.anzeige, &DisplayWindow::zeitAnzeigeBeendet, &p.panel,
                &WiedergabeSteuerungView::ausgabeBildAktualisieren);
        const auto vorschauMitte = [&p] {
            const QImage bild = p.kind<QLabel>("vorschauBild")->pixmap().toImage();
            return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
        };
        const auto eintragSeite = [&p](const QColor& farbe) {
            const QString titel = farbe.name();
            const int id = p.u.bild(titel, farbe);
            return p.u.t->medienobjektLaden(id);
        };
        p.u.eintrag(eintragSeite(Qt::blue).id);
        p.u.laden();

        p.u.anzeige.medienobjektAnzeigen(eintragSeite(Qt::red), 0, Wiedergabeherkunft::Bibliothek);
        QTRY_COMPARE(vorschauMitte(), QColor(Qt::red));
        const QPixmap bild = p.kind<QLabel>("vorschauBild")->pixmap();
        QVERIFY(bild.width() <= 220 && bild.height() <= 165);
        // The window's shape, to the rounding of a whole pixel.
        QVERIFY(qAbs(bild.width() - qRound(bild.height() * 640.0 / 360.0)) <= 1);

        p.u.controller.starten();
        QTRY_COMPARE(vorschauMitte(), QColor(Qt::blue));

        // The memory verse stays on its page from step to step: the report
        // of the step redraws the preview.
        p.u.anzeige.goldenenVersAnzeigen(QStringLiteral("Also hat Gott die Welt geliebt"), QStringLiteral("Joh 3,16"),
                                         0, QStringLiteral("zufaellig"), true, 1, false);
        QTRY_VERIFY(vorschauMitte() != QColor(Qt::blue));
        QVERIFY(vorschauMitte().isValid());

        p.u.anzeige.hide();
        p.panel.ausgabeBildAktualisieren();
        QTRY_COMPARE(vorschauMitte(), QColor(Qt::blue));
        p.u.controller.stoppen();
    }

    // Hidden, or with its window minimised, the panel draws no preview: the
    // once-a-second tick stops and changes are only noted; showing it again
    // draws once with the picture of that moment, and the tick runs again.
    void vorschauRuhtUngesehen_data()
    {
        QTest::addColumn<bool>("minimiert");
        QTest::newRow("panel hidden") << false;
        QTest::newRow("window minimised") << true;
    }

    void vorschauRuhtUngesehen()
    {
        QFETCH(bool, minimiert);
        Pult p;
        int gezeichnet = 0;
        QColor farbe = Qt::red;
        p.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.panel));
        p.panel.ausgabeBildQuelleSetzen([&](const QSize& rahmen) {
            ++gezeichnet;
            QImage bild(rahmen, QImage::Format_RGB32);
            bild.fill(farbe);
            p.panel.ausgabeBildEingetroffen(bild);
            return true;
        });
        p.panel.ausgangZustandSetzen(true);
        auto* takt = p.panel.findChild<QTimer*>(QStringLiteral("ausgabeBildTimer"));
        QVERIFY(takt);
        QVERIFY(takt->isActive());
        // The tick comes only when the test sends it.
        takt->setInterval(24 * 3600 * 1000);
        const auto vorschauMitte = [&p] {
            const QImage bild = p.kind<QLabel>("vorschauBild")->pixmap().toImage();
            return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
        };
        const auto ticken = [&] {
            QMetaObject::invokeMethod(takt, "timeout");
            QCoreApplication::processEvents();
        };
        ticken();
        QCOMPARE(vorschauMitte(), QColor(Qt::red));

        if (minimiert)
            p.panel.setWindowState(Qt::WindowMinimized);
        else
            p.panel.hide();
        QVERIFY(!takt->isActive());
        const int vorher = gezeichnet;
        farbe = Qt::green;
        ticken();
        p.panel.ausgabeBildAktualisieren();
        QCoreApplication::processEvents();
        p.u.laden();
        QCOMPARE(gezeichnet, vorher);
        QCOMPARE(vorschauMitte(), QColor(Qt::red));

        if (minimiert)
            p.panel.setWindowState(Qt::WindowNoState);
        else
            p.panel.show();
        QCOMPARE(gezeichnet, vorher + 1);
        QCOMPARE(vorschauMitte(), QColor(Qt::green));
        QVERIFY(takt->isActive());
        ticken();
        QCOMPARE(gezeichnet, vorher + 2);
    }

    // A document entry previews the page the output shows, not its first.
    void vorschauZeigtDieDokumentseite()
    {
        Pult p;
        p.panel.show();
        const QString pdf = p.u.datei(QStringLiteral("drei.pdf"));
        QVERIFY(pdfSchreiben(pdf, 3));
        p.u.eintrag(p.u.bild(QStringLiteral("Vorher"), Qt::blue));
        p.u.eintrag(p.u.medium(Medientyp::Dokument, QStringLiteral("Drei Seiten"), pdf));
        p.u.laden();
        p.u.controller.zuPositionSpringen(1);
        const auto vorschauMitte = [&p] {
            const QImage bild = p.kind<QLabel>("vorschauBild")->pixmap().toImage();
            return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
        };
        QCOMPARE(vorschauMitte(), p.u.anzeige.mittelpunkt());
        const QColor ersteSeite = vorschauMitte();
        // "Next" turns the page first, and the panel says so.
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Seite 2 des Dokuments"));

        p.u.controller.weiter();
        QCOMPARE(p.u.anzeige.dokumentSeiteAngezeigt(), 1);
        QCOMPARE(vorschauMitte(), p.u.anzeige.mittelpunkt());
        QVERIFY(vorschauMitte() != ersteSeite);
        const QPixmap bild = p.kind<QLabel>("vorschauBild")->pixmap();
        QVERIFY(bild.width() <= 220 && bild.height() <= 165);
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Seite 3 des Dokuments"));
        p.u.controller.weiter();
        // The last page: the list ends here with the loop off.
        QCOMPARE(p.text("naechstesLabel"), keinEintrag);

        p.u.controller.zurueck();
        p.u.controller.zurueck();
        QCOMPARE(vorschauMitte(), ersteSeite);
        p.u.controller.stoppen();
        QVERIFY(p.kind<QLabel>("vorschauBild")->pixmap().isNull());
    }

    // Pages turned by the display time are named as pages turned by hand
    // are: "Als Nächstes" follows every page, after the last the next entry.
    void naechsteSeiteFolgtDerAnzeigedauer()
    {
        Pult p;
        const QString pdf = p.u.datei(QStringLiteral("drei.pdf"));
        QVERIFY(pdfSchreiben(pdf, 3));
        p.u.eintrag(p.u.medium(Medientyp::Dokument, QStringLiteral("Drei Seiten"), pdf), 600);
        p.u.eintrag(p.u.bild(QStringLiteral("Danach"), Qt::blue), 60);
        p.u.laden();
        p.u.schalter(true, false);
        p.u.controller.starten();
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Seite 2 des Dokuments"));
        ablaufenLassen(p.u.anzeige);
        QCOMPARE(p.u.anzeige.dokumentSeiteAngezeigt(), 1);
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Seite 3 des Dokuments"));
        ablaufenLassen(p.u.anzeige);
        QCOMPARE(p.u.anzeige.dokumentSeiteAngezeigt(), 2);
        QCOMPARE(p.text("naechstesLabel"), QStringLiteral("Danach"));
        ablaufenLassen(p.u.anzeige);
        QCOMPARE(p.u.controller.aktuellePosition(), 1);
        QCOMPARE(p.text("aktuellLabel"), QStringLiteral("Danach"));
        p.u.controller.stoppen();
    }

    // The name of the current entry stays on one line whatever its length:
    // shortened in its middle with the whole name in the tool tip. The
    // transport buttons below it and the panel's width never move with it.
    void aktuellerNameEinzeilig_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gekuerzt");
        QTest::newRow("kurz") << "Willkommen" << false;
        QTest::newRow("lange Vermeldung")
                << "Herzliche Einladung zum Krippenspiel der Kinder und Jugendlichen am Heiligen Abend um 15 Uhr "
                   "in der Pfarrkirche mit anschließendem Beisammensein"
                << true;
        QTest::newRow("mit Zeilenumbruch") << "Kollekte\nfür die Mission" << false;
    }
    void aktuellerNameEinzeilig()
    {
        QFETCH(QString, name);
        QFETCH(bool, gekuerzt);
        Pult p;
        p.u.eintrag(p.u.bild(QStringLiteral("Eins"), Qt::red));
        const int zeile = p.u.eintrag(p.u.bild(QStringLiteral("Zwei"), Qt::green));
        QVERIFY(p.u.t->playlistEintragEigenerNameSetzen(zeile, name));
        p.u.laden();
        p.panel.resize(260, 720);
        p.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.panel));
        auto* schild = p.kind<EinzeiligesSchild>("aktuellLabel");
        QVERIFY(schild);
        const auto lage = [&p, schild] {
            QCoreApplication::sendPostedEvents();
            p.panel.layout()->activate();
            return QList<int>{schild->height(), p.knopf("zurueckButton")->y(), p.knopf("weiterButton")->y(),
                              p.panel.minimumSizeHint().width()};
        };

        p.u.controller.zuPositionSpringen(0);
        const QList<int> vorher = lage();
        QCOMPARE(schild->toolTip(), QString());
        p.u.controller.zuPositionSpringen(1);
        QCOMPARE(lage(), vorher);
        const QString ganz = QString(name).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QCOMPARE(schild->text(), ganz);
        if (gekuerzt) {
            QVERIFY2(schild->angezeigterText().contains(QChar(0x2026)), qPrintable(schild->angezeigterText()));
            QVERIFY(schild->angezeigterText().size() < ganz.size());
            QVERIFY(schild->fontMetrics().horizontalAdvance(schild->angezeigterText()) <= schild->contentsRect().width());
            QCOMPARE(schild->toolTip(), ganz);
        } else {
            QCOMPARE(schild->angezeigterText(), ganz);
            QCOMPARE(schild->toolTip(), QString());
        }
        p.u.controller.stoppen();
    }

    // The caption names what the projector shows, whatever the list holds
    // current: the last entry after the list ended by hand, nothing after a
    // stop, an automatic end, a cleared picture or content a tab put over
    // the entry. Steps are done in order; the projector's picture is checked
    // beside the caption (invalid: no picture of the list).
    void beschriftungFolgtDemProjektor_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("aktuell");
        QTest::addColumn<QColor>("projektor");
        const QColor keins;
        const QString nichts = QStringLiteral("(nichts aktiv)");
        QTest::newRow("nichts gestartet") << false << QStringList{} << nichts << keins;
        QTest::newRow("spielt") << false << QStringList{"zwei"} << "Zwei" << QColor(Qt::green);
        QTest::newRow("pausiert") << false << QStringList{"zwei", "pause"} << "Zwei" << QColor(Qt::green);
        QTest::newRow("von Hand zu Ende") << false << QStringList{"zwei", "ablaufen"} << "Zwei" << QColor(Qt::green);
        QTest::newRow("von Hand zu Ende, dann weiter")
                << false << QStringList{"zwei", "ablaufen", "weiter"} << "Zwei" << QColor(Qt::green);
        QTest::newRow("von Hand zu Ende, dann umbenannt")
                << false << QStringList{"zwei", "ablaufen", "umbenennen"} << "Finale" << QColor(Qt::green);
        QTest::newRow("automatisch zu Ende") << true << QStringList{"zwei", "ablaufen"} << nichts << keins;
        QTest::newRow("automatisch weiter") << true << QStringList{"eins", "ablaufen"} << "Zwei" << QColor(Qt::green);
        QTest::newRow("gestoppt") << false << QStringList{"zwei", "stopp"} << nichts << keins;
        QTest::newRow("Bild geleert") << false << QStringList{"zwei", "leeren"} << nichts << keins;
        QTest::newRow("Lied aus dem Reiter") << false << QStringList{"zwei", "lied"} << nichts << keins;
        QTest::newRow("von Hand zu Ende, dann Lied aus dem Reiter")
                << false << QStringList{"zwei", "ablaufen", "lied"} << nichts << keins;
        QTest::newRow("Lied aus dem Reiter, dann weiter")
                << false << QStringList{"eins", "lied", "weiter"} << "Zwei" << QColor(Qt::green);
        QTest::newRow("Anzeigetafel aus dem Reiter") << false << QStringList{"zwei", "tafel"} << nichts << keins;
        QTest::newRow("von Hand zu Ende, dann Anzeigetafel")
                << false << QStringList{"zwei", "ablaufen", "tafel"} << nichts << keins;
        QTest::newRow("Merkvers aus dem Reiter") << false << QStringList{"zwei", "vers"} << nichts << keins;
        QTest::newRow("geleert, dann wieder gestartet")
                << false << QStringList{"zwei", "leeren", "start"} << "Zwei" << QColor(Qt::green);
    }
    void beschriftungFolgtDemProjektor()
    {
        QFETCH(bool, automatisch);
        QFETCH(QStringList, schritte);
        QFETCH(QString, aktuell);
        QFETCH(QColor, projektor);
        Pult p;
        p.u.eintrag(p.u.bild(QStringLiteral("Eins"), Qt::red), 600);
        const int zwei = p.u.eintrag(p.u.bild(QStringLiteral("Zwei"), Qt::green), 600);
        p.u.laden();
        p.u.schalter(automatisch, false);
        // As the control window does: every content change of the output
        // asks the panel for its caption again.
        QObject::connect(&p.u.anzeige, &DisplayWindow::inhaltGewechselt, &p.panel,
                         &WiedergabeSteuerungView::ausgabeNameAktualisieren);
        for (const QString& schritt : std::as_const(schritte)) {
            if (schritt == QLatin1String("eins") || schritt == QLatin1String("zwei")) {
                p.u.controller.zuPositionSpringen(schritt == QLatin1String("eins") ? 0 : 1);
            } else if (schritt == QLatin1String("pause")) {
                p.u.controller.pausieren();
            } else if (schritt == QLatin1String("ablaufen")) {
                ablaufenLassen(p.u.anzeige);
            } else if (schritt == QLatin1String("weiter")) {
                p.u.controller.weiter();
            } else if (schritt == QLatin1String("start")) {
                p.u.controller.starten();
            } else if (schritt == QLatin1String("umbenennen")) {
                GESCHRIEBEN(p.u.t->playlistEintragEigenerNameSetzen(zwei, QStringLiteral("Finale")));
                p.u.controller.eintraegeNeuLaden();
            } else if (schritt == QLatin1String("stopp")) {
                p.u.controller.stoppen();
            } else if (schritt == QLatin1String("leeren")) {
                // The control window's "clear picture".
                p.u.anzeige.leeren();
                p.u.controller.bildGeleert();
            } else if (schritt == QLatin1String("tafel")) {
                WettbewerbInfo quiz;
                quiz.id = 1;
                quiz.name = QStringLiteral("Quiz");
                p.u.anzeige.wettbewerbAnzeigen(quiz, WettbewerbDarstellung(), {}, {}, QString(), QString());
                // As the control window asks after drawing it.
                p.panel.ausgabeNameAktualisieren();
            } else if (schritt == QLatin1String("vers")) {
                p.u.anzeige.goldenenVersAnzeigen(QStringLiteral("Denn also hat Gott die Welt geliebt"),
                                                 QStringLiteral("Joh 3,16"), 0, QString(), false, 1, false);
                p.panel.ausgabeNameAktualisieren();
            } else if (schritt == QLatin1String("lied")) {
                LiedAbschnittAnzeige lied;
                lied.liedTitel = QStringLiteral("Großer Gott");
                lied.label = QStringLiteral("Strophe 1");
                lied.text = QStringLiteral("Großer Gott, wir loben dich");
                lied.anzahl = 1;
                p.u.anzeige.liedAnzeigen(lied, 0);
            } else {
                QFAIL(qPrintable(schritt));
            }
        }
        QTRY_COMPARE(p.text("aktuellLabel"), aktuell);
        QCOMPARE(p.u.anzeige.mittelpunkt(), projektor);
        p.u.controller.stoppen();
    }

    // Led by hand, the end of the last entry ends the list: the panel offers
    // to play again. An entry that ends before the last stays current, for
    // "next" goes on after it, but nothing of it runs any more: the panel
    // offers to play there too, and play starts an entry instead of pausing
    // what has ended.
    void abspielsymbolNachDemListenende_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("aktuell");
        // The last picture stays on the projector, and the caption names it.
        QTest::newRow("letzter Eintrag") << 1 << "Zwei";
        QTest::newRow("vor dem letzten") << 0 << "Eins";
    }
    void abspielsymbolNachDemListenende()
    {
        QFETCH(int, position);
        QFETCH(QString, aktuell);
        Pult p;
        p.u.eintrag(p.u.bild(QStringLiteral("Eins"), Qt::red), 600);
        p.u.eintrag(p.u.bild(QStringLiteral("Zwei"), Qt::green), 600);
        p.u.gliederung("trennlinie");
        p.u.laden();
        p.u.schalter(false, false);
        p.u.controller.zuPositionSpringen(position);
        QCOMPARE(p.knopf("playPauseButton")->text(), QStringLiteral("\u23F8"));
        ablaufenLassen(p.u.anzeige);
        QCOMPARE(p.knopf("playPauseButton")->text(), QStringLiteral("\u25B6"));
        QCOMPARE(p.knopf("playPauseButton")->toolTip(), QStringLiteral("Wiedergabe starten"));
        QVERIFY(p.knopf("playPauseButton")->isEnabled());
        QCOMPARE(p.text("aktuellLabel"), aktuell);
        // The operator leads: the last picture stays on the projector until
        // they act.
        QCOMPARE(p.u.anzeige.mittelpunkt(), position == 1 ? QColor(Qt::green) : QColor(Qt::red));
        // Play starts the list again from its first entry (nothing is marked).
        p.knopf("playPauseButton")->click();
        QCOMPARE(p.u.controller.aktuellePosition(), 0);
        QCOMPARE(p.u.controller.zustand(), PlaybackController::Spielt);
        QCOMPARE(p.knopf("playPauseButton")->text(), QStringLiteral("\u23F8"));
        // Playing again, the button pauses.
        p.knopf("playPauseButton")->click();
        QCOMPARE(p.u.controller.zustand(), PlaybackController::Pausiert);
        p.u.controller.stoppen();
    }

    // The entries of one song differ in their section, and the panel names
    // it, now and next.
    void liedabschnittWirdGenannt()
    {
        Pult p;
        const int buch = p.u.t->liederbuchErstellen(QStringLiteral("Buch"), QString(), QString(), true);
        LiedInfo lied;
        lied.titel = QStringLiteral("Nun leuchtet hell der Weihnachtsstern");
        const int liedId = p.u.t->liedErstellen(buch, lied);
        QVERIFY(liedId > 0);
        const QStringList labels{QStringLiteral("Strophe 1"), QStringLiteral("Refrain")};
        for (int i = 0; i < labels.size(); ++i) {
            LiedAbschnittInfo a;
            a.reihenfolge = i;
            a.label = labels.at(i);
            a.text = QStringLiteral("Zeile %1").arg(i);
            QVERIFY(p.u.t->liedAbschnittErstellen(liedId, a));
        }
        const QList<LiedAbschnittInfo> abschnitte = p.u.t->liedAbschnitteLaden(liedId);
        for (const LiedAbschnittInfo& a : abschnitte) {
            const int objekt = p.u.virtuell(Medientyp::Liedtext, QStringLiteral("1 – %1").arg(lied.titel));
            QVERIFY(p.u.t->liedauswahlAbschnittHinzufuegen(p.u.t->medienobjektLaden(objekt).liedauswahlId, a.id, 0));
            p.u.eintrag(objekt, 5);
        }
        p.u.laden();
        p.u.controller.starten();
        QCOMPARE(Strichbindung::loesen(p.text("aktuellLabel")),
                 QStringLiteral("1 – Nun leuchtet hell der Weihnachtsstern – Strophe 1"));
        QCOMPARE(Strichbindung::loesen(p.text("naechstesLabel")),
                 QStringLiteral("1 – Nun leuchtet hell der Weihnachtsstern – Refrain"));
        p.u.controller.stoppen();
    }

    // The target-screen box lists every screen with its size; a choice in it
    // releases the output.
    void zielbildschirm()
    {
        Pult p;
        QStringList erwartet;
        for (QScreen* s : QGuiApplication::screens())
            erwartet << bildschirmText(s->name());
        QCOMPARE(p.panel.verfuegbareBildschirmnamen(), erwartet);
        QVERIFY(p.panel.verfuegbareBildschirmnamen().contains(bildschirmText(Anzeigetest::beamer)));
        QCOMPARE(p.panel.aktuellAusgewaehlterBildschirm(), QGuiApplication::screens().first());

        QVERIFY(p.panel.bildschirmPerNameAuswaehlen(Anzeigetest::beamer));
        QCOMPARE(p.panel.aktuellAusgewaehlterBildschirm(), Anzeigetest::bildschirm(Anzeigetest::beamer));
        QVERIFY(!p.panel.bildschirmPerNameAuswaehlen(QString()));
        QVERIFY(!p.panel.bildschirmPerNameAuswaehlen(QStringLiteral("2-beamer")));
        p.panel.bildschirmAuswahlIndexSetzen(7);
        p.panel.bildschirmAuswahlIndexSetzen(-1);
        QCOMPARE(p.panel.aktuellAusgewaehlterBildschirm(), Anzeigetest::bildschirm(Anzeigetest::beamer));

        QSignalSpy unluvo(&p.panel, &WiedergabeSteuerungView::unluvoAngefordert);
        auto* box = p.kind<QComboBox>("bildschirmAuswahl");
        emit box->activated(box->currentIndex());
        QCOMPARE(unluvo.count(), 1);

        // A change that leaves the same screens (a new resolution) keeps the
        // choice; screens that come or go start over at the first one (on
        // the X server below).
        emit p.bildschirme.bildschirmeGeaendert();
        QCOMPARE(p.panel.verfuegbareBildschirmnamen(), erwartet);
        QCOMPARE(p.panel.aktuellAusgewaehlterBildschirm(), Anzeigetest::bildschirm(Anzeigetest::beamer));
        QCOMPARE(unluvo.count(), 1);
    }

    // Go-live from the panel puts the output window full screen on the chosen
    // screen (the control window's part is played by the test); the buttons
    // show whether the output is on.
    void luvoUndUnluvo()
    {
        Pult p;
        QScreen* beamer = Anzeigetest::bildschirm(Anzeigetest::beamer);
        QVERIFY(p.panel.bildschirmPerNameAuswaehlen(Anzeigetest::beamer));
        QObject::connect(&p.panel, &WiedergabeSteuerungView::luvoAngefordert, [&p](QScreen* s) {
            p.bildschirme.zielBildschirmSetzen(s);
            p.u.anzeige.aufBildschirmAnzeigen(s);
            p.panel.ausgangZustandSetzen(true);
        });
        QObject::connect(&p.panel, &WiedergabeSteuerungView::unluvoAngefordert, [&p] {
            p.u.controller.stoppen();
            p.u.anzeige.hide();
            p.u.anzeige.vollbildVerlassen();
            p.panel.ausgangZustandSetzen(false);
        });
        QPushButton* luvo = p.knopf("luvoButton");
        QPushButton* unluvo = p.knopf("unluvoButton");
        QVERIFY(!p.panel.ausgangIstAn());
        QCOMPARE(luvo->property("aktion").toString(), QStringLiteral("luvo"));
        QCOMPARE(unluvo->property("ein").toBool(), true);
        QCOMPARE(luvo->toolTip(), QStringLiteral("LUVO schaltet die Ausgabe auf den gewählten Bildschirm ein."));

        luvo->click();
        QCOMPARE(p.bildschirme.zielBildschirm(), beamer);
        QTRY_VERIFY(p.u.anzeige.isVisible());
        QTRY_COMPARE(p.u.anzeige.geometry(), beamer->geometry());
        QCOMPARE(p.u.anzeige.screen(), beamer);
        QVERIFY(p.panel.ausgangIstAn());
        QCOMPARE(unluvo->property("ein").toBool(), false);
        QCOMPARE(unluvo->toolTip(), QStringLiteral("UNLUVO schaltet die Ausgabe ab und gibt den Bildschirm frei."));

        unluvo->click();
        QVERIFY(!p.u.anzeige.isVisible());
        QVERIFY(!p.panel.ausgangIstAn());
        QCOMPARE(p.bildschirme.zielBildschirm(), beamer);
    }

    // Without a screen the go-live button warns and asks for nothing.
    void luvoOhneBildschirm()
    {
        Umgebung u;
        WiedergabeSteuerungView panel(&u.t.db(), &u.controller, nullptr);
        QVERIFY(panel.verfuegbareBildschirmnamen().isEmpty());
        QVERIFY(!panel.aktuellAusgewaehlterBildschirm());
        QSignalSpy luvo(&panel, &WiedergabeSteuerungView::luvoAngefordert);
        Meldungsfaenger faenger;
        panel.findChild<QPushButton*>(QStringLiteral("luvoButton"))->click();
        QCOMPARE(faenger.gesehen, QStringList{QStringLiteral("Kein Bildschirm | Kein Zielbildschirm verfügbar.")});
        QCOMPARE(luvo.count(), 0);
    }

    // The clock shows the time and follows its setting.
    void uhr()
    {
        Pult p;
        auto* uhr = p.kind<QLabel>("uhr");
        QVERIFY(QTime::fromString(uhr->text(), QStringLiteral("HH:mm:ss")).isValid());
        QVERIFY(uhr->isVisibleTo(&p.panel));
        QVERIFY(p.kind<QTimer>("uhrTimer")->isActive());

        p.u.t->einstellungUhrAnzeigenSetzen(false);
        p.panel.uhrSichtbarkeitAktualisieren();
        QVERIFY(!uhr->isVisibleTo(&p.panel));
        QVERIFY(!p.kind<QTimer>("uhrTimer")->isActive());
        p.u.t->einstellungUhrAnzeigenSetzen(true);
        p.panel.uhrSichtbarkeitAktualisieren();
        QVERIFY(uhr->isVisibleTo(&p.panel));
        QVERIFY(p.kind<QTimer>("uhrTimer")->isActive());
    }

    // Screens really plugged and unplugged on an X server; skipped without
    // Xvfb, xrandr or the X11 platform plug-in.
    void bildschirmlisteFolgtMonitoren()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
            QSKIP("Xvfb oder xrandr fehlt");
        // Without the X11 plug-in the child's application object would abort.
        if (QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                    .entryList({QStringLiteral("*qxcb*")})
                    .isEmpty())
            QSKIP("die X11-Anbindung von Qt fehlt");

        QProcess server;
#ifdef Q_OS_LINUX
        server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("3200x1080x24"), QStringLiteral("-noreset"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted(5000))
            QSKIP("Xvfb startet nicht");
        const auto beenden = qScopeGuard([&server] {
            server.terminate();
            if (!server.waitForFinished(3000))
                server.kill();
            server.waitForFinished(3000);
        });
        QByteArray ausgabe;
        QElapsedTimer uhr;
        uhr.start();
        while (!ausgabe.contains('\n') && uhr.elapsed() < 10000 && server.state() == QProcess::Running) {
            server.waitForReadyRead(200);
            ausgabe += server.readAllStandardOutput();
        }
        bool zahl = false;
        const int nummer = ausgabe.trimmed().toInt(&zahl);
        if (!zahl)
            QSKIP("Xvfb meldet keine Anzeige");

        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(nummer));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        umgebung.insert(QLatin1String(xserverKennung), QStringLiteral("1"));
        const auto monitor = [&umgebung](const QStringList& argumente) {
            QProcess p;
            p.setProcessEnvironment(umgebung);
            p.start(QStringLiteral("xrandr"), argumente);
            return p.waitForFinished(10000) && p.exitCode() == 0;
        };
        QVERIFY(monitor({QStringLiteral("--setmonitor"), QStringLiteral("LEFT"), QStringLiteral("1280/338x720/190+0+0"),
                         QStringLiteral("screen")}));
        QVERIFY(monitor({QStringLiteral("--setmonitor"), QStringLiteral("RIGHT"),
                         QStringLiteral("1920/508x1080/286+1280+0"), QStringLiteral("none")}));

        QProcess kind;
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(kind.waitForFinished(40000));
        const QByteArray bericht = kind.readAll();
        QVERIFY2(kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0, bericht.constData());
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(xserverKennung))
        return xserverPruefen(argc, argv);
    QTemporaryDir ordner;
    Anzeigetest::zweiBildschirmeEinrichten(ordner.path());
    QApplication app(argc, argv);
    TstWiedergabeSteuerung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wiedergabesteuerung.moc"
