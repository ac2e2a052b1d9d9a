#include "app/sicherungspruefung.h"

#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/sicherungsfolge.h"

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
// How many of SQLite's steps run between two looks at the stop flag.
constexpr int schritteJeBlick = 10000;

// Verdicts are read and written by the worker and by the start: one at a time.
QMutex& dateiSperre()
{
    static QMutex sperre;
    return sperre;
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
// percent-encoded).
constexpr int felder = 8;

struct Zeile
{
    qint64 groesse = -1;
    qint64 geaendertMs = -1;
    qint64 statusMs = -1;
    Sicherungspruefung::Befund befund;
};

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
        if (teile.size() != felder)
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
    if (abbrechen && abbrechen->load())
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
    m_waechter.setFuture(QtConcurrent::run([this, datenordner, abbrechen] {
        const QStringList sicherungen = sicherungenNeuesteZuerst(datenordner);
        for (const QString& pfad : sicherungen) {
            if (abbrechen->load())
                return;
            Befund b = befund(pfad);
            if (b.urteil == Urteil::Ungeprueft) {
                b = pruefen(pfad, abbrechen.get());
                if (b.urteil == Urteil::Ungeprueft)
                    continue;
                vermerken(pfad, b);
                if (b.urteil == Urteil::Fehlerhaft)
                    qWarning().noquote() << "Vollständige Prüfung der Sicherung" << QDir::toNativeSeparators(pfad)
                                         << "- SQLite meldet:" << befundZeile(b);
            }
            if (pfad == sicherungen.first())
                QMetaObject::invokeMethod(this, [this, pfad, b] { emit geprueft(pfad, b); }, Qt::QueuedConnection);
        }
    }));
}

bool Sicherungspruefung::laeuft() const
{
    return m_waechter.isRunning();
}

Sicherungspruefung::Befund Sicherungspruefung::pruefen(const QString& pfad, const std::atomic_bool* abbrechen)
{
    if (!QFileInfo(pfad).isFile())
        return {};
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
    const QHash<QString, Zeile> zeilen = zeilenLesen(QDir(info.absolutePath()).filePath(befundDatei));
    const auto gemerkt = zeilen.constFind(info.fileName());
    if (gemerkt == zeilen.constEnd())
        return {};
    const Zeile jetzt = zeileVon(info);
    if (gemerkt->groesse != jetzt.groesse || gemerkt->geaendertMs != jetzt.geaendertMs
        || gemerkt->statusMs != jetzt.statusMs)
        return {};
    return gemerkt->befund;
}

void Sicherungspruefung::vermerken(const QString& pfad, const Befund& befund)
{
    if (befund.urteil == Urteil::Ungeprueft)
        return;
    const QFileInfo info(pfad);
    const QDir ordner = info.dir();
    QMutexLocker sperre(&dateiSperre());
    QHash<QString, Zeile> zeilen = zeilenLesen(ordner.filePath(befundDatei));
    Zeile neu = zeileVon(info);
    neu.befund = befund;
    zeilen.insert(info.fileName(), neu);
    QByteArray inhalt;
    for (auto it = zeilen.constBegin(); it != zeilen.constEnd(); ++it) {
        // Verdicts of backups that are gone drop out.
        if (!QFileInfo::exists(ordner.filePath(it.key())))
            continue;
        inhalt += it.key().toUtf8() + '\t' + QByteArray::number(it->groesse) + '\t'
                  + QByteArray::number(it->geaendertMs) + '\t' + QByteArray::number(it->statusMs) + '\t'
                  + urteilWort(it->befund.urteil) + '\t' + liste(it->befund.meldungen) + '\t'
                  + liste(it->befund.tabellen) + '\t' + liste(it->befund.indexe) + '\n';
    }
    // Losing it only costs a check again; replaced in one step.
    QString fehler;
    if (!Dateitausch::dauerhaftSchreiben(ordner.filePath(befundDatei), inhalt, &fehler))
        qWarning().noquote() << "Befund der vollständigen Prüfung konnte nicht gespeichert werden:" << fehler;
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
