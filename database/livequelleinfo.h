#pragma once

#include <QString>

// One live source: a camera or capture device that the operator set up
// under a name of their own. The device is named by the identifier text of
// the platform's device list, never by its position in it; the description
// is kept only to name an absent device to the operator.
struct LiveQuelleInfo
{
    int id = -1; // -1 = none or not found
    QString name;
    QString geraeteId;
    QString geraeteBeschreibung;
    bool tonAktiv = false;
};
