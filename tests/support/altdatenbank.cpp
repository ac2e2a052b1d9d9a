/*
 * Takes a freshly created database file back to an older layout by dropping tables and rebuilding
 * others. nachbauen derives a reduced CREATE statement from the stored columns and hands it to
 * ersetzen, which builds the table under a temporary name, copies the shared columns and swaps it
 * in. aeltesteAnlegen runs these steps over one connection with foreign keys off, and a failed
 * rebuild ends its chain.
 */
#include "support/altdatenbank.h"

#include "database/database.h"
#include "support/sqlsonde.h"

#include <QSqlError>
#include <QSqlQuery>

namespace AltDatenbank {

namespace {

bool ausfuehren(SqlSonde& sonde, const QString& sql)
{
    QSqlQuery q(sonde.verbindung());
    if (q.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

// Kept by aeltesteAnlegen as they are: neither dropped nor rebuilt.
const QStringList unveraendert = {"buch", "kapitel", "versauswahl_koordinate", "versauswahl_werk", "inhaltsgruppe",
                                  "medienobjekt_inhaltsgruppe", "tag", "medienobjekt_tag", "anzeigeprofil"};

} // namespace

bool frischAnlegen(const QString& pfad)
{
    Database d(pfad);
    return d.oeffnen();
}

bool ersetzen(SqlSonde& sonde, const QString& tabelle, const QString& anlegen)
{
    const QStringList alt = sonde.spalten(tabelle);
    QString neuAnlegen = anlegen;
    // `anlegen` must spell the name with exactly one space on either side; otherwise the statement
    // meets the existing table and fails.
    neuAnlegen.replace(QStringLiteral("CREATE TABLE %1 ").arg(tabelle), QStringLiteral("CREATE TABLE alt_neu "));
    // With foreign keys on, DROP TABLE would first delete the rows and cascade into tables
    // referring to them. The setting stays off for this connection afterwards.
    if (!ausfuehren(sonde, QStringLiteral("PRAGMA foreign_keys = OFF")) || !ausfuehren(sonde, neuAnlegen))
        return false;
    QStringList gemeinsam;
    // Naming the columns on both sides makes their order irrelevant: old (id, titel, x) and new
    // (titel, id, y) copy "titel, id"; x is lost and y takes its default.
    for (const QString& spalte : sonde.spalten(QStringLiteral("alt_neu")))
        if (alt.contains(spalte))
            gemeinsam << spalte;
    const QString liste = gemeinsam.join(QStringLiteral(", "));
    // Dropping first frees the name. References in other tables keep naming `tabelle` and so reach
    // the new table after the rename.
    return ausfuehren(sonde, QStringLiteral("INSERT INTO alt_neu (%1) SELECT %1 FROM %2").arg(liste, tabelle))
            && ausfuehren(sonde, QStringLiteral("DROP TABLE %1").arg(tabelle))
            && ausfuehren(sonde, QStringLiteral("ALTER TABLE alt_neu RENAME TO %1").arg(tabelle));
}

bool nachbauen(SqlSonde& sonde, const QString& tabelle, const QStringList& behalten, const QStringList& weglassen,
               const QStringList& zusatz)
{
    QSqlQuery q(sonde.verbindung());
    // The result holds name, type, not-null flag, default and key position at 1 to 5. Checks,
    // unique and foreign keys are not in it and are lost unless `zusatz` states them again.
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabelle)))
        return false;
    QStringList spalten;
    while (q.next()) {
        const QString name = q.value(1).toString();
        if ((!behalten.isEmpty() && !behalten.contains(name)) || weglassen.contains(name))
            continue;
        QString definition = name + QLatin1Char(' ') + q.value(2).toString();
        if (q.value(5).toInt() > 0)
            definition += QStringLiteral(" PRIMARY KEY");
        if (q.value(3).toInt() != 0)
            definition += QStringLiteral(" NOT NULL");
        // table_info gives an expression default such as datetime('now') without its parentheses,
        // but SQLite accepts one only inside them.
        if (!q.value(4).isNull())
            definition += QStringLiteral(" DEFAULT (%1)").arg(q.value(4).toString());
        spalten << definition;
    }
    // Ends the read before ersetzen drops the table, since SQLite refuses the drop while a
    // statement is still reading it.
    q.finish();
    return ersetzen(sonde, tabelle,
                    QStringLiteral("CREATE TABLE %1 (%2)").arg(tabelle, (spalten + zusatz).join(QStringLiteral(", "))));
}

QString aeltesteMedienobjektTabelle()
{
    // The last CHECK rejects a 'bibeltext' row whose versauswahl_id is NULL, while a 'video' row
    // may leave it NULL.
    return QStringLiteral(
            "CREATE TABLE medienobjekt (id INTEGER PRIMARY KEY AUTOINCREMENT, dateipfad TEXT, "
            "medientyp TEXT NOT NULL CHECK (medientyp IN ('standbild', 'video', 'audio', 'dokument', 'webinhalt', "
            "'text', 'bibeltext', 'live_quelle')), titel TEXT NOT NULL, dauer_sekunden REAL, breite_px INTEGER, "
            "hoehe_px INTEGER, dateigroesse_bytes INTEGER, thumbnail_pfad TEXT, "
            "versauswahl_id INTEGER REFERENCES versauswahl(id) ON DELETE CASCADE, "
            "importdatum TEXT NOT NULL DEFAULT (datetime('now')), "
            "CHECK (medientyp <> 'bibeltext' OR versauswahl_id IS NOT NULL))");
}

bool aeltesteAnlegen(const QString& pfad)
{
    if (!frischAnlegen(pfad))
        return false;
    SqlSonde sonde(pfad);
    QStringList verbleibend = unveraendert;
    verbleibend << "einstellungen" << "medienobjekt" << "bibeltext_werk" << "vers" << "versauswahl" << "playlist"
                << "playlist_eintrag" << "shortcut_belegung";
    ausfuehren(sonde, QStringLiteral("PRAGMA foreign_keys = OFF"));
    // The oldest files had no full-text index; its triggers would stop the
    // renames below once its table is gone.
    for (const QString& ausloeser : sonde.liste(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'vers_volltext%'"))) {
        if (!ausfuehren(sonde, QStringLiteral("DROP TRIGGER %1").arg(ausloeser)))
            return false;
    }
    // SQLite's own tables, such as sqlite_sequence, cannot be dropped and are left out.
    for (const QString& tabelle : sonde.liste(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))) {
        // IF EXISTS: a virtual table takes its shadow tables along.
        if (!verbleibend.contains(tabelle) && !ausfuehren(sonde, QStringLiteral("DROP TABLE IF EXISTS %1").arg(tabelle)))
            return false;
    }
    // shortcut_belegung is emptied before its rebuild: the narrower CHECK allows three actions,
    // and one copied row with another action would fail the whole INSERT.
    return nachbauen(sonde, QStringLiteral("einstellungen"),
                     {"id", "sprache", "standard_uebergangsdauer_ms", "black_screen_medienobjekt_id",
                      "letzter_speicherort"})
            && ersetzen(sonde, QStringLiteral("medienobjekt"), aeltesteMedienobjektTabelle())
            && ersetzen(sonde, QStringLiteral("bibeltext_werk"),
                        QStringLiteral("CREATE TABLE bibeltext_werk (id INTEGER PRIMARY KEY AUTOINCREMENT, titel TEXT "
                                       "NOT NULL, sprache TEXT NOT NULL, quelldatei_pfad TEXT NOT NULL, rechteinfo TEXT, "
                                       "importdatum TEXT NOT NULL DEFAULT (datetime('now')))"))
            && nachbauen(sonde, QStringLiteral("vers"), {}, {"alternative_kapitelnummer", "alternative_versnummer"})
            && nachbauen(sonde, QStringLiteral("versauswahl"), {"id", "anzeigedauer_sekunden"})
            && nachbauen(sonde, QStringLiteral("playlist"), {},
                         {"automatische_wiedergabe", "zeitfenster_automatik", "hintergrund_medienobjekt_id"})
            && nachbauen(sonde, QStringLiteral("playlist_eintrag"),
                         {"id", "playlist_id", "medienobjekt_id", "position", "anzeigedauer_sekunden", "uebergangseffekt"})
            && ausfuehren(sonde, QStringLiteral("DELETE FROM shortcut_belegung"))
            && ersetzen(sonde, QStringLiteral("shortcut_belegung"),
                        QStringLiteral("CREATE TABLE shortcut_belegung (id INTEGER PRIMARY KEY AUTOINCREMENT, aktion TEXT "
                                       "NOT NULL UNIQUE CHECK (aktion IN ('naechstes', 'vorheriges', 'schwarz')), "
                                       "tastenkombination TEXT NOT NULL)"));
}

} // namespace AltDatenbank
