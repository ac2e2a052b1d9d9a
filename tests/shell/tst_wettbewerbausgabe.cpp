// The competition tab in the control window on a desktop of two screens:
// going live with a scoreboard, redrawing it when points change, the point
// sounds, and the jump from playback to the tab.
#include "competition/wettbewerbanzeigewidget.h"
#include "competition/wettbewerbnavigatorview.h"
#include "competition/wettbewerbzeilewidget.h"
#include "output/medienrahmen.h"
#include "output/medienspieler.h"
#include "playlist/einzeiligesschild.h"
#include "playlist/playbackcontroller.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"
#include "support/testuhr.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

class Aufbau
{
public:
    // `vorher` runs on the stored data before the window is built.
    explicit Aufbau(const std::function<void(Aufbau&)>& vorher = {})
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        WettbewerbInfo w;
        w.name = QStringLiteral("Quiz");
        wettbewerb = z.t->wettbewerbErstellen(w);
        WettbewerbTeamInfo team;
        team.wettbewerbId = wettbewerb;
        team.name = QStringLiteral("Adler");
        adler = z.t->wettbewerbTeamErstellen(team);
        WettbewerbAufgabeInfo aufgabe;
        aufgabe.wettbewerbId = wettbewerb;
        aufgabe.name = QStringLiteral("Lauf");
        aufgabe.punkte = 4;
        z.t->wettbewerbAufgabeErstellen(aufgabe);
        if (vorher)
            vorher(*this);
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        tab = fenster->findChild<WettbewerbNavigatorView*>();
        seite = ausgabe->findChild<WettbewerbAnzeigeWidget*>(QStringLiteral("wettbewerbSeite"));
        // As the program does once the window is on screen.
        fenster->ausgabeMedienBereitstellen();
        // The players come once the media framework has answered aside;
        // the sounds below need them now, once the framework is set up.
        QVERIFY(Medienrahmen::abwarten());
        ausgabe->medienBereitstellen();
        tonPlayer = ausgabe->findChild<Medienspieler*>(QStringLiteral("begleitTonPlayer"));
        waehlen(QStringLiteral("2-BEAMER"));
    }

    QString status() const { return fenster->statusBar()->currentMessage(); }
    void waehlen(const QString& name) const
    {
        bildschirmWaehlen(fenster.get(), name);
    }
    int ton(const QString& pfad, int von, int bis)
    {
        MediaObject o;
        o.dateipfad = pfad;
        o.medientyp = Medientyp::Audio;
        o.titel = QFileInfo(pfad).fileName();
        WettbewerbSoundInfo s;
        s.wettbewerbId = wettbewerb;
        s.medienobjektId = z.t->medienobjektEinfuegen(o);
        s.punkteVon = von;
        s.punkteBis = bis;
        return z.t->wettbewerbSoundErstellen(s);
    }
    QString gespielt() const { return tonPlayer->source().toLocalFile(); }
    PlaybackController* wiedergabe() const { return fenster->findChild<PlaybackController*>(); }
    QTabWidget* reiter() const { return fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter")); }
    QString aktuell() const { return fenster->findChild<EinzeiligesSchild*>(QStringLiteral("aktuellLabel"))->text(); }
    QTimer* anzeigedauer() const { return ausgabe->findChild<QTimer*>(QStringLiteral("standbildTimer")); }
    // The display time of what the output shows runs out now.
    void ablaufen() const
    {
        QVERIFY(anzeigedauer()->isActive());
        anzeigedauer()->stop();
        QMetaObject::invokeMethod(anzeigedauer(), "timeout");
    }

    // A playlist "Heiligabend" of a picture, the competition and a picture,
    // with the display times 2 s, 8 s and 2 s.
    void heiligabend(const QString& ordner, bool automatisch, bool schleife)
    {
        z.t->einstellungModulSichtbarSetzen(Medientyp::Wettbewerb, true);
        const int playlist = z.t->playlistErstellen(QStringLiteral("Heiligabend"));
        const auto bild = [&](const QString& name, const QColor& farbe) {
            QImage b(160, 90, QImage::Format_RGB32);
            b.fill(farbe);
            const QString pfad = QDir(ordner).filePath(name + QStringLiteral(".png"));
            b.save(pfad);
            return z.importer.importiereDatei(pfad);
        };
        MediaObject quiz;
        quiz.medientyp = Medientyp::Wettbewerb;
        quiz.titel = QStringLiteral("Krippenquiz");
        quiz.wettbewerbId = wettbewerb;
        const QList<std::pair<int, double>> zeilen{{bild(QStringLiteral("Hirten"), Qt::red), 2},
                                                   {z.t->medienobjektEinfuegen(quiz), 8},
                                                   {bild(QStringLiteral("Stern"), Qt::blue), 2}};
        for (const auto& [objekt, sekunden] : zeilen)
            z.t->playlistEintragAnzeigedauerSetzen(z.t->playlistEintragHinzufuegen(playlist, objekt), sekunden);
        z.t->playlistAutomatischeWiedergabeSetzen(playlist, automatisch);
        z.t->playlistLoopSetzen(playlist, schleife);
    }

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    WettbewerbNavigatorView* tab = nullptr;
    WettbewerbAnzeigeWidget* seite = nullptr;
    Medienspieler* tonPlayer = nullptr;
    int wettbewerb = -1;
    int adler = -1;
};

} // namespace

class TstWettbewerbAusgabe : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString tonA, tonB;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_wettbewerbausgabe"));
        QSettings().clear();
        QVERIFY(bildschirm(Anzeigetest::beamer));
        if (Anzeigetest::ffmpegVorhanden()) {
            tonA = ordner.filePath(QStringLiteral("a.wav"));
            tonB = ordner.filePath(QStringLiteral("b.wav"));
            for (const QString& ziel : {tonA, tonB}) {
                QVERIFY(Anzeigetest::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                             QStringLiteral("sine=frequency=440"), QStringLiteral("-t"),
                                             QStringLiteral("0.2")},
                                            ziel));
            }
        }
    }

    void liveAnforderungGehtLiveUndZeichnet()
    {
        Aufbau a;
        QVERIFY(a.tab && a.seite);
        QCOMPARE(a.tab->aktiverWettbewerbId(), a.wettbewerb);
        a.tab->liveAnzeigen();
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), bildschirm(Anzeigetest::beamer));
        QVERIFY(a.ausgabe->zeigtWettbewerb());
        QVERIFY(a.seite->zeileVon(a.adler));
        QCOMPARE(a.seite->zeileVon(a.adler)->eintrag.punkte, 0);

        // A click in the points table redraws the page on the output.
        auto* tabelle = a.tab->findChild<QTableWidget*>(QStringLiteral("punkteTabelle"));
        emit tabelle->cellClicked(0, 1);
        QCOMPARE(a.seite->zeileVon(a.adler)->eintrag.punkte, 4);

        // A change reported for a competition deleted meanwhile keeps the page.
        WettbewerbInfo weg;
        weg.name = QStringLiteral("weg");
        const int wegId = a.z.t->wettbewerbErstellen(weg);
        QVERIFY(a.z.t->wettbewerbLoeschen(wegId));
        a.fenster->onWettbewerbStandGeaendert(wegId);
        QVERIFY(a.seite->zeileVon(a.adler));
        QCOMPARE(a.seite->zeileVon(a.adler)->eintrag.name, QStringLiteral("Adler"));

        // The tab's stop request brings the standard state.
        a.tab->stopAnzeige();
        QVERIFY(!a.ausgabe->zeigtWettbewerb());
    }

    void bilderAusDerBibliothek()
    {
        Aufbau a;
        QImage bild(200, 100, QImage::Format_RGB32);
        bild.fill(Qt::green);
        const QString pfad = ordner.filePath(QStringLiteral("logo.png"));
        QVERIFY(bild.save(pfad));
        const int logo = a.z.importer.importiereDatei(pfad);
        QVERIFY(logo > 0);
        WettbewerbTeamInfo team = a.z.t->wettbewerbTeamsLaden(a.wettbewerb).at(0);
        team.logoMedienobjektId = logo;
        QVERIFY(a.z.t->wettbewerbTeamAktualisieren(team));
        WettbewerbInfo info = a.z.t->wettbewerbLaden(a.wettbewerb);
        info.headerMedienobjektId = logo;
        QVERIFY(a.z.t->wettbewerbAktualisieren(info));

        a.tab->liveAnzeigen();
        auto* zeile = a.seite->zeileVon(a.adler);
        QVERIFY(zeile);
        QVERIFY(!zeile->logo.isNull());
        QCOMPARE(zeile->logo.pixelColor(0, 0), QColor(Qt::green));
        QVERIFY(!a.seite->findChild<QLabel*>(QStringLiteral("headerLabel"))->isHidden());
    }

    void ohneBildschirmNurMeldung()
    {
        Aufbau a;
        bildschirmBox(a.fenster.get())->clear();
        a.tab->liveAnzeigen();
        QCOMPARE(a.status(), QStringLiteral("Kein Zielbildschirm verfügbar - LUVO nicht möglich."));
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY(!a.ausgabe->zeigtWettbewerb());
        QVERIFY(!a.seite->zeileVon(a.adler));
    }

    void punkteToene_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::addColumn<QString>("ton"); // "a", "b" or empty for none
        QTest::newRow("4 der erste") << 4 << "a";
        QTest::newRow("3 beide, der erste") << 3 << "a";
        QTest::newRow("7 der zweite") << 7 << "b";
        QTest::newRow("0 keiner") << 0 << "";
        QTest::newRow("11 keiner") << 11 << "";
    }
    void punkteToene()
    {
        QFETCH(int, punkte);
        QFETCH(QString, ton);
        if (tonA.isEmpty())
            QSKIP("ffmpeg fehlt: keine Testtöne");
        Aufbau a;
        a.ton(tonA, 1, 5);
        a.ton(tonB, 3, 10);
        a.tab->liveAnzeigen();
        QVERIFY(a.ausgabe->zeigtWettbewerb());
        a.fenster->onWettbewerbPunkteSichtbarGeworden(a.wettbewerb, punkte);
        QCOMPARE(a.gespielt(), ton.isEmpty() ? QString() : (ton == QLatin1String("a") ? tonA : tonB));
    }

    void keinTonOhneAnzeigetafel()
    {
        if (tonA.isEmpty())
            QSKIP("ffmpeg fehlt: keine Testtöne");
        Aufbau a;
        a.ton(tonA, 1, 5);
        // Hidden output: nothing drawn, nothing played.
        a.fenster->onWettbewerbPunkteSichtbarGeworden(a.wettbewerb, 4);
        a.fenster->onWettbewerbStandGeaendert(a.wettbewerb);
        QCOMPARE(a.gespielt(), QString());
        QVERIFY(!a.seite->zeileVon(a.adler));
        // Live, but showing the standard state.
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        a.fenster->onWettbewerbPunkteSichtbarGeworden(a.wettbewerb, 4);
        a.fenster->onWettbewerbStandGeaendert(a.wettbewerb);
        QCOMPARE(a.gespielt(), QString());
        QVERIFY(!a.ausgabe->zeigtWettbewerb());
    }

    void wiedergabeSpringtZumReiter()
    {
        Aufbau a;
        WettbewerbInfo zweiter;
        zweiter.name = QStringLiteral("Rallye");
        const int id = a.z.t->wettbewerbErstellen(zweiter);
        a.tab->wettbewerbeNeuLaden(-1);
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        a.reiter()->setCurrentIndex(0);
        emit a.wiedergabe()->wettbewerbWiedergabeGestartet(id);
        QCOMPARE(a.reiter()->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.reiter()->currentWidget()->objectName(), QStringLiteral("wettbewerb"));
        QCOMPARE(a.tab->aktiverWettbewerbId(), id);
        // The scoreboard of that competition is on the projector, as "Live
        // anzeigen" in the tab would put it there.
        QVERIFY(a.ausgabe->zeigtWettbewerb());
        QVERIFY(!a.seite->zeileVon(a.adler));
        emit a.wiedergabe()->wettbewerbWiedergabeGestartet(a.wettbewerb);
        QVERIFY(a.seite->zeileVon(a.adler));
    }

    // The operator gives points in another competition of the tab while an
    // automatic list reaches its competition entry: the list's scoreboard
    // goes on the projector, but the tab keeps the operator's competition
    // and the keyboard focus, so that the next click gives points where the
    // operator sees them; the status bar names the entry. Once the operator
    // has gone on elsewhere in the window, the tab follows the list again.
    void wiedergabeWechseltDenWettbewerbNichtUnterDerHand()
    {
        int rallye = -1;
        Aufbau a([&](Aufbau& vorher) {
            vorher.heiligabend(ordner.path(), true, false);
            WettbewerbInfo zweiter;
            zweiter.name = QStringLiteral("Rallye");
            rallye = vorher.z.t->wettbewerbErstellen(zweiter);
        });
        a.fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.fenster.get()));
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        a.reiter()->setCurrentWidget(a.tab);
        a.tab->aufWettbewerbSpringen(rallye);
        QCOMPARE(a.tab->aktiverWettbewerbId(), rallye);
        QTest::mouseClick(a.tab, Qt::LeftButton, {}, QPoint(2, 2));
        a.tab->setFocus(Qt::OtherFocusReason);
        QWidget* fokus = a.fenster->focusWidget();

        a.wiedergabe()->starten();
        a.ablaufen();
        QCOMPARE(a.wiedergabe()->aktuellePosition(), 1);
        QVERIFY(a.ausgabe->zeigtWettbewerb());
        QVERIFY(a.seite->zeileVon(a.adler));
        QCOMPARE(a.reiter()->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.tab->aktiverWettbewerbId(), rallye);
        QCOMPARE(a.fenster->focusWidget(), fokus);
        QCOMPARE(a.status(), QStringLiteral("Die Playlist zeigt jetzt Eintrag 2 „Krippenquiz“ (%1). Der Reiter "
                                            "„%1“ bleibt unverändert, solange Sie darin arbeiten.")
                                     .arg(a.reiter()->tabToolTip(a.reiter()->indexOf(a.tab))));

        // A click in the playlist panel: the next round's entry takes the tab along.
        auto* panel = a.fenster->findChild<WiedergabeSteuerungView*>();
        QVERIFY(panel);
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(2, 2));
        a.wiedergabe()->zuPositionSpringen(1);
        QCOMPARE(a.tab->aktiverWettbewerbId(), a.wettbewerb);
        a.wiedergabe()->stoppen();
    }

    // An automatic list of picture, competition and picture runs to its
    // end: the scoreboard stands for the entry's display time and the list
    // goes on; with the loop on it comes again in the next round. Led by
    // hand the scoreboard stays until "next". The display times run out on
    // the test's word, never on the clock.
    void wettbewerbInDerPlaylist_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("schleife");
        QTest::newRow("automatisch") << true << false;
        QTest::newRow("automatisch mit Schleife") << true << true;
        QTest::newRow("von Hand") << false << false;
    }
    void wettbewerbInDerPlaylist()
    {
        QFETCH(bool, automatisch);
        QFETCH(bool, schleife);
        Aufbau a([&](Aufbau& vorher) { vorher.heiligabend(ordner.path(), automatisch, schleife); });
        PlaybackController* wiedergabe = a.wiedergabe();
        QCOMPARE(wiedergabe->eintragAnzahl(), 3);
        a.fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        a.reiter()->setCurrentIndex(0);

        wiedergabe->starten();
        for (int runde = 0; runde < (schleife ? 2 : 1); ++runde) {
            QCOMPARE(wiedergabe->aktuellePosition(), 0);
            QVERIFY(!a.ausgabe->zeigtWettbewerb());
            QCOMPARE(a.anzeigedauer()->interval(), 2000);
            if (automatisch) {
                a.ablaufen();
            } else {
                // Led by hand the picture's end waits for "next".
                a.ablaufen();
                QCOMPARE(wiedergabe->aktuellePosition(), 0);
                wiedergabe->weiter();
            }
            QCOMPARE(wiedergabe->aktuellePosition(), 1);
            QCOMPARE(wiedergabe->zustand(), PlaybackController::Spielt);
            QVERIFY(a.ausgabe->zeigtWettbewerb());
            QVERIFY(a.seite->zeileVon(a.adler));
            QCOMPARE(a.reiter()->currentWidget(), static_cast<QWidget*>(a.tab));
            QCOMPARE(a.aktuell(), QStringLiteral("Krippenquiz"));
            if (automatisch) {
                QCOMPARE(a.anzeigedauer()->interval(), 8000);
                a.ablaufen();
            } else {
                QVERIFY(!a.anzeigedauer()->isActive());
                wiedergabe->weiter();
            }
            QCOMPARE(wiedergabe->aktuellePosition(), 2);
            QVERIFY(!a.ausgabe->zeigtWettbewerb());
            a.ablaufen();
        }
        if (schleife) {
            QCOMPARE(wiedergabe->aktuellePosition(), 0);
            wiedergabe->stoppen();
        }
        // The end of the list. Automatic playback clears the projector; led
        // by hand, the last picture stays there until the operator acts.
        QCOMPARE(wiedergabe->zustand(), PlaybackController::Gestoppt);
        QCOMPARE(wiedergabe->aktuellePosition(), -1);
        QCOMPARE(a.ausgabe->zeigtStandardzustand(), automatisch || schleife);
        QVERIFY(!a.ausgabe->zeigtWettbewerb());
    }

    // Nothing of the playlist current, the panel names the scoreboard on
    // the projector, and "nothing active" once it is gone.
    void panelNenntDieLiveAnzeigetafel()
    {
        Aufbau a;
        QCOMPARE(a.aktuell(), QStringLiteral("(nichts aktiv)"));
        a.tab->liveAnzeigen();
        QVERIFY(a.ausgabe->zeigtWettbewerb());
        QTRY_COMPARE(a.aktuell(), QStringLiteral("Wettbewerb: Quiz"));
        a.tab->stopAnzeige();
        QTRY_COMPARE(a.aktuell(), QStringLiteral("(nichts aktiv)"));
        a.tab->liveAnzeigen();
        QTRY_COMPARE(a.aktuell(), QStringLiteral("Wettbewerb: Quiz"));
        a.fenster->onHauptbildschirmFreigeben();
        QTRY_COMPARE(a.aktuell(), QStringLiteral("(nichts aktiv)"));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstWettbewerbAusgabe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wettbewerbausgabe.moc"
