/*
 * Creates, renames, deletes and lists playlists and stores their playback options. Each setter is
 * one UPDATE of its own, so options can change independently of one another. Switches are stored
 * as 1 or 0, and missing times or backgrounds as NULL, which the readers turn back into false, an
 * empty string or -1. An UPDATE or DELETE for an unknown id touches no row and is no SQL error.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Binds a typed null for an empty text, so the database holds a single form of "not set".
QVariant leerAlsNullText(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

} // namespace

// Returns the new id, or -1 on failure. Only name and loop are given; the table decides what the
// other columns start with.
int Database::playlistErstellen(const QString& name, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO playlist (name, loop) VALUES (:name, 0)"));
    q.bindValue(QStringLiteral(":name"), nichtNull(name));
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::playlistUmbenennen(int id, const QString& name, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist SET name = :name WHERE id = :id"));
    q.bindValue(QStringLiteral(":name"), nichtNull(name));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::playlistLoeschen(int id, QString* fehler)
{
    // The entries go with the playlist through the table's cascade.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM playlist WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::playlistLoopSetzen(int id, bool an, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist SET loop = :loop WHERE id = :id"));
    q.bindValue(QStringLiteral(":loop"), an ? 1 : 0);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::playlistAutomatischeWiedergabeSetzen(int id, bool an, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist SET automatische_wiedergabe = :aktiv WHERE id = :id"));
    q.bindValue(QStringLiteral(":aktiv"), an ? 1 : 0);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

// Both ends are written in one statement, so a failure cannot leave a new start beside an old end.
// An empty text clears its end; the format and the order of the times are not checked here.
bool Database::playlistZeitfensterSetzen(int id, const QString& start, const QString& ende, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE playlist SET zeitfenster_start = :start, zeitfenster_ende = :ende WHERE id = :id"));
    q.bindValue(QStringLiteral(":start"), leerAlsNullText(start));
    q.bindValue(QStringLiteral(":ende"), leerAlsNullText(ende));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::playlistZeitfensterAutomatikSetzen(int id, bool an, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist SET zeitfenster_automatik = :wert WHERE id = :id"));
    q.bindValue(QStringLiteral(":wert"), an ? 1 : 0);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::playlistHintergrundMedienobjektSetzen(int id, int medienobjektId, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE playlist SET hintergrund_medienobjekt_id = :mo WHERE id = :id"));
    // Any negative id removes the background, matching the -1 that playlistHintergrundMedienobjekt
    // returns for none.
    q.bindValue(QStringLiteral(":mo"),
                medienobjektId < 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(medienobjektId));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

// The result is -1 for a failed query, an unknown playlist and a playlist without its own
// background. The null test is needed because toInt would turn NULL into 0.
int Database::playlistHintergrundMedienobjekt(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT hintergrund_medienobjekt_id FROM playlist WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!ausfuehren(q, fehler) || !q.next() || q.value(0).isNull())
        return -1;
    return q.value(0).toInt();
}

bool Database::playlistHatFehlendeAnzeigedauer(int id, QString* fehler)
{
    // Only kinds that stay on the output without end can halt automatic
    // playback or the loop; videos and audio end by themselves.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The inner join leaves out outline rows. NULL needs its own test, since NULL <= 0 is not true
    // in SQL. A still image without a duration gives a count of 1 and so true; a video without one
    // is not counted.
    q.prepare(QStringLiteral(
        "SELECT COUNT(*) FROM playlist_eintrag pe JOIN medienobjekt m ON m.id = pe.medienobjekt_id "
        "WHERE pe.playlist_id = :id AND m.medientyp IN ('standbild', 'dokument', 'bibeltext') "
        "AND (pe.anzeigedauer_sekunden IS NULL OR pe.anzeigedauer_sekunden <= 0)"));
    q.bindValue(QStringLiteral(":id"), id);
    // A failed query also answers false, as if no duration were missing.
    if (!ausfuehren(q, fehler) || !q.next())
        return false;
    return q.value(0).toInt() > 0;
}

QList<PlaylistInfo> Database::playlistsLaden(QString* fehler)
{
    // Playlists made within one second share their creation time; the id
    // keeps them in the order they were made.
    QList<PlaylistInfo> playlists;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The loop below reads by column number, so the order of this list and the indexes must change
    // together.
    q.prepare(QStringLiteral("SELECT id, name, loop, automatische_wiedergabe, zeitfenster_start, zeitfenster_ende, "
                             "zeitfenster_automatik FROM playlist ORDER BY erstellt_am, id"));
    if (!ausfuehren(q, fehler))
        return playlists;
    while (q.next()) {
        PlaylistInfo p;
        p.id = q.value(0).toInt();
        p.name = q.value(1).toString();
        // Any value other than 0 counts as on, as for the other switches below.
        p.loop = q.value(2).toInt() != 0;
        p.automatischeWiedergabe = q.value(3).toInt() != 0;
        p.zeitfensterStart = q.value(4).toString();
        p.zeitfensterEnde = q.value(5).toString();
        p.zeitfensterAutomatik = q.value(6).toInt() != 0;
        playlists.append(p);
    }
    return playlists;
}
