#pragma once

#include "output/textfolienplan.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>

// What one kind of text slide is set by on the output window at one moment:
// the window's size, the share of it the text may use, font, colour,
// alignment, shadow and the page's background and margins. A value, so that
// a slide can be planned and drawn off the GUI thread; two slides of the
// same text with equal fingerprints of their settings look the same.
struct Textfolienvorgaben
{
    QSize fenster;
    double anteil = 0.85;
    int mindestPx = 24;
    // Empty: the application's font.
    QString schriftart;
    QColor farbe = Qt::white;
    Qt::Alignment ausrichtung = Qt::AlignHCenter;
    bool schatten = false;
    QMargins rand;
    int abstand = 0;
    QColor hintergrundFarbe = Qt::black;
    // The background picture as chosen, not yet fitted; null for none.
    QImage hintergrundBild;
    // Tells one chosen picture from another without comparing pixels.
    qint64 hintergrundSchluessel = 0;

    int textBreite() const;
    int textHoehe() const;
    // Every setting above in one text.
    QString fingerabdruck() const;
    // The page without text: size, margins, room between blocks and the
    // background, the picture fitted to the page as its label shows it.
    Textfolienplan leereSeite() const;
};
