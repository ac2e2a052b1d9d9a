// The screen-export page: target folder and picture size of the PNG export.
// The record is read and written whole.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "database/einstellungsrecords.h"
#include "shell/dateidialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The two entries without a fixed size; no preset has a side below 1.
const QSize wieAnzeige(0, 0);
// Differs from wieAnzeige so that exportSpeichern can tell the two apart: this entry stores the
// numbers in the spin boxes, the other stores 0 x 0.
const QSize eigeneWerte(-1, -1);

} // namespace

// Builds the page from the stored record and creates the member widgets that exportSpeichern
// reads, so it has to run before saving.
QWidget* EinstellungenDialog::exportSeiteBauen()
{
    const ExportEinstellungen gespeichert = datenbank->exportEinstellungen();
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    auto* gruppe = new QGroupBox(tr("Screen-Export"), seite);
    QFormLayout* form = gruppenForm(gruppe);

    exportOrdner = new QLineEdit(gespeichert.ordner, gruppe);
    exportOrdner->setObjectName(QStringLiteral("exportOrdner"));
    exportOrdner->setPlaceholderText(tr("Leer = beim Export nachfragen"));
    auto* ordnerKnopf = new QPushButton(tr("Ordner wählen..."), gruppe);
    ordnerKnopf->setObjectName(QStringLiteral("exportOrdnerWaehlen"));
    auto* ordnerZeile = new QHBoxLayout;
    ordnerZeile->addWidget(exportOrdner, 1);
    ordnerZeile->addWidget(ordnerKnopf);
    form->addRow(tr("Zielordner:"), ordnerZeile);
    exportPfadMerken = new QCheckBox(tr("Zielordner merken (sonst bei jedem Export nachfragen)"), gruppe);
    exportPfadMerken->setObjectName(QStringLiteral("exportPfadMerken"));
    exportPfadMerken->setChecked(gespeichert.pfadMerken);
    form->addRow(exportPfadMerken);

    exportAufloesung = new QComboBox(gruppe);
    exportAufloesung->setObjectName(QStringLiteral("exportAufloesung"));
    exportAufloesung->addItem(tr("Wie Anzeige-Bildschirm"), wieAnzeige);
    // The first half of each pair is the translated caption, the second the item data. Choosing,
    // finding and saving go by the size, so a caption can be reworded freely.
    const QList<QPair<QString, QSize>> vorgaben = {
        {tr("1280 x 720 (HD)"), QSize(1280, 720)},
        {tr("1920 x 1080 (Full HD)"), QSize(1920, 1080)},
        {tr("2560 x 1440 (WQHD)"), QSize(2560, 1440)},
        {tr("3840 x 2160 (4K UHD)"), QSize(3840, 2160)},
        {tr("1080 x 1920 (Hochformat 9:16)"), QSize(1080, 1920)},
        {tr("1080 x 1350 (Hochformat 4:5)"), QSize(1080, 1350)},
        {tr("1080 x 1080 (Quadrat 1:1)"), QSize(1080, 1080)},
    };
    for (const auto& [text, groesse] : vorgaben)
        exportAufloesung->addItem(text, groesse);
    exportAufloesung->addItem(tr("Eigene Werte"), eigeneWerte);
    form->addRow(tr("Auflösung:"), exportAufloesung);

    exportBreite = new QSpinBox(gruppe);
    exportBreite->setObjectName(QStringLiteral("exportBreite"));
    // setValue clamps to this range, so a stored width of 100 shows as 160 and is saved as 160
    // while a fixed size is selected.
    exportBreite->setRange(160, 7680);
    exportBreite->setSuffix(QStringLiteral(" px"));
    exportHoehe = new QSpinBox(gruppe);
    exportHoehe->setObjectName(QStringLiteral("exportHoehe"));
    exportHoehe->setRange(160, 4320);
    exportHoehe->setSuffix(QStringLiteral(" px"));
    auto* groesseZeile = new QHBoxLayout;
    groesseZeile->addWidget(exportBreite);
    groesseZeile->addWidget(new QLabel(QStringLiteral("x"), gruppe));
    groesseZeile->addWidget(exportHoehe);
    groesseZeile->addStretch(1);
    form->addRow(tr("Eigene Größe:"), groesseZeile);
    form->addRow(hinweisLabel(tr("Der Export (F9) sichert die aktuelle Anzeige als PNG - auch ohne aktiven LUVO. "
                                 "Läuft die Anzeige gerade, wird in ihrer tatsächlichen Auflösung exportiert und "
                                 "nicht hochskaliert.")));
    layout->addWidget(gruppe);
    layout->addStretch(1);

    // Falls back to the last entry, so "Eigene Werte" has to stay the last one added.
    int gewaehlt = exportAufloesung->count() - 1;
    // One side below 1 is enough to count as no fixed size: a stored 1920 x 0 selects the first
    // entry and is saved as 0 x 0.
    if (gespeichert.breite < 1 || gespeichert.hoehe < 1) {
        gewaehlt = 0;
        // Gives the boxes a usable start should the user switch to own values; these numbers are
        // not stored while the first entry is selected.
        exportBreite->setValue(1920);
        exportHoehe->setValue(1080);
    } else {
        exportBreite->setValue(gespeichert.breite);
        exportHoehe->setValue(gespeichert.hoehe);
        // A stored 1080 x 1350 is found at index 6. 1600 x 900 matches nothing, gives -1 and stays
        // on the last entry with its numbers in the boxes.
        const int treffer = exportAufloesung->findData(QSize(gespeichert.breite, gespeichert.hoehe));
        if (treffer > 0)
            gewaehlt = treffer;
    }
    exportAufloesung->setCurrentIndex(gewaehlt);
    // Called by hand because the signal is connected only below, after the index has been set.
    onExportAufloesungGewechselt(gewaehlt);
    connect(exportAufloesung, &QComboBox::currentIndexChanged, this,
            &EinstellungenDialog::onExportAufloesungGewechselt);

    connect(ordnerKnopf, &QPushButton::clicked, this, [this] {
        // The dialog gets the folder now in the field, saved or not; an empty result leaves the
        // field as it was.
        const QString ordner = Dateidialoge::ordnerWaehlen(this, tr("Ordner für Screen-Export wählen"),
                                                           Dateidialoge::bild, exportOrdner->text());
        if (!ordner.isEmpty())
            exportOrdner->setText(ordner);
    });
    return seite;
}

// Copies a preset into the spin boxes. The two entries without a fixed size leave the numbers
// alone, so going from 1920 x 1080 to "Eigene Werte" starts at those numbers.
void EinstellungenDialog::onExportAufloesungGewechselt(int index)
{
    const QSize groesse = exportAufloesung->itemData(index).toSize();
    if (groesse == wieAnzeige || groesse == eigeneWerte)
        return;
    exportBreite->setValue(groesse.width());
    exportHoehe->setValue(groesse.height());
}

void EinstellungenDialog::exportSpeichern()
{
    ExportEinstellungen einstellungen;
    einstellungen.ordner = exportOrdner->text().trimmed();
    einstellungen.pfadMerken = exportPfadMerken->isChecked();
    const bool wieBildschirm = exportAufloesung->currentData().toSize() == wieAnzeige;
    // The boxes are the source of the stored size even with a preset selected. Both sides become 0
    // for the screen entry, which exportSeiteBauen reads back as index 0.
    einstellungen.breite = wieBildschirm ? 0 : exportBreite->value();
    einstellungen.hoehe = wieBildschirm ? 0 : exportHoehe->value();
    Fehlschlag fehler;
    gespeichert(datenbank->exportEinstellungenSetzen(einstellungen, &fehler),
                einstellungsName(ScreenExport, tr("Exporteinstellungen")), fehler);
}
