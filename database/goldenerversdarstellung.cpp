// The look of memory verses on the output: twelve columns of the one
// settings row, kept apart from the Bible-text display settings.
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
// Both directions run through this check, so neither a caller nor the row gets a step that
// `stufeIstGueltig` rejects: such a text becomes "kleiner", an accepted one passes unchanged.
QString referenzGroesseOderKleiner(const QString& groesse)
{
    return ZusatzzeilenDarstellung::stufeIstGueltig(groesse) ? groesse : QStringLiteral("kleiner");
}
} // namespace

// Starts from the struct's defaults and overwrites them only once a row has been read, so a failed
// query and a missing row both give a complete, usable look. The values are fetched by position, 0
// to 11 in the order of the SELECT: a column put in the middle shifts every index after it.
GoldenerVersDarstellung Database::goldenerVersDarstellung(QString* fehler)
{
    GoldenerVersDarstellung d;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
            "SELECT goldenervers_mindest_schriftgroesse_px, goldenervers_schriftart, goldenervers_textfarbe, "
            "goldenervers_linienfarbe, goldenervers_ausrichtung, goldenervers_hintergrund_typ, "
            "goldenervers_hintergrund_farbe, goldenervers_hintergrund_bild_pfad, goldenervers_referenz_groesse, "
            "goldenervers_referenz_schriftart, goldenervers_referenz_farbe, goldenervers_referenz_kursiv "
            "FROM einstellungen WHERE id = 1"));
    if (!ausfuehren(q, fehler))
        return d;
    // No settings row is not a failure: the error text is emptied, so a caller can tell this case
    // from a failed query although both return the defaults.
    if (!q.next()) {
        fehlerSetzen(fehler, QString());
        return d;
    }
    d.mindestSchriftgroessePx = q.value(0).toInt();
    d.schriftart = q.value(1).toString();
    d.textfarbe = q.value(2).toString();
    d.linienfarbe = q.value(3).toString();
    d.ausrichtung = q.value(4).toString();
    d.hintergrundTyp = q.value(5).toString();
    d.hintergrundFarbe = q.value(6).toString();
    // A NULL column reads as an empty text, which for the picture path, the reference's font and
    // its colour means "none set".
    d.hintergrundBildPfad = q.value(7).toString();
    d.referenzGroesse = referenzGroesseOderKleiner(q.value(8).toString());
    d.referenzSchriftart = q.value(9).toString();
    d.referenzFarbe = q.value(10).toString();
    d.referenzKursiv = q.value(11).toInt() != 0;
    return d;
}

// Writes all twelve columns at once, so a caller that wants to change one field loads the record
// first, changes it and passes the whole back; a freshly built struct would reset the rest to
// defaults. It is an UPDATE of row 1 and does not create that row.
bool Database::goldenerVersDarstellungSetzen(const GoldenerVersDarstellung& d, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
            "UPDATE einstellungen SET goldenervers_mindest_schriftgroesse_px = :groesse, "
            "goldenervers_schriftart = :schrift, goldenervers_textfarbe = :textfarbe, "
            "goldenervers_linienfarbe = :linienfarbe, goldenervers_ausrichtung = :ausrichtung, "
            "goldenervers_hintergrund_typ = :hgtyp, goldenervers_hintergrund_farbe = :hgfarbe, "
            "goldenervers_hintergrund_bild_pfad = :hgbild, goldenervers_referenz_groesse = :refgroesse, "
            "goldenervers_referenz_schriftart = :refschrift, goldenervers_referenz_farbe = :reffarbe, "
            "goldenervers_referenz_kursiv = :refkursiv WHERE id = 1"));
    q.bindValue(QStringLiteral(":groesse"), d.mindestSchriftgroessePx);
    q.bindValue(QStringLiteral(":schrift"), nichtNull(d.schriftart));
    q.bindValue(QStringLiteral(":textfarbe"), nichtNull(d.textfarbe));
    q.bindValue(QStringLiteral(":linienfarbe"), nichtNull(d.linienfarbe));
    q.bindValue(QStringLiteral(":ausrichtung"), nichtNull(d.ausrichtung));
    q.bindValue(QStringLiteral(":hgtyp"), nichtNull(d.hintergrundTyp));
    q.bindValue(QStringLiteral(":hgfarbe"), nichtNull(d.hintergrundFarbe));
    q.bindValue(QStringLiteral(":hgbild"), leerAlsNull(d.hintergrundBildPfad));
    q.bindValue(QStringLiteral(":refgroesse"), referenzGroesseOderKleiner(d.referenzGroesse));
    // Trimmed before the test for empty, so a font name of blanks alone counts as none and the
    // reference follows the verse; " Arial " is stored as "Arial".
    q.bindValue(QStringLiteral(":refschrift"), leerAlsNull(d.referenzSchriftart.trimmed()));
    q.bindValue(QStringLiteral(":reffarbe"), leerAlsNull(d.referenzFarbe.trimmed()));
    q.bindValue(QStringLiteral(":refkursiv"), d.referenzKursiv ? 1 : 0);
    return ausfuehren(q, fehler);
}
