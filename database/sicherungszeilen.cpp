/*
 * Offers the lost ranges of a table to one backup after another and carries over to the next only
 * what is still unanswered. Each row read is sent by Sicherungsweg to its table, to the
 * lost-and-found or nowhere, while the table's report in `ziel` is kept up to date. Witnesses are
 * looked up in the copy being built, so the tables have to be taken in the order `reihe` gives:
 * rows that refer to others must be in the copy before the rows they refer to are judged.
 */
#include "database/sicherungszeilen.h"
#include "database/fundbuero.h"
#include "database/quellzeugnisse.h"
#include "database/rettungsluecken.h"
#include "database/rettungssicherungen.h"
#include "database/rettungsziel.h"
#include "database/sicherungsweg.h"
#include "database/tabellenlauf.h"
#include "database/tabellenschema.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

Sicherungszeilen::Sicherungszeilen(Rettungssicherungen& sicherungen, Quellzeugnisse& zeugnisse,
                                   Rettungsluecken& luecken, Rettungsziel& ziel)
    : sicherungen(sicherungen)
    , zeugnisse(zeugnisse)
    , luecken(luecken)
    , ziel(ziel)
{
}

bool Sicherungszeilen::uebernehmen(const QString& tabelle)
{
    QList<Bereich> offen = luecken.offen(tabelle);
    // Nothing to fill or nothing to fill it from is no failure. Both flags then say the same: true
    // with open ranges and no backup, false without open ranges.
    if (offen.isEmpty() || sicherungen.anzahl() == 0) {
        ziel.bericht(tabelle).lueckenhaft = !offen.isEmpty();
        ziel.bericht(tabelle).fehlt = !offen.isEmpty();
        return true;
    }
    Rettungskopie::Tabelle& b = ziel.bericht(tabelle);
    b.lueckenhaft = true;
    // The same flag goes to `einfueger` and to `einfuegen`; the statement and the values given to
    // it have to agree on it.
    const bool mitRowid = Tabellenschema::schluesselspalte(ziel.db(), tabelle).isEmpty();
    bool ok = true;
    for (int i = 0; ok && !offen.isEmpty() && i < sicherungen.anzahl(); ++i) {
        // A backup that gives no connection, or shares no column with the copy, is passed over
        // with `offen` unchanged, so the next one is asked for the same ranges.
        const Dateiverbindung* s = sicherungen.verbindung(i);
        if (!s)
            continue;
        const QStringList dort = Tabellenschema::spalten(s->db(), tabelle);
        QStringList gemeinsam;
        // Only columns known to both sides are read and written, in the copy's order and spelling.
        // A column the backup lacks is left out of the insert.
        for (const QString& sp : ziel.spalten(tabelle)) {
            if (dort.contains(sp, Qt::CaseInsensitive))
                gemeinsam << sp;
        }
        if (gemeinsam.isEmpty())
            continue;
        QList<Bereich> rest;
        // Both counters together show later whether this backup contributed a row, be it to the
        // table or to the lost-and-found.
        const qint64 vorher = b.ausSicherung + b.imFundbuero;
        QSqlQuery ein = ziel.einfueger(tabelle, gemeinsam, mitRowid);
        // A record of this backup whose chain breaks is none: an older
        // backup may hold it.
        const QList<qint64> zerrissenListe = sicherungen.blaetter(i).karte().zerrisseneIds(tabelle);
        const QSet<qint64> zerrissen(zerrissenListe.cbegin(), zerrissenListe.cend());
        // A copy an earlier start built from a damaged file lacks in its
        // table what it laid aside in its lost-and-found: not deleted there,
        // so an older backup is asked for it.
        const QList<qint64> beiseite = Fundbuero::zeilenVon(s->db(), tabelle);
        // Collects the ids from all ranges of this backup, including rows that are then not taken,
        // so that the check of laid-aside rows below knows what its table does hold.
        QSet<qint64> gelesenHier;
        for (const Bereich& r : std::as_const(offen)) {
            const Tabellenlauf::Zeile zeile = [&](const QSqlQuery& z, bool ungeordnet) {
                const qint64 id = z.value(0).toLongLong();
                gelesenHier.insert(id);
                // A row already in the copy wins over the backup's. Rows reported as `ungeordnet`
                // are only noted as seen.
                if (ungeordnet || ziel.enthaelt(tabelle, id))
                    return true;
                if (zerrissen.contains(id)) {
                    // A range excludes its lower end and includes its upper one, so the single row
                    // 42 is written as {41, 42}.
                    rest << Bereich{id - 1, id};
                    return true;
                }
                QList<QVariant> werte = Tabellenlauf::werte(z, int(gemeinsam.size()));
                // `werte` may be changed by this call, so the inserts below must use it afterwards
                // and not the values read from `z`.
                const std::optional<QString> weg = Sicherungsweg::grund(
                        zeugnisse.indexe(tabelle), id, gemeinsam, werte, [&] { return bezeugt(tabelle, id); });
                // A row judged deleted is not added to `rest`; otherwise an older backup would be
                // asked for it and could bring it back.
                if (!weg)
                    return true;
                if (!weg->isEmpty())
                    return ok = ziel.ablegen(tabelle, id, *weg, werte);
                return ok = ziel.einfuegen(ein, tabelle, id, werte, mitRowid, b.ausSicherung);
            };
            const Tabellenlauf::Gelesen gelesen =
                    Tabellenlauf::lesen(s->db(), tabelle, gemeinsam, r, zeile, sicherungen.blaetter(i).hinweis(tabelle));
            rest << gelesen.luecken;
            // The search relies on `beiseite` being in ascending order. For the range {10, 20} and
            // laid-aside rows 10, 15 and 20 it visits 15 and 20. A row that was read, or that lies
            // in a gap already noted, is not added a second time.
            for (auto it = std::upper_bound(beiseite.cbegin(), beiseite.cend(), r.von);
                 it != beiseite.cend() && *it <= r.bis; ++it) {
                if (!gelesenHier.contains(*it) && !Bereich::enthalten(gelesen.luecken, *it))
                    rest << Bereich{*it - 1, *it};
            }
            // `ok` turns false when a row could not be written. That ends the whole takeover, not
            // just this backup.
            if (!ok || gelesen.abgebrochen)
                return false;
        }
        // Named: the newest backup that could read any of those parts,
        // even where it holds no rows there.
        if (b.sicherung.isEmpty() && (b.ausSicherung + b.imFundbuero > vorher || rest.size() < offen.size()))
            b.sicherung = sicherungen.pfad(i);
        // Ranges this backup answered are gone from the list, so an older backup cannot override
        // the answer of one asked before it.
        offen = rest;
    }
    // `lueckenhaft` stays true even when the backups filled everything; `fehlt` is true only if
    // ranges are left after the last one.
    b.fehlt = !offen.isEmpty();
    return true;
}

// The witness object is made at the first question about a table and kept for later ones. It
// covers the ranges from `von`, not the shrinking list `uebernehmen` works on.
bool Sicherungszeilen::bezeugt(const QString& tabelle, qint64 id)
{
    auto it = verweiszeugnisse.find(tabelle);
    if (it == verweiszeugnisse.end()) {
        QList<std::pair<qint64, qint64>> bereiche;
        for (const Bereich& b : luecken.von(tabelle))
            bereiche << std::make_pair(b.von, b.bis);
        it = verweiszeugnisse.insert(tabelle, Verweiszeugnis(ziel.db(), tabelle, bereiche));
    }
    return it->besteht(id);
}

// Notes for each table which of the given tables refer to it, then repeatedly takes the first one
// whose referrers are all placed. If songs refer to songbooks, the songs come first. References
// from tables outside the list are ignored, as waiting for them would never end.
QStringList Sicherungszeilen::reihe(const QStringList& tabellen)
{
    QHash<QString, QSet<QString>> verweisende;
    for (const QString& t : tabellen) {
        for (const Verweiszeugnis::Verweis& v : Verweiszeugnis::verweiseAuf(ziel.db(), t)) {
            if (tabellen.contains(v.tabelle))
                verweisende[t].insert(v.tabelle);
        }
    }
    QStringList reihe;
    QStringList offen = tabellen;
    while (!offen.isEmpty()) {
        // A circle of references is broken at its first table.
        auto naechste = std::find_if(offen.begin(), offen.end(), [&](const QString& t) {
            // A table nobody refers to has an empty set here and is ready at once.
            const QSet<QString>& vor = verweisende.value(t);
            return std::all_of(vor.cbegin(), vor.cend(), [&reihe](const QString& v) { return reihe.contains(v); });
        });
        if (naechste == offen.end())
            naechste = offen.begin();
        // The name is copied before `erase` invalidates the iterator. One table leaves the list
        // each time round, so the loop ends even with circles.
        reihe << *naechste;
        offen.erase(naechste);
    }
    return reihe;
}
