/*
 * Runs the Zefania Bible import against temporary SQLite catalogues and checks what it stores,
 * what it reports and what it takes back. Small string builders assemble XML, a helper writes it
 * to a file, bibelImportieren() reads it, and the outcome is checked twice: through the
 * application's own Database, and through SqlSonde, which reads the catalogue file on a connection
 * of its own. Real translations are compared with the same file read by lesen(). The remaining
 * cases cover refused input, a full disk and a killed process, where a translation has to be
 * stored whole or not at all. The test class holds no state, so its slots do not depend on each
 * other's order.
 */
#include "app/speicherplatz.h"
#include "bible/bibelimport.h"
#include "bible/versifikation.h"
#include "bible/zefaniaparser.h"
#include "database/database.h"
#include "support/regressionszeilen.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"
#include "zefaniatestmittel.h"
#include "support/geschrieben.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

using namespace zefaniatest;

namespace {

// A small Zefania file in the test's folder; `buecher` goes inside XMLBIBLE.
QString schreiben(const QTemporaryDir& ordner, const QString& name, const QString& inhalt)
{
    // The path is returned even when the file could not be opened; the import under test then
    // meets a missing file. On success the QFile is destroyed, and so flushed and closed, before
    // the caller can hand the path to the import.
    const QString pfad = QDir(ordner.path()).filePath(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt.toUtf8());
    return pfad;
}

QString bibel(const QString& innen, const QString& information = QString())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE biblename=\"x\">%1%2</XMLBIBLE>")
        .arg(information, innen);
}

// The values go in unescaped, so callers must pass text that is already valid inside XML.
QString info(const QString& titel, const QString& sprache)
{
    return QStringLiteral("<INFORMATION><title>%1</title><language>%2</language></INFORMATION>").arg(titel, sprache);
}

// A chapter of n verses whose texts name their position.
QString kapitel(int c, int n)
{
    // Nothing is checked here on purpose: kapitel(0, 1) gives a chapter with an invalid number,
    // and n = 0 gives a chapter without verses. The text "K18 V9" tells a test which verse of the
    // file ended up at a place, whatever number the database gives it.
    QString s = QStringLiteral("<CHAPTER cnumber=\"%1\">").arg(c);
    for (int v = 1; v <= n; ++v)
        s += QStringLiteral("<VERS vnumber=\"%1\">K%2 V%1</VERS>").arg(v).arg(c);
    return s + QStringLiteral("</CHAPTER>");
}

// The name defaults to "B", which is what messages about left-out books then show. Passing
// QString() writes an empty bname attribute, not a missing one.
QString buch(int b, const QString& kapitelXml, const QString& name = QStringLiteral("B"))
{
    return QStringLiteral("<BIBLEBOOK bnumber=\"%1\" bname=\"%2\">%3</BIBLEBOOK>").arg(b).arg(name, kapitelXml);
}

// Looks a verse up by its place in the standard numbering, not by the file's. For a locked chapter
// the text comes back empty and `gesperrt` is set, so a test that must tell "locked" from "no such
// verse" has to pass the pointer.
QString text(Database& db, int werk, int b, int c, int v, bool* gesperrt = nullptr)
{
    return db.versTextLaden(werk, VersKoordinate{b, c, v}, nullptr, gesperrt);
}

// Opens a fresh connection to the catalogue file for each query, so it sees what has been
// committed, not what the application's connection may still hold in an open transaction.
int zahl(const QString& pfad, const QString& sql)
{
    SqlSonde s(pfad);
    return s.wert(sql).toInt();
}

// Goes through chapter and book to the translation, because a verse row knows only its chapter.
// There is no ORDER BY, which is why the comparison with the real files sorts both sides first.
QStringList gespeicherteTexte(const QString& pfad, int werk)
{
    SqlSonde s(pfad);
    return s.liste(QStringLiteral("SELECT v.text FROM vers v JOIN kapitel k ON k.id = v.kapitel_id "
                                  "JOIN buch b ON b.id = k.buch_id WHERE b.bibeltext_werk_id = %1").arg(werk));
}

// One real file imported into a fresh database, the log lines caught.
struct EchterImport
{
    // Members are built in the order they are declared, so `log` already listens when the
    // constructor body starts the import. The tests unpack the struct with auto& [pfad, t, log,
    // e], which binds by position: adding or moving a member breaks or silently swaps those names.
    explicit EchterImport(const QString& datei)
        : pfad(echteDatei(datei))
    {
        // With the real file absent nothing is imported and `e` keeps its initial state;
        // ECHT_IMPORTIEREN looks at `pfad` first and skips the test.
        if (!pfad.isEmpty() && t.offen())
            e = bibelImportieren(t.db(), pfad);
    }
    // Empty when the real file is not available on this machine.
    QString pfad;
    TestDatenbank t;
    Meldungsfaenger log;
    BibelImportErgebnis e;
};

// This has to be a macro. QSKIP and QVERIFY leave the function they are written in, so inside a
// helper function they would only end the helper and the test would go on with an import that
// never happened. It also declares the variable in the caller's scope, so it cannot stand as the
// single statement of an if.
#define ECHT_IMPORTIEREN(name, datei)                                                                                \
    EchterImport name(datei);                                                                                        \
    if (name.pfad.isEmpty())                                                                                         \
        QSKIP("Die Zefania-Testdateien fehlen.");                                                                    \
    QVERIFY(name.e.werkId >= 0)

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name without it. The QFETCH names and types must match the columns added
// there, otherwise the test aborts at run time.
class TstZefaniaimport : public QObject
{
    Q_OBJECT

private slots:
    // The verse counts are those of each file, not of one common canon: 31171 for Luther 1912 and
    // 31102 for the King James file. `zaehlung` is the numbering the import is expected to
    // recognise.
    void echteDateienOhneVerlust_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<QString>("zaehlung");  // empty: not pinned
        QTest::newRow("Luther 1912") << "de-luther1912.xml" << 31171 << "LUTH" << "standard";
        QTest::newRow("Elberfelder") << "de-elberfelder1905-notes.xml" << 31171 << "ELBE" << "standard";
        // The empty last column skips two checks for this file: the one on the recognised
        // numbering and the block that demands a silent import.
        QTest::newRow("Luther 1545 Strongs") << "de-luther1545-strongs.xml" << 31170 << "LUTH" << "";
        QTest::newRow("King James") << "en-kjv-pce.xml" << 31102 << "KING" << "englisch";
        QTest::newRow("Rumaenisch") << "ro-cornilescu.xml" << 31102 << "ROMA" << "englisch";
        QTest::newRow("Ukrainisch") << "uk-version.xml" << 31102 << "UKRA" << "englisch";
        QTest::newRow("Synodal") << "ru-synodal.xml" << 31352 << "RUSS" << "englisch";
    }
    // Compares what is stored with what lesen() finds in the same file, so a lost, doubled or
    // altered verse fails even where the import itself reports nothing.
    void echteDateienOhneVerlust()
    {
        QFETCH(QString, datei);
        QFETCH(int, verse);
        QFETCH(QString, kuerzel);
        QFETCH(QString, zaehlung);
        ECHT_IMPORTIEREN(i, datei);
        auto& [pfad, t, log, e] = i;
        QCOMPARE(e.meldung, QString());
        QCOMPARE(t->bibeltextWerkeLaden().value(0).kuerzel, kuerzel);
        if (!zaehlung.isEmpty())
            QCOMPARE(t->werkZaehlung(e.werkId), zaehlung);

        // The checks go from coarse to fine: number of verses, then words, then the complete
        // texts. The first one to fail already hints at whether verses are missing or only their
        // text differs.
        QStringList gespeichert = gespeicherteTexte(t.pfad(), e.werkId);
        QStringList erwartet = lesen(pfad).alle;
        QCOMPARE(gespeichert.size(), qsizetype(verse));
        QCOMPARE(woerter(gespeichert), woerter(erwartet));
        // Sorting takes the position out of the comparison, because the query promises no order
        // and renumbering may have moved verses. Duplicates still count, since both lists keep
        // every entry.
        gespeichert.sort();
        erwartet.sort();
        QVERIFY(gespeichert == erwartet);

        // A file that already counts like the standard must pass through untouched: no line from
        // the import in the log, no locked chapter, and no verse that carries a second number of
        // its own.
        if (zaehlung == QLatin1String("standard")) {
            QCOMPARE(log.bibelimport(log.info + log.warnungen), QStringList());
            QCOMPARE(e.sperren.size(), 0);
            QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers WHERE alternative_kapitelnummer IS NOT NULL")), 0);
        }
        // The old spelling with two capitals in "GOtt" has to survive; the importer may tidy
        // whitespace but not letters.
        if (datei.startsWith(QLatin1String("de-luther1545")))
            QCOMPARE(text(t.db(), e.werkId, 1, 1, 1), QStringLiteral("Am Anfang schuf GOtt Himmel und Erde."));
    }

    void englischeZaehlung_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("King James") << "en-kjv-pce.xml";
        QTest::newRow("Rumaenisch") << "ro-cornilescu.xml";
    }
    // Both files use the English numbering, so the same expectations hold for both: verses move to
    // their standard places, the file's own numbers stay available for display, and chapters that
    // cannot be worked out are locked instead of being shown at a wrong place.
    void englischeZaehlung()
    {
        QFETCH(QString, datei);
        ECHT_IMPORTIEREN(i, datei);
        auto& [pfad, t, log, e] = i;
        // The complete list is compared, so one more info line from the import fails the test as
        // well. Any change to the recognition marks or to the number of moved verses has to be
        // repeated here.
        QCOMPARE(log.bibelimport(log.info),
                 QStringList{QStringLiteral(
                     "Bibelimport: abweichende Versifikation erkannt (Joel hat 3 Kapitel statt 4, Maleachi hat ein "
                     "4. Kapitel, Psalm 3 hat 8 Verse statt 9, Apostelgeschichte 19 hat 41 Verse statt 40, "
                     "2. Korinther 13 hat 14 Verse statt 13, 3. Johannes hat 14 Verse statt 15, Offenbarung 12 hat "
                     "17 Verse statt 18). 1847 Verse auf die Standardzählung umgerechnet.")});
        // One warning covers the whole book. The chapters 4–7 and 11–13 are 4 + 3 = 7, the same
        // number that e.sperren must hold below. Only the beginning is pinned; the reasons after
        // the first are left free.
        const QStringList warnungen = log.bibelimport(log.warnungen);
        QCOMPARE(warnungen.size(), 1);
        QVERIFY2(warnungen.first().startsWith(QStringLiteral(
                     "Bibelimport: 1 Buch/Bücher ohne nachrechenbare Zuordnung, gesperrt werden 7 Kapitel "
                     "(1. Chronik 4–7, 11–13). Gründe: 13 (Standardstelle 6,67 gibt es nicht")),
                 qPrintable(warnungen.first()));
        QCOMPARE(e.sperren.size(), 7);
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers_konkordanz")), 0);
        const Gelesen g = lesen(pfad);
        // 2 Kings shows every chapter: English 11:21 opens the standard's
        // chapter 12, and 15:38 is the last verse of chapter 15.
        for (const auto& [kapitel, vers, englisch] : {std::array<int, 3>{12, 1, 1121}, std::array<int, 3>{12, 22, 1221},
                                                       std::array<int, 3>{15, 38, 1538}, std::array<int, 3>{10, 36, 1036}}) {
            // Starts out as true, so the check that follows proves that the call itself cleared
            // it. The third number packs the file's place as chapter * 100 + verse: 1121 / 100 =
            // 11 and 1121 % 100 = 21, which works as long as verses stay below 100.
            bool gesperrt = true;
            QCOMPARE(text(t.db(), e.werkId, 12, kapitel, vers, &gesperrt),
                     g.texte.value(schluessel(12, englisch / 100, englisch % 100)));
            QVERIFY(!gesperrt);
        }
        // Here the flag starts as false, the other way round, so that true can only come from the
        // call. Chapter 6 of 1 Chronicles is among the seven locked ones, hence the empty text.
        bool gesperrt = false;
        QCOMPARE(text(t.db(), e.werkId, 13, 6, 1, &gesperrt), QString());
        QVERIFY(gesperrt);
        // Joel has three chapters in the file and four in the standard, so the file's 3:1 is
        // stored at 4:1. Asking for the display place of 4:1 must lead back to 3:1, the number a
        // reader of this translation knows.
        QCOMPARE(text(t.db(), e.werkId, 29, 4, 1), g.texte.value(schluessel(29, 3, 1)));
        VersKoordinate anzeige;
        QVERIFY(t->anzeigeKoordinateVon(e.werkId, VersKoordinate{29, 4, 1}, false, &anzeige));
        QCOMPARE((std::array<int, 2>{anzeige.kapitelnummer, anzeige.versnummer}), (std::array<int, 2>{3, 1}));
    }

    // The Synodal file needs three different treatments side by side: verses moved to standard
    // places (Malachi), redirections in vers_konkordanz (Proverbs 13), and locked chapters where
    // neither works out.
    void russischeSynodalzaehlung()
    {
        ECHT_IMPORTIEREN(i, QStringLiteral("ru-synodal.xml"));
        auto& [pfad, t, log, e] = i;
        QCOMPARE(e.meldung, QString());
        QCOMPARE(log.bibelimport(log.info).filter(QStringLiteral("ausgelassen")), QStringList());
        // 42 rows are six fewer than the 48 a Russian file without these chapters gets in
        // russischeUmleitungen. Malachi has none, because its verses are really moved: the
        // standard's 3:19 to 3:24 are exactly six verses.
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers_konkordanz")), 42);
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers_konkordanz WHERE standard_buchnummer = 39")), 0);
        // The count and the text below describe the same list: 2 + 3 + 2 + 2 + 3 + 3 = 15
        // chapters. The book names come out in Russian because the language of the file is passed
        // along.
        QCOMPARE(e.sperren.size(), 15);
        QCOMPARE(Versifikation::sperrlisteText(e.sperren, e.sprache),
                 QStringLiteral("Иисус Навин 23–24; 4 Царств 14–16; 2 Паралипоменон 35–36; Иов 41–42; Притчи 3–5; "
                                "Даниил 12–14"));
        const Gelesen g = lesen(pfad);
        // The stored verses of Proverbs 13 keep the file's numbers, and the redirection makes the
        // standard's verse 14 show the file's verse 15. Compare the Ukrainian test, where the same
        // place must not be redirected.
        QCOMPARE(text(t.db(), e.werkId, 20, 13, 14), g.texte.value(schluessel(20, 13, 15)));
        bool gesperrt = false;
        QCOMPARE(text(t.db(), e.werkId, 20, 4, 1, &gesperrt), QString());
        QVERIFY(gesperrt);
        // Malachi's fourth chapter of the file sits on the standard 3:19-24.
        QCOMPARE(text(t.db(), e.werkId, 39, 3, 19), g.texte.value(schluessel(39, 4, 1)));
        // The last of the six moved verses: the standard's 3:24 has to be displayed as 4:6, since
        // 4:1 sits on 3:19.
        VersKoordinate anzeige;
        QVERIFY(t->anzeigeKoordinateVon(e.werkId, VersKoordinate{39, 3, 24}, false, &anzeige));
        QCOMPARE((std::array<int, 2>{anzeige.kapitelnummer, anzeige.versnummer}), (std::array<int, 2>{4, 6}));
        // Chapters for display follow the file's own division. Its Psalm 9 spans the standard's
        // Psalms 9 and 10, which gives 21 + 18 = 39 verses in one chapter.
        QCOMPARE(t->anzeigeVerseLaden(e.werkId, 19, 9).size(), 39);
        // The statement names `b` before anything defines it; replace() then puts the joins to
        // chapter and book in front of WHERE, and only the result is run. It counts the verses in
        // the Psalms that carry a chapter number of the file beside the standard one.
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers WHERE alternative_kapitelnummer IS NOT NULL "
                                               "AND b.standard_buchnummer = 19").replace(
                                   QStringLiteral("FROM vers WHERE"),
                                   QStringLiteral("FROM vers JOIN kapitel k ON k.id = vers.kapitel_id JOIN buch b ON "
                                                  "b.id = k.buch_id WHERE"))),
                 2390);

        // The repairs at start-up find nothing left to do.
        QVERIFY(t->konkordanzUndSperrenAbgleichen());
        // Both repairs must be repeatable without effect: the 42 redirections and 15 locks checked
        // after the import still stand, and no operations log has been created. A repair that
        // disagreed with the import would change the catalogue behind the user's back at the next
        // start.
        QVERIFY(t->buchsperrenAufKapitelVerkleinern());
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers_konkordanz")), 42);
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM bibeltext_sperrkapitel")), 15);
        QVERIFY(!QFile::exists(QDir(t.ordner()).filePath(QStringLiteral("betriebsprotokoll.txt"))));
    }

    // This file names Russian as its language but mostly counts like the standard. The language
    // alone must therefore not bring in the full set of Russian redirections; the chapters
    // actually present decide which ones are dropped.
    void ukrainischMitRussischerSprachangabe()
    {
        ECHT_IMPORTIEREN(i, QStringLiteral("uk-version.xml"));
        auto& [pfad, t, log, e] = i;
        QCOMPARE(log.bibelimport(log.info).filter(QStringLiteral("russischen Umleitungen")),
                 QStringList{QStringLiteral("Bibelimport: 29 von 48 russischen Umleitungen ausgelassen, weil die "
                                            "Übersetzung diese Kapitel wie der Standard zählt.")});
        // The two rows are the standard's 3 John 1:15 and Revelation 12:18. Both lie one verse
        // beyond the 14 and 17 verses of the English count that the message in englischeZaehlung
        // names. Sorting by book number is enough here because the two rows belong to different
        // books.
        SqlSonde s(t.pfad());
        QCOMPARE(s.liste(QStringLiteral("SELECT standard_buchnummer || ' ' || standard_kapitelnummer || ':' || "
                                        "standard_versnummer FROM vers_konkordanz ORDER BY standard_buchnummer")),
                 (QStringList{QStringLiteral("64 1:15"), QStringLiteral("66 12:18")}));
        // The file's verse 14 stays verse 14. With the redirection of the Synodal text it would
        // wrongly show verse 15.
        QCOMPARE(text(t.db(), e.werkId, 20, 13, 14), lesen(pfad).texte.value(schluessel(20, 13, 14)));
    }

    // All imports in this test go into one catalogue, so the indexes 0, 1 and 2 in
    // bibeltextWerkeLaden() depend on the order of the imports below.
    void kleineDateien()
    {
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());

        // No INFORMATION: the file name is the title, books get standard names.
        const BibelImportErgebnis ohne = bibelImportieren(
            t.db(), schreiben(ordner, QStringLiteral("Meine Bibel.v2.xml"),
                              bibel(buch(1, kapitel(1, 2), QString()) + buch(2, kapitel(1, 1), QStringLiteral("  ")))));
        QCOMPARE(ohne.meldung, QString());
        BibeltextWerkInfo werk = t->bibeltextWerkeLaden().value(0);
        // Only the last suffix is taken off the file name: "Meine Bibel.v2.xml" becomes "Meine
        // Bibel.v2". The abbreviation is then formed from that title, giving "MEIN".
        QCOMPARE(werk.titel, QStringLiteral("Meine Bibel.v2"));
        QCOMPARE(werk.sprache, QString());
        QCOMPARE(werk.kuerzel, QStringLiteral("MEIN"));
        const QList<BuchInfo> buecher = t->buecherLaden(ohne.werkId);
        // The first book has an empty name and the second a name of two spaces; both must count as
        // no name.
        QCOMPARE(buecher.value(0).name, QStringLiteral("1. Mose"));
        QCOMPARE(buecher.value(1).name, QStringLiteral("2. Mose"));

        // A blank title keeps the file name; a blank language stays empty.
        const BibelImportErgebnis leer = bibelImportieren(
            t.db(), schreiben(ordner, QStringLiteral("1912.xml"),
                              bibel(buch(1, kapitel(1, 1)), info(QStringLiteral("  "), QStringLiteral(" ")))));
        werk = t->bibeltextWerkeLaden().value(1);
        // The title falls back to "1912", which contains no letter, so there is nothing to build
        // an abbreviation from and it stays empty.
        QCOMPARE(werk.titel, QStringLiteral("1912"));
        QCOMPARE(werk.kuerzel, QString());
        QCOMPARE(leer.sprache, QString());

        // Verse texts: display numbers, inline elements, notes and breaks.
        const QString verse = QStringLiteral(
            "<CHAPTER cnumber=\"1\">"
            "<VERS vnumber=\"1\">(10:2) Worte</VERS>"
            "<VERS vnumber=\"2\">(10:3)</VERS>"
            "<VERS vnumber=\"3\">Vor<STYLE css=\"x\">Mitte<STYLE>innen</STYLE></STYLE>nach</VERS>"
            "<VERS vnumber=\"4\">eins<BR/>zwei<NOTE>Fußnote <STYLE>weg</STYLE></NOTE> drei<XREF>1Mo 1,1</XREF></VERS>"
            "<VERS vnumber=\"5\"><gr str=\"1\">Wort</gr> <gr str=\"2\">für</gr>  \n  Wort</VERS>"
            "<VERS vnumber=\"0\">null</VERS>"
            "</CHAPTER>");
        // Verse 2 consists of nothing but its printed number "(10:3)", so no text remains and it
        // is not stored. In verse 4 the break becomes a space while note and cross reference
        // vanish with their contents, leaving "eins zwei drei". In verse 3 the nested parts join
        // without a gap.
        const BibelImportErgebnis v = bibelImportieren(
            t.db(), schreiben(ordner, QStringLiteral("v.xml"), bibel(buch(43, verse), info(QStringLiteral("Lutherbibel"), QStringLiteral("DE")))));
        // The verse numbered 0 is not taken, and the summary says so.
        QCOMPARE(v.meldung, QStringLiteral("1 Vers(e) ohne gültige Versnummer wurden nicht übernommen."));
        QCOMPARE(t->bibeltextWerkeLaden().value(2).kuerzel, QStringLiteral("LUTH"));
        // Chapter 10 exists only in the printed number "(10:2)" of verse 1. The display finds the
        // verse under it and still reports the place it is stored at, 1:1.
        QStringList gelesen;
        for (const AnzeigeVersInfo& a : t->anzeigeVerseLaden(v.werkId, 43, 10))
            gelesen << QStringLiteral("%1:%2 %3").arg(a.kapitelnummer).arg(a.versnummer).arg(a.text);
        QCOMPARE(gelesen, QStringList{QStringLiteral("1:1 Worte")});
        // Read by stored place, the chapter shows verses 1, 3, 4 and 5: verse 2 was empty and the
        // verse numbered 0 was refused.
        QStringList alle;
        for (const VersInfo& a : t->verseLaden(v.werkId, 43, 1))
            alle << QStringLiteral("%1 %2").arg(a.versnummer).arg(a.text);
        QCOMPARE(alle, (QStringList{QStringLiteral("1 Worte"), QStringLiteral("3 VorMitteinnennach"),
                                    QStringLiteral("4 eins zwei drei"), QStringLiteral("5 Wort für Wort")}));
    }

    // Whitespace is simplified over the whole verse as written, across
    // inline elements, breaks, references and every kind of Unicode space.
    void verstextLeerraum_data()
    {
        // The values are raw XML that goes between the verse tags, so references such as &#x20;
        // reach the importer unresolved and are decoded by the XML reader.
        QTest::addColumn<QString>("vers");  // inside VERS
        QTest::addColumn<QString>("text");  // empty: no verse stored
        QTest::newRow("Tab und Zeilen") << "\t Am\tAnfang\r\n\n  schuf \t" << "Am Anfang schuf";
        // A no-break space, an ideographic space, a line separator and thin spaces all count as
        // whitespace, at the edges as well as between words.
        QTest::newRow("Unicode-Leerraum") << QStringLiteral("\u00a0Gott\u3000sprach\u2028es\u202f\u00a0werde\u2009")
                                          << "Gott sprach es werde";
        QTest::newRow("Zeichenreferenzen") << "&#x20;Licht&#9;&#10;und&#xA0;" << "Licht und";
        // Whitespace inside and outside the elements forms one run, but elements add none of their
        // own: "fuer" and "Wort" touch in the file and so stay joined as "fuerWort".
        QTest::newRow("ueber Elemente") << "  <gr str=\"1\"> Wort </gr>  <gr str=\"2\">\n</gr> <gr>fuer</gr>Wort<gr> </gr>"
                                        << "Wort fuerWort";
        // A break counts as whitespace, so it separates words, collapses with its neighbours and
        // disappears at the edges of the verse.
        QTest::newRow("Umbruch") << "<BR/>eins<BR/><BR/>zwei<BR/>" << "eins zwei";
        QTest::newRow("Umbruch ohne Leerraum") << "a<BR/>b" << "a b";
        // A note leaves nothing behind, not even a gap: the single space after "eins" comes from
        // the text around it, and the blank inside XREF does not separate "zwei" from "drei".
        QTest::newRow("Fussnote zwischen") << "eins <NOTE>x y</NOTE> zwei<XREF> </XREF>drei " << "eins zweidrei";
        // The blanks at the end of the CDATA section must be remembered until the "c" after it
        // arrives; tidying each piece alone would give "a bc".
        QTest::newRow("CDATA") << "<![CDATA[  a \n b  ]]>c" << "a b c";
        QTest::newRow("nur Leerraum") << " \t<BR/><gr> </gr>\u00a0" << "";
        // Characters beyond 16 bits take two units in a QString. Handling units one by one must
        // neither split such a pair nor take half of it for whitespace.
        QTest::newRow("Surrogatpaare") << QStringLiteral("\U0001D11E \t \U0001F600") << QStringLiteral("\U0001D11E \U0001F600");
        // The printed number must be recognised although whitespace precedes it, and the tabs
        // after it go as well.
        QTest::newRow("Anzeigenummer") << "\n (3:4)\t\tWorte  hier " << "Worte hier";
    }
    void verstextLeerraum()
    {
        QFETCH(QString, vers);
        QFETCH(QString, text);
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        // Verse 1 is always present, so the chapter is never empty, and a second verse without
        // text shows up as a missing entry in the list. No message is expected for that case: a
        // verse without text is left out silently.
        const QString inhalt = QStringLiteral("<CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">davor</VERS>"
                                              "<VERS vnumber=\"2\">%1</VERS></CHAPTER>").arg(vers);
        const BibelImportErgebnis e = bibelImportieren(t.db(), schreiben(ordner, QStringLiteral("l.xml"), bibel(buch(1, inhalt))));
        QCOMPARE(e.meldung, QString());
        QStringList erwartet{QStringLiteral("davor")};
        if (!text.isEmpty())
            erwartet << text;
        QCOMPARE(gespeicherteTexte(t.pfad(), e.werkId), erwartet);
    }

    // A chapter goes in by statements of many rows; a row the database
    // refuses (a verse number twice) takes the others of its statement to
    // one at a time, and every other verse keeps its text and numbering.
    void verseInMehrzeiligenAnweisungen_data()
    {
        // The counts are chosen so that the special verse lies at different points of a long
        // chapter. A change to how many rows one statement takes should be checked against these
        // numbers, or the cases may no longer straddle two statements.
        QTest::addColumn<int>("anzahl");        // verses 1..n
        QTest::addColumn<int>("doppelt");       // this number a second time at its place, 0: none
        QTest::addColumn<QList<int>>("anzeige");  // verses printed with their own "(c:v)"
        QTest::newRow("eine Anweisung ohne Anzeige") << 64 << 0 << QList<int>{};
        QTest::newRow("mehrere Anweisungen, Anzeige in einer") << 100 << 0 << QList<int>{70};
        QTest::newRow("Anzeige ueberall") << 7 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("doppelt ohne Anzeige") << 70 << 66 << QList<int>{};
        QTest::newRow("doppelt mit Anzeige daneben") << 70 << 3 << QList<int>{2, 69};
    }
    // Builds the file and the expected rows in the same loop, so both follow from the three
    // parameters. An expected row reads number|text|printed chapter|printed verse.
    void verseInMehrzeiligenAnweisungen()
    {
        QFETCH(int, anzahl);
        QFETCH(int, doppelt);
        QFETCH(QList<int>, anzeige);
        QString inhalt = QStringLiteral("<CHAPTER cnumber=\"5\">");
        QStringList erwartet;
        for (int v = 1; v <= anzahl; ++v) {
            // For v = 2 in the last row the file holds "(9:3) Vers 2" and the expected row is
            // "2|Vers 2|9|3". The printed verse is v + 1, so mixing up the two numbers cannot go
            // unnoticed. Verse 3 is doubled there and becomes "3|Vers 3 zweimal||".
            const bool mit = anzeige.contains(v);
            inhalt += QStringLiteral("<VERS vnumber=\"%1\">%2Vers %1</VERS>")
                          .arg(QString::number(v), mit ? QStringLiteral("(9:%1) ").arg(v + 1) : QString());
            // A second part under the same number joins the verse.
            erwartet << QStringLiteral("%1|Vers %1%4|%2|%3").arg(QString::number(v), mit ? QStringLiteral("9") : QString(),
                                                                mit ? QString::number(v + 1) : QString(),
                                                                v == doppelt ? QStringLiteral(" zweimal") : QString());
            // The second part follows directly after the first and carries no printed number, so
            // it must not wipe out the one of the first part.
            if (v == doppelt)
                inhalt += QStringLiteral("<VERS vnumber=\"%1\">zweimal</VERS>").arg(v);
        }
        inhalt += QStringLiteral("</CHAPTER>");
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        const BibelImportErgebnis e =
            bibelImportieren(t.db(), schreiben(ordner, QStringLiteral("m.xml"), bibel(buch(1, inhalt))));
        QVERIFY(e.werkId >= 0);
        // The summary must appear exactly when a number was doubled; an import of many verses with
        // printed numbers has nothing to report.
        QCOMPARE(e.meldung.isEmpty(), doppelt == 0);
        if (doppelt != 0)
            QVERIFY2(e.meldung.startsWith(QStringLiteral("1 Vers(e) standen unter derselben Nummer")), qPrintable(e.meldung));
        // In SQL, joining text with NULL gives NULL, so without ifnull() a verse without a printed
        // number would lose its whole line and not just the last two fields.
        SqlSonde s(t.pfad());
        QCOMPARE(s.liste(QStringLiteral("SELECT versnummer || '|' || text || '|' || ifnull(alternative_kapitelnummer, '') "
                                        "|| '|' || ifnull(alternative_versnummer, '') FROM vers ORDER BY versnummer")),
                 erwartet);
    }

    void kuerzelvorschlag_data()
    {
        // The rule shown by the rows: the first unbroken run of letters, at most four of them, in
        // capitals. Anything before it is skipped, and a short run is not filled up from the next
        // word: "(KJV) King" gives "KJV", not "KJVK". Letters of other scripts count, and a title
        // without letters gives an empty text.
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("lang") << "Lutherbibel" << "LUTH";
        QTest::newRow("kurz") << "  Il 2" << "IL";
        QTest::newRow("ohne Buchstaben") << "1912 – !" << "";
        QTest::newRow("kyrillisch") << "1. синодальный" << "СИНО";
        QTest::newRow("erste Folge") << "(KJV) King" << "KJV";
    }
    void kuerzelvorschlag()
    {
        QFETCH(QString, titel);
        QFETCH(QString, kuerzel);
        QCOMPARE(kuerzelVorschlag(titel), kuerzel);
    }

    // The abbreviation and the parked entries it takes back belong to the
    // import: refused at any of its writes, nothing of the translation stays
    // and the parked entry keeps waiting; let through, all of it is stored.
    void kuerzelGehoertZumImport_data()
    {
        // `verweigert` is the head of an SQL trigger, with timing, table and condition, which the
        // test completes with a body that aborts. Empty means that nothing is refused.
        QTest::addColumn<QString>("verweigert");
        QTest::addColumn<bool>("geparkt");
        QTest::newRow("nichts verweigert") << "" << false;
        QTest::newRow("nichts verweigert, geparkter Eintrag") << "" << true;
        // The condition on NEW.kuerzel limits the refusal to the write that really sets an
        // abbreviation; an update that leaves it NULL passes.
        QTest::newRow("Kuerzel verweigert")
                << "BEFORE UPDATE OF kuerzel ON bibeltext_werk WHEN NEW.kuerzel IS NOT NULL" << false;
        QTest::newRow("Kuerzel verweigert, geparkter Eintrag")
                << "BEFORE UPDATE OF kuerzel ON bibeltext_werk WHEN NEW.kuerzel IS NOT NULL" << true;
        // Taking back a parked entry ends with deleting its row, so refusing the delete stops the
        // import at a later write than the rows above.
        QTest::newRow("Wiederverbinden verweigert") << "BEFORE DELETE ON bibeltext_werk_geparkt" << true;
    }
    // The parked row and the trigger are put in before the import starts, through a second
    // connection, so that the import meets them as existing data.
    void kuerzelGehoertZumImport()
    {
        QFETCH(QString, verweigert);
        QFETCH(bool, geparkt);
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Title and language must equal those of the file written below, otherwise the import
        // would not recognise the entry as belonging to this translation.
        if (geparkt)
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk_geparkt (art, werk_titel, werk_sprache) "
                                                "VALUES ('parallelwerk', 'Lutherbibel', 'de')")));
        if (!verweigert.isEmpty())
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER verweigern %1 BEGIN SELECT RAISE(ABORT, 'verweigert'); "
                                                "END")
                                         .arg(verweigert)));
        const BibelImportErgebnis e = bibelImportieren(
                t.db(), schreiben(ordner, QStringLiteral("l.xml"),
                                  bibel(buch(1, kapitel(1, 3)) + buch(2, kapitel(1, 2)),
                                        info(QStringLiteral("Lutherbibel"), QStringLiteral("de")))));
        const bool ganz = verweigert.isEmpty();
        // The trigger refuses a single statement, yet the whole translation has to be gone.
        // Keeping the books and only losing the abbreviation would leave the catalogue half done.
        QCOMPARE(e.werkId > 0, ganz);
        // The result must not claim a reconnection that was rolled back with the rest.
        if (!ganz)
            QCOMPARE(e.wiederverbunden, 0);
        QCOMPARE(s.liste(QStringLiteral("SELECT titel || '/' || IFNULL(kuerzel, '-') FROM bibeltext_werk")),
                 ganz ? QStringList{QStringLiteral("Lutherbibel/LUTH")} : QStringList());
        // The file has 3 verses in the first book and 2 in the second, so 5 when all goes through.
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers")), ganz ? 5 : 0);
        // The parked entry is used up only by a complete import. After a refusal it must still be
        // there, so that a later attempt can take it back.
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM bibeltext_werk_geparkt")), geparkt && !ganz ? 1 : 0);
        if (!ganz)
            QVERIFY2(e.meldung.contains(QLatin1String("verweigert")) && e.meldung.endsWith(QLatin1String(
                             "Es wurde nichts gespeichert.")),
                     qPrintable(e.meldung));
    }

    void russischeUmleitungen_data()
    {
        // "RUM" begins like "RU" but stands for Romanian, so comparing only the first two letters
        // would give a Romanian Bible the Russian redirections.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("umleitungen");
        QTest::newRow("ru") << "ru" << 48;
        QTest::newRow("RU mit Leerzeichen") << " RU " << 48;
        QTest::newRow("kyrillisch") << "рус" << 48;
        QTest::newRow("rumaenisch") << "RUM" << 0;
        QTest::newRow("deutsch") << "DE" << 0;
    }
    // The file holds just three verses of Genesis. None of its chapters can show that a
    // redirection is unnecessary, so a Russian file keeps all 48.
    void russischeUmleitungen()
    {
        QFETCH(QString, sprache);
        QFETCH(int, umleitungen);
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        const BibelImportErgebnis e = bibelImportieren(
            t.db(), schreiben(ordner, QStringLiteral("r.xml"), bibel(buch(1, kapitel(1, 3)), info(QStringLiteral("R"), sprache))));
        // The language is reported without the surrounding blanks but otherwise as the file writes
        // it, so " RU " comes back as "RU", in capitals.
        QCOMPARE(e.sprache, sprache.trimmed().isEmpty() ? QString() : sprache.trimmed());
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers_konkordanz")), umleitungen);
    }

    // Proverbs 13 with 25 verses and Malachi 3 with 24 count like the standard, so their
    // redirections are dropped. Proverbs 18 has 25 verses where the standard has 24, so its
    // redirections stay. Chapters absent from the file keep theirs too.
    void russischeUmleitungenNurWoNoetig()
    {
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        Meldungsfaenger log;
        const QString innen = buch(20, kapitel(13, 25) + kapitel(18, 25)) + buch(39, kapitel(3, 24));
        const BibelImportErgebnis e = bibelImportieren(
            t.db(), schreiben(ordner, QStringLiteral("r.xml"), bibel(innen, info(QStringLiteral("R"), QStringLiteral("RUS")))));
        // 48 redirections minus the 18 left out gives 30; the log line below names the same two
        // numbers.
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers_konkordanz")), 30);
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers_konkordanz WHERE standard_buchnummer = 39 "
                                               "OR (standard_buchnummer = 20 AND standard_kapitelnummer = 13)")),
                 0);
        QCOMPARE(log.bibelimport(log.info).filter(QStringLiteral("russischen")),
                 QStringList{QStringLiteral("Bibelimport: 18 von 48 russischen Umleitungen ausgelassen, weil die "
                                            "Übersetzung diese Kapitel wie der Standard zählt.")});
        // Without a redirection the place shows its own verse, V14. In chapter 18 the redirection
        // is in force, and the standard's verse 8 shows the file's verse 9.
        QCOMPARE(text(t.db(), e.werkId, 20, 13, 14), QStringLiteral("K13 V14"));
        QCOMPARE(text(t.db(), e.werkId, 20, 18, 8), QStringLiteral("K18 V9"));
    }

    // A verse number given twice keeps every part: joined into the verse in
    // the file's order, and the summary counts such verses.
    void doppelteVersnummer_data()
    {
        // `doppelt` counts verses, not surplus parts: three parts under one number still count as
        // 1. `zeilen` is the number of verse rows left after joining.
        QTest::addColumn<QStringList>("verse");  // "number:text" in file order
        QTest::addColumn<int>("vers");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("doppelt");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("zweite Haelfte")
            << QStringList{QStringLiteral("3:Und Gott segnete den siebenten Tag."),
                           QStringLiteral("4:Dies ist die Geschichte von Himmel und Erde, da sie geschaffen wurden."),
                           QStringLiteral("4:Zur Zeit, als Gott der HERR Erde und Himmel schuf,"),
                           QStringLiteral("5:da war noch kein Strauch auf dem Felde.")}
            << 4
            << "Dies ist die Geschichte von Himmel und Erde, da sie geschaffen wurden. Zur Zeit, als Gott der HERR Erde "
               "und Himmel schuf,"
            << 1 << 3;
        // The parts need not be neighbours. Verse 2 stands between them, and the later parts still
        // find their way back to verse 1.
        QTest::newRow("drei Teile mit anderem dazwischen")
            << QStringList{QStringLiteral("1:a"), QStringLiteral("2:b"), QStringLiteral("1:c"), QStringLiteral("1:d")}
            << 1 << "a c d" << 1 << 2;
        QTest::newRow("zwei Verse doppelt")
            << QStringList{QStringLiteral("1:a"), QStringLiteral("1:b"), QStringLiteral("2:c"), QStringLiteral("2:d")}
            << 2 << "c d" << 2 << 2;
        // An empty second part adds neither a trailing space to the text nor a verse to the
        // summary.
        QTest::newRow("leerer Teil zaehlt nicht")
            << QStringList{QStringLiteral("1:a"), QStringLiteral("1:"), QStringLiteral("2:c")} << 1 << "a" << 0 << 2;
    }
    void doppelteVersnummer()
    {
        QFETCH(QStringList, verse);
        QFETCH(int, vers);
        QFETCH(QString, erwartet);
        QFETCH(int, doppelt);
        QFETCH(int, zeilen);
        QString kapitelXml = QStringLiteral("<CHAPTER cnumber=\"1\">");
        // Splits at the first colon only, so a verse text may contain colons itself. For "1:" the
        // rest is empty, which produces the empty part.
        for (const QString& v : verse) {
            const qsizetype doppelpunkt = v.indexOf(QLatin1Char(':'));
            kapitelXml += QStringLiteral("<VERS vnumber=\"%1\">%2</VERS>").arg(v.left(doppelpunkt), v.mid(doppelpunkt + 1));
        }
        kapitelXml += QStringLiteral("</CHAPTER>");
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        const BibelImportErgebnis e = bibelImportieren(t.db(), schreiben(ordner, QStringLiteral("d.xml"), bibel(buch(1, kapitelXml))));
        QVERIFY(e.werkId >= 0);
        QCOMPARE(text(t.db(), e.werkId, 1, 1, vers), erwartet);
        QCOMPARE(e.meldung, doppelt == 0 ? QString()
                                         : QStringLiteral("%1 Vers(e) standen unter derselben Nummer mehrfach in der "
                                                          "Datei; ihre Teile wurden in der Reihenfolge der Datei zu "
                                                          "einem Vers zusammengefügt.")
                                                   .arg(doppelt));
        // One row per verse number.
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers")), zeilen);
    }

    void fehlerhafteEingaben_data()
    {
        // `meldung` is the exact text, with %1 standing for the path, unless it starts with "^";
        // then it is a pattern, used where the column or line depends on the XML reader. `buecher`
        // is the number of books stored, and -1 demands that not a single row remains.
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("meldung");  // %1: the path
        QTest::addColumn<int>("buecher");       // -1: no translation row
        QTest::newRow("leer") << "" << "Die Datei ist keine Bibel im Zefania-Format: %1" << -1;
        QTest::newRow("kein XML") << "Hallo Welt" << "Die Datei ist keine Bibel im Zefania-Format: %1" << -1;
        QTest::newRow("andere Wurzel") << "<?xml version=\"1.0\"?><html><XMLBIBLE/></html>"
                                       << "Die Datei ist keine Bibel im Zefania-Format: %1" << -1;
        // The root is accepted in small letters. The books are not: the case "Buecher klein"
        // further down finds none and is refused.
        QTest::newRow("Wurzel klein") << QStringLiteral("<xmlbible>%1</xmlbible>").arg(buch(1, kapitel(1, 1))) << "" << 1;
        // The books left out are named.
        QTest::newRow("Buch 67") << bibel(buch(1, kapitel(1, 1)) + buch(67, kapitel(1, 1), QStringLiteral("Judit")))
                                 << "1 von 2 Büchern konnten nicht geparst werden (übersprungen): Judit – Bücher "
                                    "außerhalb der 66 Bücher werden nicht übernommen."
                                 << 1;
        // A book without a name is listed by its number. One sentence covers all books outside the
        // 66, and the count refers to all books in the file.
        QTest::newRow("Buch 67 ohne Namen")
            << bibel(buch(1, kapitel(1, 1)) + buch(67, kapitel(1, 1), QString()) + buch(68, kapitel(1, 1), QStringLiteral("Weisheit")))
            << "2 von 3 Büchern konnten nicht geparst werden (übersprungen): Buch 67, Weisheit – Bücher außerhalb der 66 "
               "Bücher werden nicht übernommen."
            << 1;
        // The first book under a number wins and the later one is dropped as a whole, even though
        // its chapter 2 does not occur in the first.
        QTest::newRow("Buch doppelt") << bibel(buch(1, kapitel(1, 1)) + buch(1, kapitel(2, 1)) + buch(2, kapitel(1, 1)))
                                      << "1 von 3 Büchern konnten nicht geparst werden (übersprungen): B – diese Bücher "
                                         "stehen doppelt in der Datei oder ließen sich nicht speichern."
                                      << 2;
        // Nothing of the 66 books is left out without a word.
        QTest::newRow("Vers ohne Nummer")
            << bibel(buch(1, QStringLiteral("<CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">a</VERS><VERS vnumber=\"0\">b</VERS>"
                                            "<VERS>c</VERS></CHAPTER>")))
            << "2 Vers(e) ohne gültige Versnummer wurden nicht übernommen." << 1;
        // Of the four chapters the second one numbered 1 and the one numbered 0 are dropped. Both
        // reasons share one sentence and one count.
        QTest::newRow("Kapitel doppelt oder ohne Nummer")
            << bibel(buch(1, kapitel(1, 1) + kapitel(1, 2) + kapitel(0, 1) + kapitel(2, 1)))
            << "2 Kapitel ohne gültige Kapitelnummer oder doppelt in ihrem Buch wurden nicht übernommen." << 1;
        // Nothing found, nothing stored: no translation without books.
        QTest::newRow("Buecher klein") << bibel(QStringLiteral("<biblebook bnumber=\"1\">%1</biblebook>").arg(kapitel(1, 1)))
                                       << "Keine Bücher in der Datei gefunden: %1. Es wurde nichts gespeichert." << -1;
        // With only a book outside the 66 nothing would remain to store, so this is a refusal and
        // not a summary of left-out books.
        QTest::newRow("nur Buch 67") << bibel(buch(67, kapitel(1, 1)))
                                     << "Keine Bücher in der Datei gefunden: %1. Es wurde nichts gespeichert." << -1;
        // A reading error anywhere takes the whole translation back.
        QTest::newRow("abgeschnitten") << bibel(buch(1, kapitel(1, 2))).left(120)
                                       << "XML-Fehler in Zeile 2: Die Datei endet vorzeitig, sie ist wohl abgeschnitten. "
                                          "Es wurde nichts gespeichert."
                                       << -1;
        // The last 40 characters are precisely the closing tags of verse, chapter, book and root
        // (7 + 10 + 12 + 11). The file thus ends right after the text of the last verse, when the
        // first book has long been read and must be taken back.
        QTest::newRow("abgeschnitten im zweiten Buch")
            << bibel(buch(1, kapitel(1, 2)) + buch(2, kapitel(1, 2))).chopped(40)
            << "XML-Fehler in Zeile 2: Die Datei endet vorzeitig, sie ist wohl abgeschnitten. Es wurde nichts gespeichert."
            << -1;
        QTest::newRow("nicht wohlgeformt") << bibel(buch(1, kapitel(1, 1)) + QStringLiteral("\n<BIBLEBOOK bnumber=\"2\"></CHAPTER>"))
                                           << "^XML-Fehler in Zeile 3, Spalte \\d+: Die Datei ist kein wohlgeformtes XML\\. "
                                              "Es wurde nichts gespeichert\\.$"
                                           << -1;
        // Each entity repeats the one before it ten times: a is 10 characters, b is 100, and f is
        // 1,000,000, so the verse would grow to three million from a file of a few hundred bytes.
        const QString bombe = QStringLiteral(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE XMLBIBLE [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
            "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>\n"
            "<XMLBIBLE><INFORMATION><title>Feindlich</title></INFORMATION>\n"
            "<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">&f;&f;&f;</VERS></CHAPTER></BIBLEBOOK>"
            "</XMLBIBLE>");
        // The expected message is the one for malformed XML, not the one for an overlong verse:
        // the reader has to stop the expansion before the text limit comes into play.
        QTest::newRow("Entitaetenbombe") << bombe
                                         << "^XML-Fehler in Zeile \\d+, Spalte \\d+: Die Datei ist kein wohlgeformtes XML\\. Es "
                                            "wurde nichts gespeichert\\.$"
                                         << -1;
        // Numbers no Bible has are refused with their place, before anything
        // walks up to them.
        const auto vers = [](const QString& nummer) {
            // Chapter 1 is valid, and the number under test comes in chapter 2. The refusal
            // therefore also has to take back verses that were already accepted, and the message
            // must name the right chapter.
            return bibel(buch(1, kapitel(1, 2) + QStringLiteral("<CHAPTER cnumber=\"2\"><VERS vnumber=\"%1\">x</VERS>"
                                                                "</CHAPTER>").arg(nummer)));
        };
        QTest::newRow("Vers 50000000") << vers(QStringLiteral("50000000"))
                                       << "Buch 1, Kapitel 2: Die Versnummer 50000000 liegt außerhalb von 1 bis 999. Es "
                                          "wurde nichts gespeichert."
                                       << -1;
        // The largest value of a signed 32-bit integer: it still converts, so only the range check
        // can stop it, and adding one to it would overflow.
        QTest::newRow("Vers 2147483647") << vers(QStringLiteral("2147483647"))
                                         << "Buch 1, Kapitel 2: Die Versnummer 2147483647 liegt außerhalb von 1 bis 999. "
                                            "Es wurde nichts gespeichert."
                                         << -1;
        // Too large for any built-in integer, so the message must quote the text of the file. It
        // is cut after 24 characters and marked with an ellipsis.
        QTest::newRow("Vers ueber 64 Bit") << vers(QStringLiteral("123456789012345678901234567890"))
                                           << "Buch 1, Kapitel 2: Die Versnummer 123456789012345678901234… liegt außerhalb "
                                              "von 1 bis 999. Es wurde nichts gespeichert."
                                           << -1;
        // The first number beyond the limit. Together with the next row it pins the boundary: 1000
        // refuses the file, 999 is stored. A number of 0 is milder, as that verse is merely left
        // out and counted.
        QTest::newRow("Vers 1000") << vers(QStringLiteral("1000"))
                                   << "Buch 1, Kapitel 2: Die Versnummer 1000 liegt außerhalb von 1 bis 999. Es wurde "
                                      "nichts gespeichert."
                                   << -1;
        QTest::newRow("Vers 999") << vers(QStringLiteral("999")) << "" << 1;
        QTest::newRow("Kapitel 1000") << bibel(buch(1, kapitel(1, 1)) + buch(2, kapitel(1000, 1)))
                                      << "Buch 2: Die Kapitelnummer 1000 liegt außerhalb von 1 bis 999. Es wurde nichts "
                                         "gespeichert."
                                      << -1;
        // Book 67 is only skipped, but a number outside 1 to 999 refuses the whole file. This
        // value does not fit into a signed 32-bit integer, so a careless conversion could turn it
        // into something else.
        QTest::newRow("Buch 4000000000") << bibel(buch(1, kapitel(1, 1)) + QStringLiteral("<BIBLEBOOK bnumber=\"4000000000\"/>"))
                                         << "Die Buchnummer 4000000000 liegt außerhalb von 1 bis 999. Es wurde nichts "
                                            "gespeichert."
                                         << -1;
        // One character more than the limit of 65536; the next row has exactly the limit and must
        // pass.
        QTest::newRow("Verstext zu lang")
            << bibel(buch(1, kapitel(1, 1) + QStringLiteral("<CHAPTER cnumber=\"2\"><VERS vnumber=\"7\">%1</VERS></CHAPTER>")
                                                  .arg(QString(65537, QLatin1Char('x')))))
            << "Buch 1, Kapitel 2, Vers 7: Der Verstext ist länger als 65536 Zeichen. Es wurde nichts gespeichert." << -1;
        QTest::newRow("Verstext genau 64 K")
            << bibel(buch(1, QStringLiteral("<CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">%1</VERS></CHAPTER>")
                                 .arg(QString(65536, QLatin1Char('x')))))
            << "" << 1;
        // Each piece has only 5 characters, but 20000 of them add up to 100000. The limit has to
        // hold for the verse as a whole and not for a single run of text.
        QTest::newRow("Verstext in vielen Stuecken zu lang")
            << bibel(buch(1, QStringLiteral("<CHAPTER cnumber=\"1\"><VERS vnumber=\"3\">%1</VERS></CHAPTER>")
                                 .arg(QStringLiteral("<STYLE>wort </STYLE>").repeated(20000))))
            << "Buch 1, Kapitel 1, Vers 3: Der Verstext ist länger als 65536 Zeichen. Es wurde nichts gespeichert." << -1;
    }
    void fehlerhafteEingaben()
    {
        QFETCH(QString, inhalt);
        QFETCH(QString, meldung);
        QFETCH(int, buecher);
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        // The file name is the same for all rows; the path is needed below to complete the
        // messages that name it.
        const QString pfad = schreiben(ordner, QStringLiteral("f.xml"), inhalt);
        const BibelImportErgebnis e = bibelImportieren(t.db(), pfad);
        if (meldung.startsWith(QLatin1Char('^')))
            QVERIFY2(QRegularExpression(meldung).match(e.meldung).hasMatch(), qPrintable(e.meldung));
        else
            QCOMPARE(e.meldung, meldung.contains(QLatin1String("%1")) ? meldung.arg(pfad) : meldung);
        // The returned id and the catalogue must agree: a refused file gives a negative id and no
        // translation row, and an accepted one gives exactly one.
        QCOMPARE(e.werkId >= 0, buecher >= 0);
        QCOMPARE(t->bibeltextWerkeLaden().size(), buecher < 0 ? 0 : 1);
        // On refusal the rows of books, chapters and verses are added up, so leftovers without a
        // translation row would be noticed as well.
        if (buecher >= 0)
            QCOMPARE(t->buecherLaden(e.werkId).size(), buecher);
        else
            QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT (SELECT COUNT(*) FROM buch) + (SELECT COUNT(*) FROM kapitel) "
                                                   "+ (SELECT COUNT(*) FROM vers)")),
                     0);
        // The reader's own words go to the operations log, not to the operator.
        if (QTest::currentDataTag() == QLatin1String("abgeschnitten")) {
            // The log holds the column too, which the message to the operator omits for a
            // truncated file.
            QFile protokoll(QDir(t.ordner()).filePath(QStringLiteral("betriebsprotokoll.txt")));
            QVERIFY(protokoll.open(QIODevice::ReadOnly));
            QVERIFY(QString::fromUtf8(protokoll.readAll())
                        .contains(QStringLiteral("[Bibeltext]  Bibelimport %1: XML-Fehler in Zeile 2, Spalte ").arg(pfad)));
        }
        // The order index is the book's place in the file. The skipped duplicate was the second,
        // so the next stored book has index 3 and a gap remains.
        if (QTest::currentDataTag() == QLatin1String("Buch doppelt"))
            QCOMPARE(t->buecherLaden(e.werkId).value(1).reihenfolgeIndex, 3);
    }

    // The folder belongs to a fresh test catalogue and nothing creates this name in it, so opening
    // fails before any XML is read.
    void dateiNichtLesbar()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString pfad = QDir(t.ordner()).filePath(QStringLiteral("fehlt.xml"));
        const BibelImportErgebnis e = bibelImportieren(t.db(), pfad);
        QCOMPARE(e.werkId, -1);
        QCOMPARE(e.meldung, QStringLiteral("Datei konnte nicht geöffnet werden: %1").arg(pfad));
    }

    // A catalogue on a full disk: the import stores nothing and says so in
    // German with what to do; SQLite's words go to the logs only. The disk
    // may be full before the import starts, or fill up half-way through it:
    // then the rollback frees what the import had taken, and the disk has
    // room again by the time the message is written. Once space is freed the
    // same file goes in whole.
    void vollerDatentraeger_data()
    {
        // A filler length of 0 keeps the file small, so it fits once the disk is freed. With 900
        // the file alone is larger than the disk, and the space runs out during the import.
        QTest::addColumn<bool>("vorherVoll");
        QTest::addColumn<int>("verslaenge");
        QTest::newRow("voll vor dem Import") << true << 0;
        QTest::newRow("voll mitten im Import") << false << 900;
    }

    void vollerDatentraeger()
    {
        QFETCH(bool, vorherVoll);
        QFETCH(int, verslaenge);
        QTemporaryDir ordner;
        QString buecher;
        // Words that differ from verse to verse, so that the search index
        // grows with the text.
        QString fuellung;
        // Multiplying by 7919 modulo 100003 spreads the numbers: 0, 7919, 15838 and so on,
        // wrapping to 2944 at the 13th step. With a length of 0 the loop does not run and the
        // verses stay short.
        for (int w = 0; fuellung.size() < verslaenge; ++w)
            fuellung += QStringLiteral(" wort%1").arg(w * 7919 % 100003);
        // 6 books of 30 chapters with 30 verses make 5400 verses. At 900 characters or more each
        // that is over 4.8 million, against the 4096 * 1024 = 4194304 bytes the size check below
        // uses.
        for (int b = 1; b <= 6; ++b) {
            QString kapitelXml;
            for (int c = 1; c <= 30; ++c) {
                QString s = QStringLiteral("<CHAPTER cnumber=\"%1\">").arg(c);
                for (int v = 1; v <= 30; ++v)
                    s += QStringLiteral("<VERS vnumber=\"%1\">K%2 V%1%3</VERS>").arg(v).arg(c).arg(fuellung);
                kapitelXml += s + QStringLiteral("</CHAPTER>");
            }
            buecher += buch(b, kapitelXml);
        }
        const QString datei = schreiben(ordner, QStringLiteral("gross.xml"), bibel(buecher, info(QStringLiteral("Gross"), QStringLiteral("de"))));

        // Only the catalogue lies on the small disk. The file to import stays in the ordinary
        // folder, so reading it is not affected by the lack of space.
        VollerDatentraeger platte(QDir(ordner.path()).filePath(QStringLiteral("platte")), 4096);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        const QString katalog = QDir(platte.ordner()).filePath(QStringLiteral("vesperon.sqlite3"));
        {
            // The block closes this connection before the final count opens the catalogue again.
            Database db(katalog);
            QVERIFY(db.oeffnen());
            // The disk is filled only after the catalogue is open. The other way round, creating
            // the tables would already fail and the import would never be reached.
            if (vorherVoll)
                QVERIFY(platte.fuellen());
            else
                QVERIFY2(QFileInfo(datei).size() > 4096 * 1024, "the file must not fit on the disk");
            Meldungsfaenger log;
            const BibelImportErgebnis e = bibelImportieren(db, datei);
            QCOMPARE(e.werkId, -1);
            // The full disk is named by the folder of the catalogue.
            QCOMPARE(e.meldung, Speicherplatz::mitOrdner(QStringLiteral("%1 Es wurde nichts gespeichert.")
                                                                 .arg(Speicherplatz::meldung()),
                                                         platte.ordner()));
            // SQLite's English wording must be in the log for the maintainer, while the message
            // above is compared in full and so cannot contain it.
            QVERIFY2(log.warnungen.join(QLatin1Char('\n')).contains(QStringLiteral("database or disk is full")),
                     qPrintable(log.warnungen.join(QLatin1Char('\n'))));
            QVERIFY(db.bibeltextWerkeLaden().isEmpty());
            // The larger file does not fit even on the empty disk, so a second attempt makes sense
            // only for the small one.
            if (!vorherVoll)
                return;

            platte.leeren();
            const BibelImportErgebnis danach = bibelImportieren(db, datei);
            QVERIFY2(danach.werkId >= 0, qPrintable(danach.meldung));
            // The last verse of the last book. Together with the count of 5400 below it shows that
            // the repeated import ran to its end, and that the earlier failure left nothing in its
            // way.
            QCOMPARE(text(db, danach.werkId, 6, 30, 30), QStringLiteral("K30 V30"));
        }
        QCOMPARE(zahl(katalog, QStringLiteral("SELECT count(*) FROM vers")), 6 * 30 * 30);
    }

    // Every crafted file kept for the fuzz targets, through the real import:
    // refused with its message and nothing stored, or imported (with the
    // summary of what it joined or left out).
    void regressionsdateien_data()
    {
        // The full path of a crafted file, passed to the import unchanged.
        QTest::addColumn<QString>("datei");
        // "^…": a pattern; empty: imported without a word; "… nichts gespeichert.": refused
        QTest::addColumn<QString>("meldung");
        // Keyed by file name. Where several summaries apply they are joined with " | " in one
        // message, as for doppelte-versnummer.xml. An empty text means that the file is imported
        // without any remark.
        const QHash<QString, QString> erwartet{
            {QStringLiteral("abgeschnitten-im-buch.xml"),
             QStringLiteral("^XML-Fehler in Zeile \\d+: Die Datei endet vorzeitig, sie ist wohl abgeschnitten\\. Es wurde "
                            "nichts gespeichert\\.$")},
            {QStringLiteral("doppelte-versnummer.xml"),
             QStringLiteral("1 von 2 Büchern konnten nicht geparst werden (übersprungen): Judit – Bücher außerhalb der "
                            "66 Bücher werden nicht übernommen. | 1 Vers(e) standen unter derselben Nummer mehrfach in "
                            "der Datei; ihre Teile wurden in der Reihenfolge der Datei zu einem Vers zusammengefügt.")},
            {QStringLiteral("buchnummer-4000000000.xml"),
             QStringLiteral("Die Buchnummer 4000000000 liegt außerhalb von 1 bis 999. Es wurde nichts gespeichert.")},
            {QStringLiteral("entitaetenbombe.xml"),
             QStringLiteral("^XML-Fehler in Zeile \\d+, Spalte \\d+: Die Datei ist kein wohlgeformtes XML\\. Es wurde "
                            "nichts gespeichert\\.$")},
            // Not expanded: the verse stays empty and so is left out.
            {QStringLiteral("externe-entitaet.xml"), QString()},
            {QStringLiteral("kapitelnummer-1000.xml"),
             QStringLiteral("Buch 2: Die Kapitelnummer 1000 liegt außerhalb von 1 bis 999. Es wurde nichts gespeichert.")},
            {QStringLiteral("tiefe-verschachtelung.xml"), QString()},
            {QStringLiteral("versnummer-2147483647.xml"),
             QStringLiteral("Buch 1, Kapitel 2: Die Versnummer 2147483647 liegt außerhalb von 1 bis 999. Es wurde nichts "
                            "gespeichert.")},
            {QStringLiteral("versnummer-50000000.xml"),
             QStringLiteral("Buch 1, Kapitel 2: Die Versnummer 50000000 liegt außerhalb von 1 bis 999. Es wurde nichts "
                            "gespeichert.")},
            {QStringLiteral("versnummer-ueber-64-bit.xml"),
             QStringLiteral("Buch 1, Kapitel 1: Die Versnummer 123456789012345678901234… liegt außerhalb von 1 bis 999. "
                            "Es wurde nichts gespeichert.")},
            {QStringLiteral("verstext-in-stuecken-zu-lang.xml"),
             QStringLiteral("Buch 1, Kapitel 1, Vers 3: Der Verstext ist länger als 65536 Zeichen. Es wurde nichts "
                            "gespeichert.")},
            {QStringLiteral("verstext-zu-lang.xml"),
             QStringLiteral("Buch 1, Kapitel 1, Vers 7: Der Verstext ist länger als 65536 Zeichen. Es wurde nichts "
                            "gespeichert.")},
        };
        // LUMENVIA_REGRESSION must be defined as a string literal, because it is joined with
        // "/zefania" at compile time.
        regressionszeilen(QStringLiteral(LUMENVIA_REGRESSION "/zefania"), erwartet);
    }
    void regressionsdateien()
    {
        QFETCH(QString, datei);
        QFETCH(QString, meldung);
        TestDatenbank t;
        QVERIFY(t.offen());
        const BibelImportErgebnis e = bibelImportieren(t.db(), datei);
        if (meldung.startsWith(QLatin1Char('^')))
            QVERIFY2(QRegularExpression(meldung).match(e.meldung).hasMatch(), qPrintable(e.meldung));
        else
            QCOMPARE(e.meldung, meldung);
        // Whether a file counts as refused is read from the expected wording itself, patterns
        // included. Changing that sentence in the importer means changing it in the table too, or
        // the checks below turn around.
        const bool angenommen = !meldung.contains(QLatin1String("nichts gespeichert"));
        QCOMPARE(e.werkId >= 0, angenommen);
        QCOMPARE(t->bibeltextWerkeLaden().size(), angenommen ? 1 : 0);
        if (!angenommen)
            QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers")), 0);
        // Lines with "root:" are typical of a Unix password file. Finding them in a verse would
        // mean that an external entity had pulled a local file into the text.
        for (const QString& text : gespeicherteTexte(t.pfad(), e.werkId))
            QVERIFY2(!text.contains(QLatin1String("root:")), qPrintable(text));
    }

    // Inline elements nest as deep as a file likes: they are followed by a
    // count, not by the stack, and their words stay in the verse.
    void tiefVerschachtelt()
    {
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        // Deep enough that one function call per level would exhaust an ordinary stack. The limit
        // on verse length is not touched, because only the text counts: "vor tief nach" has 13
        // characters, although the tags around it take up 4.5 million.
        constexpr int tiefe = 300000;
        const QString innen = QStringLiteral("<STYLE>").repeated(tiefe) + QStringLiteral("tief")
            + QStringLiteral("</STYLE>").repeated(tiefe);
        const BibelImportErgebnis e = bibelImportieren(
            t.db(), schreiben(ordner, QStringLiteral("tief.xml"),
                              bibel(buch(1, QStringLiteral("<CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">vor %1 nach</VERS>"
                                                           "</CHAPTER>").arg(innen)))));
        QCOMPARE(e.meldung, QString());
        QCOMPARE(text(t.db(), e.werkId, 1, 1, 1), QStringLiteral("vor tief nach"));
    }

    // One text node many times the longest run the reader is given (the
    // crafted file had 200 MB; the benchmark reads that one): the reading
    // stops after a few megabytes, names the verse and stores nothing.
    void riesigerTextknoten()
    {
        // The file is written in pieces and not built as one string, so the test itself does not
        // need the memory that the import is meant to avoid.
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("riesig.xml"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Removes the 11 characters of "</XMLBIBLE>", so that the second book can be appended
            // inside the root. The first book is complete and valid and must disappear again with
            // the refusal.
            f.write(bibel(buch(1, kapitel(1, 3))).chopped(11).toUtf8());
            f.write("<BIBLEBOOK bnumber=\"2\"><CHAPTER cnumber=\"4\"><VERS vnumber=\"5\">");
            const QByteArray block(1024 * 1024, 'x');
            // 32 blocks of 1 MiB make a single text node of 32 MiB, 512 times the 65536 characters
            // a verse may have.
            for (int i = 0; i < 32; ++i)
                QVERIFY(f.write(block) == block.size());
            f.write("</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>");
        }
        const BibelImportErgebnis e = bibelImportieren(t.db(), pfad);
        QCOMPARE(e.werkId, -1);
        QCOMPARE(e.meldung, QStringLiteral("Buch 2, Kapitel 4, Vers 5: Der Verstext ist länger als 65536 Zeichen. Es "
                                           "wurde nichts gespeichert."));
        QCOMPARE(t->bibeltextWerkeLaden().size(), 0);
    }

    // Killed anywhere during an import, the catalogue holds the whole
    // translation or none of it when it is opened again.
    void abbruchLaesstGanzOderNichts_data()
    {
        // `punkt` goes to the helper program as its last argument and says where it has to report.
        // Each book has 30 + 25 + 25 = 80 verses, so verse 150 lies in the second book and verse
        // 240 is the last. Even there the result must be empty, because the import is not yet
        // complete.
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<bool>("ganz");
        QTest::newRow("nach der Uebersetzungszeile") << "werk" << false;
        QTest::newRow("nach dem ersten Vers") << "vers:1" << false;
        QTest::newRow("mitten im zweiten Buch") << "vers:150" << false;
        QTest::newRow("beim letzten Vers") << "vers:240" << false;
        QTest::newRow("nach dem Import") << "ende" << true;
    }
    // The import runs in a separate process, since only a process can be killed without its
    // destructors running and rolling the transaction back in an orderly way.
    void abbruchLaesstGanzOderNichts()
    {
        QFETCH(QString, punkt);
        QFETCH(bool, ganz);
        QTemporaryDir ordner;
        QString innen;
        for (int b = 1; b <= 3; ++b)
            innen += buch(b, kapitel(1, 30) + kapitel(2, 25) + kapitel(3, 25));
        const QString datei = schreiben(ordner, QStringLiteral("ganz.xml"), bibel(innen, info(QStringLiteral("Ganz"), QStringLiteral("de"))));
        const QString katalog = QDir(ordner.path()).filePath(QStringLiteral("vesperon.sqlite3"));
        {
            // Creates the catalogue with its tables and closes it again, so the helper process
            // finds it ready and no second connection is open while it writes.
            Database vorher(katalog);
            QVERIFY(vorher.oeffnen());
        }

        QProcess lauf;
        lauf.start(QStringLiteral(LUMENVIA_BIBELIMPORTABBRUCH), {katalog, datei, punkt});
        QVERIFY(lauf.waitForStarted());
        QByteArray gemeldet;
        // The helper announces on its standard output that it has reached the point. Waiting for
        // the word is what makes the moment of the kill definite.
        const QByteArray erwartet = ganz ? "FERTIG" : "MITTEN";
        // The condition is evaluated again and again until it holds or 60 seconds have passed. It
        // therefore appends to `gemeldet`: the word may arrive in pieces, and what has been read
        // once is gone from the pipe.
        QTRY_VERIFY2_WITH_TIMEOUT((gemeldet += lauf.readAllStandardOutput()).contains(erwartet),
                                  qPrintable(QString::fromLocal8Bit(gemeldet + lauf.readAllStandardError())), 60000);
        lauf.kill();
        // The process must really have ended before the catalogue is opened, otherwise its locks
        // could still be in force.
        QVERIFY(lauf.waitForFinished());

        // Opening and first reading the catalogue is where SQLite undoes a transaction that a dead
        // process left unfinished. The counts after it show the result: all 240 verses and 3
        // books, or none.
        Database danach(katalog);
        QVERIFY(danach.oeffnen());
        const QList<BibeltextWerkInfo> werke = danach.bibeltextWerkeLaden();
        QCOMPARE(werke.size(), ganz ? 1 : 0);
        QCOMPARE(zahl(katalog, QStringLiteral("SELECT COUNT(*) FROM vers")), ganz ? 240 : 0);
        QCOMPARE(zahl(katalog, QStringLiteral("SELECT COUNT(*) FROM buch")), ganz ? 3 : 0);
        if (ganz)
            QCOMPARE(werke.first().titel, QStringLiteral("Ganz"));
    }

    // Cut anywhere after its root, a real file leaves nothing behind and says
    // where it broke off.
    void abgeschnitteneEchteDateien_data()
    {
        // The name of the file doubles as the name of the row.
        QTest::addColumn<QString>("datei");
        for (const char* d : {"de-luther1912.xml", "ru-synodal.xml", "en-kjv-pce.xml", "de-elberfelder1905-notes.xml",
                              "de-luther1545-strongs.xml", "ro-cornilescu.xml", "uk-version.xml"})
            QTest::newRow(d) << QString::fromLatin1(d);
    }
    void abgeschnitteneEchteDateien()
    {
        QFETCH(QString, datei);
        const QString pfad = echteDatei(datei);
        if (pfad.isEmpty())
            QSKIP("Die Zefania-Testdateien fehlen.");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray alles = f.readAll();
        // Starts 200 bytes after the beginning of the root tag, so that no cut falls before the
        // root. There the file would be refused as not being a Zefania Bible, with a different
        // message.
        const qsizetype wurzel = alles.indexOf("<XMLBIBLE") + 200;
        QTemporaryDir ordner;
        // The column is optional, because the message for a truncated file names only the line.
        // The pattern is static and so compiled once for all rows.
        static const QRegularExpression form(QStringLiteral(
            "^XML-Fehler in Zeile \\d+(, Spalte \\d+)?: .+\\. Es wurde nichts gespeichert\\.$"));
        for (int i = 1; i <= 20; ++i) {
            // Cuts at 1/21 to 20/21 of the remainder, never at its start or end: a remainder of
            // 2100 bytes would be cut at 100, 200 and so on up to 2000. Multiplying comes first,
            // since i / 21 alone is 0 in integers. The cut counts bytes, so it may fall inside a
            // tag or a character.
            const qsizetype schnitt = wurzel + (alles.size() - wurzel) * i / 21;
            const QString teil = QDir(ordner.path()).filePath(QStringLiteral("teil%1.xml").arg(i));
            QFile aus(teil);
            QVERIFY(aus.open(QIODevice::WriteOnly));
            aus.write(alles.left(schnitt));
            // Must happen before the import, or the end of the piece could still sit in the buffer
            // and the file would be shorter than intended.
            aus.close();
            // Each cut gets an empty catalogue, so a leftover is traced to the piece that caused
            // it.
            TestDatenbank t;
            QVERIFY(t.offen());
            const BibelImportErgebnis e = bibelImportieren(t.db(), teil);
            QVERIFY2(form.match(e.meldung).hasMatch(), qPrintable(e.meldung));
            QCOMPARE(e.werkId, -1);
            QCOMPARE(t->bibeltextWerkeLaden().size(), 0);
            QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers")), 0);
        }
    }

    // Joel in the English count of three chapters moves onto four.
    void umrechnungScheitertOhneHalbeZuege()
    {
        // Unlike a reading error, a failed renumbering does not throw the translation away: the
        // verses stay under the numbers of the file and the message says why.
        QTemporaryDir ordner;
        TestDatenbank t;
        QVERIFY(t.offen());
        // Made by a connection of its own, while the program's holds no
        // transaction: its transactions take the write lock at their begin.
        SqlSonde s(t.pfad());
        // The trigger reacts only to a verse changing its chapter. Inserting verses is not
        // affected, so the import itself succeeds and just the move afterwards fails.
        QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER umzug_sperren BEFORE UPDATE OF kapitel_id ON vers "
                                            "BEGIN SELECT RAISE(ABORT, 'Umzug gesperrt'); END")));
        // 20 + 32 + 21 = 73 verses, the English division of Joel.
        const QString innen = buch(29, kapitel(1, 20) + kapitel(2, 32) + kapitel(3, 21));
        const BibelImportErgebnis e = bibelImportieren(t.db(), schreiben(ordner, QStringLiteral("j.xml"), bibel(innen)));
        QVERIFY2(e.meldung.startsWith(
                     QStringLiteral("Die Verse konnten nicht auf die Standardzählung umgerechnet werden: ")),
                 qPrintable(e.meldung));
        QVERIFY(e.meldung.contains(QStringLiteral("Umzug gesperrt")));
        // The work stays marked as counted the English way, which matches the verses that were not
        // moved.
        QCOMPARE(t->werkZaehlung(e.werkId), QStringLiteral("englisch"));
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers")), 73);
        // The file has no verse below 1, so such a number could only come from a move that stopped
        // half-way.
        QCOMPARE(zahl(t.pfad(), QStringLiteral("SELECT COUNT(*) FROM vers WHERE versnummer < 1")), 0);
        // Chapter 2 still has the 32 verses of the file. In the standard numbering its last five
        // belong to chapter 3.
        QCOMPARE(t->verseLaden(e.werkId, 29, 2).size(), 32);
    }
};

// Runs without a graphical application, so no display is needed. The include after it is required
// because the class with Q_OBJECT is declared in a source file, and its generated code has to be
// compiled together with it.
QTEST_GUILESS_MAIN(TstZefaniaimport)
#include "tst_zefaniaimport.moc"
