#include "database/database.h"
#include "database/einstellungssatz.h"

#include <algorithm>
#include <limits>

// Setting groups read and written whole, one statement each, and the size
// rule of secondary lines.

namespace {

using E = ExportEinstellungen;
using B = BauchbindeDarstellung;

const QList<EinstellungsFeld<E>> exportFelder = {
    einstellungsFeld("export_ordner", &E::ordner),
    einstellungsFeld("export_pfad_merken", &E::pfadMerken),
    einstellungsFeld("export_breite", &E::breite),
    einstellungsFeld("export_hoehe", &E::hoehe),
};

const QList<EinstellungsFeld<B>> bauchbindeFelder = {
    einstellungsFeld("bauchbinde_x_prozent", &B::xProzent),
    einstellungsFeld("bauchbinde_y_prozent", &B::yProzent),
    einstellungsFeld("bauchbinde_breite_prozent", &B::breiteProzent),
    einstellungsFeld("bauchbinde_hoehe_prozent", &B::hoeheProzent),
    einstellungsFeld("bauchbinde_hg_farbe", &B::hgFarbe),
    einstellungsFeld("bauchbinde_hg_deckkraft", &B::hgDeckkraft),
    einstellungsFeld("bauchbinde_textfarbe", &B::textfarbe),
    einstellungsFeld("bauchbinde_schriftart", &B::schriftart),
    einstellungsFeld("bauchbinde_schriftgroesse", &B::schriftgroesse),
};

// A colour read from the row replaces the default only when Qt can parse it.
QColor farbeOder(const QVariant& wert, const QColor& vorgabe)
{
    const QColor farbe = QColor::fromString(wert.toString());
    return farbe.isValid() ? farbe : vorgabe;
}

} // namespace

bool ZusatzzeilenDarstellung::stufeIstGueltig(const QString& stufe)
{
    return stufe == QLatin1String("kleiner") || stufe == QLatin1String("gleich")
        || stufe == QLatin1String("groesser");
}

int ZusatzzeilenDarstellung::groesseBerechnen(int hauptgroesse, const QString& stufe, int minimum, int prozent)
{
    // Wide intermediate so that extreme inputs cannot overflow; every
    // realistic font size gives the same result as plain int arithmetic.
    qint64 groesse = 0;
    if (stufe == QLatin1String("gleich"))
        groesse = hauptgroesse;
    else if (stufe == QLatin1String("groesser"))
        groesse = qint64(hauptgroesse) * 4 / 3;
    else
        groesse = qint64(hauptgroesse) * prozent / 100;
    groesse = std::clamp<qint64>(groesse, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return std::max(static_cast<int>(groesse), minimum);
}

ZeitDarstellung Database::zeitDarstellung(QString* fehler)
{
    ZeitDarstellung d;
    const auto w = einstellungenLesen({"zeit_hintergrund_typ", "zeit_hintergrund_farbe", "zeit_hintergrund_bild_pfad",
                                       "zeit_schriftgroesse_px", "zeit_schriftart", "zeit_textfarbe", "zeit_warnfarbe"},
                                      fehler);
    if (!w)
        return d;
    d.hintergrundTyp = w->at(0).toString();
    d.hintergrundFarbe = farbeOder(w->at(1), d.hintergrundFarbe);
    d.hintergrundBildPfad = w->at(2).toString();
    d.schriftgroessePx = w->at(3).toInt();
    d.schriftart = w->at(4).toString();
    d.textfarbe = farbeOder(w->at(5), d.textfarbe);
    d.warnfarbe = farbeOder(w->at(6), d.warnfarbe);
    return d;
}

bool Database::zeitDarstellungSetzen(const ZeitDarstellung& d, QString* fehler)
{
    // A null path is stored as NULL, an empty non-null one as ''.
    return einstellungenSchreiben({{"zeit_hintergrund_typ", d.hintergrundTyp},
                                   {"zeit_hintergrund_farbe", d.hintergrundFarbe.name()},
                                   {"zeit_hintergrund_bild_pfad", d.hintergrundBildPfad},
                                   {"zeit_schriftgroesse_px", d.schriftgroessePx},
                                   {"zeit_schriftart", d.schriftart},
                                   {"zeit_textfarbe", d.textfarbe.name()},
                                   {"zeit_warnfarbe", d.warnfarbe.name()}},
                                  fehler);
}

ExportEinstellungen Database::exportEinstellungen(QString* fehler)
{
    return einstellungsSatz(exportFelder, einstellungenLesen(einstellungsSpalten(exportFelder), fehler));
}

bool Database::exportEinstellungenSetzen(const ExportEinstellungen& e, QString* fehler)
{
    return einstellungenSchreiben(einstellungsWerte(exportFelder, e), fehler);
}

BauchbindeDarstellung Database::bauchbindeDarstellung(QString* fehler)
{
    return einstellungsSatz(bauchbindeFelder, einstellungenLesen(einstellungsSpalten(bauchbindeFelder), fehler));
}

bool Database::bauchbindeDarstellungSetzen(const BauchbindeDarstellung& b, QString* fehler)
{
    return einstellungenSchreiben(einstellungsWerte(bauchbindeFelder, b), fehler);
}
