#pragma once

#include "design/designsetstil.h"

#include <QPointer>
#include <QWidget>

// The overlay through which a design set reaches the audience. It lies over
// one page of the output window and paints a design-set slide over it; while
// no design set is chosen it stays hidden, so the window's own slide shows
// through unchanged. The output window owns exactly one.
class DesignsetSeite : public QWidget
{
    Q_OBJECT

public:
    // Which slide the page shows.
    enum class Art : int {
        Keine = 0,
        Vermeldung = 1,
        Termin = 2,
        Terminliste = 3,
        Countdown = 4
    };

    // Builds the page hidden, with the default style and no slide kind. It
    // paints its whole rectangle itself and never takes the mouse.
    explicit DesignsetSeite(QWidget* parent);

    const DesignsetStil& aktuellerStil() const { return stil; }
    Art aktuelleArt() const { return art; }

private:
    DesignsetStil stil;
    Art art = Art::Keine;
    // The page it lies over; reads as null once that page is gone.
    QPointer<QWidget> ziel;
};
