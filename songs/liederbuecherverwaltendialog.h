#pragma once

#include <QDialog>

class Database;
class QListWidget;
class QPushButton;

// Imports songbook files, deletes songbooks and exports them, all from one
// list. The opener reads `geaendert` after the modal run to know whether the
// songbook lists must be reloaded.
class LiederbuecherVerwaltenDialog : public QDialog
{
    Q_OBJECT

public:
    LiederbuecherVerwaltenDialog(Database* datenbank, QWidget* parent = nullptr);

    // A songbook was imported or deleted; exports leave it false.
    bool geaendert = false;

private slots:
    void onAuswahlGeaendert();
    void onImportieren();
    void onLoeschen();
    void onExportieren();

private:
    void listeNeuLaden();

    Database* datenbank;
    QListWidget* liste = nullptr;
    QPushButton* loeschenKnopf = nullptr;
    QPushButton* exportierenKnopf = nullptr;
};
