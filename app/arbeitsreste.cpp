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
const QString designsetordner = QStringLiteral("designsets");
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

// The working copy Qt's save file writes beside its target: the target's
// name, a dot and six letters or digits.
QRegularExpression sicherungskopieMuster(const QString& zielname)
{
    return QRegularExpression(
            QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(zielname)));
}

// The names beside `ziel` that have the form of a save file's working copy.
QStringList sicherungskopien(const QFileInfo& ziel)
{
    const QRegularExpression muster = sicherungskopieMuster(ziel.fileName());
    QStringList namen;
    for (const QString& name : ziel.absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (muster.match(name).hasMatch())
            namen << name;
    }
    return namen;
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
    // The first line names the target. Files of a working copy's form that
    // are there already are the user's own and listed after it: the
    // clean-up after a killed run leaves them alone.
    const QFileInfo ziel(zielpfad);
    QStringList zeilen{ziel.absoluteFilePath()};
    zeilen << sicherungskopien(ziel);
    // Every line ends with a line break; a note of an older version holds
    // only the target, without one, and lists nothing.
    const QByteArray inhalt = (zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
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
            const QString text = QString::fromUtf8(datei.readAll());
            datei.close();
            const bool mitListe = text.endsWith(QLatin1Char('\n'));
            const QStringList zeilen = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            const QString ziel = zeilen.value(0);
            if (QFileInfo(ziel).isAbsolute()) {
                const QFileInfo zielInfo(ziel);
                const QDir zielordner = zielInfo.absoluteDir();
                const QStringList vorher = zielordner.entryList(QDir::Files | QDir::Hidden);
                kopienEntfernen(ziel);
                const QStringList nachher = zielordner.entryList(QDir::Files | QDir::Hidden);
                for (const QString& n : vorher) {
                    if (!nachher.contains(n))
                        entfernt << zielordner.filePath(n);
                }
                // The save file's copy of the killed run: matched by its
                // exact form, and never one that was there before the run.
                const QStringList vorhandene = zeilen.mid(1);
                for (const QString& name : mitListe ? sicherungskopien(zielInfo) : QStringList()) {
                    const QString kopie = zielordner.filePath(name);
                    if (!vorhandene.contains(name) && eigenerEintrag(kopie, false) && QFile::remove(kopie))
                        entfernt << kopie;
                }
            }
        }
        QFile::remove(pfad);
    }
    QDir().rmdir(vermerke.path());

    // The build folder of a design-set import that was killed before it
    // was renamed into place.
    static const QRegularExpression importname(QStringLiteral(
            "^\\.import-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QDir designsets(QDir(datenordner).filePath(designsetordner));
    for (const QString& name : designsets.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString pfad = designsets.filePath(name);
        if (importname.match(name).hasMatch() && eigenerEintrag(pfad, true) && QDir(pfad).removeRecursively())
            entfernt << pfad;
    }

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
