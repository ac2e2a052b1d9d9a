// What the Bible tab does with selected verses: their reference, the
// clipboard, playlist entries and memory verses stored all or nothing in the
// numbering of the first ticked translation, stepping live verse by verse,
// the verse menu and the presenter keys.
#include "bible/bibelimport.h"
#include "bible/bibeltextnavigatorview.h"
#include "database/database.h"
#include "database/goldenerverseinstellungen.h"
#include "database/transaktion.h"
#include "media/mediaobject.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"
#include "johannestestbibel.h"
#include "zefaniatestmittel.h"
#include "support/geschrieben.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {

// A verse position as the list displays it, in the numbering of the leading translation. The
// number under which a ticked translation stores the same verse can differ, as
// unangekreuztesLeitwerk shows with 3,16 and 3,17.
struct Stelle
{
    int kapitel;
    int vers;
};

// Opens the view under test on a catalogue and drives it through its child widgets, found by
// object name. The translations must be in the database before a Tab is made, because waehlen
// relies on the book list having a current item. The database is borrowed and has to outlive the
// Tab.
class Tab
{
public:
    Tab(Database* db, bool streifen) : datenbank(db)
    {
        // The strip setting is written before the view is constructed, so it is already in the
        // database when the view starts up.
        GESCHRIEBEN(db->einstellungBibelKapitelstreifenSetzen(streifen));
        view = std::make_unique<BibeltextNavigatorView>(db);
        view->resize(700, 900);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    QListWidget* verse() { return view->findChild<QListWidget*>(QStringLiteral("versListe")); }
    QListWidget* uebersetzungen() { return view->findChild<QListWidget*>(QStringLiteral("uebersetzungsListe")); }
    QComboBox* werke() { return view->findChild<QComboBox*>(); }

    // Returns the row showing this chapter and verse, or null when its chapter is not loaded. The
    // istVerszeile check keeps chapter heading rows from being taken for verses.
    QListWidgetItem* zeile(const Stelle& s)
    {
        for (int i = 0; i < verse()->count(); ++i) {
            QListWidgetItem* item = verse()->item(i);
            if (BibeltextNavigatorView::istVerszeile(item)
                && item->data(BibeltextNavigatorView::AnzeigeKapitelRolle).toInt() == s.kapitel
                && item->data(BibeltextNavigatorView::AnzeigeVersRolle).toInt() == s.vers)
                return item;
        }
        return nullptr;
    }
    // Selects exactly these verses, going to the first one's chapter and
    // loading the strip's next chapter when a later verse needs it.
    void waehlen(const QList<Stelle>& stellen)
    {
        // The list must not be empty, as its first entry sets the jump target; schritte handles
        // its empty case without calling this. The book list keeps the book number in
        // Qt::UserRole, so the jump stays in the current book.
        view->werkUndPositionSpringen(-1, view->findChild<QListWidget*>(QStringLiteral("buchListe"))
                                                  ->currentItem()->data(Qt::UserRole).toInt(),
                                      stellen.first().kapitel, stellen.first().vers);
        // The jump itself leaves a verse selected, so the selection is cleared before the wanted
        // rows are added one by one.
        verse()->clearSelection();
        // Each missing verse loads at most one further chapter. For 3,36 and 4,1 the jump goes to
        // chapter 3, and if 4,1 has no row yet, one extension has to bring it in. A verse two
        // chapters further on would still be missing and fail the check below.
        for (const Stelle& s : stellen) {
            if (!zeile(s))
                view->streifenErweitern(false);
            // Looked up again because the extension may just have created the row.
            QListWidgetItem* item = zeile(s);
            QVERIFY2(item, "verse row missing");
            item->setSelected(true);
        }
    }
    // The selected rows as chapter and verse pairs, from top to bottom of the list and not in the
    // order of selecting. Pairs are used instead of Stelle because QCOMPARE needs an equality
    // operator, which Stelle does not have.
    QList<QPair<int, int>> gewaehlt()
    {
        QList<QPair<int, int>> s;
        for (int i = 0; i < verse()->count(); ++i) {
            const QListWidgetItem* item = verse()->item(i);
            if (item->isSelected())
                s << qMakePair(item->data(BibeltextNavigatorView::AnzeigeKapitelRolle).toInt(),
                               item->data(BibeltextNavigatorView::AnzeigeVersRolle).toInt());
        }
        return s;
    }
    // Sets the tick of every row, so translations not named here are unticked and an empty list
    // unticks them all. The order of the ids has no effect, since the loop follows the rows.
    void ankreuzen(const QList<int>& werkIds)
    {
        for (int i = 0; i < uebersetzungen()->count(); ++i) {
            QListWidgetItem* item = uebersetzungen()->item(i);
            item->setCheckState(werkIds.contains(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
        }
    }

    Database* datenbank;
    std::unique_ptr<BibeltextNavigatorView> view;
};

// The verses von to bis of one chapter, both ends included: bereich(3, 16, 18) gives three
// entries. If von is greater than bis, the list is empty.
QList<Stelle> bereich(int kapitel, int von, int bis)
{
    QList<Stelle> s;
    for (int v = von; v <= bis; ++v)
        s << Stelle{kapitel, v};
    return s;
}

// Just the texts of one translation's block. The test data puts the stored verse number into each
// text, so "b17" tells both the translation and the verse it was read from.
QStringList versTexte(const VersAnzeige& block)
{
    QStringList t;
    for (const auto& v : block.verse)
        t << v.text;
    return t;
}

// Adds to the playlist or hands over; how many requests the tab sent.
int speichern(Tab& tab, bool goldenerVers)
{
    // Both signals are watched whichever action runs, so a request sent through the wrong one
    // counts as well. The spies live for this call alone; earlier requests are not included, and 0
    // means that nothing was handed on.
    QSignalSpy playlist(tab.view.get(), &BibeltextNavigatorView::versZurPlaylistHinzufuegenAngefordert);
    QSignalSpy uebernommen(tab.view.get(), &BibeltextNavigatorView::goldenerVersUebernommen);
    if (goldenerVers)
        tab.view->alsGoldenenVersUebernehmen();
    else
        tab.view->zurPlaylistHinzufuegen();
    return static_cast<int>(playlist.count() + uebernommen.count());
}

} // namespace

// Lets addColumn and QFETCH carry lists of Stelle. The macro has to stand at global scope, after
// Stelle is complete and before the first use in a data function.
Q_DECLARE_METATYPE(QList<Stelle>)

class TstBibelaktionen : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. QSignalSpy keeps signal arguments as QVariants, and the tests
    // read these two types back out of them with value<>().
    void initTestCase()
    {
        qRegisterMetaType<MediaObject>();
        qRegisterMetaType<QList<VersAnzeige>>();
    }

    // The three expected strings differ in their prefix: the reference takes the abbreviation or
    // nothing, the playlist title falls back to the full title, and the memory-verse title names
    // no translation at all.
    void referenzUndTitel_data()
    {
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<bool>("streifen");
        QTest::addColumn<QList<Stelle>>("stellen");
        QTest::addColumn<QString>("referenz");
        QTest::addColumn<QString>("playlistTitel");
        QTest::addColumn<QString>("versTitel");

        QTest::newRow("abbreviated") << "XY" << false << bereich(3, 16, 18) << "XY, Johannes 3,16-18"
                                     << "XY, Johannes 3,16-18" << "Johannes 3,16-18";
        QTest::newRow("no abbreviation") << "" << false << bereich(3, 16, 18) << "Johannes 3,16-18"
                                         << "Lutherbibel, Johannes 3,16-18" << "Johannes 3,16-18";
        // Verses that do not follow each other are listed with commas: "3,1,3" is chapter 3,
        // verses 1 and 3, not a range.
        QTest::newRow("gap") << "XY" << true << QList<Stelle>{{3, 1}, {3, 3}} << "XY, Johannes 3,1,3"
                             << "XY, Johannes 3,1,3" << "Johannes 3,1,3";
        // Chapter 3 of the test translation ends at verse 36, so 3,36 and 4,1 are neighbours and
        // form one range although a chapter row stands between them. The strip is needed to have
        // both chapters in the list.
        QTest::newRow("across the strip's chapter row")
                << "XY" << true << QList<Stelle>{{3, 36}, {4, 1}} << "XY, Johannes 3,36-4,1"
                << "XY, Johannes 3,36-4,1" << "Johannes 3,36-4,1";
    }

    // The reference, the playlist title and the memory-verse title of one
    // selection; both stored selections count their rows from 0.
    void referenzUndTitel()
    {
        QFETCH(QString, kuerzel);
        QFETCH(bool, streifen);
        QFETCH(QList<Stelle>, stellen);
        QFETCH(QString, referenz);
        QFETCH(QString, playlistTitel);
        QFETCH(QString, versTitel);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int werk = johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), kuerzel, QStringLiteral("text"));
        Tab tab(&t.db(), streifen);
        tab.waehlen(stellen);
        QCOMPARE(tab.view->auswahlReferenz(), referenz);

        // Has to exist before the actions run, because it records the dialogs they open. An empty
        // record afterwards means that both actions finished without asking or warning.
        DialogAntworten antworten;
        QSignalSpy playlist(tab.view.get(), &BibeltextNavigatorView::versZurPlaylistHinzufuegenAngefordert);
        QSignalSpy goldenerVers(tab.view.get(), &BibeltextNavigatorView::goldenerVersUebernommen);
        tab.view->zurPlaylistHinzufuegen();
        tab.view->alsGoldenenVersUebernehmen();
        QVERIFY(antworten.gesehen.isEmpty());
        QCOMPARE(playlist.count(), 1);
        QCOMPARE(goldenerVers.count(), 1);
        const MediaObject objekt = playlist.first().first().value<MediaObject>();
        QCOMPARE(objekt.titel, playlistTitel);
        QCOMPARE(objekt.medientyp, Medientyp::Bibeltext);
        // The media object sent with the signal must also be the stored one: loaded again by its
        // id, it points to the same verse selection.
        QCOMPARE(t->medienobjektLaden(objekt.id).versauswahlId, objekt.versauswahlId);
        QCOMPARE(goldenerVers.first().at(1).toString(), versTitel);
        // The hand-over signal carries the id of the stored selection first and its title second.
        const int gv = goldenerVers.first().at(0).toInt();
        // Both actions start from the same verses but must store a selection each. With a shared
        // one, the memory-verse settings checked below would also apply to the playlist entry.
        QVERIFY(gv != objekt.versauswahlId);

        // Rows 0, 1, 2 … in selection order, the verses as stored.
        SqlSonde s(t.pfad());
        // Reads the tables by plain SQL from the database file, so the row numbers are checked as
        // stored and not as the loading methods of Database would return them.
        for (const int auswahl : {objekt.versauswahlId, gv}) {
            QStringList erwartet;
            QStringList reihen;
            for (int i = 0; i < stellen.size(); ++i) {
                // For the gap case, 3,1 and 3,3, this expects "0:3,1" and "1:3,3": the row number
                // counts the selected verses and leaves no hole where verse 2 is left out.
                erwartet << QStringLiteral("%1:%2,%3").arg(i).arg(stellen.at(i).kapitel).arg(stellen.at(i).vers);
                reihen << QString::number(i);
            }
            QCOMPARE(s.liste(QStringLiteral("SELECT reihenfolge || ':' || kapitelnummer || ',' || versnummer FROM "
                                            "versauswahl_koordinate WHERE versauswahl_id = %1 ORDER BY reihenfolge")
                                     .arg(auswahl)),
                     erwartet);
            // One ticked translation gives exactly one row, and it too is numbered from 0.
            QCOMPARE(s.liste(QStringLiteral("SELECT reihenfolge || ':' || bibeltext_werk_id FROM versauswahl_werk "
                                            "WHERE versauswahl_id = %1 ORDER BY reihenfolge")
                                     .arg(auswahl)),
                     QStringList{QStringLiteral("0:%1").arg(werk)});
        }
        // Only the hand-over is a memory verse, with the default settings.
        QVERIFY(!t->goldenerVersEinstellungen(objekt.versauswahlId).istGoldenerVers);
        // The hand-over passes no settings of its own, so these values are the defaults that a
        // fresh memory verse starts with.
        const GoldenerVersEinstellungen e = t->goldenerVersEinstellungen(gv);
        QVERIFY(e.istGoldenerVers);
        QCOMPARE(e.lernmodus, QStringLiteral("zufaellig"));
        QCOMPARE(e.lernstufe, 3);
        QCOMPARE(e.sammlungId, -1);
    }

    // Copying with and without the verse text, and the empty selection, which must leave the
    // clipboard as it was.
    void zwischenablage()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("text"));
        Tab tab(&t.db(), true);
        QClipboard* ablage = QGuiApplication::clipboard();
        // A known text put in first, so that an unwanted write by either copy, even of an empty
        // string, would show.
        ablage->setText(QStringLiteral("vorher"));
        tab.verse()->clearSelection();
        tab.view->auswahlInZwischenablage(true);
        tab.view->auswahlInZwischenablage(false);
        QCOMPARE(ablage->text(), QStringLiteral("vorher"));

        tab.waehlen(bereich(3, 16, 17));
        tab.view->auswahlInZwischenablage(true);
        // With the text, the verses are joined by a space, and the reference follows after a blank
        // line.
        QCOMPARE(ablage->text(), QStringLiteral("text16 text17\n\nXY, Johannes 3,16-17"));
        tab.view->auswahlInZwischenablage(false);
        QCOMPARE(ablage->text(), QStringLiteral("XY, Johannes 3,16-17"));
    }

    // Either the translation or the verse is lacking, tried with both actions. The four rows share
    // one expected message, because the dialog names both requirements.
    void keineAuswahl_data()
    {
        QTest::addColumn<bool>("goldenerVers");
        QTest::addColumn<bool>("versGewaehlt");
        QTest::newRow("playlist, no ticked work") << false << true;
        QTest::newRow("memory verse, no ticked work") << true << true;
        QTest::newRow("playlist, no verse") << false << false;
        QTest::newRow("memory verse, no verse") << true << false;
    }

    void keineAuswahl()
    {
        QFETCH(bool, goldenerVers);
        QFETCH(bool, versGewaehlt);
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("text"));
        Tab tab(&t.db(), false);
        // The only translation is ticked from the start, as other tests store verses without
        // ticking it. It therefore has to be unticked here, while the other branch just clears the
        // verses.
        if (versGewaehlt) {
            tab.waehlen(bereich(3, 16, 16));
            tab.ankreuzen({});
        } else {
            tab.verse()->clearSelection();
        }
        DialogAntworten antworten;
        QCOMPARE(speichern(tab, goldenerVers), 0);
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Keine Auswahl")});
        QCOMPARE(antworten.gesehen.first().text,
                 QStringLiteral("Bitte zuerst mindestens einen Vers und eine Übersetzung auswählen."));
        SqlSonde s(t.pfad());
        // The refusal must come before anything is written, so not even an empty selection row may
        // exist.
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM versauswahl")).toInt(), 0);
    }

    // Learning uses one translation: the first ticked one is kept.
    void mehrereUebersetzungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("a"));
        // By title, Elberfelder would come before Lutherbibel. The expected "XY" therefore shows
        // that the first ticked translation is not found by sorting the titles.
        const int b = johannesAnlegen(t.db(), QStringLiteral("Elberfelder"), QStringLiteral("AB"), QStringLiteral("b"));
        Tab tab(&t.db(), false);
        tab.ankreuzen({a, b});
        tab.waehlen(bereich(3, 16, 16));
        DialogAntworten antworten;
        QSignalSpy uebernommen(tab.view.get(), &BibeltextNavigatorView::goldenerVersUebernommen);
        tab.view->alsGoldenenVersUebernehmen();
        // The dialog only informs: the hand-over still takes place, as the single signal below
        // shows.
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Mehrere Übersetzungen")});
        QCOMPARE(antworten.gesehen.first().text, QStringLiteral("Zum Lernen wird nur eine Übersetzung verwendet. Es "
                                                                "wird die erste ausgewählte übernommen."));
        QCOMPARE(uebernommen.count(), 1);
        // Resolving the stored selection gives one block for each translation in it, so a single
        // block with "XY" proves that the second translation was not stored.
        const QList<VersAnzeige> bloecke = t->versauswahlAufloesen(uebernommen.first().first().toInt());
        QCOMPARE(bloecke.size(), 1);
        QCOMPARE(bloecke.first().werkKuerzel, QStringLiteral("XY"));
        Q_UNUSED(b);
    }

    // The failure is placed at two steps of the storing. Both actions write a media object, so the
    // memory verse is tried with that table failing as well.
    void fehlerLaesstNichtsZurueck_data()
    {
        QTest::addColumn<bool>("goldenerVers");
        QTest::addColumn<QString>("tabelle");
        QTest::newRow("playlist, works fail") << false << "versauswahl_werk";
        QTest::newRow("memory verse, works fail") << true << "versauswahl_werk";
        QTest::newRow("playlist, media object fails") << false << "medienobjekt";
        QTest::newRow("memory verse, media object fails") << true << "medienobjekt";
    }

    // A failing step leaves neither a selection nor a media object behind.
    void fehlerLaesstNichtsZurueck()
    {
        QFETCH(bool, goldenerVers);
        QFETCH(QString, tabelle);
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("text"));
        Tab tab(&t.db(), false);
        tab.waehlen(bereich(3, 16, 18));
        {
            // The block closes this separate access to the file before the tab starts to write.
            SqlSonde s(t.pfad());
            // The trigger is an ordinary one and not TEMP, because a TEMP trigger would fire only
            // on the connection that created it, and the tab writes through another. RAISE(ABORT)
            // undoes just the failing statement, so rows written by earlier steps disappear only
            // if the whole transaction is rolled back.
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER kaputt BEFORE INSERT ON %1 BEGIN "
                                                "SELECT RAISE(ABORT, 'Platte voll'); END")
                                         .arg(tabelle)));
        }
        DialogAntworten antworten;
        Schreibkanalzeuge kanal(t.db());
        QCOMPARE(speichern(tab, goldenerVers), 0);
        // A write error opens no dialog here. It is reported once through the channel that
        // Schreibkanalzeuge listens to, with the trigger's message in its text.
        QCOMPARE(antworten.titel(), QStringList());
        QCOMPARE(kanal.erste.count(), 1);
        QVERIFY(kanal.erste.first().at(0).toString().contains(QStringLiteral("Platte voll")));
        SqlSonde s(t.pfad());
        // All four tables are counted, as the failing step can come after rows were already
        // written to the others.
        for (const char* leer : {"versauswahl", "versauswahl_koordinate", "versauswahl_werk", "medienobjekt"})
            QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(leer))).toInt(), 0);
    }

    // The leading translation unticked: each verse is stored where the first
    // ticked one keeps it, so the entry shows what the live display showed.
    void unangekreuztesLeitwerk()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("a"));
        const int b = johannesAnlegen(t.db(), QStringLiteral("Synodal"), QStringLiteral("SYN"), QStringLiteral("b"));
        // B keeps the standard 3,16 as its 3,17 and cannot be trusted in chapter 4.
        QVERIFY(t->versKonkordanzEintragen(b, 43, 3, 16, 3, 17));
        // Makes chapter 4 unusable for this translation; the last part of the test selects a verse
        // there.
        QVERIFY(t->sperrkapitelVermerken(b, 43, 4, QStringLiteral("Probe")));
        Tab tab(&t.db(), true);
        // Unticking does not change which translation leads: the list keeps the numbering of a,
        // and b only supplies the text.
        QCOMPARE(tab.view->aktuellesReferenzWerk(), a);
        tab.ankreuzen({b});

        QSignalSpy live(tab.view.get(), &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        QSignalSpy playlist(tab.view.get(), &BibeltextNavigatorView::versZurPlaylistHinzufuegenAngefordert);
        // Selected as 3,16, the number the list displays. The entry above maps it to 3,17 in b, so
        // the live display has to show "b17".
        tab.waehlen(bereich(3, 16, 16));
        tab.view->liveAnzeigen();
        QCOMPARE(live.count(), 1);
        const QList<VersAnzeige> gezeigt = live.first().first().value<QList<VersAnzeige>>();
        QCOMPARE(versTexte(gezeigt.first()), QStringList{QStringLiteral("b17")});
        tab.view->zurPlaylistHinzufuegen();
        QCOMPARE(playlist.count(), 1);
        const MediaObject objekt = playlist.first().first().value<MediaObject>();
        // The title keeps the displayed number 3,16 next to b's abbreviation, while the stored
        // coordinate is b's own 3,17.
        QCOMPARE(objekt.titel, QStringLiteral("SYN, Johannes 3,16"));
        QCOMPARE(t->versauswahlKoordinatenLaden(objekt.versauswahlId), (QList<VersKoordinate>{{43, 3, 17}}));
        // Resolving reads 3,17 directly in b and gives "b17" again. Had the displayed 3,16 been
        // stored instead, b would have supplied "b16" under its own numbering.
        const QList<VersAnzeige> aufgeloest = t->versauswahlAufloesen(objekt.versauswahlId);
        QCOMPARE(aufgeloest.size(), 1);
        QCOMPARE(versTexte(aufgeloest.first()), versTexte(gezeigt.first()));

        // A chapter the first ticked translation locks: nothing to store.
        DialogAntworten antworten;
        // The row for 4,1 exists because a leads the list, but b, the one ticked translation, has
        // no usable verse for it. Both actions then answer as if nothing were selected.
        tab.waehlen(bereich(4, 1, 1));
        tab.view->zurPlaylistHinzufuegen();
        tab.view->alsGoldenenVersUebernehmen();
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Keine Auswahl"), QStringLiteral("Keine Auswahl")}));
        QCOMPARE(playlist.count(), 1);
    }

    // The same rule with two real translations and the numbering differences their import records,
    // in place of entries made by hand. Without the files the test is skipped, not failed.
    void echteBibelnUnangekreuztesLeitwerk()
    {
        const QString luther = zefaniatest::echteDatei(QStringLiteral("de-luther1912.xml"));
        const QString synodal = zefaniatest::echteDatei(QStringLiteral("ru-synodal.xml"));
        if (luther.isEmpty() || synodal.isEmpty())
            QSKIP("the real Zefania files are absent");
        TestDatenbank t;
        QVERIFY(t.offen());
        const int lu = bibelImportieren(t.db(), luther).werkId;
        const int ru = bibelImportieren(t.db(), synodal).werkId;
        QVERIFY(lu > 0 && ru > 0);
        Tab tab(&t.db(), false);
        QCOMPARE(tab.view->aktuellesReferenzWerk(), lu);
        tab.ankreuzen({ru});

        QSignalSpy live(tab.view.get(), &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        QSignalSpy playlist(tab.view.get(), &BibeltextNavigatorView::versZurPlaylistHinzufuegenAngefordert);
        // The jump selects the verse itself, so the actions can follow at once. Book 20, 13,14 in
        // the leading translation is stored as 13,15, the number the ticked one uses.
        tab.view->werkUndPositionSpringen(lu, 20, 13, 14);
        tab.view->liveAnzeigen();
        QCOMPARE(live.count(), 1);
        const QList<VersAnzeige> gezeigt = live.first().first().value<QList<VersAnzeige>>();
        QCOMPARE(gezeigt.size(), 1);
        tab.view->zurPlaylistHinzufuegen();
        QCOMPARE(playlist.count(), 1);
        const int auswahl = playlist.first().first().value<MediaObject>().versauswahlId;
        QCOMPARE(t->versauswahlKoordinatenLaden(auswahl), (QList<VersKoordinate>{{20, 13, 15}}));
        const QList<VersAnzeige> aufgeloest = t->versauswahlAufloesen(auswahl);
        QCOMPARE(aufgeloest.size(), 1);
        QCOMPARE(versTexte(aufgeloest.first()), versTexte(gezeigt.first()));

        DialogAntworten antworten;
        // For this verse the ticked translation offers nothing that could be stored, so the dialog
        // appears and the playlist count stays at 1.
        tab.view->werkUndPositionSpringen(lu, 6, 23, 1);
        tab.view->zurPlaylistHinzufuegen();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Keine Auswahl")});
        QCOMPARE(playlist.count(), 1);
    }

    // Each row gives the display mode, the selection before, the direction and the expected
    // selection. Steps inside a chapter work in both modes; the rows at chapter ends show that
    // only the strip goes on into the next chapter.
    void schritte_data()
    {
        QTest::addColumn<bool>("streifen");
        QTest::addColumn<QList<Stelle>>("vorher");
        QTest::addColumn<bool>("vorwaerts");
        // Empty: nothing shown and the selection stays.
        QTest::addColumn<QList<Stelle>>("nachher");

        QTest::newRow("next") << false << bereich(3, 5, 7) << true << bereich(3, 8, 8);
        // A step back starts from the first selected verse, here 5, and leads to 4. The row above
        // steps on from the last one, 7, and leads to 8.
        QTest::newRow("previous of 5 to 7") << true << bereich(3, 5, 7) << false << bereich(3, 4, 4);
        QTest::newRow("chapter end, chapter display") << false << bereich(3, 36, 36) << true << QList<Stelle>{};
        QTest::newRow("chapter end, strip") << true << bereich(3, 36, 36) << true << bereich(4, 1, 1);
        // Chapter 2 has 10 verses in the test translation, so the step back from 3,1 lands on
        // 2,10.
        QTest::newRow("chapter start, strip") << true << bereich(3, 1, 1) << false << bereich(2, 10, 10);
        QTest::newRow("chapter start, chapter display") << false << bereich(3, 1, 1) << false << QList<Stelle>{};
        QTest::newRow("book end") << true << bereich(4, 20, 20) << true << QList<Stelle>{};
        QTest::newRow("book start") << true << bereich(1, 1, 1) << false << QList<Stelle>{};
        // Without a selection a step on begins at the first verse of the displayed chapter.
        QTest::newRow("nothing selected") << false << QList<Stelle>{} << true << bereich(1, 1, 1);
    }

    // One step leaves one verse selected and shows it alone.
    void schritte()
    {
        QFETCH(bool, streifen);
        QFETCH(QList<Stelle>, vorher);
        QFETCH(bool, vorwaerts);
        QFETCH(QList<Stelle>, nachher);
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("text"));
        Tab tab(&t.db(), streifen);
        // Clearing the selection keeps the list's current item, from which a step could still
        // start, so it is removed too.
        if (vorher.isEmpty()) {
            tab.verse()->clearSelection();
            tab.verse()->setCurrentItem(nullptr);
        } else {
            tab.waehlen(vorher);
        }
        const QList<QPair<int, int>> gewaehltVorher = tab.gewaehlt();
        QSignalSpy live(tab.view.get(), &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        if (vorwaerts)
            tab.view->naechstenVersAnzeigen();
        else
            tab.view->vorherigenVersAnzeigen();
        // At a border that cannot be crossed, the old selection must survive unchanged and no live
        // request may be sent.
        if (nachher.isEmpty()) {
            QCOMPARE(live.count(), 0);
            QCOMPARE(tab.gewaehlt(), gewaehltVorher);
            return;
        }
        QCOMPARE(tab.gewaehlt(), (QList<QPair<int, int>>{{nachher.first().kapitel, nachher.first().vers}}));
        QCOMPARE(live.count(), 1);
        const QList<VersAnzeige> bloecke = live.first().first().value<QList<VersAnzeige>>();
        QCOMPARE(bloecke.size(), 1);
        QCOMPARE(bloecke.first().kapitel, nachher.first().kapitel);
        // The text carries the verse number: after a step from 3,36 to 4,1 the block holds "text1"
        // and nothing else.
        QCOMPARE(versTexte(bloecke.first()), QStringList{QStringLiteral("text%1").arg(nachher.first().vers)});
    }

    // A double click shows a verse live but does nothing on a chapter row. The strip is switched
    // on because the test needs such a row.
    void doppelklick()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("text"));
        Tab tab(&t.db(), true);
        tab.waehlen(bereich(3, 16, 16));
        QSignalSpy live(tab.view.get(), &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        QListWidgetItem* kopf = tab.view->kapitelKopf(3);
        QVERIFY(kopf);
        // The signal is emitted directly, which reaches the view's handler without depending on
        // mouse positions or double-click timing.
        emit tab.verse()->itemDoubleClicked(kopf);
        QCOMPARE(live.count(), 0);
        emit tab.verse()->itemDoubleClicked(tab.zeile({3, 16}));
        QCOMPARE(live.count(), 1);
    }

    // Covers which rows open a menu, how its entries are worded and what the right click does to
    // the selection.
    void versmenue_data()
    {
        QTest::addColumn<QList<Stelle>>("vorher");
        QTest::addColumn<QString>("ziel");  // "3,17", "kopf" or "leer"
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<int>("danachGewaehlt");

        const QStringList einzeln{"Live anzeigen", "An \"Goldener Vers\" übergeben", "Zur Playlist hinzufügen",
                                  "Text mit Referenz kopieren", "Nur die Referenz kopieren"};
        // With several verses selected, the two storing entries name their number; the live and
        // copy entries keep the same wording.
        const QStringList drei{"Live anzeigen", "Die 3 Verse an \"Goldener Vers\" übergeben",
                               "Die 3 Verse zur Playlist hinzufügen", "Text mit Referenz kopieren",
                               "Nur die Referenz kopieren"};
        // A click inside the selection keeps all three verses. In the next row, a click on an
        // unselected verse replaces them with that one verse, so the wording is the one for a
        // single verse.
        QTest::newRow("on one of three selected") << bereich(3, 16, 18) << "3,17" << drei << 3;
        QTest::newRow("on an unselected verse") << bereich(3, 16, 18) << "3,20" << einzeln << 1;
        QTest::newRow("on a chapter row") << bereich(3, 16, 18) << "kopf" << QStringList() << 3;
        QTest::newRow("on empty space") << bereich(1, 1, 1) << "leer" << QStringList() << 1;
    }

    void versmenue()
    {
        QFETCH(QList<Stelle>, vorher);
        QFETCH(QString, ziel);
        QFETCH(QStringList, eintraege);
        QFETCH(int, danachGewaehlt);
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("text"));
        // Chapter rows are needed for the "kopf" case alone, so the strip is on just there.
        Tab tab(&t.db(), ziel == QLatin1String("kopf"));
        tab.waehlen(vorher);
        QPoint punkt;
        if (ziel == QLatin1String("kopf")) {
            // Scrolled into view first, since visualItemRect gives viewport coordinates and the
            // click point should lie in the visible part.
            tab.verse()->scrollToItem(tab.view->kapitelKopf(3));
            punkt = tab.verse()->visualItemRect(tab.view->kapitelKopf(3)).center();
        } else if (ziel == QLatin1String("leer")) {
            // Chapter 1 has just 10 verses, which leaves free space below the last row. The check
            // after it makes sure that the point still lies inside the viewport.
            tab.view->werkUndPositionSpringen(-1, 43, 1, 1);
            const QRect letzte = tab.verse()->visualItemRect(tab.verse()->item(tab.verse()->count() - 1));
            punkt = QPoint(10, letzte.bottom() + 20);
            QVERIFY(punkt.y() < tab.verse()->viewport()->height());
        } else {
            const QStringList teile = ziel.split(QLatin1Char(','));
            QListWidgetItem* item = tab.zeile({teile.at(0).toInt(), teile.at(1).toInt()});
            tab.verse()->scrollToItem(item);
            punkt = tab.verse()->visualItemRect(item).center();
        }
        DialogAntworten antworten;
        // Takes a point in viewport coordinates, the same ones visualItemRect delivers. The
        // answers object above must already exist, as it deals with the menu while it is open.
        emit tab.verse()->customContextMenuRequested(punkt);
        if (eintraege.isEmpty()) {
            QVERIFY(antworten.gesehen.isEmpty());
        } else {
            QCOMPARE(antworten.gesehen.size(), 1);
            QCOMPARE(antworten.gesehen.first().eintraege, eintraege);
        }
        QCOMPARE(tab.gewaehlt().size(), danachGewaehlt);
    }

    // The menu's entries reach the actions.
    void versmenueAktionen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("text"));
        Tab tab(&t.db(), false);
        tab.waehlen(bereich(3, 16, 17));
        const QPoint punkt = tab.verse()->visualItemRect(tab.zeile({3, 16})).center();
        QSignalSpy live(tab.view.get(), &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        QSignalSpy playlist(tab.view.get(), &BibeltextNavigatorView::versZurPlaylistHinzufuegenAngefordert);
        QSignalSpy uebernommen(tab.view.get(), &BibeltextNavigatorView::goldenerVersUebernommen);
        DialogAntworten antworten;
        // The answers are used in the order they are queued, one for each time the menu opens. The
        // labels with "2 Verse" match only while both verses stay selected, so they also check
        // that no earlier action changed the selection.
        antworten.dann(DialogAntworten::menue(QStringLiteral("Live anzeigen")));
        antworten.dann(DialogAntworten::menue(QStringLiteral("Die 2 Verse zur Playlist hinzufügen")));
        antworten.dann(DialogAntworten::menue(QStringLiteral("Die 2 Verse an \"Goldener Vers\" übergeben")));
        antworten.dann(DialogAntworten::menue(QStringLiteral("Nur die Referenz kopieren")));
        for (int i = 0; i < 4; ++i)
            emit tab.verse()->customContextMenuRequested(punkt);
        // No answer left over means that the menu opened four times and each wanted entry was
        // found.
        QCOMPARE(antworten.unbenutzt(), 0);
        QCOMPARE(live.count(), 1);
        QCOMPARE(playlist.count(), 1);
        QCOMPARE(uebernommen.count(), 1);
        // The last answer copies the reference alone, so no verse text may stand before it.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("XY, Johannes 3,16-17"));
    }

    // The mode decides which keys the verse list treats as presenter keys. Left and Right step in
    // each mode tried here, even in "bild" and "aus", where the separate key action handles them;
    // Page Down steps in "beide" and in an unknown mode, but pages the list in "pfeile" and "aus".
    void tasten_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("taste");
        // 1 a step on, -1 a step back, 0 none.
        QTest::addColumn<int>("schritt");

        QTest::newRow("beide, Page Down") << "beide" << int(Qt::Key_PageDown) << 1;
        QTest::newRow("beide, Page Up") << "beide" << int(Qt::Key_PageUp) << -1;
        QTest::newRow("unknown mode acts as beide") << "xyz" << int(Qt::Key_PageDown) << 1;
        QTest::newRow("bild, Page Up") << "bild" << int(Qt::Key_PageUp) << -1;
        QTest::newRow("bild, Right through the key action") << "bild" << int(Qt::Key_Right) << 1;
        QTest::newRow("bild, Left through the key action") << "bild" << int(Qt::Key_Left) << -1;
        QTest::newRow("pfeile, Right") << "pfeile" << int(Qt::Key_Right) << 1;
        QTest::newRow("pfeile, Page Down pages the list") << "pfeile" << int(Qt::Key_PageDown) << 0;
        QTest::newRow("aus, Page Down pages the list") << "aus" << int(Qt::Key_PageDown) << 0;
        QTest::newRow("aus, Right through the key action") << "aus" << int(Qt::Key_Right) << 1;
    }

    void tasten()
    {
        QFETCH(QString, modus);
        QFETCH(int, taste);
        QFETCH(int, schritt);
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("text"));
        // Stored before the Tab is made, so the view finds the mode when it is constructed.
        QVERIFY(t->einstellungPresenterTastenSetzen(modus));
        Tab tab(&t.db(), false);
        // A short list, laid out at its new height, so that a page is a
        // few rows.
        tab.view->resize(700, 300);
        // The new height reaches the list's viewport through events, so this waits for it instead
        // of checking once.
        QTRY_VERIFY(tab.verse()->viewport()->height() < 250);
        tab.waehlen(bereich(3, 5, 5));
        // Finishes the layout now, so that a page is measured with the final row positions, and
        // the next line gives each run the same scroll position.
        tab.verse()->doItemsLayout();
        tab.verse()->scrollToTop();
        tab.verse()->setFocus();
        // Taken after the selection and just before the key, as the paging case compares the
        // current row with it.
        const int vorher = tab.verse()->currentRow();
        QSignalSpy live(tab.view.get(), &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        QTest::keyClick(tab.verse(), static_cast<Qt::Key>(taste));
        // Exactly one request for a step in either direction and none when the key pages the list.
        QCOMPARE(live.count(), schritt == 0 ? 0 : 1);
        if (schritt != 0) {
            // From 3,5 a step on gives 3,6 and a step back gives 3,4.
            QCOMPARE(tab.gewaehlt(), (QList<QPair<int, int>>{{3, 5 + schritt}}));
        } else {
            // The list paged: its current row moved on by more than one.
            QVERIFY(tab.verse()->currentRow() > vorher + 1);
        }
    }

    // A playing selection is selected in its translation, nothing shown.
    void aufVersauswahlSpringen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        johannesAnlegen(t.db(), QStringLiteral("Lutherbibel"), QStringLiteral("XY"), QStringLiteral("a"));
        const int b = johannesAnlegen(t.db(), QStringLiteral("Elberfelder"), QStringLiteral("AB"), QStringLiteral("b"));
        Tab tab(&t.db(), true);
        // The selection is built directly in the database, with two verses and the second
        // translation, so neither the verses nor the translation match what the tab shows at
        // first.
        const int auswahl = t->versauswahlErstellen(-1);
        QVERIFY(t->versauswahlKoordinateHinzufuegen(auswahl, {43, 4, 2}, 0));
        QVERIFY(t->versauswahlKoordinateHinzufuegen(auswahl, {43, 4, 3}, 1));
        QVERIFY(t->versauswahlWerkHinzufuegen(auswahl, b, 0));
        QSignalSpy live(tab.view.get(), &BibeltextNavigatorView::versLiveAnzeigenAngefordert);
        tab.view->aufVersauswahlSpringen(auswahl);
        // The jump changes the leading translation from the first one to b, the one stored with
        // the selection.
        QCOMPARE(tab.view->aktuellesReferenzWerk(), b);
        // Of the two stored verses, 4,2 and 4,3, only the first is selected.
        QCOMPARE(tab.gewaehlt(), (QList<QPair<int, int>>{{4, 2}}));
        QCOMPARE(live.count(), 0);

        // An unknown selection changes nothing.
        tab.view->aufVersauswahlSpringen(auswahl + 100);
        QCOMPARE(tab.gewaehlt(), (QList<QPair<int, int>>{{4, 2}}));
    }
};

// Creates the application object that the widgets need and runs the private slots as tests. The
// .moc file is included after it because a class with Q_OBJECT defined in a .cpp file needs its
// generated code in the same translation unit.
QTEST_MAIN(TstBibelaktionen)
#include "tst_bibelaktionen.moc"
