#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// The program's own small files in the data folder (notes, verdicts, the
// operations log) are looked at and written only as what they are: a
// regular file of this user, never a link to a file elsewhere, and never
// read beyond the size such a file can have. What is not of that kind counts
// as damaged and is left alone.
class EigeneDatei
{
public:
    EigeneDatei() = delete;

    // A regular file (or folder) of this user, not a link to one.
    static bool istEigeneDatei(const QString& pfad);
    static bool istEigenerOrdner(const QString& pfad);

    struct Gelesen
    {
        enum class Stand {
            Fehlt,     // nothing of that name
            Gelesen,   // `inhalt` is the whole file
            Untauglich // a link, a folder, another user's, larger than allowed, or unreadable
        };
        Stand stand = Stand::Fehlt;
        QByteArray inhalt;
    };

    // Reads the file at `pfad` whole when it is one of this user's regular
    // files of at most `hoechstBytes`; the link itself is never followed.
    static Gelesen lesen(const QString& pfad, qint64 hoechstBytes);

    // Opens `datei` at `pfad` for appending, creating it private to this
    // user, but only as a regular file of this user: a link there is not
    // followed. False (with `datei` closed) otherwise.
    static bool zumAnhaengenOeffnen(QFile& datei, const QString& pfad);
};
