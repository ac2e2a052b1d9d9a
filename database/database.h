#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <utility>

// Turns a null text into an empty one, so that NOT NULL text columns receive ''
// instead of NULL when a caller hands over a default-constructed QString.
QString nichtNull(const QString& s);

// The one way into the program's SQLite file. One object lives for the whole
// run and owns one named connection; every table's reads and writes are member
// functions, grouped by family in their own source files in this folder.
//
// Conventions of every method: the last parameter is an optional error-text
// out-parameter that receives the driver's (or a composed) text on failure and
// stays untouched on success; results are bool, an id (-1 for none/failure) or a
// value with a fixed fallback. Nothing throws.
class Database
{
public:
    explicit Database(const QString& pfad);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool istOffen() const;
    QString pfad() const { return dateipfad; }

    // Opens the connection; a file without the table `medienobjekt` counts as
    // new and receives the whole schema. The migration pass runs either way.
    bool oeffnen(QString* fehler = nullptr);
    bool schemaAnwenden(QString* fehler = nullptr);
    bool migrationenAnwenden(QString* fehler = nullptr);

    // Deletes the database file and opens a fresh one.
    bool zuruecksetzen(QString* fehler = nullptr);

    bool transaktionStarten(QString* fehler = nullptr);
    bool transaktionCommiten(QString* fehler = nullptr);
    bool transaktionZurueckrollen();

    bool tabelleExistiert(const QString& tabelle);
    bool spalteExistiert(const QString& tabelle, const QString& spalte);
    bool spalteIstNotNull(const QString& tabelle, const QString& spalte);

private:
    void verbindungSchliessen();
    // Walks the columns of `tabelle` and returns the row of `spalte` (name
    // compared ignoring case) as {found, notNull}.
    std::pair<bool, bool> spalteSuchen(const QString& tabelle, const QString& spalte);

    // Locked (standard book, chapter) pairs per Bible translation; filled and
    // dropped by the Bible storage, never by the connection code.
    mutable QHash<int, QSet<std::pair<int, int>>> lueckenCache;
    QString dateipfad;
    QSqlDatabase db;
    QString verbindungsname;
};
