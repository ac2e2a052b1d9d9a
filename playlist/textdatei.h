#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

// A plain text file read whole and written back in the form it came in, so
// that saving an edit never changes a character the operator did not touch.
//
// UTF-8 (with or without byte-order mark) is written back as UTF-8 without
// mark; UTF-16 and UTF-32 with a mark keep their encoding and mark. Bytes
// that are not valid UTF-8 are read in an 8-bit encoding (Windows-1252 where
// the platform offers it and it gives the same bytes back, else Latin-1,
// which maps every byte to one character and back) and written in the same
// one. A text that holds characters the 8-bit encoding cannot carry is
// written as UTF-8 rather than losing them.
//
// In memory, line ends are single line breaks; on disk they take the
// platform's form.
class Textdatei
{
public:
    struct Kodierung
    {
        QStringConverter::Encoding unicode = QStringConverter::Utf8;
        // Not empty for a file in an 8-bit encoding: the encoding's name.
        QByteArray achtBit;
        bool mitBom = false;
        // The file carries a Unicode mark but code units that are no
        // characters: what was read is not what is stored, so writing it
        // back would change characters nobody touched. Such a file is only
        // shown; `schreiben` refuses it.
        bool unlesbareZeichen = false;
    };

    // Reads the file; false with the reason when it cannot be read.
    static bool lesen(const QString& pfad, QString& text, Kodierung& kodierung, QString* fehler = nullptr);
    // Replaces the file only once all was written (a temporary file beside
    // it takes its place), so a failure never leaves it empty or cut. A
    // switch to UTF-8 (see above) is written back into `kodierung`. A file
    // read with `unlesbareZeichen` is never written.
    static bool schreiben(const QString& pfad, const QString& text, Kodierung& kodierung, QString* fehler = nullptr);
};
