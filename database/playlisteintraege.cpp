/*
 * Reads and edits the rows of a playlist, both media entries and outline rows without a media
 * object. New rows are placed behind the highest position, single fields are changed by one UPDATE
 * each, and a reorder rewrites positions inside a transaction. Optional texts are stored as NULL
 * when empty and come back as empty strings. Colour keys are checked against the fixed set before
 * they are written.
 */
#include "database/database.h"
#include "database/platzhalterfarben.h"
#include "database/sqlhilfe.h"
#include "database/transaktion.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// A null variant that still carries the string type, which binds as SQL NULL.
QVariant nullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

QVariant leerAlsNullText(const QString& text)
{
    return text.isEmpty() ? nullText() : QVariant(text);
}

// NULL has to be caught before toInt, which would turn it into 0 and so into something that looks
// like an id.
int idLesen(const QVariant& wert)
{
    return wert.isNull() ? -1 : wert.toInt();
}

// The colour test of placeholder rows: an empty key means the usual colour,
// any other key must be one of the fixed ones.
bool farbschluesselGueltig(const QString& schluessel, QString* fehler)
{
    // Validity is decided by the colour table, so a key added there is accepted here without a
    // change.
    if (schluessel.isEmpty() || PlatzhalterFarben::farbe(schluessel).isValid())
        return true;
    fehlerSetzen(fehler, QStringLiteral("Unbekannte Textfarbe: %1").arg(schluessel));
    return false;
}

} // namespace

// The LEFT JOIN keeps outline rows, whose media columns are all NULL and read as empty text or 0.
// A failed query returns an empty list just as an empty playlist does, so only the error text can
// tell them apart.
QList<PlaylistEintrag> Database::playlistEintraegeLaden(int playlistId, QString* fehler)
{
    QList<PlaylistEintrag> eintraege;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The values are read below by column number; a column inserted in the middle shifts every
    // index after it, which is why additions belong at the end.
    q.prepare(QStringLiteral(
        "SELECT pe.id, pe.playlist_id, pe.medienobjekt_id, pe.position, "
        "pe.anzeigedauer_sekunden, pe.uebergangseffekt, "
        "m.titel, m.medientyp, m.thumbnail_pfad, m.dauer_sekunden, "
        "pe.eintragsart, pe.beschriftung, m.versauswahl_id, "
        "pe.eigener_name, pe.notiz, "
        "m.dateipfad, "
        "pe.textfarbe, m.dokument_seitenanzahl "
        "FROM playlist_eintrag pe LEFT JOIN medienobjekt m ON m.id = pe.medienobjekt_id "
        "WHERE pe.playlist_id = :pid ORDER BY pe.position"));
    q.bindValue(QStringLiteral(":pid"), playlistId);
    if (!ausfuehren(q, fehler))
        return eintraege;
    while (q.next()) {
        PlaylistEintrag e;
        e.id = q.value(0).toInt();
        e.playlistId = q.value(1).toInt();
        e.medienobjektId = idLesen(q.value(2));
        e.position = q.value(3).toInt();
        // NULL reads as 0, the value that means until stopped by hand.
        e.anzeigedauerSekunden = q.value(4).toDouble();
        e.uebergangseffekt = q.value(5).toString();
        e.titel = q.value(6).toString();
        e.medientyp = medientypFromDb(q.value(7).toString());
        e.thumbnailPfad = q.value(8).toString();
        e.dauerSekunden = q.value(9).toDouble();
        e.eintragsart = q.value(10).toString();
        e.beschriftung = q.value(11).toString();
        e.versauswahlId = idLesen(q.value(12));
        e.eigenerName = q.value(13).toString();
        e.notiz = q.value(14).toString();
        e.dateipfad = q.value(15).toString();
        e.textfarbe = q.value(16).toString();
        // Media without a page count, and outline rows, give 0 here and are raised to 1; a
        // document of 12 pages keeps 12.
        e.dokumentSeitenanzahl = qMax(1, q.value(17).toInt());
        eintraege.append(e);
    }
    return eintraege;
}

// Appends a media entry and returns its new id, or -1 on failure. An empty playlist gives position
// 0 + 1 = 1; with positions 1, 2 and 5 the new row gets 6, so gaps are not filled.
int Database::playlistEintragHinzufuegen(int playlistId, int medienobjektId, QString* fehler)
{
    // New rows go to the end. A failed look-up falls back to 1; should that
    // place be taken, the insert reports the clash.
    int position = 1;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "SELECT COALESCE(MAX(position), 0) + 1 FROM playlist_eintrag WHERE playlist_id = :pid"));
        q.bindValue(QStringLiteral(":pid"), playlistId);
        if (q.exec() && q.next())
            position = q.value(0).toInt();
    }

    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO playlist_eintrag (playlist_id, medienobjekt_id, position) VALUES (:pid, :mid, :pos)"));
    q.bindValue(QStringLiteral(":pid"), playlistId);
    q.bindValue(QStringLiteral(":mid"), medienobjektId);
    q.bindValue(QStringLiteral(":pos"), position);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

// Appends an outline row. Unlike playlistEintragHinzufuegen, a failed position look-up ends the
// call with -1 instead of falling back, and the first row of an empty playlist gets -1 + 1 = 0.
int Database::playlistGliederungHinzufuegen(int playlistId, const QString& art, const QString& beschriftung,
                                             QString* fehler, const QString& textfarbe)
{
    int position = -1;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "SELECT COALESCE(MAX(position), -1) + 1 FROM playlist_eintrag WHERE playlist_id = :pid"));
        q.bindValue(QStringLiteral(":pid"), playlistId);
        if (!ausfuehren(q, fehler))
            return -1;
        if (!q.next()) {
            abfragefehler(q, fehler);
            return -1;
        }
        position = q.value(0).toInt();
    }

    // Nothing has been written yet, so an unknown colour key leaves the playlist as it was.
    if (!farbschluesselGueltig(textfarbe, fehler))
        return -1;

    // The table's rules refuse "medium" and unknown kinds here: an outline
    // row never carries a media object.
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO playlist_eintrag (playlist_id, medienobjekt_id, position, eintragsart, beschriftung, textfarbe) "
        "VALUES (:pid, NULL, :pos, :art, :text, :farbe)"));
    q.bindValue(QStringLiteral(":pid"), playlistId);
    q.bindValue(QStringLiteral(":pos"), position);
    q.bindValue(QStringLiteral(":art"), nichtNull(art));
    q.bindValue(QStringLiteral(":text"), leerAlsNullText(beschriftung));
    q.bindValue(QStringLiteral(":farbe"), leerAlsNullText(textfarbe));
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::playlistEintragEntfernen(int eintragId, QString* fehler)
{
    // The other rows keep their places; the gap does no harm, since positions
    // only order the rows.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM playlist_eintrag WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), eintragId);
    return ausfuehren(q, fehler);
}

bool Database::playlistEintragAnzeigedauerSetzen(int eintragId, double sekunden, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist_eintrag SET anzeigedauer_sekunden = :dauer WHERE id = :id"));
    // Zero and negative values are stored as NULL: 7.5 is kept, while 0 and -3 both become NULL
    // and load again as 0.
    q.bindValue(QStringLiteral(":dauer"),
                sekunden > 0 ? QVariant(sekunden) : QVariant(QMetaType::fromType<double>()));
    q.bindValue(QStringLiteral(":id"), eintragId);
    return ausfuehren(q, fehler);
}

bool Database::playlistEintragEigenerNameSetzen(int eintragId, const QString& text, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist_eintrag SET eigener_name = :text WHERE id = :id"));
    // Trimming comes before the empty test, so a name of blanks only becomes NULL and the title is
    // shown again; "  Intro " is stored as "Intro".
    q.bindValue(QStringLiteral(":text"), leerAlsNullText(text.trimmed()));
    q.bindValue(QStringLiteral(":id"), eintragId);
    return ausfuehren(q, fehler);
}

bool Database::playlistEintragNotizSetzen(int eintragId, const QString& text, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist_eintrag SET notiz = :text WHERE id = :id"));
    // Not trimmed, unlike the own name: blanks and line breaks in a note are kept, and only a
    // truly empty text becomes NULL.
    q.bindValue(QStringLiteral(":text"), leerAlsNullText(text));
    q.bindValue(QStringLiteral(":id"), eintragId);
    return ausfuehren(q, fehler);
}

// An empty result stands for a missing row, a row without a note or a failed query.
QString Database::playlistEintragNotiz(int eintragId, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT notiz FROM playlist_eintrag WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), eintragId);
    if (!ausfuehren(q, fehler) || !q.next())
        return QString();
    return q.value(0).toString();
}

bool Database::playlistEintragBeschriftungSetzen(int eintragId, const QString& text, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist_eintrag SET beschriftung = :text WHERE id = :id"));
    q.bindValue(QStringLiteral(":text"), nichtNull(text));
    q.bindValue(QStringLiteral(":id"), eintragId);
    return ausfuehren(q, fehler);
}

// An empty key passes the check and is stored as NULL, which returns the row to the usual colour.
bool Database::playlistEintragTextfarbeSetzen(int eintragId, const QString& textfarbe, QString* fehler)
{
    if (!farbschluesselGueltig(textfarbe, fehler))
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist_eintrag SET textfarbe = :farbe WHERE id = :id"));
    q.bindValue(QStringLiteral(":farbe"), leerAlsNullText(textfarbe));
    q.bindValue(QStringLiteral(":id"), eintragId);
    return ausfuehren(q, fehler);
}

// The list gives the new order: ids 7, 4, 9 go to -1, -2, -3 and then to 1, 2, 3. It should name
// every row of the playlist, because a row left out keeps its place; if that is 2, moving id 4
// there breaks the unique rule and the call fails.
bool Database::playlistEintraegePositionenSetzen(const QList<int>& eintragIds, QString* fehler)
{
    // Two passes keep UNIQUE (playlist_id, position) intact at every step:
    // each row first moves to its own negative place, which no stored row
    // holds, and only then to 1 ... n. Either all rows move or none does.
    Transaktion tx(*this, fehler);
    if (!tx.aktiv())
        return false;

    QSqlQuery q(db);
    // Prepared once and bound anew for each row, in both passes.
    q.prepare(QStringLiteral("UPDATE playlist_eintrag SET position = :pos WHERE id = :id"));
    for (const int vorzeichen : {-1, 1}) {
        int k = 0;
        for (const int id : eintragIds) {
            ++k;
            q.bindValue(QStringLiteral(":pos"), vorzeichen * k);
            q.bindValue(QStringLiteral(":id"), id);
            // Leaves without a commit, so the moves already made are not kept.
            if (!ausfuehren(q, fehler))
                return false;
        }
    }
    // Releases the last statement so that it is no longer active when the commit runs.
    q.finish();
    return tx.commit(fehler);
}
