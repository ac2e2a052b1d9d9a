#include "database/sqlzeit.h"

#include <QTimeZone>

QDateTime sqlZeitLesen(const QString& text)
{
    if (text.isEmpty())
        return QDateTime();
    QString iso = text;
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDateTime zeit = QDateTime::fromString(iso, Qt::ISODate);
    if (zeit.isValid())
        zeit.setTimeZone(QTimeZone::utc());
    return zeit;
}

QString sqlZeitSchreiben(const QDateTime& zeit)
{
    return zeit.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
