// Backups at start: when one is made, what it holds, which are pruned.

#include "startausduennung.h"
#include "startwelt.h"
#include "vollpruefungswelt.h"
#include "app/programmstart.h"
#include "database/database.h"
#include "app/sicherungsfolge.h"
#include "app/sicherungspruefung.h"
#include "support/sqlsonde.h"
#include "support/testwanduhr.h"
#include "app/katalogoeffnung/rohkopie.h"
#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungsbau.h"
#include "support/seitenschaden.h"
#include "database/sicherungskopie.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"
#include "app/oeffnungsworte.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>

class TstStartsicherungen : public QObject, private Sicherungsvorlagen
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startweltPruefen());

        // Backups of the three kinds the pruning tells apart.
        QVERIFY(vorlagenAnlegen());
        // And one gone silently wrong: it passes the quick check, not the full one.
        QVERIFY(stilleOrt.isValid());
        stilleVorlage = stilleOrt.filePath(QStringLiteral("still.sqlite3"));
        const vollpruefungswelt::Vorbereitung v =
                vollpruefungswelt::vorbereiten(stilleVorlage, vollpruefungswelt::Schaden::AltesStichwort);
        QVERIFY(v.seite > 0);
        QVERIFY(vollpruefungswelt::seiteSchreiben(stilleVorlage, v.seite, v.falsch));
        QCOMPARE(vollpruefungswelt::quickCheck(stilleVorlage), QStringLiteral("ok"));
        QCOMPARE(Sicherungspruefung::pruefen(stilleVorlage).urteil, Sicherungspruefung::Urteil::Fehlerhaft);
    }

    // Rows name the files of the backup folder as "<name>=<kind>": H a sound
    // backup with user data, L a sound one without, B one that fails the
    // quick check, G a sound one built from a damaged catalogue, V and X
    // sound ones that passed or failed SQLite's full check, S one gone
    // silently wrong (it passes the quick check, fails the full one) not
    // yet checked, F anything else; a name ending in "/" is a folder. A number after the kind is the
    // count of starts the backup holds (none: 0).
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
        // The count of starts decides, not the time in the name: a name
        // from the future (the clock ran ahead) of an earlier start goes
        // first, one of the newest start stays.
        const auto gezaehlt = [&name](const char* kind, std::initializer_list<std::pair<int, int>> tageUndStarts) {
            QStringList liste;
            for (const auto& [tag, starts] : tageUndStarts)
                liste << name(tag) + QLatin1Char('=') + QLatin1String(kind) + QString::number(starts);
            return liste;
        };
        const QString kuenftig = QStringLiteral("vesperon_20990101-080000.sqlite3");
        QTest::newRow("Name aus der Zukunft eines frueheren Starts geht zuerst")
                << (gezaehlt("H", {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}) << kuenftig + QStringLiteral("=H1"))
                << namen({1, 2, 3, 4, 5});
        QTest::newRow("Name aus der Zukunft des neuesten Starts bleibt")
                << (gezaehlt("H", {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}) << kuenftig + QStringLiteral("=H7"))
                << (namen({2, 3, 4, 5}) << kuenftig);
        QTest::newRow("Name aus der Zukunft fuellt freie Plaetze") << (art("H", {1, 2, 3, 4}) << kuenftig + QStringLiteral("=H"))
                                                                  << (namen({1, 2, 3, 4}) << kuenftig);
        // The clock set back: later starts carry earlier times.
        QTest::newRow("nach der Zahl der Starts, nicht nach dem Namen")
                << gezaehlt("H", {{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}}) << namen({1, 2, 3, 4, 5});
        // Copies built from a damaged catalogue at later starts: none pushes
        // a sound backup out, the newest of them stays beside them.
        QTest::newRow("gerettete Kopien verdraengen keine heile")
                << (gezaehlt("H", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}) << gezaehlt("G", {{6, 6}, {7, 7}, {8, 8}}))
                << namen({1, 2, 3, 4, 5, 8});
        QTest::newRow("gerettete Kopie aelter als die fuenfte heile geht")
                << (gezaehlt("G", {{1, 1}}) << gezaehlt("H", {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}))
                << namen({2, 3, 4, 5, 6});
        // A catalogue gone silently wrong passes the quick check at every
        // start: the newest backup that passed SQLite's full check stays
        // while every newer one failed it or is still unchecked.
        QTest::newRow("voll gepruefte bleibt hinter fehlerhaften")
                << (gezaehlt("V", {{1, 1}}) << gezaehlt("X", {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}))
                << namen({1, 3, 4, 5, 6, 7});
        QTest::newRow("voll gepruefte bleibt hinter zehn fehlerhaften")
                << (gezaehlt("V", {{1, 1}}) << gezaehlt("X", {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8},
                                                             {9, 9}, {10, 10}, {11, 11}}))
                << namen({1, 7, 8, 9, 10, 11});
        QTest::newRow("voll gepruefte bleibt hinter ungeprueften")
                << (gezaehlt("V", {{1, 1}}) << gezaehlt("H", {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}))
                << namen({1, 2, 3, 4, 5, 6});
        QTest::newRow("voll gepruefte bleibt hinter gemischten")
                << (gezaehlt("V", {{1, 1}}) << gezaehlt("X", {{2, 2}, {4, 4}, {6, 6}})
                    << gezaehlt("H", {{3, 3}, {5, 5}, {7, 7}}))
                << namen({1, 3, 4, 5, 6, 7});
        QTest::newRow("nur die neueste voll gepruefte bleibt")
                << (gezaehlt("V", {{1, 1}, {2, 2}}) << gezaehlt("X", {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}))
                << namen({2, 4, 5, 6, 7, 8});
        // Unchecked backups (their starts ended before the check): one that
        // may be the last fully sound one is judged before it goes.
        QTest::newRow("ungepruefte heile hinter still fehlerhaften")
                << (gezaehlt("H", {{1, 1}}) << gezaehlt("S", {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}))
                << namen({1, 2, 3, 4, 5, 6});
        QTest::newRow("ungepruefte heile hinter fehlerhaften")
                << (gezaehlt("H", {{1, 1}}) << gezaehlt("X", {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}))
                << namen({1, 2, 3, 4, 5, 6});
        QTest::newRow("ungepruefte heile zwischen gepruefter und fehlerhaften")
                << (gezaehlt("V", {{1, 1}}) << gezaehlt("H", {{2, 2}})
                    << gezaehlt("X", {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}))
                << namen({2, 3, 4, 5, 6, 7});
        QTest::newRow("nur die neueste ungepruefte heile bleibt")
                << (gezaehlt("H", {{1, 1}, {2, 2}}) << gezaehlt("S", {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}))
                << namen({2, 3, 4, 5, 6, 7});
        QTest::newRow("neuere heile erspart die aeltere ungepruefte")
                << (gezaehlt("H", {{1, 1}}) << gezaehlt("S", {{2, 2}, {3, 3}, {4, 4}, {5, 5}})
                    << gezaehlt("H", {{6, 6}}))
                << namen({2, 3, 4, 5, 6});
        QTest::newRow("still fehlerhafte aelter als die fuenfte geht")
                << (gezaehlt("S", {{1, 1}}) << gezaehlt("H", {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}))
                << namen({2, 3, 4, 5, 6});
        QTest::newRow("neueste voll gepruefte unter den fuenf")
                << (gezaehlt("V", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}) << gezaehlt("H", {{6, 6}}))
                << namen({2, 3, 4, 5, 6});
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
            const QString kind = art.left(1);
            if (kind == QLatin1String("H") || kind == QLatin1String("G") || kind == QLatin1String("V")
                || kind == QLatin1String("X"))
                QVERIFY(QFile::copy(heileVorlage, pfad));
            else if (kind == QLatin1String("L"))
                QVERIFY(QFile::copy(leereVorlage, pfad));
            else if (kind == QLatin1String("B"))
                QVERIFY(QFile::copy(zerstoerteVorlage, pfad));
            else if (kind == QLatin1String("S"))
                QVERIFY(QFile::copy(stilleVorlage, pfad));
            else
                QVERIFY(dateiSchreiben(pfad, name.toUtf8()));
            if (art.size() > 1)
                QVERIFY(laufEintragen(pfad, art.mid(1).toInt()));
            if (kind == QLatin1String("G"))
                Sicherungsfolge::alsGerettetVermerken(pfad);
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
            geaendert = geaendert.addDays(1);
            datei.close();
            // The full check's verdict, kept for the file as it is now.
            if (kind == QLatin1String("V") || kind == QLatin1String("X"))
                Sicherungspruefung::vermerken(pfad, {kind == QLatin1String("V") ? Sicherungspruefung::Urteil::Heil
                                                                                : Sicherungspruefung::Urteil::Fehlerhaft,
                                                     {QStringLiteral("row 1 missing from index sqlite_autoindex_tag_1")},
                                                     {QStringLiteral("tag")},
                                                     {QStringLiteral("sqlite_autoindex_tag_1")}});
        }
        bleibend.sort();
        // Before the window: no full check and no quick check of a backup
        // not judged yet, and nothing the judged pruning keeps is gone (a
        // copy of the damage may still wait under its backup's name).
        const int pruefungen = Sicherungspruefung::pruefungenBisher();
        Startsicherung::ausduennen(daten.path());
        QCOMPARE(Sicherungspruefung::pruefungenBisher(), pruefungen);
        const QStringList vorDemFenster = dateinamen(ordner);
        for (const QString& name : std::as_const(bleibend))
            QVERIFY2(vorDemFenster.contains(name) || vorDemFenster.contains(name.mid(QStringLiteral("beschaedigt_").size())),
                     qPrintable(name + QStringLiteral(": ") + vorDemFenster.join(' ')));
        // On the worker, after its verdicts.
        Startsicherung::ausduennen(daten.path(), QDateTime(), Startsicherung::Pruefung::Voll);
        QCOMPARE(dateinamen(ordner), bleibend);
        // What goes without being a sound backup is named in the operations
        // log (under the name it had last); a sound backup pushed out is not.
        const QString protokoll = QString::fromUtf8(dateiLesen(QDir(daten.path()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
        for (const QString& eintrag : vorhanden) {
            const QString name = eintrag.section(QLatin1Char('='), 0, 0);
            const QString kind = eintrag.section(QLatin1Char('='), 1).left(1);
            if (bleibend.contains(name) || bleibend.contains(QStringLiteral("beschaedigt_") + name)
                || kind == QLatin1String("F"))
                continue;
            const QRegularExpression genannt(QStringLiteral("[ ,:](beschaedigt_)?%1(,|$)").arg(QRegularExpression::escape(name)),
                                             QRegularExpression::MultilineOption);
            QVERIFY2(genannt.match(protokoll).hasMatch() == (kind == QLatin1String("B")),
                     qPrintable(name + QStringLiteral(": ") + protokoll));
        }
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
        QCOMPARE(Rohkopie::anlegen(daten, katalog, beginn).ordner, QString());
        QVERIFY(dateiSchreiben(katalog + QStringLiteral("-shm"), "shm"));
        QCOMPARE(Rohkopie::anlegen(daten, katalog, beginn).ordner, QString());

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
            // SQLite's rollback, tried on a copy, became the catalogue: the
            // same cut change is laid there again.
            QVERIFY(kopieren(werk, katalog));
            QVERIFY(kopieren(werk + QStringLiteral("-journal"), katalog + QStringLiteral("-journal")));
            const Rohkopie::Ergebnis roh = Rohkopie::anlegen(daten, katalog, beginn.addDays(tag));
            QVERIFY(!QFileInfo::exists(katalog + QStringLiteral("-journal")));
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
        // Named for a damaged catalogue only when no backup is newer (by
        // what they hold, then by their times).
        for (const char* name : {"vesperon_20261105-080000.sqlite3", "vesperon_20261106-080000.sqlite3"})
            QVERIFY(katalogMitInhalt(sicherungen.filePath(QLatin1String(name))));
        QCOMPARE(Rohkopie::nachSicherung(daten, sicherungen.filePath(QStringLiteral("vesperon_20261105-080000.sqlite3"))),
                 letzte);
        QCOMPARE(Rohkopie::nachSicherung(daten, sicherungen.filePath(QStringLiteral("vesperon_20261106-080000.sqlite3"))),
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
            ausduennenWieEinStart(daten.path());
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            q.finish();
            sperre.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sperre"));
        QCOMPARE(dateinamen(ordner), alle);

        // Readable again: judged sound, and the oldest of six goes.
        ausduennenWieEinStart(daten.path());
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
        ausduennenWieEinStart(daten.path());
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
        ausduennenWieEinStart(daten.path());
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
        ausduennenWieEinStart(daten.path());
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
        QCOMPARE(Startsicherung::anlegen(daten.path(), datenbank, jetzt), erwartet);
        QCOMPARE(SqlSonde(erwartet).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Stand vor dem Start'")).toInt(), 1);
        QCOMPARE(dateinamen(ordner).size(), 6);

        ausduennenWieEinStart(daten.path());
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
        // Made by earlier starts in the order listed, each stamped by the
        // clock of its time; the catalogue has run once more since.
        bool zukunft = false;
        int starts = 0;
        for (int tag : tage) {
            const QString pfad = QDir(welt.sicherungen()).filePath(name(erster.addDays(tag)));
            QVERIFY(QFile::copy(heileVorlage, pfad));
            QVERIFY(laufEintragen(pfad, ++starts));
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(erster.addDays(tag), QFileDevice::FileModificationTime));
            zukunft = zukunft || tag > 0;
        }
        QVERIFY(laufEintragen(welt.datenbank(), ++starts));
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
            // A name taken by a backup of an earlier start: this start's
            // takes the next second.
            eigene << name(start == 0 && tage.contains(0) ? jetzt.addSecs(1) : jetzt);
            const QStringList da = dateinamen(welt.sicherungen());
            for (const QString& e : std::as_const(eigene))
                QVERIFY2(da.contains(e), qPrintable(wo + QLatin1Char(' ') + e + QStringLiteral(": ") + da.join(QLatin1Char(' '))));
            QCOMPARE(da.filter(QRegularExpression(QStringLiteral("^vesperon_.*\\.sqlite3$"))).size(),
                     std::min<qsizetype>(5, tage.size() + eigene.size()));
        }
        QCOMPARE(welt.betriebsprotokoll().count(QStringLiteral("Namen mit einer Zeit nach jetzt")), zukunft ? 1 : 0);

        // The offer's newest is the last start's backup.
        TestWanduhr uhr(erster.addSecs(150));
        QCOMPARE(Sicherungsvermerke::neuesteHeile(welt.datenordner()),
                 QDir(welt.sicherungen()).filePath(eigene.last()));
    }

    // Starts while the clock is right, runs ahead for a while, is set back,
    // moves to another time zone, or passes the hour repeated at the end of
    // daylight saving time: each start makes its backup (never under a name
    // already taken), the backups keep the order of the starts, pruning
    // keeps the five of the latest starts, the newest sound backup is the
    // last start's, and only a clock that really showed a later time before
    // is told, as what it did.
    void uhrAendertFolgeNicht_data()
    {
        QTest::addColumn<QList<QDateTime>>("uhr"); // what the clock showed at each start
        QTest::addColumn<QString>("gesagt");       // what is told at some start; empty: nothing at any
        const QTimeZone berlin("Europe/Berlin");
        const QTimeZone losAngeles("America/Los_Angeles");
        // Three hours apart from noon the day before the hour repeats.
        const QDateTime beginn(QDate(2026, 10, 24), QTime(12, 0), berlin);
        for (const int starts : {3, 7}) {
            QList<QDateTime> richtig, vor, nach, zone, sommerzeit;
            for (int i = 0; i < starts; ++i) {
                const QDateTime wahr = beginn.addSecs(3 * 3600 * i);
                richtig << wahr;
                // Ahead by a year for the middle starts, right again at the last.
                vor << (i > 0 && i + 1 < starts ? wahr.addYears(1) : wahr);
                // Set back a year before the last start.
                nach << (i + 1 == starts ? wahr.addYears(-1) : wahr);
                // The computer moves to California after the first start.
                zone << (i == 0 ? wahr : wahr.toTimeZone(losAngeles));
                // Every 30 minutes through the night the clock goes back an
                // hour: 02:10 and 02:40 come twice.
                sommerzeit << QDateTime(QDate(2026, 10, 25), QTime(1, 40), berlin).addSecs(1800 * i);
            }
            // addRow copies its formatted name: nothing points into a temporary.
            const auto zeile = [starts](const char* uhr) -> QTestData& {
                return QTest::addRow("%s, %d Starts", uhr, starts);
            };
            zeile("richtig") << richtig << QString();
            const QString spaeter = QStringLiteral("eine spätere Zeit als jetzt: Entweder ging sie damals vor, oder sie "
                                                   "wurde seitdem zurückgestellt.");
            zeile("ging vor") << vor << spaeter;
            zeile("zurueckgestellt") << nach << spaeter;
            zeile("andere Zeitzone") << zone << QString();
            zeile("Ende der Sommerzeit") << sommerzeit << QString();
        }
    }

    void uhrAendertFolgeNicht()
    {
        QFETCH(QList<QDateTime>, uhr);
        QFETCH(QString, gesagt);
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        QStringList gemacht;
        QString gesagtWurde;
        for (const QDateTime& jetzt : std::as_const(uhr)) {
            TestWanduhr wanduhr(jetzt);
            const QString sicherung = Startsicherung::anlegen(daten.path(), datenbank, jetzt);
            QVERIFY2(!sicherung.isEmpty() && !gemacht.contains(sicherung), qPrintable(jetzt.toString(Qt::ISODate)));
            // The file system stamps it with the same clock.
            {
                QFile datei(sicherung);
                QVERIFY(datei.open(QIODevice::ReadWrite));
                QVERIFY(datei.setFileTime(jetzt, QFileDevice::FileModificationTime));
            }
            gemacht << sicherung;
            gesagtWurde += Oeffnungsworte::zukunft(Sicherungsvermerke::zukunftsnamenMelden(daten.path(), datenbank, jetzt),
                                                  Startsicherung::ordner(daten.path()));
            ausduennenWieEinStart(daten.path(), jetzt);
            // The rest of the start: its run, numbered above every backup.
            QVERIFY(Sicherungsfolge::zaehlerNachziehen(datenbank));
            Database db(datenbank);
            QVERIFY(db.oeffnen());
            QVERIFY(db.programmlaufStarten(QStringLiteral("1.13.0 Beta")) > 0);
            QVERIFY(db.enthaeltNutzerdaten());
        }
        // The five of the latest starts stay, in the order of the starts.
        QStringList erwartet = gemacht.mid(std::max<qsizetype>(0, gemacht.size() - 5));
        std::reverse(erwartet.begin(), erwartet.end());
        const QDir sicherungen(QDir(daten.path()).filePath(QStringLiteral("sicherungen")));
        QStringList da;
        for (const QString& name : sicherungen.entryList({QStringLiteral("vesperon_*.sqlite3")}, QDir::Files))
            da << sicherungen.filePath(name);
        QCOMPARE(Sicherungsfolge::neuesteZuerst(da), erwartet);
        TestWanduhr wanduhr(uhr.last());
        QCOMPARE(Sicherungsvermerke::neuesteHeile(daten.path()), gemacht.last());
        if (gesagt.isEmpty())
            QVERIFY2(gesagtWurde.isEmpty(), qPrintable(gesagtWurde));
        else
            QVERIFY2(gesagtWurde.contains(gesagt), qPrintable(gesagtWurde));
    }

    // A catalogue whose count of starts fell behind its backups' (an older
    // backup brought back, the catalogue reset or made anew): its next run
    // is numbered above every backup, so that the backup of the start after
    // it is the newest, not the first to go.
    void zaehlerHoltDieSicherungenEin_data()
    {
        QTest::addColumn<int>("laeufe"); // the catalogue's own count of starts
        QTest::newRow("neu angelegt") << 0;
        QTest::newRow("aeltere Sicherung zurueckgeholt") << 2;
        QTest::newRow("schon voraus") << 9;
    }

    void zaehlerHoltDieSicherungenEin()
    {
        QFETCH(int, laeufe);
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        if (laeufe > 0)
            QVERIFY(laufEintragen(datenbank, laeufe));
        const QDir sicherungen(QDir(daten.path()).filePath(QStringLiteral("sicherungen")));
        QVERIFY(QDir().mkpath(sicherungen.path()));
        for (int start = 1; start <= 5; ++start) {
            const QString pfad = sicherungen.filePath(QStringLiteral("vesperon_2026010%1-080000.sqlite3").arg(start));
            QVERIFY(QFile::copy(heileVorlage, pfad));
            QVERIFY(laufEintragen(pfad, start));
        }
        QCOMPARE(Sicherungsfolge::hoechsteStartnummer(daten.path()), qint64(5));
        QVERIFY(Sicherungsfolge::zaehlerNachziehen(datenbank));
        {
            Database db(datenbank);
            QVERIFY(db.oeffnen());
            QCOMPARE(db.programmlaufStarten(QStringLiteral("1.13.0 Beta")), std::max(laeufe, 5) + 1);
        }
        // The next start's backup, named before all the others.
        const QDateTime jetzt(QDate(2025, 6, 1), QTime(9, 0));
        const QString sicherung = Startsicherung::anlegen(daten.path(), datenbank, jetzt);
        QVERIFY(!sicherung.isEmpty());
        ausduennenWieEinStart(daten.path(), jetzt);
        TestWanduhr uhr(jetzt);
        QCOMPARE(Sicherungsvermerke::neuesteHeile(daten.path()), sicherung);
        QVERIFY(!QFileInfo::exists(sicherungen.filePath(QStringLiteral("vesperon_20260101-080000.sqlite3"))));
    }

    // What a kill leaves while a backup is written or a copy is built from
    // a damaged catalogue lies under a working name, never under a
    // backup's: the next start removes it and says so in the operations
    // log, and makes its own backup. A file of another name in the backup
    // folder is left alone.
    void abgebrochenesSichernHinterlaesstNichts_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::newRow("Start beim Sichern getoetet") << QString();
        QTest::newRow("Sicherung halb geschrieben") << QStringLiteral(".sicherung_im_bau.sqlite3");
        QTest::newRow("Kopie aus den Tabellen halb gebaut") << QStringLiteral(".im_bau.sqlite3");
        QTest::newRow("halbe Sicherung einer frueheren Version") << QStringLiteral("vesperon_20260106-080000.sqlite3");
    }

    void abgebrochenesSichernHinterlaesstNichts()
    {
        QFETCH(QString, rest);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        // Hidden working names included.
        const auto alle = [&welt] { return QDir(welt.sicherungen()).entryList(QDir::Files | QDir::Hidden); };
        const QStringList fuenf = alle();
        const QStringList fremd{QStringLiteral("notiz.txt"), QStringLiteral("vesperon_notiz.sqlite3")};
        for (const QString& name : fremd)
            QVERIFY(dateiSchreiben(QDir(welt.sicherungen()).filePath(name), "vom Benutzer"));
        QStringList reste;
        if (rest.isEmpty()) {
            QProcessEnvironment u = welt.umgebung(QStringLiteral("1"));
            u.insert(QStringLiteral("PRUEFSTART_ABBRUCH_SICHERUNG"), QStringLiteral("1"));
            const Lauf getoetet = welt.ausfuehren(pruefstart, u);
            QVERIFY(!getoetet.beendet);
            QVERIFY2(getoetet.ausgabe.contains(QStringLiteral("ABBRUCH\tSicherung")), qPrintable(getoetet.ausgabe));
            reste = alle();
            for (const QString& name : fuenf + fremd)
                reste.removeAll(name);
            QVERIFY2(!reste.isEmpty(), "the kill left no working copy: it came too late");
        } else {
            // The copy SQLite was writing when the kill came: empty, with
            // the journal of its first write.
            reste << rest << rest + QStringLiteral("-journal");
            QVERIFY(dateiSchreiben(QDir(welt.sicherungen()).filePath(rest), QByteArray()));
            QVERIFY(dateiSchreiben(QDir(welt.sicherungen()).filePath(rest + QStringLiteral("-journal")),
                                   QByteArray(512, '\0')));
        }
        // Nothing under a backup's name but the five.
        QCOMPARE(dateinamen(welt.sicherungen()).filter(QRegularExpression(QStringLiteral("^vesperon_\\d{8}-\\d{6}\\.sqlite3$")))
                         .size(),
                 rest.startsWith(QLatin1String("vesperon_")) ? 6 : 5);

        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        QProcessEnvironment u = welt.umgebung(QStringLiteral("1"));
        u.insert(QStringLiteral("PRUEFSTART_JETZT"), jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss")));
        const Lauf lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        const QStringList da = alle();
        for (const QString& name : std::as_const(reste))
            QVERIFY2(!da.contains(name), qPrintable(name + QStringLiteral(": ") + da.join(QLatin1Char(' '))));
        for (const QString& name : fremd)
            QVERIFY2(da.contains(name), qPrintable(name));
        QVERIFY(da.contains(QStringLiteral("vesperon_20261103-140509.sqlite3")));
        QCOMPARE(da.filter(QRegularExpression(QStringLiteral("^vesperon_\\d{8}-\\d{6}\\.sqlite3$"))).size(), 5);
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY2(protokoll.contains(QStringLiteral("  [Sicherung]  Reste abgebrochener Sicherungen entfernt: ")),
                 qPrintable(protokoll));
        for (const QString& name : std::as_const(reste))
            QVERIFY2(protokoll.contains(QDir(welt.sicherungen()).filePath(name)), qPrintable(protokoll));
    }

    void zweiStartsInDerselbenSekunde()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        const QString erste = QDir(daten.path()).filePath(QStringLiteral("sicherungen/vesperon_20261103-140509.sqlite3"));
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Datenbanksicherung angelegt: ") + erste));
        QCOMPARE(Startsicherung::anlegen(daten.path(), datenbank, jetzt), erste);

        QVERIFY(SqlSonde(datenbank).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('zweiter Stand')")));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: ") + erste));
        QCOMPARE(Startsicherung::anlegen(daten.path(), datenbank, jetzt), QString());
        QCOMPARE(SqlSonde(erste).wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1);
    }

    void ohneDatenbankKeineSicherung()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QCOMPARE(Startsicherung::anlegen(daten.path(), datenbank, QDateTime::currentDateTime()), QString());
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

    // A file SQLite cannot read is backed up as its bytes: what the rescue
    // may still find in it is not lost. The copy never passes for a sound
    // backup, and no side file is left beside it.
    void unlesbareDateiAlsBytekopie()
    {
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(dateiSchreiben(datenbank, QByteArray(4096, 'x')));
        QVERIFY(dateiSchreiben(datenbank + QStringLiteral("-journal"), "Journal"));
        const QString pfad = QDir(daten.path()).filePath(QStringLiteral("sicherungen/vesperon_20261103-140509.sqlite3"));
        QCOMPARE(Startsicherung::anlegen(daten.path(), datenbank, QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9))), pfad);
        QCOMPARE(dateinamen(QDir(daten.path()).filePath(QStringLiteral("sicherungen"))),
                 QStringList{QFileInfo(pfad).fileName()});
        QCOMPARE(dateiLesen(datenbank), QByteArray(4096, 'x'));
        QCOMPARE(dateiLesen(pfad), QByteArray(4096, 'x'));
        QCOMPARE(Sicherungskopie::zustand(pfad), Sicherungskopie::Zustand::Beschaedigt);
        const QString protokoll = QString::fromUtf8(dateiLesen(QDir(daten.path()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
        QVERIFY2(!protokoll.contains(QStringLiteral("Datenbanksicherung konnte nicht angelegt werden")), qPrintable(protokoll));
    }

    // The backup's quick check of the catalogue stands for the opening only
    // while the file is the one it checked: damage that comes after the
    // check (here while the backup takes its name) is found by the opening.
    void befundDerSicherungNurFuerDieGepruefteDatei_data()
    {
        QTest::addColumn<bool>("danachBeschaedigt");
        QTest::newRow("unveraendert") << false;
        QTest::newRow("nach der Pruefung beschaedigt") << true;
    }

    void befundDerSicherungNurFuerDieGepruefteDatei()
    {
        QFETCH(bool, danachBeschaedigt);
        QTemporaryDir daten;
        const QString datenbank = QDir(daten.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(katalogMitInhalt(datenbank));
        QVERIFY(SqlSonde(datenbank).ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                              "VALUES ('Beamer', 'HDMI-1')")));
        // Its times lie in the past: a change at the check's moment moves them.
        {
            QFile f(datenbank);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC), QFileDevice::FileModificationTime));
        }
        bool beschaedigt = false;
        if (danachBeschaedigt) {
            Sicherungsbau::hakenSetzen([&] { beschaedigt = seiteZerstoeren(datenbank, QStringLiteral("anzeigeprofil")); });
        }
        const auto hakenWeg = qScopeGuard([] { Sicherungsbau::hakenSetzen({}); });
        bool gefragt = false;
        Katalogoeffnung::Ergebnis start;
        Katalogoeffnung::oeffnen(daten.path(), datenbank, QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9)),
                                 [&gefragt](const Rueckholung::Angebot&) {
                                     gefragt = true;
                                     return Rueckholung::Antwort::Beenden;
                                 },
                                 start);
        start.datenbank.reset();
        QCOMPARE(beschaedigt, danachBeschaedigt);
        QCOMPARE(gefragt, danachBeschaedigt);
        QCOMPARE(start.befund == QLatin1String("ok"), !danachBeschaedigt);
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
        const QString sicherung = Startsicherung::anlegen(daten.path(), datenbank,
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

        const QString sicherung = Startsicherung::anlegen(daten.path(), datenbank,
                                                                  QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9)));
        QVERIFY(!sicherung.isEmpty());
        QCOMPARE(dateinamen(QFileInfo(sicherung).absolutePath()), QStringList{QFileInfo(sicherung).fileName()});
        SqlSonde s(sicherung);
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1501);
        // The catalogue stays as it was, still in WAL mode and open elsewhere.
        QCOMPARE(offen.wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1501);
    }

private:
    QTemporaryDir stilleOrt;
    QString stilleVorlage;
};

QTEST_GUILESS_MAIN(TstStartsicherungen)
#include "tst_startsicherungen.moc"
