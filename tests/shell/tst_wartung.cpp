/*
 * Tests the maintenance actions of the control window: adding files to a playlist in one go, the
 * notices about presentation conversion, showing the database path, resetting the database, the
 * settings menu and the management of Bible translations. Each test builds its own Laufzeug,
 * checks that its database is open, fills it, and then builds a ControlWindow on that database,
 * importer and media model. It then calls a window slot, emits an importer signal or triggers a
 * menu entry, and compares status bar, dialogs, stored rows and views. Dialogs block the calling
 * code, so whatever answers them has to be set up before the call that opens them.
 */
#include "bible/bibeltextnavigatorview.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "support/dialogantworten.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/urlfaenger.h"

#include "playlist/playlistumgebung.h"
#include "steuerzentraletestmittel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Steuerzentraletest;

namespace {

// Answers message boxes from a timer with the button whose text is given
// (an empty text or a missing button closes the box), and notes every box.
class BoxAntworter : public QObject
{
public:
    explicit BoxAntworter(QString knopfText)
        : antwort(std::move(knopfText))
    {
        // A modal box runs its own event loop, in which this timer goes on firing. That is how a
        // box gets answered while the test function is still waiting inside the call that opened
        // it.
        connect(&takt, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Title, text and icon are noted before the answer, since click() and reject() both
            // end the box.
            boxen << qMakePair(box->windowTitle(), box->text());
            symbole << box->icon();
            for (QAbstractButton* knopf : box->buttons()) {
                // Button texts may carry a mnemonic mark, so "&Yes" is compared as "Yes". text()
                // returns a copy, so the button itself keeps its mark.
                if (!antwort.isEmpty() && knopf->text().remove(QLatin1Char('&')) == antwort) {
                    knopf->click();
                    return;
                }
            }
            // Also reached when no button has the wanted text. Without it the box would stay open
            // and the test would hang in the box's event loop.
            box->reject();
        });
        takt.start(10);
    }

    // Written without the mnemonic mark, because the mark is removed from the button text before
    // the comparison.
    QString antwort;
    // Title and text of the boxes in the order they were answered. Tests clear the list after
    // building the window, so that boxes from the start are not counted.
    QList<QPair<QString, QString>> boxen;
    QList<QMessageBox::Icon> symbole;

private:
    QTimer takt;
};

// Writes a small one-coloured picture into the folder and returns its full path, or an empty
// string if saving failed. The image format follows from the file extension in the name.
QString bildAnlegen(const QTemporaryDir& ordner, const QString& name)
{
    QImage bild(32, 24, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    bild.fill(Qt::darkYellow);
    const QString pfad = ordner.filePath(name);
    return bild.save(pfad) ? pfad : QString();
}

} // namespace

class TstWartung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSettings object built without arguments takes its storage place from these two names,
        // so they are set before a test builds a window.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_wartung"));
    }

    // Each row gives the file names, the full text of the expected warning (empty for no warning)
    // and the number of files that get through. That number is expected in the status bar, the
    // playlist and the library's root folder alike.
    void ordnerZurPlaylist_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QString>("warnung");
        QTest::addColumn<int>("hinzugefuegt");
        // Each file with its reason; the kinds taken where a kind was not.
        const QString arten = QStringLiteral("\nAufgenommen werden Bilder (jpg, jpeg, png, gif, bmp, webp, svg), "
                                             "Videos (mp4, mkv, avi, mov, webm), Ton (mp3, wav, flac, ogg) und "
                                             "Dokumente (pdf, pptx).\n\n");
        // One of three names is refused for its kind, so the warning counts 1 of 3 and the two
        // pictures are added.
        QTest::newRow("gemischt") << QStringList{"a.png", "notiz.txt", "b.png"}
                                  << "1 von 3 Dateien konnten nicht importiert werden:" + arten
                                             + "• notiz.txt: Dateiart „.txt“ wird nicht unterstützt"
                                  << 2;
        // Two different reasons in one warning: the lines keep the order of the input, and the
        // list of accepted kinds appears because x.txt fails for its kind.
        QTest::newRow("alle scheitern") << QStringList{"x.txt", "fehlt.png"}
                                        << "2 von 2 Dateien konnten nicht importiert werden:" + arten
                                                   + "• x.txt: Dateiart „.txt“ wird nicht unterstützt\n"
                                                     "• fehlt.png: Datei nicht gefunden"
                                        << 0;
        // A missing file says nothing about kinds, so the list of accepted kinds is left out and
        // the reasons follow directly.
        QTest::newRow("nur eine fehlt") << QStringList{"a.png", "fehlt.png"}
                                        << "1 von 2 Dateien konnten nicht importiert werden:\n\n"
                                           "• fehlt.png: Datei nicht gefunden"
                                        << 1;
        // The picture is drawn once but its path is handed over twice, and both count: two
        // playlist entries, two library rows.
        QTest::newRow("alle gelingen") << QStringList{"a.png", "a.png"} << QString() << 2;
        QTest::newRow("eine Datei") << QStringList{"a.png"} << QString() << 1;
    }

    void ordnerZurPlaylist()
    {
        QFETCH(QStringList, namen);
        QFETCH(QString, warnung);
        QFETCH(int, hinzugefuegt);
        Laufzeug z;
        QVERIFY(z.t.offen());
        QTemporaryDir dateien;
        QStringList pfade;
        for (const QString& name : std::as_const(namen)) {
            // Opening for writing creates an empty file, and the temporary QFile closes it at the
            // end of the statement. An empty file is enough, as the expected refusal names only
            // the extension.
            if (name == QLatin1String("notiz.txt") || name == QLatin1String("x.txt"))
                QVERIFY(QFile(dateien.filePath(name)).open(QIODevice::WriteOnly));
            else if (name != QLatin1String("fehlt.png") && !QFile::exists(dateien.filePath(name)))
                QVERIFY(!bildAnlegen(dateien, name).isEmpty());
            // The path is added even for "fehlt.png", which was not created, so that the window
            // has to deal with a missing file itself.
            pfade << dateien.filePath(name);
        }
        const int playlist = z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(playlist > 0);
        // The library shows a sub-folder; the files still go to the root.
        const int unterordner = z.t->medienordnerErstellen(QStringLiteral("Unter"), -1);
        QVERIFY(unterordner > 0);
        z.modell.aktuellenOrdnerSetzen(unterordner);

        BoxAntworter antworter(QStringLiteral("OK"));
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        auto* playlistView = fenster.findChild<PlaylistEditorView*>();
        QVERIFY(playlistView);
        playlistView->playlistsNeuLaden(playlist);
        // The slot gets no playlist id, only paths. The test therefore makes sure first that the
        // intended playlist is the active one.
        QCOMPARE(playlistView->aktivePlaylistId(), playlist);
        antworter.boxen.clear();

        fenster.onOrdnerZurPlaylistHinzufuegen(pfade);

        // The singular is used for exactly 1; the row where everything fails expects "0 Dateien".
        QCOMPARE(fenster.statusBar()->currentMessage(),
                 hinzugefuegt == 1 ? QStringLiteral("1 Datei zur Playlist hinzugefügt.")
                                   : QStringLiteral("%1 Dateien zur Playlist hinzugefügt.").arg(hinzugefuegt));
        QCOMPARE(z.t->playlistEintraegeLaden(playlist).size(), hinzugefuegt);
        // The same file twice becomes two library rows.
        QCOMPARE(z.t->medienobjekteImOrdnerLaden(-1).size(), hinzugefuegt);
        // Only boxes with the warning's title are collected. Comparing the whole list then also
        // catches a warning shown twice, or one shown although every file succeeded.
        QStringList warnungen;
        for (const auto& box : std::as_const(antworter.boxen)) {
            if (box.first == QLatin1String("Teilweise fehlgeschlagen"))
                warnungen << box.second;
        }
        QCOMPARE(warnungen, warnung.isEmpty() ? QStringList() : QStringList{warnung});
    }

    void ohnePlaylistAbgelehnt()
    {
        // Declining the new playlist adds nothing, and the status says so.
        Laufzeug z;
        QVERIFY(z.t.offen());
        QTemporaryDir dateien;
        const QString bild = bildAnlegen(dateien, QStringLiteral("a.png"));
        QVERIFY(!bild.isEmpty());
        // No playlist has been created here, so the window has to ask for one. "No" is the
        // untranslated text of the standard button.
        BoxAntworter antworter(QStringLiteral("No"));
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        fenster.onOrdnerZurPlaylistHinzufuegen({bild});
        QCOMPARE(fenster.statusBar()->currentMessage(), QStringLiteral("0 Dateien zur Playlist hinzugefügt."));
        // The picture has been imported all the same: declining the playlist leaves its row in the
        // library's root folder.
        QCOMPARE(z.t->medienobjekteImOrdnerLaden(-1).size(), 1);
    }

    // Two failed conversions one after the other: both are named in the status bar, but only the
    // first opens a box.
    void pptxHinweisEinmal()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        BoxAntworter antworter(QStringLiteral("OK"));
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        // Gives the event loop time for boxes that appear once the window is built. The answerer
        // looks every 10 ms, so it can deal with them before the list is cleared.
        QTest::qWait(50);
        antworter.boxen.clear();

        // The name contains "%2" on purpose. If the text were built with chained arg() calls, the
        // second call would replace that part of the name, giving "akein Konverter.pptx"; the name
        // has to arrive unchanged in both the status bar and the box.
        emit z.importer.pptxKonvertierungFehlgeschlagen(QStringLiteral("a%2.pptx"), QStringLiteral("kein Konverter"));
        QCOMPARE(fenster.statusBar()->currentMessage(),
                 QStringLiteral("PPTX-Anzeige für \"a%2.pptx\" nicht verfügbar - Titel-Platzhalter wird verwendet."));
        emit z.importer.pptxKonvertierungFehlgeschlagen(QStringLiteral("b.pptx"), QStringLiteral("Zeitüberschreitung"));
        QCOMPARE(fenster.statusBar()->currentMessage(),
                 QStringLiteral("PPTX-Anzeige für \"b.pptx\" nicht verfügbar - Titel-Platzhalter wird verwendet."));

        // The one box belongs to the first file; the failure of b.pptx shows in the status bar
        // alone.
        QCOMPARE(antworter.boxen.size(), 1);
        QCOMPARE(antworter.boxen.first().first, QStringLiteral("PPTX-Anzeige nicht verfügbar"));
        QCOMPARE(antworter.boxen.first().second,
                 QStringLiteral("\"a%2.pptx\" konnte nicht zur Anzeige vorbereitet werden:\n\nkein Konverter"));
        QCOMPARE(antworter.symbole.first(), QMessageBox::Warning);
    }

    // While the office suite converts, the status bar says so; the end takes
    // only its own text away.
    void pptxKonvertierungImStatus()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        const QString laeuft = QStringLiteral("PowerPoint-Datei \"Predigt.pptx\" wird umgewandelt …");
        emit z.importer.pptxKonvertierungLaeuft(QStringLiteral("Predigt.pptx"), true);
        QCOMPARE(fenster.statusBar()->currentMessage(), laeuft);
        emit z.importer.pptxKonvertierungLaeuft(QStringLiteral("Predigt.pptx"), false);
        QVERIFY(fenster.statusBar()->currentMessage().isEmpty());

        // Second round: another message replaces the conversion text before the end is reported,
        // and it has to survive that report.
        emit z.importer.pptxKonvertierungLaeuft(QStringLiteral("Predigt.pptx"), true);
        fenster.statusBar()->showMessage(QStringLiteral("Etwas anderes"));
        emit z.importer.pptxKonvertierungLaeuft(QStringLiteral("Predigt.pptx"), false);
        QCOMPARE(fenster.statusBar()->currentMessage(), QStringLiteral("Etwas anderes"));
    }

    void datenbankpfad_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("geoeffnet");
        QTest::newRow("Ordner öffnen") << "Ordner öffnen" << true;
        QTest::newRow("OK") << "OK" << false;
    }

    // The box shows the path; the button "Ordner öffnen" additionally opens the folder that holds
    // the database, while "OK" opens nothing.
    void datenbankpfad()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, geoeffnet);
        Laufzeug z;
        QVERIFY(z.t.offen());
        UrlFaenger faenger;
        // For file URLs, QDesktopServices now calls the "oeffnen" slot of the catcher instead of
        // the desktop, so no file manager opens during the test and the URL can be compared.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &faenger, "oeffnen");
        BoxAntworter antworter(knopf);
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        antworter.boxen.clear();
        fenster.onDatenbankpfadAnzeigen();
        // Taken back before the checks, because a failing QCOMPARE leaves the function at once and
        // would skip this line.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        QCOMPARE(antworter.boxen.size(), 1);
        QCOMPARE(antworter.boxen.first(), qMakePair(QStringLiteral("Datenbankpfad"), z.t.pfad()));
        // The folder is expected, not the file: for a database at /tmp/x/a.db the URL would be
        // that of /tmp/x.
        QCOMPARE(faenger.urls, geoeffnet ? QList<QUrl>{QUrl::fromLocalFile(QFileInfo(z.t.pfad()).absolutePath())}
                                         : QList<QUrl>());
    }

    // Closing the box without choosing a button has to count as a refusal, just like "No".
    void zuruecksetzen_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("Ja") << "Yes" << true;
        QTest::newRow("Nein") << "No" << false;
        QTest::newRow("geschlossen") << QString() << false;
    }

    // Stores a picture, a playlist, a translation with one book and two settings, then asks for
    // the reset. After "Yes" views, model, stored media and output all have to show the empty
    // state; otherwise all of them stay as they were.
    void zuruecksetzen()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, geloescht);
        Laufzeug z;
        QVERIFY(z.t.offen());
        MediaObject bild;
        bild.medientyp = Medientyp::Standbild;
        bild.titel = QStringLiteral("Bild");
        // The file need not exist: the row is inserted directly, without the importer, and the
        // test only counts it.
        bild.dateipfad = QStringLiteral("/irgendwo/bild.png");
        QVERIFY(z.t->medienobjektEinfuegen(bild) > 0);
        const int playlist = z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(playlist > 0);
        const int werk = z.t->bibeltextWerkEinfuegen(QStringLiteral("Luther 1912"), QStringLiteral("de"),
                                                     QStringLiteral("/luther.xml"), QString());
        QVERIFY(z.t->buchEinfuegen(werk, 1, QStringLiteral("1. Mose"), 1) > 0);
        // Both settings differ from the values expected after a reset ("kein" and #FFFFFF), so the
        // output shows clearly whether it has taken the fresh ones.
        QVERIFY(z.t->einstellungUebergangseffektTypSetzen(QStringLiteral("wipe")));
        QVERIFY(z.t->einstellungLiedtextTextfarbeSetzen(QStringLiteral("#123456")));

        BoxAntworter antworter(antwort);
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        // Confirms the starting state: without it, an expected count of 0 after the reset would
        // prove nothing.
        QCOMPARE(z.modell.rowCount(), 1);
        auto* playlistView = fenster.findChild<PlaylistEditorView*>();
        QCOMPARE(playlistView->aktivePlaylistId(), playlist);
        // A refused reset must not touch the status bar, so its text is kept for the comparison.
        const QString vorher = fenster.statusBar()->currentMessage();
        antworter.boxen.clear();

        fenster.onDatenbankZuruecksetzen();

        QCOMPARE(antworter.boxen.size(), 1);
        QCOMPARE(antworter.boxen.first().first, QStringLiteral("Datenbank zurücksetzen"));
        QVERIFY(antworter.boxen.first().second.contains(QStringLiteral("\n\nDatei: ") + z.t.pfad() + "\n\n"));
        QCOMPARE(z.modell.rowCount(), geloescht ? 0 : 1);
        QCOMPARE(z.t->medienobjekteLaden().size(), geloescht ? 0 : 1);
        // -1 stands for no active playlist, which is right once the reset has removed the only
        // one.
        QCOMPARE(playlistView->aktivePlaylistId(), geloescht ? -1 : playlist);
        auto* bibel = fenster.findChild<BibeltextNavigatorView*>();
        QCOMPARE(bibel->findChild<QComboBox*>()->count(), geloescht ? 0 : 1);
        QCOMPARE(bibel->findChild<QListWidget*>(QStringLiteral("buchListe"))->count(), geloescht ? 0 : 1);
        QCOMPARE(fenster.statusBar()->currentMessage(),
                 geloescht ? QStringLiteral("Datenbank zurückgesetzt.") : vorher);
        // The output takes the fresh settings.
        QCOMPARE(ausgabefenster()->uebergangseffektTyp(), geloescht ? QStringLiteral("kein") : QStringLiteral("wipe"));
        QCOMPARE(ausgabefenster()->liedtextTextfarbe(), QColor(geloescht ? QStringLiteral("#FFFFFF") : QStringLiteral("#123456")));
        // The fresh database takes new data.
        if (geloescht)
            QVERIFY(z.t->playlistErstellen(QStringLiteral("Neu")) > 0);
    }

    // A document on the projector goes with the reset: "next" turns no page
    // of it any more, and the projector names none.
    void zuruecksetzenBeendetDokument()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        QTemporaryDir ordner;
        const QString pdf = QDir(ordner.path()).filePath(QStringLiteral("drei.pdf"));
        QVERIFY(Wiedergabetest::pdfSchreiben(pdf, 3));
        MediaObject dokument;
        dokument.medientyp = Medientyp::Dokument;
        dokument.titel = QStringLiteral("Gemeindebrief");
        dokument.dateipfad = pdf;

        BoxAntworter antworter(QStringLiteral("Yes"));
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        DisplayWindow* anzeige = ausgabefenster();
        QVERIFY(anzeige);
        auto* wiedergabe = fenster.findChild<PlaybackController*>();
        QVERIFY(wiedergabe);
        // Shown from the library, not from a playlist, so the reset has to end a document that no
        // playlist entry leads to.
        anzeige->medienobjektAnzeigen(dokument, 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(anzeige->dokumentMehrseitigAktiv());
        // Pages count from 1 here: with the first of three pages showing, "next" leads to page 2.
        // After the reset the same call gives 0, meaning there is no page to turn to.
        QCOMPARE(wiedergabe->weiterSeite(), 2);

        fenster.onDatenbankZuruecksetzen();
        QCOMPARE(fenster.statusBar()->currentMessage(), QStringLiteral("Datenbank zurückgesetzt."));

        // The spy starts after the reset, so it counts only page changes caused by the two calls
        // below.
        QSignalSpy seite(anzeige, &DisplayWindow::dokumentSeiteGewechselt);
        QCOMPARE(wiedergabe->weiterSeite(), 0);
        wiedergabe->weiter();
        wiedergabe->zurueck();
        QCOMPARE(seite.count(), 0);
        QVERIFY(!anzeige->dokumentMehrseitigAktiv());
        QVERIFY(anzeige->dokumentDatei().isEmpty());
        QVERIFY(anzeige->dokumentSeitenbild().isNull());
    }

    void einstellungenAusDemMenue()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        QMenu* menue = nullptr;
        for (QAction* eintrag : fenster.menuBar()->actions()) {
            if (eintrag->text() == QStringLiteral("&Einstellungen"))
                menue = eintrag->menu();
        }
        QVERIFY(menue);
        QAction* alle = menue->actions().first();
        QCOMPARE(alle->text(), QStringLiteral("Alle Einstellungen..."));
        QCOMPARE(alle->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        for (QAction* eintrag : menue->actions())
            QVERIFY2(eintrag->isSeparator() || eintrag->isEnabled(), qPrintable(eintrag->text()));

        // A page entry opens its page; the path request runs once the
        // settings window has closed.
        QAction* bibliothek = nullptr;
        for (QAction* eintrag : menue->actions()) {
            if (eintrag->text() == QStringLiteral("Bibliothek und Daten..."))
                bibliothek = eintrag;
        }
        QVERIFY(bibliothek);
        DialogAntworten antworten;
        // A failing QVERIFY inside the lambda leaves only the lambda. The flag carries the result
        // out, and it stays false if the settings window never appeared.
        bool seiteRichtig = false;
        // The answers are used in the order they are queued: this one for the settings window, the
        // next for the path box.
        antworten.dann([&seiteRichtig](QWidget* w) {
            QVERIFY(qobject_cast<EinstellungenDialog*>(w));
            // Pages count from 0, so the entry has to open the seventh page.
            seiteRichtig = w->findChild<QStackedWidget*>(QStringLiteral("einstellungsSeiten"))->currentIndex() == 6;
            w->findChild<QPushButton*>(QStringLiteral("datenbankpfadAnzeigen"))->click();
        });
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Ok));
        bibliothek->trigger();
        QVERIFY(seiteRichtig);
        // The order of the titles shows that the settings window came first and the path box after
        // it.
        QCOMPARE(antworten.titel(), (QStringList{QStringLiteral("Einstellungen"), QStringLiteral("Datenbankpfad")}));
        QCOMPARE(antworten.gesehen.at(1).text, z.t.pfad());
        QVERIFY(!fenster.findChild<EinstellungenDialog*>());
    }

    // Deletes a translation in the manager and checks that the Bible tab, built beforehand with
    // both translations, follows without a new window.
    void uebersetzungsverwaltungLaedtBibelreiter()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        // Each translation gets one book named after it, "Erste Buch" and "Zweite Buch", so the
        // book list reveals which translation it belongs to.
        for (const QString& titel : {QStringLiteral("Erste"), QStringLiteral("Zweite")}) {
            const int werk = z.t->bibeltextWerkEinfuegen(titel, QString(), QStringLiteral("/%1.xml").arg(titel),
                                                         QString());
            QVERIFY(z.t->buchEinfuegen(werk, 1, titel + QStringLiteral(" Buch"), 1) > 0);
        }
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        auto* werke = fenster.findChild<BibeltextNavigatorView*>()->findChild<QComboBox*>();
        QCOMPARE(werke->count(), 2);

        // The manager deletes the leading translation and is closed.
        DialogAntworten antworten;
        antworten.dann([](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            // Deferred so that this answer is finished before "Löschen" is clicked. The click
            // opens a confirmation that blocks, and the next queued answer has to serve it. With
            // the dialog as context, the call is dropped if the dialog is gone by then.
            QTimer::singleShot(0, d, [d] {
                d->findChild<QListWidget*>()->setCurrentRow(0);
                for (QPushButton* k : d->findChildren<QPushButton*>()) {
                    if (k->text() == QStringLiteral("Löschen"))
                        k->click();
                }
                // Runs once the click has returned, and closes the manager so that the call that
                // opened it can return.
                d->reject();
            });
        });
        antworten.dann(DialogAntworten::standardKnopf(QMessageBox::Yes));
        fenster.onBibeluebersetzungenVerwalten();
        QCOMPARE(z.t->bibeltextWerkeLaden().size(), 1);
        QCOMPARE(werke->count(), 1);
        QCOMPARE(werke->itemText(0), QStringLiteral("Zweite"));
        // The selector alone is not enough: the book list also has to change from the deleted
        // translation to the remaining one.
        QCOMPARE(fenster.findChild<BibeltextNavigatorView*>()
                         ->findChild<QListWidget*>(QStringLiteral("buchListe"))
                         ->item(0)
                         ->text(),
                 QStringLiteral("Zweite Buch"));
    }
};

// Supplies a main function with a QApplication, which the windows in these tests need.
QTEST_MAIN(TstWartung)
#include "tst_wartung.moc"
