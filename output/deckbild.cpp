#include "output/deckbild.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QList>

namespace {

struct Eintrag
{
    QString pfad;
    QDateTime stand;
    qint64 bytes = -1;
    QSize flaeche;
    // Kept as an image: pixmaps must not outlive the application object.
    QImage bild;
};

// A page at 4K holds 33 MB; a handful covers the output, its preview and a
// change of look without letting a long day's pictures pile up.
constexpr int hoechstens = 4;

QList<Eintrag>& vorrat()
{
    static QList<Eintrag> eintraege;
    return eintraege;
}

QImage lesen(const QString& pfad, const QSize& flaeche)
{
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    const QSize gespeichert = leser.size();
    if (gespeichert.isValid() && !flaeche.isEmpty()) {
        const bool gedreht = leser.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize angezeigt = gedreht ? gespeichert.transposed() : gespeichert;
        const QSize deckend = angezeigt.scaled(flaeche, Qt::KeepAspectRatioByExpanding);
        if (deckend.width() < angezeigt.width() && !deckend.isEmpty()) {
            leser.setScaledSize(gedreht ? deckend.transposed() : deckend);
            // The JPEG reader picks its smooth downscaler from this quality on.
            leser.setQuality(75);
        }
    }
    QImage bild = leser.read();
    if (bild.isNull() || flaeche.isEmpty())
        return bild;
    const QSize deckend = bild.size().scaled(flaeche, Qt::KeepAspectRatioByExpanding);
    return bild.size() == deckend ? bild : bild.scaled(deckend, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QPixmap Deckbild::laden(const QString& pfad, const QSize& flaeche)
{
    if (pfad.isEmpty())
        return {};
    const QFileInfo datei(pfad);
    if (!datei.exists())
        return {};
    const QDateTime stand = datei.lastModified();
    const qint64 bytes = datei.size();
    QList<Eintrag>& eintraege = vorrat();
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const Eintrag& e = eintraege.at(i);
        if (e.pfad == pfad && e.flaeche == flaeche && e.stand == stand && e.bytes == bytes) {
            if (i > 0)
                eintraege.move(i, 0);
            return QPixmap::fromImage(eintraege.first().bild);
        }
    }
    const QImage bild = lesen(pfad, flaeche);
    if (bild.isNull())
        return {};
    eintraege.prepend({pfad, stand, bytes, flaeche, bild});
    while (eintraege.size() > hoechstens)
        eintraege.removeLast();
    return QPixmap::fromImage(bild);
}

void Deckbild::vergessen()
{
    vorrat().clear();
}
