/*
 * Reads the rows of a table through SQLite in the order of their ids and carries on behind pages
 * that fail. The reading alternates between a scan from the current position and, once that
 * breaks, single probes for the next id that reads; the ids between are noted as a gap. Both work
 * on the shared position `ab`. The row a probe finds stays open in `einzeln` until it has been
 * handed on, so no other probe may run before that.
 */
#include "database/tabellenlauf.h"
#include "database/sqlbezeichner.h"

#include <QSqlError>

#include <algorithm>

namespace {

// How many ids one after the other are tried past a damaged page before
// only the ids the file format knows are: more than a leaf holds of the
// shortest rows, so that ids that are dense reach the next sound leaf
// even where the file format finds none.
constexpr int dichteSchritte = 2048;

using Sqlbezeichner::bezeichner;

} // namespace

bool Bereich::enthalten(const QList<Bereich>& bereiche, qint64 id)
{
    return std::any_of(bereiche.cbegin(), bereiche.cend(), [id](const Bereich& b) { return id > b.von && id <= b.bis; });
}

QList<Bereich> Bereich::dazwischen(QList<Bereich> kaputt)
{
    // The sweep below needs the ranges by their lower ends. Broken (10, 20] and (30, 40] give the
    // sound ranges up to 10, (20, 30] and from 40 on; two that touch leave no empty range between
    // them.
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

Tabellenlauf::Gelesen Tabellenlauf::lesen(const QSqlDatabase& db, const QString& tabelle, const QStringList& spalten,
                                          Bereich bereich, const Zeile& zeile, const Hinweis& hinweis)
{
    // The object keeps references to these arguments, which is sound only because it does not
    // outlive this call.
    return Tabellenlauf(db, tabelle, spalten, bereich, zeile, hinweis).lesen();
}

QList<QVariant> Tabellenlauf::werte(const QSqlQuery& zeile, int anzahl)
{
    QList<QVariant> werte;
    werte.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        werte << zeile.value(1 + i);
    return werte;
}

Tabellenlauf::Tabellenlauf(const QSqlDatabase& db, const QString& tabelle, const QStringList& spalten, Bereich bereich,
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

bool Tabellenlauf::vorbereiten()
{
    QStringList liste{QStringLiteral("rowid")};
    for (const QString& s : spalten)
        liste << bezeichner(s);
    // NOT INDEXED makes SQLite read the table's own pages instead of an index. The names go in by
    // one call of arg, so a "%1" within a column's name is not replaced in turn.
    const QString sql = QStringLiteral("SELECT %2 FROM %1 NOT INDEXED WHERE rowid >= ? AND rowid <= ? ORDER BY rowid")
                                .arg(bezeichner(tabelle), liste.join(QLatin1Char(',')));
    q.setForwardOnly(true);
    einzeln.setForwardOnly(true);
    return q.prepare(sql) && einzeln.prepare(sql + QStringLiteral(" LIMIT 1"));
}

Tabellenlauf::Gelesen Tabellenlauf::lesen()
{
    // Past this test the lower end is below the upper one, so adding one to it cannot overflow.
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
        // With `ab` at 101 and the next readable row at 151, the gap is (100, 150]. If the row at
        // `ab` itself reads, there is none.
        if (*weiter > ab)
            ergebnis.luecken << Bereich{ab - 1, *weiter - 1};
        // The row found is handed on from here, so that every round moves
        // past one row at least.
        const bool weiterLesen = zeile(einzeln, false);
        // Only after the callback, which takes its values from this query.
        einzeln.finish();
        ergebnis.abgebrochen = !weiterLesen;
        // The end is tested before the step, as the upper end may be the largest id there is.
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
            // A row outside the range asked for is left out, and one inside it that turns up again
            // is not handed on twice.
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
    // next() gives false at the end of the rows as well as on an error; only the query's last
    // error tells the two apart.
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
        // An id outside what was asked for means the tree is out of order here, so it counts as a
        // failure and not as a row.
        p = gefunden >= von && gefunden <= bereich.bis ? Probe::Zeile : Probe::Fehler;
        ergebnis.ungeordnet = ergebnis.ungeordnet || p == Probe::Fehler;
    }
    if (einzeln.lastError().isValid())
        p = Probe::Fehler;
    // A row found is kept open, because lesen still has to hand it on.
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
        // Single steps are counted over the whole search: if 500 fails, the ids up to 2547 are
        // tried one by one, and from there only the hint leads on. An empty answer goes to the
        // hint at once.
        if (p == Probe::Fehler && ++dicht < dichteSchritte && versuch < bereich.bis)
            naechste = versuch + 1;
        else if (hinweis && versuch < bereich.bis)
            naechste = hinweis(versuch + 1);
        // A hint that does not lead forward ends the search, which would otherwise try the same id
        // for ever.
        if (!naechste || *naechste <= versuch || *naechste > bereich.bis)
            return std::nullopt;
        versuch = *naechste;
    }
}
