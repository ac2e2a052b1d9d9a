#pragma once

#include <QCoreApplication>
#include <QString>

// What the operator calls the rows of a catalogue table: songs, song
// sections, keywords, media … counted with the right plural in the
// interface language, and where in the program they are seen. Tables the
// operator never sees as such (counters, search data, internal state) are
// one kind, "other data".
class Datenart
{
    Q_DECLARE_TR_FUNCTIONS(Datenart)

public:
    enum class Art {
        Liederbuecher,
        Lieder,
        Liedabschnitte,
        LiedtextEintraege,
        Bibeluebersetzungen,
        Bibelbuecher,
        Kapitel,
        Bibelverse,
        BibeltextEintraege,
        KalenderEintraege,
        MerkversSammlungen,
        Vermeldungen,
        Termine,
        LiveQuellen,
        Bibliotheksordner,
        Medien,
        Inhaltsgruppen,
        SchlagwortZuordnungen,
        GruppenZuordnungen,
        UeberwachteOrdner,
        Favoriten,
        Schlagwoerter,
        Playlists,
        PlaylistEintraege,
        Zeiteintraege,
        Wettbewerbe,
        WettbewerbTeams,
        WettbewerbAufgaben,
        Einstellungen,
        Tastenbelegungen,
        Wiedergabeprotokoll,
        Weitere,
    };

    Datenart() = delete;

    // The kind of the rows of `tabelle`; a table of no kind the operator
    // knows is `Weitere`.
    static Art art(const QString& tabelle);
    // `anzahl` rows of the kind, as the operator counts them ("ein Lied",
    // "12 Lieder").
    static QString anzahl(Art art, qint64 anzahl);
    // Where the operator sees them, to follow "in"/"not in" ("in der
    // Liederliste").
    static QString ort(Art art);
};
