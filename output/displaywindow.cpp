#include "output/displaywindow.h"


#include "competition/wettbewerbanzeigewidget.h"
#include "design/designsetseite.h"
#include "memoryverse/goldenerverswidget.h"
#include "output/ausgabemeldungen.h"
#include "output/bildpuffervorrat.h"
#include "output/dekodierwache.h"
#include "output/bauchbindeoverlay.h"
#include "output/seitenbild.h"
#include "output/medienrahmen.h"
#include "output/dokumentvorrat.h"
#include "output/medienvorlauf.h"
#include "output/standbildvorrat.h"
#include "output/textfolienvorrat.h"
#include "output/tonpruefung.h"
#include "output/tongeraeteausblenden.h"
#include "output/wettbewerbband.h"
#include "output/uebergangsoverlay.h"
#include "output/videoablauf.h"
#include "output/videobildflaeche.h"
#include "output/videovorschaubild.h"

#include <QAudioInput>
#include <QCamera>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMovie>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <algorithm>

namespace {

const QString schwarz = QStringLiteral("background-color: black;");

// Setting an equal style sheet again would re-polish the widget for nothing,
// and the content operations reset their labels on every change.
void stilWennAnders(QWidget* w, const QString& stil)
{
    if (w->styleSheet() != stil)
        w->setStyleSheet(stil);
}

// Decoded frames of an animation kept for its loops: a short clip loops
// without decoding again, but a long full-screen one would fill the memory
// (300 frames of 1280 x 720 already take over a gigabyte), so beyond this
// budget the frames are decoded as they play.
constexpr qint64 animationsCacheBudgetBytes = 256LL * 1024 * 1024;

bool animationZwischenspeichern(QImageReader& leser)
{
    const QSize groesse = leser.size();
    const int bilder = leser.imageCount();
    // Unknown sizes or counts are taken for too large.
    if (!groesse.isValid() || groesse.isEmpty() || bilder < 1)
        return false;
    const qint64 bytesJeBild = qint64(groesse.width()) * groesse.height() * 4;
    return bytesJeBild <= animationsCacheBudgetBytes / bilder;
}

} // namespace

DisplayWindow::DisplayWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    // The keyboard stays with the operator: a click on the projector's
    // picture must not take it, or the control window's keys stop working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(schwarz);
    setCursor(Qt::BlankCursor);

    // The reports for the playback engine are passed on before anything
    // else can connect to the window's own signals: the engine answers an
    // end of content before the slideshow and the control window do.
    ausgabemeldungen = new Ausgabemeldungen(this);
    ausgabemeldungen->setObjectName(QStringLiteral("ausgabemeldungen"));
    connect(this, &DisplayWindow::inhaltBeendet, ausgabemeldungen, &Ausgabemeldungen::inhaltBeendet);
    connect(this, &DisplayWindow::wiedergabeFortschrittGeaendert, ausgabemeldungen,
            &Ausgabemeldungen::wiedergabeFortschrittGeaendert);
    connect(this, &DisplayWindow::dokumentSeiteGewechselt, ausgabemeldungen,
            &Ausgabemeldungen::dokumentSeiteGewechselt);
    connect(this, &DisplayWindow::projektorInhaltGewechselt, ausgabemeldungen,
            &Ausgabemeldungen::projektorInhaltGewechselt);

    // Timers (and the players, once made) carry names and the window as
    // parent, so that diagnostics and tests can find them and tell them apart.
    for (QObject* o : std::initializer_list<QObject*>{&nachlaufTimer, &standbildTimer})
        o->setParent(this);
    videoAblauf = new Videoablauf(erstbildWartezeitMs, Videoablauf::mitStandardFrist, this);
    videoAblauf->setObjectName(QStringLiteral("videoAblauf"));
    // The background video never fails: without a frame its page stays
    // black, as it always did.
    hintergrundAblauf = new Videoablauf(erstbildWartezeitMs, 0, this);
    hintergrundAblauf->setObjectName(QStringLiteral("hintergrundAblauf"));
    tonPruefung = new Tonpruefung(this);
    tonPruefung->setObjectName(QStringLiteral("tonPruefung"));
    standbildVorrat = new Standbildvorrat(this);
    standbildVorrat->setObjectName(QStringLiteral("standbildVorrat"));
    textfolienVorrat = new Textfolienvorrat(this);
    textfolienVorrat->setObjectName(QStringLiteral("textfolienVorrat"));
    dokumentVorrat = new Dokumentvorrat(this);
    dokumentVorrat->setObjectName(QStringLiteral("dokumentVorrat"));
    medienVorlauf = new Medienvorlauf(this);
    medienVorlauf->setObjectName(QStringLiteral("medienVorlauf"));
    dekodierWache = new Dekodierwache(this);
    dekodierWache->setObjectName(QStringLiteral("dekodierWache"));
    connect(dekodierWache, &Dekodierwache::befundDa, this, &DisplayWindow::dekodierbefundEingetroffen);
    // The answer of the check: the players come with it, also late, after
    // the operator was told that there is no sound.
    // Both wait for the framework's set-up, which never runs here.
    connect(tonPruefung, &Tonpruefung::bereit, this, [this] {
        Medienrahmen::wennBereit(this, [this] {
            if (player)
                tonAusgabenAnlegen();
            else
                medienBereitstellen();
            if (tonBereit() && tonFehlteGemeldet)
                emit tonWiederVerfuegbar();
            wartendenTonStarten();
        });
    }, Qt::QueuedConnection);
    connect(tonPruefung, &Tonpruefung::nichtVerfuegbar, this, &DisplayWindow::medienFehlenMelden);
    nachlaufTimer.setObjectName(QStringLiteral("nachlaufTimer"));
    nachlaufTimer.setSingleShot(true);
    nachlaufTimer.setInterval(250);
    standbildTimer.setObjectName(QStringLiteral("standbildTimer"));
    standbildTimer.setSingleShot(true);
    // Display times are what the audience times with a watch: a coarse
    // timer may end a slide up to 5 % early.
    standbildTimer.setTimerType(Qt::PreciseTimer);

    seitenAnlegen();
    seitenbild = new Seitenbild(seiten, this);

    // Over everything, but outside the page stack, so that a grab of the
    // pages never contains a blend in progress.
    uebergangsOverlay = new UebergangsOverlay(this);
    uebergangsOverlay->setObjectName(QStringLiteral("uebergangsOverlay"));
    uebergangsOverlay->setGeometry(rect());
    uebergangsOverlay->raise();

    designsetSeite = new DesignsetSeite(this);
    eingriffeEinrichten();

    connect(&standbildTimer, &QTimer::timeout, this, &DisplayWindow::onStandbildTimerAbgelaufen);
    connect(&nachlaufTimer, &QTimer::timeout, this, &DisplayWindow::videoNachlaufPruefen);
}

void DisplayWindow::medienVorbereiten()
{
    // The framework sets itself up on a worker meanwhile: on a fresh
    // profile that takes seconds, which the window must not stand still for.
    Medienrahmen::vorbereiten();
    tonPruefung->pruefen();
}

void DisplayWindow::programmendeVorbereiten()
{
    tonPruefung->abmelden();
}

void DisplayWindow::medienFehlenMelden()
{
    if (tonFehlteGemeldet)
        return;
    tonFehlteGemeldet = true;
    emit tonNichtVerfuegbar();
    wartendenTonStarten();
    // A no is an answer too: the framework starts now, without sound, so
    // that the first medium finds it up, once its set-up is over. Posted:
    // the no may come from inside the call that makes the players.
    Medienrahmen::wennBereit(this, [this] {
        if (!player)
            medienBereitstellen();
    });
}

void DisplayWindow::medienBereitstellen()
{
    if (player)
        return;
    // The framework's first use may hang on the sound device: a helper
    // tries it first. Nothing here waits for its answer: until the device
    // has answered, the framework starts without watching the sound devices,
    // and media play without sound until the answer brings the outputs.
    tonPruefung->pruefen();
    const bool mitTon = Tonpruefung::stand() == Tonpruefung::Stand::Bereit;
    if (!mitTon)
        Tongeraete::ausblenden();
    // The window never waits for the framework's set-up: what is asked for
    // before it is over (a video, a sound, the background video, a camera)
    // is put off until it is over (aufMedienrahmenWarten); what comes
    // without players meanwhile goes without them.
    if (!Medienrahmen::bereit())
        return;

    // The surfaces first: the players render into them from the start.
    videoFlaeche = videoFlaecheNeuAnlegen();
    videoFlaecheEinpassen();
    // A new surface starts hidden; this one stands ready on the video page
    // and is seen only while that page is.
    videoFlaeche->show();
    videoStandbild->raise();

    hintergrundVideo = new Videobildflaeche;
    hintergrundVideo->setObjectName(QStringLiteral("hintergrundVideo"));
    hintergrundVideo->setStyleSheet(schwarz);
    hintergrundVideo->setMaximumSize(size());
    // Same place in the page stack; the placeholder is never the current
    // page (only the background video makes that page current, and it makes
    // the players first).
    const int platz = seiten->indexOf(hintergrundVideoPlatzhalter);
    seiten->insertWidget(platz, hintergrundVideo);
    seiten->removeWidget(hintergrundVideoPlatzhalter);
    delete hintergrundVideoPlatzhalter;
    hintergrundVideoPlatzhalter = nullptr;

    // The players never wait for the sound device: their audio outputs
    // come once it has answered (tonAusgabenAnlegen).
    player = new Medienspieler(this);
    player->setObjectName(QStringLiteral("player"));
    begleitTonPlayer = new Medienspieler(this);
    begleitTonPlayer->setObjectName(QStringLiteral("begleitTonPlayer"));
    hintergrundPlayer = new Medienspieler(this);
    hintergrundPlayer->setObjectName(QStringLiteral("hintergrundPlayer"));

    // In the order the reactions to one report must run: a position that
    // waits for the medium goes there before the end of a medium is judged.
    eingriffeMitPlayerVerbinden();

    // The players render into sinks of the video lives, which pass the
    // frames on to the surfaces: a busy GUI thread never holds a stream.
    player->setVideoOutput(videoAblauf->senke());
    videoAblauf->flaecheSetzen(videoFlaeche->videoSink());
    connect(player, &Medienspieler::positionChanged, this, [this](qint64 position) {
        // A medium that goes on after an error is not failed by it.
        videoAblauf->fortschritt(position);
        if (fortschrittMelden)
            emit wiedergabeFortschrittGeaendert(position, player->duration(), true);
    });
    // The length is told as soon as it is known: a clip shorter than the
    // player's position ticks may end before its first tick.
    connect(player, &Medienspieler::durationChanged, this, [this](qint64 dauer) {
        if (fortschrittMelden && dauer > 0)
            emit wiedergabeFortschrittGeaendert(player->position(), dauer, true);
    });

    hintergrundPlayer->setVideoOutput(hintergrundAblauf->senke());
    hintergrundAblauf->flaecheSetzen(hintergrundVideo->videoSink());
    hintergrundPlayer->setLoops(Medienspieler::Infinite);

    connect(player, &Medienspieler::mediaStatusChanged, this, &DisplayWindow::medienstatusGeaendert);
    connect(player, &Medienspieler::errorOccurred, this, &DisplayWindow::medienFehlerEingetroffen);
    videoablaeufeVerbinden();
    if (mitTon)
        tonAusgabenAnlegen();

    // Once the call that made the players is through: a video it starts
    // needs no head start, it loads what it needs itself.
    QTimer::singleShot(0, medienVorlauf, [this] {
        if (videoAblauf->zustand() == Videoablauf::Zustand::Leerlauf
            && hintergrundAblauf->zustand() == Videoablauf::Zustand::Leerlauf)
            medienVorlauf->starten();
    });
}

void DisplayWindow::tonAusgabeAnschliessen(Medienspieler* spieler, QAudioOutput* ausgabe, const Videoablauf& ablauf)
{
    if (!ausgabe || spieler->audioOutput() == ausgabe)
        return;
    if (ablauf.zustand() != Videoablauf::Zustand::Leerlauf && ablauf.zustand() != Videoablauf::Zustand::Fehlgeschlagen)
        return;
    spieler->setAudioOutput(ausgabe);
}

void DisplayWindow::tonAusgabenAnlegen()
{
    if (audioAusgabe)
        return;
    audioAusgabe = new QAudioOutput(this);
    audioAusgabe->setObjectName(QStringLiteral("audioAusgabe"));
    audioAusgabe->setVolume(hauptPegel);
    hintergrundAudio = new QAudioOutput(this);
    hintergrundAudio->setObjectName(QStringLiteral("hintergrundAudio"));
    hintergrundAudio->setMuted(true);
    // A player that holds a medium gets its output with its next one: a
    // sound output added to a running stream breaks it.
    tonAusgabeAnschliessen(player, audioAusgabe, *videoAblauf);
    tonAusgabeAnschliessen(hintergrundPlayer, hintergrundAudio, *hintergrundAblauf);
    if (begleitTonWartet) {
        begleitTonWartet = false;
        begleitTonAbspielen(begleitTonDatei, begleitTonFaktor);
    }
}

DisplayWindow::~DisplayWindow()
{
    // The lives report to this window; nothing of it may answer any more.
    disconnect(videoAblauf, nullptr, this, nullptr);
    disconnect(hintergrundAblauf, nullptr, this, nullptr);
    liveQuelleStoppen();
    if (!player)
        return;
    // The outputs and surfaces are children as well, and the order in which
    // children go is not the order the players need: detach everything while
    // all of it still exists, then let the players go before the rest.
    for (Medienspieler* p : {player, hintergrundPlayer, begleitTonPlayer}) {
        p->stop();
        p->setVideoOutput(nullptr);
        if (p->audioOutput())
            p->setAudioOutput(nullptr);
        QObject::disconnect(p, nullptr, this, nullptr);
    }
    delete player;
    player = nullptr;
    delete hintergrundPlayer;
    hintergrundPlayer = nullptr;
    delete begleitTonPlayer;
    begleitTonPlayer = nullptr;
}

QWidget* DisplayWindow::textseiteAnlegen(const QString& name, QVBoxLayout** layout, QLabel** hintergrundLabel)
{
    auto* seite = new QWidget;
    seite->setObjectName(name);
    seite->setStyleSheet(schwarz);
    auto* hg = new QLabel(seite);
    hg->setObjectName(QStringLiteral("hintergrundLabel"));
    hg->setAlignment(Qt::AlignCenter);
    hg->lower();
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(60, 40, 60, 40);
    *layout = l;
    *hintergrundLabel = hg;
    return seite;
}

void DisplayWindow::seitenAnlegen()
{
    inhaltsLabel = new QLabel;
    inhaltsLabel->setObjectName(QStringLiteral("inhaltsLabel"));
    inhaltsLabel->setAlignment(Qt::AlignCenter);
    inhaltsLabel->setStyleSheet(schwarz);

    versSeite = textseiteAnlegen(QStringLiteral("versSeite"), &versLayout, &versHintergrundLabel);

    videoSeite = new QWidget;
    videoSeite->setObjectName(QStringLiteral("videoSeite"));
    videoSeite->setStyleSheet(QStringLiteral("#videoSeite { background-color: black; }"));
    videoUnterlage = new QLabel(videoSeite);
    videoUnterlage->setObjectName(QStringLiteral("videoUnterlage"));
    videoUnterlage->setAlignment(Qt::AlignCenter);
    videoUnterlage->setStyleSheet(schwarz);
    videoUnterlage->lower();
    // The previous picture while a video waits for its first frame. No
    // widget covers the video surface, a window of its own, not even one
    // that is a window itself: the surface is hidden while this stands.
    videoStandbild = new QLabel(videoSeite);
    videoStandbild->setObjectName(QStringLiteral("videoStandbild"));
    videoStandbild->setAlignment(Qt::AlignCenter);
    videoStandbild->setStyleSheet(schwarz);
    videoStandbild->hide();
    videoSeite->installEventFilter(this);

    // The background video's page; the surface itself comes with the
    // players (`medienBereitstellen`).
    hintergrundVideoPlatzhalter = new QWidget;
    hintergrundVideoPlatzhalter->setObjectName(QStringLiteral("hintergrundVideo"));
    hintergrundVideoPlatzhalter->setStyleSheet(schwarz);

    liedSeite = textseiteAnlegen(QStringLiteral("liedSeite"), &liedLayout, &liedHintergrundLabel);

    blackScreenLabel = new QLabel;
    blackScreenLabel->setObjectName(QStringLiteral("blackScreenLabel"));
    blackScreenLabel->setAlignment(Qt::AlignCenter);
    blackScreenLabel->setStyleSheet(schwarz);

    vermeldungSeite = textseiteAnlegen(QStringLiteral("vermeldungSeite"), &vermeldungLayout,
                                       &vermeldungHintergrundLabel);
    kalenderSeite = textseiteAnlegen(QStringLiteral("kalenderSeite"), &kalenderLayout, &kalenderHintergrundLabel);

    goldenerVersSeite = new GoldenerVersWidget;
    goldenerVersSeite->setObjectName(QStringLiteral("goldenerVersSeite"));
    goldenerVersSeite->setStyleSheet(schwarz);

    wettbewerbSeite = new WettbewerbAnzeigeWidget;
    wettbewerbSeite->setObjectName(QStringLiteral("wettbewerbSeite"));

    zeitSeite = new QWidget;
    zeitSeite->setObjectName(QStringLiteral("zeitSeite"));
    zeitSeite->setStyleSheet(schwarz);

    seiten = new QStackedWidget(this);
    seiten->setObjectName(QStringLiteral("seiten"));
    // The index order is the order the other parts of the window rely on.
    for (QWidget* seite : {static_cast<QWidget*>(inhaltsLabel), versSeite, videoSeite,
                           hintergrundVideoPlatzhalter, liedSeite,
                           static_cast<QWidget*>(blackScreenLabel), vermeldungSeite, kalenderSeite,
                           static_cast<QWidget*>(goldenerVersSeite), static_cast<QWidget*>(wettbewerbSeite),
                           zeitSeite})
        seiten->addWidget(seite);
    connect(seiten, &QStackedWidget::currentChanged, this, [this](int) {
        if (seiten->currentWidget() != zeitSeite)
            emit zeitAnzeigeBeendet();
    });

    // No page content may force the window's size: a large picture must
    // never grow the output beyond its screen.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(seiten);
    setMinimumSize(0, 0);
}

// --- Common stop steps ---------------------------------------------------

void DisplayWindow::avWiedergabeStoppen()
{
    liveQuelleStoppen();
    // Whether the stopped video could be decoded is no longer asked.
    dekodierWache->abbrechen();
    videoAblauf->weiterzaehlen();
    videoAblauf->beenden();
    if (player) {
        player->stop();
        player->setSource(QUrl());
        videoAblauf->bildVerwerfen();
    }
    if (videoFlaecheBenutzt)
        videoFlaecheZuruecksetzen();
    if (fortschrittMelden) {
        fortschrittMelden = false;
        emit wiedergabeFortschrittGeaendert(0, 0, false);
    }
}

void DisplayWindow::hintergrundPlayerStoppen()
{
    hintergrundAblauf->beenden();
    if (!hintergrundPlayer)
        return;
    hintergrundPlayer->stop();
    hintergrundPlayer->setSource(QUrl());
}

void DisplayWindow::movieStoppen()
{
    if (movie) {
        movie->stop();
        movie->deleteLater();
        movie.clear();
    }
    inhaltsLabel->setMovie(nullptr);
}

void DisplayWindow::inhaltsLabelZuruecksetzen()
{
    seitenbild->verwerfen();
    projektorStand.standardzustandVerlassen();
    movieStoppen();
    inhaltsLabel->setPixmap(QPixmap());
    inhaltsLabel->setText(QString());
    stilWennAnders(inhaltsLabel, schwarz);
}

void DisplayWindow::laufendenInhaltBeenden()
{
    avWiedergabeStoppen();
    videoUmschaltungAbbrechen();
    standbildTimerStoppen();
    hintergrundPlayerStoppen();
    inhaltsLabelZuruecksetzen();
    // Nothing of it is shown any more: a document taken off the projector
    // has no page left to turn.
    projektorStand.leeren();
}

void DisplayWindow::liveQuelleStoppen()
{
    if (!aufnahmeSitzung && !kamera && !kameraTon)
        return;
    if (kamera)
        kamera->stop();
    delete aufnahmeSitzung;
    aufnahmeSitzung = nullptr;
    delete kamera;
    kamera = nullptr;
    delete kameraTon;
    kameraTon = nullptr;
    if (videoFlaecheBenutzt)
        videoFlaecheZuruecksetzen();
}

void DisplayWindow::standbildOderGifAnzeigen(const QString& pfad, QLabel* label)
{
    QImageReader leser(pfad);
    if (leser.supportsAnimation()) {
        auto* neu = new QMovie(pfad, QByteArray(), this);
        neu->setCacheMode(animationZwischenspeichern(leser) ? QMovie::CacheAll : QMovie::CacheNone);
        if (label == inhaltsLabel) {
            // Callers stop the content's animation first; the background shown
            // again after a resize does not, and its old animation must not
            // run on unseen.
            if (movie)
                movieStoppen();
            movie = neu;
        } else {
            // An animation under the video belongs to its label and goes with
            // the label's next picture; `movie` stays the content's.
            neu->setParent(label);
        }
        label->setMovie(neu);
        neu->start();
        return;
    }
    // A picture read ahead is only handed over; one that is not ready is
    // read here.
    QImage bild;
    if (!standbildVorrat->nehmen(pfad, size(), &bild))
        bild = Standbildvorrat::lesen(pfad, size());
    if (bild.isNull())
        return;
    label->setPixmap(QPixmap::fromImage(std::move(bild)));
}

void DisplayWindow::standbildVorbereiten(const QString& pfad)
{
    // A hidden window has no size of the projector yet.
    if (isVisible())
        standbildVorrat->vorbereiten(pfad, size());
}

void DisplayWindow::labelLeeren(QLabel* label)
{
    // An empty label stays as it is: emptied again it would be drawn again,
    // the whole page behind it with it.
    if (!label->movie() && label->pixmap().isNull() && label->text().isEmpty())
        return;
    if (QMovie* alt = label->movie()) {
        label->setMovie(nullptr);
        if (alt != movie)
            alt->deleteLater();
    }
    label->setPixmap(QPixmap());
}

// --- Standard state ---------------------------------------------------------

void DisplayWindow::standardzustandAnzeigen()
{
    projektorInhaltNeu();
    standardzustandHerstellen();
}

void DisplayWindow::projektorInhaltNeu()
{
    projektorStand.neuerInhalt();
    emit projektorInhaltGewechselt();
}

void DisplayWindow::projektorInhaltErschienen(quint64 nummer)
{
    if (projektorStand.inhaltErschienen(nummer))
        emit projektorInhaltGewechselt();
}

void DisplayWindow::standardzustandHerstellen()
{
    emit inhaltGewechselt(QString());
    laufendenInhaltBeenden();

    const bool hintergrundbild = !hintergrund.dateipfad.isEmpty() && hintergrund.medientyp == Medientyp::Standbild;
    if (hintergrundbild) {
        standbildOderGifAnzeigen(hintergrund.dateipfad, inhaltsLabel);
        seiten->setCurrentWidget(inhaltsLabel);
    } else if (!hintergrund.dateipfad.isEmpty() && hintergrund.medientyp == Medientyp::Video) {
        hintergrundvideoStarten();
        // Without a media framework the standard state is black.
        if (!player)
            seiten->setCurrentWidget(inhaltsLabel);
    } else {
        seiten->setCurrentWidget(inhaltsLabel);
    }
    projektorStand.standardzustandZeigen(hintergrundbild);
}

void DisplayWindow::wiedergabeStoppen()
{
    standardzustandAnzeigen();
}

void DisplayWindow::hintergrundSetzen(const MediaObject& obj)
{
    hintergrund = obj;
    if (!wiedergabeAktiv())
        standardzustandAnzeigen();
}

void DisplayWindow::hintergrundHinterlegen(const MediaObject& obj)
{
    hintergrund = obj;
    if (zeigtStandardzustand())
        standardzustandAnzeigen();
}

bool DisplayWindow::zeigtStandardzustand() const
{
    // The page check also covers a page switched without the content label
    // (the blanking before a video).
    const QWidget* seite = seiten->currentWidget();
    return projektorStand.standardzustand() && (seite == inhaltsLabel || seite == hintergrundVideo);
}

void DisplayWindow::leeren()
{
    projektorInhaltNeu();
    laufendenInhaltBeenden();
    seiten->setCurrentWidget(inhaltsLabel);
}

void DisplayWindow::schwarzSchalten()
{
    leeren();
}

// --- Accessors ----------------------------------------------------------------

bool DisplayWindow::wiedergabeAktiv() const
{
    return videoAblauf->aktiv();
}

bool DisplayWindow::playerPausiert() const
{
    return videoAblauf->angehalten();
}

void DisplayWindow::playerAnhalten()
{
    videoAblauf->anhalten();
}

void DisplayWindow::playerFortsetzen()
{
    videoAblauf->fortsetzen();
}

bool DisplayWindow::istPausiert() const
{
    return playerPausiert() || standbildRestMs > 0;
}

void DisplayWindow::lautstaerkeSetzen(int prozent)
{
    prozent = qBound(0, prozent, 100);
    hauptPegelSetzen(prozent / 100.0f);
    lautstaerkeProzent = prozent;
}

void DisplayWindow::hauptPegelSetzen(float pegel)
{
    hauptPegel = pegel;
    if (audioAusgabe)
        audioAusgabe->setVolume(pegel);
}

int DisplayWindow::lautstaerke() const
{
    return qRound(hauptPegel * 100.0f);
}

bool DisplayWindow::zeigtLiveQuelle() const
{
    return aufnahmeSitzung != nullptr;
}

// --- Transitions -----------------------------------------------------------

QPixmap DisplayWindow::aktuellenZustandErfassen() const
{
    if (uebergangTyp == QLatin1String("kein") || width() < 1 || height() < 1
        || seiten->currentWidget() == videoSeite)
        return QPixmap();
    const QPixmap gemerkt = seitenbild->fuer(seiten->currentWidget());
    return gemerkt.isNull() ? seitenAbbilden() : gemerkt;
}

void DisplayWindow::uebergangAusloesen(const QPixmap& vorher)
{
    if (vorher.isNull())
        return;
    QWidget* seite = seiten->currentWidget();
    // The new picture is what the audience sees at the transition's end, so
    // the page is drawn as it will stand, not half built.
    Seitenbild::fertigstellen(seite);
    const QPixmap nachher = seitenAbbilden();
    if (textseite(seite))
        seitenbild->merken(seite, nachher);
    uebergangsOverlay->uebergangStarten(vorher, nachher, uebergangTyp, uebergangRichtung, uebergangDauerMs);
}

bool DisplayWindow::textseite(const QWidget* seite) const
{
    // Pages whose picture changes only through this window's operations;
    // pictures, videos, the memory verse and the scoreboard may move on
    // their own.
    return seite == versSeite || seite == liedSeite || seite == vermeldungSeite || seite == kalenderSeite;
}

QPixmap DisplayWindow::seitenAbbilden() const
{
    // A grab allocates a full-screen picture every time, which under load
    // costs more than all the rest of a transition's start. The page stack is
    // drawn into kept pictures instead. One still held elsewhere (by the
    // overlay while its transition runs, or as the snapshot of the change
    // under way) is never drawn over: drawing would copy it first, and the
    // holder must keep what it has. A change needs two; two more cover a
    // change while the overlay still holds the pictures of the one before.
    constexpr std::size_t hoechstens = 4;
    constexpr int freiBehalten = 2;
    const qreal dpr = seiten->devicePixelRatio();
    const QSize pixel = (QSizeF(seiten->size()) * dpr).toSize();
    if (pixel.isEmpty())
        return QPixmap();
    const auto passt = [&](const QPixmap& p) { return p.size() == pixel && p.devicePixelRatio() == dpr; };
    // Pictures of a former size, and free ones beyond the two a change
    // needs, go: after quick changes the window keeps two, not four.
    int frei = 0;
    uebergangsPuffer.erase(std::remove_if(uebergangsPuffer.begin(), uebergangsPuffer.end(),
                                          [&](const QPixmap& p) {
                                              if (!p.isDetached())
                                                  return false;
                                              return !passt(p) || ++frei > freiBehalten;
                                          }),
                           uebergangsPuffer.end());
    QPixmap* ziel = nullptr;
    for (QPixmap& p : uebergangsPuffer) {
        if (p.isDetached()) {
            ziel = &p;
            break;
        }
    }
    QPixmap einmalig;
    if (!ziel) {
        QPixmap neu(pixel);
        neu.setDevicePixelRatio(dpr);
        if (uebergangsPuffer.size() < hoechstens) {
            uebergangsPuffer.push_back(std::move(neu));
            ziel = &uebergangsPuffer.back();
        } else {
            einmalig = std::move(neu);
            ziel = &einmalig;
        }
    }
    // What the pages leave unpainted shows the window's black on screen. A
    // picture without transparency is copied rather than blended when the
    // overlay draws it, and lets the overlay cover the pages without their
    // being drawn again under every frame of a 4K transition. Drawn as the
    // root, the page stack first replaces every pixel by its palette's
    // window colour; only where that is not opaque is the picture cleared
    // here, since at 4K each pass over it costs several milliseconds.
    if (!seiten->palette().brush(QPalette::Window).isOpaque())
        ziel->fill(Qt::black);
    seiten->render(ziel, QPoint(), QRegion(seiten->rect()),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return *ziel;
}

void DisplayWindow::uebergangseffektSetzen(const QString& typ, const QString& richtung, int dauerMs)
{
    uebergangTyp = typ;
    uebergangRichtung = richtung;
    uebergangDauerMs = qMax(0, dauerMs);
}

// --- Rebuild after a size change -------------------------------------------

void DisplayWindow::neuaufbauHinterlegen(QWidget* seite, std::function<void()> fn)
{
    // The rebuild calls the content operation again, and that call must not
    // replace the registration that is running.
    if (neuaufbauLaeuft)
        return;
    neuaufbau = std::move(fn);
    neuaufbauSeite = seite;
    neuaufbauGroesse = size();
}

void DisplayWindow::inhaltNeuAufbauenFalls()
{
    if (!neuaufbau || neuaufbauLaeuft)
        return;
    if (neuaufbauSeite && seiten->currentWidget() != neuaufbauSeite)
        return;
    const QSize jetzt = size();
    if (jetzt == neuaufbauGroesse || jetzt.width() <= 0 || jetzt.height() <= 0)
        return;
    neuaufbauLaeuft = true;
    neuaufbauGroesse = jetzt;
    // A copy: the slide operation may register again (it is ignored while
    // the flag is set, but the callable must outlive its own call anyway).
    const std::function<void()> fn = neuaufbau;
    fn();
    neuaufbauLaeuft = false;
}

// --- Events ------------------------------------------------------------------

void DisplayWindow::resizeEvent(QResizeEvent* event)
{
    const QSize groesse = size();
    seitenbild->verwerfen();
    uebergangsOverlay->setGeometry(rect());
    bauchbinde->geometrieAktualisieren();
    wettbewerbBandMelden(*this);
    for (int i = 0; i < seiten->count(); ++i)
        seiten->widget(i)->setMaximumSize(groesse);

    if (projektorStand.hintergrundAlsStandbild() && !hintergrund.dateipfad.isEmpty()
        && seiten->currentWidget() == inhaltsLabel)
        standbildOderGifAnzeigen(hintergrund.dateipfad, inhaltsLabel);
    videoSeiteNeuEinpassen();

    if (seiten->currentWidget() == versSeite)
        versHintergrundAktualisieren();
    else if (seiten->currentWidget() == liedSeite)
        liedHintergrundAktualisieren();
    inhaltNeuAufbauenFalls();
    if (blackScreenAn) {
        blackScreenLabel->setGeometry(rect());
        blackScreenBildEinpassen();
    } else if (!blackScreenPfad.isEmpty()) {
        // Read for the new size ahead of the key.
        blackScreenZuschnittBereit();
    }
    QWidget::resizeEvent(event);
}

bool DisplayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == videoSeite && event->type() == QEvent::Resize)
        videoSeiteNeuEinpassen();
    return QWidget::eventFilter(watched, event);
}

void DisplayWindow::keyPressEvent(QKeyEvent* event)
{
    // The audience's window takes no keys; the control window filters them.
    Q_UNUSED(event)
}

// The lower third is a separate window: it follows this one and goes with
// it, and a later showing does not bring it back.
void DisplayWindow::moveEvent(QMoveEvent* event)
{
    if (bauchbinde->istSichtbar())
        bauchbinde->geometrieAktualisieren();
    QWidget::moveEvent(event);
}

void DisplayWindow::hideEvent(QHideEvent* event)
{
    bauchbinde->ausblenden();
    wettbewerbBandMelden(*this);
    QWidget::hideEvent(event);
}

void DisplayWindow::closeEvent(QCloseEvent* event)
{
    leeren();
    QWidget::closeEvent(event);
}

// --- Screen export -------------------------------------------------------

// Only as many pixels as the painter's target holds are read from the frame.
void DisplayWindow::videoBildEinzeichnen(QPainter& maler, QVideoWidget* flaeche, const QWidget* seite)
{
    if (!flaeche || !flaeche->isVisible() || !flaeche->videoSink())
        return;
    const QVideoFrame rahmen = flaeche->videoSink()->videoFrame();
    if (!rahmen.isValid() || rahmen.size().isEmpty())
        return;
    // Upright and in its true shape, as the surface shows it.
    const auto* eigene = qobject_cast<const Videobildflaeche*>(flaeche);
    const Bilddarstellung darstellung = eigene ? eigene->darstellung() : Bilddarstellung();
    const QRect platz(flaeche->mapTo(seite, QPoint(0, 0)), flaeche->size());
    const QSize groesse = videobildAnzeigegroesse(rahmen, darstellung).scaled(platz.size(), Qt::KeepAspectRatio);
    const QRect ziel(platz.x() + (platz.width() - groesse.width()) / 2,
                     platz.y() + (platz.height() - groesse.height()) / 2, groesse.width(), groesse.height());
    const QSize pixel = maler.transform().mapRect(QRectF(ziel)).size().toSize().expandedTo(QSize(1, 1));
    const QImage bild = videobildDarstellen(rahmen, pixel, darstellung);
    if (!bild.isNull())
        maler.drawImage(ziel, bild);
}

void DisplayWindow::bauchbindeEinzeichnen(QPainter& maler) const
{
    // The lower third is a window of its own, which no drawing of this one
    // contains: it is laid over the picture where it stands.
    if (!bauchbinde->istSichtbar())
        return;
    const QRect band = bauchbinde->bandRechteck(size());
    maler.save();
    maler.translate(band.topLeft());
    bauchbinde->zeichnen(maler, band.size());
    maler.restore();
}

QImage DisplayWindow::abbildErzeugen(int zielBreite, int zielHoehe, bool* groesseAbweichend)
{
    if (groesseAbweichend)
        *groesseAbweichend = false;
    QSize ziel = (zielBreite >= 1 && zielHoehe >= 1) ? QSize(zielBreite, zielHoehe) : size();
    const QSize vorher = size();

    if (isVisible()) {
        // The audience's picture is never rescaled for an export.
        if (ziel != size()) {
            ziel = size();
            if (groesseAbweichend)
                *groesseAbweichend = true;
        }
    } else if (ziel != size()) {
        resize(ziel);
        if (layout())
            layout()->activate();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        standardzustandAnzeigen();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    QImage bild(ziel, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    render(&bild, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (isVisible()) {
        QPainter maler(&bild);
        bauchbindeEinzeichnen(maler);
    }

    if (!isVisible() && size() != vorher) {
        resize(vorher);
        if (layout())
            layout()->activate();
    }
    return bild;
}
