-- Lumenvia database schema, applied whole to a new database file.
-- Rules for this file: statements end with ';', comments start with '--',
-- and neither character appears inside a literal or within a statement.

PRAGMA foreign_keys = ON;

-- Imported Bible translations
CREATE TABLE bibeltext_werk (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    titel TEXT NOT NULL,
    kuerzel TEXT,
    sprache TEXT,
    quelldatei_pfad TEXT NOT NULL,
    rechteinfo TEXT,
    importdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Books of a translation, keyed by the standard book number
CREATE TABLE buch (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    bibeltext_werk_id INTEGER NOT NULL REFERENCES bibeltext_werk(id) ON DELETE CASCADE,
    standard_buchnummer INTEGER NOT NULL CHECK (standard_buchnummer BETWEEN 1 AND 66),
    name TEXT NOT NULL,
    reihenfolge_index INTEGER NOT NULL,
    UNIQUE (bibeltext_werk_id, standard_buchnummer)
);

-- Chapters of a book
CREATE TABLE kapitel (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    buch_id INTEGER NOT NULL REFERENCES buch(id) ON DELETE CASCADE,
    kapitelnummer INTEGER NOT NULL,
    UNIQUE (buch_id, kapitelnummer)
);

-- Verses with text and optional display numbering
CREATE TABLE vers (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kapitel_id INTEGER NOT NULL REFERENCES kapitel(id) ON DELETE CASCADE,
    versnummer INTEGER NOT NULL,
    text TEXT NOT NULL,
    alternative_kapitelnummer INTEGER,
    alternative_versnummer INTEGER,
    UNIQUE (kapitel_id, versnummer)
);

-- Whole-book locks of a translation (older form, still honoured)
CREATE TABLE bibeltext_zuordnungsluecke (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    bibeltext_werk_id INTEGER NOT NULL REFERENCES bibeltext_werk(id) ON DELETE CASCADE,
    standard_buchnummer INTEGER NOT NULL,
    befund TEXT NOT NULL,
    UNIQUE (bibeltext_werk_id, standard_buchnummer)
);

-- Locked chapters of a translation
CREATE TABLE bibeltext_sperrkapitel (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    bibeltext_werk_id INTEGER NOT NULL REFERENCES bibeltext_werk(id) ON DELETE CASCADE,
    standard_buchnummer INTEGER NOT NULL,
    kapitelnummer INTEGER NOT NULL,
    befund TEXT NOT NULL,
    UNIQUE (bibeltext_werk_id, standard_buchnummer, kapitelnummer)
);

-- Redirections from a standard coordinate to where a translation holds the text
CREATE TABLE vers_konkordanz (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    bibeltext_werk_id INTEGER NOT NULL REFERENCES bibeltext_werk(id) ON DELETE CASCADE,
    standard_buchnummer INTEGER NOT NULL,
    standard_kapitelnummer INTEGER NOT NULL,
    standard_versnummer INTEGER NOT NULL,
    ziel_kapitelnummer INTEGER NOT NULL,
    ziel_versnummer INTEGER NOT NULL,
    UNIQUE (bibeltext_werk_id, standard_buchnummer, standard_kapitelnummer, standard_versnummer)
);

CREATE INDEX idx_vers_konkordanz_lookup ON vers_konkordanz(bibeltext_werk_id, standard_buchnummer, standard_kapitelnummer, standard_versnummer);

-- Verse selections, including the memory-verse settings
CREATE TABLE versauswahl (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    anzeigedauer_sekunden REAL,
    ist_goldener_vers INTEGER NOT NULL DEFAULT 0,
    lernmodus TEXT NOT NULL DEFAULT 'zufaellig',
    lernstufe INTEGER NOT NULL DEFAULT 3,
    anfangsbuchstaben INTEGER NOT NULL DEFAULT 1,
    sammlung_id INTEGER REFERENCES goldenervers_sammlung(id) ON DELETE SET NULL,
    sortierung INTEGER NOT NULL DEFAULT 0,
    referenz_mitlernen INTEGER NOT NULL DEFAULT 0
);

-- Named collections of memory verses
CREATE TABLE goldenervers_sammlung (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Verse positions of a selection
CREATE TABLE versauswahl_koordinate (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    versauswahl_id INTEGER NOT NULL REFERENCES versauswahl(id) ON DELETE CASCADE,
    buchnummer INTEGER NOT NULL CHECK (buchnummer BETWEEN 1 AND 66),
    kapitelnummer INTEGER NOT NULL,
    versnummer INTEGER NOT NULL,
    reihenfolge INTEGER NOT NULL
);

-- Translations shown for a selection, in block order
CREATE TABLE versauswahl_werk (
    versauswahl_id INTEGER NOT NULL REFERENCES versauswahl(id) ON DELETE CASCADE,
    bibeltext_werk_id INTEGER NOT NULL REFERENCES bibeltext_werk(id) ON DELETE CASCADE,
    reihenfolge INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (versauswahl_id, bibeltext_werk_id)
);

-- References parked while their translation is deleted
CREATE TABLE bibeltext_werk_geparkt (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    art TEXT NOT NULL CHECK (art IN ('versauswahl', 'parallelwerk')),
    versauswahl_id INTEGER REFERENCES versauswahl(id) ON DELETE CASCADE,
    reihenfolge INTEGER NOT NULL DEFAULT 0,
    werk_titel TEXT,
    werk_sprache TEXT,
    werk_kuerzel TEXT,
    geparkt_am TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Songbooks, imported or made by hand
CREATE TABLE liederbuch (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    titel TEXT NOT NULL,
    info TEXT,
    quelldatei_pfad TEXT,
    manuell_erstellt INTEGER NOT NULL CHECK (manuell_erstellt IN (0, 1)) DEFAULT 0,
    importdatum TEXT NOT NULL DEFAULT (datetime('now')),
    sprache TEXT NOT NULL DEFAULT ''
);

-- Songs of a songbook
CREATE TABLE lied (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    liederbuch_id INTEGER NOT NULL REFERENCES liederbuch(id) ON DELETE CASCADE,
    nummer INTEGER,
    titel TEXT NOT NULL,
    autor_text TEXT,
    autor_musik TEXT,
    tonart TEXT,
    kategorie TEXT,
    reihenfolge_index INTEGER NOT NULL,
    urheberrecht TEXT NOT NULL DEFAULT ''
);

-- Stored sections of a song, one screen page each
CREATE TABLE lied_abschnitt (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    lied_id INTEGER NOT NULL REFERENCES lied(id) ON DELETE CASCADE,
    reihenfolge INTEGER NOT NULL,
    label TEXT,
    text TEXT NOT NULL,
    UNIQUE (lied_id, reihenfolge)
);

-- Announcements
CREATE TABLE vermeldung (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    titel TEXT NOT NULL,
    text TEXT NOT NULL,
    erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Configured cameras and capture devices
CREATE TABLE livequelle (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    geraete_id TEXT NOT NULL,
    geraete_beschreibung TEXT NOT NULL DEFAULT '',
    ton_aktiv INTEGER NOT NULL DEFAULT 0 CHECK (ton_aktiv IN (0, 1)),
    erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Appointments, own and imported
CREATE TABLE kalenderereignis (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    titel TEXT NOT NULL,
    start_zeitpunkt TEXT NOT NULL,
    ende_zeitpunkt TEXT NOT NULL,
    ort TEXT,
    beschreibung TEXT,
    kategorie TEXT,
    externe_uid TEXT,
    externe_quelle TEXT,
    serie_kennung TEXT,
    serie_muster TEXT,
    erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Not unique: own appointments leave both columns empty
CREATE INDEX IF NOT EXISTS idx_kalender_extern ON kalenderereignis(externe_quelle, externe_uid);

-- Song selections shown as one playlist entry
CREATE TABLE liedauswahl (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    anzeigedauer_sekunden REAL
);

-- Sections of a song selection, in order
CREATE TABLE liedauswahl_abschnitt (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    liedauswahl_id INTEGER NOT NULL REFERENCES liedauswahl(id) ON DELETE CASCADE,
    lied_abschnitt_id INTEGER NOT NULL REFERENCES lied_abschnitt(id) ON DELETE CASCADE,
    reihenfolge INTEGER NOT NULL DEFAULT 0
);

-- Library folders: a tree of its own, independent of the folders on disk
CREATE TABLE medienordner (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    eltern_ordner_id INTEGER REFERENCES medienordner(id) ON DELETE CASCADE,
    erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Appointment overviews
CREATE TABLE kalenderauswahl (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    anzeigedauer_sekunden REAL,
    erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

CREATE TABLE kalenderauswahl_eintrag (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kalenderauswahl_id INTEGER NOT NULL REFERENCES kalenderauswahl(id) ON DELETE CASCADE,
    kalenderereignis_id INTEGER NOT NULL REFERENCES kalenderereignis(id) ON DELETE CASCADE,
    reihenfolge INTEGER NOT NULL
);

-- Time entries (countdown, clock, stopwatch)
CREATE TABLE zeit (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    titel TEXT NOT NULL,
    art TEXT NOT NULL DEFAULT 'dauer' CHECK (art IN ('bis_uhrzeit', 'dauer', 'uhr', 'stoppuhr')),
    zieluhrzeit TEXT,
    dauer_sekunden INTEGER NOT NULL DEFAULT 300,
    begleittext TEXT,
    text_bei_null TEXT,
    ton_aktiv INTEGER NOT NULL DEFAULT 1,
    negativ_weiterzaehlen INTEGER NOT NULL DEFAULT 1,
    sekunden_anzeigen INTEGER NOT NULL DEFAULT 1,
    erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Catalogued items: virtual kinds point to the rows of their module
CREATE TABLE medienobjekt (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    dateipfad TEXT,
    medientyp TEXT NOT NULL CHECK (medientyp IN ('standbild', 'video', 'audio', 'dokument', 'webinhalt', 'text', 'bibeltext', 'live_quelle', 'liedtext', 'vermeldung', 'kalenderereignis', 'kalenderauswahl', 'wettbewerb', 'zeit')),
    titel TEXT NOT NULL,
    dauer_sekunden REAL,
    breite_px INTEGER,
    hoehe_px INTEGER,
    dateigroesse_bytes INTEGER,
    thumbnail_pfad TEXT,
    versauswahl_id INTEGER REFERENCES versauswahl(id) ON DELETE CASCADE,
    liedauswahl_id INTEGER REFERENCES liedauswahl(id) ON DELETE CASCADE,
    vermeldung_id INTEGER REFERENCES vermeldung(id) ON DELETE CASCADE,
    livequelle_id INTEGER REFERENCES livequelle(id) ON DELETE CASCADE,
    wettbewerb_id INTEGER REFERENCES wettbewerb(id) ON DELETE CASCADE,
    kalenderereignis_id INTEGER REFERENCES kalenderereignis(id) ON DELETE CASCADE,
    kalenderauswahl_id INTEGER REFERENCES kalenderauswahl(id) ON DELETE CASCADE,
    zeit_id INTEGER REFERENCES zeit(id) ON DELETE CASCADE,
    konvertierte_datei_pfad TEXT,
    dokument_seitenanzahl INTEGER NOT NULL DEFAULT 1,
    importdatum TEXT NOT NULL DEFAULT (datetime('now')),
    ordner_id INTEGER REFERENCES medienordner(id) ON DELETE SET NULL,
    playlist_temporaer INTEGER NOT NULL DEFAULT 0,
    pruefung_ignorieren INTEGER NOT NULL DEFAULT 0,
    CHECK (medientyp <> 'bibeltext' OR versauswahl_id IS NOT NULL),
    CHECK (medientyp <> 'liedtext' OR liedauswahl_id IS NOT NULL),
    CHECK (medientyp <> 'vermeldung' OR vermeldung_id IS NOT NULL),
    CHECK (medientyp <> 'kalenderereignis' OR kalenderereignis_id IS NOT NULL),
    CHECK (medientyp <> 'kalenderauswahl' OR kalenderauswahl_id IS NOT NULL),
    CHECK (medientyp <> 'live_quelle' OR livequelle_id IS NOT NULL),
    CHECK (medientyp <> 'wettbewerb' OR wettbewerb_id IS NOT NULL),
    CHECK (medientyp <> 'zeit' OR zeit_id IS NOT NULL)
);

CREATE INDEX idx_medienobjekt_medientyp ON medienobjekt(medientyp);

-- Content groups: a fixed list, higher priority is more important
CREATE TABLE inhaltsgruppe (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE,
    prioritaet INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE medienobjekt_inhaltsgruppe (
    medienobjekt_id INTEGER NOT NULL REFERENCES medienobjekt(id) ON DELETE CASCADE,
    inhaltsgruppe_id INTEGER NOT NULL REFERENCES inhaltsgruppe(id) ON DELETE CASCADE,
    PRIMARY KEY (medienobjekt_id, inhaltsgruppe_id)
);

-- Free keywords, compared case-sensitively
CREATE TABLE tag (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE
);

CREATE TABLE medienobjekt_tag (
    medienobjekt_id INTEGER NOT NULL REFERENCES medienobjekt(id) ON DELETE CASCADE,
    tag_id INTEGER NOT NULL REFERENCES tag(id) ON DELETE CASCADE,
    PRIMARY KEY (medienobjekt_id, tag_id)
);

-- Playlists with their playback options
CREATE TABLE playlist (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    loop INTEGER NOT NULL DEFAULT 0 CHECK (loop IN (0, 1)),
    automatische_wiedergabe INTEGER NOT NULL DEFAULT 0 CHECK (automatische_wiedergabe IN (0, 1)),
    zeitfenster_start TEXT,
    zeitfenster_ende TEXT,
    zeitfenster_automatik INTEGER NOT NULL DEFAULT 0 CHECK (zeitfenster_automatik IN (0, 1)),
    hintergrund_medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE SET NULL,
    erstellt_am TEXT NOT NULL DEFAULT (datetime('now'))
);

-- Playlist rows: media entries and outline rows
CREATE TABLE playlist_eintrag (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    playlist_id INTEGER NOT NULL REFERENCES playlist(id) ON DELETE CASCADE,
    medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE CASCADE,
    eintragsart TEXT NOT NULL DEFAULT 'medium' CHECK (eintragsart IN ('medium', 'trennlinie', 'platzhalter')),
    beschriftung TEXT,
    eigener_name TEXT,
    notiz TEXT,
    textfarbe TEXT,
    position INTEGER NOT NULL,
    anzeigedauer_sekunden REAL,
    uebergangseffekt TEXT CHECK (uebergangseffekt IN ('fade', 'cut', 'slide')) DEFAULT 'cut',
    CHECK (eintragsart <> 'medium' OR medienobjekt_id IS NOT NULL),
    CHECK (eintragsart = 'medium' OR medienobjekt_id IS NULL),
    UNIQUE (playlist_id, position)
);

CREATE INDEX idx_playlist_eintrag_playlist ON playlist_eintrag(playlist_id);

-- Display profiles, no operation reads or writes this table
CREATE TABLE anzeigeprofil (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    bildschirm_kennung TEXT NOT NULL,
    breite_px INTEGER,
    hoehe_px INTEGER,
    skalierungsmodus TEXT NOT NULL DEFAULT 'anpassen' CHECK (skalierungsmodus IN ('anpassen', 'original', 'zuschneiden'))
);

-- The one settings row (id is always 1)
CREATE TABLE einstellungen (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    sprache TEXT NOT NULL DEFAULT 'de',
    theme TEXT NOT NULL DEFAULT 'hell' CHECK (theme IN ('hell', 'dunkel')),
    erscheinungsbild TEXT,
    ui_splitter_zustand BLOB,
    modul_livequelle_sichtbar INTEGER NOT NULL DEFAULT 1,
    modul_wettbewerb_sichtbar INTEGER NOT NULL DEFAULT 1,
    modul_zeit_sichtbar INTEGER NOT NULL DEFAULT 1,
    reiterleiste_lage TEXT NOT NULL DEFAULT 'oben',
    reiterleiste_darstellung TEXT NOT NULL DEFAULT 'symbol_text',
    kompaktmodus INTEGER NOT NULL DEFAULT 0,
    presenter_tasten TEXT NOT NULL DEFAULT 'beide',
    modul_reihenfolge TEXT NOT NULL DEFAULT '',
    letzter_speicherort TEXT,
    bibliothek_ansichtsmodus TEXT NOT NULL DEFAULT 'miniaturen' CHECK (bibliothek_ansichtsmodus IN ('miniaturen', 'liste')),
    bibliothek_sortierung TEXT NOT NULL DEFAULT 'importdatum_neu' CHECK (bibliothek_sortierung IN ('name_auf', 'name_ab', 'importdatum_neu', 'importdatum_alt')),
    integritaet_beim_start INTEGER NOT NULL DEFAULT 1,
    integritaet_letzte_pruefung TEXT,
    bibliothek_abgleich_beim_start INTEGER NOT NULL DEFAULT 0,
    verlauf_aufbewahrung_tage INTEGER,
    liedliste_sortierung TEXT NOT NULL DEFAULT 'nummer' CHECK (liedliste_sortierung IN ('nummer', 'titel')),
    flextext_dateipfad TEXT,
    letzte_playlist_id INTEGER,
    playlist_dauer_im_namen INTEGER NOT NULL DEFAULT 1,
    playlist_tipps_sichtbar INTEGER NOT NULL DEFAULT 1,
    standard_uebergangsdauer_ms INTEGER NOT NULL DEFAULT 500,
    black_screen_medienobjekt_id INTEGER REFERENCES medienobjekt(id),
    hintergrund_medienobjekt_id INTEGER REFERENCES medienobjekt(id),
    hintergrund_dateipfad TEXT,
    uebergangseffekt_typ TEXT NOT NULL DEFAULT 'kein' CHECK (uebergangseffekt_typ IN ('kein', 'fade', 'crossfade', 'dip_to_black', 'wipe', 'slide', 'blur')),
    uebergangseffekt_richtung TEXT NOT NULL DEFAULT 'links' CHECK (uebergangseffekt_richtung IN ('links', 'rechts', 'oben', 'unten')),
    black_screen_dateipfad TEXT,
    bildschirm_auswahl_verhalten TEXT NOT NULL DEFAULT 'speichern' CHECK (bildschirm_auswahl_verhalten IN ('speichern', 'abfragen')),
    bildschirm_gespeicherter_name TEXT,
    text_flaechenanteil_prozent INTEGER NOT NULL DEFAULT 85,
    sanft_ausblenden_ms INTEGER NOT NULL DEFAULT 2500,
    uhr_anzeigen INTEGER NOT NULL DEFAULT 1 CHECK (uhr_anzeigen IN (0, 1)),
    ausgabe_designset TEXT NOT NULL DEFAULT '',
    ausgabe_designset_stimmung TEXT NOT NULL DEFAULT '',
    bibeltext_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 24,
    bibeltext_schriftart TEXT,
    bibeltext_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF',
    bibeltext_referenz_kuerzel_zeigen INTEGER NOT NULL DEFAULT 1,
    bibeltext_referenz_groesse TEXT NOT NULL DEFAULT 'kleiner' CHECK (bibeltext_referenz_groesse IN ('kleiner', 'gleich', 'groesser')),
    bibeltext_referenz_schriftart TEXT,
    bibeltext_referenz_farbe TEXT,
    bibeltext_referenz_kursiv INTEGER NOT NULL DEFAULT 0,
    bibeltext_hintergrund_typ TEXT NOT NULL DEFAULT 'keiner' CHECK (bibeltext_hintergrund_typ IN ('keiner', 'farbe', 'bild')),
    bibeltext_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000',
    bibeltext_hintergrund_bild_medienobjekt_id INTEGER REFERENCES medienobjekt(id),
    bibeltext_hintergrund_bild_pfad TEXT,
    bibeltext_textschatten INTEGER NOT NULL DEFAULT 0 CHECK (bibeltext_textschatten IN (0, 1)),
    bibeltext_aktive_parallelwerke TEXT,
    bibeltext_ausrichtung TEXT NOT NULL DEFAULT 'zentriert' CHECK (bibeltext_ausrichtung IN ('links', 'zentriert', 'rechts')),
    bibel_kapitelstreifen INTEGER NOT NULL DEFAULT 1,
    liedtext_hintergrund_typ TEXT NOT NULL DEFAULT 'keiner' CHECK (liedtext_hintergrund_typ IN ('keiner', 'farbe', 'bild')),
    liedtext_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000',
    liedtext_hintergrund_bild_pfad TEXT,
    liedtext_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 24,
    liedtext_schriftart TEXT,
    liedtext_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF',
    liedtext_ausrichtung TEXT NOT NULL DEFAULT 'zentriert' CHECK (liedtext_ausrichtung IN ('links', 'zentriert', 'rechts')),
    liedtext_urheberzeile_anzeigen INTEGER NOT NULL DEFAULT 1,
    vermeldung_hintergrund_typ TEXT NOT NULL DEFAULT 'keiner' CHECK (vermeldung_hintergrund_typ IN ('keiner', 'farbe', 'bild')),
    vermeldung_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000',
    vermeldung_hintergrund_bild_pfad TEXT,
    vermeldung_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 24,
    vermeldung_schriftart TEXT,
    vermeldung_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF',
    vermeldung_ausrichtung TEXT NOT NULL DEFAULT 'zentriert' CHECK (vermeldung_ausrichtung IN ('links', 'zentriert', 'rechts')),
    vermeldung_hoechst_schriftgroesse_px INTEGER NOT NULL DEFAULT 0,
    kalender_hintergrund_typ TEXT NOT NULL DEFAULT 'keiner' CHECK (kalender_hintergrund_typ IN ('keiner', 'farbe', 'bild')),
    kalender_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000',
    kalender_hintergrund_bild_pfad TEXT,
    kalender_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 24,
    kalender_schriftart TEXT,
    kalender_endzeit_anzeigen INTEGER NOT NULL DEFAULT 1,
    kalender_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF',
    kalender_ausrichtung TEXT NOT NULL DEFAULT 'links' CHECK (kalender_ausrichtung IN ('links', 'zentriert', 'rechts')),
    kalender_kategoriefilter TEXT,
    kalender_kategorie_anzeigen INTEGER NOT NULL DEFAULT 0,
    kalender_ort_anzeigen INTEGER NOT NULL DEFAULT 1,
    kalender_beschreibung_anzeigen INTEGER NOT NULL DEFAULT 1,
    kalender_beschreibung_max_zeilen INTEGER NOT NULL DEFAULT 3,
    kalender_vergangene_ausblenden INTEGER NOT NULL DEFAULT 1,
    kalender_liste_vergangene_ausblenden INTEGER NOT NULL DEFAULT 0,
    kalender_uebersicht_tage INTEGER NOT NULL DEFAULT 0,
    kalender_uebersicht_max INTEGER NOT NULL DEFAULT 10,
    kalender_nach_tagen_gruppieren INTEGER NOT NULL DEFAULT 0,
    kalender_liste_zweiteilen INTEGER NOT NULL DEFAULT 0,
    kalender_liste_spalten TEXT NOT NULL DEFAULT 'titel,uhrzeit,ort',
    kalender_darstellung TEXT NOT NULL DEFAULT 'liste' CHECK (kalender_darstellung IN ('liste', 'kacheln')),
    kalender_kachel_flaeche TEXT NOT NULL DEFAULT '#FFFFFF',
    kalender_kachel_rand TEXT NOT NULL DEFAULT '#E0E0E0',
    kalender_kachel_rundung_px INTEGER NOT NULL DEFAULT 18,
    kalender_kachel_schatten_px INTEGER NOT NULL DEFAULT 0,
    kalender_kachel_innenabstand_px INTEGER NOT NULL DEFAULT 28,
    kalender_kachel_spalten_max INTEGER NOT NULL DEFAULT 3,
    kalender_kachel_nach_kategorie INTEGER NOT NULL DEFAULT 0,
    kalender_kachel_gruppierung TEXT NOT NULL DEFAULT 'keine' CHECK (kalender_kachel_gruppierung IN ('keine', 'kategorie', 'tag')),
    kalender_kachel_termine_je_tag INTEGER NOT NULL DEFAULT 6,
    kalender_kachel_deckkraft INTEGER NOT NULL DEFAULT 100,
    kalender_kachel_milchglas INTEGER NOT NULL DEFAULT 0,
    kalender_kachel_milchglas_staerke INTEGER NOT NULL DEFAULT 8,
    kalender_kachel_titel_schriftart TEXT,
    kalender_kachel_titel_farbe TEXT,
    kalender_kachel_text_schriftart TEXT,
    kalender_kachel_text_farbe TEXT,
    kalender_monat_kuerzel INTEGER NOT NULL DEFAULT 0,
    kalender_zeitzeile_groesse TEXT NOT NULL DEFAULT 'kleiner' CHECK (kalender_zeitzeile_groesse IN ('kleiner', 'gleich', 'groesser')),
    kalender_zeitzeile_schriftart TEXT,
    kalender_zeitzeile_farbe TEXT,
    kalender_zeitzeile_kursiv INTEGER NOT NULL DEFAULT 0,
    goldenervers_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 32,
    goldenervers_schriftart TEXT,
    goldenervers_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF',
    goldenervers_linienfarbe TEXT NOT NULL DEFAULT '#FFC107',
    goldenervers_ausrichtung TEXT NOT NULL DEFAULT 'zentriert' CHECK (goldenervers_ausrichtung IN ('links', 'zentriert', 'rechts')),
    goldenervers_hintergrund_typ TEXT NOT NULL DEFAULT 'keiner' CHECK (goldenervers_hintergrund_typ IN ('keiner', 'farbe', 'bild')),
    goldenervers_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000',
    goldenervers_hintergrund_bild_pfad TEXT,
    goldenervers_referenz_groesse TEXT NOT NULL DEFAULT 'kleiner' CHECK (goldenervers_referenz_groesse IN ('kleiner', 'gleich', 'groesser')),
    goldenervers_referenz_schriftart TEXT,
    goldenervers_referenz_farbe TEXT,
    goldenervers_referenz_kursiv INTEGER NOT NULL DEFAULT 1,
    zeit_hintergrund_typ TEXT NOT NULL DEFAULT 'keiner' CHECK (zeit_hintergrund_typ IN ('keiner', 'farbe', 'bild')),
    zeit_hintergrund_farbe TEXT NOT NULL DEFAULT '#000000',
    zeit_hintergrund_bild_pfad TEXT,
    zeit_mindest_schriftgroesse_px INTEGER NOT NULL DEFAULT 48,
    zeit_schriftgroesse_px INTEGER NOT NULL DEFAULT 200,
    zeit_schriftart TEXT NOT NULL DEFAULT '',
    zeit_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF',
    zeit_warnfarbe TEXT NOT NULL DEFAULT '#FF6B3D',
    aufnahme_ordner TEXT,
    aufnahme_geraet_id TEXT,
    aufnahme_geraet_name TEXT,
    aufnahme_stumm_datum TEXT,
    aufnahme_startzeit TEXT,
    aufnahme_startzeit_aktiv INTEGER NOT NULL DEFAULT 0,
    aufnahme_start_erledigt TEXT,
    wettbewerb_titel_schriftart TEXT NOT NULL DEFAULT '',
    wettbewerb_titel_groesse INTEGER NOT NULL DEFAULT 34,
    wettbewerb_titel_farbe TEXT NOT NULL DEFAULT '#E8EAED',
    wettbewerb_untertitel_schriftart TEXT NOT NULL DEFAULT '',
    wettbewerb_untertitel_groesse INTEGER NOT NULL DEFAULT 15,
    wettbewerb_untertitel_farbe TEXT NOT NULL DEFAULT '#8B93A1',
    wettbewerb_teamname_schriftart TEXT NOT NULL DEFAULT '',
    wettbewerb_teamname_groesse INTEGER NOT NULL DEFAULT 14,
    wettbewerb_teamname_farbe TEXT NOT NULL DEFAULT '#E8EAED',
    wettbewerb_seiten_hg_farbe TEXT NOT NULL DEFAULT '#14171C',
    wettbewerb_tabelle_hg_aktiv INTEGER NOT NULL DEFAULT 1,
    wettbewerb_tabelle_hg_farbe TEXT NOT NULL DEFAULT '#1B1F26',
    wettbewerb_tabelle_hg_deckkraft INTEGER NOT NULL DEFAULT 100,
    wettbewerb_bedien_skalierung INTEGER NOT NULL DEFAULT 100,
    export_ordner TEXT NOT NULL DEFAULT '',
    export_pfad_merken INTEGER NOT NULL DEFAULT 1,
    export_breite INTEGER NOT NULL DEFAULT 0,
    export_hoehe INTEGER NOT NULL DEFAULT 0,
    bauchbinde_x_prozent INTEGER NOT NULL DEFAULT 5,
    bauchbinde_y_prozent INTEGER NOT NULL DEFAULT 72,
    bauchbinde_breite_prozent INTEGER NOT NULL DEFAULT 90,
    bauchbinde_hoehe_prozent INTEGER NOT NULL DEFAULT 20,
    bauchbinde_hg_farbe TEXT NOT NULL DEFAULT '#101418',
    bauchbinde_hg_deckkraft INTEGER NOT NULL DEFAULT 75,
    bauchbinde_textfarbe TEXT NOT NULL DEFAULT '#FFFFFF',
    bauchbinde_schriftart TEXT NOT NULL DEFAULT '',
    bauchbinde_schriftgroesse INTEGER NOT NULL DEFAULT 0
);

-- Stored key-binding overrides, any action id may be stored
CREATE TABLE shortcut_belegung (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    aktion TEXT NOT NULL UNIQUE,
    tastenkombination TEXT NOT NULL
);

-- One row per display of a media object
CREATE TABLE wiedergabe_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    medienobjekt_id INTEGER NOT NULL REFERENCES medienobjekt(id) ON DELETE CASCADE,
    playlist_id INTEGER REFERENCES playlist(id) ON DELETE SET NULL,
    ausloeser TEXT NOT NULL CHECK (ausloeser IN ('playlist', 'schnellwechsel', 'bibeltext_live', 'notfall')),
    start_zeitpunkt TEXT NOT NULL DEFAULT (datetime('now')),
    end_zeitpunkt TEXT
);

-- One row per program run, a missing end time marks an unclean end
CREATE TABLE programmlauf (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    start_zeitpunkt TEXT NOT NULL DEFAULT (datetime('now')),
    end_zeitpunkt TEXT,
    version TEXT,
    speicher_start_kb INTEGER,
    speicher_max_kb INTEGER,
    speicher_ende_kb INTEGER,
    messungen INTEGER NOT NULL DEFAULT 0,
    speicherwarnung INTEGER NOT NULL DEFAULT 0,
    gemeldet INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX idx_programmlauf_start ON programmlauf(start_zeitpunkt);

CREATE INDEX idx_wiedergabe_log_medienobjekt ON wiedergabe_log(medienobjekt_id);

CREATE INDEX idx_wiedergabe_log_start ON wiedergabe_log(start_zeitpunkt);

CREATE INDEX idx_wiedergabe_log_zeitraum ON wiedergabe_log(start_zeitpunkt, medienobjekt_id, playlist_id, ausloeser, end_zeitpunkt);

-- Favourite folders of the file-system browser
CREATE TABLE favorit (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    pfad TEXT NOT NULL UNIQUE,
    reihenfolge INTEGER NOT NULL
);

-- Competitions with their own scoreboard look
CREATE TABLE wettbewerb (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    untertitel TEXT NOT NULL DEFAULT '',
    header_medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE SET NULL,
    hintergrund_medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE SET NULL,
    hintergrund_deckkraft INTEGER NOT NULL DEFAULT 35 CHECK (hintergrund_deckkraft BETWEEN 0 AND 100),
    zeilen_modus TEXT NOT NULL DEFAULT 'auto' CHECK (zeilen_modus IN ('auto', 'manuell')),
    zeilen_prozent INTEGER NOT NULL DEFAULT 100 CHECK (zeilen_prozent BETWEEN 40 AND 250),
    darstellung_uebersteuern INTEGER NOT NULL DEFAULT 0,
    titel_schriftart TEXT NOT NULL DEFAULT '',
    titel_groesse INTEGER NOT NULL DEFAULT 34,
    titel_farbe TEXT NOT NULL DEFAULT '#E8EAED',
    untertitel_schriftart TEXT NOT NULL DEFAULT '',
    untertitel_groesse INTEGER NOT NULL DEFAULT 15,
    untertitel_farbe TEXT NOT NULL DEFAULT '#8B93A1',
    teamname_schriftart TEXT NOT NULL DEFAULT '',
    teamname_groesse INTEGER NOT NULL DEFAULT 14,
    teamname_farbe TEXT NOT NULL DEFAULT '#E8EAED',
    seiten_hg_farbe TEXT NOT NULL DEFAULT '#14171C',
    tabelle_hg_aktiv INTEGER NOT NULL DEFAULT 1,
    tabelle_hg_farbe TEXT NOT NULL DEFAULT '#1B1F26',
    tabelle_hg_deckkraft INTEGER NOT NULL DEFAULT 100,
    datei_pfad TEXT NOT NULL DEFAULT '',
    erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now'))
);

CREATE TABLE wettbewerb_team (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    wettbewerb_id INTEGER NOT NULL REFERENCES wettbewerb(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    farbe TEXT NOT NULL DEFAULT '#D9A441',
    logo_medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE SET NULL,
    bonus INTEGER NOT NULL DEFAULT 0,
    bonus_wartend INTEGER NOT NULL DEFAULT 0,
    reihenfolge INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE wettbewerb_aufgabe (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    wettbewerb_id INTEGER NOT NULL REFERENCES wettbewerb(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    punkte INTEGER NOT NULL DEFAULT 0,
    reihenfolge INTEGER NOT NULL DEFAULT 0
);

-- At most one mark per team and task
CREATE TABLE wettbewerb_erledigt (
    team_id INTEGER NOT NULL REFERENCES wettbewerb_team(id) ON DELETE CASCADE,
    aufgabe_id INTEGER NOT NULL REFERENCES wettbewerb_aufgabe(id) ON DELETE CASCADE,
    sichtbar INTEGER NOT NULL DEFAULT 1 CHECK (sichtbar IN (0, 1)),
    entfernung_wartend INTEGER NOT NULL DEFAULT 0 CHECK (entfernung_wartend IN (0, 1)),
    zeitpunkt TEXT NOT NULL DEFAULT (datetime('now')),
    PRIMARY KEY (team_id, aufgabe_id)
);

CREATE TABLE wettbewerb_sound (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    wettbewerb_id INTEGER NOT NULL REFERENCES wettbewerb(id) ON DELETE CASCADE,
    medienobjekt_id INTEGER NOT NULL REFERENCES medienobjekt(id) ON DELETE CASCADE,
    punkte_von INTEGER NOT NULL,
    punkte_bis INTEGER NOT NULL
);

-- The five content groups, ids 1 to 5 in this order
INSERT INTO inhaltsgruppe (name, prioritaet) VALUES
    ('Standard', 0),
    ('Info/Hinweis', 10),
    ('Werbung/Sponsoring', 0),
    ('Ereignis/Zeit', 10),
    ('Notfall', 100);

-- Seed: the settings row, every other column takes its default
INSERT INTO einstellungen (id, sprache, theme, standard_uebergangsdauer_ms, black_screen_medienobjekt_id) VALUES (1, 'de', 'hell', 500, NULL);

-- Seed: three key bindings, each equal to its default
INSERT INTO shortcut_belegung (aktion, tastenkombination) VALUES
    ('black_screen', 'B'),
    ('wiedergabe_beenden', 'Strg+Alt+S'),
    ('notfall_anzeigen', 'Strg+Alt+N');

-- Watched library folders searched by the library sync
CREATE TABLE IF NOT EXISTS bibliothek_quelle (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    pfad TEXT NOT NULL,
    aktiv INTEGER NOT NULL DEFAULT 1
);
