// The songbook tab on its own, over a temporary database: lists, stepping
// through a song's play order, the requests it sends, search, history,
// jumps, keys and the management boxes.
#include "liederbuchtestdateien.h"
#include "songs/liederbuchnavigatorview.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/schreibkanalzeuge.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

// Runs the songbook tab as a real, shown widget and checks what it displays, what it sends and
// what it leaves in the database. A test fills a temporary database, then builds a Reiter, whose
// constructor creates the view, attaches signal spies and looks up the child widgets. From there
// it acts through keys, clicks, directly emitted item signals or the view's public methods, and
// reads the outcome from spies, widgets and SQL queries. Data has to be in place before the Reiter
// is built, since later changes made straight in the database are followed by an explicit reload.
// Where a button opens a dialog, the object that records and answers it has to exist before the
// click.
Q_DECLARE_METATYPE(LiedAbschnittAnzeige)
Q_DECLARE_METATYPE(MediaObject)

namespace {

using Abschnitte = QList<QPair<QString, QString>>; // label, text

// A song with exactly these stored sections.
int liedAnlegen(Database& db, int buch, int nummer, const QString& titel, const Abschnitte& abschnitte = {},
                const QString& kategorie = QString(), const QString& urheber = QString())
{
    const int id = liederbuchtest::liedAnlegen(db, buch, nummer, titel, QString(), kategorie, urheber);
    // The list index is stored with each section, so the order written in a test is the stored
    // order that its expected ids rely on.
    for (int i = 0; i < abschnitte.size(); ++i)
        GESCHRIEBEN(db.liedAbschnittErstellen(id, {-1, i, abschnitte.at(i).first, abschnitte.at(i).second}));
    return id;
}

// Verse parts and a refrain: play order 0 1 2 3 4 2.
const Abschnitte versteile = {{"Vers 1.1", "a"}, {"Vers 1.2", "b"}, {"Refrain", "r"}, {"Vers 2.1", "c"},
                              {"Vers 2.2", "d"}};

// The tab over its database, with the widgets the operator uses and the
// requests it sent.
struct Reiter
{
    // The spies are attached in the initialiser list, before show(), so a request sent while the
    // tab is first shown would be counted too. What the view emits inside its own constructor is
    // not recorded.
    explicit Reiter(TestDatenbank& t)
        : view(std::make_unique<LiederbuchNavigatorView>(&t.db()))
        , live(view.get(), &LiederbuchNavigatorView::liedLiveAnzeigenAngefordert)
        , playlist(view.get(), &LiederbuchNavigatorView::liedZurPlaylistHinzufuegenAngefordert)
        , stop(view.get(), &LiederbuchNavigatorView::liedStopAngefordert)
    {
        // The window has to be shown at a workable size: one test clicks at real cell coordinates,
        // and isVisible() on a child is true only while its window is visible.
        view->resize(1000, 700);
        view->show();
        tabelle = view->findChild<QTableWidget*>(QStringLiteral("liedListe"));
        abschnitte = view->findChild<QListWidget*>(QStringLiteral("abschnittListe"));
        treffer = view->findChild<QListWidget*>(QStringLiteral("liedSuchergebnisListe"));
        historie = view->findChild<QListWidget*>(QStringLiteral("historieListe"));
        // The conditional picks which of the two pointers is assigned: the editable box is the
        // category filter, the other one the book list. A further combo box in the view would
        // overwrite one of them, because the last one found wins.
        for (QComboBox* c : view->findChildren<QComboBox*>())
            (c->isEditable() ? kategorie : buecher) = c;
        // The line edit inside the editable combo box turns up in this search as well. It matches
        // neither placeholder and is passed over. If a placeholder text changes in the view, the
        // pointer stays null.
        for (QLineEdit* e : view->findChildren<QLineEdit*>()) {
            if (e->placeholderText() == QLatin1String("Titel oder Nummer suchen..."))
                suche = e;
            else if (e->placeholderText() == QStringLiteral("Freitext in allen Liederbüchern suchen..."))
                volltext = e;
        }
    }

    // Compares the whole label, so additions such as "(F2)" and the three dots belong to the text.
    // Callers use the result without a null check, so a renamed button has to be renamed here too.
    QPushButton* knopf(const QString& text) const
    {
        for (QPushButton* k : view->findChildren<QPushButton*>()) {
            if (k->text() == text)
                return k;
        }
        return nullptr;
    }

    // Reads the column from top to bottom as currently sorted and leaves out hidden rows. The
    // filter tests therefore hold whether the view hides rows or removes them.
    QStringList spalte(int s) const
    {
        QStringList texte;
        for (int z = 0; z < tabelle->rowCount(); ++z) {
            if (!tabelle->isRowHidden(z))
                texte << tabelle->item(z, s)->text();
        }
        return texte;
    }

    // Without a current row the result is an empty string, which differs from every title used in
    // the tests, so a lost selection shows up as a failed comparison.
    QString aktuellerTitel() const
    {
        const int z = tabelle->currentRow();
        return z < 0 ? QString() : tabelle->item(z, 1)->text();
    }

    // Goes through the table's current cell, so the view reacts as it does to a selection by the
    // operator. An unknown title leaves the selection alone; with duplicate titles the last row
    // would win, so the tests use distinct ones.
    void liedWaehlen(const QString& titel) const
    {
        for (int z = 0; z < tabelle->rowCount(); ++z) {
            if (tabelle->item(z, 1)->text() == titel)
                tabelle->setCurrentCell(z, 1);
        }
    }

    // The first index picks the emission, the second its first argument. The value comes out of a
    // QVariant, so i must be below live.size().
    LiedAbschnittAnzeige gesendet(int i) const { return live.at(i).at(0).value<LiedAbschnittAnzeige>(); }

    // These are section indexes and not positions in the play order, so a repeated refrain appears
    // with the same number twice, as in 0 1 2 3 4 2.
    QList<int> gesendeteIndizes() const
    {
        QList<int> indizes;
        for (int i = 0; i < live.size(); ++i)
            indizes << gesendet(i).index;
        return indizes;
    }

    // setText() does not emit textEdited, so the Return key stands for the operator confirming the
    // input. It serves both search fields and the line edit of the category box.
    void suchen(QLineEdit* feld, const QString& text) const
    {
        feld->setText(text);
        QTest::keyClick(feld, Qt::Key_Return);
    }

    // The "Keine Treffer." row is an ordinary item and is included, so a search without hits gives
    // one text and not an empty list.
    QStringList trefferTexte() const
    {
        QStringList texte;
        for (int i = 0; i < treffer->count(); ++i)
            texte << treffer->item(i)->text();
        return texte;
    }

    // Emits the signal alone, without mouse events. Unlike a real double-click it does not move
    // the list's current row first, so a test can tell the effect of the signal from that of a
    // selection.
    void doppelklick(QListWidget* liste, int zeile) const { emit liste->itemDoubleClicked(liste->item(zeile)); }

    // Has to stay the first member: members are initialised in declaration order and the spies
    // below take view.get(). Destruction runs the other way round, so the spies go before the
    // object they watch.
    std::unique_ptr<LiederbuchNavigatorView> view;
    QSignalSpy live;
    QSignalSpy playlist;
    QSignalSpy stop;
    // This and the pointers below belong to the view and are valid as long as it lives. They stay
    // null if the constructor finds no matching child.
    QTableWidget* tabelle = nullptr;
    QListWidget* abschnitte = nullptr;
    QListWidget* treffer = nullptr;
    QListWidget* historie = nullptr;
    QComboBox* buecher = nullptr;
    QComboBox* kategorie = nullptr;
    QLineEdit* suche = nullptr;
    QLineEdit* volltext = nullptr;
};

// Returns the id of the new book. With vonHand false the book counts as imported, which makes the
// delete and edit actions add their notice about imported content.
int buchAnlegen(TestDatenbank& t, const QString& titel, bool vonHand = true)
{
    return t->liederbuchErstellen(titel, QString(), QString(), vonHand);
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. No state passes between tests, as each makes its own database and tab. The
// database is declared before the tab, so the tab, which holds a pointer to it, is destroyed
// first.
class TstLiederbuchTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spies keep signal arguments as QVariant, so both types have to be registered before
        // the first Reiter attaches one. Qt Test calls initTestCase() ahead of all other tests.
        qRegisterMetaType<LiedAbschnittAnzeige>();
        qRegisterMetaType<MediaObject>();
    }

    // --- Lists ---------------------------------------------------------------

    void nummernSortiertNachZahl()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        // The numbers go in unsorted. 10 and 2 tell numeric from text order, -1 marks a song
        // without a number, and 0 has to remain a real, visible number.
        for (int n : {10, 2, 1, -1, 0})
            liedAnlegen(t.db(), buch, n, QStringLiteral("Lied %1").arg(n));
        Reiter r(t);
        // Sorted as text, 10 would stand before 2. The song without a number shows a blank cell
        // and comes after 10, although its stored -1 is the smallest value; in descending order it
        // comes first.
        QCOMPARE(r.spalte(0), (QStringList{"0", "1", "2", "10", ""}));
        r.tabelle->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(r.spalte(0), (QStringList{"", "10", "2", "1", "0"}));
    }

    void kategorieZelleWaehltLied()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Eins"), {{"Vers 1", "eins"}});
        liedAnlegen(t.db(), buch, 2, QStringLiteral("Zwei"), {{"Vers 1", "zwei"}}, QStringLiteral("Lob"));
        Reiter r(t);
        // The first song is already current after loading, without any selection by the test, so
        // the click below has something to change.
        QCOMPARE(r.abschnitte->item(0)->text(), QStringLiteral("Vers 1:\neins"));
        // visualItemRect() gives viewport coordinates, which is why the click goes to the viewport
        // and not to the table itself. Column 2 is the category cell, so this covers choosing a
        // song outside its title column.
        const QRect zelle = r.tabelle->visualItemRect(r.tabelle->item(1, 2));
        QTest::mouseClick(r.tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Zwei"));
        QCOMPARE(r.abschnitte->item(0)->text(), QStringLiteral("Vers 1:\nzwei"));
        // The request shows that the song the tab works with changed too, and not just the
        // highlighted cell and the section list.
        r.view->liveAnzeigen();
        QCOMPARE(r.gesendet(0).liedTitel, QStringLiteral("Zwei"));
    }

    void kategorieFilter_data()
    {
        // getippt is the text entered, gewaehlt the entry the box must settle on, and titel the
        // songs then visible in number order.
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QStringList>("titel");
        QTest::newRow("ohne Kategorie") << "(ohne kategorie)" << "(ohne Kategorie)" << QStringList{"Leer"};
        // Case is ignored, and the choice then filters by the whole category: "jugendlich"
        // contains "Jugend", yet its song "Klein" stays out.
        QTest::newRow("andere Schreibung") << "JUGEND" << "Jugend" << QStringList{"Gross"};
        // A fragment from the middle of a name is enough to find the entry.
        QTest::newRow("Teil") << "obp" << "Lobpreis" << QStringList{"Lob"};
        // Input that matches no category falls back to "Alle" and shows all four songs, so a
        // typing error does not leave an empty table. Blanks alone, in the next row, do the same.
        QTest::newRow("nichts passt") << "xyz" << "Alle" << QStringList{"Gross", "Klein", "Leer", "Lob"};
        QTest::newRow("leer") << "  " << "Alle" << QStringList{"Gross", "Klein", "Leer", "Lob"};
    }

    void kategorieFilter()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, gewaehlt);
        QFETCH(QStringList, titel);
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Gross"), {}, QStringLiteral("Jugend"));
        liedAnlegen(t.db(), buch, 2, QStringLiteral("Klein"), {}, QStringLiteral("jugendlich"));
        liedAnlegen(t.db(), buch, 3, QStringLiteral("Leer"));
        liedAnlegen(t.db(), buch, 4, QStringLiteral("Lob"), {}, QStringLiteral("Lobpreis"));
        Reiter r(t);
        r.suchen(r.kategorie->lineEdit(), getippt);
        QCOMPARE(r.kategorie->currentText(), gewaehlt);
        QCOMPARE(r.spalte(1), titel);
    }

    void liederbuecherNeuLaden()
    {
        TestDatenbank t;
        buchAnlegen(t, QStringLiteral("B"));
        const int c = buchAnlegen(t, QStringLiteral("C"));
        liedAnlegen(t.db(), c, 1, QStringLiteral("In C"));
        Reiter r(t);
        r.buecher->setCurrentIndex(1);
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("In C"));
        buchAnlegen(t, QStringLiteral("A"));
        // Book A was added past the tab, so the test asks for the reload itself. The reload has to
        // keep the chosen book and its song although the set of books has changed.
        r.view->liederbuecherNeuLaden();
        QCOMPARE(r.buecher->currentText(), QStringLiteral("C"));
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("In C"));
        QVERIFY(t->liederbuchLoeschen(c));
        // Now the chosen book itself is gone. The tab has to settle on a remaining one, and since
        // A has no songs, a row count of 0 also proves that the rows of C were cleared.
        r.view->liederbuecherNeuLaden();
        QCOMPARE(r.buecher->currentText(), QStringLiteral("A"));
        QCOMPARE(r.tabelle->rowCount(), 0);
    }

    void ohneLiederbuecher()
    {
        TestDatenbank t;
        Reiter r(t);
        QCOMPARE(r.buecher->count(), 0);
        QCOMPARE(r.tabelle->rowCount(), 0);
        QCOMPARE(r.abschnitte->count(), 0);
        // These actions need a book or a song to work on, so they are disabled here. The label is
        // passed as the failure message, because the loop would otherwise not tell which button
        // was wrong.
        for (const char* text : {"Sprache...", "Löschen", "Exportieren...", "Neues Lied",
                                 "Liedtext bearbeiten... (F2)", "Lied löschen"})
            QVERIFY2(!r.knopf(QString::fromUtf8(text))->isEnabled(), text);
        // Creating a book needs nothing to exist beforehand, so this button has to stay usable in
        // an empty database.
        QVERIFY(r.knopf(QStringLiteral("Neu..."))->isEnabled());
        QCOMPARE(r.knopf(QStringLiteral("Sprache..."))->toolTip(),
                 QStringLiteral("Sprache dieses Liederbuchs: nicht festgelegt"));
        // isHidden() asks about the list itself. A check for not being visible would also pass if
        // just a parent were hidden.
        QVERIFY(r.treffer->isHidden());
        QVERIFY(r.view->bauchbindeText().isEmpty());
    }

    void sprachtooltip()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        // The database holds the short code, while the tooltip has to show the language's name.
        QVERIFY(t->liederbuchSpracheSetzen(buch, QStringLiteral("ru")));
        Reiter r(t);
        QCOMPARE(r.knopf(QStringLiteral("Sprache..."))->toolTip(), QStringLiteral("Sprache dieses Liederbuchs: Russisch"));
        // A book without songs separates the two conditions: adding a song needs a book, deleting
        // one needs a current song.
        QVERIFY(r.knopf(QStringLiteral("Neues Lied"))->isEnabled());
        QVERIFY(!r.knopf(QStringLiteral("Lied löschen"))->isEnabled());
    }

    // --- Sections and requests ----------------------------------------------

    void schritteDurchDieFolge_data()
    {
        // The three rows separate the causes of the rights line: stored text, the display setting,
        // and text that is empty once trimmed. The last two both have to give an empty line.
        QTest::addColumn<QString>("urheber");
        QTest::addColumn<bool>("anzeigen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Urheberzeile getrimmt") << "  © Verlag  " << true << "© Verlag";
        QTest::newRow("Einstellung aus") << "© Verlag" << false << "";
        QTest::newRow("nur Leerzeichen") << "   " << true << "";
    }

    void schritteDurchDieFolge()
    {
        QFETCH(QString, urheber);
        QFETCH(bool, anzeigen);
        QFETCH(QString, erwartet);
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        const int lied = liedAnlegen(t.db(), buch, 5, QStringLiteral("Lied"), versteile);
        QVERIFY(t->einstellungLiedtextUrheberzeileAnzeigenSetzen(anzeigen));
        // The stored rights line keeps its blanks here, as an older row may.
        SqlSonde(t.pfad()).ausfuehren(
                QStringLiteral("UPDATE lied SET urheberrecht = '%1' WHERE id = %2").arg(urheber).arg(lied));
        // The tab is built after the setting and the direct SQL update, so it works with the
        // changed row.
        Reiter r(t);

        // The double-click sends position 0. The play order has six positions, so five key presses
        // reach its end and the sixth must send nothing.
        emit r.tabelle->itemDoubleClicked(r.tabelle->item(0, 1));
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(r.view.get(), Qt::Key_PageDown);
        // Parts of one verse stay together: 0 and 1 are verse 1, 2 is the refrain, 3 and 4 are
        // verse 2, and the refrain 2 follows again. No refrain comes between 1.1 and 1.2.
        QCOMPARE(r.gesendeteIndizes(), (QList<int>{0, 1, 2, 3, 4, 2}));
        // Position 2 is the same refrain as the last one, but without the end mark and the rights
        // line. Both therefore depend on the position in the play order and not on the section.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!r.gesendet(i).text.contains(QStringLiteral("***")));
            QVERIFY(r.gesendet(i).urheberrecht.isEmpty());
        }
        const LiedAbschnittAnzeige letzte = r.gesendet(5);
        QCOMPARE(letzte.text, QStringLiteral("r\n\n***"));
        QCOMPARE(letzte.urheberrecht, erwartet);
        // anzahl counts the five sections, not the six positions of the play order.
        QCOMPARE(letzte.anzahl, 5);
        QCOMPARE(letzte.label, QStringLiteral("Refrain"));
        QCOMPARE(letzte.liedTitel, QStringLiteral("Lied"));
        // The lower-third text follows what was sent last, including the end mark.
        QCOMPARE(r.view->bauchbindeText(), QStringLiteral("r\n\n***"));
        // Six requests for one song make a single history entry.
        QCOMPARE(r.historie->count(), 1);
    }

    void abschnittWaehlenSetztPosition()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        liedAnlegen(t.db(), buch, 5, QStringLiteral("Lied"), versteile);
        Reiter r(t);
        // At the first position a step back does nothing.
        QTest::keyClick(r.view.get(), Qt::Key_PageUp);
        QCOMPARE(r.live.size(), 0);
        // Choosing a row moves the position in the play order but sends nothing. The next step
        // therefore goes from section 2 to 3 and not from 0 to 1.
        r.abschnitte->setCurrentRow(2);
        QCOMPARE(r.live.size(), 0);
        QTest::keyClick(r.view.get(), Qt::Key_PageDown);
        QCOMPARE(r.gesendeteIndizes(), QList<int>{3});
        // A double-click shows the section chosen, where the step put it.
        r.doppelklick(r.abschnitte, 3);
        QCOMPARE(r.gesendeteIndizes(), (QList<int>{3, 3}));
        r.view->stopAnzeige();
        QCOMPARE(r.stop.size(), 1);
    }

    void liedOhneAbschnitte()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Leer"));
        Reiter r(t);
        // The four ways to send something are tried in turn: showing, adding to the playlist,
        // stepping and double-clicking. With no section to send, each has to stay silent.
        r.view->liveAnzeigen();
        r.view->zurPlaylistHinzufuegen();
        QTest::keyClick(r.view.get(), Qt::Key_PageDown);
        emit r.tabelle->itemDoubleClicked(r.tabelle->item(0, 1));
        QCOMPARE(r.live.size(), 0);
        QCOMPARE(r.playlist.size(), 0);
        QVERIFY(r.view->bauchbindeText().isEmpty());
        QCOMPARE(r.historie->count(), 0);
        // Checks the table as well as the signal, because a selection row could have been written
        // before the tab noticed that it had no sections to add.
        QCOMPARE(SqlSonde(t.pfad()).wert(QStringLiteral("SELECT COUNT(*) FROM liedauswahl")).toInt(), 0);
    }

    // A step that fails while a section goes to the playlist leaves neither
    // a song selection, nor some of its sections, nor an object behind, and
    // says so once.
    void zurPlaylistGanzOderGarNicht_data()
    {
        // Names the table whose insert is made to fail, so each row stops the work at a different
        // stage. In the second row one section has already been written when the error comes.
        QTest::addColumn<QString>("tabelle");
        QTest::newRow("Auswahl") << QStringLiteral("liedauswahl");
        QTest::newRow("zweiter Abschnitt") << QStringLiteral("liedauswahl_abschnitt");
        QTest::newRow("Medienobjekt") << QStringLiteral("medienobjekt");
    }

    void zurPlaylistGanzOderGarNicht()
    {
        QFETCH(QString, tabelle);
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        // The section with the empty label continues the refrain, so adding row 0 writes two
        // section rows, with reihenfolge 0 and 1.
        liedAnlegen(t.db(), buch, 3, QStringLiteral("Titel"), {{"Refrain", "r1"}, {"", "r2"}});
        {
            // The first section goes in; the second (or the row named) fails.
            SqlSonde s(t.pfad());
            // For the section table the trigger lets reihenfolge 0 pass and fires at 1. The other
            // two tables get no condition and fail at their first insert.
            const QString bedingung = tabelle == QLatin1String("liedauswahl_abschnitt")
                                              ? QStringLiteral("WHEN NEW.reihenfolge > 0 ")
                                              : QString();
            // In SQLite, RAISE(ABORT) undoes just the failing statement and keeps earlier ones of
            // the same transaction. Rows written before the error disappear only if the code under
            // test rolls them back, which is what the counts at the end check.
            QVERIFY(s.ausfuehren(QStringLiteral("CREATE TRIGGER kaputt BEFORE INSERT ON %1 %2BEGIN "
                                                "SELECT RAISE(ABORT, 'Platte voll'); END")
                                         .arg(tabelle, bedingung)));
        }
        Reiter r(t);
        r.abschnitte->setCurrentRow(0);
        // No answer is queued. The object is here to record a box if one appears, and the test
        // expects none, because the error is to arrive through the write channel.
        DialogAntworten antworten;
        // Has to exist before the action, so that it hears the error at the moment it is reported.
        Schreibkanalzeuge kanal(t.db());
        r.view->zurPlaylistHinzufuegen();
        QCOMPARE(r.playlist.size(), 0);
        QCOMPARE(antworten.titel(), QStringList());
        // Exactly one report is allowed, although several inserts belong to the action, and it has
        // to carry the database's own message.
        QCOMPARE(kanal.erste.count(), 1);
        QVERIFY(kanal.erste.first().at(0).toString().contains(QStringLiteral("Platte voll")));
        SqlSonde s(t.pfad());
        // All three tables are counted for each row of data, since a failure in one must not leave
        // rows in the others.
        for (const char* leer : {"liedauswahl", "liedauswahl_abschnitt", "medienobjekt"})
            QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(leer))).toInt(), 0);
    }

    void zurPlaylist_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("name");
        // A numbered song is listed with its number in front. A song with -1 gets the bare title,
        // with neither the number nor the dash.
        QTest::newRow("mit Nummer") << 12 << QStringLiteral("12 \u2013 Titel");
        QTest::newRow("ohne Nummer") << -1 << QStringLiteral("Titel");
    }

    void zurPlaylist()
    {
        QFETCH(int, nummer);
        QFETCH(QString, name);
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        // The refrain runs over two stored sections.
        const int lied = liedAnlegen(t.db(), buch, nummer, QStringLiteral("Titel"),
                                     {{"Vers 1", "a"}, {"Refrain", "r1"}, {"", "r2"}, {"Vers 2", "b"}});
        // The ids come in stored order, so ids.at(1) and ids.at(2) are the two halves of the
        // refrain.
        const QList<int> ids = t->liedAbschnittIdsLaden(lied);
        Reiter r(t);
        // Row 1 is the refrain as a whole. Choosing it has to bring in "r2" too, which has an
        // empty label and so continues the section before it.
        r.abschnitte->setCurrentRow(1);
        r.view->zurPlaylistHinzufuegen();
        QCOMPARE(r.playlist.size(), 1);
        const MediaObject obj = r.playlist.at(0).at(0).value<MediaObject>();
        QCOMPARE(obj.medientyp, Medientyp::Liedtext);
        QCOMPARE(obj.titel, name);
        // The signal carries the object after it was stored. Loading it by its id has to give the
        // same title and the same selection.
        QVERIFY(obj.id >= 0);
        const MediaObject gespeichert = t->medienobjektLaden(obj.id);
        QCOMPARE(gespeichert.titel, name);
        QCOMPARE(gespeichert.liedauswahlId, obj.liedauswahlId);
        SqlSonde sonde(t.pfad());
        // Each row is read as "section id:order". If the four sections had ids 1 to 4, the result
        // would be "2:0" and "3:1": just the refrain, counted from 0 within the selection.
        QCOMPARE(sonde.liste(QStringLiteral("SELECT lied_abschnitt_id || ':' || reihenfolge FROM "
                                            "liedauswahl_abschnitt WHERE liedauswahl_id = %1 ORDER BY id")
                                     .arg(obj.liedauswahlId)),
                 (QStringList{QStringLiteral("%1:0").arg(ids.at(1)), QStringLiteral("%1:1").arg(ids.at(2))}));
        // Adding shows nothing.
        QCOMPARE(r.live.size(), 0);
    }

    // --- Keys ----------------------------------------------------------------

    void tasten_data()
    {
        // einstellung is the stored key setting, inListe says whether the section list or the tab
        // itself gets the key, and schritt whether one step must follow.
        QTest::addColumn<QString>("einstellung");
        QTest::addColumn<bool>("inListe");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("zusatz");
        QTest::addColumn<bool>("schritt");
        // The column holds int, and Qt Test needs the value's type to match the column's, so keys
        // and modifiers are handed over as int.
        const int kein = Qt::NoModifier;
        // "bild" gives the tab the page keys and leaves the plain arrow down alone.
        QTest::newRow("bild: Ab") << "bild" << false << int(Qt::Key_Down) << kein << false;
        QTest::newRow("bild: Bild ab im Reiter") << "bild" << false << int(Qt::Key_PageDown) << kein << true;
        QTest::newRow("bild: Bild ab in der Liste") << "bild" << true << int(Qt::Key_PageDown) << kein << true;
        // Right works as the key of the step action and not through this setting, so it steps
        // under "bild" in both places and also under "aus".
        QTest::newRow("bild: Rechts als Taste der Aktion") << "bild" << false << int(Qt::Key_Right) << kein << true;
        QTest::newRow("bild: Rechts in der Liste") << "bild" << true << int(Qt::Key_Right) << kein << true;
        // The list moves its current item itself; choosing shows nothing.
        QTest::newRow("beide: Ab in der Liste") << "beide" << true << int(Qt::Key_Down) << kein << false;
        // With Shift, arrow down still steps in the tab.
        QTest::newRow("beide: Umschalt+Ab") << "beide" << false << int(Qt::Key_Down) << int(Qt::ShiftModifier) << true;
        // With "aus" the page key is no longer the tab's, so in the list it moves the list's own
        // current row. "pfeile" has the same effect on the page key but lets arrow down step.
        QTest::newRow("aus: Bild ab in der Liste") << "aus" << true << int(Qt::Key_PageDown) << kein << false;
        QTest::newRow("aus: Rechts") << "aus" << false << int(Qt::Key_Right) << kein << true;
        QTest::newRow("pfeile: Bild ab in der Liste") << "pfeile" << true << int(Qt::Key_PageDown) << kein << false;
        QTest::newRow("pfeile: Ab") << "pfeile" << false << int(Qt::Key_Down) << kein << true;
        // The setting is compared with its exact spelling. "Aus" is not "aus" and is treated as
        // "beide", so both the page key and arrow down step.
        QTest::newRow("Aus zählt als beide") << "Aus" << true << int(Qt::Key_PageDown) << kein << true;
        QTest::newRow("Aus zählt als beide: Ab") << "Aus" << false << int(Qt::Key_Down) << kein << true;
    }

    void tasten()
    {
        QFETCH(QString, einstellung);
        QFETCH(bool, inListe);
        QFETCH(int, taste);
        QFETCH(int, zusatz);
        QFETCH(bool, schritt);
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        // Thirty sections of three lines each make the list long enough for a page key to move its
        // current row visibly.
        Abschnitte viele;
        for (int i = 1; i <= 30; ++i)
            viele.append({QStringLiteral("Vers %1").arg(i), QStringLiteral("Zeile\nZeile\nZeile")});
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Lang"), viele);
        QVERIFY(t->einstellungPresenterTastenSetzen(einstellung));
        Reiter r(t);
        // The cast gives both branches a common type; two unrelated widget pointers could not
        // stand in one conditional.
        QWidget* ziel = inListe ? static_cast<QWidget*>(r.abschnitte) : r.view.get();
        QTest::keyClick(ziel, Qt::Key(taste), Qt::KeyboardModifiers(zusatz));
        // One step leads to index 1, because section 0 is already current after loading although
        // it was never sent.
        QCOMPARE(r.gesendeteIndizes(), schritt ? QList<int>{1} : QList<int>{});
        // Keys the tab leaves to the list move the list's current item.
        if (inListe && !schritt)
            QVERIFY(r.abschnitte->currentRow() > 0);
    }

    void seitentasteVorDerAktion()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Lied"), versteile);
        // Sets up a conflict: the same key now also belongs to the action that steps back. The
        // page key has to win, giving 1 and then 2. If the action won, the tab would stay at the
        // first position and send nothing.
        QVERIFY(t->shortcutBelegungSetzen(QStringLiteral("abschnitt_zurueck"), QStringLiteral("PgDown")));
        Reiter r(t);
        QTest::keyClick(r.view.get(), Qt::Key_PageDown);
        QTest::keyClick(r.view.get(), Qt::Key_PageDown);
        QCOMPARE(r.gesendeteIndizes(), (QList<int>{1, 2}));
    }

    void f2OeffnetDenEditor()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Lied"), versteile);
        const int leer = buchAnlegen(t, QStringLiteral("B"));
        Reiter r(t);
        {
            DialogAntworten antworten;
            // The event is built by hand, because QTest::keyClick() gives no access to it
            // afterwards and the test needs isAccepted(). An event left unaccepted would go on to
            // the parent widget.
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QApplication::sendEvent(r.view.get(), &druck);
            QVERIFY(druck.isAccepted());
            QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Lied bearbeiten")});
        }
        // The box carries the book id as item data, so the empty book is found without relying on
        // its place in the list.
        r.buecher->setCurrentIndex(r.buecher->findData(leer));
        {
            DialogAntworten antworten;
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QApplication::sendEvent(r.view.get(), &druck);
            QVERIFY(druck.isAccepted());
            // Gives a dialog that opens with a short delay time to appear; otherwise the check for
            // none could pass too early. The key is accepted here too, although there is no song
            // to edit.
            QTest::qWait(20);
            QVERIFY(antworten.gesehen.isEmpty());
        }
        // At the end of the sequence a step is taken in and changes nothing.
        QKeyEvent vor(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(r.view.get(), &vor);
        QVERIFY(vor.isAccepted());
        QCOMPARE(r.live.size(), 0);
    }

    // --- Search, history and jumps --------------------------------------------

    void titelUndNummernsuche()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        // "12" occurs in the numbers 120, 12 and 112 and in the title "Psalm 12", while "Anders"
        // matches in neither way. The songs are created out of order, so the expected list also
        // proves the sorting by number.
        liedAnlegen(t.db(), buch, 120, QStringLiteral("Hundertzwanzig"));
        liedAnlegen(t.db(), buch, 12, QStringLiteral("Zwölf"));
        liedAnlegen(t.db(), buch, 3, QStringLiteral("Psalm 12"));
        liedAnlegen(t.db(), buch, 112, QStringLiteral("Versteckt"), {}, QStringLiteral("Kinder"));
        liedAnlegen(t.db(), buch, 5, QStringLiteral("Anders"));
        Reiter r(t);
        QVERIFY(r.treffer->isHidden());
        r.suchen(r.suche, QStringLiteral("12"));
        QVERIFY(r.treffer->isVisible());
        QCOMPARE(r.trefferTexte(), (QStringList{"3 \u2013 Psalm 12", "12 \u2013 Zwölf", "112 \u2013 Versteckt",
                                                "120 \u2013 Hundertzwanzig"}));
        // Changing the category hides the old hits, which were found under a different filter. The
        // repeated search then leaves out "Versteckt", whose category is "Kinder".
        r.kategorie->setCurrentIndex(r.kategorie->findText(QStringLiteral("(ohne Kategorie)")));
        QVERIFY(r.treffer->isHidden());
        r.suchen(r.suche, QStringLiteral("12"));
        QCOMPARE(r.trefferTexte(),
                 (QStringList{"3 \u2013 Psalm 12", "12 \u2013 Zwölf", "120 \u2013 Hundertzwanzig"}));
        r.suchen(r.suche, QStringLiteral("nichts"));
        QCOMPARE(r.trefferTexte(), QStringList{QStringLiteral("Keine Treffer.")});
        // The notice row leads to no song, so a double-click on it must do nothing. The check at
        // the end of the test covers this and the searches: none of them sends a request.
        r.doppelklick(r.treffer, 0);
        // A blank search text clears the list and leaves the area as it is.
        r.suchen(r.suche, QStringLiteral("  "));
        QCOMPARE(r.treffer->count(), 0);
        QVERIFY(r.treffer->isVisible());
        r.knopf(QStringLiteral("Suche zurücksetzen"))->click();
        QVERIFY(r.treffer->isHidden());
        QVERIFY(r.suche->text().isEmpty());
        QCOMPARE(r.live.size(), 0);
    }

    void titeltrefferNachUmsortieren()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Erstes"), {{"Vers 1", "eins"}});
        liedAnlegen(t.db(), buch, 2, QStringLiteral("Zweites"), {{"Vers 1", "zwei"}});
        liedAnlegen(t.db(), buch, 3, QStringLiteral("Drittes"), {{"Vers 1", "drei"}});
        Reiter r(t);
        r.suchen(r.suche, QStringLiteral("Erstes"));
        // The hit was found while "Erstes" stood in row 0. In descending order it stands in row 2
        // and row 0 holds "Drittes", so a hit that remembered its row would lead to the wrong
        // song.
        r.tabelle->sortByColumn(0, Qt::DescendingOrder);
        r.liedWaehlen(QStringLiteral("Zweites"));
        r.doppelklick(r.treffer, 0);
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Erstes"));
        QCOMPARE(r.abschnitte->item(0)->text(), QStringLiteral("Vers 1:\neins"));
        // A hit whose song is gone selects nothing.
        QVERIFY(t->liedLoeschen(t->liederLaden(buch).at(0).id));
        r.view->liederbuecherNeuLaden();
        // Another song is made current first, so an unchanged selection after the double-click can
        // be told from a jump.
        r.liedWaehlen(QStringLiteral("Zweites"));
        r.doppelklick(r.treffer, 0);
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Zweites"));
        QCOMPARE(r.live.size(), 0);
    }

    void volltextsuche()
    {
        TestDatenbank t;
        const int a = buchAnlegen(t, QStringLiteral("A"));
        const int b = buchAnlegen(t, QStringLiteral("B"));
        // Book A is current when the search starts and has no hit, so every result has to come
        // from the other book.
        liedAnlegen(t.db(), a, 1, QStringLiteral("Hier"), {{"Vers 1", "nichts"}});
        // 5 plus 55 gives exactly 60 characters. That text is shown whole, while the one with the
        // added "y" has 61 and is cut to 60 with an ellipsis. The two songs thus sit on either
        // side of the limit.
        const QString lang = QStringLiteral("Gnade") + QString(55, QLatin1Char('x'));
        liedAnlegen(t.db(), b, 7, QStringLiteral("Lang"), {{"Vers 1", "vorne"}, {"Vers 2", lang + "y"}});
        liedAnlegen(t.db(), b, -1, QStringLiteral("Passend"), {{"Vers 1", lang}}, QStringLiteral("Lob"));
        // The word occurs in the title alone, so this hit is listed without a colon and an
        // excerpt.
        liedAnlegen(t.db(), b, -1, QStringLiteral("Gnadenlos"));
        Reiter r(t);
        r.suchen(r.volltext, QStringLiteral("gnade"));
        QCOMPARE(r.trefferTexte(),
                 (QStringList{QStringLiteral("Gnadenlos (B)"), QStringLiteral("7 \u2013 Lang (B): ") + lang + QChar(0x2026),
                              QStringLiteral("Passend (B): ") + lang}));

        // Hit 1 is "Lang" in book B. The jump has to change the book, choose the song and start at
        // its first section, although the text was found in the second, and it must not send
        // anything.
        r.doppelklick(r.treffer, 1);
        QCOMPARE(r.buecher->currentText(), QStringLiteral("B"));
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Lang"));
        QCOMPARE(r.abschnitte->currentRow(), 0);
        // The category box was refilled for book B: its own category stands at index 2, behind the
        // two fixed entries "Alle" and "(ohne Kategorie)".
        QCOMPARE(r.kategorie->findText(QStringLiteral("Lob")), 2);
        QCOMPARE(r.live.size(), 0);
        // From the first section the next step is the second one.
        QTest::keyClick(r.view.get(), Qt::Key_PageDown);
        QCOMPARE(r.gesendeteIndizes(), QList<int>{1});

        r.kategorie->setCurrentIndex(r.kategorie->findText(QStringLiteral("(ohne Kategorie)")));
        // The category filter applies to the search through all books as well: "Passend" belongs
        // to "Lob" and drops out, which leaves two of the three hits.
        r.suchen(r.volltext, QStringLiteral("gnade"));
        QCOMPARE(r.treffer->count(), 2);
        r.suchen(r.volltext, QStringLiteral("fehlt"));
        QCOMPARE(r.trefferTexte(), QStringList{QStringLiteral("Keine Treffer.")});
    }

    void historie()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        liedAnlegen(t.db(), buch, 1, QStringLiteral("Erstes"), {{"Vers 1", "a"}, {"Vers 2", "b"}, {"Refrain", "r"}});
        liedAnlegen(t.db(), buch, 2, QStringLiteral("Zweites"), {{"Vers 1", "z"}});
        Reiter r(t);
        // Verse 1, verse 2 and the refrain at the end of the sequence.
        r.view->liveAnzeigen();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(r.view.get(), Qt::Key_PageDown);
        QCOMPARE(r.historie->count(), 1);
        QCOMPARE(r.historie->item(0)->text(), QStringLiteral("Erstes"));
        // The last request is kept for comparison, because the history has to bring back exactly
        // this state, including the end mark.
        const LiedAbschnittAnzeige refrain = r.gesendet(r.live.size() - 1);
        QVERIFY(refrain.text.endsWith(QStringLiteral("\n\n***")));

        r.liedWaehlen(QStringLiteral("Zweites"));
        r.view->liveAnzeigen();
        QCOMPARE(r.historie->count(), 2);
        QCOMPARE(r.historie->item(0)->text(), QStringLiteral("Zweites"));

        // Cleared so that the size counted next belongs to the double-click alone.
        r.live.clear();
        // "Zweites" went to the top, so "Erstes" is now at row 1. Its entry holds the section
        // shown last and not the start of the song, and the tab's selection has to follow it.
        r.doppelklick(r.historie, 1);
        QCOMPARE(r.live.size(), 1);
        QCOMPARE(r.gesendet(0).text, refrain.text);
        QCOMPARE(r.gesendet(0).index, refrain.index);
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Erstes"));
        QCOMPARE(r.abschnitte->currentRow(), refrain.index);
        // Showing a song again from the history must not add a second entry for it.
        QCOMPARE(r.historie->count(), 2);

        r.knopf(QStringLiteral("Historie leeren"))->click();
        QCOMPARE(r.historie->count(), 0);
    }

    void historieHaeltFuenfzig()
    {
        TestDatenbank t;
        const int buch = buchAnlegen(t, QStringLiteral("A"));
        // One song more than the history keeps, so exactly one entry has to drop out.
        for (int i = 1; i <= 51; ++i)
            liedAnlegen(t.db(), buch, i, QStringLiteral("Lied %1").arg(i), {{"Vers 1", "x"}});
        Reiter r(t);
        for (int i = 0; i < 51; ++i) {
            // The table is sorted by number, so row i holds "Lied i+1" and the songs are shown
            // from 1 to 51.
            r.tabelle->setCurrentCell(i, 1);
            r.view->liveAnzeigen();
        }
        QCOMPARE(r.historie->count(), 50);
        QCOMPARE(r.historie->item(0)->text(), QStringLiteral("Lied 51"));
        // The newest entry is at the top, so 51 down to 2 fill the rows 0 to 49 and "Lied 1", the
        // oldest, is gone.
        QCOMPARE(r.historie->item(49)->text(), QStringLiteral("Lied 2"));
    }

    void folgtDerWiedergabe()
    {
        TestDatenbank t;
        const int a = buchAnlegen(t, QStringLiteral("A"));
        const int b = buchAnlegen(t, QStringLiteral("B"));
        liedAnlegen(t.db(), a, 1, QStringLiteral("Anderes"), {{"Vers 1", "o"}});
        liedAnlegen(t.db(), b, 1, QStringLiteral("Davor"), {{"Vers 1", "o"}});
        const int lied = liedAnlegen(t.db(), b, 2, QStringLiteral("Gespielt"),
                                     {{"Vers 1", "a"}, {"Refrain", "r"}, {"Vers 2", "b1"}, {"", "b2"}});
        const QList<int> ids = t->liedAbschnittIdsLaden(lied);
        const int auswahl = t->liedauswahlErstellen(-1.0);
        // The selection holds both halves of verse 2, the stored sections 2 and 3. The second has
        // an empty label and does not count as a section of its own in the list.
        QVERIFY(t->liedauswahlAbschnittHinzufuegen(auswahl, ids.at(2), 0));
        QVERIFY(t->liedauswahlAbschnittHinzufuegen(auswahl, ids.at(3), 1));
        Reiter r(t);
        QCOMPARE(r.buecher->currentText(), QStringLiteral("A"));

        // The view gets nothing but the selection's id. From it the tab has to find the book, the
        // song and the row, starting from a different book, and it must not send anything while
        // following.
        r.view->aufLiedauswahlSpringen(auswahl);
        QCOMPARE(r.buecher->currentText(), QStringLiteral("B"));
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Gespielt"));
        QCOMPARE(r.abschnitte->currentRow(), 2);
        QCOMPARE(r.live.size(), 0);
        // Verse 2 stands at position 2 of 0 1 2 1: the next step is the
        // closing refrain.
        QTest::keyClick(r.view.get(), Qt::Key_PageDown);
        QCOMPARE(r.gesendeteIndizes(), QList<int>{1});
        QVERIFY(r.gesendet(0).text.endsWith(QStringLiteral("***")));

        // An unknown selection changes nothing.
        r.view->aufLiedauswahlSpringen(auswahl + 100);
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Gespielt"));
    }

    // --- Management ------------------------------------------------------------

    void neuesLiederbuch()
    {
        TestDatenbank t;
        buchAnlegen(t, QStringLiteral("Zuerst"));
        Reiter r(t);
        DialogAntworten antworten;
        // The answer is queued before the click that opens the dialog. The blanks around the name
        // check that the stored title is trimmed.
        antworten.dann(DialogAntworten::text(QStringLiteral(" Jugend ")));
        r.knopf(QStringLiteral("Neu..."))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Neues Liederbuch")});
        QCOMPARE(r.buecher->currentText(), QStringLiteral("Jugend"));
        QCOMPARE(t->liederbuecherLaden().size(), 2);

        // A name of blanks alone creates no book. The count of two dialogs shows that the box did
        // open and that no further message followed.
        antworten.dann(DialogAntworten::text(QStringLiteral("   ")));
        r.knopf(QStringLiteral("Neu..."))->click();
        QCOMPARE(t->liederbuecherLaden().size(), 2);
        QCOMPARE(antworten.gesehen.size(), 2);
    }

    void liederbuchLoeschen_data()
    {
        QTest::addColumn<bool>("vonHand");
        QTest::addColumn<QString>("frage");
        const QString frage = QStringLiteral("Liederbuch inklusive aller enthaltenen Lieder wirklich löschen?");
        QTest::newRow("von Hand") << true << frage;
        // An imported book gets the same question with a notice added behind it, so the expected
        // text is built from the shared part.
        QTest::newRow("importiert") << false
                                    << frage
                                               + QStringLiteral("\n\nHinweis: Dieses Liederbuch wurde importiert. Sie "
                                                                "sind im Begriff, importierten Inhalt zu verändern.");
    }

    void liederbuchLoeschen()
    {
        QFETCH(bool, vonHand);
        QFETCH(QString, frage);
        TestDatenbank t;
        const int a = buchAnlegen(t, QStringLiteral("A"), vonHand);
        buchAnlegen(t, QStringLiteral("B"));
        liedAnlegen(t.db(), a, 1, QStringLiteral("Weg"), {{"Vers 1", "x"}});
        Reiter r(t);
        DialogAntworten antworten;
        // Answering no comes first and has to leave both books, so the same database can then be
        // used for yes.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::No));
        r.knopf(QStringLiteral("Löschen"))->click();
        QCOMPARE(antworten.gesehen.at(0).titel, QStringLiteral("Liederbuch löschen"));
        QCOMPARE(antworten.gesehen.at(0).text, frage);
        QCOMPARE(t->liederbuecherLaden().size(), 2);

        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        r.knopf(QStringLiteral("Löschen"))->click();
        QCOMPARE(t->liederbuecherLaden().size(), 1);
        // After the deletion the tab has to move on to the remaining book. It has no songs, so the
        // empty table shows that the deleted song's row is gone.
        QCOMPARE(r.buecher->currentText(), QStringLiteral("B"));
        QCOMPARE(r.tabelle->rowCount(), 0);
    }

    void liedLoeschenFragtNach()
    {
        TestDatenbank t;
        // The book counts as imported, so the question has to include the notice. The comparison
        // stops at its beginning and leaves the rest of the wording open.
        const int a = buchAnlegen(t, QStringLiteral("A"), false);
        liedAnlegen(t.db(), a, 1, QStringLiteral("Eins"));
        liedAnlegen(t.db(), a, 2, QStringLiteral("Zwei"));
        Reiter r(t);
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        // Nothing was selected by hand, so the action applies to the first song, which is current
        // after loading.
        r.knopf(QStringLiteral("Lied löschen"))->click();
        QCOMPARE(antworten.gesehen.at(0).titel, QStringLiteral("Lied löschen"));
        QVERIFY(antworten.gesehen.at(0).text.startsWith(QStringLiteral("Dieses Lied wirklich löschen?\n\nHinweis: ")));
        QCOMPARE(r.spalte(1), QStringList{QStringLiteral("Zwei")});
    }

    void sprache_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<QString>("gespeichert");
        // An empty meldung means that no second box follows. erstesLabel is the first section's
        // label after the change.
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("erstesLabel");
        // Going back to no language clears the stored code but leaves the labels as they are and
        // reports nothing.
        QTest::newRow("nicht festgelegt") << "ru" << "Nicht festgelegt" << "" << "" << "Vers 1";
        // Both labels, "Vers 1" and "Refrain", have to be changed, hence the count of 2. The verse
        // number is kept: "Vers 1" becomes "Куплет 1".
        QTest::newRow("russisch") << "" << "Russisch (Куплет, Припев …)" << "ru" << "Angepasste Kennungen: 2"
                                  << "Куплет 1";
        // When every label already fits, a message says so instead of giving a count of 0.
        QTest::newRow("schon gesetzt") << "de" << "Deutsch (Vers, Refrain …)" << "de"
                                       << "Alle Kennungen passen bereits zur gewählten Sprache." << "Vers 1";
    }

    void sprache()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, wahl);
        QFETCH(QString, gespeichert);
        QFETCH(QString, meldung);
        QFETCH(QString, erstesLabel);
        TestDatenbank t;
        const int a = buchAnlegen(t, QStringLiteral("A"));
        QVERIFY(t->liederbuchSpracheSetzen(a, vorher));
        liedAnlegen(t.db(), a, 1, QStringLiteral("Lied"), {{"Vers 1", "x"}, {"Refrain", "r"}});
        Reiter r(t);
        DialogAntworten antworten;
        antworten.dann(DialogAntworten::text(wahl));
        r.knopf(QStringLiteral("Sprache..."))->click();
        // Polls until the expected number of boxes was seen, so the result box may come after
        // click() has returned.
        QTRY_COMPARE(antworten.gesehen.size(), meldung.isEmpty() ? 1 : 2);
        QCOMPARE(antworten.gesehen.at(0).titel, QStringLiteral("Sprache des Liederbuchs"));
        if (!meldung.isEmpty())
            QCOMPARE(antworten.gesehen.at(1).text, meldung);
        QCOMPARE(t->liederbuchSprache(a), gespeichert);
        // Reads the list in the tab and not the database, so it also proves that the sections
        // shown were reloaded. The colon ends the label, so a longer one such as "Vers 10" would
        // not pass.
        QVERIFY(r.abschnitte->item(0)->text().startsWith(erstesLabel + QLatin1Char(':')));
    }

    void liedBearbeiten()
    {
        TestDatenbank t;
        const int a = buchAnlegen(t, QStringLiteral("A"), false);
        liedAnlegen(t.db(), a, 1, QStringLiteral("Erstes"), {{"Vers 1", "x"}});
        liedAnlegen(t.db(), a, 2, QStringLiteral("Zweites"), {{"Vers 1", "y"}});
        liedAnlegen(t.db(), a, 3, QStringLiteral("Drittes"), {{"Vers 1", "z"}});
        Reiter r(t);
        r.tabelle->setCurrentCell(0, 0);

        // Cancelled: nothing changes.
        {
            DialogAntworten antworten;
            // For imported content a notice comes before the editor. The answers are used in the
            // order they were queued: the notice is confirmed, then the editor is cancelled.
            antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
            antworten.dann(DialogAntworten::abbrechen());
            r.knopf(QStringLiteral("Liedtext bearbeiten... (F2)"))->click();
            QCOMPARE(antworten.titel(),
                     (QStringList{QStringLiteral("Importierten Inhalt bearbeiten"), QStringLiteral("Lied bearbeiten")}));
            QCOMPARE(r.aktuellerTitel(), QStringLiteral("Erstes"));
            QCOMPARE(r.spalte(0), (QStringList{"1", "2", "3"}));
        }
        // A new number moves the song; it stays the current one.
        DialogAntworten antworten;
        // The notice comes again for the second edit, so it needs its own answer before the
        // editor's.
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        // Works on the open editor itself: it sets the number to 9 and saves through the real
        // button, so the normal save path runs.
        antworten.dann([](QWidget* w) {
            w->findChild<QSpinBox*>()->setValue(9);
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        r.knopf(QStringLiteral("Liedtext bearbeiten... (F2)"))->click();
        // The song moves from row 0 to row 2. A tab that kept the row number would now show
        // "Zweites", so title and section text are both checked.
        QCOMPARE(r.spalte(0), (QStringList{"2", "3", "9"}));
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Erstes"));
        QCOMPARE(r.abschnitte->item(0)->text(), QStringLiteral("Vers 1:\nx"));
    }

    void neuesLiedInAnderemLiederbuch()
    {
        TestDatenbank t;
        buchAnlegen(t, QStringLiteral("A"));
        const int b = buchAnlegen(t, QStringLiteral("B"));
        Reiter r(t);
        DialogAntworten antworten;
        // b is captured by value, as the function runs later, once the dialog is open.
        antworten.dann([b](QWidget* w) {
            // Limited to direct children, so the line edit inside an editable combo box is not
            // taken for the title field.
            w->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).value(0)->setText(QStringLiteral("Neu"));
            // The editable box is passed over; the other one offers the books, with their ids as
            // item data.
            for (QComboBox* c : w->findChildren<QComboBox*>()) {
                if (!c->isEditable())
                    c->setCurrentIndex(c->findData(b));
            }
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        r.knopf(QStringLiteral("Neues Lied"))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Neues Lied")});
        // Book A was current when the dialog opened. The tab has to follow the new song into the
        // book chosen in the dialog.
        QCOMPARE(r.buecher->currentText(), QStringLiteral("B"));
        QCOMPARE(r.aktuellerTitel(), QStringLiteral("Neu"));
    }

    void exportVorschlag()
    {
        TestDatenbank t;
        // The title holds a leading dot and two characters that cannot stand in file names
        // everywhere. The proposal drops the dot and replaces "/" and ":" with underscores.
        buchAnlegen(t, QStringLiteral(".Lob/Dank:Preis"));
        Reiter r(t);
        DialogAntworten antworten;
        r.knopf(QStringLiteral("Exportieren..."))->click();
        QCOMPARE(antworten.titel(), QStringList{QStringLiteral("Liederbuch exportieren")});
        // Compares the name without its folder, which depends on the machine. A slash left in the
        // proposal would be read as a folder and shorten the name, so the comparison would fail.
        QCOMPARE(QFileInfo(antworten.gesehen.at(0).eintraege.value(0)).fileName(),
                 QStringLiteral("Lob_Dank_Preis.lumenviasongbook"));
    }
};

// This macro creates a QApplication, which widgets need. The .moc include below is required
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstLiederbuchTab)
#include "tst_liederbuchtab.moc"
