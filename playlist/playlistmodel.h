#pragma once

#include "database/playlisteintrag.h"
#include "playlist/playlistlogik.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>

class Database;
class QFileSystemWatcher;

// The one-column list of the entries of one playlist, as the playlist tab
// shows it. The rows are a snapshot of the last reload plus the model's own
// edits; every edit is written to the database at once. Rows are reordered by
// dragging, and the new order is stored right away.
class PlaylistModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Rolle {
        EintragIdRolle = Qt::UserRole + 1,
        MedienobjektIdRolle,      // -1 for outline rows
        MedientypRolle,           // translated name of the media kind
        ThumbnailPfadRolle,
        AnzeigedauerRolle,        // own display time, 0 = none
        StandardDauerRolle,       // natural length of the media object
        EigenerNameRolle,         // as stored; no role name
        NotizRolle,               // as stored; no role name
        DateipfadRolle,           // compared with the path on the output by the live marker
    };

    // Without a database the model stays empty and keeps its defaults.
    explicit PlaylistModel(Database* datenbank, QObject* parent = nullptr);

    void playlistWechseln(int playlistId);
    void neuLaden();
    // The medium's thumbnail changed in the catalogue (a card replaced by
    // the video's picture): its rows show the new one, read from there,
    // without reading the list again, so the current row stays where it is.
    void vorschaubildErneuern(int medienobjektId);

    // A copy of the row; the default record for a row outside the list.
    PlaylistEintrag eintragBeiIndex(int zeile) const;
    // The first row holding the entry, -1 if none does.
    int zeileFuerEintragId(int eintragId) const;

    // A media row that playback skips because its module is hidden.
    bool istUebersprungenesModul(const PlaylistEintrag& eintrag) const;
    PlaylistLogik::Uebersprunggrund uebersprunggrund(const PlaylistEintrag& eintrag) const;
    // Why a media row cannot be shown (its module hidden, its content
    // deleted, its file missing), by the playlist check's rule as of the
    // last reading of the rows or the catalogue; empty when it can. Such
    // rows are struck through and their tooltip says why. Painting reads
    // neither a file nor a table.
    QString nichtZeigbarGrund(const PlaylistEintrag& eintrag) const;
    // Looks again at the rows of the modules (content deleted, a module
    // hidden), and reads the rows afresh when some left with their content;
    // after every write to the catalogue it runs by itself. Files are looked
    // at when the rows are read, and a row's file again when the system
    // reports a change of it (deleted, moved, its drive gone).
    void inhaltPruefen();

    // Shows or hides the effective duration behind the names; the switch is
    // stored as a setting.
    void dauerImNamenSetzen(bool an);
    // Text colours taken from the skin.
    void zeilenFarbenSetzen(const QColor& uebersprungen, const QColor& trennlinie, const QColor& platzhalter);
    // Reads the visibility of the live-source and competition modules again.
    void modulSichtbarkeitNeuLaden();

    // Row edits, written at once. A row outside the list is ignored. False,
    // with the row unchanged and the reason in `fehler`, when the database
    // refuses the write (the key of a colour, a full disk).
    bool eintragsDauerSetzen(int zeile, double sekunden, QString* fehler = nullptr);
    bool eintragsNotizSetzen(int zeile, const QString& text, QString* fehler = nullptr);
    bool eintragsNamenSetzen(int zeile, const QString& text, QString* fehler = nullptr);
    bool eintragsTextfarbeSetzen(int zeile, const QString& schluessel, QString* fehler = nullptr);
    void eintragEntfernen(int zeile);
    // Numbers the rows 1 ... n in their current order; a failure reaches
    // the write channel.
    [[nodiscard]] bool positionenPersistieren();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::DropActions supportedDropActions() const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QString anzeigetext(const PlaylistEintrag& eintrag) const;
    QVariant symbol(const PlaylistEintrag& eintrag) const;
    QVariant tooltip(const PlaylistEintrag& eintrag) const;
    QVariant schrift(const PlaylistEintrag& eintrag) const;
    QVariant textfarbe(const PlaylistEintrag& eintrag) const;
    QHash<int, QString> gruendeLesen() const;
    // Has the system report changes of the rows' files from now on.
    void dateienBewachen();
    // Looks again at the rows of the files reported changed since.
    void gemeldeteDateienPruefen();
    // One dataChanged over every row, sent only when there are rows.
    void rollenAnkuendigen(const QList<int>& rollen);
    void zeileAnkuendigen(int zeile, const QList<int>& rollen);

    Database* datenbank;                     // not owned; may be null
    int playlistId = -1;                     // -1: none shown
    QList<PlaylistEintrag> eintraege;
    bool liveQuellenSichtbar = true;
    bool wettbewerbSichtbar = true;
    bool dauerImNamen = true;
    QColor farbeUebersprungen{0x9E, 0x9E, 0x9E};
    QColor farbeTrennlinie{0xE6, 0x8A, 0x00};
    QColor farbePlatzhalter{0x2E, 0x7D, 0x32};
    // Thumbnails by media object, so repainting never reads the files again.
    mutable QHash<int, QIcon> vorschaubilder;
    // Song sections by media object, read once per loading of the rows.
    mutable QHash<int, QString> liedAbschnitte;
    // Why a row cannot be shown, by entry id, as of the last check.
    QHash<int, QString> ohneInhalt;
    bool pruefungAngesetzt = false;
    // The rows' files, watched through the system's notification (never
    // polled); the paths reported and not yet looked at.
    QFileSystemWatcher* dateiwache = nullptr;
    QSet<QString> gemeldeteDateien;
};
