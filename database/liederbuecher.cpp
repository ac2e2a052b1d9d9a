// Songbooks and the labels of their sections.
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/transaktion.h"
#include "songs/liedsprache.h"

#include <QList>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

// Keeps the songbook rows and rewrites the section labels of a book into the language set for it.
// That language passes through LiedSprache::normalisieren when it is written and whenever it is
// read, so callers and the label correction work with the normalised value. The correction first
// collects the labels that differ, then updates them in one transaction; the other methods run a
// single statement each and open none.
int Database::liederbuchErstellen(const QString& titel, const QString& info, const QString& quelldateiPfad,
                                  bool manuellErstellt, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO liederbuch (titel, info, quelldatei_pfad, manuell_erstellt) "
                             "VALUES (:titel, :info, :pfad, :manuell)"));
    q.bindValue(QStringLiteral(":titel"), titel);
    q.bindValue(QStringLiteral(":info"), leerAlsNull(info));
    q.bindValue(QStringLiteral(":pfad"), leerAlsNull(quelldateiPfad));
    q.bindValue(QStringLiteral(":manuell"), manuellErstellt ? 1 : 0);
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

bool Database::liederbuchLoeschen(int id, QString* fehler)
{
    // Songs, their sections and the selection rows of those go by cascade.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM liederbuch WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

// Changes only the book's setting. Labels already stored keep their wording until
// liederbuchKennungenKorrigieren is run.
bool Database::liederbuchSpracheSetzen(int id, const QString& sprache, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE liederbuch SET sprache = :sprache WHERE id = :id"));
    q.bindValue(QStringLiteral(":sprache"), nichtNull(LiedSprache::normalisieren(sprache)));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

// An unknown book and a failed query both give an empty language, on which
// liederbuchKennungenKorrigieren stops without touching a label.
QString Database::liederbuchSprache(int id, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT sprache FROM liederbuch WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!ausfuehren(q, fehler) || !q.next())
        return QString();
    return LiedSprache::normalisieren(q.value(0).toString());
}

QList<LiederbuchInfo> Database::liederbuecherLaden(QString* fehler)
{
    QList<LiederbuchInfo> buecher;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, titel, info, manuell_erstellt, sprache FROM liederbuch ORDER BY titel"));
    if (!ausfuehren(q, fehler))
        return buecher;
    while (q.next()) {
        LiederbuchInfo b;
        b.id = q.value(0).toInt();
        b.titel = q.value(1).toString();
        b.info = q.value(2).toString();
        b.manuellErstellt = q.value(3).toInt() != 0;
        b.sprache = LiedSprache::normalisieren(q.value(4).toString());
        buecher.append(b);
    }
    return buecher;
}

// Returns how many labels were changed, 0 when there was nothing to do, and -1 when reading the
// labels or writing them failed.
int Database::liederbuchKennungenKorrigieren(int liederbuchId, QString* fehler)
{
    const QString sprache = liederbuchSprache(liederbuchId);
    if (sprache.isEmpty())
        return 0;

    // Gathered first and written later, so that the SELECT is finished before its own table is
    // updated, and a book whose labels already fit opens no transaction.
    QList<std::pair<int, QString>> aenderungen;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT la.id, la.label, la.text FROM lied_abschnitt la JOIN lied l ON l.id = la.lied_id "
                                 "WHERE l.liederbuch_id = :buch AND la.label IS NOT NULL AND la.label != ''"));
        q.bindValue(QStringLiteral(":buch"), liederbuchId);
        if (!ausfuehren(q, fehler))
            return -1;
        while (q.next()) {
            const QString label = q.value(1).toString();
            // A mixed book decides per section, by the script of its own text.
            const QString ziel = LiedSprache::zielspracheFuerFolie(sprache, q.value(2).toString());
            const QString neu = LiedSprache::kennungUebersetzen(label, ziel);
            // Only labels that really change are listed, so with ten labels of which three differ,
            // three rows are written and 3 is returned.
            if (neu != label)
                aenderungen.append({q.value(0).toInt(), neu});
        }
    }
    if (aenderungen.isEmpty())
        return 0;

    Transaktion t(*this, fehler);
    if (!t.aktiv())
        return -1;
    QSqlQuery u(db);
    // Prepared once and bound anew for each label. A failure in the loop returns before the
    // commit, so a partly translated book is never committed.
    u.prepare(QStringLiteral("UPDATE lied_abschnitt SET label = :label WHERE id = :id"));
    for (const auto& [id, label] : std::as_const(aenderungen)) {
        u.bindValue(QStringLiteral(":label"), label);
        u.bindValue(QStringLiteral(":id"), id);
        if (!ausfuehren(u, fehler))
            return -1;
    }
    // The count is handed out only after the commit, so a positive result means the new labels are
    // stored.
    if (!t.commit(fehler))
        return -1;
    return int(aenderungen.size());
}
