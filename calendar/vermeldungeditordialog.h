#pragma once

#include <QDialog>

class AenderungsWaechter;
class Database;
class QLineEdit;
class QPlainTextEdit;

// Writes a new announcement or changes one, with a preview beside the text
// that follows the typing. Closes with Accepted only once the announcement
// is stored.
class VermeldungEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // A negative id writes a new announcement.
    VermeldungEditorDialog(Database* datenbank, int vermeldungId, QWidget* parent = nullptr);

    // The announcement stored last: the edited one, or the new one after a
    // successful save; negative before a new one is saved.
    int gespeicherteId() const { return vermeldungId; }

public slots:
    // Asks before typed changes are thrown away (Esc, the window's ×, cancel).
    void reject() override;
    void onSpeichern();

private:
    Database* datenbank;
    int vermeldungId;
    QLineEdit* titelFeld = nullptr;
    QPlainTextEdit* textFeld = nullptr;
    AenderungsWaechter* waechter = nullptr;
};
