#include "database/seitenabgleich.h"
#include "database/eigeneverbindung.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <utility>

namespace {

QString bezeichner(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString textwert(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// Through a URI: the copy may attach the backups read-only.
class Verbindung : public EigeneVerbindung
{
public:
    Verbindung(const QString& pfad, bool nurLesen)
        : EigeneVerbindung(uri(pfad, nurLesen), QStringLiteral("QSQLITE_OPEN_URI"))
    {
    }
};

QStringList spalten(const QSqlDatabase& db, const QString& schema, const QString& tabelle)
{
    QStringList namen;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, bezeichner(tabelle)))) {
        while (q.next())
            namen << q.value(1).toString();
    }
    return namen;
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

// The tables with row ids of the catalogue.
QStringList rowidTabellen(const QSqlDatabase& db)
{
    QStringList namen;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL "
                              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
        while (q.next()) {
            if (!q.value(1).toString().contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive))
                namen << q.value(0).toString();
        }
    }
    return namen;
}

struct Abweichung
{
    QSet<qint64> fremd;    // rows the table reads that its index does not hold so
    QSet<qint64> verloren; // ids an index or a reference names that the table lacks
};

// Every full index of the table against the table itself.
void gegenIndexe(const QSqlDatabase& db, const QString& tabelle, Abweichung& abweichung)
{
    QStringList indexe;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA index_list(%1)").arg(bezeichner(tabelle))))
            return;
        while (q.next()) {
            // A partial index holds only some rows by design.
            if (q.value(4).toInt() == 0)
                indexe << q.value(1).toString();
        }
    }
    for (const QString& index : std::as_const(indexe)) {
        QStringList felder{QStringLiteral("rowid")};
        bool ausdruck = false;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA index_info(%1)").arg(bezeichner(index))))
            continue;
        while (q.next()) {
            if (q.value(2).isNull())
                ausdruck = true;
            else
                felder << bezeichner(q.value(2).toString());
        }
        if (ausdruck)
            continue;
        const QString liste = felder.join(QStringLiteral(", "));
        const QString t = bezeichner(tabelle);
        const QString i = bezeichner(index);
        for (const qint64 id : ids(db, QStringLiteral("SELECT rowid FROM (SELECT %1 FROM %2 NOT INDEXED EXCEPT "
                                                      "SELECT %1 FROM %2 INDEXED BY %3)")
                                               .arg(liste, t, i)))
            abweichung.fremd.insert(id);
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
        QString von;
        QString nach;
        int teile = 0;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(bezeichner(f.tabelle))))
            continue;
        while (q.next()) {
            if (q.value(0).toInt() != f.verweis)
                continue;
            ++teile;
            von = q.value(3).toString();
            nach = q.value(4).toString();
        }
        if (teile != 1)
            continue;
        // Named by the parent's row id (its INTEGER PRIMARY KEY).
        if (!nach.isEmpty()) {
            QSqlQuery pk(db);
            bool rowid = false;
            if (pk.exec(QStringLiteral("PRAGMA table_info(%1)").arg(bezeichner(f.eltern)))) {
                while (pk.next()) {
                    if (pk.value(1).toString() == nach && pk.value(5).toInt() == 1
                        && pk.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                        rowid = true;
                }
            }
            if (!rowid)
                continue;
        }
        QSqlQuery wert(db);
        if (wert.exec(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = %3")
                              .arg(bezeichner(von), bezeichner(f.tabelle))
                              .arg(f.zeile))
            && wert.next() && !wert.value(0).isNull())
            abweichungen[f.eltern].verloren.insert(wert.value(0).toLongLong());
    }
}

} // namespace

Seitenabgleich::Ergebnis Seitenabgleich::abgleichen(const QString& kopie, const QString& quelle,
                                                    const QStringList& sicherungen, const QStringList& tabellen)
{
    Ergebnis ergebnis;
    QHash<QString, Abweichung> abweichungen;
    {
        Verbindung q(quelle, true);
        if (!q.offen()) {
            ergebnis.fehler = q.fehler.text();
            return ergebnis;
        }
        const QSqlDatabase db = q.db();
        const QStringList alle = rowidTabellen(db);
        for (const QString& t : tabellen.isEmpty() ? alle : tabellen) {
            if (alle.contains(t))
                gegenIndexe(db, t, abweichungen[t]);
        }
        gegenVerweise(db, abweichungen);
    }

    Verbindung k(kopie, false);
    if (!k.offen()) {
        ergebnis.fehler = k.fehler.text();
        return ergebnis;
    }
    QSqlDatabase db = k.db();
    QSqlQuery q(db);
    // Rows are replaced by the backup's: nothing may cascade from that.
    q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    if (!db.transaction()) {
        ergebnis.fehler = db.lastError().text();
        return ergebnis;
    }
    bool ok = true;
    QHash<QString, QSet<qint64>> offen;
    for (auto it = abweichungen.cbegin(); it != abweichungen.cend(); ++it)
        offen.insert(it.key(), it->fremd + it->verloren);
    for (const QString& sicherung : sicherungen) {
        bool nochEtwas = false;
        for (const QSet<qint64>& menge : std::as_const(offen))
            nochEtwas = nochEtwas || !menge.isEmpty();
        if (!nochEtwas || !ok)
            break;
        if (!q.exec(QStringLiteral("ATTACH DATABASE %1 AS sicherung")
                            .arg(textwert(QUrl::fromLocalFile(sicherung).toString(QUrl::FullyEncoded)
                                          + QStringLiteral("?mode=ro")))))
            continue;
        for (auto it = offen.begin(); it != offen.end() && ok; ++it) {
            const QStringList dort = spalten(db, QStringLiteral("sicherung"), it.key());
            QStringList gemeinsam;
            for (const QString& s : spalten(db, QStringLiteral("main"), it.key())) {
                if (dort.contains(s))
                    gemeinsam << bezeichner(s);
            }
            if (gemeinsam.isEmpty())
                continue;
            const QString liste = gemeinsam.join(QStringLiteral(", "));
            const QString t = bezeichner(it.key());
            QSet<qint64> genommen;
            for (const qint64 id : std::as_const(it.value())) {
                QSqlQuery einfuegen(db);
                if (!einfuegen.exec(QStringLiteral("INSERT OR REPLACE INTO main.%1 (rowid, %2) SELECT rowid, %2 "
                                                   "FROM sicherung.%1 WHERE rowid = %3")
                                            .arg(t, liste)
                                            .arg(id))) {
                    // A row of that backup that breaks a rule of the copy: the next backup may hold it.
                    continue;
                }
                if (einfuegen.numRowsAffected() > 0) {
                    genommen.insert(id);
                    ++ergebnis.ausSicherung;
                }
            }
            it.value() -= genommen;
        }
        QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE sicherung"));
    }
    // Foreign rows no backup holds have no place in their table.
    for (auto it = offen.cbegin(); it != offen.cend() && ok; ++it) {
        const Abweichung& a = abweichungen.value(it.key());
        for (const qint64 id : std::as_const(it.value())) {
            if (a.fremd.contains(id)) {
                QSqlQuery weg(db);
                ok = weg.exec(QStringLiteral("DELETE FROM main.%1 WHERE rowid = %2").arg(bezeichner(it.key())).arg(id));
                if (!ok)
                    ergebnis.fehler = weg.lastError().text();
                ++ergebnis.entfernt;
            } else {
                ++ergebnis.fehlen;
            }
        }
    }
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
