#include "songs/liederbuchdatei.h"

#include "app/fehlertext.h"
#include "database/fremddatenbank.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

LiederbuchDateiVerbindung::LiederbuchDateiVerbindung(const QString& praefix)
    : verbindungsname(praefix + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

LiederbuchDateiVerbindung::~LiederbuchDateiVerbindung()
{
    // The bounds hold the native handle: they go while it is still open.
    grenzen.reset();
    if (verbindung.isValid()) {
        verbindung.close();
        verbindung = QSqlDatabase();
    }
    if (QSqlDatabase::contains(verbindungsname))
        QSqlDatabase::removeDatabase(verbindungsname);
}

bool LiederbuchDateiVerbindung::oeffnen(const QString& pfad, bool nurLesen, QString* fehler)
{
    verbindung = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindungsname);
    verbindung.setDatabaseName(pfad);
    if (nurLesen)
        verbindung.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!verbindung.open()) {
        fehlerSetzen(fehler, verbindung.lastError().text());
        return false;
    }
    // Views and triggers of a foreign file must not call functions with side
    // effects. Setting the flag reads nothing from the file, so it cannot
    // fail on a damaged one; the reads that follow report that.
    QSqlQuery pragma(verbindung);
    if (!pragma.exec(QStringLiteral("PRAGMA trusted_schema = OFF"))) {
        fehlerSetzen(fehler, pragma.lastError().text());
        return false;
    }
    if (nurLesen)
        grenzen = std::make_unique<Fremddatenbank>(verbindung, Liederbuchdatei::hoechstlaenge);
    return true;
}

bool LiederbuchDateiVerbindung::tabelleVorhanden(const QString& name, bool exakt, QString* fehler)
{
    QSqlQuery q(verbindung);
    q.setForwardOnly(true);
    const bool vorbereitet = q.prepare(exakt ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :n")
                    : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :n COLLATE NOCASE"));
    q.bindValue(QStringLiteral(":n"), name);
    // A damaged file already fails the preparation, with the telling text.
    if (!vorbereitet || !q.exec()) {
        fehlerSetzen(fehler, q.lastError().text());
        return false;
    }
    return q.next();
}
