// Replays every seed and every crafted regression input of every fuzz target
// through the entries the fuzzers call: a reader that crashes, hangs or
// breaks its promises on one of them fails here on every run.
#include "fuzz/ziele.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString fuzzOrdner = QStringLiteral(LUMENVIA_FUZZ_ORDNER);

QStringList dateienIn(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TstFuzzWiederholung : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { Fuzzziele::aufraeumen(); }

    // Each target has seeds to start from, and no folder names a target
    // that does not exist (a typo would keep its files from ever running).
    void jedesZielHatSeineOrdner()
    {
        for (const QString& name : Fuzzziele::namen()) {
            QVERIFY2(Fuzzziele::ziel(name), qPrintable(name));
            QVERIFY2(!dateienIn(fuzzOrdner + QStringLiteral("/korpus/") + name).isEmpty(), qPrintable(name));
        }
        for (const QString& art : {QStringLiteral("korpus"), QStringLiteral("regression")}) {
            const QStringList ordner = QDir(fuzzOrdner + QLatin1Char('/') + art).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString& name : ordner)
                QVERIFY2(Fuzzziele::namen().contains(name), qPrintable(art + QLatin1Char('/') + name));
        }
    }

    void wiederholen_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("pfad");
        for (const QString& name : Fuzzziele::namen()) {
            for (const QString& art : {QStringLiteral("korpus"), QStringLiteral("regression")}) {
                const QString ordner = fuzzOrdner + QLatin1Char('/') + art + QLatin1Char('/') + name;
                for (const QString& datei : dateienIn(ordner)) {
                    const QString zeile = name + QLatin1Char('/') + art + QLatin1Char('/') + datei;
                    QTest::newRow(qPrintable(zeile)) << name << ordner + QLatin1Char('/') + datei;
                }
            }
        }
    }
    void wiederholen()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, pfad);
        QFile f(pfad);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.errorString()));
        const QByteArray inhalt = f.readAll();
        const Fuzzziele::Ziel eintrag = Fuzzziele::ziel(ziel);
        QVERIFY(eintrag);
        QCOMPARE(eintrag(reinterpret_cast<const uint8_t*>(inhalt.constData()), size_t(inhalt.size())), 0);
    }
};

QTEST_MAIN(TstFuzzWiederholung)
#include "tst_fuzzwiederholung.moc"
