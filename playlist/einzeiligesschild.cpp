/*
 * Paints a label's text on one line, cut in the middle to the contents width of the moment.
 * Painting and tool tip go by the same shortening, so the tip carries the whole text when
 * something was cut; a new text and a new width each work it out again.
 */
#include "playlist/einzeiligesschild.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

EinzeiligesSchild::EinzeiligesSchild(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    // The column decides the width; the height is one line.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    textSetzen(text);
}

void EinzeiligesSchild::textSetzen(const QString& neu)
{
    // Line breaks would make a second line that is never shown.
    QString zeile = neu;
    zeile.replace(QLatin1Char('\n'), QLatin1Char(' '));
    setText(zeile);
    tooltipAnpassen();
    update();
}

QString EinzeiligesSchild::angezeigterText() const
{
    // Margins wider than the widget would give a negative width; it counts as 0.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, qMax(0, contentsRect().width()));
}

QSize EinzeiligesSchild::sizeHint() const
{
    const QMargins rand = contentsMargins();
    return QSize(QLabel::sizeHint().width(), fontMetrics().height() + rand.top() + rand.bottom());
}

QSize EinzeiligesSchild::minimumSizeHint() const
{
    // Width 0 lets a layout squeeze the caption below its text.
    const QSize hinweis = sizeHint();
    return QSize(0, hinweis.height());
}

void EinzeiligesSchild::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    style()->drawItemText(&maler, contentsRect(), int(alignment()), palette(), isEnabled(), angezeigterText(),
                          foregroundRole());
}

void EinzeiligesSchild::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    tooltipAnpassen();
}

void EinzeiligesSchild::tooltipAnpassen()
{
    setToolTip(angezeigterText() == text() ? QString() : text());
}
