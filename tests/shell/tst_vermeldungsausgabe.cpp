// The announcement tab in the control window on a desktop of two screens:
// live requests, playlist entries played on the output with the tab
// following, and previews taking the live screen's size.
#include "calendar/vermeldungeditordialog.h"
#include "calendar/vermeldungnavigatorview.h"
#include "calendar/vermeldungvorschau.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "support/sqlsonde.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

// Builds what each case works on: an open catalogue with one announcement, the control window over
// it and the output window, with the beamer chosen as target screen. A failed QVERIFY in the
// constructor returns early, so the later members then keep their defaults of nullptr and -1.
class Aufbau
{
public:
    Aufbau()
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        // Set before the window is built: it pushes the settings to its output.
        QVERIFY(z.t->einstellungVermeldungHoechstSchriftgroesseSetzen(33));
        // Created before the window, so the announcement is already in the catalogue when the tab
        // is built.
        kollekte = z.t->vermeldungErstellen(QStringLiteral("Kollekte"), QStringLiteral("Für die Mission"));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        tab = fenster->findChild<VermeldungNavigatorView*>();
        reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
    }

    PlaylistEditorView* playlist() const { return fenster->findChild<PlaylistEditorView*>(); }
    PlaybackController* engine() const { return fenster->findChild<PlaybackController*>(); }
    // Pages are told apart by object name, so the cases need no page type of the output window.
    QString seite() const
    {
        return ausgabe->findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }
    QTimer* standbildTimer() const { return ausgabe->findChild<QTimer*>(QStringLiteral("standbildTimer")); }
    int aktuelleId() const
    {
        // This z is the list item and hides the member z inside this function. Without a current
        // item the result is -1, which matches no stored announcement.
        const QListWidgetItem* z = tab->findChild<QListWidget*>(QStringLiteral("vermeldungListe"))->currentItem();
        return z ? z->data(Qt::UserRole).toInt() : -1;
    }
    // Inserts the media object a playlist entry points at. An announcement passes its id and
    // leaves zeit at -1; a time entry passes -1 for vermeldung and its own id as zeit.
    int medium(Medientyp art, const QString& titel, int vermeldung, int zeit = -1)
    {
        MediaObject o;
        o.medientyp = art;
        o.titel = titel;
        o.vermeldungId = vermeldung;
        o.zeitId = zeit;
        return z.t->medienobjektEinfuegen(o);
    }

    // Declared before fenster and so destroyed after it: the window holds pointers to the
    // database, importer, model and displays in here.
    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    VermeldungNavigatorView* tab = nullptr;
    QTabWidget* reiter = nullptr;
    int kollekte = -1;
};

} // namespace

// Each case builds its own Aufbau and so its own window. The preview's default size is static and
// outlives a case, which is why init() sets it back.
class TstVermeldungsausgabe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_vermeldungsausgabe"));
        // A default QSettings finds its store by the organisation and application names, so both
        // must be set before this clears it.
        QSettings().clear();
        QVERIFY(bildschirm(Anzeigetest::beamer));
    }

    // Going live sets the size for the whole run; each case starts as a
    // fresh run does.
    void init() { VermeldungVorschau::standardZielgroesseSetzen(QSize(1920, 1080)); }

    void reiterUndLiveAnfrage()
    {
        Aufbau a;
        QVERIFY(a.tab);
        QCOMPARE(a.tab->objectName(), QStringLiteral("vermeldungen"));
        QVERIFY(a.reiter->indexOf(a.tab) >= 0);

        a.tab->liveAnzeigen();
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), bildschirm(Anzeigetest::beamer));
        QCOMPARE(a.seite(), QStringLiteral("vermeldungSeite"));
        // The settings reached the real output when the window was built.
        QCOMPARE(a.ausgabe->letzteVermeldungSchriftgroesse(), 33);
        // A live request from the tab carries no display time, so the timer stays idle, unlike the
        // playlist entry with a set duration in the next case.
        QVERIFY(!a.standbildTimer()->isActive());

        a.tab->stopAnzeige();
        QVERIFY(a.ausgabe->zeigtStandardzustand());
        // With the output back in its standard state, a request to show an empty time entry must
        // leave it there.
        a.fenster->onZeitLiveAnzeigenAngefordert(Zeiteintrag());
        QVERIFY(a.ausgabe->zeigtStandardzustand());
    }

    void playlistEintraegeUndReiterFolgt()
    {
        Aufbau a;
        const int zweite = a.z.t->vermeldungErstellen(QStringLiteral("Chor"), QStringLiteral("Probe"));
        const int weg = a.z.t->vermeldungErstellen(QStringLiteral("Weg"), QStringLiteral("weg"));
        Zeiteintrag z;
        z.titel = QStringLiteral("Countdown");
        const int zeit = a.z.t->zeiteintragErstellen(z);
        const int liste = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        // The entries take positions 0 Kollekte, 1 Countdown, 2 Weg and 3 Chor; the position check
        // further down counts on this order.
        const int erster = a.z.t->playlistEintragHinzufuegen(
                liste, a.medium(Medientyp::Vermeldung, QStringLiteral("Kollekte"), a.kollekte));
        QVERIFY(a.z.t->playlistEintragAnzeigedauerSetzen(erster, 7));
        a.z.t->playlistEintragHinzufuegen(liste, a.medium(Medientyp::Zeit, QStringLiteral("Countdown"), -1, zeit));
        a.z.t->playlistEintragHinzufuegen(liste, a.medium(Medientyp::Vermeldung, QStringLiteral("Weg"), weg));
        a.z.t->playlistEintragHinzufuegen(liste, a.medium(Medientyp::Vermeldung, QStringLiteral("Chor"), zweite));
        // Gone behind the catalogue's back: its media object stays.
        SqlSonde s(a.z.t.pfad());
        // SQLite keeps this switch per connection. With it off, the delete is neither refused nor
        // passed on to the media object that still refers to the row.
        QSqlQuery(s.verbindung()).exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        s.ausfuehren(QStringLiteral("DELETE FROM vermeldung WHERE id = %1").arg(weg));
        // The row was deleted past the catalogue object, so the tab and the playlist are reloaded
        // by hand. The playlist still counts four entries, the orphaned one included.
        a.tab->vermeldungenNeuLaden();
        a.playlist()->playlistsNeuLaden(liste);
        QCOMPARE(a.engine()->eintragAnzahl(), 4);
        a.reiter->setCurrentIndex(0);

        // Emitting the view's own signal sends the request through the window's connections, as a
        // direct play in the list does, instead of calling the engine.
        emit a.playlist()->eintragDirektwiedergabeAngefordert(0);
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.seite(), QStringLiteral("vermeldungSeite"));
        QVERIFY(a.standbildTimer()->isActive());
        QCOMPARE(a.reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.aktuelleId(), a.kollekte);

        // The time entry and the gone announcement are passed over.
        a.reiter->setCurrentIndex(0);
        a.engine()->weiter();
        // From position 0, one step skips 1 (time entry) and 2 (deleted announcement) and lands on
        // 3.
        QCOMPARE(a.engine()->aktuellePosition(), 3);
        QCOMPARE(a.seite(), QStringLiteral("vermeldungSeite"));
        QCOMPARE(a.reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.aktuelleId(), zweite);
        a.engine()->stoppen();
    }

    void vorschauNimmtGroesseDesLiveBildschirms()
    {
        Aufbau a;
        a.tab->liveAnzeigen();
        QVERIFY(a.ausgabe->isVisible());
        // init() had set 1920 × 1080, so this value can only come from going live on the beamer.
        QCOMPARE(VermeldungVorschau::standardZielgroesse(), QSize(1280, 720));

        // Must be built after going live: a new preview starts with the default size of that
        // moment.
        VermeldungEditorDialog editor(&a.z.t.db(), a.kollekte);
        auto* neu = editor.findChild<VermeldungVorschau*>();
        QTRY_VERIFY(!neu->letztesBild().isNull());
        QVERIFY(neu->findChild<QLabel*>(QStringLiteral("vermeldungVorschauInfo"))
                        ->text()
                        .startsWith(QStringLiteral("Vorschau 1280 × 720 – Schrift ")));

        // This preview was built with the window, before going live, and keeps 1920 × 1080. A
        // changed default does not reach previews that already exist.
        VermeldungVorschau* imReiter = a.tab->vorschauWidget();
        QTRY_VERIFY(!imReiter->letztesBild().isNull());
        QVERIFY(imReiter->findChild<QLabel*>(QStringLiteral("vermeldungVorschauInfo"))
                        ->text()
                        .startsWith(QStringLiteral("Vorschau 1920 × 1080 – Schrift ")));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    // The screen setup must be in place before QApplication is constructed, because the platform
    // plugin is loaded there. The directory is declared first, so it outlives the application.
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstVermeldungsausgabe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vermeldungsausgabe.moc"
