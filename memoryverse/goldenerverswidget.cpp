/*
 * Paints a memory verse and its reference over a colour or picture, with words covered according
 * to the current learning step. The setters split the texts into words, work out which are covered
 * and request a repaint; font size and line breaks are worked out anew in paintEvent from the
 * widget's size. Line breaks are measured on the full words, so covering a word moves none of the
 * others. Setting a verse goes back to step 0, so a wanted step has to be set after it. Background
 * pictures come through a loader, either at once or later through its signal.
 */
#include "memoryverse/goldenerverswidget.h"

#include "output/deckbildlader.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Layout height that marks a word wider than the line.
constexpr double zuBreit = 1000000000.0;
// The margin on each side of the text. The line width is computed elsewhere as width() - 80, twice
// this value, so the two have to change together.
constexpr double seitenrand = 40.0;

// Text that does not parse as a colour, an empty one included, gives the fallback.
QColor farbeOder(const QString& text, const QColor& sonst)
{
    const QColor f = QColor::fromString(text);
    return f.isValid() ? f : sonst;
}
} // namespace

GoldenerVersWidget::GoldenerVersWidget(QWidget* parent)
    : QWidget(parent)
    , hintergrundLader(new DeckbildLader(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hintergrundLader->setObjectName(QStringLiteral("hintergrundLader"));
    connect(hintergrundLader, &DeckbildLader::bereit, this, &GoldenerVersWidget::hintergrundEingetroffen);
}

GoldenerVersWidget::~GoldenerVersWidget() = default;

// Mode, first-letter setting and seed carry over to the new verse; only the step starts again.
void GoldenerVersWidget::versSetzen(const QString& neuerVers, const QString& neueReferenz)
{
    vers = neuerVers;
    referenz = neueReferenz;
    versWoerter = GoldenerVersLogik::inWoerterZerlegen(vers);
    referenzWoerter = GoldenerVersLogik::inWoerterZerlegen(referenz);
    lernzustandSetzen(0, modus, anfangsbuchstaben, seed);
}

// Each step is computed from the full word lists, not from the previous step, so steps can be set
// in any order. paintEvent looks up versLernWoerter by the word's index in versWoerter, so the two
// lists must stay parallel.
void GoldenerVersWidget::lernzustandSetzen(int neueStufe, Lernmodus neuerModus, bool buchstaben,
                                           unsigned int neuerSeed)
{
    stufe = neueStufe;
    modus = neuerModus;
    anfangsbuchstaben = buchstaben;
    seed = neuerSeed;
    versLernWoerter = GoldenerVersLogik::stufeBerechnen(versWoerter, stufe, modus, anfangsbuchstaben, seed);
    // The reference takes its own order, so it does not lose the same
    // positions as the verse; the addition wraps at 32 bits.
    referenzLernWoerter = referenzMitlernen ? GoldenerVersLogik::stufeBerechnen(referenzWoerter, stufe, modus,
                                                                               anfangsbuchstaben, quint32(seed + 1u))
                                            : QList<LernWort>();
    update();
}

void GoldenerVersWidget::referenzMitlernenSetzen(bool an)
{
    referenzMitlernen = an;
    // The covered reference words are kept only while the option is on, so they have to be built
    // or emptied here.
    lernzustandSetzen(stufe, modus, anfangsbuchstaben, seed);
}

void GoldenerVersWidget::darstellungSetzen(const GoldenerVersDarstellung& d)
{
    mindestSchriftgroesse = std::max(d.mindestSchriftgroessePx, 8);
    schriftart = d.schriftart;
    // An unreadable text or line colour keeps the one in use, whereas an unreadable background
    // colour below becomes black.
    textfarbe = farbeOder(d.textfarbe, textfarbe);
    linienfarbe = farbeOder(d.linienfarbe, linienfarbe);
    if (d.ausrichtung == QLatin1String("links"))
        ausrichtung = Qt::AlignLeft;
    else if (d.ausrichtung == QLatin1String("rechts"))
        ausrichtung = Qt::AlignRight;
    else
        ausrichtung = Qt::AlignHCenter;
    hintergrundTyp = d.hintergrundTyp;
    hintergrundFarbe = farbeOder(d.hintergrundFarbe, Qt::black);
    // The look is handed over again with every step; a large picture is
    // decoded anew (at the page's size, when painted) only when the file is
    // another or has changed.
    const bool mitBild = hintergrundTyp == QLatin1String("bild") && !d.hintergrundBildPfad.isEmpty();
    const QString pfad = mitBild ? d.hintergrundBildPfad : QString();
    // The file state is compared as well as the path, so a picture overwritten under the same name
    // is noticed.
    const Deckbild::Dateistand stand = mitBild ? Deckbild::standVon(pfad) : Deckbild::Dateistand();
    if (!mitBild || pfad != hintergrundBildPfad || stand != hintergrundBildStand) {
        hintergrundLader->verwerfen();
        hintergrundSkaliert = QPixmap();
        // An empty QSize is invalid and never equals the widget's size, which makes the next
        // paintEvent request the picture.
        hintergrundFlaeche = QSize();
        hintergrundBildPfad = pfad;
        hintergrundBildStand = stand;
    }
    referenzGroesse = d.referenzGroesse;
    referenzSchriftart = d.referenzSchriftart;
    // An invalid colour is kept on purpose as the mark for "same as the verse text"; paintEvent
    // checks for it.
    referenzFarbe = d.referenzFarbe.isEmpty() ? QColor() : QColor::fromString(d.referenzFarbe);
    referenzKursiv = d.referenzKursiv;
    update();
}

void GoldenerVersWidget::hintergrundEingetroffen(const QString& pfad, const QSize& flaeche, const QPixmap& bild)
{
    // Only the picture still wanted: the file and the page size of now.
    if (pfad != hintergrundBildPfad || flaeche != size())
        return;
    // A null picture is stored too: the size then counts as done, and paintEvent fills the page
    // black without asking again.
    hintergrundSkaliert = bild;
    hintergrundFlaeche = flaeche;
    update();
}

void GoldenerVersWidget::textfarbeSetzen(const QColor& farbe)
{
    // Taken over unchecked; a later darstellungSetzen replaces it only if its own text colour is
    // readable.
    textfarbe = farbe;
    update();
}

void GoldenerVersWidget::schriftartSetzen(const QString& familie)
{
    schriftart = familie;
    update();
}

// Derives the reference size from the verse size in whole numbers: 40 gives 40 for "gleich", 53
// for "groesser" and 22 for any other value. The result is at least 12, so a verse at 20 gets 12,
// not 11.
int GoldenerVersWidget::referenzPunktgroesse(int p) const
{
    if (referenzGroesse == QLatin1String("gleich"))
        return std::max(p, 12);
    if (referenzGroesse == QLatin1String("groesser"))
        return std::max(p * 4 / 3, 12);
    return std::max(p * 55 / 100, 12);
}

// Shrinks the reference point by point until it wraps to at most two lines and no word sticks out
// of the width, or until size 8 is reached. Both output pointers may be null.
QFont GoldenerVersWidget::referenzSchriftPassend(const QString& versfamilie, int verspunktgroesse, double breite,
                                                 double* hoehe, int* zeilen) const
{
    QFont schrift(referenzSchriftart.isEmpty() ? versfamilie : referenzSchriftart);
    schrift.setWeight(QFont::Normal);
    schrift.setItalic(referenzKursiv);
    int n = referenzPunktgroesse(verspunktgroesse);
    int anzahl = 1;
    double zeilenhoehe = 0;
    for (;;) {
        schrift.setPointSize(n);
        const QFontMetricsF fm(schrift);
        zeilenhoehe = fm.height();
        const QRectF r = fm.boundingRect(QRectF(0, 0, breite, 100000), Qt::TextWordWrap | Qt::AlignLeft, referenz);
        // The line count comes from the wrapped height: with a line height of 20, a height of 40
        // is two lines and is accepted, 60 is three and shrinks the font.
        anzahl = zeilenhoehe > 1 ? int(std::lround(r.height() / zeilenhoehe)) : 1;
        if ((r.width() <= breite && anzahl < 3) || n <= 8)
            break;
        --n;
    }
    anzahl = std::max(anzahl, 1);
    if (zeilen)
        *zeilen = anzahl;
    // The factor 1.6 leaves air around the lines: two lines of 20 reserve 64.
    if (hoehe)
        *hoehe = zeilenhoehe * 1.6 * anzahl;
    return schrift;
}

QList<GoldenerVersWidget::WortPosition> GoldenerVersWidget::umbruchBerechnen(const QFont& schrift, int breite,
                                                                             double* hoehe) const
{
    return umbruch(schrift, breite, false, hoehe);
}

// Places words greedily from left to right, relative to the text block's corner. With width 300, a
// space of 10 and words of 120, 150 and 100, the second starts at 130 and ends at 280; the third
// would start at 290 and goes to the next line. Without begrenzen, a word wider than the line
// turns the height into zuBreit, which no page can hold.
QList<GoldenerVersWidget::WortPosition> GoldenerVersWidget::umbruch(const QFont& schrift, int breite,
                                                                    bool begrenzen, double* hoehe) const
{
    const QFontMetricsF fm(schrift);
    const double leer = fm.horizontalAdvance(QLatin1Char(' '));
    const double h = fm.height();
    QList<WortPosition> positionen;
    positionen.reserve(versWoerter.size());
    double x = 0, y = 0;
    bool einWortZuBreit = false;
    for (int i = 0; i < versWoerter.size(); ++i) {
        double w = fm.horizontalAdvance(versWoerter.at(i));
        if (w > breite) {
            einWortZuBreit = true;
            // The stored width is then smaller than the word's natural width, and paintEvent
            // recognises a word to squeeze by exactly that.
            if (begrenzen)
                w = breite;
        }
        // The check for x > 0 keeps an overlong word at the start of a line from leaving an empty
        // line above it.
        if (x > 0 && x + w > breite) {
            y += 1.25 * h;
            x = 0;
        }
        positionen.append({x, y, w, h, i});
        x += w + leer;
    }
    if (hoehe)
        *hoehe = einWortZuBreit && !begrenzen ? zuBreit : y + 1.25 * h;
    return positionen;
}

QString GoldenerVersWidget::versFamilie() const
{
    return schriftart.isEmpty() ? font().family() : schriftart;
}

// Binary search for the largest point size up to 200 at which verse and reference fit together. It
// starts at 106 for a minimum of 12 and goes on to 58 if that is too tall. If nothing fits, the
// minimum is returned and the text may run past the page.
int GoldenerVersWidget::schriftgroesseBerechnen() const
{
    const int b = std::max(50, width() - 80);
    const int verfuegbar = std::max(50, height() - 140);
    int lo = std::max(12, mindestSchriftgroesse);
    int best = lo;
    // A minimum above the search's upper end is used as it is.
    if (mindestSchriftgroesse > 200)
        return best;
    int hi = 200;
    while (lo <= hi) {
        const int mitte = (lo + hi) / 2;
        QFont schrift(versFamilie());
        schrift.setPointSize(mitte);
        schrift.setWeight(QFont::Bold);
        double benoetigt = 0;
        umbruchBerechnen(schrift, b, &benoetigt);
        if (!referenz.isEmpty()) {
            double referenzHoehe = 0;
            referenzSchriftPassend(schrift.family(), mitte, b, &referenzHoehe);
            benoetigt += referenzHoehe;
        }
        if (benoetigt > verfuegbar) {
            hi = mitte - 1;
        } else {
            best = mitte;
            lo = mitte + 1;
        }
    }
    return best;
}

// Draws the visible part of a word, then a line over the rest up to 88 percent of its width, so
// neighbouring lines stay apart. For a word 100 wide with 30 visible, it runs from 30 to 88. The
// painter must already carry the word's font, and the pen is left at textfarbe.
void GoldenerVersWidget::verdecktZeichnen(QPainter& p, const QRectF& rechteck, const LernWort& wort,
                                          double mindestStrich) const
{
    const QFontMetricsF fm(p.font());
    double start = rechteck.left();
    if (!wort.sichtbarerTeil.isEmpty()) {
        p.drawText(rechteck, Qt::AlignLeft | Qt::AlignTop, wort.sichtbarerTeil);
        start += fm.horizontalAdvance(wort.sichtbarerTeil);
    }
    const double ende = rechteck.left() + 0.88 * rechteck.width();
    if (start >= ende)
        return;
    const double y = rechteck.top() + fm.ascent() + 0.4 * fm.descent();
    // The stroke grows with the font: height 50 gives 3, while height 20 would give 1.2 and is
    // raised to mindestStrich.
    p.setPen(QPen(linienfarbe, std::max(mindestStrich, 0.06 * fm.height())));
    p.drawLine(QPointF(start, y), QPointF(ende, y));
    p.setPen(textfarbe);
}

void GoldenerVersWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    if (hintergrundTyp == QLatin1String("bild") && !hintergrundBildPfad.isEmpty() && hintergrundFlaeche != size()) {
        // Read once per file and page size; an unreadable file is not tried
        // again with every paint. A large picture comes later from a worker
        // and the page is painted again then.
        QPixmap bild;
        if (hintergrundLader->anfordern(hintergrundBildPfad, size(), &bild)) {
            hintergrundSkaliert = bild;
            hintergrundFlaeche = size();
        }
    }
    if (hintergrundTyp == QLatin1String("bild") && !hintergrundSkaliert.isNull()) {
        // Black lies beneath the picture and shows through wherever it is transparent.
        p.fillRect(rect(), Qt::black);
        // Exactly the page's covering size once read for it; until then the
        // picture read for a former size, stretched to cover.
        const QSize deckend = hintergrundSkaliert.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QSize gezeichnet = hintergrundFlaeche == size() ? hintergrundSkaliert.size() : deckend;
        // The offsets turn negative when the picture is larger than the page, which crops it
        // evenly on both sides.
        p.drawPixmap(QRect(QPoint((width() - gezeichnet.width()) / 2, (height() - gezeichnet.height()) / 2),
                           gezeichnet),
                     hintergrundSkaliert);
    } else if (hintergrundTyp == QLatin1String("farbe")) {
        p.fillRect(rect(), hintergrundFarbe);
    } else {
        p.fillRect(rect(), Qt::black);
    }

    // Without verse words only the background is painted, even if a reference is set.
    if (versWoerter.isEmpty())
        return;

    QFont schrift(versFamilie());
    schrift.setPointSize(schriftgroesseBerechnen());
    schrift.setWeight(QFont::Bold);
    const int b = std::max(50, width() - 80);
    double versHoehe = 0;
    QList<WortPosition> positionen = umbruchBerechnen(schrift, b, &versHoehe);
    if (versHoehe >= zuBreit) {
        // Even the smallest size leaves a word wider than the line: that
        // word is squeezed to the line width instead of the whole verse
        // being centred far off the screen.
        positionen = umbruch(schrift, b, true, &versHoehe);
    }

    QFont referenzSchrift;
    double referenzHoehe = 0;
    if (!referenz.isEmpty())
        referenzSchrift = referenzSchriftPassend(schrift.family(), schrift.pointSize(), b, &referenzHoehe);

    // Verse and reference are centred as one block; if they are taller than the page, this is
    // negative and they overflow equally at top and bottom.
    const double oben = (height() - versHoehe - referenzHoehe) * 0.5;

    QHash<int, double> zeilenbreiten;
    for (const WortPosition& pos : positionen) {
        double& zb = zeilenbreiten[int(pos.y)];
        zb = std::max(zb, pos.x + pos.breite);
    }

    p.setFont(schrift);
    p.setPen(textfarbe);
    const QFontMetricsF fm(schrift);
    for (const WortPosition& pos : positionen) {
        const LernWort& wort = versLernWoerter.at(pos.wortIndex);
        const double zb = zeilenbreiten.value(int(pos.y));
        double links = seitenrand;
        if (ausrichtung == Qt::AlignRight)
            links = b - zb + seitenrand;
        else if (ausrichtung != Qt::AlignLeft)
            links = (b - zb) / 2 + seitenrand;
        const QRectF rechteck(links + pos.x, oben + pos.y, pos.breite, pos.hoehe);
        const double natuerlich = fm.horizontalAdvance(wort.wort);
        if (natuerlich > pos.breite) {
            // Only a squeezed word: drawn at its natural width and scaled.
            p.save();
            p.translate(rechteck.topLeft());
            // Only the horizontal axis shrinks: a word 1200 wide in a space of 1000 is scaled by
            // about 0.83 and keeps its height. Save and restore limit this to the one word.
            p.scale(pos.breite / natuerlich, 1.0);
            const QRectF innen(0, 0, natuerlich, pos.hoehe);
            if (!wort.verdeckt)
                p.drawText(innen, Qt::AlignLeft | Qt::AlignTop, wort.wort);
            else
                verdecktZeichnen(p, innen, wort, 2.0);
            p.restore();
            continue;
        }
        if (!wort.verdeckt)
            p.drawText(rechteck, Qt::AlignLeft | Qt::AlignTop, wort.wort);
        else
            verdecktZeichnen(p, rechteck, wort, 2.0);
    }

    if (referenz.isEmpty())
        return;
    p.setFont(referenzSchrift);
    const QRectF referenzRechteck(seitenrand, oben + versHoehe, b, referenzHoehe);
    // A reference that is not learned along is drawn as one wrapped text; otherwise it is placed
    // word by word so that single words can be covered.
    if (!referenzMitlernen || referenzWoerter.isEmpty()) {
        p.setPen(referenzFarbe.isValid() ? referenzFarbe : textfarbe);
        p.drawText(referenzRechteck, Qt::TextWordWrap | Qt::AlignVCenter | ausrichtung, referenz);
        return;
    }
    const QFontMetricsF rfm(referenzSchrift);
    const double leer = rfm.horizontalAdvance(QLatin1Char(' '));
    double gesamt = 0;
    for (const QString& w : referenzWoerter)
        gesamt += rfm.horizontalAdvance(w) + leer;
    double x = seitenrand;
    if (ausrichtung == Qt::AlignRight)
        x = b - gesamt + seitenrand;
    else if (ausrichtung != Qt::AlignLeft)
        x = (b - gesamt) * 0.5 + seitenrand;
    const double y = oben + versHoehe + referenzHoehe * 0.5 - rfm.height() * 0.5;
    // verdecktZeichnen sets the pen back to textfarbe, so another colour chosen here would last
    // only until the first covered word.
    p.setPen(textfarbe);
    for (const LernWort& wort : referenzLernWoerter) {
        const double w = rfm.horizontalAdvance(wort.wort);
        const QRectF rechteck(x, y, w, rfm.height());
        if (!wort.verdeckt)
            p.drawText(rechteck, Qt::AlignLeft | Qt::AlignTop, wort.wort);
        else
            verdecktZeichnen(p, rechteck, wort, 1.5);
        // Advances by the full word's width even when it is covered, so the reference keeps its
        // layout from step to step.
        x += w + leer;
    }
}
