#pragma once

#include <QImage>
#include <QWidget>

// The finished picture of a text page, over the page's labels. Opaque:
// nothing below it is drawn while it covers the page, so going live with a
// page drawn ahead costs one copy of its pixels.
class Textbildflaeche : public QWidget
{
    Q_OBJECT

public:
    explicit Textbildflaeche(QWidget* parent);

    void bildSetzen(const QImage& bild);
    const QImage& bild() const { return gezeigt; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage gezeigt;
};
