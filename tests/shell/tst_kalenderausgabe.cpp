// The calendar tab in the control window on a desktop of two screens: live
// requests, the overview, and playlist appointments played on the output
// with the tab following.
#include "calendar/kalendernavigatorview.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"
#include "support/sqlsonde.h"
#include "support/testwanduhr.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Steuerzentraletest;

namespace {

// Each test builds an Aufbau with a catalogue of two appointments and a control window over it. It
// then sends requests from the calendar tab or through the playlist engine and reads back the
// output's page, labels and timer. termin() gives one-hour appointments in September 2026; those
// used here lie after the fixed clock of 1 September, so they count as upcoming. Records changed
// after the window exists need a reload of tab and playlist before they are played.
KalenderEreignisInfo termin(const QString& titel, int tag, const QString& beschreibung = QString())
{
    KalenderEreignisInfo e;
    e.titel = titel;
    e.startZeitpunkt = QDateTime(QDate(2026, 9, tag), QTime(10, 0));
    e.endeZeitpunkt = QDateTime(QDate(2026, 9, tag), QTime(11, 0));
    e.beschreibung = beschreibung;
    return e;
}

// The member order carries the lifetimes: uhr is set before z and the window are built, and
// fenster, declared after z, is destroyed before the database, importer and models it was given
// pointers to. The raw pointers are looked up in the finished window and are not owned here.
class Aufbau
{
public:
    Aufbau()
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        gottesdienst = z.t->kalenderereignisErstellen(termin(QStringLiteral("Gottesdienst"), 6, QStringLiteral("mit Abendmahl")));
        chor = z.t->kalenderereignisErstellen(termin(QStringLiteral("Chorprobe"), 8));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        tab = fenster->findChild<KalenderNavigatorView*>();
        reiter = fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        liste = tab->findChild<QListWidget*>(QStringLiteral("kalenderEreignisListe"));
    }

    void beamerWaehlen()
    {
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
    }
    PlaylistEditorView* playlist() const { return fenster->findChild<PlaylistEditorView*>(); }
    PlaybackController* engine() const { return fenster->findChild<PlaybackController*>(); }
    QString seite() const
    {
        return ausgabe->findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }
    QTimer* standbildTimer() const { return ausgabe->findChild<QTimer*>(QStringLiteral("standbildTimer")); }
    // The source texts of the calendar page's labels, in layout order.
    QStringList texte() const
    {
        QStringList t;
        QLayout* l = ausgabe->findChild<QWidget*>(QStringLiteral("kalenderSeite"))->layout();
        // Only labels placed directly in the layout count: for a spacer or a nested layout
        // widget() is null, the cast passes the null on, and the item is skipped.
        for (int i = 0; i < l->count(); ++i) {
            if (auto* label = qobject_cast<QLabel*>(l->itemAt(i)->widget()))
                t << label->text();
        }
        return t;
    }
    int aktuelleId() const
    {
        const QListWidgetItem* z = liste->currentItem();
        return z ? z->data(Qt::UserRole).toInt() : -1;
    }
    // Finds the row by the id kept under Qt::UserRole, so a test does not depend on the list's
    // order. An id that is not listed gives false and leaves the current row alone.
    bool zeileWaehlen(int id)
    {
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->item(i)->data(Qt::UserRole).toInt() == id) {
                liste->setCurrentRow(i);
                return true;
            }
        }
        return false;
    }
    int medium(Medientyp art, const QString& titel, int ereignis, int auswahl)
    {
        MediaObject o;
        o.medientyp = art;
        o.titel = titel;
        o.kalenderereignisId = ereignis;
        o.kalenderauswahlId = auswahl;
        return z.t->medienobjektEinfuegen(o);
    }

    TestWanduhr uhr{QDateTime(QDate(2026, 9, 1), QTime(8, 0))};
    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    KalenderNavigatorView* tab = nullptr;
    QTabWidget* reiter = nullptr;
    QListWidget* liste = nullptr;
    int gottesdienst = -1;
    int chor = -1;
};

} // namespace

class TstKalenderausgabe : public QObject
{
    Q_OBJECT

private slots:
    // QSettings() finds its store through the organisation and application names, so both are set
    // before clear(); otherwise a different store would be emptied.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_kalenderausgabe"));
        QSettings().clear();
        QVERIFY(bildschirm(Anzeigetest::beamer));
    }

    void doppelklickGehtLiveUndZeigtDieFolie()
    {
        Aufbau a;
        a.beamerWaehlen();
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY(a.zeileWaehlen(a.gottesdienst));
        // The signal is emitted directly, so this covers what follows a double click and not the
        // mouse handling. The row must be current first, because currentItem() is the argument.
        emit a.liste->itemDoubleClicked(a.liste->currentItem());
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), bildschirm(Anzeigetest::beamer));
        QCOMPARE(a.seite(), QStringLiteral("kalenderSeite"));
        QCOMPARE(a.texte().value(0), QStringLiteral("Gottesdienst"));
        QVERIFY(!a.standbildTimer()->isActive());
        QCOMPARE(a.fenster->bauchbindeTextAusKalender(a.z.t->kalenderereignisLaden(a.gottesdienst)),
                 QStringLiteral("Gottesdienst  \u2014  mit Abendmahl"));
        QCOMPARE(a.fenster->bauchbindeTextAusKalender(KalenderEreignisInfo()), QString());
    }

    void uebersichtAuchLeer()
    {
        Aufbau a;
        a.beamerWaehlen();
        a.tab->onUebersichtAnzeigen();
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.seite(), QStringLiteral("kalenderSeite"));
        // Entries 2 and 4 are compared with themselves: the check fixes the number of labels at
        // five, the heading and the order of the titles, 6 before 8 September, and leaves the
        // wording of the other two labels open.
        QCOMPARE(a.texte(), (QStringList{QStringLiteral("Nächste Termine"), QStringLiteral("Gottesdienst"),
                                         a.texte().value(2), QStringLiteral("Chorprobe"), a.texte().value(4)}));

        // The empty list goes straight to the window's slot. The heading must stay with a notice
        // below it, and none of the earlier appointment labels may be left.
        a.fenster->onKalenderUebersichtAnzeigenAngefordert({});
        QCOMPARE(a.texte(), (QStringList{QStringLiteral("Nächste Termine"), QStringLiteral("Keine anstehenden Termine")}));
    }

    void playlistZeigtTermineUndReiterFolgt()
    {
        Aufbau a;
        a.beamerWaehlen();
        const int weg = a.z.t->kalenderereignisErstellen(termin(QStringLiteral("Weg"), 9));
        // Chorprobe on the 8th is put before Gottesdienst on the 6th, so the later check for
        // a.chor shows that the selection's first entry is reported and not the earliest date.
        const int auswahl = a.z.t->kalenderauswahlErstellen({a.chor, a.gottesdienst});
        const int leer = a.z.t->kalenderauswahlErstellen({weg});
        const int playlist = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        const int erster = a.z.t->playlistEintragHinzufuegen(
                playlist, a.medium(Medientyp::Kalenderereignis, QStringLiteral("Gottesdienst"), a.gottesdienst, -1));
        QVERIFY(a.z.t->playlistEintragAnzeigedauerSetzen(erster, 7));
        a.z.t->playlistEintragHinzufuegen(playlist, a.medium(Medientyp::Kalenderereignis, QStringLiteral("Weg"), weg, -1));
        a.z.t->playlistEintragHinzufuegen(playlist, a.medium(Medientyp::Kalenderauswahl, QStringLiteral("Leer"), -1, leer));
        a.z.t->playlistEintragHinzufuegen(playlist,
                                          a.medium(Medientyp::Kalenderauswahl, QStringLiteral("Übersicht"), -1, auswahl));
        // Gone behind the catalogue's back: the media objects stay.
        SqlSonde s(a.z.t.pfad());
        // SQLite keeps this setting per connection. With it off, the delete is neither refused nor
        // carried on to rows that refer to the appointment, so playlist entries 1 and 2 remain
        // with nothing left to show.
        QSqlQuery(s.verbindung()).exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        s.ausfuehren(QStringLiteral("DELETE FROM kalenderereignis WHERE id = %1").arg(weg));
        a.tab->ereignisseNeuLaden();
        a.playlist()->playlistsNeuLaden(playlist);
        QCOMPARE(a.engine()->eintragAnzahl(), 4);
        a.reiter->setCurrentIndex(0);

        QSignalSpy gestartet(a.engine(), &PlaybackController::kalenderWiedergabeGestartet);
        emit a.playlist()->eintragDirektwiedergabeAngefordert(0);
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.seite(), QStringLiteral("kalenderSeite"));
        QCOMPARE(a.texte().value(0), QStringLiteral("Gottesdienst"));
        QVERIFY(a.standbildTimer()->isActive());
        QCOMPARE(a.standbildTimer()->interval(), 7000);
        QCOMPARE(a.reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.aktuelleId(), a.gottesdienst);

        // The gone appointment and the overview of only gone ones are passed
        // over; the overview reports its first appointment.
        a.reiter->setCurrentIndex(0);
        // One step leads from position 0 to 3. The spy then holds two signals, for entries 0 and
        // 3, so the entries in between announced no start.
        a.engine()->weiter();
        QCOMPARE(a.engine()->aktuellePosition(), 3);
        QCOMPARE(a.texte().value(0), QStringLiteral("Nächste Termine"));
        QCOMPARE(gestartet.size(), 2);
        QCOMPARE(gestartet.at(1).at(0).toInt(), a.chor);
        QCOMPARE(a.reiter->currentWidget(), static_cast<QWidget*>(a.tab));
        QCOMPARE(a.aktuelleId(), a.chor);
        a.engine()->stoppen();
    }
};

// The screens have to be set up before QApplication, which loads the platform with its screens
// when constructed; QTEST_MAIN would leave no room for that. The directory is declared first and
// so outlives the application.
int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstKalenderausgabe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kalenderausgabe.moc"
