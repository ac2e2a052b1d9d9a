#pragma once

#include <QColor>
#include <QString>

// Setting groups that are read and written whole, plus the look of a secondary
// line under a main text. Plain values: copying copies every member.

// Look of the countdown page.
struct ZeitDarstellung
{
    QString hintergrundTyp = QStringLiteral("keiner");
    QColor hintergrundFarbe = QColor(0x00, 0x00, 0x00);
    QString hintergrundBildPfad;
    // 0 = fitted automatically.
    int schriftgroessePx = 200;
    QString schriftart;
    QColor textfarbe = QColor(0xFF, 0xFF, 0xFF);
    // Colour of the last minute.
    QColor warnfarbe = QColor(0xFF, 0x6B, 0x3D);
};

// Where and at which size the screen export saves the output picture.
struct ExportEinstellungen
{
    // Empty = ask at the first export.
    QString ordner;
    bool pfadMerken = true;
    // Below 1 = the size of the output screen.
    int breite = 0;
    int hoehe = 0;
};

// Position (percent of the output area), colours and font of the lower third.
// Colours stay texts; whoever paints them parses them.
struct BauchbindeDarstellung
{
    int xProzent = 5;
    int yProzent = 72;
    int breiteProzent = 90;
    int hoeheProzent = 20;
    QString hgFarbe = QStringLiteral("#101418");
    int hgDeckkraft = 75;
    QString textfarbe = QStringLiteral("#FFFFFF");
    QString schriftart;
    // 0 = fitted automatically.
    int schriftgroesse = 0;
};

// Look of a secondary line (reference line, time line, source line) relative
// to its main text.
struct ZusatzzeilenDarstellung
{
    // "kleiner", "gleich" or "groesser".
    QString groesse = QStringLiteral("kleiner");
    // Empty = the font of the main text.
    QString schriftart;
    // Invalid = the colour of the main text.
    QColor farbe;
    bool kursiv = false;

    // True only for the three step words, compared exactly.
    static bool stufeIstGueltig(const QString& stufe);
    // Font size of the secondary line: "gleich" keeps the main size,
    // "groesser" takes four thirds of it, anything else `prozent` percent;
    // never below `minimum`.
    static int groesseBerechnen(int hauptgroesse, const QString& stufe, int minimum, int prozent);
};
