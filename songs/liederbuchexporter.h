#pragma once

#include <QString>

class Database;

// Writes one stored songbook into a songbook file of the system's own form
// (".lumenviasongbook"). Made on the stack for one call.
class LiederbuchExporter
{
public:
    explicit LiederbuchExporter(Database* datenbank);

    // The caller chooses the path and its extension. The file is written
    // beside the target first and replaces it only when complete, so a
    // failure leaves an existing target as it was and no partial file.
    bool exportieren(int liederbuchId, const QString& zielpfad, QString* fehler = nullptr);

private:
    // How a write ended: `Voll` where a write failed and the disk, asked at
    // that moment, has no room.
    enum class Ausgang { Geschrieben, LiederbuchFehlt, Fehlgeschlagen, Voll };
    Ausgang schreiben(int liederbuchId, const QString& zielpfad, QString* fehler);

    Database* datenbank;
};
