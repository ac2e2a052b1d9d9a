#include "calendar/kachelplanung.h"

#include "calendar/kacheleinheiten.h"
#include "calendar/kachelmass.h"
#include "calendar/kachelraster.h"
#include "calendar/zeilenmass.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

QStringList ohneDoppelte(QStringList texte)
{
    texte.removeDuplicates();
    return texte;
}

// Everything of one layout that does not change with the number of
// appointments a day tile holds.
struct Lauf
{
    const KachelVorgaben& vorgaben;
    Kachelfamilien familien;
    QList<Kachelinhalt> inhalte;
    bool nachTag = false;
    bool nachKategorie = false;
    bool ueberschriften = false;
    int W = 0;
    int H = 0;
    int seitenHoehe = 0;
    int innen = 0;
    int m = 0;
    int kleinste = 0;
    Zeilenmass mass;

    explicit Lauf(const KachelVorgaben& v) : vorgaben(v) {}

    std::function<QString(int)> weitereText() const
    {
        if (vorgaben.weitereTermine)
            return vorgaben.weitereTermine;
        return [](int) { return QString(); };
    }
};

// The layout at one number of appointments per day tile.
struct Entwurf
{
    int grenze = 0;
    QList<Kacheleinheit> einheiten;
    QList<Kachelgruppenfolge> gruppen;
    int spalten = 1;
    int breite = 0;
    int titelPx = 0;
    int hoehe = 0;
    // The titles, time lines and day headings of the tiles, each once.
    QStringList titel;
    QStringList zeiten;
    QStringList koepfe;
    std::unique_ptr<Kachelmass> mass;
    std::unique_ptr<Kachelraster> raster;
    Rasterplanung planung;
};

int spaltenbreite(const Lauf& l, int spalten)
{
    return (l.W - (spalten - 1) * Kachelraster::luecke) / spalten - 2 * l.innen;
}

// The number of columns follows the setting and the screen: a column must
// hold a time line and a day heading at the calendar size, and most of the
// words of the titles. Titles wrap inside their tiles, so a long title or a
// few long words cost no column; such a word is broken inside its tile.
int spaltenWaehlen(Lauf& l, Entwurf& e, const QStringList& titel, int groesse)
{
    int s = qBound(1, qMin(int(e.einheiten.size()), l.vorgaben.einstellungen.kachelSpaltenMax), 4);
    const Kachelgroessen g = Kachelmass::groessen(l.familien, groesse);
    QHash<QString, int> woerter;
    int alle = 0;
    for (const QString& t : titel) {
        for (const QString& wort : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            ++woerter[wort];
            ++alle;
        }
    }
    auto wortZuBreit = [&](int breite) {
        int zuBreit = 0;
        for (auto it = woerter.cbegin(); it != woerter.cend(); ++it) {
            if (l.mass.breiterAls(it.key(), g.titel, breite))
                zuBreit += it.value();
        }
        return 2 * zuBreit > alle;
    };
    while (s > 1) {
        const int breite = spaltenbreite(l, s);
        if (!l.mass.breiterAls(e.zeiten, g.zeit, breite) && !l.mass.breiterAls(e.koepfe, g.kopf, breite)
            && !wortZuBreit(breite))
            break;
        --s;
    }
    return s;
}

// Units, groups, columns and the measures at one per-day limit.
Entwurf anlegen(Lauf& l, int grenze, int spaltenPx = 0)
{
    Entwurf e;
    e.grenze = grenze;
    e.einheiten = Kacheleinheiten::einheiten(l.inhalte, l.nachTag, grenze);
    e.gruppen = Kacheleinheiten::gruppen(l.inhalte, e.einheiten, l.nachKategorie);
    QStringList titel;
    for (const Kacheleinheit& k : e.einheiten) {
        for (int i : k.termine) {
            titel << l.inhalte.at(i).titel;
            e.zeiten << l.inhalte.at(i).zeit;
        }
        if (!k.kopf.isEmpty())
            e.koepfe << k.kopf;
    }
    e.zeiten = ohneDoppelte(e.zeiten);
    e.koepfe = ohneDoppelte(e.koepfe);
    e.spalten = spaltenWaehlen(l, e, titel, spaltenPx > 0 ? spaltenPx : l.m);
    e.breite = spaltenbreite(l, e.spalten);
    e.titel = ohneDoppelte(titel);
    e.titelPx = l.m;
    e.hoehe = l.H;
    e.mass = std::make_unique<Kachelmass>(l.inhalte, e.einheiten, l.familien, l.innen, e.breite, l.mass,
                                          l.weitereText());
    e.raster = std::make_unique<Kachelraster>(e.gruppen, e.spalten, l.ueberschriften, l.familien.allgemein, *e.mass,
                                              l.mass);
    return e;
}

// The first of `stufen` (sizes from large to small) at which `passt`
// holds, found by halving: what fits at one size fits at any smaller one.
// The number of sizes when none holds.
template <typename Passt>
int erstePassende(const QList<int>& stufen, Passt passt)
{
    int lo = 0;
    int hi = int(stufen.size());
    while (lo < hi) {
        const int mitte = lo + (hi - lo) / 2;
        if (passt(stufen.at(mitte)))
            hi = mitte;
        else
            lo = mitte + 1;
    }
    return lo;
}

void seiteNutzen(Lauf& l, Entwurf& e);

// The layout at one per-day limit and one title size: on the text area, or
// on the page's whole height where the text area holds no tile.
Entwurf entwerfenBei(Lauf& l, int grenze, int titelPx)
{
    // The columns follow the size the tiles take.
    Entwurf e = anlegen(l, grenze, titelPx);
    e.titelPx = titelPx;
    e.planung = e.raster->planen(titelPx, l.H);
    if (e.planung.summe() == 0 && l.seitenHoehe > l.H) {
        e.planung = e.raster->planen(titelPx, l.seitenHoehe);
        e.hoehe = l.seitenHoehe;
    }
    seiteNutzen(l, e);
    return e;
}

// First as many tiles as possible, then as large as possible. A larger
// size never holds more tiles: where not all fit at the calendar size, the
// search ends there. Below the calendar size only while not a single tile
// fits, and only as far as needed for one: the others move to the line
// under the grid; before a smaller size the page's whole height.
void groesseSuchen(Lauf& l, Entwurf& e)
{
    Kachelraster& r = *e.raster;
    const int anzahl = int(e.einheiten.size());
    const int m = l.m;
    const Rasterplanung beiM = r.planen(m, l.H);
    e.titelPx = m;
    e.planung = beiM;
    // Above the calendar size the titles set the start: as large as the
    // column lets every title fit two lines and every word one.
    const int start = beiM.summe() >= anzahl && !e.titel.isEmpty() && e.breite > 0
                              ? Kachelplanung::titelGroesse(e.titel, e.breite, l.familien.titel)
                              : m;
    if (start > m) {
        // A time line or day heading that does not fit the column makes
        // the tiles smaller.
        auto ganz = [&](int g) {
            const Kachelgroessen gr = e.mass->groessenBei(g);
            return r.planen(g, l.H).summe() >= anzahl
                   && !(l.nachTag && l.mass.breiterAls(e.koepfe, gr.kopf, e.breite))
                   && !l.mass.breiterAls(e.zeiten, gr.zeit, e.breite);
        };
        QList<int> stufen;
        for (int g = start; g > m; g -= 2)
            stufen << g;
        const int i = erstePassende(stufen, ganz);
        if (i < stufen.size()) {
            e.titelPx = stufen.at(i);
            e.planung = r.planen(e.titelPx, l.H);
        }
    }
    if (e.planung.summe() == 0 && anzahl > 0) {
        const int ganzeSeite = qMax(l.H, l.seitenHoehe);
        QList<int> stufen;
        for (int g = m; g > l.kleinste; g -= 2)
            stufen << g;
        stufen << l.kleinste;
        const int i = erstePassende(stufen, [&](int g) { return r.planen(g, ganzeSeite).summe() > 0; });
        e.titelPx = stufen.at(qMin(i, int(stufen.size()) - 1));
        e.planung = r.planen(e.titelPx, l.H);
        if (e.planung.summe() == 0 && l.seitenHoehe > l.H) {
            const Rasterplanung seite = r.planen(e.titelPx, l.seitenHoehe);
            if (seite.summe() > 0) {
                e.planung = seite;
                e.hoehe = l.seitenHoehe;
            }
        }
    }
    seiteNutzen(l, e);
}

// When a text would still be cut, the tiles may take the page's whole
// height inside its margins: nothing is cut while the page has room.
void seiteNutzen(Lauf& l, Entwurf& e)
{
    Kachelraster& r = *e.raster;
    if (l.seitenHoehe > e.hoehe) {
        int voll = 0;
        for (int nummer : r.gezeigt(e.planung.anzahlen))
            voll = qMax(voll, e.mass->volleHoehe(e.titelPx, nummer));
        if (e.planung.kachel < voll) {
            const Rasterplanung mehr = r.planen(e.titelPx, l.seitenHoehe);
            if (mehr.summe() >= e.planung.summe()) {
                e.planung = mehr;
                e.hoehe = l.seitenHoehe;
            }
        }
    }
}

Entwurf entwerfen(Lauf& l, int grenze)
{
    Entwurf e = anlegen(l, grenze);
    groesseSuchen(l, e);
    return e;
}

// At least one tile fits at title size `groesse` on the page's whole height,
// in the columns for `spaltenPx` (the calendar size when 0).
bool passtBei(Lauf& l, int grenze, int groesse, int spaltenPx = 0)
{
    Entwurf e = anlegen(l, grenze, spaltenPx);
    return e.raster->planen(groesse, qMax(l.H, l.seitenHoehe)).summe() > 0;
}

// The largest number of appointments a day tile may hold, below
// `tagesAnzahl`, at which one tile fits at title size `groesse`; 0 when not
// even one appointment a tile does. Fewer appointments a tile never make it
// taller, so it is found by halving.
int groessteGrenze(Lauf& l, int tagesAnzahl, int groesse, int spaltenPx = 0)
{
    if (!passtBei(l, 1, groesse, spaltenPx))
        return 0;
    int lo = 1;
    int hi = tagesAnzahl - 1;
    while (lo < hi) {
        const int mitte = lo + (hi - lo + 1) / 2;
        if (passtBei(l, mitte, groesse, spaltenPx))
            lo = mitte;
        else
            hi = mitte - 1;
    }
    return lo;
}

// One line of `text`, cut with an ellipsis where it is wider than `breite`.
QString einzeilig(const QString& text, const QFont& f, int breite)
{
    return Textfolienmass::zeilenKuerzen(Textfolienmass::zeilenUmbrechen(text, f, breite), 1, f, breite);
}

QRect mittig(const QString& text, const QFont& f, int y, Zeilenmass& mass, int seitenBreite)
{
    const int breite = qMin(seitenBreite, int(std::ceil(QFontMetricsF(f).horizontalAdvance(text))));
    return QRect((seitenBreite - breite) / 2, y, breite, mass.hoehe(f, 1));
}

// The plan of the found layout: the grid's rows and groups stacked from the
// top and then centred on the page, as the page's layout places them.
Kachelplan anordnen(Lauf& l, Entwurf& e, int termineGesamt)
{
    const KachelVorgaben& v = l.vorgaben;
    const Kachelgroessen g = Kachelmass::groessen(l.familien, e.titelPx);
    Kachelplan plan;
    plan.spalten = e.spalten;
    plan.termineJeTag = l.nachTag ? e.grenze : 0;
    plan.titelPx = g.titelPx;
    plan.zeitPx = g.zeitPx;
    plan.textPx = g.textPx;
    plan.kopfPx = g.kopfPx;
    plan.abstand = g.abstand;
    plan.innen = l.innen;
    plan.kachelGroesse = QSize(e.breite + 2 * l.innen, e.planung.kachel);
    plan.allgemeineFamilie = l.familien.allgemein;
    plan.titelFamilie = l.familien.titel;
    plan.textFamilie = l.familien.text;
    plan.zeitFamilie = l.familien.zeit;
    plan.zeitKursiv = l.familien.zeitKursiv;
    const int seitenBreite = v.seite.width();
    const QSize kachel = plan.kachelGroesse;
    int y = 0;
    for (int gi = 0; gi < e.planung.anzahlen.size(); ++gi) {
        const Kachelgruppenfolge& folge = e.gruppen.at(gi);
        const int n = e.planung.anzahlen.at(gi);
        Kachelgruppe gruppe;
        if (gi > 0)
            y += Kachelraster::luecke;
        if (l.ueberschriften) {
            const QFont f = plan.ueberschriftSchrift();
            gruppe.ueberschrift = einzeilig(folge.name.isEmpty() ? v.ohneKategorie : folge.name, f, l.W);
            gruppe.ueberschriftRechteck = mittig(gruppe.ueberschrift, f, y, l.mass, seitenBreite);
            y += gruppe.ueberschriftRechteck.height() + g.abstand;
        }
        for (int i = 0; i < n; ++i) {
            const int reihe = i / e.spalten;
            const int inReihe = qMin(e.spalten, n - reihe * e.spalten);
            const int reihenBreite = inReihe * kachel.width() + (inReihe - 1) * Kachelraster::luecke;
            const int x = (seitenBreite - reihenBreite) / 2 + (i % e.spalten) * (kachel.width() + Kachelraster::luecke);
            const Kacheleinheit& einheit = e.einheiten.at(folge.einheiten.at(i));
            Kachel k;
            k.nummer = einheit.nummer;
            k.rechteck = QRect(QPoint(x, y + reihe * (kachel.height() + Kachelraster::luecke)), kachel);
            k.termine = int(einheit.termine.size());
            k.ausgelassen = einheit.ausgelassen;
            k.zeilen = e.mass->zeilen(e.titelPx, einheit.nummer, kachel.height());
            gruppe.kacheln << k;
        }
        const int reihen = (n + e.spalten - 1) / e.spalten;
        y += reihen * kachel.height() + qMax(0, reihen - 1) * Kachelraster::luecke;
        plan.gruppen << gruppe;
    }
    // Each appointment left out is named once: a day tile names those of
    // its day beyond its limit itself, this line those of the tiles not
    // shown.
    plan.weitereAnzahl = termineGesamt - plan.gezeigteTermine() - plan.inKachelnGenannt();
    if (plan.weitereAnzahl > 0) {
        plan.weitereAbstand = Kachelraster::weitereAbstand(e.titelPx);
        y += plan.weitereAbstand;
        const QFont f = plan.weitereSchrift();
        plan.weitere = einzeilig(l.weitereText()(plan.weitereAnzahl), f, l.W);
        plan.weitereRechteck = mittig(plan.weitere, f, y, l.mass, seitenBreite);
        y += plan.weitereRechteck.height();
    }
    const int oben = qMax(0, (v.seite.height() - y) / 2);
    for (Kachelgruppe& gruppe : plan.gruppen) {
        gruppe.ueberschriftRechteck.translate(0, oben);
        for (Kachel& k : gruppe.kacheln)
            k.rechteck.translate(0, oben);
    }
    plan.weitereRechteck.translate(0, oben);
    return plan;
}

} // namespace

Kachelplan Kachelplanung::planen(const QList<KalenderEreignisInfo>& ereignisse, const KachelVorgaben& vorgaben)
{
    const KalenderAnzeigeEinstellungen& k = vorgaben.einstellungen;
    Lauf l(vorgaben);
    l.familien.allgemein = vorgaben.schriftart;
    l.familien.titel = k.kachelTitelSchriftart.isEmpty() ? vorgaben.schriftart : k.kachelTitelSchriftart;
    l.familien.text = k.kachelTextSchriftart.isEmpty() ? vorgaben.schriftart : k.kachelTextSchriftart;
    l.familien.zeit = k.zeitzeileSchriftart.isEmpty() ? vorgaben.schriftart : k.zeitzeileSchriftart;
    l.familien.zeitStufe = k.zeitzeileGroesse;
    l.familien.zeitKursiv = k.zeitzeileKursiv;
    l.nachTag = k.kachelGruppierung == QLatin1String("tag");
    l.nachKategorie = k.kachelGruppierung == QLatin1String("kategorie");
    l.ueberschriften = l.nachKategorie && vorgaben.kategorienZeigen;
    l.W = vorgaben.textflaeche.width();
    l.H = vorgaben.textflaeche.height();
    l.seitenHoehe = vorgaben.seite.height();
    l.innen = qBound(4, k.kachelInnenabstandPx, 120);
    l.m = vorgaben.mindestPx;
    l.kleinste = qMin(l.m, 8);
    l.inhalte = Kacheleinheiten::inhalte(ereignisse, vorgaben);

    Entwurf e = entwerfen(l, l.nachTag ? qBound(1, k.kachelTermineJeTag, 20) : 1);
    if (l.nachTag && (e.planung.summe() == 0 || e.titelPx < l.m)) {
        int tagesAnzahl = 0;
        for (const Kacheleinheit& einheit : e.einheiten)
            tagesAnzahl = qMax(tagesAnzahl, int(einheit.termine.size()));
        if (tagesAnzahl > 1) {
            // Fewer appointments a tile before a smaller size: the tiles
            // keep the calendar size while one of them fits, and being
            // shorter, further days find room beside and below it.
            const int grenze = qMin(groessteGrenze(l, tagesAnzahl, l.m), e.grenze);
            if (grenze > 0) {
                e = entwerfen(l, grenze);
            } else {
                // Not even a tile of one appointment fits at the calendar
                // size: the largest size at which one does, and there as
                // many appointments a tile as fit, the columns chosen for
                // that size.
                QList<int> stufen;
                for (int g = l.m - 2; g > l.kleinste; g -= 2)
                    stufen << g;
                stufen << l.kleinste;
                const int i = erstePassende(stufen, [&](int g) { return passtBei(l, 1, g, g); });
                if (i < stufen.size()) {
                    const int titelPx = stufen.at(i);
                    e = entwerfenBei(l, qMax(1, qMin(groessteGrenze(l, tagesAnzahl, titelPx, titelPx), e.grenze)),
                                     titelPx);
                }
            }
        }
    }
    return anordnen(l, e, int(ereignisse.size()));
}

int Kachelplanung::titelGroesse(const QStringList& titel, int breite, const QString& familie)
{
    const QStringList ganze = ohneDoppelte(titel);
    QStringList woerter;
    for (const QString& t : ganze)
        woerter << t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    woerter = ohneDoppelte(woerter);
    // The text that failed last is tried first: it fails again at any
    // larger size.
    const QString* zuletztZuBreit = nullptr;
    int zuletztGrenze = 0;
    auto passt = [&](int px) {
        const QFontMetrics fm(kachelschrift(familie, px, true));
        if (zuletztZuBreit && fm.horizontalAdvance(*zuletztZuBreit) > zuletztGrenze)
            return false;
        for (const QString& t : ganze) {
            if (fm.horizontalAdvance(t) > 2 * breite) {
                zuletztZuBreit = &t;
                zuletztGrenze = 2 * breite;
                return false;
            }
        }
        for (const QString& w : woerter) {
            if (fm.horizontalAdvance(w) > breite) {
                zuletztZuBreit = &w;
                zuletztGrenze = breite;
                return false;
            }
        }
        return true;
    };
    int ergebnis = 8;
    int lo = 8;
    int hi = 200;
    while (lo <= hi) {
        const int mitte = (lo + hi) / 2;
        if (passt(mitte)) {
            ergebnis = mitte;
            lo = mitte + 1;
        } else {
            hi = mitte - 1;
        }
    }
    return ergebnis;
}
