#pragma once

// The data rows of a replay of kept regression files: one row per file in a
// reader's folder, with the message the test expects for it. A file that
// has no expectation fails the data function, so no new file goes unchecked.

#include <QDir>
#include <QHash>
#include <QString>
#include <QTest>

inline void regressionszeilen(const QString& ordnerPfad, const QHash<QString, QString>& erwartet)
{
    const QDir ordner(ordnerPfad);
    QVERIFY2(ordner.exists(), qPrintable(ordnerPfad));
    for (const QString& name : ordner.entryList(QDir::Files, QDir::Name)) {
        QVERIFY2(erwartet.contains(name), qPrintable(QStringLiteral("ohne Erwartung: ") + name));
        QTest::newRow(qPrintable(name)) << ordner.filePath(name) << erwartet.value(name);
    }
}
