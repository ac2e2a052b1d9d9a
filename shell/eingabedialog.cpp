/*
 * Builds a QInputDialog on the stack for each question, sets its mode, limits and first value, and
 * leaves title, label, sizing and the modal run to ausfuehren. The answer is read from the dialog
 * only after it was accepted. On cancel the text functions return an empty string, while the
 * number and choice functions return the value offered first. textBisGespeichert repeats the
 * single-line question until its callback accepts the text.
 */
#include "shell/eingabedialog.h"

#include "shell/meldungstitel.h"

#include <QInputDialog>

namespace Eingabedialog {

namespace {

// Runs the dialog, widened to its title, and reports whether it was
// accepted.
bool ausfuehren(QInputDialog& dialog, const QString& titel, const QString& beschriftung, bool* ok)
{
    dialog.setWindowTitle(titel);
    dialog.setLabelText(beschriftung);
    // The title has to be set by now, because the width is measured from it.
    Meldungstitel::einpassen(&dialog);
    const bool angenommen = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = angenommen;
    return angenommen;
}

} // namespace

QString text(QWidget* eltern, const QString& titel, const QString& beschriftung, QLineEdit::EchoMode modus,
             const QString& vorgabe, bool* ok)
{
    QInputDialog dialog(eltern);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(modus);
    dialog.setTextValue(vorgabe);
    return ausfuehren(dialog, titel, beschriftung, ok) ? dialog.textValue() : QString();
}

bool textBisGespeichert(QWidget* eltern, const QString& titel, const QString& beschriftung, QString& text,
                        const std::function<bool(const QString&)>& speichern, bool trimmen)
{
    for (;;) {
        bool ok = false;
        // The qualified name is needed: the parameter text hides the function. A cancel returns an
        // empty string, so the caller's text is overwritten even then.
        text = Eingabedialog::text(eltern, titel, beschriftung, QLineEdit::Normal, text, &ok);
        if (trimmen)
            text = text.trimmed();
        // An empty text ends the loop like a cancel and never reaches speichern.
        if (!ok || text.isEmpty())
            return false;
        if (speichern(text))
            return true;
    }
}

QString mehrzeilig(QWidget* eltern, const QString& titel, const QString& beschriftung, const QString& vorgabe,
                   bool* ok)
{
    QInputDialog dialog(eltern);
    dialog.setOptions(QInputDialog::UsePlainTextEditForTextInput);
    dialog.setTextValue(vorgabe);
    return ausfuehren(dialog, titel, beschriftung, ok) ? dialog.textValue() : QString();
}

int zahl(QWidget* eltern, const QString& titel, const QString& beschriftung, int vorgabe, int von, int bis,
         int schritt, bool* ok)
{
    QInputDialog dialog(eltern);
    dialog.setInputMode(QInputDialog::IntInput);
    // The range comes before the value, because the value is clamped to the range in force: under
    // the default 0 to 99, an offer of 500 would turn into 99.
    dialog.setIntRange(von, bis);
    dialog.setIntStep(schritt);
    dialog.setIntValue(vorgabe);
    // On cancel vorgabe comes back as passed in, even when it lies outside von to bis. Only ok
    // tells a cancel from an accepted, unchanged value.
    return ausfuehren(dialog, titel, beschriftung, ok) ? dialog.intValue() : vorgabe;
}

double kommazahl(QWidget* eltern, const QString& titel, const QString& beschriftung, double vorgabe, double von,
                 double bis, int stellen, bool* ok, double schritt)
{
    QInputDialog dialog(eltern);
    dialog.setInputMode(QInputDialog::DoubleInput);
    // Decimals are set first, since range and value are rounded to them: with the default of two,
    // 0.125 would lose its third digit.
    dialog.setDoubleDecimals(stellen);
    dialog.setDoubleRange(von, bis);
    dialog.setDoubleStep(schritt);
    dialog.setDoubleValue(vorgabe);
    return ausfuehren(dialog, titel, beschriftung, ok) ? dialog.doubleValue() : vorgabe;
}

QString auswahl(QWidget* eltern, const QString& titel, const QString& beschriftung, const QStringList& eintraege,
                int vorauswahl, bool* ok)
{
    QInputDialog dialog(eltern);
    dialog.setComboBoxItems(eintraege);
    dialog.setComboBoxEditable(false);
    // value() yields an empty string for an index outside the list, here and as the answer on
    // cancel.
    dialog.setTextValue(eintraege.value(vorauswahl));
    return ausfuehren(dialog, titel, beschriftung, ok) ? dialog.textValue() : eintraege.value(vorauswahl);
}

} // namespace Eingabedialog
