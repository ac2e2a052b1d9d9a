/*
 * Exercises the storage of competitions and the rules for held-back points. Teams, tasks, sounds
 * and marks hang on a competition; a mark joins a team to a task and carries two flags, one for
 * being visible and one for a pending removal. The toggle method moves a mark between its states,
 * wettbewerbFreigeben applies what is held back, and wettbewerbStandBerechnen turns the loaded
 * teams, tasks and marks into a ranking. Most toggle and release tests start from the fixture
 * Beispiel and compare the stored rows through SqlSonde, so that a wrong write can't hide behind
 * the method that reads it.
 */
#include "competition/wettbewerbstand.h"
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Inserts a media row and returns its id. Pictures, sounds and the entry of a competition itself
// all go through here; for the last kind the competition id is passed as well, otherwise it stays
// at -1 for "none".
int medium(Database& db, Medientyp typ, const QString& name, int wettbewerbId = -1)
{
    MediaObject o;
    o.medientyp = typ;
    o.titel = name;
    o.dateipfad = QStringLiteral("/medien/%1").arg(name);
    o.wettbewerbId = wettbewerbId;
    return db.medienobjektEinfuegen(o);
}

// Sets the name and leaves the other members at the defaults of the record, which several tests
// rely on as the expected values.
WettbewerbInfo wettbewerbRecord(const QString& name)
{
    WettbewerbInfo w;
    w.name = name;
    return w;
}

// Takes the order before the bonus. A held-back bonus has no parameter and must be set on the
// returned record, as Beispiel does for one team.
WettbewerbTeamInfo teamRecord(int wettbewerbId, const QString& name, int reihenfolge = 0, int bonus = 0)
{
    WettbewerbTeamInfo t;
    t.wettbewerbId = wettbewerbId;
    t.name = name;
    t.reihenfolge = reihenfolge;
    t.bonus = bonus;
    return t;
}

// Takes the points before the order, unlike teamRecord(), where the order comes first; both are
// int, so a mix-up would compile.
WettbewerbAufgabeInfo aufgabeRecord(int wettbewerbId, const QString& name, int punkte, int reihenfolge = 0)
{
    WettbewerbAufgabeInfo a;
    a.wettbewerbId = wettbewerbId;
    a.name = name;
    a.punkte = punkte;
    a.reihenfolge = reihenfolge;
    return a;
}

int zaehlen(SqlSonde& s, const QString& sql)
{
    return s.wert(sql).toInt();
}

// The stored state of one team-task pair.
QString zustand(SqlSonde& s, int team, int aufgabe)
{
    // Joins the two flags into one text, visible first: a visible mark whose removal is pending
    // reads as "1/1".
    const QVariant w = s.wert(QStringLiteral("SELECT sichtbar || '/' || entfernung_wartend FROM wettbewerb_erledigt "
                                             "WHERE team_id = %1 AND aufgabe_id = %2")
                                  .arg(team)
                                  .arg(aufgabe));
    // No row means no value, and that is the open state: an open pair is not stored with zeros but
    // has no mark at all.
    if (!w.isValid())
        return QStringLiteral("offen");
    const QString t = w.toString();
    if (t == QLatin1String("1/0"))
        return QStringLiteral("gezeigt");
    if (t == QLatin1String("0/0"))
        return QStringLiteral("zurueckgehalten");
    if (t == QLatin1String("1/1"))
        return QStringLiteral("entfernung");
    // Any other pair of flags, such as "0/1", is returned as it is. It matches none of the
    // expected names, so a test fails and shows the raw flags.
    return t;
}

// Every mark and every team's two bonus columns, to tell "nothing changed".
QStringList bestand(SqlSonde& s)
{
    // A visible mark of team 3 on task 1 becomes "e3:1:1:0", and team 3 with bonus 5 and nothing
    // held back becomes "t3:5:0". The prefixes keep the two kinds of entry apart in the joined
    // list.
    return s.liste(QStringLiteral("SELECT 'e' || team_id || ':' || aufgabe_id || ':' || sichtbar || ':' || "
                                  "entfernung_wartend FROM wettbewerb_erledigt"))
        + s.liste(QStringLiteral("SELECT 't' || id || ':' || bonus || ':' || bonus_wartend FROM wettbewerb_team"));
}

// Runs a statement on the probe and returns whether it succeeded, without
// failing the test (for statements that are meant to be refused).
bool versuchen(SqlSonde& s, const QString& sql)
{
    QSqlQuery q(s.verbindung());
    return q.exec(sql);
}

// Tasks T1 (10) and T2 (20). Adler: bonus 5, T1 shown. Bären: T1 shown, T2
// held back, held-back bonus 3. Eulen: T2 removal pending.
struct Beispiel
{
    // The order of the members matters: s takes its path from t, so t has to be built first. They
    // are destroyed in reverse, so the probe is gone before the database it looks into.
    TestDatenbank t;
    SqlSonde s{t.pfad()};
    int w = -1, adler = -1, baeren = -1, eulen = -1, t1 = -1, t2 = -1;

    Beispiel()
    {
        w = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("Quiz")));
        t1 = t->wettbewerbAufgabeErstellen(aufgabeRecord(w, QStringLiteral("T1"), 10, 1));
        t2 = t->wettbewerbAufgabeErstellen(aufgabeRecord(w, QStringLiteral("T2"), 20, 2));
        adler = t->wettbewerbTeamErstellen(teamRecord(w, QStringLiteral("Adler"), 1, 5));
        WettbewerbTeamInfo b = teamRecord(w, QStringLiteral("Bären"), 2);
        // Given with the new team: creating a team stores a held-back bonus too, no separate
        // update is needed.
        b.bonusWartend = 3;
        baeren = t->wettbewerbTeamErstellen(b);
        eulen = t->wettbewerbTeamErstellen(teamRecord(w, QStringLiteral("Eulen"), 3));
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(adler, t1, true));
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(baeren, t1, true));
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(baeren, t2, false));
        // Two toggles are needed to reach a pending removal: the first shows the mark, and the
        // second, with false, marks the visible one for removal instead of deleting it.
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(eulen, t2, true));
        GESCHRIEBEN(t->wettbewerbErledigtUmschalten(eulen, t2, false));
    }

    // Loads the three lists anew at each call, so the result follows the changes made before it.
    // At the start Eulen have 20 points, since a pending removal still counts, Adler 5 + 10 = 15,
    // and Bären 10, which would become 10 + 20 + 3 = 33 after a release.
    QList<WettbewerbStandEintrag> stand()
    {
        return wettbewerbStandBerechnen(t->wettbewerbTeamsLaden(w), t->wettbewerbAufgabenLaden(w),
                                        t->wettbewerbErledigtLaden(w));
    }
};

// The create statement of `tabelle` as stored, without its CHECK clauses:
// the layout an older database receives through the migrations.
QString ohneChecks(SqlSonde& s, const char* tabelle)
{
    QString sql = s.wert(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                             .arg(QLatin1String(tabelle)))
                      .toString();
    // The pattern allows one level of brackets inside the clause, so CHECK (x IN (0, 1)) is
    // removed as a whole. With deeper nesting the clause would stay, and schemaVarianten() stops
    // at its own check for the word before it uses the statement.
    sql.remove(QRegularExpression(QStringLiteral("\\s*CHECK\\s*\\((?:[^()]|\\([^()]*\\))*\\)")));
    return sql;
}

// Gives each entry as name, points and rank in the order of the list, for instance "Adler 15 1",
// so one comparison covers the sorting as well as the numbers.
QString rangliste(const QList<WettbewerbStandEintrag>& stand)
{
    QStringList teile;
    for (const auto& e : stand)
        teile << QStringLiteral("%1 %2 %3").arg(e.name).arg(e.punkte).arg(e.rang);
    return teile.join(QStringLiteral(", "));
}

} // namespace

class TstWettbewerbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QtTest calls this before the first test. With the locale fixed, results that depend on
        // the default locale don't vary with the machine.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // --- tables and records ---------------------------------------------------

    void rundreiseAllerSpalten()
    {
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        const int bild = medium(t.db(), Medientyp::Standbild, QStringLiteral("kopf.png"));
        const int hg = medium(t.db(), Medientyp::Standbild, QStringLiteral("hg.png"));
        WettbewerbInfo w = wettbewerbRecord(QStringLiteral("Sommerfest"));
        // The record is created with its name alone and filled by an update afterwards, because
        // creating ignores the look and the file path, as erstellenIgnoriertDarstellungUndPfad()
        // shows.
        w.id = t->wettbewerbErstellen(w);
        QVERIFY(w.id > 0);
        w.untertitel = QStringLiteral("  Runde 2 ");
        w.headerMedienobjektId = bild;
        w.hintergrundMedienobjektId = hg;
        // Zero is a real opacity here. It has to come back as 0 and must not be taken for "not
        // set" and replaced by a default.
        w.hintergrundDeckkraft = 0;
        w.zeilenModus = QStringLiteral("manuell");
        w.zeilenProzent = 250;
        w.dateiPfad = QStringLiteral("/tmp/a.lumenviawettbewerb");
        w.darstellungUebersteuern = true;
        // Filled by position, in the order in which the members are declared. The values differ
        // from one another, so two swapped columns would show up in the comparisons below.
        w.darstellung = {QStringLiteral("Serif"), 40, QStringLiteral("#010203"), QStringLiteral("Sans"), 20,
                         QStringLiteral("#040506"), QStringLiteral("Mono"), 18, QStringLiteral("#070809"),
                         QStringLiteral("#0A0B0C"), false, QStringLiteral("#0D0E0F"), 55};
        QString fehler;
        QVERIFY2(t->wettbewerbAktualisieren(w, &fehler), qPrintable(fehler));
        const WettbewerbInfo g = t->wettbewerbLaden(w.id);
        QCOMPARE(g.name, w.name);
        QCOMPARE(g.untertitel, w.untertitel);   // not trimmed
        QCOMPARE(g.headerMedienobjektId, bild);
        QCOMPARE(g.hintergrundMedienobjektId, hg);
        QCOMPARE(g.hintergrundDeckkraft, 0);
        QCOMPARE(g.zeilenModus, w.zeilenModus);
        QCOMPARE(g.zeilenProzent, 250);
        QCOMPARE(g.dateiPfad, w.dateiPfad);
        QVERIFY(g.darstellungUebersteuern);
        const WettbewerbDarstellung& d = g.darstellung;
        QCOMPARE(d.titelSchriftart, QStringLiteral("Serif"));
        QCOMPARE(d.titelGroesse, 40);
        QCOMPARE(d.titelFarbe, QStringLiteral("#010203"));
        QCOMPARE(d.untertitelSchriftart, QStringLiteral("Sans"));
        QCOMPARE(d.untertitelGroesse, 20);
        QCOMPARE(d.untertitelFarbe, QStringLiteral("#040506"));
        QCOMPARE(d.teamnameSchriftart, QStringLiteral("Mono"));
        QCOMPARE(d.teamnameGroesse, 18);
        QCOMPARE(d.teamnameFarbe, QStringLiteral("#070809"));
        QCOMPARE(d.seitenHgFarbe, QStringLiteral("#0A0B0C"));
        QCOMPARE(d.tabelleHgAktiv, false);
        QCOMPARE(d.tabelleHgFarbe, QStringLiteral("#0D0E0F"));
        QCOMPARE(d.tabelleHgDeckkraft, 55);
        QCOMPARE(t->wettbewerbeLaden().size(), 1);

        // A deleted header picture leaves the competition without it, and
        // otherwise as it was.
        QVERIFY(t->medienobjektLoeschen(bild));
        const WettbewerbInfo ohne = t->wettbewerbLaden(w.id);
        // An id of -1 in the record stands for "no picture"; the reference to the deleted one is
        // cleared instead of the competition being deleted with it.
        QCOMPARE(ohne.headerMedienobjektId, -1);
        QCOMPARE(ohne.hintergrundMedienobjektId, hg);
        QCOMPARE(ohne.darstellung.tabelleHgDeckkraft, 55);
        QCOMPARE(ohne.dateiPfad, w.dateiPfad);
    }

    void wettbewerbLoeschenNimmtAllesMit()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int w = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("Weg")));
        const int bleibt = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("Bleibt")));
        const int ton = medium(t.db(), Medientyp::Audio, QStringLiteral("gong.mp3"));
        // Both competitions get the same set of dependent rows. After one is deleted, each count
        // has to be exactly 1: a 2 would mean leftovers, a 0 that the other competition was hit
        // too.
        for (int id : {w, bleibt}) {
            const int team = t->wettbewerbTeamErstellen(teamRecord(id, QStringLiteral("A")));
            const int aufgabe = t->wettbewerbAufgabeErstellen(aufgabeRecord(id, QStringLiteral("T"), 5));
            QVERIFY(t->wettbewerbErledigtUmschalten(team, aufgabe, true));
            // The values are id, competition, media object, and the lower and upper points. The id
            // is -1 because the database assigns it.
            QVERIFY(t->wettbewerbSoundErstellen({-1, id, ton, 1, 5}) > 0);
            QVERIFY(medium(t.db(), Medientyp::Wettbewerb, QStringLiteral("w%1").arg(id), id) > 0);
        }
        QString fehler;
        QVERIFY2(t->wettbewerbLoeschen(w, &fehler), qPrintable(fehler));
        for (const char* tabelle : {"wettbewerb_team", "wettbewerb_aufgabe", "wettbewerb_sound"})
            QCOMPARE(zaehlen(s, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabelle))), 1);
        QCOMPARE(zaehlen(s, QStringLiteral("SELECT COUNT(*) FROM wettbewerb_erledigt")), 1);
        QCOMPARE(zaehlen(s, QStringLiteral("SELECT COUNT(*) FROM medienobjekt WHERE medientyp = 'wettbewerb'")), 1);
        QCOMPARE(zaehlen(s, QStringLiteral("SELECT COUNT(*) FROM medienobjekt WHERE wettbewerb_id = %1").arg(w)), 0);
        // Lists rows whose reference leads nowhere, whether or not foreign keys are enforced on
        // this connection. An empty list shows that the deletion left nothing dangling.
        QVERIFY(s.liste(QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
        // A missing row is no failure.
        QVERIFY(t->wettbewerbLoeschen(w));
    }

    void audioLoeschenNimmtToeneMit()
    {
        TestDatenbank t;
        const int w = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("W")));
        const int gong = medium(t.db(), Medientyp::Audio, QStringLiteral("gong.mp3"));
        const int tusch = medium(t.db(), Medientyp::Audio, QStringLiteral("tusch.mp3"));
        // Two sounds use the same audio object with different ranges; both have to go when it is
        // deleted, and the one that uses another object stays.
        GESCHRIEBEN(t->wettbewerbSoundErstellen({-1, w, gong, 1, 5}));
        GESCHRIEBEN(t->wettbewerbSoundErstellen({-1, w, gong, 6, 9}));
        const int bleibt = t->wettbewerbSoundErstellen({-1, w, tusch, 10, 20});
        QVERIFY(t->medienobjektLoeschen(gong));
        const auto toene = t->wettbewerbSoundsLaden(w);
        QCOMPARE(toene.size(), 1);
        QCOMPARE(toene[0].id, bleibt);
    }

    // The task's marks of every team go, and with them those points, visible
    // or held back.
    void aufgabeLoeschenNimmtPunkteMit()
    {
        Beispiel b;
        QVERIFY(b.t.offen() && b.eulen > 0);
        QVERIFY(b.t->wettbewerbAufgabeLoeschen(b.t2));
        QCOMPARE(zaehlen(b.s, QStringLiteral("SELECT COUNT(*) FROM wettbewerb_erledigt WHERE aufgabe_id = %1").arg(b.t2)),
                 0);
        const auto stand = b.stand();
        // Eulen had 20 points from T2 alone, with the removal still pending, and drop to 0 at
        // once. The visible points of Bären don't change, as T2 was held back for them.
        QCOMPARE(rangliste(stand), QStringLiteral("Adler 15 1, Bären 10 2, Eulen 0 3"));
        // Before the deletion this was 10 + 20 + 3 = 33; without T2 it is 10 + 3.
        QCOMPARE(stand[1].punkteNachFreigabe, 13);   // only the held-back bonus is left
        // The pending removal was all that Eulen had waiting, and it went with the mark.
        QCOMPARE(stand[2].hatZurueckgehaltene, false);
    }

    void zweiteMarkeAbgewiesen()
    {
        Beispiel b;
        // The table itself allows one mark for a team and a task. The insert goes past Database,
        // so it is the constraint that refuses it and not a check in the code.
        QVERIFY(!versuchen(b.s, QStringLiteral("INSERT INTO wettbewerb_erledigt (team_id, aufgabe_id) VALUES (%1, %2)")
                                    .arg(b.adler)
                                    .arg(b.t1)));
        QCOMPARE(zustand(b.s, b.adler, b.t1), QStringLiteral("gezeigt"));
    }

    // Flag columns read as true for every non-zero value.
    void schalterZwei()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int w = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("W")));
        // Sets an own look with the table background off, while the next statement turns the
        // background on centrally with a 2. The two differ, so the resolved look shows which
        // source was used: it is false because the 2 in the override flag counts as set.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE wettbewerb SET darstellung_uebersteuern = 2, tabelle_hg_aktiv = 0")));
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE einstellungen SET wettbewerb_tabelle_hg_aktiv = 2")));
        QVERIFY(t->wettbewerbLaden(w).darstellungUebersteuern);
        QVERIFY(!t->wettbewerbLaden(w).darstellung.tabelleHgAktiv);
        QVERIFY(t->wettbewerbDarstellungAufloesen(w).tabelleHgAktiv == false);   // own look applies
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE wettbewerb SET tabelle_hg_aktiv = 2")));
        QVERIFY(t->wettbewerbLaden(w).darstellung.tabelleHgAktiv);
        QVERIFY(t->wettbewerbDarstellungVorgabe().tabelleHgAktiv);
    }

    void nullTexteAlsLeer()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        WettbewerbInfo w;   // every text member null
        w.zeilenModus = QStringLiteral("auto");
        // Qt binds a null QString as SQL NULL, which is not the same as an empty text. Storing has
        // to turn it into an empty text first.
        w.id = t->wettbewerbErstellen(w);
        QVERIFY(w.id > 0);
        QVERIFY(t->wettbewerbAktualisieren(w));
        QCOMPARE(s.wert(QStringLiteral("SELECT name FROM wettbewerb")).toString(), QString(""));
        // The comparison above can't tell NULL from empty, since both arrive as an empty QString.
        // In SQL, NULL = '' is not true, so a single NULL among these columns would make the count
        // 0.
        QCOMPARE(zaehlen(s, QStringLiteral("SELECT COUNT(*) FROM wettbewerb WHERE name = '' AND untertitel = '' "
                                           "AND titel_schriftart = '' AND datei_pfad = ''")),
                 1);
        WettbewerbTeamInfo team;
        team.wettbewerbId = w.id;
        team.name = QString();
        team.farbe = QString();
        QVERIFY(t->wettbewerbTeamErstellen(team) > 0);
        QVERIFY(t->wettbewerbAufgabeErstellen(aufgabeRecord(w.id, QString(), 1)) > 0);
        QCOMPARE(zaehlen(s, QStringLiteral("SELECT COUNT(*) FROM wettbewerb_team WHERE name = '' AND farbe = ''")), 1);
        QCOMPARE(zaehlen(s, QStringLiteral("SELECT COUNT(*) FROM wettbewerb_aufgabe WHERE name = ''")), 1);
    }

    // --- schema variants ------------------------------------------------------

    void schemaVarianten_data()
    {
        // Each row pairs a field with a value that the CHECK clause of its column refuses. The
        // value travels as text because the fields have different types.
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("wert");
        QTest::newRow("zeilen_modus") << "zeilenModus" << "gross";
        QTest::newRow("zeilen_prozent") << "zeilenProzent" << "30";
        QTest::newRow("hintergrund_deckkraft") << "hintergrundDeckkraft" << "120";
    }
    void schemaVarianten()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, wert);
        // Takes the record by value and returns the changed copy, so the record passed in is not
        // altered. gelesen() below is the counterpart and reads the same field back as text.
        const auto mitWert = [&](WettbewerbInfo w) {
            if (spalte == QLatin1String("zeilenModus"))
                w.zeilenModus = wert;
            else if (spalte == QLatin1String("zeilenProzent"))
                w.zeilenProzent = wert.toInt();
            else
                w.hintergrundDeckkraft = wert.toInt();
            return w;
        };
        const auto gelesen = [&](const WettbewerbInfo& w) {
            if (spalte == QLatin1String("zeilenModus"))
                return w.zeilenModus;
            return QString::number(spalte == QLatin1String("zeilenProzent") ? w.zeilenProzent : w.hintergrundDeckkraft);
        };

        // A new database refuses the value, both on create and on update.
        {
            TestDatenbank t;
            SqlSonde s(t.pfad());
            QString fehler;
            // A refused create returns -1 and leaves no row behind, which the count after it
            // confirms.
            QCOMPARE(t->wettbewerbErstellen(mitWert(wettbewerbRecord(QStringLiteral("neu"))), &fehler), -1);
            QVERIFY(fehler.contains(QLatin1String("CHECK"), Qt::CaseInsensitive));
            QCOMPARE(zaehlen(s, QStringLiteral("SELECT COUNT(*) FROM wettbewerb")), 0);
            WettbewerbInfo w = wettbewerbRecord(QStringLiteral("alt"));
            w.id = t->wettbewerbErstellen(w);
            // The text of the failed create is still in there; without clearing it the check after
            // the update would pass even if the update gave no message.
            fehler.clear();
            QVERIFY(!t->wettbewerbAktualisieren(mitWert(t->wettbewerbLaden(w.id)), &fehler));
            QVERIFY(!fehler.isEmpty());
            // The refused update has changed nothing, so the field still has the default that the
            // create stored.
            QCOMPARE(gelesen(t->wettbewerbLaden(w.id)), gelesen(WettbewerbInfo()));
        }
        // Tables without the CHECKs store it unchanged.
        {
            TestDatenbank t;
            SqlSonde s(t.pfad());
            for (const char* tabelle : {"wettbewerb", "wettbewerb_erledigt"}) {
                // The statement has to be read before the drop, because SQLite removes the entry
                // from sqlite_master along with the table.
                const QString sql = ohneChecks(s, tabelle);
                QVERIFY(!sql.contains(QLatin1String("CHECK")));
                QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE %1").arg(QLatin1String(tabelle))));
                QVERIFY(s.ausfuehren(sql));
            }
            QString fehler;
            const int neu = t->wettbewerbErstellen(mitWert(wettbewerbRecord(QStringLiteral("neu"))), &fehler);
            QVERIFY2(neu > 0, qPrintable(fehler));
            QCOMPARE(gelesen(t->wettbewerbLaden(neu)), wert);
            const int alt = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("alt")));
            QVERIFY2(t->wettbewerbAktualisieren(mitWert(t->wettbewerbLaden(alt)), &fehler), qPrintable(fehler));
            QCOMPARE(gelesen(t->wettbewerbLaden(alt)), wert);
            // A mark's flag outside 0 and 1 reads as set.
            const int team = t->wettbewerbTeamErstellen(teamRecord(neu, QStringLiteral("A")));
            const int aufgabe = t->wettbewerbAufgabeErstellen(aufgabeRecord(neu, QStringLiteral("T"), 1));
            // Written through the probe, because toggling a mark sets its flags to 0 or 1. The
            // marks table was rebuilt without its CHECK above, so it accepts the 2.
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO wettbewerb_erledigt (team_id, aufgabe_id, sichtbar, "
                                                "entfernung_wartend) VALUES (%1, %2, 2, 0)")
                                     .arg(team)
                                     .arg(aufgabe)));
            const auto marks = t->wettbewerbErledigtLaden(neu);
            QCOMPARE(marks.size(), 1);
            QVERIFY(marks[0].sichtbar);
            QVERIFY(!marks[0].entfernungWartend);
        }
    }

    // --- storage --------------------------------------------------------------

    void erstellenIgnoriertDarstellungUndPfad()
    {
        TestDatenbank t;
        WettbewerbInfo w = wettbewerbRecord(QStringLiteral("W"));
        w.darstellungUebersteuern = true;
        w.dateiPfad = QStringLiteral("/daten/w.lumenviawettbewerb");
        w.darstellung.titelGroesse = 99;
        w.darstellung.titelFarbe = QStringLiteral("#123456");
        // The new row gets the default look and an empty path whatever the record says. The update
        // further down writes the same record again, and this time all of it is stored.
        w.id = t->wettbewerbErstellen(w);
        WettbewerbInfo g = t->wettbewerbLaden(w.id);
        QVERIFY(!g.darstellungUebersteuern);
        QCOMPARE(g.dateiPfad, QString(""));
        QCOMPARE(g.darstellung.titelGroesse, 34);
        QCOMPARE(g.darstellung.titelFarbe, QStringLiteral("#E8EAED"));
        QVERIFY(t->wettbewerbAktualisieren(w));
        g = t->wettbewerbLaden(w.id);
        QVERIFY(g.darstellungUebersteuern);
        QCOMPARE(g.dateiPfad, w.dateiPfad);
        QCOMPARE(g.darstellung.titelGroesse, 99);
    }

    void teamsUndAufgaben()
    {
        TestDatenbank t;
        const int w = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("W")));
        const int andere = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("Andere")));
        // Two teams share order 2, and the one with order 1 is created last. The expected list is
        // therefore Erst, then Leer and Vorgabe in the order of their creation.
        WettbewerbTeamInfo leer = teamRecord(w, QStringLiteral("Leer"), 2);
        // An empty colour is a value of its own and is kept; the default colour appears where the
        // record was left alone, as for the team Vorgabe.
        leer.farbe = QString("");
        const int idLeer = t->wettbewerbTeamErstellen(leer);
        const int idVorgabe = t->wettbewerbTeamErstellen(teamRecord(w, QStringLiteral("Vorgabe"), 2));
        const int idErst = t->wettbewerbTeamErstellen(teamRecord(w, QStringLiteral("Erst"), 1));
        // Has the lowest order of all but belongs to another competition. It would come first in
        // the list if loading didn't filter by competition.
        GESCHRIEBEN(t->wettbewerbTeamErstellen(teamRecord(andere, QStringLiteral("Fremd"), 0)));
        const auto teams = t->wettbewerbTeamsLaden(w);
        QCOMPARE(teams.size(), 3);
        QCOMPARE(teams[0].id, idErst);
        QCOMPARE(teams[1].id, idLeer);
        QCOMPARE(teams[2].id, idVorgabe);
        QCOMPARE(teams[1].farbe, QString(""));
        QCOMPARE(teams[2].farbe, QStringLiteral("#D9A441"));
        QCOMPARE(teams[2].logoMedienobjektId, -1);

        // An update rewrites the team but never moves it.
        WettbewerbTeamInfo neu = teams[2];
        // A different competition id in the record is ignored by the update: the team is still
        // found under its old competition, with the other changes applied.
        neu.wettbewerbId = andere;
        neu.name = QStringLiteral("Neu");
        // Negative bonuses are allowed, so a team can be given penalty points.
        neu.bonus = -4;
        neu.bonusWartend = 7;
        neu.logoMedienobjektId = medium(t.db(), Medientyp::Standbild, QStringLiteral("logo.png"));
        QVERIFY(t->wettbewerbTeamAktualisieren(neu));
        const WettbewerbTeamInfo g = t->wettbewerbTeamsLaden(w).at(2);
        QCOMPARE(g.wettbewerbId, w);
        QCOMPARE(g.name, neu.name);
        QCOMPARE(g.bonus, -4);
        QCOMPARE(g.bonusWartend, 7);
        QCOMPARE(g.logoMedienobjektId, neu.logoMedienobjektId);
        QVERIFY(t->medienobjektLoeschen(neu.logoMedienobjektId));
        QCOMPARE(t->wettbewerbTeamsLaden(w).at(2).logoMedienobjektId, -1);

        // The names run against the order of creation: c is made before a and both have order 5.
        // As c comes first in the result, ties are settled by creation and not by name; the task
        // with order -1 precedes both.
        const int a3 = t->wettbewerbAufgabeErstellen(aufgabeRecord(w, QStringLiteral("c"), 3, 5));
        const int a1 = t->wettbewerbAufgabeErstellen(aufgabeRecord(w, QStringLiteral("a"), 1, 5));
        const int a0 = t->wettbewerbAufgabeErstellen(aufgabeRecord(w, QStringLiteral("z"), 0, -1));
        auto aufgaben = t->wettbewerbAufgabenLaden(w);
        QCOMPARE(aufgaben.size(), 3);
        QCOMPARE(aufgaben[0].id, a0);
        QCOMPARE(aufgaben[1].id, a3);
        QCOMPARE(aufgaben[2].id, a1);
        aufgaben[2].punkte = 40;
        // Moves the task from the end to the front. Unlike the competition of a team, the order
        // can be changed by an update, and the next load sorts by it.
        aufgaben[2].reihenfolge = -5;
        QVERIFY(t->wettbewerbAufgabeAktualisieren(aufgaben[2]));
        QCOMPARE(t->wettbewerbAufgabenLaden(w).at(0).punkte, 40);

        QVERIFY(t->wettbewerbTeamLoeschen(idErst));
        QCOMPARE(t->wettbewerbTeamsLaden(w).size(), 2);
    }

    // Ids without a row: updates and deletes succeed, a load gives the
    // default record without error text; a team of no competition fails.
    void fehlendeZeilen()
    {
        TestDatenbank t;
        QString fehler;
        WettbewerbInfo w = wettbewerbRecord(QStringLiteral("Niemand"));
        w.id = 4711;
        // An UPDATE or DELETE that matches no row is no error in SQL, and the methods pass that on
        // as success. A caller can't learn from the result whether the row existed.
        QVERIFY(t->wettbewerbAktualisieren(w, &fehler));
        QVERIFY(t->wettbewerbTeamAktualisieren(teamRecord(1, QStringLiteral("x")), &fehler));
        QVERIFY(t->wettbewerbAufgabeLoeschen(4711, &fehler));
        QVERIFY(t->wettbewerbSoundLoeschen(4711, &fehler));
        const WettbewerbInfo g = t->wettbewerbLaden(4711, &fehler);
        // The id of -1 is what tells the caller that nothing was found, since there is no error
        // text and the other fields hold ordinary defaults.
        QCOMPARE(g.id, -1);
        QCOMPARE(g.zeilenModus, QStringLiteral("auto"));
        QVERIFY(fehler.isEmpty());
        QVERIFY(t->wettbewerbeLaden(&fehler).isEmpty());
        QVERIFY(fehler.isEmpty());

        QCOMPARE(t->wettbewerbTeamErstellen(teamRecord(4711, QStringLiteral("x")), &fehler), -1);
        QVERIFY(fehler.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive));
        fehler.clear();
        QCOMPARE(t->wettbewerbAufgabeErstellen(aufgabeRecord(4711, QStringLiteral("x"), 1), &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        const int echt = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("W")));
        fehler.clear();
        // Here the competition exists and the media object is missing; each of the two references
        // is enough to refuse the sound.
        QCOMPARE(t->wettbewerbSoundErstellen({-1, echt, 4711, 1, 2}, &fehler), -1);
        QVERIFY(!fehler.isEmpty());
    }

    void toene()
    {
        TestDatenbank t;
        const int w = t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("W")));
        const int gong = medium(t.db(), Medientyp::Audio, QStringLiteral("gong.mp3"));
        // A range with the upper limit below the lower one is stored as given, neither swapped nor
        // refused. Reading sorts by the lower limit, so the sound starting at -5 comes first
        // although it was added later.
        const int verkehrt = t->wettbewerbSoundErstellen({-1, w, gong, 30, 10});
        GESCHRIEBEN(t->wettbewerbSoundErstellen({-1, w, gong, -5, 0}));
        const auto toene = t->wettbewerbSoundsLaden(w);
        QCOMPARE(toene.size(), 2);
        QCOMPARE(toene[0].punkteVon, -5);
        QCOMPARE(toene[1].id, verkehrt);
        QCOMPARE(toene[1].wettbewerbId, w);
        QCOMPARE(toene[1].medienobjektId, gong);
        QCOMPARE(toene[1].punkteVon, 30);
        QCOMPARE(toene[1].punkteBis, 10);
        QVERIFY(t->wettbewerbSoundLoeschen(verkehrt));
        QCOMPARE(t->wettbewerbSoundsLaden(w).size(), 1);
    }

    void bedienSkalierung_data()
    {
        // Zero and below are read as 100, while 1 and 1000 pass unchanged, so there is no limit
        // upwards.
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("gelesen");
        QTest::newRow("0") << 0 << 100;
        QTest::newRow("-5") << -5 << 100;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("1000") << 1000 << 1000;
    }
    void bedienSkalierung()
    {
        QFETCH(int, gespeichert);
        TestDatenbank t;
        QVERIFY(t->wettbewerbBedienSkalierungSetzen(gespeichert));
        SqlSonde s(t.pfad());
        // The raw value reaches the table, even -5. The replacement by 100 takes place when it is
        // read, not when it is set.
        QCOMPARE(s.wert(QStringLiteral("SELECT wettbewerb_bedien_skalierung FROM einstellungen")).toInt(), gespeichert);
        QTEST(t->wettbewerbBedienSkalierung(), "gelesen");
        // Without the settings row there is nothing to read, and the same fallback of 100 applies.
        QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM einstellungen")));
        QCOMPARE(t->wettbewerbBedienSkalierung(), 100);
    }

    void darstellung()
    {
        TestDatenbank t;
        QString fehler;
        // Defaults of a new database are the record's defaults.
        const WettbewerbDarstellung vorgabe = t->wettbewerbDarstellungVorgabe(&fehler);
        QCOMPARE(vorgabe.titelFarbe, WettbewerbDarstellung().titelFarbe);
        QCOMPARE(vorgabe.seitenHgFarbe, WettbewerbDarstellung().seitenHgFarbe);
        QCOMPARE(vorgabe.tabelleHgDeckkraft, 100);

        // The subtitle font is a null QString here and has to come back as an empty text, like the
        // null texts in nullTexteAlsLeer().
        WettbewerbDarstellung zentral{QStringLiteral("Z"), 50, QStringLiteral("#111111"), QString(), 16,
                                      QStringLiteral("#222222"), QStringLiteral("Y"), 12, QStringLiteral("#333333"),
                                      QStringLiteral("#444444"), false, QStringLiteral("#555555"), 70};
        QVERIFY2(t->wettbewerbDarstellungVorgabeSetzen(zentral, &fehler), qPrintable(fehler));
        const WettbewerbDarstellung g = t->wettbewerbDarstellungVorgabe();
        QCOMPARE(g.titelSchriftart, QStringLiteral("Z"));
        QCOMPARE(g.titelGroesse, 50);
        QCOMPARE(g.untertitelSchriftart, QString(""));
        QCOMPARE(g.teamnameFarbe, QStringLiteral("#333333"));
        QCOMPARE(g.seitenHgFarbe, QStringLiteral("#444444"));
        QCOMPARE(g.tabelleHgAktiv, false);
        QCOMPARE(g.tabelleHgFarbe, QStringLiteral("#555555"));
        QCOMPARE(g.tabelleHgDeckkraft, 70);

        // Without an own look, or without a competition, the central look.
        fehler.clear();
        // Three ways to end up with the central look: no competition at all, an id without a row,
        // and a competition that hasn't set its own. The missing row is no error either.
        for (int id : {-1, 4711, t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("Zentral")))}) {
            const WettbewerbDarstellung a = t->wettbewerbDarstellungAufloesen(id, &fehler);
            QCOMPARE(a.titelSchriftart, QStringLiteral("Z"));
            QCOMPARE(a.seitenHgFarbe, QStringLiteral("#444444"));
            QVERIFY(fehler.isEmpty());
        }

        // An own look ignores every later change of the central one.
        WettbewerbInfo eigen = wettbewerbRecord(QStringLiteral("Eigen"));
        eigen.id = t->wettbewerbErstellen(eigen);
        eigen.darstellungUebersteuern = true;
        eigen.darstellung.titelSchriftart = QStringLiteral("Eigen");
        eigen.darstellung.seitenHgFarbe = QStringLiteral("#ABCDEF");
        QVERIFY(t->wettbewerbAktualisieren(eigen));
        zentral.titelSchriftart = QStringLiteral("Anders");
        zentral.seitenHgFarbe = QStringLiteral("#000001");
        zentral.tabelleHgAktiv = true;
        QVERIFY(t->wettbewerbDarstellungVorgabeSetzen(zentral));
        const WettbewerbDarstellung e = t->wettbewerbDarstellungAufloesen(eigen.id);
        QCOMPARE(e.titelSchriftart, QStringLiteral("Eigen"));
        QCOMPARE(e.seitenHgFarbe, QStringLiteral("#ABCDEF"));
        // The size was not set in the own look and shows the default 34 instead of the central 50.
        // A look is taken as a whole from one source; single fields are not filled in from the
        // other.
        QCOMPARE(e.titelGroesse, 34);
        QCOMPARE(e.tabelleHgAktiv, true);

        // Without the settings row: the record defaults, no error.
        SqlSonde s(t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM einstellungen")));
        QCOMPARE(t->wettbewerbDarstellungAufloesen(-1, &fehler).titelSchriftart, QString());
        QVERIFY(fehler.isEmpty());
    }

    // --- toggling a mark ------------------------------------------------------

    void umschalten_data()
    {
        // A held-back mark and a pending removal are undone by a toggle whichever way it is made:
        // the first becomes open, the second shown again. For open and shown marks the flag
        // decides whether the change applies now or waits for a release.
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<bool>("sofort");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("offen sofort") << "offen" << true << "gezeigt";
        QTest::newRow("offen zurueck") << "offen" << false << "zurueckgehalten";
        QTest::newRow("gezeigt sofort") << "gezeigt" << true << "offen";
        QTest::newRow("gezeigt zurueck") << "gezeigt" << false << "entfernung";
        QTest::newRow("zurueckgehalten sofort") << "zurueckgehalten" << true << "offen";
        QTest::newRow("zurueckgehalten zurueck") << "zurueckgehalten" << false << "offen";
        QTest::newRow("entfernung sofort") << "entfernung" << true << "gezeigt";
        QTest::newRow("entfernung zurueck") << "entfernung" << false << "gezeigt";
    }
    void umschalten()
    {
        QFETCH(QString, vorher);
        QFETCH(bool, sofort);
        Beispiel b;
        // Adler-T1 shown, Bären-T2 held back, Eulen-T2 removal pending,
        // Adler-T2 open.
        const QHash<QString, std::pair<int, int>> paare{{"offen", {b.adler, b.t2}},
                                                        {"gezeigt", {b.adler, b.t1}},
                                                        {"zurueckgehalten", {b.baeren, b.t2}},
                                                        {"entfernung", {b.eulen, b.t2}}};
        // The row names its starting state, and the map finds the pair of the fixture that is in
        // it. The next line confirms that state, so a change in Beispiel can't quietly make a row
        // test something else.
        const auto [team, aufgabe] = paare.value(vorher);
        QCOMPARE(zustand(b.s, team, aufgabe), vorher);
        // Sets all marks to an old time, so the check at the end can tell a new row from a changed
        // one: a new one carries the current time, a changed one keeps 2001.
        QVERIFY(b.s.ausfuehren(QStringLiteral("UPDATE wettbewerb_erledigt SET zeitpunkt = '2001-02-03 04:05:06'")));
        QString fehler;
        QVERIFY2(b.t->wettbewerbErledigtUmschalten(team, aufgabe, sofort, &fehler), qPrintable(fehler));
        QTEST(zustand(b.s, team, aufgabe), "nachher");
        const QString zeitpunkt = b.s.wert(QStringLiteral("SELECT zeitpunkt FROM wettbewerb_erledigt WHERE team_id = %1 "
                                                          "AND aufgabe_id = %2")
                                               .arg(team)
                                               .arg(aufgabe))
                                      .toString();
        // The time is empty if the toggle removed the mark, and then there is nothing to compare.
        // The year check needs no exact clock, it merely has to rule out the 2001 set above.
        if (vorher == QLatin1String("offen"))   // set by the insert
            QVERIFY(QDateTime::fromString(zeitpunkt, QStringLiteral("yyyy-MM-dd HH:mm:ss")).date().year() > 2020);
        else if (!zeitpunkt.isEmpty())   // kept by the updates
            QCOMPARE(zeitpunkt, QStringLiteral("2001-02-03 04:05:06"));
    }

    void umschaltenOhneZeile()
    {
        Beispiel b;
        QString fehler;
        // Both references of a mark are checked: first a team that doesn't exist, then a task that
        // doesn't. The flag differs between the calls, so showing at once and holding back are
        // both covered.
        QVERIFY(!b.t->wettbewerbErledigtUmschalten(4711, b.t1, true, &fehler));
        QVERIFY(fehler.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive));
        fehler.clear();
        QVERIFY(!b.t->wettbewerbErledigtUmschalten(b.adler, 4711, false, &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // --- releasing held-back points --------------------------------------------

    void freigebenEinTeam()
    {
        Beispiel b;
        QString fehler;
        // The return value is the gain in visible points: 20 for T2 plus the held-back bonus of 3.
        QCOMPARE(b.t->wettbewerbFreigeben(b.w, b.baeren, &fehler), 23);
        QVERIFY(fehler.isEmpty());
        QCOMPARE(zustand(b.s, b.baeren, b.t2), QStringLiteral("gezeigt"));
        // A release for one team leaves the others waiting, so Eulen keep their 20 points and are
        // second for now.
        QCOMPARE(zustand(b.s, b.eulen, b.t2), QStringLiteral("entfernung"));
        const auto stand = b.stand();
        QCOMPARE(rangliste(stand), QStringLiteral("Bären 33 1, Eulen 20 2, Adler 15 3"));
        QVERIFY(!stand[0].hatZurueckgehaltene);
        QCOMPARE(stand[0].punkteNachFreigabe, 33);
        QVERIFY(stand[1].hatZurueckgehaltene);
    }

    void freigebenAlle()
    {
        Beispiel b;
        // The return value is a net sum and can be smaller than what was shown: Bären gain 20 + 3,
        // Eulen lose 20, which leaves 3.
        QCOMPARE(b.t->wettbewerbFreigeben(b.w, -1), 3);
        const auto stand = b.stand();
        QCOMPARE(rangliste(stand), QStringLiteral("Bären 33 1, Adler 15 2, Eulen 0 3"));
        for (const auto& e : stand) {
            QVERIFY(!e.hatZurueckgehaltene);
            QCOMPARE(e.punkteNachFreigabe, e.punkte);
        }
        QCOMPARE(zaehlen(b.s, QStringLiteral("SELECT COUNT(*) FROM wettbewerb_erledigt WHERE sichtbar = 0 "
                                             "OR entfernung_wartend = 1")),
                 0);
        QCOMPARE(zaehlen(b.s, QStringLiteral("SELECT COUNT(*) FROM wettbewerb_team WHERE bonus_wartend <> 0")), 0);
        // Nothing is left to release.
        const QStringList danach = bestand(b.s);
        // A second release finds no flags set and no bonus waiting. Were the held-back bonus not
        // reset to 0 by the first, it would be added again here.
        QCOMPARE(b.t->wettbewerbFreigeben(b.w, -1), 0);
        QCOMPARE(bestand(b.s), danach);
    }

    // Nothing happens for a team of another competition, or a competition
    // with nothing held back.
    void freigebenOhneWirkung()
    {
        Beispiel b;
        const int andere = b.t->wettbewerbErstellen(wettbewerbRecord(QStringLiteral("Andere")));
        const int fremd = b.t->wettbewerbTeamErstellen(teamRecord(andere, QStringLiteral("Fremd")));
        const QStringList vorher = bestand(b.s);
        QString fehler;
        // The team has points waiting but is not part of this competition, so both ids have to
        // match before anything is released. The calls after it cover the reverse case, a
        // competition without teams that wait, and a team with nothing held back.
        QCOMPARE(b.t->wettbewerbFreigeben(andere, b.baeren, &fehler), 0);
        QCOMPARE(b.t->wettbewerbFreigeben(b.w, fremd, &fehler), 0);
        QCOMPARE(b.t->wettbewerbFreigeben(andere, -1, &fehler), 0);
        QCOMPARE(b.t->wettbewerbFreigeben(b.w, b.adler, &fehler), 0);
        // The result 0 also stands for a failed release; the empty error text is what marks these
        // calls as successful.
        QVERIFY(fehler.isEmpty());
        QCOMPARE(bestand(b.s), vorher);
    }

    void freigebenNachGeaendertemWert()
    {
        Beispiel b;
        auto aufgaben = b.t->wettbewerbAufgabenLaden(b.w);
        // Index 1 is T2. A mark stores no points of its own, so the release counts the value the
        // task has at that moment: 25 + 3 = 28.
        aufgaben[1].punkte = 25;
        QVERIFY(b.t->wettbewerbAufgabeAktualisieren(aufgaben[1]));
        QCOMPARE(b.t->wettbewerbFreigeben(b.w, b.baeren), 28);
    }

    // A failing step leaves everything as it was and reports the driver's
    // text: no step commits on its own.
    void freigebenScheitert_data()
    {
        // Each row blocks one of the three kinds of write that a release makes, so the failure
        // occurs at a different step each time.
        QTest::addColumn<QString>("ausloeser");
        QTest::newRow("Entfernungen loeschen") << "BEFORE DELETE ON wettbewerb_erledigt";
        QTest::newRow("Marken zeigen") << "BEFORE UPDATE ON wettbewerb_erledigt";
        QTest::newRow("Bonus zeigen") << "BEFORE UPDATE ON wettbewerb_team";
    }
    void freigebenScheitert()
    {
        QFETCH(QString, ausloeser);
        Beispiel b;
        // ABORT undoes just the statement that fired the trigger and keeps the transaction open.
        // Changes from earlier steps disappear only if the method rolls back, and that is what the
        // comparison with the earlier state tests.
        QVERIFY(b.s.ausfuehren(
            QStringLiteral("CREATE TRIGGER sperre %1 BEGIN SELECT RAISE(ABORT, 'Freigabe gesperrt'); END").arg(ausloeser)));
        const QStringList vorher = bestand(b.s);
        QString fehler;
        QCOMPARE(b.t->wettbewerbFreigeben(b.w, -1, &fehler), 0);
        QVERIFY2(fehler.contains(QLatin1String("Freigabe gesperrt")), qPrintable(fehler));
        QCOMPARE(bestand(b.s), vorher);
        // The connection is usable afterwards and a release works again.
        QVERIFY(b.s.ausfuehren(QStringLiteral("DROP TRIGGER sperre")));
        // The full 3 again, as in freigebenAlle(): no part of the failed attempt was kept, and no
        // open transaction blocks the new one.
        QCOMPARE(b.t->wettbewerbFreigeben(b.w, -1), 3);
    }
};

// Builds the program without a GUI, so the tests run where there is no display.
QTEST_GUILESS_MAIN(TstWettbewerbe)
#include "tst_wettbewerbe.moc"
