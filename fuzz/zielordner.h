#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace Fuzzziele {

// A broken promise of a reader: ends the run like a crash would.
inline void pruefen(bool gilt, const char* was)
{
    if (!gilt)
        qFatal("Fuzz-Ziel: %s", was);
}

// The temporary folder of one entry, made at its first use. Held by a plain
// pointer: a fuzzer ends through exit(), after Qt's own statics may be gone,
// so the folder is never torn down there (it stays reachable and is no
// leak); the replay test has it removed through the entry's cleanup.
class Zielordner
{
public:
    QString pfad()
    {
        if (!ordner)
            ordner = new QTemporaryDir;
        pruefen(ordner->isValid(), "Ordner nicht anlegbar");
        return ordner->path();
    }

    void entfernen()
    {
        delete ordner;
        ordner = nullptr;
    }

private:
    QTemporaryDir* ordner = nullptr;
};

} // namespace Fuzzziele
