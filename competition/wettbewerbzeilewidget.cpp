/*
 * Paints one row of a ranking by hand and works out how small such a row may become while its
 * texts stay readable. One scale factor drives everything: masse turns it into pixel boxes and
 * point sizes, and schriften turns those into fonts lifted to a minimum pixel size. Both
 * lesbareSkalierung, which searches for the smallest scale that fits, and paintEvent go through
 * these two functions, so what is measured is what is painted. The painter reads the row's public
 * fields on each paint. A short animation changes only puls, which squeezes the point tiles flat
 * and opens them again.
 */
#include "competition/wettbewerbzeilewidget.h"

#include "competition/wettbewerbzeichnen.h"
#include "output/bauchbindeoverlay.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace {

// Truncates toward zero, so 46 * 0.3 = 13.8 becomes 13. The fit test and the painter must round
// the same way, or a text that just fitted in the test could overflow when painted.
int ganz(double x)
{
    return static_cast<int>(x);
}

struct Medaille
{
    QColor oben;
    QColor unten;
    QColor zahl;
};

// Ranks outside 1 to 3, including 0, get the same colour for oben and unten, and paintEvent fills
// their badge flat with oben.
Medaille medaille(int rang)
{
    switch (rang) {
    case 1:
        return {QColor(0xE9, 0xC4, 0x68), QColor(0xB8, 0x86, 0x2E), QColor(0x1B, 0x14, 0x00)};
    case 2:
        return {QColor(0xC9, 0xCD, 0xD3), QColor(0x8B, 0x92, 0x9C), QColor(0x14, 0x17, 0x1C)};
    case 3:
        return {QColor(0xCC, 0x91, 0x59), QColor(0x8F, 0x5A, 0x28), QColor(0x1B, 0x14, 0x00)};
    default:
        return {QColor(0x26, 0x2B, 0x33), QColor(0x26, 0x2B, 0x33), QColor(0x8B, 0x93, 0xA1)};
    }
}

// The floor's pixel size in points on a device of this resolution, a hair
// above it so that the pixel size the font is rounded to keeps it.
double bodenPunkte(int bodenPixel, double dpi)
{
    // For 20 pixels at 96 dpi this gives 20.01 * 72 / 96 = 15.0075 points, which is 20.01 pixels
    // and rounds to 20. A result of 0 means no floor and loses against any positive size in
    // std::max.
    return bodenPixel > 0 && dpi > 0 ? (bodenPixel + 0.01) * 72.0 / dpi : 0.0;
}

QFont schrift(const QFont& basis, double punkte, int gewicht, int bodenPixel, double dpi)
{
    QFont f = basis;
    // The floor only lifts a size and never lowers it: 8 points asked for with a floor of 15 gives
    // 15, while 18 stays 18.
    f.setPointSizeF(std::max(punkte, bodenPunkte(bodenPixel, dpi)));
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    return f;
}

// The width of the widest number of this many digits.
double ziffernBreite(const QFontMetricsF& metrik, int stellen)
{
    // Digits of a proportional font can differ in width, so the widest one stands for all of them.
    // With a widest digit of 9.5, two digits are reckoned as 19, whichever number is shown later.
    double breitest = 0;
    for (char c = '0'; c <= '9'; ++c)
        breitest = std::max(breitest, metrik.horizontalAdvance(QLatin1Char(c)));
    return breitest * stellen;
}

} // namespace

WettbewerbZeileWidget::Masse WettbewerbZeileWidget::masse(double s, int teamnameGroesse)
{
    // The boxes shrink with the scale without limit, but the font sizes stop at a minimum. At a
    // scale of 0.3 the badge is 13 pixels wide while its font is max(3.9, 8.0) = 8 points. Text
    // can therefore outgrow its box at small scales, which is what lesbareSkalierung guards
    // against.
    Masse m;
    m.badge = ganz(46 * s);
    m.kachelBreite = ganz(40 * s);
    m.kachelAbstand = ganz(4 * s);
    m.kachelHoehe = ganz(60 * s);
    m.kapselBreite = ganz(60 * s);
    m.kapselHoehe = ganz(30 * s);
    m.badgeSchrift = std::max(13 * s, 8.0);
    m.kapselSchrift = std::max(9 * s, 7.0);
    m.nameSchrift = std::max(teamnameGroesse * s, 9.0);
    m.kachelSchrift = std::max(20 * s, 11.0);
    return m;
}

WettbewerbZeileWidget::Boden WettbewerbZeileWidget::bodenAufAusgabe(const QFont& basis,
                                                                    const WettbewerbDarstellung& look,
                                                                    int ausgabehoehe)
{
    // Without an output height both floors stay 0, which lesbareSkalierung and bodenPunkte take as
    // no floor.
    if (ausgabehoehe <= 0)
        return {};
    // Two fonts are measured because the row paints with two: rank, capsule and tiles use the base
    // family in bold, the name uses the look's family in normal weight. The choice of family has
    // to match the one in schriften.
    QFont fett = basis;
    fett.setBold(true);
    QFont name = basis;
    if (!look.teamnameSchriftart.isEmpty())
        name.setFamily(look.teamnameSchriftart);
    return {BauchbindeOverlay::lesbareGroesse(fett, ausgabehoehe), BauchbindeOverlay::lesbareGroesse(name, ausgabehoehe)};
}

WettbewerbZeileWidget::Schriften WettbewerbZeileWidget::schriften(const QFont& basis, const Masse& m,
                                                                  const WettbewerbDarstellung& look,
                                                                  const Boden& boden, double dpi)
{
    // Each font takes the floor that was measured for its family and weight: boden.schrift for the
    // three bold ones, boden.name for the name. An empty family in the look keeps the family of
    // basis.
    Schriften f;
    f.badge = schrift(basis, m.badgeSchrift, 700, boden.schrift, dpi);
    f.kapsel = schrift(basis, m.kapselSchrift, 700, boden.schrift, dpi);
    QFont namensBasis = basis;
    if (!look.teamnameSchriftart.isEmpty())
        namensBasis.setFamily(look.teamnameSchriftart);
    f.name = schrift(namensBasis, m.nameSchrift, 400, boden.name, dpi);
    f.kachel = schrift(basis, m.kachelSchrift, 700, boden.schrift, dpi);
    return f;
}

double WettbewerbZeileWidget::lesbareSkalierung(const QFont& basis, const WettbewerbDarstellung& look,
                                                const Boden& boden, double dpi, int teams)
{
    constexpr double kleinste = 0.3;
    // With no floor there is nothing to keep readable, so the lower limit is returned without
    // measuring any text.
    if (boden.schrift <= 0 && boden.name <= 0)
        return kleinste;
    const int n = std::max(1, teams);
    // Rank and movement can differ in digits: with 10 teams the rank needs two, but the longest
    // move is 9 places and needs one. A team count of 0 or less is treated as one team.
    const int rangStellen = static_cast<int>(QString::number(n).size());
    // The farthest a team can move is past every other team.
    const int wegStellen = static_cast<int>(QString::number(std::max(1, n - 1)).size());
    // Tests one scale with the same boxes and fonts that paintEvent would use. While the floor
    // holds a font at a fixed size, a larger scale grows only the box around it, so raising the
    // scale makes the texts fit.
    const auto passt = [&](double s) {
        const Masse m = masse(s, look.teamnameGroesse);
        const Schriften f = schriften(basis, m, look, boden, dpi);
        const QFontMetricsF badge(f.badge);
        const QFontMetricsF kapsel(f.kapsel);
        const QFontMetricsF kachel(f.kachel);
        const QFontMetricsF name(f.name);
        if (ziffernBreite(badge, rangStellen) > m.badge)
            return false;
        // The initial of a team without logo, in the alphabets of the program.
        for (const QChar c : QStringLiteral("WMÄЖШ")) {
            if (badge.horizontalAdvance(c) > m.badge || badge.tightBoundingRect(c).height() > m.badge)
                return false;
        }
        // Both arrows are measured because their glyphs may differ in width. The strings must stay
        // the same as the prefixes in kapselText.
        for (const QString& pfeil : {QStringLiteral("▲ "), QStringLiteral("▼ ")}) {
            if (kapsel.horizontalAdvance(pfeil) + ziffernBreite(kapsel, wegStellen) > m.kapselBreite)
                return false;
        }
        // The tight rectangle measures the ink of the glyphs, not the full line height, which
        // would demand a larger capsule than the text needs. The minus sign below is measured
        // because negative points get a tile for it.
        if (kapsel.tightBoundingRect(QStringLiteral("▲▼–0123456789")).height() > m.kapselHoehe)
            return false;
        if (ziffernBreite(kachel, 1) > m.kachelBreite || kachel.horizontalAdvance(QLatin1Char('-')) > m.kachelBreite
            || kachel.tightBoundingRect(QStringLiteral("-0123456789")).height() > m.kachelHoehe)
            return false;
        // The name is tested for its height only. Its width depends on the team and is settled at
        // paint time by nameEinpassen.
        return name.height() <= ganz(76 * s);
    };
    // Returning here guarantees that the search below starts with a lower bound that does not fit.
    if (passt(kleinste))
        return kleinste;
    double unten = kleinste;
    double oben = 2 * kleinste;
    // Doubles from 0.6 over 1.2 and 2.4 until the texts fit. The limit of 100 ends the loop even
    // for fonts that fit at no scale.
    while (!passt(oben) && oben < 100)
        oben *= 2;
    // Bisection: oben moves only to scales that passed and unten only to scales that failed, so
    // oben is the one to return. Thirty halvings shrink a range of 0.3 to less than a billionth.
    for (int schritt = 0; schritt < 30; ++schritt) {
        const double mitte = (unten + oben) / 2;
        if (passt(mitte))
            oben = mitte;
        else
            unten = mitte;
    }
    return oben;
}

QString WettbewerbZeileWidget::kapselText(int d)
{
    // The arrow already shows the direction, so the number is given without its sign: 3 reads "▲
    // 3" and -3 reads "▼ 3".
    if (d > 0)
        return QStringLiteral("▲ %1").arg(d);
    if (d < 0)
        return QStringLiteral("▼ %1").arg(-d);
    return QStringLiteral("–");
}

QColor WettbewerbZeileWidget::kapselFarbe(int d)
{
    // The cases follow the same signs as kapselText. paintEvent uses the colour for the text and,
    // nearly transparent, for the capsule behind it.
    if (d > 0)
        return QColor(0x4A, 0xDE, 0x80);
    if (d < 0)
        return QColor(0xF8, 0x71, 0x71);
    return QColor(0x8B, 0x93, 0xA1);
}

WettbewerbZeileWidget::NamensSatz WettbewerbZeileWidget::nameEinpassen(const QString& name, const QFont& schrift,
                                                                        const QSize& flaeche, double kleinstePunkte)
{
    // A font whose size was set in pixels reports a point size of -1, in which case 12 points are
    // assumed.
    const double groesse = schrift.pointSizeF() > 0 ? schrift.pointSizeF() : 12.0;
    // Down to a little more than half the size, never below 9 points
    // unless the look asks for less, and never below the floor.
    const double kleinste = std::max({groesse * 0.55, std::min(groesse, 9.0), std::min(groesse, kleinstePunkte)});
    // Thirteen sizes are tried, from the full one down to kleinste. A 20 point font without a
    // floor goes down to 11 in steps of 0.75; an 8 point font has 8 as its smallest size and does
    // not shrink at all.
    constexpr int stufen = 12;
    QFont f = schrift;
    for (int stufe = 0; stufe <= stufen; ++stufe) {
        f.setPointSizeF(groesse - (groesse - kleinste) * stufe / stufen);
        const QFontMetricsF metrik(f);
        if (metrik.horizontalAdvance(name) <= flaeche.width())
            return {f, {name}};
        // At each size one line is preferred to two, but two lines at a larger size win over one
        // line at a smaller size. If two lines are too high here, a smaller size may still hold
        // them, so the search goes on.
        if (2 * metrik.lineSpacing() > flaeche.height())
            continue;
        // Two lines, broken at the blank that leaves the longer line shortest.
        double besteBreite = -1;
        QStringList beste;
        for (qsizetype i = name.indexOf(QLatin1Char(' ')); i > 0; i = name.indexOf(QLatin1Char(' '), i + 1)) {
            const QString erste = name.left(i).trimmed();
            const QString zweite = name.mid(i + 1).trimmed();
            // A blank at the end of the name leaves an empty second half, which is no real break.
            if (erste.isEmpty() || zweite.isEmpty())
                continue;
            const double breite = std::max(metrik.horizontalAdvance(erste), metrik.horizontalAdvance(zweite));
            // For "RED BLUE GREEN" the first blank leaves "BLUE GREEN" as the longer line and the
            // second leaves "RED BLUE", so in most fonts the second break wins. On equal widths
            // the earlier break stays.
            if (besteBreite < 0 || breite < besteBreite) {
                besteBreite = breite;
                beste = {erste, zweite};
            }
        }
        if (besteBreite >= 0 && besteBreite <= flaeche.width())
            return {f, beste};
    }
    // After the loop f holds the smallest size, because the last pass ran with stufe equal to
    // stufen.
    const QFontMetricsF metrik(f);
    return {f, {metrik.elidedText(name, Qt::ElideRight, flaeche.width())}};
}

QString WettbewerbZeileWidget::initiale(const QString& name)
{
    return name.left(1).toUpper();
}

WettbewerbZeileWidget::WettbewerbZeileWidget(QWidget* parent)
    : QWidget(parent)
{
    // The row is the parent of the animation and deletes it along with itself.
    pulsAnimation = new QVariantAnimation(this);
    pulsAnimation->setStartValue(1.0);
    // The middle key turns the run into a dip: puls is 0.5 after 75 ms, 0.0 after 150 ms and 1.0
    // again at 300 ms. Ending on 1.0 leaves the tiles at full height without a separate reset.
    pulsAnimation->setKeyValueAt(0.5, 0.0);
    pulsAnimation->setEndValue(1.0);
    pulsAnimation->setDuration(300);
    pulsAnimation->setEasingCurve(QEasingCurve::Linear);
    // Passing this as the context ends the connection together with the row. Each step only stores
    // the value and requests a repaint; the drawing itself happens in paintEvent.
    QObject::connect(pulsAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        puls = wert.toDouble();
        update();
    });
    show();
}

void WettbewerbZeileWidget::pulsStarten()
{
    if (pulsAnimation->state() != QAbstractAnimation::Running)
        pulsAnimation->start();
}

bool WettbewerbZeileWidget::pulsLaeuft() const
{
    return pulsAnimation->state() == QAbstractAnimation::Running;
}

void WettbewerbZeileWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = skalierung;
    // A scale found by lesbareSkalierung holds here only if it was computed with the same font,
    // look, floor and dpi as this row uses.
    const Masse ms = masse(s, darstellung.teamnameGroesse);
    const double dpi = logicalDpiY();
    const Schriften texte = schriften(font(), ms, darstellung, boden, dpi);
    const int w = width();
    const int h = height();
    const int mitte = h / 2;

    if (darstellung.tabelleHgAktiv) {
        QColor hg = wettbewerbHintergrundfarbe(darstellung.tabelleHgFarbe);
        // The percentage is clamped first so that the alpha stays within 0 to 255. Multiplying
        // before dividing keeps the precision: 50 gives 50 * 255 / 100 = 127.
        const int deckkraft = std::clamp(darstellung.tabelleHgDeckkraft, 0, 100);
        hg.setAlpha(deckkraft * 255 / 100);
        const double r = ganz(12 * s);
        p.setPen(Qt::NoPen);
        p.setBrush(hg);
        p.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), r, r);
        // The outline is drawn on its own, so it keeps its full strength when the fill is faint or
        // fully transparent.
        p.setPen(QPen(QColor(0x26, 0x2B, 0x33), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), r, r);
    }

    // Rank badge.
    const int b = ms.badge;
    const int badgeX = ganz(24 * s);
    const int oben = mitte - b / 2;
    const QRect badge(badgeX, oben, b, b);
    const Medaille farben = medaille(eintrag.rang);
    QLinearGradient verlauf(badge.topLeft(), badge.bottomRight());
    verlauf.setColorAt(0, farben.oben);
    verlauf.setColorAt(1, farben.unten);
    p.setPen(Qt::NoPen);
    if (eintrag.rang >= 1 && eintrag.rang <= 3)
        p.setBrush(verlauf);
    else
        p.setBrush(farben.oben);
    p.drawRoundedRect(badge, 10 * s, 10 * s);
    p.setFont(texte.badge);
    p.setPen(farben.zahl);
    p.drawText(badge, Qt::AlignCenter, QString::number(eintrag.rang));

    // Logo square: the centre of the picture, filling the square unstretched.
    const QRect logoQuadrat(badgeX + b + ganz(20 * s), oben, b, b);
    if (!logo.isNull() && b > 0) {
        QPainterPath rand;
        rand.addRoundedRect(QRectF(logoQuadrat), 10 * s, 10 * s);
        // The clip is set between save and restore; otherwise the capsule, name and tiles drawn
        // later would be cut to the logo square.
        p.save();
        p.setClipPath(rand);
        wettbewerbBildFuellend(p, logoQuadrat, logo);
        p.restore();
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(wettbewerbHintergrundfarbe(eintrag.farbe));
        p.drawRoundedRect(logoQuadrat, 10 * s, 10 * s);
        p.setFont(texte.badge);
        p.setPen(QColor(0x14, 0x17, 0x1C));
        p.drawText(logoQuadrat, Qt::AlignCenter, initiale(eintrag.name));
    }

    // Tiles end before the right edge; the capsule stands left of them.
    const QString ziffern = QString::number(eintrag.punkte);
    // Counts characters, not digits: -5 takes two tiles, one of them for the minus sign.
    const int k = static_cast<int>(ziffern.size());
    const int tw = ms.kachelBreite;
    const int tg = ms.kachelAbstand;
    // The tiles are laid out from the right edge. At scale 1 and width 1000, three digits take 3 *
    // 40 + 2 * 4 = 128 pixels, so x0 is 1000 - 24 - 128 = 848 and the capsule starts at 848 - 20 -
    // 60 = 768.
    const int x0 = w - ganz(24 * s) - (k * tw + (k - 1) * tg);

    const int ch = ms.kapselHoehe;
    const QRect kapsel(x0 - ganz(20 * s) - ms.kapselBreite, mitte - ch / 2, ms.kapselBreite, ch);
    const QColor farbe = kapselFarbe(rangAenderung);
    QColor kapselFuellung = farbe;
    kapselFuellung.setAlpha(31);
    p.setPen(Qt::NoPen);
    p.setBrush(kapselFuellung);
    p.drawRoundedRect(kapsel, ch * 0.5, ch * 0.5);
    p.setFont(texte.kapsel);
    p.setPen(farbe);
    p.drawText(kapsel, Qt::AlignCenter, kapselText(rangAenderung));

    // Name between the logo and the capsule.
    const int nameX = logoQuadrat.right() + 1 + ganz(20 * s);
    const int nameBreite = kapsel.left() - ganz(20 * s) - nameX;
    // A narrow row or a long number can use up the space between logo and capsule; the name is
    // then left out.
    if (nameBreite > 0) {
        // The floor is passed on as well because nameEinpassen shrinks the font that schriften has
        // already lifted. The name is fitted in capitals since that is how it is painted.
        const NamensSatz satz = nameEinpassen(eintrag.name.toUpper(), texte.name, QSize(nameBreite, h),
                                              bodenPunkte(boden.name, dpi));
        p.setFont(satz.schrift);
        p.setPen(wettbewerbTextfarbe(darstellung.teamnameFarbe));
        p.drawText(QRect(nameX, 0, nameBreite, h), Qt::AlignLeft | Qt::AlignVCenter,
                   satz.zeilen.join(QLatin1Char('\n')));
    }

    // Split-flap tiles.
    p.setFont(texte.kachel);
    // The tile is at least one pixel high, so a thin strip remains visible in the middle of the
    // flip.
    const int kachelHoehe = std::max(1, ganz(puls * ms.kachelHoehe));
    for (int i = 0; i < k; ++i) {
        const QRect kachel(x0 + i * (tw + tg), mitte - kachelHoehe / 2, tw, kachelHoehe);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0xEC, 0xDD));
        p.drawRoundedRect(kachel, 6 * s, 6 * s);
        // Digit and fold line disappear while the tile is too flat to hold them, roughly from 98
        // to 202 ms of the 300 ms flip. The digit is not scaled with the tile.
        if (puls > 0.35) {
            p.setPen(QColor(0x14, 0x17, 0x1C));
            p.drawText(kachel, Qt::AlignCenter, ziffern.mid(i, 1));
            p.setPen(QPen(QColor(0, 0, 0, 56), 1));
            const int linie = (kachel.top() + kachel.top() + kachel.height()) / 2;
            p.drawLine(kachel.left(), linie, kachel.left() + kachel.width(), linie);
        }
    }
}
