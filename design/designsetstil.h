#pragma once

#include "design/designset.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>

#include <array>

// A design set resolved for one mood, as the painters and the output window
// receive it: every colour worked out, every font role settled, the logo and
// the font files as absolute paths. An empty `id` stands for no design set:
// the output keeps its classic look.
struct DesignsetStil
{
    QString id;
    QString name;
    QString stimmung;          // key of the mood actually used
    QColor grund;
    QColor flaeche;
    QColor text;
    QColor text2;
    QColor text3;
    QColor betont;
    QColor linie;
    QColor warnung;
    std::array<QColor, 3> medaillen;      // gold, silver, bronze
    std::array<QColor, 3> medaillenText;  // text on each medal
    DesignsetSchriftrolle schriftTitel;
    DesignsetSchriftrolle schriftText;
    DesignsetSchriftrolle schriftZahl;
    DesignsetSchriftrolle schriftEinheit;
    DesignsetSchriftrolle schriftDatumZeit;
    double masseRand = 0.1;
    double masseRadius = 0.02;
    double masseLinie = 2.0;
    double masseMindestschrift = 0.028;
    bool schatten = false;
    QString fortschritt = QStringLiteral("ring");
    QString akzentform = QStringLiteral("balken");
    QString logoPfad;          // set only when the file exists
    QList<DesignsetSchriftdatei> schriftdateien;
};

Q_DECLARE_METATYPE(DesignsetStil)
