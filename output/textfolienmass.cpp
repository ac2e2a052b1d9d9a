/*
 * Builds labels from a plan's blocks and measures, wraps and shortens their text. `blockAnlegen`
 * sets text, size, style and shadow of a label. `textschattenEintragen` holds the one rule for the
 * shadow's size, which `textschattenSetzen` uses too, so that a block and a label made directly
 * match. For plain text, `zeilenUmbrechen` yields the lines and `zeilenKuerzen` cuts such a list
 * to a number of lines; both need the same font and width, or the cut line may not fit.
 */
#include "output/textfolienmass.h"

#include "app/strichbindung.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace Textfolienmass {

QString wirksameSchriftart(const QString& schriftart)
{
    return schriftart.isEmpty() ? QApplication::font().family() : schriftart;
}

QFont schrift(const QString& familie, int px, bool kursiv)
{
    QFont f(familie);
    f.setPixelSize(qMax(1, px));
    f.setItalic(kursiv);
    return f;
}

int htmlHoehe(const QString& html, const QString& familie, int px, int breite)
{
    QTextDocument dokument;
    dokument.setDefaultFont(schrift(familie, px));
    dokument.setHtml(html);
    dokument.setTextWidth(breite);
    return static_cast<int>(std::ceil(dokument.size().height()));
}

QString zeilenHtml(const QString& text)
{
    // Escaping comes first; done after the replacement it would turn the `<br>` tags into visible
    // text.
    return Strichbindung::binden(text).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

bool familieSicher(const QString& familie)
{
    // Inside the quoted family name of a style sheet these characters would end the name or the
    // rule. `stilSetzen` gives such a family to the label's font instead.
    static const QString gefaehrlich = QStringLiteral("'\\;{}\"\n\r");
    for (const QChar c : familie) {
        if (gefaehrlich.contains(c))
            return false;
    }
    return true;
}

void stilSetzen(QLabel* label, const QString& farbe, int px, const QString& familie, const QString& zusatz)
{
    const bool sicher = familieSicher(familie);
    QString stil = QStringLiteral("color:%1; font-size:%2px; ").arg(farbe, QString::number(px));
    if (sicher) {
        stil += QStringLiteral("font-family:'%1'; ").arg(familie);
    } else {
        QFont f = label->font();
        f.setFamily(familie);
        label->setFont(f);
    }
    // `zusatz` stands directly before the next declaration, so it must be empty or end with a
    // semicolon.
    stil += zusatz + QStringLiteral("background:transparent;");
    label->setStyleSheet(stil);
}

namespace {

void schattenSetzen(QWidget* label, qreal radius, const QPointF& versatz)
{
    auto* schatten = new QGraphicsDropShadowEffect(label);
    schatten->setColor(Textfolienplan::schattenfarbe);
    schatten->setBlurRadius(radius);
    schatten->setOffset(versatz);
    // The label takes ownership of the effect and deletes the one it had before.
    label->setGraphicsEffect(schatten);
}

} // namespace

QColor deckend(QColor farbe)
{
    farbe.setAlpha(255);
    return farbe;
}

void textschattenEintragen(Textfolienplan::Block& block, int s)
{
    // Whole-number division sets the steps: 60 gives radius 5 and offset 2, 72 gives 6 and 3, 96
    // gives 8 and 4. Up to 59 the values stay at 4 and 2, so small text keeps a visible shadow.
    if (s > 59) {
        block.schattenRadius = s / 12;
        const int d = s < 72 ? 2 : s / 24;
        block.schattenVersatz = QPointF(d, d);
    } else {
        block.schattenRadius = 4;
        block.schattenVersatz = QPointF(2, 2);
    }
}

void textschattenSetzen(QWidget* label, int s)
{
    // The block serves just to carry the two values; nothing else of it is used.
    Textfolienplan::Block block;
    textschattenEintragen(block, s);
    schattenSetzen(label, block.schattenRadius, block.schattenVersatz);
}

QLabel* blockAnlegen(QWidget* seite, const Textfolienplan::Block& block)
{
    auto* label = new QLabel(seite);
    if (!block.name.isEmpty())
        label->setObjectName(block.name);
    label->setTextFormat(block.reichtext ? Qt::RichText : Qt::PlainText);
    label->setText(block.text);
    label->setWordWrap(block.umbruch);
    label->setAlignment(block.ausrichtung);
    // A negative width or height leaves that side to the label and its layout.
    if (block.breite >= 0)
        label->setFixedWidth(block.breite);
    const QColor& f = block.farbe;
    // `name()` gives the colour without its alpha, so a translucent one is written as rgba.
    const QString farbe = f.alpha() == 255 ? f.name()
                                           : QStringLiteral("rgba(%1,%2,%3,%4)").arg(f.red()).arg(f.green()).arg(f.blue()).arg(f.alpha());
    stilSetzen(label, farbe, block.px, block.familie, block.stilZusatz);
    if (block.schattenRadius >= 0)
        schattenSetzen(label, block.schattenRadius, block.schattenVersatz);
    if (block.hoehe >= 0)
        label->setFixedHeight(block.hoehe);
    return label;
}

namespace {

// The line ends inside a word: a letter on both sides of the break.
bool imWort(const QString& text, int ende)
{
    // `ende` is the index of the first character after the line; at the end of the text there is
    // no break to judge.
    return ende > 0 && ende < text.size() && text.at(ende - 1).isLetter() && text.at(ende).isLetter();
}

// How many characters of `text` from `start` go on a line of `breite`
// together with a hyphen; at least one character (a whole surrogate pair).
int teilVorTrennstrich(const QString& text, int start, int laenge, const QFontMetricsF& fm, int breite)
{
    int n = laenge;
    while (n > 1 && fm.horizontalAdvance(text.mid(start, n) + QLatin1Char('-')) > breite) {
        --n;
        // A surrogate pair goes as a whole: from n = 5 the cut moves to 4, and if the fourth
        // character is the first half of a pair, on to 3.
        if (n > 1 && text.at(start + n - 1).isHighSurrogate())
            --n;
    }
    return qMax(1, n);
}

} // namespace

QStringList zeilenUmbrechen(const QString& text, const QFont& schrift, int breite)
{
    QStringList zeilen;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QFontMetricsF fm(schrift);
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
        // An empty paragraph stays as an empty line. Without a usable width the paragraph comes
        // back unbroken.
        if (absatz.isEmpty() || breite < 1) {
            zeilen << absatz;
            continue;
        }
        // A range dash stays on the line of its numbers; the lines come back
        // without the joiners that hold it there.
        QString gebunden = Strichbindung::binden(absatz);
        // The layout breaks inside a word only when the word alone is wider
        // than the line. Such a break gets a hyphen, and the rest of the
        // paragraph is laid out anew from there.
        bool weiter = true;
        while (weiter) {
            weiter = false;
            QTextLayout layout(gebunden, schrift);
            layout.setTextOption(option);
            layout.beginLayout();
            for (;;) {
                QTextLine zeile = layout.createLine();
                if (!zeile.isValid())
                    break;
                zeile.setLineWidth(breite);
                const int start = zeile.textStart();
                int laenge = zeile.textLength();
                // Judged by the layout's own break, before the line is shortened to make room for
                // the hyphen.
                const bool getrennt = imWort(gebunden, start + laenge);
                if (getrennt)
                    laenge = teilVorTrennstrich(gebunden, start, laenge, fm, breite);
                QString teil = Strichbindung::loesen(gebunden.mid(start, laenge));
                // The blank at a break is not shown.
                while (teil.endsWith(QLatin1Char(' ')))
                    teil.chop(1);
                if (getrennt) {
                    zeilen << teil + QLatin1Char('-');
                    // At least one character has been taken, so the rest gets shorter with each
                    // round and the loop ends. The layout still refers to the former text, hence
                    // the break and a new layout.
                    gebunden = gebunden.mid(start + laenge);
                    weiter = true;
                    break;
                }
                zeilen << teil;
            }
            layout.endLayout();
        }
    }
    return zeilen;
}

QString zeilenKuerzen(const QStringList& zeilen, int anzahl, const QFont& schrift, int breite, int* fehlend)
{
    // At least one line is kept, even for a count of 0 or below.
    const int n = qMax(1, anzahl);
    if (fehlend)
        *fehlend = 0;
    if (zeilen.size() <= n)
        return zeilen.join(QLatin1Char('\n'));
    QStringList gezeigt = zeilen.mid(0, n);
    // Counts the characters left out for `fehlend`: first the whole lines after the kept ones,
    // without their line breaks, then what the last line loses.
    int weg = 0;
    for (int i = n; i < zeilen.size(); ++i)
        weg += zeilen.at(i).size();
    const QFontMetrics fm(schrift);
    const QString ellipse = QStringLiteral(" \u2026");
    QString letzte = gezeigt.last();
    // The cut falls after a whole word: a word broken at the line's end, or
    // one the ellipsis leaves no room for, goes; a line of a single word is
    // cut inside it.
    auto letztesWortWeg = [&] {
        const int blank = int(letzte.lastIndexOf(QLatin1Char(' ')));
        // A blank at the very start does not count as a word boundary, since cutting there would
        // empty the line.
        if (blank <= 0)
            return false;
        // The blank goes with the word: "eins zwei" becomes "eins" and counts 5 characters.
        weg += int(letzte.size()) - blank;
        letzte.truncate(blank);
        return true;
    };
    const bool getrennt = letzte.size() > 1 && letzte.endsWith(QLatin1Char('-')) && letzte.at(letzte.size() - 2).isLetter();
    // "an der Don-" becomes "an der"; a lone "Don-" has no word before it and loses just the
    // hyphen.
    if (getrennt && !letztesWortWeg()) {
        letzte.chop(1);
        ++weg;
    }
    bool ganzeWoerter = true;
    while (ganzeWoerter && !letzte.isEmpty() && fm.horizontalAdvance(letzte + ellipse) > breite)
        ganzeWoerter = letztesWortWeg();
    // Has work to do just when a single word is left that is still too wide with the ellipsis.
    while (!letzte.isEmpty() && fm.horizontalAdvance(letzte + ellipse) > breite) {
        letzte.chop(1);
        ++weg;
    }
    // When nothing of the line is left, the ellipsis stands alone, without the blank before it.
    gezeigt.last() = letzte.isEmpty() ? QStringLiteral("\u2026") : letzte + ellipse;
    if (fehlend)
        *fehlend = weg;
    return gezeigt.join(QLatin1Char('\n'));
}

void layoutLeeren(QLayout* layout)
{
    while (QLayoutItem* element = layout->takeAt(0)) {
        // Deleting a layout item does not delete its widget, so the widget goes first; for a
        // spacer the pointer is null and nothing happens.
        delete element->widget();
        delete element;
    }
}

} // namespace Textfolienmass
