#include "shell/arbeitsplatz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTabBar>
#include <QWidget>

Arbeitsplatz::Arbeitsplatz(QWidget* fenster, QObject* parent)
    : QObject(parent)
    , fenster(fenster)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) { fokusGewechselt(neu); });
    // A click into the widget that has the keys already changes no focus,
    // yet it is the operator going back to work there.
    qApp->installEventFilter(this);
    if (fenster)
        fokusGewechselt(fenster->focusWidget());
}

bool Arbeitsplatz::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::MouseButtonPress || !objekt->isWidgetType() || !fenster)
        return false;
    auto* w = static_cast<QWidget*>(objekt);
    // A tab header picks the tab; its own keys count then.
    if (w->window() != fenster || qobject_cast<QTabBar*>(w))
        return false;
    // Once the press has given the keys where they go.
    QMetaObject::invokeMethod(
            this,
            [this] {
                QWidget* jetzt = fenster ? fenster->focusWidget() : nullptr;
                if (gehalten == 0 && jetzt && !qobject_cast<QAbstractButton*>(jetzt)) {
                    gemerkt = jetzt;
                    reiterGewaehlt = false;
                }
            },
            Qt::QueuedConnection);
    return false;
}

void Arbeitsplatz::halten()
{
    // Where the keys are as the action begins is where the operator works,
    // also when they went there while the window was not active (no focus
    // change is reported then).
    if (gehalten++ > 0 || !fenster)
        return;
    QWidget* jetzt = fenster->focusWidget();
    if (jetzt && !qobject_cast<QAbstractButton*>(jetzt)) {
        gemerkt = jetzt;
        reiterGewaehlt = false;
    }
}

void Arbeitsplatz::loslassen()
{
    if (gehalten > 0)
        --gehalten;
}

void Arbeitsplatz::reiterGewechselt()
{
    if (gehalten > 0)
        return;
    gemerkt.clear();
    reiterGewaehlt = true;
}

QWidget* Arbeitsplatz::platz() const
{
    if (!fenster)
        return nullptr;
    // Outside a hold the keys are where the operator left them, unless a
    // button has them for its click; then the place before it counts.
    QWidget* w = gehalten == 0 ? fenster->focusWidget() : nullptr;
    if (!w || qobject_cast<QAbstractButton*>(w))
        w = reiterGewaehlt ? nullptr : gemerkt.data();
    if (!w || w->window() != fenster || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
        return nullptr;
    return w;
}

void Arbeitsplatz::fokusGewechselt(QWidget* neu)
{
    // A window losing the keys (the output shown, a dialog) is no choice of
    // the operator's; neither is what the program does under a hold, nor a
    // click on a button.
    if (gehalten > 0 || !neu || !fenster || neu->window() != fenster || qobject_cast<QAbstractButton*>(neu))
        return;
    gemerkt = neu;
    reiterGewaehlt = false;
}
