#include "database/rettungskopie.h"
#include "database/sqlbezeichner.h"
#include "database/dateiverbindung.h"

#include "app/dateitausch.h"
#include "database/database.h"
#include "database/fundbuero.h"
#include "database/indexzeugnis.h"
#include "database/tabellenschema.h"
#include "database/verweiszeugnis.h"
#include "database/seitenformat.h"
#include "database/schemaseiten.h"
#include "database/seitendatei.h"
#include "database/stellvertreter.h"
#include "database/tabellenblaetter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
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
#include <tuple>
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

bool Rettungskopie::Ergebnis::scheitern(const QSqlError& e, bool schreibend)
{
    return scheitern(e.text(), Sqlitefehler::art(e), schreibend);
}

bool Rettungskopie::Ergebnis::scheitern(const QString& grund, Sqlitefehler::Art art, bool schreibend)
{
    fehler = grund;
    this->art = art;
    schreiben = schreibend;
    return false;
}

namespace {

constexpr qint64 kleinste = std::numeric_limits<qint64>::min();
constexpr qint64 groesste = std::numeric_limits<qint64>::max();
constexpr int sqliteConstraint = 19;
constexpr int sqliteCorrupt = 11;

using Sqlbezeichner::bezeichner;

using Verbindung = Dateiverbindung;

struct Eintrag
{
    QString typ;
    QString name;
    QString tabelle;
    QString sql;
    qint64 wurzel = 0;
};

bool schemaLesen(const QSqlDatabase& db, QList<Eintrag>& eintraege, QSqlError* fehler = nullptr)
{
    QSqlQuery q(db);
    eintraege.clear();
    if (q.exec(QStringLiteral("SELECT type, name, tbl_name, sql, rootpage FROM sqlite_master WHERE sql IS NOT NULL "
                              "ORDER BY rowid"))) {
        while (q.next())
            eintraege << Eintrag{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString(), q.value(4).toLongLong()};
    }
    if (!q.lastError().isValid())
        return true;
    if (fehler)
        *fehler = q.lastError();
    return false;
}

using Tabellenschema::ohneRowid;

// The leaves of every table of a file that SQLite reads the schema of
// (through `v`, none where it does not open).
std::unique_ptr<Tabellenblaetter> karteLesen(Verbindung* v, const QString& pfad)
{
    QList<Tabellenblaetter::Tabelle> tabellen;
    QList<Eintrag> eintraege;
    int groesse = 0;
    if (v) {
        schemaLesen(v->db(), eintraege);
        groesse = Tabellenschema::seitengroesse(v->db());
    }
    for (const Eintrag& e : std::as_const(eintraege)) {
        if (e.typ == QLatin1String("table") && e.wurzel >= 2 && !ohneRowid(e.sql))
            tabellen << Tabellenblaetter::Tabelle{e.name, e.wurzel, int(Tabellenschema::spalten(v->db(), e.name).size())};
    }
    return std::make_unique<Tabellenblaetter>(pfad, groesse, Schemaseiten::reserviert(Schemaseiten::kopf(pfad)),
                                              tabellen);
}

// Whether the table's rowid is one of its columns (INTEGER PRIMARY KEY).
bool rowidIstSpalte(const QSqlDatabase& db, const QString& tabelle)
{
    return !Tabellenschema::schluesselspalte(db, tabelle).isEmpty();
}

// Row ids `von` < rowid <= `bis`.
struct Bereich
{
    qint64 von;
    qint64 bis;
};

// How a table was read.
struct Gelesen
{
    QList<Bereich> luecken;  // the ranges SQLite could not read
    bool ungeordnet = false; // rows came out of the order of their ids: a page lies in the wrong place
    bool abgebrochen = false; // `zeile` said stop
};

// The smallest row id from the argument on that the file format finds on a
// leaf of the table, if any.
using Hinweis = std::function<std::optional<qint64>(qint64)>;

// How many ids one after the other are tried past a damaged page before
// only the ids the file format knows are: more than a leaf holds of the
// shortest rows, so that ids that are dense reach the next sound leaf
// even where the file format finds none.
constexpr int dichteSchritte = 2048;

// Hands every row of `tabelle` in `db` that SQLite can read within
// `bereich` to `zeile` (row id first, then `spalten`), in the order of the
// table. A damaged page stops a scan; the scan goes on at the smallest id
// past it that SQLite reads: tried one id after the other (the ids of a
// catalogue are dense), then at the ids `hinweis` knows, so that no sound
// leaf between damaged ones is stepped over. Every row id is read once at
// most and the position only ever moves forward: a damaged tree that hands
// back a smaller id than asked for (a page in the wrong place) leads
// neither back nor round.
// `zeile` learns whether the row came out of the order of the ids (it
// stands on a page that is not where the table's keys say).
using Zeile = std::function<bool(const QSqlQuery&, bool ungeordnet)>;

// One reading of a table's range, in the steps `lesen` describes.
class Tabellenlauf
{
public:
    Tabellenlauf(const QSqlDatabase& db, const QString& tabelle, const QStringList& spalten, Bereich bereich,
                 const Zeile& zeile, const Hinweis& hinweis)
        : tabelle(tabelle)
        , spalten(spalten)
        , bereich(bereich)
        , zeile(zeile)
        , hinweis(hinweis)
        , q(db)
        , einzeln(db)
    {
    }

    Gelesen lesen();

private:
    enum class Probe { Fehler, Leer, Zeile };
    enum class Strecke { Ende, Gestoert, Abbruch };

    bool vorbereiten();
    // Reads on from `ab` until the range ends or a page fails.
    Strecke strecke();
    // The first row SQLite reads from `von` on: empty where the way there
    // fails or the tree hands back an id out of the range.
    Probe probe(qint64 von, qint64& gefunden);
    // The next id from `ab` on that SQLite reads, left in `einzeln`.
    std::optional<qint64> naechsteLesbare();

    const QString& tabelle;
    const QStringList& spalten;
    const Bereich bereich;
    const Zeile& zeile;
    const Hinweis& hinweis;
    QSqlQuery q;
    QSqlQuery einzeln;
    Gelesen ergebnis;
    qint64 ab = 0;        // rows from here on are still to be read
    QSet<qint64> zurueck; // rows handed on out of the order of the ids
};

bool Tabellenlauf::vorbereiten()
{
    QStringList liste{QStringLiteral("rowid")};
    for (const QString& s : spalten)
        liste << bezeichner(s);
    const QString sql = QStringLiteral("SELECT %2 FROM %1 NOT INDEXED WHERE rowid >= ? AND rowid <= ? ORDER BY rowid")
                                .arg(bezeichner(tabelle), liste.join(QLatin1Char(',')));
    q.setForwardOnly(true);
    einzeln.setForwardOnly(true);
    return q.prepare(sql) && einzeln.prepare(sql + QStringLiteral(" LIMIT 1"));
}

Gelesen Tabellenlauf::lesen()
{
    if (bereich.von >= bereich.bis)
        return ergebnis;
    if (!vorbereiten()) {
        ergebnis.luecken << bereich;
        return ergebnis;
    }
    ab = bereich.von + 1;
    while (true) {
        const Strecke s = strecke();
        ergebnis.abgebrochen = s == Strecke::Abbruch;
        if (s != Strecke::Gestoert)
            return ergebnis;
        const std::optional<qint64> weiter = naechsteLesbare();
        if (!weiter) {
            ergebnis.luecken << Bereich{ab - 1, bereich.bis};
            return ergebnis;
        }
        if (*weiter > ab)
            ergebnis.luecken << Bereich{ab - 1, *weiter - 1};
        // The row found is handed on from here, so that every round moves
        // past one row at least.
        const bool weiterLesen = zeile(einzeln, false);
        einzeln.finish();
        ergebnis.abgebrochen = !weiterLesen;
        if (!weiterLesen || *weiter == bereich.bis)
            return ergebnis;
        ab = *weiter + 1;
    }
}

Tabellenlauf::Strecke Tabellenlauf::strecke()
{
    q.addBindValue(ab);
    q.addBindValue(bereich.bis);
    const bool ok = q.exec();
    while (ok && q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const bool ausDerReihe = id < ab || id > bereich.bis;
        if (ausDerReihe) {
            // Handed on once, so that a row that meets one already read
            // is counted, but never followed.
            ergebnis.ungeordnet = true;
            if (id <= bereich.von || id > bereich.bis || zurueck.contains(id))
                continue;
            zurueck.insert(id);
        } else {
            ab = id;
        }
        if (!zeile(q, ausDerReihe))
            return Strecke::Abbruch;
        if (ab == bereich.bis)
            return Strecke::Ende;
        if (ab == id)
            ab = id + 1;
    }
    const bool gestoert = !ok || q.lastError().isValid();
    q.finish();
    return gestoert ? Strecke::Gestoert : Strecke::Ende;
}

Tabellenlauf::Probe Tabellenlauf::probe(qint64 von, qint64& gefunden)
{
    einzeln.addBindValue(von);
    einzeln.addBindValue(bereich.bis);
    if (!einzeln.exec())
        return Probe::Fehler;
    Probe p = Probe::Leer;
    if (einzeln.next()) {
        gefunden = einzeln.value(0).toLongLong();
        p = gefunden >= von && gefunden <= bereich.bis ? Probe::Zeile : Probe::Fehler;
        ergebnis.ungeordnet = ergebnis.ungeordnet || p == Probe::Fehler;
    }
    if (einzeln.lastError().isValid())
        p = Probe::Fehler;
    if (p != Probe::Zeile)
        einzeln.finish();
    return p;
}

std::optional<qint64> Tabellenlauf::naechsteLesbare()
{
    qint64 versuch = ab;
    int dicht = 0;
    while (true) {
        qint64 gefunden = 0;
        const Probe p = probe(versuch, gefunden);
        if (p == Probe::Zeile)
            return gefunden;
        // Nothing more where the way reads: only the leaves the file
        // format finds beyond can still hold rows.
        std::optional<qint64> naechste;
        if (p == Probe::Fehler && ++dicht < dichteSchritte && versuch < bereich.bis)
            naechste = versuch + 1;
        else if (hinweis && versuch < bereich.bis)
            naechste = hinweis(versuch + 1);
        if (!naechste || *naechste <= versuch || *naechste > bereich.bis)
            return std::nullopt;
        versuch = *naechste;
    }
}

Gelesen lesen(const QSqlDatabase& db, const QString& tabelle, const QStringList& spalten, Bereich bereich,
              const Zeile& zeile, const Hinweis& hinweis = {})
{
    return Tabellenlauf(db, tabelle, spalten, bereich, zeile, hinweis).lesen();
}

struct Zaehlerstand;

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
    QByteArray kopfFuerQuelle(const QByteArray& eigener);
    bool einAusgabeFehler(const QString& grund);
    bool quellkopieAnlegen(const QString& quelle, const QByteArray& kopf);
    bool quellkopieLesbar();
    bool sicherungMitSchema();
    bool schemaEintragen(const QList<Eintrag>& gewaehlt);
    bool schemaAnlegen(const QList<Eintrag>& eintraege, bool tabellen);
    // The rows of a table on the sound pages of its tree in the damaged
    // file; what SQLite reads on its other pages goes to the lost-and-found.
    void schemaErgaenzen();
    bool zeilenUebertragen();
    bool ausDerDatei(const QString& tabelle);
    // The rows of the leaves no tree reaches: into the one table whose
    // indexes name them with their values, else to the lost-and-found.
    bool waisenLesen();
    // The ranges of a table the damaged file could not give, from the
    // backups, newest first, as far as the damaged file does not say the
    // rows are gone.
    bool ausSicherungen(const QString& tabelle);
    // What becomes of a backup's row of `tabelle` for a part the damaged
    // file lost: nothing where the damaged file says it is gone, its table
    // (an empty reason) where it says it still existed, else the
    // lost-and-found for the reason given.
    // `werte` take the values the damaged file's indexes hold of the row.
    std::optional<QString> sicherungsgrund(const QString& tabelle, qint64 id, const QStringList& gemeinsam,
                                           QList<QVariant>& werte);
    QStringList verweisendeZuerst(const QStringList& tabellen);
    // The rows of the parts a table lost that no backup gave while the
    // damaged file's indexes hold every value the table demands of them.
    bool ausIndexen(const QString& tabelle);
    // A row the copy lacks while rows the damaged file reads refer to it
    // stands in for itself (see Stellvertreter), where its table lost the
    // part of its id and no sound index says it is gone.
    bool stellvertreterAnlegen();
    bool zeileAnlegen(const QString& tabelle, qint64 id, const Stellvertreter::Zeile& zeile, qint64& gezaehlt);
    // The ranges a table lost that still lack rows: a range whose every
    // row the damaged file's own indexes name is in the copy (its leaves
    // were found beneath a broken interior page) lacks nothing.
    QList<Bereich> offeneLuecken(const QString& tabelle);
    // Rows that refer to a row the copy lacks go to the lost-and-found.
    bool verweiseLoesen();
    // SQLite's integrity and foreign-key checks of the finished copy.
    bool pruefen();
    void bauEntfernen();
    bool tabellenAnlegen();
    bool abschliessen();
    bool versionSetzen();
    QSqlQuery einfueger(const QString& tabelle, const QStringList& spalten, bool mitRowid);
    // Inserts one row (`werte` after the row id where `mitRowid`); one that
    // breaks a rule of the table goes to the lost-and-found. False only
    // when writing fails.
    bool einfuegen(QSqlQuery& q, const QString& tabelle, qint64 rowid, const QList<QVariant>& werte, bool mitRowid,
                   qint64& gezaehlt);
    bool ablegen(const QString& tabelle, qint64 rowid, const QString& grund, const QList<QVariant>& werte);
    bool imKatalog(const QString& tabelle, qint64 rowid);
    QString waisenTabelle(qint64 rowid, const QList<QVariant>& felder);
    bool waiseEinordnen(qint64 rowid, const QList<QVariant>& felder);
    bool abgeleitet(qint64 rowid, const QList<QVariant>& felder);
    const QStringList& spalten(const QString& tabelle); // of the copy
    const Indexzeugnis& zeugnis(const QString& tabelle);
    Rettungskopie::Tabelle& bericht(const QString& tabelle);
    bool zaehlerSetzen();
    void verweiseMerken(const QSqlDatabase& db, Zaehlerstand& stand);
    bool zaehlerSchreiben(const QHash<QString, qint64>& hoechste);
    Verbindung* sicherung(int i);
    // The leaves of the damaged file (`i` < 0) or of backup `i`, found when
    // first asked for.
    const Tabellenblaetter* karte(int i);
    Hinweis hinweis(int i, const QString& tabelle);
    int spaltenzahl(const QString& sql);
    QList<Eintrag> schemaWaehlen(const QList<Schemaseiten::Eintrag>& gefunden, int seitengroesse, int reserviert);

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
    QStringList ausInhalt; // full-text tables over another table's content: rebuilt, not filled
    QString quellPfad;       // the damaged file itself
    int seitenGroesse = 0;   // its pages as its header, or the header put in its place, states them
    int reserviertBytes = 0;
    std::unique_ptr<Tabellenblaetter> quellKarte;
    std::vector<std::unique_ptr<Tabellenblaetter>> sicherungsKarten;
    QHash<QString, QList<qint64>> hinweisIds; // per source and table
    std::unique_ptr<EigeneVerbindung> speicher; // works out the columns of a CREATE
    QHash<QString, QList<Bereich>> verloren;   // per table: the ranges the damaged file could not give
    QHash<QString, Indexzeugnis> zeugnisse;
    QHash<QString, Verweiszeugnis> verweiszeugnisse;
    bool ohneVerweisfehler = false; // SQLite's foreign-key check found nothing after the orphans moved
    QHash<QString, Rettungskopie::Tabelle> berichte;
    QStringList berichtReihe;
    QHash<QString, QStringList> spaltenCache;
    QHash<QString, QSet<qint64>> ausDatei; // per table: the rows the damaged file gave it
};

int Bau::spaltenzahl(const QString& sql)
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

const Tabellenblaetter* Bau::karte(int i)
{
    if (i < 0) {
        if (!quellKarte) {
            QList<Tabellenblaetter::Tabelle> tabellen;
            for (const Eintrag& e : std::as_const(schema)) {
                if (e.typ != QLatin1String("table") || virtuelle.contains(e.name) || ohneRowid(e.sql))
                    continue;
                const bool ohneWurzel = nichtImKatalog.contains(e.name);
                // A table of SQLite's own or of a full-text index that the
                // file lacks claims none of its leaves: those are rebuilt,
                // not filled.
                if (ohneWurzel
                    && (e.name.startsWith(QLatin1String("sqlite_"))
                        || std::any_of(virtuelle.cbegin(), virtuelle.cend(), [&e](const QString& v) {
                               return e.name.startsWith(v + QLatin1Char('_'));
                           })))
                    continue;
                if (!ohneWurzel && e.wurzel < 2)
                    continue;
                tabellen << Tabellenblaetter::Tabelle{e.name, ohneWurzel ? 0 : e.wurzel,
                                                      int(Tabellenschema::spalten(bau->db(), e.name).size())};
            }
            quellKarte = std::make_unique<Tabellenblaetter>(quellPfad, seitenGroesse, reserviertBytes, tabellen);
        }
        return quellKarte.get();
    }
    if (sicherungsKarten.size() < size_t(sicherungen.size()))
        sicherungsKarten.resize(sicherungen.size());
    if (!sicherungsKarten[i])
        sicherungsKarten[i] = karteLesen(sicherung(i), sicherungen.at(i));
    return sicherungsKarten[i].get();
}

Hinweis Bau::hinweis(int i, const QString& tabelle)
{
    return [this, i, tabelle](qint64 ab) -> std::optional<qint64> {
        const QString schluessel = QString::number(i) + QLatin1Char('/') + tabelle;
        auto it = hinweisIds.find(schluessel);
        if (it == hinweisIds.end())
            it = hinweisIds.insert(schluessel, karte(i)->ids(tabelle));
        const auto stelle = std::lower_bound(it->cbegin(), it->cend(), ab);
        if (stelle == it->cend())
            return std::nullopt;
        return *stelle;
    };
}

Verbindung* Bau::sicherung(int i)
{
    if (quellen.size() < size_t(sicherungen.size()))
        quellen.resize(sicherungen.size());
    if (!quellen[i])
        quellen[i] = std::make_unique<Verbindung>(sicherungen.at(i), true);
    return quellen[i]->offen() ? quellen[i].get() : nullptr;
}

// The user version a header states.
int nutzerversionVon(const QByteArray& kopf)
{
    return int(quint32(quint8(kopf.at(60))) << 24 | quint8(kopf.at(61)) << 16 | quint8(kopf.at(62)) << 8
               | quint8(kopf.at(63)));
}

// The header SQLite writes for a new catalogue.
QByteArray neuerKopf()
{
    QTemporaryDir tmp;
    const QString neu = tmp.filePath(QStringLiteral("vorlage.sqlite3"));
    {
        Verbindung v(neu, false);
        QSqlQuery(v.db()).exec(QStringLiteral("CREATE TABLE t (x)"));
    }
    return Schemaseiten::kopf(neu);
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
    const QByteArray eigener = Schemaseiten::kopf(quelle);
    const QByteArray kopf = kopfFuerQuelle(eigener);
    if (kopf.isEmpty())
        return fehlschlag(schemafehler, false);
    if (!quellkopieAnlegen(quelle, kopf))
        return false;
    ergebnis.kopfErsetzt = eigener.isEmpty();
    if (quellkopieLesbar())
        return true;
    // The schema rows, found before the first page (which may hold some of
    // them) is made an empty schema table.
    const QList<Eintrag> gewaehlt = schemaWaehlen(Schemaseiten::finden(quellkopie, seitenGroesse, reserviertBytes),
                                                  seitenGroesse, reserviertBytes);
    // Without a schema row on its pages there is nothing to read the file
    // by but a backup's schema, and only for a file that still shows it is
    // a catalogue (a header of its own, the rest cut off): a file that is
    // none is no catalogue to rebuild.
    if (gewaehlt.isEmpty() && (eigener.isEmpty() || !sicherungMitSchema()))
        return fehlschlag(schemafehler, false);
    QString grund;
    if (!Schemaseiten::kopfSchreiben(quellkopie, kopf, true, &grund))
        return einAusgabeFehler(grund);
    ergebnis.schemaGesucht = true;
    if (!schemaEintragen(gewaehlt))
        return false;
    quell = std::make_unique<Verbindung>(quellkopie, true);
    QList<Eintrag> gelesen;
    QSqlError e;
    if (!quell->offen() || !schemaLesen(quell->db(), gelesen, &e))
        return fehlschlag(quell->offen() ? e : quell->fehler, false);
    return true;
}

// The header the copy of the damaged file gets: its own, else a backup's,
// else a new catalogue's; with the user version of its own header, else
// the newest a backup states.
QByteArray Bau::kopfFuerQuelle(const QByteArray& eigener)
{
    QByteArray vorlage = eigener;
    int nutzerversion = 0;
    for (const QString& s : std::as_const(sicherungen)) {
        const QByteArray k = Schemaseiten::kopf(s);
        if (k.isEmpty())
            continue;
        if (vorlage.isEmpty())
            vorlage = k;
        // The catalogue is at least as new as any of its backups.
        nutzerversion = qMax(nutzerversion, nutzerversionVon(k));
    }
    if (!eigener.isEmpty())
        nutzerversion = nutzerversionVon(eigener);
    if (vorlage.isEmpty())
        vorlage = neuerKopf();
    return Schemaseiten::kopfFuerKopie(vorlage, nutzerversion);
}

bool Bau::einAusgabeFehler(const QString& grund)
{
    ergebnis.fehler = grund;
    ergebnis.art = Sqlitefehler::Art::EinAusgabe;
    ergebnis.schreiben = true;
    return false;
}

// The whole pages of the damaged file under the header `kopf`, its schema
// page left as it is.
bool Bau::quellkopieAnlegen(const QString& quelle, const QByteArray& kopf)
{
    quell.reset();
    for (const char* endung : {"", "-journal"})
        QFile::remove(quellkopie + QLatin1String(endung));
    seitenGroesse = Schemaseiten::seitengroesse(kopf);
    reserviertBytes = Schemaseiten::reserviert(kopf);
    QString grund;
    if (!Seitendatei::kopieren(quelle, quellkopie, &grund, seitenGroesse))
        return einAusgabeFehler(grund);
    return Schemaseiten::kopfSchreiben(quellkopie, kopf, false, &grund) || einAusgabeFehler(grund);
}

// Whether SQLite reads a schema from the copy as it is: a sound header of
// its own may still state more pages than the file holds (a file cut
// short), and with the page count taken from its size the schema may read
// again. A schema without a single table is no schema read: a file of a
// header alone reads as an empty catalogue.
bool Bau::quellkopieLesbar()
{
    quell = std::make_unique<Verbindung>(quellkopie, true);
    QList<Eintrag> gelesen;
    if (quell->offen() && schemaLesen(quell->db(), gelesen) && !gelesen.isEmpty())
        return true;
    quell.reset();
    return false;
}

bool Bau::sicherungMitSchema()
{
    for (int i = 0; i < sicherungen.size(); ++i) {
        Verbindung* s = sicherung(i);
        QList<Eintrag> e;
        if (s && schemaLesen(s->db(), e) && !e.isEmpty())
            return true;
    }
    return false;
}

// The schema rows chosen, written by SQLite into the copy's emptied schema
// table.
bool Bau::schemaEintragen(const QList<Eintrag>& gewaehlt)
{
    Verbindung schreiben(quellkopie, false);
    QSqlQuery q(schreiben.db());
    if (!schreiben.offen() || !q.exec(QStringLiteral("PRAGMA writable_schema = ON"))
        || !q.exec(QStringLiteral("BEGIN")))
        return fehlschlag(schreiben.offen() ? q.lastError() : schreiben.fehler, true);
    for (const Eintrag& e : gewaehlt) {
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
    return q.exec(QStringLiteral("COMMIT")) || fehlschlag(q.lastError(), true);
}

// Of the schema rows found on the pages, for each table the one that
// holds: a row can stand on a page freed without being cleared (a table
// dropped, or rebuilt by a migration), and nothing on the page tells it from
// the living one. A table the newest backup names keeps the backup's
// definition: a row found with another one is passed over (the backup's is
// added later, without a root in the file); one found with the same is taken
// with its root when the tree there holds rows of that table's columns.
QList<Eintrag> Bau::schemaWaehlen(const QList<Schemaseiten::Eintrag>& gefunden, int seitengroesse, int reserviert)
{
    QHash<QString, QString> gesichert;
    for (int i = 0; i < sicherungen.size() && gesichert.isEmpty(); ++i) {
        Verbindung* s = sicherung(i);
        QList<Eintrag> eintraege;
        if (!s || !schemaLesen(s->db(), eintraege))
            continue;
        for (const Eintrag& e : std::as_const(eintraege)) {
            if (e.typ == QLatin1String("table"))
                gesichert.insert(e.name, e.sql);
        }
    }
    QList<Eintrag> gewaehlt;
    QStringList vergeben;
    for (const Schemaseiten::Eintrag& g : gefunden) {
        if (vergeben.contains(g.name))
            continue;
        const auto it = gesichert.constFind(g.name);
        if (it != gesichert.cend() && it.value() != g.sql)
            continue;
        const int spalten = spaltenzahl(g.sql);
        if (spalten > 0 && !Tabellenblaetter::wurzelPasst(quellkopie, seitengroesse, reserviert, g.wurzel, spalten))
            continue;
        vergeben << g.name;
        gewaehlt << Eintrag{g.typ, g.name, g.tabelle, g.sql, g.wurzel};
    }
    return gewaehlt;
}

bool Bau::quelleOeffnen(const QString& quelle)
{
    quellPfad = quelle;
    // SQLite reads the part of a page that the file's end cut off as
    // zeros, a torn record padded with them: such a file is read from a
    // copy of its whole pages.
    const int kopfgroesse = Schemaseiten::seitengroesse(Schemaseiten::kopf(quelle));
    if (kopfgroesse > 0 && QFileInfo(quelle).size() % kopfgroesse != 0)
        return quelleFlicken(quelle, QSqlError(QString(), QStringLiteral("database disk image is malformed"),
                                               QSqlError::StatementError, QString::number(sqliteCorrupt)));
    quell = std::make_unique<Verbindung>(quelle, true);
    QSqlError e;
    QList<Eintrag> eintraege;
    if (quell->offen() && schemaLesen(quell->db(), eintraege, &e)) {
        seitenGroesse = Tabellenschema::seitengroesse(quell->db());
        reserviertBytes = Schemaseiten::reserviert(Schemaseiten::kopf(quelle));
        return true;
    }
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

Rettungskopie::Tabelle& Bau::bericht(const QString& tabelle)
{
    auto it = berichte.find(tabelle);
    if (it == berichte.end()) {
        Rettungskopie::Tabelle t;
        t.name = tabelle;
        berichtReihe << tabelle;
        it = berichte.insert(tabelle, t);
    }
    return *it;
}

const QStringList& Bau::spalten(const QString& tabelle)
{
    auto it = spaltenCache.find(tabelle);
    if (it == spaltenCache.end())
        it = spaltenCache.insert(tabelle, Tabellenschema::spalten(bau->db(), tabelle));
    return *it;
}

const Indexzeugnis& Bau::zeugnis(const QString& tabelle)
{
    auto it = zeugnisse.find(tabelle);
    if (it == zeugnisse.end()) {
        // The indexes of a table the damaged file's schema lacks are no
        // witness: they are the backup's.
        it = zeugnisse.insert(tabelle, nichtImKatalog.contains(tabelle) ? Indexzeugnis()
                                                                          : Indexzeugnis(quell->db(), tabelle));
    }
    return *it;
}

bool Bau::imKatalog(const QString& tabelle, qint64 rowid)
{
    QSqlQuery q(bau->db());
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(bezeichner(tabelle)));
    q.addBindValue(rowid);
    return q.exec() && q.next();
}

bool Bau::ablegen(const QString& tabelle, qint64 rowid, const QString& grund, const QList<QVariant>& werte)
{
    QString fehler;
    if (!Fundbuero::ablegen(bau->db(), tabelle, rowid, grund, werte, &fehler)) {
        ergebnis.fehler = fehler;
        ergebnis.art = Sqlitefehler::Art::Sonstiges;
        ergebnis.schreiben = true;
        return false;
    }
    ++ergebnis.fundbuero;
    if (!tabelle.isEmpty())
        ++bericht(tabelle).imFundbuero;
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

bool Bau::einfuegen(QSqlQuery& q, const QString& tabelle, qint64 rowid, const QList<QVariant>& werte, bool mitRowid,
                    qint64& gezaehlt)
{
    int stelle = 0;
    if (mitRowid)
        q.bindValue(stelle++, rowid);
    for (const QVariant& w : werte)
        q.bindValue(stelle++, w);
    if (q.exec()) {
        ++gezaehlt;
        ++ergebnis.zeilen;
        return true;
    }
    // A row that breaks a rule of its table beside one already there (a
    // page in the wrong place, a backup's row beside a newer one): both are
    // kept, the one already there in the table.
    if ((q.lastError().nativeErrorCode().toInt() & 0xff) == sqliteConstraint) {
        Rettungskopie::Tabelle& b = bericht(tabelle);
        if (b.konflikte++ == 0)
            b.konflikt = q.lastError().databaseText();
        return ablegen(tabelle, rowid, Fundbuero::grundRegel, werte);
    }
    return fehlschlag(q.lastError(), true);
}

namespace {

bool enthalten(const QList<Bereich>& bereiche, qint64 id)
{
    return std::any_of(bereiche.cbegin(), bereiche.cend(), [id](const Bereich& b) { return id > b.von && id <= b.bis; });
}

// The ranges between `kaputt` (ascending, not overlapping) over all row ids.
QList<Bereich> dazwischen(QList<Bereich> kaputt)
{
    std::sort(kaputt.begin(), kaputt.end(), [](const Bereich& a, const Bereich& b) { return a.von < b.von; });
    QList<Bereich> gesund;
    qint64 ab = kleinste;
    for (const Bereich& b : std::as_const(kaputt)) {
        if (b.von > ab)
            gesund << Bereich{ab, b.von};
        ab = qMax(ab, b.bis);
    }
    if (ab < groesste)
        gesund << Bereich{ab, groesste};
    return gesund;
}

QList<QVariant> werteVon(const QSqlQuery& z, int anzahl)
{
    QList<QVariant> werte;
    werte.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        werte << z.value(1 + i);
    return werte;
}

} // namespace

bool Bau::ausDerDatei(const QString& tabelle)
{
    Rettungskopie::Tabelle& b = bericht(tabelle);
    if (nichtImKatalog.contains(tabelle)) {
        // Its schema row is lost with its root: no page of it is reached.
        verloren.insert(tabelle, {Bereich{kleinste, groesste}});
        return true;
    }
    const QStringList quellSpalten = Tabellenschema::spalten(quell->db(), tabelle);
    QStringList gemeinsam;
    for (const QString& s : spalten(tabelle)) {
        if (quellSpalten.contains(s, Qt::CaseInsensitive))
            gemeinsam << s;
    }
    const bool mitRowid = !rowidIstSpalte(bau->db(), tabelle);
    QList<Bereich> kaputt;
    for (const auto& [von, bis] : karte(-1)->verloreneBereiche(tabelle))
        kaputt << Bereich{von, bis};
    // Where pages are lost or foreign, a row counts only on a leaf the
    // tree reaches: SQLite may read the foreign page's rows in between.
    QSet<qint64> aufBlaettern;
    if (!kaputt.isEmpty()) {
        const QList<qint64> ids = karte(-1)->erreichteIds(tabelle);
        aufBlaettern = QSet<qint64>(ids.cbegin(), ids.cend());
    }
    // What SQLite assembles of a record whose chain breaks is no row.
    const QList<qint64> zerrissenListe = karte(-1)->zerrisseneIds(tabelle);
    const QSet<qint64> zerrissen(zerrissenListe.cbegin(), zerrissenListe.cend());
    QSqlQuery ein = einfueger(tabelle, gemeinsam, mitRowid);
    bool ok = true;
    QSet<qint64>& gegebene = ausDatei[tabelle];
    qint64 bisher = b.gelesen;
    const auto gegeben = [&](qint64 id) {
        if (b.gelesen > bisher)
            gegebene.insert(id);
        bisher = b.gelesen;
        return true;
    };
    const Zeile zeile = [&](const QSqlQuery& z, bool ungeordnet) {
        const qint64 id = z.value(0).toLongLong();
        const QList<QVariant> werte = werteVon(z, int(gemeinsam.size()));
        if (ungeordnet || zerrissen.contains(id) || (!kaputt.isEmpty() && !aufBlaettern.contains(id)))
            ok = ablegen(tabelle, id, enthalten(kaputt, id) ? Fundbuero::grundBeschaedigt : Fundbuero::grundFremdeSeite,
                         werte);
        else
            ok = einfuegen(ein, tabelle, id, werte, mitRowid, b.gelesen) && gegeben(id);
        return ok;
    };
    QList<Bereich> luecken;
    // Each range on its own, so that SQLite enters it through the keys of
    // the parents: what it reads on a lost page is told apart.
    const QList<Bereich> bereiche = kaputt.isEmpty() ? QList<Bereich>{Bereich{kleinste, groesste}}
                                                     : dazwischen(kaputt) + kaputt;
    for (const Bereich& bereich : bereiche) {
        const Gelesen gelesen = lesen(quell->db(), tabelle, gemeinsam, bereich, zeile, hinweis(-1, tabelle));
        if (!ok || gelesen.abgebrochen)
            return false;
        if (!enthalten(kaputt, bereich.bis))
            luecken << gelesen.luecken;
    }
    verloren.insert(tabelle, kaputt + luecken);
    return true;
}

bool Bau::waisenLesen()
{
    const QList<qint64> seiten = karte(-1)->waisen();
    if (seiten.isEmpty())
        return true;
    Seitendatei datei(quellPfad, seitenGroesse);
    const int nutzbar = seitenGroesse - reserviertBytes;
    for (const qint64 nummer : seiten) {
        const auto zellen = Seitenformat::blatt(datei, datei.seite(nummer), nummer, nutzbar);
        if (!zellen || zellen->isEmpty())
            continue;
        for (const Seitenformat::Zelle& z : *zellen) {
            const auto felder = Seitenformat::felder(z.satz);
            if (felder && !waiseEinordnen(z.rowid, *felder))
                return false;
        }
    }
    return true;
}

// The table a row of a leaf no tree reaches belongs to: one that lost the
// range of its id and whose indexes name it with these values. Never by
// its number of columns or its id alone.
QString Bau::waisenTabelle(qint64 rowid, const QList<QVariant>& felder)
{
    QString ziel;
    int treffer = 0;
    for (auto it = verloren.cbegin(); it != verloren.cend(); ++it) {
        const QStringList& namen = spalten(it.key());
        if (!enthalten(it.value(), rowid) || felder.size() > namen.size())
            continue;
        const auto wert = [&](const QString& spalte, bool* da) -> QVariant {
            for (int k = 0; k < namen.size(); ++k) {
                if (namen.at(k).compare(spalte, Qt::CaseInsensitive) == 0) {
                    *da = k < felder.size();
                    return *da ? felder.at(k) : QVariant();
                }
            }
            *da = false;
            return {};
        };
        if (zeugnis(it.key()).pruefen(rowid, wert) == Indexzeugnis::Urteil::Gleich) {
            ziel = it.key();
            ++treffer;
        }
    }
    return treffer == 1 ? ziel : QString();
}

// Whether a row of a leaf no tree reaches lies where a table of a
// full-text index lost its pages: the index is rebuilt from its content
// (or its own table), so what it held is nothing of the user's.
bool Bau::abgeleitet(qint64 rowid, const QList<QVariant>& felder)
{
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ != QLatin1String("table") || virtuelle.contains(e.name) || nichtImKatalog.contains(e.name)
            || std::none_of(virtuelle.cbegin(), virtuelle.cend(),
                            [&e](const QString& v) { return e.name.startsWith(v + QLatin1Char('_')); }))
            continue;
        // Its record has the table's very shape: its row id stored empty,
        // a blob where the table keeps one. A user's row of the same
        // length holds text or numbers there.
        QSqlQuery info(bau->db());
        int k = 0;
        bool passt = info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(bezeichner(e.name)));
        while (passt && info.next()) {
            const QString typ = info.value(2).toString().toUpper();
            const QVariant& feld = k < felder.size() ? felder.at(k) : QVariant();
            if (info.value(5).toInt() > 0 && typ == QLatin1String("INTEGER"))
                passt = k < felder.size() && feld.isNull();
            else if (typ == QLatin1String("BLOB"))
                passt = k < felder.size() && feld.typeId() == QMetaType::QByteArray;
            ++k;
        }
        if (!passt || k != felder.size())
            continue;
        for (const auto& [von, bis] : karte(-1)->verloreneBereiche(e.name)) {
            if (rowid > von && rowid <= bis)
                return true;
        }
    }
    return false;
}

bool Bau::waiseEinordnen(qint64 rowid, const QList<QVariant>& felder)
{
    const QString tabelle = waisenTabelle(rowid, felder);
    if (tabelle.isEmpty() && abgeleitet(rowid, felder)) {
        ++ergebnis.abgeleitet;
        return true;
    }
    if (tabelle.isEmpty() || imKatalog(tabelle, rowid))
        return ablegen(QString(), rowid, Fundbuero::grundOhneTabelle, felder);
    // The column that is the row id takes it (its field is stored empty);
    // a record shorter than the table (a column added later) leaves the
    // rest to their defaults.
    const QStringList& namen = spalten(tabelle);
    const QString schluessel = Tabellenschema::schluesselspalte(bau->db(), tabelle);
    int idSpalte = -1;
    for (int k = 0; !schluessel.isEmpty() && k < namen.size(); ++k) {
        if (namen.at(k).compare(schluessel, Qt::CaseInsensitive) == 0)
            idSpalte = k;
    }
    QList<QVariant> werte = felder;
    const bool mitRowid = idSpalte < 0 || idSpalte >= werte.size();
    if (!mitRowid)
        werte[idSpalte] = rowid;
    QSqlQuery ein = einfueger(tabelle, namen.mid(0, werte.size()), mitRowid);
    qint64& gelesen = bericht(tabelle).gelesen;
    const qint64 bisher = gelesen;
    if (!einfuegen(ein, tabelle, rowid, werte, mitRowid, gelesen))
        return false;
    if (gelesen > bisher)
        ausDatei[tabelle].insert(rowid);
    return true;
}

QList<Bereich> Bau::offeneLuecken(const QString& tabelle)
{
    const QList<Bereich> bereiche = verloren.value(tabelle);
    const Indexzeugnis& indexe = zeugnis(tabelle);
    if (bereiche.isEmpty() || !indexe.vorhanden())
        return bereiche;
    const QList<qint64> genannt = indexe.ids();
    QList<Bereich> offen;
    for (const Bereich& b : bereiche) {
        QSet<qint64> da;
        QSqlQuery q(bau->db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ? AND rowid <= ?").arg(bezeichner(tabelle)));
        q.addBindValue(b.von);
        q.addBindValue(b.bis);
        bool ganz = q.exec();
        while (ganz && q.next())
            da.insert(q.value(0).toLongLong());
        // Every row an index names in the range is in the copy.
        for (auto it = std::upper_bound(genannt.cbegin(), genannt.cend(), b.von);
             ganz && it != genannt.cend() && *it <= b.bis; ++it)
            ganz = da.contains(*it);
        if (!ganz || q.lastError().isValid())
            offen << b;
    }
    return offen;
}

bool Bau::ausSicherungen(const QString& tabelle)
{
    QList<Bereich> luecken = offeneLuecken(tabelle);
    if (luecken.isEmpty() || sicherungen.isEmpty()) {
        bericht(tabelle).lueckenhaft = !luecken.isEmpty();
        bericht(tabelle).fehlt = !luecken.isEmpty();
        return true;
    }
    Rettungskopie::Tabelle& b = bericht(tabelle);
    b.lueckenhaft = true;
    const bool mitRowid = !rowidIstSpalte(bau->db(), tabelle);
    bool ok = true;
    for (int i = 0; ok && !luecken.isEmpty() && i < sicherungen.size(); ++i) {
        Verbindung* s = sicherung(i);
        if (!s)
            continue;
        const QStringList dort = Tabellenschema::spalten(s->db(), tabelle);
        QStringList gemeinsam;
        for (const QString& sp : spalten(tabelle)) {
            if (dort.contains(sp, Qt::CaseInsensitive))
                gemeinsam << sp;
        }
        if (gemeinsam.isEmpty())
            continue;
        QList<Bereich> rest;
        const qint64 vorher = b.ausSicherung + b.imFundbuero;
        QSqlQuery ein = einfueger(tabelle, gemeinsam, mitRowid);
        // A record of this backup whose chain breaks is none: an older
        // backup may hold it.
        const QList<qint64> zerrissenListe = karte(i)->zerrisseneIds(tabelle);
        const QSet<qint64> zerrissen(zerrissenListe.cbegin(), zerrissenListe.cend());
        // A copy an earlier start built from a damaged file lacks in its
        // table what it laid aside in its lost-and-found: not deleted there,
        // so an older backup is asked for it.
        const QList<qint64> beiseite = Fundbuero::zeilenVon(s->db(), tabelle);
        QSet<qint64> gelesenHier;
        for (const Bereich& r : std::as_const(luecken)) {
            const Zeile zeile = [&](const QSqlQuery& z, bool ungeordnet) {
                const qint64 id = z.value(0).toLongLong();
                gelesenHier.insert(id);
                if (ungeordnet || imKatalog(tabelle, id))
                    return true;
                if (zerrissen.contains(id)) {
                    rest << Bereich{id - 1, id};
                    return true;
                }
                QList<QVariant> werte = werteVon(z, int(gemeinsam.size()));
                const std::optional<QString> grund = sicherungsgrund(tabelle, id, gemeinsam, werte);
                if (!grund)
                    return true;
                if (!grund->isEmpty())
                    return ok = ablegen(tabelle, id, *grund, werte);
                return ok = einfuegen(ein, tabelle, id, werte, mitRowid, b.ausSicherung);
            };
            const Gelesen gelesen = lesen(s->db(), tabelle, gemeinsam, r, zeile, hinweis(i, tabelle));
            rest << gelesen.luecken;
            for (auto it = std::upper_bound(beiseite.cbegin(), beiseite.cend(), r.von);
                 it != beiseite.cend() && *it <= r.bis; ++it) {
                if (!gelesenHier.contains(*it) && !enthalten(gelesen.luecken, *it))
                    rest << Bereich{*it - 1, *it};
            }
            if (!ok || gelesen.abgebrochen)
                return false;
        }
        // Named: the newest backup that could read any of those parts,
        // even where it holds no rows there.
        if (b.sicherung.isEmpty() && (b.ausSicherung + b.imFundbuero > vorher || rest.size() < luecken.size()))
            b.sicherung = sicherungen.at(i);
        luecken = rest;
    }
    b.fehlt = !luecken.isEmpty();
    return true;
}

std::optional<QString> Bau::sicherungsgrund(const QString& tabelle, qint64 id, const QStringList& gemeinsam,
                                            QList<QVariant>& werte)
{
    switch (zeugnis(tabelle).sicherungszeile(id, gemeinsam, werte)) {
    case Indexzeugnis::Weg::Verworfen:
        return std::nullopt;
    case Indexzeugnis::Weg::Beiseite:
        return Fundbuero::grundIndex;
    case Indexzeugnis::Weg::Aufnehmen:
        return QString();
    case Indexzeugnis::Weg::Unbestimmt:
        break;
    }
    // Without an index, a row that refers to it says it still existed;
    // else nothing in the damaged file says whether the user deleted it
    // after the backup.
    auto it = verweiszeugnisse.find(tabelle);
    if (it == verweiszeugnisse.end()) {
        QList<std::pair<qint64, qint64>> bereiche;
        for (const Bereich& b : verloren.value(tabelle))
            bereiche << std::make_pair(b.von, b.bis);
        it = verweiszeugnisse.insert(tabelle, Verweiszeugnis(bau->db(), tabelle, bereiche));
    }
    return it->besteht(id) ? QString() : Fundbuero::grundUngewiss;
}

// The tables in the order their backup rows are taken: a table after
// those whose rows refer to it, so that a row taken from a backup with a
// witness of its own is known as a witness for the row it refers to.
QStringList Bau::verweisendeZuerst(const QStringList& tabellen)
{
    QHash<QString, QSet<QString>> verweisende;
    for (const QString& t : tabellen) {
        for (const Verweiszeugnis::Verweis& v : Verweiszeugnis::verweiseAuf(bau->db(), t)) {
            if (tabellen.contains(v.tabelle))
                verweisende[t].insert(v.tabelle);
        }
    }
    QStringList reihe;
    QStringList offen = tabellen;
    while (!offen.isEmpty()) {
        // A circle of references is broken at its first table.
        auto naechste = std::find_if(offen.begin(), offen.end(), [&](const QString& t) {
            const QSet<QString>& vor = verweisende.value(t);
            return std::all_of(vor.cbegin(), vor.cend(), [&reihe](const QString& v) { return reihe.contains(v); });
        });
        if (naechste == offen.end())
            naechste = offen.begin();
        reihe << *naechste;
        offen.erase(naechste);
    }
    return reihe;
}

bool Bau::zeileAnlegen(const QString& tabelle, qint64 id, const Stellvertreter::Zeile& zeile, qint64& gezaehlt)
{
    QStringList namen{QStringLiteral("rowid")};
    QStringList platz{QStringLiteral("?")};
    for (const QString& s : zeile.spalten) {
        namen << bezeichner(s);
        platz << QStringLiteral("?");
    }
    QSqlQuery q(bau->db());
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(bezeichner(tabelle), namen.join(QLatin1Char(',')), platz.join(QLatin1Char(','))));
    q.addBindValue(id);
    for (const QVariant& w : zeile.werte)
        q.addBindValue(w);
    if (q.exec()) {
        ++gezaehlt;
        ++ergebnis.zeilen;
        return true;
    }
    // A row that breaks a rule of its table is not made up: what refers to
    // it goes to the lost-and-found.
    if ((q.lastError().nativeErrorCode().toInt() & 0xff) == sqliteConstraint)
        return true;
    return fehlschlag(q.lastError(), true);
}

bool Bau::ausIndexen(const QString& tabelle)
{
    const Indexzeugnis& indexe = zeugnis(tabelle);
    if (!indexe.vorhanden())
        return true;
    const QList<Bereich> offen = offeneLuecken(tabelle);
    if (offen.isEmpty())
        return true;
    Rettungskopie::Tabelle& b = bericht(tabelle);
    const QList<qint64> genannt = indexe.ids();
    for (const Bereich& r : offen) {
        for (auto it = std::upper_bound(genannt.cbegin(), genannt.cend(), r.von); it != genannt.cend() && *it <= r.bis;
             ++it) {
            if (imKatalog(tabelle, *it))
                continue;
            const QHash<QString, QVariant> werte = indexe.werte(*it);
            if (werte.isEmpty())
                continue;
            const std::optional<Stellvertreter::Zeile> z = Stellvertreter::zeile(bau->db(), tabelle, werte, *it, false);
            if (z && !zeileAnlegen(tabelle, *it, *z, b.ausIndex))
                return false;
            if (z)
                ausDatei[tabelle].insert(*it);
        }
    }
    b.fehlt = b.fehlt && !offeneLuecken(tabelle).isEmpty();
    return true;
}

bool Bau::stellvertreterAnlegen()
{
    // A stand-in may itself refer to a row the copy lacks: a chain of
    // references is never longer than the tables are many.
    for (int runde = 0; runde < 64; ++runde) {
        struct Fehlend
        {
            QString tabelle;
            qint64 id;
        };
        QList<Fehlend> fehlend;
        QSqlQuery q(bau->db());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT c.\"table\", c.rowid, c.parent, c.fkid FROM pragma_foreign_key_check c")))
            return fehlschlag(q.lastError(), true);
        QList<std::tuple<QString, qint64, QString, int>> verstoesse;
        while (q.next())
            verstoesse.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toInt()});
        q.finish();
        for (const auto& [kind, zeile, eltern, verweis] : std::as_const(verstoesse)) {
            // Only a row the damaged file reads says that its parent existed.
            if (!ausDatei.value(kind).contains(zeile))
                continue;
            // The one column of the reference, pointing to the parent's row id.
            const QString von = Tabellenschema::verweisspalte(bau->db(), kind, verweis, eltern);
            if (von.isEmpty())
                continue;
            QSqlQuery w(bau->db());
            w.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(bezeichner(von), bezeichner(kind)));
            w.addBindValue(zeile);
            if (!w.exec() || !w.next() || w.value(0).typeId() != QMetaType::LongLong)
                continue;
            const qint64 id = w.value(0).toLongLong();
            if (enthalten(verloren.value(eltern), id)
                && std::none_of(fehlend.cbegin(), fehlend.cend(),
                                [&](const Fehlend& f) { return f.tabelle == eltern && f.id == id; }))
                fehlend.append({eltern, id});
        }
        bool angelegt = false;
        for (const Fehlend& f : std::as_const(fehlend)) {
            if (imKatalog(f.tabelle, f.id))
                continue;
            // A sound index that no longer holds the row says it is gone.
            const Indexzeugnis& indexe = zeugnis(f.tabelle);
            const QHash<QString, QVariant> bekannt = indexe.werte(f.id);
            if (indexe.vorhanden() && bekannt.isEmpty())
                continue;
            const std::optional<Stellvertreter::Zeile> z =
                    Stellvertreter::zeile(bau->db(), f.tabelle, bekannt, f.id, true);
            if (!z)
                continue;
            Rettungskopie::Tabelle& b = bericht(f.tabelle);
            const qint64 vorher = b.stellvertreter;
            if (!zeileAnlegen(f.tabelle, f.id, *z, b.stellvertreter))
                return false;
            if (b.stellvertreter > vorher) {
                ausDatei[f.tabelle].insert(f.id);
                angelegt = true;
            }
        }
        if (!angelegt)
            return true;
    }
    return true;
}

bool Bau::verweiseLoesen()
{
    QHash<QString, qint64> verlegt;
    QString fehler;
    const bool ok = Fundbuero::verwaisteVerlegen(bau->db(), &verlegt, &fehler, &ohneVerweisfehler);
    for (auto it = verlegt.cbegin(); it != verlegt.cend(); ++it) {
        bericht(it.key()).imFundbuero += it.value();
        ergebnis.fundbuero += it.value();
        ergebnis.zeilen -= it.value();
    }
    if (!ok) {
        ergebnis.fehler = fehler;
        ergebnis.schreiben = true;
    }
    return ok;
}

bool Bau::pruefen()
{
    QSqlQuery q(bau->db());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check(1)")) || !q.next())
        return fehlschlag(q.lastError(), true);
    QString befund = q.value(0).toString();
    q.finish();
    // The foreign-key check ran last where the orphans moved, and nothing
    // since has changed a row.
    if (befund == QLatin1String("ok") && !ohneVerweisfehler) {
        if (!q.exec(QStringLiteral("PRAGMA foreign_key_check")))
            return fehlschlag(q.lastError(), true);
        if (q.next())
            befund = QStringLiteral("FOREIGN KEY constraint failed: %1").arg(q.value(0).toString());
        q.finish();
    }
    if (befund == QLatin1String("ok"))
        return true;
    ergebnis.fehler = befund;
    ergebnis.art = Sqlitefehler::Art::Beschaedigt;
    return false;
}

// The highest id seen per table of AUTOINCREMENT.
struct Zaehlerstand
{
    QStringList tabellen;
    QHash<QString, qint64> hoechste;

    void merken(const QString& name, qint64 wert)
    {
        if (tabellen.contains(name))
            hoechste[name] = qMax(hoechste.value(name, 0), wert);
    }
    // The highest row id of every table in `db`.
    void zeilenMerken(const QSqlDatabase& db)
    {
        QSqlQuery q(db);
        for (const QString& t : std::as_const(tabellen)) {
            if (q.exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(bezeichner(t))) && q.next())
                merken(t, q.value(0).toLongLong());
        }
    }
};

// Every counter of AUTOINCREMENT at least at the highest id the damaged
// file's counters, the copy's rows or any backup's rows and counters hold:
// an id once handed out is never handed out again, so a new row never takes
// over what still points to a lost one.
bool Bau::zaehlerSetzen()
{
    Zaehlerstand stand;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("table") && e.sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
            stand.tabellen << e.name;
    }
    if (stand.tabellen.isEmpty())
        return true;
    lesen(quell->db(), QStringLiteral("sqlite_sequence"), {QStringLiteral("name"), QStringLiteral("seq")},
          Bereich{kleinste, groesste}, [&stand](const QSqlQuery& z, bool) {
              stand.merken(z.value(1).toString(), z.value(2).toLongLong());
              return true;
          });
    QList<Verbindung*> alle{bau.get()};
    for (int i = 0; i < sicherungen.size(); ++i) {
        Verbindung* s = sicherung(i);
        if (!s)
            continue;
        alle << s;
        QSqlQuery q(s->db());
        if (q.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence"))) {
            while (q.next())
                stand.merken(q.value(0).toString(), q.value(1).toLongLong());
        }
        stand.zeilenMerken(s->db());
    }
    stand.zeilenMerken(bau->db());
    // A row in the lost-and-found keeps its id, too.
    QSqlQuery q(bau->db());
    if (q.exec(QStringLiteral("SELECT tabelle, max(zeile) FROM fundbuero WHERE tabelle IS NOT NULL GROUP BY tabelle"))) {
        while (q.next())
            stand.merken(q.value(0).toString(), q.value(1).toLongLong());
    }
    for (Verbindung* v : std::as_const(alle))
        verweiseMerken(v->db(), stand);
    return zaehlerSchreiben(stand.hoechste);
}

// An id another table of `db` still refers to (a section whose song was
// lost) is in use, too: a new row with it would take over what refers to it.
void Bau::verweiseMerken(const QSqlDatabase& db, Zaehlerstand& stand)
{
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ != QLatin1String("table") || virtuelle.contains(e.name))
            continue;
        QSqlQuery fremd(db);
        QList<std::pair<QString, QString>> verweise; // referring column, table referred to
        if (fremd.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(bezeichner(e.name)))) {
            while (fremd.next()) {
                const QString ziel = fremd.value(2).toString();
                const QString zielSpalte = fremd.value(4).toString();
                // Only a reference to the row id (the key column, named or not).
                if (stand.tabellen.contains(ziel) && (zielSpalte.isEmpty() || rowidIstSpalte(db, ziel)))
                    verweise << std::make_pair(fremd.value(3).toString(), ziel);
            }
        }
        for (const auto& [spalte, ziel] : std::as_const(verweise)) {
            QSqlQuery hoechster(db);
            if (hoechster.exec(QStringLiteral("SELECT max(%1) FROM %2 WHERE typeof(%1) = 'integer'")
                                       .arg(bezeichner(spalte), bezeichner(e.name)))
                && hoechster.next())
                stand.merken(ziel, hoechster.value(0).toLongLong());
        }
    }
}

bool Bau::zaehlerSchreiben(const QHash<QString, qint64>& hoechste)
{
    QSqlQuery q(bau->db());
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

// The schema of the copy: the damaged file's, and what it lacks (rows not
// found on its pages) from the newest backup's schema, or the program's own.
void Bau::schemaErgaenzen()
{
    schemaLesen(quell->db(), schema);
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
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("table") && e.sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
            virtuelle << e.name;
            if (e.sql.contains(QLatin1String("content="), Qt::CaseInsensitive))
                ausInhalt << e.name;
        }
    }
}

// The rows of every table, in one transaction.
bool Bau::zeilenUebertragen()
{
    QStringList fuellbar;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ != QLatin1String("table") || e.name.startsWith(QLatin1String("sqlite_")) || ausInhalt.contains(e.name)
            || std::any_of(virtuelle.cbegin(), virtuelle.cend(),
                           [&e](const QString& v) { return e.name != v && e.name.startsWith(v + QLatin1Char('_')); }))
            continue;
        // A lost-and-found of the damaged file first: its rows keep their ids.
        if (e.name == Fundbuero::tabelle)
            fuellbar.prepend(e.name);
        else
            fuellbar << e.name;
    }
    // First what the damaged file holds on sound pages, then what its
    // leaves without a tree hold, then what only the backups hold.
    QSqlQuery q(bau->db());
    bool ok = q.exec(QStringLiteral("BEGIN")) || fehlschlag(q.lastError(), true);
    for (const QString& t : std::as_const(fuellbar))
        ok = ok && ausDerDatei(t);
    ok = ok && waisenLesen();
    const QStringList reihe = ok ? verweisendeZuerst(fuellbar) : QStringList();
    for (const QString& t : reihe)
        ok = ok && ausSicherungen(t);
    for (const QString& t : reihe)
        ok = ok && ausIndexen(t);
    ok = ok && stellvertreterAnlegen();
    ok = ok && (q.exec(QStringLiteral("COMMIT")) || fehlschlag(q.lastError(), true));
    if (!ok)
        QSqlQuery(bau->db()).exec(QStringLiteral("ROLLBACK"));
    return ok;
}

Rettungskopie::Ergebnis Bau::bauen(const QString& quelle, const QString& ziel)
{
    if (QFile::exists(ziel)) {
        ergebnis.fehler = QStringLiteral("Die Datei %1 besteht schon.").arg(ziel);
        ergebnis.art = Sqlitefehler::Art::Sonstiges;
        return ergebnis;
    }
    bauEntfernen();
    if (!quelleOeffnen(quelle))
        return ergebnis;
    schemaErgaenzen();

    bau = std::make_unique<Verbindung>(bauPfad, false);
    bool ok = (bau->offen() || fehlschlag(bau->fehler, true)) && tabellenAnlegen() && zeilenUebertragen();
    // The counters see the references before rows move for them.
    ok = ok && zaehlerSetzen() && verweiseLoesen() && abschliessen();
    for (const QString& t : std::as_const(berichtReihe)) {
        const Rettungskopie::Tabelle& b = berichte.value(t);
        if (b.lueckenhaft || b.konflikte > 0 || b.imFundbuero > 0 || b.ausSicherung > 0 || b.ausIndex > 0
            || b.stellvertreter > 0)
            ergebnis.tabellen << b;
    }
    ok = ok && versionSetzen() && pruefen();
    bau.reset();
    QString grund;
    if (ok && !Dateitausch::ersetzen(bauPfad, ziel, &grund))
        ok = einAusgabeFehler(grund);
    if (!ok) {
        bauEntfernen();
        ergebnis.tabellen.clear();
        return ergebnis;
    }
    ergebnis.gebaut = true;
    return ergebnis;
}

void Bau::bauEntfernen()
{
    bau.reset();
    for (const char* endung : {"", "-journal", "-wal", "-shm"})
        QFile::remove(bauPfad + QLatin1String(endung));
}

// The tables and their indexes, and the lost-and-found: a row that breaks
// a unique index is met as it comes, like any other rule.
bool Bau::tabellenAnlegen()
{
    QList<Eintrag> indexe;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ == QLatin1String("index"))
            indexe << e;
    }
    if (!schemaAnlegen(schema, true) || !schemaAnlegen(indexe, false))
        return false;
    QString fehler;
    if (Fundbuero::anlegen(bau->db(), &fehler))
        return true;
    ergebnis.fehler = fehler;
    ergebnis.schreiben = true;
    return false;
}

// Full-text tables rebuilt from their content, then the triggers and
// views: they come after the rows, so that copying fires none.
bool Bau::abschliessen()
{
    QSqlQuery q(bau->db());
    for (const QString& v : std::as_const(ausInhalt)) {
        if (!q.exec(QStringLiteral("INSERT INTO %1(%1) VALUES ('rebuild')").arg(bezeichner(v))))
            return fehlschlag(q.lastError(), true);
    }
    QList<Eintrag> spaeter;
    for (const Eintrag& e : std::as_const(schema)) {
        if (e.typ != QLatin1String("table") && e.typ != QLatin1String("index"))
            spaeter << e;
    }
    return schemaAnlegen(spaeter, false);
}

// The copy is as new as the damaged file, or as its own schema says.
bool Bau::versionSetzen()
{
    QSqlQuery q(bau->db());
    int version = 0;
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        version = q.value(0).toInt();
    QSqlQuery v(quell->db());
    if (v.exec(QStringLiteral("PRAGMA user_version")) && v.next())
        version = qMax(version, v.value(0).toInt());
    return q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)) || fehlschlag(q.lastError(), true);
}

} // namespace

Rettungskopie::Ergebnis Rettungskopie::bauen(const QString& quelle, const QString& ziel, const QStringList& sicherungen)
{
    return Bau(ziel, sicherungen).bauen(quelle, ziel);
}

bool Rettungskopie::tabellenGanz(const QString& pfad)
{
    Verbindung v(pfad, true);
    QList<Eintrag> eintraege;
    if (!v.offen() || !schemaLesen(v.db(), eintraege))
        return false;
    const std::unique_ptr<Tabellenblaetter> karte = karteLesen(&v, pfad);
    return std::none_of(eintraege.cbegin(), eintraege.cend(), [&karte](const Eintrag& e) {
        return e.typ == QLatin1String("table") && !karte->verloreneBereiche(e.name).isEmpty();
    });
}
