#pragma once

#include <QSlider>

// A seek slider: a left click jumps straight to the clicked place instead of
// paging towards it, so that the operator can hit a spot in a running medium
// with one click. The chosen value is reported on the press (after the jump)
// and again on the release after dragging.
class SprungRegler : public QSlider
{
    Q_OBJECT

public:
    explicit SprungRegler(QWidget* parent = nullptr);
    explicit SprungRegler(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void stelleGewaehlt(qint64 positionMs);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
