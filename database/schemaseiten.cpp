#include "database/schemaseiten.h"

#include <QFile>
#include <QSet>
#include <QVariant>

#include <optional>

// The file format's layout (sqlite.org/fileformat.html): a 100-byte header
// on the first page, then b-tree pages; a table leaf page (type 13) holds
// cells of a payload size, a rowid and a record, whose end may lie on a
// chain of overflow pages.

namespace {

constexpr int kopfBytes = 100;
const QByteArray magie("SQLite format 3\0", 16);

quint32 zahl(const QByteArray& daten, qsizetype stelle, int bytes)
{
    quint32 wert = 0;
    for (int i = 0; i < bytes; ++i)
        wert = (wert << 8) | quint8(daten.at(stelle + i));
    return wert;
}

void zahlSetzen(QByteArray& daten, qsizetype stelle, int bytes, quint32 wert)
{
    for (int i = bytes - 1; i >= 0; --i) {
        daten[stelle + i] = char(wert & 0xff);
        wert >>= 8;
    }
}

// A variable-length integer at `stelle`; empty where it runs past the end.
std::optional<qint64> varint(const QByteArray& daten, qsizetype& stelle)
{
    quint64 wert = 0;
    for (int i = 0; i < 9; ++i) {
        if (stelle >= daten.size())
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

class Datei
{
public:
    Datei(const QString& pfad, int seitengroesse)
        : f(pfad)
        , groesse(seitengroesse)
    {
        offen = f.open(QIODevice::ReadOnly);
        seiten = offen && groesse > 0 ? f.size() / groesse : 0;
    }

    QByteArray seite(qint64 nummer)
    {
        if (nummer < 1 || nummer > seiten || !f.seek((nummer - 1) * groesse))
            return {};
        QByteArray s = f.read(groesse);
        return s.size() == groesse ? s : QByteArray();
    }

    qint64 anzahl() const { return seiten; }

private:
    QFile f;
    int groesse;
    bool offen = false;
    qint64 seiten = 0;
};

// The whole payload of the cell at `stelle` on `seite`, following its
// overflow chain; empty where anything does not fit.
QByteArray nutzlast(Datei& datei, const QByteArray& seite, qsizetype stelle, int nutzbar)
{
    const auto groesse = varint(seite, stelle);
    if (!groesse || *groesse < 0 || *groesse > 64 * 1024 * 1024 || !varint(seite, stelle))
        return {};
    const qint64 p = *groesse;
    const qint64 x = nutzbar - 35;
    const qint64 m = ((nutzbar - 12) * 32 / 255) - 23;
    qint64 lokal = p;
    if (p > x) {
        const qint64 k = m + ((p - m) % (nutzbar - 4));
        lokal = k <= x ? k : m;
    }
    if (stelle + lokal > seite.size())
        return {};
    QByteArray daten = seite.mid(stelle, lokal);
    if (lokal == p)
        return daten;
    if (stelle + lokal + 4 > seite.size())
        return {};
    qint64 naechste = zahl(seite, stelle + lokal, 4);
    QSet<qint64> gesehen;
    while (daten.size() < p) {
        if (naechste == 0 || gesehen.contains(naechste))
            return {};
        gesehen.insert(naechste);
        const QByteArray ueber = datei.seite(naechste);
        if (ueber.isEmpty())
            return {};
        naechste = zahl(ueber, 0, 4);
        daten += ueber.mid(4, qMin<qint64>(nutzbar - 4, p - daten.size()));
    }
    return daten;
}

// The fields of a record, texts and integers only; empty where it is no
// record of five such fields.
QList<QVariant> schemazeile(const QByteArray& satz)
{
    qsizetype stelle = 0;
    const auto kopflaenge = varint(satz, stelle);
    if (!kopflaenge || *kopflaenge < 1 || *kopflaenge > satz.size())
        return {};
    QList<qint64> typen;
    while (stelle < *kopflaenge) {
        const auto typ = varint(satz, stelle);
        if (!typ)
            return {};
        typen << *typ;
    }
    if (typen.size() != 5)
        return {};
    qsizetype inhalt = *kopflaenge;
    QList<QVariant> felder;
    for (const qint64 typ : std::as_const(typen)) {
        static const int ganzBytes[] = {0, 1, 2, 3, 4, 6, 8};
        if (typ == 0) {
            felder << QVariant();
        } else if (typ >= 1 && typ <= 6) {
            const int n = ganzBytes[typ];
            if (inhalt + n > satz.size())
                return {};
            quint64 wert = 0;
            for (int i = 0; i < n; ++i)
                wert = (wert << 8) | quint8(satz.at(inhalt + i));
            // Sign-extended from its width.
            const int rest = 64 - 8 * n;
            felder << QVariant(qint64(wert << rest) >> rest);
            inhalt += n;
        } else if (typ == 8 || typ == 9) {
            felder << QVariant(qint64(typ - 8));
        } else if (typ >= 13 && typ % 2 == 1) {
            const qint64 n = (typ - 13) / 2;
            if (inhalt + n > satz.size())
                return {};
            felder << QVariant(QString::fromUtf8(satz.mid(inhalt, n)));
            inhalt += n;
        } else {
            return {};
        }
    }
    return felder;
}

bool istTabellenseite(Datei& datei, qint64 nummer)
{
    const QByteArray seite = datei.seite(nummer);
    const qsizetype kopf = nummer == 1 ? kopfBytes : 0;
    return !seite.isEmpty() && (seite.at(kopf) == '\x05' || seite.at(kopf) == '\x0d');
}

} // namespace

QList<Schemaseiten::Eintrag> Schemaseiten::finden(const QString& pfad, int seitengroesse, int reserviert)
{
    QList<Eintrag> gefunden;
    Datei datei(pfad, seitengroesse);
    const int nutzbar = seitengroesse - reserviert;
    if (nutzbar < 480)
        return gefunden;
    QSet<QString> namen;
    for (qint64 nummer = 1; nummer <= datei.anzahl(); ++nummer) {
        const QByteArray seite = datei.seite(nummer);
        const qsizetype kopf = nummer == 1 ? kopfBytes : 0;
        if (seite.isEmpty() || seite.at(kopf) != '\x0d')
            continue;
        const int zellen = int(zahl(seite, kopf + 3, 2));
        for (int i = 0; i < zellen; ++i) {
            const qsizetype zeiger = kopf + 8 + 2 * i;
            if (zeiger + 2 > seite.size())
                break;
            const qsizetype zelle = zahl(seite, zeiger, 2);
            if (zelle < kopf + 8 || zelle >= nutzbar)
                continue;
            const QList<QVariant> felder = schemazeile(nutzlast(datei, seite, zelle, nutzbar));
            if (felder.isEmpty() || felder.at(0).toString() != QLatin1String("table")
                || felder.at(3).typeId() != QMetaType::LongLong)
                continue;
            Eintrag e{felder.at(0).toString(), felder.at(1).toString(), felder.at(2).toString(),
                      felder.at(3).toLongLong(), felder.at(4).toString()};
            if (e.name.isEmpty() || namen.contains(e.name) || e.wurzel < 2
                || !e.sql.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive) || !istTabellenseite(datei, e.wurzel))
                continue;
            namen.insert(e.name);
            gefunden << e;
        }
    }
    return gefunden;
}

QByteArray Schemaseiten::kopf(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray k = f.read(kopfBytes);
    return k.size() == kopfBytes && k.startsWith(magie) && seitengroesse(k) > 0 ? k : QByteArray();
}

int Schemaseiten::seitengroesse(const QByteArray& kopf)
{
    if (kopf.size() < kopfBytes)
        return 0;
    const quint32 groesse = zahl(kopf, 16, 2);
    if (groesse == 1)
        return 65536;
    // A power of two from 512 on.
    return groesse >= 512 && (groesse & (groesse - 1)) == 0 ? int(groesse) : 0;
}

int Schemaseiten::reserviert(const QByteArray& kopf)
{
    return kopf.size() < kopfBytes ? 0 : quint8(kopf.at(20));
}

QByteArray Schemaseiten::kopfFuerKopie(QByteArray vorlage, int nutzerversion)
{
    if (vorlage.size() != kopfBytes)
        return {};
    // Change counter 1 and "valid for" 0: SQLite then takes the page count
    // from the file's size instead of the header.
    zahlSetzen(vorlage, 24, 4, 1);
    zahlSetzen(vorlage, 28, 4, 0);
    zahlSetzen(vorlage, 92, 4, 0);
    // No free-page list: its pages may be damaged or hold rows.
    zahlSetzen(vorlage, 32, 4, 0);
    zahlSetzen(vorlage, 36, 4, 0);
    // No auto-vacuum bookkeeping to trust either.
    zahlSetzen(vorlage, 52, 4, 0);
    zahlSetzen(vorlage, 64, 4, 0);
    zahlSetzen(vorlage, 60, 4, quint32(nutzerversion));
    return vorlage;
}

bool Schemaseiten::kopfSchreiben(const QString& pfad, const QByteArray& kopf, bool schemaLeeren, QString* fehler)
{
    QFile f(pfad);
    const int groesse = seitengroesse(kopf);
    QByteArray seite = kopf;
    if (schemaLeeren) {
        // An empty table leaf: no cells, its content area starting at the
        // page's end (0 stands for 65536).
        seite.resize(groesse, '\0');
        seite[kopfBytes] = '\x0d';
        zahlSetzen(seite, kopfBytes + 5, 2, groesse == 65536 ? 0 : quint32(groesse));
    }
    if (groesse == 0 || !f.open(QIODevice::ReadWrite) || f.write(seite) != seite.size() || !f.flush()) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    return true;
}
