#include "design/designsets.h"

#include "app/fehlertext.h"
#include "design/designsetintern.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace designsetintern {

QString verbindungsname(const char* zweck)
{
    return QStringLiteral("designset_%1_%2")
        .arg(QLatin1String(zweck), QUuid::createUuid().toString(QUuid::WithoutBraces));
}

} // namespace designsetintern

namespace {

const QString designmapName = QStringLiteral("designmap.json");

// The identifier rule of designmap.json: only such a name can be a set
// folder, and it can never name a sub-folder of another set or climb out.
bool istKennung(const QString& id)
{
    static const QRegularExpression muster(QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9][a-z0-9_-]{0,63}")));
    return muster.match(id).hasMatch();
}

} // namespace

QString Designsets::ablageVorgabe()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("designsets"));
}

Designset Designsets::ladenAusOrdner(const QString& ordner, QString* fehler)
{
    QFile datei(QDir(ordner).filePath(designmapName));
    if (!datei.open(QIODevice::ReadOnly)) {
        fehlerSetzen(fehler, tr("Im Ordner liegt keine designmap.json: %1").arg(QDir::toNativeSeparators(ordner)));
        return Designset();
    }
    return ausJson(datei.readAll(), QFileInfo(ordner).absoluteFilePath(), fehler);
}

QList<Designset> Designsets::verfuegbare(const QString& ablage)
{
    QList<Designset> sets;
    const QDir dir(ablage);
    const QStringList namen = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : namen) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        Designset set = ladenAusOrdner(dir.filePath(name));
        if (!set.id.isEmpty() && set.id == name)
            sets.append(set);
    }
    // The user's collation (the program's locale follows the user's).
    const QCollator sortierung{QLocale()};
    std::sort(sets.begin(), sets.end(),
              [&sortierung](const Designset& a, const Designset& b) { return sortierung.compare(a.name, b.name) < 0; });
    return sets;
}

Designset Designsets::laden(const QString& ablage, const QString& id, QString* fehler)
{
    if (id.isEmpty() || !sichererPfad(id)) {
        fehlerSetzen(fehler, tr("Kein Designset gewählt."));
        return Designset();
    }
    Designset set = ladenAusOrdner(QDir(ablage).filePath(id), fehler);
    if (set.id.isEmpty())
        return set;
    if (set.id != id) {
        fehlerSetzen(fehler, tr("Ordner und Kennung des Sets passen nicht zusammen: %1").arg(id));
        return Designset();
    }
    return set;
}

bool Designsets::entfernen(const QString& ablage, const QString& id, QString* fehler)
{
    // Only a name that can be a set folder is removed: a safe relative path
    // such as "abc/schriften" would otherwise delete part of another set.
    if (!istKennung(id)) {
        fehlerSetzen(fehler, tr("Kein Designset gewählt."));
        return false;
    }
    const QString ordner = QDir(ablage).filePath(id);
    const QFileInfo info(ordner);
    bool entfernt = true;
    if (info.isSymLink()) {
        // Remove the link itself, never what it points to.
        entfernt = QFile::remove(ordner);
    } else if (info.isDir()) {
        QDir dir(ordner);
        entfernt = dir.removeRecursively();
    }
    if (!entfernt) {
        fehlerSetzen(fehler, tr("Das Set konnte nicht vollständig entfernt werden: %1").arg(QDir::toNativeSeparators(ordner)));
        return false;
    }
    return true;
}
