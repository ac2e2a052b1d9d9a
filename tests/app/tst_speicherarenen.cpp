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
    // A picture buffer goes back to the system when it is freed, also the
    // buffers of the next clip: the allocator would otherwise raise its
    // threshold to the size of the first large block freed and take every
    // later buffer up to that size from an arena, where it stays. First of
    // all here, on a heap with no large free space that could serve them.
    void bildpufferGehenZurueck()
    {
#if !defined(__GLIBC__) || defined(OHNE_ARENEN)
        QSKIP("Der Speicherverwalter dieses Baus hat keine Arenen.");
#else
        QVERIFY(Speicherarenen::begrenzen());
        const std::size_t vorher = mallinfo2().hblkhd;
        // One clip after another: 4K 4:4:4, 4K, full HD, SD.
        for (const int groesse : {3840 * 2160 * 3, 3840 * 2160 * 3 / 2, 1920 * 1080 * 3 / 2, 720 * 576 * 3 / 2}) {
            void* puffer = std::malloc(std::size_t(groesse));
            QVERIFY(puffer);
            std::memset(puffer, 1, std::size_t(groesse));
            const std::size_t eigeneSeiten = mallinfo2().hblkhd - vorher;
            std::free(puffer);
            QVERIFY2(eigeneSeiten >= std::size_t(groesse),
                     qPrintable(QStringLiteral("%1 Bytes, davon %2 auf eigenen Seiten").arg(groesse).arg(eigeneSeiten)));
            QCOMPARE(mallinfo2().hblkhd, vorher);
        }
#endif
    }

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
#endif
    }

};

QTEST_GUILESS_MAIN(TstSpeicherarenen)
#include "tst_speicherarenen.moc"
