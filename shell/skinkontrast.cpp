/*
 * Measures how readable a skin is by comparing fixed pairs of its colours and its action buttons.
 * For each pair kontrastPruefen fetches the stored texts, deckendeFarben breaks them into opaque
 * colours, and kleinsterKontrast keeps the worst combination. The result puts the measured value
 * beside the required minimum and passes no judgement, so the caller has to compare the two.
 */
#include "shell/skin.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The first two members are keys into Skin::farben, not colours; a mistyped key would find an
// empty value and count as not measurable.
struct Pruefzeile
{
    const char* vordergrund;
    const char* hintergrund;
    double mindestkontrast;
    const char* beschreibung;
};

// WCAG 2.0 level AA: 4.5 for normal text, 3.0 for large or bold text and for
// graphical parts.
const Pruefzeile paare[] = {
    {"text", "flaeche", 4.5, "Text in Eingabefeldern und Listen"},
    {"text", "flaeche_panel", 4.5, "Text auf den Spalten"},
    {"text", "fenster", 4.5, "Text direkt auf dem Fenster"},
    {"text", "flaeche_erhoben", 4.5, "Beschriftung normaler Buttons"},
    {"text", "flaeche_popup", 4.5, "Menues und Aufklapplisten"},
    {"text_gedaempft", "flaeche_panel", 4.5, "Ueberschriften der Spalten"},
    {"text_gedaempft", "flaeche_deaktiviert", 4.5, "Reiter allgemein, ruhend"},
    {"text_hinweis", "flaeche_panel", 4.5, "Hinweiszeilen"},
    {"auswahl_text", "auswahl", 4.5, "Gewaehlter Listeneintrag"},
    {"reiter_text", "reiter_flaeche", 4.5, "Modul-Reiter, ruhend"},
    {"reiter_aktiv", "reiter_aktiv_flaeche", 4.5, "Modul-Reiter, gewaehlt"},
    {"abschnitt", "flaeche", 4.5, "Abschnitt in der Playlist"},
    {"live", "flaeche", 4.5, "LIVE-Markierung in der Playlist"},
    {"uhr_text", "uhr_grund", 3.0, "Uhr (grosse Schrift)"},
    {"hinweisbox_text", "hinweisbox_grund", 4.5, "Hinweis-Box Steuerung"},
    {"hinweisbox_warn_text", "hinweisbox_warn_grund", 4.5, "Hinweis-Box Sonderfall"},
    {"tief_text", "flaeche_tief", 4.5, "Text in der Vorschau-Flaeche"},
    {"akzent", "flaeche_erhoben", 3.0, "Transport-Symbole"},
    {"akzent", "flaeche", 3.0, "Reiter allgemein, gewaehlt"},
    {"akzent_text", "akzent", 4.5, "Betonte Schaltflaeche"},
    {"rahmen_bedien", "flaeche", 3.0, "Rand eines leeren Ankreuzfelds"},
    {"akzent", "flaeche", 3.0, "Gesetztes Ankreuzfeld gegen Grund"},
    {"haken_farbe", "akzent", 3.0, "Haken im gesetzten Feld"},
    {"rahmen_fokus", "flaeche", 3.0, "Fokusrahmen"},
    {"status_ok", "flaeche_panel", 3.0, "Zustand stimmt (fett)"},
    {"status_abweichung", "flaeche_panel", 3.0, "Zustand weicht ab (fett)"},
    {"fehler_text", "flaeche_panel", 4.5, "Fehlertext"},
    {"fehler_text", "flaeche", 4.5, "Fehlertext in Listen"},
    {"trennlinie", "flaeche", 3.0, "Trennlinie in der Playlist (fett)"},
    {"aktion_text", "warn", 3.0, "Eingerasteter Umschalter"},
};

// Stands for "nothing measurable": a value without any colour cannot fail.
constexpr double keinMesswert = 1e9;

// Each foreground colour is compared with each background colour, so a gradient is rated by its
// worst stop: one text colour on a gradient of two stops gives two measurements. If either side
// has no colour, the loops measure nothing and keinMesswert remains, which lies above any required
// minimum.
double kleinsterKontrast(const QString& vordergrund, const QString& hintergrund, const QString& unterlage)
{
    const QStringList vorne = SkinManager::deckendeFarben(vordergrund, unterlage);
    const QStringList hinten = SkinManager::deckendeFarben(hintergrund, unterlage);
    double kleinster = keinMesswert;
    for (const QString& v : vorne) {
        for (const QString& h : hinten)
            kleinster = std::min(kleinster, SkinManager::kontrast(QColor::fromString(v), QColor::fromString(h)));
    }
    return kleinster;
}

} // namespace

// Returns the colours found in `wert` as opaque "#RRGGBB" texts, the rgba values first and the
// plain hex values after them, so the order may differ from that in the text. Contrast is defined
// for opaque colours, hence the blending with `unterlage`.
QStringList SkinManager::deckendeFarben(const QString& wert, const QString& unterlage)
{
    static const QRegularExpression rgbaMuster(
        QStringLiteral("rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*([\\d.]+)\\s*\\)"));
    static const QRegularExpression hexMuster(QStringLiteral("#([0-9A-Fa-f]{6})"));

    const QColor basis = QColor::fromString(unterlage);
    // A backing that cannot be read as a colour counts as black.
    const int basisKanal[3] = {basis.isValid() ? basis.red() : 0, basis.isValid() ? basis.green() : 0,
                               basis.isValid() ? basis.blue() : 0};

    QStringList farben;
    auto it = rgbaMuster.globalMatch(wert);
    while (it.hasNext()) {
        const QRegularExpressionMatch treffer = it.next();
        bool ok = false;
        // The pattern also lets through texts such as "1.2.3", which are no number; they count as
        // fully transparent and leave just the backing.
        double alpha = treffer.captured(4).toDouble(&ok);
        if (!ok)
            alpha = 0.0;
        int ergebnis[3];
        bool gueltig = true;
        for (int i = 0; i < 3; ++i) {
            int kanal = treffer.captured(i + 1).toInt(&ok);
            if (!ok)
                kanal = 0;
            // Ordinary alpha blending: over the backing #808080, "rgba(255, 255, 255, 0.5)" gives
            // 128 * 0.5 + 255 * 0.5 = 191.5, rounded to 192, so "#C0C0C0".
            ergebnis[i] = static_cast<int>(std::lround(basisKanal[i] * (1.0 - alpha) + kanal * alpha));
            gueltig = gueltig && ergebnis[i] >= 0 && ergebnis[i] <= 255;
        }
        // An alpha above 1 or an oversized channel can leave 0..255. Such a result is replaced by
        // black before a QColor is built from it.
        farben << (gueltig ? QColor(ergebnis[0], ergebnis[1], ergebnis[2]).name().toUpper()
                           : QStringLiteral("#000000"));
    }

    QString rest = wert;
    rest.remove(rgbaMuster);
    auto hexIt = hexMuster.globalMatch(rest);
    while (hexIt.hasNext())
        farben << hexIt.next().captured().toUpper();
    return farben;
}

QList<KontrastPaar> SkinManager::kontrastPruefen(const Skin& skin)
{
    // The backing that half-transparent colours are blended with, both in the pairs and in the
    // actions; medium grey stands in if the skin names none.
    const QString unterlage = skin.farben.value(QStringLiteral("kontrast_unterlage"), QStringLiteral("#808080"));

    QList<KontrastPaar> ergebnis;
    for (const Pruefzeile& zeile : paare) {
        const QString vorneSchluessel = QString::fromLatin1(zeile.vordergrund);
        const QString hintenSchluessel = QString::fromLatin1(zeile.hintergrund);
        // The word "transparent" contains no colour, so without the replacement below the pair
        // would count as not measurable instead of being checked against the window.
        QString hinten = skin.farben.value(hintenSchluessel);
        // A transparent surface shows the window below it.
        if (hinten.trimmed() == QLatin1String("transparent"))
            hinten = skin.farben.value(QStringLiteral("fenster"));
        const QString vorne = skin.farben.value(vorneSchluessel);
        ergebnis.append({QString::fromUtf8(zeile.beschreibung),
                         vorneSchluessel + QStringLiteral(" / ") + hintenSchluessel,
                         kleinsterKontrast(vorne, hinten, unterlage), zeile.mindestkontrast});
    }

    const QString aktionText = skin.farben.value(QStringLiteral("aktion_text"));
    for (const auto& aktion : skin.aktionen) {
        // The label has to stay readable at rest and under the mouse, so both colours enter one
        // measurement. With a gradient their darkened ends join them, which makes at least four
        // backgrounds.
        QStringList hintergruende = {aktion.second.first, aktion.second.second};
        if (skin.aktionVerlauf) {
            // The gradient's dark end must carry the label as well.
            hintergruende << abdunkeln(aktion.second.first, 0.22) << abdunkeln(aktion.second.second, 0.22);
        }
        // Joining with blanks makes one text from which deckendeFarben picks the colours again, so
        // the smallest contrast covers the whole action in a single entry.
        ergebnis.append({QStringLiteral("Aktion %1 (inkl. hover)").arg(aktion.first),
                         QStringLiteral("aktion_text / ") + aktion.first,
                         kleinsterKontrast(aktionText, hintergruende.join(QLatin1Char(' ')), unterlage), 4.5});
    }
    return ergebnis;
}
