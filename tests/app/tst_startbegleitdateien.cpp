// Journals and logs beside the catalogue at start: whose they are, what is
// set aside before SQLite sees the catalogue, and what killed runs left.

#include "startwelt.h"
#include "app/arbeitsreste.h"
#include "app/katalogoeffnung/begleitdateien.h"
#include "database/database.h"
#include "support/sqlsonde.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Begleitdateien::Grund)

class TstStartbegleitdateien : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startweltPruefen());
    }

    // Whatever lies beside the catalogue under a side file's name, of this
    // user or of another (a start under sudo leaves root's files): the
    // start comes up on the catalogue with what was stored after the last
    // backup, files outside the data folder stay as they were, and what is
    // not the catalogue's own lies, moved and unchanged, in the raw copy,
    // named in the operations log. The catalogue's own hot journal of this
    // user is applied as SQLite does; another user's is set aside too.
    void begleitdateiBeimStart_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("andererBenutzer");
        QTest::addColumn<bool>("beiseite");
        const char* arten[] = {"fremdes Log", "fremdes heisses Journal", "Verknuepfung", "Ordner",
                               "eigenes heisses Journal", "1 GB duenn"};
        for (const char* art : arten) {
            for (const bool anderer : {false, true}) {
                const bool eigenes = QLatin1String(art) == QLatin1String("eigenes heisses Journal");
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(art),
                                                                      anderer ? QStringLiteral("anderer Benutzer")
                                                                              : QStringLiteral("eigener Benutzer"))))
                        << QString::fromLatin1(art) << anderer << (anderer || !eigenes);
            }
        }
    }

    void begleitdateiBeimStart()
    {
        QFETCH(QString, art);
        QFETCH(bool, andererBenutzer);
        QFETCH(bool, beiseite);
        if (andererBenutzer && ::geteuid() != 0)
            QSKIP("Eine Datei eines anderen Benutzers kann nur root anlegen.");
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        // Stored after the last backup: only the catalogue holds it.
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")));

        // Another database outside the data folder, with its side files.
        const QString fremd = welt.pfad(QStringLiteral("werkzeug/werkzeug.sqlite3"));
        QVERIFY(QDir().mkpath(QFileInfo(fremd).absolutePath()));
        QString endung = QStringLiteral("-wal");
        QProcess schreiber;
        // Open for the whole test, so that its log stays.
        std::unique_ptr<SqlSonde> werkzeug;
        if (art == QLatin1String("fremdes Log") || art == QLatin1String("Verknuepfung")) {
            // A write-ahead log still holding another file's pages.
            werkzeug = std::make_unique<SqlSonde>(fremd);
            QVERIFY(werkzeug->ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            QVERIFY(werkzeug->ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(werkzeug->ausfuehren(QStringLiteral("CREATE TABLE rechnung (betrag REAL)")));
            QVERIFY(werkzeug->ausfuehren(QStringLiteral("INSERT INTO rechnung VALUES (19.5)")));
        } else if (art.contains(QLatin1String("heisses Journal"))) {
            // The journal of a write cut short by a kill: of another file,
            // or of the catalogue itself.
            endung = QStringLiteral("-journal");
            const bool eigenes = art.startsWith(QLatin1String("eigenes"));
            const QString ziel = eigenes ? welt.pfad(QStringLiteral("kopie.sqlite3")) : fremd;
            if (eigenes) {
                QVERIFY(QFile::copy(welt.datenbank(), ziel));
            } else {
                SqlSonde f(fremd);
                QVERIFY(f.ausfuehren(QStringLiteral("CREATE TABLE tag (id INTEGER PRIMARY KEY, name TEXT)")));
                QVERIFY(f.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('vorher-1')")));
            }
            schreiber.start(schreibabbruch, {ziel});
            QVERIFY(schreiber.waitForStarted());
            QByteArray gemeldet;
            QTRY_VERIFY_WITH_TIMEOUT((gemeldet += schreiber.readAllStandardOutput()).contains("MITTEN"), 30000);
            schreiber.kill();
            QVERIFY(schreiber.waitForFinished());
            if (eigenes) {
                // The catalogue as the killed run left it: half-written
                // pages, its journal beside it.
                QVERIFY(QFile::remove(welt.datenbank()));
                QVERIFY(QFile::copy(ziel, welt.datenbank()));
                QVERIFY(QFile::copy(ziel + endung, welt.datenbank() + endung));
            }
        } else if (art == QLatin1String("Ordner")) {
            endung = QStringLiteral("-journal");
        }
        const QString seitendatei = welt.datenbank() + endung;
        if (art == QLatin1String("fremdes Log") || art.startsWith(QLatin1String("fremdes heisses"))) {
            QVERIFY(QFile::copy(fremd + endung, seitendatei));
        } else if (art == QLatin1String("Verknuepfung")) {
            QVERIFY(QFile::link(fremd + endung, seitendatei));
        } else if (art == QLatin1String("Ordner")) {
            QVERIFY(dateiSchreiben(QDir(seitendatei).filePath(QStringLiteral("notiz.txt")), "im Ordner"));
        } else if (art == QLatin1String("1 GB duenn")) {
            QFile f(seitendatei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(1) << 30));
        }
        if (andererBenutzer)
            QCOMPARE(::lchown(QFile::encodeName(seitendatei).constData(), 4242, 4242), 0);
        const QByteArray seitendateiVorher = QFileInfo(seitendatei).isFile() && !QFileInfo(seitendatei).isSymLink()
                                                     && QFileInfo(seitendatei).size() < (1 << 20)
                                                     ? dateiLesen(seitendatei) : QByteArray();
        // Every file outside the data folder, byte for byte.
        QHash<QString, QByteArray> draussen;
        for (const QString& name : QDir(QFileInfo(fremd).absolutePath()).entryList(QDir::Files))
            draussen.insert(name, dateiLesen(QDir(QFileInfo(fremd).absolutePath()).filePath(name)));
        QVERIFY(!draussen.isEmpty() || art == QLatin1String("Ordner") || art == QLatin1String("1 GB duenn")
                || art.startsWith(QLatin1String("eigenes")));

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe + lauf.protokoll));
        // A log or journal of this user that SQLite would have applied, set
        // aside because SQLite's result was worse than the catalogue alone,
        // is told in a box; what is set aside for what it is (a link, a
        // folder, another user's file) only in the status line.
        const bool versuchtUndSchlechter = beiseite && !andererBenutzer && art.startsWith(QLatin1String("fremdes"));
        QCOMPARE(lauf.boxen().size(), versuchtUndSchlechter ? 1 : 0);

        // The catalogue the program ran on holds the work since the backup;
        // a change that was cut short is not in it.
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(), 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name LIKE 'abgebrochen-%'")).toInt(), 0);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf")).toInt(), 1);
        for (auto it = draussen.cbegin(); it != draussen.cend(); ++it)
            QCOMPARE(dateiLesen(QDir(QFileInfo(fremd).absolutePath()).filePath(it.key())), it.value());

        const QStringList roh = QDir(welt.sicherungen()).entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs);
        QCOMPARE(roh.size(), 1);
        const QDir rohkopie(QDir(welt.sicherungen()).filePath(roh.first()));
        const QString abgelegt = rohkopie.filePath(QStringLiteral("fremd_vesperon.sqlite3") + endung);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(abgelegt).constData(), &st) == 0, beiseite);
        const QString protokoll = welt.betriebsprotokoll();
        // The catalogue's own journal of another user is named as the
        // catalogue's, never as foreign.
        const bool eigenesFremdes = andererBenutzer && art == QLatin1String("eigenes heisses Journal");
        QCOMPARE(protokoll.contains(QStringLiteral("  [Begleitdateien]  Nicht zur Datenbank gehörend und vor dem Öffnen "
                                                   "beiseitegelegt: vesperon.sqlite3%1 (").arg(endung)),
                 beiseite && !eigenesFremdes);
        QCOMPARE(protokoll.contains(QStringLiteral("  [Begleitdateien]  Zur Datenbank gehörend, aber einem anderen "
                                                   "Benutzer: vesperon.sqlite3%1 - ").arg(endung)),
                 eigenesFremdes);
        if (!beiseite)
            return;
        QVERIFY2(protokoll.contains(rohkopie.path()), qPrintable(protokoll));
        QCOMPARE(st.st_uid, andererBenutzer ? uid_t(4242) : ::geteuid());
        if (art == QLatin1String("Verknuepfung")) {
            QVERIFY(S_ISLNK(st.st_mode));
            QCOMPARE(QFile::symLinkTarget(abgelegt), fremd + endung);
        } else if (art == QLatin1String("Ordner")) {
            QCOMPARE(dateiLesen(QDir(abgelegt).filePath(QStringLiteral("notiz.txt"))), QByteArray("im Ordner"));
        } else if (art == QLatin1String("1 GB duenn")) {
            // Moved, not copied: it costs the raw copy nothing.
            QCOMPARE(qint64(st.st_size), qint64(1) << 30);
            QVERIFY(qint64(st.st_blocks) * 512 < (qint64(1) << 20));
        } else {
            QCOMPARE(dateiLesen(abgelegt), seitendateiVorher);
        }
        QVERIFY(!QFileInfo::exists(welt.datenbank() + endung) && !QFileInfo(welt.datenbank() + endung).isSymLink());
        // Nothing of it comes back at the next start.
        const Lauf naechster = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(naechster.beendet && naechster.exitCode == 0 && naechster.boxen().isEmpty(), qPrintable(naechster.protokoll));
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(), 1);
    }

    // What is read of a journal or a log before the catalogue opens is its
    // facts, never a forecast of what SQLite does with it: a regular file of
    // this user beside the catalogue is the catalogue's own whatever it
    // holds (SQLite's trial on the raw copy decides), and it goes into the
    // raw copy exactly when SQLite would read anything of it.
    void zugehoerigkeitNachDemDateiformat_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<Begleitdateien::Grund>("grund");
        QTest::addColumn<bool>("mitInhalt");
        using G = Begleitdateien::Grund;
        QTest::newRow("Journal der Datenbank selbst") << "Journal eigen" << G::Keiner << true;
        QTest::newRow("Journal einer Kopie, Datenbank einen Schritt weiter") << "Journal Kopie 1" << G::Keiner << true;
        QTest::newRow("Journal einer Kopie, Datenbank drei Schritte weiter") << "Journal Kopie 3" << G::Keiner << true;
        QTest::newRow("Journal einer anderen Datenbank") << "Journal fremd" << G::Keiner << true;
        QTest::newRow("Journal mit genulltem Kopf") << "Journal kalt" << G::Keiner << false;
        QTest::newRow("leeres Journal") << "Journal leer" << G::Keiner << false;
        QTest::newRow("Log der Datenbank selbst") << "Log eigen" << G::Keiner << true;
        QTest::newRow("Log der Datenbank selbst, mit erster Seite") << "Log eigen gross" << G::Keiner << true;
        QTest::newRow("Log einer Kopie, Datenbank nicht im Log-Modus") << "Log Kopie" << G::Keiner << true;
        QTest::newRow("Log einer anderen Datenbank") << "Log fremd" << G::Keiner << true;
        QTest::newRow("Log schon zurueckgeschrieben") << "Log zurueck" << G::Keiner << true;
        QTest::newRow("Log nur mit Kopf") << "Log Kopf" << G::Keiner << false;
        QTest::newRow("leeres Log") << "Log leer" << G::Keiner << false;
    }

    void zugehoerigkeitNachDemDateiformat()
    {
        QFETCH(QString, lage);
        QFETCH(Begleitdateien::Grund, grund);
        QFETCH(bool, mitInhalt);
        QTemporaryDir ordner;
        const QString katalog = ordner.filePath(QStringLiteral("daten/vesperon.sqlite3"));
        const QString werkstatt = ordner.filePath(QStringLiteral("werkstatt"));
        QVERIFY(katalogMitInhalt(katalog));
        const QString endung = lage.startsWith(QLatin1String("Journal")) ? QStringLiteral("-journal")
                                                                         : QStringLiteral("-wal");
        const QString seitendatei = katalog + endung;
        if (lage == QLatin1String("Journal eigen") || lage == QLatin1String("Log eigen")) {
            QVERIFY(seitendateiBauen(katalog, werkstatt, endung, true, false));
        } else if (lage == QLatin1String("Journal Kopie 1") || lage == QLatin1String("Log Kopie")) {
            QVERIFY(seitendateiBauen(katalog, werkstatt, endung, false, false));
        } else if (lage == QLatin1String("Journal Kopie 3")) {
            QVERIFY(seitendateiBauen(katalog, werkstatt, endung, false, false));
            // Two more steps of the catalogue, taken without the journal.
            const QString abseits = werkstatt + QStringLiteral("/abseits");
            QVERIFY(QFile::rename(seitendatei, abseits));
            {
                SqlSonde s(katalog);
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('zwei')")));
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('drei')")));
            }
            QVERIFY(QFile::rename(abseits, seitendatei));
        } else if (lage == QLatin1String("Journal fremd") || lage == QLatin1String("Log fremd")) {
            const QString fremd = QDir(werkstatt).filePath(QStringLiteral("fremd.sqlite3"));
            QVERIFY(QDir().mkpath(werkstatt));
            SqlSonde f(fremd);
            QVERIFY(f.ausfuehren(QStringLiteral("CREATE TABLE tag (id INTEGER PRIMARY KEY, name TEXT)")));
            if (endung == QLatin1String("-wal")) {
                QVERIFY(f.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
                QVERIFY(f.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
                QVERIFY(f.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('fremd')")));
                // Even with the catalogue in write-ahead mode.
                QVERIFY(SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
                QVERIFY(kopieren(fremd + endung, seitendatei));
            } else {
                QVERIFY(f.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('fremd')")));
                QVERIFY(mittenAbbrechen(fremd));
                QVERIFY(kopieren(fremd + endung, seitendatei));
            }
        } else if (lage == QLatin1String("Journal kalt")) {
            QVERIFY(seitendateiBauen(katalog, werkstatt, endung, true, false));
            QFile f(seitendatei);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(QByteArray(28, '\0')), qint64(28));
        } else if (lage == QLatin1String("Journal leer") || lage == QLatin1String("Log leer")) {
            QVERIFY(dateiSchreiben(seitendatei, QByteArray()));
        } else if (lage == QLatin1String("Log eigen gross")) {
            QVERIFY(SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            SqlSonde s(katalog);
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            // Grows the file: the log holds a first page.
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('%1')").arg(QString(20000, QLatin1Char('g')))));
            QVERIFY(kopieren(katalog, werkstatt + QStringLiteral("/k")));
            QVERIFY(kopieren(seitendatei, werkstatt + QStringLiteral("/k-wal")));
        } else if (lage == QLatin1String("Log zurueck") || lage == QLatin1String("Log Kopf")) {
            QVERIFY(SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            SqlSonde s(katalog);
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(s.ausfuehren(nachDerKopie));
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA wal_checkpoint(%1)")
                                         .arg(lage.endsWith(QLatin1String("Kopf")) ? QStringLiteral("TRUNCATE")
                                                                                    : QStringLiteral("PASSIVE"))));
            if (lage.endsWith(QLatin1String("Kopf"))) {
                // A log begun anew: its header, no frame yet.
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('danach')")));
                QFile f(seitendatei);
                QVERIFY(f.resize(32));
            }
            QVERIFY(kopieren(katalog, werkstatt + QStringLiteral("/k")));
            QVERIFY(kopieren(seitendatei, werkstatt + QStringLiteral("/k-wal")));
        }
        if (lage == QLatin1String("Log eigen gross") || lage == QLatin1String("Log zurueck")
            || lage == QLatin1String("Log Kopf")) {
            // The state a kill left, with the connection gone.
            QVERIFY(kopieren(werkstatt + QStringLiteral("/k"), katalog));
            QVERIFY(kopieren(werkstatt + QStringLiteral("/k-wal"), seitendatei));
            QFile::remove(katalog + QStringLiteral("-shm"));
        }
        const QByteArray katalogVorher = dateiLesen(katalog);
        const QByteArray seitendateiVorher = dateiLesen(seitendatei);
        QVERIFY(QFileInfo::exists(seitendatei));

        const QList<Begleitdateien::Befund> befunde = Begleitdateien::pruefen(katalog);
        QCOMPARE(befunde.size(), 1);
        QCOMPARE(befunde.first().endung, endung);
        QCOMPARE(befunde.first().grund, grund);
        QCOMPARE(befunde.first().mitInhalt, mitInhalt);
        // Read, never changed.
        QCOMPARE(dateiLesen(katalog), katalogVorher);
        QCOMPARE(dateiLesen(seitendatei), seitendateiVorher);
    }

    // A log or journal SQLite changes nothing with (an empty log a tool
    // leaves, a log begun anew, a cold journal) needs no trial and no raw
    // copy: starts with it never push out the raw copies that hold real
    // evidence.
    void harmloseBegleitdateiOhneRohkopie_data()
    {
        QTest::addColumn<QString>("endung");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("leeres Log") << "-wal" << QByteArray();
        QTest::newRow("Log nur mit Kopf") << "-wal" << QByteArray("Kopf");
        QTest::newRow("leeres Journal") << "-journal" << QByteArray();
        QTest::newRow("Journal mit genulltem Kopf") << "-journal" << QByteArray(4096, '\0');
    }

    void harmloseBegleitdateiOhneRohkopie()
    {
        QFETCH(QString, endung);
        QFETCH(QByteArray, inhalt);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        if (inhalt == "Kopf") {
            // The header of a log begun anew, before its first frame.
            const QString werkzeug = welt.pfad(QStringLiteral("werkzeug.sqlite3"));
            SqlSonde w(werkzeug);
            QVERIFY(w.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            QVERIFY(w.ausfuehren(QStringLiteral("CREATE TABLE t (x)")));
            inhalt = dateiLesen(werkzeug + QStringLiteral("-wal")).left(32);
            QCOMPARE(inhalt.size(), 32);
        }
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        // Three raw copies of earlier starts, one with a log worth keeping.
        QStringList frueher;
        for (int tag = 1; tag <= 3; ++tag) {
            const QString ordner = QDir(welt.sicherungen()).filePath(QStringLiteral("rohkopie_2026010%1-090000").arg(tag));
            QVERIFY(kopieren(welt.datenbank(), QDir(ordner).filePath(QStringLiteral("vesperon.sqlite3"))));
            QVERIFY(dateiSchreiben(QDir(ordner).filePath(QStringLiteral("vesperon.sqlite3-journal")), "Beweis"));
            frueher << QFileInfo(ordner).fileName();
        }
        for (int start = 0; start < 3; ++start) {
            // The tool leaves it there again before every start.
            QVERIFY(dateiSchreiben(welt.datenbank() + endung, inhalt));
            const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
            QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
            QCOMPARE(lauf.boxen().size(), 0);
        }
        QCOMPARE(QDir(welt.sicherungen()).entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs, QDir::Name), frueher);
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
    }

    // What killed saves, exports, imports and package builds left behind
    // goes at the next start, and only that: names of our exact pattern,
    // never a file that was there before the run, never through a link,
    // never a build folder of a process that still runs.
    void arbeitsresteAufraeumen()
    {
        QTemporaryDir wurzel;
        const QDir w(wurzel.path());
        const QString datenordner = w.filePath(QStringLiteral("daten"));
        const QString export_ = w.filePath(QStringLiteral("export"));
        const QString temp = w.filePath(QStringLiteral("temp"));
        const QString draussen = w.filePath(QStringLiteral("draussen"));
        for (const QString& o : {datenordner, export_, temp, draussen})
            QVERIFY(QDir().mkpath(o));
        QVERIFY(dateiSchreiben(QDir(draussen).filePath(QStringLiteral("wichtig.txt")), "bleibt"));

        // A songbook export killed in the middle (its working copy with
        // journal, or the save file's copy of the final replacement), and a
        // playlist and a competition save killed while writing: their notes
        // and copies; beside them what is not their own, among it files of
        // a copy's form that were there before the runs began.
        const QString datenbank = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        const QStringList schonDa{QStringLiteral("Lieder.lumenviasongbook.backup"),
                                  QStringLiteral("sonntag.lumenviaplaylist.Alt001")};
        for (const QString& n : schonDa)
            QVERIFY(dateiSchreiben(QDir(export_).filePath(n), "eigen"));
        QStringList vermerke;
        for (const char* name : {"Lieder.lumenviasongbook", "sonntag.lumenviaplaylist", "quiz.lumenviawettbewerb"})
            vermerke << Arbeitsreste::vermerken(datenbank, QDir(export_).filePath(QLatin1String(name)));
        QVERIFY(!vermerke.contains(QString()));
        const QStringList weg{QStringLiteral(".Lieder.lumenviasongbook.Ab3xY9"),
                              QStringLiteral(".Lieder.lumenviasongbook.Ab3xY9-journal"),
                              QStringLiteral("Lieder.lumenviasongbook.LydKPo"),
                              QStringLiteral("sonntag.lumenviaplaylist.CwnJAu"),
                              QStringLiteral("quiz.lumenviawettbewerb.hgugLa")};
        const QStringList bleibt{QStringLiteral("Lieder.lumenviasongbook"), QStringLiteral(".Lieder.lumenviasongbook.kurz"),
                                 QStringLiteral(".Andere.lumenviasongbook.Ab3xY9"),
                                 QStringLiteral("Andere.lumenviasongbook.Ab3xY9"),
                                 QStringLiteral("sonntag.lumenviaplaylist.kurz"),
                                 QStringLiteral("quiz.lumenviawettbewerb.hgugLa.alt"),
                                 QStringLiteral("sonntag.lumenviaplaylist")};
        for (const QString& n : weg + bleibt)
            QVERIFY(dateiSchreiben(QDir(export_).filePath(n), "x"));
        QVERIFY(QFile::link(QDir(draussen).filePath(QStringLiteral("wichtig.txt")),
                            QDir(export_).filePath(QStringLiteral(".Lieder.lumenviasongbook.Lnk000"))));
        // Each run notes its working copies once they exist (the link is
        // none of them); a copy made after that is not its own.
        for (const QString& vermerk : std::as_const(vermerke))
            Arbeitsreste::kopienVermerken(vermerk);
        const QString spaeter = QDir(export_).filePath(QStringLiteral("quiz.lumenviawettbewerb.Sp4ter"));
        QVERIFY(dateiSchreiben(spaeter, "des Benutzers"));
        // A note of the same form naming another folder and a file there
        // that the program never made.
        QVERIFY(dateiSchreiben(QDir(draussen).filePath(QStringLiteral("wichtig.txt.Abc123")), "bleibt"));
        QVERIFY(dateiSchreiben(QDir(datenordner).filePath(QStringLiteral("laufende_exporte/0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a99.txt")),
                               QDir(draussen).filePath(QStringLiteral("wichtig.txt")).toUtf8() + '\n'));

        // Package builds: one of a process that is gone, one of a running
        // one, a link with the pattern's name, a name outside the pattern.
        QProcess kurz;
        kurz.start(QStringLiteral("true"), {});
        QVERIFY(kurz.waitForStarted(30000));
        const qint64 totePid = kurz.processId();
        QVERIFY(totePid > 0);
        QVERIFY(kurz.waitForFinished(30000));
        const QString toterBau = QDir(temp).filePath(QStringLiteral("lumenvia-paketbau-%1-Qw3rT5").arg(totePid));
        QVERIFY(dateiSchreiben(QDir(toterBau).filePath(QStringLiteral("paket.lumenviadesign")), "halb"));
        QVERIFY(QFile::link(draussen, QDir(toterBau).filePath(QStringLiteral("verweis"))));
        const QString lebenderBau = QDir(temp).filePath(QStringLiteral("lumenvia-paketbau-%1-Zx8cV2").arg(::getppid()));
        QVERIFY(QDir().mkpath(lebenderBau));
        const QString verweisBau = QDir(temp).filePath(QStringLiteral("lumenvia-paketbau-%1-Lnk000").arg(totePid));
        QVERIFY(QFile::link(draussen, verweisBau));
        const QString fremderName = QDir(temp).filePath(QStringLiteral("lumenvia-paketbau-fremd"));
        QVERIFY(QDir().mkpath(fremderName));

        // A design-set import killed before its set was in place; beside it
        // a set of the user's, a name outside the pattern and a link.
        const QDir designsets(QDir(datenordner).filePath(QStringLiteral("designsets")));
        const QString toterImport = designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a21"));
        QVERIFY(QDir().mkpath(toterImport));
        QVERIFY(dateiSchreiben(designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a22/designmap.json")),
                               "{}"));
        const QString zweiterImport = designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a22"));
        const QStringList designBleibt{QStringLiteral("abend/designmap.json"), QStringLiteral(".import-meins/notiz.txt")};
        for (const QString& n : designBleibt)
            QVERIFY(dateiSchreiben(designsets.filePath(n), "eigen"));
        QVERIFY(QFile::link(draussen, designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a23"))));

        const QStringList entfernt = Arbeitsreste::aufraeumen(datenordner, temp);
        QSet<QString> erwartet{toterBau, toterImport, zweiterImport};
        for (const QString& n : weg)
            erwartet.insert(QDir(export_).filePath(n));
        QCOMPARE(QSet<QString>(entfernt.cbegin(), entfernt.cend()), erwartet);
        for (const QString& n : bleibt + schonDa)
            QVERIFY2(QFileInfo::exists(QDir(export_).filePath(n)), qPrintable(n));
        QCOMPARE(dateiLesen(QDir(export_).filePath(schonDa.first())), QByteArray("eigen"));
        for (const QString& n : designBleibt)
            QVERIFY2(QFileInfo::exists(designsets.filePath(n)), qPrintable(n));
        QVERIFY(QFileInfo(designsets.filePath(QStringLiteral(".import-0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a23"))).isSymLink());
        QVERIFY(QFileInfo(QDir(export_).filePath(QStringLiteral(".Lieder.lumenviasongbook.Lnk000"))).isSymLink());
        QVERIFY(!QFileInfo::exists(toterBau));
        QVERIFY(QFileInfo::exists(lebenderBau) && QFileInfo(verweisBau).isSymLink() && QFileInfo::exists(fremderName));
        QCOMPARE(dateiLesen(QDir(draussen).filePath(QStringLiteral("wichtig.txt"))), QByteArray("bleibt"));
        QCOMPARE(dateiLesen(QDir(draussen).filePath(QStringLiteral("wichtig.txt.Abc123"))), QByteArray("bleibt"));
        QVERIFY(QFileInfo::exists(spaeter));
        // The note is done with; a second start finds nothing more.
        QCOMPARE(QDir(QDir(datenordner).filePath(QStringLiteral("laufende_exporte"))).entryList(QDir::Files).size(), 0);
        QVERIFY(Arbeitsreste::aufraeumen(datenordner, temp).isEmpty());
    }

    // A folder import killed half-way leaves thumbnails of files whose rows
    // were never stored (the file being stored and those decoded ahead).
    // The next start removes them before anything imports, and keeps every
    // thumbnail a row names.
    void abgebrochenerOrdnerimport_data()
    {
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("faeden");
        QTest::newRow("beim ersten Bild, nacheinander") << 0 << 0;
        QTest::newRow("nach drei von acht, nacheinander") << 3 << 0;
        QTest::newRow("nach drei von acht, vorausgelesen") << 3 << 2;
        QTest::newRow("beim letzten, vorausgelesen") << 7 << 2;
    }

    void abgebrochenerOrdnerimport()
    {
        QFETCH(int, gespeichert);
        QFETCH(int, faeden);
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        {
            Database db(welt.datenbank());
            QVERIFY(db.oeffnen());
        }
        const QString vorschau = QDir(welt.datenordner()).filePath(QStringLiteral("thumbnails"));
        const QString medien = welt.pfad(QStringLiteral("Bilder"));
        QVERIFY(QDir().mkpath(medien));
        for (int i = 1; i <= 8; ++i) {
            QImage bild(400, 300, QImage::Format_RGB32);
            bild.fill(QColor::fromHsv(i * 40, 200, 200));
            QVERIFY(bild.save(QDir(medien).filePath(QStringLiteral("bild%1.png").arg(i))));
        }
        const auto benannt = [&welt] {
            QSet<QString> namen;
            for (const QString& pfad :
                 SqlSonde(welt.datenbank()).liste(QStringLiteral("SELECT thumbnail_pfad FROM medienobjekt")))
                namen.insert(QFileInfo(pfad).fileName());
            return namen;
        };
        const auto vorhanden = [&vorschau] {
            const QStringList dateien = QDir(vorschau).entryList(QDir::Files);
            return QSet<QString>(dateien.begin(), dateien.end());
        };

        QProcess import;
        import.setProcessEnvironment(welt.umgebung(QStringLiteral("1")));
        import.start(QStringLiteral(LUMENVIA_ORDNERIMPORTABBRUCH),
                     {welt.datenbank(), vorschau, medien, QString::number(gespeichert), QString::number(faeden)});
        QVERIFY(import.waitForStarted());
        QByteArray gemeldet;
        QTRY_VERIFY2_WITH_TIMEOUT((gemeldet += import.readAllStandardOutput()).contains("MITTEN"),
                                  qPrintable(QString::fromLocal8Bit(gemeldet + import.readAllStandardError())),
                                  120000);
        import.kill();
        QVERIFY(import.waitForFinished());
        QCOMPARE(benannt().size(), gespeichert);
        // The cut left thumbnails that no row names.
        QVERIFY(!(vorhanden() - benannt()).isEmpty());

        QProcessEnvironment u = welt.umgebung(QStringLiteral("1"));
        const QString schliessen = welt.pfad(QStringLiteral("schliessen"));
        u.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), schliessen);
        QProcess start;
        welt.starten(start, pruefstart, u);
        QByteArray ausgabe;
        QTRY_VERIFY_WITH_TIMEOUT((ausgabe += start.readAllStandardOutput()).contains("FENSTER"), 300000);
        // With the window up, before the run's own end clears anything.
        const QSet<QString> namen = benannt();
        QCOMPARE(namen.size(), gespeichert);
        const auto sortiert = [](const QSet<QString>& menge) {
            QStringList liste(menge.begin(), menge.end());
            liste.sort();
            return liste;
        };
        QCOMPARE(sortiert(vorhanden()), sortiert(namen));
        QVERIFY(dateiSchreiben(schliessen, ""));
        const Lauf lauf = Umgebung::abwarten(start);
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TstStartbegleitdateien)
#include "tst_startbegleitdateien.moc"
