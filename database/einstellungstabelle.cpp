/*
 * Describes columns of the settings row as data: each entry holds the column's name, kind,
 * fallback and rules for reading and storing. An entry starts from a small builder such as zahl or
 * text, and chained calls add rules to it. Entries ending in in() are also tied to a struct
 * member, so that a whole record can be filled or written column by column through type-erased
 * functions. The list is built at its first use and then stays unchanged, which lets the lookup by
 * name hand out pointers into it.
 */
#include "database/einstellungsspalte.h"

#include "database/einstellungsrecords.h"
#include "database/kalenderanzeigeeinstellungen.h"
#include "shell/oberflaecheneinstellungen.h"

#include <cstring>
#include <vector>

namespace {

using Art = EinstellungsSpalte::Art;
using Ablage = EinstellungsSpalte::Ablage;

// The plain QColor overloads win over these templates. They have to be declared before Zeile::in,
// because its lambdas would otherwise bind colours to the templates without any error.
template <typename T>
QVariant alsWert(const T& wert) { return QVariant::fromValue(wert); }
// value<T>() yields a default-constructed T when the conversion fails, so a text without a number
// becomes 0 in an int member rather than leaving the member as it was.
template <typename T>
void ausWert(T& ziel, const QVariant& wert) { ziel = wert.value<T>(); }
// A colour is stored by its name and replaces the member's default only when
// Qt can parse it.
QVariant alsWert(const QColor& farbe) { return farbe.name(); }
// Unlike the template, this can leave `ziel` untouched: with "#FF6B3D" the colour is replaced,
// with an empty text the member keeps what it had. Assigning without the check would put an
// invalid colour into the record.
void ausWert(QColor& ziel, const QVariant& wert)
{
    if (const QColor farbe = QColor::fromString(wert.toString()); farbe.isValid())
        ziel = farbe;
}

// Builds one row of the table in one line.
struct Zeile : EinstellungsSpalte
{
    // Fills the first four members of the aggregate by position, so their order in
    // EinstellungsSpalte must match; the others keep their default initialisers. Zeile adds no
    // data of its own, hence nothing is lost when an entry is copied into the table as a plain
    // EinstellungsSpalte.
    Zeile(const char* name, Art art, QVariant vorgabe, Ablage ablage = Ablage::Wert)
        : EinstellungsSpalte{name, art, std::move(vorgabe), ablage} {}
    // Like the other chained calls, this changes the entry and returns a copy, so the end of the
    // chain carries every rule set before it. Only the pointers are kept: both texts must live as
    // long as the table, as string literals do.
    Zeile nur(const char* werte, const char* text) { satz = werte; meldung = text; return *this; }
    // Leaves `meldung` null, which is what tells replacing a word from refusing it: "riesig" for a
    // size step becomes "kleiner", while a `nur` column would report the text as an error.
    Zeile sonstVorgabe(const char* werte) { satz = werte; return *this; }
    // With one argument only the lower bound is set: grenzen(0) leaves the maximum at INT_MAX,
    // grenzen(0, 80) limits both sides.
    Zeile grenzen(int min, int max = INT_MAX) { minimum = min; maximum = max; return *this; }
    // Has an effect only together with grenzen, since the default bounds already admit every int.
    Zeile auchBeimLesen() { grenzenBeimLesen = true; return *this; }
    // Matters where the fallback is not 0 or false: a NULL in playlist_dauer_im_namen reads as
    // true, but would read as false without this.
    Zeile nullAlsVorgabe() { nullGibtVorgabe = true; return *this; }
    // Keeps a deliberately emptied text apart from the fallback: an empty presenter_tasten reads
    // as empty and not as "beide".
    Zeile leerBleibt() { leerIstWert = true; return *this; }
    // A caller of such a getter can't tell a failed read from a column that really holds the
    // fallback.
    Zeile still() { fehlerStill = true; return *this; }
    // Takes a bare function pointer, so a lambda with captures won't fit. As the function runs
    // when writing and again when reading, applying it to its own result must change nothing.
    Zeile normiert(QVariant (*f)(const QVariant&)) { normieren = f; return *this; }
    // Ties the column to a member of a record.
    template <typename Satz, typename T>
    Zeile in(T Satz::*glied)
    {
        // The type is the key that groups the columns of one record; the accessors made by
        // EINSTELLUNGS_SATZ pass the typeid of their struct. The type_info object lives until the
        // program ends, so keeping its address is enough.
        datensatz = &typeid(Satz);
        // The member pointer is captured by value because the entry outlives this call. The cast
        // from void* checks nothing: `datensatz` must have been compared with the record's type
        // first, otherwise the access is undefined behaviour.
        holen = [glied](const void* satz) { return alsWert(static_cast<const Satz*>(satz)->*glied); };
        // Goes through ausWert, so a colour member keeps its default when the stored text can't be
        // parsed.
        setzen = [glied](void* satz, const QVariant& wert) { ausWert(static_cast<Satz*>(satz)->*glied, wert); };
        return *this;
    }
};

using K = KalenderAnzeigeEinstellungen;
using Z = ZeitDarstellung;
using E = ExportEinstellungen;
using B = BauchbindeDarstellung;

// The fallback is held as an int inside the QVariant. Bounds aren't set here but chained on where
// a column needs them.
Zeile zahl(const char* spalte, int vorgabe, Ablage ablage = Ablage::Wert) { return {spalte, Art::Zahl, vorgabe, ablage}; }
// Offers no choice of Ablage: a switch is stored as given. Where NULL must not read as false,
// nullAlsVorgabe has to be chained on.
Zeile schalter(const char* spalte, bool vorgabe) { return {spalte, Art::Schalter, vorgabe}; }
// Makes -1 stand for "no id" in both directions: a setter given -1 stores NULL, and NULL reads as
// -1 again. Without nullAlsVorgabe it would read as 0, which a caller testing for negative values
// would take for an id.
Zeile id(const char* spalte) { return zahl(spalte, -1, Ablage::NegativAlsNull).nullAlsVorgabe(); }
// The fallback is read as Latin-1, so characters outside that set would come out wrong.
Zeile text(const char* spalte, const char* vorgabe = "", Ablage ablage = Ablage::Wert)
{
    // An empty literal becomes a null QString, not an empty one. The two differ when stored: under
    // Ablage::Wert a null text is written as NULL, an empty one stays an empty text.
    return {spalte, Art::Text, *vorgabe ? QString::fromLatin1(vorgabe) : QString(), ablage};
}

namespace O = Oberflaecheneinstellungen;
// Adapts the limit function to the signature `normieren` expects. toInt() gives 0 for a value that
// is no number, and the limit is then applied to that 0.
QVariant flaechenanteil(const QVariant& v) { return O::flaechenanteilBegrenzen(v.toInt()); }
// Going from text to the enum and back leaves only words that textFuerLage can produce. That is
// why the column needs no closed set: an unknown word turns into the one for the position
// lageAusText picks.
QVariant reiterlage(const QVariant& v) { return O::textFuerLage(O::lageAusText(v.toString())); }
// Does the same for the tab display: the accepted words are those of the enum conversion and
// aren't repeated in the table.
QVariant reiterdarstellung(const QVariant& v) { return O::textFuerDarstellung(O::darstellungAusText(v.toString())); }

// Shared by several entries, which keep only the pointer, so a word added here is admitted for all
// of them at once.
constexpr const char* hintergrundTypen = "keiner|farbe|bild";
// The same three words are expected by ZusatzzeilenDarstellung, in stufeIstGueltig and
// groesseBerechnen; a new step has to be added there as well.
constexpr const char* groessenStufen = "kleiner|gleich|groesser";
// Short forms that keep a table entry on one line; the rule each one stands for is described at
// EinstellungsSpalte::Ablage.
const Ablage leerAlsNull = Ablage::LeerAlsNull;
const Ablage getrimmt = Ablage::GetrimmtOderNull;
const Ablage leerAlsVorgabe = Ablage::LeerAlsVorgabe;
const Ablage nichtNull = Ablage::NichtNull;

} // namespace

// Every column of the settings row that an accessor reads or writes, with its
// fallback and its rules. A new setting is one row here plus a one-line
// accessor (EINSTELLUNG of einstellungsmakros.h) with its declaration in database.h.
const std::vector<EinstellungsSpalte>& einstellungsTabelle()
{
    // Built once, at the first call, and guarded by the language against two threads building it
    // together. The order of entries tied to one record is the order in which its columns are
    // listed, so values read by position depend on it. The fallbacks of the countdown, export and
    // lower-third entries repeat the member defaults in einstellungsrecords.h:
    // zeit_schriftgroesse_px has 200 in both places. Change both together, or a fresh record and a
    // fallback read will differ.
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
        schalter("kalender_kategorie_anzeigen", false).in(&K::kategorieAnzeigen),
        schalter("kalender_ort_anzeigen", true).in(&K::ortAnzeigen),
        schalter("kalender_beschreibung_anzeigen", true).in(&K::beschreibungAnzeigen),
        zahl("kalender_beschreibung_max_zeilen", 3).in(&K::beschreibungMaxZeilen),
        schalter("kalender_vergangene_ausblenden", true).in(&K::vergangeneAusblenden),
        schalter("kalender_liste_vergangene_ausblenden", false).in(&K::listeVergangeneAusblenden),
        zahl("kalender_uebersicht_tage", 0).in(&K::uebersichtTage),
        zahl("kalender_uebersicht_max", 10).in(&K::uebersichtMax),
        schalter("kalender_nach_tagen_gruppieren", false).in(&K::nachTagenGruppieren),
        schalter("kalender_liste_zweiteilen", false).in(&K::listeZweiteilen),
        text("kalender_liste_spalten", "titel,uhrzeit,ort", nichtNull).in(&K::listeSpalten),
        text("kalender_darstellung", "liste").sonstVorgabe("liste|kacheln").in(&K::darstellung),
        text("kalender_kachel_flaeche", "#FFFFFF", nichtNull).in(&K::kachelFlaeche),
        text("kalender_kachel_rand", "#E0E0E0", nichtNull).in(&K::kachelRand),
        zahl("kalender_kachel_rundung_px", 18).grenzen(0, 80).in(&K::kachelRundungPx),
        zahl("kalender_kachel_innenabstand_px", 28).grenzen(4, 120).in(&K::kachelInnenabstandPx),
        zahl("kalender_kachel_spalten_max", 3).grenzen(1, 4).auchBeimLesen().in(&K::kachelSpaltenMax),
        text("kalender_kachel_gruppierung", "keine").sonstVorgabe("keine|kategorie|tag").in(&K::kachelGruppierung),
        zahl("kalender_kachel_termine_je_tag", 6).grenzen(1, 20).auchBeimLesen().in(&K::kachelTermineJeTag),
        zahl("kalender_kachel_deckkraft", 100).grenzen(0, 100).auchBeimLesen().in(&K::kachelDeckkraft),
        schalter("kalender_kachel_milchglas", false).in(&K::kachelMilchglas),
        zahl("kalender_kachel_milchglas_staerke", 8).grenzen(2, 24).auchBeimLesen().in(&K::kachelMilchglasStaerke),
        text("kalender_kachel_titel_schriftart", "", getrimmt).in(&K::kachelTitelSchriftart),
        text("kalender_kachel_titel_farbe", "", getrimmt).in(&K::kachelTitelFarbe),
        text("kalender_kachel_text_schriftart", "", getrimmt).in(&K::kachelTextSchriftart),
        text("kalender_kachel_text_farbe", "", getrimmt).in(&K::kachelTextFarbe),
        schalter("kalender_monat_kuerzel", false).in(&K::monatKuerzel),
        text("kalender_zeitzeile_groesse", "kleiner").sonstVorgabe(groessenStufen).in(&K::zeitzeileGroesse),
        text("kalender_zeitzeile_schriftart", "", getrimmt).in(&K::zeitzeileSchriftart),
        text("kalender_zeitzeile_farbe", "", getrimmt).in(&K::zeitzeileFarbe),
        schalter("kalender_zeitzeile_kursiv", false).in(&K::zeitzeileKursiv),
        // Countdown look record
        text("zeit_hintergrund_typ", "keiner").sonstVorgabe(hintergrundTypen).in(&Z::hintergrundTyp),
        text("zeit_hintergrund_farbe", "#000000").in(&Z::hintergrundFarbe),
        text("zeit_hintergrund_bild_pfad").in(&Z::hintergrundBildPfad),
        zahl("zeit_schriftgroesse_px", 200).grenzen(0).auchBeimLesen().in(&Z::schriftgroessePx),
        text("zeit_schriftart", "", nichtNull).in(&Z::schriftart),
        text("zeit_textfarbe", "#FFFFFF").in(&Z::textfarbe),
        text("zeit_warnfarbe", "#FF6B3D").in(&Z::warnfarbe),
        // Screen export record
        text("export_ordner", "", nichtNull).in(&E::ordner),
        schalter("export_pfad_merken", true).in(&E::pfadMerken),
        zahl("export_breite", 0).in(&E::breite),
        zahl("export_hoehe", 0).in(&E::hoehe),
        // Lower-third record
        zahl("bauchbinde_x_prozent", 5).in(&B::xProzent),
        zahl("bauchbinde_y_prozent", 72).in(&B::yProzent),
        zahl("bauchbinde_breite_prozent", 90).in(&B::breiteProzent),
        zahl("bauchbinde_hoehe_prozent", 20).in(&B::hoeheProzent),
        text("bauchbinde_hg_farbe", "#101418", nichtNull).in(&B::hgFarbe),
        zahl("bauchbinde_hg_deckkraft", 75).in(&B::hgDeckkraft),
        text("bauchbinde_textfarbe", "#FFFFFF", nichtNull).in(&B::textfarbe),
        text("bauchbinde_schriftart", "", nichtNull).in(&B::schriftart),
        zahl("bauchbinde_schriftgroesse", 0).in(&B::schriftgroesse),
    };
    // The vector is const and static, so its elements never move and references or pointers to
    // them stay valid while the program runs.
    return zeilen;
}

// The result belongs to the table and must not be deleted.
const EinstellungsSpalte* einstellungsSpalte(const char* spalte)
{
    // A linear search that stops at the first match: if a column were entered twice, the later
    // entry would have no effect here.
    for (const EinstellungsSpalte& zeile : einstellungsTabelle()) {
        // Compares the characters and not the addresses, because equal literals from different
        // source files need not share one address. Case counts, so "Theme" doesn't find "theme",
        // and `spalte` must not be null, since strcmp reads it unchecked.
        if (std::strcmp(zeile.spalte, spalte) == 0)
            return &zeile;
    }
    // A mistyped column name shows up only at run time, as this null; check it before using the
    // entry.
    return nullptr;
}
