#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the operator knows a catalogue table as: the part of the program
// whose data it holds ("Bibeltexte", "Playlists"), translated.
class Tabellenbereich
{
    Q_DECLARE_TR_FUNCTIONS(Tabellenbereich)

public:
    Tabellenbereich() = delete;

    // The part of the program that keeps its data in `tabelle`; a table of
    // no known part is named as it is.
    static QString name(const QString& tabelle);

    // The parts of `tabellen`, each once, in their first table's order.
    static QStringList namen(const QStringList& tabellen);
};
