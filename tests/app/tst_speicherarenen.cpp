// The allocator's arenas: threads that allocate at the same time, as the
// decoder threads of every new video do, share the few arenas the program
// allows instead of each getting one that keeps what it freed.
#include "app/speicherarenen.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define OHNE_ARENEN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OHNE_ARENEN 1
#endif
#endif

namespace {

// The arenas the allocator keeps now, as it reports them itself.
int arenen()
{
#if defined(__GLIBC__)
    char* text = nullptr;
    size_t laenge = 0;
    FILE* f = open_memstream(&text, &laenge);
    if (!f)
        return -1;
    malloc_info(0, f);
    fclose(f);
    int n = 0;
    for (const char* p = text; (p = std::strstr(p, "<heap nr=")); ++p)
        ++n;
    free(text);
    return n;
#else
    return -1;
#endif
}

} // namespace

class TstSpeicherarenen : public QObject
{
    Q_OBJECT

private slots:
    void vieleFaedenTeilenWenigeArenen_data()
    {
        QTest::addColumn<int>("faeden");
        QTest::newRow("4 Fäden") << 4;
        QTest::newRow("16 Fäden") << 16;
        QTest::newRow("64 Fäden") << 64;
    }

    void vieleFaedenTeilenWenigeArenen()
    {
#if !defined(__GLIBC__) || defined(OHNE_ARENEN)
        QSKIP("Der Speicherverwalter dieses Baus hat keine Arenen.");
#else
        QFETCH(int, faeden);
        QVERIFY(Speicherarenen::begrenzen());
        // Every thread holds its blocks until all have theirs: they
        // allocate at the same time, as a video's decoder threads do.
        std::atomic<int> bereit{0};
        std::atomic<bool> los{false};
        std::vector<std::thread> laeufer;
        for (int i = 0; i < faeden; ++i) {
            laeufer.emplace_back([&] {
                std::vector<void*> bloecke;
                for (int k = 0; k < 32; ++k) {
                    bloecke.push_back(std::malloc(48 * 1024));
                    std::memset(bloecke.back(), k, 48 * 1024);
                }
                bereit.fetch_add(1);
                while (!los.load())
                    std::this_thread::yield();
                for (void* b : bloecke)
                    std::free(b);
            });
        }
        QElapsedTimer warten;
        warten.start();
        while (bereit.load() < faeden && warten.elapsed() < 60000)
            std::this_thread::yield();
        const bool alleBereit = bereit.load() == faeden;
        const int gezaehlt = arenen();
        los = true;
        for (std::thread& t : laeufer)
            t.join();
        QVERIFY(alleBereit);
        QVERIFY(gezaehlt >= 1);
        QVERIFY2(gezaehlt <= Speicherarenen::hoechstzahl,
                 qPrintable(QStringLiteral("%1 Arenen").arg(gezaehlt)));
        // What they freed can go back; the call is safe at any time.
        Speicherarenen::zurueckgeben();
#endif
    }
};

QTEST_GUILESS_MAIN(TstSpeicherarenen)
#include "tst_speicherarenen.moc"
