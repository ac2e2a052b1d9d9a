/*
 * Turns the bytes of a designmap.json into a `Designset` and decides which relative paths a set
 * may name. `ausJson` goes through the sections in turn and gives up with an empty record at the
 * first hard error: no JSON object, a bad id or colour, no mood, or an unsafe font or logo path.
 * Softer mistakes, such as a margin out of range or an unknown shape word, are clamped, skipped or
 * replaced by a default. The font roles build on one another, so their order matters: "text" comes
 * first, "titel", "zahl" and "einheit" start from it, and "datumZeit" starts from "zahl".
 */
#include "design/designsets.h"

#include "app/fehlertext.h"
#include "app/jsonfehler.h"
#include "design/designsetintern.h"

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

// A JSON number that is a whole number within the range of int. Larger whole
// numbers count as no whole number, so that no conversion overflows.
bool ganzzahl(const QJsonValue& wert, int* zahl)
{
    if (!wert.isDouble())
        return false;
    const double d = wert.toDouble();
    // The range is checked before the cast, since converting a double that int cannot hold is
    // undefined behaviour. 3.0 passes as 3, while 3.5 and 3000000000 fail. On failure `*zahl`
    // keeps its old value, so callers can preset a default.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return false;
    *zahl = static_cast<int>(d);
    return true;
}

double begrenzt(double wert, double unten, double oben)
{
    return wert > oben ? oben : (wert < unten ? unten : wert);
}

// One role description over a base role.
DesignsetSchriftrolle rolleAus(const DesignsetSchriftrolle& basis, const QJsonValue& beschreibung)
{
    // Starting from a copy makes each absent member inherit from `basis`. A missing description,
    // or one that is no object, reads as an empty object and returns the base unchanged.
    DesignsetSchriftrolle rolle = basis;
    const QJsonObject o = beschreibung.toObject();
    if (o.contains(QLatin1String("familie"))) {
        // A "familie" of the wrong type clears the inherited family instead of keeping it, unlike
        // the weights below.
        const QJsonValue v = o.value(QLatin1String("familie"));
        rolle.familie = v.isString() ? v.toString() : QString();
    }
    int zahl = 0;
    if (ganzzahl(o.value(QLatin1String("gewicht")), &zahl))
        rolle.gewicht = zahl;
    if (ganzzahl(o.value(QLatin1String("gewichtBetont")), &zahl))
        rolle.gewichtBetont = zahl;
    if (o.contains(QLatin1String("sperrung"))) {
        const QJsonValue v = o.value(QLatin1String("sperrung"));
        if (v.isDouble()) {
            rolle.sperrung = v.toDouble();
        } else {
            // Text may carry the unit: "0.05em" loses its last two characters and gives 0.05. Text
            // that is no number after that, such as "5px", gives 0.0, and so does a value that is
            // neither number nor text.
            QString text = v.toString().trimmed();
            if (text.endsWith(QLatin1String("em")))
                text.chop(2);
            bool ok = false;
            const double d = text.toDouble(&ok);
            // "nan" and "inf" parse too, but are no decimal numbers.
            rolle.sperrung = ok && std::isfinite(d) ? d : 0.0;
        }
    }
    if (o.contains(QLatin1String("versalien")))
        rolle.versalien = o.value(QLatin1String("versalien")).toBool(false);
    if (o.contains(QLatin1String("stil")))
        rolle.kursiv = o.value(QLatin1String("stil")).toString() == QLatin1String("italic");
    // Read after "stil", so "kursiv" wins when both are given: "italic" together with false ends
    // upright.
    if (o.contains(QLatin1String("kursiv")))
        rolle.kursiv = o.value(QLatin1String("kursiv")).toBool(false);
    // A member of the wrong type counts as absent.
    if (!o.value(QLatin1String("gewichtBetont")).isDouble() && o.contains(QLatin1String("gewicht"))) {
        // A role that names its own weight without a numeric emphasised one must not keep the
        // base's emphasis, which may be lighter than the new weight. It is derived instead: 400
        // gives 600, 700 gives 900, 800 is held at 900, and 950 stays 950.
        const int g = rolle.gewicht;
        rolle.gewichtBetont = g <= 700 ? g + 200 : (g < 900 ? 900 : g);
    }
    return rolle;
}

// Colour references: one per array element, or a list of one for a string.
QStringList bezuegeAus(const QJsonValue& wert)
{
    QStringList bezuege;
    if (wert.isString()) {
        bezuege << wert.toString();
    } else if (wert.isArray()) {
        // An element that is no string becomes an empty string instead of being dropped, so the
        // entries after it keep their positions.
        const QJsonArray liste = wert.toArray();
        for (const QJsonValue& v : liste)
            bezuege << v.toString();
    }
    return bezuege;
}

// "100 900" covers 100 to 900, a number n covers n to n, nothing 400 to 400.
void gewichtAus(const QJsonValue& wert, DesignsetSchriftdatei& datei)
{
    // A number describes a file with a single weight: 700 covers 700 to 700. 450.5 is no whole
    // number and falls back to 400 to 400.
    if (wert.isDouble()) {
        int zahl = 400;
        if (!ganzzahl(wert, &zahl))
            zahl = 400;
        datei.gewichtVon = zahl;
        datei.gewichtBis = zahl;
        return;
    }
    static const QRegularExpression leerraum(QStringLiteral("\\s+"));
    const QStringList teile = wert.toString().split(leerraum, Qt::SkipEmptyParts);
    int von = 400;
    int bis = 400;
    if (!teile.isEmpty()) {
        von = teile.at(0).toInt();
        bis = teile.size() > 1 ? teile.at(1).toInt() : von;
    }
    // `toInt` gives 0 for unreadable text, so "bold" ends as 400 to 400. `von` is corrected first
    // because `bis` is measured against it: "700 400" becomes 700 to 700, and "abc 900" becomes
    // 400 to 900.
    if (von <= 0)
        von = 400;
    if (bis < von)
        bis = von;
    datei.gewichtVon = von;
    datei.gewichtBis = bis;
}

// Returns a fresh record, so a set that was half filled when the error appeared never reaches the
// caller.
Designset fehlschlag(QString* fehler, const QString& text)
{
    fehlerSetzen(fehler, text);
    return Designset();
}

} // namespace

bool Designsets::sichererPfad(const QString& pfad)
{
    static const QRegularExpression teilMuster(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9 ._()+-]+")));
    if (pfad.isEmpty() || pfad.size() > 240 || pfad.startsWith(QLatin1Char('/'))
        || pfad.contains(QLatin1Char('\\')) || pfad.contains(QLatin1Char(':')))
        return false;
    // `split` keeps empty parts, which is how "a//b" and a trailing "/" are caught. The dot rule
    // refuses "..", so "schriften/../x" fails at its second part.
    const QStringList teile = pfad.split(QLatin1Char('/'));
    for (const QString& teil : teile) {
        if (teil.isEmpty() || teil.startsWith(QLatin1Char('.')) || !teilMuster.match(teil).hasMatch())
            return false;
    }
    return true;
}

Designset Designsets::ausJson(const QByteArray& inhalt, const QString& ordner, QString* fehler)
{
    // The import uses the id as folder name, and `istKennung` in designsets_ablage.cpp holds the
    // same pattern. Change both together, or a set could be installed that `entfernen` refuses to
    // remove.
    static const QRegularExpression idMuster(QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9][a-z0-9_-]{0,63}")));

    QJsonParseError parsefehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &parsefehler);
    // Also refuses well-formed JSON whose top level is an array; there is no parse error then,
    // hence the second text.
    if (!dokument.isObject())
        return fehlschlag(fehler, tr("Die Designmap ist kein gültiges JSON (%1).")
                                          .arg(parsefehler.error != QJsonParseError::NoError
                                                       ? jsonFehlerText(inhalt, parsefehler)
                                                       : tr("kein JSON-Objekt")));
    const QJsonObject wurzel = dokument.object();

    Designset set;
    // Trimmed and lowered before the check, so " Blau " is accepted as "blau". `laden` and
    // `verfuegbare` compare this form with the folder name.
    set.id = wurzel.value(QLatin1String("id")).toString().trimmed().toLower();
    if (!idMuster.match(set.id).hasMatch())
        return fehlschlag(fehler, tr("Die Designmap hat keine gültige Kennung (\"id\": Kleinbuchstaben, Ziffern, - und _)."));

    set.name = wurzel.value(QLatin1String("name")).toString().trimmed();
    if (set.name.isEmpty())
        set.name = set.id;
    // 0 and negative versions are raised to 1. `erfassteVersion` gives 0 for an example not yet
    // recorded, so even the lowest version counts as newer.
    int version = 1;
    if (ganzzahl(wurzel.value(QLatin1String("version")), &version))
        set.version = std::max(version, 1);
    set.herkunft = wurzel.value(QLatin1String("herkunft")).toString();
    set.ordner = ordner;

    const QJsonObject farben = wurzel.value(QLatin1String("farben")).toObject();
    for (auto it = farben.begin(); it != farben.end(); ++it) {
        const QString wert = it.value().toString();
        if (!it.value().isString() || !designsetintern::istHexFarbe(wert))
            return fehlschlag(fehler, tr("Farbe \"%1\" ist keine Farbe im Format #RRGGBB.").arg(it.key()));
        set.farben.insert(it.key(), wert.toUpper());
    }

    const QJsonObject stimmungen = wurzel.value(QLatin1String("stimmungen")).toObject();
    for (auto it = stimmungen.begin(); it != stimmungen.end(); ++it) {
        if (!it.value().isObject())
            continue;
        DesignsetStimmung stimmung;
        const QJsonObject o = it.value().toObject();
        for (auto m = o.begin(); m != o.end(); ++m) {
            if (m.key() == QLatin1String("logo"))
                stimmung.logo = m.value().toString();
            else if (m.value().isString())
                stimmung.farben.insert(m.key(), m.value().toString());
        }
        set.stimmungen.insert(it.key(), stimmung);
    }
    // Counts only the moods kept above: a map whose entries are all no objects fails here too.
    if (set.stimmungen.isEmpty())
        return fehlschlag(fehler, tr("Die Designmap \"%1\" hat keine Stimmung (hell oder dunkel).").arg(set.name));

    const QJsonObject schriften = wurzel.value(QLatin1String("schriften")).toObject();
    const QJsonArray dateien = schriften.value(QLatin1String("dateien")).toArray();
    for (const QJsonValue& element : dateien) {
        const QJsonObject o = element.toObject();
        DesignsetSchriftdatei datei;
        datei.familie = o.value(QLatin1String("familie")).toString();
        datei.datei = o.value(QLatin1String("datei")).toString();
        datei.kursiv = o.value(QLatin1String("stil")).toString() == QLatin1String("italic");
        gewichtAus(o.value(QLatin1String("gewicht")), datei);
        // Incomplete entries are skipped before the path check, which refuses an empty path and
        // would reject the whole set.
        if (datei.familie.isEmpty() || datei.datei.isEmpty())
            continue;
        if (!sichererPfad(datei.datei))
            return fehlschlag(fehler, tr("Unzulässiger Pfad für eine Schriftdatei: %1").arg(datei.datei));
        set.schriftdateien.append(datei);
    }

    const QJsonObject rollen = schriften.value(QLatin1String("rollen")).toObject();
    const DesignsetSchriftrolle text = rolleAus(DesignsetSchriftrolle(), rollen.value(QLatin1String("text")));
    DesignsetSchriftrolle titelBasis = text;
    // Titles start at 600 or heavier: a text weight of 400 is raised to 600, 700 stays. This is
    // only the base, so a "titel" with its own "gewicht" of 300 still gets 300.
    titelBasis.gewicht = std::max(titelBasis.gewicht, 600);
    const DesignsetSchriftrolle zahl = rolleAus(text, rollen.value(QLatin1String("zahl")));
    set.rollen.insert(QStringLiteral("text"), text);
    set.rollen.insert(QStringLiteral("titel"), rolleAus(titelBasis, rollen.value(QLatin1String("titel"))));
    set.rollen.insert(QStringLiteral("zahl"), zahl);
    set.rollen.insert(QStringLiteral("einheit"), rolleAus(text, rollen.value(QLatin1String("einheit"))));

    const QJsonObject masse = wurzel.value(QLatin1String("masse")).toObject();
    // A missing or non-numeric measure keeps the record's preset value, and the result is clamped:
    // a "rand" of 0.5 becomes 0.3.
    set.masseRand = begrenzt(masse.value(QLatin1String("rand")).toDouble(set.masseRand), 0.0, 0.3);
    set.masseRadius = begrenzt(masse.value(QLatin1String("radius")).toDouble(set.masseRadius), 0.0, 0.1);
    set.masseLinie = begrenzt(masse.value(QLatin1String("linie")).toDouble(set.masseLinie), 0.5, 12.0);
    set.masseMindestschrift =
        begrenzt(masse.value(QLatin1String("mindestschrift")).toDouble(set.masseMindestschrift), 0.012, 0.08);
    const QJsonValue schatten = wurzel.value(QLatin1String("formsprache")).toObject().value(QLatin1String("schatten"));
    if (schatten.isString())
        set.schatten = schatten.toString();

    const QJsonObject logos = wurzel.value(QLatin1String("logos")).toObject();
    for (auto it = logos.begin(); it != logos.end(); ++it) {
        QString pfad;
        if (it.value().isString())
            pfad = it.value().toString();
        else if (it.value().isObject())
            pfad = it.value().toObject().value(QLatin1String("datei")).toString();
        else
            continue;
        // "fehlt" marks a logo that is not there. It would pass `sichererPfad` as a file name, so
        // it has to be sorted out first.
        if (pfad.isEmpty() || pfad == QLatin1String("fehlt"))
            continue;
        if (!sichererPfad(pfad))
            return fehlschlag(fehler, tr("Unzulässiger Pfad für ein Logo: %1").arg(pfad));
        set.logos.insert(it.key(), pfad);
    }

    const QJsonObject beamer = wurzel.value(QLatin1String("beamer")).toObject();
    const QJsonValue warnung = beamer.value(QLatin1String("warnung"));
    if (warnung.isString()) {
        // A single text is stored under the empty key, an object's texts under their own keys.
        set.warnung.insert(QString(), warnung.toString());
    } else if (warnung.isObject()) {
        const QJsonObject o = warnung.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            set.warnung.insert(it.key(), it.value().toString());
    }
    set.medaillen = bezuegeAus(beamer.value(QLatin1String("medaillen")));
    set.medaillenText = bezuegeAus(beamer.value(QLatin1String("medaillenText")));
    // An unknown word is ignored and leaves the record's preset; it does not fail the set.
    const QString fortschritt = beamer.value(QLatin1String("fortschritt")).toString();
    if (fortschritt == QLatin1String("ring") || fortschritt == QLatin1String("linie")
        || fortschritt == QLatin1String("balken"))
        set.fortschritt = fortschritt;
    const QString akzentform = beamer.value(QLatin1String("akzentform")).toString();
    if (akzentform == QLatin1String("balken") || akzentform == QLatin1String("raute")
        || akzentform == QLatin1String("pille") || akzentform == QLatin1String("linie"))
        set.akzentform = akzentform;
    const QJsonValue datumZeit = beamer.value(QLatin1String("datumZeit"));
    // Unlike the four roles above, "datumZeit" exists only when the file describes it, so code
    // reading `rollen` must expect it to be absent.
    if (datumZeit.isObject())
        set.rollen.insert(QStringLiteral("datumZeit"), rolleAus(zahl, datumZeit));

    return set;
}
