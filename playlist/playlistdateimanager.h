#pragma once

#include "database/zeiteintrag.h"
#include "database/playlisteintrag.h"
#include "media/mediaobject.h"
#include "media/medientyp.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class Database;
class Fehlschlag;
class MediaImporter;

// Writes a playlist into a ".lumenviaplaylist" file and reads one back, so a
// playlist can move to another computer. Media files do not travel, only
// their paths; the content of module rows (verse and song selections,
// appointments, ...) travels whole and is rebuilt as new rows on reading.
// Holds no state besides the two borrowed pointers.
class PlaylistDateiManager
{
public:
    // A row of the file that could not be restored; the missing-entries
    // dialog relinks file rows through `fehlendenEintragAufloesen`.
    struct FehlenderEintrag
    {
        QString titel;
        QString dateipfad;               // file rows only
        Medientyp medientyp = Medientyp::Unbekannt;
        double anzeigedauerSekunden = 0;
        QString uebergangseffekt = QStringLiteral("cut");
        int position = 0;                // index in the file's row array
        bool virtuell = false;           // a module row, which no replacement file can stand for
    };

    struct LadeErgebnis
    {
        bool erfolg = false;
        QString fehler;                  // only when `erfolg` is false
        QString name;
        bool loop = false;
        bool automatischeWiedergabe = false;
        QList<PlaylistEintrag> eintraege;           // `position`: index in the file's row array
        QList<FehlenderEintrag> fehlendeEintraege;
    };

    PlaylistDateiManager(Database* datenbank, MediaImporter* importer);

    // Writes the rows in the given order. Live sources and competitions
    // belong to this computer and are left out; their titles go to
    // `ausgelassen`. The file is replaced only once everything is written,
    // so a failure leaves an earlier file whole.
    bool speichern(const QString& name, bool loop, bool automatischeWiedergabe,
                   const QList<PlaylistEintrag>& eintraege, const QString& dateipfad, QString* fehler = nullptr,
                   QStringList* ausgelassen = nullptr);

    // Reads leniently: only an unreadable file, a document that is no JSON
    // object and a wrong "format" fail. Rows that cannot be restored are
    // listed as missing. Imported files and rebuilt module content stay in
    // the catalogue even when the caller discards the result.
    LadeErgebnis laden(const QString& dateipfad);
    // Only the checks, the name and the switches of `laden`, without any
    // row: nothing is stored, so the caller can ask before it reads.
    static LadeErgebnis kopfLesen(const QString& dateipfad, QJsonObject* wurzel = nullptr);

    // Rebuild one module row of a file as new content with a new media
    // object titled `titel`; the media object's id, or -1 (silently).
    int bibeltextEintragWiederherstellen(const QJsonObject& zeile, const QString& titel);
    int liedtextEintragWiederherstellen(const QJsonObject& zeile, const QString& titel);
    int kalenderEintragWiederherstellen(const QJsonObject& zeile, const QString& titel);
    int vermeldungEintragWiederherstellen(const QJsonObject& zeile, const QString& titel);
    int kalenderAuswahlWiederherstellen(const QJsonObject& zeile, const QString& titel);
    int zeitEintragWiederherstellen(const QJsonObject& zeile, const QString& titel);

    // A playlist row for a missing file row, pointing to the media object of
    // `ersatzpfad` (found by its exact stored path, else imported into the
    // library root). `medienobjektId` -1 with the reason in `fehler` for a
    // module row or a failed import.
    PlaylistEintrag fehlendenEintragAufloesen(const FehlenderEintrag& fehlend, const QString& ersatzpfad,
                                              QString* fehler = nullptr);

    // The file's own word for a kind and back; "unbekannt" for kinds the
    // file does not name, Unbekannt for words it does not know.
    static QString dateiwort(Medientyp typ);
    static Medientyp medientypAusDateiwort(const QString& wort);

private:
    // The members that carry the content of the row's media object.
    void inhaltSchreiben(const PlaylistEintrag& eintrag, QJsonObject& zeile) const;
    // The member "goldenerVers" with the learning settings, only for a
    // selection that is a memory verse.
    void goldenenVersSchreiben(int versauswahlId, QJsonObject& zeile) const;
    // Marks a rebuilt selection as memory verse when the row carries that
    // member; a row without it stays a Bible text. False when marking failed.
    bool goldenenVersWiederherstellen(int versauswahlId, const QJsonObject& zeile, const QString& titel);
    // `ok` as it is; a failure that is no refusal of the row itself (a full
    // disk, a data folder that went) is handed to the write channel, naming
    // the row `titel`.
    bool geschrieben(bool ok, const Fehlschlag& fehler, const QString& titel);
    // The media object id of a restored row, or -1.
    int zeileWiederherstellen(const QJsonObject& zeile, Medientyp typ, const QString& titel, bool* virtuell);
    int dateiZeileWiederherstellen(const QString& pfad);
    // Inserts the media object of a rebuilt module row, its reference
    // `verweis` set to the new content; -1 when it fails.
    int modulMediumEinfuegen(Medientyp typ, int MediaObject::*verweis, int inhaltId, const QString& titel);

    Database* datenbank;       // not owned
    MediaImporter* importer;   // not owned
};
