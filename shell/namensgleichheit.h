#pragma once

#include <QString>

class QWidget;

// A file is about to be opened into something whose name is already taken
// here (a playlist, a competition). Opening the same file twice must not
// quietly leave two look-alikes side by side, so the operator chooses.
enum class Namensgleichheit { Vorhandene, Kopie, Abbrechen };

struct NamensgleichheitsTexte
{
    QString titel;
    QString text;             // names what is already there
    QString frage;            // names the copy's name
    QString vorhandeneKnopf;
    QString kopieKnopf;
};

// Asks with a plain-text box (names come from files and must never turn
// into markup); Cancel and Escape give `Abbrechen`.
Namensgleichheit namensgleichheitFragen(QWidget* eltern, const NamensgleichheitsTexte& texte);
