#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <memory>

// A paint device that keeps what is painted on it instead of pixels: every
// text with the font the painter used and the place of its letters, and the
// place of every other shape, all in the device's coordinates. A widget
// rendered onto it tells what it would draw, letter sizes included, without
// guessing from pixels.
class Zeichenprotokoll : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QFont schrift;
        QRectF tinte; // the letters' ink
        QRectF zeile; // the line the letters stand in, advance by line height
    };

    Zeichenprotokoll(const QSize& groesse, int dpi)
        : groesse(groesse)
        , dpi(dpi)
        , maschine(std::make_unique<Maschine>(this))
    {
    }

    // Renders the widget with its children, as the screen shows it.
    static Zeichenprotokoll von(QWidget& w)
    {
        Zeichenprotokoll p(w.size(), w.logicalDpiY());
        w.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        return p;
    }

    Zeichenprotokoll(Zeichenprotokoll&& anderes) noexcept
        : QPaintDevice()
        , texte(std::move(anderes.texte))
        , formen(std::move(anderes.formen))
        , groesse(anderes.groesse)
        , dpi(anderes.dpi)
        , maschine(std::make_unique<Maschine>(this))
    {
    }

    QPaintEngine* paintEngine() const override { return maschine.get(); }

    // The pixel size a text's font has on this device.
    double pixelgroesse(const Text& t) const
    {
        return t.schrift.pixelSize() > 0 ? t.schrift.pixelSize() : t.schrift.pointSizeF() * dpi / 72.0;
    }

    QList<Text> texte;
    QList<QRectF> formen;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return groesse.width();
        case PdmHeight:
            return groesse.height();
        case PdmWidthMM:
            return groesse.width() * 254 / (10 * dpi);
        case PdmHeightMM:
            return groesse.height() * 254 / (10 * dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Maschine : public QPaintEngine
    {
    public:
        explicit Maschine(Zeichenprotokoll* p)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , protokoll(p)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& zustand) override
        {
            if (zustand.state() & QPaintEngine::DirtyTransform)
                lage = zustand.transform();
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { protokoll->formen << lage.mapRect(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
        {
            protokoll->formen << lage.mapRect(r);
        }
        void drawPath(const QPainterPath& pfad) override { protokoll->formen << lage.map(pfad).boundingRect(); }
        void drawPolygon(const QPointF* punkte, int anzahl, PolygonDrawMode) override
        {
            QPainterPath pfad;
            pfad.addPolygon(QPolygonF(QList<QPointF>(punkte, punkte + anzahl)));
            drawPath(pfad);
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QFontMetricsF metrik(item.font(), protokoll);
            const QRectF tinte = metrik.tightBoundingRect(item.text()).translated(p);
            const QRectF zeile(p.x(), p.y() - metrik.ascent(), metrik.horizontalAdvance(item.text()), metrik.height());
            protokoll->texte << Text{item.text(), item.font(), lage.mapRect(tinte), lage.mapRect(zeile)};
        }

    private:
        Zeichenprotokoll* protokoll;
        QTransform lage;
    };

    QSize groesse;
    int dpi;
    std::unique_ptr<Maschine> maschine;
};
