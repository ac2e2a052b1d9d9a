#include "output/tonpruefungsprogramm.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <gst/gst.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <unistd.h>

namespace Tonpruefungsprogramm {

int ausfuehren(int argc, char** argv)
{
    const pid_t eltern = getppid();
    const long grenzeMs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    const int meldeKanal = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : -1;
    static std::atomic<bool> rahmenBereit{false};

    // The watch runs beside the first use, which may never come back: the
    // helper ends itself once its limit is over or its program is gone,
    // without tearing down anything that hangs. The limit counts from the
    // framework's set-up on; the set-up itself (its registry built afresh
    // on a first start) is only bounded against a scanner that hangs.
    std::thread([eltern, grenzeMs] {
        const auto rahmenEnde = std::chrono::steady_clock::now() + std::chrono::milliseconds(rahmenGrenzeMs);
        while (!rahmenBereit.load()) {
            if (getppid() != eltern || std::chrono::steady_clock::now() > rahmenEnde)
                _exit(keineAntwortCode);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(grenzeMs > 0 ? grenzeMs : 1);
        while (std::chrono::steady_clock::now() < ende) {
            if (getppid() != eltern)
                _exit(keineAntwortCode);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        _exit(keineAntwortCode);
    }).detach();

    // The framework's set-up first, on its own: it loads its plug-in
    // registry, building it where there is none yet. Its end is told to
    // the program, which only then starts waiting for the answer.
    gst_init(nullptr, nullptr);
    rahmenBereit = true;
    if (meldeKanal >= 0) {
        const char bereit = 'r';
        while (write(meldeKanal, &bereit, 1) < 0 && errno == EINTR) {
        }
        close(meldeKanal);
    }

    QCoreApplication app(argc, argv);
    bool geraetDa = false;
    {
        // In the output window's order: the players first, then the sound.
        QMediaPlayer spieler;
        QAudioOutput ausgabe(QMediaDevices::defaultAudioOutput());
        spieler.setAudioOutput(&ausgabe);
        // Without a sound server the framework answers at once, and with
        // nothing to play on.
        geraetDa = !QMediaDevices::audioOutputs().isEmpty();
    }
    std::fflush(nullptr);
    // Nothing to tear down that the answer depends on.
    _exit(geraetDa ? 0 : keinGeraetCode);
}

} // namespace Tonpruefungsprogramm
