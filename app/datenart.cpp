/*
 * Turns a database table's name into words for the operator. A hash maps the name to a kind, and
 * the kind's number picks a row of three texts: one item, several items, and the place where they
 * are seen. Callers get the kind from `art` and pass it to `anzahl` and `ort`, which translate the
 * row's text at the time of the call. The rows must follow the order of the enum; the hash may
 * have any order.
 */
#include "app/datenart.h"

#include <QHash>

#include <limits>

namespace {

using Art = Datenart::Art;

// One of a kind, several of it (with the count as "%n"), and where the
// operator sees them.
struct Worte
{
    // Source text for a count of exactly one, without "%n", so it is translated without a number.
    // Like the other two it points to a string literal, which nobody has to free.
    const char* einzahl;
    // Used for zero and for counts above one. "%n" must stay in the text, since the translation
    // call puts the number there: `Lieder` with 12 gives "12 Lieder".
    const char* mehrzahl;
    // The whole phrase with its preposition, because the German article changes with the noun ("im
    // Liedtext", "in den Playlists"). Several kinds may share one phrase.
    const char* ort;
};

// In the order of `Datenart::Art`.
const Worte worte[] = {
        {QT_TRANSLATE_NOOP("Datenart", "ein Liederbuch"), QT_TRANSLATE_N_NOOP("Datenart", "%n Liederbücher"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liste der Liederbücher")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Lied"), QT_TRANSLATE_N_NOOP("Datenart", "%n Lieder"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liederliste")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Liedabschnitt"), QT_TRANSLATE_N_NOOP("Datenart", "%n Liedabschnitte"),
         QT_TRANSLATE_NOOP("Datenart", "im Liedtext")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Liedtext-Eintrag"), QT_TRANSLATE_N_NOOP("Datenart", "%n Liedtext-Einträge"),
         QT_TRANSLATE_NOOP("Datenart", "in den Playlists")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Bibelübersetzung"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Bibelübersetzungen"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liste der Bibelübersetzungen")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Bibelbuch"), QT_TRANSLATE_N_NOOP("Datenart", "%n Bibelbücher"),
         QT_TRANSLATE_NOOP("Datenart", "in der Bibel")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Bibelkapitel"), QT_TRANSLATE_N_NOOP("Datenart", "%n Bibelkapitel"),
         QT_TRANSLATE_NOOP("Datenart", "in der Bibel")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Bibelvers"), QT_TRANSLATE_N_NOOP("Datenart", "%n Bibelverse"),
         QT_TRANSLATE_NOOP("Datenart", "in der Bibel")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Bibeltext-Eintrag"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Bibeltext-Einträge"), QT_TRANSLATE_NOOP("Datenart", "in den Playlists")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Kalender-Eintrag"), QT_TRANSLATE_N_NOOP("Datenart", "%n Kalender-Einträge"),
         QT_TRANSLATE_NOOP("Datenart", "in den Playlists")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Merkvers-Sammlung"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Merkvers-Sammlungen"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liste der Merkvers-Sammlungen")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Vermeldung"), QT_TRANSLATE_N_NOOP("Datenart", "%n Vermeldungen"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liste der Vermeldungen")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Termin"), QT_TRANSLATE_N_NOOP("Datenart", "%n Termine"),
         QT_TRANSLATE_NOOP("Datenart", "in der Terminliste")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Live-Quelle"), QT_TRANSLATE_N_NOOP("Datenart", "%n Live-Quellen"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liste der Live-Quellen")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Bibliotheksordner"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Bibliotheksordner"), QT_TRANSLATE_NOOP("Datenart", "in der Medienbibliothek")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Medium (Bild, Video, Ton oder Dokument)"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Medien (Bilder, Videos, Töne, Dokumente)"),
         QT_TRANSLATE_NOOP("Datenart", "in der Medienbibliothek")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Inhaltsgruppe"), QT_TRANSLATE_N_NOOP("Datenart", "%n Inhaltsgruppen"),
         QT_TRANSLATE_NOOP("Datenart", "in der Medienbibliothek")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Schlagwort-Zuordnung"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Schlagwort-Zuordnungen"), QT_TRANSLATE_NOOP("Datenart", "bei den Medien")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Gruppen-Zuordnung"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Gruppen-Zuordnungen"), QT_TRANSLATE_NOOP("Datenart", "bei den Medien")},
        {QT_TRANSLATE_NOOP("Datenart", "ein überwachter Ordner"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n überwachte Ordner"), QT_TRANSLATE_NOOP("Datenart", "in der Medienbibliothek")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Favorit"), QT_TRANSLATE_N_NOOP("Datenart", "%n Favoriten"),
         QT_TRANSLATE_NOOP("Datenart", "in den Favoriten")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Schlagwort"), QT_TRANSLATE_N_NOOP("Datenart", "%n Schlagwörter"),
         QT_TRANSLATE_NOOP("Datenart", "in der Schlagwortliste")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Playlist"), QT_TRANSLATE_N_NOOP("Datenart", "%n Playlists"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liste der Playlists")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Playlist-Eintrag"), QT_TRANSLATE_N_NOOP("Datenart", "%n Playlist-Einträge"),
         QT_TRANSLATE_NOOP("Datenart", "in den Playlists")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Zeiteintrag"), QT_TRANSLATE_N_NOOP("Datenart", "%n Zeiteinträge"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liste der Zeiteinträge")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Wettbewerb"), QT_TRANSLATE_N_NOOP("Datenart", "%n Wettbewerbe"),
         QT_TRANSLATE_NOOP("Datenart", "in der Liste der Wettbewerbe")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Wettbewerbsteam"), QT_TRANSLATE_N_NOOP("Datenart", "%n Wettbewerbsteams"),
         QT_TRANSLATE_NOOP("Datenart", "in den Wettbewerben")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Wettbewerbsaufgabe"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Wettbewerbsaufgaben"), QT_TRANSLATE_NOOP("Datenart", "in den Wettbewerben")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Einstellung"), QT_TRANSLATE_N_NOOP("Datenart", "%n Einstellungen"),
         QT_TRANSLATE_NOOP("Datenart", "in den Einstellungen")},
        {QT_TRANSLATE_NOOP("Datenart", "eine Tastenbelegung"), QT_TRANSLATE_N_NOOP("Datenart", "%n Tastenbelegungen"),
         QT_TRANSLATE_NOOP("Datenart", "in den Einstellungen")},
        {QT_TRANSLATE_NOOP("Datenart", "ein Eintrag des Wiedergabeprotokolls"),
         QT_TRANSLATE_N_NOOP("Datenart", "%n Einträge des Wiedergabeprotokolls"),
         QT_TRANSLATE_NOOP("Datenart", "im Wiedergabeprotokoll")},
        {QT_TRANSLATE_NOOP("Datenart", "ein weiterer Datensatz"), QT_TRANSLATE_N_NOOP("Datenart", "%n weitere Datensätze"),
         QT_TRANSLATE_NOOP("Datenart", "unter den übrigen Daten (Zähler, Suchdaten, Zustand des Programms)")},
};
// `Weitere` has to stay the last value of the enum, because its number plus one is taken as the
// count of kinds: it is 31, so 32 rows are required. Only the number of rows is checked. Two
// swapped rows would still compile and give one kind the words of another, so a new kind needs its
// row at its own position in the enum.
static_assert(sizeof(worte) / sizeof(worte[0]) == int(Art::Weitere) + 1, "one entry per kind");

// Keys are compared exactly, case included, so "Lied" does not find "lied". A new table needs a
// line here to get words of its own; until then its rows count as `Weitere`.
const QHash<QString, Art>& arten()
{
    // Filled on the first call and shared afterwards; the language guarantees a single
    // construction even with several threads. "einstellungen" and "anzeigeprofil" lead to the same
    // kind, so a kind cannot always be traced back to one table.
    static const QHash<QString, Art> tabelle{
            {QStringLiteral("liederbuch"), Art::Liederbuecher},
            {QStringLiteral("lied"), Art::Lieder},
            {QStringLiteral("lied_abschnitt"), Art::Liedabschnitte},
            {QStringLiteral("liedauswahl"), Art::LiedtextEintraege},
            {QStringLiteral("bibeltext_werk"), Art::Bibeluebersetzungen},
            {QStringLiteral("buch"), Art::Bibelbuecher},
            {QStringLiteral("kapitel"), Art::Kapitel},
            {QStringLiteral("vers"), Art::Bibelverse},
            {QStringLiteral("versauswahl"), Art::BibeltextEintraege},
            {QStringLiteral("kalenderauswahl"), Art::KalenderEintraege},
            {QStringLiteral("goldenervers_sammlung"), Art::MerkversSammlungen},
            {QStringLiteral("vermeldung"), Art::Vermeldungen},
            {QStringLiteral("kalenderereignis"), Art::Termine},
            {QStringLiteral("livequelle"), Art::LiveQuellen},
            {QStringLiteral("medienordner"), Art::Bibliotheksordner},
            {QStringLiteral("medienobjekt"), Art::Medien},
            {QStringLiteral("inhaltsgruppe"), Art::Inhaltsgruppen},
            {QStringLiteral("medienobjekt_tag"), Art::SchlagwortZuordnungen},
            {QStringLiteral("medienobjekt_inhaltsgruppe"), Art::GruppenZuordnungen},
            {QStringLiteral("bibliothek_quelle"), Art::UeberwachteOrdner},
            {QStringLiteral("favorit"), Art::Favoriten},
            {QStringLiteral("tag"), Art::Schlagwoerter},
            {QStringLiteral("playlist"), Art::Playlists},
            {QStringLiteral("playlist_eintrag"), Art::PlaylistEintraege},
            {QStringLiteral("zeit"), Art::Zeiteintraege},
            {QStringLiteral("wettbewerb"), Art::Wettbewerbe},
            {QStringLiteral("wettbewerb_team"), Art::WettbewerbTeams},
            {QStringLiteral("wettbewerb_aufgabe"), Art::WettbewerbAufgaben},
            {QStringLiteral("einstellungen"), Art::Einstellungen},
            {QStringLiteral("anzeigeprofil"), Art::Einstellungen},
            {QStringLiteral("shortcut_belegung"), Art::Tastenbelegungen},
            {QStringLiteral("wiedergabe_log"), Art::Wiedergabeprotokoll},
    };
    return tabelle;
}

// Uses the enum's value as the row number: `Lieder` is 1 and gets the second row. The index is not
// checked; it fits for the named kinds because the assertion above ties the row count to the enum.
const Worte& worteVon(Art art)
{
    return worte[int(art)];
}

} // namespace

// `Weitere` is the default of the lookup, not an entry in the hash, so an unknown or empty name
// gives it too. The result can go to `anzahl` and `ort` without a check.
Datenart::Art Datenart::art(const QString& tabelle)
{
    return arten().value(tabelle, Art::Weitere);
}

// The count chooses the text: 1 gives the spelled-out singular, 0 and 12 the numbered one. It must
// not be negative: -1 means "no number" to the translation call, and "%n" would stay in the text.
QString Datenart::anzahl(Art art, qint64 anzahl)
{
    // German, the source language, needs its singular spelled out; the
    // catalogues' plural forms cover every other count.
    if (anzahl == 1)
        return QCoreApplication::translate("Datenart", worteVon(art).einzahl);
    // The translation call takes an int, so 3,000,000,000 is cut to 2,147,483,647. The comparison
    // is done in qint64, before the narrowing; a plain cast of such a count would give a
    // different, usually negative number.
    const int n = int(qMin<qint64>(anzahl, std::numeric_limits<int>::max()));
    // The context "Datenart" must match the one in the table's macros, or the catalogue entry is
    // not found and the German text appears. `n` both selects the plural form and replaces "%n".
    return QCoreApplication::translate("Datenart", worteVon(art).mehrzahl, nullptr, n);
}

// Takes no count, as the phrase is the same for one row and for many. Because the table keeps the
// source text, a newly installed translator takes effect with the next call.
QString Datenart::ort(Art art)
{
    return QCoreApplication::translate("Datenart", worteVon(art).ort);
}
