#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QDialog;

// Guards the typing in an editor dialog: closing it with Esc, the window's ×
// or its cancel button while something was changed asks first whether to
// save, discard or go on editing. What counts as changed is the state of
// every field, box and switch of the dialog against the state it was shown
// with, so typing something and taking it back again asks nothing.
class AenderungsWaechter : public QObject
{
    Q_OBJECT

public:
    // `speichern` runs the dialog's own save, which accepts the dialog when it
    // succeeds; `kannSpeichern` says whether saving is possible at all (a
    // read-only view has nothing to lose).
    AenderungsWaechter(QDialog* dialog, std::function<void()> speichern,
                       std::function<bool()> kannSpeichern = nullptr);

    // Called from the dialog's reject(): true when it may close without
    // saving (nothing changed, or the operator chose to discard).
    bool darfVerwerfen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QStringList stand() const;

    QDialog* dialog;
    std::function<void()> speichern;
    std::function<bool()> kannSpeichern;
    QStringList ausgangsstand;
    bool gemerkt = false;
};
