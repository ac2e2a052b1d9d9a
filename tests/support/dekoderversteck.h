#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Hides every decoder of the media framework's registry that takes the
// given format (caps, e.g. "video/x-h264") for as long as it lives, as if
// it were not installed: the framework picks decoders only above the
// lowest rank. Restores the ranks when it goes. Waits for the framework's
// set-up first.
class Dekoderversteck
{
public:
    explicit Dekoderversteck(const QByteArray& caps);
    ~Dekoderversteck();
    Dekoderversteck(const Dekoderversteck&) = delete;
    Dekoderversteck& operator=(const Dekoderversteck&) = delete;

    // The names of the decoders hidden; empty when none took the format.
    QStringList versteckt() const;

private:
    struct Eintrag
    {
        void* fabrik;
        unsigned rang;
    };
    QList<Eintrag> eintraege;
};
