#pragma once

#include <QString>

// A small disk of its own (a tmpfs mounted on a folder), which a test can
// fill to the last byte, so that the program meets a real full disk with
// every error text as the system gives it. Mounting needs the rights of the
// administrator (the tests run as root, CI included); `aktiv()` is false
// where it cannot be mounted, and tests then skip with
// VOLLER_DATENTRAEGER_PRUEFEN, whose message names the reason and which
// the test script lists after the run, so that a skipped full-disk test
// never passes unseen. Unmounted when the object goes.
class VollerDatentraeger
{
public:
    // Mounts a disk of `kibibytes` KiB on `ordner`, which is created.
    VollerDatentraeger(const QString& ordner, int kibibytes);
    ~VollerDatentraeger();

    VollerDatentraeger(const VollerDatentraeger&) = delete;
    VollerDatentraeger& operator=(const VollerDatentraeger&) = delete;

    bool aktiv() const { return eingehaengt; }
    // Why the disk could not be mounted, for the skip message.
    QString uebersprungen() const;
    const QString& ordner() const { return pfad; }

    // Writes a filler file until not one more byte fits. True when the disk
    // is full afterwards.
    bool fuellen();

    // Removes the filler again.
    void leeren();

    // Shrinks the filler by `bytes`: that much room is free again.
    bool freigeben(qint64 bytes);

private:
    QString pfad;
    bool eingehaengt = false;
    QString grund;
};

// Skips the calling test function, with a message the test script finds,
// when the disk could not be mounted.
#define VOLLER_DATENTRAEGER_PRUEFEN(platte)                                                          \
    do {                                                                                             \
        if (!(platte).aktiv())                                                                       \
            QSKIP(qPrintable((platte).uebersprungen()));                                             \
    } while (false)
