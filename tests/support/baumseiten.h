#pragma once

// The pages of a catalogue's b-trees as the tests damage them: read and
// written by number, the leaves of a table in key order, and what SQLite
// itself reads by row id (the oracle of every rescue test).

#include "support/sqlsonde.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QString>

namespace Baumseiten {

inline int seitengroesse(const QString& pfad)
{
    SqlSonde s(pfad);
    return s.wert(QStringLiteral("PRAGMA page_size")).toInt();
}

inline QByteArray seite(const QString& pfad, qint64 nummer, int groesse)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || !f.seek((nummer - 1) * groesse))
        return {};
    return f.read(groesse);
}

inline bool schreiben(const QString& pfad, qint64 nummer, const QByteArray& inhalt, int groesse)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadWrite) && f.seek((nummer - 1) * groesse) && f.write(inhalt) == inhalt.size();
}

inline quint32 zahl(const QByteArray& s, int stelle, int bytes)
{
    quint32 wert = 0;
    for (int i = 0; i < bytes; ++i)
        wert = (wert << 8) | quint8(s.at(stelle + i));
    return wert;
}

inline qint64 wurzel(const QString& pfad, const QString& name)
{
    SqlSonde s(pfad);
    return s.wert(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(name)).toLongLong();
}

// The interior pages of the tree at `nummer` (the root first) and its
// leaves in key order: an interior page's cells begin with their child's
// number, its right-most child stands in its header.
inline void baum(const QString& pfad, qint64 nummer, int groesse, QList<qint64>& innen, QList<qint64>& blaetter)
{
    const QByteArray s = seite(pfad, nummer, groesse);
    const int kopf = nummer == 1 ? 100 : 0;
    if (s.size() != groesse)
        return;
    if (s.at(kopf) != '\x05') {
        blaetter << nummer;
        return;
    }
    innen << nummer;
    const int zellen = int(zahl(s, kopf + 3, 2));
    for (int i = 0; i < zellen; ++i)
        baum(pfad, zahl(s, int(zahl(s, kopf + 12 + 2 * i, 2)), 4), groesse, innen, blaetter);
    baum(pfad, zahl(s, kopf + 8, 4), groesse, innen, blaetter);
}

inline QList<qint64> blaetter(const QString& pfad, const QString& tabelle)
{
    QList<qint64> innen;
    QList<qint64> b;
    baum(pfad, wurzel(pfad, tabelle), seitengroesse(pfad), innen, b);
    return b;
}

// What a lookup by id reads of `spalte` in `tabelle` of `pfad`, for the ids
// 1 to `bis`. The file is read as SQLite reads a file shorter than its
// header says when told to trust the schema: the pages it lacks as empty.
inline QHash<qint64, QString> einzelnLesbar(const QString& pfad, const QString& tabelle, const QString& spalte,
                                            qint64 bis)
{
    QHash<qint64, QString> zeilen;
    SqlSonde s(pfad);
    QSqlQuery q(s.verbindung());
    q.exec(QStringLiteral("PRAGMA writable_schema = ON"));
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(spalte, tabelle)))
        return zeilen;
    for (qint64 id = 1; id <= bis; ++id) {
        q.addBindValue(id);
        if (q.exec() && q.next())
            zeilen.insert(id, q.value(0).toString());
        q.finish();
    }
    return zeilen;
}

// The row ids on the table leaf `nummer`: each cell the length of its
// record, then its row id, as varints.
inline QSet<qint64> idsAufBlatt(const QString& katalog, qint64 nummer)
{
    const int g = seitengroesse(katalog);
    const QByteArray s = seite(katalog, nummer, g);
    const auto varint = [&s](int& stelle) {
        qint64 wert = 0;
        for (int i = 0; i < 9 && stelle < s.size(); ++i) {
            const quint8 b = quint8(s.at(stelle++));
            if (i == 8)
                return (wert << 8) | b;
            wert = (wert << 7) | (b & 0x7f);
            if (!(b & 0x80))
                break;
        }
        return wert;
    };
    QSet<qint64> ids;
    for (int i = 0; i < int(zahl(s, 3, 2)); ++i) {
        int stelle = int(zahl(s, 8 + 2 * i, 2));
        varint(stelle);
        ids.insert(varint(stelle));
    }
    return ids;
}

} // namespace Baumseiten
