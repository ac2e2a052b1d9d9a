#pragma once

#include "bible/verskoordinate.h"
#include "database/versanzeige.h"

#include <QList>
#include <QString>

class Database;

// Turns verses chosen in the leading translation (the reference work) into
// the display blocks of several translations, each in its own text and
// display numbering, and steps through a translation's display numbering.
// Where a translation's numbering at a place cannot be trusted it shows
// nothing there: a wrong verse would be worse than none. Storage failures
// simply give fewer rows; nothing is reported.
namespace BibelAnzeige {

// One chosen verse of the reference work.
struct GewaehlterVers
{
    VersKoordinate koordinate;  // in the reference work's stored numbering
    int anzeigeVersnummer = 0;
    int anzeigeKapitelnummer = 0;
};

// A position in a translation's display numbering; all three 0 for none.
struct Stelle
{
    int buchnummer = 0;
    int kapitel = 0;
    int vers = 0;

    bool leer() const { return buchnummer == 0 && kapitel == 0 && vers == 0; }
    friend bool operator==(const Stelle& a, const Stelle& b)
    {
        return a.buchnummer == b.buchnummer && a.kapitel == b.kapitel && a.vers == b.vers;
    }
};

// The abbreviation, else the title; empty when no translation has the id.
QString kuerzelFuer(Database& db, int werkId);

// One block per translation of `werkIds` that has text for a chosen verse, in
// list order. A reference id below 0 takes the first listed translation. The
// hint list, when given and both lists are non-empty, gets the labels of the
// translations locked at the place, and first U+0001 with the reference work's
// label when its verses cannot be carried into the standard numbering and
// other translations are listed.
QList<VersAnzeige> ermitteln(Database& db, int referenzWerkId, const QList<int>& werkIds, int buchnummer,
                             const QString& buchname, const QList<GewaehlterVers>& verse, bool zusammenhaengend,
                             QList<QString>* hinweise = nullptr);

// The next or previous verse in display order, crossing into the next or
// previous chapter that has verses only when asked; never leaving the book.
Stelle naechsterVers(Database& db, int werkId, const Stelle& stelle, bool kapitelUebergreifend);
Stelle vorigerVers(Database& db, int werkId, const Stelle& stelle, bool kapitelUebergreifend);

// Every verse from one position to the other, both included, in display
// order, as `ermitteln` takes them with this translation as reference work.
QList<GewaehlterVers> verseVonBis(Database& db, int werkId, const Stelle& von, const Stelle& bis);

} // namespace BibelAnzeige
