// Starts on a damaged or unreadable catalogue: the sound copy built from
// its tables, what is offered, and what the restore brings back.

#include "startwelt.h"
#include "app/katalogoeffnung/rueckholung.h"
#include "database/database.h"
#include "database/sicherungskopie.h"
#include "support/seitenschaden.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// A catalogue with the user's keyword and a playlist, and a Bible of 1000
// verses that spans many pages.
constexpr int bibelverse = 1000;
bool katalogMitBibel(const QString& pfad)
{
    if (!katalogMitInhalt(pfad))
        return false;
    SqlSonde s(pfad);
    return s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Testbibel', 'x')"))
           && s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                          "reihenfolge_index) VALUES (1, 1, 'Genesis', 1)"))
           && s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                                          "INSERT INTO kapitel (buch_id, kapitelnummer) SELECT 1, i FROM n"))
           && s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "INSERT INTO vers (kapitel_id, versnummer, text) SELECT i / 50 + 1, i % 50 + 1, "
                                          "'Am Anfang schuf Gott Himmel und Erde, und die Erde war wüst und leer ' || i "
                                          "FROM n")
                                   .arg(bibelverse - 1))
           && s.ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('Gottesdienst')"));
}

// Runs a large change on the catalogue at `pfad` and kills it in its middle:

} // namespace

class TstStartbeschaedigt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program speaks German unless the interface is set otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("de")));
        QVERIFY(startweltPruefen());
    }

    // However often a catalogue with a damaged table starts (the operator
    // goes on with it), SQLite refuses the backup, and each start builds a
    // sound copy from the tables instead: the damaged table's rows from the
    // newest sound backup, everything else from the damaged file. The five
    // sound backups from before the damage stay, whatever the number of
    // starts, and beside them the newest start's copy (a copy built from a
    // damaged catalogue never pushes a sound backup out), and the newest
    // start's byte copy of the damaged file, set aside as a copy of the
    // damage. Without VESPERON_NO_GUI_ERRORS the operator is asked and may go
    // on with the damaged file. (A damaged index: see
    // indexschadenBietetVollstaendigeKopie.)
    void beschaedigteDatenbankBehaeltSicherungen()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        {
            // A table that nothing reads at start gets a row, so that its
            // page is a page of its own that the noise can hit.
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                "VALUES ('Beamer', 'HDMI-1')")));
        }
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("anzeigeprofil")));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        const QStringList vorher = dateinamen(welt.sicherungen());
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu')")));

        QStringList kopien;
        const QDateTime erster(QDate(2026, 11, 3), QTime(14, 5, 9));
        for (int start = 1; start <= 5; ++start) {
            const bool mitBox = start == 5;
            QProcessEnvironment u = welt.umgebung(mitBox ? std::optional<QString>()
                                                         : std::optional<QString>(QStringLiteral("1")));
            u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Beschädigte Datenbank weiter benutzen"));
            const QDateTime jetzt = erster.addSecs(60 * start);
            u.insert(QStringLiteral("PRUEFSTART_JETZT"), jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss")));
            const QByteArray katalogVorher = dateiLesen(welt.datenbank());
            const Lauf lauf = welt.ausfuehren(pruefstart, u);
            QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
            QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe));
            const QString kopie = QStringLiteral("vesperon_%1.sqlite3").arg(jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss")));
            const auto boxen = lauf.boxen();
            QCOMPARE(boxen.size(), mitBox ? 1 : 0);
            if (mitBox) {
                const QString text = boxen.first().second;
                QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
                QVERIFY2(text.startsWith(QStringLiteral("Die Datenbank ist beschädigt: ")), qPrintable(text));
                QVERIFY2(!text.contains(QStringLiteral("SQLite meldet")), qPrintable(text));
                // The summary first, the lines of the details beneath it.
                QVERIFY2(text.contains(QStringLiteral("eine Kopie „%1“ angelegt, die SQLites Prüfungen besteht. Sie "
                                                      "weicht aber von der Datenbank vor dem Schaden ab:\n– Es kann "
                                                      "fehlen, was zuletzt in den Einstellungen hinzukam")
                                               .arg(kopie)),
                         qPrintable(text));
                QVERIFY2(text.contains(QStringLiteral("– Was in den Einstellungen nach der Sicherung „%1“ vom %2 "
                                                      "hinzukam oder geändert wurde, kann in der Kopie fehlen")
                                               .arg(kopien.last(), Rueckholung::sicherungszeit(kopien.last()))),
                         qPrintable(text));
                QVERIFY(text.contains(welt.sicherungen()));
            }
            kopien << kopie;
            const QStringList jetztDa = dateinamen(welt.sicherungen());
            const QString wo = QStringLiteral("Start %1: %2").arg(start).arg(jetztDa.join(QLatin1Char(' ')));
            // Beside them this start's byte copy of the damaged file, set
            // aside where it never counts as a backup; the copy of an
            // earlier start gives way to it.
            const QString bytekopie = QStringLiteral("beschaedigt_") + kopie;
            QStringList erwartet = QStringList(vorher) << kopie << bytekopie;
            erwartet.sort();
            QVERIFY2(jetztDa == erwartet, qPrintable(wo));
            const QString bytekopiePfad = QDir(welt.sicherungen()).filePath(bytekopie);
            QVERIFY2(dateiLesen(bytekopiePfad) == katalogVorher, qPrintable(wo));
            QVERIFY2(Sicherungskopie::zustand(bytekopiePfad) == Sicherungskopie::Zustand::Beschaedigt, qPrintable(wo));
            for (const QString& name : jetztDa) {
                if (name == bytekopie)
                    continue;
                const QString pfad = QDir(welt.sicherungen()).filePath(name);
                QVERIFY2(Sicherungskopie::zustand(pfad) == Sicherungskopie::Zustand::Heil, qPrintable(wo));
                QCOMPARE(SqlSonde(pfad).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neu'")).toInt(),
                         kopien.contains(name) ? 1 : 0);
            }
        }
        const QString protokoll = welt.betriebsprotokoll();
        QCOMPARE(protokoll.count(QStringLiteral("  [Datenbank]  Schnellprüfung der Datenbank: SQLite meldet: ")), 5);
        QCOMPARE(protokoll.count(QStringLiteral("  [Sicherung]  Datenbanksicherung konnte nicht angelegt werden: ")), 0);
        QCOMPARE(protokoll.count(QStringLiteral(" aus der Sicherung ")), 5);
    }

    // The operator takes what is offered (the copy built from the damaged
    // file's rows, also past a damaged header): the
    // damaged file goes aside with its side files, the offer is copied in
    // and the program runs on it. Ending instead leaves everything as it
    // was.
    void rueckholungBeimStart_data()
    {
        QTest::addColumn<bool>("oeffnetNoch");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("exitCode");
        const QString zurueck = QStringLiteral("Gerettete Kopie verwenden");
        const QString ende = QStringLiteral("Beenden");
        QTest::newRow("oeffnet noch, zurueckholen") << true << zurueck << 0;
        QTest::newRow("oeffnet nicht, zurueckholen") << false << zurueck << 0;
        QTest::newRow("oeffnet noch, beenden") << true << ende << 0;
        QTest::newRow("oeffnet nicht, beenden") << false << ende << 1;
    }

    void rueckholungBeimStart()
    {
        QFETCH(bool, oeffnetNoch);
        QFETCH(QString, knopf);
        QFETCH(int, exitCode);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        if (oeffnetNoch) {
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                "VALUES ('Beamer', 'HDMI-1')")));
        }
        if (oeffnetNoch) {
            QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("anzeigeprofil")));
        } else {
            // The header is gone: SQLite does not take the file for a database.
            QFile f(welt.datenbank());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(QByteArray(100, 'x')), qint64(100));
            f.close();
        }
        const QByteArray beschaedigt = dateiLesen(welt.datenbank());
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        const QString neueste = QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20260105-080000.sqlite3"));
        QVERIFY(SqlSonde(neueste).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neueste')")));
        const QByteArray neuesteVorher = dateiLesen(neueste);

        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), knopf);
        const Lauf lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, exitCode);
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
        // The copy built from the damaged file: past its damaged table
        // (whose parts the newest backup could read), or past its damaged
        // header.
        QVERIFY2(boxen.first().second.contains(QStringLiteral("Kopie „vesperon_")), qPrintable(boxen.first().second));
        QVERIFY2(boxen.first().second.contains(oeffnetNoch
                                                       ? QStringLiteral("„vesperon_20260105-080000.sqlite3“ vom 05.01.2026, 08:00")
                                                       : QStringLiteral("Der Anfang der Datei (ihr Verzeichnis der Tabellen) "
                                                                        "war zerstört")),
                 qPrintable(boxen.first().second));
        // The five sound backups stay as they were; beside them the copy
        // built from the damaged catalogue's rows and this start's byte
        // copy of the damaged file, set aside as a copy of the damage.
        QStringList sicherungen = dateinamen(welt.sicherungen());
        QCOMPARE(sicherungen.size(), 7);
        const QStringList bytekopien = QDir(welt.sicherungen()).entryList({QStringLiteral("beschaedigt_vesperon_*")},
                                                                           QDir::Files);
        QCOMPARE(bytekopien.size(), 1);
        QCOMPARE(dateiLesen(QDir(welt.sicherungen()).filePath(bytekopien.first())), beschaedigt);
        QCOMPARE(dateiLesen(neueste), neuesteVorher);
        const QString protokoll = welt.betriebsprotokoll();
        const QStringList beiseite = QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_beschaedigt_*")},
                                                                         QDir::Files, QDir::Name);

        if (knopf == QLatin1String("Beenden")) {
            QVERIFY(!lauf.fensterGezeigt());
            QCOMPARE(beiseite, QStringList());
            QVERIFY(SqlSonde(welt.datenbank()).wert(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));
            QVERIFY2(protokoll.contains(QStringLiteral("der Start wurde auf Wunsch beendet")), qPrintable(protokoll));
            return;
        }
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe));
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        // The copy built from the damaged file's rows: the keyword only the
        // backup holds lies in no unreadable part, so it stays out.
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neueste'")).toInt(), 0);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
        // The run was kept in the restored catalogue.
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf")).toInt(), 1);

        // (Side files going along: tst_rueckholung; SQLite itself discards
        // those it cannot use before the question comes.)
        QCOMPARE(beiseite.size(), 1);
        const QString abgelegt = QDir(welt.datenordner()).filePath(beiseite.first());
        QVERIFY2(QRegularExpression(QStringLiteral("^vesperon_beschaedigt_\\d{8}-\\d{6}\\.sqlite3$"))
                         .match(beiseite.first())
                         .hasMatch(),
                 qPrintable(beiseite.first()));
        if (!oeffnetNoch)
            QCOMPARE(dateiLesen(abgelegt), beschaedigt);
        QVERIFY2(protokoll.contains(QStringLiteral("  [Datenbank]  Sicherung zurückgeholt: Die ersetzte Datenbank "
                                                   "(SQLite meldet: ")),
                 qPrintable(protokoll));
        QVERIFY2(protokoll.contains(QStringLiteral("an ihrer Stelle steht jetzt die Sicherung %1/vesperon_")
                                            .arg(welt.sicherungen())),
                 qPrintable(protokoll));

        // The next start runs on the restored catalogue without a question.
        const Lauf naechster = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(naechster.beendet && naechster.exitCode == 0, qPrintable(naechster.protokoll));
        QVERIFY(naechster.fensterGezeigt());
        QCOMPARE(naechster.boxen().size(), 0);
        sicherungen = dateinamen(welt.sicherungen());
        QCOMPARE(sicherungen.size(), 7);
        QVERIFY(sicherungen.contains(bytekopien.first()));
        QVERIFY(!sicherungen.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
    }

    // Noise over an index page after a keyword was added: the tables still
    // hold everything, so the start builds a sound catalogue from them and
    // offers it first, saying it holds everything up to this start; an
    // older backup is never offered in its place. Restored, the catalogue
    // holds the keyword and passes the quick check.
    void indexschadenBietetVollstaendigeKopie()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu vor dem Schaden')")));
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("sqlite_autoindex_tag_1")));
        QVERIFY(SqlSonde(welt.datenbank()).wert(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));

        const Lauf lauf = welt.mitKnopf(QStringLiteral("Gerettete Kopie verwenden"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datenbank ist beschädigt: ")), qPrintable(text));
        static const QRegularExpression eigene(QStringLiteral("unbeschädigte Kopie „(vesperon_\\d{8}-\\d{6}\\.sqlite3)“ "
                                                              "angelegt\\. Sie enthält alles bis zu diesem Start\\."));
        const QRegularExpressionMatch treffer = eigene.match(text);
        QVERIFY2(treffer.hasMatch(), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("20260105")));

        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neu vor dem Schaden'")).toInt(), 1);
        // The copy stays among the backups, and the five earlier ones with
        // it: a copy built from a damaged catalogue pushes none of them out.
        // Beside them lies the damaged file's byte copy, set aside.
        const QStringList sicherungen = dateinamen(welt.sicherungen());
        QVERIFY2(sicherungen.contains(treffer.captured(1)), qPrintable(sicherungen.join(QLatin1Char(' '))));
        QVERIFY2(sicherungen.contains(QStringLiteral("beschaedigt_") + treffer.captured(1)),
                 qPrintable(sicherungen.join(QLatin1Char(' '))));
        QCOMPARE(sicherungen.size(), 7);
        QVERIFY(sicherungen.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
        QVERIFY(welt.betriebsprotokoll().contains(QStringLiteral("Schnellprüfung der Datenbank: SQLite meldet: ")));
    }

    // One damaged page in a table of the user's own, inside the Bible text
    // or in an index, with an older backup or none: the copy the start
    // builds holds every table that could be read whole from the damaged
    // file, so what the user stored after the last backup in them is
    // there after the restore; the damaged table holds the backup's rows,
    // or none. The box says which part came from where, and under which
    // name the damaged file is put aside.
    void teilweiseRettung_data()
    {
        QTest::addColumn<QString>("zerstoert"); // table whose page is hit, "index" for an index of `tag`
        QTest::addColumn<bool>("mitSicherung");
        for (const char* tabelle : {"tag", "playlist", "vers", "index"}) {
            for (bool mit : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(tabelle),
                                                                      mit ? QStringLiteral("aeltere Sicherung")
                                                                          : QStringLiteral("keine Sicherung"))))
                        << QString::fromLatin1(tabelle) << mit;
        }
    }

    void teilweiseRettung()
    {
        QFETCH(QString, zerstoert);
        QFETCH(bool, mitSicherung);
        Umgebung welt;
        QVERIFY(katalogMitBibel(welt.datenbank()));
        const QString sicherungsname = QStringLiteral("vesperon_20261101-080000.sqlite3");
        if (mitSicherung) {
            QVERIFY(QDir().mkpath(welt.sicherungen()));
            QVERIFY(Sicherungskopie::schreiben(welt.datenbank(), QDir(welt.sicherungen()).filePath(sicherungsname)));
        }
        {
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('Nach der Sicherung')")));
        }
        if (zerstoert == QLatin1String("vers"))
            QVERIFY(blattseiteZerstoeren(welt.datenbank(), zerstoert));
        else
            QVERIFY(seiteZerstoeren(welt.datenbank(), zerstoert == QLatin1String("index")
                                                              ? QStringLiteral("sqlite_autoindex_tag_1")
                                                              : zerstoert));

        const Lauf lauf = welt.mitKnopf(QStringLiteral("Gerettete Kopie verwenden"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.contains(QStringLiteral("Kopie „vesperon_")), qPrintable(text));
        const QStringList beiseite = QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_beschaedigt_*")},
                                                                         QDir::Files, QDir::Name);
        QCOMPARE(beiseite.size(), 1);
        QVERIFY2(text.contains(QStringLiteral("als „%1“ im Datenordner beiseitegelegt").arg(beiseite.first())),
                 qPrintable(text));
        // Where the operator sees the kind of the table destroyed.
        const QHash<QString, QString> ort{{QStringLiteral("tag"), QStringLiteral("in der Schlagwortliste")},
                                          {QStringLiteral("playlist"), QStringLiteral("in der Liste der Playlists")},
                                          {QStringLiteral("vers"), QStringLiteral("in der Bibel")}};
        const bool tabelleZerstoert = ort.contains(zerstoert);
        const QString gesichert = QStringLiteral("aus der Sicherung „%1“ vom 01.11.2026, 08:00, nicht aus der "
                                                 "beschädigten Datenbank.")
                                          .arg(sicherungsname);
        if (!tabelleZerstoert)
            QVERIFY2(text.contains(QStringLiteral("Sie enthält alles bis zu diesem Start.")), qPrintable(text));
        else if (mitSicherung)
            QVERIFY2(text.contains(QStringLiteral("– Was %1 nach der Sicherung „%2“ vom 01.11.2026, 08:00 hinzukam "
                                                  "oder geändert wurde, kann in der Kopie fehlen")
                                           .arg(ort.value(zerstoert), sicherungsname))
                             // No index witnesses the playlist's backup row:
                             // it lies in the lost-and-found, not in the list,
                             // said as what the user most likely deleted.
                             && (zerstoert == QLatin1String("playlist")
                                         ? !text.contains(gesichert)
                                                   && text.contains(QStringLiteral("darum im Fundbüro und nicht in der "
                                                                                   "Liste der Playlists: "))
                                         : text.contains(gesichert)),
                     qPrintable(text));
        else if (zerstoert == QLatin1String("tag"))
            // The keywords' unique index still holds every name: none is
            // lost, but the table could not be read as it stood.
            QVERIFY2(text.contains(QStringLiteral("– Was in der Schlagwortliste nach der letzten Sicherung hinzukam "
                                                  "oder geändert wurde, kann in der Kopie fehlen")),
                     qPrintable(text));
        else
            QVERIFY2(text.contains(QStringLiteral("– Was %1 stand und sich weder in der beschädigten Datenbank noch in "
                                                  "einer Sicherung lesen ließ, fehlt in der Kopie.")
                                           .arg(ort.value(zerstoert))),
                     qPrintable(text));

        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const auto anzahl = [&katalog](const QString& sql) { return katalog.wert(sql).toInt(); };
        // Stored after the backup: there unless its own table was hit and
        // nothing else of the damaged file holds it; a keyword is its name,
        // which the keywords' unique index still holds.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")), 1);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM playlist WHERE name = 'Nach der Sicherung'")),
                 zerstoert == QLatin1String("playlist") ? 0 : 1);
        // Stored before it: from the damaged file, or else from the backup.
        const auto vorher = [&](const QString& tabelle) { return zerstoert != tabelle || mitSicherung ? 1 : 0; };
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")), 1);
        // A table without an index that could say the row was not deleted
        // since: the backup's row stands in the copy's lost-and-found.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM playlist WHERE name = 'Gottesdienst'"))
                         + anzahl(QStringLiteral("SELECT COUNT(*) FROM fundbuero WHERE tabelle = 'playlist' AND werte "
                                                 "LIKE '%\"Gottesdienst\"%'")),
                 vorher(QStringLiteral("playlist")));
        // A damaged leaf of the verses costs only its own rows, and only
        // where no backup has them.
        const int verse = anzahl(QStringLiteral("SELECT COUNT(*) FROM vers"));
        if (vorher(QStringLiteral("vers")))
            QCOMPARE(verse, bibelverse);
        else
            QVERIFY2(verse > bibelverse / 2 && verse < bibelverse, qPrintable(QString::number(verse)));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM vers_volltext WHERE vers_volltext MATCH '\"Anf\"'")), verse);
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY2(protokoll.contains(QStringLiteral("Aus den lesbaren Zeilen der beschädigten Datenbank wurde die "
                                                   "unbeschädigte Kopie ")),
                 qPrintable(protokoll));
    }

    // A catalogue with a damaged header and a raw copy from an earlier start
    // that is newer than every backup (an older version kept another
    // database's log beside the copy under the name SQLite applies): the
    // copy built from the catalogue's rows at this start is offered, also
    // when there is no backup at all; bringing it back gives the work
    // stored after the last backup, never the log beside the raw copy,
    // which stays as it was.
    void rohkopieIstDasAngebot_data()
    {
        QTest::addColumn<bool>("mitSicherungen");
        QTest::addColumn<bool>("fremdesLogDaneben");
        for (const bool sicherungen : {true, false}) {
            for (const bool log : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(sicherungen ? QStringLiteral("mit Sicherungen")
                                                                                  : QStringLiteral("ohne Sicherung"),
                                                                      log ? QStringLiteral("fremdes Log daneben")
                                                                          : QStringLiteral("allein"))))
                        << sicherungen << log;
        }
    }

    void rohkopieIstDasAngebot()
    {
        QFETCH(bool, mitSicherungen);
        QFETCH(bool, fremdesLogDaneben);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        if (mitSicherungen)
            QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")));
        const QDir roh(QDir(welt.sicherungen()).filePath(QStringLiteral("rohkopie_20260106-080000")));
        QVERIFY(QDir().mkpath(roh.path()));
        QVERIFY(QFile::copy(welt.datenbank(), roh.filePath(QStringLiteral("vesperon.sqlite3"))));
        if (fremdesLogDaneben) {
            const QString fremd = welt.pfad(QStringLiteral("werkzeug.sqlite3"));
            SqlSonde f(fremd);
            QVERIFY(f.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
            QVERIFY(f.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(f.ausfuehren(QStringLiteral("CREATE TABLE rechnung (betrag REAL)")));
            QVERIFY(QFile::copy(fremd + QStringLiteral("-wal"), roh.filePath(QStringLiteral("vesperon.sqlite3-wal"))));
        }
        const QByteArray logVorher = dateiLesen(roh.filePath(QStringLiteral("vesperon.sqlite3-wal")));
        // Then the catalogue lost its header.
        {
            QFile f(welt.datenbank());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(QByteArray(100, 'x')), qint64(100));
        }

        const Lauf lauf = welt.mitKnopf(QStringLiteral("Gerettete Kopie verwenden"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        // The catalogue's rows are read past its damaged header: the copy
        // built from them at this start holds at least what the raw copy
        // holds, and is what is offered.
        QVERIFY2(text.contains(QStringLiteral("Kopie „vesperon_")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Der neueste unbeschädigte Stand ist die Rohkopie")), qPrintable(text));
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(), 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'rechnung'")).toInt(), 0);
        // The raw copy stays as it was.
        QVERIFY(QFileInfo::exists(roh.filePath(QStringLiteral("vesperon.sqlite3"))));
        QCOMPARE(dateiLesen(roh.filePath(QStringLiteral("vesperon.sqlite3-wal"))), logVorher);
    }

    // Noise over the search index of the Bible texts: a migration fails on
    // it and the catalogue does not open, though every row can be read. The
    // start builds a sound catalogue from the tables and offers it first;
    // restored, it holds the keyword and the verse entered before.
    void indexschadenVerhindertOeffnen()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        {
            SqlSonde s(welt.datenbank());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu vor dem Schaden')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Luther', 'l.xml')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, reihenfolge_index) "
                                                "VALUES (1, 43, 'Johannes', 42)")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) VALUES (1, 3)")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) VALUES (1, 16, 'Also hat Gott')")));
        }
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("vers_volltext_docsize")));
        {
            Database db(welt.datenbank());
            QString fehler;
            QVERIFY(!db.oeffnen(&fehler));
            QVERIFY2(fehler.contains(QStringLiteral("Migration 91")), qPrintable(fehler));
        }

        const Lauf lauf = welt.mitKnopf(QStringLiteral("Gerettete Kopie verwenden"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datenbank ist beschädigt und lässt sich nicht öffnen: ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("angelegt. Sie enthält alles bis zu diesem Start.")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("20260105")));
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neu vor dem Schaden'")).toInt(), 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT text FROM vers WHERE versnummer = 16")).toString(),
                 QStringLiteral("Also hat Gott"));
        // The search index is built anew from the verses.
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM vers_volltext_docsize")).toInt(), 1);
        QVERIFY(katalog.ausfuehren(QStringLiteral("INSERT INTO vers_volltext(vers_volltext) VALUES ('integrity-check')")));
    }

    void unoeffnbareDatenbank_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<std::optional<QString>>("keineFehlerboxen");
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("mitSicherungen");
        QTest::newRow("Programm, Variable gesetzt") << programm << std::optional<QString>(QStringLiteral("1")) << false << true;
        QTest::newRow("Variable gesetzt") << pruefstart << std::optional<QString>(QStringLiteral("1")) << false << true;
        QTest::newRow("Variable leer") << pruefstart << std::optional<QString>(QString()) << true << true;
        QTest::newRow("Variable fehlt") << pruefstart << std::optional<QString>() << true << true;
        QTest::newRow("ohne Sicherung") << pruefstart << std::optional<QString>() << true << false;
    }

    // A file SQLite does not take for a database. With a sound backup the
    // box offers it (the hook closes the box, which ends); without one it
    // says what to do. Either way its bytes are kept as a copy of the
    // damage beside the backups, never counted among them.
    void unoeffnbareDatenbank()
    {
        QFETCH(QString, datei);
        QFETCH(std::optional<QString>, keineFehlerboxen);
        QFETCH(bool, box);
        QFETCH(bool, mitSicherungen);
        Umgebung welt;
        QVERIFY(dateiSchreiben(welt.datenbank(), QByteArray(4096, 'x')));
        if (mitSicherungen)
            QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());

        const Lauf lauf = welt.ausfuehren(datei, welt.umgebung(keineFehlerboxen));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        QVERIFY2(lauf.protokoll.contains(QStringLiteral("Datenbank konnte nicht geoeffnet werden:")),
                 qPrintable(lauf.protokoll));
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(boxen.first().first, QStringLiteral("Lumenvia"));
            const QString anfang = mitSicherungen ? QStringLiteral("Die Datenbank ist beschädigt und lässt sich nicht "
                                                                   "öffnen: Der Anfang der Datei ist zerstört")
                                                  : QStringLiteral("Datenbank konnte nicht geöffnet werden:\n");
            QVERIFY2(boxen.first().second.startsWith(anfang), qPrintable(boxen.first().second));
        }
        QCOMPARE(dateiLesen(welt.datenbank()), QByteArray(4096, 'x'));
        const QStringList sicherungen = dateinamen(welt.sicherungen());
        QCOMPARE(sicherungen.size(), mitSicherungen ? 6 : 1);
        const QStringList bytekopien = QDir(welt.sicherungen()).entryList({QStringLiteral("beschaedigt_vesperon_*")},
                                                                           QDir::Files);
        QCOMPARE(bytekopien.size(), 1);
        const QString bytekopie = QDir(welt.sicherungen()).filePath(bytekopien.first());
        QCOMPARE(dateiLesen(bytekopie), QByteArray(4096, 'x'));
        QCOMPARE(Sicherungskopie::zustand(bytekopie), Sicherungskopie::Zustand::Beschaedigt);
        if (mitSicherungen) {
            QVERIFY(sicherungen.contains(QStringLiteral("vesperon_20260101-080000.sqlite3")));
            QVERIFY(sicherungen.contains(QStringLiteral("vesperon_20260105-080000.sqlite3")));
        }
    }
};

QTEST_GUILESS_MAIN(TstStartbeschaedigt)
#include "tst_startbeschaedigt.moc"
