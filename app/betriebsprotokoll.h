#pragma once

#include <QString>

// The operations log: a plain UTF-8 text file beside the database that keeps
// events an operator or supporter should see later (repairs, skipped entries,
// corrected window placement) without interrupting the service with a dialog.
// Every call opens the file, appends one line and closes it again.
class Betriebsprotokoll
{
public:
    Betriebsprotokoll() = delete;

    // Absolute path of "betriebsprotokoll.txt" in the database's folder; a
    // null text for an empty or blank database path.
    static QString pfadNeben(const QString& datenbankpfad);

    // "%1  [%2]  %3" with the text folded onto one line.
    static QString zeileBilden(const QString& zeitText, const QString& kategorie, const QString& text);

    // Appends one line stamped with the local time; a file larger than 1 MiB
    // is first moved to the ".alt" generation. False when nothing was written.
    static bool schreiben(const QString& datenbankpfad, const QString& kategorie, const QString& text);
};
