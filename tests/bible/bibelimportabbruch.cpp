// Imports a Zefania file into a catalogue and stops at a chosen point of the
// import, as a run killed there would: it prints "MITTEN" and waits to be
// killed. With the point "ende" it prints "FERTIG" after the import and waits
// as well.
//
// Points: "werk" (the translation row was just written), "vers:N" (the
// verse with the row id N was just written), "ende".
//
// Usage: lumenvia_bibelimportabbruch <database file> <Zefania file> <point>
#include "bible/bibelimport.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {

[[noreturn]] void wartenAufsEnde(const char* meldung)
{
    std::printf("%s\n", meldung);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

void anhalten(sqlite3_context*, int, sqlite3_value**)
{
    wartenAufsEnde("MITTEN");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    Database db(QString::fromLocal8Bit(argv[1]));
    if (!db.oeffnen())
        return 3;
    const QString punkt = QString::fromLocal8Bit(argv[3]);
    if (punkt != QLatin1String("ende")) {
        QSqlDatabase verbindung = QSqlDatabase::database(QSqlDatabase::connectionNames().value(0), false);
        const QVariant h = verbindung.driver()->handle();
        if (!h.typeName() || std::strcmp(h.typeName(), "sqlite3*") != 0)
            return 4;
        sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
        if (sqlite3_create_function(handle, "anhalten", 0, SQLITE_UTF8, nullptr, &anhalten, nullptr, nullptr)
            != SQLITE_OK)
            return 5;
        QSqlQuery q(verbindung);
        const QString ausloeser = punkt == QLatin1String("werk")
            ? QStringLiteral("CREATE TEMP TRIGGER anhalten AFTER INSERT ON main.bibeltext_werk BEGIN SELECT anhalten(); END")
            : QStringLiteral("CREATE TEMP TRIGGER anhalten AFTER INSERT ON main.vers WHEN NEW.id >= %1 "
                             "BEGIN SELECT anhalten(); END")
                  .arg(punkt.section(QLatin1Char(':'), 1).toInt());
        if (!q.exec(ausloeser))
            return 6;
    }
    const BibelImportErgebnis e = bibelImportieren(db, QString::fromLocal8Bit(argv[2]));
    if (e.werkId < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(e.meldung));
        return 7;
    }
    wartenAufsEnde("FERTIG");
}
