#include "database/sicherungskopie.h"

#include "app/dateitausch.h"
#include "app/fehlertext.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/eigeneverbindung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <algorithm>

namespace {

// The side files SQLite reads together with a database file.
const char* const seitenendungen[] = {"-journal", "-wal"};

// The bytes of `quelle` and of the side files beside it, as they lie.
bool bytesKopieren(const QString& quelle, const QString& ziel, QString* fehler)
{
    // A side file already under the copy's name would be read with it.
    for (const char* endung : seitenendungen) {
        if (QFileInfo::exists(ziel + QLatin1String(endung)) || QFileInfo(ziel + QLatin1String(endung)).isSymLink()) {
            fehlerSetzen(fehler, QStringLiteral("%1%2 liegt schon dort").arg(ziel, QLatin1String(endung)));
            return false;
        }
    }
    if (!Dateitausch::dauerhaftKopieren(quelle, ziel, fehler))
        return false;
    for (const char* endung : seitenendungen) {
        const QString seite = quelle + QLatin1String(endung);
        if (QFileInfo::exists(seite) && !Dateitausch::dauerhaftKopieren(seite, ziel + QLatin1String(endung), fehler))
            return false;
    }
    return true;
}

// SQLite takes the side files copied along into the copy by its own rules,
// as it would into the catalogue at its next opening: a journal of an
// unfinished write is rolled back at the first look, a log is read and
// written into the file at the close. A journal it leaves unread is none of
// an unfinished write and goes; a log left behind means the copy is not
// whole on its own.
bool seitendateienEinlegen(const QString& ziel, QString* fehler, Sqlitefehler::Art* art)
{
    const auto liegt = [&ziel](const char* endung) { return QFileInfo::exists(ziel + QLatin1String(endung)); };
    if (!liegt("-journal") && !liegt("-wal"))
        return true;
    bool gelesen = false;
    {
        EigeneVerbindung v(ziel, QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (v.offen()) {
            QSqlDatabase db = v.db();
            QSqlQuery q(db);
            // Only the header is read: enough for SQLite to take up what
            // lies beside the file, whatever damage lies further in.
            gelesen = q.exec(QStringLiteral("PRAGMA schema_version"));
            const Sqlitefehler::Art lesefehler = gelesen ? Sqlitefehler::Art::Keiner : Sqlitefehler::art(q.lastError());
            gelesen = gelesen || Sicherungskopie::istBeschaedigung(lesefehler);
            if (!gelesen) {
                fehlerSetzen(fehler, q.lastError().text());
                if (art)
                    *art = lesefehler;
            }
        } else {
            fehlerSetzen(fehler, v.fehler.text());
            if (art)
                *art = Sqlitefehler::art(v.fehler);
        }
    }
    if (!gelesen)
        return false;
    if (liegt("-wal")) {
        fehlerSetzen(fehler, QStringLiteral("SQLite hat das Log der Kopie nicht übernommen: %1-wal").arg(ziel));
        if (art)
            *art = Sqlitefehler::Art::EinAusgabe;
        return false;
    }
    QFile::remove(ziel + QStringLiteral("-journal"));
    QFile::remove(ziel + QStringLiteral("-shm"));
    return true;
}

} // namespace

bool Sicherungskopie::schreiben(const QString& quelle, const QString& ziel, QString* fehler, Sqlitefehler::Art* art,
                               QString* befund)
{
    if (!QFile::exists(quelle)) {
        if (art)
            *art = Sqlitefehler::Art::Unzugaenglich;
        fehlerSetzen(fehler, QStringLiteral("Datei fehlt: %1").arg(quelle));
        return false;
    }
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    bool geschrieben = false;
    bool beschaedigt = false;
    bool kopiert = false;
    {
        // Opened for writing, so that SQLite can roll back the journal of a
        // run that was killed while writing, or take over a write-ahead log
        // that nobody else holds; it changes nothing else in the file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(quelle);
        if (!db.open()) {
            fehlerSetzen(fehler, db.lastError().text());
            if (art)
                *art = Sqlitefehler::art(db.lastError());
            beschaedigt = istBeschaedigung(Sqlitefehler::art(db.lastError()), quelle);
        } else {
            QSqlQuery q(db);
            // SQLite's quick check first: reading a damaged file row by row
            // can take minutes (an overflow chain that comes back to a page
            // is read round after round) and writes no true copy of it
            // anyway. A damaged file is kept as its bytes, copied within the
            // check's read: meanwhile nobody commits into the file or its log.
            const bool lesend = q.exec(QStringLiteral("BEGIN"));
            q.finish();
            if (q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next()) {
                const QString pruefung = q.value(0).toString();
                beschaedigt = pruefung != QLatin1String("ok");
                if (befund)
                    *befund = pruefung;
            } else {
                // No finding to hand on: the opening checks for itself
                // and tells a lock from damage.
                beschaedigt = istBeschaedigung(Sqlitefehler::art(q.lastError()), quelle);
            }
            q.finish();
            if (beschaedigt) {
                geschrieben = bytesKopieren(quelle, ziel, fehler);
                kopiert = true;
            }
            if (lesend) {
                q.exec(QStringLiteral("COMMIT"));
                q.finish();
            }
            if (!beschaedigt) {
                q.prepare(QStringLiteral("VACUUM INTO :ziel"));
                q.bindValue(QStringLiteral(":ziel"), ziel);
                geschrieben = q.exec();
                if (!geschrieben) {
                    fehlerSetzen(fehler, q.lastError().text());
                    if (art)
                        *art = Sqlitefehler::art(q.lastError());
                }
                q.finish();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Not read at all (its header is not a database's): its bytes as they lie.
    if (beschaedigt && !kopiert)
        geschrieben = bytesKopieren(quelle, ziel, fehler);
    if (beschaedigt && !geschrieben && art)
        *art = Sqlitefehler::Art::EinAusgabe;
    if (beschaedigt && geschrieben)
        geschrieben = seitendateienEinlegen(ziel, fehler, art);
    // A copy cut short (a full disk) leaves its journal behind as well.
    if (!geschrieben) {
        for (const char* endung : {"", "-journal", "-wal", "-shm"})
            QFile::remove(ziel + QLatin1String(endung));
    }
    return geschrieben;
}

Sicherungskopie::Zustand Sicherungskopie::zustand(const QString& pfad)
{
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    bool geprueft = false;
    bool heil = false;
    QSqlError fehler;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        // Read-only: a byte copy with a journal that would have to be rolled
        // back fails here instead, and the file is never changed. A lock
        // held elsewhere is not waited for: the file is simply not judged.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery q(db);
            geprueft = q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next();
            if (geprueft)
                heil = q.value(0).toString() == QLatin1String("ok");
            else
                fehler = q.lastError();
            q.finish();
            // Sound to SQLite, but with tables and none of them the
            // catalogue's main table: another program's file, or what a
            // foreign log left of the catalogue. (A file without any table
            // is merely empty.)
            if (heil)
                heil = q.exec(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table') "
                                             "OR EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                             "AND name = 'medienobjekt')"))
                       && q.next() && q.value(0).toBool();
            q.finish();
        } else {
            fehler = db.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Only SQLite's own finding of damage condemns a backup; a passing lock
    // or read error must never cost a sound one its place.
    // On this read-only connection SQLite's "read-only" means the file would
    // first need a journal rolled back: a byte copy taken in the middle of a
    // write, not whole on its own.
    if (!geprueft) {
        const Sqlitefehler::Art art = Sqlitefehler::art(fehler);
        const bool beschaedigt = istBeschaedigung(art, pfad) || art == Sqlitefehler::Art::Schreibgeschuetzt;
        return beschaedigt ? Zustand::Beschaedigt : Zustand::Unbekannt;
    }
    if (!heil)
        return Zustand::Beschaedigt;
    return Database::dateiEnthaeltNutzerdaten(pfad) ? Zustand::Heil : Zustand::Leer;
}

bool Sicherungskopie::istBeschaedigung(Sqlitefehler::Art art, const QString& pfad)
{
    switch (art) {
    case Sqlitefehler::Art::Beschaedigt:
    case Sqlitefehler::Art::KeineDatenbank:
    case Sqlitefehler::Art::Fremd:
        return true;
    case Sqlitefehler::Art::Voll:
        return !pfad.isEmpty() && !Speicherplatz::katalogVoll(art, pfad);
    default:
        return false;
    }
}

bool Sicherungskopie::istHeilMitNutzerdaten(const QString& pfad)
{
    return zustand(pfad) == Zustand::Heil;
}
