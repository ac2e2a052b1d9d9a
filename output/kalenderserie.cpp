/*
 * Turns a point in time or a repeat pattern into a short display line with a middle dot before the
 * time; input it cannot use gives an empty text.
 */
#include "output/kalenderserie.h"

#include <QLocale>
#include <QStringList>

QString KalenderSerie::ausZeitpunkt(const QDateTime& zeitpunkt, const QString& sprache, bool monatKuerzel)
{
    if (!zeitpunkt.isValid())
        return QString();
    const QLocale locale = sprache.isEmpty() ? QLocale() : QLocale(sprache);
    // Some languages end the short day name with a dot; it is cut, so "So." appears as "SO".
    QString tag = locale.dayName(zeitpunkt.date().dayOfWeek(), QLocale::ShortFormat);
    while (tag.endsWith(QLatin1Char('.')))
        tag.chop(1);
    const QString datum = monatKuerzel ? locale.toString(zeitpunkt.date(), QStringLiteral("dd. MMM")).toUpper()
                                       : zeitpunkt.toString(QStringLiteral("dd.MM."));
    return QStringLiteral("%1 %2 \u00B7 %3").arg(tag.toUpper(), datum, zeitpunkt.toString(QStringLiteral("HH:mm")));
}

QString KalenderSerie::ausMuster(const QString& muster)
{
    // Empty parts are dropped before counting, so "woechentlich//10:00" has only two and gives
    // nothing. Parts after the third are ignored.
    const QStringList teile = muster.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (teile.size() < 3)
        return QString();
    const QString art = teile.at(0).trimmed().toLower();
    const QString wert = teile.at(1).trimmed();
    const QString zeit = teile.at(2).trimmed();
    if (wert.isEmpty() || zeit.isEmpty())
        return QString();
    // "woechentlich/So/10:00" becomes "SO · 10:00", while "monatlich/15/19:30" gets a dot after
    // the day: "15. · 19:30".
    if (art == QLatin1String("woechentlich"))
        return QStringLiteral("%1 \u00B7 %2").arg(wert.toUpper(), zeit);
    if (art == QLatin1String("monatlich"))
        return QStringLiteral("%1. \u00B7 %2").arg(wert, zeit);
    if (art == QLatin1String("jaehrlich"))
        return QStringLiteral("%1 \u00B7 %2").arg(wert, zeit);
    return QString();
}
