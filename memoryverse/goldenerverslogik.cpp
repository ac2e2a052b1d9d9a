/*
 * Works out which words of a verse are hidden at a learning step and how that step is described. A
 * text is cut by inWoerterZerlegen, and stufeBerechnen then marks the words that the mode picks.
 * Both the marking and schrittBeschreibung take their count from verdeckteAnzahl, so the number
 * named to the operator matches the words hidden.
 */
#include "memoryverse/goldenerverslogik.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace GoldenerVersLogik {

namespace {
// Share of hidden words at steps 1 to 3; entry 0 is never read.
constexpr double anteile[] = {0.0, 0.25, 0.5, 0.75};
} // namespace

// Seven words give 2, 4 and 6 hidden at steps 1 to 3 (for step 1: 1.75 + 0.999 is cut to 2) and
// all 7 from step 4 on.
int verdeckteAnzahl(int wortanzahl, int stufe)
{
    if (wortanzahl < 1 || stufe < 1)
        return 0;
    if (stufe > 3)
        return wortanzahl;
    // The products end in .0, .25, .5 or .75, so this rounds the share up.
    int k = int(wortanzahl * anteile[stufe] + 0.999);
    k = std::min(k, wortanzahl);
    return std::max(k, 1);
}

Lernmodus modusAusText(const QString& text)
{
    if (text == QLatin1String("von_hinten"))
        return Lernmodus::VonHinten;
    if (text == QLatin1String("von_vorn"))
        return Lernmodus::VonVorn;
    // An empty or unknown text also ends up as the random order.
    return Lernmodus::Zufaellig;
}

QString modusZuText(Lernmodus modus)
{
    switch (modus) {
    case Lernmodus::VonHinten:
        return QStringLiteral("von_hinten");
    case Lernmodus::VonVorn:
        return QStringLiteral("von_vorn");
    default:
        return QStringLiteral("zufaellig");
    }
}

QString schrittBeschreibung(int stufe, int wortanzahl, bool anfangsbuchstaben)
{
    if (stufe < 1)
        return QCoreApplication::translate("QObject", "Ganzer Vers sichtbar");
    if (stufe > 4)
        return QCoreApplication::translate("QObject", "Stufe 5: nichts mehr sichtbar – nur die Referenz");
    if (stufe == 4) {
        return anfangsbuchstaben
                ? QCoreApplication::translate("QObject", "Stufe 4: alle Wörter verdeckt, Anfangsbuchstaben bleiben")
                : QCoreApplication::translate("QObject", "Stufe 4: alle Wörter verdeckt");
    }
    const QString vorlage =
            anfangsbuchstaben
                    ? QCoreApplication::translate("QObject",
                                                  "Stufe %1: %2 von %3 Wörtern verdeckt, Anfangsbuchstaben bleiben")
                    : QCoreApplication::translate("QObject", "Stufe %1: %2 von %3 Wörtern verdeckt");
    return vorlage.arg(QString::number(stufe), QString::number(verdeckteAnzahl(wortanzahl, stufe)), QString::number(wortanzahl));
}

QList<QString> inWoerterZerlegen(const QString& text)
{
    static const QRegularExpression leerraum(QStringLiteral("\\s+"));
    // Skipping empty parts drops blanks at either end, so a blank text gives an empty list and not
    // one empty word.
    return text.split(leerraum, Qt::SkipEmptyParts);
}

QList<LernWort> stufeBerechnen(const QList<QString>& woerter, int stufe, Lernmodus modus, bool anfangsbuchstaben,
                               quint32 seed)
{
    const int n = int(woerter.size());
    // k lies between 0 and n, so the loops below stay within the list, even an empty one.
    const int k = verdeckteAnzahl(n, stufe);

    QSet<int> verdeckt;
    switch (modus) {
    case Lernmodus::VonVorn:
        for (int i = 0; i < k; ++i)
            verdeckt.insert(i);
        break;
    case Lernmodus::VonHinten:
        // With 5 words and k = 2 this hides indexes 4 and 3.
        for (int i = n - 1; i >= n - k; --i)
            verdeckt.insert(i);
        break;
    case Lernmodus::Zufaellig: {
        // The shuffle depends on seed and word count only, so each step
        // takes a longer prefix of one fixed order.
        QList<int> reihenfolge(n);
        for (int i = 0; i < n; ++i)
            reihenfolge[i] = i;
        QRandomGenerator zufall(seed);
        // A Fisher-Yates shuffle: place i swaps with a random place from 0 to i. It always runs to
        // the end, whatever k is, or the order would differ from step to step.
        for (int i = n - 1; i >= 1; --i)
            std::swap(reihenfolge[i], reihenfolge[int(zufall.bounded(i + 1))]);
        for (int i = 0; i < k; ++i)
            verdeckt.insert(reihenfolge.at(i));
        break;
    }
    }

    QList<LernWort> ergebnis;
    ergebnis.reserve(n);
    for (int i = 0; i < n; ++i) {
        LernWort w;
        w.wort = woerter.at(i);
        w.verdeckt = verdeckt.contains(i);
        // A hidden word without first letters, or at step 5, keeps an empty sichtbarerTeil.
        if (!w.verdeckt)
            w.sichtbarerTeil = w.wort;
        else if (anfangsbuchstaben && stufe < 5)
            w.sichtbarerTeil = w.wort.size() < 2 ? w.wort : w.wort.left(1);
        ergebnis.append(w);
    }
    return ergebnis;
}

} // namespace GoldenerVersLogik
