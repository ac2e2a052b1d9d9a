#include "database/indexzeugnis.h"
#include "database/sqlbezeichner.h"

#include <QSqlQuery>

#include <algorithm>
#include <QSqlError>

namespace {

using Sqlbezeichner::bezeichner;

} // namespace

Indexzeugnis::Indexzeugnis(const QSqlDatabase& db, const QString& tabelle)
{
    QStringList namen;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA index_list(%1)").arg(bezeichner(tabelle))))
            return;
        while (q.next()) {
            // A partial index holds only some rows by design.
            if (q.value(4).toInt() == 0)
                namen << q.value(1).toString();
        }
    }
    QString schluesselspalte;
    {
        QSqlQuery q(db);
        int teile = 0;
        if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(bezeichner(tabelle)))) {
            while (q.next()) {
                if (q.value(5).toInt() > 0) {
                    ++teile;
                    if (q.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                        schluesselspalte = q.value(1).toString().toLower();
                }
            }
        }
        if (teile != 1)
            schluesselspalte.clear();
    }
    for (const QString& name : std::as_const(namen)) {
        Index index;
        QStringList felder;
        bool ausdruck = false;
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA index_info(%1)").arg(bezeichner(name))))
            continue;
        while (info.next()) {
            if (info.value(2).isNull()) {
                ausdruck = true;
                continue;
            }
            const QString spalte = info.value(2).toString().toLower();
            index.spalten << (spalte == schluesselspalte ? QStringLiteral("rowid") : spalte);
            felder << bezeichner(info.value(2).toString());
        }
        if (ausdruck || felder.isEmpty())
            continue;
        // Only the index's own tree is read: every column asked for is in it.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT rowid, %1 FROM %2 INDEXED BY %3")
                            .arg(felder.join(QLatin1Char(',')), bezeichner(tabelle), bezeichner(name))))
            continue;
        bool ganz = true;
        while (q.next()) {
            QStringList werte;
            for (int i = 0; i < felder.size(); ++i)
                werte << schluessel(q.value(1 + i));
            index.zeilen.insert(q.value(0).toLongLong(), streuwert(werte));
        }
        ganz = !q.lastError().isValid();
        if (ganz)
            indexe << index;
    }
}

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
        return QLatin1Char('r') + QString::number(d, 'g', 17);
    }
    case QMetaType::QByteArray:
        return QLatin1Char('b') + QString::fromLatin1(wert.toByteArray().toHex());
    default:
        return QLatin1Char('t') + wert.toString();
    }
}

size_t Indexzeugnis::streuwert(const QStringList& werte)
{
    return qHash(werte.join(QChar(0x1f)));
}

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
        QStringList werte;
        for (const QString& spalte : index.spalten) {
            bool da = true;
            const QVariant w = spalte == QLatin1String("rowid") ? QVariant(rowid) : wert(spalte, &da);
            // A record shorter than its table (a column added later) holds
            // the column's default, which a newer index may name: no
            // contradiction to be found there.
            if (!da) {
                werte.clear();
                break;
            }
            werte << schluessel(w);
        }
        if (!werte.isEmpty() && streuwert(werte) != it.value())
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
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    return alle;
}
