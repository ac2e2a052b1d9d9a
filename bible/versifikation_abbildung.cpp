// Mapping a translation in the English numbering onto the standard numbering.
// A book is moved only when every test passes; otherwise it is locked, since
// showing a wrong verse would be worse than showing none.
#include "bible/versifikation.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>

namespace {

using Position = std::pair<int, int>;

// No chapter has more verses; the verse-by-verse pass below must not walk to
// a number a crafted structure gives.
constexpr int hoechsteVersanzahl = 999;

// Null for a book without an entry, which includes the Psalms (19), handled by psalmAbbilden. The
// pointer leads into a static list and stays valid.
const Buchregel* regelFuer(int buch)
{
    for (const Buchregel& r : Versifikation::englischeRegeln()) {
        if (r.buch == buch)
            return &r;
    }
    return nullptr;
}

// The last English verse of a section; an open section runs to the end of
// its target chapter.
int abschnittsEnde(const Abschnitt& a, int buch)
{
    // For Genesis 32 with {32, 1, 0, 32, 1} the standard has 33 verses; less the offset of 1, the
    // last English verse is 32.
    return a.bisVers != 0 ? a.bisVers : Versifikation::standardVersanzahl(buch, a.zielKapitel) - a.versVersatz;
}

// Verses of one chapter that stay where they are.
void bleiben(int buch, int kapitel, int versanzahl, QList<Versabbildung>& verse)
{
    for (int v = 1; v <= versanzahl; ++v)
        verse.append({buch, kapitel, v, kapitel, v});
}

// Chapter pass for a book with a rule or without one.
bool kapitelAbbilden(int buch, const QMap<int, int>& kapitel, const Buchregel* regel, QList<Versabbildung>& verse,
                     QString* befund)
{
    // befund must point to a string, since it is written without a test. On failure verse may
    // already hold earlier chapters, so the caller must discard it.
    for (auto it = kapitel.constBegin(); it != kapitel.constEnd(); ++it) {
        const int k = it.key();
        const int c = it.value();
        if (c > hoechsteVersanzahl) {
            *befund = QCoreApplication::translate("Versifikation",
                                                  "Kapitel %1 hat %2 Verse – mehr, als eine Zuordnung prüfen kann")
                          .arg(k).arg(c);
            return false;
        }
        // Without a rule nothing tells where a missing or extra verse belongs, so only an exact
        // count lets the chapter stay. Under the standard numbering abbilden sends every book this
        // way.
        if (!regel) {
            const int s = Versifikation::standardVersanzahl(buch, k);
            if (c != s) {
                *befund = QCoreApplication::translate(
                              "Versifikation",
                              "Kapitel %1 hat %2 Verse, der Standard %3 – für dieses Buch liegt keine geprüfte Zuordnung vor")
                              .arg(QString::number(k), QString::number(c), QString::number(s));
                return false;
            }
            bleiben(buch, k, c, verse);
            continue;
        }
        // Each verse follows the one section that holds it and stays in place when none does.
        // Genesis 31:55 falls in {31, 55, 55, 32, -54} and goes to 32:1; 32:1 falls in the open
        // section with offset 1 and goes to 32:2.
        for (int v = 1; v <= c; ++v) {
            const Abschnitt* treffer = nullptr;
            int anzahl = 0;
            for (const Abschnitt& a : regel->abschnitte) {
                // An open section ends here at the translation's own last verse, not at the one
                // abschnittsEnde works out. A verse too many thus runs past the standard chapter
                // and is caught in zielepruefen.
                if (a.kapitel == k && a.vonVers <= v && v <= (a.bisVers == 0 ? c : a.bisVers)) {
                    treffer = &a;
                    ++anzahl;
                }
            }
            // With two matching sections the target would depend on the order of the table, so the
            // book is refused.
            if (anzahl > 1) {
                *befund = QCoreApplication::translate("Versifikation",
                                                      "Kapitel %1, Vers %2 wird von mehreren Abschnitten beansprucht")
                              .arg(QString::number(k), QString::number(v));
                return false;
            }
            if (treffer)
                verse.append({buch, k, v, treffer->zielKapitel, v + treffer->versVersatz});
            else
                verse.append({buch, k, v, k, v});
        }
    }
    return true;
}

// Every target once, within the standard or accepted beyond it, and every
// standard chapter reached filled up to its end.
bool zielepruefen(int buch, const QList<Versabbildung>& verse, const Buchregel* regel, QString* befund)
{
    // belegt holds the targets taken so far, hoechster the highest target within the standard for
    // each chapter reached. A chapter that no verse reaches never enters hoechster, so its absence
    // alone does not refuse the book.
    QSet<Position> belegt;
    QMap<int, int> hoechster;
    for (const Versabbildung& m : verse) {
        const Position ziel{m.nachKapitel, m.nachVers};
        if (belegt.contains(ziel)) {
            *befund = QCoreApplication::translate("Versifikation", "Standardstelle %1,%2 wird zweimal belegt")
                          .arg(QString::number(ziel.first), QString::number(ziel.second));
            return false;
        }
        belegt.insert(ziel);
        const int s = Versifikation::standardVersanzahl(buch, ziel.first);
        // A chapter unknown to the standard has s = 0, so its verses fall to the branch below. An
        // accepted extra such as Acts 19:41, where the standard has 40, passes without raising
        // hoechster.
        if (ziel.second <= s) {
            if (ziel.second > hoechster.value(ziel.first, 0))
                hoechster.insert(ziel.first, ziel.second);
        } else if (!regel || !regel->zusatzverse.contains(ziel)) {
            *befund = QCoreApplication::translate(
                          "Versifikation",
                          "Standardstelle %1,%2 gibt es nicht (Kapitel hat %3 Verse) – das deutet auf eine fehlende Regel hin")
                          .arg(QString::number(ziel.first), QString::number(ziel.second), QString::number(s));
            return false;
        }
    }
    // Only the end of each chapter is tested. A hole lower down passes, such as the standard's 1
    // Kings 22:44: English 22:43 stays and 22:44 goes to 22:45.
    for (auto it = hoechster.constBegin(); it != hoechster.constEnd(); ++it) {
        const int s = Versifikation::standardVersanzahl(buch, it.key());
        for (int v = it.value() + 1; v <= s; ++v) {
            // English 3 John ends at verse 14 and its entry lists 1:15 as a gap; without that the
            // book would be refused as incomplete.
            if (regel && regel->luecken.contains(Position{it.key(), v}))
                continue;
            *befund = QCoreApplication::translate(
                          "Versifikation",
                          "Standardkapitel %1 reicht nur bis Vers %2, hat aber %3 – die Zuordnung ist unvollständig")
                          .arg(QString::number(it.key()), QString::number(it.value()), QString::number(s));
            return false;
        }
    }
    return true;
}

} // namespace

// One entry per book, since regelFuer takes the first. Sections of one chapter must not overlap,
// and verses outside them stay where they are. abbilden moves verses by these entries and
// englischeStruktur derives the English counts from them, so a changed end or offset alters both.
const QList<Buchregel>& Versifikation::englischeRegeln()
{
    // Book, English chapter count (0: the standard's), sections
    // (chapter, from, to, target chapter, verse offset), gaps, extra verses.
    static const QList<Buchregel> regeln = {
        {1, 0, {{31, 1, 54, 31, 0}, {31, 55, 55, 32, -54}, {32, 1, 0, 32, 1}}, {}, {}},
        {2, 0, {{8, 1, 4, 7, 25}, {8, 5, 0, 8, -4}, {22, 1, 1, 21, 36}, {22, 2, 0, 22, -1}}, {}, {}},
        {3, 0, {{6, 1, 7, 5, 19}, {6, 8, 0, 6, -7}}, {}, {}},
        {4, 0, {{16, 36, 50, 17, -35}, {17, 1, 0, 17, 15}, {29, 40, 40, 30, -39}, {30, 1, 0, 30, 1}}, {}, {}},
        {5, 0, {{12, 32, 32, 13, -31}, {13, 1, 0, 13, 1}, {22, 30, 30, 23, -29}, {23, 1, 0, 23, 1}, {29, 1, 1, 28, 68}, {29, 2, 0, 29, -1}}, {}, {}},
        {9, 0, {{21, 1, 0, 21, 1}, {23, 29, 29, 24, -28}, {24, 1, 0, 24, 1}}, {}, {}},
        {10, 0, {{18, 33, 33, 19, -32}, {19, 1, 0, 19, 1}}, {}, {}},
        {11, 0, {{4, 21, 34, 5, -20}, {5, 1, 0, 5, 14}, {22, 1, 43, 22, 0}, {22, 44, 0, 22, 1}}, {}, {}},
        // English Bibles end 2 Kings 15 at verse 38, which holds the German
        // 15:38-39; the standard's 15:39 stays empty.
        {12, 0, {{11, 21, 21, 12, -20}, {12, 1, 0, 12, 1}}, {{15, 39}}, {}},
        // English 1 Chronicles 6:1-15 are the standard's 5:27-41; that move
        // is left out on purpose, so an English 1 Chronicles stays locked
        // around chapters 5-6 and 12.
        {13, 0, {{12, 1, 4, 12, 0}, {12, 5, 0, 12, 1}}, {}, {}},
        {14, 0, {{2, 1, 1, 1, 17}, {2, 2, 0, 2, -1}, {14, 1, 1, 13, 22}, {14, 2, 0, 14, -1}}, {}, {}},
        {16, 0, {{4, 1, 6, 3, 32}, {4, 7, 0, 4, -6}, {9, 38, 38, 10, -37}, {10, 1, 0, 10, 1}}, {}, {}},
        {18, 0, {{41, 1, 8, 40, 24}, {41, 9, 0, 41, -8}}, {}, {}},
        {21, 0, {{5, 1, 1, 4, 16}, {5, 2, 0, 5, -1}}, {}, {}},
        {22, 0, {{6, 13, 13, 7, -12}, {7, 1, 0, 7, 1}}, {}, {}},
        {23, 0, {{9, 1, 1, 8, 22}, {9, 2, 0, 9, -1}, {64, 1, 1, 63, 19}, {64, 2, 0, 64, -1}}, {}, {{63, 20}}},
        {24, 0, {{9, 1, 1, 8, 22}, {9, 2, 0, 9, -1}}, {}, {}},
        {26, 0, {{20, 45, 49, 21, -44}, {21, 1, 0, 21, 5}}, {}, {}},
        {27, 0, {{4, 1, 3, 3, 30}, {4, 4, 0, 4, -3}, {5, 31, 31, 6, -30}, {6, 1, 0, 6, 1}}, {}, {}},
        {28, 0, {{1, 10, 11, 2, -9}, {2, 1, 0, 2, 2}, {11, 12, 12, 12, -11}, {12, 1, 0, 12, 1}, {13, 16, 16, 14, -15}, {14, 1, 0, 14, 1}}, {}, {}},
        {29, 3, {{2, 1, 27, 2, 0}, {2, 28, 32, 3, -27}, {3, 1, 0, 4, 0}}, {}, {}},
        {32, 0, {{1, 17, 17, 2, -16}, {2, 1, 0, 2, 1}}, {}, {}},
        {33, 0, {{5, 1, 1, 4, 13}, {5, 2, 0, 5, -1}}, {}, {}},
        {34, 0, {{1, 15, 15, 2, -14}, {2, 1, 0, 2, 1}}, {}, {}},
        {38, 0, {{1, 18, 21, 2, -17}, {2, 1, 0, 2, 4}}, {}, {}},
        {39, 4, {{3, 1, 18, 3, 0}, {4, 1, 0, 3, 18}}, {}, {}},
        {44, 0, {{19, 1, 41, 19, 0}}, {}, {{19, 41}}},
        {47, 0, {{13, 1, 12, 13, 0}, {13, 13, 13, 13, 1}, {13, 14, 14, 13, -1}}, {}, {{13, 14}}},
        {64, 0, {{1, 1, 14, 1, 0}}, {{1, 15}}, {}},
        {66, 0, {{12, 1, 17, 12, 0}, {13, 1, 0, 13, 0}}, {{12, 18}}, {}},
    };
    return regeln;
}

bool Versifikation::hatRegel(int buch)
{
    // The Psalms have no entry, yet they can shift by their superscriptions, so they count as
    // having a rule.
    return buch == 19 || regelFuer(buch) != nullptr;
}

QList<int> Versifikation::buecherMitAbweichung()
{
    QList<int> buecher{19};
    for (const Buchregel& r : englischeRegeln())
        buecher.append(r.buch);
    std::sort(buecher.begin(), buecher.end());
    return buecher;
}

// Derives the English chapter counts from the standard's table and the rules. Book 19 has no entry
// and so gets the standard's counts here.
QList<Kapitelumfang> Versifikation::englischeStruktur()
{
    QList<Kapitelumfang> struktur;
    for (int buch = 1; buch <= 66; ++buch) {
        const Buchregel* regel = regelFuer(buch);
        const int standardKapitel = standardKapitelanzahl(buch);
        if (!regel) {
            for (int k = 1; k <= standardKapitel; ++k)
                struktur.append({buch, k, standardVersanzahl(buch, k)});
            continue;
        }
        // Standard verses that some section fills; the others, gaps aside, keep their place in the
        // English chapter of the same number.
        QSet<Position> getroffen;
        for (const Abschnitt& a : regel->abschnitte) {
            for (int v = a.vonVers; v <= abschnittsEnde(a, buch); ++v)
                getroffen.insert({a.zielKapitel, v + a.versVersatz});
        }
        const int kapitelanzahl = regel->kapitelanzahl != 0 ? regel->kapitelanzahl : standardKapitel;
        for (int k = 1; k <= kapitelanzahl; ++k) {
            // The chapter ends at the last verse of its sections or at the last standard verse
            // that stays put, whichever is higher. Leviticus 5 has no section, and its 5:20-26 are
            // filled from English 6:1-7, so it ends at 19; Leviticus 6 ends at 23 + 7 = 30.
            int hoechster = 0;
            for (const Abschnitt& a : regel->abschnitte) {
                if (a.kapitel == k)
                    hoechster = qMax(hoechster, abschnittsEnde(a, buch));
            }
            // Gaps are passed over, so 2 Kings 15 ends at 38, not 39. For Malachi 4 the standard
            // has no verses and the loop does not run; its section alone gives 24 - 18 = 6.
            for (int v = 1; v <= standardVersanzahl(buch, k); ++v) {
                if (!getroffen.contains({k, v}) && !regel->luecken.contains(Position{k, v}))
                    hoechster = qMax(hoechster, v);
            }
            struktur.append({buch, k, hoechster > 0 ? hoechster : standardVersanzahl(buch, k)});
        }
    }
    return struktur;
}

bool Versifikation::psalmAbbilden(int psalm, int versanzahl, QList<Versabbildung>& verse, QString* befund)
{
    const int s = standardVersanzahl(19, psalm);
    if (s == 0) {
        *befund = QCoreApplication::translate("Versifikation", "Psalm %1 gibt es im Standard nicht").arg(psalm);
        return false;
    }
    // Psalm 3 with 8 verses against 9 gives d = 1: verse 1 goes to 2 and 8 to 9, and the
    // standard's verse 1 stays without a text. A psalm longer than the standard gives a negative d
    // and is refused.
    const int d = s - versanzahl;
    if (d < 0 || d > 2) {
        *befund = QCoreApplication::translate(
                      "Versifikation",
                      "Psalm %1 hat %2 Verse, der Standard %3 – der Unterschied von %4 ist keine Überschriftenfrage")
                      .arg(QString::number(psalm), QString::number(versanzahl), QString::number(s), QString::number(d));
        return false;
    }
    for (int v = 1; v <= versanzahl; ++v)
        verse.append({19, psalm, v, psalm, v + d});
    return true;
}

QList<Buchabbildung> Versifikation::abbilden(const QList<Kapitelumfang>& struktur, Zaehlung zaehlung)
{
    // QMap keeps books and chapters ascending, which sets the order of the result. index holds the
    // last count given for a chapter; eigene keeps the entries as they came, for standardgezaehlt
    // and sperrkapitel.
    QMap<int, QMap<int, int>> index;
    QMap<int, QList<Kapitelumfang>> eigene;
    for (const Kapitelumfang& k : struktur) {
        index[k.buch].insert(k.kapitel, k.versanzahl);
        eigene[k.buch].append(k);
    }

    QList<Buchabbildung> ergebnis;
    for (auto it = index.constBegin(); it != index.constEnd(); ++it) {
        const int buch = it.key();
        const QMap<int, int>& kapitel = it.value();
        const QList<Kapitelumfang>& eigeneStruktur = eigene.value(buch);
        Buchabbildung a;
        a.buch = buch;

        const bool englisch = zaehlung == Zaehlung::Englisch;
        // An English translation may count single books as the standard does, and a rule would
        // then misplace them: Genesis 32 with 33 verses would move by 1 up to a verse 34 that does
        // not exist, and the book would be locked. The Psalms need no such exit, as an equal count
        // gives offset 0.
        if (englisch && buch != 19 && standardgezaehlt(eigeneStruktur)) {
            for (auto k = kapitel.constBegin(); k != kapitel.constEnd(); ++k)
                bleiben(buch, k.key(), k.value(), a.verse);
            a.brauchbar = true;
            ergebnis.append(a);
            continue;
        }

        const Buchregel* regel = englisch && buch != 19 ? regelFuer(buch) : nullptr;
        // Kept apart from a, so that a half-filled mapping never reaches the result.
        QList<Versabbildung> verse;
        QString befund;
        bool gelungen = true;
        if (englisch && buch == 19) {
            for (auto k = kapitel.constBegin(); gelungen && k != kapitel.constEnd(); ++k)
                gelungen = psalmAbbilden(k.key(), k.value(), verse, &befund);
        } else {
            gelungen = kapitelAbbilden(buch, kapitel, regel, verse, &befund);
        }
        if (gelungen)
            gelungen = zielepruefen(buch, verse, regel, &befund);

        if (gelungen) {
            a.brauchbar = true;
            a.verse = verse;
        } else {
            a.befund = befund;
            // sperrkapitel picks the chapters to lock. If it names none, every chapter of the book
            // is locked, so a refused book never comes out without a lock; locks with no reason of
            // their own get the book's finding.
            a.sperren = sperrkapitel(eigeneStruktur, {});
            if (a.sperren.isEmpty()) {
                for (auto k = kapitel.constBegin(); k != kapitel.constEnd(); ++k)
                    a.sperren.append({buch, k.key(), befund});
            }
            for (Kapitelsperre& s : a.sperren) {
                if (s.befund.isEmpty())
                    s.befund = befund;
            }
        }
        ergebnis.append(a);
    }
    return ergebnis;
}
