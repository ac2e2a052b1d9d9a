#include "rettungswelt.h"

#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The copy built from a catalogue whose pages are lost as a file loses
// them: cut short, from a header alone to its last page, and grown by a
// hole. Every row SQLite reads by its id in the damaged file or a backup is
// in the copy; no new row ever takes an id still in use.

class TstRettungsseiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vorlagePruefen(); }

    // A catalogue cut short, from a header alone to the loss of one page:
    // what its remaining pages hold and what the backup holds is in the
    // copy, built with the backup's schema where the file keeps none.
    void abgeschnitten_data()
    {
        QTest::addColumn<qint64>("laenge");
        const qint64 seiten = QFileInfo(vorlage().katalog()).size() / seitengroesse();
        QTest::newRow("100 Bytes") << qint64(100);
        for (const qint64 n : {1, 2, 5, 10})
            QTest::addRow("%lld Seiten", n) << n * seitengroesse();
        for (qint64 n = seiten - seiten / 10; n < seiten; ++n)
            QTest::addRow("%lld von %lld Seiten", n, seiten) << n * seitengroesse();
    }

    void abgeschnitten()
    {
        QFETCH(qint64, laenge);
        Fall f(true);
        QVERIFY(QFile::resize(f.katalog, laenge));
        const Rettungskopie::Ergebnis r = f.retten();
        gebautUndHeil(f, r);
        if (QTest::currentTestFailed())
            return;
        for (const Spalte& s : gezeigt) {
            allesDa(f.ziel, s.tabelle, s.spalte, lesbar(f, s.tabelle, s.spalte));
            if (QTest::currentTestFailed())
                return;
        }
        keineAlteId(f.ziel);
    }

    // The work copy of a damaged file keeps its holes as holes: a file
    // grown to 64 GiB by a hole is copied into the few pages it uses, and
    // the rescue of such a file ends with its rows.
    void loecher()
    {
#ifndef Q_OS_UNIX
        QSKIP("holes are looked at on Unix only");
#else
        Fall f(false);
        const qint64 echt = QFileInfo(f.katalog).size();
        QVERIFY(QFile::resize(f.katalog, echt + (qint64(64) << 30)));
        const QString kopie = f.daten.filePath(QStringLiteral("kopie.sqlite3"));
        QString fehler;
        QVERIFY2(Seitendatei::kopieren(f.katalog, kopie, &fehler), qPrintable(fehler));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(kopie).constData(), &info), 0);
        QCOMPARE(qint64(info.st_size), QFileInfo(f.katalog).size());
        QVERIFY2(qint64(info.st_blocks) * 512 <= echt + 1024 * 1024, qPrintable(QString::number(info.st_blocks)));
        QCOMPARE(Baumseiten::seite(kopie, 7, seitengroesse()), Baumseiten::seite(f.katalog, 7, seitengroesse()));
        QFile::remove(kopie);

        // A damaged header makes the rescue work on a copy of the file.
        QVERIFY(Baumseiten::schreiben(f.katalog, 1, QByteArray(100, '\x5a'), seitengroesse()));
        const Rettungskopie::Ergebnis r = f.retten();
        gebautUndHeil(f, r);
        QVERIFY(r.kopfErsetzt);
        for (const Spalte& s : gezeigt)
            allesDa(f.ziel, s.tabelle, s.spalte,
                    Baumseiten::einzelnLesbar(vorlage().katalog(), QLatin1String(s.tabelle), QLatin1String(s.spalte),
                                              hoechsteId));
#endif
    }
};

QTEST_GUILESS_MAIN(TstRettungsseiten)
#include "tst_rettungsseiten.moc"
