#pragma once

#include <QSqlDatabase>
#include <QString>

class Database;

// The full-text index of the verse texts ("vers_volltext"): a trigram index
// that names the verses which can hold a searched text, so that a word rare in
// the first book need not make the search read every verse. The search still
// tests every named verse with LIKE; the index only narrows.
class Versvolltext
{
public:
    Versvolltext() = delete;

    // Creates the index with its triggers where it is missing and rebuilds it
    // where it no longer matches the verses, each with an operations-log line;
    // does nothing when it matches. Run by the migration pass on every opening.
    // An SQLite without FTS5 keeps the plain search and is no failure.
    static bool abgleichen(Database& d, QSqlDatabase& db, QString* fehler);

    // For a bulk import inside one transaction: drops the per-verse insert
    // trigger where there is one (`ausgesetzt`); `werkNachtragen` then fills
    // the index with the translation's verses at once and brings the trigger
    // back. A rollback undoes both.
    static bool einzelnAussetzen(QSqlDatabase& db, bool* ausgesetzt, QString* fehler);
    static bool werkNachtragen(QSqlDatabase& db, int werkId, QString* fehler);

    // The index query for the runs of at least three characters between the
    // wildcards of a LIKE text: each of their trigrams once; empty when there
    // is none.
    static QString ausdruck(const QString& begriff);

    // Up to this many candidates the search reads and sorts them at once;
    // beyond, the text is common and the first book is read first. Tests
    // lower it to reach the second way with little data.
    inline static int kandidatenGrenze = 8000;
};
