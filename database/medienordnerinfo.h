#pragma once

#include <QDateTime>
#include <QString>

// One library folder. The folders form a tree of their own inside the
// catalogue, independent of the folders on disk; the library tab builds the
// tree from the parent ids.
struct MedienordnerInfo
{
    int id = -1;
    QString name;
    int elternOrdnerId = -1;      // -1: directly in the library root
    QDateTime erstellungsdatum;   // UTC; null until loaded
};
