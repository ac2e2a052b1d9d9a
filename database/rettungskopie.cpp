#include "database/rettungskopie.h"

#include "app/dateitausch.h"
#include "database/database.h"
#include "database/schemaseiten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

QStringList Rettungskopie::Ergebnis::ausSicherung() const
{
    QStringList namen;
    for (const Tabelle& t : tabellen) {
        if (t.ausSicherung > 0)
            namen << t.name;
    }
    return namen;
}

QStringList Rettungskopie::Ergebnis::unvollstaendig() const
{
    QStringList namen;
    for (const Tabelle& t : tabellen) {
        if (t.fehlt || t.konflikte > 0)
            namen << t.name;
    }
    return namen;
}

namespace {

constexpr qint64 kleinste = std::numeric_limits<qint64>::min();
constexpr qint64 groesste = std::numeric_limits<qint64>::max();
constexpr int sqliteConstraint = 19;

QString bezeichner(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// One connection of its own, closed and removed with the object.
class Verbindung
{
public:
    Verbindung(const QString& pfad, bool nurLesen)
        : name(QUuid::createUuid().toString(QUuid::WithBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (nurLesen) {
            // Read-only through a URI: nothing is ever written to the
            // damaged file or to a backup, not even a rolled-back journal.
            db.setDatabaseName(QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        } else {
            db.setDatabaseName(pfad);
        }
        if (!db.open())
            fehler = db.lastError();
    }
    ~Verbindung()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }
    bool offen() const { return !fehler.isValid(); }

    QSqlError fehler;

private:
    QString name;
};

struct Eintrag
{
    QString typ;
    QString name;
    QString tabelle;
    QString sql;
};

bool schemaLesen(const QSqlDatabase& db, QList<Eintrag>& eintraege, QSqlError* fehler = nullptr)
{
    QSqlQuery q(db);
    eintraege.clear();
    if (q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                              "ORDER BY rowid"))) {
        while (q.next())
            eintraege << Eintrag{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString()};
    }
    if (!q.lastError().isValid())
        return true;
    if (fehler)
        *fehler = q.lastError();
    return false;
}

QStringList spaltenVon(const QSqlDatabase& db, const QString& tabelle)
{
    QStringList spalten;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(bezeichner(tabelle)))) {
        while (q.next())
            spalten << q.value(1).toString();
    }
    return spalten;
}

// Whether the table's rowid is one of its columns (INTEGER PRIMARY KEY).
bool rowidIstSpalte(const QSqlDatabase& db, const QString& tabelle)
{
    QSqlQuery q(db);
    int schluessel = 0;
    bool ganzzahl = false;
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(bezeichner(tabelle)))) {
        while (q.next()) {
            if (q.value(5).toInt() > 0) {
                ++schluessel;
                ganzzahl = q.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
        }
    }
    return schluessel == 1 && ganzzahl;
}

// Row ids `von` < rowid <= `bis`.
struct Bereich
{
    qint64 von;
    qint64 bis;
};

quint64 abstand(qint64 von, qint64 bis)
{
    return quint64(bis) - quint64(von);
}

qint64 plus(qint64 von, quint64 schritt)
{
    return qint64(quint64(von) + schritt);
}

// The first row id from `ab` on within `bis`: whether SQLite could seek
// there, and the id where there is one.
struct Probe
{
    bool gelesen = false;
    std::optional<qint64> rowid;
};

// SQLite reaches a row id through the interior pages: a seek to `ab` fails
// exactly when the way to `ab` leads over a damaged page.
Probe probe(const QSqlDatabase& db, const QString& tabelle, qint64 ab, qint64 bis)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    Probe p;
    if (!q.prepare(QStringLiteral("SELECT rowid FROM %1 NOT INDEXED WHERE rowid >= ? AND rowid <= ? ORDER BY rowid "
                                  "LIMIT 1")
                           .arg(bezeichner(tabelle))))
        return p;
    q.addBindValue(ab);
    q.addBindValue(bis);
    if (!q.exec())
        return p;
    if (q.next())
        p.rowid = q.value(0).toLongLong();
    p.gelesen = !q.lastError().isValid();
    return p;
}

// How a table was read.
struct Gelesen
{
    QList<Bereich> luecken;  // the ranges SQLite could not read
    bool ungeordnet = false; // rows came out of the order of their ids: a page lies in the wrong place
    bool abgebrochen = false; // `zeile` said stop
};

// Hands every row of `tabelle` in `db` that SQLite can read within
// `bereich` to `zeile` (row id first, then `spalten`), in the order of the
// table. A damaged page stops a scan; the scan goes on after it, at the
// smallest id a seek reaches past it (found by doubling steps, then
// halving between the last failure and the first success).
Gelesen lesen(const QSqlDatabase& db, const QString& tabelle, const QStringList& spalten, Bereich bereich,
              const std::function<bool(const QSqlQuery&)>& zeile)
{
    QStringList liste{QStringLiteral("rowid")};
    for (const QString& s : spalten)
        liste << bezeichner(s);
    const QString sql = QStringLiteral("SELECT %2 FROM %1 NOT INDEXED WHERE rowid >= ? AND rowid <= ? ORDER BY rowid")
                                .arg(bezeichner(tabelle), liste.join(QLatin1Char(',')));
    Gelesen ergebnis;
    if (bereich.von >= bereich.bis)
        return ergebnis;
    // Rows from `ab` on are still to be read.
    qint64 ab = bereich.von + 1;
    bool fertig = false;
    // Each round passes one damaged range at least.
    for (int runde = 0; runde < 100000 && !fertig; ++runde) {
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            bool ok = q.prepare(sql);
            q.addBindValue(ab);
            q.addBindValue(bereich.bis);
            ok = ok && q.exec();
            qint64 vorige = kleinste;
            while (ok && q.next()) {
                const qint64 id = q.value(0).toLongLong();
                ergebnis.ungeordnet = ergebnis.ungeordnet || id <= vorige;
                vorige = id;
                if (!zeile(q)) {
                    ergebnis.abgebrochen = true;
                    return ergebnis;
                }
                if (id >= bereich.bis)
                    fertig = true;
                else
                    ab = qMax(ab, id + 1);
            }
            if (fertig || (ok && !q.lastError().isValid()))
                return ergebnis;
        }
        const Probe hier = probe(db, tabelle, ab, bereich.bis);
        if (hier.gelesen) {
            // The way there reads, the row itself does not (its overflow
            // pages): only that row is lost.
            const qint64 bis = hier.rowid.value_or(bereich.bis);
            ergebnis.luecken << Bereich{ab - 1, bis};
            fertig = bis >= bereich.bis;
            ab = fertig ? ab : bis + 1;
            continue;
        }
        qint64 schlecht = ab;
        qint64 gut = bereich.bis;
        for (quint64 schritt = 1; schritt != 0 && schritt < abstand(ab, bereich.bis); schritt *= 2) {
            const qint64 versuch = plus(ab, schritt);
            if (probe(db, tabelle, versuch, bereich.bis).gelesen) {
                gut = versuch;
                break;
            }
            schlecht = versuch;
        }
        // Without a success the end of the range stands for one: the
        // halving then finds where the readable rest begins, if anywhere.
        while (abstand(schlecht, gut) > 1) {
            const qint64 mitte = plus(schlecht, abstand(schlecht, gut) / 2);
            if (probe(db, tabelle, mitte, bereich.bis).gelesen)
                gut = mitte;
            else
                schlecht = mitte;
        }
        if (gut <= ab || (gut == bereich.bis && !probe(db, tabelle, gut, bereich.bis).gelesen)) {
            ergebnis.luecken << Bereich{ab - 1, bereich.bis};
            return ergebnis;
        }
        ergebnis.luecken << Bereich{ab - 1, gut - 1};
        ab = gut;
    }
    if (!fertig)
        ergebnis.luecken << Bereich{ab - 1, bereich.bis};
    return ergebnis;
}

class Bau
{
public:
    Bau(const QString& ziel, const QStringList& sicherungen)
        : ordner(QFileInfo(ziel).absolutePath())
        , bauPfad(QDir(ordner).filePath(QStringLiteral(".im_bau.sqlite3")))
        , quellkopie(QDir(ordner).filePath(QStringLiteral(".im_bau_quelle.sqlite3")))
        , sicherungen(sicherungen)
    {
    }

    ~Bau()
    {
        quellen.clear();
        for (const char* endung : {"", "-journal", "-wal", "-shm"})
            QFile::remove(quellkopie + QLatin1String(endung));
    }

    Rettungskopie::Ergebnis bauen(const QString& quelle, const QString& ziel);

private:
    bool fehlschlag(const QSqlError& e, bool schreiben)
    {
        ergebnis.fehler = e.text();
        ergebnis.art = Sqlitefehler::art(e);
        ergebnis.schreiben = schreiben;
        return false;
    }
    bool quelleOeffnen(const QString& quelle);
    bool quelleFlicken(const QString& quelle, const QSqlError& schemafehler);
    bool schemaAnlegen(const QList<Eintrag>& eintraege, bool tabellen);
    bool tabelleFuellen(const QString& tabelle);
    QSqlQuery einfueger(const QString& tabelle, const QStringList& spalten, bool mitRowid);
    // Inserts one row read by `zeile`; a row that breaks a rule of the table
    // is left out, and counted in `bericht` when given (a backup's row that
    // meets the catalogue's own is expected to).
    bool einfuegen(QSqlQuery& q, int spalten, bool mitRowid, const QSqlQuery& zeile, Rettungskopie::Tabelle* bericht,
                   qint64& gezaehlt);
    bool zaehlerSetzen();
    Verbindung* sicherung(int i);

    QString ordner;
    QString bauPfad;
    QString quellkopie;
    QStringList sicherungen;
    Rettungskopie::Ergebnis ergebnis;
    std::unique_ptr<Verbindung> quell;
    std::unique_ptr<Verbindung> bau;
    std::vector<std::unique_ptr<Verbindung>> quellen; // the backups, opened when needed
    QList<Eintrag> schema;                            // what the copy is made of
    QStringList nichtImKatalog;                       // tables the damaged file's schema lacks
    QStringList virtuelle;
};

Verbindung* Bau::sicherung(int i)
{
    if (quellen.size() < size_t(sicherungen.size()))
        quellen.resize(sicherungen.size());
    if (!quellen[i])
        quellen[i] = std::make_unique<Verbindung>(sicherungen.at(i), true);
    return quellen[i]->offen() ? quellen[i].get() : nullptr;
}

// A damaged header or schema page: SQLite cannot read the schema table, so
// it reads none of the tables. A copy gets a sound header (the file's own,
// else a backup's: the same program, the same page size) and, where that
// is not enough, a schema table written by SQLite from the schema rows
// found on the file's pages.
bool Bau::quelleFlicken(const QString& quelle, const QSqlError& schemafehler)
{
    const Sqlitefehler::Art art = Sqlitefehler::art(schemafehler);
    if (art != Sqlitefehler::Art::Beschaedigt && art != Sqlitefehler::Art::KeineDatenbank
        && art != Sqlitefehler::Art::Voll)
        return fehlschlag(schemafehler, false);
    QByteArray eigener = Schemaseiten::kopf(quelle);
    QByteArray vorlage = eigener;
    int nutzerversion = 0;
    for (const QString& s : std::as_const(sicherungen)) {
        const QByteArray k = Schemaseiten::kopf(s);
        if (k.isEmpty())
            continue;
        if (vorlage.isEmpty())
            vorlage = k;
        // The catalogue is at least as new as any of its backups.
        nutzerversion = qMax(nutzerversion, int(quint32(quint8(k.at(60))) << 24 | quint8(k.at(61)) << 16
                                                | quint8(k.at(62)) << 8 | quint8(k.at(63))));
    }
    if (!eigener.isEmpty())
        nutzerversion = int(quint32(quint8(eigener.at(60))) << 24 | quint8(eigener.at(61)) << 16
                            | quint8(eigener.at(62)) << 8 | quint8(eigener.at(63)));
    if (vorlage.isEmpty()) {
        // Neither the file nor a backup has one: the program's own, as
        // SQLite writes it for a new catalogue.
        QTemporaryDir tmp;
        const QString neu = tmp.filePath(QStringLiteral("vorlage.sqlite3"));
        {
            Verbindung v(neu, false);
            QSqlQuery(v.db()).exec(QStringLiteral("CREATE TABLE t (x)"));
        }
        vorlage = Schemaseiten::kopf(neu);
    }
    const QByteArray kopf = Schemaseiten::kopfFuerKopie(vorlage, nutzerversion);
    if (kopf.isEmpty())
        return fehlschlag(schemafehler, false);

    quell.reset();
    for (const char* endung : {"", "-journal"})
        QFile::remove(quellkopie + QLatin1String(endung));
    QFile original(quelle);
    if (!original.copy(quellkopie)) {
        ergebnis.fehler = original.errorString();
        ergebnis.art = Sqlitefehler::Art::EinAusgabe;
        ergebnis.schreiben = true;
        return false;
    }
    QString grund;
    QList<Eintrag> gelesen;
    if (eigener.isEmpty()) {
        if (!Schemaseiten::kopfSchreiben(quellkopie, kopf, false, &grund)) {
            ergebnis.fehler = grund;
            ergebnis.art = Sqlitefehler::Art::EinAusgabe;
            ergebnis.schreiben = true;
            return false;
        }
        ergebnis.kopfErsetzt = true;
        quell = std::make_unique<Verbindung>(quellkopie, true);
        if (quell->offen() && schemaLesen(quell->db(), gelesen))
            return true;
        quell.reset();
    }
    // The schema rows, found before the first page (which may hold some of
    // them) is made an empty schema table.
    const QList<Schemaseiten::Eintrag> gefunden =
            Schemaseiten::finden(quellkopie, Schemaseiten::seitengroesse(kopf), Schemaseiten::reserviert(kopf));
    if (gefunden.isEmpty())
        return fehlschlag(schemafehler, false);
    if (!Schemaseiten::kopfSchreiben(quellkopie, kopf, true, &grund)) {
        ergebnis.fehler = grund;
        ergebnis.art = Sqlitefehler::Art::EinAusgabe;
        ergebnis.schreiben = true;
        return false;
    }
    ergebnis.schemaGesucht = true;
    {
        Verbindung schreiben(quellkopie, false);
        QSqlQuery q(schreiben.db());
        if (!schreiben.offen() || !q.exec(QStringLiteral("PRAGMA writable_schema = ON"))
            || !q.exec(QStringLiteral("BEGIN")))
            return fehlschlag(schreiben.offen() ? q.lastError() : schreiben.fehler, true);
        for (const Schemaseiten::Eintrag& e : gefunden) {
            q.prepare(QStringLiteral("INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) "
                                     "VALUES (?, ?, ?, ?, ?)"));
            q.addBindValue(e.typ);
            q.addBindValue(e.name);
            q.addBindValue(e.tabelle);
            q.addBindValue(e.wurzel);
            q.addBindValue(e.sql);
            if (!q.exec())
                return fehlschlag(q.lastError(), true);
        }
        if (!q.exec(QStringLiteral("COMMIT")))
            return fehlschlag(q.lastError(), true);
    }
    quell = std::make_unique<Verbindung>(quellkopie, true);
    QSqlError e;
    if (!quell->offen() || !schemaLesen(quell->db(), gelesen, &e))
        return fehlschlag(quell->offen() ? e : quell->fehler, false);
    return true;
}

bool Bau::quelleOeffnen(const QString& quelle)
{
    quell = std::make_unique<Verbindung>(quelle, true);
    QSqlError e;
    QList<Eintrag> eintraege;
    if (quell->offen() && schemaLesen(quell->db(), eintraege, &e))
        return true;
    if (!quell->offen())
        e = quell->fehler;
    return quelleFlicken(quelle, e);
}

bool Bau::schemaAnlegen(const QList<Eintrag>& eintraege, bool tabellen)
{
    QSqlQuery q(bau->db());
    for (const Eintrag& e : eintraege) {
        const bool tabelle = e.typ == QLatin1String("table");
        if (tabelle != tabellen || e.name.startsWith(QLatin1String("sqlite_")))
            continue;
        if (tabelle && std::any_of(virtuelle.cbegin(), virtuelle.cend(), [&e](const QString& v) {
                return e.name.startsWith(v + QLatin1Char('_'));
            }))
            continue;
        if (!q.exec(e.sql))
            return fehlschlag(q.lastError(), true);
    }
    return true;
}

QSqlQuery Bau::einfueger(const QString& tabelle, const QStringList& spalten, bool mitRowid)
{
    QStringList namen;
    QStringList platz;
    if (mitRowid) {
        namen << QStringLiteral("rowid");
        platz << QStringLiteral("?");
    }
    for (const QString& s : spalten) {
        namen << bezeichner(s);
        platz << QStringLiteral("?");
    }
    QSqlQuery q(bau->db());
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(bezeichner(tabelle), namen.join(QLatin1Char(',')), platz.join(QLatin1Char(','))));
    return q;
}

bool Bau::einfuegen(QSqlQuery& q, int spalten, bool mitRowid, const QSqlQuery& zeile, Rettungskopie::Tabelle* bericht,
                    qint64& gezaehlt)
{
    int stelle = 0;
    if (mitRowid)
        q.bindValue(stelle++, zeile.value(0));
    for (int i = 0; i < spalten; ++i)
        q.bindValue(stelle++, zeile.value(1 + i));
    if (q.exec()) {
        ++gezaehlt;
        ++ergebnis.zeilen;
        return true;
    }
    // A row that breaks a rule of its table (a page in the wrong place
    // holds another page's rows): left out and counted; the row already
    // there was read first and stays.
    if ((q.lastError().nativeErrorCode().toInt() & 0xff) == sqliteConstraint) {
        if (bericht && bericht->konflikte++ == 0)
            bericht->konflikt = q.lastError().databaseText();
        return true;
    }
    return fehlschlag(q.lastError(), true);
}

bool Bau::tabelleFuellen(const QString& tabelle)
{
    Rettungskopie::Tabelle bericht;
    bericht.name = tabelle;
    const QStringList zielSpalten = spaltenVon(bau->db(), tabelle);
    const bool mitRowid = !rowidIstSpalte(bau->db(), tabelle);
    QSqlQuery transaktion(bau->db());
    if (!transaktion.exec(QStringLiteral("BEGIN")))
        return fehlschlag(transaktion.lastError(), true);
    bool ok = true;
    QList<Bereich> luecken{Bereich{kleinste, groesste}};
    if (!nichtImKatalog.contains(tabelle)) {
        const QStringList quellSpalten = spaltenVon(quell->db(), tabelle);
        QStringList spalten;
        for (const QString& s : zielSpalten) {
            if (quellSpalten.contains(s, Qt::CaseInsensitive))
                spalten << s;
        }
        QSqlQuery ein = einfueger(tabelle, spalten, mitRowid);
        const Gelesen gelesen = lesen(quell->db(), tabelle, spalten, Bereich{kleinste, groesste},
                                      [&](const QSqlQuery& z) {
                                          return einfuegen(ein, spalten.size(), mitRowid, z, &bericht, bericht.gelesen);
                                      });
        ok = !gelesen.abgebrochen;
        luecken = gelesen.luecken;
        // A page in the wrong place hides the rows of the page it replaced
        // without any error: every id the catalogue does not hold is
        // looked for in the backups (a row read from the catalogue wins).
        if (gelesen.ungeordnet || bericht.konflikte > 0)
            luecken = {Bereich{kleinste, groesste}};
    }
    bericht.lueckenhaft = !luecken.isEmpty();
    // The ranges the damaged file could not give: from the newest backup
    // that reads them, and what it cannot read from the next.
    for (int i = 0; ok && !luecken.isEmpty() && i < sicherungen.size(); ++i) {
        Verbindung* s = sicherung(i);
        if (!s)
            continue;
        const QStringList sicherungsSpalten = spaltenVon(s->db(), tabelle);
        QStringList spalten;
        for (const QString& sp : zielSpalten) {
            if (sicherungsSpalten.contains(sp, Qt::CaseInsensitive))
                spalten << sp;
        }
        if (spalten.isEmpty())
            continue;
        QList<Bereich> rest;
        const qint64 vorher = bericht.ausSicherung;
        QSqlQuery ein = einfueger(tabelle, spalten, mitRowid);
        for (const Bereich& b : std::as_const(luecken)) {
            const Gelesen gelesen = lesen(s->db(), tabelle, spalten, b, [&](const QSqlQuery& z) {
                return einfuegen(ein, spalten.size(), mitRowid, z, nullptr, bericht.ausSicherung);
            });
            rest << gelesen.luecken;
            if (gelesen.abgebrochen) {
                ok = false;
                break;
            }
        }
        // Named: the newest backup that could read any of those parts,
        // even where it holds no rows there.
        if (bericht.sicherung.isEmpty() && (bericht.ausSicherung > vorher || rest.size() < luecken.size()))
            bericht.sicherung = sicherungen.at(i);
        luecken = rest;
    }
    bericht.fehlt = bericht.lueckenhaft && !luecken.isEmpty();
    if (!ok) {
        QSqlQuery(bau->db()).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!transaktion.exec(QStringLiteral("COMMIT")))
        return fehlschlag(transaktion.lastError(), true);
    if (bericht.lueckenhaft || bericht.konflikte > 0)
        ergebnis.tabellen << bericht;
    return true;
}

// Every counter of AUTOINCREMENT at least at the highest id the damaged
// file's counters, the copy's rows or any backup's rows and counters hold:
// an id once handed out is never handed out again, so a new row never takes
// over what still points to a lost one.
bool Bau::zaehlerSetzen()
{
    QStringList auto_;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("table") && e.sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
            auto_ << e.name;
    }
    if (auto_.isEmpty())
        return true;
    QHash<QString, qint64> hoechste;
    const auto merken = [&hoechste, &auto_](const QString& name, qint64 wert) {
        if (auto_.contains(name))
            hoechste[name] = qMax(hoechste.value(name, 0), wert);
    };
    lesen(quell->db(), QStringLiteral("sqlite_sequence"), {QStringLiteral("name"), QStringLiteral("seq")},
          Bereich{kleinste, groesste}, [&](const QSqlQuery& z) {
              merken(z.value(1).toString(), z.value(2).toLongLong());
              return true;
          });
    for (int i = 0; i < sicherungen.size(); ++i) {
        Verbindung* s = sicherung(i);
        if (!s)
            continue;
        QSqlQuery q(s->db());
        if (q.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence"))) {
            while (q.next())
                merken(q.value(0).toString(), q.value(1).toLongLong());
        }
        for (const QString& t : std::as_const(auto_)) {
            if (q.exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(bezeichner(t))) && q.next())
                merken(t, q.value(0).toLongLong());
        }
    }
    QSqlQuery q(bau->db());
    for (const QString& t : std::as_const(auto_)) {
        if (q.exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(bezeichner(t))) && q.next())
            merken(t, q.value(0).toLongLong());
    }
    if (!q.exec(QStringLiteral("BEGIN")))
        return fehlschlag(q.lastError(), true);
    for (auto it = hoechste.cbegin(); it != hoechste.cend(); ++it) {
        q.prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"));
        q.addBindValue(it.value());
        q.addBindValue(it.key());
        bool ok = q.exec();
        if (ok && q.numRowsAffected() == 0) {
            q.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
            q.addBindValue(it.key());
            q.addBindValue(it.value());
            ok = q.exec();
        }
        if (!ok) {
            fehlschlag(q.lastError(), true);
            QSqlQuery(bau->db()).exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return q.exec(QStringLiteral("COMMIT")) || fehlschlag(q.lastError(), true);
}

Rettungskopie::Ergebnis Bau::bauen(const QString& quelle, const QString& ziel)
{
    if (QFile::exists(ziel)) {
        ergebnis.fehler = QStringLiteral("Die Datei %1 besteht schon.").arg(ziel);
        ergebnis.art = Sqlitefehler::Art::Sonstiges;
        return ergebnis;
    }
    const auto bauEntfernen = [this] {
        bau.reset();
        for (const char* endung : {"", "-journal", "-wal", "-shm"})
            QFile::remove(bauPfad + QLatin1String(endung));
    };
    bauEntfernen();
    if (!quelleOeffnen(quelle))
        return ergebnis;
    schemaLesen(quell->db(), schema);
    // What the damaged file's schema lacks (rows not found on its pages):
    // the newest backup's schema, or the program's own.
    QStringList namen;
    for (const Eintrag& e : std::as_const(schema))
        namen << e.name;
    QList<Eintrag> ergaenzung;
    for (int i = 0; i < sicherungen.size() && ergebnis.schemaGesucht && ergaenzung.isEmpty(); ++i) {
        if (Verbindung* s = sicherung(i))
            schemaLesen(s->db(), ergaenzung);
    }
    if (ergebnis.schemaGesucht && ergaenzung.isEmpty()) {
        QTemporaryDir tmp;
        const QString neu = tmp.filePath(QStringLiteral("schema.sqlite3"));
        {
            Database db(neu);
            db.oeffnen();
        }
        Verbindung v(neu, true);
        schemaLesen(v.db(), ergaenzung);
    }
    for (const Eintrag& e : std::as_const(ergaenzung)) {
        if (namen.contains(e.name))
            continue;
        schema << e;
        if (e.typ == QLatin1String("table"))
            nichtImKatalog << e.name;
    }
    QStringList ausInhalt;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("table") && e.sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
            virtuelle << e.name;
            if (e.sql.contains(QLatin1String("content="), Qt::CaseInsensitive))
                ausInhalt << e.name;
        }
    }

    bau = std::make_unique<Verbindung>(bauPfad, false);
    QSqlQuery q(bau->db());
    bool ok = bau->offen() || fehlschlag(bau->fehler, true);
    // The tables and their indexes first: a row that breaks a unique index
    // is met as it comes, like any other rule. Triggers come after the
    // rows, so that copying fires none.
    ok = ok && schemaAnlegen(schema, true);
    QList<Eintrag> indexe;
    QList<Eintrag> spaeter;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("index"))
            indexe << e;
        else if (e.typ != QLatin1String("table"))
            spaeter << e;
    }
    ok = ok && schemaAnlegen(indexe, false);
    for (const Eintrag& e : std::as_const(schema)) {
        if (!ok)
            break;
        if (e.typ != QLatin1String("table") || e.name.startsWith(QLatin1String("sqlite_")) || ausInhalt.contains(e.name)
            || std::any_of(virtuelle.cbegin(), virtuelle.cend(),
                           [&e](const QString& v) { return e.name != v && e.name.startsWith(v + QLatin1Char('_')); }))
            continue;
        ok = tabelleFuellen(e.name);
    }
    for (const QString& v : std::as_const(ausInhalt)) {
        if (ok && !q.exec(QStringLiteral("INSERT INTO %1(%1) VALUES ('rebuild')").arg(bezeichner(v))))
            ok = fehlschlag(q.lastError(), true);
    }
    ok = ok && schemaAnlegen(spaeter, false) && zaehlerSetzen();
    if (ok) {
        int version = 0;
        if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
            version = q.value(0).toInt();
        QSqlQuery v(quell->db());
        if (v.exec(QStringLiteral("PRAGMA user_version")) && v.next())
            version = qMax(version, v.value(0).toInt());
        ok = q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)) || fehlschlag(q.lastError(), true);
    }
    if (ok) {
        ok = q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next();
        if (!ok)
            fehlschlag(q.lastError(), true);
        else if (q.value(0).toString() != QLatin1String("ok")) {
            ok = false;
            ergebnis.fehler = q.value(0).toString();
            ergebnis.art = Sqlitefehler::Art::Beschaedigt;
        }
    }
    q.finish();
    q = QSqlQuery();
    bau.reset();
    QString grund;
    if (ok && !Dateitausch::ersetzen(bauPfad, ziel, &grund)) {
        ok = false;
        ergebnis.fehler = grund;
        ergebnis.art = Sqlitefehler::Art::EinAusgabe;
        ergebnis.schreiben = true;
    }
    if (!ok) {
        bauEntfernen();
        ergebnis.tabellen.clear();
        return ergebnis;
    }
    ergebnis.gebaut = true;
    return ergebnis;
}

} // namespace

Rettungskopie::Ergebnis Rettungskopie::bauen(const QString& quelle, const QString& ziel, const QStringList& sicherungen)
{
    return Bau(ziel, sicherungen).bauen(quelle, ziel);
}
