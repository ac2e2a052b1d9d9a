#pragma once

// Damage as a failing disk leaves it: noise over one page of a catalogue.

#include "support/sqlsonde.h"

#include <QFile>
#include <QString>

// Overwrites the first page of the table or index `name` with noise: the
// file still opens, but its quick check fails.
inline bool seiteZerstoeren(const QString& pfad, const QString& name)
{
    int seite = 0;
    int seitengroesse = 0;
    {
        SqlSonde s(pfad);
        seite = s.wert(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(name)).toInt();
        seitengroesse = s.wert(QStringLiteral("PRAGMA page_size")).toInt();
    }
    QFile f(pfad);
    return seite > 1 && seitengroesse > 0 && f.open(QIODevice::ReadWrite)
           && f.seek(qint64(seite - 1) * seitengroesse)
           && f.write(QByteArray(seitengroesse, '\x5a')) == qint64(seitengroesse);
}
