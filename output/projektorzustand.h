#pragma once

#include <QString>
#include <QtGlobal>

// What the projector shows beyond the page on top of the output window's page
// stack: whether that is the standard state (and whether with the background
// picture), and the document whose page is shown, with its page, its page
// count and the display time of each page. The output window draws from this
// and keeps no copy of its own; the playback engine reads the document's page
// from it. It holds no widget, so the engine's tests can keep one of their own.
class Projektorzustand
{
public:
    // Nothing of the former content is shown any more: no standard state, no
    // document. Every way of ending the shown content goes through here, so
    // that no page of a document taken off the projector can be turned later.
    // The counts of content stay: they tell of the content, not of what is
    // shown now.
    void leeren()
    {
        const quint64 angefragt = angefordert;
        const quint64 sichtbar = gezeigt;
        *this = Projektorzustand();
        angefordert = angefragt;
        gezeigt = sichtbar;
    }

    // --- Shown content ----------------------------------------------------
    // Every request for other content, or for nothing any more (the
    // standard state, a cleared picture), takes the next number; the number
    // of the content the audience sees is `inhaltsnummer`. Who put content
    // there notes the request's number and knows it shows while that is the
    // number seen. A new layout of the same content at another size counts
    // nothing.
    //
    // Content that shows at once: requested and seen in one step.
    quint64 neuerInhalt()
    {
        const quint64 nummer = inhaltAnfordern();
        inhaltErschienen(nummer);
        return nummer;
    }
    // Content that shows later (a video with its first frame): what was
    // seen so far stays seen until `inhaltErschienen`.
    quint64 inhaltAnfordern() { return ++angefordert; }
    // The content of request `nummer` is on screen now, unless other content
    // was requested since. True when the content seen changed.
    bool inhaltErschienen(quint64 nummer)
    {
        if (nummer != angefordert || nummer == gezeigt)
            return false;
        gezeigt = nummer;
        return true;
    }
    // Whether request `nummer` is the last and not on screen yet.
    bool inhaltSteht(quint64 nummer) const { return nummer == angefordert && nummer != gezeigt; }
    quint64 anforderungsnummer() const { return angefordert; }
    quint64 inhaltsnummer() const { return gezeigt; }

    // --- Standard state ---------------------------------------------------
    void standardzustandZeigen(bool mitHintergrundbild);
    // The content label was emptied: the standard state it showed is gone,
    // its background picture with it.
    void standardzustandVerlassen() { standard = hintergrundbild = false; }
    bool standardzustand() const { return standard; }
    // The standard state shows the background picture on the content label,
    // which a new window size must draw again.
    bool hintergrundAlsStandbild() const { return hintergrundbild; }

    // --- Document ---------------------------------------------------------
    // The first page of a document is shown: `pdf` is the file drawn,
    // `quelle` the catalogued file it was shown for (a PowerPoint file shows
    // as the PDF made from it). A count below 1 shows no document.
    void dokumentZeigen(const QString& pdf, const QString& quelle, int seitenzahl);
    bool dokumentAktiv() const { return dokument; }
    // A document of more than one page is shown.
    bool dokumentMehrseitig() const { return dokument && seitenzahl > 1; }
    // The shown page (from 0) and the page count; 0 while no document shows.
    int dokumentSeite() const { return dokument ? seite : 0; }
    int dokumentSeitenzahl() const { return dokument ? seitenzahl : 0; }
    // Empty while no document shows.
    QString dokumentPdf() const { return dokument ? pdf : QString(); }
    QString dokumentQuelle() const { return dokument ? quelle : QString(); }
    // Turns to the page after (+1) or before (-1) the shown one when a
    // document of several pages shows and that page exists; false when
    // nothing turned.
    bool dokumentBlaettern(int richtung);

    // The display time of each picture or document page in ms; 0 means
    // unlimited. Turning a page starts it again.
    qint64 seitenDauerMs() const { return seitenDauer; }
    void seitenDauerSetzen(qint64 ms) { seitenDauer = qMax<qint64>(0, ms); }

private:
    bool standard = false;
    bool hintergrundbild = false;
    bool dokument = false;
    QString pdf;
    QString quelle;
    int seite = 0;
    int seitenzahl = 0;
    qint64 seitenDauer = 0;
    quint64 angefordert = 0;
    quint64 gezeigt = 0;
};
