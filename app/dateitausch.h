#pragma once

#include <QString>

// File steps that must survive a power cut or a kill at any moment: what they
// write is on the disk before they report success, and a file is replaced in
// one step, so that its name always stands for the old or the new content.
class Dateitausch
{
public:
    Dateitausch() = delete;

    // Copies `quelle` to `ziel` (which must not exist), readable by the owner
    // only, and makes the copy and its name durable. On failure `ziel` is
    // removed again and `fehler` says why.
    static bool dauerhaftKopieren(const QString& quelle, const QString& ziel, QString* fehler = nullptr);

    // Writes `inhalt` to `ziel` under a working name, makes it durable and
    // then gives it its name, replacing an older file.
    static bool dauerhaftSchreiben(const QString& ziel, const QByteArray& inhalt, QString* fehler = nullptr);

    // A second name `ziel` (which must not exist) for the file `quelle`: a
    // hard link where the file system has them, else a durable copy. The
    // file under `quelle` stays as it is.
    static bool zweitenNamenGeben(const QString& quelle, const QString& ziel, QString* fehler = nullptr);

    // Gives `quelle` the name `ziel` in one step, replacing the file there:
    // at every moment `ziel` names the old or the new file.
    static bool ersetzen(const QString& quelle, const QString& ziel, QString* fehler = nullptr);

    // Moves `quelle` to `ziel`, which must not exist.
    static bool verschieben(const QString& quelle, const QString& ziel, QString* fehler = nullptr);

    // Makes the names in `ordner` durable (created, renamed, removed files).
    static void ordnerSichern(const QString& ordner);
};
