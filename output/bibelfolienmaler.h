#pragma once

#include "bible/stellenangabe.h"
#include "database/einstellungsrecords.h"
#include "database/versanzeige.h"
#include "output/textfolienplan.h"
#include "output/textfolienvorgaben.h"

#include <QList>
#include <QString>

// Fits and formats the text of a Bible verse slide: one block per
// translation, a reference line above its verse text.
class BibelFolienMaler
{
public:
    // What a verse slide takes beyond the settings every text slide has.
    struct Stellenvorgaben
    {
        bool kuerzelZeigen = true;
        ZusatzzeilenDarstellung referenz;
        Stellenangabe::Schreibweise schreibweise = Stellenangabe::Schreibweise::Komma;
    };
    // The page of a verse slide: per translation its reference line and
    // its verses, at the largest size that fits. Safe on any thread.
    static Textfolienplan planen(const QList<VersAnzeige>& bloecke, const Textfolienvorgaben& vorgaben,
                                 const Stellenvorgaben& stellen);
    // What of a slide shapes its page, in one text.
    static QString fingerabdruck(const QList<VersAnzeige>& bloecke, const Stellenvorgaben& stellen);

    BibelFolienMaler() = delete;

    // The largest verse size whose slide fits `hoehe` at text width
    // `breite`, never below the minimum.
    static int schriftgroesse(const QList<VersAnzeige>& bloecke, const QString& schriftart,
                              const ZusatzzeilenDarstellung& zusatzzeile, int mindestPx, int breite, int hoehe,
                              Stellenangabe::Schreibweise schreibweise = Stellenangabe::Schreibweise::Komma);
    // "Johannes 3,16-18" ("John 3:16-18" with a colon), with the
    // abbreviation in front when asked and known.
    static QString stellenzeile(const VersAnzeige& block, bool kuerzelZeigen,
                                Stellenangabe::Schreibweise schreibweise = Stellenangabe::Schreibweise::Komma);
    static QString verstextHtml(const VersAnzeige& block,
                                Stellenangabe::Schreibweise schreibweise = Stellenangabe::Schreibweise::Komma);
    static QString wirksameSchriftart(const QString& schriftart);
    // Reference size for verse size s by the size step, never below 16.
    static int referenzGroesse(int s, const QString& stufe);
    // Height of the reference line at verse size s.
    static int referenzHoehe(const ZusatzzeilenDarstellung& zusatzzeile, const QString& familie, int s);
};
