#pragma once

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <limits>
#include <optional>

// Row ids `von` < rowid <= `bis`.
struct Bereich
{
    qint64 von;
    qint64 bis;

    static constexpr qint64 kleinste = std::numeric_limits<qint64>::min();
    static constexpr qint64 groesste = std::numeric_limits<qint64>::max();
    // Every row id there is.
    static Bereich alle() { return Bereich{kleinste, groesste}; }

    static bool enthalten(const QList<Bereich>& bereiche, qint64 id);
    // The ranges between `kaputt` (not overlapping) over all row ids.
    static QList<Bereich> dazwischen(QList<Bereich> kaputt);
};

// Hands every row of `tabelle` in `db` that SQLite can read within
// `bereich` to `zeile` (row id first, then `spalten`), in the order of the
// table. A damaged page stops a scan; the scan goes on at the smallest id
// past it that SQLite reads: tried one id after the other (the ids of a
// catalogue are dense), then at the ids `hinweis` knows, so that no sound
// leaf between damaged ones is stepped over. Every row id is read once at
// most and the position only ever moves forward: a damaged tree that hands
// back a smaller id than asked for (a page in the wrong place) leads
// neither back nor round.
class Tabellenlauf
{
public:
    // `zeile` learns whether the row came out of the order of the ids (it
    // stands on a page that is not where the table's keys say); it returns
    // false to stop.
    using Zeile = std::function<bool(const QSqlQuery&, bool ungeordnet)>;
    // The smallest row id from the argument on that the file format finds
    // on a leaf of the table, if any.
    using Hinweis = std::function<std::optional<qint64>(qint64)>;

    // How a table was read.
    struct Gelesen
    {
        QList<Bereich> luecken;   // the ranges SQLite could not read
        bool ungeordnet = false;  // rows came out of the order of their ids: a page lies in the wrong place
        bool abgebrochen = false; // `zeile` said stop
    };

    static Gelesen lesen(const QSqlDatabase& db, const QString& tabelle, const QStringList& spalten, Bereich bereich,
                         const Zeile& zeile, const Hinweis& hinweis = {});

    // The `anzahl` values after the row id of a row handed to `zeile`.
    static QList<QVariant> werte(const QSqlQuery& zeile, int anzahl);

private:
    Tabellenlauf(const QSqlDatabase& db, const QString& tabelle, const QStringList& spalten, Bereich bereich,
                 const Zeile& zeile, const Hinweis& hinweis);

    enum class Probe { Fehler, Leer, Zeile };
    enum class Strecke { Ende, Gestoert, Abbruch };

    Gelesen lesen();
    bool vorbereiten();
    // Reads on from `ab` until the range ends or a page fails.
    Strecke strecke();
    // The first row SQLite reads from `von` on: empty where the way there
    // fails or the tree hands back an id out of the range.
    Probe probe(qint64 von, qint64& gefunden);
    // The next id from `ab` on that SQLite reads, left in `einzeln`.
    std::optional<qint64> naechsteLesbare();

    const QString& tabelle;
    const QStringList& spalten;
    const Bereich bereich;
    const Zeile& zeile;
    const Hinweis& hinweis;
    QSqlQuery q;
    QSqlQuery einzeln;
    Gelesen ergebnis;
    qint64 ab = 0;        // rows from here on are still to be read
    QSet<qint64> zurueck; // rows handed on out of the order of the ids
};
