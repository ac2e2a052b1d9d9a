#include "playlist/wiedergabesteuerungview.h"

#include "app/strichbindung.h"
#include "database/database.h"
#include "media/sprungregler.h"
#include "output/displaymanager.h"
#include "playlist/eintragsname.h"
#include "playlist/einzeiligesschild.h"
#include "playlist/flextextview.h"
#include "shell/tastenbelegung.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>
#include <limits>
#include <utility>

namespace {

const QString symbolZurueck = QStringLiteral("\u23EE");
const QString symbolAbspielen = QStringLiteral("\u25B6");
const QString symbolPause = QStringLiteral("\u23F8");
const QString symbolStopp = QStringLiteral("\u23F9");
const QString symbolWeiter = QStringLiteral("\u23ED");
const QString symbolWiederholungAus = QStringLiteral("\U0001F502");
const QString symbolWiederholungAn = QStringLiteral("\U0001F501");
const QString keinEintrag = QStringLiteral("\u2013");

// A gap between groups of the panel that gives way when the window is
// low (a 720-line operator screen), so that the panel never makes the
// window taller than the screen.
void abstand(QVBoxLayout* layout, int hoehe)
{
    layout->addSpacerItem(new QSpacerItem(0, hoehe, QSizePolicy::Minimum, QSizePolicy::Preferred));
}

constexpr int vorschauBreite = 220;
constexpr int vorschauHoehe = 165;
constexpr int notizenMindesthoehe = 100;

} // namespace

WiedergabeSteuerungView::WiedergabeSteuerungView(Database* datenbank, PlaybackController* controller,
                                                 DisplayManager* displayManager, QWidget* parent)
    : QWidget(parent)
    , datenbank(datenbank)
    , controller(controller)
    , displayManager(displayManager)
{
    auto* layout = new QVBoxLayout(this);
    // Tight rows: at the start size of the window (700 lines) the notes at
    // the foot still need room for their tabs and a few lines of text.
    // The rows inside keep the style's spacing.
    const QMargins rand = layout->contentsMargins();
    const int zeilenabstand = layout->spacing();
    layout->setContentsMargins(rand.left(), 0, rand.right(), 0);
    layout->setSpacing(0);

    // Go-live switch.
    ausgangSchalterRahmen = new QFrame(this);
    ausgangSchalterRahmen->setObjectName(QStringLiteral("ausgangSchalter"));
    auto* schalterLayout = new QHBoxLayout(ausgangSchalterRahmen);
    schalterLayout->setContentsMargins(2, 2, 2, 2);
    schalterLayout->setSpacing(2);
    luvoButton = new QPushButton(ausgangSchalterRahmen);
    luvoButton->setProperty("aktion", QStringLiteral("luvo"));
    unluvoButton = new QPushButton(ausgangSchalterRahmen);
    unluvoButton->setProperty("aktion", QStringLiteral("unluvo"));
    // The keys are read once: a changed key reaches the buttons with the next
    // start of the program.
    const auto tasteAnlegen = [datenbank](QPushButton* knopf, const QString& aktion, const QString& name) {
        const QKeySequence taste = Tastenbelegung::sequenz(datenbank, aktion);
        if (taste.isEmpty()) {
            knopf->setText(name);
            return;
        }
        // The text first: setting a button's text replaces its shortcut by
        // the text's mnemonic.
        knopf->setText(QStringLiteral("%1 (%2)").arg(name, Tastenbelegung::fuerAnzeige(taste)));
        knopf->setShortcut(taste);
    };
    tasteAnlegen(luvoButton, QStringLiteral("luvo"), tr("LUVO"));
    tasteAnlegen(unluvoButton, QStringLiteral("unluvo"), tr("UNLUVO"));
    schalterLayout->addWidget(luvoButton);
    schalterLayout->addWidget(unluvoButton);
    layout->addWidget(ausgangSchalterRahmen);
    abstand(layout, 8);

    ueberschriftLabel = new QLabel(tr("Vorschau und Steuerung für Playlist"), this);
    ueberschriftLabel->setWordWrap(true);
    ueberschriftLabel->setProperty("rolle", QStringLiteral("ueberschrift"));
    layout->addWidget(ueberschriftLabel);

    layout->addWidget(new QLabel(tr("Zielbildschirm:"), this));
    bildschirmAuswahl = new QComboBox(this);
    bildschirmAuswahl->setStyleSheet(QStringLiteral("font-size: 14px; padding: 6px;"));
    layout->addWidget(bildschirmAuswahl);
    abstand(layout, 12);

    // Current entry.
    layout->addWidget(new QLabel(tr("Aktuell:"), this));
    vorschauBild = new QLabel(this);
    vorschauBild->setFixedSize(vorschauBreite, vorschauHoehe);
    vorschauBild->setAlignment(Qt::AlignCenter);
    vorschauBild->setProperty("rolle", QStringLiteral("tief"));
    layout->addWidget(vorschauBild, 0, Qt::AlignHCenter);
    // One line, however long the name: a long title is shortened with the
    // whole of it in the tool tip, and the buttons below keep their place.
    aktuellLabel = new EinzeiligesSchild(tr("(nichts aktiv)"), this);
    aktuellLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(aktuellLabel);
    hinweisLabel = new QLabel(tr("Steuerung für Playlist-Inhalte"), this);
    hinweisLabel->setWordWrap(true);
    hinweisLabel->setAlignment(Qt::AlignCenter);
    hinweisLabel->setProperty("rolle", QStringLiteral("hinweisbox"));
    layout->addWidget(hinweisLabel);

    // Transport.
    auto* transport = new QHBoxLayout;
    transport->setSpacing(zeilenabstand);
    const auto transportKnopf = [this, transport](const QString& symbol, const QString& tipp) {
        auto* knopf = new QPushButton(symbol, this);
        knopf->setToolTip(tipp);
        knopf->setProperty("rolle", QStringLiteral("transport"));
        transport->addWidget(knopf);
        return knopf;
    };
    zurueckButton = transportKnopf(symbolZurueck, tr("Zurück zum vorherigen Playlist-Eintrag"));
    playPauseButton = transportKnopf(symbolAbspielen, tr("Wiedergabe starten"));
    stopButton = transportKnopf(symbolStopp, tr("Playlist anhalten und an den Anfang"));
    weiterButton = transportKnopf(symbolWeiter, tr("Weiter zum nächsten Playlist-Eintrag"));
    wiederholungButton = transportKnopf(
            symbolWiederholungAus,
            tr("Wiederholung AUS. Eingeschaltet wiederholt sie den aktuellen Eintrag endlos, statt zum nächsten zu "
               "wechseln. Wirkt unabhängig von der automatischen Wiedergabe; Weiter und Zurück bleiben jederzeit "
               "möglich."));
    wiederholungButton->setCheckable(true);
    layout->addLayout(transport);

    // Progress of a running sound or video.
    auto* fortschritt = new QHBoxLayout;
    fortschritt->setSpacing(zeilenabstand);
    fortschritt->addWidget(new QLabel(tr("Fortschritt:"), this));
    laufzeitLabel = new QLabel(this);
    fortschritt->addWidget(laufzeitLabel);
    fortschrittRegler = new SprungRegler(Qt::Horizontal, this);
    fortschrittRegler->setObjectName(QStringLiteral("playlistFortschritt"));
    fortschrittRegler->setRange(0, 0);
    fortschrittRegler->hide();
    fortschritt->addWidget(fortschrittRegler, 1);
    restzeitLabel = new QLabel(this);
    fortschritt->addWidget(restzeitLabel);
    layout->addLayout(fortschritt);

    // Volume.
    auto* lautstaerke = new QHBoxLayout;
    lautstaerke->setSpacing(zeilenabstand);
    lautstaerke->addWidget(new QLabel(tr("Lautstärke:"), this));
    lautstaerkeRegler = new QSlider(Qt::Horizontal, this);
    lautstaerkeRegler->setRange(0, 100);
    lautstaerkeRegler->setValue(100);
    lautstaerke->addWidget(lautstaerkeRegler);
    lautstaerkeLabel = new QLabel(QStringLiteral("100%"), this);
    lautstaerkeLabel->setFixedWidth(40);
    lautstaerke->addWidget(lautstaerkeLabel);
    layout->addLayout(lautstaerke);
    abstand(layout, 16);

    layout->addWidget(new QLabel(tr("Als Nächstes:"), this));
    naechstesLabel = new QLabel(keinEintrag, this);
    naechstesLabel->setWordWrap(true);
    naechstesLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(naechstesLabel);
    abstand(layout, 16);

    uhrLabel = new QLabel(this);
    uhrLabel->setObjectName(QStringLiteral("uhr"));
    uhrLabel->setAlignment(Qt::AlignCenter);
    QFont uhrSchrift(QStringLiteral("DejaVu Sans Mono"));
    uhrSchrift.setStyleHint(QFont::Monospace);
    uhrSchrift.setPointSize(26);
    uhrSchrift.setWeight(QFont::Bold);
    uhrLabel->setFont(uhrSchrift);
    layout->addWidget(uhrLabel);
    // The notes take the height that is left, but never less than their tabs
    // and a few lines: the gaps above give way first. The whole column still
    // fits a 720-line operator screen.
    flexText = new FlexTextView(datenbank, this);
    flexText->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    flexText->setMinimumHeight(notizenMindesthoehe);
    layout->addWidget(flexText, 1);

    uhrTimer = new QTimer(this);
    uhrTimer->setInterval(1000);

    // Names for diagnostics and tests; the skin styles only "uhr",
    // "playlistFortschritt" and "ausgangSchalter".
    const std::initializer_list<std::pair<QObject*, const char*>> namen{
            {bildschirmAuswahl, "bildschirmAuswahl"}, {luvoButton, "luvoButton"}, {unluvoButton, "unluvoButton"},
            {playPauseButton, "playPauseButton"}, {stopButton, "stopButton"}, {zurueckButton, "zurueckButton"},
            {weiterButton, "weiterButton"}, {wiederholungButton, "wiederholungButton"},
            {lautstaerkeRegler, "lautstaerkeRegler"}, {ueberschriftLabel, "ueberschriftLabel"},
            {hinweisLabel, "hinweisLabel"}, {lautstaerkeLabel, "lautstaerkeLabel"}, {laufzeitLabel, "laufzeitLabel"},
            {restzeitLabel, "restzeitLabel"}, {vorschauBild, "vorschauBild"}, {aktuellLabel, "aktuellLabel"},
            {naechstesLabel, "naechstesLabel"}, {uhrTimer, "uhrTimer"}};
    for (const auto& [objekt, name] : namen)
        objekt->setObjectName(QLatin1String(name));

    if (displayManager)
        connect(displayManager, &DisplayManager::bildschirmeGeaendert, this,
                &WiedergabeSteuerungView::onBildschirmeAktualisieren);
    // Every choice in the box, also of the screen already chosen, releases
    // the output; the operator goes live again on the new screen.
    connect(bildschirmAuswahl, &QComboBox::activated, this, &WiedergabeSteuerungView::unluvoAngefordert);
    connect(bildschirmAuswahl, &QComboBox::activated, this,
            [this] { emit bildschirmVomBedienerGewaehlt(aktuellAusgewaehlterBildschirm()); });
    connect(luvoButton, &QPushButton::clicked, this, &WiedergabeSteuerungView::onLuvoGeklickt);
    connect(unluvoButton, &QPushButton::clicked, this, &WiedergabeSteuerungView::onUnluvoGeklickt);
    connect(playPauseButton, &QPushButton::clicked, this, &WiedergabeSteuerungView::onPlayPauseGeklickt);
    connect(stopButton, &QPushButton::clicked, this, &WiedergabeSteuerungView::onStopGeklickt);
    connect(weiterButton, &QPushButton::clicked, this, &WiedergabeSteuerungView::onWeiterGeklickt);
    connect(zurueckButton, &QPushButton::clicked, this, &WiedergabeSteuerungView::onZurueckGeklickt);
    connect(wiederholungButton, &QPushButton::toggled, this, &WiedergabeSteuerungView::einzelWiederholungGewuenscht);
    connect(wiederholungButton, &QPushButton::toggled, this, &WiedergabeSteuerungView::wiederholungKnopfAktualisieren);
    connect(lautstaerkeRegler, &QSlider::valueChanged, this, &WiedergabeSteuerungView::onLautstaerkeGeaendert);
    connect(fortschrittRegler, &QSlider::sliderPressed, this, [this] { reglerGedrueckt = true; });
    connect(fortschrittRegler, &SprungRegler::stelleGewaehlt, this, [this](qint64 wert) {
        // Held until the release, so that progress reports do not pull the
        // handle away from under the operator's pointer while dragging.
        reglerGedrueckt = fortschrittRegler->isSliderDown();
        emit springenAngefordert(wert);
    });
    connect(controller, &PlaybackController::wiedergabeFortschrittGeaendert, this,
            &WiedergabeSteuerungView::onWiedergabeFortschrittGeaendert);
    connect(controller, &PlaybackController::zustandGeaendert, this, &WiedergabeSteuerungView::onZustandGeaendert);
    connect(controller, &PlaybackController::aktuellerEintragGeaendert, this,
            &WiedergabeSteuerungView::onAktuellerEintragGeaendert);
    connect(controller, &PlaybackController::eintraegeGeaendert, this, &WiedergabeSteuerungView::onEintraegeGeaendert);
    connect(controller, &PlaybackController::aktuellerEintragZuEnde, this,
            [this] { onZustandGeaendert(this->controller->zustand()); });
    // A picture cleared during an entry takes it off the projector without
    // another entry.
    connect(controller, &PlaybackController::zustandGeaendert, this, &WiedergabeSteuerungView::aktuellenNamenZeigen);
    // The caption names what the audience sees, so it changes when that
    // does: a video's entry with its first frame, not when it is asked for.
    connect(controller, &PlaybackController::projektorInhaltGewechselt, this,
            &WiedergabeSteuerungView::ausgabeNameAktualisieren);
    connect(controller, &PlaybackController::dokumentSeiteGewechselt, this,
            &WiedergabeSteuerungView::vorschauAktualisieren);
    connect(uhrTimer, &QTimer::timeout, this, &WiedergabeSteuerungView::onUhrzeitAktualisieren);

    onBildschirmeAktualisieren();
    ausgangZustandSetzen(false);
    uhrTimer->start();
    onUhrzeitAktualisieren();
    uhrSichtbarkeitAktualisieren();
    onZustandGeaendert(PlaybackController::Gestoppt);
}

// --- Target screen ---------------------------------------------------------------

QScreen* WiedergabeSteuerungView::aktuellAusgewaehlterBildschirm() const
{
    if (bildschirmAuswahl->currentIndex() < 0)
        return nullptr;
    return bildschirmAuswahl->currentData().value<QScreen*>();
}

bool WiedergabeSteuerungView::bildschirmPerNameAuswaehlen(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < bildschirmAuswahl->count(); ++i) {
        const QScreen* s = bildschirmAuswahl->itemData(i).value<QScreen*>();
        if (s && s->name() == name) {
            bildschirmAuswahl->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void WiedergabeSteuerungView::bildschirmAuswahlIndexSetzen(int index)
{
    if (index >= 0 && index < bildschirmAuswahl->count())
        bildschirmAuswahl->setCurrentIndex(index);
}

QStringList WiedergabeSteuerungView::verfuegbareBildschirmnamen() const
{
    QStringList namen;
    for (int i = 0; i < bildschirmAuswahl->count(); ++i)
        namen << bildschirmAuswahl->itemText(i);
    return namen;
}

QScreen* WiedergabeSteuerungView::bildschirmAnStelle(int index) const
{
    if (index < 0 || index >= bildschirmAuswahl->count())
        return nullptr;
    return bildschirmAuswahl->itemData(index).value<QScreen*>();
}

void WiedergabeSteuerungView::onBildschirmeAktualisieren()
{
    const QList<QScreen*> bildschirme =
            displayManager ? displayManager->verfuegbareBildschirme() : QList<QScreen*>();
    const auto text = [](const QScreen* s) {
        const QRect g = s->geometry();
        return QStringLiteral("%1 (%2x%3)").arg(s->name(), QString::number(g.width()), QString::number(g.height()));
    };

    // The same screens as before: only a resolution changed. The texts follow
    // the new sizes and the operator's choice stays; starting over at the
    // first screen would put the next go-live onto the operator's own
    // monitor.
    bool gleicheBildschirme = !bildschirme.isEmpty() && bildschirme.size() == gelisteteBildschirme.size();
    for (int i = 0; gleicheBildschirme && i < bildschirme.size(); ++i)
        gleicheBildschirme = gelisteteBildschirme.at(i) == bildschirme.at(i);
    if (gleicheBildschirme) {
        for (int i = 0; i < bildschirme.size(); ++i)
            bildschirmAuswahl->setItemText(i, text(bildschirme.at(i)));
        return;
    }

    // Screens came or went: the box is filled anew, and filling an empty box
    // makes its first screen the choice.
    bildschirmAuswahl->clear();
    gelisteteBildschirme.clear();
    for (QScreen* s : bildschirme) {
        if (!s)
            continue;
        bildschirmAuswahl->addItem(text(s), QVariant::fromValue(s));
        gelisteteBildschirme << s;
    }
}

// --- Go-live switch ----------------------------------------------------------------

void WiedergabeSteuerungView::onLuvoGeklickt()
{
    if (QScreen* s = aktuellAusgewaehlterBildschirm()) {
        emit luvoAngefordert(s);
        return;
    }
    QMessageBox::warning(this, tr("Kein Bildschirm"), tr("Kein Zielbildschirm verfügbar."), QMessageBox::Ok);
}

void WiedergabeSteuerungView::onUnluvoGeklickt()
{
    emit unluvoAngefordert();
}

void WiedergabeSteuerungView::ausgangZustandSetzen(bool an)
{
    // The preview shows the projector's picture only while it is on.
    if (ausgabeBildQuelle)
        ausgabeBildAktualisieren();
    luvoButton->setProperty("ein", an);
    unluvoButton->setProperty("ein", !an);
    neuPolieren(luvoButton);
    neuPolieren(unluvoButton);
    if (an) {
        luvoButton->setToolTip(tr("Der Beamer zeigt gerade an. LUVO schaltet die Ausgabe ein."));
        unluvoButton->setToolTip(tr("UNLUVO schaltet die Ausgabe ab und gibt den Bildschirm frei."));
    } else {
        luvoButton->setToolTip(tr("LUVO schaltet die Ausgabe auf den gewählten Bildschirm ein."));
        unluvoButton->setToolTip(tr("Die Ausgabe ist gerade aus. UNLUVO gibt den Bildschirm frei."));
    }
}

bool WiedergabeSteuerungView::ausgangIstAn() const
{
    return luvoButton->property("ein").toBool();
}

// --- Transport ------------------------------------------------------------------------

void WiedergabeSteuerungView::onPlayPauseGeklickt()
{
    // An entry that has ended runs no more: the button starts one again.
    if (controller->zustand() == PlaybackController::Spielt && !controller->aktuellerEintragBeendet()) {
        controller->pausieren();
        return;
    }
    const int playlistId = controller->aktuellePlaylistId();
    if (playlistId >= 0) {
        const QList<PlaylistInfo> alle = datenbank->playlistsLaden();
        for (const PlaylistInfo& p : alle) {
            if (p.id != playlistId)
                continue;
            if ((p.loop || p.automatischeWiedergabe) && datenbank->playlistHatFehlendeAnzeigedauer(playlistId)) {
                const QString text =
                        tr("Diese Playlist enthält Bilder, Dokumente oder Bibeltext-Einträge ohne festgelegte "
                           "Anzeigedauer. Diese werden unbegrenzt angezeigt und halten die automatische Wiedergabe "
                           "bzw. den Loop an dieser Stelle an.")
                        + QStringLiteral("\n\n")
                        + tr("Rechtsklick auf den jeweiligen Eintrag im Playlist-Editor → \"%1\", um eine Dauer "
                             "festzulegen.")
                                  .arg(tr("Anzeigedauer ändern..."));
                QMessageBox::warning(this, tr("Anzeigedauer fehlt"), text, QMessageBox::Ok);
            }
            break;
        }
    }
    controller->starten();
}

void WiedergabeSteuerungView::onStopGeklickt()
{
    controller->stoppen();
}

void WiedergabeSteuerungView::onWeiterGeklickt()
{
    controller->weiter();
}

void WiedergabeSteuerungView::onZurueckGeklickt()
{
    controller->zurueck();
}

void WiedergabeSteuerungView::onZustandGeaendert(PlaybackController::Zustand zustand)
{
    if (zustand == PlaybackController::Spielt && !controller->aktuellerEintragBeendet()) {
        playPauseButton->setText(symbolPause);
        playPauseButton->setToolTip(tr("Wiedergabe anhalten (Pause)"));
    } else {
        playPauseButton->setText(symbolAbspielen);
        playPauseButton->setToolTip(tr("Wiedergabe starten"));
    }
    knopfZustaendeAnwenden();
}

void WiedergabeSteuerungView::knopfZustaendeAnwenden()
{
    const bool bedienbar = controller->eintragAnzahl() > 0 && !fremdeWiedergabe;
    playPauseButton->setEnabled(bedienbar);
    zurueckButton->setEnabled(bedienbar);
    weiterButton->setEnabled(bedienbar);
    stopButton->setEnabled(controller->zustand() != PlaybackController::Gestoppt);
}

void WiedergabeSteuerungView::wiederholungKnopfAktualisieren(bool an)
{
    if (an) {
        wiederholungButton->setText(symbolWiederholungAn);
        wiederholungButton->setToolTip(
                tr("Wiederholung AN - der aktuelle Eintrag läuft endlos. Drücken schaltet sie aus."));
    } else {
        wiederholungButton->setText(symbolWiederholungAus);
        wiederholungButton->setToolTip(tr("Wiederholung AUS. Eingeschaltet wiederholt sie den aktuellen Eintrag "
                                          "endlos, statt zum nächsten zu wechseln."));
    }
}

// --- Progress and origin -----------------------------------------------------------------

QString WiedergabeSteuerungView::zeitText(qint64 ms)
{
    const qint64 sekunden = qMax<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2").arg(sekunden / 60).arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

void WiedergabeSteuerungView::onWiedergabeFortschrittGeaendert(qint64 positionMs, qint64 dauerMs, bool relevant)
{
    if (dauerMs > 0 && relevant) {
        // A medium with a length while the playlist is stopped came from
        // elsewhere (the library, the file browser).
        wiedergabeHerkunftAnzeigen(controller->zustand() == PlaybackController::Gestoppt);
        fortschrittRegler->show();
        if (!reglerGedrueckt) {
            constexpr qint64 grenze = std::numeric_limits<int>::max();
            fortschrittRegler->setRange(0, int(qMin(dauerMs, grenze)));
            fortschrittRegler->setValue(int(qBound<qint64>(0, positionMs, grenze)));
        }
        laufzeitLabel->setText(zeitText(positionMs));
        restzeitLabel->setText(QStringLiteral("-") + zeitText(qMax<qint64>(0, dauerMs - positionMs)));
        return;
    }
    wiedergabeHerkunftAnzeigen(false);
    fortschrittRegler->hide();
    laufzeitLabel->clear();
    restzeitLabel->clear();
}

void WiedergabeSteuerungView::wiedergabeHerkunftAnzeigen(bool fremd)
{
    if (fremd == fremdeWiedergabe)
        return;
    fremdeWiedergabe = fremd;
    if (fremd) {
        ueberschriftLabel->setText(tr("Vorschau und Steuerung"));
        hinweisLabel->setText(tr("Läuft gerade – nicht aus der Playlist"));
        hinweisLabel->setProperty("rolle", QStringLiteral("hinweisbox_warn"));
    } else {
        ueberschriftLabel->setText(tr("Vorschau und Steuerung für Playlist"));
        hinweisLabel->setText(tr("Steuerung für Playlist-Inhalte"));
        hinweisLabel->setProperty("rolle", QStringLiteral("hinweisbox"));
    }
    neuPolieren(hinweisLabel);
    knopfZustaendeAnwenden();
}

// --- Volume ----------------------------------------------------------------------------------

void WiedergabeSteuerungView::onLautstaerkeGeaendert(int wert)
{
    lautstaerkeLabel->setText(QStringLiteral("%1%").arg(wert));
    controller->lautstaerkeSetzen(wert);
}

void WiedergabeSteuerungView::lautstaerkeAnzeigeSetzen(int prozent)
{
    {
        const QSignalBlocker sperre(lautstaerkeRegler);
        lautstaerkeRegler->setValue(prozent);
    }
    lautstaerkeLabel->setText(QStringLiteral("%1%").arg(lautstaerkeRegler->value()));
}

int WiedergabeSteuerungView::lautstaerkeAnzeige() const
{
    return lautstaerkeRegler ? lautstaerkeRegler->value() : 100;
}

// --- Preview ----------------------------------------------------------------------------------

void WiedergabeSteuerungView::onAktuellerEintragGeaendert(int)
{
    vorschauAktualisieren();
}

void WiedergabeSteuerungView::onEintraegeGeaendert()
{
    knopfZustaendeAnwenden();
    vorschauAktualisieren();
}

void WiedergabeSteuerungView::ausgabeBildQuelleSetzen(std::function<bool(const QSize&)> anfrage)
{
    ausgabeBildQuelle = std::move(anfrage);
    if (ausgabeBildQuelle && !ausgabeBildTimer) {
        ausgabeBildTimer = new QTimer(this);
        ausgabeBildTimer->setObjectName(QStringLiteral("ausgabeBildTimer"));
        ausgabeBildTimer->setInterval(1000);
        connect(ausgabeBildTimer, &QTimer::timeout, this, [this] {
            if (vorschauSichtbar() && ausgangIstAn())
                ausgabeBildAktualisieren();
        });
        ausgabeBildTaktAnpassen();
    }
    vorschauBildZeichnen();
}

bool WiedergabeSteuerungView::vorschauSichtbar() const
{
    return isVisible() && !window()->isMinimized();
}

void WiedergabeSteuerungView::ausgabeBildTaktAnpassen()
{
    if (!ausgabeBildTimer)
        return;
    if (vorschauSichtbar())
        ausgabeBildTimer->start();
    else
        ausgabeBildTimer->stop();
}

void WiedergabeSteuerungView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ausgabeBildTaktAnpassen();
    if (vorschauVeraltet)
        vorschauBildZeichnen();
}

void WiedergabeSteuerungView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    ausgabeBildTaktAnpassen();
}

void WiedergabeSteuerungView::einmalNachher(bool& vorgemerkt, void (WiedergabeSteuerungView::*arbeit)())
{
    if (vorgemerkt)
        return;
    vorgemerkt = true;
    QTimer::singleShot(0, this, [this, &vorgemerkt, arbeit] {
        vorgemerkt = false;
        (this->*arbeit)();
    });
}

void WiedergabeSteuerungView::ausgabeBildAktualisieren()
{
    // Deferred: a content change is reported before its page is filled.
    einmalNachher(ausgabeBildVorgemerkt, &WiedergabeSteuerungView::vorschauBildZeichnen);
}

void WiedergabeSteuerungView::ausgabeNameQuelleSetzen(std::function<QString()> quelle)
{
    ausgabeNameQuelle = std::move(quelle);
    aktuellenNamenZeigen();
}

void WiedergabeSteuerungView::ausgabeNameAktualisieren()
{
    // Deferred: a page change is reported before the page is the current one.
    einmalNachher(ausgabeNameVorgemerkt, &WiedergabeSteuerungView::aktuellenNamenZeigen);
}

void WiedergabeSteuerungView::aktuellenNamenZeigen()
{
    // The caption names what the projector shows, not what the list holds
    // current: the last entry stays on the projector after the list ended,
    // and the standard state after a stop or a video's end shows none.
    const PlaylistEintrag aufAusgabe = controller->eintragAufAusgabe();
    if (aufAusgabe.id >= 0) {
        aktuellLabel->textSetzen(Eintragsname::name(datenbank, aufAusgabe));
        return;
    }
    // Nothing of the playlist is on the projector, but it may show what a
    // tab put there.
    const QString live = ausgabeNameQuelle ? ausgabeNameQuelle() : QString();
    aktuellLabel->textSetzen(live.isEmpty() ? tr("(nichts aktiv)") : live);
}

void WiedergabeSteuerungView::markierungGeaendert()
{
    if (controller->aktuellePosition() < 0)
        vorschauAktualisieren();
}

void WiedergabeSteuerungView::vorschauAktualisieren()
{
    vorschauBildZeichnen();
    aktuellenNamenZeigen();
    const int position = controller->aktuellePosition();

    // What "next" takes up: outline rows and hidden modules' entries are
    // passed over as the engine passes them; past the last entry the first
    // only where the loop starts the list over.
    // A document with a further page turns that page first.
    if (const int seite = controller->weiterSeite()) {
        naechstesLabel->setText(tr("Seite %1 des Dokuments").arg(seite));
        return;
    }
    // Before the list runs, the operator starts it with play, which takes
    // up the marked entry: that is what comes next.
    const int naechsterIndex = position < 0 ? controller->startZiel() : controller->weiterZiel();
    const PlaylistEintrag naechster = controller->eintragBeiPosition(naechsterIndex);
    naechstesLabel->setText(naechster.id == -1 || naechsterIndex == position
                                    ? keinEintrag
                                    : Strichbindung::binden(Eintragsname::name(datenbank, naechster)));
}

void WiedergabeSteuerungView::vorschauBildZeichnen()
{
    if (!vorschauSichtbar()) {
        vorschauVeraltet = true;
        return;
    }
    vorschauVeraltet = false;
    // The projector's own picture first: it is what the audience sees,
    // whoever put it there. It is made off the GUI thread and comes later;
    // the preview keeps what it shows until then.
    if (ausgabeBildQuelle && ausgabeBildQuelle(QSize(vorschauBreite, vorschauHoehe)))
        return;
    eintragsbildZeigen();
}

void WiedergabeSteuerungView::ausgabeBildEingetroffen(const QImage& bild)
{
    if (!vorschauSichtbar()) {
        vorschauVeraltet = true;
        return;
    }
    if (bild.isNull())
        eintragsbildZeigen();
    else
        vorschauBildSetzen(QPixmap::fromImage(bild));
}

void WiedergabeSteuerungView::eintragsbildZeigen()
{
    QPixmap bild;
    const int position = controller->aktuellePosition();
    if (position >= 0) {
        const PlaylistEintrag aktuell = controller->eintragBeiPosition(position);
        // A document shows the page the projector shows, not its first one.
        bild = controller->aktuelleDokumentseite();
        if (bild.isNull() && !aktuell.thumbnailPfad.isEmpty() && QFileInfo::exists(aktuell.thumbnailPfad))
            bild.load(aktuell.thumbnailPfad);
    }
    if (!bild.isNull())
        vorschauBildSetzen(std::move(bild));
    else if (position >= 0)
        vorschauBild->setText(tr("(kein Bild)"));
    else
        vorschauBild->clear();
}

void WiedergabeSteuerungView::vorschauBildSetzen(QPixmap bild)
{
    if (bild.width() > vorschauBreite || bild.height() > vorschauHoehe)
        bild = bild.scaled(vorschauBreite, vorschauHoehe, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    vorschauBild->setPixmap(bild);
}

// --- Clock ------------------------------------------------------------------------------------

void WiedergabeSteuerungView::onUhrzeitAktualisieren()
{
    uhrLabel->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void WiedergabeSteuerungView::uhrSichtbarkeitAktualisieren()
{
    const bool an = datenbank ? datenbank->einstellungUhrAnzeigen() : true;
    // A hidden clock would otherwise stand with a stale time.
    uhrLabel->setVisible(an);
    if (an) {
        onUhrzeitAktualisieren();
        uhrTimer->start();
    } else {
        uhrTimer->stop();
    }
}

void WiedergabeSteuerungView::neuPolieren(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
