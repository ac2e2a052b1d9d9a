#pragma once

// Shared by the playback panel tests and the tests of the engine on the real
// output window: the window's page and picture read for the checks, and the
// playlist with the window as its output.

#include "output/displaywindow.h"
#include "playlist/playlistumgebung.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QString>

namespace Wiedergabetest {

// The name of the output window's current page.
inline QString seiteVon(const DisplayWindow& anzeige)
{
    return anzeige.findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
}

inline QLabel* inhaltVon(const DisplayWindow& anzeige)
{
    return anzeige.findChild<QLabel*>(QStringLiteral("inhaltsLabel"));
}

// The colour in the middle of the content picture; invalid without one.
inline QColor mittelpunktVon(const DisplayWindow& anzeige)
{
    const QImage bild = inhaltVon(anzeige)->pixmap().toImage();
    return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
}

// The output window opened up for the panel's checks: its time runs faster.
class PruefAnzeige : public DisplayWindow
{
public:
    using DisplayWindow::zeitrafferSetzen;

    QString seite() const { return seiteVon(*this); }
    QLabel* inhalt() const { return inhaltVon(*this); }
    QColor mittelpunkt() const { return mittelpunktVon(*this); }
};

using Umgebung = PlaylistUmgebung<PruefAnzeige>;

} // namespace Wiedergabetest
