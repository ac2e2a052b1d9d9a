#include "database/seitenformat.h"

#include "database/seitendatei.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <cstring>
#include <utility>

quint32 Seitenformat::zahl(const QByteArray& daten, qsizetype stelle, int bytes)
{
    quint32 wert = 0;
    for (int i = 0; i < bytes; ++i)
        wert = (wert << 8) | quint8(daten.at(stelle + i));
    return wert;
}

std::optional<qint64> Seitenformat::varint(const QByteArray& daten, qsizetype& stelle)
{
    quint64 wert = 0;
    for (int i = 0; i < 9; ++i) {
        if (stelle < 0 || stelle >= daten.size())
            return std::nullopt;
        const quint8 b = quint8(daten.at(stelle++));
        if (i == 8)
            return qint64((wert << 8) | b);
        wert = (wert << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return qint64(wert);
    }
    return std::nullopt;
}

char Seitenformat::typ(const QByteArray& seite, qint64 nummer)
{
    const int kopf = kopfstelle(nummer);
    return seite.size() > kopf + 12 ? seite.at(kopf) : '\0';
}

namespace {

// How much of a payload of `p` bytes stays on a table leaf, as SQLite
// splits it; the rest lies on overflow pages.
qint64 lokalerAnteil(qint64 p, int nutzbar)
{
    const qint64 x = nutzbar - 35;
    const qint64 m = ((qint64(nutzbar) - 12) * 32 / 255) - 23;
    if (p <= x)
        return p;
    const qint64 k = m + ((p - m) % (nutzbar - 4));
    return k <= x ? k : m;
}

// The bytes a cell at `stelle` takes on its page, as SQLite counts them
// (a leaf's cell never less than four); empty where its header runs past
// the page.
std::optional<qsizetype> zellgroesse(const QByteArray& seite, qsizetype stelle, bool blatt, int nutzbar)
{
    qsizetype ende = stelle;
    if (!blatt) {
        ende += 4;
        if (!Seitenformat::varint(seite, ende) || ende > nutzbar)
            return std::nullopt;
        return ende - stelle;
    }
    const auto groesse = Seitenformat::varint(seite, ende);
    if (!groesse || *groesse < 0 || !Seitenformat::varint(seite, ende) || ende > nutzbar)
        return std::nullopt;
    const qint64 lokal = lokalerAnteil(*groesse, nutzbar);
    const qint64 bytes = ende - stelle + lokal + (lokal < *groesse ? 4 : 0);
    return qsizetype(qMax<qint64>(bytes, 4));
}

// The cell pointers of a table page (a leaf when `blatt`, else an interior
// page) whose header starts at `kopf`, where the page is valid as a whole:
// every cell and free block inside the content area, none overlapping
// another, and they with the fragment bytes filling that area exactly.
// SQLite's own integrity check asks the same of every page; a page that
// fails it holds nothing to trust, not even the cells that look whole.
std::optional<QList<qsizetype>> zellzeiger(const QByteArray& seite, int kopf, bool blatt, int nutzbar)
{
    const int kopfLaenge = blatt ? 8 : 12;
    if (nutzbar > seite.size() || kopf + kopfLaenge > nutzbar)
        return std::nullopt;
    const int anzahl = int(Seitenformat::zahl(seite, kopf + 3, 2));
    const qsizetype zeigerEnde = kopf + kopfLaenge + 2 * qsizetype(anzahl);
    qsizetype inhalt = Seitenformat::zahl(seite, kopf + 5, 2);
    if (inhalt == 0)
        inhalt = 65536;
    if (zeigerEnde > inhalt || inhalt > nutzbar)
        return std::nullopt;
    QList<std::pair<qsizetype, qsizetype>> belegt; // from, to (exclusive)
    belegt.reserve(anzahl + 8);
    QList<qsizetype> zeiger;
    zeiger.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype zelle = Seitenformat::zahl(seite, kopf + kopfLaenge + 2 * i, 2);
        const auto groesse = zelle >= inhalt ? zellgroesse(seite, zelle, blatt, nutzbar) : std::nullopt;
        if (!groesse || zelle + *groesse > nutzbar)
            return std::nullopt;
        belegt.append({zelle, zelle + *groesse});
        zeiger << zelle;
    }
    // The free blocks stand in ascending order, so the walk ends.
    qsizetype frei = Seitenformat::zahl(seite, kopf + 1, 2);
    qsizetype vorher = 0;
    while (frei != 0) {
        if (frei < inhalt || frei <= vorher || frei + 4 > nutzbar)
            return std::nullopt;
        const qsizetype groesse = Seitenformat::zahl(seite, frei + 2, 2);
        if (groesse < 4 || frei + groesse > nutzbar)
            return std::nullopt;
        belegt.append({frei, frei + groesse});
        vorher = frei;
        frei = Seitenformat::zahl(seite, frei, 2);
    }
    std::sort(belegt.begin(), belegt.end());
    qsizetype summe = quint8(seite.at(kopf + 7));
    for (qsizetype i = 0; i < belegt.size(); ++i) {
        if (i > 0 && belegt.at(i).first < belegt.at(i - 1).second)
            return std::nullopt;
        summe += belegt.at(i).second - belegt.at(i).first;
    }
    if (summe != nutzbar - inhalt)
        return std::nullopt;
    return zeiger;
}

// The rest of a payload on its chain of overflow pages, each naming the
// next. A chain that names a page outside the file, the leaf itself, or a
// page this leaf's chains took already is damaged: a chain that comes back
// to a page would otherwise repeat its bytes until the payload's stated
// size is reached, and the pages it takes stay bounded by the file.
bool ueberlaufLesen(Seitendatei& datei, qint64 naechste, qint64 blattNummer, int nutzbar, qint64 p,
                    QSet<qint64>& genommen, qint64 gelesen, QByteArray* satz)
{
    while (gelesen < p) {
        if (naechste < 2 || naechste > datei.anzahl() || naechste == blattNummer || genommen.contains(naechste))
            return false;
        genommen.insert(naechste);
        const QByteArray ueber = datei.seite(naechste);
        if (ueber.size() < nutzbar)
            return false;
        naechste = Seitenformat::zahl(ueber, 0, 4);
        const qint64 teil = qMin<qint64>(nutzbar - 4, p - gelesen);
        if (satz)
            *satz += ueber.mid(4, teil);
        gelesen += teil;
    }
    return true;
}

// Whether the record of the cell whose header ends at `stelle` (its size
// `p`) reads whole: one larger than the file, or an overflow chain that
// breaks or comes back to a page, does not. `satz` receives it where given.
bool ganz(Seitendatei& datei, const QByteArray& seite, qsizetype stelle, qint64 nummer, int nutzbar, qint64 p,
          QSet<qint64>& genommen, QByteArray* satz)
{
    const qint64 lokal = lokalerAnteil(p, nutzbar);
    if (satz)
        *satz = seite.mid(stelle, lokal);
    if (lokal >= p)
        return true;
    // No record is larger than the file that holds it.
    return p <= datei.anzahl() * datei.groesse()
           && ueberlaufLesen(datei, Seitenformat::zahl(seite, stelle + lokal, 4), nummer, nutzbar, p, genommen, lokal,
                             satz);
}

} // namespace

std::optional<Seitenformat::Innen> Seitenformat::innen(const QByteArray& seite, qint64 nummer, int nutzbar)
{
    const int kopf = kopfstelle(nummer);
    if (typ(seite, nummer) != innenseite)
        return std::nullopt;
    const auto zeiger = zellzeiger(seite, kopf, false, nutzbar);
    if (!zeiger)
        return std::nullopt;
    Innen i;
    for (qsizetype zelle : *zeiger) {
        const qint64 kind = zahl(seite, zelle, 4);
        qsizetype stelle = zelle + 4;
        i.kinder << kind;
        i.schluessel << *varint(seite, stelle);
    }
    i.kinder << qint64(zahl(seite, kopf + 8, 4));
    return i;
}

std::optional<QList<qint64>> Seitenformat::blattIds(const QByteArray& seite, qint64 nummer, int nutzbar)
{
    if (typ(seite, nummer) != blattseite)
        return std::nullopt;
    const auto zeiger = zellzeiger(seite, kopfstelle(nummer), true, nutzbar);
    if (!zeiger)
        return std::nullopt;
    QList<qint64> ids;
    ids.reserve(zeiger->size());
    for (qsizetype stelle : *zeiger) {
        varint(seite, stelle);
        ids << *varint(seite, stelle);
    }
    return ids;
}

std::optional<QList<Seitenformat::Zelle>> Seitenformat::blatt(Seitendatei& datei, const QByteArray& seite,
                                                              qint64 nummer, int nutzbar, int* kaputt)
{
    if (typ(seite, nummer) != blattseite)
        return std::nullopt;
    const auto zeiger = zellzeiger(seite, kopfstelle(nummer), true, nutzbar);
    if (!zeiger)
        return std::nullopt;
    QList<Zelle> zellen;
    zellen.reserve(zeiger->size());
    QSet<qint64> genommen;
    for (qsizetype stelle : *zeiger) {
        // The page is valid as a whole: every cell's header reads.
        const qint64 p = *varint(seite, stelle);
        Zelle z;
        z.rowid = *varint(seite, stelle);
        if (!ganz(datei, seite, stelle, nummer, nutzbar, p, genommen, &z.satz)) {
            if (kaputt)
                ++*kaputt;
            continue;
        }
        zellen << z;
    }
    return zellen;
}

QList<qint64> Seitenformat::zerrissen(Seitendatei& datei, const QByteArray& seite, qint64 nummer, int nutzbar)
{
    QList<qint64> ids;
    const auto zeiger = typ(seite, nummer) == blattseite ? zellzeiger(seite, kopfstelle(nummer), true, nutzbar)
                                                         : std::nullopt;
    QSet<qint64> genommen;
    for (qsizetype stelle : zeiger.value_or(QList<qsizetype>())) {
        const qint64 p = *varint(seite, stelle);
        const qint64 id = *varint(seite, stelle);
        if (!ganz(datei, seite, stelle, nummer, nutzbar, p, genommen, nullptr))
            ids << id;
    }
    return ids;
}

std::optional<QList<QVariant>> Seitenformat::felder(const QByteArray& satz)
{
    qsizetype stelle = 0;
    const auto kopflaenge = varint(satz, stelle);
    if (!kopflaenge || *kopflaenge < 1 || *kopflaenge > satz.size())
        return std::nullopt;
    QList<qint64> typen;
    while (stelle < *kopflaenge) {
        const auto t = varint(satz, stelle);
        if (!t || *t < 0 || *t == 10 || *t == 11)
            return std::nullopt;
        typen << *t;
    }
    if (stelle != *kopflaenge)
        return std::nullopt;
    qsizetype inhalt = *kopflaenge;
    QList<QVariant> felder;
    felder.reserve(typen.size());
    static const int ganzBytes[] = {0, 1, 2, 3, 4, 6, 8, 8};
    for (const qint64 t : std::as_const(typen)) {
        if (t == 0) {
            felder << QVariant();
        } else if (t >= 1 && t <= 7) {
            const int n = ganzBytes[t];
            if (inhalt + n > satz.size())
                return std::nullopt;
            quint64 wert = 0;
            for (int i = 0; i < n; ++i)
                wert = (wert << 8) | quint8(satz.at(inhalt + i));
            inhalt += n;
            if (t == 7) {
                double d = 0;
                std::memcpy(&d, &wert, sizeof d);
                felder << QVariant(d);
            } else {
                // Sign-extended from its width.
                const int rest = 64 - 8 * n;
                felder << QVariant(qint64(wert << rest) >> rest);
            }
        } else if (t == 8 || t == 9) {
            felder << QVariant(qint64(t - 8));
        } else {
            const qint64 n = (t - 12) / 2;
            if (n > satz.size() - inhalt)
                return std::nullopt;
            // An empty text or blob stays one: a null one would be bound
            // as NULL.
            QByteArray roh(1, '\0');
            roh.truncate(0);
            roh.append(satz.constData() + inhalt, n);
            inhalt += n;
            if (t % 2 == 1) {
                QString text(1, QChar());
                text.truncate(0);
                text.append(QString::fromUtf8(roh));
                felder << QVariant(text);
            } else {
                felder << QVariant(roh);
            }
        }
    }
    if (inhalt != satz.size())
        return std::nullopt;
    return felder;
}
