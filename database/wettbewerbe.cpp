/*
 * Loads, creates, updates and deletes competitions with their teams, tasks and sounds, and lists
 * the finished marks. The methods supply the SQL, while small helpers run it and turn rows into
 * records, an insert into a new id, or a delete into success. Insert and update share their
 * binding helpers, so both store empty texts and absent media objects alike. Updates write whole
 * records: load one, change it and save it, or the fields left out are overwritten. Each method
 * runs a single statement and opens no transaction, so a caller that needs several to hold
 * together must provide one.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/wettbewerbzeilen.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Shared by both loads of a competition, so that wettbewerbAusQuery meets the same columns in the
// same order. A change here has to be made there as well.
const QLatin1String wettbewerbSpalten(
    "id, name, untertitel, header_medienobjekt_id, hintergrund_medienobjekt_id, hintergrund_deckkraft, "
    "zeilen_modus, zeilen_prozent, darstellung_uebersteuern, titel_schriftart, titel_groesse, titel_farbe, "
    "untertitel_schriftart, untertitel_groesse, untertitel_farbe, teamname_schriftart, teamname_groesse, "
    "teamname_farbe, tabelle_hg_aktiv, tabelle_hg_farbe, tabelle_hg_deckkraft, datei_pfad, seiten_hg_farbe");

int schalterWert(bool an)
{
    return an ? 1 : 0;
}

// Runs a prepared query and turns each row into a record, in query order;
// an empty list on failure.
template <typename T>
QList<T> zeilenLaden(QSqlQuery& q, T (*lesen)(const QSqlQuery&), QString* fehler)
{
    // No matching rows give an empty list too, so the list alone does not tell a failure from a
    // competition without entries.
    QList<T> liste;
    if (!ausfuehren(q, fehler))
        return liste;
    while (q.next())
        liste.append(lesen(q));
    return liste;
}

// The list of one competition's rows: `sql` binds the competition id as :w.
template <typename T>
QList<T> vonWettbewerbLaden(const QSqlDatabase& db, const char* sql, int wettbewerbId,
                            T (*lesen)(const QSqlQuery&), QString* fehler)
{
    QSqlQuery q(db);
    // Has to be set before the query runs; the rows are read once from first to last, so the
    // driver need not keep them.
    q.setForwardOnly(true);
    q.prepare(QLatin1String(sql));
    q.bindValue(QStringLiteral(":w"), wettbewerbId);
    return zeilenLaden(q, lesen, fehler);
}

// Deletes the row of `id` from a table whose rules take the dependent rows
// along; a missing row is no failure.
bool zeileLoeschen(const QSqlDatabase& db, const char* sql, int id, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QLatin1String(sql));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

// Runs an insert; the new row's id, or -1.
int einfuegen(QSqlQuery& q, QString* fehler)
{
    if (!ausfuehren(q, fehler))
        return -1;
    // SQLite hands out positive row ids by itself, which leaves -1 free to mean failure.
    return q.lastInsertId().toInt();
}

// The competition's own data columns that creating and updating share.
void grunddatenBinden(QSqlQuery& q, const WettbewerbInfo& w)
{
    // Qt binds a null QString as SQL NULL, which is why the texts pass through nichtNull.
    q.bindValue(QStringLiteral(":name"), nichtNull(w.name));
    q.bindValue(QStringLiteral(":untertitel"), nichtNull(w.untertitel));
    // A negative id means no media object and is stored as NULL, not as a number that refers to no
    // row: -1 becomes NULL, while 0 would be stored as 0.
    q.bindValue(QStringLiteral(":header"), w.headerMedienobjektId < 0 ? QVariant() : QVariant(w.headerMedienobjektId));
    q.bindValue(QStringLiteral(":hintergrund"),
                w.hintergrundMedienobjektId < 0 ? QVariant() : QVariant(w.hintergrundMedienobjektId));
    q.bindValue(QStringLiteral(":deckkraft"), w.hintergrundDeckkraft);
    q.bindValue(QStringLiteral(":modus"), nichtNull(w.zeilenModus));
    q.bindValue(QStringLiteral(":prozent"), w.zeilenProzent);
}

// Binds only what insert and update have in common. The caller adds :w for an insert or :id for an
// update, since a placeholder the statement lacks would make it fail.
void teamBinden(QSqlQuery& q, const WettbewerbTeamInfo& t)
{
    q.bindValue(QStringLiteral(":name"), nichtNull(t.name));
    q.bindValue(QStringLiteral(":farbe"), nichtNull(t.farbe));
    q.bindValue(QStringLiteral(":logo"), t.logoMedienobjektId < 0 ? QVariant() : QVariant(t.logoMedienobjektId));
    q.bindValue(QStringLiteral(":bonus"), t.bonus);
    q.bindValue(QStringLiteral(":wartend"), t.bonusWartend);
    q.bindValue(QStringLiteral(":reihenfolge"), t.reihenfolge);
}

// As with teams, :w or :id is left to the caller.
void aufgabeBinden(QSqlQuery& q, const WettbewerbAufgabeInfo& a)
{
    q.bindValue(QStringLiteral(":name"), nichtNull(a.name));
    q.bindValue(QStringLiteral(":punkte"), a.punkte);
    q.bindValue(QStringLiteral(":reihenfolge"), a.reihenfolge);
}

} // namespace

// --- Competitions ------------------------------------------------------------

QList<WettbewerbInfo> Database::wettbewerbeLaden(QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Oldest first; competitions with the same creation date have no fixed order among themselves.
    q.prepare(QStringLiteral("SELECT %1 FROM wettbewerb ORDER BY erstellungsdatum").arg(wettbewerbSpalten));
    return zeilenLaden(q, &wettbewerbAusQuery, fehler);
}

WettbewerbInfo Database::wettbewerbLaden(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM wettbewerb WHERE id = :id").arg(wettbewerbSpalten));
    q.bindValue(QStringLiteral(":id"), id);
    // An unknown id and a failed read both give a default record, so a caller has to check for
    // that before using or saving it.
    if (!ausfuehren(q, fehler) || !q.next())
        return WettbewerbInfo();
    return wettbewerbAusQuery(q);
}

int Database::wettbewerbErstellen(const WettbewerbInfo& wettbewerb, QString* fehler)
{
    // The own look, its switch and the file path start at their column
    // defaults; a caller that needs them follows with an update.
    QSqlQuery q(db);
    // Names exactly the seven placeholders that grunddatenBinden fills; a new shared column has to
    // be added in the helper and in both statements.
    q.prepare(QStringLiteral(
        "INSERT INTO wettbewerb (name, untertitel, header_medienobjekt_id, hintergrund_medienobjekt_id, "
        "hintergrund_deckkraft, zeilen_modus, zeilen_prozent) "
        "VALUES (:name, :untertitel, :header, :hintergrund, :deckkraft, :modus, :prozent)"));
    grunddatenBinden(q, wettbewerb);
    // The id stored in `wettbewerb` is not used. A following update needs the id returned here in
    // its record, as it finds the row by that.
    return einfuegen(q, fehler);
}

// Overwrites the basic data, the own look, its switch and the file path from the record. A record
// filled only in part would reset the rest. An id without a row changes nothing and is no SQL
// error.
bool Database::wettbewerbAktualisieren(const WettbewerbInfo& wettbewerb, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE wettbewerb SET name = :name, untertitel = :untertitel, header_medienobjekt_id = :header, "
        "hintergrund_medienobjekt_id = :hintergrund, hintergrund_deckkraft = :deckkraft, zeilen_modus = :modus, "
        "zeilen_prozent = :prozent, darstellung_uebersteuern = :uebersteuern, "
        "titel_schriftart = :titel_schriftart, titel_groesse = :titel_groesse, titel_farbe = :titel_farbe, "
        "untertitel_schriftart = :untertitel_schriftart, untertitel_groesse = :untertitel_groesse, "
        "untertitel_farbe = :untertitel_farbe, teamname_schriftart = :teamname_schriftart, "
        "teamname_groesse = :teamname_groesse, teamname_farbe = :teamname_farbe, "
        "seiten_hg_farbe = :seiten_hg_farbe, tabelle_hg_aktiv = :tabelle_hg_aktiv, "
        "tabelle_hg_farbe = :tabelle_hg_farbe, tabelle_hg_deckkraft = :tabelle_hg_deckkraft, "
        "datei_pfad = :datei_pfad WHERE id = :id"));
    grunddatenBinden(q, wettbewerb);
    q.bindValue(QStringLiteral(":uebersteuern"), schalterWert(wettbewerb.darstellungUebersteuern));
    // The own look is written even while its switch is off. wettbewerbDarstellungAufloesen ignores
    // it until then, and switching it on again brings the saved values back.
    wettbewerbDarstellungBinden(q, wettbewerb.darstellung);
    q.bindValue(QStringLiteral(":datei_pfad"), nichtNull(wettbewerb.dateiPfad));
    q.bindValue(QStringLiteral(":id"), wettbewerb.id);
    return ausfuehren(q, fehler);
}

// Foreign key cascades act in SQLite only on a connection with foreign_keys switched on; without
// it the dependent rows would stay behind.
bool Database::wettbewerbLoeschen(int id, QString* fehler)
{
    // Teams, tasks, marks, sounds and the competition's media objects follow
    // through the tables' cascades.
    return zeileLoeschen(db, "DELETE FROM wettbewerb WHERE id = :id", id, fehler);
}

// --- Teams --------------------------------------------------------------------

QList<WettbewerbTeamInfo> Database::wettbewerbTeamsLaden(int wettbewerbId, QString* fehler)
{
    // The id settles ties: teams that share a `reihenfolge` of 0 come in the order of their ids
    // and do not change places between two loads.
    return vonWettbewerbLaden(db,
                              "SELECT id, wettbewerb_id, name, farbe, logo_medienobjekt_id, bonus, bonus_wartend, "
                              "reihenfolge FROM wettbewerb_team WHERE wettbewerb_id = :w ORDER BY reihenfolge, id",
                              wettbewerbId, &wettbewerbTeamAusQuery, fehler);
}

int Database::wettbewerbTeamErstellen(const WettbewerbTeamInfo& team, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO wettbewerb_team (wettbewerb_id, name, farbe, logo_medienobjekt_id, bonus, bonus_wartend, "
        "reihenfolge) VALUES (:w, :name, :farbe, :logo, :bonus, :wartend, :reihenfolge)"));
    // The competition is set only here, when the team is made; teamBinden leaves it out.
    q.bindValue(QStringLiteral(":w"), team.wettbewerbId);
    teamBinden(q, team);
    return einfuegen(q, fehler);
}

bool Database::wettbewerbTeamAktualisieren(const WettbewerbTeamInfo& team, QString* fehler)
{
    // The owning competition never changes.
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE wettbewerb_team SET name = :name, farbe = :farbe, logo_medienobjekt_id = :logo, bonus = :bonus, "
        "bonus_wartend = :wartend, reihenfolge = :reihenfolge WHERE id = :id"));
    // This also writes `bonus` and `bonus_wartend`, which wettbewerbFreigeben changes in the
    // table. A record loaded before a release with bonus 10 and 5 waiting would put these back
    // over the released 15 and 0, so load the team again after a release.
    teamBinden(q, team);
    q.bindValue(QStringLiteral(":id"), team.id);
    return ausfuehren(q, fehler);
}

bool Database::wettbewerbTeamLoeschen(int teamId, QString* fehler)
{
    return zeileLoeschen(db, "DELETE FROM wettbewerb_team WHERE id = :id", teamId, fehler);
}

// --- Tasks --------------------------------------------------------------------

QList<WettbewerbAufgabeInfo> Database::wettbewerbAufgabenLaden(int wettbewerbId, QString* fehler)
{
    // Sorted like the teams, with the id deciding between equal positions.
    return vonWettbewerbLaden(db,
                              "SELECT id, wettbewerb_id, name, punkte, reihenfolge FROM wettbewerb_aufgabe "
                              "WHERE wettbewerb_id = :w ORDER BY reihenfolge, id",
                              wettbewerbId, &wettbewerbAufgabeAusQuery, fehler);
}

int Database::wettbewerbAufgabeErstellen(const WettbewerbAufgabeInfo& aufgabe, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO wettbewerb_aufgabe (wettbewerb_id, name, punkte, reihenfolge) "
                             "VALUES (:w, :name, :punkte, :reihenfolge)"));
    q.bindValue(QStringLiteral(":w"), aufgabe.wettbewerbId);
    aufgabeBinden(q, aufgabe);
    return einfuegen(q, fehler);
}

// New points also count for marks already set, as a mark stores no points of its own. If a task
// goes from 5 to 8 while its mark is held back, wettbewerbFreigeben adds 8; a removal pending at
// that time takes off 8.
bool Database::wettbewerbAufgabeAktualisieren(const WettbewerbAufgabeInfo& aufgabe, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE wettbewerb_aufgabe SET name = :name, punkte = :punkte, reihenfolge = :reihenfolge WHERE id = :id"));
    aufgabeBinden(q, aufgabe);
    q.bindValue(QStringLiteral(":id"), aufgabe.id);
    return ausfuehren(q, fehler);
}

bool Database::wettbewerbAufgabeLoeschen(int aufgabeId, QString* fehler)
{
    return zeileLoeschen(db, "DELETE FROM wettbewerb_aufgabe WHERE id = :id", aufgabeId, fehler);
}

// --- Finished marks -----------------------------------------------------------

QList<WettbewerbErledigtInfo> Database::wettbewerbErledigtLaden(int wettbewerbId, QString* fehler)
{
    // A mark names only its team and task, so the competition is found through the team. Held-back
    // marks and pending removals are listed too, and the caller has to tell them apart by the two
    // flags. An open task has no row, and the order of the list is not fixed.
    return vonWettbewerbLaden(db,
                              "SELECT e.team_id, e.aufgabe_id, e.sichtbar, e.entfernung_wartend "
                              "FROM wettbewerb_erledigt e JOIN wettbewerb_team t ON t.id = e.team_id "
                              "WHERE t.wettbewerb_id = :w",
                              wettbewerbId, &wettbewerbErledigtAusQuery, fehler);
}

// --- Sounds -------------------------------------------------------------------

QList<WettbewerbSoundInfo> Database::wettbewerbSoundsLaden(int wettbewerbId, QString* fehler)
{
    // Sorted by the lower bound only. Ranges may overlap or start at the same score, as nothing
    // here prevents it, and equal starts come in no fixed order.
    return vonWettbewerbLaden(db,
                              "SELECT id, wettbewerb_id, medienobjekt_id, punkte_von, punkte_bis "
                              "FROM wettbewerb_sound WHERE wettbewerb_id = :w ORDER BY punkte_von",
                              wettbewerbId, &wettbewerbSoundAusQuery, fehler);
}

int Database::wettbewerbSoundErstellen(const WettbewerbSoundInfo& sound, QString* fehler)
{
    // Bounds are stored as given; a reversed range simply never matches.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO wettbewerb_sound (wettbewerb_id, medienobjekt_id, punkte_von, punkte_bis) "
                             "VALUES (:w, :mo, :von, :bis)"));
    q.bindValue(QStringLiteral(":w"), sound.wettbewerbId);
    // Unlike a team's logo, a negative id is not turned into NULL here, so the caller has to pass
    // the id of an actual media object.
    q.bindValue(QStringLiteral(":mo"), sound.medienobjektId);
    q.bindValue(QStringLiteral(":von"), sound.punkteVon);
    q.bindValue(QStringLiteral(":bis"), sound.punkteBis);
    return einfuegen(q, fehler);
}

bool Database::wettbewerbSoundLoeschen(int soundId, QString* fehler)
{
    return zeileLoeschen(db, "DELETE FROM wettbewerb_sound WHERE id = :id", soundId, fehler);
}
