/*
 * Checks that a competition survives the way into a JSON file and back, and that unusable files
 * are refused with a message and without leaving rows behind. The helpers build a database with
 * known media, teams, tasks, marks and sounds. The tests then drive speichern and laden of the
 * manager and compare the file's bytes, the returned id, the error text and the stored rows. Media
 * travel by title and teams and tasks by file-local ids, so much of the checking is about how
 * these references are resolved on loading. Table-driven tests cover defaults and refusals, and a
 * seeded mutation run covers malformed text.
 */
#include "competition/wettbewerbdateimanager.h"

#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Returns an empty array both for an empty file and for one that cannot be opened, so callers
// cannot tell the two apart from the result.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so a shorter text leaves no tail of an earlier file. Comparing the written
// count with the size turns a partial write into false. The file is closed when f goes out of
// scope, before the caller hands the path to the manager.
bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// Inserts a media row only; no file is created at the path. The number tag makes the path unique
// for equal titles and is also the day in January 2026, so it must lie between 1 and 31. A larger
// tag therefore means a later import: "Logo" with 1 and 2 gives Logo-1.dat and the newer
// Logo-2.dat.
int medium(TestDatenbank& t, const QString& titel, Medientyp typ, int tag)
{
    MediaObject o;
    o.dateipfad = t.ordner() + QStringLiteral("/%1-%2.dat").arg(titel).arg(tag);
    o.medientyp = typ;
    o.titel = titel;
    o.importdatum = QDateTime(QDate(2026, 1, tag), QTime(12, 0));
    return t->medienobjektEinfuegen(o);
}

int anzahlWettbewerbe(TestDatenbank& t)
{
    return static_cast<int>(t->wettbewerbeLaden().size());
}

// A competition with everything the file carries.
struct Voll
{
    TestDatenbank t;
    int id = -1;
    // Here -1 stands for no medium, the same value the tests expect when a title finds nothing.
    int kopf = -1, hg = -1, logo = -1, gong = -1;
    QList<int> teams, aufgaben;

    // Media come first because the competition, the first team and the sound store their ids. The
    // competition comes before teams, tasks and sounds for the same reason, and marks need both a
    // team and a task.
    Voll()
    {
        kopf = medium(t, QStringLiteral("Kopf"), Medientyp::Standbild, 1);
        hg = medium(t, QStringLiteral("Wiese"), Medientyp::Standbild, 2);
        logo = medium(t, QStringLiteral("Adlerlogo"), Medientyp::Standbild, 3);
        gong = medium(t, QStringLiteral("Gong"), Medientyp::Audio, 4);
        WettbewerbInfo w;
        // The quotes force escaping in the JSON text, and the outer blanks of the subtitle would
        // expose any trimming on the way through the file.
        w.name = QStringLiteral("Quiz \"Herbst\"");
        w.untertitel = QStringLiteral(" Runde 1 ");
        w.headerMedienobjektId = kopf;
        w.hintergrundMedienobjektId = hg;
        w.hintergrundDeckkraft = 60;
        w.zeilenModus = QStringLiteral("manuell");
        w.zeilenProzent = 120;
        id = t->wettbewerbErstellen(w);
        // The two teams differ in each field that is compared later. Adler has a logo, bonus 7 and
        // nothing waiting; Falken has no logo, bonus -4 and 3 waiting.
        for (int i = 0; i < 2; ++i) {
            WettbewerbTeamInfo tm;
            tm.wettbewerbId = id;
            tm.name = i ? QStringLiteral("Falken") : QStringLiteral("Adler");
            tm.farbe = i ? QStringLiteral("#112233") : QStringLiteral("rot");
            tm.logoMedienobjektId = i ? -1 : logo;
            tm.bonus = i ? -4 : 7;
            tm.bonusWartend = i ? 3 : 0;
            // Gives Adler 5 and Falken 4, against the order of creation. A reader that renumbered
            // teams from 0 would fail the comparison in schreibenUndLesen.
            tm.reihenfolge = 5 - i;
            teams << t->wettbewerbTeamErstellen(tm);
        }
        for (int i = 0; i < 3; ++i) {
            WettbewerbAufgabeInfo a;
            a.wettbewerbId = id;
            a.name = QStringLiteral("Aufgabe %1").arg(i);
            a.punkte = 10 * (i + 1);
            a.reihenfolge = i;
            aufgaben << t->wettbewerbAufgabeErstellen(a);
        }
        // Adler: shown, held back; Falken: removal pending.
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(teams[0], aufgaben[0], true));
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(teams[0], aufgaben[1], false));
        // The order of these two calls matters. Passing false for an unmarked task, as for Adler
        // above, creates a held-back mark; passing false after true turns the visible mark into
        // one waiting for removal.
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(teams[1], aufgaben[2], true));
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(teams[1], aufgaben[2], false));
        WettbewerbSoundInfo s;
        s.wettbewerbId = id;
        s.medienobjektId = gong;
        s.punkteVon = 1;
        s.punkteBis = 10;
        GESCHRIEBEN(t->wettbewerbSoundErstellen(s));
    }
    QString pfad(const QString& name = QStringLiteral("quiz.lumenviawettbewerb")) const
    {
        return t.ordner() + QLatin1Char('/') + name;
    }
};

// Marks as comparable text, through the teams' and tasks' names.
QStringList markenText(TestDatenbank& t, int wettbewerb)
{
    // Ids differ between the original and its loaded copy, so names are the only common ground. An
    // id without a match would show up as an empty name.
    QHash<int, QString> teams, aufgaben;
    for (const auto& tm : t->wettbewerbTeamsLaden(wettbewerb))
        teams.insert(tm.id, tm.name);
    for (const auto& a : t->wettbewerbAufgabenLaden(wettbewerb))
        aufgaben.insert(a.id, a.name);
    QStringList liste;
    for (const auto& e : t->wettbewerbErledigtLaden(wettbewerb))
        liste << QStringLiteral("%1/%2/%3/%4").arg(teams.value(e.teamId), aufgaben.value(e.aufgabeId)).arg(e.sichtbar).arg(e.entfernungWartend);
    // Sorting makes the comparison independent of the order in which marks are loaded. An entry
    // such as "Adler/Aufgabe 1/0/0" reads as team, task, not visible, no removal pending.
    liste.sort();
    return liste;
}

} // namespace

// Qt Test runs the private slots as test functions and feeds those with a matching _data slot once
// per row. Each test builds its own database, so none depends on what another has stored.
class TstWettbewerbDatei : public QObject
{
    Q_OBJECT

private slots:
    void schreibenUndLesen()
    {
        Voll v;
        WettbewerbDateiManager m(&v.t.db());
        QString fehler;
        QVERIFY2(m.speichern(v.id, v.pfad(), &fehler), qPrintable(fehler));

        const QByteArray inhalt = lesen(v.pfad());
        const QJsonObject wurzel = QJsonDocument::fromJson(inhalt).object();
        // QJsonObject returns its keys sorted, so this list has to stay alphabetical. It is an
        // exact match: a key added to or dropped from the format fails here until the list is
        // changed too.
        QCOMPARE(wurzel.keys(), (QStringList{"aufgaben", "erledigt", "formatVersion", "headerTitel",
                                             "hintergrundDeckkraft", "hintergrundTitel", "name", "sounds", "teams",
                                             "untertitel", "zeilenModus", "zeilenProzent"}));
        QCOMPARE(wurzel.value("formatVersion").toInt(), 1);
        // Checks the raw bytes, since parsing would hide a change of layout: four blanks per level
        // and "aufgaben" as the first key.
        QVERIFY(inhalt.startsWith("{\n    \"aufgaben\": [\n        {\n"));
        QVERIFY(inhalt.contains("\"name\": \"Quiz \\\"Herbst\\\"\""));
        QCOMPARE(wurzel.value("headerTitel").toString(), QStringLiteral("Kopf"));

        // Loading into the same database must add a second competition, not overwrite the first;
        // hence the new id has to be larger than the saved one.
        const int neu = m.laden(v.pfad(), &fehler);
        QVERIFY2(neu > v.id, qPrintable(fehler));
        const WettbewerbInfo a = v.t->wettbewerbLaden(v.id);
        const WettbewerbInfo b = v.t->wettbewerbLaden(neu);
        QCOMPARE(b.name, a.name);
        QCOMPARE(b.untertitel, a.untertitel);
        // The file holds the title "Kopf" and no id. The same ids come back because the titles are
        // looked up in the database that still holds these media.
        QCOMPARE(b.headerMedienobjektId, v.kopf);
        QCOMPARE(b.hintergrundMedienobjektId, v.hg);
        QCOMPARE(b.hintergrundDeckkraft, 60);
        QCOMPARE(b.zeilenModus, QStringLiteral("manuell"));
        QCOMPARE(b.zeilenProzent, 120);
        // Neither this flag nor the path is among the keys checked above, so both must have their
        // defaults after loading. In particular, the path of the file just read is not stored.
        QVERIFY(!b.darstellungUebersteuern);
        QVERIFY(b.dateiPfad.isEmpty());

        const auto ta = v.t->wettbewerbTeamsLaden(v.id);
        const auto tb = v.t->wettbewerbTeamsLaden(neu);
        // The size is compared first because a failed QCOMPARE leaves the test, which keeps the
        // index in the loop valid for both lists.
        QCOMPARE(tb.size(), ta.size());
        for (int i = 0; i < ta.size(); ++i) {
            QCOMPARE(tb[i].name, ta[i].name);
            QCOMPARE(tb[i].farbe, ta[i].farbe);
            QCOMPARE(tb[i].logoMedienobjektId, ta[i].logoMedienobjektId);
            QCOMPARE(tb[i].bonus, ta[i].bonus);
            QCOMPARE(tb[i].bonusWartend, ta[i].bonusWartend);
            QCOMPARE(tb[i].reihenfolge, ta[i].reihenfolge);
        }
        const auto aa = v.t->wettbewerbAufgabenLaden(v.id);
        const auto ab = v.t->wettbewerbAufgabenLaden(neu);
        QCOMPARE(ab.size(), aa.size());
        for (int i = 0; i < aa.size(); ++i) {
            QCOMPARE(ab[i].name, aa[i].name);
            QCOMPARE(ab[i].punkte, aa[i].punkte);
            QCOMPARE(ab[i].reihenfolge, aa[i].reihenfolge);
        }
        // The pending removal comes back as an ordinary visible mark.
        QCOMPARE(markenText(v.t, neu), (QStringList{"Adler/Aufgabe 0/1/0", "Adler/Aufgabe 1/0/0",
                                                    "Falken/Aufgabe 2/1/0"}));
        const auto sb = v.t->wettbewerbSoundsLaden(neu);
        QCOMPARE(sb.size(), 1);
        QCOMPARE(sb[0].medienobjektId, v.gong);
        QCOMPARE(sb[0].punkteVon, 1);
        QCOMPARE(sb[0].punkteBis, 10);

        // A second save replaces the file.
        QVERIFY(v.t->wettbewerbAufgabeLoeschen(v.aufgaben[0]));
        QVERIFY(m.speichern(v.id, v.pfad(), &fehler));
        // Three tasks less the deleted one leave 2. Remains of the longer first text would make
        // the parse fail and give 0.
        QCOMPARE(QJsonDocument::fromJson(lesen(v.pfad())).object().value("aufgaben").toArray().size(), 2);
    }

    void vorgabenUndTitel_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("deckkraft");
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("prozent");
        // An empty object is a valid file and shows the full set of defaults.
        QTest::newRow("leer") << QByteArray("{}") << "Wettbewerb" << 35 << "auto" << 100;
        // An unfamiliar format version does not lead to a refusal; the known fields are still
        // read.
        QTest::newRow("version 7") << QByteArray(R"({"formatVersion":7,"name":"A","zeilenProzent":50})") << "A"
                                   << 35 << "auto" << 50;
        // A fraction or a string in place of a whole number counts as absent: 1.5 gives 100, and
        // "9" gives 35, not 9.
        QTest::newRow("bruch") << QByteArray(R"({"zeilenProzent":1.5,"hintergrundDeckkraft":"9"})")
                               << "Wettbewerb" << 35 << "auto" << 100;
        // 3000000000 exceeds the largest 32-bit int, 2147483647, and falls back to 100. A whole
        // number that fits but is not allowed is treated differently: 30 percent is refused in
        // fehlerhafteDateien.
        QTest::newRow("riesig") << QByteArray(R"({"zeilenProzent":3000000000,"name":5,"zeilenModus":true})")
                                << "Wettbewerb" << 35 << "auto" << 100;
    }
    void vorgabenUndTitel()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QFETCH(int, deckkraft);
        QFETCH(QString, modus);
        QFETCH(int, prozent);
        TestDatenbank t;
        const QString pfad = t.ordner() + "/d.lumenviawettbewerb";
        QVERIFY(schreiben(pfad, json));
        QString fehler;
        const int id = WettbewerbDateiManager(&t.db()).laden(pfad, &fehler);
        QVERIFY2(id >= 0, qPrintable(fehler));
        const WettbewerbInfo w = t->wettbewerbLaden(id);
        QCOMPARE(w.name, name);
        QCOMPARE(w.hintergrundDeckkraft, deckkraft);
        QCOMPARE(w.zeilenModus, modus);
        QCOMPARE(w.zeilenProzent, prozent);
        QCOMPARE(w.headerMedienobjektId, -1);
    }

    // Covers references that are ambiguous, broken or missing. Two media share a title and the
    // later one must win, even though it is a video used as a logo.
    void titelsucheUndZuordnung()
    {
        TestDatenbank t;
        const int alt = medium(t, "Logo", Medientyp::Standbild, 1);
        const int neu = medium(t, "Logo", Medientyp::Video, 2);
        QVERIFY(alt >= 0 && neu > alt);
        // Of the four marks only the first resolves: team 8 does not exist, "x" is no object, and
        // team 9 exists but task 5 does not. Team and task may share the local id 4, as the two
        // are numbered separately.
        const QByteArray json = R"({
            "teams": [{"lokaleId": 4, "name": "A", "logoTitel": "Logo"}, 17, {"lokaleId": 9, "logoTitel": "fehlt"}],
            "aufgaben": [{"lokaleId": 4, "punkte": 5}],
            "erledigt": [{"teamLokaleId": 4, "aufgabeLokaleId": 4, "sichtbar": false},
                         {"teamLokaleId": 8, "aufgabeLokaleId": 4}, "x",
                         {"teamLokaleId": 9, "aufgabeLokaleId": 5}],
            "sounds": [{"medienTitel": "Logo", "punkteVon": 1, "punkteBis": 2}, {"medienTitel": "nirgends"},
                       {"medienTitel": ""}]
        })";
        const QString pfad = t.ordner() + "/d.lumenviawettbewerb";
        QVERIFY(schreiben(pfad, json));
        QString fehler;
        const int id = WettbewerbDateiManager(&t.db()).laden(pfad, &fehler);
        QVERIFY2(id >= 0, qPrintable(fehler));
        const auto teams = t->wettbewerbTeamsLaden(id);
        QCOMPARE(teams.size(), 3);
        QCOMPARE(teams[0].logoMedienobjektId, neu);
        // A non-object element gives a team with all defaults.
        QCOMPARE(teams[1].farbe, QStringLiteral("#D9A441"));
        // A team whose logo title is unknown is kept without a logo, whereas a sound without a
        // medium is dropped: one of three remains below.
        QCOMPARE(teams[2].logoMedienobjektId, -1);
        const auto marken = t->wettbewerbErledigtLaden(id);
        QCOMPARE(marken.size(), 1);
        QVERIFY(!marken[0].sichtbar);
        const auto sounds = t->wettbewerbSoundsLaden(id);
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(sounds[0].medienobjektId, neu);
    }

    void fehlerhafteDateien_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("array") << QByteArray("[{\"name\": \"x\"}]");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("kaputt") << QByteArray("{\"name\": ");
        QTest::newRow("zahl") << QByteArray("42");
        // The brackets are balanced, so this row exercises depth and not a missing end. Its root
        // is an array as well, which is no competition.
        QTest::newRow("tief") << (QByteArray(5000, '[') + QByteArray(5000, ']'));
        // The team in this row gives the refused load something it could leave behind; the count
        // in the test checks that it does not.
        QTest::newRow("prozent 30") << QByteArray(R"({"zeilenProzent": 30, "teams": [{}]})");
    }
    void fehlerhafteDateien()
    {
        QFETCH(QByteArray, json);
        TestDatenbank t;
        const QString pfad = t.ordner() + "/d.lumenviawettbewerb";
        QVERIFY(schreiben(pfad, json));
        QString fehler;
        QCOMPARE(WettbewerbDateiManager(&t.db()).laden(pfad, &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(anzahlWettbewerbe(t), 0);
        // Counts the rows directly, because a team left over without its competition would not be
        // found by loading teams through a competition's id.
        SqlSonde sonde(t.pfad());
        QCOMPARE(sonde.wert("SELECT COUNT(*) FROM wettbewerb_team").toInt(), 0);
    }

    // Points beyond the bounds of a competition would wrap the team's sum
    // (two tasks of 2,000,000,000 once put the winner last): the file is
    // refused with the task or team named, and nothing is stored.
    void punkteAusserhalbDerGrenzen_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("meldung");
        // The directory macro must expand to a string literal, since it is joined with the rest of
        // the path at compile time.
        QFile regression(QStringLiteral(LUMENVIA_FUZZ_ORDNER "/regression/wettbewerbdatei/punkte-ueberlauf.lumenviawettbewerb"));
        QVERIFY(regression.open(QIODevice::ReadOnly));
        const QString grenzen = QStringLiteral("erlaubt sind -1000000 bis 1000000. Es wurde nichts übernommen.");
        // Two tasks of 2000000000 add up to 4000000000, which wraps to -294967296 in a 32-bit int.
        QTest::newRow("Überlauf") << regression.readAll()
                                  << QStringLiteral("Die Datei enthält unzulässige Punkte: „Runde 1“ hat 2000000000; ")
                                         + grenzen;
        // Just one below the lower limit; punkteAnDenGrenzen shows that the limit itself is
        // accepted.
        QTest::newRow("Bonus") << QByteArray(R"({"teams": [{"name": "Eulen", "bonus": -1000001}]})")
                               << QStringLiteral("Die Datei enthält unzulässige Punkte: „Eulen“ hat -1000001; ")
                                      + grenzen;
        // Far outside int, yet it must not fall back to a default as an oversized percentage does:
        // points are refused and quoted as 1e+300.
        QTest::newRow("wartender Bonus riesig")
            << QByteArray(R"({"teams": [{"name": "Eulen", "bonusWartend": 1e300}]})")
            << QStringLiteral("Die Datei enthält unzulässige Punkte: „Eulen“ hat 1e+300; ") + grenzen;
    }
    void punkteAusserhalbDerGrenzen()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, meldung);
        TestDatenbank t;
        const QString pfad = t.ordner() + "/d.lumenviawettbewerb";
        QVERIFY(schreiben(pfad, json));
        QString fehler;
        QCOMPARE(WettbewerbDateiManager(&t.db()).laden(pfad, &fehler), -1);
        QCOMPARE(fehler, meldung);
        QCOMPARE(anzahlWettbewerbe(t), 0);
    }

    // A broken file names the place in German, so the operator can find it.
    void jsonFehlerMitZeile()
    {
        TestDatenbank t;
        const QString pfad = t.ordner() + "/d.lumenviawettbewerb";
        QVERIFY(schreiben(pfad, "{\n    \"name\": \"Quiz\",\n    \"teams\": [\n        {\"name\": \"Adler\" \"bonus\": 5}\n"
                                "    ]\n}\n"));
        QString fehler;
        QCOMPARE(WettbewerbDateiManager(&t.db()).laden(pfad, &fehler), -1);
        QCOMPARE(fehler, QStringLiteral("Die Datei ist keine gültige Wettbewerbsdatei: Zeile 4, Spalte 27: Ein Objekt "
                                        "ist nicht abgeschlossen."));
    }

    void punkteAnDenGrenzen()
    {
        TestDatenbank t;
        const QString pfad = t.ordner() + "/d.lumenviawettbewerb";
        QVERIFY(schreiben(pfad, R"({"teams": [{"name": "A", "bonus": 1000000, "bonusWartend": -1000000}],
                                    "aufgaben": [{"name": "R", "punkte": -1000000}]})"));
        QString fehler;
        const int id = WettbewerbDateiManager(&t.db()).laden(pfad, &fehler);
        QVERIFY2(id >= 0, qPrintable(fehler));
        // value(0) yields a default-made entry for an empty list, so a missing team fails the
        // comparison instead of reading out of range.
        QCOMPARE(t->wettbewerbTeamsLaden(id).value(0).bonus, 1000000);
        QCOMPARE(t->wettbewerbAufgabenLaden(id).value(0).punkte, -1000000);
    }

    void fehlendeDateiUndWettbewerb()
    {
        TestDatenbank t;
        QString fehler;
        WettbewerbDateiManager m(&t.db());
        QCOMPARE(m.laden(t.ordner() + "/nichts.lumenviawettbewerb", &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        const QString ziel = t.ordner() + "/x.lumenviawettbewerb";
        QVERIFY(!m.speichern(4711, ziel, &fehler));
        // The failed load above has already filled this string, so only the exact text proves that
        // speichern set its own message.
        QCOMPARE(fehler, QStringLiteral("Wettbewerb nicht gefunden."));
        QVERIFY(!QFile::exists(ziel));
    }

    void scheiterndesSpeichernLaesstDateiStehen()
    {
        Voll v;
        WettbewerbDateiManager m(&v.t.db());
        QString fehler;
        QVERIFY(m.speichern(v.id, v.pfad(), &fehler));
        // Keeps the bytes of the good save as the reference for the check after the failing ones.
        const QByteArray vorher = lesen(v.pfad());

        // A folder that is a file: nothing can be written there.
        QVERIFY(!m.speichern(v.id, v.pfad() + "/unter.lumenviawettbewerb", &fehler));
        QVERIFY(!fehler.isEmpty());

        // A failing load fails the save instead of writing an empty list.
        QVERIFY(v.t->wettbewerbTeamErstellen([&] {
            WettbewerbTeamInfo tm;
            tm.wettbewerbId = v.id;
            tm.name = "Neu";
            return tm;
        }()) >= 0);
        {
            // The block ends the probe's life before the manager saves again.
            SqlSonde sonde(v.t.pfad());
            QVERIFY(sonde.ausfuehren("DROP TABLE wettbewerb_sound"));
        }
        // Without clearing, the text from the failed save above could satisfy the check below.
        fehler.clear();
        QVERIFY(!m.speichern(v.id, v.pfad(), &fehler));
        QVERIFY(!fehler.isEmpty());
        // The team "Neu" is in the database but not in the saved file, so a save that went through
        // would change these bytes.
        QCOMPARE(lesen(v.pfad()), vorher);
    }

    // Malformed input never crashes the reader: each mutation gives -1 with
    // a text or a competition.
    void mutationen()
    {
        Voll v;
        WettbewerbDateiManager m(&v.t.db());
        QVERIFY(m.speichern(v.id, v.pfad(), nullptr));
        const QByteArray basis = lesen(v.pfad());
        const QString ziel = v.pfad("m.lumenviawettbewerb");
        // A fixed seed repeats the same sequence of mutations on each run, so a failure can be
        // reproduced.
        QRandomGenerator zufall(4711);
        // Replacements with the wrong type or at the edge of a range: 2147483648 and -2147483649
        // lie one outside a 32-bit int, and 1e309 exceeds what a double can hold.
        const QList<QByteArray> einsaetze = {"null", "true", "-1", "1e309", "2147483648", "-2147483649",
                                             "[]", "{}", "\"\"", "[[[[[[[[[[1]]]]]]]]]]", "0.5", "\"x\""};
        for (int i = 0; i < 10000; ++i) {
            QByteArray text = basis;
            // Kind 0 cuts the text off, 1 overwrites one byte with any value from 0 to 255, 2
            // works after a colon and 3 after an opening bracket.
            const int art = static_cast<int>(zufall.bounded(4));
            const int stelle = static_cast<int>(zufall.bounded(text.size()));
            if (art == 0) {
                text.truncate(stelle);
            } else if (art == 1) {
                text[stelle] = static_cast<char>(zufall.bounded(256));
            } else {
                // Replace a value after a colon or inside an array.
                const int doppelpunkt = text.indexOf(art == 2 ? ':' : '[', stelle);
                // No such character follows the chosen place, so this round is skipped and fewer
                // than 10000 texts are loaded.
                if (doppelpunkt < 0)
                    continue;
                // The value is taken to end at the next comma or line break. For "zeilenProzent":
                // 120 the four characters after the colon are replaced, blank included. After a
                // bracket that ends its line the length is 0, so the text is inserted.
                int ende = doppelpunkt + 1;
                while (ende < text.size() && text[ende] != ',' && text[ende] != '\n')
                    ++ende;
                text.replace(doppelpunkt + 1, ende - doppelpunkt - 1,
                             einsaetze[static_cast<int>(zufall.bounded(einsaetze.size()))]);
            }
            QVERIFY(schreiben(ziel, text));
            QString fehler;
            // Successful loads stay in the one database, so the competitions pile up over the
            // rounds and each returned id must still be loadable.
            const int id = m.laden(ziel, &fehler);
            if (id < 0)
                QVERIFY2(!fehler.isEmpty(), text.constData());
            else
                QVERIFY(v.t->wettbewerbLaden(id).id == id);
        }
    }
};

// Runs the tests with a core application and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstWettbewerbDatei)
#include "tst_wettbewerbdatei.moc"
