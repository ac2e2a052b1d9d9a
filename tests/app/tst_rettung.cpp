#include "app/katalogoeffnung/rueckholung.h"
#include "app/datenart.h"
#include "app/oeffnungsworte.h"
#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/rettungskopie.h"
#include "database/sicherungskopie.h"

#include "support/fundbuerozeilen.h"
#include "support/sqlsonde.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

// The copy built from a damaged catalogue, over the kinds of damage a disk
// leaves (noise, zeros, a page written to the wrong place, two pages, the
// schema, the header, the whole first page), the tables they hit (the
// user's own keywords, the Bible text, an index, the counters) and the
// backups at hand (none, an older one, and a newer one damaged elsewhere):
// every row that a single lookup by id can read from the damaged file or a
// backup is in the copy, with its content; the copy passes SQLite's
// integrity check; no counter is below an id ever handed out; nothing is
// written to the damaged file or the backups.

namespace {

constexpr int seitengroesse = 4096;

// The three states of the fixture: the older backup, the newer one, the
// catalogue when it was damaged.
struct Vorlage
{
    QTemporaryDir ordner;
    QString katalog() const { return ordner.filePath(QStringLiteral("katalog.sqlite3")); }
    QString aeltere() const { return ordner.filePath(QStringLiteral("aeltere.sqlite3")); }
    QString neuere() const { return ordner.filePath(QStringLiteral("neuere.sqlite3")); }
    qint64 zaehlerTag = 0; // the counter of `tag`, past its highest row
};

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool kopieren(const QString& von, const QString& nach)
{
    QFile::remove(nach);
    return QFile::copy(von, nach) && QFile(nach).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QByteArray seite(const QString& pfad, qint64 nummer)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || !f.seek((nummer - 1) * seitengroesse))
        return {};
    return f.read(seitengroesse);
}

bool seiteSchreiben(const QString& pfad, qint64 nummer, const QByteArray& inhalt, qint64 ab = 0)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadWrite) && f.seek((nummer - 1) * seitengroesse + ab)
           && f.write(inhalt) == inhalt.size();
}

quint32 zahl(const QByteArray& s, int stelle, int bytes)
{
    quint32 wert = 0;
    for (int i = 0; i < bytes; ++i)
        wert = (wert << 8) | quint8(s.at(stelle + i));
    return wert;
}

// The pages right below the root of a b-tree (its root when it has one
// page), in key order: an interior page's cells begin with their child's
// number, its right-most child stands in its header.
QList<qint64> blaetter(const QString& pfad, qint64 wurzel)
{
    const QByteArray s = seite(pfad, wurzel);
    const int kopf = wurzel == 1 ? 100 : 0;
    if (s.isEmpty() || (s.at(kopf) != '\x05' && s.at(kopf) != '\x02'))
        return {wurzel};
    QList<qint64> kinder;
    const int zellen = int(zahl(s, kopf + 3, 2));
    for (int i = 0; i < zellen; ++i)
        kinder << zahl(s, int(zahl(s, kopf + 12 + 2 * i, 2)), 4);
    kinder << zahl(s, kopf + 8, 4);
    return kinder;
}

qint64 wurzel(const QString& pfad, const QString& name)
{
    SqlSonde s(pfad);
    return s.wert(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(name)).toLongLong();
}

// What a lookup by id reads of `spalte` in `tabelle` of `pfad`, for the
// ids 1 to `bis`: the oracle, independent of the scans under test.
QHash<qint64, QString> einzelnLesbar(const QString& pfad, const QString& tabelle, const QString& spalte, qint64 bis)
{
    QHash<qint64, QString> zeilen;
    SqlSonde s(pfad);
    QSqlQuery q(s.verbindung());
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(spalte, tabelle)))
        return zeilen;
    for (qint64 id = 1; id <= bis; ++id) {
        q.addBindValue(id);
        if (q.exec() && q.next())
            zeilen.insert(id, q.value(0).toString());
    }
    return zeilen;
}

void vorlageBauen(Vorlage& v)
{
    {
        Database db(v.katalog());
        QVERIFY(db.oeffnen());
    }
    SqlSonde s(v.katalog());
    const auto reihe = [](int von, int bis, const QString& rest) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) %3")
                .arg(von)
                .arg(bis)
                .arg(rest);
    };
    const auto tags = [&](int von, int bis, const char* wort) {
        return reihe(von, bis, QStringLiteral("INSERT INTO tag (name) SELECT '%1-' || i FROM n").arg(QLatin1String(wort)));
    };
    const auto verse = [&](int von, int bis) {
        return reihe(von, bis,
                     QStringLiteral("INSERT INTO vers (kapitel_id, versnummer, text) SELECT i / 50 + 1, i % 50 + 1, "
                                    "'Am Anfang schuf Gott Himmel und Erde, und die Erde war wüst und leer ' || i "
                                    "FROM n"));
    };
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (titel, quelldatei_pfad) VALUES ('Testbibel', 'x')")));
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO buch (bibeltext_werk_id, standard_buchnummer, name, "
                                        "reihenfolge_index) VALUES (1, 1, 'Genesis', 1)")));
    QVERIFY(s.ausfuehren(reihe(1, 20, QStringLiteral("INSERT INTO kapitel (buch_id, kapitelnummer) SELECT 1, i FROM n"))));
    QVERIFY(s.ausfuehren(tags(1, 300, "wort")));
    QVERIFY(s.ausfuehren(verse(0, 599)));
    // A number handed out and its row deleted: only the counters know it.
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('geloescht')")));
    QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM tag WHERE name = 'geloescht'")));
    QVERIFY(Sicherungskopie::schreiben(v.katalog(), v.aeltere()));
    QVERIFY(s.ausfuehren(tags(1, 100, "spaet")));
    QVERIFY(s.ausfuehren(verse(600, 799)));
    QVERIFY(Sicherungskopie::schreiben(v.katalog(), v.neuere()));
    QVERIFY(s.ausfuehren(tags(1, 50, "neu")));
    QVERIFY(s.ausfuehren(verse(800, 899)));
    v.zaehlerTag = s.wert(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'tag'")).toLongLong();
}

Vorlage& vorlage()
{
    static Vorlage v;
    static bool gebaut = false;
    if (!gebaut) {
        gebaut = true;
        vorlageBauen(v);
    }
    return v;
}

// Damages the tree `name` of `pfad` in the way `art` names.
bool beschaedigen(const QString& pfad, const QString& art, const QString& name)
{
    if (art == QLatin1String("kopf"))
        return seiteSchreiben(pfad, 1, QByteArray(100, '\x5a'));
    if (art == QLatin1String("ersteSeite"))
        return seiteSchreiben(pfad, 1, QByteArray(seitengroesse, '\0'));
    const QList<qint64> ziele = blaetter(pfad, name.isEmpty() ? 1 : wurzel(pfad, name));
    if (ziele.isEmpty() || ziele.first() < 2)
        return false;
    if (art == QLatin1String("unlesbar") || art == QLatin1String("schemaseite"))
        return seiteSchreiben(pfad, ziele.first(), QByteArray(seitengroesse, '\x5a'));
    if (art == QLatin1String("genullt"))
        return seiteSchreiben(pfad, ziele.first(), QByteArray(seitengroesse, '\0'));
    if (art == QLatin1String("zwei"))
        return ziele.size() > 2 && seiteSchreiben(pfad, ziele.first(), QByteArray(seitengroesse, '\x5a'))
               && seiteSchreiben(pfad, ziele.at(ziele.size() - 2), QByteArray(seitengroesse, '\0'));
    if (art == QLatin1String("verlegt")) {
        // A write meant for another page: the next leaf's content, or for a
        // tree of one page a leaf of the keywords.
        const qint64 von = ziele.size() > 1 ? ziele.at(1) : blaetter(pfad, wurzel(pfad, QStringLiteral("tag"))).first();
        return seiteSchreiben(pfad, ziele.first(), seite(pfad, von));
    }
    return false;
}

} // namespace

class TstRettung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vorlage();
        QVERIFY(QFileInfo::exists(vorlage().neuere()));
        QVERIFY(vorlage().zaehlerTag > 0);
    }

    void jederLesbareZeile_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("tabelle"); // the tree hit; empty for the schema's own pages
        QTest::addColumn<QString>("sicherungen");
        // A file in the place of the system's temporary folder: no new file
        // can be made there.
        QTest::addColumn<bool>("ohneTemp");
        for (const char* sicherungen : {"keine", "aeltere", "neuereBeschaedigt"}) {
            for (const char* art : {"unlesbar", "genullt", "verlegt", "zwei"}) {
                for (const char* tabelle : {"tag", "vers", "sqlite_autoindex_tag_1", "sqlite_sequence"}) {
                    if (QByteArray(art) == "zwei" && QByteArray(tabelle).startsWith("sqlite_"))
                        continue;
                    QTest::addRow("%s, %s, %s", art, tabelle, sicherungen)
                            << QString::fromLatin1(art) << QString::fromLatin1(tabelle) << QString::fromLatin1(sicherungen)
                            << false;
                }
            }
            for (const char* art : {"schemaseite", "kopf", "ersteSeite"})
                QTest::addRow("%s, %s", art, sicherungen)
                        << QString::fromLatin1(art) << QString() << QString::fromLatin1(sicherungen) << false;
        }
        // Where neither the file nor a backup holds a header or a schema,
        // a new file's are taken; without a temporary folder that is told,
        // never taken for a file without tables.
        for (const char* sicherungen : {"keine", "aeltere"}) {
            for (const char* art : {"schemaseite", "kopf", "ersteSeite"})
                QTest::addRow("%s, %s, ohne temporaeren Ordner", art, sicherungen)
                        << QString::fromLatin1(art) << QString() << QString::fromLatin1(sicherungen) << true;
        }
        QTest::newRow("unlesbar, tag, keine, ohne temporaeren Ordner")
                << QStringLiteral("unlesbar") << QStringLiteral("tag") << QStringLiteral("keine") << true;
    }

    void jederLesbareZeile()
    {
        QFETCH(QString, art);
        QFETCH(QString, tabelle);
        QFETCH(QString, sicherungen);
        QFETCH(bool, ohneTemp);
        const Vorlage& v = vorlage();
        QTemporaryDir daten;
        const QString katalog = daten.filePath(QStringLiteral("vesperon.sqlite3"));
        const QDir ordner(daten.filePath(QStringLiteral("sicherungen")));
        QVERIFY(QDir().mkpath(ordner.path()));
        QVERIFY(kopieren(v.katalog(), katalog));
        QStringList backups;
        if (sicherungen != QLatin1String("keine")) {
            backups << ordner.filePath(QStringLiteral("vesperon_20261101-080000.sqlite3"));
            QVERIFY(kopieren(v.aeltere(), backups.last()));
        }
        if (sicherungen == QLatin1String("neuereBeschaedigt")) {
            // Newer, and damaged in another table than the catalogue: its
            // copy of that table is still whole.
            backups << ordner.filePath(QStringLiteral("vesperon_20261201-080000.sqlite3"));
            QVERIFY(kopieren(v.neuere(), backups.last()));
            QVERIFY(beschaedigen(backups.last(), QStringLiteral("unlesbar"),
                                 tabelle == QLatin1String("vers") ? QStringLiteral("tag") : QStringLiteral("vers")));
        }
        // Which tables lose their schema row with a schema page (the text
        // of their CREATE stands on it).
        const QByteArray schemaseite =
                art == QLatin1String("schemaseite") ? seite(katalog, blaetter(katalog, 1).first()) : QByteArray();
        QVERIFY(beschaedigen(katalog, art, tabelle));

        const QStringList quellen = Rueckholung::rettungsquellen(daten.path(), QString());
        QCOMPARE(quellen.size(), backups.size());
        if (backups.size() == 2)
            QCOMPARE(quellen.first(), backups.last()); // newest first
        QHash<QString, QByteArray> vorher;
        for (const QString& p : quellen + QStringList{katalog})
            vorher.insert(p, lesen(p));

        const QString ziel = ordner.filePath(QStringLiteral("vesperon_20261215-080000.sqlite3"));
        const QString temp = daten.filePath(QStringLiteral("tmp"));
        const QByteArray tempVorher = qgetenv("TMPDIR");
        if (ohneTemp) {
            QFile platzhalter(temp);
            QVERIFY(platzhalter.open(QIODevice::WriteOnly));
            qputenv("TMPDIR", QFile::encodeName(temp));
        }
        const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, quellen);
        qputenv("TMPDIR", tempVorher);
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            QVERIFY2(lesen(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(ordner.entryList({QStringLiteral(".im_bau*")}, QDir::Files | QDir::Hidden).isEmpty());
        // A new file's header where the file's own and no backup's is left,
        // a new catalogue's schema where no backup holds one.
        const bool neueDatei = sicherungen == QLatin1String("keine") && tabelle.isEmpty();
        if (ohneTemp && neueDatei) {
            QVERIFY(!r.gebaut);
            QVERIFY(!QFileInfo::exists(ziel));
            QCOMPARE(r.temporaer, temp);
            const QString text = Oeffnungsworte::ohneKopie(Rueckholung::ohneKopie(r, daten.path()));
            QVERIFY2(text.contains(QDir::toNativeSeparators(temp)) && text.contains(QStringLiteral("temporäre")),
                     qPrintable(text));
            return;
        }
        QVERIFY2(r.gebaut, qPrintable(r.fehler));
        SqlSonde kopie(ziel);
        QCOMPARE(kopie.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));

        // Every row a lookup by id reads in the damaged file, then in the
        // backups, newest first: in the copy, with its content. Where the
        // schema cannot be read, the file's rows are those of its state
        // before the damage, for the tables whose schema rows are left.
        const auto pruefen = [&](const QString& t, const QString& spalte, qsizetype& anzahl) {
            QHash<qint64, QString> erwartet;
            const bool schemaweg = !schemaseite.isEmpty() && schemaseite.contains(QStringLiteral("CREATE TABLE %1 ").arg(t).toUtf8());
            const bool ganzeDatei = art == QLatin1String("kopf") || art == QLatin1String("ersteSeite")
                                    || (art == QLatin1String("schemaseite") && !schemaweg);
            erwartet = einzelnLesbar(ganzeDatei ? v.katalog() : katalog, t, spalte, 2000);
            for (const QString& b : std::as_const(quellen)) {
                const QHash<qint64, QString> gesichert = einzelnLesbar(b, t, spalte, 2000);
                for (auto it = gesichert.cbegin(); it != gesichert.cend(); ++it) {
                    if (!erwartet.contains(it.key()))
                        erwartet.insert(it.key(), it.value());
                }
            }
            const QHash<qint64, QString> gerettet = einzelnLesbar(ziel, t, spalte, 2000);
            int fehlend = 0;
            for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
                // Named in the lost-and-found counts: the copy never guesses a row into its table.
                if (gerettet.value(it.key()) != it.value() && !Fundbuerozeilen::genannt(ziel, t, it.key(), it.value())
                    && fehlend++ < 3)
                    qWarning("%s %lld: %s fehlt (%s)", qPrintable(t), it.key(), qPrintable(it.value()),
                             qPrintable(gerettet.value(it.key())));
            }
            QCOMPARE(fehlend, 0);
            // Counters: never below an id the copy holds.
            QVERIFY(kopie.wert(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = '%1'").arg(t)).toLongLong()
                    >= kopie.wert(QStringLiteral("SELECT max(id) FROM %1").arg(t)).toLongLong());
            anzahl = erwartet.size();
        };
        qsizetype tags = 0;
        qsizetype verse = 0;
        pruefen(QStringLiteral("tag"), QStringLiteral("name"), tags);
        if (QTest::currentTestFailed())
            return;
        pruefen(QStringLiteral("vers"), QStringLiteral("text"), verse);
        if (QTest::currentTestFailed())
            return;
        if (art != QLatin1String("schemaseite"))
            QVERIFY(tags > 0 && verse > 0);
        // The full-text index is built from the verses the copy holds.
        QCOMPARE(kopie.wert(QStringLiteral("SELECT COUNT(*) FROM vers_volltext WHERE vers_volltext MATCH '\"Anf\"'"))
                         .toInt(),
                 kopie.wert(QStringLiteral("SELECT COUNT(*) FROM vers")).toInt());
        // The number of the deleted keyword is never handed out again where
        // the damaged file's counter or a backup knew it.
        const bool zaehlerBekannt = !quellen.isEmpty() || tabelle != QLatin1String("sqlite_sequence");
        if (zaehlerBekannt && art != QLatin1String("schemaseite"))
            QVERIFY(kopie.wert(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'tag'")).toLongLong()
                    >= v.zaehlerTag);
        QVERIFY(kopie.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('danach')")));
        QVERIFY(kopie.wert(QStringLiteral("SELECT id FROM tag WHERE name = 'danach'")).toLongLong()
                > kopie.wert(QStringLiteral("SELECT max(id) FROM tag WHERE name <> 'danach'")).toLongLong());

        // What the report names.
        const QStringList berichtet = [&r] {
            QStringList namen;
            for (const Rettungskopie::Tabelle& t : r.tabellen)
                namen << t.name;
            return namen;
        }();
        if ((tabelle == QLatin1String("tag") || tabelle == QLatin1String("vers")) && art != QLatin1String("verlegt"))
            QVERIFY2(berichtet.contains(tabelle), qPrintable(berichtet.join(QLatin1Char(','))));
        if (art == QLatin1String("verlegt") && (tabelle == QLatin1String("tag") || tabelle == QLatin1String("vers"))) {
            const auto it = std::find_if(r.tabellen.cbegin(), r.tabellen.cend(),
                                         [&tabelle](const Rettungskopie::Tabelle& t) { return t.name == tabelle; });
            QVERIFY(it != r.tabellen.cend());
            // The page written there is no page of the table: its range is
            // told as lost (its rows stand where they belong), or rows that
            // meet others are kept aside, never in the table.
            QVERIFY(it->lueckenhaft || it->konflikte > 0 || it->imFundbuero > 0);
            if (it->konflikte > 0)
                QVERIFY2(it->konflikt.contains(QLatin1String("constraint"), Qt::CaseInsensitive),
                         qPrintable(it->konflikt));
        }
        if (art == QLatin1String("kopf"))
            QVERIFY(r.kopfErsetzt);
        if (art == QLatin1String("ersteSeite") || art == QLatin1String("schemaseite"))
            QVERIFY(r.schemaGesucht);
        const QString text = Oeffnungsworte::herkunft(r);
        // Each table told of is named by where the operator sees its kind.
        for (const Rettungskopie::Tabelle& t : r.tabellen) {
            QVERIFY2(text.contains(Datenart::ort(Datenart::art(t.name))) && !text.contains(QStringLiteral("(%1)").arg(t.name)),
                     qPrintable(text));
            if (t.ausSicherung > 0)
                QVERIFY2(text.contains(QFileInfo(t.sicherung).fileName()), qPrintable(text));
        }
    }

    // Room runs out while the copy is written (none at all, or some but not
    // enough): that is told as a full disk naming the folder, never as an
    // unreadable table, and nothing half-made stays; the damaged file is
    // untouched. A backup folder that cannot be written is named as such.
    void ohneRaum_data()
    {
        QTest::addColumn<qint64>("frei"); // bytes freed after the disk was filled; -1: read-only
        QTest::newRow("kein Platz") << qint64(0);
        QTest::newRow("etwas Platz") << qint64(160 * 1024);
        QTest::newRow("Ordner schreibgeschuetzt") << qint64(-1);
    }

    void ohneRaum()
    {
        QFETCH(qint64, frei);
        const Vorlage& v = vorlage();
        QTemporaryDir basis;
        const QString datenordner = basis.filePath(QStringLiteral("daten"));
        VollerDatentraeger platte(datenordner, 6 * 1024);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        const QDir ordner(QDir(datenordner).filePath(QStringLiteral("sicherungen")));
        QVERIFY(QDir().mkpath(ordner.path()));
        QVERIFY(kopieren(v.katalog(), katalog));
        QVERIFY(kopieren(v.aeltere(), ordner.filePath(QStringLiteral("vesperon_20261101-080000.sqlite3"))));
        QVERIFY(beschaedigen(katalog, QStringLiteral("unlesbar"), QStringLiteral("tag")));
        const QByteArray vorher = lesen(katalog);
        if (frei >= 0) {
            QVERIFY(platte.fuellen());
            QVERIFY(platte.freigeben(frei));
        } else {
#ifdef Q_OS_LINUX
            QVERIFY(::mount(nullptr, QFile::encodeName(datenordner).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                            nullptr)
                    == 0);
#endif
        }
        const Rettungskopie::Ergebnis r = Rettungskopie::bauen(
                katalog, ordner.filePath(QStringLiteral("vesperon_20261215-080000.sqlite3")),
                Rueckholung::rettungsquellen(datenordner, QString()));
        QVERIFY(!r.gebaut);
        QVERIFY(r.schreiben);
        QVERIFY(r.tabellen.isEmpty());
        QCOMPARE(lesen(katalog), vorher);
        QCOMPARE(ordner.entryList({QStringLiteral(".im_bau*"), QStringLiteral("vesperon_20261215*")},
                                  QDir::Files | QDir::Hidden),
                 QStringList());
        const QString text = Oeffnungsworte::ohneKopie(Rueckholung::ohneKopie(r, datenordner));
        if (frei >= 0) {
            QCOMPARE(r.art, Sqlitefehler::Art::Voll);
            QVERIFY2(text.contains(Speicherplatz::meldung(ordner.path())), qPrintable(text));
        } else {
            QVERIFY2(text.contains(QDir::toNativeSeparators(ordner.path())), qPrintable(text));
            QVERIFY2(!text.contains(Speicherplatz::meldung()), qPrintable(text));
#ifdef Q_OS_LINUX
            ::mount(nullptr, QFile::encodeName(datenordner).constData(), nullptr, MS_REMOUNT, nullptr);
#endif
        }
        QVERIFY2(!text.contains(QStringLiteral("nicht lesbar")), qPrintable(text));
        platte.leeren();
    }

    // A restore that runs out of room says so: its reason is the system's
    // or SQLite's word for a full disk, never an unknown error, and the box
    // names the folder on the full disk.
    void rueckholenOhneRaum_data()
    {
        QTest::addColumn<qint64>("frei"); // bytes left on the disk
        for (const qint64 frei : {0, 8 * 1024, 64 * 1024, 200 * 1024, 400 * 1024})
            QTest::addRow("%lld KiB frei", frei / 1024) << frei;
    }

    void rueckholenOhneRaum()
    {
        QFETCH(qint64, frei);
        const Vorlage& v = vorlage();
        QTemporaryDir basis;
        const QString datenordner = basis.filePath(QStringLiteral("daten"));
        VollerDatentraeger platte(datenordner, 6 * 1024);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherung = QDir(datenordner).filePath(QStringLiteral("sicherungen/vesperon_20261101-080000.sqlite3"));
        QVERIFY(QDir().mkpath(QFileInfo(sicherung).path()));
        QVERIFY(kopieren(v.katalog(), katalog));
        QVERIFY(kopieren(v.aeltere(), sicherung));
        std::optional<Database> db(std::in_place, katalog);
        QVERIFY(db->oeffnen());
        QVERIFY(platte.fuellen());
        QVERIFY(platte.freigeben(frei));
        QString grund;
        QString liegt;
        QVERIFY(!Rueckholung::zurueckholen(db, sicherung, QString(), QDateTime(QDate(2026, 12, 15), QTime(8, 0)), &grund,
                                           &liegt));
        QVERIFY2(grund.contains(QLatin1String("database or disk is full"))
                         || grund.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(grund));
        QVERIFY2(!grund.contains(QLatin1String("Unknown error")) && !grund.contains(QLatin1String("Unbekannter Fehler")),
                 qPrintable(grund));
        const QString text = Oeffnungsworte::scheitern({sicherung, grund, liegt}, katalog);
        QVERIFY2(text.contains(Speicherplatz::meldung(datenordner)), qPrintable(text));
        platte.leeren();
    }
};

QTEST_GUILESS_MAIN(TstRettung)
#include "tst_rettung.moc"
