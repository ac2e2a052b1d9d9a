// The live-source tab in the control window on a desktop of two screens and
// without any camera: its place among the module tabs, its requests and the
// common buttons, and a playlist entry of a source played by the engine.
// The device is absent throughout, so every way ends in the status text.
#include "output/livequellenavigatorview.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "support/sqlsonde.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QCameraDevice>
#include <QListWidget>
#include <QMediaDevices>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Steuerzentraletest;

namespace {

const QString meldung =
        QStringLiteral("Live-Quelle \"Kanzel\" konnte nicht gestartet werden: Gerät ist nicht angeschlossen.");

class Aufbau
{
public:
    Aufbau()
    {
        QVERIFY(z.t.offen());
        LiveQuelleInfo q;
        q.name = QStringLiteral("Kanzel");
        q.geraeteId = QStringLiteral("usb-kanzel");
        kanzel = z.t->livequelleErstellen(q);
        liste = z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        tab = fenster->findChild<LiveQuelleNavigatorView*>();
        reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        playlist()->playlistsNeuLaden(liste);
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
    }

    PlaylistEditorView* playlist() const { return fenster->findChild<PlaylistEditorView*>(); }
    PlaybackController* engine() const { return fenster->findChild<PlaybackController*>(); }
    QPushButton* knopf(const char* name) const { return fenster->findChild<QPushButton*>(QLatin1String(name)); }
    QString status() const { return fenster->statusBar()->currentMessage(); }
    // The status bar's own timer takes the text away again.
    int statusDauer() const
    {
        const QTimer* uhr = fenster->statusBar()->findChild<QTimer*>();
        return uhr && uhr->isActive() ? uhr->interval() : 0;
    }
    int markierteId() const
    {
        const QListWidgetItem* zeile = tab->findChild<QListWidget*>(QStringLiteral("quellenListe"))->currentItem();
        return zeile ? zeile->data(Qt::UserRole).toInt() : -1;
    }

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    LiveQuelleNavigatorView* tab = nullptr;
    QTabWidget* reiter = nullptr;
    int kanzel = -1;
    int liste = -1;
};

} // namespace

class TstLivequelleanbindung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_livequelleanbindung"));
        QSettings().clear();
        QVERIFY(bildschirm(Anzeigetest::beamer));
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("Auf diesem Rechner ist eine Kamera angeschlossen.");
    }

    void reiterUndLiveAnfrage()
    {
        Aufbau a;
        QVERIFY(a.tab);
        QCOMPARE(a.tab->objectName(), QStringLiteral("livequelle"));
        QVERIFY(a.reiter->indexOf(a.tab) >= 0);
        QVERIFY(!a.ausgabe->isVisible());

        // The request goes live on the chosen screen first.
        a.tab->aufLiveQuelleSpringen(a.kanzel);
        a.tab->liveAnzeigen();
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), bildschirm(Anzeigetest::beamer));
        // A request before the media framework's set-up is over is answered
        // once the set-up is over: the window never waits for it.
        QTRY_COMPARE_WITH_TIMEOUT(a.status(), meldung, 60000);
        QCOMPARE(a.statusDauer(), 10000);
        QVERIFY(!a.ausgabe->zeigtLiveQuelle());
    }

    // The common buttons act on the open live-source tab.
    void gemeinsameKnoepfe()
    {
        Aufbau a;
        a.reiter->setCurrentWidget(a.tab);
        a.tab->aufLiveQuelleSpringen(a.kanzel);

        a.knopf("gemeinsamLiveAnzeigen")->click();
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.status(), meldung);
        QCOMPARE(a.statusDauer(), 10000);

        a.knopf("gemeinsamZurPlaylist")->click();
        const QList<PlaylistEintrag> eintraege = a.z.t->playlistEintraegeLaden(a.liste);
        QCOMPARE(eintraege.size(), 1);
        const MediaObject obj = a.z.t->medienobjektLaden(eintraege.at(0).medienobjektId);
        QCOMPARE(obj.medientyp, Medientyp::LiveQuelle);
        QCOMPARE(obj.livequelleId, a.kanzel);
        QCOMPARE(obj.titel, QStringLiteral("Kanzel"));

        a.knopf("gemeinsamStop")->click();
        QVERIFY(a.ausgabe->zeigtStandardzustand());
    }

    // A playlist entry of the source reaches the output through the engine:
    // the same status text, the tab follows, and the entry stays current.
    // An entry whose source is gone is refused with its reason, the
    // projector left as it is.
    void playlistEintragUeberDieWiedergabe()
    {
        Aufbau a;
        MediaObject o;
        o.medientyp = Medientyp::LiveQuelle;
        LiveQuelleInfo weg;
        weg.name = QStringLiteral("Weg");
        weg.geraeteId = QStringLiteral("weg");
        o.livequelleId = a.z.t->livequelleErstellen(weg);
        o.titel = weg.name;
        a.z.t->playlistEintragHinzufuegen(a.liste, a.z.t->medienobjektEinfuegen(o));
        o.titel = QStringLiteral("Kanzel");
        o.livequelleId = a.kanzel;
        a.z.t->playlistEintragHinzufuegen(a.liste, a.z.t->medienobjektEinfuegen(o));
        // Gone behind the catalogue's back: its media object stays.
        {
            SqlSonde s(a.z.t.pfad());
            s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = OFF"));
            s.ausfuehren(QStringLiteral("DELETE FROM livequelle WHERE name = 'Weg'"));
        }
        a.tab->livequellenNeuLaden();
        a.playlist()->playlistsNeuLaden(a.liste);
        QCOMPARE(a.engine()->eintragAnzahl(), 2);
        a.reiter->setCurrentIndex(0);

        emit a.playlist()->eintragDirektwiedergabeAngefordert(0);
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY2(a.status().startsWith(QStringLiteral("„Weg“ lässt sich nicht zeigen:")), qPrintable(a.status()));
        QCOMPARE(a.engine()->aktuellePosition(), -1);

        emit a.playlist()->eintragDirektwiedergabeAngefordert(1);
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.status(), meldung);
        QCOMPARE(a.statusDauer(), 10000);
        QCOMPARE(a.engine()->aktuellePosition(), 1);
        QCOMPARE(a.engine()->zustand(), PlaybackController::Spielt);
        QCOMPARE(a.reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.markierteId(), a.kanzel);
        a.engine()->stoppen();
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstLivequelleanbindung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livequelleanbindung.moc"
