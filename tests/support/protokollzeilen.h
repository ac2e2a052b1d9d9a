#pragma once

// The lines of the operations log that the program keeps beside a catalogue;
// none when there is no log yet.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

inline QStringList protokollZeilen(const QString& ordner)
{
    QFile f(QDir(ordner).filePath(QStringLiteral("betriebsprotokoll.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
