#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QSize>
#include <QString>

// One text page as the output window lays it out: its background and, from
// top to bottom, the blocks of text its layout holds between two equal
// stretches, each with its look. Made once per slide; the window builds its
// labels from it, and Textfolienbild draws the same page from it on any
// thread, so that a page can be drawn before it goes live.
struct Textfolienplan
{
    // Of every text's drop shadow.
    static inline const QColor schattenfarbe = QColor(0, 0, 0, 220);

    struct Block
    {
        // The label's object name; empty for none.
        QString name;
        QString text;
        bool reichtext = true;
        bool umbruch = false;
        QString familie;
        int px = 1;
        bool kursiv = false;
        QColor farbe = Qt::white;
        // Of the text inside its label, and of the label on the page.
        Qt::Alignment ausrichtung = Qt::AlignHCenter;
        Qt::Alignment platz = Qt::AlignHCenter;
        // A fixed size; below 0 the label's own size.
        int breite = -1;
        int hoehe = -1;
        // The drop shadow; a radius below 0 means none.
        qreal schattenRadius = -1;
        QPointF schattenVersatz;
        // Empty room below the block.
        int abstandDanach = 0;
        // Below the lower stretch, at the foot of the page.
        bool amFuss = false;
        // Appended to the label's style sheet as it is (fixed texts only).
        QString stilZusatz;
    };

    QSize groesse;
    QMargins rand;
    // Room between two blocks, as the page's layout puts it.
    int abstand = 0;
    QColor hintergrundFarbe = Qt::black;
    // The background picture cut to the page's size; null for none.
    QImage hintergrundBild;
    QList<Block> bloecke;
};
