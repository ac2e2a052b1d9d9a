#pragma once

#include <QString>

// A small disk of its own (a tmpfs mounted on a folder), which a test can
// fill to the last byte, so that the program meets a real full disk with
// every error text as the system gives it. Mounting needs the rights of the
// administrator (the tests run as root); `aktiv()` is false where it cannot
// be mounted, and tests then skip. Unmounted when the object goes.
class VollerDatentraeger
{
public:
    // Mounts a disk of `kibibytes` KiB on `ordner`, which is created.
    VollerDatentraeger(const QString& ordner, int kibibytes);
    ~VollerDatentraeger();

    VollerDatentraeger(const VollerDatentraeger&) = delete;
    VollerDatentraeger& operator=(const VollerDatentraeger&) = delete;

    bool aktiv() const { return eingehaengt; }
    const QString& ordner() const { return pfad; }

    // Writes a filler file until not one more byte fits. True when the disk
    // is full afterwards.
    bool fuellen();

    // Removes the filler again.
    void leeren();

private:
    QString pfad;
    bool eingehaengt = false;
};
