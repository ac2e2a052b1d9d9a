// The competition tab in the control window on a desktop of two screens:
// going live with a scoreboard, redrawing it when points change, the point
// sounds, and the jump from playback to the tab.
#include "competition/wettbewerbanzeigewidget.h"
#include "competition/wettbewerbnavigatorview.h"
#include "competition/wettbewerbzeilewidget.h"
#include "playlist/playbackcontroller.h"
#include "shell/controlwindow.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QLabel>
#include <QMediaPlayer>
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
    Aufbau()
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
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        tab = fenster->findChild<WettbewerbNavigatorView*>();
        seite = ausgabe->findChild<WettbewerbAnzeigeWidget*>(QStringLiteral("wettbewerbSeite"));
        // As the program does once the window is on screen.
        fenster->ausgabeMedienBereitstellen();
        tonPlayer = ausgabe->findChild<QMediaPlayer*>(QStringLiteral("begleitTonPlayer"));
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

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    WettbewerbNavigatorView* tab = nullptr;
    WettbewerbAnzeigeWidget* seite = nullptr;
    QMediaPlayer* tonPlayer = nullptr;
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
        auto* reiter = a.fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentIndex(0);
        emit a.fenster->findChild<PlaybackController*>()->wettbewerbWiedergabeGestartet(id);
        QCOMPARE(reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(reiter->currentWidget()->objectName(), QStringLiteral("wettbewerb"));
        QCOMPARE(a.tab->aktiverWettbewerbId(), id);
        // The projector keeps its picture: the status bar says where the
        // scoreboard comes from.
        const QString meldung = a.fenster->statusBar()->currentMessage();
        QVERIFY2(meldung.startsWith(QStringLiteral("„Rallye“: Der Punktestand kommt aus dem Reiter „Wettbewerb“")),
                 qPrintable(meldung));

        // Shown live already, nothing needs saying.
        a.fenster->statusBar()->clearMessage();
        a.tab->liveAnzeigen();
        QVERIFY(a.ausgabe->zeigtWettbewerb());
        emit a.fenster->findChild<PlaybackController*>()->wettbewerbWiedergabeGestartet(id);
        QVERIFY(!a.fenster->statusBar()->currentMessage().contains(QStringLiteral("Punktestand")));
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
