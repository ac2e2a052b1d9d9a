// Live sources on the output window: a camera or capture device shown on
// the video page through a capture session. A live picture has no end of its
// own; it stays until other content comes or the output is stopped, and it
// never reports an end of content.
#include "output/displaywindow.h"

#include "output/medienrahmen.h"
#include "output/videoablauf.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QCamera>
#include <QCameraDevice>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QStackedWidget>
#include <QVideoWidget>

void DisplayWindow::liveQuelleAnzeigen(const QString& geraeteId, bool tonAktiv, const QString& anzeigeName)
{
    // Whatever runs ends first, a running live source included; the page
    // stays where it is until the camera is up.
    projektorInhaltNeu();
    laufendenInhaltBeenden();
    // Asked for before the framework's set-up is over, the camera comes
    // once it is over, unless other content came first; the page stays.
    if (!player && !Medienrahmen::bereit()) {
        videoAblauf->weiterzaehlen();
        Medienrahmen::wennBereit(this, [this, geraeteId, tonAktiv, anzeigeName, nummer = videoAblauf->nummer()] {
            if (nummer == videoAblauf->nummer())
                liveQuelleAnzeigen(geraeteId, tonAktiv, anzeigeName);
        });
        return;
    }
    // Looking for the device starts the media framework anyway, and a
    // camera takes the main player's surface.
    medienBereitstellen();
    if (!player) {
        emit liveQuelleFehlgeschlagen(anzeigeName, tr("Die Medienwiedergabe antwortet nicht."));
        return;
    }

    // Devices are found by their identifier, never by their place in the
    // list: the order of connected devices changes between starts.
    const QByteArray gesucht = geraeteId.toUtf8();
    QCameraDevice geraet;
    bool gefunden = false;
    const QList<QCameraDevice> eingaenge = QMediaDevices::videoInputs();
    for (const QCameraDevice& kandidat : eingaenge) {
        if (kandidat.id() == gesucht) {
            geraet = kandidat;
            gefunden = true;
            break;
        }
    }
    if (!gefunden) {
        emit liveQuelleFehlgeschlagen(anzeigeName, tr("Gerät ist nicht angeschlossen."));
        return;
    }

    liveQuelleStoppen();
    aufnahmeSitzung = new QMediaCaptureSession(this);
    kamera = new QCamera(geraet, this);
    aufnahmeSitzung->setCamera(kamera);

    // A fresh surface covering the whole page, so that no frame of an
    // earlier video or camera shows before the first camera frame. The main
    // player lets go of the surface first; its next stop gives it a new one.
    videoAblauf->flaecheSetzen(nullptr);
    QVideoWidget* alt = videoFlaeche;
    videoFlaeche = videoFlaecheNeuAnlegen();
    videoFlaecheAbgeben(alt);
    videoSeiteHintergrundAktualisieren();
    videoFlaecheEinpassen();
    videoFlaeche->show();
    videoFlaeche->raise();
    videoFlaecheBenutzt = true;
    aufnahmeSitzung->setVideoOutput(videoFlaeche);

    // Sound is taken only when asked for; it goes to no output here. Without
    // an answer of the sound device the camera shows without it.
    if (tonAktiv && tonBereit()) {
        kameraTon = new QAudioInput(QMediaDevices::defaultAudioInput(), this);
        aufnahmeSitzung->setAudioInput(kameraTon);
    }

    // A failing device is reported; the picture and the objects stay as
    // they are, so that a camera that recovers is seen again.
    connect(kamera, &QCamera::errorOccurred, this, [this, anzeigeName](QCamera::Error fehler, const QString& text) {
        if (fehler != QCamera::NoError)
            emit liveQuelleFehlgeschlagen(anzeigeName, text);
    });

    kamera->start();
    if (kamera->isActive()) {
        videoSeiteZeigen();
        return;
    }
    emit liveQuelleFehlgeschlagen(anzeigeName, tr("Kamera konnte nicht gestartet werden."));
    liveQuelleStoppen();
}
