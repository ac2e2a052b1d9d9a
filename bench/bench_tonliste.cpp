// A list whose sounds cannot sound, played for a long time by the real
// program: three WAV and three MP3 files on a machine without a sound server
// (PULSE_SERVER names a socket that does not exist, the runtime folder is
// empty), the list set to loop and to play automatically, and play pressed,
// as a volunteer does it.
//
// The whole program runs in a child process (its real entry function, a
// fresh data folder, the offscreen platform with an operator's screen and a
// projector unless DISPLAY or QT_QPA_PLATFORM say otherwise). Once the
// control window shows, the child adds the six files to the playlist through
// the file browser's request (a question for a new playlist answered with
// Yes), ticks the list's loop and automatic playback switches and presses
// the play button of the playback panel. Then it lets the program run and
// counts:
//  - the entries taken up and the rounds begun (a take-up at a position not
//    after the one before starts a round);
//  - every decision of the playback engine and every status-bar sentence for
//    the operator (the first few printed with their time, the rest counted);
//  - the longest time the GUI thread did not answer: a timer of the GUI
//    thread ticks every 10 ms, and the longest gap between two ticks, less
//    the 10 ms, is the longest the window stood;
//  - after the window has closed, the rows of the playback log in the
//    catalogue file;
//  - beside it, the same timer in this process, which waits meanwhile: how
//    long the machine's load alone holds a thread that wants to run.
// A run counts only when the six entries reached the list and play was
// pressed with the list loaded; else it ends with code 3 and says why.
//
// Goal: one round, then a stop with a message; no log row; the window
// answers within 100 ms.
//
// The child's home and files lie in a folder under TMPDIR. The program's
// file browser watches the folders on the way to it and answers every change
// in them on the GUI thread: on a machine whose /tmp changes all the time
// (builds, tests) that is the window's silence, not the list's. TMPDIR on a
// quiet folder keeps it out; a run in /tmp shows it.
//
//   bench_tonliste [minutes=30] [--last]
//
// --last puts a busy loop on every core for the whole run.
#include "app/programmstart.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"

#include "antworttakt.h"
#include "benchhilfe.h"
#include "steuerfenster.h"
#include "videohilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// What the list is told before play is pressed, once the window shows and
// the start's deferred work (the sound check among it) is through.
constexpr int vorbereitungMs = 5000;
constexpr int gedruckteMeldungen = 12;
constexpr qint64 antwortZielMs = 100;

// In the child: the run once the control window is exposed.
class Ablauf : public Fensterwache
{
public:
    QStringList dateien;
    qint64 laufzeitMs = 0;
    bool gedrueckt = false;
    QString fehler;

    int aufgenommen = 0;
    int runden = 0;
    int letztePosition = -1;
    int meldungen = 0;
    QString letzteMeldung;
    // The GUI thread's heartbeat, from play pressed on.
    Antworttakt antwort{antwortZielMs};
    bool gestopptAmEnde = false;
    qint64 beginn = 0;
    QStringList boxen;
    QString katalog;

    void fensterDa(ControlWindow* kontrolle) override
    {
        QTimer::singleShot(vorbereitungMs, kontrolle, [this, kontrolle] { vorbereiten(kontrolle); });
    }

    void melden(const char* art, const QString& text)
    {
        ++meldungen;
        letzteMeldung = text;
        if (meldungen <= gedruckteMeldungen) {
            std::printf("  %7.1f s  %s: %s\n", (jetztMs() - beginn) / 1000.0, art, qPrintable(text));
            std::fflush(stdout);
        }
    }

    void vorbereiten(ControlWindow* kontrolle)
    {
        // Where the program keeps its catalogue, asked as the start asks it.
        katalog = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                          .filePath(QStringLiteral("vesperon.sqlite3"));
        auto* boxwache = new QTimer(kontrolle);
        QObject::connect(boxwache, &QTimer::timeout, [this] { boxen << meldungsfensterBeantworten(); });
        boxwache->start(100);

        auto* editor = kontrolle->findChild<PlaylistEditorView*>();
        auto* steuerung = kontrolle->findChild<WiedergabeSteuerungView*>();
        auto* controller = kontrolle->findChild<PlaybackController*>();
        if (!editor || !steuerung || !controller) {
            fehler = QStringLiteral("Playlist, Wiedergabefeld oder Wiedergabe nicht gefunden");
            kontrolle->close();
            return;
        }
        kontrolle->onOrdnerZurPlaylistHinzufuegen(dateien);
        // The switches as the operator ticks them.
        int geschaltet = 0;
        for (QCheckBox* schalter : editor->findChildren<QCheckBox*>()) {
            const QString text = schalter->text();
            if (!text.startsWith(QLatin1String("Loop")) && !text.startsWith(QLatin1String("Automatische Wiedergabe")))
                continue;
            if (!schalter->isChecked())
                schalter->click();
            geschaltet += schalter->isChecked() ? 1 : 0;
        }
        if (controller->eintragAnzahl() != dateien.size() || geschaltet != 2 || !controller->aktuellePlaylistLoop()
            || !controller->aktuellePlaylistAutomatischeWiedergabe()) {
            fehler = QStringLiteral("die Liste hat %1 von %2 Eintraegen, %3 von 2 Schaltern an")
                             .arg(controller->eintragAnzahl())
                             .arg(dateien.size())
                             .arg(geschaltet);
            kontrolle->close();
            return;
        }

        QObject::connect(controller, &PlaybackController::aktuellerEintragGeaendert, [this](int position) {
            if (position < 0)
                return;
            ++aufgenommen;
            if (position <= letztePosition || letztePosition < 0)
                ++runden;
            letztePosition = position;
        });
        QObject::connect(controller, &PlaybackController::wiedergabeEntscheidung,
                         [this](const QString& text) { melden("Entscheidung", text); });
        QObject::connect(controller, &PlaybackController::bedienerHinweis,
                         [this](const QString& text) { melden("Statuszeile", text); });

        antwort.starten();
        beginn = antwort.beginn;

        gedrueckt = QMetaObject::invokeMethod(steuerung, "onPlayPauseGeklickt");
        if (!gedrueckt) {
            fehler = QStringLiteral("der Abspielknopf liess sich nicht druecken");
            kontrolle->close();
            return;
        }
        auto* zwischenstand = new QTimer(kontrolle);
        QObject::connect(zwischenstand, &QTimer::timeout, [this, controller] {
            std::printf("  %5.1f min: %d Runden, %d Eintraege aufgenommen, %d Meldungen, Zustand %d, laengstens "
                        "%lld ms ohne Antwort\n",
                        (jetztMs() - beginn) / 60000.0, runden, aufgenommen, meldungen, int(controller->zustand()),
                        static_cast<long long>(antwort.laengsteLuecke));
            std::fflush(stdout);
        });
        zwischenstand->start(60000);
        QTimer::singleShot(laufzeitMs, kontrolle, [this, kontrolle, controller, zwischenstand] {
            gestopptAmEnde = controller->zustand() == PlaybackController::Gestoppt;
            antwort.anhalten();
            zwischenstand->stop();
            kontrolle->close();
        });
    }
};

// The rows of the playback log in the catalogue the child's program used;
// -1 when it cannot be read.
int logZeilen(const QString& katalog)
{
    int zeilen = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-log"));
        db.setDatabaseName(katalog);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT count(*) FROM wiedergabe_log")) && q.next())
                zeilen = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-log"));
    return zeilen;
}

int kindLaufen(char** argv, qint64 laufzeitMs)
{
    Ablauf a;
    a.laufzeitMs = laufzeitMs;
    a.dateien = qEnvironmentVariable("BENCH_TOENE").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int ergebnis = programmMitWache(argv, &a);
    const qint64 gelaufen = a.beginn > 0 ? jetztMs() - a.beginn : 0;
    std::printf("Programm beendet mit %d nach %.1f min seit dem Abspielen\n", ergebnis, gelaufen / 60000.0);
    if (!kindMassEtwas(a, a.boxen, a.gedrueckt, a.fehler))
        return 3;
    const int zeilen = logZeilen(a.katalog);
    std::printf("Runden: %d (Eintraege aufgenommen: %d)\n", a.runden, a.aufgenommen);
    std::printf("Meldungen der Wiedergabe: %d, die letzte: %s\n", a.meldungen, qPrintable(a.letzteMeldung));
    std::printf("Zeilen im Wiedergabeprotokoll: %d\n", zeilen);
    std::printf("Am Ende: %s\n", a.gestopptAmEnde ? "gestoppt" : "spielt noch");
    std::printf("Laengste Zeit ohne Antwort des GUI-Threads: %lld ms (%.1f s nach dem Abspielen); %d Mal %lld ms "
                "oder laenger\n",
                static_cast<long long>(a.antwort.laengsteLuecke), a.antwort.laengsteLueckeBei / 1000.0,
                a.antwort.lueckenUeberZiel,
                static_cast<long long>(antwortZielMs));
    const bool erreicht =
            a.runden == 1 && a.gestopptAmEnde && zeilen == 0 && a.antwort.laengsteLuecke < antwortZielMs && a.meldungen > 0;
    std::printf("Ziel (eine Runde, dann Halt mit Meldung, keine Protokollzeile, Antwort unter 100 ms): %s\n",
                erreicht ? "erreicht" : "VERFEHLT");
    return erreicht ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], kindSchalter) == 0)
        return kindLaufen(argv, QByteArray(argv[2]).toLongLong());

    QCoreApplication app(argc, argv);
    double minuten = 30;
    bool last = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--last"))
            last = true;
        else
            minuten = qMax(0.1, args.at(i).toDouble());
    }
    QTemporaryDir arbeit;
    const QDir ordner(arbeit.path());

    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        const QString konfig = ordner.filePath(QStringLiteral("bildschirme"));
        QDir().mkpath(konfig);
        if (!offscreenBildschirmeEinrichten(konfig, {{"A_BEDIENUNG", 1280, 720}, {"B_PROJEKTOR", 1920, 1080}}))
            return 2;
    }

    // Three WAV and three MP3 files of 20 s each, each of its own pitch.
    QStringList toene;
    for (int i = 0; i < 6; ++i) {
        const bool wav = i < 3;
        const QString datei = ordner.filePath(QStringLiteral("ton%1.%2").arg(i).arg(wav ? "wav" : "mp3"));
        QStringList argumente{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=%1:duration=20").arg(330 + 110 * i)};
        if (!wav)
            argumente << QStringLiteral("-c:a") << QStringLiteral("libmp3lame");
        if (!clipErzeugen(argumente, datei)) {
            std::printf("ffmpeg fehlt oder scheiterte - keine Toene\n");
            return 2;
        }
        toene << datei;
    }

    const QString heim = ordner.filePath(QStringLiteral("heim"));
    const QString laufzeit = ordner.filePath(QStringLiteral("laufzeit"));
    QDir().mkpath(heim);
    QDir().mkpath(laufzeit);
    QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment umgebung = kindUmgebung(heim);
    // No sound server: none runs in the empty runtime folder, and the one
    // named does not exist, so nothing is found and nothing is started.
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit);
    umgebung.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + ordner.filePath(QStringLiteral("kein-server")));
    umgebung.insert(QStringLiteral("BENCH_TOENE"), toene.join(QLatin1Char('\n')));

    std::optional<Dauerlast> dauerlast;
    if (last)
        dauerlast.emplace(QThread::idealThreadCount());
    std::printf("3 WAV + 3 MP3, Loop und automatische Wiedergabe, ohne Tonserver, %.1f min, %s\n", minuten,
                last ? "jeder Kern ausgelastet" : "ohne Zusatzlast");
    std::fflush(stdout);

    return kindBegleiten(app, umgebung, arbeit.path(), {QString::number(qint64(minuten * 60000))},
                         int(minuten * 60000) + 180000, antwortZielMs);
}
