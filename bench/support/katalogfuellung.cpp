#include "katalogfuellung.h"

#include "database/database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

bool Katalogfuellung::bisGroesse(const QString& pfad, qint64 megabytes)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    {
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Gemeindelieder')"));
        const QString zeile = QStringLiteral("Lobt den Herrn, ihr Völker alle, singt ihm Lob mit frohem Schalle. ");
        const QString text = zeile.repeated(4);
        qint64 lied = 0;
        while (ok && QFileInfo(pfad).size() < megabytes * 1024 * 1024) {
            ok = db.transaction();
            QSqlQuery l(db);
            QSqlQuery a(db);
            l.prepare(QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, reihenfolge_index) "
                                     "VALUES (?, 1, ?, ?, ?)"));
            a.prepare(QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) "
                                     "VALUES (?, ?, ?, ?)"));
            for (int i = 0; ok && i < 5000; ++i) {
                ++lied;
                l.addBindValue(lied);
                l.addBindValue(lied);
                l.addBindValue(QStringLiteral("Lied %1").arg(lied));
                l.addBindValue(lied);
                ok = l.exec();
                for (int r = 1; ok && r <= 6; ++r) {
                    a.addBindValue(lied);
                    a.addBindValue(r);
                    a.addBindValue(QStringLiteral("Strophe %1").arg(r));
                    a.addBindValue(text + QString::number(lied * 10 + r));
                    ok = a.exec();
                }
            }
            ok = db.commit() && ok;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
