#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

class Seitendatei;

// Which leaf pages of a damaged file hold the rows of which table, read by
// the file format instead of through SQLite, which stops at the first
// damaged page on its way down and never reaches the sound leaves beneath
// it. A table's leaves are those reachable from its root through pages
// that read, and the leaves no tree reaches (their interior page is
// broken) whose row ids all lie within a range the table lost and whose
// records fit its columns; a leaf that fits more than one table this way,
// a leaf on the file's free-page list, and a leaf of the schema table are
// given to none. A tree that comes back to a page it went through loses
// the range beneath at once. A leaf reached from a table's root whose row ids lie
// outside the keys its parent gives it is another page written there: it
// is no leaf of the table, and its range is lost.
class Tabellenblaetter
{
public:
    struct Tabelle
    {
        QString name;
        qint64 wurzel = 0; // the root page in this file, 0 when unknown
        int spalten = 0;   // the columns of its rows
    };

    Tabellenblaetter(const QString& pfad, int seitengroesse, int reserviert, const QList<Tabelle>& tabellen);

    // The leaves of `name`: those its tree reaches, in key order, then the
    // ones found beneath its broken pages.
    QList<qint64> blaetter(const QString& name) const;
    // The row ids those leaves hold, ascending, each once.
    QList<qint64> ids(const QString& name) const;
    // The same of the leaves its tree reaches alone.
    QList<qint64> erreichteIds(const QString& name) const;
    // The leaves its tree reaches, in key order, each with the keys its
    // parents give it (first < id <= second).
    QList<std::pair<qint64, std::pair<qint64, qint64>>> erreichteBlaetter(const QString& name) const;
    // The row ids of `name` whose page could not be read or was another
    // page (first < id <= second), bounded by the keys of their parents.
    QList<std::pair<qint64, qint64>> verloreneBereiche(const QString& name) const;
    // The row ids on the leaves its tree reaches whose record does not
    // read whole (an overflow chain that breaks or comes back to a page);
    // each is one of `verloreneBereiche` on its own.
    QList<qint64> zerrisseneIds(const QString& name) const;
    // Every leaf no tree reaches that reads whole (not on the free-page
    // list), given to a table or not.
    QList<qint64> waisen() const { return alleWaisen; }

    // Hands every row those leaves hold that reads whole (row id, then the
    // fields of its record) to `zeile`, which may say stop by false; false
    // then.
    bool zeilen(const QString& name, const std::function<bool(qint64, const QList<QVariant>&)>& zeile) const;

    // Whether the tree at `wurzel` of `pfad` is one of a table whose rows
    // have `spalten` columns: a table's root, and the records it holds
    // have no more fields than that, the longest exactly that many.
    static bool wurzelPasst(const QString& pfad, int seitengroesse, int reserviert, qint64 wurzel, int spalten);

private:
    using Bereich = std::pair<qint64, qint64>; // row ids first < id <= second

    void gehen(int tabelle, qint64 seite, Bereich bereich, int tiefe);
    void freieSeiten();
    void waisenZuordnen();
    QList<qint64> idsVon(const QList<qint64>& seiten) const;

    QString pfad;
    int seitengroesse;
    int nutzbar;
    QList<Tabelle> tabellen;
    QHash<QString, int> nachName;
    QList<QList<qint64>> erreicht; // per table
    QList<QList<Bereich>> grenzen; // per table, the keys of each leaf reached
    QList<QList<qint64>> gefunden; // per table, beneath broken pages
    QList<QList<Bereich>> verloren; // per table, the ranges below broken pages
    QList<QList<qint64>> zerrissen; // per table, the ids of records that do not read whole
    QList<qint64> alleWaisen;
    QSet<qint64> besucht;
    QSet<qint64> frei;
    bool freilisteHeil = false;
    Seitendatei* datei = nullptr;
};
