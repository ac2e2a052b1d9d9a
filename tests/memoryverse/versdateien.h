#pragma once

// Single verses of the real Zefania files, read the plain way: the
// characters below one VERS element as the file has them, so that a
// no-break space survives.

#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <QtGlobal>

namespace versdateien {

// Empty when the test data are absent or the verse is not in the file.
inline QString vers(const QString& datei, int buch, int kapitel, int vers)
{
    const QString ordner = qEnvironmentVariable("LUMENVIA_TESTDATEN");
    if (ordner.isEmpty())
        return QString();
    QFile f(QDir(ordner).filePath(QStringLiteral("zefania/") + datei));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader x(&f);
    int b = 0, c = 0, tiefe = 0;
    QString text;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const auto n = x.name();
            if (n == QLatin1String("BIBLEBOOK"))
                b = x.attributes().value(QLatin1String("bnumber")).toInt();
            else if (n == QLatin1String("CHAPTER"))
                c = x.attributes().value(QLatin1String("cnumber")).toInt();
            else if (tiefe > 0)
                ++tiefe;
            else if (n == QLatin1String("VERS") && b == buch && c == kapitel
                     && x.attributes().value(QLatin1String("vnumber")).toInt() == vers)
                tiefe = 1;
        } else if (x.isEndElement() && tiefe > 0) {
            if (--tiefe == 0)
                return text.trimmed();
        } else if (x.isCharacters() && tiefe == 1) {
            text += x.text();
        }
    }
    return QString();
}

} // namespace versdateien
