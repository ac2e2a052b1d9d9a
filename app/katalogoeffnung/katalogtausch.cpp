#include "app/katalogoeffnung/katalogtausch.h"

#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/fehlertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString probeEndung = QStringLiteral(".probe");
// The working name of the copy that gives a name a file of its own.
const QString eigenEndung = QStringLiteral(".eigen");

const QStringList& namensendungen()
{
    static const QStringList liste{QString(), QStringLiteral("-journal"), QStringLiteral("-wal"),
                                   QStringLiteral("-shm")};
    return liste;
}

// Whether `pfad` is this user's regular file with a second name.
bool mitZweitemNamen(const QString& pfad)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
           && st.st_nlink > 1;
#else
    Q_UNUSED(pfad);
    return false;
#endif
}

// What the scratch copy's writes put in the system's cache is on the disk
// before it takes the catalogue's name.
bool dauerhaft(const QString& pfad, QString* fehler)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        fehlerSetzen(fehler, QStringLiteral("%1 ließ sich nicht auf den Datenträger schreiben: %2")
                                     .arg(pfad, QString::fromLocal8Bit(std::strerror(errno))));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
#else
    Q_UNUSED(pfad);
    Q_UNUSED(fehler);
#endif
    return true;
}

} // namespace

bool Katalogtausch::liegtBrach(const QString& datenbankpfad)
{
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(QFile::encodeName(datenbankpfad).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 0);
        code = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return code == SQLITE_READONLY_ROLLBACK || code == SQLITE_READONLY_RECOVERY;
}

QString Katalogtausch::probename(const QString& datenbankpfad)
{
    return datenbankpfad + probeEndung;
}

bool Katalogtausch::uebernehmen(const QString& ergebnisdatei, const QString& datenbankpfad,
                                const QStringList& seitendateien, QString* fehler)
{
    if (!dauerhaft(ergebnisdatei, fehler) || !Dateitausch::ersetzen(ergebnisdatei, datenbankpfad, fehler))
        return false;
    // SQLite removes a journal it rolled back, and a log it folded in, the
    // same way: the catalogue first, then the side file.
    for (const QString& datei : seitendateien)
        QFile::remove(datei);
    Dateitausch::ordnerSichern(QFileInfo(datenbankpfad).absolutePath());
    return true;
}

bool Katalogtausch::eigeneDateienGeben(const QString& datenbankpfad, QString* fehler)
{
    for (const QString& endung : namensendungen()) {
        const QString pfad = datenbankpfad + endung;
        if (!mitZweitemNamen(pfad))
            continue;
        const QString arbeit = pfad + eigenEndung;
        QFile::remove(arbeit);
        if (!Dateitausch::dauerhaftKopieren(pfad, arbeit, fehler))
            return false;
        // The copy keeps the file's rights (a copy is made for the owner only).
        QFile::setPermissions(arbeit, QFileInfo(pfad).permissions());
        if (!Dateitausch::ersetzen(arbeit, pfad, fehler)) {
            QFile::remove(arbeit);
            return false;
        }
    }
    return true;
}

QString Katalogtausch::resteEntfernen(const QString& datenbankpfad)
{
    QStringList reste;
    for (const QString& endung : namensendungen()) {
        for (const QString& datei : {probename(datenbankpfad) + endung, datenbankpfad + endung + eigenEndung}) {
            if (EigeneDatei::istEigeneDatei(datei) && QFile::remove(datei))
                reste << QDir::toNativeSeparators(datei);
        }
    }
    if (reste.isEmpty())
        return {};
    Dateitausch::ordnerSichern(QFileInfo(datenbankpfad).absolutePath());
    return QStringLiteral("Reste eines abgebrochenen Starts entfernt: %1").arg(reste.join(QStringLiteral(", ")));
}
