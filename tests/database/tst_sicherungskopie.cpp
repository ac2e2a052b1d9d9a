// The start's backup of a catalogue: SQLite writes the copy of a sound one
// (a write-ahead log's rows in it); one SQLite finds damaged is kept as its
// bytes, never read row by row, and the quick check's finding comes along.

#include "database/database.h"
#include "database/sicherungskopie.h"

#include "support/baumseiten.h"
#include "support/sqlsonde.h"
#include "support/ueberlaufkette.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstSicherungskopie : public QObject
{
    Q_OBJECT

private slots:
    void kopieNachZustand_data()
    {
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<bool>("offenesLog");
        QTest::newRow("heil") << QString() << false;
        QTest::newRow("Blatt zerstoert") << QStringLiteral("blatt") << false;
        QTest::newRow("Kopf zerstoert") << QStringLiteral("kopf") << false;
        // The last page of a long text's overflow chain names its first:
        // read row by row, the text comes round again, wrong and slow.
        QTest::newRow("Ueberlaufkette kehrt zurueck") << QStringLiteral("kette") << false;
        // Another program holds the catalogue open in write-ahead mode: its
        // last commit lies only in the log, which it does not give up.
        QTest::newRow("heil, Log eines anderen Programms") << QString() << true;
        QTest::newRow("Blatt zerstoert, Log eines anderen Programms") << QStringLiteral("blatt") << true;
    }

    void kopieNachZustand()
    {
        QFETCH(QString, schaden);
        QFETCH(bool, offenesLog);
        QTemporaryDir ordner;
        const QString katalog = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        const QString kopie = ordner.filePath(QStringLiteral("vesperon_20261215-090000.sqlite3"));
        {
            Database db(katalog);
            QVERIFY(db.oeffnen());
        }
        {
            SqlSonde s(katalog);
            if (offenesLog)
                QCOMPARE(s.wert(QStringLiteral("PRAGMA journal_mode = WAL")).toString(), QStringLiteral("wal"));
            QVERIFY(s.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 2000) INSERT INTO tag (name) SELECT 'wort-' || i || "
                                                "'-Gemeinde' FROM n")));
        }
        QVERIFY(!QFileInfo::exists(katalog + QStringLiteral("-wal")));
        const int g = Baumseiten::seitengroesse(katalog);
        if (schaden == QLatin1String("blatt")) {
            const QList<qint64> blaetter = Baumseiten::blaetter(katalog, QStringLiteral("tag"));
            QVERIFY(blaetter.size() > 2);
            QVERIFY(Baumseiten::schreiben(katalog, blaetter.at(blaetter.size() / 2), QByteArray(g, '\x5a'), g));
        } else if (schaden == QLatin1String("kette")) {
            QVERIFY(Ueberlaufkette::liedAnlegen(katalog));
            QVERIFY(Ueberlaufkette::schaden(katalog, g, -1, 0));
        } else if (schaden == QLatin1String("kopf")) {
            QFile f(katalog);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.write(QByteArray(100, '\x13')) == 100);
        }
        std::optional<SqlSonde> anderes;
        QByteArray logVorher;
        if (offenesLog) {
            anderes.emplace(katalog);
            QVERIFY(anderes->ausfuehren(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(anderes->ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Im Log')")));
            logVorher = lesen(katalog + QStringLiteral("-wal"));
            QVERIFY(!logVorher.isEmpty());
        }
        const QByteArray vorher = lesen(katalog);
        QString fehler;
        QString befund;
        QVERIFY2(Sicherungskopie::schreiben(katalog, kopie, &fehler, nullptr, &befund), qPrintable(fehler));
        QCOMPARE(lesen(katalog), vorher);
        // The other program's log stays its own, untouched.
        QCOMPARE(lesen(katalog + QStringLiteral("-wal")), logVorher);
        anderes.reset();
        // A damaged file is kept as its bytes, never read row by row.
        QCOMPARE(lesen(kopie) == vorher, !schaden.isEmpty() && !offenesLog);
        QCOMPARE(befund == QLatin1String("ok"), schaden.isEmpty());
        // The copy stands on its own: no side file of it is left to lose.
        for (const char* endung : {"-journal", "-wal", "-shm"})
            QVERIFY2(!QFileInfo::exists(kopie + QLatin1String(endung)), endung);
        QCOMPARE(Sicherungskopie::zustand(kopie) == Sicherungskopie::Zustand::Heil, schaden.isEmpty());
        if (schaden != QLatin1String("kopf")) {
            // What was committed into the log is in the copy; the index
            // leads to the row past the damaged leaf.
            SqlSonde k(kopie);
            QCOMPARE(k.wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Im Log'")).toInt(),
                     offenesLog ? 1 : 0);
            QCOMPARE(k.wert(QStringLiteral("SELECT name FROM tag WHERE name = 'wort-2000-Gemeinde'")).toString(),
                     QStringLiteral("wort-2000-Gemeinde"));
        }
    }
};

QTEST_GUILESS_MAIN(TstSicherungskopie)
#include "tst_sicherungskopie.moc"
