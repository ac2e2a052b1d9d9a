#include "output/videostromangaben.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Reading a stream's facts for a clip no longer wanted.
class TstVideostromangaben : public QObject
{
    Q_OBJECT

private slots:
    // A reading whose caller no longer needs it stops while the stream
    // still decodes, instead of decoding on to the end of its time beside
    // the clip now wanted. The stream here waits for bytes that come only
    // once the reading was asked whether it is still needed.
    void nichtMehrGebrauchtEndetVorDerFrist()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString leitung = QDir(ordner.path()).filePath(QStringLiteral("leitung.mp4"));
        QVERIFY(::mkfifo(QFile::encodeName(leitung).constData(), 0600) == 0);
        // A writer that writes nothing: the reading's source waits on it.
        std::atomic<int> schreiber{::open(QFile::encodeName(leitung).constData(), O_RDWR | O_NONBLOCK)};
        QVERIFY(schreiber.load() >= 0);
        const auto schliessen = [&schreiber] {
            const int fd = schreiber.exchange(-1);
            if (fd >= 0)
                ::close(fd);
        };
        std::atomic<bool> gefragt{false};
        std::atomic<bool> fertig{false};
        std::thread leser([&] {
            bilddarstellungLesen(leitung, 600000, [&] {
                gefragt = true;
                // The pipe's end lets the source's waiting read return, so
                // that the stream can be stopped.
                schliessen();
                return true;
            });
            fertig = true;
        });
        const std::unique_ptr<std::thread, void (*)(std::thread*)> aufraeumen(&leser, [](std::thread* t) { t->join(); });
        const auto abschluss = qScopeGuard(schliessen);
        QTRY_VERIFY_WITH_TIMEOUT(fertig.load(), 30000);
        QVERIFY(gefragt.load());
    }
};

QTEST_GUILESS_MAIN(TstVideostromangaben)
#include "tst_videostromangaben.moc"
