/*
 * Loads and stores the calendar display record as a whole, driven by one table that pairs a column
 * name with the member holding its value. Reading turns the table into a column list, fetches
 * those columns and fills a record from the result; writing walks the same table to turn a record
 * into column and value pairs. Because both directions share the table, an entry added or removed
 * there changes loading and storing together.
 */
#include "database/database.h"
#include "database/einstellungssatz.h"

// The calendar display settings, one record over 31 columns of the settings
// row. Words outside their closed sets are mapped to the default word in both
// directions, so the CHECK constraints of the row never refuse a write.

namespace {

using K = KalenderAnzeigeEinstellungen;

// The column name is only a string to the compiler, so a misspelt one shows up at run time at the
// earliest.
const QList<EinstellungsFeld<K>>& kalenderFelder()
{
    // Built once, at the first call, even if several threads arrive together, and kept until the
    // program ends; the returned reference therefore stays valid.
    static const QList<EinstellungsFeld<K>> felder = {
        einstellungsFeld("kalender_kategorie_anzeigen", &K::kategorieAnzeigen),
        einstellungsFeld("kalender_ort_anzeigen", &K::ortAnzeigen),
        einstellungsFeld("kalender_beschreibung_anzeigen", &K::beschreibungAnzeigen),
        einstellungsFeld("kalender_beschreibung_max_zeilen", &K::beschreibungMaxZeilen),
        einstellungsFeld("kalender_vergangene_ausblenden", &K::vergangeneAusblenden),
        einstellungsFeld("kalender_liste_vergangene_ausblenden", &K::listeVergangeneAusblenden),
        einstellungsFeld("kalender_uebersicht_tage", &K::uebersichtTage),
        einstellungsFeld("kalender_uebersicht_max", &K::uebersichtMax),
        einstellungsFeld("kalender_nach_tagen_gruppieren", &K::nachTagenGruppieren),
        einstellungsFeld("kalender_liste_zweiteilen", &K::listeZweiteilen),
        einstellungsFeld("kalender_liste_spalten", &K::listeSpalten),
        einstellungsFeld("kalender_darstellung", &K::darstellung),
        einstellungsFeld("kalender_kachel_flaeche", &K::kachelFlaeche),
        einstellungsFeld("kalender_kachel_rand", &K::kachelRand),
        einstellungsFeld("kalender_kachel_rundung_px", &K::kachelRundungPx),
        einstellungsFeld("kalender_kachel_innenabstand_px", &K::kachelInnenabstandPx),
        einstellungsFeld("kalender_zeitzeile_groesse", &K::zeitzeileGroesse),
        einstellungsFeld("kalender_zeitzeile_schriftart", &K::zeitzeileSchriftart),
        einstellungsFeld("kalender_zeitzeile_farbe", &K::zeitzeileFarbe),
        einstellungsFeld("kalender_kachel_spalten_max", &K::kachelSpaltenMax),
        einstellungsFeld("kalender_kachel_gruppierung", &K::kachelGruppierung),
        einstellungsFeld("kalender_kachel_termine_je_tag", &K::kachelTermineJeTag),
        einstellungsFeld("kalender_kachel_deckkraft", &K::kachelDeckkraft),
        einstellungsFeld("kalender_kachel_milchglas", &K::kachelMilchglas),
        einstellungsFeld("kalender_kachel_milchglas_staerke", &K::kachelMilchglasStaerke),
        einstellungsFeld("kalender_kachel_titel_schriftart", &K::kachelTitelSchriftart),
        einstellungsFeld("kalender_kachel_titel_farbe", &K::kachelTitelFarbe),
        einstellungsFeld("kalender_kachel_text_schriftart", &K::kachelTextSchriftart),
        einstellungsFeld("kalender_kachel_text_farbe", &K::kachelTextFarbe),
        einstellungsFeld("kalender_monat_kuerzel", &K::monatKuerzel),
        einstellungsFeld("kalender_zeitzeile_kursiv", &K::zeitzeileKursiv),
    };
    return felder;
}

} // namespace

KalenderAnzeigeEinstellungen Database::kalenderEinstellungen(QString* fehler)
{
    // The table that supplies the columns also decodes the result, so values and members keep the
    // same order. A failed read is not caught here: the caller gets a record either way and cannot
    // see the failure from it.
    return einstellungsSatz(kalenderFelder(), einstellungenLesen(einstellungsSpalten(kalenderFelder()), fehler));
}

bool Database::kalenderEinstellungenSetzen(const KalenderAnzeigeEinstellungen& e, QString* fehler)
{
    // Writes the fields of e whether they changed or not, so a caller that wants to alter one
    // value starts from a record it has just read.
    return einstellungenSchreiben(einstellungsWerte(kalenderFelder(), e), fehler);
}
