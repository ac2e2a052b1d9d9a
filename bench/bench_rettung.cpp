// The rescue's time for a 50 MB and a 300 MB catalogue with one and with
// ten leaves of its verses damaged (no backup at hand): prints the figures
// and checks that the copy holds every verse but those on the damaged
// leaves, in the table or in its lost-and-found.
//
//   bench_rettung [--waisen] [MB ...]
//
// --waisen builds the catalogue with one chapter only, so that nearly
// every verse refers to a chapter that is not there: the copy moves them
// to its lost-and-found, the rescue's most expensive shape. MB chooses the
// sizes (50 and 300 without).

#include "database/database.h"
#include "database/rettungskopie.h"
#include "database/seitendatei.h"
#include "database/seitenformat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

int wert(const QString& pfad, const QString& sql, qint64* ergebnis)
{
    int ok = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bank"));
        db.setDatabaseName(pfad);
        QSqlQuery q(db);
        if (db.open() && q.exec(sql)) {
            ok = 1;
            if (q.next() && ergebnis)
                *ergebnis = q.value(0).toLongLong();
        } else {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bank"));
    return ok;
}

// Verses of about 230 bytes each until the file has `megabyte` MB; with
// `waisen` all but the first chapter's verses lack their chapter.
bool fuellen(const QString& pfad, int megabyte, bool waisen)
{
    {
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    const QString reihe = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
            "INSERT INTO vers (kapitel_id, versnummer, text) SELECT i / 50 + 1, i % 50 + 1, 'Vers ' || i || ': Am "
            "Anfang schuf Gott Himmel und Erde. Und die Erde war wüst und leer, und es war finster auf der Tiefe; und "
            "der Geist Gottes schwebte auf dem Wasser. Und Gott sprach: Es werde Licht!' FROM n");
    if (!wert(pfad, QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Bank', 'x')"), nullptr)
        || !wert(pfad, QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                      "reihenfolge_index) VALUES (1, 1, 'Genesis', 1)"),
                 nullptr)
        // Every verse's chapter, so that the catalogue passes SQLite's
        // foreign-key check as the program's own catalogues do.
        || !wert(pfad, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                      "INSERT INTO kapitel (buch_id, kapitelnummer) SELECT 1, i FROM n")
                                       .arg(waisen ? 1 : 40000),
                 nullptr))
        return false;
    qint64 von = 0;
    while (QFileInfo(pfad).size() < qint64(megabyte) * 1024 * 1024) {
        if (!wert(pfad, reihe.arg(von).arg(von + 49999), nullptr))
            return false;
        von += 50000;
    }
    return true;
}

// The leaves of the tree at `wurzel`, in key order.
void blaetter(Seitendatei& d, qint64 wurzel, QList<qint64>& liste)
{
    const QByteArray s = d.seite(wurzel);
    if (const auto innen = Seitenformat::innen(s, wurzel, d.groesse())) {
        for (qint64 k : innen->kinder)
            blaetter(d, k, liste);
    } else if (Seitenformat::blattIds(s, wurzel, d.groesse())) {
        liste << wurzel;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool waisen = false;
    QList<int> groessen;
    for (const QString& a : app.arguments().mid(1)) {
        if (a == QLatin1String("--waisen"))
            waisen = true;
        else if (a.toInt() > 0)
            groessen << a.toInt();
    }
    if (groessen.isEmpty())
        groessen = {50, 300};
    QTemporaryDir ordner;
    int fehler = 0;
    std::printf("%s\n", waisen ? "Verse ohne ihr Kapitel (Fundbüro)" : "Verse mit ihrem Kapitel");
    std::printf("%-34s %10s %12s %12s\n", "Katalog, Schaden", "Rettung", "Verse", "behalten");
    for (const int megabyte : std::as_const(groessen)) {
        const QString vorlage = ordner.filePath(QStringLiteral("vorlage-%1.sqlite3").arg(megabyte));
        if (!fuellen(vorlage, megabyte, waisen)) {
            std::printf("Katalog von %d MB nicht gebaut\n", megabyte);
            return 1;
        }
        qint64 verse = 0;
        qint64 wurzel = 0;
        wert(vorlage, QStringLiteral("SELECT count(*) FROM vers"), &verse);
        wert(vorlage, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'vers'"), &wurzel);
        qint64 groesse = 0;
        wert(vorlage, QStringLiteral("PRAGMA page_size"), &groesse);
        for (const int schaden : {1, 10}) {
            const QString katalog = ordner.filePath(QStringLiteral("katalog.sqlite3"));
            const QString ziel = ordner.filePath(QStringLiteral("kopie.sqlite3"));
            QFile::remove(katalog);
            QFile::remove(ziel);
            QFile::copy(vorlage, katalog);
            QFile(katalog).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // Damaged leaves spread over the table; their rows are lost.
            qint64 verloren = 0;
            {
                Seitendatei d(katalog, int(groesse));
                QList<qint64> liste;
                blaetter(d, wurzel, liste);
                QFile f(katalog);
                f.open(QIODevice::ReadWrite);
                for (int i = 0; i < schaden; ++i) {
                    const qint64 seite = liste.at((i + 1) * liste.size() / (schaden + 1));
                    verloren += Seitenformat::blattIds(d.seite(seite), seite, d.groesse())->size();
                    f.seek((seite - 1) * groesse);
                    f.write(QByteArray(int(groesse), '\x5a'));
                }
            }
            QElapsedTimer uhr;
            uhr.start();
            const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, {});
            const double ms = double(uhr.nsecsElapsed()) / 1e6;
            qint64 behalten = -1;
            if (r.gebaut) {
                wert(ziel, QStringLiteral("SELECT count(*) FROM vers"), &behalten);
                // A copy without a lost-and-found has none to count.
                qint64 abgelegt = 0;
                if (wert(ziel, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'fundbuero'"), &abgelegt)
                    && abgelegt > 0 && wert(ziel, QStringLiteral("SELECT count(*) FROM fundbuero WHERE tabelle = 'vers'"), &abgelegt))
                    behalten += abgelegt;
            }
            std::printf("%4d MB, %2d Blätter beschädigt        %8.0f ms %12lld %12lld%s\n", megabyte, schaden, ms,
                        verse, behalten, behalten == verse - verloren ? "" : "  FEHLER");
            if (behalten != verse - verloren)
                ++fehler;
        }
    }
    return fehler == 0 ? 0 : 1;
}
