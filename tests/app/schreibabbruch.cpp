// Begins a large change in a catalogue and stops in its middle, as a run
// killed while writing would: the change is so large that SQLite has to
// write part of it into the file itself, with the journal of the old pages
// beside it. Prints "MITTEN" once it is there and then waits to be killed.
//
// Usage: lumenvia_schreibabbruch <database file>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!db.open())
        return 3;
    QSqlQuery q(db);
    // A cache of a few pages cannot hold the change: it spills into the file.
    q.exec(QStringLiteral("PRAGMA cache_size = 8"));
    if (!q.exec(QStringLiteral("BEGIN")))
        return 4;
    q.prepare(QStringLiteral("INSERT INTO tag (name) VALUES (:n)"));
    for (int i = 0; i < 5000; ++i) {
        q.bindValue(QStringLiteral(":n"), QStringLiteral("abgebrochen-%1-").arg(i) + QString(200, QLatin1Char('x')));
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return 5;
        }
    }
    q.exec(QStringLiteral("UPDATE tag SET name = name || '!' WHERE name LIKE 'vorher-%'"));
    std::printf("MITTEN\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
