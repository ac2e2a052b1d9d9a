#pragma once

#include "media/bibliothekspruefer.h"

#include <QDialog>

class Database;
class QLabel;
class QPushButton;
class QTreeWidget;

// Shows the findings of a library check and lets the operator settle each:
// search the moved file, choose a path by hand, remove the entry or leave it
// out of future checks. Run modally by the control window, which afterwards
// reloads the library list when `bibliothekGeaendert` is set.
class IntegritaetsDialog : public QDialog
{
    Q_OBJECT

public:
    IntegritaetsDialog(Database* datenbank, const PruefErgebnis& ergebnis, QWidget* parent = nullptr);

    // Set once a path was stored or an entry removed; never set back.
    bool bibliothekGeaendert = false;

private slots:
    void onDateiSuchen();
    void onPfadWaehlen();
    void onEintragEntfernen();
    void onIgnorieren();
    void onErneutPruefen();

private:
    void schaltflaechenAktualisieren();
    // -1 without a current row or on an emergency row.
    int gewaehlteMedienobjektId() const;
    QString gewaehlterPfad() const;
    // The folders holding a catalogued file that still exists.
    QStringList suchordnerErmitteln() const;
    void ergebnisAnzeigen(const PruefErgebnis& ergebnis);
    // Stores the path with the file's current size; a re-check on success.
    void pfadUebernehmen(int id, const QString& pfad);

    Database* datenbank;
    QTreeWidget* liste;
    QLabel* zusammenfassung;
    QPushButton* suchenKnopf;
    QPushButton* pfadKnopf;
    QPushButton* entfernenKnopf;
    QPushButton* ignorierenKnopf;
};
