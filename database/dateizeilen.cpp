#include "database/dateizeilen.h"
#include "database/fundbuero.h"
#include "database/quellzeugnisse.h"
#include "database/rettungsluecken.h"
#include "database/rettungsquelle.h"
#include "database/rettungsschema.h"
#include "database/rettungsziel.h"
#include "database/seitendatei.h"
#include "database/seitenformat.h"
#include "database/sqlbezeichner.h"
#include "database/tabellenlauf.h"
#include "database/tabellenschema.h"

#include <QSet>
#include <QSqlQuery>

using Sqlbezeichner::bezeichner;

Dateizeilen::Dateizeilen(Rettungsquelle& quelle, const Rettungsschema& schema, Quellzeugnisse& zeugnisse,
                         Rettungsluecken& luecken, Rettungsziel& ziel)
    : quelle(quelle)
    , schema(schema)
    , zeugnisse(zeugnisse)
    , luecken(luecken)
    , ziel(ziel)
{
}

bool Dateizeilen::uebernehmen(const QString& tabelle)
{
    Rettungskopie::Tabelle& b = ziel.bericht(tabelle);
    if (schema.ohneWurzel(tabelle)) {
        // Its schema row is lost with its root: no page of it is reached.
        luecken.setzen(tabelle, {Bereich::alle()});
        return true;
    }
    const QStringList quellSpalten = Tabellenschema::spalten(quelle.db(), tabelle);
    QStringList gemeinsam;
    for (const QString& s : ziel.spalten(tabelle)) {
        if (quellSpalten.contains(s, Qt::CaseInsensitive))
            gemeinsam << s;
    }
    const bool mitRowid = Tabellenschema::schluesselspalte(ziel.db(), tabelle).isEmpty();
    QList<Bereich> kaputt;
    for (const auto& [von, bis] : zeugnisse.karte().verloreneBereiche(tabelle))
        kaputt << Bereich{von, bis};
    // Where pages are lost or foreign, a row counts only on a leaf the
    // tree reaches: SQLite may read the foreign page's rows in between.
    QSet<qint64> aufBlaettern;
    if (!kaputt.isEmpty()) {
        const QList<qint64> ids = zeugnisse.karte().erreichteIds(tabelle);
        aufBlaettern = QSet<qint64>(ids.cbegin(), ids.cend());
    }
    // What SQLite assembles of a record whose chain breaks is no row.
    const QList<qint64> zerrissenListe = zeugnisse.karte().zerrisseneIds(tabelle);
    const QSet<qint64> zerrissen(zerrissenListe.cbegin(), zerrissenListe.cend());
    QSqlQuery ein = ziel.einfueger(tabelle, gemeinsam, mitRowid);
    bool ok = true;
    qint64 bisher = b.gelesen;
    const auto gegeben = [&](qint64 id) {
        if (b.gelesen > bisher)
            ziel.ausDateiMerken(tabelle, id);
        bisher = b.gelesen;
        return true;
    };
    const Tabellenlauf::Zeile zeile = [&](const QSqlQuery& z, bool ungeordnet) {
        const qint64 id = z.value(0).toLongLong();
        const QList<QVariant> werte = Tabellenlauf::werte(z, int(gemeinsam.size()));
        if (ungeordnet || zerrissen.contains(id) || (!kaputt.isEmpty() && !aufBlaettern.contains(id)))
            ok = ziel.ablegen(tabelle, id, Bereich::enthalten(kaputt, id) ? Fundbuero::grundBeschaedigt : Fundbuero::grundFremdeSeite,
                         werte);
        else
            ok = ziel.einfuegen(ein, tabelle, id, werte, mitRowid, b.gelesen) && gegeben(id);
        return ok;
    };
    QList<Bereich> fehlend;
    // Each range on its own, so that SQLite enters it through the keys of
    // the parents: what it reads on a lost page is told apart.
    const QList<Bereich> bereiche = kaputt.isEmpty() ? QList<Bereich>{Bereich::alle()}
                                                     : Bereich::dazwischen(kaputt) + kaputt;
    for (const Bereich& bereich : bereiche) {
        const Tabellenlauf::Gelesen gelesen =
                Tabellenlauf::lesen(quelle.db(), tabelle, gemeinsam, bereich, zeile, zeugnisse.hinweis(tabelle));
        if (!ok || gelesen.abgebrochen)
            return false;
        if (!Bereich::enthalten(kaputt, bereich.bis))
            fehlend << gelesen.luecken;
    }
    luecken.setzen(tabelle, kaputt + fehlend);
    return true;
}

bool Dateizeilen::waisenEinordnen()
{
    const QList<qint64> seiten = zeugnisse.karte().waisen();
    if (seiten.isEmpty())
        return true;
    Seitendatei datei(quelle.pfad(), quelle.seitengroesse());
    const int nutzbar = quelle.seitengroesse() - quelle.reserviert();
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
QString Dateizeilen::waisenTabelle(qint64 rowid, const QList<QVariant>& felder)
{
    QString gefunden;
    int treffer = 0;
    for (auto it = luecken.alle().cbegin(); it != luecken.alle().cend(); ++it) {
        const QStringList& namen = ziel.spalten(it.key());
        if (!Bereich::enthalten(it.value(), rowid) || felder.size() > namen.size())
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
        if (zeugnisse.indexe(it.key()).pruefen(rowid, wert) == Indexzeugnis::Urteil::Gleich) {
            gefunden = it.key();
            ++treffer;
        }
    }
    return treffer == 1 ? gefunden : QString();
}

// Whether a row of a leaf no tree reaches lies where a table of a
// full-text index lost its pages: the index is rebuilt from its content
// (or its own table), so what it held is nothing of the user's.
bool Dateizeilen::abgeleitet(qint64 rowid, const QList<QVariant>& felder)
{
    for (const Rettungsschema::Eintrag& e : schema.eintraege()) {
        if (e.typ != QLatin1String("table") || schema.virtuell(e.name) || schema.ohneWurzel(e.name)
            || !schema.volltextTeil(e.name))
            continue;
        // Its record has the table's very shape: its row id stored empty,
        // a blob where the table keeps one. A user's row of the same
        // length holds text or numbers there.
        QSqlQuery info(ziel.db());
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
        for (const auto& [von, bis] : zeugnisse.karte().verloreneBereiche(e.name)) {
            if (rowid > von && rowid <= bis)
                return true;
        }
    }
    return false;
}

bool Dateizeilen::waiseEinordnen(qint64 rowid, const QList<QVariant>& felder)
{
    const QString tabelle = waisenTabelle(rowid, felder);
    if (tabelle.isEmpty() && abgeleitet(rowid, felder)) {
        ++ziel.ergebnis().abgeleitet;
        return true;
    }
    if (tabelle.isEmpty() || ziel.enthaelt(tabelle, rowid))
        return ziel.ablegen(QString(), rowid, Fundbuero::grundOhneTabelle, felder);
    // The column that is the row id takes it (its field is stored empty);
    // a record shorter than the table (a column added later) leaves the
    // rest to their defaults.
    const QStringList& namen = ziel.spalten(tabelle);
    const QString schluessel = Tabellenschema::schluesselspalte(ziel.db(), tabelle);
    int idSpalte = -1;
    for (int k = 0; !schluessel.isEmpty() && k < namen.size(); ++k) {
        if (namen.at(k).compare(schluessel, Qt::CaseInsensitive) == 0)
            idSpalte = k;
    }
    QList<QVariant> werte = felder;
    const bool mitRowid = idSpalte < 0 || idSpalte >= werte.size();
    if (!mitRowid)
        werte[idSpalte] = rowid;
    QSqlQuery ein = ziel.einfueger(tabelle, namen.mid(0, werte.size()), mitRowid);
    qint64& gelesen = ziel.bericht(tabelle).gelesen;
    const qint64 bisher = gelesen;
    if (!ziel.einfuegen(ein, tabelle, rowid, werte, mitRowid, gelesen))
        return false;
    if (gelesen > bisher)
        ziel.ausDateiMerken(tabelle, rowid);
    return true;
}
