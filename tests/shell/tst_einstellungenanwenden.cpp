// The stored settings applied to the operator's window and to the output
// window: module order and hidden modules, compact mode, tab bar, keys, and
// the output appliers with a real output window.
#include "media/mediaobject.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "shell/skin.h"

#include "steuerzentraletestmittel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

// Object names of the module pages in the order the window gives them when nothing is stored.
// gespeicherteReihenfolge derives its expected order from this list, so a new module or a changed
// default order has to be entered here too, along with the expected tab counts of 10 and 9 further
// down.
const QStringList eingebaut{"durchsuchen", "bibliothek", "bibel", "goldenervers", "lieder", "vermeldungen",
                            "zeit", "livequelle", "wettbewerb", "kalender"};

// Finds the tab widget by its object name, searching the whole child tree. The result is null if
// no such widget exists, and the callers dereference it directly, so a renamed object breaks
// almost the whole test run.
QTabWidget* reiter(QWidget* fenster)
{
    return fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
}

// Reads the order from the pages, not from the tab bar: QTabWidget moves its page along when a tab
// is moved, so index i is the page behind tab i. A module whose tab was taken out is missing from
// the result.
QStringList reiterfolge(QWidget* fenster)
{
    QStringList namen;
    QTabWidget* r = reiter(fenster);
    for (int i = 0; i < r->count(); ++i)
        namen << r->widget(i)->objectName();
    return namen;
}

// Index of a name in a stored comma list, e.g. 1 for "bibel" in "zeit,bibel". A missing name gives
// -1, so a comparison of two positions needs a check that at least one of them was really found.
int position(const QString& liste, const QString& name)
{
    return static_cast<int>(liste.split(QLatin1Char(',')).indexOf(name));
}

// Writes a small real picture file; QImage picks the format from the suffix of the name. The file
// lives as long as the folder object, which deletes its contents when it is destroyed.
QString bild(const QTemporaryDir& ordner, const QString& name)
{
    const QString pfad = ordner.filePath(name);
    QImage b(64, 36, QImage::Format_RGB32);
    b.fill(Qt::darkGreen);
    b.save(pfad);
    return pfad;
}

// The window-wide keys of the four assignable actions.
int fensterweiteTasten(QWidget* fenster)
{
    // The key of a push button set with setShortcut is no QShortcut child and is therefore not
    // counted here. A key registered twice counts twice, so a result of 4 also shows that repeated
    // applying left no duplicates behind.
    const QList<QKeySequence> tasten = {QKeySequence(QStringLiteral("B")), QKeySequence(QStringLiteral("Ctrl+Alt+N")),
                                        QKeySequence(QStringLiteral("Ctrl+Alt+S")),
                                        QKeySequence(QStringLiteral("Ctrl+Alt+A"))};
    int anzahl = 0;
    for (QShortcut* k : fenster->findChildren<QShortcut*>())
        anzahl += tasten.contains(k->key()) ? 1 : 0;
    return anzahl;
}

// Test bench around one control window. The window receives raw pointers into the test equipment,
// so it is declared last: members are destroyed in reverse order, and the window goes before the
// database, importer and models it points to.
struct Aufbau
{
    Aufbau() { QVERIFY(z.t.offen()); }
    // Separate from the constructor so that a test can store settings first and see what the
    // window makes of them while it is being built. Until this call the window pointer is null.
    void starten() { fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1); }
    // Asked for anew on each call instead of being kept, because ohneAusgabefenster deletes the
    // output window and then expects null here.
    DisplayWindow* ausgabe() const { return ausgabefenster(); }

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
};

} // namespace

// The tests share one pattern: store a value through the database in z.t, call
// einstellungenLiveAnwenden() on the open window, then read the result from the widgets or the
// output window. Each test builds its own Aufbau, so stored values do not pass from one to the
// next through the bench. What is held for the whole process, such as the active skin, does
// outlive a test.
class TstEinstellungenAnwenden : public QObject
{
    Q_OBJECT

private slots:
    // QSettings() takes its storage place from these two names, so they must be set before it is
    // constructed. The name of its own keeps clear() away from the settings of other programs, and
    // clearing removes what an earlier run left there.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_einstellungenanwenden"));
        QSettings().clear();
    }

    // The three strings differ only in noise: a repeated name, empty pieces between commas, and a
    // name no module has. They must lead to the same tab order.
    void gespeicherteReihenfolge_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("lieder vor bibel") << "lieder,bibel";
        QTest::newRow("bibel doppelt") << "lieder,bibel,bibel";
        QTest::newRow("unbekannte Namen und Lücken") << ",lieder,,gibtsnicht,bibel";
    }

    // Modules missing from the stored string follow the named ones in their built-in order. The
    // stored string must also come back unchanged, including duplicates and gaps, so a start that
    // wrote back a tidied list would fail here.
    void gespeicherteReihenfolge()
    {
        QFETCH(QString, gespeichert);
        Aufbau a;
        QVERIFY(a.z.t->modulReihenfolgeSetzen(gespeichert));
        a.starten();
        // Built by taking both names out and putting them in front, the last one prepended ending
        // up first: lieder, bibel, durchsuchen, bibliothek, goldenervers, vermeldungen and so on.
        QStringList erwartet = eingebaut;
        erwartet.removeOne(QStringLiteral("lieder"));
        erwartet.removeOne(QStringLiteral("bibel"));
        erwartet.prepend(QStringLiteral("bibel"));
        erwartet.prepend(QStringLiteral("lieder"));
        QCOMPARE(reiterfolge(a.fenster.get()), erwartet);
        // Restoring the order at the start stores nothing.
        QCOMPARE(a.z.t->modulReihenfolge(), gespeichert);
        // Every tab keeps its symbol and name after the moves.
        auto* leiste = qobject_cast<ModulReiterLeiste*>(reiter(a.fenster.get())->tabBar());
        QCOMPARE(leiste->reiterMitSymbol(), 10);
        QCOMPARE(leiste->tabToolTip(0), QStringLiteral("Lieder"));
    }

    // Hiding a module takes its tab out but must not lose its place in the stored order. The place
    // is kept relative to the visible neighbour before it, so it follows when that neighbour is
    // moved.
    void verstecktesModulBehaeltSeinenPlatz()
    {
        Aufbau a;
        a.starten();
        ControlWindow* f = a.fenster.get();
        QTabBar* leiste = reiter(f)->tabBar();
        // The operator moves a tab: the whole order is stored.
        leiste->moveTab(0, 1);
        QCOMPARE(a.z.t->modulReihenfolge(), QStringLiteral("bibliothek,durchsuchen,bibel,goldenervers,lieder,"
                                                           "vermeldungen,zeit,livequelle,wettbewerb,kalender"));

        QVERIFY(a.z.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, false));
        // Storing the visibility does not touch the open window; the tab goes at this call. The
        // page itself remains a child of the window, which is why it can still be found by name
        // below.
        f->einstellungenLiveAnwenden();
        QVERIFY(!reiterfolge(f).contains(QStringLiteral("wettbewerb")));
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("wettbewerb"))->isVisible());

        // Moving other tabs while it is hidden: it stays behind live source.
        leiste->moveTab(leiste->count() - 1, 0);
        // The index is looked up again because the move before shifted it. With nine visible tabs,
        // kalender goes from 8 to 0 and livequelle thereby from 7 to 8; moved to 2, the stored
        // order begins kalender, bibliothek, livequelle, wettbewerb, durchsuchen.
        leiste->moveTab(static_cast<int>(reiterfolge(f).indexOf(QStringLiteral("livequelle"))), 2);
        const QString gespeichert = a.z.t->modulReihenfolge();
        // Ten names although nine tabs are visible: the hidden module is written into the order as
        // well.
        QCOMPARE(gespeichert.split(QLatin1Char(',')).size(), 10);
        QCOMPARE(position(gespeichert, QStringLiteral("wettbewerb")), position(gespeichert, QStringLiteral("livequelle")) + 1);
        // Also rules out that the comparison above held by accident for a missing livequelle,
        // where -1 + 1 would be 0.
        QCOMPARE(position(gespeichert, QStringLiteral("livequelle")), 2);

        QVERIFY(a.z.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, true));
        f->einstellungenLiveAnwenden();
        const QStringList folge = reiterfolge(f);
        QCOMPARE(folge.indexOf(QStringLiteral("wettbewerb")), folge.indexOf(QStringLiteral("livequelle")) + 1);
        auto* modulLeiste = qobject_cast<ModulReiterLeiste*>(leiste);
        QCOMPARE(modulLeiste->reiterMitSymbol(), 10);
        QCOMPARE(leiste->tabToolTip(static_cast<int>(folge.indexOf(QStringLiteral("wettbewerb")))),
                 QStringLiteral("Wettbewerb"));
    }

    // The module travels as an int and is cast back in the test, so the enum needs no registration
    // as a metatype for the data column.
    void gezeigtesModulKommtAnsEnde_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("modul");
        QTest::addColumn<QString>("kennung");
        QTest::newRow("zuerst in der Reihenfolge") << "zeit,bibel" << int(Medientyp::Zeit) << "zeit";
        QTest::newRow("nicht in der Reihenfolge") << "bibel,lieder" << int(Medientyp::LiveQuelle) << "livequelle";
    }

    // Here the module is already hidden when the window is built, unlike in
    // verstecktesModulBehaeltSeinenPlatz, where it had a tab before. Shown for the first time, it
    // goes to the end even if the stored order names it first: with "zeit,bibel", zeit still
    // becomes the last tab.
    void gezeigtesModulKommtAnsEnde()
    {
        QFETCH(QString, gespeichert);
        QFETCH(int, modul);
        QFETCH(QString, kennung);
        Aufbau a;
        QVERIFY(a.z.t->modulReihenfolgeSetzen(gespeichert));
        QVERIFY(a.z.t->einstellungModulSichtbarSetzen(static_cast<Medientyp>(modul), false));
        a.starten();
        QVERIFY(!reiterfolge(a.fenster.get()).contains(kennung));
        QCOMPARE(reiterfolge(a.fenster.get()).size(), 9);
        QVERIFY(a.z.t->einstellungModulSichtbarSetzen(static_cast<Medientyp>(modul), true));
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(reiterfolge(a.fenster.get()).last(), kennung);
        QCOMPARE(a.fenster->ausblendbareModule().size(), 3);
    }

    // Compact mode works on whatever layouts hang below the window, so the test adds its own after
    // the start, with known numbers: one on a widget, one nested inside it, and one that leaves
    // its spacing to the style.
    void kompaktmodus()
    {
        Aufbau a;
        a.starten();
        auto* flaeche = new QWidget(a.fenster.get());
        auto* aussen = new QVBoxLayout(flaeche);
        // The order is left, top, right, bottom. In compact mode 9, 12, 6, 0 become 4, 5, 3, 0;
        // margins are thus not simply halved and rounded, which would give 5 and 6 for the first
        // two.
        aussen->setContentsMargins(9, 12, 6, 0);
        aussen->setSpacing(6);
        auto* innen = new QHBoxLayout();
        innen->setContentsMargins(0, 0, 0, 0);
        innen->setSpacing(5);
        aussen->addLayout(innen);
        auto* ohneAbstand = new QVBoxLayout(new QWidget(flaeche));
        // A spacing of -1 means "ask the style", and spacing() then returns the style's value.
        // That value depends on the platform, so it is read here and not written down as a fixed
        // number.
        ohneAbstand->setSpacing(-1);
        const int stilAbstand = ohneAbstand->spacing();

        QVERIFY(a.z.t->einstellungKompaktmodusSetzen(true));
        // The second pass must change nothing. If applying started from the current values, 9
        // would go to 4 and then shrink further; the original values have to be the basis each
        // time.
        for (int mal = 0; mal < 2; ++mal) {
            a.fenster->einstellungenLiveAnwenden();
            QCOMPARE(aussen->contentsMargins(), QMargins(4, 5, 3, 0));
            QCOMPARE(aussen->spacing(), 3);
            QCOMPARE(innen->spacing(), 3);
            QCOMPARE(innen->contentsMargins(), QMargins(0, 0, 0, 0));
            // Spacings are halved and rounded, so 5 becomes qRound(2.5) = 3, as for the nested
            // layout above. A style value of zero or less has nothing to halve and stays as it is.
            QCOMPARE(ohneAbstand->spacing(), stilAbstand <= 0 ? stilAbstand : qRound(stilAbstand / 2.0));
        }
        QVERIFY(a.z.t->einstellungKompaktmodusSetzen(false));
        // Switching off must bring back the exact originals. They cannot be computed from the
        // compact values, since spacings of 5 and 6 both became 3, so they must have been
        // remembered.
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(aussen->contentsMargins(), QMargins(9, 12, 6, 0));
        QCOMPARE(aussen->spacing(), 6);
        QCOMPARE(innen->spacing(), 5);
        QCOMPARE(ohneAbstand->spacing(), stilAbstand);
    }

    // Expected values are kept as ints so that enum values fit into plain columns. The last row
    // stores words that are not known for either setting: the position falls back to the top and
    // the display style to 0.
    void reiterleiste_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QString>("darstellung");
        QTest::addColumn<int>("erwarteteDarstellung");
        QTest::newRow("unten") << "unten" << int(QTabWidget::South) << "nur_symbole" << 1;
        QTest::newRow("links") << "links" << int(QTabWidget::West) << "nur_text" << 2;
        QTest::newRow("rechts") << "rechts" << int(QTabWidget::East) << "symbol_text" << 0;
        QTest::newRow("oben") << "oben" << int(QTabWidget::North) << "nur_text" << 2;
        QTest::newRow("unbekannt") << "quer" << int(QTabWidget::North) << "bunt" << 0;
    }

    void reiterleiste()
    {
        QFETCH(QString, lage);
        QFETCH(int, erwartet);
        QFETCH(QString, darstellung);
        QFETCH(int, erwarteteDarstellung);
        Aufbau a;
        a.starten();
        // From another position, so that the step has something to change.
        reiter(a.fenster.get())->setTabPosition(QTabWidget::East);
        QVERIFY(a.z.t->einstellungReiterleisteSetzen(lage, darstellung));
        // Stored as a percentage and handed to the output window as a factor, so 60 must arrive as
        // 0.6.
        QVERIFY(a.z.t->einstellungTextFlaechenanteilSetzen(60));
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(int(reiter(a.fenster.get())->tabPosition()), erwartet);
        auto* leiste = qobject_cast<ModulReiterLeiste*>(reiter(a.fenster.get())->tabBar());
        QCOMPARE(int(leiste->aktuelleDarstellung()), erwarteteDarstellung);
        QCOMPARE(a.ausgabe()->textFlaechenanteilFaktor(), 0.6);
    }

    // Covers both kinds of keys: the one bound to the live button, visible in its tool tip, and
    // the window-wide ones held as QShortcut children. Keys are stored in German spelling, so
    // "Strg+L" has to become the key sequence Ctrl+L.
    void tasten()
    {
        Aufbau a;
        a.starten();
        ControlWindow* f = a.fenster.get();
        auto* live = f->findChild<QPushButton*>(QStringLiteral("gemeinsamLiveAnzeigen"));
        // The caption leaves the key to the first line of the tool tip.
        QCOMPARE(live->text(), QStringLiteral("Live anzeigen"));
        QCOMPARE(live->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Live anzeigen (F5)"));
        QCOMPARE(fensterweiteTasten(f), 4);

        // Stored while the window is open: effective at the next apply step.
        QVERIFY(a.z.t->shortcutBelegungSetzen(QStringLiteral("live_anzeigen"), QStringLiteral("Strg+L")));
        QCOMPARE(live->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Live anzeigen (F5)"));
        // Applied twice on purpose: new shortcuts must replace the old ones. If they were added
        // each time, the count of window-wide keys below would rise above 4.
        f->einstellungenLiveAnwenden();
        f->einstellungenLiveAnwenden();
        QCOMPARE(live->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Live anzeigen (Strg+L)"));
        QCOMPARE(live->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(fensterweiteTasten(f), 4);

        // Key presses are sent to the native window, which exists only once the window has been
        // shown; hence the wait before windowHandle() is used.
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f, 60000));
        // The button's function may not be there yet; its key is.
        live->setEnabled(true);
        QSignalSpy gedrueckt(live, &QPushButton::clicked);
        // On the offscreen platform every window shown takes the activation,
        // even one drawn only off screen (a preview), whenever its turn comes:
        // the control window takes it back, as a click on it would, and the
        // key is pressed again until it reached the active control window.
        QTRY_VERIFY_WITH_TIMEOUT((f->activateWindow(), QTest::keyClick(f->windowHandle(), Qt::Key_L, Qt::ControlModifier),
                                  !gedrueckt.isEmpty()),
                                 60000);
        QCOMPARE(gedrueckt.size(), 1);

        // A window-wide key moved elsewhere follows too.
        QVERIFY(a.z.t->shortcutBelegungSetzen(QStringLiteral("black_screen"), QStringLiteral("Strg+Alt+B")));
        f->einstellungenLiveAnwenden();
        // One of the four counted keys was given up for the new one, so 3 remain. The old key must
        // really be gone and not just be joined by the new one, which has to occur exactly once.
        QCOMPARE(fensterweiteTasten(f), 3);
        int neu = 0;
        for (QShortcut* k : f->findChildren<QShortcut*>())
            neu += k->key() == QKeySequence(QStringLiteral("Ctrl+Alt+B")) ? 1 : 0;
        QCOMPARE(neu, 1);
    }

    // Pins the complete sequence of the apply run. A step that is added, removed or moved in the
    // control window has to be changed at the same place in this list.
    void schritteInIhrerReihenfolge()
    {
        Aufbau a;
        a.starten();
        QStringList protokoll;
        a.fenster->anwendeprotokollSetzen(&protokoll);
        a.fenster->einstellungenLiveAnwenden();
        // The window holds a pointer to the local list, and the list is destroyed before the
        // window because it was declared later. Detaching it here keeps the window from writing to
        // a dead list.
        a.fenster->anwendeprotokollSetzen(nullptr);
        QCOMPARE(protokoll, (QStringList{"anzeigeErneuern",
                                         "darstellungsartAktualisieren",
                                         "vorschauAktualisieren",
                                         "skinAnwenden",
                                         "uhrSichtbarkeitAktualisieren",
                                         "belegbareShortcutsNeuLaden",
                                         "hintergrundAufDisplayWindowAnwenden",
                                         "bibeltextSchriftEinstellungenAufDisplayWindowAnwenden",
                                         "liedtextEinstellungenAufDisplayWindowAnwenden",
                                         "vermeldungEinstellungenAnwenden",
                                         "zeitEinstellungenAufDisplayWindowAnwenden",
                                         "kalenderEinstellungenAufDisplayWindowAnwenden",
                                         "designsetAufDisplayWindowAnwenden",
                                         "uebergangseffektAufDisplayWindowAnwenden",
                                         "blackScreenBildSetzen",
                                         "oberflaecheneinstellungenAnwenden",
                                         "modulReiterAktualisieren",
                                         "modulSichtbarkeitAktualisieren"}));
    }

    // With the output window gone, applying must still carry through the steps that concern the
    // operator's window: skin, button keys, tab bar and module visibility. Steps for the output
    // must cope with its absence.
    void ohneAusgabefenster()
    {
        Aufbau a;
        a.starten();
        ControlWindow* f = a.fenster.get();
        delete a.ausgabe();
        QVERIFY(!a.ausgabe());
        QVERIFY(a.z.t->einstellungErscheinungsbildSetzen(QStringLiteral("dunkel")));
        QVERIFY(a.z.t->shortcutBelegungSetzen(QStringLiteral("stop"), QStringLiteral("Strg+Alt+L")));
        QVERIFY(a.z.t->einstellungReiterleisteSetzen(QStringLiteral("unten"), QStringLiteral("nur_symbole")));
        QVERIFY(a.z.t->einstellungModulSichtbarSetzen(Medientyp::Zeit, false));
        f->einstellungenLiveAnwenden();
        QCOMPARE(SkinManager::aktiv().id, QStringLiteral("dunkel"));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("gemeinsamStop"))->toolTip().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Bild leeren (Strg+Alt+L)"));
        // Still 4, because the changed key belongs to the stop button and not to the window-wide
        // shortcuts.
        QCOMPARE(fensterweiteTasten(f), 4);
        QCOMPARE(reiter(f)->tabPosition(), QTabWidget::South);
        QVERIFY(!reiterfolge(f).contains(QStringLiteral("zeit")));
        // The active skin is read through a static call and is not tied to this window, so the
        // light one is put back for the tests that follow.
        QVERIFY(a.z.t->einstellungErscheinungsbildSetzen(QStringLiteral("hell")));
        f->einstellungenLiveAnwenden();
    }

    // Walks down the sources of the background one by one: the media object of the active
    // playlist, then the general file, then nothing. A playlist object whose file is missing still
    // counts as a choice and blocks the general file; only removing its row opens the way to it.
    void hintergrund()
    {
        // Declared before the test bench, so the pictures stay on disk until the window that may
        // show them is gone.
        QTemporaryDir ordner;
        Aufbau a;
        const QString allgemein = bild(ordner, QStringLiteral("allgemein.png"));
        const QString eigenes = bild(ordner, QStringLiteral("eigenes.png"));
        QVERIFY(a.z.t->einstellungHintergrundDateipfadSetzen(allgemein));
        const int playlist = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        // Stored before the start so that the playlist editor opens this playlist by itself. Its
        // own background applies because it is the active one.
        QVERIFY(a.z.t->einstellungLetztePlaylistIdSetzen(playlist));
        MediaObject objekt;
        objekt.medientyp = Medientyp::Standbild;
        objekt.dateipfad = eigenes;
        objekt.titel = QStringLiteral("eigenes");
        const int objektId = a.z.t->medienobjektEinfuegen(objekt);
        QVERIFY(objektId >= 0);
        QVERIFY(a.z.t->playlistHintergrundMedienobjektSetzen(playlist, objektId));
        a.starten();
        QCOMPARE(a.fenster->findChild<PlaylistEditorView*>()->aktivePlaylistId(), playlist);
        QCOMPARE(a.ausgabe()->hintergrundObjekt().dateipfad, eigenes);
        QCOMPARE(a.ausgabe()->hintergrundObjekt().medientyp, Medientyp::Standbild);
        // The title is the file name, not the title "eigenes" stored with the media object: the
        // background object carries over path and kind but not this field.
        QCOMPARE(a.ausgabe()->hintergrundObjekt().titel, QStringLiteral("eigenes.png"));

        // The playlist's own file went: no picture, not the general one.
        QVERIFY(QFile::remove(eigenes));
        a.fenster->einstellungenLiveAnwenden();
        QVERIFY(a.ausgabe()->hintergrundObjekt().dateipfad.isEmpty());
        QCOMPARE(a.ausgabe()->hintergrundObjekt().id, -1);

        // Its media row went: the general background.
        QVERIFY(a.z.t->medienobjektLoeschen(objektId));
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(a.ausgabe()->hintergrundObjekt().dateipfad, allgemein);

        // The general file went too: an object without path of no kind.
        QVERIFY(QFile::remove(allgemein));
        a.fenster->einstellungenLiveAnwenden();
        const MediaObject leer = a.ausgabe()->hintergrundObjekt();
        QCOMPARE(leer.id, -1);
        QVERIFY(leer.dateipfad.isEmpty());
        QCOMPARE(int(leer.medientyp), 14);
    }

    // Applying settings may change the stored background at any time but must not disturb what the
    // audience sees. The test goes through standard state, a picture on the output and black
    // screen in turn, alternating between two files so that each apply has a real change to make.
    void anwendenLaesstDieAnzeigeStehen()
    {
        QTemporaryDir ordner;
        Aufbau a;
        a.starten();
        DisplayWindow* ausgabe = a.ausgabe();
        const QString erster = bild(ordner, QStringLiteral("erster.png"));
        const QString zweiter = bild(ordner, QStringLiteral("zweiter.png"));
        const QString inhalt = bild(ordner, QStringLiteral("inhalt.png"));

        // Standard state: the new background shows at once.
        ausgabe->standardzustandAnzeigen();
        QVERIFY(a.z.t->einstellungHintergrundDateipfadSetzen(erster));
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(ausgabe->hintergrundObjekt().dateipfad, erster);
        QVERIFY(ausgabe->zeigtStandardzustand());

        // A picture on the output stays there.
        MediaObject objekt;
        objekt.medientyp = Medientyp::Standbild;
        objekt.dateipfad = inhalt;
        ausgabe->medienobjektAnzeigen(objekt, 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(!ausgabe->zeigtStandardzustand());
        // Created after the picture was put on the output, so that showing it is not counted and a
        // size of 0 speaks for the apply step alone.
        QSignalSpy gewechselt(ausgabe, &DisplayWindow::inhaltGewechselt);
        QVERIFY(a.z.t->einstellungHintergrundDateipfadSetzen(zweiter));
        a.fenster->einstellungenLiveAnwenden();
        QVERIFY(!ausgabe->zeigtStandardzustand());
        QCOMPARE(gewechselt.size(), 0);
        QCOMPARE(ausgabe->hintergrundObjekt().dateipfad, zweiter);

        // During black screen the changed background is stored, not shown.
        ausgabe->schwarzSchalten();
        QVERIFY(a.z.t->einstellungHintergrundDateipfadSetzen(erster));
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(ausgabe->hintergrundObjekt().dateipfad, erster);
        // Black screen is a state of its own; falling back to the standard state here would mean
        // that applying had lifted it.
        QVERIFY(!ausgabe->zeigtStandardzustand());
    }

    // First valid values, which must arrive unchanged, then unusable ones. The two kinds of colour
    // differ there: an invalid reference colour stays invalid on the output, while an invalid text
    // colour is read back as white.
    void textfarbenUndUebergang()
    {
        Aufbau a;
        a.starten();
        DisplayWindow* ausgabe = a.ausgabe();
        QVERIFY(a.z.t->einstellungBibeltextTextfarbeSetzen(QStringLiteral("#123456")));
        QVERIFY(a.z.t->einstellungBibeltextReferenzFarbeSetzen(QStringLiteral("#654321")));
        QVERIFY(a.z.t->einstellungLiedtextTextfarbeSetzen(QStringLiteral("#ABCDEF")));
        QVERIFY(a.z.t->einstellungUebergangseffektTypSetzen(QStringLiteral("wipe")));
        QVERIFY(a.z.t->einstellungStandardUebergangsdauerSetzen(800));
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(ausgabe->bibeltextTextfarbe(), QColor(QStringLiteral("#123456")));
        QCOMPARE(ausgabe->bibeltextReferenzDarstellung().farbe, QColor(QStringLiteral("#654321")));
        QCOMPARE(ausgabe->liedtextTextfarbe(), QColor(QStringLiteral("#ABCDEF")));
        QCOMPARE(ausgabe->uebergangseffektTyp(), QStringLiteral("wipe"));
        QCOMPARE(ausgabe->uebergangsdauerMs(), 800);

        // Empty reference colour: like the verse text (invalid). Unparsable
        // text colours: invalid, which the output replaces by its white.
        QVERIFY(a.z.t->einstellungBibeltextReferenzFarbeSetzen(QString()));
        QVERIFY(a.z.t->einstellungBibeltextTextfarbeSetzen(QStringLiteral("kein Blau")));
        // Two hex digits match none of the forms QColor accepts after "#", the shortest having
        // three, so this yields an invalid colour just like the unknown name above.
        QVERIFY(a.z.t->einstellungLiedtextTextfarbeSetzen(QStringLiteral("#12")));
        a.fenster->einstellungenLiveAnwenden();
        QVERIFY(!ausgabe->bibeltextReferenzDarstellung().farbe.isValid());
        QCOMPARE(ausgabe->bibeltextTextfarbe(), QColor(Qt::white));
        QCOMPARE(ausgabe->liedtextTextfarbe(), QColor(Qt::white));
    }

    // An unknown design set must be reported once in the log and leave the output without any set.
    // Applying with none chosen must stay silent.
    void designset()
    {
        Aufbau a;
        a.starten();
        // Counts the marker in the whole log, which may already hold entries from the start of the
        // window. The checks therefore compare with the count taken beforehand and not with fixed
        // numbers.
        const auto zeilen = [&a] {
            return static_cast<int>(a.z.betriebsprotokoll().count(QStringLiteral("[Designset]")));
        };
        const int vorher = zeilen();
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(zeilen(), vorher);

        QVERIFY(a.z.t->einstellungAusgabeDesignsetSetzen(QStringLiteral("gibtsnicht"), QString()));
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(zeilen(), vorher + 1);
        QVERIFY(a.ausgabe()->aktuellerDesignsetStil().id.isEmpty());
        QVERIFY(!a.ausgabe()->designsetAktiv());
    }
};

// Widgets need a QApplication, and it must exist before the first window is built and outlive the
// test object. The return value of qExec becomes the exit code, 0 if nothing failed. The moc
// include below is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstEinstellungenAnwenden test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_einstellungenanwenden.moc"
