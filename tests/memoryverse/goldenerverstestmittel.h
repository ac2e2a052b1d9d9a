#pragma once

// Memory verses for the tab and control-window tests, made through the
// storage's own operations: a small translation, a verse selection with its
// media object, marked as memory verse.

#include "database/bibelbau.h"
#include "database/database.h"
#include "support/geschrieben.h"

#include <QString>

struct GoldenerTestvers
{
    int auswahlId = -1;
    int medienobjektId = -1;
};

inline GoldenerTestvers goldenenVersAnlegen(Database& db, int werkId, const VersKoordinate& stelle,
                                            const QString& titel, int sammlungId = -1)
{
    GoldenerTestvers v;
    v.auswahlId = db.versauswahlErstellen(0);
    GESCHRIEBEN(db.versauswahlKoordinateHinzufuegen(v.auswahlId, stelle, 0));
    GESCHRIEBEN(db.versauswahlWerkHinzufuegen(v.auswahlId, werkId, 0));
    MediaObject o;
    o.medientyp = Medientyp::Bibeltext;
    o.titel = titel;
    o.versauswahlId = v.auswahlId;
    v.medienobjektId = db.medienobjektEinfuegen(o);
    GoldenerVersEinstellungen e;
    e.sammlungId = sammlungId;
    GESCHRIEBEN(db.goldenerVersMarkieren(v.auswahlId, e));
    return v;
}
