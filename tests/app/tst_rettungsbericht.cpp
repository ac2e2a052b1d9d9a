#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/oeffnungsworte.h"
#include "app/sicherungsfolge.h"
#include "database/database.h"
#include "database/sicherungskopie.h"

#include "support/baumseiten.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the start's box says of the copy built from a catalogue damaged as a
// disk leaves it, after the changes every user makes after a backup (songs
// and keywords added, some deleted, one renamed): the opening's report
// through to the words. A copy that holds exactly the state before the
// damage is called complete; one that differs names per kind, in the
// operator's words, what lies in its lost-and-found.

namespace {

const QDateTime startzeit(QDate(2026, 12, 15), QTime(9, 0));

QString reihe(int von, int bis, const QString& rest)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) %3")
            .arg(von)
            .arg(bis)
            .arg(rest);
}

bool lieder(SqlSonde& s, int von, int bis)
{
    return s.ausfuehren(reihe(von, bis,
                              QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, autor_text, "
                                             "reihenfolge_index) SELECT i, 1, i, 'Lied ' || i || ' der Gemeinde', "
                                             "'Text: Joachim Neander 1680, Melodie: Stralsund 1665, Satz: Johann "
                                             "Sebastian Bach', i FROM n")))
           && s.ausfuehren(reihe(von * 3, bis * 3 + 2,
                                 QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) SELECT "
                                                "i / 3, i % 3, 'Strophe', 'Abschnitt ' || i || ': Großer Gott, wir "
                                                "loben dich, Herr, wir preisen deine Stärke.' FROM n")));
}

bool woerter(SqlSonde& s, int von, int bis)
{
    return s.ausfuehren(reihe(von, bis, QStringLiteral("INSERT INTO tag (id, name) SELECT i, 'wort-' || i FROM n")));
}

// A volunteer's catalogue: 60 songs with three sections and 500 keywords
// at the backup; then 20 songs added, 5 deleted, 1 renamed, 100 keywords
// added and 10 deleted. `vorher` keeps the catalogue as it was right
// before the damage.
struct Welt
{
    QTemporaryDir daten;
    QString katalog;
    QString vorher;

    bool bauen()
    {
        katalog = daten.filePath(QStringLiteral("vesperon.sqlite3"));
        vorher = daten.filePath(QStringLiteral("vorher.sqlite3"));
        {
            Database db(katalog);
            if (!db.oeffnen())
                return false;
        }
        const QString ordner = Startsicherung::ordner(daten.path());
        if (!QDir().mkpath(ordner))
            return false;
        {
            SqlSonde s(katalog);
            if (!s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (id, titel) VALUES (1, 'Gemeindelieder')"))
                || !lieder(s, 1, 60) || !woerter(s, 1, 500))
                return false;
        }
        if (!Sicherungskopie::schreiben(katalog,
                                        QDir(ordner).filePath(QStringLiteral("vesperon_20261201-080000.sqlite3"))))
            return false;
        {
            SqlSonde s(katalog);
            if (!lieder(s, 61, 80) || !woerter(s, 501, 600)
                || !s.ausfuehren(QStringLiteral("DELETE FROM lied_abschnitt WHERE lied_id BETWEEN 5 AND 9"))
                || !s.ausfuehren(QStringLiteral("DELETE FROM lied WHERE id BETWEEN 5 AND 9"))
                || !s.ausfuehren(QStringLiteral("UPDATE lied SET titel = 'Umbenannt' WHERE id = 3"))
                || !s.ausfuehren(QStringLiteral("DELETE FROM tag WHERE id % 50 = 0")))
                return false;
        }
        return QFile::copy(katalog, vorher);
    }

    // The only interior page of a table zeroed, or one of its leaves
    // overwritten with noise.
    bool beschaedigen(const QString& art, const QString& tabelle)
    {
        const int g = Baumseiten::seitengroesse(katalog);
        QList<qint64> innen;
        QList<qint64> blaetter;
        Baumseiten::baum(katalog, Baumseiten::wurzel(katalog, tabelle), g, innen, blaetter);
        if (art == QLatin1String("innen"))
            return innen.size() == 1 && Baumseiten::schreiben(katalog, innen.first(), QByteArray(g, '\0'), g);
        return blaetter.size() > 2
               && Baumseiten::schreiben(katalog, blaetter.at(blaetter.size() / 2), QByteArray(g, '\x5a'), g);
    }
};

QStringList zeilen(const QString& pfad, const QString& sql)
{
    SqlSonde s(pfad);
    return s.liste(sql);
}

// The catalogue damaged so, then the real opening, the question answered
// "Beenden": what the box was given, this start's copy built from the rows.
void starten(Welt& w, const QString& art, const QString& tabelle, Rueckholung::Angebot& gefragt)
{
    QVERIFY(w.bauen());
    QVERIFY(w.beschaedigen(art, tabelle));
    Katalogoeffnung::Ergebnis start;
    Katalogoeffnung::oeffnen(w.daten.path(), w.katalog, startzeit,
                             [&gefragt](const Rueckholung::Angebot& a) {
                                 gefragt = a;
                                 return Rueckholung::Antwort::Beenden;
                             },
                             start);
    start.datenbank.reset();
    QVERIFY(start.gefragt);
    QVERIFY(gefragt.vonDiesemStart);
    QVERIFY2(gefragt.rettung.gebaut, qPrintable(gefragt.rettung.fehler));
}

} // namespace

class TstRettungsbericht : public QObject
{
    Q_OBJECT

private slots:
    // The only interior page of the sections' table overwritten: every
    // leaf beneath it is read, the damaged file's index names each of its
    // rows, nothing comes from the backup and nothing goes to the
    // lost-and-found. The copy equals the catalogue before the damage, and
    // the box says it holds everything, with the restore as its default.
    void innenseiteGanzGelesen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("ganz"); // the words for a copy that holds everything
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Sie enthält alles bis zu diesem Start.");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("It holds everything up to this start.");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Она содержит всё до этого запуска.");
    }

    void innenseiteGanzGelesen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, ganz);
        Welt w;
        Rueckholung::Angebot gefragt;
        starten(w, QStringLiteral("innen"), QStringLiteral("lied_abschnitt"), gefragt);
        if (QTest::currentTestFailed())
            return;
        // The copy is the state before the damage, row for row.
        const QString kopie = gefragt.sicherung;
        for (const char* sql : {"SELECT id || ':' || lied_id || ':' || reihenfolge || ':' || text FROM lied_abschnitt "
                                "ORDER BY id",
                                "SELECT id || ':' || titel FROM lied ORDER BY id",
                                "SELECT id || ':' || name FROM tag ORDER BY id"}) {
            const QString abfrage = QLatin1String(sql);
            QCOMPARE(zeilen(kopie, abfrage), zeilen(w.vorher, abfrage));
        }
        QCOMPARE(zeilen(kopie, QStringLiteral("SELECT count(*) FROM fundbuero")), QStringList{QStringLiteral("0")});
        // And the report says so: nothing lacks, nothing from a backup.
        QStringList berichtet;
        for (const Rettungskopie::Tabelle& t : std::as_const(gefragt.rettung.tabellen))
            berichtet << t.name;
        QVERIFY2(berichtet.isEmpty(), qPrintable(berichtet.join(QLatin1Char(','))));
        QVERIFY(gefragt.rettung.vollstaendig());
        QVERIFY(!Oeffnungsworte::kopieWeichtAb(gefragt));
        Sprachkatalog katalog(sprache);
        const QString text = Oeffnungsworte::frage(gefragt);
        QVERIFY2(text.contains(ganz), qPrintable(text));
    }

    // One song leaf broken: the rows the copy keeps aside are named per
    // kind with the count its lost-and-found holds of that table, in the
    // operator's words (songs missing from the song list said plainly),
    // never as a table's rows; the copy is called different, so no default
    // takes it.
    void liedblattKaputt_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("lieder");      // songs kept aside, "%1" their count
        QTest::addColumn<QString>("abschnitte");  // song sections kept aside
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringLiteral("– %1 Lieder stehen nicht in der Liederliste, sondern liegen beiseite im "
                                              "Fundbüro der Kopie.")
                            << QStringLiteral("– %1 Liedabschnitte stehen nicht im Liedtext");
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringLiteral("– %1 songs are not in the song list; they are kept aside in the copy’s "
                                              "lost-and-found.")
                            << QStringLiteral("– %1 song sections are not in the song text");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("в списке песен — хранятся отдельно")
                            << QStringLiteral("в тексте песни — хранятся отдельно");
    }

    void liedblattKaputt()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, lieder);
        QFETCH(QString, abschnitte);
        Welt w;
        Rueckholung::Angebot gefragt;
        starten(w, QStringLiteral("blatt"), QStringLiteral("lied"), gefragt);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!gefragt.rettung.vollstaendig());
        QVERIFY(Oeffnungsworte::kopieWeichtAb(gefragt));
        const auto abgelegt = [&gefragt](const char* tabelle) {
            return zeilen(gefragt.sicherung,
                          QStringLiteral("SELECT count(*) FROM fundbuero WHERE tabelle = '%1'").arg(QLatin1String(tabelle)))
                    .value(0)
                    .toLongLong();
        };
        const qint64 liederAbgelegt = abgelegt("lied");
        const qint64 abschnitteAbgelegt = abgelegt("lied_abschnitt");
        Sprachkatalog katalog(sprache);
        const QString text = Oeffnungsworte::frage(gefragt);
        // Several of each here, the count the lost-and-found holds.
        if (liederAbgelegt > 1) {
            QVERIFY2(text.contains(lieder.arg(liederAbgelegt)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("– %1 ").arg(liederAbgelegt)), qPrintable(text));
        }
        if (abschnitteAbgelegt > 1) {
            QVERIFY2(text.contains(abschnitte.arg(abschnitteAbgelegt)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("– %1 ").arg(abschnitteAbgelegt)), qPrintable(text));
        }
        QVERIFY2(!text.contains(QLatin1String("(lied")) && !text.contains(QLatin1String("Zeilen")), qPrintable(text));
        qInfo().noquote() << text;
    }

    // This start's copy taken in the catalogue's place: at every step of
    // the restore (where a kill may end the start) the copy is already
    // listed as built from a damaged catalogue, so that it never passes for
    // a sound backup at a later start.
    void kopieVorDemEinsetzenVermerkt()
    {
        Welt w;
        QVERIFY(w.bauen());
        QVERIFY(w.beschaedigen(QStringLiteral("blatt"), QStringLiteral("lied")));
        QString kopie;
        QStringList schritte;
        Rueckholung::schrittHakenSetzen([&](Rueckholung::Schritt schritt) {
            schritte << QStringLiteral("%1:%2").arg(int(schritt)).arg(Sicherungsfolge::istGerettet(kopie));
        });
        Katalogoeffnung::Ergebnis start;
        Katalogoeffnung::oeffnen(w.daten.path(), w.katalog, startzeit,
                                 [&kopie](const Rueckholung::Angebot& a) {
                                     kopie = a.sicherung;
                                     return a.vonDiesemStart ? Rueckholung::Antwort::Zurueckholen
                                                             : Rueckholung::Antwort::Beenden;
                                 },
                                 start);
        Rueckholung::schrittHakenSetzen(nullptr);
        start.datenbank.reset();
        QVERIFY(!kopie.isEmpty());
        QVERIFY(start.offen);
        QCOMPARE(schritte.size(), 6);
        for (const QString& schritt : std::as_const(schritte))
            QVERIFY2(schritt.endsWith(QLatin1String(":1")), qPrintable(schritte.join(QLatin1Char(' '))));
        QVERIFY(Sicherungsfolge::istGerettet(kopie));
    }
};

QTEST_GUILESS_MAIN(TstRettungsbericht)
#include "tst_rettungsbericht.moc"
