// Bible verse slides: one block per translation, each a reference line above
// its verse text, at the largest size that fits the text area.
#include "output/displaywindow.h"

#include "output/bibelfolienmaler.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

// Sizing and slide planning are delegated to BibelFolienMaler; the window supplies its own font,
// reference style, minimum size and language. versAnzeigen then runs one sequence: begin, empty
// the layout, obtain plan and image, fill the page, finish.
int DisplayWindow::referenzZeilenGroesse(int s, const QString& stufe)
{
    return BibelFolienMaler::referenzGroesse(s, stufe);
}

int DisplayWindow::versSchriftgroesseBerechnen(const QList<VersAnzeige>& bloecke, int breite, int hoehe) const
{
    return BibelFolienMaler::schriftgroesse(bloecke, versSchriftart, versReferenzDarstellung,
                                            versMindestSchriftgroesse, breite, hoehe,
                                            Stellenangabe::schreibweiseFuer(stellenSprache));
}

void DisplayWindow::versAnzeigen(const QList<VersAnzeige>& bloecke, double sekunden)
{
    // The closure holds its own copy of the blocks, since the caller's reference may be gone when
    // it runs. It replays with -1 instead of the original seconds.
    if (!neuaufbauLaeuft)
        neuaufbauHinterlegen(versSeite, [this, bloecke] { versAnzeigen(bloecke, -1); });
    qint64 rest = 0;
    const QPixmap vorher = textfolieBeginnen(&rest);
    Textfolienmass::layoutLeeren(versLayout);
    versHintergrundAktualisieren();

    const Textfolienvorgaben v = textfolienvorgaben(Textfolienart::Bibeltext);
    const BibelFolienMaler::Stellenvorgaben stellen = stellenvorgaben();
    Textfolienplan plan;
    QImage bild;
    // The key must cover whatever planen receives: blocks, reference settings and text settings.
    // An input left out would give differing slides the same key.
    textfolieHolen(BibelFolienMaler::fingerabdruck(bloecke, stellen) + QChar(0x1e) + v.fingerabdruck(),
                   [&] { return BibelFolienMaler::planen(bloecke, v, stellen); }, &plan, &bild);
    textseiteFuellen(versSeite, versLayout, plan, bild);
    textfolieAbschliessen(versSeite, sekunden, rest, vorher);
}
