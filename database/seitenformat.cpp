#include "database/seitenformat.h"

#include "database/seitendatei.h"

#include <QSet>
#include <QString>

#include <cstring>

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

// The cell pointers of a b-tree page whose header is `kopfLaenge` long:
// empty where they do not fit the page.
std::optional<QList<qsizetype>> zellzeiger(const QByteArray& seite, int kopf, int kopfLaenge, int nutzbar)
{
    if (nutzbar > seite.size() || kopf + kopfLaenge > nutzbar)
        return std::nullopt;
    const int anzahl = int(Seitenformat::zahl(seite, kopf + 3, 2));
    const qsizetype erste = kopf + kopfLaenge;
    if (erste + 2 * qsizetype(anzahl) > nutzbar)
        return std::nullopt;
    QList<qsizetype> zeiger;
    zeiger.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype zelle = Seitenformat::zahl(seite, erste + 2 * i, 2);
        if (zelle < erste + 2 * qsizetype(anzahl) || zelle >= nutzbar)
            return std::nullopt;
        zeiger << zelle;
    }
    return zeiger;
}

} // namespace

std::optional<Seitenformat::Innen> Seitenformat::innen(const QByteArray& seite, qint64 nummer, int nutzbar)
{
    const int kopf = kopfstelle(nummer);
    if (typ(seite, nummer) != innenseite)
        return std::nullopt;
    const auto zeiger = zellzeiger(seite, kopf, 12, nutzbar);
    if (!zeiger)
        return std::nullopt;
    Innen i;
    for (qsizetype zelle : *zeiger) {
        if (zelle + 5 > nutzbar)
            return std::nullopt;
        const qint64 kind = zahl(seite, zelle, 4);
        qsizetype stelle = zelle + 4;
        const auto schluessel = varint(seite, stelle);
        if (!schluessel || stelle > nutzbar)
            return std::nullopt;
        i.kinder << kind;
        i.schluessel << *schluessel;
    }
    i.kinder << qint64(zahl(seite, kopf + 8, 4));
    return i;
}

std::optional<QList<qint64>> Seitenformat::blattIds(const QByteArray& seite, qint64 nummer, int nutzbar)
{
    if (typ(seite, nummer) != blattseite)
        return std::nullopt;
    const auto zeiger = zellzeiger(seite, kopfstelle(nummer), 8, nutzbar);
    if (!zeiger)
        return std::nullopt;
    QList<qint64> ids;
    for (qsizetype stelle : *zeiger) {
        if (!varint(seite, stelle))
            continue;
        if (const auto id = varint(seite, stelle); id && stelle <= nutzbar)
            ids << *id;
    }
    return ids;
}

std::optional<QList<Seitenformat::Zelle>> Seitenformat::blatt(Seitendatei& datei, const QByteArray& seite,
                                                              qint64 nummer, int nutzbar, int* kaputt)
{
    if (typ(seite, nummer) != blattseite)
        return std::nullopt;
    const auto zeiger = zellzeiger(seite, kopfstelle(nummer), 8, nutzbar);
    if (!zeiger)
        return std::nullopt;
    QList<Zelle> zellen;
    zellen.reserve(zeiger->size());
    const auto fehler = [kaputt] {
        if (kaputt)
            ++*kaputt;
    };
    // How much of a payload stays on the leaf, as SQLite splits it.
    const qint64 x = nutzbar - 35;
    const qint64 m = ((qint64(nutzbar) - 12) * 32 / 255) - 23;
    for (qsizetype stelle : *zeiger) {
        const auto groesse = varint(seite, stelle);
        const auto id = groesse ? varint(seite, stelle) : std::nullopt;
        if (!id || *groesse < 0 || *groesse > 1024 * 1024 * 1024) {
            fehler();
            continue;
        }
        const qint64 p = *groesse;
        qint64 lokal = p;
        if (p > x) {
            const qint64 k = m + ((p - m) % (nutzbar - 4));
            lokal = k <= x ? k : m;
        }
        if (stelle + lokal + (lokal < p ? 4 : 0) > nutzbar) {
            fehler();
            continue;
        }
        Zelle z;
        z.rowid = *id;
        z.satz = seite.mid(stelle, lokal);
        if (lokal < p) {
            // The rest on a chain of overflow pages, each naming the next;
            // a chain longer than the payload needs, or one that loops,
            // is damaged.
            qint64 naechste = zahl(seite, stelle + lokal, 4);
            z.satz.reserve(p);
            qint64 glieder = (p - lokal + nutzbar - 5) / (nutzbar - 4);
            while (z.satz.size() < p) {
                const QByteArray ueber = glieder-- > 0 && naechste >= 2 ? datei.seite(naechste) : QByteArray();
                if (ueber.isEmpty())
                    break;
                naechste = zahl(ueber, 0, 4);
                z.satz += ueber.mid(4, qMin<qint64>(nutzbar - 4, p - z.satz.size()));
            }
            if (z.satz.size() < p) {
                fehler();
                continue;
            }
        }
        zellen << z;
    }
    return zellen;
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
