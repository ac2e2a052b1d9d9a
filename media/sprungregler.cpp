#include "media/sprungregler.h"

#include <QMouseEvent>
#include <QStyle>

SprungRegler::SprungRegler(QWidget* parent)
    : QSlider(parent)
{
}

SprungRegler::SprungRegler(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void SprungRegler::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    // The whole widget from edge to edge maps onto the range, so a click at
    // the very end reaches the maximum.
    const bool waagerecht = orientation() == Qt::Horizontal;
    const int spanne = waagerecht ? width() : height();
    const int stelle = waagerecht ? int(event->position().x()) : height() - int(event->position().y());
    const int wert = QStyle::sliderValueFromPosition(minimum(), maximum(), stelle, spanne, false);
    setValue(wert);
    // The handle now lies under the pointer, so QSlider takes the press as
    // the start of a drag: without that, moving the mouse would not drag and
    // the release would never let go of the slider.
    QSlider::mousePressEvent(event);
    if (!isSliderDown())
        setSliderDown(true);
    // A style that sets the value on a click itself measures without the
    // handle's length; the edge-to-edge value stands.
    setValue(wert);
    emit stelleGewaehlt(value());
    event->accept();
}

void SprungRegler::mouseReleaseEvent(QMouseEvent* event)
{
    const bool warGedrueckt = isSliderDown();
    QSlider::mouseReleaseEvent(event);
    if (!warGedrueckt || event->button() != Qt::LeftButton)
        return;
    // A press that QSlider did not take as a drag is let go here.
    if (isSliderDown())
        setSliderDown(false);
    emit stelleGewaehlt(value());
}
