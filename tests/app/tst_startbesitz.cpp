// Another user's hot journal put aside, and the program's own small files
// taken only as what they are: regular files of this user. The table of
// side files of either user runs in the programs tst_startbesitz<kind>,
// tst_startbesitz<kind>kopie and tst_startbesitzohnetemp<kind>
// (seitendateibesitz.h).

#include "startausduennung.h"
#include "startwelt.h"
#include "app/arbeitsreste.h"
#include "app/katalogoeffnung/begleitdateien.h"
#include "app/betriebsprotokoll.h"
#include "app/programmstart.h"
#include "app/rueckholungsvermerk.h"
#include "support/sqlsonde.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TstStartbesitz : public QObject, private Sicherungsvorlagen
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startweltPruefen());

        // Backups of the three kinds the pruning tells apart.
        QVERIFY(vorlagenAnlegen());
    }

    // Another user's hot journal of the catalogue is put aside and a copy of
    // this user takes its name; a kill at any step of that leaves what the
    // next start finishes: the catalogue then holds what was committed, the
    // torn change rolled back.
    void einsetzenAbgebrochen_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::newRow("Kopie halb geschrieben") << "halb";
        QTest::newRow("Kopie fertig, Journal noch an seinem Platz") << "fertig";
        QTest::newRow("Journal beiseite, Kopie noch unter dem Arbeitsnamen") << "beiseite";
    }

    void einsetzenAbgebrochen()
    {
        QFETCH(QString, stufe);
        if (::geteuid() != 0)
            QSKIP("Dateien eines anderen Benutzers gehen nur als root.");
        constexpr uint benutzer = 4243;
        Umgebung welt;
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        const QString journal = welt.datenbank() + QStringLiteral("-journal");
        QVERIFY(seitendateiBauen(welt.datenbank(), welt.pfad(QStringLiteral("werkstatt")), QStringLiteral("-journal"),
                                 true, false));
        const QByteArray inhalt = dateiLesen(journal);
        const QString arbeit = Begleitdateien::arbeitsname(journal);
        QVERIFY(dateiSchreiben(arbeit, stufe == QLatin1String("halb") ? inhalt.left(inhalt.size() / 2) : inhalt));
        QString beiseite;
        if (stufe == QLatin1String("beiseite")) {
            beiseite = QDir(welt.sicherungen()).filePath(QStringLiteral("rohkopie_20260101-080000/fremd_vesperon.sqlite3-journal"));
            QVERIFY(QDir().mkpath(QFileInfo(beiseite).absolutePath()));
            QVERIFY(QFile::rename(journal, beiseite));
        }
        QVERIFY(Umgebung::uebergeben(welt.pfad(QString()), benutzer));
        const QString fremd = beiseite.isEmpty() ? journal : beiseite;
        QCOMPARE(::chown(QFile::encodeName(fremd).constData(), 4242, 4242), 0);
        QCOMPARE(::chmod(QFile::encodeName(fremd).constData(), 0644), 0);

        const Lauf lauf = welt.ausfuehrenAls(benutzer, pruefstart, welt.umgebung(std::nullopt));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0 && lauf.fensterGezeigt(), qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(), 1);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name LIKE 'abgebrochen-%'")).toInt(), 0);
        QVERIFY(!QFileInfo::exists(arbeit));
        QVERIFY(!QFileInfo::exists(journal));
        // The other user's journal is kept, unchanged, wherever it was put.
        QStringList abgelegt;
        QDirIterator it(welt.sicherungen(), {QStringLiteral("fremd_vesperon.sqlite3-journal")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            abgelegt << it.next();
        QCOMPARE(abgelegt.size(), 1);
        QCOMPARE(dateiLesen(abgelegt.first()), inhalt);
    }

    // The program's own small files are taken only as what they are: a
    // regular file of this user within its size. A link (to a file
    // elsewhere), a folder, another user's file or one larger than such a
    // file can be counts as damaged: it names nothing, nothing is written
    // through it, and no file elsewhere becomes the catalogue. The row
    // "gueltig" is the same content as a proper file, which is honoured.
    void eigeneDateienNurAlsSolche_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("art");
        const QStringList arten{QStringLiteral("gueltig"), QStringLiteral("Verweis"), QStringLiteral("Ordner"),
                                QStringLiteral("fremder Besitzer"), QStringLiteral("uebergross")};
        for (const char* datei : {"zurueckgehalten", "abgelehnt", "befunde", "rueckholungsvermerk", "beiseite",
                                  "arbeitskopie", "betriebsprotokoll", "exportvermerk"}) {
            for (const QString& art : arten) {
                // A file put back whole or the log, which rolls over, has no size of its own.
                const bool ohneGrenze = qstrcmp(datei, "beiseite") == 0 || qstrcmp(datei, "arbeitskopie") == 0
                                        || qstrcmp(datei, "betriebsprotokoll") == 0;
                if (art == QLatin1String("uebergross") && ohneGrenze)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(datei), art)))
                        << QString::fromLatin1(datei) << art;
            }
        }
    }

    void eigeneDateienNurAlsSolche()
    {
        QFETCH(QString, datei);
        QFETCH(QString, art);
        if (art == QLatin1String("fremder Besitzer") && ::geteuid() != 0)
            QSKIP("giving a file to another user needs the administrator's rights");
        QTemporaryDir wurzel;
        const QDir w(wurzel.path());
        const QString daten = w.filePath(QStringLiteral("daten"));
        const QDir sicherungen(QDir(daten).filePath(QStringLiteral("sicherungen")));
        const QString draussen = w.filePath(QStringLiteral("draussen"));
        QVERIFY(QDir().mkpath(sicherungen.path()) && QDir().mkpath(draussen));
        const QString katalog = QDir(daten).filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherungName = QStringLiteral("vesperon_20260105-080000.sqlite3");
        const QString sicherung = sicherungen.filePath(sicherungName);
        QVERIFY(QFile::copy(datei == QLatin1String("befunde") ? zerstoerteVorlage : heileVorlage, sicherung));
        const QString beiseiteName = QStringLiteral("vesperon_beschaedigt_20261103-140509.sqlite3");

        // Where each file lies and what it says when it is proper.
        QString pfad;
        QByteArray inhalt;
        const QString auswaerts = QDir(draussen).filePath(QStringLiteral("liste.lumenviaplaylist.Abc123"));
        if (datei == QLatin1String("zurueckgehalten") || datei == QLatin1String("abgelehnt")) {
            pfad = sicherungen.filePath(QLatin1Char('.') + datei);
            inhalt = sicherungName.toUtf8() + '\n';
        } else if (datei == QLatin1String("befunde")) {
            // The damaged backup's verdict, claimed sound with its very times.
            pfad = sicherungen.filePath(QStringLiteral(".befunde"));
            const QFileInfo s(sicherung);
            inhalt = sicherungName.toUtf8() + '\t' + QByteArray::number(s.size()) + '\t'
                     + QByteArray::number(s.lastModified().toMSecsSinceEpoch()) + '\t'
                     + QByteArray::number(s.metadataChangeTime().toMSecsSinceEpoch()) + "\tabc\theil\n";
        } else if (datei == QLatin1String("rueckholungsvermerk") || datei == QLatin1String("beiseite")) {
            pfad = QDir(daten).filePath(QStringLiteral("rueckholung.vermerk"));
            inhalt = "sicherung\t" + sicherung.toUtf8() + "\nbeiseite\t" + beiseiteName.toUtf8() + '\n';
            if (datei == QLatin1String("rueckholungsvermerk"))
                QVERIFY(QFile::copy(heileVorlage, QDir(daten).filePath(beiseiteName)));
            else
                QVERIFY(dateiSchreiben(pfad, inhalt));
        } else if (datei == QLatin1String("arbeitskopie")) {
            pfad = katalog + QStringLiteral(".rueckholung");
        } else if (datei == QLatin1String("betriebsprotokoll")) {
            pfad = QDir(daten).filePath(QStringLiteral("betriebsprotokoll.txt"));
        } else {
            pfad = QDir(daten).filePath(QStringLiteral("laufende_exporte/0f8c2a4e-9b1d-4c3e-8a7f-2d6b5e4c3a21.txt"));
            inhalt = QDir(draussen).filePath(QStringLiteral("liste.lumenviaplaylist")).toUtf8()
                     + "\ngemacht\tliste.lumenviaplaylist.Abc123\n";
            QVERIFY(dateiSchreiben(auswaerts, "gehoert dem Benutzer"));
        }
        if (datei == QLatin1String("beiseite"))
            pfad = QDir(daten).filePath(beiseiteName);
        // A whole catalogue elsewhere, for the files that could become the catalogue.
        const QString fremderKatalog = QDir(draussen).filePath(QStringLiteral("anderswo.sqlite3"));
        const bool wirdKatalog = datei == QLatin1String("beiseite") || datei == QLatin1String("arbeitskopie");
        if (wirdKatalog)
            QVERIFY(QFile::copy(heileVorlage, fremderKatalog));
        const QString ziel = wirdKatalog ? fremderKatalog : QDir(draussen).filePath(QStringLiteral("ziel"));
        if (!wirdKatalog)
            QVERIFY(dateiSchreiben(ziel, inhalt));

        QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
        QFile::remove(pfad);
        if (art == QLatin1String("gueltig")) {
            QVERIFY(wirdKatalog ? QFile::copy(heileVorlage, pfad) : dateiSchreiben(pfad, inhalt));
        } else if (art == QLatin1String("Verweis")) {
            QVERIFY(QFile::link(ziel, pfad));
        } else if (art == QLatin1String("Ordner")) {
            QVERIFY(QDir().mkpath(pfad));
        } else if (art == QLatin1String("fremder Besitzer")) {
            QVERIFY(wirdKatalog ? QFile::copy(heileVorlage, pfad) : dateiSchreiben(pfad, inhalt));
            QCOMPARE(::chown(QFile::encodeName(pfad).constData(), 65534, 65534), 0);
        } else {
            QVERIFY(dateiSchreiben(pfad, inhalt + QByteArray(2 * 1024 * 1024, ' ')));
        }
        const QByteArray zielVorher = dateiLesen(ziel);
        const QStringList draussenVorher = dateinamen(draussen);
        const bool gueltig = art == QLatin1String("gueltig");

        if (datei == QLatin1String("zurueckgehalten") || datei == QLatin1String("abgelehnt")) {
            const auto lesen = [&] {
                return datei == QLatin1String("abgelehnt") ? Sicherungsvermerke::abgelehnte(daten)
                                                           : Sicherungsvermerke::zurueckgehaltene(daten);
            };
            QCOMPARE(lesen(), gueltig ? sicherung : QString());
            if (datei == QLatin1String("abgelehnt"))
                Sicherungsvermerke::zurueckhaltenBeenden(daten, sicherung);
            else
                Sicherungsvermerke::zurueckhalten(daten, sicherung);
            // Written anew in one step, replacing a link or another's file.
            if (art != QLatin1String("Ordner"))
                QCOMPARE(lesen(), sicherung);
        } else if (datei == QLatin1String("befunde")) {
            ausduennenWieEinStart(daten);
            QCOMPARE(QFileInfo::exists(sicherung), gueltig);
            QCOMPARE(QFileInfo::exists(sicherungen.filePath(QStringLiteral("beschaedigt_") + sicherungName)), !gueltig);
        } else if (datei == QLatin1String("rueckholungsvermerk") || wirdKatalog) {
            Rueckholungsvermerk::fortsetzen(katalog);
            QCOMPARE(QFileInfo::exists(katalog), gueltig);
            QVERIFY(!QFileInfo(katalog).isSymLink());
            if (gueltig)
                QCOMPARE(dateiLesen(katalog), dateiLesen(heileVorlage));
        } else if (datei == QLatin1String("betriebsprotokoll")) {
            QCOMPARE(Betriebsprotokoll::schreiben(katalog, QStringLiteral("Test"), QStringLiteral("Zeile")), gueltig);
        } else {
            const QStringList entfernt = Arbeitsreste::aufraeumen(daten, w.filePath(QStringLiteral("temp")));
            QCOMPARE(entfernt, gueltig ? QStringList{auswaerts} : QStringList());
            QCOMPARE(QFileInfo::exists(auswaerts), !gueltig);
        }
        // Nothing elsewhere was read into the catalogue, written or removed.
        QCOMPARE(dateiLesen(ziel), zielVorher);
        if (datei != QLatin1String("exportvermerk") || !gueltig)
            QCOMPARE(dateinamen(draussen), draussenVorher);
    }

};

QTEST_GUILESS_MAIN(TstStartbesitz)
#include "tst_startbesitz.moc"
