#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QString Database::shortcutBelegungAbrufen(const QString& aktion, QString* fehler)
{
    QSqlQuery& q = vorbereitet(QStringLiteral("SELECT tastenkombination FROM shortcut_belegung WHERE aktion = :aktion"));
    q.bindValue(QStringLiteral(":aktion"), aktion);
    if (!ausfuehren(q, fehler))
        return QString();
    const QString taste = q.next() ? q.value(0).toString() : QString();
    q.finish();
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
    return ausfuehren(q, fehler);
}
