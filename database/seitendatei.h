#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A database file read page by page, never written. A damaged file may be
// sparse (a side file grown into it, a disk that lost extents): its holes
// read as zeros and hold no page worth reading, so the walk over its pages
// skips them instead of reading terabytes of nothing.
class Seitendatei
{
public:
    Seitendatei(const QString& pfad, int seitengroesse);

    bool offen() const { return geoeffnet; }
    int groesse() const { return seitenGroesse; }
    // The pages the file holds, the last one whole.
    qint64 anzahl() const { return seiten; }
    // Page `nummer` (from 1), or empty where the file does not hold it whole.
    QByteArray seite(qint64 nummer);
    // The first page from `ab` on that holds any data, 0 when none does.
    qint64 naechsteMitDaten(qint64 ab);

    // Copies the file `von` to `nach` (made anew) with only the parts that
    // hold data: a hole stays a hole, so the copy never takes more room than
    // the original uses. Given a page size, a last page the file's end cuts
    // through is left out: SQLite would read its lost part as zeros.
    static bool kopieren(const QString& von, const QString& nach, QString* fehler, int seitengroesse = 0);

private:
    QFile f;
    int seitenGroesse;
    bool geoeffnet = false;
    qint64 seiten = 0;
    qint64 datenBis = -1; // the data extent found last reaches up to here
};
