#pragma once

#include "database/einstellungsrecords.h"
#include "output/bauchbindekuerzung.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

// The lower third: a band of text over whatever the output shows. It is a
// window of its own (frameless, translucent, always on top, never taking the
// focus or the mouse), so that it stays above everything inside the output
// window, video surfaces included, and follows that window when it moves or
// changes size.
class BauchbindeOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit BauchbindeOverlay(QWidget* parent);

    // The window the band is placed against; null means the parent widget.
    void bezugsFensterSetzen(QWidget* fenster);
    // Shows the band with this text and look; again while shown replaces both.
    void anzeigen(const QString& text, const BauchbindeDarstellung& darstellung);
    // Hides the band and forgets its text.
    void ausblenden();
    // Shown with a text: an empty text shows a window that paints nothing.
    bool istSichtbar() const;
    void geometrieAktualisieren();
    // The pixel size of a text in an area of this size, without regard to
    // the output: a fixed size of the look where one line of it fits the
    // area's height, else the largest size that does; without a fixed size
    // the largest at which the whole text fits, at least 8. The band itself
    // writes at the size `satzBerechnen` decides.
    int schriftgroesseBerechnen(const QString& text, const QSize& flaeche) const;
    // The largest pixel size at which one line in this font fits a text
    // area of this height; at least 1.
    static int einzeiligHoechstens(const QFont& schrift, int flaechenhoehe);
    // The pixel size a band of this look writes in at most on an output of
    // this size when the look has a fixed size (0 without one): the fixed
    // size, or the largest that holds one line where the fixed one does
    // not. `grundschrift` is the font the band starts from.
    static int festeGroesseAufAusgabe(const BauchbindeDarstellung& darstellung, const QFont& grundschrift,
                                      const QSize& ausgabe);

    // What the band writes into a text area of this size on an output
    // `ausgabehoehe` pixels high. The size is decided once, against the
    // smallest size still read from the back of the room on that output
    // (`lesbareGroesse`): the text whole first, at the fixed size of the
    // look when that holds it, else at the largest size not below the
    // readable one that holds it (the fitted size likewise), with its own
    // lines where they fit, else each entry on lines of its own, else
    // running on; a fixed size below the readable one is raised to it.
    // Only where not even the
    // readable size holds the whole text is it shortened, at that size:
    // every entry (one translation, say) by the same share of its words and
    // each with "…", while the reference after its last "  —  " stays
    // whole. Every entry keeps at least its first word: where not even that
    // fits, the text is written smaller.
    struct Satz
    {
        int pixelgroesse = 8;
        QString text;
        // What the shortening left out; nothing when the text stands whole.
        BauchbindeAuslassung auslassung;
    };
    Satz satzBerechnen(const QSize& flaeche, int ausgabehoehe) const;
    // The same on the output the band lies over now (its reference window).
    Satz satzBerechnen(const QSize& flaeche) const;
    // What the band writes as it lies over its reference window now; an
    // empty decision without a text or a reference window.
    Satz aktuellerSatz() const;
    // The sizes a band of this look writes in on an output of this size:
    // the largest (a text of one line) and the smallest, below which it
    // shortens the text rather than write smaller. `fest` is the look's
    // fixed size (0 without one). `grundschrift` is the font the band
    // starts from.
    struct Groessen
    {
        int hoechstens = 0;
        int mindestens = 0;
    };
    static Groessen groessenAufAusgabe(const BauchbindeDarstellung& darstellung, const QFont& grundschrift,
                                       const QSize& ausgabe);
    // The smallest pixel size read from the back of the room on an output
    // this high: a line of a thirtieth of the output's height, never below
    // 8 px. Where a band of that output has room for a line of it, the band
    // writes no smaller; every other text on the projector uses the same
    // floor.
    static int lesbareGroesse(const QFont& schrift, int ausgabehoehe);
    // The height of the output the band lies over; 0 without one.
    int ausgabeHoehe() const;
    // The band's place inside a reference window of this size.
    QRect bandRechteck(const QSize& bezug) const;
    static QRect bandRechteck(const BauchbindeDarstellung& darstellung, const QSize& bezug);
    // Where a band of this size writes: inside its inner margins.
    static QRect textRechteck(const QSize& band);
    // Paints the band as it shows, into a painter whose origin is the
    // band's top left corner: for the screen export, which takes the band
    // into the picture of the output.
    void zeichnen(QPainter& maler, const QSize& groesse) const;

    QString aktuellerText() const { return text; }
    // The corner radius and the inner margins (horizontal, vertical) of a
    // band of this height, and the band's colour of a look.
    static int eckenradius(int hoehe);
    static QSize innenabstand(int hoehe);
    static QColor bandfarbe(const BauchbindeDarstellung& darstellung);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont schrift() const;
    static QFont schrift(const QFont& grundschrift, const BauchbindeDarstellung& darstellung);
    // Whether the text fits the area at this pixel size, neither taller nor
    // wider.
    bool passt(const QString& inhalt, const QSize& flaeche, int pixelgroesse) const;
    // The text whole as it fits the area at this size: with its own line
    // breaks, with its entries one a line (`zeilen`), or running on over
    // the band's lines; false when none of them fits.
    bool ganzWaehlen(const QString& zeilen, const QSize& flaeche, int pixelgroesse, Satz* satz) const;
    // The text, whole or shortened, that fits the area at this size; false
    // when none does.
    bool waehlen(const QString& zeilen, const QSize& flaeche, int pixelgroesse, Satz* satz) const;
    // The decision `satzBerechnen` remembers.
    Satz satzEntscheiden(const QSize& flaeche, int ausgabehoehe) const;

    // Below this no text is written, whatever else does not fit.
    static constexpr int kleinsteNotgroesse = 4;

    QWidget* bezugsFenster = nullptr;
    bool aktiv = false;
    QString text;
    BauchbindeDarstellung darstellung;
    // The last text set, and what it was set for.
    mutable QString satzSchluessel;
    mutable Satz satzGemerkt;
};
