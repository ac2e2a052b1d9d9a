// Files of another user beside the catalogue, and the program's own small
// files taken only as what they are: regular files of this user.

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
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file below `ordner`, byte for byte.
QHash<QString, QByteArray> inhalte(const QString& ordner)
{
    QHash<QString, QByteArray> liste;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        liste.insert(pfad, dateiLesen(pfad));
    }
    return liste;
}

} // namespace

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

    // A journal or log beside the catalogue, of the catalogue itself or of a
    // copy made before its last change, owned by this user or another, one
    // this user may read or not (the program runs as a user of its own
    // here): the catalogue the program runs on holds what was committed and
    // never another copy's state; one it may not read stops the start with a
    // box that names the file and its owner, touching nothing, and once the
    // file is given back the next start judges it as any other; the sources
    // outside the data folder stay byte for byte.
    void seitendateiNachBesitzUndHerkunft_data() { seitendateiZeilen(false); }
    void seitendateiNachBesitzUndHerkunft() { seitendateiPruefen(); }

    // The same with a temporary folder the program may not write in: a file
    // whose effect cannot be tried is set aside, never applied, and the
    // catalogue stays as it was. Only where the file is read at once: one
    // this user may not read is given back first and then judged as one of
    // this user's.
    void seitendateiOhneTemporaerenOrdner_data() { seitendateiZeilen(true); }
    void seitendateiOhneTemporaerenOrdner() { seitendateiPruefen(); }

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

private:
    static void seitendateiZeilen(bool ohneTemp)
    {
        QTest::addColumn<QString>("endung");
        QTest::addColumn<bool>("mitIndex");
        QTest::addColumn<bool>("eigene");
        QTest::addColumn<bool>("andererBesitzer");
        QTest::addColumn<bool>("lesbar");
        QTest::addColumn<bool>("ohneTemp");
        const struct
        {
            const char* name;
            const char* endung;
            bool mitIndex;
        } arten[] = {{"Journal", "-journal", false}, {"Log", "-wal", false}, {"Log mit Index", "-wal", true}};
        for (const auto& art : arten) {
            for (const bool eigene : {true, false}) {
                for (const bool anderer : {false, true}) {
                    for (const bool lesbar : {true, false}) {
                        if (ohneTemp && !lesbar)
                            continue;
                        QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3, %4")
                                                         .arg(QLatin1String(art.name),
                                                              eigene ? QStringLiteral("der Datenbank")
                                                                     : QStringLiteral("einer frueheren Kopie"),
                                                              anderer ? QStringLiteral("anderer Besitzer")
                                                                      : QStringLiteral("eigener Besitzer"),
                                                              lesbar ? QStringLiteral("lesbar")
                                                                     : QStringLiteral("unlesbar"))))
                                << QString::fromLatin1(art.endung) << art.mitIndex << eigene << anderer << lesbar
                                << ohneTemp;
                    }
                }
            }
        }
    }


    void seitendateiPruefen()
    {
        QFETCH(QString, endung);
        QFETCH(bool, mitIndex);
        QFETCH(bool, eigene);
        QFETCH(bool, andererBesitzer);
        QFETCH(bool, lesbar);
        QFETCH(bool, ohneTemp);
        if (::geteuid() != 0)
            QSKIP("Dateien eines anderen Benutzers und ein Start als anderer Benutzer gehen nur als root.");
        constexpr uint benutzer = 4243;
        constexpr uint anderer = 4242;
        Umgebung welt;
        // The temporary folder the program is given: its own, or one of
        // root's it may not write in, where no trial copy can be made.
        QTemporaryDir gesperrt;
        QVERIFY(gesperrt.isValid());
        QProcessEnvironment umgebung = welt.umgebung(std::nullopt);
        if (ohneTemp)
            umgebung.insert(QStringLiteral("TMPDIR"), gesperrt.path());
        QVERIFY(katalogMitInhalt(welt.datenbank()));
        const QString werkstatt = welt.pfad(QStringLiteral("werkstatt"));
        QVERIFY(seitendateiBauen(welt.datenbank(), werkstatt, endung, eigene, mitIndex));
        QStringList seitendateien{welt.datenbank() + endung};
        if (mitIndex)
            seitendateien << welt.datenbank() + QStringLiteral("-shm");
        QVERIFY(Umgebung::uebergeben(welt.pfad(QString()), benutzer));
        const auto besitzGeben = [&](uint nummer, mode_t modus) {
            bool ok = true;
            for (const QString& d : std::as_const(seitendateien))
                ok = ok && ::chown(QFile::encodeName(d).constData(), nummer, nummer) == 0
                     && ::chmod(QFile::encodeName(d).constData(), modus) == 0;
            return ok;
        };
        QVERIFY(besitzGeben(andererBesitzer ? anderer : benutzer, lesbar ? (andererBesitzer ? 0644 : 0600) : 0));
        QHash<QString, QByteArray> seitendateienVorher;
        for (const QString& d : std::as_const(seitendateien))
            seitendateienVorher.insert(d, dateiLesen(d));
        const QHash<QString, QByteArray> draussen = inhalte(werkstatt);
        QVERIFY(!draussen.isEmpty());
        const QByteArray katalogVorher = dateiLesen(welt.datenbank());

        if (!lesbar) {
            const Lauf lauf = welt.ausfuehrenAls(benutzer, pruefstart, umgebung);
            QVERIFY2(lauf.beendet, qPrintable(lauf.protokoll));
            QCOMPARE(lauf.exitCode, 1);
            QVERIFY(!lauf.fensterGezeigt());
            const auto boxen = lauf.boxen();
            QCOMPARE(boxen.size(), 1);
            const QString text = boxen.first().second;
            QVERIFY2(text.contains(seitendateien.first()), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Besitzer: #%1").arg(andererBesitzer ? anderer : benutzer)),
                     qPrintable(text));
            // What to do, as a command to copy.
            QVERIFY2(text.contains(andererBesitzer
                                           ? QStringLiteral("sudo chown %1 '%2'").arg(benutzer).arg(seitendateien.first())
                                           : QStringLiteral("chmod u+rw '%1'").arg(seitendateien.first())),
                     qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("Nicht zur Datenbank gehörend")));
            // Nothing opened, moved or copied.
            QCOMPARE(dateiLesen(welt.datenbank()), katalogVorher);
            for (auto it = seitendateienVorher.cbegin(); it != seitendateienVorher.cend(); ++it) {
                QVERIFY(::chmod(QFile::encodeName(it.key()).constData(), 0600) == 0);
                QCOMPARE(dateiLesen(it.key()), it.value());
            }
            QVERIFY(QDir(welt.sicherungen()).entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs).isEmpty());
            // Given back as the box says: judged as any file of this user.
            QVERIFY(besitzGeben(benutzer, 0600));
            andererBesitzer = false;
        }

        const Lauf lauf = welt.ausfuehrenAls(benutzer, pruefstart, umgebung);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY2(lauf.fensterGezeigt(), qPrintable(lauf.ausgabe + lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 0);
        // Without a temporary folder the trial has no scratch copy where it
        // needs one: for another user's file (tried apart from the
        // catalogue) and for a catalogue in write-ahead mode (read alone
        // from a copy). What cannot be tried is set aside with the
        // catalogue untouched, never applied.
        const bool unerprobt = ohneTemp && (andererBesitzer || endung == QLatin1String("-wal"));
        // The catalogue's own log holds the row stored since the copy; set
        // aside, it lies there in the raw copy.
        const bool zeileAbseits = unerprobt && eigene && endung == QLatin1String("-wal");
        // The journal of a copy one commit behind leaves, rolled back by
        // SQLite, a catalogue as sound as the catalogue alone: SQLite's
        // result stands (the step since the copy goes with it), said so,
        // and the pair is kept in the raw copy. What SQLite applies of this
        // user's files is always said.
        const bool wieSchnitt = !eigene && endung == QLatin1String("-journal") && !unerprobt;
        eigene = eigene || wieSchnitt;
        const int nachDerSicherung = wieSchnitt || zeileAbseits ? 0 : 1;
        QCOMPARE(welt.betriebsprotokoll().contains(QStringLiteral("Von SQLite beim Öffnen angewendet: vesperon.sqlite3%1")
                                                           .arg(endung)),
                 eigene && !andererBesitzer && !unerprobt);
        {
            SqlSonde katalog(welt.datenbank());
            QCOMPARE(katalog.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(),
                     nachDerSicherung);
            QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Erntedank'")).toInt(), 1);
            QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name LIKE 'abgebrochen-%' "
                                                 "OR name = 'Kopie-Zeile'")).toInt(), 0);
        }
        for (auto it = draussen.cbegin(); it != draussen.cend(); ++it)
            QCOMPARE(dateiLesen(it.key()), it.value());

        // Another copy's file, another user's, and one that could not be
        // tried, lies moved and unchanged in the raw copy; the catalogue's
        // own of this user is simply applied.
        const bool beiseite = !eigene || andererBesitzer || unerprobt;
        const QStringList roh = QDir(welt.sicherungen()).entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs);
        const QString abgelegt = roh.isEmpty() ? QString()
                                               : QDir(welt.sicherungen()).filePath(roh.first() + QStringLiteral("/fremd_vesperon.sqlite3") + endung);
        QCOMPARE(QFileInfo::exists(abgelegt), beiseite);
        const QString protokoll = welt.betriebsprotokoll();
        QCOMPARE(protokoll.contains(QStringLiteral("Nicht zur Datenbank gehörend und vor dem Öffnen beiseitegelegt: "
                                                   "vesperon.sqlite3%1 (").arg(endung)),
                 !eigene || unerprobt);
        QCOMPARE(protokoll.contains(QStringLiteral("Zur Datenbank gehörend, aber einem anderen Benutzer: "
                                                   "vesperon.sqlite3%1 - ").arg(endung)),
                 eigene && andererBesitzer && !unerprobt);
        // Another user's file keeps that reason.
        QCOMPARE(protokoll.contains(QStringLiteral("vesperon.sqlite3%1 (ließ sich nicht erproben").arg(endung)),
                 unerprobt && !andererBesitzer);
        if (beiseite) {
            QCOMPARE(dateiLesen(abgelegt), seitendateienVorher.value(welt.datenbank() + endung));
            struct stat st {};
            QCOMPARE(::lstat(QFile::encodeName(abgelegt).constData(), &st), 0);
            QCOMPARE(uint(st.st_uid), andererBesitzer ? anderer : benutzer);
            QCOMPARE(protokoll.contains(QStringLiteral("gehört zu einer anderen Kopie der Datenbank")), !eigene && !unerprobt);
            // The raw copy never keeps another copy's log beside its catalogue.
            QVERIFY(!QFileInfo::exists(QDir(welt.sicherungen()).filePath(roh.first() + QStringLiteral("/vesperon.sqlite3") + endung))
                    || eigene);
        }
        QVERIFY(!QFileInfo::exists(Begleitdateien::arbeitsname(welt.datenbank() + endung)));

        // Nothing of it comes back at the next start.
        QVERIFY(Umgebung::uebergeben(welt.pfad(QString()), benutzer));
        const Lauf naechster = welt.ausfuehrenAls(benutzer, pruefstart, umgebung);
        QVERIFY2(naechster.beendet && naechster.exitCode == 0 && naechster.boxen().isEmpty(),
                 qPrintable(naechster.protokoll));
        SqlSonde katalog(welt.datenbank());
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(),
                 nachDerSicherung);
        QCOMPARE(katalog.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Kopie-Zeile'")).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TstStartbesitz)
#include "tst_startbesitz.moc"
