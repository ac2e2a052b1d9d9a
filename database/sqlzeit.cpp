#include "database/sqlzeit.h"

#include <QTimeZone>

namespace {

// Digits of a fixed-width field, -1 when one is not a digit.
int zahl(const QString& text, int von, int laenge)
{
    int wert = 0;
    for (int i = von; i < von + laenge; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        wert = wert * 10 + (c.unicode() - '0');
    }
    return wert;
}

bool trenner(const QString& text, int stelle, char zeichen)
{
    return text.at(stelle) == QLatin1Char(zeichen);
}

// Making the UTC zone afresh costs more than taking a stamp apart; every
// stamp shares one.
const QTimeZone& utc()
{
    static const QTimeZone zone = QTimeZone::utc();
    return zone;
}

} // namespace

QDateTime sqlZeitLesen(const QString& text)
{
    if (text.isEmpty())
        return QDateTime();
    // Lists read thousands of stamps in SQLite's own form; take that form
    // apart directly and leave everything else to the ISO parser.
    if (text.size() == 19 && trenner(text, 4, '-') && trenner(text, 7, '-') && trenner(text, 10, ' ')
        && trenner(text, 13, ':') && trenner(text, 16, ':')) {
        const QDate datum(zahl(text, 0, 4), zahl(text, 5, 2), zahl(text, 8, 2));
        const QTime zeit(zahl(text, 11, 2), zahl(text, 14, 2), zahl(text, 17, 2));
        if (datum.isValid() && zeit.isValid())
            return QDateTime(datum, zeit, utc());
    }
    QString iso = text;
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDateTime zeit = QDateTime::fromString(iso, Qt::ISODate);
    if (zeit.isValid())
        zeit.setTimeZone(utc());
    return zeit;
}

QString sqlZeitSchreiben(const QDateTime& zeit)
{
    return zeit.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
