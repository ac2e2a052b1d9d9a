// The reader of journals and logs against SQLite itself, on the same crafted
// files: where it says SQLite changes nothing, the real library (the one
// Qt's driver uses) leaves the catalogue byte for byte; where it ties a
// file to the catalogue or not, every header field SQLite reads counts as
// SQLite counts it (a page size of 0, the size before the change, a log's
// commit size, a missing super-journal, a header shorter than a sector).
#include "app/katalogoeffnung/begleitdateien.h"
#include "app/katalogoeffnung/begleitformat.h"
#include "database/database.h"
#include "support/medienkatalog.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QtEndian>

namespace {

// Builds rollback journals and write-ahead logs byte by byte, lays them beside a fresh catalogue,
// and holds the verdict of Begleitformat::beurteilen against what SQLite makes of the same pair.
// Both tests take the catalogue's bytes, derive a side file from its pages, write the pair and ask
// the judge. The library then runs on copies, so the pair under test stays as it lay. A verdict of
// Harmlos has to coincide with unchanged bytes; after that the exact verdict is compared. Journals
// and logs carry valid checksums, so a case turns on the field or page it varies.
constexpr int seitengroesse = 4096;

// False on a failed open or a short write. The file is closed when `f` goes out of scope, so a
// caller may read or copy it at once.
bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// Journal and log headers store their numbers big-endian whatever the machine: 4096 becomes 00 00
// 10 00.
QByteArray gross32(quint32 n)
{
    QByteArray b(4, '\0');
    qToBigEndian(n, b.data());
    return b;
}

// Pages count from 1 as in SQLite, so page 2 starts at byte 4096. Past the end of the file the
// result is short or empty, not an error.
QByteArray seite(const QByteArray& datei, int nummer)
{
    return datei.mid(qsizetype(nummer - 1) * seitengroesse, seitengroesse);
}

// The recipe of one rollback journal. A test sets the fields and bauen() derives the checksums
// from them, so a changed field still yields a consistent file.
struct Journal
{
    quint32 saetze = 0xfffffffe; // counted from the records when left so
    // The database size in pages before the change; a rollback brings the file back to this size.
    quint32 anfangsSeiten = 0;
    // Changes the header field alone: the records keep pages of 4096 bytes even where this says 0.
    quint32 seitengroesseFeld = seitengroesse;
    QList<QPair<quint32, QByteArray>> seiten;
    // Left empty, no trailer is written behind the records.
    QByteArray superjournal;

    // Header, records, then the optional super-journal trailer. The sector size in the header is
    // set to 4096 too, so the first record starts at byte 4096 and each takes 4 + 4096 + 4 = 4104
    // bytes.
    QByteArray bauen() const
    {
        static const QByteArray magie = QByteArray::fromHex("d9d505f920a163d7");
        const quint32 nonce = 0x1234567;
        // 0xfffffffe stands for "count the records"; another value goes into the header as it is,
        // 0xffffffff included.
        QByteArray j = magie + gross32(saetze == 0xfffffffe ? quint32(seiten.size()) : saetze) + gross32(nonce)
                       + gross32(anfangsSeiten) + gross32(seitengroesse) + gross32(seitengroesseFeld);
        // The fields fill 28 bytes (8 of magic, five numbers of 4), so 4068 zeros follow.
        j.append(QByteArray(seitengroesse - j.size(), '\0'));
        for (const auto& [nummer, inhalt] : seiten) {
            // SQLite's page checksum: the nonce plus every 200th byte, here offsets 3896, 3696 and
            // so on down to 96, twenty bytes in all. A wrong sum would end the playback at that
            // record.
            quint32 summe = nonce;
            for (int i = seitengroesse - 200; i > 0; i -= 200)
                summe += uchar(inhalt[i]);
            j += gross32(nummer) + inhalt + gross32(summe);
        }
        if (!superjournal.isEmpty()) {
            quint32 summe = 0;
            // The bytes count as signed, so 0xC3 adds -61 and not 195; names outside ASCII depend
            // on it.
            for (const char c : superjournal)
                summe += quint32(qint32(static_cast<signed char>(c)));
            // The trailer opens with the number of the page at the 1 GiB lock byte, 262144 + 1 =
            // 262145, which never holds data. SQLite finds the name from the end of the file:
            // magic, checksum, length, then the name.
            j += gross32(0x40000000 / seitengroesse + 1) + superjournal + gross32(quint32(superjournal.size()))
                 + gross32(summe) + magie;
        }
        return j;
    }
};

// Carries the running sum on in `s0` and `s1`, eight bytes at a time and wrapping at 32 bits. The
// second line needs the `s0` just updated. A rest below eight bytes would be ignored; the inputs
// here are 24, 8 and 4096 long.
void walSumme(const QByteArray& daten, quint32& s0, quint32& s1)
{
    for (qsizetype i = 0; i + 8 <= daten.size(); i += 8) {
        s0 += qFromBigEndian<quint32>(daten.constData() + i) + s1;
        s1 += qFromBigEndian<quint32>(daten.constData() + i + 4) + s0;
    }
}

// A log (big-endian checksums) whose one commit holds `seiten` and gives
// `commitGroesse`.
QByteArray logBauen(const QList<QPair<quint32, QByteArray>>& seiten, quint32 commitGroesse)
{
    QByteArray kopf = gross32(0x377f0683) + gross32(3007000) + gross32(seitengroesse) + gross32(0) + gross32(0x1111)
                      + gross32(0x2222);
    quint32 s0 = 0;
    quint32 s1 = 0;
    walSumme(kopf, s0, s1);
    QByteArray log = kopf + gross32(s0) + gross32(s1);
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        // A commit size other than 0 marks a commit, so only the last frame carries it and the
        // frames before belong to the same transaction.
        const QByteArray anfang = gross32(seiten.at(i).first) + gross32(i + 1 == seiten.size() ? commitGroesse : 0);
        // The sum runs on from the header through all frames, covering the first eight bytes of
        // each frame header and the page, not the salts. The salts must equal those of the log
        // header, or SQLite ends the log there.
        walSumme(anfang, s0, s1);
        walSumme(seiten.at(i).second, s0, s1);
        log += anfang + gross32(0x1111) + gross32(0x2222) + gross32(s0) + gross32(s1) + seiten.at(i).second;
    }
    return log;
}

// What SQLite itself does with the pair: opened for writing and closed, as
// any program would. The catalogue's bytes afterwards.
QByteArray vonSqlite(const QString& katalog, const QString& endung)
{
    QTemporaryDir probe;
    const QString kopie = probe.filePath(QStringLiteral("k.sqlite3"));
    QFile::copy(katalog, kopie);
    QFile::copy(katalog + endung, kopie + endung);
    const QString name = QUuid::createUuid().toString();
    {
        // The handle and the query must be gone before removeDatabase, hence the inner block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(kopie);
        if (db.open()) {
            QSqlQuery q(db);
            // SQLite opens lazily: the first read is what rolls a hot journal back or takes in the
            // log.
            q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            q.next();
        }
        // Closing the last connection also writes a log's committed pages into the catalogue, so
        // the bytes are read after this.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile f(kopie);
    // A file grown to a huge size is told by its size alone.
    if (f.size() > qint64(64) << 20)
        return QByteArray("gross:") + QByteArray::number(f.size());
    return Medienkatalog::lesen(kopie);
}

} // namespace

using Urteil = Begleitformat::Urteil;
// Lets the verdict travel through the test table as a column type.
Q_DECLARE_METATYPE(Begleitformat::Urteil)

class TestBegleitformat : public QObject
{
    Q_OBJECT

private slots:
    // `lage` selects the branch that shapes the pair. `beiseite` says whether the finding counts
    // as not the catalogue's own, which in these rows goes with GehoertNicht.
    void journalWieSqlite_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<Urteil>("urteil");
        QTest::addColumn<bool>("beiseite");
        QTest::newRow("Schnitt, erste Seite noch nicht geschrieben") << "gleich" << Urteil::Gehoert << false;
        // No branch below handles "eigen": it is the plain pair, with the changed database and the
        // old pages in the journal.
        QTest::newRow("Schnitt, erste Seite schon geschrieben") << "eigen" << Urteil::Unentschieden << false;
        QTest::newRow("Seitengroesse 0") << "groesse0" << Urteil::Unentschieden << false;
        QTest::newRow("ohne erste Seite") << "ohneErste" << Urteil::Unentschieden << false;
        QTest::newRow("0 Seiten vor der Aenderung") << "anfang0" << Urteil::GehoertNicht << true;
        QTest::newRow("0 Seiten vor der Aenderung, ohne erste Seite") << "anfang0ohneErste" << Urteil::GehoertNicht << true;
        QTest::newRow("riesige Anfangsgroesse") << "riesig" << Urteil::GehoertNicht << true;
        QTest::newRow("riesige Anfangsgroesse, ohne erste Seite") << "riesigOhneErste" << Urteil::GehoertNicht << true;
        QTest::newRow("Seite hinter der Anfangsgroesse") << "jenseits" << Urteil::GehoertNicht << true;
        QTest::newRow("Datenbank drei Schritte weiter") << "dreiWeiter" << Urteil::GehoertNicht << true;
        QTest::newRow("nur Kopf, gleiche Groesse") << "kopfGleich" << Urteil::Harmlos << false;
        QTest::newRow("nur Kopf, kleinere Groesse") << "kopfKleiner" << Urteil::GehoertNicht << true;
        QTest::newRow("nur Kopf, groessere Groesse") << "kopfGroesser" << Urteil::GehoertNicht << true;
        QTest::newRow("kuerzer als ein Sektor") << "kurz" << Urteil::Harmlos << false;
        QTest::newRow("erstes Byte null") << "null" << Urteil::Harmlos << false;
        QTest::newRow("Super-Journal fehlt") << "superFehlt" << Urteil::Harmlos << false;
        QTest::newRow("Seiten wie in der Datenbank") << "wieDatenbank" << Urteil::Harmlos << false;
        QTest::newRow("Saetze aus der Dateigroesse") << "saetzeAlle" << Urteil::Unentschieden << false;
    }

    // `a` is the catalogue before the commit, `b` after it; the journal is made from the pages
    // where they differ, with the content of `a`.
    void journalWieSqlite()
    {
        QFETCH(QString, lage);
        QFETCH(Urteil, urteil);
        QFETCH(bool, beiseite);
        QTemporaryDir ordner;
        const QString katalog = ordner.filePath(QStringLiteral("daten/vesperon.sqlite3"));
        QVERIFY(Medienkatalog::bauen(katalog));
        const QByteArray a = Medienkatalog::lesen(katalog);
        // One commit that changes pages in place, the size unchanged.
        QVERIFY(SqlSonde(katalog).ausfuehren(QStringLiteral("UPDATE medienobjekt SET titel = 'Bild x' || substr(titel, 7) "
                                                             "WHERE id % 7 = 0")));
        QByteArray b = Medienkatalog::lesen(katalog);
        // Equal sizes keep the page count out of the cases that are not about it.
        QCOMPARE(b.size(), a.size());
        const quint32 seiten = quint32(a.size() / seitengroesse);
        Journal j;
        j.anfangsSeiten = seiten;
        for (quint32 p = 1; p <= seiten; ++p) {
            if (seite(a, p) != seite(b, p) && (p != 1 || !lage.contains(QLatin1String("ohneErste"))))
                j.seiten.append({p, seite(a, p)});
        }
        QVERIFY(j.seiten.size() >= 2);
        if (lage == QLatin1String("gleich")) {
            // Every page written but the first.
            b.replace(0, seitengroesse, seite(a, 1));
        } else if (lage == QLatin1String("ohneErste")) {
            // The same database as in "gleich", but the journal holds no page 1, and the verdict
            // drops from Gehoert to Unentschieden.
            b.replace(0, seitengroesse, seite(a, 1));
        } else if (lage == QLatin1String("groesse0")) {
            j.seitengroesseFeld = 0;
        } else if (lage.startsWith(QLatin1String("anfang0"))) {
            j.anfangsSeiten = 0;
            if (lage.contains(QLatin1String("ohneErste")))
                b.replace(0, seitengroesse, seite(a, 1));
        } else if (lage.startsWith(QLatin1String("riesig"))) {
            // 200000 pages of 4096 bytes are 819200000 bytes, far past the 64 MiB at which
            // vonSqlite reports the size instead of the content.
            j.anfangsSeiten = 200000;
            if (lage.contains(QLatin1String("ohneErste")))
                b.replace(0, seitengroesse, seite(a, 1));
        } else if (lage == QLatin1String("jenseits")) {
            j.seiten.append({seiten + 5, QByteArray(seitengroesse, 'x')});
        } else if (lage == QLatin1String("dreiWeiter")) {
            {
                // The journal is already built from the first commit; these two make it three
                // steps old. The block ends the probe before the file is read again.
                SqlSonde s(katalog);
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('zwei')")));
                QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM tag WHERE name = 'zwei'")));
            }
            b = Medienkatalog::lesen(katalog);
            QCOMPARE(b.size(), a.size());
        } else if (lage.startsWith(QLatin1String("kopf"))) {
            // Without records a rollback can only set the size: equal leaves the file alone, one
            // page fewer cuts it, three more grow it.
            j.seiten.clear();
            j.anfangsSeiten = lage == QLatin1String("kopfGleich") ? seiten
                              : lage == QLatin1String("kopfKleiner") ? seiten - 1
                                                                      : seiten + 3;
        } else if (lage == QLatin1String("superFehlt")) {
            // An absolute path to a file never created. SQLite takes a journal whose super-journal
            // is gone as finished and does not play it back.
            j.superjournal = QFile::encodeName(ordner.filePath(QStringLiteral("gibt-es-nicht-mj")));
        } else if (lage == QLatin1String("wieDatenbank")) {
            // Playing these back writes what is already there, so the bytes stay equal.
            j.seiten = {{2, seite(b, 2)}, {3, seite(b, 3)}};
        } else if (lage == QLatin1String("saetzeAlle")) {
            // With this count SQLite works out the number of records from the file's length.
            j.saetze = 0xffffffff;
        }
        QByteArray journal = j.bauen();
        if (lage == QLatin1String("kurz"))
            journal = journal.left(2000);
        if (lage == QLatin1String("null"))
            journal[0] = '\0';
        QVERIFY(dateiSchreiben(katalog, b));
        QVERIFY(dateiSchreiben(katalog + QStringLiteral("-journal"), journal));

        const Urteil gefunden = Begleitformat::beurteilen(katalog, katalog + QStringLiteral("-journal"),
                                                          QStringLiteral("-journal"));
        const QByteArray sqlite = vonSqlite(katalog, QStringLiteral("-journal"));
        // The judge and the library agree whether anything changes.
        QCOMPARE(gefunden == Urteil::Harmlos, sqlite == b);
        // Stricter than the check before it, which cannot tell Gehoert, Unentschieden and
        // GehoertNicht apart.
        QCOMPARE(gefunden, urteil);
        // Rolled back by SQLite, a cut commit is the state before it.
        if (urteil == Urteil::Gehoert || urteil == Urteil::Unentschieden)
            QVERIFY(sqlite == a);
        const QList<Begleitdateien::Befund> befunde = Begleitdateien::pruefen(katalog);
        QCOMPARE(befunde.size(), 1);
        QCOMPARE(!befunde.first().eigene(), beiseite);
        // A journal cut to 2000 bytes still counts as having content; one whose first byte is zero
        // does not.
        QCOMPARE(befunde.first().mitInhalt, lage != QLatin1String("null"));
        QCOMPARE(befunde.first().unentschieden, urteil == Urteil::Unentschieden);
    }

    void logWieSqlite_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<Urteil>("urteil");
        QTest::newRow("Seiten wie in der Datenbank, gleiche Groesse") << "gleich" << Urteil::Harmlos;
        QTest::newRow("Seiten wie in der Datenbank, kleinere Commit-Groesse") << "kleiner" << Urteil::GehoertNicht;
        QTest::newRow("Seiten wie in der Datenbank, groessere Commit-Groesse") << "groesser" << Urteil::GehoertNicht;
        QTest::newRow("eine Seite geaendert") << "geaendert" << Urteil::Gehoert;
    }

    // The log counterpart: the catalogue stays as it is and only the frames and the commit size
    // vary, so SQLite's result is compared with `a`.
    void logWieSqlite()
    {
        QFETCH(QString, lage);
        QFETCH(Urteil, urteil);
        QTemporaryDir ordner;
        const QString katalog = ordner.filePath(QStringLiteral("daten/vesperon.sqlite3"));
        QVERIFY(Medienkatalog::bauen(katalog));
        QVERIFY(SqlSonde(katalog).ausfuehren(QStringLiteral("PRAGMA journal_mode = WAL")));
        // No log may be left from the switch of mode, so that `a` is the whole state and the
        // crafted log is the only one.
        QVERIFY(!QFileInfo::exists(katalog + QStringLiteral("-wal")));
        const QByteArray a = Medienkatalog::lesen(katalog);
        const quint32 seiten = quint32(a.size() / seitengroesse);
        QList<QPair<quint32, QByteArray>> rahmen{{2, seite(a, 2)}, {3, seite(a, 3)}};
        quint32 groesse = seiten;
        if (lage == QLatin1String("kleiner"))
            groesse = seiten - 1;
        else if (lage == QLatin1String("groesser"))
            groesse = seiten + 2;
        else if (lage == QLatin1String("geaendert")) {
            // The last page again, one byte of its free space changed.
            QByteArray neu = seite(a, seiten);
            // Flips the lowest bit of the last byte, so the frame differs from the catalogue in
            // exactly one byte.
            neu[seitengroesse - 1] = char(neu[seitengroesse - 1] ^ 1);
            rahmen = {{seiten, neu}};
        }
        QVERIFY(dateiSchreiben(katalog + QStringLiteral("-wal"), logBauen(rahmen, groesse)));
        const Urteil gefunden = Begleitformat::beurteilen(katalog, katalog + QStringLiteral("-wal"),
                                                          QStringLiteral("-wal"));
        const QByteArray sqlite = vonSqlite(katalog, QStringLiteral("-wal"));
        QCOMPARE(gefunden == Urteil::Harmlos, sqlite == a);
        QCOMPARE(gefunden, urteil);
    }
};

QTEST_GUILESS_MAIN(TestBegleitformat)
#include "tst_begleitformat.moc"
