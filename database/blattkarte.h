#pragma once

#include "database/tabellenblaetter.h"
#include "database/tabellenlauf.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

// The leaves of one file's tables (see Tabellenblaetter), found when first
// asked for, and the row ids on them as the hints a reading of a damaged
// tree follows past its broken pages (see Tabellenlauf).
class Blattkarte
{
public:
    using Leser = std::function<std::unique_ptr<Tabellenblaetter>()>;
    explicit Blattkarte(Leser leser);

    const Tabellenblaetter& karte();
    Tabellenlauf::Hinweis hinweis(const QString& tabelle);

    // The leaves of every table of the file `pfad` that SQLite reads the
    // schema of through `db` (none where `db` is not open).
    static std::unique_ptr<Tabellenblaetter> lesen(const QSqlDatabase* db, const QString& pfad);

private:
    Leser leser;
    std::unique_ptr<Tabellenblaetter> blaetter;
    QHash<QString, QList<qint64>> ids; // per table
};
