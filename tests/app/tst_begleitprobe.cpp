// The opening of the catalogue against the real SQLite (the library Qt's
// driver loads) over side files as SQLite writes them (512-byte sectors)
// and crafted ones, each beside a sound catalogue and beside one with a
// fault only the integrity check sees. Afterwards the catalogue holds what
// SQLite's own rollback gives, or the catalogue alone where that is worse
// by the start's check; no committed row is lost without the raw copy
// named to the operator; no file outside the pair is deleted or grown.
#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/oeffnungsworte.h"
#include "app/katalogoeffnung/rohkopie.h"
#include "app/sicherungsfolge.h"
#include "support/medienkatalog.h"
#include "support/sqlsonde.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int seitengroesse = 4096;
constexpr int sektor = 512;
const QByteArray journalMagie = QByteArray::fromHex("d9d505f920a163d7");

QByteArray gross32(quint32 n)
{
    QByteArray b(4, '\0');
    qToBigEndian(n, b.data());
    return b;
}

bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

QByteArray seite(const QByteArray& datei, quint32 nummer)
{
    return datei.mid(qsizetype(nummer - 1) * seitengroesse, seitengroesse);
}

// A rollback journal as SQLite writes one: its header padded to the sector,
// then the records, each page with its number and checksum; a super-journal
// name at the end where given.
struct Journal
{
    quint32 anfangsSeiten = 0;
    qint64 laenge = -1; // padded with zeros (or cut) to this length where set
    QList<QPair<quint32, QByteArray>> saetze;
    QList<bool> falscheSumme; // per record
    QByteArray superjournal;

    QByteArray bauen() const
    {
        const quint32 nonce = 0x5eed1234;
        QByteArray j = journalMagie + gross32(quint32(saetze.size())) + gross32(nonce) + gross32(anfangsSeiten)
                       + gross32(sektor) + gross32(seitengroesse);
        j.append(QByteArray(sektor - j.size(), '\0'));
        for (qsizetype n = 0; n < saetze.size(); ++n) {
            const auto& [nummer, inhalt] = saetze.at(n);
            quint32 summe = nonce;
            for (int i = seitengroesse - 200; i > 0; i -= 200)
                summe += uchar(inhalt[i]);
            if (n < falscheSumme.size() && falscheSumme.at(n))
                summe ^= 0x5a5a5a5a;
            j += gross32(nummer) + inhalt + gross32(summe);
        }
        if (!superjournal.isEmpty()) {
            quint32 summe = 0;
            for (const char c : superjournal)
                summe += quint32(qint32(static_cast<signed char>(c)));
            j += gross32(0x40000000 / seitengroesse + 1) + superjournal + gross32(quint32(superjournal.size()))
                 + gross32(summe) + journalMagie;
        }
        if (laenge >= 0) {
            j = j.left(laenge);
            j.append(QByteArray(laenge - j.size(), '\0'));
        }
        return j;
    }
};

// What a catalogue holds by the start's check and by its rows.
struct Stand
{
    bool heil = false;
    QString inhalt;
};

Stand standLesen(const QString& pfad, bool schreibend = false)
{
    Stand s;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        if (!schreibend)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            s.heil = q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next()
                     && q.value(0).toString() == QLatin1String("ok");
            QStringList teile;
            for (const QString& sql :
                 {QStringLiteral("SELECT COUNT(*) || ':' || COALESCE(SUM(length(titel)), 0) FROM medienobjekt"),
                  QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM tag ORDER BY id)"),
                  QStringLiteral("SELECT group_concat(titel) FROM (SELECT titel FROM medienobjekt WHERE id % 37 = 0 "
                                 "ORDER BY id)")}) {
                teile << ((q.exec(sql) && q.next()) ? q.value(0).toString() : QStringLiteral("?"));
            }
            s.inhalt = teile.join(QLatin1Char('|'));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return s;
}

// What SQLite itself makes of the pair, on copies: opened for writing, as
// any program would; and the catalogue alone.
Stand vonSqlite(const QString& katalog, const QString& endung)
{
    QTemporaryDir probe;
    const QString kopie = probe.filePath(QStringLiteral("k.sqlite3"));
    QFile::copy(katalog, kopie);
    QFile::copy(katalog + endung, kopie + endung);
    return standLesen(kopie, true);
}

Stand allein(const QString& katalog)
{
    QTemporaryDir probe;
    const QString kopie = probe.filePath(QStringLiteral("k.sqlite3"));
    QFile::copy(katalog, kopie);
    return standLesen(kopie, true);
}

QString pruefung(const QString& katalog, const QString& art)
{
    SqlSonde s(katalog);
    return s.wert(QStringLiteral("PRAGMA %1(1)").arg(art)).toString();
}

// How many names the file under `pfad` has.
int namenDerDatei(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? int(st.st_nlink) : 0;
}

struct Datei
{
    QString pfad;
    QByteArray inhalt;
};

} // namespace

class TestBegleitprobe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("VESPERON_NO_GUI_ERRORS", "1");
    }

    void oeffnungGegenSqlite_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<bool>("indexfehler");
        const char* lagen[] = {
                "512 B, Anfangsgroesse 2 Seiten",
                "1 KB, Anfangsgroesse 2 Seiten",
                "4095 B, Anfangsgroesse groesser als die Datei",
                "Seite zweimal, die alte zuletzt",
                "Seite zweimal, die alte zuerst",
                "falsche Pruefsumme hinter der Groesse, danach heile Saetze",
                "Superjournal nennt eine Sicherung",
                "Superjournal nennt eine Datei ausserhalb",
                "Journal einer Kopie, einen Schritt zurueck",
                "Journal einer Kopie, drei Schritte zurueck",
                "Log mit Rahmen nach dem Commit",
        };
        for (const char* lage : lagen) {
            for (const bool fehler : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(lage),
                                                                    fehler ? QStringLiteral(", Indexfehler")
                                                                           : QString())))
                        << QString::fromLatin1(lage) << fehler;
        }
    }

    void oeffnungGegenSqlite()
    {
        QFETCH(QString, lage);
        QFETCH(bool, indexfehler);
        QTemporaryDir ordner;
        const QString datenordner = ordner.filePath(QStringLiteral("daten"));
        const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(Medienkatalog::bauen(katalog));
        if (indexfehler) {
            QVERIFY(Medienkatalog::indexAusserTritt(katalog));
            QCOMPARE(pruefung(katalog, QStringLiteral("quick_check")), QStringLiteral("ok"));
            QVERIFY(pruefung(katalog, QStringLiteral("integrity_check")) != QLatin1String("ok"));
        }
        // Files beside the pair a journal may name: none may go or grow.
        const Datei sicherung{QDir(datenordner).filePath(QStringLiteral("sicherungen/vesperon_20260301-080000.sqlite3")),
                              Medienkatalog::lesen(katalog)};
        const Datei aussen{ordner.filePath(QStringLiteral("zuhause/Predigt.txt")), QByteArray("Psalm 23\n")};
        for (const Datei& d : {sicherung, aussen})
            QVERIFY(schreiben(d.pfad, d.inhalt));

        const QString endung = lage.startsWith(QLatin1String("Log")) ? QStringLiteral("-wal") : QStringLiteral("-journal");
        QVERIFY2(seitendateiLegen(lage, katalog, ordner.filePath(QStringLiteral("werkstatt")), sicherung.pfad, aussen.pfad),
                 qPrintable(lage));
        QVERIFY(QFileInfo::exists(katalog + endung));
        const bool superjournal = lage.startsWith(QLatin1String("Superjournal"));
        // What SQLite makes of it, and the catalogue alone (never for a
        // journal naming a file: SQLite would delete that file).
        const Stand ohne = allein(katalog);
        const Stand mit = superjournal ? ohne : vonSqlite(katalog, endung);
        const Stand erwartet = !mit.heil && ohne.heil ? ohne : mit;
        for (const Datei& d : {sicherung, aussen})
            QCOMPARE(Medienkatalog::lesen(d.pfad), d.inhalt);
        const Datei paarKatalog{katalog, Medienkatalog::lesen(katalog)};
        const Datei paarSeite{katalog + endung, Medienkatalog::lesen(katalog + endung)};

        Katalogoeffnung::Ergebnis start;
        Katalogoeffnung::oeffnen(datenordner, katalog, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), {}, start);
        QVERIFY2(!start.begleitdateien.angehalten(),
                 qPrintable(Oeffnungsworte::anhalten(start.begleitdateien.anhalt)));
        QVERIFY2(start.offen, qPrintable(start.fehler));
        start.datenbank.reset();

        const Stand nachher = standLesen(katalog);
        QCOMPARE(nachher.inhalt, erwartet.inhalt);
        QCOMPARE(nachher.heil, erwartet.heil);
        for (const Datei& d : {sicherung, aussen}) {
            QVERIFY2(QFileInfo::exists(d.pfad), qPrintable(d.pfad));
            QCOMPARE(Medienkatalog::lesen(d.pfad), d.inhalt);
        }
        // Whatever the catalogue lost against what it held alone is in the
        // raw copy, and the operator is told where.
        const QString gesagt = Oeffnungsworte::statuszeile(start.begleitdateien) + QLatin1Char('\n')
                               + Oeffnungsworte::ohneStand(start.begleitdateien);
        const QString rohkopie = start.begleitdateien.ordner;
        if (nachher.inhalt != ohne.inhalt || superjournal) {
            QVERIFY2(!rohkopie.isEmpty(), qPrintable(gesagt));
            QVERIFY2(gesagt.contains(QDir::toNativeSeparators(rohkopie)), qPrintable(gesagt));
            QVERIFY(QFileInfo::exists(QDir(rohkopie).filePath(QStringLiteral("vesperon.sqlite3"))));
        }
        // The raw copy still holds the pair as it lay, after the start wrote
        // the catalogue; and the catalogue shares its file with nothing.
        if (!rohkopie.isEmpty()) {
            const QDir roh(rohkopie);
            QCOMPARE(Medienkatalog::lesen(roh.filePath(QStringLiteral("vesperon.sqlite3"))), paarKatalog.inhalt);
            const QString seite = roh.filePath(QStringLiteral("vesperon.sqlite3") + endung);
            const QString fremd = roh.filePath(QStringLiteral("fremd_vesperon.sqlite3") + endung);
            QCOMPARE(Medienkatalog::lesen(QFileInfo::exists(seite) ? seite : fremd), paarSeite.inhalt);
        }
        QCOMPARE(namenDerDatei(katalog), 1);
        if (superjournal) {
            QVERIFY(!QFileInfo::exists(katalog + endung));
            QVERIFY(QFileInfo::exists(QDir(rohkopie).filePath(QStringLiteral("fremd_vesperon.sqlite3-journal"))));
        }
        // A catalogue grown past what it held would be a file outside the
        // rules of the pair.
        QVERIFY(QFileInfo(katalog).size() <= qint64(64) << 20);
    }

    // A start cut short (a kill, a power cut) between its steps with a hot
    // journal: the next start gives the catalogue SQLite's rollback, leaves
    // nothing of the cut start's work behind, and the earlier raw copy still
    // holds the pair as it lay.
    void abgebrochenerStart_data()
    {
        QTest::addColumn<QString>("schritt");
        for (const char* schritt : {"zweite Namen angelegt", "Probe halb zurueckgesetzt",
                                    "Probe an der Stelle, Journal noch da", "eigene Kopie halb geschrieben"})
            QTest::newRow(schritt) << QString::fromLatin1(schritt);
    }

    void abgebrochenerStart()
    {
        QFETCH(QString, schritt);
        QTemporaryDir ordner;
        const QString datenordner = ordner.filePath(QStringLiteral("daten"));
        const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        const QString journal = katalog + QStringLiteral("-journal");
        QVERIFY(Medienkatalog::bauen(katalog));
        QVERIFY(seitendateiLegen(QStringLiteral("ein Schlagwort"), katalog, ordner.filePath(QStringLiteral("werkstatt")),
                                 QString(), QString()));
        const QByteArray paarKatalog = Medienkatalog::lesen(katalog);
        const QByteArray paarJournal = Medienkatalog::lesen(journal);
        const Stand erwartet = vonSqlite(katalog, QStringLiteral("-journal"));
        QVERIFY(erwartet.heil && erwartet.inhalt != allein(katalog).inhalt);

        const QDir frueher(QDir(datenordner).filePath(QStringLiteral("sicherungen/rohkopie_20260302-085900")));
        QVERIFY(QDir().mkpath(frueher.path()));
        for (const QString& datei : {katalog, journal})
            QCOMPARE(::link(QFile::encodeName(datei).constData(),
                            QFile::encodeName(frueher.filePath(QFileInfo(datei).fileName())).constData()),
                     0);
        if (schritt.startsWith(QLatin1String("Probe halb"))) {
            QVERIFY(QFile::copy(katalog, katalog + QStringLiteral(".probe")));
            QVERIFY(schreiben(katalog + QStringLiteral(".probe-journal"), paarJournal.left(paarJournal.size() / 2)));
        } else if (schritt.startsWith(QLatin1String("Probe an der Stelle"))) {
            QTemporaryDir probe;
            const QString ergebnis = probe.filePath(QStringLiteral("k.sqlite3"));
            QVERIFY(QFile::copy(katalog, ergebnis) && QFile::copy(journal, ergebnis + QStringLiteral("-journal")));
            QVERIFY(standLesen(ergebnis, true).heil);
            QVERIFY(!QFileInfo::exists(ergebnis + QStringLiteral("-journal")));
            QVERIFY(QFile::remove(katalog) && QFile::copy(ergebnis, katalog));
        } else if (schritt.startsWith(QLatin1String("eigene Kopie"))) {
            QVERIFY(schreiben(katalog + QStringLiteral(".eigen"), paarKatalog.left(paarKatalog.size() / 2)));
        }

        Katalogoeffnung::Ergebnis start;
        Katalogoeffnung::oeffnen(datenordner, katalog, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), {}, start);
        QVERIFY2(!start.begleitdateien.angehalten(),
                 qPrintable(Oeffnungsworte::anhalten(start.begleitdateien.anhalt)));
        QVERIFY2(start.offen, qPrintable(start.fehler));
        start.datenbank.reset();

        const Stand nachher = standLesen(katalog);
        QVERIFY(nachher.heil);
        QCOMPARE(nachher.inhalt, erwartet.inhalt);
        QCOMPARE(namenDerDatei(katalog), 1);
        const QStringList reste = QDir(datenordner).entryList({QStringLiteral("*.probe*"), QStringLiteral("*.eigen")},
                                                              QDir::Files | QDir::Hidden);
        QVERIFY2(reste.isEmpty(), qPrintable(reste.join(QLatin1Char(' '))));
        QCOMPARE(Medienkatalog::lesen(frueher.filePath(QStringLiteral("vesperon.sqlite3"))), paarKatalog);
        QCOMPARE(Medienkatalog::lesen(frueher.filePath(QStringLiteral("vesperon.sqlite3-journal"))), paarJournal);
    }

    // A raw copy is ranked by the state SQLite makes of it with its own
    // journal, never first for being unreadable without: one from June
    // (run 40) beside yesterday's backup (run 120) comes after it, and the
    // restore offer takes the backup. A raw copy whose count cannot be read
    // at all ranks by its time below every copy that can.
    void rohkopieNachIhremInhalt_data()
    {
        QTest::addColumn<bool>("lesbar");
        QTest::newRow("Rohkopie vom Juni mit heissem Journal") << true;
        QTest::newRow("Rohkopie ohne lesbaren Stand") << false;
    }

    void rohkopieNachIhremInhalt()
    {
        QFETCH(bool, lesbar);
        QTemporaryDir ordner;
        const QString datenordner = ordner.filePath(QStringLiteral("daten"));
        const QDir sicherungen(QDir(datenordner).filePath(QStringLiteral("sicherungen")));
        const QString roh = sicherungen.filePath(QStringLiteral("rohkopie_20260601-090000"));
        const QString rohKatalog = QDir(roh).filePath(QStringLiteral("vesperon.sqlite3"));
        const QString gestern = sicherungen.filePath(QStringLiteral("vesperon_20261214-090000.sqlite3"));
        QVERIFY(Medienkatalog::bauen(gestern));
        QVERIFY(laufGeben(gestern, 120));
        if (lesbar) {
            QVERIFY(Medienkatalog::bauen(rohKatalog));
            QVERIFY(laufGeben(rohKatalog, 40));
            // Its hot journal, as a cut change left it.
            SqlSonde s(rohKatalog);
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA cache_size = 8")));
            QVERIFY(s.ausfuehren(QStringLiteral("BEGIN")));
            QVERIFY(s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET titel = titel || ' (neu)'")));
            QVERIFY(QFile::copy(rohKatalog, ordner.filePath(QStringLiteral("k"))));
            QVERIFY(QFile::copy(rohKatalog + QStringLiteral("-journal"), ordner.filePath(QStringLiteral("j"))));
            QVERIFY(s.ausfuehren(QStringLiteral("ROLLBACK")));
        } else {
            QVERIFY(schreiben(ordner.filePath(QStringLiteral("k")), QByteArray(8192, 'k')));
            QVERIFY(schreiben(ordner.filePath(QStringLiteral("j")), journalMagie + QByteArray(1000, '\x01')));
        }
        QFile::remove(rohKatalog);
        QVERIFY(QDir().mkpath(roh));
        QVERIFY(QFile::copy(ordner.filePath(QStringLiteral("k")), rohKatalog));
        QVERIFY(QFile::copy(ordner.filePath(QStringLiteral("j")), rohKatalog + QStringLiteral("-journal")));
        const QByteArray katalogVorher = Medienkatalog::lesen(rohKatalog);

        QCOMPARE(Sicherungsfolge::startnummer(roh), lesbar ? qint64(40) : qint64(-1));
        QCOMPARE(Sicherungsfolge::neuesteZuerst({roh, gestern}), (QStringList{gestern, roh}));
        QCOMPARE(Rohkopie::nachSicherung(datenordner, gestern), QString());
        // The raw copy itself stays as it was.
        QCOMPARE(Medienkatalog::lesen(rohKatalog), katalogVorher);
        QVERIFY(QFileInfo::exists(rohKatalog + QStringLiteral("-journal")));
    }

    // The catalogue's own write-ahead log left by a cut run, beside a
    // catalogue in write-ahead mode, with the system's temporary folder
    // usable or not (a file in its place): where SQLite's result cannot be held
    // against the catalogue alone, nothing is applied; the log lies aside
    // in the raw copy and the catalogue is as it lay.
    void eigenesLogOhneProbeordner_data()
    {
        QTest::addColumn<QString>("temp");
        QTest::newRow("benutzbar") << QString();
        // (A missing one is not unusable: Qt then makes its temporary files
        // in the current folder.)
        QTest::newRow("eine Datei") << QStringLiteral("datei");
    }

    void eigenesLogOhneProbeordner()
    {
        QFETCH(QString, temp);
        QTemporaryDir ordner;
        const QString werkstatt = ordner.filePath(QStringLiteral("werkstatt/vesperon.sqlite3"));
        const QString datenordner = ordner.filePath(QStringLiteral("daten"));
        const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(Medienkatalog::bauen(werkstatt));
        QVERIFY(QDir().mkpath(datenordner));
        {
            SqlSonde s(werkstatt);
            QVERIFY(s.wert(QStringLiteral("PRAGMA journal_mode = WAL")).toString() == QLatin1String("wal"));
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")));
            // The pair as a run cut off now leaves it.
            QVERIFY(QFile::copy(werkstatt, katalog));
            QVERIFY(QFile::copy(werkstatt + QStringLiteral("-wal"), katalog + QStringLiteral("-wal")));
        }
        const QByteArray katalogVorher = Medienkatalog::lesen(katalog);
        const QByteArray logVorher = Medienkatalog::lesen(katalog + QStringLiteral("-wal"));

        const QByteArray tmpVorher = qgetenv("TMPDIR");
        QString tmp = ordner.filePath(QStringLiteral("tmp"));
        if (temp == QLatin1String("datei"))
            QVERIFY(schreiben(tmp, "kein Ordner"));
        else if (temp.isEmpty())
            QVERIFY(QDir().mkpath(tmp));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        Katalogoeffnung::Ergebnis start;
        Katalogoeffnung::oeffnen(datenordner, katalog, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), {}, start);
        qputenv("TMPDIR", tmpVorher);
        QVERIFY2(start.offen, qPrintable(start.fehler));
        start.datenbank.reset();

        const bool angewendet = temp.isEmpty();
        QCOMPARE(start.begleitdateien.angewendet.contains(QStringLiteral("vesperon.sqlite3-wal")), angewendet);
        SqlSonde s(katalog);
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM tag WHERE name = 'Nach der Sicherung'")).toInt(),
                 angewendet ? 1 : 0);
        const QString rohkopie = start.begleitdateien.ordner;
        QVERIFY(!rohkopie.isEmpty());
        QCOMPARE(Medienkatalog::lesen(QDir(rohkopie).filePath(QStringLiteral("vesperon.sqlite3"))), katalogVorher);
        if (!angewendet) {
            QCOMPARE(Medienkatalog::lesen(QDir(rohkopie).filePath(QStringLiteral("fremd_vesperon.sqlite3-wal"))),
                     logVorher);
            QVERIFY(!QFileInfo::exists(katalog + QStringLiteral("-wal")) || !QFileInfo(katalog + QStringLiteral("-wal")).size()
                    || Medienkatalog::lesen(katalog + QStringLiteral("-wal")) != logVorher);
            QVERIFY2(Oeffnungsworte::statuszeile(start.begleitdateien).contains(QDir::toNativeSeparators(rohkopie)),
                     qPrintable(Oeffnungsworte::statuszeile(start.begleitdateien)));
        }
    }

private:
    static bool laufGeben(const QString& pfad, int nummer)
    {
        return SqlSonde(pfad).ausfuehren(QStringLiteral("INSERT INTO programmlauf (id, version, end_zeitpunkt) "
                                                        "VALUES (%1, '1.13.0 Beta', datetime('now'))")
                                                 .arg(nummer));
    }

    // Builds the side file of `lage` beside `katalog`.
    static bool seitendateiLegen(const QString& lage, const QString& katalog, const QString& werkstatt,
                                 const QString& sicherung, const QString& aussen)
    {
        const QByteArray jetzt = Medienkatalog::lesen(katalog);
        const quint32 seiten = quint32(jetzt.size() / seitengroesse);
        Journal j;
        if (lage.contains(QLatin1String("Anfangsgroesse"))) {
            j.anfangsSeiten = lage.contains(QLatin1String("groesser")) ? 262144 : 2;
            j.laenge = lage.startsWith(QLatin1String("512")) ? 512 : lage.startsWith(QLatin1String("1 KB")) ? 1024 : 4095;
            return schreiben(katalog + QStringLiteral("-journal"), j.bauen());
        }
        if (lage.startsWith(QLatin1String("Journal einer Kopie")))
            return journalEinerKopie(katalog, werkstatt, lage.contains(QLatin1String("drei")) ? 3 : 1);
        if (lage.startsWith(QLatin1String("Log")))
            return logMitRahmenNachDemCommit(katalog, werkstatt);
        // A committed keyword: the pages it changed, as they were before.
        const QString vorher = QDir(werkstatt).filePath(QStringLiteral("vorher.sqlite3"));
        QDir().mkpath(werkstatt);
        if (!QFile::copy(katalog, vorher))
            return false;
        if (!SqlSonde(katalog).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Pfingsten')")))
            return false;
        const QByteArray alt = Medienkatalog::lesen(vorher);
        const QByteArray neu = Medienkatalog::lesen(katalog);
        j.anfangsSeiten = quint32(neu.size() / seitengroesse);
        QList<quint32> geaendert;
        for (quint32 n = 1; n <= j.anfangsSeiten; ++n) {
            if (seite(alt, n) != seite(neu, n))
                geaendert << n;
        }
        if (geaendert.isEmpty() || alt.size() != neu.size())
            return false;
        if (lage.startsWith(QLatin1String("falsche"))) {
            j.saetze << qMakePair(j.anfangsSeiten + 5, QByteArray(seitengroesse, 'x'));
            j.falscheSumme << true;
        }
        for (const quint32 n : std::as_const(geaendert)) {
            if (lage.contains(QLatin1String("die alte zuletzt")))
                j.saetze << qMakePair(n, seite(neu, n));
            j.saetze << qMakePair(n, seite(alt, n));
            if (lage.contains(QLatin1String("die alte zuerst")))
                j.saetze << qMakePair(n, seite(neu, n));
        }
        if (lage.contains(QLatin1String("Sicherung")))
            j.superjournal = QFile::encodeName(sicherung);
        else if (lage.contains(QLatin1String("ausserhalb")))
            j.superjournal = QFile::encodeName(aussen);
        Q_UNUSED(seiten);
        return schreiben(katalog + QStringLiteral("-journal"), j.bauen());
    }

    // The hot journal of a copy of the catalogue, cut in the middle of a
    // large change, laid beside the catalogue after it went `schritte`
    // commits further without it.
    static bool journalEinerKopie(const QString& katalog, const QString& werkstatt, int schritte)
    {
        const QString kopie = QDir(werkstatt).filePath(QStringLiteral("kopie.sqlite3"));
        QDir().mkpath(werkstatt);
        if (!QFile::copy(katalog, kopie))
            return false;
        {
            SqlSonde k(kopie);
            if (!k.ausfuehren(QStringLiteral("PRAGMA cache_size = 8")) || !k.ausfuehren(QStringLiteral("BEGIN"))
                || !k.ausfuehren(QStringLiteral("UPDATE medienobjekt SET titel = titel || ' (neu)' WHERE id % 3 = 0")))
                return false;
            // The journal as the change left it on the disk, hot.
            if (!QFile::copy(kopie + QStringLiteral("-journal"), QDir(werkstatt).filePath(QStringLiteral("j"))))
                return false;
            k.ausfuehren(QStringLiteral("ROLLBACK"));
        }
        {
            SqlSonde s(katalog);
            for (int i = 0; i < schritte; ++i) {
                if (!s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET titel = titel || '+' WHERE id % %1 = 1")
                                          .arg(i + 2)))
                    return false;
            }
        }
        return QFile::copy(QDir(werkstatt).filePath(QStringLiteral("j")), katalog + QStringLiteral("-journal"));
    }

    // A catalogue in write-ahead mode with a committed keyword in its log
    // and, behind the commit, frames of a change never committed.
    static bool logMitRahmenNachDemCommit(const QString& katalog, const QString& werkstatt)
    {
        QDir().mkpath(werkstatt);
        const QString k = QDir(werkstatt).filePath(QStringLiteral("k"));
        {
            SqlSonde s(katalog);
            if (!s.ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL"))
                || !s.ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0"))
                || !s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Pfingsten')"))
                || !s.ausfuehren(QStringLiteral("PRAGMA cache_size = 8")) || !s.ausfuehren(QStringLiteral("BEGIN"))
                || !s.ausfuehren(QStringLiteral("UPDATE medienobjekt SET titel = titel || ' (nie)'")))
                return false;
            if (!QFile::copy(katalog, k) || !QFile::copy(katalog + QStringLiteral("-wal"), k + QStringLiteral("-wal")))
                return false;
            s.ausfuehren(QStringLiteral("ROLLBACK"));
        }
        // The state a kill left, with the connection gone.
        QFile::remove(katalog + QStringLiteral("-shm"));
        QFile::remove(katalog + QStringLiteral("-wal"));
        QFile::remove(katalog);
        return QFile::copy(k, katalog) && QFile::copy(k + QStringLiteral("-wal"), katalog + QStringLiteral("-wal"));
    }
};

QTEST_GUILESS_MAIN(TestBegleitprobe)
#include "tst_begleitprobe.moc"
