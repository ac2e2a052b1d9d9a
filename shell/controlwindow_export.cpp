// The screen export: what the output shows, saved as a PNG file named by the
// time of the export, also while the output is not live.
#include "shell/controlwindow.h"

#include "app/wanduhr.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "output/displaywindow.h"
#include "playlist/wiedergabesteuerungview.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>

void ControlWindow::screenExportVerbinden()
{
    connect(screenExportKnopf, &QPushButton::clicked, this, &ControlWindow::onScreenExportGeklickt);
}

void ControlWindow::onScreenExportGeklickt()
{
    if (!displayWindow) {
        statusBar()->showMessage(tr("Anzeigefenster nicht verfügbar."), 6000);
        return;
    }
    ExportEinstellungen einstellungen = datenbank->exportEinstellungen();

    // A stored folder that is gone is no error: the operator chooses anew.
    if (!einstellungen.pfadMerken || einstellungen.ordner.isEmpty() || !QDir(einstellungen.ordner).exists()) {
        const QString gewaehlt = QFileDialog::getExistingDirectory(
                this, tr("Ordner für Screen-Export wählen"),
                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QFileDialog::ShowDirsOnly);
        if (gewaehlt.isEmpty())
            return;
        einstellungen.ordner = gewaehlt;
        Fehlschlag fehler;
        if (einstellungen.pfadMerken)
            datenbank->schreibmeldung().ergebnis(datenbank->exportEinstellungenSetzen(einstellungen, &fehler),
                                                 tr("Ordner für Screen-Export"), fehler);
    }

    int breite = einstellungen.breite;
    int hoehe = einstellungen.hoehe;
    if (breite < 1 || hoehe < 1) {
        // Without a target screen the output renders at its own size.
        breite = 0;
        hoehe = 0;
        if (QScreen* ziel = wiedergabeView ? wiedergabeView->aktuellAusgewaehlterBildschirm() : nullptr) {
            breite = ziel->geometry().width();
            hoehe = ziel->geometry().height();
        }
    }

    bool abweichend = false;
    const QImage bild = displayWindow->abbildErzeugen(breite, hoehe, &abweichend);
    if (bild.isNull()) {
        statusBar()->showMessage(tr("Export fehlgeschlagen: kein Abbild erzeugt."), 8000);
        return;
    }

    // Two exports within one second share the name; the later one stays.
    const QString name = QStringLiteral("lumenvia-export_%1.png")
                                 .arg(Wanduhr::jetzt().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    const QString pfad = QDir(einstellungen.ordner).filePath(name);
    if (!bild.save(pfad, "PNG", -1)) {
        statusBar()->showMessage(tr("Export fehlgeschlagen: %1 konnte nicht geschrieben werden.").arg(pfad), 8000);
        return;
    }
    QString text = tr("Export gespeichert: %1 (%2 x %3)")
                           .arg(pfad, QString::number(bild.width()), QString::number(bild.height()));
    if (abweichend)
        text += tr(" - Hinweis: bei aktiver Anzeige wird in der laufenden Auflösung exportiert, nicht hochskaliert.");
    statusBar()->showMessage(text, 12000);
}
