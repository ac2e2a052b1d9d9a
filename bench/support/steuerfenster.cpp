#include "steuerfenster.h"

#include "shell/controlwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <chrono>

ControlWindow* freigelegtesSteuerfenster(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::Expose)
        return nullptr;
    auto* fenster = qobject_cast<QWindow*>(objekt);
    if (!fenster || !fenster->isExposed())
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* kontrolle = qobject_cast<ControlWindow*>(w);
        if (kontrolle && kontrolle->windowHandle() == fenster)
            return kontrolle;
    }
    return nullptr;
}

QStringList meldungsfensterBeantworten()
{
    QStringList texte;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible())
            continue;
        texte << box->text().left(160);
        if (QAbstractButton* ja = box->button(QMessageBox::Yes))
            ja->click();
        else if (box->defaultButton())
            box->defaultButton()->click();
        else
            box->reject();
    }
    return texte;
}

qint64 jetztMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}
