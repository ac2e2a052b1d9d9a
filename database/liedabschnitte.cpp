// The stored sections of a song and the song as one editable text.
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/transaktion.h"
#include "songs/liedbuchimporter.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Turns a song's edit text into rows of lied_abschnitt and those rows back into text. Writing
// deletes the song's old rows, has the text parsed into sections and inserts them one by one. That
// step opens no transaction, so its two callers here, which replace the text or save the whole
// song, wrap it in one. Reading follows `reihenfolge`, and the full text is joined from the same
// rows.
bool Database::liedAbschnittErstellen(int liedId, const LiedAbschnittInfo& abschnitt, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) "
                             "VALUES (:lied, :reihenfolge, :label, :text)"));
    q.bindValue(QStringLiteral(":lied"), liedId);
    q.bindValue(QStringLiteral(":reihenfolge"), abschnitt.reihenfolge);
    q.bindValue(QStringLiteral(":label"), leerAlsNull(abschnitt.label));
    // A null text is an empty one to every caller; the column refuses NULL.
    q.bindValue(QStringLiteral(":text"), nichtNull(abschnitt.text));
    return ausfuehren(q, fehler);
}

QList<LiedAbschnittInfo> Database::liedAbschnitteLaden(int liedId, QString* fehler)
{
    QList<LiedAbschnittInfo> abschnitte;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, reihenfolge, label, text FROM lied_abschnitt WHERE lied_id = :lied "
                             "ORDER BY reihenfolge"));
    q.bindValue(QStringLiteral(":lied"), liedId);
    if (!ausfuehren(q, fehler))
        return abschnitte;
    while (q.next()) {
        LiedAbschnittInfo a;
        a.id = q.value(0).toInt();
        a.reihenfolge = q.value(1).toInt();
        a.label = q.value(2).toString();
        a.text = q.value(3).toString();
        abschnitte.append(a);
    }
    return abschnitte;
}

// Needs a transaction held by the caller: the DELETE runs first, so when an insert fails the old
// sections are already gone from the open state. The sections are inserted anew without their
// former ids, so ids read before this call must not be used after it.
bool Database::liedAbschnitteSchreiben(int liedId, const QString& liedtext, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM lied_abschnitt WHERE lied_id = :lied"));
    q.bindValue(QStringLiteral(":lied"), liedId);
    if (!ausfuehren(q, fehler))
        return false;
    const QList<LiedAbschnittInfo> abschnitte = Liedbuchimporter::songTextParsen(liedtext);
    for (const LiedAbschnittInfo& a : abschnitte) {
        if (!liedAbschnittErstellen(liedId, a, fehler))
            return false;
    }
    return true;
}

bool Database::liedAbschnitteErsetzen(int liedId, const QString& liedtext, QString* fehler)
{
    // All or none: a failure part-way must not leave the song cut short.
    Transaktion t(*this, fehler);
    return t.aktiv() && liedAbschnitteSchreiben(liedId, liedtext, fehler) && t.commit(fehler);
}

int Database::liedSpeichern(int liedId, int liederbuchId, const LiedInfo& lied, const QString& liedtext,
                            QString* fehler, bool* textGescheitert)
{
    if (textGescheitert)
        *textGescheitert = false;
    // A new song without its text, or new details over the old text, would
    // be half a save: both go in together.
    Transaktion t(*this, fehler);
    if (!t.aktiv())
        return -1;
    // A negative `liedId` means a new song in `liederbuchId`; for an existing song that book is
    // not looked at, so saving never moves it. A failed update becomes -1, so one test covers both
    // branches: song 7 gives 7 or -1.
    const int id = liedId < 0 ? liedErstellen(liederbuchId, lied, fehler)
                              : (liedAktualisieren(liedId, lied, fehler) ? liedId : -1);
    if (id < 0)
        return -1;
    if (!liedAbschnitteSchreiben(id, liedtext, fehler)) {
        // Raised only here: a failure in the details, the transaction or the commit also returns
        // -1, but with the flag still false.
        if (textGescheitert)
            *textGescheitert = true;
        return -1;
    }
    return t.commit(fehler) ? id : -1;
}

// Label "Vers 1" over text "A", then an unlabelled "B", gives "Vers 1\nA\n\nB". A failed load
// gives the same empty text as a song without sections.
QString Database::liedVollstaendigerText(int liedId, QString* fehler)
{
    QStringList bloecke;
    const QList<LiedAbschnittInfo> abschnitte = liedAbschnitteLaden(liedId, fehler);
    for (const LiedAbschnittInfo& a : abschnitte)
        bloecke.append(a.label.isEmpty() ? a.text : a.label + QLatin1Char('\n') + a.text);
    return bloecke.join(QStringLiteral("\n\n"));
}

// Same order as liedAbschnitteLaden, so equal list positions mean the same section.
QList<int> Database::liedAbschnittIdsLaden(int liedId, QString* fehler)
{
    QList<int> ids;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id FROM lied_abschnitt WHERE lied_id = :lied ORDER BY reihenfolge"));
    q.bindValue(QStringLiteral(":lied"), liedId);
    if (!ausfuehren(q, fehler))
        return ids;
    while (q.next())
        ids.append(q.value(0).toInt());
    return ids;
}
