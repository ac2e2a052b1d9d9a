// Makes the seeds of the fuzz target `katalogrettung` in the folder named
// on the command line: catalogues this program makes and fills (songs with
// sections, pictures, keywords with links, a Bible), in SQLite's page sizes,
// with a backup taken before the user's last changes (rows added, deleted
// with and without secure delete, one renamed), then damaged as disks and
// broken programs damage them. Each seed is the damaged catalogue followed
// by its backup where it has one.
//
//     fuzz_katalogrettung_saat fuzz/korpus/katalogrettung
#include "database/database.h"
#include "database/sicherungskopie.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <functional>

namespace {

[[noreturn]] void scheitern(const QString& was)
{
    std::fprintf(stderr, "%s\n", qPrintable(was));
    std::exit(1);
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        scheitern(pfad);
    return f.readAll();
}

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        scheitern(pfad);
}

// One connection for the program's own statements and SQLite's answers.
class Verbindung
{
public:
    explicit Verbindung(const QString& pfad)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        if (!db.open())
            scheitern(db.lastError().text());
    }
    ~Verbindung()
    {
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
    void tun(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name));
        if (!q.exec(sql))
            scheitern(sql + QStringLiteral(": ") + q.lastError().text());
    }
    qint64 zahl(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name));
        if (!q.exec(sql) || !q.next())
            scheitern(sql);
        return q.value(0).toLongLong();
    }

private:
    const QString name = QStringLiteral("saat");
};

QString reihe(int von, int bis, const QString& rest)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) %3")
            .arg(von)
            .arg(bis)
            .arg(rest);
}

// A text of `anzahl` numbered lines, each different, so that a page read
// twice shows in the text.
QString zeilen(int anzahl)
{
    return QStringLiteral("(WITH RECURSIVE m(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM m WHERE j < %1) "
                          "SELECT group_concat(' Zeile ' || j || ' und Ehre', '') FROM m)")
            .arg(anzahl);
}

// Songs `von`..`bis` with three sections each (every seventh section long
// enough to need overflow pages in small pages, every 35th in large ones), keywords, pictures with two keywords
// each, and the verses of as many chapters.
void fuellen(Verbindung& v, int von, int bis)
{
    v.tun(reihe(von, bis, QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, autor_text, "
                                         "reihenfolge_index) SELECT i, 1, i, 'Lied ' || i, 'Joachim Neander', i FROM n")));
    v.tun(reihe(von * 3, bis * 3 + 2,
                QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) SELECT i / 3, i % 3, "
                               "'Strophe', 'Abschnitt ' || i || ': Lobe den Herren, den mächtigen König der Ehren' "
                               "|| CASE WHEN i % 35 = 14 THEN %1 WHEN i % 7 = 0 THEN %2 ELSE '' END FROM n")
                        .arg(zeilen(240), zeilen(60))));
    v.tun(reihe(von, bis, QStringLiteral("INSERT INTO tag (id, name) SELECT i, 'wort-' || i FROM n")));
    v.tun(reihe(von * 2 - 1, bis * 2,
                QStringLiteral("INSERT INTO medienobjekt (id, dateipfad, medientyp, titel, breite_px, hoehe_px, "
                               "thumbnail_pfad) SELECT i, '/bilder/bild-' || i || '.jpg', 'standbild', 'Bild ' || i, "
                               "1920, 1080, 'thumbnails/bild-' || i || '.png' FROM n")));
    v.tun(reihe(von * 2 - 1, bis * 2,
                QStringLiteral("INSERT INTO medienobjekt_tag (medienobjekt_id, tag_id) SELECT i, (i + 1) / 2 FROM n "
                               "UNION ALL SELECT i, (i + 1) / 2 % 5 + 1 FROM n WHERE (i + 1) / 2 % 5 + 1 <> (i + 1) / 2")));
    v.tun(reihe(von, bis, QStringLiteral("INSERT INTO kapitel (id, buch_id, kapitelnummer) SELECT i, 1, i FROM n")));
    v.tun(reihe(von * 10, bis * 10 + 9,
                QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) SELECT i / 10, i % 10 + 1, 'Vers ' "
                               "|| i || ': Am Anfang schuf Gott Himmel und Erde' FROM n")));
}

struct Katalog
{
    QByteArray katalog;
    QByteArray sicherung;
    int seitengroesse = 0;
};

// A catalogue of the program in `seitengroesse`, its backup, then the
// user's changes after it.
Katalog katalogBauen(const QString& ordner, int seitengroesse, bool sicheresLoeschen)
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("katalog-%1.sqlite3").arg(seitengroesse));
    const QString sicherung = pfad + QStringLiteral(".sicherung");
    {
        // The page size holds for the file's first table on.
        Verbindung v(pfad);
        v.tun(QStringLiteral("PRAGMA page_size = %1").arg(seitengroesse));
        v.tun(QStringLiteral("VACUUM"));
    }
    {
        Database db(pfad);
        QString fehler;
        if (!db.oeffnen(&fehler))
            scheitern(fehler);
    }
    {
        Verbindung v(pfad);
        if (v.zahl(QStringLiteral("PRAGMA page_size")) != seitengroesse)
            scheitern(QStringLiteral("Seitengröße %1 nicht übernommen").arg(seitengroesse));
        v.tun(QStringLiteral("INSERT INTO bibeltext_werk (id, titel, quelldatei_pfad) VALUES (1, 'Testbibel', 'x')"));
        v.tun(QStringLiteral("INSERT INTO buch (id, bibeltext_werk_id, standard_buchnummer, name, reihenfolge_index) "
                             "VALUES (1, 1, 1, 'Genesis', 1)"));
        v.tun(QStringLiteral("INSERT INTO liederbuch (id, titel) VALUES (1, 'Gemeindelieder')"));
        fuellen(v, 1, 8);
    }
    if (!Sicherungskopie::schreiben(pfad, sicherung))
        scheitern(sicherung);
    {
        Verbindung v(pfad);
        v.tun(QStringLiteral("PRAGMA secure_delete = %1").arg(sicheresLoeschen ? 1 : 0));
        v.tun(QStringLiteral("PRAGMA foreign_keys = ON"));
        fuellen(v, 9, 10);
        // The verses first: their full-text index takes up freed pages.
        v.tun(QStringLiteral("DELETE FROM vers WHERE kapitel_id BETWEEN 4 AND 6"));
        v.tun(QStringLiteral("DELETE FROM lied_abschnitt WHERE lied_id IN (2, 3, 10)"));
        v.tun(QStringLiteral("DELETE FROM lied WHERE id IN (2, 3, 10)"));
        v.tun(QStringLiteral("DELETE FROM medienobjekt WHERE id BETWEEN 5 AND 12"));
        v.tun(QStringLiteral("DELETE FROM tag WHERE id % 4 = 0"));
        v.tun(QStringLiteral("UPDATE tag SET name = 'umbenannt' WHERE id = 5"));
    }
    return {lesen(pfad), lesen(sicherung), seitengroesse};
}

// The file format where the damage is done.
struct Seiten
{
    QByteArray& d;
    int g;

    quint32 zahl(qint64 stelle, int bytes) const
    {
        quint32 w = 0;
        for (int i = 0; i < bytes; ++i)
            w = (w << 8) | quint8(d.at(stelle + i));
        return w;
    }
    void setzen(qint64 stelle, quint32 wert, int bytes)
    {
        for (int i = bytes - 1; i >= 0; --i, wert >>= 8)
            d[stelle + i] = char(wert & 0xff);
    }
    qint64 anfang(qint64 seite) const { return (seite - 1) * g; }
    qint64 kopf(qint64 seite) const { return anfang(seite) + (seite == 1 ? 100 : 0); }
    int typ(qint64 seite) const { return quint8(d.at(kopf(seite))); }
    int zellen(qint64 seite) const { return int(zahl(kopf(seite) + 3, 2)); }
    qint64 zelle(qint64 seite, int i) const
    {
        const int innen = typ(seite) == 5 || typ(seite) == 2 ? 12 : 8;
        return anfang(seite) + zahl(kopf(seite) + innen + 2 * i, 2);
    }
    // A varint at `stelle`; `stelle` moves past it.
    quint64 varint(qint64& stelle) const
    {
        quint64 w = 0;
        for (int i = 0; i < 9; ++i) {
            const quint8 b = quint8(d.at(stelle++));
            if (i == 8)
                return (w << 8) | b;
            w = (w << 7) | (b & 0x7f);
            if (!(b & 0x80))
                return w;
        }
        return w;
    }
    // The leaves and interior pages of the table tree at `wurzel`.
    void baum(qint64 wurzel, QList<qint64>& innen, QList<qint64>& blaetter) const
    {
        if (typ(wurzel) != 5) {
            blaetter << wurzel;
            return;
        }
        innen << wurzel;
        for (int i = 0; i < zellen(wurzel); ++i)
            baum(zahl(zelle(wurzel, i), 4), innen, blaetter);
        baum(zahl(kopf(wurzel) + 8, 4), innen, blaetter);
    }
    // The stelle of the first overflow page number of a cell of a table
    // leaf, or -1.
    qint64 ueberlauf(qint64 seite, int i) const
    {
        qint64 s = zelle(seite, i);
        const qint64 nutzlast = qint64(varint(s));
        varint(s);
        const qint64 u = g;
        const qint64 x = u - 35;
        if (nutzlast <= x)
            return -1;
        const qint64 m = (u - 12) * 32 / 255 - 23;
        const qint64 k = m + (nutzlast - m) % (u - 4);
        return s + (k <= x ? k : m);
    }
};

qint64 wurzel(const QString& pfad, const QString& name)
{
    Verbindung v(pfad);
    return v.zahl(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(name));
}

using Schaden = std::function<bool(Seiten&, const QString& pfad)>;

struct Fall
{
    const char* name;
    Schaden schaden;
};

QList<qint64> blaetter(Seiten& s, const QString& pfad, const char* tabelle, QList<qint64>* innen = nullptr)
{
    QList<qint64> i;
    QList<qint64> b;
    s.baum(wurzel(pfad, QLatin1String(tabelle)), innen ? *innen : i, b);
    return b;
}

// The first overflow pointer in the leaves of `tabelle`.
qint64 ersterUeberlauf(Seiten& s, const QString& pfad, const char* tabelle)
{
    for (qint64 b : blaetter(s, pfad, tabelle)) {
        for (int i = 0; i < s.zellen(b); ++i) {
            const qint64 stelle = s.ueberlauf(b, i);
            if (stelle >= 0)
                return stelle;
        }
    }
    return -1;
}

// The verses' root names itself as its first child, or as its right-most.
bool aufWurzel(Seiten& s, const QString& pfad, bool rechts)
{
    const qint64 w = wurzel(pfad, QStringLiteral("vers"));
    if (s.typ(w) != 5)
        return false;
    s.setzen(rechts ? s.kopf(w) + 8 : s.zelle(w, 0), quint32(w), 4);
    return true;
}

const QList<Fall>& faelle()
{
    static const QList<Fall> liste{
            {"heil", [](Seiten&, const QString&) { return true; }},
            {"ueberlauf-auf-sich",
             [](Seiten& s, const QString& p) {
                 const qint64 stelle = ersterUeberlauf(s, p, "lied_abschnitt");
                 if (stelle < 0)
                     return false;
                 const qint64 seite = s.zahl(stelle, 4);
                 s.setzen(s.anfang(seite), quint32(seite), 4);
                 return true;
             }},
            {"ueberlauf-zurueck",
             [](Seiten& s, const QString& p) {
                 // The chain's last page names its first again.
                 const qint64 stelle = ersterUeberlauf(s, p, "lied_abschnitt");
                 if (stelle < 0)
                     return false;
                 const quint32 erste = s.zahl(stelle, 4);
                 qint64 seite = erste;
                 while (s.zahl(s.anfang(seite), 4) != 0)
                     seite = s.zahl(s.anfang(seite), 4);
                 s.setzen(s.anfang(seite), erste, 4);
                 return true;
             }},
            {"baum-kind-auf-wurzel", [](Seiten& s, const QString& p) { return aufWurzel(s, p, false); }},
            {"baum-rechts-auf-wurzel", [](Seiten& s, const QString& p) { return aufWurzel(s, p, true); }},
            {"freiliste-schleife",
             [](Seiten& s, const QString&) {
                 const quint32 rumpf = s.zahl(32, 4);
                 if (rumpf == 0)
                     return false;
                 s.setzen(s.anfang(rumpf), rumpf, 4);
                 return true;
             }},
            {"innenseite-verrauscht",
             [](Seiten& s, const QString& p) {
                 QList<qint64> innen;
                 blaetter(s, p, "vers", &innen);
                 if (innen.isEmpty())
                     return false;
                 s.d.replace(s.anfang(innen.first()), s.g, QByteArray(s.g, '\x5a'));
                 return true;
             }},
            {"zellenzahl-riesig",
             [](Seiten& s, const QString& p) {
                 s.setzen(s.kopf(blaetter(s, p, "lied_abschnitt").first()) + 3, 0xffff, 2);
                 return true;
             }},
            {"schema-zellenzahl-riesig",
             [](Seiten& s, const QString&) {
                 s.setzen(s.kopf(1) + 3, 0xffff, 2);
                 return true;
             }},
            {"fremde-seite",
             [](Seiten& s, const QString& p) {
                 // A keyword leaf written where a verse leaf was.
                 const QList<qint64> verse = blaetter(s, p, "vers");
                 const qint64 tag = blaetter(s, p, "tag").first();
                 s.d.replace(s.anfang(verse.at(verse.size() / 2)), s.g, s.d.mid(s.anfang(tag), s.g));
                 return true;
             }},
            {"abgeschnitten-30", [](Seiten& s, const QString&) { s.d.truncate(s.d.size() * 3 / 10 / s.g * s.g); return true; }},
            {"abgeschnitten-70", [](Seiten& s, const QString&) { s.d.truncate(s.d.size() * 7 / 10 / s.g * s.g); return true; }},
            {"abgeschnitten-in-seite",
             [](Seiten& s, const QString&) {
                 s.d.truncate(s.d.size() * 9 / 10 / s.g * s.g + s.g / 3);
                 return true;
             }},
            {"abgeschnitten-kopf", [](Seiten& s, const QString&) { s.d.truncate(100); return true; }},
    };
    return liste;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        scheitern(QStringLiteral("Aufruf: fuzz_katalogrettung_saat <Ordner>"));
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir arbeit;
    // Page sizes as SQLite writes them; in the larger ones every tree's
    // root is a large page, so they go with fewer damages. The trunk of the
    // free-page list is there only where the deletes left free pages.
    struct Groesse
    {
        int seitengroesse;
        bool sicheresLoeschen;
        QList<QByteArray> faelle; // empty: all
        bool ohneSicherung;       // also without a backup
    };
    const QList<Groesse> groessen{
            {512, false, {}, false},
            {1024, true, {}, true},
            {4096, false, {"heil", "ueberlauf-zurueck", "abgeschnitten-in-seite", "fremde-seite"}, false}};
    for (const Groesse& gr : groessen) {
        const Katalog k = katalogBauen(arbeit.path(), gr.seitengroesse, gr.sicheresLoeschen);
        const QString pfad = QDir(arbeit.path()).filePath(QStringLiteral("heil.sqlite3"));
        for (const Fall& f : faelle()) {
            if (!gr.faelle.isEmpty() && !gr.faelle.contains(QByteArray(f.name)))
                continue;
            schreiben(pfad, k.katalog);
            QByteArray bytes = k.katalog;
            Seiten s{bytes, k.seitengroesse};
            const QString name = QStringLiteral("%1-%2").arg(k.seitengroesse).arg(QLatin1String(f.name));
            if (!f.schaden(s, pfad)) {
                std::fprintf(stderr, "%s: nicht anwendbar\n", qPrintable(name));
                continue;
            }
            schreiben(ziel.filePath(name + QStringLiteral("-mit-sicherung.sqlite3")), bytes + k.sicherung);
            if (gr.ohneSicherung)
                schreiben(ziel.filePath(name + QStringLiteral(".sqlite3")), bytes);
        }
    }
    return 0;
}
