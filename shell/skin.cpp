/*
 * Turns the JSON description of a skin into a checked Skin record, holds the active record of the
 * process and does the colour arithmetic for it. laden reads the resource, copies its members and
 * compares the result with the mandatory lists; it fills in the id last, once nothing was found
 * missing. setzen and aktiv use that id to tell success from failure and share one static record
 * without a lock, which ties them to a single thread. Skin::farbe sends stored texts through
 * ersteFarbe, so a gradient or rgba text can stand where one colour is needed.
 */
#include "shell/skin.h"
#include "shell/skinintern.h"

#include "app/fehlertext.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What every skin file must contain. The order is the order in which missing
// keys are reported.
const QStringList PFLICHTFARBEN = {
    QStringLiteral("fenster"), QStringLiteral("grund"), QStringLiteral("flaeche"),
    QStringLiteral("flaeche_panel"), QStringLiteral("rahmen_panel"), QStringLiteral("flaeche_popup"),
    QStringLiteral("flaeche_erhoben"), QStringLiteral("flaeche_erhoben_hover"),
    QStringLiteral("flaeche_gedrueckt"), QStringLiteral("tief_text"), QStringLiteral("flaeche_tief"),
    QStringLiteral("flaeche_deaktiviert"), QStringLiteral("rahmen"), QStringLiteral("rahmen_licht"),
    QStringLiteral("rahmen_fokus"), QStringLiteral("rahmen_bedien"), QStringLiteral("text"),
    QStringLiteral("text_gedaempft"), QStringLiteral("text_hinweis"), QStringLiteral("text_deaktiviert"),
    QStringLiteral("akzent"), QStringLiteral("akzent_text"), QStringLiteral("auswahl"),
    QStringLiteral("auswahl_text"), QStringLiteral("hover_flaeche"), QStringLiteral("reiter_flaeche"),
    QStringLiteral("reiter_text"), QStringLiteral("reiter_aktiv"), QStringLiteral("reiter_aktiv_flaeche"),
    QStringLiteral("abschnitt"), QStringLiteral("live"), QStringLiteral("uhr_text"),
    QStringLiteral("uhr_grund"), QStringLiteral("uhr_rand"), QStringLiteral("hinweisbox_text"),
    QStringLiteral("hinweisbox_grund"), QStringLiteral("regler_rinne"), QStringLiteral("regler_fuellung"),
    QStringLiteral("regler_griff"), QStringLiteral("regler_griff_rand"), QStringLiteral("scroll_griff"),
    QStringLiteral("warn"), QStringLiteral("warn_rand"), QStringLiteral("aktion_text"),
    QStringLiteral("haken_farbe"), QStringLiteral("kontrast_unterlage"), QStringLiteral("status_ok"),
    QStringLiteral("status_abweichung"), QStringLiteral("fehler_text"),
    QStringLiteral("hinweisbox_warn_text"), QStringLiteral("hinweisbox_warn_grund"),
    QStringLiteral("infobox_rand"), QStringLiteral("trennlinie"),
};

// Action keys live in their own list in the skin, so "live" here is a different entry from the
// colour key "live" above. Missing ones are reported with the prefix "aktionen.".
const QStringList PFLICHTAKTIONEN = {
    QStringLiteral("playlist"), QStringLiteral("live"), QStringLiteral("stop"),
    QStringLiteral("export"), QStringLiteral("bauchbinde"), QStringLiteral("bauchbinde_aktiv"),
    QStringLiteral("luvo"), QStringLiteral("unluvo"),
};

const QStringList PFLICHTFORM = {
    QStringLiteral("aktion_rand"), QStringLiteral("aktion_radius"), QStringLiteral("radius_s"),
    QStringLiteral("radius_m"), QStringLiteral("radius_l"), QStringLiteral("radius_haken"),
    QStringLiteral("schrift"), QStringLiteral("schrift_mono"), QStringLiteral("schriftgroesse"),
};

// The comparison with these names is exact; a missing style reads as empty text and is refused
// like an unknown one.
const QStringList REITERSTILE = {
    QStringLiteral("karteikarte"), QStringLiteral("unterstrich"),
    QStringLiteral("pille"), QStringLiteral("segment"),
};

// Shape values such as radii are written as JSON numbers; the templates need
// them as text, and a radius of 4 must not turn into "4.0".
QString jsonWertAlsText(const QJsonValue& wert)
{
    if (wert.isString())
        return wert.toString();
    if (wert.isDouble()) {
        const double d = wert.toDouble();
        // The range is checked before the cast because converting a double that does not fit the
        // integer type is undefined. 4.0 becomes "4", 2.5 stays "2.5", and a whole number beyond
        // 32 bits takes the general format below.
        if (std::floor(d) == d && d >= std::numeric_limits<qint32>::min()
            && d <= std::numeric_limits<qint32>::max())
            return QString::number(static_cast<qint32>(d));
        return QString::number(d, 'g', 6);
    }
    return QString();
}

QString textOderLeer(const QJsonValue& wert)
{
    return wert.isString() ? wert.toString() : QString();
}

// Nothing but a JSON true counts: the text "true", the number 1 and a missing member give false.
bool wahrheitswert(const QJsonValue& wert)
{
    return wert.isBool() && wert.toBool();
}

// A value that is not an object gives an empty table, and a member that is neither text nor number
// gives an empty entry. The check in laden then reports such mandatory keys as missing.
QMap<QString, QString> alsTexttabelle(const QJsonValue& wert)
{
    QMap<QString, QString> tabelle;
    const QJsonObject objekt = wert.toObject();
    for (auto it = objekt.begin(); it != objekt.end(); ++it)
        tabelle.insert(it.key(), jsonWertAlsText(it.value()));
    return tabelle;
}

// Reads a decimal integer of a colour expression; text that does not fit 32
// bits reads as 0.
int kanal(const QString& text)
{
    bool ok = false;
    const int wert = text.toInt(&ok);
    return ok ? wert : 0;
}

QString rgbName(int r, int g, int b)
{
    // Out-of-range channels make an invalid colour; Qt names those #000000.
    // Checked here so that Qt does not print a warning for a bad skin value.
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
        return QStringLiteral("#000000");
    return QColor(r, g, b).name().toUpper();
}

// Relative luminance as WCAG defines it: each channel is first made linear, then weighted by how
// bright the eye sees it. Black gives 0 and white gives 1.
double luminanz(const QColor& farbe)
{
    auto linear = [](int c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(farbe.red()) + 0.7152 * linear(farbe.green())
         + 0.0722 * linear(farbe.blue());
}

// Created on the first call, with an empty id that stands for "nothing active yet"; aktiv tests
// for exactly that.
Skin& aktiverSkin()
{
    static Skin skin;
    return skin;
}

} // namespace

namespace skinintern {

// Text mode turns Windows line ends into plain newlines before decoding. An empty file returns the
// same empty text as a failed read, but leaves `fehler` untouched.
QString ressourceLesen(const QString& pfad, QString* fehler)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fehlerSetzen(fehler, QStringLiteral("%1 nicht lesbar").arg(pfad));
        return QString();
    }
    return QString::fromUtf8(datei.readAll());
}

} // namespace skinintern

QColor Skin::farbe(const QString& schluessel) const
{
    // ersteFarbe answers with a "#RRGGBB" text even for the empty value of an unknown key, so the
    // colour returned here is valid in either case.
    return QColor::fromString(SkinManager::ersteFarbe(farben.value(schluessel)));
}

QString Skin::aktionsfarbe(const QString& schluessel) const
{
    // The actions are a list, not a map, so the search goes entry by entry.
    for (const auto& aktion : aktionen) {
        if (aktion.first == schluessel)
            return aktion.second.first;
    }
    return QString();
}

QStringList SkinManager::verfuegbareIds()
{
    return {QStringLiteral("hell"), QStringLiteral("dunkel"), QStringLiteral("graphit"),
            QStringLiteral("studio"), QStringLiteral("kreide"), QStringLiteral("glas")};
}

QString SkinManager::gueltigeId(const QString& id)
{
    // Upper and lower case count: "Dunkel" is not in the list and gives "hell".
    return verfuegbareIds().contains(id) ? id : QStringLiteral("hell");
}

// Works on a local record and leaves early with a fresh empty Skin on failure, so a caller never
// receives a half-filled one. The active skin is not touched here; setzen and aktiv store the
// result.
Skin SkinManager::laden(const QString& id, QString* fehler)
{
    QString lesefehler;
    const QString inhalt = skinintern::ressourceLesen(QStringLiteral(":/skins/%1.json").arg(id), &lesefehler);
    if (inhalt.isEmpty()) {
        fehlerSetzen(fehler, lesefehler);
        return Skin();
    }

    QJsonParseError parsefehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt.toUtf8(), &parsefehler);
    if (!dokument.isObject()) {
        fehlerSetzen(fehler, QStringLiteral("Skin '%1': %2").arg(id, parsefehler.errorString()));
        return Skin();
    }
    const QJsonObject json = dokument.object();

    Skin skin;
    // Missing members need no check of their own at this point, because the helpers turn them into
    // empty text, false or an empty table. A missing description, additional style sheet or flag
    // is accepted as such; the mandatory values are checked further down.
    skin.name = textOderLeer(json.value(QLatin1String("name")));
    skin.beschreibung = textOderLeer(json.value(QLatin1String("beschreibung")));
    skin.reiterStil = textOderLeer(json.value(QLatin1String("reiter_stil")));
    skin.dunkel = wahrheitswert(json.value(QLatin1String("dunkel")));
    skin.aktionVerlauf = wahrheitswert(json.value(QLatin1String("aktion_verlauf")));
    skin.zusatzQss = textOderLeer(json.value(QLatin1String("zusatz_qss")));
    skin.farben = alsTexttabelle(json.value(QLatin1String("farben")));
    skin.form = alsTexttabelle(json.value(QLatin1String("form")));

    const QJsonObject aktionen = json.value(QLatin1String("aktionen")).toObject();
    for (auto it = aktionen.begin(); it != aktionen.end(); ++it) {
        const QJsonArray farbpaar = it.value().toArray();
        // A member that is not an array converts to an empty one and so fails here too. Unlike the
        // gaps collected below, this ends the loading at once, since the pair could not be stored.
        if (farbpaar.size() != 2) {
            fehlerSetzen(fehler, QStringLiteral("Skin '%1': Aktion '%2' braucht genau zwei Farben")
                                     .arg(id, it.key()));
            return Skin();
        }
        skin.aktionen.append({it.key(), {textOderLeer(farbpaar.at(0)), textOderLeer(farbpaar.at(1))}});
    }

    // The gaps are collected instead of stopping at the first, so that one message names them
    // together, for example "id (= glas), text, aktionen.stop".
    QStringList maengel;
    // The id inside the file must equal the requested one, which catches a skin file copied under
    // a new name with its old id left in.
    if (textOderLeer(json.value(QLatin1String("id"))) != id)
        maengel << QStringLiteral("id (= %1)").arg(id);
    if (skin.name.isEmpty())
        maengel << QStringLiteral("name");
    for (const QString& schluessel : PFLICHTFARBEN) {
        // A value of blanks alone counts as missing, as does an absent key.
        if (skin.farben.value(schluessel).trimmed().isEmpty())
            maengel << schluessel;
    }
    for (const QString& schluessel : PFLICHTFORM) {
        if (skin.form.value(schluessel).trimmed().isEmpty())
            maengel << schluessel;
    }
    for (const QString& schluessel : PFLICHTAKTIONEN) {
        // Empty text stands for both an absent action and one whose resting colour is empty or not
        // a text.
        if (skin.aktionsfarbe(schluessel).isEmpty())
            maengel << QStringLiteral("aktionen.") + schluessel;
    }
    if (!REITERSTILE.contains(skin.reiterStil))
        maengel << QStringLiteral("reiter_stil (%1)").arg(skin.reiterStil);

    if (!maengel.isEmpty()) {
        fehlerSetzen(fehler, QStringLiteral("Skin '%1': fehlende oder ungueltige Werte %2")
                                 .arg(id, maengel.join(QStringLiteral(", "))));
        return Skin();
    }

    // Set last on purpose: a filled id is the sign of success that setzen and aktiv look for.
    skin.id = id;
    return skin;
}

bool SkinManager::setzen(const QString& id, QString* fehler)
{
    // Loading into a local record first keeps the previous skin in place when the new one fails.
    const Skin skin = laden(gueltigeId(id), fehler);
    if (skin.id.isEmpty())
        return false;
    aktiverSkin() = skin;
    return true;
}

// The reference leads to the shared record itself, so a later setzen changes what its holder sees;
// copy the Skin to keep the old values. If "hell" cannot be loaded, the id stays empty and the
// next call tries again.
const Skin& SkinManager::aktiv()
{
    Skin& skin = aktiverSkin();
    if (skin.id.isEmpty())
        skin = laden(QStringLiteral("hell"));
    return skin;
}

QString SkinManager::anzeigename(const Skin& skin)
{
    // The byte array has to be a named variable, as translate takes a bare pointer into it. The
    // name from the JSON is the translation source text and is returned as it is when no
    // translation exists.
    const QByteArray quelle = skin.name.toUtf8();
    return QCoreApplication::translate("SkinManager", quelle.constData());
}

QString SkinManager::anzeigebeschreibung(const Skin& skin)
{
    const QByteArray quelle = skin.beschreibung.toUtf8();
    return QCoreApplication::translate("SkinManager", quelle.constData());
}

QString SkinManager::ersteFarbe(const QString& wert)
{
    // Skin::farbe runs this per list item in some views: compile once.
    static const QRegularExpression hexMuster(QStringLiteral("#[0-9A-Fa-f]{6}"));
    // The pattern ends after the third channel, so alpha is dropped: "rgba(10, 20, 30, 0.5)" gives
    // "#0A141E".
    static const QRegularExpression rgbaMuster(QStringLiteral("rgba\\((\\d+),\\s*(\\d+),\\s*(\\d+)"));

    const QRegularExpressionMatch hex = hexMuster.match(wert);
    const QRegularExpressionMatch rgba = rgbaMuster.match(wert);
    // In a gradient either notation may come first, so the smaller start position decides: with
    // "#112233" before an rgba stop the hex colour is returned.
    if (rgba.hasMatch() && (!hex.hasMatch() || rgba.capturedStart() < hex.capturedStart()))
        return rgbName(kanal(rgba.captured(1)), kanal(rgba.captured(2)), kanal(rgba.captured(3)));
    if (hex.hasMatch())
        return hex.captured().toUpper();
    return QStringLiteral("#808080");
}

// Scales the three channels by 1 - anteil. With 0.22, "#C86432" (200, 100, 50) becomes 156, 78,
// 39, that is "#9C4E27".
QString SkinManager::abdunkeln(const QString& farbe, double anteil)
{
    // An unparsable text gives an invalid colour whose channels read as 0.
    const QColor c = QColor::fromString(farbe);
    const int r = c.isValid() ? c.red() : 0;
    const int g = c.isValid() ? c.green() : 0;
    const int b = c.isValid() ? c.blue() : 0;
    const double faktor = 1.0 - anteil;
    return rgbName(static_cast<int>(std::lround(r * faktor)), static_cast<int>(std::lround(g * faktor)),
                   static_cast<int>(std::lround(b * faktor)));
}

// The order of the arguments does not matter, because the lighter colour goes on top. The result
// runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white; the added 0.05 also keeps
// the divisor above zero.
double SkinManager::kontrast(const QColor& a, const QColor& b)
{
    const double la = luminanz(a);
    const double lb = luminanz(b);
    const double hell = std::max(la, lb);
    const double dunkel = std::min(la, lb);
    return (hell + 0.05) / (dunkel + 0.05);
}
