#include "app/arbeitsreste.h"

#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/sicherungsbau.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace {

const QString vermerkordner = QStringLiteral("laufende_exporte");
const QString designsetordner = QStringLiteral("designsets");
const QString bauordnerPraefix = QStringLiteral("lumenvia-paketbau-");
// A note holds one path; anything larger was not written by us.
constexpr qint64 vermerkHoechstBytes = 64 * 1024;

bool eigenerEintrag(const QString& pfad, bool ordner)
{
    return ordner ? EigeneDatei::istEigenerOrdner(pfad) : EigeneDatei::istEigeneDatei(pfad);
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

// The hidden working copy an export writes beside its target.
QRegularExpression exportkopieMuster(const QString& zielname)
{
    return QRegularExpression(QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(zielname)));
}

// The names beside `ziel` that have the form of a save file's working copy,
// and with `auchExport` those of an export's as well.
QStringList sicherungskopien(const QFileInfo& ziel, bool auchExport = false)
{
    const QRegularExpression muster = sicherungskopieMuster(ziel.fileName());
    const QRegularExpression exportmuster = exportkopieMuster(ziel.fileName());
    QStringList namen;
    for (const QString& name : ziel.absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (muster.match(name).hasMatch() || (auchExport && exportmuster.match(name).hasMatch()))
            namen << name;
    }
    return namen;
}

// Before the name of each working copy a note names as the run's own.
const QString gemachtSchluessel = QStringLiteral("gemacht\t");

struct Vermerk
{
    QString ziel;            // the target, absolute
    QStringList vorhanden;   // names of a copy's form that were there before
    QStringList gemacht;     // the run's own working copies
};

Vermerk vermerkLesen(const QString& pfad)
{
    Vermerk v;
    const EigeneDatei::Gelesen datei = EigeneDatei::lesen(pfad, vermerkHoechstBytes);
    if (datei.stand != EigeneDatei::Gelesen::Stand::Gelesen)
        return v;
    const QStringList zeilen = QString::fromUtf8(datei.inhalt).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    v.ziel = zeilen.value(0);
    for (const QString& zeile : zeilen.mid(1)) {
        if (zeile.startsWith(gemachtSchluessel))
            v.gemacht << zeile.mid(gemachtSchluessel.size());
        else
            v.vorhanden << zeile;
    }
    return v;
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
    // Never a note through a link to a folder elsewhere.
    if (!eigenerEintrag(ordner.path(), true))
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
    zeilen << sicherungskopien(ziel, true);
    // The run's own working copies are added once they exist
    // (`kopienVermerken`): a note without them, as an older version wrote
    // it, removes nothing.
    const QByteArray inhalt = (zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        datei.remove();
        return {};
    }
    return pfad;
}

void Arbeitsreste::kopienVermerken(const QString& vermerk)
{
    if (vermerk.isEmpty())
        return;
    Vermerk v = vermerkLesen(vermerk);
    const QFileInfo ziel(v.ziel);
    if (!ziel.isAbsolute())
        return;
    QStringList zeilen{ziel.absoluteFilePath()};
    zeilen << v.vorhanden;
    for (const QString& name : sicherungskopien(ziel, true)) {
        if (!v.vorhanden.contains(name) && !v.gemacht.contains(name)
            && eigenerEintrag(ziel.absoluteDir().filePath(name), false))
            v.gemacht << name;
    }
    for (const QString& name : std::as_const(v.gemacht))
        zeilen << gemachtSchluessel + name;
    Dateitausch::dauerhaftSchreiben(vermerk, (zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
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
        // Only the working copies the note names as the run's own, by
        // their exact generated name, in the target's folder, each as the
        // regular file of this user it was: a note naming other files or
        // another folder removes nothing else.
        const Vermerk v = vermerkLesen(pfad);
        const QFileInfo ziel(v.ziel);
        if (ziel.isAbsolute() && !ziel.fileName().isEmpty()) {
            const QDir zielordner = ziel.absoluteDir();
            const QRegularExpression sicherung = sicherungskopieMuster(ziel.fileName());
            const QRegularExpression export_ = exportkopieMuster(ziel.fileName());
            for (const QString& kopiename : v.gemacht) {
                const bool alsExport = export_.match(kopiename).hasMatch();
                if (!alsExport && !sicherung.match(kopiename).hasMatch())
                    continue;
                QStringList dateien{kopiename};
                if (alsExport)
                    dateien << kopiename + QStringLiteral("-journal");
                for (const QString& datei : dateien) {
                    const QString kopie = zielordner.filePath(datei);
                    if (eigenerEintrag(kopie, false) && QFile::remove(kopie))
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

QStringList Arbeitsreste::sicherungsresteAufraeumen(const QString& datenordner)
{
    QStringList entfernt;
    const QDir ordner(QDir(datenordner).filePath(QStringLiteral("sicherungen")));
    const auto entfernen = [&entfernt](const QString& pfad) {
        if (eigenerEintrag(pfad, false) && QFile::remove(pfad))
            entfernt << pfad;
    };
    for (const QString& name : Sicherungsbau::arbeitsnamen()) {
        for (const char* endung : {"", "-journal", "-wal", "-shm"})
            entfernen(ordner.filePath(name + QLatin1String(endung)));
    }
    static const QRegularExpression sicherungsname(QStringLiteral("^vesperon_\\d{8}-\\d{6}\\.sqlite3$"));
    for (const QFileInfo& f : ordner.entryInfoList({QStringLiteral("vesperon_*.sqlite3")},
                                                   QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive)) {
        const QString journal = f.absoluteFilePath() + QStringLiteral("-journal");
        if (sicherungsname.match(f.fileName()).hasMatch() && f.size() == 0 && eigenerEintrag(journal, false)
            && eigenerEintrag(f.absoluteFilePath(), false)) {
            entfernen(journal);
            entfernen(f.absoluteFilePath());
        }
    }
    return entfernt;
}
