// The output window on a machine whose sound server takes the connection
// and never answers: the media framework's first use would wait there for a
// minute or for ever. Runs in a process of its own, because the server is
// chosen before anything in the process touches the framework, and with the
// real check: its helper program meets the silent server.
#include "output/displaywindow.h"
#include "output/medienrahmen.h"
#include "output/medienspieler.h"
#include "output/tonpruefung.h"
#include "output/videoablauf.h"

#include "anzeigetestmittel.h"
#include "support/gangprobe.h"
#include "support/tonpruefungsofort.h"

#include <QApplication>
#include <QAudioOutput>
#include <QFileInfo>
#include <QLabel>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Anzeigetest;

namespace {

// A sound server that takes every connection and never says a word: the
// socket listens, and nothing ever reads from it.
int stummerTonServer(const QString& pfad)
{
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return -1;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    if (name.size() >= int(sizeof(adresse.sun_path)))
        return -1;
    memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
    if (bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 || listen(s, 64) != 0) {
        close(s);
        return -1;
    }
    return s;
}

int tonServer = -1;

// The processes that knocked on the server so far, by process id; the
// connections stay open and unanswered.
QList<qint64> anklopfende()
{
    static QList<int> offen;
    static QList<qint64> prozesse;
    fcntl(tonServer, F_SETFL, fcntl(tonServer, F_GETFL) | O_NONBLOCK);
    for (;;) {
        const int c = accept(tonServer, nullptr, nullptr);
        if (c < 0)
            break;
        offen << c;
        ucred wer{};
        socklen_t laenge = sizeof(wer);
        if (getsockopt(c, SOL_SOCKET, SO_PEERCRED, &wer, &laenge) == 0)
            prozesse << qint64(wer.pid);
    }
    return prozesse;
}

MediaObject medium(Medientyp typ, const QString& pfad, const QString& titel)
{
    MediaObject o;
    o.medientyp = typ;
    o.dateipfad = pfad;
    o.titel = titel;
    return o;
}

QString seite(const DisplayWindow& w)
{
    return w.findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
}

} // namespace

class TstTonausfall : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    QString video;

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY2(QFileInfo(pruefprogrammPfad()).isExecutable(), "lumenvia-tonpruefung fehlt");
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: kein Testclip");
        video = ordner.filePath(QStringLiteral("film.mp4"));
        QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc=size=320x240:rate=25"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                        QStringLiteral("-i"), QStringLiteral("sine=frequency=440"), QStringLiteral("-t"),
                        QStringLiteral("3"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
                        QStringLiteral("aac")},
                       video));
    }

    // The first start on a machine whose media framework was never set up,
    // with the helper missing: its "no" comes at once. Nothing on the GUI
    // thread sets the framework up, which builds its plug-in registry
    // (seconds on a fresh profile); a worker does, held here until the test
    // lets it go. Meanwhile the window works and names the missing helper;
    // the players come once the set-up is over. Runs first: nothing in this
    // process may have touched the framework before.
    void registerNieImGuiFaden()
    {
        QVERIFY(!Medienrahmen::eingerichtet());
        auto frei = std::make_shared<QSemaphore>();
        Medienrahmen::vorDemStartSetzen([frei] { frei->acquire(); });
        const QString pfad = ordner.filePath(QStringLiteral("kein-pruefer"));
        Tonpruefung::probeSetzen(Tonpruefung::programmProbe(pfad), 600000, 1, 1);
        {
            DisplayWindow w;
            w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QSignalSpy stumm(&w, &DisplayWindow::tonNichtVerfuegbar);
            Gangprobe gang(&w);
            w.medienVorbereiten();
            QTRY_COMPARE(stumm.count(), 1);
            gang.einreihen(1);
            QTRY_COMPARE(gang.abgearbeitet, QList<int>{1});
            QVERIFY(!Medienrahmen::bereit());
            QVERIFY(!Medienrahmen::eingerichtet());
            QVERIFY(!w.medienBereitgestellt());
            // A video asked for now waits for the set-up without holding
            // the window, and plays once it is over.
            auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
            QVERIFY(ablauf);
            QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);
            QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
            MediaObject film;
            film.medientyp = Medientyp::Video;
            film.dateipfad = video;
            w.medienobjektAnzeigen(film, 0, Wiedergabeherkunft::Playlist);
            gang.einreihen(2);
            QTRY_COMPARE(gang.abgearbeitet, (QList<int>{1, 2}));
            QVERIFY(!w.medienBereitgestellt());
            QCOMPARE(fehlschlag.count(), 0);
            QCOMPARE(w.tonFehltGrund(),
                     QStringLiteral("Ton ist nicht verfügbar: Das Prüfprogramm „%1“ fehlt oder ist nicht ausführbar.")
                             .arg(pfad));

            frei->release();
            QTRY_VERIFY_WITH_TIMEOUT(w.medienBereitgestellt(), 120000);
            QVERIFY(Medienrahmen::eingerichtet());
            QCOMPARE(stumm.count(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(erstbild.count() > 0 || fehlschlag.count() > 0, 120000);
            QCOMPARE(fehlschlag.count(), 0);
            QCOMPARE(ablauf->quelle(), video);
            w.wiedergabeStoppen();
        }
        Medienrahmen::vorDemStartSetzen({});
    }

    // The start with the check's helper program missing, not executable or
    // crashing: that counts as no answer, never as one. The window goes on
    // at once: its posted work and timer ticks run in order throughout, it
    // says once that there is no sound, and a video shown at once plays
    // without it; the check tries again up to its limit. Nothing of the
    // program knocks on the silent server.
    void startOhnePruefprogramm_data()
    {
        QTest::addColumn<QByteArray>("skript"); // empty: no file at all
        QTest::addColumn<bool>("ausfuehrbar");
        QTest::addColumn<bool>("genannt"); // the operator reads which helper is missing
        QTest::newRow("missing") << QByteArray() << true << true;
        QTest::newRow("not executable") << QByteArray("#!/bin/sh\nexit 0\n") << false << true;
        QTest::newRow("crashes") << QByteArray("#!/bin/sh\nkill -SEGV $$\n") << true << false;
    }

    void startOhnePruefprogramm()
    {
        QFETCH(QByteArray, skript);
        QFETCH(bool, ausfuehrbar);
        QFETCH(bool, genannt);
        const QString pfad = ordner.filePath(QStringLiteral("pruefer-%1").arg(QTest::currentDataTag()));
        if (!skript.isEmpty()) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QCOMPARE(datei.write(skript), skript.size());
            datei.close();
            QFile::Permissions rechte = QFile::ReadOwner | QFile::WriteOwner;
            if (ausfuehrbar)
                rechte |= QFile::ExeOwner;
            QVERIFY(datei.setPermissions(rechte));
        }
        // The window's own wait is never reached: the no comes first.
        Tonpruefung::probeSetzen(Tonpruefung::programmProbe(pfad), 600000, 1, 3);
        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy stumm(&w, &DisplayWindow::tonNichtVerfuegbar);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        Gangprobe gang(&w);

        gang.einreihen(1);
        w.medienVorbereiten();
        gang.einreihen(2);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video, QStringLiteral("Der Film")), 0,
                               Wiedergabeherkunft::Playlist);
        gang.einreihen(3);
        QVERIFY(w.medienBereitgestellt());
        QVERIFY(!w.tonBereit());
        QTRY_COMPARE(gang.abgearbeitet, (QList<int>{1, 2, 3}));
        QTRY_COMPARE(stumm.count(), 1);
        QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Stumm);
        QVERIFY(!Tonpruefung::keinGeraet());
        QCOMPARE(Tonpruefung::fehlendesProgramm(), genannt ? pfad : QString());
        if (genannt) {
            QCOMPARE(w.tonFehltGrund(),
                     QStringLiteral("Ton ist nicht verfügbar: Das Prüfprogramm „%1“ fehlt oder ist nicht ausführbar.")
                             .arg(pfad));
        } else {
            QCOMPARE(w.tonFehltGrund(), QStringLiteral("Ton ist nicht verfügbar: Das Audiogerät antwortet nicht."));
        }

        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        if (ablauf->zustand() != Videoablauf::Zustand::Spielt) {
            QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);
            QVERIFY(erstbild.wait(20000));
        }
        QTRY_COMPARE(seite(w), QStringLiteral("videoSeite"));
        auto* player = w.findChild<Medienspieler*>(QStringLiteral("player"));
        QCOMPARE(player->audioOutput(), nullptr);
        QVERIFY(fehlschlag.isEmpty());

        const int takteVorher = gang.takte;
        gang.einreihen(4);
        QTRY_VERIFY(Tonpruefung::versucheErschoepft());
        QTRY_COMPARE(gang.abgearbeitet, (QList<int>{1, 2, 3, 4}));
        QTRY_VERIFY(gang.takte > takteVorher);
        QCOMPARE(stumm.count(), 1);
        w.wiedergabeStoppen();
        QVERIFY(!anklopfende().contains(qint64(getpid())));
    }

    // The window is live at once and answers all along; after the wait the
    // operator is told that there is no sound; text, pictures and a video
    // with a sound track show, without sound; a sound says why it is not
    // heard.
    void stummerTonServerHaeltNichts()
    {
        // A shorter wait than the program's, for a shorter test; the helper
        // never answers here, however long the wait.
        Tonpruefung::probeSetzen(Tonpruefung::programmProbe(pruefprogrammPfad()), 2000);
        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy stumm(&w, &DisplayWindow::tonNichtVerfuegbar);
        QSignalSpy wieder(&w, &DisplayWindow::tonWiederVerfuegbar);
        w.medienVorbereiten();
        QVERIFY(!w.medienBereitgestellt());

        // The answer "no sound" comes through this thread's event loop: the
        // thread was never held.
        QVERIFY(stumm.wait(60000));
        QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Stumm);

        w.vermeldungAnzeigen(QStringLiteral("Gemeindefest am Sonntag"), 0, QString());
        QCOMPARE(seite(w), QStringLiteral("vermeldungSeite"));

        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        w.medienobjektAnzeigen(medium(Medientyp::Video, video, QStringLiteral("Der Film")), 0,
                               Wiedergabeherkunft::Playlist);
        QVERIFY(w.medienBereitgestellt());
        QVERIFY(!w.tonBereit());
        auto* player = w.findChild<Medienspieler*>(QStringLiteral("player"));
        QVERIFY(player);
        QCOMPARE(player->audioOutput(), nullptr);
        QVERIFY(w.findChildren<QAudioOutput*>().isEmpty());
        auto* ablauf = w.findChild<Videoablauf*>(QStringLiteral("videoAblauf"));
        QSignalSpy erstbild(ablauf, &Videoablauf::erstbildDa);
        QVERIFY(erstbild.wait(20000));
        QTRY_COMPARE(seite(w), QStringLiteral("videoSeite"));
        QTRY_COMPARE(player->playbackState(), Medienspieler::PlayingState);
        QVERIFY(fehlschlag.isEmpty());
        w.wiedergabeStoppen();

        w.medienobjektAnzeigen(medium(Medientyp::Audio, video, QStringLiteral("Das Lied")), 0,
                               Wiedergabeherkunft::Playlist);
        QVERIFY(!fehlschlag.isEmpty() || fehlschlag.wait(5000));
        QCOMPARE(fehlschlag.first().at(1).toString(),
                 QStringLiteral("Ton ist nicht verfügbar: Das Audiogerät antwortet nicht."));
        QCOMPARE(stumm.count(), 1);
        QCOMPARE(wieder.count(), 0);

        // The helper met the silent server; the program itself never
        // knocked on it, so nothing of it can wait there.
        const QList<qint64> prozesse = anklopfende();
        QVERIFY(!prozesse.isEmpty());
        QVERIFY(!prozesse.contains(qint64(getpid())));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    // Before anything can reach for a sound server: this one, and no other.
    const QString server = konfiguration.filePath(QStringLiteral("ton"));
    tonServer = stummerTonServer(server);
    if (tonServer < 0) {
        qCritical("Der stumme Tonserver ließ sich nicht einrichten.");
        return 1;
    }
    qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(server));
    QApplication app(argc, argv);
    TstTonausfall test;
    const int ergebnis = QTest::qExec(&test, argc, argv);
    close(tonServer);
    return ergebnis;
}

#include "tst_tonausfall.moc"
