#pragma once

#include "media/medientyp.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One entry of the media catalogue with its keywords and content groups. It is
// a plain value handed between modules by copy; every text and list in it is
// implicitly shared, so copies are cheap. -1 means "none" for the row id, the
// folder and every reference id; 0 or less means "unknown" for width, height
// and duration.
struct MediaObject
{
    int id = -1;                         // -1: built in memory, not stored
    QString dateipfad;                   // as stored, not normalised; null without a file
    Medientyp medientyp = Medientyp::Unbekannt;
    QString titel;
    double dauerSekunden = 0;
    int breitePx = 0;
    int hoehePx = 0;
    qint64 dateigroesseBytes = 0;
    QString thumbnailPfad;
    bool pruefungIgnorieren = false;     // the library check skips this object
    QDateTime importdatum;
    QStringList tags;                    // keywords as stored
    QStringList inhaltsgruppen;          // names of the content groups

    // The row of another module behind a virtual kind; only the one that
    // matches `medientyp` is meaningful.
    int versauswahlId = -1;              // Bibeltext
    int liedauswahlId = -1;              // Liedtext
    int vermeldungId = -1;               // Vermeldung
    int kalenderereignisId = -1;         // Kalenderereignis
    int kalenderauswahlId = -1;          // Kalenderauswahl
    int livequelleId = -1;               // LiveQuelle
    int wettbewerbId = -1;               // Wettbewerb
    int zeitId = -1;                     // Zeit

    int ordnerId = -1;                   // -1: the library root
    bool playlistTemporaer = false;      // exists only for a playlist, hidden in the library
    QString konvertierteDateiPfad;       // PDF made from a PowerPoint file
    int dokumentSeitenanzahl = 1;        // at least 1 once stored or loaded
};
