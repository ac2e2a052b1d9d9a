// Media playback on the output window: pictures and animations, videos on a
// fresh surface behind a still of the previous picture until their first
// frame, sounds, PDF and converted PowerPoint documents, the title
// placeholder of every other kind, the rule at the end of a medium and the
// end of a medium that fails.
#include "output/displaywindow.h"

#include "output/abbruchworte.h"
#include "output/dokumentvorrat.h"
#include "output/medienrahmen.h"
#include "output/videoablauf.h"
#include "output/videobildflaeche.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <cmath>

namespace {

const QString platzhalterStil = QStringLiteral("background-color: black; color: white; font-size: 24px;");

// Whether the player's frames go to this surface (and not a live source's).
// The surface learns the file it is to show, so that it reads what the
// frames do not carry (a surface of another kind shows them as they come).
void quelleMelden(QVideoWidget* flaeche, const QString& datei)
{
    if (auto* eigene = qobject_cast<Videobildflaeche*>(flaeche))
        eigene->quelleSetzen(datei);
}

bool flaecheDesAblaufs(const Videoablauf& ablauf, QVideoWidget* flaeche)
{
    return flaeche && flaeche->videoSink() && ablauf.flaeche() == flaeche->videoSink();
}

// The size of the video's frames while its frames go to this surface, as
// they are seen (upright, square pixels) where the surface knows it; a
// surface a live source took fills its page.
QSize bildGroesseAuf(const Videoablauf& ablauf, QVideoWidget* flaeche)
{
    if (!flaecheDesAblaufs(ablauf, flaeche))
        return QSize();
    const QSize gross = ablauf.bildGroesse();
    if (const auto* eigene = qobject_cast<const Videobildflaeche*>(flaeche)) {
        const QSize gesehen = eigene->anzeigegroesse();
        if (gross.isValid() && gesehen.isValid())
            return gesehen;
    }
    return gross;
}

} // namespace

void DisplayWindow::medienobjektAnzeigen(const MediaObject& obj, double anzeigedauerSekunden,
                                         Wiedergabeherkunft neueHerkunft)
{
    herkunft = neueHerkunft;
    // The medium taken up again once the media framework is ready is the
    // one already counted. A video is seen with its first frame, a sound with
    // the standard state it shows; until then the audience still sees what
    // was there before.
    if (!medienrahmenNachgeholt) {
        if (obj.medientyp == Medientyp::Video || obj.medientyp == Medientyp::Audio)
            medienInhaltsnummer = projektorStand.inhaltAnfordern();
        else
            projektorInhaltNeu();
    }
    medienrahmenNachgeholt = false;
    emit inhaltGewechselt(obj.dateipfad);
    // The picture the audience sees now, taken before the stop below drops
    // the still of a video that is still waiting: it stays in front of the
    // next video until that one's first frame.
    const QPixmap videoVorher = obj.medientyp == Medientyp::Video ? videoStandbildErfassen() : QPixmap();
    standbildTimerStoppen();
    const QPixmap vorher = aktuellenZustandErfassen();
    // What was shown ends here: no document page is left to turn, no
    // standard state, no display time per page until this medium sets one.
    projektorStand.leeren();

    switch (obj.medientyp) {
    case Medientyp::Standbild:
        avWiedergabeStoppen();
        hintergrundPlayerStoppen();
        inhaltsLabelZuruecksetzen();
        standbildOderGifAnzeigen(obj.dateipfad, inhaltsLabel);
        seiten->setCurrentWidget(inhaltsLabel);
        projektorStand.seitenDauerSetzen(anzeigedauerStarten(anzeigedauerSekunden));
        uebergangAusloesen(vorher);
        break;
    case Medientyp::Video:
        if (aufMedienrahmenWarten(obj, anzeigedauerSekunden, neueHerkunft))
            break;
        // Moving pictures never blend: the snapshot is dropped.
        videoStarten(obj, videoVorher);
        break;
    case Medientyp::Audio:
        if (aufMedienrahmenWarten(obj, anzeigedauerSekunden, neueHerkunft))
            break;
        standardzustandHerstellen();
        projektorInhaltErschienen(medienInhaltsnummer);
        medienBereitstellen();
        // Without the sound device a sound has nothing to play on: the
        // framework calls it invalid and never ends it. Before the check
        // answered, the sound waits for the answer.
        if (!player) {
            medienOhneWiedergabe(obj);
            break;
        }
        if (!tonBereit() && tonFehlteGemeldet) {
            medienOhneWiedergabe(obj, tonFehltGrund());
            break;
        }
        if (tonBereit())
            tonEintragAbspielen(obj);
        else {
            wartenderTon = obj;
            wartenderTonNummer = videoAblauf->nummer();
        }
        uebergangAusloesen(vorher);
        break;
    case Medientyp::Dokument:
        avWiedergabeStoppen();
        hintergrundPlayerStoppen();
        inhaltsLabelZuruecksetzen();
        if (!dokumentAnzeigen(obj))
            titelPlatzhalterAnzeigen(obj.titel);
        seiten->setCurrentWidget(inhaltsLabel);
        // A document that cannot be shown still keeps its display time, so
        // that a playlist moves on past it.
        projektorStand.seitenDauerSetzen(anzeigedauerStarten(anzeigedauerSekunden));
        uebergangAusloesen(vorher);
        break;
    default:
        avWiedergabeStoppen();
        hintergrundPlayerStoppen();
        inhaltsLabelZuruecksetzen();
        titelPlatzhalterAnzeigen(obj.titel);
        seiten->setCurrentWidget(inhaltsLabel);
        uebergangAusloesen(vorher);
        break;
    }
}

bool DisplayWindow::aufMedienrahmenWarten(const MediaObject& obj, double anzeigedauerSekunden,
                                          Wiedergabeherkunft neueHerkunft)
{
    if (player || Medienrahmen::bereit())
        return false;
    // Whatever is shown before the set-up is over takes the medium's place:
    // every other content and every stop counts the video lives on.
    videoAblauf->weiterzaehlen();
    const quint64 nummer = videoAblauf->nummer();
    Medienrahmen::wennBereit(this, [this, obj, anzeigedauerSekunden, neueHerkunft, nummer] {
        if (nummer == videoAblauf->nummer()) {
            medienrahmenNachgeholt = true;
            medienobjektAnzeigen(obj, anzeigedauerSekunden, neueHerkunft);
        }
    });
    return true;
}

void DisplayWindow::titelPlatzhalterAnzeigen(const QString& titel)
{
    inhaltsLabel->setText(titel);
    inhaltsLabel->setStyleSheet(platzhalterStil);
}

// --- Video start and surface swap ------------------------------------------

void DisplayWindow::videoStarten(const MediaObject& obj, const QPixmap& vorher)
{
    blackScreenVideoWartet = false;
    fortschrittMelden = true;
    medienBereitstellen();
    if (!player) {
        medienOhneWiedergabe(obj);
        return;
    }
    player->stop();
    videoAblauf->weiterzaehlen();
    // The stream shown so far goes first. Otherwise the same file started
    // again counts as no change to the media framework: its old stream plays
    // on and never reaches a new surface. None of its frames, not even one
    // already on its way, may count as the new video's first.
    player->setSource(QUrl());
    videoAblauf->bildVerwerfen();

    // The player keeps its surface from video to video. Only a surface a
    // live source took is replaced.
    if (!flaecheDesAblaufs(*videoAblauf, videoFlaeche)) {
        QVideoWidget* alt = videoFlaeche;
        videoFlaeche = videoFlaecheNeuAnlegen();
        videoAblauf->flaecheSetzen(videoFlaeche->videoSink());
        videoFlaecheAbgeben(alt);
    }
    videoFlaecheBenutzt = true;
    // Waiting from here on, so that the page below counts as the one of a
    // video that has no frame yet.
    videoInhaltsnummer = medienInhaltsnummer;
    videoAblauf->starten(obj.dateipfad, false);
    dekodierbarkeitPruefen(obj.dateipfad);
    // A file whose picture or sound cannot be decoded is refused before any
    // of its frames is seen: its first frame waits for the verdict.
    videoAblauf->urteilAbwarten();

    hintergrundPlayerStoppen();
    inhaltsLabelZuruecksetzen();
    videoSeiteHintergrundAktualisieren();
    videoFlaecheEinpassen();
    // The still of the previous picture stands until the first frame. The
    // surface is a window of its own, above every widget of the page
    // whatever their order, and shows black once its stream is dropped: it
    // stays out of sight until it has the new frame. The player renders into
    // the video's own sink, not into the surface, so a hidden surface holds
    // up nothing.
    videoStandbild->setGeometry(videoSeite->rect());
    // The still taken from the one in front (a clip after a clip still
    // waiting) is set again as it stands: the page is not drawn anew.
    if (videoStandbild->pixmap().cacheKey() != vorher.cacheKey() || vorher.isNull())
        videoStandbild->setPixmap(vorher);
    videoStandbildDeckungAnpassen();
    videoStandbild->show();
    videoStandbild->raise();
    videoFlaeche->hide();
    videoSeiteZeigen();

    // The frames reach the surface through the video's own sink, which
    // never waits for a drawn surface: the source goes to the player now.
    videoAblauf->flaecheBereit();
    // Without a sink no frame can be awaited: the video page shows at once.
    if (!videoFlaeche->videoSink())
        videoAblauf->erstesBild(QSize());
}

void DisplayWindow::videoablaeufeVerbinden()
{
    // The main player: loaded and paused until the first frame, then
    // played (see Videoablauf).
    connect(videoAblauf, &Videoablauf::quelleGeben, this, [this](const QString& datei) {
        if (audioAusgabe && player->audioOutput() != audioAusgabe)
            player->setAudioOutput(audioAusgabe);
        quelleMelden(videoFlaeche, datei);
        player->setSource(QUrl::fromLocalFile(datei));
        player->setLoops(schleifeErlaubt() ? Medienspieler::Infinite : 1);
        player->pause();
    });
    // A broken stream or a missing first frame: the same source once more,
    // from the position it had reached. Whatever the dropped stream still
    // reports belongs to a number of its own.
    connect(videoAblauf, &Videoablauf::wiederholen, this,
            [this](const QString& datei, qint64 positionMs, const QString& grund) {
                qInfo().noquote() << QStringLiteral("[LMV] Anzeigefenster: Wiedergabe wird noch einmal versucht "
                                                    "(%1 ab %2 ms): %3")
                                         .arg(datei, QString::number(positionMs), grund);
                player->stop();
                player->setSource(QUrl());
                videoAblauf->bildVerwerfen();
                videoAblauf->weiterzaehlen();
                player->setSource(QUrl::fromLocalFile(datei));
                player->setLoops(schleifeErlaubt() ? Medienspieler::Infinite : 1);
                player->pause();
                wartendePositionMs = positionMs > 0 ? positionMs : -1;
                emit wiedergabeWiederholt(datei, grund);
            });
    // A repeat the player plays on in its stream: each new pass is told as
    // an end of the medium is.
    connect(player, &Medienspieler::durchlaufBegonnen, this, [this] {
        medienendeProtokollieren();
        videoAblauf->fortschritt(0);
    });
    // A clip whose first frame takes long under load is not given up while
    // its stream still makes progress.
    connect(player, &Medienspieler::ladeFortschritt, videoAblauf, &Videoablauf::unterwegs);
    // The next pass of a loop the stream did not repeat itself (the repeat
    // was switched on while the pass played): the stream of the pass that
    // ended goes, the same file comes afresh from its start, repeating in
    // its stream from then on. Its last frame stays on the surface until
    // the new stream's first one.
    connect(videoAblauf, &Videoablauf::durchlaufNeu, this, [this](const QString& datei) {
        player->stop();
        player->setSource(QUrl());
        videoAblauf->bildVerwerfen();
        videoAblauf->weiterzaehlen();
        wartendePositionMs = -1;
        // Sound outputs that came after the first pass join with this one.
        if (audioAusgabe && player->audioOutput() != audioAusgabe)
            player->setAudioOutput(audioAusgabe);
        player->setSource(QUrl::fromLocalFile(datei));
        player->setLoops(schleifeErlaubt() ? Medienspieler::Infinite : 1);
        player->pause();
    });
    connect(videoAblauf, &Videoablauf::abspielen, this, [this] { player->play(); });
    connect(videoAblauf, &Videoablauf::pausieren, this, [this] { player->pause(); });
    connect(videoAblauf, &Videoablauf::erstbildDa, this, &DisplayWindow::videoErstesBildEingetroffen);
    connect(videoAblauf, &Videoablauf::fehlgeschlagen, this, [this](const QString& vermerkt) {
        wiedergabeFehlschlagMelden(vermerkt.isEmpty()
                                           ? tr("Nach %1 Sekunden ist noch kein Videobild da.")
                                                     .arg(QString::number(videoAblauf->frist() / 1000.0, 'g', 3))
                                           : vermerkt);
    });

    // The background video: its page shows at once, black until its first
    // frame, and it loops for good.
    connect(hintergrundAblauf, &Videoablauf::quelleGeben, this, [this](const QString& datei) {
        if (hintergrundAudio && hintergrundPlayer->audioOutput() != hintergrundAudio)
            hintergrundPlayer->setAudioOutput(hintergrundAudio);
        quelleMelden(hintergrundVideo, datei);
        hintergrundPlayer->setSource(QUrl::fromLocalFile(datei));
        hintergrundPlayer->pause();
    });
    // A background that stands still gets a fresh stream, from its start
    // (it loops anyway); it never fails in front of the operator.
    connect(hintergrundAblauf, &Videoablauf::wiederholen, this, [this](const QString& datei, qint64, const QString&) {
        hintergrundPlayer->stop();
        hintergrundPlayer->setSource(QUrl());
        hintergrundAblauf->bildVerwerfen();
        hintergrundPlayer->setSource(QUrl::fromLocalFile(datei));
        hintergrundPlayer->pause();
    });
    connect(hintergrundAblauf, &Videoablauf::abspielen, this, [this] { hintergrundPlayer->play(); });
    connect(hintergrundAblauf, &Videoablauf::pausieren, this, [this] { hintergrundPlayer->pause(); });
    // A medium without a picture stream brings no frame to wait for.
    connect(hintergrundPlayer, &Medienspieler::mediaStatusChanged, this, [this](Medienspieler::MediaStatus status) {
        if ((status == Medienspieler::LoadedMedia || status == Medienspieler::BufferedMedia)
            && !hintergrundPlayer->hasVideo())
            hintergrundAblauf->erstesBild(QSize());
    });
}

void DisplayWindow::medienOhneWiedergabe(const MediaObject& obj, const QString& grund)
{
    avWiedergabeStoppen();
    hintergrundPlayerStoppen();
    inhaltsLabelZuruecksetzen();
    titelPlatzhalterAnzeigen(obj.titel);
    seiten->setCurrentWidget(inhaltsLabel);
    projektorInhaltErschienen(medienInhaltsnummer);
    // Like a medium that fails: a playlist moves on, the operator reads why.
    const QString datei = obj.dateipfad;
    const QString text = grund.isEmpty() ? tr("Die Medienwiedergabe antwortet nicht.") : grund;
    QTimer::singleShot(0, this, [this, datei, text, nummer = videoAblauf->nummer()] {
        if (nummer != videoAblauf->nummer())
            return;
        emit inhaltBeendet();
        emit wiedergabeFehlgeschlagen(datei, text);
    });
}

void DisplayWindow::hintergrundvideoStarten()
{
    // Before the framework's set-up is over the standard state stays black;
    // its video comes once the set-up is over, unless other content came
    // first. The window never waits for the set-up.
    if (!player && !Medienrahmen::bereit()) {
        videoAblauf->weiterzaehlen();
        Medienrahmen::wennBereit(this, [this, nummer = videoAblauf->nummer()] {
            if (nummer == videoAblauf->nummer() && projektorStand.standardzustand()
                && !hintergrund.dateipfad.isEmpty() && hintergrund.medientyp == Medientyp::Video)
                hintergrundvideoStarten();
        });
        return;
    }
    medienBereitstellen();
    if (!player)
        return;
    seiten->setCurrentWidget(hintergrundVideo);
    hintergrundAblauf->starten(hintergrund.dateipfad, true);
}

QPixmap DisplayWindow::videoStandbildErfassen()
{
    if (width() < 1 || height() < 1)
        return QPixmap();
    QWidget* seite = seiten->currentWidget();
    // A video still waiting for its first frame shows the still taken
    // before it.
    if (seite == videoSeite && !videoStandbild->isHidden() && !videoStandbild->pixmap().isNull())
        return videoStandbild->pixmap();
    // What the window put on the screen last holds the page with the
    // surface's frame as the surface drew it: copied, it costs neither a
    // drawing of the page nor a second reading of the frame, which at 4K
    // held the GUI thread at each step from clip to clip.
    QImage gezeigt = gezeigteSeiten();
    if (!gezeigt.isNull())
        return QPixmap::fromImage(std::move(gezeigt));
    QPixmap still = seiten->grab(seiten->rect());
    // The frame the surface shows is drawn where it shows it, also where the
    // grab already holds it (a surface that draws its frames itself): that
    // costs one small picture per go-live and keeps the still right for any
    // surface the framework draws on a window of its own.
    if (!still.isNull() && (seite == videoSeite || seite == hintergrundVideo)) {
        QPainter maler(&still);
        videoBildEinzeichnen(maler, seite == videoSeite ? videoFlaeche : hintergrundVideo, seiten);
    }
    return still;
}

QVideoWidget* DisplayWindow::videoFlaecheNeuAnlegen()
{
    auto* flaeche = new Videobildflaeche(videoSeite);
    flaeche->setObjectName(QStringLiteral("videoFlaeche"));
    // The pixel shape read from the file changes the shape the surface is
    // fitted to.
    connect(flaeche, &Videobildflaeche::anzeigegroesseGeaendert, this, [this, flaeche] {
        if (flaeche == videoFlaeche)
            videoFlaecheEinpassen();
    });
    flaeche->setGeometry(videoSeite->rect());
    flaeche->hide();
    return flaeche;
}

void DisplayWindow::videoFlaecheAbgeben(QVideoWidget* alt)
{
    if (!alt)
        return;
    alt->hide();
    alt->setParent(nullptr);
    alt->deleteLater();
}

void DisplayWindow::videoStandbildEntfernen()
{
    videoStandbild->hide();
    videoStandbild->setPixmap(QPixmap());
    videoStandbildDeckungAnpassen();
}

void DisplayWindow::videoStandbildDeckungAnpassen()
{
    // A still that covers the whole page without a see-through pixel is
    // drawn alone: the window, the page and the labels under it are not
    // filled black under it first, which at 4K cost the GUI thread several
    // full-screen fills at every step from clip to clip.
    const QPixmap still = videoStandbild->pixmap();
    const QSize deckt = still.deviceIndependentSize().toSize();
    const bool deckend = !still.isNull() && !still.hasAlphaChannel() && deckt.width() >= videoStandbild->width()
                         && deckt.height() >= videoStandbild->height();
    if (videoStandbild->testAttribute(Qt::WA_OpaquePaintEvent) != deckend)
        videoStandbild->setAttribute(Qt::WA_OpaquePaintEvent, deckend);
}

void DisplayWindow::videoErstesBildEingetroffen(const QSize& bildGroesse)
{
    blackScreenVideoWartet = false;
    // A medium without a picture shows the page's background, never the
    // frame a video before it left on the surface.
    if (!bildGroesse.isValid() && flaecheDesAblaufs(*videoAblauf, videoFlaeche))
        videoFlaeche->videoSink()->setVideoFrame(QVideoFrame());

    videoSeiteHintergrundAktualisieren();
    videoFlaecheEinpassen();
    // The surface has the frame when it comes out; the still goes after it,
    // so that its place never shows the page's black in between. While a
    // fade-out darkens the page, the frames go to the label under it.
    if (!ausblendVideoBilder)
        videoFlaeche->show();
    videoStandbildEntfernen();
    // Now the audience sees the video, not the picture before it.
    projektorInhaltErschienen(videoInhaltsnummer);
    if (videoSeite->isVisible() && isVisible())
        videoSeite->repaint();
}

void DisplayWindow::videoUmschaltungAbbrechen()
{
    blackScreenVideoWartet = false;
    if (!videoAblauf->wartet())
        return;
    videoAblauf->beenden();
    videoStandbildEntfernen();
    videoOhneBildAufgegeben();
}

void DisplayWindow::videoOhneBildAufgegeben()
{
    // The picture before the video has gone and no frame of the video came:
    // the page's background is what the audience sees. Content asked for
    // since counts for itself.
    if (projektorStand.inhaltSteht(videoInhaltsnummer))
        projektorInhaltNeu();
}

void DisplayWindow::videoFlaecheZuruecksetzen()
{
    if (!videoFlaecheBenutzt)
        return;
    videoUmschaltungAbbrechen();
    videoFlaecheBenutzt = false;
    // The last frame of a stopped video or camera is never shown again on
    // the video page. The player's own surface only drops its frame; one a
    // live source took is replaced.
    videoAblauf->bildVerwerfen();
    if (flaecheDesAblaufs(*videoAblauf, videoFlaeche)) {
        videoFlaeche->videoSink()->setVideoFrame(QVideoFrame());
    } else {
        QVideoWidget* alt = videoFlaeche;
        videoFlaeche = videoFlaecheNeuAnlegen();
        videoAblauf->flaecheSetzen(videoFlaeche->videoSink());
        videoFlaecheAbgeben(alt);
    }
    if (seiten->currentWidget() == videoSeite) {
        if (videoSeite->isVisible())
            videoSeite->repaint();
        videoFlaecheEinpassen();
        videoFlaeche->show();
    } else {
        videoFlaecheEinpassen();
    }
}

void DisplayWindow::videoFlaecheEinpassen()
{
    if (!videoFlaeche)
        return;
    const QRect seite = videoSeite->rect();
    const QSize bildGroesse = bildGroesseAuf(*videoAblauf, videoFlaeche);
    if (bildGroesse.width() > 0 && bildGroesse.height() > 0) {
        const QSize s = bildGroesse.scaled(seite.size(), Qt::KeepAspectRatio);
        videoFlaeche->setGeometry((seite.width() - s.width()) / 2, (seite.height() - s.height()) / 2, s.width(),
                                  s.height());
    } else {
        videoFlaeche->setGeometry(seite);
    }
}

void DisplayWindow::videoSeiteHintergrundAktualisieren()
{
    videoUnterlage->setGeometry(videoSeite->rect());
    const QSize bildGroesse = bildGroesseAuf(*videoAblauf, videoFlaeche);
    if (!videoAblauf->wartet() && bildGroesse.width() > 0 && bildGroesse.height() > 0) {
        labelLeeren(videoUnterlage);
    } else if (!hintergrund.dateipfad.isEmpty() && hintergrund.medientyp == Medientyp::Standbild) {
        labelLeeren(videoUnterlage);
        standbildOderGifAnzeigen(hintergrund.dateipfad, videoUnterlage);
    } else {
        labelLeeren(videoUnterlage);
    }
}

void DisplayWindow::videoSeiteNeuEinpassen()
{
    videoSeiteHintergrundAktualisieren();
    videoFlaecheEinpassen();
    videoStandbild->setGeometry(videoSeite->rect());
    videoStandbildDeckungAnpassen();
}

// --- End of a medium -------------------------------------------------------

void DisplayWindow::medienstatusGeaendert(Medienspieler::MediaStatus status)
{
    if (status == Medienspieler::InvalidMedia) {
        const quint64 nummer = videoAblauf->nummer();
        const QString grund = tr("Die Datei kann nicht abgespielt werden.");
        QMetaObject::invokeMethod(
            this,
            [this, nummer, grund] {
                if (nummer == videoAblauf->nummer() && !fehlerZurueckstellen(grund))
                    wiedergabeFehlschlagMelden(grund);
            },
            Qt::QueuedConnection);
        return;
    }
    // A video without a picture stream brings no first frame: it plays
    // from the moment it is loaded.
    // The player takes a picture it cannot decode for none: the decoding
    // answer decides.
    if ((status == Medienspieler::LoadedMedia || status == Medienspieler::BufferedMedia) && videoAblauf->wartet()
        && videoAblauf->quelleGegeben() && !player->hasVideo()) {
        if (bildlosesVideoBestaetigt())
            videoAblauf->erstesBild(QSize());
        return;
    }
    if (status != Medienspieler::EndOfMedia)
        return;
    if (medienendeProtokollieren()) {
        // A stream that began its pass without the repeat: the next pass
        // on a fresh one, which repeats in itself from then on.
        videoAblauf->neuerDurchlauf();
        return;
    }
    vorzeitigesEndePruefen();
    // An end without any frame leaves no still behind for the background
    // check to wait on.
    if (videoAblauf->wartet())
        videoUmschaltungAbbrechen();
    videoAblauf->beenden();
    // Receivers usually show the next content at once, which stops this
    // timer again; otherwise the background returns.
    nachlaufTimer.start(250);
    emit inhaltBeendet();
}

bool DisplayWindow::schleifeErlaubt() const
{
    return (herkunft == Wiedergabeherkunft::Bibliothek && wiederholenBibliothek)
        || herkunft == Wiedergabeherkunft::Notfall
        || (herkunft == Wiedergabeherkunft::Durchsuchen && wiederholenDurchsuchen);
}

bool DisplayWindow::medienendeProtokollieren() const
{
    const bool schalter = herkunft == Wiedergabeherkunft::Bibliothek ? wiederholenBibliothek : wiederholenDurchsuchen;
    const bool schleife = schleifeErlaubt();
    qInfo().noquote() << QStringLiteral("[LMV] Anzeigefenster: Medienende erreicht (Herkunft=%1, Schalter=%2, "
                                        "Schleife erlaubt=%3)")
                             .arg(QString::number(static_cast<int>(herkunft)),
                                  schalter ? QStringLiteral("AN") : QStringLiteral("AUS"),
                                  schleife ? QStringLiteral("ja") : QStringLiteral("nein"));
    return schleife;
}

void DisplayWindow::medienFehlerEingetroffen(Medienspieler::Error fehler, const QString& text)
{
    if (fehler == Medienspieler::NoError)
        return;
    qWarning().noquote() << QStringLiteral("Anzeigefenster: Medienfehler %1: %2")
                                .arg(static_cast<int>(fehler))
                                .arg(text);
    QString grund;
    switch (fehler) {
    case Medienspieler::ResourceError:
        // The framework names a stream that broke off a resource error as
        // well: a file that is there and readable did not go missing.
        grund = abbruchworte(player->source().toLocalFile());
        break;
    case Medienspieler::FormatError:
        grund = tr("Das Format wird nicht unterstützt oder die Datei ist beschädigt.");
        break;
    case Medienspieler::AccessDeniedError:
        grund = tr("Kein Zugriff auf die Datei.");
        break;
    default:
        grund = tr("Die Wiedergabe ist fehlgeschlagen.");
        break;
    }
    medienFehlerVormerken(grund);
}

void DisplayWindow::medienFehlerVormerken(const QString& grund)
{
    // The media framework may report while a content operation still runs
    // (inside setSource or play); the end is answered in a turn of its own,
    // and only for the medium that failed.
    const quint64 nummer = videoAblauf->nummer();
    QMetaObject::invokeMethod(
        this,
        [this, nummer, grund] {
            if (nummer != videoAblauf->nummer())
                return;
            // Not every report ends the stream: without a sound device a
            // video may report an error of its sound and still play to its
            // end. One that plays on is only watched: it fails when it
            // makes no progress within the wait.
            // A video waiting for its first frame is loaded and paused
            // until then, yet on its way.
            const Medienspieler::MediaStatus status = player->mediaStatus();
            const bool laeuftWeiter = videoAblauf->aktiv() && player->playbackState() != Medienspieler::StoppedState
                && status != Medienspieler::NoMedia && status != Medienspieler::InvalidMedia
                && status != Medienspieler::EndOfMedia;
            if (laeuftWeiter && videoAblauf->vermerkterFehler().isEmpty()) {
                videoAblauf->fehlerVormerken(grund);
                return;
            }
            if (!fehlerZurueckstellen(grund))
                wiedergabeFehlschlagMelden(grund);
        },
        Qt::QueuedConnection);
}

void DisplayWindow::wiedergabeFehlschlagMelden(QString grund, bool nochEinmalVersuchen)
{
    if (!player || player->source().isEmpty() || !videoAblauf->meldungBeanspruchen())
        return;
    const QString datei = player->source().toLocalFile();
    // Tried once more first, from where it stood: a stream that broke under
    // load or a first frame that never came usually plays the second time.
    // A file that is gone or unreadable is not tried again.
    const QFileInfo info(datei);
    if (nochEinmalVersuchen && info.isFile() && info.isReadable() && videoAblauf->nochEinmal(grund))
        return;
    if (videoAblauf->wiederholt())
        grund = tr("%1 Auch der zweite Versuch ist gescheitert.").arg(grund);
    if (videoAblauf->wartet() || videoAblauf->zustand() == Videoablauf::Zustand::Fehlgeschlagen) {
        // The still of the previous picture gives way to the background.
        videoStandbildEntfernen();
        videoOhneBildAufgegeben();
    }
    videoAblauf->scheitern();
    // Without a source the media framework drops the failed stream with
    // whatever it still has to report on it, which would otherwise be taken
    // for a failure of the medium shown next.
    player->stop();
    player->setSource(QUrl());
    videoAblauf->bildVerwerfen();
    videoAblauf->weiterzaehlen();
    qInfo().noquote() << QStringLiteral("[LMV] Anzeigefenster: Wiedergabe fehlgeschlagen (%1): %2").arg(datei, grund);
    // The dropped stream's last reports are delivered in the next turn of
    // the event loop; the end is answered after them, so that they find no
    // medium of theirs any more. Content shown meanwhile has ended it.
    QTimer::singleShot(0, this, [this, nummer = videoAblauf->nummer(), datei, grund] {
        if (nummer != videoAblauf->nummer())
            return;
        // Emergency content never ends by itself, not even a broken one:
        // it stays until the operator switches it off.
        if (herkunft == Wiedergabeherkunft::Notfall) {
            emit wiedergabeFehlgeschlagen(datei, grund);
            return;
        }
        // Like the end of a medium that does not loop: a failed medium must
        // never hold a playlist. The reason comes after the end, so that the
        // operator reads it after whatever the end's receivers report.
        nachlaufTimer.start(250);
        emit inhaltBeendet();
        emit wiedergabeFehlgeschlagen(datei, grund);
    });
}

void DisplayWindow::videoNachlaufPruefen()
{
    if (videoAblauf->wartet() && !videoAblauf->notausgangErreicht())
        return;
    standardzustandAnzeigen();
}

// --- Documents -------------------------------------------------------------

bool DisplayWindow::dokumentAnzeigen(const MediaObject& obj)
{
    const QString pdf = dokumentPdf(obj.dateipfad, obj.konvertierteDateiPfad);
    if (pdf.isEmpty() || !QFileInfo::exists(pdf))
        return false;
    // A first page drawn ahead brings the number of pages along: going live
    // then never waits for the renderer.
    QImage seite;
    int seitenzahl = 0;
    if (!dokumentVorrat->nehmen(pdf, 0, size(), &seite, &seitenzahl)) {
        if (!pdfLaden(pdf))
            return false;
        seitenzahl = pdfDokument.pageCount();
    }
    if (seitenzahl < 1)
        return false;
    projektorStand.dokumentZeigen(pdf, obj.dateipfad, seitenzahl);
    if (!seite.isNull())
        dokumentSeiteZeigen(seite);
    else
        dokumentSeiteRendern();
    emit dokumentSeiteGewechselt(projektorStand.dokumentSeite());
    return true;
}

QString DisplayWindow::dokumentPdf(const QString& datei, const QString& konvertiert)
{
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("pptx") && !konvertiert.isEmpty())
        return konvertiert;
    return endung == QLatin1String("pdf") ? datei : QString();
}

bool DisplayWindow::pdfLaden(const QString& pdf)
{
    // A document is read once per path and file state; paging and repeated
    // showing reuse it, a file written anew is read anew.
    const Deckbild::Dateistand stand = Deckbild::standVon(pdf);
    if (pdf != pdfGeladen || stand != pdfGeladenStand) {
        Dokumentvorrat::rendereraufrufZaehlen();
        pdfDokument.load(pdf);
        pdfGeladen = pdf;
        pdfGeladenStand = stand;
    }
    return pdfDokument.status() == QPdfDocument::Status::Ready && pdfDokument.pageCount() > 0;
}

void DisplayWindow::dokumentVorbereiten(const QString& datei, const QString& konvertiert)
{
    // A hidden window has no size of the projector yet. A presentation is
    // drawn from the PDF it was converted to, as when it goes live.
    const QString pdf = dokumentPdf(datei, konvertiert);
    if (isVisible() && !pdf.isEmpty())
        dokumentVorrat->vorbereiten(pdf, 0, size());
}

void DisplayWindow::dokumentSeiteRendern()
{
    const int dokumentSeite = projektorStand.dokumentSeite();
    if (!projektorStand.dokumentAktiv() || dokumentSeite >= projektorStand.dokumentSeitenzahl())
        return;
    QImage seite;
    int seitenzahl = 0;
    if (!dokumentVorrat->nehmen(projektorStand.dokumentPdf(), dokumentSeite, size(), &seite, &seitenzahl)) {
        // Not drawn ahead: drawn here, from the document as it was read.
        if (!pdfLaden(projektorStand.dokumentPdf()))
            return;
        seite = Dokumentvorrat::seiteZeichnen(pdfDokument, dokumentSeite, size());
    }
    if (!seite.isNull())
        dokumentSeiteZeigen(seite);
}

void DisplayWindow::dokumentSeiteZeigen(const QImage& seite)
{
    inhaltsLabel->setPixmap(QPixmap::fromImage(seite));
    // The page the operator turns to next is drawn while this one stands.
    const int naechste = projektorStand.dokumentSeite() + 1;
    if (naechste < projektorStand.dokumentSeitenzahl())
        dokumentVorrat->vorbereiten(projektorStand.dokumentPdf(), naechste, size());
}

void DisplayWindow::dokumentNaechsteSeite()
{
    dokumentBlaettern(1);
}

void DisplayWindow::dokumentVorherigeSeite()
{
    dokumentBlaettern(-1);
}

void DisplayWindow::dokumentBlaettern(int richtung)
{
    // Only a document the projector shows has pages to turn.
    if (!projektorStand.dokumentBlaettern(richtung))
        return;
    dokumentSeiteRendern();
    if (projektorStand.seitenDauerMs() > 0)
        standbildTimerNeuStarten(projektorStand.seitenDauerMs());
    emit dokumentSeiteGewechselt(projektorStand.dokumentSeite());
}

QPixmap DisplayWindow::dokumentSeitenbild() const
{
    return projektorStand.dokumentAktiv() ? inhaltsLabel->pixmap() : QPixmap();
}

// --- Player controls ---------------------------------------------------------

void DisplayWindow::wiedergabePositionSetzen(qint64 positionMs)
{
    if (!player || !player->isSeekable())
        return;
    const qint64 dauer = player->duration();
    if (dauer > 0)
        positionMs = qBound<qint64>(0, positionMs, dauer);
    else if (positionMs < 0)
        positionMs = 0;
    player->setPosition(positionMs);
}

void DisplayWindow::wiederholenSetzen(bool an, Wiedergabeherkunft modul)
{
    if (modul == Wiedergabeherkunft::Bibliothek)
        wiederholenBibliothek = an;
    else
        wiederholenDurchsuchen = an;
    // Switched off, the pass that plays is the last; switched on, the
    // stream repeats from its next pass on.
    if (player && videoAblauf->zustand() != Videoablauf::Zustand::Leerlauf)
        player->setLoops(schleifeErlaubt() ? Medienspieler::Infinite : 1);
}

bool DisplayWindow::wiederholt(Wiedergabeherkunft modul)
{
    return modul == Wiedergabeherkunft::Bibliothek ? wiederholenBibliothek : wiederholenDurchsuchen;
}

// Without a player nothing was ever given to play: the values of a player
// that holds no medium.
int DisplayWindow::schleifenAmMedium()
{
    return player ? player->loops() : 1;
}

qint64 DisplayWindow::wiedergabeDauerMs() const
{
    return player ? player->duration() : 0;
}

qint64 DisplayWindow::wiedergabePositionMs()
{
    return player ? player->position() : 0;
}

// --- Accompanying sounds -----------------------------------------------------

void DisplayWindow::begleitTonAusgabeAnlegen()
{
    if (begleitTonAusgabe)
        return;
    medienBereitstellen();
    if (!tonBereit())
        return;
    begleitTonAusgabe = new QAudioOutput(this);
    begleitTonAusgabe->setObjectName(QStringLiteral("begleitTonAusgabe"));
    begleitTonPlayer->setAudioOutput(begleitTonAusgabe);
}

void DisplayWindow::begleitTonAbspielen(const QString& dateipfad, double lautstaerkeFaktor)
{
    if (dateipfad.isEmpty())
        return;
    begleitTonAusgabeAnlegen();
    // Before the sound device answered the sound waits for it; without an
    // answer it is not heard, as nothing is.
    if (!begleitTonAusgabe) {
        begleitTonWartet = !tonFehlteGemeldet;
        begleitTonDatei = dateipfad;
        begleitTonFaktor = lautstaerkeFaktor;
        return;
    }
    const double faktor = std::isnan(lautstaerkeFaktor) ? 0.0 : qBound(0.0, lautstaerkeFaktor, 1.0);
    begleitTonAusgabe->setVolume(static_cast<float>(begleitTonLautstaerke / 100.0 * faktor));
    begleitTonPlayer->stop();
    begleitTonPlayer->setSource(QUrl::fromLocalFile(dateipfad));
    begleitTonPlayer->play();
}

void DisplayWindow::begleitTonLautstaerkeSetzen(int prozent)
{
    begleitTonLautstaerke = qBound(0, prozent, 100);
    // A setting alone starts no media framework: the next sound is played
    // at this volume anyway.
    if (begleitTonAusgabe)
        begleitTonAusgabe->setVolume(begleitTonLautstaerke / 100.0f);
}
