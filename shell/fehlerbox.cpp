#include "shell/fehlerbox.h"

#include "shell/meldungstitel.h"

#include <QStringList>

namespace Fehlerbox {

namespace {

// About what a box shows on a 720-pixel screen beside its button and
// margins, in lines of the usual font and in characters of wrapped text.
constexpr int hoechstZeilen = 8;
constexpr int hoechstZeichen = 600;

// Splits `text` into what the box shows and what goes behind "Details".
std::pair<QString, QString> teilen(const QString& text)
{
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    QStringList gezeigt;
    int zeichen = 0;
    int i = 0;
    for (; i < zeilen.size() && gezeigt.size() < hoechstZeilen; ++i) {
        const QString& zeile = zeilen.at(i);
        if (zeichen + zeile.size() <= hoechstZeichen) {
            gezeigt << zeile;
            zeichen += int(zeile.size());
            continue;
        }
        // A single line too long for the box is cut at a blank.
        if (gezeigt.isEmpty()) {
            int schnitt = int(zeile.lastIndexOf(QLatin1Char(' '), hoechstZeichen));
            if (schnitt <= 0)
                schnitt = hoechstZeichen;
            gezeigt << zeile.left(schnitt) + QStringLiteral(" …");
            QStringList rest{zeile.mid(schnitt).trimmed()};
            rest << zeilen.mid(i + 1);
            return {gezeigt.join(QLatin1Char('\n')), rest.join(QLatin1Char('\n'))};
        }
        break;
    }
    return {gezeigt.join(QLatin1Char('\n')), zeilen.mid(i).join(QLatin1Char('\n')).trimmed()};
}

} // namespace

std::unique_ptr<QMessageBox> erstellen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                                       const QString& text, const QString& details)
{
    auto [gezeigt, rest] = teilen(text.trimmed());
    if (!rest.isEmpty())
        gezeigt += QStringLiteral("\n…");
    const QString hinten = details.trimmed();
    if (!hinten.isEmpty())
        rest = rest.isEmpty() ? hinten : rest + QStringLiteral("\n\n") + hinten;

    auto box = std::make_unique<QMessageBox>(symbol, titel, gezeigt, QMessageBox::Ok, eltern);
    box->setTextFormat(Qt::PlainText);
    if (!rest.isEmpty())
        box->setDetailedText(rest);
    Meldungstitel::einpassen(box.get());
    return box;
}

void zeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text,
            const QString& details)
{
    erstellen(eltern, symbol, titel, text, details)->exec();
}

} // namespace Fehlerbox
