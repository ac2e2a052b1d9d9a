/*
 * Decides whether a failed write was due to a full disk and words the answer for the operator. Two
 * measurements carry the decision: a test write into the folder and the free room the system
 * reports; SQLite's failure kind only selects which of them count. File writers get probe, log
 * line and text in one call, while catalogue writers ask first and then fetch the message, which
 * also logs. Nothing is remembered between calls, so an answer holds only for the moment it was
 * measured.
 */
#include "app/speicherplatz.h"

#include "app/betriebsprotokoll.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr int probeBytes = 16 * 1024;

} // namespace

QString Speicherplatz::meldung()
{
    return tr("Auf dem Datenträger ist kein Platz mehr. Bitte Speicherplatz freigeben (nicht mehr benötigte "
              "Dateien löschen oder auf einen anderen Datenträger verschieben) und erneut versuchen.");
}

QString Speicherplatz::meldung(const QString& ordner)
{
    return mitOrdner(meldung(), ordner);
}

QString Speicherplatz::mitOrdner(const QString& text, const QString& ordner)
{
    // Both values go in with one `arg` call, so a folder name containing "%1" or "%2" is not taken
    // for a placeholder.
    return tr("%1\n\nVoll ist der Datenträger mit dem Ordner:\n%2").arg(text, QDir::toNativeSeparators(ordner));
}

bool Speicherplatz::katalogOhnePlatz(const QString& datenbankpfad, qint64 bedarf)
{
    const QString ordner = QFileInfo(datenbankpfad).absolutePath();
    // The probe alone would pass a disk with 5 MB left when `bedarf` is 40 MB; the comparison
    // catches that.
    return ordnerVoll(ordner) || platzKleinerAls(ordner, bedarf);
}

bool Speicherplatz::datentraegerVoll(Sqlitefehler::Art art, const QString& ordner, qint64 bedarf)
{
    switch (art) {
    case Sqlitefehler::Art::Voll:
        return ordnerVoll(ordner) || platzKleinerAls(ordner, bedarf);
    case Sqlitefehler::Art::Unzugaenglich:
    case Sqlitefehler::Art::EinAusgabe:
    case Sqlitefehler::Art::Sonstiges:
        // `bedarf` is left out here: little room does not explain these failures, only a refused
        // write does.
        return ordnerVoll(ordner);
    default:
        return false;
    }
}

bool Speicherplatz::katalogVoll(Sqlitefehler::Art art, const QString& datenbankpfad)
{
    const QFileInfo katalog(datenbankpfad);
    // A missing catalogue has size 0, and no free room is smaller than that, so then the test
    // write alone decides.
    return datentraegerVoll(art, katalog.absolutePath(), katalog.size());
}

bool Speicherplatz::platzKleinerAls(const QString& ordner, qint64 bytes)
{
    const QStorageInfo platz(ordner);
    return platz.isValid() && platz.bytesAvailable() >= 0 && platz.bytesAvailable() < bytes;
}

bool Speicherplatz::ordnerVoll(const QString& ordner)
{
#ifdef Q_OS_UNIX
    // Named after this process, created exclusively and never through a
    // link: it can only be the probe's own file.
    const QByteArray pfad = QFile::encodeName(
            QDir(ordner).filePath(QStringLiteral(".lumenvia-platzprobe-%1").arg(::getpid())));
    // Other reasons for a failed open, such as a missing folder or no write permission, count as
    // not full.
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == ENOSPC || errno == EDQUOT;
    const QByteArray block(probeBytes, '\0');
    bool voll = false;
    qsizetype geschrieben = 0;
    while (geschrieben < block.size()) {
        // A nearly full disk may take only part: after 4096 of 16384 bytes the next call offers
        // the remaining 12288 and gets the error.
        const ssize_t n = ::write(fd, block.constData() + geschrieben, static_cast<size_t>(block.size() - geschrieben));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            voll = errno == ENOSPC || errno == EDQUOT;
            break;
        }
        geschrieben += n;
    }
    // Some file systems assign the blocks only on flushing, so a lack of space can surface here
    // after every write succeeded.
    if (!voll && ::fsync(fd) != 0)
        voll = errno == ENOSPC || errno == EDQUOT;
    ::close(fd);
    ::unlink(pfad.constData());
    return voll;
#else
    Q_UNUSED(ordner);
    return false;
#endif
}

bool Speicherplatz::dateiMeldetVoll(const QFileDevice& datei, const QString& ordner)
{
    // Qt's resource error stands for a full disk on a write, but also for
    // other shortages (open files), and its text is translated: the
    // folder's own answer (the system's error code) decides.
    Q_UNUSED(datei);
    return ordnerVoll(ordner);
}

QString Speicherplatz::dateifehler(const QFileDevice& datei, const QString& zielpfad, const QString& datenbankpfad)
{
    if (!dateiMeldetVoll(datei, QFileInfo(zielpfad).absolutePath()))
        return datei.errorString();
    protokollieren(datenbankpfad, QDir::toNativeSeparators(zielpfad), datei.errorString());
    return meldung(QFileInfo(zielpfad).absolutePath());
}

QString Speicherplatz::katalogVollMelden(const QString& datenbankpfad, const QString& wobei,
                                        const QString& treibertext)
{
    protokollieren(datenbankpfad, wobei, treibertext);
    return meldung(QFileInfo(datenbankpfad).absolutePath());
}

void Speicherplatz::protokollieren(const QString& datenbankpfad, const QString& wobei, const QString& treibertext)
{
    // On a full disk this line may not find room either; the message log
    // keeps it then.
    const QString zeile = QStringLiteral("%1: kein Platz auf dem Datenträger (%2)").arg(wobei, treibertext);
    qWarning().noquote() << zeile;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Speicherplatz"), zeile);
}
