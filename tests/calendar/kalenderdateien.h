#pragma once

#include "database/kalenderereignisinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Calendar files for the tests, written the way the exporting system writes
// them: UTF-8, CR LF, optionally with a byte-order mark; and appointments of
// one hour.
namespace kalenderdateien {

inline KalenderEreignisInfo termin(const QString& titel, const QDateTime& start)
{
    KalenderEreignisInfo e;
    e.titel = titel;
    e.startZeitpunkt = start;
    e.endeZeitpunkt = start.addSecs(3600);
    return e;
}

inline QByteArray text(const QStringList& zeilen, bool bom = false, const char* zeilenende = "\r\n")
{
    QByteArray bytes = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& z : zeilen)
        bytes += z.toUtf8() + zeilenende;
    return bytes;
}

// A complete event; `zusatz` lines go before END:VEVENT.
inline QStringList ereignis(const QString& uid, const QString& start, const QString& titel,
                            const QStringList& zusatz = {})
{
    QStringList z{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:") + uid,
                  QStringLiteral("DTSTART:") + start, QStringLiteral("DTEND:") + start.left(9) + QStringLiteral("235900Z"),
                  QStringLiteral("SUMMARY:") + titel};
    z += zusatz;
    z << QStringLiteral("END:VEVENT");
    return z;
}

// A calendar around the given lines, with its own header lines first.
inline QStringList kalender(const QStringList& kopf, const QStringList& inhalt)
{
    return QStringList{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0")} + kopf + inhalt
        + QStringList{QStringLiteral("END:VCALENDAR")};
}

inline QString schreiben(const QString& ordner, const QString& name, const QByteArray& inhalt)
{
    const QString pfad = QDir(ordner).filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        return {};
    return pfad;
}

} // namespace kalenderdateien
