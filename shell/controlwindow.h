#pragma once

#include <QMainWindow>

class Database;
class DisplayManager;
class MediaImporter;
class MediaLibraryModel;
class Selbstueberwachung;

// The operator's main window and the composition root of the operator side.
// The entry function owns the database, the importer, the library model and
// the display manager for the whole run and hands them over by pointer; the
// window keeps the pointers and owns everything it creates itself.
class ControlWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window and restores its geometry but does not show itself.
    // The memory self-monitoring exists only for a run id above 0.
    ControlWindow(Database* datenbank, MediaImporter* importer, MediaLibraryModel* bibliothek,
                  DisplayManager* anzeigen, int laufId, QWidget* parent = nullptr);
    // Touches neither the database nor the objects passed to the constructor.
    ~ControlWindow() override;

signals:
    // The close was accepted and the end-of-run work is done.
    void beendet();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Tells the operator once about earlier runs that did not end cleanly.
    void unsaubereLaeufeMelden();
    void speicherVerdachtMelden(const QString& meldung);

    int laufId;
    Selbstueberwachung* selbstueberwachung = nullptr;
    Database* datenbank;
    MediaImporter* importer;
    MediaLibraryModel* bibliothekModell;
    DisplayManager* displayManager;
};
