#pragma once

#include "database/playlisteintrag.h"
#include "playlist/playlistdateimanager.h"

#include <QDialog>
#include <QList>

#include <utility>

class Database;
class MediaImporter;
class QListWidget;

// Lists the rows of an opened playlist file that could not be restored on
// this computer. A file row can be pointed at a replacement file; a module
// row (Bible text, song, ...) can only be shown, since it has to be added
// again in its module. The caller runs the dialog once and appends what was
// resolved, whichever way the dialog was closed.
class PlaylistFehlendeEintraegeDialog : public QDialog
{
    Q_OBJECT

public:
    PlaylistFehlendeEintraegeDialog(Database* datenbank, MediaImporter* importer,
                                    const QList<PlaylistDateiManager::FehlenderEintrag>& fehlende,
                                    QWidget* parent = nullptr);

    // In the order of resolving: the row's position in the file and the
    // playlist row made for it.
    QList<std::pair<int, PlaylistEintrag>> aufgeloest;

private slots:
    void onEintragAufloesen();

private:
    void listeAktualisieren();

    Database* datenbank;          // not owned
    MediaImporter* importer;      // not owned
    PlaylistDateiManager dateiManager;
    QList<PlaylistDateiManager::FehlenderEintrag> fehlende;   // still unresolved
    QListWidget* liste = nullptr;
};
