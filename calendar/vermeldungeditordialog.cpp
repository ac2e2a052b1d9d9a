/*
 * Edits the title and text of one announcement and stores them in the database. Each change to a
 * field goes to the preview, while writing happens only in onSpeichern(), which checks both
 * fields, picks insert or update by vermeldungId and accepts the dialog after a successful write.
 * Cancelling runs through reject(), where the change guard can hold the dialog open. A negative
 * vermeldungId means there is no row to update; saving can change it in either direction.
 */
#include "calendar/vermeldungeditordialog.h"

#include "calendar/vermeldungvorschau.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/aenderungswaechter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

VermeldungEditorDialog::VermeldungEditorDialog(Database* db, int id, QWidget* parent)
    : QDialog(parent)
    , datenbank(db)
    , vermeldungId(id)
{
    setWindowTitle(id < 0 ? tr("Neue Vermeldung") : tr("Vermeldung bearbeiten"));
    resize(1000, 520);

    titelFeld = new QLineEdit(this);
    titelFeld->setObjectName(QStringLiteral("vermeldungTitelFeld"));
    auto* formular = new QFormLayout();
    formular->addRow(tr("Titel:"), titelFeld);

    textFeld = new QPlainTextEdit(this);
    textFeld->setObjectName(QStringLiteral("vermeldungTextFeld"));
    textFeld->setPlaceholderText(tr("Freitext der Vermeldung..."));

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &VermeldungEditorDialog::onSpeichern);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    waechter = new AenderungsWaechter(this, [this] { onSpeichern(); });

    auto* vorschau = new VermeldungVorschau(datenbank, this);
    // Trims the title just as onSpeichern() does, so the preview gets the title that would be
    // stored; the text goes over untouched.
    const auto vorschauNachziehen = [this, vorschau] {
        vorschau->textSetzen(textFeld->toPlainText(), titelFeld->text().trimmed());
    };
    connect(textFeld, &QPlainTextEdit::textChanged, vorschau, vorschauNachziehen);
    connect(titelFeld, &QLineEdit::textChanged, vorschau, vorschauNachziehen);

    auto* rechts = new QWidget(this);
    auto* rechtsSpalte = new QVBoxLayout(rechts);
    rechtsSpalte->setContentsMargins(0, 0, 0, 0);
    rechtsSpalte->addWidget(new QLabel(tr("Vorschau (wie auf dem Beamer):"), rechts));
    rechtsSpalte->addWidget(vorschau, 1);

    auto* teiler = new QSplitter(Qt::Horizontal, this);
    teiler->addWidget(textFeld);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);
    teiler->setChildrenCollapsible(false);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(teiler, 1);
    spalte->addWidget(knoepfe);

    // Filled after the connections above, so that a loaded announcement reaches the preview
    // through the same signals as typing. An id that is not found leaves both fields empty.
    if (vermeldungId >= 0 && datenbank) {
        const QList<VermeldungInfo> alle = datenbank->vermeldungenLaden();
        for (const VermeldungInfo& v : alle) {
            if (v.id == vermeldungId) {
                titelFeld->setText(v.titel);
                textFeld->setPlainText(v.text);
                break;
            }
        }
    }
}

void VermeldungEditorDialog::onSpeichern()
{
    const QString titel = titelFeld->text().trimmed();
    if (titel.isEmpty()) {
        QMessageBox::warning(this, tr("Titel fehlt"), tr("Bitte einen Titel für die Vermeldung angeben."));
        return;
    }
    // Stored exactly as typed: leading blanks and trailing empty lines stay.
    const QString text = textFeld->toPlainText();
    // Only this check trims; blanks and line breaks alone count as no text.
    if (text.trimmed().isEmpty()) {
        QMessageBox::warning(this, tr("Text fehlt"), tr("Bitte einen Text für die Vermeldung angeben."));
        return;
    }

    // Also tells a deleted announcement from a failed read: if the lookup reports a failure, the
    // id stays and the update is tried.
    Fehlschlag fehler;
    bool gespeichert = false;
    // An announcement deleted while the editor was open would take the
    // typed text with it through an update that changes no row; it is
    // stored as a new one instead.
    if (vermeldungId >= 0 && datenbank->vermeldungLaden(vermeldungId, &fehler).id < 0 && fehler.isEmpty())
        vermeldungId = -1;
    if (vermeldungId < 0) {
        const int neu = datenbank->vermeldungErstellen(titel, text, &fehler);
        gespeichert = neu >= 0;
        // The id is taken over only after a successful insert; a failed one leaves it negative, so
        // the next save inserts again.
        if (gespeichert)
            vermeldungId = neu;
    } else {
        gespeichert = datenbank->vermeldungAktualisieren(vermeldungId, titel, text, &fehler);
    }
    // A failure goes through the write channel; the dialog stays open with
    // what was typed, so that the next save tries again.
    if (!datenbank->schreibmeldung().ergebnis(gespeichert, tr("Vermeldung „%1“").arg(titel), fehler))
        return;
    accept();
}

void VermeldungEditorDialog::reject()
{
    // A refusal skips the base call, so the dialog is not rejected.
    if (waechter->darfVerwerfen())
        QDialog::reject();
}
