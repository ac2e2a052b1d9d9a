// One clip repeating on its own for an hour, as the library's repeat switch
// makes it, and how long the projector holds a frame where a pass ends and
// the next begins.
//
// The program's output window runs in a child process on the display of the
// environment, at the top left, the size of the projector; it shows a 20 s
// clip with sound (H.264 and AAC, 30 frames a second) that carries its frame
// number as a row of blocks in its top left corner, with repeat on. This
// process reads that row from the X server every few milliseconds: what the
// audience sees, not what the program says it drew. A frame is held from the
// first reading that shows it until the first reading that shows another
// frame of the clip; readings that show no frame of the clip (black, a
// picture in between) count into the hold of the frame before them.
//
// A pass start is a reading whose frame number lies below the one before it.
// For each one it prints the longest hold from the clip's last second to its
// third (the stall at the seam as a volunteer saw it: the last frame stood,
// then the first ones, then a jump) and which frames it lay between; at the
// end the longest of them, the longest hold anywhere else, how many frames of
// each pass reached the screen, and the longest pause of the reader itself
// (a hold is measured no finer than that), and how many frames were held
// longer than the goal at the seams and elsewhere (a stall of the repeat
// shows at the seams only; one of the picture's way under load anywhere).
// Only readings of the clip's own
// number count (its two marker blocks tell it from anything else); a run
// that saw fewer than two pass starts and no long hold measured nothing and
// ends with code 3. The goal is missed as well where less than half the
// frames of a pass reached the screen, and where a pass start came from a
// frame of the clip's first half: a jump back inside the clip, not its end.
//
// Goal: no frame held longer than 200 ms at a pass start.
//
// The sound goes to the sound server of the environment (a null sink of
// pulseaudio will do; without one the clip plays as the program plays it
// without sound).
//
// Needs Xvfb (DISPLAY) with a screen of at least the projector's size.
// Arguments: minutes (default 60), "--4k" for a 3840 x 2160 projector and a
// 4K clip (else 1920 x 1080), "--clip1080" with it for a 1080p clip on that
// projector (what congregations mostly loop: the output scales it up),
// "--ruhig" for no load (else a busy loop on every core), "--programm PFAD"
// for another build of this benchmark (an older or newer program) to show
// the clip, "--im-lauf" for the clip going live with the repeat off and the
// switch turned on five seconds later, while the first pass plays (the
// first seam is then the one a volunteer meets who switches the repeat on
// during a clip; it is printed apart).
#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/tonpruefung.h"

#include "ausgabekind.h"
#include "videohilfe.h"
#include "zaehlclip.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int clipSekunden = 20;
constexpr int frames = Zaehlclip::bildrate * clipSekunden;
// The seam: from the clip's last second to its third.
constexpr int nahtVorEnde = Zaehlclip::bildrate;
constexpr int nahtNachBeginn = 3 * Zaehlclip::bildrate;
constexpr qint64 zielMs = 200;
constexpr int leseabstandMs = 3;
// With "--im-lauf": when the repeat is switched on after the go-live.
constexpr int einschaltenNachMs = 5000;

struct Naht
{
    qint64 zeitMs = 0;      // when the pass began, from the first frame on
    qint64 laengsteMs = 0;  // the longest hold at the seam
    int von = -1;           // the frame held ...
    int nach = -1;          // ... and the one that followed it
    bool vomEnde = false;   // the frame before it lay in the clip's second half
    qint64 leserPauseMs = 0; // the reader's longest pause meanwhile
};

struct Auswertung
{
    std::vector<Naht> naehte;
    std::vector<int> bilderJeDurchlauf;
    qint64 laengsteSonstMs = 0;
    int sonstVon = -1;
    qint64 laengsteAnlaufMs = 0; // the clip's first start, not a seam
    // Frames shown, and of them held longer than the goal, at the seams
    // (the clip's last second to its third) and elsewhere after the first
    // start: a hold that comes from the repeat is more frequent at the seam
    // than elsewhere; one that comes from the picture's way under load is
    // as frequent anywhere.
    long long nahtBilder = 0;
    long long nahtLang = 0;
    long long sonstBilder = 0;
    long long sonstLang = 0;
    qint64 leserPauseMs = 0;
    qint64 ersterFrameMs = -1;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 5 && qstrcmp(argv[1], "--kind") == 0) {
        int kargc = 1;
        const bool imLauf = qstrcmp(argv[5], "im-lauf") == 0;
        return ausgabeKindLaufen(kargc, argv, QSize(atoi(argv[2]), atoi(argv[3])), QString::fromLocal8Bit(argv[4]),
                                 !imLauf, 0, imLauf ? einschaltenNachMs : -1);
    }
    double minuten = 60;
    bool vierK = false;
    bool clip1080 = false;
    bool last = true;
    bool imLauf = false;
    QString programm;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--4k") == 0)
            vierK = true;
        else if (std::strcmp(argv[i], "--clip1080") == 0)
            clip1080 = true;
        else if (std::strcmp(argv[i], "--ruhig") == 0)
            last = false;
        else if (std::strcmp(argv[i], "--im-lauf") == 0)
            imLauf = true;
        else if (std::strcmp(argv[i], "--programm") == 0 && i + 1 < argc)
            programm = QString::fromLocal8Bit(argv[++i]);
        else
            minuten = qMax(0.1, atof(argv[i]));
    }
    if (!anzeigeVorhanden())
        return 2;
    QGuiApplication app(argc, argv);
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    const QSize groesse = vierK ? QSize(3840, 2160) : QSize(1920, 1080);
    const QSize clipGroesse = clip1080 ? QSize(1920, 1080) : groesse;
    // The clip fills the projector: its blocks come that many times larger.
    const int faktor = groesse.width() / clipGroesse.width();
    if (bildschirm->geometry().width() < groesse.width() || bildschirm->geometry().height() < groesse.height()) {
        std::printf("Der Bildschirm ist kleiner als %dx%d.\n", groesse.width(), groesse.height());
        return 2;
    }
    if (programm.isEmpty())
        programm = QCoreApplication::applicationFilePath();
    if (!QFileInfo(programm).isExecutable()) {
        std::printf("Programm nicht ausfuehrbar: %s\n", qPrintable(programm));
        return 2;
    }
    QTemporaryDir ordner;
    const QString clip = QDir(ordner.path()).filePath(QStringLiteral("naht.mp4"));
    std::printf("Clip wird gemacht ...\n");
    std::fflush(stdout);
    if (!Zaehlclip::erzeugen(clip, clipGroesse, clipSekunden, Zaehlclip::Art::Achtbit, true)) {
        std::printf("ffmpeg fehlt oder scheiterte - keine Messung\n");
        return 2;
    }

    std::unique_ptr<Dauerlast> belastung;
    if (last)
        belastung = std::make_unique<Dauerlast>(QThread::idealThreadCount());
    std::printf("Ein Clip von %d s (H.264 und AAC, %dx%d) in Wiederholung%s, Projektor %dx%d, %.1f min, %s; "
                "Programm: %s\n",
                clipSekunden, clipGroesse.width(), clipGroesse.height(),
                imLauf ? " (im ersten Durchlauf eingeschaltet)" : "", groesse.width(), groesse.height(), minuten,
                last ? "jeder Kern mit einer Dauerschleife belegt" : "ohne Last", qPrintable(programm));
    std::fflush(stdout);

    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    kind.setStandardErrorFile(QProcess::nullDevice());
    kind.start(programm, {QStringLiteral("--kind"), QString::number(groesse.width()),
                          QString::number(groesse.height()), clip,
                          imLauf ? QStringLiteral("im-lauf") : QStringLiteral("schleife")});
    if (!kind.waitForStarted(10000)) {
        std::printf("Das Programm startet nicht\n");
        return 2;
    }
    // The reader goes before the load and the program (the threads of both
    // keep the priority they were made with), so that a hold is the
    // projector's and not the reader's; where that is not allowed the
    // reader's pauses say how fine the figures are.
    if (setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), -10) != 0)
        std::printf("Der Leser laeuft ohne Vorrang (nice -10 nicht erlaubt)\n");

    Auswertung a;
    QElapsedTimer uhr;
    uhr.start();
    const qint64 dauerMs = qint64(minuten * 60000);
    int frame = -1;          // the frame on the screen
    qint64 seitMs = 0;       // since when
    int bilderImDurchlauf = 0;
    qint64 vorigeLesung = -1;
    bool inNaht = false;     // from a pass start until the clip's third second
    // The longest hold in the clip's last second, for the seam that follows.
    Naht vorNaht;
    const auto halten = [&](qint64 gehalten, int von, int nach) {
        const bool anNaht = inNaht || von >= frames - nahtVorEnde;
        if (anNaht) {
            ++a.nahtBilder;
            a.nahtLang += gehalten > zielMs;
        } else if (!a.naehte.empty() || von >= nahtNachBeginn) {
            ++a.sonstBilder;
            a.sonstLang += gehalten > zielMs;
        }
        if (inNaht) {
            Naht& n = a.naehte.back();
            if (gehalten > n.laengsteMs) {
                n.laengsteMs = gehalten;
                n.von = von;
                n.nach = nach;
            }
        } else if (von >= frames - nahtVorEnde) {
            if (gehalten > vorNaht.laengsteMs) {
                vorNaht.laengsteMs = gehalten;
                vorNaht.von = von;
                vorNaht.nach = nach;
            }
        } else if (a.naehte.empty() && von < nahtNachBeginn) {
            a.laengsteAnlaufMs = std::max(a.laengsteAnlaufMs, gehalten);
        } else if (gehalten > a.laengsteSonstMs) {
            a.laengsteSonstMs = gehalten;
            a.sonstVon = von;
        }
    };
    const auto nahtMelden = [&] {
        const Naht& n = a.naehte.back();
        std::printf("  Durchlauf %3zu bei %7.1f s: laengstes Bild an der Naht %5lld ms (Bild %d, dann %d; "
                    "Leserpause hoechstens %lld ms)%s\n",
                    a.naehte.size() + 1, n.zeitMs / 1000.0, static_cast<long long>(n.laengsteMs), n.von, n.nach,
                    static_cast<long long>(n.leserPauseMs),
                    n.vomEnde ? "" : " - SPRUNG zurueck aus der ersten Haelfte des Clips");
        std::fflush(stdout);
    };
    // Waits at most a minute for the clip's first frame.
    while (uhr.elapsed() < (a.ersterFrameMs < 0 ? 60000 : a.ersterFrameMs + dauerMs)
           && kind.state() == QProcess::Running) {
        const int f = Zaehlclip::frameAmBildschirm(bildschirm, faktor, frames);
        const qint64 t = uhr.elapsed();
        if (vorigeLesung >= 0 && a.ersterFrameMs >= 0) {
            a.leserPauseMs = std::max(a.leserPauseMs, t - vorigeLesung);
            Naht& n = inNaht ? a.naehte.back() : vorNaht;
            if (inNaht || frame >= frames - nahtVorEnde)
                n.leserPauseMs = std::max(n.leserPauseMs, t - vorigeLesung);
        }
        vorigeLesung = t;
        if (f >= 0 && f != frame) {
            if (frame < 0) {
                a.ersterFrameMs = t;
            } else {
                if (f < frame) {
                    // A pass begins: the seam takes over what the clip's
                    // last second held. One still open (the pass before
                    // never reached its third second) is said first.
                    if (inNaht)
                        nahtMelden();
                    a.bilderJeDurchlauf.push_back(bilderImDurchlauf);
                    bilderImDurchlauf = 0;
                    Naht n = vorNaht;
                    n.zeitMs = t - a.ersterFrameMs;
                    n.vomEnde = frame >= frames / 2;
                    a.naehte.push_back(n);
                    vorNaht = Naht();
                    inNaht = true;
                }
                halten(t - seitMs, frame, f);
                if (f >= nahtNachBeginn && inNaht) {
                    inNaht = false;
                    nahtMelden();
                }
            }
            frame = f;
            seitMs = t;
            ++bilderImDurchlauf;
        }
        QThread::msleep(leseabstandMs);
    }
    // The last frame's hold up to now counts as well: a clip that stands at
    // the seam when the time is up stands there still.
    const qint64 ende = uhr.elapsed();
    const bool kindLief = kind.state() == QProcess::Running;
    kind.closeWriteChannel();
    if (!kind.waitForFinished(15000)) {
        kind.kill();
        kind.waitForFinished(5000);
    }
    if (a.ersterFrameMs < 0) {
        std::printf("Misst nichts: kein Bild des Clips auf dem Bildschirm in 60 s\n");
        return 3;
    }
    if (!kindLief)
        std::printf("Das Programm endete vor der Zeit\n");
    const qint64 zuletztGehalten = ende - seitMs;
    halten(zuletztGehalten, frame, -1);
    if (vorNaht.laengsteMs > 0 && !inNaht) {
        // The time ran out in the clip's last second.
        vorNaht.zeitMs = -1;
        vorNaht.vomEnde = true;
        a.naehte.push_back(vorNaht);
    }
    const qint64 gelaufen = ende - a.ersterFrameMs;

    qint64 laengsteNaht = 0;
    std::vector<double> nahtWerte;
    int spruenge = 0;
    int ueberZiel = 0;
    std::size_t beginne = 0;
    for (const Naht& n : a.naehte) {
        if (n.zeitMs >= 0)
            ++beginne;
        laengsteNaht = std::max(laengsteNaht, n.laengsteMs);
        nahtWerte.push_back(double(n.laengsteMs));
        if (!n.vomEnde)
            ++spruenge;
        if (n.laengsteMs > zielMs)
            ++ueberZiel;
    }
    // The first pass began before the reader saw it, the last did not end.
    std::vector<double> bilder;
    for (std::size_t i = 1; i < a.bilderJeDurchlauf.size(); ++i)
        bilder.push_back(a.bilderJeDurchlauf[i]);
    const double erwarteteDurchlaeufe = double(gelaufen) / (clipSekunden * 1000.0);
    std::printf("%.1f min ab dem ersten Bild: %zu Durchlaufbeginne (bei %d s je Durchlauf waeren es %.0f)\n",
                gelaufen / 60000.0, beginne, clipSekunden, erwarteteDurchlaeufe);
    if (!bilder.empty())
        std::printf("Bilder eines ganzen Durchlaufs auf dem Bildschirm: Median %.0f, wenigste %.0f (von %d)\n",
                    medianVon(bilder), *std::min_element(bilder.begin(), bilder.end()), frames);
    // The first seam of a repeat switched on during the first pass: the
    // one that pass's switch made (the rest are those of any repeat).
    if (imLauf && !a.naehte.empty() && a.naehte.front().zeitMs >= 0)
        std::printf("Erste Naht (Wiederholung im Lauf eingeschaltet): laengstes Bild %lld ms (Bild %d, dann %d)\n",
                    static_cast<long long>(a.naehte.front().laengsteMs), a.naehte.front().von,
                    a.naehte.front().nach);
    std::printf("Laengstes Bild an einer Naht: %lld ms (Median %.0f ms); %d von %zu Naehten ueber %lld ms\n",
                static_cast<long long>(laengsteNaht), medianVon(nahtWerte), ueberZiel, a.naehte.size(),
                static_cast<long long>(zielMs));
    std::printf("Laengstes Bild sonst: %lld ms (Bild %d), beim ersten Start %lld ms; zuletzt stand Bild %d seit %lld "
                "ms\n",
                static_cast<long long>(a.laengsteSonstMs), a.sonstVon, static_cast<long long>(a.laengsteAnlaufMs),
                frame, static_cast<long long>(zuletztGehalten));
    const auto anteil = [](long long lang, long long alle) { return alle > 0 ? 100.0 * double(lang) / double(alle) : 0.0; };
    std::printf("Bilder ueber %lld ms gehalten: an den Naehten %lld von %lld (%.1f %%), sonst %lld von %lld (%.1f %%)\n",
                static_cast<long long>(zielMs), a.nahtLang, a.nahtBilder, anteil(a.nahtLang, a.nahtBilder), a.sonstLang,
                a.sonstBilder, anteil(a.sonstLang, a.sonstBilder));
    std::printf("Laengste Pause des Lesers: %lld ms\n", static_cast<long long>(a.leserPauseMs));

    // Only the clip's own frames in order count: a pass start that was a jump
    // inside the clip, or passes that mostly never reached the screen, leave
    // the figure without meaning.
    // Fewer than two pass starts and no long hold: nothing was seen that a
    // figure could rest on. A clip that stood instead misses the goal.
    if (beginne < 2 && laengsteNaht <= zielMs && a.laengsteSonstMs <= zielMs) {
        std::printf("Misst nichts: weniger als zwei Durchlaufbeginne gesehen\n");
        return 3;
    }
    const bool bilderGenug = !bilder.empty() && medianVon(bilder) >= frames / 2;
    if (!bilderGenug)
        std::printf("Weniger als die Haelfte der Bilder eines Durchlaufs erreichte den Bildschirm\n");
    if (spruenge > 0)
        std::printf("%d Durchlaufbeginne waren Spruenge zurueck innerhalb des Clips\n", spruenge);
    const bool erreicht = ueberZiel == 0 && spruenge == 0 && kindLief && bilderGenug && beginne >= 2;
    std::printf("Ziel (kein Bild an einer Naht laenger als %lld ms gehalten): %s\n", static_cast<long long>(zielMs),
                erreicht ? "erreicht" : "VERFEHLT");
    return erreicht ? 0 : 1;
}
