#pragma once

#include "database/bibliotheksquelle.h"
#include "database/sqlitefehler.h"
#include "database/einstellungsrecords.h"
#include "database/favoritinfo.h"
#include "database/medienordnerinfo.h"
#include "database/programmlaufinfo.h"
#include "database/wiedergabelogeintrag.h"
// Playlists and the memory-verse flag the playlist list reads.
#include "database/goldenerversdarstellung.h"
#include "database/goldenerverseinstellungen.h"
#include "database/goldenerversinfo.h"
#include "database/playlisteintrag.h"
#include "database/playlistinfo.h"
// Verse selections: why one shows no text.
#include "database/versauswahlleergrund.h"
// Competitions.
#include "database/wettbewerbinfo.h"
// Songbooks, songs, sections and song selections.
#include "database/liedabschnittanzeige.h"
#include "database/liedabschnittinfo.h"
#include "database/liederbuchinfo.h"
#include "database/liedinfo.h"
#include "database/liedsucheergebnis.h"
// Appointments and the calendar display settings.
#include "database/kalenderanzeigeeinstellungen.h"
#include "database/kalenderereignisinfo.h"
#include "database/livequelleinfo.h"
#include "database/vermeldunginfo.h"
#include "database/zeiteintrag.h"
// Bible translations, their numbering and verse selections.
#include "bible/buchabbildung.h"
#include "bible/kapitelsperre.h"
#include "bible/kapitelumfang.h"
#include "bible/verskoordinate.h"
#include "database/bibeltextinfo.h"
#include "database/kuerzelherkunft.h"
#include "database/versanzeige.h"
#include "media/mediaobject.h"
#include "media/medientyp.h"

#include <QByteArray>
#include <QDateTime>

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

// Turns a null text into an empty one, so that NOT NULL text columns receive ''
// instead of NULL when a caller hands over a default-constructed QString.
QString nichtNull(const QString& s);

class Schreibmeldung;

// The one way into the program's SQLite file. One object lives for the whole
// run and owns one named connection; every table's reads and writes are member
// functions, grouped by family in their own source files in this folder.
//
// Conventions of every method: the last parameter is an optional error-text
// out-parameter that receives the driver's (or a composed) text on failure and
// stays untouched on success (a Fehlschlag handed there also keeps the failed
// statement's kind and result code); results are bool, an id (-1 for
// none/failure) or a value with a fixed fallback. Nothing throws.
class Database
{
public:
    explicit Database(const QString& pfad);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool istOffen() const;
    QString pfad() const { return dateipfad; }

    // Where a caller hands the outcome of a write it cannot keep to itself:
    // the one channel through which failed writes reach the operator. The
    // write operations are [[nodiscard]]; a caller that stores what the
    // operator entered keeps it in its field when the write failed.
    Schreibmeldung& schreibmeldung() { return *meldekanal; }

    // Opens the connection; a file without the table `medienobjekt` counts as
    // new and receives the whole schema. The migration pass runs either way.
    bool oeffnen(QString* fehler = nullptr);
    // After a failed `oeffnen`: what kind of failure it was, from SQLite's
    // result code of the failing step, the file's mode bits or the program's
    // own finding (another program's file, a damaged file that stopped a
    // migration). `Keiner` after a successful opening.
    Sqlitefehler::Art oeffnenFehlerart() const { return fehlerart; }
    [[nodiscard]] bool schemaAnwenden(QString* fehler = nullptr);
    [[nodiscard]] bool migrationenAnwenden(QString* fehler = nullptr);
    // Creates the indexes the library needs beyond the schema when missing
    // (zusatzindexe.cpp); runs at every open after the migration pass.
    [[nodiscard]] bool zusatzindexeAnlegen(QString* fehler = nullptr);

    // Deletes the database file and opens a fresh one.
    [[nodiscard]] bool zuruecksetzen(QString* fehler = nullptr);

    [[nodiscard]] bool transaktionStarten(QString* fehler = nullptr);
    [[nodiscard]] bool transaktionCommiten(QString* fehler = nullptr);
    bool transaktionZurueckrollen();

    bool tabelleExistiert(const QString& tabelle);
    bool spalteExistiert(const QString& tabelle, const QString& spalte);
    bool spalteIstNotNull(const QString& tabelle, const QString& spalte);

    // --- Settings row (table `einstellungen`, row id 1) -------------------
    // Never cached: every getter reads the row. Getters never fail; on a
    // failed query or a missing row they return the setting's fallback.
    // Setters refuse values outside a closed set before writing anything.

    // Layout and playlist switches (settings.cpp).
    int einstellungTextFlaechenanteil(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungTextFlaechenanteilSetzen(int prozent, QString* fehler = nullptr);
    bool einstellungKompaktmodus(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungKompaktmodusSetzen(bool an, QString* fehler = nullptr);
    bool einstellungDauerImNamen(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungDauerImNamenSetzen(bool an, QString* fehler = nullptr);
    bool einstellungLiedtextUrheberzeileAnzeigen(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedtextUrheberzeileAnzeigenSetzen(bool an, QString* fehler = nullptr);
    bool einstellungPlaylistTippsSichtbar(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungPlaylistTippsSichtbarSetzen(bool an, QString* fehler = nullptr);

    // Bible text slides and the Bible tab (settings_bibeltext.cpp).
    int einstellungBibeltextMindestSchriftgroesse(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextMindestSchriftgroesseSetzen(int px, QString* fehler = nullptr);
    QString einstellungBibeltextSchriftart(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextSchriftartSetzen(const QString& schriftart, QString* fehler = nullptr);
    QString einstellungBibeltextTextfarbe(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextTextfarbeSetzen(const QString& farbe, QString* fehler = nullptr);
    QString einstellungBibeltextAusrichtung(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextAusrichtungSetzen(const QString& ausrichtung, QString* fehler = nullptr);
    bool einstellungBibeltextTextschatten(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextTextschattenSetzen(bool an, QString* fehler = nullptr);
    bool einstellungBibeltextReferenzKuerzelZeigen(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextReferenzKuerzelZeigenSetzen(bool an, QString* fehler = nullptr);
    QString einstellungBibeltextReferenzGroesse(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextReferenzGroesseSetzen(const QString& stufe, QString* fehler = nullptr);
    QString einstellungBibeltextReferenzSchriftart(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextReferenzSchriftartSetzen(const QString& schriftart,
                                                                    QString* fehler = nullptr);
    QString einstellungBibeltextReferenzFarbe(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextReferenzFarbeSetzen(const QString& farbe, QString* fehler = nullptr);
    bool einstellungBibeltextReferenzKursiv(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextReferenzKursivSetzen(bool an, QString* fehler = nullptr);
    QString einstellungBibeltextHintergrundTyp(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextHintergrundTypSetzen(const QString& typ, QString* fehler = nullptr);
    QString einstellungBibeltextHintergrundFarbe(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextHintergrundFarbeSetzen(const QString& farbe, QString* fehler = nullptr);
    QString einstellungBibeltextHintergrundBildPfad(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextHintergrundBildPfadSetzen(const QString& pfad, QString* fehler = nullptr);
    int einstellungBibeltextHintergrundBildId(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextHintergrundBildIdSetzen(int id, QString* fehler = nullptr);
    QList<int> einstellungBibeltextAktiveParallelwerke(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibeltextAktiveParallelwerkeSetzen(const QList<int>& werkIds,
                                                                     QString* fehler = nullptr);
    bool einstellungBibelKapitelstreifen(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibelKapitelstreifenSetzen(bool an, QString* fehler = nullptr);

    // Song, announcement and appointment slides (settings_folien.cpp).
    int einstellungLiedtextMindestSchriftgroesse(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedtextMindestSchriftgroesseSetzen(int px, QString* fehler = nullptr);
    QString einstellungLiedtextSchriftart(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedtextSchriftartSetzen(const QString& schriftart, QString* fehler = nullptr);
    QString einstellungLiedtextTextfarbe(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedtextTextfarbeSetzen(const QString& farbe, QString* fehler = nullptr);
    QString einstellungLiedtextAusrichtung(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedtextAusrichtungSetzen(const QString& ausrichtung, QString* fehler = nullptr);
    QString einstellungLiedtextHintergrundTyp(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedtextHintergrundTypSetzen(const QString& typ, QString* fehler = nullptr);
    QString einstellungLiedtextHintergrundFarbe(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedtextHintergrundFarbeSetzen(const QString& farbe, QString* fehler = nullptr);
    QString einstellungLiedtextHintergrundBildPfad(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedtextHintergrundBildPfadSetzen(const QString& pfad, QString* fehler = nullptr);

    int einstellungVermeldungMindestSchriftgroesse(QString* fehler = nullptr);
    QString einstellungVermeldungSchriftart(QString* fehler = nullptr);
    QString einstellungVermeldungHintergrundTyp(QString* fehler = nullptr);
    QString einstellungVermeldungHintergrundFarbe(QString* fehler = nullptr);
    QString einstellungVermeldungHintergrundBildPfad(QString* fehler = nullptr);
    // Writes the five values above in one statement: all or none.
    [[nodiscard]] bool einstellungVermeldungDarstellungSetzen(const QString& hintergrundTyp,
                                                              const QString& hintergrundFarbe,
                                                              const QString& hintergrundBildPfad,
                                                              int mindestSchriftgroesse, const QString& schriftart,
                                                              QString* fehler = nullptr);
    int einstellungVermeldungHoechstSchriftgroesse(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungVermeldungHoechstSchriftgroesseSetzen(int px, QString* fehler = nullptr);
    QString einstellungVermeldungTextfarbe(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungVermeldungTextfarbeSetzen(const QString& farbe, QString* fehler = nullptr);
    QString einstellungVermeldungAusrichtung(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungVermeldungAusrichtungSetzen(const QString& ausrichtung, QString* fehler = nullptr);

    int einstellungKalenderMindestSchriftgroesse(QString* fehler = nullptr);
    QString einstellungKalenderSchriftart(QString* fehler = nullptr);
    QString einstellungKalenderHintergrundTyp(QString* fehler = nullptr);
    QString einstellungKalenderHintergrundFarbe(QString* fehler = nullptr);
    QString einstellungKalenderHintergrundBildPfad(QString* fehler = nullptr);
    // Writes the five values above in one statement: all or none.
    [[nodiscard]] bool einstellungKalenderDarstellungSetzen(const QString& hintergrundTyp,
                                                            const QString& hintergrundFarbe,
                                                            const QString& hintergrundBildPfad,
                                                            int mindestSchriftgroesse, const QString& schriftart,
                                                            QString* fehler = nullptr);
    QString einstellungKalenderTextfarbe(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungKalenderTextfarbeSetzen(const QString& farbe, QString* fehler = nullptr);
    QString einstellungKalenderAusrichtung(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungKalenderAusrichtungSetzen(const QString& ausrichtung, QString* fehler = nullptr);
    bool einstellungKalenderEndzeitAnzeigen(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungKalenderEndzeitAnzeigenSetzen(bool an, QString* fehler = nullptr);
    QList<QString> einstellungKalenderKategorieFilter(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungKalenderKategorieFilterSetzen(const QList<QString>& kategorien,
                                                                QString* fehler = nullptr);

    // Output and playback (settings_ausgabe.cpp).
    QString einstellungHintergrundDateipfad(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungHintergrundDateipfadSetzen(const QString& pfad, QString* fehler = nullptr);
    int einstellungHintergrundMedienobjektId(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungHintergrundMedienobjektSetzen(int id, QString* fehler = nullptr);
    QString einstellungBlackScreenDateipfad(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBlackScreenDateipfadSetzen(const QString& pfad, QString* fehler = nullptr);
    QString einstellungBildschirmAuswahlVerhalten(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBildschirmAuswahlVerhaltenSetzen(const QString& verhalten, QString* fehler = nullptr);
    QString einstellungBildschirmGespeicherterName(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBildschirmGespeicherterNameSetzen(const QString& name, QString* fehler = nullptr);
    QString einstellungUebergangseffektTyp(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungUebergangseffektTypSetzen(const QString& typ, QString* fehler = nullptr);
    QString einstellungUebergangseffektRichtung(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungUebergangseffektRichtungSetzen(const QString& richtung, QString* fehler = nullptr);
    int einstellungStandardUebergangsdauer(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungStandardUebergangsdauerSetzen(int ms, QString* fehler = nullptr);
    int einstellungSanftAusblendenMs(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungSanftAusblendenMsSetzen(int ms, QString* fehler = nullptr);
    bool einstellungUhrAnzeigen(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungUhrAnzeigenSetzen(bool an, QString* fehler = nullptr);
    QString einstellungAusgabeDesignset(QString* fehler = nullptr);
    QString einstellungAusgabeDesignsetStimmung(QString* fehler = nullptr);
    // Two statements: the mood is written only when the design set was.
    [[nodiscard]] bool einstellungAusgabeDesignsetSetzen(const QString& designset, const QString& stimmung,
                                                         QString* fehler = nullptr);

    // Records read and written whole (settings_records.cpp).
    ZeitDarstellung zeitDarstellung(QString* fehler = nullptr);
    [[nodiscard]] bool zeitDarstellungSetzen(const ZeitDarstellung& darstellung, QString* fehler = nullptr);
    ExportEinstellungen exportEinstellungen(QString* fehler = nullptr);
    [[nodiscard]] bool exportEinstellungenSetzen(const ExportEinstellungen& einstellungen, QString* fehler = nullptr);
    BauchbindeDarstellung bauchbindeDarstellung(QString* fehler = nullptr);
    [[nodiscard]] bool bauchbindeDarstellungSetzen(const BauchbindeDarstellung& darstellung, QString* fehler = nullptr);

    // Interface, library and module settings (settings_oberflaeche.cpp).
    QString einstellungSprache(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungSpracheSetzen(const QString& sprache, QString* fehler = nullptr);
    QString einstellungTheme(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungThemeSetzen(const QString& theme, QString* fehler = nullptr);
    // The stored skin id when it names a built-in skin, else the skin of the theme.
    QString einstellungErscheinungsbild(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungErscheinungsbildSetzen(const QString& id, QString* fehler = nullptr);
    QString einstellungReiterleisteLage(QString* fehler = nullptr);
    QString einstellungReiterleisteDarstellung(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungReiterleisteSetzen(const QString& lage, const QString& darstellung,
                                                     QString* fehler = nullptr);
    // Only live sources, competitions and time entries can be hidden.
    bool einstellungModulSichtbar(Medientyp typ, QString* fehler = nullptr);
    [[nodiscard]] bool einstellungModulSichtbarSetzen(Medientyp typ, bool sichtbar, QString* fehler = nullptr);
    QString modulReihenfolge(QString* fehler = nullptr);
    [[nodiscard]] bool modulReihenfolgeSetzen(const QString& reihenfolge, QString* fehler = nullptr);
    QByteArray einstellungUiSplitterZustand(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungUiSplitterZustandSetzen(const QByteArray& zustand, QString* fehler = nullptr);
    int einstellungLetztePlaylistId(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLetztePlaylistIdSetzen(int id, QString* fehler = nullptr);
    QString einstellungFlextextDateipfad(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungFlextextDateipfadSetzen(const QString& pfad, QString* fehler = nullptr);
    QString einstellungBibliothekAnsichtsmodus(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibliothekAnsichtsmodusSetzen(const QString& modus, QString* fehler = nullptr);
    QString einstellungBibliothekSortierung(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungBibliothekSortierungSetzen(const QString& sortierung, QString* fehler = nullptr);
    QString einstellungLiedlisteSortierung(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungLiedlisteSortierungSetzen(const QString& sortierung, QString* fehler = nullptr);
    bool einstellungIntegritaetBeimStart(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungIntegritaetBeimStartSetzen(bool an, QString* fehler = nullptr);
    bool einstellungBibliotheksabgleichBeimStart();
    [[nodiscard]] bool einstellungBibliotheksabgleichBeimStartSetzen(bool an, QString* fehler = nullptr);
    int einstellungVerlaufAufbewahrungTage(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungVerlaufAufbewahrungTageSetzen(int tage, QString* fehler = nullptr);
    QString einstellungPresenterTasten(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungPresenterTastenSetzen(const QString& tasten, QString* fehler = nullptr);
    QString einstellungAufnahmeOrdner(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungAufnahmeOrdnerSetzen(const QString& ordner, QString* fehler = nullptr);
    QString einstellungAufnahmeGeraetId(QString* fehler = nullptr);
    QString einstellungAufnahmeGeraetName(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungAufnahmeGeraetSetzen(const QString& id, const QString& name,
                                                       QString* fehler = nullptr);
    QString einstellungAufnahmeStummDatum(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungAufnahmeStummDatumSetzen(const QString& datum, QString* fehler = nullptr);
    QString einstellungAufnahmeStartzeit(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungAufnahmeStartzeitSetzen(const QString& zeit, QString* fehler = nullptr);
    bool einstellungAufnahmeStartzeitAktiv(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungAufnahmeStartzeitAktivSetzen(bool an, QString* fehler = nullptr);
    QString einstellungAufnahmeStartErledigt(QString* fehler = nullptr);
    [[nodiscard]] bool einstellungAufnahmeStartErledigtSetzen(const QString& datum, QString* fehler = nullptr);

    // --- Key-binding overrides (shortcuts.cpp) ------------------------------
    // Empty when the action has no stored key or the query fails.
    QString shortcutBelegungAbrufen(const QString& aktion, QString* fehler = nullptr);
    [[nodiscard]] bool shortcutBelegungSetzen(const QString& aktion, const QString& tastenkombination,
                                              QString* fehler = nullptr);

    // --- Run log (programmlauf.cpp) -----------------------------------------
    [[nodiscard]] int programmlaufStarten(const QString& version, QString* fehler = nullptr);
    // The start figure is written once; the stored maximum never falls.
    [[nodiscard]] bool programmlaufMesswerteSetzen(int id, qint64 startKb, qint64 maxKb, int messungen,
                                                   QString* fehler = nullptr);
    [[nodiscard]] bool programmlaufBeenden(int id, qint64 endeKb, qint64 maxKb, int messungen,
                                           QString* fehler = nullptr);
    [[nodiscard]] bool programmlaufSpeicherwarnungSetzen(int id, QString* fehler = nullptr);
    [[nodiscard]] bool programmlaufAlsGemeldetMarkieren(int id, QString* fehler = nullptr);
    QList<ProgrammlaufInfo> programmlaeufeLaden(int anzahl, QString* fehler = nullptr);
    // Runs without an end time that were not reported yet, newest first,
    // without the current one.
    QList<ProgrammlaufInfo> programmlaeufeUnsauberBeendet(int aktuell, QString* fehler = nullptr);

    // --- Playback log (wiedergabelog.cpp) -----------------------------------
    // A negative playlist id is stored as NULL; 0 is stored as 0.
    [[nodiscard]] int wiedergabeLogStarten(int medienobjektId, const QString& ausloeser, int playlistId,
                                           QString* fehler = nullptr);
    [[nodiscard]] bool wiedergabeLogBeenden(int id, QString* fehler = nullptr);
    // Deletes rows older than the retention setting; keeps everything without one.
    [[nodiscard]] bool wiedergabeLogAltbestandBereinigen(QString* fehler = nullptr);
    // Newest first; invalid bounds leave that side open, Unbekannt selects every kind.
    QList<WiedergabeLogEintrag> wiedergabeLogLaden(const QDateTime& von, const QDateTime& bis, Medientyp typ,
                                                   QString* fehler = nullptr);

    // --- Media catalogue (medienobjekte.cpp) --------------------------------
    // The library lists show every kind except the rows of the other modules
    // (bibeltext, liedtext, vermeldung, kalenderereignis, zeit) and nothing
    // that exists only for a playlist. Negative ids are stored as NULL and
    // NULL ids load as -1. Updates and deletes of an id without a row succeed.
    // Writes of an object together with its links (here and in the keyword
    // and group writers below) begin a transaction of their own; SQLite does
    // not nest them, so they cannot run inside a transaction of the caller.
    //
    // The new id, or -1. The row and its keyword and group links are written
    // together or not at all; the argument's id, import time and check flag
    // are ignored (the table sets them).
    [[nodiscard]] int medienobjektEinfuegen(const MediaObject& objekt, QString* fehler = nullptr);
    // Writes path and title and replaces all keyword and group links with the
    // object's lists (empty lists remove them), all or nothing.
    [[nodiscard]] bool medienobjektAktualisieren(const MediaObject& objekt, QString* fehler = nullptr);
    // Replaces the thumbnail path of the object (the file is the caller's).
    [[nodiscard]] bool medienobjektThumbnailSetzen(int id, const QString& thumbnailPfad, QString* fehler = nullptr);
    // A default object (id -1, kind Unbekannt) for a missing row or a failed
    // query. Neither `playlistTemporaer` nor `pruefungIgnorieren` is read.
    MediaObject medienobjektLaden(int id, QString* fehler = nullptr);
    // The whole library, newest first, with `pruefungIgnorieren` filled.
    QList<MediaObject> medienobjekteLaden(QString* fehler = nullptr);
    // The library objects directly in one folder (negative: the root), newest first.
    QList<MediaObject> medienobjekteImOrdnerLaden(int ordnerId, QString* fehler = nullptr);
    // The table rules take the links, playlist entries and playback-log rows
    // along. Fails as a whole while a settings column still names the object.
    [[nodiscard]] bool medienobjektLoeschen(int id, QString* fehler = nullptr);
    // Every object the library lists show, in one statement: all or none.
    [[nodiscard]] bool medienobjekteAlleLoeschen(QString* fehler = nullptr);
    // Exact comparison (case and separators count); -1 when no row has the path.
    int medienobjektIdAnhandPfad(const QString& pfad, QString* fehler = nullptr);
    [[nodiscard]] bool medienobjektDateipfadSetzen(int id, const QString& pfad, qint64 groesse,
                                                   QString* fehler = nullptr);
    [[nodiscard]] bool medienobjektPruefungIgnorierenSetzen(int id, bool ignorieren, QString* fehler = nullptr);
    // Every stored thumbnail path, duplicates and empty texts included.
    QStringList alleThumbnailPfade(QString* fehler = nullptr);

    // --- Converted documents (konvertiertedokumente.cpp) -------------------
    // Every stored path of a PDF converted from a PowerPoint file, duplicates
    // included; the thumbnail clean-up keeps these files.
    QStringList alleKonvertiertenDateiPfade(QString* fehler = nullptr);

    // --- Emergency content (notfallgruppe.cpp) -----------------------------
    // The emergency content is the content group named "Notfall", looked up
    // by name on every call. Marking twice or unmarking an unmarked object
    // succeeds.
    [[nodiscard]] bool medienobjektAlsNotfallMarkieren(int id, bool markieren, QString* fehler = nullptr);
    bool medienobjektIstNotfall(int id, QString* fehler = nullptr);
    // In ascending id order, whatever their kind, folder or playlist flag.
    QList<MediaObject> notfallMedienobjekteLaden(QString* fehler = nullptr);

    // --- Library folders (medienordner.cpp) ---------------------------------
    // A negative parent id creates a top-level folder. Deleting a folder
    // deletes its subfolders and moves their media objects to the root.
    [[nodiscard]] int medienordnerErstellen(const QString& name, int elternId, QString* fehler = nullptr);
    [[nodiscard]] bool medienordnerUmbenennen(int id, const QString& name, QString* fehler = nullptr);
    [[nodiscard]] bool medienordnerLoeschen(int id, QString* fehler = nullptr);
    // A negative folder id files the object in the root; a folder id without
    // a row fails.
    [[nodiscard]] bool medienobjektOrdnerSetzen(int medienobjektId, int ordnerId, QString* fehler = nullptr);
    // The default record (id -1) for a missing row or a failed query.
    MedienordnerInfo medienordnerEinzelnLaden(int id, QString* fehler = nullptr);
    // The direct subfolders (negative: the top level), by name ignoring the case of a to z.
    QList<MedienordnerInfo> medienordnerLaden(int elternId, QString* fehler = nullptr);
    // Every folder, by name ignoring the case of a to z.
    QList<MedienordnerInfo> medienordnerAlleLaden(QString* fehler = nullptr);

    // --- Keywords and content groups (schlagwoerter.cpp) --------------------
    // Keywords are compared exactly and never deleted; the content groups
    // are a fixed list. The writes report a failure through `fehler`.
    //
    // The keyword's id, created when missing; 0 when it cannot be created.
    [[nodiscard]] int tagSicherstellen(const QString& name);
    // Every keyword in plain code order.
    QStringList alleTags();
    // Replaces the object's keyword links with `tags`, all or nothing.
    [[nodiscard]] bool medienobjektTagsSetzen(int medienobjektId, const QStringList& tags, QString* fehler = nullptr);
    // Every content group, most important first.
    QStringList alleInhaltsgruppen();
    // Replaces the object's group links (the "Notfall" link included); names
    // that are no group are skipped. All or nothing.
    [[nodiscard]] bool medienobjektInhaltsgruppenSetzen(int medienobjektId, const QStringList& gruppen,
                                                        QString* fehler = nullptr);
    // Both of the above in one transaction: keywords and groups are stored
    // together or not at all.
    [[nodiscard]] bool medienobjektZuordnungSetzen(int medienobjektId, const QStringList& tags,
                                                   const QStringList& gruppen,
                                                   QString* fehler = nullptr);

    // --- Watched library folders (bibliotheksquellen.cpp) -------------------
    // Ordered by path in plain code order.
    QList<BibliotheksQuelle> bibliotheksQuellen(QString* fehler = nullptr);
    // Stores the trimmed path; a folder already listed (compared in clean
    // form, backslashes counting as separators) gives its id and writes
    // nothing. A blank path fails with "Leerer Pfad.".
    [[nodiscard]] int bibliotheksQuelleHinzufuegen(const QString& pfad, QString* fehler = nullptr);
    [[nodiscard]] bool bibliotheksQuelleEntfernen(int id, QString* fehler = nullptr);
    [[nodiscard]] bool bibliotheksQuelleAktivSetzen(int id, bool aktiv, QString* fehler = nullptr);

    // --- Favourite folders of the file-system browser (favoriten.cpp) -------
    // In list order.
    QList<FavoritInfo> favoritenLaden(QString* fehler = nullptr);
    // Appends after the last place; a path already listed (exact text) fails.
    [[nodiscard]] int favoritHinzufuegen(const QString& pfad, QString* fehler = nullptr);
    // The others keep their places, gaps included.
    [[nodiscard]] bool favoritEntfernen(int id, QString* fehler = nullptr);

    // --- Playlists (playlists.cpp) ------------------------------------------
    // Names and times are stored as passed; an empty time-window text and a
    // negative background id are stored as NULL. Deleting a playlist takes
    // its entries along.
    [[nodiscard]] int playlistErstellen(const QString& name, QString* fehler = nullptr);
    [[nodiscard]] bool playlistUmbenennen(int id, const QString& name, QString* fehler = nullptr);
    [[nodiscard]] bool playlistLoeschen(int id, QString* fehler = nullptr);
    [[nodiscard]] bool playlistLoopSetzen(int id, bool an, QString* fehler = nullptr);
    [[nodiscard]] bool playlistAutomatischeWiedergabeSetzen(int id, bool an, QString* fehler = nullptr);
    [[nodiscard]] bool playlistZeitfensterSetzen(int id, const QString& start, const QString& ende,
                                                 QString* fehler = nullptr);
    [[nodiscard]] bool playlistZeitfensterAutomatikSetzen(int id, bool an, QString* fehler = nullptr);
    [[nodiscard]] bool playlistHintergrundMedienobjektSetzen(int id, int medienobjektId, QString* fehler = nullptr);
    // -1 for none, for a missing playlist and on failure.
    int playlistHintergrundMedienobjekt(int id, QString* fehler = nullptr);
    // Whether a still image, document or Bible text waits without a display
    // time, which would halt automatic playback there.
    bool playlistHatFehlendeAnzeigedauer(int id, QString* fehler = nullptr);
    // Oldest first.
    QList<PlaylistInfo> playlistsLaden(QString* fehler = nullptr);

    // --- Playlist entries (playlisteintraege.cpp) ---------------------------
    // New rows go after the highest position: a media entry to 1 in an empty
    // playlist, an outline row to 0. Positions only order the rows; removing
    // one leaves a gap until the next renumbering.
    QList<PlaylistEintrag> playlistEintraegeLaden(int playlistId, QString* fehler = nullptr);
    [[nodiscard]] int playlistEintragHinzufuegen(int playlistId, int medienobjektId, QString* fehler = nullptr);
    // `art` is "trennlinie" or "platzhalter"; an empty label or colour key is
    // stored as NULL. A colour key that is not one of PlatzhalterFarben's
    // fails with "Unbekannte Textfarbe: %1" and writes nothing.
    [[nodiscard]] int playlistGliederungHinzufuegen(int playlistId, const QString& art, const QString& beschriftung,
                                                    QString* fehler = nullptr, const QString& textfarbe = QString());
    [[nodiscard]] bool playlistEintragEntfernen(int eintragId, QString* fehler = nullptr);
    // 0 and below store NULL: shown until switched by hand.
    [[nodiscard]] bool playlistEintragAnzeigedauerSetzen(int eintragId, double sekunden, QString* fehler = nullptr);
    // Trimmed; nothing left stores NULL.
    [[nodiscard]] bool playlistEintragEigenerNameSetzen(int eintragId, const QString& text, QString* fehler = nullptr);
    // Untrimmed; an empty text stores NULL.
    [[nodiscard]] bool playlistEintragNotizSetzen(int eintragId, const QString& text, QString* fehler = nullptr);
    QString playlistEintragNotiz(int eintragId, QString* fehler = nullptr);
    // Untrimmed; an empty text stays an empty text.
    [[nodiscard]] bool playlistEintragBeschriftungSetzen(int eintragId, const QString& text, QString* fehler = nullptr);
    // An empty key stores NULL; an unknown key fails as when appending.
    [[nodiscard]] bool playlistEintragTextfarbeSetzen(int eintragId, const QString& textfarbe,
                                                      QString* fehler = nullptr);
    // Numbers the listed rows 1 ... n in list order, all or none.
    [[nodiscard]] bool playlistEintraegePositionenSetzen(const QList<int>& eintragIds, QString* fehler = nullptr);

    // --- Memory verses (goldeneverse.cpp, goldenerversdarstellung.cpp) ---
    // The default record (not a memory verse) for a missing row or a failed query.
    GoldenerVersEinstellungen goldenerVersEinstellungen(int versauswahlId, QString* fehler = nullptr);
    // Marks the selection and stores mode, final step, first letters and
    // collection (NULL below 0) as given; `referenz_mitlernen` is left alone.
    [[nodiscard]] bool goldenerVersMarkieren(int versauswahlId, const GoldenerVersEinstellungen& einstellungen,
                                             QString* fehler = nullptr);
    // Only the mark goes; the settings stay for a later marking.
    [[nodiscard]] bool goldenerVersEntfernen(int versauswahlId, QString* fehler = nullptr);
    [[nodiscard]] bool goldenerVersReferenzMitlernenSetzen(int versauswahlId, bool wert, QString* fehler = nullptr);
    // The name as given; -1 on failure.
    [[nodiscard]] int goldenerVersSammlungErstellen(const QString& name, QString* fehler = nullptr);
    // (id, name) by name.
    QList<std::pair<int, QString>> goldenerVersSammlungenLaden(QString* fehler = nullptr);
    // A negative collection id lists every memory verse; one row per media
    // object, one with id -1 for a selection without any.
    QList<GoldenerVersInfo> goldeneVerseLaden(int sammlungId, QString* fehler = nullptr);
    // The defaults for a missing row or a failed query.
    GoldenerVersDarstellung goldenerVersDarstellung(QString* fehler = nullptr);
    [[nodiscard]] bool goldenerVersDarstellungSetzen(const GoldenerVersDarstellung& darstellung,
                                                     QString* fehler = nullptr);

    // --- Bible translations (bibeltexte.cpp) --------------------------------
    // Writers for the import; none opens a transaction of its own.
    [[nodiscard]] int bibeltextWerkEinfuegen(const QString& titel, const QString& sprache,
                                             const QString& quelldateiPfad,
                                             const QString& rechteinfo, QString* fehler = nullptr);
    [[nodiscard]] bool bibeltextWerkAktualisieren(int werkId, const QString& titel, const QString& sprache,
                                                  const QString& rechteinfo, QString* fehler = nullptr);
    // "englisch" or "standard".
    [[nodiscard]] bool werkZaehlungSetzen(int werkId, const QString& zaehlung, QString* fehler = nullptr);
    [[nodiscard]] int buchEinfuegen(int werkId, int standardBuchnummer, const QString& name, int reihenfolgeIndex,
                                    QString* fehler = nullptr);
    [[nodiscard]] int kapitelEinfuegen(int buchId, int kapitelnummer, QString* fehler = nullptr);
    [[nodiscard]] int versEinfuegen(int kapitelId, int versnummer, const QString& text, QString* fehler = nullptr);
    // Stores the verses in order, many to a statement; where a statement is
    // refused (a verse number twice in a chapter), its verses go one by one,
    // so that each is kept or refused as `versEinfuegen` would. False when
    // any was refused; `fehler` then holds the last refusal.
    [[nodiscard]] bool verseEinfuegen(const QList<NeuerVers>& verse, QString* fehler = nullptr);
    // An import inside one transaction stores its verses without the
    // full-text index (`ausgesetzt` says whether it was kept up verse by
    // verse) and then enters the whole translation at once.
    [[nodiscard]] bool versVolltextAussetzen(bool* ausgesetzt, QString* fehler = nullptr);
    [[nodiscard]] bool versVolltextNachtragen(int werkId, QString* fehler = nullptr);
    // A number of 0 or less is stored as NULL, each on its own.
    [[nodiscard]] bool versAlternativeNummerierungSetzen(int versId, int anzeigeKapitel, int anzeigeVers,
                                                         QString* fehler = nullptr);
    // Replaces an earlier redirection of the same standard position.
    [[nodiscard]] bool versKonkordanzEintragen(int werkId, int standardBuch, int standardKapitel, int standardVers,
                                               int zielKapitel, int zielVers, QString* fehler = nullptr);
    [[nodiscard]] bool konkordanzEntfernen(int werkId, int standardBuchnummer, QString* fehler = nullptr);
    // Exact, case-sensitive; -1 without an error text when none has it.
    int bibeltextWerkIdVonKuerzel(const QString& kuerzel, QString* fehler = nullptr);
    // Empty for a missing row, NULL or a failed query.
    QString werkZaehlung(int werkId);
    int bibeltextWerkVerwendungen(int werkId);
    int geparkteWerkbezuegeAnzahl();

    // --- Reading Bible texts (bibeltextlesen.cpp) ---------------------------
    QList<BibeltextWerkInfo> bibeltextWerkeLaden(QString* fehler = nullptr);
    QList<BuchInfo> buecherLaden(int werkId, QString* fehler = nullptr);
    QList<int> kapitelnummernLaden(int werkId, int standardBuchnummer, QString* fehler = nullptr);
    QList<int> anzeigeKapitelnummernLaden(int werkId, int standardBuchnummer, QString* fehler = nullptr);
    QList<VersInfo> verseLaden(int werkId, int standardBuchnummer, int kapitelnummer, QString* fehler = nullptr);
    QList<AnzeigeVersInfo> anzeigeVerseLaden(int werkId, int standardBuchnummer, int anzeigeKapitel,
                                             QString* fehler = nullptr);
    // The first display chapter that holds a verse of the stored chapter
    // (a stored chapter may be spread over several); 0 when none does or the
    // query fails. Reads numbers only, never verse texts.
    int anzeigeKapitelVonKapitel(int werkId, int standardBuchnummer, int kapitelnummer, QString* fehler = nullptr);
    // At most 200 hits in book, chapter, verse and abbreviation order.
    QList<VersSucheErgebnis> versVolltextSuchen(int werkId, const QString& suchtext, bool alleWerke,
                                                QString* fehler = nullptr);

    // --- Renumbering a translation (bibeltextumnummerierung.cpp) ------------
    // Puts moved verses on their standard position and keeps their former one
    // as display numbering; no transaction of its own.
    [[nodiscard]] bool versKoordinatenUmschreiben(int werkId, const QList<Versabbildung>& abbildungen,
                                                  QString* fehler = nullptr);

    // --- Chapter locks and verse look-up (bibeltextsperren.cpp) -------------
    [[nodiscard]] bool sperrkapitelVermerken(int werkId, int buch, int kapitel, const QString& befund,
                                             QString* fehler = nullptr);
    [[nodiscard]] bool zuordnungsluckeVermerken(int werkId, int buch, const QString& befund, QString* fehler = nullptr);
    QList<Kapitelsperre> sperrkapitelLaden(int werkId);
    QList<std::pair<int, QString>> zuordnungsluecken(int werkId);
    // The cached locks as (book, chapter), (book, 0) for a whole book. The
    // reference is valid until the cache changes.
    const QSet<std::pair<int, int>>& zuordnungsluckenFuer(int werkId) const;
    QList<Kapitelumfang> bibeltextStrukturLaden(int werkId, QString* fehler = nullptr);
    // Per book, the chapters the translation's redirections touch.
    QHash<int, QSet<int>> konkordanzKapitel(int werkId);
    // Direct: a stored position, read as it is. Otherwise a standard position:
    // redirection first, then the locks, then the direct read.
    QString versTextLaden(int werkId, const VersKoordinate& koordinate, QString* fehler = nullptr,
                          bool* gesperrt = nullptr, bool direkt = false);
    // False when a stored position has no trustworthy standard position.
    bool standardKoordinateVon(int werkId, const VersKoordinate& position, VersKoordinate* standard = nullptr);

    // --- Verse selections (versauswahl.cpp) ---------------------------------
    // A display time of 0 or less is stored as NULL.
    [[nodiscard]] int versauswahlErstellen(double anzeigedauerSekunden, QString* fehler = nullptr);
    [[nodiscard]] bool versauswahlKoordinateHinzufuegen(int versauswahlId, const VersKoordinate& koordinate,
                                                        int reihenfolge,
                                                        QString* fehler = nullptr);
    [[nodiscard]] bool versauswahlWerkHinzufuegen(int versauswahlId, int werkId, int reihenfolge,
                                                  QString* fehler = nullptr);
    QList<VersKoordinate> versauswahlKoordinatenLaden(int versauswahlId, QString* fehler = nullptr);
    QStringList versauswahlWerkKuerzelLaden(int versauswahlId, QString* fehler = nullptr);
    // Writes the out-parameters only when both a position and a translation exist.
    bool versauswahlErstePosition(int versauswahlId, int* buch = nullptr, int* kapitel = nullptr, int* vers = nullptr,
                                  int* werkId = nullptr, QString* fehler = nullptr);
    // False when the chapter has no verses or the query fails.
    bool kapitelVersumfang(int werkId, int standardBuchnummer, int kapitelnummer, int* niedrigster = nullptr,
                           int* hoechster = nullptr);
    // The chapter and verse under which the translation shows the verse.
    bool anzeigeKoordinateVon(int werkId, const VersKoordinate& koordinate, bool direkt,
                              VersKoordinate* anzeige = nullptr);
    // One block per linked translation that has text, in link order.
    QList<VersAnzeige> versauswahlAufloesen(int versauswahlId, QString* fehler = nullptr);
    // Why a verse selection shows no text (see VersauswahlLeerGrund). Read
    // failures count as missing rows; there is no error text.
    VersauswahlLeerGrund versauswahlLeerGrund(int versauswahlId);

    // --- Competitions (wettbewerbe.cpp, wettbewerbdarstellung.cpp, wettbewerbfreigabe.cpp) ---
    // Values are written as given: texts never as NULL, picture ids below 0
    // as NULL, flags as 0 or 1, nothing trimmed or clamped (ranges are the
    // callers' business). Updates and deletes of an id without a row succeed;
    // a load of a missing competition gives the default record (id -1)
    // without error text. Deletes take the dependent rows along.
    //
    // Oldest first.
    QList<WettbewerbInfo> wettbewerbeLaden(QString* fehler = nullptr);
    WettbewerbInfo wettbewerbLaden(int id, QString* fehler = nullptr);
    // The own look, its switch and the file path keep their column defaults
    // (the record's values are ignored until `wettbewerbAktualisieren`).
    [[nodiscard]] int wettbewerbErstellen(const WettbewerbInfo& wettbewerb, QString* fehler = nullptr);
    [[nodiscard]] bool wettbewerbAktualisieren(const WettbewerbInfo& wettbewerb, QString* fehler = nullptr);
    [[nodiscard]] bool wettbewerbLoeschen(int id, QString* fehler = nullptr);
    // Teams and tasks by `reihenfolge`, then id.
    QList<WettbewerbTeamInfo> wettbewerbTeamsLaden(int wettbewerbId, QString* fehler = nullptr);
    [[nodiscard]] int wettbewerbTeamErstellen(const WettbewerbTeamInfo& team, QString* fehler = nullptr);
    // Never moves the team to another competition.
    [[nodiscard]] bool wettbewerbTeamAktualisieren(const WettbewerbTeamInfo& team, QString* fehler = nullptr);
    [[nodiscard]] bool wettbewerbTeamLoeschen(int teamId, QString* fehler = nullptr);
    QList<WettbewerbAufgabeInfo> wettbewerbAufgabenLaden(int wettbewerbId, QString* fehler = nullptr);
    [[nodiscard]] int wettbewerbAufgabeErstellen(const WettbewerbAufgabeInfo& aufgabe, QString* fehler = nullptr);
    [[nodiscard]] bool wettbewerbAufgabeAktualisieren(const WettbewerbAufgabeInfo& aufgabe, QString* fehler = nullptr);
    [[nodiscard]] bool wettbewerbAufgabeLoeschen(int aufgabeId, QString* fehler = nullptr);
    // Every mark of the competition's teams, in no defined order.
    QList<WettbewerbErledigtInfo> wettbewerbErledigtLaden(int wettbewerbId, QString* fehler = nullptr);
    // Moves the team's mark for the task one step: open -> shown (sofort) or
    // held back; shown -> open (sofort) or removal pending; held back ->
    // open; removal pending -> shown.
    [[nodiscard]] bool wettbewerbErledigtUmschalten(int teamId, int aufgabeId, bool sofort, QString* fehler = nullptr);
    // Releases what is held back for one team (a negative id: every team of
    // the competition), all or nothing. The net points that became visible;
    // 0 when nothing was held back and on failure.
    [[nodiscard]] int wettbewerbFreigeben(int wettbewerbId, int teamId, QString* fehler = nullptr);
    // By ascending `punkte_von`.
    QList<WettbewerbSoundInfo> wettbewerbSoundsLaden(int wettbewerbId, QString* fehler = nullptr);
    [[nodiscard]] int wettbewerbSoundErstellen(const WettbewerbSoundInfo& sound, QString* fehler = nullptr);
    [[nodiscard]] bool wettbewerbSoundLoeschen(int soundId, QString* fehler = nullptr);
    // The central look of the settings row; the record defaults without the
    // row or on failure.
    WettbewerbDarstellung wettbewerbDarstellungVorgabe(QString* fehler = nullptr);
    [[nodiscard]] bool wettbewerbDarstellungVorgabeSetzen(const WettbewerbDarstellung& darstellung,
                                                          QString* fehler = nullptr);
    // The competition's own look when it overrides, else the central look.
    WettbewerbDarstellung wettbewerbDarstellungAufloesen(int wettbewerbId, QString* fehler = nullptr);
    // Percent of the standard size of the operator's points area; 100 for a
    // stored value of 0 or below, without the row and on failure.
    int wettbewerbBedienSkalierung(QString* fehler = nullptr);
    [[nodiscard]] bool wettbewerbBedienSkalierungSetzen(int prozent, QString* fehler = nullptr);
    // --- Songbooks (liederbuecher.cpp, lieder.cpp, liedabschnitte.cpp, liedsuche.cpp, liedauswahl.cpp) ---
    // Songbooks hold songs, songs hold sections; deleting a book or song takes
    // what it holds along, and deleting a section removes it from every song
    // selection. Loaders read NULL texts as empty ones. Song numbers are only
    // shown and sorted by: NULL (-1) when none, never unique.
    //
    // An empty info or path is stored as NULL; the new id, or -1.
    [[nodiscard]] int liederbuchErstellen(const QString& titel, const QString& info, const QString& quelldateiPfad,
                                          bool manuellErstellt, QString* fehler = nullptr);
    [[nodiscard]] bool liederbuchLoeschen(int id, QString* fehler = nullptr);
    // Stores the language normalised: anything but "de", "ru" and "gemischt"
    // becomes the empty text (not set). Stored labels are not touched here.
    [[nodiscard]] bool liederbuchSpracheSetzen(int id, const QString& sprache, QString* fehler = nullptr);
    // Normalised; empty for a missing book and on failure.
    QString liederbuchSprache(int id, QString* fehler = nullptr);
    // By title, case-sensitive (upper-case titles first).
    QList<LiederbuchInfo> liederbuecherLaden(QString* fehler = nullptr);
    // Brings every stored label of the book into the book's language, all or
    // none: the number of labels changed, 0 when none had to change or the
    // book has no language, -1 on failure with nothing changed.
    [[nodiscard]] int liederbuchKennungenKorrigieren(int liederbuchId, QString* fehler = nullptr);

    // A negative number and an empty category are stored as NULL, the rights
    // line trimmed (never NULL). The position is the caller's: the number of
    // songs already in the book for a new last song.
    [[nodiscard]] int liedErstellen(int liederbuchId, const LiedInfo& lied, QString* fehler = nullptr);
    // Never moves the song to another book or position.
    [[nodiscard]] bool liedAktualisieren(int liedId, const LiedInfo& lied, QString* fehler = nullptr);
    [[nodiscard]] bool liedLoeschen(int liedId, QString* fehler = nullptr);
    // In book order.
    QList<LiedInfo> liederLaden(int liederbuchId, QString* fehler = nullptr);
    // One more than the book's highest number; 1 for a book without numbered
    // songs and on failure.
    int naechsteFreieLiednummer(int liederbuchId, QString* fehler = nullptr);
    // Appends a copy with all sections to the target book: a numbered song
    // gets the target's next free number, a copy within its own book the
    // title "<title> (Kopie)". The id of the copy, or -1 (nothing is left
    // behind when a section cannot be copied).
    [[nodiscard]] int liedKopieren(int liedId, int zielLiederbuchId, QString* fehler = nullptr);

    // An empty label is stored as NULL, a null text as the empty text. A
    // second section with the same order number in one song fails.
    [[nodiscard]] bool liedAbschnittErstellen(int liedId, const LiedAbschnittInfo& abschnitt,
                                              QString* fehler = nullptr);
    // In order; a section's order number is its position in this list.
    QList<LiedAbschnittInfo> liedAbschnitteLaden(int liedId, QString* fehler = nullptr);
    // Replaces all sections with those parsed from the song text, all or
    // none. Every song selection of the song loses its sections.
    [[nodiscard]] bool liedAbschnitteErsetzen(int liedId, const QString& liedtext, QString* fehler = nullptr);
    // What the song editor stores in one transaction: the song created in
    // `liederbuchId` (when `liedId` < 0) or updated, and its sections
    // replaced from `liedtext`. The song's id, or -1 with nothing stored;
    // `textGescheitert` then tells whether the sections failed.
    [[nodiscard]] int liedSpeichern(int liedId, int liederbuchId, const LiedInfo& lied, const QString& liedtext,
                                    QString* fehler = nullptr, bool* textGescheitert = nullptr);
    // The song as editable text: blocks of label line and text, one empty
    // line between them; the form liedAbschnitteErsetzen reads back.
    QString liedVollstaendigerText(int liedId, QString* fehler = nullptr);

    // The usable categories of one book (negative id: of all books), case
    // ignored for a to z in the order; blank and number-only texts left out.
    QStringList liedKategorienLaden(int liederbuchId, QString* fehler = nullptr);
    QStringList liedKategorienAlleLaden(QString* fehler = nullptr);
    // Songs of all books whose title, number or any section contains the
    // term (case ignored for a to z only; % and _ act as wildcards), one hit
    // per song, at most 200 by title. With `nachKategorie` only the songs of
    // that category, or for an empty category the songs without one. A blank
    // term finds nothing without asking the database.
    QList<LiedSucheErgebnis> liederVolltextSuchen(const QString& suchbegriff, bool nachKategorie,
                                                  const QString& kategorie, QString* fehler = nullptr);

    // Song selections: what a playlist entry of the kind liedtext holds of a
    // song. Created once and filled once; they shrink only when sections go.
    //
    // A duration of 0 or less (or not a number) is stored as NULL.
    [[nodiscard]] int liedauswahlErstellen(double anzeigedauerSekunden, QString* fehler = nullptr);
    [[nodiscard]] bool liedauswahlAbschnittHinzufuegen(int liedauswahlId, int liedAbschnittId, int reihenfolge,
                                                       QString* fehler = nullptr);
    // Song and order number of the selection's first section; false for an
    // empty selection (no error text) and on failure. The out-values are
    // written only on success.
    bool liedauswahlErstePosition(int liedauswahlId, int* liedId = nullptr, int* abschnittReihenfolge = nullptr,
                                  QString* fehler = nullptr);
    // The order numbers of the selected sections within their song, in
    // selection order; empty for an empty selection and on failure.
    QList<int> liedauswahlAbschnittsIndizesLaden(int liedauswahlId, QString* fehler = nullptr);
    // One record per selected section, counting the song's stored sections;
    // no rights line.
    QList<LiedAbschnittAnzeige> liedauswahlAufloesen(int liedauswahlId, QString* fehler = nullptr);

    // Look-ups by exact, case-sensitive title, with which a playlist file
    // finds a song on another computer; with several equal titles the first
    // row found wins.
    bool liedUndLiederbuchTitelLaden(int liedId, QString* liederbuchTitel = nullptr, QString* liedTitel = nullptr,
                                     QString* fehler = nullptr);
    int liederbuchIdVonTitel(const QString& titel, QString* fehler = nullptr);
    int liedIdVonTitelImLiederbuch(int liederbuchId, const QString& titel, QString* fehler = nullptr);
    // The ids of the song's sections in order.
    QList<int> liedAbschnittIdsLaden(int liedId, QString* fehler = nullptr);
    // --- Appointments (kalenderereignisse.cpp) ------------------------------
    // Start and end are stored as Qt's ISO text (local times without suffix);
    // empty optional texts are stored as NULL and load as empty texts. Each
    // operation is one statement. A missing row is no failure: loading gives
    // id -1, updating or deleting it changes nothing and succeeds. Deleting
    // takes the appointment's media objects and overview entries along.
    KalenderEreignisInfo kalenderereignisLaden(int id, QString* fehler = nullptr);
    // Ascending by stored start text, rows of equal start by id.
    QList<KalenderEreignisInfo> kalenderereignisseLaden(QString* fehler = nullptr);
    // The record's id and creation time are ignored.
    [[nodiscard]] int kalenderereignisErstellen(const KalenderEreignisInfo& ereignis, QString* fehler = nullptr);
    // Overwrites every column but the creation time, the external and series
    // ones too: empty ones turn the row into an own appointment.
    [[nodiscard]] bool kalenderereignisAktualisieren(int id, const KalenderEreignisInfo& ereignis,
                                                     QString* fehler = nullptr);
    [[nodiscard]] bool kalenderereignisLoeschen(int id, QString* fehler = nullptr);

    // Calendar display settings, read and written whole (settings_kalender.cpp).
    // Reading falls back to the defaults on a failed query or a missing row;
    // both directions clamp numbers and map unknown words to the default word.
    KalenderAnzeigeEinstellungen kalenderEinstellungen(QString* fehler = nullptr);
    [[nodiscard]] bool kalenderEinstellungenSetzen(const KalenderAnzeigeEinstellungen& e, QString* fehler = nullptr);
    // --- Health of the catalogue file (zustandspruefung.cpp) ----------------
    // SQLite's quick check of the open file: "ok" for a sound file, else its
    // first finding (or the driver's text when the check itself fails). Only
    // SQLite's own finding of damage counts as one: when the check could not
    // run for another reason (a lock held elsewhere, a read error),
    // `nichtLesbar` is set and the text is the driver's.
    QString schnellpruefung(bool* nichtLesbar = nullptr);
    // Whether a write of this catalogue that failed with `art` failed for
    // want of room. SQLITE_FULL may also stand for a damaged page, and the
    // rollback of a large write (an import) gives back what it took, so that
    // the disk has room again by the time anyone looks: a full code counts
    // where the disk is short of room now or, failing that, where the
    // catalogue is sound. A failed file access or an unexplained failure
    // counts only where a test write in the data folder fails; a lock,
    // damage or a write protection never.
    bool schreibfehlerVoll(Sqlitefehler::Art art);
    // Whether the open file holds anything the user made: media objects,
    // playlists, songs, Bible texts and the other rows of the user's tables.
    // Settings, seed rows, run and playback logs do not count.
    bool enthaeltNutzerdaten();
    // The same question for a file that is not open, read without writing
    // anything to it; false for a file that cannot be read.
    static bool dateiEnthaeltNutzerdaten(const QString& pfad);
    // The names of the tables the schema resource creates.
    static QStringList schemaTabellen();

    // --- Parking, reconnecting and repairing Bible references (bibeltextparken.cpp, bibelreparaturen.cpp) ---
    // Parks the translation's selection links and parallel place, then
    // deletes it, all or nothing. True for an id without a row.
    [[nodiscard]] bool bibeltextWerkLoeschen(int werkId, QString* fehler = nullptr);
    // The number of selection links restored; 0 on failure. Uses a
    // transaction of its own only when none is open.
    [[nodiscard]] int geparkteWerkbezuegeWiederverbinden(int werkId, KuerzelHerkunft herkunft,
                                                         QString* fehler = nullptr);
    // Stores the abbreviation (empty: none) and reconnects with its origin.
    [[nodiscard]] bool bibeltextWerkKuerzelSetzen(int werkId, const QString& kuerzel, QString* fehler = nullptr,
                                                  KuerzelHerkunft herkunft = KuerzelHerkunft::Nutzer,
                                                  int* wiederverbunden = nullptr);
    // The renumbering inside a savepoint: on failure nothing of it stays.
    // Runs inside an open transaction (bibeltextumnummerierung.cpp).
    [[nodiscard]] bool versKoordinatenUmschreibenGesichert(int werkId, const QList<Versabbildung>& abbildungen,
                                                           QString* fehler = nullptr);
    // Start-up repairs; each logs what it changed to the operations log.
    [[nodiscard]] bool altfaelleParken(QString* fehler = nullptr);
    [[nodiscard]] bool konkordanzUndSperrenAbgleichen(QString* fehler = nullptr);
    [[nodiscard]] bool buchsperrenAufKapitelVerkleinern(QString* fehler = nullptr);
    // --- Stored media paths (medienpfade.cpp) -------------------------------
    // Every non-empty stored media path, whatever the object's kind or
    // playlist flag: exactly the paths medienobjektIdAnhandPfad finds, read
    // at once because the path column has no index. Empty on failure.
    QSet<QString> medienobjektPfadeLaden(QString* fehler = nullptr);
    // --- Appointment selections (kalenderauswahl.cpp) ----------------------
    // A new selection of the given appointments in list order (duplicates
    // give a second entry); -1 with "Keine Termine ausgewählt." for an empty
    // list, -1 with the driver's text on failure.
    [[nodiscard]] int kalenderauswahlErstellen(const QList<int>& ereignisIds, QString* fehler = nullptr);
    // The member appointments in stored order; deleted ones are left out.
    QList<KalenderEreignisInfo> kalenderauswahlLaden(int auswahlId, QString* fehler = nullptr);

    // --- Announcements and time entries (vermeldungen.cpp, zeiteintraege.cpp) ---
    // One statement each. A missing row is no failure: loading an
    // announcement gives id -1 and leaves the error text alone, loading a
    // time entry gives the default record and an empty error text; updating
    // or deleting a missing id changes nothing and succeeds. Deleting takes
    // the media objects pointing to the row (and their playlist entries)
    // along. Both lists are newest first.
    VermeldungInfo vermeldungLaden(int id, QString* fehler = nullptr);
    QList<VermeldungInfo> vermeldungenLaden(QString* fehler = nullptr);
    [[nodiscard]] int vermeldungErstellen(const QString& titel, const QString& text, QString* fehler = nullptr);
    [[nodiscard]] bool vermeldungAktualisieren(int id, const QString& titel, const QString& text,
                                               QString* fehler = nullptr);
    [[nodiscard]] bool vermeldungLoeschen(int id, QString* fehler = nullptr);
    Zeiteintrag zeiteintragLaden(int id, QString* fehler = nullptr);
    QList<Zeiteintrag> zeiteintraegeLaden(QString* fehler = nullptr);
    // The record's id is ignored; the target time is stored as "HH:mm" and a
    // duration below 1 as 1.
    [[nodiscard]] int zeiteintragErstellen(const Zeiteintrag& eintrag, QString* fehler = nullptr);
    // The row is the record's id.
    [[nodiscard]] bool zeiteintragAktualisieren(const Zeiteintrag& eintrag, QString* fehler = nullptr);
    [[nodiscard]] bool zeiteintragLoeschen(int id, QString* fehler = nullptr);

    // --- Songbook of a song (lieder.cpp) ------------------------------------
    // The id of the songbook that holds the song; -1 for an unknown song and
    // on failure.
    int liederbuchIdVonLied(int liedId, QString* fehler = nullptr);

    // --- Storing a selection in a translation's numbering (versauswahl.cpp) ---
    // Where the translation keeps the verse of a standard position, read as
    // versTextLaden reads it (its redirection first); false where that read
    // finds no text, a locked chapter included.
    bool versauswahlStelleIn(int werkId, const VersKoordinate& standard, VersKoordinate* gespeichert = nullptr);
    // --- Live sources (livequellen.cpp) --------------------------------------
    // One statement each. Creating ignores the record's id and gives the new
    // row's id (-1 on failure); updating writes the row of the record's id.
    // A missing row is no failure: loading gives id -1 and leaves the error
    // text alone, updating or deleting it changes nothing and succeeds.
    // Deleting takes the media objects pointing to the row and their
    // playlist entries along. The list is in SQLite's order of the names.
    [[nodiscard]] int livequelleErstellen(const LiveQuelleInfo& quelle, QString* fehler = nullptr);
    [[nodiscard]] bool livequelleAktualisieren(const LiveQuelleInfo& quelle, QString* fehler = nullptr);
    [[nodiscard]] bool livequelleLoeschen(int id, QString* fehler = nullptr);
    LiveQuelleInfo livequelleLaden(int id, QString* fehler = nullptr);
    QList<LiveQuelleInfo> livequellenLaden(QString* fehler = nullptr);

private:
    // --- Verse-selection helpers (versauswahl.cpp) ---------------------------
    // The linked translation ids in link order; false when the query fails.
    bool versauswahlWerkeLaden(int versauswahlId, QList<int>& werke, QString* fehler);
    // --- Verse look-up helpers (bibeltextsperren.cpp) -----------------------
    // Where a translation keeps the verse of a standard position, when a
    // redirection says so; `ziel` keeps the book. A failed read counts as none.
    bool umleitungLesen(int werkId, const VersKoordinate& standard, VersKoordinate& ziel);
    // The look-up of versTextLaden that also gives, when the verse is there,
    // the position under which the translation shows it (as
    // anzeigeKoordinateVon would), from the same read.
    QString versLesen(int werkId, const VersKoordinate& koordinate, bool direkt, bool* gesperrt,
                      VersKoordinate* anzeige, QString* fehler);
    void verbindungSchliessen();
    // A prepared statement kept for the life of the connection, for reads on
    // hot paths (one key press asks for every action's key). Callers bind,
    // execute, read and then call finish().
    QSqlQuery& vorbereitet(const QString& sql);
    // Walks the columns of `tabelle` and returns the row of `spalte` (name
    // compared ignoring case) as {found, notNull}.
    std::pair<bool, bool> spalteSuchen(const QString& tabelle, const QString& spalte);
    // Opening: a file with tables of which none is one of the schema's.
    static bool istFremdeDatei(const QStringList& tabellen);
    // Opening: a write that is rolled back at once; false with the reason
    // (read-only, busy, damaged) when the file cannot be written.
    bool schreibprobe(QString* fehler);
    // A migration step failed while opening: its texts carry no code, so
    // the file is asked. Damage when SQLite's quick check finds any (or
    // fails with a code of damage), else the code of the failing check, else
    // `Sonstiges`.
    void fehlerartNachMigration();
    // The read-only text for a database file or its folder that cannot be
    // written, or nothing.
    static std::optional<QString> schreibschutzText(const QString& pfad);

    // --- Settings row helpers (settings.cpp) ------------------------------
    // The one pair behind every settings accessor. `spalte` names a row of the
    // settings table (einstellungstabelle.cpp), which fixes the column's
    // fallback and rules; the SQL text receives only the table's own column
    // names, and a name the table lacks is refused.
    // The getter's value: its fallback on a failed query (error text into
    // `fehler` unless the row keeps quiet) or a missing row.
    QVariant einstellungWertLesen(const char* spalte, QString* fehler);
    // Checks the closed set, normalises as the row says, writes one column.
    bool einstellungWertSchreiben(const char* spalte, const QVariant& wert, QString* fehler);
    // Several columns in one statement: converted as the rows say (without
    // the getters' fallbacks); nothing on a failed query or a missing row.
    std::optional<QVariantList> einstellungenLesen(const QList<const char*>& spalten, QString* fehler);
    // Several columns in one statement, all or none; any refused value
    // stops the write before it runs.
    bool einstellungenSchreiben(const QList<std::pair<const char*, QVariant>>& werte, QString* fehler);
    // A record read or written whole, in one statement: the table's rows
    // tied to members of the record type `typ`. Read, `satz` keeps its
    // defaults on a failed query or a missing row.
    void einstellungsSatzLesen(const std::type_info& typ, void* satz, QString* fehler);
    bool einstellungsSatzSchreiben(const std::type_info& typ, const void* satz, QString* fehler);
    template <typename Satz>
    Satz einstellungsSatz(QString* fehler)
    {
        Satz satz;
        einstellungsSatzLesen(typeid(Satz), &satz, fehler);
        return satz;
    }
    // Value rules that other families share.
    static QVariant leerAlsNull(const QString& text);
    static QVariant idOderNull(int id);

    // --- Media catalogue helpers (medienobjekte.cpp) -----------------------
    // Appends the keyword and group names of one stored object; errors leave
    // the lists as far as they were filled. For single objects only: the
    // lists load the links of all their objects in one query each.
    void zuordnungenNachladen(MediaObject& objekt);
    // The library list, of one folder (negative: the root) when `ordnerId`
    // is given, else of all folders.
    QList<MediaObject> bibliothekslisteLaden(std::optional<int> ordnerId, QString* fehler);

    // --- Link writers (schlagwoerter.cpp) ------------------------------------
    // Replace an object's links without a transaction of their own, so that
    // the insert and update of an object can write row and links in one;
    // they stop at the first failing statement and report it.
    bool tagsSchreiben(int medienobjektId, const QStringList& tags, QString* fehler);
    bool inhaltsgruppenSchreiben(int medienobjektId, const QStringList& gruppen, QString* fehler);
    // The sections of liedAbschnitteErsetzen, within the caller's transaction.
    bool liedAbschnitteSchreiben(int liedId, const QString& liedtext, QString* fehler);
    // The keyword's id, created when missing; -1 when that fails.
    int tagIdSicherstellen(const QString& name, QString* fehler);

    // Locked (standard book, chapter) pairs per Bible translation; filled and
    // dropped by the Bible storage, never by the connection code.
    mutable QHash<int, QSet<std::pair<int, int>>> lueckenCache;
    QString dateipfad;
    QSqlDatabase db;
    QString verbindungsname;
    Sqlitefehler::Art fehlerart = Sqlitefehler::Art::Keiner;
    QHash<QString, QSqlQuery> vorbereiteteAbfragen;
    std::unique_ptr<Schreibmeldung> meldekanal;
    // Playback-log rows written since the page cache was last emptied.
    int logZeilenSeitCacheFreigabe = 0;
};
