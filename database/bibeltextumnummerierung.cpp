// Carrying out the verse moves of a translation counted in another numbering:
// each moved verse takes its standard position as key and keeps its former
// position as display numbering.
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool Database::versKoordinatenUmschreiben(int werkId, const QList<Versabbildung>& abbildungen, QString* fehler)
{
    QMap<int, QList<Versabbildung>> jeBuch;
    for (const Versabbildung& a : abbildungen)
        jeBuch[a.buch].append(a);

    for (auto buchIt = jeBuch.constBegin(); buchIt != jeBuch.constEnd(); ++buchIt) {
        const QList<Versabbildung>& zuege = buchIt.value();
        int buchId = -1;
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT id FROM buch WHERE bibeltext_werk_id = :werk AND standard_buchnummer = :bnr"));
            q.bindValue(QStringLiteral(":werk"), werkId);
            q.bindValue(QStringLiteral(":bnr"), buchIt.key());
            if (!q.exec() || !q.next())
                continue;
            buchId = q.value(0).toInt();
        }

        // Both maps are read before anything moves, so both passes address
        // the verses by their positions before the move.
        QHash<int, int> kapitelIds;
        QHash<std::pair<int, int>, int> versIds;
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT id, kapitelnummer FROM kapitel WHERE buch_id = :b"));
            q.bindValue(QStringLiteral(":b"), buchId);
            if (q.exec()) {
                while (q.next())
                    kapitelIds.insert(q.value(1).toInt(), q.value(0).toInt());
            }
            q.prepare(QStringLiteral("SELECT v.id, k.kapitelnummer, v.versnummer FROM vers v "
                                     "JOIN kapitel k ON k.id = v.kapitel_id WHERE k.buch_id = :b"));
            q.bindValue(QStringLiteral(":b"), buchId);
            if (q.exec()) {
                while (q.next())
                    versIds.insert({q.value(1).toInt(), q.value(2).toInt()}, q.value(0).toInt());
            }
        }

        for (const Versabbildung& a : zuege) {
            if (kapitelIds.contains(a.nachKapitel))
                continue;
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) VALUES (:b, :nr)"));
            q.bindValue(QStringLiteral(":b"), buchId);
            q.bindValue(QStringLiteral(":nr"), a.nachKapitel);
            if (!ausfuehren(q, fehler))
                return false;
            kapitelIds.insert(a.nachKapitel, q.lastInsertId().toInt());
        }

        // Negating every moving verse first frees all their numbers at once,
        // so a chain such as 3 -> 4, 4 -> 5 meets no unique-key collision.
        QSqlQuery negieren(db);
        negieren.prepare(QStringLiteral("UPDATE vers SET versnummer = -versnummer WHERE id = :id"));
        for (const Versabbildung& a : zuege) {
            const auto it = versIds.constFind({a.vonKapitel, a.vonVers});
            if (it == versIds.constEnd())
                continue;
            negieren.bindValue(QStringLiteral(":id"), *it);
            if (!ausfuehren(negieren, fehler))
                return false;
        }

        QSqlQuery setzen(db);
        setzen.prepare(QStringLiteral("UPDATE vers SET kapitel_id = :k, versnummer = :v, "
                                      "alternative_kapitelnummer = :ak, alternative_versnummer = :av WHERE id = :id"));
        for (const Versabbildung& a : zuege) {
            const auto it = versIds.constFind({a.vonKapitel, a.vonVers});
            if (it == versIds.constEnd())
                continue;
            setzen.bindValue(QStringLiteral(":k"), kapitelIds.value(a.nachKapitel));
            setzen.bindValue(QStringLiteral(":v"), a.nachVers);
            setzen.bindValue(QStringLiteral(":ak"), a.vonKapitel);
            setzen.bindValue(QStringLiteral(":av"), a.vonVers);
            setzen.bindValue(QStringLiteral(":id"), *it);
            if (!ausfuehren(setzen, fehler))
                return false;
        }

        // Chapters left without verses go; the check runs through the unique
        // index of each chapter instead of reading every verse of the file.
        QSqlQuery leere(db);
        leere.prepare(QStringLiteral("DELETE FROM kapitel WHERE buch_id = :b AND NOT EXISTS "
                                     "(SELECT 1 FROM vers WHERE vers.kapitel_id = kapitel.id)"));
        leere.bindValue(QStringLiteral(":b"), buchId);
        if (!ausfuehren(leere, fehler))
            return false;
    }
    return true;
}

bool Database::versKoordinatenUmschreibenGesichert(int werkId, const QList<Versabbildung>& abbildungen, QString* fehler)
{
    // A renumbering that fails half-way must not leave verses under their
    // negated interim numbers: it is undone as a whole, the rest of the open
    // transaction stays.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SAVEPOINT umnummerierung"))) {
        abfragefehler(q, fehler);
        return false;
    }
    if (versKoordinatenUmschreiben(werkId, abbildungen, fehler))
        return q.exec(QStringLiteral("RELEASE SAVEPOINT umnummerierung"));
    q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT umnummerierung"));
    q.exec(QStringLiteral("RELEASE SAVEPOINT umnummerierung"));
    return false;
}
