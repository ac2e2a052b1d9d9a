#pragma once

#include <QDialog>
#include <QString>
#include <QTime>

class AenderungsWaechter;
class Database;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Creates an own appointment or changes one; the end is given as an end date
// with time or as a duration, and always stored as an end point. An imported
// appointment opens read-only with a hint where it comes from.
class KalenderEventEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // `ereignisId` below 0: a new appointment.
    KalenderEventEditorDialog(Database* datenbank, int ereignisId, QWidget* parent = nullptr);
    ~KalenderEventEditorDialog() override;

    // An editable choice of the half hours of a day; typed texts are not
    // added to the list.
    static QComboBox* zeitAuswahlErstellen(QWidget* parent);
    // "HH:mm" or "H:mm"; anything else gives the fallback.
    static QTime zeitAusFeldLesen(QComboBox* feld, QTime fallback);
    static QComboBox* dauerAuswahlErstellen(QWidget* parent);
    // "hours:minutes" with minutes 0..59; anything else, or a duration that
    // does not fit in an int of minutes, gives the fallback.
    static int dauerAusFeldLesenMinuten(QComboBox* feld, int fallback);

    void feldWerteLaden(int ereignisId);
    void schreibschutzAnwenden();
    // Asks before typed changes are thrown away (Esc, the window's ×, cancel).
    void reject() override;

private slots:
    void onSpeichern();
    void onEndeModusGeaendert();

private:
    Database* datenbank;
    int ereignisId;
    QLineEdit* titelFeld = nullptr;
    QDateEdit* startDatumFeld = nullptr;
    QComboBox* startZeitAuswahl = nullptr;
    QRadioButton* endeDatumWahl = nullptr;
    QRadioButton* dauerWahl = nullptr;
    QDateEdit* endeDatumFeld = nullptr;
    QComboBox* endeZeitAuswahl = nullptr;
    QComboBox* dauerAuswahl = nullptr;
    QLineEdit* ortFeld = nullptr;
    QLineEdit* kategorieFeld = nullptr;
    QPushButton* speichernKnopf = nullptr;
    bool importiert = false;
    QString importQuelle;
    QPlainTextEdit* beschreibungFeld = nullptr;
    AenderungsWaechter* waechter = nullptr;
};
