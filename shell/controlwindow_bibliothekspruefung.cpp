// The library check and the sync with the watched folders: the two entries of
// the tools menu, the runs shortly after start and the runs themselves.
#include "shell/controlwindow.h"

#include "database/database.h"
#include "database/fehlschlag.h"
#include "database/schreibmeldung.h"
#include "media/bibliotheksabgleich.h"
#include "media/bibliothekspruefer.h"
#include "media/integritaetsdialog.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "playlist/playlisteditorview.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int statusDauerMs = 8000;

// The first `hoechstens` lines joined by line breaks, and a line naming how
// many more there are.
QString gekuerzt(const QStringList& zeilen, int hoechstens)
{
    QString text = zeilen.mid(0, hoechstens).join(QLatin1Char('\n'));
    if (zeilen.size() > hoechstens)
        text += ControlWindow::tr("\n… und %1 weitere").arg(zeilen.size() - hoechstens);
    return text;
}

} // namespace

void ControlWindow::werkzeugeAnlegen(QMenu* werkzeuge)
{
    connect(werkzeuge->addAction(tr("Bibliothek prüfen...")), &QAction::triggered, this,
            [this] { bibliothekPruefen(true); });
    connect(werkzeuge->addAction(tr("Ordner abgleichen...")), &QAction::triggered, this,
            [this] { bibliothekAbgleichen(true); });
}

void ControlWindow::bibliothekspruefungenPlanen()
{
    // Real timers with names rather than anonymous single shots, so that the
    // start-up runs can be found, checked and stopped from outside.
    const auto planen = [this](const char* name, int ms, void (ControlWindow::*lauf)(bool)) {
        auto* uhr = new QTimer(this);
        uhr->setObjectName(QLatin1String(name));
        uhr->setSingleShot(true);
        uhr->setInterval(ms);
        connect(uhr, &QTimer::timeout, this, [this, uhr, lauf] {
            uhr->deleteLater();
            (this->*lauf)(false);
        });
        uhr->start();
    };
    if (datenbank->einstellungIntegritaetBeimStart())
        planen("bibliothekPruefenBeimStart", 800, &ControlWindow::bibliothekPruefen);
    if (datenbank->einstellungBibliotheksabgleichBeimStart())
        planen("bibliothekAbgleichenBeimStart", 1500, &ControlWindow::bibliothekAbgleichen);
    // Thumbnails whose video frame did not come in time at the import are
    // read again now, on a worker; the library shows each as it comes.
    if (importer) {
        connect(importer, &MediaImporter::vorschaubildErneuert, this, [this](int medienobjektId) {
            if (bibliothekModell)
                bibliothekModell->neuLaden();
            // The open playlist shows it too, keeping its current row.
            if (playlistView)
                playlistView->vorschaubildErneuern(medienobjektId);
        });
        auto* uhr = new QTimer(this);
        uhr->setObjectName(QStringLiteral("vorschaubilderNachholenBeimStart"));
        uhr->setSingleShot(true);
        uhr->setInterval(3000);
        connect(uhr, &QTimer::timeout, this, [this, uhr] {
            uhr->deleteLater();
            importer->ausstehendeVorschaubilderNachholen();
        });
        uhr->start();
    }
}

void ControlWindow::bibliothekPruefen(bool interaktiv)
{
    const PruefErgebnis ergebnis = BibliotheksPruefer(datenbank).pruefen(PruefTiefe::Schnell);
    if (!interaktiv) {
        // Missing thumbnails alone are not worth a dialog at the start.
        const bool nurKleinere = std::all_of(ergebnis.funde.cbegin(), ergebnis.funde.cend(),
                                             [](const PruefFund& f) { return f.art == VorschaubildFehlt; });
        if (nurKleinere) {
            if (!ergebnis.funde.isEmpty()) {
                statusBar()->showMessage(tr("Bibliotheksprüfung: %1 kleinere Auffälligkeit(en) - siehe Werkzeuge → "
                                            "Bibliothek prüfen.")
                                             .arg(ergebnis.funde.size()),
                                         statusDauerMs);
            }
            return;
        }
    }
    IntegritaetsDialog dialog(datenbank, ergebnis, this);
    dialog.exec();
    if (dialog.bibliothekGeaendert && bibliothekModell)
        bibliothekModell->neuLaden();
}

void ControlWindow::bibliothekAbgleichen(bool interaktiv)
{
    QString fehler;
    const QList<BibliotheksQuelle> quellen = datenbank->bibliotheksQuellen(&fehler);
    if (!fehler.isEmpty()) {
        // Folders that could not be read are no proof that nothing is new.
        if (interaktiv)
            QMessageBox::warning(this, tr("Fehler"), fehler, QMessageBox::Ok);
        return;
    }
    const AbgleichBefund befund = BibliotheksAbgleich::pruefen(datenbank, quellen);

    if (!befund.nichtErreichbar.isEmpty()) {
        if (interaktiv) {
            QMessageBox::warning(this, tr("Ordner nicht erreichbar"),
                                 tr("Diese überwachten Ordner sind zurzeit nicht erreichbar:\n\n%1\n\nSolange das so "
                                    "ist, wird nicht geprüft, ob früher eingelesene Dateien fehlen - ein getrenntes "
                                    "Laufwerk sähe sonst aus, als wären alle Dateien verschwunden.")
                                     .arg(befund.nichtErreichbar.join(QLatin1Char('\n'))),
                                 QMessageBox::Ok);
        } else {
            statusBar()->showMessage(tr("Abgleich: %1 Ordner nicht erreichbar.").arg(befund.nichtErreichbar.size()),
                                     statusDauerMs);
        }
    }

    if (!befund.neueDateien.isEmpty()) {
        const auto antwort = QMessageBox::question(
            this, tr("Neue Dateien gefunden"),
            tr("In den überwachten Ordnern liegen %1 Datei(en), die die Bibliothek noch nicht kennt.\n\nSie werden "
               "nicht kopiert - die Bibliothek merkt sich nur ihren Pfad. Sie landen im Wurzelverzeichnis und lassen "
               "sich von dort einsortieren.\n\nJetzt aufnehmen?")
                .arg(befund.neueDateien.size()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (antwort == QMessageBox::Yes) {
            int aufgenommen = 0;
            QStringList fehlschlaege;
            for (const QString& pfad : befund.neueDateien) {
                QString grund;
                if (importer && importer->importiereDatei(pfad, &grund, false, -1) >= 0)
                    ++aufgenommen;
                else
                    fehlschlaege << QStringLiteral("%1 (%2)").arg(QFileInfo(pfad).fileName(), grund);
            }
            if (bibliothekModell)
                bibliothekModell->neuLaden();
            QString bericht = tr("%1 Datei(en) aufgenommen.").arg(aufgenommen);
            if (!fehlschlaege.isEmpty()) {
                bericht += tr("\n\n%1 nicht aufgenommen:\n%2")
                                   .arg(QString::number(fehlschlaege.size()), gekuerzt(fehlschlaege, 10));
            }
            QMessageBox::information(this, tr("Ordner abgleichen"), bericht);
        }
    } else if (befund.fehlendeDateien.isEmpty()) {
        if (interaktiv && befund.nichtErreichbar.isEmpty()) {
            QMessageBox::information(
                this, tr("Ordner abgleichen"),
                tr("Keine neuen Dateien gefunden. Die Bibliothek ist auf dem Stand der überwachten Ordner."));
        }
        return;
    }
    if (befund.fehlendeDateien.isEmpty())
        return;

    QStringList zeilen;
    for (const FehlendeDatei& f : befund.fehlendeDateien)
        zeilen << QStringLiteral("%1  (%2)").arg(f.titel, f.dateipfad);
    const auto antwort = QMessageBox::question(
        this, tr("Dateien fehlen"),
        tr("%1 früher eingelesene Datei(en) liegen nicht mehr an ihrem Pfad:\n\n%2\n\nSie wurden möglicherweise "
           "verschoben oder gelöscht. Die Einträge jetzt aus der Bibliothek entfernen?\n\nDie Dateien selbst werden "
           "dabei nicht angerührt.")
            .arg(QString::number(befund.fehlendeDateien.size()), gekuerzt(zeilen, 15)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    // Each delete is a write of the catalogue and handed in as one, as the
    // library's own delete does: a failure is told, and a delete reaches
    // whoever shows what the catalogue holds (an open playlist drops the
    // entries of the vanished file at once). An entry still named by a
    // setting is refused by the table's reference; it stays and is not
    // counted.
    int entfernt = 0;
    for (const FehlendeDatei& f : befund.fehlendeDateien) {
        Fehlschlag fehler;
        const bool weg = datenbank->medienobjektLoeschen(f.medienobjektId, &fehler);
        if (weg)
            ++entfernt;
        if (weg || !fehler.konflikt())
            datenbank->schreibmeldung().ergebnis(weg, tr("Entfernen von „%1“ aus der Bibliothek").arg(f.titel),
                                                 fehler);
    }
    if (bibliothekModell)
        bibliothekModell->neuLaden();
    QMessageBox::information(this, tr("Ordner abgleichen"), tr("%1 Eintrag/Einträge entfernt.").arg(entfernt));
}
