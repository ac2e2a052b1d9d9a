#include "app/programmfaeden.h"
#include "output/videobildflaeche.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

namespace {

// Every thread of the program's pool held until let go.
struct Besetzt
{
    QThreadPool* pool = Programmfaeden::pool();
    int faeden = pool->maxThreadCount();
    QSemaphore begonnen;
    QSemaphore frei;

    bool alleGehalten()
    {
        if (!pool->waitForDone(60000))
            return false;
        for (int i = 0; i < faeden; ++i)
            pool->start([this] {
                begonnen.release();
                frei.acquire();
            });
        return begonnen.tryAcquire(faeden, 60000);
    }

    bool freigeben()
    {
        frei.release(faeden);
        return pool->waitForDone(60000);
    }

    ~Besetzt() { freigeben(); }
};

} // namespace

class TestVideobildflaeche : public QObject
{
    Q_OBJECT

private slots:
    // Stepping through clips gives the surface one file after the other
    // while the program's threads are busy: only the file it shows last is
    // read once a thread comes free, the ones passed by hold none.
    void nurDieLetzteQuelleGelesen()
    {
        Besetzt besetzt;
        QVERIFY(besetzt.alleGehalten());

        Videobildflaeche flaeche;
        const quint64 vorher = Videobildflaeche::darstellungenGelesen();
        for (int i = 0; i < 5; ++i)
            flaeche.quelleSetzen(QStringLiteral("/nicht/da/clip%1.mp4").arg(i));
        QVERIFY(besetzt.freigeben());
        QCOMPARE(Videobildflaeche::darstellungenGelesen() - vorher, quint64(1));
    }

    // A surface gone before its file's turn leaves nothing to read.
    void wegVorDemLesen()
    {
        Besetzt besetzt;
        QVERIFY(besetzt.alleGehalten());

        const quint64 vorher = Videobildflaeche::darstellungenGelesen();
        {
            Videobildflaeche flaeche;
            flaeche.quelleSetzen(QStringLiteral("/nicht/da/clip.mp4"));
        }
        QVERIFY(besetzt.freigeben());
        QCOMPARE(Videobildflaeche::darstellungenGelesen(), vorher);
    }
};

QTEST_MAIN(TestVideobildflaeche)
#include "tst_videobildflaeche.moc"
