/*
 * Builds date patterns from the locale's own short and long formats and writes dates with them. A
 * pattern is cut into fields and separators, a year or weekday is taken out or a field's length
 * changed, and the parts are joined again. The text functions use the public pattern functions, so
 * a widget given the same pattern shows a date in the same form.
 */
#include "app/datumstext.h"

#include <QDateTime>

namespace {

bool feldzeichen(QChar c)
{
    return c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y');
}

// The pattern's parts: a run of one field letter, a quoted literal, or a
// run of other characters (separators).
struct Teil
{
    QString text;
    bool feld = false;
};

// Loses nothing: the parts joined in order give the pattern back, and none is empty, which
// `istFeld` relies on. "dd.MM.yy" becomes "dd", ".", "MM", ".", "yy".
QList<Teil> zerlegen(const QString& muster)
{
    QList<Teil> teile;
    qsizetype i = 0;
    while (i < muster.size()) {
        const QChar c = muster.at(i);
        qsizetype j = i + 1;
        if (feldzeichen(c)) {
            while (j < muster.size() && muster.at(j) == c)
                ++j;
            teile.append({muster.mid(i, j - i), true});
        } else if (c == QLatin1Char('\'')) {
            while (j < muster.size() && muster.at(j) != QLatin1Char('\''))
                ++j;
            // Includes the closing quote. Without one the literal runs to the end, and the limit
            // keeps `j` within the pattern. Letters inside quotes, like the d in 'de', thus never
            // count as a field.
            j = qMin(j + 1, muster.size());
            teile.append({muster.mid(i, j - i), false});
        } else {
            while (j < muster.size() && !feldzeichen(muster.at(j)) && muster.at(j) != QLatin1Char('\''))
                ++j;
            teile.append({muster.mid(i, j - i), false});
        }
        i = j;
    }
    return teile;
}

QString zusammen(const QList<Teil>& teile)
{
    QString s;
    for (const Teil& t : teile)
        s += t.text;
    return s;
}

bool istFeld(const Teil& t, QChar zeichen)
{
    return t.feld && t.text.at(0) == zeichen;
}

// Takes a field out with the separators that only belong to it: those
// before it when it stands last among the fields (with what follows it),
// else those after it. A dot right after a number stays: "20.12." keeps the
// dot that marks the month as a number in the dotted style.
template <typename Gesucht>
QString ohneFeld(const QString& muster, Gesucht gesucht)
{
    QList<Teil> teile = zerlegen(muster);
    qsizetype stelle = -1;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        if (gesucht(teile.at(i))) {
            stelle = i;
            break;
        }
    }
    // A pattern without the wanted field is returned unchanged.
    if (stelle < 0)
        return muster;
    bool letztesFeld = true;
    for (qsizetype i = stelle + 1; i < teile.size(); ++i)
        letztesFeld = letztesFeld && !teile.at(i).feld;
    if (letztesFeld) {
        teile.erase(teile.begin() + stelle, teile.end());
        // "M/d/yy" without its year loses the slash too and gives "M/d"; "dd.MM.yy" gives "dd.MM."
        // because the dot is put back. Of a separator such as ". " only the dot remains.
        if (stelle > 0 && !teile.last().feld) {
            const bool punkt = teile.last().text.startsWith(QLatin1Char('.'));
            teile.removeLast();
            if (punkt)
                teile.append({QStringLiteral("."), false});
        }
    } else {
        // "dddd, d. MMMM yyyy" without its weekday also loses the ", " behind it, so the result
        // begins with the day.
        qsizetype bis = stelle + 1;
        while (bis < teile.size() && !teile.at(bis).feld)
            ++bis;
        teile.erase(teile.begin() + stelle, teile.begin() + bis);
    }
    return zusammen(teile);
}

bool jahr(const Teil& t)
{
    return istFeld(t, QLatin1Char('y'));
}

// One or two letters stand for the day's number, three or four for the weekday's name.
bool wochentag(const Teil& t)
{
    return istFeld(t, QLatin1Char('d')) && t.text.size() >= 3;
}

} // namespace

QString Datumstext::musterDatum(const QLocale& sprache)
{
    QList<Teil> teile = zerlegen(sprache.dateFormat(QLocale::ShortFormat));
    for (Teil& t : teile) {
        if (jahr(t))
            t.text = QStringLiteral("yyyy");
    }
    return zusammen(teile);
}

QString Datumstext::musterTagMonat(const QLocale& sprache)
{
    return ohneFeld(sprache.dateFormat(QLocale::ShortFormat), jahr);
}

QString Datumstext::musterMitMonatsname(const QLocale& sprache)
{
    // The long pattern less its weekday, the month name abbreviated; the day
    // with two digits where the short date writes it so ("06. Sept. 2026").
    bool tagZweistellig = false;
    for (const Teil& t : zerlegen(sprache.dateFormat(QLocale::ShortFormat)))
        tagZweistellig = tagZweistellig || (istFeld(t, QLatin1Char('d')) && t.text.size() == 2);
    // With "dd.MM.yy" as the short format, "dddd, d. MMMM yyyy" ends up as "dd. MMM yyyy". The
    // weekday is removed first, so the loop works on the pattern that is left.
    QList<Teil> teile = zerlegen(ohneFeld(sprache.dateFormat(QLocale::LongFormat), wochentag));
    for (Teil& t : teile) {
        // Only a longer month field is shortened; a numeric one stays numeric.
        if (istFeld(t, QLatin1Char('M')) && t.text.size() > 3)
            t.text = QStringLiteral("MMM");
        else if (istFeld(t, QLatin1Char('d')) && t.text.size() == 1 && tagZweistellig)
            t.text = QStringLiteral("dd");
        else if (jahr(t))
            t.text = QStringLiteral("yyyy");
    }
    return zusammen(teile);
}

QString Datumstext::musterTagMonatsname(const QLocale& sprache)
{
    return ohneFeld(musterMitMonatsname(sprache), jahr);
}

QString Datumstext::musterWochentagTagMonat(const QLocale& sprache)
{
    return ohneFeld(sprache.dateFormat(QLocale::LongFormat), jahr);
}

QString Datumstext::wochentagTagMonat(const QDate& tag, const QLocale& sprache)
{
    return sprache.toString(tag, musterWochentagTagMonat(sprache));
}

QString Datumstext::datum(const QDate& tag, const QLocale& sprache)
{
    return sprache.toString(tag, musterDatum(sprache));
}

QString Datumstext::tagMonat(const QDate& tag, const QLocale& sprache)
{
    return sprache.toString(tag, musterTagMonat(sprache));
}

QString Datumstext::mitMonatsname(const QDate& tag, const QLocale& sprache)
{
    return sprache.toString(tag, musterMitMonatsname(sprache));
}

QString Datumstext::tagMonatsname(const QDate& tag, const QLocale& sprache)
{
    return sprache.toString(tag, musterTagMonatsname(sprache));
}

QString Datumstext::datumUhrzeit(const QDateTime& zeit, const QLocale& sprache)
{
    // The time does not follow `sprache`: it has 24 hours and two digits in every language. Both
    // values go in with one call, so neither text is searched for placeholders.
    return QStringLiteral("%1, %2").arg(datum(zeit.date(), sprache), zeit.time().toString(QStringLiteral("HH:mm")));
}
