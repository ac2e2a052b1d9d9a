/*
 * Runs appointments, calendar display settings and appointment selections through Database and
 * compares the results with the raw columns. Each test function builds its own TestDatenbank; most
 * open an SqlSonde on the same path to read stored values, plant unusual ones or drop tables.
 * Settings records are flattened into text lists by felder, whose positions the data tables use to
 * name a field. Error texts often start with a marker word, which shows whether a call left the
 * text alone.
 */
#include "calendar/kalenderdateien.h"
#include "database/database.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QTest>

using kalenderdateien::termin;

// Appointment rows and the calendar display settings: what is stored, what
// reads back, and the fallbacks of the settings record.

namespace {

QDateTime lokal(int jahr, int monat, int tag, int stunde, int minute)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute), Qt::LocalTime);
}

// The stored value of one column in SQL's quote() form: NULL, '' and ' '
// stay apart.
QString gespeichert(SqlSonde& s, const char* spalte, int id)
{
    // Column names cannot be bound as parameters, so the name is pasted into the statement; pass
    // fixed names from the tests here, never outside input.
    return s.wert(QStringLiteral("SELECT quote(%1) FROM kalenderereignis WHERE id = %2")
                      .arg(QLatin1String(spalte))
                      .arg(id))
        .toString();
}

QString einstellungGespeichert(SqlSonde& s, const QString& spalte)
{
    // The settings live in one row with id 1. As with appointments, text comes back with its SQL
    // quotes, so expected values are written as '' or 'liste', while numbers stand bare.
    return s.wert(QStringLiteral("SELECT quote(%1) FROM einstellungen WHERE id = 1").arg(spalte)).toString();
}

// Turns a settings record into 31 texts, positions 0 to 30. The data tables below address fields
// by position, for example 16 for kachelSpaltenMax and 27 for zeitzeileGroesse. A new member
// belongs at the end; inserted earlier, it would shift those numbers and the rows would check the
// wrong field.
QStringList felder(const KalenderAnzeigeEinstellungen& e)
{
    const auto b = [](bool wert) { return wert ? QStringLiteral("ja") : QStringLiteral("nein"); };
    const auto z = [](int wert) { return QString::number(wert); };
    return {b(e.kategorieAnzeigen), b(e.ortAnzeigen), b(e.beschreibungAnzeigen), z(e.beschreibungMaxZeilen),
            b(e.vergangeneAusblenden), z(e.uebersichtTage), z(e.uebersichtMax), b(e.nachTagenGruppieren),
            b(e.listeVergangeneAusblenden), b(e.listeZweiteilen), e.listeSpalten, e.darstellung,
            e.kachelFlaeche, e.kachelRand, z(e.kachelRundungPx), z(e.kachelInnenabstandPx),
            z(e.kachelSpaltenMax), e.kachelGruppierung, z(e.kachelTermineJeTag), z(e.kachelDeckkraft),
            b(e.kachelMilchglas), z(e.kachelMilchglasStaerke), e.kachelTitelSchriftart, e.kachelTitelFarbe,
            e.kachelTextSchriftart, e.kachelTextFarbe, b(e.monatKuerzel), e.zeitzeileGroesse,
            e.zeitzeileSchriftart, e.zeitzeileFarbe, b(e.zeitzeileKursiv)};
}

// A record in which every member differs from its default and lies inside
// every clamp, so a round trip shows each column read and written.
KalenderAnzeigeEinstellungen ungewoehnlich()
{
    // A new settings member needs a line here too. Words such as "kacheln", "tag" and "groesser"
    // must be spelled exactly as the settings know them, and numbers must lie within the limits,
    // for instance 12 for a blur strength kept between 2 and 24; otherwise the round trip would
    // return something else.
    KalenderAnzeigeEinstellungen e;
    e.kategorieAnzeigen = true;
    e.ortAnzeigen = false;
    e.beschreibungAnzeigen = false;
    e.beschreibungMaxZeilen = 7;
    e.vergangeneAusblenden = false;
    e.uebersichtTage = 14;
    e.uebersichtMax = 25;
    e.nachTagenGruppieren = true;
    e.listeVergangeneAusblenden = true;
    e.listeZweiteilen = true;
    e.listeSpalten = QStringLiteral("titel,quelle");
    e.darstellung = QStringLiteral("kacheln");
    e.kachelFlaeche = QStringLiteral("#101010");
    e.kachelRand = QStringLiteral("#202020");
    e.kachelRundungPx = 40;
    e.kachelInnenabstandPx = 60;
    e.kachelSpaltenMax = 2;
    e.kachelGruppierung = QStringLiteral("tag");
    e.kachelTermineJeTag = 9;
    e.kachelDeckkraft = 55;
    e.kachelMilchglas = true;
    e.kachelMilchglasStaerke = 12;
    e.kachelTitelSchriftart = QStringLiteral("Serif");
    e.kachelTitelFarbe = QStringLiteral("#303030");
    e.kachelTextSchriftart = QStringLiteral("Sans");
    e.kachelTextFarbe = QStringLiteral("#404040");
    e.monatKuerzel = true;
    e.zeitzeileGroesse = QStringLiteral("groesser");
    e.zeitzeileSchriftart = QStringLiteral("Mono");
    e.zeitzeileFarbe = QStringLiteral("#505050");
    e.zeitzeileKursiv = true;
    return e;
}

} // namespace

class TstKalenderdaten : public QObject
{
    Q_OBJECT

private slots:
    // --- appointments -------------------------------------------------------

    void leereTexteWerdenNull()
    {
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        SqlSonde s(t.pfad());
        KalenderEreignisInfo e = termin(QStringLiteral("Gemeindefest"), lokal(2026, 8, 21, 10, 30));
        // A single blank is not an empty text: it is stored and returned as it is, whereas the
        // members left empty become NULL. Nothing is trimmed for appointments, in contrast to some
        // of the settings.
        e.beschreibung = QStringLiteral(" ");
        const int id = t->kalenderereignisErstellen(e);
        QVERIFY(id > 0);
        QCOMPARE(gespeichert(s, "ort", id), QStringLiteral("NULL"));
        QCOMPARE(gespeichert(s, "beschreibung", id), QStringLiteral("' '"));
        // These five columns follow the same rule as the place. NULL in the external and series
        // columns is also what marks an appointment as an own one.
        for (const char* spalte : {"kategorie", "externe_uid", "externe_quelle", "serie_kennung", "serie_muster"})
            QCOMPARE(gespeichert(s, spalte, id), QStringLiteral("NULL"));
        const KalenderEreignisInfo geladen = t->kalenderereignisLaden(id);
        QCOMPARE(geladen.ort, QString());
        QCOMPARE(geladen.beschreibung, QStringLiteral(" "));
        QVERIFY(geladen.kategorie.isEmpty() && geladen.serieKennung.isEmpty());
    }

    // Local times are stored without suffix, exactly as Qt writes ISO text,
    // and load back as the same local time.
    void startAlsIsoText()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        KalenderEreignisInfo e = termin(QStringLiteral("Chor"), lokal(2026, 8, 21, 10, 30));
        e.ort = QStringLiteral("Saal");
        e.kategorie = QStringLiteral("Musik");
        e.externeUid = QStringLiteral("u1@gemeinde.de");
        e.externeQuelle = QStringLiteral("gemeinde.de");
        e.serieKennung = QStringLiteral("s1");
        e.serieMuster = QStringLiteral("woechentlich/SO/10:30");
        const int id = t->kalenderereignisErstellen(e);
        QCOMPARE(gespeichert(s, "start_zeitpunkt", id), QStringLiteral("'2026-08-21T10:30:00'"));
        // The test sets no end itself: termin supplies one an hour after the start, so 10:30 leads
        // to 11:30.
        QCOMPARE(gespeichert(s, "ende_zeitpunkt", id), QStringLiteral("'2026-08-21T11:30:00'"));
        const KalenderEreignisInfo g = t->kalenderereignisLaden(id);
        QCOMPARE(g.id, id);
        QCOMPARE(g.startZeitpunkt, e.startZeitpunkt);
        // Comparing two QDateTime values compares the moment, not how it is expressed, so the
        // local time specification is checked separately.
        QCOMPARE(g.startZeitpunkt.timeSpec(), Qt::LocalTime);
        QCOMPARE(g.endeZeitpunkt, e.endeZeitpunkt);
        // The extra parentheses are needed because QCOMPARE is a macro: commas inside braces would
        // otherwise split the list into several arguments.
        QCOMPARE((QStringList{g.titel, g.ort, g.kategorie, g.externeUid, g.externeQuelle, g.serieKennung,
                              g.serieMuster}),
                 (QStringList{e.titel, e.ort, e.kategorie, e.externeUid, e.externeQuelle, e.serieKennung,
                              e.serieMuster}));
        QVERIFY(g.erstellungsdatum.isValid());
    }

    // Two ways for a row to be missing: an id that was never given out and one whose row has been
    // deleted. Both must look the same to the caller.
    void fehlendeZeile_data()
    {
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("id 0") << false;
        QTest::newRow("geloeschte id") << true;
    }
    void fehlendeZeile()
    {
        QFETCH(bool, geloescht);
        TestDatenbank t;
        int id = 0;
        if (geloescht) {
            id = t->kalenderereignisErstellen(termin(QStringLiteral("x"), lokal(2026, 1, 1, 9, 0)));
            QVERIFY(t->kalenderereignisLoeschen(id));
        }
        // The marker must still be there after each call: a missing row is not an error for
        // appointments, and the text is not cleared either. A caller recognises the missing row by
        // id -1 and should start with an empty text of its own.
        QString fehler = QStringLiteral("unberuehrt");
        const KalenderEreignisInfo e = t->kalenderereignisLaden(id, &fehler);
        QCOMPARE(e.id, -1);
        QVERIFY(e.titel.isEmpty());
        QVERIFY(!e.startZeitpunkt.isValid() && !e.endeZeitpunkt.isValid() && !e.erstellungsdatum.isValid());
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
        // Updating or deleting a missing row changes nothing and succeeds.
        QVERIFY(t->kalenderereignisAktualisieren(4711, termin(QStringLiteral("y"), lokal(2026, 1, 1, 9, 0)), &fehler));
        QVERIFY(t->kalenderereignisLoeschen(4711, &fehler));
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
        QVERIFY(t->kalenderereignisseLaden(&fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
    }

    // Ascending by start text; equal starts by id, so that "the later of two
    // rows" is the same row on every load.
    void listeNachStartUndId()
    {
        TestDatenbank t;
        // The latest appointment is created first, so ids alone would give the wrong order.
        // Sorting the start as text works because the ISO form has fixed widths and runs from year
        // to second.
        const int spaet = t->kalenderereignisErstellen(termin(QStringLiteral("spaet"), lokal(2026, 12, 24, 18, 0)));
        const int frueh1 = t->kalenderereignisErstellen(termin(QStringLiteral("frueh1"), lokal(2026, 3, 1, 9, 0)));
        const int frueh2 = t->kalenderereignisErstellen(termin(QStringLiteral("frueh2"), lokal(2026, 3, 1, 9, 0)));
        const int mitte = t->kalenderereignisErstellen(termin(QStringLiteral("mitte"), lokal(2026, 6, 1, 9, 0)));
        QList<int> ids;
        for (const KalenderEreignisInfo& e : t->kalenderereignisseLaden())
            ids << e.id;
        QCOMPARE(ids, (QList<int>{frueh1, frueh2, mitte, spaet}));
    }

    // Empty external and series members make an imported row an own one.
    void aktualisierenLeertExterneSpalten()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        KalenderEreignisInfo e = termin(QStringLiteral("Import"), lokal(2026, 5, 3, 10, 0));
        e.externeUid = QStringLiteral("a@b");
        e.externeQuelle = QStringLiteral("b");
        e.serieKennung = QStringLiteral("s");
        e.serieMuster = QStringLiteral("m");
        const int id = t->kalenderereignisErstellen(e);
        // Remembered as stored text, to show at the end that an update leaves the creation date
        // alone.
        const QString erstellt = s.wert(QStringLiteral("SELECT erstellungsdatum FROM kalenderereignis")).toString();
        KalenderEreignisInfo neu = termin(QStringLiteral("Eigen"), lokal(2026, 5, 4, 11, 0));
        neu.id = 999; // ignored: the argument names the row
        // An update writes the whole record, not just the members that changed. The new record
        // leaves the external and series members empty, so those columns become NULL; to keep
        // them, a caller has to load the appointment first and change that copy.
        QVERIFY(t->kalenderereignisAktualisieren(id, neu));
        for (const char* spalte : {"externe_uid", "externe_quelle", "serie_kennung", "serie_muster"})
            QCOMPARE(gespeichert(s, spalte, id), QStringLiteral("NULL"));
        QCOMPARE(gespeichert(s, "titel", id), QStringLiteral("'Eigen'"));
        QCOMPARE(gespeichert(s, "start_zeitpunkt", id), QStringLiteral("'2026-05-04T11:00:00'"));
        QCOMPARE(s.wert(QStringLiteral("SELECT erstellungsdatum FROM kalenderereignis")).toString(), erstellt);
    }

    void loeschenNimmtAbhaengigeMit()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int id = t->kalenderereignisErstellen(termin(QStringLiteral("Fest"), lokal(2026, 7, 1, 15, 0)));
        const int bleibt = t->kalenderereignisErstellen(termin(QStringLiteral("Bleibt"), lokal(2026, 7, 2, 15, 0)));
        // The dependent rows are planted by SQL: one selection holding both appointments and a
        // media object for the first. After the deletion the media object and the first entry must
        // be gone, while the entry of the other appointment stays.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO kalenderauswahl (id) VALUES (1)")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO kalenderauswahl_eintrag (kalenderauswahl_id, "
                                            "kalenderereignis_id, reihenfolge) VALUES (1, %1, 0), (1, %2, 1)")
                                 .arg(id)
                                 .arg(bleibt)));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (medientyp, titel, kalenderereignis_id) "
                                            "VALUES ('kalenderereignis', 'Fest', %1)")
                                 .arg(id)));
        QVERIFY(t->kalenderereignisLoeschen(id));
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")).toInt(), 0);
        QCOMPARE(s.liste(QStringLiteral("SELECT kalenderereignis_id FROM kalenderauswahl_eintrag")),
                 QStringList{QString::number(bleibt)});
    }

    // A missing time or title reaches the NOT NULL columns and fails with the
    // database's text; a failed list gives an empty list and the text.
    void fehlschlaegeMitText()
    {
        TestDatenbank t;
        QString fehler;
        // An invalid start ends up as NULL in a NOT NULL column. Creation then returns -1, which
        // cannot be mistaken for a row id.
        QCOMPARE(t->kalenderereignisErstellen(termin(QStringLiteral("ohne Zeit"), QDateTime()), &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        // A null title and an empty one are different here: the null string is bound as NULL and
        // refused, the empty string further down is stored as '' and accepted. Titles are thus not
        // turned into NULL when empty, as the place is.
        KalenderEreignisInfo ohneTitel = termin(QString(), lokal(2026, 1, 1, 8, 0));
        QCOMPARE(t->kalenderereignisErstellen(ohneTitel, &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        ohneTitel.titel = QStringLiteral("");
        QVERIFY(t->kalenderereignisErstellen(ohneTitel) > 0);

        SqlSonde s(t.pfad());
        // Without its table, each later query on appointments fails, which is a simple way to
        // reach the error paths.
        QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE kalenderereignis")));
        fehler.clear();
        QVERIFY(t->kalenderereignisseLaden(&fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
        fehler.clear();
        // The id is -1 just as for a missing row. What tells the two cases apart is the error
        // text, filled only when the query failed.
        QCOMPARE(t->kalenderereignisLaden(1, &fehler).id, -1);
        QVERIFY(!fehler.isEmpty());
    }

    // --- display settings ---------------------------------------------------

    void einstellungenVorgabenUndRundgang()
    {
        TestDatenbank t;
        QString fehler = QStringLiteral("unberuehrt");
        // What a new database returns must equal a default-constructed record. A default changed
        // in the struct therefore has to be changed in the schema as well, or this comparison
        // fails.
        QCOMPARE(felder(t->kalenderEinstellungen(&fehler)), felder(KalenderAnzeigeEinstellungen()));
        QVERIFY(t->kalenderEinstellungenSetzen(ungewoehnlich(), &fehler));
        QCOMPARE(felder(t->kalenderEinstellungen(&fehler)), felder(ungewoehnlich()));
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
    }

    // Stored values as another program version or a hand edit may leave them.
    void einstellungenLesenKlemmt_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("feld");
        // The value column holds SQL, so words bring their own quotes and NULL stands bare. The
        // field number is a position in the list made by felder, and the last column is the text
        // expected there.
        QTest::addColumn<QString>("erwartet");
        // Reading pulls numbers to the nearest limit: tile columns to 1 to 4, opacity to 0 to 100,
        // appointments per day to 1 to 20 and blur strength to 2 to 24. The rows step just outside
        // or well beyond those limits.
        QTest::newRow("Spalten 0") << "kalender_kachel_spalten_max" << "0" << 16 << "1";
        QTest::newRow("Spalten 9") << "kalender_kachel_spalten_max" << "9" << 16 << "4";
        QTest::newRow("Deckkraft -5") << "kalender_kachel_deckkraft" << "-5" << 19 << "0";
        QTest::newRow("Deckkraft 250") << "kalender_kachel_deckkraft" << "250" << 19 << "100";
        QTest::newRow("je Tag 0") << "kalender_kachel_termine_je_tag" << "0" << 18 << "1";
        QTest::newRow("je Tag 21") << "kalender_kachel_termine_je_tag" << "21" << 18 << "20";
        QTest::newRow("Milchglas 1") << "kalender_kachel_milchglas_staerke" << "1" << 21 << "2";
        QTest::newRow("Milchglas 25") << "kalender_kachel_milchglas_staerke" << "25" << 21 << "24";
        // Corner radius and padding are not limited on reading: 500 and 2 come back as stored,
        // although writing would have turned them into 80 and 4. Code that draws with them cannot
        // count on the written range.
        QTest::newRow("Rundung 500") << "kalender_kachel_rundung_px" << "500" << 14 << "500";
        QTest::newRow("Innenabstand 2") << "kalender_kachel_innenabstand_px" << "2" << 15 << "2";
        QTest::newRow("Schalter 5") << "kalender_monat_kuerzel" << "5" << 26 << "ja";
        // Words are compared with their case. "Kacheln" is unknown and falls back to "liste", just
        // as "Gleich" falls back to "kleiner" while "gleich" is kept.
        QTest::newRow("Kacheln gross") << "kalender_darstellung" << "'Kacheln'" << 11 << "liste";
        QTest::newRow("Gruppierung Tage") << "kalender_kachel_gruppierung" << "'Tage'" << 17 << "keine";
        QTest::newRow("Gruppierung kategorie") << "kalender_kachel_gruppierung" << "'kategorie'" << 17
                                               << "kategorie";
        QTest::newRow("Stufe Gleich") << "kalender_zeitzeile_groesse" << "'Gleich'" << 27 << "kleiner";
        QTest::newRow("Stufe gleich") << "kalender_zeitzeile_groesse" << "'gleich'" << 27 << "gleich";
        QTest::newRow("Titelfarbe NULL") << "kalender_kachel_titel_farbe" << "NULL" << 23 << "";
        // Colours are neither checked nor trimmed on reading; the blanks around the word survive.
        // Trimming happens when the settings are written.
        QTest::newRow("Farbe ungeprueft") << "kalender_zeitzeile_farbe" << "' rot '" << 29 << " rot ";
    }
    void einstellungenLesenKlemmt()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, wert);
        QFETCH(int, feld);
        QFETCH(QString, erwartet);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        // Words outside the CHECK sets can only be stored past the checks.
        QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE einstellungen SET %1 = %2 WHERE id = 1").arg(spalte, wert)));
        QCOMPARE(felder(t->kalenderEinstellungen()).at(feld), erwartet);
    }

    void einstellungenSchreibenNormalisiert_data()
    {
        using Aendern = void (*)(KalenderAnzeigeEinstellungen&);
        // QtTest columns need a type known to the meta-type system. A plain void pointer is one,
        // so the function pointer travels as that and is cast back to exactly the same type before
        // it is called.
        QTest::addColumn<void*>("aendern");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("gelesen");
        // Adds one row: the change to a default record, the column it affects, the stored value in
        // quote() form, the position in felder and the text read back. The lambdas must not
        // capture anything, because only then do they convert to a function pointer.
        const auto zeile = [](const char* name, Aendern f, const char* spalte, const char* sql, int feld,
                              const char* gelesen) {
            QTest::newRow(name) << reinterpret_cast<void*>(f) << QString::fromLatin1(spalte)
                                << QString::fromLatin1(sql) << feld << QString::fromLatin1(gelesen);
        };
        // On writing, the radius is kept within 0 to 80 and the padding within 4 to 120, so 500 is
        // stored as 80 and as 120.
        zeile("Rundung 500", [](KalenderAnzeigeEinstellungen& e) { e.kachelRundungPx = 500; },
              "kalender_kachel_rundung_px", "80", 14, "80");
        zeile("Rundung -1", [](KalenderAnzeigeEinstellungen& e) { e.kachelRundungPx = -1; },
              "kalender_kachel_rundung_px", "0", 14, "0");
        zeile("Innenabstand 2", [](KalenderAnzeigeEinstellungen& e) { e.kachelInnenabstandPx = 2; },
              "kalender_kachel_innenabstand_px", "4", 15, "4");
        zeile("Innenabstand 500", [](KalenderAnzeigeEinstellungen& e) { e.kachelInnenabstandPx = 500; },
              "kalender_kachel_innenabstand_px", "120", 15, "120");
        zeile("Spalten 0", [](KalenderAnzeigeEinstellungen& e) { e.kachelSpaltenMax = 0; },
              "kalender_kachel_spalten_max", "1", 16, "1");
        zeile("Deckkraft 101", [](KalenderAnzeigeEinstellungen& e) { e.kachelDeckkraft = 101; },
              "kalender_kachel_deckkraft", "100", 19, "100");
        zeile("Kacheln gross", [](KalenderAnzeigeEinstellungen& e) { e.darstellung = QStringLiteral("Kacheln"); },
              "kalender_darstellung", "'liste'", 11, "liste");
        zeile("Gruppierung Tage", [](KalenderAnzeigeEinstellungen& e) { e.kachelGruppierung = QStringLiteral("Tage"); },
              "kalender_kachel_gruppierung", "'keine'", 17, "keine");
        // Differs from the valid word "tag" only in the capital letter, and that is enough to
        // store "keine".
        zeile("Gruppierung Tag", [](KalenderAnzeigeEinstellungen& e) { e.kachelGruppierung = QStringLiteral("Tag"); },
              "kalender_kachel_gruppierung", "'keine'", 17, "keine");
        zeile("Stufe leer", [](KalenderAnzeigeEinstellungen& e) { e.zeitzeileGroesse.clear(); },
              "kalender_zeitzeile_groesse", "'kleiner'", 27, "kleiner");
        zeile("Titelfarbe umrandet",
              [](KalenderAnzeigeEinstellungen& e) { e.kachelTitelFarbe = QStringLiteral("  #112233 "); },
              "kalender_kachel_titel_farbe", "'#112233'", 23, "#112233");
        // Trimming leaves nothing of the blanks, and an empty title colour is stored as NULL. It
        // reads back as an empty string, so callers see no difference between unset and blank.
        zeile("Titelfarbe nur Blanks",
              [](KalenderAnzeigeEinstellungen& e) { e.kachelTitelFarbe = QStringLiteral("   "); },
              "kalender_kachel_titel_farbe", "NULL", 23, "");
        zeile("Zeitzeilenschrift Tab",
              [](KalenderAnzeigeEinstellungen& e) { e.zeitzeileSchriftart = QStringLiteral("\tSerif"); },
              "kalender_zeitzeile_schriftart", "'Serif'", 28, "Serif");
        // The list columns, tile surface and tile border take another path than the title colour:
        // a null string becomes '' and not NULL, and the border keeps its blanks.
        zeile("Spalten null", [](KalenderAnzeigeEinstellungen& e) { e.listeSpalten = QString(); },
              "kalender_liste_spalten", "''", 10, "");
        zeile("Flaeche null", [](KalenderAnzeigeEinstellungen& e) { e.kachelFlaeche = QString(); },
              "kalender_kachel_flaeche", "''", 12, "");
        zeile("Rand ungeprueft", [](KalenderAnzeigeEinstellungen& e) { e.kachelRand = QStringLiteral(" x "); },
              "kalender_kachel_rand", "' x '", 13, " x ");
        // The overview limits and the number of description lines have no range: negative numbers
        // and 0 are stored and read back unchanged.
        zeile("Uebersicht -3", [](KalenderAnzeigeEinstellungen& e) { e.uebersichtMax = -3; },
              "kalender_uebersicht_max", "-3", 6, "-3");
        zeile("Beschreibung 0", [](KalenderAnzeigeEinstellungen& e) { e.beschreibungMaxZeilen = 0; },
              "kalender_beschreibung_max_zeilen", "0", 3, "0");
        zeile("Tage -1", [](KalenderAnzeigeEinstellungen& e) { e.uebersichtTage = -1; },
              "kalender_uebersicht_tage", "-1", 5, "-1");
    }
    void einstellungenSchreibenNormalisiert()
    {
        using Aendern = void (*)(KalenderAnzeigeEinstellungen&);
        QFETCH(void*, aendern);
        QFETCH(QString, spalte);
        QFETCH(QString, gespeichert);
        QFETCH(int, feld);
        QFETCH(QString, gelesen);
        TestDatenbank t;
        SqlSonde s(t.pfad());
        KalenderAnzeigeEinstellungen e;
        reinterpret_cast<Aendern>(aendern)(e);
        QString fehler;
        QVERIFY2(t->kalenderEinstellungenSetzen(e, &fehler), qPrintable(fehler));
        // The column is checked as well as the value read back, since reading has limits of its
        // own: an opacity stored as 101 would also read as 100, and a missing limit on writing
        // would go unnoticed.
        QCOMPARE(einstellungGespeichert(s, spalte), gespeichert);
        QCOMPARE(felder(t->kalenderEinstellungen()).at(feld), gelesen);
    }

    // The two retired columns keep whatever they hold.
    void stillgelegteSpaltenBleiben()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        // The values are planted by SQL because the settings record has no members for these
        // columns. A save that wrote them, for example by replacing the whole row, would lose the
        // 7 or the 1.
        QVERIFY(s.ausfuehren(QStringLiteral(
            "UPDATE einstellungen SET kalender_kachel_schatten_px = 7, kalender_kachel_nach_kategorie = 1")));
        QVERIFY(t->kalenderEinstellungenSetzen(ungewoehnlich()));
        QCOMPARE(einstellungGespeichert(s, QStringLiteral("kalender_kachel_schatten_px")), QStringLiteral("7"));
        QCOMPARE(einstellungGespeichert(s, QStringLiteral("kalender_kachel_nach_kategorie")), QStringLiteral("1"));
    }

    void einstellungenOhneZeileUndFehler()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        // A missing settings row counts as normal: reading gives the defaults, writing reports
        // success, and neither touches the error text.
        QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM einstellungen")));
        QString fehler = QStringLiteral("unberuehrt");
        QCOMPARE(felder(t->kalenderEinstellungen(&fehler)), felder(KalenderAnzeigeEinstellungen()));
        QVERIFY(t->kalenderEinstellungenSetzen(ungewoehnlich(), &fehler));
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));

        QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE einstellungen")));
        // With the table gone, the defaults still come back, so the record alone does not show
        // that reading failed. The error text does, and saving now returns false.
        QCOMPARE(felder(t->kalenderEinstellungen(&fehler)), felder(KalenderAnzeigeEinstellungen()));
        QVERIFY(fehler != QStringLiteral("unberuehrt") && !fehler.isEmpty());
        fehler.clear();
        QVERIFY(!t->kalenderEinstellungenSetzen(ungewoehnlich(), &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // --- appointment selections ---------------------------------------------

    void leereAuswahlSchreibtNichts()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        QString fehler;
        // An empty list is turned down before any row is written, so no selection without members
        // is left behind. The wording of the message is part of the check.
        QCOMPARE(t->kalenderauswahlErstellen({}, &fehler), -1);
        QCOMPARE(fehler, QStringLiteral("Keine Termine ausgewählt."));
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM kalenderauswahl")).toInt(), 0);
    }

    // Duplicates stay, positions count from 0, and a deleted member leaves
    // the others in their order.
    void auswahlReihenfolgeUndLoeschen()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        QList<int> ids;
        // Creates T0 to T7 on eight successive days, so the index in the list, the number in the
        // title and the order of the dates agree.
        for (int i = 0; i < 8; ++i)
            ids << t->kalenderereignisErstellen(termin(QStringLiteral("T%1").arg(i), lokal(2026, 9, 1 + i, 10, 0)));
        const int sieben = ids.at(7);
        const int drei = ids.at(3);
        const int auswahl = t->kalenderauswahlErstellen({sieben, drei, sieben});
        QVERIFY(auswahl > 0);
        QCOMPARE(s.liste(QStringLiteral("SELECT kalenderereignis_id || ':' || reihenfolge FROM kalenderauswahl_eintrag "
                                        "WHERE kalenderauswahl_id = %1 ORDER BY id")
                                 .arg(auswahl)),
                 (QStringList{QStringLiteral("%1:0").arg(sieben), QStringLiteral("%1:1").arg(drei),
                              QStringLiteral("%1:2").arg(sieben)}));
        const auto titel = [](const QList<KalenderEreignisInfo>& liste) {
            QStringList namen;
            for (const KalenderEreignisInfo& e : liste)
                namen << e.titel;
            return namen;
        };
        // The order is that of the chosen ids, not of the dates: T3 lies four days before T7 yet
        // stays in second place, and T7 appears twice.
        QCOMPARE(titel(t->kalenderauswahlLaden(auswahl)), (QStringList{"T7", "T3", "T7"}));

        const int zweite = t->kalenderauswahlErstellen({drei, ids.at(5), ids.at(1)});
        // Removes the middle member of T3, T5, T1. The remaining two must keep their relative
        // order, whatever gap this leaves in the positions.
        QVERIFY(t->kalenderereignisLoeschen(ids.at(5)));
        QCOMPARE(titel(t->kalenderauswahlLaden(zweite)), (QStringList{"T3", "T1"}));
        QVERIFY(t->kalenderereignisLoeschen(drei));
        QCOMPARE(titel(t->kalenderauswahlLaden(auswahl)), (QStringList{"T7", "T7"}));

        QString fehler = QStringLiteral("unberuehrt");
        // An unknown selection id gives an empty list without an error, the same result as a
        // selection whose appointments have all been deleted.
        QVERIFY(t->kalenderauswahlLaden(9999, &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("unberuehrt"));
    }

    // A member id without an appointment is refused by the schema: -1 with
    // the driver's text, and the rows written before it stay.
    void auswahlFehlschlagMitText()
    {
        TestDatenbank t;
        SqlSonde s(t.pfad());
        const int id = t->kalenderereignisErstellen(termin(QStringLiteral("A"), lokal(2026, 9, 1, 10, 0)));
        QString fehler;
        // The first member is valid and is written before the second is refused. The count of 1
        // below shows that a failed call is not undone: -1 means there is no usable id, not that
        // the tables are unchanged.
        QCOMPARE(t->kalenderauswahlErstellen({id, 424242}, &fehler), -1);
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM kalenderauswahl_eintrag")).toInt(), 1);

        QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE kalenderauswahl_eintrag")));
        fehler.clear();
        // The list is empty here as well, but this time with an error text; callers have to look
        // at the text to tell a failure from an empty selection.
        QVERIFY(t->kalenderauswahlLaden(1, &fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstKalenderdaten)
#include "tst_kalenderdaten.moc"
