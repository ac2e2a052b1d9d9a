#include "app/katalogoeffnung/begleitformat.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

quint32 gross32(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

enum class Oeffnung { Offen, Verboten, Fehler };

// Opened for reading only, never through a link, never waiting on a pipe.
Oeffnung oeffnen(QFile& datei, const QString& pfad)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? Oeffnung::Verboten : Oeffnung::Fehler;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Oeffnung::Fehler;
    }
    return Oeffnung::Offen;
#else
    datei.setFileName(pfad);
    if (datei.open(QIODevice::ReadOnly))
        return Oeffnung::Offen;
    return datei.error() == QFileDevice::PermissionsError ? Oeffnung::Verboten : Oeffnung::Fehler;
#endif
}

QByteArray lesenAb(QFile& datei, qint64 stelle, qint64 laenge)
{
    if (!datei.seek(stelle))
        return {};
    return datei.read(laenge);
}

// SQLite's longest path on this system: a longer name is none.
constexpr quint32 laengsterPfad = 512;

// The name as SQLite reads it: its length, its checksum and the journal's
// magic in the last 16 bytes, the name itself before them, up to its first
// zero byte; a checksum that does not add up names nothing.
QByteArray superjournalName(QFile& j)
{
    static const QByteArray magie = QByteArray::fromHex("d9d505f920a163d7");
    const qint64 laenge = j.size();
    if (laenge < 16)
        return {};
    const QByteArray schluss = lesenAb(j, laenge - 16, 16);
    if (schluss.size() < 16 || schluss.mid(8) != magie)
        return {};
    const quint32 n = gross32(schluss.constData());
    if (n == 0 || n >= laengsterPfad + 1 || qint64(n) > laenge - 16)
        return {};
    const QByteArray name = lesenAb(j, laenge - 16 - n, n);
    if (name.size() != qint64(n))
        return {};
    quint32 summe = gross32(schluss.constData() + 4);
    for (const char c : name)
        summe -= quint32(qint32(static_cast<signed char>(c)));
    if (summe != 0)
        return {};
    const qsizetype ende = name.indexOf('\0');
    return ende < 0 ? name : name.left(ende);
}

} // namespace

Begleitformat::Kopf Begleitformat::lesen(const QString& datei, const QString& endung)
{
    Kopf kopf;
    QFile seitendatei;
    const Oeffnung o = oeffnen(seitendatei, datei);
    kopf.verboten = o == Oeffnung::Verboten;
    if (o != Oeffnung::Offen)
        return kopf;
    if (endung == QLatin1String("-wal")) {
        const QByteArray anfang = seitendatei.read(4);
        const quint32 magie = anfang.size() == 4 ? gross32(anfang.constData()) : 0;
        kopf.mitInhalt = seitendatei.size() > 32 && (magie == 0x377f0682 || magie == 0x377f0683);
        return kopf;
    }
    const QByteArray erstes = seitendatei.read(1);
    kopf.mitInhalt = !erstes.isEmpty() && erstes[0] != 0;
    kopf.superjournal = superjournalName(seitendatei);
    return kopf;
}
