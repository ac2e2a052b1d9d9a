#include "app/katalogoeffnung/begleitdateien.h"

#include "app/katalogoeffnung/begleitformat.h"
#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/fehlertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 spielraumBytes = 64LL * 1024 * 1024;

const char* const gruende[] = {
        "",
        QT_TRANSLATE_NOOP("Begleitdateien", "eine Verknüpfung"),
        QT_TRANSLATE_NOOP("Begleitdateien", "ein Ordner"),
        QT_TRANSLATE_NOOP("Begleitdateien", "keine gewöhnliche Datei"),
        QT_TRANSLATE_NOOP("Begleitdateien", "gehört einem anderen Benutzer"),
        QT_TRANSLATE_NOOP("Begleitdateien", "größer, als eine Begleitdatei dieser Datenbank sein kann"),
        QT_TRANSLATE_NOOP("Begleitdateien", "gehört zu einer anderen Datenbank"),
        QT_TRANSLATE_NOOP("Begleitdateien", "neben ihr liegt keine Datenbank"),
        QT_TRANSLATE_NOOP("Begleitdateien", "gehört zur beiseitegelegten „-wal“-Datei"),
        QT_TRANSLATE_NOOP("Begleitdateien", "Lumenvia darf sie nicht lesen"),
        QT_TRANSLATE_NOOP("Begleitdateien", "gehört zu einer anderen Kopie der Datenbank oder zu einer anderen Datenbank"),
};

struct Fakten
{
    bool vorhanden = false;
    Begleitdateien::Grund grund = Begleitdateien::Grund::Keiner;
    qint64 groesse = 0;
    uint besitzer = 0;
};

// The entry itself, never what a link points to.
Fakten faktenLesen(const QString& pfad)
{
    Fakten f;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return f;
    f.vorhanden = true;
    f.groesse = st.st_size;
    f.besitzer = st.st_uid;
    if (S_ISLNK(st.st_mode))
        f.grund = Begleitdateien::Grund::Verknuepfung;
    else if (S_ISDIR(st.st_mode))
        f.grund = Begleitdateien::Grund::Ordner;
    else if (!S_ISREG(st.st_mode))
        f.grund = Begleitdateien::Grund::KeineDatei;
    else if (st.st_uid != ::geteuid())
        f.grund = Begleitdateien::Grund::FremderBesitzer;
#else
    const QFileInfo info(pfad);
    if (!info.exists() && !info.isSymLink())
        return f;
    f.vorhanden = true;
    f.groesse = info.size();
    if (info.isSymLink())
        f.grund = Begleitdateien::Grund::Verknuepfung;
    else if (info.isDir())
        f.grund = Begleitdateien::Grund::Ordner;
    else if (!info.isFile())
        f.grund = Begleitdateien::Grund::KeineDatei;
#endif
    return f;
}

} // namespace

const QStringList& Begleitdateien::endungen()
{
    static const QStringList liste{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    return liste;
}

qint64 Begleitdateien::hoechstgroesse(qint64 katalogBytes)
{
    return 2 * qMax<qint64>(0, katalogBytes) + spielraumBytes;
}

QList<Begleitdateien::Befund> Begleitdateien::pruefen(const QString& datenbankpfad)
{
    QList<Befund> befunde;
    const Fakten katalog = faktenLesen(datenbankpfad);
    const bool katalogDa = katalog.vorhanden && katalog.grund == Grund::Keiner;
    for (const QString& endung : endungen()) {
        const Fakten f = faktenLesen(datenbankpfad + endung);
        if (!f.vorhanden)
            continue;
        Befund b{endung, datenbankpfad + endung, f.grund};
        b.besitzer = f.besitzer;
        const bool datei = b.eigene() || b.grund == Grund::FremderBesitzer;
        if (b.eigene() && !katalogDa)
            b.grund = Grund::OhneKatalog;
        else if (datei && f.groesse > hoechstgroesse(katalog.groesse))
            b.grund = Grund::ZuGross;
        // The index of a log holds nothing of its own: SQLite builds it anew
        // from the log. It is judged with its log below.
        else if (katalogDa && endung != QLatin1String("-shm") && datei)
            inhaltBeurteilen(datenbankpfad, f.groesse, b);
        // Whatever the judgement, a file SQLite would read goes into the raw
        // copy beside the catalogue first.
        if (datei && endung != QLatin1String("-shm") && b.grund != Grund::Unlesbar && f.groesse > 0)
            b.mitInhalt = Begleitformat::mitInhalt(b.pfad, endung);
        befunde << b;
    }
    // A log set aside takes its index along.
    bool walFremd = false;
    for (const Befund& b : std::as_const(befunde))
        walFremd = walFremd || (b.endung == QLatin1String("-wal") && !b.eigene());
    for (Befund& b : befunde) {
        if (walFremd && b.endung == QLatin1String("-shm") && b.eigene())
            b.grund = Grund::GehoertZumLog;
    }
    return befunde;
}

void Begleitdateien::inhaltBeurteilen(const QString& datenbankpfad, qint64 groesse, Befund& b)
{
    const bool eigener = b.eigene();
    // An empty file needs no reading: it holds nothing to apply.
    const Begleitformat::Urteil urteil = groesse == 0 ? Begleitformat::Urteil::Harmlos
                                                      : Begleitformat::beurteilen(datenbankpfad, b.pfad, b.endung);
    switch (urteil) {
    case Begleitformat::Urteil::Unlesbar:
        b.grund = Grund::Unlesbar;
        return;
    case Begleitformat::Urteil::Harmlos:
        // Another user's stays a file SQLite could not write: it goes aside
        // all the same, and nothing is lost with it.
        b.harmlos = true;
        return;
    case Begleitformat::Urteil::GehoertNicht:
        b.grund = Grund::AndereDatei;
        return;
    case Begleitformat::Urteil::Unentschieden:
        // A cut commit of the catalogue is by far the commoner cause: the
        // journal is rolled back as SQLite would, with the pair kept.
        b.unentschieden = true;
        break;
    case Begleitformat::Urteil::Gehoert:
    case Begleitformat::Urteil::Unbekannt:
        break;
    }
    const Sicherungskopie::Zustand stand = standPruefen(datenbankpfad, {b.endung});
    const bool passt = stand == Sicherungskopie::Zustand::Heil || stand == Sicherungskopie::Zustand::Leer;
    if (eigener && stand == Sicherungskopie::Zustand::Beschaedigt)
        b.grund = Grund::KeinStand;
    else if (!eigener)
        b.kopieAnwenden = passt;
}

namespace {

// Whether the file at `pfad` holds the catalogue's main table, read as it
// lies (its side files neither applied nor made: SQLite takes it for
// unchangeable); nothing when it cannot be read so.
std::optional<bool> hatHaupttabelle(const QString& pfad)
{
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    std::optional<bool> ergebnis;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                      "AND name = 'medienobjekt')"))
                && q.next())
                ergebnis = q.value(0).toBool();
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ergebnis;
}

// The catalogue a side file left on a scratch copy is sound only when
// SQLite's integrity check passes and its header counts no page the file
// lacks.
bool ergebnisHeil(const QString& pfad)
{
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    bool heil = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery q(db);
            heil = q.exec(QStringLiteral("PRAGMA integrity_check(1)")) && q.next()
                   && q.value(0).toString() == QLatin1String("ok");
            q.finish();
            qint64 seiten = -1;
            qint64 seitengroesse = -1;
            if (heil && q.exec(QStringLiteral("PRAGMA page_count")) && q.next())
                seiten = q.value(0).toLongLong();
            q.finish();
            if (heil && q.exec(QStringLiteral("PRAGMA page_size")) && q.next())
                seitengroesse = q.value(0).toLongLong();
            q.finish();
            heil = heil && seiten >= 0 && seitengroesse > 0 && QFileInfo(pfad).size() >= seiten * seitengroesse;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return heil;
}

} // namespace

Sicherungskopie::Zustand Begleitdateien::standPruefen(const QString& katalog, const QStringList& mit)
{
    QTemporaryDir probe;
    if (!probe.isValid())
        return Sicherungskopie::Zustand::Unbekannt;
    const QString kopie = probe.filePath(QStringLiteral("probe.sqlite3"));
    if (!Dateitausch::dauerhaftKopieren(katalog, kopie))
        return Sicherungskopie::Zustand::Unbekannt;
    // What the catalogue alone shows of its tables.
    const std::optional<bool> vorherHaupttabelle = mit.isEmpty() ? std::nullopt : hatHaupttabelle(katalog);
    qint64 hoechstens = QFileInfo(kopie).size();
    for (const QString& endung : mit) {
        if (!Dateitausch::dauerhaftKopieren(katalog + endung, kopie + endung))
            return Sicherungskopie::Zustand::Unbekannt;
        hoechstens += QFileInfo(kopie + endung).size();
    }
    // Opened for writing, as the program would: SQLite rolls the journal
    // back or takes the log over, and leaves the copy without side files
    // when the connection closes. Then the copy is judged on its own.
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    bool angewendet = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(kopie);
        if (db.open()) {
            QSqlQuery q(db);
            // A catalogue a tool switched to a write-ahead log goes back to
            // a plain journal here, so that the copy can be judged read-only.
            angewendet = q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && q.next();
            q.finish();
            angewendet = angewendet && q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) && q.next()
                         && q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0;
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!angewendet)
        return Sicherungskopie::Zustand::Beschaedigt;
    // More than the side files can explain (a size made up in a header), a
    // catalogue that lost its tables or pages its header counts, or damage
    // only the integrity check finds (an index out of step with its table)
    // is no state of this catalogue.
    if (QFileInfo(kopie).size() > hoechstens || !ergebnisHeil(kopie)
        || (vorherHaupttabelle.value_or(false) && !hatHaupttabelle(kopie).value_or(false)))
        return Sicherungskopie::Zustand::Beschaedigt;
    const Sicherungskopie::Zustand zustand = Sicherungskopie::zustand(kopie);
    // Not readable on its own just now would mean SQLite left a side file:
    // not a sound catalogue either.
    return zustand == Sicherungskopie::Zustand::Unbekannt ? Sicherungskopie::Zustand::Beschaedigt : zustand;
}

QString Begleitdateien::arbeitsname(const QString& pfad)
{
    return pfad + QStringLiteral(".einsetzen");
}

bool Begleitdateien::einsetzen(const QString& pfad, const QString& beiseite, QString* fehler)
{
    const QString arbeit = arbeitsname(pfad);
    if (faktenLesen(arbeit).vorhanden) {
        fehlerSetzen(fehler, QStringLiteral("%1 besteht schon").arg(QDir::toNativeSeparators(arbeit)));
        return false;
    }
    if (!Dateitausch::dauerhaftKopieren(pfad, arbeit, fehler))
        return false;
    if (!beiseitelegen(pfad, beiseite, fehler)) {
        QFile::remove(arbeit);
        return false;
    }
    return Dateitausch::ersetzen(arbeit, pfad, fehler);
}

QString Begleitdateien::einsetzenVollenden(const QString& datenbankpfad)
{
    QStringList zeilen;
    for (const QString& endung : endungen()) {
        const QString pfad = datenbankpfad + endung;
        const QString arbeit = arbeitsname(pfad);
        if (!EigeneDatei::istEigeneDatei(arbeit))
            continue;
        if (faktenLesen(pfad).vorhanden) {
            // Cut short while copying: the original still lies there.
            QFile::remove(arbeit);
            Dateitausch::ordnerSichern(QFileInfo(pfad).absolutePath());
            zeilen << QStringLiteral("Unfertige Kopie %1 entfernt; %2 liegt unverändert da.")
                              .arg(QDir::toNativeSeparators(arbeit), QDir::toNativeSeparators(pfad));
            continue;
        }
        QString warum;
        zeilen << (Dateitausch::ersetzen(arbeit, pfad, &warum)
                           ? QStringLiteral("Die eigene Kopie %1 an die Stelle der beiseitegelegten Datei gesetzt "
                                            "(der letzte Start endete davor).")
                                     .arg(QDir::toNativeSeparators(pfad))
                           : QStringLiteral("Die eigene Kopie %1 ließ sich nicht an ihre Stelle setzen: %2")
                                     .arg(QDir::toNativeSeparators(arbeit), warum));
    }
    return zeilen.join(QLatin1Char(' '));
}

bool Begleitdateien::beiseitelegen(const QString& quelle, const QString& ziel, QString* fehler)
{
    if (faktenLesen(ziel).vorhanden) {
        fehlerSetzen(fehler, QStringLiteral("%1 besteht schon").arg(QDir::toNativeSeparators(ziel)));
        return false;
    }
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) != 0) {
        fehlerSetzen(fehler, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    Dateitausch::ordnerSichern(QFileInfo(quelle).absolutePath());
    Dateitausch::ordnerSichern(QFileInfo(ziel).absolutePath());
    return true;
#else
    return Dateitausch::verschieben(quelle, ziel, fehler);
#endif
}

QString Begleitdateien::grundProtokoll(Grund grund)
{
    return QString::fromUtf8(gruende[static_cast<int>(grund)]);
}

QString Begleitdateien::grundText(Grund grund)
{
    return tr(gruende[static_cast<int>(grund)]);
}
