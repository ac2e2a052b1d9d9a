// Measures the playback-log query for one month and one media kind on a log
// of 400,000 rows spread over two years, as a statistics view would ask it.
#include "benchhilfe.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>

namespace {

// Creates an empty database, fills it with media objects and randomly dated log rows, and times
// loading from it through Database. The filtered query runs ten times for its median, best and
// worst time; the whole log is then loaded once for comparison. Filling has its own clock reading
// and stays out of the query times.
constexpr int zeilen = 400000;
constexpr int medienobjekte = 2000;

bool fuellen(const QString& pfad)
{
    Nebenverbindung verbindung(pfad, QStringLiteral("fuellen"));
    if (!verbindung.offen())
        return false;
    const char* arten[] = {"standbild", "video", "audio", "dokument"};
    {
        QSqlDatabase& db = verbindung.db();
        QSqlQuery mo(db);
        mo.prepare(QStringLiteral("INSERT INTO medienobjekt (titel, medientyp, dateipfad) VALUES (?, ?, ?)"));
        for (int i = 0; i < medienobjekte; ++i) {
            mo.addBindValue(QStringLiteral("Objekt %1").arg(i));
            // The kinds take turns, so each has 500 of the 2,000 objects; index 1, 5, 9 and so on
            // are videos.
            mo.addBindValue(QString::fromLatin1(arten[i % 4]));
            mo.addBindValue(QStringLiteral("/medien/%1.dat").arg(i));
            mo.exec();
        }
        QSqlQuery log(db);
        log.prepare(QStringLiteral("INSERT INTO wiedergabe_log (medienobjekt_id, ausloeser, start_zeitpunkt, "
                                   "end_zeitpunkt) VALUES (?, 'playlist', ?, ?)"));
        // 2025 and 2026 have 365 days each, so 730 days from here end just before 1 January 2027.
        // UTC keeps clock changes out of the stored times.
        const QDateTime anfang(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());
        const qint64 spanne = 730LL * 24 * 3600;
        auto* zufall = QRandomGenerator::global();
        for (int i = 0; i < zeilen; ++i) {
            const QDateTime start = anfang.addSecs(zufall->bounded(spanne));
            // bounded() excludes its upper limit, so the ids run from 1 to 2000, as a fresh table
            // numbers its rows.
            log.addBindValue(1 + zufall->bounded(medienobjekte));
            log.addBindValue(start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            log.addBindValue(start.addSecs(120).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            log.exec();
        }
    }
    return verbindung.abschliessen();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("bench.sqlite3"));
    {
        // Opened only to set up the tables; the block closes it before the rows are written over
        // another connection.
        Database anlegen(pfad);
        if (!datenbankOeffnen(anlegen))
            return 1;
    }
    QElapsedTimer uhr;
    uhr.start();
    if (!fuellen(pfad)) {
        std::fprintf(stderr, "Fuellen fehlgeschlagen\n");
        return 1;
    }
    std::printf("%d Zeilen angelegt in %lld ms\n", zeilen, static_cast<long long>(uhr.elapsed()));

    Database db(pfad);
    db.oeffnen();
    const QDateTime von(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc());
    // Stored times have whole seconds, so this bound still takes in the last one of 31 March.
    const QDateTime bis(QDate(2026, 3, 31), QTime(23, 59, 59), QTimeZone::utc());
    QList<double> zeiten;
    qsizetype treffer = 0;
    for (int i = 0; i < 10; ++i) {
        uhr.restart();
        // About 400,000 x 31 / 730, or 17,000 rows, start in this month, and a quarter of them are
        // videos: some 4,250. The count varies a little between runs, as the dates are random.
        // Building and freeing the result list is part of the measured time.
        treffer = db.wiedergabeLogLaden(von, bis, Medientyp::Video).size();
        zeiten << uhr.nsecsElapsed() / 1e6;
    }
    // Sorting puts the best time first and the worst last; index 5 is the upper of the two middle
    // values of ten.
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("Wiedergabeprotokoll, ein Monat, eine Art: %lld Treffer, Median %.2f ms, bester %.2f ms, "
                "schlechtester %.2f ms (10 Laeufe)\n",
                static_cast<long long>(treffer), zeiten.at(5), zeiten.first(), zeiten.last());
    uhr.restart();
    // Invalid dates and the unknown kind stand for no restriction here, so all 400,000 rows are
    // expected.
    const qsizetype alle = db.wiedergabeLogLaden(QDateTime(), QDateTime(), Medientyp::Unbekannt).size();
    std::printf("Ganzes Protokoll ohne Filter: %lld Zeilen in %lld ms\n", static_cast<long long>(alle),
                static_cast<long long>(uhr.elapsed()));
    return 0;
}
