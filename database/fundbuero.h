#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The lost-and-found of a copy built from a damaged catalogue: rows the
// rescue read but cannot place in a table for certain (a page no table
// reaches, a page written over another, a row its table's index or a
// backup contradicts, a row whose parent is lost). They are kept, never
// guessed into a table: the table they came from where it is known, their
// row id, why they are here, and their values as text.
class Fundbuero
{
public:
    Fundbuero() = delete;

    static const QString tabelle; // "fundbuero"

    // Why a row is in the lost-and-found (stored with it).
    static const QString grundFremdeSeite;     // on a page that is another table's, written there
    static const QString grundBeschaedigt;     // on a page that is not sound as a whole
    static const QString grundOhneTabelle;     // on a page no table reaches
    static const QString grundUngewiss;        // from a backup, where the damaged file cannot say whether it was deleted
    static const QString grundIndex;           // the table's index says otherwise
    static const QString grundRegel;           // breaks a rule of its table beside a row already there
    static const QString grundVerweis;         // refers to a row no longer there

    // Creates the table in `db` where it is missing.
    static bool anlegen(const QSqlDatabase& db, QString* fehler = nullptr);
    // Keeps one row; `herkunft` may be empty, `zeile` 0 when unknown.
    static bool ablegen(const QSqlDatabase& db, const QString& herkunft, qint64 zeile, const QString& grund,
                        const QList<QVariant>& werte, QString* fehler = nullptr);
    // The row ids of `herkunft` that the lost-and-found of `db` holds (none
    // where `db` has no lost-and-found), ascending.
    static QList<qint64> zeilenVon(const QSqlDatabase& db, const QString& herkunft);
    // The values as text: a JSON array, each value of its storage class
    // (an integer a JSON integer, a real and a blob tagged in an object).
    static QString alsText(const QList<QVariant>& werte);
    // The values `alsText` wrote, each of its storage class again; `ok`
    // learns whether the text was such a list.
    static QList<QVariant> ausText(const QString& text, bool* ok = nullptr);
    // Moves the rows of `herkunft` at `zeilen` out of their table into the
    // lost-and-found.
    static bool verlegen(const QSqlDatabase& db, const QString& herkunft, const QList<qint64>& zeilen,
                         const QString& grund, QString* fehler = nullptr);
    // Moves every row that refers to a row its parent table lacks (SQLite's
    // foreign-key check) into the lost-and-found, again until none does, in
    // transactions of its own; `jeTabelle` counts the rows moved.
    // `ohneVerstoss` learns whether SQLite's foreign-key check then finds
    // nothing at all (a row of a table without row ids cannot move), so
    // that it need not run once more.
    static bool verwaisteVerlegen(const QSqlDatabase& db, QHash<QString, qint64>* jeTabelle, QString* fehler = nullptr,
                                  bool* ohneVerstoss = nullptr);
};
