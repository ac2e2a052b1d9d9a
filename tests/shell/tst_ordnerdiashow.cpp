// The folder slideshow in the control window on a desktop of two screens:
// the browser's request, the rhythm of the pictures on a shortened clock,
// restarting and stopping, and how the slideshow gives way to everything
// else that comes on the output.
#include "media/dateisystembrowserview.h"
#include "output/ordnerdiashowcontroller.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "shell/controlwindow.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace Steuerzentraletest;

namespace {

// Every display time runs this many times faster: 5 s take 100 ms.
constexpr int zeitraffer = 50;

// Only for the output window's clock.
class Zeitraffer : public DisplayWindow
{
public:
    using DisplayWindow::zeitrafferSetzen;
};

// The object is not stored in the database. Its title is the file name without folder and ending,
// so "a.png" is titled "a", the same name that the record in Aufbau uses.
MediaObject standbild(const QString& pfad)
{
    MediaObject o;
    o.medientyp = Medientyp::Standbild;
    o.dateipfad = pfad;
    o.titel = QFileInfo(pfad).completeBaseName();
    return o;
}

// Builds a whole control window over a fresh database with five one-colour pictures, and records
// what its output starts. Each test makes its own, so no slideshow, playlist or record carries
// over from one test to the next.
class Aufbau
{
public:
    Aufbau()
    {
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        const QList<QPair<QString, QColor>> farben = {{QStringLiteral("a"), Qt::red},
                                                      {QStringLiteral("b"), Qt::green},
                                                      {QStringLiteral("c"), Qt::blue},
                                                      {QStringLiteral("x"), Qt::yellow},
                                                      {QStringLiteral("y"), Qt::magenta}};
        // Each picture is one flat colour, so a single pixel from the middle of the output tells
        // which of them is showing.
        for (const auto& [name, farbe] : farben) {
            QImage bild(64, 36, QImage::Format_RGB32);
            bild.fill(farbe);
            const QString pfad = QDir(ordner.path()).filePath(name + QStringLiteral(".png"));
            QVERIFY(bild.save(pfad));
            // The key is the one-letter name, which liste() looks up character by character.
            bilder.insert(name, standbild(pfad));
        }
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        diashow = fenster->findChild<OrdnerDiashowController*>();
        browser = fenster->findChild<DateisystemBrowserView*>();
        QVERIFY(ausgabe && diashow && browser);
        // The screen is chosen before the record starts, so whatever the output signals while it
        // is being set up does not appear in gezeigt.
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
        // The name of every medium the output starts, the standard state as "-".
        QObject::connect(ausgabe, &DisplayWindow::inhaltGewechselt, ausgabe, [this](const QString& pfad) {
            gezeigt << (pfad.isEmpty() ? QStringLiteral("-") : QFileInfo(pfad).completeBaseName());
        });
    }

    // One picture per character, in the order given: "abc" gives three, and an empty string gives
    // the empty list that leereListe() needs. A letter without a picture would give a default
    // MediaObject, not an error.
    QList<MediaObject> liste(const QString& namen) const
    {
        QList<MediaObject> l;
        for (const QChar c : namen)
            l << bilder.value(QString(c));
        return l;
    }

    // Sends the browser's own signal, so the request takes the same way as one from the browser.
    // The tests read the output directly afterwards and so count on the request being handled
    // before emit returns. Without a second argument the time is 0, which stands for the default
    // of five seconds.
    void diashowAnfordern(const QString& namen, double sekunden = 0)
    {
        emit browser->diashowAngefordert(liste(namen), sekunden);
    }

    // Found by object name, so renaming the timer in the output window makes this return null, and
    // the tests use the result without a check.
    QTimer* standbildTimer() const { return ausgabe->findChild<QTimer*>(QStringLiteral("standbildTimer")); }
    QString seite() const
    {
        return ausgabe->findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }
    // Reads the picture from the label, not from the screen. With no picture set, the result is an
    // invalid QColor.
    QColor mittelpunkt() const
    {
        const QImage bild = ausgabe->findChild<QLabel*>(QStringLiteral("inhaltsLabel"))->pixmap().toImage();
        return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
    }
    // Stores the picture and returns its id. Playlist entries and the emergency mark refer to
    // media by id, while the slideshow takes the objects as they are.
    int medium(const QString& name) { return z.t->medienobjektEinfuegen(bilder.value(name)); }

    QTemporaryDir ordner;
    Laufzeug z;
    DialogWaechter waechter;
    QHash<QString, MediaObject> bilder;
    // Declared after ordner and z, so it is destroyed before the picture folder and before the
    // database, importer and model it was given pointers to.
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
    OrdnerDiashowController* diashow = nullptr;
    DateisystemBrowserView* browser = nullptr;
    // Names in the order the output started them. Tests clear it to look only at what a later step
    // brings.
    QStringList gezeigt;
};

} // namespace

class TstOrdnerDiashow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_ordnerdiashow"));
        // Works on the names set just above. Clearing before they are set would hit whatever
        // settings QSettings opens by default.
        QSettings().clear();
        QVERIFY(bildschirm(Anzeigetest::beamer));
        // A static setting made before any Aufbau exists, so it holds for the output windows of
        // all tests here.
        Zeitraffer::zeitrafferSetzen(zeitraffer);
    }

    void dreiBilderImFuenfSekundentakt()
    {
        Aufbau a;
        QVERIFY(!a.ausgabe->isVisible());
        // What the output shows right after each end, however late the test
        // gets to look: the picture and the display time it runs with.
        QStringList nachJedemEnde;
        // Qt runs directly connected slots in the order of connection, and this one comes after
        // those made while the window was built. The next picture is therefore already on when it
        // runs, and the first end records "b 100".
        connect(a.ausgabe, &DisplayWindow::inhaltBeendet, this, [&] {
            nachJedemEnde << QStringLiteral("%1 %2").arg(a.gezeigt.last()).arg(a.standbildTimer()->interval());
        });

        a.diashowAnfordern(QStringLiteral("abc"), 0);
        // Live on demand, and the first picture at once.
        QVERIFY(a.ausgabe->isVisible());
        QCOMPARE(a.ausgabe->screen(), bildschirm(Anzeigetest::beamer));
        QCOMPARE(a.gezeigt.last(), QStringLiteral("a"));
        QVERIFY(Anzeigetest::farbeNahe(a.mittelpunkt(), Qt::red));
        QVERIFY(a.diashow->istAktiv());
        // 5000 / 50 = 100 ms, the interval expected again after every change of picture.
        const QString takt = QString::number(5000 / zeitraffer);
        QCOMPARE(a.standbildTimer()->interval(), 5000 / zeitraffer);

        QTRY_COMPARE_WITH_TIMEOUT(nachJedemEnde.size(), 3, 10000);
        // Three ends lead from "a" to "b", to "c" and back to "a", so the list starts over by
        // itself.
        QCOMPARE(nachJedemEnde, (QStringList{QStringLiteral("b ") + takt, QStringLiteral("c ") + takt,
                                             QStringLiteral("a ") + takt}));
        // The leading "-" shows that a start first puts the output into its standard state. Only
        // the first five entries are compared, since more pictures may have come in the meantime.
        QCOMPARE(a.gezeigt.mid(0, 5),
                 (QStringList{QStringLiteral("-"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("a")}));
    }

    void anzeigedauer_data()
    {
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<int>("nominalMs");
        QTest::newRow("null") << 0.0 << 5000;
        QTest::newRow("negativ") << -3.0 << 5000;
        // Needs a row of its own because every ordering comparison with NaN is false, so a plain
        // test for "zero or less" would let it through.
        QTest::newRow("keine Zahl") << std::numeric_limits<double>::quiet_NaN() << 5000;
        QTest::newRow("zweieinhalb") << 2.5 << 2500;
    }

    void anzeigedauer()
    {
        QFETCH(double, sekunden);
        QFETCH(int, nominalMs);
        Aufbau a;
        a.diashowAnfordern(QStringLiteral("ab"), sekunden);
        // On the shortened clock the default of 5000 ms becomes 100 ms, and 2.5 s become 2500 / 50
        // = 50 ms.
        QCOMPARE(a.standbildTimer()->interval(), nominalMs / zeitraffer);
    }

    void leereListe()
    {
        Aufbau a;
        // Nothing runs: nothing happens, not even going live.
        a.diashowAnfordern(QString());
        QVERIFY(!a.ausgabe->isVisible());
        QVERIFY(a.gezeigt.isEmpty());

        a.diashowAnfordern(QStringLiteral("abc"));
        a.gezeigt.clear();
        // With a slideshow running, an empty request acts as a stop: exactly one change to the
        // standard state, the index back at -1 and the timer off, so no late picture can follow.
        a.diashowAnfordern(QString());
        QCOMPARE(a.gezeigt, QStringList{QStringLiteral("-")});
        QVERIFY(a.ausgabe->zeigtStandardzustand());
        QVERIFY(!a.diashow->istAktiv());
        QCOMPARE(a.diashow->aktuellerIndex(), -1);
        QVERIFY(!a.standbildTimer()->isActive());
    }

    void neuerStartErsetztDieLaufende()
    {
        Aufbau a;
        a.diashowAnfordern(QStringLiteral("abc"));
        a.gezeigt.clear();
        a.diashowAnfordern(QStringLiteral("xy"), 2);
        // The running slideshow is ended before the new one begins, so exactly one "-" stands
        // between them. The new one starts at index 0, wherever the old one was.
        QCOMPARE(a.gezeigt, (QStringList{QStringLiteral("-"), QStringLiteral("x")}));
        QVERIFY(a.diashow->istAktiv());
        QCOMPARE(a.diashow->aktuellerIndex(), 0);
        QCOMPARE(a.standbildTimer()->interval(), 2000 / zeitraffer);
        // The pictures keep coming; a busy machine may look only after more.
        QTRY_VERIFY_WITH_TIMEOUT(a.gezeigt.size() >= 4, 10000);
        QCOMPARE(a.gezeigt.mid(0, 4), (QStringList{QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("y"),
                                                   QStringLiteral("x")}));
    }

    void stoppenOhneDiashowLaesstDieAusgabe()
    {
        Aufbau a;
        // Puts a picture on the output that does not belong to the slideshow. A stop that cleared
        // the output without asking whether a slideshow runs would take it away.
        a.fenster->onMedienobjektAktiviert(a.bilder.value(QStringLiteral("x")), Wiedergabeherkunft::Bibliothek);
        a.gezeigt.clear();
        a.diashow->stoppen();
        QVERIFY(a.gezeigt.isEmpty());
        QVERIFY(Anzeigetest::farbeNahe(a.mittelpunkt(), Qt::yellow));
        QVERIFY(!a.ausgabe->zeigtStandardzustand());
    }

    // Whatever else comes on the output ends the slideshow, and an end of
    // content afterwards never brings its next picture back.
    void andererInhaltBeendetDieDiashow_data()
    {
        // The word picks the branch in the test below. A word without a branch would change
        // nothing, and the check that the slideshow is over would then fail.
        QTest::addColumn<QString>("eingriff");
        QTest::newRow("Bild aus der Bibliothek") << QStringLiteral("bibliothek");
        QTest::newRow("Vermeldung") << QStringLiteral("vermeldung");
        QTest::newRow("Bild leeren") << QStringLiteral("leeren");
        QTest::newRow("Stopp des Reiters") << QStringLiteral("stopp");
        QTest::newRow("Goldener Vers") << QStringLiteral("goldenervers");
        QTest::newRow("Freigabe") << QStringLiteral("freigabe");
    }

    void andererInhaltBeendetDieDiashow()
    {
        QFETCH(QString, eingriff);
        Aufbau a;
        // 3600 s still take 72 s on the shortened clock, so no picture runs out by itself during
        // the test and the only end is the one sent by hand.
        a.diashowAnfordern(QStringLiteral("abc"), 3600);
        QVERIFY(a.diashow->istAktiv());

        if (eingriff == QLatin1String("bibliothek"))
            a.fenster->onMedienobjektAktiviert(a.bilder.value(QStringLiteral("x")), Wiedergabeherkunft::Bibliothek);
        else if (eingriff == QLatin1String("vermeldung"))
            a.fenster->onVermeldungLiveAnzeigenAngefordert(QStringLiteral("Kirchkaffee"), QStringLiteral("Heute"));
        else if (eingriff == QLatin1String("leeren"))
            a.fenster->bildLeeren();
        else if (eingriff == QLatin1String("stopp"))
            emit a.browser->stopAngefordert();
        else if (eingriff == QLatin1String("goldenervers"))
            a.ausgabe->goldenenVersAnzeigen(QStringLiteral("Der Herr ist mein Hirte"), QStringLiteral("Ps 23,1"), 0,
                                            QStringLiteral("woerter"), false, 1, false);
        else if (eingriff == QLatin1String("freigabe"))
            a.fenster->onHauptbildschirmFreigeben();
        QVERIFY(!a.diashow->istAktiv());
        QCOMPARE(a.diashow->aktuellerIndex(), -1);

        // Taken after the intervention, because that may itself add entries. From here on, an end
        // of content must add nothing.
        const QStringList vorher = a.gezeigt;
        emit a.ausgabe->inhaltBeendet();
        // Gives queued calls and short timers a chance to run, so a picture that came back late
        // would be noticed as well.
        QTest::qWait(50);
        QCOMPARE(a.gezeigt, vorher);
        QVERIFY(!a.diashow->istAktiv());
    }

    void notfallinhaltUnterbrichtNur()
    {
        Aufbau a;
        // The emergency picture must be stored and marked before the switch is used. Its magenta
        // is none of the slideshow's colours, so the middle pixel tells the two apart.
        QVERIFY(a.z.t->medienobjektAlsNotfallMarkieren(a.medium(QStringLiteral("y")), true));
        a.diashowAnfordern(QStringLiteral("abc"), 3600);
        a.fenster->onNotfallUmschalten();
        QVERIFY(a.ausgabe->notfallAktiv());
        QVERIFY(Anzeigetest::farbeNahe(a.mittelpunkt(), Qt::magenta));
        // Unlike the cases above, the slideshow stays active underneath. Switching back shows "a"
        // again, and the next end leads to index 1, not back to the start.
        QVERIFY(a.diashow->istAktiv());
        a.fenster->onNotfallUmschalten();
        QVERIFY(!a.ausgabe->notfallAktiv());
        QVERIFY(Anzeigetest::farbeNahe(a.mittelpunkt(), Qt::red));

        // The picture's end brings the next one as before.
        emit a.ausgabe->inhaltBeendet();
        QCOMPARE(a.gezeigt.last(), QStringLiteral("b"));
        QCOMPARE(a.diashow->aktuellerIndex(), 1);
    }

    void playlistUebernimmtDieAusgabe()
    {
        Aufbau a;
        const int playlist = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(a.z.t->playlistAutomatischeWiedergabeSetzen(playlist, true));
        // With the loop on, the list never ends by itself, which is why the test stops the engine
        // at its end.
        QVERIFY(a.z.t->playlistLoopSetzen(playlist, true));
        for (const QString& name : {QStringLiteral("x"), QStringLiteral("y")}) {
            const int eintrag = a.z.t->playlistEintragHinzufuegen(playlist, a.medium(name));
            // 5 s become 100 ms here, so the four playlist pictures awaited below pass quickly.
            QVERIFY(a.z.t->playlistEintragAnzeigedauerSetzen(eintrag, 5));
        }
        auto* playlistView = a.fenster->findChild<PlaylistEditorView*>();
        auto* engine = a.fenster->findChild<PlaybackController*>();
        playlistView->playlistsNeuLaden(playlist);
        QCOMPARE(engine->eintragAnzahl(), 2);

        a.diashowAnfordern(QStringLiteral("abc"));
        QCOMPARE(a.gezeigt.last(), QStringLiteral("a"));
        a.fenster->onPlaylistDirektwiedergabeAngefordert(0);
        QCOMPARE(engine->zustand(), PlaybackController::Spielt);
        QVERIFY(!a.diashow->istAktiv());

        // Each end advances the playlist only, round and round.
        QTRY_VERIFY_WITH_TIMEOUT(a.gezeigt.size() >= 6, 10000);
        // "x" follows "a" directly: the playlist takes over without the standard state in between.
        // A slideshow still listening would show up here as "b".
        QCOMPARE(a.gezeigt.mid(0, 6), (QStringList{QStringLiteral("-"), QStringLiteral("a"), QStringLiteral("x"),
                                                   QStringLiteral("y"), QStringLiteral("x"), QStringLiteral("y")}));
        engine->stoppen();
    }

    // Text slides carry no origin of their own: after a slideshow, the
    // playlist of two announcements still moves on at every end and stops at
    // the end of its list. The ends come by hand, so no display time runs.
    void nachDerDiashowLaeuftDiePlaylistWeiter()
    {
        Aufbau a;
        const int playlist = a.z.t->playlistErstellen(QStringLiteral("Abendandacht"));
        // The loop is not switched on here. The decision text checked at the end names it as off,
        // so the test relies on that being the state of a new playlist.
        QVERIFY(a.z.t->playlistAutomatischeWiedergabeSetzen(playlist, true));
        QList<int> vermeldungen;
        for (const QString& titel : {QStringLiteral("Kirchkaffee"), QStringLiteral("Chorprobe")}) {
            const int vermeldung = a.z.t->vermeldungErstellen(titel, QStringLiteral("Heute"));
            QVERIFY(vermeldung >= 0);
            MediaObject obj;
            obj.medientyp = Medientyp::Vermeldung;
            obj.titel = titel;
            // The media object only points to the announcement. The engine's signal is compared
            // with this id further down, not with the id of the media object.
            obj.vermeldungId = vermeldung;
            const int eintrag = a.z.t->playlistEintragHinzufuegen(playlist, a.z.t->medienobjektEinfuegen(obj));
            QVERIFY(a.z.t->playlistEintragAnzeigedauerSetzen(eintrag, 3600));
            vermeldungen << vermeldung;
        }
        auto* playlistView = a.fenster->findChild<PlaylistEditorView*>();
        auto* engine = a.fenster->findChild<PlaybackController*>();
        playlistView->playlistsNeuLaden(playlist);
        QCOMPARE(engine->eintragAnzahl(), 2);
        // Counts the announcements the engine starts, while a.gezeigt holds what the output
        // reports. The spies are set up before the start so that the first announcement is
        // counted.
        QSignalSpy gezeigt(engine, &PlaybackController::vermeldungWiedergabeGestartet);
        QSignalSpy entscheidungen(engine, &PlaybackController::wiedergabeEntscheidung);

        a.diashowAnfordern(QStringLiteral("ab"), 3600);
        // One end while the slideshow still runs makes sure it has really advanced before the
        // playlist takes over.
        emit a.ausgabe->inhaltBeendet();
        QCOMPARE(a.gezeigt.last(), QStringLiteral("b"));

        a.fenster->onPlaylistDirektwiedergabeAngefordert(0);
        QVERIFY(!a.diashow->istAktiv());
        QCOMPARE(gezeigt.size(), 1);
        // The first end leads to position 1 and a second start. The next one finds no further
        // entry, so the engine stops and the number of starts stays at 2.
        emit a.ausgabe->inhaltBeendet();
        QCOMPARE(gezeigt.size(), 2);
        QCOMPARE(engine->aktuellePosition(), 1);
        QCOMPARE(engine->zustand(), PlaybackController::Spielt);
        emit a.ausgabe->inhaltBeendet();
        QCOMPARE(engine->zustand(), PlaybackController::Gestoppt);
        QCOMPARE(gezeigt.size(), 2);
        QCOMPARE(gezeigt.at(0).at(0).toInt(), vermeldungen.at(0));
        QCOMPARE(gezeigt.at(1).at(0).toInt(), vermeldungen.at(1));
        // Compared word for word, so a change to the engine's message needs the same change here.
        QCOMPARE(entscheidungen.last().at(0).toString(),
                 QStringLiteral("Medienende: Listenende erreicht, Playlist-Schleife ist AUS – gestoppt."));
        // The slideshow stays over and does not come back.
        QVERIFY(!a.diashow->istAktiv());
        QCOMPARE(a.gezeigt.last(), QStringLiteral("-"));
    }

    // The other way round: a slideshow started while the playlist plays runs
    // picture after picture; the playlist keeps its place and moves on only
    // at the end of its own entries.
    void diashowUeberDerPlaylistLaeuftWeiter()
    {
        Aufbau a;
        const int playlist = a.z.t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(a.z.t->playlistAutomatischeWiedergabeSetzen(playlist, true));
        for (const QString& name : {QStringLiteral("x"), QStringLiteral("y")}) {
            const int eintrag = a.z.t->playlistEintragHinzufuegen(playlist, a.medium(name));
            // 50 s become 1000 ms, ten times the 100 ms of a slideshow picture, which leaves time
            // to start the slideshow while "x" is still showing.
            QVERIFY(a.z.t->playlistEintragAnzeigedauerSetzen(eintrag, 50));
        }
        auto* playlistView = a.fenster->findChild<PlaylistEditorView*>();
        auto* engine = a.fenster->findChild<PlaybackController*>();
        playlistView->playlistsNeuLaden(playlist);
        a.fenster->onPlaylistDirektwiedergabeAngefordert(0);
        QCOMPARE(engine->zustand(), PlaybackController::Spielt);
        QCOMPARE(a.gezeigt.last(), QStringLiteral("x"));

        a.diashowAnfordern(QStringLiteral("abc"));
        QTRY_VERIFY_WITH_TIMEOUT(a.gezeigt.size() >= 5, 10000);
        // Searched from the first "a", so the test does not depend on what the output reports
        // between "x" and the slideshow.
        QCOMPARE(a.gezeigt.mid(a.gezeigt.indexOf(QStringLiteral("a")), 3),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QVERIFY(a.diashow->istAktiv());
        QCOMPARE(engine->zustand(), PlaybackController::Spielt);
        // "y" would appear as soon as the end of a slideshow picture were taken for the end of the
        // playlist's own entry.
        QVERIFY(!a.gezeigt.contains(QStringLiteral("y")));
        a.diashow->stoppen();
        engine->stoppen();
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    // The two screens are set up before the QApplication is built, because the platform plugin is
    // loaded there. The temporary folder is declared first, so it outlasts the application and the
    // test.
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstOrdnerDiashow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ordnerdiashow.moc"
