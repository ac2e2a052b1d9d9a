#include "app/sicherungspruefung.h"

#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungsfolge.h"
#include "app/wanduhr.h"
#include "database/volltextpruefung.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

#include <sqlite3.h>

namespace {

const QString sicherungsordner = QStringLiteral("sicherungen");
const QString befundDatei = QStringLiteral(".vollbefunde");
const QString rettungDatei = QStringLiteral(".vollrettung");
constexpr qint64 befundeHoechstBytes = 1024 * 1024;
// SQLite stops its list after this many lines; the first ones name enough.
constexpr int hoechstMeldungen = 50;
// How FTS5's finding on a full-text table begins in `meldungen`.
const QString volltextZeilenanfang = QStringLiteral("fts5 integrity-check of ");
// How many of SQLite's steps run between two looks at the stop flag.
constexpr int schritteJeBlick = 10000;

// Verdicts are read and written by the worker and by the start: one at a time.
QMutex& dateiSperre()
{
    static QMutex sperre;
    return sperre;
}

std::atomic_int& begonnenePruefungen()
{
    static std::atomic_int zahl{0};
    return zahl;
}

QString ordnerVon(const QString& datenordner)
{
    return QDir(datenordner).filePath(sicherungsordner);
}

QByteArray liste(const QStringList& teile)
{
    return teile.join(QLatin1Char('\n')).toUtf8().toPercentEncoding();
}

QStringList liste(const QByteArray& feld)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(feld)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray urteilWort(Sicherungspruefung::Urteil urteil)
{
    return urteil == Sicherungspruefung::Urteil::Heil ? QByteArrayLiteral("heil") : QByteArrayLiteral("fehlerhaft");
}

// One line a backup: name, size, modification time in ms, status change
// time in ms, verdict, SQLite's lines, tables, indexes (the last three
// percent-encoded), and what the file held when it was judged (its
// content key). Lines of an older version lack the key: they count only
// for the file with the very same times.
constexpr int felderOhneInhalt = 8;
constexpr int felder = 9;

struct Zeile
{
    qint64 groesse = -1;
    qint64 geaendertMs = -1;
    qint64 statusMs = -1;
    Sicherungspruefung::Befund befund;
    QByteArray inhalt; // "<header hash>:<file hash>", empty for an older version's line
};

// SQLite's header: among others the change counter (every write
// transaction raises it) and the page count.
constexpr qint64 kopfBytes = 100;
constexpr qint64 leseBlock = 1024 * 1024;

QByteArray kopfSchluessel(const QByteArray& kopf)
{
    return QCryptographicHash::hash(kopf, QCryptographicHash::Sha1).toHex();
}

// What the file holds, read whole: copied elsewhere, linked, given other
// rights or times it keeps its key; one changed byte changes it. Empty when
// it cannot be read or `abbrechen` is set meanwhile.
QByteArray inhaltsschluessel(const QString& pfad, const std::atomic_bool* abbrechen = nullptr)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QByteArray kopf = datei.read(kopfBytes);
    if (kopf.size() != kopfBytes || !datei.seek(0))
        return {};
    QCryptographicHash ganz(QCryptographicHash::Sha1);
    while (!datei.atEnd()) {
        if (abbrechen && abbrechen->load())
            return {};
        const QByteArray block = datei.read(leseBlock);
        if (block.isEmpty())
            return {};
        ganz.addData(block);
    }
    return kopfSchluessel(kopf) + ':' + ganz.result().toHex();
}

// Whether the header still is the one the key was made of: most files that
// differ are told apart without reading them whole.
bool kopfPasst(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = datei.read(kopfBytes);
    return kopf.size() == kopfBytes && inhalt.startsWith(kopfSchluessel(kopf) + ':');
}

QHash<QString, Zeile> zeilenLesen(const QString& datei)
{
    QHash<QString, Zeile> zeilen;
    const EigeneDatei::Gelesen gelesen = EigeneDatei::lesen(datei, befundeHoechstBytes);
    if (gelesen.stand != EigeneDatei::Gelesen::Stand::Gelesen)
        return zeilen;
    for (const QByteArray& text : gelesen.inhalt.split('\n')) {
        // Empty trailing fields are fields: only the line's end goes.
        QByteArray zeile = text;
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() != felder && teile.size() != felderOhneInhalt)
            continue;
        Zeile z;
        bool a = false, b = false, c = false;
        z.groesse = teile.at(1).toLongLong(&a);
        z.geaendertMs = teile.at(2).toLongLong(&b);
        z.statusMs = teile.at(3).toLongLong(&c);
        if (!a || !b || !c)
            continue;
        if (teile.at(4) == "heil")
            z.befund.urteil = Sicherungspruefung::Urteil::Heil;
        else if (teile.at(4) == "fehlerhaft")
            z.befund.urteil = Sicherungspruefung::Urteil::Fehlerhaft;
        else
            continue;
        z.befund.meldungen = liste(teile.at(5));
        z.befund.tabellen = liste(teile.at(6));
        z.befund.indexe = liste(teile.at(7));
        z.inhalt = teile.value(8);
        zeilen.insert(QString::fromUtf8(teile.at(0)), z);
    }
    return zeilen;
}

Zeile zeileVon(const QFileInfo& info)
{
    Zeile z;
    z.groesse = info.size();
    z.geaendertMs = info.lastModified().toMSecsSinceEpoch();
    z.statusMs = info.metadataChangeTime().toMSecsSinceEpoch();
    return z;
}

void zeilenSchreiben(const QDir& ordner, const QHash<QString, Zeile>& zeilen)
{
    QByteArray text;
    for (auto it = zeilen.constBegin(); it != zeilen.constEnd(); ++it) {
        // Verdicts of backups that are gone drop out.
        if (!QFileInfo::exists(ordner.filePath(it.key())))
            continue;
        text += it.key().toUtf8() + '\t' + QByteArray::number(it->groesse) + '\t'
                + QByteArray::number(it->geaendertMs) + '\t' + QByteArray::number(it->statusMs) + '\t'
                + urteilWort(it->befund.urteil) + '\t' + liste(it->befund.meldungen) + '\t'
                + liste(it->befund.tabellen) + '\t' + liste(it->befund.indexe) + '\t' + it->inhalt + '\n';
    }
    // Losing it only costs a check again; replaced in one step.
    QString fehler;
    if (!Dateitausch::dauerhaftSchreiben(ordner.filePath(befundDatei), text, &fehler))
        qWarning().noquote() << "Befund der vollständigen Prüfung konnte nicht gespeichert werden:" << fehler;
}

// Keeps `befund` for the backup at `pfad` as it held `inhalt`.
void vermerkenAls(const QString& pfad, const Sicherungspruefung::Befund& befund, const QByteArray& inhalt)
{
    if (befund.urteil == Sicherungspruefung::Urteil::Ungeprueft || inhalt.isEmpty())
        return;
    const QFileInfo info(pfad);
    QMutexLocker sperre(&dateiSperre());
    QHash<QString, Zeile> zeilen = zeilenLesen(info.dir().filePath(befundDatei));
    Zeile neu = zeileVon(info);
    neu.befund = befund;
    neu.inhalt = inhalt;
    zeilen.insert(info.fileName(), neu);
    zeilenSchreiben(info.dir(), zeilen);
}

sqlite3* handleVon(QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

int abbruchBlick(void* flagge)
{
    return static_cast<const std::atomic_bool*>(flagge)->load() ? 1 : 0;
}

// Damage reported as an error rather than as a line of the check.
bool istSchaden(const QSqlError& fehler)
{
    bool zahl = false;
    const int code = fehler.nativeErrorCode().toInt(&zahl) & 0xff;
    return zahl && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

void einmal(QStringList& liste, const QString& name)
{
    if (!name.isEmpty() && !liste.contains(name))
        liste << name;
}

// The tables and indexes SQLite's lines name: an index by its name, a tree
// by its root page, a column or rule by its table.
void namenFinden(QSqlDatabase& db, Sicherungspruefung::Befund& befund)
{
    QHash<qint64, QString> wurzeln;
    QHash<QString, QString> tabelleDesIndex;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT type, name, tbl_name, rootpage FROM sqlite_master"))) {
        while (q.next()) {
            const QString name = q.value(1).toString();
            wurzeln.insert(q.value(3).toLongLong(), name);
            if (q.value(0).toString() == QLatin1String("index"))
                tabelleDesIndex.insert(name, q.value(2).toString());
        }
    }
    static const QRegularExpression index(QStringLiteral("\\bindex ([A-Za-z_][A-Za-z0-9_]*)"));
    static const QRegularExpression baum(QStringLiteral("\\bTree (\\d+) page"));
    static const QRegularExpression spalte(QStringLiteral("\\bvalue in ([A-Za-z_][A-Za-z0-9_]*)\\."));
    static const QRegularExpression regel(QStringLiteral("constraint failed in ([A-Za-z_][A-Za-z0-9_]*)"));
    const auto nennen = [&](const QString& name) {
        if (tabelleDesIndex.contains(name)) {
            einmal(befund.indexe, name);
            einmal(befund.tabellen, tabelleDesIndex.value(name));
        } else {
            einmal(befund.tabellen, name);
        }
    };
    for (const QString& zeile : std::as_const(befund.meldungen)) {
        for (const QRegularExpression* muster : {&index, &spalte, &regel}) {
            auto treffer = muster->globalMatch(zeile);
            while (treffer.hasNext())
                nennen(treffer.next().captured(1));
        }
        auto treffer = baum.globalMatch(zeile);
        while (treffer.hasNext()) {
            const qint64 wurzel = treffer.next().captured(1).toLongLong();
            if (wurzeln.contains(wurzel))
                nennen(wurzeln.value(wurzel));
        }
    }
}

// How far FTS5's own check of the full-text indexes came.
enum class Volltext {
    Geprueft,   // every index checked (or there is none)
    Unbekannt,  // some index could not be checked: nothing is said of it
    Angehalten, // stopped by `abbrechen`
};

// SQLite's checks pass a full-text index whose pages hold wrong entries:
// FTS5's own check finds them (Volltextpruefung). Each damaged index is
// named in `tabellen`. A file that cannot be opened to write (a read-only
// disk, a lock held by another), or a check that ends without SQLite's
// answer, leaves its indexes unknown.
Volltext volltextPruefen(const QString& pfad, const std::atomic_bool* abbrechen, QStringList& meldungen,
                         QStringList& tabellen)
{
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    Volltext ausgang = Volltext::Geprueft;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        sqlite3* handle = db.open() ? handleVon(db) : nullptr;
        if (abbrechen && handle)
            sqlite3_progress_handler(handle, schritteJeBlick, abbruchBlick,
                                     const_cast<void*>(static_cast<const void*>(abbrechen)));
        QStringList volltexte;
        QSqlQuery q(db);
        if (!handle
            || !q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE "
                                      "'CREATE VIRTUAL TABLE%USING fts5%'"))) {
            ausgang = Volltext::Unbekannt;
        } else {
            while (q.next())
                volltexte << q.value(0).toString();
            if (q.lastError().isValid())
                ausgang = Volltext::Unbekannt;
            // Asked after the schema was read: a header that allows
            // reading only is seen with the file's first page.
            if (!volltexte.isEmpty() && sqlite3_db_readonly(handle, "main") != 0)
                ausgang = Volltext::Unbekannt;
        }
        q.finish();
        for (const QString& v : std::as_const(volltexte)) {
            if (ausgang != Volltext::Geprueft || (abbrechen && abbrechen->load()))
                break;
            QString meldung;
            switch (Volltextpruefung::pruefen(db, v, &meldung)) {
            case Volltextpruefung::Urteil::Heil:
                break;
            case Volltextpruefung::Urteil::Beschaedigt:
                einmal(tabellen, v);
                if (meldungen.size() < hoechstMeldungen)
                    meldungen << volltextZeilenanfang + QStringLiteral("%1: %2").arg(v, meldung);
                break;
            case Volltextpruefung::Urteil::Offen:
                // A lock, a full disk, an interrupt: no answer on the index.
                ausgang = Volltext::Unbekannt;
                break;
            }
        }
        if (abbrechen && abbrechen->load())
            ausgang = Volltext::Angehalten;
        if (handle)
            sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ausgang;
}

Sicherungspruefung::Befund pruefenMit(QSqlDatabase& db, const std::atomic_bool* abbrechen)
{
    using Befund = Sicherungspruefung::Befund;
    using Urteil = Sicherungspruefung::Urteil;
    Befund befund;
    if (!db.open())
        return istSchaden(db.lastError()) ? Befund{Urteil::Fehlerhaft, {db.lastError().text()}, {}, {}} : befund;
    sqlite3* handle = handleVon(db);
    if (abbrechen && handle)
        sqlite3_progress_handler(handle, schritteJeBlick, abbruchBlick,
                                 const_cast<void*>(static_cast<const void*>(abbrechen)));
    QStringList meldungen;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check(%1)").arg(hoechstMeldungen))) {
            if (!istSchaden(q.lastError()))
                return befund;
            meldungen << q.lastError().text();
        }
        while (q.next()) {
            const QString zeile = q.value(0).toString();
            if (zeile != QLatin1String("ok"))
                meldungen << zeile;
        }
        if (q.lastError().isValid()) {
            if (!istSchaden(q.lastError()))
                return befund;
            meldungen << q.lastError().text();
        }
    }
    QStringList fremd;
    {
        // Each row names a row whose reference finds no row in its parent.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA foreign_key_check"))) {
            if (!istSchaden(q.lastError()))
                return befund;
            meldungen << q.lastError().text();
        }
        while (q.next()) {
            einmal(fremd, q.value(0).toString());
            einmal(fremd, q.value(2).toString());
            if (meldungen.size() < hoechstMeldungen)
                meldungen << QStringLiteral("foreign key %1 of %2 row %3 finds no row in %4")
                                     .arg(q.value(3).toString(), q.value(0).toString(), q.value(1).toString(),
                                          q.value(2).toString());
        }
        if (q.lastError().isValid()) {
            if (!istSchaden(q.lastError()))
                return befund;
            meldungen << q.lastError().text();
        }
    }
    const Volltext volltext = volltextPruefen(db.databaseName(), abbrechen, meldungen, fremd);
    if (volltext == Volltext::Angehalten || (abbrechen && abbrechen->load()))
        return befund;
    // Unknown is taken as the worst: a file whose indexes were not checked
    // is never judged sound, and is judged again later. What SQLite found
    // is found whatever the indexes hold.
    if (volltext == Volltext::Unbekannt && meldungen.isEmpty())
        return befund;
    befund.meldungen = meldungen;
    befund.urteil = meldungen.isEmpty() ? Urteil::Heil : Urteil::Fehlerhaft;
    namenFinden(db, befund);
    for (const QString& t : std::as_const(fremd))
        einmal(befund.tabellen, t);
    if (handle)
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    return befund;
}

QStringList sicherungenNeuesteZuerst(const QString& datenordner)
{
    QStringList pfade;
    const QDir ordner(ordnerVon(datenordner));
    for (const QFileInfo& f : ordner.entryInfoList({QStringLiteral("vesperon_*.sqlite3")},
                                                   QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive))
        pfade << f.absoluteFilePath();
    return Sicherungsfolge::neuesteZuerst(pfade);
}

} // namespace

Sicherungspruefung::Sicherungspruefung(const QString& datenordner, QObject* parent)
    : QObject(parent)
    , m_datenordner(datenordner)
    , m_abbrechen(std::make_shared<std::atomic_bool>(false))
{
    qRegisterMetaType<Sicherungspruefung::Befund>();
    m_faden.setMaxThreadCount(1);
    m_faden.setThreadPriority(QThread::LowPriority);
}

Sicherungspruefung::~Sicherungspruefung()
{
    // Waited for before the object goes: a verdict still queued for it is
    // dropped with it.
    m_abbrechen->store(true);
    m_waechter.waitForFinished();
}

void Sicherungspruefung::starten()
{
    if (laeuft())
        return;
    m_abbrechen->store(false);
    const QString datenordner = m_datenordner;
    const std::shared_ptr<std::atomic_bool> abbrechen = m_abbrechen;
    // Read here: the clock's source belongs to the GUI thread.
    const QDateTime jetzt = Wanduhr::jetzt();
    m_waechter.setFuture(QtConcurrent::run(&m_faden, [this, datenordner, abbrechen, jetzt] {
        // Only in a folder the start itself would prune, and never made here.
        const bool ausduennen = QFileInfo(Startsicherung::ordner(datenordner)).isDir()
                                && Startsicherung::ordnerPruefen(datenordner).benutzbar();
        // First what the start left unread, by the quick check alone: the
        // verdict on the newest backup is not held up by older ones.
        if (ausduennen)
            Startsicherung::ausduennen(datenordner, jetzt, Startsicherung::Pruefung::Schnell);
        const QStringList sicherungen = sicherungenNeuesteZuerst(datenordner);
        for (const QString& pfad : sicherungen) {
            if (abbrechen->load())
                return;
            const Befund bekannt = befund(pfad);
            const Befund b = bekannt.urteil != Urteil::Ungeprueft ? bekannt : beurteilen(pfad, abbrechen.get());
            if (b.urteil == Urteil::Ungeprueft)
                continue;
            if (pfad == sicherungen.first()) {
                QMetaObject::invokeMethod(
                        this,
                        [this, pfad, b] {
                            m_ergebnis = Ergebnis{pfad, b};
                            emit geprueft(pfad, b);
                        },
                        Qt::QueuedConnection);
            }
            // A new verdict may free what the start kept for want of one:
            // pruned at once, so that a run ended soon after still frees
            // it; while the run ends, with what is known, reading nothing.
            if (ausduennen && bekannt.urteil == Urteil::Ungeprueft)
                Startsicherung::ausduennen(datenordner, jetzt,
                                           abbrechen->load() ? Startsicherung::Pruefung::Keine
                                                             : Startsicherung::Pruefung::Voll,
                                           abbrechen.get());
        }
    }));
}

std::optional<Sicherungspruefung::Ergebnis> Sicherungspruefung::ergebnis() const
{
    return m_ergebnis;
}

Sicherungspruefung::Befund Sicherungspruefung::beurteilen(const QString& pfad, const std::atomic_bool* abbrechen)
{
    const Befund bekannt = befund(pfad);
    if (bekannt.urteil != Urteil::Ungeprueft)
        return bekannt;
    // Read whole first: the key of what is judged, and SQLite then finds
    // the file in the system's cache.
    const QFileInfo vorher(pfad);
    const QByteArray inhalt = inhaltsschluessel(pfad, abbrechen);
    if (inhalt.isEmpty())
        return {};
    const Befund b = pruefen(pfad, abbrechen);
    const QFileInfo nachher(pfad);
    if (b.urteil == Urteil::Ungeprueft || nachher.size() != vorher.size()
        || nachher.lastModified() != vorher.lastModified())
        return {};
    vermerkenAls(pfad, b, inhalt);
    if (b.urteil == Urteil::Fehlerhaft)
        qWarning().noquote() << "Vollständige Prüfung der Sicherung" << QDir::toNativeSeparators(pfad)
                             << "- SQLite meldet:" << befundZeile(b);
    return b;
}

bool Sicherungspruefung::laeuft() const
{
    return m_waechter.isRunning();
}

int Sicherungspruefung::pruefungenBisher()
{
    return begonnenePruefungen().load();
}

Sicherungspruefung::Befund Sicherungspruefung::pruefen(const QString& pfad, const std::atomic_bool* abbrechen)
{
    if (!QFileInfo(pfad).isFile())
        return {};
    ++begonnenePruefungen();
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces);
    Befund befund;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        // Read-only, and a lock is never waited for: the backup is then
        // checked at a later start.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        befund = pruefenMit(db, abbrechen);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return befund;
}

Sicherungspruefung::Befund Sicherungspruefung::befund(const QString& pfad)
{
    const QFileInfo info(pfad);
    QMutexLocker sperre(&dateiSperre());
    QHash<QString, Zeile> zeilen = zeilenLesen(QDir(info.absolutePath()).filePath(befundDatei));
    const auto gemerkt = zeilen.find(info.fileName());
    if (gemerkt == zeilen.end())
        return {};
    const Zeile jetzt = zeileVon(info);
    if (gemerkt->groesse == jetzt.groesse && gemerkt->geaendertMs == jetzt.geaendertMs
        && gemerkt->statusMs == jetzt.statusMs)
        return gemerkt->befund;
    // Its times changed (a copied data folder, a change of rights, a link
    // made and removed): the verdict holds while the file holds what was
    // judged. A line without the key is not trusted beyond its times.
    if (gemerkt->inhalt.isEmpty() || gemerkt->groesse != jetzt.groesse || !kopfPasst(info.filePath(), gemerkt->inhalt)
        || inhaltsschluessel(info.filePath()) != gemerkt->inhalt)
        return {};
    // Noted with the new times, so that the file is not read whole again.
    const Befund befund = gemerkt->befund;
    gemerkt->groesse = jetzt.groesse;
    gemerkt->geaendertMs = jetzt.geaendertMs;
    gemerkt->statusMs = jetzt.statusMs;
    zeilenSchreiben(info.dir(), zeilen);
    return befund;
}

void Sicherungspruefung::vermerken(const QString& pfad, const Befund& befund)
{
    vermerkenAls(pfad, befund, inhaltsschluessel(pfad));
}

QString Sicherungspruefung::neuesteVollHeile(const QString& datenordner, const QString& ausser)
{
    const QString auszulassen = ausser.isEmpty() ? QString() : QFileInfo(ausser).absoluteFilePath();
    for (const QString& pfad : sicherungenNeuesteZuerst(datenordner)) {
        if (pfad != auszulassen && urteil(pfad) == Urteil::Heil)
            return pfad;
    }
    return {};
}

void Sicherungspruefung::rettungVormerken(const QString& datenordner, const Befund& befund)
{
    const QByteArray inhalt = liste(befund.meldungen) + '\t' + liste(befund.tabellen) + '\t'
                              + liste(befund.indexe) + '\n';
    QMutexLocker sperre(&dateiSperre());
    QString fehler;
    if (!Dateitausch::dauerhaftSchreiben(QDir(ordnerVon(datenordner)).filePath(rettungDatei), inhalt, &fehler))
        qWarning().noquote() << "Vermerk konnte nicht geschrieben werden:" << fehler;
}

Sicherungspruefung::Befund Sicherungspruefung::vorgemerkteRettung(const QString& datenordner)
{
    QMutexLocker sperre(&dateiSperre());
    const EigeneDatei::Gelesen gelesen =
            EigeneDatei::lesen(QDir(ordnerVon(datenordner)).filePath(rettungDatei), befundeHoechstBytes);
    if (gelesen.stand != EigeneDatei::Gelesen::Stand::Gelesen)
        return {};
    QByteArray inhalt = gelesen.inhalt;
    while (inhalt.endsWith('\n') || inhalt.endsWith('\r'))
        inhalt.chop(1);
    const QList<QByteArray> teile = inhalt.split('\t');
    if (teile.size() != 3)
        return {};
    Befund befund;
    befund.meldungen = liste(teile.at(0));
    befund.tabellen = liste(teile.at(1));
    befund.indexe = liste(teile.at(2));
    if (befund.meldungen.isEmpty())
        return {};
    befund.urteil = Urteil::Fehlerhaft;
    return befund;
}

void Sicherungspruefung::rettungErledigt(const QString& datenordner)
{
    QMutexLocker sperre(&dateiSperre());
    QFile::remove(QDir(ordnerVon(datenordner)).filePath(rettungDatei));
}

QString Sicherungspruefung::befundZeile(const Befund& befund)
{
    return befund.meldungen.mid(0, 5).join(QStringLiteral("; "))
           + (befund.meldungen.size() > 5 ? QStringLiteral("; …") : QString());
}

QStringList Sicherungspruefung::nurVolltexte(const Befund& befund)
{
    if (befund.urteil != Urteil::Fehlerhaft || befund.meldungen.isEmpty() || befund.tabellen.isEmpty()
        || !befund.indexe.isEmpty())
        return {};
    QStringList volltexte;
    for (const QString& zeile : befund.meldungen) {
        if (!zeile.startsWith(volltextZeilenanfang))
            return {};
        const QString rest = zeile.mid(volltextZeilenanfang.size());
        einmal(volltexte, rest.left(rest.indexOf(QStringLiteral(": "))));
    }
    for (const QString& t : befund.tabellen) {
        if (!volltexte.contains(t))
            return {};
    }
    return befund.tabellen;
}
