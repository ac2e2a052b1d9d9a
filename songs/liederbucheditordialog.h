#pragma once

#include <QDialog>

class AenderungsWaechter;
class Database;
class LiedLabelHighlighter;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// Creates a song or edits one: its data and its text, written as blocks
// separated by empty lines with a label line at the head of a block. Save
// accepts the dialog only after a successful save; copying into another
// songbook leaves it open. A new song becomes an existing one at its first
// successful save, so later saves update it.
class LiederbuchEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // `liedId` -1 for a new song, which may be put into another songbook
    // than `liederbuchId` through the songbook choice.
    LiederbuchEditorDialog(Database* datenbank, int liederbuchId, int liedId, QWidget* parent = nullptr);

    // The songbook that holds (or will hold) the song: after an accepted run
    // the opener shows the saved song there.
    int zielLiederbuchId() const;

public slots:
    // Asks before typed changes are thrown away (Esc, the window's ×, cancel).
    void reject() override;
    void onZielLiederbuchGewechselt();
    void onNeuerVersEinfuegen();
    void onRefrainEinfuegen();
    void onSpeichern();
    void onKopierenNach();

private:
    void fuellen();
    bool speichern();
    int naechsteFreieVersNummer() const;
    QString zielspracheZumEinfuegen() const;
    // Raises the field's maximum for a stored number above it, so that a
    // save never changes a number the operator did not touch.
    void nummerZeigen(int nummer);
    // The label as the buttons insert it: in the songbook's label language,
    // or in a songbook without one, in the interface language.
    QString kennungZumEinfuegen(const QString& kennung) const;
    // Inserts the label at the cursor on a line of its own.
    void kennungEinfuegen(const QString& kennung);
    void warnen(const QString& titel, const QString& text);

    Database* datenbank;
    int liederbuchId;
    int liedId;
    QLineEdit* titelFeld = nullptr;
    QComboBox* liederbuchWahl = nullptr; // only for a new song
    QSpinBox* nummerFeld = nullptr;
    QLineEdit* autorFeld = nullptr;
    QLineEdit* komponistFeld = nullptr;
    QLineEdit* tonartFeld = nullptr;
    QComboBox* kategorieWahl = nullptr;
    QLineEdit* urheberFeld = nullptr;
    QPlainTextEdit* textFeld = nullptr;
    LiedLabelHighlighter* highlighter = nullptr;
    AenderungsWaechter* waechter = nullptr;
};
