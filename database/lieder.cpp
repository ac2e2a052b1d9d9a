// Songs: create, change, delete, load, copy, and the title look-ups of
// playlist files.
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The columns an insert and an update share, by the same rules.
void liedWerteBinden(QSqlQuery& q, const LiedInfo& lied)
{
    // Any negative number means "no number" and is stored as NULL; 0 is kept as a number.
    q.bindValue(QStringLiteral(":nummer"), lied.nummer < 0 ? QVariant() : QVariant(lied.nummer));
    q.bindValue(QStringLiteral(":titel"), lied.titel);
    q.bindValue(QStringLiteral(":autorText"), lied.autorText);
    q.bindValue(QStringLiteral(":autorMusik"), lied.autorMusik);
    q.bindValue(QStringLiteral(":tonart"), lied.tonart);
    q.bindValue(QStringLiteral(":kategorie"), lied.kategorie.isEmpty() ? QVariant() : QVariant(lied.kategorie));
    // Missing rights are stored as an empty text, whereas an empty category becomes NULL.
    q.bindValue(QStringLiteral(":urheber"), nichtNull(lied.urheberrecht.trimmed()));
}

} // namespace

// Stores `lied.reihenfolgeIndex` as given, so the caller picks the place in the book. `lied.id` is
// not used; the database assigns the id that is returned.
int Database::liedErstellen(int liederbuchId, const LiedInfo& lied, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO lied (liederbuch_id, nummer, titel, autor_text, autor_musik, tonart, "
                             "kategorie, urheberrecht, reihenfolge_index) VALUES (:buch, :nummer, :titel, "
                             ":autorText, :autorMusik, :tonart, :kategorie, :urheber, :reihenfolge)"));
    q.bindValue(QStringLiteral(":buch"), liederbuchId);
    liedWerteBinden(q, lied);
    q.bindValue(QStringLiteral(":reihenfolge"), lied.reihenfolgeIndex);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

// Leaves the book and `reihenfolge_index` alone, so an edited song keeps its place whatever `lied`
// holds for it. An id without a row is no error to SQL; the statement then changes nothing.
bool Database::liedAktualisieren(int liedId, const LiedInfo& lied, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE lied SET nummer = :nummer, titel = :titel, autor_text = :autorText, "
                             "autor_musik = :autorMusik, tonart = :tonart, kategorie = :kategorie, "
                             "urheberrecht = :urheber WHERE id = :id"));
    liedWerteBinden(q, lied);
    q.bindValue(QStringLiteral(":id"), liedId);
    return ausfuehren(q, fehler);
}

bool Database::liedLoeschen(int liedId, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM lied WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), liedId);
    return ausfuehren(q, fehler);
}

QList<LiedInfo> Database::liederLaden(int liederbuchId, QString* fehler)
{
    QList<LiedInfo> lieder;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, nummer, titel, autor_text, autor_musik, tonart, kategorie, "
                             "reihenfolge_index, urheberrecht FROM lied WHERE liederbuch_id = :buch "
                             "ORDER BY reihenfolge_index"));
    q.bindValue(QStringLiteral(":buch"), liederbuchId);
    if (!ausfuehren(q, fehler))
        return lieder;
    while (q.next()) {
        LiedInfo l;
        l.id = q.value(0).toInt();
        // toInt() turns NULL into 0, which would pass for a real song number, hence the separate
        // test.
        l.nummer = q.value(1).isNull() ? -1 : q.value(1).toInt();
        l.titel = q.value(2).toString();
        l.autorText = q.value(3).toString();
        l.autorMusik = q.value(4).toString();
        l.tonart = q.value(5).toString();
        l.kategorie = q.value(6).toString();
        l.reihenfolgeIndex = q.value(7).toInt();
        l.urheberrecht = q.value(8).toString();
        lieder.append(l);
    }
    return lieder;
}

// Counts on from the highest number and does not fill gaps: 1, 2 and 5 give 6, not 3. MAX over no
// rows, or over songs without numbers, yields one row holding NULL, and that leads to 1. A failed
// query gives 1 as well.
int Database::naechsteFreieLiednummer(int liederbuchId, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT MAX(nummer) FROM lied WHERE liederbuch_id = :buch"));
    q.bindValue(QStringLiteral(":buch"), liederbuchId);
    if (!ausfuehren(q, fehler) || !q.next() || q.value(0).isNull())
        return 1;
    return q.value(0).toInt() + 1;
}

// Reads the source song, checks the target book, adapts number, title and position, then inserts
// the song and its sections. It opens no transaction, so a section that fails is answered by
// deleting the new song again. Returns the copy's id, or -1.
int Database::liedKopieren(int liedId, int zielLiederbuchId, QString* fehler)
{
    LiedInfo kopie;
    int quellbuch = -1;
    {
        // The block ends this query before the writing below starts.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT liederbuch_id, nummer, titel, autor_text, autor_musik, tonart, kategorie, "
                                 "urheberrecht FROM lied WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), liedId);
        if (!q.exec() || !q.next()) {
            fehlerSetzen(fehler, QStringLiteral("Das Lied wurde nicht gefunden."));
            return -1;
        }
        quellbuch = q.value(0).toInt();
        kopie.nummer = q.value(1).isNull() ? -1 : q.value(1).toInt();
        kopie.titel = q.value(2).toString();
        kopie.autorText = q.value(3).toString();
        kopie.autorMusik = q.value(4).toString();
        kopie.tonart = q.value(5).toString();
        kopie.kategorie = q.value(6).toString();
        kopie.urheberrecht = q.value(7).toString();
    }
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM liederbuch WHERE id = :id"));
        q.bindValue(QStringLiteral(":id"), zielLiederbuchId);
        // COUNT(*) yields a row even for an unknown book, so it is the value 0 that tells the book
        // is missing. This is checked before anything is written.
        if (!q.exec() || !q.next() || q.value(0).toInt() == 0) {
            fehlerSetzen(fehler, QStringLiteral("Das Ziel-Liederbuch gibt es nicht."));
            return -1;
        }
    }

    // A numbered song does not keep its number, even where that is free: number 12 copied into a
    // book that goes up to 40 becomes 41. A song without number stays without one.
    if (kopie.nummer >= 0)
        kopie.nummer = naechsteFreieLiednummer(zielLiederbuchId);
    // Only a copy within the same book needs a title that differs from its source. Copying a copy
    // there adds the suffix once more.
    if (quellbuch == zielLiederbuchId)
        kopie.titel = QStringLiteral("%1 (Kopie)").arg(kopie.titel);
    // Positions start at 0, so the count is the next one: songs at 0, 1 and 2 put the copy at 3.
    // This relies on positions without gaps.
    kopie.reihenfolgeIndex = int(liederLaden(zielLiederbuchId).size());

    const int neu = liedErstellen(zielLiederbuchId, kopie, fehler);
    if (neu < 0)
        return -1;
    const QList<LiedAbschnittInfo> abschnitte = liedAbschnitteLaden(liedId);
    // Label, text and `reihenfolge` are carried over, but `a.id` is not written, so the copy has
    // section rows of its own and later edits to either song leave the other alone.
    for (const LiedAbschnittInfo& a : abschnitte) {
        if (!liedAbschnittErstellen(neu, a, fehler)) {
            // No half copy stays behind; its sections go by cascade. The
            // section's failure is what the caller hears of.
            (void)liedLoeschen(neu);
            return -1;
        }
    }
    return neu;
}

// False when the song is unknown or the query fails; the outputs are then untouched. Either
// pointer may be null.
bool Database::liedUndLiederbuchTitelLaden(int liedId, QString* liederbuchTitel, QString* liedTitel, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT lb.titel, l.titel FROM lied l JOIN liederbuch lb ON l.liederbuch_id = lb.id "
                             "WHERE l.id = :id"));
    q.bindValue(QStringLiteral(":id"), liedId);
    if (!ausfuehren(q, fehler) || !q.next())
        return false;
    if (liederbuchTitel)
        *liederbuchTitel = q.value(0).toString();
    if (liedTitel)
        *liedTitel = q.value(1).toString();
    return true;
}

// -1 means no such title or a failed query. Without an ORDER BY it is not fixed which of several
// books with the same title is returned.
int Database::liederbuchIdVonTitel(const QString& titel, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id FROM liederbuch WHERE titel = :t LIMIT 1"));
    q.bindValue(QStringLiteral(":t"), titel);
    if (!ausfuehren(q, fehler) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Looks in one book only, so a song of the same title elsewhere is not returned. After
// liederbuchIdVonTitel this is the way back from the two titles of liedUndLiederbuchTitelLaden to
// a song id.
int Database::liedIdVonTitelImLiederbuch(int liederbuchId, const QString& titel, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id FROM lied WHERE liederbuch_id = :buch AND titel = :titel LIMIT 1"));
    q.bindValue(QStringLiteral(":buch"), liederbuchId);
    q.bindValue(QStringLiteral(":titel"), titel);
    if (!ausfuehren(q, fehler) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// -1 stands for an unknown song and for a failed query alike.
int Database::liederbuchIdVonLied(int liedId, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT liederbuch_id FROM lied WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), liedId);
    if (!ausfuehren(q, fehler) || !q.next())
        return -1;
    return q.value(0).toInt();
}
