#include "database/rettungsquelle.h"
#include "database/leerkatalog.h"
#include "database/rettungssicherungen.h"
#include "database/seitendatei.h"
#include "database/tabellenblaetter.h"
#include "database/tabellenschema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

namespace {

constexpr int sqliteCorrupt = 11;

// The user version a header states.
int nutzerversionVon(const QByteArray& kopf)
{
    return int(quint32(quint8(kopf.at(60))) << 24 | quint8(kopf.at(61)) << 16 | quint8(kopf.at(62)) << 8
               | quint8(kopf.at(63)));
}

} // namespace

Rettungsquelle::Rettungsquelle(const QString& ordner, Rettungssicherungen& sicherungen,
                               Rettungskopie::Ergebnis& ergebnis)
    : quellkopie(QDir(ordner).filePath(QStringLiteral(".im_bau_quelle.sqlite3")))
    , sicherungen(sicherungen)
    , ergebnis(ergebnis)
{
}

Rettungsquelle::~Rettungsquelle()
{
    quell.reset();
    for (const char* endung : {"", "-journal", "-wal", "-shm"})
        QFile::remove(quellkopie + QLatin1String(endung));
}

int Rettungsquelle::spaltenzahl(const QString& sql)
{
    if (!speicher)
        speicher = std::make_unique<EigeneVerbindung>(QStringLiteral(":memory:"));
    QSqlQuery q(speicher->db());
    if (!q.exec(QStringLiteral("SAVEPOINT spalten")) || !q.exec(sql)) {
        q.exec(QStringLiteral("ROLLBACK TO spalten"));
        q.exec(QStringLiteral("RELEASE spalten"));
        return 0;
    }
    int anzahl = 0;
    if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")) && q.next())
        anzahl = int(Tabellenschema::spalten(speicher->db(), q.value(0).toString()).size());
    q.finish();
    q.exec(QStringLiteral("ROLLBACK TO spalten"));
    q.exec(QStringLiteral("RELEASE spalten"));
    return anzahl;
}

// A damaged header or schema page: SQLite cannot read the schema table, so
// it reads none of the tables. A copy gets a sound header (the file's own,
// else a backup's: the same program, the same page size) and, where that
// is not enough, a schema table written by SQLite from the schema rows
// found on the file's pages.
bool Rettungsquelle::flicken(const QString& quelle, const QSqlError& schemafehler)
{
    const Sqlitefehler::Art art = Sqlitefehler::art(schemafehler);
    if (art != Sqlitefehler::Art::Beschaedigt && art != Sqlitefehler::Art::KeineDatenbank
        && art != Sqlitefehler::Art::Voll)
        return ergebnis.scheitern(schemafehler, false);
    const QByteArray eigener = Schemaseiten::kopf(quelle);
    QByteArray kopf;
    if (!kopfFuerQuelle(eigener, kopf))
        return false;
    if (kopf.isEmpty())
        return ergebnis.scheitern(schemafehler, false);
    if (!quellkopieAnlegen(quelle, kopf))
        return false;
    ergebnis.kopfErsetzt = eigener.isEmpty();
    if (quellkopieLesbar())
        return true;
    // The schema rows, found before the first page (which may hold some of
    // them) is made an empty schema table.
    const QList<Rettungsschema::Eintrag> gewaehlt = schemaWaehlen(Schemaseiten::finden(quellkopie, seitenGroesse, reserviertBytes));
    // Without a schema row on its pages there is nothing to read the file
    // by but a backup's schema, and only for a file that still shows it is
    // a catalogue (a header of its own, the rest cut off): a file that is
    // none is no catalogue to rebuild.
    if (gewaehlt.isEmpty() && (eigener.isEmpty() || !sicherungen.mitSchema()))
        return ergebnis.scheitern(schemafehler, false);
    QString grund;
    if (!Schemaseiten::kopfSchreiben(quellkopie, kopf, true, &grund))
        return ergebnis.scheitern(grund, Sqlitefehler::Art::EinAusgabe, true);
    ergebnis.schemaGesucht = true;
    if (!schemaEintragen(gewaehlt))
        return false;
    quell = std::make_unique<Dateiverbindung>(quellkopie, true);
    QList<Rettungsschema::Eintrag> gelesen;
    QSqlError e;
    if (!quell->offen() || !Rettungsschema::lesen(quell->db(), gelesen, &e))
        return ergebnis.scheitern(quell->offen() ? e : quell->fehler, false);
    return true;
}

// The header the copy of the damaged file gets: its own, else a backup's,
// else a new file's; with the user version of its own header, else the
// newest a backup states. False, with `ergebnis` failed, when a new file's
// is needed and cannot be made.
bool Rettungsquelle::kopfFuerQuelle(const QByteArray& eigener, QByteArray& kopf)
{
    QByteArray vorlage = eigener;
    int nutzerversion = 0;
    for (int i = 0; i < sicherungen.anzahl(); ++i) {
        const QByteArray k = Schemaseiten::kopf(sicherungen.pfad(i));
        if (k.isEmpty())
            continue;
        if (vorlage.isEmpty())
            vorlage = k;
        // The catalogue is at least as new as any of its backups.
        nutzerversion = qMax(nutzerversion, nutzerversionVon(k));
    }
    if (!eigener.isEmpty())
        nutzerversion = nutzerversionVon(eigener);
    if (vorlage.isEmpty()) {
        // The header SQLite writes for a new file.
        const Leerkatalog neu(false);
        if (!neu.gemacht())
            return ergebnis.scheitern(neu);
        vorlage = Schemaseiten::kopf(neu.pfad());
    }
    kopf = Schemaseiten::kopfFuerKopie(vorlage, nutzerversion);
    return true;
}

// The whole pages of the damaged file under the header `kopf`, its schema
// page left as it is.
bool Rettungsquelle::quellkopieAnlegen(const QString& quelle, const QByteArray& kopf)
{
    quell.reset();
    for (const char* endung : {"", "-journal"})
        QFile::remove(quellkopie + QLatin1String(endung));
    seitenGroesse = Schemaseiten::seitengroesse(kopf);
    reserviertBytes = Schemaseiten::reserviert(kopf);
    QString grund;
    if (!Seitendatei::kopieren(quelle, quellkopie, &grund, seitenGroesse))
        return ergebnis.scheitern(grund, Sqlitefehler::Art::EinAusgabe, true);
    return Schemaseiten::kopfSchreiben(quellkopie, kopf, false, &grund) || ergebnis.scheitern(grund, Sqlitefehler::Art::EinAusgabe, true);
}

// Whether SQLite reads a schema from the copy as it is: a sound header of
// its own may still state more pages than the file holds (a file cut
// short), and with the page count taken from its size the schema may read
// again. A schema without a single table is no schema read: a file of a
// header alone reads as an empty catalogue.
bool Rettungsquelle::quellkopieLesbar()
{
    quell = std::make_unique<Dateiverbindung>(quellkopie, true);
    QList<Rettungsschema::Eintrag> gelesen;
    if (quell->offen() && Rettungsschema::lesen(quell->db(), gelesen) && !gelesen.isEmpty())
        return true;
    quell.reset();
    return false;
}

// The schema rows chosen, written by SQLite into the copy's emptied schema
// table.
bool Rettungsquelle::schemaEintragen(const QList<Rettungsschema::Eintrag>& gewaehlt)
{
    Dateiverbindung schreiben(quellkopie, false);
    QSqlQuery q(schreiben.db());
    if (!schreiben.offen() || !q.exec(QStringLiteral("PRAGMA writable_schema = ON"))
        || !q.exec(QStringLiteral("BEGIN")))
        return ergebnis.scheitern(schreiben.offen() ? q.lastError() : schreiben.fehler, true);
    for (const Rettungsschema::Eintrag& e : gewaehlt) {
        q.prepare(QStringLiteral("INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) "
                                 "VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(e.typ);
        q.addBindValue(e.name);
        q.addBindValue(e.tabelle);
        q.addBindValue(e.wurzel);
        q.addBindValue(e.sql);
        if (!q.exec())
            return ergebnis.scheitern(q.lastError(), true);
    }
    return q.exec(QStringLiteral("COMMIT")) || ergebnis.scheitern(q.lastError(), true);
}

// Of the schema rows found on the pages, for each table the one that
// holds: a row can stand on a page freed without being cleared (a table
// dropped, or rebuilt by a migration), and nothing on the page tells it from
// the living one. A table the newest backup names keeps the backup's
// definition: a row found with another one is passed over (the backup's is
// added later, without a root in the file); one found with the same is taken
// with its root when the tree there holds rows of that table's columns.
QList<Rettungsschema::Eintrag> Rettungsquelle::schemaWaehlen(const QList<Schemaseiten::Eintrag>& gefunden)
{
    QHash<QString, QString> gesichert;
    for (int i = 0; i < sicherungen.anzahl() && gesichert.isEmpty(); ++i) {
        const Dateiverbindung* s = sicherungen.verbindung(i);
        QList<Rettungsschema::Eintrag> eintraege;
        if (!s || !Rettungsschema::lesen(s->db(), eintraege))
            continue;
        for (const Rettungsschema::Eintrag& e : std::as_const(eintraege)) {
            if (e.typ == QLatin1String("table"))
                gesichert.insert(e.name, e.sql);
        }
    }
    QList<Rettungsschema::Eintrag> gewaehlt;
    QStringList vergeben;
    for (const Schemaseiten::Eintrag& g : gefunden) {
        if (vergeben.contains(g.name))
            continue;
        const auto it = gesichert.constFind(g.name);
        if (it != gesichert.cend() && it.value() != g.sql)
            continue;
        const int spalten = spaltenzahl(g.sql);
        if (spalten > 0 && !Tabellenblaetter::wurzelPasst(quellkopie, seitenGroesse, reserviertBytes, g.wurzel, spalten))
            continue;
        vergeben << g.name;
        gewaehlt << Rettungsschema::Eintrag{g.typ, g.name, g.tabelle, g.sql, g.wurzel};
    }
    return gewaehlt;
}

bool Rettungsquelle::oeffnen(const QString& quelle)
{
    quellPfad = quelle;
    // SQLite reads the part of a page that the file's end cut off as
    // zeros, a torn record padded with them: such a file is read from a
    // copy of its whole pages.
    const int kopfgroesse = Schemaseiten::seitengroesse(Schemaseiten::kopf(quelle));
    if (kopfgroesse > 0 && QFileInfo(quelle).size() % kopfgroesse != 0)
        return flicken(quelle, QSqlError(QString(), QStringLiteral("database disk image is malformed"),
                                               QSqlError::StatementError, QString::number(sqliteCorrupt)));
    quell = std::make_unique<Dateiverbindung>(quelle, true);
    QSqlError e;
    QList<Rettungsschema::Eintrag> eintraege;
    if (quell->offen() && Rettungsschema::lesen(quell->db(), eintraege, &e)) {
        seitenGroesse = Tabellenschema::seitengroesse(quell->db());
        reserviertBytes = Schemaseiten::reserviert(Schemaseiten::kopf(quelle));
        return true;
    }
    if (!quell->offen())
        e = quell->fehler;
    return flicken(quelle, e);
}
