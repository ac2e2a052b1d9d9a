#pragma once

#include "media/mediaobject.h"
#include "media/medientyp.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class Standbildleser;
class Database;
class Importbericht;
class QEventLoop;
class QMediaPlayer;
class QThreadPool;
class QVideoSink;

// Turns files on disk into catalogued media objects and keeps their
// thumbnails and converted documents in the thumbnail folder. One importer
// lives for the whole run; the entry function owns it.
//
// Files are referenced where they lie; only thumbnails (PNG, at most
// 200 x 200) and PDFs converted from PowerPoint files are written, each under
// a fresh UUID name in the thumbnail folder. Rows are stored, signals sent and
// results returned on the GUI thread, in the order of the files. A folder
// import decodes pictures and PDF pages on worker threads meanwhile and waits
// for each in a local event loop, so the window keeps painting; video and
// sound metadata, the video frame and the office suite are awaited in local
// event loops too.
class MediaImporter : public QObject
{
    Q_OBJECT

public:
    // Creates the thumbnail folder with all missing parents; a folder that
    // cannot be made is not reported, later writes into it simply fail.
    MediaImporter(Database* datenbank, const QString& thumbnailOrdner, QObject* parent = nullptr);

    // --- Import (mediaimporter.cpp) -----------------------------------------
    // Catalogues one file and returns the new id, or -1 with the reason in
    // `fehler`: the file is missing, its suffix names no supported kind, or
    // the database refused the row, or a video or sound did not tell its
    // length and size within the metadata limit (see metadatenFristSetzen),
    // could not be read (named with the media framework's reason), or has a
    // picture or sound this machine has no decoder for (named with its codec).
    // Whatever else the metadata steps cannot learn is left at its default;
    // that alone never refuses a file. A thumbnail
    // that could not be written leaves the row without one and is named in
    // `fehler` although the id is returned.
    int importiereDatei(const QString& pfad, QString* fehler = nullptr, bool nurFuerPlaylist = false,
                        int zielOrdnerId = -1);
    // Gathers every file of the folder and its subfolders first, then imports
    // them one by one; files that fail are logged, noted in `bericht` when
    // given, and skipped. Fails only when
    // the folder does not exist or another folder import is running. When the
    // application quits meanwhile, the file in progress is dropped whole and
    // the rest is left. Thumbnails that could not be written are counted in
    // `fehler` beside the returned ids.
    QList<int> importiereOrdner(const QString& ordnerPfad, QString* fehler = nullptr, int zielOrdnerId = -1,
                                Importbericht* bericht = nullptr);

    // The code with which the importer's own local event loops end; any
    // other end means the application is quitting.
    static constexpr int eigenesSchleifenende = 1;

    // Worker threads for the pictures and PDF pages of a folder import; 0
    // learns everything on this thread, one file after the other. The
    // default is one per processor core.
    void arbeitsfaedenSetzen(int anzahl);
    int arbeitsfaeden() const;
    // Whether a disk was full during the last import: a thumbnail or a row
    // could not be written for lack of space. `fehler` then carries the
    // full-disk words with the folder, and a folder import stops there.
    bool platzFehlte() const { return thumbnailOrdnerVoll.load() || datenbankVoll; }
    // Whether the last import stopped because the application is quitting:
    // its local event loops then end at once, before the metadata arrived.
    bool abgebrochen() const { return abbruch; }

    // How long a video or sound may take to tell its length and size. The
    // framework needs far longer on a busy machine than on a quiet one, so
    // the wait ends when they come, not after a short fixed time; a file
    // still silent after this limit is not imported (never stored half).
    // Values below 1 restore the standard.
    void metadatenFristSetzen(int ms);
    static constexpr int metadatenStandardFristMs = 120000;
    // How long the import waits for a video's frame for its thumbnail; one
    // that does not come in time is read again later. Values below 1
    // restore the standard.
    void standbildFristSetzen(int ms);
    static constexpr int standbildStandardFristMs = 10000;
    // Why a video or sound without its length and size is refused: the
    // framework's reason when it gave up on the file before the limit
    // (`grund`), else the limit `fristMs` that ran out.
    static QString ohneMediendatenText(const QString& pfad, int fristMs, const QString& grund);

    // A new, unstored object for the file with size, pixel size, duration,
    // page count and thumbnail as far as they can be learnt.
    MediaObject metadatenErmitteln(const QString& pfad, Medientyp typ);
    // Width and height from the picture's header alone.
    void metadatenBild(const QString& pfad, MediaObject* objekt);
    // Duration, resolution and thumbnail (video frame or audio cover art),
    // once the media framework has loaded the file or found it invalid.
    void metadatenAvMedium(const QString& pfad, MediaObject* objekt);
    // Page count, first-page size and thumbnail; a PowerPoint file is first
    // converted to PDF.
    void metadatenDokument(const QString& pfad, MediaObject* objekt);

    // --- Thumbnails (vorschaubilder.cpp) ------------------------------------
    // The picture scaled smoothly into 200 x 200 with its aspect ratio kept;
    // empty for a null picture. Both give an empty path when the file cannot
    // be written (full disk, folder not writable), so that no row names a
    // thumbnail that is not there; `thumbnailFehlschlaege` counts those.
    QString thumbnailAusBildErzeugen(const QImage& bild);
    // A 200 x 200 card with the file's suffix in capitals. `ausstehend`:
    // the card stands in only until the real picture is read (see
    // ausstehendeVorschaubilderNachholen), and its file name says so.
    QString thumbnailPlatzhalter(const QString& pfad, Medientyp typ, bool ausstehend = false);
    // Whether a stored thumbnail is such a card, still to be replaced.
    static bool vorschauAusstehend(const QString& thumbnailPfad);
    int thumbnailFehlschlaege() const { return thumbnailsNichtGeschrieben.load(); }
    // One frame of the loaded video near its start, upright and in its true
    // shape, read from its file; a null picture when none can be read within
    // 10 seconds (then `zeitAbgelaufen`, when given, is set).
    QImage videoFrameErfassen(QMediaPlayer* player, QVideoSink* sink, bool* zeitAbgelaufen = nullptr);
    // Reads the pictures of the videos whose thumbnail is still a card
    // because their frame did not come in time (a busy machine, a very
    // large clip), one after another on a worker, with a longer limit;
    // each one read replaces its card (vorschaubildErneuert). One that times
    // out again stays pending for the next call; one that cannot be read
    // keeps its card for good. Returns at once; a call while a run is under
    // way does nothing. A card an import of this run stores starts such a
    // run by itself once the event loop has control again (after a folder
    // import, at its end; during a run, when that run is through).
    void ausstehendeVorschaubilderNachholen();
    static constexpr int nachholFristMs = 60000;
    // Where a video of that length is grabbed: a tenth of it, at most 2000 ms.
    static qint64 videoFramePosition(qint64 dauerMs);
    // The first page of a PDF rendered on white, 400 pixels wide but never
    // beyond 400 x 400 (a tall page is rendered 400 high); a null picture when
    // the page has no size. `nennGroesse` receives the page's size at a width
    // of 400 pixels, however tall that is, which the catalogue stores.
    static QImage pdfErsteSeiteRendern(const QString& pdfPfad, int* seitenanzahl = nullptr,
                                       QSize* nennGroesse = nullptr);
    // Whether decoding the picture would need more than 100 megapixels in a
    // format that cannot decode scaled down (every one but JPEG). A header may
    // claim any size: a PNG of 60000 x 60000 pixels is a few hundred bytes.
    static bool zuGrossZumDekodieren(const QString& pfad, QSize kopfGroesse);
    // Deletes every plain file of the thumbnail folder that no media object
    // names as thumbnail or converted document; returns how many went.
    // Files named to `bewahren` stay too, and nothing goes at all once
    // `bereinigungAussetzen` was called.
    int thumbnailsBereinigen(QString* fehler = nullptr);
    // File names other copies of the catalogue (kept backups, a rescued
    // copy) name: taking one of them back must find its pictures.
    void bewahren(const QSet<QString>& dateinamen) { bewahrteNamen.unite(dateinamen); }
    // The catalogue is damaged or may be: what it seems not to name may be
    // named by rows it cannot show. No cleanup for the rest of the run.
    void bereinigungAussetzen() { bereinigungAusgesetzt = true; }

    // --- Office suite (dokumentkonvertierung.cpp) ---------------------------
    // The office suite's program in the platform's standard folders, then on
    // the process's PATH; empty when it is not installed. Looked up afresh on
    // every call.
    static QString sofficePfadErmitteln();
    // The same lookup over the given folders and PATH value.
    static QString sofficePfadErmitteln(const QStringList& ordner, const QString& suchpfad);
    // The platform's standard install folders of the office suite, in search order.
    static QStringList sofficeStandardOrdner();
    // Makes this importer's conversions look only in `ordner` and `suchpfad`
    // (a PATH value) instead of the standard places.
    void sofficeSucheFestlegen(const QStringList& ordner, const QString& suchpfad);
    // Converts a PowerPoint file to a PDF under a new UUID name in the
    // thumbnail folder; empty with the reason in `fehler` on failure. The
    // office suite runs with a profile of its own and is awaited in a local
    // event loop for up to the time limit; a conversion over it, or one
    // still running when the application quits, is ended with every process
    // it started.
    QString pptxZuPdfKonvertieren(const QString& pptxPfad, QString* fehler = nullptr);
    // The time limit of one conversion; values below 1 restore the standard.
    void pptxZeitlimitSetzen(int ms);
    static constexpr int pptxStandardZeitlimitMs = 60000;

signals:
    // Before each file of a folder import (`erledigt` counting from 0) and
    // once at the end with an empty name and `erledigt` == `gesamt`.
    void importFortschritt(const QString& aktuelleDatei, int erledigt, int gesamt);
    void pptxKonvertierungFehlgeschlagen(const QString& dateiname, const QString& grund);
    // A conversion of the named file begins (true) or is over (false).
    void pptxKonvertierungLaeuft(const QString& dateiname, bool laeuft);
    // A pending thumbnail was replaced by the video's picture, or the card
    // became final.
    void vorschaubildErneuert(int medienobjektId);

private:
    // Pictures and PDFs need no event loop to be measured and decoded, so a
    // worker thread can learn their metadata.
    static bool ohneEreignisschleife(const QString& pfad, Medientyp typ);
    // Runs `schleife` until it ends; false when it ended not by its own
    // `exit(eigenesEnde)` but because the application is quitting, which
    // also marks the import as stopped.
    bool abwarten(QEventLoop& schleife);
    // The kind of an importable file; Unbekannt with the reason when it is
    // missing or of no supported kind.
    static Medientyp importierbar(const QString& pfad, QString* fehler);
    // Stores the learnt object; -1 with the reason when the database refuses.
    int speichern(MediaObject objekt, bool nurFuerPlaylist, int zielOrdnerId, QString* fehler);

    // Path of a new file named by a fresh UUID with `endung` in the thumbnail folder.
    QString neuerDateiname(const char* endung) const;
    // Writes the thumbnail under a new name; empty when the write failed,
    // which leaves no partial file behind. Safe on the worker threads.
    QString thumbnailSchreiben(const QImage& bild, const char* endung = ".png");
    // The picture file read for its thumbnail, decoded at a reduced size when
    // it is large, so that a camera picture never needs its full memory.
    // A header of more than 100 megapixels is decoded only by a format that
    // can decode scaled; otherwise nothing is read and `zuGross` is set.
    // `kopfGroesse` and the picture are as shown, turned by the orientation
    // the file records.
    static QImage bildFuerThumbnailLesen(const QString& pfad, QSize kopfGroesse, bool* zuGross = nullptr);
    QString sofficeSuchen() const;

    struct SofficeSuche
    {
        QStringList ordner;
        QString suchpfad;
    };

    Database* datenbank;     // not owned
    QString thumbnailOrdner;
    QSet<QString> bewahrteNamen;
    bool bereinigungAusgesetzt = false;
    // The run of ausstehendeVorschaubilderNachholen: the objects still to
    // read, and the reader while one is read.
    QList<MediaObject> nachzuholen;
    Standbildleser* nachholLeser = nullptr;
    void naechstesVorschaubildNachholen();
    // A card was stored since the last run read the pending rows.
    bool nachholenVorgemerkt = false;
    void nachholenVormerken();
    void nachholenAnstossen();
    QThreadPool* faeden;      // owned through the parent
    int faedenAnzahl;
    bool abbruch = false;
    // The last video or sound did not tell its length and size in time,
    // or the framework could not read it (then with its reason).
    bool metadatenAusgeblieben = false;
    QString metadatenFehlerText;
    // Why this machine cannot decode the last video or sound; empty when it can.
    QString nichtDekodierbar;
    int metadatenFristMs = metadatenStandardFristMs;
    int standbildFristMs = standbildStandardFristMs;
    bool ordnerImportLaeuft = false;
    std::optional<SofficeSuche> sofficeSuche;
    int pptxZeitlimitMs = pptxStandardZeitlimitMs;
    // Written from the worker threads of a folder import too.
    std::atomic<int> thumbnailsNichtGeschrieben{0};
    std::atomic<bool> thumbnailOrdnerVoll{false};
    bool datenbankVoll = false;
    // Resets the full-disk findings at the start of an import.
    void platzpruefungBeginnen();
    // The full-disk words for the folder that was full, after platzFehlte().
    QString platzMeldung() const;
};
