// Design-set packages: SQLite files that carry a whole set folder. A package
// comes from outside, so it is opened read-only, only plain tables are read,
// every size is checked before a blob is fetched, and every file is written
// at its safe relative path below the target folder and nowhere else.
#include "design/designsets.h"

#include "app/arbeitsreste.h"
#include "app/fehlertext.h"
#include "database/fremddatenbank.h"
#include "design/designsetintern.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

const QString designmapName = QStringLiteral("designmap.json");
const QString kennungPraefix = QStringLiteral("lumenvia-designset-v");

// One connection of its own per package operation, closed and removed on
// every way out. Queries on it must be gone before this object is.
class Paketverbindung
{
public:
    explicit Paketverbindung(const char* zweck)
        : name(designsetintern::verbindungsname(zweck))
    {
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    }
    ~Paketverbindung()
    {
        // The bounds hold the native handle: they go while it is still open.
        grenzen.reset();
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    Paketverbindung(const Paketverbindung&) = delete;
    Paketverbindung& operator=(const Paketverbindung&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }

    // Puts every later read of the opened package under fixed bounds. A row
    // may hold one whole file of the largest size a package may carry.
    void begrenzen()
    {
        grenzen = std::make_unique<Fremddatenbank>(db(), designsetintern::paketDateiHoechstens + 1024 * 1024);
    }
    // The refusal text when a bound stopped the failed read `fehler`. A
    // value beyond the length bound is a file beyond the size limit.
    QString ablehnung(const QSqlError& fehler) const
    {
        if (!grenzen || grenzen->erschoepft())
            return grenzen ? Fremddatenbank::erschoepftText() : QString();
        return grenzen->ablehnung(fehler).isEmpty() ? QString() : Designsets::tr("Das Paket ist zu groß.");
    }

private:
    QString name;
    std::unique_ptr<Fremddatenbank> grenzen;
};

// Copies `quelle` over `ziel` whole or not at all: the bytes go to a
// temporary file beside `ziel`, which replaces it only once all are written.
bool dateiErsetzen(const QString& quelle, const QString& ziel, QString* grund)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly)) {
        *grund = ein.errorString();
        return false;
    }
    QSaveFile aus(ziel);
    if (!aus.open(QIODevice::WriteOnly)) {
        *grund = aus.errorString();
        return false;
    }
    while (!ein.atEnd()) {
        const QByteArray stueck = ein.read(1 << 20);
        if (stueck.isEmpty() && ein.error() != QFileDevice::NoError) {
            *grund = ein.errorString();
            aus.cancelWriting();
            return false;
        }
        if (aus.write(stueck) != stueck.size())
            break;
    }
    if (!aus.flush() || !aus.commit()) {
        *grund = aus.errorString();
        return false;
    }
    return true;
}

// Only a real table counts: a view of the same name could run any query.
bool istTabelle(const QSqlDatabase& db, const QString& tabelle)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(tabelle);
    return q.exec() && q.next();
}

// Verifies the file and leaves the connection open read-only on it; empty
// when it is a package of format 1, else the failure text.
QString paketOeffnen(Paketverbindung& verbindung, QSqlDatabase& db, const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return Designsets::tr("Datei nicht lesbar: %1").arg(QDir::toNativeSeparators(datei));
    const QByteArray kopf = f.read(16);
    f.close();
    const QString name = QFileInfo(datei).fileName();
    if (kopf != QByteArray("SQLite format 3\0", 16))
        return Designsets::tr("Das ist kein Designset-Paket: %1").arg(name);

    db.setDatabaseName(datei);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return Designsets::tr("Paket nicht lesbar: %1").arg(db.lastError().text());
    verbindung.begrenzen();
    // Computed columns would be evaluated by every read below.
    for (const QString& tabelle : {QStringLiteral("lumenvia_format"), QStringLiteral("dateien")}) {
        const QString grund = Fremddatenbank::tabellePruefen(db, tabelle);
        if (!grund.isEmpty())
            return grund;
    }

    QString kennung;
    bool gefunden = false;
    if (istTabelle(db, QStringLiteral("lumenvia_format"))) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT wert FROM lumenvia_format WHERE schluessel = 'kennung'")) && q.next()) {
            gefunden = true;
            kennung = q.value(0).toString();
        }
        const QString grund = verbindung.ablehnung(q.lastError());
        if (!grund.isEmpty())
            return grund;
    }
    if (!gefunden)
        return Designsets::tr("Das ist kein Designset-Paket (Kennung fehlt): %1").arg(name);
    if (!kennung.startsWith(kennungPraefix))
        return Designsets::tr("Das ist kein Designset-Paket (fremde Kennung \"%1\").").arg(kennung);
    bool ok = false;
    int format = kennung.mid(kennungPraefix.size()).toInt(&ok, 10);
    if (!ok)
        format = 0;
    if (format != 1) {
        return Designsets::tr("Das Paket stammt aus einer neueren Programmfassung (Format %1). Bitte Lumenvia "
                              "aktualisieren.")
            .arg(format);
    }
    return QString();
}

// Files are stored as blobs, whose length SQLite knows without loading them.
// Any other value of a crafted package would have to be loaded to be
// measured, so only blobs and empty (NULL) contents are taken.
const QString groesseSpalten = QStringLiteral(
    "typeof(inhalt), CASE WHEN typeof(inhalt) = 'blob' THEN length(inhalt) ELSE 0 END");

bool messbar(const QString& typ)
{
    return typ == QLatin1String("blob") || typ == QLatin1String("null");
}

// Fetches one row's content by its row id; only called once its size passed.
bool inhaltHolen(const Paketverbindung& verbindung, const QSqlDatabase& db, qint64 zeile, QByteArray* inhalt,
                 QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT inhalt FROM dateien WHERE rowid = ?"));
    q.addBindValue(zeile);
    if (!q.exec() || !q.next()) {
        const QString grund = verbindung.ablehnung(q.lastError());
        *fehler = grund.isEmpty() ? Designsets::tr("Paket nicht lesbar: %1").arg(q.lastError().text()) : grund;
        return false;
    }
    *inhalt = q.value(0).toByteArray();
    return true;
}

// A path whose existing parts below `wurzel` are no symbolic links, so a
// write lands below `wurzel` and nowhere else.
bool ohneVerweise(const QString& wurzel, const QString& relativ)
{
    const QStringList teile = relativ.split(QLatin1Char('/'));
    QString pfad = wurzel;
    for (const QString& teil : teile) {
        pfad += QLatin1Char('/') + teil;
        const QFileInfo info(pfad);
        if (info.isSymLink())
            return false;
        if (!info.exists())
            break;
    }
    return true;
}

} // namespace

QByteArray Designsets::paketDesignmap(const QString& datei, QString* fehler)
{
    Paketverbindung verbindung("lesen");
    QSqlDatabase db = verbindung.db();
    const QString text = paketOeffnen(verbindung, db, datei);
    if (!text.isEmpty()) {
        fehlerSetzen(fehler, text);
        return QByteArray();
    }
    const QString fehlt = tr("Im Paket fehlt die designmap.json.");
    if (!istTabelle(db, QStringLiteral("dateien"))) {
        fehlerSetzen(fehler, fehlt);
        return QByteArray();
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT rowid, %1 FROM dateien WHERE pfad = ?").arg(groesseSpalten));
    q.addBindValue(designmapName);
    if (!q.exec() || !q.next()) {
        const QString grund = verbindung.ablehnung(q.lastError());
        fehlerSetzen(fehler, grund.isEmpty() ? fehlt : grund);
        return QByteArray();
    }
    if (!messbar(q.value(1).toString())) {
        fehlerSetzen(fehler, tr("Paket nicht lesbar: %1").arg(designmapName));
        return QByteArray();
    }
    if (q.value(2).toLongLong() > designsetintern::paketDateiHoechstens) {
        fehlerSetzen(fehler, tr("Das Paket ist zu groß."));
        return QByteArray();
    }
    QByteArray inhalt;
    QString lesefehler;
    if (!inhaltHolen(verbindung, db, q.value(0).toLongLong(), &inhalt, &lesefehler)) {
        fehlerSetzen(fehler, lesefehler);
        return QByteArray();
    }
    return inhalt;
}

bool Designsets::istPaket(const QString& datei)
{
    return !paketDesignmap(datei).isEmpty();
}

bool Designsets::paketEntpacken(const QString& datei, const QString& ziel, QString* fehler)
{
    Paketverbindung verbindung("entpacken");
    QSqlDatabase db = verbindung.db();
    const QString text = paketOeffnen(verbindung, db, datei);
    if (!text.isEmpty()) {
        fehlerSetzen(fehler, text);
        return false;
    }
    const QString fehlt = tr("Im Paket fehlt die designmap.json.");
    if (!istTabelle(db, QStringLiteral("dateien"))) {
        fehlerSetzen(fehler, fehlt);
        return false;
    }
    // Paths and sizes first; a blob is fetched only once its row passed.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT rowid, pfad, %1 FROM dateien ORDER BY pfad").arg(groesseSpalten))) {
        const QString grund = verbindung.ablehnung(q.lastError());
        fehlerSetzen(fehler, grund.isEmpty() ? tr("Paket nicht lesbar: %1").arg(q.lastError().text()) : grund);
        return false;
    }
    const QString wurzel = QDir::cleanPath(QFileInfo(ziel).absoluteFilePath());
    int anzahl = 0;
    qint64 summe = 0;
    bool designmapGefunden = false;
    while (q.next()) {
        const QString pfad = q.value(1).toString();
        if (!sichererPfad(pfad) || !ohneVerweise(wurzel, pfad)) {
            fehlerSetzen(fehler, tr("Das Paket enthält einen unzulässigen Pfad: %1").arg(pfad));
            return false;
        }
        if (!messbar(q.value(2).toString())) {
            fehlerSetzen(fehler, tr("Paket nicht lesbar: %1").arg(pfad));
            return false;
        }
        const qint64 groesse = q.value(3).toLongLong();
        summe += groesse;
        ++anzahl;
        if (anzahl > designsetintern::paketDateienHoechstens || groesse > designsetintern::paketDateiHoechstens
            || summe > designsetintern::paketSummeHoechstens) {
            fehlerSetzen(fehler, tr("Das Paket ist zu groß."));
            return false;
        }
        QByteArray inhalt;
        QString lesefehler;
        if (!inhaltHolen(verbindung, db, q.value(0).toLongLong(), &inhalt, &lesefehler)) {
            fehlerSetzen(fehler, lesefehler);
            return false;
        }
        const QString zielDatei = wurzel + QLatin1Char('/') + pfad;
        if (!QDir().mkpath(QFileInfo(zielDatei).absolutePath())) {
            fehlerSetzen(fehler, tr("Ordner konnte nicht angelegt werden: %1").arg(zielDatei));
            return false;
        }
        QSaveFile ausgabe(zielDatei);
        if (!ausgabe.open(QIODevice::WriteOnly) || ausgabe.write(inhalt) != inhalt.size() || !ausgabe.flush() || !ausgabe.commit()) {
            fehlerSetzen(fehler, tr("Datei konnte nicht geschrieben werden: %1").arg(zielDatei));
            return false;
        }
        if (pfad == designmapName)
            designmapGefunden = true;
    }
    if (q.lastError().isValid()) {
        const QString grund = verbindung.ablehnung(q.lastError());
        fehlerSetzen(fehler, grund.isEmpty() ? tr("Paket nicht lesbar: %1").arg(q.lastError().text()) : grund);
        return false;
    }
    if (!designmapGefunden) {
        fehlerSetzen(fehler, fehlt);
        return false;
    }
    return true;
}

bool Designsets::paketSchreiben(const QString& ordner, const QString& datei, QString* fehler)
{
    const Designset set = ladenAusOrdner(ordner, fehler);
    if (set.id.isEmpty())
        return false;

    // Only plain files whose real place is inside the set folder: a link
    // could otherwise pack any file of the computer.
    const QDir wurzel(QFileInfo(ordner).absoluteFilePath());
    const QString echteWurzel = QFileInfo(wurzel.path()).canonicalFilePath();
    QList<QPair<QString, QString>> dateien;
    qint64 summe = 0;
    QDirIterator it(wurzel.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relativ = wurzel.relativeFilePath(info.absoluteFilePath());
        if (!sichererPfad(relativ) || info.isSymLink()
            || !info.canonicalFilePath().startsWith(echteWurzel + QLatin1Char('/')))
            continue;
        if (info.size() > designsetintern::paketDateiHoechstens) {
            fehlerSetzen(fehler, tr("Datei zu groß für ein Designset: %1").arg(relativ));
            return false;
        }
        summe += info.size();
        dateien.append({relativ, info.absoluteFilePath()});
    }
    if (dateien.size() > designsetintern::paketDateienHoechstens || summe > designsetintern::paketSummeHoechstens) {
        fehlerSetzen(fehler, tr("Das Designset ist zu groß (höchstens %1 Dateien, %2 MB).")
                                     .arg(QString::number(200), QString::number(80)));
        return false;
    }
    std::sort(dateien.begin(), dateien.end());

    // The package is built in a private temporary folder and only then copied
    // over the target through a temporary file and a rename: a failure at any
    // point leaves an existing package of that name as it was.
    // Named after this process: the next start removes the folder of a
    // build that was killed, and only that.
    QTemporaryDir bau(Arbeitsreste::bauordnerVorlage());
    if (!bau.isValid()) {
        fehlerSetzen(fehler, tr("Paket konnte nicht geschrieben werden: %1").arg(bau.errorString()));
        return false;
    }
    const QString entwurf = bau.filePath(QStringLiteral("paket.lumenviadesign"));
    QString grund;
    bool geschrieben = false;
    {
        Paketverbindung verbindung("schreiben");
        QSqlDatabase db = verbindung.db();
        db.setDatabaseName(entwurf);
        if (!db.open()) {
            grund = db.lastError().text();
        } else if (!db.transaction()) {
            grund = db.lastError().text();
        } else {
            QSqlQuery q(db);
            bool ok = q.exec(QStringLiteral("CREATE TABLE lumenvia_format (schluessel TEXT PRIMARY KEY, wert TEXT)"))
                      && q.exec(QStringLiteral("CREATE TABLE dateien (pfad TEXT PRIMARY KEY, inhalt BLOB NOT NULL)"));
            const QList<QPair<QString, QString>> format = {{QStringLiteral("kennung"), kennungPraefix + QLatin1Char('1')},
                                                           {QStringLiteral("id"), set.id},
                                                           {QStringLiteral("name"), set.name},
                                                           {QStringLiteral("version"), QString::number(set.version)}};
            for (const auto& [schluessel, wert] : format) {
                if (!ok)
                    break;
                q.prepare(QStringLiteral("INSERT INTO lumenvia_format (schluessel, wert) VALUES (?, ?)"));
                q.addBindValue(schluessel);
                q.addBindValue(wert);
                ok = q.exec();
            }
            for (const auto& [relativ, absolut] : std::as_const(dateien)) {
                if (!ok)
                    break;
                QFile f(absolut);
                if (!f.open(QIODevice::ReadOnly)) {
                    grund = tr("Datei nicht lesbar: %1").arg(relativ);
                    ok = false;
                    break;
                }
                q.prepare(QStringLiteral("INSERT INTO dateien (pfad, inhalt) VALUES (?, ?)"));
                q.addBindValue(relativ);
                QByteArray inhalt = f.readAll();
                if (inhalt.isNull())
                    inhalt = QByteArray("", 0); // an empty file is an empty blob, not NULL
                q.addBindValue(inhalt);
                ok = q.exec();
            }
            if (ok)
                ok = db.commit();
            if (!ok && grund.isEmpty())
                grund = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
            if (!ok)
                db.rollback();
            geschrieben = ok;
        }
    }
    if (geschrieben)
        geschrieben = dateiErsetzen(entwurf, datei, &grund);
    if (!geschrieben) {
        fehlerSetzen(fehler, tr("Paket konnte nicht geschrieben werden: %1").arg(grund));
        return false;
    }
    return true;
}
