/*
 * Drives the media library tab through its real widgets and checks the results in those widgets,
 * in the emitted signals and in a test database. A test builds an Umgebung, which owns the
 * database, the importer, the list model and a tab that is created on first use, so stored
 * settings and media have to be written before the first access to a widget. Menus and dialogs
 * block the code that opens them, so reactions are queued in a Bediener beforehand; its timer
 * keeps running inside the blocking window and hands that window to the next step. Free functions
 * build the usual reactions, such as choosing an entry, answering a box or typing into a dialog.
 * Widgets are found by object name, so these names must stay in step with the tab.
 */
#include "media/importbericht.h"
#include "media/livemarkierung.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "media/medialibraryview.h"
#include "database/schreibmeldung.h"
#include "media/importbericht.h"
#include "media/medienordnerbaummodel.h"
#include "playlist/playlistmodel.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// Plays the operator's part in the menus and boxes the tab opens modally:
// each queued step acts on the next popup or modal window that comes up.
// A window that comes up with no step left is closed and counted, so a
// forgotten box can neither hang a test nor go unnoticed.
class Bediener : public QObject
{
public:
    using Schritt = std::function<void(QWidget*)>;

    // Polls every 5 ms instead of waiting for an event. A QTimer keeps firing in the nested event
    // loop of a menu or dialog, which is what lets a step run while the test's own call is still
    // blocked.
    Bediener()
    {
        connect(&takt, &QTimer::timeout, this, [this] { nachsehen(); });
        takt.start(5);
    }

    // Steps run in the order they were queued, one for each window. Queue them before the click or
    // key that opens the window, because that call does not return while the window is open.
    void dann(Schritt schritt) { schritte.enqueue(std::move(schritt)); }
    // True as soon as the last step has been taken out of the queue. It does not tell whether the
    // step met the kind of window it was meant for, so tests also check what the step recorded or
    // changed.
    bool fertig() const { return schritte.isEmpty(); }

    // Windows that came up with the queue empty. Tests compare it with 0 where an additional box
    // would be an error.
    int unerwartet = 0;

private:
    // A popup goes before a modal window, so a menu gets the step even when a dialog is open
    // underneath it.
    void nachsehen()
    {
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        // A window stays visible over several ticks, so the one handled last is skipped. A submenu
        // is a widget of its own and therefore takes a step of its own.
        if (!w || !w->isVisible() || w == zuletzt)
            return;
        // Remembered for unexpected windows too, so that one still visible at the next tick is not
        // counted twice.
        zuletzt = w;
        if (schritte.isEmpty()) {
            ++unerwartet;
            w->close();
            return;
        }
        // The step leaves the queue before it is called, so fertig() already returns true while
        // the last step is running.
        schritte.dequeue()(w);
    }

    QTimer takt;
    QQueue<Schritt> schritte;
    // A QPointer turns null when the window is destroyed. A later window created at the same
    // address is therefore not mistaken for the one already handled.
    QPointer<QWidget> zuletzt;
};

// Returns the entry texts in menu order without separators. A widget that is no menu yields a
// marker text, so the comparison in the test fails with a readable reason instead of an empty
// list.
QStringList menueTexte(QWidget* w)
{
    QStringList texte;
    auto* menue = qobject_cast<QMenu*>(w);
    if (!menue)
        return {QStringLiteral("<kein Menue>")};
    for (QAction* a : menue->actions()) {
        if (!a->isSeparator())
            texte << a->text();
    }
    return texte;
}

// Compares the whole text, so "Löschen" does not find "Löschen (3)". Returns null for a widget
// that is no menu as well as for a missing entry.
QAction* aktionMitText(QWidget* w, const QString& text)
{
    auto* menue = qobject_cast<QMenu*>(w);
    if (!menue)
        return nullptr;
    for (QAction* a : menue->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Chooses an entry by keyboard, the way QMenu::exec reports it back; an
// entry with a submenu is opened instead.
void waehlen(QWidget* w, const QString& text)
{
    QAction* a = aktionMitText(w, text);
    // Closing the menu lets the blocked call return, so a missing entry shows up in the test's
    // later checks and not as a hang.
    if (!a) {
        w->close();
        return;
    }
    // The cast holds because aktionMitText finds an action only in a QMenu.
    auto* menue = static_cast<QMenu*>(w);
    menue->setActiveAction(a);
    // Return triggers the highlighted entry and ends the menu. Right opens the submenu, which then
    // comes up as the next popup and needs a step queued for it.
    QTest::keyClick(menue, a->menu() ? Qt::Key_Right : Qt::Key_Return);
}

// Filled by antworten() from the message box it meets. Both texts stay empty when no message box
// came up, so comparing them also proves that there was one.
struct Box
{
    QString titel;
    QString text;
};

// Answers a message box with a standard button and records what it said.
Bediener::Schritt antworten(QMessageBox::StandardButton knopf, Box* box = nullptr)
{
    // The step keeps the bare pointer, so the Box must live until the step has run. The button
    // must be one the message box offers, since button() returns null for others.
    return [knopf, box](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        // Some other window took this step. It is closed without recording anything, so the texts
        // in the Box stay empty and the test notices.
        if (!b) {
            w->close();
            return;
        }
        // Read before the click, which ends the message box.
        if (box)
            *box = {b->windowTitle(), b->text()};
        b->button(knopf)->click();
    };
}

// Enters a text into an input dialog and confirms it (or cancels).
Bediener::Schritt eingeben(const QString& text, bool bestaetigen = true, QStringList* titelUndLabel = nullptr)
{
    // Captures by value, so the text may be a temporary, but the list behind titelUndLabel must
    // live until the step has run.
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        if (!d) {
            w->close();
            return;
        }
        // Recorded before the new text is set, so the third entry is the text the dialog offered.
        // The order is window title, label, offered text.
        if (titelUndLabel)
            *titelUndLabel = {d->windowTitle(), d->labelText(), d->textValue()};
        // Set even when the dialog is going to be cancelled, which shows that a typed but
        // unconfirmed text is dropped.
        d->setTextValue(text);
        bestaetigen ? d->accept() : d->reject();
    };
}

// The surroundings of one test. Member order matters: the database is built first because the
// importer and the list model take it in their constructors, and the tab, declared last, is
// destroyed before the three it points to.
struct Umgebung
{
    Umgebung()
        : importer(&t.db(), QDir(t.ordner()).filePath(QStringLiteral("thumbnails")))
        , modell(&t.db())
    {
    }

    // Writes straight to the database and returns the new id, or a negative value on failure. The
    // list model is not told, so insert before the tab is built or call modell.neuLaden()
    // afterwards.
    int objekt(const QString& titel, Medientyp typ = Medientyp::Standbild, const QStringList& tags = {},
               const QStringList& gruppen = {}, int ordner = -1, const QString& pfad = QString())
    {
        MediaObject o;
        o.titel = titel;
        o.medientyp = typ;
        // Without a path the title makes one: "A" becomes "/medien/A.dat". No file is created
        // there; umbenennen() and liveMarkierung() rely on this pattern.
        o.dateipfad = pfad.isEmpty() ? QStringLiteral("/medien/%1.dat").arg(titel) : pfad;
        o.tags = tags;
        o.inhaltsgruppen = gruppen;
        o.ordnerId = ordner;
        QString fehler;
        const int id = t->medienobjektEinfuegen(o, &fehler);
        // QVERIFY returns without a value and so cannot be used in a function that returns an id;
        // a warning takes its place.
        if (id < 0)
            qWarning("Einfuegen: %s", qPrintable(fehler));
        return id;
    }

    // Builds the tab on the first call and returns the same one afterwards. Settings that take
    // effect at construction, such as the stored sort order or the view mode, must be in the
    // database before that call.
    MediaLibraryView& ansicht()
    {
        if (!view) {
            view = std::make_unique<MediaLibraryView>(&t.db(), &importer, &modell, nullptr);
            view->resize(1000, 700);
        }
        return *view;
    }

    // Shown and laid out, for what needs item positions.
    MediaLibraryView& gezeigt()
    {
        // The list takes the first focus: a tree view that gets the focus
        // without a current item makes its first folder current.
        liste()->setFocus();
        // Item rectangles and focus depend on a shown window, so tests that click on rows or
        // folders or send keys to the tab start from here instead of ansicht().
        ansicht().show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            qWarning("Fenster nicht sichtbar");
        // Handles pending layout and paint events, so that visualRect() is asked for positions
        // after they have settled.
        QCoreApplication::processEvents();
        return *view;
    }

    // Goes through ansicht(), so the first lookup builds the tab. The result is null when no child
    // has this name and type, and callers use it unchecked; a renamed widget in the tab must be
    // renamed here as well.
    template <typename T>
    T* kind(const char* name)
    {
        return ansicht().findChild<T*>(QString::fromLatin1(name));
    }
    QListView* liste() { return kind<QListView>("liste"); }
    QTreeView* baum() { return kind<QTreeView>("ordnerBaum"); }
    QLabel* pfad() { return kind<QLabel>("pfadLabel"); }

    // Reads the model set on the list, not modell. The titles therefore come filtered and in the
    // displayed order, which is what the tests compare.
    QStringList titel()
    {
        QStringList ergebnis;
        QAbstractItemModel* m = liste()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            ergebnis << m->index(i, 0).data().toString();
        return ergebnis;
    }

    // Searches the displayed rows and returns the first match, so titles should be unique within a
    // test. A title the filter hides gives an invalid index.
    QModelIndex zeileMitTitel(const QString& gesucht)
    {
        QAbstractItemModel* m = liste()->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            if (m->index(i, 0).data().toString() == gesucht)
                return m->index(i, 0);
        }
        return {};
    }

    // Selects one title after the other, so the selection is built in the order of the list passed
    // in; menueZurPlaylist() checks that order. The current item is left alone, and an empty list
    // just clears the selection.
    void auswaehlen(const QStringList& titelListe)
    {
        liste()->selectionModel()->clearSelection();
        for (const QString& s : titelListe)
            liste()->selectionModel()->select(zeileMitTitel(s), QItemSelectionModel::Select);
    }

    // A right click on an item (or on empty space for an empty title).
    void rechtsklick(const QString& titelText = QString())
    {
        // Without a title the click goes 3 pixels inside the lower right corner. That is empty
        // space only while the items do not reach it, so leerflaeche() and alleLoeschen() switch
        // to list mode first.
        QPoint p(liste()->viewport()->width() - 3, liste()->viewport()->height() - 3);
        if (!titelText.isEmpty())
            p = liste()->visualRect(zeileMitTitel(titelText)).center();
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, p, liste()->viewport()->mapToGlobal(p));
        // sendEvent delivers directly, so this returns after the menu and whatever it opens
        // modally have ended. The steps for them must already be queued.
        QCoreApplication::sendEvent(liste()->viewport(), &ereignis);
    }

    // Changing the current item of the tree is what opens a folder, as a click by the operator
    // would. With -1 the tests expect the library root.
    void ordnerOeffnen(int id) { baum()->setCurrentIndex(ordnerModell()->indexFuerOrdnerId(id)); }
    MedienordnerBaumModel* ordnerModell() { return qobject_cast<MedienordnerBaumModel*>(baum()->model()); }

    // Needs gezeigt() first and a folder whose parents are expanded, since visualRect() is empty
    // for an item the tree does not show.
    void ordnerRechtsklick(int id)
    {
        const QPoint p = baum()->visualRect(ordnerModell()->indexFuerOrdnerId(id)).center();
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, p, baum()->viewport()->mapToGlobal(p));
        QCoreApplication::sendEvent(baum()->viewport(), &ereignis);
    }

    TestDatenbank t;
    MediaImporter importer;
    MediaLibraryModel modell;
    // Empty until ansicht() is first called.
    std::unique_ptr<MediaLibraryView> view;
};

// Builds the expected path display: "Bibliothek" and "Advent" give both names with a blank, the
// character U+203A and a blank between them. The parts are read as UTF-8.
QString pfadText(std::initializer_list<const char*> teile)
{
    QStringList liste;
    for (const char* t : teile)
        liste << QString::fromUtf8(t);
    return liste.join(QStringLiteral(" \u203A "));
}

// Collects the ids in the order the signals were sent. It fits signals whose first argument is a
// MediaObject, such as medienobjektAktiviert.
QList<int> ids(const QSignalSpy& spion)
{
    QList<int> ergebnis;
    for (const QList<QVariant>& aufruf : spion)
        ergebnis << aufruf.at(0).value<MediaObject>().id;
    return ergebnis;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name, which then runs once per row. Every test creates its own Umgebung, so no
// database content passes from one test or row to the next.
class TstMediaLibraryView : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the tests. The spies store signal arguments as QVariant, which needs the type
    // registered.
    void initTestCase() { qRegisterMetaType<MediaObject>(); }

    // --- Search, filters and sorting ------------------------------------------------

    void suche_data()
    {
        // The expected titles are in sorted order, because suche() sorts what it finds before
        // comparing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        // "Weihnachtsbild" matches by title and "Krippenspiel" by its keyword "Weihnachten".
        // "Gemeindefest" has the word in its file path alone and must stay out.
        QTest::newRow("title and keyword, not the file name")
            << QStringLiteral("weih") << QStringList{QStringLiteral("Krippenspiel"), QStringLiteral("Weihnachtsbild")};
        QTest::newRow("ignoring case") << QStringLiteral("WEIH")
                                       << QStringList{QStringLiteral("Krippenspiel"), QStringLiteral("Weihnachtsbild")};
        // None of the titles or keywords has a blank after "weih". A search that trimmed its text
        // would find two objects here.
        QTest::newRow("a trailing blank counts") << QStringLiteral("weih ") << QStringList{};
        QTest::newRow("second keyword") << QStringLiteral("chor") << QStringList{QStringLiteral("Krippenspiel")};
        // "Krippenspiel" is of this kind, but the word is in neither its title nor its keywords.
        QTest::newRow("kind is not searched") << QStringLiteral("Video") << QStringList{};
        QTest::newRow("content group is not searched") << QStringLiteral("Notfall") << QStringList{};
        // "Osterbild" contains both parts, so a search word by word would find it. The text with
        // its blank occurs nowhere.
        QTest::newRow("no word splitting") << QStringLiteral("Oster bild") << QStringList{};
        QTest::newRow("empty shows all")
            << QString()
            << QStringList{QStringLiteral("Gemeindefest"), QStringLiteral("Krippenspiel"), QStringLiteral("Osterbild"),
                           QStringLiteral("Weihnachtsbild")};
    }

    void suche()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        Umgebung u;
        QVERIFY(u.t.offen());
        u.objekt(QStringLiteral("Weihnachtsbild"));
        u.objekt(QStringLiteral("Krippenspiel"), Medientyp::Video,
                 {QStringLiteral("Chor"), QStringLiteral("Weihnachten")}, {QStringLiteral("Notfall")});
        u.objekt(QStringLiteral("Gemeindefest"), Medientyp::Standbild, {}, {}, -1,
                 QStringLiteral("/medien/weihnachten_2023.png"));
        u.objekt(QStringLiteral("Osterbild"));
        u.ansicht();
        // Typed key by key, so the filter also passes through the shorter texts on the way. For
        // the empty row nothing is typed, and the unfiltered start is checked.
        QTest::keyClicks(u.kind<QLineEdit>("suchfeld"), text);
        QStringList gezeigt = u.titel();
        // Sorting here keeps the test independent of the order in which the tab displays its rows.
        gezeigt.sort();
        QCOMPARE(gezeigt, erwartet);
    }

    // Search, kind and group must all pass; the first kind entry shows every
    // kind whatever its text says.
    void filterKombiniert()
    {
        // The five objects differ in kind and group so that each filter removes something
        // different: "Lied B" has no group, "Bild D" does not match "lied", and "Web E" has a kind
        // the box does not list.
        Umgebung u;
        u.objekt(QStringLiteral("Lied A"), Medientyp::Audio, {}, {QStringLiteral("Notfall")});
        u.objekt(QStringLiteral("Lied B"), Medientyp::Audio);
        u.objekt(QStringLiteral("Lied C"), Medientyp::Video, {}, {QStringLiteral("Notfall")});
        u.objekt(QStringLiteral("Bild D"), Medientyp::Standbild, {}, {QStringLiteral("Notfall")});
        u.objekt(QStringLiteral("Web E"), Medientyp::Webinhalt);
        u.ansicht();
        auto* typ = u.kind<QComboBox>("typFilter");
        auto* gruppe = u.kind<QComboBox>("gruppenFilter");
        QCOMPARE(typ->count(), 5);
        QCOMPARE(gruppe->itemText(0), QStringLiteral("Alle Gruppen"));
        QCOMPARE(gruppe->itemText(1), QStringLiteral("Notfall"));

        QTest::keyClicks(u.kind<QLineEdit>("suchfeld"), QStringLiteral("lied"));
        typ->setCurrentIndex(typ->findText(QStringLiteral("Audio")));
        // "Lied A" and "Lied B" pass the search and the kind; the group in the next step drops
        // "Lied B", which has none.
        QCOMPARE(u.titel().size(), 2);
        gruppe->setCurrentIndex(1);
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Lied A")});

        // With the search and the kind filter gone, the group alone leaves "Lied A", "Lied C" and
        // "Bild D".
        u.kind<QLineEdit>("suchfeld")->clear();
        typ->setCurrentIndex(0);
        QCOMPARE(u.titel().size(), 3);   // every kind in "Notfall"
        gruppe->setCurrentIndex(0);
        // A kind without an entry of its own appears only under the first.
        QCOMPARE(u.titel().size(), 5);

        // Another language's text for the first entry still means every kind.
        typ->setItemText(0, QStringLiteral("All"));
        // Going to another entry and back makes the filter work again after the text was replaced.
        // Returning to index 0 then shows whether it goes by position or by wording.
        typ->setCurrentIndex(2);
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Lied C")});
        typ->setCurrentIndex(0);
        QCOMPARE(u.titel().size(), 5);
    }

    void sortierung_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QStringList>("erwartet");
        // Titles compare by code units: capitals before small letters.
        const QString apfel = QStringLiteral("apfel");
        const QString mitte = QStringLiteral("Mitte");
        const QString zebra = QStringLiteral("Zebra");
        // The code units are M = 77, Z = 90 and a = 97, so "apfel" comes last going up. An order
        // that ignored case would put it first.
        QTest::newRow("name up") << "name_auf" << QStringList{mitte, zebra, apfel};
        QTest::newRow("name down") << "name_ab" << QStringList{apfel, zebra, mitte};
        // sortierung() dates "apfel" 2020, "Mitte" 2022 and "Zebra" 2024.
        QTest::newRow("newest first") << "importdatum_neu" << QStringList{zebra, mitte, apfel};
        QTest::newRow("oldest first") << "importdatum_alt" << QStringList{apfel, mitte, zebra};
    }

    // The stored order is chosen and applied at construction.
    void sortierung()
    {
        QFETCH(QString, wort);
        QFETCH(QStringList, erwartet);
        Umgebung u;
        // The order of insertion, apfel, Zebra, Mitte, matches neither of the two date orders,
        // forwards or backwards. Sorting by id in place of the date would therefore fail.
        const int apfel = u.objekt(QStringLiteral("apfel"));
        const int zebra = u.objekt(QStringLiteral("Zebra"));
        const int mitte = u.objekt(QStringLiteral("Mitte"));
        // Writes to the database by its file path, which gives the objects fixed dates years apart
        // instead of the nearly equal times of their insertion.
        SqlSonde s(u.t.pfad());
        for (auto [id, zeit] : {std::pair{apfel, "2020-01-01 10:00:00"}, std::pair{mitte, "2022-06-01 10:00:00"},
                                std::pair{zebra, "2024-03-01 10:00:00"}})
            QVERIFY(s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET importdatum = '%1' WHERE id = %2")
                                     .arg(QLatin1String(zeit))
                                     .arg(id)));
        // Must come before the tab is built, because the stored word is read during construction.
        QVERIFY(u.t->einstellungBibliothekSortierungSetzen(wort));

        u.ansicht();
        QCOMPARE(u.titel(), erwartet);
        QCOMPARE(u.kind<QComboBox>("sortierung")->currentData().toString(), wort);
        // Filling and presetting the box while the tab is built must not overwrite the stored
        // word.
        QCOMPARE(u.t->einstellungBibliothekSortierung(), wort);
    }

    // Changing the order stores it, and newly loaded rows follow it.
    void sortierungWechselnUndSpeichern()
    {
        Umgebung u;
        u.objekt(QStringLiteral("b"));
        u.objekt(QStringLiteral("A"));
        u.ansicht();
        auto* sortierung = u.kind<QComboBox>("sortierung");
        // The entry is found by its data, the stored word, so the test does not depend on the
        // label or the position of the entry.
        sortierung->setCurrentIndex(sortierung->findData(QStringLiteral("name_ab")));
        QCOMPARE(u.t->einstellungBibliothekSortierung(), QStringLiteral("name_ab"));
        // Going down by code units, b = 98 comes before A = 65. The "c" = 99 added below then goes
        // to the top.
        QCOMPARE(u.titel(), (QStringList{QStringLiteral("b"), QStringLiteral("A")}));
        u.objekt(QStringLiteral("c"));
        // The database alone does not refresh the list. Reloading replaces the rows, and the
        // chosen order has to hold for the new ones too.
        u.modell.neuLaden();
        QCOMPARE(u.titel(), (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("A")}));
    }

    // --- Views -------------------------------------------------------------------------

    void ansichtsmodus()
    {
        Umgebung u;
        // Stored before the tab is built, so the checks that follow show the mode being restored
        // without a click.
        QVERIFY(u.t->einstellungBibliothekAnsichtsmodusSetzen(QStringLiteral("liste")));
        u.ansicht();
        auto* miniaturen = u.kind<QPushButton>("miniaturenKnopf");
        auto* listeKnopf = u.kind<QPushButton>("listeKnopf");
        QListView* l = u.liste();
        QCOMPARE(l->viewMode(), QListView::ListMode);
        QCOMPARE(l->iconSize(), QSize(32, 32));
        // An invalid grid size means no grid, so in list mode the rows are laid out by their own
        // size.
        QVERIFY(!l->gridSize().isValid());
        QVERIFY(listeKnopf->isChecked() && !miniaturen->isChecked());

        // In the second round the thumbnails button is already active while the database has been
        // set back to "liste". The click must still keep the button checked, apply the mode and
        // store it again.
        for (int mal = 0; mal < 2; ++mal) {
            QVERIFY(u.t->einstellungBibliothekAnsichtsmodusSetzen(QStringLiteral("liste")));
            miniaturen->click();
            QCOMPARE(l->viewMode(), QListView::IconMode);
            QCOMPARE(l->flow(), QListView::LeftToRight);
            QVERIFY(l->isWrapping());
            QCOMPARE(l->iconSize(), QSize(96, 96));
            QCOMPARE(l->gridSize(), QSize(132, 154));
            QCOMPARE(l->spacing(), 8);
            QVERIFY(miniaturen->isChecked() && !listeKnopf->isChecked());
            QCOMPARE(u.t->einstellungBibliothekAnsichtsmodus(), QStringLiteral("miniaturen"));
        }
        listeKnopf->click();
        QCOMPARE(l->flow(), QListView::TopToBottom);
        QCOMPARE(l->spacing(), 2);
        QCOMPARE(u.t->einstellungBibliothekAnsichtsmodus(), QStringLiteral("liste"));
    }

    // Both view modes drag media out and never take drops themselves, so
    // dropped files reach the tab.
    void listeZiehtNurHeraus()
    {
        Umgebung u;
        u.ansicht();
        // Changing the view mode of a QListView also affects its movement and its drag and drop
        // settings. The properties are therefore checked after each switch, including the way back
        // to thumbnails.
        for (const char* knopf : {"miniaturenKnopf", "listeKnopf", "miniaturenKnopf"}) {
            u.kind<QPushButton>(knopf)->click();
            QCOMPARE(u.liste()->dragDropMode(), QAbstractItemView::DragOnly);
            QVERIFY(u.liste()->dragEnabled());
            // The viewport lies on top of the tab and would receive a drop first if it accepted
            // drops. Because it does not, the drop goes on to the tab, which does accept them.
            QVERIFY(!u.liste()->viewport()->acceptDrops());
            QCOMPARE(u.liste()->movement(), QListView::Static);
        }
        QVERIFY(u.ansicht().acceptDrops());
    }

    void wiederholenSchalter()
    {
        Umgebung u;
        MediaLibraryView& v = u.ansicht();
        // Records from here on, after construction, so the two signals counted below come from the
        // two clicks: first true, then false.
        QSignalSpy spion(&v, &MediaLibraryView::wiederholenAngefordert);
        auto* knopf = u.kind<QPushButton>("wiederholenKnopf");
        QVERIFY(!knopf->isChecked());
        QCOMPARE(knopf->text(), QStringLiteral("🔂"));
        QVERIFY(knopf->property("umschalter").toBool());
        knopf->click();
        QCOMPARE(knopf->text(), QStringLiteral("🔁"));
        knopf->click();
        QCOMPARE(knopf->text(), QStringLiteral("🔂"));
        QCOMPARE(spion.count(), 2);
        QCOMPARE(spion.at(0).at(0).toBool(), true);
        QCOMPARE(spion.at(1).at(0).toBool(), false);
    }

    // --- Folders and the path ------------------------------------------------------------

    void pfadUndNavigation()
    {
        Umgebung u;
        // "Gottesdienst" lies in the root and "Advent" inside it, with one object on each of the
        // three levels. A list of one title thus tells exactly which folder is open.
        const int a = u.t->medienordnerErstellen(QStringLiteral("Gottesdienst"), -1);
        const int b = u.t->medienordnerErstellen(QStringLiteral("Advent"), a);
        u.objekt(QStringLiteral("Wurzelbild"));
        u.objekt(QStringLiteral("In A"), Medientyp::Standbild, {}, {}, a);
        u.objekt(QStringLiteral("In B"), Medientyp::Video, {}, {}, b);
        u.ansicht();
        auto* hoch = u.kind<QPushButton>("nachObenKnopf");
        QCOMPARE(u.pfad()->text(), QStringLiteral("Bibliothek"));
        QVERIFY(!hoch->isEnabled());
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Wurzelbild")});

        u.kind<QCheckBox>("alleOrdnerSchalter")->setChecked(true);
        // With all folders shown, the path no longer describes the content of the list, so it
        // names the tree's selection instead.
        QCOMPARE(u.pfad()->text(), QStringLiteral("Alle Ordner (Auswahl im Baum: Bibliothek)"));
        QCOMPARE(u.titel().size(), 3);
        // While the switch is on, opening a folder changes the path but not the list. The folder
        // takes effect once the switch is turned off, when just "In B" is left.
        u.ordnerOeffnen(b);
        QCOMPARE(u.pfad()->text(),
                 QStringLiteral("Alle Ordner (Auswahl im Baum: %1)")
                     .arg(pfadText({"Bibliothek", "Gottesdienst", "Advent"})));
        QCOMPARE(u.titel().size(), 3);
        u.kind<QCheckBox>("alleOrdnerSchalter")->setChecked(false);
        QCOMPARE(u.titel(), QStringList{QStringLiteral("In B")});
        QVERIFY(hoch->isEnabled());

        hoch->click();
        QCOMPARE(u.pfad()->text(), pfadText({"Bibliothek", "Gottesdienst"}));
        QCOMPARE(u.titel(), QStringList{QStringLiteral("In A")});
        // The way up must move the tree along, otherwise the tree and the list would show
        // different folders.
        QCOMPARE(u.baum()->currentIndex(), u.ordnerModell()->indexFuerOrdnerId(a));
        hoch->click();
        QCOMPARE(u.pfad()->text(), QStringLiteral("Bibliothek"));
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Wurzelbild")});
        // The root has no item of its own in the tree, so being there means that no item is
        // current.
        QVERIFY(!u.baum()->currentIndex().isValid());
        QVERIFY(!hoch->isEnabled());
    }

    // The walk up the parents stops after 100 folders.
    void tiefeVerschachtelung()
    {
        Umgebung u;
        int eltern = -1;
        // Each folder becomes the parent of the next, giving a single chain from t0 down to t104.
        for (int i = 0; i < 105; ++i)
            eltern = u.t->medienordnerErstellen(QStringLiteral("t%1").arg(i), eltern);
        u.ansicht();
        u.ordnerOeffnen(eltern);
        const QStringList teile = u.pfad()->text().split(QStringLiteral(" \u203A "));
        // The open folder t104 is the first of the 100 folders walked, so the last one reached is
        // 104 - 99 = t5. The root's name in front makes 101 parts, and t0 to t4 are missing.
        QCOMPARE(teile.size(), 101);
        QCOMPARE(teile.first(), QStringLiteral("Bibliothek"));
        QCOMPARE(teile.at(1), QStringLiteral("t5"));
        QCOMPARE(teile.last(), QStringLiteral("t104"));
    }

    void neuerOrdner_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("bestaetigt");
        // The name the new folder ends up with; empty means that no folder may be created.
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("trimmed name") << QStringLiteral("  Jugend ") << true << QStringLiteral("Jugend");
        QTest::newRow("blanks only") << QStringLiteral("   ") << true << QString();
        QTest::newRow("cancelled") << QStringLiteral("Jugend") << false << QString();
    }

    // A new folder goes into the open folder, even with all folders shown,
    // and is neither opened nor selected.
    void neuerOrdner()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, bestaetigt);
        QFETCH(QString, erwartet);
        Umgebung u;
        const int a = u.t->medienordnerErstellen(QStringLiteral("A"), -1);
        u.ansicht();
        u.ordnerOeffnen(a);
        // The list now shows all folders, but the target is still the open folder A, which is
        // where the test looks for the new one.
        u.kind<QCheckBox>("alleOrdnerSchalter")->setChecked(true);
        Bediener b;
        QStringList dialog;
        b.dann(eingeben(eingabe, bestaetigt, &dialog));
        u.kind<QPushButton>("neuerOrdnerKnopf")->click();
        QVERIFY(b.fertig());
        QCOMPARE(b.unerwartet, 0);
        // The third entry is the offered text, which is empty for a new folder.
        QCOMPARE(dialog.mid(0, 3),
                 (QStringList{QStringLiteral("Neuer Ordner"), QStringLiteral("Name des neuen Ordners:"), QString()}));
        const QList<MedienordnerInfo> kinder = u.t->medienordnerLaden(a);
        if (erwartet.isEmpty()) {
            QVERIFY(kinder.isEmpty());
            // Folder A is still the only one, so the refused name was not created at some other
            // level either.
            QCOMPARE(u.t->medienordnerAlleLaden().size(), 1);
            return;
        }
        QCOMPARE(kinder.size(), 1);
        QCOMPARE(kinder.first().name, erwartet);
        // The tree must already know the new folder without the test reloading it.
        QVERIFY(u.ordnerModell()->indexFuerOrdnerId(kinder.first().id).isValid());
        QCOMPARE(u.modell.aktuellerOrdner(), a);
    }

    void neuerOrdnerFehler()
    {
        Umgebung u;
        const int a = u.t->medienordnerErstellen(QStringLiteral("A"), -1);
        u.ansicht();
        u.ordnerOeffnen(a);
        // The open folder vanishes behind the tab's back: the parent is gone.
        SqlSonde s(u.t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM medienordner")));
        // The failure goes to the write channel, which the control window
        // shows; the name is offered again.
        QSignalSpy gemeldet(&u.t->schreibmeldung(), &Schreibmeldung::gescheitert);
        Bediener b;
        QStringList wieder;
        b.dann(eingeben(QStringLiteral("Kind")));
        // The second dialog belongs to the failed attempt. It is cancelled, because confirming
        // would try to write again.
        b.dann(eingeben(QString(), false, &wieder));
        u.kind<QPushButton>("neuerOrdnerKnopf")->click();
        // Waits, as the second dialog may come up after click() has returned.
        QTRY_VERIFY(b.fertig());
        QCOMPARE(b.unerwartet, 0);
        QCOMPARE(gemeldet.count(), 1);
        const QString kopf = QStringLiteral("Nicht gespeichert: Ordner „Kind“\n\n");
        const QString text = gemeldet.first().at(0).toString();
        // The start of the message is fixed and some reason must follow it; the wording of the
        // reason is left open.
        QVERIFY2(text.startsWith(kopf) && text.size() > kopf.size(), qPrintable(text));
        // value() gives an empty text when the dialog was not recorded, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(wieder.value(2), QStringLiteral("Kind"));
        // The folder must not turn up in the root in place of its missing parent.
        QVERIFY(u.t->medienordnerAlleLaden().isEmpty());
    }

    // --- Requests ---------------------------------------------------------------------

    // Double click and the common show-live action send the object of the
    // row, mapped through sorting and filtering.
    void liveAnforderung()
    {
        Umgebung u;
        u.objekt(QStringLiteral("Alpha"));
        const int beta = u.objekt(QStringLiteral("Beta"), Medientyp::Video, {QStringLiteral("Fest")});
        const int gamma = u.objekt(QStringLiteral("Gamma"));
        MediaLibraryView& v = u.gezeigt();
        QSignalSpy live(&v, &MediaLibraryView::medienobjektAktiviert);

        // Without a current item there is nothing to send, and the action must stay silent rather
        // than send an empty object.
        u.liste()->setCurrentIndex(QModelIndex());
        v.liveAnzeigen();
        QCOMPARE(live.count(), 0);

        const QModelIndex g = u.zeileMitTitel(QStringLiteral("Gamma"));
        const QPoint mitte = u.liste()->visualRect(g).center();
        QTest::mouseClick(u.liste()->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(u.liste()->viewport(), Qt::LeftButton, {}, mitte);
        // The single click before the double click must not send anything: one id is expected for
        // both together.
        QCOMPARE(ids(live), QList<int>{gamma});

        // Leaves "Beta", found by its keyword "Fest", as the only row. Its row number in the list
        // is now 0, which need not be its row in modell, so the object comes out right only
        // through the mapping.
        QTest::keyClicks(u.kind<QLineEdit>("suchfeld"), QStringLiteral("fest"));
        u.liste()->setCurrentIndex(u.zeileMitTitel(QStringLiteral("Beta")));
        v.liveAnzeigen();
        QCOMPARE(ids(live), (QList<int>{gamma, beta}));
        // The receiver gets the whole object, with title, kind and keywords, and not just an id.
        const MediaObject o = live.last().at(0).value<MediaObject>();
        QCOMPARE(o.titel, QStringLiteral("Beta"));
        QCOMPARE(o.medientyp, Medientyp::Video);
        QCOMPARE(o.tags, QStringList{QStringLiteral("Fest")});
    }

    // The common add-to-playlist action takes the current item only.
    void zurPlaylistNurAktuelles()
    {
        Umgebung u;
        QList<int> alle;
        for (int i = 0; i < 10; ++i)
            alle << u.objekt(QStringLiteral("Objekt %1").arg(i));
        MediaLibraryView& v = u.ansicht();
        QSignalSpy playlist(&v, &MediaLibraryView::zurPlaylistHinzufuegenAngefordert);
        QSignalSpy stop(&v, &MediaLibraryView::stopAngefordert);
        // No item is current yet, so nothing may be sent.
        v.zurPlaylistHinzufuegen();
        QCOMPARE(playlist.count(), 0);
        u.liste()->setCurrentIndex(u.zeileMitTitel(QStringLiteral("Objekt 4")));
        // Selects all ten but leaves "Objekt 4" the current item. A single id proves that the
        // selection is not used.
        u.liste()->selectAll();
        v.zurPlaylistHinzufuegen();
        QCOMPARE(ids(playlist), QList<int>{alle.at(4)});
        v.stopAnzeige();
        QCOMPARE(stop.count(), 1);
    }

    // --- Item menus --------------------------------------------------------------------

    void menueArt_data()
    {
        QTest::addColumn<QStringList>("ausgewaehlt");
        QTest::addColumn<QString>("geklickt");
        QTest::addColumn<QStringList>("eintraege");
        // The menu for one object, in its order. It holds the entries that make sense for a single
        // object, such as renaming; the menu for several leaves them out.
        const QStringList einzeln{QStringLiteral("Zur Playlist hinzufügen"), QStringLiteral("Umbenennen"),
                                  QStringLiteral("Verschieben nach..."), QStringLiteral("Löschen"),
                                  QStringLiteral("Als Notfallinhalt markieren"),
                                  QStringLiteral("Schlagwörter und Gruppen...")};
        // The click is on a selected item among several, so the menu covers the selection and
        // shows its size.
        QTest::newRow("three selected, one of them clicked")
            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")} << QStringLiteral("B")
            << QStringList{QStringLiteral("Zur Playlist hinzufügen (3)"), QStringLiteral("Verschieben nach..."),
                           QStringLiteral("Löschen (3)")};
        QTest::newRow("one other selected") << QStringList{QStringLiteral("A")} << QStringLiteral("C") << einzeln;
        // The click is outside the selection, so the menu belongs to the clicked item "D" although
        // two others are selected.
        QTest::newRow("two selected, clicked outside")
            << QStringList{QStringLiteral("A"), QStringLiteral("B")} << QStringLiteral("D") << einzeln;
        QTest::newRow("nothing selected") << QStringList{} << QStringLiteral("D") << einzeln;
    }

    void menueArt()
    {
        QFETCH(QStringList, ausgewaehlt);
        QFETCH(QString, geklickt);
        QFETCH(QStringList, eintraege);
        Umgebung u;
        for (const char* t : {"A", "B", "C", "D"})
            u.objekt(QString::fromLatin1(t));
        u.gezeigt();
        u.auswaehlen(ausgewaehlt);
        Bediener b;
        QStringList gesehen;
        // Notes the entries and closes the menu without choosing, so the database stays untouched.
        b.dann([&](QWidget* w) {
            gesehen = menueTexte(w);
            w->close();
        });
        u.rechtsklick(geklickt);
        QVERIFY(b.fertig());
        QCOMPARE(gesehen, eintraege);
    }

    // Adding from the multiple menu sends every object in selection order;
    // the single menu acts on the clicked item, not on the selected one.
    void menueZurPlaylist()
    {
        Umgebung u;
        const int a = u.objekt(QStringLiteral("A"));
        const int bId = u.objekt(QStringLiteral("B"));
        const int c = u.objekt(QStringLiteral("C"));
        MediaLibraryView& v = u.gezeigt();
        QSignalSpy playlist(&v, &MediaLibraryView::zurPlaylistHinzufuegenAngefordert);
        QSignalSpy live(&v, &MediaLibraryView::medienobjektAktiviert);
        Bediener b;

        // Selected as C, A, B, which differs from both the order of the titles and the order of
        // insertion. The signals must follow the selection.
        u.auswaehlen({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")});
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Zur Playlist hinzufügen (3)")); });
        u.rechtsklick(QStringLiteral("A"));
        QCOMPARE(ids(playlist), (QList<int>{c, a, bId}));

        // Drops the three signals recorded so far, so the next comparison sees the single menu
        // alone.
        playlist.clear();
        u.auswaehlen({QStringLiteral("A")});
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Zur Playlist hinzufügen")); });
        // "A" is selected but "B" is clicked, and "B" has to be the one sent.
        u.rechtsklick(QStringLiteral("B"));
        QCOMPARE(ids(playlist), QList<int>{bId});
        QVERIFY(b.fertig());
        QCOMPARE(b.unerwartet, 0);
        // Neither the right click nor choosing an entry may count as activating the item.
        QCOMPARE(live.count(), 0);
    }

    void leerflaeche()
    {
        Umgebung u;
        u.objekt(QStringLiteral("A"));
        // In list mode one row at the top leaves the lower right corner free for the click.
        u.kind<QPushButton>("listeKnopf")->click();
        MediaLibraryView& v = u.gezeigt();
        QSignalSpy dateien(&v, &MediaLibraryView::dateienImportierenAngefordert);
        QSignalSpy ordner(&v, &MediaLibraryView::ordnerImportierenAngefordert);
        Bediener b;
        QStringList gesehen;
        b.dann([&](QWidget* w) {
            gesehen = menueTexte(w);
            waehlen(w, QStringLiteral("Dateien importieren..."));
        });
        u.rechtsklick();
        QCOMPARE(gesehen, (QStringList{QStringLiteral("Dateien importieren..."),
                                       QStringLiteral("Ordner importieren..."),
                                       QStringLiteral("Alle Medien löschen...")}));
        QCOMPARE(dateien.count(), 1);
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Ordner importieren...")); });
        u.rechtsklick();
        QCOMPARE(ordner.count(), 1);
        // Choosing the folder import must not ask for the file import as well, so its count stays
        // at 1.
        QCOMPARE(dateien.count(), 1);
        QVERIFY(b.fertig());
    }

    void alleLoeschen_data()
    {
        QTest::addColumn<int>("antwort");
        // How many of the two objects are left after the answer.
        QTest::addColumn<int>("uebrig");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << 2;
        QTest::newRow("yes") << int(QMessageBox::Yes) << 0;
    }

    void alleLoeschen()
    {
        QFETCH(int, antwort);
        QFETCH(int, uebrig);
        Umgebung u;
        u.objekt(QStringLiteral("A"));
        u.objekt(QStringLiteral("B"));
        u.kind<QPushButton>("listeKnopf")->click();
        u.gezeigt();
        Bediener b;
        Box box;
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Alle Medien löschen...")); });
        // The question follows from the entry chosen in the menu, so its step comes second in the
        // queue.
        b.dann(antworten(QMessageBox::StandardButton(antwort), &box));
        u.rechtsklick();
        QVERIFY(b.fertig());
        QCOMPARE(box.titel, QStringLiteral("Alle Medien löschen"));
        // Compares the beginning only; the rest of the explanation about the files may change
        // without breaking this test.
        QVERIFY(box.text.startsWith(QStringLiteral("Wirklich ALLE Medien unwiderruflich aus der Bibliothek "
                                                   "entfernen?\n\nDie zugrundeliegenden Dateien")));
        // Both places are checked, since the list could be empty while the database is not, or the
        // other way round.
        QCOMPARE(u.t->medienobjekteLaden().size(), uebrig);
        QCOMPARE(u.titel().size(), uebrig);
    }

    // Folders are listed depth first, each under its parent, indented.
    void verschiebenUntermenue()
    {
        Umgebung u;
        const int a = u.t->medienordnerErstellen(QStringLiteral("a"), -1);
        // The folders form the chain a, B, tief, with C next to a in the root. Listed depth first,
        // "tief" comes before C although it lies deeper.
        const int bb = u.t->medienordnerErstellen(QStringLiteral("B"), a);
        u.t->medienordnerErstellen(QStringLiteral("tief"), bb);
        u.t->medienordnerErstellen(QStringLiteral("C"), -1);
        const int eins = u.objekt(QStringLiteral("Eins"));
        const int zwei = u.objekt(QStringLiteral("Zwei"));
        u.objekt(QStringLiteral("Drei"));
        u.gezeigt();
        u.auswaehlen({QStringLiteral("Eins"), QStringLiteral("Zwei")});
        Bediener b;
        QStringList untermenue;
        // Opens the submenu and leaves it open. The submenu then comes up as a new popup and is
        // handled by the second step.
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Verschieben nach...")); });
        b.dann([&](QWidget* w) {
            untermenue = menueTexte(w);
            // The indentation is two blanks per level and part of the entry's text, so it has to
            // be given here: two for "B", four for "tief".
            waehlen(w, QStringLiteral("  B"));
        });
        u.rechtsklick(QStringLiteral("Zwei"));
        QVERIFY(b.fertig());
        QCOMPARE(untermenue, (QStringList{QStringLiteral("(Wurzelverzeichnis)"), QStringLiteral("a"),
                                          QStringLiteral("  B"), QStringLiteral("    tief"), QStringLiteral("C")}));
        // The right click was on "Zwei" alone, yet both selected objects must have moved.
        QCOMPARE(u.t->medienobjektLaden(eins).ordnerId, bb);
        QCOMPARE(u.t->medienobjektLaden(zwei).ordnerId, bb);
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Drei")});   // reloaded

        // Back to the root from inside the folder.
        u.ordnerOeffnen(bb);
        QCOMPARE(u.titel().size(), 2);
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Verschieben nach...")); });
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("(Wurzelverzeichnis)")); });
        // With nothing selected, the click on "Eins" opens the single menu, so "Zwei" has to stay
        // in the folder.
        u.auswaehlen({});
        u.rechtsklick(QStringLiteral("Eins"));
        QVERIFY(b.fertig());
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Zwei")});
        u.ordnerOeffnen(-1);
        QCOMPARE(u.modell.aktuellerOrdner(), -1);
        QVERIFY(u.titel().contains(QStringLiteral("Eins")));
    }

    void loeschen_data()
    {
        QTest::addColumn<QStringList>("ausgewaehlt");
        QTest::addColumn<QString>("erwarteteFrage");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QStringList>("uebrig");
        // With an empty selection the click on "B" opens the single menu, and the question names
        // the title.
        QTest::newRow("single, yes") << QStringList{} << QStringLiteral("\"B\" wirklich aus der Bibliothek entfernen?")
                                     << int(QMessageBox::Yes) << QStringList{QStringLiteral("A"), QStringLiteral("C")};
        QTest::newRow("single, no") << QStringList{} << QStringLiteral("\"B\" wirklich aus der Bibliothek entfernen?")
                                    << int(QMessageBox::No)
                                    << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        // "B" is part of a selection of two, so the question gives their number instead of a
        // title.
        QTest::newRow("multiple, yes")
            << QStringList{QStringLiteral("B"), QStringLiteral("C")}
            << QStringLiteral("2 Dateien wirklich aus der Bibliothek entfernen?") << int(QMessageBox::Yes)
            << QStringList{QStringLiteral("A")};
    }

    void loeschen()
    {
        QFETCH(QStringList, ausgewaehlt);
        QFETCH(QString, erwarteteFrage);
        QFETCH(int, antwort);
        QFETCH(QStringList, uebrig);
        Umgebung u;
        // An evening's playlist of the three is open meanwhile.
        const int liste = u.t->playlistErstellen(QStringLiteral("Abend"));
        QVERIFY(liste >= 0);
        // Inserts each object and adds it to the playlist at once. Both calls report failure with
        // a negative value.
        for (const char* t : {"A", "B", "C"})
            QVERIFY(u.t->playlistEintragHinzufuegen(liste, u.objekt(QString::fromLatin1(t))) >= 0);
        // A model of its own on the same database, with no direct tie to the tab. That it loses
        // the entries shows that the deletion is announced beyond the library list.
        PlaylistModel playlist(&u.t.db());
        playlist.playlistWechseln(liste);
        // Turns the playlist rows into titles through the object id of each row. An entry left
        // behind after the deletion makes the result longer than the expected list.
        const auto playlistTitel = [&] {
            QStringList titel;
            for (int zeile = 0; zeile < playlist.rowCount(); ++zeile)
                titel << u.t->medienobjektLaden(playlist.index(zeile).data(PlaylistModel::MedienobjektIdRolle).toInt())
                                 .titel;
            return titel;
        };
        QCOMPARE(playlistTitel(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        // The expected titles are listed as A, B, C, so the order is fixed here instead of relying
        // on the stored setting.
        u.kind<QComboBox>("sortierung")->setCurrentIndex(0);
        u.gezeigt();
        u.auswaehlen(ausgewaehlt);
        Bediener b;
        Box box;
        // Only a selection of more than one puts its size into the entry: two selected objects
        // give "Löschen (2)".
        const QString eintrag = ausgewaehlt.size() > 1 ? QStringLiteral("Löschen (%1)").arg(ausgewaehlt.size())
                                                       : QStringLiteral("Löschen");
        b.dann([eintrag](QWidget* w) { waehlen(w, eintrag); });
        b.dann(antworten(QMessageBox::StandardButton(antwort), &box));
        u.rechtsklick(QStringLiteral("B"));
        QVERIFY(b.fertig());
        QCOMPARE(b.unerwartet, 0);
        QCOMPARE(box.titel, QStringLiteral("Löschen"));
        QCOMPARE(box.text, erwarteteFrage);
        QCOMPARE(u.titel(), uebrig);
        QStringList gespeichert;
        for (const MediaObject& o : u.t->medienobjekteLaden())
            gespeichert << o.titel;
        // The order in which the database returns the objects is not what is tested, so it is
        // evened out first.
        gespeichert.sort();
        QCOMPARE(gespeichert, uebrig);
        // The entries of what went leave the open playlist at once, not only
        // when it is read again.
        QTRY_COMPARE(playlistTitel(), uebrig);
    }

    // An object the database refuses to delete (here the configured
    // background picture) stays in the list and the box names it.
    void abgelehntesLoeschenBleibtSichtbar()
    {
        Umgebung u;
        const int hintergrund = u.objekt(QStringLiteral("Hintergrund"));
        u.objekt(QStringLiteral("Frei"));
        // Being in use as the background is what makes the database refuse to delete this object,
        // while "Frei" can go.
        QVERIFY(u.t->einstellungHintergrundMedienobjektSetzen(hintergrund));
        u.kind<QComboBox>("sortierung")->setCurrentIndex(0);
        u.gezeigt();
        u.auswaehlen({QStringLiteral("Hintergrund"), QStringLiteral("Frei")});
        Bediener b;
        Box box;
        // Three windows follow one another: the menu, the question and the box about what could
        // not be deleted.
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Löschen (2)")); });
        b.dann(antworten(QMessageBox::Yes));
        b.dann(antworten(QMessageBox::Ok, &box));
        u.rechtsklick(QStringLiteral("Frei"));
        QTRY_VERIFY(b.fertig());
        QCOMPARE(box.titel, QStringLiteral("Fehler"));
        QVERIFY2(box.text.contains(QStringLiteral("\"Hintergrund\"")), qPrintable(box.text));
        // "Frei" was deleted, so naming it in the error would mislead. One refusal must not hold
        // back the rest of the selection.
        QVERIFY(!box.text.contains(QStringLiteral("\"Frei\"")));
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Hintergrund")});
        // Loading by id and getting the same id back shows that the record still exists.
        QCOMPARE(u.t->medienobjektLaden(hintergrund).id, hintergrund);
    }

    void notfall()
    {
        Umgebung u;
        const int id = u.objekt(QStringLiteral("Stoerung"));
        u.gezeigt();
        Bediener b;
        // The first round starts unmarked and marks the object, the second finds it marked and
        // removes the mark. Both go through the same entry with different wording.
        for (bool vorher : {false, true}) {
            QString text;
            // Starts as the opposite of the expected value, so the comparison below fails when the
            // step finds no such entry.
            bool geprueft = !vorher;
            b.dann([&](QWidget* w) {
                for (QAction* a : static_cast<QMenu*>(w)->actions()) {
                    // This beginning is common to both wordings, so the step works in either round
                    // and notes which one it met.
                    if (a->text().startsWith(QStringLiteral("Als Notfallinhalt"))) {
                        text = a->text();
                        // Read before choosing, as choosing the entry switches its check mark.
                        geprueft = a->isChecked();
                        waehlen(w, text);
                        return;
                    }
                }
                w->close();
            });
            u.rechtsklick(QStringLiteral("Stoerung"));
            QVERIFY(b.fertig());
            QCOMPARE(text, vorher ? QStringLiteral("Als Notfallinhalt entfernen")
                                  : QStringLiteral("Als Notfallinhalt markieren"));
            QCOMPARE(geprueft, vorher);
            QCOMPARE(u.t->medienobjektIstNotfall(id), !vorher);
        }
    }

    // The dialog's lists are stored; the chosen group filter survives the
    // rebuild and the search sees the new keywords at once.
    void schlagwoerterUndGruppen()
    {
        Umgebung u;
        const int id = u.objekt(QStringLiteral("Plakat"), Medientyp::Standbild, {QStringLiteral("Alt")},
                                {QStringLiteral("Notfall")});
        // A second object in the same group, without keywords. It must not match the search at the
        // end, even though the group filter lets it through.
        u.objekt(QStringLiteral("Anderes"), Medientyp::Standbild, {}, {QStringLiteral("Notfall")});
        u.gezeigt();
        auto* gruppe = u.kind<QComboBox>("gruppenFilter");
        gruppe->setCurrentIndex(gruppe->findText(QStringLiteral("Notfall")));
        QTest::keyClicks(u.kind<QLineEdit>("suchfeld"), QStringLiteral("sommer"));
        // The search finds nothing before the dialog, so the hit at the end can come only from the
        // new keywords.
        QCOMPARE(u.titel(), QStringList{});
        u.kind<QLineEdit>("suchfeld")->clear();

        Bediener b;
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Schlagwörter und Gruppen...")); });
        b.dann([](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d) {
                w->close();
                return;
            }
            // One text holds all keywords, separated by commas. The blanks after the commas must
            // not end up in the keywords, as the comparison below shows.
            d->findChild<QLineEdit*>(QStringLiteral("schlagwortFeld"))->setText(QStringLiteral("Sommer, alt, Fest"));
            auto* gruppen = d->findChild<QListWidget*>(QStringLiteral("gruppenListe"));
            for (int i = 0; i < gruppen->count(); ++i) {
                QListWidgetItem* e = gruppen->item(i);
                // Checks one more group and leaves the others as the dialog presented them, so
                // "Notfall" stays and two groups are expected.
                if (e->text() == QStringLiteral("Standard"))
                    e->setCheckState(Qt::Checked);
            }
            d->accept();
        });
        u.rechtsklick(QStringLiteral("Plakat"));
        QTRY_VERIFY(b.fertig());
        const MediaObject o = u.t->medienobjektLaden(id);
        // The field replaces the old keywords and keeps the spelling as typed: "alt" takes the
        // place of "Alt".
        QCOMPARE(o.tags, (QStringList{QStringLiteral("Sommer"), QStringLiteral("alt"), QStringLiteral("Fest")}));
        QCOMPARE(o.inhaltsgruppen.size(), 2);
        QVERIFY(o.inhaltsgruppen.contains(QStringLiteral("Standard")));
        QCOMPARE(gruppe->currentText(), QStringLiteral("Notfall"));
        QTest::keyClicks(u.kind<QLineEdit>("suchfeld"), QStringLiteral("sommer"));
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Plakat")});
    }

    // --- Renaming ----------------------------------------------------------------------

    void umbenennen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("bestaetigt");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("new title") << QStringLiteral("Neu") << true << QStringLiteral("Neu");
        // Titles are taken as typed, unlike folder names, which are trimmed and refused when
        // nothing is left.
        QTest::newRow("blanks are a title") << QStringLiteral("   ") << true << QStringLiteral("   ");
        QTest::newRow("empty is refused") << QString() << true << QStringLiteral("Alt");
        QTest::newRow("cancelled") << QStringLiteral("Neu") << false << QStringLiteral("Alt");
    }

    // F2 on the tab opens the dialog for the current item; the file keeps its path.
    void umbenennen()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, bestaetigt);
        QFETCH(QString, erwartet);
        Umgebung u;
        const int id = u.objekt(QStringLiteral("Alt"));
        MediaLibraryView& v = u.gezeigt();
        // The key acts on the current item, so there has to be one before F2 is sent.
        u.liste()->setCurrentIndex(u.zeileMitTitel(QStringLiteral("Alt")));
        Bediener b;
        QStringList dialog;
        b.dann(eingeben(eingabe, bestaetigt, &dialog));
        // Sent to the tab itself and not to the list, so the key must work wherever the focus is
        // within the tab.
        QTest::keyClick(&v, Qt::Key_F2);
        QVERIFY(b.fertig());
        QCOMPARE(dialog, (QStringList{QStringLiteral("Umbenennen"), QStringLiteral("Neuer Titel:"),
                                      QStringLiteral("Alt")}));
        QCOMPARE(u.t->medienobjektLaden(id).titel, erwartet);
        QCOMPARE(u.t->medienobjektLaden(id).dateipfad, QStringLiteral("/medien/Alt.dat"));
        // The list has to show the new title without a reload by the test.
        QCOMPARE(u.titel(), QStringList{erwartet});
    }

    // Marks, groups and keywords set since the list was loaded survive a
    // rename from that list.
    void umbenennenBehaeltSpaetereAenderungen()
    {
        Umgebung u;
        const int id = u.objekt(QStringLiteral("Alt"), Medientyp::Standbild, {QStringLiteral("eins")});
        u.gezeigt();
        // Changed in the database after the list was loaded, so modell still holds the object
        // unmarked and with the keyword "eins". Writing that copy back as a whole would undo both
        // changes.
        QVERIFY(u.t->medienobjektAlsNotfallMarkieren(id, true));
        u.t->medienobjektTagsSetzen(id, {QStringLiteral("zwei")});
        Bediener b;
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Umbenennen")); });
        b.dann(eingeben(QStringLiteral("Neu")));
        u.rechtsklick(QStringLiteral("Alt"));
        QTRY_VERIFY(b.fertig());
        const MediaObject o = u.t->medienobjektLaden(id);
        QCOMPARE(o.titel, QStringLiteral("Neu"));
        QVERIFY(u.t->medienobjektIstNotfall(id));
        // "zwei" is the later state; "eins" here would mean that the rename had saved the old copy
        // from the list.
        QCOMPARE(o.tags, QStringList{QStringLiteral("zwei")});
    }

    // Renaming an object that was deleted meanwhile writes nothing.
    void umbenennenGeloeschtesObjekt()
    {
        Umgebung u;
        const int id = u.objekt(QStringLiteral("Weg"));
        MediaLibraryView& v = u.gezeigt();
        u.liste()->setCurrentIndex(u.zeileMitTitel(QStringLiteral("Weg")));
        // The row is still in the list, so F2 opens the dialog for an object that no longer
        // exists.
        QVERIFY(u.t->medienobjektLoeschen(id));
        Bediener b;
        b.dann(eingeben(QStringLiteral("Neu")));
        QTest::keyClick(&v, Qt::Key_F2);
        QVERIFY(b.fertig());
        QVERIFY(u.t->medienobjekteLaden().isEmpty());
        // The attempt must also bring the list up to date, so the stale row is gone afterwards.
        QCOMPARE(u.titel(), QStringList{});
    }

    // --- Keys ----------------------------------------------------------------------------

    // A new binding for editing works at once, one for select-all after the
    // tab is built again.
    void tastenbelegung()
    {
        Umgebung u;
        for (int i = 0; i < 3; ++i)
            u.objekt(QStringLiteral("O%1").arg(i));
        // Stored before the tab is built, because this binding is read at construction.
        QVERIFY(u.t->shortcutBelegungSetzen(QStringLiteral("alles_markieren"), QStringLiteral("Strg+M")));
        MediaLibraryView& v = u.gezeigt();
        u.liste()->setFocus();
        QTest::keyClick(u.liste(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(u.liste()->selectionModel()->selectedIndexes().size(), 3);

        // Stored while the tab exists, and must work without building it again.
        QVERIFY(u.t->shortcutBelegungSetzen(QStringLiteral("eintrag_bearbeiten"), QStringLiteral("F3")));
        u.liste()->setCurrentIndex(u.zeileMitTitel(QStringLiteral("O1")));
        Bediener b;
        QStringList dialog;
        b.dann(eingeben(QStringLiteral("Neu"), false, &dialog));
        // F2 has lost its meaning and must do nothing. If it still opened the dialog, it would use
        // up the only step, and the dialog opened by F3 would be counted as unexpected.
        QTest::keyClick(&v, Qt::Key_F2);
        QTest::keyClick(&v, Qt::Key_F3);
        QVERIFY(b.fertig());
        QCOMPARE(b.unerwartet, 0);
        QCOMPARE(dialog.value(2), QStringLiteral("O1"));
    }

    // --- Folder menu ---------------------------------------------------------------------

    void ordnerMenue()
    {
        Umgebung u;
        const int a = u.t->medienordnerErstellen(QStringLiteral("Alt"), -1);
        u.objekt(QStringLiteral("Drin"), Medientyp::Standbild, {}, {}, a);
        u.gezeigt();
        Bediener b;
        QStringList eintraege;
        b.dann([&](QWidget* w) {
            eintraege = menueTexte(w);
            waehlen(w, QStringLiteral("Öffnen"));
        });
        // Opens the menu on a folder that is not open yet, so choosing "Öffnen" has a visible
        // effect: the list changes from the root to the folder's content.
        u.ordnerRechtsklick(a);
        QVERIFY(b.fertig());
        QCOMPARE(eintraege, (QStringList{QStringLiteral("Öffnen"), QStringLiteral("Umbenennen"),
                                         QStringLiteral("Löschen")}));
        QCOMPARE(u.modell.aktuellerOrdner(), a);
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Drin")});

        QStringList dialog;
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Umbenennen")); });
        // The blanks around the name are removed before it is stored, so "Neu" is expected.
        b.dann(eingeben(QStringLiteral("  Neu  "), true, &dialog));
        u.ordnerRechtsklick(a);
        QTRY_VERIFY(b.fertig());
        QCOMPARE(dialog, (QStringList{QStringLiteral("Ordner umbenennen"), QStringLiteral("Neuer Name:"),
                                      QStringLiteral("Alt")}));
        QCOMPARE(u.t->medienordnerEinzelnLaden(a).name, QStringLiteral("Neu"));
        // The tree must show the new name as well, not just the database.
        QCOMPARE(u.ordnerModell()->indexFuerOrdnerId(a).data().toString(), QStringLiteral("Neu"));

        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Umbenennen")); });
        // After trimming nothing is left, so the name stored before has to stay.
        b.dann(eingeben(QStringLiteral("   ")));
        u.ordnerRechtsklick(a);
        QTRY_VERIFY(b.fertig());
        QCOMPARE(u.t->medienordnerEinzelnLaden(a).name, QStringLiteral("Neu"));
    }

    void ordnerLoeschen_data()
    {
        // The first two columns are names that ordnerLoeschen() looks up in its table of folder
        // ids.
        QTest::addColumn<QString>("offen");
        QTest::addColumn<QString>("geloescht");
        QTest::addColumn<QString>("erwarteterPfad");
        QTest::newRow("the open folder") << "kind" << "kind" << "Bibliothek";
        // The open folder goes with its deleted parent.
        QTest::newRow("a parent of the open folder") << "kind" << "eltern" << "Bibliothek";
        // Deleting a folder outside the open path must leave the open folder and its list as they
        // are.
        QTest::newRow("another folder") << "kind" << "anderer"
                                        << pfadText({"Bibliothek", "eltern", "kind"});
    }

    void ordnerLoeschen()
    {
        QFETCH(QString, offen);
        QFETCH(QString, geloescht);
        QFETCH(QString, erwarteterPfad);
        Umgebung u;
        // Maps the names used in the data rows to the ids the database gave out. "eltern" has to
        // exist before "kind", which is created inside it.
        QHash<QString, int> ordner;
        ordner[QStringLiteral("eltern")] = u.t->medienordnerErstellen(QStringLiteral("eltern"), -1);
        ordner[QStringLiteral("kind")] = u.t->medienordnerErstellen(QStringLiteral("kind"), ordner["eltern"]);
        ordner[QStringLiteral("anderer")] = u.t->medienordnerErstellen(QStringLiteral("anderer"), -1);
        u.objekt(QStringLiteral("Im Kind"), Medientyp::Standbild, {}, {}, ordner["kind"]);
        u.objekt(QStringLiteral("In der Wurzel"));
        u.gezeigt();
        u.ordnerOeffnen(ordner[offen]);
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Im Kind")});

        Bediener b;
        Box box;
        b.dann([](QWidget* w) { waehlen(w, QStringLiteral("Löschen")); });
        b.dann(antworten(QMessageBox::Yes, &box));
        u.ordnerRechtsklick(ordner[geloescht]);
        QTRY_VERIFY(b.fertig());
        QCOMPARE(box.titel, QStringLiteral("Ordner löschen"));
        QCOMPARE(box.text, QStringLiteral("Ordner \"%1\" wirklich löschen?\n\nEnthaltene Dateien werden NICHT "
                                          "gelöscht, sondern wandern zurück ins Wurzelverzeichnis der Bibliothek. "
                                          "Unterordner werden mit gelöscht.")
                               .arg(geloescht));
        // The folder must have left the tree too, not only the database.
        QVERIFY(!u.ordnerModell()->indexFuerOrdnerId(ordner[geloescht]).isValid());
        QCOMPARE(u.pfad()->text(), erwarteterPfad);
        if (erwarteterPfad == QStringLiteral("Bibliothek")) {
            QCOMPARE(u.modell.aktuellerOrdner(), -1);
            // The media of the deleted folders went to the root.
            QCOMPARE(u.titel().size(), 2);
            QVERIFY(!u.kind<QPushButton>("nachObenKnopf")->isEnabled());
        } else {
            // Going back to the root after every deletion would fail here, because the operator's
            // place must be kept.
            QCOMPARE(u.modell.aktuellerOrdner(), ordner[offen]);
            QCOMPARE(u.titel(), QStringList{QStringLiteral("Im Kind")});
        }
    }

    // --- Drag and drop --------------------------------------------------------------------

    void ziehenAufOrdnerbaum()
    {
        Umgebung u;
        const int a = u.t->medienordnerErstellen(QStringLiteral("A"), -1);
        const int eins = u.objekt(QStringLiteral("Eins"));
        const int zwei = u.objekt(QStringLiteral("Zwei"));
        u.gezeigt();
        QWidget* ziel = u.baum()->viewport();
        const QPoint ueberA = u.baum()->visualRect(u.ordnerModell()->indexFuerOrdnerId(a)).center();
        // A point 5 pixels above the lower edge of the tree. The next line makes sure that no
        // folder lies there, since the drops onto empty space depend on it.
        const QPoint leer(5, ziel->height() - 5);
        QVERIFY(!u.baum()->indexAt(leer).isValid());

        // As the window system delivers a drop: enter first, which makes the
        // viewport the drop target, then the drop. True when both were taken.
        const auto ablegen = [ziel](const QPoint& wo, const QMimeData& daten) {
            QDragEnterEvent betreten(wo, Qt::MoveAction | Qt::CopyAction, &daten, Qt::LeftButton, {});
            // Starts out refused, so that an accepted event can only be the receiver's doing.
            betreten.ignore();
            QCoreApplication::sendEvent(ziel, &betreten);
            // When the entry is refused, no drop follows, just as the window system would not
            // deliver one.
            if (!betreten.isAccepted())
                return false;
            QDropEvent ablage(QPointF(wo), Qt::MoveAction | Qt::CopyAction, &daten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(ziel, &ablage);
            return ablage.isAccepted();
        };

        QMimeData daten;
        // The ids travel as text separated by commas. With ids 1 and 2 this reads "1,,x,2": the
        // empty part and the "x" have to be skipped, and both objects still move.
        daten.setData(MediaLibraryModel::MimeTypMedienobjektId,
                      QStringLiteral("%1,,x,%2").arg(eins).arg(zwei).toUtf8());
        QVERIFY(ablegen(ueberA, daten));
        QCOMPARE(u.t->medienobjektLaden(eins).ordnerId, a);
        QCOMPARE(u.t->medienobjektLaden(zwei).ordnerId, a);
        // The list shows the root, which both objects have just left, so it must have been
        // reloaded.
        QCOMPARE(u.titel(), QStringList{});

        // Empty tree space is the library root.
        u.ordnerOeffnen(a);
        QMimeData zurueck;
        zurueck.setData(MediaLibraryModel::MimeTypMedienobjektId, QByteArray::number(eins));
        QVERIFY(ablegen(leer, zurueck));
        // -1 stands for the root, which has no folder record.
        QCOMPARE(u.t->medienobjektLaden(eins).ordnerId, -1);
        QCOMPARE(u.titel(), QStringList{QStringLiteral("Zwei")});

        // A folder gone behind the tree's back refuses every move, and without
        // a successful move the list is not reloaded.
        SqlSonde s(u.t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM medienordner")));
        QSignalSpy zurueckgesetzt(&u.modell, &QAbstractItemModel::modelReset);
        // The tree still shows the folder, so the drop itself is accepted, but the move fails and
        // the object stays in the root.
        QVERIFY(ablegen(ueberA, zurueck));
        QCOMPARE(zurueckgesetzt.count(), 0);
        QCOMPARE(u.t->medienobjektLaden(eins).ordnerId, -1);

        // Other data is left to the tree, which takes none.
        QMimeData text;
        text.setText(QStringLiteral("hallo"));
        // Refused on entry already, so no drop is sent.
        QVERIFY(!ablegen(ueberA, text));
    }

    void dateienAblegen()
    {
        Umgebung u;
        const int ordner = u.t->medienordnerErstellen(QStringLiteral("Ziel"), -1);
        QTemporaryDir quelle;
        // Both files exist and can be read, so the file type is the only reason to turn them away.
        const QString fremd1 = quelle.filePath(QStringLiteral("a.xyz"));
        const QString fremd2 = quelle.filePath(QStringLiteral("b.qqq"));
        for (const QString& p : {fremd1, fremd2}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        // The image lies two levels down in the dropped folder and the file of no supported kind
        // one level down, so both show that the folder is walked through.
        QVERIFY(QDir(quelle.path()).mkpath(QStringLiteral("sammlung/unten")));
        QImage bild(8, 8, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(quelle.filePath(QStringLiteral("sammlung/unten/rot.png"))));
        QFile unbekannt(quelle.filePath(QStringLiteral("sammlung/liesmich.xyz")));
        QVERIFY(unbekannt.open(QIODevice::WriteOnly));
        unbekannt.close();

        MediaLibraryView& v = u.gezeigt();
        // The target for the import; the files are dropped on the tab, not on a folder.
        u.ordnerOeffnen(ordner);
        // Sends the events to the tab itself and reports whether both were accepted. The call
        // blocks while a box is open, so the answer must be queued before it.
        const auto ablegen = [&](const QList<QUrl>& urls) {
            QMimeData daten;
            daten.setUrls(urls);
            QDragEnterEvent betreten(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&v, &betreten);
            QDropEvent ablage(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&v, &ablage);
            return betreten.isAccepted() && ablage.isAccepted();
        };

        Bediener b;
        Box box;
        b.dann(antworten(QMessageBox::Ok, &box));
        QVERIFY(ablegen({QUrl::fromLocalFile(fremd1), QUrl::fromLocalFile(fremd2)}));
        QVERIFY(b.fertig());
        // Each file with its reason, and the kinds that are taken.
        QCOMPARE(box.titel, QStringLiteral("Nicht importiert"));
        QCOMPARE(box.text, QStringLiteral("2 Datei(en) wurden nicht importiert:\nAufgenommen werden ")
                                   + Importbericht::unterstuetzteArten()
                                   + QStringLiteral(".\n\n• a.xyz: Dateiart „.xyz“ wird nicht unterstützt\n"
                                                    "• b.qqq: Dateiart „.qqq“ wird nicht unterstützt"));

        // A web address imports nothing and says nothing; a folder brings all
        // its subfolders into the open folder and names its file of no
        // supported kind.
        Box ordnerBox;
        b.dann(antworten(QMessageBox::Ok, &ordnerBox));
        QVERIFY(ablegen({QUrl(QStringLiteral("https://example.org/bild.png")),
                         QUrl::fromLocalFile(quelle.filePath(QStringLiteral("sammlung")))}));
        QVERIFY(b.fertig());
        QVERIFY2(ordnerBox.text.endsWith(QStringLiteral("• liesmich.xyz: Dateiart „.xyz“ wird nicht unterstützt")),
                 qPrintable(ordnerBox.text));
        // The web address came in the same drop as the folder. An additional box for it would have
        // been counted here.
        QCOMPARE(b.unerwartet, 0);
        const QList<MediaObject> alle = u.t->medienobjekteLaden();
        // The image is the only one of the dropped files that can be imported.
        QCOMPARE(alle.size(), 1);
        // It belongs to the open folder, although it came from a subfolder of the dropped one.
        QCOMPARE(alle.first().ordnerId, ordner);
        QCOMPARE(u.titel().size(), 1);
    }

    // --- Live marker ------------------------------------------------------------------------

    void liveMarkierung()
    {
        Umgebung u;
        u.objekt(QStringLiteral("A"));
        MediaLibraryView& v = u.gezeigt();
        // Having no marker must be accepted, also before one was ever set.
        v.liveMarkierungSetzen(nullptr);
        LiveMarkierung markierung;
        v.liveMarkierungSetzen(&markierung);
        v.liveMarkierungSetzen(&markierung);   // a second call adds no second repaint
        v.liveMarkierungFarbeSetzen(QColor(Qt::green));
        // The marker goes by file path. This is the path that objekt() made from the title "A".
        markierung.setzen(QStringLiteral("/medien/A.dat"));
        QCoreApplication::processEvents();
        // The marked row is painted with the marker colour.
        const QImage bild = u.liste()->viewport()->grab().toImage();
        const QRect zeile = u.liste()->visualRect(u.zeileMitTitel(QStringLiteral("A")));
        bool gruen = false;
        // One pixel of exactly this colour is enough, so both loops stop at the first hit. The
        // test does not depend on where in the row the marker is drawn.
        for (int x = zeile.left(); x <= zeile.right() && !gruen; ++x) {
            for (int y = zeile.top(); y <= zeile.bottom() && !gruen; ++y)
                gruen = bild.pixelColor(x, y) == QColor(Qt::green);
        }
        QVERIFY(gruen);
    }
};

// Supplies main() with the application object that widgets need and runs the slots. The moc file
// included below is needed because a class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(TstMediaLibraryView)
#include "tst_medialibraryview.moc"
