// Video stills of the file-system browser: grabbed by a hidden, silent player
// once the selection rests on a video, kept in memory (the 40 first stored)
// and as PNG files in the preview folder, which is trimmed at every start.
#include "media/dateisystembrowserview.h"

#include "media/vorschauablage.h"
#include "output/tonpruefung.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr int speicherPlaetze = 40;
constexpr int plattenPlaetze = 400;
constexpr int bildRand = 8;

} // namespace

void DateisystemBrowserView::vorschauZeitenSetzen(int ruheMs, int zeitlimitMs)
{
    vorschauRuheMs = ruheMs;
    vorschauZeitlimitMs = zeitlimitMs;
}

void DateisystemBrowserView::vorschauOrdnerAufraeumen()
{
    if (vorschauOrdner.isEmpty())
        return;
    const QDir ordner(vorschauOrdner);
    if (!ordner.exists())
        return;
    // Oldest first, so the newest stay.
    QStringList dateien;
    const QFileInfoList infos = ordner.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& info : infos)
        dateien << info.absoluteFilePath();
    for (const QString& pfad : Vorschauablage::zuLoeschende(dateien, plattenPlaetze))
        QFile::remove(pfad);
}

void DateisystemBrowserView::vorschauMaschinerieAufbauen()
{
    vorschauStartTimer = new QTimer(this);
    vorschauStartTimer->setSingleShot(true);
    connect(vorschauStartTimer, &QTimer::timeout, this, [this] {
        if (ausstehenderPfad.isEmpty())
            return;
        vorschauPlayerBereitstellen();
        vorschauPlayer->setSource(QUrl::fromLocalFile(ausstehenderPfad));
        vorschauPlayer->play();
        vorschauZeitlimitTimer->start(vorschauZeitlimitMs);
    });
    vorschauZeitlimitTimer = new QTimer(this);
    vorschauZeitlimitTimer->setSingleShot(true);
    connect(vorschauZeitlimitTimer, &QTimer::timeout, this, &DateisystemBrowserView::videoVorschauAbbrechen);
}

void DateisystemBrowserView::vorschauPlayerBereitstellen()
{
    if (vorschauPlayer)
        return;
    // No audio output: the preview is never heard and decodes no sound.
    Tonpruefung::ohneTongeraeteVorbereiten();
    vorschauPlayer = new QMediaPlayer(this);
    vorschauPlayer->setObjectName(QStringLiteral("vorschauPlayer"));
    vorschauSenke = new QVideoSink(this);
    vorschauPlayer->setVideoOutput(vorschauSenke);
    // A frame may come from a multimedia thread; it is handled in the tab's.
    connect(vorschauSenke, &QVideoSink::videoFrameChanged, this, &DateisystemBrowserView::onVorschauFrame);
}

void DateisystemBrowserView::videoVorschauAnstossen(const QString& pfad)
{
    videoVorschauAbbrechen();
    if (vorschauAusSpeicher(pfad) || vorschauVonPlatte(pfad))
        return;
    // Only the video on which the selection rests is opened: stopping a
    // running player costs far more than waiting.
    ausstehenderPfad = pfad;
    vorschauStartTimer->start(vorschauRuheMs);
}

void DateisystemBrowserView::videoVorschauAbbrechen()
{
    ausstehenderPfad.clear();
    if (!vorschauStartTimer)
        return;
    vorschauStartTimer->stop();
    vorschauZeitlimitTimer->stop();
    // A player that holds no file has nothing to stop; asking the backend
    // anyway costs time on every selection.
    if (!vorschauPlayer || vorschauPlayer->source().isEmpty())
        return;
    vorschauPlayer->stop();
    vorschauPlayer->setSource(QUrl());
}

void DateisystemBrowserView::onVorschauFrame(const QVideoFrame& frame)
{
    if (ausstehenderPfad.isEmpty() || !frame.isValid())
        return;
    if (ausstehenderPfad != aktuellerPfad) {
        videoVorschauAbbrechen();
        return;
    }
    const QImage bild = frame.toImage();
    const QString pfad = ausstehenderPfad;
    videoVorschauAbbrechen();
    videoVorschauBildSetzen(bild);
    vorschauMerken(pfad, vorschauInLabelgroesse(bild));
    vorschauAblegen(pfad, bild);
}

QImage DateisystemBrowserView::vorschauInLabelgroesse(const QImage& bild) const
{
    const QSize platz = (bildLabel->size() - QSize(bildRand, bildRand)).expandedTo(QSize(1, 1));
    if (bild.isNull() || (bild.width() <= platz.width() && bild.height() <= platz.height()))
        return bild.copy();
    return bild.scaled(platz, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void DateisystemBrowserView::videoVorschauBildSetzen(const QImage& bild)
{
    if (bild.isNull())
        return;
    const QSize platz = (bildLabel->size() - QSize(bildRand, bildRand)).expandedTo(QSize(1, 1));
    bildLabel->setPixmap(QPixmap::fromImage(bild.scaled(platz, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    bildLabel->setText(QString());
}

bool DateisystemBrowserView::vorschauAusSpeicher(const QString& pfad)
{
    const auto treffer = vorschauSpeicher.constFind(pfad);
    if (treffer == vorschauSpeicher.cend())
        return false;
    videoVorschauBildSetzen(*treffer);
    return true;
}

void DateisystemBrowserView::vorschauMerken(const QString& pfad, const QImage& bild)
{
    if (pfad.isEmpty() || bild.isNull())
        return;
    if (!vorschauSpeicher.contains(pfad))
        vorschauReihenfolge.append(pfad);
    vorschauSpeicher.insert(pfad, bild);
    while (vorschauReihenfolge.size() > speicherPlaetze)
        vorschauSpeicher.remove(vorschauReihenfolge.takeFirst());
}

QString DateisystemBrowserView::vorschauDateiFuer(const QString& pfad) const
{
    const QFileInfo info(pfad);
    return Vorschauablage::pfadFuer(vorschauOrdner, pfad,
                                    info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(),
                                    info.size());
}

bool DateisystemBrowserView::vorschauVonPlatte(const QString& pfad)
{
    if (vorschauOrdner.isEmpty() || pfad.isEmpty() || !QFileInfo::exists(pfad))
        return false;
    const QString datei = vorschauDateiFuer(pfad);
    if (datei.isEmpty() || !QFileInfo::exists(datei))
        return false;
    // Into the same buffer every time: fresh memory for a full-HD picture
    // costs about as much as decoding it.
    QImageReader leser(datei);
    if (!leser.read(&plattenPuffer) || plattenPuffer.isNull())
        return false;
    const QImage bild = vorschauInLabelgroesse(plattenPuffer);
    videoVorschauBildSetzen(bild);
    vorschauMerken(pfad, bild);
    return true;
}

void DateisystemBrowserView::vorschauAblegen(const QString& pfad, const QImage& bild)
{
    if (vorschauOrdner.isEmpty() || pfad.isEmpty() || bild.isNull() || !QFileInfo::exists(pfad))
        return;
    QDir().mkpath(vorschauOrdner);
    const QString datei = vorschauDateiFuer(pfad);
    // A failed write costs only the still of the next run.
    if (!datei.isEmpty())
        bild.save(datei, "PNG");
}
