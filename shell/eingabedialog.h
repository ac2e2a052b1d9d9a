#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The toolkit's small input dialogs (a text, a number, a choice) as its own
// static functions give them, but never narrower than their title: a dialog
// sized to a short label and field would have its title shortened by the
// window system in the middle ("Доба…манду"). Each function answers as its
// toolkit counterpart does, with `ok` telling whether the operator accepted.
namespace Eingabedialog {

QString text(QWidget* eltern, const QString& titel, const QString& beschriftung,
             QLineEdit::EchoMode modus = QLineEdit::Normal, const QString& vorgabe = QString(), bool* ok = nullptr);
// Asks for a text until `speichern` takes it: what the operator typed and
// could not be stored is offered again, not lost (`speichern` has told why).
// Trimmed first when `trimmen`. False when the operator cancels or leaves
// the field empty. `text` is the first offer and, on success, what was stored.
bool textBisGespeichert(QWidget* eltern, const QString& titel, const QString& beschriftung, QString& text,
                        const std::function<bool(const QString&)>& speichern, bool trimmen = false);
QString mehrzeilig(QWidget* eltern, const QString& titel, const QString& beschriftung,
                   const QString& vorgabe = QString(), bool* ok = nullptr);
int zahl(QWidget* eltern, const QString& titel, const QString& beschriftung, int vorgabe, int von, int bis,
         int schritt = 1, bool* ok = nullptr);
double kommazahl(QWidget* eltern, const QString& titel, const QString& beschriftung, double vorgabe, double von,
                 double bis, int stellen, bool* ok, double schritt);
// `eintraege` shown in a choice box that cannot be edited; the one at
// `vorauswahl` is chosen first.
QString auswahl(QWidget* eltern, const QString& titel, const QString& beschriftung, const QStringList& eintraege,
                int vorauswahl = 0, bool* ok = nullptr);

} // namespace Eingabedialog
