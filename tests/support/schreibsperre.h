#pragma once

#include <QString>

// Makes a file or folder unwritable even for root (the tests run as root,
// where file permissions stop nothing): sets the file system's immutable flag
// with chattr and clears it again when the object goes. `aktiv()` is false
// where the flag cannot be set (no chattr, a file system without it); tests
// then skip.
class Schreibsperre
{
public:
    explicit Schreibsperre(const QString& pfad);
    ~Schreibsperre();

    Schreibsperre(const Schreibsperre&) = delete;
    Schreibsperre& operator=(const Schreibsperre&) = delete;

    bool aktiv() const { return gesetzt; }

private:
    QString ziel;
    bool gesetzt = false;
};
