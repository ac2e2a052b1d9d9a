#pragma once

#include <QDateTime>
#include <QString>

// One announcement row: a free text with a title. Playlists and the library
// hold only media objects pointing to the row; the text is read afresh
// whenever it is shown or saved.
struct VermeldungInfo
{
    int id = -1; // -1 = no announcement
    QString titel;
    QString text; // several lines allowed, kept exactly as typed
    QDateTime erstellungsdatum; // set by the database on insert, never written
};
