/*
 * Paints list rows in the standard way and then lays a frame and a badge over those whose file is
 * live. For each row the path function supplies a file path, and the shared marker decides whether
 * it names the live file. Neither is changed while painting, so a change of marker or colour shows
 * only at the next repaint.
 */
#include "media/livemarkierungdelegate.h"

#include "media/livemarkierung.h"

#include <QPainter>
#include <QPen>

#include <utility>

namespace {

constexpr double rahmenbreite = 3.0;
constexpr int abzeichenMindestbreite = 54;
constexpr int abzeichenMindesthoehe = 24;
constexpr double abzeichenDurchmesser = 18.0;
constexpr int abzeichenAbstandRechts = 24;   // from the row's last pixel column
constexpr int abzeichenAbstandOben = 6;

// A dot with two waves on each side, white on a disc of the marker colour:
// it reads as a transmitter.
void abzeichenMalen(QPainter* painter, const QRect& zeile, const QColor& farbe)
{
    const double d = abzeichenDurchmesser;
    // In a row 200 wide starting at 0, the disc spans 175 to 193. Vertically it ends 24 below the
    // top, which is the minimum height paint asks for.
    const QRectF scheibe(zeile.x() + zeile.width() - 1 - abzeichenAbstandRechts, zeile.y() + abzeichenAbstandOben, d,
                         d);
    const QPointF mitte = scheibe.center();

    painter->setPen(Qt::NoPen);
    painter->setBrush(farbe);
    painter->drawEllipse(scheibe);
    painter->setBrush(Qt::white);
    painter->drawEllipse(mitte, 0.16 * d, 0.16 * d);

    QPen wellen(Qt::white, 0.11 * d, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(wellen);
    painter->setBrush(Qt::NoBrush);
    for (const double radius : {0.31 * d, 0.46 * d}) {
        const QRectF bogen(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius);
        // QPainter counts in sixteenths of a degree, counter-clockwise from
        // three o'clock.
        painter->drawArc(bogen, -30 * 16, 60 * 16);
        // Mirrors the right-hand arc: 150 to 210 degrees instead of -30 to 30.
        painter->drawArc(bogen, 150 * 16, 60 * 16);
    }
}

} // namespace

LiveMarkierungDelegate::LiveMarkierungDelegate(PfadFunktion pfadFunktion, QObject* parent)
    : QStyledItemDelegate(parent)
    , pfadFuerIndex(std::move(pfadFunktion))
{
}

void LiveMarkierungDelegate::markierungSetzen(const LiveMarkierung* m)
{
    markierung = m;
}

void LiveMarkierungDelegate::farbeSetzen(const QColor& f)
{
    if (f.isValid())
        farbe = f;
}

void LiveMarkierungDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // Comes first, so that the selection background cannot cover the frame.
    QStyledItemDelegate::paint(painter, option, index);

    // With nothing live, the path function is not called at all; calling an empty one would throw.
    if (!markierung || markierung->pfad().isEmpty() || !pfadFuerIndex)
        return;
    const QString pfad = pfadFuerIndex(index);
    if (pfad.isEmpty() || !markierung->zeigtAuf(pfad))
        return;

    const QRect& zeile = option.rect;
    // The view goes on using this painter, so pen, brush and render hint must be put back
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    painter->setPen(QPen(farbe, rahmenbreite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // A pen straddles its path. Inset by half its width, the frame stays inside the row: at width
    // 100 the path runs from 1.5 to 98.5 and the stroke covers 0 to 100.
    const double einzug = rahmenbreite / 2;
    painter->drawRect(QRectF(zeile.x() + einzug, zeile.y() + einzug, zeile.width() - rahmenbreite,
                             zeile.height() - rahmenbreite));

    if (zeile.width() >= abzeichenMindestbreite && zeile.height() >= abzeichenMindesthoehe)
        abzeichenMalen(painter, zeile, farbe);

    painter->restore();
}
