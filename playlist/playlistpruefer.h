#pragma once

#include "database/playlisteintrag.h"
#include "media/medientyp.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

class Database;
class QFileInfo;
struct MediaObject;

// One row of a playlist that would fail, or only lack its thumbnail, on the
// output. The integrity dialog of the playlist tab relies on the numbers of
// `Art`.
struct PlaylistFund
{
    enum Art : int {
        DateiFehlt = 0,
        DateiNichtLesbar = 1,
        VerweistInsLeere = 2,     // no media object, or it left the library
        KeinInhalt = 3,           // a module row whose content is gone
        VorschaubildFehlt = 4     // playback is not affected
    };

    Art art = DateiFehlt;
    int eintragId = -1;
    int medienobjektId = -1;
    int zeile = 0;                 // index in the examined list, outline rows counted
    QString anzeigename;
    QString dateipfad;             // only for file kinds
    qint64 dateigroesseBytes = 0;  // as recorded in the library; only for file kinds
    Medientyp medientyp = Medientyp::Unbekannt;
    QString beschreibung;
    QString vorschlag;
    int leerGrund = 0;             // why a Bible row shows nothing; 0 otherwise
};

struct PlaylistPruefErgebnis
{
    QList<PlaylistFund> funde;     // in the order of the rows
    int geprueft = 0;              // media rows examined
    int gliederungszeilen = 0;     // separators and placeholders passed over
    qint64 dauerMs = 0;
};

// Finds the rows of a playlist that playback could not show, before it
// reaches them. It reads the catalogue and the file system and writes
// nothing; read failures count as missing content, never as errors.
class PlaylistPruefer
{
    Q_DECLARE_TR_FUNCTIONS(PlaylistPruefer)

public:
    explicit PlaylistPruefer(Database* datenbank);
    virtual ~PlaylistPruefer() = default;

    // At most one finding per row, in row order.
    PlaylistPruefErgebnis pruefen(const QList<PlaylistEintrag>& eintraege);
    PlaylistPruefErgebnis pruefenNachId(int playlistId);

    // The one rule for whether a row can be shown, for playback, the
    // playlist and the operator alike. Why the entry cannot be shown, in the
    // operator's words: its module hidden in the settings, else the
    // finding's description (content deleted in its module, a verse of a
    // removed translation, its file missing or unreadable); empty when it
    // can, for an outline row and when only its thumbnail is missing.
    QString grund(const PlaylistEintrag& eintrag);
    // The same for a whole list without the module settings, by entry id,
    // only for rows that cannot be shown: what a list keeps until the
    // playlist or the catalogue changes, so that painting reads no file and
    // no table.
    QHash<int, QString> inhaltsgruende(const QList<PlaylistEintrag>& eintraege);
    // The reason for an entry of a module hidden in the settings.
    static QString ausgeblendetGrund(const PlaylistEintrag& eintrag);

    // One line for the status bar; empty when every row can be played. A
    // missing thumbnail alone does not count.
    static QString kurzfassung(const PlaylistPruefErgebnis& ergebnis);

protected:
    // Whether the current user may read the file. A seam for tests, since
    // root reads a file whatever its permission bits say.
    virtual bool istLesbar(const QFileInfo& info) const;

private:
    // Fills the finding for a row whose media object exists; false when the
    // row is fine.
    bool dateiPruefen(const MediaObject& objekt, PlaylistFund& fund) const;
    bool hatInhalt(const MediaObject& objekt) const;
    void keinInhalt(const MediaObject& objekt, PlaylistFund& fund) const;

    Database* datenbank; // not owned
};
