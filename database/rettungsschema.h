#pragma once

#include "database/rettungskopie.h"
#include "database/tabellenblaetter.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

class Rettungssicherungen;

// The schema of a copy built from a damaged catalogue: the damaged file's,
// and what it lacks (rows not found on its pages) from the newest backup's
// schema, or the program's own. Full-text tables over another table's
// content are rebuilt, not filled; the tables of a full-text index's own
// are made by SQLite with the index.
class Rettungsschema
{
public:
    // A row of SQLite's schema table.
    struct Eintrag
    {
        QString typ;
        QString name;
        QString tabelle;
        QString sql;
        qint64 wurzel = 0;
    };
    // The schema rows of `db` that have a statement, in their order.
    static bool lesen(const QSqlDatabase& db, QList<Eintrag>& eintraege, QSqlError* fehler = nullptr);

    // The damaged file's schema `quelle`, completed where its schema rows
    // were searched for on its pages (`Ergebnis::schemaGesucht`). False,
    // with `ergebnis` failed, when the file's schema cannot be read, or a
    // new catalogue's cannot be made where no backup holds one.
    bool ergaenzen(const QSqlDatabase& quelle, Rettungssicherungen& sicherungen, Rettungskopie::Ergebnis& ergebnis);

    const QList<Eintrag>& eintraege() const { return schema; }
    // A table the damaged file's schema lacks: no page of it is reached.
    bool ohneWurzel(const QString& tabelle) const { return nichtImKatalog.contains(tabelle); }
    bool virtuell(const QString& tabelle) const { return virtuelle.contains(tabelle); }
    // A table of a full-text index's own.
    bool volltextTeil(const QString& tabelle) const;
    // The tables whose rows are taken, a lost-and-found of the damaged
    // file first: its rows keep their ids.
    QStringList fuellbar() const;
    // The tables of AUTOINCREMENT.
    QStringList mitZaehler() const;
    // The tables whose leaves the damaged file holds (or, without a root,
    // claims wherever found), with their columns in `kopie`.
    QList<Tabellenblaetter::Tabelle> blaetter(const QSqlDatabase& kopie) const;

    // The tables and their indexes in `kopie`.
    bool anlegen(const QSqlDatabase& kopie, QSqlError& fehler) const;
    // Full-text tables rebuilt from their content, then the triggers and
    // views: they come after the rows, so that copying fires none.
    bool abschliessen(const QSqlDatabase& kopie, QSqlError& fehler) const;

private:
    bool ausfuehren(const QSqlDatabase& kopie, const QList<Eintrag>& eintraege, bool tabellen, QSqlError& fehler) const;

    QList<Eintrag> schema;
    QStringList nichtImKatalog;
    QStringList virtuelle;
    QStringList ausInhalt; // full-text tables over another table's content
};
