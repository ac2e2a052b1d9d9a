/*
 * Watches for popups and modal windows by timer and hands each new one to the next queued step.
 * The timer keeps firing inside the event loop of a blocking exec(), which is how a step reaches a
 * window while the test waits for it. The free functions build such steps or help them with menus.
 */
#include "support/bediener.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>

Bediener::Bediener()
{
    connect(&takt, &QTimer::timeout, this, [this] { nachsehen(); });
    takt.start(5);
}

void Bediener::nachsehen()
{
    // A menu opened from a modal dialog lies on top of it, so the popup is asked for first.
    QWidget* w = QApplication::activePopupWidget();
    if (!w)
        w = QApplication::activeModalWidget();
    // A window still open at the next tick must not use up a second step.
    if (!w || !w->isVisible() || w == zuletzt)
        return;
    zuletzt = w;
    if (schritte.isEmpty()) {
        ++unerwartet;
        w->close();
        return;
    }
    schritte.dequeue()(w);
}

QStringList menueTexte(QWidget* w)
{
    QStringList texte;
    auto* menue = qobject_cast<QMenu*>(w);
    // The marker makes a wrong window differ from an empty menu.
    if (!menue)
        return {QStringLiteral("<kein Menue>")};
    for (QAction* a : menue->actions()) {
        if (!a->isSeparator())
            texte << a->text();
    }
    return texte;
}

QAction* aktionMitText(QWidget* w, const QString& text)
{
    auto* menue = qobject_cast<QMenu*>(w);
    if (!menue)
        return nullptr;
    for (QAction* a : menue->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

void waehlen(QWidget* w, const QString& text)
{
    QAction* a = aktionMitText(w, text);
    if (!a) {
        w->close();
        return;
    }
    // The cast holds because aktionMitText finds actions in a QMenu only.
    auto* menue = static_cast<QMenu*>(w);
    menue->setActiveAction(a);
    QTest::keyClick(menue, a->menu() ? Qt::Key_Right : Qt::Key_Return);
}

Bediener::Schritt antworten(QMessageBox::StandardButton knopf, Box* box)
{
    return [knopf, box](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        if (!b) {
            w->close();
            return;
        }
        if (box)
            *box = {b->windowTitle(), b->text()};
        b->button(knopf)->click();
    };
}

Bediener::Schritt eingeben(const QString& text, bool bestaetigen, QStringList* titelUndLabel)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        if (!d) {
            w->close();
            return;
        }
        // Read before the new text is set, so the third entry is the proposed value.
        if (titelUndLabel)
            *titelUndLabel = {d->windowTitle(), d->labelText(), d->textValue()};
        d->setTextValue(text);
        bestaetigen ? d->accept() : d->reject();
    };
}
