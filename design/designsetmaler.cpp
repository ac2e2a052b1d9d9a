/*
 * Supplies the measures, ornaments and text setting from which design-set slides are built.
 * Lengths are given for a slide of 1920 × 1080 and multiplied by the factor from `einheit`, so a
 * small preview keeps the proportions of the full output. `setzen` breaks text into lines and
 * either draws them or, without a painter, only measures them; `passendeGroesse` relies on that
 * measuring run to choose a type size. `folieBeginnen` opens a slide with a saved painter state
 * that the caller has to restore.
 */
#include "design/designsetmaler.h"

#include "design/designsetmalerintern.h"
#include "design/designsets.h"

#include "app/strichbindung.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The Unicode line separator: `QTextLayout` starts a new line at it, which it does not do at "\n".
constexpr QChar zeilentrenner(0x2028);

QString zeilentrennerAlsLeerzeichen(QString text)
{
    return text.replace(zeilentrenner, QLatin1Char(' '));
}

} // namespace

// The smaller ratio wins, so the content fits both ways: 960 × 540 gives 0.5, and 1920 × 1200
// gives 1.0. The lower bound keeps sizes above zero for an empty rectangle.
double DesignsetMaler::einheit(const QRectF& r)
{
    return std::max(std::min(r.width() / 1920.0, r.height() / 1080.0), 0.05);
}

// A `masseRand` of 0.1 gives 1.6 · 1080 · 0.1 = 172.8 reference pixels; 0.05 would give 86.4 and
// is raised to 160.
double DesignsetMaler::seitenrand(const DesignsetStil& stil, double einheit)
{
    return std::clamp(1.6 * 1080.0 * stil.masseRand, 160.0, 260.0) * einheit;
}

// Has a lower bound only: 0.1 gives 108 reference pixels, while 0.05 would give 54 and is raised
// to 70.
double DesignsetMaler::hoehenrand(const DesignsetStil& stil, double einheit)
{
    return std::max(1080.0 * stil.masseRand, 70.0) * einheit;
}

double DesignsetMaler::mindestschrift(const DesignsetStil& stil, double einheit)
{
    return 1080.0 * stil.masseMindestschrift * einheit;
}

void DesignsetMaler::grundZeichnen(QPainter& p, const QRectF& r, const DesignsetStil& stil)
{
    p.fillRect(r, stil.grund);
}

// `punkt` is the top left corner, or the middle of the top edge if `zentriert` is set. The
// returned height lets the caller place what follows below. A form not named here is drawn as the
// rounded bar of 112 × 8.
double DesignsetMaler::akzentZeichnen(QPainter& p, const QPointF& punkt, double einheit, const DesignsetStil& stil,
                                      bool zentriert)
{
    const double u = einheit;
    // At least one pixel, so that thin lines do not fade away on a small preview.
    const double t = std::max(2.0 * u, 1.0);
    const QString& form = stil.akzentform;
    double breite = 112 * u;
    double hoehe = 8 * u;
    if (form == QLatin1String("pille")) {
        breite = 64 * u;
        hoehe = 14 * u;
    } else if (form == QLatin1String("linie")) {
        breite = 160 * u;
        hoehe = t;
    } else if (form == QLatin1String("raute")) {
        // Two lines of 64 with a gap of 46 make up 174. The diamond reaches from 78 to 96, which
        // leaves 14 free on either side.
        breite = 174 * u;
        hoehe = 18 * u;
    }
    const double x0 = zentriert ? punkt.x() - breite / 2 : punkt.x();
    const double y = punkt.y();

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(stil.betont);
    if (form == QLatin1String("pille")) {
        p.drawRoundedRect(QRectF(x0, y, breite, hoehe), 7 * u, 7 * u);
    } else if (form == QLatin1String("linie")) {
        p.drawRect(QRectF(x0, y, breite, hoehe));
    } else if (form == QLatin1String("raute")) {
        const double mitte = y + 9 * u;
        p.drawRect(QRectF(x0, mitte - t / 2, 64 * u, t));
        p.drawRect(QRectF(x0 + 110 * u, mitte - t / 2, 64 * u, t));
        const QPointF zentrum(x0 + 87 * u, mitte);
        const QPolygonF raute{zentrum + QPointF(-9 * u, 0), zentrum + QPointF(0, -9 * u),
                              zentrum + QPointF(9 * u, 0), zentrum + QPointF(0, 9 * u)};
        p.drawPolygon(raute, Qt::OddEvenFill);
    } else {
        p.drawRoundedRect(QRectF(x0, y, breite, hoehe), 4 * u, 4 * u);
    }
    p.restore();
    return hoehe;
}

// Sits at the lower right, half a side margin from the edge. The height is fixed and the width
// follows the picture: 400 × 200 becomes 128 × 64 at factor 1. Without a path or a readable
// picture nothing is drawn.
void DesignsetMaler::logoZeichnen(QPainter& p, const QRectF& r, const DesignsetStil& stil)
{
    if (stil.logoPfad.isEmpty())
        return;
    const QImage bild(stil.logoPfad);
    if (bild.isNull())
        return;
    const double u = einheit(r);
    const double hoehe = 64 * u;
    const double breite = bild.width() * hoehe / std::max(bild.height(), 1);
    const double rechts = r.right() - seitenrand(stil, u) / 2;
    const double unten = r.bottom() - 48 * u;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(rechts - breite, unten - hoehe, breite, hoehe), bild);
    p.restore();
}

namespace designsetintern {

Folienmass folienmass(const QRectF& r, const DesignsetStil& stil)
{
    const double u = DesignsetMaler::einheit(r);
    // Filled by position, so the order here must match the fields of `Folienmass`.
    return {u, DesignsetMaler::seitenrand(stil, u), DesignsetMaler::hoehenrand(stil, u),
            DesignsetMaler::mindestschrift(stil, u)};
}

// The `save` has no counterpart here; the caller must call `restore` once the slide is finished.
void folieBeginnen(QPainter& p, const QRectF& r, const DesignsetStil& stil)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    DesignsetMaler::grundZeichnen(p, r, stil);
}

// Must run before the box itself is drawn, since the layers also cover the area of the box. They
// reach 9 down to 1.5 units beyond it and lie 8 units lower, so the shadow falls downwards.
void schattenZeichnen(QPainter& p, const QRectF& kasten, double radius, double einheit, const DesignsetStil& stil)
{
    if (!stil.schatten)
        return;
    p.save();
    p.setPen(Qt::NoPen);
    QColor tonung = QColor::fromRgbF(static_cast<float>(stil.text.redF() / 2), static_cast<float>(stil.text.greenF() / 2),
                                     static_cast<float>(stil.text.blueF() / 2));
    // Where all six layers overlap, this adds up to about 7 percent cover.
    tonung.setAlphaF(0.012f);
    p.setBrush(tonung);
    // The translucent layers overlap and so darken towards the middle.
    for (int n = 6; n >= 1; --n) {
        const double l = 1.5 * n * einheit;
        const QRectF schicht(kasten.x() - l, kasten.y() + 8 * einheit - l, kasten.width() + 2 * l,
                             kasten.height() + 2 * l);
        p.drawRoundedRect(schicht, radius + l, radius + l, Qt::AbsoluteSize);
    }
    p.restore();
}

// `grundlinie` is the start of the baseline, not the top of the text. A `breite` of zero or less
// turns shortening off; right-aligned text then ends at the point and centred text lies around it.
// Returns the width drawn and leaves font and pen set on the painter.
double zeile(QPainter& p, const QFont& schrift, const QString& text, const QPointF& grundlinie, double breite,
             const QColor& farbe, Qt::Alignment ausrichtung)
{
    const QFontMetricsF metrik(schrift);
    const QString gezeigt = breite > 0 ? metrik.elidedText(text, Qt::ElideRight, breite) : text;
    const double w = metrik.horizontalAdvance(gezeigt);
    QPointF punkt = grundlinie;
    if (ausrichtung & Qt::AlignRight)
        punkt.rx() += breite - w;
    else if (ausrichtung & Qt::AlignHCenter)
        punkt.rx() += (breite - w) / 2;
    p.setFont(schrift);
    p.setPen(farbe);
    p.drawText(punkt, gezeigt);
    return w;
}

// With a null `p` the text is only measured, by the same rules as when drawn. `hoehe` and
// `maxZeilen` limit the lines, but one line remains even if it is too tall. Blank text or a width
// of 1 or less gives an untouched `Textsatz`.
Textsatz setzen(QPainter* p, const QFont& schrift, const QString& text, const QPointF& oben, double breite,
                double zeilenfaktor, const QColor& farbe, double hoehe, int maxZeilen, Qt::Alignment /*ausrichtung*/,
                QStringList* zeilentexte)
{
    Textsatz satz;
    if (zeilentexte)
        zeilentexte->clear();
    if (text.trimmed().isEmpty() || !(breite > 1))
        return satz;

    // Every line break of the source forces a new line.
    QString kopie = text;
    // Goes first, otherwise a carriage return would be left in front of each separator.
    kopie.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    kopie.replace(QLatin1Char('\n'), zeilentrenner);
    // A range dash stays on the line of its numbers ("10–12 Uhr").
    kopie = Strichbindung::binden(kopie);

    const QFontMetricsF metrik(schrift);
    // Never below the font's own line spacing, so a small factor cannot push lines into each
    // other. The font needs a pixel size, as `pixelSize` gives -1 for one set in points.
    const double zeilenhoehe = std::max(schrift.pixelSize() * zeilenfaktor, metrik.lineSpacing());
    QTextLayout layout(kopie, schrift);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int i = 0;; ++i) {
        QTextLine zeile = layout.createLine();
        if (!zeile.isValid())
            break;
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, i * zeilenhoehe + (zeilenhoehe - metrik.height()) / 2));
    }
    layout.endLayout();

    const int n = layout.lineCount();
    // A `maxZeilen` below 1 means no limit. With four lines of 40 and a height of 100, the loop
    // stops at two lines, since 120 exceeds 100.5.
    int k = maxZeilen >= 1 ? std::min(maxZeilen, n) : n;
    while (k > 1 && k * zeilenhoehe > hoehe + 0.5)
        --k;
    satz.zeilen = k;
    satz.gekuerzt = n > k;
    satz.hoehe = k * zeilenhoehe;

    if (p) {
        p->setPen(farbe);
        p->setFont(schrift);
    }
    for (int i = 0; i < k; ++i) {
        const QTextLine zeile = layout.lineAt(i);
        QString zeilentext;
        double w = 0;
        const bool letzteGekuerzte = satz.gekuerzt && i == k - 1;
        if (letzteGekuerzte) {
            // Takes the whole remaining text, not just this line, and appends an ellipsis. The
            // sign thus appears even where the line ended at a forced break and would have fitted.
            const QString rest = Strichbindung::loesen(zeilentrennerAlsLeerzeichen(kopie.mid(zeile.textStart())))
                                         .simplified()
                                 + QStringLiteral(" \u2026");
            zeilentext = metrik.elidedText(rest, Qt::ElideRight, breite);
            w = metrik.horizontalAdvance(zeilentext);
            // What the ellipsis stands for: the rest of the text after the
            // part of it this line still shows.
            QString gezeigt = zeilentext;
            gezeigt.chop(1);
            // The 2 removes the appended space and ellipsis. For "Montag Dienstag …" shown as
            // "Montag Di…", 17 - 2 - 9 leaves 6 missing characters.
            satz.fehlend = std::max(0, int(rest.size()) - 2 - int(gezeigt.trimmed().size()));
        } else {
            zeilentext = Strichbindung::loesen(
                    zeilentrennerAlsLeerzeichen(kopie.mid(zeile.textStart(), zeile.textLength())));
            w = zeile.naturalTextWidth();
        }
        satz.breite = std::max(satz.breite, w);
        if (zeilentexte)
            zeilentexte->append(zeilentext);
        if (!p)
            continue;
        // The shortened line is not part of the layout, so it is drawn as plain text, with the
        // baseline worked out from the line's top and the ascent.
        if (letzteGekuerzte)
            p->drawText(QPointF(oben.x(), oben.y() + zeile.y() + metrik.ascent()), zeilentext);
        else
            zeile.draw(p, oben);
    }
    return satz;
}

// Looks for a large type size at which the text fits `hoehe` and, unless `maxZeilen` is 0, the
// line count. If the maximum lies below the minimum, the maximum wins. If even the lower bound is
// too large, it is returned all the same, and the caller has to shorten the text.
double passendeGroesse(const DesignsetStil& stil, const DesignsetSchriftrolle& rolle, bool betont,
                       const QString& text, double breite, double hoehe, double zeilenfaktor, double minimum,
                       double maximum, int maxZeilen)
{
    double lo = minimum;
    double hi = maximum;
    if (hi <= lo)
        lo = hi;
    lo = std::max(lo, 1.0);
    hi = std::max(hi, 1.0);
    const QString probe = Designsets::fuerRolle(rolle, text);
    auto passt = [&](double groesse) {
        const QFont font = Designsets::schrift(stil, rolle, groesse, betont);
        // Measured without limits on height or lines, because a shortened result would seem to fit
        // at every size.
        const Textsatz satz =
            setzen(nullptr, font, probe, QPointF(0, 0), breite, zeilenfaktor, QColor(), 1e9, 0, Qt::AlignLeft);
        return satz.hoehe <= hoehe + 0.5 && (maxZeilen == 0 || satz.zeilen <= maxZeilen);
    };
    if (passt(hi))
        return hi;
    if (!passt(lo))
        return lo;
    while (hi - lo > 1) {
        const double mitte = std::floor((lo + hi) / 2);
        if (passt(mitte))
            lo = mitte;
        else
            hi = mitte;
    }
    return lo;
}

} // namespace designsetintern
