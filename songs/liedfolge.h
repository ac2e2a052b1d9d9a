#pragma once

#include "database/liedabschnittinfo.h"

#include <QList>
#include <QString>

// The logical sections of a song (each label with all the text that belongs
// to it) and the play sequence the operator steps through, with the refrain
// repeated after the verses. Pure functions, no state.
class LiedFolge
{
public:
    struct LogischerAbschnitt
    {
        QString label;          // empty when the song's first section has none
        QString art;            // "vers", "refrain" or "sonstiges"
        QString text;           // joined texts without blank lines
        QList<int> abschnittIds; // the stored sections it is made of, in order
    };

    // By the start of the unchanged label: "refrain", "vers" or "sonstiges".
    static QString klassifiziereLabel(const QString& label);

    // The text without its blank and whitespace-only lines.
    static QString leereZeilenEntfernen(const QString& text);

    // Joins every unlabelled stored section to the one before it.
    static QList<LogischerAbschnitt> logischeAbschnitteBauen(const QList<LiedAbschnittInfo>& abschnitte);

    // Indices into the logical sections; a refrain may occur several times,
    // and every section occurs at least once.
    static QList<int> wiedergabesequenzBauen(const QList<LogischerAbschnitt>& abschnitte);
};
