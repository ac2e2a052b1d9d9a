// The end of a run on a desktop of two screens: whatever is live on the
// projector (nothing, a picture, a video that plays, a playlist running by
// itself or at its end, the lower third), the window's close request from
// the window system, the menu entry "Beenden" and its key each end the run:
// the window and the output go, the run row, the playback log and the
// layout are written once, and the event loop is told once.
#include "calendar/vermeldungnavigatorview.h"
#include "output/ausgabemeldungen.h"
#include "output/medienspieler.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "support/sqlsonde.h"
#include "support/testclips.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Steuerzentraletest;

namespace {

// What is on the output when the window is closed. The test table carries the values as int and
// casts them back.
enum class Live { Nichts, Bild, Video, PlaylistAutomatisch, PlaylistZuEnde, Bauchbinde };
enum class Weg { Schliessanfrage, Menue, Taste };

// Brings a control window with a real run row into one of the Live states and then closes it in
// one of the Weg ways. The order is construct, herstellen(), schliessen(); the object has to
// outlive the closing, because the test still reads the window, the engine and the database
// afterwards.
class Abend
{
public:
    Abend()
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        // Stored before the window is built, since no step in this class picks a screen in the
        // window.
        QVERIFY(z.t->einstellungBildschirmGespeicherterNameSetzen(Anzeigetest::beamer));
        // Exactly one announcement is created. The lower third case relies on that when it expects
        // one row in the list and selects row 0.
        QVERIFY(z.t->vermeldungErstellen(QStringLiteral("Gemeindefest"), QStringLiteral("Am Sonntag")) > 0);
        laufId = z.t->programmlaufStarten(QStringLiteral("1.13.0 Beta"));
        QVERIFY(laufId > 0);
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, laufId);
        ausgabe = ausgabefenster();
        QVERIFY(ausgabe);
        fenster->show();
        // Waiting for the window to be exposed also ensures that it has a native handle, which the
        // close request needs.
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    PlaybackController* engine() const { return fenster->findChild<PlaybackController*>(); }

    int bildImportieren(const QString& name, const QColor& farbe)
    {
        const QString pfad = ordner.filePath(name);
        QImage bild(320, 180, QImage::Format_RGB32);
        bild.fill(farbe);
        // -1 if the picture cannot be written, which playlistSpielen() catches by asking for ids
        // above 0.
        return bild.save(pfad) ? z.importer.importiereDatei(pfad) : -1;
    }

    // Two pictures shown for ten minutes each, played by themselves.
    void playlistSpielen()
    {
        const int rot = bildImportieren(QStringLiteral("rot.png"), Qt::red);
        const int blau = bildImportieren(QStringLiteral("blau.png"), Qt::blue);
        QVERIFY(rot > 0 && blau > 0);
        const int liste = z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        // The clock is not shortened in these tests, so 600 s are real minutes and neither picture
        // runs out while a row is tested.
        for (const int objekt : {rot, blau})
            QVERIFY(z.t->playlistEintragAnzeigedauerSetzen(z.t->playlistEintragHinzufuegen(liste, objekt), 600));
        QVERIFY(z.t->playlistAutomatischeWiedergabeSetzen(liste, true));
        fenster->findChild<PlaylistEditorView*>()->playlistsNeuLaden(liste);
        QCOMPARE(engine()->eintragAnzahl(), 2);
        // First live, then play, both through the window's own buttons, so the playlist starts the
        // way an operator would start it.
        schalter(fenster.get(), QStringLiteral("luvo"))->click();
        QVERIFY(ausgabe->isVisible());
        fenster->findChild<QPushButton*>(QStringLiteral("playPauseButton"))->click();
        QCOMPARE(engine()->zustand(), PlaybackController::Spielt);
    }

    // A failed check leaves only this function, not the test, so the caller has to ask whether the
    // test has failed before it goes on.
    void herstellen(Live live)
    {
        switch (live) {
        case Live::Nichts:
            return;
        case Live::Bild: {
            const int rot = bildImportieren(QStringLiteral("rot.png"), Qt::red);
            fenster->onMedienobjektAktiviert(z.t->medienobjektLaden(rot), Wiedergabeherkunft::Bibliothek);
            QVERIFY(ausgabe->isVisible());
            return;
        }
        case Live::Video: {
            const QString pfad = ordner.filePath(QStringLiteral("predigt.mp4"));
            Testclips::Klipp klipp;
            klipp.sekunden = 30;
            QVERIFY(Testclips::schreiben(pfad, klipp));
            MediaObject video;
            video.medientyp = Medientyp::Video;
            video.titel = QStringLiteral("Predigt");
            video.dateipfad = pfad;
            // The object takes over its id from the database before it is shown, so it is handed
            // to the window as a stored medium.
            video.id = z.t->medienobjektEinfuegen(video);
            QVERIFY(video.id > 0);
            fenster->onMedienobjektAktiviert(video, Wiedergabeherkunft::Bibliothek);
            QVERIFY(ausgabe->isVisible());
            // Playing: the player's position moves on.
            QTRY_VERIFY_WITH_TIMEOUT(
                    [&] {
                        // The macro evaluates the whole expression again on every try, so the
                        // search is repeated until a player has really moved on. All players are
                        // asked, because which of them has the video is not fixed here. The 60 s
                        // are only an upper limit.
                        for (Medienspieler* p : ausgabe->findChildren<Medienspieler*>()) {
                            if (p->playbackState() == Medienspieler::PlayingState && p->position() > 0)
                                return true;
                        }
                        return false;
                    }(),
                    60000);
            return;
        }
        case Live::PlaylistAutomatisch:
            playlistSpielen();
            return;
        case Live::PlaylistZuEnde:
            playlistSpielen();
            // Both display times run out: the list plays on, then ends.
            emit ausgabe->meldungen()->inhaltBeendet();
            // The first end moves from position 0 to 1, and the second finds no further entry and
            // ends playback. Sending both by hand saves twenty minutes of display time.
            QCOMPARE(engine()->aktuellePosition(), 1);
            emit ausgabe->meldungen()->inhaltBeendet();
            QVERIFY(engine()->zustand() != PlaybackController::Spielt);
            return;
        case Live::Bauchbinde: {
            // The lower third is put over a picture that is already live, so this state first goes
            // through the one for a picture.
            herstellen(Live::Bild);
            auto* reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
            reiter->setCurrentWidget(reiter->findChild<QWidget*>(QStringLiteral("vermeldungen")));
            auto* liste = fenster->findChild<QListWidget*>(QStringLiteral("vermeldungListe"));
            QVERIFY(liste && liste->count() == 1);
            // The row is selected before the click, because the button works on the announcement
            // chosen in the list.
            liste->setCurrentRow(0);
            fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamBauchbinde"))->click();
            QVERIFY(ausgabe->zeigtBauchbinde());
            return;
        }
        }
    }

    void schliessen(Weg weg)
    {
        switch (weg) {
        case Weg::Schliessanfrage: {
            // What the window system's close button asks of the window.
            QWindow* fensterGriff = fenster->windowHandle();
            QVERIFY(fensterGriff);
            // Goes through the QWindow and not through the widget's close(), so the request
            // reaches the window from outside as a close event.
            fensterGriff->close();
            return;
        }
        case Weg::Menue:
            for (QAction* a : fenster->menuBar()->findChildren<QAction*>()) {
                // The text is compared exactly, so an ampersand added to the entry for a mnemonic
                // would no longer match.
                if (a->text() == QStringLiteral("Beenden")) {
                    a->trigger();
                    return;
                }
            }
            QFAIL("kein Menüeintrag Beenden");
            return;
        case Weg::Taste:
            // A window's shortcut fires only while that window is active, which the test waits for
            // before it comes here.
            QTest::keyClick(fenster.get(), Qt::Key_Q, Qt::ControlModifier);
            return;
        }
    }

    QTemporaryDir ordner;
    Laufzeug z;
    DialogWaechter waechter;
    int laufId = -1;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
};

} // namespace

class TstProgrammende : public QObject
{
    Q_OBJECT

private slots:
    // Removed before and after each row. If a geometry is found at the end of a row, it was
    // therefore written by that row's own run.
    void init() { QSettings().remove(QStringLiteral("steuerzentrale/geometrie")); }
    void cleanup() { QSettings().remove(QStringLiteral("steuerzentrale/geometrie")); }

    void jederWegBeendetDenLauf_data()
    {
        QTest::addColumn<int>("liveWert");
        QTest::addColumn<int>("wegWert");
        const QList<QPair<const char*, Live>> zustaende = {
                {"nichts live", Live::Nichts},
                {"Bild", Live::Bild},
                {"Video läuft", Live::Video},
                {"Playlist automatisch", Live::PlaylistAutomatisch},
                {"Playlist zu Ende", Live::PlaylistZuEnde},
                {"Bauchbinde", Live::Bauchbinde}};
        const QList<QPair<const char*, Weg>> wege = {
                {"Schließanfrage", Weg::Schliessanfrage}, {"Menü Beenden", Weg::Menue}, {"Strg+Q", Weg::Taste}};
        // Every state is combined with every way: 6 * 3 = 18 rows, named like "Bild, Strg+Q".
        for (const auto& [zustand, live] : zustaende) {
            for (const auto& [name, weg] : wege)
                QTest::addRow("%s, %s", zustand, name) << static_cast<int>(live) << static_cast<int>(weg);
        }
    }
    void jederWegBeendetDenLauf()
    {
        QFETCH(int, liveWert);
        QFETCH(int, wegWert);
        const auto live = static_cast<Live>(liveWert);
        const auto weg = static_cast<Weg>(wegWert);
        // Only the video rows need the encoder, as their clip is written during the test. The
        // check comes before Abend, so a skipped row builds no window.
        if (live == Live::Video && !Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg mit libx264 fehlt");
        Abend a;
        a.herstellen(live);
        // A state that could not be set up would only cause misleading failures below, so the row
        // ends here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(a.ausgabe->isVisible(), live != Live::Nichts);
        // The operator's window has the keys back, as after every go-live.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), a.fenster.get(), 10000);

        // Set up after the state is reached and before the closing, so it counts only what the
        // closing sends.
        QSignalSpy beendet(a.fenster.get(), &ControlWindow::beendet);
        int splitterGespeichert = 0;
        // The layout is written after the output has left the screen.
        bool ausgabeWegBeimEnde = false;
        QObject::connect(a.fenster.get(), &ControlWindow::beendet, a.fenster.get(), [&] {
            // Read inside the signal and not after it: the output must already be hidden and out
            // of full screen when the end is announced, not just some time later.
            ausgabeWegBeimEnde = !a.ausgabe->isVisible() && !a.ausgabe->windowState().testFlag(Qt::WindowFullScreen);
            // A flag, not a count: 1 if the stored layout begins with the expected mark at this
            // moment. The sizes behind the mark are not compared.
            splitterGespeichert = a.z.t->einstellungUiSplitterZustand().startsWith("LUMENVIA-LAYOUT-V2:") ? 1 : 0;
        });
        a.schliessen(weg);
        // Delivers events still waiting after the closing, so a second beendet sent late would be
        // counted too.
        QApplication::processEvents();

        QCOMPARE(beendet.size(), 1);
        QVERIFY(!a.fenster->isVisible());
        QVERIFY(ausgabeWegBeimEnde);
        QCOMPARE(splitterGespeichert, 1);
        QVERIFY(!QSettings().value(QStringLiteral("steuerzentrale/geometrie")).toByteArray().isEmpty());
        QCOMPARE(a.engine()->zustand(), PlaybackController::Gestoppt);
        QVERIFY(a.waechter.boxen.isEmpty());
        // Opens the database by its path and reads the rows themselves, without going through the
        // object that wrote them.
        SqlSonde s(a.z.t.pfad());
        // The query gives 1 once the run row has an end time and 0 if it is still open. A missing
        // row would give an empty list, which fails as well.
        QCOMPARE(s.liste(QStringLiteral("SELECT end_zeitpunkt IS NOT NULL FROM programmlauf WHERE id = %1")
                                 .arg(a.laufId)),
                 QStringList{QStringLiteral("1")});
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM wiedergabe_log WHERE end_zeitpunkt IS NULL")).toInt(), 0);
        // An empty log would also have no open entries, so the check above proves something only
        // if at least one entry was written.
        if (live != Live::Nichts)
            QVERIFY(s.wert(QStringLiteral("SELECT COUNT(*) FROM wiedergabe_log")).toInt() > 0);
    }
};

int main(int argc, char** argv)
{
    // Declared before the application and so removed after it. The screen setup lies in this
    // folder and has to be in place before the QApplication starts.
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstProgrammende test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programmende.moc"
