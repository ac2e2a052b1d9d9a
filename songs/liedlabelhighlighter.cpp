/*
 * Matches each line of the document against two patterns, verse first, and colours the whole line
 * on a match. No state passes from one line to the next, so an edit can change the colour of its
 * own line only.
 */
#include "songs/liedlabelhighlighter.h"

#include <QColor>
#include <QFont>

namespace {

QTextCharFormat kennungsFormat(const char* hintergrund, const char* schrift)
{
    QTextCharFormat format;
    format.setBackground(QColor(QLatin1String(hintergrund)));
    format.setForeground(QColor(QLatin1String(schrift)));
    format.setFontWeight(QFont::Bold);
    return format;
}

} // namespace

// Both patterns are anchored at both ends: "Vers 1.2:" is a label, while "Vers 1 leise" and
// "Pre-Chorus" are not and stay plain.
LiedLabelHighlighter::LiedLabelHighlighter(QTextDocument* dokument)
    : QSyntaxHighlighter(dokument)
    , versMuster(QStringLiteral("^\\s*(Verse|Vers|Strophe|Куплет)\\s*[\\d.]*\\s*:?\\s*$"),
                 QRegularExpression::CaseInsensitiveOption)
    , refrainMuster(QStringLiteral("^\\s*(Chorus|Refrain|Припев)\\s*[\\d.]*\\s*:?\\s*$"),
                    QRegularExpression::CaseInsensitiveOption)
    , versFormat(kennungsFormat("#E3F2FD", "#1565C0"))
    , refrainFormat(kennungsFormat("#FFF3E0", "#E65100"))
{
}

void LiedLabelHighlighter::highlightBlock(const QString& zeile)
{
    // A label line is coloured wherever it stands, also alone in its block.
    if (versMuster.match(zeile).hasMatch())
        setFormat(0, int(zeile.size()), versFormat);
    else if (refrainMuster.match(zeile).hasMatch())
        setFormat(0, int(zeile.size()), refrainFormat);
}
