/*
 * Paints a timed blend from one picture to another on a widget lying over its parent. A start
 * stores both pictures and the effect word, prepares blurred copies if the effect needs them, and
 * runs the animation. Each tick writes the eased progress into `fortschritt` and asks for a
 * repaint, and the paint handler picks the drawing method by the effect word. The drawing methods
 * only read this shared state, so a frame depends on nothing but the progress, pictures, effect
 * and direction. When the animation reaches its end, the overlay hides and releases the pictures.
 */
#include "output/uebergangsoverlay.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStringList>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// The share of an extent that the progress has reached, rounded half away
// from zero (the progress is never negative).
int anteil(int ausdehnung, double p)
{
    // An extent of 5 at progress 0.5 gives floor(3.0) = 3; progress 0 gives 0 and progress 1 the
    // full extent.
    return static_cast<int>(std::floor(ausdehnung * p + 0.5));
}

// Draws a picture over the whole overlay at an opacity; one that leaves no
// trace in 8-bit colour is not drawn: at 4K each draw is a pass over eight
// million pixels, and the first frames of a blend are all but the old
// picture alone.
void bildZeichnen(QPainter& p, const QRect& r, const QPixmap& bild, double deckkraft)
{
    // The cut lies at an opacity of about 0.002; a negative opacity ends here too.
    if (deckkraft * 255.0 < 0.5)
        return;
    p.setOpacity(std::min(1.0, deckkraft));
    p.drawPixmap(r, bild);
}

} // namespace

UebergangsOverlay::UebergangsOverlay(QWidget* parent)
    : QWidget(parent)
    , animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // The effects' thresholds apply to eased progress, not to time: a quarter of the duration
    // gives 2 * 0.25 * 0.25 = 0.125.
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        fortschritt = wert.toDouble();
        update();
    });
    connect(animation, &QVariantAnimation::finished, this, &UebergangsOverlay::beendet);
    hide();
}

void UebergangsOverlay::uebergangStarten(const QPixmap& von, const QPixmap& nach, const QString& neuerTyp,
                                         const QString& neueRichtung, int dauerMs)
{
    // Without two pictures and at least one millisecond there is nothing to blend, so the content
    // underneath shows at once.
    if (neuerTyp == QLatin1String("kein") || von.isNull() || nach.isNull() || dauerMs < 1) {
        hide();
        return;
    }
    // Stopping is not finishing: the overlay stays up for the new start.
    animation->stop();
    vonBild = von;
    nachBild = nach;
    typ = neuerTyp;
    richtung = neueRichtung;
    fortschritt = 0.0;
    if (typ == QLatin1String("blur")) {
        // Blurred once per start, because a quality blur for each frame would be far too slow; the
        // caller waits for both copies.
        vonBildGeblurrt = geblurrt(vonBild, 18.0);
        nachBildGeblurrt = geblurrt(nachBild, 18.0);
    } else {
        // A blur transition stopped midway never reached `beendet`, so its copies may still be
        // held.
        vonBildGeblurrt = QPixmap();
        nachBildGeblurrt = QPixmap();
    }
    // Every effect but an unknown word covers the whole overlay with opaque
    // pictures or black: the pages under it need not be drawn for each of
    // its frames, which at 4K cost more than the frame itself.
    static const QStringList deckend{QStringLiteral("fade"), QStringLiteral("crossfade"),
                                     QStringLiteral("dip_to_black"), QStringLiteral("wipe"),
                                     QStringLiteral("slide"), QStringLiteral("blur")};
    const bool schwarzGrund = typ == QLatin1String("fade") || typ == QLatin1String("dip_to_black");
    // Qt does not clear the background under an opaque widget, so the promise must hold for each
    // pixel. The two effects on a black ground keep it even with transparent pictures; the others
    // need pictures without alpha. It is set anew at each start because the effect may differ.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 deckend.contains(typ) && (schwarzGrund || (!vonBild.hasAlphaChannel() && !nachBild.hasAlphaChannel())));
    animation->setDuration(dauerMs);
    show();
    raise();
    update();
    // The one animation object serves each transition, so it must survive its end.
    animation->start(QAbstractAnimation::KeepWhenStopped);
}

bool UebergangsOverlay::istAktiv() const
{
    return animation->state() == QAbstractAnimation::Running;
}

bool UebergangsOverlay::haeltBilder() const
{
    return !vonBild.isNull() || !nachBild.isNull() || !vonBildGeblurrt.isNull() || !nachBildGeblurrt.isNull();
}

void UebergangsOverlay::fortschrittSetzen(double p)
{
    // Not clamped, and a running animation overwrites it at its next tick.
    fortschritt = p;
    update();
}

void UebergangsOverlay::beendet()
{
    hide();
    vonBild = QPixmap();
    nachBild = QPixmap();
    vonBildGeblurrt = QPixmap();
    nachBildGeblurrt = QPixmap();
}

QPixmap UebergangsOverlay::geblurrt(const QPixmap& bild, double radius)
{
    if (bild.isNull())
        return bild;
    QGraphicsScene szene;
    auto* element = new QGraphicsPixmapItem(bild);
    auto* effekt = new QGraphicsBlurEffect;
    effekt->setBlurRadius(radius);
    effekt->setBlurHints(QGraphicsBlurEffect::QualityHint);
    element->setGraphicsEffect(effekt);
    // The scene owns the item and the item owns the effect, so both go with the local scene.
    szene.addItem(element);

    QPixmap ergebnis(bild.size());
    ergebnis.setDevicePixelRatio(bild.devicePixelRatio());
    // A new pixmap's pixels are undefined, and the blur turns the edges partly transparent: the
    // black shows through there.
    ergebnis.fill(Qt::black);
    // Logical units, as the painter uses them: 3840 x 2160 pixels at a ratio of 2 give 1920 x
    // 1080.
    const QRectF rechteck(QPointF(0, 0), bild.deviceIndependentSize());
    QPainter maler(&ergebnis);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    szene.render(&maler, rechteck, rechteck, Qt::KeepAspectRatio);
    return ergebnis;
}

// --- Drawing -----------------------------------------------------------------

void UebergangsOverlay::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect r = rect();
    if (typ == QLatin1String("fade"))
        fadeZeichnen(maler, r);
    else if (typ == QLatin1String("crossfade"))
        crossfadeZeichnen(maler, r);
    else if (typ == QLatin1String("dip_to_black"))
        dipToBlackZeichnen(maler, r);
    else if (typ == QLatin1String("wipe"))
        wipeZeichnen(maler, r);
    else if (typ == QLatin1String("slide"))
        slideZeichnen(maler, r);
    else if (typ == QLatin1String("blur"))
        blurZeichnen(maler, r);
    // Any other word draws nothing: the new content shows through at once.
}

void UebergangsOverlay::fadeZeichnen(QPainter& p, const QRect& r)
{
    p.fillRect(r, Qt::black);
    // Progress 0.25 shows the old picture at half opacity, 0.5 pure black, 0.75 the new one at
    // half.
    if (fortschritt < 0.5)
        bildZeichnen(p, r, vonBild, 1.0 - 2.0 * fortschritt);
    else
        bildZeichnen(p, r, nachBild, 2.0 * (fortschritt - 0.5));
}

void UebergangsOverlay::crossfadeZeichnen(QPainter& p, const QRect& r)
{
    // The old picture stays at full opacity; were both at half, a quarter of the ground would show
    // through.
    bildZeichnen(p, r, vonBild, 1.0);
    bildZeichnen(p, r, nachBild, fortschritt);
}

void UebergangsOverlay::dipToBlackZeichnen(QPainter& p, const QRect& r)
{
    p.fillRect(r, Qt::black);
    // From 0.4 up to 0.6 only the black is seen; 0.2 and 0.8 each give half opacity.
    if (fortschritt < 0.4)
        bildZeichnen(p, r, vonBild, 1.0 - fortschritt / 0.4);
    else if (fortschritt >= 0.6)
        bildZeichnen(p, r, nachBild, (fortschritt - 0.6) / 0.4);
}

void UebergangsOverlay::wipeZeichnen(QPainter& p, const QRect& r)
{
    p.setOpacity(1.0);
    p.drawPixmap(r, vonBild);
    QRect band = r;
    if (richtung == QLatin1String("links")) {
        // QRect's right edge is inclusive, hence the - 1: a width of 1920 at 0.25 uncovers columns
        // 0 to 479. An unknown direction leaves the band whole and shows the new picture at once.
        band.setRight(r.left() + anteil(r.width(), fortschritt) - 1);
    } else if (richtung == QLatin1String("rechts")) {
        band.setLeft(r.right() - anteil(r.width(), fortschritt) + 1);
    } else if (richtung == QLatin1String("oben")) {
        band.setBottom(r.top() + anteil(r.height(), fortschritt) - 1);
    } else if (richtung == QLatin1String("unten")) {
        band.setTop(r.bottom() - anteil(r.height(), fortschritt) + 1);
    }
    if (band.isEmpty())
        return;
    // Clipping keeps the new picture in place at full size; only the edge moves.
    p.setClipRect(band, Qt::ReplaceClip);
    p.drawPixmap(r, nachBild);
}

void UebergangsOverlay::slideZeichnen(QPainter& p, const QRect& r)
{
    p.setOpacity(1.0);
    const int w = r.width();
    const int h = r.height();
    QPoint alt, neu;
    if (richtung == QLatin1String("links")) {
        // Both offsets come from one rounded value, so the pictures meet without gap or overlap:
        // at 1920 and 0.25 the old one lies at -480, the new one at 1440.
        const int n = anteil(w, fortschritt);
        alt = {-n, 0};
        neu = {w - n, 0};
    } else if (richtung == QLatin1String("rechts")) {
        const int n = anteil(w, fortschritt);
        alt = {n, 0};
        neu = {n - w, 0};
    } else if (richtung == QLatin1String("oben")) {
        const int n = anteil(h, fortschritt);
        alt = {0, -n};
        neu = {0, h - n};
    } else if (richtung == QLatin1String("unten")) {
        const int n = anteil(h, fortschritt);
        alt = {0, n};
        neu = {0, n - h};
    }
    p.drawPixmap(r.translated(alt), vonBild);
    p.drawPixmap(r.translated(neu), nachBild);
}

void UebergangsOverlay::blurZeichnen(QPainter& p, const QRect& r)
{
    // Three stages: sharp old to blurred old, to blurred new, to sharp new. These defaults are the
    // last stage, 0.34 long so that it ends at 1. Each stage begins with the picture the one
    // before ended on, so nothing jumps; 0.495 is the middle of the second, at opacity 0.5.
    const QPixmap* unten = &nachBildGeblurrt;
    const QPixmap* oben = &nachBild;
    double deckkraft = (fortschritt - 0.66) / 0.34;
    if (fortschritt < 0.33) {
        unten = &vonBild;
        oben = &vonBildGeblurrt;
        deckkraft = fortschritt / 0.33;
    } else if (fortschritt < 0.66) {
        unten = &vonBildGeblurrt;
        oben = &nachBildGeblurrt;
        deckkraft = (fortschritt - 0.33) / 0.33;
    }
    bildZeichnen(p, r, *unten, 1.0);
    bildZeichnen(p, r, *oben, deckkraft);
}
