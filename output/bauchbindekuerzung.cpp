/*
 * Text is gathered into one line per entry, cut to a share of each line's words, and then joined
 * into one paragraph. Joining has to come last, because the cut works line by line and finds one
 * reference in each.
 */
#include "output/bauchbindekuerzung.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString bezugTrenner = QStringLiteral("  \u2014  ");

} // namespace

QString bauchbindeAnteilKuerzen(const QString& text, int promille, BauchbindeAuslassung* auslassung)
{
    const int anteil = std::clamp(promille, 0, 1000);
    BauchbindeAuslassung zaehlung;
    QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString& zeile : zeilen) {
        // At position 0 there is nothing to refer to, so the whole line counts as words, the dash
        // included.
        const qsizetype trenner = zeile.lastIndexOf(bezugTrenner);
        const QString bezug = trenner > 0 ? zeile.mid(trenner) : QString();
        const QString inhalt = trenner > 0 ? zeile.left(trenner) : zeile;
        const QStringList woerter = inhalt.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!woerter.isEmpty())
            ++zaehlung.eintraege;
        zaehlung.woerter += static_cast<int>(woerter.size());
        // "…" with no word before it tells the congregation nothing.
        const qsizetype behalten = std::max<qsizetype>(1, woerter.size() * anteil / 1000);
        // Seven words at 500 keep 3500 / 1000 = 3 and lose 4. An empty line passes here unchanged,
        // since 1 >= 0.
        if (behalten >= woerter.size())
            continue;
        ++zaehlung.gekuerzteEintraege;
        zaehlung.ausgelasseneWoerter += static_cast<int>(woerter.size() - behalten);
        QString kurz = woerter.mid(0, behalten).join(QLatin1Char(' '));
        // A cut after a comma or colon reads better without it.
        while (kurz.size() > 1 && QStringLiteral(",;:").contains(kurz.back()))
            kurz.chop(1);
        zeile = kurz + QChar(0x2026) + bezug;
    }
    if (auslassung)
        *auslassung = zaehlung;
    return zeilen.join(QLatin1Char('\n'));
}

QString bauchbindeEintragszeilen(const QString& text)
{
    QStringList eintraege;
    QString laufend;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        const QString teil = zeile.trimmed();
        if (!teil.isEmpty())
            laufend = laufend.isEmpty() ? teil : laufend + QLatin1Char(' ') + teil;
        // Searched in the untrimmed line, because trimming would strip the blanks of a separator
        // at its end.
        if (zeile.lastIndexOf(bezugTrenner) > 0 && !laufend.isEmpty()) {
            eintraege << laufend;
            laufend.clear();
        }
    }
    // Closing lines without a reference still form an entry of their own.
    if (!laufend.isEmpty())
        eintraege << laufend;
    return eintraege.join(QLatin1Char('\n'));
}

QString bauchbindeFliessend(QString zeilen)
{
    return zeilen.replace(QLatin1Char('\n'), QStringLiteral("   "));
}
