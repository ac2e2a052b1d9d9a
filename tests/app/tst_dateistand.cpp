/*
 * Checks how long a remembered quick-check result of a catalogue holds. Each row builds a small
 * database, keeps the result "ok" together with the file's Dateistand, does one thing to the file
 * or beside it, and asks gilt() whether the result still counts. Only reading keeps it valid.
 */
#include "app/katalogoeffnung/rohkopie.h"
#include "database/eigeneverbindung.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The start takes the side-file trial's quick check for its own only while
// the catalogue is still the very file that was checked. Whatever may have
// changed its bytes since (a commit, a replacement, a file grown, a log
// beside it) makes the start check again.
class TestDateistand : public QObject
{
    Q_OBJECT

    static bool ausfuehren(const QString& pfad, const QString& sql)
    {
        // The connection lives for this one call, so nothing is held open when the file's state is
        // taken or the file is replaced. The query is declared after it and is therefore destroyed
        // before the connection closes.
        EigeneVerbindung v(pfad);
        QSqlQuery q(v.db());
        return v.offen() && q.exec(sql);
    }

private slots:
    void giltNurFuerDieGepruefteDatei_data()
    {
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<bool>("gilt");
        QTest::newRow("unverändert, nur gelesen") << QStringLiteral("lesen") << true;
        QTest::newRow("eine Änderung festgeschrieben") << QStringLiteral("festschreiben") << false;
        QTest::newRow("durch eine gleiche Kopie ersetzt") << QStringLiteral("ersetzen") << false;
        QTest::newRow("hinten verlängert") << QStringLiteral("verlaengern") << false;
        QTest::newRow("ein Log daneben") << QStringLiteral("log") << false;
        QTest::newRow("weggenommen") << QStringLiteral("entfernen") << false;
        QTest::newRow("nie geprüft") << QStringLiteral("ungeprueft") << false;
    }

    void giltNurFuerDieGepruefteDatei()
    {
        QFETCH(QString, schritt);
        QFETCH(bool, gilt);
        QTemporaryDir ordner;
        const QString katalog = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(ausfuehren(katalog, QStringLiteral("CREATE TABLE medienobjekt (id INTEGER PRIMARY KEY, titel TEXT)")));
        QVERIFY(ausfuehren(katalog, QStringLiteral("INSERT INTO medienobjekt (titel) VALUES ('Abendlied')")));

        Rohkopie::Geprueft geprueft;
        // Without a check both fields keep their defaults. The file itself stays untouched in that
        // row, so only the missing check can make gilt() say no.
        if (schritt != QLatin1String("ungeprueft"))
            geprueft = {QStringLiteral("ok"), Dateistand::von(katalog)};
        // An invalid state would let the rows expecting false pass for the wrong reason.
        QVERIFY(geprueft.befund.isEmpty() || geprueft.stand.gueltig());

        const QString kopie = ordner.filePath(QStringLiteral("kopie.sqlite3"));
        if (schritt == QLatin1String("lesen")) {
            EigeneVerbindung v(katalog);
            QSqlQuery q(v.db());
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")) && q.next());
        } else if (schritt == QLatin1String("festschreiben")) {
            // The new title is one character longer and fits into the same page, so the file keeps
            // its size: the size alone would not show this change.
            QVERIFY(ausfuehren(katalog, QStringLiteral("UPDATE medienobjekt SET titel = 'Morgenlied'")));
        } else if (schritt == QLatin1String("ersetzen")) {
            // Same bytes and same size, but another file under the old name.
            QVERIFY(QFile::copy(katalog, kopie));
            QVERIFY(QFile::remove(katalog) && QFile::rename(kopie, katalog));
        } else if (schritt == QLatin1String("verlaengern")) {
            QFile f(katalog);
            QVERIFY(f.open(QIODevice::Append) && f.write(QByteArray(512, '\0')) == 512);
        } else if (schritt == QLatin1String("log")) {
            // SQLite looks for its write-ahead log under this name, and such a log can hold
            // commits that the catalogue file does not contain yet. The catalogue's own bytes stay
            // as they were.
            QFile f(katalog + QStringLiteral("-wal"));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(32, '\0')) == 32);
        } else if (schritt == QLatin1String("entfernen")) {
            QVERIFY(QFile::remove(katalog));
        }
        QCOMPARE(geprueft.gilt(katalog), gilt);
    }
};

QTEST_GUILESS_MAIN(TestDateistand)
#include "tst_dateistand.moc"
