#include "output/medienvorlauf.h"

#include "output/medienspieler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

bool begonnen = false;
bool abgeschlossen = false;

// A warm-up that does not finish within this time gives up; the first
// video then loads what is left itself.
constexpr int vorlaufFristMs = 20000;

} // namespace

Medienvorlauf::Medienvorlauf(QObject* parent)
    : QObject(parent)
{
    frist.setParent(this);
    frist.setObjectName(QStringLiteral("vorlaufFrist"));
    frist.setSingleShot(true);
    connect(&frist, &QTimer::timeout, this, &Medienvorlauf::beenden);
}

Medienvorlauf::~Medienvorlauf()
{
    // Cut short with its window: the next window may start it again.
    if (spieler)
        begonnen = false;
    abbauen();
}

bool Medienvorlauf::erledigt()
{
    return abgeschlossen;
}

void Medienvorlauf::starten()
{
    if (begonnen)
        return;
    begonnen = true;
    // The clip goes through a file as every medium does, so that the same
    // reading and type detection are loaded as for the first real video.
    datei = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/lumenvia-vorlauf-XXXXXX.mp4"));
    QFile quelle(QStringLiteral(":/medien/vorlauf.mp4"));
    if (!quelle.open(QIODevice::ReadOnly) || !datei->open() || datei->write(quelle.readAll()) != quelle.size()
        || !datei->flush()) {
        // A full or unwritable temporary folder only costs the head start.
        datei.reset();
        abgeschlossen = true;
        emit fertig();
        return;
    }
    datei->close();
    // Neither is a child of this object: nothing looking for the output's
    // players or sinks finds them.
    spieler = std::make_unique<Medienspieler>();
    senke = std::make_unique<QVideoSink>();
    spieler->setVideoOutput(senke.get());
    connect(senke.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& bild) {
        if (bild.isValid())
            QTimer::singleShot(0, this, &Medienvorlauf::beenden);
    });
    connect(spieler.get(), &Medienspieler::errorOccurred, this, [this](Medienspieler::Error fehler) {
        if (fehler != Medienspieler::NoError)
            QTimer::singleShot(0, this, &Medienvorlauf::beenden);
    });
    frist.start(vorlaufFristMs);
    spieler->setSource(QUrl::fromLocalFile(datei->fileName()));
    // Loaded and paused is enough: the first frame comes from the loading.
    spieler->pause();
}

void Medienvorlauf::beenden()
{
    if (!spieler)
        return;
    frist.stop();
    disconnect(senke.get(), nullptr, this, nullptr);
    disconnect(spieler.get(), nullptr, this, nullptr);
    abbauen();
    datei.reset();
    abgeschlossen = true;
    emit fertig();
}

void Medienvorlauf::abbauen()
{
    // The player goes as it stands, neither stopped nor detached first: a
    // stop seeks the paused stream back to its start and sets its threads
    // moving into the decoder again just as the teardown deactivates it,
    // and the framework's H.264 decoder crashes now and then when an event
    // reaches it in that moment. Left as it is, a stream that brought its
    // first frame rests in it until the teardown, and one still loading is
    // cut where it stands. The player goes before the sink it fed: until
    // its streaming threads have ended with it, one of them may still be
    // handing the sink a frame.
    spieler.reset();
    senke.reset();
}
