/*
 * Handles the raw bytes of a database without SQLite: it searches the pages for schema rows and
 * reads, adapts and writes the file header. kopf gives a checked header or an empty array, and
 * seitengroesse and reserviert take from it the numbers finden needs. kopfFuerKopie turns such a
 * header into one for a copy, which kopfSchreiben puts at the start of a file.
 */
#include "database/schemaseiten.h"

#include "database/seitendatei.h"
#include "database/seitenformat.h"

#include <QFile>
#include <QVariant>

namespace {

// The length is given because the zero byte at the end belongs to the mark; without it the array
// would stop at 15 bytes.
const QByteArray magie("SQLite format 3\0", 16);
constexpr int kopfBytes = Seitenformat::kopfBytes;

void zahlSetzen(QByteArray& daten, qsizetype stelle, int bytes, quint32 wert)
{
    // SQLite stores numbers with the high byte first, so this fills from the last byte back: 4096
    // in two bytes becomes 10 00 in hex. Bits that do not fit are dropped.
    for (int i = bytes - 1; i >= 0; --i) {
        daten[stelle + i] = char(wert & 0xff);
        wert >>= 8;
    }
}

quint32 zahl(const QByteArray& daten, qsizetype stelle, int bytes)
{
    return Seitenformat::zahl(daten, stelle, bytes);
}

bool istTabellenseite(Seitendatei& datei, qint64 nummer)
{
    const char typ = Seitenformat::typ(datei.seite(nummer), nummer);
    return typ == Seitenformat::innenseite || typ == Seitenformat::blattseite;
}

} // namespace

QList<Schemaseiten::Eintrag> Schemaseiten::finden(const QString& pfad, int seitengroesse, int reserviert)
{
    QList<Eintrag> gefunden;
    Seitendatei datei(pfad, seitengroesse);
    const int nutzbar = seitengroesse - reserviert;
    // SQLite's format asks for at least 480 usable bytes: 512 with 40 reserved leaves 472, and no
    // page is searched.
    if (nutzbar < 480)
        return gefunden;
    // Goes through the pages by number, not down the schema's tree, so rows on leaves that nothing
    // points to any more are found too. Nothing removes duplicates: a table may be listed twice.
    for (qint64 nummer = datei.naechsteMitDaten(1); nummer >= 1; nummer = datei.naechsteMitDaten(nummer + 1)) {
        const QByteArray seite = datei.seite(nummer);
        const auto zellen = Seitenformat::blatt(datei, seite, nummer, nutzbar);
        if (!zellen)
            continue;
        for (const Seitenformat::Zelle& z : *zellen) {
            const auto felder = Seitenformat::felder(z.satz);
            // A schema row has five fields: type, name, table name, root page and statement. The
            // size is tested first, as the later tests read by index.
            if (!felder || felder->size() != 5 || felder->at(0).toString() != QLatin1String("table")
                || felder->at(3).typeId() != QMetaType::LongLong)
                continue;
            Eintrag e{felder->at(0).toString(), felder->at(1).toString(), felder->at(2).toString(),
                      felder->at(3).toLongLong(), felder->at(4).toString()};
            // Ordinary rows may have the same shape, so the root must also lead to a table page.
            // Virtual tables, with root 0, drop out here.
            if (e.name.isEmpty() || e.wurzel < 2 || !e.sql.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive)
                || !istTabellenseite(datei, e.wurzel))
                continue;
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
    // A header returned from here always has a usable page size, so callers need only test for
    // empty.
    return k.size() == kopfBytes && k.startsWith(magie) && seitengroesse(k) > 0 ? k : QByteArray();
}

int Schemaseiten::seitengroesse(const QByteArray& kopf)
{
    if (kopf.size() < kopfBytes)
        return 0;
    const quint32 groesse = zahl(kopf, 16, 2);
    // Two bytes cannot hold 65536, so the format writes 1 for it.
    if (groesse == 1)
        return 65536;
    // A power of two from 512 on.
    return groesse >= 512 && (groesse & (groesse - 1)) == 0 ? int(groesse) : 0;
}

int Schemaseiten::reserviert(const QByteArray& kopf)
{
    // char may be signed; without the cast 200 reserved bytes would read as -56.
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
    // This field, the incremental mode, means something only with the one above, so both are
    // cleared together.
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
    // ReadWrite does not cut the file off, so the pages behind the written part stay. A short
    // write counts as failed, and flush brings out an error that would otherwise show only on
    // closing, unseen.
    if (groesse == 0 || !f.open(QIODevice::ReadWrite) || f.write(seite) != seite.size() || !f.flush()) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    return true;
}
