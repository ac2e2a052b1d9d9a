// Backups at start: when one is made, what it holds, which are pruned.

#include "startwelt.h"
#include "app/programmstart.h"
#include "support/sqlsonde.h"
#include "support/testwanduhr.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TstStartsicherungen : public QObject, private Sicherungsvorlagen
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startweltPruefen());

        // Backups of the three kinds the pruning tells apart.
        QVERIFY(vorlagenAnlegen());
    }

    // Rows name the files of the backup folder as "<name>=<kind>": H a sound
    // backup with user data, L a sound one without, B one that fails the
    // quick check, F anything else; a name ending in "/" is a folder.
    void sicherungenAusduennen_data()
    {
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QStringList>("bleibend");
        const auto name = [](int tag) {
            return QStringLiteral("vesperon_202601%1-080000.sqlite3").arg(tag, 2, 10, QLatin1Char('0'));
        };
        const auto art = [&name](const char* kind, std::initializer_list<int> tage) {
            QStringList liste;
            for (int tag : tage)
                liste << name(tag) + QLatin1Char('=') + QLatin1String(kind);
            return liste;
        };
        const auto namen = [&name](std::initializer_list<int> tage) {
            QStringList liste;
            for (int tag : tage)
                liste << name(tag);
            return liste;
        };
        const auto beschaedigt = [&name](int tag) { return QStringLiteral("beschaedigt_") + name(tag); };

        QTest::newRow("fuenf bleiben") << art("H", {1, 2, 3, 4, 5}) << namen({1, 2, 3, 4, 5});
        QTest::newRow("die aelteste der sechs geht") << art("H", {1, 2, 3, 4, 5, 6}) << namen({2, 3, 4, 5, 6});
        // Created newest name first: the age of a file plays no part.
        QTest::newRow("nach Namen, nicht nach Alter") << art("H", {9, 7, 1, 2, 4, 5}) << namen({2, 4, 5, 7, 9});
        const QStringList fremd{QStringLiteral("notiz.txt=F"), QStringLiteral("vesperon_20200101-000000.sqlite3.bak=F"),
                                QStringLiteral("VESPERON_20200101-000000.SQLITE3=F"),
                                QStringLiteral("kopie_vesperon_20200101.sqlite3=F"),
                                QStringLiteral("vesperon_00000000-000000.sqlite3/=F")};
        const QStringList fremdeNamen{QStringLiteral("notiz.txt"), QStringLiteral("vesperon_20200101-000000.sqlite3.bak"),
                                      QStringLiteral("VESPERON_20200101-000000.SQLITE3"),
                                      QStringLiteral("kopie_vesperon_20200101.sqlite3"),
                                      QStringLiteral("vesperon_00000000-000000.sqlite3")};
        QTest::newRow("fremde Dateien bleiben") << (art("H", {1, 2, 3, 4, 5, 6}) << fremd)
                                                << (namen({2, 3, 4, 5, 6}) << fremdeNamen);
        // Starts on a damaged catalogue: its copies never push a sound one
        // out; the newest of them is kept, set apart by its name.
        QTest::newRow("Kopien der Beschaedigung zaehlen nicht")
                << (art("H", {1, 2, 3, 4, 5}) << art("B", {6, 7, 8, 9}))
                << (namen({1, 2, 3, 4, 5}) << beschaedigt(9));
        QTest::newRow("aeltere abgelegte Kopie geht")
                << (art("H", {1, 3, 4, 5, 6}) << (beschaedigt(2) + QStringLiteral("=B")) << art("B", {7}))
                << (namen({1, 3, 4, 5, 6}) << beschaedigt(7));
        QTest::newRow("abgelegte Kopie bleibt") << (art("H", {1, 3, 4, 5, 6}) << (beschaedigt(2) + QStringLiteral("=B")))
                                                << (namen({1, 3, 4, 5, 6}) << beschaedigt(2));
        // An emptied catalogue's backups fill free places only.
        QTest::newRow("leere verdraengen keine heile") << (art("H", {1, 2, 3, 4, 5}) << art("L", {6, 7}))
                                                      << namen({1, 2, 3, 4, 5});
        QTest::newRow("leere fuellen freie Plaetze") << (art("H", {1, 2, 3}) << art("L", {4, 5, 6, 7}))
                                                    << namen({1, 2, 3, 6, 7});
        QTest::newRow("nur leere") << art("L", {1, 2, 3, 4, 5, 6}) << namen({2, 3, 4, 5, 6});
        // A name from the future (the clock ran ahead) was made before
        // every name that has come true: it goes first.
        const QString kuenftig = QStringLiteral("vesperon_20990101-080000.sqlite3");
        QTest::newRow("Name aus der Zukunft geht zuerst") << (art("H", {1, 2, 3, 4, 5}) << kuenftig + QStringLiteral("=H"))
                                                         << namen({1, 2, 3, 4, 5});
        QTest::newRow("Name aus der Zukunft fuellt freie Plaetze") << (art("H", {1, 2, 3, 4}) << kuenftig + QStringLiteral("=H"))
                                                                  << (namen({1, 2, 3, 4}) << kuenftig);
        // Older than the fifth sound backup: gone, whatever it is.
        QTest::newRow("aelter als die fuenfte heile")
                << (art("B", {1}) << art("L", {2}) << art("H", {3, 4, 5, 6, 7}))
                << namen({3, 4, 5, 6, 7});
    }

    void sicherungenAusduennen()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QStringList, bleibend);
        QTemporaryDir daten;
        const QString ordner = QDir(daten.path()).filePath(QStringLiteral("sicherungen"));
        QVERIFY(QDir().mkpath(ordner));
        QDateTime geaendert(QDate(2020, 1, 1), QTime(12, 0));
        for (const QString& eintrag : vorhanden) {
            const QString name = eintrag.section(QLatin1Char('='), 0, 0);
            const QString art = eintrag.section(QLatin1Char('='), 1);
            const QString pfad = QDir(ordner).filePath(name);
            if (name.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(pfad));
                continue;
            }
            if (art == QLatin1String("H"))
                QVERIFY(QFile::copy(heileVorlage, pfad));
            else if (art == QLatin1String("L"))
                QVERIFY(QFile::copy(leereVorlage, pfad));
            else if (art == QLatin1String("B"))
                QVERIFY(QFile::copy(zerstoerteVorlage, pfad));
            else
                QVERIFY(dateiSchreiben(pfad, name.toUtf8()));
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
            geaendert = geaendert.addDays(1);
        }
        Programmstart::sicherungenAusduennen(daten.path());
        bleibend.sort();
        QCOMPARE(dateinamen(ordner), bleibend);
    }

    // Raw copies are made only with a log beside the catalogue, hold its
    // bytes as they were, and only the three newest stay; folders of
    // another form, and links, are never touched.
    void rohkopienBehalten()
    {
        QTemporaryDir wurzel;
        const QString daten = wurzel.filePath(QStringLiteral("daten"));
        const QString katalog = QDir(daten).filePath(QStringLiteral("vesperon.sqlite3"));
        const QDir sicherungen(QDir(daten).filePath(QStringLiteral("sicherungen")));
        QVERIFY(katalogMitInhalt(katalog));
        QVERIFY(QDir().mkpath(sicherungen.path()));
        const QDateTime beginn(QDate(2026, 11, 1), QTime(8, 0));
        QCOMPARE(Programmstart::rohkopieAnlegen(daten, katalog, beginn).ordner, QString());
        QVERIFY(dateiSchreiben(katalog + QStringLiteral("-shm"), "shm"));
        QCOMPARE(Programmstart::rohkopieAnlegen(daten, katalog, beginn).ordner, QString());

        QVERIFY(QDir().mkpath(sicherungen.filePath(QStringLiteral("rohkopie_meins"))));
        QVERIFY(QFile::link(wurzel.path(), sicherungen.filePath(QStringLiteral("rohkopie_20200101-000000"))));
        // The catalogue's own hot journal, left by a kill in the middle of a
        // change.
        const QString werk = wurzel.filePath(QStringLiteral("werk.sqlite3"));
        QVERIFY(kopieren(katalog, werk));
        QVERIFY(mittenAbbrechen(werk));
        QVERIFY(kopieren(werk, katalog));
        QVERIFY(kopieren(werk + QStringLiteral("-journal"), katalog + QStringLiteral("-journal")));
        const QByteArray katalogVorher = dateiLesen(katalog);
        const QByteArray journalVorher = dateiLesen(katalog + QStringLiteral("-journal"));
        QString letzte;
        for (int tag = 0; tag < 5; ++tag) {
            const Programmstart::Rohkopie roh = Programmstart::rohkopieAnlegen(daten, katalog, beginn.addDays(tag));
            QCOMPARE(roh.beiseite, QStringList());
            letzte = roh.ordner;
        }
        QCOMPARE(dateiLesen(QDir(letzte).filePath(QStringLiteral("vesperon.sqlite3"))), katalogVorher);
        QCOMPARE(letzte, sicherungen.filePath(QStringLiteral("rohkopie_20261105-080000")));
        QCOMPARE(dateinamen(letzte), (QStringList{QStringLiteral("vesperon.sqlite3"), QStringLiteral("vesperon.sqlite3-journal"),
                                                  QStringLiteral("vesperon.sqlite3-shm")}));
        QCOMPARE(dateiLesen(QDir(letzte).filePath(QStringLiteral("vesperon.sqlite3-journal"))), journalVorher);
        QCOMPARE(sicherungen.entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("rohkopie_20200101-000000"), QStringLiteral("rohkopie_20261103-080000"),
                              QStringLiteral("rohkopie_20261104-080000"), QStringLiteral("rohkopie_20261105-080000"),
                              QStringLiteral("rohkopie_meins")}));
        QVERIFY(QFileInfo(sicherungen.filePath(QStringLiteral("rohkopie_20200101-000000"))).isSymLink());
        // Named for a damaged catalogue only when no backup is newer.
        QCOMPARE(Programmstart::rohkopieNachSicherung(daten, sicherungen.filePath(QStringLiteral("vesperon_20261105-080000.sqlite3"))),
                 letzte);
        QCOMPARE(Programmstart::rohkopieNachSicherung(daten, sicherungen.filePath(QStringLiteral("vesperon_20261106-080000.sqlite3"))),
                 QString());
    }

    // A backup that cannot be read just now (another program holds it
    // locked) is not taken for damaged: it keeps its name and its place, and
    // no sound one goes for it.
    void gesperrteSicherungBleibt()
    {
        QTemporaryDir daten;
        const QString ordner = QDir(daten.path()).filePath(QStringLiteral("sicherungen"));
        QVERIFY(QDir().mkpath(ordner));
        QStringList alle;
        for (int tag = 1; tag <= 6; ++tag) {
            const QString pfad = QDir(ordner).filePath(QStringLiteral("vesperon_2026010%1-080000.sqlite3").arg(tag));
            QVERIFY(QFile::copy(heileVorlage, pfad));
            alle << QFileInfo(pfad).fileName();
        }
        {
            QSqlDatabase sperre = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sperre"));
            sperre.setDatabaseName(QDir(ordner).filePath(alle.last()));
            QVERIFY(sperre.open());
            QSqlQuery q(sperre);
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            Programmstart::sicherungenAusduennen(daten.path());
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            q.finish();
            sperre.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sperre"));
        QCOMPARE(dateinamen(ordner), alle);

        // Readable again: judged sound, and the oldest of six goes.
        Programmstart::sicherungenAusduennen(daten.path());
        alle.removeFirst();
        QCOMPARE(dateinamen(ordner), alle);
    }

    // A backup is quick-checked once; later starts take its verdict while
    // it is unchanged. One written over in place with its size and time
    // kept (its status change time tells) is judged by its content: the
    // same bytes keep the verdict, damaged ones are checked again and set
    // aside, so that a sound one is not pruned for it.
    void befundeGeltenBisZurAenderung_data()
    {
        QTest::addColumn<bool>("beschaedigen");
        QTest::newRow("dieselben Bytes neu geschrieben") << false;
        QTest::newRow("an Ort und Stelle beschaedigt") << true;
    }

    void befundeGeltenBisZurAenderung()
    {
        QFETCH(bool, beschaedigen);
        QTemporaryDir daten;
        const QString ordner = QDir(daten.path()).filePath(QStringLiteral("sicherungen"));
        QVERIFY(QDir().mkpath(ordner));
        const QString neueste = QDir(ordner).filePath(QStringLiteral("vesperon_20260106-080000.sqlite3"));
        QStringList alle;
        for (int tag = 1; tag <= 6; ++tag) {
            const QString pfad = QDir(ordner).filePath(QStringLiteral("vesperon_2026010%1-080000.sqlite3").arg(tag));
            QVERIFY(QFile::copy(heileVorlage, pfad));
            alle << QFileInfo(pfad).fileName();
        }
        Programmstart::sicherungenAusduennen(daten.path());
        alle.removeFirst();
        QCOMPARE(dateinamen(ordner), alle);

        // Written over with the size and time it had.
        const QDateTime zeit = QFileInfo(neueste).lastModified();
        QCOMPARE(QFileInfo(zerstoerteVorlage).size(), QFileInfo(neueste).size());
        {
            const QByteArray inhalt = dateiLesen(beschaedigen ? zerstoerteVorlage : heileVorlage);
            QFile datei(neueste);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QCOMPARE(datei.write(inhalt), qint64(inhalt.size()));
            QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        QCOMPARE(QFileInfo(neueste).lastModified(), zeit);
        Programmstart::sicherungenAusduennen(daten.path());
        if (beschaedigen) {
            alle.removeAll(QFileInfo(neueste).fileName());
            alle << QStringLiteral("beschaedigt_vesperon_20260106-080000.sqlite3");
            alle.sort();
        }
        QCOMPARE(dateinamen(ordner), alle);
        // Four sound backups are left when one was damaged: none of them went.
        QCOMPARE(dateinamen(ordner).filter(QRegularExpression(QStringLiteral("^vesperon_"))).size(),
                 beschaedigen ? 4 : 5);

        // A garbled record costs only fresh checks.
        QVERIFY(dateiSchreiben(QDir(ordner).filePath(QStringLiteral(".befunde")), "\tx\n\t\t\t\nvesperon_x\t1\tz\theil\n"));
        Programmstart::sicherungenAusduennen(daten.path());
        QCOMPARE(dateinamen(ordner), alle);
    }

    void sechsterStartBehaeltFuenf()
    {
        QTemporaryDir daten;
        const QString ordner = QDir(daten.path()).filePath(QStringLiteral("sicherungen"));
        QCOMPARE(fuenfSicherungenMitInhalt(ordner), QString());
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        QVERIFY(SqlSonde(datenbank).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Stand vor dem Start')")));

        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        const QString erwartet = QDir(ordner).filePath(QStringLiteral("vesperon_20261103-140509.sqlite3"));
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Datenbanksicherung angelegt: ") + erwartet));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, jetzt), erwartet);
        QCOMPARE(SqlSonde(erwartet).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Stand vor dem Start'")).toInt(), 1);
        QCOMPARE(dateinamen(ordner).size(), 6);

        Programmstart::sicherungenAusduennen(daten.path());
        const QStringList rest = dateinamen(ordner);
        QCOMPARE(rest.size(), 5);
        QVERIFY(!rest.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
        QVERIFY(rest.contains(QStringLiteral("vesperon_20261103-140509.sqlite3")));
    }

    // Sound backups named days before, at or after the first start's
    // "now" (a clock that once ran ahead leaves names from the future),
    // then three starts a minute apart: every start's own backup
    // survives the later ones, five sound backups stay, the newest of them
    // is the last start's, and names from the future are told once, in
    // the operations log and in one box.
    void sicherungsnamenUndStarts_data()
    {
        QTest::addColumn<QList<int>>("tage"); // days from the first start, one sound backup each
        QTest::newRow("fuenf aus der Zukunft") << QList<int>{400, 401, 402, 403, 404};
        QTest::newRow("fuenf aus der Vergangenheit") << QList<int>{-5, -4, -3, -2, -1};
        QTest::newRow("gemischt") << QList<int>{-2, -1, 30, 31, 32};
        QTest::newRow("eine von jetzt") << QList<int>{-3, -2, -1, 0, 10};
        QTest::newRow("wenige aus der Zukunft") << QList<int>{7, 9};
    }

    void sicherungsnamenUndStarts()
    {
        QFETCH(QList<int>, tage);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QVERIFY(QDir().mkpath(welt.sicherungen()));
        const QDateTime erster(QDate(2026, 11, 3), QTime(14, 5, 9));
        const auto name = [](const QDateTime& zeit) {
            return QStringLiteral("vesperon_%1.sqlite3").arg(zeit.toString(QStringLiteral("yyyyMMdd-HHmmss")));
        };
        bool zukunft = false;
        for (int tag : tage) {
            QVERIFY(QFile::copy(heileVorlage, QDir(welt.sicherungen()).filePath(name(erster.addDays(tag)))));
            zukunft = zukunft || tag > 0;
        }
        QStringList eigene;
        for (int start = 0; start < 3; ++start) {
            const QDateTime jetzt = erster.addSecs(60 * start);
            QProcessEnvironment u = welt.umgebung(std::nullopt);
            u.insert(QStringLiteral("PRUEFSTART_JETZT"), jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss")));
            const Lauf lauf = welt.ausfuehren(pruefstart, u);
            const QString wo = QStringLiteral("Start %1").arg(start);
            QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(wo + lauf.protokoll));
            const auto boxen = lauf.boxen();
            QCOMPARE(boxen.size(), start == 0 && zukunft ? 1 : 0);
            if (!boxen.isEmpty())
                QVERIFY2(boxen.first().second.contains(QStringLiteral("Zeit in der Zukunft")),
                         qPrintable(boxen.first().second));
            // A name taken by a backup already there: this start made none.
            if (!(start == 0 && tage.contains(0)))
                eigene << name(jetzt);
            const QStringList da = dateinamen(welt.sicherungen());
            for (const QString& e : std::as_const(eigene))
                QVERIFY2(da.contains(e), qPrintable(wo + QLatin1Char(' ') + e + QStringLiteral(": ") + da.join(QLatin1Char(' '))));
            QCOMPARE(da.filter(QRegularExpression(QStringLiteral("^vesperon_.*\\.sqlite3$"))).size(),
                     std::min<qsizetype>(5, tage.size() + eigene.size()));
        }
        QCOMPARE(welt.betriebsprotokoll().count(QStringLiteral("Namen mit einer Zeit nach jetzt")), zukunft ? 1 : 0);

        // The offer's newest is the last start's backup.
        TestWanduhr uhr(erster.addSecs(150));
        QCOMPARE(Programmstart::neuesteHeileSicherung(welt.datenordner()),
                 QDir(welt.sicherungen()).filePath(eigene.last()));
    }

    void zweiStartsInDerselbenSekunde()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        const QString erste = QDir(daten.path()).filePath(QStringLiteral("sicherungen/vesperon_20261103-140509.sqlite3"));
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Datenbanksicherung angelegt: ") + erste));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, jetzt), erste);

        QVERIFY(SqlSonde(datenbank).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('zweiter Stand')")));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: ") + erste));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, jetzt), QString());
        QCOMPARE(SqlSonde(erste).wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1);
    }

    void ohneDatenbankKeineSicherung()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, QDateTime::currentDateTime()), QString());
        QVERIFY(!QFileInfo::exists(QDir(daten.path()).filePath(QStringLiteral("sicherungen"))));
    }

    // Once the catalogue holds data again, the old backups are pruned as usual.
    void gefuellteDatenbankDuenntNormalAus()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        const QStringList jetzt = dateinamen(welt.sicherungen());
        QCOMPARE(jetzt.size(), 5);
        QVERIFY(!jetzt.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
        QVERIFY(!QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
    }

    // A run killed in the middle of a write leaves a journal beside the
    // catalogue; the next start's backup, written by SQLite, holds the last
    // committed state without it.
    void abgebrochenerSchreibvorgangWirdMitGesichert()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        {
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 300) INSERT INTO tag (name) SELECT 'vorher-' || i FROM n")));
        }
        const int vorher = 301;

        QProcess schreiber;
        schreiber.start(schreibabbruch, {welt.datenbank()});
        QVERIFY(schreiber.waitForStarted());
        QByteArray gemeldet;
        QTRY_VERIFY_WITH_TIMEOUT((gemeldet += schreiber.readAllStandardOutput()).contains("MITTEN"), 30000);
        const QString journal = welt.datenbank() + QStringLiteral("-journal");
        QVERIFY(QFileInfo::exists(journal));
        schreiber.kill();
        QVERIFY(schreiber.waitForFinished());
        QVERIFY(QFileInfo::exists(journal));

        const QByteArray katalogVorher = dateiLesen(welt.datenbank());
        const QByteArray journalVorher = dateiLesen(journal);
        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        const QStringList sicherungen = QDir(welt.sicherungen()).entryList(QDir::Files);
        QCOMPARE(sicherungen.size(), 1);
        QVERIFY(!welt.betriebsprotokoll().contains(QStringLiteral("abgebrochen")));
        // Before SQLite rolled the journal back, the catalogue and the
        // journal were kept as they were.
        const QStringList roh = QDir(welt.sicherungen()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(roh.size(), 1);
        const QDir rohkopie(QDir(welt.sicherungen()).filePath(roh.first()));
        QCOMPARE(dateiLesen(rohkopie.filePath(QStringLiteral("vesperon.sqlite3"))), katalogVorher);
        QCOMPARE(dateiLesen(rohkopie.filePath(QStringLiteral("vesperon.sqlite3-journal"))), journalVorher);

        SqlSonde s(QDir(welt.sicherungen()).filePath(sicherungen.first()));
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), vorher);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name LIKE 'abgebrochen-%'")).toInt(), 0);
        // The catalogue itself was rolled back by the start as well.
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), vorher);
    }

    // A file SQLite cannot read gets no backup: a copy of its bytes would
    // pass for one. The operations log says why there is none.
    void unlesbareDateiOhneSicherung()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(dateiSchreiben(datenbank, QByteArray(4096, 'x')));
        QVERIFY(dateiSchreiben(datenbank + QStringLiteral("-journal"), "Journal"));
        const QString pfad = QDir(daten.path()).filePath(QStringLiteral("sicherungen/vesperon_20261103-140509.sqlite3"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Datenbanksicherung konnte nicht angelegt werden: ")));
        QCOMPARE(Programmstart::sicherungAnlegen(daten.path(), datenbank, QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9))),
                 QString());
        QCOMPARE(dateinamen(QDir(daten.path()).filePath(QStringLiteral("sicherungen"))), QStringList());
        QCOMPARE(dateiLesen(datenbank), QByteArray(4096, 'x'));
        const QString protokoll = QString::fromUtf8(dateiLesen(QDir(daten.path()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
        QVERIFY2(protokoll.contains(QStringLiteral("  [Sicherung]  Datenbanksicherung konnte nicht angelegt werden: %1 "
                                                   "(SQLite konnte die Datenbank nicht lesen: ")
                                            .arg(pfad)),
                 qPrintable(protokoll));
    }

    // Another program is in the middle of a large write whose changes no
    // longer fit its cache: they already stand in the catalogue file (or in
    // its write-ahead log), uncommitted. The backup holds the last committed
    // state and opens on its own, or is not made at all.
    void sicherungWaehrendFremderSchreibtransaktion_data()
    {
        QTest::addColumn<QString>("journalmodus");
        QTest::addColumn<bool>("gemacht");
        // The writer holds the file itself: nobody may read it until it ends.
        QTest::newRow("Journal") << QStringLiteral("delete") << false;
        // Readers see the last commit beside the writer.
        QTest::newRow("WAL") << QStringLiteral("wal") << true;
    }

    void sicherungWaehrendFremderSchreibtransaktion()
    {
        QFETCH(QString, journalmodus);
        QFETCH(bool, gemacht);
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        SqlSonde schreiber(datenbank);
        QCOMPARE(schreiber.wert(QStringLiteral("PRAGMA journal_mode = %1").arg(journalmodus)).toString(), journalmodus);
        schreiber.wert(QStringLiteral("PRAGMA cache_size = 10"));
        QVERIFY(schreiber.ausfuehren(QStringLiteral("BEGIN")));
        QVERIFY(schreiber.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                    "WHERE i < 3000) INSERT INTO tag (name) "
                                                    "SELECT 'offen-' || i || '-' || hex(randomblob(100)) FROM n")));
        // The cache of ten pages has spilled: the file (or its log) holds
        // pages of the open transaction.
        const QString seitendatei = datenbank + (journalmodus == QLatin1String("wal") ? QStringLiteral("-wal")
                                                                                      : QStringLiteral("-journal"));
        QVERIFY(QFileInfo(seitendatei).size() > 0);

        const QString pfad = QDir(daten.path()).filePath(QStringLiteral("sicherungen/vesperon_20261103-140509.sqlite3"));
        const QString sicherung = Programmstart::sicherungAnlegen(daten.path(), datenbank,
                                                                  QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9)));
        const QStringList dateien = dateinamen(QFileInfo(pfad).absolutePath());
        QCOMPARE(!sicherung.isEmpty(), gemacht);
        if (sicherung.isEmpty()) {
            QCOMPARE(dateien, QStringList());
            QVERIFY(QString::fromUtf8(dateiLesen(QDir(daten.path()).filePath(QStringLiteral("betriebsprotokoll.txt"))))
                            .contains(QStringLiteral("  [Sicherung]  Datenbanksicherung konnte nicht angelegt werden: ")));
        } else {
            // Alone in its folder, without side files, moved elsewhere: it opens.
            QCOMPARE(dateien, QStringList{QFileInfo(pfad).fileName()});
            QTemporaryDir anderswo;
            const QString allein = anderswo.filePath(QStringLiteral("allein.sqlite3"));
            QVERIFY(QFile::copy(sicherung, allein));
            SqlSonde s(allein);
            QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1);
        }
        QVERIFY(schreiber.ausfuehren(QStringLiteral("ROLLBACK")));
    }

    // Rows committed while the catalogue is in WAL mode and still only in the
    // log (another connection holds it, no checkpoint ran) are in the backup.
    void sicherungImWalModus()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        SqlSonde offen(datenbank);
        QCOMPARE(offen.wert(QStringLiteral("PRAGMA journal_mode = WAL")).toString(), QStringLiteral("wal"));
        offen.wert(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        QVERIFY(offen.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 1500) INSERT INTO tag (name) SELECT 'wal-' || i FROM n")));
        QVERIFY(QFileInfo(datenbank + QStringLiteral("-wal")).size() > 0);
        // The main file alone does not have them.
        const QString nurHauptdatei = QDir(daten.path()).filePath(QStringLiteral("nur-hauptdatei.sqlite3"));
        QVERIFY(QFile::copy(datenbank, nurHauptdatei));
        QCOMPARE(SqlSonde(nurHauptdatei).wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1);

        const QString sicherung = Programmstart::sicherungAnlegen(daten.path(), datenbank,
                                                                  QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9)));
        QVERIFY(!sicherung.isEmpty());
        QCOMPARE(dateinamen(QFileInfo(sicherung).absolutePath()), QStringList{QFileInfo(sicherung).fileName()});
        SqlSonde s(sicherung);
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1501);
        // The catalogue stays as it was, still in WAL mode and open elsewhere.
        QCOMPARE(offen.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1501);
    }
};

QTEST_GUILESS_MAIN(TstStartsicherungen)
#include "tst_startsicherungen.moc"
