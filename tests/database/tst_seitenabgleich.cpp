// A row the damaged file's index no longer holds was deleted by the user
// after the backup: mending the copy by the damaged file's indexes and
// references never brings it back, not into its table and not into the
// lost-and-found, while a row that still refers to it is kept aside.

#include "database/database.h"
#include "database/fundbuero.h"
#include "database/seitenabgleich.h"
#include "database/sicherungskopie.h"
#include "support/sqlsonde.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSeitenabgleich : public QObject
{
    Q_OBJECT

private slots:
    void geloeschtBleibtWeg_data();
    void geloeschtBleibtWeg();
};

void TestSeitenabgleich::geloeschtBleibtWeg_data()
{
    QTest::addColumn<bool>("sicher"); // deleted with secure delete on
    QTest::newRow("secure_delete an") << true;
    QTest::newRow("secure_delete aus") << false;
}

void TestSeitenabgleich::geloeschtBleibtWeg()
{
    QFETCH(bool, sicher);
    QTemporaryDir ordner;
    const QString katalog = ordner.filePath(QStringLiteral("katalog.sqlite3"));
    const QString sicherung = ordner.filePath(QStringLiteral("vesperon_20261201-080000.sqlite3"));
    const QString kopie = ordner.filePath(QStringLiteral("kopie.sqlite3"));
    {
        Database db(katalog);
        QVERIFY(db.oeffnen());
    }
    {
        SqlSonde s(katalog);
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (id, name) VALUES (1, 'Ostern'), (2, 'Pfingsten'), "
                                            "(3, 'Advent'), (4, 'Taufe'), (5, 'Konfirmation')")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, dateipfad, medientyp, titel) VALUES "
                                            "(1, '/bilder/kirche.jpg', 'standbild', 'Kirche')")));
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt_tag (medienobjekt_id, tag_id) VALUES (1, 1), "
                                            "(1, 5)")));
    }
    QVERIFY(Sicherungskopie::schreiben(katalog, sicherung));
    {
        // The keyword deleted after the backup; a page of links as it was
        // before (a row of it still names the keyword) stands in the file.
        SqlSonde s(katalog);
        QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA secure_delete = %1").arg(sicher ? 1 : 0)));
        QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = OFF")));
        QVERIFY(s.ausfuehren(QStringLiteral("DELETE FROM tag WHERE id = 5")));
    }
    QVERIFY(QFile::copy(katalog, kopie));
    QFile(kopie).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const Seitenabgleich::Ergebnis e = Seitenabgleich::abgleichen(kopie, katalog, {sicherung});
    QVERIFY2(e.ok, qPrintable(e.fehler));
    SqlSonde s(kopie);
    QCOMPARE(s.liste(QStringLiteral("SELECT name FROM tag ORDER BY id")),
             QStringList({QStringLiteral("Ostern"), QStringLiteral("Pfingsten"), QStringLiteral("Advent"),
                          QStringLiteral("Taufe")}));
    QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM fundbuero WHERE tabelle = 'tag'")).toInt(), 0);
    // The link SQLite reads is kept, aside: its keyword is gone.
    QCOMPARE(s.liste(QStringLiteral("SELECT grund FROM fundbuero WHERE tabelle = 'medienobjekt_tag'")),
             QStringList{Fundbuero::grundVerweis});
    QCOMPARE(s.liste(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    QCOMPARE(s.liste(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
}

QTEST_GUILESS_MAIN(TestSeitenabgleich)
#include "tst_seitenabgleich.moc"
