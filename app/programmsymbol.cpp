/*
 * Answers Qt's requests for the window icon from a list of square pictures sorted by edge. A
 * request picks an entry by its longer side, decodes that entry if it was never tried, and shrinks
 * the result to fit. Entries and their decoded images sit in one list shared by clones, so a
 * picture decoded for one serves the others.
 */
#include "app/programmsymbol.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

Programmsymbol::Programmsymbol(const QList<Bild>& bilder)
    : eintraege(std::make_shared<QList<Eintrag>>())
{
    // Entries without a positive edge are dropped; passendes relies on the ascending order made
    // here.
    for (const Bild& b : bilder) {
        if (b.kante > 0)
            eintraege->append(Eintrag{b, {}, false});
    }
    std::sort(eintraege->begin(), eintraege->end(),
              [](const Eintrag& a, const Eintrag& b) { return a.bild.kante < b.bild.kante; });
}

QIcon Programmsymbol::erstellen()
{
    QList<Bild> bilder;
    for (const int kante : {16, 32, 180, 256, 512, 1024})
        bilder.append({kante, QStringLiteral(":/icons/lumenvia-icon-%1.png").arg(kante)});
    return QIcon(new Programmsymbol(bilder));
}

int Programmsymbol::dekodierteBilder() const
{
    // Failed attempts count too, since versucht is set before reading.
    return static_cast<int>(std::count_if(eintraege->cbegin(), eintraege->cend(),
                                          [](const Eintrag& e) { return e.versucht; }));
}

Programmsymbol::Eintrag* Programmsymbol::passendes(int kante)
{
    if (eintraege->isEmpty())
        return nullptr;
    // With the resource pictures, 48 picks 180, and 2000 falls through to 1024.
    for (Eintrag& e : *eintraege) {
        if (e.bild.kante >= kante)
            return &e;
    }
    return &eintraege->last();
}

const QImage& Programmsymbol::bildVon(Eintrag& eintrag)
{
    if (!eintrag.versucht) {
        // Set before the read, so a picture that cannot be read is not tried again at each
        // repaint.
        eintrag.versucht = true;
        QImageReader leser(eintrag.bild.pfad);
        eintrag.dekodiert = leser.read();
    }
    return eintrag.dekodiert;
}

QPixmap Programmsymbol::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    Eintrag* e = passendes(qMax(size.width(), size.height()));
    if (!e)
        return {};
    const QImage& bild = bildVon(*e);
    if (bild.isNull())
        return {};
    // A smaller picture is returned as it is, not enlarged; paint centres it.
    if (bild.width() <= size.width() && bild.height() <= size.height())
        return QPixmap::fromImage(bild);
    return QPixmap::fromImage(bild.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Programmsymbol::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap bild = pixmap(rect.size(), mode, state);
    if (bild.isNull())
        return;
    QRect ziel(QPoint(), bild.size());
    ziel.moveCenter(rect.center());
    painter->drawPixmap(ziel, bild);
}

QSize Programmsymbol::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    Eintrag* e = passendes(qMax(size.width(), size.height()));
    if (!e || size.isEmpty())
        return {};
    // Decodes nothing: a request of 100x40 picks 180 and gives 40x40, while 2000x2000 gives
    // 1024x1024.
    const int kante = e->bild.kante;
    return QSize(kante, kante).scaled(size.boundedTo(QSize(kante, kante)), Qt::KeepAspectRatio);
}

QList<QSize> Programmsymbol::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> groessen;
    for (const Eintrag& e : std::as_const(*eintraege)) {
        if (e.bild.kante <= groessteUebergabeKante)
            groessen.append(QSize(e.bild.kante, e.bild.kante));
    }
    return groessen;
}

QIconEngine* Programmsymbol::clone() const
{
    return new Programmsymbol(*this);
}

QString Programmsymbol::key() const
{
    return QStringLiteral("Programmsymbol");
}

bool Programmsymbol::isNull()
{
    return eintraege->isEmpty();
}
