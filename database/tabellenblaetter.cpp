/*
 * Sorts the leaf pages of a damaged SQLite file to the tables they belong to, by reading the page
 * format directly. The constructor does all the sorting while it holds the file open: the
 * free-page list first, then the schema's tree, then the tree of each table, and last the leaves
 * no tree reached. This order must stay, since the later steps rely on the pages marked free or
 * visited and on the ranges marked lost before them. Only page numbers, ranges and ids are kept; a
 * query that needs rows opens the file again and reads the pages anew.
 */
#include "database/tabellenblaetter.h"

#include "database/seitendatei.h"
#include "database/seitenformat.h"

#include <algorithm>
#include <limits>

namespace {

// A range leaves out its lower end, so even the widest one does not hold the smallest 64-bit id
// itself.
constexpr qint64 kleinste = std::numeric_limits<qint64>::min();
constexpr qint64 groesste = std::numeric_limits<qint64>::max();
// Deeper than any tree a file of 2^32 pages holds.
constexpr int tiefsteEbene = 40;

// A leaf of SQLite's own tables: the schema's rows name the things of the
// catalogue, the counters' rows a table and a number.
bool eigenesBlatt(const QList<QList<QVariant>>& saetze, const QHash<QString, int>& tabellen)
{
    static const QStringList arten{QStringLiteral("table"), QStringLiteral("index"), QStringLiteral("view"),
                                   QStringLiteral("trigger")};
    const bool schema = std::all_of(saetze.cbegin(), saetze.cend(), [](const QList<QVariant>& f) {
        return f.size() == 5 && arten.contains(f.at(0).toString());
    });
    // A user's table of a text and a number looks the same, so every text must also name a known
    // table: ("lieder", 12) counts only if a table "lieder" was passed in.
    const bool zaehler = std::all_of(saetze.cbegin(), saetze.cend(), [&tabellen](const QList<QVariant>& f) {
        return f.size() == 2 && f.at(0).typeId() == QMetaType::QString && tabellen.contains(f.at(0).toString())
               && f.at(1).typeId() == QMetaType::LongLong;
    });
    // all_of holds for an empty list, so without the first test a page with no records would pass
    // as one of SQLite's own.
    return !saetze.isEmpty() && (schema || zaehler);
}

} // namespace

Tabellenblaetter::Tabellenblaetter(const QString& pfad, int seitengroesse, int reserviert,
                                   const QList<Tabelle>& tabellen)
    : pfad(pfad)
    , seitengroesse(seitengroesse)
    , nutzbar(seitengroesse - reserviert)
    , tabellen(tabellen)
{
    Seitendatei d(pfad, seitengroesse);
    // SQLite allows no page with fewer than 480 usable bytes. After this return the name lookup is
    // empty too, so the queries by name find no table and answer with empty lists.
    if (!d.offen() || nutzbar < 480)
        return;
    // The pointer leads to a local object and is set back to null at the end, so freieSeiten,
    // gehen and waisenZuordnen may run only from this constructor.
    datei = &d;
    erreicht.resize(tabellen.size());
    grenzen.resize(tabellen.size());
    gefunden.resize(tabellen.size());
    verloren.resize(tabellen.size());
    zerrissen.resize(tabellen.size());
    for (int i = 0; i < tabellen.size(); ++i)
        nachName.insert(tabellen.at(i).name, i);
    freieSeiten();
    // The schema table's own tree first: its pages are nobody's rows.
    gehen(-1, 1, {kleinste, groesste}, 0);
    // A table whose root is unknown counts as lost over its whole range, so that leaves without a
    // tree can still be matched to it, whatever their ids. Page 1 is the schema's root and never
    // that of another table.
    for (int i = 0; i < tabellen.size(); ++i) {
        if (tabellen.at(i).wurzel >= 2)
            gehen(i, tabellen.at(i).wurzel, {kleinste, groesste}, 0);
        else
            verloren[i] << Bereich{kleinste, groesste};
    }
    // Needs every tree walked: a leaf not yet visited would look like an orphan, and a range not
    // yet marked lost could take none.
    waisenZuordnen();
    datei = nullptr;
}

// The free-page list is believed only as a whole: each trunk a page of the
// file met once, its count of leaves fitting the page, every page it names
// one the file may hold, and all of them together the number the header
// states. A damaged list (a trunk that comes back, one overwritten) still
// keeps the pages it names from being taken as some table's lost leaves,
// but says nothing against a page a table's tree reaches.
void Tabellenblaetter::freieSeiten()
{
    const QByteArray eins = datei->seite(1);
    if (eins.size() < Seitenformat::kopfBytes || !eins.startsWith(QByteArray("SQLite format 3\0", 16)))
        return;
    // In the file header the first trunk page stands at offset 32, the number of free pages at 36
    // and the size of the database in pages at 28.
    qint64 stamm = Seitenformat::zahl(eins, 32, 4);
    const qint64 gesamt = Seitenformat::zahl(eins, 36, 4);
    // A leaf of the list is only named, not read, so it may lie past the end of a file that was
    // cut short. A trunk has to be read and is held against the pages really there.
    const qint64 grenze = qMax<qint64>(datei->anzahl(), Seitenformat::zahl(eins, 28, 4));
    QSet<qint64> genannt;
    bool heil = true;
    while (stamm != 0) {
        // Each round adds one trunk to the set, so the test against the stated total also ends the
        // loop on a chain that would run on.
        if (stamm < 2 || stamm > datei->anzahl() || genannt.contains(stamm) || genannt.size() >= gesamt) {
            heil = false;
            break;
        }
        genannt.insert(stamm);
        const QByteArray s = datei->seite(stamm);
        const qint64 anzahl = s.size() < nutzbar ? -1 : qint64(Seitenformat::zahl(s, 4, 4));
        // A trunk holds the next trunk, its count and then the leaves, four bytes each: 4096
        // usable bytes leave room for 4096 / 4 - 2 = 1022 leaves. A page too short to read gives
        // -1 and ends the list as well.
        if (anzahl < 0 || anzahl > nutzbar / 4 - 2) {
            heil = false;
            break;
        }
        for (qint64 i = 0; i < anzahl; ++i) {
            const qint64 blatt = Seitenformat::zahl(s, 8 + 4 * i, 4);
            if (blatt < 2 || blatt > grenze || genannt.contains(blatt))
                heil = false;
            else
                genannt.insert(blatt);
        }
        stamm = Seitenformat::zahl(s, 0, 4);
    }
    // A file without free pages passes: no trunk, nothing named, and a total of 0.
    heil = heil && genannt.size() == gesamt;
    frei = genannt;
    freilisteHeil = heil;
}

// Goes down the tree depth first, each call carrying the range of ids the parents allow beneath
// the page. The index -1 stands for the schema's tree: its pages are marked as visited, but no
// leaves or ranges are noted.
void Tabellenblaetter::gehen(int tabelle, qint64 nummer, Bereich bereich, int tiefe)
{
    const auto verlieren = [&] {
        if (tabelle >= 0)
            verloren[tabelle] << bereich;
    };
    // A second way to a page already visited loses its range here, which also keeps a ring of
    // pages from being followed round. The free list counts against a page only if it was sound as
    // a whole.
    if (tiefe > tiefsteEbene || besucht.contains(nummer) || (freilisteHeil && frei.contains(nummer))) {
        verlieren();
        return;
    }
    const QByteArray seite = datei->seite(nummer);
    if (const auto ids = Seitenformat::blattIds(seite, nummer, nutzbar)) {
        besucht.insert(nummer);
        // The key in a parent is the largest id allowed beneath it, so the upper end belongs to
        // the range: for 100 to 200, the id 200 fits and 100 is foreign. A leaf without rows is
        // never foreign.
        const bool fremd = std::any_of(ids->cbegin(), ids->cend(), [&bereich](qint64 id) {
            return id <= bereich.first || id > bereich.second;
        });
        if (fremd)
            verlieren();
        else if (tabelle >= 0) {
            erreicht[tabelle] << nummer;
            grenzen[tabelle] << bereich;
            // A record whose chain breaks or comes back to a page is lost
            // with its id alone: SQLite reads it without an error, pages
            // repeated in place of the ones lost.
            for (qint64 id : Seitenformat::zerrissen(*datei, seite, nummer, nutzbar)) {
                // The range of a single id starts one below it, 57 giving (56, 57]; for the
                // smallest id that step would overflow.
                if (id > kleinste) {
                    verloren[tabelle] << Bereich{id - 1, id};
                    zerrissen[tabelle] << id;
                }
            }
        }
        return;
    }
    const auto innen = Seitenformat::innen(seite, nummer, nutzbar);
    if (!innen) {
        verlieren();
        return;
    }
    besucht.insert(nummer);
    qint64 unten = bereich.first;
    for (int i = 0; i < innen->kinder.size(); ++i) {
        // A child without a key of its own takes the upper end of the whole range. Keys 10 and 20
        // within (0, 30] give three children (0, 10], (10, 20] and (20, 30].
        const qint64 oben = i < innen->schluessel.size() ? innen->schluessel.at(i) : bereich.second;
        // Keys out of order belong to no sound page: the rest is lost.
        if (oben < unten) {
            if (tabelle >= 0)
                verloren[tabelle] << Bereich{unten, bereich.second};
            return;
        }
        // The range is cut to what the parents allow, even where a key on this page claims more.
        gehen(tabelle, innen->kinder.at(i), {unten, qMin(oben, bereich.second)}, tiefe + 1);
        unten = oben;
    }
}

void Tabellenblaetter::waisenZuordnen()
{
    for (qint64 nummer = datei->naechsteMitDaten(2); nummer >= 2; nummer = datei->naechsteMitDaten(nummer + 1)) {
        // Here the free list counts even when it is damaged: a page it names may hold old, deleted
        // rows that would otherwise come back as lost ones.
        if (besucht.contains(nummer) || frei.contains(nummer))
            continue;
        const QByteArray seite = datei->seite(nummer);
        if (Seitenformat::typ(seite, nummer) != Seitenformat::blattseite)
            continue;
        int kaputt = 0;
        const auto zellen = Seitenformat::blatt(*datei, seite, nummer, nutzbar, &kaputt);
        if (!zellen || zellen->isEmpty() || kaputt > 0)
            continue;
        // A leaf SQLite wrote: ids ascending, every record whole.
        QList<QList<QVariant>> saetze;
        bool gut = true;
        int laengste = 0;
        int kuerzeste = std::numeric_limits<int>::max();
        for (int i = 0; gut && i < zellen->size(); ++i) {
            const auto f = Seitenformat::felder(zellen->at(i).satz);
            // Ascending ids are also what lets the first and the last id stand for the whole leaf
            // further down.
            gut = f && (i == 0 || zellen->at(i).rowid > zellen->at(i - 1).rowid);
            if (gut) {
                // The longest record decides, since SQLite leaves rows short when a column is
                // added later: a record may have fewer fields than its table has columns, but not
                // more.
                laengste = qMax(laengste, int(f->size()));
                kuerzeste = qMin(kuerzeste, int(f->size()));
                saetze << *f;
            }
        }
        if (!gut || eigenesBlatt(saetze, nachName))
            continue;
        alleWaisen << nummer;
        const qint64 erste = zellen->first().rowid;
        const qint64 letzte = zellen->last().rowid;
        QList<int> passend;
        QList<int> genau;
        for (int t = 0; t < tabellen.size(); ++t) {
            if (laengste > tabellen.at(t).spalten)
                continue;
            // One lost range must hold the whole leaf. With (100, 200] lost, a leaf with ids 150
            // to 180 fits, while one with 100 to 120 does not.
            const bool drin = std::any_of(verloren.at(t).cbegin(), verloren.at(t).cend(), [&](const Bereich& b) {
                return erste > b.first && letzte <= b.second;
            });
            if (!drin)
                continue;
            passend << t;
            if (laengste == tabellen.at(t).spalten)
                genau << t;
        }
        // A single table that fits takes the leaf. Among several, the one whose column count
        // equals the longest record wins, if it is alone in that: five fields go to a table of
        // five columns rather than to one of seven, but to neither of two with five.
        if (passend.size() == 1)
            gefunden[passend.first()] << nummer;
        else if (genau.size() == 1)
            gefunden[genau.first()] << nummer;
    }
}

QList<qint64> Tabellenblaetter::blaetter(const QString& name) const
{
    const int i = nachName.value(name, -1);
    return i < 0 || i >= erreicht.size() ? QList<qint64>() : erreicht.at(i) + gefunden.at(i);
}

QList<std::pair<qint64, qint64>> Tabellenblaetter::verloreneBereiche(const QString& name) const
{
    const int i = nachName.value(name, -1);
    return i < 0 || i >= verloren.size() ? QList<Bereich>() : verloren.at(i);
}

QList<qint64> Tabellenblaetter::zerrisseneIds(const QString& name) const
{
    const int i = nachName.value(name, -1);
    return i < 0 || i >= zerrissen.size() ? QList<qint64>() : zerrissen.at(i);
}

QList<qint64> Tabellenblaetter::ids(const QString& name) const
{
    return idsVon(blaetter(name));
}

QList<std::pair<qint64, std::pair<qint64, qint64>>> Tabellenblaetter::erreichteBlaetter(const QString& name) const
{
    // gehen appends to both lists together, so the same index gives a leaf and its range.
    QList<std::pair<qint64, Bereich>> liste;
    const int i = nachName.value(name, -1);
    for (int k = 0; i >= 0 && i < erreicht.size() && k < erreicht.at(i).size(); ++k)
        liste << std::make_pair(erreicht.at(i).at(k), grenzen.at(i).at(k));
    return liste;
}

QList<qint64> Tabellenblaetter::erreichteIds(const QString& name) const
{
    const int i = nachName.value(name, -1);
    return i < 0 || i >= erreicht.size() ? QList<qint64>() : idsVon(erreicht.at(i));
}

QList<qint64> Tabellenblaetter::idsVon(const QList<qint64>& seiten) const
{
    // The file held during construction is closed by now, so the pages are read through a reader
    // of this call.
    Seitendatei d(pfad, seitengroesse);
    QList<qint64> alle;
    for (qint64 nummer : seiten) {
        if (const auto ids = Seitenformat::blattIds(d.seite(nummer), nummer, nutzbar))
            alle += *ids;
    }
    // Leaves found beneath broken pages come after the reached ones, so their ids are not in order
    // yet, and unique removes only equal neighbours.
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    return alle;
}

bool Tabellenblaetter::zeilen(const QString& name,
                              const std::function<bool(qint64, const QList<QVariant>&)>& zeile) const
{
    Seitendatei d(pfad, seitengroesse);
    for (qint64 nummer : blaetter(name)) {
        const auto zellen = Seitenformat::blatt(d, d.seite(nummer), nummer, nutzbar);
        // A leaf or a record that does not read is passed over and does not change the result:
        // false means only that the callback said stop.
        if (!zellen)
            continue;
        for (const Seitenformat::Zelle& z : *zellen) {
            const auto f = Seitenformat::felder(z.satz);
            if (f && !zeile(z.rowid, *f))
                return false;
        }
    }
    return true;
}

bool Tabellenblaetter::wurzelPasst(const QString& pfad, int seitengroesse, int reserviert, qint64 wurzel,
                                   int spalten)
{
    Seitendatei d(pfad, seitengroesse);
    const int nutzbar = seitengroesse - reserviert;
    // The first leaves down the left edge and along the tree, enough to
    // tell one table from another.
    QList<qint64> offen{wurzel};
    QSet<qint64> gesehen;
    int blaetter = 0;
    int laengste = -1;
    bool tabellenseite = false;
    // Both limits keep the check short on large files: at most eight leaves are read, and at most
    // 64 pages looked at. The set also keeps a damaged tree from leading round in a ring.
    while (!offen.isEmpty() && blaetter < 8 && gesehen.size() < 64) {
        const qint64 nummer = offen.takeFirst();
        if (nummer < 2 || gesehen.contains(nummer))
            continue;
        gesehen.insert(nummer);
        const QByteArray seite = d.seite(nummer);
        if (const auto innen = Seitenformat::innen(seite, nummer, nutzbar)) {
            tabellenseite = true;
            // Children go in front of the pages still waiting, so the walk reaches leaves quickly:
            // with 5 and 9 waiting, an interior page 5 over 6 and 7 leaves 6, 7, 9.
            offen = innen->kinder + offen;
            continue;
        }
        const auto zellen = Seitenformat::blatt(d, seite, nummer, nutzbar);
        if (!zellen) {
            // Only an unreadable root rules the tree out; a broken page further down is stepped
            // over.
            if (nummer == wurzel)
                return false;
            continue;
        }
        tabellenseite = true;
        ++blaetter;
        for (const Seitenformat::Zelle& z : *zellen) {
            const auto f = Seitenformat::felder(z.satz);
            if (!f || f->size() > spalten)
                return false;
            laengste = qMax(laengste, int(f->size()));
        }
    }
    // Where no record was met, the length is still -1 and the tree fits any number of columns, as
    // an empty table must.
    return tabellenseite && (laengste < 0 || laengste == spalten);
}
