/*
 * Collects the CREATE statements of a rescued copy and runs them in two stages around the copying
 * of rows. ergaenzen has to come first: it fills the schema list and the name lists by which the
 * other methods filter. anlegen then makes the tables and indexes; fuellbar, mitZaehler and
 * blaetter tell the copying code which tables to handle and how; abschliessen runs last, since its
 * rebuild reads rows that must already be there.
 */
#include "database/rettungsschema.h"
#include "database/database.h"
#include "database/dateiverbindung.h"
#include "database/fundbuero.h"
#include "database/leerkatalog.h"
#include "database/rettungssicherungen.h"
#include "database/sqlbezeichner.h"
#include "database/tabellenschema.h"

#include <QSqlQuery>

#include <algorithm>

bool Rettungsschema::lesen(const QSqlDatabase& db, QList<Eintrag>& eintraege, QSqlError* fehler)
{
    QSqlQuery q(db);
    eintraege.clear();
    // Rows without a statement are indexes SQLite makes by itself for a key or a UNIQUE column;
    // they come with their table.
    if (q.exec(QStringLiteral("SELECT type, name, tbl_name, sql, rootpage FROM sqlite_master WHERE sql IS NOT NULL "
                              "ORDER BY rowid"))) {
        while (q.next())
            eintraege << Eintrag{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString(), q.value(4).toLongLong()};
    }
    // next() gives false at the end and on an error alike, so only lastError tells them apart.
    // After a failure the list may still hold the rows read before it.
    if (!q.lastError().isValid())
        return true;
    if (fehler)
        *fehler = q.lastError();
    return false;
}

bool Rettungsschema::ergaenzen(const QSqlDatabase& quelle, Rettungssicherungen& sicherungen,
                               Rettungskopie::Ergebnis& ergebnis)
{
    QSqlError fehler;
    if (!lesen(quelle, schema, &fehler))
        return ergebnis.scheitern(fehler, false);
    const bool gesucht = ergebnis.schemaGesucht;
    QStringList namen;
    for (const Eintrag& e : std::as_const(schema))
        namen << e.name;
    QList<Eintrag> ergaenzung;
    // The loop ends at the first backup that gives any row, so statements of two backups are never
    // mixed.
    for (int i = 0; i < sicherungen.anzahl() && gesucht && ergaenzung.isEmpty(); ++i) {
        if (const Dateiverbindung* s = sicherungen.verbindung(i))
            lesen(s->db(), ergaenzung);
    }
    // Without it the copy would lack the tables the file lost, untold.
    if (gesucht && ergaenzung.isEmpty()) {
        Leerkatalog neu(true);
        if (!neu.gemacht())
            return ergebnis.scheitern(neu);
        // Declared after neu, so the connection is closed before neu is destroyed.
        Dateiverbindung v(neu.pfad(), true);
        if (!v.offen() || !lesen(v.db(), ergaenzung, &fehler))
            return ergebnis.scheitern(neu.ordner(), v.offen() ? fehler : v.fehler);
    }
    // What the damaged file has wins. If it holds A and the backup A and B, only B is added, and a
    // table B is noted in nichtImKatalog, because its root page number belongs to another file.
    for (const Eintrag& e : std::as_const(ergaenzung)) {
        if (namen.contains(e.name))
            continue;
        schema << e;
        if (e.typ == QLatin1String("table"))
            nichtImKatalog << e.name;
    }
    // Runs after the completion, so that added tables are sorted in as well. A table declared with
    // fts5(text, content=songs) lands in both lists, one without content= only in virtuelle.
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("table") && e.sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
            virtuelle << e.name;
            if (e.sql.contains(QLatin1String("content="), Qt::CaseInsensitive))
                ausInhalt << e.name;
        }
    }
    return true;
}

bool Rettungsschema::volltextTeil(const QString& tabelle) const
{
    // Goes by the name alone: with a virtual table "suche", "suche_data" is a part of it, while
    // "suche" itself and "suchen" are not.
    return std::any_of(virtuelle.cbegin(), virtuelle.cend(),
                       [&tabelle](const QString& v) { return tabelle.startsWith(v + QLatin1Char('_')); });
}

QStringList Rettungsschema::fuellbar() const
{
    QStringList tabellen;
    for (const Eintrag& e : std::as_const(schema)) {
        // A virtual table that keeps its own content stays in the list and is filled through its
        // own name, which also fills its parts.
        if (e.typ != QLatin1String("table") || e.name.startsWith(QLatin1String("sqlite_")) || ausInhalt.contains(e.name)
            || volltextTeil(e.name))
            continue;
        if (e.name == Fundbuero::tabelle)
            tabellen.prepend(e.name);
        else
            tabellen << e.name;
    }
    return tabellen;
}

QStringList Rettungsschema::mitZaehler() const
{
    QStringList tabellen;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("table") && e.sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
            tabellen << e.name;
    }
    return tabellen;
}

QList<Tabellenblaetter::Tabelle> Rettungsschema::blaetter(const QSqlDatabase& kopie) const
{
    QList<Tabellenblaetter::Tabelle> tabellen;
    for (const Eintrag& e : std::as_const(schema)) {
        // None of these has table leaves of its own: a virtual table has no pages, and a WITHOUT
        // ROWID table keeps its rows in an index tree.
        if (e.typ != QLatin1String("table") || virtuell(e.name) || Tabellenschema::ohneRowid(e.sql))
            continue;
        const bool ohneWurzel = nichtImKatalog.contains(e.name);
        // A table of SQLite's own or of a full-text index that the file
        // lacks claims none of its leaves: those are rebuilt, not filled.
        if (ohneWurzel && (e.name.startsWith(QLatin1String("sqlite_")) || volltextTeil(e.name)))
            continue;
        // Page 1 is the root of the schema table itself, so another table's root is 2 or more.
        if (!ohneWurzel && e.wurzel < 2)
            continue;
        // Root 0 marks a table the file's catalogue lacks. The columns are counted in the copy, so
        // anlegen must have run on it before.
        tabellen << Tabellenblaetter::Tabelle{e.name, ohneWurzel ? 0 : e.wurzel,
                                              int(Tabellenschema::spalten(kopie, e.name).size())};
    }
    return tabellen;
}

bool Rettungsschema::ausfuehren(const QSqlDatabase& kopie, const QList<Eintrag>& eintraege, bool tabellen,
                                QSqlError& fehler) const
{
    QSqlQuery q(kopie);
    for (const Eintrag& e : eintraege) {
        const bool tabelle = e.typ == QLatin1String("table");
        // SQLite reserves names beginning with sqlite_ and refuses to create them; sqlite_sequence
        // appears by itself with the first AUTOINCREMENT table.
        if (tabelle != tabellen || e.name.startsWith(QLatin1String("sqlite_")))
            continue;
        // CREATE VIRTUAL TABLE has made these parts or will make them; a second CREATE would clash
        // with it.
        if (tabelle && volltextTeil(e.name))
            continue;
        if (!q.exec(e.sql)) {
            fehler = q.lastError();
            return false;
        }
    }
    return true;
}

// A row that breaks a unique index is met as it comes, like any other rule.
bool Rettungsschema::anlegen(const QSqlDatabase& kopie, QSqlError& fehler) const
{
    // Picked out first, because ausfuehren with `tabellen` false would otherwise run the triggers
    // and views too.
    QList<Eintrag> indexe;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("index"))
            indexe << e;
    }
    return ausfuehren(kopie, schema, true, fehler) && ausfuehren(kopie, indexe, false, fehler);
}

bool Rettungsschema::abschliessen(const QSqlDatabase& kopie, QSqlError& fehler) const
{
    QSqlQuery q(kopie);
    for (const QString& v : std::as_const(ausInhalt)) {
        // The full-text command goes into a column named like the table, hence %1 twice. It
        // discards the index and reads the content table anew.
        if (!q.exec(QStringLiteral("INSERT INTO %1(%1) VALUES ('rebuild')").arg(Sqlbezeichner::bezeichner(v)))) {
            fehler = q.lastError();
            return false;
        }
    }
    QList<Eintrag> spaeter;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ != QLatin1String("table") && e.typ != QLatin1String("index"))
            spaeter << e;
    }
    return ausfuehren(kopie, spaeter, false, fehler);
}
