/*
 * Turns the verses of a display block into reference text and verse marks. fuerBlock pairs each
 * verse with its chapter through kapitelVon and hands the list to kapitelUndVerse, which groups it
 * by chapter and lets versBereich shorten each group; versMarke labels single verses by the same
 * chapter rule. Nothing is kept between calls, and the separator follows from the Schreibweise
 * passed in.
 */
#include "bible/stellenangabe.h"

#include <QStringList>

#include <utility>

int Stellenangabe::kapitelVon(const VersAnzeige& block, int position)
{
    if (position < 0 || position >= block.verse.size())
        return block.kapitel;
    const int eigenes = block.verse.at(position).kapitel;
    return eigenes >= 1 ? eigenes : block.kapitel;
}

Stellenangabe::Schreibweise Stellenangabe::schreibweiseFuer(const QString& sprache)
{
    // English and Russian readers write chapter and verse with a colon; the
    // German manner stays for German and for any language not known here.
    if (sprache == QLatin1String("en") || sprache == QLatin1String("ru"))
        return Schreibweise::Doppelpunkt;
    return Schreibweise::Komma;
}

QChar Stellenangabe::trenner(Schreibweise schreibweise)
{
    return schreibweise == Schreibweise::Doppelpunkt ? QLatin1Char(':') : QLatin1Char(',');
}

QString Stellenangabe::versMarke(const VersAnzeige& block, int position, Schreibweise schreibweise)
{
    if (position < 0 || position >= block.verse.size())
        return QString();
    const int vers = block.verse.at(position).vers;
    // The first verse never carries its chapter: the reference line names it.
    if (position == 0 || kapitelVon(block, position) == kapitelVon(block, position - 1))
        return QString::number(vers);
    // A block holding 3,35, 3,36 and 4,1 gets the marks 35, 36 and 4,1.
    return QStringLiteral("%1%2%3").arg(kapitelVon(block, position)).arg(trenner(schreibweise)).arg(vers);
}

QString Stellenangabe::versBereich(const QList<int>& verse)
{
    QStringList laeufe;
    qsizetype anfang = 0;
    // i runs to size() inclusive so that the end of the list closes the last run. For 16, 17, 18,
    // 20 the first run closes at i = 3 as 16-18, the second at i = 4 as 20. A repeated or falling
    // number also starts a new run.
    for (qsizetype i = 1; i <= verse.size(); ++i) {
        if (i < verse.size() && verse.at(i) == verse.at(i - 1) + 1)
            continue;
        if (i - 1 == anfang)
            laeufe.append(QString::number(verse.at(anfang)));
        else
            laeufe.append(QStringLiteral("%1-%2").arg(verse.at(anfang)).arg(verse.at(i - 1)));
        anfang = i;
    }
    return laeufe.join(QLatin1Char(','));
}

QString Stellenangabe::kapitelUndVerse(const QList<Stelle>& stellen, bool zusammenhaengend, Schreibweise schreibweise)
{
    const QChar t = trenner(schreibweise);
    if (stellen.isEmpty())
        return QString();
    // Groups in list order: a chapter that comes back after another one opens
    // a group of its own.
    QList<std::pair<int, QList<int>>> gruppen;
    for (const Stelle& s : stellen) {
        if (gruppen.isEmpty() || gruppen.last().first != s.kapitel)
            gruppen.append(std::make_pair(s.kapitel, QList<int>()));
        gruppen.last().second.append(s.vers);
    }
    // A single chapter takes the list form even when the run is vouched for, so gaps in its verses
    // still show.
    if (gruppen.size() > 1 && zusammenhaengend) {
        // The numbers go in as strings because an int in second place would be taken as a field
        // width.
        return QStringLiteral("%1%2%3-%4%2%5")
            .arg(QString::number(stellen.first().kapitel), t, QString::number(stellen.first().vers),
                 QString::number(stellen.last().kapitel), QString::number(stellen.last().vers));
    }
    QStringList teile;
    for (const auto& [kapitel, verse] : std::as_const(gruppen))
        teile.append(QStringLiteral("%1%2%3").arg(QString::number(kapitel), t, versBereich(verse)));
    return teile.join(QStringLiteral("; "));
}

QString Stellenangabe::fuerBlock(const VersAnzeige& block, Schreibweise schreibweise)
{
    QList<Stelle> stellen;
    stellen.reserve(block.verse.size());
    for (int i = 0; i < block.verse.size(); ++i)
        stellen.append({kapitelVon(block, i), block.verse.at(i).vers});
    return kapitelUndVerse(stellen, block.zusammenhaengend, schreibweise);
}
