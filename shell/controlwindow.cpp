// Composition of the control window: what it builds in which order, how it
// starts and how it ends the run. The live routing is in controlwindow_live.cpp.
#include "shell/controlwindow.h"

#include "bible/bibeltextnavigatorview.h"
#include "calendar/vermeldungnavigatorview.h"
#include "app/betriebsprotokoll.h"
#include "app/datumstext.h"
#include "app/selbstueberwachung.h"
#include "calendar/kalendernavigatorview.h"
#include "competition/wettbewerbnavigatorview.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/wiedergabeschreiber.h"
#include "media/dateisystembrowserview.h"
#include "media/livemarkierung.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "media/medialibraryview.h"
#include "output/livequellenavigatorview.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "output/displaymanager.h"
#include "output/displaywindow.h"
#include "output/ordnerdiashowcontroller.h"
#include "output/tonpruefung.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"
#include "settingswindow/einstellungendialog.h"
#include "songs/liederbuchnavigatorview.h"
#include "shell/arbeitsplatz.h"
#include "shell/bereichsnutzung.h"
#include "shell/skin.h"
#include "shell/skinvordergrund.h"
#include "shell/spaltenbreite.h"
#include "shell/splitterzustand.h"
#include "shell/statusleiste.h"
#include "shell/tabweitergabe.h"
#include "shell/umbrechenderknopf.h"
#include "shell/tastenbelegung.h"
#include "shell/dateidialoge.h"
#include "shell/fehlerbox.h"
#include "media/importbericht.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString geometrieSchluessel = QStringLiteral("steuerzentrale/geometrie");
// Marks a splitter state of this layout; states of older layouts lack it and
// would put the columns in the wrong places.
const QByteArray layoutPraefix = QByteArrayLiteral("LUMENVIA-LAYOUT-V2:");
constexpr int hinweisDauerMs = 30000;
// The narrowest a label, check box or combo box of the module area becomes;
// the library's tool row holds eight of them side by side.
constexpr int modulSpaltenMindestbreite = 60;

// A button or menu text with its key, as the operator reads keys elsewhere.
QString mitTaste(const QString& text, const QKeySequence& taste)
{
    if (taste.isEmpty())
        return text;
    return QStringLiteral("%1 (%2)").arg(text, Tastenbelegung::fuerAnzeige(taste));
}

// A common button's caption without its key, which would leave no room for
// the words on a small screen; its tool tip leads with caption and key and
// then tells what the button does.
void knopfBeschriften(QPushButton* knopf, const QString& text, const QKeySequence& taste, const QString& erklaerung)
{
    knopf->setText(text);
    const QString kopf = mitTaste(text, taste);
    knopf->setToolTip(erklaerung.isEmpty() ? kopf : kopf + QLatin1Char('\n') + erklaerung);
}

void neuPolieren(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

ControlWindow::ControlWindow(Database* db, MediaImporter* imp, MediaLibraryModel* bibliothek,
                             DisplayManager* anzeigen, int lauf, QWidget* parent)
    : QMainWindow(parent)
    , laufId(lauf)
    , datenbank(db)
    , importer(imp)
    , bibliothekModell(bibliothek)
    , displayManager(anzeigen)
{
    setWindowTitle(tr("Lumenvia - Steuerzentrale"));
    setStatusBar(new StatusLeiste(this));
    schreibmeldungVerbinden();
    resize(1200, 700);
    const QByteArray geometrie = QSettings().value(geometrieSchluessel).toByteArray();
    if (!geometrie.isEmpty())
        restoreGeometry(geometrie);

    skinAnwenden();
    ausgabefensterAnlegen();
    // The engine answers the end of content before the live marker hears of
    // it, so it is created (and connects itself) before anything else.
    playbackController = new PlaybackController(datenbank, displayWindow, this);

    designsetBeispieleEinspielen();
    ausgabeEinstellungenAnwenden();
    // The slideshow answers the end of content after the engine.
    diashowController = new OrdnerDiashowController(displayWindow, this);
    if (importer) {
        connect(importer, &MediaImporter::pptxKonvertierungFehlgeschlagen, this,
                &ControlWindow::onPptxKonvertierungFehlgeschlagen);
        // A conversion takes seconds while the window keeps running: the
        // operator sees why the import has not finished yet.
        connect(importer, &MediaImporter::pptxKonvertierungLaeuft, this, [this](const QString& datei, bool laeuft) {
            const QString text = tr("PowerPoint-Datei \"%1\" wird umgewandelt …").arg(datei);
            if (laeuft)
                statusBar()->showMessage(text);
            else if (statusBar()->currentMessage() == text)
                statusBar()->clearMessage();
        });
    }

    modulreiterAnlegen();
    connect(displayWindow, &DisplayWindow::inhaltGewechselt, this, &ControlWindow::inhaltGewechseltVerbuchen);
    connect(displayWindow, &DisplayWindow::inhaltBeendet, this, &ControlWindow::inhaltBeendetVerbuchen);
    bibliothekVerbinden();
    wiedergabeVerbinden();
    durchsuchenVerbinden();
    wettbewerbVerbinden();
    kalenderVerbinden();
    vermeldungenVerbinden();
    liederVerbinden();
    bibelVerbinden();
    goldenerVersVerbinden();
    notizenVerbinden();
    diashowVerbinden();
    liveQuelleVerbinden();

    modulReiterAufbauen();
    if (displayManager) {
        connect(displayManager, &DisplayManager::bildschirmGeometrieGeaendert, this,
                &ControlWindow::bildschirmGeometrieGeaendert);
    }

    liveMarkierung = new LiveMarkierung(this);
    if (bibliothekView)
        bibliothekView->liveMarkierungSetzen(liveMarkierung);
    browserView->liveMarkierungSetzen(liveMarkierung);
    playlistView->liveMarkierungSetzen(liveMarkierung);
    modulkopfFarbenAnwenden();
    // The playlist chosen while the tab was built may carry its own background.
    hintergrundAufDisplayWindowAnwenden();

    for (const Modulreiter& reiter : std::as_const(modulreiter))
        reiter.seite->setObjectName(reiter.kennung);
    modulLeiste->setMovable(true);
    modulLeiste->setToolTip(tr("Reiter lassen sich mit der Maus in eine andere Reihenfolge ziehen."));
    modulReihenfolgeWiederherstellen();
    modulReiterAktualisieren();
    // Only now: restoring the order moves tabs itself.
    connect(modulLeiste, &QTabBar::tabMoved, this, &ControlWindow::modulReihenfolgeSpeichern);

    gemeinsameKnoepfeAnlegen();
    hauptSplitterAufbauen();

    connect(wiedergabeView, &WiedergabeSteuerungView::luvoAngefordert, this, [this](QScreen* bildschirm) {
        onLuvoAngefordert(bildschirm);
        // Going live shows the standard state; a playlist that was started
        // before puts its current entry on the projector and runs on.
        if (ausgabeIstLive())
            playbackController->ausgabeLiveGeschaltet();
    });
    connect(wiedergabeView, &WiedergabeSteuerungView::unluvoAngefordert, this,
            &ControlWindow::onHauptbildschirmFreigeben);

    menuesAnlegen();
    belegbareShortcutsNeuLaden();

    statusBar()->showMessage(tr("Bereit. Dateien per Drag & Drop in die Bibliothek ziehen."));

    bildschirmwahlBeimStart();

    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(datenbank->wiedergabeLogAltbestandBereinigen(&fehler),
                                         tr("Bereinigung des Wiedergabeprotokolls"), fehler);
    if (bibliothekModell)
        bibliothekModell->neuLaden();

    if (laufId > 0) {
        selbstueberwachung = new Selbstueberwachung(datenbank, laufId, this);
        connect(selbstueberwachung, &Selbstueberwachung::speicherVerdacht, this,
                &ControlWindow::speicherVerdachtMelden);
    }

    // Runs once the event loop (or the splash screen's wait) processes events,
    // so the report comes when the operator can see it.
    QTimer::singleShot(0, this, &ControlWindow::unsaubereLaeufeMelden);
    bibliothekspruefungenPlanen();
    oberflaecheneinstellungenAnwenden();

    Spaltenbreite::quetschbarMachen(wiedergabeView, 120);
    Spaltenbreite::quetschbarMachen(playlistView, 120);
    // The common buttons and the module tabs: together with the two columns
    // above, the whole window fits a 1280 x 720 operator screen.
    Spaltenbreite::quetschbarMachen(hauptSplitter->widget(2), modulSpaltenMindestbreite);
    wortumbruchReservieren(wiedergabeView);
    // Every control is built: Tab leaves the notes and the tables too.
    Tabweitergabe::einrichten(this);
    mindestgroesseBereit = true;
    mindestgroesseFestlegen();
}

void ControlWindow::mindestgroesseFestlegen()
{
    // Not while the window is being built: the columns' widgets are not yet
    // allowed to shrink, and a minimum from then would widen the window.
    if (!mindestgroesseBereit || !hauptSplitter)
        return;
    // The one place that decides how small the window gets: the columns'
    // own smallest widths (buttons, the preview, the module tabs with their
    // bar in its most closed-up form) side by side. The splitter's own
    // minimum leaves out its margins; without them the smallest window would
    // give the columns less than they need, and the panel's rows would run
    // into one another.
    if (modulReiter)
        modulReiter->updateGeometry();
    if (QWidget* modulSpalte = hauptSplitter->widget(2); modulSpalte && modulSpalte->layout())
        modulSpalte->layout()->invalidate();
    const QMargins rand = hauptSplitter->contentsMargins();
    hauptSplitter->setMinimumSize(hauptSplitter->minimumSizeHint()
                                  + QSize(rand.left() + rand.right(), rand.top() + rand.bottom()));
    if (QLayout* fensterLayout = layout())
        fensterLayout->invalidate();
}

void ControlWindow::wortumbruchReservieren(QWidget* spalte)
{
    // Word-wrapped rows (the heading, the names, the hint box) take more
    // lines at the column's narrowest width than its minimum height counts;
    // the layout would then squeeze every row, the fixed preview box
    // included, so that they run into one another. The column keeps that
    // much more height in reserve.
    QLayout* layout = spalte ? spalte->layout() : nullptr;
    if (!layout)
        return;
    spalte->ensurePolished();
    layout->activate();
    const QMargins rand = layout->contentsMargins();
    const int breite = spalte->minimumSizeHint().width() - rand.left() - rand.right();
    int reserve = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* zeile = layout->itemAt(i);
        if (zeile->hasHeightForWidth())
            reserve += std::max(0, zeile->heightForWidth(breite) - zeile->minimumSize().height());
    }
    if (reserve > 0)
        spalte->setMinimumHeight(spalte->minimumSizeHint().height() + reserve);
}

ControlWindow::~ControlWindow()
{
    // The output window has no parent; nothing of it may call back into a
    // window that is being taken apart.
    if (!displayWindow)
        return;
    displayWindow->removeEventFilter(this);
    disconnect(displayWindow, nullptr, this, nullptr);
    delete diashowController;
    diashowController = nullptr;
    // The panel's preview asks through this pointer until the children go.
    delete displayWindow;
    displayWindow = nullptr;
}

void ControlWindow::ausgabeMedienBereitstellen()
{
    if (displayWindow)
        displayWindow->medienVorbereiten();
}

void ControlWindow::ausgabefensterAnlegen()
{
    displayWindow = new DisplayWindow();

    // A palette of its own, copied role by role from the style's standard
    // palette: the operator's skin never colours what the audience sees.
    const QPalette standard = QApplication::style()->standardPalette();
    QPalette eigene;
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle) {
            const auto r = static_cast<QPalette::ColorRole>(rolle);
            eigene.setBrush(gruppe, r, standard.brush(gruppe, r));
        }
    }
    displayWindow->setPalette(eigene);
    displayWindow->installEventFilter(this);
    // Without an output window the appliers do nothing; they must never
    // reach one that is gone.
    connect(displayWindow, &QObject::destroyed, this, [this] { displayWindow = nullptr; });

    connect(displayWindow, &DisplayWindow::liveQuelleFehlgeschlagen, this,
            [this](const QString& name, const QString& grund) {
                statusBar()->showMessage(tr("Live-Quelle \"%1\" konnte nicht gestartet werden: %2").arg(name, grund),
                                         10000);
            });
    // The output goes on without sound when the sound device does not
    // answer; the operator must know before the first video is silent.
    connect(displayWindow, &DisplayWindow::tonNichtVerfuegbar, this, [this] {
        const QString programm = Tonpruefung::fehlendesProgramm();
        if (!programm.isEmpty()) {
            statusBar()->showMessage(tr("Ton ist nicht verfügbar: Das Prüfprogramm „%1“ fehlt oder ist nicht "
                                        "ausführbar. Bilder, Texte und Videos laufen ohne Ton weiter.")
                                             .arg(programm),
                                     60000);
            return;
        }
        statusBar()->showMessage(displayWindow->tonGeraetFehlt()
                                     ? tr("Ton ist nicht verfügbar: Es wurde kein Audiogerät gefunden. Bilder, "
                                          "Texte und Videos laufen ohne Ton weiter.")
                                     : tr("Ton ist nicht verfügbar: Das Audiogerät antwortet nicht. Bilder, Texte "
                                          "und Videos laufen ohne Ton weiter."),
                                 60000);
    });
    connect(displayWindow, &DisplayWindow::tonWiederVerfuegbar, this,
            [this] { statusBar()->showMessage(tr("Ton ist wieder verfügbar."), 10000); });
    connect(displayWindow, &DisplayWindow::wiedergabeFehlgeschlagen, this,
            [this](const QString& datei, const QString& grund) {
                statusBar()->showMessage(
                    tr("\"%1\" kann nicht abgespielt werden: %2").arg(QFileInfo(datei).fileName(), grund), 15000);
            });
    connect(displayWindow, &DisplayWindow::wiedergabeZuKurz, this,
            [this](const QString&, const QString& meldung) { statusBar()->showMessage(meldung, 15000); });
    // A stream that broke or a first frame that never came is tried once
    // more before the entry is given up; the operator reads why.
    connect(displayWindow, &DisplayWindow::wiedergabeWiederholt, this,
            [this](const QString& datei, const QString& grund) {
                statusBar()->showMessage(
                    tr("\"%1\" wird noch einmal versucht: %2").arg(QFileInfo(datei).fileName(), grund), 15000);
            });
    connect(displayWindow, &DisplayWindow::anzeigeGeometrieKorrigiert, this, [this](const QString& text) {
        Betriebsprotokoll::schreiben(datenbank->pfad(), tr("Anzeige"), text);
    });
}

void ControlWindow::modulreiterAnlegen()
{
    // Every module tab joins here, in tab order: the page, the object name
    // under which the stored module order and visibility know it, and its
    // label. A module that is not part of the program yet holds its place
    // with an empty page, so that stored orders keep their meaning.
    const auto platzhalter = [this] { return new QWidget(this); };

    // The playlist tab stands in the splitter, not among the module tabs.
    playlistView = new PlaylistEditorView(datenbank, importer, this);

    QWidget* bibliothekSeite = nullptr;
    if (importer && bibliothekModell) {
        bibliothekView = new MediaLibraryView(datenbank, importer, bibliothekModell, this);
        bibliothekSeite = bibliothekView;
    } else {
        bibliothekSeite = platzhalter();
    }
    // The browser's stills are kept beside the database file.
    browserView = new DateisystemBrowserView(
            datenbank, QFileInfo(datenbank->pfad()).absoluteDir().filePath(QStringLiteral("vorschauen")), this);
    zeitReiter = platzhalter();
    liveQuelleView = new LiveQuelleNavigatorView(datenbank, this);
    wettbewerbView = new WettbewerbNavigatorView(datenbank, this);
    kalenderView = new KalenderNavigatorView(datenbank, this);
    bibeltextView = new BibeltextNavigatorView(datenbank, this);
    vermeldungView = new VermeldungNavigatorView(datenbank, this);
    liederbuchView = new LiederbuchNavigatorView(datenbank, this);
    goldenerVersView = new GoldenerVersNavigatorView(datenbank, this);

    modulreiter = {
        {browserView, QStringLiteral("durchsuchen"), tr("Durchsuchen")},
        {bibliothekSeite, QStringLiteral("bibliothek"), tr("Bibliothek")},
        {bibeltextView, QStringLiteral("bibel"), tr("Bibel")},
        {goldenerVersView, QStringLiteral("goldenervers"), tr("Goldener Vers")},
        {liederbuchView, QStringLiteral("lieder"), tr("Lieder")},
        {vermeldungView, QStringLiteral("vermeldungen"), tr("Vermeldungen")},
        {zeitReiter, QStringLiteral("zeit"), tr("Countdown")},
        {liveQuelleView, QStringLiteral("livequelle"), tr("Live-Quelle")},
        {wettbewerbView, QStringLiteral("wettbewerb"), tr("Wettbewerb")},
        {kalenderView, QStringLiteral("kalender"), tr("Kalender")},
    };

    wiedergabeView = new WiedergabeSteuerungView(datenbank, playbackController, displayManager, this);
}

void ControlWindow::bibliothekVerbinden()
{
    if (!bibliothekView)
        return;
    connect(bibliothekView, &MediaLibraryView::medienobjektAktiviert, this,
            [this](const MediaObject& obj) { onMedienobjektAktiviert(obj, Wiedergabeherkunft::Bibliothek); });
    connect(bibliothekView, &MediaLibraryView::zurPlaylistHinzufuegenAngefordert, playlistView,
            &PlaylistEditorView::eintragHinzufuegen);
    connect(bibliothekView, &MediaLibraryView::dateienImportierenAngefordert, this,
            &ControlWindow::onDateienImportieren);
    connect(bibliothekView, &MediaLibraryView::ordnerImportierenAngefordert, this,
            &ControlWindow::onOrdnerImportieren);
    connect(bibliothekView, &MediaLibraryView::wiederholenAngefordert, this,
            [this](bool an) { displayWindow->wiederholenSetzen(an, Wiedergabeherkunft::Bibliothek); });
    connect(bibliothekView, &MediaLibraryView::stopAngefordert, this, &ControlWindow::onStandardzustandAnfordern);
}

void ControlWindow::wiedergabeVerbinden()
{
    connect(playbackController, &PlaybackController::aktuellerEintragGeaendert, playlistView,
            &PlaylistEditorView::aufPositionSpringen);
    connect(playbackController, &PlaybackController::aktuellerEintragGeaendert, this,
            &ControlWindow::playlistEintragVerbuchen);
    connect(playlistView, &PlaylistEditorView::meldung, this, [this](const QString& text) {
        if (!text.isEmpty())
            statusBar()->showMessage(text, 10000);
    });
    // Only the very text goes: a later message stays.
    connect(playlistView, &PlaylistEditorView::meldungUeberholt, this, [this](const QString& text) {
        if (statusBar()->currentMessage() == text)
            statusBar()->clearMessage();
    });
    connect(playlistView, &PlaylistEditorView::aktivePlaylistGeaendert, playbackController,
            &PlaybackController::playlistSetzen);
    // Only the background of the standard state follows the playlist; a
    // switch never takes down what is on the output or ends black.
    connect(playlistView, &PlaylistEditorView::hintergrundGeaendert, this,
            &ControlWindow::hintergrundAufDisplayWindowAnwenden);
    connect(playlistView, &PlaylistEditorView::playlistInhaltGeaendert, playbackController,
            &PlaybackController::eintraegeNeuLaden);
    connect(playlistView, &PlaylistEditorView::eintragDirektwiedergabeAngefordert, this,
            &ControlWindow::onPlaylistDirektwiedergabeAngefordert);
    // Play starts the entry the operator marked in the tab.
    playbackController->markierungQuelleSetzen([this] { return playlistView->markierterEintragId(); });
    connect(playlistView, &PlaylistEditorView::eintragMarkiert, wiedergabeView,
            &WiedergabeSteuerungView::markierungGeaendert);
    connect(playlistView, &PlaylistEditorView::eintragMarkiert, playbackController,
            &PlaybackController::markiertenVorbereiten);
    // The tab chose its playlist while it was built, before anyone listened.
    playbackController->playlistSetzen(playlistView->aktivePlaylistId());
    QTimer::singleShot(1200, playbackController, &PlaybackController::zeitfensterBeimStartPruefen);

    connect(wiedergabeView, &WiedergabeSteuerungView::springenAngefordert, displayWindow,
            &DisplayWindow::wiedergabePositionSetzen);
    // The log keeps the engine's terse decision; the operator reads a sentence.
    connect(playbackController, &PlaybackController::bedienerHinweis, this,
            [this](const QString& text) { statusBar()->showMessage(text, 10000); });
    // The panel's preview shows what the projector shows, whoever put it
    // there: a new medium or slide, another page, a turned document page.
    // The picture is made off the GUI thread from the output's own pixels.
    wiedergabeView->ausgabeBildQuelleSetzen(
            [this](const QSize& rahmen) { return displayWindow && displayWindow->vorschauAnfordern(rahmen); });
    connect(displayWindow, &DisplayWindow::vorschauBildFertig, wiedergabeView,
            &WiedergabeSteuerungView::ausgabeBildEingetroffen);
    connect(displayWindow, &DisplayWindow::inhaltGewechselt, wiedergabeView,
            &WiedergabeSteuerungView::ausgabeBildAktualisieren);
    connect(displayWindow, &DisplayWindow::zeitAnzeigeBeendet, wiedergabeView,
            &WiedergabeSteuerungView::ausgabeBildAktualisieren);
    connect(displayWindow, &DisplayWindow::dokumentSeiteGewechselt, wiedergabeView,
            &WiedergabeSteuerungView::ausgabeBildAktualisieren);
    // A video's first frame replaces the picture before it.
    connect(displayWindow, &DisplayWindow::projektorInhaltGewechselt, wiedergabeView,
            &WiedergabeSteuerungView::ausgabeBildAktualisieren);
    connect(wiedergabeView, &WiedergabeSteuerungView::einzelWiederholungGewuenscht, playbackController,
            &PlaybackController::einzelWiederholungSetzen);
    connect(wiedergabeView, &WiedergabeSteuerungView::aufnahmeMeldung, this,
            [this](const QString& text) { statusBar()->showMessage(text, 8000); });
}

void ControlWindow::modulReiterAufbauen()
{
    hauptSplitter = new QSplitter(this);
    modulReiter = new ModulReiterWidget(this);
    modulLeiste = modulReiter->leiste();

    for (const Modulreiter& reiter : std::as_const(modulreiter))
        modulReiter->addTab(reiter.seite, QString());
    for (int i = 0; i < modulReiter->count() && i < modulreiter.size(); ++i)
        modulLeiste->modulSetzen(i, modulreiter.at(i).kennung, modulreiter.at(i).titel);
}

void ControlWindow::gemeinsameKnoepfeAnlegen()
{
    zurPlaylistKnopf = new UmbrechenderKnopf(this);
    zurPlaylistKnopf->setProperty("aktion", QStringLiteral("playlist"));
    liveAnzeigenKnopf = new UmbrechenderKnopf(this);
    liveAnzeigenKnopf->setProperty("aktion", QStringLiteral("live"));
    stopKnopf = new UmbrechenderKnopf(this);
    stopKnopf->setProperty("aktion", QStringLiteral("stop"));
    stopKnopf->setProperty(
            "erklaerung",
            tr("Leert das Bild auf dem Beamer: Er zeigt danach das Standardbild, die Live-Markierung verschwindet. "
               "Liegt eine Bauchbinde über dem Bild, geht beim ersten Druck nur sie weg. Esc tut dasselbe.")
            + QStringLiteral("\n\n")
            + tr("Eine laufende Playlist schaltet danach nicht weiter, sie bleibt an ihrem Eintrag stehen. Anhalten "
                 "und an den Anfang: der Knopf ⏹ in der Wiedergabe."));
    screenExportKnopf = new UmbrechenderKnopf(this);
    screenExportKnopf->setProperty("aktion", QStringLiteral("export"));
    screenExportKnopf->setProperty(
            "erklaerung", tr("Aktuelle Anzeige als Bilddatei sichern - funktioniert auch ohne aktiven LUVO."));
    bauchbindeKnopf = new UmbrechenderKnopf(this);
    bauchbindeSchaltflaecheAktualisieren();

    gemeinsameKnoepfeVerbinden();
    screenExportVerbinden();
}

void ControlWindow::hauptSplitterAufbauen()
{
    // Two rows: in one, five captions would leave a word each on a laptop
    // screen. Within a row the buttons share the width by their captions.
    auto* knopfZeilen = new QVBoxLayout();
    for (const QList<QPushButton*>& reihe : {QList<QPushButton*>{zurPlaylistKnopf, liveAnzeigenKnopf, stopKnopf},
                                             QList<QPushButton*>{screenExportKnopf, bauchbindeKnopf}}) {
        auto* knopfZeile = new QHBoxLayout();
        for (QPushButton* knopf : reihe)
            knopfZeile->addWidget(knopf);
        knopfZeilen->addLayout(knopfZeile);
    }

    auto* modulBereich = new QWidget(this);
    auto* spalte = new QVBoxLayout(modulBereich);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(knopfZeilen);
    spalte->addWidget(modulReiter, 1);
    modulNutzung = new Bereichsnutzung(modulBereich, this);
    arbeitsplatz = new Arbeitsplatz(this, this);
    // A tab brought to the front (not by following the playlist) is where
    // the next keys are meant to act.
    connect(modulReiter, &QTabWidget::currentChanged, arbeitsplatz, &Arbeitsplatz::reiterGewechselt);

    hauptSplitter->addWidget(wiedergabeView);
    hauptSplitter->addWidget(playlistView);
    hauptSplitter->addWidget(modulBereich);
    for (QWidget* flaeche : {static_cast<QWidget*>(wiedergabeView), static_cast<QWidget*>(playlistView)}) {
        flaeche->setProperty("flaeche", QStringLiteral("panel"));
        flaeche->setAttribute(Qt::WA_StyledBackground);
        neuPolieren(flaeche);
    }
    hauptSplitter->setHandleWidth(8);
    // Dragged too far, a handle would fold a whole column away (the playlist
    // beside a widened module tab); columns stop at their smallest width.
    hauptSplitter->setChildrenCollapsible(false);
    hauptSplitter->setContentsMargins(8, 6, 8, 4);
    hauptSplitter->setStretchFactor(0, 1);
    hauptSplitter->setStretchFactor(1, 1);
    hauptSplitter->setStretchFactor(2, 2);

    const QByteArray gespeichert = datenbank->einstellungUiSplitterZustand();
    if (gespeichert.startsWith(layoutPraefix))
        SplitterZustand::wiederherstellen(hauptSplitter, gespeichert.mid(layoutPraefix.size()));
    setCentralWidget(hauptSplitter);
}

void ControlWindow::menuesAnlegen()
{
    QMenu* datei = menuBar()->addMenu(tr("&Datei"));
    connect(datei->addAction(tr("Dateien importieren...")), &QAction::triggered, this,
            &ControlWindow::onDateienImportieren);
    connect(datei->addAction(tr("Ordner importieren...")), &QAction::triggered, this,
            &ControlWindow::onOrdnerImportieren);
    datei->addSeparator();
    connect(datei->addAction(tr("Bibelübersetzungen verwalten...")), &QAction::triggered, this,
            &ControlWindow::onBibeluebersetzungenVerwalten);
    connect(datei->addAction(tr("Liederbücher verwalten...")), &QAction::triggered, this,
            &ControlWindow::onLiederbuecherVerwalten);
    datei->addSeparator();
    QAction* beenden = datei->addAction(tr("Beenden"));
    beenden->setShortcut(Tastenbelegung::sequenz(datenbank, QStringLiteral("beenden")));
    connect(beenden, &QAction::triggered, this, &QWidget::close);

    const auto seitenEintrag = [&](QMenu* menue, EinstellungenDialog::Reiter reiter) {
        connect(menue->addAction(EinstellungenDialog::reiterName(reiter) + QStringLiteral("...")), &QAction::triggered,
                this, [this, reiter] { einstellungenOeffnen(reiter); });
    };
    QMenu* einstellungen = menuBar()->addMenu(tr("&Einstellungen"));
    QAction* alle = einstellungen->addAction(tr("Alle Einstellungen..."));
    alle->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    connect(alle, &QAction::triggered, this, &ControlWindow::onEinstellungenGeklickt);
    einstellungen->addSeparator();
    for (const auto reiter : {EinstellungenDialog::Allgemein, EinstellungenDialog::BibliothekUndDaten,
                              EinstellungenDialog::Anzeige, EinstellungenDialog::Tastenkombinationen})
        seitenEintrag(einstellungen, reiter);
    einstellungen->addSeparator();
    QMenu* darstellung = einstellungen->addMenu(tr("Darstellung"));
    for (const auto reiter : {EinstellungenDialog::Bibeltext, EinstellungenDialog::Liedtext,
                              EinstellungenDialog::Vermeldungen, EinstellungenDialog::Kalender,
                              EinstellungenDialog::GoldenerVers})
        seitenEintrag(darstellung, reiter);
    for (const auto reiter : {EinstellungenDialog::Bauchbinde, EinstellungenDialog::ScreenExport})
        seitenEintrag(einstellungen, reiter);

    QMenu* werkzeuge = menuBar()->addMenu(tr("&Werkzeuge"));
    werkzeugeAnlegen(werkzeuge);
    fundbueroEintragAnlegen(werkzeuge);

    QMenu* hilfe = menuBar()->addMenu(tr("&Hilfe"));
    connect(hilfe->addAction(tr("Bedienungsanleitung anzeigen...")), &QAction::triggered, this,
            &ControlWindow::onBedienungsanleitungAnzeigen);
    hilfe->addSeparator();
    connect(hilfe->addAction(tr("Über Lumenvia...")), &QAction::triggered, this, &ControlWindow::onUeberAnzeigen);
}

void ControlWindow::belegbareShortcutsNeuLaden()
{
    qDeleteAll(belegbareShortcuts);
    belegbareShortcuts.clear();

    struct SchaltflaechenTaste
    {
        QPushButton* knopf;
        QString aktion;
        QString beschriftung;
        const char* name;
    };
    const QList<SchaltflaechenTaste> knoepfe = {
        {zurPlaylistKnopf, QStringLiteral("playlist_hinzufuegen"), tr("Zur Playlist hinzufügen"), "gemeinsamZurPlaylist"},
        {liveAnzeigenKnopf, QStringLiteral("live_anzeigen"), tr("Live anzeigen"), "gemeinsamLiveAnzeigen"},
        {stopKnopf, QStringLiteral("stop"), tr("Bild leeren"), "gemeinsamStop"},
        {screenExportKnopf, QStringLiteral("screen_export"), tr("Screen-Export"), "gemeinsamScreenExport"},
        {bauchbindeKnopf, QStringLiteral("bauchbinde"), QString(), "gemeinsamBauchbinde"},
    };
    for (const SchaltflaechenTaste& k : knoepfe) {
        if (!k.knopf)
            continue;
        k.knopf->setObjectName(QString::fromLatin1(k.name));
        const QKeySequence taste = Tastenbelegung::sequenz(datenbank, k.aktion);
        if (!k.beschriftung.isEmpty())
            knopfBeschriften(k.knopf, k.beschriftung, taste, k.knopf->property("erklaerung").toString());
        k.knopf->setShortcut(taste);
    }
    bauchbindeSchaltflaecheAktualisieren();

    // The window-wide keys. A key without its function yet is made all the
    // same, so that it is already taken in this window; the functions of
    // black screen, emergency content, ending playback and the soft
    // fade-out fill in their rows.
    struct Belegung
    {
        QString aktion;
        void (ControlWindow::*slot)();
    };
    const QList<Belegung> belegungen = {
        {QStringLiteral("black_screen"), &ControlWindow::onBlackScreenUmschalten},
        {QStringLiteral("notfall_anzeigen"), &ControlWindow::onNotfallUmschalten},
        {QStringLiteral("wiedergabe_beenden"), &ControlWindow::onAnzeigeUnterbrechen},
        {QStringLiteral("sanft_ausblenden"), &ControlWindow::onSanftAusblenden},
    };
    for (const Belegung& b : belegungen) {
        const QKeySequence taste = Tastenbelegung::sequenz(datenbank, b.aktion);
        if (taste.isEmpty())
            continue;
        auto* kurzbefehl = new QShortcut(taste, this);
        kurzbefehl->setContext(Qt::WindowShortcut);
        if (b.slot)
            connect(kurzbefehl, &QShortcut::activated, this, b.slot);
        belegbareShortcuts << kurzbefehl;
    }
}

void ControlWindow::bauchbindeSchaltflaecheAktualisieren()
{
    if (!bauchbindeKnopf)
        return;
    const QKeySequence taste = Tastenbelegung::sequenz(datenbank, QStringLiteral("bauchbinde"));
    if (displayWindow && displayWindow->zeigtBauchbinde()) {
        const BauchbindeAuslassung auslassung = displayWindow->bauchbindeAuslassung();
        if (auslassung.gekuerzt())
            // Where the operator's eyes are when the band goes on.
            knopfBeschriften(bauchbindeKnopf,
                             tr("● Bauchbinde AUSblenden (gekürzt: −%1 Wörter)").arg(auslassung.ausgelasseneWoerter),
                             taste,
                             tr("Eine Bauchbinde liegt gerade über dem Bild. Drücken blendet sie aus.")
                                     + QLatin1Char('\n') + bauchbindeKuerzungsText());
        else
            knopfBeschriften(bauchbindeKnopf, tr("● Bauchbinde AUSblenden"), taste,
                             tr("Eine Bauchbinde liegt gerade über dem Bild. Drücken blendet sie aus."));
        bauchbindeKnopf->setProperty("aktion", QStringLiteral("bauchbinde_aktiv"));
    } else {
        knopfBeschriften(bauchbindeKnopf, tr("Bauchbinde EINblenden"), taste,
                         tr("Inhalt des aktiven Moduls über das laufende Bild legen."));
        bauchbindeKnopf->setProperty("aktion", QStringLiteral("bauchbinde"));
    }
    neuPolieren(bauchbindeKnopf);
    bauchbindeKnopf->setShortcut(taste);
}

void ControlWindow::bildschirmwahlBeimStart()
{
    connect(wiedergabeView, &WiedergabeSteuerungView::bildschirmVomBedienerGewaehlt, this,
            &ControlWindow::zielbildschirmGewaehlt);
    if (displayManager) {
        connect(displayManager, &DisplayManager::bildschirmeGeaendert, this,
                &ControlWindow::zielbildschirmNachziehen);
    }
    // "speichern" with no stored name is a first start: the operator is
    // asked as with "abfragen", or the first go-live would land on the
    // first screen, as a rule the operator's own.
    const QString gespeichert = datenbank->einstellungBildschirmGespeicherterName();
    if (datenbank->einstellungBildschirmAuswahlVerhalten() == QLatin1String("speichern") && !gespeichert.isEmpty()) {
        wiedergabeView->bildschirmPerNameAuswaehlen(gespeichert);
        return;
    }
    // Once the window is on screen, so that the question has it as parent
    // and does not come up over the splash screen while the start goes on.
    bildschirmFrageAusstehend = true;
    installEventFilter(this);
}

void ControlWindow::skinAnwenden()
{
    Fehlschlag fehler;
    if (!SkinManager::setzen(datenbank->einstellungErscheinungsbild(), &fehler))
        qWarning().noquote() << "Erscheinungsbild nicht ladbar:" << fehler;
    const Skin& skin = SkinManager::aktiv();

    // A folder private to this user: in a shared temporary folder another
    // user could otherwise plant the pictures the style sheet points to.
    fehler.clear();
    const QString css = SkinManager::stylesheet(skin, SkinManager::symbolOrdner(), &fehler);
    if (css.isEmpty()) {
        qWarning().noquote() << "Erscheinungsbild nicht anwendbar:" << fehler;
        return;
    }
    QApplication::setPalette(SkinManager::palette(skin));
    setStyleSheet(css);
    modulkopfFarbenAnwenden();
    skinVordergrundNachziehen(this);
}

void ControlWindow::modulkopfFarbenAnwenden()
{
    if (!modulLeiste)
        return;
    // The stored skin even when activating it failed, as long as it loads.
    const QString id = SkinManager::gueltigeId(datenbank->einstellungErscheinungsbild());
    Skin skin = SkinManager::aktiv();
    if (skin.id != id) {
        const Skin geladen = SkinManager::laden(id);
        if (!geladen.id.isEmpty())
            skin = geladen;
    }
    modulLeiste->farbenSetzen(skin.farbe(QStringLiteral("reiter_text")), skin.farbe(QStringLiteral("reiter_aktiv")));
    if (bibliothekView)
        bibliothekView->liveMarkierungFarbeSetzen(skin.farbe(QStringLiteral("live")));
    if (browserView)
        browserView->liveMarkierungFarbeSetzen(skin.farbe(QStringLiteral("live")));
    if (playlistView) {
        playlistView->liveMarkierungFarbeSetzen(skin.farbe(QStringLiteral("live")));
        const Skin& aktiv = SkinManager::aktiv();
        playlistView->zeilenFarbenSetzen(aktiv.farbe(QStringLiteral("text_deaktiviert")),
                                         aktiv.farbe(QStringLiteral("trennlinie")),
                                         aktiv.farbe(QStringLiteral("abschnitt")));
    }
}

void ControlWindow::onDateienImportieren()
{
    if (!importer || !bibliothekModell)
        return;
    const QStringList dateien = Dateidialoge::dateienOeffnen(this, tr("Dateien importieren"), Dateidialoge::medien);
    if (dateien.isEmpty())
        return;
    int erfolge = 0;
    QString platzFehler;
    Importbericht bericht;
    for (const QString& datei : dateien) {
        Fehlschlag fehler;
        if (importer->importiereDatei(datei, &fehler, false, bibliothekModell->aktuellerOrdner()) >= 0)
            ++erfolge;
        // On a full disk every further file would fail alike.
        else if (importer->platzFehlte()) {
            platzFehler = fehler;
            break;
        } else {
            bericht.abgelehnt(datei, fehler);
        }
    }
    bibliothekModell->neuLaden();
    statusBar()->showMessage(
            tr("%1 von %2 Datei(en) importiert.").arg(QString::number(erfolge), QString::number(dateien.size())));
    importberichtZeigen(bericht, platzFehler);
}

void ControlWindow::importberichtZeigen(const Importbericht& bericht, const QString& platzFehler)
{
    // The files not taken, each with its reason; a full disk in a box of its own.
    if (!bericht.leer())
        Fehlerbox::zeigen(this, QMessageBox::Information, Importbericht::titel(), bericht.importText());
    if (!platzFehler.isEmpty())
        Fehlerbox::zeigen(this, QMessageBox::Warning, tr("Import unvollständig"), platzFehler);
}

void ControlWindow::onOrdnerImportieren()
{
    if (!importer || !bibliothekModell)
        return;
    const QString ordner = Dateidialoge::ordnerWaehlen(this, tr("Ordner importieren"), Dateidialoge::medien);
    if (ordner.isEmpty())
        return;
    Fehlschlag fehler;
    Importbericht bericht;
    const QList<int> ids = importer->importiereOrdner(ordner, &fehler, bibliothekModell->aktuellerOrdner(), &bericht);
    bibliothekModell->neuLaden();
    statusBar()->showMessage(tr("%1 Datei(en) importiert.").arg(ids.size()));
    importberichtZeigen(bericht, importer->platzFehlte() ? fehler : QString());
}

void ControlWindow::onOrdnerZurPlaylistHinzufuegen(const QList<QString>& dateipfade)
{
    if (!importer)
        return;
    QList<MediaObject> objekte;
    Importbericht fehlgeschlagen;
    for (const QString& pfad : dateipfade) {
        Fehlschlag fehler;
        // Into the library root, whatever folder the library shows.
        const int id = importer->importiereDatei(pfad, &fehler, false, -1);
        const MediaObject objekt = id >= 0 ? datenbank->medienobjektLaden(id, &fehler) : MediaObject();
        if (objekt.id < 0)
            fehlgeschlagen.abgelehnt(pfad, fehler);
        else
            objekte << objekt;
    }
    // One batch: at most one question for a missing playlist and one notice
    // about display times for the whole folder.
    playlistView->eintraegeHinzufuegen(objekte);
    // Declining to create a playlist leaves nothing added; the status must
    // not claim otherwise.
    const int hinzugefuegt = playlistView->aktivePlaylistId() >= 0 ? static_cast<int>(objekte.size()) : 0;
    if (bibliothekModell)
        bibliothekModell->neuLaden();

    if (!fehlgeschlagen.leer()) {
        Fehlerbox::zeigen(this, QMessageBox::Warning, tr("Teilweise fehlgeschlagen"),
                          fehlgeschlagen.text(tr("%1 von %2 Dateien konnten nicht importiert werden:")
                                                      .arg(QString::number(fehlgeschlagen.anzahl()),
                                                           QString::number(dateipfade.size()))));
    }
    // "1 Datei", never "1 Dateien".
    statusBar()->showMessage(hinzugefuegt == 1 ? tr("1 Datei zur Playlist hinzugefügt.")
                                               : tr("%1 Dateien zur Playlist hinzugefügt.").arg(hinzugefuegt));
}

void ControlWindow::speicherVerdachtMelden(const QString& meldung)
{
    statusBar()->showMessage(meldung, hinweisDauerMs);
    Betriebsprotokoll::schreiben(datenbank->pfad(), tr("Selbstüberwachung"), meldung);
}

void ControlWindow::unsaubereLaeufeMelden()
{
    const QList<ProgrammlaufInfo> laeufe = datenbank->programmlaeufeUnsauberBeendet(laufId);
    if (laeufe.isEmpty())
        return;

    QStringList zeilen;
    for (const ProgrammlaufInfo& lauf : laeufe) {
        const QString start = Datumstext::datumUhrzeit(lauf.startZeitpunkt.toLocalTime());
        const QString speicher = lauf.speicherMaxKb > 0
                ? tr(", höchster Speicherverbrauch %1 MB").arg(lauf.speicherMaxKb / 1024)
                : QString();

        QString zeile = tr("• Start am %1").arg(start);
        if (!lauf.version.isEmpty())
            zeile += tr(" (Version %1)").arg(lauf.version);
        zeilen << zeile + speicher;

        // One multi-argument arg(): a stored version text holding "%3" must
        // not be taken for a place-holder of the next argument.
        const QString version = lauf.version.isEmpty() ? QString() : tr(", Version %1").arg(lauf.version);
        Betriebsprotokoll::schreiben(
                datenbank->pfad(), tr("Programmlauf"),
                tr("Die Sitzung vom %1 wurde nicht ordnungsgemäß beendet (Absturz, ausgeschalteter Rechner "
                   "oder Task-Manager)%2%3.")
                        .arg(start, version, speicher));
        Fehlschlag fehler;
        datenbank->schreibmeldung().ergebnis(datenbank->programmlaufAlsGemeldetMarkieren(lauf.id, &fehler),
                                             tr("Laufprotokoll"), fehler);
    }

    const int anzahl = static_cast<int>(laeufe.size());
    const QString kopf = anzahl == 1 ? tr("Die vorige Sitzung wurde nicht ordnungsgemäß beendet.")
                                     : tr("%n frühere Sitzungen wurden nicht ordnungsgemäß beendet.", nullptr, anzahl);
    const QString text =
            kopf + QStringLiteral("\n\n") + zeilen.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
            + tr("Das kann ein Absturz gewesen sein, aber auch ein ausgeschalteter Rechner oder ein Beenden über "
                 "den Task-Manager. Vor jedem Start legt Lumenvia eine Sicherung der Datenbank an; gelingt das "
                 "einmal nicht, sagt es das beim Start.\n\nBitte melden Sie diesen Hinweis, wenn Sie ihn öfter sehen. Er ist "
                 "der einzige Weg, von einem Absturz überhaupt zu erfahren.");

    statusBar()->showMessage(anzahl == 1
                                     ? tr("Hinweis: Die vorige Sitzung wurde nicht ordnungsgemäß beendet.")
                                     : tr("Hinweis: %n frühere Sitzungen wurden nicht ordnungsgemäß beendet.",
                                          nullptr, anzahl),
                             hinweisDauerMs);

    QMessageBox box(QMessageBox::Information, tr("Hinweis zur letzten Sitzung"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ControlWindow::closeEvent(QCloseEvent* event)
{
    // Text and notes typed a moment ago are written before anything ends;
    // a text that cannot be written keeps the window open if the operator
    // wishes.
    if (!notizenSichern()) {
        event->ignore();
        return;
    }
    if (selbstueberwachung)
        selbstueberwachung->laufBeenden();
    else if (laufId > 0) {
        Fehlschlag fehler;
        datenbank->schreibmeldung().ergebnis(datenbank->programmlaufBeenden(laufId, 0, 0, 0, &fehler),
                                             tr("Laufprotokoll"), fehler);
    }

    // The output leaves the screen before the layout is saved.
    onHauptbildschirmFreigeben();
    bauchbindeAktiv = false;
    bauchbindeSchaltflaecheAktualisieren();

    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(
            datenbank->einstellungUiSplitterZustandSetzen(layoutPraefix + SplitterZustand::sichern(hauptSplitter),
                                                          &fehler),
                                         tr("Aufteilung des Fensters"), fehler);
    QSettings().setValue(geometrieSchluessel, saveGeometry());

    if (importer) {
        const int bereinigt = importer->thumbnailsBereinigen();
        if (bereinigt > 0)
            qInfo().noquote() << QStringLiteral("%1 verwaiste Thumbnail(s) beim Beenden bereinigt.").arg(bereinigt);
    }

    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        if (displayWindow)
            displayWindow->programmendeVorbereiten();
        // The output has left the screen: the playback log's last rows are
        // on the disk before anyone takes the program for ended.
        if (playbackController)
            playbackController->wiedergabeprotokoll()->abwarten();
        emit beendet();
    }
}
