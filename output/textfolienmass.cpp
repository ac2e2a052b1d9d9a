#include "output/textfolienmass.h"

#include "app/strichbindung.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QFontMetrics>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace Textfolienmass {

QString wirksameSchriftart(const QString& schriftart)
{
    return schriftart.isEmpty() ? QApplication::font().family() : schriftart;
}

QFont schrift(const QString& familie, int px, bool kursiv)
{
    QFont f(familie);
    f.setPixelSize(qMax(1, px));
    f.setItalic(kursiv);
    return f;
}

int htmlHoehe(const QString& html, const QString& familie, int px, int breite)
{
    QTextDocument dokument;
    dokument.setDefaultFont(schrift(familie, px));
    dokument.setHtml(html);
    dokument.setTextWidth(breite);
    return static_cast<int>(std::ceil(dokument.size().height()));
}

QString zeilenHtml(const QString& text)
{
    return Strichbindung::binden(text).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

bool familieSicher(const QString& familie)
{
    static const QString gefaehrlich = QStringLiteral("'\\;{}\"\n\r");
    for (const QChar c : familie) {
        if (gefaehrlich.contains(c))
            return false;
    }
    return true;
}

void stilSetzen(QLabel* label, const QString& farbe, int px, const QString& familie, const QString& zusatz)
{
    const bool sicher = familieSicher(familie);
    QString stil = QStringLiteral("color:%1; font-size:%2px; ").arg(farbe, QString::number(px));
    if (sicher) {
        stil += QStringLiteral("font-family:'%1'; ").arg(familie);
    } else {
        QFont f = label->font();
        f.setFamily(familie);
        label->setFont(f);
    }
    stil += zusatz + QStringLiteral("background:transparent;");
    label->setStyleSheet(stil);
}

void textschattenSetzen(QWidget* label, int s)
{
    auto* schatten = new QGraphicsDropShadowEffect(label);
    schatten->setColor(QColor(0, 0, 0, 220));
    if (s > 59) {
        schatten->setBlurRadius(s / 12);
        const int d = s < 72 ? 2 : s / 24;
        schatten->setOffset(d, d);
    } else {
        schatten->setBlurRadius(4);
        schatten->setOffset(2, 2);
    }
    label->setGraphicsEffect(schatten);
}

QStringList zeilenUmbrechen(const QString& text, const QFont& schrift, int breite)
{
    QStringList zeilen;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
        if (absatz.isEmpty() || breite < 1) {
            zeilen << absatz;
            continue;
        }
        // A range dash stays on the line of its numbers; the lines come back
        // without the joiners that hold it there.
        const QString gebunden = Strichbindung::binden(absatz);
        QTextLayout layout(gebunden, schrift);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine zeile = layout.createLine();
            if (!zeile.isValid())
                break;
            zeile.setLineWidth(breite);
            QString teil = Strichbindung::loesen(gebunden.mid(zeile.textStart(), zeile.textLength()));
            // The blank at a break is not shown.
            while (teil.endsWith(QLatin1Char(' ')))
                teil.chop(1);
            zeilen << teil;
        }
        layout.endLayout();
    }
    return zeilen;
}

QString zeilenKuerzen(const QStringList& zeilen, int anzahl, const QFont& schrift, int breite, int* fehlend)
{
    const int n = qMax(1, anzahl);
    if (fehlend)
        *fehlend = 0;
    if (zeilen.size() <= n)
        return zeilen.join(QLatin1Char('\n'));
    QStringList gezeigt = zeilen.mid(0, n);
    int weg = 0;
    for (int i = n; i < zeilen.size(); ++i)
        weg += zeilen.at(i).size();
    const QFontMetrics fm(schrift);
    const QString ellipse = QStringLiteral(" \u2026");
    QString letzte = gezeigt.last();
    while (!letzte.isEmpty() && fm.horizontalAdvance(letzte + ellipse) > breite) {
        letzte.chop(1);
        ++weg;
    }
    gezeigt.last() = letzte.isEmpty() ? QStringLiteral("\u2026") : letzte + ellipse;
    if (fehlend)
        *fehlend = weg;
    return gezeigt.join(QLatin1Char('\n'));
}

void layoutLeeren(QLayout* layout)
{
    while (QLayoutItem* element = layout->takeAt(0)) {
        delete element->widget();
        delete element;
    }
}

} // namespace Textfolienmass
