/*
 * Checks how verses are found through the navigator tab and the search behind it: typed
 * references, full-text search, the index kept beside the verses, the history of displays, and the
 * menu that renames or deletes translations. A test usually stores small translations first and
 * then opens a Tab, which loads them; works stored later need werkeNeuLaden. Widgets are reached
 * by object name and driven through their signals, and the lists are read back. SqlSonde reads and
 * changes the file past the program's own classes, so that a plain LIKE query can serve as the
 * yardstick. Answers to modal dialogs are queued before the call that opens them.
 */
#include "bible/bibelimport.h"
#include "bible/bibeltextnavigatorview.h"
#include "bible/bibeluebersetzungenverwaltendialog.h"
#include "database/database.h"
#include "database/transaktion.h"
#include "database/versvolltext.h"
#include "support/dialogantworten.h"
#include "support/protokollzeilen.h"
#include "support/listenleerungen.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"
#include "zefaniatestmittel.h"
#include "support/geschrieben.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace {

// One book of a test translation. Chapter numbers come from the position in the list, index 0
// being chapter 1, so a book built this way has no gaps between its chapters.
struct Buch
{
    int nummer;
    QString name;
    QList<int> verse;  // verse count of each stored chapter
};

using Textgeber = std::function<QString(int buch, int kapitel, int vers)>;

// A translation written straight through the storage; without a text giver
// each verse reads "<title> <chapter>,<verse>".
int werkAnlegen(Database& db, const QString& titel, const QString& kuerzel, const QList<Buch>& buecher,
                const Textgeber& text = {})
{
    // Puts the inserts into one transaction; outside of one SQLite commits each statement by
    // itself.
    Transaktion tx(db);
    const int werk = db.bibeltextWerkEinfuegen(titel, QStringLiteral("de"), QStringLiteral("/%1.xml").arg(titel),
                                               QString());
    // Counts the books as they are passed in and not by book number, so wieDieLikeAbfrage can
    // store Matthew before Genesis.
    int reihe = 1;
    for (const Buch& b : buecher) {
        const int buch = db.buchEinfuegen(werk, b.nummer, b.name, reihe++);
        for (int k = 1; k <= b.verse.size(); ++k) {
            // k starts at 1 as the chapter number, which is why the verse count is read at k - 1
            // below.
            const int kapitel = db.kapitelEinfuegen(buch, k);
            for (int v = 1; v <= b.verse.at(k - 1); ++v)
                GESCHRIEBEN(db.versEinfuegen(kapitel, v,
                                             text ? text(b.nummer, k, v)
                                                  : QStringLiteral("%1 %2,%3").arg(titel).arg(k).arg(v))
                           );
        }
    }
    tx.commit();
    // A work passed without an abbreviation skips this step and stays as the insert made it, which
    // some tests need.
    if (!kuerzel.isEmpty())
        GESCHRIEBEN(db.bibeltextWerkKuerzelSetzen(werk, kuerzel));
    return werk;
}

// Gives `anzahl` chapters of `verse` verses each. `abweichend` maps chapter numbers, counted from
// 1, to other counts: {9, 21} sets index 8 to 21. A key outside 1 to `anzahl` would reach past the
// list.
QList<int> kapitelMit(int anzahl, int verse, const QHash<int, int>& abweichend = {})
{
    QList<int> k(anzahl, verse);
    for (auto it = abweichend.cbegin(); it != abweichend.cend(); ++it)
        k[it.key() - 1] = it.value();
    return k;
}

// A catalogue file in `ordner` with one translation of three chapters of
// Genesis, 20 verses each; empty when it cannot be made.
QString katalogMitGenesis(const QTemporaryDir& ordner)
{
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("vesperon.sqlite3"));
    // This object ends with the function, so the callers can change tables and open the file anew
    // without it being around.
    Database db(pfad);
    if (!db.oeffnen())
        return QString();
    werkAnlegen(db, QStringLiteral("A"), QStringLiteral("XY"), {{1, QStringLiteral("Genesis"), kapitelMit(3, 20)}});
    return pfad;
}

QStringList zeilentexte(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Shows the navigator over a database and gives the tests its child widgets by type and object
// name. The works should be stored before this is built, because the view fills its lists from the
// database.
struct Tab
{
    explicit Tab(Database* db) : view(db)
    {
        // Some tests use row rectangles and the viewport, for scrolling and for menu positions, so
        // the view gets a fixed size and has to be on screen first.
        view.resize(700, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    template <typename T>
    T* kind(const char* name)
    {
        // The object names are an agreement with the view: when a widget is renamed there,
        // findChild returns null here.
        return view.findChild<T*>(QLatin1String(name));
    }
    QListWidget* verse() { return kind<QListWidget>("versListe"); }
    QListWidget* kapitel() { return kind<QListWidget>("kapitelListe"); }
    QListWidget* treffer() { return kind<QListWidget>("versSuchergebnisListe"); }
    QListWidget* historie() { return kind<QListWidget>("historieListe"); }
    QListWidget* uebersetzungen() { return kind<QListWidget>("uebersetzungsListe"); }
    QLineEdit* volltext() { return kind<QLineEdit>("volltextFeld"); }
    QCheckBox* alle() { return kind<QCheckBox>("inAllenUebersetzungenSuchen"); }
    // Found by type alone, so this relies on the first combo box found in the view being the one
    // with the translations.
    QComboBox* werke() { return view.findChild<QComboBox*>(); }
    // isHidden reads each widget's own flag and not whether it can be seen on screen. This is not
    // the negation of sucheVerborgen: when only some of the three widgets are hidden, both return
    // false.
    bool sucheSichtbar()
    {
        return !treffer()->isHidden() && !kind<QLabel>("suchergebnisLabel")->isHidden()
                && !kind<QPushButton>("sucheZuruecksetzenKnopf")->isHidden();
    }
    bool sucheVerborgen()
    {
        return treffer()->isHidden() && kind<QLabel>("suchergebnisLabel")->isHidden()
                && kind<QPushButton>("sucheZuruecksetzenKnopf")->isHidden();
    }
    // Emits the signal directly, so neither keyboard focus nor key events are needed.
    void volltextSuchen(const QString& text)
    {
        volltext()->setText(text);
        emit volltext()->returnPressed();
    }
    // Walks the rows from top to bottom, because selectedItems does not promise row order and the
    // tests compare the selection as an ordered list.
    QList<QListWidgetItem*> gewaehlteZeilen()
    {
        QList<QListWidgetItem*> z;
        for (int i = 0; i < verse()->count(); ++i) {
            if (verse()->item(i)->isSelected())
                z << verse()->item(i);
        }
        return z;
    }
    // Selected rows as the operator reads them (display chapter and verse),
    // or as stored.
    QStringList gewaehlt(bool gespeichert = false)
    {
        // The two pairs of roles differ where a verse is renumbered: a row shown as 9,25 can be
        // stored as 10,4.
        const int kapitelRolle = gespeichert ? BibeltextNavigatorView::KapitelRolle
                                             : BibeltextNavigatorView::AnzeigeKapitelRolle;
        const int versRolle = gespeichert ? BibeltextNavigatorView::VersRolle : BibeltextNavigatorView::AnzeigeVersRolle;
        QStringList s;
        for (const QListWidgetItem* item : gewaehlteZeilen())
            s << QStringLiteral("%1,%2").arg(item->data(kapitelRolle).toInt()).arg(item->data(versRolle).toInt());
        return s;
    }
    QStringList gewaehltGespeichert() { return gewaehlt(true); }
    // In viewport coordinates, the same that itemAt uses and that the tests hand to the context
    // menu slot.
    QPoint zeilenmitte(QListWidget* liste, int zeile) { return liste->visualItemRect(liste->item(zeile)).center(); }
    BibeltextNavigatorView view;
};

// Both ends are included: 23, 2, 4 gives 23,2, 23,3 and 23,4. An end below the beginning gives an
// empty list.
QStringList stellen(int kapitel, int von, int bis)
{
    QStringList s;
    for (int v = von; v <= bis; ++v)
        s << QStringLiteral("%1,%2").arg(kapitel).arg(v);
    return s;
}

// Builds a display block by hand, so that history labels can be tested without a database.
VersAnzeige block(const QString& kuerzel, const QString& buch, int kapitel, const QList<int>& verse)
{
    VersAnzeige a;
    a.werkKuerzel = kuerzel;
    a.buchname = buch;
    a.kapitel = kapitel;
    for (int v : verse)
        a.verse.append({v, QStringLiteral("text%1").arg(v), kapitel});
    // Stays true only if each verse follows its predecessor by one: 16, 17, 18 is a run, 16, 18 is
    // not. A single verse counts as a run.
    a.zusammenhaengend = true;
    for (int i = 1; i < verse.size(); ++i)
        a.zusammenhaengend = a.zusammenhaengend && verse.at(i) == verse.at(i - 1) + 1;
    return a;
}

// The hits of the plain LIKE statement as "book chapter,verse [abbr] text";
// over all works for a work id of -1.
QStringList likeTreffer(SqlSonde& s, const QString& wort, int werk)
{
    // Runs on the probe's own connection, so the yardstick shares nothing with the search under
    // test but the file.
    QSqlQuery q(s.verbindung());
    q.prepare(QStringLiteral("SELECT b.standard_buchnummer, k.kapitelnummer, v.versnummer, bw.kuerzel, v.text FROM vers v "
                             "JOIN kapitel k ON v.kapitel_id = k.id JOIN buch b ON k.buch_id = b.id "
                             "JOIN bibeltext_werk bw ON b.bibeltext_werk_id = bw.id WHERE v.text LIKE :s %1"
                             "ORDER BY b.standard_buchnummer, k.kapitelnummer, v.versnummer, bw.kuerzel LIMIT 200")
                      .arg(werk < 0 ? QString() : QStringLiteral("AND b.bibeltext_werk_id = :w ")));
    // Becomes %Licht% for the word Licht. Wildcards typed by the operator are not escaped, so a_b
    // also finds aXb. The word is trimmed here, while the search gets it untrimmed and must do the
    // same itself.
    q.bindValue(QStringLiteral(":s"), QStringLiteral("%%1%").arg(wort.trimmed()));
    if (werk >= 0)
        q.bindValue(QStringLiteral(":w"), werk);
    QStringList t;
    // A failed statement returns one row that no real hit can equal, so it cannot be taken for a
    // search without hits.
    if (!q.exec())
        return {QStringLiteral("error")};
    // The values go in through one call of arg, which fills the placeholders in a single pass; a
    // percent sign in a verse text is not read as a placeholder.
    while (q.next())
        t << QStringLiteral("%1 %2,%3 [%4] %5")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                          werk < 0 ? q.value(3).toString() : QString(), q.value(4).toString());
    return t;
}

QStringList suche(Database& db, const QString& wort, int werk)
{
    QStringList t;
    // A negative id means all works and asks for abbreviations as well. For a single work
    // likeTreffer leaves the brackets empty, so the search must then return no abbreviation.
    for (const VersSucheErgebnis& e : db.versVolltextSuchen(werk, wort, werk < 0))
        t << QStringLiteral("%1 %2,%3 [%4] %5")
                     .arg(e.standardBuchnummer)
                     .arg(e.kapitelnummer)
                     .arg(e.versnummer)
                     .arg(e.werkKuerzel, e.text);
    return t;
}

} // namespace

// Two things outlive a single test row: the static catalogue in wieDieLikeAbfrage and the global
// Versvolltext::kandidatenGrenze. A test that changes the bound puts it back through a scope
// guard.
class TstBibelsuche : public QObject
{
    Q_OBJECT

private slots:
    // Typed references select by the numbers the list shows. Psalm 10 of the
    // leading work is shown as Psalm 9,22-39, as the Russian Synodal counts.
    void schnellsuche_data()
    {
        QTest::addColumn<bool>("streifen");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<QStringList>("erwartet");
        // Each reference is tried with the chapter strip setting on and off, and the same
        // selection is expected except where a range leaves its chapter.
        for (const bool streifen : {true, false}) {
            streifenZeile(streifen, "whole psalm") << QStringLiteral("Ps 23") << true << stellen(23, 1, 6);
            streifenZeile(streifen, "verse range") << QStringLiteral("Psalm 23,2-4") << true << stellen(23, 2, 4);
            // With the setting on the selection goes on to 24,3. With it off it ends at 23,6, the
            // last verse of the first chapter.
            streifenZeile(streifen, "into the next chapter") << QStringLiteral("Ps 23,1-24,3") << true
                    << (streifen ? stellen(23, 1, 6) + stellen(24, 1, 3) : stellen(23, 1, 6));
            // Verse 4 of the stored Psalm 10 plus 21 gives the shown 9,25. Psalm 9 itself holds
            // only 21 verses, so this reference can be met only through the shown numbers.
            streifenZeile(streifen, "own numbering 9,25") << QStringLiteral("Ps 9,25") << true << QStringList{QStringLiteral("9,25")};
            streifenZeile(streifen, "own numbering 9,5") << QStringLiteral("Ps 9,5") << true << QStringList{QStringLiteral("9,5")};
            // Four rows in sequence on screen, but stored as 9,20, 9,21, 10,1 and 10,2.
            streifenZeile(streifen, "over the renumbered seam") << QStringLiteral("Ps 9,20-23") << true << stellen(9, 20, 23);
            // 21 verses of the stored Psalm 9 and 18 of the stored Psalm 10 make 39.
            streifenZeile(streifen, "renumbered chapter whole") << QStringLiteral("Ps 9") << true << stellen(9, 1, 39);
            streifenZeile(streifen, "same chapter, new verses") << QStringLiteral("Joh 3,17-18") << true << stellen(3, 17, 18);
            // A refused reference leaves no verse selected: the one selected
            // before is not what the operator typed.
            streifenZeile(streifen, "book missing") << QStringLiteral("Jes 1") << false << QStringList();
            streifenZeile(streifen, "unreadable") << QStringLiteral("xyz") << false << QStringList();
            streifenZeile(streifen, "empty") << QString() << false << QStringList();
            streifenZeile(streifen, "verse beyond the chapter") << QStringLiteral("Joh 3,50") << false << QStringList();
            // Psalm 10 exists in storage, but its verses are all shown in chapter 9, so no shown
            // chapter 10 is left to select.
            streifenZeile(streifen, "chapter only stored") << QStringLiteral("Ps 10") << false << QStringList();
        }
    }

    void schnellsuche()
    {
        QFETCH(bool, streifen);
        QFETCH(QString, eingabe);
        QFETCH(bool, erfolg);
        QFETCH(QStringList, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungBibelKapitelstreifenSetzen(streifen));
        // Psalm 9 gets exactly 21 verses, so that the first verse of Psalm 10, moved by 21,
        // continues it at 22 without a gap or a clash.
        const int werk = werkAnlegen(t.db(), QStringLiteral("A"), QStringLiteral("XY"),
                                     {{19, QStringLiteral("Psalmen"), kapitelMit(25, 6, {{9, 21}, {10, 18}, {24, 10}})},
                                      {43, QStringLiteral("Johannes"), kapitelMit(3, 36)}});
        SqlSonde s(t.pfad());
        // Must run before the Tab is built, since the view reads the display numbers when it loads
        // the verses.
        s.ausfuehren(QStringLiteral("UPDATE vers SET alternative_kapitelnummer = 9, alternative_versnummer = versnummer + 21 "
                                    "WHERE kapitel_id IN (SELECT k.id FROM kapitel k JOIN buch b ON b.id = k.buch_id "
                                    "WHERE b.standard_buchnummer = 19 AND k.kapitelnummer = 10)"));
        Tab tab(&t.db());
        // Sets a selection in advance; the refused references have to clear it, which an empty
        // start could not show.
        tab.view.werkUndPositionSpringen(werk, 43, 3, 16);
        QCOMPARE(tab.gewaehlt(), QStringList{QStringLiteral("3,16")});

        QCOMPARE(tab.view.schnellsucheAusfuehren(eingabe), erfolg);
        QCOMPARE(tab.gewaehlt(), erwartet);
        if (erfolg) {
            // The chapter list must follow the selection, and in shown numbers: for Ps 9,25 it
            // stands on 9 and not on the stored 10.
            QCOMPARE(tab.kapitel()->currentItem()->text(), erwartet.first().section(QLatin1Char(','), 0, 0));
            // A selection outside the visible part would be correct but of no use, so the first
            // selected row must be scrolled into view.
            QVERIFY(tab.verse()->viewport()->rect().intersects(tab.verse()->visualItemRect(tab.gewaehlteZeilen().first())));
        }
        // Checks the other side of the row: what is shown as 9,25 must still lead to the stored
        // verse 10,4.
        if (eingabe == QLatin1String("Ps 9,25"))
            QCOMPARE(tab.gewaehltGespeichert(), QStringList{QStringLiteral("10,4")});

        // The field's return key takes the same way; nothing goes live.
        QSignalSpy live(&tab.view, &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        // Goes back to the start, so that the run through the field cannot pass on the selection
        // left by the direct call.
        tab.view.werkUndPositionSpringen(werk, 43, 3, 16);
        auto* feld = tab.kind<QLineEdit>("schnellsucheFeld");
        feld->setText(eingabe);
        emit feld->returnPressed();
        QCOMPARE(tab.gewaehlt(), erwartet);
        QCOMPARE(live.count(), 0);
    }

    // A typed reference fills again only the lists that change: the book
    // list never, the chapter list for a new book, the verses once for the
    // chapter typed. Counted as the lists' models being emptied.
    void schnellsucheFuelltNurGeaenderteListen_data()
    {
        QTest::addColumn<bool>("streifen");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("kapitelGeleert");
        QTest::addColumn<int>("verseGeleert");
        for (const bool streifen : {true, false}) {
            streifenZeile(streifen, "same chapter") << QStringLiteral("Joh 3,17-18") << 0 << 0;
            streifenZeile(streifen, "same book, chapter outside") << QStringLiteral("Joh 1,2") << 0 << 1;
            streifenZeile(streifen, "other book, not its first chapter") << QStringLiteral("Ps 23") << 1 << 1;
            // Chapter 1 is where a newly chosen book would begin anyway. Even so the verses may be
            // filled just once, not once for the book and again for the chapter.
            streifenZeile(streifen, "other book, its first chapter") << QStringLiteral("Ps 1") << 1 << 1;
        }
    }

    void schnellsucheFuelltNurGeaenderteListen()
    {
        QFETCH(bool, streifen);
        QFETCH(QString, eingabe);
        QFETCH(int, kapitelGeleert);
        QFETCH(int, verseGeleert);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungBibelKapitelstreifenSetzen(streifen));
        const int werk = werkAnlegen(t.db(), QStringLiteral("A"), QStringLiteral("XY"),
                                     {{19, QStringLiteral("Psalmen"), kapitelMit(25, 6)},
                                      {43, QStringLiteral("Johannes"), kapitelMit(6, 36)}});
        Tab tab(&t.db());
        tab.view.werkUndPositionSpringen(werk, 43, 3, 16);
        QCOMPARE(tab.gewaehlt(), QStringList{QStringLiteral("3,16")});
        // Created after the first jump, so the filling done by that jump is not counted.
        Listenleerungen geleert(tab.view);
        QVERIFY(tab.view.schnellsucheAusfuehren(eingabe));
        // In the order books, chapters, verses; the book list has to stay untouched in every row.
        QCOMPARE(geleert.anzahlen(), (QList<int>{0, kapitelGeleert, verseGeleert}));
        QVERIFY(!tab.gewaehlt().isEmpty());
        // Cuts the chapter out of the typed text: "Joh 3,17-18" gives "3,17-18" after the blank
        // and "3" before the comma, and "Ps 23" gives "23".
        QCOMPARE(tab.gewaehlt().first().section(QLatin1Char(','), 0, 0), eingabe.section(QLatin1Char(' '), 1).section(QLatin1Char(','), 0, 0));
    }

    // Before any translation is imported the example names the book as the
    // interface does, and writes chapter and verse as the interface writes
    // references: an English evening reads no German example.
    void beispielOhneBibel_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("beispiel");
        QTest::newRow("de") << "de" << QStringLiteral("z. B. Johannes 3,16");
        QTest::newRow("en") << "en" << QStringLiteral("e.g. John 3:16");
        QTest::newRow("ru") << "ru" << QStringLiteral("например, От Иоанна 3:16");
    }

    void beispielOhneBibel()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, beispiel);
        // Both the language catalogue and the stored setting come before the Tab, because the
        // placeholder is read right after the view is built and nothing refreshes it in between.
        Sprachkatalog katalog(sprache);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungSpracheSetzen(sprache));
        Tab tab(&t.db());
        QCOMPARE(tab.kind<QLineEdit>("schnellsucheFeld")->placeholderText(), beispiel);
    }

    // The field's example is a reference the leading translation holds,
    // written as the interface writes references, its book's name too, and
    // the field finds it as written, whatever language the translation's
    // own book names are in; what
    // the field cannot select gets a short message in the interface's
    // language, which goes once the operator types again.
    void beispielUndMeldung_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("russisch");
        QTest::addColumn<QString>("beispiel");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");

        const QString de = QStringLiteral("z. B. Johannes 3,16");
        const QString ruRu = QStringLiteral("например, От Иоанна 3:16");
        // The rows mix the language of the interface with that of the translation: the message
        // follows the interface, while the book typed is looked up in the translation.
        QTest::newRow("de, deutsche Bibel, russischer Psalm")
                << "de" << false << de << QStringLiteral("Псалом 23,1-6")
                << QStringLiteral("Das Buch „Псалом“ gibt es in dieser Bibel nicht. Beispiel für diese Bibel: "
                                  "Johannes 3,16");
        // Chapter and verse without a book cannot be read as a reference, which is a different
        // message from a book that is missing.
        QTest::newRow("en, deutsche Bibel, Unverständliches")
                << "en" << false << QStringLiteral("e.g. John 3:16") << QStringLiteral("3,16")
                << QStringLiteral("The reference cannot be understood. Examples: “John 3:16”, “John 3:16-18”, "
                                  "“Ps 23”. Example for this Bible: John 3:16");
        QTest::newRow("ru, deutsche Bibel, russisches Beispiel")
                << "ru" << false << ruRu << QStringLiteral("Ин 3,16")
                << QStringLiteral("В этой Библии нет книги «Ин». Пример для этой Библии: От Иоанна 3:16");
        QTest::newRow("ru, russische Bibel, Psalom")
                << "ru" << true << ruRu << QStringLiteral("Псалом 23,1-6")
                << QStringLiteral("В этой Библии нет книги «Псалом». Пример для этой Библии: От Иоанна 3:16");
        QTest::newRow("de, Kapitel fehlt") << "de" << false << de << QStringLiteral("Joh 9")
                                           << QStringLiteral("Johannes hat kein Kapitel 9.");
        // The shortened book name is still found. John 3 has 36 verses here, so 40-41 is refused
        // for its verses and not for its book.
        QTest::newRow("ru, Verse fehlen") << "ru" << true << ruRu << QStringLiteral("От Иоан 3,40-41")
                                          << QStringLiteral("Этих стихов нет в От Иоанна 3.");
        QTest::newRow("en, Ende vor Anfang") << "en" << false << QStringLiteral("e.g. John 3:16")
                                             << QStringLiteral("Joh 3,18-16")
                                             << QStringLiteral("The end of the range lies before its beginning.");
    }

    void beispielUndMeldung()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, russisch);
        QFETCH(QString, beispiel);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        Sprachkatalog katalog(sprache);
        TestDatenbank t;
        QVERIFY(t.offen());
        // The interface language is the catalogue's setting, as at a start.
        QVERIFY(t->einstellungSpracheSetzen(sprache));
        // The book names follow the translation's language and not the interface's, so a Russian
        // interface can stand over German names.
        const QString psalmen = russisch ? QStringLiteral("Псалтирь") : QStringLiteral("Psalmen");
        const QString johannes = russisch ? QStringLiteral("От Иоанна") : QStringLiteral("Johannes");
        werkAnlegen(t.db(), QStringLiteral("A"), QStringLiteral("XY"),
                    {{19, psalmen, kapitelMit(25, 6)}, {43, johannes, kapitelMit(3, 36)}});
        Tab tab(&t.db());
        auto* feld = tab.kind<QLineEdit>("schnellsucheFeld");
        auto* hinweis = tab.kind<QLabel>("schnellsucheMeldung");
        QCOMPARE(feld->placeholderText(), beispiel);
        QVERIFY(hinweis->isHidden());

        // The example as written works.
        const QString stelle = tab.view.stellenbeispiel();
        // The placeholder is a lead-in such as "z. B. " followed by the reference; only the
        // reference is put into the field.
        QVERIFY(beispiel.endsWith(stelle));
        feld->setText(stelle);
        emit feld->returnPressed();
        QCOMPARE(tab.gewaehlt(), QStringList{QStringLiteral("3,16")});
        QVERIFY(hinweis->isHidden());

        // keyClicks sends real key events, for which QLineEdit emits textEdited; setText on the
        // next line does not emit it. The refused entry thus follows both kinds of change.
        QTest::keyClicks(feld, QStringLiteral("x"));
        feld->setText(eingabe);
        emit feld->returnPressed();
        QVERIFY(tab.gewaehlt().isEmpty());
        QVERIFY(!hinweis->isHidden());
        QCOMPARE(hinweis->text(), meldung);
        // F4 right after adds nothing: the verses selected before are not
        // the ones typed. The tab says there is no selection.
        {
            QSignalSpy hinzugefuegt(&tab.view, &BibeltextNavigatorView::versZurPlaylistHinzufuegenAngefordert);
            // Queued before the call, because the message box is modal and blocks until something
            // answers it.
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
            // The call returns true although nothing is added; the operator learns of the empty
            // selection from the one box counted below.
            QVERIFY(tab.view.zurPlaylistHinzufuegen());
            QCOMPARE(hinzugefuegt.count(), 0);
            QCOMPARE(antworten.gesehen.size(), 1);
        }

        // Typing again takes the message away.
        QTest::keyClicks(feld, QStringLiteral(" "));
        // One typed blank is enough; the message does not wait for the next return key.
        QVERIFY(hinweis->isHidden());
    }

    void schnellsucheEchteSynodale()
    {
        const QString synodal = zefaniatest::echteDatei(QStringLiteral("ru-synodal.xml"));
        if (synodal.isEmpty())
            QSKIP("the real Zefania files are absent");
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(bibelImportieren(t.db(), synodal).werkId > 0);
        // Builds a new Tab in each round, so that the view starts out with the setting just
        // stored.
        for (const bool streifen : {true, false}) {
            QVERIFY(t->einstellungBibelKapitelstreifenSetzen(streifen));
            Tab tab(&t.db());
            QVERIFY(tab.view.schnellsucheAusfuehren(QStringLiteral("Пс 9,25")));
            QCOMPARE(tab.gewaehlteZeilen().size(), 1);
            // The row text begins with the shown verse number, so this checks number and wording
            // together: 25 belongs to the shown Psalm 9, where the standard counts it as 10,4.
            QVERIFY2(tab.gewaehlteZeilen().first()->text().startsWith(QStringLiteral("25: В надмении своем")),
                     qPrintable(tab.gewaehlteZeilen().first()->text()));
            QVERIFY(tab.view.schnellsucheAusfuehren(QStringLiteral("Пс 9,5")));
            QCOMPARE(tab.gewaehlteZeilen().size(), 1);
            QVERIFY2(tab.gewaehlteZeilen().first()->text().startsWith(QStringLiteral("5: ибо Ты производил")),
                     qPrintable(tab.gewaehlteZeilen().first()->text()));
        }
    }

    void volltextsuche()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // Padded to exactly 80 characters, the longest text a hit row shows in full. The next one
        // has 81 and must be cut.
        const QString achtzig = QStringLiteral("Achtzig ").leftJustified(80, QLatin1Char('x'));
        const QString einundachtzig = QStringLiteral("Achtzig ").leftJustified(81, QLatin1Char('y'));
        // Returns a text giver for one work. The inner lambda copies werk, because the parameter
        // is gone once the outer call returns; the two long texts are held by reference and live
        // to the end of the test.
        const auto text = [&](const QString& werk) {
            return [&, werk](int, int k, int v) {
                if (k == 1 && v == 1)
                    return achtzig;
                if (k == 1 && v == 2)
                    return einundachtzig;
                // 250 verses hold the word: 1,3 to 3,52.
                const int n = (k - 1) * 100 + v;
                // n counts through the chapters, 1,3 being 3 and 3,52 being 252, and stands in the
                // text, so a hit row can be checked against its place.
                return QStringLiteral("%1 %2 %3").arg(werk, n <= 252 ? QStringLiteral("Licht") : QStringLiteral("Nacht"))
                        .arg(n);
            };
        };
        const int a = werkAnlegen(t.db(), QStringLiteral("A"), QStringLiteral("XY"),
                                  {{1, QStringLiteral("Genesis"), kapitelMit(3, 100)}}, text(QStringLiteral("A")));
        werkAnlegen(t.db(), QStringLiteral("B"), QStringLiteral("AB"), {{1, QStringLiteral("Genesis"), kapitelMit(3, 100)}},
                    text(QStringLiteral("B")));
        Tab tab(&t.db());
        QCOMPARE(tab.view.aktuellesReferenzWerk(), a);
        QVERIFY(tab.sucheVerborgen());

        // Blanks search nothing and show nothing.
        tab.volltextSuchen(QStringLiteral("   "));
        QVERIFY(tab.sucheVerborgen());
        QCOMPARE(tab.treffer()->count(), 0);

        tab.volltextSuchen(QStringLiteral("Licht"));
        QVERIFY(tab.sucheSichtbar());
        // 250 verses would match, but the list ends at 200: from number 3 to number 202, which is
        // (3 - 1) * 100 + 2 and so verse 3,2.
        QCOMPARE(tab.treffer()->count(), 200);
        QCOMPARE(tab.treffer()->item(0)->text(), QStringLiteral("Genesis 1,3: A Licht 3"));
        QCOMPARE(tab.treffer()->item(199)->text(), QStringLiteral("Genesis 3,2: A Licht 202"));
        // Hit rows carry book, chapter and verse in three roles from Qt::UserRole on; the jump on
        // a double click needs them, as the row text is cut and formatted.
        QCOMPARE(tab.treffer()->item(199)->data(Qt::UserRole).toInt(), 1);
        QCOMPARE(tab.treffer()->item(199)->data(Qt::UserRole + 1).toInt(), 3);
        QCOMPARE(tab.treffer()->item(199)->data(Qt::UserRole + 2).toInt(), 2);

        // The word is trimmed, and ASCII letters match in either case.
        tab.volltextSuchen(QStringLiteral(" achtzig "));
        // 80 characters appear whole, while 81 are cut to 80 and get an ellipsis.
        QCOMPARE(zeilentexte(tab.treffer()),
                 (QStringList{QStringLiteral("Genesis 1,1: ") + achtzig,
                              QStringLiteral("Genesis 1,2: ") + einundachtzig.left(80) + QChar(0x2026)}));

        // Nothing found: one row without data, the widgets stay; its double
        // click goes nowhere.
        tab.view.werkUndPositionSpringen(a, 1, 2, 7);
        // The jump to 2,7 before this gives the double click below a selection to leave alone.
        tab.volltextSuchen(QStringLiteral("Nirgends"));
        QVERIFY(tab.sucheSichtbar());
        QCOMPARE(zeilentexte(tab.treffer()), QStringList{QStringLiteral("Keine Treffer.")});
        // The missing data is what sets this row apart from a hit; without the role there is no
        // place to jump to.
        QVERIFY(!tab.treffer()->item(0)->data(Qt::UserRole).isValid());
        emit tab.treffer()->itemDoubleClicked(tab.treffer()->item(0));
        QCOMPARE(tab.gewaehltGespeichert(), QStringList{QStringLiteral("2,7")});

        // Toggling over all translations: with an empty field nothing happens,
        // with a word the search runs at once.
        tab.kind<QPushButton>("sucheZuruecksetzenKnopf")->click();
        QVERIFY(tab.sucheVerborgen());
        QVERIFY(tab.volltext()->text().isEmpty());
        QCOMPARE(tab.treffer()->count(), 0);
        tab.volltext()->setText(QStringLiteral("  "));
        tab.alle()->setChecked(true);
        QVERIFY(tab.sucheVerborgen());
        QCOMPARE(tab.treffer()->count(), 0);
        tab.volltext()->setText(QStringLiteral("Licht"));
        // The box was checked above, so this is a real change. setChecked sends no toggled signal
        // when the state stays the same, and then no search would run.
        tab.alle()->setChecked(false);
        QCOMPARE(tab.treffer()->item(0)->text(), QStringLiteral("Genesis 1,3: A Licht 3"));
        tab.alle()->setChecked(true);
        QCOMPARE(tab.treffer()->count(), 200);
        // For the same verse the abbreviation decides the order: AB comes before XY, although B
        // was stored after A.
        QCOMPARE(tab.treffer()->item(0)->text(), QStringLiteral("[AB] Genesis 1,3: B Licht 3"));
        QCOMPARE(tab.treffer()->item(1)->text(), QStringLiteral("[XY] Genesis 1,3: A Licht 3"));

        // A hit of the other translation is looked up in the leading one.
        QListWidgetItem* andere = tab.treffer()->item(2 * 51);
        // Each verse fills two rows, starting with 1,3, so row 102 belongs to verse 3 + 51 = 54;
        // the even rows are those of AB.
        QCOMPARE(andere->text(), QStringLiteral("[AB] Genesis 1,54: B Licht 54"));
        emit tab.treffer()->itemDoubleClicked(andere);
        QCOMPARE(tab.view.aktuellesReferenzWerk(), a);
        QCOMPARE(tab.gewaehltGespeichert(), QStringList{QStringLiteral("1,54")});
        QCOMPARE(tab.gewaehlteZeilen().first()->text(), QStringLiteral("54: A Licht 54"));
    }

    // The tab lists exactly the rows of the plain LIKE statement, in its
    // order, over one translation and over all.
    void wieDieLikeAbfrage_data()
    {
        QTest::addColumn<QString>("wort");
        // SQLite's LIKE by default folds case for ASCII letters only, so GOTT and Gott find the
        // same verses while ÜBER and über do not. The search has to keep that difference, and also
        // the meaning of % and _ inside a word.
        for (const char* wort : {"gott", "GOTT", "Gott", "über", "Über", "ÜBER", "ä", "Ä", "свет", "Свет", "СВЕТ", "ё",
                                 "%", "50%", "0%s", "_", "a_b", "a_c", "%_%", "s' ", "Zzz",
                                 // Two letters, and runs long enough for the full-text index.
                                 "go", "ÜB", "ст", "ott", "OTT", "ber", "BER", "ärg", "ÄRG", "Ärg", "све", "СВЕ", "ёлк",
                                 "ЁЛК", "Ёлк", "gott g", "tt ü", "ott%und", "g_tt", "go%tt", "%ött%", "Gott_GOTT",
                                 "50 %s", "Moses' ", "\"Zit", "Zitat\"", "Methusalah", "lah", "ärger Ärger",
                                 "%свет%ёлка", "ß", "Straße", "STRASSE", "Weg Weg", "weg%weg%weg"})
            QTest::newRow(wort) << QString::fromUtf8(wort);
    }

    void wieDieLikeAbfrage()
    {
        QFETCH(QString, wort);
        // Static, so the catalogue is filled for the first row of data and then read by the
        // others; the rows may search in it but must not change it.
        static TestDatenbank t;
        static bool gefuellt = false;
        if (!gefuellt) {
            QVERIFY(t.offen());
            const QStringList woerter = {
                QStringLiteral("Gott"),   QStringLiteral("GOTT"),   QStringLiteral("gott"),  QStringLiteral("über"),
                QStringLiteral("Über"),   QStringLiteral("Ärger"),  QStringLiteral("ärger"), QStringLiteral("Свет"),
                QStringLiteral("свет"),   QStringLiteral("СВЕТ"),   QStringLiteral("ёлка"),  QStringLiteral("50%"),
                QStringLiteral("50 %s"),  QStringLiteral("a_b"),    QStringLiteral("aXb"),   QStringLiteral("Weg"),
                QStringLiteral("Moses'"), QStringLiteral("und"),    QStringLiteral("\"Zitat\""),
                QStringLiteral("Ёлка"),   QStringLiteral("Straße"), QStringLiteral("Methusalah")};
            // Captured by reference and counted on over all three works, so the works hold
            // different texts at the same places.
            int n = 0;
            const auto text = [&](int, int, int) {
                ++n;
                // Three words at different strides: for n = 1 they are woerter 1, 7 and 0, which
                // gives "GOTT Свет Gott". One call of arg takes all three, so "50%" and "50 %s"
                // are not read as placeholders.
                return QStringLiteral("%1 %2 %3").arg(woerter.at(n % woerter.size()), woerter.at((n * 7) % woerter.size()),
                                                      woerter.at((n / 3) % woerter.size()));
            };
            // Stored with Matthew first, so hits come out right only when they are sorted by book
            // number and not by order of storage.
            const QList<Buch> buecher = {{40, QStringLiteral("Matthäus"), kapitelMit(4, 12)},
                                         {1, QStringLiteral("Genesis"), kapitelMit(2, 12)},
                                         {19, QStringLiteral("Psalmen"), kapitelMit(3, 12)}};
            werkAnlegen(t.db(), QStringLiteral("Gamma"), QStringLiteral("GA"), buecher, text);
            werkAnlegen(t.db(), QStringLiteral("Alpha"), QStringLiteral("AL"), buecher, text);
            // Without an abbreviation, so that rows over all translations also occur without the
            // bracket in front.
            werkAnlegen(t.db(), QStringLiteral("Beta"), QString(), buecher, text);
            gefuellt = true;
        }
        Tab tab(&t.db());
        const int leitwerk = tab.view.aktuellesReferenzWerk();
        SqlSonde s(t.pfad());
        // Both ways of the search: few candidates read at once, and (with the
        // bound lowered) the first book on its own before the rest.
        const int grenze = Versvolltext::kandidatenGrenze;
        // Puts the global bound back even when a QVERIFY leaves the test early; otherwise later
        // tests would run with a bound of 0.
        const auto zurueck = qScopeGuard([grenze] { Versvolltext::kandidatenGrenze = grenze; });
        for (const int weg : {grenze, 0})
        for (const bool alle : {false, true}) {
            Versvolltext::kandidatenGrenze = weg;
            QSqlQuery q(s.verbindung());
            QVERIFY(q.prepare(QStringLiteral(
                    "SELECT b.standard_buchnummer, b.name, k.kapitelnummer, v.versnummer, v.text, bw.kuerzel FROM vers v "
                    "JOIN kapitel k ON v.kapitel_id = k.id JOIN buch b ON k.buch_id = b.id "
                    "JOIN bibeltext_werk bw ON b.bibeltext_werk_id = bw.id WHERE v.text LIKE :suchbegriff %1"
                    "ORDER BY b.standard_buchnummer, k.kapitelnummer, v.versnummer, bw.kuerzel LIMIT 200")
                    .arg(alle ? QString() : QStringLiteral("AND b.bibeltext_werk_id = :werkId "))));
            // The statement is compared with what the tab does for the untrimmed word, so the tab
            // must trim it too.
            q.bindValue(QStringLiteral(":suchbegriff"), QStringLiteral("%%1%").arg(wort.trimmed()));
            if (!alle)
                q.bindValue(QStringLiteral(":werkId"), leitwerk);
            QVERIFY(q.exec());
            QStringList erwartet;
            while (q.next()) {
                const QString kuerzel = alle ? q.value(5).toString() : QString();
                // Chapter and verse occur twice: once in the text the operator reads and once
                // behind the bar, where book number, chapter and verse mirror the data stored in
                // the row.
                erwartet << QStringLiteral("%1%2 %3,%4: %5 | %6 %3 %4")
                                    .arg(kuerzel.isEmpty() ? QString() : QStringLiteral("[%1] ").arg(kuerzel),
                                         q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                         q.value(4).toString(), q.value(0).toString());
            }
            // Three blanks follow the bar because the row without hits has no data, so its three
            // values turn into empty strings with blanks between them.
            if (erwartet.isEmpty())
                erwartet << QStringLiteral("Keine Treffer. |   ");

            // Changing the box can itself start a search when a word is still in the field; the
            // explicit search afterwards decides what is compared.
            tab.alle()->setChecked(alle);
            tab.volltextSuchen(wort);
            QStringList gelistet;
            for (int i = 0; i < tab.treffer()->count(); ++i) {
                const QListWidgetItem* item = tab.treffer()->item(i);
                gelistet << QStringLiteral("%1 | %2 %3 %4")
                                    .arg(item->text(), item->data(Qt::UserRole).toString(),
                                         item->data(Qt::UserRole + 1).toString(), item->data(Qt::UserRole + 2).toString());
            }
            QVERIFY2(gelistet == erwartet, qPrintable(QStringLiteral("bound %1, all %2:\n%3\n---\n%4")
                                                              .arg(weg)
                                                              .arg(alle)
                                                              .arg(gelistet.join(QLatin1Char('\n')),
                                                                   erwartet.join(QLatin1Char('\n')))));
        }
    }

    // Only the runs of three or more characters between the wildcards can be
    // looked up in the index, each trigram once; quotes are the index query's own.
    void volltextAusdruck_data()
    {
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<QString>("ausdruck");
        // A trigram is three characters in a row, so four letters give two overlapping ones.
        // Verses that hold all of them are only candidates: the trigrams might stand apart.
        QTest::newRow("word") << QStringLiteral("Gott") << QStringLiteral("\"Got\" AND \"ott\"");
        QTest::newRow("three letters") << QStringLiteral("und") << QStringLiteral("\"und\"");
        // The trigrams are nan, ana, nan and ana; each is kept once, in the order of its first
        // appearance.
        QTest::newRow("repeated trigram") << QStringLiteral("nanana") << QStringLiteral("\"nan\" AND \"ana\"");
        // An empty expression means the index cannot help. The word must still find what LIKE
        // finds, as wieDieLikeAbfrage checks with "go".
        QTest::newRow("two letters") << QStringLiteral("Ab") << QString();
        QTest::newRow("Cyrillic") << QStringLiteral("свет") << QStringLiteral("\"све\" AND \"вет\"");
        QTest::newRow("only short runs") << QStringLiteral("a_b%cd") << QString();
        // The wildcards split this into go, ttes and und. The first is too short and drops out,
        // and no trigram may reach across a wildcard.
        QTest::newRow("wildcards") << QStringLiteral("go%ttes_und") << QStringLiteral("\"tte\" AND \"tes\" AND \"und\"");
        // Inside a quoted string of the index query a quote is written twice, so the trigram made
        // of a quote, Z and i begins with three quotes.
        QTest::newRow("quote") << QStringLiteral("\"Zit") << QStringLiteral("\"\"\"Zi\" AND \"Zit\"");
        QTest::newRow("blank inside") << QStringLiteral("t u") << QStringLiteral("\"t u\"");
        // The emoji takes two QChars but is one character. Counting QChars would see three here
        // and build a trigram the index does not hold.
        QTest::newRow("outside the BMP") << QStringLiteral("a\U0001F600") << QString();
        QTest::newRow("outside the BMP, three") << QStringLiteral("ab\U0001F600") << QStringLiteral("\"ab\U0001F600\"");
        QTest::newRow("only wildcards") << QStringLiteral("%_%") << QString();
    }

    void volltextAusdruck()
    {
        QFETCH(QString, begriff);
        QFETCH(QString, ausdruck);
        QCOMPARE(Versvolltext::ausdruck(begriff), ausdruck);
    }

    // Imports, edits, renumbering and deletions reach the index: the search
    // keeps the hits of LIKE through all of them.
    void volltextindexFolgtDenVersen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const auto text = [](const QString& werk) {
            return [werk](int b, int k, int v) {
                // Verse 1,5 of Genesis reads "Aleph Wort105 Buch1 Licht"; every seventh verse of a
                // chapter ends in Nacht instead.
                return QStringLiteral("%1 Wort%2 Buch%3 %4")
                        .arg(werk)
                        .arg(k * 100 + v)
                        .arg(b)
                        .arg(v % 7 ? QStringLiteral("Licht") : QStringLiteral("Nacht"));
            };
        };
        const QList<Buch> buecher = {{1, QStringLiteral("Genesis"), kapitelMit(2, 30)},
                                     {43, QStringLiteral("Johannes"), kapitelMit(3, 40)}};
        const int a = werkAnlegen(t.db(), QStringLiteral("A"), QStringLiteral("XY"), buecher, text(QStringLiteral("Aleph")));
        const int b = werkAnlegen(t.db(), QStringLiteral("B"), QStringLiteral("AB"), buecher, text(QStringLiteral("Beth")));
        SqlSonde s(t.pfad());
        // Chosen to react to the steps below: "neues Wort" has no hits until the edit, "Beth
        // Wort3" loses its hits with the deletion, and "Wort2%Nacht" has a wildcard between two
        // runs.
        const QStringList woerter = {QStringLiteral("Nacht"), QStringLiteral("Wort105 "), QStringLiteral("Beth Wort3"),
                                     QStringLiteral("Buch43"), QStringLiteral("neues Wort"), QStringLiteral("Wort2%Nacht")};
        const int grenze = Versvolltext::kandidatenGrenze;
        const auto zurueck = qScopeGuard([grenze] { Versvolltext::kandidatenGrenze = grenze; });
        // Compares search and LIKE for each word, over both works and over all, with the usual
        // bound and with 0. The step name goes into the message, since the failing line is the
        // same for all steps.
        const auto vergleichen = [&](const char* schritt) {
            for (const int weg : {grenze, 0}) {
                Versvolltext::kandidatenGrenze = weg;
                for (const QString& wort : woerter) {
                    for (const int werk : {a, b, -1})
                        QVERIFY2(suche(t.db(), wort, werk) == likeTreffer(s, wort, werk),
                                 qPrintable(QStringLiteral("%1, %2, %3, %4").arg(QLatin1String(schritt), wort).arg(werk).arg(weg)));
                }
            }
            // Back to the usual bound, which the single searches between the steps are to use.
            Versvolltext::kandidatenGrenze = grenze;
        };
        vergleichen("imported");
        // Verses 7, 14, 21, 28 and 35 in each of the three chapters of John make 15.
        QCOMPARE(suche(t.db(), QStringLiteral("Buch43 Nacht"), a).size(), 15);

        // Written by plain SQL past the program's classes, so only the triggers in the database
        // can carry the change into the index. Beth has two chapters in Genesis and three in John,
        // hence five edited verses.
        s.ausfuehren(QStringLiteral("UPDATE vers SET text = 'Beth neues Wort' WHERE id IN (SELECT v.id FROM vers v "
                                    "JOIN kapitel k ON k.id = v.kapitel_id JOIN buch bu ON bu.id = k.buch_id "
                                    "WHERE bu.bibeltext_werk_id = %1 AND v.versnummer = 7)").arg(b));
        vergleichen("edited");
        QCOMPARE(suche(t.db(), QStringLiteral("neues Wort"), b).size(), 5);
        // 1,7 was among the edited verses, so its old text must be gone from the index as well as
        // the new one added.
        QCOMPARE(suche(t.db(), QStringLiteral("Beth Wort107"), b).size(), 0);

        // Touches only John, whose chapters go up to 40: 36 becomes 136, clear of the numbers in
        // use. The texts stay the same, but the hits must show the new numbers.
        s.ausfuehren(QStringLiteral("UPDATE vers SET versnummer = versnummer + 100 WHERE versnummer > 35"));
        vergleichen("renumbered");

        QVERIFY(t->bibeltextWerkLoeschen(b));
        vergleichen("deleted");
        QCOMPARE(suche(t.db(), QStringLiteral("Beth"), -1).size(), 0);
        // Asks the index itself: the search joins the verses and would hide entries left over from
        // deleted ones.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM vers_volltext WHERE vers_volltext MATCH '%1'").arg(Versvolltext::ausdruck(QStringLiteral("Beth")))).toInt(), 0);

        werkAnlegen(t.db(), QStringLiteral("C"), QStringLiteral("CD"), buecher, text(QStringLiteral("Beth")));
        // The comparison over all works is the one that covers the new translation, as vergleichen
        // knows only the ids a and b.
        vergleichen("imported again");
        QVERIFY(!suche(t.db(), QStringLiteral("Beth"), -1).isEmpty());
    }

    // The import fills the index once per translation instead of verse by
    // verse: its verses are found exactly as LIKE finds them, a broken file
    // leaves index and trigger as they were, and verses stored later still
    // reach the index one by one.
    void volltextindexNachDemImport()
    {
        QTemporaryDir ordner;
        // Writes a small Bible file with two books of three chapters with ten verses each and
        // returns its path, or an empty string when it cannot be written. With `abgebrochen` the
        // closing root tag is left out, so the XML ends too early.
        const auto datei = [&](const QString& name, const QString& sprache, const QStringList& woerter, bool abgebrochen) {
            QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE biblename=\"%1\">"
                                         "<INFORMATION><title>%1</title><language>%2</language></INFORMATION>")
                                  .arg(name, sprache);
            // Counts on over both books, from 0 to 59, so the words do not start anew with each
            // chapter.
            int n = 0;
            for (const int buch : {1, 43}) {
                xml += QStringLiteral("<BIBLEBOOK bnumber=\"%1\">").arg(buch);
                for (int k = 1; k <= 3; ++k) {
                    xml += QStringLiteral("<CHAPTER cnumber=\"%1\">").arg(k);
                    // The second word sits inside a nested element, so the import has to gather
                    // the verse text from several pieces; chapter and verse stand at its end.
                    for (int v = 1; v <= 10; ++v, ++n)
                        xml += QStringLiteral("<VERS vnumber=\"%1\">%2 <gr str=\"%3\">%4</gr> %5,%1</VERS>")
                                       .arg(v)
                                       .arg(woerter.at(n % woerter.size()))
                                       .arg(n)
                                       .arg(woerter.at((n * 7) % woerter.size()))
                                       .arg(k);
                    xml += QStringLiteral("</CHAPTER>");
                }
                xml += QStringLiteral("</BIBLEBOOK>");
            }
            if (!abgebrochen)
                xml += QStringLiteral("</XMLBIBLE>");
            const QString pfad = QDir(ordner.path()).filePath(name + QStringLiteral(".xml"));
            QFile f(pfad);
            if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0)
                return QString();
            return pfad;
        };
        const QString deutsch = datei(QStringLiteral("Deutsch"), QStringLiteral("GER"),
                                      {QStringLiteral("Gott"), QStringLiteral("Ärger"), QStringLiteral("über"),
                                       QStringLiteral("Straße"), QStringLiteral("50%"), QStringLiteral("a_b"),
                                       QStringLiteral("Methusalah"), QStringLiteral("und")},
                                      false);
        const QString russisch = datei(QStringLiteral("Russisch"), QStringLiteral("RUS"),
                                       {QStringLiteral("Иисус"), QStringLiteral("свет"), QStringLiteral("Ёлка"),
                                        QStringLiteral("Бог"), QStringLiteral("и")},
                                       false);
        const QString kaputt = datei(QStringLiteral("Kaputt"), QStringLiteral("GER"),
                                     {QStringLiteral("Nachzuegler")}, true);
        // An empty path would make the import fail too, and the broken file is expected to fail,
        // so the paths are checked first.
        QVERIFY(!deutsch.isEmpty() && !russisch.isEmpty() && !kaputt.isEmpty());

        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = bibelImportieren(t.db(), deutsch).werkId;
        const int b = bibelImportieren(t.db(), russisch).werkId;
        QVERIFY(a > 0 && b > 0);
        // The damage comes only at the end of the file, after all its verses, so the import has to
        // take back what it had already stored.
        QCOMPARE(bibelImportieren(t.db(), kaputt).werkId, -1);

        SqlSonde s(t.pfad());
        // Without this trigger, verses stored later would be missing from the index. It is looked
        // for after the failed import, the case in which it could most easily be left out.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND "
                                       "name = 'vers_volltext_neu'")).toInt(), 1);
        // Two translations of 2 * 3 * 10 verses make 120, so the broken file left none. The
        // docsize table is counted because it has one row per indexed verse, while a plain count
        // on an index with outside content reads the verse table.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM vers_volltext_docsize")).toInt(), 120);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM vers_volltext WHERE vers_volltext MATCH '%1'")
                                .arg(Versvolltext::ausdruck(QStringLiteral("Nachzuegler")))).toInt(), 0);
        // Stored after the import, outside of it.
        werkAnlegen(t.db(), QStringLiteral("Nachzuegler"), QStringLiteral("NZ"), {{1, QStringLiteral("Genesis"), {3}}});

        // Mixes words that LIKE folds with words it does not, "ße" as a run too short for the
        // index, and "Nachzuegler 1,2" for the work stored after the imports.
        const QStringList woerter = {QStringLiteral("Gott"), QStringLiteral("ärger"), QStringLiteral("ÜBER"),
                                     QStringLiteral("ße"),   QStringLiteral("50%"),   QStringLiteral("a_b"),
                                     QStringLiteral("Methusalah 1,"), QStringLiteral("иисус"), QStringLiteral("Ёлка"),
                                     QStringLiteral("Бог%43"), QStringLiteral("und"), QStringLiteral("Nachzuegler 1,2")};
        const int grenze = Versvolltext::kandidatenGrenze;
        const auto zurueck = qScopeGuard([grenze] { Versvolltext::kandidatenGrenze = grenze; });
        for (const int weg : {grenze, 0}) {
            Versvolltext::kandidatenGrenze = weg;
            for (const QString& wort : woerter) {
                for (const int werk : {a, b, -1})
                    QVERIFY2(suche(t.db(), wort, werk) == likeTreffer(s, wort, werk),
                             qPrintable(QStringLiteral("%1, %2, %3").arg(wort).arg(werk).arg(weg)));
            }
        }
        // The broken file used the same word, so a second hit would mean that one of its verses
        // had stayed.
        QCOMPARE(suche(t.db(), QStringLiteral("Nachzuegler 1,2"), -1).size(), 1);
        // Methusalah stands at index 6 of eight words. Over 60 verses it is the first word 7 times
        // and the second word 8 times, but in no verse both, which makes 15.
        QCOMPARE(suche(t.db(), QStringLiteral("Methusalah"), a).size(), 15);
    }

    // A catalogue without the index gets it at its first opening, one whose
    // index went out of step with the verses gets it rebuilt; each with a line
    // in the operations log, and nothing more at the next opening.
    void volltextindexBeimOeffnen()
    {
        QTemporaryDir ordner;
        const QString pfad = katalogMitGenesis(ordner);
        QVERIFY(!pfad.isEmpty());
        const auto zeilen = [&] { return protokollZeilen(ordner.path()); };
        // A new catalogue starts with the index and says nothing about it.
        QCOMPARE(zeilen(), QStringList());
        // Takes the index and its three triggers away, which leaves the state of a catalogue that
        // was made without them.
        const auto ohneIndex = [&] {
            SqlSonde s(pfad);
            for (const char* a : {"DROP TRIGGER vers_volltext_neu", "DROP TRIGGER vers_volltext_weg",
                                  "DROP TRIGGER vers_volltext_text", "DROP TABLE vers_volltext"})
                s.ausfuehren(QLatin1String(a));
        };
        ohneIndex();
        // Each call is one complete opening of the catalogue, the moment at which the index is
        // checked. A failed opening gives -1, which no number of hits can equal.
        const auto oeffnenUndSuchen = [&](const QString& wort) {
            Database db(pfad);
            if (!db.oeffnen())
                return -1;
            return int(suche(db, wort, -1).size());
        };
        // The comma ends the chapter number, so this finds exactly the 20 verses of chapter 2.
        QCOMPARE(oeffnenUndSuchen(QStringLiteral("A 2,")), 20);
        QCOMPARE(zeilen().size(), 1);
        QVERIFY2(zeilen().last().contains(QStringLiteral("Volltextindex der Bibeltexte für 60 Verse angelegt")),
                 qPrintable(zeilen().last()));
        {
            SqlSonde s(pfad);
            // The search would give the right hits with a LIKE scan as well, so the index is asked
            // directly. The word yields the trigrams "A 3" and " 3,", found together in chapter 3
            // only.
            QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM vers_volltext WHERE vers_volltext MATCH '%1'").arg(Versvolltext::ausdruck(QStringLiteral("A 3,")))).toInt(),
                     20);
            // A change past the triggers, as by a program without them.
            s.ausfuehren(QStringLiteral("DROP TRIGGER vers_volltext_neu"));
            // With the insert trigger dropped, this verse reaches the table but not the index, so
            // the two no longer match at the next opening.
            s.ausfuehren(QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) SELECT kapitel_id, 99, "
                                        "'Nachzuegler' FROM vers LIMIT 1"));
        }
        QCOMPARE(oeffnenUndSuchen(QStringLiteral("Nachzuegler")), 1);
        QCOMPARE(zeilen().size(), 2);
        QVERIFY2(zeilen().last().contains(QStringLiteral("neu aufgebaut")), qPrintable(zeilen().last()));
        {
            SqlSonde s(pfad);
            // Asks the index for part of the new word, which shows that the rebuilding took in the
            // verse and that not only the LIKE way found it.
            QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM vers_volltext WHERE vers_volltext MATCH '%1'").arg(Versvolltext::ausdruck(QStringLiteral("zuegler")))).toInt(),
                     1);
            // Verses gone behind the index's back.
            s.ausfuehren(QStringLiteral("DROP TRIGGER vers_volltext_weg"));
            // The index keeps its entry for the verse, now without a row behind it.
            s.ausfuehren(QStringLiteral("DELETE FROM vers WHERE versnummer = 99"));
            // Put back after the deletion, so that at the next opening the trigger is in place and
            // only the surplus entry gives the mismatch away.
            s.ausfuehren(QStringLiteral("CREATE TRIGGER vers_volltext_weg AFTER DELETE ON vers BEGIN "
                                        "INSERT INTO vers_volltext(vers_volltext, rowid, text) VALUES ('delete', old.id, "
                                        "old.text); END"));
        }
        QCOMPARE(oeffnenUndSuchen(QStringLiteral("Nachzuegler")), 0);
        QCOMPARE(zeilen().size(), 3);
        // Finds 1,1 and 1,10 to 1,19. The log must not grow below, since this opening meets an
        // index that fits the verses.
        QCOMPARE(oeffnenUndSuchen(QStringLiteral("A 1,1")), 11);
        QCOMPARE(zeilen().size(), 3);
    }

    // An index made in the first form, with word positions, is made anew
    // without them at the next opening, once, with a line in the log.
    void volltextindexMitPositionenNeu()
    {
        QTemporaryDir ordner;
        const QString pfad = katalogMitGenesis(ordner);
        QVERIFY(!pfad.isEmpty());
        const auto zeilen = [&] { return protokollZeilen(ordner.path()); };
        {
            SqlSonde s(pfad);
            // Only the index table goes; the triggers belong to the table vers and stay.
            QVERIFY(s.ausfuehren(QStringLiteral("DROP TABLE vers_volltext")));
            // Differs from the present form by the missing detail='none', which is looked for at
            // the end.
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE VIRTUAL TABLE vers_volltext USING fts5(text, content='vers', "
                                                "content_rowid='id', tokenize='trigram')")));
            // With outside content a new index is empty until 'rebuild' reads the verses in, so
            // the old form is complete and its hits are right. Only its form gives a reason to
            // make it anew.
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO vers_volltext(vers_volltext) VALUES ('rebuild')")));
        }
        // Opened twice, but only one log line is allowed: the second opening has to recognise the
        // new form. Each round finds 2,1 and 2,10 to 2,19, eleven verses.
        for (int oeffnung = 0; oeffnung < 2; ++oeffnung) {
            Database db(pfad);
            QVERIFY(db.oeffnen());
            QCOMPARE(suche(db, QStringLiteral("A 2,1"), -1).size(), 11);
        }
        QCOMPARE(zeilen().size(), 1);
        QVERIFY2(zeilen().last().contains(QStringLiteral("ohne Wortpositionen für 60 Verse neu aufgebaut")),
                 qPrintable(zeilen().last()));
        SqlSonde s(pfad);
        QVERIFY(s.wert(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'vers_volltext'"))
                        .toString()
                        .contains(QLatin1String("detail='none'")));
        // With detail='none' FTS5 cannot look up a phrase of several tokens, so the expression has
        // to join single trigrams with AND. This shows that such an expression works on the new
        // table.
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM vers_volltext WHERE vers_volltext MATCH '%1'")
                                .arg(Versvolltext::ausdruck(QStringLiteral("A 3,")))).toInt(),
                 20);
    }

    void historieBeschriftung_data()
    {
        QTest::addColumn<QList<VersAnzeige>>("bloecke");
        QTest::addColumn<QString>("erwartet");
        const QString joh = QStringLiteral("Johannes");
        // The abbreviations are joined with a plus sign while the place is written once.
        QTest::newRow("two works") << QList<VersAnzeige>{block(QStringLiteral("XY"), joh, 3, {16}),
                                                         block(QStringLiteral("AB"), joh, 3, {16})}
                                   << QStringLiteral("XY+AB, Johannes 3,16");
        // A question mark keeps the place of a missing abbreviation, so the number of works can
        // still be read from the label.
        QTest::newRow("no abbreviation") << QList<VersAnzeige>{block(QString(), joh, 3, {16})}
                                         << QStringLiteral("?, Johannes 3,16");
        QTest::newRow("one of two without") << QList<VersAnzeige>{block(QString(), joh, 3, {16}),
                                                                  block(QStringLiteral("AB"), joh, 3, {16})}
                                            << QStringLiteral("?+AB, Johannes 3,16");
        QTest::newRow("run of verses") << QList<VersAnzeige>{block(QStringLiteral("XY"), joh, 3, {16, 17, 18})}
                                       << QStringLiteral("XY, Johannes 3,16-18");
        QTest::newRow("no blocks") << QList<VersAnzeige>() << QString();
    }

    void historieBeschriftung()
    {
        QFETCH(QList<VersAnzeige>, bloecke);
        QFETCH(QString, erwartet);
        QCOMPARE(BibeltextNavigatorView::historieEintragBeschriften(bloecke), erwartet);
    }

    void historie()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QList<Buch> buecher = {{43, QStringLiteral("Johannes"), kapitelMit(3, 30)}};
        const int a = werkAnlegen(t.db(), QStringLiteral("A"), QStringLiteral("XY"), buecher);
        const int b = werkAnlegen(t.db(), QStringLiteral("B"), QStringLiteral("AB"), buecher);
        // Both works are active with A first, so each display has two blocks and its label begins
        // with XY+AB.
        QVERIFY(t->einstellungBibeltextAktiveParallelwerkeSetzen({a, b}));
        Tab tab(&t.db());
        QSignalSpy live(&tab.view, &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        QCOMPARE(tab.historie()->count(), 0);

        // Nothing selected: nothing shown, nothing recorded.
        tab.verse()->clearSelection();
        tab.view.liveAnzeigen();
        QCOMPARE(tab.historie()->count(), 0);

        tab.view.werkUndPositionSpringen(a, 43, 3, 16);
        tab.view.liveAnzeigen();
        QCOMPARE(zeilentexte(tab.historie()), QStringList{QStringLiteral("XY+AB, Johannes 3,16")});

        // Fifty more: the first display drops out, the newest stands first.
        for (int i = 0; i < 50; ++i) {
            // Division and remainder spread the 50 jumps over two chapters: i = 0 gives 1,1, i =
            // 24 gives 1,25, i = 25 gives 2,1 and i = 49 gives 2,25.
            tab.view.werkUndPositionSpringen(a, 43, 1 + i / 25, 1 + i % 25);
            tab.view.liveAnzeigen();
        }
        // 51 displays went live but only 50 entries remain, so the limit cuts the history and not
        // the display.
        QCOMPARE(live.count(), 51);
        QCOMPARE(tab.historie()->count(), 50);
        QCOMPARE(tab.historie()->item(0)->text(), QStringLiteral("XY+AB, Johannes 2,25"));
        QCOMPARE(tab.historie()->item(49)->text(), QStringLiteral("XY+AB, Johannes 1,1"));

        // Shown again as stored, not computed anew, after a jump back into
        // the work and verse it came from; no entry is added.
        SqlSonde s(t.pfad());
        // From here on a block read again from the database would say "geändert"; the old texts
        // below can come only from the stored entry.
        s.ausfuehren(QStringLiteral("UPDATE vers SET text = 'geändert'"));
        // Moves to the other work and another verse first, so that the jump back can be seen in
        // both.
        tab.werke()->setCurrentIndex(tab.werke()->findData(b));
        tab.view.werkUndPositionSpringen(b, 43, 3, 5);
        live.clear();
        // Row 0 is the newest entry, so row 1 is the one before it, 2,24.
        emit tab.historie()->itemDoubleClicked(tab.historie()->item(1));
        QCOMPARE(live.count(), 1);
        const auto bloecke = live.first().first().value<QList<VersAnzeige>>();
        QCOMPARE(BibeltextNavigatorView::historieEintragBeschriften(bloecke), QStringLiteral("XY+AB, Johannes 2,24"));
        QCOMPARE(bloecke.first().verse.first().text, QStringLiteral("A 2,24"));
        QCOMPARE(bloecke.last().verse.first().text, QStringLiteral("B 2,24"));
        QCOMPARE(tab.view.aktuellesReferenzWerk(), a);
        QCOMPARE(tab.gewaehltGespeichert(), QStringList{QStringLiteral("2,24")});
        QCOMPARE(tab.historie()->count(), 50);
        QCOMPARE(tab.historie()->item(0)->text(), QStringLiteral("XY+AB, Johannes 2,25"));

        // Calling the slot without a row must do nothing: the count stays at the one display from
        // before.
        tab.view.onHistorieDoppelklick(nullptr);
        QCOMPARE(live.count(), 1);

        tab.kind<QPushButton>("historieLeerenKnopf")->click();
        QCOMPARE(tab.historie()->count(), 0);
        // The double click had selected 2,24 in work A, so that is what goes live and begins the
        // new history.
        tab.view.liveAnzeigen();
        QCOMPARE(zeilentexte(tab.historie()), QStringList{QStringLiteral("XY+AB, Johannes 2,24")});
    }

    // A title from a file with markup in it, shown literally.
    void kuerzelBearbeiten_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<QString>("erwartet");
        // Blanks at both ends are dropped. When nothing is left, the old abbreviation stays, as it
        // does after a cancel.
        QTest::newRow("new") << QStringLiteral("  NEU ") << false << QStringLiteral("NEU");
        QTest::newRow("only blanks") << QStringLiteral("   ") << false << QStringLiteral("XY");
        QTest::newRow("emptied") << QString() << false << QStringLiteral("XY");
        QTest::newRow("cancelled") << QStringLiteral("ZZ") << true << QStringLiteral("XY");
    }

    void kuerzelBearbeiten()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, abbrechen);
        QFETCH(QString, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString titel = QStringLiteral("<b>Fett</b>");
        const int werk = werkAnlegen(t.db(), titel, QStringLiteral("XY"), {{43, QStringLiteral("Johannes"), {3}}});
        Tab tab(&t.db());

        // The answers are used up in the order they are queued: first the menu entry, then the
        // input dialog it opens.
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::menue(QStringLiteral("Kürzel bearbeiten...")));
        bool schlicht = false;
        QString vorgabe;
        // Runs while the dialog is open inside the slot called below, so the captured locals are
        // still alive and hold their values when that call returns.
        antworten.dann([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            QVERIFY(dialog);
            const QLabel* beschriftung = dialog->findChild<QLabel*>();
            // A QLabel left to itself may take a title such as <b>Fett</b> for rich text and
            // swallow the tags, so the format has to be set to plain text.
            schlicht = beschriftung && beschriftung->textFormat() == Qt::PlainText;
            vorgabe = dialog->textValue();
            dialog->setTextValue(eingabe);
            if (abbrechen) {
                dialog->reject();
                return;
            }
            dialog->accept();
        });
        // Returns only after menu and dialog are closed, so the checks can follow directly.
        tab.view.onUebersetzungKontextmenue(tab.zeilenmitte(tab.uebersetzungen(), 0));
        // No unused answer means that both expected dialogs came; two seen below means that no
        // further one did.
        QCOMPARE(antworten.unbenutzt(), 0);
        QCOMPARE(antworten.gesehen.size(), 2);
        QCOMPARE(antworten.gesehen.at(0).eintraege,
                 (QStringList{QStringLiteral("Kürzel bearbeiten..."), QStringLiteral("Übersetzung löschen")}));
        QCOMPARE(antworten.gesehen.at(1).titel, QStringLiteral("Kürzel bearbeiten"));
        QCOMPARE(antworten.gesehen.at(1).text,
                 QStringLiteral("Kürzel für \"<b>Fett</b>\" (erscheint z. B. als \"ZQU, Sprüche 7,1-3\"):"));
        QVERIFY(schlicht);
        QCOMPARE(vorgabe, QStringLiteral("XY"));
        QCOMPARE(t->bibeltextWerkeLaden().first().kuerzel, erwartet);
        // Combo box and list are built from the same data and must both show the new label, or
        // still the old one when the change was refused.
        QCOMPARE(tab.werke()->itemText(0), QStringLiteral("%1 (%2)").arg(titel, erwartet));
        QCOMPARE(tab.uebersetzungen()->item(0)->text(), QStringLiteral("%1 (%2)").arg(titel, erwartet));
        // Reloading the lists after the change must not switch the leading translation.
        QCOMPARE(tab.view.aktuellesReferenzWerk(), werk);
    }

    // Deleting parks the selections that use the translation; a new one
    // given the same abbreviation takes them back and says so.
    void loeschenUndWiederverbinden()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const QList<Buch> buecher = {{43, QStringLiteral("Johannes"), {20}}};
        const int alpha = werkAnlegen(t.db(), QStringLiteral("Alpha"), QStringLiteral("XY"), buecher);
        werkAnlegen(t.db(), QStringLiteral("Beta"), QStringLiteral("BE"), buecher);
        // One selection with John 1,5 that uses Alpha; this is the 1 in the question before
        // deleting and in the message after reconnecting.
        const int auswahl = t->versauswahlErstellen(0);
        QVERIFY(t->versauswahlKoordinateHinzufuegen(auswahl, {43, 1, 5}, 0));
        QVERIFY(t->versauswahlWerkHinzufuegen(auswahl, alpha, 0));
        Tab tab(&t.db());
        QCOMPARE(tab.uebersetzungen()->item(0)->data(Qt::UserRole).toInt(), alpha);
        // Computed once for both refusals and the deletion. It holds as long as Alpha is the first
        // row, so it must not be used after the deletion.
        const QPoint alphaZeile = tab.zeilenmitte(tab.uebersetzungen(), 0);

        // No keeps it. The question names the title from the file as plain text.
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::menue(QStringLiteral("Übersetzung löschen")));
            bool schlicht = false;
            // Reads the format while the box is open and then presses No through the ready-made
            // answer, which is called directly with the widget.
            antworten.dann([&schlicht](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                schlicht = box->textFormat() == Qt::PlainText;
                DialogAntworten::standardKnopf(QMessageBox::No)(w);
            });
            tab.view.onUebersetzungKontextmenue(alphaZeile);
            QCOMPARE(antworten.unbenutzt(), 0);
            QVERIFY(schlicht);
            QCOMPARE(antworten.gesehen.at(1).titel, QStringLiteral("Übersetzung löschen"));
            // The expected text comes from the dialog class itself, so tab and dialog have to ask
            // the same question with the same count.
            QCOMPARE(antworten.gesehen.at(1).text, BibeluebersetzungenVerwaltenDialog::loeschfrage(QStringLiteral("Alpha"), 1));
            QCOMPARE(t->bibeltextWerkeLaden().size(), 2);
        }

        // A refusing database: the error shows, the lists stay.
        {
            SqlSonde s(t.pfad());
            // Makes SQLite abort each deletion of a translation with a message of its own, which
            // can be recognised in the error report below.
            s.ausfuehren(QStringLiteral("CREATE TRIGGER nein BEFORE DELETE ON bibeltext_werk "
                                        "BEGIN SELECT RAISE(ABORT, 'Löschen gesperrt'); END"));
            DialogAntworten antworten;
            // Has to exist before the deletion is tried, since it records the error reported
            // during the call.
            Schreibkanalzeuge kanal(t.db());
            antworten.dann(DialogAntworten::menue(QStringLiteral("Übersetzung löschen")));
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            tab.view.onUebersetzungKontextmenue(alphaZeile);
            QCOMPARE(antworten.unbenutzt(), 0);
            // Menu and question only: the error arrives through the write channel and not as
            // another box.
            QCOMPARE(antworten.gesehen.size(), 2);
            QCOMPARE(kanal.erste.count(), 1);
            QVERIFY2(kanal.erste.first().at(0).toString().contains(QStringLiteral("Löschen gesperrt")),
                     qPrintable(kanal.erste.first().at(0).toString()));
            QCOMPARE(t->bibeltextWerkeLaden().size(), 2);
            QCOMPARE(tab.werke()->count(), 2);
            // The trigger lives in the database and would also stop the real deletion that
            // follows.
            s.ausfuehren(QStringLiteral("DROP TRIGGER nein"));
        }

        // Yes deletes it and reloads the lists.
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::menue(QStringLiteral("Übersetzung löschen")));
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
            tab.view.onUebersetzungKontextmenue(alphaZeile);
            QCOMPARE(antworten.unbenutzt(), 0);
            QCOMPARE(antworten.gesehen.size(), 2);
            QCOMPARE(t->bibeltextWerkeLaden().size(), 1);
            QCOMPARE(tab.werke()->count(), 1);
            QCOMPARE(zeilentexte(tab.uebersetzungen()), QStringList{QStringLiteral("Beta (BE)")});
        }

        // Same title but no abbreviation yet, so the title alone must not take the parked
        // selection back. It is stored past the view, which is why the lists are reloaded next.
        const int neu = werkAnlegen(t.db(), QStringLiteral("Alpha"), QString(), buecher);
        tab.view.werkeNeuLaden();
        int zeile = 0;
        // Finds the row by its id, so no order of the list is assumed. The loop has no bound: it
        // relies on the new work being listed after the reload.
        while (tab.uebersetzungen()->item(zeile)->data(Qt::UserRole).toInt() != neu)
            ++zeile;
        {
            DialogAntworten antworten;
            antworten.dann(DialogAntworten::menue(QStringLiteral("Kürzel bearbeiten...")));
            // XY is the abbreviation Alpha had when it was deleted, which connects the parked
            // selection to the new work. The third answer accepts the message about it.
            antworten.dann(DialogAntworten::text(QStringLiteral("XY")));
            antworten.dann(DialogAntworten::annehmen());
            tab.view.onUebersetzungKontextmenue(tab.zeilenmitte(tab.uebersetzungen(), zeile));
            QCOMPARE(antworten.unbenutzt(), 0);
            QCOMPARE(antworten.gesehen.size(), 3);
            QCOMPARE(antworten.gesehen.at(2).titel, QStringLiteral("Kürzel bearbeiten"));
            QCOMPARE(antworten.gesehen.at(2).text, BibeluebersetzungenVerwaltenDialog::wiederverbundenText(1));
        }
        int erstesWerk = -1;
        // Only the work is of interest here, so the other results are passed as null pointers.
        QVERIFY(t->versauswahlErstePosition(auswahl, nullptr, nullptr, nullptr, &erstesWerk));
        QCOMPARE(erstesWerk, neu);

        // Below the rows there is no menu.
        DialogAntworten antworten;
        const QRect letzte = tab.uebersetzungen()->visualItemRect(tab.uebersetzungen()->item(tab.uebersetzungen()->count() - 1));
        // Two pixels in from the left and three below the last row: still inside the list but on
        // no item, as the next check confirms.
        const QPoint darunter(letzte.left() + 2, letzte.bottom() + 3);
        QVERIFY(!tab.uebersetzungen()->itemAt(darunter));
        tab.view.onUebersetzungKontextmenue(darunter);
        QVERIFY(antworten.gesehen.isEmpty());
    }
};

// Starts a QApplication, which the widgets of this test need, unlike the guiless start of the
// display test.
QTEST_MAIN(TstBibelsuche)
#include "tst_bibelsuche.moc"
