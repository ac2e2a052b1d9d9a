#pragma once

#include "database/kalenderereignisinfo.h"

#include <QJsonObject>

// The eight members with which a playlist file carries one appointment, on
// its own row and inside an appointment overview alike. Series fields and
// the creation time do not travel.
namespace PlaylistDateiTermin {

QJsonObject nachJson(const KalenderEreignisInfo& termin);
// Missing members read as empty texts; unparsable times stay invalid.
KalenderEreignisInfo ausJson(const QJsonObject& zeile);

} // namespace PlaylistDateiTermin
