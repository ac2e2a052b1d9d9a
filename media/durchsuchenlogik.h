#pragma once

#include <QString>
#include <QtGlobal>

// Texts of the file-system browser that need no window.
namespace DurchsuchenLogik {

// A playing time as "m:ss" below an hour, else "h:mm:ss" (hours never wrap);
// negative times read "0:00".
QString zeitFormatieren(qint64 ms);

} // namespace DurchsuchenLogik
