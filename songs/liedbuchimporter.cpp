/*
 * Turns a song's plain text into numbered sections. songTextParsen() first makes the line endings
 * uniform, then splits at empty lines and trims each block. It asks istAbschnittsLabel() whether
 * the first line is a label to be kept apart from the text.
 */
#include "songs/liedbuchimporter.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Counted after trimming; a longer line is text without the patterns being tried.
constexpr int maxLabelLaenge = 20;

} // namespace

QList<LiedAbschnittInfo> Liedbuchimporter::songTextParsen(const QString& text)
{
    QString einheitlich = text;
    // Pairs go first: replacing a lone "\r" earlier would turn "\r\n" into "\n\n" and make each
    // line its own block.
    einheitlich.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    einheitlich.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QList<LiedAbschnittInfo> abschnitte;
    const QStringList bloecke = einheitlich.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString& block : bloecke) {
        // Three newlines in a row leave one at the head of the next block: "a\n\n\nb" gives "a"
        // and "\nb". The loops below drop such blank edge lines.
        QStringList zeilen = block.split(QLatin1Char('\n'));
        while (!zeilen.isEmpty() && zeilen.first().trimmed().isEmpty())
            zeilen.removeFirst();
        while (!zeilen.isEmpty() && zeilen.last().trimmed().isEmpty())
            zeilen.removeLast();
        if (zeilen.isEmpty())
            continue;

        LiedAbschnittInfo abschnitt;
        // A lone line is text even when it reads like a label: a section
        // must show something.
        if (zeilen.size() >= 2 && istAbschnittsLabel(zeilen.first()))
            abschnitt.label = zeilen.takeFirst().trimmed();
        abschnitt.text = zeilen.join(QLatin1Char('\n'));
        abschnitt.reihenfolge = int(abschnitte.size());
        abschnitte.append(abschnitt);
    }
    return abschnitte;
}

bool Liedbuchimporter::istAbschnittsLabel(const QString& zeile)
{
    // The whole line must fit: "Vers 2:" matches, "Vers 2 leise" does not.
    static const QRegularExpression labelwort(
        QStringLiteral("^(Verse|Vers|Strophe|Chorus|Refrain|Bridge|Pre-?Chorus|Intro|Outro|Coda|Ending|"
                       "Куплет|Припев|Бридж|Предприпев|Вступление|Концовка|Кода|Окончание)"
                       "\\s*[\\d.]*\\s*:?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression wiederholung(QStringLiteral("^x\\s*\\d+$"),
                                                 QRegularExpression::CaseInsensitiveOption);

    const QString t = zeile.trimmed();
    if (t.isEmpty() || t.size() > maxLabelLaenge)
        return false;
    return labelwort.match(t).hasMatch() || wiederholung.match(t).hasMatch();
}
