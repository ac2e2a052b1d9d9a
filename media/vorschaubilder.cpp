// Thumbnails, placeholders, video frames and PDF first pages of the importer,
// and the clean-up of the thumbnail folder.
#include "media/mediaimporter.h"

#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/standbildleser.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPainter>
#include <QPdfDocument>
#include <QSet>
#include <QUuid>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int thumbnailKante = 200;
constexpr int pdfRenderBreite = 400;
// A first page is never rendered larger than this box, whatever its shape:
// a page of 3 x 14400 points would otherwise become 400 x 1,920,000 pixels.
constexpr int pdfRenderKante = 400;
// The file name of a card that stands in until the video's picture is read.
constexpr const char* ausstehendEndung = ".ausstehend.png";
// PNG is lossless: the quality only sets how hard zlib works. Qt's default
// effort takes three times as long for files about 5 % smaller, which
// would be a third of the import time of a large camera picture.
constexpr int pngQualitaet = 50;

// `groesse` scaled into `kante` x `kante` with its aspect ratio kept, each side
// at least one pixel (a sliver would otherwise scale to nothing).
QSize inBoxEinpassen(const QSizeF& groesse, int kante)
{
    const QSizeF eingepasst = groesse.scaled(kante, kante, Qt::KeepAspectRatio);
    return {std::max(1, static_cast<int>(eingepasst.width())), std::max(1, static_cast<int>(eingepasst.height()))};
}

} // namespace

QString MediaImporter::neuerDateiname(const char* endung) const
{
    return QDir(thumbnailOrdner)
        .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(endung));
}

QString MediaImporter::thumbnailAusBildErzeugen(const QImage& bild)
{
    if (bild.isNull())
        return QString();
    const QSize ziel = inBoxEinpassen(bild.size(), thumbnailKante);
    return thumbnailSchreiben(bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString MediaImporter::thumbnailSchreiben(const QImage& bild, const char* endung)
{
    const QString pfad = neuerDateiname(endung);
    // Encoded in memory first: a picture saved straight to the file reports
    // success while its buffered bytes still wait, and a full disk then
    // leaves an empty file behind. Every byte written is checked here.
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    bool ok = puffer.open(QIODevice::WriteOnly) && bild.save(&puffer, "PNG", pngQualitaet);
    QFile datei(pfad);
    if (ok) {
        ok = datei.open(QIODevice::WriteOnly | QIODevice::NewOnly) && datei.write(inhalt) == inhalt.size()
             && datei.flush();
        datei.close();
        ok = ok && datei.error() == QFileDevice::NoError;
    }
    if (ok)
        return pfad;
    if (Speicherplatz::dateiMeldetVoll(datei, thumbnailOrdner))
        thumbnailOrdnerVoll = true;
    QFile::remove(pfad);
    ++thumbnailsNichtGeschrieben;
    qWarning().noquote() << "Vorschaubild konnte nicht geschrieben werden:" << pfad;
    return QString();
}

bool MediaImporter::vorschauAusstehend(const QString& thumbnailPfad)
{
    return thumbnailPfad.endsWith(QLatin1String(ausstehendEndung));
}

QString MediaImporter::thumbnailPlatzhalter(const QString& pfad, Medientyp typ, bool ausstehend)
{
    QString beschriftung = QFileInfo(pfad).suffix().toUpper();
    // Imported files always have a suffix; the kind's name keeps a card for
    // a file without one from staying blank.
    if (beschriftung.isEmpty())
        beschriftung = medientypDisplayName(typ);

    QImage bild(thumbnailKante, thumbnailKante, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(QStringLiteral("#E1F5EE")));
        maler.drawRoundedRect(QRectF(4, 4, 192, 192), 16, 16);

        QFont schrift = maler.font();
        schrift.setWeight(QFont::Bold);
        schrift.setPointSize(beschriftung.size() < 5 ? 18 : 14);
        maler.setFont(schrift);
        maler.setPen(QColor(QStringLiteral("#0F6E56")));
        maler.drawText(QRect(0, 0, thumbnailKante, thumbnailKante), Qt::AlignCenter | Qt::TextSingleLine,
                       beschriftung);
    }
    return thumbnailSchreiben(bild, ausstehend ? ausstehendEndung : ".png");
}

qint64 MediaImporter::videoFramePosition(qint64 dauerMs)
{
    return std::min<qint64>(dauerMs / 10, 2000);
}

QImage MediaImporter::videoFrameErfassen(QMediaPlayer* player, QVideoSink* senke, bool* zeitAbgelaufen)
{
    if (zeitAbgelaufen)
        *zeitAbgelaufen = false;
    // The frame is read from the file by the media framework's own
    // converter, not taken from the sink: Qt's conversion of a sink frame
    // crashes on some formats and sizes and knows no rotation or pixel
    // aspect. The player only tells where and what.
    Q_UNUSED(senke);
    const qint64 dauerMs = player->duration();
    const QString pfad = player->source().toLocalFile();
    if (dauerMs <= 0 || pfad.isEmpty())
        return QImage();

    QImage erfasst;
    QEventLoop schleife;
    Standbildleser leser;
    connect(&leser, &Standbildleser::gelesen, &schleife, [&](const QString&, const QImage& bild) {
        erfasst = bild;
        if (zeitAbgelaufen)
            *zeitAbgelaufen = leser.zeitAbgelaufen();
        schleife.exit(eigenesSchleifenende);
    });
    // The still is read from the file afresh (opened, decoded, converted)
    // on a worker; the window keeps working meanwhile. A file that cannot
    // be read fails at once, so only a stalled one waits the whole limit.
    leser.anfordern(pfad, videoFramePosition(dauerMs), standbildFristMs);
    if (!abwarten(schleife)) {
        leser.abbrechen();
        return QImage();
    }
    return erfasst;
}

void MediaImporter::nachholenVormerken()
{
    // Read in this run, not only after the next start: an evening's clips
    // imported with the playlist would show their cards until then. Not
    // inside the import that stored the card; one under way first finishes.
    if (nachholenVorgemerkt)
        return;
    nachholenVorgemerkt = true;
    QMetaObject::invokeMethod(this, &MediaImporter::nachholenAnstossen, Qt::QueuedConnection);
}

void MediaImporter::nachholenAnstossen()
{
    // A run under way, or a folder import, starts it when it is through.
    if (nachholenVorgemerkt && !nachholLeser && !ordnerImportLaeuft)
        ausstehendeVorschaubilderNachholen();
}

void MediaImporter::ausstehendeVorschaubilderNachholen()
{
    if (nachholLeser)
        return;
    // Every pending row is read below, the ones noted so far among them.
    nachholenVorgemerkt = false;
    QString fehler;
    const QList<MediaObject> alle = datenbank->medienobjekteLaden(&fehler);
    nachzuholen.clear();
    for (const MediaObject& o : alle) {
        if (o.medientyp == Medientyp::Video && vorschauAusstehend(o.thumbnailPfad))
            nachzuholen << o;
    }
    if (nachzuholen.isEmpty())
        return;
    nachholLeser = new Standbildleser(this);
    nachholLeser->setObjectName(QStringLiteral("nachholLeser"));
    connect(nachholLeser, &Standbildleser::gelesen, this, [this](const QString&, const QImage& bild) {
        const MediaObject alt = nachzuholen.takeFirst();
        // The row as it is now: the operator may have renamed it meanwhile.
        MediaObject objekt = datenbank->medienobjektLaden(alt.id);
        const bool nochAusstehend = objekt.id == alt.id && objekt.thumbnailPfad == alt.thumbnailPfad;
        // Timed out once more: it stays pending for the next run.
        if (nochAusstehend && (!bild.isNull() || !nachholLeser->zeitAbgelaufen())) {
            // A file that gives no frame at all keeps its card for good.
            const QString neu = !bild.isNull() ? thumbnailAusBildErzeugen(bild)
                                               : thumbnailPlatzhalter(objekt.dateipfad, objekt.medientyp);
            if (!neu.isEmpty()) {
                Fehlschlag fehler;
                if (datenbank->schreibmeldung().ergebnis(datenbank->medienobjektThumbnailSetzen(objekt.id, neu, &fehler),
                                                         tr("Vorschaubild"), fehler)) {
                    QFile::remove(alt.thumbnailPfad);
                    emit vorschaubildErneuert(objekt.id);
                } else {
                    QFile::remove(neu);
                }
            }
        }
        naechstesVorschaubildNachholen();
    });
    naechstesVorschaubildNachholen();
}

void MediaImporter::naechstesVorschaubildNachholen()
{
    if (nachzuholen.isEmpty()) {
        nachholLeser->deleteLater();
        nachholLeser = nullptr;
        // A card stored while this run read calls for a run of its own.
        if (nachholenVorgemerkt)
            QMetaObject::invokeMethod(this, &MediaImporter::nachholenAnstossen, Qt::QueuedConnection);
        return;
    }
    const MediaObject& o = nachzuholen.first();
    nachholLeser->anfordern(o.dateipfad, videoFramePosition(qint64(o.dauerSekunden * 1000)), nachholFristMs);
}

QImage MediaImporter::pdfErsteSeiteRendern(const QString& pdfPfad, int* seitenanzahl, QSize* nennGroesse)
{
    if (seitenanzahl)
        *seitenanzahl = 0;
    if (nennGroesse)
        *nennGroesse = QSize();
    QPdfDocument dokument;
    if (dokument.load(pdfPfad) != QPdfDocument::Error::None || dokument.pageCount() < 1)
        return QImage();
    if (seitenanzahl)
        *seitenanzahl = dokument.pageCount();

    const QSizeF punkte = dokument.pagePointSize(0);
    if (!(punkte.width() > 0 && punkte.height() > 0))
        return QImage();
    const double hoehe = std::round(punkte.height() * pdfRenderBreite / punkte.width());
    if (nennGroesse) {
        *nennGroesse = QSize(pdfRenderBreite,
                             static_cast<int>(std::min<double>(hoehe, std::numeric_limits<int>::max())));
    }
    // Rendered only as large as the box: the thumbnail is made from it and
    // needs no more. The size the document reports is the nominal one above.
    const QSize render = hoehe <= pdfRenderKante ? QSize(pdfRenderBreite, std::max(1, static_cast<int>(hoehe)))
                                                 : inBoxEinpassen(punkte, pdfRenderKante);
    const QImage seite = dokument.render(0, render);
    if (seite.isNull())
        return seite;
    // The renderer leaves the paper transparent; a page is shown on white.
    QImage aufWeiss(seite.size(), QImage::Format_RGB32);
    aufWeiss.fill(Qt::white);
    QPainter maler(&aufWeiss);
    maler.drawImage(0, 0, seite);
    maler.end();
    return aufWeiss;
}

int MediaImporter::thumbnailsBereinigen(QString* fehler)
{
    const QDir ordner(thumbnailOrdner);
    if (bereinigungAusgesetzt || !ordner.exists())
        return 0;

    // A failed read would make every file look orphaned: then nothing goes.
    QString dbFehler;
    const QStringList thumbnails = datenbank->alleThumbnailPfade(&dbFehler);
    const QStringList dokumente =
        dbFehler.isNull() ? datenbank->alleKonvertiertenDateiPfade(&dbFehler) : QStringList();
    if (!dbFehler.isNull()) {
        if (fehler)
            *fehler = dbFehler;
        return 0;
    }

    // Compared by file name: every file here is named by a fresh UUID, and a
    // data folder copied to another home keeps paths that name the old one.
    QSet<QString> benutzt = bewahrteNamen;
    for (const QStringList* liste : {&thumbnails, &dokumente})
        for (const QString& pfad : *liste)
            if (!pfad.isEmpty())
                benutzt.insert(QFileInfo(pfad).fileName());

    int geloescht = 0;
    const QFileInfoList dateien = ordner.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& datei : dateien) {
        const QString pfad = datei.absoluteFilePath();
        if (benutzt.contains(datei.fileName()))
            continue;
        if (QFile::remove(pfad))
            ++geloescht;
        else
            qWarning().noquote() << "Verwaistes Thumbnail konnte nicht geloescht werden:" << pfad;
    }
    return geloescht;
}
