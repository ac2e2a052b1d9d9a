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

QString Stellenangabe::versMarke(const VersAnzeige& block, int position)
{
    if (position < 0 || position >= block.verse.size())
        return QString();
    const int vers = block.verse.at(position).vers;
    // The first verse never carries its chapter: the reference line names it.
    if (position == 0 || kapitelVon(block, position) == kapitelVon(block, position - 1))
        return QString::number(vers);
    return QStringLiteral("%1,%2").arg(kapitelVon(block, position)).arg(vers);
}

QString Stellenangabe::versBereich(const QList<int>& verse)
{
    QStringList laeufe;
    qsizetype anfang = 0;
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

QString Stellenangabe::kapitelUndVerse(const QList<Stelle>& stellen, bool zusammenhaengend)
{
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
    if (gruppen.size() > 1 && zusammenhaengend) {
        return QStringLiteral("%1,%2-%3,%4")
            .arg(stellen.first().kapitel)
            .arg(stellen.first().vers)
            .arg(stellen.last().kapitel)
            .arg(stellen.last().vers);
    }
    QStringList teile;
    for (const auto& [kapitel, verse] : std::as_const(gruppen))
        teile.append(QStringLiteral("%1,%2").arg(kapitel).arg(versBereich(verse)));
    return teile.join(QStringLiteral("; "));
}

QString Stellenangabe::fuerBlock(const VersAnzeige& block)
{
    QList<Stelle> stellen;
    stellen.reserve(block.verse.size());
    for (int i = 0; i < block.verse.size(); ++i)
        stellen.append({kapitelVon(block, i), block.verse.at(i).vers});
    return kapitelUndVerse(stellen, block.zusammenhaengend);
}
