#pragma once

#include "output/textfolienplan.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QLayout;
class QWidget;

// Measures and looks that every text slide of the output shares.
namespace Textfolienmass {

// The family, or the application font's family when it is empty.
QString wirksameSchriftart(const QString& schriftart);
QFont schrift(const QString& familie, int px, bool kursiv = false);
// Height, rounded up, of `html` laid out at text width `breite` with the
// family at pixel size `px`.
int htmlHoehe(const QString& html, const QString& familie, int px, int breite);
// Plain text as rich text: escaped, line feeds as breaks, the dash of a
// range bound to its numbers (Strichbindung).
QString zeilenHtml(const QString& text);
// The family can stand inside the quotes of a style sheet without breaking
// out of them.
bool familieSicher(const QString& familie);
// Colour, size and family of a slide label. The family goes into the style
// sheet only when it cannot break out of its quotes; any other name is set
// through the label's font, so a family name never changes the rest of the
// sheet. `zusatz` is appended as it is (fixed texts only).
void stilSetzen(QLabel* label, const QString& farbe, int px, const QString& familie,
                const QString& zusatz = QString());
// The drop shadow of a slide text at pixel size s.
void textschattenSetzen(QWidget* label, int s);
// The colour as a style sheet's colour name gives it: without transparency.
QColor deckend(QColor farbe);
// The same shadow for a block of a page's plan.
void textschattenEintragen(Textfolienplan::Block& block, int s);
// The label of a plan's block on `seite`, with its look and its shadow.
QLabel* blockAnlegen(QWidget* seite, const Textfolienplan::Block& block);
// Takes every item out of the layout and deletes it with its widget.
void layoutLeeren(QLayout* layout);
// The lines of `text` no wider than `breite` in `schrift`: broken at word
// boundaries, inside a word only when the word alone is wider, and then
// with a hyphen between two letters; every line feed of the text breaks as
// well.
QStringList zeilenUmbrechen(const QString& text, const QFont& schrift, int breite);
// The first `anzahl` (at least one) of `zeilen` joined by line feeds. When
// lines are left out, the last one kept ends in " …" within `breite`, after
// a whole word where the line holds more than one;
// `fehlend` (when given) receives how many characters are not shown.
QString zeilenKuerzen(const QStringList& zeilen, int anzahl, const QFont& schrift, int breite,
                      int* fehlend = nullptr);
// Binary search for the largest size between `mindestPx` and
// max(400, `hoechstPx`) that `passt`; the minimum when even it does not fit.
template <typename Passt>
int groessteGroesse(int mindestPx, int hoechstPx, Passt passt)
{
    if (!passt(mindestPx))
        return mindestPx;
    int lo = mindestPx;
    int hi = hoechstPx;
    while (lo < hi) {
        const int mitte = lo + (hi - lo + 1) / 2;
        if (passt(mitte))
            lo = mitte;
        else
            hi = mitte - 1;
    }
    return lo;
}

} // namespace Textfolienmass
