/*
 * Holds the SQL that widens an older database and the order in which it runs.
 * Database::migrationenAnwenden starts the pass and Migrationslauf::benannteSchritte walks the
 * constant tables below, while the last step adds an index to the playback log. The constants come
 * in two shapes: complete statements with a label for the error message, and lists of column name
 * and type that are joined with a table name only at the call. Steps return false on failure,
 * which ends the pass. Their order matters, since later ones alter or point to tables that earlier
 * ones create.
 */
#include "database/database.h"
#include "database/migrationslauf.h"
#include "database/versvolltext.h"

#include "app/betriebsprotokoll.h"
#include "app/fehlertext.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Declared ahead because migrationenAnwenden calls it while its definition stands at the end. Both
// unnamed namespace blocks are the same namespace within this source file, so the two belong
// together.
bool wiedergabeLogZeitraumindex(Database& d, QSqlDatabase& db, QString* fehler);
} // namespace

// The step-wise migration pass brings older database files up to the current
// schema. Each step reads from the file's own structure whether it is still
// needed, so the pass runs on every opening and acts at most once per step.
bool Database::migrationenAnwenden(QString* fehler)
{
    // Without the media table the file is not one of ours yet: nothing to do.
    if (!tabelleExistiert(QStringLiteral("medienobjekt")))
        return true;
    // All stages work on the same connection and report through the same error pointer. The &&
    // chain below stops at the first failure, so the verse index and the log index are not touched
    // unless the named and numbered steps have succeeded.
    Migrationslauf lauf(*this, db, fehler);
    // 91: the verse texts' full-text index, built or checked; 92: the
    // playback log's period index.
    return lauf.benannteSchritte() && lauf.nummerierteSchritte() && Versvolltext::abgleichen(*this, db, fehler)
            && wiedergabeLogZeitraumindex(*this, db, fehler);
}

namespace {

// Builds a message template and leaves its %1 open for the database's error text:
// "favorit-Tabelle" gives "Migration (favorit-Tabelle) fehlgeschlagen: %1". The label is joined
// with + instead of arg(), which would need a second placeholder. It is read as UTF-8 because
// labels such as "Kürzel" contain umlauts.
QString meldung(const char* label)
{
    return QStringLiteral("Migration (") + QString::fromUtf8(label) + QStringLiteral(") fehlgeschlagen: %1");
}

// One column to add. Table and column name stand only inside the statement, and spalteNachruesten
// receives nothing else but the message, so new entries should keep the plain form "ALTER TABLE x
// ADD COLUMN y ...".
struct Spaltenschritt
{
    // Used for the failure message only; changing it does not affect which column is added.
    const char* label;
    // SQLite sets limits on an added column: NOT NULL needs a default other than NULL, and with
    // foreign keys enforced a REFERENCES column must default to NULL. That is why the columns
    // pointing to medienobjekt are nullable while the switches and colours carry defaults.
    const char* anweisung;
};

// Tables as the steps first created them; later steps widen them.
const char* const wiedergabeLog =
        "CREATE TABLE wiedergabe_log (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "medienobjekt_id INTEGER NOT NULL REFERENCES medienobjekt(id) ON DELETE CASCADE, "
        "playlist_id INTEGER REFERENCES playlist(id) ON DELETE SET NULL, ausloeser TEXT, "
        "start_zeitpunkt TEXT NOT NULL DEFAULT (datetime('now')), end_zeitpunkt TEXT)";
// Maps a verse of the standard numbering to chapter and verse in one translation. The UNIQUE key
// allows one target per standard verse and translation, while several standard verses may share a
// target. There is no target book, so a verse can move between chapters but not between books.
const char* const versKonkordanz =
        "CREATE TABLE vers_konkordanz (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "bibeltext_werk_id INTEGER NOT NULL REFERENCES bibeltext_werk(id) ON DELETE CASCADE, "
        "standard_buchnummer INTEGER NOT NULL, standard_kapitelnummer INTEGER NOT NULL, "
        "standard_versnummer INTEGER NOT NULL, ziel_kapitelnummer INTEGER NOT NULL, "
        "ziel_versnummer INTEGER NOT NULL, UNIQUE (bibeltext_werk_id, standard_buchnummer, "
        "standard_kapitelnummer, standard_versnummer))";
// Runs in the same step as the table and must follow it in the statement list, since SQLite
// refuses an index on a table that does not exist. Its columns go from translation down to verse,
// so a lookup may also stop at a whole chapter or book.
const char* const versKonkordanzIndex =
        "CREATE INDEX idx_vers_konkordanz_lookup ON vers_konkordanz(bibeltext_werk_id, "
        "standard_buchnummer, standard_kapitelnummer, standard_versnummer)";
// datetime('now') writes UTC as "YYYY-MM-DD HH:MM:SS", here and in the other tables. Such texts
// sort in time order, so they can be compared without converting them.
const char* const liederbuch =
        "CREATE TABLE liederbuch (id INTEGER PRIMARY KEY AUTOINCREMENT, titel TEXT NOT NULL, info TEXT, "
        "quelldatei_pfad TEXT, manuell_erstellt INTEGER NOT NULL CHECK (manuell_erstellt IN (0,1)) DEFAULT 0, "
        "importdatum TEXT NOT NULL DEFAULT (datetime('now')))";
// The number may be NULL and is not unique, so two songs of a book can share one;
// reihenfolge_index is what every row must have. The kategorie column is missing here because
// ausrichtungPlaylistKategorie adds it, for new and older lied tables alike.
const char* const lied =
        "CREATE TABLE lied (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "liederbuch_id INTEGER NOT NULL REFERENCES liederbuch(id) ON DELETE CASCADE, nummer INTEGER, "
        "titel TEXT NOT NULL, autor_text TEXT, autor_musik TEXT, tonart TEXT, reihenfolge_index INTEGER NOT NULL)";
// The UNIQUE pair makes reordering delicate: to swap sections 1 and 2, setting the first to 2
// fails while the second still holds it. One of them has to be moved to a free position first.
const char* const liedAbschnitt =
        "CREATE TABLE lied_abschnitt (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "lied_id INTEGER NOT NULL REFERENCES lied(id) ON DELETE CASCADE, reihenfolge INTEGER NOT NULL, "
        "label TEXT, text TEXT NOT NULL, UNIQUE (lied_id, reihenfolge))";
// Does not name a song itself. Which song and which sections belong to a selection follows only
// from its rows in liedauswahl_abschnitt.
const char* const liedauswahl =
        "CREATE TABLE liedauswahl (id INTEGER PRIMARY KEY AUTOINCREMENT, anzeigedauer_sekunden REAL)";
// Unlike lied_abschnitt this table has no UNIQUE key, so a section may occur several times in one
// selection, as a refrain does. Deleting a song removes its sections and through them these rows,
// but the liedauswahl row itself stays, then without sections.
const char* const liedauswahlAbschnitt =
        "CREATE TABLE liedauswahl_abschnitt (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "liedauswahl_id INTEGER NOT NULL REFERENCES liedauswahl(id) ON DELETE CASCADE, "
        "lied_abschnitt_id INTEGER NOT NULL REFERENCES lied_abschnitt(id) ON DELETE CASCADE, "
        "reihenfolge INTEGER NOT NULL DEFAULT 0)";
const char* const vermeldung =
        "CREATE TABLE vermeldung (id INTEGER PRIMARY KEY AUTOINCREMENT, titel TEXT NOT NULL, text TEXT NOT NULL, "
        "erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now')))";
// Start and end are both required, so an event without a known end still needs some value there.
// The cost amount may be NULL, which keeps "nothing stated" apart from an amount of 0.
const char* const kalenderereignisAlt =
        "CREATE TABLE kalenderereignis (id INTEGER PRIMARY KEY AUTOINCREMENT, titel TEXT NOT NULL, "
        "start_zeitpunkt TEXT NOT NULL, ende_zeitpunkt TEXT NOT NULL, ort TEXT, kosten_betrag REAL, "
        "kosten_hinweis TEXT, beschreibung TEXT, erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now')))";
// The table refers to itself with a cascade: deleting a folder takes its whole subtree along, at
// any depth, as long as foreign keys are enforced. medienordnerLoeschen relies on this and deletes
// just the one row. A NULL parent puts the folder in the root, and equal names side by side are
// allowed.
const char* const medienordner =
        "CREATE TABLE medienordner (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
        "eltern_ordner_id INTEGER REFERENCES medienordner(id) ON DELETE CASCADE, "
        "erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now')))";
// The path is UNIQUE, so adding the same favourite twice is refused by the table. The position is
// not, so favourites can be reordered row by row without a collision.
const char* const favorit =
        "CREATE TABLE favorit (id INTEGER PRIMARY KEY AUTOINCREMENT, pfad TEXT NOT NULL UNIQUE, "
        "reihenfolge INTEGER NOT NULL)";
// All five tables are created in one step that is named after the first, so a table added to this
// list would not reach a file that already has wettbewerb; it needs a step of its own. Deleting a
// header, background or logo medium only empties the reference, while a sound row disappears with
// its medium because it is useless without one. The primary key of wettbewerb_erledigt lets a team
// complete each task once.
const char* const wettbewerbTabellen[] = {
        "CREATE TABLE wettbewerb (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
        "untertitel TEXT NOT NULL DEFAULT '', "
        "header_medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE SET NULL, "
        "hintergrund_medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE SET NULL, "
        "hintergrund_deckkraft INTEGER NOT NULL DEFAULT 35, zeilen_modus TEXT NOT NULL DEFAULT 'auto', "
        "zeilen_prozent INTEGER NOT NULL DEFAULT 100, erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now')))",
        "CREATE TABLE wettbewerb_team (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "wettbewerb_id INTEGER NOT NULL REFERENCES wettbewerb(id) ON DELETE CASCADE, name TEXT NOT NULL, "
        "farbe TEXT NOT NULL DEFAULT '#D9A441', "
        "logo_medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE SET NULL, "
        "bonus INTEGER NOT NULL DEFAULT 0, bonus_wartend INTEGER NOT NULL DEFAULT 0, "
        "reihenfolge INTEGER NOT NULL DEFAULT 0)",
        "CREATE TABLE wettbewerb_aufgabe (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "wettbewerb_id INTEGER NOT NULL REFERENCES wettbewerb(id) ON DELETE CASCADE, name TEXT NOT NULL, "
        "punkte INTEGER NOT NULL DEFAULT 0, reihenfolge INTEGER NOT NULL DEFAULT 0)",
        "CREATE TABLE wettbewerb_erledigt (team_id INTEGER NOT NULL REFERENCES wettbewerb_team(id) ON DELETE CASCADE, "
        "aufgabe_id INTEGER NOT NULL REFERENCES wettbewerb_aufgabe(id) ON DELETE CASCADE, "
        "sichtbar INTEGER NOT NULL DEFAULT 1, zeitpunkt TEXT NOT NULL DEFAULT (datetime('now')), "
        "PRIMARY KEY (team_id, aufgabe_id))",
        "CREATE TABLE wettbewerb_sound (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "wettbewerb_id INTEGER NOT NULL REFERENCES wettbewerb(id) ON DELETE CASCADE, "
        "medienobjekt_id INTEGER NOT NULL REFERENCES medienobjekt(id) ON DELETE CASCADE, "
        "punkte_von INTEGER NOT NULL, punkte_bis INTEGER NOT NULL)",
};
// The description is NOT NULL with an empty default, which is why a null text has to be turned
// into an empty one before binding. Neither name nor device id is unique, so one device can be set
// up several times, for instance with and without sound.
const char* const livequelle =
        "CREATE TABLE livequelle (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
        "geraete_id TEXT NOT NULL, geraete_beschreibung TEXT NOT NULL DEFAULT '', "
        "ton_aktiv INTEGER NOT NULL DEFAULT 0 CHECK (ton_aktiv IN (0, 1)), "
        "erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now')))";

// The background medium and how long the playback history is kept.
const Spaltenschritt einstellungenHintergrundUndVerlauf[] = {
        {"Hintergrundmedium",
         "ALTER TABLE einstellungen ADD COLUMN hintergrund_medienobjekt_id INTEGER REFERENCES medienobjekt(id)"},
        {"Aufbewahrungsdauer", "ALTER TABLE einstellungen ADD COLUMN verlauf_aufbewahrung_tage INTEGER"},
};

// A translation's abbreviation and the alternative numbering of its verses;
// the concordance table follows them.
const Spaltenschritt bibelKuerzelUndAlternativnummern[] = {
        {"Kürzel", "ALTER TABLE bibeltext_werk ADD COLUMN kuerzel TEXT"},
        {"alternative_kapitelnummer", "ALTER TABLE vers ADD COLUMN alternative_kapitelnummer INTEGER"},
        {"alternative_versnummer", "ALTER TABLE vers ADD COLUMN alternative_versnummer INTEGER"},
};

// Automatic playback, the Bible-text look, converted documents, the
// background file and the library's view mode.
const Spaltenschritt wiedergabeBibeltextDokumenteBibliothek[] = {
        {"automatische_wiedergabe",
         "ALTER TABLE playlist ADD COLUMN automatische_wiedergabe INTEGER NOT NULL DEFAULT 0 CHECK "
         "(automatische_wiedergabe IN (0, 1))"},
        {"bibeltext_mindest_schriftgroesse_px",
         "ALTER TABLE einstellungen ADD COLUMN bibeltext_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 24"},
        {"bibeltext_schriftart", "ALTER TABLE einstellungen ADD COLUMN bibeltext_schriftart TEXT"},
        {"bibeltext_textfarbe", "ALTER TABLE einstellungen ADD COLUMN bibeltext_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF'"},
        {"bibeltext_hintergrund_typ",
         "ALTER TABLE einstellungen ADD COLUMN bibeltext_hintergrund_typ TEXT NOT NULL CHECK (bibeltext_hintergrund_typ "
         "IN ('keiner', 'farbe', 'bild')) DEFAULT 'keiner'"},
        {"bibeltext_hintergrund_farbe",
         "ALTER TABLE einstellungen ADD COLUMN bibeltext_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000'"},
        {"bibeltext_hintergrund_bild_medienobjekt_id",
         "ALTER TABLE einstellungen ADD COLUMN bibeltext_hintergrund_bild_medienobjekt_id INTEGER REFERENCES "
         "medienobjekt(id)"},
        {"bibeltext_textschatten",
         "ALTER TABLE einstellungen ADD COLUMN bibeltext_textschatten INTEGER NOT NULL CHECK (bibeltext_textschatten IN "
         "(0, 1)) DEFAULT 0"},
        {"konvertierte_datei_pfad", "ALTER TABLE medienobjekt ADD COLUMN konvertierte_datei_pfad TEXT"},
        {"dokument_seitenanzahl", "ALTER TABLE medienobjekt ADD COLUMN dokument_seitenanzahl INTEGER NOT NULL DEFAULT 1"},
        {"hintergrund_dateipfad", "ALTER TABLE einstellungen ADD COLUMN hintergrund_dateipfad TEXT"},
        {"bibeltext_hintergrund_bild_pfad", "ALTER TABLE einstellungen ADD COLUMN bibeltext_hintergrund_bild_pfad TEXT"},
        {"bibliothek_ansichtsmodus",
         "ALTER TABLE einstellungen ADD COLUMN bibliothek_ansichtsmodus TEXT NOT NULL CHECK (bibliothek_ansichtsmodus "
         "IN ('miniaturen', 'liste')) DEFAULT 'miniaturen'"},
};

// The song-text look, the splitter state, transitions, the black screen,
// sort orders, the screen choice and the active parallel translations.
const Spaltenschritt liedtextUebergangBildschirmSortierung[] = {
        {"liedtext_hintergrund_typ",
         "ALTER TABLE einstellungen ADD COLUMN liedtext_hintergrund_typ TEXT NOT NULL CHECK (liedtext_hintergrund_typ "
         "IN ('keiner', 'farbe', 'bild')) DEFAULT 'keiner'"},
        {"liedtext_hintergrund_farbe",
         "ALTER TABLE einstellungen ADD COLUMN liedtext_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000'"},
        {"liedtext_hintergrund_bild_pfad", "ALTER TABLE einstellungen ADD COLUMN liedtext_hintergrund_bild_pfad TEXT"},
        {"liedtext_mindest_schriftgroesse_px",
         "ALTER TABLE einstellungen ADD COLUMN liedtext_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 24"},
        {"liedtext_schriftart", "ALTER TABLE einstellungen ADD COLUMN liedtext_schriftart TEXT"},
        {"ui_splitter_zustand", "ALTER TABLE einstellungen ADD COLUMN ui_splitter_zustand BLOB"},
        {"uebergangseffekt_typ",
         "ALTER TABLE einstellungen ADD COLUMN uebergangseffekt_typ TEXT NOT NULL CHECK (uebergangseffekt_typ IN "
         "('kein', 'fade', 'crossfade', 'dip_to_black', 'wipe', 'slide', 'blur')) DEFAULT 'kein'"},
        {"uebergangseffekt_richtung",
         "ALTER TABLE einstellungen ADD COLUMN uebergangseffekt_richtung TEXT NOT NULL CHECK (uebergangseffekt_richtung "
         "IN ('links', 'rechts', 'oben', 'unten')) DEFAULT 'links'"},
        {"black_screen_dateipfad", "ALTER TABLE einstellungen ADD COLUMN black_screen_dateipfad TEXT"},
        {"bibliothek_sortierung",
         "ALTER TABLE einstellungen ADD COLUMN bibliothek_sortierung TEXT NOT NULL CHECK (bibliothek_sortierung IN "
         "('name_auf', 'name_ab', 'importdatum_neu', 'importdatum_alt')) DEFAULT 'importdatum_neu'"},
        {"bildschirm_auswahl_verhalten",
         "ALTER TABLE einstellungen ADD COLUMN bildschirm_auswahl_verhalten TEXT NOT NULL CHECK "
         "(bildschirm_auswahl_verhalten IN ('speichern', 'abfragen')) DEFAULT 'speichern'"},
        {"bildschirm_gespeicherter_name", "ALTER TABLE einstellungen ADD COLUMN bildschirm_gespeicherter_name TEXT"},
        {"bibeltext_aktive_parallelwerke", "ALTER TABLE einstellungen ADD COLUMN bibeltext_aktive_parallelwerke TEXT"},
        {"liedliste_sortierung",
         "ALTER TABLE einstellungen ADD COLUMN liedliste_sortierung TEXT NOT NULL CHECK (liedliste_sortierung IN "
         "('nummer', 'titel')) DEFAULT 'nummer'"},
};

// The announcement look, the flex-text file and the theme.
const Spaltenschritt vermeldungFlextextTheme[] = {
        {"vermeldung_hintergrund_typ",
         "ALTER TABLE einstellungen ADD COLUMN vermeldung_hintergrund_typ TEXT NOT NULL CHECK "
         "(vermeldung_hintergrund_typ IN ('keiner', 'farbe', 'bild')) DEFAULT 'keiner'"},
        {"vermeldung_hintergrund_farbe",
         "ALTER TABLE einstellungen ADD COLUMN vermeldung_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000'"},
        {"vermeldung_hintergrund_bild_pfad",
         "ALTER TABLE einstellungen ADD COLUMN vermeldung_hintergrund_bild_pfad TEXT"},
        {"vermeldung_mindest_schriftgroesse_px",
         "ALTER TABLE einstellungen ADD COLUMN vermeldung_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 24"},
        {"vermeldung_schriftart", "ALTER TABLE einstellungen ADD COLUMN vermeldung_schriftart TEXT"},
        {"flextext_dateipfad", "ALTER TABLE einstellungen ADD COLUMN flextext_dateipfad TEXT"},
        {"theme",
         "ALTER TABLE einstellungen ADD COLUMN theme TEXT NOT NULL CHECK (theme IN ('hell', 'dunkel')) DEFAULT 'hell'"},
};

// The calendar look and the text colours of songs, announcements and calendar.
const Spaltenschritt kalenderUndTextfarben[] = {
        {"kalender_hintergrund_typ",
         "ALTER TABLE einstellungen ADD COLUMN kalender_hintergrund_typ TEXT NOT NULL CHECK (kalender_hintergrund_typ "
         "IN ('keiner', 'farbe', 'bild')) DEFAULT 'keiner'"},
        {"kalender_hintergrund_farbe",
         "ALTER TABLE einstellungen ADD COLUMN kalender_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000'"},
        {"kalender_hintergrund_bild_pfad", "ALTER TABLE einstellungen ADD COLUMN kalender_hintergrund_bild_pfad TEXT"},
        {"kalender_mindest_schriftgroesse_px",
         "ALTER TABLE einstellungen ADD COLUMN kalender_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 24"},
        {"kalender_schriftart", "ALTER TABLE einstellungen ADD COLUMN kalender_schriftart TEXT"},
        {"kalender_endzeit_anzeigen",
         "ALTER TABLE einstellungen ADD COLUMN kalender_endzeit_anzeigen INTEGER NOT NULL DEFAULT 1"},
        {"liedtext_textfarbe", "ALTER TABLE einstellungen ADD COLUMN liedtext_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF'"},
        {"vermeldung_textfarbe",
         "ALTER TABLE einstellungen ADD COLUMN vermeldung_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF'"},
        {"kalender_textfarbe", "ALTER TABLE einstellungen ADD COLUMN kalender_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF'"},
};

// Temporary playlist media, the text alignments, the last playlist and the
// song category.
const Spaltenschritt ausrichtungPlaylistKategorie[] = {
        {"playlist_temporaer", "ALTER TABLE medienobjekt ADD COLUMN playlist_temporaer INTEGER NOT NULL DEFAULT 0"},
        {"bibeltext_ausrichtung",
         "ALTER TABLE einstellungen ADD COLUMN bibeltext_ausrichtung TEXT NOT NULL DEFAULT 'zentriert'"},
        {"liedtext_ausrichtung", "ALTER TABLE einstellungen ADD COLUMN liedtext_ausrichtung TEXT NOT NULL DEFAULT 'zentriert'"},
        {"vermeldung_ausrichtung",
         "ALTER TABLE einstellungen ADD COLUMN vermeldung_ausrichtung TEXT NOT NULL DEFAULT 'zentriert'"},
        {"kalender_ausrichtung", "ALTER TABLE einstellungen ADD COLUMN kalender_ausrichtung TEXT NOT NULL DEFAULT 'links'"},
        {"letzte_playlist_id", "ALTER TABLE einstellungen ADD COLUMN letzte_playlist_id INTEGER"},
        {"lied.kategorie", "ALTER TABLE lied ADD COLUMN kategorie TEXT"},
};

// Each of these twelve pairs is used twice: for the column of a competition and, with the prefix
// wettbewerb_, for its default in einstellungen. Type and default therefore always agree between
// the two tables. Renaming an entry would add a further pair of columns to existing files and
// leave the old values behind in the old ones.
const Migrationslauf::Spaltenliste wettbewerbDarstellung = {
        {"titel_schriftart", "TEXT NOT NULL DEFAULT ''"},       {"titel_groesse", "INTEGER NOT NULL DEFAULT 34"},
        {"titel_farbe", "TEXT NOT NULL DEFAULT '#E8EAED'"},     {"untertitel_schriftart", "TEXT NOT NULL DEFAULT ''"},
        {"untertitel_groesse", "INTEGER NOT NULL DEFAULT 15"},  {"untertitel_farbe", "TEXT NOT NULL DEFAULT '#8B93A1'"},
        {"teamname_schriftart", "TEXT NOT NULL DEFAULT ''"},    {"teamname_groesse", "INTEGER NOT NULL DEFAULT 14"},
        {"teamname_farbe", "TEXT NOT NULL DEFAULT '#E8EAED'"},  {"tabelle_hg_aktiv", "INTEGER NOT NULL DEFAULT 1"},
        {"tabelle_hg_farbe", "TEXT NOT NULL DEFAULT '#1B1F26'"}, {"tabelle_hg_deckkraft", "INTEGER NOT NULL DEFAULT 100"},
};

// A competition's own look switch, pending removals, its file and the
// control size.
const Spaltenschritt wettbewerbDateiUndBedienung[] = {
        {"darstellung_uebersteuern",
         "ALTER TABLE wettbewerb ADD COLUMN darstellung_uebersteuern INTEGER NOT NULL DEFAULT 0"},
        {"entfernung_wartend", "ALTER TABLE wettbewerb_erledigt ADD COLUMN entfernung_wartend INTEGER NOT NULL DEFAULT 0"},
        {"wettbewerb.datei_pfad", "ALTER TABLE wettbewerb ADD COLUMN datei_pfad TEXT NOT NULL DEFAULT ''"},
        {"wettbewerb_bedien_skalierung",
         "ALTER TABLE einstellungen ADD COLUMN wettbewerb_bedien_skalierung INTEGER NOT NULL DEFAULT 100"},
};

// These names are complete, as they go into einstellungen only. Every entry is NOT NULL with a
// default, so a settings row that already exists has usable values as soon as the column is added,
// and reading code meets no NULL.
const Migrationslauf::Spaltenliste bildschirmExport = {
        {"export_ordner", "TEXT NOT NULL DEFAULT ''"},
        {"export_pfad_merken", "INTEGER NOT NULL DEFAULT 1"},
        {"export_breite", "INTEGER NOT NULL DEFAULT 0"},
        {"export_hoehe", "INTEGER NOT NULL DEFAULT 0"},
};

// Position and size are percentages and fit together by default: 5 + 90 leaves 5 free at the
// right, 72 + 20 leaves 8 free at the bottom. The table does not check ranges, so a changed
// default has to keep both sums within 100.
const Migrationslauf::Spaltenliste bauchbinde = {
        {"bauchbinde_x_prozent", "INTEGER NOT NULL DEFAULT 5"},
        {"bauchbinde_y_prozent", "INTEGER NOT NULL DEFAULT 72"},
        {"bauchbinde_breite_prozent", "INTEGER NOT NULL DEFAULT 90"},
        {"bauchbinde_hoehe_prozent", "INTEGER NOT NULL DEFAULT 20"},
        {"bauchbinde_hg_farbe", "TEXT NOT NULL DEFAULT '#101418'"},
        {"bauchbinde_hg_deckkraft", "INTEGER NOT NULL DEFAULT 75"},
        {"bauchbinde_textfarbe", "TEXT NOT NULL DEFAULT '#FFFFFF'"},
        {"bauchbinde_schriftart", "TEXT NOT NULL DEFAULT ''"},
        {"bauchbinde_schriftgroesse", "INTEGER NOT NULL DEFAULT 0"},
};

// The module order and the time-window automatic of a playlist.
const Spaltenschritt modulreihenfolgeUndZeitfenster[] = {
        {"modul_reihenfolge", "ALTER TABLE einstellungen ADD COLUMN modul_reihenfolge TEXT NOT NULL DEFAULT ''"},
        {"playlist.zeitfenster_automatik",
         "ALTER TABLE playlist ADD COLUMN zeitfenster_automatik INTEGER NOT NULL DEFAULT 0"},
};

// The switches are plain integers, 0 or 1, without a CHECK. Past events have two separate switches
// with opposite defaults, so changing one must not be taken to cover the other.
// kalender_liste_spalten packs several column names into one text, separated by commas without
// spaces; its default names three.
const Migrationslauf::Spaltenliste kalenderDarstellung = {
        {"kalender_kategorie_anzeigen", "INTEGER NOT NULL DEFAULT 0"},
        {"kalender_ort_anzeigen", "INTEGER NOT NULL DEFAULT 1"},
        {"kalender_beschreibung_anzeigen", "INTEGER NOT NULL DEFAULT 1"},
        {"kalender_beschreibung_max_zeilen", "INTEGER NOT NULL DEFAULT 3"},
        {"kalender_vergangene_ausblenden", "INTEGER NOT NULL DEFAULT 1"},
        {"kalender_liste_vergangene_ausblenden", "INTEGER NOT NULL DEFAULT 0"},
        {"kalender_uebersicht_tage", "INTEGER NOT NULL DEFAULT 0"},
        {"kalender_uebersicht_max", "INTEGER NOT NULL DEFAULT 10"},
        {"kalender_nach_tagen_gruppieren", "INTEGER NOT NULL DEFAULT 0"},
        {"kalender_liste_zweiteilen", "INTEGER NOT NULL DEFAULT 0"},
        {"kalender_liste_spalten", "TEXT NOT NULL DEFAULT 'titel,uhrzeit,ort'"},
};

// Has two placeholders, unlike the templates from meldung: one step covers a whole list, so the
// failing column's name (%1) is known only while the list is being worked through; %2 takes the
// error text.
const char* const einstellungenListe = "Migration (einstellungen.%1) fehlgeschlagen: %2";

} // namespace

// Runs the named steps in a fixed order and returns false at the first one that fails. Keep that
// order when adding steps: ALTER TABLE fails on a missing table, so lied has to exist before
// lied.kategorie, and the competition tables before entfernung_wartend. New steps belong behind
// those whose tables they use.
bool Migrationslauf::benannteSchritte()
{
    // The auto parameter keeps each array's length in its type, so one lambda serves step arrays
    // of different sizes. It sets no error text itself; the message travels with each call to
    // spalteNachruesten.
    auto spalten = [this](const auto& schritte) {
        for (const Spaltenschritt& s : schritte) {
            if (!spalteNachruesten(QString::fromUtf8(s.anweisung), meldung(s.label)))
                return false;
        }
        return true;
    };
    // Uses the table's name both as the table to look for and as the label of the message. Steps
    // with a label of their own, such as "Wiedergabe-Verlauf", call tabelleAnlegen directly.
    auto tabelle = [this](const char* name, QStringList anweisungen) {
        return tabelleAnlegen(QString::fromLatin1(name), anweisungen, meldung(name));
    };
    // Latin-1 is enough while the CREATE statements are pure ASCII. An umlaut in one of them would
    // arrive as two wrong characters; the column steps above are read as UTF-8 instead.
    auto eine = [](const char* anweisung) { return QStringList{QString::fromLatin1(anweisung)}; };

    if (!spalten(einstellungenHintergrundUndVerlauf))
        return false;
    // Log rows disappear with their medium but outlive their playlist, whose reference merely
    // becomes NULL. A period's history can therefore shrink when media are deleted.
    if (!tabelleAnlegen(QStringLiteral("wiedergabe_log"), eine(wiedergabeLog), meldung("Wiedergabe-Verlauf")))
        return false;
    // Has to stay ahead of the next step, which adds kuerzel to the same table: that way the
    // column is added to the table as the rebuild leaves it.
    if (!bibeltextWerkNeubau())
        return false;
    if (!spalten(bibelKuerzelUndAlternativnummern))
        return false;
    if (!tabelleAnlegen(QStringLiteral("vers_konkordanz"),
                        {QString::fromLatin1(versKonkordanz), QString::fromLatin1(versKonkordanzIndex)},
                        meldung("vers_konkordanz")))
        return false;
    if (!spalten(wiedergabeBibeltextDokumenteBibliothek))
        return false;
    // Every table is tested on its own, so a file lacking just one of the five gets just that one.
    // They run from parent to child: book, song, section, then selection and its sections.
    if (!tabelle("liederbuch", eine(liederbuch)) || !tabelle("lied", eine(lied))
        || !tabelle("lied_abschnitt", eine(liedAbschnitt)) || !tabelle("liedauswahl", eine(liedauswahl))
        || !tabelle("liedauswahl_abschnitt", eine(liedauswahlAbschnitt)))
        return false;
    // The kind of a media object is guarded by a CHECK, and SQLite cannot change a CHECK on an
    // existing table. ADD COLUMN is therefore not enough to admit a new kind such as 'liedtext';
    // that takes a rebuilt table. The same pattern follows for announcements, calendar and
    // folders: own table first, then the rebuild, then the settings columns.
    if (!medienobjektNeubauBenannt(QStringLiteral("Liedtext")) || !spalten(liedtextUebergangBildschirmSortierung))
        return false;
    if (!tabelle("vermeldung", eine(vermeldung)) || !medienobjektNeubauBenannt(QStringLiteral("Vermeldung"))
        || !spalten(vermeldungFlextextTheme))
        return false;
    if (!tabelle("kalenderereignis", eine(kalenderereignisAlt))
        || !medienobjektNeubauBenannt(QStringLiteral("Kalender")) || !spalten(kalenderUndTextfarben))
        return false;
    // The last of the four named rebuilds. playlist_temporaer is added to medienobjekt only after
    // it, so no rebuild in this method has to carry that column over. The library filter tests it
    // in every list query, so without this step no library list could be loaded.
    if (!tabelle("medienordner", eine(medienordner)) || !medienobjektNeubauBenannt(QStringLiteral("Ordner"))
        || !spalten(ausrichtungPlaylistKategorie))
        return false;
    if (!tabelleAnlegen(QStringLiteral("favorit"), eine(favorit), meldung("favorit-Tabelle")))
        return false;
    // Collected into one list because the five statements form a single step with a single
    // message.
    QStringList wettbewerb;
    for (const char* anweisung : wettbewerbTabellen)
        wettbewerb << QString::fromLatin1(anweisung);
    if (!tabelleAnlegen(QStringLiteral("wettbewerb"), wettbewerb, meldung("Wettbewerb-Tabellen")))
        return false;
    // The two tables refer to each other: a competition points to its header and background media,
    // a media object to its competition. The column can thus be added only now. The directions
    // differ on deletion: deleting the competition takes the media object along, deleting a medium
    // only empties the competition's reference.
    if (!spalteNachruesten(QStringLiteral("ALTER TABLE medienobjekt ADD COLUMN wettbewerb_id INTEGER REFERENCES "
                                          "wettbewerb(id) ON DELETE CASCADE"),
                           meldung("medienobjekt.wettbewerb_id")))
        return false;
    // Each display value of a competition beside its central default.
    for (const auto& paar : wettbewerbDarstellung) {
        // For the pair titel_farbe this adds wettbewerb.titel_farbe and
        // einstellungen.wettbewerb_titel_farbe, both with '#E8EAED'. Passing a list of one pair at
        // a time keeps the two columns together, and each table has its own message, so a failure
        // shows which of them refused.
        if (!spaltenNachruesten(QStringLiteral("wettbewerb"), {paar},
                                QStringLiteral("Migration (wettbewerb.%1) fehlgeschlagen: %2"))
            || !spaltenNachruesten(QStringLiteral("einstellungen"),
                                   {{QStringLiteral("wettbewerb_") + paar.first, paar.second}},
                                   QString::fromLatin1(einstellungenListe)))
            return false;
    }
    // The look switch starts at 0 and the file path empty, so competitions already in the file do
    // not begin with a look or file of their own.
    if (!spalten(wettbewerbDateiUndBedienung))
        return false;
    // The page background colour of a competition and its default.
    for (const QString& tabelleName : {QStringLiteral("wettbewerb"), QStringLiteral("einstellungen")}) {
        // The same naming rule as for the display values: the column in einstellungen carries the
        // prefix, the one in wettbewerb does not.
        const QString spalte = tabelleName == QLatin1String("wettbewerb") ? QStringLiteral("seiten_hg_farbe")
                                                                          : QStringLiteral("wettbewerb_seiten_hg_farbe");
        // This step runs its own statement, so it must test for the column itself. Without the
        // test the second opening of a file would fail with a duplicate column.
        if (!spalteFehlt(tabelleName, spalte))
            continue;
        QSqlQuery q(db);
        // Table and column names cannot be bound as parameters in SQL, so they are put into the
        // text; both come from the constants just above.
        if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT NOT NULL DEFAULT '#14171C'").arg(tabelleName, spalte))) {
            // Filling %3 with the text "%1" leaves one placeholder open for the error text, for
            // example "Migration (wettbewerb.seiten_hg_farbe) fehlgeschlagen: %1". This works
            // because arg() with several arguments replaces them in one pass and does not look at
            // inserted text again.
            return scheitern(QStringLiteral("Migration (%1.%2) fehlgeschlagen: %3").arg(tabelleName, spalte, QStringLiteral("%1")),
                             q.lastError().text());
        }
    }
    const QString liste = QString::fromLatin1(einstellungenListe);
    if (!spaltenNachruesten(QStringLiteral("einstellungen"), bildschirmExport, liste)
        || !spaltenNachruesten(QStringLiteral("einstellungen"), bauchbinde, liste) || !spalten(modulreihenfolgeUndZeitfenster))
        return false;
    // Comes before the next step, whose medienobjekt column points to this table.
    if (!tabelleAnlegen(QStringLiteral("livequelle"), eine(livequelle), meldung("livequelle-Tabelle")))
        return false;
    // NULL for all objects already stored, which fits, as none of them shows a live source. The
    // cascade is what lets livequelleLoeschen remove a source and its media objects with one
    // statement.
    if (!spalteNachruesten(QStringLiteral("ALTER TABLE medienobjekt ADD COLUMN livequelle_id INTEGER REFERENCES "
                                          "livequelle(id) ON DELETE CASCADE"),
                           meldung("medienobjekt.livequelle_id"))
        || !spalteNachruesten(QStringLiteral("ALTER TABLE einstellungen ADD COLUMN uhr_anzeigen INTEGER NOT NULL DEFAULT 1"),
                              meldung("einstellungen.uhr_anzeigen")))
        return false;
    // pruefung_ignorieren starts at 0, so no existing object is left out of the library check. The
    // list of all folders selects this column by name and would fail without it.
    return spaltenNachruesten(QStringLiteral("einstellungen"), kalenderDarstellung, liste)
            && spalteNachruesten(QStringLiteral("ALTER TABLE medienobjekt ADD COLUMN pruefung_ignorieren INTEGER NOT NULL "
                                                "DEFAULT 0"),
                                 meldung("pruefung_ignorieren"));
}

namespace {

// 92: a month of the playback log is read from one index alone. With the
// start time only, every row of the period is fetched from the table, whose
// rows of one month lie all over the file; a log of a few years then no
// longer fits SQLite's page cache and each query reads them from disk anew.
bool wiedergabeLogZeitraumindex(Database& d, QSqlDatabase& db, QString* fehler)
{
    // The named steps create the table earlier in the pass; the test keeps this function usable
    // without them, since an index cannot be created on a missing table.
    if (!d.tabelleExistiert(QStringLiteral("wiedergabe_log")))
        return true;
    QSqlQuery q(db);
    // Asks by name instead of using CREATE INDEX IF NOT EXISTS, because the log entry below should
    // appear only when the index was really built. The columns are not compared: a changed column
    // list needs a new index name to reach existing files. count(*) gives exactly one row, so a
    // missing row counts as a failure.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                               "name = 'idx_wiedergabe_log_zeitraum'"))
        || !q.next()) {
        fehlerSetzen(fehler, QStringLiteral("Migration 92 (Zeitraumindex) fehlgeschlagen: %1").arg(q.lastError().text()));
        return false;
    }
    if (q.value(0).toInt() > 0)
        return true;
    // Ends the read of sqlite_master before the schema is changed on the same connection.
    q.finish();
    // The start time comes first, so a period is one unbroken stretch of the index; the other four
    // columns are only carried along for reading. A query that needs a further column would go
    // back to the table and lose the gain, so extend the index together with such a query.
    if (!q.exec(QStringLiteral("CREATE INDEX idx_wiedergabe_log_zeitraum ON wiedergabe_log(start_zeitpunkt, "
                               "medienobjekt_id, playlist_id, ausloeser, end_zeitpunkt)"))
        || !q.exec(QStringLiteral("SELECT count(*) FROM wiedergabe_log")) || !q.next()) {
        fehlerSetzen(fehler, QStringLiteral("Migration 92 (Zeitraumindex) fehlgeschlagen: %1").arg(q.lastError().text()));
        return false;
    }
    // Reached only on the opening that builds the index, so the entry is written once per file.
    // The query still stands on the count read after the build, which supplies the number of
    // entries.
    Betriebsprotokoll::schreiben(d.pfad(), QStringLiteral("Wiedergabeprotokoll"),
                                 QStringLiteral("Migration 92: Zeitraumindex des Wiedergabeprotokolls für %1 Einträge "
                                                "angelegt.")
                                         .arg(q.value(0).toLongLong()));
    return true;
}

} // namespace
