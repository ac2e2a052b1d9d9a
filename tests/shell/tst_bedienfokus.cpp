// Where the keys act after a live action, on a desktop of two screens: the
// operator works in the playlist, in a module's list or in a field; an entry
// of each kind is live from the playlist, its tab has followed; then F5, F7,
// Esc, B or a click on the common live button. The keys stay where the
// operator worked, so that Down and F5 in the playlist play its next entry
// and not the next item of the tab that followed.
#include "media/medialibraryview.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistliste.h"
#include "shell/controlwindow.h"

#include "eintragsarten.h"
#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Steuerzentraletest;

namespace {

class Aufbau
{
public:
    explicit Aufbau(const QString& art)
    {
        QVERIFY(z.t.offen());
        eintrag = Eintragsarten::anlegen(art, z.t.db(), z.importer, ordner.path());
        QVERIFY(eintrag.medienobjekt >= 0);
        const Eintragsarten::Inhalt blau =
                Eintragsarten::bild(z.importer, ordner.path(), QStringLiteral("blau.png"), Qt::blue);
        QVERIFY(blau.medienobjekt >= 0);
        const int liste = z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(z.t->playlistEintragHinzufuegen(liste, eintrag.medienobjekt) >= 0);
        QVERIFY(z.t->playlistEintragHinzufuegen(liste, blau.medienobjekt) >= 0);
        z.modell.neuLaden();

        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
        fenster->findChild<PlaylistEditorView*>()->playlistsNeuLaden(liste);
        QCOMPARE(engine()->eintragAnzahl(), 2);
        aktivieren();
    }

    PlaybackController* engine() const { return fenster->findChild<PlaybackController*>(); }
    PlaylistListe* playlist() const { return fenster->findChild<PlaylistListe*>(); }
    QTabWidget* reiter() const { return fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter")); }
    QPushButton* knopf(const char* name) const { return fenster->findChild<QPushButton*>(QLatin1String(name)); }

    void aktivieren() const
    {
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

    QTemporaryDir ordner;
    Laufzeug z;
    DialogWaechter waechter;
    Eintragsarten::Inhalt eintrag;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
};

// The first field of the page the operator can type into; a tab without
// one has the note of the marked playlist entry beside it.
QWidget* feldIn(QWidget* seite, QWidget* fenster)
{
    const QList<QLineEdit*> felder = seite->findChildren<QLineEdit*>();
    for (QLineEdit* feld : felder) {
        if (feld->isVisible() && feld->isEnabled() && !feld->isReadOnly())
            return feld;
    }
    const QList<QPlainTextEdit*> notizen = fenster->findChildren<QPlainTextEdit*>();
    for (QPlainTextEdit* notiz : notizen) {
        if (notiz->isVisible() && notiz->isEnabled() && !notiz->isReadOnly())
            return notiz;
    }
    return nullptr;
}

} // namespace

class TstBedienfokus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_bedienfokus"));
    }

    void tastenBleibenAmArbeitsplatz_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("platz");
        QTest::addColumn<QString>("aktion");
        for (const QString& art : Eintragsarten::arten()) {
            for (const char* platz : {"playlist", "modulliste", "feld"}) {
                for (const char* aktion : {"F5", "F7", "Esc", "B", "Klick"})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(art, QLatin1String(platz),
                                                                               QLatin1String(aktion))))
                            << art << QString::fromLatin1(platz) << QString::fromLatin1(aktion);
            }
        }
    }

    void tastenBleibenAmArbeitsplatz()
    {
        QFETCH(QString, art);
        QFETCH(QString, platz);
        QFETCH(QString, aktion);
        Aufbau a(art);
        PlaylistListe* playlist = a.playlist();

        // The first entry goes live from the playlist; its tab follows.
        playlist->setCurrentIndex(playlist->model()->index(0, 0));
        playlist->setFocus();
        QTest::keyClick(playlist, Qt::Key_F5);
        QVERIFY(a.ausgabe->isVisible());
        // The output came up on the projector; the operator's window has
        // the keys again.
        a.aktivieren();
        QCOMPARE(a.engine()->aktuellePosition(), 0);
        // A memory verse is handed to its tab, which shows it; the engine
        // itself shows nothing for it.
        if (art != QLatin1String("goldenervers"))
            QCOMPARE(a.engine()->zustand(), PlaybackController::Spielt);
        auto* seite = a.reiter()->findChild<QWidget*>(Eintragsarten::reiter(art));
        QVERIFY(seite);
        // A picture of the library has no tab to follow: the operator opens it.
        if (art == QLatin1String("bild"))
            a.reiter()->setCurrentWidget(seite);
        QCOMPARE(a.reiter()->currentWidget(), seite);

        QWidget* ziel = playlist;
        if (platz == QLatin1String("modulliste"))
            ziel = seite->findChild<QAbstractItemView*>(Eintragsarten::liste(art));
        else if (platz == QLatin1String("feld"))
            ziel = feldIn(seite, a.fenster.get());
        QVERIFY(ziel);
        if (ziel == playlist) {
            // Back to the playlist, which still has the keys: a click in it.
            QTest::mouseClick(playlist->viewport(), Qt::LeftButton, {},
                              playlist->visualRect(playlist->model()->index(0, 0)).center());
            // The window's events run between two clicks of the operator.
            bool gelaufen = false;
            QTimer::singleShot(0, a.fenster.get(), [&gelaufen] { gelaufen = true; });
            QTRY_VERIFY(gelaufen);
        }
        ziel->setFocus();
        // A field inside a choice box gives the keys to the box.
        ziel = a.fenster->focusWidget();
        QVERIFY(ziel);

        QSignalSpy live(a.knopf("gemeinsamLiveAnzeigen"), &QPushButton::clicked);
        QSignalSpy luvo(schalter(a.fenster.get(), QStringLiteral("luvo")), &QPushButton::clicked);
        const bool inDerPlaylist = ziel == playlist;
        if (aktion == QLatin1String("F5")) {
            QTest::keyClick(ziel, Qt::Key_F5);
            // In the playlist the key plays the marked entry at once;
            // elsewhere it presses the common button, which answers a moment
            // later.
            if (!inDerPlaylist)
                QTRY_COMPARE(live.size(), 1);
        } else if (aktion == QLatin1String("F7")) {
            QTest::keyClick(ziel, Qt::Key_F7);
            QTRY_COMPARE(luvo.size(), 1);
        } else if (aktion == QLatin1String("Esc")) {
            QTest::keyClick(ziel, Qt::Key_Escape);
            QVERIFY(a.ausgabe->zeigtStandardzustand());
        } else if (aktion == QLatin1String("B")) {
            QTest::keyClick(ziel, Qt::Key_B);
            // Typed into a field, the letter is the field's.
            QCOMPARE(a.ausgabe->blackScreenAktiv(), platz != QLatin1String("feld"));
        } else {
            QTest::mouseClick(a.knopf("gemeinsamLiveAnzeigen"), Qt::LeftButton);
            QCOMPARE(live.size(), 1);
        }
        // Whatever was deferred after going live has run once a timer set
        // now has fired.
        bool nachgezogen = false;
        QTimer::singleShot(0, a.fenster.get(), [&nachgezogen] { nachgezogen = true; });
        QTRY_VERIFY(nachgezogen);
        QCOMPARE(a.fenster->focusWidget(), ziel);
        if (!inDerPlaylist)
            return;

        // The next key in the playlist moves it on, and F5 plays its second
        // entry, not the next item of the tab that followed.
        a.aktivieren();
        QTest::keyClick(playlist, Qt::Key_Down);
        QCOMPARE(playlist->currentIndex().row(), 1);
        QTest::keyClick(playlist, Qt::Key_F5);
        QCOMPARE(a.engine()->aktuellePosition(), 1);
        QCOMPARE(a.fenster->focusWidget(), static_cast<QWidget*>(playlist));
        a.engine()->stoppen();
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstBedienfokus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bedienfokus.moc"
