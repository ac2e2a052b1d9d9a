#include "output/ausgabeinhaltsname.h"

void Ausgabeinhaltsname::angefordert(const QString& name, const Projektorzustand& projektor, quint64 vorher)
{
    const quint64 nummer = projektor.anforderungsnummer();
    if (nummer == vorher)
        return;
    // The content asked for before may still be what the audience sees
    // (this one is a video waiting for its first frame): keep its name.
    if (unterwegs.nummer == projektor.inhaltsnummer())
        gesehen = unterwegs;
    unterwegs = {name, nummer};
}

QString Ausgabeinhaltsname::name(const Projektorzustand& projektor) const
{
    const quint64 sichtbar = projektor.inhaltsnummer();
    // Number 0 is the output's start: nothing was ever asked for.
    for (const Benannt* b : {&unterwegs, &gesehen}) {
        if (b->nummer != 0 && b->nummer == sichtbar)
            return b->name;
    }
    return QString();
}
