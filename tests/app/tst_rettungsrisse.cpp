#include "rettungswelt.h"

#include <QTest>

// The copy built from a catalogue whose end was cut off inside a page, as a
// copy broken off or a disk that lost the file's last extent leaves it.

class TstRettungsrisse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vorlagePruefen(); }

    // A catalogue cut inside a leaf of song sections, through one of its
    // records: the page the end cuts through counts as lost as a whole, so
    // no record torn by the cut enters the copy padded with zeros; what the
    // backup holds of that page comes from there.
    void mittenInSeite_data()
    {
        // The middle leaf holds sections the backup holds too, the one
        // before the last those added after it.
        QTest::addColumn<bool>("letztes");
        QTest::addColumn<int>("zelle");
        for (const bool letztes : {false, true}) {
            for (const int zelle : {0, 1, 5, -1})
                QTest::addRow("%s Blatt, Zelle %d", letztes ? "vorletztes" : "mittleres", zelle) << letztes << zelle;
        }
    }

    void mittenInSeite()
    {
        QFETCH(bool, letztes);
        QFETCH(int, zelle);
        Fall f(true);
        const QList<qint64> blaetter = Baumseiten::blaetter(f.katalog, QStringLiteral("lied_abschnitt"));
        const qint64 blatt = letztes ? blaetter.at(blaetter.size() - 2) : blaetter.at(blaetter.size() / 2);
        const QByteArray seite = Baumseiten::seite(f.katalog, blatt, seitengroesse());
        const int anzahl = int(Baumseiten::zahl(seite, 3, 2));
        QVERIFY(anzahl > 5);
        const int zeiger = int(Baumseiten::zahl(seite, 8 + 2 * (zelle < 0 ? anzahl - 1 : zelle), 2));
        const qint64 schnitt = (blatt - 1) * seitengroesse() + zeiger + 40;
        QVERIFY(QFile::resize(f.katalog, schnitt));
        // What SQLite reads of the whole pages, then the backup.
        const Fall ganz(true);
        QVERIFY(QFile::resize(ganz.katalog, (blatt - 1) * seitengroesse()));
        const Rettungskopie::Ergebnis r = f.retten();
        gebautUndHeil(f, r);
        if (QTest::currentTestFailed())
            return;
        for (const Spalte& s : gezeigt) {
            const QString tabelle = QLatin1String(s.tabelle);
            const QString spalte = QLatin1String(s.spalte);
            const QHash<qint64, QString> echt = Baumseiten::einzelnLesbar(vorlage().katalog(), tabelle, spalte, hoechsteId);
            const QHash<qint64, QString> kopie = Baumseiten::einzelnLesbar(f.ziel, tabelle, spalte, hoechsteId);
            int zerrissen = 0;
            for (auto it = kopie.cbegin(); it != kopie.cend(); ++it) {
                if (it.value() != echt.value(it.key()) && zerrissen++ < 3)
                    qWarning("%s %lld: %s", s.tabelle, it.key(), qPrintable(it.value().toUtf8().toPercentEncoding(" :")));
            }
            QVERIFY2(zerrissen == 0, qPrintable(QStringLiteral("%1 Zeilen in %2 verändert").arg(zerrissen).arg(tabelle)));
            allesDa(f.ziel, s.tabelle, s.spalte, lesbar(ganz, s.tabelle, s.spalte));
            if (QTest::currentTestFailed())
                return;
        }
        keineAlteId(f.ziel);
    }
};

QTEST_GUILESS_MAIN(TstRettungsrisse)
#include "tst_rettungsrisse.moc"
