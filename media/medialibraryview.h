#pragma once

#include "media/mediaobject.h"

#include <QColor>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class Database;
class LibraryFilterProxy;
class LiveMarkierung;
class LiveMarkierungDelegate;
class MediaImporter;
class MediaLibraryModel;
class MedienordnerBaumModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QTreeView;

// The library tab: the tree of library folders beside the media of the open
// folder (or of the whole library), with search, kind and group filters, sort
// order and thumbnail or list view. It never drives the output: showing live,
// stopping, adding to the playlist and importing through a file dialog are
// requests that the control window connects. What the tab changes itself
// (folders, titles, keywords, moves, deletions) goes straight to the database.
//
// The database, importer and list model are borrowed from the entry
// function; the open folder and the all-folders switch are state of the
// shared list model, which only this tab changes.
class MediaLibraryView : public QWidget
{
    Q_OBJECT

public:
    MediaLibraryView(Database* datenbank, MediaImporter* importer, MediaLibraryModel* modell, QWidget* parent);

    // The common buttons of the control window act on the current item only,
    // never on the whole selection; without a current item they do nothing
    // and answer false.
    bool zurPlaylistHinzufuegen();
    bool liveAnzeigen();
    void stopAnzeige();
    // The shared marker of what is live (not owned; may be none).
    void liveMarkierungSetzen(const LiveMarkierung* markierung);
    void liveMarkierungFarbeSetzen(const QColor& farbe);

signals:
    void medienobjektAktiviert(const MediaObject& obj);
    void zurPlaylistHinzufuegenAngefordert(const MediaObject& obj);
    void stopAngefordert();
    void wiederholenAngefordert(bool an);
    void dateienImportierenAngefordert();
    void ordnerImportierenAngefordert();

private slots:
    void onSucheGeaendert(const QString& text);
    void filterAuswahlNeuAufbauen();
    void onGruppenFilterGeaendert();
    void onAlleOrdnerUmgeschaltet(bool an);
    void onFilterGeaendert();
    void onInhaltKontextmenue(const QPoint& pos);
    void onDoppelklick(const QModelIndex& index);
    void onMiniaturAnsichtGewaehlt();
    void onListenAnsichtGewaehlt();
    void onSortierungGeaendert();
    void onNeuerOrdner();
    void onNachObenNavigieren();
    void onOrdnerAuswahlGeaendert(const QModelIndex& aktuell);
    void onOrdnerKontextmenue(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ansichtsmodusAnwenden(bool liste, bool speichern);
    void ordnerPfadAktualisieren();
    void importierenUndAktualisieren(const QStringList& pfade);
    void umbenennenDialog(const MediaObject& obj);
    void aktuelleDateiUmbenennen();

    // The object of a list index (an index of the filter layer): always a
    // copy taken from the library model.
    MediaObject objektFuerListenIndex(const QModelIndex& index) const;
    // The library model's row of a list index; -1 for none.
    int modellZeile(const QModelIndex& listenIndex) const;
    // The parts of the item menu (medialibrarymenues.cpp).
    void leerflaechenMenue(const QPoint& globalPos);
    void verschiebenMenueFuellen(QMenu* menue, QList<QAction*>& aktionen, QList<int>& ordnerIds);
    void objekteLoeschen(const QList<MediaObject>& objekte, bool mehrere);
    void ordnerLoeschen(int id, const QString& name);

    Database* datenbank;
    MediaImporter* importer;
    MediaLibraryModel* modell;
    LibraryFilterProxy* filterModell = nullptr;
    MedienordnerBaumModel* ordnerModell = nullptr;
    QTreeView* ordnerBaum = nullptr;
    QLineEdit* suchfeld = nullptr;
    QComboBox* typFilter = nullptr;
    QComboBox* gruppenFilter = nullptr;
    QCheckBox* alleOrdnerSchalter = nullptr;
    QComboBox* sortierung = nullptr;
    QPushButton* miniaturenKnopf = nullptr;
    QPushButton* listeKnopf = nullptr;
    QPushButton* wiederholenKnopf = nullptr;
    QListView* liste = nullptr;
    LiveMarkierungDelegate* delegate = nullptr;
    QLabel* pfadLabel = nullptr;
    QPushButton* nachObenKnopf = nullptr;
    QPushButton* neuerOrdnerKnopf = nullptr;
};
