#include "database/rettungskopie.h"
#include "database/blattkarte.h"
#include "database/dateiverbindung.h"
#include "database/dateizeilen.h"
#include "database/indexzeilen.h"
#include "database/leerkatalog.h"
#include "database/quellzeugnisse.h"
#include "database/rettungsluecken.h"
#include "database/rettungsquelle.h"
#include "database/rettungsschema.h"
#include "database/rettungssicherungen.h"
#include "database/rettungszaehler.h"
#include "database/rettungsziel.h"
#include "database/sicherungszeilen.h"
#include "database/stellvertreterzeilen.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <algorithm>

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

bool Rettungskopie::Ergebnis::scheitern(const Leerkatalog& neu)
{
    temporaer = neu.ordner();
    return scheitern(neu.fehler, neu.art, true);
}

bool Rettungskopie::Ergebnis::scheitern(const QString& ordner, const QSqlError& e)
{
    temporaer = ordner;
    return scheitern(e, true);
}

namespace {

// The rows of every table, in one transaction: first what the damaged file
// holds on sound pages, then what its leaves without a tree hold, then what
// only the backups hold, then what only its indexes hold, and last the
// parents that stand in for themselves.
bool zeilenUebernehmen(Rettungsquelle& quelle, const Rettungsschema& schema, Rettungssicherungen& sicherungen,
                       Quellzeugnisse& zeugnisse, Rettungsziel& kopie)
{
    Rettungskopie::Ergebnis& ergebnis = kopie.ergebnis();
    Rettungsluecken luecken(zeugnisse, kopie);
    QSqlQuery q(kopie.db());
    bool ok = q.exec(QStringLiteral("BEGIN")) || ergebnis.scheitern(q.lastError(), true);
    const QStringList tabellen = schema.fuellbar();
    Dateizeilen datei(quelle, schema, zeugnisse, luecken, kopie);
    for (const QString& t : tabellen)
        ok = ok && datei.uebernehmen(t);
    ok = ok && datei.waisenEinordnen();
    Sicherungszeilen gesichert(sicherungen, zeugnisse, luecken, kopie);
    const QStringList reihe = ok ? gesichert.reihe(tabellen) : QStringList();
    for (const QString& t : reihe)
        ok = ok && gesichert.uebernehmen(t);
    Indexzeilen indexe(zeugnisse, luecken, kopie);
    for (const QString& t : reihe)
        ok = ok && indexe.uebernehmen(t);
    ok = ok && Stellvertreterzeilen(zeugnisse, luecken, kopie).anlegen();
    ok = ok && (q.exec(QStringLiteral("COMMIT")) || ergebnis.scheitern(q.lastError(), true));
    if (!ok)
        QSqlQuery(kopie.db()).exec(QStringLiteral("ROLLBACK"));
    return ok;
}

} // namespace

// The parts, in the order they work: the damaged file opened (Rettungsquelle)
// and the schema of the copy (Rettungsschema); the copy with its tables
// (Rettungsziel); its rows from the damaged file (Dateizeilen), the backups
// (Sicherungszeilen, each row as Sicherungsweg decides), the damaged file's
// indexes (Indexzeilen) and the parents that stand in (Stellvertreterzeilen);
// the counters (Rettungszaehler); the rows whose parent is lost to the
// lost-and-found; the copy checked, and given its name.
Rettungskopie::Ergebnis Rettungskopie::bauen(const QString& quelle, const QString& ziel, const QStringList& sicherungen)
{
    Ergebnis ergebnis;
    if (QFile::exists(ziel)) {
        ergebnis.scheitern(QStringLiteral("Die Datei %1 besteht schon.").arg(ziel), Sqlitefehler::Art::Sonstiges, false);
        return ergebnis;
    }
    const QString ordner = QFileInfo(ziel).absolutePath();
    Rettungssicherungen gesichert(sicherungen);
    Rettungsziel kopie(ordner, ergebnis);
    Rettungsquelle beschaedigt(ordner, gesichert, ergebnis);
    kopie.entfernen();
    if (!beschaedigt.oeffnen(quelle))
        return ergebnis;
    Rettungsschema schema;
    if (!schema.ergaenzen(beschaedigt.db(), gesichert, ergebnis))
        return ergebnis;
    Quellzeugnisse zeugnisse(beschaedigt, schema, kopie);
    Rettungszaehler zaehler(beschaedigt, schema, gesichert, kopie);

    bool ok = kopie.anlegen(schema) && zeilenUebernehmen(beschaedigt, schema, gesichert, zeugnisse, kopie);
    // The counters see the references before rows move for them.
    ok = ok && zaehler.setzen() && kopie.verweiseLoesen();
    QSqlError fehler;
    ok = ok && (schema.abschliessen(kopie.db(), fehler) || ergebnis.scheitern(fehler, true));
    ergebnis.tabellen = kopie.zuErzaehlen();
    ok = ok && kopie.versionSetzen(beschaedigt.db()) && kopie.pruefen() && kopie.umbenennen(ziel);
    if (!ok) {
        kopie.entfernen();
        ergebnis.tabellen.clear();
        return ergebnis;
    }
    ergebnis.gebaut = true;
    return ergebnis;
}

bool Rettungskopie::tabellenGanz(const QString& pfad)
{
    Dateiverbindung v(pfad, true);
    QList<Rettungsschema::Eintrag> eintraege;
    if (!v.offen() || !Rettungsschema::lesen(v.db(), eintraege))
        return false;
    const QSqlDatabase db = v.db();
    const std::unique_ptr<Tabellenblaetter> karte = Blattkarte::lesen(&db, pfad);
    return std::none_of(eintraege.cbegin(), eintraege.cend(), [&karte](const Rettungsschema::Eintrag& e) {
        return e.typ == QLatin1String("table") && !karte->verloreneBereiche(e.name).isEmpty();
    });
}
