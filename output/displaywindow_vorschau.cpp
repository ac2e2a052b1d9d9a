#include "output/ausgabevorschau.h"
#include "output/bildpuffervorrat.h"
#include "output/bauchbindeoverlay.h"
#include "output/displaywindow.h"
#include "output/uebergangsoverlay.h"
#include "output/videobildflaeche.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// The pixels the window last put on the screen, as its backing store keeps
// them: a widget window repaints only what changed and relies on the rest
// staying there, so the store holds the whole picture between paints.
// Null where the store is no picture in memory or the window is not on
// the screen (then nothing was painted into it lately). Copied into a
// picture the preview keeps, where there is a preview, else whole into
// one of `kopien`; `darueber` draws into the copy before it is handed on.
QImage gezeigtePixel(QWidget& fenster, Ausgabevorschau* vorschau, Bildpuffervorrat* kopien,
                     const std::function<void(QImage&)>& darueber)
{
    QWindow* fensterGriff = fenster.windowHandle();
    QBackingStore* speicher = fenster.backingStore();
    if (!fensterGriff || !fensterGriff->isExposed() || !speicher)
        return QImage();
    // Whatever is still to be painted goes there first, as the window
    // itself would do it on its next turn; nothing is drawn twice.
    QEvent nachholen(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&fenster, &nachholen);
    QPaintDevice* flaeche = speicher->paintDevice();
    if (!flaeche || flaeche->devType() != QInternal::Image)
        return QImage();
    const QImage* pixel = static_cast<const QImage*>(flaeche);
    const QRect bereich(QPoint(0, 0), (QSizeF(fenster.size()) * fenster.devicePixelRatioF()).toSize());
    if (pixel->isNull() || !pixel->rect().contains(bereich))
        return QImage();
    // A copy of its own: the store is painted into again, and a shared
    // picture would be copied then, on the GUI thread, into memory the
    // window system does not know. Drawn over before it is shared: drawing
    // into a shared picture would copy it first.
    if (!vorschau && !kopien) {
        QImage kopie = pixel->copy(bereich);
        kopie.setDevicePixelRatio(1.0);
        darueber(kopie);
        return kopie;
    }
    const int schritt = vorschau ? vorschau->zeilenschritt(bereich.size()) : 1;
    QImage& ziel = vorschau ? vorschau->puffer(bereich.size(), pixel->format())
                            : kopien->nehmen(bereich.size(), pixel->format());
    const qsizetype zeile = qsizetype(bereich.width()) * pixel->depth() / 8;
    for (int y = 0; y < ziel.height(); ++y)
        std::memcpy(ziel.scanLine(y), pixel->constScanLine(std::min(y * schritt + schritt / 2, bereich.height() - 1)),
                    size_t(zeile));
    ziel.setDevicePixelRatio(1.0);
    darueber(ziel);
    return ziel;
}

} // namespace

QImage DisplayWindow::ausgabeAufnahme()
{
    if (!isVisible() || !seiten || !seiten->currentWidget() || width() <= 0 || height() <= 0)
        return QImage();
    const bool uebergang = uebergangsOverlay && uebergangsOverlay->istAktiv();
    // The lower third is a window of its own, over this one.
    const auto bauchbindeDarueber = [this](QImage& bild) {
        if (!bauchbinde || !bauchbinde->istSichtbar())
            return;
        QPainter maler(&bild);
        maler.scale(double(bild.width()) / width(), double(bild.height()) / height());
        bauchbindeEinzeichnen(maler);
    };
    QImage bild = uebergang ? QImage() : gezeigtePixel(*this, vorschau, nullptr, bauchbindeDarueber);
    if (bild.isNull()) {
        bild = seiteZeichnen();
        if (!bild.isNull())
            bauchbindeDarueber(bild);
    }
    return bild;
}

QImage DisplayWindow::gezeigteSeiten()
{
    // The pages fill the window; a transition's overlay lies over them in
    // its pixels and is no part of any page.
    if (!isVisible() || seiten->geometry() != rect() || (uebergangsOverlay && uebergangsOverlay->istAktiv()))
        return QImage();
    // Two: the still on show holds one while the next is taken.
    if (!seitenkopien)
        seitenkopien = std::make_unique<Bildpuffervorrat>(2);
    return gezeigtePixel(*this, nullptr, seitenkopien.get(), [](QImage&) {});
}

QImage DisplayWindow::seiteZeichnen()
{
    QWidget* seite = seiten->currentWidget();
    QImage bild(size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    // At the window's own size, unscaled: an effect on the page (a text's
    // shadow) draws itself only there as the screen shows it.
    seite->render(&maler, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // The surface's frame comes from its sink, also where the page drawing
    // above already holds it, so that a surface drawn by the framework on a
    // window of its own is in the picture too.
    if (seite == videoSeite)
        videoBildEinzeichnen(maler, videoFlaeche, seite);
    else if (seite == hintergrundVideo)
        videoBildEinzeichnen(maler, hintergrundVideo, seite);
    return bild;
}

QPixmap DisplayWindow::vorschauBild(const QSize& rahmen)
{
    return QPixmap::fromImage(Ausgabevorschau::verkleinern(ausgabeAufnahme(), rahmen));
}

bool DisplayWindow::vorschauAnfordern(const QSize& rahmen)
{
    if (!isVisible() || rahmen.isEmpty())
        return false;
    if (!vorschau) {
        vorschau = new Ausgabevorschau([this] { return ausgabeAufnahme(); },
                                       [this] { return !uebergangsOverlay || !uebergangsOverlay->istAktiv(); }, this);
        connect(vorschau, &Ausgabevorschau::bildFertig, this, &DisplayWindow::vorschauBildFertig);
    }
    vorschau->anfordern(rahmen);
    return true;
}
