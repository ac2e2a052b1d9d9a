// The operator's interventions from the control window on a desktop of two
// screens: the common buttons on the open tab, clearing the picture (the
// lower third first), the black screen, emergency content with its playback
// log row, the soft fade-out with the engine's stop, and the lower-third
// button with its follow-up of live requests.
#include "bible/bibeltextnavigatorview.h"
#include "database/transaktion.h"
#include "media/livemarkierung.h"
#include "media/medialibraryview.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "output/bauchbindeoverlay.h"
#include "playlist/einzeiligesschild.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistliste.h"
#include "playlist/playlistmodel.h"
#include "shell/controlwindow.h"
#include "database/wiedergabeschreiber.h"
#include "support/sqlsonde.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"
#include "support/geschrieben.h"
#include "support/testclips.h"

#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

// The setting for one test: a fresh database, the control window, its output window and the
// projector chosen as target. Tests act through the buttons, keys or slots of the window and read
// the outcome back through the short helpers here. The helpers are const although they change the
// window, since they only go through the pointers held.
class Aufbau
{
public:
    // `vorher` runs on the open database before the window is built, so the window finds those
    // records from the start and needs no reload. Records added later need one, as the tests that
    // import a picture and then call neuLaden() show.
    explicit Aufbau(const std::function<void(Database&)>& vorher = {})
    {
        QVERIFY(z.t.offen());
        if (vorher)
            vorher(z.t.db());
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        // Choosing the projector is not yet going live. The output stays hidden until liveGehen()
        // or a live action brings it up, and several tests rely on that.
        waehlen(Anzeigetest::beamer);
    }

    // Empty when no message stands, which lets tests prove that an action said nothing.
    QString status() const { return fenster->statusBar()->currentMessage(); }
    LiveMarkierung* markierung() const { return fenster->findChild<LiveMarkierung*>(); }
    QPushButton* knopf(const char* name) const { return fenster->findChild<QPushButton*>(QLatin1String(name)); }
    // The object name of the page in front, such as "versSeite" for a Bible verse. Comparing it
    // before and after a request shows whether the slide was replaced.
    QString seite() const
    {
        return ausgabe->findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }
    // `kennung` is the object name of the tab page, for example "bibliothek". Looking it up by
    // name keeps the tests independent of the order of the tabs.
    void reiter(const QString& kennung) const
    {
        auto* reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(reiter->findChild<QWidget*>(kennung));
    }

    void waehlen(const QString& name) const
    {
        bildschirmWaehlen(fenster.get(), name);
    }

    // Puts the output on the projector without any content of its own, for tests that need a live
    // screen first.
    void liveGehen() const
    {
        fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        QVERIFY(ausgabe->isVisible());
    }

    // One string for each log row in the form id:trigger:ended. "7:notfall:0" is emergency content
    // with the id 7 that is still running, and "7:notfall:1" the same row once its end time is
    // written.
    QStringList logZeilen() const
    {
        // The playback log is written off the GUI thread: read once it is.
        fenster->findChild<Wiedergabeschreiber*>()->abwarten();
        return SqlSonde(z.t.pfad())
                .liste(QStringLiteral("SELECT medienobjekt_id || ':' || ausloeser || ':' || "
                                      "(end_zeitpunkt IS NOT NULL) FROM wiedergabe_log ORDER BY id"));
    }

    // Returns the id the importer gives, or -1 if the picture could not be saved. The file name
    // matters beyond the file itself, because the caption tests expect it as the name of the
    // picture.
    int bildImportieren(const QString& name, const QColor& farbe)
    {
        const QString pfad = ordner.filePath(name);
        QImage bild(320, 180, QImage::Format_RGB32);
        bild.fill(farbe);
        if (!bild.save(pfad))
            return -1;
        return z.importer.importiereDatei(pfad);
    }

    // One pixel stands for the whole picture, which works because the test pictures are filled
    // with a single colour.
    QColor beamerMitte() const { return ausgabe->grab().toImage().pixelColor(640, 360); }

    // The order of the members is the order of their lifetimes. The window comes after the folder,
    // the database and the importer, so it is destroyed before the things it points to.
    QTemporaryDir ordner;
    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    // Not owned here: it is looked up once the control window exists.
    DisplayWindow* ausgabe = nullptr;
};

// One translation with Johannes 3,16-17 and the abbreviation XY; its id.
int bibelAnlegen(Database& db)
{
    // One transaction spans the translation, the book, three chapters and their 51 verses. The
    // abbreviation is set only after the commit, as a write of its own.
    Transaktion tx(db);
    const int werk = db.bibeltextWerkEinfuegen(QStringLiteral("Prüfbibel"), QStringLiteral("de"),
                                               QStringLiteral("/pruef.xml"), QString());
    const int buch = db.buchEinfuegen(werk, 43, QStringLiteral("Johannes"), 1);
    // Three chapters of 17 verses are just enough for Johannes 3,16-17 to exist. Each text carries
    // its own place, such as "Text 3,16", so a test can tell from the text alone which verse was
    // taken.
    for (int k = 1; k <= 3; ++k) {
        const int kapitel = db.kapitelEinfuegen(buch, k);
        for (int v = 1; v <= 17; ++v)
            GESCHRIEBEN(db.versEinfuegen(kapitel, v, QStringLiteral("Text %1,%2").arg(k).arg(v)));
    }
    tx.commit();
    GESCHRIEBEN(db.bibeltextWerkKuerzelSetzen(werk, QStringLiteral("XY")));
    return werk;
}

// A playlist entry's media object for Johannes 3,16-17 in that translation.
int bibelMedium(Database& db, int werk)
{
    // The chain is built from the inside out: the selection first, then its verses at the
    // positions 0 and 1 (v - 16), then the translation, and last the media object that refers to
    // the selection by its id. It has no file path.
    const int auswahl = db.versauswahlErstellen(0);
    for (int v = 16; v <= 17; ++v)
        GESCHRIEBEN(db.versauswahlKoordinateHinzufuegen(auswahl, VersKoordinate{43, 3, v}, v - 16));
    GESCHRIEBEN(db.versauswahlWerkHinzufuegen(auswahl, werk, 0));
    MediaObject obj;
    obj.medientyp = Medientyp::Bibeltext;
    obj.titel = QStringLiteral("XY, Johannes 3,16-17");
    obj.versauswahlId = auswahl;
    return db.medienobjektEinfuegen(obj);
}

// The chapter is fixed at 3 to match block(), so callers give only the verse number and the text.
VersEintrag vers(int nummer, const QString& text)
{
    VersEintrag v;
    v.vers = nummer;
    v.kapitel = 3;
    v.text = text;
    return v;
}

// The verses are marked as contiguous, so 16 and 17 are expected as the range "3,16-17". An empty
// list of verses is allowed and used to check that such a block is passed over.
VersAnzeige block(const QString& kuerzel, const QString& buch, const QList<VersEintrag>& verse)
{
    VersAnzeige b;
    b.werkKuerzel = kuerzel;
    b.buchname = buch;
    b.kapitel = 3;
    b.verse = verse;
    b.zusammenhaengend = true;
    return b;
}

} // namespace

// Each test builds its own setting, so no picture, log row or selection carries over from one to
// the next. Most tests follow the same pattern: prepare records, bring the output into a known
// state, trigger one intervention, then compare the status bar, the output and, where it matters,
// the playback log. Functions ending in _data feed their rows to the test of the same name.
class TstEingriffsteuerung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_eingriffsteuerung"));
        QSettings().clear();
        // If there is no projector screen, the run ends here: Qt Test runs no test function after
        // initTestCase has failed.
        QVERIFY(bildschirm(Anzeigetest::beamer));
    }

    // --- Common buttons and clearing the picture ------------------------------

    void stopOhneLiveStopptDenReiter()
    {
        // liveGehen() is left out on purpose for this case. The button must still pass the stop on
        // to the open tab, while the window itself only reports that there is no picture to clear.
        Aufbau a;
        a.reiter(QStringLiteral("bibliothek"));
        auto* bibliothek = a.fenster->findChild<MediaLibraryView*>();
        QSignalSpy stop(bibliothek, &MediaLibraryView::stopAngefordert);
        QPushButton* knopf = a.knopf("gemeinsamStop");
        QVERIFY(knopf && knopf->isEnabled());
        knopf->click();
        QCOMPARE(stop.count(), 1);
        QCOMPARE(a.status(), QStringLiteral("Der Beamer ist aus – es gibt kein Bild zu leeren."));
        QVERIFY(!a.ausgabe->isVisible());
    }

    // Every text tab takes the common stop button; with nothing selected the
    // lower-third button finds no text there.
    void stopUndBauchbindeAufDenTextreitern_data()
    {
        QTest::addColumn<QString>("kennung");
        // The signals belong to different view classes, so they cannot share a column as member
        // pointers. Their text form from SIGNAL() can.
        QTest::addColumn<QByteArray>("stopSignal");
        QTest::newRow("Lieder") << "lieder" << QByteArray(SIGNAL(liedStopAngefordert()));
        QTest::newRow("Goldener Vers") << "goldenervers" << QByteArray(SIGNAL(goldenerVersStopAngefordert()));
        QTest::newRow("Vermeldungen") << "vermeldungen" << QByteArray(SIGNAL(vermeldungStopAngefordert()));
        QTest::newRow("Kalender") << "kalender" << QByteArray(SIGNAL(kalenderStopAngefordert()));
    }

    void stopUndBauchbindeAufDenTextreitern()
    {
        QFETCH(QString, kennung);
        QFETCH(QByteArray, stopSignal);
        Aufbau a;
        a.reiter(kennung);
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        QWidget* seite = reiter->currentWidget();
        QCOMPARE(seite->objectName(), kennung);
        // A spy built from text finds its signal only at run time. The isValid() check below turns
        // a renamed signal into a clear failure, not a count of 0 that looks like a missing stop.
        QSignalSpy stop(seite, stopSignal.constData());
        QVERIFY(stop.isValid());
        a.knopf("gemeinsamStop")->click();
        QCOMPARE(stop.count(), 1);
        QCOMPARE(a.status(), QStringLiteral("Der Beamer ist aus – es gibt kein Bild zu leeren."));
        a.knopf("gemeinsamBauchbinde")->click();
        // Only the start is compared, because the message goes on with a hint about what to do.
        QVERIFY(a.status().startsWith(QStringLiteral("Kein Inhalt für die Bauchbinde.")));
        QVERIFY(!a.ausgabe->isVisible());
    }

    // Adding to the playlist says so, so that the common button's notice of
    // an action without effect does not follow a success.
    void zurPlaylistMeldetDenEintrag()
    {
        // Both records are there before the window opens: the playlist as the place to add to, the
        // announcement as the one row of the list.
        Aufbau a([](Database& db) {
            QVERIFY(db.playlistErstellen(QStringLiteral("Gottesdienst")) > 0);
            QVERIFY(db.vermeldungErstellen(QStringLiteral("Gemeindefest"), QStringLiteral("Am Sonntag")) > 0);
        });
        a.reiter(QStringLiteral("vermeldungen"));
        auto* liste = a.fenster->findChild<QListWidget*>(QStringLiteral("vermeldungListe"));
        QVERIFY(liste && liste->count() == 1);
        liste->setCurrentRow(0);
        // Clearing first makes sure the message compared below comes from this click and not from
        // selecting the row or from the start.
        a.fenster->statusBar()->clearMessage();
        a.knopf("gemeinsamZurPlaylist")->click();
        QCOMPARE(a.status(), QStringLiteral("\"Gemeindefest\" zur Playlist hinzugefügt."));
    }

    void erstDieBauchbindeDannDasBild()
    {
        // Two steps of clearing are played through with both layers on: the first stop takes only
        // the band, the second the picture below it.
        Aufbau a;
        const int rot = a.bildImportieren(QStringLiteral("rot.png"), Qt::red);
        a.liveGehen();
        a.fenster->onMedienobjektAktiviert(a.z.t->medienobjektLaden(rot), Wiedergabeherkunft::Bibliothek);
        QVERIFY(!a.markierung()->pfad().isEmpty());
        // The band is laid on the output directly, past the button in the control window. Clearing
        // therefore has to go by what the output shows, not by how the band got there.
        a.ausgabe->bauchbindeAnzeigen(QStringLiteral("Band"), BauchbindeDarstellung());
        QVERIFY(a.ausgabe->zeigtBauchbinde());

        a.knopf("gemeinsamStop")->click();
        QVERIFY(!a.ausgabe->zeigtBauchbinde());
        QCOMPARE(a.status(), QStringLiteral("Bauchbinde ausgeblendet – F6 oder Esc erneut leert das Bild."));
        // The marker still naming a file and the output not being in its standard state together
        // prove that the picture survived the first stop.
        QVERIFY(!a.markierung()->pfad().isEmpty());
        QVERIFY(!a.ausgabe->zeigtStandardzustand());

        // The fixed Esc does the same as the stop button.
        auto* esc = a.fenster->findChild<QShortcut*>(QStringLiteral("anzeigeUnterbrechen"));
        QVERIFY(esc);
        QCOMPARE(esc->key(), QKeySequence(Qt::Key_Escape));
        // Emitted directly, so the result does not depend on which widget has the focus. Real Esc
        // key presses are covered by escSchliesstZuerstDieAufklappliste().
        emit esc->activated();
        QVERIFY(a.ausgabe->zeigtStandardzustand());
        QVERIFY(a.markierung()->pfad().isEmpty());
        QCOMPARE(a.status(), QStringLiteral("Bild geleert – der Beamer zeigt das Standardbild."));
        // Clearing is not switching off: the output window stays up and shows the standard
        // picture.
        QVERIFY(a.ausgabe->isVisible());
    }

    // The notice follows what the tab did, not the status bar: with nothing
    // to act on it comes even over a message still standing from earlier.
    void hinweisNurOhneWirkung_data()
    {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QByteArray>("knopf");
        // `vorher` is the message standing in the status bar before the click. An empty string
        // stands for an empty bar.
        QTest::addColumn<QString>("vorher");
        QTest::newRow("Bibliothek live, leere Zeile") << "bibliothek" << QByteArray("gemeinsamLiveAnzeigen") << QString();
        QTest::newRow("Bibliothek live, stehende Meldung")
                << "bibliothek" << QByteArray("gemeinsamLiveAnzeigen") << QStringLiteral("steht noch");
        QTest::newRow("Bibliothek Playlist, stehende Meldung")
                << "bibliothek" << QByteArray("gemeinsamZurPlaylist") << QStringLiteral("steht noch");
        QTest::newRow("Vermeldungen live") << "vermeldungen" << QByteArray("gemeinsamLiveAnzeigen")
                                           << QStringLiteral("steht noch");
        // The countdown tab has no row; the notice alone comes.
        QTest::newRow("Countdown") << "zeit" << QByteArray("gemeinsamZurPlaylist") << QStringLiteral("steht noch");
    }

    void hinweisNurOhneWirkung()
    {
        QFETCH(QString, kennung);
        QFETCH(QByteArray, knopf);
        QFETCH(QString, vorher);
        Aufbau a;
        a.reiter(kennung);
        // Shown without a timeout, so the old message would stay until something replaces it. If
        // the notice appeared only in an empty bar, the rows with "steht noch" would fail.
        a.fenster->statusBar()->showMessage(vorher);
        a.knopf(knopf.constData())->click();
        QCOMPARE(a.status(), QStringLiteral("Nichts ausgewählt – die Aktion hatte keine Wirkung."));
        QVERIFY(!a.ausgabe->isVisible());
    }

    // A library picture goes live on the common button (or its key) and
    // the status bar never calls that an action without effect, whatever
    // stood there before.
    void liveKnopfZeigtDenGewaehltenEintrag_data()
    {
        QTest::addColumn<bool>("mitTaste");
        QTest::addColumn<QString>("vorher");
        QTest::newRow("Knopf, leere Zeile") << false << QString();
        QTest::newRow("Knopf, stehende Meldung") << false << QStringLiteral("steht noch");
        QTest::newRow("F5, leere Zeile") << true << QString();
    }

    void liveKnopfZeigtDenGewaehltenEintrag()
    {
        QFETCH(bool, mitTaste);
        QFETCH(QString, vorher);
        Aufbau a;
        const int rot = a.bildImportieren(QStringLiteral("rot.png"), Qt::red);
        // The picture was imported after the window had been built, so the model has to be
        // reloaded before the library can list it.
        a.z.modell.neuLaden();
        a.reiter(QStringLiteral("bibliothek"));
        auto* ansicht = a.fenster->findChild<MediaLibraryView*>()->findChild<QListView*>();
        QVERIFY(ansicht);
        QTRY_VERIFY(ansicht->model()->rowCount(ansicht->rootIndex()) > 0);
        // The view shows the children of its root index, so the row is counted and fetched below
        // that root and not at the top of the model.
        ansicht->setCurrentIndex(ansicht->model()->index(0, 0, ansicht->rootIndex()));
        a.fenster->statusBar()->showMessage(vorher);
        if (mitTaste) {
            // A window-wide shortcut answers only in the active window, so the test activates it
            // and waits before sending the key.
            QApplication::setActiveWindow(a.fenster.get());
            QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
            ansicht->setFocus();
            // The key clicks the button, which answers a moment later.
            QTest::keyClick(ansicht, Qt::Key_F5);
            QTRY_VERIFY(a.ausgabe->isVisible());
        } else {
            a.knopf("gemeinsamLiveAnzeigen")->click();
        }
        // A click runs its handlers before it returns, so no waiting is needed on that path. The
        // key path has already waited above.
        QVERIFY(a.ausgabe->isVisible());
        QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::red));
        // A picture sent live from the library is logged with the trigger "schnellwechsel". The 0
        // says it has no end time yet, as it is still showing.
        QCOMPARE(a.logZeilen(), QStringList{QStringLiteral("%1:schnellwechsel:0").arg(rot)});
        QVERIFY2(!a.status().contains(QStringLiteral("keine Wirkung")), qPrintable(a.status()));
    }

    // F5 with the focus in the playlist plays the marked entry there; the
    // window-wide F5 of the common live button would put the library's
    // selection on the output instead. Elsewhere F5 stays that button's.
    void f5InDerPlaylistSpieltDenEintrag()
    {
        // Declared outside because the setup function fills it in while the constructor of Aufbau
        // runs. The id is needed again for the playlist entry further down.
        int werk = -1;
        Aufbau a([&werk](Database& db) { werk = bibelAnlegen(db); });
        const int rot = a.bildImportieren(QStringLiteral("rot.png"), Qt::red);
        a.z.modell.neuLaden();
        const int bibel = bibelMedium(a.z.t.db(), werk);
        QVERIFY(bibel >= 0);
        const int playlist = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        // The order counts: the picture becomes position 0 and the verses position 1. The test
        // later marks position 1, so starting from the top of the list would be noticed.
        GESCHRIEBEN(a.z.t->playlistEintragHinzufuegen(playlist, rot));
        GESCHRIEBEN(a.z.t->playlistEintragHinzufuegen(playlist, bibel));
        auto* playlistView = a.fenster->findChild<PlaylistEditorView*>();
        auto* engine = a.fenster->findChild<PlaybackController*>();
        // Reloading with this id also makes it the current playlist, which the count of 2 in the
        // engine confirms.
        playlistView->playlistsNeuLaden(playlist);
        QCOMPARE(engine->eintragAnzahl(), 2);

        a.reiter(QStringLiteral("bibliothek"));
        auto* ansicht = a.fenster->findChild<MediaLibraryView*>()->findChild<QListView*>();
        QTRY_VERIFY(ansicht->model()->rowCount(ansicht->rootIndex()) > 0);
        // The red picture is selected in the library on purpose. If F5 went to the common button,
        // it would have something to show, and the wrong route would be seen in the page and the
        // log.
        ansicht->setCurrentIndex(ansicht->model()->index(0, 0, ansicht->rootIndex()));

        auto* liste = playlistView->findChild<PlaylistListe*>();
        QVERIFY(liste);
        liste->setCurrentIndex(liste->model()->index(1, 0));
        QApplication::setActiveWindow(a.fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
        liste->setFocus();
        // Confirms the focus before the key is sent, since where F5 ends up depends on it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(liste));
        // The button is pressed at once when its key reaches it.
        QSignalSpy knopfGedrueckt(a.knopf("gemeinsamLiveAnzeigen"), &QPushButton::pressed);
        QTest::keyClick(liste, Qt::Key_F5);
        QCOMPARE(knopfGedrueckt.size(), 0);
        QCOMPARE(engine->zustand(), PlaybackController::Spielt);
        QCOMPARE(engine->aktuellePosition(), 1);
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.seite(), QStringLiteral("versSeite"));
        // Exactly one row, with the trigger "playlist". A second row from the library would make
        // the lists differ.
        QCOMPARE(a.logZeilen(), QStringList{QStringLiteral("%1:playlist:0").arg(bibel)});

        // In the library the key is the common live button's again (the
        // verse entry took the Bible tab to the front).
        engine->stoppen();
        a.reiter(QStringLiteral("bibliothek"));
        QApplication::setActiveWindow(a.fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
        ansicht->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ansicht));
        QTest::keyClick(ansicht, Qt::Key_F5);
        // The spy is never cleared, so this 1 is the total over both key presses: none from the
        // playlist, one from the library.
        QCOMPARE(knopfGedrueckt.size(), 1);
        QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::red));
        // Only the last row is compared, because the row of the playlist entry still stands before
        // it.
        QCOMPARE(a.logZeilen().last(), QStringLiteral("%1:schnellwechsel:0").arg(rot));
    }

    // Esc that closes an open popup only closes it; with no popup open it
    // clears the picture.
    void escSchliesstZuerstDieAufklappliste_data()
    {
        QTest::addColumn<QString>("aufklapper");
        QTest::newRow("Zielbildschirm") << QStringLiteral("zielbildschirm");
        QTest::newRow("Menü") << QStringLiteral("menue");
    }

    void escSchliesstZuerstDieAufklappliste()
    {
        QFETCH(QString, aufklapper);
        Aufbau a;
        const int rot = a.bildImportieren(QStringLiteral("rot.png"), Qt::red);
        a.liveGehen();
        a.fenster->onMedienobjektAktiviert(a.z.t->medienobjektLaden(rot), Wiedergabeherkunft::Bibliothek);
        // Waits until the picture is really on the output. The check after the first Esc is that
        // it is still there, which means nothing before it has appeared.
        QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::red));
        QApplication::setActiveWindow(a.fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
        // With the bar emptied here, a message after the first Esc could only mean that the key
        // got through to the clearing.
        a.fenster->statusBar()->clearMessage();

        // Created for both rows but opened only for "Menü". It lives on the stack with the window
        // as parent, and being declared after `a` it is destroyed first and leaves the window's
        // children in time.
        QMenu menue(a.fenster.get());
        menue.addAction(QStringLiteral("Eins"));
        if (aufklapper == QLatin1String("zielbildschirm")) {
            QComboBox* box = bildschirmBox(a.fenster.get());
            QVERIFY(box);
            box->setFocus();
            box->showPopup();
        } else {
            menue.popup(a.fenster->mapToGlobal(QPoint(20, 20)));
        }
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        // The key goes where a real one would: to the widget with the focus inside the popup, or
        // to the popup itself if there is none.
        QWidget* ziel = popup->focusWidget() ? popup->focusWidget() : popup;
        QTest::keyClick(ziel, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!a.ausgabe->zeigtStandardzustand());
        QVERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::red));
        QVERIFY(!a.markierung()->pfad().isEmpty());
        QVERIFY(a.status().isEmpty());

        // The same key again, now with no popup open. Closing the popup may have left no widget
        // with the focus, in which case the window itself takes the key.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : a.fenster.get(),
                        Qt::Key_Escape);
        QVERIFY(a.ausgabe->zeigtStandardzustand());
        QCOMPARE(a.status(), QStringLiteral("Bild geleert – der Beamer zeigt das Standardbild."));
    }

    // --- Black screen and emergency content ----------------------------------

    void blackScreenNurLive()
    {
        Aufbau a;
        a.fenster->statusBar()->clearMessage();
        // Without a live output the toggle neither changes the state nor leaves a message.
        a.fenster->onBlackScreenUmschalten();
        QVERIFY(!a.ausgabe->blackScreenAktiv());
        QVERIFY(a.status().isEmpty());

        a.liveGehen();
        a.fenster->onBlackScreenUmschalten();
        QVERIFY(a.ausgabe->blackScreenAktiv());
        QCOMPARE(a.status(), QStringLiteral("Black Screen aktiv - erneut drücken zum Fortsetzen."));
        a.fenster->onBlackScreenUmschalten();
        QVERIFY(!a.ausgabe->blackScreenAktiv());
        QCOMPARE(a.status(), QStringLiteral("Wiedergabe fortgesetzt."));
    }

    // The window-wide keys reach their interventions wherever the focus is.
    void fensterweiteTasten()
    {
        Aufbau a;
        a.liveGehen();
        QApplication::setActiveWindow(a.fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
        // The keys are sent to the window itself and not to a control. B toggles the black screen,
        // so the second press takes it back.
        QTest::keyClick(a.fenster.get(), Qt::Key_B);
        QVERIFY(a.ausgabe->blackScreenAktiv());
        QTest::keyClick(a.fenster.get(), Qt::Key_B);
        QVERIFY(!a.ausgabe->blackScreenAktiv());
        QTest::keyClick(a.fenster.get(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(a.status(), QStringLiteral("Kein Notfallinhalt markiert (Bibliothek → Rechtsklick → Als "
                                            "Notfallinhalt markieren)."));
        // With no band on, this key leads straight to the standard picture, with the same message
        // as the stop button.
        QTest::keyClick(a.fenster.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(a.status(), QStringLiteral("Bild geleert – der Beamer zeigt das Standardbild."));
    }

    void notfallMitLogZeile()
    {
        Aufbau a;
        const int blau = a.bildImportieren(QStringLiteral("blau.png"), Qt::blue);
        const int gruen = a.bildImportieren(QStringLiteral("gruen.png"), Qt::green);
        const int gelb = a.bildImportieren(QStringLiteral("gelb.png"), Qt::yellow);
        const int rot = a.bildImportieren(QStringLiteral("rot.png"), Qt::red);
        // Marked from the highest id down to the lowest, against the order of import. Blue can
        // then be chosen only for its id and not for being marked first.
        for (const int id : {gelb, gruen, blau})
            QVERIFY(a.z.t->medienobjektAlsNotfallMarkieren(id, true));
        a.liveGehen();
        a.fenster->onMedienobjektAktiviert(a.z.t->medienobjektLaden(rot), Wiedergabeherkunft::Bibliothek);
        QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::red));

        a.fenster->onNotfallUmschalten();
        QVERIFY(a.ausgabe->notfallAktiv());
        QCOMPARE(a.status(), QStringLiteral("Notfallinhalt aktiv - erneut drücken zum Fortsetzen."));
        // The smallest id of the group.
        QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::blue));
        // The row is open while the content is showing. The second toggle closes this same row, so
        // the last entry below changes from 0 to 1, and going back to the red picture adds no row
        // after it.
        QCOMPARE(a.logZeilen().last(), QStringLiteral("%1:notfall:0").arg(blau));

        a.fenster->onNotfallUmschalten();
        QVERIFY(!a.ausgabe->notfallAktiv());
        QCOMPARE(a.status(), QStringLiteral("Wiedergabe fortgesetzt."));
        QCOMPARE(a.logZeilen().last(), QStringLiteral("%1:notfall:1").arg(blau));
        QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::red));
    }

    // The panel's caption names the emergency content while the projector
    // shows it, over whatever was there: the standard state, a library
    // picture, a playlist entry; switched off, it names that again.
    void notfallImTitel_data()
    {
        QTest::addColumn<QString>("darunter");
        QTest::newRow("Standardbild") << QStringLiteral("standard");
        QTest::newRow("Bild aus der Bibliothek") << QStringLiteral("bibliothek");
        QTest::newRow("Eintrag der Playlist") << QStringLiteral("playlist");
    }
    void notfallImTitel()
    {
        QFETCH(QString, darunter);
        Aufbau a;
        // The name of the file is what the caption has to show after "Notfallinhalt: ".
        const int blau = a.bildImportieren(QStringLiteral("Bitte warten.png"), Qt::blue);
        const int rot = a.bildImportieren(QStringLiteral("rot.png"), Qt::red);
        QVERIFY(a.z.t->medienobjektAlsNotfallMarkieren(blau, true));
        a.liveGehen();
        // Looks the label up on every call, so each use reads the caption as it stands at that
        // moment.
        const auto titel = [&a] {
            return a.fenster->findChild<EinzeiligesSchild*>(QStringLiteral("aktuellLabel"))->text();
        };
        if (darunter == QLatin1String("bibliothek")) {
            a.fenster->onMedienobjektAktiviert(a.z.t->medienobjektLaden(rot), Wiedergabeherkunft::Bibliothek);
        } else if (darunter == QLatin1String("playlist")) {
            const int liste = a.z.t->playlistErstellen(QStringLiteral("Abend"));
            a.z.t->playlistEintragHinzufuegen(liste, rot);
            auto* engine = a.fenster->findChild<PlaybackController*>();
            // The engine needs its playlist before starten(), as it plays from the entries set
            // there.
            engine->playlistSetzen(liste);
            engine->starten();
        }
        // The standard state shows no red, so waiting for it would fail that row.
        if (darunter != QLatin1String("standard"))
            QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::red));
        // Lets pending events run, so that a caption update still in the queue is in place before
        // it is noted as the one to come back to.
        QApplication::processEvents();
        const QString vorher = titel();

        a.fenster->onNotfallUmschalten();
        QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::blue));
        QTRY_COMPARE(titel(), QStringLiteral("Notfallinhalt: Bitte warten.png"));

        a.fenster->onNotfallUmschalten();
        QTRY_VERIFY(!Anzeigetest::farbeNahe(a.beamerMitte(), Qt::blue));
        QTRY_COMPARE(titel(), vorher);
    }

    // What a tab puts on the projector is what the caption names while the
    // audience sees it, over the list's last entry too; taken off (the
    // standard state), the caption says so. A clip is named with its first
    // frame.
    void reiterinhaltImTitel_data()
    {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ueberPlaylist");
        // Ten kinds of content, each with the caption expected for it. With and without a running
        // playlist below, they make 20 rows. Some captions are put together: the verse from
        // abbreviation, book, chapter and number, the song from title and section. An announcement
        // without a title is named by its first line.
        const QList<QPair<QString, QString>> faelle = {
                {QStringLiteral("Clip aus dem Dateibrowser"), QStringLiteral("abend.mp4")},
                {QStringLiteral("Bild aus der Bibliothek"), QStringLiteral("rot.png")},
                {QStringLiteral("Bild der Diashow"), QStringLiteral("rot.png")},
                {QStringLiteral("Vers"), QStringLiteral("LU, Johannes 3,16")},
                {QStringLiteral("Liedabschnitt"), QStringLiteral("Großer Gott \u2013 Strophe 2")},
                {QStringLiteral("Vermeldung"), QStringLiteral("Gemeindefest")},
                {QStringLiteral("Vermeldung ohne Titel"), QStringLiteral("Kollekte heute für die Jugend")},
                {QStringLiteral("Termin"), QStringLiteral("Bibelstunde")},
                {QStringLiteral("Terminübersicht"), QStringLiteral("Terminübersicht")},
                {QStringLiteral("Lernvers"), QStringLiteral("Psalm 23,1")},
        };
        for (const auto& [inhalt, name] : faelle) {
            QTest::newRow(qPrintable(inhalt)) << inhalt << name << false;
            QTest::newRow(qPrintable(inhalt + QStringLiteral(" über der Playlist"))) << inhalt << name << true;
        }
    }
    void reiterinhaltImTitel()
    {
        QFETCH(QString, inhalt);
        QFETCH(QString, name);
        QFETCH(bool, ueberPlaylist);
        // Only the clip rows need the encoder. The check comes before the window is built, and the
        // other rows run without ffmpeg.
        if (inhalt.startsWith(QLatin1String("Clip")) && !Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg mit libx264 fehlt");
        Aufbau a;
        const int blau = a.bildImportieren(QStringLiteral("blau.png"), Qt::blue);
        const int rot = a.bildImportieren(QStringLiteral("rot.png"), Qt::red);
        a.liveGehen();
        const auto titel = [&a] {
            return a.fenster->findChild<EinzeiligesSchild*>(QStringLiteral("aktuellLabel"))->text();
        };
        // The blue picture plays from the playlist first, and its name has to reach the caption.
        // Only then does a new caption prove that the content of the tab takes over from the
        // entry.
        if (ueberPlaylist) {
            const int liste = a.z.t->playlistErstellen(QStringLiteral("Abend"));
            a.z.t->playlistEintragHinzufuegen(liste, blau);
            auto* engine = a.fenster->findChild<PlaybackController*>();
            engine->playlistSetzen(liste);
            engine->starten();
            QTRY_VERIFY(Anzeigetest::farbeNahe(a.beamerMitte(), Qt::blue));
            QTRY_COMPARE(titel(), QStringLiteral("blau.png"));
        }

        if (inhalt.startsWith(QLatin1String("Clip"))) {
            Testclips::Klipp klipp;
            klipp.muster = Testclips::Muster::Flaeche;
            klipp.farbe = Qt::green;
            klipp.sekunden = 4;
            const QString pfad = a.ordner.filePath(name);
            QVERIFY(Testclips::schreiben(pfad, klipp));
            // Built by hand and never stored, like a file opened from the file browser: it has a
            // path, a type and a title but no id from the catalogue.
            MediaObject clip;
            clip.dateipfad = pfad;
            clip.medientyp = Medientyp::Video;
            clip.titel = name;
            a.fenster->onMedienobjektAktiviert(clip, Wiedergabeherkunft::Durchsuchen);
        } else if (inhalt == QLatin1String("Bild der Diashow")) {
            a.fenster->onDiashowAngefordert({a.z.t->medienobjektLaden(rot)}, 600);
        } else if (inhalt.startsWith(QLatin1String("Bild"))) {
            a.fenster->onMedienobjektAktiviert(a.z.t->medienobjektLaden(rot), Wiedergabeherkunft::Bibliothek);
        } else if (inhalt == QLatin1String("Vers")) {
            VersAnzeige block;
            block.werkKuerzel = QStringLiteral("LU");
            block.buchname = QStringLiteral("Johannes");
            block.kapitel = 3;
            block.verse = {{16, QStringLiteral("Also hat Gott die Welt geliebt"), 3}};
            block.zusammenhaengend = true;
            a.fenster->onVersLiveAnzeigenAngefordert({block});
        } else if (inhalt == QLatin1String("Liedabschnitt")) {
            LiedAbschnittAnzeige abschnitt;
            abschnitt.liedTitel = QStringLiteral("Großer Gott");
            abschnitt.label = QStringLiteral("Strophe 2");
            abschnitt.text = QStringLiteral("Alles, was dich preisen kann");
            abschnitt.index = 1;
            abschnitt.anzahl = 3;
            a.fenster->onLiedLiveAnzeigenAngefordert(abschnitt);
        } else if (inhalt == QLatin1String("Vermeldung")) {
            a.fenster->onVermeldungLiveAnzeigenAngefordert(QStringLiteral("Am Sonntag nach dem Gottesdienst"), name);
        } else if (inhalt == QLatin1String("Vermeldung ohne Titel")) {
            // The second line must not show up in the caption, as only the first line is expected
            // as the name.
            a.fenster->onVermeldungLiveAnzeigenAngefordert(name + QStringLiteral("\nDanke!"), QString());
        } else if (inhalt.startsWith(QLatin1String("Termin"))) {
            // Both calendar rows share this appointment. Shown alone it gives the caption its
            // title, "Bibelstunde", while in the overview the caption is "Terminübersicht" even
            // with a single entry.
            KalenderEreignisInfo termin;
            termin.id = 1;
            termin.titel = QStringLiteral("Bibelstunde");
            termin.startZeitpunkt = QDateTime(QDate(2026, 12, 17), QTime(19, 30));
            if (inhalt == QLatin1String("Termin"))
                a.fenster->onKalenderEventLiveAnzeigenAngefordert(termin);
            else
                a.fenster->onKalenderUebersichtAnzeigenAngefordert({termin});
        } else {
            auto* reiter = a.fenster->findChild<GoldenerVersNavigatorView*>();
            // Here the signal of the tab is emitted instead of calling a slot, so its connection
            // to the window is covered too. `name` takes the place of the reference, "Psalm 23,1".
            emit reiter->goldenerVersAnzeigenAngefordert(QStringLiteral("Der Herr ist mein Hirte"), name, 0,
                                                         QStringLiteral("zufaellig"), false, 1, false);
        }
        QTRY_COMPARE(titel(), name);
        // The projector shows it: the caption is not ahead of the picture.
        QVERIFY(!Anzeigetest::farbeNahe(a.beamerMitte(), Qt::blue));

        // Ends with the standard state in the rows over a playlist too: the caption must then not
        // fall back to "blau.png".
        a.fenster->onStandardzustandAnfordern();
        QTRY_COMPARE(titel(), QStringLiteral("(nichts aktiv)"));
    }

    void ohneNotfallinhaltNurDerHinweis()
    {
        Aufbau a;
        // The output is live, so the missing mark is the only reason left for nothing to happen.
        // The log stays empty as well.
        a.liveGehen();
        a.fenster->onNotfallUmschalten();
        QVERIFY(!a.ausgabe->notfallAktiv());
        QCOMPARE(a.status(),
                 QStringLiteral("Kein Notfallinhalt markiert (Bibliothek → Rechtsklick → Als Notfallinhalt "
                                "markieren)."));
        QVERIFY(a.logZeilen().isEmpty());
    }

    void freigabeLaesstBeidesAus()
    {
        Aufbau a;
        const int blau = a.bildImportieren(QStringLiteral("blau.png"), Qt::blue);
        QVERIFY(a.z.t->medienobjektAlsNotfallMarkieren(blau, true));
        a.liveGehen();
        // Both interventions are on when the screen is released. The release has to end them,
        // which the closed log row shows at once and the second round shows by its messages.
        a.fenster->onBlackScreenUmschalten();
        a.fenster->onNotfallUmschalten();
        a.fenster->onHauptbildschirmFreigeben();
        QCOMPARE(a.logZeilen(), QStringList{QStringLiteral("%1:notfall:1").arg(blau)});

        a.liveGehen();
        a.fenster->onBlackScreenUmschalten();
        // If the black screen had stayed on through the release, this toggle would switch it off
        // and report "Wiedergabe fortgesetzt." The emergency content below is checked in the same
        // way.
        QCOMPARE(a.status(), QStringLiteral("Black Screen aktiv - erneut drücken zum Fortsetzen."));
        a.fenster->onNotfallUmschalten();
        QCOMPARE(a.status(), QStringLiteral("Notfallinhalt aktiv - erneut drücken zum Fortsetzen."));
    }

    // --- Soft fade-out ---------------------------------------------------------

    void sanftAusblenden()
    {
        Aufbau a;
        a.fenster->onSanftAusblenden();
        QCOMPARE(a.status(), QStringLiteral("Sanftes Ausblenden wirkt nur bei aktiver Anzeige."));
        // A request without a live output must not leave a stop behind that would go off later.
        QVERIFY(!a.fenster->findChild<QTimer*>(QStringLiteral("sanftAusblendenStopp")));

        a.liveGehen();
        a.fenster->onSanftAusblenden();
        QCOMPARE(a.status(), QStringLiteral("Blende sanft aus (2.5 s)..."));
        QVERIFY(a.ausgabe->sanftAusblendenLaeuft());
        QTimer* stopp = a.fenster->findChild<QTimer*>(QStringLiteral("sanftAusblendenStopp"));
        QVERIFY(stopp && stopp->isActive() && stopp->isSingleShot());
        // 2500 ms for the fade and 50 ms on top, so the stop comes only after the picture has
        // faded out.
        QCOMPARE(stopp->interval(), 2550);
        // A second request while the fade runs still gets its own stop.
        a.fenster->onSanftAusblenden();
        // The first timer has not fired yet and is still a child of the window, so the second
        // request brings the number to two.
        QCOMPARE(a.fenster->findChildren<QTimer*>(QStringLiteral("sanftAusblendenStopp")).size(), 2);
    }

    // --- Lower third -------------------------------------------------------------

    void kuerzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        const QString a300(300, QLatin1Char('a'));
        // 300 letters with no space to break at: the first 220 stay, followed by the ellipsis
        // character 0x2026.
        QTest::newRow("ohne Leerzeichen hart") << a300 << a300.left(220) + QChar(0x2026);
        const QString genau(220, QLatin1Char('b'));
        // A text exactly at the limit is left alone and gets no ellipsis.
        QTest::newRow("genau 220") << genau << genau;
        const QString frueh = QString(100, QLatin1Char('c')) + QLatin1Char(' ') + QString(199, QLatin1Char('c'));
        // The only space, at 100, lies too far before the limit of 220. Breaking there would throw
        // away more than half of the room, so the text is cut hard at 220.
        QTest::newRow("Leerzeichen bei 100") << frueh << frueh.left(220) + QChar(0x2026);
        const QString spaet = QString(150, QLatin1Char('d')) + QLatin1Char(' ') + QString(150, QLatin1Char('d'));
        // A space at 150 is close enough to the limit, so the text ends before it: 150 letters and
        // the ellipsis.
        QTest::newRow("Leerzeichen bei 150") << spaet << QString(150, QLatin1Char('d')) + QChar(0x2026);
        // Each run of spaces, tabs and line breaks shrinks to one space, and blanks at both ends
        // go.
        QTest::newRow("Zeilenumbrüche") << QStringLiteral(" eins\n\nzwei \t drei ") << QStringLiteral("eins zwei drei");
    }

    void kuerzen()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(bauchbindeTextKuerzen(text, 220), erwartet);
    }

    void textAusVersen()
    {
        Aufbau a;
        const VersAnzeige xy = block(QStringLiteral("XY"), QStringLiteral("Johannes"),
                                     {vers(16, QStringLiteral("a")), vers(17, QStringLiteral(" b "))});
        const VersAnzeige ab = block(QStringLiteral("AB"), QStringLiteral("John"),
                                     {vers(16, QStringLiteral("c")), vers(17, QStringLiteral("d"))});
        // Each block makes one line: the verse texts trimmed and joined, then the reference. With
        // two blocks the abbreviation in brackets tells the translations apart, and a single block
        // goes without it.
        QCOMPARE(a.fenster->bauchbindeTextAusVersen({xy, ab}),
                 QStringLiteral("a b  \u2014  Johannes 3,16-17 (XY)\nc d  \u2014  John 3,16-17 (AB)"));
        QCOMPARE(a.fenster->bauchbindeTextAusVersen({xy}), QStringLiteral("a b  \u2014  Johannes 3,16-17"));
        // The block without verses gives no line, yet the abbreviation of the other one stays.
        // What counts is how many blocks were passed, not how many lines come out.
        QCOMPARE(a.fenster->bauchbindeTextAusVersen({block(QStringLiteral("XY"), QStringLiteral("Johannes"), {}), ab}),
                 QStringLiteral("c d  \u2014  John 3,16-17 (AB)"));
    }

    // An appointment sent live while the band is on changes only the band.
    void bauchbindeFolgtDemTermin()
    {
        Aufbau a([](Database& db) {
            QVERIFY(db.vermeldungErstellen(QStringLiteral("Fest"), QStringLiteral("Am Sonntag")) > 0);
        });
        a.reiter(QStringLiteral("vermeldungen"));
        a.fenster->findChild<QListWidget*>(QStringLiteral("vermeldungListe"))->setCurrentRow(0);
        // The output is not live yet. The button brings it up and takes the text of the selected
        // announcement, without its title "Fest".
        a.knopf("gemeinsamBauchbinde")->click();
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        QCOMPARE(band->aktuellerText(), QStringLiteral("Am Sonntag"));
        const QString seiteVorher = a.seite();
        KalenderEreignisInfo termin;
        termin.titel = QStringLiteral("Gemeindefest");
        termin.beschreibung = QStringLiteral("Mit Kaffee");
        a.fenster->onKalenderEventLiveAnzeigenAngefordert(termin);
        // Title and description are joined by a dash. The appointment has no start time here, and
        // none is expected in the band.
        QCOMPARE(band->aktuellerText(), QStringLiteral("Gemeindefest  \u2014  Mit Kaffee"));
        QCOMPARE(a.seite(), seiteVorher);
    }

    void ohneInhaltKeineBauchbinde()
    {
        Aufbau a;
        a.reiter(QStringLiteral("bibliothek"));
        QPushButton* knopf = a.knopf("gemeinsamBauchbinde");
        QCOMPARE(knopf->text(), QStringLiteral("Bauchbinde EINblenden"));
        // Only the first line of the tooltip is compared, so further lines may change freely.
        QCOMPARE(knopf->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Bauchbinde EINblenden (F10)"));
        // The property changes together with the caption: "bauchbinde" while the band is off,
        // "bauchbinde_aktiv" while it is on.
        QCOMPARE(knopf->property("aktion").toString(), QStringLiteral("bauchbinde"));
        knopf->click();
        QVERIFY(a.status().startsWith(QStringLiteral("Kein Inhalt für die Bauchbinde.")));
        QVERIFY(a.status().contains(QStringLiteral("dann F10.")));
        QVERIFY(!a.ausgabe->isVisible());
    }

    void bauchbindeFolgtDenVersen()
    {
        // The id that bibelAnlegen returns is dropped here, since the test reads everything it
        // needs from the list of verses.
        Aufbau a(bibelAnlegen);
        a.reiter(QStringLiteral("bibel"));
        auto* bibel = a.fenster->findChild<BibeltextNavigatorView*>();
        auto* buecher = bibel->findChild<QListWidget*>(QStringLiteral("buchListe"));
        auto* verse = bibel->findChild<QListWidget*>(QStringLiteral("versListe"));
        QVERIFY(buecher && verse);
        // A book is chosen only if the tab has not already done so itself.
        if (!buecher->currentItem())
            buecher->setCurrentRow(0);
        QTRY_VERIFY(verse->count() > 0);
        QListWidgetItem* erster = nullptr;
        // The list can hold rows that are not verses. Running backwards and overwriting leaves the
        // topmost verse in `erster`, or null if there is none.
        for (int i = verse->count() - 1; i >= 0; --i) {
            if (BibeltextNavigatorView::istVerszeile(verse->item(i)))
                erster = verse->item(i);
        }
        QVERIFY(erster);
        const int kapitel = erster->data(BibeltextNavigatorView::KapitelRolle).toInt();
        const int nummer = erster->data(BibeltextNavigatorView::VersRolle).toInt();
        // Drops whatever the tab had selected, so that the band gets exactly this one verse.
        verse->clearSelection();
        erster->setSelected(true);

        // The button goes live on the chosen screen and lays the band on.
        a.knopf("gemeinsamBauchbinde")->click();
        QVERIFY(a.ausgabe->isVisible());
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        // Taken from the tab, the verses come whole with their reference, as
        // the follow-up below passes them too.
        QCOMPARE(band->aktuellerText(), QStringLiteral("Text %1,%2  \u2014  Johannes %1,%2").arg(kapitel).arg(nummer));
        QCOMPARE(a.status(),
                 QStringLiteral("Bauchbinde eingeblendet - Weiterblättern aktualisiert sie, F10 blendet sie aus."));
        QPushButton* knopf = a.knopf("gemeinsamBauchbinde");
        QCOMPARE(knopf->text(), QStringLiteral("● Bauchbinde AUSblenden"));
        QCOMPARE(knopf->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("● Bauchbinde AUSblenden (F10)"));
        QCOMPARE(knopf->property("aktion").toString(), QStringLiteral("bauchbinde_aktiv"));

        // A verse request now renews only the band.
        const QString seiteVorher = a.seite();
        a.fenster->onVersLiveAnzeigenAngefordert(
                {block(QStringLiteral("XY"), QStringLiteral("Johannes"), {vers(17, QStringLiteral("neu"))})});
        QCOMPARE(band->aktuellerText(), QStringLiteral("neu  \u2014  Johannes 3,17"));
        QCOMPARE(a.seite(), seiteVorher);
        // A text of blanks keeps the band and the picture.
        a.fenster->onVermeldungLiveAnzeigenAngefordert(QStringLiteral("   "), QStringLiteral("Titel"));
        QCOMPARE(band->aktuellerText(), QStringLiteral("neu  \u2014  Johannes 3,17"));
        QCOMPARE(a.seite(), seiteVorher);

        // The same button takes the band off again, and its caption, tooltip and the message
        // follow.
        knopf->click();
        QVERIFY(!a.ausgabe->zeigtBauchbinde());
        QCOMPARE(a.status(), QStringLiteral("Bauchbinde ausgeblendet."));
        QCOMPARE(knopf->text(), QStringLiteral("Bauchbinde EINblenden"));
        QCOMPARE(knopf->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Bauchbinde EINblenden (F10)"));
        // Off again, the verse request shows its slide.
        a.fenster->onVersLiveAnzeigenAngefordert(
                {block(QStringLiteral("XY"), QStringLiteral("Johannes"), {vers(17, QStringLiteral("neu"))})});
        // The same request as before, but without a band it changes the page. The state of the
        // band alone decides where a live verse goes.
        QCOMPARE(a.seite(), QStringLiteral("versSeite"));
    }
};

int main(int argc, char** argv)
{
    // As the first step, before QApplication exists, the two screens are set up from this folder.
    // The folder is declared before the application and is therefore removed after it.
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstEingriffsteuerung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eingriffsteuerung.moc"
