#pragma once

#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

// The program's window icon, drawn from pictures of fixed sizes. A picture
// is decoded only when a size it serves is first asked for, and then kept,
// so building the icon costs nothing and every size is decoded at most once.
// The window system is offered only the sizes up to `groessteUebergabeKante`:
// it receives every offered size in full with each window, and the large
// pictures serve nothing there but the transfer.
class Programmsymbol : public QIconEngine
{
public:
    struct Bild
    {
        int kante = 0; // width and height in pixels
        QString pfad;
    };

    static constexpr int groessteUebergabeKante = 256;

    explicit Programmsymbol(const QList<Bild>& bilder);

    // The icon from the program's six resource pictures.
    static QIcon erstellen();

    // How many pictures have been decoded so far (clones share them).
    int dekodierteBilder() const;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    struct Eintrag
    {
        Bild bild;
        QImage dekodiert;
        bool versucht = false;
    };
    // The picture for a requested edge: the smallest at least as large,
    // else the largest. Null when there are no pictures.
    Eintrag* passendes(int kante);
    const QImage& bildVon(Eintrag& eintrag);

    // Shared with clones: a detached copy of the icon decodes nothing again.
    std::shared_ptr<QList<Eintrag>> eintraege;
};
