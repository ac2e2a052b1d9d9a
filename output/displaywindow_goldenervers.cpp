// The memory-verse page of the output window: the control window hands over
// the look and then each step; the page paints it.
#include "output/displaywindow.h"

#include "app/monotonuhr.h"

#include "memoryverse/goldenerverslogik.h"
#include "memoryverse/goldenerverswidget.h"

#include <QStackedWidget>

void DisplayWindow::goldenenVersAnzeigen(const QString& verstext, const QString& referenz, int stufe,
                                         const QString& modus, bool anfangsbuchstaben, unsigned int zufallsBasis,
                                         bool referenzMitlernen)
{
    // Stepping through a verse must feel immediate, so there is no snapshot
    // and no transition; the timers stop with the running content. A step
    // of the verse on the page keeps its display time (running or held), so
    // that stepping does not hold up a playlist that goes on after it.
    qint64 behalteneRestMs = 0;
    const bool schritt = zeigtGoldenenVers() && verstext == goldenerVersText && referenz == goldenerVersReferenz;
    // A step shows the same verse; another verse takes the projector.
    if (!schritt)
        projektorInhaltNeu();
    if (schritt) {
        if (standbildTimer.isActive())
            behalteneRestMs = qMax<qint64>(1, standbildTimer.interval() - (Monotonuhr::jetztMs() - standbildBeginnMs));
        else if (standbildRestMs > 0)
            behalteneRestMs = -standbildRestMs;
    }
    laufendenInhaltBeenden();
    goldenerVersText = verstext;
    goldenerVersReferenz = referenz;
    if (behalteneRestMs > 0) {
        standbildBeginnMs = Monotonuhr::jetztMs();
        standbildTimer.start(static_cast<int>(behalteneRestMs));
    } else if (behalteneRestMs < 0) {
        standbildRestMs = -behalteneRestMs;
    }
    goldenerVersSeite->referenzMitlernenSetzen(referenzMitlernen);
    goldenerVersSeite->versSetzen(verstext, referenz);
    goldenerVersSeite->lernzustandSetzen(stufe, GoldenerVersLogik::modusAusText(modus), anfangsbuchstaben,
                                         zufallsBasis);
    seiten->setCurrentWidget(goldenerVersSeite);
}

void DisplayWindow::goldenerVersDarstellungSetzen(const GoldenerVersDarstellung& darstellung)
{
    goldenerVersSeite->darstellungSetzen(darstellung);
}

bool DisplayWindow::zeigtGoldenenVers() const
{
    return goldenerVersSeite && seiten && seiten->currentWidget() == goldenerVersSeite;
}
