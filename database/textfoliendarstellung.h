#pragma once

#include <QString>

class Database;

// The four kinds of text slide; each has a look of its own.
enum class Textfolienart { Bibeltext, Liedtext, Vermeldung, Kalender };

// What every kind of text slide sets alike, as stored: the size (the least
// one for verses, songs and announcements, the title's for appointments),
// the font, the text colour, the alignment and the own background. The
// output window and the settings window read it whole, in one place.
struct TextfolienDarstellung
{
    int mindestPx = 24;
    QString schriftart;
    QString textfarbe = QStringLiteral("#FFFFFF");
    QString ausrichtung = QStringLiteral("zentriert");
    QString hintergrundTyp = QStringLiteral("keiner");
    QString hintergrundFarbe = QStringLiteral("#000000");
    QString hintergrundBildPfad;
};

// Reads the look of one kind whole: each value as that kind's own getter
// of Database gives it, its fallback included. `fehler` (when given)
// receives the first error text of the reads.
TextfolienDarstellung textfolienDarstellungLesen(Database& datenbank, Textfolienart art, QString* fehler = nullptr);
