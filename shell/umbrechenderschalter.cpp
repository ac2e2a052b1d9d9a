/*
 * Leaves the box to the style but measures and paints the caption itself, in wrapped lines.
 * randbreite() finds what the style needs beside the caption, textbreiteBei() takes that off a
 * width, and heightForWidth() measures the text in what is left. A changed width makes the layout
 * ask again.
 */
#include "shell/umbrechenderschalter.h"

#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

// Shared by measuring and painting so that both break alike; with TextShowMnemonic the & of a
// mnemonic takes no room.
constexpr int umbruch = Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

UmbrechenderSchalter::UmbrechenderSchalter(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    QSizePolicy politik = sizePolicy();
    politik.setHorizontalPolicy(QSizePolicy::Preferred);
    // Taller by its lines where it is narrow.
    politik.setVerticalPolicy(QSizePolicy::Minimum);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

int UmbrechenderSchalter::randbreite() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // The style is asked about a trial width, not the real one: if it leaves 976 of 1000 for the
    // contents, the rest takes 24.
    constexpr int probe = 1000;
    option.rect = QRect(0, 0, probe, 40);
    return probe - style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
}

int UmbrechenderSchalter::textbreiteBei(int breite) const
{
    return std::max(1, breite - randbreite());
}

bool UmbrechenderSchalter::hasHeightForWidth() const
{
    return true;
}

int UmbrechenderSchalter::heightForWidth(int breite) const
{
    const int eineZeile = QCheckBox::sizeHint().height();
    const int zeilen =
            fontMetrics().boundingRect(QRect(0, 0, textbreiteBei(breite), 100000), umbruch, text()).height();
    // With a one-line hint of 20, a font height of 16 and three lines of 48 together, this gives
    // 20 - 16 + 48 = 52. An empty caption keeps the one-line height.
    return std::max(eineZeile, eineZeile - fontMetrics().height() + zeilen);
}

QSize UmbrechenderSchalter::minimumSizeHint() const
{
    int wort = 0;
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    for (const QString& teil : text().split(leer, Qt::SkipEmptyParts))
        wort = std::max(wort, fontMetrics().horizontalAdvance(QString(teil).remove(QLatin1Char('&'))));
    return QSize(randbreite() + wort + 1, QCheckBox::minimumSizeHint().height());
}

void UmbrechenderSchalter::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    // Another width may take another number of lines.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}

void UmbrechenderSchalter::paintEvent(QPaintEvent*)
{
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    // The box and its focus frame as the style draws them, the caption in
    // lines of its own beside it.
    option.text.clear();
    // Drawn without text, or the style's own one-line caption would show beneath the wrapped one.
    maler.drawControl(QStyle::CE_CheckBox, option);
    option.text = text;
    const QRect flaeche = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    maler.drawItemText(flaeche, Qt::AlignLeft | Qt::AlignVCenter | umbruch, palette(), isEnabled(), text,
                       QPalette::WindowText);
}
