#pragma once

#include "database/fehlschlag.h"
#include "database/kalenderereignisinfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// What one calendar import did. `quelle`, `kalenderName` and `uebersprungen`
// are filled whenever the file was read; the update, cancellation and
// missing-appointment fields only by a connected import.
struct ImportErgebnis
{
    bool erfolgreich = false;
    QString fehler;            // why the import failed; empty on success
    // The write of the catalogue that ended the import, with its kind (none
    // when the file was the reason or nothing failed).
    Fehlschlag schreibfehler;
    int neuAngelegt = 0;
    int aktualisiert = 0;
    int abgesagtEntfernt = 0;  // stored appointments deleted as cancelled at the source
    int abgesagtOhneTreffer = 0; // cancelled events that matched nothing stored
    QStringList uebersprungen; // the reader's messages on skipped events
    // Titles of events with a repetition rule, each taken over as its first
    // appointment only: the operator has to add the others.
    QStringList mitWiederholung;
    // Stored appointments of the source that the file no longer holds, as
    // loaded before the merge; the user decides whether they go.
    QList<KalenderEreignisInfo> fehlende;
    QString quelle;
    QString kalenderName;
    // The file held no complete events and named no source, so missing
    // appointments could not be looked for.
    bool ohneAbgleich = false;
    // The file held bytes that are no valid UTF-8; texts may show "�".
    bool ungueltigeZeichen = false;
};
