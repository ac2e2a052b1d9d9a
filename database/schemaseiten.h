#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A catalogue whose first page or schema pages are damaged still holds its
// tables: SQLite finds them only through the schema table, which it reads
// before anything else and refuses as a whole when one of its pages is
// damaged. These helpers give SQLite a file it can open again: a copy of
// the damaged file with a sound header and with the schema rows found on
// the copy's own pages written anew by SQLite.
class Schemaseiten
{
public:
    Schemaseiten() = delete;

    // One row of the schema table as found on a page.
    struct Eintrag
    {
        QString typ;
        QString name;
        QString tabelle;
        qint64 wurzel = 0;
        QString sql;
    };

    // The rows of the schema table (type "table" only, the ones whose root
    // page is a table page of the file) found on every page of the file
    // `pfad` that holds data, read as pages of `seitengroesse` bytes with
    // `reserviert` bytes kept at their end, in page order. A name may stand
    // more than once: a dropped table's row stays on a page freed without
    // being cleared; which one holds is for the caller to choose.
    static QList<Eintrag> finden(const QString& pfad, int seitengroesse, int reserviert);

    // The 100-byte header of a database file, or empty when `pfad` has none.
    static QByteArray kopf(const QString& pfad);

    // `vorlage` (a sound header of the same program's catalogue) made fit
    // for a copy of a damaged file: no free-page list, the page count taken
    // from the file's size, and `nutzerversion` as the schema version.
    static QByteArray kopfFuerKopie(QByteArray vorlage, int nutzerversion);

    // The page size a header states (0 when it is none).
    static int seitengroesse(const QByteArray& kopf);
    static int reserviert(const QByteArray& kopf);

    // Writes `kopf` over the header of the file `pfad`, and, when
    // `schemaLeeren`, makes its first page an empty schema table.
    static bool kopfSchreiben(const QString& pfad, const QByteArray& kopf, bool schemaLeeren, QString* fehler);
};
