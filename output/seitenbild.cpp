/*
 * Keeps one picture of a page and drops it when a watched widget reports an event that may change
 * the look. The event filter sits on the page stack and the widgets below it, so `fuer` has only
 * page, size and pixel ratio left to compare.
 */
#include "output/seitenbild.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace {

bool aendertBild(QEvent::Type typ)
{
    // Paint events are not listed: drawing the page must not drop its picture.
    switch (typ) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ZOrderChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
    case QEvent::ParentChange:
        return true;
    default:
        return false;
    }
}

void layoutFertigstellen(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* element = layout->itemAt(i);
        if (QWidget* w = element->widget()) {
            // What the queued show of the layout would do: a widget hidden
            // on purpose stays hidden.
            if (w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
            Seitenbild::fertigstellen(w);
        } else if (QLayout* innen = element->layout()) {
            layoutFertigstellen(innen);
        }
    }
}

} // namespace

Seitenbild::Seitenbild(QWidget* seitenstapel, QObject* parent)
    : QObject(parent)
    , seiten(seitenstapel)
{
    beobachten(seiten);
}

void Seitenbild::beobachten(QObject* objekt)
{
    if (!objekt->isWidgetType())
        return;
    // Qt holds a filter once per object, so a widget that comes in again is not reported twice.
    objekt->installEventFilter(this);
    for (QObject* kind : objekt->children())
        beobachten(kind);
}

bool Seitenbild::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        beobachten(static_cast<QChildEvent*>(event)->child());
    if (aendertBild(event->type()))
        verwerfen();
    return false;
}

QPixmap Seitenbild::fuer(const QWidget* gefragt) const
{
    // `seite` turns null when its widget is deleted; without the test of `gefragt`, a null
    // question would then match it.
    if (bild.isNull() || !gefragt || gefragt != seite.data())
        return QPixmap();
    const qreal dpr = seiten->devicePixelRatio();
    // A stack of 1280x720 at ratio 1.5 needs a picture of 1920x1080.
    if (bild.devicePixelRatio() != dpr || bild.size() != (QSizeF(seiten->size()) * dpr).toSize())
        return QPixmap();
    return bild;
}

void Seitenbild::merken(const QWidget* neu, const QPixmap& neuesBild)
{
    seite = neu;
    bild = neuesBild;
}

void Seitenbild::verwerfen()
{
    bild = QPixmap();
    seite = nullptr;
}

void Seitenbild::fertigstellen(QWidget* seite)
{
    QLayout* layout = seite->layout();
    if (!layout)
        return;
    // Inner widgets are shown first, since a layout gives hidden ones no room.
    layoutFertigstellen(layout);
    layout->activate();
}
