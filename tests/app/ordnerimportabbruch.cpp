// Imports a folder into a catalogue and stops inside the insert of the row
// after the first `n` rows, as a run killed there would: the thumbnail of
// that file, and those of the files decoded ahead, are written, their rows
// are not. It then prints "MITTEN" and waits to be killed.
//
// Usage: lumenvia_ordnerimportabbruch <database file> <thumbnail folder> <media folder> <n> <worker threads>
#include "database/database.h"
#include "media/mediaimporter.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {

void anhalten(sqlite3_context*, int, sqlite3_value**)
{
    std::printf("MITTEN\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 6)
        return 2;
    Database db(QString::fromLocal8Bit(argv[1]));
    if (!db.oeffnen())
        return 3;
    QSqlDatabase verbindung = QSqlDatabase::database(QSqlDatabase::connectionNames().value(0), false);
    const QVariant h = verbindung.driver()->handle();
    if (!h.typeName() || std::strcmp(h.typeName(), "sqlite3*") != 0)
        return 4;
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    if (sqlite3_create_function(handle, "anhalten", 0, SQLITE_UTF8, nullptr, &anhalten, nullptr, nullptr) != SQLITE_OK)
        return 5;
    QSqlQuery q(verbindung);
    if (!q.exec(QStringLiteral("CREATE TEMP TRIGGER anhalten BEFORE INSERT ON main.medienobjekt WHEN "
                               "(SELECT COUNT(*) FROM main.medienobjekt) >= %1 BEGIN SELECT anhalten(); END")
                        .arg(QString::fromLocal8Bit(argv[4]).toInt())))
        return 6;
    MediaImporter importer(&db, QString::fromLocal8Bit(argv[2]));
    importer.arbeitsfaedenSetzen(QString::fromLocal8Bit(argv[5]).toInt());
    importer.importiereOrdner(QString::fromLocal8Bit(argv[3]));
    std::printf("FERTIG\n");
    std::fflush(stdout);
    return 0;
}
