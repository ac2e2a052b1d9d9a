/*
 * A plain value record without methods: default-built, it has id -1, null times, zero sizes and
 * both flags false.
 */
#pragma once

#include <QDateTime>
#include <QString>

// One row of the run log.
struct ProgrammlaufInfo
{
    int id = -1;
    QDateTime startZeitpunkt;
    QDateTime endZeitpunkt;
    QString version;
    qint64 speicherStartKb = 0;
    qint64 speicherMaxKb = 0;
    qint64 speicherEndeKb = 0;
    int messungen = 0;
    bool speicherwarnung = false;
    bool gemeldet = false;
};
