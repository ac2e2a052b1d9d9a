#pragma once

// A journal or log beside the catalogue, of the catalogue itself or of a
// copy made before its last change, owned by this user or another, one this
// user may read or not, started on with the program's own temporary folder
// or one it may not write in: the table of these cases and the starts that
// judge each, shared by the test programs that run its parts
// (tst_startbesitz*), as each row takes two or three whole starts.

#include "startwelt.h"
#include "app/katalogoeffnung/begleitdateien.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace seitendateibesitz {

// Every file below `ordner`, byte for byte.
inline QHash<QString, QByteArray> inhalte(const QString& ordner)
{
    QHash<QString, QByteArray> liste;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        liste.insert(pfad, dateiLesen(pfad));
    }
    return liste;
}

// The kinds of side file: a journal, a log alone, a log with its index.
struct Seitendateiart
{
    const char* name;
    const char* endung;
    bool mitIndex;
};

inline constexpr Seitendateiart journalArt{"Journal", "-journal", false};
inline constexpr Seitendateiart logArt{"Log", "-wal", false};
inline constexpr Seitendateiart logMitIndexArt{"Log mit Index", "-wal", true};

// Whose side file it is: the catalogue's own, or an earlier copy's.
enum class Herkunft { Eigene, Kopie, Beide };

// The rows of the side files of the kind `art` and the origin `herkunft`,
// with the program's own temporary folder or (`ohneTemp`) one it may not
// write in.
inline void seitendateiZeilen(bool ohneTemp, const Seitendateiart& art, Herkunft herkunft)
{
    QTest::addColumn<QString>("endung");
    QTest::addColumn<bool>("mitIndex");
    QTest::addColumn<bool>("eigene");
    QTest::addColumn<bool>("andererBesitzer");
    QTest::addColumn<bool>("lesbar");
    QTest::addColumn<bool>("ohneTemp");
    for (const bool eigene : {true, false}) {
        if ((eigene && herkunft == Herkunft::Kopie) || (!eigene && herkunft == Herkunft::Eigene))
            continue;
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

// The row's start. A journal or log beside the catalogue, of the
// catalogue itself or of a copy made before its last change, owned by this
// user or another, one this user may read or not (the program runs as a
// user of its own here): the catalogue the program runs on holds what was
// committed and never another copy's state; one it may not read stops the
// start with a box that names the file and its owner, touching nothing, and
// once the file is given back the next start judges it as any other; the
// sources outside the data folder stay byte for byte.
// With a temporary folder the program may not write in: a file whose effect
// cannot be tried is set aside, never applied, and the catalogue stays as it
// was. Only where the file is read at once: one this user may not read is
// given back first and then judged as one of this user's.
inline void seitendateiPruefen()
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

} // namespace seitendateibesitz
