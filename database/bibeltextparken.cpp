// Deleting a translation without losing what uses it: its verse-selection
// links and its place among the parallel translations are parked, and come
// back when the same translation is stored again.
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/transaktion.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Titles, languages and abbreviations are compared in this form only.
QString normalisiert(const QVariant& wert)
{
    // A NULL value becomes an empty string, so missing and blank entries compare as equal. Callers
    // that must not match on a missing value test for empty themselves.
    return wert.toString().trimmed().toLower();
}

// Holds the normalised values of the stored translation, so they can be compared directly with
// normalised parked ones.
struct WerkKennung
{
    QString titel;
    QString sprache;
    QString kuerzel;
};

} // namespace

// Parks first and deletes last, all in one transaction, because the links can be copied only while
// they still name this translation. An unknown id counts as success, as there is nothing left to
// delete.
bool Database::bibeltextWerkLoeschen(int werkId, QString* fehler)
{
    QVariant titel, sprache, kuerzel;
    {
        // The block closes this query before the transaction starts, so no read stays open on the
        // row that is deleted below.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT titel, sprache, kuerzel FROM bibeltext_werk WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), werkId);
        if (!ausfuehren(q, fehler))
            return false;
        if (!q.next())
            return true;
        titel = q.value(0).toString();
        // Language and abbreviation stay QVariants, so a NULL in the table is parked as NULL.
        sprache = q.value(1);
        kuerzel = q.value(2);
    }

    Transaktion t(*this, fehler);
    if (!t.aktiv())
        return false;

    // Binds the three values that identify the translation later, when its id is gone. Values
    // particular to one statement, such as :id or :r, have to be bound by the caller beforehand.
    const auto parken = [&](QSqlQuery& q) {
        q.bindValue(QStringLiteral(":t"), titel);
        q.bindValue(QStringLiteral(":s"), sprache);
        q.bindValue(QStringLiteral(":k"), kuerzel);
        return ausfuehren(q, fehler);
    };

    // Copies one row per verse-selection link along with its position. A translation without links
    // inserts nothing, and that is no error.
    QSqlQuery auswahl(db);
    auswahl.prepare(QStringLiteral(
        "INSERT INTO bibeltext_werk_geparkt (art, versauswahl_id, reihenfolge, werk_titel, werk_sprache, werk_kuerzel) "
        "SELECT 'versauswahl', versauswahl_id, reihenfolge, :t, :s, :k FROM versauswahl_werk "
        "WHERE bibeltext_werk_id = :id"));
    auswahl.bindValue(QStringLiteral(":id"), werkId);
    if (!parken(auswahl))
        return false;

    QList<int> parallel = einstellungBibeltextAktiveParallelwerke();
    // The place counts from 0. In the list 4, 7, 9 translation 7 is parked with place 1 and the
    // list becomes 4, 9. If it returns as 12, reconnecting gives 4, 12, 9.
    const qsizetype platz = parallel.indexOf(werkId);
    if (platz >= 0) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO bibeltext_werk_geparkt (art, versauswahl_id, reihenfolge, werk_titel, werk_sprache, "
            "werk_kuerzel) VALUES ('parallelwerk', NULL, :r, :t, :s, :k)"));
        q.bindValue(QStringLiteral(":r"), int(platz));
        if (!parken(q))
            return false;
        parallel.removeAll(werkId);
        if (!einstellungBibeltextAktiveParallelwerkeSetzen(parallel, fehler))
            return false;
    }

    QSqlQuery loeschen(db);
    loeschen.prepare(QStringLiteral("DELETE FROM bibeltext_werk WHERE id = :id"));
    loeschen.bindValue(QStringLiteral(":id"), werkId);
    if (!ausfuehren(loeschen, fehler))
        return false;

    if (!t.commit(fehler))
        return false;
    // Dropped after the commit, since a failed deletion leaves the translation and its locks in
    // force.
    lueckenCache.remove(werkId);
    return true;
}

// Compares the parked rows with the stored translation, then restores the matching ones and
// removes them from the parking table. Returns the number of verse-selection links; a regained
// parallel place is not counted. As 0 also stands for failure, callers need fehler to tell the two
// apart.
int Database::geparkteWerkbezuegeWiederverbinden(int werkId, KuerzelHerkunft herkunft, QString* fehler)
{
    WerkKennung werk;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT titel, sprache, kuerzel FROM bibeltext_werk WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), werkId);
        if (!ausfuehren(q, fehler) || !q.next())
            return 0;
        werk = {normalisiert(q.value(0)), normalisiert(q.value(1)), normalisiert(q.value(2))};
    }

    // The count includes the translation itself, so exactly 1 means that no other one shares the
    // abbreviation. Comparing here instead of in SQL applies the same normalisation: "AB" and " ab
    // " count as two. If the query fails, the abbreviation is not used for matching.
    bool kuerzelEindeutig = false;
    if (!werk.kuerzel.isEmpty()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT kuerzel FROM bibeltext_werk"))) {
            int gleiche = 0;
            while (q.next()) {
                if (normalisiert(q.value(0)) == werk.kuerzel)
                    ++gleiche;
            }
            kuerzelEindeutig = gleiche == 1;
        }
    }

    struct Geparkt
    {
        int id;
        bool parallel;
        QVariant versauswahl;
        int reihenfolge;
    };
    // Matches are gathered before anything is written, so the parking table is not changed while
    // it is being read.
    QList<Geparkt> passend;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT id, art, versauswahl_id, reihenfolge, werk_titel, werk_sprache, werk_kuerzel "
                                 "FROM bibeltext_werk_geparkt ORDER BY id"));
        if (!ausfuehren(q, fehler))
            return 0;
        while (q.next()) {
            const QString titel = normalisiert(q.value(4));
            const QString sprache = normalisiert(q.value(5));
            const QString kuerzel = normalisiert(q.value(6));
            // A title match also needs the same language; two missing languages count as the same.
            const bool ueberTitel = !titel.isEmpty() && titel == werk.titel && sprache == werk.sprache;
            // The abbreviation is the weaker sign. It has to be unique, and it counts only if the
            // user gave it or the parked row has no title. A parked "Titel A" with "AB" is thus
            // not taken by an imported "Titel B" with "AB", but it is once the user enters "AB".
            const bool ueberKuerzel = kuerzelEindeutig && !kuerzel.isEmpty() && kuerzel == werk.kuerzel
                && (herkunft == KuerzelHerkunft::Nutzer || titel.isEmpty());
            if (ueberTitel || ueberKuerzel)
                passend.append({q.value(0).toInt(), q.value(1).toString() == QLatin1String("parallelwerk"),
                                q.value(2), q.value(3).toInt()});
        }
    }
    if (passend.isEmpty())
        return 0;

    // Inside a caller's transaction the caller decides about the rollback.
    const bool eigene = transaktionStarten();
    const auto abbrechen = [&] {
        if (eigene)
            transaktionZurueckrollen();
        return 0;
    };

    int anzahl = 0;
    QList<int> parallelPlaetze;
    QSqlQuery verbinden(db);
    verbinden.prepare(QStringLiteral("INSERT OR IGNORE INTO versauswahl_werk (versauswahl_id, bibeltext_werk_id, "
                                     "reihenfolge) VALUES (:va, :werk, :ord)"));
    QSqlQuery entparken(db);
    entparken.prepare(QStringLiteral("DELETE FROM bibeltext_werk_geparkt WHERE id = :id"));
    for (const Geparkt& g : std::as_const(passend)) {
        // Parallel places are just noted here; the setting is a single list and is written once
        // after the loop.
        if (g.parallel) {
            parallelPlaetze.append(g.reihenfolge);
        } else {
            verbinden.bindValue(QStringLiteral(":va"), g.versauswahl);
            verbinden.bindValue(QStringLiteral(":werk"), werkId);
            verbinden.bindValue(QStringLiteral(":ord"), g.reihenfolge);
            if (!ausfuehren(verbinden, fehler))
                return abbrechen();
            ++anzahl;
        }
        entparken.bindValue(QStringLiteral(":id"), g.id);
        if (!ausfuehren(entparken, fehler))
            return abbrechen();
    }

    if (!parallelPlaetze.isEmpty()) {
        QList<int> liste = einstellungBibeltextAktiveParallelwerke();
        for (const int platz : std::as_const(parallelPlaetze)) {
            // Several parked places for the same translation insert it once, and one already in
            // the list stays where it is. The place is limited to the present length: 3 in a list
            // of one entry becomes 1, the end.
            if (!liste.contains(werkId))
                liste.insert(qBound(0, platz, int(liste.size())), werkId);
        }
        if (!einstellungBibeltextAktiveParallelwerkeSetzen(liste, fehler))
            return abbrechen();
    }

    if (eigene && !transaktionCommiten(fehler))
        return abbrechen();
    return anzahl;
}

// The update has to come before the reconnecting, which reads the abbreviation back from the
// table. wiederverbunden starts at 0 and receives the count only after success, so a failure
// leaves it at 0.
bool Database::bibeltextWerkKuerzelSetzen(int werkId, const QString& kuerzel, QString* fehler,
                                          KuerzelHerkunft herkunft, int* wiederverbunden)
{
    if (wiederverbunden)
        *wiederverbunden = 0;
    // The abbreviation and what it takes back are stored together; inside a
    // caller's transaction (an import) the caller commits or rolls back.
    const bool eigene = transaktionStarten();
    const auto abbrechen = [&] {
        if (eigene)
            transaktionZurueckrollen();
        return false;
    };
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE bibeltext_werk SET kuerzel = :k WHERE id = :id"));
    q.bindValue(QStringLiteral(":k"), leerAlsNull(kuerzel));
    q.bindValue(QStringLiteral(":id"), werkId);
    if (!ausfuehren(q, fehler))
        return abbrechen();
    // A separate error object is needed because the call returns 0 both for "nothing parked" and
    // for a failure. The called method finds this transaction open and leaves the rollback to this
    // one.
    Fehlschlag verbindenFehler;
    const int anzahl = geparkteWerkbezuegeWiederverbinden(werkId, herkunft, &verbindenFehler);
    if (verbindenFehler.gescheitert()) {
        Fehlschlag::weitergeben(fehler, verbindenFehler);
        return abbrechen();
    }
    if (eigene && !transaktionCommiten(fehler))
        return abbrechen();
    if (wiederverbunden)
        *wiederverbunden = anzahl;
    return true;
}
