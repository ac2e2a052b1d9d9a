#pragma once

#include <QList>
#include <QString>

// Vocabulary and numbers of the settings that fit the operator's interface to
// small screens: position and look of the module tab bar, compact spacing and
// the share of the output picture that text may fill. Pure functions only, so
// the settings accessors, the control window and the output window agree on
// one set of stored texts and measures.
namespace Oberflaecheneinstellungen {

// Integer-backed so that any stored or passed number converts without
// undefined behaviour; values outside the enumerators fall back to 0.
enum Reiterlage : int {
    Oben = 0,
    Unten = 1,
    Links = 2,
    Rechts = 3,
};

enum Reiterdarstellung : int {
    SymbolUndText = 0,
    NurSymbole = 1,
    NurText = 2,
};

// Pixel measures of the control window's layouts.
struct Abstandsmass
{
    int rand;
    int abstand;
    int gruppenabstand;
    int zeilenhoehe;
};

QString textFuerLage(Reiterlage lage);
Reiterlage lageAusText(const QString& text);
QString textFuerDarstellung(Reiterdarstellung darstellung);
Reiterdarstellung darstellungAusText(const QString& text);
QList<QString> alleLagenTexte();
QList<QString> alleDarstellungenTexte();

// Text share in percent, kept within 50..100.
int flaechenanteilBegrenzen(int prozent);
double flaechenanteilAlsFaktor(int prozent);

Abstandsmass abstandsmassFuer(bool kompakt);
// Pixels that compact spacing saves for one column of `zeilen` rows of
// controls in `gruppen` groups.
int ersparnisPixel(int zeilen, int gruppen);

} // namespace Oberflaecheneinstellungen
