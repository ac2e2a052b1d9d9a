// Installing design sets into the storage folder: a complete set is built in
// a hidden temporary folder, checked, and only then put in place by renaming.
#include "design/designsets.h"

#include "app/fehlertext.h"
#include "app/speicherplatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <cmath>

namespace {

const QString beispieleName = QStringLiteral(".beispiele.json");
// The member of the record that remembers, per id, the example version for
// which an own set of that id was already reported. Its name can never be a
// set's id, so it is never taken for an installed example.
const QString eigeneGemeldetName = QStringLiteral(".eigene_gemeldet");

QString neueUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Removes the temporary folder on every way out unless told it was moved.
class Bauordner
{
public:
    explicit Bauordner(const QString& pfad)
        : pfad(pfad)
    {
    }
    ~Bauordner()
    {
        if (!uebergeben)
            QDir(pfad).removeRecursively();
    }
    Bauordner(const Bauordner&) = delete;
    Bauordner& operator=(const Bauordner&) = delete;

    const QString pfad;
    bool uebergeben = false;
};

// The files a folder import takes, relative to the folder, without
// duplicates: the description, the named fonts and logos, the licence texts.
QStringList ordnerDateien(const QString& ordner, const Designset& set)
{
    QStringList liste{QStringLiteral("designmap.json")};
    for (const DesignsetSchriftdatei& datei : set.schriftdateien)
        liste << datei.datei;
    for (const QString& logo : set.logos)
        liste << logo;
    const QStringList muster{QStringLiteral("*.txt"), QStringLiteral("*.md"), QStringLiteral("OFL*"),
                             QStringLiteral("LICENSE*")};
    for (const QString& unter : {QString(), QStringLiteral("schriften"), QStringLiteral("logos"),
                                 QStringLiteral("lizenzen")}) {
        const QDir dir(unter.isEmpty() ? ordner : QDir(ordner).filePath(unter));
        const QStringList namen = dir.entryList(muster, QDir::Files, QDir::Name);
        for (const QString& name : namen)
            liste << (unter.isEmpty() ? name : unter + QLatin1Char('/') + name);
    }
    liste.removeDuplicates();
    return liste;
}

// Only a plain file whose real place is inside the set folder is copied: a
// link could otherwise bring any file of the computer into the storage.
bool kopierbar(const QString& ordner, const QString& quelle)
{
    const QFileInfo info(quelle);
    if (!info.isFile() || info.isSymLink())
        return false;
    return info.canonicalFilePath().startsWith(QFileInfo(ordner).canonicalFilePath() + QLatin1Char('/'));
}

bool ordnerKopieren(const QString& ordner, const Designset& set, const QString& ziel, QString* fehler)
{
    const QStringList dateien = ordnerDateien(ordner, set);
    for (const QString& relativ : dateien) {
        const QString quelle = QDir(ordner).filePath(relativ);
        if (!Designsets::sichererPfad(relativ) || !kopierbar(ordner, quelle))
            continue;
        const QString zielDatei = QDir(ziel).filePath(relativ);
        const QString zielOrdner = QFileInfo(zielDatei).absolutePath();
        if (!QDir().mkpath(zielOrdner)) {
            fehlerSetzen(fehler, Designsets::tr("Ordner konnte nicht angelegt werden: %1").arg(zielOrdner));
            return false;
        }
        QFile::remove(zielDatei);
        if (!QFile::copy(quelle, zielDatei)) {
            fehlerSetzen(fehler, Designsets::tr("Datei konnte nicht kopiert werden: %1").arg(quelle));
            return false;
        }
    }
    return true;
}

QJsonObject beispieleLesen(const QString& ablage)
{
    QFile f(QDir(ablage).filePath(beispieleName));
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// After a failed copy or unpack into the storage: a full disk is named as
// such, with the storage's folder, instead of blaming the source file.
void vollenDatentraegerNennen(const QString& ablage, QString* fehler)
{
    if (!Speicherplatz::ordnerVoll(ablage))
        return;
    Speicherplatz::protokollieren(QString(), QStringLiteral("Designset-Import nach %1").arg(ablage),
                                  fehler ? *fehler : QString());
    fehlerSetzen(fehler, Speicherplatz::meldung(ablage));
}

int erfassteVersion(const QJsonObject& record, const QString& id)
{
    const QJsonValue wert = record.value(id);
    if (!wert.isDouble())
        return 0;
    const double d = wert.toDouble();
    if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return 0;
    return int(d);
}

} // namespace

QString Designsets::importieren(const QString& quelle, const QString& ablage, QString* fehler)
{
    const QFileInfo quellInfo(quelle);
    if (!quellInfo.exists()) {
        fehlerSetzen(fehler, tr("Nicht gefunden: %1").arg(QDir::toNativeSeparators(quelle)));
        return QString();
    }
    if (!QDir().mkpath(ablage)) {
        fehlerSetzen(fehler, tr("Ablage für Designsets nicht beschreibbar: %1").arg(QDir::toNativeSeparators(ablage)));
        return QString();
    }
    Bauordner bau(QDir(ablage).filePath(QStringLiteral(".import-") + neueUuid()));

    if (quellInfo.isDir()) {
        const Designset quellSet = ladenAusOrdner(quelle, fehler);
        if (quellSet.id.isEmpty())
            return QString();
        if (!QDir().mkpath(bau.pfad)) {
            fehlerSetzen(fehler, tr("Ordner konnte nicht angelegt werden: %1").arg(bau.pfad));
            vollenDatentraegerNennen(ablage, fehler);
            return QString();
        }
        if (!ordnerKopieren(quellInfo.absoluteFilePath(), quellSet, bau.pfad, fehler)) {
            vollenDatentraegerNennen(ablage, fehler);
            return QString();
        }
    } else if (!paketEntpacken(quellInfo.absoluteFilePath(), bau.pfad, fehler)) {
        vollenDatentraegerNennen(ablage, fehler);
        return QString();
    }

    const Designset set = ladenAusOrdner(bau.pfad, fehler);
    if (set.id.isEmpty())
        return QString();
    QString aufloeseFehler;
    if (aufloesen(set, QString(), &aufloeseFehler).id.isEmpty()) {
        fehlerSetzen(fehler, aufloeseFehler);
        return QString();
    }

    const QString ziel = QDir(ablage).filePath(set.id);
    QString halter;
    const QFileInfo zielInfo(ziel);
    if (zielInfo.exists() || zielInfo.isSymLink()) {
        halter = QDir(ablage).filePath(QStringLiteral(".alt-%1-%2").arg(set.id, neueUuid()));
        if (!QDir().rename(ziel, halter)) {
            fehlerSetzen(fehler, tr("Das vorhandene Set \"%1\" konnte nicht ersetzt werden (Datei in Benutzung?).")
                                     .arg(set.name));
            return QString();
        }
    }
    if (!QDir().rename(bau.pfad, ziel)) {
        if (!halter.isEmpty())
            QDir().rename(halter, ziel);
        fehlerSetzen(fehler, tr("Das Set konnte nicht abgelegt werden: %1").arg(QDir::toNativeSeparators(ziel)));
        return QString();
    }
    bau.uebergeben = true;
    if (!halter.isEmpty()) {
        if (QFileInfo(halter).isSymLink())
            QFile::remove(halter);
        else
            QDir(halter).removeRecursively();
    }
    return set.id;
}

QStringList Designsets::beispieleEinspielen(const QString& quelle, const QString& ablage, QString* fehler)
{
    QStringList installiert;
    const QDir quellOrdner(quelle);
    if (quelle.isEmpty() || !quellOrdner.exists())
        return installiert;

    QJsonObject record = beispieleLesen(ablage);
    bool geaendert = false;
    QStringList zeilen;
    const QStringList pakete =
        quellOrdner.entryList({QStringLiteral("*.lumenviadesign")}, QDir::Files, QDir::Name);
    for (const QString& name : pakete) {
        const QString datei = quellOrdner.filePath(name);
        QString text;
        const Designset set = ausJson(paketDesignmap(datei, &text), QString(), &text);
        if (set.id.isEmpty()) {
            zeilen << QStringLiteral("%1: %2").arg(name, text);
            continue;
        }
        if (set.version <= erfassteVersion(record, set.id))
            continue;
        // A set of that id that no example put there is the user's own: an
        // example never replaces it.
        // It is reported once, when first found, not at every start.
        if (!record.contains(set.id) && QFileInfo::exists(QDir(ablage).filePath(set.id))) {
            QJsonObject gemeldet = record.value(eigeneGemeldetName).toObject();
            if (set.version > erfassteVersion(gemeldet, set.id)) {
                zeilen << QStringLiteral("%1: %2").arg(
                    name,
                    tr("Ein eigenes Designset mit der Kennung „%1“ ist schon vorhanden und bleibt erhalten.").arg(set.id));
                gemeldet.insert(set.id, set.version);
                record.insert(eigeneGemeldetName, gemeldet);
                geaendert = true;
            }
            continue;
        }
        const QString id = importieren(datei, ablage, &text);
        if (id.isEmpty()) {
            zeilen << QStringLiteral("%1: %2").arg(name, text);
            continue;
        }
        record.insert(id, set.version);
        installiert << id;
        geaendert = true;
    }
    if (geaendert) {
        // Unrecorded, the examples come again at the next start; the
        // operator learns why.
        const QString recordPfad = QDir(ablage).filePath(beispieleName);
        QSaveFile f(recordPfad);
        const QByteArray inhalt = QJsonDocument(record).toJson(QJsonDocument::Indented);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush() || !f.commit()) {
            const QString grund = Speicherplatz::dateifehler(f, recordPfad, QString());
            f.cancelWriting();
            zeilen << tr("Die Liste der eingespielten Beispiel-Designsets konnte nicht gespeichert werden (%1): %2")
                              .arg(QDir::toNativeSeparators(recordPfad), grund);
        }
    }
    fehlerSetzen(fehler, zeilen.join(QLatin1Char('\n')));
    return installiert;
}
