#pragma once

#include "database/blattkarte.h"
#include "database/dateiverbindung.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The backups a rescue reads, newest first, sound or damaged: each opened
// read-only, and its leaves found, only when first asked for.
class Rettungssicherungen
{
public:
    explicit Rettungssicherungen(const QStringList& pfade);

    int anzahl() const { return int(pfade.size()); }
    const QString& pfad(int i) const { return pfade.at(i); }
    // Backup `i`, none where SQLite does not open it.
    const Dateiverbindung* verbindung(int i);
    Blattkarte& blaetter(int i);
    // Whether SQLite reads a schema of any table from one of them.
    bool mitSchema();

private:
    QStringList pfade;
    std::vector<std::unique_ptr<Dateiverbindung>> verbindungen;
    std::vector<std::unique_ptr<Blattkarte>> karten;
};
