/*
 * Keeps the central scoreboard look and the control size in the settings row with id 1, and works
 * out which look a competition is shown with. The resolving method reads the competition's own
 * columns first and falls back to the central look. Both reads hand their row to the same helper
 * with two column positions, and writing binds through a helper that the competition update also
 * uses. The order of the columns and the names of the placeholders therefore have to stay in step
 * with these helpers.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/wettbewerbzeilen.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// The central scoreboard look and the operator's control size live in the
// settings row; a competition uses the central look unless it overrides it.

WettbewerbDarstellung Database::wettbewerbDarstellungVorgabe(QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT wettbewerb_titel_schriftart, wettbewerb_titel_groesse, wettbewerb_titel_farbe, "
        "wettbewerb_untertitel_schriftart, wettbewerb_untertitel_groesse, wettbewerb_untertitel_farbe, "
        "wettbewerb_teamname_schriftart, wettbewerb_teamname_groesse, wettbewerb_teamname_farbe, "
        "wettbewerb_tabelle_hg_aktiv, wettbewerb_tabelle_hg_farbe, wettbewerb_tabelle_hg_deckkraft, "
        "wettbewerb_seiten_hg_farbe FROM einstellungen WHERE id = 1"));
    if (!ausfuehren(q, fehler) || !q.next())
        return WettbewerbDarstellung();
    // The twelve font and table columns start at 0 and the page colour comes last, at 12. A column
    // added or moved in the SELECT shifts these positions.
    return wettbewerbDarstellungAusQuery(q, 0, 12);
}

bool Database::wettbewerbDarstellungVorgabeSetzen(const WettbewerbDarstellung& darstellung, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE einstellungen SET wettbewerb_titel_schriftart = :titel_schriftart, "
        "wettbewerb_titel_groesse = :titel_groesse, wettbewerb_titel_farbe = :titel_farbe, "
        "wettbewerb_untertitel_schriftart = :untertitel_schriftart, "
        "wettbewerb_untertitel_groesse = :untertitel_groesse, wettbewerb_untertitel_farbe = :untertitel_farbe, "
        "wettbewerb_teamname_schriftart = :teamname_schriftart, wettbewerb_teamname_groesse = :teamname_groesse, "
        "wettbewerb_teamname_farbe = :teamname_farbe, wettbewerb_seiten_hg_farbe = :seiten_hg_farbe, "
        "wettbewerb_tabelle_hg_aktiv = :tabelle_hg_aktiv, wettbewerb_tabelle_hg_farbe = :tabelle_hg_farbe, "
        "wettbewerb_tabelle_hg_deckkraft = :tabelle_hg_deckkraft WHERE id = 1"));
    // Binds by name, so the order in the statement is free, but each placeholder must keep the
    // name it also has in wettbewerbAktualisieren.
    wettbewerbDarstellungBinden(q, darstellung);
    return ausfuehren(q, fehler);
}

WettbewerbDarstellung Database::wettbewerbDarstellungAufloesen(int wettbewerbId, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT darstellung_uebersteuern, seiten_hg_farbe, titel_schriftart, titel_groesse, titel_farbe, "
        "untertitel_schriftart, untertitel_groesse, untertitel_farbe, teamname_schriftart, teamname_groesse, "
        "teamname_farbe, tabelle_hg_aktiv, tabelle_hg_farbe, tabelle_hg_deckkraft FROM wettbewerb WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), wettbewerbId);
    // A failed read must not end the method, as a caller always needs some look to draw with.
    if (q.exec()) {
        if (q.next() && wettbewerbSchalter(q.value(0)))
            return wettbewerbDarstellungAusQuery(q, 2, 1);
    } else if (q.lastError().isValid()) {
        abfragefehler(q, fehler);
    }
    // No such competition, no own look, or the read failed: the central look.
    return wettbewerbDarstellungVorgabe(fehler);
}

int Database::wettbewerbBedienSkalierung(QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT wettbewerb_bedien_skalierung FROM einstellungen WHERE id = 1"));
    if (!ausfuehren(q, fehler) || !q.next())
        return 100;
    const int prozent = q.value(0).toInt();
    // NULL, text that is no number, 0 and negative values all end up as 100.
    return prozent > 0 ? prozent : 100;
}

bool Database::wettbewerbBedienSkalierungSetzen(int prozent, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE einstellungen SET wettbewerb_bedien_skalierung = :wert WHERE id = 1"));
    // Stored unchecked; the limit is applied on reading, so a stored 0 comes back as 100.
    q.bindValue(QStringLiteral(":wert"), prozent);
    return ausfuehren(q, fehler);
}
