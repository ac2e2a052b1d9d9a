// Measures the Zefania import of Luther 1912, the Russian Synodal file, the
// King James Version PCE and Luther 1545 with Strong's numbers (314,000 inline
// elements), five times each, into a fresh database, into one without the
// full-text index (the import's own part) and as the tenth translation beside
// nine others (target: median under 0.25 s for every file and case), with the
// peak memory of the runs and the verses and words stored against those the
// file holds.
//
// The files come from the shared test data (LUMENVIA_TESTDATEN, or the path
// given as first argument); a missing file is reported and passed over.
#include "benchhilfe.h"
#include "bible/bibelimport.h"
#include "database/database.h"
#include "zefaniatestmittel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int durchlaeufe = 5;

struct Lauf
{
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<Database> db;
    // The connection closes before its folder goes.
    void leeren()
    {
        db.reset();
        ordner.reset();
    }
};

// A fresh database; without `mitIndex` its full-text index is gone, so
// that the import's own part shows apart from filling the index.
Lauf frisch(bool mitIndex = true)
{
    Lauf l;
    l.ordner = std::make_unique<QTemporaryDir>();
    const QString pfad = QDir(l.ordner->path()).filePath(QStringLiteral("bench.sqlite3"));
    l.db = std::make_unique<Database>(pfad);
    if (!datenbankOeffnen(*l.db)) {
        l.db.reset();
        return l;
    }
    if (!mitIndex) {
        // Through a second connection; the first sees the changed schema at
        // its next statement.
        Nebenverbindung neben(pfad, QStringLiteral("ohne-index"));
        QSqlQuery q(neben.db());
        for (const char* a : {"DROP TRIGGER vers_volltext_neu", "DROP TRIGGER vers_volltext_weg",
                              "DROP TRIGGER vers_volltext_text", "DROP TABLE vers_volltext"})
            q.exec(QLatin1String(a));
        q.finish();
        neben.abschliessen();
    }
    return l;
}

// Imports `pfad` five times, each into the database `vorbereiten` gives, and
// prints the figures. `aufraeumen` runs after each import, off the clock.
void messenUndAusgeben(const char* fall, const QString& pfad, const zefaniatest::Gelesen& datei,
                       const std::function<Database*()>& vorbereiten, const std::function<void(int)>& aufraeumen)
{
    QList<double> zeiten;
    long spitze = -1;
    qsizetype verse = 0;
    qsizetype woerter = 0;
    for (int i = 0; i < durchlaeufe; ++i) {
        Database* db = vorbereiten();
        if (!db)
            return;
        spitzeZuruecksetzen();
        QElapsedTimer uhr;
        uhr.start();
        const BibelImportErgebnis e = bibelImportieren(*db, pfad);
        zeiten << uhr.nsecsElapsed() / 1e6;
        spitze = qMax(spitze, statusWertKb("VmHWM"));
        if (i == 0) {
            QStringList texte;
            for (const BuchInfo& b : db->buecherLaden(e.werkId)) {
                for (const int k : db->kapitelnummernLaden(e.werkId, b.standardBuchnummer)) {
                    for (const VersInfo& v : db->verseLaden(e.werkId, b.standardBuchnummer, k))
                        texte << v.text;
                }
            }
            verse = texte.size();
            woerter = zefaniatest::woerter(texte);
            if (!e.meldung.isEmpty())
                std::printf("    Meldung: %s\n", qPrintable(e.meldung));
        }
        aufraeumen(e.werkId);
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("  %-22s kleinste %7.1f ms  Median %7.1f ms  groesste %7.1f ms  Spitze %ld MiB  "
                "Verse %lld/%lld  Woerter %lld/%lld\n",
                fall, zeiten.first(), zeiten.at(zeiten.size() / 2), zeiten.last(), spitze / 1024,
                static_cast<long long>(verse), static_cast<long long>(datei.alle.size()),
                static_cast<long long>(woerter), static_cast<long long>(zefaniatest::woerter(datei.alle)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("LUMENVIA_TESTDATEN");
    if (!ordner.isEmpty())
        qputenv("LUMENVIA_TESTDATEN", ordner.toLocal8Bit());
    // The import's log lines would drown the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    // Nine translations already stored; the measured one is deleted again
    // after each run.
    Lauf zehnter = frisch();
    const QString luther = zefaniatest::echteDatei(QStringLiteral("de-luther1912.xml"));
    if (!zehnter.db || luther.isEmpty()) {
        std::printf("Die Zefania-Testdateien fehlen (LUMENVIA_TESTDATEN oder erstes Argument).\n");
        return 1;
    }
    for (int i = 0; i < 9; ++i)
        bibelImportieren(*zehnter.db, luther);

    for (const char* name : {"de-luther1912.xml", "ru-synodal.xml", "en-kjv-pce.xml", "de-luther1545-strongs.xml"}) {
        const QString pfad = zefaniatest::echteDatei(QString::fromLatin1(name));
        if (pfad.isEmpty()) {
            std::printf("%s fehlt\n", name);
            continue;
        }
        std::printf("%s\n", name);
        QElapsedTimer leseuhr;
        leseuhr.start();
        const zefaniatest::Gelesen datei = zefaniatest::lesen(pfad);
        // For comparison: one plain pass of a stream reader over the file.
        std::printf("  %-22s %7.1f ms\n", "nur XML lesen", leseuhr.nsecsElapsed() / 1e6);
        Lauf lauf;
        messenUndAusgeben(
            "frische Datenbank", pfad, datei,
            [&] {
                lauf.leeren();
                lauf = frisch();
                return lauf.db.get();
            },
            [&](int) { lauf.leeren(); });
        messenUndAusgeben(
            "ohne Volltextindex", pfad, datei,
            [&] {
                lauf.leeren();
                lauf = frisch(false);
                return lauf.db.get();
            },
            [&](int) { lauf.leeren(); });
        messenUndAusgeben(
            "als zehnte Uebersetzung", pfad, datei, [&] { return zehnter.db.get(); },
            [&](int werk) { zehnter.db->bibeltextWerkLoeschen(werk); });
    }
    return 0;
}
