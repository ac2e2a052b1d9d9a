// How the control window tells the operator that a write of the catalogue
// failed: the first failure of a run in a box, the ones after it in the
// status bar, so that a full disk does not bring one box after another.
#include "shell/controlwindow.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/wiedergabeschreiber.h"
#include "playlist/playbackcontroller.h"
#include "shell/fehlerbox.h"

#include <QStatusBar>

namespace {

constexpr int schreibfehlerDauerMs = 15000;

QString ersteZeile(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

} // namespace

void ControlWindow::schreibmeldungVerbinden()
{
    if (!datenbank)
        return;
    Schreibmeldung* kanal = &datenbank->schreibmeldung();
    // Queued: the failing work ends first. A box opened in its middle would
    // let other work of the program write while a transaction is open.
    connect(
            kanal, &Schreibmeldung::gescheitert, this,
            [this](const QString& text, bool) {
                statusBar()->showMessage(ersteZeile(text), schreibfehlerDauerMs);
                Fehlerbox::zeigen(this, QMessageBox::Warning, tr("Fehler"), text);
            },
            Qt::QueuedConnection);
    connect(
            kanal, &Schreibmeldung::erneutGescheitert, this,
            [this](const QString& text, bool voll, int anzahl) {
                const QString zeile =
                        voll ? tr("%1 – der Datenträger ist weiterhin voll (%2 Schreibfehler in Folge).")
                                       .arg(ersteZeile(text), QString::number(anzahl))
                             : tr("%1 (%2 Schreibfehler in Folge).").arg(ersteZeile(text), QString::number(anzahl));
                statusBar()->showMessage(zeile, schreibfehlerDauerMs);
            },
            Qt::QueuedConnection);
}

int ControlWindow::logZeileStarten(int objektId, const QString& herkunft)
{
    // The rows go through the playback engine's writer, which writes them
    // off the GUI thread, in order with the playlist's own, and reports a
    // failure to the write channel.
    if (objektId < 0 || !playbackController)
        return -1;
    return playbackController->wiedergabeprotokoll()->beginnen(objektId, herkunft, -1);
}

void ControlWindow::logZeileBeenden(int& logId)
{
    if (logId < 0)
        return;
    if (playbackController)
        playbackController->wiedergabeprotokoll()->beenden(logId);
    logId = -1;
}
