/*
 * Maps catalogue table names to the program parts an operator knows them by. A single hash, built
 * on first use, holds the assignment, and both the lookup by enum value and the lookup by display
 * name read it. Display names go through Qt's translation, and a list of tables is reduced to its
 * distinct display names. Table names are matched exactly, including case, so a table that is
 * missing from the hash falls to the unknown case: no enum value, and a display name that quotes
 * the table.
 */
#include "app/tabellenbereich.h"

#include <QHash>

namespace {

using Bereich = Tabellenbereich::Bereich;

// The function-local static is filled once, at the first call, and C++ makes that initialisation
// thread-safe. Callers get a reference to this one hash, so an iterator from constFind may be
// compared with the cend of a second call.
const QHash<QString, Bereich>& bereiche()
{
    static const QHash<QString, Bereich> tabelle{
        {QStringLiteral("bibeltext_werk"), Bereich::Bibeltexte},
        {QStringLiteral("buch"), Bereich::Bibeltexte},
        {QStringLiteral("kapitel"), Bereich::Bibeltexte},
        {QStringLiteral("vers"), Bereich::Bibeltexte},
        {QStringLiteral("vers_volltext"), Bereich::Bibeltexte},
        {QStringLiteral("bibeltext_zuordnungsluecke"), Bereich::Bibeltexte},
        {QStringLiteral("bibeltext_sperrkapitel"), Bereich::Bibeltexte},
        {QStringLiteral("vers_konkordanz"), Bereich::Bibeltexte},
        {QStringLiteral("bibeltext_werk_geparkt"), Bereich::Bibeltexte},
        {QStringLiteral("versauswahl"), Bereich::Versauswahlen},
        {QStringLiteral("versauswahl_koordinate"), Bereich::Versauswahlen},
        {QStringLiteral("versauswahl_werk"), Bereich::Versauswahlen},
        {QStringLiteral("goldenervers_sammlung"), Bereich::Merkverse},
        {QStringLiteral("liederbuch"), Bereich::Lieder},
        {QStringLiteral("lied"), Bereich::Lieder},
        {QStringLiteral("lied_abschnitt"), Bereich::Lieder},
        {QStringLiteral("liedauswahl"), Bereich::Lieder},
        {QStringLiteral("liedauswahl_abschnitt"), Bereich::Lieder},
        {QStringLiteral("vermeldung"), Bereich::Vermeldungen},
        {QStringLiteral("kalenderereignis"), Bereich::Termine},
        {QStringLiteral("kalenderauswahl"), Bereich::Termine},
        {QStringLiteral("kalenderauswahl_eintrag"), Bereich::Termine},
        {QStringLiteral("livequelle"), Bereich::LiveQuellen},
        {QStringLiteral("medienordner"), Bereich::Medienbibliothek},
        {QStringLiteral("medienobjekt"), Bereich::Medienbibliothek},
        {QStringLiteral("inhaltsgruppe"), Bereich::Medienbibliothek},
        {QStringLiteral("medienobjekt_inhaltsgruppe"), Bereich::Medienbibliothek},
        {QStringLiteral("bibliothek_quelle"), Bereich::Medienbibliothek},
        {QStringLiteral("favorit"), Bereich::Medienbibliothek},
        {QStringLiteral("tag"), Bereich::Schlagwoerter},
        {QStringLiteral("medienobjekt_tag"), Bereich::Schlagwoerter},
        {QStringLiteral("playlist"), Bereich::Playlists},
        {QStringLiteral("playlist_eintrag"), Bereich::Playlists},
        {QStringLiteral("zeit"), Bereich::Zeiteintraege},
        {QStringLiteral("einstellungen"), Bereich::Einstellungen},
        {QStringLiteral("shortcut_belegung"), Bereich::Einstellungen},
        {QStringLiteral("anzeigeprofil"), Bereich::Einstellungen},
        {QStringLiteral("wiedergabe_log"), Bereich::Protokolle},
        {QStringLiteral("programmlauf"), Bereich::Protokolle},
        {QStringLiteral("wettbewerb"), Bereich::Wettbewerbe},
        {QStringLiteral("wettbewerb_team"), Bereich::Wettbewerbe},
        {QStringLiteral("wettbewerb_aufgabe"), Bereich::Wettbewerbe},
        {QStringLiteral("wettbewerb_erledigt"), Bereich::Wettbewerbe},
        {QStringLiteral("wettbewerb_sound"), Bereich::Wettbewerbe},
    };
    return tabelle;
}

} // namespace

// An unknown table is an ordinary result here, so callers must test the optional before they read
// it.
std::optional<Tabellenbereich::Bereich> Tabellenbereich::bereich(const QString& tabelle)
{
    const auto it = bereiche().constFind(tabelle);
    if (it == bereiche().cend())
        return std::nullopt;
    return *it;
}

QString Tabellenbereich::name(const QString& tabelle)
{
    // Looks the table up itself, since an unknown one still needs words: "xyz" becomes "Tabelle
    // „xyz“", while "lied" becomes "Liederbücher und Lieder".
    const auto it = bereiche().constFind(tabelle);
    if (it == bereiche().cend())
        return tr("Tabelle „%1“").arg(tabelle);
    // No default branch, so a compiler can warn when a new enumerator has no name. The German
    // literals are also the keys of the translations: changing one detaches its translated text.
    switch (*it) {
    case Bereich::Bibeltexte:
        return tr("Bibeltexte");
    case Bereich::Versauswahlen:
        return tr("Bibelstellen");
    case Bereich::Merkverse:
        return tr("Merkvers-Sammlungen");
    case Bereich::Lieder:
        return tr("Liederbücher und Lieder");
    case Bereich::Vermeldungen:
        return tr("Vermeldungen");
    case Bereich::Termine:
        return tr("Termine");
    case Bereich::LiveQuellen:
        return tr("Live-Quellen");
    case Bereich::Medienbibliothek:
        return tr("Medienbibliothek");
    case Bereich::Schlagwoerter:
        return tr("Schlagwörter");
    case Bereich::Playlists:
        return tr("Playlists");
    case Bereich::Zeiteintraege:
        return tr("Zeiteinträge");
    case Bereich::Einstellungen:
        return tr("Einstellungen");
    case Bereich::Protokolle:
        return tr("Wiedergabe- und Laufprotokoll");
    case Bereich::Wettbewerbe:
        return tr("Wettbewerbe");
    }
    // Reached only by a value outside the enumerators; it also gives every path a return value.
    return tabelle;
}

// Duplicates are found by the finished display name, not by the table: "lied", "tag", "liederbuch"
// gives "Liederbücher und Lieder", "Schlagwörter", as the third name is already in the list. Two
// different unknown tables both stay, because their quoted names differ.
QStringList Tabellenbereich::namen(const QStringList& tabellen)
{
    QStringList namen;
    for (const QString& tabelle : tabellen) {
        const QString n = name(tabelle);
        if (!namen.contains(n))
            namen << n;
    }
    return namen;
}
