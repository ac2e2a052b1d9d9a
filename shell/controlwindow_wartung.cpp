// Maintenance actions of the control window: the database path, the reset
// and the notice about failed PowerPoint conversions.
#include "shell/controlwindow.h"

#include "app/programmstart.h"
#include "bible/bibeltextnavigatorview.h"
#include "calendar/vermeldungvorschau.h"
#include "database/database.h"
#include "media/medialibrarymodel.h"
#include "output/displaywindow.h"
#include "playlist/playlisteditorview.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

namespace {

// File names and error texts are shown as they are: a name holding markup
// must not turn the box into rich text.
void hinweisZeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ControlWindow::onDatenbankpfadAnzeigen()
{
    const QString pfad = datenbank->pfad();
    QMessageBox box(QMessageBox::Information, tr("Datenbankpfad"), pfad, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* oeffnen = box.addButton(tr("Ordner öffnen"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == oeffnen)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pfad).absolutePath()));
}

void ControlWindow::onDatenbankZuruecksetzen()
{
    QMessageBox frage(QMessageBox::Question, tr("Datenbank zurücksetzen"),
                      tr("Wirklich ALLE Daten löschen (Medienbibliothek, Playlists, Bibelübersetzungen, "
                         "Einstellungen)?\n\nDatei: %1\n\nDas kann nicht rückgängig gemacht werden.")
                              .arg(datenbank->pfad()),
                      QMessageBox::Yes | QMessageBox::No, this);
    frage.setDefaultButton(QMessageBox::No);
    frage.setTextFormat(Qt::PlainText);
    if (frage.exec() != QMessageBox::Yes)
        return;

    if (displayWindow)
        displayWindow->leeren();
    QString fehler;
    if (!datenbank->zuruecksetzen(&fehler)) {
        hinweisZeigen(this, QMessageBox::Warning, tr("Fehler"), tr("Zurücksetzen fehlgeschlagen: %1").arg(fehler));
        return;
    }
    // A reset on purpose is an answer: the next start does not offer the
    // backups from before it for the empty catalogue.
    Sicherungsvermerke::zuruecksetzenVermerken(datenbank->pfad());

    if (bibliothekModell)
        bibliothekModell->neuLaden();
    playlistView->playlistsNeuLaden(-1);
    if (bibeltextView)
        bibeltextView->werkeNeuLaden();
    // The output takes the settings afresh; the operator's side keeps its
    // look until the next apply step.
    ausgabeEinstellungenAnwenden();
    statusBar()->showMessage(tr("Datenbank zurückgesetzt."));
}

void ControlWindow::onPptxKonvertierungFehlgeschlagen(const QString& dateiname, const QString& grund)
{
    statusBar()->showMessage(
            tr("PPTX-Anzeige für \"%1\" nicht verfügbar - Titel-Platzhalter wird verwendet.").arg(dateiname));
    if (pptxHinweisGezeigt)
        return;
    pptxHinweisGezeigt = true;
    // One multi-argument arg(): a file name holding "%2" must not be taken
    // for the place-holder of the reason.
    hinweisZeigen(this, QMessageBox::Warning, tr("PPTX-Anzeige nicht verfügbar"),
                  tr("\"%1\" konnte nicht zur Anzeige vorbereitet werden:\n\n%2").arg(dateiname, grund));
}
