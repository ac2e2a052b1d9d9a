#include "output/bauchbindeoverlay.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

BauchbindeOverlay::BauchbindeOverlay(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                              | Qt::WindowDoesNotAcceptFocus)
{
    // The operator's keys stay with the control window and a click on the
    // projector reaches whatever lies below.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent;"));
    hide();
}

void BauchbindeOverlay::bezugsFensterSetzen(QWidget* fenster)
{
    bezugsFenster = fenster;
}

void BauchbindeOverlay::anzeigen(const QString& neuerText, const BauchbindeDarstellung& neueDarstellung)
{
    text = neuerText;
    darstellung = neueDarstellung;
    aktiv = true;
    geometrieAktualisieren();
    show();
    raise();
    update();
}

void BauchbindeOverlay::ausblenden()
{
    aktiv = false;
    hide();
    text.clear();
}

bool BauchbindeOverlay::istSichtbar() const
{
    return aktiv && !text.isEmpty();
}

void BauchbindeOverlay::geometrieAktualisieren()
{
    QWidget* bezug = bezugsFenster ? bezugsFenster : parentWidget();
    if (!bezug)
        return;
    const int breite = bezug->width();
    const int hoehe = bezug->height();
    const int h = hoehe * std::clamp(darstellung.hoeheProzent, 5, 100) / 100;
    const int y = std::min(std::max(0, hoehe - h), hoehe * std::clamp(darstellung.yProzent, 0, 100) / 100);
    const int w = breite * std::clamp(darstellung.breiteProzent, 10, 100) / 100;
    const int x = std::min(std::max(0, breite - w), breite * std::clamp(darstellung.xProzent, 0, 100) / 100);
    setGeometry(QRect(bezug->mapToGlobal(QPoint(x, y)), QSize(w, h)));
}

QFont BauchbindeOverlay::schrift() const
{
    QFont f = font();
    if (!darstellung.schriftart.isEmpty())
        f.setFamily(darstellung.schriftart);
    return f;
}

int BauchbindeOverlay::schriftgroesseBerechnen(const QString& inhalt, const QSize& flaeche) const
{
    if (darstellung.schriftgroesse >= 1)
        return darstellung.schriftgroesse;
    int ergebnis = 8;
    int lo = 8;
    int hi = std::max(10, flaeche.height());
    QFont f = schrift();
    QTextDocument dokument;
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    dokument.setDefaultTextOption(option);
    dokument.setPlainText(inhalt);
    dokument.setTextWidth(flaeche.width());
    while (lo <= hi) {
        const int mitte = (lo + hi) / 2;
        f.setPixelSize(mitte);
        dokument.setDefaultFont(f);
        if (dokument.size().height() <= flaeche.height()) {
            ergebnis = mitte;
            lo = mitte + 1;
        } else {
            hi = mitte - 1;
        }
    }
    return ergebnis;
}

int BauchbindeOverlay::eckenradius(int hoehe)
{
    return hoehe >= 60 ? hoehe / 12 : 4;
}

QSize BauchbindeOverlay::innenabstand(int hoehe)
{
    if (hoehe < 72)
        return QSize(8, 4);
    const int p = hoehe / 8;
    return QSize(p, p / 2);
}

QColor BauchbindeOverlay::bandfarbe(const BauchbindeDarstellung& d)
{
    QColor band = QColor::fromString(d.hgFarbe);
    band.setAlpha(std::clamp(d.hgDeckkraft, 0, 100) * 255 / 100);
    return band;
}

void BauchbindeOverlay::paintEvent(QPaintEvent*)
{
    if (text.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const int h = height();
    const int radius = eckenradius(h);
    QPainterPath form;
    form.addRoundedRect(QRectF(0, 0, width(), h), radius, radius);
    p.fillPath(form, bandfarbe(darstellung));

    const QSize rand = innenabstand(h);
    const QRect textFlaeche(QPoint(rand.width(), rand.height()),
                            QPoint(width() - 1 - rand.width(), h - 1 - rand.height()));
    if (textFlaeche.isEmpty())
        return;
    QFont f = schrift();
    f.setPixelSize(schriftgroesseBerechnen(text, textFlaeche.size()));
    p.setFont(f);
    p.setPen(QColor::fromString(darstellung.textfarbe));
    p.setClipRect(textFlaeche);
    p.drawText(textFlaeche, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
}
