#pragma once

#include "database/livequelleinfo.h"
#include "media/mediaobject.h"

#include <QWidget>

class Database;
class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;

// The live-source module: every camera or capture device the operator set
// up, by name, with whether its device is connected right now, and buttons
// to set up, change and delete sources. It never drives the output: it asks
// for it through its signals. Its rows keep only the id; every action reads
// the source afresh from the database. The connection state is read at each
// reload only; plugging a device in or out does not refresh the list. The
// first reading waits until the tab is first shown (or reloaded): asking for
// the devices starts the media framework, which building the control window
// should not wait for.
class LiveQuelleNavigatorView : public QWidget
{
    Q_OBJECT

public:
    LiveQuelleNavigatorView(Database* datenbank, QWidget* parent = nullptr);

    // The control window's common actions while this tab is current; the
    // live and add actions do nothing without a selected source and answer
    // false.
    bool liveAnzeigen();
    bool zurPlaylistHinzufuegen();
    void stopAnzeige();

    // The selected row's source, read afresh: id -1 without a selected row
    // or when its source is gone.
    LiveQuelleInfo markierteQuelle() const;

signals:
    void liveQuelleLiveAnzeigenAngefordert(const LiveQuelleInfo& quelle);
    // A new object in memory (id -1); the playlist tab stores it.
    void liveQuelleZurPlaylistHinzufuegenAngefordert(const MediaObject& obj);
    void liveQuelleStopAngefordert();

public slots:
    // Selects the source that playback shows; an unlisted id changes nothing.
    void aufLiveQuelleSpringen(int livequelleId);
    void livequellenNeuLaden();
    void onNeuErstellen();
    void onBearbeiten();
    void onLoeschen();
    // False without a source to show.
    bool onDoppelklick(QListWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The rows of every source; with `geraetePruefen` false without their
    // connection state, which then is read when the tab is shown.
    void zeilenLaden(bool geraetePruefen);

    Database* datenbank;
    bool geraeteGeprueft = false;
    QListWidget* quellenListe = nullptr;
    QPushButton* neuKnopf = nullptr;
    QPushButton* bearbeitenKnopf = nullptr;
    QPushButton* loeschenKnopf = nullptr;
};
