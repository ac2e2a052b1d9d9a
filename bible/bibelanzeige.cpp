/*
 * Carries chosen verses from the reference work's numbering through the standard numbering into
 * the text and display numbers of other translations. ermitteln looks up the standard positions
 * once, then builds a block for each listed translation from them. naechsterVers and vorigerVers
 * share schreiten, which looks inside the chapter first and then, if allowed, in the chapters
 * beyond. Nothing is kept between calls: chapter and verse lists are read from the database anew,
 * and their order is the order of stepping and of ranges.
 */
#include "bible/bibelanzeige.h"

#include "bible/buchnamen.h"
#include "database/database.h"

#include <algorithm>
#include <optional>

namespace BibelAnzeige {

namespace {

// Marks the hint entry that names the reference work itself.
constexpr QChar referenzMarke(0x0001);

QString buchnameIn(Database& db, int werkId, int buchnummer)
{
    for (const BuchInfo& b : db.buecherLaden(werkId)) {
        if (b.standardBuchnummer == buchnummer)
            return b.name;
    }
    // Reached when the translation lists no book with that number.
    return standardBuchname(buchnummer, QString());
}

// The verse of a display chapter after (schritt 1) or before (schritt -1) the
// one with that display number; the empty position when there is none, or
// when the number is not in the chapter.
Stelle nachbarImKapitel(Database& db, int werkId, const Stelle& stelle, int schritt, bool* gefunden)
{
    const QList<AnzeigeVersInfo> verse = db.anzeigeVerseLaden(werkId, stelle.buchnummer, stelle.kapitel);
    *gefunden = false;
    // The neighbour is found by place in the list, not by counting, so gaps are stepped over: with
    // verses 3 and 5, the one after 3 is 5. `gefunden` tells the chapter's edge (true, empty
    // position) from an unknown verse (false, empty position).
    for (qsizetype i = 0; i < verse.size(); ++i) {
        if (verse.at(i).anzeigeVersnummer != stelle.vers)
            continue;
        *gefunden = true;
        const qsizetype nachbar = i + schritt;
        if (nachbar >= 0 && nachbar < verse.size())
            return {stelle.buchnummer, stelle.kapitel, verse.at(nachbar).anzeigeVersnummer};
        return {};
    }
    return {};
}

Stelle schreiten(Database& db, int werkId, const Stelle& stelle, bool kapitelUebergreifend, int schritt)
{
    bool gefunden = false;
    const Stelle imKapitel = nachbarImKapitel(db, werkId, stelle, schritt, &gefunden);
    // Goes on to other chapters only when the verse exists and stands at the chapter's edge; an
    // unknown verse gives the empty position instead of a jump.
    if (!gefunden || !imKapitel.leer() || !kapitelUebergreifend)
        return imKapitel;

    const QList<int> kapitel = db.anzeigeKapitelnummernLaden(werkId, stelle.buchnummer);
    const qsizetype hier = kapitel.indexOf(stelle.kapitel);
    if (hier < 0)
        return {};
    // `schritt` is both direction and stride, and chapters without verses are passed over. Going
    // back enters a chapter at its last verse: before 2:1 comes the last verse of chapter 1.
    for (qsizetype i = hier + schritt; i >= 0 && i < kapitel.size(); i += schritt) {
        const QList<AnzeigeVersInfo> verse = db.anzeigeVerseLaden(werkId, stelle.buchnummer, kapitel.at(i));
        if (!verse.isEmpty()) {
            const AnzeigeVersInfo& v = schritt > 0 ? verse.first() : verse.last();
            return {stelle.buchnummer, kapitel.at(i), v.anzeigeVersnummer};
        }
    }
    return {};
}

} // namespace

QString kuerzelFuer(Database& db, int werkId)
{
    for (const BibeltextWerkInfo& w : db.bibeltextWerkeLaden()) {
        if (w.id == werkId)
            return w.kuerzel.isEmpty() ? w.titel : w.kuerzel;
    }
    return QString();
}

QList<VersAnzeige> ermitteln(Database& db, int referenzWerkId, const QList<int>& werkIds, int buchnummer,
                             const QString& buchname, const QList<GewaehlterVers>& verse, bool zusammenhaengend,
                             QList<QString>* hinweise)
{
    QList<VersAnzeige> bloecke;
    if (werkIds.isEmpty() || verse.isEmpty())
        return bloecke;

    const int referenz = referenzWerkId >= 0 ? referenzWerkId : werkIds.first();
    QList<QString> gesperrt;
    bool referenzNichtAbbildbar = false;

    // Other translations are reached through the standard numbering; where
    // the reference work's own verse has no trustworthy standard position,
    // none of them shows it. The same for every translation, so once.
    QList<std::optional<VersKoordinate>> standard;
    // When only the reference work is listed, `standard` stays empty, and the loop below never
    // reads it. Otherwise it has one entry per chosen verse, at the same index.
    if (std::any_of(werkIds.cbegin(), werkIds.cend(), [referenz](int w) { return w != referenz; })) {
        for (const GewaehlterVers& g : verse) {
            VersKoordinate s;
            standard.append(db.standardKoordinateVon(referenz, g.koordinate, &s) ? std::optional(s) : std::nullopt);
        }
    }

    for (const int werk : werkIds) {
        VersAnzeige block;
        block.werkKuerzel = kuerzelFuer(db, werk);
        // The given name belongs to the reference work; other translations, or an empty name, get
        // theirs looked up.
        block.buchname = werk == referenz ? buchname : QString();
        if (block.buchname.isEmpty())
            block.buchname = buchnameIn(db, werk, buchnummer);

        for (qsizetype i = 0; i < verse.size(); ++i) {
            const GewaehlterVers& g = verse.at(i);
            QString text;
            // Starts out with the reference work's display numbers, which stay as they are when
            // the block is for that work.
            VersKoordinate anzeige{buchnummer, g.anzeigeKapitelnummer, g.anzeigeVersnummer};
            if (werk == referenz) {
                text = db.versTextLaden(referenz, g.koordinate, nullptr, nullptr, true);
            } else {
                if (!standard.at(i)) {
                    // Only noted here, since the cause lies in the reference work and is the same
                    // for other translations; it becomes one hint after the loop.
                    referenzNichtAbbildbar = true;
                    continue;
                }
                bool istGesperrt = false;
                text = db.versTextLaden(werk, *standard.at(i), nullptr, &istGesperrt, false);
                // Several locked verses still give the translation's label just once.
                if (istGesperrt && !gesperrt.contains(block.werkKuerzel))
                    gesperrt.append(block.werkKuerzel);
                // With no display position in this translation, the verse is numbered by its
                // stored coordinate in the reference work.
                if (!db.anzeigeKoordinateVon(werk, *standard.at(i), false, &anzeige))
                    anzeige = g.koordinate;
            }
            if (text.isEmpty())
                continue;
            // The block's chapter is that of its first verse with text, which need not be the
            // first one chosen. Each verse also carries its own chapter, for choices that span
            // several.
            if (block.verse.isEmpty())
                block.kapitel = anzeige.kapitelnummer;
            block.verse.append({anzeige.versnummer, text, anzeige.kapitelnummer});
        }
        // A single dropped verse ends the claim to be continuous: with 3 of 4 verses found the
        // block is marked as not continuous.
        block.zusammenhaengend = zusammenhaengend && block.verse.size() == verse.size();
        if (!block.verse.isEmpty())
            bloecke.append(block);
    }

    // Replaces whatever the list held. The early return above leaves the caller's list untouched.
    if (hinweise) {
        *hinweise = gesperrt;
        // The leading mark lets a caller tell this entry from the labels of locked translations;
        // it is put in front of them.
        if (referenzNichtAbbildbar && werkIds.size() > 1)
            hinweise->prepend(referenzMarke + kuerzelFuer(db, referenz));
    }
    return bloecke;
}

Stelle naechsterVers(Database& db, int werkId, const Stelle& stelle, bool kapitelUebergreifend)
{
    return schreiten(db, werkId, stelle, kapitelUebergreifend, 1);
}

Stelle vorigerVers(Database& db, int werkId, const Stelle& stelle, bool kapitelUebergreifend)
{
    return schreiten(db, werkId, stelle, kapitelUebergreifend, -1);
}

QList<GewaehlterVers> verseVonBis(Database& db, int werkId, const Stelle& von, const Stelle& bis)
{
    QList<GewaehlterVers> ergebnis;
    // Both ends have to be complete and in the same book; otherwise the result is empty.
    if (von.buchnummer <= 0 || von.kapitel <= 0 || von.vers <= 0 || bis.buchnummer <= 0 || bis.kapitel <= 0
        || bis.vers <= 0 || von.buchnummer != bis.buchnummer)
        return ergebnis;

    const QList<int> kapitel = db.anzeigeKapitelnummernLaden(werkId, von.buchnummer);
    const qsizetype erstes = kapitel.indexOf(von.kapitel);
    const qsizetype letztes = kapitel.indexOf(bis.kapitel);
    // A missing end chapter has index -1 and is caught by the second test, as is an end chapter
    // that comes before the start.
    if (erstes < 0 || letztes < erstes)
        return ergebnis;

    for (qsizetype i = erstes; i <= letztes; ++i) {
        for (const AnzeigeVersInfo& v : db.anzeigeVerseLaden(werkId, von.buchnummer, kapitel.at(i))) {
            // The start limits only the first chapter and the end only the last. From 2:30 to 3:2
            // this takes chapter 2 from verse 30 on, then verses 1 and 2 of chapter 3.
            if (i == erstes && v.anzeigeVersnummer < von.vers)
                continue;
            // Stopping at the first higher number relies on display numbers rising within the
            // chapter. An end before the start in one chapter, such as 5 to 3, gives nothing.
            if (i == letztes && v.anzeigeVersnummer > bis.vers)
                return ergebnis;
            // Keeps the stored coordinate, by which `ermitteln` loads the text, beside the display
            // numbers it shows; the two can differ.
            ergebnis.append({{von.buchnummer, v.kapitelnummer, v.versnummer}, v.anzeigeVersnummer,
                             v.anzeigeKapitelnummer});
        }
    }
    return ergebnis;
}

} // namespace BibelAnzeige
