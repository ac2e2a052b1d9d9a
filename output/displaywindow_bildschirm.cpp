// Placement of the output window on the chosen screen: full screen exactly on
// that screen's geometry, checked and corrected after going live, following a
// resolution change, and leaving full screen on release.
#include "output/displaywindow.h"

#include "output/anzeigegeometrie.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

void DisplayWindow::aufBildschirmAnzeigen(QScreen* bildschirm)
{
    if (!bildschirm)
        return;

    switch (Anzeigegeometrie::wechselvorbereitung(isVisible(), windowState().testFlag(Qt::WindowFullScreen))) {
    case 1:
        showNormal();
        hide();
        break;
    case 2:
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        break;
    default:
        break;
    }

    // The checks still pending from an earlier go-live belong to that screen;
    // they must not pull the window back there.
    ++platzierungsLauf;

    setScreen(bildschirm);
    setGeometry(bildschirm->geometry());
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
    // Pages and overlays take the new size before the standard state is
    // drawn into them.
    QCoreApplication::sendPostedEvents(this, QEvent::Resize);
    standardzustandAnzeigen();
    setVisible(true);
    raise();
    bildschirmGeometrieSichern(bildschirm, 1);
}

void DisplayWindow::bildschirmGeometrieSichern(QScreen* bildschirm, int versuch)
{
    if (!bildschirm || !isVisible())
        return;

    const QRect soll = bildschirm->geometry();
    const QRect ist = geometry();
    if (!Anzeigegeometrie::geometriePasst(ist, soll)) {
        if (versuch > 3)
            return;
        emit anzeigeGeometrieKorrigiert(
            tr("Anzeigefenster lag nach dem Wechsel auf \"%1\" bei %2x%3+%4+%5 statt %6x%7+%8+%9 "
               "(Nachkontrolle %10) - korrigiert.")
                .arg(bildschirm->name(), QString::number(ist.width()), QString::number(ist.height()),
                     QString::number(ist.left()), QString::number(ist.top()), QString::number(soll.width()),
                     QString::number(soll.height()), QString::number(soll.left()), QString::number(soll.top()),
                     QString::number(versuch)));
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setScreen(bildschirm);
        setGeometry(soll);
        showFullScreen();
    }

    if (versuch < 3) {
        // Window systems place a frameless window late or wrongly after a
        // screen change; look again twice. An unplugged screen ends this.
        const QPointer<QScreen> schwach(bildschirm);
        const int lauf = platzierungsLauf;
        QTimer::singleShot(400, Qt::PreciseTimer, this, [this, schwach, versuch, lauf] {
            if (schwach && lauf == platzierungsLauf)
                bildschirmGeometrieSichern(schwach, versuch + 1);
        });
    }
}

void DisplayWindow::geometrieNachziehen()
{
    QScreen* bildschirm = screen();
    if (!bildschirm || !isVisible())
        return;
    if (geometry() != bildschirm->geometry()) {
        setGeometry(bildschirm->geometry());
        showFullScreen();
    }
}

void DisplayWindow::vollbildVerlassen()
{
    // Left on purpose: the checks still pending from the go-live would put
    // the window back in full screen over whatever size it is given now.
    ++platzierungsLauf;
    setWindowState(windowState() & ~Qt::WindowFullScreen);
}
