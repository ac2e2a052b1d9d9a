/*
 * Fills a small form from the stored record, or leaves it at its defaults for a new source, and on
 * saving builds one record from the form. Each device entry shows a description and carries the
 * device id as item data. A stored device that is absent gets an extra, selected entry with its
 * old id, so saving with the list untouched keeps the assignment. Missing input and a failed write
 * leave the dialog open; it is accepted only after the write has succeeded.
 */
#include "output/livequelleeditordialog.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "output/tonpruefung.h"

#include <QCameraDevice>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// Between the description of an absent device and the note that it is
// absent (blank, em dash, blank); whatever follows it is not part of the
// description.
const QString trenner = QStringLiteral(" \u2014 ");

} // namespace

LiveQuelleEditorDialog::LiveQuelleEditorDialog(Database* db, int quellenId, QWidget* parent)
    : QDialog(parent)
    , datenbank(db)
    , id(quellenId)
{
    setWindowTitle(id < 0 ? tr("Neue Live-Quelle") : tr("Live-Quelle bearbeiten"));
    resize(480, 260);

    nameFeld = new QLineEdit(this);
    nameFeld->setObjectName(QStringLiteral("nameFeld"));
    nameFeld->setPlaceholderText(tr("z. B. Kanzel-Kamera"));
    geraetAuswahl = new QComboBox(this);
    geraetAuswahl->setObjectName(QStringLiteral("geraetAuswahl"));
    tonKasten = new QCheckBox(tr("Ton der Kamera mit übertragen"), this);
    tonKasten->setObjectName(QStringLiteral("tonKasten"));
    hinweis = new QLabel(this);
    hinweis->setObjectName(QStringLiteral("hinweis"));
    hinweis->setWordWrap(true);
    hinweis->setProperty("hinweis", true);

    // For a new source this record keeps its defaults, and the device list below is filled from
    // them in the same way.
    LiveQuelleInfo quelle;
    if (id >= 0 && datenbank) {
        quelle = datenbank->livequelleLaden(id);
        nameFeld->setText(quelle.name);
        tonKasten->setChecked(quelle.tonAktiv);
    }
    geraeteListeFuellen(quelle.geraeteId, quelle.geraeteBeschreibung);

    auto* formular = new QFormLayout();
    formular->addRow(tr("Name:"), nameFeld);
    formular->addRow(tr("Gerät:"), geraetAuswahl);
    formular->addRow(tonKasten);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &LiveQuelleEditorDialog::onSpeichern);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(hinweis);
    spalte->addStretch();
    spalte->addWidget(knoepfe);
}

void LiveQuelleEditorDialog::geraeteListeFuellen(const QString& gespeicherteId,
                                                 const QString& gespeicherteBeschreibung)
{
    geraetAuswahl->clear();
    bool gefunden = false;
    // Comes before the cameras are queried, as in the navigator's list; keep this order in both.
    Tonpruefung::ohneTongeraeteVorbereiten();
    const QList<QCameraDevice> eingaenge = QMediaDevices::videoInputs();
    for (const QCameraDevice& geraet : eingaenge) {
        // The id is compared, stored and looked up by the navigator as UTF-8 text, so each place
        // has to convert it the same way.
        const QString kennung = QString::fromUtf8(geraet.id());
        // A combo box selects the first entry it receives, so without a stored device the first
        // camera found is preselected.
        geraetAuswahl->addItem(geraet.description(), kennung);
        if (!gespeicherteId.isEmpty() && kennung == gespeicherteId) {
            geraetAuswahl->setCurrentIndex(geraetAuswahl->count() - 1);
            gefunden = true;
        }
    }

    const bool fehlt = !gespeicherteId.isEmpty() && !gefunden;
    if (fehlt) {
        // A translation of the second text must keep the blank, em dash and blank: onSpeichern
        // cuts there, and without them the note would be stored as part of the description.
        const QString text = gespeicherteBeschreibung.isEmpty()
                ? tr("(gespeichertes Gerät, nicht angeschlossen)")
                : tr("%1 — nicht angeschlossen").arg(gespeicherteBeschreibung);
        geraetAuswahl->addItem(text, gespeicherteId);
        geraetAuswahl->setCurrentIndex(geraetAuswahl->count() - 1);
    }

    // The absent device comes first because it concerns an existing assignment. The hint about no
    // camera appears only when nothing is stored either.
    if (fehlt)
        hinweis->setText(tr("Das ursprünglich gewählte Gerät ist gerade nicht angeschlossen. Die Zuordnung bleibt "
                            "erhalten, solange Sie kein anderes Gerät auswählen."));
    else if (gespeicherteId.isEmpty() && eingaenge.isEmpty())
        hinweis->setText(tr("Aktuell ist keine Kamera erkannt worden. Eine Live-Quelle lässt sich trotzdem später "
                            "einrichten - schließen Sie das Gerät an und öffnen Sie diesen Dialog erneut."));
    else
        hinweis->setText(tr("Der Ton ist standardmäßig aus, da er bei Veranstaltungen meist über ein eigenes "
                            "Mischpult läuft."));
}

void LiveQuelleEditorDialog::onSpeichern()
{
    // A name made only of blanks becomes empty here and is refused like a missing one.
    const QString name = nameFeld->text().trimmed();
    if (name.isEmpty()) {
        QMessageBox::information(this, tr("Name fehlt"), tr("Bitte einen Namen für die Live-Quelle eingeben."));
        return;
    }
    // An absent stored device has an entry of its own, so the list is empty only when no camera
    // was found and nothing was assigned.
    if (geraetAuswahl->count() == 0) {
        QMessageBox::information(
                this, tr("Kein Gerät"),
                tr("Es ist kein Gerät verfügbar. Bitte eine Kamera anschließen und erneut versuchen."));
        return;
    }

    // The record is built from scratch, not from the loaded one: a field added to it later must be
    // set here too, or it goes out with its default.
    LiveQuelleInfo quelle;
    quelle.id = id;
    quelle.name = name;
    quelle.geraeteId = geraetAuswahl->currentData().toString();
    const QString text = geraetAuswahl->currentText();
    // "Kamera 1 — nicht angeschlossen" is cut back to "Kamera 1", so the note does not pile up
    // with repeated saving. A text without the separator is taken whole.
    const int ende = text.indexOf(trenner);
    quelle.geraeteBeschreibung = ende < 0 ? text : text.left(ende);
    quelle.tonAktiv = tonKasten->isChecked();

    Fehlschlag fehler;
    // Creating answers with a number, below 0 on failure, and updating with true or false; both
    // are brought to one result for the message.
    const bool gespeichert = id < 0 ? datenbank->livequelleErstellen(quelle, &fehler) >= 0
                                    : datenbank->livequelleAktualisieren(quelle, &fehler);
    // The dialog stays open with what was entered when the write fails.
    if (!datenbank->schreibmeldung().ergebnis(gespeichert, tr("Live-Quelle „%1“").arg(quelle.name), fehler))
        return;
    accept();
}
