#pragma once

#include <QString>
#include <QStringList>

class SqlSonde;

// Database files in the layouts of older releases, made by taking a file of
// the current schema apart again: the tests of the migration pass open them
// and compare the result with a fresh file.
namespace AltDatenbank {

// A file with the current schema, opened once and closed again.
bool frischAnlegen(const QString& pfad);

// Recreates `tabelle` from its stored columns, keeping only those in
// `behalten` (all when empty) and dropping those in `weglassen`; `zusatz`
// adds column or constraint definitions. Rows of the kept columns stay.
bool nachbauen(SqlSonde& sonde, const QString& tabelle, const QStringList& behalten,
               const QStringList& weglassen = {}, const QStringList& zusatz = {});

// Replaces `tabelle` by the table `anlegen` creates (named as the table),
// copying the rows of the columns both have.
bool ersetzen(SqlSonde& sonde, const QString& tabelle, const QString& anlegen);

// The oldest layout: only the tables that no migration step creates, each
// as it was before any step touched it.
bool aeltesteAnlegen(const QString& pfad);

// The media table of the oldest layout, restricted to the first eight kinds.
QString aeltesteMedienobjektTabelle();

} // namespace AltDatenbank
