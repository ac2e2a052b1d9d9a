#include "shell/spaltenbreite.h"

#include "shell/beschriftungkuerzen.h"
#include "shell/umbrechenderknopf.h"
#include "shell/umbrechenderschalter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace Spaltenbreite {

namespace {

// Narrow enough for a short caption or a symbol; a button never gets more
// than it asks for itself.
constexpr int knopfMindestbreite = 64;

// A label of the column that may get less room than its text: a caption on
// one line carries its whole text as tool tip while it is cut (its own tool
// tip, if it has one, stays); a word-wrapped one keeps the height its lines
// need at the width it has.
class LabelWaechter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Resize && ereignis->type() != QEvent::Paint)
            return false;
        auto* label = qobject_cast<QLabel*>(objekt);
        if (!label)
            return false;
        if (label->wordWrap()) {
            // Only on a resize: measuring a label whose text can be selected
            // lays its text out anew, which asks for a paint, which came
            // here again, for as long as the label was shown.
            if (ereignis->type() != QEvent::Resize)
                return false;
            const int hoehe = label->heightForWidth(label->width());
            if (hoehe > 0 && hoehe != label->minimumHeight())
                label->setMinimumHeight(hoehe);
            return false;
        }
        const bool eigener = !label->toolTip().isEmpty() && !label->property("ganzerTextAlsTooltip").toBool();
        if (eigener)
            return false;
        const bool abgeschnitten = label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())
                && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width();
        if (abgeschnitten && label->toolTip() != label->text()) {
            label->setToolTip(label->text());
            label->setProperty("ganzerTextAlsTooltip", true);
        } else if (!abgeschnitten && label->property("ganzerTextAlsTooltip").toBool()) {
            label->setToolTip(QString());
            label->setProperty("ganzerTextAlsTooltip", false);
        }
        return false;
    }
};

} // namespace

void quetschbarMachen(QWidget* spalte, int mindestbreite)
{
    if (!spalte || mindestbreite <= 0)
        return;

    auto* waechter = new LabelWaechter(spalte);
    const QList<QWidget*> widgets = spalte->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull())
            label->installEventFilter(waechter);
        // A caption that breaks into lines needs neither.
        if (qobject_cast<UmbrechenderSchalter*>(w) || qobject_cast<UmbrechenderKnopf*>(w))
            continue;
        if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            if (knopf->property("gleicheBreite").toBool())
                continue;
            // An invalid size hint (-1) must not become a negative minimum.
            const int bevorzugt = std::max(0, knopf->sizeHint().width());
            knopf->setMinimumWidth(std::min(bevorzugt, knopfMindestbreite));
            Beschriftungkuerzen::einrichten(knopf);
        } else if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w)) {
            // A widget of fixed width (the panel's preview box) keeps its
            // shape; a lower minimum would squeeze it into a narrow strip.
            const bool festeBreite = w->minimumWidth() > 0 && w->minimumWidth() == w->maximumWidth();
            if (!festeBreite && w->minimumSizeHint().width() > mindestbreite)
                w->setMinimumWidth(mindestbreite);
            // A caption narrower than its text ends in "…" instead of being
            // cut off.
            Beschriftungkuerzen::einrichten(w);
        }
    }
    // Layouts and size caches on pages that are hidden now (a module tab that
    // is not the current one) would keep their old minimum until first shown,
    // and the window's minimum size with them.
    const QList<QLayout*> layouts = spalte->findChildren<QLayout*>();
    for (QLayout* layout : layouts)
        layout->invalidate();
    for (QWidget* w : widgets)
        w->updateGeometry();
    spalte->updateGeometry();
}

} // namespace Spaltenbreite
