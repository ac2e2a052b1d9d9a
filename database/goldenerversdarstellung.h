#pragma once

#include <QString>

// How memory verses look on the output. Colours are colour-name texts;
// storage neither parses nor tests them.
struct GoldenerVersDarstellung
{
    int mindestSchriftgroessePx = 32;
    QString schriftart;                                  // empty: the page's own font
    QString textfarbe = QStringLiteral("#FFFFFF");
    QString linienfarbe = QStringLiteral("#FFC107");     // lines of hidden words
    QString ausrichtung = QStringLiteral("zentriert");   // "links", "zentriert" or "rechts"
    QString hintergrundTyp = QStringLiteral("keiner");   // "keiner", "farbe" or "bild"
    QString hintergrundFarbe = QStringLiteral("#000000");
    QString hintergrundBildPfad;
    QString referenzGroesse = QStringLiteral("kleiner"); // "kleiner", "gleich" or "groesser"
    QString referenzSchriftart;                          // empty: as the verse
    QString referenzFarbe;                               // empty: as the verse
    bool referenzKursiv = true;
};
