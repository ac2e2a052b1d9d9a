#pragma once

#include <QStatusBar>

class QLabel;

// The control window's status bar. A message too long for one line of the
// bar is shown whole: broken into lines on a strip that rises from the bar
// over the bottom of the window for as long as the message stands, beside
// what stays in the bar (the full check's note). The window's layout stays
// as it is, so nothing under the pointer moves.
class StatusLeiste : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusLeiste(QWidget* parent = nullptr);

    // Where the bar paints a message of one line: its width less its
    // margins, the size grip and the widgets that stay beside a message.
    QRect meldungsFlaeche() const;
    // The strip of a long message; hidden while the message fits the bar.
    const QLabel* langeMeldung() const { return fahne; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void fahneAnpassen();

    QLabel* fahne = nullptr;
};
