#pragma once

#include "output/projektorzustand.h"

#include <QString>

// The name of what a tab put on the projector (a clip from the file browser,
// a verse, a song's section, an announcement...), for the caption under the
// control window's preview. The output window counts what the audience sees
// (`Projektorzustand::inhaltsnummer`); a name noted with its request holds
// while that request's content is the one seen. So a video is named from its
// first frame on, the content before it keeps its name until then, and
// whatever replaced it ends the name, whoever asked for it.
class Ausgabeinhaltsname
{
public:
    // Right after a request was handed to the output; `vorher` is the
    // projector's request number from before it. A request the output did
    // not count (it showed nothing new) names nothing.
    void angefordert(const QString& name, const Projektorzustand& projektor, quint64 vorher);
    // Empty while the audience sees none of the named content.
    QString name(const Projektorzustand& projektor) const;

private:
    struct Benannt
    {
        QString name;
        quint64 nummer = 0;
    };
    Benannt unterwegs;
    Benannt gesehen;
};
