#pragma once

#include "design/designinhalte.h"
#include "design/designsetstil.h"

#include <QPointer>
#include <QWidget>

class Database;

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
    QWidget* aktuellesZiel() const { return ziel; }
    // The appointment records last handed over, kept also while hidden.
    const DesignTermin& aktuellerTermin() const { return termin; }
    const DesignTerminliste& aktuelleTerminliste() const { return terminliste; }

    // Takes a style; a valid one shows the page over its host when there is
    // a slide, the classic one (empty id) hides it.
    void stilSetzen(const DesignsetStil& neu);

    // Store the record, lie over `host` with that slide kind and repaint. A
    // null host detaches and hides the page; the record stays stored.
    void vermeldungSetzen(QWidget* host, const DesignVermeldung& daten);
    void terminSetzen(QWidget* host, const DesignTermin& daten);
    void terminlisteSetzen(QWidget* host, const DesignTerminliste& daten);
    // Repaints only when something visible changed.
    void countdownSetzen(QWidget* host, const DesignCountdown& daten);

    void einhaengen(QWidget* host, Art neueArt);
    void sichtbarkeitNachziehen();

    // The style of the design set and mood chosen in the settings; the
    // default style when none is chosen or on failure (reason in `fehler`).
    static DesignsetStil ausEinstellungen(Database* db, QString* fehler = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DesignsetStil stil;
    Art art = Art::Keine;
    // The page it lies over; reads as null once that page is gone.
    QPointer<QWidget> ziel;
    DesignVermeldung vermeldung;
    DesignTermin termin;
    DesignTerminliste terminliste;
    DesignCountdown countdown;
};
