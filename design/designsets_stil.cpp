/*
 * Flattens a design set and one of its moods into a single style, and holds the colour arithmetic
 * this needs. aufloesen() picks the mood, then resolves ground and text before the other colours,
 * because several fallbacks are mixed from those two. Ground and text are the only compulsory
 * colours: if either is missing, or the set has no id, the caller gets a default style and an
 * error text. The remaining colours and the font roles fall back step by step, so the order of the
 * assignments matters.
 */
#include "design/designsets.h"

#include "app/fehlertext.h"
#include "design/designsetintern.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace designsetintern {

QColor mischen(const QColor& a, const QColor& b, double anteil)
{
    // NaN is caught first because std::clamp would let it through. A share of 0 gives a, 1 gives
    // b, and 0.25 from black to white gives 0.25 in each channel; alpha is not carried over.
    const double t = std::isnan(anteil) ? 0.0 : std::clamp(anteil, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1.0 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1.0 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1.0 - t) + b.blueF() * t));
}

double relativeLeuchtdichte(const QColor& farbe)
{
    // Undoes the sRGB curve before weighting, as WCAG defines it: a channel of 0.5 becomes about
    // 0.214. The three weights add up to 1, so black gives 0 and white gives 1.
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(farbe.redF()) + 0.7152 * linear(farbe.greenF()) + 0.0722 * linear(farbe.blueF());
}

bool istHexFarbe(const QString& text)
{
    // Anchored, so the whole string must match; short forms such as "#abc", eight-digit values and
    // colour names are refused.
    static const QRegularExpression muster(QRegularExpression::anchoredPattern(QStringLiteral("#[0-9A-Fa-f]{6}")));
    return muster.match(text).hasMatch();
}

} // namespace designsetintern

namespace {

using designsetintern::istHexFarbe;
using designsetintern::mischen;

// Turns colour references into colours inside one resolution: a literal, a
// mood entry (itself a literal or a palette key) or a palette entry.
class Farbsuche
{
public:
    Farbsuche(const Designset& set, const DesignsetStimmung& stimmung)
        : set(set)
        , stimmung(stimmung)
    {
    }

    // The mood is asked before the palette, so a mood entry hides a palette entry of the same key.
    // With "text" set to "hell" in the mood and "hell" set to "#FFFFFF" in the palette, "text"
    // gives white. Anything unresolved comes back as an invalid colour, which callers replace
    // through oder().
    QColor operator()(const QString& bezug) const
    {
        if (bezug.startsWith(QLatin1Char('#')))
            return literal(bezug);
        const auto eintrag = stimmung.farben.constFind(bezug);
        if (eintrag != stimmung.farben.constEnd()) {
            if (eintrag->startsWith(QLatin1Char('#')))
                return literal(*eintrag);
            // Goes to the palette only, not back to the mood, so an entry that names itself or
            // another mood entry cannot loop.
            return palette(*eintrag);
        }
        return palette(bezug);
    }

private:
    static QColor literal(const QString& text) { return istHexFarbe(text) ? QColor::fromString(text) : QColor(); }

    QColor palette(const QString& schluessel) const
    {
        const auto wert = set.farben.constFind(schluessel);
        return wert != set.farben.constEnd() ? literal(*wert) : QColor();
    }

    // Held by reference, so set and mood must outlive the lookup; aufloesen() keeps its mood in a
    // local variable for this.
    const Designset& set;
    const DesignsetStimmung& stimmung;
};

QColor oder(const QColor& farbe, const QColor& ersatz)
{
    return farbe.isValid() ? farbe : ersatz;
}

} // namespace

QString Designsets::vorgabeStimmung(const Designset& set)
{
    const QString dunkel = QStringLiteral("dunkel");
    if (set.stimmungen.contains(dunkel))
        return dunkel;
    // Without "dunkel" the first key in sort order wins. With no moods at all the name is empty,
    // and aufloesen() can then find its colours only in the palette.
    return set.stimmungen.isEmpty() ? QString() : set.stimmungen.firstKey();
}

DesignsetStil Designsets::aufloesen(const Designset& set, const QString& stimmung, QString* fehler)
{
    if (set.id.isEmpty()) {
        fehlerSetzen(fehler, tr("Kein Designset."));
        return DesignsetStil();
    }
    // An unknown mood is replaced without an error; stil.stimmung records the one really used.
    const QString schluessel = set.stimmungen.contains(stimmung) ? stimmung : vorgabeStimmung(set);
    const DesignsetStimmung gewaehlt = set.stimmungen.value(schluessel);
    const Farbsuche farbe(set, gewaehlt);

    DesignsetStil stil;
    stil.grund = farbe(QStringLiteral("grund"));
    stil.text = farbe(QStringLiteral("text"));
    if (!stil.grund.isValid() || !stil.text.isValid()) {
        fehlerSetzen(fehler,
                     tr("Die Stimmung \"%1\" von \"%2\" nennt keinen Grund oder keine Textfarbe.").arg(schluessel, set.name));
        return DesignsetStil();
    }
    stil.id = set.id;
    stil.name = set.name;
    stil.stimmung = schluessel;

    // Also decides the default logo further down, so a change of this threshold affects both
    // surface and logo.
    const bool hellerGrund = stil.grund.lightnessF() > 0.5;
    stil.flaeche = oder(farbe(QStringLiteral("flaeche")),
                        hellerGrund ? stil.grund.darker(106) : mischen(stil.grund, stil.text, 0.06));
    stil.text2 = oder(farbe(QStringLiteral("text2")), stil.text);
    // Needs text2 to be settled already, since the fallback lies a quarter of the way from it to
    // the ground.
    stil.text3 = oder(farbe(QStringLiteral("text3")), mischen(stil.text2, stil.grund, 0.25));
    stil.betont = oder(farbe(QStringLiteral("betont")), stil.text);
    stil.linie = oder(farbe(QStringLiteral("linie")), mischen(stil.grund, stil.text, 0.14));

    // A mood's own entry comes first, then the one under the empty key, which serves every mood
    // without its own. After that come the "warnung" colour of mood or palette and finally a fixed
    // orange.
    const QString warnbezug = set.warnung.contains(schluessel) ? set.warnung.value(schluessel)
                                                                 : set.warnung.value(QString());
    const QColor setWarnung = warnbezug.isEmpty() ? QColor() : farbe(warnbezug);
    stil.warnung = oder(setWarnung, oder(farbe(QStringLiteral("warnung")), QColor(0xFF, 0x6B, 0x3D)));

    static const QColor medaillenVorgabe[3] = {QColor(0xE8, 0xB6, 0x4A), QColor(0xC7, 0xCD, 0xD6),
                                               QColor(0xC9, 0x8B, 0x5A)};
    for (int i = 0; i < 3; ++i) {
        stil.medaillen[i] = oder(farbe(set.medaillen.value(i)), medaillenVorgabe[i]);
        QString bezug;
        // Three or more entries give each medal its own text colour; with one or two, the first
        // applies to all three medals.
        if (set.medaillenText.size() >= 3)
            bezug = set.medaillenText.at(i);
        else if (!set.medaillenText.isEmpty())
            bezug = set.medaillenText.first();
        const QColor gewaehlteFarbe = bezug.isEmpty() ? QColor() : farbe(bezug);
        // Picks white on darker medals and near-black on lighter ones. The default gold has a
        // luminance of about 0.51 and gets dark text, the default bronze about 0.32 and gets
        // white.
        const QColor vorgabe = designsetintern::relativeLeuchtdichte(stil.medaillen[i]) <= 0.35
                                   ? QColor(0xFF, 0xFF, 0xFF)
                                   : QColor(0x14, 0x17, 0x1C);
        stil.medaillenText[i] = oder(gewaehlteFarbe, vorgabe);
    }

    // Each role may fall back to one set above it, so this order must stay: a missing "datumZeit"
    // takes "zahl", that takes "titel", and that takes "text".
    stil.schriftText = set.rollen.value(QStringLiteral("text"), DesignsetSchriftrolle());
    stil.schriftTitel = set.rollen.value(QStringLiteral("titel"), stil.schriftText);
    stil.schriftZahl = set.rollen.value(QStringLiteral("zahl"), stil.schriftTitel);
    stil.schriftEinheit = set.rollen.value(QStringLiteral("einheit"), stil.schriftText);
    stil.schriftDatumZeit = set.rollen.value(QStringLiteral("datumZeit"), stil.schriftZahl);

    stil.masseRand = set.masseRand;
    stil.masseRadius = set.masseRadius;
    stil.masseLinie = set.masseLinie;
    stil.masseMindestschrift = set.masseMindestschrift;
    stil.fortschritt = set.fortschritt;
    stil.akzentform = set.akzentform;
    stil.schatten = set.schatten == QLatin1String("weich");

    // A light logo on a dark ground, a dark logo on a light ground.
    const QString logoSchluessel = !gewaehlt.logo.isEmpty() ? gewaehlt.logo
                                                            : (hellerGrund ? QStringLiteral("dunkel") : QStringLiteral("hell"));
    const QString logoDatei = set.logos.value(logoSchluessel);
    if (!logoDatei.isEmpty() && !set.ordner.isEmpty()) {
        const QString pfad = QDir(set.ordner).filePath(logoDatei);
        // logoPfad is set only for a file that exists.
        if (QFileInfo::exists(pfad))
            stil.logoPfad = pfad;
    }

    // Iterates over copies because the path is rewritten and the set must stay unchanged. The
    // joined path is also the key under which schriftenLaden() and schrift() find the font.
    for (DesignsetSchriftdatei datei : set.schriftdateien) {
        if (!set.ordner.isEmpty())
            datei.datei = QDir(set.ordner).filePath(datei.datei);
        stil.schriftdateien.append(datei);
    }
    return stil;
}
