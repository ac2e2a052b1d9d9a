#include "database/database.h"
#include "app/fehlertext.h"

#include <QSqlError>
#include <QSqlQuery>

// The step-wise migration pass brings older database files up to the current
// schema. Each step reads from the file's own structure whether it is still
// needed, so the pass runs on every opening and acts at most once per step.
bool Database::migrationenAnwenden(QString* fehler)
{
    // Without the media table the file is not one of ours yet: nothing to do.
    if (!tabelleExistiert(QStringLiteral("medienobjekt")))
        return true;

    // Adds a missing column; a failure ends the pass with the step's message.
    auto spalteNachruesten = [&](const QString& tabelle, const QString& spalte, const QString& anweisung,
                                 const QString& meldung) {
        if (spalteExistiert(tabelle, spalte))
            return true;
        QSqlQuery q(db);
        if (q.exec(anweisung))
            return true;
        fehlerSetzen(fehler, meldung.arg(q.lastError().text()));
        return false;
    };

    // Migration 74: the numbering detected at import. The schema leaves the
    // column out, so it is added on the first opening of every file.
    if (!spalteNachruesten(QStringLiteral("bibeltext_werk"), QStringLiteral("zaehlung"),
                           QStringLiteral("ALTER TABLE bibeltext_werk ADD COLUMN zaehlung TEXT"),
                           QStringLiteral("Migration 74 (zaehlung) fehlgeschlagen: %1")))
        return false;

    return true;
}
