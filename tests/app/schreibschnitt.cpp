// Runs SQL statements in one transaction, or a whole Bible import, on the
// system's SQLite (the library Qt's driver uses) through a file layer that
// counts every write, sync, truncation and deletion of the database and its
// journal, and ends the process at once before the n-th of them, as a kill
// would: nothing after it reaches the disk. With n = 0 nothing is cut. With
// "--stromausfall" the cut is a power cut instead: what each file was written
// since its last sync is taken back first, as a disk that loses its cache
// leaves it.
//
// Usage: lumenvia_schreibschnitt <database file> <n> <cache pages> [--stromausfall] <statement>...
//        lumenvia_schreibschnitt <database file> <n> <cache pages> [--stromausfall] --bibel <Zefania file>
// Exit code 0: committed (imported); 9: cut; anything else: a statement or
// the import failed.
#include "bible/bibelimport.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

sqlite3_vfs* unten = nullptr;
long schritte = 0;
long schnitt = 0;
// Whether steps are counted yet: the import's catalogue is opened first.
bool zaehlen = true;
bool stromausfall = false;

// What a file held before a write or truncation since its last sync.
struct Altstand
{
    sqlite3_int64 ort;
    std::vector<char> bytes;
};

struct Datei
{
    sqlite3_file basis;
    sqlite3_file* echt;
    // Its size at the last sync (or when opened) and what was overwritten
    // since, in order.
    sqlite3_int64 gesicherteGroesse;
    std::vector<Altstand>* seitSync;
};

std::vector<Datei*> offene;

sqlite3_file* echt(sqlite3_file* f)
{
    return reinterpret_cast<Datei*>(f)->echt;
}

sqlite3_int64 groesseVon(sqlite3_file* e)
{
    sqlite3_int64 n = 0;
    return e->pMethods->xFileSize(e, &n) == SQLITE_OK ? n : 0;
}

// Keeps the bytes of [ort, ort + n) that the file holds now.
void altstandMerken(Datei* d, sqlite3_int64 ort, sqlite3_int64 n)
{
    const sqlite3_int64 ende = std::min(ort + n, groesseVon(d->echt));
    if (!stromausfall || ende <= ort)
        return;
    Altstand a{ort, std::vector<char>(std::size_t(ende - ort))};
    if (d->echt->pMethods->xRead(d->echt, a.bytes.data(), int(a.bytes.size()), ort) == SQLITE_OK)
        d->seitSync->push_back(std::move(a));
}

void schritt()
{
    if (!zaehlen || schnitt <= 0 || ++schritte < schnitt)
        return;
    if (stromausfall) {
        // Everything not synced is lost: each file goes back to what its
        // last sync made durable.
        for (Datei* d : offene) {
            for (auto a = d->seitSync->rbegin(); a != d->seitSync->rend(); ++a)
                d->echt->pMethods->xWrite(d->echt, a->bytes.data(), int(a->bytes.size()), a->ort);
            d->echt->pMethods->xTruncate(d->echt, d->gesicherteGroesse);
            d->echt->pMethods->xSync(d->echt, SQLITE_SYNC_NORMAL);
        }
    }
    _exit(9);
}

int schliessen(sqlite3_file* f)
{
    auto* d = reinterpret_cast<Datei*>(f);
    offene.erase(std::remove(offene.begin(), offene.end(), d), offene.end());
    delete d->seitSync;
    d->seitSync = nullptr;
    return echt(f)->pMethods->xClose(echt(f));
}
int lesen(sqlite3_file* f, void* p, int n, sqlite3_int64 o)
{
    return echt(f)->pMethods->xRead(echt(f), p, n, o);
}
int schreiben(sqlite3_file* f, const void* p, int n, sqlite3_int64 o)
{
    schritt();
    altstandMerken(reinterpret_cast<Datei*>(f), o, n);
    return echt(f)->pMethods->xWrite(echt(f), p, n, o);
}
int kuerzen(sqlite3_file* f, sqlite3_int64 n)
{
    schritt();
    altstandMerken(reinterpret_cast<Datei*>(f), n, groesseVon(echt(f)) - n);
    return echt(f)->pMethods->xTruncate(echt(f), n);
}
int sync(sqlite3_file* f, int flags)
{
    schritt();
    const int rc = echt(f)->pMethods->xSync(echt(f), flags);
    if (rc == SQLITE_OK) {
        auto* d = reinterpret_cast<Datei*>(f);
        d->seitSync->clear();
        d->gesicherteGroesse = groesseVon(d->echt);
    }
    return rc;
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
    if (d->basis.pMethods) {
        d->gesicherteGroesse = groesseVon(d->echt);
        d->seitSync = new std::vector<Altstand>;
        offene.push_back(d);
    }
    return rc;
}

int loeschen(sqlite3_vfs*, const char* name, int sync)
{
    schritt();
    return unten->xDelete(unten, name, sync);
}

// The whole import as the program runs it, on the catalogue Qt's driver
// opens through this layer.
int bibelImportLaufen(int argc, char** argv, const char* datei, const char* cache)
{
    QCoreApplication app(argc, argv);
    zaehlen = false;
    Database db(QString::fromLocal8Bit(argv[1]));
    if (!db.oeffnen())
        return 3;
    QSqlQuery q(QSqlDatabase::database(QSqlDatabase::connectionNames().value(0), false));
    if (!q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(QString::fromLatin1(cache))))
        return 4;
    zaehlen = true;
    const BibelImportErgebnis e = bibelImportieren(db, QString::fromLocal8Bit(datei));
    if (e.werkId < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(e.meldung));
        return 7;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    schnitt = std::atol(argv[2]);
    int erstes = 4;
    if (std::strcmp(argv[erstes], "--stromausfall") == 0) {
        stromausfall = true;
        ++erstes;
    }
    unten = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs schicht = *unten;
    schicht.iVersion = 1;
    schicht.zName = "schnitt";
    schicht.szOsFile = int(sizeof(Datei)) + unten->szOsFile;
    schicht.xOpen = oeffnen;
    schicht.xDelete = loeschen;
    sqlite3_vfs_register(&schicht, 1);
    if (erstes + 1 < argc && std::strcmp(argv[erstes], "--bibel") == 0)
        return bibelImportLaufen(argc, argv, argv[erstes + 1], argv[3]);
    if (erstes >= argc)
        return 2;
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
    for (int i = erstes; i < argc; ++i) {
        if (!ausfuehren(argv[i]))
            return 5;
    }
    if (!ausfuehren("COMMIT"))
        return 6;
    sqlite3_close(db);
    return 0;
}
