#pragma once

// A catalogue of this program with rows on many pages, for the tests of what
// lies beside a catalogue and of cut commits.

#include "database/database.h"
#include "support/sqlsonde.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Medienkatalog {

// The full schema, 400 media objects (indexed by type) and a keyword.
inline bool bauen(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    {
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    SqlSonde s(pfad);
    return s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                       "INSERT INTO medienobjekt (medientyp, titel) SELECT 'standbild', 'Bild ' || i "
                                       "FROM n"))
           && s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Erntedank')"));
}

inline QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fault only the integrity check sees: one row's entry in the index on
// the media type stays that of its old type (the index is declared on
// another column while the row changes). SQLite's quick check passes.
inline bool indexAusserTritt(const QString& katalog)
{
    const auto indexAuf = [&katalog](const QString& spalte) {
        SqlSonde s(katalog);
        return s.ausfuehren(QStringLiteral("PRAGMA writable_schema = ON"))
               && s.ausfuehren(QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE INDEX idx_medienobjekt_medientyp "
                                              "ON medienobjekt(%1)' WHERE name = 'idx_medienobjekt_medientyp'")
                                       .arg(spalte));
    };
    return indexAuf(QStringLiteral("titel"))
           && SqlSonde(katalog).ausfuehren(QStringLiteral("UPDATE medienobjekt SET medientyp = 'audio' WHERE id = 77"))
           && indexAuf(QStringLiteral("medientyp"));
}

} // namespace Medienkatalog
