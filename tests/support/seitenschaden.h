#pragma once

// Damage as a failing disk leaves it: noise over one page of a catalogue.

#include "support/sqlsonde.h"

#include <QFile>
#include <QString>

#include <utility>

// The root page of the table or index `name` and the page size, both 0
// when unknown.
inline std::pair<int, int> wurzelseite(const QString& pfad, const QString& name)
{
    SqlSonde s(pfad);
    return {s.wert(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(name)).toInt(),
            s.wert(QStringLiteral("PRAGMA page_size")).toInt()};
}

// Writes noise over page `seite` (counted from 1) of the file.
inline bool seiteVerrauschen(QFile& f, qint64 seite, int seitengroesse)
{
    return seite > 1 && f.seek((seite - 1) * seitengroesse)
           && f.write(QByteArray(seitengroesse, '\x5a')) == qint64(seitengroesse);
}

// Overwrites the first page of the table or index `name` with noise: the
// file still opens, but its quick check fails.
inline bool seiteZerstoeren(const QString& pfad, const QString& name)
{
    const auto [seite, seitengroesse] = wurzelseite(pfad, name);
    QFile f(pfad);
    return seitengroesse > 0 && f.open(QIODevice::ReadWrite) && seiteVerrauschen(f, seite, seitengroesse);
}

// Overwrites with noise one leaf page inside the table `name` (the first
// one its root points to), so that the table's other rows stay readable.
// False when the table has a single page.
inline bool blattseiteZerstoeren(const QString& pfad, const QString& name)
{
    const auto [wurzel, seitengroesse] = wurzelseite(pfad, name);
    QFile f(pfad);
    if (wurzel < 2 || seitengroesse <= 0 || !f.open(QIODevice::ReadWrite) || !f.seek(qint64(wurzel - 1) * seitengroesse))
        return false;
    const QByteArray seite = f.read(seitengroesse);
    // An interior page of a table (type 5): its 12-byte header, then the
    // cell pointers; the first cell starts with the child's page number.
    if (seite.size() != seitengroesse || seite.at(0) != '\x05')
        return false;
    const auto zahl = [&seite](int stelle, int bytes) {
        quint32 wert = 0;
        for (int i = 0; i < bytes; ++i)
            wert = (wert << 8) | quint8(seite.at(stelle + i));
        return wert;
    };
    return seiteVerrauschen(f, zahl(int(zahl(12, 2)), 4), seitengroesse);
}
