// The reader of side files, held against SQLite itself: the bytes lie as a
// journal, and then as a log, beside a small catalogue, and the system's
// SQLite (through a file layer that lets it neither see nor delete nor open
// any other file) opens the catalogue as the start would. The super-journal
// SQLite looks for is the one the reader names; a journal or a log the
// reader says SQLite does not read leaves the catalogue as it was.
#include "fuzz/ziele.h"

#include "app/katalogoeffnung/begleitformat.h"
#include "fuzz/zielordner.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <sqlite3.h>

#include <cstring>

namespace Fuzzziele {

namespace {

Zielordner zielordner;

QString ordner()
{
    return zielordner.pfad();
}

// What SQLite asked of the file layer beyond the catalogue's own files.
struct Blick
{
    QByteArray eigene;   // the catalogue's path: it and its side files are SQLite's to use
    QByteArray fremd;    // the first other name SQLite looked for, or empty
    bool geloescht = false; // SQLite tried to delete another file
};

Blick blick;
sqlite3_vfs* unten = nullptr;
sqlite3_vfs schicht;

bool eigenerName(const char* name)
{
    return name && std::strncmp(name, blick.eigene.constData(), size_t(blick.eigene.size())) == 0
           && (name[blick.eigene.size()] == '\0' || std::strcmp(name + blick.eigene.size(), "-journal") == 0
               || std::strcmp(name + blick.eigene.size(), "-wal") == 0
               || std::strcmp(name + blick.eigene.size(), "-shm") == 0);
}

int oeffnen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* datei, int flags, int* aus)
{
    if (name && !eigenerName(name)) {
        datei->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return unten->xOpen(unten, name, datei, flags, aus);
}

int loeschen(sqlite3_vfs*, const char* name, int sync)
{
    if (!eigenerName(name)) {
        blick.geloescht = true;
        return SQLITE_IOERR_DELETE;
    }
    return unten->xDelete(unten, name, sync);
}

// Another name does not exist for SQLite: a super-journal it looks for is
// missing, so it plays nothing back and deletes nothing but the journal.
int nachsehen(sqlite3_vfs*, const char* name, int art, int* ergebnis)
{
    if (!eigenerName(name)) {
        if (blick.fremd.isEmpty())
            blick.fremd = QByteArray(name);
        *ergebnis = 0;
        return SQLITE_OK;
    }
    return unten->xAccess(unten, name, art, ergebnis);
}

const char* schichtName()
{
    static const bool angemeldet = [] {
        unten = sqlite3_vfs_find(nullptr);
        schicht = *unten;
        schicht.zName = "begleitformat-fuzz";
        schicht.xOpen = oeffnen;
        schicht.xDelete = loeschen;
        schicht.xAccess = nachsehen;
        return sqlite3_vfs_register(&schicht, 0) == SQLITE_OK;
    }();
    pruefen(angemeldet, "Dateischicht nicht anmeldbar");
    return schicht.zName;
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile::remove(pfad);
    QFile f(pfad);
    pruefen(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size(), "Datei nicht schreibbar");
}

// A catalogue of a few pages, in rollback or write-ahead mode, made once.
const QByteArray& katalog(bool logModus)
{
    static QByteArray vorlagen[2];
    QByteArray& vorlage = vorlagen[logModus ? 1 : 0];
    if (!vorlage.isEmpty())
        return vorlage;
    const QString pfad = QDir(ordner()).filePath(QStringLiteral("vorlage.sqlite3"));
    QFile::remove(pfad);
    sqlite3* db = nullptr;
    pruefen(sqlite3_open(QFile::encodeName(pfad).constData(), &db) == SQLITE_OK, "Vorlage nicht anlegbar");
    const char* sql = logModus ? "PRAGMA journal_mode = WAL; CREATE TABLE t (x TEXT); "
                                 "INSERT INTO t VALUES ('eins'), ('zwei'), (zeroblob(5000));"
                               : "CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('eins'), ('zwei'), (zeroblob(5000));";
    pruefen(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK, "Vorlage nicht füllbar");
    sqlite3_close(db);
    vorlage = lesen(pfad);
    QFile::remove(pfad);
    pruefen(!vorlage.isEmpty(), "Vorlage leer");
    return vorlage;
}

// The catalogue beside the side file opened as the start opens it: the first
// read makes SQLite roll a journal back or take a log over.
void oeffnenWieDerStart(const QString& pfad)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(pfad).constData(), &db, SQLITE_OPEN_READWRITE, schichtName())
        == SQLITE_OK)
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

} // namespace

int begleitformat(const uint8_t* daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    for (const bool logModus : {false, true}) {
        const QString endung = logModus ? QStringLiteral("-wal") : QStringLiteral("-journal");
        const QString pfad = QDir(ordner()).filePath(QStringLiteral("katalog.sqlite3"));
        for (const char* e : {"-journal", "-wal", "-shm"})
            QFile::remove(pfad + QLatin1String(e));
        schreiben(pfad, katalog(logModus));
        schreiben(pfad + endung, inhalt);
        const Begleitformat::Kopf kopf = Begleitformat::lesen(pfad + endung, endung);
        pruefen(!kopf.verboten, "eigene Datei als verboten gelesen");
        pruefen(logModus ? kopf.superjournal.isEmpty() : true, "ein Log nennt kein weiteres Journal");

        blick = Blick{QFile::encodeName(pfad), QByteArray(), false};
        oeffnenWieDerStart(pfad);
        pruefen(!blick.geloescht, "SQLite wollte eine andere Datei löschen");
        // SQLite looks for exactly the super-journal the reader names, and
        // for none when the reader says it reads nothing of the file.
        pruefen(blick.fremd == (kopf.mitInhalt ? kopf.superjournal : QByteArray()),
                "SQLite sucht ein anderes Superjournal, als gelesen wurde");
        // What SQLite does not read cannot change the catalogue.
        if (!kopf.mitInhalt)
            pruefen(lesen(pfad) == katalog(logModus), "eine Begleitdatei ohne Inhalt hat den Katalog verändert");
    }
    return 0;
}

void begleitformatAufraeumen()
{
    zielordner.entfernen();
}

} // namespace Fuzzziele
