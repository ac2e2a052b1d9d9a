#include "database/einstellungsspalte.h"

#include "shell/oberflaecheneinstellungen.h"

#include <cstring>
#include <vector>

namespace {

using Art = EinstellungsSpalte::Art;
using Ablage = EinstellungsSpalte::Ablage;

// Builds one row of the table in one line.
struct Zeile : EinstellungsSpalte
{
    Zeile(const char* name, Art art_, QVariant vorgabe_, Ablage ablage_ = Ablage::Wert)
    {
        spalte = name;
        art = art_;
        vorgabe = std::move(vorgabe_);
        ablage = ablage_;
    }
    Zeile nur(const char* werte, const char* text) { satz = werte; meldung = text; return *this; }
    Zeile sonstVorgabe(const char* werte) { satz = werte; return *this; }
    Zeile grenzen(int min, int max = INT_MAX) { minimum = min; maximum = max; return *this; }
    Zeile auchBeimLesen() { grenzenBeimLesen = true; return *this; }
    Zeile nullAlsVorgabe() { nullGibtVorgabe = true; return *this; }
    Zeile leerBleibt() { leerIstWert = true; return *this; }
    Zeile still() { fehlerStill = true; return *this; }
    Zeile normiert(QVariant (*f)(const QVariant&)) { normieren = f; return *this; }
};

Zeile zahl(const char* spalte, int vorgabe, Ablage ablage = Ablage::Wert) { return {spalte, Art::Zahl, vorgabe, ablage}; }
Zeile schalter(const char* spalte, bool vorgabe) { return {spalte, Art::Schalter, vorgabe}; }
Zeile id(const char* spalte) { return zahl(spalte, -1, Ablage::NegativAlsNull).nullAlsVorgabe(); }
Zeile text(const char* spalte, const char* vorgabe = "", Ablage ablage = Ablage::Wert)
{
    return {spalte, Art::Text, *vorgabe ? QString::fromLatin1(vorgabe) : QString(), ablage};
}

QVariant flaechenanteil(const QVariant& v) { return Oberflaecheneinstellungen::flaechenanteilBegrenzen(v.toInt()); }
QVariant reiterlage(const QVariant& v)
{
    using namespace Oberflaecheneinstellungen;
    return textFuerLage(lageAusText(v.toString()));
}
QVariant reiterdarstellung(const QVariant& v)
{
    using namespace Oberflaecheneinstellungen;
    return textFuerDarstellung(darstellungAusText(v.toString()));
}

constexpr const char* hintergrundTypen = "keiner|farbe|bild";
constexpr const char* groessenStufen = "kleiner|gleich|groesser";
const Ablage leerAlsNull = Ablage::LeerAlsNull;
const Ablage getrimmt = Ablage::GetrimmtOderNull;
const Ablage leerAlsVorgabe = Ablage::LeerAlsVorgabe;
const Ablage nichtNull = Ablage::NichtNull;

// Every column of the settings row that an accessor reads or writes, with its
// fallback and its rules. A new setting is one row here plus a one-line
// accessor (EINSTELLUNG of einstellungsmakros.h) with its declaration in database.h.
const std::vector<EinstellungsSpalte>& tabelle()
{
    static const std::vector<EinstellungsSpalte> zeilen = {
        // Interface, library, playlists, start-up, presenter, recording
        text("sprache", "de").nur("de|en|ru", "Ungueltiger Sprachcode: %1"),
        text("theme", "hell").nur("hell|dunkel", "Ungueltiges Theme: %1"),
        text("erscheinungsbild"),
        Zeile("ui_splitter_zustand", Art::Bytes, QByteArray()),
        schalter("modul_livequelle_sichtbar", true),
        schalter("modul_wettbewerb_sichtbar", true),
        schalter("modul_zeit_sichtbar", true),
        text("reiterleiste_lage", "oben").normiert(reiterlage).still(),
        text("reiterleiste_darstellung", "symbol_text").normiert(reiterdarstellung).still(),
        schalter("kompaktmodus", false).nullAlsVorgabe().still(),
        text("presenter_tasten", "beide", nichtNull).leerBleibt(),
        text("modul_reihenfolge", "", nichtNull),
        text("bibliothek_ansichtsmodus", "miniaturen").nur("miniaturen|liste", "Ungueltiger Ansichtsmodus: %1"),
        text("bibliothek_sortierung", "importdatum_neu")
            .nur("name_auf|name_ab|importdatum_neu|importdatum_alt", "Ungueltige Sortierung: %1"),
        schalter("integritaet_beim_start", true),
        schalter("bibliothek_abgleich_beim_start", false),
        zahl("verlauf_aufbewahrung_tage", 0, Ablage::NullWennNichtPositiv),
        text("liedliste_sortierung", "nummer").nur("nummer|titel", "Ungueltige Liedliste-Sortierung: %1"),
        text("flextext_dateipfad", "", leerAlsNull),
        id("letzte_playlist_id"),
        schalter("playlist_dauer_im_namen", true).nullAlsVorgabe().still(),
        schalter("playlist_tipps_sichtbar", true).nullAlsVorgabe().still(),
        text("aufnahme_ordner", "", getrimmt),
        text("aufnahme_geraet_id", "", getrimmt),
        text("aufnahme_geraet_name", "", getrimmt),
        text("aufnahme_stumm_datum", "", getrimmt),
        text("aufnahme_startzeit", "", getrimmt),
        schalter("aufnahme_startzeit_aktiv", false),
        text("aufnahme_start_erledigt", "", getrimmt),
        // Output and playback
        zahl("standard_uebergangsdauer_ms", 500).grenzen(0),
        id("hintergrund_medienobjekt_id"),
        text("hintergrund_dateipfad", "", leerAlsNull),
        text("uebergangseffekt_typ", "kein")
            .nur("kein|fade|crossfade|dip_to_black|wipe|slide|blur", "Ungueltiger Uebergangseffekt: %1"),
        text("uebergangseffekt_richtung", "links").nur("links|rechts|oben|unten", "Ungueltige Richtung: %1"),
        text("black_screen_dateipfad", "", leerAlsNull),
        text("bildschirm_auswahl_verhalten", "speichern")
            .nur("speichern|abfragen", "Ungueltiges Bildschirm-Auswahlverhalten: %1"),
        text("bildschirm_gespeicherter_name", "", leerAlsNull),
        zahl("text_flaechenanteil_prozent", 85).normiert(flaechenanteil).nullAlsVorgabe().still(),
        zahl("sanft_ausblenden_ms", 2500),
        schalter("uhr_anzeigen", true),
        text("ausgabe_designset", "", Ablage::GetrimmtNichtNull).still(),
        text("ausgabe_designset_stimmung", "", Ablage::GetrimmtNichtNull).still(),
        // Bible text slides
        zahl("bibeltext_mindest_schriftgroesse_px", 24).grenzen(1),
        text("bibeltext_schriftart", "", getrimmt),
        text("bibeltext_textfarbe", "#FFFFFF", leerAlsVorgabe),
        schalter("bibeltext_referenz_kuerzel_zeigen", true).nullAlsVorgabe(),
        text("bibeltext_referenz_groesse", "kleiner").sonstVorgabe(groessenStufen),
        text("bibeltext_referenz_schriftart", "", getrimmt),
        text("bibeltext_referenz_farbe", "", getrimmt),
        schalter("bibeltext_referenz_kursiv", false),
        text("bibeltext_hintergrund_typ", "keiner").nur(hintergrundTypen, "Ungueltiger Hintergrundtyp: %1"),
        text("bibeltext_hintergrund_farbe", "#000000", leerAlsVorgabe),
        id("bibeltext_hintergrund_bild_medienobjekt_id"),
        text("bibeltext_hintergrund_bild_pfad", "", leerAlsNull),
        schalter("bibeltext_textschatten", false),
        text("bibeltext_aktive_parallelwerke", "", leerAlsNull),
        text("bibeltext_ausrichtung", "zentriert", leerAlsVorgabe),
        schalter("bibel_kapitelstreifen", true).nullAlsVorgabe(),
        // Song slides
        text("liedtext_hintergrund_typ", "keiner").nur(hintergrundTypen, "Ungueltiger Hintergrundtyp: %1"),
        text("liedtext_hintergrund_farbe", "#000000", leerAlsVorgabe),
        text("liedtext_hintergrund_bild_pfad", "", leerAlsNull),
        zahl("liedtext_mindest_schriftgroesse_px", 24).grenzen(1),
        text("liedtext_schriftart", "", leerAlsNull),
        text("liedtext_textfarbe", "#FFFFFF", leerAlsVorgabe),
        text("liedtext_ausrichtung", "zentriert", leerAlsVorgabe),
        schalter("liedtext_urheberzeile_anzeigen", true).nullAlsVorgabe().still(),
        // Announcement slides; the colour of the five-column write is stored as given
        text("vermeldung_hintergrund_typ", "keiner").nur(hintergrundTypen, "Ungueltiger Vermeldung-Hintergrundtyp: %1"),
        text("vermeldung_hintergrund_farbe", "#000000"),
        text("vermeldung_hintergrund_bild_pfad", "", leerAlsNull),
        zahl("vermeldung_mindest_schriftgroesse_px", 24).grenzen(1),
        text("vermeldung_schriftart", "", leerAlsNull),
        text("vermeldung_textfarbe", "#FFFFFF", leerAlsVorgabe),
        text("vermeldung_ausrichtung", "zentriert", leerAlsVorgabe),
        zahl("vermeldung_hoechst_schriftgroesse_px", 0).grenzen(0).auchBeimLesen(), // 0 = no upper bound
        // Appointment slides, the same way
        text("kalender_hintergrund_typ", "keiner").nur(hintergrundTypen, "Ungueltiger Kalender-Hintergrundtyp: %1"),
        text("kalender_hintergrund_farbe", "#000000"),
        text("kalender_hintergrund_bild_pfad", "", leerAlsNull),
        zahl("kalender_mindest_schriftgroesse_px", 24).grenzen(1),
        text("kalender_schriftart", "", leerAlsNull),
        schalter("kalender_endzeit_anzeigen", true),
        text("kalender_textfarbe", "#FFFFFF", leerAlsVorgabe),
        text("kalender_ausrichtung", "links", leerAlsVorgabe),
        text("kalender_kategoriefilter", "", leerAlsNull),
        // Appointment display record; its words outside their sets become the default both ways
        schalter("kalender_kategorie_anzeigen", false),
        schalter("kalender_ort_anzeigen", true),
        schalter("kalender_beschreibung_anzeigen", true),
        zahl("kalender_beschreibung_max_zeilen", 3),
        schalter("kalender_vergangene_ausblenden", true),
        schalter("kalender_liste_vergangene_ausblenden", false),
        zahl("kalender_uebersicht_tage", 0),
        zahl("kalender_uebersicht_max", 10),
        schalter("kalender_nach_tagen_gruppieren", false),
        schalter("kalender_liste_zweiteilen", false),
        text("kalender_liste_spalten", "titel,uhrzeit,ort", nichtNull),
        text("kalender_darstellung", "liste").sonstVorgabe("liste|kacheln"),
        text("kalender_kachel_flaeche", "#FFFFFF", nichtNull),
        text("kalender_kachel_rand", "#E0E0E0", nichtNull),
        zahl("kalender_kachel_rundung_px", 18).grenzen(0, 80),
        zahl("kalender_kachel_innenabstand_px", 28).grenzen(4, 120),
        zahl("kalender_kachel_spalten_max", 3).grenzen(1, 4).auchBeimLesen(),
        text("kalender_kachel_gruppierung", "keine").sonstVorgabe("keine|kategorie|tag"),
        zahl("kalender_kachel_termine_je_tag", 6).grenzen(1, 20).auchBeimLesen(),
        zahl("kalender_kachel_deckkraft", 100).grenzen(0, 100).auchBeimLesen(),
        schalter("kalender_kachel_milchglas", false),
        zahl("kalender_kachel_milchglas_staerke", 8).grenzen(2, 24).auchBeimLesen(),
        text("kalender_kachel_titel_schriftart", "", getrimmt),
        text("kalender_kachel_titel_farbe", "", getrimmt),
        text("kalender_kachel_text_schriftart", "", getrimmt),
        text("kalender_kachel_text_farbe", "", getrimmt),
        schalter("kalender_monat_kuerzel", false),
        text("kalender_zeitzeile_groesse", "kleiner").sonstVorgabe(groessenStufen),
        text("kalender_zeitzeile_schriftart", "", getrimmt),
        text("kalender_zeitzeile_farbe", "", getrimmt),
        schalter("kalender_zeitzeile_kursiv", false),
        // Countdown look record
        text("zeit_hintergrund_typ", "keiner").sonstVorgabe(hintergrundTypen),
        text("zeit_hintergrund_farbe", "#000000"),
        text("zeit_hintergrund_bild_pfad"),
        zahl("zeit_schriftgroesse_px", 200).grenzen(0).auchBeimLesen(), // 0 = fitted automatically
        text("zeit_schriftart", "", nichtNull),
        text("zeit_textfarbe", "#FFFFFF"),
        text("zeit_warnfarbe", "#FF6B3D"),
        // Screen export record
        text("export_ordner", "", nichtNull),
        schalter("export_pfad_merken", true),
        zahl("export_breite", 0),
        zahl("export_hoehe", 0),
        // Lower-third record
        zahl("bauchbinde_x_prozent", 5),
        zahl("bauchbinde_y_prozent", 72),
        zahl("bauchbinde_breite_prozent", 90),
        zahl("bauchbinde_hoehe_prozent", 20),
        text("bauchbinde_hg_farbe", "#101418", nichtNull),
        zahl("bauchbinde_hg_deckkraft", 75),
        text("bauchbinde_textfarbe", "#FFFFFF", nichtNull),
        text("bauchbinde_schriftart", "", nichtNull),
        zahl("bauchbinde_schriftgroesse", 0),
    };
    return zeilen;
}

} // namespace

const EinstellungsSpalte* einstellungsSpalte(const char* spalte)
{
    for (const EinstellungsSpalte& zeile : tabelle()) {
        if (std::strcmp(zeile.spalte, spalte) == 0)
            return &zeile;
    }
    return nullptr;
}
