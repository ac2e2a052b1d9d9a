// Runs SQL statements in one transaction on the system's SQLite (the library
// Qt's driver uses) through a file layer that counts every write, sync,
// truncation and deletion of the database and its journal, and ends the
// process at once before the n-th of them, as a power cut would: nothing
// after it reaches the disk. With n = 0 nothing is cut.
//
// Usage: lumenvia_schreibschnitt <database file> <n> <cache pages> <statement>...
// Exit code 0: committed; 9: cut; anything else: a statement failed.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

sqlite3_vfs* unten = nullptr;
long schritte = 0;
long schnitt = 0;

void schritt()
{
    if (schnitt > 0 && ++schritte >= schnitt)
        _exit(9);
}

struct Datei
{
    sqlite3_file basis;
    sqlite3_file* echt;
};

sqlite3_file* echt(sqlite3_file* f)
{
    return reinterpret_cast<Datei*>(f)->echt;
}

int schliessen(sqlite3_file* f)
{
    return echt(f)->pMethods->xClose(echt(f));
}
int lesen(sqlite3_file* f, void* p, int n, sqlite3_int64 o)
{
    return echt(f)->pMethods->xRead(echt(f), p, n, o);
}
int schreiben(sqlite3_file* f, const void* p, int n, sqlite3_int64 o)
{
    schritt();
    return echt(f)->pMethods->xWrite(echt(f), p, n, o);
}
int kuerzen(sqlite3_file* f, sqlite3_int64 n)
{
    schritt();
    return echt(f)->pMethods->xTruncate(echt(f), n);
}
int sync(sqlite3_file* f, int flags)
{
    schritt();
    return echt(f)->pMethods->xSync(echt(f), flags);
}
int groesse(sqlite3_file* f, sqlite3_int64* n)
{
    return echt(f)->pMethods->xFileSize(echt(f), n);
}
int sperren(sqlite3_file* f, int art)
{
    return echt(f)->pMethods->xLock(echt(f), art);
}
int entsperren(sqlite3_file* f, int art)
{
    return echt(f)->pMethods->xUnlock(echt(f), art);
}
int reserviert(sqlite3_file* f, int* r)
{
    return echt(f)->pMethods->xCheckReservedLock(echt(f), r);
}
int steuern(sqlite3_file* f, int op, void* arg)
{
    return echt(f)->pMethods->xFileControl(echt(f), op, arg);
}
int sektor(sqlite3_file* f)
{
    return echt(f)->pMethods->xSectorSize(echt(f));
}
int eigenschaften(sqlite3_file* f)
{
    return echt(f)->pMethods->xDeviceCharacteristics(echt(f));
}

const sqlite3_io_methods methoden = {
        1, schliessen, lesen, schreiben, kuerzen, sync, groesse, sperren, entsperren, reserviert, steuern, sektor,
        eigenschaften, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int oeffnen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* aus)
{
    auto* d = reinterpret_cast<Datei*>(f);
    d->echt = reinterpret_cast<sqlite3_file*>(d + 1);
    const int rc = unten->xOpen(unten, name, d->echt, flags, aus);
    d->basis.pMethods = rc == SQLITE_OK && d->echt->pMethods ? &methoden : nullptr;
    return rc;
}

int loeschen(sqlite3_vfs*, const char* name, int sync)
{
    schritt();
    return unten->xDelete(unten, name, sync);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    schnitt = std::atol(argv[2]);
    unten = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs schicht = *unten;
    schicht.iVersion = 1;
    schicht.zName = "schnitt";
    schicht.szOsFile = int(sizeof(Datei)) + unten->szOsFile;
    schicht.xOpen = oeffnen;
    schicht.xDelete = loeschen;
    sqlite3_vfs_register(&schicht, 1);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, "schnitt") != SQLITE_OK)
        return 3;
    char* fehler = nullptr;
    const auto ausfuehren = [&](const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, &fehler) == SQLITE_OK)
            return true;
        std::fprintf(stderr, "%s: %s\n", sql, fehler ? fehler : "?");
        return false;
    };
    char cache[64];
    std::snprintf(cache, sizeof cache, "PRAGMA cache_size = %s", argv[3]);
    if (!ausfuehren(cache) || !ausfuehren("BEGIN"))
        return 4;
    for (int i = 4; i < argc; ++i) {
        if (!ausfuehren(argv[i]))
            return 5;
    }
    if (!ausfuehren("COMMIT"))
        return 6;
    sqlite3_close(db);
    return 0;
}
