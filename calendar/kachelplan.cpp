/*
 * Supplies the fonts for drawing a finished plan and adds up the appointments its tiles hold or
 * leave out. All fonts come from kachelschrift(), which Kachelmass also uses for measuring. The
 * two must agree, or lines broken for one font would be drawn in another.
 */
#include "calendar/kachelplan.h"

QFont kachelschrift(const QString& familie, int px, bool fett, bool kursiv)
{
    QFont f(familie);
    // Qt does not accept a pixel size of 0, which is what a fresh plan holds.
    f.setPixelSize(qMax(1, px));
    f.setItalic(kursiv);
    if (fett)
        f.setWeight(QFont::Bold);
    return f;
}

QFont Kachelplan::schrift(KachelzeilenArt art) const
{
    switch (art) {
    case KachelzeilenArt::Tageskopf:
        return kachelschrift(titelFamilie, kopfPx, true);
    case KachelzeilenArt::Zeit: {
        QFont f = kachelschrift(zeitFamilie, zeitPx, false, zeitKursiv);
        // The same spacing as in Kachelmass::groessen(); a change here has to be made there too.
        f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        return f;
    }
    case KachelzeilenArt::Titel:
        return kachelschrift(titelFamilie, titelPx, true);
    case KachelzeilenArt::Ort:
    case KachelzeilenArt::Beschreibung:
    case KachelzeilenArt::Weitere:
        break;
    }
    return kachelschrift(textFamilie, textPx, false);
}

QFont Kachelplan::ueberschriftSchrift() const
{
    QFont f = kachelschrift(allgemeineFamilie, kopfPx, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    return f;
}

QFont Kachelplan::weitereSchrift() const
{
    return kachelschrift(allgemeineFamilie, textPx, false);
}

int Kachelplan::gezeigteTermine() const
{
    int summe = 0;
    for (const Kachelgruppe& g : gruppen) {
        for (const Kachel& k : g.kacheln)
            summe += k.termine;
    }
    return summe;
}

int Kachelplan::inKachelnGenannt() const
{
    int summe = 0;
    for (const Kachelgruppe& g : gruppen) {
        for (const Kachel& k : g.kacheln)
            summe += k.ausgelassen;
    }
    return summe;
}
