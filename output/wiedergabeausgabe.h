#pragma once

#include "database/kalenderereignisinfo.h"
#include "database/liedabschnittanzeige.h"
#include "database/versanzeige.h"
#include "media/mediaobject.h"
#include "output/wiedergabeherkunft.h"

#include <QList>
#include <QPixmap>
#include <QString>

class Ausgabemeldungen;
class Projektorzustand;

// What the playback engine needs of an output: the content operations it
// hands entries to, the transport, the volume, the document pages, what the
// projector shows and the reports of the end of content. The output window
// is one; the engine's tests use one without a window.
class Wiedergabeausgabe
{
public:
    virtual ~Wiedergabeausgabe() = default;

    // The reports; they live as long as the output.
    virtual Ausgabemeldungen* meldungen() = 0;
    // What the projector shows now, the document and its page included.
    virtual const Projektorzustand& projektor() const = 0;

    // Content; a display time above 0 seconds ends it by itself.
    virtual void medienobjektAnzeigen(const MediaObject& obj, double anzeigedauerSekunden,
                                      Wiedergabeherkunft herkunft) = 0;
    virtual void versAnzeigen(const QList<VersAnzeige>& bloecke, double sekunden) = 0;
    // A photo that may go live next: read ahead, so that going live only
    // hands over the finished picture. An output that shows pictures at
    // once need not do anything.
    virtual void standbildVorbereiten(const QString& pfad) { Q_UNUSED(pfad); }
    // The same for the first page of a document; `konvertiert` is the PDF
    // a presentation was converted to (empty for a PDF).
    virtual void dokumentVorbereiten(const QString& datei, const QString& konvertiert)
    {
        Q_UNUSED(datei);
        Q_UNUSED(konvertiert);
    }
    // The same for a verse or a song slide: planned and drawn ahead.
    virtual void versVorbereiten(const QList<VersAnzeige>& bloecke) { Q_UNUSED(bloecke); }
    virtual void liedVorbereiten(const LiedAbschnittAnzeige& anzeige) { Q_UNUSED(anzeige); }
    virtual void liedAnzeigen(const LiedAbschnittAnzeige& anzeige, double sekunden) = 0;
    virtual void vermeldungAnzeigen(const QString& text, double sekunden, const QString& titel) = 0;
    virtual void kalenderEventAnzeigen(const KalenderEreignisInfo& ereignis, double anzeigedauerSekunden) = 0;
    virtual void kalenderUebersichtAnzeigen(const QList<KalenderEreignisInfo>& ereignisse,
                                            double anzeigedauerSekunden) = 0;
    virtual void liveQuelleAnzeigen(const QString& geraeteId, bool tonAktiv, const QString& anzeigeName) = 0;
    // A display time for what is shown now (content that came without one);
    // 0 or less leaves it without end.
    virtual void anzeigedauerSetzen(double sekunden) = 0;

    // Transport: the standard state, and holding and resuming what plays
    // together with its display time.
    virtual void wiedergabeStoppen() = 0;
    virtual void wiedergabePausieren() = 0;
    virtual void wiedergabeFortsetzen() = 0;
    // Volume in percent, clamped to 0..100.
    virtual void lautstaerkeSetzen(int prozent) = 0;
    virtual int lautstaerke() const = 0;

    // Document pages: turning does nothing without a further page.
    virtual void dokumentNaechsteSeite() = 0;
    virtual void dokumentVorherigeSeite() = 0;
    // The picture of the shown document page; null while no document shows.
    virtual QPixmap dokumentSeitenbild() const = 0;
};
