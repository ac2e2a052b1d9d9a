/*
 * Checks the Bible tab, a BibeltextNavigatorView, by filling a test database with small made-up
 * works, showing the widget and comparing what its lists hold. A test first writes works and
 * settings through werkAnlegen and the database, then builds a Tab, because the view takes its
 * starting state from there. From then on it acts as the operator would, by changing current rows,
 * ticks and scroll values, or calls the view directly, and reads the outcome back from item roles
 * and stored settings. Two numberings run through it: the stored chapter and verse, and the
 * chapter number shown. The last test uses real Zefania files and is skipped without them.
 */
#include "bible/bibelimport.h"
#include "bible/bibeltextnavigatorview.h"
#include "bible/versumbruchzeichner.h"
#include "database/database.h"
#include "database/transaktion.h"
#include "support/listenleerungen.h"
#include "support/sprachkatalog.h"
#include "support/testdatenbank.h"
#include "zefaniatestmittel.h"
#include "support/geschrieben.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// One book of a fixture: its standard number and the verse count of each
// stored chapter.
struct Buchplan
{
    int nummer;
    // Entry k is chapter k + 1, so the list's length is also the book's chapter count.
    QList<int> verse;
};

// Writes a whole work and returns its id. Each verse's text names its own place, for example "A
// 1,3", so a test can tell from the text alone which work, chapter and verse it got. With
// verschobenAb at 0 no verse gets an alternative number.
int werkAnlegen(Database& db, const QString& titel, const QString& kuerzel, const QString& sprache,
                const QList<Buchplan>& buecher, int verschobenAb = 0)
{
    Transaktion tx(db);
    const int werk = db.bibeltextWerkEinfuegen(titel, sprache, QStringLiteral("/%1.xml").arg(titel), QString());
    // The position follows the order of the plans and not the book number: {43, ...} passed alone
    // gets position 1.
    int reihe = 1;
    for (const Buchplan& plan : buecher) {
        const int buch = db.buchEinfuegen(werk, plan.nummer, QStringLiteral("Buch%1").arg(plan.nummer), reihe++);
        for (int k = 0; k < plan.verse.size(); ++k) {
            const int kapitel = db.kapitelEinfuegen(buch, k + 1);
            for (int v = 1; v <= plan.verse.at(k); ++v) {
                // The text carries the stored chapter even where the shown one differs. With
                // verschobenAb = 3, stored chapter 3 has k = 2, so its verses read "3,v" but are
                // shown under chapter k + 2 = 4.
                const int vers = db.versEinfuegen(kapitel, v, QStringLiteral("%1 %2,%3").arg(titel).arg(k + 1).arg(v));
                // From this stored chapter on the work shows each chapter one higher.
                if (verschobenAb > 0 && k + 1 >= verschobenAb)
                    GESCHRIEBEN(db.versAlternativeNummerierungSetzen(vers, k + 2, v));
            }
        }
    }
    tx.commit();
    if (!kuerzel.isEmpty())
        GESCHRIEBEN(db.bibeltextWerkKuerzelSetzen(werk, kuerzel));
    return werk;
}

// Equal chapters for a Buchplan: gleich(3, 40) gives {40, 40, 40}. The round brackets matter, as
// braces would build the two-element list {3, 40}.
QList<int> gleich(int kapitel, int verse)
{
    return QList<int>(kapitel, verse);
}

// Looks a list up by its object name. findChild gives null when no list has that name, and the
// callers use the result unchecked, so the names here and in the view have to change together.
QListWidget* liste(BibeltextNavigatorView& v, const char* name)
{
    return v.findChild<QListWidget*>(QLatin1String(name));
}

QStringList texte(QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

QStringList texte(QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

// The whole text has to match, and hidden labels count as well, since findChildren does not look
// at visibility.
bool hatLabel(BibeltextNavigatorView& v, const QString& text)
{
    for (const QLabel* l : v.findChildren<QLabel*>()) {
        if (l->text() == text)
            return true;
    }
    return false;
}

// The tab shown at a size where row rectangles and the viewport are real,
// the verse list scrolling per pixel.
struct Tab
{
    explicit Tab(Database* db) : view(db)
    {
        view.resize(700, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Scroll bar values are pixels from here on. The scrolling tests rely on it when they turn
        // row rectangles into scroll steps.
        verse()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    QListWidget* verse() { return liste(view, "versListe"); }
    QListWidget* kapitel() { return liste(view, "kapitelListe"); }
    QListWidget* buecher() { return liste(view, "buchListe"); }
    QListWidget* uebersetzungen() { return liste(view, "uebersetzungsListe"); }
    // Found by type alone, so this depends on the box for the leading work being the combo box
    // that findChild meets first.
    QComboBox* werke() { return view.findChild<QComboBox*>(); }
    // Row numbers of the selection in ascending order. Going through the rows gives that order,
    // which selectedItems() does not promise.
    QList<int> gewaehlt()
    {
        QList<int> z;
        for (int i = 0; i < verse()->count(); ++i) {
            if (verse()->item(i)->isSelected())
                z << i;
        }
        return z;
    }
    // Stored (chapter, verse) of the selected verse rows.
    QList<QPair<int, int>> gewaehlteStellen()
    {
        QList<QPair<int, int>> s;
        for (int i : gewaehlt())
            s << qMakePair(verse()->item(i)->data(BibeltextNavigatorView::KapitelRolle).toInt(),
                           verse()->item(i)->data(BibeltextNavigatorView::VersRolle).toInt());
        return s;
    }
    // The shown chapter number, read from the row's text, or -1 without a current row.
    int kapitelMarkiert() { return kapitel()->currentItem() ? kapitel()->currentItem()->text().toInt() : -1; }
    // Shown chapter of the row at the upper edge of the viewport, be it a chapter row or a verse.
    // The point lies 4 pixels in and 1 down, just inside the first visible row; an empty list
    // gives -1.
    int obenKapitel()
    {
        const QListWidgetItem* oben = verse()->itemAt(4, 1);
        return oben ? oben->data(BibeltextNavigatorView::AnzeigeKapitelRolle).toInt() : -1;
    }
    // Picks a chapter by its shown number, as a click in the list would. A number that is not
    // listed changes nothing, and neither does the current one, because Qt reports no change when
    // the row stays the same.
    void kapitelWaehlen(int kapitelnummer)
    {
        for (int i = 0; i < kapitel()->count(); ++i) {
            if (kapitel()->item(i)->text().toInt() == kapitelnummer)
                kapitel()->setCurrentRow(i);
        }
    }
    // Shown numbers of the chapter rows from top to bottom, which tells which chapters the strip
    // holds. It is empty when the view shows a single chapter, as that has no chapter rows.
    QList<int> streifen()
    {
        QList<int> k;
        for (int i = 0; i < verse()->count(); ++i) {
            if (verse()->item(i)->data(BibeltextNavigatorView::KapitelzeileRolle).toBool())
                k << verse()->item(i)->data(BibeltextNavigatorView::AnzeigeKapitelRolle).toInt();
        }
        return k;
    }
    BibeltextNavigatorView view;
};

// Rows for tests that must hold in both displays. The test stores the flag as a setting before it
// builds its Tab.
void beideDarstellungsarten()
{
    QTest::addColumn<bool>("streifen");
    QTest::newRow("strip") << true;
    QTest::newRow("chapter") << false;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for its
// namesake. Each test makes its own database, so none depends on another's works or settings. The
// Tab is declared after the database it points to and is therefore destroyed before it.
class TstBibeltab : public QObject
{
    Q_OBJECT

private slots:
    // The captions over the lists and the strip's chapter rows speak the
    // operator's language, whatever language the leading work is in.
    void beschriftungen_data()
    {
        QTest::addColumn<QString>("oberflaeche");
        QTest::addColumn<QString>("werksprache");
        QTest::addColumn<QStringList>("erwartet");
        const QStringList ru{QStringLiteral("Книга"), QStringLiteral("Глава"), QStringLiteral("Стих")};
        const QStringList en{QStringLiteral("Book"), QStringLiteral("Chapter"), QStringLiteral("Verse")};
        const QStringList de{QStringLiteral("Buch"), QStringLiteral("Kapitel"), QStringLiteral("Vers")};
        const QList<QPair<QString, QStringList>> oberflaechen{{QStringLiteral("de"), de},
                                                              {QStringLiteral("en"), en},
                                                              {QStringLiteral("ru"), ru}};
        for (const auto& [oberflaeche, woerter] : oberflaechen) {
            // Three interface languages times four work languages give twelve rows. The null
            // string stands for a work without a language.
            for (const QString& werksprache : {QStringLiteral("RUS"), QStringLiteral("english"), QStringLiteral("de"),
                                               QString()})
                QTest::addRow("%s, Werk %s", qPrintable(oberflaeche), qPrintable(werksprache))
                        << oberflaeche << werksprache << woerter;
        }
    }

    void beschriftungen()
    {
        QFETCH(QString, oberflaeche);
        QFETCH(QString, werksprache);
        QFETCH(QStringList, erwartet);
        // Set up before the tab is built and alive until the test ends, so the captions are made
        // and read under the same language.
        Sprachkatalog katalog(oberflaeche);
        TestDatenbank t;
        QVERIFY(t.offen());
        // 22 chapters, so that a two-digit chapter far from the start can be chosen below.
        werkAnlegen(t.db(), QStringLiteral("W"), QString(), werksprache, {{1, gleich(22, 3)}});
        Tab tab(&t.db());
        QVERIFY(hatLabel(tab.view, erwartet.at(0)));
        QVERIFY(hatLabel(tab.view, erwartet.at(1)));
        QVERIFY(hatLabel(tab.view, erwartet.at(2)));
        tab.kapitelWaehlen(22);
        // Checked first because the next line uses the chapter row's pointer, which needs chapter
        // 22 to be in the strip.
        QVERIFY(tab.streifen().contains(22));
        QCOMPARE(tab.view.kapitelKopf(22)->text(), erwartet.at(1) + QStringLiteral(" 22"));
    }

    // Covers how works are named in both lists, which one leads, and how the ticks and the stored
    // setting follow each other.
    void werkeUndHaekchen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int lu = werkAnlegen(t.db(), QStringLiteral("Luther 1912"), QStringLiteral("LU12"), QStringLiteral("de"),
                                   {{1, gleich(2, 3)}});
        const int ohne = werkAnlegen(t.db(), QStringLiteral("Ohne"), QString(), QString(), {{1, gleich(2, 3)}});
        const int drittes = werkAnlegen(t.db(), QStringLiteral("Drittes"), QStringLiteral("DR"), QString(),
                                        {{2, gleich(2, 3)}});
        // Stored before the tab exists, as after an earlier session. 999 is an id that no work
        // here has.
        QVERIFY(t->einstellungBibeltextAktiveParallelwerkeSetzen({drittes, 999}));
        Tab tab(&t.db());
        const QStringList erwartet{QStringLiteral("Luther 1912 (LU12)"), QStringLiteral("Ohne"),
                                   QStringLiteral("Drittes (DR)")};
        // Title with the abbreviation in brackets, or the title alone without one. The order is
        // that of creation; sorted by title, "Drittes" would come first.
        QCOMPARE(texte(tab.werke()), erwartet);
        QCOMPARE(texte(tab.uebersetzungen()), erwartet);
        // The stored choice leads: its first work, not the catalogue's.
        QCOMPARE(tab.view.aktuellesReferenzWerk(), drittes);
        QCOMPARE(tab.view.kuerzelFuerWerk(lu), QStringLiteral("LU12"));
        // Without an abbreviation the title takes its place; an unknown id gives an empty string.
        QCOMPARE(tab.view.kuerzelFuerWerk(ohne), QStringLiteral("Ohne"));
        QCOMPARE(tab.view.kuerzelFuerWerk(4711), QString());
        // The stored one is ticked; the id of a deleted work ticks nothing.
        QCOMPARE(tab.uebersetzungen()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(tab.uebersetzungen()->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(tab.uebersetzungen()->item(2)->checkState(), Qt::Checked);

        tab.uebersetzungen()->item(1)->setCheckState(Qt::Checked);
        // A tick is stored at once, in list order and not in the order of ticking: "Ohne" was
        // ticked after "Drittes" but comes first. The unknown 999 drops out with this first write.
        QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), (QList<int>{ohne, drittes}));
        tab.uebersetzungen()->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), (QList<int>{lu, ohne, drittes}));
        tab.uebersetzungen()->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(t->einstellungBibeltextAktiveParallelwerke(), (QList<int>{ohne, drittes}));
        // A reload (a translation imported or deleted) keeps the ticks as stored.
        tab.view.werkeNeuLaden();
        QCOMPARE(tab.uebersetzungen()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(tab.uebersetzungen()->item(1)->checkState(), Qt::Checked);
        QCOMPARE(tab.uebersetzungen()->item(2)->checkState(), Qt::Checked);
    }

    // The operator's translation and the ticks of the translations shown
    // survive a restart: a Russian evening does not come back with the
    // first (English) translation leading and ticked, which would put its
    // verse under the Russian one. With nothing stored, or only deleted
    // works, the first work leads and is ticked, so that a display is never
    // empty.
    void uebersetzungUeberstehtNeustart_data()
    {
        QTest::addColumn<QString>("gewaehlt");   // "ru", "beide", "" (nothing stored), "geloescht"
        QTest::addColumn<QString>("leitwerk");
        QTest::addColumn<QList<bool>>("haekchen");
        QTest::newRow("nur russisch") << "ru" << "ru" << QList<bool>{false, true};
        // With both ticked the first in list order leads after the restart, although the operator
        // had ended on the Russian one.
        QTest::newRow("beide") << "beide" << "en" << QList<bool>{true, true};
        QTest::newRow("nichts gespeichert") << "" << "en" << QList<bool>{true, false};
        QTest::newRow("gewählte gelöscht") << "geloescht" << "en" << QList<bool>{true, false};
    }
    void uebersetzungUeberstehtNeustart()
    {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, leitwerk);
        QFETCH(QList<bool>, haekchen);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int en = werkAnlegen(t.db(), QStringLiteral("King James"), QStringLiteral("KJV"), QStringLiteral("en"),
                                   {{43, gleich(3, 20)}});
        const int ru = werkAnlegen(t.db(), QStringLiteral("Синодальный"), QStringLiteral("RST"), QStringLiteral("ru"),
                                   {{43, gleich(3, 20)}});
        // Stays -1 unless the row needs a third work. That work has to exist before the first tab
        // is built, so that it has a row there to tick.
        int weg = -1;
        if (gewaehlt == QLatin1String("geloescht"))
            weg = werkAnlegen(t.db(), QStringLiteral("Weg"), QStringLiteral("WEG"), QString(), {{43, gleich(3, 20)}});
        {
            // The evening: the operator leads with the Russian translation and
            // ticks what the congregation reads.
            Tab abend(&t.db());
            QCOMPARE(abend.view.aktuellesReferenzWerk(), en);
            // This change alone does not outlive the tab. The row "nichts gespeichert" makes it
            // too, touches no tick, and still expects the English work afterwards; what brings a
            // work back is its stored tick.
            abend.werke()->setCurrentIndex(1);
            QCOMPARE(abend.view.aktuellesReferenzWerk(), ru);
            QListWidget* u = abend.uebersetzungen();
            if (gewaehlt == QLatin1String("ru")) {
                // Row 0 starts out ticked as the fallback and has to be cleared by hand. Ticking
                // the other row first means that the list is at no point without a tick.
                u->item(1)->setCheckState(Qt::Checked);
                u->item(0)->setCheckState(Qt::Unchecked);
            } else if (gewaehlt == QLatin1String("beide")) {
                u->item(1)->setCheckState(Qt::Checked);
            } else if (gewaehlt == QLatin1String("geloescht")) {
                u->item(2)->setCheckState(Qt::Checked);
                u->item(0)->setCheckState(Qt::Unchecked);
            }
        }
        // Deleted only after the first tab has gone, so the stored choice still names this work
        // when the next tab reads it.
        if (weg >= 0)
            QVERIFY(t->bibeltextWerkLoeschen(weg));

        // The first tab was destroyed at the end of its block, so whatever this one knows comes
        // from the database.
        Tab neustart(&t.db());
        QCOMPARE(neustart.view.aktuellesReferenzWerk(), leitwerk == QLatin1String("ru") ? ru : en);
        QListWidget* u = neustart.uebersetzungen();
        // The third work, if there was one, is deleted by now, so every row of the test ends with
        // two translations.
        QCOMPARE(u->count(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(u->item(i)->checkState() == Qt::Checked, haekchen.at(i));
    }

    // An empty database must still give a usable tab: -1 as the leading work, captions in place,
    // and empty lists that keep a width.
    void ohneWerke()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Tab tab(&t.db());
        QCOMPARE(tab.werke()->count(), 0);
        QCOMPARE(tab.view.aktuellesReferenzWerk(), -1);
        QVERIFY(hatLabel(tab.view, QStringLiteral("Buch")));
        QCOMPARE(tab.buecher()->count(), 0);
        QCOMPARE(tab.buecher()->width(), 80);
        QCOMPARE(tab.kapitel()->count(), 0);
        QCOMPARE(tab.kapitel()->width(), 40);
        QCOMPARE(tab.verse()->count(), 0);
        QListWidget* u = tab.uebersetzungen();
        // The height of one text line plus 12 pixels and the frame, even with no rows. With a font
        // height of 17 and a frame of 1 that is 2 + 17 + 12 = 31.
        QCOMPARE(u->maximumHeight(), 2 * u->frameWidth() + QFontMetrics(u->font()).height() + 8 + 4);
    }

    void hinweiszeile()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        Tab tab(&t.db());
        auto* hinweis = tab.view.findChild<QLabel*>(QStringLiteral("zuordnungHinweis"));
        // Plain text is what lets the "<b>XYZ</b>" below appear letter by letter; rich text would
        // swallow the tags.
        QCOMPARE(hinweis->textFormat(), Qt::PlainText);
        // The leading character 1 is a mark, not part of the name. It selects the other wording,
        // in which the marked work is the one that counts differently and all parallels are left
        // out, so XYZ is not named.
        tab.view.zuordnungHinweisSetzen({QChar(0x0001) + QStringLiteral("ABC"), QStringLiteral("XYZ")});
        QVERIFY(hinweis->isVisible());
        QCOMPARE(hinweis->text(),
                 QStringLiteral("Hinweis: ABC zählt an dieser Stelle anders – die Parallelübersetzungen werden hier "
                                "nicht gezeigt, ein falscher Vers wäre schlimmer als keiner."));
        // Without the mark every entry is listed, joined by commas, as a translation that is left
        // out.
        tab.view.zuordnungHinweisSetzen({QStringLiteral("ABC"), QStringLiteral("<b>XYZ</b>")});
        QCOMPARE(hinweis->text(),
                 QStringLiteral("Hinweis: ABC, <b>XYZ</b> zählt an dieser Stelle anders und wird deshalb nicht "
                                "gezeigt – ein falscher Vers wäre schlimmer als keiner."));
        // An empty list both hides the line and clears it, so no old text is left behind.
        tab.view.zuordnungHinweisSetzen({});
        QVERIFY(!hinweis->isVisible());
        QVERIFY(hinweis->text().isEmpty());

        // The stop request goes out even with no works and nothing selected.
        QSignalSpy stop(&tab.view, &BibeltextNavigatorView::versStopAngefordert);
        tab.view.stopAnzeige();
        QCOMPARE(stop.count(), 1);
    }

    // A reload keeps the leading work while it exists, falls back to the first one left when it is
    // gone, and empties the lists when none is left.
    void werkeNeuLadenBehaeltLeitwerk()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(), {{1, gleich(3, 5)}, {2, gleich(3, 5)}});
        const int b = werkAnlegen(t.db(), QStringLiteral("B"), QString(), QString(), {{1, gleich(3, 5)}, {2, gleich(3, 5)}});
        Tab tab(&t.db());
        // Work, book and chapter are all moved off their defaults, so that the checks can tell
        // what the reload keeps from what it resets.
        tab.werke()->setCurrentIndex(1);
        tab.buecher()->setCurrentRow(1);
        tab.kapitelWaehlen(3);
        tab.view.werkeNeuLaden();
        // Kept, and back on the first book and its first chapter.
        QCOMPARE(tab.view.aktuellesReferenzWerk(), b);
        QCOMPARE(tab.buecher()->currentRow(), 0);
        QCOMPARE(tab.kapitelMarkiert(), 1);
        QCOMPARE(tab.obenKapitel(), 1);

        QVERIFY(t->bibeltextWerkLoeschen(b));
        tab.view.werkeNeuLaden();
        QCOMPARE(tab.view.aktuellesReferenzWerk(), a);
        QCOMPARE(texte(tab.werke()), QStringList{QStringLiteral("A")});
        QCOMPARE(tab.uebersetzungen()->count(), 1);
        QCOMPARE(tab.buecher()->count(), 2);
        QVERIFY(t->bibeltextWerkLoeschen(a));
        tab.view.werkeNeuLaden();
        QCOMPARE(tab.werke()->count(), 0);
        QCOMPARE(tab.buecher()->count(), 0);
        QCOMPARE(tab.verse()->count(), 0);
    }

    void werkwechsel_data() { beideDarstellungsarten(); }

    // Changing the leading work keeps the place: a selected verse is found again, and without one
    // the chapter in view is kept.
    void werkwechsel()
    {
        QFETCH(bool, streifen);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungBibelKapitelstreifenSetzen(streifen));
        // Book 2 is row 1 in A but row 0 in B. Keeping the row instead of the book number would
        // fail here.
        werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(), {{1, gleich(3, 40)}, {2, gleich(5, 40)}});
        werkAnlegen(t.db(), QStringLiteral("B"), QString(), QStringLiteral("en"), {{2, gleich(5, 40)}});
        Tab tab(&t.db());
        tab.buecher()->setCurrentRow(1);
        tab.kapitelWaehlen(4);
        tab.verse()->clearSelection();
        QListWidgetItem* ziel = nullptr;
        // Finds stored chapter 4, verse 7. The strip also holds chapter rows, which istVerszeile
        // leaves out.
        for (int i = 0; i < tab.verse()->count(); ++i) {
            QListWidgetItem* it = tab.verse()->item(i);
            if (BibeltextNavigatorView::istVerszeile(it) && it->data(BibeltextNavigatorView::KapitelRolle) == 4
                && it->data(BibeltextNavigatorView::VersRolle) == 7)
                ziel = it;
        }
        QVERIFY(ziel);
        ziel->setSelected(true);
        tab.werke()->setCurrentIndex(1);
        QCOMPARE(tab.buecher()->currentItem()->data(Qt::UserRole).toInt(), 2);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{4, 7}}));
        // The captions stay in the operator's language.
        QVERIFY(hatLabel(tab.view, QStringLiteral("Kapitel")));

        // Nothing selected: the chapter at the top decides, no verse gets selected.
        tab.verse()->clearSelection();
        // clearSelection leaves the current item as it was, so that is reset too. Otherwise the
        // old verse could still serve as the place to return to.
        tab.verse()->setCurrentItem(nullptr);
        tab.kapitelWaehlen(2);
        tab.werke()->setCurrentIndex(0);
        QCOMPARE(tab.kapitelMarkiert(), 2);
        QVERIFY(tab.gewaehlt().isEmpty());
    }

    // The strip is built from the chosen chapter and its direct neighbours, so it has three
    // chapters in the middle of a book and two at either end.
    void streifenAufbau()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(), {{1, gleich(10, 40)}});
        Tab tab(&t.db());
        QCOMPARE(tab.streifen(), (QList<int>{1, 2}));
        QCOMPARE(tab.obenKapitel(), 1);
        // The chapter row itself is at the top, so the operator sees the heading and not verse 1.
        QCOMPARE(tab.verse()->itemAt(4, 1), tab.view.kapitelKopf(1));
        QCOMPARE(tab.kapitelMarkiert(), 1);
        tab.kapitelWaehlen(10);
        QCOMPARE(tab.streifen(), (QList<int>{9, 10}));
        QCOMPARE(tab.obenKapitel(), 10);
        tab.kapitelWaehlen(5);
        QCOMPARE(tab.streifen(), (QList<int>{4, 5, 6}));
        QCOMPARE(tab.obenKapitel(), 5);

        // Chapter rows are for the operator only.
        QListWidgetItem* kopf = tab.view.kapitelKopf(5);
        QVERIFY(!(kopf->flags() & Qt::ItemIsSelectable));
        QVERIFY(!BibeltextNavigatorView::istVerszeile(kopf));
        QVERIFY(!BibeltextNavigatorView::istVerszeile(nullptr));
        QVERIFY(BibeltextNavigatorView::istVerszeile(tab.verse()->item(1)));
        // Finds the nearest verse row from a given row in the given direction. In the strip 4, 5,
        // 6 with 40 verses each, row 0 is the heading of 4, rows 1 to 40 are its verses, row 41 is
        // the heading of 5 and row 42 is verse 5,1. From 41 the search gives 40 upwards and 42
        // downwards.
        QCOMPARE(tab.view.verszeileAb(0, 1), 1);
        QCOMPARE(tab.view.verszeileAb(41, -1), 40);
        QCOMPARE(tab.view.verszeileAb(41, 1), 42);

        tab.verse()->setCurrentRow(20);
        // setCurrentRow also selects the row. Clearing the selection leaves only the current row,
        // which then serves as the starting point.
        tab.verse()->clearSelection();
        QCOMPARE(tab.view.blaetterAusgangspunkt(true), 20);
        tab.verse()->item(5)->setSelected(true);
        tab.verse()->item(9)->setSelected(true);
        // With several verses selected, paging forward starts from the last one and paging back
        // from the first, so it leaves the selection on the side it moves to.
        QCOMPARE(tab.view.blaetterAusgangspunkt(true), 9);
        QCOMPARE(tab.view.blaetterAusgangspunkt(false), 5);
        tab.view.zuVerszeileSpringen(tab.verse()->item(50));
        // The jump replaces the earlier selection of rows 5 and 9. Row 50 is verse 5,9, as chapter
        // 5 has its first verse in row 42.
        QCOMPARE(tab.gewaehlt(), QList<int>{50});
        QCOMPARE(tab.verse()->currentRow(), 50);
        QCOMPARE(tab.kapitelMarkiert(), 5);
    }

    // Follows a selection to what is sent live: collected verses, whether they run on without a
    // gap, the reference text, and one block for each ticked translation.
    void auswahlUndLiveBloecke()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = werkAnlegen(t.db(), QStringLiteral("A"), QStringLiteral("XY"), QString(), {{43, gleich(3, 40)}});
        const int b = werkAnlegen(t.db(), QStringLiteral("B"), QString(), QString(), {{43, gleich(3, 40)}});
        Tab tab(&t.db());
        QSignalSpy live(&tab.view, &BibeltextNavigatorView::versLiveAnzeigenAngefordert);

        // Nothing selected: no blocks, nothing sent.
        tab.verse()->clearSelection();
        QVERIFY(tab.view.bauchbindeAnzeigen().isEmpty());
        tab.view.liveAnzeigen();
        QCOMPARE(live.count(), 0);

        // The last verse of chapter 1 and the first of chapter 2 run on
        // across the strip's chapter row.
        QList<BibeltextNavigatorView::AusgewaehlterVers> verse;
        QList<int> werke;
        bool zusammenhaengend = false;
        // The strip starts with chapters 1 and 2, so row 40 is verse 1,40, row 41 the heading of
        // chapter 2, and row 42 verse 2,1.
        tab.verse()->item(40)->setSelected(true);
        tab.verse()->item(42)->setSelected(true);
        QVERIFY(tab.view.auswahlSammeln(&verse, &werke, &zusammenhaengend));
        QVERIFY(zusammenhaengend);
        // Only the first work is ticked as long as nothing has been stored.
        QCOMPARE(werke, QList<int>{a});
        QCOMPARE(tab.view.stellenteilFuer(verse, zusammenhaengend), QStringLiteral("1,40-2,1"));

        tab.verse()->clearSelection();
        // Rows 1 and 3 are verses 1 and 3. The missing verse 2 breaks the run, so the reference
        // lists them as "1,1,3" and not as a range.
        tab.verse()->item(1)->setSelected(true);
        tab.verse()->item(3)->setSelected(true);
        QVERIFY(tab.view.auswahlSammeln(&verse, &werke, &zusammenhaengend));
        QVERIFY(!zusammenhaengend);
        QCOMPARE(tab.view.stellenteilFuer(verse, zusammenhaengend), QStringLiteral("1,1,3"));

        // Both translations ticked: one block each, the leading one first.
        for (int i = 0; i < tab.uebersetzungen()->count(); ++i)
            tab.uebersetzungen()->item(i)->setCheckState(Qt::Checked);
        QVERIFY(tab.view.auswahlSammeln(&verse, &werke, &zusammenhaengend));
        QCOMPARE(werke, (QList<int>{a, b}));
        tab.view.liveAnzeigen();
        QCOMPARE(live.count(), 1);
        // The signal's first argument holds the blocks, one for each work and each with all
        // selected verses in that work's own text.
        const auto bloecke = live.first().first().value<QList<VersAnzeige>>();
        QCOMPARE(bloecke.size(), 2);
        QCOMPARE(bloecke.first().werkKuerzel, QStringLiteral("XY"));
        QCOMPARE(bloecke.first().verse.size(), 2);
        QCOMPARE(bloecke.first().verse.first().text, QStringLiteral("A 1,1"));
        QCOMPARE(bloecke.last().verse.last().text, QStringLiteral("B 1,3"));
        QCOMPARE(tab.view.bauchbindeAnzeigen().size(), 2);

        // No translation ticked: nothing to show.
        for (int i = 0; i < tab.uebersetzungen()->count(); ++i)
            tab.uebersetzungen()->item(i)->setCheckState(Qt::Unchecked);
        // The verses are still selected here; the missing ticks alone make the collection fail,
        // and the signal count below stays at 1.
        QVERIFY(!tab.view.auswahlSammeln(&verse, &werke, &zusammenhaengend));
        tab.view.liveAnzeigen();
        QCOMPARE(live.count(), 1);
    }

    // Scrolling near an end of the strip adds the neighbouring chapter there, while scrolling
    // within it only moves the mark in the chapter list.
    void streifenBlaettern()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(), {{1, gleich(10, 40)}});
        Tab tab(&t.db());
        tab.kapitelWaehlen(5);
        QCOMPARE(tab.streifen(), (QList<int>{4, 5, 6}));
        QScrollBar* leiste = tab.verse()->verticalScrollBar();

        // Down to the end: the next chapter joins at the bottom.
        leiste->setValue(leiste->maximum());
        // Nothing is dropped at the top: all ten chapters together have 400 verses, which does not
        // exceed the limit that streifenBegrenzung checks.
        QVERIFY(tab.streifen().contains(7));
        QCOMPARE(tab.streifen().first(), 4);

        // Up near the top: the chapter before joins, the rows in view stay put.
        tab.verse()->scrollToItem(tab.view.kapitelKopf(4), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        QVERIFY(tab.streifen().contains(3) || tab.streifen().first() < 4);
        // A row 100 pixels down serves as a fixed point for seeing whether rows added above push
        // the view away.
        QListWidgetItem* sichtbar = tab.verse()->itemAt(4, 100);
        const int oben = tab.verse()->visualItemRect(sichtbar).top();
        const int vorher = tab.streifen().first();
        // Scrolling up by one pixel moves the content down by one, hence oben + 1. The comparison
        // counts only if this very step added a chapter, which depends on the row heights.
        leiste->setValue(leiste->value() - 1);
        if (tab.streifen().first() < vorher)
            QCOMPARE(tab.verse()->visualItemRect(sichtbar).top(), oben + 1);

        // Only the mark moves: the rows stay the same items.
        QListWidgetItem* erste = tab.verse()->item(0);
        const int anzahl = tab.verse()->count();
        tab.verse()->scrollToItem(tab.view.kapitelKopf(5), QAbstractItemView::PositionAtTop);
        QCOMPARE(tab.kapitelMarkiert(), 5);
        QCOMPARE(tab.verse()->item(0), erste);
        QCOMPARE(tab.verse()->count(), anzahl);
    }

    // Pins down when a chapter joins at the top, and that the view does not jump although a whole
    // chapter is inserted above it.
    void streifenOben()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(), {{1, gleich(10, 40)}});
        Tab tab(&t.db());
        tab.kapitelWaehlen(5);
        QCOMPARE(tab.streifen(), (QList<int>{4, 5, 6}));
        // Scroll up just past the point where the first row ends half a
        // viewport above the view.
        QScrollBar* leiste = tab.verse()->verticalScrollBar();
        const int halb = tab.verse()->viewport()->height() / 2;
        // A row above the view has a negative bottom. With a viewport of 600 and a bottom of -800
        // the step is 800 - 300 + 1 = 501, which brings the bottom to -299, one pixel inside the
        // half viewport of 300.
        const int schritt = -tab.verse()->visualItemRect(tab.verse()->item(0)).bottom() - halb + 1;
        // The first row has to start more than half a viewport above the view, or there would be
        // no threshold to cross.
        QVERIFY(schritt > 0);
        QListWidgetItem* anker = tab.verse()->itemAt(4, 1);
        const int vorher = tab.verse()->visualItemRect(anker).top();
        leiste->setValue(leiste->value() - schritt);
        QCOMPARE(tab.streifen(), (QList<int>{3, 4, 5, 6}));
        // The rows in view are where the scroll step put them.
        QCOMPARE(tab.verse()->visualItemRect(anker).top(), vorher + schritt);
        QCOMPARE(tab.kapitelMarkiert(), tab.obenKapitel());
    }

    // Only verse rows count towards the limit. Around chapter 2 the strip holds 1 to 3, and adding
    // chapter 4 makes 100 + 100 + 100 + 101 = 401, so chapter 1 goes; at exactly 400 it stays. A
    // selected verse keeps its chapter, and three chapters stay whatever their length, here 900
    // verses.
    void streifenBegrenzung_data()
    {
        QTest::addColumn<QList<int>>("verse");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("gewaehltImKapitel");
        QTest::addColumn<QList<int>>("danach");
        QTest::newRow("401 rows drop the first")
                << QList<int>{100, 100, 100, 101, 5} << 2 << 0 << QList<int>{2, 3, 4};
        QTest::newRow("400 rows stay") << QList<int>{100, 100, 100, 100, 5} << 2 << 0 << QList<int>{1, 2, 3, 4};
        QTest::newRow("a selection keeps its chapter")
                << QList<int>{100, 100, 100, 101, 5} << 2 << 1 << QList<int>{1, 2, 3, 4};
        QTest::newRow("three chapters stay") << QList<int>{300, 300, 300, 5} << 1 << 0 << QList<int>{1, 2, 3};
    }

    void streifenBegrenzung()
    {
        QFETCH(QList<int>, verse);
        QFETCH(int, start);
        QFETCH(int, gewaehltImKapitel);
        QFETCH(QList<int>, danach);
        TestDatenbank t;
        QVERIFY(t.offen());
        werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(), {{1, verse}});
        Tab tab(&t.db());
        // Built afresh around the chapter: choosing one already in the strip only scrolls.
        tab.view.streifenAufbauen(start);
        // Chapter 1 has only one neighbour, so the strip around it has two chapters and not three.
        QCOMPARE(tab.streifen().size(), start == 1 ? 2 : 3);
        if (gewaehltImKapitel > 0) {
            // The row below the heading is the chapter's first verse.
            const int zeile = tab.verse()->row(tab.view.kapitelKopf(gewaehltImKapitel)) + 1;
            tab.verse()->item(zeile)->setSelected(true);
        }
        // False extends the strip at the lower end; the call reports true as a chapter was added.
        QVERIFY(tab.view.streifenErweitern(false));
        QCOMPARE(tab.streifen(), danach);
    }

    void positionen_data() { beideDarstellungsarten(); }

    // Positions are given in stored numbers while the chapter list shows the display numbers. The
    // test also covers positions that do not exist.
    void positionen()
    {
        QFETCH(bool, streifen);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungBibelKapitelstreifenSetzen(streifen));
        werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(), {{1, gleich(3, 10)}}, 0);
        // From stored chapter 3 on, B shows each chapter one higher: the five chapters of book 19
        // appear as 1, 2, 4, 5 and 6.
        const int b = werkAnlegen(t.db(), QStringLiteral("B"), QString(), QString(),
                                  {{1, gleich(3, 10)}, {19, gleich(5, 12)}}, 3);
        Tab tab(&t.db());
        tab.view.werkUndPositionSpringen(b, 19, 3, 7);
        QCOMPARE(tab.view.aktuellesReferenzWerk(), b);
        QCOMPARE(tab.buecher()->currentItem()->data(Qt::UserRole).toInt(), 19);
        // Stored chapter 3 is marked as 4, while the selected row still carries 3 as its stored
        // chapter.
        QCOMPARE(tab.kapitelMarkiert(), 4);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{3, 7}}));
        QCOMPARE(tab.verse()->selectedItems().first()->data(BibeltextNavigatorView::AnzeigeKapitelRolle).toInt(), 4);

        // A deleted work keeps the leading one; a book it lacks gives its first book.
        tab.view.werkUndPositionSpringen(4711, 2, 1, 1);
        QCOMPARE(tab.view.aktuellesReferenzWerk(), b);
        QCOMPARE(tab.buecher()->currentRow(), 0);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{1, 1}}));
        // Stored chapter 9 does not exist, so the book opens at chapter 1 with nothing selected.
        // Below, chapter 2 exists but verse 99 does not: the chapter is kept and again no verse is
        // selected.
        tab.view.positionWiederherstellen(19, 9, 1);
        QCOMPARE(tab.kapitelMarkiert(), 1);
        QVERIFY(tab.gewaehlt().isEmpty());
        tab.view.positionWiederherstellen(19, 2, 99);
        QCOMPARE(tab.kapitelMarkiert(), 2);
        QVERIFY(tab.gewaehlt().isEmpty());
    }

    // Going to a verse (the entry that goes live) fills again only the
    // lists whose content changes; a verse in the strip shown only moves
    // the selection. Counted as the lists' models being emptied.
    void spruengeFuellenNurGeaenderteListen_data()
    {
        QTest::addColumn<bool>("streifen");
        QTest::addColumn<int>("buch");
        QTest::addColumn<int>("kapitel");
        QTest::addColumn<int>("kapitelGeleert");
        QTest::addColumn<int>("verseGeleert");
        for (const bool streifen : {true, false}) {
            // Chapter 3 is already in the strip, so nothing is filled again there; the
            // single-chapter display fills its verses once more even for the same chapter.
            streifenZeile(streifen, "same chapter") << 43 << 3 << 0 << (streifen ? 0 : 1);
            // The strip around chapter 3 holds 2, 3 and 4, so chapter 6 needs a new one. The
            // chapter list stays, as the book is the same.
            streifenZeile(streifen, "same book, other chapter") << 43 << 6 << 0 << 1;
            streifenZeile(streifen, "other book") << 19 << 2 << 1 << 1;
        }
    }

    void spruengeFuellenNurGeaenderteListen()
    {
        QFETCH(bool, streifen);
        QFETCH(int, buch);
        QFETCH(int, kapitel);
        QFETCH(int, kapitelGeleert);
        QFETCH(int, verseGeleert);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungBibelKapitelstreifenSetzen(streifen));
        const int werk = werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(),
                                     {{19, gleich(5, 12)}, {43, gleich(8, 30)}});
        Tab tab(&t.db());
        tab.view.werkUndPositionSpringen(werk, 43, 3, 16);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{3, 16}}));
        // Made after the first jump, so that only the emptying caused by the second one is
        // counted.
        Listenleerungen geleert(tab.view);
        tab.view.werkUndPositionSpringen(werk, buch, kapitel, 7);
        // The counts are those of the book, chapter and verse lists. The first is always 0,
        // because the work does not change.
        QCOMPARE(geleert.anzahlen(), (QList<int>{0, kapitelGeleert, verseGeleert}));
        // What the operator sees is the same as after a fresh fill.
        QCOMPARE(tab.buecher()->currentItem()->data(Qt::UserRole).toInt(), buch);
        QCOMPARE(tab.kapitelMarkiert(), kapitel);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{kapitel, 7}}));
        QCOMPARE(tab.kapitel()->count(), buch == 19 ? 5 : 8);
    }

    // Switching between strip and single chapter keeps the selected verse. The view takes up a
    // changed setting when darstellungsartAktualisieren is called.
    void darstellungsart()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        werkAnlegen(t.db(), QStringLiteral("A"), QString(), QString(), {{1, gleich(8, 30)}});
        Tab tab(&t.db());
        tab.view.positionWiederherstellen(1, 4, 20);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{4, 20}}));
        const int wert = tab.verse()->verticalScrollBar()->value();
        // Unchanged setting: nothing moves.
        tab.view.darstellungsartAktualisieren();
        QCOMPARE(tab.verse()->verticalScrollBar()->value(), wert);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{4, 20}}));

        QVERIFY(t->einstellungBibelKapitelstreifenSetzen(false));
        tab.view.darstellungsartAktualisieren();
        QVERIFY(tab.streifen().isEmpty());
        // Only the 30 verses of chapter 4, without a chapter row.
        QCOMPARE(tab.verse()->count(), 30);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{4, 20}}));

        QVERIFY(t->einstellungBibelKapitelstreifenSetzen(true));
        tab.view.darstellungsartAktualisieren();
        QVERIFY(tab.streifen().contains(4));
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{4, 20}}));
        // Centred in the strip.
        const QRect r = tab.verse()->visualItemRect(tab.verse()->selectedItems().first());
        // One row height of tolerance, since a row cannot always be centred to the pixel.
        QVERIFY(qAbs(r.center().y() - tab.verse()->viewport()->height() / 2) <= r.height());
    }

    // Checks the row sizes VersUmbruchZeichner works out for wrapped text: the viewport width less
    // 12 as the width, and the wrapped height plus 6 as the height.
    void zeilenhoehen()
    {
        QListWidget l;
        l.setWordWrap(true);
        auto* zeichner = new VersUmbruchZeichner(&l);
        l.setItemDelegate(zeichner);
        const QString text = QStringLiteral("Im Anfang schuf Gott Himmel und Erde. ").repeated(6);
        auto* vers = new QListWidgetItem(text, &l);
        auto* kopf = new QListWidgetItem(text, &l);
        QFont fett = l.font();
        fett.setWeight(QFont::Bold);
        // The font is set on the item and the option is the same for both rows, so a bold height
        // can only come from reading the item's own font.
        kopf->setFont(fett);
        QStyleOptionViewItem option;
        option.initFrom(&l);
        l.resize(52 + 2 * l.frameWidth(), 300);
        l.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l));
        const QModelIndex iv = l.model()->index(0, 0);
        const QModelIndex ik = l.model()->index(1, 0);
        // At 52 pixels or less only 40 would remain for the text, and the delegate falls back to
        // Qt's standard size. The check is conditional because the platform may not allow a window
        // that narrow.
        if (l.viewport()->width() <= 52) {
            QStyledItemDelegate basis;
            QCOMPARE(zeichner->sizeHint(option, iv), basis.sizeHint(option, iv));
        }
        l.resize(300, 300);
        // Lets the resize take effect before the viewport width is read.
        QCoreApplication::processEvents();
        const int breite = l.viewport()->width() - 12;
        const QSize sv = zeichner->sizeHint(option, iv);
        const QSize sk = zeichner->sizeHint(option, ik);
        QCOMPARE(sv.width(), breite);
        // Measured with the same wrapping and width as the row. Too small a height would cut off
        // the last line of a verse.
        QCOMPARE(sv.height(),
                 QFontMetrics(l.font()).boundingRect(QRect(0, 0, breite, 0), Qt::TextWordWrap, text).height() + 6);
        QCOMPARE(sk.height(), QFontMetrics(fett).boundingRect(QRect(0, 0, breite, 0), Qt::TextWordWrap, text).height()
                                      + 6);
        Q_UNUSED(vers);
    }

    // Runs the strip and the display numbering on full-size works, with 150 psalms and chapters of
    // very different length.
    void echteBibeln()
    {
        const QString luther = zefaniatest::echteDatei(QStringLiteral("de-luther1912.xml"));
        const QString kjv = zefaniatest::echteDatei(QStringLiteral("en-kjv-pce.xml"));
        const QString synodal = zefaniatest::echteDatei(QStringLiteral("ru-synodal.xml"));
        if (luther.isEmpty() || kjv.isEmpty() || synodal.isEmpty())
            QSKIP("the real Zefania files are absent");
        TestDatenbank t;
        QVERIFY(t.offen());
        // The order of import sets the order in the lists: the German work leads at first, and the
        // Russian one is index 2 below.
        const int lu = bibelImportieren(t.db(), luther).werkId;
        const int en = bibelImportieren(t.db(), kjv).werkId;
        const int ru = bibelImportieren(t.db(), synodal).werkId;
        QVERIFY(lu > 0 && en > 0 && ru > 0);
        Tab tab(&t.db());
        QCOMPARE(tab.view.aktuellesReferenzWerk(), lu);

        // Psalms in the strip: 150 chapters, Psalm 119 with 176 verses.
        tab.view.werkUndPositionSpringen(lu, 19, 119, 105);
        QCOMPARE(tab.kapitel()->count(), 150);
        QCOMPARE(tab.kapitelMarkiert(), 119);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{119, 105}}));
        QScrollBar* leiste = tab.verse()->verticalScrollBar();
        // A selected verse would keep Psalm 119 in the strip, and the check further down that it
        // has been dropped would fail.
        tab.verse()->clearSelection();
        tab.verse()->setCurrentItem(nullptr);
        // Scrolls down by half a viewport at a time until Psalm 150 has joined. The cap of 2000
        // steps ends the loop if the strip stops growing.
        for (int i = 0; i < 2000 && !tab.streifen().contains(150); ++i) {
            leiste->setValue(leiste->value() + tab.verse()->viewport()->height() / 2);
            int verszeilen = 0;
            for (int z = 0; z < tab.verse()->count(); ++z)
                verszeilen += BibeltextNavigatorView::istVerszeile(tab.verse()->item(z)) ? 1 : 0;
            // With more than three chapters the strip may pass 400 verses by at most one chapter,
            // and 176 is the longest one here.
            QVERIFY(tab.streifen().size() <= 3 || verszeilen <= 400 + 176);
        }
        QVERIFY(tab.streifen().contains(150));
        // Psalm 119 has long been dropped from the top.
        QVERIFY(!tab.streifen().contains(119));
        QCOMPARE(tab.kapitelMarkiert(), tab.obenKapitel());

        // The Russian work: display chapter 9 of Psalms made of its stored
        // chapters 9 and 10, under the operator's captions.
        tab.werke()->setCurrentIndex(2);
        QVERIFY(hatLabel(tab.view, QStringLiteral("Buch")));
        QVERIFY(hatLabel(tab.view, QStringLiteral("Vers")));
        QCOMPARE(tab.buecher()->currentItem()->data(Qt::UserRole).toInt(), 19);
        const QList<AnzeigeVersInfo> neun = t->anzeigeVerseLaden(ru, 19, 9);
        QSet<int> gespeichert;
        for (const AnzeigeVersInfo& v : neun)
            gespeichert.insert(v.kapitelnummer);
        // The verses shown under one chapter keep their stored chapter numbers, so both 9 and 10
        // appear.
        QCOMPARE(gespeichert, (QSet<int>{9, 10}));
        // Stored chapter 10 is asked for, and the list marks 9, the chapter under which that verse
        // is shown.
        tab.view.positionWiederherstellen(19, 10, 1);
        QCOMPARE(tab.kapitelMarkiert(), 9);
        QCOMPARE(tab.gewaehlteStellen(), (QList<QPair<int, int>>{{10, 1}}));
        QCOMPARE(tab.view.kapitelKopf(9)->text(), QStringLiteral("Kapitel 9"));
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstBibeltab)
#include "tst_bibeltab.moc"
