/*
 * Keeps the keywords and content groups linked to a media object and lists the names on offer. The
 * setters open a transaction and leave the work to tagsSchreiben and inhaltsgruppenSchreiben,
 * which first delete the object's links and then insert one for each name they can resolve to an
 * id. A list handed in is therefore the whole new state, not an addition. The statements got from
 * vorbereitet are held by reference, and each is finished before its method moves on or returns.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/transaktion.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Looks the name up first and inserts it only when no row came back, so a known keyword keeps its
// id. A lookup that fails to run also goes on to the insert, and `fehler` is handed to that insert
// alone. The result is -1 when the insert fails.
int Database::tagIdSicherstellen(const QString& name, QString* fehler)
{
    {
        QSqlQuery& q = vorbereitet(QStringLiteral("SELECT id FROM tag WHERE name = :name"));
        q.bindValue(QStringLiteral(":name"), name);
        const bool gefunden = q.exec() && q.next();
        const int id = gefunden ? q.value(0).toInt() : -1;
        // The id has to be read before this, since finish() gives up the row. Left open on its
        // row, the statement would keep SQLite's read lock.
        q.finish();
        if (gefunden)
            return id;
    }
    QSqlQuery& q = vorbereitet(QStringLiteral("INSERT INTO tag (name) VALUES (:name)"));
    q.bindValue(QStringLiteral(":name"), name);
    const int id = ausfuehren(q, fehler) ? q.lastInsertId().toInt() : -1;
    q.finish();
    return id;
}

int Database::tagSicherstellen(const QString& name)
{
    // A failure comes back as 0 here instead of -1, and its error text is dropped.
    const int id = tagIdSicherstellen(name, nullptr);
    return id < 0 ? 0 : id;
}

QStringList Database::alleTags()
{
    QStringList namen;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Plain code order on purpose: the assignment dialog lists the keywords
    // exactly as they are stored, case variants apart.
    if (q.exec(QStringLiteral("SELECT name FROM tag ORDER BY name")))
        while (q.next())
            namen.append(q.value(0).toString());
    // A failed query gives an empty list, just as an empty table does.
    return namen;
}

// Opens no transaction itself: the old links are deleted before the new ones exist, so after a
// false only the caller's rollback brings them back. An empty list leaves the object without
// keywords.
bool Database::tagsSchreiben(int medienobjektId, const QStringList& tags, QString* fehler)
{
    QSqlQuery& loeschen = vorbereitet(QStringLiteral("DELETE FROM medienobjekt_tag WHERE medienobjekt_id = :objekt"));
    loeschen.bindValue(QStringLiteral(":objekt"), medienobjektId);
    const bool geloescht = ausfuehren(loeschen, fehler);
    loeschen.finish();
    if (!geloescht)
        return false;

    for (const QString& name : tags) {
        const int tag = tagIdSicherstellen(name, fehler);
        if (tag < 0)
            return false;
        // A name twice in the list meets the primary key and is ignored.
        QSqlQuery& q = vorbereitet(QStringLiteral(
            "INSERT OR IGNORE INTO medienobjekt_tag (medienobjekt_id, tag_id) VALUES (:objekt, :tag)"));
        q.bindValue(QStringLiteral(":objekt"), medienobjektId);
        q.bindValue(QStringLiteral(":tag"), tag);
        const bool ok = ausfuehren(q, fehler);
        q.finish();
        if (!ok)
            return false;
    }
    return true;
}

bool Database::medienobjektTagsSetzen(int medienobjektId, const QStringList& tags, QString* fehler)
{
    // A failure part-way must not leave the object with half its keywords:
    // it keeps the links it had.
    Transaktion tx(*this, fehler);
    return tx.aktiv() && tagsSchreiben(medienobjektId, tags, fehler) && tx.commit(fehler);
}

QStringList Database::alleInhaltsgruppen()
{
    QStringList namen;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Highest `prioritaet` first: a group with 30 stands before one with 10, whatever their names.
    if (q.exec(QStringLiteral("SELECT name FROM inhaltsgruppe ORDER BY prioritaet DESC")))
        while (q.next())
            namen.append(q.value(0).toString());
    return namen;
}

// Needs the caller's transaction for the same reason as tagsSchreiben. If only one of two names
// handed in is known, the object ends with one link and the result is still true.
bool Database::inhaltsgruppenSchreiben(int medienobjektId, const QStringList& gruppen, QString* fehler)
{
    QSqlQuery& loeschen = vorbereitet(
        QStringLiteral("DELETE FROM medienobjekt_inhaltsgruppe WHERE medienobjekt_id = :objekt"));
    loeschen.bindValue(QStringLiteral(":objekt"), medienobjektId);
    const bool geloescht = ausfuehren(loeschen, fehler);
    loeschen.finish();
    if (!geloescht)
        return false;

    for (const QString& name : gruppen) {
        QSqlQuery& suche = vorbereitet(QStringLiteral("SELECT id FROM inhaltsgruppe WHERE name = :name"));
        suche.bindValue(QStringLiteral(":name"), name);
        // A lookup that fails to run ends the write, unlike one that merely finds no row.
        if (!ausfuehren(suche, fehler)) {
            suche.finish();
            return false;
        }
        // The groups are a fixed list: an unknown name is skipped, never created.
        const bool gefunden = suche.next();
        const int gruppe = gefunden ? suche.value(0).toInt() : -1;
        suche.finish();
        if (!gefunden)
            continue;

        QSqlQuery& q = vorbereitet(QStringLiteral("INSERT OR IGNORE INTO medienobjekt_inhaltsgruppe "
                                                  "(medienobjekt_id, inhaltsgruppe_id) VALUES (:objekt, :gruppe)"));
        q.bindValue(QStringLiteral(":objekt"), medienobjektId);
        q.bindValue(QStringLiteral(":gruppe"), gruppe);
        const bool ok = ausfuehren(q, fehler);
        q.finish();
        if (!ok)
            return false;
    }
    return true;
}

bool Database::medienobjektInhaltsgruppenSetzen(int medienobjektId, const QStringList& gruppen, QString* fehler)
{
    Transaktion tx(*this, fehler);
    return tx.aktiv() && inhaltsgruppenSchreiben(medienobjektId, gruppen, fehler) && tx.commit(fehler);
}

bool Database::medienobjektZuordnungSetzen(int medienobjektId, const QStringList& tags, const QStringList& gruppen,
                                           QString* fehler)
{
    // One transaction spans both lists, so a failure among the groups also takes back the keywords
    // already written.
    Transaktion tx(*this, fehler);
    return tx.aktiv() && tagsSchreiben(medienobjektId, tags, fehler)
           && inhaltsgruppenSchreiben(medienobjektId, gruppen, fehler) && tx.commit(fehler);
}
