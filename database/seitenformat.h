#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <optional>

class Seitendatei;

// SQLite's file format (sqlite.org/fileformat.html) as far as a rescue
// reads it: a 100-byte header on the first page, then b-tree pages; a
// table's interior page (type 5) holds child page numbers with the largest
// row id beneath each, a table leaf page (type 13) holds cells of a payload
// size, a row id and a record, whose end may lie on a chain of overflow
// pages. A page is read only when it is valid as a whole (its cells and
// free blocks inside it, none overlapping, all adding up): a damaged page
// yields nothing rather than invented rows.
class Seitenformat
{
public:
    Seitenformat() = delete;

    static constexpr int kopfBytes = 100;
    static constexpr char innenseite = '\x05';
    static constexpr char blattseite = '\x0d';

    // A big-endian number of `bytes` bytes.
    static quint32 zahl(const QByteArray& daten, qsizetype stelle, int bytes);
    // A variable-length integer at `stelle`; empty where it runs past the end.
    static std::optional<qint64> varint(const QByteArray& daten, qsizetype& stelle);
    // Where the b-tree header of page `nummer` begins.
    static int kopfstelle(qint64 nummer) { return nummer == 1 ? kopfBytes : 0; }
    // The type byte of a page (0 where it has none).
    static char typ(const QByteArray& seite, qint64 nummer);

    // An interior page of a table: `kinder` has one more entry than
    // `schluessel`; child i holds the row ids up to `schluessel[i]`, the
    // last one those above all of them. Empty where the page is none.
    struct Innen
    {
        QList<qint64> kinder;
        QList<qint64> schluessel;
    };
    static std::optional<Innen> innen(const QByteArray& seite, qint64 nummer, int nutzbar);

    // One cell of a table leaf.
    struct Zelle
    {
        qint64 rowid = 0;
        QByteArray satz; // the whole record, overflow included
    };
    // The cells of a table leaf page; empty where the page is none or not
    // valid as a whole. A cell whose overflow chain breaks, comes back to a
    // page, or states a record larger than the file is left out and counted
    // in `kaputt` when given.
    static std::optional<QList<Zelle>> blatt(Seitendatei& datei, const QByteArray& seite, qint64 nummer, int nutzbar,
                                             int* kaputt = nullptr);
    // The row ids of the cells of a table leaf page whose record does not
    // read whole by the rule of `blatt`, without assembling the records.
    static QList<qint64> zerrissen(Seitendatei& datei, const QByteArray& seite, qint64 nummer, int nutzbar);
    // Only the row ids of a table leaf page, in the order they stand.
    static std::optional<QList<qint64>> blattIds(const QByteArray& seite, qint64 nummer, int nutzbar);

    // The fields of a record (NULL, integer, real, text in UTF-8, blob);
    // empty where it is none, or its content does not fill it exactly.
    static std::optional<QList<QVariant>> felder(const QByteArray& satz);
};
