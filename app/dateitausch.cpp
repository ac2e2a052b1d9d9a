#include "app/dateitausch.h"

#include "app/fehlertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
QString systemfehler()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif

QString ordnerVon(const QString& pfad)
{
    return QFileInfo(pfad).absolutePath();
}

} // namespace

void Dateitausch::ordnerSichern(const QString& ordner)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(ordner);
#endif
}

bool Dateitausch::dauerhaftKopieren(const QString& quelle, const QString& ziel, QString* fehler)
{
    QFile von(quelle);
    QFile nach(ziel);
    if (!von.open(QIODevice::ReadOnly)) {
        fehlerSetzen(fehler, QStringLiteral("%1 ließ sich nicht lesen: %2").arg(quelle, von.errorString()));
        return false;
    }
    // Never over an existing file: that could be the very one to keep.
    if (!nach.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fehlerSetzen(fehler, QStringLiteral("%1 ließ sich nicht anlegen: %2").arg(ziel, nach.errorString()));
        return false;
    }
    nach.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A copy costs no more than the data it keeps: a hole of the source (a
    // file made sparse) is skipped, and so is a block of zeros, which the
    // copy keeps as a hole; only the length is set at the end.
    constexpr qint64 block = 1 << 20;
    const qint64 laenge = von.size();
    const QByteArray nullen(block, '\0');
    QString grund;
    qint64 stelle = 0;
    while (grund.isEmpty() && stelle < laenge) {
#ifdef Q_OS_UNIX
        const off_t daten = ::lseek(von.handle(), static_cast<off_t>(stelle), SEEK_DATA);
        if (daten < 0 && errno == ENXIO) {
            stelle = laenge; // only a hole is left
            break;
        }
        if (daten > stelle) {
            stelle = daten;
            continue;
        }
#endif
        if (!von.seek(stelle)) {
            grund = QStringLiteral("%1 ließ sich nicht lesen: %2").arg(quelle, von.errorString());
            break;
        }
        const QByteArray teil = von.read(qMin(block, laenge - stelle));
        if (teil.isEmpty()) {
            if (von.error() != QFileDevice::NoError)
                grund = QStringLiteral("%1 ließ sich nicht lesen: %2").arg(quelle, von.errorString());
            break;
        }
        const bool nurNullen = std::memcmp(teil.constData(), nullen.constData(), static_cast<size_t>(teil.size())) == 0;
        // A write the system cuts short (the disk filled up in its middle)
        // carries no error yet: the rest is written again, and that write
        // then fails with the system's own reason.
        qint64 geschrieben = 0;
        bool gesetzt = nurNullen || nach.seek(stelle);
        while (gesetzt && !nurNullen && geschrieben < teil.size()) {
            const qint64 n = nach.write(teil.constData() + geschrieben, teil.size() - geschrieben);
            if (n <= 0)
                gesetzt = false;
            else
                geschrieben += n;
        }
        if (!gesetzt)
            grund = QStringLiteral("%1 ließ sich nicht schreiben: %2").arg(ziel, nach.errorString());
        stelle += teil.size();
    }
    if (grund.isEmpty() && nach.size() != stelle && !nach.resize(stelle))
        grund = QStringLiteral("%1 ließ sich nicht schreiben: %2").arg(ziel, nach.errorString());
    if (grund.isEmpty() && !nach.flush())
        grund = QStringLiteral("%1 ließ sich nicht schreiben: %2").arg(ziel, nach.errorString());
#ifdef Q_OS_UNIX
    if (grund.isEmpty() && ::fsync(nach.handle()) != 0)
        grund = QStringLiteral("%1 ließ sich nicht auf den Datenträger schreiben: %2").arg(ziel, systemfehler());
#endif
    nach.close();
    if (!grund.isEmpty()) {
        fehlerSetzen(fehler, grund);
        QFile::remove(ziel);
        return false;
    }
    ordnerSichern(ordnerVon(ziel));
    return true;
}

bool Dateitausch::dauerhaftSchreiben(const QString& ziel, const QByteArray& inhalt, QString* fehler)
{
    const QString arbeitsname = ziel + QStringLiteral(".neu");
    QFile::remove(arbeitsname);
    QFile datei(arbeitsname);
    // Made anew, never opened through a link left under the working name;
    // the rename then replaces whatever stood under `ziel`, a link included,
    // and never writes into what a link points to.
    bool ok = datei.open(QIODevice::WriteOnly | QIODevice::NewOnly)
              && datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
              && datei.write(inhalt) == inhalt.size() && datei.flush();
    QString grund = datei.errorString();
#ifdef Q_OS_UNIX
    if (ok && ::fsync(datei.handle()) != 0) {
        ok = false;
        grund = systemfehler();
    }
#endif
    datei.close();
    if (!ok || !ersetzen(arbeitsname, ziel, fehler)) {
        if (!ok)
            fehlerSetzen(fehler, QStringLiteral("%1 ließ sich nicht schreiben: %2").arg(ziel, grund));
        QFile::remove(arbeitsname);
        return false;
    }
    return true;
}

bool Dateitausch::zweitenNamenGeben(const QString& quelle, const QString& ziel, QString* fehler)
{
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) == 0) {
        ordnerSichern(ordnerVon(ziel));
        return true;
    }
    if (errno == EEXIST) {
        fehlerSetzen(fehler, QStringLiteral("Die Datei %1 besteht schon.").arg(ziel));
        return false;
    }
#endif
    // Without hard links: a copy under a working name, renamed once whole.
    const QString arbeitsname = ziel + QStringLiteral(".neu");
    QFile::remove(arbeitsname);
    if (!dauerhaftKopieren(quelle, arbeitsname, fehler))
        return false;
    if (!verschieben(arbeitsname, ziel, fehler)) {
        QFile::remove(arbeitsname);
        return false;
    }
    return true;
}

bool Dateitausch::ersetzen(const QString& quelle, const QString& ziel, QString* fehler)
{
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) != 0) {
        fehlerSetzen(fehler, QStringLiteral("%1 ließ sich nicht nach %2 verschieben: %3")
                                     .arg(quelle, ziel, systemfehler()));
        return false;
    }
    ordnerSichern(ordnerVon(ziel));
    return true;
#else
    QFile::remove(ziel);
    return verschieben(quelle, ziel, fehler);
#endif
}

bool Dateitausch::verschieben(const QString& quelle, const QString& ziel, QString* fehler)
{
    QFile datei(quelle);
    if (!datei.rename(ziel)) {
        fehlerSetzen(fehler, QStringLiteral("%1 ließ sich nicht nach %2 verschieben: %3")
                                     .arg(quelle, ziel, datei.errorString()));
        return false;
    }
    ordnerSichern(ordnerVon(ziel));
    return true;
}
