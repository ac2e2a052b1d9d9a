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

QProcessEnvironment kindUmgebung(const QString& heim)
{
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("HOME"), heim);
    u.insert(QStringLiteral("XDG_DATA_HOME"), heim + QStringLiteral("/daten"));
    u.insert(QStringLiteral("XDG_CONFIG_HOME"), heim + QStringLiteral("/einstellungen"));
    u.insert(QStringLiteral("XDG_CACHE_HOME"), heim + QStringLiteral("/zwischenspeicher"));
    u.insert(QStringLiteral("VESPERON_NO_GUI_ERRORS"), QStringLiteral("1"));
    if (!u.contains(QStringLiteral("DISPLAY")) && !u.contains(QStringLiteral("QT_QPA_PLATFORM")))
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return u;
}
