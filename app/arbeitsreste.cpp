#include "app/arbeitsreste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString vermerkordner = QStringLiteral("laufende_exporte");
const QString bauordnerPraefix = QStringLiteral("lumenvia-paketbau-");
// A note holds one path; anything larger was not written by us.
constexpr qint64 vermerkHoechstBytes = 64 * 1024;

// A regular file or folder of this user, not a link to one.
bool eigenerEintrag(const QString& pfad, bool ordner)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    return ordner ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
#else
    const QFileInfo info(pfad);
    return !info.isSymLink() && (ordner ? info.isDir() : info.isFile());
#endif
}

bool prozessLaeuft(qint64 pid)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
#ifdef Q_OS_UNIX
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    return true;
#endif
}

} // namespace

void Arbeitsreste::kopienEntfernen(const QString& zielpfad)
{
    const QFileInfo ziel(zielpfad);
    if (ziel.fileName().isEmpty())
        return;
    const QRegularExpression rest(QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}(-journal)?$")
                                          .arg(QRegularExpression::escape(ziel.fileName())));
    const QDir ordner = ziel.absoluteDir();
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const QString pfad = ordner.filePath(name);
        if (rest.match(name).hasMatch() && eigenerEintrag(pfad, false))
            QFile::remove(pfad);
    }
}

QString Arbeitsreste::vermerken(const QString& datenbankpfad, const QString& zielpfad)
{
    if (datenbankpfad.isEmpty())
        return {};
    const QDir ordner(QDir(QFileInfo(datenbankpfad).absolutePath()).filePath(vermerkordner));
    if (!ordner.exists() && !QDir().mkpath(ordner.path()))
        return {};
    const QString pfad = ordner.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    const QByteArray inhalt = QFileInfo(zielpfad).absoluteFilePath().toUtf8();
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        datei.remove();
        return {};
    }
    return pfad;
}

void Arbeitsreste::vermerkLoeschen(const QString& vermerk)
{
    if (vermerk.isEmpty())
        return;
    QFile::remove(vermerk);
    // The folder goes with its last note (rmdir leaves a folder with others).
    QDir().rmdir(QFileInfo(vermerk).absolutePath());
}

QString Arbeitsreste::bauordnerVorlage()
{
    return QDir::temp().filePath(bauordnerPraefix + QString::number(QCoreApplication::applicationPid())
                                 + QStringLiteral("-XXXXXX"));
}

QStringList Arbeitsreste::aufraeumen(const QString& datenordner, const QString& tempordner)
{
    QStringList entfernt;

    const QDir vermerke(QDir(datenordner).filePath(vermerkordner));
    static const QRegularExpression vermerkname(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.txt$"));
    for (const QString& name : vermerke.entryList(QDir::Files | QDir::NoSymLinks)) {
        const QString pfad = vermerke.filePath(name);
        if (!vermerkname.match(name).hasMatch() || !eigenerEintrag(pfad, false))
            continue;
        QFile datei(pfad);
        if (datei.size() <= vermerkHoechstBytes && datei.open(QIODevice::ReadOnly)) {
            const QString ziel = QString::fromUtf8(datei.readAll());
            datei.close();
            if (QFileInfo(ziel).isAbsolute()) {
                const QFileInfo zielInfo(ziel);
                const QStringList vorher = zielInfo.absoluteDir().entryList(QDir::Files | QDir::Hidden);
                kopienEntfernen(ziel);
                const QStringList nachher = zielInfo.absoluteDir().entryList(QDir::Files | QDir::Hidden);
                for (const QString& n : vorher) {
                    if (!nachher.contains(n))
                        entfernt << zielInfo.absoluteDir().filePath(n);
                }
            }
        }
        QFile::remove(pfad);
    }
    QDir().rmdir(vermerke.path());

    static const QRegularExpression bauname(QStringLiteral("^%1(\\d{1,10})-[A-Za-z0-9]{6}$").arg(bauordnerPraefix));
    const QDir temp(tempordner);
    for (const QString& name : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QRegularExpressionMatch treffer = bauname.match(name);
        const QString pfad = temp.filePath(name);
        if (!treffer.hasMatch() || !eigenerEintrag(pfad, true) || prozessLaeuft(treffer.captured(1).toLongLong()))
            continue;
        // Removes links inside as links, never what they point to.
        if (QDir(pfad).removeRecursively())
            entfernt << pfad;
    }
    return entfernt;
}
