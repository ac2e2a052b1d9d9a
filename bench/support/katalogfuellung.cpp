/*
 * Builds a song catalogue of a wanted file size. The Database class first creates the file, then a
 * second, plain SQLite connection inserts songs in transactions of 5,000 until the file on disk is
 * large enough. Each step that fails puts its name and the error text into `fehler` and returns
 * false, which bisGroesse() answers with a rollback before it closes and removes its connection.
 */
#include "katalogfuellung.h"

#include "database/database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// The step that failed and SQLite's words for it; false, so that a step
// that fails returns it.
bool gescheitert(QString& fehler, const QString& schritt, const QSqlError& e)
{
    fehler = QStringLiteral("%1: %2").arg(schritt, e.text());
    return false;
}

bool fuellen(QSqlDatabase& db, const QString& pfad, qint64 megabytes, QString& fehler)
{
    QSqlQuery q(db);
    // Runs before the first transaction and so is stored at once. The songs refer to this book by
    // the fixed id 1, which expects a catalogue without songbooks.
    if (!q.exec(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Gemeindelieder')")))
        return gescheitert(fehler, QStringLiteral("Liederbuch anlegen"), q.lastError());
    const QString zeile = QStringLiteral("Lobt den Herrn, ihr Völker alle, singt ihm Lob mit frohem Schalle. ");
    const QString text = zeile.repeated(4);
    qint64 lied = 0;
    // A new QFileInfo in each round reads the size afresh, since an existing one may keep a cached
    // value. The size is looked at between batches, so the file can end up larger than asked by
    // about one batch: 5,000 songs with six sections of some 272 bytes are roughly 8 MB of text. A
    // file already large enough gets no songs.
    while (QFileInfo(pfad).size() < megabytes * 1024 * 1024) {
        if (!db.transaction())
            return gescheitert(fehler, QStringLiteral("Transaktion beginnen"), db.lastError());
        QSqlQuery l(db);
        QSqlQuery a(db);
        if (!l.prepare(QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, reihenfolge_index) "
                                      "VALUES (?, 1, ?, ?, ?)")))
            return gescheitert(fehler, QStringLiteral("Lieder vorbereiten"), l.lastError());
        if (!a.prepare(QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) "
                                      "VALUES (?, ?, ?, ?)")))
            return gescheitert(fehler, QStringLiteral("Abschnitte vorbereiten"), a.lastError());
        for (int i = 0; i < 5000; ++i) {
            // Runs on across the batches and serves as id, number and order index, so the ids stay
            // unique as long as the table was empty at the start.
            ++lied;
            l.addBindValue(lied);
            l.addBindValue(lied);
            l.addBindValue(QStringLiteral("Lied %1").arg(lied));
            l.addBindValue(lied);
            if (!l.exec())
                return gescheitert(fehler, QStringLiteral("Lied %1 schreiben").arg(lied), l.lastError());
            for (int r = 1; r <= 6; ++r) {
                a.addBindValue(lied);
                a.addBindValue(r);
                a.addBindValue(QStringLiteral("Strophe %1").arg(r));
                // The number makes each section's text different: song 12, section 3 ends in 123.
                // With six sections the last digit never carries over into the next song.
                a.addBindValue(text + QString::number(lied * 10 + r));
                if (!a.exec())
                    return gescheitert(fehler, QStringLiteral("Abschnitt %1 von Lied %2 schreiben").arg(r).arg(lied),
                                       a.lastError());
            }
        }
        if (!db.commit())
            return gescheitert(fehler, QStringLiteral("Lieder bis %1 speichern").arg(lied), db.lastError());
    }
    return true;
}

} // namespace

bool Katalogfuellung::bisGroesse(const QString& pfad, qint64 megabytes, QString& fehler)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) {
        fehler = QStringLiteral("Ordner %1 anlegen").arg(QDir::toNativeSeparators(ordner));
        return false;
    }
    {
        // The block ends this object before the second connection is opened below.
        Database db(pfad);
        QString grund;
        if (!db.oeffnen(&grund)) {
            fehler = QStringLiteral("Katalog anlegen: %1").arg(grund);
            return false;
        }
    }
    // A fresh name keeps this connection apart from the default one and from others in the
    // process; addDatabase() would replace a connection of the same name.
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        if (!db.open()) {
            gescheitert(fehler, QStringLiteral("Katalog öffnen"), db.lastError());
        } else {
            ok = fuellen(db, pfad, megabytes, fehler);
            // Whatever failed, nothing half-written stays open.
            if (!ok)
                db.rollback();
        }
        db.close();
    }
    // Must come after the block: Qt wants no QSqlDatabase or query on a connection left when it is
    // removed. `db` dies with the block, the queries with fuellen().
    QSqlDatabase::removeDatabase(name);
    return ok;
}
