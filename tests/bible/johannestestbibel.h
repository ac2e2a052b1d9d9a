#pragma once

// A small made-up translation of John for the Bible tab's tests.

#include "database/database.h"
#include "database/transaktion.h"
#include "support/geschrieben.h"

#include <QList>
#include <QString>

// A translation of John: chapters of 10, 10, 36 and 20 verses whose texts
// are `praefix` and the verse number ("text16").
inline int johannesAnlegen(Database& db, const QString& titel, const QString& kuerzel, const QString& praefix)
{
    Transaktion tx(db);
    const int werk = db.bibeltextWerkEinfuegen(titel, QStringLiteral("de"), QStringLiteral("/%1.xml").arg(titel),
                                               QString());
    const int buch = db.buchEinfuegen(werk, 43, QStringLiteral("Johannes"), 1);
    const QList<int> verse{10, 10, 36, 20};
    for (int k = 0; k < verse.size(); ++k) {
        const int kapitel = db.kapitelEinfuegen(buch, k + 1);
        for (int v = 1; v <= verse.at(k); ++v)
            GESCHRIEBEN(db.versEinfuegen(kapitel, v, praefix + QString::number(v)));
    }
    tx.commit();
    if (!kuerzel.isEmpty())
        GESCHRIEBEN(db.bibeltextWerkKuerzelSetzen(werk, kuerzel));
    return werk;
}
