#include "shell/statusleiste.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

StatusLeiste::StatusLeiste(QWidget* parent)
    : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, &StatusLeiste::fahneAnpassen);
}

QRect StatusLeiste::meldungsFlaeche() const
{
    // The room the status bar itself gives its message: 6 pixels on the
    // leading side, 12 on the other or the size grip's edge, and 2 before a
    // widget that stays while a message shows (the full check's note): the
    // bar hides every other one of its widgets for a message.
    int rechts = width() - 12;
    for (const QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (kind->isVisible() && !kind->isWindow())
            rechts = std::min(rechts, qobject_cast<const QSizeGrip*>(kind) ? kind->x() : kind->x() - 2);
    }
    return QRect(6, 0, std::max(0, rechts - 6), height());
}

void StatusLeiste::fahneAnpassen()
{
    const QString text = currentMessage();
    QWidget* fenster = parentWidget();
    // A widget added since the last layout pass has its place only after it.
    if (layout() && !text.isEmpty())
        layout()->activate();
    const bool lang = fenster && isVisible()
                      && fontMetrics().horizontalAdvance(text) > meldungsFlaeche().width();
    if (!lang) {
        if (fahne)
            fahne->hide();
        update();
        return;
    }
    if (!fahne) {
        // A child of the window, not of the bar, so that it can rise above
        // the bar; it takes no clicks from what lies under it.
        fahne = new QLabel(fenster);
        fahne->setObjectName(QStringLiteral("langeStatusmeldung"));
        fahne->setTextFormat(Qt::PlainText);
        fahne->setWordWrap(true);
        fahne->setAttribute(Qt::WA_TransparentForMouseEvents);
        fahne->setAutoFillBackground(true);
        fahne->setFrameShape(QFrame::Panel);
        fahne->setFrameShadow(QFrame::Raised);
    }
    fahne->setFont(font());
    fahne->setPalette(palette());
    fahne->setText(text);
    // The strip covers the message's room only: what stays in the bar
    // beside the message stays in sight.
    const QRect flaeche = meldungsFlaeche();
    const int breite = flaeche.right() + 1;
    fahne->setContentsMargins(flaeche.left(), 2, 0, 2);
    const int hoehe = std::max(height(), fahne->heightForWidth(breite));
    const QPoint unten = mapTo(fenster, QPoint(0, height()));
    fahne->setGeometry(unten.x(), unten.y() - hoehe, breite, hoehe);
    fahne->show();
    fahne->raise();
    update();
}

void StatusLeiste::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    fahneAnpassen();
}

void StatusLeiste::moveEvent(QMoveEvent* event)
{
    QStatusBar::moveEvent(event);
    fahneAnpassen();
}

void StatusLeiste::paintEvent(QPaintEvent* event)
{
    if (!fahne || fahne->isHidden()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // The strip shows the message; the bar stays empty beneath it.
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &p, this);
}
