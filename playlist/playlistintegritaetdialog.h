#pragma once

#include "playlist/playlistpruefer.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class Database;
class QLabel;
class QPushButton;
class QTreeWidget;

// Lists what the playlist check found and offers the repairs: search the
// library's folders for a missing file, choose it by hand, or remove the
// row. Repairs are stored at once; the caller reloads the playlist when
// `geaendert` is set, whatever way the dialog was closed.
class PlaylistIntegritaetDialog : public QDialog
{
    Q_OBJECT

public:
    PlaylistIntegritaetDialog(Database* datenbank, const PlaylistPruefErgebnis& ergebnis, QWidget* parent = nullptr);

    bool geaendert = false;   // a path was taken over or a row removed

private slots:
    void onAuswahlGeaendert();
    void onDateiSuchen();
    void onDateiWaehlen();
    void onEintragEntfernen();

private:
    // The finding of the current row; nullptr when there is none.
    const PlaylistFund* gewaehlterFund() const;
    void listeFuellen();
    void pfadUebernehmen(const QString& pfad);
    // The repaired or removed finding leaves the list.
    void fundErledigt(int eintragId);
    // The folders of the library's files that exist now.
    QStringList suchordnerErmitteln() const;

    Database* datenbank;               // not owned
    PlaylistPruefErgebnis ergebnis;
    QTreeWidget* liste = nullptr;
    QLabel* hinweis = nullptr;
    QPushButton* suchenKnopf = nullptr;
    QPushButton* waehlenKnopf = nullptr;
    QPushButton* entfernenKnopf = nullptr;
};
