#include "app/katalogoeffnung/begleitprobe.h"

#include "database/eigeneverbindung.h"

#include "app/sicherungsfolge.h"
#include "database/sicherungskopie.h"

#include <QFile>
#include <QFuture>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr qint64 vergleichsblock = 1 << 20;


// Whether the two files hold the same bytes.
bool gleicheBytes(const QString& a, const QString& b)
{
    QFile x(a);
    QFile y(b);
    if (!x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly) || x.size() != y.size())
        return false;
    while (!x.atEnd()) {
        const QByteArray teilX = x.read(vergleichsblock);
        if (teilX.isEmpty() || teilX != y.read(vergleichsblock))
            return false;
    }
    return true;
}

// Whether the header of the file at `pfad` puts it in write-ahead mode.
bool imLogModus(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = f.read(20);
    return kopf.size() == 20 && kopf.at(18) == 2 && kopf.at(19) == 2;
}

// What a catalogue file standing on its own is worth as a backup; one that
// cannot be read now is no sound state.
Sicherungskopie::Zustand zustandVon(const QString& datei)
{
    const Sicherungskopie::Zustand zustand = Sicherungskopie::zustand(datei);
    return zustand == Sicherungskopie::Zustand::Unbekannt ? Sicherungskopie::Zustand::Beschaedigt : zustand;
}

bool schlechter(const Begleitprobe::Stand& mit, const Begleitprobe::Stand& ohne, qint64 ergebnisBytes,
                qint64 hoechstens)
{
    const QString haupttabelle = QStringLiteral("medienobjekt");
    if (!mit.lesbar)
        return ohne.lesbar;
    if (!mit.heil() && ohne.heil())
        return true;
    if (ohne.heil() && ohne.zeilen.contains(haupttabelle) && !mit.zeilen.contains(haupttabelle))
        return true;
    // Evidence, not a forecast: no rollback of these files can give more.
    return ergebnisBytes > hoechstens;
}

} // namespace

Begleitprobe::Stand Begleitprobe::lesen(QSqlDatabase& db)
{
    Stand stand;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next()) {
        stand.befund = q.lastError().text();
        return stand;
    }
    stand.lesbar = true;
    stand.befund = q.value(0).toString();
    q.finish();
    QStringList tabellen;
    if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        while (q.next())
            tabellen << q.value(0).toString();
    }
    q.finish();
    for (const QString& tabelle : std::as_const(tabellen)) {
        QString name = tabelle;
        name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const bool gezaehlt = q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(name)) && q.next();
        stand.zeilen.insert(tabelle, gezaehlt ? q.value(0).toLongLong() : -1);
        q.finish();
    }
    stand.startnummer = Sicherungsfolge::startnummerIn(db);
    return stand;
}

Begleitprobe::Stand Begleitprobe::alleinLesen(const QString& katalog)
{
    // As the file lies, its side files neither read nor made: SQLite takes
    // it for unchangeable. A file in write-ahead mode would still look for
    // its log, so a copy of it alone is read instead.
    QTemporaryDir probe;
    QString datei = katalog;
    if (imLogModus(katalog)) {
        datei = probe.filePath(QStringLiteral("allein.sqlite3"));
        if (!probe.isValid() || !QFile::copy(katalog, datei))
            return {};
    }
    const QString url = QUrl::fromLocalFile(datei).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
    EigeneVerbindung v(url, QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
    if (!v.offen())
        return {};
    QSqlDatabase db = v.db();
    return lesen(db);
}

Begleitprobe::Ergebnis Begleitprobe::probieren(const QString& katalog, const Seitendateien& seitendateien,
                                               bool mitZustand)
{
    Ergebnis ergebnis;
    QTemporaryDir probe;
    const QString kopie = probe.filePath(QStringLiteral("probe.sqlite3"));
    if (!probe.isValid() || !QFile::copy(katalog, kopie))
        return ergebnis;
    qint64 hoechstens = QFileInfo(kopie).size();
    for (const auto& [endung, datei] : seitendateien) {
        if (!QFile::copy(datei, kopie + endung))
            return ergebnis;
        hoechstens += QFileInfo(kopie + endung).size();
    }
    // The catalogue alone is read meanwhile on another thread (a connection
    // of its own there): the start waits for the longer of the two reads,
    // not for both.
    QFuture<Stand> allein = QtConcurrent::run([katalog] { return alleinLesen(katalog); });
    {
        // Opened for writing, as the start opens it: SQLite rolls back or
        // takes the log over at its first look, and at the close folds a
        // log into the file.
        EigeneVerbindung v(kopie, QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (v.offen()) {
            QSqlDatabase db = v.db();
            ergebnis.mit = lesen(db);
        } else {
            ergebnis.mit.befund = v.db().lastError().text();
        }
    }
    // SQLite's result stands on its own now (a log folded in at the close).
    if (mitZustand)
        ergebnis.zustand = zustandVon(kopie);
    ergebnis.ohne = allein.result();
    const bool fremdesLog = std::any_of(seitendateien.cbegin(), seitendateien.cend(),
                                        [](const auto& s) { return s.first == QLatin1String("-wal"); })
                            && !imLogModus(katalog);
    if (gleicheBytes(kopie, katalog))
        ergebnis.ausgang = Ausgang::Unveraendert;
    else if (schlechter(ergebnis.mit, ergebnis.ohne, QFileInfo(kopie).size(), hoechstens))
        ergebnis.ausgang = Ausgang::Schlechter;
    else if (fremdesLog && ergebnis.ohne.heil())
        ergebnis.ausgang = Ausgang::Fremd;
    else
        ergebnis.ausgang = Ausgang::Angewendet;
    return ergebnis;
}
