#pragma once

#include "database/liedabschnittanzeige.h"
#include "output/textfolienplan.h"
#include "output/textfolienvorgaben.h"

#include <QList>
#include <QString>

// Fits the text of a song slide: lines keep their own breaks and wrap only
// when they are too wide even at the smallest size.
class LiedFolienMaler
{
public:
    LiedFolienMaler() = delete;

    // The largest size at which the widest line fits `breite` and all lines
    // fit `hoehe`; the minimum when even it does not fit.
    static int schriftgroesse(const QList<QString>& zeilen, const QString& schriftart, int mindestPx, int breite,
                              int hoehe);
    // The lines as set at `px`: a line that fits `breite` stays as it is; a
    // wider one breaks between words (inside a word only when the word alone
    // is wider), so that no text runs past the edge of the projector.
    static QList<QString> zeilenSetzen(const QList<QString>& zeilen, const QString& schriftart, int px,
                                       int breite);
    // The page of a song slide: the section fitted to the text area, the
    // rights line at the foot when there is one; below the smallest size
    // only when the section would otherwise run past the foot of the text
    // area. Safe on any thread.
    static Textfolienplan planen(const LiedAbschnittAnzeige& anzeige, const Textfolienvorgaben& vorgaben);
    // What of a slide shapes its page, in one text.
    static QString fingerabdruck(const LiedAbschnittAnzeige& anzeige);
};
