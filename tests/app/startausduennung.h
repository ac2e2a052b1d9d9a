#pragma once

// The pruning of the backups as one start runs it: before the window, where
// no full check may run, then on the full check's worker once that has
// judged the backups.

#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungspruefung.h"

#include <QDateTime>
#include <QTest>

inline void ausduennenWieEinStart(const QString& datenordner, const QDateTime& jetzt = QDateTime())
{
    const int vorher = Sicherungspruefung::pruefungenBisher();
    Startsicherung::ausduennen(datenordner, jetzt);
    QCOMPARE(Sicherungspruefung::pruefungenBisher(), vorher);
    Startsicherung::ausduennen(datenordner, jetzt, Startsicherung::Pruefung::Voll);
}
