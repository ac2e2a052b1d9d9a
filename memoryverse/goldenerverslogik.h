#pragma once

#include <QList>
#include <QString>

// The order in which the words of a memory verse disappear; stored as the
// texts of GoldenerVersLogik::modusZuText.
enum class Lernmodus {
    Zufaellig = 0,
    VonHinten = 1,
    VonVorn = 2,
};

// One word of a memory verse at one learning step.
struct LernWort
{
    QString wort;           // as cut from the text, punctuation included
    bool verdeckt = false;  // hidden at this step
    QString sichtbarerTeil; // the whole word, its first letter, or nothing
};

// The rules of learning a verse by heart in steps: 0 shows everything, 1 to
// 3 hide a quarter, half and three quarters of the words, 4 hides every word
// but may keep first letters, 5 leaves only the reference. Stateless; the
// seed that fixes the random order is held by the callers.
namespace GoldenerVersLogik {

int verdeckteAnzahl(int wortanzahl, int stufe);
Lernmodus modusAusText(const QString& text);
QString modusZuText(Lernmodus modus);
// Translated in the context "QObject".
QString schrittBeschreibung(int stufe, int wortanzahl, bool anfangsbuchstaben);
// Splits at ASCII white space only, so a no-break space keeps two words
// together.
QList<QString> inWoerterZerlegen(const QString& text);
// The same seed hides the same words at the same step, and a later step
// hides a superset of an earlier one.
QList<LernWort> stufeBerechnen(const QList<QString>& woerter, int stufe, Lernmodus modus, bool anfangsbuchstaben,
                               quint32 seed);

} // namespace GoldenerVersLogik
