/*
 * Checks the memory monitor against fixed series of readings in kB instead of the real figure. A
 * Messreihe installs itself as the monitor's static source and hands out one value per reading. It
 * has to exist before the monitor, whose constructor already takes the first reading. Results are
 * checked through the warning signal and through the programmlauf row, read back from the database
 * file. The last test compares the real reading with the kernel's own figure.
 */
#include "app/arbeitsspeicher.h"
#include "app/selbstueberwachung.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Feeds the monitor a prepared series of working-set figures.
class Messreihe
{
public:
    explicit Messreihe(QList<qint64> werte)
        : reihe(std::move(werte))
    {
        // The source keeps a pointer to this object, so the destructor has to replace it before
        // the object goes.
        Selbstueberwachung::speicherquelleSetzen([this] { return naechster(); });
    }
    ~Messreihe() { Selbstueberwachung::speicherquelleSetzen({}); }

    void anhaengen(qint64 wert) { reihe << wert; }

private:
    // A used-up series gives 0, which the monitor treats as unreadable memory when it is the first
    // reading.
    qint64 naechster() { return reihe.isEmpty() ? 0 : reihe.takeFirst(); }
    QList<qint64> reihe;
};

QList<qint64> reihe(qint64 erste, qint64 mitte, int anzahlMitte, qint64 letzte)
{
    QList<qint64> werte{erste, erste, erste};
    for (int i = 0; i < anzahlMitte; ++i)
        werte << mitte;
    werte << letzte << letzte << letzte;
    return werte;
}

} // namespace

class TstSelbstueberwachung : public QObject
{
    Q_OBJECT

private slots:
    void verdachtAbFuenfundzwanzigProzent_data()
    {
        QTest::addColumn<qint64>("jetzt");
        QTest::addColumn<bool>("warnt");
        // The limit is 200000 * 1.25 = 250000, and the warning includes the limit itself: 249999
        // stays silent.
        QTest::newRow("24 Prozent") << qint64(249999) << false;
        QTest::newRow("25 Prozent") << qint64(250000) << true;
    }

    void verdachtAbFuenfundzwanzigProzent()
    {
        QFETCH(qint64, jetzt);
        QFETCH(bool, warnt);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int lauf = t->programmlaufStarten(QStringLiteral("1.13.0 Beta"));
        // 12 measurements: 3 at the start, 6 between, 3 at the end.
        Messreihe quelle(reihe(200000, 220000, 6, jetzt));
        Selbstueberwachung w(&t.db(), lauf);
        QSignalSpy verdacht(&w, &Selbstueberwachung::speicherVerdacht);
        // Eleven calls plus the constructor's reading use up the twelve values.
        for (int i = 0; i < 11; ++i)
            w.messen();
        QCOMPARE(verdacht.size(), warnt ? 1 : 0);
        SqlSonde s(t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT speicherwarnung FROM programmlauf")).toInt(), warnt ? 1 : 0);
        if (warnt) {
            const QString meldung = verdacht.first().first().toString();
            // Megabytes are kB / 1024: 200000 gives 195 and 250000 gives 244.
            QVERIFY2(meldung.contains(QStringLiteral("um 25 % gestiegen (von 195 MB auf 244 MB)")),
                     qPrintable(meldung));
            // Further rises raise nothing in the same run.
            quelle.anhaengen(900000);
            // The series was empty, so this thirteenth reading gets exactly the appended value.
            w.messen();
            QCOMPARE(verdacht.size(), 1);
        }
        QCOMPARE(s.wert(QStringLiteral("SELECT messungen FROM programmlauf")).toInt(), warnt ? 13 : 12);
        QCOMPARE(s.wert(QStringLiteral("SELECT speicher_start_kb FROM programmlauf")).toLongLong(), 200000);
    }

    void elfMessungenWarnenNie()
    {
        Messreihe quelle({100000, 100000, 100000, 900000, 900000, 900000, 900000, 900000, 900000, 900000,
                          900000});
        // One reading here and ten below make eleven, one short of the twelve that raised a
        // warning above, so even a ninefold rise stays silent. No database is attached.
        Selbstueberwachung w(nullptr, -1);
        QSignalSpy verdacht(&w, &Selbstueberwachung::speicherVerdacht);
        for (int i = 0; i < 10; ++i)
            w.messen();
        QCOMPARE(verdacht.size(), 0);
    }

    void unlesbarerSpeicherSchaltetAb()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int lauf = t->programmlaufStarten(QStringLiteral("v"));
        Messreihe quelle({});
        // The first reading is 0, so the timer never starts, and setting an interval does not
        // start it either. Ending the run still stores its end time.
        Selbstueberwachung w(&t.db(), lauf);
        QVERIFY(!w.taktLaeuft());
        w.taktSetzen(10);
        QVERIFY(!w.taktLaeuft());
        w.laufBeenden();
        SqlSonde s(t.pfad());
        // In SQLite, joining with NULL gives NULL, so this also proves that no column was left
        // empty.
        QCOMPARE(s.liste(QStringLiteral("SELECT (end_zeitpunkt IS NOT NULL) || ',' || speicher_ende_kb || ',' || "
                                        "speicher_max_kb || ',' || messungen FROM programmlauf")),
                 QStringList{QStringLiteral("1,0,0,0")});
    }

    void taktUndEndeEinmal()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int lauf = t->programmlaufStarten(QStringLiteral("v"));
        Messreihe quelle({1000, 3000, 2000, 5000});
        Selbstueberwachung w(&t.db(), lauf);
        QVERIFY(w.taktLaeuft());
        QCOMPARE(w.taktMs(), 300000);
        w.taktSetzen(0);
        // An interval of 0 is raised to 1 ms.
        QCOMPARE(w.taktMs(), 1);
        w.messen();
        w.messen();
        // Takes a last reading, 5000, which counts for the maximum and the end value but not for
        // messungen: that stays at 3 (1000, 3000, 2000).
        w.laufBeenden();
        QVERIFY(!w.taktLaeuft());
        // Neither call may change the row any more: the series is empty, and another reading would
        // store 0 as the end value.
        w.messen();
        w.laufBeenden();
        SqlSonde s(t.pfad());
        QCOMPARE(s.liste(QStringLiteral("SELECT speicher_start_kb || ',' || speicher_max_kb || ',' || "
                                        "speicher_ende_kb || ',' || messungen FROM programmlauf")),
                 QStringList{QStringLiteral("1000,5000,5000,3")});
    }

    void plattformLiestEchtenSpeicher()
    {
#ifdef Q_OS_LINUX
        QFile status(QStringLiteral("/proc/self/status"));
        QVERIFY(status.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(status.readAll());
        const auto treffer = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB")).match(text);
        QVERIFY(treffer.hasMatch());
        const qint64 vmRss = treffer.captured(1).toLongLong();
        const qint64 gelesen = arbeitsspeicherKb();
        QVERIFY2(gelesen > 0, "kein Wert");
        // The two figures are read one after the other and memory may change in between, hence the
        // tolerance of a tenth: 50000 kB allows 5000 either way.
        QVERIFY2(qAbs(gelesen - vmRss) <= vmRss / 10, qPrintable(QStringLiteral("%1 / %2").arg(gelesen).arg(vmRss)));
        QCOMPARE(Selbstueberwachung::speicherverbrauchKb() > 0, true);
#else
        QSKIP("Linux only");
#endif
    }
};

QTEST_GUILESS_MAIN(TstSelbstueberwachung)
#include "tst_selbstueberwachung.moc"
