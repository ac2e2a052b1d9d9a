// Song selections: the sections of a song a playlist entry shows.
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The selected sections in selection order, with the given columns of the
// stored section `la`.
void auswahlAbschnitteVorbereiten(QSqlQuery& q, const char* spalten, int liedauswahlId, bool nurErster)
{
    q.setForwardOnly(true);
    // Column names cannot be bound, so `spalten` goes into the statement's own text and must stay
    // a fixed literal, as both callers pass it. The caller executes the query and reads the values
    // in the order it named the columns.
    q.prepare(QStringLiteral("SELECT %1 FROM liedauswahl_abschnitt lva "
                             "JOIN lied_abschnitt la ON la.id = lva.lied_abschnitt_id "
                             "WHERE lva.liedauswahl_id = :auswahl ORDER BY lva.reihenfolge%2")
                  .arg(QLatin1String(spalten), nurErster ? QStringLiteral(" LIMIT 1") : QString()));
    q.bindValue(QStringLiteral(":auswahl"), liedauswahlId);
}

} // namespace

// Creates the selection without sections; they are added afterwards under the returned id. A
// duration of 0 or less is stored as NULL, while 7.5 is stored as it is.
int Database::liedauswahlErstellen(double anzeigedauerSekunden, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO liedauswahl (anzeigedauer_sekunden) VALUES (:dauer)"));
    // A duration that is not a number fails this test too and stores NULL.
    q.bindValue(QStringLiteral(":dauer"), anzeigedauerSekunden > 0 ? QVariant(anzeigedauerSekunden) : QVariant());
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

// `reihenfolge` is the place within the selection, not within the song: the song's sections 2 and
// 0, added with 0 and 1, are shown as 2, then 0. The caller does the numbering.
bool Database::liedauswahlAbschnittHinzufuegen(int liedauswahlId, int liedAbschnittId, int reihenfolge,
                                               QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO liedauswahl_abschnitt (liedauswahl_id, lied_abschnitt_id, reihenfolge) "
                             "VALUES (:auswahl, :abschnitt, :reihenfolge)"));
    q.bindValue(QStringLiteral(":auswahl"), liedauswahlId);
    q.bindValue(QStringLiteral(":abschnitt"), liedAbschnittId);
    q.bindValue(QStringLiteral(":reihenfolge"), reihenfolge);
    return ausfuehren(q, fehler);
}

// False for a failed query and for a selection without sections alike, and both outputs are then
// left untouched. Either pointer may be null when its value is not wanted.
bool Database::liedauswahlErstePosition(int liedauswahlId, int* liedId, int* abschnittReihenfolge, QString* fehler)
{
    QSqlQuery q(db);
    auswahlAbschnitteVorbereiten(q, "la.lied_id, la.reihenfolge", liedauswahlId, true);
    if (!ausfuehren(q, fehler) || !q.next())
        return false;
    if (liedId)
        *liedId = q.value(0).toInt();
    if (abschnittReihenfolge)
        *abschnittReihenfolge = q.value(1).toInt();
    return true;
}

// Gives positions within the song, listed in selection order: if the first entry points to the
// song's section 3 and the second to its section 0, the result is 3, 0.
QList<int> Database::liedauswahlAbschnittsIndizesLaden(int liedauswahlId, QString* fehler)
{
    QList<int> indizes;
    QSqlQuery q(db);
    auswahlAbschnitteVorbereiten(q, "la.reihenfolge", liedauswahlId, false);
    if (!ausfuehren(q, fehler))
        return indizes;
    while (q.next())
        indizes.append(q.value(0).toInt());
    return indizes;
}

QList<LiedAbschnittAnzeige> Database::liedauswahlAufloesen(int liedauswahlId, QString* fehler)
{
    QList<LiedAbschnittAnzeige> anzeigen;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The subquery counts the song's stored sections, not the selected ones: two sections picked
    // from a song of five both carry `anzahl` 5, and `index` is likewise the place in the song.
    // The song's title needs a third table, which the shared helper does not join.
    q.prepare(QStringLiteral("SELECT la.label, la.text, la.reihenfolge, l.titel, "
                             "(SELECT COUNT(*) FROM lied_abschnitt WHERE lied_id = l.id) "
                             "FROM liedauswahl_abschnitt lva JOIN lied_abschnitt la ON la.id = lva.lied_abschnitt_id "
                             "JOIN lied l ON l.id = la.lied_id WHERE lva.liedauswahl_id = :auswahl "
                             "ORDER BY lva.reihenfolge"));
    q.bindValue(QStringLiteral(":auswahl"), liedauswahlId);
    if (!ausfuehren(q, fehler))
        return anzeigen;
    while (q.next()) {
        LiedAbschnittAnzeige a;
        a.label = q.value(0).toString();
        a.text = q.value(1).toString();
        a.index = q.value(2).toInt();
        a.liedTitel = q.value(3).toString();
        a.anzahl = q.value(4).toInt();
        anzeigen.append(a);
    }
    return anzeigen;
}
