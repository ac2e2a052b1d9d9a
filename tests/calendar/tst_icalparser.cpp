/*
 * Checks how the iCalendar reader turns files and text into an IcalDatei: events kept, events
 * cancelled, messages about skipped events, and the calendar's own details. Inputs are built as
 * lists of lines with the kalenderdateien helpers and then go in as text or through a file in a
 * temporary directory. Several tests read the same content both ways and demand equal results,
 * using one flattened list of fields. The expected times rest on the local zone being Berlin,
 * which is checked before anything else runs. The last tests feed damaged and random input and
 * check just the form of the result.
 */
#include "calendar/icalparser.h"
#include "kalenderdateien.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace kalenderdateien;

namespace {

// Compared word for word with the reader's message, so a change of wording there has to be made
// here as well.
const QString keinAnfang = QStringLiteral("Die Datei beginnt nicht mit BEGIN:VCALENDAR.");
const QString keinEnde = QStringLiteral("Die Datei endet nicht mit END:VCALENDAR - vermutlich unvollständig.");

// Expected instants are given in UTC. QDateTime compares instants, so such a value equals the same
// moment in local time; tests that care about the representation check timeSpec separately.
QDateTime utc(int jahr, int monat, int tag, int stunde, int minute)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute), Qt::UTC);
}

// Joins the lines with CR LF and no byte-order mark, then goes straight to the text reader, so no
// file is involved.
IcalDatei lesen(const QStringList& zeilen)
{
    return IcalParser::ausTextLesen(QString::fromUtf8(text(zeilen)));
}

QStringList titel(const QList<IcalTermin>& termine)
{
    QStringList t;
    for (const IcalTermin& e : termine)
        t << e.titel;
    return t;
}

// Everything of a result, to compare two reads in one step.
QStringList alles(const IcalDatei& d)
{
    // ungueltigeZeichen is left out of the list on purpose of comparison between file and text;
    // ungueltigesUtf8 checks that flag by itself. Invalid dates become empty strings, so two
    // missing dates compare equal.
    QStringList f{QString::number(d.gueltig), d.fehler, d.quelle, d.kalenderName,
                  QString::number(d.quelleAusDatei), d.stichtag.toString(Qt::ISODate), d.umfang};
    f += d.uebersprungen;
    for (const QList<IcalTermin>* liste : {&d.termine, &d.abgesagteTermine}) {
        // The marker keeps the two lists apart: without it an event that moved from the end of the
        // first list to the start of the second would leave the order of fields unchanged.
        f << QStringLiteral("--");
        for (const IcalTermin& t : *liste)
            f << t.uid << t.start.toString(Qt::ISODate) << t.ende.toString(Qt::ISODate) << t.titel << t.ort
              << t.beschreibung << t.kategorie << t.geaendert.toString(Qt::ISODate) << QString::number(t.abgesagt)
              << t.serieKennung << t.serieMuster;
    }
    return f;
}

// One of the reader's results: refused with one of its texts and nothing
// else, or accepted with a source and only complete events.
void pruefeErgebnisForm(const IcalDatei& d)
{
    // A failing QVERIFY returns from this helper, not from the test that called it. A caller that
    // goes on afterwards has to ask QTest::currentTestFailed() itself, as the random test does.
    if (!d.gueltig) {
        QVERIFY2(d.fehler == keinAnfang || d.fehler == keinEnde, qPrintable(d.fehler));
        QVERIFY(d.termine.isEmpty() && d.abgesagteTermine.isEmpty() && d.uebersprungen.isEmpty());
        QVERIFY(d.quelle.isEmpty() && d.kalenderName.isEmpty() && d.umfang.isEmpty());
        QVERIFY(!d.quelleAusDatei && !d.stichtag.isValid());
        return;
    }
    QVERIFY(d.fehler.isEmpty());
    // An accepted file has a source even when it names none, because the reader ends its search
    // with the word "unbekannt"; see quelleUndName_data.
    QVERIFY(!d.quelle.isEmpty());
    for (const QList<IcalTermin>* liste : {&d.termine, &d.abgesagteTermine}) {
        for (const IcalTermin& t : *liste) {
            QVERIFY(!t.uid.isEmpty() && !t.titel.isEmpty() && t.start.isValid() && t.ende.isValid());
            // Comparing the list's address tells which of the two is being walked: the flag must
            // be true for events in the cancelled list and false in the other.
            QCOMPARE(t.abgesagt, liste == &d.abgesagteTermine);
        }
    }
}

const QStringList gueltigeDatei = kalender(
    {QStringLiteral("PRODID:-//Gemeinde//Export//DE"), QStringLiteral("X-WR-CALNAME:Gemeindekalender"),
     QStringLiteral("X-EXPORT-QUELLE:verwaltung"), QStringLiteral("X-EXPORT-STICHTAG:20260101T000000Z")},
    ereignis(QStringLiteral("a1@gemeinde.de"), QStringLiteral("20260906T083000Z"), QStringLiteral("Gottesdienst"),
             {QStringLiteral("LOCATION:Kirche\\, Saal"), QStringLiteral("DESCRIPTION:Erste Zeile\\nzweite"),
              QStringLiteral("X-SERIE-ID:s1"), QStringLiteral("X-SERIE-MUSTER:woechentlich/SO/10:30")})
        + ereignis(QStringLiteral("a2@gemeinde.de"), QStringLiteral("20261224T170000Z"), QStringLiteral("Christvesper"),
                   {QStringLiteral("STATUS:CANCELLED")})
        + QStringList{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:a3"), QStringLiteral("END:VEVENT")});

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data supplies the rows for the slot of
// the same name without the ending, which then runs once per row.
class TstIcalParser : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot first, and when it fails the tests after it are not run.
    void initTestCase()
    {
        // Without the zone data every local time would equal UTC and the
        // time tests would prove nothing.
        const QDateTime sommer = utc(2026, 9, 6, 8, 30).toLocalTime();
        if (sommer.time() != QTime(10, 30))
            QFAIL("TZ=Europe/Berlin is not in effect: 2026-09-06 08:30 UTC must be 10:30 local");
    }

    // --- refusals -----------------------------------------------------------

    void abgelehnt_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fehler");
        // An empty file lacks both the start and the end; the reader reports the start, so that
        // check comes first.
        QTest::newRow("leer") << QByteArray() << keinAnfang;
        QTest::newRow("nur BOM") << QByteArray("\xEF\xBB\xBF") << keinAnfang;
        QTest::newRow("VERSION zuerst") << text(QStringList{QStringLiteral("VERSION:2.0")} + gueltigeDatei)
                                        << keinAnfang;
        // The first line must be in capitals, although property names such as dtstart are accepted
        // in small letters further down.
        QTest::newRow("klein geschrieben") << text({QStringLiteral("begin:vcalendar"), QStringLiteral("END:VCALENDAR")})
                                           << keinAnfang;
        QTest::newRow("nur Anfang") << text({QStringLiteral("BEGIN:VCALENDAR")}) << keinEnde;
        QTest::newRow("abgeschnitten") << text(gueltigeDatei.mid(0, 12)) << keinEnde;
        // The same valid calendar, encoded as UTF-16 with its own byte-order mark. Read as UTF-8
        // it has no recognisable first line, so it is refused for its start and not for its end.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16") << QByteArray(utf16.encode(QString::fromUtf8(text(gueltigeDatei)))) << keinAnfang;
        // The length 16 is given explicitly because the literal contains zero bytes, at which a
        // length taken from the C string would stop.
        QTest::newRow("Binaerdaten") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(200000, 'x')
                                     << keinAnfang;
    }
    void abgelehnt()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fehler);
        QTemporaryDir dir;
        const IcalDatei ausDatei = IcalParser::ausDateiLesen(schreiben(dir.path(), QStringLiteral("k.ics"), inhalt));
        QVERIFY(!ausDatei.gueltig);
        QCOMPARE(ausDatei.fehler, fehler);
        pruefeErgebnisForm(ausDatei);
        // The text reader gets the content without the byte-order mark while the file reader gets
        // it as written. Both must refuse with the same message and the same empty fields.
        QByteArray ohneBom = inhalt;
        if (ohneBom.startsWith("\xEF\xBB\xBF"))
            ohneBom.remove(0, 3);
        QCOMPARE(alles(IcalParser::ausTextLesen(QString::fromUtf8(ohneBom))), alles(ausDatei));
    }

    // pruefeErgebnisForm is not used here, since it accepts just the two messages about start and
    // end, and a file that cannot be opened reports a third kind.
    void dateiFehlt()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("gibt-es-nicht.ics"));
        // The missing file is opened here too, to get the system's own error text. The reader has
        // to pass on exactly that text, which differs between platforms and so cannot be written
        // down as a constant.
        QFile f(pfad);
        QVERIFY(!f.open(QIODevice::ReadOnly));
        const IcalDatei d = IcalParser::ausDateiLesen(pfad);
        QVERIFY(!d.gueltig);
        QCOMPARE(d.fehler, f.errorString());
        QVERIFY(d.termine.isEmpty() && d.quelle.isEmpty());
    }

    // The file reader decides on the start of the file before it reads the
    // rest; these starts must come out exactly as when the whole text is read,
    // also when the first line only ends after the first block read.
    void dateianfangWieText_data()
    {
        QTest::addColumn<QByteArray>("anfang");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("normal") << QByteArray("BEGIN:VCALENDAR\r\n") << true;
        // Blanks and tabs around the first line do not count.
        QTest::newRow("Blanks davor") << QByteArray("  \tBEGIN:VCALENDAR  \r\n") << true;
        // Empty lines before the start are skipped whichever line ending they use: CR LF, LF alone
        // or CR alone.
        QTest::newRow("Leerzeilen davor") << QByteArray("\r\n\n\r\rBEGIN:VCALENDAR\n") << true;
        // A line beginning with a blank continues the one before. "BEGIN:VCAL" and " ENDAR" lose
        // the line break and the one blank and join to BEGIN:VCALENDAR.
        QTest::newRow("gefaltet") << QByteArray("BEGIN:VCAL\r\n ENDAR\r\n") << true;
        // The empty line is dropped before folding is undone, so the tab line still continues
        // "BEGIN:".
        QTest::newRow("gefaltet mit Leerzeile") << QByteArray("BEGIN:\r\n\r\n\tVCALENDAR\r\n") << true;
        // The line of two blanks is not empty, so the next line continues it. Joined they are
        // blanks followed by BEGIN:VCALENDAR, which passes once the blanks are trimmed. In the
        // next row nothing is joined, the blank line itself is the first line, and the file is
        // refused.
        QTest::newRow("Blankzeile dann Fortsetzung") << QByteArray("  \r\n BEGIN:VCALENDAR\r\n") << true;
        QTest::newRow("Blankzeile allein") << QByteArray("  \r\nBEGIN:VCALENDAR\r\n") << false;
        // The first line needs to begin with the expected words; what follows them on the line is
        // not looked at.
        QTest::newRow("Anhang in der Zeile") << QByteArray("BEGIN:VCALENDARX;\r\n") << true;
        // Without a leading blank "ENDAR" is a line of its own, and the first line stays
        // "BEGIN:VCAL".
        QTest::newRow("zu kurz") << QByteArray("BEGIN:VCAL\r\nENDAR\r\n") << false;
        QTest::newRow("Blank im Wort") << QByteArray("BEGIN:VCAL ENDAR\r\n") << false;
        // This many empty lines push the start of the calendar far past 64 KiB, so a decision made
        // on a first block of that size alone would come too early.
        QTest::newRow("viele Leerzeilen") << QByteArray(150000, '\n') + "BEGIN:VCALENDAR\r\n" << true;
        QTest::newRow("viele Blanks") << QByteArray(150000, ' ') + "BEGIN:VCALENDAR\r\n" << true;
        // The first line is still open after 70000 line breaks, because the empty lines are
        // skipped and " LENDAR" then completes "BEGIN:VCA".
        QTest::newRow("lange Fortsetzung") << "BEGIN:VCA" + QByteArray(70000, '\n') + " LENDAR\r\n" << true;
        // The two bytes of the umlaut lie at offsets 65535 and 65536, on either side of the 64 KiB
        // mark. Decoding a block by itself would split the character there. With a byte-order mark
        // in front everything moves by three bytes.
        QTest::newRow("Umlaut an der Blockgrenze") << QByteArray(65535, ' ') + "\xC3\xA4\r\n" << false;
    }
    void dateianfangWieText()
    {
        QFETCH(QByteArray, anfang);
        QFETCH(bool, gueltig);
        // The row's bytes take the place of the file's own first line; the rest of the valid
        // calendar follows unchanged.
        const QByteArray inhalt = anfang + text(gueltigeDatei.mid(1));
        QTemporaryDir dir;
        // A byte-order mark must not change the outcome. The comparison text never contains it, so
        // both rounds are measured against the same reading.
        for (bool bom : {false, true}) {
            const QByteArray bytes = bom ? QByteArray("\xEF\xBB\xBF") + inhalt : inhalt;
            const IcalDatei d = IcalParser::ausDateiLesen(schreiben(dir.path(), QStringLiteral("k.ics"), bytes));
            QCOMPARE(d.gueltig, gueltig);
            QCOMPARE(alles(d), alles(IcalParser::ausTextLesen(QString::fromUtf8(inhalt))));
        }
    }
    // --- events -------------------------------------------------------------

    void gueltigeDateiVollstaendig()
    {
        const IcalDatei d = lesen(gueltigeDatei);
        QVERIFY(d.gueltig);
        QCOMPARE(titel(d.termine), QStringList{QStringLiteral("Gottesdienst")});
        QCOMPARE(titel(d.abgesagteTermine), QStringList{QStringLiteral("Christvesper")});
        // Events are numbered from 1 in file order, cancelled ones included, which makes the
        // incomplete one number 3. It has no title, so the message gives none.
        QCOMPARE(d.uebersprungen, QStringList{QStringLiteral("Termin 3: fehlende Angabe(n) DTSTART, DTEND, SUMMARY")});
        const IcalTermin& t = d.termine.first();
        QCOMPARE(t.uid, QStringLiteral("a1@gemeinde.de"));
        QCOMPARE(t.start, utc(2026, 9, 6, 8, 30));
        // The comparison above would also pass for a UTC value, so the conversion to local time is
        // checked separately: 08:30 UTC is 10:30 in Berlin in September.
        QCOMPARE(t.start.timeSpec(), Qt::LocalTime);
        QCOMPARE(t.start.time(), QTime(10, 30));
        QCOMPARE(t.ort, QStringLiteral("Kirche, Saal"));
        QCOMPARE(t.beschreibung, QStringLiteral("Erste Zeile\nzweite"));
        QCOMPARE(t.serieKennung, QStringLiteral("s1"));
        QCOMPARE(t.serieMuster, QStringLiteral("woechentlich/SO/10:30"));
        // Winter: one hour ahead of UTC.
        QCOMPARE(d.abgesagteTermine.first().start.time(), QTime(18, 0));
        // The header line wins over the source that the UIDs would give, which here would be
        // "gemeinde.de".
        QCOMPARE(d.quelle, QStringLiteral("verwaltung"));
        QVERIFY(d.quelleAusDatei);
        QCOMPARE(d.kalenderName, QStringLiteral("Gemeindekalender"));
        QCOMPARE(d.stichtag, utc(2026, 1, 1, 0, 0));
    }

    // Rows for uebersprungenUndWiederholt(), which stands further down after the tests for
    // durations. Each row gives the lines, the titles kept, the titles cancelled and the messages
    // expected.
    void uebersprungenUndWiederholt_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("termine");
        QTest::addColumn<QStringList>("abgesagt");
        QTest::addColumn<QStringList>("meldungen");
        const QString start = QStringLiteral("20260906T083000Z");
        // The texts pass through fromLatin1, so UIDs and titles given here should stay plain
        // ASCII; the start time is the same for each event.
        const auto e = [&](const char* uid, const char* t, const QStringList& zusatz = {}) {
            return ereignis(QString::fromLatin1(uid), start, QString::fromLatin1(t), zusatz);
        };
        // An event with a date but no time is skipped as lasting all day, and the reader goes on
        // to the event behind it.
        QTest::newRow("nur Datum")
            << kalender({}, QStringList{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:d1"),
                                        QStringLiteral("DTSTART;VALUE=DATE:20260906"),
                                        QStringLiteral("DTEND;VALUE=DATE:20260907"), QStringLiteral("SUMMARY:Tag"),
                                        QStringLiteral("END:VEVENT")} + e("x", "danach"))
            << QStringList{QStringLiteral("danach")} << QStringList{}
            << QStringList{QStringLiteral("Termin 1 „Tag“: ganztägig")};
        // The eight digits alone mark the start as a date, without VALUE=DATE and although the end
        // has a time. The all-day message is given in place of one about the missing title.
        QTest::newRow("nur Datum ohne VALUE ohne Titel")
            << kalender({}, QStringList{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:d1"),
                                        QStringLiteral("DTSTART:20260906"), QStringLiteral("DTEND:20260906T100000Z"),
                                        QStringLiteral("END:VEVENT")})
            << QStringList{} << QStringList{} << QStringList{QStringLiteral("Termin 1: ganztägig")};
        // The extra lines stand after the DTSTART that ereignis() writes, so this second DTSTART
        // replaces the good one. The message names the zone as the file spells it.
        QTest::newRow("unbekannte Zone")
            << kalender({}, e("x", "Mondfahrt", {QStringLiteral("DTSTART;TZID=Mond/Basis:20260906T100000")}))
            << QStringList{} << QStringList{}
            << QStringList{QStringLiteral("Termin 1 „Mondfahrt“: unbekannte Zeitzone Mond/Basis")};
        // No BEGIN has been counted yet, hence number 0, and with nothing collected all four
        // required fields are listed as missing. The proper event afterwards is not affected.
        QTest::newRow("END ohne BEGIN")
            << kalender({}, QStringList{QStringLiteral("END:VEVENT")} + e("x", "A"))
            << QStringList{QStringLiteral("A")} << QStringList{}
            << QStringList{QStringLiteral("Termin 0: fehlende Angabe(n) UID, DTSTART, DTEND, SUMMARY")};
        // A cancelled event must be as complete as any other; without a title it is reported as
        // skipped and does not reach the cancelled list.
        QTest::newRow("abgesagt ohne SUMMARY")
            << kalender({}, QStringList{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:c"),
                                        QStringLiteral("DTSTART:") + start, QStringLiteral("DTEND:") + start,
                                        QStringLiteral("STATUS:CANCELLED"), QStringLiteral("END:VEVENT")})
            << QStringList{} << QStringList{} << QStringList{QStringLiteral("Termin 1: fehlende Angabe(n) SUMMARY")};
        // A new BEGIN throws away what the unfinished event had collected, without a message, but
        // that event has already been counted. This is why the third event is reported as number
        // 3. Its empty UID line comes after the good one and overrides it.
        QStringList zweiAnfaenge = e("a", "erster");
        zweiAnfaenge.removeLast(); // no END:VEVENT
        QTest::newRow("BEGIN vor END") << kalender({}, zweiAnfaenge + e("b", "zweiter") + e("c", "dritter", {QStringLiteral("UID:")}))
                                       << QStringList{QStringLiteral("zweiter")} << QStringList{}
                                       << QStringList{QStringLiteral("Termin 3 „dritter“: fehlende Angabe(n) UID")};
        // The fields are cleared at BEGIN and not at END, so a second END:VEVENT delivers the same
        // event again.
        QTest::newRow("zweites END") << kalender({}, e("a", "A") + QStringList{QStringLiteral("END:VEVENT")})
                                     << QStringList{QStringLiteral("A"), QStringLiteral("A")} << QStringList{}
                                     << QStringList{};
        // The reader does not merge events with equal UIDs; both arrive, in file order, and
        // dealing with repeats is left to its caller.
        QTest::newRow("gleiche UID") << kalender({}, e("a", "A") + e("a", "B"))
                                     << QStringList{QStringLiteral("A"), QStringLiteral("B")} << QStringList{}
                                     << QStringList{};
        // Reading does not stop at END:VCALENDAR, and the file counts as complete although that is
        // not its last line.
        QTest::newRow("nach END:VCALENDAR") << kalender({}, e("a", "A")) + e("b", "B")
                                            << QStringList{QStringLiteral("A"), QStringLiteral("B")} << QStringList{}
                                            << QStringList{};
        // The status is trimmed and compared without regard to case. When it appears twice the
        // last one counts, so "zurueck" is cancelled first and then kept as tentative.
        QTest::newRow("Status") << kalender({}, e("a", "klein", {QStringLiteral("STATUS: cancelled ")})
                                                    + e("b", "bestaetigt", {QStringLiteral("STATUS:CONFIRMED")})
                                                    + e("c", "zurueck", {QStringLiteral("STATUS:CANCELLED"),
                                                                         QStringLiteral("STATUS:TENTATIVE")}))
                                << QStringList{QStringLiteral("bestaetigt"), QStringLiteral("zurueck")}
                                << QStringList{QStringLiteral("klein")} << QStringList{};
        QTest::newRow("VEVENT klein") << kalender({}, QStringList{QStringLiteral("begin:vevent")} + e("a", "A"))
                                      << QStringList{QStringLiteral("A")} << QStringList{} << QStringList{};
        // Lines of an alarm inside an event count for the event.
        QTest::newRow("Alarm") << kalender({}, e("a", "A", {QStringLiteral("BEGIN:VALARM"),
                                                            QStringLiteral("SUMMARY:Erinnerung"),
                                                            QStringLiteral("END:VALARM")}))
                               << QStringList{QStringLiteral("Erinnerung")} << QStringList{} << QStringList{};
        // A calendar without events is valid and yields three empty lists, not a refusal.
        QTest::newRow("ohne Termine") << kalender({}, {}) << QStringList{} << QStringList{} << QStringList{};
    }
    // An event may give its length instead of its end; a dropped event is
    // named by its title, so the operator can find it in the source.
    void dauerStattEnde_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QDateTime>("ende");
        QTest::addColumn<QStringList>("meldungen");
        // Puts the row's lines between a fixed UID and the title, so that a row needs to give just
        // the start and the length, in the order it wants to test.
        const auto termin = [](const QStringList& zeilen) {
            return kalender({}, QStringList{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:d@x")} + zeilen
                                    + QStringList{QStringLiteral("SUMMARY:Gebet"), QStringLiteral("END:VEVENT")});
        };
        const QString start = QStringLiteral("DTSTART:20261222T180000Z");
        // A duration that cannot be read is treated like none at all: the event is skipped because
        // its end is missing, and the message does not mention DURATION.
        const QStringList keins{QStringLiteral("Termin 1 „Gebet“: fehlende Angabe(n) DTEND")};
        QTest::newRow("Stunden und Minuten") << termin({start, QStringLiteral("DURATION:PT1H30M")})
                                             << utc(2026, 12, 22, 19, 30) << QStringList{};
        // The length stands before the start it is added to, so the end cannot be worked out while
        // the DURATION line is being read; 18:00 plus 45 minutes must still give 18:45.
        QTest::newRow("vor dem Anfang") << termin({QStringLiteral("DURATION:PT45M"), start})
                                        << utc(2026, 12, 22, 18, 45) << QStringList{};
        // 90 seconds after 18:00 is 18:01:30; a leading plus sign is allowed.
        QTest::newRow("Sekunden mit Plus") << termin({start, QStringLiteral("DURATION:+PT90S")})
                                           << utc(2026, 12, 22, 18, 1).addSecs(30) << QStringList{};
        // One day leads from the 22nd to the 23rd at 18:00, and two more hours to 20:00.
        QTest::newRow("Tag und Zeit") << termin({start, QStringLiteral("DURATION:P1DT2H")})
                                      << utc(2026, 12, 23, 20, 0) << QStringList{};
        // Two weeks are 14 days, from 22 December across the turn of the year to 5 January.
        QTest::newRow("Wochen") << termin({start, QStringLiteral("DURATION:P2W")}) << utc(2027, 1, 5, 18, 0)
                                << QStringList{};
        // A calendar day across the switch to summer time ends at the same
        // clock time, 23 hours later (the tests run in Berlin).
        QTest::newRow("Tag über die Umstellung")
            << termin({QStringLiteral("DTSTART;TZID=Europe/Berlin:20260328T120000"), QStringLiteral("DURATION:P1D")})
            << utc(2026, 3, 29, 10, 0) << QStringList{};
        // An explicit end takes precedence over a length: five hours would give 23:00, but DTEND
        // says 19:00.
        QTest::newRow("DTEND gewinnt")
            << termin({start, QStringLiteral("DURATION:PT5H"), QStringLiteral("DTEND:20261222T190000Z")})
            << utc(2026, 12, 22, 19, 0) << QStringList{};
        // This row and the ones up to "Zahl ohne Einheit" are lengths the reader must refuse
        // completely. A part that could be read, such as the day in P1DT or the 30 minutes in
        // PT30M1H, must not be used as the end.
        QTest::newRow("negativ") << termin({start, QStringLiteral("DURATION:-PT1H")}) << QDateTime() << keins;
        QTest::newRow("nur P") << termin({start, QStringLiteral("DURATION:P")}) << QDateTime() << keins;
        QTest::newRow("T ohne Wert") << termin({start, QStringLiteral("DURATION:P1DT")}) << QDateTime() << keins;
        QTest::newRow("falsche Reihenfolge") << termin({start, QStringLiteral("DURATION:PT30M1H")}) << QDateTime()
                                             << keins;
        QTest::newRow("Woche mit Tagen") << termin({start, QStringLiteral("DURATION:P1W2D")}) << QDateTime() << keins;
        QTest::newRow("Zahl ohne Einheit") << termin({start, QStringLiteral("DURATION:PT15")}) << QDateTime() << keins;
        // A good length is no help without a start to add it to, so both times are reported as
        // missing.
        QTest::newRow("ohne Anfang") << termin({QStringLiteral("DURATION:PT1H")}) << QDateTime()
                                     << QStringList{QStringLiteral("Termin 1 „Gebet“: fehlende Angabe(n) DTSTART, DTEND")};
    }
    void dauerStattEnde()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QDateTime, ende);
        QFETCH(QStringList, meldungen);
        const IcalDatei d = lesen(zeilen);
        QVERIFY(d.gueltig);
        QCOMPARE(d.uebersprungen, meldungen);
        // An invalid expected end means that the event must have been dropped; otherwise exactly
        // one event has to remain.
        QCOMPARE(d.termine.size(), ende.isValid() ? 1 : 0);
        if (ende.isValid()) {
            QCOMPARE(d.termine.first().ende.toUTC(), ende);
            // Equal instants do not show the representation, so the calculated end is checked to
            // be local time like an end read from DTEND.
            QCOMPARE(d.termine.first().ende.timeSpec(), Qt::LocalTime);
        }
    }

    // The kept inputs of the reader's fuzz target: every event of them is
    // read, whichever form its end takes.
    void aufbewahrteEingaben_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QStringList>("termine");
        // The folder is a string literal supplied by the build and is joined to the path at
        // compile time, so the macro has to expand to a quoted string.
        QTest::newRow("dauer") << QStringLiteral(LUMENVIA_FUZZ_ORDNER "/regression/icalendar/dauer-statt-ende.ics")
                               << QStringList{QStringLiteral("Gebet mit New York"), QStringLiteral("Chorprobe"),
                                              QStringLiteral("Freizeit")};
    }
    void aufbewahrteEingaben()
    {
        QFETCH(QString, pfad);
        QFETCH(QStringList, termine);
        const IcalDatei d = IcalParser::ausDateiLesen(pfad);
        QVERIFY2(d.gueltig, qPrintable(d.fehler));
        QCOMPARE(titel(d.termine), termine);
        // The kept file has a fourth event with neither end nor length. It must be reported by
        // number and title, not vanish silently.
        QCOMPARE(d.uebersprungen, QStringList{QStringLiteral("Termin 4 „Ohne Länge“: fehlende Angabe(n) DTEND")});
    }

    // Takes its rows from uebersprungenUndWiederholt_data above. The file as a whole is valid in
    // each row: trouble with single events shows in the messages and does not refuse the calendar.
    void uebersprungenUndWiederholt()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, termine);
        QFETCH(QStringList, abgesagt);
        QFETCH(QStringList, meldungen);
        const IcalDatei d = lesen(zeilen);
        QVERIFY(d.gueltig);
        QCOMPARE(titel(d.termine), termine);
        QCOMPARE(titel(d.abgesagteTermine), abgesagt);
        QCOMPARE(d.uebersprungen, meldungen);
    }

    // --- values -------------------------------------------------------------

    void zeitwerte_data()
    {
        // Plain string literals fit this QString column because QtTest converts them when they are
        // streamed into a row.
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QDateTime>("erwartet");
        QTest::newRow("UTC") << "DTSTART:20260906T083000Z" << utc(2026, 9, 6, 8, 30);
        // A clock reading without zone letter is local time (the tests run in
        // Berlin, two hours ahead of UTC in summer); a TZID names its zone.
        QTest::newRow("ohne Z") << "DTSTART:20260906T083000" << utc(2026, 9, 6, 6, 30);
        QTest::newRow("TZID") << "DTSTART;TZID=Europe/Berlin:20260906T083000" << utc(2026, 9, 6, 6, 30);
        // New York is four hours behind UTC in September, so 08:30 there is 12:30 UTC. The next
        // row has the same zone in quotation marks, which must be removed before the zone is
        // looked up.
        QTest::newRow("TZID New York") << "DTSTART;TZID=America/New_York:20260906T083000" << utc(2026, 9, 6, 12, 30);
        QTest::newRow("TZID in Anführungszeichen") << "DTSTART;TZID=\"America/New_York\":20260906T083000"
                                                   << utc(2026, 9, 6, 12, 30);
        // A Windows zone name must be understood as well. In December that zone is one hour ahead
        // of UTC, which turns 17:00 into 16:00.
        QTest::newRow("TZID Windows-Name") << "DTSTART;TZID=W. Europe Standard Time:20261224T170000"
                                           << utc(2026, 12, 24, 16, 0);
        QTest::newRow("Blanks") << "DTSTART: 20260906T083000Z " << utc(2026, 9, 6, 8, 30);
        // The Z decides over the named zone: read as Berlin time this would be 06:30 UTC, but
        // 08:30 is expected. Property and parameter names may be in small letters.
        QTest::newRow("klein") << "dtstart;tzid=\"Europe/Berlin\":20260906T083000Z" << utc(2026, 9, 6, 8, 30);
        QTest::newRow("Winter") << "DTSTART:20261224T170000Z" << utc(2026, 12, 24, 17, 0);
        // The hour skipped locally by the switch to summer time exists in UTC.
        // The hour skipped locally by the switch to summer time counts with
        // the winter offset: 02:30 is 03:30 summer time.
        QTest::newRow("Umstellungsstunde ohne Z") << "DTSTART:20260329T023000" << utc(2026, 3, 29, 1, 30);
        QTest::newRow("Umstellungsstunde") << "DTSTART:20260329T023000Z" << utc(2026, 3, 29, 2, 30);
        // A numeric offset is taken off: 08:30 at +0200 is 06:30 UTC.
        QTest::newRow("Versatz") << "DTSTART:20260906T083000+0200" << utc(2026, 9, 6, 6, 30);
        // From here on the values must be refused: other spellings of a time, fractions of a
        // second, and an hour or a day that does not exist. Nothing may be rounded or carried over
        // into the next day.
        QTest::newRow("ISO mit Strichen") << "DTSTART:2026-09-06T08:30:00Z" << QDateTime();
        QTest::newRow("Sekundenbruchteile") << "DTSTART:20260906T083000.5Z" << QDateTime();
        QTest::newRow("Stunde 24") << "DTSTART:20260906T243000Z" << QDateTime();
        QTest::newRow("31. Februar") << "DTSTART:20260231T083000Z" << QDateTime();
        QTest::newRow("leer") << "DTSTART:" << QDateTime();
    }
    void zeitwerte()
    {
        QFETCH(QString, zeile);
        QFETCH(QDateTime, erwartet);
        // The event has nothing but its start, so it is certain to be skipped, with one message
        // naming what is missing. That message is used as a probe: DTSTART appears in it exactly
        // when the start could not be read.
        const IcalDatei d = lesen(kalender({}, {QStringLiteral("BEGIN:VEVENT"), zeile, QStringLiteral("END:VEVENT")}));
        QCOMPARE(d.uebersprungen.size(), 1);
        // Start is the one value set; the message tells whether it was read.
        QCOMPARE(d.uebersprungen.first().contains(QLatin1String("DTSTART")), !erwartet.isValid());
        // The same value is also given to zeitstempelLesen directly, which shows the resulting
        // time that the message cannot. For this the zone is cut out of the line by hand: from
        // dtstart;tzid="Europe/Berlin" the part after "TZID=" without quotation marks. This works
        // while TZID is the last parameter in the row.
        const QString kopf = zeile.left(zeile.indexOf(QLatin1Char(':')));
        const qsizetype zone = kopf.indexOf(QLatin1String("TZID="), 0, Qt::CaseInsensitive);
        const QString tzid = zone < 0 ? QString() : kopf.mid(zone + 5).remove(QLatin1Char('"'));
        const QDateTime gelesen =
                IcalParser::zeitstempelLesen(zeile.mid(zeile.indexOf(QLatin1Char(':')) + 1), tzid);
        QCOMPARE(gelesen.isValid(), erwartet.isValid());
        if (erwartet.isValid()) {
            QCOMPARE(gelesen.toUTC(), erwartet);
            QCOMPARE(gelesen.timeSpec(), Qt::LocalTime);
        }
    }

    // Bytes that are no UTF-8 (a title saved in Latin-1) are read as "�"
    // and flagged, so that the import can warn; the
    // read is otherwise the same as from the text.
    void ungueltigesUtf8_data()
    {
        QTest::addColumn<QByteArray>("titel");
        QTest::addColumn<bool>("ungueltig");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("Umlaut in UTF-8") << QByteArray("Erntedank f\xC3\xBCr alle") << false
                                         << QStringLiteral("Erntedank für alle");
        QTest::newRow("Umlaut in Latin-1") << QByteArray("Erntedank f\xFCr alle") << true
                                           << QStringLiteral("Erntedank f\uFFFDr alle");
        // A replacement character that is properly encoded in the file is not an error. The flag
        // therefore has to come from decoding the bytes, not from searching the finished text for
        // this character.
        QTest::newRow("Ersatzzeichen selbst") << QByteArray("Fest \xEF\xBF\xBD") << false
                                              << QStringLiteral("Fest \uFFFD");
    }
    void ungueltigesUtf8()
    {
        QFETCH(QByteArray, titel);
        QFETCH(bool, ungueltig);
        QFETCH(QString, gelesen);
        QByteArray inhalt = text(gueltigeDatei);
        // The title is exchanged in the encoded bytes. Going through QString would turn the single
        // Latin-1 byte into valid UTF-8 and the row would test nothing.
        inhalt.replace("SUMMARY:Gottesdienst", "SUMMARY:" + titel);
        QTemporaryDir dir;
        const IcalDatei d = IcalParser::ausDateiLesen(schreiben(dir.path(), QStringLiteral("k.ics"), inhalt));
        QVERIFY(d.gueltig);
        QCOMPARE(d.ungueltigeZeichen, ungueltig);
        QCOMPARE(d.termine.first().titel, gelesen);
        // The flag is not part of this comparison; the remaining fields must agree, replacement
        // characters included.
        QCOMPARE(alles(d), alles(IcalParser::ausTextLesen(QString::fromUtf8(inhalt))));
    }

    void bomUndCrLfWieOhne()
    {
        QTemporaryDir dir;
        // Three files with the same lines: mark and CR LF, no mark and LF, mark and CR alone. The
        // one with plain LF is the measure for the other two.
        const IcalDatei mit = IcalParser::ausDateiLesen(schreiben(dir.path(), QStringLiteral("a.ics"), text(gueltigeDatei, true)));
        const IcalDatei ohne = IcalParser::ausDateiLesen(schreiben(dir.path(), QStringLiteral("b.ics"), text(gueltigeDatei, false, "\n")));
        const IcalDatei nurCr = IcalParser::ausDateiLesen(schreiben(dir.path(), QStringLiteral("c.ics"), text(gueltigeDatei, true, "\r")));
        QVERIFY(mit.gueltig);
        QCOMPARE(alles(mit), alles(ohne));
        QCOMPARE(alles(nurCr), alles(ohne));
    }

    void textwerte_data()
    {
        // The extra lines are placed after the ones ereignis() writes, so a repeated property
        // replaces the default value of the event.
        QTest::addColumn<QStringList>("zusatz");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("erwartet");
        // Each continuation loses exactly one leading blank or tab. In the next row the line has
        // two blanks, so one survives and the title is "Gemeinde fest".
        QTest::newRow("dreifach gefaltet") << QStringList{QStringLiteral("SUMMARY:Gemeinde"), QStringLiteral(" fe"),
                                                          QStringLiteral("\tst")}
                                           << "titel" << "Gemeindefest";
        QTest::newRow("zwei Blanks") << QStringList{QStringLiteral("SUMMARY:Gemeinde"), QStringLiteral("  fest")}
                                     << "titel" << "Gemeinde fest";
        // Blanks in a title are kept as they are, while the UID in the next row is trimmed.
        QTest::newRow("Blank nach Doppelpunkt") << QStringList{QStringLiteral("SUMMARY: Fest ")} << "titel" << " Fest ";
        QTest::newRow("UID getrimmt") << QStringList{QStringLiteral("UID:  u-1  ")} << "uid" << "u-1";
        QTest::newRow("klein mit Parameter") << QStringList{QStringLiteral("summary;language=de:Fest")} << "titel" << "Fest";
        QTest::newRow("Doppelpunkt im Parameter")
            << QStringList{QStringLiteral("LOCATION;ALTREP=\"http://x\":Saal")} << "ort" << "//x\":Saal";
        QTest::newRow("Beschreibung maskiert") << QStringList{QStringLiteral("DESCRIPTION:a\\nb\\,c\\;d\\\\e\\N")}
                                               << "beschreibung" << "a\nb,c;d\\e\n";
        // The categories stay one string; the comma does not split them.
        QTest::newRow("Kategorien ganz") << QStringList{QStringLiteral("CATEGORIES:Jugend,Musik")} << "kategorie"
                                         << "Jugend,Musik";
        QTest::newRow("letzte gilt") << QStringList{QStringLiteral("LOCATION:A"), QStringLiteral("LOCATION:B")} << "ort"
                                     << "B";
        // A line without a colon has no value and is passed over, and so is one whose name is
        // empty; the event itself is still read.
        QTest::newRow("ohne Doppelpunkt") << QStringList{QStringLiteral("LOCATION Saal")} << "ort" << "";
        QTest::newRow("Doppelpunkt zuerst") << QStringList{QStringLiteral(":LOCATION:Saal")} << "ort" << "";
        QTest::newRow("leerer Name") << QStringList{QStringLiteral(" ;x:Saal"), QStringLiteral("LOCATION:A")} << "ort" << "A";
        // A calendar property inside an event does not name the source. It falls back to the part
        // of the UID after the @, which is "x" for u@x.
        QTest::newRow("Kalendereigenschaft im Termin") << QStringList{QStringLiteral("X-EXPORT-QUELLE:q")} << "quelle"
                                                       << "x";
    }
    void textwerte()
    {
        QFETCH(QStringList, zusatz);
        QFETCH(QString, feld);
        QFETCH(QString, erwartet);
        const IcalDatei d = lesen(kalender({}, ereignis(QStringLiteral("u@x"), QStringLiteral("20260906T083000Z"),
                                                        QStringLiteral("T"), zusatz)));
        QCOMPARE(d.termine.size(), 1);
        const IcalTermin& t = d.termine.first();
        // A field name not listed here falls through to the calendar's source, which is what the
        // "quelle" row uses.
        const QString wert = feld == QLatin1String("titel")          ? t.titel
                             : feld == QLatin1String("uid")          ? t.uid
                             : feld == QLatin1String("ort")          ? t.ort
                             : feld == QLatin1String("beschreibung") ? t.beschreibung
                             : feld == QLatin1String("kategorie")    ? t.kategorie
                                                                     : d.quelle;
        QCOMPARE(wert, erwartet);
    }

    void demaskieren_data()
    {
        QTest::addColumn<QString>("roh");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("ohne") << "a, b; c" << "a, b; c";
        QTest::newRow("n") << "a\\nb" << "a\nb";
        QTest::newRow("N") << "a\\Nb" << "a\nb";
        QTest::newRow("Komma") << "a\\,b" << "a,b";
        // The input is a, two backslashes, n, b. Reading from left to right the first backslash
        // consumes the second, so the n stays a letter. Replacing \n across the whole text first
        // would wrongly produce a line break.
        QTest::newRow("zwei Backslashes") << "a\\\\nb" << "a\\nb";
        // A backslash before any other character is dropped and the character kept; at the end of
        // the text, with nothing to follow, the backslash stays.
        QTest::newRow("anderes Zeichen") << "\\x" << "x";
        QTest::newRow("am Ende") << "a\\" << "a\\";
    }
    void demaskieren()
    {
        QFETCH(QString, roh);
        QFETCH(QString, erwartet);
        QCOMPARE(IcalParser::demaskieren(roh), erwartet);
    }

    void quelleUndName_data()
    {
        // The rows follow the order in which a source is looked for: the header line, then the
        // UIDs, then PRODID, and finally the word "unbekannt". The name is taken from
        // X-WR-CALNAME, or from PRODID when that is absent or empty.
        QTest::addColumn<QStringList>("kopf");
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<bool>("ausDatei");
        QTest::addColumn<QString>("name");
        QTest::newRow("aus Datei") << QStringList{QStringLiteral("X-EXPORT-QUELLE: verwaltung "),
                                                  QStringLiteral("PRODID:P")}
                                   << QStringList{QStringLiteral("a@b")} << "verwaltung" << true << "P";
        QTest::newRow("blank faellt zurueck") << QStringList{QStringLiteral("X-EXPORT-QUELLE:   "),
                                                             QStringLiteral("X-WR-CALNAME:Kalender")}
                                              << QStringList{QStringLiteral("ohne"), QStringLiteral("x@a@gemeinde.de")}
                                              << "gemeinde.de" << false << "Kalender";
        // Nothing follows the @, so this UID gives no source and PRODID steps in, with its masked
        // comma restored.
        QTest::newRow("@ am Ende") << QStringList{QStringLiteral("PRODID:-//Hersteller\\, Ort//")}
                                   << QStringList{QStringLiteral("x@")} << "-//Hersteller, Ort//" << false
                                   << "-//Hersteller, Ort//";
        QTest::newRow("abgesagte zaehlen mit") << QStringList{}
                                               << QStringList{QStringLiteral("abgesagt:a@quelle")} << "quelle"
                                               << false << "";
        QTest::newRow("unbekannt") << QStringList{} << QStringList{QStringLiteral("ohne-at")} << "unbekannt" << false
                                   << "";
        QTest::newRow("leerer Name faellt zurueck") << QStringList{QStringLiteral("PRODID:P"),
                                                                   QStringLiteral("X-WR-CALNAME:")}
                                                    << QStringList{} << "P" << false << "P";
    }
    void quelleUndName()
    {
        QFETCH(QStringList, kopf);
        QFETCH(QStringList, uids);
        QFETCH(QString, quelle);
        QFETCH(bool, ausDatei);
        QFETCH(QString, name);
        QStringList inhalt;
        // The UID is copied because the marker "abgesagt:" may be cut off it. The marker has nine
        // characters and belongs to the test, not to the file: it makes the event a cancelled one.
        for (QString uid : uids) {
            QStringList zusatz;
            if (uid.startsWith(QLatin1String("abgesagt:"))) {
                uid = uid.mid(9);
                zusatz << QStringLiteral("STATUS:CANCELLED");
            }
            inhalt += ereignis(uid, QStringLiteral("20260906T083000Z"), QStringLiteral("T"), zusatz);
        }
        const IcalDatei d = lesen(kalender(kopf, inhalt));
        QVERIFY(d.gueltig);
        QCOMPARE(d.quelle, quelle);
        QCOMPARE(d.quelleAusDatei, ausDatei);
        QCOMPARE(d.kalenderName, name);
    }

    // The scope is trimmed but otherwise kept whole, semicolon included. A reference date that
    // cannot be read stays invalid and does not keep the scope from being read.
    void umfangUndStichtag()
    {
        const IcalDatei d = lesen(kalender({QStringLiteral("X-EXPORT-UMFANG: ab heute; alle Gruppen "),
                                            QStringLiteral("X-EXPORT-STICHTAG:nicht lesbar")},
                                           {}));
        QCOMPARE(d.umfang, QStringLiteral("ab heute; alle Gruppen"));
        QVERIFY(!d.stichtag.isValid());
    }

    // --- robustness ---------------------------------------------------------

    void schlechteDateien_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        // A fixed seed makes the same bytes on each run, so a failure can be repeated.
        QRandomGenerator zufall(4711);
        QByteArray binaer(100000, '\0');
        for (char& c : binaer)
            c = char(zufall.bounded(256));
        QByteArray verschachtelt = "BEGIN:VCALENDAR\r\n";
        // Calendars, events and alarms are opened 10000 times and never closed, apart from the
        // single end of calendar. A reader that went one level deeper for each BEGIN could run out
        // of stack here.
        for (int i = 0; i < 10000; ++i)
            verschachtelt += "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nBEGIN:VALARM\r\n";
        verschachtelt += "END:VCALENDAR\r\n";
        const QByteArray gueltig = text(gueltigeDatei);
        QTest::newRow("0 Bytes") << QByteArray();
        QTest::newRow("nur BOM") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("Zufall") << binaer;
        QTest::newRow("Zufall nach Anfang") << "BEGIN:VCALENDAR\r\n" + binaer + "\r\nEND:VCALENDAR";
        // Inserts bytes that are never valid in UTF-8, a lead byte followed by a wrong one, and a
        // sequence broken off before its last byte.
        QTest::newRow("ungueltiges UTF-8") << gueltig.left(120) + "\xFF\xFE\xC3\x28\xE2\x82" + gueltig.mid(120);
        QTest::newRow("1 MB Zeile") << "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDESCRIPTION:" + QByteArray(1 << 20, 'a')
                                           + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        QTest::newRow("1 MB erste Zeile") << QByteArray(1 << 20, 'B');
        QTest::newRow("Fortsetzung zuerst") << " BEGIN:VCALENDAR\r\n" + gueltig;
        QTest::newRow("10000 Anfaenge") << verschachtelt;
        // Cuts after "SUMMARY:Ch", inside the second event, so the end of the calendar is gone
        // too.
        QTest::newRow("im Termin abgeschnitten") << gueltig.left(gueltig.indexOf("SUMMARY:Christ") + 10);
        QTest::newRow("nach Ende weiter") << gueltig + "BEGIN:VEVENT\r\nUID:z\r\nSUMMARY:x\r\n";
    }
    void schlechteDateien()
    {
        QFETCH(QByteArray, inhalt);
        QTemporaryDir dir;
        const IcalDatei d = IcalParser::ausDateiLesen(schreiben(dir.path(), QStringLiteral("k.ics"), inhalt));
        // The rows name no expected outcome: a file may be refused or accepted, as long as the
        // result has one of the two permitted forms.
        pruefeErgebnisForm(d);
    }

    // Seeded random damage to a valid file: every result is one of the
    // reader's, none crashes or hangs.
    void zufaelligeVeraenderungen()
    {
        // The fixed seed repeats the same 100000 files on each run, so the round number in the log
        // is enough to find a failing one again.
        QRandomGenerator zufall(20260906);
        const QByteArray vorlage = text(gueltigeDatei, true);
        // Pieces that mean something to the reader, such as line ends, folding blanks, separators
        // and block limits, along with stray bytes. They reach more of its branches than random
        // bytes would.
        const QByteArray bausteine[] = {"\r\n", "\n", " ", "\t", ":", ";", "\\", "@", "BEGIN:VEVENT\r\n",
                                        "END:VEVENT\r\n", "END:VCALENDAR", "\xC3", "\xFF", "Z"};
        int gueltig = 0;
        for (int runde = 0; runde < 100000; ++runde) {
            QByteArray b = vorlage;
            // One to four changes, since bounded(4) yields 0 to 3.
            const int schritte = 1 + zufall.bounded(4);
            // The loop also ends once nothing is left, because the position below needs at least
            // one byte to choose from.
            for (int s = 0; s < schritte && !b.isEmpty(); ++s) {
                const int stelle = zufall.bounded(int(b.size()));
                switch (zufall.bounded(5)) {
                case 0:
                    b[stelle] = char(zufall.bounded(256));
                    break;
                case 1:
                    b.remove(stelle, 1 + zufall.bounded(40));
                    break;
                case 2:
                    b.insert(stelle, bausteine[zufall.bounded(int(std::size(bausteine)))]);
                    break;
                case 3:
                    // Copies 1 to 60 bytes from somewhere in the file to another place, which can
                    // repeat property lines or whole parts of an event.
                    b.insert(stelle, b.mid(zufall.bounded(int(b.size())), 1 + zufall.bounded(60)));
                    break;
                default:
                    // Position 0 leaves an empty file.
                    b.truncate(stelle);
                    break;
                }
            }
            // An intact mark is removed as for the other text readings. One that the damage has
            // touched stays in as ordinary content.
            if (b.startsWith("\xEF\xBB\xBF"))
                b.remove(0, 3);
            const IcalDatei d = IcalParser::ausTextLesen(QString::fromUtf8(b));
            pruefeErgebnisForm(d);
            // A failed check inside pruefeErgebnisForm returns just from there, so without this
            // query the loop would run on. The bytes are logged percent-encoded, which keeps
            // control characters and broken UTF-8 readable and lets the file be rebuilt.
            if (QTest::currentTestFailed()) {
                qWarning("Runde %d: %s", runde, b.toPercentEncoding().constData());
                return;
            }
            gueltig += d.gueltig;
        }
        // The damage must leave enough files readable to reach the merge of
        // events, not only the refusals.
        QVERIFY(gueltig > 10000);
    }
};

// Runs the tests with a core application, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstIcalParser)
#include "tst_icalparser.moc"
