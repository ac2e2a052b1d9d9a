#pragma once

#include <QDialog>

class Database;
class QListWidget;
class QPushButton;

// The imported Bible translations: import a Zefania file, delete one. The
// caller reloads its translation lists when `geaendert` is set afterwards.
class BibeluebersetzungenVerwaltenDialog : public QDialog
{
    Q_OBJECT

public:
    BibeluebersetzungenVerwaltenDialog(Database* datenbank, QWidget* parent = nullptr);
    ~BibeluebersetzungenVerwaltenDialog() override;

    // The question before deleting a translation used by `verwendungen`
    // verse selections.
    static QString loeschfrage(const QString& titel, int verwendungen);
    // The notice after parked Bible entries came back to a translation.
    static QString wiederverbundenText(int anzahl);

    void listeNeuLaden();

    // Set once an import produced a translation or a delete was confirmed.
    bool geaendert = false;

private slots:
    void onAuswahlGeaendert();
    void onImportieren();
    void onLoeschen();

private:
    Database* datenbank;
    QListWidget* liste;
    QPushButton* loeschenKnopf;
};
