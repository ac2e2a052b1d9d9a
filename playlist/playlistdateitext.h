#pragma once

#include <QJsonObject>
#include <QString>

// A text member of a playlist file's row. A missing member reads as an empty
// text, never a null one: the catalogue stores a null text as NULL, which a
// title column refuses.
inline QString playlistDateiText(const QJsonObject& zeile, const QString& schluessel)
{
    const QString s = zeile.value(schluessel).toString();
    return s.isNull() ? QStringLiteral("") : s;
}
