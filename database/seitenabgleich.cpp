#include "database/seitenabgleich.h"
#include "database/sqlbezeichner.h"
#include "database/dateiverbindung.h"
#include "database/fundbuero.h"
#include "database/indexzeugnis.h"
#include "database/schemaseiten.h"
#include "database/seitendatei.h"
#include "database/sicherungsweg.h"
#include "database/seitenformat.h"
#include "database/tabellenblaetter.h"
#include "database/tabellenschema.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Sqlbezeichner::bezeichner;

QString textwert(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QList<qint64> ids(const QSqlDatabase& db, const QString& sql)
{
    QList<qint64> liste;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec(sql)) {
        while (q.next())
            liste << q.value(0).toLongLong();
    }
    return liste;
}

struct Abweichung
{
    QSet<qint64> fremd;      // rows the table reads that its index does not hold so
    QSet<qint64> abweichend; // of those, the ones whose id an index holds with other values
    QSet<qint64> verloren;   // ids an index or a reference names that the table lacks
};

// Every full index of the table against the table itself.
void gegenIndexe(const QSqlDatabase& db, const QString& tabelle, Abweichung& abweichung)
{
    for (const Tabellenschema::Index& index : Tabellenschema::volleIndexe(db, tabelle)) {
        QStringList felder{QStringLiteral("rowid")};
        for (const QString& spalte : index.spalten)
            felder << bezeichner(spalte);
        const QString liste = felder.join(QStringLiteral(", "));
        const QString t = bezeichner(tabelle);
        const QString i = bezeichner(index.name);
        // The index's own row ids, read here: SQLite answers "rowid IN
        // (SELECT rowid …)" from the table itself.
        const QList<qint64> imIndex = ids(db, QStringLiteral("SELECT rowid FROM %1 INDEXED BY %2").arg(t, i));
        const QSet<qint64> indexIds(imIndex.cbegin(), imIndex.cend());
        for (const qint64 id : ids(db, QStringLiteral("SELECT rowid FROM (SELECT %1 FROM %2 NOT INDEXED EXCEPT "
                                                      "SELECT %1 FROM %2 INDEXED BY %3)")
                                               .arg(liste, t, i))) {
            abweichung.fremd.insert(id);
            if (indexIds.contains(id))
                abweichung.abweichend.insert(id);
        }
        for (const qint64 id : ids(db, QStringLiteral("SELECT rowid FROM %1 INDEXED BY %2 EXCEPT "
                                                      "SELECT rowid FROM %1 NOT INDEXED")
                                               .arg(t, i)))
            abweichung.verloren.insert(id);
    }
}

// Rows whose reference finds no row in the parent: the id they name is lost
// from the parent, when they name it by its row id.
void gegenVerweise(const QSqlDatabase& db, QHash<QString, Abweichung>& abweichungen)
{
    struct Fund
    {
        QString tabelle;
        qint64 zeile;
        QString eltern;
        int verweis;
    };
    QList<Fund> funde;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA foreign_key_check")))
            return;
        while (q.next()) {
            if (!q.value(1).isNull())
                funde.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString(),
                              q.value(3).toInt()});
        }
    }
    for (const Fund& f : std::as_const(funde)) {
        const QString von = Tabellenschema::verweisspalte(db, f.tabelle, f.verweis, f.eltern);
        if (von.isEmpty())
            continue;
        QSqlQuery wert(db);
        if (wert.exec(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = %3")
                              .arg(bezeichner(von), bezeichner(f.tabelle))
                              .arg(f.zeile))
            && wert.next() && !wert.value(0).isNull())
            abweichungen[f.eltern].verloren.insert(wert.value(0).toLongLong());
    }
}

// Row ids first < id <= second.
using Bereich = std::pair<qint64, qint64>;

bool enthalten(const QList<Bereich>& bereiche, qint64 id)
{
    return std::any_of(bereiche.cbegin(), bereiche.cend(),
                       [id](const Bereich& b) { return id > b.first && id <= b.second; });
}

// Where the damaged file's table lacks pages: the ranges lost, and the
// leaves that are another page written there. A leaf is foreign when more
// of its rows contradict the index (the id there, with other values) than
// agree with it; an older state of the table's own page agrees with most.
struct Seitenlage
{
    QList<Bereich> verloren;
    QSet<qint64> fremdeZeilen;
};

Seitenlage seitenlage(const QString& quelle, const QSqlDatabase& db, const QString& tabelle, const Abweichung& a)
{
    Seitenlage lage;
    QSqlQuery q(db);
    const int groesse = Tabellenschema::seitengroesse(db);
    qint64 wurzel = 0;
    if (q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = %1").arg(textwert(tabelle)))
        && q.next())
        wurzel = q.value(0).toLongLong();
    q.finish();
    const int reserviert = Schemaseiten::reserviert(Schemaseiten::kopf(quelle));
    const Tabellenblaetter karte(quelle, groesse, reserviert,
                                 {Tabellenblaetter::Tabelle{tabelle, wurzel, int(Tabellenschema::spalten(db, tabelle).size())}});
    Seitendatei datei(quelle, groesse);
    for (const auto& [seite, grenzen] : karte.erreichteBlaetter(tabelle)) {
        const auto blatt = Seitenformat::blattIds(datei.seite(seite), seite, groesse - reserviert);
        if (!blatt)
            continue;
        qint64 widerspricht = 0;
        qint64 stimmt = 0;
        for (const qint64 id : *blatt) {
            widerspricht += a.abweichend.contains(id) ? 1 : 0;
            stimmt += a.fremd.contains(id) ? 0 : 1;
        }
        if (widerspricht > stimmt) {
            lage.verloren << grenzen;
            for (const qint64 id : *blatt)
                lage.fremdeZeilen.insert(id);
        }
    }
    lage.verloren += karte.verloreneBereiche(tabelle);
    return lage;
}

// The row `id` of `tabelle` in a backup, with the columns the copy has.
struct Gesichert
{
    QStringList spalten;
    QList<QVariant> werte;
    bool gefunden = false;
};

Gesichert ausSicherung(const QSqlDatabase& sicherung, const QSqlDatabase& kopie, const QString& tabelle, qint64 id)
{
    Gesichert g;
    const QStringList dort = Tabellenschema::spalten(sicherung, tabelle);
    QStringList liste;
    for (const QString& s : Tabellenschema::spalten(kopie, tabelle)) {
        if (dort.contains(s)) {
            g.spalten << s;
            liste << bezeichner(s);
        }
    }
    if (liste.isEmpty())
        return g;
    QSqlQuery q(sicherung);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(liste.join(QLatin1Char(',')), bezeichner(tabelle)));
    q.addBindValue(id);
    if (q.exec() && q.next()) {
        g.gefunden = true;
        for (int i = 0; i < liste.size(); ++i)
            g.werte << q.value(i);
    }
    return g;
}

// Whether a backup holds the row `id` of the copy as the copy holds it.
bool gesichertWieKopie(const QSqlDatabase& kopie, const QList<QSqlDatabase>& sicherungen, const QString& tabelle,
                       qint64 id)
{
    for (const QSqlDatabase& s : sicherungen) {
        const Gesichert g = ausSicherung(s, kopie, tabelle, id);
        if (!g.gefunden)
            continue;
        QStringList liste;
        for (const QString& sp : g.spalten)
            liste << bezeichner(sp);
        QSqlQuery q(kopie);
        q.prepare(QStringLiteral("SELECT %1 FROM main.%2 WHERE rowid = ?").arg(liste.join(QLatin1Char(',')), bezeichner(tabelle)));
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            return false;
        for (int i = 0; i < g.werte.size(); ++i) {
            if (Indexzeugnis::schluessel(q.value(i)) != Indexzeugnis::schluessel(g.werte.at(i)))
                return false;
        }
        return true;
    }
    return false;
}

bool zeileDa(const QSqlDatabase& db, const QString& tabelle, qint64 id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(bezeichner(tabelle)));
    q.addBindValue(id);
    return q.exec() && q.next();
}

// One id the damaged file's table lacks while an index or a reference names
// it: the newest backup that holds it gives its row, into the table where
// the damaged file lost the page of that id and the indexes hold the row
// (with their values), else into the lost-and-found; a row the indexes no
// longer hold the user deleted after the backup.
enum class Geholt { Tabelle, Fundbuero, Geloescht, Keine, Fehler };

Geholt holen(const QSqlDatabase& kopie, const QList<QSqlDatabase>& sicherungen, const QString& tabelle, qint64 id,
             bool seiteVerloren, const Indexzeugnis& indexe, QString* fehler)
{
    for (const QSqlDatabase& s : sicherungen) {
        Gesichert g = ausSicherung(s, kopie, tabelle, id);
        if (!g.gefunden)
            continue;
        // The id is named by an index or a reference of the damaged file:
        // where no index decides, that reference is the witness.
        const std::optional<QString> grund =
                Sicherungsweg::grund(indexe, id, g.spalten, g.werte, [] { return true; });
        if (!grund)
            return Geholt::Geloescht;
        if (seiteVerloren && grund->isEmpty()) {
            QStringList namen{QStringLiteral("rowid")};
            QStringList platz{QStringLiteral("?")};
            for (const QString& sp : g.spalten) {
                namen << bezeichner(sp);
                platz << QStringLiteral("?");
            }
            QSqlQuery q(kopie);
            q.prepare(QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                              .arg(bezeichner(tabelle), namen.join(QLatin1Char(',')), platz.join(QLatin1Char(','))));
            q.addBindValue(id);
            for (const QVariant& w : std::as_const(g.werte))
                q.addBindValue(w);
            if (q.exec())
                return Geholt::Tabelle;
            // A row that breaks a rule beside one the copy holds: kept aside.
            return Fundbuero::ablegen(kopie, tabelle, id, Fundbuero::grundRegel, g.werte, fehler) ? Geholt::Fundbuero
                                                                                                   : Geholt::Fehler;
        }
        // Kept aside: the indexes contradict each other, or a sound leaf of
        // the table holds another row there.
        return Fundbuero::ablegen(kopie, tabelle, id, grund->isEmpty() ? Fundbuero::grundIndex : *grund, g.werte, fehler)
                       ? Geholt::Fundbuero
                       : Geholt::Fehler;
    }
    return Geholt::Keine;
}

// What the damaged file's indexes and references say of its tables, and
// where the pages of the tables that disagree lie.
struct Befund
{
    QHash<QString, Abweichung> abweichungen;
    QHash<QString, Seitenlage> lagen;
    QHash<QString, Indexzeugnis> zeugnisse;
};

bool befundAufnehmen(const QString& quelle, const QStringList& tabellen, Befund& befund, QString& fehler)
{
    Dateiverbindung q(quelle, true);
    if (!q.offen()) {
        fehler = q.fehler.text();
        return false;
    }
    const QSqlDatabase db = q.db();
    const QStringList alle = Tabellenschema::rowidTabellen(db);
    for (const QString& t : tabellen.isEmpty() ? alle : tabellen) {
        if (alle.contains(t))
            gegenIndexe(db, t, befund.abweichungen[t]);
    }
    gegenVerweise(db, befund.abweichungen);
    for (auto it = befund.abweichungen.cbegin(); it != befund.abweichungen.cend(); ++it) {
        if (!alle.contains(it.key()) || (it->fremd.isEmpty() && it->verloren.isEmpty()))
            continue;
        befund.lagen.insert(it.key(), seitenlage(quelle, db, it.key(), it.value()));
        befund.zeugnisse.insert(it.key(), Indexzeugnis(db, it.key()));
    }
    return true;
}

// The ids `gesucht` the copy's table lacks, each from the newest backup
// that holds it.
bool verloreneHolen(const QSqlDatabase& db, const QString& t, const QSet<qint64>& gesucht, const Seitenlage& lage,
                    const QList<QSqlDatabase>& quellen, const Indexzeugnis& zeugnis, Seitenabgleich::Ergebnis& ergebnis)
{
    QList<qint64> liste(gesucht.cbegin(), gesucht.cend());
    std::sort(liste.begin(), liste.end());
    for (const qint64 id : std::as_const(liste)) {
        if (zeileDa(db, t, id))
            continue;
        switch (holen(db, quellen, t, id, enthalten(lage.verloren, id), zeugnis, &ergebnis.fehler)) {
        case Geholt::Tabelle:
            ++ergebnis.ausSicherung;
            break;
        case Geholt::Fundbuero:
            ++ergebnis.imFundbuero;
            break;
        case Geholt::Keine:
            ++ergebnis.fehlen;
            break;
        case Geholt::Geloescht:
            break;
        case Geholt::Fehler:
            return false;
        }
    }
    return true;
}

// One table of the copy `db` set right where its rows and its indexes
// disagree.
bool tabelleAbgleichen(const QSqlDatabase& db, const QString& t, const Seitenlage& lage, const Abweichung& a,
                       const QList<QSqlDatabase>& quellen, const Indexzeugnis& zeugnis,
                       Seitenabgleich::Ergebnis& ergebnis)
{
    // The rows of a foreign page leave the table, kept.
    QList<qint64> fremde(lage.fremdeZeilen.cbegin(), lage.fremdeZeilen.cend());
    std::sort(fremde.begin(), fremde.end());
    QList<qint64> daVon;
    for (const qint64 id : std::as_const(fremde)) {
        if (zeileDa(db, t, id))
            daVon << id;
    }
    if (!Fundbuero::verlegen(db, t, daVon, Fundbuero::grundFremdeSeite, &ergebnis.fehler))
        return false;
    ergebnis.imFundbuero += daVon.size();
    // A row the table reads that no index holds, while a backup holds
    // it as it reads: the table's page may be older than the index (a
    // row deleted since); a row newer than every backup is the table's
    // own, and the index's page the older one.
    QList<qint64> ohneEintrag;
    for (const qint64 id : a.fremd) {
        if (!a.abweichend.contains(id) && !lage.fremdeZeilen.contains(id) && zeileDa(db, t, id)
            && gesichertWieKopie(db, quellen, t, id))
            ohneEintrag << id;
    }
    std::sort(ohneEintrag.begin(), ohneEintrag.end());
    if (!Fundbuero::verlegen(db, t, ohneEintrag, Fundbuero::grundIndex, &ergebnis.fehler))
        return false;
    ergebnis.imFundbuero += ohneEintrag.size();
    QSet<qint64> gesucht = a.verloren;
    for (const qint64 id : std::as_const(daVon)) {
        if (a.abweichend.contains(id))
            gesucht.insert(id);
    }
    return verloreneHolen(db, t, gesucht, lage, quellen, zeugnis, ergebnis);
}

} // namespace

Seitenabgleich::Ergebnis Seitenabgleich::abgleichen(const QString& kopie, const QString& quelle,
                                                    const QStringList& sicherungen, const QStringList& tabellen)
{
    Ergebnis ergebnis;
    Befund befund;
    if (!befundAufnehmen(quelle, tabellen, befund, ergebnis.fehler))
        return ergebnis;
    // Every backup named is read, each through a connection of its own.
    std::vector<std::unique_ptr<Dateiverbindung>> offen;
    QList<QSqlDatabase> quellen;
    for (const QString& s : sicherungen) {
        offen.push_back(std::make_unique<Dateiverbindung>(s, true));
        if (offen.back()->offen())
            quellen << offen.back()->db();
    }

    Dateiverbindung k(kopie, false);
    if (!k.offen()) {
        ergebnis.fehler = k.fehler.text();
        return ergebnis;
    }
    QSqlDatabase db = k.db();
    QSqlQuery q(db);
    // Rows move between tables here: nothing may cascade from that.
    q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    if (!Fundbuero::anlegen(db, &ergebnis.fehler) || !db.transaction()) {
        if (ergebnis.fehler.isEmpty())
            ergebnis.fehler = db.lastError().text();
        return ergebnis;
    }
    bool ok = true;
    for (auto it = befund.lagen.cbegin(); ok && it != befund.lagen.cend(); ++it)
        ok = tabelleAbgleichen(db, it.key(), it.value(), befund.abweichungen.value(it.key()), quellen,
                               befund.zeugnisse[it.key()], ergebnis);
    // A row restored may refer to a row the copy lacks: it goes aside too.
    QHash<QString, qint64> verwaist;
    ok = ok && Fundbuero::verwaisteVerlegen(db, &verwaist, &ergebnis.fehler);
    for (const qint64 n : std::as_const(verwaist))
        ergebnis.imFundbuero += n;
    if (ok && !db.commit()) {
        ok = false;
        ergebnis.fehler = db.lastError().text();
    }
    if (!ok)
        db.rollback();
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    q.finish();
    ergebnis.ok = ok;
    return ergebnis;
}
