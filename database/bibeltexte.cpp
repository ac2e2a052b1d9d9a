// Storage of imported Bible translations: the translation row, its books,
// chapters and verses, display numbering and redirections. Every translation
// is keyed by the standard numbering; what it prints itself lives beside it.
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/versvolltext.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// Zero and negative numbers become a null value of type int, which is stored as NULL. That is how
// a verse without a display number is told apart from one that has it.
QVariant positivOderNull(int zahl)
{
    return zahl > 0 ? QVariant(zahl) : QVariant(QMetaType::fromType<int>());
}

// Runs an insert and returns the new row's id, -1 on failure.
int neueId(QSqlQuery& q, QString* fehler)
{
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

// A count query bound to one id; 0 on failure.
int zaehlen(QSqlQuery& q)
{
    if (q.exec() && q.next())
        return q.value(0).toInt();
    return 0;
}

} // namespace

int Database::bibeltextWerkEinfuegen(const QString& titel, const QString& sprache, const QString& quelldateiPfad,
                                     const QString& rechteinfo, QString* fehler)
{
    // The returned id is the starting point of an import: buchEinfuegen needs it, kapitelEinfuegen
    // needs the id of the book, and the verses need the id of the chapter.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO bibeltext_werk (titel, sprache, quelldatei_pfad, rechteinfo) "
                             "VALUES (:titel, :sprache, :pfad, :rechte)"));
    q.bindValue(QStringLiteral(":titel"), nichtNull(titel));
    q.bindValue(QStringLiteral(":sprache"), sprache);
    q.bindValue(QStringLiteral(":pfad"), nichtNull(quelldateiPfad));
    q.bindValue(QStringLiteral(":rechte"), rechteinfo);
    return neueId(q, fehler);
}

bool Database::bibeltextWerkAktualisieren(int werkId, const QString& titel, const QString& sprache,
                                          const QString& rechteinfo, QString* fehler)
{
    // The path of the source file is left as it is. An id that does not exist changes no row but
    // is not an SQL error.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE bibeltext_werk SET titel = :titel, sprache = :sprache, rechteinfo = :rechte "
                             "WHERE id = :id"));
    q.bindValue(QStringLiteral(":titel"), nichtNull(titel));
    q.bindValue(QStringLiteral(":sprache"), sprache);
    q.bindValue(QStringLiteral(":rechte"), rechteinfo);
    q.bindValue(QStringLiteral(":id"), werkId);
    return ausfuehren(q, fehler);
}

bool Database::werkZaehlungSetzen(int werkId, const QString& zaehlung, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE bibeltext_werk SET zaehlung = :z WHERE id = :id"));
    q.bindValue(QStringLiteral(":z"), zaehlung);
    q.bindValue(QStringLiteral(":id"), werkId);
    return ausfuehren(q, fehler);
}

int Database::buchEinfuegen(int werkId, int standardBuchnummer, const QString& name, int reihenfolgeIndex,
                            QString* fehler)
{
    // Number and position are stored separately: standardBuchnummer identifies the book across
    // translations, while reihenfolgeIndex holds its place in this one.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, reihenfolge_index) "
                             "VALUES (:werk, :bnr, :name, :idx)"));
    q.bindValue(QStringLiteral(":werk"), werkId);
    q.bindValue(QStringLiteral(":bnr"), standardBuchnummer);
    q.bindValue(QStringLiteral(":name"), nichtNull(name));
    q.bindValue(QStringLiteral(":idx"), reihenfolgeIndex);
    return neueId(q, fehler);
}

int Database::kapitelEinfuegen(int buchId, int kapitelnummer, QString* fehler)
{
    // The statement is shared and used again by later calls, so every placeholder has to be bound
    // each time and the query is released with finish(). The new id is fetched before that.
    QSqlQuery& q = vorbereitet(QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) VALUES (:buch, :nr)"));
    q.bindValue(QStringLiteral(":buch"), buchId);
    q.bindValue(QStringLiteral(":nr"), kapitelnummer);
    const int id = neueId(q, fehler);
    q.finish();
    return id;
}

int Database::versEinfuegen(int kapitelId, int versnummer, const QString& text, QString* fehler)
{
    // Uses a shared statement like kapitelEinfuegen. verseEinfuegen falls back on this function
    // for single rows when a larger insert is refused.
    QSqlQuery& q = vorbereitet(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (:k, :nr, :text)"));
    q.bindValue(QStringLiteral(":k"), kapitelId);
    q.bindValue(QStringLiteral(":nr"), versnummer);
    q.bindValue(QStringLiteral(":text"), nichtNull(text));
    const int id = neueId(q, fehler);
    q.finish();
    return id;
}

bool Database::verseEinfuegen(const QList<NeuerVers>& verse, QString* fehler)
{
    // One statement for many rows spares the per-statement work of SQLite
    // and the driver, which otherwise costs as much as storing the text.
    // Row counts are powers of two, so that a handful of prepared statements
    // serve chapters of every length.
    // Binding a value costs the driver about as much as storing a short
    // one; most files print no numbering of their own, so rows without it
    // leave those columns to their default (NULL) instead of binding it.
    constexpr qsizetype jeAnweisung = 64;
    // Row counts run from 1 to 64 in powers of two, which makes seven, each with or without
    // display columns. No more than 14 different statement texts can therefore arise.
    const auto anweisung = [](qsizetype zeilen, bool mitAnzeige) {
        QString sql = mitAnzeige ? QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text, "
                                                  "alternative_kapitelnummer, alternative_versnummer) VALUES ")
                                 : QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES ");
        const QString zeile = mitAnzeige ? QStringLiteral("(?, ?, ?, ?, ?)") : QStringLiteral("(?, ?, ?)");
        for (qsizetype i = 0; i < zeilen; ++i)
            sql += i == 0 ? zeile : QStringLiteral(", ") + zeile;
        return sql;
    };
    bool alleGespeichert = true;
    qsizetype zeilen = 0;
    // Takes the largest power of two that still fits: 150 verses are stored as 64, 64, 16, 4 and 2
    // rows. The halving stops at 1 at the latest, because at least one verse is left whenever the
    // loop body runs.
    for (qsizetype anfang = 0; anfang < verse.size(); anfang += zeilen) {
        zeilen = jeAnweisung;
        while (zeilen > verse.size() - anfang)
            zeilen /= 2;
        // One verse with a display number is enough to give the whole statement five columns; the
        // others in it then get NULL there. Even 64 rows need only 320 placeholders, which stays
        // below SQLite's limit on bound values.
        const bool mitAnzeige = std::any_of(verse.cbegin() + anfang, verse.cbegin() + anfang + zeilen,
                                            [](const NeuerVers& v) { return v.anzeigeKapitel > 0; });
        QSqlQuery* q = &vorbereitet(anweisung(zeilen, mitAnzeige));
        // The placeholders are numbered by position, so the order of the binds must follow the
        // column order in anweisung exactly.
        int stelle = 0;
        for (qsizetype i = anfang; i < anfang + zeilen; ++i) {
            const NeuerVers& v = verse.at(i);
            q->bindValue(stelle++, v.kapitelId);
            q->bindValue(stelle++, v.versnummer);
            q->bindValue(stelle++, nichtNull(v.text));
            if (!mitAnzeige)
                continue;
            // The display verse counts only together with a display chapter. Without one, both
            // columns become NULL even if anzeigeVers is set.
            q->bindValue(stelle++, positivOderNull(v.anzeigeKapitel > 0 ? v.anzeigeKapitel : 0));
            q->bindValue(stelle++, positivOderNull(v.anzeigeKapitel > 0 ? v.anzeigeVers : 0));
        }
        // A failure here is not reported yet, since the rows are tried again one by one below.
        // Only a row that fails there as well leads to an error.
        const bool ok = q->exec();
        q->finish();
        if (ok)
            continue;
        // A refused statement stored none of its rows.
        for (qsizetype i = anfang; i < anfang + zeilen; ++i) {
            // Repeating the rows singly limits the damage: if one row of 64 is refused, the other
            // 63 are still stored. The function carries on after a failure and returns false at
            // the end, so false does not mean that nothing was saved.
            const NeuerVers& v = verse.at(i);
            const int id = versEinfuegen(v.kapitelId, v.versnummer, v.text, fehler);
            // The single insert knows no display columns, so they are added by a second statement.
            // It runs only if the verse was stored and has a display chapter.
            if (id < 0 || (v.anzeigeKapitel > 0
                           && !versAlternativeNummerierungSetzen(id, v.anzeigeKapitel, v.anzeigeVers, fehler)))
                alleGespeichert = false;
        }
    }
    return alleGespeichert;
}

bool Database::versVolltextAussetzen(bool* ausgesetzt, QString* fehler)
{
    return Versvolltext::einzelnAussetzen(db, ausgesetzt, fehler);
}

bool Database::versVolltextNachtragen(int werkId, QString* fehler)
{
    return Versvolltext::werkNachtragen(db, werkId, fehler);
}

bool Database::versAlternativeNummerierungSetzen(int versId, int anzeigeKapitel, int anzeigeVers, QString* fehler)
{
    // Values of 0 or less are written as NULL, so calling this with 0 and 0 removes a verse's
    // display numbering.
    QSqlQuery& q = vorbereitet(QStringLiteral("UPDATE vers SET alternative_kapitelnummer = :ak, "
                                              "alternative_versnummer = :av WHERE id = :id"));
    q.bindValue(QStringLiteral(":ak"), positivOderNull(anzeigeKapitel));
    q.bindValue(QStringLiteral(":av"), positivOderNull(anzeigeVers));
    q.bindValue(QStringLiteral(":id"), versId);
    const bool ok = ausfuehren(q, fehler);
    q.finish();
    return ok;
}

bool Database::versKonkordanzEintragen(int werkId, int standardBuch, int standardKapitel, int standardVers,
                                       int zielKapitel, int zielVers, QString* fehler)
{
    // OR REPLACE lets a new entry take the place of one it collides with under the table's unique
    // key, where a plain INSERT would fail.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO vers_konkordanz (bibeltext_werk_id, standard_buchnummer, "
                             "standard_kapitelnummer, standard_versnummer, ziel_kapitelnummer, ziel_versnummer) "
                             "VALUES (:w, :b, :k, :v, :zk, :zv)"));
    q.bindValue(QStringLiteral(":w"), werkId);
    q.bindValue(QStringLiteral(":b"), standardBuch);
    q.bindValue(QStringLiteral(":k"), standardKapitel);
    q.bindValue(QStringLiteral(":v"), standardVers);
    q.bindValue(QStringLiteral(":zk"), zielKapitel);
    q.bindValue(QStringLiteral(":zv"), zielVers);
    return ausfuehren(q, fehler);
}

bool Database::konkordanzEntfernen(int werkId, int standardBuchnummer, QString* fehler)
{
    // Removes all redirections of the book at once. A book without any is no error, so the call
    // can be repeated.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM vers_konkordanz WHERE bibeltext_werk_id = :w AND standard_buchnummer = :b"));
    q.bindValue(QStringLiteral(":w"), werkId);
    q.bindValue(QStringLiteral(":b"), standardBuchnummer);
    return ausfuehren(q, fehler);
}

int Database::bibeltextWerkIdVonKuerzel(const QString& kuerzel, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id FROM bibeltext_werk WHERE kuerzel = :k LIMIT 1"));
    q.bindValue(QStringLiteral(":k"), kuerzel);
    // Both a failed query and an unknown abbreviation give -1; a caller who needs to tell them
    // apart has to look at fehler.
    if (!ausfuehren(q, fehler))
        return -1;
    return q.next() ? q.value(0).toInt() : -1;
}

QString Database::werkZaehlung(int werkId)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT zaehlung FROM bibeltext_werk WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), werkId);
    // An unknown id, a failed query and a translation without a stored numbering all give an empty
    // string.
    if (q.exec() && q.next())
        return q.value(0).toString();
    return QString();
}

int Database::bibeltextWerkVerwendungen(int werkId)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Counts selections, not links: a selection that refers to the translation twice counts once.
    q.prepare(QStringLiteral("SELECT COUNT(DISTINCT versauswahl_id) FROM versauswahl_werk WHERE bibeltext_werk_id = :id"));
    q.bindValue(QStringLiteral(":id"), werkId);
    return zaehlen(q);
}

int Database::geparkteWerkbezuegeAnzahl()
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Counts every parked row whatever its art, so a selection parked under two abbreviations
    // counts twice.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM bibeltext_werk_geparkt"));
    return zaehlen(q);
}
