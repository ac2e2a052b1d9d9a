// The memory-verse tab in the control window on a desktop of two screens:
// going live from the tab, the status without a screen, and a playlist
// entry of a memory verse handing the verse to the tab.
#include "media/medialibraryview.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "output/bauchbindeoverlay.h"
#include "memoryverse/goldenerverswidget.h"
#include "database/goldenerverseinstellungen.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistliste.h"
#include "shell/controlwindow.h"

#include "memoryverse/goldenerverstestmittel.h"
#include "playlist/wiedergabetestmittel.h"
#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Steuerzentraletest;

namespace {

const QString johannes = QStringLiteral("Denn also hat Gott die Welt geliebt");
const QString psalm = QStringLiteral("Der Herr ist mein Hirte");

class Aufbau
{
public:
    Aufbau()
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        Bibelbau b(z.t.db(), QStringLiteral("Luther"));
        b.vers(43, 3, 16, johannes);
        b.vers(19, 23, 1, psalm);
        joh = goldenenVersAnlegen(z.t.db(), b.id, {43, 3, 16}, QStringLiteral("Johannes 3,16"));
        ps = goldenenVersAnlegen(z.t.db(), b.id, {19, 23, 1}, QStringLiteral("Psalm 23,1"));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        tab = fenster->findChild<GoldenerVersNavigatorView*>();
        bildschirmWaehlen(fenster.get(), QStringLiteral("2-BEAMER"));
    }

    QString seite() const
    {
        return ausgabe->findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }

    Laufzeug z;
    DialogWaechter waechter;
    GoldenerTestvers joh, ps;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    GoldenerVersNavigatorView* tab = nullptr;
};

} // namespace

class TstGoldenerVersAusgabe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_goldenerversausgabe"));
        QSettings().clear();
        QVERIFY(bildschirm(Anzeigetest::beamer));
    }

    void reiterStehtAnSeinemPlatz()
    {
        Aufbau a;
        QVERIFY(a.tab);
        QCOMPARE(a.tab->objectName(), QStringLiteral("goldenervers"));
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        QVERIFY(reiter->indexOf(a.tab) >= 0);
    }

    void liveVomReiterZeigtDenVers()
    {
        Aufbau a;
        QVERIFY(!a.ausgabe->isVisible());
        a.tab->liveAnzeigen();
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), bildschirm(Anzeigetest::beamer));
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));

        // The look is read afresh with every step sent.
        GoldenerVersDarstellung d;
        d.hintergrundTyp = QStringLiteral("farbe");
        d.hintergrundFarbe = QStringLiteral("#336699");
        QVERIFY(a.z.t->goldenerVersDarstellungSetzen(d));
        a.tab->anzeigeErneuern();
        auto* seite = a.ausgabe->findChild<GoldenerVersWidget*>(QStringLiteral("goldenerVersSeite"));
        QCOMPARE(seite->grab().toImage().pixelColor(3, 3), QColor(0x33, 0x66, 0x99));

        // Stop returns to the standard state.
        a.tab->stopAnzeige();
        QCOMPARE(a.seite(), QStringLiteral("inhaltsLabel"));
    }

    // Gone live by the common button (which then has the focus), Space steps
    // the verse rather than pressing the button again.
    void leertasteNachDemLiveKnopf()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"))->setCurrentWidget(a.tab);
        auto* live = a.fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamLiveAnzeigen"));
        QVERIFY(live);
        QSignalSpy anzeigen(a.tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        live->setFocus();
        live->click();
        QCOMPARE(anzeigen.count(), 1);
        // The window's focus child, whether or not the window is active.
        QWidget* fokus = a.fenster->focusWidget();
        QVERIFY(fokus == a.tab || a.tab->isAncestorOf(fokus));
        QTest::keyClick(fokus, Qt::Key_Space);
        QCOMPARE(anzeigen.count(), 2);
        QCOMPARE(anzeigen.last().at(2).toInt(), 1);
        QTest::keyClick(fokus, Qt::Key_Backspace);
        QCOMPARE(anzeigen.last().at(2).toInt(), 0);
    }

    // While the verse is on the projector, Space steps it wherever the focus
    // is in the window: a check box, a list or a box elsewhere does not take
    // the key. A text field keeps it for typing.
    void leertasteUeberallAusserImTextfeld_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("schritt");
        QTest::newRow("Schleife der Playlist") << "schleife" << true;
        QTest::newRow("Playlist-Zeilen") << "playlistListe" << true;
        QTest::newRow("Zielbildschirm") << "bildschirmAuswahl" << true;
        QTest::newRow("Suchfeld der Bibliothek") << "suchfeld" << false;
    }
    void leertasteUeberallAusserImTextfeld()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, schritt);
        Aufbau a;
        auto* playlist = a.fenster->findChild<PlaylistEditorView*>();
        playlist->playlistsNeuLaden(a.z.t->playlistErstellen(QStringLiteral("Heiligabend")));
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        QVERIFY(a.tab->liveAnzeigen());
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));

        QWidget* w = nullptr;
        QCheckBox* schleife = nullptr;
        for (QCheckBox* box : playlist->findChildren<QCheckBox*>()) {
            if (box->text().startsWith(QLatin1String("Loop")))
                schleife = box;
        }
        if (ziel == QLatin1String("schleife"))
            w = schleife;
        else if (ziel == QLatin1String("suchfeld"))
            w = a.fenster->findChild<MediaLibraryView*>()->findChild<QLineEdit*>();
        else
            w = a.fenster->findChild<QWidget*>(ziel);
        QVERIFY(w && schleife);
        const bool schleifeVorher = schleife->isChecked();
        w->setFocus();
        QSignalSpy anzeigen(a.tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        QTest::keyClick(w, Qt::Key_Space);
        QCOMPARE(schleife->isChecked(), schleifeVorher);
        QCOMPARE(anzeigen.count(), schritt ? 1 : 0);
        if (schritt) {
            QCOMPARE(anzeigen.last().at(2).toInt(), 1);
            QTest::keyClick(w, Qt::Key_Backspace);
            QCOMPARE(anzeigen.last().at(2).toInt(), 0);
        } else {
            QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), QStringLiteral(" "));
        }

        // Off the projector, the keys are the controls' own again.
        a.tab->stopAnzeige();
        if (ziel == QLatin1String("schleife")) {
            QTest::keyClick(w, Qt::Key_Space);
            QCOMPARE(schleife->isChecked(), !schleifeVorher);
        }
    }

    // With the operator's lower third on, the band takes the verse and the
    // verse page is still drawn.
    void bauchbindeNimmtDenVers()
    {
        Aufbau a;
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(a.tab);
        a.tab->versAuswaehlen(a.joh.auswahlId);
        a.fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamBauchbinde"))->click();
        QVERIFY(a.ausgabe->isVisible());
        QVERIFY(a.ausgabe->zeigtBauchbinde());
        auto* band = a.ausgabe->findChild<BauchbindeOverlay*>();
        QVERIFY(band->aktuellerText().startsWith(johannes));

        a.tab->versAuswaehlen(a.ps.auswahlId);
        a.tab->liveAnzeigen();
        QVERIFY(band->aktuellerText().startsWith(psalm));
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
    }

    // Applying the settings re-sends the verse only while its page is shown.
    void einstellungenErneuernDenVers()
    {
        Aufbau a;
        a.tab->liveAnzeigen();
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
        GoldenerVersDarstellung d;
        d.hintergrundTyp = QStringLiteral("farbe");
        d.hintergrundFarbe = QStringLiteral("#336699");
        QVERIFY(a.z.t->goldenerVersDarstellungSetzen(d));
        a.fenster->einstellungenLiveAnwenden();
        auto* seite = a.ausgabe->findChild<GoldenerVersWidget*>(QStringLiteral("goldenerVersSeite"));
        QCOMPARE(seite->grab().toImage().pixelColor(3, 3), QColor(0x33, 0x66, 0x99));

        // Over anything else the apply leaves the output alone.
        a.tab->stopAnzeige();
        QCOMPARE(a.seite(), QStringLiteral("inhaltsLabel"));
        a.fenster->einstellungenLiveAnwenden();
        QCOMPARE(a.seite(), QStringLiteral("inhaltsLabel"));
    }

    void ohneBildschirmNurMeldung()
    {
        Aufbau a;
        bildschirmBox(a.fenster.get())->clear();
        a.tab->liveAnzeigen();
        QCOMPARE(a.fenster->statusBar()->currentMessage(),
                 QStringLiteral("Kein Zielbildschirm verfügbar - LUVO nicht möglich."));
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY(a.seite() != QLatin1String("goldenerVersSeite"));
    }

    // The tab speaks of the projector only while the output shows the verse
    // and step chosen in the tab; otherwise it says that the verse is not
    // shown.
    void schrittzeileNurWennDerVersZuSehenIst()
    {
        Aufbau a;
        auto* zeile = a.tab->findChild<QLabel*>(QStringLiteral("aktuellerSchrittLabel"));
        QVERIFY(zeile);
        const QString jetzt = QStringLiteral("<b>Jetzt auf dem Beamer:</b> Ganzer Vers sichtbar");
        const QString nicht = QStringLiteral("<b>Nicht auf dem Beamer.</b> Live anzeigen zeigt: Ganzer Vers sichtbar");
        QCOMPARE(zeile->text(), nicht);

        a.tab->liveAnzeigen();
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
        QCOMPARE(zeile->text(), jetzt);

        // Other content takes the output.
        a.fenster->onVermeldungLiveAnzeigenAngefordert(QStringLiteral("Kirchkaffee"), QStringLiteral("Heute"));
        QVERIFY(a.seite() != QLatin1String("goldenerVersSeite"));
        QCOMPARE(zeile->text(), nicht);
        a.tab->liveAnzeigen();
        QCOMPARE(zeile->text(), jetzt);

        // Another verse chosen in the tab is not on the output yet.
        a.tab->versAuswaehlen(a.ps.auswahlId);
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
        QCOMPARE(zeile->text(), nicht);
        a.tab->liveAnzeigen();
        QCOMPARE(zeile->text(), jetzt);

        // The black screen covers it and gives it back.
        a.fenster->onBlackScreenUmschalten();
        QVERIFY(a.ausgabe->blackScreenAktiv());
        QCOMPARE(zeile->text(), nicht);
        a.fenster->onBlackScreenUmschalten();
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
        QCOMPARE(zeile->text(), jetzt);

        // The tab's stop and the release.
        a.tab->stopAnzeige();
        QCOMPARE(zeile->text(), nicht);
        a.tab->liveAnzeigen();
        QCOMPARE(zeile->text(), jetzt);
        a.fenster->onHauptbildschirmFreigeben();
        QVERIFY(!a.ausgabe->isVisible());
        QCOMPARE(zeile->text(), nicht);

        // Without a screen nothing goes out, and the line says so.
        bildschirmBox(a.fenster.get())->clear();
        a.tab->liveAnzeigen();
        QCOMPARE(zeile->text(), nicht);
    }

    // A playlist file with a memory verse, opened in the playlist tab: the
    // memory-verse tab lists the restored verse with the file's settings.
    void playlistDateiBringtGoldenenVers()
    {
        Aufbau a;
        const QList<BibeltextWerkInfo> werke = a.z.t->bibeltextWerkeLaden();
        QCOMPARE(werke.size(), 1);
        QVERIFY(a.z.t->bibeltextWerkKuerzelSetzen(werke.first().id, QStringLiteral("LUT")));
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("abend.lumenviaplaylist"));
        const QJsonObject zeile{
                {QStringLiteral("eintragsart"), QStringLiteral("medium")},
                {QStringLiteral("medientyp"), QStringLiteral("bibeltext")},
                {QStringLiteral("titel"), QStringLiteral("Johannes 3,16 aus der Datei")},
                {QStringLiteral("bibeltextKoordinaten"),
                 QJsonArray{QJsonObject{{QStringLiteral("buch"), 43}, {QStringLiteral("kapitel"), 3},
                                        {QStringLiteral("vers"), 16}}}},
                {QStringLiteral("bibeltextWerkKuerzel"), QJsonArray{QStringLiteral("LUT")}},
                {QStringLiteral("goldenerVers"),
                 QJsonObject{{QStringLiteral("lernmodus"), QStringLiteral("von_vorn")},
                             {QStringLiteral("lernstufe"), 2},
                             {QStringLiteral("anfangsbuchstaben"), false}}}};
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("lumenvia-playlist-v1")},
                                          {QStringLiteral("name"), QStringLiteral("Abend")},
                                          {QStringLiteral("eintraege"), QJsonArray{zeile}}})
                        .toJson());
        f.close();
        a.waechter.sonstigerDialog = [&datei](QWidget* dialog) {
            if (auto* auswahl = qobject_cast<QFileDialog*>(dialog)) {
                auswahl->selectFile(datei);
                QMetaObject::invokeMethod(auswahl, "accept");
            } else {
                dialog->close();
            }
        };
        QCOMPARE(a.tab->zeileFuerVersauswahl(a.joh.auswahlId), 0);
        QVERIFY(QMetaObject::invokeMethod(a.fenster->findChild<PlaylistEditorView*>(), "onPlaylistOeffnen"));

        const QList<GoldenerVersInfo> verse = a.z.t->goldeneVerseLaden(-1);
        QCOMPARE(verse.size(), 3);
        const GoldenerVersInfo neu = verse.last();
        QCOMPARE(neu.titel, QStringLiteral("Johannes 3,16 aus der Datei"));
        QVERIFY(a.tab->zeileFuerVersauswahl(neu.versauswahlId) >= 0);
        const GoldenerVersEinstellungen e = a.z.t->goldenerVersEinstellungen(neu.versauswahlId);
        QCOMPARE(e.lernmodus, QStringLiteral("von_vorn"));
        QCOMPARE(e.lernstufe, 2);
        QVERIFY(!e.anfangsbuchstaben);
    }

    void playlistEintragUebergibtDenVers()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        QVERIFY(a.ausgabe->isVisible());
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentIndex(0);
        QSignalSpy anzeigen(a.tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        // The operator started the entry in the playlist: the tab follows,
        // the keys stay there, so that Down and F5 play the next entry.
        auto* zeilen = a.fenster->findChild<QWidget*>(QStringLiteral("playlistListe"));
        QVERIFY(zeilen);
        zeilen->setFocus();
        emit a.fenster->findChild<PlaybackController*>()->goldenerVersEintragGestartet(a.ps.auswahlId);
        QCOMPARE(reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.fenster->focusWidget(), zeilen);
        QCOMPARE(a.tab->aktuelleVersauswahlId(), a.ps.auswahlId);
        QCOMPARE(anzeigen.count(), 1);
        QCOMPARE(anzeigen.first().at(0).toString(), psalm);
        QCOMPARE(anzeigen.first().at(2).toInt(), 0);
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
    }

    // Led by hand through the playlist: the tab takes the verse up, the keys
    // stay in the playlist, so that Down and F5 play the next entry instead
    // of stepping the verse on and on.
    void playlistEintragLaesstDieTastenInDerPlaylist()
    {
        Aufbau a;
        const int liste = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(a.z.t->playlistEintragHinzufuegen(liste, a.ps.medienobjektId) >= 0);
        QVERIFY(a.z.t->playlistEintragHinzufuegen(liste, a.joh.medienobjektId) >= 0);
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->findChild<PlaylistEditorView*>()->playlistsNeuLaden(liste);
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        QApplication::setActiveWindow(a.fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(a.fenster.get()));
        auto* playlist = a.fenster->findChild<PlaylistListe*>();
        auto* engine = a.fenster->findChild<PlaybackController*>();
        playlist->setCurrentIndex(playlist->model()->index(0, 0));
        playlist->setFocus();

        QTest::keyClick(playlist, Qt::Key_F5);
        QCOMPARE(a.tab->aktuelleVersauswahlId(), a.ps.auswahlId);
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
        bool nachgezogen = false;
        QTimer::singleShot(0, a.fenster.get(), [&nachgezogen] { nachgezogen = true; });
        QTRY_VERIFY(nachgezogen);
        QCOMPARE(a.fenster->focusWidget(), static_cast<QWidget*>(playlist));

        // The operator's next keys go where the keys are.
        QTest::keyClick(a.fenster->focusWidget(), Qt::Key_Down);
        QTest::keyClick(a.fenster->focusWidget(), Qt::Key_F5);
        QCOMPARE(engine->aktuellePosition(), 1);
        QCOMPARE(a.tab->aktuelleVersauswahlId(), a.joh.auswahlId);
        engine->stoppen();
    }

    // The tab is what shows a playlist's memory verse, so it takes the
    // verse up even while the operator works in it; the tab stays in front
    // with the keyboard where it was, and no text claims it stayed as it was.
    void playlistEintragWaehrendDerArbeitImReiter()
    {
        Aufbau a;
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(a.tab);
        a.tab->versAuswaehlen(a.joh.auswahlId);
        auto* liste = a.tab->findChild<QListWidget*>();
        QVERIFY(liste);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QWidget* fokus = a.fenster->focusWidget();
        a.fenster->statusBar()->clearMessage();

        emit a.fenster->findChild<PlaybackController*>()->goldenerVersEintragGestartet(a.ps.auswahlId);
        QCOMPARE(reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.tab->aktuelleVersauswahlId(), a.ps.auswahlId);
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
        QCOMPARE(a.fenster->focusWidget(), fokus);
        QCOMPARE(a.fenster->statusBar()->currentMessage(), QString());
    }

    // Previous from the last entry takes up the memory verse before it:
    // the verse is on the projector and stays there, led by hand and
    // automatically, after a picture, a document or a video, and also when
    // the tab shows a collection the verse is not in.
    void zurueckZumGoldenenVers_data()
    {
        QTest::addColumn<QString>("letzter");
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("andereSammlung");
        for (const char* letzter : {"Bild", "Dokument", "Video"}) {
            for (const bool automatisch : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(letzter),
                                                                      automatisch ? QStringLiteral("automatisch")
                                                                                  : QStringLiteral("von Hand"))))
                        << letzter << automatisch << false;
        }
        QTest::newRow("Bild, Reiter in anderer Sammlung") << "Bild" << false << true;
    }
    void zurueckZumGoldenenVers()
    {
        QFETCH(QString, letzter);
        QFETCH(bool, automatisch);
        QFETCH(bool, andereSammlung);
        QTemporaryDir ordner;
        Aufbau a;
        const int liste = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QImage bild(160, 90, QImage::Format_RGB32);
        bild.fill(Qt::red);
        const QString rot = ordner.filePath(QStringLiteral("rot.png"));
        QVERIFY(bild.save(rot));
        QString datei;
        if (letzter == QLatin1String("Bild")) {
            bild.fill(Qt::blue);
            datei = ordner.filePath(QStringLiteral("blau.png"));
            QVERIFY(bild.save(datei));
        } else if (letzter == QLatin1String("Dokument")) {
            datei = ordner.filePath(QStringLiteral("drei.pdf"));
            QVERIFY(Wiedergabetest::pdfSchreiben(datei, 3));
        } else {
            datei = ordner.filePath(QStringLiteral("clip.mp4"));
            if (!Wiedergabetest::clipSchreiben(datei, 4))
                QSKIP("ffmpeg fehlt");
        }
        const int erstes = a.z.importer.importiereDatei(rot);
        const int letztes = a.z.importer.importiereDatei(datei);
        QVERIFY(erstes > 0 && letztes > 0);
        for (const auto& [objekt, sekunden] :
             QList<std::pair<int, double>>{{erstes, 30}, {a.ps.medienobjektId, 30}, {letztes, 30}})
            QVERIFY(a.z.t->playlistEintragAnzeigedauerSetzen(a.z.t->playlistEintragHinzufuegen(liste, objekt),
                                                               sekunden));
        QVERIFY(a.z.t->playlistAutomatischeWiedergabeSetzen(liste, automatisch));
        a.fenster->findChild<PlaylistEditorView*>()->playlistsNeuLaden(liste);
        if (andereSammlung) {
            const int sammlung = a.z.t->goldenerVersSammlungErstellen(QStringLiteral("Kinder"));
            GoldenerVersEinstellungen e = a.z.t->goldenerVersEinstellungen(a.joh.auswahlId);
            e.sammlungId = sammlung;
            QVERIFY(a.z.t->goldenerVersMarkieren(a.joh.auswahlId, e));
            a.tab->neuLaden();
            QComboBox* sammlungen = nullptr;
            for (QComboBox* box : a.tab->findChildren<QComboBox*>()) {
                if (box->count() > 0 && box->itemText(0) == QLatin1String("Alle Verse"))
                    sammlungen = box;
            }
            QVERIFY(sammlungen);
            sammlungen->setCurrentIndex(sammlungen->findData(sammlung));
            QCOMPARE(a.tab->aktuelleVersauswahlId(), a.joh.auswahlId);
        }
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        auto* wiedergabe = a.fenster->findChild<PlaybackController*>();
        QCOMPARE(wiedergabe->eintragAnzahl(), 3);

        wiedergabe->zuPositionSpringen(2);
        QCOMPARE(wiedergabe->aktuellePosition(), 2);
        if (letzter == QLatin1String("Video"))
            QTRY_VERIFY_WITH_TIMEOUT(a.ausgabe->wiedergabePositionMs() > 300, 20000);
        QSignalSpy anzeigen(a.tab, &GoldenerVersNavigatorView::goldenerVersAnzeigenAngefordert);
        wiedergabe->zurueck();
        QCOMPARE(wiedergabe->aktuellePosition(), 1);
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
        QCOMPARE(anzeigen.count(), 1);
        QCOMPARE(anzeigen.first().at(0).toString(), psalm);
        // Whatever the stopped medium still reports, the verse stays.
        QTest::qWait(800);
        QCOMPARE(wiedergabe->aktuellePosition(), 1);
        QCOMPARE(a.seite(), QStringLiteral("goldenerVersSeite"));
        wiedergabe->stoppen();
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstGoldenerVersAusgabe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_goldenerversausgabe.moc"
