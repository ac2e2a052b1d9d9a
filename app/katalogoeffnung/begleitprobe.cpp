#include "app/katalogoeffnung/begleitprobe.h"

#include "app/programmfaeden.h"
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
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 vergleichsblock = 1 << 20;

// A scratch copy with whatever SQLite left beside it, removed when it goes
// out of scope unless handed over (`datei` cleared).
struct Wegraeumen
{
    QString datei;
    ~Wegraeumen()
    {
        if (datei.isEmpty())
            return;
        for (const char* endung : {"-journal", "-wal", "-shm", ""})
            QFile::remove(datei + QLatin1String(endung));
    }
};


// A scratch copy: its bytes need reach the disk only when it is kept, and
// then SQLite's rollback and the rename sync them; the copy itself waits
// for no disk (a copy that syncs costs a fifth of the trial on 50 MB).
bool kopieren(const QString& quelle, const QString& ziel)
{
#ifdef Q_OS_UNIX
    const int von = ::open(QFile::encodeName(quelle).constData(), O_RDONLY | O_CLOEXEC);
    if (von < 0)
        return false;
    struct stat st {};
    const int nach = ::fstat(von, &st) == 0
                             ? ::open(QFile::encodeName(ziel).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0777)
                             : -1;
    bool ok = nach >= 0;
    off_t rest = st.st_size;
    while (ok && rest > 0) {
        const ssize_t n = ::copy_file_range(von, nullptr, nach, nullptr, static_cast<size_t>(rest), 0);
        if (n <= 0)
            break;
        rest -= n;
    }
    // Where the kernel copies nothing between these files, the bytes go
    // through this process.
    std::vector<char> puffer;
    while (ok && rest > 0) {
        puffer.resize(1 << 20);
        const off_t stelle = st.st_size - rest;
        const ssize_t n = ::pread(von, puffer.data(), puffer.size(), stelle);
        ok = n > 0 && ::pwrite(nach, puffer.data(), static_cast<size_t>(n), stelle) == n;
        rest -= ok ? n : 0;
    }
    ::close(von);
    if (nach >= 0)
        ::close(nach);
    if (!ok && nach >= 0)
        QFile::remove(ziel);
    return ok;
#else
    return QFile::copy(quelle, ziel);
#endif
}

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

namespace {

// The catalogue alone as `alleinLesen` reads it; nothing where the copy it
// needs (a catalogue in write-ahead mode) could not be made: then nothing
// is known of it, which is no finding.
std::optional<Begleitprobe::Stand> alleinGelesen(const QString& katalog)
{
    // As the file lies, its side files neither read nor made: SQLite takes
    // it for unchangeable. A file in write-ahead mode would still look for
    // its log, so a copy of it alone is read instead.
    QTemporaryDir probe;
    QString datei = katalog;
    if (imLogModus(katalog)) {
        datei = probe.filePath(QStringLiteral("allein.sqlite3"));
        if (!probe.isValid() || !QFile::copy(katalog, datei))
            return std::nullopt;
    }
    const QString url = QUrl::fromLocalFile(datei).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
    EigeneVerbindung v(url, QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
    if (!v.offen())
        return Begleitprobe::Stand{};
    QSqlDatabase db = v.db();
    return Begleitprobe::lesen(db);
}

} // namespace

Begleitprobe::Stand Begleitprobe::alleinLesen(const QString& katalog)
{
    return alleinGelesen(katalog).value_or(Stand{});
}

Begleitprobe::Ergebnis Begleitprobe::probieren(const QString& katalog, const Seitendateien& seitendateien,
                                               bool mitZustand, const QString& ergebnisAls)
{
    Ergebnis ergebnis;
    QTemporaryDir probe;
    const QString kopie = ergebnisAls.isEmpty() ? probe.filePath(QStringLiteral("probe.sqlite3")) : ergebnisAls;
    if ((ergebnisAls.isEmpty() && !probe.isValid()) || QFileInfo::exists(kopie) || QFileInfo(kopie).isSymLink())
        return ergebnis;
    // What the trial made under the caller's name goes unless it is handed over.
    Wegraeumen rest{ergebnisAls};
    if (!kopieren(katalog, kopie))
        return ergebnis;
    qint64 hoechstens = QFileInfo(kopie).size();
    for (const auto& [endung, datei] : seitendateien) {
        if (QFileInfo::exists(kopie + endung) || !kopieren(datei, kopie + endung))
            return ergebnis;
        hoechstens += QFileInfo(kopie + endung).size();
    }
    // The catalogue alone is read meanwhile on another thread (a connection
    // of its own there): the start waits for the longer of the two reads,
    // not for both.
    QFuture<std::optional<Stand>> allein
        = QtConcurrent::run(Programmfaeden::pool(), [katalog] { return alleinGelesen(katalog); });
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
    const std::optional<Stand> ohne = allein.result();
    // Without the catalogue alone there is nothing to hold SQLite's result
    // against: unknown, never "not worse".
    if (!ohne)
        return ergebnis;
    ergebnis.ohne = *ohne;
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
    const bool alleinStehend = std::none_of(seitendateien.cbegin(), seitendateien.cend(),
                                            [&kopie](const auto& s) { return QFileInfo::exists(kopie + s.first); })
                               && !QFileInfo::exists(kopie + QStringLiteral("-shm"));
    if (!ergebnisAls.isEmpty() && alleinStehend) {
        ergebnis.ergebnisdatei = kopie;
        rest.datei.clear();
    }
    return ergebnis;
}
