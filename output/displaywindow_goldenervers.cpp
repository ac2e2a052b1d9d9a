// The memory-verse page of the output window: the control window hands over
// the look and then each step; the page paints it.
#include "output/displaywindow.h"

#include "memoryverse/goldenerverslogik.h"
#include "memoryverse/goldenerverswidget.h"

#include <QStackedWidget>

void DisplayWindow::goldenenVersAnzeigen(const QString& verstext, const QString& referenz, int stufe,
                                         const QString& modus, bool anfangsbuchstaben, unsigned int zufallsBasis,
                                         bool referenzMitlernen)
{
    // Stepping through a verse must feel immediate, so there is no snapshot
    // and no transition; the timers stop with the running content.
    laufendenInhaltBeenden();
    hintergrundAlsStandbild = false;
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
