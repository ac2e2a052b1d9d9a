/*
 * Looks up and stores the key combination of an action, with Tastenspeicher as a memory in front
 * of the table, kept per Database object and action. A lookup queries the table only if nothing is
 * remembered; a write drops the remembered value first and sets the new one after success.
 */
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/tastenspeicher.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QString Database::shortcutBelegungAbrufen(const QString& aktion, QString* fehler)
{
    if (const std::optional<QString> gemerkt = Tastenspeicher::gemerkt(this, aktion))
        return *gemerkt;
    QSqlQuery& q = vorbereitet(QStringLiteral("SELECT tastenkombination FROM shortcut_belegung WHERE aktion = :aktion"));
    q.bindValue(QStringLiteral(":aktion"), aktion);
    // A failed query is not remembered, so the next call asks the table again.
    if (!ausfuehren(q, fehler))
        return QString();
    const QString taste = q.next() ? q.value(0).toString() : QString();
    // The prepared statement is reused, so its read is ended here.
    q.finish();
    // An action without a row is remembered too, as a null string.
    Tastenspeicher::merken(this, aktion, taste);
    return taste;
}

bool Database::shortcutBelegungSetzen(const QString& aktion, const QString& tastenkombination, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO shortcut_belegung (aktion, tastenkombination) VALUES (:aktion, :taste) "
                             "ON CONFLICT(aktion) DO UPDATE SET tastenkombination = :taste2"));
    q.bindValue(QStringLiteral(":aktion"), aktion);
    q.bindValue(QStringLiteral(":taste"), tastenkombination);
    q.bindValue(QStringLiteral(":taste2"), tastenkombination);
    // A failed write may or may not have reached the file: read anew.
    Tastenspeicher::vergessen(this, aktion);
    if (!ausfuehren(q, fehler))
        return false;
    Tastenspeicher::merken(this, aktion, tastenkombination);
    return true;
}
