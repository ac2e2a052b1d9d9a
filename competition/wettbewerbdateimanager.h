#pragma once

#include <QString>

class Database;

// Writes one competition with its teams, tasks, marks and point sounds into
// a ".lumenviawettbewerb" JSON file, and reads such a file into a new
// competition. Pictures and sounds travel by their library title; the
// reading computer looks each title up in its own library. A file is outside
// input: every value is checked for its type and range before it is used.
class WettbewerbDateiManager
{
public:
    explicit WettbewerbDateiManager(Database* datenbank);

    // Replaces the file at `pfad` only once the whole document was written;
    // a failure leaves an existing file as it was.
    bool speichern(int wettbewerbId, const QString& pfad, QString* fehler = nullptr);
    // The new competition's id, or -1 with the reason; either the whole
    // competition is stored or nothing.
    int laden(const QString& pfad, QString* fehler = nullptr);
    // The competition's name as `laden` would store it, read without storing
    // anything; false (and `name` untouched) for a file `laden` refuses as
    // unreadable or not a competition.
    static bool nameLesen(const QString& pfad, QString* name);

private:
    Database* datenbank;
};
