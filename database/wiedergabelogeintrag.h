#pragma once

#include "media/medientyp.h"

#include <QDateTime>
#include <QString>

// One row of the playback log with its media object's title and kind.
struct WiedergabeLogEintrag
{
    int id = -1;
    int medienobjektId = -1;
    QString titel;
    Medientyp medientyp = Medientyp::Unbekannt;
    int playlistId = -1;
    QString ausloeser;
    QDateTime startZeitpunkt;
    QDateTime endZeitpunkt;
};
