#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>

// One card of the appointment tiles: a rounded surface in a colour and
// opacity, a thin border, and optionally the blurred piece of the page
// background under it (frosted glass).
class Terminkachel : public QFrame
{
    Q_OBJECT

public:
    explicit Terminkachel(QWidget* parent);

    // An invalid colour is white; the opacity is kept within 0..100.
    void flaecheSetzen(const QColor& farbe, int deckkraftProzent);
    void randSetzen(const QColor& farbe);
    // Kept within 0..80.
    void rundungSetzen(int px);
    void milchglasSetzen(const QPixmap& bild);

    QColor flaechenfarbe() const { return flaeche; }
    int flaechenDeckkraft() const { return deckkraft; }
    const QPixmap& milchglasBild() const { return milchglas; }

    // Scaled down by the strength (kept within 2..24) and back, twice.
    static QPixmap weichzeichnen(const QPixmap& bild, int staerke);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor flaeche = Qt::white;
    int deckkraft = 100;
    QColor rand = QColor(0xE0, 0xE0, 0xE0);
    int rundung = 18;
    QPixmap milchglas;
};
