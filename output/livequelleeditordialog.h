#pragma once

#include <QDialog>
#include <QString>

class Database;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Sets up a new live source (id -1) or changes a stored one: its name, the
// device and whether its sound is taken. A stored device that is not
// connected right now stays assigned, as an extra entry of the device list,
// until the operator picks another device. Run modally; Accepted means the
// row was written.
class LiveQuelleEditorDialog : public QDialog
{
    Q_OBJECT

public:
    LiveQuelleEditorDialog(Database* datenbank, int id, QWidget* parent = nullptr);

public slots:
    void onSpeichern();

private:
    void geraeteListeFuellen(const QString& gespeicherteId, const QString& gespeicherteBeschreibung);

    Database* datenbank;
    int id;
    QLineEdit* nameFeld = nullptr;
    QComboBox* geraetAuswahl = nullptr;
    QCheckBox* tonKasten = nullptr;
    QLabel* hinweis = nullptr;
};
