#pragma once

#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/schreibmeldung.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QString>

// Listens to the write channel of a catalogue: what failed writes told the
// operator while a test ran.
struct Schreibkanalzeuge
{
    explicit Schreibkanalzeuge(Database& db)
        : ordner(QFileInfo(db.pfad()).absolutePath())
        , erste(&db.schreibmeldung(), &Schreibmeldung::gescheitert)
        , weitere(&db.schreibmeldung(), &Schreibmeldung::erneutGescheitert)
    {
    }

    // Empty when exactly one message went through the channel and it named
    // a full disk with the data folder and not the driver's words; else what
    // was wrong, for the failure message.
    QString einmalVoll() const
    {
        if (erste.count() != 1 || weitere.count() != 0)
            return QStringLiteral("%1 erste und %2 weitere Meldungen").arg(erste.count()).arg(weitere.count());
        const QString text = erste.first().at(0).toString();
        if (!erste.first().at(1).toBool())
            return QStringLiteral("nicht als voll gemeldet: ") + text;
        if (!text.startsWith(QStringLiteral("Nicht gespeichert: "))
            || !text.endsWith(Speicherplatz::meldung(ordner)) || text.contains(QStringLiteral("disk is full")))
            return QStringLiteral("falscher Text: ") + text;
        return QString();
    }

    QString ordner;
    QSignalSpy erste;
    QSignalSpy weitere;
};
