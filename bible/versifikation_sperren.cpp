// Which chapters of a translation show no text, and how a list of such locks
// reads for the user.
#include "bible/buchnamen.h"
#include "bible/versifikation.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <functional>

// Checks one book against the standard in two passes: first chapters that are missing, unknown to
// the standard or of a different verse count, then their direct neighbours. All entries must
// belong to one book, since its number is taken from the first. Where a chapter is listed twice,
// the later entry counts.
QList<Kapitelsperre> Versifikation::sperrkapitel(const QList<Kapitelumfang>& struktur, const QSet<int>& ausnahmen)
{
    if (struktur.isEmpty())
        return {};
    const int buch = struktur.first().buch;
    QMap<int, int> vorhanden;
    for (const Kapitelumfang& k : struktur)
        vorhanden.insert(k.kapitel, k.versanzahl);
    // No book has more chapters; a stored number beyond is looked at on its
    // own, never walked up to.
    constexpr int hoechsteKapitelnummer = 999;
    // The walk ends at the standard's last chapter or the highest stored one up to 999, whichever
    // is greater, so chapters missing at the end are found too. With 50 standard chapters and 52
    // and 1200 stored, n is 52 and 1200 is appended alone.
    int n = standardKapitelanzahl(buch);
    for (auto it = vorhanden.constBegin(); it != vorhanden.constEnd() && it.key() <= hoechsteKapitelnummer; ++it)
        n = qMax(n, it.key());
    QList<int> kapitel;
    for (int i = 1; i <= n; ++i)
        kapitel.append(i);
    for (auto it = vorhanden.upperBound(n); it != vorhanden.constEnd(); ++it)
        kapitel.append(it.key());

    QMap<int, QString> befunde;
    bool vorhandenesAbweichend = false;
    for (const int i : std::as_const(kapitel)) {
        if (ausnahmen.contains(i))
            continue;
        const int soll = standardVersanzahl(buch, i);
        const auto it = vorhanden.constFind(i);
        // Absence is tested first, so a gap above the standard's last chapter also reads as
        // missing.
        if (it == vorhanden.constEnd()) {
            befunde.insert(i, QCoreApplication::translate("Versifikation", "Kapitel %1 fehlt in dieser Übersetzung").arg(i));
        } else if (soll == 0) {
            befunde.insert(i, QCoreApplication::translate("Versifikation", "Kapitel %1 gibt es in der Standardzählung nicht").arg(i));
            vorhandenesAbweichend = true;
        } else if (*it != soll) {
            befunde.insert(i, QCoreApplication::translate("Versifikation", "Kapitel %1 hat %2 Verse, der Standard %3")
                                  .arg(QString::number(i), QString::number(*it), QString::number(soll)));
            vorhandenesAbweichend = true;
        }
    }
    // Missing chapters alone lock nothing: the rest of the book still counts
    // like the standard.
    if (!vorhandenesAbweichend)
        return {};

    // Only chapters with a finding of their own lock their neighbours.
    const QList<int> abweichend = befunde.keys();
    // Missing chapters lock their neighbours too, once a stored chapter deviates. In a book of
    // five where 2 has a wrong count and 5 is missing, 1, 3 and 4 are added.
    for (const int k : abweichend) {
        // A stored number may be the largest int, where adding one in 32 bits would overflow.
        for (const qint64 nachbarWeit : {qint64(k) - 1, qint64(k) + 1}) {
            if (nachbarWeit < 1 || nachbarWeit > n)
                continue;
            const int nachbar = int(nachbarWeit);
            // A chapter's own finding keeps its text, and an exception stays open even beside a
            // deviating chapter.
            if (befunde.contains(nachbar) || ausnahmen.contains(nachbar))
                continue;
            befunde.insert(nachbar, QCoreApplication::translate(
                                        "Versifikation", "Kapitel %1 grenzt an ein Kapitel mit abweichender Verszählung")
                                        .arg(nachbar));
        }
    }

    QList<Kapitelsperre> sperren;
    for (auto it = befunde.constBegin(); it != befunde.constEnd(); ++it)
        sperren.append({buch, it.key(), it.value()});
    return sperren;
}

// Splits the chapters by book, because sperrkapitel handles one book at a time; the result ascends
// by book, then chapter. A book without stored chapters yields no locks.
QList<Kapitelsperre> Versifikation::sperrenOhneRegel(const QList<Kapitelumfang>& struktur,
                                                     const QHash<int, QSet<int>>& ausnahmenJeBuch)
{
    QMap<int, QList<Kapitelumfang>> jeBuch;
    for (const Kapitelumfang& k : struktur)
        jeBuch[k.buch].append(k);
    QList<Kapitelsperre> sperren;
    for (auto it = jeBuch.constBegin(); it != jeBuch.constEnd(); ++it) {
        if (standardgezaehlt(it.value()))
            continue;
        sperren.append(sperrkapitel(it.value(), ausnahmenJeBuch.value(it.key())));
    }
    return sperren;
}

namespace {

QString sperrliste(const QList<Kapitelsperre>& sperren, const std::function<QString(int)>& buchname)
{
    // The set drops repeated chapters, which would otherwise break a run.
    QMap<int, QSet<int>> jeBuch;
    for (const Kapitelsperre& s : sperren)
        jeBuch[s.buch].insert(s.kapitel);

    QStringList buecher;
    for (auto it = jeBuch.constBegin(); it != jeBuch.constEnd(); ++it) {
        QList<int> kapitel = it.value().values();
        std::sort(kapitel.begin(), kapitel.end());
        QStringList laeufe;
        for (qsizetype i = 0; i < kapitel.size();) {
            qsizetype j = i;
            // Moves j to the last chapter of an unbroken run, so 3, 4, 5, 8 reads as 3–5, 8.
            while (j + 1 < kapitel.size() && kapitel.at(j + 1) == kapitel.at(j) + 1)
                ++j;
            laeufe.append(i == j ? QString::number(kapitel.at(i))
                                 : QStringLiteral("%1\u2013%2").arg(kapitel.at(i)).arg(kapitel.at(j)));
            i = j + 1;
        }
        buecher.append(QStringLiteral("%1 %2").arg(buchname(it.key()), laeufe.join(QStringLiteral(", "))));
    }
    return buecher.join(QStringLiteral("; "));
}

} // namespace

QString Versifikation::sperrlisteText(const QList<Kapitelsperre>& sperren, const QString& sprache)
{
    // Capturing sprache by reference suffices, as sperrliste calls the function only before it
    // returns.
    return sperrliste(sperren, [&sprache](int buch) { return standardBuchname(buch, sprache); });
}

QString Versifikation::sperrlisteTextDerOberflaeche(const QList<Kapitelsperre>& sperren)
{
    return sperrliste(sperren, buchnameDerOberflaeche);
}
