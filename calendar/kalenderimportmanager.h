#pragma once

#include "calendar/importergebnis.h"
#include "database/kalenderereignisinfo.h"

#include <QList>
#include <QString>

class Database;

// Brings the events of a calendar file into the stored appointments.
// Connected imports tie every appointment to the file's source by the pair
// of source and UID, so that a later file of the same source updates them,
// deletes those cancelled there and finds those it no longer holds. Own
// appointments (no source, no UID) are never touched. Created on the stack
// for one operation; the database is not owned.
class KalenderImportManager
{
public:
    explicit KalenderImportManager(Database* db);

    // The connected import.
    ImportErgebnis importieren(const QString& pfad);
    // Every event becomes a new own appointment without any tie.
    ImportErgebnis alsEigeneKopienImportieren(const QString& pfad);
    ImportErgebnis ausfuehren(const QString& pfad, bool verbunden);

    // Deletes the given appointments by id; the number actually deleted.
    int fehlendeEntfernen(const QList<KalenderEreignisInfo>& termine);
    // A new own appointment with the fields of an imported one, which stays
    // tied to its source. The new id, or -1 with the reason.
    int alsEigenenTerminUebernehmen(int id, QString* fehler = nullptr);
    // Deletes every appointment of exactly this source; an empty source
    // deletes nothing. The number actually deleted.
    int alleDerQuelleEntfernen(const QString& quelle);

private:
    Database* db;
};
