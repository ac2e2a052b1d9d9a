/*
 * Compares the texts of Oeffnungsworte with expected words, in German, English and Russian. Small
 * builder functions fill the structs the opening would hand over, so no catalogue is opened here.
 * Each test slot first puts the language and a fixed clock in place where its texts need them,
 * then has the text made and searches it for what must and must not be there. The general table of
 * cases pins the German beginning and language-independent facts, while the later tests vary one
 * struct and check counts, plurals and the wording that depends on them. Rows come from the
 * matching _data slot, which runs before its test.
 */
#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/oeffnungsworte.h"
#include "app/speicherplatz.h"
#include "support/sprachkatalog.h"
#include "support/testwanduhr.h"

#include <QRegularExpression>
#include <QLocale>
#include <QTest>

#include <functional>

// The words of the start about the catalogue's opening, made from what the
// opening hands over: every kind of outcome with each of its reasons, in
// German, English and Russian. Each text names the files it speaks of and
// the facts the operator acts on, speaks the interface language throughout,
// and says what the files are.
namespace {

// These constants build on one another and are initialised from top to bottom, so one that uses
// another has to stand below it. The paths are plain text for the messages; the tests here open
// none of them.
const QString daten = QStringLiteral("/home/gemeinde/.local/share/Lumenvia");
const QString katalog = daten + QStringLiteral("/vesperon.sqlite3");
const QString sicherungen = daten + QStringLiteral("/sicherungen");
// The time in the folder's name matters: the case that offers the raw copy expects 20261214-191500
// to appear as "14.12.2026, 19:15". Another name here needs another expected date there.
const QString rohkopie = sicherungen + QStringLiteral("/rohkopie_20261214-191500");
const QString journal = katalog + QStringLiteral("-journal");
const QString wal = katalog + QStringLiteral("-wal");
// Its name is the one place the tests give this backup a time, and the texts are expected to show
// 20261210-080000 as "10.12.2026, 08:00". The name also holds no digit 9 and no "40", "225" or
// "330", which unlesbareTeile() relies on when it forbids those numbers in a text that may name
// this backup.
const QString sicherung = sicherungen + QStringLiteral("/vesperon_20261210-080000.sqlite3");
// The system's words stay as they came (the operations log has them too).
const QString systemgrund = QStringLiteral("No space left on device");

// One case of the general table, shared by the three languages. The facts and the German beginning
// are fixed when the list is built, so neither may depend on the interface language.
struct Fall
{
    const char* name;
    // A function and not a finished string, because the words depend on the language in force when
    // they are made. worte() calls it after its Sprachkatalog is set up; a string stored in the
    // list would keep the language of the first call for all rows.
    std::function<QString()> text;
    QStringList fakten;  // named in every language
    QString deutsch;     // the German text begins so (the program's own words)
};

// Fills the fields for whichever kind is asked for, also those its text may not need, so a case
// differs from its neighbour by kind and reason alone. Which fields a text has to name is decided
// by the facts of the case: the unreadable file needs owner, user and command, the one that cannot
// be copied needs the system's reason.
Rohkopie::Anhalt anhalt(Rohkopie::Anhalt::Art art, Begleitdateien::Grund grund = Begleitdateien::Grund::Keiner)
{
    Rohkopie::Anhalt a;
    a.art = art;
    a.pfad = journal;
    a.grund = grund;
    a.warum = systemgrund;
    a.besitzer = QStringLiteral("#4242");
    a.benutzer = QStringLiteral("gemeinde");
    a.befehl = QStringLiteral("sudo chown gemeinde '%1'").arg(journal);
    return a;
}

// Carries the path also with the problem Keines. The case of the full disk needs that: nothing is
// wrong with the folder itself, yet the text still has to name it.
Startsicherung::Ordnerbefund ordner(Startsicherung::Ordnerproblem problem)
{
    return {problem, sicherungen};
}

// The base offer that the cases of the question alter field by field. It names a backup but has no
// rescued copy and no raw copy, so a case that speaks of one has to add it.
Rueckholung::Angebot angebot(Rueckholung::Lage lage)
{
    Rueckholung::Angebot a;
    a.lage = lage;
    // Put in so that worte() can prove its absence: the test fails if "btreeInitPage" from this
    // finding turns up in a text.
    a.befund = QStringLiteral("*** in database main ***\nPage 47: btreeInitPage() returns error code 11");
    a.sicherung = sicherung;
    a.datenordner = daten;
    a.beiseite = daten + QStringLiteral("/vesperon_beschaedigt_20261215-090000.sqlite3");
    return a;
}

// The offer of this start's copy built from a damaged catalogue.
Rueckholung::Angebot eigeneKopie()
{
    // Left without tables and without rows in the lost-and-found, which is the complete copy: its
    // question is expected to say that it holds everything up to this start. nachArten() and
    // nachAbgleich() each add their deviations to this state, so a gap added here would break the
    // "vollstaendig" rows.
    Rueckholung::Angebot a = angebot(Rueckholung::Lage::Beschaedigt);
    a.vonDiesemStart = true;
    a.rettung.gebaut = true;
    return a;
}

// The list is built once, on the first call, and handed out by reference. worte_data() and worte()
// therefore see the same order, and an index put into a row by the one finds the same case in the
// other.
const QList<Fall>& faelle()
{
    using A = Rohkopie::Anhalt::Art;
    using G = Begleitdateien::Grund;
    using P = Startsicherung::Ordnerproblem;
    using L = Rueckholung::Lage;
    // An entry is name, text function, facts and German beginning, in the order of the fields of
    // Fall. Each new entry gives three rows, one per language, so its facts must be strings that
    // stay the same in translation, such as paths, file names, dates or numbers. The lambdas
    // capture nothing; they reach the constants above directly.
    static const QList<Fall> liste{
        // The start stops before the catalogue is opened.
        {"angehalten, unlesbar", [] { return Oeffnungsworte::anhalten(anhalt(A::Unlesbar)); },
         {journal, QStringLiteral("#4242"), QStringLiteral("gemeinde"), QStringLiteral("sudo chown gemeinde '%1'").arg(journal)},
         QStringLiteral("Neben der Datenbank liegt\n%1\n(Besitzer: #4242). Lumenvia darf diese Datei nicht lesen").arg(journal)},
        {"angehalten, nicht kopierbar", [] { return Oeffnungsworte::anhalten(anhalt(A::NichtKopierbar)); },
         {journal, systemgrund},
         QStringLiteral("Neben der Datenbank liegt\n%1\nLumenvia kann die Datenbank und diese Datei vor dem Öffnen "
                        "nicht unverändert in den Ordner für die Sicherungen kopieren: %2").arg(journal, systemgrund)},
        {"angehalten, Verknuepfung unbeweglich", [] { return Oeffnungsworte::anhalten(anhalt(A::Unbeweglich, G::Verknuepfung)); },
         {journal}, QStringLiteral("Neben der Datenbank liegt\n%1\n(eine Verknüpfung). Es gehört nicht zur Datenbank und "
                                   "ließ sich nicht beiseitelegen.").arg(journal)},
        {"angehalten, Superjournal unbeweglich", [] { return Oeffnungsworte::anhalten(anhalt(A::Unbeweglich, G::Superjournal)); },
         {journal}, QStringLiteral("Neben der Datenbank liegt\n%1\n(nennt eine weitere Datei, die SQLite löschen würde).")
                            .arg(journal)},
        {"angehalten, Ordner der Sicherungen belegt",
         [] {
             // Differs from the two cases before it by the folder's own problem: with a file in
             // the folder's place, the text must name the folder as well as the journal and say
             // that it cannot be used.
             Rohkopie::Anhalt a = anhalt(A::Unbeweglich, G::AndereDatei);
             a.ordner = ordner(P::DateiAnSeinerStelle);
             return Oeffnungsworte::anhalten(a);
         },
         {journal, sicherungen},
         QStringLiteral("Neben der Datenbank liegt\n%1\n(gehört zu einer anderen Kopie der Datenbank oder zu einer anderen "
                        "Datenbank). Es gehört nicht zur Datenbank und muss vor dem Öffnen in den Ordner für die "
                        "Sicherungen beiseitegelegt werden, doch dieser Ordner ist nicht benutzbar.").arg(journal)},
        {"angehalten, eigene Kopie nicht eingesetzt",
         [] { return Oeffnungsworte::anhalten(anhalt(A::KopieNichtEinsetzbar, G::FremderBesitzer)); }, {journal, systemgrund},
         QStringLiteral("Neben der Datenbank liegt\n%1\nEs gehört zur Datenbank, aber einem anderen Benutzer").arg(journal)},
        // The start goes on: what SQLite would have spoilt was set aside.
        {"beiseite, Ergebnis schlechter",
         [] {
             // Two files in one list: the expected beginning has each path on a line of its own,
             // in the order given here. The folder of the raw copy comes later in the text and is
             // therefore checked as a fact.
             Rohkopie::Ergebnis e;
             e.ordner = rohkopie;
             e.ohneStand = QStringList{journal, wal};
             return Oeffnungsworte::ohneStand(e);
         },
         {journal, wal, rohkopie},
         QStringLiteral("Neben der Datenbank lag\n%1\n%2\nAngewendet hätte diese Datei die Datenbank beschädigt oder Teile "
                        "von ihr verloren.").arg(journal, wal)},
        {"Statuszeile, beiseite, eingesetzt, angewendet",
         [] {
             // Fills three groups at once to pin their order and the "; " between them: set aside,
             // replaced by an own copy, applied. The status line has bare file names where the
             // boxes have full paths. The expected text contains %1 three times, and the single
             // arg() call fills all three with the same folder.
             Rohkopie::Ergebnis e;
             e.ordner = rohkopie;
             // Each name is paired with its reason, which the line puts in brackets right behind
             // that name. The journal is listed here and again under angewendet, so the line has
             // to name it in both groups.
             e.fremd = {{QStringLiteral("vesperon.sqlite3-journal"), G::Superjournal},
                        {QStringLiteral("vesperon.sqlite3-shm"), G::GehoertZumLog}};
             e.eingesetzt = QStringList{QStringLiteral("vesperon.sqlite3-wal")};
             e.angewendet = QStringList{QStringLiteral("vesperon.sqlite3-journal")};
             return Oeffnungsworte::statuszeile(e);
         },
         {QStringLiteral("vesperon.sqlite3-journal"), QStringLiteral("vesperon.sqlite3-shm"),
          QStringLiteral("vesperon.sqlite3-wal"), rohkopie},
         QStringLiteral("Nicht zur Datenbank gehörend und beiseitegelegt: vesperon.sqlite3-journal (nennt eine weitere "
                        "Datei, die SQLite löschen würde), vesperon.sqlite3-shm (gehört zur beiseitegelegten "
                        "„-wal“-Datei) – jetzt im Ordner %1; Zur Datenbank gehörend, aber einem anderen Benutzer: "
                        "vesperon.sqlite3-wal – eine eigene Kopie wurde angewendet, das Original liegt im Ordner %1; "
                        "Als Rest eines abgebrochenen Schreibvorgangs angewendet: vesperon.sqlite3-journal – die "
                        "Datenbank und die Datei von vorher liegen im Ordner %1").arg(rohkopie)},
        // No backup before this start.
        {"ohne Sicherung, Ordner nicht anlegbar",
         [] { return Oeffnungsworte::ohneSicherung({ordner(P::NichtAnlegbar), false}); }, {sicherungen},
         QStringLiteral("Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.\n\nDer Ordner für die "
                        "Sicherungen ließ sich nicht anlegen:\n%1").arg(sicherungen)},
        {"ohne Sicherung, Ordner nicht beschreibbar",
         [] { return Oeffnungsworte::ohneSicherung({ordner(P::NichtBeschreibbar), false}); }, {sicherungen},
         QStringLiteral("Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.\n\nIn den Ordner für die "
                        "Sicherungen lässt sich nicht schreiben:\n%1").arg(sicherungen)},
        {"ohne Sicherung, Datentraeger voll",
         [] { return Oeffnungsworte::ohneSicherung({ordner(P::Keines), true}); }, {sicherungen},
         QStringLiteral("Vor diesem Start konnte keine Sicherung der Datenbank angelegt werden.\n\n")},
        {"Sicherungen aus der Zukunft",
         [] {
             // Both names lie in 2031, after the test's clock of 15.12.2026. The first fact holds
             // the two names with a line break between them, so it also checks their order and
             // that nothing else stands between them.
             return Oeffnungsworte::zukunft({QStringLiteral("vesperon_20310101-080000.sqlite3"),
                                             QStringLiteral("beschaedigt_vesperon_20310102-080000.sqlite3")},
                                            sicherungen);
         },
         {QStringLiteral("vesperon_20310101-080000.sqlite3\nbeschaedigt_vesperon_20310102-080000.sqlite3"), sicherungen},
         QStringLiteral("Im Ordner für die Sicherungen liegen Sicherungen, deren Namen eine Zeit in der Zukunft tragen:")},
        // The operator's restore failed.
        {"Rueckholung gescheitert, Datenbank unveraendert",
         [] { return Oeffnungsworte::scheitern({sicherung, systemgrund, QString()}, katalog); },
         {QStringLiteral("vesperon_20261210-080000.sqlite3"), katalog},
         QStringLiteral("Die Sicherung „vesperon_20261210-080000.sqlite3“ konnte nicht zurückgeholt werden.")},
        {"Rueckholung gescheitert, Datenbank beiseite",
         [] {
             // The third value decides which place the text names. Empty, as in the case before,
             // means the catalogue is where it was and its path is a fact; filled, as here, the
             // file put aside and the data folder are the facts instead.
             return Oeffnungsworte::scheitern(
                     {sicherung, systemgrund, daten + QStringLiteral("/vesperon_beschaedigt_20261215-090000.sqlite3")},
                     katalog);
         },
         {QStringLiteral("vesperon_20261210-080000.sqlite3"), daten + QStringLiteral("/vesperon_beschaedigt_20261215-090000.sqlite3"),
          daten},
         QStringLiteral("Die Sicherung „vesperon_20261210-080000.sqlite3“ konnte nicht zurückgeholt werden.")},
        // The question about a damaged or emptied catalogue.
        {"Frage, beschaedigt, mit Rohkopie",
         [] {
             // Both a backup and a raw copy are present, and the backup is the one offered. The
             // raw copy appears as a further place only, unlike in the later case where
             // ausRohkopie makes it the offer itself.
             Rueckholung::Angebot a = angebot(L::Beschaedigt);
             a.rohkopie = rohkopie;
             return Oeffnungsworte::frage(a);
         },
         {QStringLiteral("vesperon_20261210-080000.sqlite3"), QStringLiteral("10.12.2026, 08:00"), rohkopie, daten,
          sicherungen, QStringLiteral("vesperon_beschaedigt_20261215-090000.sqlite3")},
         QStringLiteral("Die Datenbank ist beschädigt: Ein Teil der Datei ist zerstört.\n\nDie neueste unbeschädigte "
                        "Sicherung mit Ihren Daten ist „vesperon_20261210-080000.sqlite3“ vom 10.12.2026, 08:00.")},
        {"Frage, oeffnet nicht, keine Kopie: Platte voll",
         [] {
             // Two independent reasons meet here: the kind of SQLite error gives the sentence
             // about the destroyed beginning of the file, and ohneKopie gives the reason there is
             // no copy. For the full disk the folder comes with the problem Keines, so its path
             // has to come through although nothing is wrong with the folder.
             Rueckholung::Angebot a = angebot(L::Unoeffenbar);
             a.art = Sqlitefehler::Art::KeineDatenbank;
             a.ohneKopie = {Rueckholung::OhneKopie::Art::Voll, ordner(P::Keines)};
             return Oeffnungsworte::frage(a);
         },
         {QStringLiteral("vesperon_20261210-080000.sqlite3"), sicherungen},
         QStringLiteral("Die Datenbank ist beschädigt und lässt sich nicht öffnen: Der Anfang der Datei ist zerstört; "
                        "SQLite erkennt sie nicht mehr als Datenbank.\n\nLumenvia hat versucht, aus den lesbaren Daten "
                        "eine unbeschädigte Kopie anzulegen; das ist nicht gelungen.\n")},
        {"Frage, beschaedigt, keine Kopie: Ordner",
         [] {
             // Here the folder's own problem is the reason no copy could be made, so the finding
             // carries NichtBeschreibbar, whereas the full disk above carries Keines.
             Rueckholung::Angebot a = angebot(L::Beschaedigt);
             a.ohneKopie = {Rueckholung::OhneKopie::Art::Ordner, ordner(P::NichtBeschreibbar)};
             return Oeffnungsworte::frage(a);
         },
         {sicherungen}, QStringLiteral("Die Datenbank ist beschädigt: Ein Teil der Datei ist zerstört.\n\nLumenvia hat "
                                       "versucht, aus den lesbaren Daten eine unbeschädigte Kopie anzulegen")},
        {"Frage, beschaedigt, keine Kopie: temporaerer Ordner",
         [] {
             // The path is that of the folder for temporary files, not of the backups, so it is
             // written out here instead of coming from ordner(). The text must name this path.
             Rueckholung::Angebot a = angebot(L::Beschaedigt);
             a.ohneKopie = {Rueckholung::OhneKopie::Art::Temporaer, {P::Keines, QStringLiteral("/tmp/voll")}};
             return Oeffnungsworte::frage(a);
         },
         {QStringLiteral("/tmp/voll")},
         QStringLiteral("Die Datenbank ist beschädigt: Ein Teil der Datei ist zerstört.\n\nLumenvia hat versucht, aus "
                        "den lesbaren Daten eine unbeschädigte Kopie anzulegen; das ist nicht gelungen.\nIm Ordner für "
                        "temporäre Dateien ließ sich keine Arbeitsdatei anlegen")},
        {"Frage, beschaedigt, Rohkopie angeboten",
         [] {
             Rueckholung::Angebot a = angebot(L::Beschaedigt);
             a.rohkopie = rohkopie;
             a.ausRohkopie = true;
             // The backup to be offered becomes the catalogue inside the raw copy. Since the offer
             // holds no separate time, the expected "14.12.2026, 19:15" has to be found through
             // the path, whose folder is named 20261214-191500.
             a.sicherung = Rohkopie::katalog(rohkopie);
             return Oeffnungsworte::frage(a);
         },
         {QStringLiteral("14.12.2026, 19:15"), rohkopie},
         QStringLiteral("Die Datenbank ist beschädigt: Ein Teil der Datei ist zerstört.\n\nDer neueste unbeschädigte "
                        "Stand ist die Rohkopie vom 14.12.2026, 19:15")},
        {"Frage, beschaedigt, eigene Kopie mit Luecken",
         [] {
             // One table with every kind of deviation: 2 rows from a backup, some that no backup
             // holds, and 7 in the lost-and-found. The beginning is pinned up to the first list
             // dash, so the order of the items behind it stays open.
             Rueckholung::Angebot a = angebot(L::Beschaedigt);
             a.vonDiesemStart = true;
             Rettungskopie::Tabelle t;
             t.name = QStringLiteral("tag");
             t.lueckenhaft = true;
             t.gelesen = 40;
             t.ausSicherung = 2;
             t.sicherung = sicherung;
             t.fehlt = true;
             t.imFundbuero = 7;
             a.rettung.gebaut = true;
             a.rettung.tabellen << t;
             // The total includes the rows of the table above: 12 in all less 7 keywords leaves 5
             // that belong to no table. The facts "7" and "5" stand for these two counts; the
             // total of 12 is not what the operator is expected to read.
             a.rettung.fundbuero = 12;
             return Oeffnungsworte::frage(a);
         },
         {QStringLiteral("vesperon_20261210-080000.sqlite3"), QStringLiteral("7"), QStringLiteral("5")},
         QStringLiteral("Die Datenbank ist beschädigt: Ein Teil der Datei ist zerstört.\n\nLumenvia hat beim Start aus "
                        "den lesbaren Daten eine Kopie „vesperon_20261210-080000.sqlite3“ angelegt, die SQLites "
                        "Prüfungen besteht. Sie weicht aber von der Datenbank vor dem Schaden ab:\n– ")},
        {"Frage, leer, Sicherung aus der Zukunft, geprueft",
         [] {
             // Starts from an emptied catalogue, so the finding of damage is cleared. The future
             // flag is set by hand, since the backup's name, 10.12.2026, lies before the test's
             // clock. The expected German then says "Die unbeschädigte Sicherung" without
             // "neueste", in contrast to the damaged case above, and the checked backup of
             // 01.12.2026 is named beside it.
             Rueckholung::Angebot a = angebot(L::Leer);
             a.befund.clear();
             a.ausDerZukunft = true;
             a.geprueft = sicherungen + QStringLiteral("/vesperon_20261201-080000.sqlite3");
             return Oeffnungsworte::frage(a);
         },
         {QStringLiteral("vesperon_20261210-080000.sqlite3"), QStringLiteral("vesperon_20261201-080000.sqlite3"),
          QStringLiteral("01.12.2026, 08:00")},
         QStringLiteral("Die Datenbank enthält keine eigenen Daten, die Sicherung „vesperon_20261210-080000.sqlite3“ "
                        "aber schon.\n\nDie unbeschädigte Sicherung mit Ihren Daten ist")},
        {"Frage, frueher leer",
         [] { return Oeffnungsworte::frage(angebot(L::FrueherLeer)); }, {QStringLiteral("vesperon_20261210-080000.sqlite3")},
         QStringLiteral("Bei einem früheren Start enthielt die Datenbank keine eigenen Daten, die Sicherung "
                        "„vesperon_20261210-080000.sqlite3“ aber schon.")},
        {"Knoepfe",
         [] {
             // Six labels are joined into one string so that a single comparison covers them all.
             // The label for going on depends on the state of the catalogue: damaged, empty, or
             // the present one after an earlier empty start. There are no facts, because a label
             // has nothing that stays the same in translation; in English and Russian the search
             // for German words does the checking.
             return QStringList{Oeffnungsworte::knopfZurueckholen(), Oeffnungsworte::knopfGeprueftZurueckholen(),
                                Oeffnungsworte::knopfWeiter(L::Beschaedigt), Oeffnungsworte::knopfWeiter(L::Leer),
                                Oeffnungsworte::knopfWeiter(L::FrueherLeer), Oeffnungsworte::knopfBeenden()}
                     .join(QLatin1Char('|'));
         },
         {}, QStringLiteral("Sicherung zurückholen|Geprüfte Sicherung zurückholen|Beschädigte Datenbank weiter "
                            "benutzen|Leere Datenbank weiter benutzen|Jetzige Datenbank weiter benutzen|Beenden")},
        // A cut short restore of the last run.
        {"Fortsetzung gescheitert",
         [] {
             // The reason is handed over, but the facts ask for the places alone: the file put
             // aside and the data folder, which the operator needs to find the catalogue again.
             return Oeffnungsworte::fortsetzungGescheitert(
                     katalog, systemgrund, daten + QStringLiteral("/vesperon_beschaedigt_20261215-090000.sqlite3"));
         },
         {daten + QStringLiteral("/vesperon_beschaedigt_20261215-090000.sqlite3"), daten},
         QStringLiteral("Eine unterbrochene Rückholung ließ sich nicht abschließen.")},
    };
    return liste;
}

} // namespace

class TstOeffnungsworte : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first data slot. Without it, a QLocale made without arguments would
    // follow the settings of the machine, and results could differ from one computer to the next.
    void initTestCase()
    {
        // The program speaks German unless the interface is set otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("de")));
    }

    // A row carries the language and the index of its case, because the case itself, with its
    // function, has no need to pass through the data table. With index 0 and "de" the row is
    // called "de, angehalten, unlesbar".
    void worte_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("fall");
        for (const char* sprache : {"de", "en", "ru"}) {
            for (int i = 0; i < faelle().size(); ++i)
                QTest::addRow("%s, %s", sprache, faelle().at(i).name) << QString::fromLatin1(sprache) << i;
        }
    }

    // Checks in two stages: facts, SQLite's words and the forbidden phrase apply to each language;
    // after that German is compared with its pinned beginning and returns, and the others are
    // searched for German remains.
    void worte()
    {
        QFETCH(QString, sprache);
        QFETCH(int, fall);
        // The language and the clock have to be in place before f.text() below, which makes the
        // text at that moment. The clock stands at the time in the name of the file put aside,
        // 20261215-090000, so the dated names in the cases are past or present except those of
        // 2031.
        Sprachkatalog katalog(sprache);
        TestWanduhr uhr(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        const Fall& f = faelle().at(fall);
        const QString text = f.text();
        // Runs for all three languages, so a translation that drops a placeholder fails here and
        // the message names the lost fact before the full text.
        for (const QString& fakt : f.fakten)
            QVERIFY2(text.contains(fakt), qPrintable(fakt + QStringLiteral(" fehlt in:\n") + text));
        // The system's and SQLite's own words go to the operations log,
        // never into a box.
        QVERIFY2(!text.contains(QLatin1String("btreeInitPage")), qPrintable(text));
        // Box texts say what the files are: a damaged file or a remainder
        // is never "your newest data".
        static const QRegularExpression neuesteDaten(
                QStringLiteral("neuesten Daten|(newest|latest|most recent) data|новейшие данные|самые новые данные"),
                QRegularExpression::CaseInsensitiveOption);
        // The phrase forbidden in German is "neuesten Daten" as a whole. A text may still speak of
        // "Die neueste unbeschädigte Sicherung mit Ihren Daten", since there the adjective belongs
        // to the backup.
        QVERIFY2(!text.contains(neuesteDaten), qPrintable(text));
        static const QRegularExpression kyrillisch(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        if (sprache == QLatin1String("de")) {
            // The beginning is compared, not the whole text, so a case can pin as much as it
            // wants: the status line is written out to its last words, the full-disk case stops
            // after the first sentence. The return keeps German texts away from the search for
            // German words below.
            QVERIFY2(text.startsWith(f.deutsch), qPrintable(text));
            return;
        }
        // Translated throughout: no German word of the texts is left.
        static const QRegularExpression deutsch(QStringLiteral("\\b(Datenbank|Sicherung|Ordner|beiseitegelegt|nicht|"
                                                               "und|Lumenvia hat|Beenden|zurückholen)\\b"));
        // The words match whole and with their case, so folder names such as "sicherungen" or
        // "gemeinde" inside a path do not count as untranslated text. Paths used in the cases must
        // keep clear of the listed words.
        QVERIFY2(!text.contains(deutsch), qPrintable(text));
        // Checks both directions at once: a Russian text needs at least one Cyrillic letter, and
        // an English one must not have any. An English row that came out in Russian would pass the
        // search for German words and fail here.
        QCOMPARE(text.contains(kyrillisch), sprache == QLatin1String("ru"));
    }

    // A table with unreadable parts: the box says they came from a backup
    // only when rows did, and that what changed on them after the backup
    // may be missing whenever it cannot say what is missing for certain.
    // (An interior page broken with every row read, and a leaf whose
    // backup rows all went to the lost-and-found, took nothing from it.)
    void unlesbareTeile_data()
    {
        // The four values vary independently of each other: rows read, rows taken from the backup,
        // whether something is known to be missing, and rows in the lost-and-found. The number of
        // rows read must not occur anywhere else in the text, for instance in a date, because the
        // test looks for its digits and not for a sentence.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("gelesen");
        QTest::addColumn<int>("ausSicherung");
        QTest::addColumn<bool>("fehlt");
        QTest::addColumn<int>("imFundbuero");
        for (const char* sprache : {"de", "en", "ru"}) {
            const QString s = QString::fromLatin1(sprache);
            QTest::addRow("%s, Innenseite, alles gelesen", sprache) << s << 225 << 0 << false << 0;
            // Traced through the test: "60" must appear and "9" must not, there is no "kamen aus"
            // because no row was taken from the backup, and "kann in der Kopie fehlen" must appear
            // because nothing is known for certain to be missing.
            QTest::addRow("%s, Blatt, Sicherung im Fundbüro", sprache) << s << 9 << 0 << false << 60;
            QTest::addRow("%s, Blatt, aus der Sicherung", sprache) << s << 330 << 260 << false << 0;
            QTest::addRow("%s, Blatt, aus der Sicherung und im Fundbüro", sprache) << s << 40 << 2 << false << 7;
            QTest::addRow("%s, keine Sicherung enthält es", sprache) << s << 40 << 0 << true << 0;
            // The mixed case: "7" must appear, "40" must not, "kamen aus" must appear for the 2
            // rows, and the phrase about what may be missing must not, since here the loss is
            // certain.
            QTest::addRow("%s, teils aus der Sicherung, teils nirgends", sprache) << s << 40 << 2 << true << 7;
        }
    }

    // Asks herkunft() directly instead of frage(), so the words found belong to the account of the
    // copy's origin and not to the rest of the box.
    void unlesbareTeile()
    {
        QFETCH(QString, sprache);
        QFETCH(int, gelesen);
        QFETCH(int, ausSicherung);
        QFETCH(bool, fehlt);
        QFETCH(int, imFundbuero);
        Sprachkatalog katalog(sprache);
        TestWanduhr uhr(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        Rettungskopie::Ergebnis rettung;
        rettung.gebaut = true;
        Rettungskopie::Tabelle t;
        t.name = QStringLiteral("lied");
        t.lueckenhaft = true;
        t.gelesen = gelesen;
        t.ausSicherung = ausSicherung;
        // Set in all rows, also where no row came from the backup. The sentence about rows that
        // came from it therefore has to depend on the count, not on whether a backup is named.
        t.sicherung = sicherung;
        t.fehlt = fehlt;
        t.imFundbuero = imFundbuero;
        rettung.tabellen << t;
        // Equal to the count of the single table, so that no rows without a table remain to add a
        // line and a number of their own.
        rettung.fundbuero = imFundbuero;
        const QString text = Oeffnungsworte::herkunft(rettung);
        // The first phrase of each language says that rows came from the backup, the second that
        // something may be missing. The checks below use these positions, so a language added to
        // the data needs both phrases here in the same order.
        const QHash<QString, QStringList> worte = {
                {QStringLiteral("de"), {QStringLiteral("kamen aus"), QStringLiteral("kann in der Kopie fehlen")}},
                {QStringLiteral("en"), {QStringLiteral("came from"), QStringLiteral("may be missing")}},
                {QStringLiteral("ru"), {QStringLiteral("взяты из"), QStringLiteral("может отсутствовать")}},
        };
        // What lies in the lost-and-found is counted, never the rows read.
        if (imFundbuero > 0)
            QVERIFY2(text.contains(QString::number(imFundbuero)), qPrintable(text));
        QVERIFY2(!text.contains(QString::number(gelesen)), qPrintable(text));
        // An equality and not a plain search: the phrase must be there when rows came from the
        // backup and must be absent when none did. The next line does the same for what may be
        // missing, with the condition turned round.
        QVERIFY2(text.contains(worte[sprache].at(0)) == (ausSicherung > 0), qPrintable(text));
        QVERIFY2(text.contains(worte[sprache].at(1)) == !fehlt, qPrintable(text));
    }

    // The copy built from the damaged catalogue, counted per kind in the
    // operator's words with the plural the count needs, never as rows of a
    // table by its name: what lies in its lost-and-found instead of its list
    // (songs missing from the song list said plainly), what came from a
    // backup, what is kept of the tables the operator never sees; and a
    // copy that holds everything is called complete.
    void nachArten_data()
    {
        // The expected strings are parts of the question, not the whole of it, and are shortened
        // where a longer case already covers the rest of the sentence.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("tabellen");  // "name:imFundbuero:ausSicherung"
        QTest::addColumn<int>("ohneTabelle");       // rows in the lost-and-found of no table
        QTest::addColumn<QString>("erwartet");
        // The backup as each language names it, with its own quotation marks and its own word
        // before the date; the date itself has the same form in all three. The three strings have
        // to be used with the expectation of their own language.
        const QString s = QStringLiteral("„vesperon_20261210-080000.sqlite3“ vom 10.12.2026, 08:00");
        const QString sEn = QStringLiteral("“vesperon_20261210-080000.sqlite3” of 10.12.2026, 08:00");
        const QString sRu = QStringLiteral("«vesperon_20261210-080000.sqlite3» от 10.12.2026, 08:00");
        const struct
        {
            const char* name;
            QStringList tabellen;
            // Rows on top of those counted in the tables. With 4 here and no table, the text has
            // to say that they could not be assigned to a list.
            int ohneTabelle;
            // The counts are picked for the plural forms. Russian needs three: 21 takes the
            // singular (песня), 2 the form for few (песни), 12 the form for many (песен). A count
            // of 1 is written as a word, 21 as a number. Tables the operator never sees are added
            // up into one line: 1 row of sqlite_sequence and 2 of vers_volltext_data make "3
            // weitere Datensätze".
            QString de, en, ru;
        } faelle[] = {
                {"vollstaendig", {}, 0, QStringLiteral("Sie enthält alles bis zu diesem Start."),
                 QStringLiteral("It holds everything up to this start."),
                 QStringLiteral("Она содержит всё до этого запуска.")},
                {"12 Lieder im Fundbuero", {QStringLiteral("lied:12:0")}, 0,
                 QStringLiteral("– 12 Lieder stehen nicht in der Liederliste, sondern liegen beiseite im Fundbüro der "
                                "Kopie."),
                 QStringLiteral("– 12 songs are not in the song list; they are kept aside in the copy’s "
                                "lost-and-found."),
                 QStringLiteral("– 12 песен отсутствуют в списке песен — хранятся отдельно в бюро находок копии.")},
                {"ein Lied im Fundbuero", {QStringLiteral("lied:1:0")}, 0,
                 QStringLiteral("– Ein Lied steht nicht in der Liederliste, sondern liegt beiseite im Fundbüro der "
                                "Kopie."),
                 QStringLiteral("– One song is not in the song list; it is kept aside in the copy’s lost-and-found."),
                 QStringLiteral("– Одна песня отсутствует в списке песен — хранится отдельно в бюро находок копии.")},
                {"2 Lieder im Fundbuero", {QStringLiteral("lied:2:0")}, 0,
                 QStringLiteral("– 2 Lieder stehen nicht in der Liederliste"),
                 QStringLiteral("– 2 songs are not in the song list; they are kept aside"),
                 QStringLiteral("– 2 песни отсутствуют в списке песен — хранятся отдельно")},
                {"21 Lieder im Fundbuero", {QStringLiteral("lied:21:0")}, 0,
                 QStringLiteral("– 21 Lieder stehen nicht in der Liederliste"),
                 QStringLiteral("– 21 songs are not in the song list"),
                 QStringLiteral("– 21 песня отсутствует в списке песен — хранится отдельно")},
                {"198 Liedabschnitte im Fundbuero", {QStringLiteral("lied_abschnitt:198:0")}, 0,
                 QStringLiteral("– 198 Liedabschnitte stehen nicht im Liedtext, sondern liegen beiseite im Fundbüro"),
                 QStringLiteral("– 198 song sections are not in the song text; they are kept aside"),
                 QStringLiteral("– 198 частей песен отсутствуют в тексте песни — хранятся отдельно")},
                {"Bibelverse aus der Sicherung", {QStringLiteral("vers:0:260")}, 0,
                 QStringLiteral("– 260 Bibelverse kamen aus der Sicherung %1, nicht aus der beschädigten "
                                "Datenbank.").arg(s),
                 QStringLiteral("– 260 Bible verses came from the backup %1, not from the damaged database.").arg(sEn),
                 QStringLiteral("– 260 стихов Библии — взяты из резервной копии %1, а не из повреждённой базы "
                                "данных.").arg(sRu)},
                {"ein Schlagwort aus der Sicherung", {QStringLiteral("tag:0:1")}, 0,
                 QStringLiteral("– Ein Schlagwort kam aus der Sicherung %1, nicht aus der beschädigten Datenbank.")
                         .arg(s),
                 QStringLiteral("– One keyword came from the backup %1, not from the damaged database.").arg(sEn),
                 QStringLiteral("– Одно ключевое слово — из резервной копии %1, а не из повреждённой базы данных.")
                         .arg(sRu)},
                {"Bilder und Schlagwort-Zuordnungen", {QStringLiteral("medienobjekt:3:0"),
                                                       QStringLiteral("medienobjekt_tag:5:0")}, 0,
                 QStringLiteral("– 3 Medien (Bilder, Videos, Töne, Dokumente) stehen nicht in der Medienbibliothek, "
                                "sondern liegen beiseite im Fundbüro der Kopie.\n– 5 Schlagwort-Zuordnungen stehen "
                                "nicht bei den Medien"),
                 QStringLiteral("– 3 media items (pictures, videos, sounds, documents) are not in the media library; "
                                "they are kept aside in the copy’s lost-and-found.\n– 5 keyword assignments are not "
                                "with the media"),
                 QStringLiteral("– 3 медиафайла (изображения, видео, звуки, документы) отсутствуют в медиатеке — "
                                "хранятся отдельно в бюро находок копии.\n– 5 привязок ключевых слов отсутствуют у "
                                "медиафайлов")},
                {"Vermeldungen, Termine, Playlist-Eintraege", {QStringLiteral("vermeldung:4:0"),
                                                              QStringLiteral("kalenderereignis:0:6"),
                                                              QStringLiteral("playlist_eintrag:2:0")}, 0,
                 QStringLiteral("– 4 Vermeldungen stehen nicht in der Liste der Vermeldungen"),
                 QStringLiteral("– 4 announcements are not in the list of announcements"),
                 QStringLiteral("– 4 объявления отсутствуют в списке объявлений")},
                {"Zaehler und Suchdaten", {QStringLiteral("sqlite_sequence:1:0"),
                                           QStringLiteral("vers_volltext_data:2:0")}, 0,
                 QStringLiteral("– 3 weitere Datensätze stehen nicht unter den übrigen Daten (Zähler, Suchdaten, "
                                "Zustand des Programms)"),
                 QStringLiteral("– 3 other records are not among the other data (counters, search data, the "
                                "program's state)"),
                 QStringLiteral("– 3 прочие записи отсутствуют среди прочих данных (счётчики, данные поиска, "
                                "состояние программы)")},
                {"Fundbuero ohne Tabelle", {}, 4,
                 QStringLiteral("– Im Fundbüro der Kopie liegen außerdem Daten, die Lumenvia keiner Liste sicher "
                                "zuordnen konnte: 4 weitere Datensätze."),
                 QStringLiteral("– The copy’s lost-and-found also holds data that Lumenvia could not assign to any "
                                "list for certain: 4 other records."),
                 QStringLiteral("– В бюро находок копии также хранятся данные, которые Lumenvia не смогла с "
                                "уверенностью отнести ни к одному списку: 4 прочие записи.")},
        };
        for (const auto& f : faelle) {
            QTest::addRow("de, %s", f.name) << QStringLiteral("de") << f.tabellen << f.ohneTabelle << f.de;
            QTest::addRow("en, %s", f.name) << QStringLiteral("en") << f.tabellen << f.ohneTabelle << f.en;
            QTest::addRow("ru, %s", f.name) << QStringLiteral("ru") << f.tabellen << f.ohneTabelle << f.ru;
        }
    }

    // Builds the rescue from the short notation of the row, then checks the question four ways:
    // the expected line, whether the copy counts as deviating, no technical names, and a single
    // explanation of the lost-and-found.
    void nachArten()
    {
        QFETCH(QString, sprache);
        QFETCH(QStringList, tabellen);
        QFETCH(int, ohneTabelle);
        QFETCH(QString, erwartet);
        Sprachkatalog katalog(sprache);
        TestWanduhr uhr(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        Rueckholung::Angebot a = eigeneKopie();
        // Starts with the rows that have no table; the loop adds those of each table. The total so
        // includes both, and what is left after subtracting the tables is this number again:
        // "lied:12:0" gives 12 in all and a remainder of 0.
        a.rettung.fundbuero = ohneTabelle;
        for (const QString& zeile : tabellen) {
            // "vers:0:260" becomes the table vers with 0 rows in the lost-and-found and 260 from
            // the backup. All three parts must be present, as they are read by position.
            const QStringList teile = zeile.split(QLatin1Char(':'));
            Rettungskopie::Tabelle t;
            t.name = teile.at(0);
            t.gelesen = 1000;
            t.imFundbuero = teile.at(1).toLongLong();
            t.ausSicherung = teile.at(2).toLongLong();
            // A table counts as having gaps only when rows came from a backup, and only then gets
            // the backup's name. A case such as "lied:12:0" thus stands for a table whose rows
            // were readable but could not be put in their place.
            t.lueckenhaft = t.ausSicherung > 0;
            if (t.lueckenhaft)
                t.sicherung = sicherung;
            a.rettung.tabellen << t;
            a.rettung.fundbuero += t.imFundbuero;
        }
        const QString text = Oeffnungsworte::frage(a);
        QVERIFY2(text.contains(erwartet), qPrintable(text));
        // Counts a listed table as a deviation, which holds because each entry has at least one
        // number above zero. An entry such as "tag:0:0" would make the two sides disagree about a
        // copy that lacks nothing.
        QCOMPARE(Oeffnungsworte::kopieWeichtAb(a), !tabellen.isEmpty() || ohneTabelle > 0);
        // Kinds, never tables: no table's name, no "rows".
        static const QRegularExpression technisch(
                QStringLiteral("\\((lied|lied_abschnitt|tag|vers|medienobjekt|medienobjekt_tag|vermeldung|"
                               "kalenderereignis|playlist_eintrag|sqlite_sequence|vers_volltext_data)\\)|"
                               "sqlite_sequence|vers_volltext_data|\\bZeilen\\b|\\brows\\b|строк"));
        // Short table names such as lied or tag are forbidden in brackets only, because the bare
        // letters may occur in ordinary words. The two longer technical names are forbidden
        // anywhere, and the words for rows in each language as well.
        QVERIFY2(!text.contains(technisch), qPrintable(text));
        // What lies in the lost-and-found is explained once, as a place of
        // the program, never as a table of the file.
        const QHash<QString, QString> fundbuero = {
                {QStringLiteral("de"), QStringLiteral("Im Fundbüro liegt, was Lumenvia nicht sicher zuordnen konnte")},
                {QStringLiteral("en"), QStringLiteral("The lost-and-found holds what Lumenvia could not assign")},
                {QStringLiteral("ru"), QStringLiteral("В бюро находок хранится то, что Lumenvia не смогла")},
        };
        // Exactly one explanation, however many kinds are listed: the case with media and keyword
        // assignments has two such lines and still one explanation. With verses from the backup
        // alone the lost-and-found is empty and the explanation must be absent.
        QCOMPARE(text.count(fundbuero.value(sprache)), a.rettung.fundbuero > 0 ? 1 : 0);
        // Case and spelling make the difference: the German "Fundbüro" is the operator's word and
        // passes, the lower-case "fundbuero" is a technical name and fails.
        QVERIFY2(!text.contains(QLatin1String("fundbuero")), qPrintable(text));
    }

    // The comparison with the backups after SQLite's full check found
    // wrong pages took rows from the backups or found rows no backup
    // holds: the copy differs, says so with the count, and no default
    // takes it, also where the copy built before it was complete.
    void nachAbgleich_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("aus");
        QTest::addColumn<int>("fehlen");
        QTest::addColumn<QString>("erwartet");
        const struct
        {
            const char* name;
            // Each case sets one of the two counts and leaves the other at 0, so each is shown to
            // be enough on its own to make the copy differ. Both come with 1 and with a larger
            // number, because the verb changes too: "kam ein Datensatz", "kamen 12 Datensätze".
            int aus, fehlen;
            QString de, en, ru;
        } faelle[] = {
                {"ein Datensatz aus den Sicherungen", 1, 0,
                 QStringLiteral("– Nach der vollständigen Prüfung kam ein Datensatz aus den Sicherungen, nicht aus der "
                                "beschädigten Datenbank."),
                 QStringLiteral("– After the full check, one record came from the backups, not from the damaged "
                                "database."),
                 QStringLiteral("– После полной проверки одна запись взята из резервных копий, а не из повреждённой "
                                "базы данных.")},
                {"12 Datensaetze aus den Sicherungen", 12, 0,
                 QStringLiteral("– Nach der vollständigen Prüfung kamen 12 Datensätze aus den Sicherungen"),
                 QStringLiteral("– After the full check, 12 records came from the backups"),
                 QStringLiteral("– После полной проверки 12 записей взяты из резервных копий")},
                {"ein Datensatz fehlt", 0, 1,
                 QStringLiteral("– Nach der vollständigen Prüfung fehlt in der Kopie ein Datensatz, den keine "
                                "Sicherung enthält."),
                 QStringLiteral("– After the full check, one record that no backup holds is missing from the copy."),
                 QStringLiteral("– После полной проверки в копии отсутствует одна запись, которой нет ни в одной "
                                "резервной копии.")},
                {"3 Datensaetze fehlen", 0, 3,
                 QStringLiteral("– Nach der vollständigen Prüfung fehlen in der Kopie 3 Datensätze"),
                 QStringLiteral("– After the full check, 3 records that no backup holds are missing"),
                 QStringLiteral("– После полной проверки в копии отсутствуют 3 записи, которых нет")},
        };
        for (const auto& f : faelle) {
            QTest::addRow("de, %s", f.name) << QStringLiteral("de") << f.aus << f.fehlen << f.de;
            QTest::addRow("en, %s", f.name) << QStringLiteral("en") << f.aus << f.fehlen << f.en;
            QTest::addRow("ru, %s", f.name) << QStringLiteral("ru") << f.aus << f.fehlen << f.ru;
        }
    }

    void nachAbgleich()
    {
        QFETCH(QString, sprache);
        QFETCH(int, aus);
        QFETCH(int, fehlen);
        QFETCH(QString, erwartet);
        Sprachkatalog katalog(sprache);
        TestWanduhr uhr(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        // The copy has no gaps before the counts are added, so without them the question would
        // call it complete. Whatever the text says about a deviation therefore comes from the two
        // counts set next.
        Rueckholung::Angebot a = eigeneKopie();
        a.abgleichAusSicherung = aus;
        a.abgleichFehlen = fehlen;
        const QString text = Oeffnungsworte::frage(a);
        QVERIFY2(text.contains(erwartet), qPrintable(text));
        QVERIFY(Oeffnungsworte::kopieWeichtAb(a));
        // The same sentences the "vollstaendig" case of nachArten_data() expects to find. If the
        // wording changes there it has to change here too, or the check below would look for a
        // sentence that no text contains any more.
        const QHash<QString, QString> ganz = {
                {QStringLiteral("de"), QStringLiteral("Sie enthält alles bis zu diesem Start.")},
                {QStringLiteral("en"), QStringLiteral("It holds everything up to this start.")},
                {QStringLiteral("ru"), QStringLiteral("Она содержит всё до этого запуска.")},
        };
        QVERIFY2(!text.contains(ganz.value(sprache)), qPrintable(text));
    }

    // Every reason a side file is not the catalogue's own has words of its
    // own in every language.
    void gruende_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* sprache : {"de", "en", "ru"})
            QTest::newRow(sprache) << QString::fromLatin1(sprache);
    }

    // Needs no clock, since the reasons are fixed words without a date.
    void gruende()
    {
        QFETCH(QString, sprache);
        Sprachkatalog katalog(sprache);
        using G = Begleitdateien::Grund;
        // No reason gives an empty string, which is why Keiner is checked apart and left out of
        // the loop, where an empty word is a failure.
        QCOMPARE(Oeffnungsworte::grund(G::Keiner), QString());
        QStringList gesehen;
        // Walks the reasons by their numeric values, from Verknuepfung up to and including
        // AndereDatei. It relies on these two being the ends of the range; a reason added outside
        // them is not visited until the bounds are moved.
        for (int g = static_cast<int>(G::Verknuepfung); g <= static_cast<int>(G::AndereDatei); ++g) {
            const QString wort = Oeffnungsworte::grund(static_cast<G>(g));
            // The words must also differ from those of the reasons before, so two reasons cannot
            // share a translation. The message gives the numeric value of the reason, as an empty
            // word would show nothing.
            QVERIFY2(!wort.isEmpty() && !gesehen.contains(wort), qPrintable(QString::number(g)));
            // The log's wording serves as the yardstick: in German the box must use exactly the
            // same words, in the other languages anything equal to it would be an untranslated
            // reason.
            if (sprache != QLatin1String("de"))
                QVERIFY2(wort != Begleitdateien::grundProtokoll(static_cast<G>(g)), qPrintable(wort));
            else
                QCOMPARE(wort, Begleitdateien::grundProtokoll(static_cast<G>(g)));
            gesehen << wort;
        }
    }
};

// Creates an application object without a GUI, which is enough for building strings; a widget
// could not be made in these tests. The moc file is included below because the class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstOeffnungsworte)
#include "tst_oeffnungsworte.moc"
