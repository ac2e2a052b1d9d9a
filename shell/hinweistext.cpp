/*
 * Builds the hint labels: block turns its lines into one text and hands it to label, which alone
 * decides the look.
 */
#include "shell/hinweistext.h"

#include <QLabel>
#include <QStringList>

namespace Hinweistext {

QLabel* label(const QString& text, QWidget* eltern)
{
    auto* hinweis = new QLabel(text, eltern);
    hinweis->setProperty("hinweis", true);
    hinweis->setProperty("tipp", true);
    hinweis->setStyleSheet(QStringLiteral("font-style: italic;"));
    hinweis->setWordWrap(true);
    return hinweis;
}

QLabel* block(const QList<QString>& hinweiszeilen, QWidget* eltern)
{
    const QString aufzaehlungszeichen(QChar(0x2022));
    QStringList zeilen;
    for (const QString& roh : hinweiszeilen) {
        // Trimmed before the checks, so an indented line with its own bullet is recognised and
        // gets no second one.
        const QString zeile = roh.trimmed();
        if (zeile.isEmpty())
            continue;
        // Lines that already carry a bullet are kept as written.
        zeilen.append(zeile.startsWith(aufzaehlungszeichen) ? zeile
                                                            : aufzaehlungszeichen + QLatin1Char(' ') + zeile);
    }
    // With no line left this still returns a label, an empty one.
    return label(zeilen.join(QLatin1Char('\n')), eltern);
}

} // namespace Hinweistext
