/*
 * Brings an older SQLite file up to the current schema: it adds missing columns, creates missing
 * tables, rebuilds tables whose constraints cannot be altered in place, and clears out some
 * unusable rows. nummerierteSchritte drives the work in source order, feeds the column lists and
 * CREATE statements kept as constants into the helpers, and returns false at the first failure.
 * Progress is read from the schema itself, so a missing column or table means that its step is
 * still due. The members share the database d, its connection db and the error text fehler. Order
 * matters around the rebuilds, because they keep only the columns they name.
 */
#include "app/betriebsprotokoll.h"
#include "app/fehlertext.h"
#include "database/database.h"
#include "database/migrationslauf.h"
#include "database/transaktion.h"
#include "songs/liedkategorie.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

// The later half of the migration pass. The numbers in the messages name the
// release that introduced a step; they are labels, not an order.

namespace {

using Liste = Migrationslauf::Spaltenliste;

// In these lists the first string is the column name and the second its SQL definition. SQLite
// adds a NOT NULL column to an existing table only with a non-null default, so every NOT NULL
// entry carries one, which existing rows then show. Entries without a default read as NULL in
// existing rows.
const Liste integritaet = {{"integritaet_beim_start", "INTEGER NOT NULL DEFAULT 1"},
                           {"integritaet_letzte_pruefung", "TEXT"}};
// Applied as one unit, with ist_goldener_vers as the marker. A column appended to this list would
// never reach a file that already has the first one, so a later addition needs a step of its own.
const Liste goldenerVers = {{"ist_goldener_vers", "INTEGER NOT NULL DEFAULT 0"},
                            {"lernmodus", "TEXT NOT NULL DEFAULT 'zufaellig'"},
                            {"lernstufe", "INTEGER NOT NULL DEFAULT 3"},
                            {"anfangsbuchstaben", "INTEGER NOT NULL DEFAULT 1"},
                            {"sammlung_id", "INTEGER"},
                            {"sortierung", "INTEGER NOT NULL DEFAULT 0"}};
const Liste schritt53 = {{"goldenervers_mindest_schriftgroesse_px", "INTEGER NOT NULL DEFAULT 32"},
                         {"goldenervers_schriftart", "TEXT"},
                         {"goldenervers_textfarbe", "TEXT NOT NULL DEFAULT '#FFFFFF'"},
                         {"goldenervers_linienfarbe", "TEXT NOT NULL DEFAULT '#FFC107'"},
                         {"goldenervers_ausrichtung", "TEXT NOT NULL DEFAULT 'zentriert'"},
                         {"goldenervers_hintergrund_typ", "TEXT NOT NULL DEFAULT 'keiner'"},
                         {"goldenervers_hintergrund_farbe", "TEXT NOT NULL DEFAULT '#000000'"},
                         {"goldenervers_hintergrund_bild_pfad", "TEXT"}};
const Liste schritt54 = {{"bibeltext_referenz_kuerzel_zeigen", "INTEGER NOT NULL DEFAULT 1"},
                         {"bibeltext_referenz_groesse", "TEXT NOT NULL DEFAULT 'kleiner'"},
                         {"bibeltext_referenz_schriftart", "TEXT"},
                         {"bibeltext_referenz_farbe", "TEXT"},
                         {"goldenervers_referenz_groesse", "TEXT NOT NULL DEFAULT 'kleiner'"},
                         {"goldenervers_referenz_schriftart", "TEXT"},
                         {"goldenervers_referenz_farbe", "TEXT"}};
// Goes to kalenderereignis, while schritt56 goes to einstellungen. Both report under number 56, so
// only the column name in the message tells them apart.
const Liste schritt56Termine = {{"serie_kennung", "TEXT"}, {"serie_muster", "TEXT"}};
const Liste schritt56 = {{"kalender_darstellung", "TEXT NOT NULL DEFAULT 'liste'"},
                         {"kalender_kachel_flaeche", "TEXT NOT NULL DEFAULT '#FFFFFF'"},
                         {"kalender_kachel_rand", "TEXT NOT NULL DEFAULT '#E0E0E0'"},
                         {"kalender_kachel_rundung_px", "INTEGER NOT NULL DEFAULT 18"},
                         {"kalender_kachel_schatten_px", "INTEGER NOT NULL DEFAULT 0"},
                         {"kalender_kachel_innenabstand_px", "INTEGER NOT NULL DEFAULT 28"},
                         {"kalender_zeitzeile_groesse", "TEXT NOT NULL DEFAULT 'kleiner'"},
                         {"kalender_zeitzeile_schriftart", "TEXT"},
                         {"kalender_zeitzeile_farbe", "TEXT"}};
// kalender_kachel_nach_kategorie has to stay in this list although kalender_kachel_gruppierung
// follows it: step 58 reads the old flag to fill the new column.
const Liste schritt57 = {{"kalender_kachel_spalten_max", "INTEGER NOT NULL DEFAULT 3"},
                         {"kalender_kachel_nach_kategorie", "INTEGER NOT NULL DEFAULT 0"}};
const Liste schritt58 = {{"kalender_kachel_gruppierung", "TEXT NOT NULL DEFAULT 'keine'"},
                         {"kalender_kachel_termine_je_tag", "INTEGER NOT NULL DEFAULT 6"}};
const Liste schritt61 = {{"kalender_kachel_deckkraft", "INTEGER NOT NULL DEFAULT 100"},
                         {"kalender_kachel_milchglas", "INTEGER NOT NULL DEFAULT 0"},
                         {"kalender_kachel_milchglas_staerke", "INTEGER NOT NULL DEFAULT 8"},
                         {"kalender_kachel_titel_schriftart", "TEXT"},
                         {"kalender_kachel_titel_farbe", "TEXT"},
                         {"kalender_kachel_text_schriftart", "TEXT"},
                         {"kalender_kachel_text_farbe", "TEXT"}};
const Liste schritt66 = {{"aufnahme_stumm_datum", "TEXT"},
                         {"aufnahme_startzeit", "TEXT"},
                         {"aufnahme_startzeit_aktiv", "INTEGER NOT NULL DEFAULT 0"},
                         {"aufnahme_start_erledigt", "TEXT"}};
const Liste schritt65 = {{"aufnahme_ordner", "TEXT"}, {"aufnahme_geraet_id", "TEXT"}, {"aufnahme_geraet_name", "TEXT"}};
const Liste schritt64 = {{"bibeltext_referenz_kursiv", "INTEGER NOT NULL DEFAULT 0"},
                         {"kalender_zeitzeile_kursiv", "INTEGER NOT NULL DEFAULT 0"},
                         {"goldenervers_referenz_kursiv", "INTEGER NOT NULL DEFAULT 1"}};
const Liste schritt67 = {{"eigener_name", "TEXT"}, {"notiz", "TEXT"}};
const Liste schritt68 = {{"modul_livequelle_sichtbar", "INTEGER NOT NULL DEFAULT 1"},
                         {"modul_wettbewerb_sichtbar", "INTEGER NOT NULL DEFAULT 1"}};
const Liste schritt70 = {{"text_flaechenanteil_prozent", "INTEGER NOT NULL DEFAULT 85"},
                         {"reiterleiste_lage", "TEXT NOT NULL DEFAULT 'oben'"},
                         {"reiterleiste_darstellung", "TEXT NOT NULL DEFAULT 'symbol_text'"},
                         {"kompaktmodus", "INTEGER NOT NULL DEFAULT 0"}};
// zeit_schriftart is NOT NULL, unlike goldenervers_schriftart, so writing NULL into it to mean no
// font is rejected by the database.
const Liste schritt71 = {{"zeit_hintergrund_typ", "TEXT NOT NULL DEFAULT 'keiner'"},
                         {"zeit_hintergrund_farbe", "TEXT NOT NULL DEFAULT '#000000'"},
                         {"zeit_hintergrund_bild_pfad", "TEXT"},
                         {"zeit_mindest_schriftgroesse_px", "INTEGER NOT NULL DEFAULT 48"},
                         {"zeit_schriftart", "TEXT NOT NULL DEFAULT ''"},
                         {"zeit_textfarbe", "TEXT NOT NULL DEFAULT '#FFFFFF'"},
                         {"zeit_warnfarbe", "TEXT NOT NULL DEFAULT '#FF6B3D'"}};
// Added by a loop of its own near the end of nummerierteSchritte, not through spaltenNachruesten,
// so a failure message for these columns does not name the column.
const Liste schritt89 = {{"ausgabe_designset", "TEXT NOT NULL DEFAULT ''"},
                         {"ausgabe_designset_stimmung", "TEXT NOT NULL DEFAULT ''"}};

// Pairs one ALTER statement with the complete message for its failure, so that single-column steps
// can be listed in a table and run by one loop.
struct Einzelschritt
{
    // The whole SQL statement, including the table it alters.
    const char* anweisung;
    // Holds exactly one marker, %1, for the database's error text. It is read as Latin-1, so an
    // umlaut in this UTF-8 source would come out as two wrong characters; hence spellings such as
    // Hoechstschrift.
    const char* meldung;
};

// Builds the message for a step with a fixed label and leaves one marker open. nummer(50,
// "playlist") gives "Migration 50 (playlist) fehlgeschlagen: %1", and the error text fills %1
// later. The label is read as UTF-8, so it may hold umlauts.
QString nummer(int schritt, const char* label)
{
    // The three values go into a single arg call because that replaces all markers in one pass.
    // With chained calls the inserted "%1" would itself count as a marker for the next call.
    return QStringLiteral("Migration %1 (%2) fehlgeschlagen: %3").arg(QString::number(schritt), QString::fromUtf8(label),
                                                                      QStringLiteral("%1"));
}

// Builds the message for a list of columns and leaves two markers open: liste(53) gives "Migration
// 53 (%1) fehlgeschlagen: %2", where %1 takes the column name and %2 the error text.
QString liste(int schritt)
{
    // Again one arg call for all three values, so that the inserted %1 and %2 survive as text for
    // the later filling.
    return QStringLiteral("Migration %1 (%2) fehlgeschlagen: %3").arg(QString::number(schritt), QStringLiteral("%1"),
                                                                      QStringLiteral("%2"));
}

// Created under its final name, since kalenderUmbau drops the old table first. externe_uid doubles
// as the marker that the rebuild is done, so it must stay in this definition; without it every
// pass would empty the calendar again.
const char* const kalenderereignisNeu =
        "CREATE TABLE kalenderereignis (id INTEGER PRIMARY KEY AUTOINCREMENT, titel TEXT NOT NULL, "
        "start_zeitpunkt TEXT NOT NULL, ende_zeitpunkt TEXT NOT NULL, ort TEXT, beschreibung TEXT, kategorie TEXT, "
        "externe_uid TEXT, externe_quelle TEXT, erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now')))";

// The two CHECKs tie eintragsart to medienobjekt_id in both directions: ('medium', NULL) and
// ('trennlinie', 7) are rejected, ('trennlinie', NULL) is accepted. UNIQUE (playlist_id, position)
// is tested row by row in SQLite, so moving entries must not put two of them on the same position
// even for a moment.
const char* const playlistEintragNeu =
        "CREATE TABLE playlist_eintrag_neu (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "playlist_id INTEGER NOT NULL REFERENCES playlist(id) ON DELETE CASCADE, "
        "medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON DELETE CASCADE, position INTEGER NOT NULL, "
        "anzeigedauer_sekunden REAL, uebergangseffekt TEXT CHECK (uebergangseffekt IN ('fade','cut','slide')) "
        "DEFAULT 'cut', eintragsart TEXT NOT NULL DEFAULT 'medium' CHECK (eintragsart IN "
        "('medium','trennlinie','platzhalter')), beschriftung TEXT, "
        "CHECK (eintragsart <> 'medium' OR medienobjekt_id IS NOT NULL), "
        "CHECK (eintragsart = 'medium' OR medienobjekt_id IS NULL), UNIQUE (playlist_id, position))";

// datetime('now') yields UTC in SQLite, so start_zeitpunkt filled by its default is not local
// time. end_zeitpunkt and the three memory figures may be NULL, which lets a row be written before
// they are known.
const char* const programmlauf =
        "CREATE TABLE programmlauf (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "start_zeitpunkt TEXT NOT NULL DEFAULT (datetime('now')), end_zeitpunkt TEXT, version TEXT, "
        "speicher_start_kb INTEGER, speicher_max_kb INTEGER, speicher_ende_kb INTEGER, "
        "messungen INTEGER NOT NULL DEFAULT 0, speicherwarnung INTEGER NOT NULL DEFAULT 0, "
        "gemeldet INTEGER NOT NULL DEFAULT 0)";

// The default length of 300 seconds is five minutes. negativ_weiterzaehlen and sekunden_anzeigen
// are left out here on purpose of order: steps 72 and 81 add them, also to a table created in this
// same pass.
const char* const zeit =
        "CREATE TABLE zeit (id INTEGER PRIMARY KEY AUTOINCREMENT, titel TEXT NOT NULL, "
        "art TEXT NOT NULL DEFAULT 'dauer' CHECK (art IN ('bis_uhrzeit', 'dauer', 'uhr', 'stoppuhr')), "
        "zieluhrzeit TEXT, dauer_sekunden INTEGER NOT NULL DEFAULT 300, begleittext TEXT, text_bei_null TEXT, "
        "ton_aktiv INTEGER NOT NULL DEFAULT 1, erstellungsdatum TEXT NOT NULL DEFAULT (datetime('now')))";

// Holds at most one finding for each pair of work and book; a second insert for the same pair
// fails. The rows go with their work as long as foreign keys are enforced.
const char* const zuordnungsluecke =
        "CREATE TABLE bibeltext_zuordnungsluecke (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "bibeltext_werk_id INTEGER NOT NULL REFERENCES bibeltext_werk(id) ON DELETE CASCADE, "
        "standard_buchnummer INTEGER NOT NULL, befund TEXT NOT NULL, "
        "UNIQUE (bibeltext_werk_id, standard_buchnummer))";

// Describes the work by title, language and abbreviation in plain text and has no reference to
// bibeltext_werk, so a parked row outlives the deletion of that work. It does depend on its
// versauswahl and is deleted with it.
const char* const werkGeparkt =
        "CREATE TABLE bibeltext_werk_geparkt (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "art TEXT NOT NULL CHECK (art IN ('versauswahl', 'parallelwerk')), "
        "versauswahl_id INTEGER REFERENCES versauswahl(id) ON DELETE CASCADE, "
        "reihenfolge INTEGER NOT NULL DEFAULT 0, werk_titel TEXT, werk_sprache TEXT, werk_kuerzel TEXT, "
        "geparkt_am TEXT NOT NULL DEFAULT (datetime('now')))";

// The chapter is part of the unique key, so one book of a work can have several rows, one for each
// chapter.
const char* const sperrkapitel =
        "CREATE TABLE bibeltext_sperrkapitel (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "bibeltext_werk_id INTEGER NOT NULL REFERENCES bibeltext_werk(id) ON DELETE CASCADE, "
        "standard_buchnummer INTEGER NOT NULL, kapitelnummer INTEGER NOT NULL, befund TEXT NOT NULL, "
        "UNIQUE (bibeltext_werk_id, standard_buchnummer, kapitelnummer))";

} // namespace

// Replaces the calendar table by an empty one with the new columns; the old appointments are not
// carried over, and the media objects made from them go too. The deletions, the drop and the new
// table share one transaction, so a failure before the commit is not meant to leave half of the
// change behind.
bool Migrationslauf::kalenderUmbau()
{
    // Nothing to do without the table, and nothing to do once externe_uid exists. This test is
    // what keeps later passes from deleting appointments again.
    if (!d.tabelleExistiert(QStringLiteral("kalenderereignis"))
        || !spalteFehlt(QStringLiteral("kalenderereignis"), QStringLiteral("externe_uid")))
        return true;
    // A query that fails, for example because a table is absent, counts as 0. That is enough here,
    // since the counts only feed the warning and decide nothing. finish() releases the SELECT,
    // because an open one can block the DROP TABLE further down.
    auto zaehlen = [this](const char* sql) {
        QSqlQuery q(db);
        const int n = q.exec(QString::fromLatin1(sql)) && q.next() ? q.value(0).toInt() : 0;
        q.finish();
        return n;
    };
    const int medien = zaehlen("SELECT COUNT(*) FROM medienobjekt WHERE kalenderereignis_id IS NOT NULL");
    // Counts playlist entries, not media objects: one object used in three playlists adds 1 to the
    // first figure and 3 to this one.
    const int eintraege = zaehlen("SELECT COUNT(*) FROM playlist_eintrag pe JOIN medienobjekt m ON m.id = "
                                  "pe.medienobjekt_id WHERE m.kalenderereignis_id IS NOT NULL");
    if (medien > 0 || eintraege > 0)
        qWarning().noquote() << QStringLiteral("Kalender-Umbau: %1 Medienobjekt(e) und %2 Playlist-Eintrag/-Eintraege "
                                               "werden mit den bisherigen Terminen entfernt.")
                                        .arg(QString::number(medien), QString::number(eintraege));
    // Foreign keys are off while the old appointments go, so every row that
    // names their media objects is removed here, also content-group links and
    // playback history, lest a later object with a reused id inherit them.
    const QString auswahl = QStringLiteral("(SELECT id FROM medienobjekt WHERE kalenderereignis_id IS NOT NULL)");
    // The order is binding. The first four statements find their rows through medienobjekt, so
    // that table is emptied of the old objects only afterwards; the other way round the subquery
    // would return nothing and the dependent rows would stay.
    const QStringList leeren{
            QStringLiteral("DELETE FROM playlist_eintrag WHERE medienobjekt_id IN ") + auswahl,
            QStringLiteral("DELETE FROM medienobjekt_tag WHERE medienobjekt_id IN ") + auswahl,
            QStringLiteral("DELETE FROM medienobjekt_inhaltsgruppe WHERE medienobjekt_id IN ") + auswahl,
            QStringLiteral("DELETE FROM wiedergabe_log WHERE medienobjekt_id IN ") + auswahl,
            QStringLiteral("DELETE FROM medienobjekt WHERE kalenderereignis_id IS NOT NULL"),
            QStringLiteral("DELETE FROM kalenderereignis")};
    // Must come before the transaction, because SQLite ignores a change of foreign_keys while one
    // is open. With enforcement on, DROP TABLE would first delete the rows implicitly and set off
    // the actions of the tables that refer to them.
    pragma("PRAGMA foreign_keys = OFF");
    pragma("PRAGMA legacy_alter_table = ON");
    bool ok = true;
    {
        Transaktion t(d, fehler);
        ok = t.aktiv();
        for (int i = 0; ok && i < leeren.size(); ++i) {
            QSqlQuery q(db);
            // An older file may lack some of these tables, and then there is nothing to delete in
            // them, so "no such table" counts as success. Any other error ends the loop through
            // ok.
            if (!q.exec(leeren.at(i)) && !q.lastError().text().contains(QLatin1String("no such table")))
                ok = scheitern(QStringLiteral("Migration 45 (Leeren) fehlgeschlagen: %1"), q.lastError().text());
        }
        if (ok) {
            QSqlQuery q(db);
            // Drop first, then create, as both tables have the same name. The index comes last
            // because dropping a table removes its indexes as well.
            for (const QString& anweisung :
                 {QStringLiteral("DROP TABLE kalenderereignis"), QString::fromLatin1(kalenderereignisNeu),
                  QStringLiteral("CREATE INDEX IF NOT EXISTS idx_kalender_extern ON kalenderereignis(externe_quelle, "
                                 "externe_uid)")}) {
                if (!q.exec(anweisung)) {
                    ok = scheitern(QStringLiteral("Migration 45 (Umbau) fehlgeschlagen: %1"), q.lastError().text());
                    // Leaves the loop at once, so that no statement runs on a half-finished
                    // rebuild and the first error is the one reported.
                    break;
                }
            }
            // Resets the statement so that it is not still open when the transaction commits.
            q.finish();
        }
        if (ok)
            ok = t.commit(fehler);
    }
    // Reached on success and on failure alike, because there is no return after the switch-off.
    // Keep it that way: an early return would leave the connection without foreign key
    // enforcement.
    pragma("PRAGMA foreign_keys = ON");
    pragma("PRAGMA legacy_alter_table = OFF");
    return ok;
}

// Drops the CHECK from shortcut_belegung by copying the rows into a table without it, since SQLite
// cannot remove a constraint with ALTER TABLE. Ids are copied along with the rows.
bool Migrationslauf::shortcutsOhneCheck()
{
    // The stored CREATE statement is the only marker for this step, as no column changes. The
    // query lives in its own block so that it is closed before the table is dropped.
    QString definition;
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name='shortcut_belegung'"))
            && q.next())
            definition = q.value(0).toString();
    }
    // Covers two cases: a table already rebuilt, and a missing table or failed query, where
    // definition stays empty. The search is case-sensitive, and the new table must not contain the
    // word CHECK anywhere, or it would be rebuilt on every pass.
    if (!definition.contains(QLatin1String("CHECK")))
        return true;
    // The copy has to precede the drop, and the rename comes last because the old name is free
    // only then.
    return atomar({QStringLiteral("CREATE TABLE shortcut_belegung_neu (id INTEGER PRIMARY KEY AUTOINCREMENT, aktion TEXT "
                                  "NOT NULL UNIQUE, tastenkombination TEXT NOT NULL)"),
                   QStringLiteral("INSERT INTO shortcut_belegung_neu (id, aktion, tastenkombination) SELECT id, aktion, "
                                  "tastenkombination FROM shortcut_belegung"),
                   QStringLiteral("DROP TABLE shortcut_belegung"),
                   QStringLiteral("ALTER TABLE shortcut_belegung_neu RENAME TO shortcut_belegung")},
                  QStringLiteral("Migration 63 (shortcut_belegung ohne CHECK) fehlgeschlagen: %1"), false);
}

// Sets lied.kategorie to NULL wherever istUnbrauchbareKategorie rejects the value, then logs what
// was removed. There is no marker for this step: it looks at the data on each pass, so values
// brought in by a later import are caught too.
bool Migrationslauf::kategorienBereinigen()
{
    if (!d.tabelleExistiert(QStringLiteral("lied")))
        return true;
    // The values are collected first and changed afterwards, so that no SELECT on lied is open
    // while its rows are updated.
    QStringList werte;
    {
        QSqlQuery q(db);
        // DISTINCT yields each value once however many songs carry it, so one UPDATE per value is
        // enough. If the query fails the list stays empty and the pass goes on.
        if (q.exec(QStringLiteral("SELECT DISTINCT kategorie FROM lied WHERE kategorie IS NOT NULL AND kategorie != ''")))
            while (q.next()) {
                const QString wert = q.value(0).toString();
                if (istUnbrauchbareKategorie(wert))
                    werte << wert;
            }
    }
    // Without this exit every start would write a log entry about zero songs.
    if (werte.isEmpty())
        return true;
    int lieder = 0;
    for (const QString& wert : werte) {
        QSqlQuery q(db);
        // Matches the exact stored value, so songs with any other category are left untouched.
        q.prepare(QStringLiteral("UPDATE lied SET kategorie = NULL WHERE kategorie = :wert"));
        q.bindValue(QStringLiteral(":wert"), wert);
        if (!q.exec()) {
            fehlerSetzen(fehler, QStringLiteral("Migration 69 (Kategorie \"%1\") fehlgeschlagen: %2")
                                         .arg(wert, q.lastError().text()));
            return false;
        }
        // Adds up songs, not values: 12 songs with "3" and 5 with "7" give 17 songs and two values
        // in the log.
        lieder += q.numRowsAffected();
    }
    QStringList bericht = werte;
    bericht.sort();
    // Keeps the log entry short. With 23 values the first 20 are listed, followed by "... und 3
    // weitere". The sort is by text, so "10" stands before "9".
    if (bericht.size() > 20) {
        const int weitere = bericht.size() - 20;
        bericht = bericht.mid(0, 20);
        bericht << QStringLiteral("... und %1 weitere").arg(weitere);
    }
    // The number of different values comes from werte, not from bericht, which may be cut to 20
    // and hold the extra closing line.
    Betriebsprotokoll::schreiben(
            d.pfad(), QStringLiteral("Liedkategorien"),
            QStringLiteral("%1 Lieder trugen als Kategorie eine reine Zahl aus dem Import (%2 verschiedene Werte: %3). "
                           "Diese Zahlen sind Fremdschluessel eines Formats, dessen Kategorientabelle nicht "
                           "mitgeliefert wird - sie wurden entfernt. Die Lieder selbst sind unveraendert.")
                    .arg(QString::number(lieder), QString::number(werte.size()), bericht.join(QStringLiteral(", "))));
    return true;
}

// Earlier versions stored a translation's row before its books: an import
// that broke off or was killed left a translation without books, listed like
// any other. Such rows go at every start; their links are parked as on any
// deletion where the file already knows parking.
bool Migrationslauf::leereUebersetzungenEntfernen()
{
    // buch is needed as well as bibeltext_werk: without it there is no way to tell an empty
    // translation from a full one, and the search below would fail.
    if (!d.tabelleExistiert(QStringLiteral("bibeltext_werk")) || !d.tabelleExistiert(QStringLiteral("buch")))
        return true;
    // Ids and titles are gathered before anything is deleted, so the search is closed by then, and
    // the title is still at hand for the log once the row is gone.
    QList<std::pair<int, QString>> leer;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT w.id, w.titel FROM bibeltext_werk w "
                                   "WHERE NOT EXISTS (SELECT 1 FROM buch b WHERE b.bibeltext_werk_id = w.id) "
                                   "ORDER BY w.id")))
            return scheitern(QStringLiteral("Leere Übersetzungen suchen fehlgeschlagen: %1"), q.lastError().text());
        while (q.next())
            leer.append({q.value(0).toInt(), q.value(1).toString()});
    }
    // Both tables are needed for parking. If either is absent, the row is removed by a plain
    // DELETE instead of bibeltextWerkLoeschen.
    const bool parkbar = d.tabelleExistiert(QStringLiteral("bibeltext_werk_geparkt"))
        && d.tabelleExistiert(QStringLiteral("versauswahl_werk"));
    // Stops at the first translation that cannot be removed. Those already handled have been
    // logged one by one, and the next pass searches afresh.
    for (const auto& [id, titel] : std::as_const(leer)) {
        QString grund;
        bool geloescht = false;
        if (parkbar) {
            geloescht = d.bibeltextWerkLoeschen(id, &grund);
        } else {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("DELETE FROM bibeltext_werk WHERE id = :id"));
            q.bindValue(QStringLiteral(":id"), id);
            geloescht = q.exec();
            if (!geloescht)
                grund = q.lastError().text();
        }
        // arg(id) fills %1, the lowest marker, and leaves %2 open for the reason that scheitern
        // receives.
        if (!geloescht)
            return scheitern(QStringLiteral("Leere Übersetzung %1 entfernen fehlgeschlagen: %2").arg(id), grund);
        Betriebsprotokoll::schreiben(d.pfad(), QStringLiteral("Bibeltext"),
                                     QStringLiteral("Übersetzung \"%1\" (Werk %2) ohne Bücher entfernt – Rest eines "
                                                    "abgebrochenen Imports.")
                                         .arg(titel)
                                         .arg(id));
    }
    return true;
}

// Runs the steps one after another and returns false at the first that fails. No version number is
// stored: each step looks for its own column, table or data, so a pass that broke off is resumed
// at the step still missing. New steps belong after any rebuild of the table they alter.
bool Migrationslauf::nummerierteSchritte()
{
    const QString einstellungen = QStringLiteral("einstellungen");
    auto spalte = [this](const char* anweisung, const QString& meldung) {
        return spalteNachruesten(QString::fromLatin1(anweisung), meldung);
    };
    // tabelleAnlegen takes a list of statements; this wraps the common case of a single one.
    auto eine = [](const char* anweisung) { return QStringList{QString::fromLatin1(anweisung)}; };

    // The message has the same two open markers that liste() produces, only without a number.
    if (!spaltenNachruesten(einstellungen, integritaet, QStringLiteral("Migration (einstellungen.%1) fehlgeschlagen: %2")))
        return false;
    // 48: the calendar selections and the media link to them.
    if (!tabelleAnlegen(QStringLiteral("kalenderauswahl"),
                        {QStringLiteral("CREATE TABLE kalenderauswahl (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                        "anzeigedauer_sekunden REAL,erstellungsdatum TEXT NOT NULL DEFAULT "
                                        "(datetime('now')))"),
                         QStringLiteral("CREATE TABLE kalenderauswahl_eintrag (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                        "kalenderauswahl_id INTEGER NOT NULL REFERENCES kalenderauswahl(id) ON DELETE "
                                        "CASCADE, kalenderereignis_id INTEGER NOT NULL REFERENCES kalenderereignis(id) "
                                        "ON DELETE CASCADE, reihenfolge INTEGER NOT NULL)")},
                        QStringLiteral("Migration 48 (Tabellen) fehlgeschlagen: %1")))
        return false;
    // Rebuilds medienobjekt when kalenderauswahl_id is missing. The one column list serves both
    // INSERT and SELECT, since arg replaces every %1, so values cannot slip into a neighbouring
    // column. A column of the old table that is not named here is lost with the drop. The index is
    // created again because it disappears with the old table.
    if (spalteFehlt(QStringLiteral("medienobjekt"), QStringLiteral("kalenderauswahl_id"))) {
        const QString spalten = QStringLiteral(
                "id, dateipfad, medientyp, titel, dauer_sekunden, breite_px, hoehe_px, dateigroesse_bytes, thumbnail_pfad, "
                "versauswahl_id, liedauswahl_id, vermeldung_id, livequelle_id, wettbewerb_id, kalenderereignis_id, "
                "konvertierte_datei_pfad, dokument_seitenanzahl, importdatum, ordner_id, playlist_temporaer, "
                "pruefung_ignorieren");
        if (!atomar({medienobjektNeuAnlegen(false),
                     QStringLiteral("INSERT INTO medienobjekt_neu (%1) SELECT %1 FROM medienobjekt").arg(spalten),
                     QStringLiteral("DROP TABLE medienobjekt"),
                     QStringLiteral("ALTER TABLE medienobjekt_neu RENAME TO medienobjekt")},
                    QStringLiteral("Migration 48 (medienobjekt-Rebuild) fehlgeschlagen: %1"), true,
                    QStringLiteral("CREATE INDEX IF NOT EXISTS idx_medienobjekt_medientyp ON medienobjekt(medientyp)")))
            return false;
    }
    // kalenderUmbau deletes by medienobjekt.kalenderereignis_id, which the rebuild above carries
    // over in its column list.
    if (!spalte("ALTER TABLE einstellungen ADD COLUMN sanft_ausblenden_ms INTEGER NOT NULL DEFAULT 2500",
                QStringLiteral("Migration (sanft_ausblenden_ms) fehlgeschlagen: %1"))
        || !kalenderUmbau())
        return false;
    // 50: playlist background and entries that are not media.
    if (d.tabelleExistiert(QStringLiteral("playlist"))
        && !spalte("ALTER TABLE playlist ADD COLUMN hintergrund_medienobjekt_id INTEGER REFERENCES medienobjekt(id) ON "
                   "DELETE SET NULL",
                   nummer(50, "playlist")))
        return false;
    // The copy names six columns and omits eintragsart, so every old entry becomes 'medium' by
    // default. The new CHECK then demands a medienobjekt_id for each; one row without it makes the
    // whole step fail.
    if (d.tabelleExistiert(QStringLiteral("playlist_eintrag"))
        && spalteFehlt(QStringLiteral("playlist_eintrag"), QStringLiteral("eintragsart"))
        && !atomar({QString::fromLatin1(playlistEintragNeu),
                    QStringLiteral("INSERT INTO playlist_eintrag_neu (id, playlist_id, medienobjekt_id, position, "
                                   "anzeigedauer_sekunden, uebergangseffekt) SELECT id, playlist_id, medienobjekt_id, "
                                   "position, anzeigedauer_sekunden, uebergangseffekt FROM playlist_eintrag"),
                    QStringLiteral("DROP TABLE playlist_eintrag"),
                    QStringLiteral("ALTER TABLE playlist_eintrag_neu RENAME TO playlist_eintrag")},
                   nummer(50, "playlist_eintrag"), true))
        return false;
    // 51: memory verses; the first column stands for all six.
    if (d.tabelleExistiert(QStringLiteral("versauswahl"))
        && spalteFehlt(QStringLiteral("versauswahl"), QStringLiteral("ist_goldener_vers"))) {
        // Starts with the collection table, followed by one ALTER for each list entry: seven
        // statements in all, handed to atomar together. That is why a single column can serve as
        // the marker.
        QStringList anweisungen{QStringLiteral("CREATE TABLE IF NOT EXISTS goldenervers_sammlung (id INTEGER PRIMARY KEY "
                                               "AUTOINCREMENT,name TEXT NOT NULL,erstellungsdatum TEXT NOT NULL DEFAULT "
                                               "(datetime('now')))")};
        // For the third entry this gives "ALTER TABLE versauswahl ADD COLUMN lernstufe INTEGER NOT
        // NULL DEFAULT 3".
        for (const auto& [name, definition] : goldenerVers)
            anweisungen << QStringLiteral("ALTER TABLE versauswahl ADD COLUMN %1 %2").arg(name, definition);
        if (!atomar(anweisungen, QStringLiteral("Migration 51 fehlgeschlagen: %1"), false))
            return false;
    }
    if (!spalte("ALTER TABLE einstellungen ADD COLUMN presenter_tasten TEXT NOT NULL DEFAULT 'beide'",
                QStringLiteral("Migration 52 fehlgeschlagen: %1"))
        || !spaltenNachruesten(einstellungen, schritt53, liste(53)))
        return false;
    if (d.tabelleExistiert(QStringLiteral("versauswahl"))
        && !spalte("ALTER TABLE versauswahl ADD COLUMN referenz_mitlernen INTEGER NOT NULL DEFAULT 0",
                   nummer(53, "referenz_mitlernen")))
        return false;
    if (!spaltenNachruesten(einstellungen, schritt54, liste(54)))
        return false;
    // The table is tested here as well, because the index statement below has no IF NOT EXISTS and
    // may run only right after the table was created.
    if (tabelleFehlt(QStringLiteral("programmlauf"))) {
        if (!tabelleAnlegen(QStringLiteral("programmlauf"), eine(programmlauf), nummer(55, "programmlauf")))
            return false;
        QSqlQuery q(db);
        // The result is not evaluated: the index only speeds up queries by start time, and the
        // pass goes on without it.
        q.exec(QStringLiteral("CREATE INDEX idx_programmlauf_start ON programmlauf(start_zeitpunkt)"));
    }
    // Has to follow kalenderUmbau. The rebuilt table does not contain these two columns, so adding
    // them earlier would lose them again.
    if (d.tabelleExistiert(QStringLiteral("kalenderereignis"))
        && !spaltenNachruesten(QStringLiteral("kalenderereignis"), schritt56Termine, liste(56)))
        return false;
    if (!spaltenNachruesten(einstellungen, schritt56, liste(56)) || !spaltenNachruesten(einstellungen, schritt57, liste(57)))
        return false;
    // 58: the yes/no tile grouping becomes the three-valued one, once.
    QStringList neu58;
    // neu58 receives the names of the columns added in this very call; it stays empty when both
    // were there already.
    if (!spaltenNachruesten(einstellungen, schritt58, liste(58), &neu58))
        return false;
    // Only a freshly added column is filled from the old flag: 1 becomes 'kategorie', 0 keeps
    // 'keine'. Without this test a file with the flag at 1 would be set back to 'kategorie' on
    // each pass, overwriting a grouping chosen since.
    if (neu58.contains(QStringLiteral("kalender_kachel_gruppierung"))
        && !spalteFehlt(einstellungen, QStringLiteral("kalender_kachel_nach_kategorie"))) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("UPDATE einstellungen SET kalender_kachel_gruppierung = 'kategorie' WHERE "
                                   "kalender_kachel_nach_kategorie = 1")))
            return scheitern(QStringLiteral("Migration 58 (Uebernahme) fehlgeschlagen: %1"), q.lastError().text());
    }
    // The chain is evaluated from left to right and ends at the first failure, so the steps after
    // it are not tried.
    if (!spaltenNachruesten(einstellungen, schritt61, liste(61))
        || !spalte("ALTER TABLE einstellungen ADD COLUMN kalender_monat_kuerzel INTEGER NOT NULL DEFAULT 0",
                   nummer(62, "kalender_monat_kuerzel"))
        || !tabelleAnlegen(QStringLiteral("bibliothek_quelle"),
                           eine("CREATE TABLE bibliothek_quelle (  id     INTEGER PRIMARY KEY AUTOINCREMENT,  pfad   TEXT "
                                "NOT NULL,  aktiv  INTEGER NOT NULL DEFAULT 1)"),
                           nummer(60, "bibliothek_quelle"))
        || !spalte("ALTER TABLE einstellungen ADD COLUMN bibliothek_abgleich_beim_start INTEGER NOT NULL DEFAULT 0",
                   nummer(60, "Schalter"))
        || !shortcutsOhneCheck() || !spaltenNachruesten(einstellungen, schritt66, liste(66))
        || !spaltenNachruesten(einstellungen, schritt65, liste(65))
        || !spaltenNachruesten(einstellungen, schritt64, liste(64)))
        return false;
    // Must come after the rebuild of playlist_eintrag in step 50, which copies a fixed set of
    // columns and would drop these two. The same holds for textfarbe in step 75.
    if (d.tabelleExistiert(QStringLiteral("playlist_eintrag"))
        && !spaltenNachruesten(QStringLiteral("playlist_eintrag"), schritt67, liste(67)))
        return false;
    if (!spaltenNachruesten(einstellungen, schritt68, liste(68)) || !kategorienBereinigen()
        || !spaltenNachruesten(einstellungen, schritt70, liste(70))
        || !tabelleAnlegen(QStringLiteral("zeit"), eine(zeit), QStringLiteral("Migration 71 (Tabelle zeit) fehlgeschlagen: %1"))
        || !medienobjektNeubauFuerZeit() || !spaltenNachruesten(einstellungen, schritt71, liste(71))
        || !spalte("ALTER TABLE einstellungen ADD COLUMN zeit_schriftgroesse_px INTEGER NOT NULL DEFAULT 200",
                   nummer(72, "Schriftgroesse")))
        return false;
    // The CREATE statement for zeit lacks this column, so a table made a moment ago gets it here
    // just like an older one.
    if (d.tabelleExistiert(QStringLiteral("zeit"))
        && !spalte("ALTER TABLE zeit ADD COLUMN negativ_weiterzaehlen INTEGER NOT NULL DEFAULT 1",
                   nummer(72, "Negativzeit")))
        return false;
    if (!spalte("ALTER TABLE einstellungen ADD COLUMN modul_zeit_sichtbar INTEGER NOT NULL DEFAULT 1",
                nummer(73, "modul_zeit_sichtbar"))
        // The numbering detected at import; the schema leaves it out, so it
        // arrives on the first opening of every file.
        || !spalte("ALTER TABLE bibeltext_werk ADD COLUMN zaehlung TEXT", nummer(74, "zaehlung"))
        || !tabelleAnlegen(QStringLiteral("bibeltext_zuordnungsluecke"), eine(zuordnungsluecke),
                           nummer(74, "bibeltext_zuordnungsluecke")))
        return false;
    if (d.tabelleExistiert(QStringLiteral("playlist_eintrag"))
        && !spalte("ALTER TABLE playlist_eintrag ADD COLUMN textfarbe TEXT", nummer(75, "textfarbe")))
        return false;
    if (!spalte("ALTER TABLE einstellungen ADD COLUMN playlist_dauer_im_namen INTEGER NOT NULL DEFAULT 1",
                nummer(76, "playlist_dauer_im_namen")))
        return false;
    // 78: old verse selections are parked once, on the start that makes room.
    if (tabelleFehlt(QStringLiteral("bibeltext_werk_geparkt"))) {
        // altfaelleParken is tied to the creation of the table: it runs only in the pass that
        // finds the table missing, and only after the table has been made.
        if (!tabelleAnlegen(QStringLiteral("bibeltext_werk_geparkt"), eine(werkGeparkt),
                            nummer(78, "bibeltext_werk_geparkt"))
            || !d.altfaelleParken(fehler))
            return false;
    }
    // The calls after the table have no marker and run on every pass. The removal of empty
    // translations comes after step 78, so the parking table is already in place and links can be
    // parked where versauswahl_werk exists too.
    if (!tabelleAnlegen(QStringLiteral("bibeltext_sperrkapitel"), eine(sperrkapitel), nummer(79, "bibeltext_sperrkapitel"))
        || !d.konkordanzUndSperrenAbgleichen(fehler) || !d.buchsperrenAufKapitelVerkleinern(fehler)
        || !leereUebersetzungenEntfernen())
        return false;
    if (d.tabelleExistiert(QStringLiteral("zeit"))
        && !spalte("ALTER TABLE zeit ADD COLUMN sekunden_anzeigen INTEGER NOT NULL DEFAULT 1",
                   nummer(81, "Sekunden der Uhrzeit")))
        return false;
    // A further single-column step can be added as one more entry; the loop below runs them in the
    // order given and stops at the first failure.
    const Einzelschritt spaet[] = {
            {"ALTER TABLE einstellungen ADD COLUMN erscheinungsbild TEXT", "Migration 82 (Erscheinungsbild) fehlgeschlagen: %1"},
            {"ALTER TABLE einstellungen ADD COLUMN kalender_kategoriefilter TEXT",
             "Migration 85 (Kalender-Kategoriefilter) fehlgeschlagen: %1"},
            {"ALTER TABLE einstellungen ADD COLUMN bibel_kapitelstreifen INTEGER NOT NULL DEFAULT 1",
             "Migration 86 (Kapitelstreifen) fehlgeschlagen: %1"},
            {"ALTER TABLE einstellungen ADD COLUMN vermeldung_hoechst_schriftgroesse_px INTEGER NOT NULL DEFAULT 0",
             "Migration 87 (Vermeldung Hoechstschrift) fehlgeschlagen: %1"},
            {"ALTER TABLE einstellungen ADD COLUMN playlist_tipps_sichtbar INTEGER NOT NULL DEFAULT 1",
             "Migration 88 (Playlist-Tipps) fehlgeschlagen: %1"},
    };
    for (const Einzelschritt& s : spaet)
        if (!spalte(s.anweisung, QString::fromLatin1(s.meldung)))
            return false;
    // Tests each column separately, so a file that got only the first of the two is completed on
    // the next pass.
    for (const auto& [name, definition] : schritt89) {
        if (!spalteFehlt(einstellungen, name))
            continue;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("ALTER TABLE einstellungen ADD COLUMN %1 %2").arg(name, definition)))
            return scheitern(QStringLiteral("Migration 89 (Designset) fehlgeschlagen: %1"), q.lastError().text());
    }
    // Adds one column to each of three tables: liederbuch.sprache, lied.urheberrecht and
    // einstellungen.liedtext_urheberzeile_anzeigen. The last is the fallback of the conditional
    // below, so another table in this list needs its own case or it would get the settings
    // column's name.
    for (const auto& tabelle : {QStringLiteral("liederbuch"), QStringLiteral("lied"), einstellungen}) {
        const QString name = tabelle == QLatin1String("liederbuch") ? QStringLiteral("sprache")
                : tabelle == QLatin1String("lied")                  ? QStringLiteral("urheberrecht")
                                                                    : QStringLiteral("liedtext_urheberzeile_anzeigen");
        // Only the settings column is a number with default 1; the other two are text.
        const QString definition = tabelle == einstellungen ? QStringLiteral("INTEGER NOT NULL DEFAULT 1")
                                                            : QStringLiteral("TEXT NOT NULL DEFAULT ''");
        // Passes a list with a single entry. Table name and both new markers go in with one arg
        // call, which gives "Migration 90 (lied.%1) fehlgeschlagen: %2" for lied.
        if (!spaltenNachruesten(tabelle, {{name, definition}},
                                QStringLiteral("Migration 90 (%1.%2) fehlgeschlagen: %3").arg(tabelle, QStringLiteral("%1"),
                                                                                              QStringLiteral("%2"))))
            return false;
    }
    return true;
}
