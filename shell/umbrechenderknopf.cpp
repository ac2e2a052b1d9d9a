/*
 * Draws a button whose caption is broken into lines for the current width and reports the height
 * those lines need. zeilenBei() serves both heightForWidth() and painting, so measured and drawn
 * lines agree, and it relies on randbreite() for the space the caption cannot use. text() itself
 * keeps the unbroken caption.
 */
#include "shell/umbrechenderknopf.h"

#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

UmbrechenderKnopf::UmbrechenderKnopf(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    QSizePolicy politik = sizePolicy();
    // The size hint becomes a lower bound for the height, and the flag below tells layouts that
    // the height depends on the width.
    politik.setVerticalPolicy(QSizePolicy::Minimum);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

UmbrechenderKnopf::UmbrechenderKnopf(QWidget* parent)
    : UmbrechenderKnopf(QString(), parent)
{
}

int UmbrechenderKnopf::randbreite() const
{
    return std::max(0, QPushButton::sizeHint().width() - fontMetrics().horizontalAdvance(text()));
}

QString UmbrechenderKnopf::zeilenBei(int breite) const
{
    const int platz = breite - randbreite();
    const QFontMetrics metrik = fontMetrics();
    if (metrik.horizontalAdvance(text()) <= platz)
        return text();
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        // The first word of a line is taken even when it is too wide, so no empty line arises and
        // no word is split.
        if (zeile.isEmpty() || metrik.horizontalAdvance(laenger) <= platz) {
            zeile = laenger;
            continue;
        }
        zeilen << zeile;
        zeile = wort;
    }
    zeilen << zeile;
    return zeilen.join(QLatin1Char('\n'));
}

bool UmbrechenderKnopf::hasHeightForWidth() const
{
    return true;
}

int UmbrechenderKnopf::heightForWidth(int breite) const
{
    const int eineZeile = QPushButton::sizeHint().height();
    // Counts breaks, not lines: a caption in three lines has two and adds two line spacings to the
    // one-line height.
    const int zeilen = static_cast<int>(zeilenBei(breite).count(QLatin1Char('\n')));
    return eineZeile + zeilen * fontMetrics().lineSpacing();
}

QSize UmbrechenderKnopf::minimumSizeHint() const
{
    int wort = 0;
    for (const QString& teil : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        wort = std::max(wort, fontMetrics().horizontalAdvance(teil));
    return QSize(std::min(QPushButton::sizeHint().width(), randbreite() + wort),
                 QPushButton::minimumSizeHint().height());
}

void UmbrechenderKnopf::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    // Another width may take another number of lines.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}

void UmbrechenderKnopf::paintEvent(QPaintEvent*)
{
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = zeilenBei(width());
    maler.drawControl(QStyle::CE_PushButton, option);
}
