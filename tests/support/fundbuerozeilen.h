#pragma once

// What the lost-and-found ("fundbuero") of a copy built from a damaged
// catalogue holds, as the rescue tests ask it: a row read but not placed
// in its table is named there, with its table where known, its id and its
// values.

#include "support/sqlsonde.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QString>

namespace Fundbuerozeilen {

struct Zeile
{
    QString tabelle; // empty where unknown
    QString grund;
    QStringList texte;
};

// A kept value as the tests name it: an integer in all its digits, a real
// as its stored text, a text itself.
inline QString alsText(const QJsonValue& w)
{
    if (w.isDouble())
        return QString::number(w.toInteger());
    if (w.isObject())
        return w.toObject().value(QStringLiteral("real")).toString();
    return w.toString();
}

inline QMultiHash<qint64, Zeile> lesen(const QString& pfad)
{
    QMultiHash<qint64, Zeile> zeilen;
    SqlSonde s(pfad);
    QSqlQuery q(s.verbindung());
    if (!q.exec(QStringLiteral("SELECT tabelle, zeile, werte, grund FROM fundbuero")))
        return zeilen;
    while (q.next()) {
        Zeile z;
        z.tabelle = q.value(0).toString();
        z.grund = q.value(3).toString();
        for (const QJsonValue& w : QJsonDocument::fromJson(q.value(2).toString().toUtf8()).array())
            z.texte << alsText(w);
        zeilen.insert(q.value(1).toLongLong(), z);
    }
    return zeilen;
}

// Whether the lost-and-found of `pfad` names row `id` of `tabelle` (or of
// no known table) with a value `text`. Read once per state of the file.
inline bool genannt(const QString& pfad, const QString& tabelle, qint64 id, const QString& text)
{
    static QString gelesenPfad;
    static QDateTime gelesenStand;
    static QMultiHash<qint64, Zeile> zeilen;
    const QFileInfo info(pfad);
    if (gelesenPfad != pfad || gelesenStand != info.lastModified()) {
        gelesenPfad = pfad;
        gelesenStand = info.lastModified();
        zeilen = lesen(pfad);
    }
    for (auto it = zeilen.constFind(id); it != zeilen.cend() && it.key() == id; ++it) {
        if ((it->tabelle.isEmpty() || it->tabelle == tabelle) && it->texte.contains(text))
            return true;
    }
    return false;
}

// How many rows of `tabelle` the lost-and-found of `pfad` holds.
inline int anzahl(const QString& pfad, const QString& tabelle)
{
    SqlSonde s(pfad);
    return s.wert(QStringLiteral("SELECT count(*) FROM fundbuero WHERE tabelle = '%1'").arg(tabelle)).toInt();
}

} // namespace Fundbuerozeilen
