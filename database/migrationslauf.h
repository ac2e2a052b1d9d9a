#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class Database;

// One run of the migration pass: the connection, the probes of the owning
// Database and the caller's error text, with the few step forms every step
// is made of. A false result always means the pass ends.
class Migrationslauf
{
public:
    using Spaltenliste = QList<QPair<QString, QString>>;

    Migrationslauf(Database& datenbank, QSqlDatabase& verbindung, QString* fehler)
        : d(datenbank), db(verbindung), fehler(fehler)
    {
    }

    Database& d;
    QSqlDatabase& db;
    QString* fehler;

    bool tabelleFehlt(const QString& tabelle);
    bool spalteFehlt(const QString& tabelle, const QString& spalte);

    // The column that an "ALTER TABLE t ADD COLUMN c ..." adds, probed first.
    bool spalteNachruesten(const QString& anweisung, const QString& meldung);
    // Every missing (column, definition) pair of the list in order; the
    // message takes the column (%1) and the driver's text (%2).
    bool spaltenNachruesten(const QString& tabelle, const Spaltenliste& liste, const QString& meldung,
                            QStringList* hinzugefuegt = nullptr);
    // A missing table from its statements, all or none.
    bool tabelleAnlegen(const QString& tabelle, const QStringList& anweisungen, const QString& meldung);

    // The statements on one query in one transaction, stopping at the first
    // failure. With `umbau` the foreign keys are off and renames leave other
    // tables' references alone (`umbenennenAlt`) for the duration; the
    // pragmas are switched outside the transaction, where they take effect.
    // `nachlauf` runs last, inside the transaction; its result does not count.
    bool atomar(const QStringList& anweisungen, const QString& meldung, bool umbau,
                const QString& nachlauf = QString(), bool umbenennenAlt = true);

    // A connection setting; its result is not looked at.
    void pragma(const char* text);

    // Sets the message with the failing query's driver text and returns false.
    bool scheitern(const QString& meldung, const QString& treibertext);

    bool benannteSchritte();
    bool nummerierteSchritte();

private:
    bool medienobjektNeubauBenannt(const QString& form);
    bool bibeltextWerkNeubau();
    bool kalenderUmbau();
    bool medienobjektNeubauFuerZeit();
    bool kategorienBereinigen();
    bool leereUebersetzungenEntfernen();
    bool shortcutsOhneCheck();
};

// The full media table under its temporary name, with or without the time
// link that the last rebuild adds.
QString medienobjektNeuAnlegen(bool mitZeit);
