#include "output/medienvorlauf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryFile>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

bool begonnen = false;
bool abgeschlossen = false;
int offen = 0;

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
    connect(&frist, &QTimer::timeout, this, &Medienvorlauf::abbauen);
}

Medienvorlauf::~Medienvorlauf()
{
    if (!spieler)
        return;
    if (!gemeldet) {
        // Cut short with its window: the next window may start it again.
        begonnen = false;
    }
    if (nachlaufend || !QCoreApplication::instance() || QCoreApplication::closingDown()) {
        // The application itself goes: there is nothing left to wait on.
        spielerAbbauen();
        return;
    }
    // The player plays its few frames to their end in a warm-up of its
    // own, which goes with the application object at the latest.
    auto* nachlauf = new Medienvorlauf(QCoreApplication::instance());
    nachlauf->spieler = std::move(spieler);
    nachlauf->senke = std::move(senke);
    nachlauf->datei = std::move(datei);
    nachlauf->gemeldet = true;
    nachlauf->nachlaufend = true;
    disconnect(nachlauf->senke.get(), nullptr, this, nullptr);
    disconnect(nachlauf->spieler.get(), nullptr, this, nullptr);
    connect(nachlauf->spieler.get(), &QMediaPlayer::mediaStatusChanged, nachlauf,
            [nachlauf](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                    QTimer::singleShot(0, nachlauf, &Medienvorlauf::abbauen);
            });
    connect(nachlauf->spieler.get(), &QMediaPlayer::errorOccurred, nachlauf, [nachlauf](QMediaPlayer::Error fehler) {
        if (fehler != QMediaPlayer::NoError)
            QTimer::singleShot(0, nachlauf, &Medienvorlauf::abbauen);
    });
    nachlauf->frist.start(vorlaufFristMs);
    if (nachlauf->spieler->mediaStatus() == QMediaPlayer::EndOfMedia)
        QTimer::singleShot(0, nachlauf, &Medienvorlauf::abbauen);
    else
        nachlauf->spieler->play();
}

bool Medienvorlauf::erledigt()
{
    return abgeschlossen;
}

int Medienvorlauf::offeneSpieler()
{
    return offen;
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
        gemeldet = true;
        emit fertig();
        return;
    }
    datei->close();
    // Neither is a child of this object: nothing looking for the output's
    // players or sinks finds them.
    spieler = std::make_unique<QMediaPlayer>();
    ++offen;
    senke = std::make_unique<QVideoSink>();
    spieler->setVideoOutput(senke.get());
    connect(senke.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& bild) {
        if (bild.isValid())
            QTimer::singleShot(0, this, &Medienvorlauf::bildErhalten);
    });
    connect(spieler.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            QTimer::singleShot(0, this, &Medienvorlauf::abbauen);
    });
    connect(spieler.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error fehler) {
        if (fehler != QMediaPlayer::NoError)
            QTimer::singleShot(0, this, &Medienvorlauf::abbauen);
    });
    frist.start(vorlaufFristMs);
    spieler->setSource(QUrl::fromLocalFile(datei->fileName()));
    // Loaded and paused is enough: the first frame comes from the loading.
    spieler->pause();
}

void Medienvorlauf::bildErhalten()
{
    if (!spieler || gemeldet)
        return;
    // The decoders are loaded: the warm-up has done its work. Its frames
    // still run to their end, unseen, before the player goes.
    gemeldet = true;
    abgeschlossen = true;
    QPointer<Medienvorlauf> selbst(this);
    emit fertig();
    if (selbst && spieler)
        spieler->play();
}

void Medienvorlauf::abbauen()
{
    if (!spieler)
        return;
    spielerAbbauen();
    if (nachlaufend) {
        deleteLater();
        return;
    }
    if (!gemeldet) {
        gemeldet = true;
        abgeschlossen = true;
        emit fertig();
    }
}

void Medienvorlauf::spielerAbbauen()
{
    frist.stop();
    disconnect(senke.get(), nullptr, this, nullptr);
    disconnect(spieler.get(), nullptr, this, nullptr);
    spieler->stop();
    spieler->setVideoOutput(nullptr);
    // The player goes before the sink it fed: until its streaming threads
    // have ended with it, one of them may still be handing the sink a frame.
    spieler.reset();
    --offen;
    senke.reset();
    datei.reset();
}
