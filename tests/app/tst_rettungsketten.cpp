#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungsfolge.h"
#include "database/database.h"
#include "database/sicherungskopie.h"

#include "support/baumseiten.h"
#include "support/fundbuerozeilen.h"
#include "support/sqlsonde.h"
#include "support/ueberlaufkette.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The start of a catalogue in which the overflow chain of one long song
// section comes back to a page, as a disk that wrote a page in the wrong
// place leaves it. SQLite reads such a record without an error, page after
// page for as long as the record says, so that what it assembles repeats
// pages in place of the ones lost. Neither this start's copy nor one built
// from the damaged file's rows may hold that text as the section's: the
// section comes from the backup, and what SQLite read of it lies in the
// lost-and-found.

namespace {

const QDateTime startzeit(QDate(2026, 12, 15), QTime(9, 0));

} // namespace

class TstRettungsketten : public QObject
{
    Q_OBJECT

private slots:
    void kette_data()
    {
        QTest::addColumn<int>("seitengroesse");
        QTest::addColumn<int>("von");  // the chain's page whose next page is changed
        QTest::addColumn<int>("nach"); // the chain's page it names then
        QTest::addColumn<bool>("sicherungKaputt"); // the backup's chain the same
        for (const int groesse : {1024, 4096}) {
            // The first page names itself; the second the first; the last
            // the first (SQLite then reads the text whole, the chain is
            // damaged all the same).
            QTest::addRow("%d, erste auf sich", groesse) << groesse << 0 << 0 << false;
            QTest::addRow("%d, zweite auf erste", groesse) << groesse << 1 << 0 << false;
            QTest::addRow("%d, letzte auf erste", groesse) << groesse << -1 << 0 << false;
            QTest::addRow("%d, erste auf sich, in der Sicherung auch", groesse) << groesse << 0 << 0 << true;
        }
    }

    void kette()
    {
        QFETCH(int, seitengroesse);
        QFETCH(int, von);
        QFETCH(int, nach);
        QFETCH(bool, sicherungKaputt);
        QTemporaryDir daten;
        const QString katalog = daten.filePath(QStringLiteral("vesperon.sqlite3"));
        {
            SqlSonde s(katalog);
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA page_size = %1").arg(seitengroesse)));
            QVERIFY(s.ausfuehren(QStringLiteral("VACUUM")));
        }
        {
            Database db(katalog);
            QVERIFY(db.oeffnen());
        }
        const QString text = Ueberlaufkette::langerText();
        QVERIFY(Ueberlaufkette::liedAnlegen(katalog));
        const QString sicherungen = Startsicherung::ordner(daten.path());
        QVERIFY(QDir().mkpath(sicherungen));
        const QString sicherung = QDir(sicherungen).filePath(QStringLiteral("vesperon_20261201-080000.sqlite3"));
        QVERIFY(Sicherungskopie::schreiben(katalog, sicherung));
        QVERIFY(Ueberlaufkette::schaden(katalog, seitengroesse, von, nach));
        if (sicherungKaputt)
            QVERIFY(Ueberlaufkette::schaden(sicherung, seitengroesse, von, nach));

        Katalogoeffnung::Ergebnis start;
        Katalogoeffnung::oeffnen(daten.path(), katalog, startzeit,
                                 [](const Rueckholung::Angebot&) { return Rueckholung::Antwort::Beenden; }, start);
        start.datenbank.reset();

        // This start's copy holds the section's true text, from the backup
        // where the chain lost it, or none where the backup's chain is
        // broken too; what SQLite read of it lies in the lost-and-found of
        // a copy built from the rows.
        const QString kopie = Startsicherung::pfad(daten.path(), startzeit);
        QVERIFY(QFileInfo::exists(kopie));
        SqlSonde s(kopie);
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const QVariant gelesen = s.wert(QStringLiteral("SELECT text FROM lied_abschnitt WHERE id = 2"));
        QVERIFY2(sicherungKaputt ? gelesen.isNull() : gelesen.toString() == text,
                 qPrintable(QStringLiteral("%1 Zeichen statt %2: …%3")
                                    .arg(gelesen.toString().size())
                                    .arg(text.size())
                                    .arg(gelesen.toString().right(60))));
        if (von >= 0)
            QVERIFY(Sicherungsfolge::istGerettet(kopie) && Fundbuerozeilen::lesen(kopie).contains(2));
        for (int i : {1, 3})
            QCOMPARE(s.wert(QStringLiteral("SELECT text FROM lied_abschnitt WHERE id = %1").arg(i)).toString(),
                     QStringLiteral("Strophe %1").arg(i));
    }
};

QTEST_GUILESS_MAIN(TstRettungsketten)
#include "tst_rettungsketten.moc"
