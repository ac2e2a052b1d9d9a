// Video stills of the file-system browser: read by the media framework on a
// worker (Standbildleser) once the selection rests on a video, kept in memory (the 40 first stored)
// and as PNG files in the preview folder, which is trimmed at every start.
#include "media/dateisystembrowserview.h"

#include "media/standbildleser.h"
#include "media/vorschauablage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QTimer>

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
        vorschauLeserBereitstellen();
        // The first frame, without a seek; the reader gives up by itself
        // once the time limit is over.
        vorschauLeser->anfordern(ausstehenderPfad, 0, vorschauZeitlimitMs);
        vorschauZeitlimitTimer->start(vorschauZeitlimitMs);
    });
    vorschauZeitlimitTimer = new QTimer(this);
    vorschauZeitlimitTimer->setSingleShot(true);
    connect(vorschauZeitlimitTimer, &QTimer::timeout, this, &DateisystemBrowserView::videoVorschauAbbrechen);
}

void DateisystemBrowserView::vorschauLeserBereitstellen()
{
    if (vorschauLeser)
        return;
    vorschauLeser = new Standbildleser(this);
    vorschauLeser->setObjectName(QStringLiteral("vorschauLeser"));
    // Read on a worker, handed back on the tab's thread.
    connect(vorschauLeser, &Standbildleser::gelesen, this, &DateisystemBrowserView::onVorschauGelesen);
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
    if (vorschauLeser)
        vorschauLeser->abbrechen();
}

void DateisystemBrowserView::onVorschauGelesen(const QString& pfad, const QImage& bild)
{
    if (ausstehenderPfad.isEmpty() || pfad != ausstehenderPfad)
        return;
    // No frame could be read (or the selection moved on): the label keeps
    // the kind's name.
    if (bild.isNull() || ausstehenderPfad != aktuellerPfad) {
        videoVorschauAbbrechen();
        return;
    }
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
