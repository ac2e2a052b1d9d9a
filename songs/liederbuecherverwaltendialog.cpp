/*
 * Shows the stored songbooks in a list and runs import, delete and export on them. A successful
 * import, and a confirmed delete, read the list again from the database and then set the buttons
 * anew, so the widget holds nothing of its own beyond each entry's text and id. A write that
 * failed is handed to the database's write reporter, while trouble with the content of a file is
 * shown in a box here.
 */
#include "songs/liederbuecherverwaltendialog.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "songs/liedbuchimporter.h"
#include "songs/liederbuchdatei.h"
#include "songs/liederbuchfragen.h"
#include "songs/liedmeldung.h"
#include "shell/dateidialoge.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LiederbuecherVerwaltenDialog::LiederbuecherVerwaltenDialog(Database* datenbank_, QWidget* parent)
    : QDialog(parent)
    , datenbank(datenbank_)
{
    setWindowTitle(tr("Liederbücher verwalten"));
    resize(520, 420);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Importierte und selbst angelegte Liederbücher."), this));
    liste = new QListWidget(this);
    layout->addWidget(liste, 1);

    auto* knoepfe = new QHBoxLayout;
    auto* importierenKnopf = new QPushButton(tr("Importieren..."), this);
    loeschenKnopf = new QPushButton(tr("Löschen"), this);
    exportierenKnopf = new QPushButton(tr("Exportieren..."), this);
    for (QPushButton* k : {importierenKnopf, loeschenKnopf, exportierenKnopf})
        knoepfe->addWidget(k, 1);
    layout->addLayout(knoepfe);
    auto* schliessenKnopf = new QPushButton(tr("Schließen"), this);
    layout->addWidget(schliessenKnopf);

    connect(liste, &QListWidget::currentRowChanged, this, &LiederbuecherVerwaltenDialog::onAuswahlGeaendert);
    connect(importierenKnopf, &QPushButton::clicked, this, &LiederbuecherVerwaltenDialog::onImportieren);
    connect(loeschenKnopf, &QPushButton::clicked, this, &LiederbuecherVerwaltenDialog::onLoeschen);
    connect(exportierenKnopf, &QPushButton::clicked, this, &LiederbuecherVerwaltenDialog::onExportieren);
    connect(schliessenKnopf, &QPushButton::clicked, this, &QDialog::accept);

    // A list just filled has no current entry, and an empty one sends no row change at all. The
    // explicit second call is what disables deleting and exporting at the start.
    listeNeuLaden();
    onAuswahlGeaendert();
}

void LiederbuecherVerwaltenDialog::listeNeuLaden()
{
    liste->clear();
    for (const LiederbuchInfo& buch : datenbank->liederbuecherLaden()) {
        const QString text = buch.manuellErstellt ? tr("%1 (selbst angelegt)").arg(buch.titel) : buch.titel;
        // Passing the list as parent appends the entry and gives the list ownership, so the
        // clear() above deletes it on the next reload.
        auto* eintrag = new QListWidgetItem(text, liste);
        // Deleting and exporting find the book by this id, so two books with the same title stay
        // distinct.
        eintrag->setData(Qt::UserRole, buch.id);
    }
}

// Runs on row changes and by hand after each reload. It asks for the current entry itself, so both
// callers get the same result; importing needs no selection and stays enabled.
void LiederbuecherVerwaltenDialog::onAuswahlGeaendert()
{
    const bool gewaehlt = liste->currentItem() != nullptr;
    loeschenKnopf->setEnabled(gewaehlt);
    exportierenKnopf->setEnabled(gewaehlt);
}

void LiederbuecherVerwaltenDialog::onImportieren()
{
    // The filter holds %1 twice; one arg() call fills both with the same extension.
    const QString pfad =
        Dateidialoge::dateiOeffnen(this, tr("Liederbuch importieren"), Dateidialoge::liederbuch,
                                   tr("Liederbücher (*.%1 *.sps);;Lumenvia Liederbuch (*.%1);;Liederbuch im "
                                        ".sps-Format (*.sps);;Alle Dateien (*)")
                                         .arg(Liederbuchdatei::dateiendung()));
    if (pfad.isEmpty())
        return;

    Fehlschlag fehler;
    const int id = Liedbuchimporter(datenbank).importieren(pfad, &fehler);
    if (id < 0) {
        // The file is blamed only for what it holds; a write the catalogue
        // could not take goes the way of every failed write.
        if (fehler.code() != 0)
            datenbank->schreibmeldung().ergebnis(false, tr("Liederbuch aus „%1“").arg(QFileInfo(pfad).fileName()),
                                                 fehler);
        else
            liedMeldungZeigen(this, QMessageBox::Warning, tr("Import fehlgeschlagen"), fehler);
        return;
    }
    geaendert = true;
    listeNeuLaden();
    onAuswahlGeaendert();
    // Text next to a valid id means the book was stored, but with restrictions. The list is
    // already reloaded by then, so the book is visible behind the box.
    if (!fehler.isEmpty())
        liedMeldungZeigen(this, QMessageBox::Warning, tr("Import mit Einschränkungen"), fehler);
}

void LiederbuecherVerwaltenDialog::onLoeschen()
{
    QListWidgetItem* eintrag = liste->currentItem();
    if (!eintrag)
        return;
    // Closing the box counts as No, so only an explicit Yes goes on to delete.
    if (QMessageBox::question(this, tr("Liederbuch löschen"),
                              tr("Dieses Liederbuch inklusive aller enthaltenen Lieder wirklich löschen?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;

    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(datenbank->liederbuchLoeschen(eintrag->data(Qt::UserRole).toInt(), &fehler),
                                         tr("Liederbuch löschen"), fehler);
    geaendert = true;
    // Rebuilding destroys the entry that `eintrag` points to, so its id has to be read before
    // this. A book that is still stored after a failed delete is listed again.
    listeNeuLaden();
    onAuswahlGeaendert();
}

void LiederbuecherVerwaltenDialog::onExportieren()
{
    QListWidgetItem* eintrag = liste->currentItem();
    if (!eintrag)
        return;
    liederbuchExportierenFragen(this, datenbank, eintrag->data(Qt::UserRole).toInt(), eintrag->text());
}
