#pragma once

#include "database/kalenderereignisinfo.h"
#include "database/liedabschnittanzeige.h"
#include "database/livequelleinfo.h"
#include "database/versanzeige.h"
#include "database/zeiteintrag.h"
#include "media/mediaobject.h"
#include "output/ausgabeinhaltsname.h"
#include "output/wiedergabeherkunft.h"
#include "settingswindow/einstellungendialog.h"
#include "shell/modulreiterleiste.h"
#include "shell/modulreiterwidget.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Database;
class Importbericht;
class BibeltextNavigatorView;
class Arbeitsplatz;
class Bereichsnutzung;
class DateisystemBrowserView;
class DisplayManager;
class DisplayWindow;
class KalenderNavigatorView;
class LiederbuchNavigatorView;
class GoldenerVersNavigatorView;
class LiveMarkierung;
class LiveQuelleNavigatorView;
class MediaImporter;
class MediaLibraryModel;
class MediaLibraryView;
class OrdnerDiashowController;
class PlaybackController;
class PlaylistEditorView;
class QMenu;
class QPushButton;
class QScreen;
class QShortcut;
class QSplitter;
class QTabBar;
class QTabWidget;
class Selbstueberwachung;
class VermeldungNavigatorView;
class WettbewerbNavigatorView;
class WiedergabeSteuerungView;

// The operator's main window and the composition root of the operator side.
// The entry function owns the database, the importer, the library model and
// the display manager for the whole run and hands them over by pointer; the
// window keeps the pointers and owns everything it creates itself: the one
// output window (without a Qt parent, deleted by the destructor), the module
// tabs, the go-live switch, the live marker, the common buttons, the main
// splitter and the menus.
//
// Module tabs never drive the output themselves: they send requests that the
// window routes to the output window, going live on the chosen screen first
// when the output is not shown yet (controlwindow_live.cpp). Construction,
// start-up and the end of the run are in controlwindow.cpp.
class ControlWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds and wires everything and schedules the start-up checks, but does
    // not show itself. It never fails; the memory self-monitoring exists only
    // for a run id above 0.
    ControlWindow(Database* datenbank, MediaImporter* importer, MediaLibraryModel* bibliothek,
                  DisplayManager* anzeigen, int laufId, QWidget* parent = nullptr);
    // Deletes the output window; touches neither the database nor the objects
    // passed to the constructor.
    ~ControlWindow() override;

    // Starts the output window's media framework (its players and video
    // surfaces). The entry function calls it once this window is on screen,
    // so that the first video needs no wait; a medium shown earlier starts
    // it itself. Calling it again does nothing.
    void ausgabeMedienBereitstellen();

    bool eventFilter(QObject* obj, QEvent* e) override;

public slots:
    // --- Live routing, go-live and release (controlwindow_live.cpp) --------
    // Puts the output full screen on the screen and makes it the target.
    void onLuvoAngefordert(QScreen* bildschirm);
    // Gives the keyboard focus back to where the operator works (the
    // playlist, a module's list, a field); when that is gone or the operator
    // chose a tab since, the focus widget of the current module tab, else
    // the tab page, else the window.
    void bedienfokusZurueckholen();
    // The place of a recording-device check; there is no recording.
    void aufnahmegeraetPruefen();
    // Releases the screen: the output is hidden and leaves full screen, the
    // open playback-log rows end and the live marker is cleared.
    void onHauptbildschirmFreigeben();
    // Asks the operator for the target screen when more than one exists.
    void zielbildschirmAbfragen();
    // Shows a medium of the library or the file-system browser.
    void onMedienobjektAktiviert(const MediaObject& obj, Wiedergabeherkunft herkunft);
    // A tab's stop request: the standard state on a live output.
    void onStandardzustandAnfordern();
    // Text slides of the Bible, songbook and announcement tabs: the output
    // goes live on demand and shows the slide until something else comes.
    void onVersLiveAnzeigenAngefordert(const QList<VersAnzeige>& anzeigen);
    void onLiedLiveAnzeigenAngefordert(const LiedAbschnittAnzeige& abschnitt);
    void onVermeldungLiveAnzeigenAngefordert(const QString& text, const QString& titel);
    // Double click (or the live key) on a playlist row: the engine shows
    // that entry, going live first when the output is not shown yet.
    void onPlaylistDirektwiedergabeAngefordert(int position);

    // --- Menus (controlwindow.cpp) -----------------------------------------
    void onOrdnerImportieren();
    void onDateienImportieren();
    // The files an import left out with their reasons, then a full disk.
    void importberichtZeigen(const Importbericht& bericht, const QString& platzFehler);
    // The file-system browser's request: every file is imported anew into
    // the library root and the imported ones join the playlist as one batch.
    void onOrdnerZurPlaylistHinzufuegen(const QList<QString>& dateipfade);
    // --- Maintenance (controlwindow_wartung.cpp) ---------------------------
    void onDatenbankpfadAnzeigen();
    // Asks first; on Yes the output is cleared, the database starts afresh
    // and what shows stored data is reloaded, without a restart.
    void onDatenbankZuruecksetzen();
    // Opens the translation manager (controlwindow_bibel.cpp).
    void onBibeluebersetzungenVerwalten();
    // A status line every time, the warning box only once per run.
    void onPptxKonvertierungFehlgeschlagen(const QString& dateiname, const QString& grund);
    // Texts, keys and object names of the common buttons.
    void belegbareShortcutsNeuLaden();
    // --- Songbooks (controlwindow_lieder.cpp) -------------------------------
    // The songbook manager, modal; the songbook tab reloads after a change.
    void onLiederbuecherVerwalten();
    // --- Competition (controlwindow_wettbewerb.cpp) ------------------------
    // Goes live on demand, then draws the competition.
    void onWettbewerbLiveAnzeigenAngefordert(int wettbewerbId);
    // Redraws only while a visible output shows a scoreboard.
    void onWettbewerbStandGeaendert(int wettbewerbId);
    // Plays the first sound whose range holds the points, under the same
    // condition.
    void onWettbewerbPunkteSichtbarGeworden(int wettbewerbId, int punkteDelta);
    // Assembles the competition from storage and hands it to the output.
    void wettbewerbAufDisplayWindowZeichnen(int wettbewerbId);
    // --- Library check and sync (controlwindow_bibliothekspruefung.cpp) ----
    // `interaktiv` is true from the menu and false for the runs after start,
    // which stay quiet when there is nothing to decide.
    void bibliothekPruefen(bool interaktiv);
    void bibliothekAbgleichen(bool interaktiv);
    // --- Settings window (controlwindow_einstellungsfenster.cpp) ----------------
    // "Alle Einstellungen...": the window opens on the page shown last.
    void onEinstellungenGeklickt();
    // Runs the settings window modally; its database requests are carried
    // out after it has closed.
    void einstellungenOeffnen(std::optional<EinstellungenDialog::Reiter> reiter);

    // --- Live interventions (controlwindow_gemeinsam.cpp) --------------------
    // The common buttons act on the open module tab; a notice follows when
    // the tab had nothing to act on.
    void onGemeinsamerZurPlaylistGeklickt();
    void onGemeinsamerLiveAnzeigenGeklickt();
    void onGemeinsamerStopGeklickt();
    void onAnzeigeUnterbrechen();
    void aktionOhneWirkungMelden();
    // The first press over a lower third takes only the band away; else the
    // open tab stops and a live output shows its standard state.
    void bildLeeren();
    void stopAnAktivesModul();
    // Act only on a live output and report the new state.
    void onBlackScreenUmschalten();
    void onNotfallUmschalten();
    // The soft fade-out, then the playback engine stops 50 ms after it.
    void onSanftAusblenden();
    // --- Lower third (controlwindow_bauchbinde.cpp) ---------------------------
    void onBauchbindeGeklickt();
    // With the band on, a live request renews its text and takes the
    // request: true means the caller leaves the picture alone.
    bool bauchbindeAktualisierenFalls(const QString& text);
    // Names in the status bar a translation the band from the Bible tab
    // leaves out; false when none is left out.
    bool bauchbindeLueckeMelden();
    // Tells the operator in the status bar how much the band on screen
    // leaves out of its text, and takes that note away once the band shows
    // its text whole again. The lower-third button says it as well.
    void bauchbindeKuerzungMelden();
    // The text of that note; empty while the band shows its text whole.
    QString bauchbindeKuerzungsText() const;
    // The band text of the open module tab, shortened; empty for a tab
    // without one.
    QString bauchbindeTextVomAktivenModul();
    QString bauchbindeTextAusVersen(const QList<VersAnzeige>& anzeigen) const;

    // Whether the output window shows (is live) now.
    bool ausgabeIstLive() const;

signals:
    // The close was accepted and the end-of-run work is done.
    void beendet();
    // The output window was shown or hidden.
    void ausgabeLiveGeaendert(bool live);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // One module tab: its page, the object name that identifies it in the
    // stored module order, and its translated label.
    struct Modulreiter
    {
        QWidget* seite;
        QString kennung;
        QString titel;
    };

    // --- Failed writes of the catalogue (controlwindow_schreibmeldung.cpp) ---
    // Shows the write channel's first failure of a run in a box, the
    // failures after it in the status bar.
    void schreibmeldungVerbinden();
    // Ends a playback-log row this window opened and forgets its number.
    void logZeileBeenden(int& logId);
    // Opens a playback-log row for a catalogue object and gives its number
    // (-1: none); it is written off the GUI thread, a failure goes to the
    // write channel. A file of the file-system browser has no catalogue row
    // and gets none.
    int logZeileStarten(int objektId, const QString& herkunft);
    // Stores the output's screen for the next start (controlwindow_live.cpp).
    void bildschirmMerken(const QString& name);

    // --- Construction (controlwindow.cpp) ----------------------------------
    void ausgabefensterAnlegen();
    // Creates the module tabs in tab order; the one place where a tab joins.
    void modulreiterAnlegen();
    // The requests of the library tab.
    void bibliothekVerbinden();
    // The requests of the file-system browser tab and the reports it follows
    // (controlwindow_durchsuchen.cpp).
    void durchsuchenVerbinden();
    // The playlist tab, the playback engine and the playback panel.
    void wiedergabeVerbinden();
    // The requests and change signals of the competition tab.
    void wettbewerbVerbinden();
    // What the panel's caption names when nothing of the playlist is on the
    // projector: the emergency content, else the scoreboard, else what a tab
    // put there; empty when none of them is shown.
    QString ausgabeNameOhnePlaylist() const;
    // A tab's request was handed to the output (`vorher`: the projector's
    // request number before it): the caption names it while it is seen.
    void reiterinhaltGezeigt(const QString& name, quint64 vorher);
    QString wettbewerbAusgabeName() const;
    // --- Songbook tab (controlwindow_lieder.cpp) ----------------------------
    // The requests of the songbook tab and the engine's song entries it follows.
    void liederVerbinden();
    LiederbuchNavigatorView* liederbuchView = nullptr;
    // The standard background: the active playlist's own one, else the
    // general one. It is only stored for the next standard state; what the
    // output shows now (content, black) stays.
    void hintergrundAufDisplayWindowAnwenden();
    void modulReiterAufbauen();
    void gemeinsameKnoepfeAnlegen();
    void hauptSplitterAufbauen();
    // Keeps the height that word-wrapped rows need at the column's narrowest
    // width in its minimum height.
    static void wortumbruchReservieren(QWidget* spalte);
    // The window's smallest size from its columns' smallest widths, decided
    // again whenever the tab bar's position or look changes.
    void mindestgroesseFestlegen();
    bool mindestgroesseBereit = false;
    void menuesAnlegen();
    void bildschirmwahlBeimStart();
    void skinAnwenden();
    void modulkopfFarbenAnwenden();
    void bauchbindeSchaltflaecheAktualisieren();
    // --- Library check and sync (controlwindow_bibliothekspruefung.cpp) ----
    void werkzeugeAnlegen(QMenu* werkzeuge);
    // The tools menu's row that opens the catalogue's lost-and-found.
    void fundbueroEintragAnlegen(QMenu* werkzeuge);
    // The tabs that list `tabellen` read them again after rows went back
    // into them from the lost-and-found.
    void zurueckgelegteZeigen(const QStringList& tabellen);
    // The start-up runs, each on a single-shot timer named after it.
    void bibliothekspruefungenPlanen();

    // --- Design sets (controlwindow_designsets.cpp) ------------------------
    // Installs the example sets beside the executable, once per version.
    void designsetBeispieleEinspielen();

    // Tells the operator once about earlier runs that did not end cleanly.
    void unsaubereLaeufeMelden();
    void speicherVerdachtMelden(const QString& meldung);

    // --- Live routing (controlwindow_live.cpp) -----------------------------
    // Goes live on the screen chosen in the go-live switch when the output is
    // not live yet; false, with the status text for `meldungMs`, when no
    // screen is chosen.
    bool liveSicherstellen(int meldungMs);
    // The same for a module tab's live request, which replaces what an
    // automatic playlist put there: the status bar says that the list waits.
    bool modulLiveSicherstellen(int meldungMs);
    // Playback reached an entry of the module tab `seite`: the tab takes up
    // the entry (`aufnehmen`) and comes to the front, unless the operator
    // works in the module pane (the last press, key or wheel in the window
    // went there; moving the pointer does not count). Then no tab changes:
    // the one in front keeps its place, its content and the keyboard focus,
    // so that a click meant for what the operator sees never lands on what
    // the playlist shows, and the status bar names the entry instead. True
    // when the tab took up the entry and is the current one.
    bool reiterFolgen(QWidget* seite, const std::function<void()>& aufnehmen);
    // Runs a live action: whatever it does with the focus on the way, the
    // keys end where the operator works.
    void amArbeitsplatzAusfuehren(const std::function<void()>& aktion);
    // The translated label of a module tab's page.
    QString reiterTitel(const QWidget* seite) const;
    void inhaltGewechseltVerbuchen(const QString& pfad);
    void inhaltBeendetVerbuchen();
    // The live marker follows the playlist entry that the engine shows.
    void playlistEintragVerbuchen(int position);
    void bildschirmGeometrieGeaendert(QScreen* bildschirm);
    // Activates the operator's window and gives its work place the focus.
    void bedienfensterAktivieren();
    // Screens came or went: the target screen the operator chose in this
    // run stays chosen; without one, the stored screen is chosen once it is
    // connected (behaviour "speichern").
    void zielbildschirmNachziehen();
    // The entry the target-screen question offers first.
    int zielbildschirmVorschlag() const;
    // The operator chose the target screen, in the box or when asked.
    void zielbildschirmGewaehlt(QScreen* bildschirm);

    // --- Bible (controlwindow_bibel.cpp) -------------------------------------
    // The Bible tab's requests, its memory-verse take-over and the playlist's
    // Bible entries.
    void bibelVerbinden();
    // Files the handed-over verse into the collection the memory-verse tab
    // shows, selects it there and says so in the status bar.
    void onGoldenerVersUebernommen(int versauswahlId, const QString& titel);

    // --- Memory verse (controlwindow_goldenervers.cpp) ----------------------
    // The tab's requests and the playback's memory-verse entries.
    void goldenerVersVerbinden();
    // Going live: the lower third takes the verse text when it is on.
    bool goldenerVersBauchbindeFolgt(const QString& text);
    // Tells the tab whether the live output shows the memory-verse page now.
    void goldenerVersAusgabeMelden();
    GoldenerVersNavigatorView* goldenerVersView = nullptr;

    int laufId;
    Selbstueberwachung* selbstueberwachung = nullptr;
    LiveMarkierung* liveMarkierung = nullptr;
    qint64 inhaltWechselZaehler = 0;
    Database* datenbank;
    MediaImporter* importer;
    MediaLibraryModel* bibliothekModell;
    DisplayManager* displayManager;
    DisplayWindow* displayWindow = nullptr;
    PlaybackController* playbackController = nullptr;
    // The playlist tab; it stands in the splitter, not among the module tabs.
    PlaylistEditorView* playlistView = nullptr;
    QWidget* zeitReiter = nullptr;
    WettbewerbNavigatorView* wettbewerbView = nullptr;
    BibeltextNavigatorView* bibeltextView = nullptr;
    QSplitter* hauptSplitter = nullptr;
    // When the operator last used the module pane (the tabs and the common
    // buttons above them).
    Bereichsnutzung* modulNutzung = nullptr;
    // Where the keys go back to after a live action.
    Arbeitsplatz* arbeitsplatz = nullptr;
    // The competition whose scoreboard was drawn last.
    int angezeigterWettbewerbId = -1;
    // The name of the target screen the operator chose in this run (in the
    // box or when asked); empty while the program's choice stands.
    QString bedienerBildschirmName;
    // The target-screen question waits for the window's first showing.
    bool bildschirmFrageAusstehend = false;
    int schnellwechselLogId = -1;
    int notfallLogId = -1;
    // The title of the emergency content while it is on the projector.
    QString notfallTitel;
    // The name of what a tab put on the projector.
    Ausgabeinhaltsname reiterinhalt;
    ModulReiterLeiste* modulLeiste = nullptr;
    ModulReiterWidget* modulReiter = nullptr;
    QPushButton* zurPlaylistKnopf = nullptr;
    QPushButton* liveAnzeigenKnopf = nullptr;
    QPushButton* stopKnopf = nullptr;
    QPushButton* screenExportKnopf = nullptr;
    QPushButton* bauchbindeKnopf = nullptr;
    bool bauchbindeAktiv = false;
    // The shortening note last shown in the status bar.
    QString bauchbindeKuerzungGemeldet;
    // The warning box about a failed PowerPoint conversion was shown this run.
    bool pptxHinweisGezeigt = false;
    MediaLibraryView* bibliothekView = nullptr;
    DateisystemBrowserView* browserView = nullptr;
    WiedergabeSteuerungView* wiedergabeView = nullptr;
    // The module tabs in tab order.
    QList<Modulreiter> modulreiter;

    // --- Calendar (controlwindow_kalender.cpp) ------------------------------
    // The calendar tab's requests and following playback.
    void kalenderVerbinden();
    KalenderNavigatorView* kalenderView = nullptr;
    bool kalenderBauchbindeFolgt(const QString& text);
public slots:
    void onKalenderEventLiveAnzeigenAngefordert(const KalenderEreignisInfo& ereignis);
    void onKalenderUebersichtAnzeigenAngefordert(const QList<KalenderEreignisInfo>& ereignisse);
    QString bauchbindeTextAusKalender(const KalenderEreignisInfo& ereignis);

private:

    // --- Announcements (controlwindow_vermeldungen.cpp) --------------------
public slots:
    // The place of the countdown output; there is none, so it does nothing.
    void onZeitLiveAnzeigenAngefordert(const Zeiteintrag& eintrag);

private:
    // The tab's requests, the playback jump, and the announcement settings
    // pushed into the output window.
    void vermeldungenVerbinden();
    VermeldungNavigatorView* vermeldungView = nullptr;

    // --- Notes panel and help (controlwindow_notizen.cpp, controlwindow_hilfe.cpp)
public slots:
    // The About dialog, modal.
    void onUeberAnzeigen();
    // The user manual in its viewer, or a warning when this build lacks it.
    void onBedienungsanleitungAnzeigen();

private:
    // The playlist tab's marked entry and the notes panel, both ways.
    void notizenVerbinden();
    // Writes what the notes panel still holds back, before the run ends;
    // false when that failed and the operator chose to keep the window.
    bool notizenSichern();

    // --- Settings appliers (controlwindow_einstellungen.cpp, controlwindow_oberflaeche.cpp)
public:
    // A module the operator may hide; `kennung` is its page's object name
    // and the key of its symbol.
    struct AusblendbaresModul
    {
        Medientyp typ;
        QWidget* seite;
        QString kennung;
        QString titel;
    };
    // Live source, competition and countdown, in this order.
    QList<AusblendbaresModul> ausblendbareModule() const;
    // Names of the steps `einstellungenLiveAnwenden` ran, in their order,
    // while a list is given (for tests); null stops the record.
    void anwendeprotokollSetzen(QStringList* protokoll) { anwendeprotokoll = protokoll; }

public slots:
    // After the settings window applied: the stored settings once more to
    // the module tabs, the skin, the clock, the keys, the output window and
    // the operator's interface, in one fixed order.
    void einstellungenLiveAnwenden();
    // Puts the tabs named in the stored module order first, in that order.
    void modulReihenfolgeWiederherstellen();
    // Stores the tab order; hidden modules keep their place in it.
    void modulReihenfolgeSpeichern();

private:
    // Margins and spacings of every layout tightened, or back to what they
    // were before the compact mode first touched them.
    void kompaktmodusAnwenden(bool kompakt);
    // Text share of the output, tab-bar position and look, compact mode.
    void oberflaecheneinstellungenAnwenden();
    // Hidden modules leave the tab row; shown ones come back behind the
    // module that precedes them in the stored order.
    void modulReiterAktualisieren();
    QStringList gespeicherteModulReihenfolge();
    // The output appliers, each reading its settings and pushing them into
    // the output window; without an output window each does nothing.
    void ausgabeEinstellungenAnwenden();
    void bibeltextSchriftEinstellungenAufDisplayWindowAnwenden();
    void liedtextEinstellungenAufDisplayWindowAnwenden();
    void vermeldungEinstellungenAufDisplayWindowAnwenden();
    void zeitEinstellungenAufDisplayWindowAnwenden();
    void kalenderEinstellungenAufDisplayWindowAnwenden();
    void designsetAufDisplayWindowAnwenden();
    void uebergangseffektAufDisplayWindowAnwenden();
    void blackScreenBildAufDisplayWindowAnwenden();
    // The steps of the tabs that re-read their own settings.
    void goldenerVersAnzeigeErneuern();
    void bibeltextDarstellungsartAktualisieren();
    void vermeldungVorschauAktualisieren();
    void uhrSichtbarkeitAktualisieren();
    void playlistModulSichtbarkeitAktualisieren();
    void schrittAusfuehren(const char* name, void (ControlWindow::*schritt)());

    // The window-wide keys of black screen, emergency content, ending
    // playback and the soft fade-out, rebuilt at every key reload.
    QList<QShortcut*> belegbareShortcuts;
    QStringList* anwendeprotokoll = nullptr;

    // --- Folder slideshow (controlwindow_diashow.cpp) ---------------------------
public slots:
    // The file-system browser's slideshow: a non-empty list goes live on
    // demand first, as every other request that shows content does.
    void onDiashowAngefordert(const QList<MediaObject>& dateien, double intervallSekunden);

private:
    void diashowVerbinden();
    OrdnerDiashowController* diashowController = nullptr;

    // --- Screen export (controlwindow_export.cpp) -----------------------------
public slots:
    // Saves what the output shows as a PNG file in the stored (or chosen)
    // folder and reports the outcome in the status bar.
    void onScreenExportGeklickt();

private:
    void screenExportVerbinden();
    // --- Live sources (controlwindow_livequelle.cpp) ---
public slots:
    // Goes live on demand, then the output opens the source's device.
    void onLiveQuelleLiveAnzeigenAngefordert(const LiveQuelleInfo& quelle);

private:
    // The tab's requests and the playback's live-source entries it follows.
    void liveQuelleVerbinden();
    LiveQuelleNavigatorView* liveQuelleView = nullptr;

    // --- Live interventions (controlwindow_gemeinsam.cpp) --------------------
    enum class Modulaktion { Stop, ZurPlaylist, Live };
    // Runs the operation on the open tab through the table of the tabs that
    // take the common buttons; false when the open tab has no such row or
    // the live or add operation had nothing to act on.
    bool modulaktionAusfuehren(Modulaktion aktion);
    void gemeinsameKnoepfeVerbinden();
    bool bildLeerenLaeuft = false;
};

// The text cut to `max` characters after simplifying white space: at the
// last space when that lies in the second half, else hard, then "…".
QString bauchbindeTextKuerzen(const QString& text, int max);
