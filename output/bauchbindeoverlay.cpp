#include "output/bauchbindeoverlay.h"

#include "output/bauchbindekuerzung.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

BauchbindeOverlay::BauchbindeOverlay(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                              | Qt::WindowDoesNotAcceptFocus)
{
    // The operator's keys stay with the control window and a click on the
    // projector reaches whatever lies below.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent;"));
    hide();
}

void BauchbindeOverlay::bezugsFensterSetzen(QWidget* fenster)
{
    bezugsFenster = fenster;
}

void BauchbindeOverlay::anzeigen(const QString& neuerText, const BauchbindeDarstellung& neueDarstellung)
{
    text = neuerText;
    darstellung = neueDarstellung;
    aktiv = true;
    geometrieAktualisieren();
    show();
    raise();
    update();
}

void BauchbindeOverlay::ausblenden()
{
    aktiv = false;
    hide();
    text.clear();
}

bool BauchbindeOverlay::istSichtbar() const
{
    return aktiv && !text.isEmpty();
}

void BauchbindeOverlay::geometrieAktualisieren()
{
    QWidget* bezug = bezugsFenster ? bezugsFenster : parentWidget();
    if (!bezug)
        return;
    const QRect band = bandRechteck(bezug->size());
    setGeometry(QRect(bezug->mapToGlobal(band.topLeft()), band.size()));
}

QRect BauchbindeOverlay::bandRechteck(const QSize& bezug) const
{
    return bandRechteck(darstellung, bezug);
}

QRect BauchbindeOverlay::bandRechteck(const BauchbindeDarstellung& darstellung, const QSize& bezug)
{
    const int breite = bezug.width();
    const int hoehe = bezug.height();
    const int h = hoehe * std::clamp(darstellung.hoeheProzent, 5, 100) / 100;
    const int y = std::min(std::max(0, hoehe - h), hoehe * std::clamp(darstellung.yProzent, 0, 100) / 100);
    const int w = breite * std::clamp(darstellung.breiteProzent, 10, 100) / 100;
    const int x = std::min(std::max(0, breite - w), breite * std::clamp(darstellung.xProzent, 0, 100) / 100);
    return QRect(x, y, w, h);
}

QRect BauchbindeOverlay::textRechteck(const QSize& band)
{
    const QSize rand = innenabstand(band.height());
    return QRect(QPoint(rand.width(), rand.height()),
                 QPoint(band.width() - 1 - rand.width(), band.height() - 1 - rand.height()));
}

QFont BauchbindeOverlay::schrift() const
{
    return schrift(font(), darstellung);
}

QFont BauchbindeOverlay::schrift(const QFont& grundschrift, const BauchbindeDarstellung& darstellung)
{
    QFont f = grundschrift;
    if (!darstellung.schriftart.isEmpty())
        f.setFamily(darstellung.schriftart);
    return f;
}

namespace {

// The text laid out as the band draws it: plain, left aligned, wrapped at
// word boundaries, without a margin of its own.
void setzen(QTextDocument& dokument, const QString& inhalt, const QFont& schrift, int breite)
{
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    dokument.setDocumentMargin(0);
    dokument.setDefaultTextOption(option);
    dokument.setDefaultFont(schrift);
    dokument.setPlainText(inhalt);
    dokument.setTextWidth(breite);
}

} // namespace

bool BauchbindeOverlay::passt(const QString& inhalt, const QSize& flaeche, int pixelgroesse) const
{
    QFont f = schrift();
    f.setPixelSize(pixelgroesse);
    QTextDocument dokument;
    setzen(dokument, inhalt, f, flaeche.width());
    return dokument.size().height() <= flaeche.height() && dokument.idealWidth() <= flaeche.width();
}

int BauchbindeOverlay::einzeiligHoechstens(const QFont& schrift, int flaechenhoehe)
{
    // Line height grows with the size, so the largest size is searched for.
    int ergebnis = 1;
    int lo = 2;
    int hi = std::max(1, flaechenhoehe);
    while (lo <= hi) {
        const int mitte = (lo + hi) / 2;
        QFont f = schrift;
        f.setPixelSize(mitte);
        QTextDocument dokument;
        setzen(dokument, QStringLiteral("Hg"), f, 1000000);
        if (dokument.size().height() <= flaechenhoehe) {
            ergebnis = mitte;
            lo = mitte + 1;
        } else {
            hi = mitte - 1;
        }
    }
    return ergebnis;
}

int BauchbindeOverlay::festeGroesseAufAusgabe(const BauchbindeDarstellung& darstellung, const QFont& grundschrift,
                                              const QSize& ausgabe)
{
    if (darstellung.schriftgroesse < 1)
        return 0;
    const QFont f = schrift(grundschrift, darstellung);
    const int fest = std::max(darstellung.schriftgroesse, lesbareGroesse(f, ausgabe.height()));
    const QRect text = textRechteck(bandRechteck(darstellung, ausgabe).size());
    if (text.isEmpty())
        return fest;
    return std::min(fest, einzeiligHoechstens(f, text.height()));
}

int BauchbindeOverlay::schriftgroesseBerechnen(const QString& inhalt, const QSize& flaeche) const
{
    // Drawn at a fixed size taller than the band, a line lies below the
    // band's clip and the congregation sees an empty band.
    if (darstellung.schriftgroesse >= 1)
        return std::min(darstellung.schriftgroesse, einzeiligHoechstens(schrift(), flaeche.height()));
    int ergebnis = 8;
    int lo = 8;
    int hi = std::max(10, flaeche.height());
    while (lo <= hi) {
        const int mitte = (lo + hi) / 2;
        if (passt(inhalt, flaeche, mitte)) {
            ergebnis = mitte;
            lo = mitte + 1;
        } else {
            hi = mitte - 1;
        }
    }
    return ergebnis;
}

int BauchbindeOverlay::lesbareGroesse(const QFont& schrift, int ausgabehoehe)
{
    // Thirty lines fill the output's height: smaller text no longer reads
    // from the back of the room, whatever the height of the band. Measured
    // on the output, not on the band, so that a tall band does not shorten
    // what it could show smaller and a low one does not shrink it further.
    return std::max(8, einzeiligHoechstens(schrift, ausgabehoehe / 30));
}

int BauchbindeOverlay::ausgabeHoehe() const
{
    const QWidget* bezug = bezugsFenster ? bezugsFenster : parentWidget();
    return bezug ? bezug->height() : 0;
}

bool BauchbindeOverlay::ganzWaehlen(const QString& zeilen, const QSize& flaeche, int pixelgroesse, Satz* satz) const
{
    // With its own line breaks, then each entry on a line of its own, then
    // all of them running on over the band's lines.
    for (const QString& ganz : {text, zeilen, bauchbindeFliessend(zeilen)}) {
        if (passt(ganz, flaeche, pixelgroesse)) {
            satz->pixelgroesse = pixelgroesse;
            satz->text = ganz;
            return true;
        }
    }
    return false;
}

bool BauchbindeOverlay::waehlen(const QString& zeilen, const QSize& flaeche, int pixelgroesse, Satz* satz) const
{
    if (ganzWaehlen(zeilen, flaeche, pixelgroesse, satz))
        return true;
    satz->pixelgroesse = pixelgroesse;
    // Shortened: every entry on a line of its own, then all of them running
    // on; each keeps at least its first word.
    for (const bool fliessen : {false, true}) {
        const auto form = [&](int promille) {
            const QString kurz = bauchbindeAnteilKuerzen(zeilen, promille);
            return fliessen ? bauchbindeFliessend(kurz) : kurz;
        };
        if (!passt(form(0), flaeche, pixelgroesse))
            continue;
        int gut = 0;
        int lo = 1;
        int hi = 999;
        while (lo <= hi) {
            const int mitte = (lo + hi) / 2;
            if (passt(form(mitte), flaeche, pixelgroesse)) {
                gut = mitte;
                lo = mitte + 1;
            } else {
                hi = mitte - 1;
            }
        }
        const QString kurz = bauchbindeAnteilKuerzen(zeilen, gut, &satz->auslassung);
        satz->text = fliessen ? bauchbindeFliessend(kurz) : kurz;
        return true;
    }
    return false;
}

BauchbindeOverlay::Satz BauchbindeOverlay::satzBerechnen(const QSize& flaeche) const
{
    return satzBerechnen(flaeche, ausgabeHoehe());
}

BauchbindeOverlay::Satz BauchbindeOverlay::satzBerechnen(const QSize& flaeche, int ausgabehoehe) const
{
    Satz satz;
    satz.text = text;
    if (text.isEmpty() || flaeche.isEmpty())
        return satz;
    // The band is painted again on every expose, the preview and the export
    // ask too: the size is decided once per text, look and size.
    const QString schluessel = QStringLiteral("%1|%2x%3|%4|%5|%6|%7")
                                       .arg(text)
                                       .arg(flaeche.width())
                                       .arg(flaeche.height())
                                       .arg(darstellung.schriftgroesse)
                                       .arg(ausgabehoehe)
                                       .arg(darstellung.schriftart, font().key());
    if (schluessel == satzSchluessel)
        return satzGemerkt;
    satzSchluessel = schluessel;
    satzGemerkt = satzEntscheiden(flaeche, ausgabehoehe);
    return satzGemerkt;
}

BauchbindeOverlay::Satz BauchbindeOverlay::satzEntscheiden(const QSize& flaeche, int ausgabehoehe) const
{
    Satz satz;
    const int lesbar = lesbareGroesse(schrift(), ausgabehoehe);
    const QString zeilen = bauchbindeEintragszeilen(text);
    // The whole text first: at the fixed size where it holds it, else at
    // the largest readable size below it (fitted: below the area's height)
    // that does, in the first form that holds it at the readable size: its
    // own lines, its entries one a line (each translation on lines of its
    // own), then running on.
    int hoechstens = std::max(lesbar, flaeche.height());
    if (darstellung.schriftgroesse >= 1) {
        const int fest = std::max(darstellung.schriftgroesse, lesbar);
        if (ganzWaehlen(zeilen, flaeche, fest, &satz))
            return satz;
        hoechstens = fest - 1;
    }
    for (const QString& form : {text, zeilen, bauchbindeFliessend(zeilen)}) {
        if (hoechstens < lesbar || !passt(form, flaeche, lesbar))
            continue;
        satz.text = form;
        satz.pixelgroesse = lesbar;
        int lo = lesbar + 1;
        int hi = hoechstens;
        while (lo <= hi) {
            const int mitte = (lo + hi) / 2;
            if (passt(form, flaeche, mitte)) {
                satz.pixelgroesse = mitte;
                lo = mitte + 1;
            } else {
                hi = mitte - 1;
            }
        }
        return satz;
    }
    // Not even the readable size holds it: shortened by whole words there,
    // where the most of it is read.
    if (waehlen(zeilen, flaeche, lesbar, &satz))
        return satz;
    // Not even the first word of every entry fits: smaller letters rather
    // than a band that shows "…" alone.
    const QString kuerzest = bauchbindeAnteilKuerzen(zeilen, 0);
    const QString kuerzestFliessend = bauchbindeFliessend(kuerzest);
    int gefunden = kleinsteNotgroesse;
    int lo = kleinsteNotgroesse + 1;
    int hi = lesbar - 1;
    while (lo <= hi) {
        const int mitte = (lo + hi) / 2;
        if (passt(kuerzest, flaeche, mitte) || passt(kuerzestFliessend, flaeche, mitte)) {
            gefunden = mitte;
            lo = mitte + 1;
        } else {
            hi = mitte - 1;
        }
    }
    if (!waehlen(zeilen, flaeche, gefunden, &satz)) {
        satz.pixelgroesse = gefunden;
        satz.text = kuerzestFliessend;
        bauchbindeAnteilKuerzen(zeilen, 0, &satz.auslassung);
    }
    return satz;
}

BauchbindeOverlay::Satz BauchbindeOverlay::aktuellerSatz() const
{
    const QWidget* bezug = bezugsFenster ? bezugsFenster : parentWidget();
    if (!bezug || text.isEmpty())
        return Satz();
    // As the band paints itself: its text area inside the band's place.
    const QRect textFlaeche = textRechteck(bandRechteck(bezug->size()).size());
    if (textFlaeche.isEmpty())
        return Satz();
    return satzBerechnen(textFlaeche.size());
}

BauchbindeOverlay::Groessen BauchbindeOverlay::groessenAufAusgabe(const BauchbindeDarstellung& darstellung,
                                                                   const QFont& grundschrift, const QSize& ausgabe)
{
    Groessen groessen;
    const QFont f = schrift(grundschrift, darstellung);
    const QRect text = textRechteck(bandRechteck(darstellung, ausgabe).size());
    if (text.isEmpty())
        return groessen;
    // One line fills the band's height at most; a fixed size, raised to the
    // readable one, where that line holds it.
    const int eineZeile = einzeiligHoechstens(f, text.height());
    groessen.hoechstens = darstellung.schriftgroesse >= 1 ? festeGroesseAufAusgabe(darstellung, grundschrift, ausgabe)
                                                          : eineZeile;
    // Shortened at the readable size, unless not even one line of it fits
    // the band: then at the size of that line.
    groessen.mindestens = std::min({lesbareGroesse(f, ausgabe.height()), eineZeile, groessen.hoechstens});
    return groessen;
}

int BauchbindeOverlay::eckenradius(int hoehe)
{
    return hoehe >= 60 ? hoehe / 12 : 4;
}

QSize BauchbindeOverlay::innenabstand(int hoehe)
{
    if (hoehe < 72)
        return QSize(8, 4);
    const int p = hoehe / 8;
    return QSize(p, p / 2);
}

QColor BauchbindeOverlay::bandfarbe(const BauchbindeDarstellung& d)
{
    QColor band = QColor::fromString(d.hgFarbe);
    band.setAlpha(std::clamp(d.hgDeckkraft, 0, 100) * 255 / 100);
    return band;
}

void BauchbindeOverlay::paintEvent(QPaintEvent*)
{
    if (text.isEmpty())
        return;
    QPainter p(this);
    zeichnen(p, size());
}

void BauchbindeOverlay::zeichnen(QPainter& p, const QSize& groesse) const
{
    if (text.isEmpty() || groesse.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const int h = groesse.height();
    const int radius = eckenradius(h);
    QPainterPath form;
    form.addRoundedRect(QRectF(0, 0, groesse.width(), h), radius, radius);
    p.fillPath(form, bandfarbe(darstellung));

    const QRect textFlaeche = textRechteck(groesse);
    if (textFlaeche.isEmpty()) {
        p.restore();
        return;
    }
    const Satz satz = satzBerechnen(textFlaeche.size());
    QFont f = schrift();
    f.setPixelSize(satz.pixelgroesse);
    // Laid out as it was measured, centred in the height.
    QTextDocument dokument;
    setzen(dokument, satz.text, f, textFlaeche.width());
    const int oben = textFlaeche.top() + std::max(0, (textFlaeche.height() - int(dokument.size().height())) / 2);
    p.setClipRect(textFlaeche);
    p.translate(textFlaeche.left(), oben);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette.setColor(QPalette::Text, QColor::fromString(darstellung.textfarbe));
    dokument.documentLayout()->draw(&p, kontext);
    p.restore();
}
