/*
 * Holds the standard's verse counts and decides from a translation's chapter structure whether it
 * is counted in the English way. The lookups by book and chapter read the table behind
 * standardStruktur and answer 0 for what it does not hold; standardgezaehlt compares a structure
 * against them. erkennen does not use that table: it looks for the telling chapters in merkmale,
 * and one hit is enough for Englisch. A structure without a hit counts as Standard, which is no
 * proof that its counts match.
 */
#include "bible/versifikation.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// One telling difference, in one of two forms. With a chapter of 1 or more, that chapter must have
// exactly versanzahl verses. With chapter 0, versanzahl is not read and erkennen compares the
// book's highest chapter number instead. Only books 29 and 39 have a branch for this, so an entry
// with chapter 0 for another book would be looked up as an ordinary chapter.
struct Merkmal
{
    int buch;
    int kapitel;
    int versanzahl;
    // German source text, only marked for translation here; uebersetzt translates it.
    const char* text;
};

// The features of the English numbering that detection looks for, in the
// order of their findings. Joel and Malachi are decided by the chapter count.
const Merkmal merkmale[] = {
    {29, 0, 0, QT_TRANSLATE_NOOP("Versifikation", "Joel hat 3 Kapitel statt 4")},
    {39, 0, 0, QT_TRANSLATE_NOOP("Versifikation", "Maleachi hat ein 4. Kapitel")},
    {19, 3, 8, QT_TRANSLATE_NOOP("Versifikation", "Psalm 3 hat 8 Verse statt 9")},
    {44, 19, 41, QT_TRANSLATE_NOOP("Versifikation", "Apostelgeschichte 19 hat 41 Verse statt 40")},
    {47, 13, 14, QT_TRANSLATE_NOOP("Versifikation", "2. Korinther 13 hat 14 Verse statt 13")},
    {64, 1, 14, QT_TRANSLATE_NOOP("Versifikation", "3. Johannes hat 14 Verse statt 15")},
    {66, 12, 17, QT_TRANSLATE_NOOP("Versifikation", "Offenbarung 12 hat 17 Verse statt 18")},
};

// Translates at call time, so the constant table can hold source texts while the finding appears
// in the language installed by then. The context must equal the one in QT_TRANSLATE_NOOP, or no
// translation would be found.
QString uebersetzt(const char* text)
{
    return QCoreApplication::translate("Versifikation", text);
}

} // namespace

// Position carries the meaning: the outer index is the book number minus 1, the inner one the
// chapter number minus 1, so a number added or dropped shifts everything behind it. Psalm 3 is
// at(18).at(2) and gives 9. The reference stays valid because the list is static.
const QList<QList<int>>& Versifikation::standardStruktur()
{
    static const QList<QList<int>> tabelle = {
        {31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27, 33, 38, 18, 34, 24, 20, 67, 34, 35, 46, 22, 35, 43, 54, 33, 20, 31, 29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34, 31, 22, 33, 26}, // 1 1. Mose
        {22, 25, 22, 31, 23, 30, 29, 28, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26, 37, 30, 33, 18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38}, // 2 2. Mose
        {17, 16, 17, 35, 26, 23, 38, 36, 24, 20, 47, 8, 59, 57, 33, 34, 16, 30, 37, 27, 24, 33, 44, 23, 55, 46, 34}, // 3 3. Mose
        {54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33, 45, 41, 35, 28, 32, 22, 29, 35, 41, 30, 25, 18, 65, 23, 31, 39, 17, 54, 42, 56, 29, 34, 13}, // 4 4. Mose
        {46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 31, 19, 29, 23, 22, 20, 22, 21, 20, 23, 29, 26, 22, 19, 19, 26, 69, 28, 20, 30, 52, 29, 12}, // 5 5. Mose
        {18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24, 33, 15, 63, 10, 18, 28, 51, 9, 45, 34, 16, 33}, // 6 Josua
        {36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 31, 30, 48, 25}, // 7 Richter
        {22, 23, 18, 22}, // 8 Rut
        {28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23, 58, 30, 24, 42, 16, 23, 28, 23, 44, 25, 12, 25, 11, 31, 13}, // 9 1. Samuel
        {27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31, 39, 33, 37, 23, 29, 32, 44, 26, 22, 51, 39, 25}, // 10 2. Samuel
        {53, 46, 28, 20, 32, 38, 51, 66, 28, 29, 43, 33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 54}, // 11 1. Könige
        {18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 20, 22, 25, 29, 39, 20, 41, 37, 37, 21, 26, 20, 37, 20, 30}, // 12 2. Könige
        {54, 55, 24, 43, 41, 66, 40, 40, 44, 14, 47, 41, 14, 17, 29, 43, 27, 17, 19, 8, 30, 19, 32, 31, 31, 32, 34, 21, 30}, // 13 1. Chronik
        {18, 17, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16, 23, 14, 19, 14, 19, 34, 11, 37, 20, 12, 21, 27, 28, 23, 9, 27, 36, 27, 21, 33, 25, 33, 27, 23}, // 14 2. Chronik
        {11, 70, 13, 24, 17, 22, 28, 36, 15, 44}, // 15 Esra
        {11, 20, 38, 17, 19, 19, 73, 18, 37, 40, 36, 47, 31}, // 16 Nehemia
        {22, 23, 15, 17, 14, 14, 10, 17, 32, 3}, // 17 Ester
        {22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34, 30, 17, 25, 6, 14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 32, 26, 17}, // 18 Hiob
        {6, 12, 9, 9, 13, 11, 18, 10, 21, 18, 7, 9, 7, 7, 5, 11, 15, 51, 15, 10, 14, 32, 6, 10, 22, 12, 14, 9, 11, 13, 25, 11, 22, 23, 28, 13, 40, 23, 14, 18, 14, 12, 5, 27, 18, 12, 10, 15, 21, 23, 21, 11, 7, 9, 24, 14, 12, 12, 18, 14, 9, 13, 12, 11, 14, 20, 8, 36, 37, 6, 24, 20, 28, 23, 11, 13, 21, 72, 13, 20, 17, 8, 19, 13, 14, 17, 7, 19, 53, 17, 16, 16, 5, 23, 11, 13, 12, 9, 9, 5, 8, 29, 22, 35, 45, 48, 43, 14, 31, 7, 10, 10, 9, 8, 18, 19, 2, 29, 176, 7, 8, 9, 4, 8, 5, 6, 5, 6, 8, 8, 3, 18, 3, 3, 21, 26, 9, 8, 24, 14, 10, 8, 12, 15, 21, 10, 20, 14, 9, 6}, // 19 Psalm
        {33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33, 28, 24, 29, 30, 31, 29, 35, 34, 28, 28, 27, 28, 27, 33, 31}, // 20 Sprüche
        {18, 26, 22, 17, 19, 12, 29, 17, 18, 20, 10, 14}, // 21 Prediger
        {17, 17, 11, 16, 16, 12, 14, 14}, // 22 Hohelied
        {31, 22, 26, 6, 30, 13, 25, 23, 20, 34, 16, 6, 22, 32, 9, 14, 14, 7, 25, 6, 17, 25, 18, 23, 12, 21, 13, 29, 24, 33, 9, 20, 24, 17, 10, 22, 38, 22, 8, 31, 29, 25, 28, 28, 25, 13, 15, 22, 26, 11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 11, 25, 24}, // 23 Jesaja
        {19, 37, 25, 31, 31, 30, 34, 23, 25, 25, 23, 17, 27, 22, 21, 21, 27, 23, 15, 18, 14, 30, 40, 10, 38, 24, 22, 17, 32, 24, 40, 44, 26, 22, 19, 32, 21, 28, 18, 16, 18, 22, 13, 30, 5, 28, 7, 47, 39, 46, 64, 34}, // 24 Jeremia
        {22, 22, 66, 22, 22}, // 25 Klagelieder
        {28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8, 63, 24, 32, 14, 44, 37, 31, 49, 27, 17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35}, // 26 Hesekiel
        {21, 49, 33, 34, 30, 29, 28, 27, 27, 21, 45, 13}, // 27 Daniel
        {9, 25, 5, 19, 15, 11, 16, 14, 17, 15, 11, 15, 15, 10}, // 28 Hosea
        {20, 27, 5, 21}, // 29 Joel
        {15, 16, 15, 13, 27, 14, 17, 14, 15}, // 30 Amos
        {21}, // 31 Obadja
        {16, 11, 10, 11}, // 32 Jona
        {16, 13, 12, 14, 14, 16, 20}, // 33 Micha
        {14, 14, 19}, // 34 Nahum
        {17, 20, 19}, // 35 Habakuk
        {18, 15, 20}, // 36 Zefanja
        {15, 23}, // 37 Haggai
        {17, 17, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21}, // 38 Sacharja
        {14, 17, 24}, // 39 Maleachi
        {25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36, 39, 28, 27, 35, 30, 34, 46, 46, 39, 51, 46, 75, 66, 20}, // 40 Matthäus
        {45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20}, // 41 Markus
        {80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59, 35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53}, // 42 Lukas
        {51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25}, // 43 Johannes
        {26, 47, 26, 37, 42, 15, 60, 40, 43, 48, 30, 25, 52, 28, 41, 40, 34, 28, 40, 38, 40, 30, 35, 27, 27, 32, 44, 31}, // 44 Apostelgeschichte
        {32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 23, 33, 27}, // 45 Römer
        {31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24}, // 46 1. Korinther
        {24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 13}, // 47 2. Korinther
        {24, 21, 29, 31, 26, 18}, // 48 Galater
        {23, 22, 21, 32, 33, 24}, // 49 Epheser
        {30, 30, 21, 23}, // 50 Philipper
        {29, 23, 25, 18}, // 51 Kolosser
        {10, 20, 13, 18, 28}, // 52 1. Thessalonicher
        {12, 17, 18}, // 53 2. Thessalonicher
        {20, 15, 16, 16, 25, 21}, // 54 1. Timotheus
        {18, 26, 17, 22}, // 55 2. Timotheus
        {16, 15, 15}, // 56 Titus
        {25}, // 57 Philemon
        {14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25}, // 58 Hebräer
        {27, 26, 18, 17, 20}, // 59 Jakobus
        {25, 25, 22, 19, 14}, // 60 1. Petrus
        {21, 22, 18}, // 61 2. Petrus
        {10, 29, 24, 21, 21}, // 62 1. Johannes
        {13}, // 63 2. Johannes
        {15}, // 64 3. Johannes
        {25}, // 65 Judas
        {20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19, 18, 18, 20, 8, 21, 18, 24, 21, 15, 27, 21}, // 66 Offenbarung
    };
    return tabelle;
}

int Versifikation::standardKapitelanzahl(int buch)
{
    const QList<QList<int>>& tabelle = standardStruktur();
    // The bounds are tested first because at() must not get an index outside the list.
    if (buch < 1 || buch > tabelle.size())
        return 0;
    return int(tabelle.at(buch - 1).size());
}

int Versifikation::standardVersanzahl(int buch, int kapitel)
{
    // This covers the book as well: an unknown book has 0 chapters, so no chapter from 1 up passes
    // and the index buch - 1 below is in range.
    if (kapitel < 1 || kapitel > standardKapitelanzahl(buch))
        return 0;
    return standardStruktur().at(buch - 1).at(kapitel - 1);
}

bool Versifikation::standardgezaehlt(const QList<Kapitelumfang>& struktur)
{
    // An empty structure shows nothing either way; the loop alone would let it pass as matching.
    if (struktur.isEmpty())
        return false;
    for (const Kapitelumfang& k : struktur) {
        const int soll = standardVersanzahl(k.buch, k.kapitel);
        // Without the test for soll < 1, a chapter unknown to the standard and listed with 0
        // verses would match, since its lookup gives 0 too.
        if (soll < 1 || k.versanzahl != soll)
            return false;
    }
    return true;
}

// Gathers the counts first, then tests the features in table order, which is also their order in
// the finding. befund may be null; otherwise it is written in both outcomes.
Zaehlung Versifikation::erkennen(const QList<Kapitelumfang>& struktur, QString* befund)
{
    QHash<std::pair<int, int>, int> index;
    int joelKapitel = 0;
    int maleachiKapitel = 0;
    for (const Kapitelumfang& k : struktur) {
        // A chapter listed twice keeps its last count.
        index.insert({k.buch, k.kapitel}, k.versanzahl);
        // The highest chapter number decides, not how many chapters are listed. An absent book
        // stays at 0 and so matches neither 3 nor 4.
        if (k.buch == 29)
            joelKapitel = qMax(joelKapitel, k.kapitel);
        else if (k.buch == 39)
            maleachiKapitel = qMax(maleachiKapitel, k.kapitel);
    }

    QStringList gefunden;
    for (const Merkmal& m : merkmale) {
        bool da = false;
        if (m.buch == 29 && m.kapitel == 0)
            da = joelKapitel == 3;
        else if (m.buch == 39 && m.kapitel == 0)
            da = maleachiKapitel == 4;
        else {
            const auto it = index.constFind({m.buch, m.kapitel});
            // The count must be met exactly: Psalm 3 is a hit with 8 verses, but not with 9 or 7.
            // A chapter the structure lacks is no hit.
            da = it != index.constEnd() && *it == m.versanzahl;
        }
        if (da)
            gefunden.append(uebersetzt(m.text));
    }

    if (gefunden.isEmpty()) {
        if (befund)
            *befund = QCoreApplication::translate("Versifikation", "kein Merkmal einer abweichenden Zählung gefunden");
        return Zaehlung::Standard;
    }
    if (befund)
        *befund = gefunden.join(QStringLiteral(", "));
    // One feature decides for the whole translation; abbilden then tests each book by itself and
    // leaves in place those that match the standard.
    return Zaehlung::Englisch;
}
