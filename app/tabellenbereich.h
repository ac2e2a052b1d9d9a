#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// What the operator knows a catalogue table as: the part of the program
// whose data it holds ("Bibeltexte", "Playlists"), translated.
class Tabellenbereich
{
    Q_DECLARE_TR_FUNCTIONS(Tabellenbereich)

public:
    Tabellenbereich() = delete;

    enum class Bereich {
        Bibeltexte,
        Versauswahlen,
        Merkverse,
        Lieder,
        Vermeldungen,
        Termine,
        LiveQuellen,
        Medienbibliothek,
        Schlagwoerter,
        Playlists,
        Zeiteintraege,
        Einstellungen,
        Protokolle,
        Wettbewerbe,
    };

    // The part of the program that keeps its data in `tabelle`; none for a
    // table of no known part.
    static std::optional<Bereich> bereich(const QString& tabelle);

    // The part of the program that keeps its data in `tabelle`; a table of
    // no known part is named as it is.
    static QString name(const QString& tabelle);

    // The parts of `tabellen`, each once, in their first table's order.
    static QStringList namen(const QStringList& tabellen);
};
