// The operator's interventions on the output: the black screen, emergency
// content, the soft fade-out, and the lower third, a window of its own that
// this window owns and places.
#include "output/displaywindow.h"

#include "output/bauchbindeoverlay.h"
#include "output/wettbewerbband.h"
#include "output/deckbildlader.h"
#include "output/videoablauf.h"
#include "output/videobildflaeche.h"
#include "output/videovorschaubild.h"

#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QStackedWidget>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

namespace {

constexpr int ausblendTaktMs = 40;

QString abdunkelnStil(int alpha)
{
    return QStringLiteral("background-color: rgba(0, 0, 0, %1);").arg(alpha);
}

} // namespace

void DisplayWindow::eingriffeEinrichten()
{
    bauchbinde = new BauchbindeOverlay(this);
    bauchbinde->setObjectName(QStringLiteral("bauchbinde"));
    bauchbinde->bezugsFensterSetzen(this);

    blackScreenLader = new DeckbildLader(this);
    blackScreenLader->setObjectName(QStringLiteral("blackScreenLader"));
    connect(blackScreenLader, &DeckbildLader::bereit, this, &DisplayWindow::blackScreenBildEingetroffen);
}

void DisplayWindow::eingriffeMitPlayerVerbinden()
{
    // A medium given back after emergency content goes to its position as
    // soon as it can seek; before that the request would be lost.
    const auto positionNachholen = [this] {
        if (wartendePositionMs >= 0 && player->isSeekable()) {
            player->setPosition(wartendePositionMs);
            wartendePositionMs = -1;
        }
    };
    connect(player, &Medienspieler::seekableChanged, this, positionNachholen);
    connect(player, &Medienspieler::mediaStatusChanged, this, positionNachholen);
}

// --- Black screen ------------------------------------------------------------

void DisplayWindow::blackScreenUmschalten()
{
    if (!blackScreenAn) {
        seiteVorBlackScreen = seiten->currentWidget();
        blackScreenVideoPositionMs = -1;
        if (wiedergabeAktiv()) {
            playerAnhalten();
            if (seiteVorBlackScreen == videoSeite || videoAblauf->wartet())
                blackScreenVideoPositionMs = player->position();
        }
        standbildTimerAnhalten();
        blackScreenVideoWartet = videoAblauf->wartet();
        blackScreenLabel->setGeometry(rect());
        // A picture still being read leaves the page plain black until it
        // arrives.
        blackScreenLabel->setPixmap(blackScreenZuschnittBereit() ? blackScreenZuschnitt : QPixmap());
        seiten->setCurrentWidget(blackScreenLabel);
        blackScreenAn = true;
        return;
    }
    // The video goes on from where the black screen paused it, as the
    // player reported it then: seeking there renews the pipeline's picture
    // and clock. Under the black page the picture of a paused video may run
    // on (the media framework keeps rendering into a surface that has its
    // renderer), so without the seek it would come back seconds ahead of
    // its sound and progress and stand still until they catch up. The player
    // ignores a seek to the position it reports, which a paused player still
    // does: the seek goes 1 ms further, the same frame. Its page comes back
    // at once: a surface kept hidden while its video plays makes the media
    // framework fail on the real window system.
    if (seiteVorBlackScreen == videoSeite && blackScreenVideoPositionMs >= 0 && playerPausiert()
        && player->isSeekable()) {
        const qint64 ziel = blackScreenVideoPositionMs;
        player->setPosition(player->position() == ziel ? ziel + 1 : ziel);
    }
    if (seiteVorBlackScreen)
        seiten->setCurrentWidget(seiteVorBlackScreen);
    blackScreenVideoPositionMs = -1;
    // The operator's resume: also a medium the operator had paused before,
    // for the end of the black screen means the show goes on.
    wiedergabeFortsetzen();
    blackScreenAn = false;
    blackScreenVideoWartet = false;
    seiteVorBlackScreen = nullptr;
}

void DisplayWindow::videoSeiteZeigen()
{
    if (blackScreenAn && blackScreenVideoWartet) {
        seiteVorBlackScreen = videoSeite;
        blackScreenVideoWartet = false;
        return;
    }
    seiten->setCurrentWidget(videoSeite);
}

void DisplayWindow::blackScreenBildSetzen(const QString& pfad)
{
    // The settings are applied again and again with the same picture: an
    // unchanged file already cut out for this size, or being read, stays as
    // it is.
    const Deckbild::Dateistand stand = Deckbild::standVon(pfad);
    if (!pfad.isEmpty() && pfad == blackScreenPfad && stand == blackScreenStand && stand.bytes >= 0
        && (blackScreenZuschnittGroesse == size() || blackScreenLader->wartet()))
        return;
    blackScreenStand = stand;
    blackScreenPfad = pfad;
    blackScreenBild = QPixmap();
    blackScreenZuschnitt = QPixmap();
    blackScreenZuschnittGroesse = QSize();
    blackScreenLader->verwerfen();
    // A black screen that is on keeps its picture until the next resize.
    // Otherwise the reading starts now, so that the key later shows the
    // picture without reading or scaling it.
    if (!blackScreenAn && !pfad.isEmpty() && QFileInfo::exists(pfad))
        blackScreenZuschnittBereit();
}

void DisplayWindow::blackScreenBildEinpassen()
{
    // A picture still being read for the new size leaves the former one.
    if (blackScreenZuschnittBereit())
        blackScreenLabel->setPixmap(blackScreenZuschnitt);
}

bool DisplayWindow::blackScreenZuschnittBereit()
{
    if (blackScreenPfad.isEmpty() || width() <= 0 || height() <= 0) {
        blackScreenZuschnitt = QPixmap();
        return true;
    }
    if (blackScreenZuschnittGroesse == size())
        return true;
    // Decoded straight at the size that covers the window, once per file and
    // size: the same picture again costs no decode. A picture larger than the
    // window is read by a worker and comes back through
    // blackScreenBildEingetroffen.
    QPixmap bild;
    if (!blackScreenLader->anfordern(blackScreenPfad, size(), &bild))
        return false;
    blackScreenZuschneiden(bild);
    return true;
}

void DisplayWindow::blackScreenZuschneiden(const QPixmap& bild)
{
    blackScreenBild = bild;
    const int dx = bild.width() - width();
    const int dy = bild.height() - height();
    blackScreenZuschnitt = bild.isNull() ? QPixmap()
                                         : bild.copy(dx > 1 ? dx / 2 : 0, dy > 1 ? dy / 2 : 0, width(), height());
    blackScreenZuschnittGroesse = size();
}

void DisplayWindow::blackScreenBildEingetroffen(const QString& pfad, const QSize& flaeche, const QPixmap& bild)
{
    if (pfad != blackScreenPfad || flaeche != size())
        return;
    blackScreenZuschneiden(bild);
    if (blackScreenAn)
        blackScreenLabel->setPixmap(blackScreenZuschnitt);
}

// --- Emergency content ---------------------------------------------------------

void DisplayWindow::notfallUmschalten(const MediaObject& notfallObjekt)
{
    if (!notfallAn) {
        seiteVorNotfall = seiten->currentWidget();
        notfallVorher.spielte = wiedergabeAktiv();
        notfallVorher.video = seiteVorNotfall == videoSeite || videoAblauf->wartet();
        if (notfallVorher.spielte)
            playerAnhalten();
        standbildTimerAnhalten();
        notfallRestMs = standbildRestMs;
        // Without a player nothing was loaded that could be given back; a
        // video still waiting for its surface is given back from its start.
        const bool wartet = videoAblauf->zustand() == Videoablauf::Zustand::WartetAufFlaeche;
        notfallQuelle = wartet ? QUrl::fromLocalFile(videoAblauf->quelle()) : player ? player->source() : QUrl();
        notfallPositionMs = wartet ? 0 : wiedergabePositionMs();
        notfallMedienGeladen = wartet || (player && player->playbackState() != Medienspieler::StoppedState);
        notfallInhaltSichern();
        medienobjektAnzeigen(notfallObjekt, -1, Wiedergabeherkunft::Notfall);
        notfallAn = true;
        return;
    }
    // A fresh surface as well, so that no frame of the emergency video
    // stays behind on the video page.
    avWiedergabeStoppen();
    wartendePositionMs = -1;
    notfallInhaltZurueckholen();
    standbildRestMs = notfallRestMs;
    standbildTimerFortsetzen();
    notfallAn = false;
    seiteVorNotfall = nullptr;
}

void DisplayWindow::notfallInhaltSichern()
{
    NotfallVorher& v = notfallVorher;
    v.animation = movie ? movie->fileName() : QString();
    v.bild = inhaltsLabel->pixmap();
    v.text = inhaltsLabel->text();
    v.stil = inhaltsLabel->styleSheet();
    v.projektor = projektorStand;
    v.herkunft = herkunft;
}

void DisplayWindow::notfallInhaltZurueckholen()
{
    // The emergency picture shares the content label with stills and
    // document pages: what stood there before comes back itself.
    const NotfallVorher& v = notfallVorher;
    movieStoppen();
    if (!v.animation.isEmpty()) {
        standbildOderGifAnzeigen(v.animation, inhaltsLabel);
    } else {
        inhaltsLabel->setPixmap(v.bild);
        inhaltsLabel->setText(v.text);
    }
    if (inhaltsLabel->styleSheet() != v.stil)
        inhaltsLabel->setStyleSheet(v.stil);
    // The document's pages are turned on from where they stood; a page not
    // drawn ahead reads the document again when it is needed.
    projektorStand = v.projektor;
    herkunft = v.herkunft;

    if (seiteVorNotfall == hintergrundVideo && v.projektor.standardzustand() && !hintergrund.dateipfad.isEmpty()
        && hintergrund.medientyp == Medientyp::Video
        && hintergrundPlayer && !hintergrundAblauf->aktiv()) {
        hintergrundvideoStarten();
    }
    if (notfallMedienGeladen && v.video) {
        // The video page comes with the reloaded video's first frame.
        notfallMediumFortsetzen();
    } else {
        if (seiteVorNotfall)
            seiten->setCurrentWidget(seiteVorNotfall);
        if (notfallMedienGeladen)
            notfallMediumFortsetzen();
    }
    // A medium started again above empties the content label; the standard
    // state the emergency content covered still comes back.
    if (v.projektor.standardzustand())
        projektorStand.standardzustandZeigen(v.projektor.hintergrundAlsStandbild());
}

void DisplayWindow::notfallMediumFortsetzen()
{
    medienBereitstellen();
    if (!player)
        return;
    if (notfallVorher.video) {
        MediaObject video;
        video.medientyp = Medientyp::Video;
        video.dateipfad = notfallQuelle.toLocalFile();
        videoStarten(video, videoStandbildErfassen());
    } else {
        fortschrittMelden = true;
        videoAblauf->tonStarten(notfallQuelle.toLocalFile());
    }
    wartendePositionMs = notfallPositionMs;
    if (player->isSeekable()) {
        player->setPosition(wartendePositionMs);
        wartendePositionMs = -1;
    }
    if (!notfallVorher.spielte)
        playerAnhalten();
}

void DisplayWindow::eingriffeVergessen()
{
    blackScreenAn = false;
    seiteVorBlackScreen = nullptr;
    blackScreenVideoWartet = false;
    notfallAn = false;
    seiteVorNotfall = nullptr;
    notfallRestMs = 0;
    notfallQuelle = QUrl();
    notfallPositionMs = 0;
    notfallMedienGeladen = false;
    notfallVorher = NotfallVorher();
    wartendePositionMs = -1;
    standbildRestMs = 0;
}

// --- Soft fade-out -------------------------------------------------------------

void DisplayWindow::sanftAusblenden(int ms)
{
    if (ausblendenLaeuft)
        return;
    ausblendenLaeuft = true;
    ausblendStartLautstaerke = lautstaerkeProzent;
    ausblendSchritte = ms >= 2 * ausblendTaktMs ? ms / ausblendTaktMs : 1;
    ausblendZaehler = 0;

    ausblendTimer = new QTimer(this);
    ausblendTimer->setObjectName(QStringLiteral("ausblendTimer"));
    ausblendTimer->setInterval(ausblendTaktMs);
    connect(ausblendTimer, &QTimer::timeout, this, &DisplayWindow::ausblendSchritt);

    if (!ausblendFlaeche) {
        ausblendFlaeche = new QWidget(this);
        ausblendFlaeche->setObjectName(QStringLiteral("ausblendFlaeche"));
        ausblendFlaeche->setAttribute(Qt::WA_TransparentForMouseEvents);
        ausblendFlaeche->setAttribute(Qt::WA_StyledBackground);
    }
    ausblendVideoUebernehmen();
    ausblendFlaeche->setGeometry(rect());
    ausblendFlaeche->setStyleSheet(abdunkelnStil(0));
    ausblendFlaeche->show();
    ausblendFlaeche->raise();
    ausblendTimer->start();
}

void DisplayWindow::ausblendVideoUebernehmen()
{
    if (seiten->currentWidget() != videoSeite || !videoFlaeche || !isVisible())
        return;
    // A surface out of sight has nothing to take over, unless its video's
    // first frame is still to come.
    if (videoFlaeche->isHidden() && !videoAblauf->wartet())
        return;
    QVideoSink* sink = videoFlaeche->videoSink();
    if (!sink)
        return;
    // Each frame goes to the label under the page, placed as the surface
    // placed it; the fade ends with the standard state, which gives the
    // video page a fresh surface.
    // Drawn as the surface draws it (upright, in its true shape and
    // colours), at the page's size only.
    const auto* eigene = qobject_cast<const Videobildflaeche*>(videoFlaeche);
    const Bilddarstellung darstellung = eigene ? eigene->darstellung() : Bilddarstellung();
    const auto bildZeigen = [this, darstellung](const QVideoFrame& bild) {
        const QSize groesse =
                videobildAnzeigegroesse(bild, darstellung).scaled(videoSeite->size(), Qt::KeepAspectRatio);
        const QImage rahmen = videobildDarstellen(bild, groesse, darstellung);
        if (rahmen.isNull())
            return;
        videoUnterlage->setGeometry(videoSeite->rect());
        videoUnterlage->setPixmap(QPixmap::fromImage(rahmen));
    };
    bildZeigen(sink->videoFrame());
    ausblendVideoBilder = connect(sink, &QVideoSink::videoFrameChanged, this, bildZeigen);
    videoFlaeche->hide();
}

void DisplayWindow::ausblendSchritt()
{
    const int schritt = ++ausblendZaehler;
    const double anteil = double(schritt) / ausblendSchritte;
    // The setting stays as it is; only the output's level falls.
    hauptPegelSetzen(qBound(0, int(ausblendStartLautstaerke * (1.0 - anteil)), 100) / 100.0f);
    ausblendFlaeche->setStyleSheet(abdunkelnStil(int(anteil * 255)));
    ausblendFlaeche->raise();
    if (schritt < ausblendSchritte)
        return;

    ausblendTimer->stop();
    ausblendTimer->deleteLater();
    ausblendTimer = nullptr;
    if (ausblendVideoBilder) {
        disconnect(ausblendVideoBilder);
        labelLeeren(videoUnterlage);
    }
    standardzustandAnzeigen();
    ausblendFlaeche->setStyleSheet(abdunkelnStil(0));
    ausblendFlaeche->hide();
    hauptPegelSetzen(qBound(0, ausblendStartLautstaerke, 100) / 100.0f);
    ausblendenLaeuft = false;
    emit sanftAusgeblendet();
}

// --- Lower third -----------------------------------------------------------------

void DisplayWindow::bauchbindeAnzeigen(const QString& text, const BauchbindeDarstellung& darstellung)
{
    bauchbinde->anzeigen(text, darstellung);
    wettbewerbBandMelden(*this);
}

void DisplayWindow::bauchbindeAusblenden()
{
    bauchbinde->ausblenden();
    wettbewerbBandMelden(*this);
}

bool DisplayWindow::zeigtBauchbinde() const
{
    return bauchbinde->istSichtbar();
}

BauchbindeAuslassung DisplayWindow::bauchbindeAuslassung() const
{
    if (!bauchbinde->istSichtbar())
        return BauchbindeAuslassung();
    return bauchbinde->aktuellerSatz().auslassung;
}
