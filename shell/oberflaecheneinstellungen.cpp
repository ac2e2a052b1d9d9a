/*
 * Converts the tab bar settings between enum values and stored texts, limits the text share and
 * calculates what compact spacing saves. Both directions of a conversion use the same list, in
 * which the position of a text equals its enum value, so a written text reads back as the same
 * value. Apart from those constant lists nothing is kept between calls.
 */
#include "shell/oberflaecheneinstellungen.h"

#include <algorithm>

namespace Oberflaecheneinstellungen {

namespace {

// The order must follow Reiterlage: "links" stands at index 2 because Links is 2.
const QList<QString>& lagenTexte()
{
    static const QList<QString> texte{QStringLiteral("oben"), QStringLiteral("unten"),
                                      QStringLiteral("links"), QStringLiteral("rechts")};
    return texte;
}

const QList<QString>& darstellungenTexte()
{
    static const QList<QString> texte{QStringLiteral("symbol_text"), QStringLiteral("nur_symbole"),
                                      QStringLiteral("nur_text")};
    return texte;
}

// Index of the normalised text among `texte`, skipping index 0: the first text
// is only ever the fallback, so it never needs to match.
int indexAusText(const QList<QString>& texte, const QString& text)
{
    // Case and outer blanks do not count: " Links " is found at index 2, while an unknown or empty
    // text gives 0.
    const QString gesucht = text.trimmed().toLower();
    for (int i = 1; i < texte.size(); ++i) {
        if (texte.at(i) == gesucht)
            return i;
    }
    return 0;
}

QString textFuerIndex(const QList<QString>& texte, int index)
{
    return (index > 0 && index < texte.size()) ? texte.at(index) : texte.first();
}

constexpr Abstandsmass normal{9, 6, 12, 30};
constexpr Abstandsmass kompaktMass{4, 3, 6, 26};

// The gaps lie between rows and between groups, hence one less than their count. Three rows in two
// groups take 18 + 90 + 12 + 12 = 132 pixels normally and 8 + 78 + 6 + 6 = 98 compact, a saving of
// 34.
int spaltenhoehe(const Abstandsmass& m, int zeilen, int gruppen)
{
    return 2 * m.rand + zeilen * m.zeilenhoehe + std::max(zeilen - 1, 0) * m.abstand
        + std::max(gruppen - 1, 0) * m.gruppenabstand;
}

} // namespace

QString textFuerLage(Reiterlage lage)
{
    return textFuerIndex(lagenTexte(), static_cast<int>(lage));
}

Reiterlage lageAusText(const QString& text)
{
    return static_cast<Reiterlage>(indexAusText(lagenTexte(), text));
}

QString textFuerDarstellung(Reiterdarstellung darstellung)
{
    return textFuerIndex(darstellungenTexte(), static_cast<int>(darstellung));
}

Reiterdarstellung darstellungAusText(const QString& text)
{
    return static_cast<Reiterdarstellung>(indexAusText(darstellungenTexte(), text));
}

QList<QString> alleLagenTexte()
{
    return lagenTexte();
}

QList<QString> alleDarstellungenTexte()
{
    return darstellungenTexte();
}

int flaechenanteilBegrenzen(int prozent)
{
    return std::clamp(prozent, 50, 100);
}

double flaechenanteilAlsFaktor(int prozent)
{
    return static_cast<double>(flaechenanteilBegrenzen(prozent)) / 100.0;
}

Abstandsmass abstandsmassFuer(bool kompakt)
{
    return kompakt ? kompaktMass : normal;
}

int ersparnisPixel(int zeilen, int gruppen)
{
    // Negative counts are taken as 0; with no rows at all the margins still differ by 18 - 8 = 10
    // pixels.
    const int z = std::max(zeilen, 0);
    const int g = std::max(gruppen, 0);
    return spaltenhoehe(normal, z, g) - spaltenhoehe(kompaktMass, z, g);
}

} // namespace Oberflaecheneinstellungen
