#include "shell/tippschutz.h"

#include "app/monotonuhr.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {

bool istUmschalter(int taste)
{
    switch (taste) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

Tippschutz::Tippschutz(QObject* parent)
    : QObject(parent)
{
}

bool Tippschutz::schreibtText(const QKeyEvent* taste)
{
    if (taste->text().isEmpty() || !taste->text().at(0).isPrint() || taste->text().at(0).isSpace())
        return false;
    return !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool Tippschutz::sucheLaeuftIn(const QObject* liste) const
{
    // The list's own rule: a letter within the interval is added to the
    // search, a later one starts a new one.
    return sucheIn && sucheIn == liste
            && Monotonuhr::jetztMs() - sucheZuletztMs <= QApplication::keyboardInputInterval();
}

bool Tippschutz::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ShortcutOverride) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Accepted, the key is no shortcut and goes on to the list.
        if (schreibtText(taste) && qobject_cast<QAbstractItemView*>(objekt) && sucheLaeuftIn(objekt))
            ereignis->accept();
    } else if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (schreibtText(taste) && qobject_cast<QAbstractItemView*>(objekt)) {
            sucheIn = objekt;
            sucheZuletztMs = Monotonuhr::jetztMs();
        } else if (!schreibtText(taste) && !istUmschalter(taste->key())) {
            // Any other key (an arrow, Enter) ends the search; Shift on its
            // way to a capital does not.
            sucheIn.clear();
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
