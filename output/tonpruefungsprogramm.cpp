#include "output/tonpruefungsprogramm.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>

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

    // The watch runs beside the first use, which may never come back: the
    // helper ends itself once its limit is over or its program is gone,
    // without tearing down anything that hangs.
    std::thread([eltern, grenzeMs] {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(grenzeMs > 0 ? grenzeMs : 1);
        while (std::chrono::steady_clock::now() < ende) {
            if (getppid() != eltern)
                _exit(keineAntwortCode);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        _exit(keineAntwortCode);
    }).detach();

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
