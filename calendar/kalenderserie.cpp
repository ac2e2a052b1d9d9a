/*
 * Turns a date-time or a slash-separated series pattern into a short time line, and checks whether
 * an occurrence fits such a pattern. ausMuster and passtZu split a pattern alike into kind, value
 * and time, but answer differently when fewer than three parts remain: one returns an empty text,
 * the other true. No call depends on an earlier one.
 */
#include "calendar/kalenderserie.h"

#include "app/datumstext.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

QString KalenderSerie::ausZeitpunkt(const QDateTime& zeitpunkt, const QString& sprache, bool monatKuerzel)
{
    if (!zeitpunkt.isValid())
        return QString();
    const QLocale locale = sprache.isEmpty() ? QLocale() : QLocale(sprache);
    QString tag = locale.dayName(zeitpunkt.date().dayOfWeek(), QLocale::ShortFormat);
    // Some locales end short day names with a full stop: German "So." becomes "SO" in the result.
    while (tag.endsWith(QLatin1Char('.')))
        tag.chop(1);
    const QString datum = monatKuerzel ? Datumstext::tagMonatsname(zeitpunkt.date(), locale).toUpper()
                                       : Datumstext::tagMonat(zeitpunkt.date(), locale);
    return QStringLiteral("%1 %2 \u00B7 %3").arg(tag.toUpper(), datum, zeitpunkt.toString(QStringLiteral("HH:mm")));
}

QString KalenderSerie::ausMuster(const QString& muster)
{
    const QStringList teile = muster.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Empty parts are already dropped, so "monatlich//18:00" has two parts and ends here. Parts
    // after the third are ignored.
    if (teile.size() < 3)
        return QString();
    const QString art = teile.at(0).trimmed().toLower();
    const QString wert = teile.at(1).trimmed();
    const QString zeit = teile.at(2).trimmed();
    if (wert.isEmpty() || zeit.isEmpty())
        return QString();
    if (art == QLatin1String("woechentlich"))
        return QStringLiteral("%1 \u00B7 %2").arg(wert.toUpper(), zeit);
    if (art == QLatin1String("monatlich"))
        return QStringLiteral("%1. \u00B7 %2").arg(wert, zeit);
    if (art == QLatin1String("jaehrlich"))
        return QStringLiteral("%1 \u00B7 %2").arg(wert, zeit);
    return QString();
}

namespace {

// The weekday (1 = Monday) a pattern's value names, in any of the
// interface languages, short or long, or as a two-letter calendar code;
// 0 when it names none.
int wochentagAus(const QString& wert)
{
    QString w = wert.trimmed().toLower();
    while (w.endsWith(QLatin1Char('.')))
        w.chop(1);
    if (w.isEmpty())
        return 0;
    // Index 0 is Monday, so tag matches QDate::dayOfWeek. The value "so" is not among these codes;
    // it matches the German short name below and gives 7.
    static const char* const kuerzel[] = {"mo", "tu", "we", "th", "fr", "sa", "su"};
    for (int tag = 1; tag <= 7; ++tag) {
        if (w == QLatin1String(kuerzel[tag - 1]))
            return tag;
    }
    for (const char* sprache : {"de", "en", "ru"}) {
        const QLocale locale{QLatin1String(sprache)};
        for (int tag = 1; tag <= 7; ++tag) {
            for (QLocale::FormatType art : {QLocale::ShortFormat, QLocale::LongFormat}) {
                QString name = locale.dayName(tag, art).toLower();
                while (name.endsWith(QLatin1Char('.')))
                    name.chop(1);
                if (w == name)
                    return tag;
            }
        }
    }
    return 0;
}

} // namespace

bool KalenderSerie::passtZu(const QString& muster, const QDateTime& zeitpunkt)
{
    const QStringList teile = muster.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (teile.size() < 3 || !zeitpunkt.isValid())
        return true;
    const QString art = teile.at(0).trimmed().toLower();
    const QString wert = teile.at(1).trimmed();
    const QTime zeit = QTime::fromString(teile.at(2).trimmed(), QStringLiteral("H:mm"));
    const QDate tag = zeitpunkt.date();
    // "9:05" and "09:05" both parse. An unreadable time only skips this check, and seconds are not
    // compared.
    if (zeit.isValid() && (zeit.hour() != zeitpunkt.time().hour() || zeit.minute() != zeitpunkt.time().minute()))
        return false;
    if (art == QLatin1String("woechentlich")) {
        const int wochentag = wochentagAus(wert);
        return wochentag == 0 || wochentag == tag.dayOfWeek();
    }
    // "5", "5." and "06.09." match, the last with 6 and 9 as numbers; "2024" does not, and the
    // occurrence is accepted.
    static const QRegularExpression zahlen(QStringLiteral("^(\\d{1,2})(?:\\.(\\d{1,2}))?\\.?$"));
    const QRegularExpressionMatch treffer = zahlen.match(wert);
    if (!treffer.hasMatch())
        return true;
    if (art == QLatin1String("monatlich"))
        return treffer.captured(1).toInt() == tag.day();
    // A yearly value without a month, such as "6.", falls through to true.
    if (art == QLatin1String("jaehrlich") && !treffer.captured(2).isEmpty())
        return treffer.captured(1).toInt() == tag.day() && treffer.captured(2).toInt() == tag.month();
    return true;
}
