#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;
class QVariantAnimation;

// Blends the picture of the old state into the picture of the new one while
// the new content already lies underneath. A transparent child over the whole
// output window; it is visible only while a transition runs and releases its
// pictures when it ends.
class UebergangsOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit UebergangsOverlay(QWidget* parent);

    // Effect words: "fade", "crossfade", "dip_to_black", "wipe", "slide",
    // "blur"; "kein" runs nothing. Directions ("links", "rechts", "oben",
    // "unten") matter to "wipe" and "slide" only.
    void uebergangStarten(const QPixmap& von, const QPixmap& nach, const QString& typ, const QString& richtung,
                          int dauerMs);
    bool istAktiv() const;

    // The blurred copy of a picture, edges darkening towards black.
    static QPixmap geblurrt(const QPixmap& bild, double radius);

    // Test seams: the eased progress the next paint uses, and the pictures
    // held while a transition runs.
    void fortschrittSetzen(double p);
    double aktuellerFortschritt() const { return fortschritt; }
    bool haeltBilder() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeZeichnen(QPainter& p, const QRect& r);
    void crossfadeZeichnen(QPainter& p, const QRect& r);
    void dipToBlackZeichnen(QPainter& p, const QRect& r);
    void wipeZeichnen(QPainter& p, const QRect& r);
    void slideZeichnen(QPainter& p, const QRect& r);
    void blurZeichnen(QPainter& p, const QRect& r);
    void beendet();

    QPixmap vonBild;
    QPixmap nachBild;
    QPixmap vonBildGeblurrt;
    QPixmap nachBildGeblurrt;
    QString typ = QStringLiteral("kein");
    QString richtung = QStringLiteral("links");
    double fortschritt = 0.0;
    QVariantAnimation* animation = nullptr;
};
