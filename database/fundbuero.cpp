#include "database/fundbuero.h"
#include "database/sqlbezeichner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

const QString Fundbuero::tabelle = QStringLiteral("fundbuero");
const QString Fundbuero::grundFremdeSeite = QStringLiteral("fremde Seite");
const QString Fundbuero::grundBeschaedigt = QStringLiteral("beschädigte Seite");
const QString Fundbuero::grundOhneTabelle = QStringLiteral("Seite ohne Tabelle");
const QString Fundbuero::grundUngewiss = QStringLiteral("aus Sicherung, vielleicht gelöscht");
const QString Fundbuero::grundIndex = QStringLiteral("widerspricht dem Index");
const QString Fundbuero::grundRegel = QStringLiteral("verletzt eine Regel der Tabelle");
const QString Fundbuero::grundVerweis = QStringLiteral("verweist auf eine fehlende Zeile");

namespace {

bool gescheitert(const QSqlQuery& q, QString* fehler)
{
    if (fehler)
        *fehler = q.lastError().text();
    return false;
}

using Sqlbezeichner::bezeichner;

} // namespace

bool Fundbuero::anlegen(const QSqlDatabase& db, QString* fehler)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS fundbuero (id INTEGER PRIMARY KEY, tabelle TEXT, "
                                 "zeile INTEGER, grund TEXT NOT NULL, werte TEXT NOT NULL)"))
           || gescheitert(q, fehler);
}

QString Fundbuero::alsText(const QList<QVariant>& werte)
{
    QJsonArray feld;
    for (const QVariant& w : werte) {
        if (w.isNull())
            feld.append(QJsonValue::Null);
        else if (w.typeId() == QMetaType::QByteArray)
            feld.append(QJsonObject{{QStringLiteral("blob"), QString::fromLatin1(w.toByteArray().toBase64())}});
        else if (w.typeId() == QMetaType::LongLong || w.typeId() == QMetaType::Int)
            feld.append(QString::number(w.toLongLong()));
        else if (w.typeId() == QMetaType::Double)
            feld.append(w.toDouble());
        else
            feld.append(w.toString());
    }
    return QString::fromUtf8(QJsonDocument(feld).toJson(QJsonDocument::Compact));
}

bool Fundbuero::ablegen(const QSqlDatabase& db, const QString& herkunft, qint64 zeile, const QString& grund,
                        const QList<QVariant>& werte, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO fundbuero (tabelle, zeile, grund, werte) VALUES (?, ?, ?, ?)"));
    q.addBindValue(herkunft.isEmpty() ? QVariant() : QVariant(herkunft));
    q.addBindValue(zeile == 0 ? QVariant() : QVariant(zeile));
    q.addBindValue(grund);
    q.addBindValue(alsText(werte));
    return q.exec() || gescheitert(q, fehler);
}

bool Fundbuero::verlegen(const QSqlDatabase& db, const QString& herkunft, const QList<qint64>& zeilen,
                         const QString& grund, QString* fehler)
{
    QSqlQuery lesen(db);
    QSqlQuery weg(db);
    if (!lesen.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(bezeichner(herkunft))))
        return gescheitert(lesen, fehler);
    if (!weg.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(bezeichner(herkunft))))
        return gescheitert(weg, fehler);
    for (const qint64 zeile : zeilen) {
        lesen.addBindValue(zeile);
        if (!lesen.exec())
            return gescheitert(lesen, fehler);
        if (!lesen.next())
            continue;
        QList<QVariant> werte;
        for (int i = 0; i < lesen.record().count(); ++i)
            werte << lesen.value(i);
        lesen.finish();
        // Kept before it leaves its table: nothing is lost in between.
        if (!ablegen(db, herkunft, zeile, grund, werte, fehler))
            return false;
        weg.addBindValue(zeile);
        if (!weg.exec())
            return gescheitert(weg, fehler);
    }
    return true;
}

bool Fundbuero::verwaisteVerlegen(const QSqlDatabase& db, QHash<QString, qint64>* jeTabelle, QString* fehler)
{
    // Moving a row may leave rows that refer to it; a chain of references
    // is never longer than the tables are many.
    for (int runde = 0; runde < 64; ++runde) {
        QHash<QString, QList<qint64>> weg;
        {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA foreign_key_check")))
                return gescheitert(q, fehler);
            while (q.next()) {
                QList<qint64>& ids = weg[q.value(0).toString()];
                const qint64 id = q.value(1).toLongLong();
                if (!q.value(1).isNull() && !ids.contains(id))
                    ids << id;
            }
        }
        if (weg.isEmpty())
            return true;
        QSqlQuery t(db);
        if (!t.exec(QStringLiteral("SAVEPOINT verwaist")))
            return gescheitert(t, fehler);
        for (auto it = weg.cbegin(); it != weg.cend(); ++it) {
            if (!verlegen(db, it.key(), it.value(), grundVerweis, fehler)) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK TO verwaist"));
                QSqlQuery(db).exec(QStringLiteral("RELEASE verwaist"));
                return false;
            }
            if (jeTabelle)
                (*jeTabelle)[it.key()] += it.value().size();
        }
        if (!t.exec(QStringLiteral("RELEASE verwaist")))
            return gescheitert(t, fehler);
    }
    return true;
}
