#pragma once

#include "database/database.h"

#include <QStringList>
#include <QTest>

namespace liedtest {

// A song with the given number and title, appended to the book.
inline int lied(Database& db, int buch, const QString& titel, int nummer = -1, const QString& kategorie = QString())
{
    LiedInfo l;
    l.titel = titel;
    l.nummer = nummer;
    l.kategorie = kategorie;
    l.reihenfolgeIndex = int(db.liederLaden(buch).size());
    QString fehler;
    const int id = db.liedErstellen(buch, l, &fehler);
    if (id < 0)
        qWarning("liedtest::lied: %s", qPrintable(fehler));
    return id;
}

// Stores sections "label|text" as 0, 1, 2, ...; an empty label part leaves
// the section unlabelled.
inline bool abschnitte(Database& db, int liedId, const QStringList& kurzform)
{
    for (int i = 0; i < kurzform.size(); ++i) {
        LiedAbschnittInfo a;
        a.reihenfolge = i;
        a.label = kurzform.at(i).section(QLatin1Char('|'), 0, 0);
        a.text = kurzform.at(i).section(QLatin1Char('|'), 1);
        QString fehler;
        if (!db.liedAbschnittErstellen(liedId, a, &fehler)) {
            qWarning("liedtest::abschnitte: %s", qPrintable(fehler));
            return false;
        }
    }
    return true;
}

// The loaded sections in the same short form.
inline QStringList kurzform(Database& db, int liedId)
{
    QStringList s;
    for (const LiedAbschnittInfo& a : db.liedAbschnitteLaden(liedId))
        s << a.label + QLatin1Char('|') + a.text;
    return s;
}

} // namespace liedtest
