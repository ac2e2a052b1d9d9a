// Long work of the program (a media file's facts, a page picture) stays
// off Qt's global pool: Qt scales a picture smoothly by cutting it into
// strips for that pool's threads and waits for them, and work of the
// program that held every thread of it held the caller (the GUI thread)
// as long.
#include "app/programmfaeden.h"
#include "output/deckbildlader.h"
#include "output/videobildflaeche.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Reading a pipe that nobody writes to waits in the open until someone
// does: a file that holds its reader, as a stalled network share would.
bool fifoAnlegen(const QString& pfad)
{
    return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0;
}

// Opens each pipe for writing for a moment: a reader waiting in the open
// goes on, reads the end of the file and gives up.
void fifosFreigeben(const QStringList& pfade)
{
    for (const QString& p : pfade) {
        const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace

class TstProgrammfaeden : public QObject
{
    Q_OBJECT

private slots:
    void aufDemEigenenPool()
    {
        QThreadPool* eigener = Programmfaeden::pool();
        QVERIFY(eigener);
        QVERIFY(eigener != QThreadPool::globalInstance());
        QCOMPARE(Programmfaeden::pool(), eigener);
        QVERIFY(eigener->maxThreadCount() >= 4);
    }

    // The program's long work that waits on its file (a page picture, the
    // facts of a clip's stream), as many at once as Qt's pool has threads, each held where it waits on its file: a smooth scaling
    // on the GUI thread ends without them. A guard lets the work go after a
    // bound, so that on a pool the work shares the scaling ends then, late,
    // and the test fails instead of hanging.
    void skalierenWartetNichtAufProgrammarbeit_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("page picture") << QStringLiteral("Seitenbild");
        QTest::newRow("stream facts") << QStringLiteral("Stromangaben");
    }

    void skalierenWartetNichtAufProgrammarbeit()
    {
        QFETCH(QString, art);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const int anzahl = QThreadPool::globalInstance()->maxThreadCount();
        QStringList fifos;
        std::vector<std::unique_ptr<QObject>> arbeiten;
        const bool seitenbild = art == QLatin1String("Seitenbild");
        if (seitenbild) {
            // Larger than the page: read on a worker, which the test seam holds.
            const QString bild = ordner.filePath(QStringLiteral("gross.png"));
            QImage gross(400, 300, QImage::Format_RGB32);
            gross.fill(Qt::blue);
            QVERIFY(gross.save(bild));
            DeckbildLader::leserAnhalten(true);
            for (int i = 0; i < anzahl; ++i) {
                auto* lader = new DeckbildLader;
                arbeiten.emplace_back(lader);
                QPixmap sofort;
                QVERIFY(!lader->anfordern(bild, QSize(100, 75), &sofort));
            }
            QTRY_COMPARE_WITH_TIMEOUT(DeckbildLader::angehalteneLeser(), anzahl, 30000);
        } else {
            for (int i = 0; i < anzahl; ++i) {
                const QString pfad = ordner.filePath(QStringLiteral("haengt%1.mp4").arg(i));
                QVERIFY(fifoAnlegen(pfad));
                fifos << pfad;
                auto* flaeche = new Videobildflaeche;
                arbeiten.emplace_back(flaeche);
                flaeche->quelleSetzen(pfad);
            }
            // The work has begun once it waits in the open of its pipe.
            QTRY_COMPARE_WITH_TIMEOUT(Programmfaeden::pool()->activeThreadCount()
                                              + QThreadPool::globalInstance()->activeThreadCount(),
                                      anzahl, 30000);
        }

        std::mutex sperre;
        std::condition_variable ende;
        bool fertig = false;
        bool losgelassen = false;
        const auto loslassen = [&] {
            if (seitenbild)
                DeckbildLader::leserAnhalten(false);
            else
                fifosFreigeben(fifos);
        };
        // Past the bound the work is let go again and again until the
        // scaling is through: a reader may open its pipe once more.
        std::thread waechter([&] {
            std::unique_lock<std::mutex> halten(sperre);
            if (!ende.wait_for(halten, std::chrono::seconds(20), [&] { return fertig; }))
                losgelassen = true;
            do {
                halten.unlock();
                loslassen();
                halten.lock();
            } while (!ende.wait_for(halten, std::chrono::milliseconds(100), [&] { return fertig; }));
        });

        // Large enough that Qt cuts it into strips for its pool.
        QImage quelle(3840, 2160, QImage::Format_RGB32);
        quelle.fill(Qt::darkGreen);
        const QImage klein = quelle.scaled(1920, 1080, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        {
            std::lock_guard<std::mutex> halten(sperre);
            fertig = true;
        }
        ende.notify_all();
        waechter.join();
        QCOMPARE(klein.size(), QSize(1920, 1080));
        QVERIFY2(!losgelassen, "Das Skalieren wartete auf die Arbeit des Programms.");

        // Everything ends once let go; the pipes are opened again until the
        // last reader has seen its end.
        QTRY_VERIFY_WITH_TIMEOUT((fifosFreigeben(fifos), Programmfaeden::pool()->activeThreadCount() == 0
                                  && QThreadPool::globalInstance()->activeThreadCount() == 0),
                                 60000);
        arbeiten.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TstProgrammfaeden)
#include "tst_programmfaeden.moc"
