#include "app/katalogoeffnung/begleitformat.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using Urteil = Begleitformat::Urteil;

quint32 gross32(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

quint32 klein32(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return (quint32(u[3]) << 24) | (quint32(u[2]) << 16) | (quint32(u[1]) << 8) | quint32(u[0]);
}

bool zweierpotenz(quint32 n, quint32 von, quint32 bis)
{
    return n >= von && n <= bis && (n & (n - 1)) == 0;
}

enum class Oeffnung { Offen, Verboten, Fehler };

// Opened for reading only, never through a link, never waiting on a pipe.
Oeffnung oeffnen(QFile& datei, const QString& pfad)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? Oeffnung::Verboten : Oeffnung::Fehler;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Oeffnung::Fehler;
    }
    return Oeffnung::Offen;
#else
    datei.setFileName(pfad);
    if (datei.open(QIODevice::ReadOnly))
        return Oeffnung::Offen;
    return datei.error() == QFileDevice::PermissionsError ? Oeffnung::Verboten : Oeffnung::Fehler;
#endif
}

QByteArray lesenAb(QFile& datei, qint64 stelle, qint64 laenge)
{
    if (!datei.seek(stelle))
        return {};
    return datei.read(laenge);
}

// The database file as its header describes it.
struct Katalog
{
    QFile datei;
    quint32 seitengroesse = 0;
    bool walModus = false;
    quint32 zaehler = 0;   // file change counter
    quint32 seiten = 0;    // size in pages by the header, or by the file where the header's is not valid
    qint64 bytes = 0;
    QByteArray ersteSeite;

    bool lesen(const QString& pfad)
    {
        if (oeffnen(datei, pfad) != Oeffnung::Offen)
            return false;
        const QByteArray kopf = lesenAb(datei, 0, 100);
        if (kopf.size() < 100 || !kopf.startsWith(QByteArrayLiteral("SQLite format 3\0")))
            return false;
        const quint32 groesse = (quint32(uchar(kopf[16])) << 8) | quint32(uchar(kopf[17]));
        seitengroesse = groesse == 1 ? 65536 : groesse;
        if (!zweierpotenz(seitengroesse, 512, 65536))
            return false;
        walModus = kopf[18] == 2 && kopf[19] == 2;
        zaehler = gross32(kopf.constData() + 24);
        bytes = datei.size();
        // The size in the header counts only where the same change wrote it.
        seiten = gross32(kopf.constData() + 92) == zaehler && gross32(kopf.constData() + 28) > 0
                         ? gross32(kopf.constData() + 28)
                         : quint32(bytes / seitengroesse);
        ersteSeite = lesenAb(datei, 0, seitengroesse);
        return ersteSeite.size() == qint64(seitengroesse);
    }

    QByteArray seite(quint32 nummer)
    {
        return lesenAb(datei, qint64(nummer - 1) * seitengroesse, seitengroesse);
    }
};

bool ersteSeiteGueltig(const QByteArray& seite, quint32 seitengroesse)
{
    return seite.size() == qint64(seitengroesse) && seite.startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

// A saved page counts when its checksum adds up: the journal's nonce plus
// every 200th byte from the end of the page.
bool journalPruefsummeStimmt(const QByteArray& seite, quint32 nonce, quint32 summe)
{
    quint32 s = nonce;
    for (qint64 i = seite.size() - 200; i >= 0; i -= 200)
        s += uchar(seite[i]);
    return s == summe;
}

// SQLite's sector size of a local file: a journal shorter than one is not
// read at all.
constexpr qint64 eigeneSektorgroesse = 4096;
// A super-journal name longer than this is not one (SQLite's longest path).
constexpr quint32 laengsterPfad = 512;

// SQLite plays nothing back when the journal names a super-journal (a
// transaction over several attached files) that is gone.
bool superjournalFehlt(QFile& j, qint64 laenge)
{
    static const QByteArray magie = QByteArray::fromHex("d9d505f920a163d7");
    if (laenge < 16)
        return false;
    const QByteArray schluss = lesenAb(j, laenge - 16, 16);
    if (schluss.size() < 16 || schluss.mid(8) != magie)
        return false;
    const quint32 n = gross32(schluss.constData());
    if (n == 0 || n >= laengsterPfad + 1 || qint64(n) > laenge - 16)
        return false;
    const QByteArray name = lesenAb(j, laenge - 16 - n, n);
    if (name.size() != qint64(n))
        return false;
    quint32 summe = gross32(schluss.constData() + 4);
    for (const char c : name)
        summe -= quint32(qint32(static_cast<signed char>(c)));
    const QByteArray bisNull = name.left(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
    if (summe != 0 || bisNull.isEmpty())
        return false;
    return !QFile::exists(QFile::decodeName(bisNull));
}

Urteil journalBeurteilen(Katalog& k, QFile& j)
{
    static const QByteArray magie = QByteArray::fromHex("d9d505f920a163d7");
    const qint64 laenge = j.size();
    // Not hot (first byte clear), too short for a header at SQLite's own
    // sector size, or a header that does not hold: SQLite plays nothing back
    // and cuts nothing.
    QByteArray kopf = lesenAb(j, 0, 28);
    if (kopf.isEmpty() || kopf[0] == 0 || laenge < eigeneSektorgroesse || kopf.size() < 28 || !kopf.startsWith(magie))
        return Urteil::Harmlos;
    quint32 seitengroesse = gross32(kopf.constData() + 24);
    // Older versions wrote 0: SQLite takes the database's page size.
    if (seitengroesse == 0)
        seitengroesse = k.seitengroesse;
    const quint32 sektor = gross32(kopf.constData() + 20);
    if (!zweierpotenz(seitengroesse, 512, 65536) || !zweierpotenz(sektor, 32, 65536))
        return Urteil::Harmlos;
    if (superjournalFehlt(j, laenge))
        return Urteil::Harmlos;
    // The first header's size is the size SQLite cuts or grows the file to
    // before it restores a page; pages past it it skips.
    const quint32 anfangsSeiten = gross32(kopf.constData() + 16);
    const qint64 anfangsBytes = qint64(anfangsSeiten) * seitengroesse;
    bool aendert = k.bytes > anfangsBytes || k.bytes + seitengroesse <= anfangsBytes;
    // The page SQLite keeps for its locks: a record of it ends the playback.
    const quint32 sperrseite = 0x40000000U / seitengroesse + 1;

    QByteArray ersteGesichert;
    bool jenseits = false; // a page past the recorded size: SQLite never saves one
    QSet<quint32> gesehen;
    qint64 stelle = 0;
    bool weiter = true;
    while (weiter) {
        if (stelle + sektor > laenge && stelle > 0)
            break;
        kopf = lesenAb(j, stelle, 28);
        if (kopf.size() < 28 || !kopf.startsWith(magie))
            break;
        const qint64 satzlaenge = qint64(seitengroesse) + 8;
        qint64 satz = stelle + sektor;
        qint64 saetze = gross32(kopf.constData() + 8);
        if (saetze == 0xffffffffLL)
            saetze = (laenge - satz) / satzlaenge;
        const quint32 nonce = gross32(kopf.constData() + 12);
        for (qint64 n = 0; n < saetze && weiter; ++n, satz += satzlaenge) {
            const QByteArray s = lesenAb(j, satz, satzlaenge);
            const quint32 nummer = s.size() == satzlaenge ? gross32(s.constData()) : 0;
            const QByteArray inhalt = s.mid(4, seitengroesse);
            if (nummer == 0 || nummer == sperrseite
                || !journalPruefsummeStimmt(inhalt, nonce, gross32(s.constData() + 4 + seitengroesse))) {
                weiter = false;
                break;
            }
            if (nummer > anfangsSeiten) {
                jenseits = true;
                continue;
            }
            // The first copy of a page is the one before the change.
            if (gesehen.contains(nummer))
                continue;
            gesehen.insert(nummer);
            if (nummer == 1)
                ersteGesichert = inhalt;
            if (k.seite(nummer) != inhalt)
                aendert = true;
        }
        stelle = ((satz + sektor - 1) / sektor) * sektor;
        weiter = weiter && stelle < laenge;
    }
    if (!aendert)
        return Urteil::Harmlos;
    if (seitengroesse != k.seitengroesse || jenseits)
        return Urteil::GehoertNicht;
    // The size a first page records counts where the same commit wrote it.
    const auto aufgezeichnet = [](const QByteArray& seite) -> qint64 {
        return gross32(seite.constData() + 92) == gross32(seite.constData() + 24) && gross32(seite.constData() + 28) > 0
                       ? qint64(gross32(seite.constData() + 28))
                       : -1;
    };
    if (ersteGesichert.isEmpty()) {
        // The database's first page was never written by this change, nor
        // was the file cut: it records the size, and the file holds it.
        const qint64 eigene = aufgezeichnet(k.ersteSeite);
        if (k.bytes < anfangsBytes || (eigene >= 0 && eigene != anfangsSeiten))
            return Urteil::GehoertNicht;
        return Urteil::Unentschieden;
    }
    if (!ersteSeiteGueltig(ersteGesichert, seitengroesse))
        return Urteil::GehoertNicht;
    const qint64 gesichertGroesse = aufgezeichnet(ersteGesichert);
    if (gesichertGroesse >= 0 ? gesichertGroesse != anfangsSeiten : anfangsBytes > k.bytes + laenge)
        return Urteil::GehoertNicht;
    const quint32 gesichert = gross32(ersteGesichert.constData() + 24);
    if (k.zaehler != gesichert && k.zaehler != gesichert + 1)
        return Urteil::GehoertNicht;
    return k.ersteSeite == ersteGesichert ? Urteil::Gehoert : Urteil::Unentschieden;
}

void walPruefsumme(bool grossEndian, const char* daten, qint64 laenge, quint32& s0, quint32& s1)
{
    for (qint64 i = 0; i + 8 <= laenge; i += 8) {
        const quint32 x0 = grossEndian ? gross32(daten + i) : klein32(daten + i);
        const quint32 x1 = grossEndian ? gross32(daten + i + 4) : klein32(daten + i + 4);
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
}

Urteil logBeurteilen(Katalog& k, QFile& w)
{
    const QByteArray kopf = lesenAb(w, 0, 32);
    if (kopf.size() < 32)
        return Urteil::Harmlos;
    const quint32 magie = gross32(kopf.constData());
    if (magie != 0x377f0682 && magie != 0x377f0683)
        return Urteil::Harmlos;
    // A log of another format version stops SQLite from opening the database.
    if (gross32(kopf.constData() + 4) != 3007000)
        return Urteil::GehoertNicht;
    const bool grossEndian = (magie & 1) != 0;
    const quint32 seitengroesse = gross32(kopf.constData() + 8);
    if (!zweierpotenz(seitengroesse, 512, 65536))
        return Urteil::Harmlos;
    quint32 s0 = 0;
    quint32 s1 = 0;
    walPruefsumme(grossEndian, kopf.constData(), 24, s0, s1);
    if (s0 != gross32(kopf.constData() + 24) || s1 != gross32(kopf.constData() + 28))
        return Urteil::Harmlos;

    // The frames SQLite takes: each with the log's salts and the running
    // checksum, up to the last one that ends a commit.
    struct Rahmen
    {
        quint32 seite;
        quint32 commitGroesse;
        qint64 stelle;
    };
    QList<Rahmen> rahmen;
    qsizetype festgeschrieben = 0;
    const qint64 rahmenlaenge = qint64(seitengroesse) + 24;
    for (qint64 stelle = 32;; stelle += rahmenlaenge) {
        const QByteArray r = lesenAb(w, stelle, rahmenlaenge);
        if (r.size() < rahmenlaenge)
            break;
        const quint32 seite = gross32(r.constData());
        if (seite == 0 || r.mid(8, 8) != kopf.mid(16, 8))
            break;
        walPruefsumme(grossEndian, r.constData(), 8, s0, s1);
        walPruefsumme(grossEndian, r.constData() + 24, seitengroesse, s0, s1);
        if (s0 != gross32(r.constData() + 16) || s1 != gross32(r.constData() + 20))
            break;
        rahmen.append({seite, gross32(r.constData() + 4), stelle + 24});
        if (rahmen.last().commitGroesse != 0)
            festgeschrieben = rahmen.size();
    }
    rahmen.resize(festgeschrieben);
    if (rahmen.isEmpty())
        return Urteil::Harmlos;

    // Nothing to change when every page stands in the database as the log
    // has it last (a checkpoint copied it all back).
    QHash<quint32, qint64> neueste;
    for (const Rahmen& r : std::as_const(rahmen))
        neueste.insert(r.seite, r.stelle);
    // The checkpoint leaves the file at the last commit's size.
    bool aendert = qint64(rahmen.last().commitGroesse) * seitengroesse != k.bytes;
    for (auto it = neueste.cbegin(); it != neueste.cend() && !aendert; ++it)
        aendert = k.seite(it.key()) != lesenAb(w, it.value(), seitengroesse);
    if (!aendert)
        return Urteil::Harmlos;
    if (!k.walModus || seitengroesse != k.seitengroesse)
        return Urteil::GehoertNicht;

    // Where a checkpoint already copied a first page of the log back, the
    // log goes on from there; otherwise from the database's first page.
    qsizetype ab = 0;
    quint32 groesse = k.seiten;
    bool ersteSeiteGesehen = false;
    for (qsizetype i = 0; i < rahmen.size(); ++i) {
        if (rahmen.at(i).seite == 1 && lesenAb(w, rahmen.at(i).stelle, seitengroesse) == k.ersteSeite) {
            ab = i + 1;
            groesse = gross32(k.ersteSeite.constData() + 28);
            ersteSeiteGesehen = true;
        }
    }
    for (qsizetype i = ab; i < rahmen.size(); ++i) {
        const Rahmen& r = rahmen.at(i);
        if (r.seite == 1) {
            const QByteArray seite = lesenAb(w, r.stelle, seitengroesse);
            if (!ersteSeiteGueltig(seite, seitengroesse))
                return Urteil::GehoertNicht;
            if (!ersteSeiteGesehen && gross32(seite.constData() + 24) != k.zaehler + 1)
                return Urteil::GehoertNicht;
            ersteSeiteGesehen = true;
            groesse = gross32(seite.constData() + 28);
        }
        if (r.commitGroesse != 0 && r.commitGroesse != groesse)
            return Urteil::GehoertNicht;
    }
    return Urteil::Gehoert;
}

} // namespace

Begleitformat::Urteil Begleitformat::beurteilen(const QString& katalog, const QString& datei, const QString& endung)
{
    QFile seitendatei;
    const Oeffnung o = oeffnen(seitendatei, datei);
    if (o == Oeffnung::Verboten)
        return Urteil::Unlesbar;
    if (o != Oeffnung::Offen)
        return Urteil::Unbekannt;
    if (seitendatei.size() == 0)
        return Urteil::Harmlos;
    Katalog k;
    if (!k.lesen(katalog))
        return Urteil::Unbekannt;
    return endung == QLatin1String("-wal") ? logBeurteilen(k, seitendatei) : journalBeurteilen(k, seitendatei);
}

bool Begleitformat::mitInhalt(const QString& datei, const QString& endung)
{
    QFile seitendatei;
    if (oeffnen(seitendatei, datei) != Oeffnung::Offen)
        return false;
    if (endung == QLatin1String("-wal")) {
        const QByteArray kopf = seitendatei.read(4);
        const quint32 magie = kopf.size() == 4 ? gross32(kopf.constData()) : 0;
        return seitendatei.size() > 32 && (magie == 0x377f0682 || magie == 0x377f0683);
    }
    const QByteArray erstes = seitendatei.read(1);
    return !erstes.isEmpty() && erstes[0] != 0;
}
