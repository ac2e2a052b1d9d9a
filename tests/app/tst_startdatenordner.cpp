// The data folder, its lock and the single instance; starts that cannot
// take the folder or the catalogue; whole starts from the first on.

#include "startwelt.h"
#include "app/einzelinstanz.h"
#include "app/programmstart.h"
#include "database/database.h"
#include "database/schemaerwartung.h"
#include "support/schreibsperre.h"
#include "support/sqlsonde.h"
#include "support/testuhr.h"
#include "support/vollerdatentraeger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// Starts the program against prepared data folders and checks what a user and a maintainer would
// find afterwards. Most tests lay out files in an Umgebung, run the test start as a separate
// process and compare the resulting Lauf (exit code, boxes, message log) with the operations log
// and the files left on disk. A few call Programmstart directly in the test process, and some let
// the test process itself play the running instance by holding the lock or the socket. The order
// of preparing, reading the old state, running and lifting write protection matters throughout.
// The metatype lets the error kind be a column of a test table.
Q_DECLARE_METATYPE(Sqlitefehler::Art)

namespace {

// Folders and files below `wurzel` that others may use, with their modes. A
// symbolic link's own mode means nothing; what it points to is looked at
// where it lies.
QStringList nichtPrivat(const QString& wurzel)
{
    // Each entry is a path with its mode in octal. An empty list means that nothing is open to
    // others, and a failed comparison with it names the offending paths.
    QStringList offen;
    const auto pruefen = [&offen](const QString& pfad) {
        // lstat looks at the entry itself, so a link is recognised as one and its target is not
        // judged in its place. The mask 077 keeps the bits of group and others: 0644 & 077 is 044
        // and gets listed as "644", while 0600 & 077 is 0 and passes. An entry that lstat cannot
        // read is passed over.
        struct stat st {};
        if (::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && !S_ISLNK(st.st_mode) && (st.st_mode & 077) != 0)
            offen << QStringLiteral("%1 %2").arg(pfad, QString::number(st.st_mode & 0777, 8));
    };
    // The iterator yields what lies below the folder but not the folder itself, so that one is
    // checked on its own.
    pruefen(wurzel);
    // Hidden brings in names that begin with a dot, System brings in sockets and dangling links.
    // Without FollowSymlinks the walk does not descend into linked folders, so it stays inside the
    // tree.
    QDirIterator it(wurzel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        pruefen(it.next());
    return offen;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first to fill the table for its namesake. Tests that need a data folder build their own Umgebung
// as a local object, so none depends on files another one left.
class TstStartdatenordner : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots. If the check fails here, Qt Test runs none of the tests, so a
    // missing requirement shows up once and not as a row of misleading failures.
    void initTestCase()
    {
        QVERIFY(startweltPruefen());
    }

    // The two flags are never set together: either the folder is too open, or the files in it are,
    // or nothing exists yet and the start makes everything itself. datenordnerPrivat relies on
    // that when it chooses the log entry to expect.
    void datenordnerPrivat_data()
    {
        QTest::addColumn<bool>("zuOffen");
        QTest::addColumn<bool>("alteDateien");
        QTest::newRow("erster Start") << false << false;
        QTest::newRow("bestehender Ordner fuer alle offen") << true << false;
        QTest::newRow("Dateien einer aelteren Version mit 0644") << false << true;
    }

    // Under umask 000 every folder and file the program makes is its user's
    // alone, and a data folder open to others is closed with a note.
    void datenordnerPrivat()
    {
        QFETCH(bool, zuOffen);
        QFETCH(bool, alteDateien);
        Umgebung welt;
        // Lies outside the data folder but inside the same Umgebung, so it can serve as a link's
        // target that the start must leave alone.
        const QString draussen = welt.pfad(QStringLiteral("draussen.txt"));
        if (alteDateien) {
            // An older version left its files readable for everyone; a link
            // in the folder points at a file that is none of ours.
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            QVERIFY(dateiSchreiben(QDir(welt.datenordner()).filePath(QStringLiteral("betriebsprotokoll.txt")), "alt\n"));
            QVERIFY(dateiSchreiben(QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20260101-080000.sqlite3")),
                                   dateiLesen(welt.datenbank())));
            QVERIFY(dateiSchreiben(draussen, "fremd"));
            // If the program tightened modes through links, this one would carry the change to the
            // file outside. The check of that file's permissions after the run would then fail.
            QVERIFY(QFile::link(draussen, QDir(welt.datenordner()).filePath(QStringLiteral("verweis.txt"))));
            // Modes are set with chmod because it is not subject to the umask of the test process.
            // Each file therefore has exactly 0644 when the start meets it.
            for (const QString& datei : {welt.datenbank(), draussen,
                                         QDir(welt.datenordner()).filePath(QStringLiteral("betriebsprotokoll.txt")),
                                         QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20260101-080000.sqlite3"))})
                QCOMPARE(::chmod(QFile::encodeName(datei).constData(), 0644), 0);
        }
        if (zuOffen) {
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            // The catalogue is made private first, so that the folder's own mode is what stands
            // open in this row.
            QVERIFY(QFile::setPermissions(welt.datenbank(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(::chmod(QFile::encodeName(welt.datenordner()).constData(), 0777), 0);
        }
        // With a umask of 0 nothing is taken away from the mode a program asks for when it creates
        // something. A file created without care for its mode would show up in nichtPrivat, where
        // a strict umask would have hidden it.
        const Lauf lauf = welt.ausfuehrenMitUmask(pruefstart, welt.umgebung(QStringLiteral("1")), 0);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe));
        // Proves that the start came far enough to make its subfolders, so the search for open
        // entries has something to look at.
        QVERIFY(QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("thumbnails"))));
        QCOMPARE(nichtPrivat(welt.datenordner()), QStringList());
        QCOMPARE(nichtPrivat(welt.pfad(QStringLiteral("config"))), QStringList());
        const QString protokoll = welt.betriebsprotokoll();
        if (zuOffen) {
            // The catalogue was there before the start, so one backup of it is expected.
            QCOMPARE(dateinamen(welt.sicherungen()).size(), 1);
            QVERIFY2(protokoll.contains(QStringLiteral("  [Datenordner]  Der Datenordner %1 war auch für andere "
                                                       "Benutzer zugänglich (Rechte 777); er ist jetzt nur noch für den "
                                                       "eigenen Benutzer zugänglich (Rechte 700).")
                                                .arg(welt.datenordner())),
                     qPrintable(protokoll));
        } else if (alteDateien) {
            QVERIFY2(protokoll.contains(QStringLiteral("  [Datenordner]  Nur noch für den eigenen Benutzer lesbar "
                                                       "gemacht: ")),
                     qPrintable(protokoll));
            // Qt writes permissions as hex digits for owner, current user, group and others.
            // 0x0777 leaves out the owner digit, so 0x0644 means the link's target still has its
            // 0644. The catalogue on the next line is compared on all four digits: 0x6600 is read
            // and write for owner and user and nothing for group and others, which is mode 0600.
            QCOMPARE(QFileInfo(draussen).permissions() & 0x0777, QFileDevice::Permissions(0x0644));
            QCOMPARE(QFileInfo(welt.datenbank()).permissions() & 0x7777, QFileDevice::Permissions(0x6600));
        } else {
            // A folder the program has just made is private from the beginning, so there is
            // nothing to close and nothing to note.
            QVERIFY(!protokoll.contains(QStringLiteral("[Datenordner]")));
        }
    }

    void startVerweigert_data()
    {
        // The word in "art" selects the preparation in startVerweigert. Both "-gesperrt" values
        // end in its last branch and use a Schreibsperre, the others build their situation with
        // ordinary files and modes.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("grund");
        // The box says it in the interface's words, the logs in the program's own.
        QTest::addColumn<QString>("imKasten");
        QTest::newRow("Datenordner schreibgeschuetzt") << QStringLiteral("ordner-gesperrt")
                                                       << QStringLiteral("ist schreibgeschützt")
                                                       << QStringLiteral("ist schreibgeschützt");
        // Its owner took the write right away; root, who runs the tests,
        // could still write there, so only the mode bits can tell.
        QTest::newRow("Datenordner 0555") << QStringLiteral("ordner-0555") << QStringLiteral("ist schreibgeschützt")
                                          << QStringLiteral("ist schreibgeschützt");
        QTest::newRow("Datenordner ist eine Datei") << QStringLiteral("ordner-datei")
                                                    << QStringLiteral("ist eine Datei, kein Ordner")
                                                    << QStringLiteral("ist eine Datei, kein Ordner");
        QTest::newRow("Datenbankdatei schreibgeschuetzt") << QStringLiteral("datei-gesperrt")
                                                          << QStringLiteral("Die Datenbankdatei ist schreibgeschützt: ")
                                                          << QStringLiteral("ist schreibgeschützt.");
        QTest::newRow("fremde SQLite-Datei") << QStringLiteral("fremd")
                                             << QStringLiteral("Die Datei ist keine Lumenvia-Datenbank: ")
                                             << QStringLiteral("ist keine vollständige Lumenvia-Datenbank");
    }

    void startVerweigert()
    {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        QFETCH(QString, imKasten);
        Umgebung welt;
        // Declared after welt, so a check that fails and leaves the test early destroys the write
        // protection before the Umgebung whose files it covers.
        std::unique_ptr<Schreibsperre> sperre;
        if (art == QLatin1String("ordner-datei")) {
            // A plain file takes the place of the data folder. The catalogue's path then cannot
            // exist, and reading it gives an empty array both before and after the run.
            QVERIFY(dateiSchreiben(welt.datenordner(), "kein Ordner"));
        } else if (art == QLatin1String("ordner-0555")) {
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            QCOMPARE(::chmod(QFile::encodeName(welt.datenordner()).constData(), 0555), 0);
        } else if (art == QLatin1String("fremd")) {
            // SQLite creates a missing database file but not a missing folder. The single table
            // makes this a valid database that has nothing of the program's schema.
            QVERIFY(QDir().mkpath(welt.datenordner()));
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE rechnung (betrag REAL)")));
        } else {
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            // The immutable attribute set by chattr +i stops root as well, which mode bits do not.
            // On a folder it prevents new entries, on a file any change of its content.
            sperre = std::make_unique<Schreibsperre>(art == QLatin1String("ordner-gesperrt") ? welt.datenordner()
                                                                                            : welt.datenbank());
            if (!sperre->aktiv())
                QSKIP("chattr +i is not available here");
        }
        // Taken after all preparation and directly before the run, so a difference at the end can
        // only come from the refused start.
        const QByteArray vorher = dateiLesen(welt.datenbank());

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        // Lifted as soon as the run is over and ahead of the checks, since a failing check leaves
        // the test at once.
        sperre.reset();
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        QVERIFY2(lauf.protokoll.contains(QStringLiteral("Datenbank konnte nicht geoeffnet werden:"))
                         && lauf.protokoll.contains(grund),
                 qPrintable(lauf.protokoll));
        const auto boxen = lauf.boxen();
        // Exactly one box: the refusal is told once, not again by later steps of the start.
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
        QVERIFY2(boxen.first().second.contains(imKasten), qPrintable(boxen.first().second));
        QVERIFY(!lauf.fensterGezeigt());
        QCOMPARE(dateiLesen(welt.datenbank()), vorher);
        if (art == QLatin1String("ordner-0555")) {
            // Refused as it is: not made writable, nothing made inside.
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(welt.datenordner()).constData(), &st), 0);
            // The mask 07777 includes the setuid, setgid and sticky bits, so the comparison covers
            // every mode bit of the folder and not just read, write and execute.
            QCOMPARE(st.st_mode & 07777, mode_t(0555));
            QCOMPARE(dateinamen(welt.datenordner()).join(QLatin1Char(',')), QStringLiteral("vesperon.sqlite3"));
            // Gives the owner the write right back, because without it the entries of this folder
            // could not be deleted by an ordinary user.
            QCOMPARE(::chmod(QFile::encodeName(welt.datenordner()).constData(), 0700), 0);
        }
        // Where the folder can be written, the operations log has the reason too.
        if (art == QLatin1String("datei-gesperrt") || art == QLatin1String("fremd")) {
            // The other rows are left out because their data folder takes no new files, so the log
            // could not have been written there.
            const QString protokoll = welt.betriebsprotokoll();
            QVERIFY2(protokoll.contains(QStringLiteral("  [Programmstart]  Datenbank konnte nicht geoeffnet werden: "))
                             && protokoll.contains(grund),
                     qPrintable(protokoll));
        }
    }

    // What the box says for each kind of failure to open: the program's
    // words with what to do, never the driver's own, decided by the kind
    // alone whatever the driver's text says.
    void oeffnenFehlerErklaert_data()
    {
        QTest::addColumn<Sqlitefehler::Art>("art");
        QTest::addColumn<QString>("anfang");
        using A = Sqlitefehler::Art;
        // No database is made at this path. oeffnenFehlerErklaert builds the same path again, and
        // the two must stay alike because it is part of the expected beginnings.
        const QString pfad = QDir(QDir::tempPath()).filePath(QStringLiteral("vesperon.sqlite3"));
        QTest::newRow("gesperrt") << A::Gesperrt
                                  << QStringLiteral("Die Datenbank %1 wird gerade von einem anderen Programm benutzt").arg(pfad);
        QTest::newRow("keine Datenbank") << A::KeineDatenbank << QStringLiteral("Die Datei %1 ist keine Datenbank").arg(pfad);
        QTest::newRow("beschaedigt") << A::Beschaedigt << QStringLiteral("Die Datenbank %1 ist beschädigt.").arg(pfad);
        // SQLite's "full" with room on the disk (a test write there
        // succeeds): a damaged page, never a full disk.
        QTest::newRow("SQLite meldet voll, Platz ist da") << A::Voll
                                                          << QStringLiteral("Die Datenbank %1 ist beschädigt.").arg(pfad);
        QTest::newRow("schreibgeschuetzt") << A::Schreibgeschuetzt
                                           << QStringLiteral("Die Datenbank %1 ist schreibgeschützt.").arg(pfad);
        QTest::newRow("fremde Datei") << A::Fremd
                                      << QStringLiteral("Die Datei %1 ist keine vollständige Lumenvia-Datenbank").arg(pfad);
        QTest::newRow("nicht zu oeffnen") << A::Unzugaenglich
                                          << QStringLiteral("Die Datenbank %1 ließ sich nicht öffnen: Datei oder Ordner").arg(pfad);
        // This row and the next expect the same beginning: an input or output error has no wording
        // of its own and is explained like any other failure.
        QTest::newRow("anderes") << A::Sonstiges
                                 << QStringLiteral("Die Datenbank %1 ließ sich nicht öffnen oder nicht auf den Stand").arg(pfad);
        QTest::newRow("Ein-/Ausgabe") << A::EinAusgabe
                                      << QStringLiteral("Die Datenbank %1 ließ sich nicht öffnen oder nicht auf den Stand").arg(pfad);
    }

    void oeffnenFehlerErklaert()
    {
        QFETCH(Sqlitefehler::Art, art);
        QFETCH(QString, anfang);
        // Words that would have meant something else to a reader of texts.
        const QString treibertext = QStringLiteral("database is locked; file is not a database; malformed");
        // The driver's text names a lock, a foreign file and damage all at once. A decision made
        // from the text would give the row "schreibgeschuetzt", for example, one of those three
        // explanations, whereas the kind alone leads to "ist schreibgeschützt."
        const QString text = Programmstart::oeffnenFehlerErklaeren(
                QDir(QDir::tempPath()).filePath(QStringLiteral("vesperon.sqlite3")), art, treibertext);
        QVERIFY2(text.startsWith(anfang), qPrintable(text));
        QVERIFY2(!text.contains(treibertext), qPrintable(text));
    }

    // The same for whole starts: the box speaks German, the driver's text
    // is in the message and operations logs.
    void oeffnenFehlerBeimStart_data()
    {
        // The column "treibertext" is checked in both directions: it must be missing from the box
        // and present in the message log and the operations log.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("imKasten");
        QTest::addColumn<QString>("treibertext");
        QTest::newRow("keine Datenbank") << QStringLiteral("rauschen") << QStringLiteral("ist keine Datenbank")
                                         << QStringLiteral("file is not a database");
        QTest::newRow("beschaedigt") << QStringLiteral("beschaedigt") << QStringLiteral("ist beschädigt.")
                                     << QStringLiteral("malformed");
        // The file has one table with a name from the program's schema, so creating the schema
        // runs into it and the driver reports that the table already exists.
        QTest::newRow("eigene Tabelle in fremder Datei") << QStringLiteral("teilweise")
                                                          << QStringLiteral("ist keine vollständige Lumenvia-Datenbank")
                                                          << QStringLiteral("already exists");
        QTest::newRow("von anderem Programm gesperrt") << QStringLiteral("gesperrt")
                                                       << QStringLiteral("von einem anderen Programm benutzt")
                                                       << QStringLiteral("database is locked");
    }

    void oeffnenFehlerBeimStart()
    {
        QFETCH(QString, art);
        QFETCH(QString, imKasten);
        QFETCH(QString, treibertext);
        Umgebung welt;
        QProcess sperrer;
        if (art == QLatin1String("rauschen")) {
            // The content must not be empty: SQLite takes an empty file for a new database. 4096
            // bytes that do not begin with SQLite's header are refused as no database at all.
            QVERIFY(dateiSchreiben(welt.datenbank(), QByteArray(4096, 'x')));
        } else if (art == QLatin1String("beschaedigt")) {
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            // The table list on the first page is overwritten behind the header.
            QFile f(welt.datenbank());
            // ReadWrite keeps the existing content, where WriteOnly alone would cut the file to
            // nothing. SQLite's file header takes the first 100 bytes. Writing from offset 100 to
            // 3099 leaves it intact, so the file is still recognised as a database and then found
            // damaged.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(100));
            QCOMPARE(f.write(QByteArray(3000, '\x5a')), qint64(3000));
        } else if (art == QLatin1String("teilweise")) {
            QVERIFY(QDir().mkpath(welt.datenordner()));
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE playlist (id INTEGER PRIMARY KEY)")));
        } else {
            // Another program in the middle of a long write holds the file.
            QVERIFY(katalogMitInhalt(welt.datenbank()));
            // The start must not run before the other process really holds the file, so the test
            // waits for its marker. The output is collected across reads because the marker may
            // arrive in pieces.
            sperrer.start(schreibabbruch, {welt.datenbank()});
            QVERIFY(sperrer.waitForStarted());
            QByteArray gemeldet;
            QTRY_VERIFY_WITH_TIMEOUT((gemeldet += sperrer.readAllStandardOutput()).contains("MITTEN"), 30000);
        }
        const QByteArray vorher = dateiLesen(welt.datenbank());

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt), 60000);
        // The locking process is ended and waited for before the first check, so a check that
        // fails does not leave it holding the file.
        if (sperrer.state() != QProcess::NotRunning) {
            sperrer.kill();
            sperrer.waitForFinished();
        }
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
        const QString text = boxen.first().second;
        QVERIFY2(text.startsWith(QStringLiteral("Datenbank konnte nicht geöffnet werden:\n")) && text.contains(imKasten)
                         && text.contains(QDir::toNativeSeparators(welt.datenbank())),
                 qPrintable(text));
        // "Unable to" is how Qt's SQLite driver begins its own messages, so this also catches
        // driver text other than the part named in the row.
        QVERIFY2(!text.contains(treibertext) && !text.contains(QLatin1String("Unable to")), qPrintable(text));
        QVERIFY2(lauf.protokoll.contains(treibertext), qPrintable(lauf.protokoll));
        QVERIFY2(welt.betriebsprotokoll().contains(treibertext), qPrintable(welt.betriebsprotokoll()));
        // In the locked case the other process was itself writing to the catalogue and was killed
        // in the middle. The bytes then say nothing about what the start did, so they are not
        // compared.
        if (art != QLatin1String("gesperrt"))
            QCOMPARE(dateiLesen(welt.datenbank()), vorher);
    }

    // A start on a full disk names the full disk, in German with what to
    // do, and leaves the catalogue as it was; once space is freed the
    // program starts.
    void startAufVollemDatentraeger_data()
    {
        QTest::addColumn<bool>("alteSperre");
        QTest::newRow("ohne Sperrdatei") << false;
        QTest::newRow("Sperrdatei eines abgebrochenen Laufs") << true;
    }

    void startAufVollemDatentraeger()
    {
        QFETCH(bool, alteSperre);
        Umgebung welt;
        // Has to be in place before the catalogue is created: a file system mounted over a folder
        // hides what was in it, and the start would then find an empty data folder.
        VollerDatentraeger platte(welt.pfad(QStringLiteral("data")), 8192);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        if (alteSperre) {
            // The lock file of a run that was killed: its process is gone.
            QProcess kurz;
            // A command that ends at once supplies a process id that was real and is now free. The
            // id is read before waitForFinished, because QProcess reports 0 once the process has
            // ended.
            kurz.start(QStringLiteral("true"), {});
            QVERIFY(kurz.waitForStarted(30000));
            const qint64 pid = kurz.processId();
            QVERIFY(kurz.waitForFinished(30000));
            // The lines are process id, program name and host name. The name of this computer is
            // needed so that the id can be looked up here; with a foreign host name the start
            // would take the path tested in sperrdateiEinesAnderenRechners.
            QVERIFY(dateiSchreiben(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock")),
                                   QStringLiteral("%1\nlumenvia\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8()));
        }
        // Filled after the catalogue and the old lock file are written, since neither could be
        // made on a full disk.
        QVERIFY(platte.fuellen());
        const QByteArray vorher = dateiLesen(welt.datenbank());

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt), 60000);
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        const QString text = boxen.first().second;
        // The full disk is named by the folder that lies on it.
        QVERIFY2(text.contains(QStringLiteral("\nAuf dem Datenträger ist kein Platz mehr. Bitte Speicherplatz "
                                              "freigeben"))
                         && text.endsWith(QStringLiteral("Voll ist der Datenträger mit dem Ordner:\n%1")
                                                  .arg(welt.datenordner())),
                 qPrintable(text));
        // A full disk makes writing the lock file or a backup fail too. Naming those would send
        // the reader after a consequence, so the box has to speak of the disk alone.
        QVERIFY2(!text.contains(QLatin1String("Sicherung")) && !text.contains(QLatin1String("Sperrdatei")),
                 qPrintable(text));
        QVERIFY2(lauf.protokoll.contains(QStringLiteral("kein Platz auf dem Datenträger")), qPrintable(lauf.protokoll));
        QVERIFY(!lauf.fensterGezeigt());
        QCOMPARE(dateiLesen(welt.datenbank()), vorher);
        // The start that gave up leaves no lock of its own behind.
        if (!alteSperre)
            QVERIFY(!QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock"))));

        // The same folder is used again without repair. Success here shows that the refused start
        // left nothing behind that blocks the next one.
        platte.leeren();
        const Lauf danach = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(danach.beendet && danach.exitCode == 0, qPrintable(danach.protokoll));
        QVERIFY2(danach.fensterGezeigt(), qPrintable(danach.ausgabe));
    }

    // Room for the catalogue's work, but not for its backup: the start goes
    // on and says in the full-disk words that no backup was made.
    void startOhneSicherungAufVollemDatentraeger()
    {
        Umgebung welt;
        VollerDatentraeger platte(welt.pfad(QStringLiteral("data")), 8192);
        if (!platte.aktiv())
            QSKIP("a tmpfs cannot be mounted here");
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        // Makes the catalogue too large for the space left later: hex(randomblob(500)) is 1000
        // characters, so 400 rows add roughly 400,000 bytes of names. The running number keeps the
        // names distinct.
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                "INSERT INTO tag (name) SELECT 'gross-' || i || '-' || hex(randomblob(500)) FROM n")));
        const QString platzhalter = welt.pfad(QStringLiteral("data/platzhalter.bin"));
        // The space is reserved first, the rest of the disk filled, and the placeholder removed
        // again. That leaves about 512 KiB for the lock, the logs and the catalogue's own work, in
        // which the backup must not fit. The row count above, the blob size and this size depend
        // on one another and have to be changed together.
        QVERIFY(dateiSchreiben(platzhalter, QByteArray(512 * 1024, 'p')));
        QVERIFY(platte.fuellen());
        QVERIFY(QFile::remove(platzhalter));

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt), 60000);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(lauf.fensterGezeigt());
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("Vor diesem Start konnte keine Sicherung der Datenbank "
                                                                "angelegt werden.\n\nAuf dem Datenträger ist kein Platz "
                                                                "mehr.")),
                 qPrintable(boxen.first().second));
        // Here the folder named is the one for the backups, since writing there is what failed. A
        // start that is refused altogether names the data folder.
        QVERIFY2(boxen.first().second.endsWith(QStringLiteral("Voll ist der Datenträger mit dem Ordner:\n%1")
                                                       .arg(welt.sicherungen())),
                 qPrintable(boxen.first().second));
        // A backup that ran out of space must not remain as a partial file, which a later start
        // could take for a usable one.
        QCOMPARE(dateinamen(welt.sicherungen()), QStringList());
        QVERIFY(welt.betriebsprotokoll().contains(QStringLiteral("(kein Platz auf dem Datenträger: ")));
    }

    // The list "boxen" gives the expected boxes in order. "frage" is a marker for the question
    // whether to remove the lock file, and any other entry is a piece of text the box must
    // contain. Where boxes are switched off nobody can be asked, so the row expects no box, no
    // removal and exit code 1.
    void sperrdateiVerwaist_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<std::optional<QString>>("keineFehlerboxen");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<int>("exitCode");
        const std::optional<QString> mitBoxen;
        const std::optional<QString> ohneBoxen(QStringLiteral("1"));
        QTest::newRow("leer, entfernen") << QStringLiteral("leer") << mitBoxen << false
                                         << QStringLiteral("ihr Inhalt ist leer oder unlesbar")
                                         << QStringList{QStringLiteral("frage")} << 0;
        QTest::newRow("leer, abbrechen") << QStringLiteral("leer") << mitBoxen << true
                                         << QStringLiteral("ihr Inhalt ist leer oder unlesbar")
                                         << QStringList{QStringLiteral("frage"), QStringLiteral("solange die Sperrdatei besteht")} << 1;
        QTest::newRow("leer, ohne Rueckfrage") << QStringLiteral("leer") << ohneBoxen << false
                                               << QStringLiteral("ihr Inhalt ist leer oder unlesbar") << QStringList() << 1;
        QTest::newRow("ein Ordner, nicht zu entfernen") << QStringLiteral("ordner") << mitBoxen << false
                                                        << QStringLiteral("sie ist ein Ordner")
                                                        << QStringList{QStringLiteral("frage"), QStringLiteral("nicht entfernt")} << 1;
        QTest::newRow("schreibgeschuetzt, toter Prozess") << QStringLiteral("schreibgeschuetzt") << mitBoxen << false
                                                          << QStringLiteral("sie ist schreibgeschützt")
                                                          << QStringList{QStringLiteral("frage"), QStringLiteral("nicht entfernt")} << 1;
    }

    // A lock file that no running instance holds and that cannot be taken
    // over: the operator learns which file it is and why, may let it be
    // removed, and is otherwise told which file to delete.
    void sperrdateiVerwaist()
    {
        QFETCH(QString, art);
        QFETCH(std::optional<QString>, keineFehlerboxen);
        QFETCH(bool, abbrechen);
        QFETCH(QString, grund);
        QFETCH(QStringList, boxen);
        QFETCH(int, exitCode);
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        const QString sperrdatei = QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock"));
        // Declared after welt so that it is gone before the Umgebung if a check ends the test
        // early.
        std::unique_ptr<Schreibsperre> schutz;
        if (art == QLatin1String("ordner")) {
            // The folder inside makes the lock path a folder that is not empty. A plain delete
            // fails on it, which leads to the second box even though removal was agreed to.
            QVERIFY(QDir().mkpath(QDir(sperrdatei).filePath(QStringLiteral("inhalt"))));
        } else if (art == QLatin1String("leer")) {
            QVERIFY(dateiSchreiben(sperrdatei, QByteArray()));
        } else {
            // A process id that cannot be running.
            QVERIFY(dateiSchreiben(sperrdatei, "2147483646\nlumenvia\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
            // A lock left by a dead process on this computer would normally be taken over. The
            // protection prevents that, so the question has to be asked and the removal then
            // fails. The process id 2147483646 lies far above the 4194304 that Linux allows at
            // most.
            schutz = std::make_unique<Schreibsperre>(sperrdatei);
            if (!schutz->aktiv())
                QSKIP("chattr +i is not available here");
        }
        QProcessEnvironment u = welt.umgebung(keineFehlerboxen);
        if (abbrechen)
            u.insert(QStringLiteral("PRUEFSTART_ABBRECHEN"), QStringLiteral("1"));
        const Lauf lauf = welt.ausfuehren(pruefstart, u);
        schutz.reset();
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, exitCode);
        QCOMPARE(lauf.fensterGezeigt(), exitCode == 0);
        // Used twice below: the sentence must appear in the message log in all rows and must open
        // the question box where one is shown.
        const QString beschreibung = QStringLiteral("Die Sperrdatei %1 stammt von keinem laufenden Lumenvia, lässt sich "
                                                    "aber nicht übernehmen: %2.")
                                             .arg(sperrdatei, grund);
        QVERIFY2(lauf.protokoll.contains(beschreibung), qPrintable(lauf.protokoll));
        const auto gezeigt = lauf.boxen();
        // The counts are compared first. A mismatch leaves the test here, so the loop can read
        // both lists at the same index.
        QCOMPARE(gezeigt.size(), boxen.size());
        for (int i = 0; i < boxen.size(); ++i) {
            const QString& text = gezeigt.at(i).second;
            if (boxen.at(i) == QLatin1String("frage")) {
                QVERIFY2(text.startsWith(beschreibung + QStringLiteral("\n\nEs antwortet kein laufendes Lumenvia.")),
                         qPrintable(text));
            } else {
                // Whenever the lock file stays, the box must end the reader's search by giving the
                // full path to delete, whether the removal was declined or failed.
                QVERIFY2(text.contains(boxen.at(i)) && text.contains(QStringLiteral("Löschen Sie die Datei\n") + sperrdatei),
                         qPrintable(text));
            }
        }
        // Getting past the lock comes before the catalogue is touched: a start that ends at the
        // lock must not have created a database.
        if (exitCode == 0)
            QVERIFY(QFileInfo::exists(welt.datenbank()));
        else
            QVERIFY(!QFileInfo::exists(welt.datenbank()));
    }

    // A running instance that takes the request but never answers (stopped,
    // hanging): its own message, not one about an older version.
    void laufendeInstanzAntwortetNicht()
    {
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        // The lock is held by the test process, so the process id the box must name further down
        // is the test's own.
        QLockFile sperre(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock")));
        QVERIFY(sperre.tryLock(0));
        // The temporary object only supplies the socket address that belongs to this data folder.
        // The started process has to arrive at the same address for the two to meet.
        const QString adresse = EinzelInstanz(welt.datenordner()).serveradresse;
        QVERIFY(QDir().mkpath(QFileInfo(adresse).absolutePath()));
        QVERIFY(QFile::setPermissions(QFileInfo(adresse).absolutePath(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // A socket file left at this address would make listen fail, so it is cleared first.
        QLocalServer::removeServer(adresse);
        QLocalServer stumm;
        // The connection is accepted, but nothing in this test reads the request or replies. That
        // separates this case from zweiterStartOhneAntwort, where no socket exists.
        QVERIFY(stumm.listen(adresse));

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        // Handing over to a running instance counts as a proper end, even when the answer stays
        // out. The box carries the problem, not the exit code.
        QCOMPARE(lauf.exitCode, 0);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia läuft bereits"));
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("Lumenvia läuft bereits, antwortet aber nicht.\n\n")),
                 qPrintable(boxen.first().second));
        QVERIFY(boxen.first().second.contains(QStringLiteral("(Prozess %1)").arg(QCoreApplication::applicationPid())));
        QVERIFY(!boxen.first().second.contains(QStringLiteral("ältere Version")));
        QVERIFY(lauf.protokoll.contains(
                QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben (keine Antwort).")));
        // The second start gave way before opening the catalogue, so none was created.
        QVERIFY(!QFileInfo::exists(welt.datenbank()));
    }

    // A data folder brought from another computer with that computer's lock
    // file: the start removes it, notes that, and runs.
    void sperrdateiEinesAnderenRechners()
    {
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        // The process id 3141 may belong to anything on this computer. The host name in the third
        // line is what shows that the lock came from elsewhere.
        QVERIFY(dateiSchreiben(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock")),
                               "3141\nlumenvia\nalter-pc-im-buero\n"));
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe));
        // Unlike the orphaned locks in sperrdateiVerwaist, this one is removed without asking. The
        // trace of it is the entry in the operations log.
        QVERIFY(lauf.boxen().isEmpty());
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY2(protokoll.contains(QStringLiteral("  [Einzelinstanz]  Sperrdatei des Rechners \"alter-pc-im-buero\" "
                                                   "(Prozess 3141) entfernt")),
                 qPrintable(protokoll));
    }

    void uebernahme_data()
    {
        // "kopiert" is both the value datenbankUebernehmen must return and the switch for the
        // message expected from it. It is true only where a former database exists and no own one
        // does.
        QTest::addColumn<bool>("frueherVorhanden");
        QTest::addColumn<bool>("eigeneVorhanden");
        QTest::addColumn<bool>("kopiert");
        QTest::newRow("nur die fruehere") << true << false << true;
        QTest::newRow("beide: die eigene bleibt") << true << true << false;
        QTest::newRow("keine") << false << false << false;
    }

    void uebernahme()
    {
        QFETCH(bool, frueherVorhanden);
        QFETCH(bool, eigeneVorhanden);
        QFETCH(bool, kopiert);
        Umgebung welt;
        // datenbankUebernehmen runs in the test process here, so the environment of that process
        // has to be redirected and put back afterwards.
        const QByteArray vorher = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(welt.pfad(QStringLiteral("data"))));
        QCoreApplication::setApplicationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        // The standard location is made of XDG_DATA_HOME, organisation and application name. This
        // check makes sure it falls inside the Umgebung before anything is looked up or copied;
        // otherwise the call would work in the real user's folder.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), welt.datenordner());

        const QString frueher = QDir(welt.frueherOrdner()).filePath(QStringLiteral("vesperon.sqlite3"));
        if (frueherVorhanden) {
            QVERIFY(dateiSchreiben(frueher, "fruehere Datenbank"));
            // Lies beside the former database so that the check further down can show it is not
            // brought along.
            QVERIFY(dateiSchreiben(frueher + QStringLiteral("-wal"), "Seitenprotokoll"));
        }
        if (eigeneVorhanden)
            QVERIFY(dateiSchreiben(welt.datenbank(), "eigene Datenbank"));
        QVERIFY(QDir().mkpath(welt.datenordner()));

        if (kopiert) {
            // Must be announced before the call. Qt Test swallows the message and fails the test
            // if it never comes, so this also proves that the copy is logged with both paths.
            QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Bestehende Datenbank von %1 nach %2 uebernommen "
                                                                      "(Umbenennung von Vesperon).")
                                                               .arg(frueher, welt.datenbank())));
        }
        QCOMPARE(Programmstart::datenbankUebernehmen(welt.datenbank()), kopiert);
        if (vorher.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", vorher);

        // The call must leave the application's names as they were, because standard paths are
        // derived from them and later ones would otherwise lead to another folder.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lumenvia"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Lumenvia"));
        // Stays empty for the row "keine", which matches what dateiLesen gives for a missing file.
        // An own database wins over the former one.
        QByteArray erwartet;
        if (eigeneVorhanden)
            erwartet = "eigene Datenbank";
        else if (frueherVorhanden)
            erwartet = "fruehere Datenbank";
        QCOMPARE(dateiLesen(welt.datenbank()), erwartet);
        QVERIFY(!QFileInfo::exists(welt.datenbank() + QStringLiteral("-wal")));
        // The former database is copied, not moved, so it must still be there with its content.
        if (frueherVorhanden)
            QCOMPARE(dateiLesen(frueher), QByteArrayLiteral("fruehere Datenbank"));
    }

    void splashBleibtMindestens1200ms_data()
    {
        // The rest is 1200 ms minus the time already passed, never below zero: after 200 ms 1000
        // remain, after 1199 one, and from 1200 on none, also after 5000.
        QTest::addColumn<qint64>("vergangen");
        QTest::addColumn<qint64>("rest");
        QTest::newRow("gerade gezeigt") << qint64(0) << qint64(1200);
        QTest::newRow("nach 200 ms") << qint64(200) << qint64(1000);
        QTest::newRow("kurz vor Schluss") << qint64(1199) << qint64(1);
        QTest::newRow("genau vorbei") << qint64(1200) << qint64(0);
        QTest::newRow("langer Start") << qint64(5000) << qint64(0);
    }

    void splashBleibtMindestens1200ms()
    {
        QFETCH(qint64, vergangen);
        QFETCH(qint64, rest);
        // The test clock stands in for the program's, so the time passes by setting it and not by
        // waiting. The beginning has to be read before the clock is moved on.
        TestUhr uhr;
        const qint64 beginn = uhr.jetzt();
        uhr.vorstellen(vergangen);
        QCOMPARE(Programmstart::splashRestMs(beginn), rest);
    }

    // Four starts share one data folder. The first is killed, the second is handed over to it
    // while it runs, the third reports the killed session and closes properly, and the fourth is
    // handed over to the third. The counts at the end depend on this exact sequence.
    void zweiStartsUndSauberesEnde()
    {
        Umgebung welt;
        const QProcessEnvironment u = welt.umgebung(QStringLiteral("1"));

        // First start ever: new database with the whole schema and a run row.
        // It runs the same entry function with the test hook, which reports
        // when the window is up and keeps it open (the trigger file is never
        // made): only then does the instance answer a later start at once.
        QProcess erster;
        QProcessEnvironment offenBleiben = u;
        offenBleiben.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), welt.pfad(QStringLiteral("nie")));
        welt.starten(erster, pruefstart, offenBleiben);
        QVERIFY(erster.waitForStarted());
        QByteArray ersteAusgabe;
        // Its window is shown, and the media framework it starts right after
        // is up: before that its GUI thread may be too busy to answer.
        QTRY_VERIFY_WITH_TIMEOUT((ersteAusgabe += erster.readAllStandardOutput()).contains("MEDIEN"), 300000);
        QVERIFY(ersteAusgabe.contains("FENSTER"));
        const QDeadlineTimer frist(300000);
        int laeufe = 0;
        // The run row may be written a little after the window appears. A table that does not
        // exist yet gives an invalid value, which counts as 0, so the loop simply asks again until
        // the row is there, the time is up or the process has ended.
        while (laeufe < 1 && !frist.hasExpired() && erster.state() == QProcess::Running) {
            QTest::qWait(100);
            if (QFileInfo::exists(welt.datenbank()))
                laeufe = SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf")).toInt();
        }
        QCOMPARE(laeufe, 1);
        QVERIFY(QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("thumbnails"))));
        // On the very first start there was no catalogue to back up, so not even the folder for
        // backups exists.
        QVERIFY(!QFileInfo::exists(welt.sicherungen()));
        {
            // Kept in a block of its own so that this probe is gone before the next starts work on
            // the same file.
            SqlSonde s(welt.datenbank());
            for (const auto& [tabelle, spalten] : erwarteteTabellen())
                QCOMPARE(s.spalten(tabelle), spalten);
            QCOMPARE(s.wert(QStringLiteral("SELECT version FROM programmlauf")).toString(),
                     QStringLiteral("1.13.0 Beta"));
        }

        // Second start while the first runs: handed over, code 0, nothing else.
        const Lauf zweiter = welt.ausfuehren(programm, u);
        QVERIFY(zweiter.beendet);
        QCOMPARE(zweiter.exitCode, 0);
        // The handover names the bare version number, while the run row above holds it with the
        // suffix "Beta".
        QVERIFY2(zweiter.protokoll.contains(QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben "
                                                           "(Fenster gezeigt, laufende Version: 1.13.0).")),
                 qPrintable(zweiter.protokoll));
        QCOMPARE(erster.state(), QProcess::Running);
        // A start that is handed over must not record a run of its own, or it would later look
        // like a session that never ended.
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf")).toInt(), 1);

        // The first one dies: its run row stays open.
        erster.kill();
        // Killing leaves the program no chance to enter its end time. Waiting also lets QProcess
        // collect the ended process, so its id no longer counts as alive when the next start
        // examines the lock.
        QVERIFY(erster.waitForFinished());

        // Third start, in English: reports the unclean end once, backs up,
        // and ends cleanly when its window is closed.
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("UPDATE einstellungen SET sprache = 'en'")));
        QProcessEnvironment mitHaken = u;
        const QString schliessen = welt.pfad(QStringLiteral("schliessen"));
        // The hook closes the window when this file appears. It is written only after the fourth
        // start, so the third is still running when that one arrives.
        mitHaken.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), schliessen);
        QProcess dritter;
        welt.starten(dritter, pruefstart, mitHaken);
        QByteArray ausgabe;
        QTRY_VERIFY_WITH_TIMEOUT((ausgabe += dritter.readAllStandardOutput()).contains("MEDIEN"), 300000);
        QVERIFY(ausgabe.contains("FENSTER"));

        // A fourth start meets the third one running.
        const Lauf vierter = welt.ausfuehren(programm, u);
        QVERIFY(vierter.beendet);
        QCOMPARE(vierter.exitCode, 0);
        QVERIFY(vierter.protokoll.contains(QStringLiteral("Fenster gezeigt, laufende Version: 1.13.0")));

        QVERIFY(dateiSchreiben(schliessen, ""));
        Lauf dritterLauf = Umgebung::abwarten(dritter);
        // What was read while waiting for the marker is no longer in the process's output. It is
        // put back in front so that the record covers the whole run.
        dritterLauf.ausgabe.prepend(QString::fromUtf8(ausgabe));
        QVERIFY2(dritterLauf.beendet, qPrintable(dritterLauf.protokoll));
        QCOMPARE(dritterLauf.exitCode, 0);

        const auto boxen = dritterLauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Note about the last session"));
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("The previous session did not end properly.\n\n• Started on ")),
                 qPrintable(boxen.first().second));
        QVERIFY(boxen.first().second.contains(QStringLiteral(" (version 1.13.0 Beta)")));

        SqlSonde s(welt.datenbank());
        // Ids 1 and 2 belong to the first and the third start; the two that were handed over left
        // no row. The killed run is marked as reported but keeps an empty end time, since nobody
        // knows when it ended. The run that was closed has its end time and nothing to report.
        QCOMPARE(s.liste(QStringLiteral("SELECT id FROM programmlauf ORDER BY id")), (QStringList{"1", "2"}));
        QCOMPARE(s.wert(QStringLiteral("SELECT gemeldet FROM programmlauf WHERE id = 1")).toInt(), 1);
        QVERIFY(s.wert(QStringLiteral("SELECT end_zeitpunkt FROM programmlauf WHERE id = 1")).isNull());
        QVERIFY(!s.wert(QStringLiteral("SELECT end_zeitpunkt FROM programmlauf WHERE id = 2")).isNull());
        QCOMPARE(s.wert(QStringLiteral("SELECT gemeldet FROM programmlauf WHERE id = 2")).toInt(), 0);

        const QString protokoll = welt.betriebsprotokoll();
        // Counted, not just searched for: the unclean end must be logged once.
        QCOMPARE(protokoll.count(QStringLiteral("  [Program run]  The session of ")), 1);

        const QStringList sicherungen = dateinamen(welt.sicherungen());
        // The one backup comes from the third start, which was the first to find a catalogue. Its
        // name carries date and time, as in vesperon_20260101-080000.sqlite3, and the anchors in
        // the pattern refuse anything added before or after.
        QCOMPARE(sicherungen.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^vesperon_\\d{8}-\\d{6}\\.sqlite3$")).match(sicherungen.first()).hasMatch());
    }

    void ersterStartNachUmbenennung()
    {
        Umgebung welt;
        const QString frueher = QDir(welt.frueherOrdner()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(QDir().mkpath(welt.frueherOrdner()));
        {
            // Opened in a block of its own so that the former database is no longer in use when
            // the program copies it.
            Database alt(frueher);
            QVERIFY(alt.oeffnen());
            // The 70 marks this database so that it can be recognised after the copy. It proves
            // something only as long as a new catalogue starts with another value.
            QVERIFY(alt.einstellungTextFlaechenanteilSetzen(70));
        }
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        QVERIFY(lauf.protokoll.contains(QStringLiteral("uebernommen (Umbenennung von Vesperon).")));
        // The data folder is new, yet there is a backup: the catalogue that was taken over is
        // backed up in the same start.
        QCOMPARE(dateinamen(welt.sicherungen()).size(), 1);
        QVERIFY(QFileInfo::exists(frueher));
        Database uebernommen(welt.datenbank());
        QVERIFY(uebernommen.oeffnen());
        QCOMPARE(uebernommen.einstellungTextFlaechenanteil(), 70);
    }

    void zweiterStartOhneAntwort()
    {
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        // Held by a process that does not listen: nobody can answer. Its
        // socket file is gone, so it is no busy program to wait for.
        QLockFile sperre(QDir(welt.datenordner()).filePath(QStringLiteral("vesperon.lock")));
        QVERIFY(sperre.tryLock(0));
        QLocalServer::removeServer(EinzelInstanz(welt.datenordner()).serveradresse);

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia läuft bereits"));
        QVERIFY2(boxen.first().second.startsWith(
                         QStringLiteral("Lumenvia ist bereits geöffnet (Prozess %1), lässt sich von hier aus aber nicht "
                                        "nach vorne holen, weil seine Verbindungsdatei fehlt.")
                                 .arg(QCoreApplication::applicationPid())),
                 qPrintable(boxen.first().second));
        // That wording belongs to a program that is busy and worth waiting for. Without a socket
        // file waiting would not help, so the box must give the missing file as the reason.
        QVERIFY(!boxen.first().second.contains(QLatin1String("reagiert aber gerade nicht")));
        QVERIFY(lauf.protokoll.contains(
                QStringLiteral("[LMV] Zweiter Start - an die laufende Instanz uebergeben (Verbindungsdatei fehlt).")));
        QVERIFY(!QFileInfo::exists(welt.datenbank()));
    }

    // A running instance that gives no version, or one that is not a plain version number, is
    // described as an older version and logged as giving none. The row with markup makes sure that
    // such text reaches neither the box nor the log.
    void zweiterStartTrifftAndereVersion_data()
    {
        QTest::addColumn<QString>("laufendeVersion");
        QTest::addColumn<QString>("genannt");
        QTest::addColumn<QString>("protokolliert");
        QTest::newRow("aeltere Version") << QStringLiteral("1.12.0") << QStringLiteral("Version 1.12.0")
                                         << QStringLiteral("1.12.0");
        QTest::newRow("ohne Version") << QString() << QStringLiteral("eine ältere Version")
                                      << QStringLiteral("(keine Angabe)");
        QTest::newRow("unlesbare Version") << QStringLiteral("<b>9.9</b>") << QStringLiteral("eine ältere Version")
                                           << QStringLiteral("(keine Angabe)");
    }

    void zweiterStartTrifftAndereVersion()
    {
        QFETCH(QString, laufendeVersion);
        QFETCH(QString, genannt);
        QFETCH(QString, protokolliert);
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.datenordner()));
        EinzelInstanz laufend(welt.datenordner());
        // Set before the instance claims the folder, so the version is in place by the time the
        // first request can arrive.
        laufend.eigeneVersion = laufendeVersion;
        QVERIFY(laufend.beanspruchen());
        // Has to exist before the other process starts, since a spy records only signals sent
        // after it was made. The single signal expected below shows that the running window is
        // called up although the versions differ.
        QSignalSpy aufgerufen(&laufend, &EinzelInstanz::aufgerufen);

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 0);
        QCOMPARE(aufgerufen.size(), 1);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia läuft noch"));
        QVERIFY2(boxen.first().second.startsWith(
                         QStringLiteral("Es läuft noch %1 von Lumenvia. Version 1.13.0 kann erst starten, wenn "
                                        "diese beendet ist.\n\n")
                                 .arg(genannt)),
                 qPrintable(boxen.first().second));
        QVERIFY(lauf.protokoll.contains(QStringLiteral("(Fenster gezeigt, laufende Version: %1).").arg(protokolliert)));
        // A different version must not open or create the catalogue while the other one is
        // running.
        QVERIFY(!QFileInfo::exists(welt.datenbank()));
    }
};

// The test process needs only an application object without a window system; windows and boxes
// belong to the processes it starts.
QTEST_GUILESS_MAIN(TstStartdatenordner)
#include "tst_startdatenordner.moc"
