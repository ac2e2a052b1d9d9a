/*
 * Drives the announcement and time-entry functions of Database against a test database and checks
 * both what they return and what they leave in the tables. An SqlSonde opened on the same path
 * sets column values directly and reads the stored form, which loading would convert. Two
 * data-driven tests run one body over several rows, so both kinds of row and all operating modes
 * meet the same checks. Failure shows as an id of -1 or a false result, with the reason in an
 * optional error text.
 */
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QTest>

// Announcement and time-entry rows: what is stored, what reads back, the
// order of the lists and what goes with a deleted row. Creation times are
// written by hand where the order matters, never taken from the clock.

namespace {

// The statement has to yield its count as the single value. A value that is no number also turns
// into 0 here, so the deletion test first sees 2 playlist entries before it expects 0.
int anzahl(SqlSonde& s, const QString& sql)
{
    return s.wert(sql).toInt();
}

// SQLite's quote() returns the value as an SQL literal, which keeps the storage type visible: text
// comes with apostrophes, a number without, and a missing value as the word NULL. The column name
// is put into the statement as text because a name cannot be bound as a parameter.
QString gespeichert(SqlSonde& s, const char* spalte, int id)
{
    return s.wert(QStringLiteral("SELECT quote(%1) FROM zeit WHERE id = %2").arg(QLatin1String(spalte)).arg(id))
        .toString();
}

// A media object of the kind pointing to the row, placed in a playlist.
int inPlaylist(Database& db, Medientyp art, int zeile)
{
    MediaObject obj;
    obj.medientyp = art;
    obj.titel = QStringLiteral("virtuell");
    // Only one of the two references is set; any kind other than Vermeldung is taken as a time
    // entry.
    if (art == Medientyp::Vermeldung)
        obj.vermeldungId = zeile;
    else
        obj.zeitId = zeile;
    // Each call makes a new media object and a new playlist, so two calls for one row give two
    // objects and two entries.
    const int objektId = db.medienobjektEinfuegen(obj);
    const int playlist = db.playlistErstellen(QStringLiteral("Sonntag"));
    GESCHRIEBEN(db.playlistEintragHinzufuegen(playlist, objektId));
    return objektId;
}

} // namespace

class TstVermeldungsdaten : public QObject
{
    Q_OBJECT

private slots:
    void vermeldungenNeuesteZuerst()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        QString fehler;
        // An empty list alone could also mean a failed read; the empty error text tells the two
        // apart.
        QVERIFY(t->vermeldungenLaden(&fehler).isEmpty());
        QVERIFY(fehler.isEmpty());

        const int aelter = t->vermeldungErstellen(QStringLiteral("Kollekte"), QStringLiteral("Für die Mission"));
        const int neuer = t->vermeldungErstellen(QStringLiteral("Chor"), QStringLiteral("Probe am Donnerstag"));
        s.ausfuehren(QStringLiteral("UPDATE vermeldung SET erstellungsdatum = '2026-09-05 09:41:07' WHERE id = %1")
                             .arg(aelter));
        s.ausfuehren(QStringLiteral("UPDATE vermeldung SET erstellungsdatum = '2026-09-05 09:42:07' WHERE id = %1")
                             .arg(neuer));

        QList<VermeldungInfo> liste = t->vermeldungenLaden();
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste.at(0).id, neuer);
        QCOMPARE(liste.at(1).id, aelter);
        // The expected value is in local time, so the stored 09:41:07 must come back without a
        // time zone shift.
        QCOMPARE(liste.at(1).erstellungsdatum, QDateTime(QDate(2026, 9, 5), QTime(9, 41, 7)));

        // Changing title and text must leave the creation time alone: the older row keeps second
        // place.
        QVERIFY(t->vermeldungAktualisieren(aelter, QStringLiteral("Kollekte heute"), QStringLiteral("Für Bibeln")));
        liste = t->vermeldungenLaden();
        QCOMPARE(liste.at(0).id, neuer);
        QCOMPARE(liste.at(1).titel, QStringLiteral("Kollekte heute"));
        QCOMPARE(liste.at(1).text, QStringLiteral("Für Bibeln"));
    }

    void vermeldungFehltOhneFehlertext()
    {
        TestDatenbank t;
        const int id = t->vermeldungErstellen(QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(t->vermeldungLoeschen(id));
        // An id of 0 and the id of a deleted row must look the same to the caller: default values
        // with id -1.
        for (const int gesucht : {0, id}) {
            // The preset text shows that a missing announcement leaves the caller's error text as
            // it was, unlike a missing time entry, which clears it.
            QString fehler = QStringLiteral("vorher");
            const VermeldungInfo v = t->vermeldungLaden(gesucht, &fehler);
            QCOMPARE(v.id, -1);
            QVERIFY(v.titel.isEmpty());
            QVERIFY(v.text.isEmpty());
            QVERIFY(!v.erstellungsdatum.isValid());
            QCOMPARE(fehler, QStringLiteral("vorher"));
        }
        // A statement that matches no row still succeeds. The update must not insert one either,
        // as the empty list then shows.
        QVERIFY(t->vermeldungAktualisieren(4711, QStringLiteral("x"), QStringLiteral("y")));
        QVERIFY(t->vermeldungLoeschen(4711));
        QVERIFY(t->vermeldungenLaden().isEmpty());
    }

    void vermeldungTexteUnveraendert()
    {
        TestDatenbank t;
        // Outer spaces, indentation, blank lines and trailing line breaks would each reveal
        // trimming somewhere on the way in or out.
        const QString text = QStringLiteral("  Erste Zeile\n\n    eingerückt\nletzte\n\n");
        const int id = t->vermeldungErstellen(QStringLiteral(" Titel "), text);
        const VermeldungInfo v = t->vermeldungLaden(id);
        QCOMPARE(v.text, text);
        QCOMPARE(v.titel, QStringLiteral(" Titel "));

        QString fehler;
        // A null QString is bound as SQL NULL, which the column's constraint refuses; the call
        // returns -1 and passes on the database's message.
        QCOMPARE(t->vermeldungErstellen(QString(), QStringLiteral("Text"), &fehler), -1);
        QVERIFY2(fehler.contains(QStringLiteral("NOT NULL")), qPrintable(fehler));
        fehler.clear();
        QVERIFY(t->vermeldungErstellen(QStringLiteral(""), QStringLiteral("Text"), &fehler) >= 0);
        QVERIFY(fehler.isEmpty());
        // The refused update must change nothing: the title in the same call was valid, yet the
        // old text still stands afterwards.
        QVERIFY(!t->vermeldungAktualisieren(id, QStringLiteral("t"), QString(), &fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(t->vermeldungLaden(id).text, text);
    }

    void loeschenNimmtMedienUndEintraegeMit_data()
    {
        QTest::addColumn<bool>("vermeldung");
        QTest::newRow("Vermeldung") << true;
        QTest::newRow("Zeit") << false;
    }
    void loeschenNimmtMedienUndEintraegeMit()
    {
        QFETCH(bool, vermeldung);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        Zeiteintrag z;
        // The title has to be set, since an entry without one is refused.
        z.titel = QStringLiteral("Countdown");
        const int zeile = vermeldung ? t->vermeldungErstellen(QStringLiteral("a"), QStringLiteral("b"))
                                     : t->zeiteintragErstellen(z);
        QVERIFY(zeile >= 0);
        const Medientyp art = vermeldung ? Medientyp::Vermeldung : Medientyp::Zeit;
        const int objekt = inPlaylist(t.db(), art, zeile);
        // A second object and playlist for the same row: deletion has to reach all dependants, not
        // just the first.
        inPlaylist(t.db(), art, zeile);
        QCOMPARE(anzahl(s, QStringLiteral("SELECT COUNT(*) FROM playlist_eintrag")), 2);

        // Only the row itself is named here; its two media objects and their two playlist entries
        // must go with it.
        QVERIFY(vermeldung ? t->vermeldungLoeschen(zeile) : t->zeiteintragLoeschen(zeile));
        QCOMPARE(anzahl(s, QStringLiteral("SELECT COUNT(*) FROM medienobjekt")), 0);
        QCOMPARE(anzahl(s, QStringLiteral("SELECT COUNT(*) FROM playlist_eintrag")), 0);
        QCOMPARE(t->medienobjektLaden(objekt).id, -1);
    }

    void zielzeitUndDauerGespeichert()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        Zeiteintrag z;
        z.titel = QStringLiteral("Beginn");
        z.art = Zeitbetriebsart::BisUhrzeit;
        z.zieluhrzeit = QTime(18, 30, 45);
        z.dauerSekunden = 0;
        const int mitZiel = t->zeiteintragErstellen(z);
        // Target times are kept to the minute: 18:30:45 is stored as 18:30 and loads with zero
        // seconds.
        QCOMPARE(gespeichert(s, "zieluhrzeit", mitZiel), QStringLiteral("'18:30'"));
        QCOMPARE(gespeichert(s, "art", mitZiel), QStringLiteral("'bis_uhrzeit'"));
        // Durations below one second are raised to 1 on writing, here from 0 and further down from
        // -5.
        QCOMPARE(gespeichert(s, "dauer_sekunden", mitZiel), QStringLiteral("1"));
        QCOMPARE(t->zeiteintragLaden(mitZiel).zieluhrzeit, QTime(18, 30));

        // An invalid QTime stands for no target time; it is stored as NULL and loads as invalid
        // again.
        z.zieluhrzeit = QTime();
        z.dauerSekunden = -5;
        const int ohneZiel = t->zeiteintragErstellen(z);
        QCOMPARE(gespeichert(s, "zieluhrzeit", ohneZiel), QStringLiteral("NULL"));
        QCOMPARE(gespeichert(s, "dauer_sekunden", ohneZiel), QStringLiteral("1"));
        QVERIFY(!t->zeiteintragLaden(ohneZiel).zieluhrzeit.isValid());

        // The lower limit applies on writing only: a 0 put into the table directly is loaded as 0.
        s.ausfuehren(QStringLiteral("UPDATE zeit SET dauer_sekunden = 0 WHERE id = %1").arg(ohneZiel));
        QCOMPARE(t->zeiteintragLaden(ohneZiel).dauerSekunden, 0);

        // The update finds its row by the id in the entry, so it must be set first.
        z.id = ohneZiel;
        z.dauerSekunden = 90;
        QVERIFY(t->zeiteintragAktualisieren(z));
        QCOMPARE(t->zeiteintragLaden(ohneZiel).dauerSekunden, 90);
    }

    void artHinUndZurueck_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("geladen");
        QTest::newRow("bis_uhrzeit") << 0 << "'bis_uhrzeit'" << 0;
        QTest::newRow("dauer") << 1 << "'dauer'" << 1;
        QTest::newRow("uhr") << 2 << "'uhr'" << 2;
        QTest::newRow("stoppuhr") << 3 << "'stoppuhr'" << 3;
        // Numbers outside the four modes fall back to the duration mode on writing: 7 is stored as
        // 'dauer' and loads as 1, and so does -1.
        QTest::newRow("ausserhalb") << 7 << "'dauer'" << 1;
        QTest::newRow("negativ") << -1 << "'dauer'" << 1;
    }
    void artHinUndZurueck()
    {
        QFETCH(int, art);
        QFETCH(QString, text);
        QFETCH(int, geladen);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        Zeiteintrag z;
        z.titel = QStringLiteral("x");
        z.art = static_cast<Zeitbetriebsart>(art);
        z.begleittext = QStringLiteral("Gleich geht es los");
        z.textBeiNull = QStringLiteral("Jetzt!");
        // All three switches are on by default, so only false shows that they were really stored
        // and read.
        z.tonAktiv = false;
        z.negativWeiterzaehlen = false;
        z.sekundenAnzeigen = false;
        const int id = t->zeiteintragErstellen(z);
        QCOMPARE(gespeichert(s, "art", id), text);
        const Zeiteintrag l = t->zeiteintragLaden(id);
        QCOMPARE(l.id, id);
        QCOMPARE(static_cast<int>(l.art), geladen);
        QCOMPARE(l.begleittext, z.begleittext);
        QCOMPARE(l.textBeiNull, z.textBeiNull);
        QVERIFY(!l.tonAktiv && !l.negativWeiterzaehlen && !l.sekundenAnzeigen);
    }

    void zeiteintragFehltGibtVorgabe()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        QString fehler = QStringLiteral("vorher");
        const Zeiteintrag z = t->zeiteintragLaden(0, &fehler);
        QCOMPARE(z.id, -1);
        QCOMPARE(z.art, Zeitbetriebsart::Dauer);
        QCOMPARE(z.dauerSekunden, 300);
        QVERIFY(z.tonAktiv && z.negativWeiterzaehlen && z.sekundenAnzeigen);
        QVERIFY(fehler.isEmpty());
        QVERIFY(t->zeiteintraegeLaden().isEmpty());

        // A stored number other than 0 counts as switched on.
        Zeiteintrag e;
        e.titel = QStringLiteral("a");
        const int aelter = t->zeiteintragErstellen(e);
        const int neuer = t->zeiteintragErstellen(e);
        s.ausfuehren(QStringLiteral("UPDATE zeit SET erstellungsdatum = '2026-01-01 10:00:00', ton_aktiv = 5 "
                                    "WHERE id = %1").arg(aelter));
        s.ausfuehren(QStringLiteral("UPDATE zeit SET erstellungsdatum = '2026-01-01 10:01:00' WHERE id = %1")
                             .arg(neuer));
        const QList<Zeiteintrag> liste = t->zeiteintraegeLaden();
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste.at(0).id, neuer);
        QCOMPARE(liste.at(1).id, aelter);
        QVERIFY(liste.at(1).tonAktiv);

        QCOMPARE(t->zeiteintragErstellen(Zeiteintrag(), &fehler), -1);
        QVERIFY2(fehler.contains(QStringLiteral("NOT NULL")), qPrintable(fehler));
        QVERIFY(t->zeiteintragLoeschen(4711));
    }

    void metatypen()
    {
        Zeiteintrag z;
        z.titel = QStringLiteral("t");
        const QVariant v = QVariant::fromValue(z);
        QCOMPARE(v.value<Zeiteintrag>().titel, QStringLiteral("t"));
        QCOMPARE(QVariant::fromValue(Zeitbetriebsart::Uhr).value<Zeitbetriebsart>(), Zeitbetriebsart::Uhr);
    }
};

// Builds a main function without a GUI, so no display is needed. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstVermeldungsdaten)
#include "tst_vermeldungsdaten.moc"
