/*
 * Carries out the statements of a schema migration so that a repeated pass does no harm: tables
 * and columns are probed first, and only what is absent gets created. Single additions run
 * directly, while groups of statements go through one transaction in atomar. Every step works on
 * the shared connection and error text; a failed statement leaves its message there and turns into
 * a false result.
 */
#include "database/migrationslauf.h"

#include "app/fehlertext.h"
#include "database/database.h"
#include "database/transaktion.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cstdlib>

bool Migrationslauf::tabelleFehlt(const QString& tabelle)
{
    return !d.tabelleExistiert(tabelle);
}

bool Migrationslauf::spalteFehlt(const QString& tabelle, const QString& spalte)
{
    return !d.spalteExistiert(tabelle, spalte);
}

void Migrationslauf::pragma(const char* text)
{
    QSqlQuery p(db);
    p.exec(QString::fromLatin1(text));
    p.finish();
}

bool Migrationslauf::scheitern(const QString& meldung, const QString& treibertext)
{
    fehlerSetzen(fehler, meldung.arg(treibertext));
    return false;
}

// The table and column names come from the statement itself: in "ALTER TABLE t ADD COLUMN c
// INTEGER" part 2 is t and part 5 is c. The words must be separated by single spaces, since a
// doubled space adds an empty part and shifts both.
bool Migrationslauf::spalteNachruesten(const QString& anweisung, const QString& meldung)
{
    // "ALTER TABLE <table> ADD COLUMN <column> <definition>"
    const QStringList teile = anweisung.split(QLatin1Char(' '));
    if (!spalteFehlt(teile.value(2), teile.value(5)))
        return true;
    QSqlQuery q(db);
    if (q.exec(anweisung))
        return true;
    return scheitern(meldung, q.lastError().text());
}

bool Migrationslauf::spaltenNachruesten(const QString& tabelle, const Spaltenliste& liste,
                                        const QString& meldung, QStringList* hinzugefuegt)
{
    for (const auto& [spalte, definition] : liste) {
        if (!spalteFehlt(tabelle, spalte))
            continue;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(tabelle, spalte, definition))) {
            // The two-argument form of arg fills both markers in one pass, so a percent sign in
            // the driver's text is not taken for a marker.
            fehlerSetzen(fehler, meldung.arg(spalte, q.lastError().text()));
            return false;
        }
        // Only columns really added are listed. After a later failure the earlier ones stay, and
        // the next run skips them.
        if (hinzugefuegt)
            hinzugefuegt->append(spalte);
    }
    return true;
}

bool Migrationslauf::tabelleAnlegen(const QString& tabelle, const QStringList& anweisungen,
                                    const QString& meldung)
{
    if (!tabelleFehlt(tabelle))
        return true;
    if (anweisungen.size() == 1) {
        QSqlQuery q(db);
        if (q.exec(anweisungen.first()))
            return true;
        return scheitern(meldung, q.lastError().text());
    }
    return atomar(anweisungen, meldung, false);
}

bool Migrationslauf::atomar(const QStringList& anweisungen, const QString& meldung, bool umbau,
                            const QString& nachlauf, bool umbenennenAlt)
{
    if (umbau) {
        pragma("PRAGMA foreign_keys = OFF");
        if (umbenennenAlt)
            pragma("PRAGMA legacy_alter_table = ON");
    }
    bool ok = true;
    {
        Transaktion t(d, fehler);
        if (!t.aktiv()) {
            ok = false;
        } else {
            QSqlQuery q(db);
            for (const QString& anweisung : anweisungen) {
                if (!q.exec(anweisung)) {
                    ok = scheitern(meldung, q.lastError().text());
                    break;
                }
                // Test seam: the process dies where a rebuild has dropped the
                // old table, as on a power cut.
                if (anweisung == QLatin1String("DROP TABLE medienobjekt")
                    && qEnvironmentVariableIsSet("LUMENVIA_TEST_ABBRUCH_NACH_DROP"))
                    std::_Exit(3);
            }
            if (ok && !nachlauf.isEmpty())
                q.exec(nachlauf);
            q.finish();
            if (ok)
                ok = t.commit(fehler);
        }
    }
    // Also reached after a failure, so the connection does not go on with foreign keys unchecked.
    if (umbau) {
        pragma("PRAGMA foreign_keys = ON");
        if (umbenennenAlt)
            pragma("PRAGMA legacy_alter_table = OFF");
    }
    return ok;
}
