/*
 * Exercises the control window through Qt Test: real ControlWindow objects are built on a test
 * database, driven through menus, buttons, signals and closing, and checked by what shows on
 * screen, in the database, in the log file or in QSettings. Each test sets up its own Laufzeug,
 * which supplies the database, importer, library model and displays the constructor takes. The
 * constructor's last argument is the id of the recorded program run; -1 stands for a window
 * without one. QSettings, the message handler, the sound probe and the memory source belong to the
 * whole process, so a change to them reaches beyond the test making it.
 */
#include "app/selbstueberwachung.h"
#include "media/medialibraryview.h"
#include "output/displaywindow.h"
#include "output/tonpruefung.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"
#include "shell/modulreiterleiste.h"
#include "shell/skin.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/tonpruefungsofort.h"

#include "steuerzentraletestmittel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Steuerzentraletest;

namespace {

// Reads the whole log from the test database's folder. A file that cannot be opened gives an empty
// string, so callers see a log without entries and not an error.
QString betriebsprotokoll(const TestDatenbank& t)
{
    QFile f(QDir(t.ordner()).filePath(QStringLiteral("betriebsprotokoll.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Holds the messages caught by meldungMerken(). A message handler is a plain function pointer and
// can capture nothing, so the list has to live outside the test. It lasts for the whole process,
// which is why a test clears it before listening.
QStringList& meldungen()
{
    static QStringList liste;
    return liste;
}

// Keeps the text alone and passes nothing on, so while this handler is installed messages do not
// reach the one Qt Test uses. Install it for the shortest stretch possible and put the previous
// one back.
void meldungMerken(QtMsgType, const QMessageLogContext&, const QString& text)
{
    meldungen() << text;
}

// Turns a UTC time as the database stores it into the local form the operator reads, so the
// expected texts hold in any time zone. One hour ahead of UTC, "2026-03-01 08:00:00" becomes
// "01.03.2026, 09:00".
QString lokalerStart(const char* utc)
{
    QDateTime zeit = QDateTime::fromString(QString::fromLatin1(utc), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The parsed value counts as local time at first. This relabels it as UTC without moving the
    // digits; otherwise toLocalTime() would have nothing to convert.
    zeit.setTimeSpec(Qt::UTC);
    return zeit.toLocalTime().toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table for the slot of the same name, which then runs once per row with a Laufzeug of its own.
class TstControlWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program speaks German unless the interface is set otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("de")));
        // These two names decide where a default-constructed QSettings reads and writes, so they
        // must be set before the clear() below. Clearing drops a geometry left by an earlier run,
        // which would otherwise replace the window's initial size.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_controlwindow"));
        QSettings().clear();
    }

    // Checks the window as the constructor leaves it. It is never shown here, so no layout pass or
    // window system has changed the values compared.
    void aufbau()
    {
        Laufzeug z;
        TestDatenbank& t = z.t;
        QVERIFY(t.offen());
        ControlWindow fenster(&t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Lumenvia - Steuerzentrale"));
        QCOMPARE(fenster.size(), QSize(1200, 700));
        QVERIFY(!fenster.isVisible());

        // The output window exists from the start, hidden and on its own.
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(ausgabe);
        QVERIFY(!ausgabe->isVisible());
        // Without a parent the output window is a top-level window outside the control window's
        // object tree. A findChild() on fenster cannot reach it, hence the helper
        // ausgabefenster().
        QVERIFY(!ausgabe->parentWidget());

        // Playback panel, playlist tab and module area side by side; the
        // module area grows twice as fast as each of the others.
        auto* splitter = qobject_cast<QSplitter*>(fenster.centralWidget());
        QVERIFY(splitter);
        QCOMPARE(splitter->count(), 3);
        QList<int> dehnung;
        // QSplitter keeps a stretch factor in the size policy of the child widget, so it is read
        // back from there. With 1, 1, 2, extra width of 400 pixels goes out as roughly 100, 100
        // and 200.
        for (int i = 0; i < splitter->count(); ++i)
            dehnung << splitter->widget(i)->sizePolicy().horizontalStretch();
        QCOMPARE(dehnung, (QList<int>{1, 1, 2}));
        QVERIFY(qobject_cast<WiedergabeSteuerungView*>(splitter->widget(0)));
        QVERIFY(splitter->widget(0)->findChild<QFrame*>(QStringLiteral("ausgangSchalter")));
        QVERIFY(qobject_cast<PlaylistEditorView*>(splitter->widget(1)));
        QVERIFY(splitter->widget(2)->findChild<QTabWidget*>(QStringLiteral("modulReiter")));
        // Only the first two columns are checked as panels. A style sheet can select them by the
        // dynamic property "flaeche", and a plain QWidget subclass needs WA_StyledBackground for a
        // style sheet background to be painted at all.
        for (int i : {0, 1}) {
            QCOMPARE(splitter->widget(i)->property("flaeche").toString(), QStringLiteral("panel"));
            QVERIFY(splitter->widget(i)->testAttribute(Qt::WA_StyledBackground));
        }
        QCOMPARE(splitter->handleWidth(), 8);
        QCOMPARE(splitter->contentsMargins(), QMargins(8, 6, 8, 4));
    }

    // The setting has to be in the database before the window is built, because the skin is
    // expected to be active as soon as the constructor returns. The skin colours the application's
    // palette, which widgets inherit, so the output window must hold a palette of its own to stay
    // out of it.
    void skinUndAusgabepalette()
    {
        Laufzeug z;
        QVERIFY(z.t->einstellungErscheinungsbildSetzen(QStringLiteral("dunkel")));
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        QCOMPARE(SkinManager::aktiv().id, QStringLiteral("dunkel"));
        QVERIFY(!fenster.styleSheet().isEmpty());
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 SkinManager::palette(SkinManager::aktiv()).color(QPalette::Window));
        // The audience never sees the operator's colours.
        const QPalette standard = QApplication::style()->standardPalette();
        DisplayWindow* ausgabe = ausgabefenster();
        QVERIFY(ausgabe);
        // A palette stores its colours separately for each group, and a window without focus is
        // drawn with the inactive ones. Checking the active group alone would miss a skin colour
        // showing up there.
        for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole rolle : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                                     QPalette::Text, QPalette::Button, QPalette::Highlight})
                QCOMPARE(ausgabe->palette().color(gruppe, rolle), standard.color(gruppe, rolle));
        }
        // Makes sure the comparisons above mean something: if the dark skin and the standard
        // palette had the same window colour, an output window that inherited the skin could pass
        // unnoticed.
        QVERIFY(ausgabe->palette().color(QPalette::Window) != QApplication::palette().color(QPalette::Window));
        QVERIFY(z.t->einstellungErscheinungsbildSetzen(QStringLiteral("hell")));
    }

    // Pins the order of the modules twice, by object name and by caption. The captions are read
    // from the tab tool tips, since the visible text sits in a label inside each tab's left-hand
    // button.
    void modulreiter()
    {
        Laufzeug z;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        auto* reiter = fenster.findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        QVERIFY(reiter);
        QStringList namen;
        QStringList beschriftungen;
        for (int i = 0; i < reiter->count(); ++i) {
            namen << reiter->widget(i)->objectName();
            beschriftungen << reiter->tabBar()->tabToolTip(i);
        }
        QCOMPARE(namen, (QStringList{"durchsuchen", "bibliothek", "bibel", "goldenervers", "lieder", "vermeldungen",
                                     "zeit", "livequelle", "wettbewerb", "kalender"}));
        QCOMPARE(beschriftungen, (QStringList{"Durchsuchen", "Bibliothek", "Bibel", "Goldener Vers", "Lieder",
                                              "Vermeldungen", "Countdown", "Live-Quelle", "Wettbewerb", "Kalender"}));
        QVERIFY(qobject_cast<MediaLibraryView*>(reiter->widget(1)));
        // Every tab draws its module's symbol, the current one in the skin's
        // colour for it.
        auto* leiste = qobject_cast<ModulReiterLeiste*>(reiter->tabBar());
        QVERIFY(leiste);
        QCOMPARE(leiste->reiterMitSymbol(), 10);
        const QString aktiv = SkinManager::aktiv().farbe(QStringLiteral("reiter_aktiv")).name();
        // The label is reached through the widget placed on the current tab. Its style sheet is
        // searched for the colour as name() spells it, so the sheet has to write the colour in the
        // same form.
        auto* name = leiste->tabButton(leiste->currentIndex(), QTabBar::LeftSide)->findChild<QLabel*>("modulText");
        QVERIFY2(name->styleSheet().contains(aktiv), qPrintable(name->styleSheet()));
        // Bold too, unless the tabs closed up to the end, where the colour
        // alone marks it and the names keep the room bold ones would take.
        QCOMPARE(name->font().weight(),
                 leiste->verdichtung() == ModulReiterLeiste::Verkleinert ? QFont::Normal : QFont::Bold);
        QVERIFY(reiter->tabBar()->isMovable());
        QCOMPARE(reiter->tabBar()->toolTip(),
                 QStringLiteral("Reiter lassen sich mit der Maus in eine andere Reihenfolge ziehen."));
    }

    // One row per shared button. The last column holds only the beginning of the tool tip, so text
    // behind it can change without touching this table, while the caption, the key and the first
    // lines are fixed.
    void gemeinsameKnoepfe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<QString>("tooltipAnfang");

        // The caption leaves the key to the tool tip's first line; a
        // description follows on the next.
        QTest::newRow("Playlist") << "gemeinsamZurPlaylist" << "playlist" << "Zur Playlist hinzufügen" << "F4"
                                  << "Zur Playlist hinzufügen (F4)";
        QTest::newRow("Live") << "gemeinsamLiveAnzeigen" << "live" << "Live anzeigen" << "F5"
                              << "Live anzeigen (F5)";
        QTest::newRow("Stop") << "gemeinsamStop" << "stop" << "Bild leeren" << "F6"
                              << "Bild leeren (F6)\nLeert das Bild auf dem Beamer: Er zeigt danach das Standardbild";
        QTest::newRow("Export") << "gemeinsamScreenExport" << "export" << "Screen-Export" << "F9"
                                << "Screen-Export (F9)\nAktuelle Anzeige als Bilddatei sichern - funktioniert auch "
                                   "ohne aktiven LUVO.";
        QTest::newRow("Bauchbinde") << "gemeinsamBauchbinde" << "bauchbinde" << "Bauchbinde EINblenden" << "F10"
                                    << "Bauchbinde EINblenden (F10)\nInhalt des aktiven Moduls über das laufende "
                                       "Bild legen.";
    }

    // Checks one button per row, first its properties and then its place. The window is shown only
    // for the second part, because the positions come from the layout and are not settled before
    // that.
    void gemeinsameKnoepfe()
    {
        QFETCH(QString, name);
        QFETCH(QString, aktion);
        QFETCH(QString, text);
        QFETCH(QString, taste);
        QFETCH(QString, tooltipAnfang);
        Laufzeug z;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        auto* knopf = fenster.findChild<QPushButton*>(name);
        QVERIFY(knopf);
        QCOMPARE(knopf->property("aktion").toString(), aktion);
        QCOMPARE(knopf->text(), text);
        QCOMPARE(knopf->shortcut(), QKeySequence(taste));
        QVERIFY2(knopf->toolTip().startsWith(tooltipAnfang), qPrintable(knopf->toolTip()));

        // In reading order above the module tabs: right of the one before in
        // the same row, or in a row below it.
        const QStringList reihe{"gemeinsamZurPlaylist", "gemeinsamLiveAnzeigen", "gemeinsamStop",
                                "gemeinsamScreenExport", "gemeinsamBauchbinde"};
        // The first button has none before it and is compared with itself: index 0 gives qMax(0,
        // -1) = 0, and equal positions pass the check below. For "gemeinsamScreenExport", index 3,
        // the neighbour is "gemeinsamStop".
        auto* davor = fenster.findChild<QPushButton*>(reihe.at(qMax(0, reihe.indexOf(name) - 1)));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Both points are mapped into the window, because positions relative to different parent
        // widgets could not be compared.
        const QPoint vorher = davor->mapTo(&fenster, QPoint());
        const QPoint hier = knopf->mapTo(&fenster, QPoint());
        QVERIFY(vorher.y() == hier.y() ? vorher.x() <= hier.x() : vorher.y() < hier.y());
        auto* reiter = fenster.findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        QVERIFY(knopf->mapTo(&fenster, QPoint()).y() < reiter->mapTo(&fenster, QPoint()).y());
    }

    // gemeinsameKnoepfe() checks how this tool tip begins; this checks how it ends. The empty line
    // between the two paragraphs is part of the expected text.
    void stopTooltipHatZweiAbsaetze()
    {
        Laufzeug z;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        const QString tipp = fenster.findChild<QPushButton*>(QStringLiteral("gemeinsamStop"))->toolTip();
        QVERIFY(tipp.endsWith(QStringLiteral("Esc tut dasselbe.\n\nEine laufende Playlist schaltet danach nicht "
                                             "weiter, sie bleibt an ihrem Eintrag stehen. Anhalten und an den "
                                             "Anfang: der Knopf ⏹ in der Wiedergabe.")));
    }

    // Writes the whole menu bar out as one list of strings and compares it in a single step, so an
    // entry that is missing, added, moved or disabled shows up as a difference. After that it
    // triggers three of the entries.
    void menues()
    {
        Laufzeug z;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        // Each menu as its entries; "—" a separator, ">" opens a sub-menu,
        // "*" marks an entry that can be chosen now.
        QStringList gesehen;
        // A std::function and not auto, because the lambda calls itself for sub-menus. Each level
        // adds two spaces: "Darstellung" is written as "  >Darstellung" and its first entry as "
        // *Bibeltext...". A sub-menu's own line carries no star, whether it is enabled or not.
        std::function<void(QMenu*, const QString&)> aufschreiben = [&](QMenu* menue, const QString& einzug) {
            for (QAction* a : menue->actions()) {
                if (a->isSeparator())
                    gesehen << einzug + QStringLiteral("—");
                else if (a->menu()) {
                    gesehen << einzug + QStringLiteral(">") + a->text();
                    aufschreiben(a->menu(), einzug + QStringLiteral("  "));
                } else
                    gesehen << einzug + (a->isEnabled() ? QStringLiteral("*") : QString()) + a->text();
            }
        };
        for (QAction* a : fenster.menuBar()->actions()) {
            gesehen << a->text();
            aufschreiben(a->menu(), QStringLiteral("  "));
        }
        const QStringList erwartet{
            "&Datei", "  *Dateien importieren...", "  *Ordner importieren...", "  —",
            "  *Bibelübersetzungen verwalten...", "  *Liederbücher verwalten...", "  —", "  *Beenden",
            "&Einstellungen", "  *Alle Einstellungen...", "  —", "  *Allgemein...", "  *Bibliothek und Daten...",
            "  *Anzeige...", "  *Tastenkombinationen...", "  —", "  >Darstellung", "    *Bibeltext...",
            "    *Liedtext...", "    *Vermeldungen...", "    *Kalender...", "    *Goldener Vers...", "  *Bauchbinde...",
            "  *Screen-Export...",
            "&Werkzeuge", "  *Bibliothek prüfen...", "  *Ordner abgleichen...", "  *Fundbüro...",
            "&Hilfe", "  *Bedienungsanleitung anzeigen...", "  —", "  *Über Lumenvia..."};
        QCOMPARE(gesehen, erwartet);

        // Returns the first action with exactly this text, or null. The callers use the result
        // without checking it, so a text changed in the menu has to be changed here as well.
        const auto eintrag = [&](const QString& text) -> QAction* {
            const QList<QAction*> alle = fenster.menuBar()->findChildren<QAction*>();
            for (QAction* a : alle) {
                if (a->text() == text)
                    return a;
            }
            return nullptr;
        };
        QCOMPARE(eintrag(QStringLiteral("Beenden"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(eintrag(QStringLiteral("Alle Einstellungen..."))->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));

        // The songbook manager opens modally over the window.
        {
            // The watcher and its callback must be in place before trigger(), which does not
            // return until the modal dialog is closed. The callback notes the title and closes the
            // dialog, so the title can be compared straight afterwards.
            DialogWaechter waechter;
            QStringList dialoge;
            waechter.sonstigerDialog = [&](QWidget* dialog) {
                dialoge << dialog->windowTitle();
                dialog->close();
            };
            eintrag(QStringLiteral("Liederbücher verwalten..."))->trigger();
            QCOMPARE(dialoge, QStringList{QStringLiteral("Liederbücher verwalten")});
        }
        // So does the catalogue's lost-and-found.
        {
            DialogWaechter waechter;
            QStringList dialoge;
            waechter.sonstigerDialog = [&](QWidget* dialog) {
                dialoge << dialog->windowTitle();
                dialog->close();
            };
            eintrag(QStringLiteral("Fundbüro..."))->trigger();
            QCOMPARE(dialoge, QStringList{QStringLiteral("Fundbüro")});
        }

        // "Beenden" runs the whole end of the run.
        QSignalSpy beendet(&fenster, &ControlWindow::beendet);
        // The window has to be on screen first, or the check that it is no longer visible would
        // pass without "Beenden" doing anything.
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        eintrag(QStringLiteral("Beenden"))->trigger();
        QCOMPARE(beendet.size(), 1);
        QVERIFY(!fenster.isVisible());
    }

    void splitterzustand_data()
    {
        QTest::addColumn<bool>("mitPraefix");
        QTest::newRow("mit Kennung") << true;
        QTest::newRow("ohne Kennung (älteres Layout)") << false;
    }

    // The first window stores its column widths on closing and a second one on the same database
    // reads them back. Only a state with the prefix may be applied; a bare one is ignored and the
    // default widths stay.
    void splitterzustand()
    {
        QFETCH(bool, mitPraefix);
        Laufzeug z;
        const QByteArray praefix = QByteArrayLiteral("LUMENVIA-LAYOUT-V2:");
        QList<int> gesetzt;
        QList<int> vorgabe;
        QByteArray zustand;
        {
            ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
            fenster.resize(1800, 700);
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            auto* splitter = qobject_cast<QSplitter*>(fenster.centralWidget());
            vorgabe = splitter->sizes();
            // The requested widths add up to 1750. With 8 pixels of margin on each side and two
            // handles of 8 pixels that makes 1782, which fits into 1800. The splitter spreads the
            // remainder over the columns, so the real widths are read back and not assumed.
            splitter->setSizes({400, 250, 1100});
            gesetzt = splitter->sizes();
            // If the widths set were the default ones, the second window could not show whether it
            // had restored anything.
            QVERIFY(gesetzt != vorgabe);
            // What is stored are the widths on screen (the columns' minimums
            // may have changed the asked ones).
            splitter->setSizes(gesetzt);
            zustand = splitter->saveState();
            QVERIFY(fenster.close());
        }
        // Closing must have stored the prefix followed by the unchanged bytes of saveState(). The
        // next step replaces that with the bare bytes for the row without a prefix.
        QCOMPARE(z.t->einstellungUiSplitterZustand(), praefix + zustand);
        if (!mitPraefix)
            QVERIFY(z.t->einstellungUiSplitterZustandSetzen(zustand));

        // The second window takes its size from the geometry the first one saved on closing. Both
        // are therefore equally wide, and their column widths can be compared pixel by pixel.
        ControlWindow wieder(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        wieder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wieder));
        auto* splitter = qobject_cast<QSplitter*>(wieder.centralWidget());
        // Compares two truth values: with the prefix the widths must equal the stored ones,
        // without it they must differ.
        QCOMPARE(splitter->sizes() == gesetzt, mitPraefix);
        if (!mitPraefix)
            QCOMPARE(splitter->sizes(), vorgabe);
        // The geometry lives in QSettings and not in the test database, so it would outlast this
        // test and give later windows this size.
        QSettings().remove(QStringLiteral("steuerzentrale/geometrie"));
    }

    // Both rows work on the same four files and end with the two PNG images in the library. Only
    // the file dialog row names a total, because there the operator picked all four files by hand.
    void importieren_data()
    {
        QTest::addColumn<QString>("menueEintrag");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("zeilen");
        // The text file and the Theora video are no supported kind: counted
        // as chosen, not imported, and named with their reasons.
        QTest::newRow("Ordner") << "Ordner importieren..." << "2 Datei(en) importiert." << 2;
        QTest::newRow("Dateien") << "Dateien importieren..." << "2 von 4 Datei(en) importiert." << 2;
    }

    // Runs an import from the menu entry through the file dialog to the status bar, the library
    // model and the message box. The two PNG files are real images; the two files that must be
    // refused are empty.
    void importieren()
    {
        QFETCH(QString, menueEintrag);
        QFETCH(QString, status);
        QFETCH(int, zeilen);
        Laufzeug z;
        QTemporaryDir bilder;
        for (const char* name : {"a.png", "b.png"}) {
            QImage bild(64, 48, QImage::Format_RGB32);
            bild.fill(Qt::darkCyan);
            QVERIFY(bild.save(bilder.filePath(QString::fromLatin1(name))));
        }
        QVERIFY(QFile(bilder.filePath(QStringLiteral("notiz.txt"))).open(QIODevice::WriteOnly));
        QVERIFY(QFile(bilder.filePath(QStringLiteral("abend.ogv"))).open(QIODevice::WriteOnly));

        DialogWaechter waechter;
        // Plays the operator's part while trigger() is blocked. This works only with Qt's own file
        // dialog, since it needs a QFileDialog object with Qt's internal line edit "fileNameEdit".
        // Any other dialog is closed so that the test cannot hang on it.
        waechter.sonstigerDialog = [&](QWidget* dialog) {
            auto* auswahl = qobject_cast<QFileDialog*>(dialog);
            if (!auswahl) {
                dialog->close();
                return;
            }
            // The directory must be set first, because the names typed below are relative to it.
            // Qt's dialog accepts several files as quoted names separated by spaces.
            auswahl->setDirectory(bilder.path());
            if (auswahl->fileMode() == QFileDialog::Directory)
                auswahl->selectFile(bilder.path());
            else
                auswahl->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                        ->setText(QStringLiteral("\"a.png\" \"abend.ogv\" \"b.png\" \"notiz.txt\""));
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own version still runs and evaluates the selection.
            static_cast<QDialog*>(auswahl)->accept();
        };
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        QAction* eintrag = nullptr;
        for (QAction* a : fenster.menuBar()->findChildren<QAction*>()) {
            if (a->text() == menueEintrag)
                eintrag = a;
        }
        QVERIFY(eintrag);
        // Returns only after the dialogs have been dealt with, so the results can be compared
        // without waiting.
        eintrag->trigger();
        QCOMPARE(fenster.statusBar()->currentMessage(), status);
        // The library shows them at once.
        QCOMPARE(z.modell.rowCount(), zeilen);
        // On screen: which files were not taken, why, and what is taken.
        QCOMPARE(waechter.boxen.size(), 1);
        QCOMPARE(waechter.boxen.first().first, QStringLiteral("Nicht importiert"));
        QCOMPARE(waechter.boxen.first().second,
                 QStringLiteral("2 Datei(en) wurden nicht importiert:\nAufgenommen werden Bilder (jpg, jpeg, png, gif, "
                                "bmp, webp, svg), Videos (mp4, mkv, avi, mov, webm), Ton (mp3, wav, flac, ogg) und "
                                "Dokumente (pdf, pptx).\n\n• abend.ogv: Dateiart „.ogv“ wird nicht unterstützt\n"
                                "• notiz.txt: Dateiart „.txt“ wird nicht unterstützt"));
    }

    void laufEndeBeimSchliessen_data()
    {
        QTest::addColumn<bool>("mitLauf");
        QTest::newRow("mit Programmlauf") << true;
        QTest::newRow("ohne Programmlauf") << false;
    }

    // Closing the window does two things here: it writes the end time of the window's own run, if
    // it has one, and deletes thumbnails that no media object refers to. The self-monitoring
    // object exists only in a window with a run.
    void laufEndeBeimSchliessen()
    {
        QFETCH(bool, mitLauf);
        Laufzeug z;
        TestDatenbank& t = z.t;
        QVERIFY(t.offen());
        // A run without an end, marked as already reported. Unmarked, it would bring up the report
        // about unclean sessions and the check for no message boxes would fail. It also shows that
        // closing leaves other runs alone.
        const int frueher = t->programmlaufStarten(QStringLiteral("1.12.0"));
        QVERIFY(t->programmlaufAlsGemeldetMarkieren(frueher));
        const int lauf = mitLauf ? t->programmlaufStarten(QStringLiteral("1.13.0 Beta")) : -1;

        // One thumbnail a media object names, one nothing names any more.
        const QString behalten = QDir(z.thumbnailOrdner()).filePath(QStringLiteral("behalten.png"));
        const QString verwaist = QDir(z.thumbnailOrdner()).filePath(QStringLiteral("verwaist.png"));
        for (const QString& pfad : {behalten, verwaist})
            QVERIFY(QFile(pfad).open(QIODevice::WriteOnly));
        MediaObject bild;
        bild.medientyp = Medientyp::Standbild;
        bild.titel = QStringLiteral("Bild");
        bild.dateipfad = QStringLiteral("/irgendwo/bild.png");
        // This path is what keeps the file. The picture named in dateipfad does not have to exist.
        bild.thumbnailPfad = behalten;
        QVERIFY(t->medienobjektEinfuegen(bild) > 0);

        DialogWaechter schliesser;
        ControlWindow fenster(&t.db(), &z.importer, &z.modell, &z.anzeigen, lauf);
        QCOMPARE(fenster.findChildren<Selbstueberwachung*>().size(), mitLauf ? 1 : 0);
        QSignalSpy beendet(&fenster, &ControlWindow::beendet);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        // Must come before close(), since it announces the message. It is a check as well: Qt Test
        // fails the test if the announced message never arrives.
        QTest::ignoreMessage(QtInfoMsg, "1 verwaiste Thumbnail(s) beim Beenden bereinigt.");
        QVERIFY(fenster.close());
        QCOMPARE(beendet.size(), 1);
        SqlSonde s(t.pfad());
        // One value per run, in order of creation, 1 meaning that an end time is set. With a run
        // of its own the result is 0, 1: the earlier run stays open and the window's run is
        // closed. Without one there is only the earlier run's 0.
        QCOMPARE(s.liste(QStringLiteral("SELECT end_zeitpunkt IS NOT NULL FROM programmlauf ORDER BY id")),
                 mitLauf ? QStringList({QStringLiteral("0"), QStringLiteral("1")}) : QStringList{QStringLiteral("0")});
        QVERIFY(QFile::exists(behalten));
        QVERIFY(!QFile::exists(verwaist));
        QVERIFY(schliesser.boxen.isEmpty());

        // Nothing left to clean: no line at the next close.
        ControlWindow naechstes(&t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        meldungen().clear();
        // ignoreMessage() can only demand a message, not prove that none came, so the messages are
        // collected here. The handler is installed around close() alone and the previous one is
        // put back at once.
        const QtMessageHandler vorher = qInstallMessageHandler(meldungMerken);
        QVERIFY(naechstes.close());
        qInstallMessageHandler(vorher);
        QVERIFY(!meldungen().join(QLatin1Char('\n')).contains(QStringLiteral("Thumbnail")));
        QVERIFY(QFile::exists(behalten));
    }

    // Closed before the sound check answered (right after the start): the
    // answer no longer starts the output's media framework, whichever it
    // is, and the operator, gone, is not told about sound.
    void spaeteTonantwortNachDemSchliessen_data()
    {
        // The answer is passed as an int, which a test table can hold without further ado, and
        // turned back into the enum inside the probe.
        QTest::addColumn<int>("antwort");
        QTest::newRow("no device") << int(Tonpruefung::Antwort::KeinGeraet);
        QTest::newRow("in time") << int(Tonpruefung::Antwort::Rechtzeitig);
    }

    void spaeteTonantwortNachDemSchliessen()
    {
        QFETCH(int, antwort);
        Laufzeug z;
        QVERIFY(z.t.offen());
        // The semaphore starts at zero, so the probe blocks until release() and the answer is
        // certain to come after closing. It is shared because the probe keeps its own copy of the
        // pointer and may outlive this function's local variables.
        auto frei = std::make_shared<QSemaphore>();
        Tonpruefung::probeSetzen(
                [frei, antwort](int) {
                    frei->acquire();
                    return Tonpruefung::Antwort(antwort);
                },
                60000, 1, 1);
        {
            ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
            DisplayWindow* ausgabe = ausgabefenster();
            QVERIFY(ausgabe);
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            fenster.ausgabeMedienBereitstellen();
            // Proves that the check is still waiting for its answer. Otherwise the window would
            // not be closing before the answer, and the test would cover a different case.
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Laeuft);
            QSignalSpy stumm(ausgabe, &DisplayWindow::tonNichtVerfuegbar);
            QVERIFY(fenster.close());

            frei->release();
            // Waits without running the event loop, so anything the answer posts to this thread
            // stays queued until the processEvents() calls below. The second call picks up events
            // posted while the first was being handled.
            while (Tonpruefung::stand() == Tonpruefung::Stand::Laeuft)
                QThread::yieldCurrentThread();
            // Whatever the answer queued is through now, twice over.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(!ausgabe->medienBereitgestellt());
            QCOMPARE(stumm.count(), 0);
            QVERIFY(!fenster.statusBar()->currentMessage().startsWith(QStringLiteral("Ton ist")));
        }
        // The probe set above is static and outlives the window. Left in place, it would block
        // again at the next check, as its semaphore is released only once.
        tonpruefungSofort();
    }

    void geometrieBleibtErhalten()
    {
        Laufzeug z;
        TestDatenbank& t = z.t;
        QVERIFY(t.offen());
        {
            ControlWindow fenster(&t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            // Wide enough for the columns' smallest widths, narrower than
            // the operator's screen.
            fenster.resize(1800, 760);
            // Resizing a visible window goes through the window system and can take a moment. The
            // new size has to have arrived before close(), which stores it.
            QTRY_COMPARE(fenster.size(), QSize(1800, 760));
            fenster.close();
        }
        ControlWindow wieder(&t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        // The size is right as soon as the constructor returns; the window does not have to be
        // shown for it.
        QCOMPARE(wieder.size(), QSize(1800, 760));
        QSettings().remove(QStringLiteral("steuerzentrale/geometrie"));
    }

    // Each row gives the SQL for earlier runs and what the operator must then read. The peak
    // memory is stored in kB and shown in whole MB, rounded down: 1536 becomes 1 MB and 204800
    // becomes 200 MB. A value of 0 or NULL leaves the memory out of the text, and a NULL version
    // is left out too.
    void unsaubereLaeufeMelden_data()
    {
        QTest::addColumn<QStringList>("einfuegen");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QString>("status");

        // Only the start time is quoted here. The other values are inserted as they stand, so a
        // text brings its own quotes and NULL can be passed bare.
        const QString einfuegen = QStringLiteral(
                "INSERT INTO programmlauf (start_zeitpunkt, end_zeitpunkt, version, speicher_max_kb, gemeldet) "
                "VALUES ('%1', %2, %3, %4, %5)");
        // arg() with several arguments fills all markers in one pass. That keeps the version
        // "2.0-%3" in the second row intact, whereas chained calls would take its %3 for another
        // marker. The program's own texts have to survive this version as well.
        const QString sitzung = QStringLiteral("Die Sitzung vom %1 wurde nicht ordnungsgemäß beendet (Absturz, "
                                               "ausgeschalteter Rechner oder Task-Manager)%2.");
        QTest::newRow("eine")
                << QStringList{einfuegen.arg(QStringLiteral("2026-03-01 08:00:00"), QStringLiteral("NULL"),
                                             QStringLiteral("'1.12.0'"), QStringLiteral("1536"), QStringLiteral("0"))}
                << QStringLiteral("Die vorige Sitzung wurde nicht ordnungsgemäß beendet.")
                << QStringList{QStringLiteral("• Start am %1 (Version 1.12.0), höchster Speicherverbrauch 1 MB")
                                       .arg(lokalerStart("2026-03-01 08:00:00"))}
                << QStringList{sitzung.arg(lokalerStart("2026-03-01 08:00:00"),
                                           QStringLiteral(", Version 1.12.0, höchster Speicherverbrauch 1 MB"))}
                << QStringLiteral("Hinweis: Die vorige Sitzung wurde nicht ordnungsgemäß beendet.");

        // Besides the three unclean runs: one that ended and one already
        // reported, neither of which may appear.
        QTest::newRow("drei, die neueste zuerst")
                << QStringList{einfuegen.arg(QStringLiteral("2026-03-01 08:00:00"), QStringLiteral("NULL"),
                                             QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("0")),
                               einfuegen.arg(QStringLiteral("2026-03-03 18:30:00"), QStringLiteral("NULL"),
                                             QStringLiteral("'2.0-%3'"), QStringLiteral("0"), QStringLiteral("0")),
                               einfuegen.arg(QStringLiteral("2026-03-02 09:15:00"), QStringLiteral("NULL"),
                                             QStringLiteral("'1.13.0 Beta'"), QStringLiteral("204800"),
                                             QStringLiteral("0")),
                               einfuegen.arg(QStringLiteral("2026-03-04 10:00:00"),
                                             QStringLiteral("'2026-03-04 11:00:00'"), QStringLiteral("'x'"),
                                             QStringLiteral("0"), QStringLiteral("0")),
                               einfuegen.arg(QStringLiteral("2026-03-05 10:00:00"), QStringLiteral("NULL"),
                                             QStringLiteral("'y'"), QStringLiteral("0"), QStringLiteral("1"))}
                << QStringLiteral("3 frühere Sitzungen wurden nicht ordnungsgemäß beendet.")
                << QStringList{QStringLiteral("• Start am %1 (Version 2.0-%3)").arg(lokalerStart("2026-03-03 18:30:00")),
                               QStringLiteral("• Start am %1 (Version 1.13.0 Beta), höchster Speicherverbrauch 200 MB")
                                       .arg(lokalerStart("2026-03-02 09:15:00")),
                               QStringLiteral("• Start am %1").arg(lokalerStart("2026-03-01 08:00:00"))}
                << QStringList{sitzung.arg(lokalerStart("2026-03-03 18:30:00"), QStringLiteral(", Version 2.0-%3")),
                               sitzung.arg(lokalerStart("2026-03-02 09:15:00"),
                                           QStringLiteral(", Version 1.13.0 Beta, höchster Speicherverbrauch 200 MB")),
                               sitzung.arg(lokalerStart("2026-03-01 08:00:00"), QString())}
                << QStringLiteral("Hinweis: 3 frühere Sitzungen wurden nicht ordnungsgemäß beendet.");
    }

    // Follows unclean runs from the database to the message box, the status bar and the log, then
    // checks with a second window that they are reported only once. The second row is inserted in
    // the order 1, 3, 2 March but expected as 3, 2, 1, so the start time decides the order.
    void unsaubereLaeufeMelden()
    {
        QFETCH(QStringList, einfuegen);
        QFETCH(QString, kopf);
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, protokoll);
        QFETCH(QString, status);
        Laufzeug z;
        TestDatenbank& t = z.t;
        QVERIFY(t.offen());
        {
            // Written directly as SQL, so that start time, end, memory and the reported flag can
            // be chosen freely for each run.
            SqlSonde s(t.pfad());
            for (const QString& sql : einfuegen)
                QVERIFY(s.ausfuehren(sql));
        }
        // The window's own run has no end time yet either, but it must not be counted among the
        // unclean ones.
        const int lauf = t->programmlaufStarten(QStringLiteral("1.13.0 Beta"));

        DialogWaechter schliesser;
        {
            ControlWindow fenster(&t.db(), &z.importer, &z.modell, &z.anzeigen, lauf);
            // The report waits for the event loop.
            QVERIFY(schliesser.boxen.isEmpty());
            // Keeps the event loop running until the box has appeared and been recorded.
            QTRY_COMPARE(schliesser.boxen.size(), 1);
            QCOMPARE(fenster.statusBar()->currentMessage(), status);
            fenster.close();
        }
        QCOMPARE(schliesser.boxen.first().first, QStringLiteral("Hinweis zur letzten Sitzung"));
        const QString text = schliesser.boxen.first().second;
        // Only the beginning and the end of the text are fixed, so the explanation in between can
        // be reworded.
        QVERIFY2(text.startsWith(kopf + QStringLiteral("\n\n") + zeilen.join(QLatin1Char('\n'))
                                 + QStringLiteral("\n\nDas kann ein Absturz gewesen sein")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Er ist der einzige Weg, von einem Absturz überhaupt zu erfahren.")));

        QStringList geschrieben;
        // Cuts off whatever precedes the bracketed source in each log line. The search matches the
        // two spaces before the bracket, and the +2 skips them, leaving "[Programmlauf]  Die
        // Sitzung ...".
        for (const QString& zeile : betriebsprotokoll(t).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            geschrieben << zeile.mid(zeile.indexOf(QLatin1String("  [")) + 2);
        QStringList erwartet;
        for (const QString& zeile : protokoll)
            erwartet << QStringLiteral("[Programmlauf]  ") + zeile;
        QCOMPARE(geschrieben, erwartet);

        // Reported once: the next start shows nothing.
        {
            ControlWindow naechstes(&t.db(), &z.importer, &z.modell, &z.anzeigen, t->programmlaufStarten(QString()));
            // Gives the event loop time to bring up a report, since the report never appears
            // during construction. Without the wait the check below would pass too early.
            QTest::qWait(100);
        }
        QCOMPARE(schliesser.boxen.size(), 1);
        // The first row gives 1 + 0 = 1. The second gives 3 + 1 = 4, the extra one being the run
        // inserted as already reported. The run that ended properly is excluded by the condition
        // on its end time.
        QCOMPARE(SqlSonde(t.pfad()).wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf WHERE gemeldet = 1 AND "
                                                         "end_zeitpunkt IS NULL")).toInt(),
                 zeilen.size() + (einfuegen.size() > 1 ? 1 : 0));
    }

    void speicherVerdacht()
    {
        Laufzeug z;
        TestDatenbank& t = z.t;
        QVERIFY(t.offen());
        const int lauf = t->programmlaufStarten(QStringLiteral("1.13.0 Beta"));
        // A fixed reading, so the monitor runs on any machine.
        Selbstueberwachung::speicherquelleSetzen([] { return qint64(100000); });
        ControlWindow fenster(&t.db(), &z.importer, &z.modell, &z.anzeigen, lauf);
        Selbstueberwachung::speicherquelleSetzen({});
        auto* ueberwachung = fenster.findChild<Selbstueberwachung*>();
        QVERIFY(ueberwachung);

        // Sends the monitor's signal by hand instead of waiting for real growth. The status bar
        // shows the text unchanged, while the log turns the line break into a space so that an
        // entry stays on one line.
        emit ueberwachung->speicherVerdacht(QStringLiteral("Speicher steigt\nstetig"));
        QCOMPARE(fenster.statusBar()->currentMessage(), QStringLiteral("Speicher steigt\nstetig"));
        QVERIFY2(betriebsprotokoll(t).contains(QStringLiteral("  [Selbstüberwachung]  Speicher steigt stetig\n")),
                 qPrintable(betriebsprotokoll(t)));
    }

    // The end of a medium reaches the operator as a sentence: the engine's
    // terse decision stays in the log, and an end the playlist does not
    // answer (a video started from the library) leaves the status bar alone.
    void medienendeImStatusbalken()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        DisplayWindow* ausgabe = ausgabefenster();
        auto* wiedergabe = fenster.findChild<PlaybackController*>();
        QVERIFY(ausgabe && wiedergabe);
        const QString vorher = fenster.statusBar()->currentMessage();
        // The message must not be empty, or a status bar that was merely cleared could not be told
        // from one left alone.
        QVERIFY(!vorher.isEmpty());

        QSignalSpy entscheidung(wiedergabe, &PlaybackController::wiedergabeEntscheidung);
        // Emitted in place of a real medium ending. No playlist is running, so the controller
        // reports its decision exactly once and the operator's message stays as it was.
        emit ausgabe->inhaltBeendet();
        QCOMPARE(entscheidung.count(), 1);
        QVERIFY(entscheidung.first().first().toString().startsWith(QLatin1String("Medienende: ")));
        QCOMPARE(fenster.statusBar()->currentMessage(), vorher);

        const QString satz = QStringLiteral("Die Playlist ist zu Ende, die Wiedergabe ist beendet.");
        // This signal is the one that carries sentences for the operator, and its text must reach
        // the status bar word for word.
        emit wiedergabe->bedienerHinweis(satz);
        QCOMPARE(fenster.statusBar()->currentMessage(), satz);
    }

    // Building the window is enough to clear the playback log; nothing is shown and no event loop
    // runs. With 30 days of retention the entry 40 days old goes and the one 2 days old stays.
    // Both times are relative to now, so the test holds on any date.
    void wiedergabeLogWirdBereinigt()
    {
        Laufzeug z;
        TestDatenbank& t = z.t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungVerlaufAufbewahrungTageSetzen(30));
        {
            SqlSonde s(t.pfad());
            // The log entries refer to media object 1, so it is inserted before them.
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel) VALUES (1, 'standbild', 'B')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO wiedergabe_log (medienobjekt_id, ausloeser, start_zeitpunkt) "
                                                "VALUES (1, 'schnellwechsel', datetime('now', '-40 days')), "
                                                "(1, 'schnellwechsel', datetime('now', '-2 days'))")));
        }
        ControlWindow fenster(&t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        // The ids were given out in the order of insertion, so the surviving entry is number 2.
        QCOMPARE(SqlSonde(t.pfad()).liste(QStringLiteral("SELECT id FROM wiedergabe_log")), QStringList{"2"});
    }
};

// Creates the QApplication that the widgets need and runs the slots. The .moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstControlWindow)
#include "tst_controlwindow.moc"
