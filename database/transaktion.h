#pragma once

#include <QString>

class Database;

// Scope guard for rows that change together: begins a transaction on
// construction and rolls it back on destruction unless `commit` succeeded.
//
//     Transaktion t(*this, fehler);
//     if (!t.aktiv()) return false;
//     ... statements, return false on failure ...
//     return t.commit(fehler);
class Transaktion
{
public:
    explicit Transaktion(Database& datenbank, QString* fehler = nullptr);
    ~Transaktion();

    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;

    // Whether the transaction was begun and is still open.
    bool aktiv() const { return offen; }

    // Commits; a failed commit is rolled back and reported through `fehler`.
    bool commit(QString* fehler = nullptr);

private:
    Database& db;
    bool offen = false;
};
