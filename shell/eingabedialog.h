#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

class QWidget;

// The toolkit's small input dialogs (a text, a number, a choice) as its own
// static functions give them, but never narrower than their title: a dialog
// sized to a short label and field would have its title shortened by the
// window system in the middle ("Доба…манду"). Each function answers as its
// toolkit counterpart does, with `ok` telling whether the operator accepted.
namespace Eingabedialog {

QString text(QWidget* eltern, const QString& titel, const QString& beschriftung,
             QLineEdit::EchoMode modus = QLineEdit::Normal, const QString& vorgabe = QString(), bool* ok = nullptr);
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
