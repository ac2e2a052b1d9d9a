#pragma once

// Files and catalogue rows for the tests of the library check and sync.

#include "media/mediaobject.h"
#include "support/testdatenbank.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Pruefdateien {

// A file of `groesse` bytes, its folders made as needed.
inline bool schreiben(const QString& pfad, qint64 groesse)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(groesse, 'x')) == groesse;
}

inline int einfuegen(TestDatenbank& t, Medientyp typ, const QString& titel, const QString& dateipfad,
                     qint64 groesse = 0, const QString& vorschau = {})
{
    MediaObject o;
    o.medientyp = typ;
    o.titel = titel;
    o.dateipfad = dateipfad;
    o.dateigroesseBytes = groesse;
    o.thumbnailPfad = vorschau;
    return t->medienobjektEinfuegen(o);
}

} // namespace Pruefdateien
