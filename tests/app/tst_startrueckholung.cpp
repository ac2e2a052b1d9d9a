// Restores cut short, a catalogue reset on purpose, and a catalogue without
// the user's data beside a backup that holds them.

#include "startwelt.h"
#include "app/programmstart.h"
#include "database/database.h"
#include "support/seitenschaden.h"
#include "support/sqlsonde.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

class TstStartrueckholung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startweltPruefen());
    }

    // "Datenbank zurücksetzen" is meant: the next start does not offer the
    // backup from before it, neither at once nor later while the catalogue
    // stays empty, and the operations log says why.
    void zuruecksetzenBleibtZurueckgesetzt()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(dateinamen(welt.sicherungen()).size(), 1);
        {
            // What the control window does on "Datenbank zurücksetzen…".
            Database db(welt.datenbank());
            QVERIFY(db.oeffnen());
            QVERIFY(db.zuruecksetzen());
            Sicherungsvermerke::zuruecksetzenVermerken(welt.datenbank());
        }
        for (int start = 1; start <= 2; ++start) {
            lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
            QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
            QVERIFY(lauf.fensterGezeigt());
            QCOMPARE(lauf.boxen().size(), 0);
        }
        QVERIFY(!Database::dateiEnthaeltNutzerdaten(welt.datenbank()));
        QVERIFY2(welt.betriebsprotokoll().contains(QStringLiteral("Die Datenbank wurde auf Wunsch zurückgesetzt")),
                 qPrintable(welt.betriebsprotokoll()));
    }

    // A restore killed after any of its steps: the next start opens either
    // the damaged catalogue (and may ask again) or the restored one, never an
    // empty one, and nothing of the restore is left in the data folder.
    void rueckholungAbgebrochen_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("eingesetzt");
        for (int schritt = 0; schritt <= 5; ++schritt)
            QTest::newRow(qPrintable(QStringLiteral("nach Schritt %1").arg(schritt))) << schritt << (schritt == 5);
    }

    void rueckholungAbgebrochen()
    {
        QFETCH(int, schritt);
        QFETCH(bool, eingesetzt);
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                                     "VALUES ('Beamer', 'HDMI-1')")));
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("anzeigeprofil")));
        const QByteArray beschaedigt = dateiLesen(welt.datenbank());
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        const QString neueste = QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20260105-080000.sqlite3"));
        QVERIFY(SqlSonde(neueste).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neueste')")));

        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Gerettete Kopie verwenden"));
        u.insert(QStringLiteral("PRUEFSTART_ABBRUCH_NACH"), QString::number(schritt));
        const Lauf abgebrochen = welt.ausfuehren(pruefstart, u);
        QVERIFY(!abgebrochen.beendet);
        QVERIFY2(abgebrochen.ausgabe.contains(QStringLiteral("ABBRUCH\t%1").arg(schritt)), qPrintable(abgebrochen.ausgabe));

        const Lauf naechster = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(naechster.beendet && naechster.exitCode == 0, qPrintable(naechster.protokoll));
        QVERIFY(naechster.fensterGezeigt());
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
        // What was offered and restored is the copy built from the damaged
        // catalogue's tables (its keywords, not the backup's).
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Neueste'")).toInt(), 0);
        if (eingesetzt)
            QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        else
            QVERIFY(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));
        const QStringList reste = QDir(welt.datenordner()).entryList({QStringLiteral("*rueckholung*")},
                                                                     QDir::Files | QDir::Hidden);
        QVERIFY2(reste.isEmpty(), qPrintable(reste.join(QLatin1Char(' '))));
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY2(protokoll.contains(eingesetzt ? QStringLiteral("Eine unterbrochene Rückholung wurde abgeschlossen")
                                               : QStringLiteral("unterbrochene Rückholung der Sicherung")),
                 qPrintable(protokoll));
        // The damaged catalogue is either in place or lies aside whole.
        const QStringList beiseite = QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_beschaedigt_*.sqlite3")},
                                                                        QDir::Files);
        QCOMPARE(beiseite.size(), eingesetzt ? 1 : 0);
        if (eingesetzt)
            QCOMPARE(dateiLesen(QDir(welt.datenordner()).filePath(beiseite.first())), beschaedigt);
    }

    // A restore whose side files could not be moved back (a file in the
    // way) left its note: the next start makes nothing new, names where the
    // files lie and how to put them back; once the way is free, the start
    // after puts them back and runs on the catalogue.
    void rueckholungLiegtNochBeiseite()
    {
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO anzeigeprofil (name, bildschirm_kennung) "
                                                                     "VALUES ('Beamer', 'HDMI-1')")));
        QVERIFY(seiteZerstoeren(welt.datenbank(), QStringLiteral("anzeigeprofil")));
        const QString beiseite = QDir(welt.datenordner()).filePath(QStringLiteral("vesperon_beschaedigt_20261103-140509.sqlite3"));
        const QString journal = welt.datenbank() + QStringLiteral("-journal");
        // The journal went aside, a file took its place.
        QVERIFY(dateiSchreiben(beiseite + QStringLiteral("-journal"), QByteArray()));
        QVERIFY(dateiSchreiben(journal, "im Weg"));
        QVERIFY(dateiSchreiben(QDir(welt.datenordner()).filePath(QStringLiteral("rueckholung.vermerk")),
                               QStringLiteral("sicherung\t%1\nbeiseite\t%2\n")
                                       .arg(QDir(welt.sicherungen()).filePath(QStringLiteral("vesperon_20261101-080000.sqlite3")),
                                            QFileInfo(beiseite).fileName())
                                       .toUtf8()));
        const QByteArray vorher = dateiLesen(welt.datenbank());

        const Lauf lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.exitCode, 1);
        QVERIFY(!lauf.fensterGezeigt());
        const auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen.first().second.contains(QStringLiteral("unter\n%1\n").arg(beiseite))
                         && boxen.first().second.contains(QStringLiteral("in „vesperon.sqlite3“ um.")),
                 qPrintable(boxen.first().second));
        QCOMPARE(dateiLesen(welt.datenbank()), vorher);
        QCOMPARE(dateinamen(welt.sicherungen()), QStringList());

        QVERIFY(QFile::remove(journal));
        const Lauf danach = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
        QVERIFY2(danach.beendet && danach.exitCode == 0, qPrintable(danach.protokoll));
        QVERIFY(danach.fensterGezeigt());
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
        QVERIFY(!QFileInfo::exists(QDir(welt.datenordner()).filePath(QStringLiteral("rueckholung.vermerk"))));
        QVERIFY(!QFileInfo::exists(beiseite + QStringLiteral("-journal")));
    }

    // A catalogue without the user's data (cut to 0 bytes, missing, or
    // emptied) beside a backup with a song: the start offers the restore,
    // naming the data folder. Until the operator answers, that backup stays,
    // however many starts follow and whatever the catalogue gains meanwhile;
    // the answer brings the song back.
    void leereDatenbankBekommtAngebot_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("0 Bytes") << QStringLiteral("0 Bytes");
        QTest::newRow("fehlt") << QStringLiteral("fehlt");
        QTest::newRow("geleert") << QStringLiteral("geleert");
    }

    void leereDatenbankBekommtAngebot()
    {
        QFETCH(QString, art);
        Umgebung welt;
        QVERIFY(QDir().mkpath(welt.sicherungen()));
        const QString mitLied = QStringLiteral("vesperon_20260105-080000.sqlite3");
        const QString liedSicherung = QDir(welt.sicherungen()).filePath(mitLied);
        {
            Database db(liedSicherung);
            QVERIFY(db.oeffnen());
        }
        {
            SqlSonde s(liedSicherung);
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Gemeindelieder')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO lied (liederbuch_id, titel, reihenfolge_index) "
                                                "VALUES (1, 'Großer Gott', 0)")));
        }
        if (art == QLatin1String("0 Bytes")) {
            QVERIFY(dateiSchreiben(welt.datenbank(), QByteArray()));
        } else if (art == QLatin1String("geleert")) {
            Database db(welt.datenbank());
            QVERIFY(db.oeffnen());
        }
        const auto liedDa = [&] {
            return QFileInfo::exists(liedSicherung)
                   && SqlSonde(liedSicherung).wert(QStringLiteral("SELECT COUNT(*) FROM lied")).toInt() == 1;
        };

        // Asked; ended without an answer.
        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Beenden"));
        Lauf lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(!lauf.fensterGezeigt());
        auto boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("Die Datenbank enthält keine eigenen Daten, die "
                                                                "Sicherung „%1“ aber schon.")
                                                         .arg(mitLied)),
                 qPrintable(boxen.first().second));
        QVERIFY2(boxen.first().second.contains(QStringLiteral("Die Datenbank liegt im Datenordner:\n%1\n")
                                                       .arg(welt.datenordner())),
                 qPrintable(boxen.first().second));
        QVERIFY(liedDa());

        // Five more starts nobody answers, and the catalogue gains a
        // keyword meanwhile (as a picture imported would).
        for (int start = 1; start <= 5; ++start) {
            lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")));
            QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
            if (start == 1)
                QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Bild')")));
            QVERIFY2(liedDa(), qPrintable(dateinamen(welt.sicherungen()).join(QLatin1Char(' '))));
        }
        const QStringList nachher = dateinamen(welt.sicherungen());
        QVERIFY2(nachher.size() <= 6, qPrintable(nachher.join(QLatin1Char(' '))));

        // The question is still open; the answer brings the song back.
        u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Sicherung zurückholen"));
        lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(lauf.fensterGezeigt());
        boxen = lauf.boxen();
        QCOMPARE(boxen.size(), 1);
        QVERIFY2(boxen.first().second.startsWith(QStringLiteral("Bei einem früheren Start enthielt die Datenbank keine "
                                                                "eigenen Daten, die Sicherung „%1“ aber schon.")
                                                         .arg(mitLied)),
                 qPrintable(boxen.first().second));
        QVERIFY(boxen.first().second.contains(QStringLiteral("Änderungen nach dem 05.01.2026, 08:00 fehlen in dieser "
                                                             "Sicherung.")));
        QCOMPARE(SqlSonde(welt.datenbank()).wert(QStringLiteral("SELECT titel FROM lied")).toString(),
                 QStringLiteral("Großer Gott"));
        // The catalogue replaced held the keyword: it is put aside as replaced,
        // not as damaged, and the log says it held data.
        QCOMPARE(QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_beschaedigt_*")}, QDir::Files), QStringList());
        const QStringList ersetzt = QDir(welt.datenordner()).entryList({QStringLiteral("vesperon_ersetzt_*.sqlite3")},
                                                                       QDir::Files);
        QCOMPARE(ersetzt.size(), 1);
        QCOMPARE(SqlSonde(QDir(welt.datenordner()).filePath(ersetzt.first()))
                         .wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Bild'"))
                         .toInt(),
                 1);
        QVERIFY2(welt.betriebsprotokoll().contains(QStringLiteral("Die ersetzte Datenbank (unbeschädigt, mit eigenen Daten)")),
                 qPrintable(welt.betriebsprotokoll()));

        // Answered: the next start asks nothing.
        lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
    }

    // Going on with the empty catalogue is an answer too: the backup is no
    // longer held back, and neither offered again nor noted while the
    // catalogue stays empty.
    void leereDatenbankWeiterBenutzt()
    {
        Umgebung welt;
        QVERIFY(dateiSchreiben(welt.datenbank(), QByteArray()));
        QCOMPARE(fuenfSicherungenMitInhalt(welt.sicherungen()), QString());
        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Leere Datenbank weiter benutzen"));
        Lauf lauf = welt.ausfuehren(pruefstart, u);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(lauf.fensterGezeigt());
        QCOMPARE(lauf.boxen().size(), 1);
        QVERIFY(!Database::dateiEnthaeltNutzerdaten(welt.datenbank()));
        // Still empty at the next start: the same backup is not offered again.
        lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
        QVERIFY(SqlSonde(welt.datenbank()).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu')")));
        lauf = welt.ausfuehren(pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
        const QString protokoll = welt.betriebsprotokoll();
        QVERIFY(protokoll.contains(QStringLiteral("sie wird nicht mehr zurückgehalten und nicht mehr angeboten")));
        QVERIFY(!protokoll.contains(QStringLiteral("keine eigenen Daten")));
    }
};

QTEST_GUILESS_MAIN(TstStartrueckholung)
#include "tst_startrueckholung.moc"
