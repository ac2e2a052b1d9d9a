#pragma once

#include "database/dateiverbindung.h"
#include "database/rettungsbericht.h"
#include "database/rettungskopie.h"
#include "database/stellvertreter.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class Rettungsschema;

// The copy a rescue writes, under a name of its own in the folder of the
// copy it becomes, and what is told of it. A row that breaks a rule of its
// table is kept in the lost-and-found, never dropped; the copy takes its
// name only once it is whole and passes SQLite's checks.
class Rettungsziel
{
public:
    Rettungsziel(const QString& ordner, Rettungskopie::Ergebnis& ergebnis);
    ~Rettungsziel();
    Rettungsziel(const Rettungsziel&) = delete;
    Rettungsziel& operator=(const Rettungsziel&) = delete;

    // The copy with the tables and indexes of `schema` and a lost-and-found.
    bool anlegen(const Rettungsschema& schema);
    QSqlDatabase db() const { return bau->db(); }
    Rettungskopie::Ergebnis& ergebnis() { return stand; }
    Rettungskopie::Tabelle& bericht(const QString& tabelle) { return berichte.tabelle(tabelle); }
    QList<Rettungskopie::Tabelle> zuErzaehlen() const { return berichte.zuErzaehlen(); }

    // The columns of `tabelle` in the copy.
    const QStringList& spalten(const QString& tabelle);
    bool enthaelt(const QString& tabelle, qint64 rowid);

    QSqlQuery einfueger(const QString& tabelle, const QStringList& spalten, bool mitRowid);
    // Inserts one row (`werte` after the row id where `mitRowid`); one that
    // breaks a rule of the table goes to the lost-and-found. False only
    // when writing fails.
    bool einfuegen(QSqlQuery& q, const QString& tabelle, qint64 rowid, const QList<QVariant>& werte, bool mitRowid,
                   qint64& gezaehlt);
    // A row built, not read (see Stellvertreter): one that breaks a rule of
    // its table is not made up, and what refers to it goes to the
    // lost-and-found. False only when writing fails.
    bool zeileBauen(const QString& tabelle, qint64 id, const Stellvertreter::Zeile& zeile, qint64& gezaehlt);
    bool ablegen(const QString& tabelle, qint64 rowid, const QString& grund, const QList<QVariant>& werte);

    // The rows the damaged file itself gives (read, or held whole by its
    // indexes): only such a row says that its parent existed.
    void ausDateiMerken(const QString& tabelle, qint64 rowid) { ausDatei[tabelle].insert(rowid); }
    bool ausDateiGelesen(const QString& tabelle, qint64 rowid) const
    {
        return ausDatei.value(tabelle).contains(rowid);
    }

    // Rows that refer to a row the copy lacks go to the lost-and-found.
    bool verweiseLoesen();
    // The copy is as new as the damaged file `quelle`, or as its own
    // schema says.
    bool versionSetzen(const QSqlDatabase& quelle);
    // SQLite's integrity and foreign-key checks of the finished copy.
    bool pruefen();
    // The copy, closed, takes the name `ziel`.
    bool umbenennen(const QString& ziel);
    void entfernen();

private:
    QString bauPfad;
    Rettungskopie::Ergebnis& stand;
    std::unique_ptr<Dateiverbindung> bau;
    Rettungsbericht berichte;
    QHash<QString, QStringList> spaltenCache;
    QHash<QString, QSet<qint64>> ausDatei;
    bool ohneVerweisfehler = false; // SQLite's foreign-key check found nothing after the orphans moved
};
