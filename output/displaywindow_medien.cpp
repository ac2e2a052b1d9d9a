// Media playback on the output window: pictures and animations, videos with
// the swap to a fresh surface on their first frame, sounds, PDF and converted
// PowerPoint documents, the title placeholder of every other kind, and the
// rule at the end of a medium.
#include "output/displaywindow.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QStackedWidget>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <cmath>

namespace {

const QString platzhalterStil = QStringLiteral("background-color: black; color: white; font-size: 24px;");

} // namespace

void DisplayWindow::medienobjektAnzeigen(const MediaObject& obj, double anzeigedauerSekunden,
                                         Wiedergabeherkunft neueHerkunft)
{
    herkunft = neueHerkunft;
    emit inhaltGewechselt(obj.dateipfad);
    standbildTimerStoppen();
    const QPixmap vorher = aktuellenZustandErfassen();
    dokumentAktiv = false;

    switch (obj.medientyp) {
    case Medientyp::Standbild:
        avWiedergabeStoppen();
        hintergrundPlayerStoppen();
        inhaltsLabelZuruecksetzen();
        standbildOderGifAnzeigen(obj.dateipfad, inhaltsLabel);
        seiten->setCurrentWidget(inhaltsLabel);
        standbildDauerMs = anzeigedauerStarten(anzeigedauerSekunden);
        uebergangAusloesen(vorher);
        break;
    case Medientyp::Video:
        // Moving pictures never blend: the snapshot is dropped.
        standbildDauerMs = 0;
        videoStarten(obj);
        break;
    case Medientyp::Audio:
        standardzustandAnzeigen();
        fortschrittMelden = true;
        player.setSource(QUrl::fromLocalFile(obj.dateipfad));
        player.setLoops(1);
        player.play();
        standbildDauerMs = 0;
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
        standbildDauerMs = anzeigedauerStarten(anzeigedauerSekunden);
        uebergangAusloesen(vorher);
        break;
    default:
        avWiedergabeStoppen();
        hintergrundPlayerStoppen();
        inhaltsLabelZuruecksetzen();
        titelPlatzhalterAnzeigen(obj.titel);
        seiten->setCurrentWidget(inhaltsLabel);
        standbildDauerMs = 0;
        uebergangAusloesen(vorher);
        break;
    }
}

void DisplayWindow::titelPlatzhalterAnzeigen(const QString& titel)
{
    inhaltsLabel->setText(titel);
    inhaltsLabel->setStyleSheet(platzhalterStil);
}

// --- Video start and surface swap ------------------------------------------

void DisplayWindow::videoStarten(const MediaObject& obj)
{
    blackScreenVideoWartet = false;
    fortschrittMelden = true;
    player.stop();
    player.setSource(QUrl::fromLocalFile(obj.dateipfad));

    // The new video gets a surface of its own that stays hidden until its
    // first frame: the audience keeps the previous picture meanwhile instead
    // of a black or stale surface.
    neueVideoFlaeche = videoFlaecheNeuAnlegen();
    player.setVideoOutput(neueVideoFlaeche);
    videoUmschaltung = 1;

    if (QVideoSink* sink = neueVideoFlaeche->videoSink()) {
        disconnect(erstbildVerbindung);
        erstbildVerbindung = connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& bild) {
            // A frame that arrives after a cancel finds no swap waiting.
            if (videoUmschaltung != 0 && bild.isValid())
                videoErstesBildEingetroffen(bild.size());
        });
        erstbildWaechter.start(erstbildWartezeitMs);
    } else {
        videoErstesBildEingetroffen(QSize());
    }

    player.setLoops(1);
    player.play();
}

QVideoWidget* DisplayWindow::videoFlaecheNeuAnlegen()
{
    auto* flaeche = new QVideoWidget(videoSeite);
    flaeche->setObjectName(QStringLiteral("videoFlaeche"));
    flaeche->setStyleSheet(QStringLiteral("background-color: transparent;"));
    flaeche->setGeometry(videoSeite->rect());
    flaeche->hide();
    return flaeche;
}

void DisplayWindow::videoNotausgang()
{
    if (videoUmschaltung != 1)
        return;
    // No frame in time: show the video page with the background under
    // it, so that the old content does not stand for an unknown time.
    videoUmschaltung = 2;
    hintergrundPlayerStoppen();
    inhaltsLabelZuruecksetzen();
    videoSeiteHintergrundAktualisieren();
    fensterflaecheNeutralisieren();
    videoSeiteZeigen();
}

void DisplayWindow::videoErstesBildEingetroffen(const QSize& bildGroesse)
{
    if (videoUmschaltung == 0)
        return;
    videoUmschaltung = 0;
    erstbildWaechter.stop();
    disconnect(erstbildVerbindung);
    videoBildGroesse = bildGroesse;

    QVideoWidget* alt = videoFlaeche;
    if (neueVideoFlaeche) {
        videoFlaeche = neueVideoFlaeche;
        neueVideoFlaeche = nullptr;
    }
    if (alt && alt != videoFlaeche) {
        alt->hide();
        alt->setParent(nullptr);
        alt->deleteLater();
    }

    videoSeiteHintergrundAktualisieren();
    hintergrundPlayerStoppen();
    inhaltsLabelZuruecksetzen();
    // Straight from the previous picture to the video page: the frame is
    // there, so blanking the window first would only put a black frame
    // between picture and video.
    videoSeiteZeigen();
    if (videoSeite->isVisible() && isVisible())
        videoSeite->repaint();
    videoFlaecheEinpassen();
    videoFlaeche->show();
    videoFlaeche->raise();
    videoFlaecheBenutzt = true;
}

void DisplayWindow::videoUmschaltungAbbrechen()
{
    blackScreenVideoWartet = false;
    if (videoUmschaltung == 0)
        return;
    videoUmschaltung = 0;
    erstbildWaechter.stop();
    disconnect(erstbildVerbindung);
    // The player lets go of the waiting surface before it is released.
    player.setVideoOutput(videoFlaeche);
    if (neueVideoFlaeche) {
        neueVideoFlaeche->deleteLater();
        neueVideoFlaeche = nullptr;
    }
}

void DisplayWindow::videoFlaecheZuruecksetzen()
{
    if (!videoFlaecheBenutzt)
        return;
    videoUmschaltungAbbrechen();
    // A fresh surface, so that the last frame of a stopped video or camera
    // is never shown again on the video page.
    QVideoWidget* alt = videoFlaeche;
    videoFlaeche = videoFlaecheNeuAnlegen();
    videoFlaecheBenutzt = false;
    videoBildGroesse = QSize();
    player.setVideoOutput(videoFlaeche);
    alt->hide();
    alt->setParent(nullptr);
    alt->deleteLater();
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
    const QRect seite = videoSeite->rect();
    if (videoBildGroesse.width() > 0 && videoBildGroesse.height() > 0) {
        const QSize s = videoBildGroesse.scaled(seite.size(), Qt::KeepAspectRatio);
        videoFlaeche->setGeometry((seite.width() - s.width()) / 2, (seite.height() - s.height()) / 2, s.width(),
                                  s.height());
    } else {
        videoFlaeche->setGeometry(seite);
    }
}

void DisplayWindow::videoSeiteHintergrundAktualisieren()
{
    videoUnterlage->setGeometry(videoSeite->rect());
    if (videoUmschaltung == 0 && videoBildGroesse.width() > 0 && videoBildGroesse.height() > 0) {
        labelLeeren(videoUnterlage);
    } else if (!hintergrund.dateipfad.isEmpty() && hintergrund.medientyp == Medientyp::Standbild) {
        labelLeeren(videoUnterlage);
        standbildOderGifAnzeigen(hintergrund.dateipfad, videoUnterlage);
    } else {
        labelLeeren(videoUnterlage);
    }
}

void DisplayWindow::fensterflaecheNeutralisieren()
{
    if (!isVisible() || seiten->currentWidget() == videoSeite)
        return;
    // Blank first and paint at once, so that no old picture flashes up while
    // the video page comes.
    inhaltsLabel->setPixmap(QPixmap());
    inhaltsLabel->setText(QString());
    if (inhaltsLabel->styleSheet() != QLatin1String("background-color: black;"))
        inhaltsLabel->setStyleSheet(QStringLiteral("background-color: black;"));
    seiten->setCurrentWidget(inhaltsLabel);
    repaint();
}

void DisplayWindow::videoSeiteNeuEinpassen()
{
    videoSeiteHintergrundAktualisieren();
    videoFlaecheEinpassen();
    if (neueVideoFlaeche)
        neueVideoFlaeche->setGeometry(videoSeite->rect());
}

// --- End of a medium -------------------------------------------------------

void DisplayWindow::medienstatusGeaendert(QMediaPlayer::MediaStatus status)
{
    if (status != QMediaPlayer::EndOfMedia)
        return;
    const bool schalter = herkunft == Wiedergabeherkunft::Bibliothek ? wiederholenBibliothek : wiederholenDurchsuchen;
    const bool schleife = (herkunft == Wiedergabeherkunft::Bibliothek && wiederholenBibliothek)
        || herkunft == Wiedergabeherkunft::Notfall
        || (herkunft == Wiedergabeherkunft::Durchsuchen && wiederholenDurchsuchen);
    qInfo().noquote() << QStringLiteral("[LMV] Anzeigefenster: Medienende erreicht (Herkunft=%1, Schalter=%2, "
                                        "Schleife erlaubt=%3)")
                             .arg(QString::number(static_cast<int>(herkunft)),
                                  schalter ? QStringLiteral("AN") : QStringLiteral("AUS"),
                                  schleife ? QStringLiteral("ja") : QStringLiteral("nein"));
    if (schleife) {
        player.setPosition(0);
        player.play();
        return;
    }
    // Receivers usually show the next content at once, which stops this
    // timer again; otherwise the background returns.
    nachlaufTimer.start(250);
    emit inhaltBeendet();
}

void DisplayWindow::videoNachlaufPruefen()
{
    if (videoUmschaltung == 1)
        return;
    standardzustandAnzeigen();
}

// --- Documents -------------------------------------------------------------

bool DisplayWindow::dokumentAnzeigen(const MediaObject& obj)
{
    const QString endung = QFileInfo(obj.dateipfad).suffix().toLower();
    QString pdf;
    if (endung == QLatin1String("pptx") && !obj.konvertierteDateiPfad.isEmpty()) {
        pdf = obj.konvertierteDateiPfad;
    } else {
        pdf = obj.dateipfad;
        if (endung != QLatin1String("pdf"))
            return false;
    }
    if (!QFileInfo::exists(pdf))
        return false;
    // A document is read once per path; paging and repeated showing reuse it.
    if (pdf != dokumentPfad) {
        pdfDokument.load(pdf);
        dokumentPfad = pdf;
    }
    if (pdfDokument.status() != QPdfDocument::Status::Ready || pdfDokument.pageCount() < 1)
        return false;
    dokumentSeitenzahl = pdfDokument.pageCount();
    dokumentSeite = 0;
    dokumentSeiteRendern();
    dokumentAktiv = true;
    dokumentQuelle = obj.dateipfad;
    emit dokumentSeiteGewechselt(dokumentSeite);
    return true;
}

void DisplayWindow::dokumentSeiteRendern()
{
    if (pdfDokument.status() != QPdfDocument::Status::Ready || dokumentSeite < 0
        || dokumentSeite >= pdfDokument.pageCount())
        return;
    const QSizeF punkte = pdfDokument.pagePointSize(dokumentSeite);
    if (punkte.width() <= 0 || punkte.height() <= 0)
        return;
    const double massstab = qMin(width() / punkte.width(), height() / punkte.height());
    const QSize ziel(qRound(punkte.width() * massstab), qRound(punkte.height() * massstab));
    if (ziel.isEmpty())
        return;
    const QImage seite = pdfDokument.render(dokumentSeite, ziel);
    if (seite.isNull())
        return;
    // The renderer leaves unpainted paper transparent; on the black output
    // that would turn the page black and hide black text. Pages are paper.
    QImage papier(seite.size(), QImage::Format_RGB32);
    papier.fill(Qt::white);
    QPainter maler(&papier);
    maler.drawImage(0, 0, seite);
    maler.end();
    inhaltsLabel->setPixmap(QPixmap::fromImage(papier));
}

bool DisplayWindow::dokumentMehrseitigAktiv() const
{
    return dokumentAktiv && dokumentSeitenzahl > 1;
}

void DisplayWindow::dokumentNaechsteSeite()
{
    if (!dokumentAktiv || dokumentSeitenzahl < 2 || dokumentSeite + 1 >= dokumentSeitenzahl)
        return;
    ++dokumentSeite;
    dokumentSeiteRendern();
    if (standbildDauerMs > 0)
        standbildTimerNeuStarten(standbildDauerMs);
    emit dokumentSeiteGewechselt(dokumentSeite);
}

void DisplayWindow::dokumentVorherigeSeite()
{
    if (!dokumentAktiv || dokumentSeitenzahl < 2 || dokumentSeite < 1)
        return;
    --dokumentSeite;
    dokumentSeiteRendern();
    if (standbildDauerMs > 0)
        standbildTimerNeuStarten(standbildDauerMs);
    emit dokumentSeiteGewechselt(dokumentSeite);
}

QPixmap DisplayWindow::dokumentSeitenbild() const
{
    return dokumentAktiv ? inhaltsLabel->pixmap() : QPixmap();
}

QString DisplayWindow::dokumentDatei() const
{
    return dokumentAktiv ? dokumentQuelle : QString();
}

// --- Player controls ---------------------------------------------------------

void DisplayWindow::wiedergabePositionSetzen(qint64 positionMs)
{
    if (!player.isSeekable())
        return;
    const qint64 dauer = player.duration();
    if (dauer > 0)
        positionMs = qBound<qint64>(0, positionMs, dauer);
    else if (positionMs < 0)
        positionMs = 0;
    player.setPosition(positionMs);
}

void DisplayWindow::wiederholenSetzen(bool an, Wiedergabeherkunft modul)
{
    if (modul == Wiedergabeherkunft::Bibliothek)
        wiederholenBibliothek = an;
    else
        wiederholenDurchsuchen = an;
}

bool DisplayWindow::wiederholt(Wiedergabeherkunft modul)
{
    return modul == Wiedergabeherkunft::Bibliothek ? wiederholenBibliothek : wiederholenDurchsuchen;
}

int DisplayWindow::schleifenAmMedium()
{
    return player.loops();
}

qint64 DisplayWindow::wiedergabeDauerMs() const
{
    return player.duration();
}

qint64 DisplayWindow::wiedergabePositionMs()
{
    return player.position();
}

// --- Accompanying sounds -----------------------------------------------------

void DisplayWindow::begleitTonAusgabeAnlegen()
{
    if (begleitTonAusgabe)
        return;
    begleitTonAusgabe = new QAudioOutput(this);
    begleitTonAusgabe->setObjectName(QStringLiteral("begleitTonAusgabe"));
    begleitTonPlayer.setAudioOutput(begleitTonAusgabe);
}

void DisplayWindow::begleitTonAbspielen(const QString& dateipfad, double lautstaerkeFaktor)
{
    if (dateipfad.isEmpty())
        return;
    begleitTonAusgabeAnlegen();
    const double faktor = std::isnan(lautstaerkeFaktor) ? 0.0 : qBound(0.0, lautstaerkeFaktor, 1.0);
    begleitTonAusgabe->setVolume(static_cast<float>(begleitTonLautstaerke / 100.0 * faktor));
    begleitTonPlayer.stop();
    begleitTonPlayer.setSource(QUrl::fromLocalFile(dateipfad));
    begleitTonPlayer.play();
}

void DisplayWindow::begleitTonLautstaerkeSetzen(int prozent)
{
    begleitTonLautstaerke = qBound(0, prozent, 100);
    begleitTonAusgabeAnlegen();
    begleitTonAusgabe->setVolume(begleitTonLautstaerke / 100.0f);
}
