/*
 * Asks before unsaved changes in a dialog are dropped. It watches the dialog through an event
 * filter, records the field contents as a list of strings when the dialog is first shown, and
 * compares a fresh list with that record when darfVerwerfen is called. The caller closes the
 * dialog only if that returns true; saving is left to the function passed in.
 */
#include "shell/aenderungswaechter.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

AenderungsWaechter::AenderungsWaechter(QDialog* dialog, std::function<void()> speichern,
                                       std::function<bool()> kannSpeichern)
    : QObject(dialog)
    , dialog(dialog)
    , speichern(std::move(speichern))
    , kannSpeichern(std::move(kannSpeichern))
{
    // The fields are filled after construction; what the operator first
    // sees is the state to compare with.
    dialog->installEventFilter(this);
}

bool AenderungsWaechter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only the first show counts. Hiding the dialog and showing it again keeps the old record, so
    // earlier edits still count as changes.
    if (objekt == dialog && ereignis->type() == QEvent::Show && !gemerkt) {
        ausgangsstand = stand();
        gemerkt = true;
    }
    return false;
}

// Values are compared by position, so a field created or removed after the first show also counts
// as a change.
QStringList AenderungsWaechter::stand() const
{
    QStringList werte;
    const QList<QWidget*> kinder = dialog->findChildren<QWidget*>();
    for (const QWidget* w : kinder) {
        if (const auto* zeile = qobject_cast<const QLineEdit*>(w))
            werte << zeile->text();
        else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
            werte << text->toPlainText();
        else if (const auto* reich = qobject_cast<const QTextEdit*>(w))
            werte << reich->toPlainText();
        else if (const auto* box = qobject_cast<const QComboBox*>(w))
            werte << QString::number(box->currentIndex()) + box->currentText();
        else if (const auto* zahl = qobject_cast<const QAbstractSpinBox*>(w))
            werte << zahl->text();
        else if (const auto* knopf = qobject_cast<const QAbstractButton*>(w); knopf && knopf->isCheckable())
            werte << QString::number(knopf->isChecked());
    }
    return werte;
}

bool AenderungsWaechter::darfVerwerfen()
{
    if (!gemerkt || stand() == ausgangsstand)
        return true;
    // Without this function saving is taken to be possible. If it reports that nothing can be
    // saved, the changes are dropped without a question.
    if (kannSpeichern && !kannSpeichern())
        return true;

    QMessageBox frage(QMessageBox::Question, tr("Änderungen speichern?"),
                      tr("In diesem Fenster wurde etwas geändert, das noch nicht gespeichert ist. Soll es "
                         "gespeichert werden?"),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, dialog);
    frage.setDefaultButton(QMessageBox::Save);
    // Esc or closing the box counts as Cancel, so the dialog stays open.
    frage.setEscapeButton(QMessageBox::Cancel);
    switch (frage.exec()) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save:
        // The save accepts the dialog; when it fails it has said why and the
        // dialog stays open with everything typed.
        speichern();
        return false;
    default:
        return false;
    }
}
