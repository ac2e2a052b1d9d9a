#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class Database;
class QLineEdit;
class QListWidget;

// Edits the keywords (free words the library search finds) and the content
// groups (a fixed set of purposes, "Notfall" among them) of one media object.
// It reads the object and the catalogue's keyword and group lists when it is
// built. OK stores both lists together; a write that fails (a full disk)
// stores nothing, says why and keeps the dialog open with the entries.
class MedienZuordnungDialog : public QDialog
{
    Q_OBJECT

public:
    // `titel` is only displayed.
    MedienZuordnungDialog(Database* datenbank, int medienobjektId, const QString& titel, QWidget* parent);

    // The keyword field split at commas: trimmed, empty parts and later
    // case-insensitive duplicates dropped.
    QStringList schlagwoerter() const;
    // The checked groups in list order.
    QStringList inhaltsgruppen() const;

public slots:
    void accept() override;

private:
    Database* datenbank;
    int medienobjektId;
    QLineEdit* schlagwortFeld = nullptr;
    QListWidget* gruppenListe = nullptr;
};
