#pragma once

// Shared by the tests of the playback panel: the engine and the real output
// window with the panel on top of them, as the control window joins them.

#include "output/displaymanager.h"
#include "playlist/wiedergabesteuerungview.h"
#include "wiedergabetestmittel.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>

namespace Wiedergabetest {

struct Pult
{
    Umgebung u;
    DisplayManager bildschirme;
    WiedergabeSteuerungView panel{&u.t.db(), &u.controller, &bildschirme};

    template<typename T>
    T* kind(const char* name) const
    {
        return panel.findChild<T*>(QLatin1String(name));
    }
    QPushButton* knopf(const char* name) const { return kind<QPushButton>(name); }
    QString text(const char* name) const { return kind<QLabel>(name)->text(); }

    // play/pause, previous, next and stop, enabled or not, in this order.
    QList<bool> bedienbar() const
    {
        return {knopf("playPauseButton")->isEnabled(), knopf("zurueckButton")->isEnabled(),
                knopf("weiterButton")->isEnabled(), knopf("stopButton")->isEnabled()};
    }
};

} // namespace Wiedergabetest
