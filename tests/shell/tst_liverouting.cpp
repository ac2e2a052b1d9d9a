// Live routing of the control window on a desktop of two screens: the
// operator's monitor and, to its right, a smaller projector. Going live and
// releasing through the go-live switch, the question for the target screen,
// a library double-click that goes live by itself, the live marker, the
// playback-log rows of direct displays and a projector that changes its
// resolution while live; the playlist from the library's request through
// the playback panel to the output, and the playlist's own background.
#include "calendar/kalendernavigatorview.h"
#include "media/livemarkierung.h"
#include "output/uebergangsoverlay.h"
#include "media/medialibraryview.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"
#include "database/wiedergabeschreiber.h"
#include "support/sqlsonde.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

const QRect beamerFlaeche(1920, 0, 1280, 720);

// One control window with what the entry function hands it, its dialogs
// answered, and the screen-choice behaviour set before it is built.
class Aufbau
{
public:
    explicit Aufbau(const QString& verhalten = QStringLiteral("speichern"), const QString& gespeichert = QString())
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(verhalten));
        if (!gespeichert.isEmpty())
            QVERIFY(z.t->einstellungBildschirmGespeicherterNameSetzen(gespeichert));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
    }

    QString status() const { return fenster->statusBar()->currentMessage(); }
    LiveMarkierung* markierung() const { return fenster->findChild<LiveMarkierung*>(); }
    QComboBox* box() const { return bildschirmBox(fenster.get()); }

    // Chooses a screen in the box the way a program does, without the
    // operator's activation (which would release the output).
    void waehlen(const QString& name) const
    {
        QComboBox* b = box();
        for (int i = 0; i < b->count(); ++i) {
            if (b->itemData(i).value<QScreen*>()->name() == name)
                b->setCurrentIndex(i);
        }
    }

    PlaylistEditorView* playlist() const { return fenster->findChild<PlaylistEditorView*>(); }
    PlaybackController* engine() const { return fenster->findChild<PlaybackController*>(); }
    QAbstractItemView* playlistZeilen() const
    {
        return fenster->findChild<QAbstractItemView*>(QStringLiteral("playlistListe"));
    }
    QColor beamerMitte() const { return ausgabe->grab().toImage().pixelColor(640, 360); }

    // Makes the playlist current in the tab's chooser, as the operator does.
    void playlistWaehlen(int id) const
    {
        auto* auswahl = playlist()->findChild<QComboBox*>(QStringLiteral("playlistAuswahl"));
        auswahl->setCurrentIndex(auswahl->findData(id));
    }

    QStringList logZeilen() const
    {
        // The playback log is written off the GUI thread: read once it is.
        fenster->findChild<Wiedergabeschreiber*>()->abwarten();
        return SqlSonde(z.t.pfad())
                .liste(QStringLiteral("SELECT medienobjekt_id || ':' || ausloeser || ':' || "
                                      "(end_zeitpunkt IS NOT NULL) FROM wiedergabe_log ORDER BY id"));
    }

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
};

QString bildSchreiben(const QTemporaryDir& ordner, const QString& name, const QColor& farbe)
{
    const QString pfad = ordner.filePath(name);
    QImage bild(320, 180, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild.save(pfad) ? pfad : QString();
}

} // namespace

class TstLiverouting : public QObject
{
    Q_OBJECT

private:
    QScreen* beamer = nullptr;
    QScreen* bedienplatz = nullptr;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_liverouting"));
        QSettings().clear();
        beamer = bildschirm(Anzeigetest::beamer);
        bedienplatz = bildschirm(Anzeigetest::bedienplatz);
        QVERIFY(beamer);
        QVERIFY(bedienplatz);
        QCOMPARE(beamer->geometry(), beamerFlaeche);
    }

    void goLiveUndFreigabe_data()
    {
        QTest::addColumn<QString>("verhalten");
        QTest::addColumn<QString>("gemerkt");
        QTest::newRow("speichern") << "speichern" << "2-BEAMER";
        QTest::newRow("abfragen") << "abfragen" << QString();
    }

    void goLiveUndFreigabe()
    {
        QFETCH(QString, verhalten);
        QFETCH(QString, gemerkt);
        Aufbau a(verhalten);
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QPushButton* luvo = schalter(a.fenster.get(), QStringLiteral("luvo"));
        QPushButton* unluvo = schalter(a.fenster.get(), QStringLiteral("unluvo"));
        QVERIFY(luvo && unluvo);
        QCOMPARE(luvo->text(), QStringLiteral("LUVO (F7)"));
        QCOMPARE(unluvo->text(), QStringLiteral("UNLUVO (F8)"));
        QVERIFY(!luvo->property("ein").toBool());

        a.waehlen(QStringLiteral("2-BEAMER"));
        // Whoever waits for the output to leave live hears of each change.
        QSignalSpy live(a.fenster.get(), &ControlWindow::ausgabeLiveGeaendert);
        luvo->click();
        QVERIFY(a.ausgabe->isVisible());
        QVERIFY(!live.isEmpty() && live.last().at(0).toBool());
        QVERIFY(a.fenster->ausgabeIstLive());
        QVERIFY(a.ausgabe->isFullScreen());
        QCOMPARE(a.ausgabe->screen(), beamer);
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);
        QCOMPARE(a.z.anzeigen.zielBildschirm(), beamer);
        QCOMPARE(a.status(), QStringLiteral("LUVO: Anzeige auf 2-BEAMER aktiv (1280 × 720)."));
        // The switch shows that the output is on.
        QVERIFY(luvo->property("ein").toBool());
        QVERIFY(!unluvo->property("ein").toBool());
        QCOMPARE(a.z.t->einstellungBildschirmGespeicherterName(), gemerkt);
        // The operator's window keeps the keyboard.
        QTRY_VERIFY(a.fenster->isActiveWindow());

        live.clear();
        unluvo->click();
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY(!live.isEmpty() && !live.last().at(0).toBool());
        QVERIFY(!a.fenster->ausgabeIstLive());
        QVERIFY(!a.ausgabe->windowState().testFlag(Qt::WindowFullScreen));
        QCOMPARE(a.status(), QStringLiteral("UNLUVO: Hauptbildschirm freigegeben."));
        QVERIFY(!luvo->property("ein").toBool());
        QVERIFY(unluvo->property("ein").toBool());
        // The target stays for the next go-live.
        QCOMPARE(a.z.anzeigen.zielBildschirm(), beamer);

        // Any choice in the box releases a live output.
        luvo->click();
        QVERIFY(a.ausgabe->isVisible());
        emit a.box()->activated(1);
        QVERIFY(!a.ausgabe->isVisible());
        QCOMPARE(a.status(), QStringLiteral("UNLUVO: Hauptbildschirm freigegeben."));
    }

    void goLiveOhneBildschirm()
    {
        Aufbau a;
        a.fenster->onLuvoAngefordert(nullptr);
        QCOMPARE(a.waechter.boxen.size(), 1);
        QCOMPARE(a.waechter.boxen.first(),
                 qMakePair(QStringLiteral("Kein Bildschirm"), QStringLiteral("Kein Zielbildschirm verfügbar.")));
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY(!a.z.anzeigen.zielBildschirm());
    }

    void bibliothekDoppelklickGehtLive()
    {
        Aufbau a;
        QTemporaryDir ordner;
        const QString rot = bildSchreiben(ordner, QStringLiteral("rot.png"), Qt::red);
        const QString blau = bildSchreiben(ordner, QStringLiteral("blau.png"), Qt::blue);
        const int rotId = a.z.importer.importiereDatei(rot);
        const int blauId = a.z.importer.importiereDatei(blau);
        QVERIFY(rotId > 0 && blauId > 0);
        a.z.modell.neuLaden();

        a.waehlen(QStringLiteral("2-BEAMER"));
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        auto* bibliothek = a.fenster->findChild<MediaLibraryView*>();
        QVERIFY(bibliothek);
        reiter->setCurrentWidget(bibliothek);
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QVERIFY(!a.ausgabe->isVisible());

        // The list shows what the model holds; find each picture's row by
        // its path, whatever order the tab sorts in.
        QListView* liste = nullptr;
        for (QListView* l : bibliothek->findChildren<QListView*>()) {
            if (l->isVisible() && l->model() && l->model()->rowCount() == 2)
                liste = l;
        }
        QVERIFY(liste);
        const auto doppelklick = [&](const QString& pfad) {
            for (int i = 0; i < liste->model()->rowCount(); ++i) {
                const QModelIndex index = liste->model()->index(i, 0);
                if (index.data(MediaLibraryModel::DateipfadRolle).toString() == pfad) {
                    liste->scrollTo(index);
                    const QPoint stelle = liste->visualRect(index).center();
                    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, stelle);
                    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, stelle);
                    return true;
                }
            }
            return false;
        };

        QVERIFY(doppelklick(rot));
        // Live on the chosen screen first, then the picture fills it.
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), beamer);
        QCOMPARE(a.z.anzeigen.zielBildschirm(), beamer);
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);
        QTRY_COMPARE(a.ausgabe->grab().toImage().pixelColor(640, 360), QColor(Qt::red));
        QCOMPARE(a.markierung()->pfad(), rot);
        QCOMPARE(a.logZeilen(), QStringList{QStringLiteral("%1:schnellwechsel:0").arg(rotId)});
        // The playback panel previews what the projector shows, also when
        // the playlist did not put it there.
        auto* vorschau = a.fenster->findChild<WiedergabeSteuerungView*>()->findChild<QLabel*>(
                QStringLiteral("vorschauBild"));
        QVERIFY(vorschau);
        const auto vorschauMitte = [vorschau] {
            const QImage bild = vorschau->pixmap().toImage();
            return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
        };
        QTRY_COMPARE(vorschauMitte(), QColor(Qt::red));
        // The operator's window stays on its own screen and keeps the
        // keyboard in the tab the operator works in.
        QCOMPARE(a.fenster->screen(), bedienplatz);
        QTRY_VERIFY(a.fenster->isActiveWindow());
        QTRY_VERIFY(bibliothek->isAncestorOf(QApplication::focusWidget()));

        QVERIFY(doppelklick(blau));
        QTRY_COMPARE(a.ausgabe->grab().toImage().pixelColor(640, 360), QColor(Qt::blue));
        QTRY_COMPARE(vorschauMitte(), QColor(Qt::blue));
        QCOMPARE(a.markierung()->pfad(), blau);
        QCOMPARE(a.logZeilen(), (QStringList{QStringLiteral("%1:schnellwechsel:1").arg(rotId),
                                             QStringLiteral("%1:schnellwechsel:0").arg(blauId)}));

        // The release ends the open row and clears the marker.
        a.fenster->onHauptbildschirmFreigeben();
        QCOMPARE(a.logZeilen(), (QStringList{QStringLiteral("%1:schnellwechsel:1").arg(rotId),
                                             QStringLiteral("%1:schnellwechsel:1").arg(blauId)}));
        QVERIFY(a.markierung()->pfad().isEmpty());
    }

    void playlistVonDerBibliothekBisZumBeamer()
    {
        Aufbau a;
        QTemporaryDir ordner;
        const QString rot = bildSchreiben(ordner, QStringLiteral("rot.png"), Qt::red);
        const QString blau = bildSchreiben(ordner, QStringLiteral("blau.png"), Qt::blue);
        const int rotId = a.z.importer.importiereDatei(rot);
        const int blauId = a.z.importer.importiereDatei(blau);
        QVERIFY(rotId > 0 && blauId > 0);
        // A playlist exists, so adding asks nothing.
        const int liste = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(liste > 0);
        a.playlist()->playlistsNeuLaden(liste);
        QCOMPARE(a.engine()->aktuellePlaylistId(), liste);

        // The library's request lands in the tab, and the engine knows it.
        auto* bibliothek = a.fenster->findChild<MediaLibraryView*>();
        emit bibliothek->zurPlaylistHinzufuegenAngefordert(a.z.t->medienobjektLaden(rotId));
        emit bibliothek->zurPlaylistHinzufuegenAngefordert(a.z.t->medienobjektLaden(blauId));
        QCOMPARE(a.playlistZeilen()->model()->rowCount(), 2);
        QCOMPARE(a.engine()->eintragAnzahl(), 2);

        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        schalter(a.fenster.get(), QStringLiteral("luvo"))->click();
        QVERIFY(a.ausgabe->isVisible());
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);

        auto* abspielen = a.fenster->findChild<QPushButton*>(QStringLiteral("playPauseButton"));
        QVERIFY(abspielen && abspielen->isEnabled());
        abspielen->click();
        QCOMPARE(a.engine()->zustand(), PlaybackController::Spielt);
        QTRY_COMPARE(a.beamerMitte(), QColor(Qt::red));
        QCOMPARE(a.markierung()->pfad(), rot);
        QCOMPARE(a.playlistZeilen()->currentIndex().row(), 0);
        QCOMPARE(a.logZeilen(), QStringList{QStringLiteral("%1:playlist:0").arg(rotId)});

        // The release stops the playlist before the output goes.
        schalter(a.fenster.get(), QStringLiteral("unluvo"))->click();
        QCOMPARE(a.engine()->zustand(), PlaybackController::Gestoppt);
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY(a.markierung()->pfad().isEmpty());
        QCOMPARE(a.logZeilen(), QStringList{QStringLiteral("%1:playlist:1").arg(rotId)});

        // A double click on a row goes live by itself and plays that entry.
        emit a.playlist()->eintragDirektwiedergabeAngefordert(1);
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), beamer);
        QTRY_COMPARE(a.beamerMitte(), QColor(Qt::blue));
        QCOMPARE(a.markierung()->pfad(), blau);
        QCOMPARE(a.playlistZeilen()->currentIndex().row(), 1);
        QCOMPARE(a.engine()->aktuellePosition(), 1);
    }

    // Play pressed before going live runs the list on the hidden output.
    // Going live (also a second time) puts the current entry on the
    // projector and in the panel's preview, with its whole display time, and
    // the list runs on from there.
    void abspielenVorDemLuvo()
    {
        Aufbau a;
        QTemporaryDir ordner;
        const int liste = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        const QList<QColor> farben{Qt::red, Qt::blue, Qt::green};
        for (const QColor& farbe : farben) {
            const int objekt = a.z.importer.importiereDatei(bildSchreiben(ordner, farbe.name() + ".png", farbe));
            QVERIFY(a.z.t->playlistEintragAnzeigedauerSetzen(a.z.t->playlistEintragHinzufuegen(liste, objekt), 600));
        }
        QVERIFY(a.z.t->playlistAutomatischeWiedergabeSetzen(liste, true));
        QVERIFY(a.z.t->playlistLoopSetzen(liste, true));
        a.playlist()->playlistsNeuLaden(liste);
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        auto* zeit = a.ausgabe->findChild<QTimer*>(QStringLiteral("standbildTimer"));
        auto* vorschau = a.fenster->findChild<WiedergabeSteuerungView*>()->findChild<QLabel*>(
                QStringLiteral("vorschauBild"));
        QVERIFY(zeit && vorschau);
        const auto vorschauMitte = [vorschau] {
            const QImage bild = vorschau->pixmap().toImage();
            return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
        };
        const auto ablaufen = [zeit] {
            QVERIFY(zeit->isActive());
            zeit->stop();
            QMetaObject::invokeMethod(zeit, "timeout");
        };

        a.fenster->findChild<QPushButton*>(QStringLiteral("playPauseButton"))->click();
        QCOMPARE(a.engine()->zustand(), PlaybackController::Spielt);
        QVERIFY(!a.ausgabe->isVisible());
        // Unseen, the list goes on to its second entry.
        ablaufen();
        QCOMPARE(a.engine()->aktuellePosition(), 1);

        for (int mal = 0; mal < 2; ++mal) {
            schalter(a.fenster.get(), QStringLiteral("luvo"))->click();
            QVERIFY(a.ausgabe->isVisible());
            QCOMPARE(a.engine()->zustand(), PlaybackController::Spielt);
            QCOMPARE(a.engine()->aktuellePosition(), 1);
            QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);
            QTRY_COMPARE(a.beamerMitte(), QColor(Qt::blue));
            QTRY_COMPARE(vorschauMitte(), QColor(Qt::blue));
            QVERIFY(zeit->isActive());
            QCOMPARE(zeit->interval(), 600000);
        }
        // The list runs on, on the projector.
        ablaufen();
        QCOMPARE(a.engine()->aktuellePosition(), 2);
        QTRY_COMPARE(a.beamerMitte(), QColor(Qt::green));
        ablaufen();
        QCOMPARE(a.engine()->aktuellePosition(), 0);
        QTRY_COMPARE(a.beamerMitte(), QColor(Qt::red));
        a.engine()->stoppen();
    }

    // A video that cannot be played does not hold the service: the playlist
    // moves on as at its end, its log row is ended, and the status bar names
    // the file and the reason.
    void kaputtesVideoInDerPlaylistGehtWeiter()
    {
        Aufbau a;
        QTemporaryDir ordner;
        const QString kaputt = ordner.filePath(QStringLiteral("Predigtclip.mp4"));
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x33'));
        f.close();
        const QString blau = bildSchreiben(ordner, QStringLiteral("blau.png"), Qt::blue);
        MediaObject video;
        video.medientyp = Medientyp::Video;
        video.titel = QStringLiteral("Predigtclip");
        video.dateipfad = kaputt;
        const int videoId = a.z.t->medienobjektEinfuegen(video);
        const int blauId = a.z.importer.importiereDatei(blau);
        QVERIFY(videoId > 0 && blauId > 0);
        const int liste = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(a.z.t->playlistEintragHinzufuegen(liste, videoId) > 0);
        QVERIFY(a.z.t->playlistEintragHinzufuegen(liste, blauId) > 0);
        QVERIFY(a.z.t->playlistAutomatischeWiedergabeSetzen(liste, true));
        a.playlist()->playlistsNeuLaden(liste);
        QCOMPARE(a.engine()->eintragAnzahl(), 2);

        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        schalter(a.fenster.get(), QStringLiteral("luvo"))->click();
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);
        QSignalSpy fehlschlag(a.ausgabe, &DisplayWindow::wiedergabeFehlgeschlagen);
        QSignalSpy meldungen(a.fenster->statusBar(), &QStatusBar::messageChanged);
        a.fenster->findChild<QPushButton*>(QStringLiteral("playPauseButton"))->click();
        QVERIFY(fehlschlag.wait(30000));
        QCOMPARE(a.engine()->aktuellePosition(), 1);
        QCOMPARE(a.engine()->zustand(), PlaybackController::Spielt);
        // First the second try, with its reason, then the end of the entry.
        QStringList versuche;
        for (const QList<QVariant>& m : meldungen) {
            if (m.at(0).toString().contains(QLatin1String("noch einmal")))
                versuche << m.at(0).toString();
        }
        QCOMPARE(versuche.size(), 1);
        QVERIFY2(versuche.at(0).startsWith(QStringLiteral("\"Predigtclip.mp4\" wird noch einmal versucht: ")),
                 qPrintable(versuche.at(0)));
        QVERIFY(versuche.at(0).length() > 60);
        QVERIFY2(a.status().startsWith(QStringLiteral("\"Predigtclip.mp4\" kann nicht abgespielt werden: ")),
                 qPrintable(a.status()));
        QVERIFY2(a.status().endsWith(QStringLiteral(" Auch der zweite Versuch ist gescheitert.")),
                 qPrintable(a.status()));
        QVERIFY(a.status().length() > 50);
        // The broken clip never played: only the entry after it has a row.
        QCOMPARE(a.logZeilen(), (QStringList{QStringLiteral("%1:playlist:0").arg(blauId)}));
        QTRY_COMPARE(a.beamerMitte(), QColor(Qt::blue));
    }

    // Switching to a playlist with its own background changes only the
    // standard state: a picture on the projector and black stay.
    void playlistHintergrundNurImStandardzustand()
    {
        Aufbau a;
        QTemporaryDir ordner;
        const QString rot = bildSchreiben(ordner, QStringLiteral("rot.png"), Qt::red);
        const int rotId = a.z.importer.importiereDatei(rot);
        const int gruenId = a.z.importer.importiereDatei(bildSchreiben(ordner, QStringLiteral("gruen.png"), Qt::green));
        QVERIFY(rotId > 0 && gruenId > 0);
        const int ohne = a.z.t->playlistErstellen(QStringLiteral("Ohne"));
        const int mit = a.z.t->playlistErstellen(QStringLiteral("Mit Hintergrund"));
        QVERIFY(a.z.t->playlistHintergrundMedienobjektSetzen(mit, gruenId));
        a.playlist()->playlistsNeuLaden(ohne);

        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->onMedienobjektAktiviert(a.z.t->medienobjektLaden(rotId), Wiedergabeherkunft::Bibliothek);
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);
        QTRY_COMPARE(a.beamerMitte(), QColor(Qt::red));

        a.playlistWaehlen(mit);
        QCOMPARE(a.playlist()->aktivePlaylistId(), mit);
        QCOMPARE(a.beamerMitte(), QColor(Qt::red));
        QCOMPARE(a.markierung()->pfad(), rot);

        a.playlistWaehlen(ohne);
        a.ausgabe->schwarzSchalten();
        a.playlistWaehlen(mit);
        QCOMPARE(a.beamerMitte(), QColor(Qt::black));

        // The standard state shows the stored background, and follows the
        // next switch at once.
        a.fenster->onStandardzustandAnfordern();
        QCOMPARE(a.beamerMitte(), QColor(Qt::green));
        a.playlistWaehlen(ohne);
        QCOMPARE(a.beamerMitte(), QColor(Qt::black));
    }

    void ohneZielbildschirmNurMeldung()
    {
        Aufbau a;
        QTemporaryDir ordner;
        MediaObject bild = a.z.t->medienobjektLaden(
                a.z.importer.importiereDatei(bildSchreiben(ordner, QStringLiteral("gelb.png"), Qt::yellow)));
        QVERIFY(bild.id > 0);
        a.box()->clear();
        a.fenster->onMedienobjektAktiviert(bild, Wiedergabeherkunft::Bibliothek);
        QCOMPARE(a.status(), QStringLiteral("Kein Zielbildschirm verfügbar - LUVO nicht möglich."));
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY(a.markierung()->pfad().isEmpty());
        QVERIFY(a.logZeilen().isEmpty());
        QVERIFY(a.waechter.boxen.isEmpty());
    }

    void dateiOhneKatalogzeile()
    {
        Aufbau a;
        QTemporaryDir ordner;
        MediaObject datei;
        datei.medientyp = Medientyp::Standbild;
        datei.dateipfad = bildSchreiben(ordner, QStringLiteral("gruen.png"), Qt::green);
        datei.titel = QStringLiteral("gruen");
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->onMedienobjektAktiviert(datei, Wiedergabeherkunft::Durchsuchen);
        QVERIFY(a.ausgabe->isVisible());
        QTRY_COMPARE(a.ausgabe->grab().toImage().pixelColor(640, 360), QColor(Qt::green));
        QCOMPARE(a.markierung()->pfad(), datei.dateipfad);
        // The database refuses a row for a file it does not know.
        QVERIFY(a.logZeilen().isEmpty());
        a.fenster->onMedienobjektAktiviert(datei, Wiedergabeherkunft::Durchsuchen);
        QVERIFY(a.logZeilen().isEmpty());
    }

    void liveMarkierungFolgtDemInhalt()
    {
        Aufbau a;
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->onLuvoAngefordert(beamer);
        LiveMarkierung* m = a.markierung();
        const QString pfad = QStringLiteral("/medien/lied.mp4");

        // The end of content clears the marker one event-loop turn later...
        m->setzen(pfad);
        emit a.ausgabe->inhaltBeendet();
        QCOMPARE(m->pfad(), pfad);
        QTRY_VERIFY(m->pfad().isEmpty());

        // ...unless new content came in answer to the same end.
        m->setzen(pfad);
        emit a.ausgabe->inhaltBeendet();
        emit a.ausgabe->inhaltGewechselt(QStringLiteral("/medien/naechstes.png"));
        m->setzen(QStringLiteral("/medien/naechstes.png"));
        QTest::qWait(50);
        QCOMPARE(m->pfad(), QStringLiteral("/medien/naechstes.png"));

        // The standard state clears it at once.
        emit a.ausgabe->inhaltGewechselt(QString());
        QVERIFY(m->pfad().isEmpty());

        // A tab's stop request: standard state and no marker.
        m->setzen(pfad);
        a.fenster->onStandardzustandAnfordern();
        QVERIFY(m->pfad().isEmpty());
        QVERIFY(a.ausgabe->isVisible());
    }

    // The calendar tab's stop request brings the standard state; its
    // playlist request appends to the playlist being edited.
    void kalenderAnfragen()
    {
        Aufbau a;
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->onLuvoAngefordert(beamer);
        auto* kalender = a.fenster->findChild<KalenderNavigatorView*>();
        QVERIFY(kalender);
        QCOMPARE(kalender->objectName(), QStringLiteral("kalender"));
        LiveMarkierung* m = a.markierung();
        m->setzen(QStringLiteral("/medien/bild.png"));
        kalender->stopAnzeige();
        QVERIFY(m->pfad().isEmpty());
        QVERIFY(a.ausgabe->isVisible());

        KalenderEreignisInfo e;
        e.titel = QStringLiteral("Gemeindefest");
        e.startZeitpunkt = QDateTime(QDate(2026, 9, 14), QTime(10, 0));
        e.endeZeitpunkt = e.startZeitpunkt.addSecs(3600);
        const int id = a.z.t->kalenderereignisErstellen(e);
        // A playlist exists, so adding asks nothing.
        const int playlistId = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        a.playlist()->playlistsNeuLaden(playlistId);
        QVERIFY(kalender->terminZurPlaylist(id));
        const QList<PlaylistEintrag> eintraege = a.z.t->playlistEintraegeLaden(playlistId);
        QCOMPARE(eintraege.size(), 1);
        QCOMPARE(a.z.t->medienobjektLaden(eintraege.at(0).medienobjektId).kalenderereignisId, id);
    }

    // The text slides of the Bible, songbook and announcement tabs go live
    // on the panel's screen by themselves.
    void textfolienGehenLive_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("seite");
        QTest::newRow("vers") << "vers" << "versSeite";
        QTest::newRow("lied") << "lied" << "liedSeite";
        QTest::newRow("vermeldung") << "vermeldung" << "vermeldungSeite";
    }

    void textfolienGehenLive()
    {
        QFETCH(QString, art);
        QFETCH(QString, seite);
        Aufbau a;
        a.waehlen(QStringLiteral("2-BEAMER"));
        QVERIFY(!a.ausgabe->isVisible());
        if (art == QLatin1String("vers")) {
            VersAnzeige block;
            block.buchname = QStringLiteral("Johannes");
            block.kapitel = 3;
            block.verse = {{16, QStringLiteral("Also hat Gott die Welt geliebt"), 3}};
            a.fenster->onVersLiveAnzeigenAngefordert({block});
        } else if (art == QLatin1String("lied")) {
            LiedAbschnittAnzeige abschnitt;
            abschnitt.text = QStringLiteral("Lobe den Herren");
            a.fenster->onLiedLiveAnzeigenAngefordert(abschnitt);
        } else {
            a.fenster->onVermeldungLiveAnzeigenAngefordert(QStringLiteral("Kirchenkaffee"), QStringLiteral("Heute"));
        }
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), beamer);
        QCOMPARE(a.ausgabe->findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName(), seite);
    }

    // Playback reaching an entry of a module tab brings that tab to the
    // front only while the operator does not work in the module pane: while
    // their last click, key or wheel in the window went there, the tab that
    // is open stays, so that the next click lands where the operator meant
    // it, and the status bar says which tab the playlist is at. Moving the
    // pointer is no work. Once they press elsewhere, the tab follows again.
    void reiterFolgtNichtUnterDerHand_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("titel");
        // "", "Klick", "Taste", "Rad", "Zeiger", or a click there and then a
        // click on the playlist or only the pointer over it
        QTest::addColumn<QString>("benutzung");
        for (const auto& [art, seite, titel] :
             {std::tuple{"lied", "lieder", "Lieder"}, std::tuple{"vermeldung", "vermeldungen", "Vermeldungen"},
              std::tuple{"vers", "bibel", "Bibel"}, std::tuple{"goldenervers", "goldenervers", "Goldener Vers"},
              std::tuple{"kalender", "kalender", "Kalender"}}) {
            for (const char* benutzung :
                 {"", "Klick", "Taste", "Rad", "Zeiger", "Klick, dann Playlist", "Klick, dann Zeiger auf Playlist"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(art), QLatin1String(benutzung))))
                        << art << seite << titel << benutzung;
        }
    }
    void reiterFolgtNichtUnterDerHand()
    {
        QFETCH(QString, art);
        QFETCH(QString, seite);
        QFETCH(QString, titel);
        QFETCH(QString, benutzung);
        Aufbau a;
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        auto* bibliothek = a.fenster->findChild<MediaLibraryView*>();
        reiter->setCurrentWidget(bibliothek);
        auto* liste = bibliothek->findChild<QAbstractItemView*>();
        QVERIFY(liste);
        QAbstractItemView* zeilen = a.playlistZeilen();
        // The operator's events as the window system delivers them, through
        // the application.
        const QPointF ort(5, 5);
        const auto druecken = [&ort](QWidget* ziel) {
            QMouseEvent druck(QEvent::MouseButtonPress, ort, ziel->mapToGlobal(ort), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(ziel, &druck);
        };
        const auto zeigen = [&ort](QWidget* ziel) {
            QMouseEvent zug(QEvent::MouseMove, ort, ziel->mapToGlobal(ort), Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
            QApplication::sendEvent(ziel, &zug);
        };
        if (benutzung.startsWith(QLatin1String("Klick"))) {
            druecken(liste->viewport());
        } else if (benutzung == QLatin1String("Taste")) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(liste, &taste);
        } else if (benutzung == QLatin1String("Rad")) {
            QWheelEvent rad(ort, liste->viewport()->mapToGlobal(ort), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(liste->viewport(), &rad);
        } else if (benutzung == QLatin1String("Zeiger")) {
            // Moving the pointer over the tab is no work in it.
            zeigen(liste->viewport());
        }
        // Gone on to the playlist, the operator no longer works in the tab;
        // only crossing it with the pointer, they still do.
        const bool weitergegangen = benutzung.endsWith(QLatin1String("dann Playlist"));
        if (weitergegangen)
            druecken(zeilen->viewport());
        if (benutzung.endsWith(QLatin1String("Zeiger auf Playlist")))
            zeigen(zeilen->viewport());
        const auto eintragErreicht = [&] {
            PlaybackController* e = a.engine();
            if (art == QLatin1String("lied"))
                emit e->liedtextWiedergabeGestartet(-1);
            else if (art == QLatin1String("vermeldung"))
                emit e->vermeldungWiedergabeGestartet(-1);
            else if (art == QLatin1String("vers"))
                emit e->bibeltextWiedergabeGestartet(-1);
            else if (art == QLatin1String("goldenervers"))
                emit e->goldenerVersEintragGestartet(-1);
            else
                emit e->kalenderWiedergabeGestartet(-1);
        };

        eintragErreicht();
        if (benutzung.isEmpty() || benutzung == QLatin1String("Zeiger") || weitergegangen) {
            QCOMPARE(reiter->currentWidget()->objectName(), seite);
            return;
        }
        QCOMPARE(reiter->currentWidget(), static_cast<QWidget*>(bibliothek));
        QCOMPARE(a.status(), QStringLiteral("Die Playlist zeigt jetzt einen Eintrag aus „%1“. Der Reiter "
                                            "„Bibliothek“ bleibt offen, solange Sie darin arbeiten.")
                                     .arg(titel));
        // However long the operator stays, the tab stays with them; pressed
        // elsewhere in the window (the playback panel), the tab follows the
        // next entry again.
        eintragErreicht();
        QCOMPARE(reiter->currentWidget(), static_cast<QWidget*>(bibliothek));
        druecken(a.fenster->findChild<WiedergabeSteuerungView*>());
        eintragErreicht();
        QCOMPARE(reiter->currentWidget()->objectName(), seite);
    }

    // A tab's live request replaces what an automatic playlist showed: the
    // list waits for "next", and the status bar says so instead of standing
    // empty. Led by hand, or with the playlist stopped, nothing needs saying.
    void automatischeWiedergabeWartetSagtEs_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("spielt");
        QTest::newRow("automatisch") << true << true;
        QTest::newRow("von Hand") << false << true;
        QTest::newRow("gestoppt") << true << false;
    }
    void automatischeWiedergabeWartetSagtEs()
    {
        QFETCH(bool, automatisch);
        QFETCH(bool, spielt);
        Aufbau a;
        QTemporaryDir ordner;
        const int liste = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        for (const QColor& farbe : {QColor(Qt::red), QColor(Qt::blue)}) {
            const int objekt = a.z.importer.importiereDatei(bildSchreiben(ordner, farbe.name() + ".png", farbe));
            QVERIFY(a.z.t->playlistEintragAnzeigedauerSetzen(a.z.t->playlistEintragHinzufuegen(liste, objekt), 600));
        }
        QVERIFY(a.z.t->playlistAutomatischeWiedergabeSetzen(liste, automatisch));
        a.playlist()->playlistsNeuLaden(liste);
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->onLuvoAngefordert(beamer);
        if (spielt) {
            a.engine()->zuPositionSpringen(1);
            QCOMPARE(a.engine()->zustand(), PlaybackController::Spielt);
        }
        a.fenster->statusBar()->clearMessage();

        a.fenster->onVermeldungLiveAnzeigenAngefordert(QStringLiteral("Kirchenkaffee"), QStringLiteral("Heute"));
        QCOMPARE(a.status(), automatisch && spielt
                                     ? QStringLiteral("Die automatische Wiedergabe wartet bei Eintrag 2, solange der "
                                                      "Beamer zeigt, was Sie live geschaltet haben. ⏭ führt die "
                                                      "Playlist fort.")
                                     : QString());
        a.engine()->stoppen();
    }

    // A picture from the library, then a verse slide: the transition runs
    // and the library no longer frames the picture.
    void versfolieNachBibliotheksbild()
    {
        Aufbau a;
        QTemporaryDir ordner;
        MediaObject bild;
        bild.medientyp = Medientyp::Standbild;
        bild.dateipfad = bildSchreiben(ordner, QStringLiteral("rot.png"), Qt::red);
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->onMedienobjektAktiviert(bild, Wiedergabeherkunft::Bibliothek);
        QCOMPARE(a.markierung()->pfad(), bild.dateipfad);
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);

        a.ausgabe->uebergangseffektSetzen(QStringLiteral("dip_to_black"), QStringLiteral("links"), 3600000);
        VersAnzeige block;
        block.buchname = QStringLiteral("Psalm");
        block.kapitel = 23;
        block.verse = {{1, QStringLiteral("Der Herr ist mein Hirte"), 23}};
        a.fenster->onVersLiveAnzeigenAngefordert({block});
        QVERIFY(a.ausgabe->findChild<UebergangsOverlay*>()->istAktiv());
        QVERIFY(a.markierung()->pfad().isEmpty());
    }

    void zielbildschirmBeimStart_data()
    {
        QTest::addColumn<QString>("verhalten");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("fensterAuf");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<QString>("vorauswahl");
        QTest::addColumn<QString>("gewaehlt");

        const QString bedien = QStringLiteral("1-BEDIENPLATZ (1920x1080)");
        const QString beamerText = QStringLiteral("2-BEAMER (1280x720)");
        // Nothing chosen before: the question offers the screen the window
        // is not on.
        QTest::newRow("abfragen, Beamer gewählt")
                << "abfragen" << QString() << "1-BEDIENPLATZ" << beamerText << true << beamerText << "2-BEAMER";
        QTest::newRow("abfragen, abgebrochen")
                << "abfragen" << QString() << "1-BEDIENPLATZ" << QString() << true << beamerText << "1-BEDIENPLATZ";
        QTest::newRow("abfragen, Fenster auf dem Beamer")
                << "abfragen" << QString() << "2-BEAMER" << bedien << true << bedien << "1-BEDIENPLATZ";
        // The screen chosen last comes first, wherever the window is.
        QTest::newRow("abfragen, zuletzt Bedienplatz")
                << "abfragen" << "1-BEDIENPLATZ" << "1-BEDIENPLATZ" << bedien << true << bedien << "1-BEDIENPLATZ";
        QTest::newRow("abfragen, zuletzt Beamer")
                << "abfragen" << "2-BEAMER" << "2-BEAMER" << beamerText << true << beamerText << "2-BEAMER";
        QTest::newRow("abfragen, zuletzt ein fehlender")
                << "abfragen" << "3-WEG" << "1-BEDIENPLATZ" << beamerText << true << beamerText << "2-BEAMER";
        QTest::newRow("speichern, nichts gespeichert")
                << "speichern" << QString() << "1-BEDIENPLATZ" << beamerText << true << beamerText << "2-BEAMER";
        QTest::newRow("speichern, Name vorhanden")
                << "speichern" << "2-BEAMER" << "1-BEDIENPLATZ" << QString() << false << QString() << "2-BEAMER";
        QTest::newRow("speichern, Bildschirm fehlt")
                << "speichern" << "3-WEG" << "1-BEDIENPLATZ" << QString() << false << QString() << "1-BEDIENPLATZ";
    }

    void zielbildschirmBeimStart()
    {
        QFETCH(QString, verhalten);
        QFETCH(QString, gespeichert);
        QFETCH(QString, fensterAuf);
        QFETCH(QString, antwort);
        QFETCH(bool, gefragt);
        QFETCH(QString, vorauswahl);
        QFETCH(QString, gewaehlt);
        Aufbau a(verhalten, gespeichert);
        a.waechter.bildschirmAntwort = [antwort](const QStringList&) { return antwort; };
        a.fenster->move(bildschirm(fensterAuf)->geometry().topLeft() + QPoint(40, 40));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QCOMPARE(a.fenster->screen()->name(), fensterAuf);
        QTest::qWait(100);

        QCOMPARE(a.waechter.fragen.size(), gefragt ? 1 : 0);
        if (gefragt) {
            QCOMPARE(a.waechter.fragen.first(), qMakePair(QStringLiteral("Zielbildschirm wählen"),
                                                          QStringLiteral("Auf welchem Bildschirm soll LUVO anzeigen?")));
            QCOMPARE(a.waechter.eintraege,
                     (QStringList{QStringLiteral("1-BEDIENPLATZ (1920x1080)"), QStringLiteral("2-BEAMER (1280x720)")}));
            QCOMPARE(a.waechter.vorauswahl, vorauswahl);
        }
        QCOMPARE(a.box()->currentData().value<QScreen*>()->name(), gewaehlt);
        // The question never goes live by itself.
        QVERIFY(!a.ausgabe->isVisible());
    }

    void zielbildschirmBeimZweitenStart_data()
    {
        QTest::addColumn<QString>("verhalten");
        QTest::addColumn<bool>("imKasten");
        QTest::newRow("speichern, gefragt") << "speichern" << false;
        QTest::newRow("speichern, im Kasten gewählt") << "speichern" << true;
        QTest::newRow("abfragen, gefragt") << "abfragen" << false;
        QTest::newRow("abfragen, im Kasten gewählt") << "abfragen" << true;
    }

    // The first run chooses the projector, when asked or in the box, and
    // ends without going live; the second start offers the projector again
    // and never the operator's own screen.
    void zielbildschirmBeimZweitenStart()
    {
        QFETCH(QString, verhalten);
        QFETCH(bool, imKasten);
        Laufzeug z;
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(verhalten));
        {
            DialogWaechter waechter;
            waechter.bildschirmAntwort = [imKasten](const QStringList& eintraege) {
                return imKasten ? QString() : eintraege.last();
            };
            ControlWindow erster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
            erster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&erster));
            QTRY_COMPARE(waechter.fragen.size(), 1);
            if (imKasten) {
                QComboBox* box = bildschirmBox(&erster);
                const int beamerStelle = box->findText(QStringLiteral("2-BEAMER (1280x720)"));
                box->setCurrentIndex(beamerStelle);
                emit box->activated(beamerStelle);
            }
            QCOMPARE(bildschirmBox(&erster)->currentData().value<QScreen*>(), beamer);
            QVERIFY(!ausgabefenster()->isVisible());
            erster.close();
        }

        DialogWaechter waechter;
        waechter.bildschirmAntwort = [](const QStringList&) { return QString(); };
        ControlWindow zweiter(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        zweiter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zweiter));
        QTest::qWait(100);
        if (verhalten == QLatin1String("speichern")) {
            QVERIFY(waechter.fragen.isEmpty());
            QCOMPARE(bildschirmBox(&zweiter)->currentData().value<QScreen*>(), beamer);
        } else {
            QCOMPARE(waechter.fragen.size(), 1);
            QCOMPARE(waechter.vorauswahl, QStringLiteral("2-BEAMER (1280x720)"));
        }
        // F7 at once: the projector, never over the operator's window.
        if (verhalten == QLatin1String("speichern")) {
            schalter(&zweiter, QStringLiteral("luvo"))->click();
            QCOMPARE(ausgabefenster()->screen(), beamer);
        }
    }

    // A projector that only changes its resolution keeps being the target:
    // the output is fitted anew and the next go-live lands there again, never
    // on the operator's monitor.
    void aufloesungswechselBehaeltDenBeamer()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->onLuvoAngefordert(beamer);
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);
        QTest::qWait(900);

        // Knocked out of place, then the projector reports a new mode.
        a.ausgabe->setGeometry(QRect(1920, 0, 1024, 600));
        QTRY_COMPARE(a.ausgabe->geometry(), QRect(1920, 0, 1024, 600));
        emit beamer->geometryChanged(beamer->geometry());
        QCOMPARE(a.status(), QStringLiteral("Bildschirm \"2-BEAMER\" hat die Auflösung gewechselt - Anzeige neu "
                                            "eingepasst (1280 x 720)."));
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);
        QCOMPARE(a.box()->currentData().value<QScreen*>(), beamer);
        QCOMPARE(a.box()->count(), 2);
        QCOMPARE(a.z.anzeigen.zielBildschirm(), beamer);

        // Released and live again on demand: still the projector.
        a.fenster->onHauptbildschirmFreigeben();
        QTemporaryDir ordner;
        MediaObject bild = a.z.t->medienobjektLaden(
                a.z.importer.importiereDatei(bildSchreiben(ordner, QStringLiteral("rot.png"), Qt::red)));
        a.fenster->onMedienobjektAktiviert(bild, Wiedergabeherkunft::Bibliothek);
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), beamer);
        QTRY_COMPARE(a.ausgabe->geometry(), beamerFlaeche);
    }

    void aufloesungswechselAndererFaelle_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("wechselt");
        QTest::newRow("anderer Bildschirm, live") << true << "1-BEDIENPLATZ";
        QTest::newRow("Beamer, nicht live") << false << "2-BEAMER";
    }

    void aufloesungswechselAndererFaelle()
    {
        QFETCH(bool, live);
        QFETCH(QString, wechselt);
        Aufbau a;
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->onLuvoAngefordert(beamer);
        if (!live)
            a.fenster->onHauptbildschirmFreigeben();
        const QString vorher = a.status();
        QScreen* s = bildschirm(wechselt);
        emit s->geometryChanged(s->geometry());
        QCOMPARE(a.status(), vorher);
        QCOMPARE(a.ausgabe->isVisible(), live);
        QCOMPARE(a.box()->currentData().value<QScreen*>(), beamer);
    }

    void platzierungskorrekturImBetriebsprotokoll()
    {
        Aufbau a;
        emit a.ausgabe->anzeigeGeometrieKorrigiert(QStringLiteral("Anzeigefenster lag daneben - korrigiert."));
        QVERIFY2(a.z.betriebsprotokoll().endsWith(QStringLiteral("  [Anzeige]  Anzeigefenster lag daneben - korrigiert.\n")),
                 qPrintable(a.z.betriebsprotokoll()));
    }

    void schliessenWaehrendLive()
    {
        Aufbau a;
        QTemporaryDir ordner;
        MediaObject bild = a.z.t->medienobjektLaden(
                a.z.importer.importiereDatei(bildSchreiben(ordner, QStringLiteral("rot.png"), Qt::red)));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.waehlen(QStringLiteral("2-BEAMER"));
        a.fenster->onMedienobjektAktiviert(bild, Wiedergabeherkunft::Bibliothek);
        QVERIFY(a.ausgabe->isVisible());

        // At the time the layout is saved the output is already gone.
        bool ausgabeWegBeimSpeichern = false;
        QObject::connect(a.fenster.get(), &ControlWindow::beendet, a.fenster.get(), [&] {
            ausgabeWegBeimSpeichern = !a.ausgabe->isVisible()
                    && !a.ausgabe->windowState().testFlag(Qt::WindowFullScreen)
                    && a.z.t->einstellungUiSplitterZustand().startsWith("LUMENVIA-LAYOUT-V2:");
        });
        QSignalSpy beendet(a.fenster.get(), &ControlWindow::beendet);
        QVERIFY(a.fenster->close());
        QCOMPARE(beendet.size(), 1);
        QVERIFY(ausgabeWegBeimSpeichern);
        QCOMPARE(a.logZeilen(), QStringList{QStringLiteral("%1:schnellwechsel:1").arg(bild.id)});
        QSettings().remove(QStringLiteral("steuerzentrale/geometrie"));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstLiverouting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_liverouting.moc"
