#include "app/sicherungsfolge.h"

#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/katalogoeffnung/begleitprobe.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

const QString katalogname = QStringLiteral("vesperon.sqlite3");
const QString gerettetDatei = QStringLiteral(".gerettet");
constexpr qint64 vermerkHoechstBytes = 64;
constexpr qint64 gerettetHoechstBytes = 64 * 1024;

// By number, copies of one number by the time in their names (or their
// files' last change where a name has none). What cannot be read (-1) ranks
// below every number read, among its kind by the time.
std::pair<qint64, QDateTime> rang(const QString& pfad)
{
    const qint64 nummer = Sicherungsfolge::startnummer(pfad);
    QDateTime zeit = Sicherungsfolge::namenszeit(pfad);
    if (!zeit.isValid())
        zeit = QFileInfo(pfad).lastModified();
    return {nummer, zeit};
}

// A number read as SQLite reads it, or -1 when the query fails.
qint64 zahl(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

QStringList gerettete(const QDir& ordner)
{
    const EigeneDatei::Gelesen vermerk = EigeneDatei::lesen(ordner.filePath(gerettetDatei), gerettetHoechstBytes);
    if (vermerk.stand != EigeneDatei::Gelesen::Stand::Gelesen)
        return {};
    return QString::fromUtf8(vermerk.inhalt).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

qint64 Sicherungsfolge::startnummerIn(const QSqlDatabase& db)
{
    const qint64 tabellen = zahl(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                                    "AND name IN ('programmlauf', 'sqlite_sequence')"));
    if (tabellen <= 0)
        return tabellen;
    // The counter keeps the number of runs whose rows are gone.
    return std::max(zahl(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM programmlauf")),
                    zahl(db, QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM sqlite_sequence "
                                            "WHERE name = 'programmlauf'")));
}

QString Sicherungsfolge::startnummerVermerk(const QString& ordner)
{
    return QDir(ordner).filePath(QStringLiteral(".startnummer"));
}

namespace {

// A raw copy holds the catalogue as it lay, with the side files SQLite
// would read: its state is the one SQLite makes of the pair.
qint64 rohkopieStartnummer(const QString& ordner)
{
    const EigeneDatei::Gelesen vermerk =
            EigeneDatei::lesen(Sicherungsfolge::startnummerVermerk(ordner), vermerkHoechstBytes);
    bool zahlGelesen = false;
    const qint64 vermerkt = vermerk.stand == EigeneDatei::Gelesen::Stand::Gelesen
                                    ? QString::fromUtf8(vermerk.inhalt).trimmed().toLongLong(&zahlGelesen)
                                    : -1;
    if (zahlGelesen)
        return vermerkt;
    const QString katalog = QDir(ordner).filePath(katalogname);
    Begleitprobe::Seitendateien seitendateien;
    for (const QString& endung : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (EigeneDatei::istEigeneDatei(katalog + endung) && QFileInfo(katalog + endung).size() > 0)
            seitendateien.append({endung, katalog + endung});
    }
    if (seitendateien.isEmpty())
        return Sicherungsfolge::startnummer(katalog);
    return Begleitprobe::probieren(katalog, seitendateien).mit.startnummer;
}

} // namespace

qint64 Sicherungsfolge::startnummer(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isDir())
        return rohkopieStartnummer(pfad);
    if (!info.isFile())
        return -1;
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    qint64 nummer = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        // Read-only, and a lock held elsewhere is not waited for: the copy
        // is then simply not judged.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open())
            nummer = startnummerIn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return nummer;
}

qint64 Sicherungsfolge::hoechsteStartnummer(const QString& datenordner)
{
    const QDir ordner(QDir(datenordner).filePath(QStringLiteral("sicherungen")));
    qint64 hoechste = 0;
    for (const QFileInfo& f : ordner.entryInfoList({QStringLiteral("vesperon_*.sqlite3"),
                                                    QStringLiteral("beschaedigt_vesperon_*.sqlite3"),
                                                    QStringLiteral("rohkopie_*")},
                                                   QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks
                                                           | QDir::CaseSensitive))
        hoechste = std::max(hoechste, startnummer(f.absoluteFilePath()));
    return hoechste;
}

bool Sicherungsfolge::zaehlerNachziehen(const QString& datenbankpfad)
{
    const qint64 hoechste = hoechsteStartnummer(QFileInfo(datenbankpfad).absolutePath());
    if (hoechste <= 0)
        return true;
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    QString fehler;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(datenbankpfad);
        if (!db.open()) {
            fehler = db.lastError().text();
        } else {
            // SQLite numbers the next row of an AUTOINCREMENT table above
            // the counter it keeps in this table, which it lets be written.
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = :n WHERE name = 'programmlauf' AND seq < :n"));
            q.bindValue(QStringLiteral(":n"), hoechste);
            bool ok = q.exec();
            if (ok) {
                q.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT 'programmlauf', :n WHERE "
                                         "NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'programmlauf')"));
                q.bindValue(QStringLiteral(":n"), hoechste);
                ok = q.exec();
            }
            if (!ok)
                fehler = q.lastError().text();
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (fehler.isEmpty())
        return true;
    qWarning().noquote() << "Zähler der Programmläufe konnte nicht nachgezogen werden:" << fehler;
    return false;
}

QDateTime Sicherungsfolge::namenszeit(const QString& pfad)
{
    static const QRegularExpression muster(QStringLiteral("_(\\d{8}-\\d{6})(?:\\.sqlite3)?$"));
    const QRegularExpressionMatch treffer = muster.match(QFileInfo(pfad).fileName());
    if (!treffer.hasMatch())
        return {};
    return QDateTime::fromString(treffer.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
}

bool Sicherungsfolge::ausDerZukunft(const QString& pfad, const QDateTime& jetzt)
{
    const QDateTime zeit = namenszeit(pfad);
    if (!zeit.isValid() || zeit <= jetzt)
        return false;
    const QDateTime geschrieben = QFileInfo(pfad).lastModified();
    return !geschrieben.isValid() || geschrieben > jetzt;
}

bool Sicherungsfolge::frueher(const QString& a, const QString& b, const QDateTime&)
{
    return rang(a) < rang(b);
}

QStringList Sicherungsfolge::neuesteZuerst(QStringList pfade, const QDateTime&)
{
    // Each copy is read once, however often the sort compares it.
    QHash<QString, std::pair<qint64, QDateTime>> raenge;
    for (const QString& pfad : std::as_const(pfade))
        raenge.insert(pfad, rang(pfad));
    // Ties (two names of one time in different forms) keep their order.
    std::stable_sort(pfade.begin(), pfade.end(),
                     [&raenge](const QString& a, const QString& b) { return raenge.value(b) < raenge.value(a); });
    return pfade;
}

void Sicherungsfolge::alsGerettetVermerken(const QString& kopie)
{
    const QDir ordner = QFileInfo(kopie).dir();
    QStringList namen;
    // Names whose copy is gone drop out of the note.
    for (const QString& name : gerettete(ordner)) {
        if (QFileInfo::exists(ordner.filePath(name)))
            namen << name;
    }
    const QString name = QFileInfo(kopie).fileName();
    if (!namen.contains(name))
        namen << name;
    QString fehler;
    const QByteArray inhalt = (namen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (!Dateitausch::dauerhaftSchreiben(ordner.filePath(gerettetDatei), inhalt, &fehler))
        qWarning().noquote() << "Vermerk konnte nicht geschrieben werden:" << fehler;
}

bool Sicherungsfolge::istGerettet(const QString& pfad)
{
    return gerettete(QFileInfo(pfad).dir()).contains(QFileInfo(pfad).fileName());
}
