/*
 * Reads the indexes of a table into memory, each as a map from row id to column values, and
 * answers questions about rows from these maps alone. `pruefen` compares a row with them, `werte`
 * merges what they hold of it, and `sicherungszeile` uses both to decide on a row from a backup.
 * The comparisons go through `schluessel`, so that all of them share one idea of equal values.
 */
#include "database/indexzeugnis.h"
#include "database/sqlbezeichner.h"
#include "database/tabellenschema.h"

#include <QSqlQuery>

#include <algorithm>
#include <QSqlError>

namespace {

using Sqlbezeichner::bezeichner;

} // namespace

Indexzeugnis::Indexzeugnis(const QSqlDatabase& db, const QString& tabelle)
{
    const QString schluesselspalte = Tabellenschema::schluesselspalte(db, tabelle);
    for (const Tabellenschema::Index& voll : Tabellenschema::volleIndexe(db, tabelle)) {
        Index index;
        QStringList felder;
        for (const QString& s : voll.spalten) {
            const QString spalte = s.toLower();
            // The integer key is the row id itself, so it is stored under the fixed name "rowid";
            // `pruefen` then compares it with the id it was given and `werte` leaves it out.
            index.spalten << (spalte == schluesselspalte ? QStringLiteral("rowid") : spalte);
            felder << bezeichner(s);
        }
        // Only the index's own tree is read: every column asked for is in it.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // INDEXED BY makes SQLite fail the statement when it cannot use this index, instead of
        // quietly reading the table; such an index is passed over.
        if (!q.exec(QStringLiteral("SELECT rowid, %1 FROM %2 INDEXED BY %3")
                            .arg(felder.join(QLatin1Char(',')), bezeichner(tabelle), bezeichner(voll.name))))
            continue;
        while (q.next()) {
            QList<QVariant> werte;
            werte.reserve(felder.size());
            for (int i = 0; i < felder.size(); ++i)
                werte << q.value(1 + i);
            index.zeilen.insert(q.value(0).toLongLong(), werte);
        }
        // `next()` returns false at the end and on an error alike, so the error decides. An index
        // read halfway is dropped whole: the rows it did not reach would otherwise count as
        // deleted in `pruefen`.
        if (!q.lastError().isValid())
            indexe << index;
    }
}

// The leading letter keeps the storage classes apart: the integer 3 and the real 3.0 both give
// "i3", the text "3" gives "t3", a blob of the one byte 0x0A gives "b0a". NULL equals NULL here,
// unlike in SQL.
QString Indexzeugnis::schluessel(const QVariant& wert)
{
    if (wert.isNull())
        return QStringLiteral("n");
    switch (wert.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QLatin1Char('i') + QString::number(wert.toLongLong());
    case QMetaType::Double: {
        const double d = wert.toDouble();
        if (d == double(qint64(d)))
            return QLatin1Char('i') + QString::number(qint64(d));
        // 17 significant digits tell any two different doubles apart.
        return QLatin1Char('r') + QString::number(d, 'g', 17);
    }
    case QMetaType::QByteArray:
        return QLatin1Char('b') + QString::fromLatin1(wert.toByteArray().toHex());
    default:
        return QLatin1Char('t') + wert.toString();
    }
}

// One index without the row id settles it as `Fehlt`, whatever the others say. A differing value
// only lowers the verdict to `Abweichend` and the loop goes on, because a later index may still
// lack the row.
Indexzeugnis::Urteil Indexzeugnis::pruefen(qint64 rowid,
                                           const std::function<QVariant(const QString&, bool*)>& wert) const
{
    if (indexe.isEmpty())
        return Urteil::Unbekannt;
    Urteil urteil = Urteil::Gleich;
    for (const Index& index : indexe) {
        const auto it = index.zeilen.constFind(rowid);
        if (it == index.zeilen.cend())
            return Urteil::Fehlt;
        bool gleich = true;
        for (int i = 0; i < index.spalten.size(); ++i) {
            const QString& spalte = index.spalten.at(i);
            bool da = true;
            const QVariant w = spalte == QLatin1String("rowid") ? QVariant(rowid) : wert(spalte, &da);
            // A record shorter than its table (a column added later) holds
            // the column's default, which a newer index may name: no
            // contradiction to be found there.
            if (!da) {
                gleich = true;
                break;
            }
            gleich = gleich && schluessel(w) == schluessel(it->at(i));
        }
        if (!gleich)
            urteil = Urteil::Abweichend;
    }
    return urteil;
}

QList<qint64> Indexzeugnis::ids() const
{
    QList<qint64> alle;
    for (const Index& index : indexe) {
        for (auto it = index.zeilen.cbegin(); it != index.zeilen.cend(); ++it)
            alle << it.key();
    }
    // `std::unique` removes only neighbours that are equal, hence the sort first: indexes with 1,
    // 2, 5 and 2, 5, 7 give 1, 2, 5, 7.
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    return alle;
}

// Merges the columns of all indexes into one row. A column covered twice must have the same key in
// both, so "Alt" in one index and "Neu" in another make the whole result empty, not just that
// column.
QHash<QString, QVariant> Indexzeugnis::werte(qint64 rowid) const
{
    QHash<QString, QVariant> werte;
    for (const Index& index : indexe) {
        const auto it = index.zeilen.constFind(rowid);
        if (it == index.zeilen.cend())
            return {};
        for (int i = 0; i < index.spalten.size(); ++i) {
            const QString& spalte = index.spalten.at(i);
            if (spalte == QLatin1String("rowid"))
                continue;
            const auto da = werte.constFind(spalte);
            if (da != werte.cend() && schluessel(*da) != schluessel(it->at(i)))
                return {};
            werte.insert(spalte, it->at(i));
        }
    }
    return werte;
}

// `werte` runs parallel to `spalten` and is changed only where the indexes hold the row with other
// values and agree among themselves. Example: the backup has "Alt" as the name of row 7, the index
// "Neu"; the row is taken with "Neu", and columns no index covers keep the backup's values.
Indexzeugnis::Weg Indexzeugnis::sicherungszeile(qint64 rowid, const QStringList& spalten, QList<QVariant>& werte) const
{
    // The indexes name columns in lower case, the backup as its table spells them, so the search
    // ignores case. A column the backup does not have is reported through `da`, not as NULL, which
    // would be compared as a value.
    const auto wert = [&](const QString& spalte, bool* da) -> QVariant {
        for (int k = 0; k < spalten.size(); ++k) {
            if (spalten.at(k).compare(spalte, Qt::CaseInsensitive) == 0)
                return werte.at(k);
        }
        *da = false;
        return {};
    };
    switch (pruefen(rowid, wert)) {
    case Urteil::Unbekannt:
        return Weg::Unbestimmt;
    case Urteil::Fehlt:
        return Weg::Verworfen;
    case Urteil::Gleich:
        return Weg::Aufnehmen;
    case Urteil::Abweichend:
        break;
    }
    // The index's page is as new as the damaged file, the backup older:
    // the values the index holds are the newer ones.
    const QHash<QString, QVariant> neuer = this->werte(rowid);
    // The row id is in every index at this point, so nothing to merge means that no agreed values
    // exist; the row goes aside with `werte` untouched.
    if (neuer.isEmpty())
        return Weg::Beiseite;
    for (int k = 0; k < spalten.size(); ++k) {
        const auto it = neuer.constFind(spalten.at(k).toLower());
        if (it != neuer.cend())
            werte[k] = *it;
    }
    return Weg::Aufnehmen;
}
