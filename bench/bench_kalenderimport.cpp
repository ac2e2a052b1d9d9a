// Measures reading a calendar file of 5,000 events with folded descriptions
// and importing it regularly into an empty database and then once more, when
// every event matches a stored appointment and is written again.
//
// Targets: reading under 150 ms; each import under 1 s. An import loads the
// stored appointments once and writes each event with one statement.
#include "benchhilfe.h"
#include "calendar/icalparser.h"
#include "calendar/kalenderimportmanager.h"
#include "database/database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Also the count that the read and both imports must report, so a run that loses events ends with
// an error instead of a good figure.
constexpr int ereignisse = 5000;
constexpr int durchlaeufe = 5;

// Adds a rate to the shared output, taken from the fastest run rather than the mean. The time is
// in milliseconds, so 5,000 events in 250 ms give 5000 / 0.25 = 20,000 Termine/s.
void ausgeben(const char* was, const Messung& m, double anzahl)
{
    ::ausgeben(was, m, 34, 1, QStringLiteral(", %1 Termine/s").arg(anzahl / (m.kleinste / 1000.0), 0, 'f', 0));
}

// One event a day at varying hours, every seventh marked as a series, each
// description folded at 75 octets as exporting systems do.
bool dateiSchreiben(const QString& pfad)
{
    // The byte order mark stands in a literal of its own because a hex escape takes in every hex
    // digit that follows, and the B and E of BEGIN would count as such digits.
    QByteArray b("\xEF\xBB\xBF" "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Gemeinde//Export//DE\r\n"
                 "X-WR-CALNAME:Gemeindekalender\r\nX-EXPORT-QUELLE:verwaltung\r\n"
                 "X-EXPORT-UMFANG:alle Gruppen\r\nX-EXPORT-STICHTAG:20260101T000000Z\r\n");
    const QDate erster(2026, 1, 1);
    for (int i = 0; i < ereignisse; ++i) {
        // One event a day from 1 January 2026 puts the last of the 5,000 in September 2039.
        const QString tag = erster.addDays(i).toString(QStringLiteral("yyyyMMdd"));
        // Hours run from 08 to 17 and are padded to two digits, as the time stamps built below
        // need a fixed width.
        const QString stunde = QStringLiteral("%1").arg(8 + i % 10, 2, 10, QLatin1Char('0'));
        // The doubled backslashes leave an escaped line break and an escaped comma in the file,
        // the way iCalendar text values carry them. The umlauts take two bytes each in UTF-8,
        // which gives the folding below sequences it must not split.
        QString beschreibung = QStringLiteral("DESCRIPTION:Treffen %1 der Gruppe %2\\nBitte Liederbücher, "
                                              "Notenständer und Getränke mitbringen\\, der Raum ist ab halb "
                                              "geöffnet. Rückfragen im Gemeindebüro.")
                                   .arg(i)
                                   .arg(i % 37);
        QByteArray zeile = beschreibung.toUtf8();
        QByteArray gefaltet;
        // Each round moves at most 75 bytes into the folded text and starts the next line with a
        // space, which marks it as a continuation. If the byte at index 75 continues a character
        // (bit pattern 10xxxxxx), the cut steps back to that character's first byte, so for a
        // two-byte "ü" at 74 and 75 it lands on 74. A UTF-8 sequence has at most four bytes, so
        // the cut stays at 72 or above and the loop always gets shorter input.
        while (zeile.size() > 75) {
            int schnitt = 75;
            while (schnitt > 0 && (static_cast<unsigned char>(zeile[schnitt]) & 0xC0) == 0x80)
                --schnitt; // never inside a UTF-8 sequence
            gefaltet += zeile.left(schnitt) + "\r\n ";
            zeile.remove(0, schnitt);
        }
        gefaltet += zeile + "\r\n";
        b += "BEGIN:VEVENT\r\nUID:termin-" + QByteArray::number(i) + "@gemeinde.de\r\n";
        // Hour 08 becomes T080000Z here and T084500Z in the end time, so each event lasts 45
        // minutes.
        b += ("DTSTART:" + tag + QStringLiteral("T%1") .arg(stunde) + QStringLiteral("0000Z\r\n")).toUtf8();
        b += ("DTEND:" + tag + QStringLiteral("T%1").arg(stunde) + QStringLiteral("4500Z\r\n")).toUtf8();
        b += "LAST-MODIFIED:20251201T120000Z\r\n";
        b += ("SUMMARY:Gruppenstunde " + QString::number(i % 37) + "\r\n").toUtf8();
        b += "LOCATION:Gemeindehaus\\, Saal " + QByteArray::number(i % 3) + "\r\n";
        b += gefaltet;
        b += "CATEGORIES:Gruppen\r\n";
        if (i % 7 == 0)
            b += "X-SERIE-ID:serie-" + QByteArray::number(i % 37) + "\r\nX-SERIE-MUSTER:woechentlich/MI/19:30\r\n";
        b += "END:VEVENT\r\n";
    }
    b += "END:VCALENDAR\r\n";
    QFile f(pfad);
    // The file is closed, and its buffer flushed, when f goes out of scope on return, before main
    // reads the file.
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString datei = QDir(dir.path()).filePath(QStringLiteral("kalender.ics"));
    if (!dateiSchreiben(datei)) {
        std::fprintf(stderr, "Kalenderdatei nicht geschrieben\n");
        return 1;
    }
    std::printf("%d Termine, Datei %lld KiB\n", ereignisse, QFileInfo(datei).size() / 1024);

    int gelesen = 0;
    const Messung lesen = messen([&] { gelesen = IcalParser::ausDateiLesen(datei).termine.size(); }, durchlaeufe);
    // Checks the count left by the last run, since a parser that dropped events would otherwise
    // look fast.
    if (gelesen != ereignisse) {
        std::fprintf(stderr, "gelesen: %d statt %d\n", gelesen, ereignisse);
        return 1;
    }
    ausgeben("Datei lesen", lesen, ereignisse);

    std::vector<double> erste, zweite;
    for (int lauf = 0; lauf < durchlaeufe; ++lauf) {
        // Every run gets a database file of its own, otherwise the first import of the second run
        // would already find the appointments of the run before.
        const QString pfad = QDir(dir.path()).filePath(QStringLiteral("lauf%1.sqlite3").arg(lauf));
        Database db(pfad);
        if (!datenbankOeffnen(db))
            return 1;
        KalenderImportManager manager(&db);
        ImportErgebnis ergebnis;
        // The order matters: the first pass fills the empty database, the second imports the same
        // file into it again. Which list is being filled also decides the counter to check, so
        // pass one must report 5,000 new and pass two 5,000 updated.
        for (std::vector<double>* zeiten : {&erste, &zweite}) {
            QElapsedTimer uhr;
            uhr.start();
            ergebnis = manager.importieren(datei);
            zeiten->push_back(uhr.nsecsElapsed() / 1e6);
            const int erwartet = zeiten == &erste ? ergebnis.neuAngelegt : ergebnis.aktualisiert;
            if (!ergebnis.erfolgreich || erwartet != ereignisse) {
                std::fprintf(stderr, "Import: %s, neu %d, aktualisiert %d\n", qPrintable(ergebnis.fehler),
                             ergebnis.neuAngelegt, ergebnis.aktualisiert);
                return 1;
            }
        }
    }
    // The two kinds of import alternate within one run, so their times are gathered by hand and
    // condensed here into the form the output expects. The list must not be empty, as the smallest
    // element is dereferenced.
    const auto auswerten = [](const std::vector<double>& zeiten) {
        Messung m;
        m.kleinste = *std::min_element(zeiten.begin(), zeiten.end());
        for (double z : zeiten)
            m.mittel += z / zeiten.size();
        return m;
    };
    ausgeben("Import in leere Datenbank", auswerten(erste), ereignisse);
    ausgeben("Import erneut (alle gefunden)", auswerten(zweite), ereignisse);
    return 0;
}
