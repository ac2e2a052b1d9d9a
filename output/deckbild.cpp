/*
 * Decodes pictures at the size that covers a page and keeps the few used last in one list for the
 * whole process. A caller takes the file's state with standVon, asks behalten, and after a miss
 * passes the result of lesen to aufnehmen with that same state, so that a file changed since then
 * misses. The list has no lock; lesen does not touch it, which is why it can run on another
 * thread.
 */
#include "output/deckbild.h"

#include <QFileInfo>
#include <QImageReader>
#include <QList>

namespace {

struct Eintrag
{
    QString pfad;
    Deckbild::Dateistand stand;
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

// The size the picture shows at (a camera's turn applied).
QSize angezeigteGroesse(QImageReader& leser, bool* gedreht)
{
    // The reader reports the stored size, without the turn: a photo stored as 6000x4000 and turned
    // by 90 degrees shows as 4000x6000.
    const QSize gespeichert = leser.size();
    *gedreht = leser.transformation() & QImageIOHandler::TransformationRotate90;
    return *gedreht ? gespeichert.transposed() : gespeichert;
}

} // namespace

Deckbild::Dateistand Deckbild::standVon(const QString& pfad)
{
    const QFileInfo datei(pfad);
    return {datei.lastModified(), datei.exists() ? datei.size() : -1};
}

bool Deckbild::groesserAlsFlaeche(const QString& pfad, const QSize& flaeche)
{
    if (flaeche.isEmpty())
        return false;
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    bool gedreht = false;
    const QSize angezeigt = angezeigteGroesse(leser, &gedreht);
    if (!angezeigt.isValid())
        return false;
    // Both sides scale together, so comparing widths is enough. For a 1920x1080 page, 6000x4000
    // needs 1920x1280 and counts as larger; 800x600 would grow to 1920x1440 and does not.
    return angezeigt.scaled(flaeche, Qt::KeepAspectRatioByExpanding).width() < angezeigt.width();
}

QImage Deckbild::lesen(const QString& pfad, const QSize& flaeche)
{
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    bool gedreht = false;
    const QSize angezeigt = angezeigteGroesse(leser, &gedreht);
    if (angezeigt.isValid() && !flaeche.isEmpty()) {
        const QSize deckend = angezeigt.scaled(flaeche, Qt::KeepAspectRatioByExpanding);
        if (deckend.width() < angezeigt.width() && !deckend.isEmpty()) {
            // The reader scales before it turns, so the size goes in as stored: 1920x2880 on the
            // page is asked for as 2880x1920.
            leser.setScaledSize(gedreht ? deckend.transposed() : deckend);
            // The JPEG reader picks its smooth downscaler from this quality on.
            leser.setQuality(75);
        }
    }
    QImage bild = leser.read();
    if (bild.isNull() || flaeche.isEmpty())
        return bild;
    // Measured again on the decoded picture, this also enlarges small pictures and catches those
    // whose size the reader could not tell beforehand.
    const QSize deckend = bild.size().scaled(flaeche, Qt::KeepAspectRatioByExpanding);
    return bild.size() == deckend ? bild : bild.scaled(deckend, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool Deckbild::behalten(const QString& pfad, const Dateistand& stand, const QSize& flaeche, QImage* bild)
{
    QList<Eintrag>& eintraege = vorrat();
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const Eintrag& e = eintraege.at(i);
        if (e.pfad == pfad && e.flaeche == flaeche && e.stand == stand) {
            // A hit moves to the front, so aufnehmen drops the entry unused for longest.
            if (i > 0)
                eintraege.move(i, 0);
            *bild = eintraege.first().bild;
            return true;
        }
    }
    return false;
}

void Deckbild::aufnehmen(const QString& pfad, const Dateistand& stand, const QSize& flaeche, const QImage& bild)
{
    if (bild.isNull())
        return;
    // Looking it up first prevents duplicates; an entry already there stays and moves to the
    // front.
    QImage schon;
    if (behalten(pfad, stand, flaeche, &schon))
        return;
    QList<Eintrag>& eintraege = vorrat();
    eintraege.prepend({pfad, stand, flaeche, bild});
    while (eintraege.size() > hoechstens)
        eintraege.removeLast();
}

void Deckbild::vergessen()
{
    vorrat().clear();
}
