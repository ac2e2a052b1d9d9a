#pragma once

// A camera's orientation written into a JPEG file made at test time.

#include <QByteArray>
#include <QFile>
#include <QString>

// Gives a JPEG file the orientation 6 ("turn a quarter clockwise to view")
// in an Exif segment right after the start marker, as a camera writes it.
inline bool exifVierteldrehungEintragen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray daten = f.readAll();
    const QByteArray exif = QByteArray::fromHex("ffe10022" "457869660000" "4d4d002a00000008"
                                                "0001" "011200030000000100060000" "00000000");
    daten.insert(2, exif);
    return f.seek(0) && f.write(daten) == daten.size();
}
