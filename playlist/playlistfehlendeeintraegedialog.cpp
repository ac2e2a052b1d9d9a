/*
 * Works on its own copy of the missing rows and shrinks that copy as the user points file rows at
 * replacements. Each list line carries the index of its row in the copy; the button handler reads
 * the index back, asks for a file and has the playlist file manager turn it into a playlist row. A
 * success moves the row from the open ones to the resolved ones and redraws the list, while a
 * cancelled or failed attempt leaves both as they were.
 */
#include "playlist/playlistfehlendeeintraegedialog.h"

#include "media/medientyp.h"
#include "shell/dateidialoge.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

PlaylistFehlendeEintraegeDialog::PlaylistFehlendeEintraegeDialog(
    Database* db, MediaImporter* medienImporter, const QList<PlaylistDateiManager::FehlenderEintrag>& offen,
    QWidget* parent)
    : QDialog(parent)
    , datenbank(db)
    , importer(medienImporter)
    , dateiManager(db, medienImporter)
    , fehlende(offen)
{
    setWindowTitle(tr("Nicht auffindbare Playlist-Einträge"));
    resize(560, 400);

    auto* erklaerung = new QLabel(
        tr("Diese Einträge konnten beim Öffnen nicht automatisch gefunden werden. Für Dateien kann eine Ersatzdatei "
           "gewählt werden - Bibeltext-/Liedtext-einträge benötigen die passende Übersetzung bzw. das passende "
           "Liederbuch in dieser Bibliothek und müssen sonst im jeweiligen Modul erneut hinzugefügt werden."),
        this);
    erklaerung->setWordWrap(true);
    erklaerung->setTextFormat(Qt::PlainText);

    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("fehlendeEintraegeListe"));

    auto* waehlenKnopf = new QPushButton(tr("Datei für markierten Eintrag auswählen..."), this);
    auto* fertigKnopf = new QPushButton(tr("Fertig"), this);
    connect(waehlenKnopf, &QPushButton::clicked, this, &PlaylistFehlendeEintraegeDialog::onEintragAufloesen);
    connect(fertigKnopf, &QPushButton::clicked, this, &QDialog::accept);

    auto* knopfZeile = new QHBoxLayout;
    knopfZeile->addWidget(waehlenKnopf);
    knopfZeile->addStretch();
    knopfZeile->addWidget(fertigKnopf);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(erklaerung);
    layout->addWidget(liste, 1);
    layout->addLayout(knopfZeile);

    listeAktualisieren();
}

void PlaylistFehlendeEintraegeDialog::listeAktualisieren()
{
    liste->clear();
    for (int i = 0; i < fehlende.size(); ++i) {
        const PlaylistDateiManager::FehlenderEintrag& f = fehlende.at(i);
        // Both placeholders in one step, so a title holding "%2" stays as it is.
        auto* zeile = new QListWidgetItem(
            f.virtuell ? tr("%1 (%2 - manuell im Modul neu hinzufügen)").arg(f.titel, medientypDisplayName(f.medientyp))
                       : tr("%1 (gesucht unter: %2)").arg(f.titel, f.dateipfad),
            liste);
        // The index holds only until the next removal: with three open rows, removing index 1
        // turns index 2 into 1. The list must therefore be rebuilt after each change to fehlende.
        zeile->setData(Qt::UserRole, i);
        if (f.virtuell)
            zeile->setFlags(zeile->flags() & ~Qt::ItemIsEnabled);
    }
}

void PlaylistFehlendeEintraegeDialog::onEintragAufloesen()
{
    const QListWidgetItem* zeile = liste->currentItem();
    if (!zeile)
        return;
    const int i = zeile->data(Qt::UserRole).toInt();
    if (i < 0 || i >= fehlende.size())
        return;
    // Copied, so the row's data does not depend on the list while the file dialog is open.
    const PlaylistDateiManager::FehlenderEintrag f = fehlende.at(i);
    if (f.virtuell)
        return;

    // absolutePath() drops the file name: for /medien/a/film.mp4 the dialog is handed /medien/a.
    const QString pfad = Dateidialoge::dateiOeffnen(this, tr("Ersatzdatei für \"%1\" wählen").arg(f.titel),
                                                    Dateidialoge::medien, QString(),
                                                    QFileInfo(f.dateipfad).absolutePath());
    if (pfad.isEmpty())
        return;
    QString fehler;
    const PlaylistEintrag e = dateiManager.fehlendenEintragAufloesen(f, pfad, &fehler);
    // A negative id marks the failure. The row stays open, so another file can be tried.
    if (e.medienobjektId < 0) {
        QMessageBox::warning(this, tr("Fehler"), tr("Datei konnte nicht verknüpft werden: %1").arg(fehler));
        return;
    }
    // The position has to be stored with the row, because the index i shifts with each removal and
    // cannot be traced back to the file later.
    aufgeloest.append({f.position, e});
    fehlende.removeAt(i);
    listeAktualisieren();
}
