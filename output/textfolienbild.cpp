/*
 * Draws a text page into a QImage without making a widget. `zeichnen` fills the background, lets
 * `platzieren` work out one rectangle for each block and paints the blocks in the plan's order. A
 * block with a shadow is first drawn into a picture of its own, by the same `textZeichnen` that
 * paints the others directly. Apart from a counter nothing is kept between calls; each call has
 * its own layout, documents and painters.
 */
#include "output/textfolienbild.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QLayoutItem>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QWidget>
#include <QThread>

#include <atomic>
#include <cmath>

// Qt's own blur, the one its drop-shadow effect runs; exported by Qt
// Widgets without a public header.
QT_BEGIN_NAMESPACE
Q_DECL_IMPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);
QT_END_NAMESPACE

namespace {

// Atomic because pages may be drawn on several threads while another reads the count.
std::atomic<int> guiZeichnungen{0};

// A label's place in the page's layout: its hints as a label of that text
// and size gives them, placed in the room the layout gives it as the
// layout's widget item would place the label.
class Blockplatz : public QLayoutItem
{
public:
    Blockplatz(const QSize& groesse, bool festeHoehe, Qt::Alignment ausrichtung)
        : QLayoutItem(ausrichtung)
        , groesse(groesse)
        , festeHoehe(festeHoehe)
    {
    }

    // Hint and minimum are the same, so the layout does not plan a block smaller than its text or
    // fixed size.
    QSize sizeHint() const override { return groesse; }
    QSize minimumSize() const override { return groesse; }
    QSize maximumSize() const override
    {
        // Placed by its alignment across, the room across is the layout's.
        return QSize(QLAYOUTSIZE_MAX, festeHoehe ? groesse.height() : QWIDGETSIZE_MAX);
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return ort; }
    // Without an alignment flag in a direction the block fills the room there, up to its maximum;
    // with one it shrinks to its own size. A block 600 wide, centred in a room of 1000 that starts
    // at 0, gets x = 200.
    void setGeometry(const QRect& r) override
    {
        QSize s = r.size().boundedTo(maximumSize());
        const Qt::Alignment a = alignment();
        if (a & Qt::AlignHorizontal_Mask)
            s.setWidth(qMin(s.width(), groesse.width()));
        if (a & Qt::AlignVertical_Mask)
            s.setHeight(qMin(s.height(), groesse.height()));
        int x = r.x();
        int y = r.y();
        if (a & Qt::AlignRight)
            x += r.width() - s.width();
        else if (!(a & Qt::AlignLeft))
            x += (r.width() - s.width()) / 2;
        if (a & Qt::AlignBottom)
            y += r.height() - s.height();
        else if (!(a & Qt::AlignTop))
            y += (r.height() - s.height()) / 2;
        // What would lie left of or above the page is cut off: x = -20 with width 600 becomes x =
        // 0 with width 580.
        ort = QRect(qMax(0, x), qMax(0, y), s.width() + qMin(0, x), s.height() + qMin(0, y));
    }

private:
    QSize groesse;
    bool festeHoehe;
    QRect ort;
};

// The document a rich-text label lays its text out in.
void dokumentEinrichten(QTextDocument& dokument, const Textfolienplan::Block& block)
{
    dokument.setUndoRedoEnabled(false);
    dokument.setDefaultFont(Textfolienbild::schrift(block));
    dokument.setHtml(block.text);
    QTextOption option = dokument.defaultTextOption();
    option.setAlignment(block.ausrichtung);
    option.setWrapMode(block.umbruch ? QTextOption::WordWrap : QTextOption::ManualWrap);
    dokument.setDefaultTextOption(option);
    // The frame's margin would enlarge the measured size and shift the text. It is cleared after
    // `setHtml`, which builds the document's contents anew.
    QTextFrameFormat rahmen = dokument.rootFrame()->frameFormat();
    rahmen.setMargin(0);
    dokument.rootFrame()->setFrameFormat(rahmen);
}

} // namespace

QFont Textfolienbild::schrift(const Textfolienplan::Block& block)
{
    // Starting from the application's font keeps its weight and other traits that the block does
    // not name.
    QFont f = QApplication::font();
    f.setFamily(block.familie);
    f.setPixelSize(qMax(1, block.px));
    f.setItalic(block.kursiv);
    return f;
}

QSize Textfolienbild::eigeneGroesse(const Textfolienplan::Block& block)
{
    if (!block.reichtext) {
        // Just the size matters here, not the place in the 2000x2000 box, so the centring flags
        // go. No flag for word wrap is added: a line ends at a line break of the text and nowhere
        // else.
        const int flags = int(block.ausrichtung & ~(Qt::AlignVCenter | Qt::AlignHCenter));
        return QFontMetrics(schrift(block)).boundingRect(0, 0, 2000, 2000, flags, block.text).size();
    }
    QTextDocument dokument;
    dokumentEinrichten(dokument, block);
    // A width of -1 means no limit, so the document takes its natural width. The size is rounded
    // up below, as 100.2 cut to 100 could leave the last word no room.
    dokument.setTextWidth(-1);
    const QSizeF g = dokument.size();
    return QSize(int(std::ceil(g.width())), int(std::ceil(g.height())));
}

QList<QRect> Textfolienbild::platzieren(const Textfolienplan& plan)
{
    QVBoxLayout layout;
    layout.setContentsMargins(plan.rand);
    layout.setSpacing(plan.abstand);
    QList<Blockplatz*> plaetze;
    // The stretch above the blocks and the second one share the free height equally. With 1080 of
    // height, no margins or spacing and blocks of 480 in all, 300 stay free above and 300 below.
    // From the first block with `amFuss` on, the blocks stand under the second stretch, at the
    // foot of the page.
    layout.addStretch(1);
    bool unten = false;
    for (const Textfolienplan::Block& block : plan.bloecke) {
        if (block.amFuss && !unten) {
            layout.addStretch(1);
            unten = true;
        }
        QSize g(block.breite, block.hoehe);
        // A negative side means that the text decides it, and just that side is replaced: 1600 by
        // -1 keeps its width of 1600 and takes the height from `eigeneGroesse`.
        if (g.width() < 0 || g.height() < 0) {
            const QSize eigen = eigeneGroesse(block);
            if (g.width() < 0)
                g.setWidth(eigen.width());
            if (g.height() < 0)
                g.setHeight(eigen.height());
        }
        auto* platz = new Blockplatz(g, block.hoehe >= 0, block.platz);
        plaetze << platz;
        layout.addItem(platz);
        if (block.abstandDanach > 0)
            layout.addSpacing(block.abstandDanach);
    }
    if (!unten)
        layout.addStretch(1);
    // Setting the geometry by hand arranges the items at once; neither a parent widget nor the
    // event loop is needed.
    layout.setGeometry(QRect(QPoint(0, 0), plan.groesse));
    // The layout owns the places and deletes them when this function ends, so their rectangles are
    // copied out. They keep the order of `plan.bloecke`, on which `zeichnen` relies for its index.
    QList<QRect> orte;
    for (const Blockplatz* platz : std::as_const(plaetze))
        orte << platz->geometry();
    return orte;
}

void Textfolienbild::textZeichnen(QPainter& maler, const Textfolienplan::Block& block, const QRect& ort)
{
    if (!block.reichtext) {
        maler.save();
        maler.setFont(schrift(block));
        maler.setPen(QPen(QBrush(block.farbe), maler.pen().widthF()));
        maler.drawText(ort, int(block.ausrichtung) | Qt::TextForceLeftToRight, block.text);
        maler.restore();
        return;
    }
    QTextDocument dokument;
    dokumentEinrichten(dokument, block);
    // The width must be set before the height is read, since the line breaks depend on it.
    dokument.setTextWidth(ort.width());
    // Placed down the label as the label places it; the document itself
    // aligns across.
    const qreal hoehe = dokument.documentLayout()->documentSize().height();
    // A text 200 high in a room of 300 starts at 50 when centred and at 100 when at the bottom.
    // One of 400 starts at 0 in both cases, so its beginning stays visible.
    qreal y = 0;
    if (block.ausrichtung & Qt::AlignVCenter)
        y = qMax((ort.height() - hoehe) / 2, qreal(0));
    else if (block.ausrichtung & Qt::AlignBottom)
        y = qMax(ort.height() - hoehe, qreal(0));
    const QRect flaeche = QRectF(ort.x(), ort.y() + y, ort.width(), ort.height()).toAlignedRect();
    QAbstractTextDocumentLayout::PaintContext kontext;
    // Text without a colour in its HTML takes the palette's text colour; colours set in the HTML
    // stay.
    kontext.palette.setColor(QPalette::Text, block.farbe);
    maler.save();
    maler.translate(flaeche.topLeft());
    maler.setClipRect(QRect(QPoint(0, 0), flaeche.size()));
    dokument.documentLayout()->draw(&maler, kontext);
    maler.restore();
}

void Textfolienbild::mitSchattenZeichnen(QPainter& maler, const Textfolienplan::Block& block, const QRect& ort)
{
    // As the drop-shadow effect draws a label: the label on a clear picture
    // that reaches as far as its shadow, the blurred shadow of that picture,
    // the picture over it.
    const qreal r = block.schattenRadius;
    const QRectF quelle(ort);
    // The picture must hold both text and blurred shadow. A label of 400x50 at (100, 100) with
    // offset (2, 2) and radius 4 gives 408x58 at (98, 98); the text is then drawn at (2, 2) inside
    // it.
    const QRect flaeche = quelle.united(quelle.translated(block.schattenVersatz).adjusted(-r, -r, r, r)).toAlignedRect();
    if (flaeche.isEmpty())
        return;
    QImage text(flaeche.size(), QImage::Format_ARGB32_Premultiplied);
    text.fill(Qt::transparent);
    {
        QPainter p(&text);
        textZeichnen(p, block, ort.translated(-flaeche.topLeft()));
    }
    QImage schatten(text.size(), QImage::Format_ARGB32_Premultiplied);
    schatten.fill(0);
    {
        QPainter p(&schatten);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(block.schattenVersatz, text);
    }
    QImage verwischt(schatten.size(), QImage::Format_ARGB32_Premultiplied);
    verwischt.fill(0);
    {
        QPainter p(&verwischt);
        // Just the alpha is blurred, since the colours of the text do not matter for a shadow.
        qt_blurImage(&p, schatten, r, false, true);
    }
    {
        QPainter p(&verwischt);
        // Keeps the blurred alpha as a mask and replaces the colour: where the mask is half
        // opaque, the shadow colour shows with half its own opacity.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(verwischt.rect(), Textfolienplan::schattenfarbe);
    }
    maler.drawImage(flaeche.topLeft(), verwischt);
    maler.drawImage(flaeche.topLeft(), text);
}

int Textfolienbild::zeichnungenImGuiFaden()
{
    return guiZeichnungen.load();
}

QImage Textfolienbild::zeichnen(const Textfolienplan& plan)
{
    if (plan.groesse.isEmpty())
        return QImage();
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        ++guiZeichnungen;
    // A format without alpha keeps the page opaque whatever colour the plan gives; an invalid
    // colour becomes black.
    QImage bild(plan.groesse, QImage::Format_RGB32);
    bild.fill(plan.hintergrundFarbe.isValid() ? plan.hintergrundFarbe : QColor(Qt::black));
    QPainter maler(&bild);
    if (!plan.hintergrundBild.isNull())
        maler.drawImage(0, 0, plan.hintergrundBild);
    const QList<QRect> orte = platzieren(plan);
    for (int i = 0; i < plan.bloecke.size(); ++i) {
        const Textfolienplan::Block& block = plan.bloecke.at(i);
        // A negative radius stands for no shadow; 0 still draws one, with no widening for the
        // blur.
        if (block.schattenRadius >= 0)
            mitSchattenZeichnen(maler, block, orte.at(i));
        else
            textZeichnen(maler, block, orte.at(i));
    }
    return bild;
}
