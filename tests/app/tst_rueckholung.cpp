/*
 * Runs the restore of a catalogue from a backup against real files in temporary folders, from the
 * question put to the user, through the exchange of the files, to the next start that finishes or
 * undoes an interrupted restore. Where a slot has a namesake ending in _data, that one fills a
 * table of rows and the slot runs once per row, fetching the columns by name and type. Answers to
 * boxes and expected log messages are registered before the call that brings them about. The step
 * hook, the clock and the translators reach beyond a single object, so they are set up and dropped
 * within the test that needs them.
 */
#include "app/dateitausch.h"
#include "app/programmstart.h"
#include "app/katalogfrage.h"
#include "app/katalogoeffnung/rueckholung.h"
#include "app/oeffnungsworte.h"
#include "app/sicherungsfolge.h"
#include "app/rueckholungsvermerk.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/sicherungskopie.h"
#include "support/dialogantworten.h"
#include "support/protokollzeilen.h"
#include "support/seitenschaden.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"
#include "support/testwanduhr.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <QRegularExpression>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

// Test tables keep their values by meta type, so the enum needs this before it can be a column of
// addColumn or be read with QFETCH. The macro has to stand outside a namespace, ahead of the first
// such use.
Q_DECLARE_METATYPE(Sqlitefehler::Art)

namespace {

// WriteOnly empties a file that already exists, so the old content is replaced and not extended. A
// short write counts as failure, and the file is closed when the function returns.
bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// A missing or unreadable file gives the same empty array as an empty file. Comparing with content
// that is not empty therefore proves existence too; where absence is the point, the tests ask
// QFile::exists instead.
QByteArray dateiLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A backup with one keyword of the user, made by the program itself.
bool sicherungMitInhalt(const QString& pfad, const QString& schlagwort)
{
    {
        // Opening a path without a file has to create the schema, because the insert further down
        // needs the table tag. The block ends the program's Database before the probe connects, so
        // the two do not hold the file at once.
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    SqlSonde s(pfad);
    // The keyword goes into the SQL text as it stands, so callers must pass one without a single
    // quote.
    return s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('%1')").arg(schlagwort));
}

// SQLite appends these suffixes to the full file name for its rollback journal, write-ahead log
// and shared memory. A side file only counts for a database whose name it carries, so both must be
// moved and renamed together.
const QStringList seitendateien{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// A catalogue SQLite does not take for a database.
bool beschaedigterKatalog(const QString& pfad)
{
    // The bytes do not begin with SQLite's header, so the attempt to open ends in "file is not a
    // database", the reason later looked for in the log. The same 8192 bytes are compared
    // afterwards to show that the damaged file was moved or kept unchanged.
    return dateiSchreiben(pfad, QByteArray(8192, 'x'));
}

// A side file of each kind beside it (written after SQLite has looked at the
// file: it discards a journal it cannot read).
bool seitendateienAnlegen(const QString& pfad)
{
    // Each side file holds its own suffix as content, so a swapped or newly created one is
    // recognised by reading it. After the first failed write the remaining ones are skipped and
    // the result stays false.
    bool ok = true;
    for (const QString& endung : seitendateien)
        ok = ok && dateiSchreiben(pfad + endung, endung.toUtf8());
    return ok;
}

// A catalogue SQLite does not open, its `Database` that tried, and a side
// file of each kind beside it.
bool unoeffenbarMitSeitendateien(const QString& pfad, std::optional<Database>& db)
{
    // The Database stays in the caller's optional, closed after its failed attempt, because
    // zurueckholen takes the optional itself and leaves the reopened catalogue in it.
    db.emplace(pfad);
    // The && chain fixes the order: the file has to exist before the attempt to open it, and the
    // side files may only come after that attempt. An attempt that succeeds makes the whole
    // preparation fail.
    return beschaedigterKatalog(pfad) && !db->oeffnen() && seitendateienAnlegen(pfad);
}

// Copies every file of `von` into `nach` as it is at this moment: what a
// kill right now would leave behind.
bool ordnerFesthalten(const QString& von, const QString& nach)
{
    // QFile::copy does not overwrite, so the target folder must not hold files of the same names
    // yet. A second call into the same folder would return false.
    QDir().mkpath(nach);
    bool ok = true;
    // Hidden files are listed as well, so a working file of the restore is caught whatever its
    // name. Subfolders are not copied.
    for (const QString& name : QDir(von).entryList(QDir::Files | QDir::Hidden))
        ok = ok && QFile::copy(QDir(von).filePath(name), QDir(nach).filePath(name));
    return ok;
}

} // namespace

// QTest calls the private slots in the order they are declared. The class has no members, so no
// test hands anything to the next one through it, and each can be run alone by its name.
class TstRueckholung : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once, before the first test. The tests compare buttons, sentences and dates
    // with German literals, which must not depend on the locale of the machine they run on.
    void initTestCase()
    {
        // The program speaks German unless the interface is set otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("de")));
    }

    // Enter on the box about this start's copy built from the damaged
    // catalogue: it takes the copy only where the copy holds the damaged
    // catalogue's state; a copy that lacks rows, holds rows from a backup
    // or has rows in its lost-and-found is never taken by the default, nor
    // by Escape.
    void enterBeiKopie_data()
    {
        QTest::addColumn<qint64>("ausSicherung");
        QTest::addColumn<qint64>("fundbuero");
        QTest::addColumn<bool>("fehlt");
        QTest::addColumn<qint64>("abgleich"); // rows the comparison after the full check took from backups
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<int>("taste");
        // The answers travel as int, so the enum needs no meta type of its own for the table; the
        // slot casts its result the same way before comparing.
        const auto zurueck = static_cast<int>(Rueckholung::Antwort::Zurueckholen);
        const auto ende = static_cast<int>(Rueckholung::Antwort::Beenden);
        const struct
        {
            const char* name;
            qint64 ausSicherung, fundbuero;
            bool fehlt;
            qint64 abgleich;
            int mitEnter;
        } faelle[] = {{"vollständig", 0, 0, false, 0, zurueck},
                      {"aus der Sicherung", 3, 0, false, 0, ende},
                      {"im Fundbüro", 0, 5, false, 0, ende},
                      {"fehlt", 0, 0, true, 0, ende},
                      {"nach der Prüfung aus der Sicherung", 0, 0, false, 2, ende}};
        // Two rows come from each case, ten in all. With Return only "vollständig" expects the
        // copy to be taken, since its counts are zero and nothing is missing; one single value
        // that differs is enough to turn the expected answer into Beenden.
        for (const auto& f : faelle) {
            QTest::newRow(f.name) << f.ausSicherung << f.fundbuero << f.fehlt << f.abgleich << f.mitEnter
                                  << int(Qt::Key_Return);
            // Escape never takes a copy, whatever it holds.
            QTest::addRow("%s, Escape", f.name) << f.ausSicherung << f.fundbuero << f.fehlt << f.abgleich << ende
                                                << int(Qt::Key_Escape);
        }
    }

    void enterBeiKopie()
    {
        QFETCH(qint64, ausSicherung);
        QFETCH(qint64, fundbuero);
        QFETCH(bool, fehlt);
        QFETCH(qint64, abgleich);
        QFETCH(int, erwartet);
        QFETCH(int, taste);
        // The folder only lends its path here. No backup is created in it, so the box has to
        // manage with what the offer says.
        QTemporaryDir daten;
        Rueckholung::Angebot angebot;
        angebot.lage = Rueckholung::Lage::Beschaedigt;
        angebot.befund = QStringLiteral("*** in database main ***\nPage 47: btreeInitPage() returns error code 11");
        angebot.sicherung = daten.filePath(QStringLiteral("sicherungen/vesperon_20260105-080000.sqlite3"));
        angebot.vonDiesemStart = true;
        angebot.datenordner = daten.path();
        angebot.rettung.gebaut = true;
        angebot.abgleichAusSicherung = abgleich;
        angebot.rettung.fundbuero = fundbuero;
        // "vollständig" and the case of the later comparison leave the list of tables empty. In
        // the latter, abgleichAusSicherung = 2 is thus the only sign that the copy holds rows from
        // a backup, and it alone has to change the default button.
        if (ausSicherung > 0 || fundbuero > 0 || fehlt) {
            Rettungskopie::Tabelle t;
            t.name = QStringLiteral("lied");
            // In the case "im Fundbüro" this stays false, because nothing came from a backup and
            // no table is missing. The five rows in the lost-and-found must then be reason enough
            // by themselves.
            t.lueckenhaft = ausSicherung > 0 || fehlt;
            t.ausSicherung = ausSicherung;
            t.sicherung = angebot.sicherung;
            t.fehlt = fehlt;
            t.imFundbuero = fundbuero;
            angebot.rettung.tabellen << t;
        }
        DialogAntworten antworten;
        // The answer is queued first, because fragen returns only after the box is closed.
        // Pressing a key instead of clicking a named button is what tests which button is the
        // default and what Escape does.
        antworten.dann([taste](QWidget* w) { QTest::keyClick(w, Qt::Key(taste)); });
        QCOMPARE(static_cast<int>(Katalogfrage::fragen(angebot)), erwartet);
        // An answer left over would mean that no box came up. Without this check, a result reached
        // without asking could pass.
        QCOMPARE(antworten.unbenutzt(), 0);
    }

    void frage_data()
    {
        // Situation and answer are passed as int and cast back in the slot. The texts are written
        // out in full here instead of being fetched from the program, so a changed wording shows
        // up as a failure.
        QTest::addColumn<int>("lage");
        QTest::addColumn<bool>("vonDiesemStart");
        QTest::addColumn<QString>("knopf");  // empty: the box is closed with Escape
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QString>("weiterKnopf"); // empty: none offered
        QTest::addColumn<QString>("lageText");
        const auto zurueck = static_cast<int>(Rueckholung::Antwort::Zurueckholen);
        const auto weiter = static_cast<int>(Rueckholung::Antwort::WeiterBenutzen);
        const auto ende = static_cast<int>(Rueckholung::Antwort::Beenden);
        const auto beschaedigt = static_cast<int>(Rueckholung::Lage::Beschaedigt);
        const auto unoeffenbar = static_cast<int>(Rueckholung::Lage::Unoeffenbar);
        const auto leer = static_cast<int>(Rueckholung::Lage::Leer);
        const auto frueherLeer = static_cast<int>(Rueckholung::Lage::FrueherLeer);
        const QString weiterBeschaedigt = QStringLiteral("Beschädigte Datenbank weiter benutzen");
        const QString weiterLeer = QStringLiteral("Leere Datenbank weiter benutzen");
        const QString weiterJetzt = QStringLiteral("Jetzige Datenbank weiter benutzen");
        const QString istBeschaedigt = QStringLiteral("Die Datenbank ist beschädigt: Ein Teil der Datei ist zerstört.");
        const QString zurueckKnopf = QStringLiteral("Sicherung zurückholen");
        QTest::newRow("beschaedigt, zurueckholen")
                << beschaedigt << false << zurueckKnopf << zurueck << weiterBeschaedigt << istBeschaedigt;
        // This start's copy is no backup: its button says so.
        QTest::newRow("beschaedigt, eigene Kopie")
                << beschaedigt << true << QStringLiteral("Gerettete Kopie verwenden") << zurueck << weiterBeschaedigt
                << istBeschaedigt;
        QTest::newRow("beschaedigt, weiter benutzen")
                << beschaedigt << false << weiterBeschaedigt << weiter << weiterBeschaedigt << istBeschaedigt;
        QTest::newRow("beschaedigt, beenden")
                << beschaedigt << false << QStringLiteral("Beenden") << ende << weiterBeschaedigt << istBeschaedigt;
        QTest::newRow("beschaedigt, Escape") << beschaedigt << false << QString() << ende << weiterBeschaedigt
                                             << istBeschaedigt;
        QTest::newRow("oeffnet nicht, zurueckholen")
                << unoeffenbar << false << zurueckKnopf << zurueck << QString()
                << QStringLiteral("Die Datenbank ist beschädigt und lässt sich nicht öffnen: Ein Teil der Datei ist "
                                  "zerstört.");
        // lageText is compared with the start of the box text only, so a row may give a shorter
        // beginning than the one before it.
        QTest::newRow("oeffnet nicht, Escape") << unoeffenbar << false << QString() << ende << QString()
                                               << QStringLiteral("Die Datenbank ist beschädigt und lässt sich nicht öffnen: ");
        QTest::newRow("leer, zurueckholen")
                << leer << false << zurueckKnopf << zurueck << weiterLeer
                << QStringLiteral("Die Datenbank enthält keine eigenen Daten, die Sicherung "
                                  "„vesperon_20260105-080000.sqlite3“ aber schon.");
        QTest::newRow("leer, weiter") << leer << false << weiterLeer << weiter << weiterLeer
                                      << QStringLiteral("Die Datenbank enthält keine eigenen Daten");
        // The emptiness belongs to an earlier start, so the expected button speaks of the present
        // database and not of an empty one, unlike in the rows with Leer.
        QTest::newRow("frueher leer, weiter")
                << frueherLeer << false << weiterJetzt << weiter << weiterJetzt
                << QStringLiteral("Bei einem früheren Start enthielt die Datenbank keine eigenen Daten");
    }

    // The box says what happened in German words (SQLite's English stays
    // in the log), names the backup with its date and what a restore loses,
    // names the data folder, and offers going on only while the catalogue
    // opens; closing it changes nothing.
    void frage()
    {
        QFETCH(int, lage);
        QFETCH(bool, vonDiesemStart);
        QFETCH(QString, knopf);
        QFETCH(int, erwartet);
        QFETCH(QString, weiterKnopf);
        QFETCH(QString, lageText);
        QTemporaryDir daten;
        Rueckholung::Angebot angebot;
        angebot.lage = static_cast<Rueckholung::Lage>(lage);
        // Every row gets this English finding, even those about an empty catalogue, so that the
        // check for btreeInitPage below has something to catch.
        angebot.befund = QStringLiteral("*** in database main ***\nPage 47: btreeInitPage() returns error code 11");
        angebot.sicherung = daten.filePath(QStringLiteral("sicherungen/vesperon_20260105-080000.sqlite3"));
        angebot.vonDiesemStart = vonDiesemStart;
        angebot.datenordner = daten.path();
        DialogAntworten antworten;
        // An empty knopf means closing the box without choosing a button. That has to lead to
        // Beenden, never to a restore or to going on.
        antworten.dann(knopf.isEmpty() ? DialogAntworten::abbrechen() : DialogAntworten::knopf(knopf));
        const auto antwort = Katalogfrage::fragen(angebot);
        QCOMPARE(static_cast<int>(antwort), erwartet);
        QCOMPARE(antworten.unbenutzt(), 0);
        // Exactly one box: the answer is taken at once, with no second question behind it.
        QCOMPARE(antworten.gesehen.size(), 1);
        const DialogAntworten::Gesehen& box = antworten.gesehen.first();
        QCOMPARE(box.titel, QStringLiteral("Lumenvia"));
        QVERIFY2(box.text.startsWith(lageText), qPrintable(box.text));
        QVERIFY2(!box.text.contains(QLatin1String("btreeInitPage")) && !box.text.contains(QLatin1String("SQLite meldet")),
                 qPrintable(box.text));
        // A copy made by this start holds everything up to it, so nothing is announced as lost.
        // For a backup the time is read from the name: vesperon_20260105-080000 becomes
        // "05.01.2026, 08:00", and the text says that changes after that moment are missing.
        if (vonDiesemStart) {
            QVERIFY2(box.text.contains(QStringLiteral("„vesperon_20260105-080000.sqlite3“ angelegt. Sie enthält alles "
                                                      "bis zu diesem Start.")),
                     qPrintable(box.text));
        } else {
            QVERIFY2(box.text.contains(QStringLiteral("„vesperon_20260105-080000.sqlite3“ vom 05.01.2026, 08:00. "
                                                      "Änderungen nach dem 05.01.2026, 08:00 fehlen in dieser "
                                                      "Sicherung.")),
                     qPrintable(box.text));
        }
        QVERIFY2(box.text.contains(QStringLiteral("Die Datenbank liegt im Datenordner:\n%1\n").arg(daten.path())),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(daten.filePath(QStringLiteral("sicherungen"))), qPrintable(box.text));
        // The order of buttons in a box depends on the platform, so both lists are sorted before
        // they are compared. Comparing whole lists also catches a button too many, such as one for
        // going on with a catalogue that does not open.
        QStringList knoepfe = box.eintraege;
        knoepfe.sort();
        QStringList erwarteteKnoepfe{vonDiesemStart ? QStringLiteral("Gerettete Kopie verwenden")
                                                    : QStringLiteral("Sicherung zurückholen"),
                                     QStringLiteral("Beenden")};
        if (!weiterKnopf.isEmpty())
            erwarteteKnoepfe << weiterKnopf;
        erwarteteKnoepfe.sort();
        QCOMPARE(knoepfe, erwarteteKnoepfe);
    }

    // SQLite's findings of all kinds in German words, never its English.
    void befundInWorten_data()
    {
        // The finding and its kind are separate columns, because the kind is looked at first and
        // the words only refine the sentence within a kind.
        QTest::addColumn<QString>("befund");
        QTest::addColumn<Sqlitefehler::Art>("art");
        QTest::addColumn<QString>("worte");
        const auto B = Sqlitefehler::Art::Beschaedigt;
        const QString teil = QStringLiteral("Ein Teil der Datei ist zerstört.");
        QTest::newRow("Seite") << QStringLiteral("*** in database main ***\nPage 47: btreeInitPage() returns error code 11")
                               << B << teil;
        QTest::newRow("malformed") << QStringLiteral("database disk image is malformed Unable to fetch row") << B << teil;
        // The kind decides, whatever the words: SQLite's code for a header
        // that is not a database, the program's finding of another file.
        QTest::newRow("Kopf") << QStringLiteral("Unable to execute statement") << Sqlitefehler::Art::KeineDatenbank
                              << QStringLiteral("Der Anfang der Datei ist zerstört; SQLite erkennt sie nicht mehr als "
                                                "Datenbank.");
        QTest::newRow("fremd") << QStringLiteral("Fehler beim Anwenden des Schemas: table tag already exists")
                               << Sqlitefehler::Art::Fremd
                               << QStringLiteral("Die Datei enthält nicht mehr die Daten von Lumenvia, sondern die eines "
                                                 "anderen Programms.");
        // This row has the same kind as the two about a destroyed page, so here the words of the
        // finding have to choose the sentence: rows missing from an index are not described as a
        // destroyed part of the file.
        QTest::newRow("Index") << QStringLiteral("row 2 missing from index sqlite_autoindex_tag_1") << B
                               << QStringLiteral("Ein Suchverzeichnis (Index) passt nicht mehr zu den gespeicherten "
                                                 "Daten.");
        // A finding that fits none of the known patterns still gets a general German sentence, so
        // the English text does not slip through as a fallback.
        QTest::newRow("anderes") << QStringLiteral("NULL value in tag.name") << B
                                 << QStringLiteral("SQLite hat bei der Prüfung der Datei Fehler gefunden.");
    }

    void befundInWorten()
    {
        QFETCH(QString, befund);
        QFETCH(Sqlitefehler::Art, art);
        QFETCH(QString, worte);
        // The translation works on the two values alone; no file or database is needed for it.
        QCOMPARE(Oeffnungsworte::befundInWorten(befund, art), worte);
    }

    // One rule decides "is this damage?" and one "is the disk full?", both
    // by the kind of the failure (SQLite's code or the program's own
    // finding), and they never both say yes: SQLite's "full" is a damaged
    // page where the disk has room, a full disk where a test write fails;
    // the box of a failed start says the same, naming the folder.
    void schadenOderVoll_data()
    {
        // plattVoll describes the disk, while beschaedigt and voll are the two verdicts expected.
        // No row has both verdicts true; a row with both false is a failure with some other cause.
        QTest::addColumn<Sqlitefehler::Art>("art");
        QTest::addColumn<bool>("plattVoll");
        QTest::addColumn<bool>("beschaedigt");
        QTest::addColumn<bool>("voll");
        using A = Sqlitefehler::Art;
        // A kind that already proves damage stays damage on a full disk. Otherwise the user would
        // be told to free space for a file that more space cannot mend.
        QTest::newRow("beschaedigt") << A::Beschaedigt << false << true << false;
        QTest::newRow("beschaedigt, Platte voll") << A::Beschaedigt << true << true << false;
        QTest::newRow("keine Datenbank") << A::KeineDatenbank << false << true << false;
        QTest::newRow("fremde Datei") << A::Fremd << false << true << false;
        // This kind changes its verdict with the disk: with room it is damage (true, false), on
        // the full disk it is lack of space (false, true). That is why the functions need the path
        // and not just the kind.
        QTest::newRow("SQLite voll, Platz da") << A::Voll << false << true << false;
        QTest::newRow("SQLite voll, Platte voll") << A::Voll << true << false << true;
        // A lock is neither damage nor lack of space, even where the disk happens to be full, so
        // the full disk must not be given as the cause.
        QTest::newRow("gesperrt") << A::Gesperrt << false << false << false;
        QTest::newRow("gesperrt, Platte voll") << A::Gesperrt << true << false << false;
        QTest::newRow("schreibgeschuetzt") << A::Schreibgeschuetzt << false << false << false;
        // These kinds do not say by themselves what went wrong. Only the disk can add "full" to
        // them, and with room available both verdicts stay false, so no restore is suggested.
        QTest::newRow("nicht zu oeffnen, Platz da") << A::Unzugaenglich << false << false << false;
        QTest::newRow("nicht zu oeffnen, Platte voll") << A::Unzugaenglich << true << false << true;
        QTest::newRow("Ein-/Ausgabe, Platte voll") << A::EinAusgabe << true << false << true;
        QTest::newRow("sonstiges, Platz da") << A::Sonstiges << false << false << false;
    }

    void schadenOderVoll()
    {
        QFETCH(Sqlitefehler::Art, art);
        QFETCH(bool, plattVoll);
        QFETCH(bool, beschaedigt);
        QFETCH(bool, voll);
        QTemporaryDir wurzel;
        // Declared after wurzel and therefore destroyed before it, while the folder that contains
        // it still exists. Rows without a full disk leave it empty and work in an ordinary folder.
        std::optional<VollerDatentraeger> platte;
        QString ordner = wurzel.filePath(QStringLiteral("platz"));
        if (plattVoll) {
            platte.emplace(wurzel.filePath(QStringLiteral("platte")), 1024);
            VOLLER_DATENTRAEGER_PRUEFEN(*platte);
            ordner = platte->ordner();
        }
        QVERIFY(QDir().mkpath(ordner));
        const QString pfad = QDir(ordner).filePath(QStringLiteral("vesperon.sqlite3"));
        // The file has to be written before the disk is filled, since afterwards there would be no
        // room for it.
        QVERIFY(dateiSchreiben(pfad, QByteArray(4096, 'x')));
        if (platte)
            QVERIFY(platte->fuellen());
        // The restore and the backup code each offer this question. Both are checked against the
        // same column, so they cannot drift apart.
        QCOMPARE(Rueckholung::istBeschaedigung(art, pfad), beschaedigt);
        QCOMPARE(Sicherungskopie::istBeschaedigung(art, pfad), beschaedigt);
        // This asks whether the failure is due to the disk. The last check of this test asks about
        // the disk alone and is therefore compared with plattVoll: for "gesperrt, Platte voll" the
        // first answer is false and the second true.
        QCOMPARE(Speicherplatz::katalogVoll(art, pfad), voll);
        const QString text = Programmstart::oeffnenFehlerErklaeren(pfad, art);
        // The text of the failed start has to follow the same verdict. KeineDatenbank and Fremd
        // count as damage as well, but the sentence "ist beschädigt." is only required for
        // Beschaedigt and Voll.
        if (voll)
            QVERIFY2(text.startsWith(Speicherplatz::meldung()) && text.contains(ordner), qPrintable(text));
        else if (beschaedigt && (art == Sqlitefehler::Art::Beschaedigt || art == Sqlitefehler::Art::Voll))
            QVERIFY2(text.contains(QStringLiteral("ist beschädigt.")), qPrintable(text));
        // Without a path nothing can be tried: SQLite's "full" alone is no damage.
        if (art == Sqlitefehler::Art::Voll)
            QVERIFY(!Sicherungskopie::istBeschaedigung(art));
        // A full disk is found by the disk, whatever a message said.
        QCOMPARE(Speicherplatz::katalogOhnePlatz(pfad, 0), plattVoll);
    }

    // The kind comes from SQLite's result code, extended or primary, never
    // from the words: a message in another wording or language decides
    // nothing.
    void artAusDemCode_data()
    {
        // The code is a string, because that is how QSqlError carries the native error code of the
        // driver.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Sqlitefehler::Art>("art");
        using A = Sqlitefehler::Art;
        // Where a row has a text, it is mostly the message of some other failure. Code 11 comes
        // with "database is locked", for instance, so a decision by words would give Gesperrt and
        // fail.
        QTest::newRow("corrupt") << QStringLiteral("11") << QStringLiteral("database is locked") << A::Beschaedigt;
        // An extended code holds the primary one in its lowest byte: 267 = 256 + 11 gives 11, 261
        // = 256 + 5 gives 5, 776 = 3 * 256 + 8 gives 8 and 778 = 3 * 256 + 10 gives 10.
        QTest::newRow("corrupt vtab (erweitert)") << QStringLiteral("267") << QString() << A::Beschaedigt;
        QTest::newRow("notadb") << QStringLiteral("26") << QStringLiteral("disk I/O error") << A::KeineDatenbank;
        QTest::newRow("full") << QStringLiteral("13") << QStringLiteral("malformed") << A::Voll;
        QTest::newRow("busy") << QStringLiteral("5") << QStringLiteral("database disk image is malformed") << A::Gesperrt;
        QTest::newRow("busy recovery (erweitert)") << QStringLiteral("261") << QString() << A::Gesperrt;
        // The codes 5 and 6 are different in SQLite, but both mean that someone else holds a lock,
        // so they share one kind.
        QTest::newRow("locked") << QStringLiteral("6") << QString() << A::Gesperrt;
        QTest::newRow("readonly rollback (erweitert)") << QStringLiteral("776") << QString() << A::Schreibgeschuetzt;
        QTest::newRow("cantopen") << QStringLiteral("14") << QStringLiteral("database or disk is full") << A::Unzugaenglich;
        QTest::newRow("ioerr write (erweitert)") << QStringLiteral("778") << QString() << A::EinAusgabe;
        QTest::newRow("error") << QStringLiteral("1") << QStringLiteral("file is not a database") << A::Sonstiges;
        // Without a code even a message about a malformed image proves nothing. The result is
        // Sonstiges, which does not count as damage.
        QTest::newRow("ohne Code") << QString() << QStringLiteral("database disk image is malformed") << A::Sonstiges;
    }

    void artAusDemCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(Sqlitefehler::Art, art);
        // The text is passed both as the driver's and as the database's message, so it would be
        // found wherever a decision by words looked for it.
        QCOMPARE(Sqlitefehler::art(QSqlError(text, text, QSqlError::StatementError, code)), art);
    }

    void sicherungszeit()
    {
        QTemporaryDir ordner;
        // No such file exists, so the time can only come from the name: 20261103-140509 becomes
        // "03.11.2026, 14:05", with the seconds dropped.
        QCOMPARE(Rueckholung::sicherungszeit(ordner.filePath(QStringLiteral("vesperon_20261103-140509.sqlite3"))),
                 QStringLiteral("03.11.2026, 14:05"));
        // A name without a time: the file's last change.
        const QString ohneZeit = ordner.filePath(QStringLiteral("vesperon_kopie.sqlite3"));
        QVERIFY(dateiSchreiben(ohneZeit, "x"));
        // Setting a file time needs an open file. ReadWrite keeps the content, and nothing is
        // written through this handle that would move the time to now again.
        QFile f(ohneZeit);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The moment is far from the present, so the time at which the test created the file
        // cannot be mistaken for the expected value.
        QVERIFY(f.setFileTime(QDateTime(QDate(2025, 12, 24), QTime(18, 30)), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(Rueckholung::sicherungszeit(ohneZeit), QStringLiteral("24.12.2025, 18:30"));
    }

    // The damaged file goes aside with its side files, the backup is copied
    // in (the backup itself stays) and opened; the operations log says so.
    void zurueckholen()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherung = ordner.filePath(QStringLiteral("vesperon_20261101-080000.sqlite3"));
        QVERIFY(sicherungMitInhalt(sicherung, QStringLiteral("Zurueckgeholt")));
        // Kept for the comparison at the end: a restore may only read the backup, which must stay
        // available for another attempt.
        const QByteArray sicherungVorher = dateiLesen(sicherung);
        QVERIFY(beschaedigterKatalog(pfad));

        // An optional is used because the restore has to let go of the closed Database and leave
        // an open one in its place. The caller keeps the same variable throughout.
        std::optional<Database> db(std::in_place, pfad);
        QString fehler;
        QVERIFY(!db->oeffnen(&fehler));
        QVERIFY2(Rueckholung::istBeschaedigung(db->oeffnenFehlerart(), pfad), qPrintable(fehler));
        QVERIFY(seitendateienAnlegen(pfad));

        // A fixed moment makes the name of the file set aside predictable: 3 November 2026,
        // 14:05:09 gives vesperon_beschaedigt_20261103-140509.sqlite3.
        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        // QTest wants an expected message announced before it is logged. If it does not come, the
        // test fails, so this line is a check as well.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Sicherung zurückgeholt: ")));
        QVERIFY(Rueckholung::zurueckholen(db, sicherung, fehler, jetzt, &fehler));
        // Success has to mean more than copied files: the optional holds a Database that is open
        // under the old path, passes the quick check and has the user's data in it.
        QVERIFY(db && db->istOffen());
        QCOMPARE(db->pfad(), pfad);
        QCOMPARE(db->schnellpruefung(), QStringLiteral("ok"));
        QVERIFY(db->enthaeltNutzerdaten());
        QCOMPARE(SqlSonde(pfad).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Zurueckgeholt'")).toInt(), 1);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        // The restored catalogue may be read and written by its owner only, whatever rights the
        // backup had. The mask cuts off the bits for the file type, which st_mode also contains.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));

        const QString beiseite = ordner.filePath(QStringLiteral("vesperon_beschaedigt_20261103-140509.sqlite3"));
        QCOMPARE(Rueckholung::beiseitePfad(pfad, jetzt), beiseite);
        QCOMPARE(dateiLesen(beiseite), QByteArray(8192, 'x'));
        for (const QString& endung : seitendateien) {
            // The side files follow the new name of their catalogue, so "-journal" now hangs on
            // vesperon_beschaedigt_20261103-140509.sqlite3. Left at the old name, they would lie
            // beside a catalogue they do not belong to.
            QCOMPARE(dateiLesen(beiseite + endung), endung.toUtf8());
            // The content is compared here, not the existence, because the reopened catalogue may
            // have side files of its own by now. Only the old ones must be gone.
            QVERIFY(dateiLesen(pfad + endung) != endung.toUtf8());
        }
        QCOMPARE(dateiLesen(sicherung), sicherungVorher);
        // After a finished restore neither the working copy nor the note may remain, or the next
        // start would take the restore for an interrupted one.
        QVERIFY(!QFile::exists(pfad + QStringLiteral(".rueckholung")));
        QVERIFY(!QFile::exists(Rueckholungsvermerk::pfad(pfad)));

        const QStringList zeilen = protokollZeilen(ordner.path());
        // One restore writes one line, which holds the reason, the place of the replaced file and
        // the backup with its date. That is all someone needs to find the old catalogue later.
        QCOMPARE(zeilen.size(), 1);
        QVERIFY2(zeilen.first().contains(QStringLiteral("  [Datenbank]  Sicherung zurückgeholt: Die ersetzte "
                                                        "Datenbank (SQLite meldet: file is not a database")),
                 qPrintable(zeilen.first()));
        QVERIFY(zeilen.first().contains(beiseite));
        QVERIFY(zeilen.first().contains(QStringLiteral("vesperon_20261101-080000.sqlite3 vom 01.11.2026, 08:00")));
    }

    // A backup that cannot be copied in leaves every file where it was.
    void zurueckholenScheitert()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        std::optional<Database> db;
        QVERIFY(unoeffenbarMitSeitendateien(pfad, db));

        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        // Neither the file nor its folder exists, so the restore fails while fetching the copy,
        // before the catalogue itself is touched.
        const QString fehlt = ordner.filePath(QStringLiteral("sicherungen/vesperon_20261101-080000.sqlite3"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("konnte nicht zurückgeholt werden")));
        QString fehler;
        QVERIFY(!Rueckholung::zurueckholen(db, fehlt, QStringLiteral("file is not a database"), jetzt, &fehler));
        QVERIFY(!fehler.isEmpty());
        // The optional must not be left empty after a failure: the caller goes on using the
        // Database in it, which is closed as before.
        QVERIFY(db && !db->istOffen());
        QCOMPARE(dateiLesen(pfad), QByteArray(8192, 'x'));
        for (const QString& endung : seitendateien)
            QCOMPARE(dateiLesen(pfad + endung), endung.toUtf8());
        // None of the three names a restore works with may be left: the file set aside, the
        // working copy and the note.
        QVERIFY(!QFile::exists(Rueckholung::beiseitePfad(pfad, jetzt)));
        QVERIFY(!QFile::exists(pfad + QStringLiteral(".rueckholung")));
        QVERIFY(!QFile::exists(Rueckholungsvermerk::pfad(pfad)));
        const QStringList zeilen = protokollZeilen(ordner.path());
        QCOMPARE(zeilen.size(), 1);
        QVERIFY(zeilen.first().contains(QStringLiteral("  [Datenbank]  Die Sicherung %1 konnte nicht zurückgeholt "
                                                       "werden: ")
                                                .arg(fehlt)));
    }
    // The box after a failed restore speaks the interface language
    // throughout: the reason, in the system's or SQLite's words, stays in
    // the operations log, and the box points there.
    void scheiternTextInDerSprache_data()
    {
        // liegtBeiseite tells apart the two ends of a failed restore: files that are still where
        // they were, and files that lie under another name which the box must tell the user.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("verweis");
        QTest::addColumn<bool>("liegtBeiseite");
        const QString name = QStringLiteral("vesperon_20261101-080000.sqlite3");
        // Every language has its own opening sentence and its own words for the operations log.
        // Both are compared literally, so a missing translation that falls back to German fails in
        // the rows for "en" and "ru".
        const struct
        {
            const char* sprache;
            QString kopf;
            QString verweis;
        } sprachen[] = {
            {"de", QStringLiteral("Die Sicherung „%1“ konnte nicht zurückgeholt werden.").arg(name),
             QStringLiteral("Betriebsprotokoll")},
            {"en", QStringLiteral("The backup “%1” could not be restored.").arg(name),
             QStringLiteral("operations log")},
            {"ru", QStringLiteral("Не удалось восстановить резервную копию «%1».").arg(name),
             QStringLiteral("рабочем журнале")},
        };
        // Three languages with two outcomes each make six rows, named like "de, liegt beiseite" or
        // "ru, unveraendert".
        for (const auto& z : sprachen) {
            for (bool beiseite : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(z.sprache),
                                                                      beiseite ? QStringLiteral("liegt beiseite")
                                                                               : QStringLiteral("unveraendert"))))
                        << QString::fromLatin1(z.sprache) << z.kopf << z.verweis << beiseite;
        }
    }

    void scheiternTextInDerSprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, kopf);
        QFETCH(QString, verweis);
        QFETCH(bool, liegtBeiseite);
        // Has to exist before the texts are asked for, since they are put together in the language
        // that holds at that moment.
        Sprachkatalog katalog(sprache);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        // The two-argument form of arg fills both places in one pass, so a percent sign in the
        // first path is not taken for a placeholder. The words "verschieben" and "Berechtigung"
        // are the traces looked for in the finished text.
        const QString grund = QStringLiteral("%1 ließ sich nicht nach %2 verschieben: Keine Berechtigung")
                                      .arg(pfad + QStringLiteral("-journal"), ordner.filePath(QStringLiteral("x")));
        // An empty string tells the text that nothing lies aside; then there is no path to name.
        const QString liegt = liegtBeiseite ? ordner.filePath(QStringLiteral("vesperon_beschaedigt_20261103-140509.sqlite3"))
                                            : QString();
        const QString text = Oeffnungsworte::scheitern(
                {ordner.filePath(QStringLiteral("sicherungen/vesperon_20261101-080000.sqlite3")), grund, liegt}, pfad);
        QVERIFY2(text.startsWith(kopf), qPrintable(text));
        QVERIFY2(text.contains(verweis), qPrintable(text));
        // This holds for the German rows too: the reason is left out of the box in every language,
        // not only where it would be in the wrong one.
        QVERIFY2(!text.contains(QStringLiteral("verschieben")) && !text.contains(QStringLiteral("Berechtigung")),
                 qPrintable(text));
        if (liegtBeiseite)
            QVERIFY2(text.contains(liegt), qPrintable(text));
        // The message about a restore that a later start could not finish gets the same reason and
        // must keep it out of the box in the same way.
        const QString fortsetzung = Oeffnungsworte::fortsetzungGescheitert(pfad, grund, liegt);
        QVERIFY2(!fortsetzung.contains(QStringLiteral("verschieben")), qPrintable(fortsetzung));
    }

    // A restore stopped right after any of its steps (the files as a kill at
    // that moment leaves them): the next start's look at the note brings
    // back either the damaged catalogue with its side files or the restored
    // one, never an empty one and never a half; nothing of the restore stays.
    void unterbrochenNachJedemSchritt_data()
    {
        // The rows follow the order of the steps. Putting the copy in place is the turning point:
        // an interruption after any earlier step is undone, and one after "eingesetzt" is
        // completed.
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("eingesetzt");
        QTest::newRow("vermerkt") << static_cast<int>(Rueckholung::Schritt::Vermerkt) << false;
        QTest::newRow("kopiert") << static_cast<int>(Rueckholung::Schritt::Kopiert) << false;
        QTest::newRow("geprueft") << static_cast<int>(Rueckholung::Schritt::Geprueft) << false;
        QTest::newRow("Seitendateien beiseite") << static_cast<int>(Rueckholung::Schritt::SeitendateienBeiseite) << false;
        QTest::newRow("zweiter Name") << static_cast<int>(Rueckholung::Schritt::ZweiterName) << false;
        QTest::newRow("eingesetzt") << static_cast<int>(Rueckholung::Schritt::Eingesetzt) << true;
    }

    void unterbrochenNachJedemSchritt()
    {
        QFETCH(int, schritt);
        QFETCH(bool, eingesetzt);
        QTemporaryDir ordner;
        // The catalogue gets a folder of its own, apart from the backup. The captured state then
        // holds only catalogue and restore files, and the listing at the end can be compared
        // exactly.
        const QString daten = ordner.filePath(QStringLiteral("daten"));
        QVERIFY(QDir().mkpath(daten));
        const QString pfad = QDir(daten).filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherung = ordner.filePath(QStringLiteral("vesperon_20261101-080000.sqlite3"));
        QVERIFY(sicherungMitInhalt(sicherung, QStringLiteral("Zurueckgeholt")));
        std::optional<Database> db;
        QVERIFY(unoeffenbarMitSeitendateien(pfad, db));

        const QString stand = ordner.filePath(QStringLiteral("stand"));
        bool festgehalten = false;
        // The restore is not really broken off. The hook copies the folder at the chosen step and
        // the restore then runs to its end, so the interruption exists only in the copy.
        Rueckholung::schrittHakenSetzen([&](Rueckholung::Schritt s) {
            if (static_cast<int>(s) == schritt)
                festgehalten = ordnerFesthalten(daten, stand);
        });
        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Sicherung zurückgeholt: ")));
        const bool geholt = Rueckholung::zurueckholen(db, sicherung, QStringLiteral("file is not a database"), jetzt);
        // The hook refers to local variables of this test, so it is removed before the first check
        // that could leave the method. Otherwise the restore of a later test would call it after
        // those variables are gone.
        Rueckholung::schrittHakenSetzen(nullptr);
        QVERIFY(geholt);
        // Shows that the step was reached and that every file could be copied. Without it, an
        // incomplete captured state would be judged as if it were the interrupted one.
        QVERIFY(festgehalten);
        db.reset();

        // From here on only the captured folder counts. It is not the folder the restore ran in,
        // so fortsetzen has to find the note and all other files beside the path it is given.
        const QString katalog = QDir(stand).filePath(QStringLiteral("vesperon.sqlite3"));
        const QString beiseite = Rueckholung::beiseitePfad(katalog, jetzt);
        const Rueckholungsvermerk::Fortsetzung f = Rueckholungsvermerk::fortsetzen(katalog);
        // A step back and a step forward are reported as different states, and both come with a
        // text, so the start can say what it did.
        QCOMPARE(static_cast<int>(f.stand), static_cast<int>(eingesetzt ? Rueckholungsvermerk::Stand::Abgeschlossen
                                                                          : Rueckholungsvermerk::Stand::Zurueckgenommen));
        QVERIFY(!f.text.isEmpty());
        QVERIFY(!QFile::exists(Rueckholungsvermerk::arbeitskopie(katalog)));
        QVERIFY(!QFile::exists(Rueckholungsvermerk::pfad(katalog)));
        if (eingesetzt) {
            QCOMPARE(SqlSonde(katalog).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Zurueckgeholt'")).toInt(),
                     1);
            QCOMPARE(dateiLesen(beiseite), QByteArray(8192, 'x'));
            for (const QString& endung : seitendateien)
                QCOMPARE(dateiLesen(beiseite + endung), endung.toUtf8());
        } else {
            QCOMPARE(dateiLesen(katalog), QByteArray(8192, 'x'));
            for (const QString& endung : seitendateien) {
                QCOMPARE(dateiLesen(katalog + endung), endung.toUtf8());
                QVERIFY(!QFile::exists(beiseite + endung));
            }
            QVERIFY(!QFile::exists(beiseite));
        }
        // Nothing else is left in the folder.
        QStringList erwartet{QStringLiteral("vesperon.sqlite3")};
        // An undone restore leaves four names: the catalogue and its three side files. A completed
        // one leaves five: the restored catalogue, the damaged one set aside, and three side files
        // under the damaged one's new name.
        for (const QString& endung : seitendateien)
            erwartet << (eingesetzt ? QFileInfo(beiseite).fileName() : QStringLiteral("vesperon.sqlite3")) + endung;
        if (eingesetzt)
            erwartet << QFileInfo(beiseite).fileName();
        erwartet.sort();
        QCOMPARE(QDir(stand).entryList(QDir::Files | QDir::Hidden, QDir::Name), erwartet);
    }

    // A restore that fails after the side files went aside, with files in
    // the way of putting them back: the box names where they lie, the note
    // stays, and the next start puts them back once the way is free (and
    // says where they are until then).
    void zuruecklegenScheitert()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherung = ordner.filePath(QStringLiteral("vesperon_20261101-080000.sqlite3"));
        QVERIFY(sicherungMitInhalt(sicherung, QStringLiteral("Zurueckgeholt")));
        std::optional<Database> db;
        QVERIFY(unoeffenbarMitSeitendateien(pfad, db));
        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        const QString beiseite = Rueckholung::beiseitePfad(pfad, jetzt);
        const QString journal = pfad + QStringLiteral("-journal");
        // The obstacles may only appear once the side files have been moved. Placed earlier, the
        // restore could fail before there is anything to put back. A failing QVERIFY in here
        // leaves the lambda only, not the test, though it is still recorded.
        Rueckholung::schrittHakenSetzen([&](Rueckholung::Schritt s) {
            if (s == Rueckholung::Schritt::SeitendateienBeiseite) {
                // Occupies the name under which the damaged catalogue is to be set aside, so the
                // restore cannot go on from here.
                QVERIFY(dateiSchreiben(beiseite, "im Weg"));
                // Occupies the old place of the journal, so the attempt to undo the restore gets
                // stuck as well.
                QVERIFY(dateiSchreiben(journal, "auch im Weg"));
            }
        });
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("konnte nicht zurückgeholt werden")));
        QString fehler;
        QString liegt;
        const bool geholt = Rueckholung::zurueckholen(db, sicherung, QStringLiteral("file is not a database"), jetzt,
                                                      &fehler, &liegt);
        // Removed before the checks, so that the hook cannot outlive the local variables it refers
        // to.
        Rueckholung::schrittHakenSetzen(nullptr);
        QVERIFY(!geholt);
        QCOMPARE(liegt, beiseite);
        QCOMPARE(dateiLesen(pfad), QByteArray(8192, 'x'));
        // The real journal is still at the place it was moved to. Putting it back must not
        // overwrite the file that stands in the way, and must not lose the journal either.
        QCOMPARE(dateiLesen(beiseite + QStringLiteral("-journal")), QByteArray("-journal"));
        // The note is what lets a later start pick up the work again, so it may only go once
        // everything is back in place.
        QVERIFY(QFile::exists(Rueckholungsvermerk::pfad(pfad)));
        const QString text = Oeffnungsworte::scheitern({sicherung, fehler, liegt}, pfad);
        QVERIFY2(text.contains(QStringLiteral("unter\n%1\n").arg(beiseite)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("im Ordner\n%1\nin „vesperon.sqlite3“ um.").arg(ordner.path())),
                 qPrintable(text));
        // The catalogue's own bytes are as before, but its side files lie elsewhere. Telling the
        // user that everything is unchanged would be wrong, so the word must not appear.
        QVERIFY2(!text.contains(QStringLiteral("unverändert")), qPrintable(text));

        // While the way is blocked, the next start says where the files are.
        Rueckholungsvermerk::Fortsetzung f = Rueckholungsvermerk::fortsetzen(pfad);
        QCOMPARE(static_cast<int>(f.stand), static_cast<int>(Rueckholungsvermerk::Stand::Gescheitert));
        QCOMPARE(f.liegtJetzt, beiseite);
        QCOMPARE(dateiLesen(pfad), QByteArray(8192, 'x'));

        // Free again: everything back in place, nothing of the restore left.
        QVERIFY(QFile::remove(journal));
        // The same call as before now succeeds: a failed attempt leaves the note and the files so
        // that it can be repeated as often as needed.
        f = Rueckholungsvermerk::fortsetzen(pfad);
        QCOMPARE(static_cast<int>(f.stand), static_cast<int>(Rueckholungsvermerk::Stand::Zurueckgenommen));
        QCOMPARE(dateiLesen(pfad), QByteArray(8192, 'x'));
        for (const QString& endung : seitendateien)
            QCOMPARE(dateiLesen(pfad + endung), endung.toUtf8());
        QVERIFY(!QFile::exists(Rueckholungsvermerk::pfad(pfad)));
        QVERIFY(!QFile::exists(Rueckholungsvermerk::arbeitskopie(pfad)));
        // The file that blocked the name of the set-aside catalogue is expected to be gone too, so
        // that only the catalogue with its side files remains.
        QVERIFY(!QFile::exists(beiseite));
    }

    // An older version put the catalogue aside before copying the backup in:
    // a whole working copy becomes the catalogue, a broken one goes; a
    // stray one beside a catalogue goes as well.
    void arbeitskopieEinesAlterenLaufs_data()
    {
        // A working copy becomes the catalogue only where both conditions hold, that the catalogue
        // is missing and that the copy is whole. In the third row the existing catalogue is
        // damaged and the copy sound, and still the copy is dropped.
        QTest::addColumn<bool>("katalogDa");
        QTest::addColumn<bool>("kopieHeil");
        QTest::addColumn<bool>("wirdKatalog");
        QTest::newRow("Katalog fehlt, Kopie heil") << false << true << true;
        QTest::newRow("Katalog fehlt, Kopie halb") << false << false << false;
        QTest::newRow("Katalog da") << true << true << false;
    }

    void arbeitskopieEinesAlterenLaufs()
    {
        QFETCH(bool, katalogDa);
        QFETCH(bool, kopieHeil);
        QFETCH(bool, wirdKatalog);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        const QString arbeit = Rueckholungsvermerk::arbeitskopie(pfad);
        // Only the working copy is made and no note beside it, so fortsetzen has to judge by the
        // files alone.
        QVERIFY(sicherungMitInhalt(arbeit, QStringLiteral("Zurueckgeholt")));
        // Cut to half its size, the copy still begins like a database but lacks the pages behind.
        // A look at the header would not be enough to turn it down.
        if (!kopieHeil)
            QVERIFY(QFile::resize(arbeit, QFileInfo(arbeit).size() / 2));
        if (katalogDa)
            QVERIFY(beschaedigterKatalog(pfad));
        const Rueckholungsvermerk::Fortsetzung f = Rueckholungsvermerk::fortsetzen(pfad);
        QVERIFY(!QFile::exists(arbeit));
        QVERIFY(!f.text.isEmpty());
        QCOMPARE(f.stand == Rueckholungsvermerk::Stand::Abgeschlossen, wirdKatalog);
        // Where the copy is not used, the place of the catalogue stays as it was: a missing one is
        // not replaced by an empty file, and an existing one is not removed.
        if (wirdKatalog)
            QCOMPARE(SqlSonde(pfad).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Zurueckgeholt'")).toInt(), 1);
        else
            QCOMPARE(QFile::exists(pfad), katalogDa);
    }

    // The backup the restore offer names for a catalogue that does not
    // open: the newest by the count of starts it holds, whatever its name
    // says. Names from the future were written while the clock ran ahead,
    // here before the backups whose names have come true; one offered is
    // never called the newest and its date is never promised as its state.
    void angebotNenntDieNeueste_data()
    {
        QTest::addColumn<QStringList>("namen");  // sound backups with data, each with a keyword of its name, in the order made
        QTest::addColumn<QString>("angeboten");
        QTest::addColumn<bool>("zukunft");
        const QString vergangen = QStringLiteral("vesperon_20261101-080000.sqlite3");
        const QString frueher = QStringLiteral("vesperon_20261020-080000.sqlite3");
        const QString kuenftig = QStringLiteral("vesperon_20300101-080000.sqlite3");
        const QString spaeter = QStringLiteral("vesperon_20300202-080000.sqlite3");
        QTest::newRow("nur vergangene") << QStringList{frueher, vergangen} << vergangen << false;
        // The order in the list is the order made, so the names get the starts 1 to 4. The 2030
        // names have 1 and 2, and vergangen has 4 and must be offered; sorting by name would pick
        // spaeter.
        QTest::newRow("vergangene und kuenftige") << QStringList{kuenftig, spaeter, frueher, vergangen} << vergangen
                                                   << false;
        // Only names from the future are left here. The second one, with start 2, is offered, and
        // the box has to point out its time instead of promising a state up to that date.
        QTest::newRow("nur kuenftige") << QStringList{kuenftig, spaeter} << spaeter << true;
    }

    void angebotNenntDieNeueste()
    {
        QFETCH(QStringList, namen);
        QFETCH(QString, angeboten);
        QFETCH(bool, zukunft);
        // beimStart is given no time, so the clock has to be set before it runs. It makes the 2026
        // names past and the 2030 names future, and it supplies the time in the name of the file
        // set aside.
        TestWanduhr uhr(QDateTime(QDate(2026, 11, 3), QTime(14, 5, 9)));
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherungen = ordner.filePath(QStringLiteral("sicherungen"));
        QVERIFY(QDir().mkpath(sicherungen));
        int starts = 0;
        for (const QString& name : namen) {
            const QString sicherung = QDir(sicherungen).filePath(name);
            // The keyword is the name of the backup itself, so the restored catalogue shows at the
            // end which backup it came from.
            QVERIFY(sicherungMitInhalt(sicherung, name));
            // The run of the start that made it, stamped by the clock of its name.
            QVERIFY(SqlSonde(sicherung).ausfuehren(
                    QStringLiteral("INSERT INTO programmlauf (id, version) VALUES (%1, 'x')").arg(++starts)));
            // The modification time is set to agree with the name. Name and file time then both
            // mislead in the mixed row, and only the count of starts in programmlauf gives the
            // right order.
            QFile datei(sicherung);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(Sicherungsfolge::namenszeit(sicherung), QFileDevice::FileModificationTime));
        }
        // The catalogue is damaged before the first attempt to open it, so the start begins with a
        // failed opening and its kind of failure, as it would for a user.
        std::optional<Database> db(std::in_place, pfad);
        QVERIFY(beschaedigterKatalog(pfad));
        QString fehler;
        bool offen = db->oeffnen(&fehler);
        QVERIFY(!offen);
        const QString befund;
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::knopf(QStringLiteral("Sicherung zurückholen")));
        // Both messages have to come, the warning about the quick check and the note about the
        // restore, so they are announced before beimStart runs.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Schnellprüfung der Datenbank")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Sicherung zurückgeholt: ")));
        // The real question is passed in as the function that asks, so box, decision and restore
        // are tested together. The braces carry how the opening went: result, message, finding and
        // kind of failure.
        const Rueckholung::Ausgang ausgang = Rueckholung::beimStart(
                db, ordner.path(), QString(), &Katalogfrage::fragen, {offen, fehler, befund, db->oeffnenFehlerart()});
        QVERIFY(ausgang.gefragt);
        QVERIFY(!ausgang.beenden);
        QCOMPARE(antworten.gesehen.size(), 1);
        const QString text = antworten.gesehen.first().text;
        QVERIFY2(text.contains(QStringLiteral("„%1“").arg(angeboten)), qPrintable(text));
        // The two phrases exclude each other: "neueste" stands in the box exactly when the time
        // does not lie in the future, and the remark about the future exactly when it does.
        QCOMPARE(text.contains(QStringLiteral("neueste")), !zukunft);
        QCOMPARE(text.contains(QStringLiteral("Zeit in der Zukunft")), zukunft);
        // Checked for future backups only. A sentence about changes after a date that has not come
        // yet would tell the user nothing true about what is missing.
        QVERIFY2(!zukunft || !text.contains(QStringLiteral("Änderungen nach dem")), qPrintable(text));
        // The box named where the damaged catalogue went, and it is there.
        const QStringList beiseite = QDir(ordner.path()).entryList({QStringLiteral("vesperon_beschaedigt_*.sqlite3")},
                                                                   QDir::Files);
        QCOMPARE(beiseite, QStringList{QStringLiteral("vesperon_beschaedigt_20261103-140509.sqlite3")});
        QVERIFY2(text.contains(QStringLiteral("als „%1“ im Datenordner beiseitegelegt").arg(beiseite.first())),
                 qPrintable(text));
        QVERIFY(ausgang.oeffnung.offen);
        // The keyword in the restored catalogue proves that the backup named in the box is also
        // the one that was copied in.
        QCOMPARE(SqlSonde(pfad).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = '%1'").arg(angeboten)).toInt(),
                 1);
    }

    // A lock another program holds while the catalogue is checked is no
    // damage: the check says it could not read, and the start offers no
    // restore and leaves every file as it was.
    void sperreWaehrendDerPruefung()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(sicherungMitInhalt(pfad, QStringLiteral("Erntedank")));
        const QString sicherungen = ordner.filePath(QStringLiteral("sicherungen"));
        QVERIFY(QDir().mkpath(sicherungen));
        // A usable backup is at hand, so an offer would be possible. That none is made must be due
        // to the kind of failure, not to a lack of backups.
        QVERIFY(sicherungMitInhalt(QDir(sicherungen).filePath(QStringLiteral("vesperon_20261101-080000.sqlite3")),
                                   QStringLiteral("Aelter")));
        std::optional<Database> db(std::in_place, pfad);
        QVERIFY(db->oeffnen());
        // A connection of its own stands for the other program. Its open transaction keeps the
        // catalogue locked while the check reads.
        SqlSonde fremd(pfad);
        QVERIFY(fremd.ausfuehren(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(fremd.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('offen')")));
        // The flag separates "could not be read" from a real finding. Without it the caller would
        // have to take the text about the lock for damage.
        bool nichtLesbar = false;
        const QString befund = db->schnellpruefung(&nichtLesbar);
        QVERIFY(nichtLesbar);
        QVERIFY2(befund.contains(QLatin1String("locked")), qPrintable(befund));

        // What the start does with it: the catalogue counts as not opened
        // for a reason that is no damage.
        DialogAntworten antworten;
        // The result of the check is handed over as a failed opening with no finding and the kind
        // Keiner. No answer is queued, because no box may appear.
        const Rueckholung::Ausgang ausgang = Rueckholung::beimStart(
                db, ordner.path(), QString(), &Katalogfrage::fragen, {false, befund, QString(), Sqlitefehler::Art::Keiner});
        QVERIFY(!ausgang.gefragt);
        QVERIFY(!ausgang.beenden);
        QVERIFY(antworten.gesehen.isEmpty());
        // Lifts the lock before the files are looked at, and takes back the keyword 'offen', so
        // the count below is 1, for 'Erntedank' alone.
        QVERIFY(fremd.ausfuehren(QStringLiteral("ROLLBACK")));
        // The list covers the data folder itself and not the folder of the backups. A catalogue
        // set aside, a working copy or a note with this beginning would show up in it.
        QCOMPARE(QDir(ordner.path()).entryList({QStringLiteral("vesperon*")}, QDir::Files),
                 QStringList{QStringLiteral("vesperon.sqlite3")});
        QCOMPARE(SqlSonde(pfad).wert(QStringLiteral("SELECT COUNT(*) FROM tag")).toInt(), 1);
        QVERIFY(protokollZeilen(ordner.path()).isEmpty());
    }

    // A copy of the catalogue (a restore's working copy, a raw copy) costs
    // no more than the data it keeps: holes and blocks of zeros stay holes,
    // and the copy reads back byte for byte as the file.
    void kopieSchreibtKeineLoecherAus_data()
    {
        // Each offset stands for one piece of real data; everything between the pieces up to
        // laenge is a hole, or zeros where nullenGeschrieben is set.
        QTest::addColumn<QList<qint64>>("daten"); // offsets of 4 KiB of data each
        QTest::addColumn<qint64>("laenge");
        QTest::addColumn<bool>("nullenGeschrieben");
        const qint64 mib = 1 << 20;
        QTest::newRow("nur ein Loch") << QList<qint64>{} << 256 * mib << false;
        QTest::newRow("Daten, Loch, Daten, Loch") << QList<qint64>{0, 100 * mib} << 200 * mib << false;
        QTest::newRow("Daten am Ende") << QList<qint64>{255 * mib - 4096} << 255 * mib << false;
        // These zeros are really written, so the source has no hole for the file system to report.
        // The copy can only save the space by looking at the content of the blocks.
        QTest::newRow("geschriebene Nullen") << QList<qint64>{0} << 32 * mib << true;
        QTest::newRow("klein") << QList<qint64>{0} << qint64(4096) << false;
    }

    void kopieSchreibtKeineLoecherAus()
    {
        QFETCH(QList<qint64>, daten);
        QFETCH(qint64, laenge);
        QFETCH(bool, nullenGeschrieben);
        QTemporaryDir ordner;
        const QString quelle = ordner.filePath(QStringLiteral("quelle"));
        {
            QFile f(quelle);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Writes 1 MiB at a time until the length is reached, 32 rounds for the one row that
            // asks for it.
            if (nullenGeschrieben) {
                const QByteArray nullen(1 << 20, '\0');
                while (f.size() < laenge)
                    QCOMPARE(f.write(nullen), qint64(nullen.size()));
            }
            // Extends the file without writing, which leaves a hole where the file system supports
            // it. In the row with written zeros the length is already right and nothing changes.
            // Done before the data, so the offsets lie inside the file.
            QVERIFY(f.resize(laenge));
            for (const qint64 stelle : daten) {
                QVERIFY(f.seek(stelle));
                QCOMPARE(f.write(QByteArray(4096, 'd')), qint64(4096));
            }
        }
        const QString ziel = ordner.filePath(QStringLiteral("ziel"));
        QString fehler;
        QVERIFY2(Dateitausch::dauerhaftKopieren(quelle, ziel, &fehler), qPrintable(fehler));
        // A hole at the end has to count in the length. A copy that only skips ahead over it would
        // end after the last written block, and "nur ein Loch" would be 0 bytes long.
        QCOMPARE(QFileInfo(ziel).size(), laenge);
        QCOMPARE(dateiLesen(ziel), dateiLesen(quelle));
        // The size says nothing about the space used, so the allocated blocks are counted, in
        // units of 512 bytes. Allowed are 1 MiB per piece of data plus 64 KiB: 65536 bytes for
        // "nur ein Loch" with its 256 MiB, and 1114112 bytes for the 32 MiB of written zeros.
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(ziel).constData(), &st), 0);
        // The data and a block of the file system around each piece.
        QVERIFY2(qint64(st.st_blocks) * 512 <= daten.size() * (qint64(1) << 20) + 65536,
                 qPrintable(QString::number(qint64(st.st_blocks) * 512)));
    }

    // A restore without room on the catalogue's disk, with Qt's own
    // catalogue of the interface language installed (its words for "no
    // space left" differ from the system's): the box says the disk is full
    // and names its folder, in every language.
    void rueckholenOhneRaumInDerSprache_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void rueckholenOhneRaumInDerSprache()
    {
        QFETCH(QString, sprache);
        QTemporaryDir basis;
        const QString datenordner = basis.filePath(QStringLiteral("daten"));
        // Only the data folder lies on the small disk. The backup is made outside it, so its size
        // is not limited by the space that the restore is to run out of.
        VollerDatentraeger platte(datenordner, 2 * 1024);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherung = basis.filePath(QStringLiteral("vesperon_20261101-080000.sqlite3"));
        QVERIFY(sicherungMitInhalt(sicherung, QStringLiteral("Zurueckgeholt")));
        {
            SqlSonde s(sicherung);
            // Adds 400 keywords. Each has 400 hex digits from 200 random bytes besides its number,
            // so the backup grows by more than 160000 bytes that are no zeros and cannot be left
            // out as holes.
            QVERIFY(s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 400) INSERT INTO tag (name) SELECT 'wort-' || i || "
                                                "hex(randomblob(200)) FROM n")));
        }
        QVERIFY(sicherungMitInhalt(katalog, QStringLiteral("Jetzt")));
        std::optional<Database> db(std::in_place, katalog);
        QVERIFY(db->oeffnen());
        // The catalogue already exists and is open before the disk is filled. What is freed again
        // has to stay too little for the backup, or the restore would succeed.
        QVERIFY(platte.fuellen());
        QVERIFY(platte.freigeben(32 * 1024));
        Sprachkatalog programm(sprache);
        QTranslator qt;
        // Looks in Qt's own folder first and then in the resources of the program. English may be
        // without a file, since Qt's built-in texts are English already.
        QVERIFY(qt.load(QStringLiteral("qtbase_") + sprache, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                || qt.load(QStringLiteral("qtbase_") + sprache, QStringLiteral(":/qt_uebersetzung"))
                || sprache == QLatin1String("en"));
        QCoreApplication::installTranslator(&qt);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("konnte nicht zurückgeholt werden")));
        QString grund;
        QString liegt;
        const bool geholt = Rueckholung::zurueckholen(db, sicherung, QString(), QDateTime(QDate(2026, 12, 15), QTime(8, 0)),
                                                      &grund, &liegt);
        // The text is made while both translations are in force. The translator is then removed
        // before the first check that could end the method, so later tests do not run with it.
        const QString text = Oeffnungsworte::scheitern({sicherung, grund, liegt}, katalog);
        QCoreApplication::removeTranslator(&qt);
        QVERIFY(!geholt);
        QVERIFY2(text.contains(Speicherplatz::meldung(datenordner)), qPrintable(grund + QLatin1Char('|') + text));
        // The catalogue lies on the small disk, so its connection is closed before the disk is
        // cleared.
        db.reset();
        platte.leeren();
    }
};

// Supplies main with the application object that the boxes need. The Q_OBJECT class is declared in
// a source file, so the generated moc code has to be included after it; QTest finds the slots
// through that code.
QTEST_MAIN(TstRueckholung)
#include "tst_rueckholung.moc"
