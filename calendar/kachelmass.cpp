/*
 * Finds out how tall each tile is at a given title size and which lines fit into it. umfang()
 * breaks a tile's texts once per title size, hoeheMit() adds up the height for given line counts,
 * zuteilen() raises those counts while they fit, and zeilen() turns the outcome into placed
 * blocks. Results are remembered by title size and tile number and are never dropped, so the
 * texts, the width and the fonts must stay the same as long as the object lives.
 */
#include "calendar/kachelmass.h"

#include "calendar/zeilenmass.h"
#include "database/einstellungsrecords.h"
#include "output/textfolienmass.h"

#include <limits>

// The appointment texts and `mass` are held by reference and must outlive this object; the tiles
// and families are copied.
Kachelmass::Kachelmass(const QList<Kachelinhalt>& inhalte, const QList<Kacheleinheit>& einheiten,
                       const Kachelfamilien& familien, int innen, int breite, Zeilenmass& mass,
                       const std::function<QString(int)>& weitereTermine)
    : inhalte(inhalte), einheitenListe(einheiten), familien(familien), innen(innen), breite(breite), mass(mass),
      weitereTermine(weitereTermine)
{
}

Kachelgroessen Kachelmass::groessen(const Kachelfamilien& familien, int titelPx)
{
    Kachelgroessen g;
    g.titelPx = titelPx;
    g.zeitPx = ZusatzzeilenDarstellung::groesseBerechnen(titelPx, familien.zeitStufe, 16, 60);
    // Text is 55 percent of the title size, rounded down, but at least 14: a title of 40 gives 22,
    // 28 gives 15, and 27 or less gives 14. The heading follows the same pattern with 70 percent.
    g.textPx = titelPx * 55 >= 1500 ? titelPx * 55 / 100 : 14;
    g.kopfPx = titelPx * 70 >= 1500 ? titelPx * 70 / 100 : 14;
    // A quarter of the title size, at least 6: 40 gives 10, 27 gives 6.
    g.abstand = titelPx >= 28 ? titelPx / 4 : 6;
    g.zeit = kachelschrift(familien.zeit, g.zeitPx, false, familien.zeitKursiv);
    g.zeit.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    g.titel = kachelschrift(familien.titel, titelPx, true);
    g.kopf = kachelschrift(familien.titel, g.kopfPx, true);
    g.text = kachelschrift(familien.text, g.textPx, false);
    return g;
}

Kachelgroessen Kachelmass::groessenBei(int titelPx)
{
    auto it = groessenSpeicher.find(titelPx);
    if (it == groessenSpeicher.end())
        it = groessenSpeicher.insert(titelPx, groessen(familien, titelPx));
    return *it;
}

const Kachelmass::Umfang& Kachelmass::umfang(int titelPx, int nummer)
{
    auto liste = umfaenge.find(titelPx);
    // The list gets an entry for every tile at once, so breaking another tile at this size later
    // does not move the entry a caller still refers to. `gebrochen` tells the blank entries from
    // the finished ones.
    if (liste == umfaenge.end())
        liste = umfaenge.insert(titelPx, QList<Umfang>(einheitenListe.size()));
    Umfang& u = (*liste)[nummer];
    if (u.gebrochen)
        return u;
    const Kachelgroessen g = groessenBei(titelPx);
    const Kacheleinheit& e = einheitenListe.at(nummer);
    if (!e.kopf.isEmpty())
        u.kopf = mass.umbrechen(e.kopf, g.kopf, breite);
    // The entries follow the order of `e.termine`; the line counts in Zeilenzuteilung are matched
    // to them by position.
    for (int i : e.termine) {
        const Kachelinhalt& inhalt = inhalte.at(i);
        Termin t;
        t.zeit = mass.umbrechen(inhalt.zeit, g.zeit, breite);
        t.titel = mass.umbrechen(inhalt.titel, g.titel, breite);
        if (!inhalt.ort.isEmpty())
            t.ort = mass.umbrechen(inhalt.ort, g.text, breite);
        if (!inhalt.beschreibung.isEmpty())
            t.beschreibung = mass.umbrechen(inhalt.beschreibung, g.text, breite);
        u.termine << t;
    }
    // `weitereTermine` has to hold a function once a tile leaves appointments out, since calling
    // an empty std::function throws.
    if (e.ausgelassen > 0)
        u.rest = mass.umbrechen(weitereTermine(e.ausgelassen), g.text, breite);
    u.gebrochen = true;
    return u;
}

int Kachelmass::hoeheMit(const Kachelgroessen& g, const Umfang& u, const QList<int>& titel,
                         const QList<int>& beschreibung)
{
    int hoehe = 2 * innen;
    int bloecke = 0;
    // A block without lines adds neither height nor a gap. zeilen() skips the same blocks, which
    // keeps the measured height and the placed blocks in step.
    auto dazu = [&](const QFont& f, int zeilen) {
        if (zeilen < 1)
            return;
        hoehe += mass.hoehe(f, zeilen);
        ++bloecke;
    };
    dazu(g.kopf, int(u.kopf.size()));
    for (int i = 0; i < u.termine.size(); ++i) {
        const Termin& t = u.termine.at(i);
        dazu(g.zeit, int(t.zeit.size()));
        dazu(g.titel, titel.at(i));
        dazu(g.text, int(t.ort.size()));
        dazu(g.text, beschreibung.at(i));
    }
    dazu(g.text, int(u.rest.size()));
    // Gaps stand only between blocks: with an inner spacing of 10, a gap of 6 and blocks of 30 and
    // 50 the height is 20 + 80 + 6 = 106. qMax() keeps a tile without blocks from losing a gap it
    // never had.
    return hoehe + qMax(0, bloecke - 1) * g.abstand;
}

int Kachelmass::leereHoehe(int titelPx)
{
    const Kachelgroessen g = groessenBei(titelPx);
    return 2 * innen + mass.hoehe(g.zeit, 1) + g.abstand + mass.hoehe(g.titel, 1);
}

int& Kachelmass::gemerkt(QHash<int, QList<int>>& speicher, int titelPx, int nummer)
{
    auto liste = speicher.find(titelPx);
    if (liste == speicher.end())
        liste = speicher.insert(titelPx, QList<int>(einheitenListe.size(), -1));
    return (*liste)[nummer];
}

int Kachelmass::untereSchranke(int titelPx, int nummer)
{
    int& ergebnis = gemerkt(schranken, titelPx, nummer);
    if (ergebnis < 0)
        ergebnis = schrankeMessen(titelPx, nummer);
    return ergebnis;
}

// Counts each block as a single line and looks only at whether a text is present, so umfang() is
// not called and sizes that are ruled out early cost little.
int Kachelmass::schrankeMessen(int titelPx, int nummer)
{
    const Kachelgroessen g = groessenBei(titelPx);
    const Kacheleinheit& e = einheitenListe.at(nummer);
    int hoehe = 2 * innen;
    int bloecke = 0;
    auto dazu = [&](const QFont& f) {
        hoehe += mass.hoehe(f, 1);
        ++bloecke;
    };
    if (!e.kopf.isEmpty())
        dazu(g.kopf);
    for (int i : e.termine) {
        dazu(g.zeit);
        dazu(g.titel);
        if (!inhalte.at(i).ort.isEmpty())
            dazu(g.text);
        if (!inhalte.at(i).beschreibung.isEmpty())
            dazu(g.text);
    }
    if (e.ausgelassen > 0)
        dazu(g.text);
    return hoehe + qMax(0, bloecke - 1) * g.abstand;
}

Zeilenzuteilung Kachelmass::zuteilen(int titelPx, int nummer, int hoehe)
{
    const Umfang& u = umfang(titelPx, nummer);
    const Kachelgroessen g = groessenBei(titelPx);
    Zeilenzuteilung z;
    // The starting counts hold even when they already exceed `hoehe`: a title of three lines
    // starts with two, a title of one line with one.
    for (const Termin& t : u.termine) {
        z.titel << int(qMin<qsizetype>(t.titel.size(), 2));
        z.beschreibung << int(qMin<qsizetype>(t.beschreibung.size(), 1));
    }
    z.hoehe = hoeheMit(g, u, z.titel, z.beschreibung);
    // Adds a line, measures the whole tile again and takes the line back if it is too tall;
    // `z.hoehe` changes only with accepted lines.
    auto wachsen = [&](QList<int>& zeilen, int i, int ziel) {
        while (zeilen.at(i) < ziel) {
            ++zeilen[i];
            const int neu = hoeheMit(g, u, z.titel, z.beschreibung);
            if (neu > hoehe) {
                --zeilen[i];
                return;
            }
            z.hoehe = neu;
        }
    };
    for (int i = 0; i < u.termine.size(); ++i)
        wachsen(z.titel, i, int(u.termine.at(i).titel.size()));
    // A title that was stopped does not end the filling. At 180 of 200, a title line of 30 is
    // taken back, yet a description line of 16 still fits and gives 196.
    for (int i = 0; i < u.termine.size(); ++i)
        wachsen(z.beschreibung, i, int(u.termine.at(i).beschreibung.size()));
    return z;
}

int Kachelmass::kleinsteHoehe(int titelPx, int nummer)
{
    // The reference stays good during the call, as zuteilen() does not touch `kleinste`.
    int& ergebnis = gemerkt(kleinste, titelPx, nummer);
    // No added line can fit into height 0, so just the starting counts remain.
    if (ergebnis < 0)
        ergebnis = zuteilen(titelPx, nummer, 0).hoehe;
    return ergebnis;
}

int Kachelmass::volleHoehe(int titelPx, int nummer)
{
    // With no real limit every line is accepted. The result is not remembered, so each call adds
    // up the heights again.
    return zuteilen(titelPx, nummer, std::numeric_limits<int>::max()).hoehe;
}

QList<Kachelzeile> Kachelmass::zeilen(int titelPx, int nummer, int hoehe)
{
    const Umfang& u = umfang(titelPx, nummer);
    const Kachelgroessen g = groessenBei(titelPx);
    const Zeilenzuteilung z = zuteilen(titelPx, nummer, hoehe);
    QList<Kachelzeile> ergebnis;
    int y = innen;
    auto block = [&](KachelzeilenArt art, const QFont& f, const QStringList& zeilen, int anzahl) {
        if (anzahl < 1 || zeilen.isEmpty())
            return;
        const QString text = Textfolienmass::zeilenKuerzen(zeilen, anzahl, f, breite);
        const int h = mass.hoehe(f, qMin(anzahl, int(zeilen.size())));
        ergebnis.append({art, text, QRect(innen, y, breite, h)});
        // With the spacing of 10, gap of 6 and blocks of 30 and 50 from above, the blocks start at
        // 10 and 46 and the last ends at 96, the inner spacing short of 106.
        y += h + g.abstand;
    };
    block(KachelzeilenArt::Tageskopf, g.kopf, u.kopf, int(u.kopf.size()));
    for (int i = 0; i < u.termine.size(); ++i) {
        const Termin& t = u.termine.at(i);
        block(KachelzeilenArt::Zeit, g.zeit, t.zeit, int(t.zeit.size()));
        block(KachelzeilenArt::Titel, g.titel, t.titel, z.titel.at(i));
        block(KachelzeilenArt::Ort, g.text, t.ort, int(t.ort.size()));
        block(KachelzeilenArt::Beschreibung, g.text, t.beschreibung, z.beschreibung.at(i));
    }
    block(KachelzeilenArt::Weitere, g.text, u.rest, int(u.rest.size()));
    return ergebnis;
}
