/*
 * Prepares the on-disk state that whole program starts are tested against: catalogues, backups,
 * and journals or logs as a killed process leaves them. The steps build on each other:
 * katalogMitInhalt lets the program create a catalogue, mittenAbbrechen kills a writer on one, and
 * seitendateiBauen combines both with plain file copies. Failures come back as return values, so
 * the calling test has to check them. The work depends on when SQLite connections close, which is
 * why probes live in narrow scopes or single expressions.
 */
#include "startwelt.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>

#include "database/database.h"
#include "support/seitenschaden.h"
#include "support/sqlsonde.h"

const QString programm = QStringLiteral(LUMENVIA_PROGRAMM);
const QString pruefstart = QStringLiteral(LUMENVIA_PRUEFSTART);
const QString schreibabbruch = QStringLiteral(LUMENVIA_SCHREIBABBRUCH);

// The umask applies to the whole process and is inherited by the programs it starts, so call this
// before creating any folder.
bool startweltPruefen()
{
    ::umask(077);
    for (const QString& datei : {programm, pruefstart, schreibabbruch}) {
        if (!QFileInfo::exists(datei)) {
            qWarning().noquote() << "Nicht gebaut:" << datei;
            return false;
        }
    }
    return true;
}

QStringList dateinamen(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// A missing or unreadable file gives the same empty result as an empty one; callers that must tell
// them apart check existence themselves.
QByteArray dateiLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Umgebung::betriebsprotokoll() const
{
    return QString::fromUtf8(dateiLesen(QDir(datenordner()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
}

bool katalogMitInhalt(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    {
        // The scope ends the program's own connection before the probe opens the same file.
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    SqlSonde s(pfad);
    return s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Erntedank')"));
}

bool laufEintragen(const QString& pfad, int nummer)
{
    return SqlSonde(pfad).ausfuehren(QStringLiteral("INSERT INTO programmlauf (id, version, end_zeitpunkt) "
                                                    "VALUES (%1, '1.13.0 Beta', datetime('now'))")
                                             .arg(nummer));
}

bool sekundeNachDerNeuestenSicherung(const Umgebung& welt, int fristMs)
{
    // The timestamp has a fixed width, so text order is time order. With no backup, the newest
    // name stays empty and the wait ends at once.
    QStringList namen = dateinamen(welt.sicherungen()).filter(QRegularExpression(QStringLiteral("^vesperon_")));
    std::sort(namen.begin(), namen.end());
    const QString neueste = namen.isEmpty() ? QString() : namen.last();
    const auto jetzt = [] {
        return QStringLiteral("vesperon_%1.sqlite3")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    };
    // Strictly greater, because an equal name is already taken: after
    // vesperon_20260105-080000.sqlite3 the wait ends at 08:00:01.
    if (QTest::qWaitFor([&] { return jetzt() > neueste; }, fristMs))
        return true;
    // A name the clock does not reach: a backup named in the future, or a
    // clock that stands.
    qWarning().noquote() << "Die neueste Sicherung" << neueste << "liegt nach" << fristMs << "ms noch vor der Uhr:"
                         << jetzt();
    return false;
}

bool mittenAbbrechen(const QString& pfad)
{
    QProcess schreiber;
    schreiber.start(schreibabbruch, {pfad});
    if (!schreiber.waitForStarted())
        return false;
    QByteArray gemeldet;
    const QDeadlineTimer frist(60000);
    // Output is collected across reads, since the word may arrive in pieces. The loop also ends if
    // the writer exits or 60 seconds pass.
    while (!gemeldet.contains("MITTEN") && schreiber.state() == QProcess::Running && !frist.hasExpired()) {
        schreiber.waitForReadyRead(100);
        gemeldet += schreiber.readAllStandardOutput();
    }
    // A kill gives the writer no chance to roll back and delete its journal. Waiting for its end
    // ensures that nobody still writes to the files when they are copied.
    schreiber.kill();
    schreiber.waitForFinished();
    return gemeldet.contains("MITTEN") && QFileInfo::exists(pfad + QStringLiteral("-journal"));
}

bool kopieren(const QString& von, const QString& nach)
{
    // QFile::copy refuses to overwrite an existing target.
    QFile::remove(nach);
    QDir().mkpath(QFileInfo(nach).absolutePath());
    return QFile::copy(von, nach);
}

const QString nachDerKopie = QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')");

bool seitendateiBauen(const QString& katalog, const QString& werkstatt, const QString& endung, bool eigene,
                      bool mitIndex)
{
    const QString werk = QDir(werkstatt).filePath(QStringLiteral("vesperon.sqlite3"));
    QDir().mkpath(werkstatt);
    if (endung == QLatin1String("-journal")) {
        if (eigene) {
            // The row is stored before the copy, so rolling back the journal leads to a state that
            // still holds it. The half-written catalogue and its journal must be copied back
            // together.
            if (!SqlSonde(katalog).ausfuehren(nachDerKopie) || !kopieren(katalog, werk) || !mittenAbbrechen(werk))
                return false;
            return kopieren(werk, katalog) && kopieren(werk + endung, katalog + endung);
        }
        // Here the copy comes first, so its journal knows nothing of the later row; only the
        // journal goes beside the intact catalogue.
        if (!kopieren(katalog, werk) || !mittenAbbrechen(werk) || !SqlSonde(katalog).ausfuehren(nachDerKopie))
            return false;
        return kopieren(werk + endung, katalog + endung);
    }
    const QStringList endungen{QStringLiteral("-wal"), QStringLiteral("-shm")};
    if (eigene) {
        if (!SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")))
            return false;
        {
            // Copied while the connection is open: what a kill leaves.
            SqlSonde s(katalog);
            // Without automatic checkpoints the new row stays in the log instead of moving into
            // the main file.
            if (!s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")) || !s.ausfuehren(nachDerKopie)
                || !kopieren(katalog, werk))
                return false;
            for (const QString& e : endungen) {
                if (!kopieren(katalog + e, werk + e))
                    return false;
            }
        }
        // Closing the last connection checkpoints and removes the log, so the saved pair is put
        // back afterwards.
        if (!kopieren(werk, katalog) || !kopieren(werk + QStringLiteral("-wal"), katalog + QStringLiteral("-wal")))
            return false;
    } else {
        if (!kopieren(katalog, werk))
            return false;
        {
            SqlSonde s(werk);
            if (!s.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL"))
                || !s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0"))
                || !s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Kopie-Zeile')")))
                return false;
            // The log is saved under another name because closing this connection would remove the
            // original. Kopie-Zeile turning up in the catalogue would show that the foreign log
            // was applied.
            for (const QString& e : endungen) {
                if (!kopieren(werk + e, werk + QStringLiteral(".stand") + e))
                    return false;
            }
        }
        if (!SqlSonde(katalog).ausfuehren(nachDerKopie)
            || !kopieren(werk + QStringLiteral(".stand-wal"), katalog + QStringLiteral("-wal")))
            return false;
    }
    if (!mitIndex)
        return !QFileInfo::exists(katalog + QStringLiteral("-shm")) || QFile::remove(katalog + QStringLiteral("-shm"));
    return kopieren(eigene ? werk + QStringLiteral("-shm") : werk + QStringLiteral(".stand-shm"),
                    katalog + QStringLiteral("-shm"));
}

// Returns an empty string on success, otherwise the name of a file that could not be made.
QString fuenfSicherungenMitInhalt(const QString& ordner)
{
    const QString vorlage = QDir(ordner).filePath(QStringLiteral("vorlage.tmp"));
    if (!katalogMitInhalt(vorlage))
        return vorlage;
    QString fehlt;
    for (int tag = 1; tag <= 5; ++tag) {
        const QString name = QStringLiteral("vesperon_2026010%1-080000.sqlite3").arg(tag);
        if (!QFile::copy(vorlage, QDir(ordner).filePath(name)))
            fehlt = name;
    }
    QFile::remove(vorlage);
    return fehlt;
}

bool Sicherungsvorlagen::vorlagenAnlegen()
{
    if (!vorlagen.isValid())
        return false;
    heileVorlage = vorlagen.filePath(QStringLiteral("heil.sqlite3"));
    if (!katalogMitInhalt(heileVorlage))
        return false;
    leereVorlage = vorlagen.filePath(QStringLiteral("leer.sqlite3"));
    {
        Database db(leereVorlage);
        if (!db.oeffnen())
            return false;
    }
    zerstoerteVorlage = vorlagen.filePath(QStringLiteral("zerstoert.sqlite3"));
    // Damages a copy, so the sound template stays usable. A second call fails here at the latest,
    // as the target already exists.
    return QFile::copy(heileVorlage, zerstoerteVorlage) && seiteZerstoeren(zerstoerteVorlage, QStringLiteral("tag"));
}
