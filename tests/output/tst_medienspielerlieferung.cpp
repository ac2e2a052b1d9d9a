#include "output/medienspieler.h"

#include "bildhalter.h"
#include "bildzeiten.h"
#include "support/testclips.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <memory>

// What reaches the sink and when the medium ends, where a thread on the
// way falls behind as on a busy machine: the sink's own thread, or the
// stream's picture sink. Each is held by the test until the stream has
// gone on far enough, never for a time.
class TstMedienspielerLieferung : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;

    // A picture every 40 ms from the first, `bilder` of them, in passes of
    // `jeDurchlauf`.
    static QList<qint64> ganz(qint64 erstes, int bilder, int jeDurchlauf)
    {
        QList<qint64> z;
        for (int b = 0; b < bilder; ++b)
            z << erstes + (b % jeDurchlauf) * 40000;
        return z;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")) || !Testclips::kodiererVorhanden(QStringLiteral("aac")))
            QSKIP("ffmpeg mit H.264 und AAC fehlt: keine Testclips");
    }

    // The sink's thread takes nothing up while ten pictures are handed to
    // it: each still reaches it, in order, with its own picture. A frame
    // written again before it arrived showed a later picture first, and
    // the one it had carried never.
    void saeumigeSenkeBekommtJedesBild()
    {
        Testclips::Klipp k;
        k.sekunden = 2.0;
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("zwei.mp4"));
        QVERIFY(Testclips::schreiben(datei, k));
        Bildhalter halter;
        Bildhalter::Lage& lage = halter.stand();
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        QList<qint64> zeiten;
        Bildzeiten::sammeln(senke, zeiten);
        spieler.setSource(QUrl::fromLocalFile(datei));
        spieler.play();
        QTRY_VERIFY_WITH_TIMEOUT(!zeiten.isEmpty(), 30000);
        int bis = 0;
        lage.melden([&] { bis = lage.bilderAmEingang + 10; });
        // This thread, the sink's, stands until they have come.
        QVERIFY(lage.warten([&] { return lage.bilderAmEingang >= bis; }));
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 60000);
        QCOMPARE(zeiten, ganz(zeiten.constFirst(), 50, 50));
    }

    // The last pass of a repeat ends once its last picture has reached the
    // sink, not when the stream has been read or the sound has played: the
    // picture sink is held in the second pass until the sound sink has
    // played that pass's end and the player has looked again several
    // times; only then may the medium end, with every picture shown.
    void letzterDurchlaufEndetNachSeinemLetztenBild()
    {
        Testclips::Klipp k;
        k.ton = QStringLiteral("aac");
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("eins.mp4"));
        QVERIFY(Testclips::schreiben(datei, k));
        Bildhalter halter;
        Bildhalter::Lage& lage = halter.stand();
        // In the second pass (its segment starts after the first).
        halter.haltenAb(400000, 1);
        Medienspieler spieler;
        QVideoSink senke;
        spieler.setVideoOutput(&senke);
        QList<qint64> zeiten;
        Bildzeiten::sammeln(senke, zeiten);
        int bilderBeimEnde = -1;
        connect(&spieler, &Medienspieler::mediaStatusChanged, this, [&](Medienspieler::MediaStatus s) {
            if (s == Medienspieler::EndOfMedia)
                bilderBeimEnde = zeiten.size();
        });
        // Rounds of the player's worker, each of which looks at the stream.
        const auto runden = std::make_shared<std::atomic<int>>(0);
        spieler.werkHaltSetzen([runden] { ++*runden; });
        spieler.setLoops(2);
        spieler.setSource(QUrl::fromLocalFile(datei));
        spieler.play();
        QVERIFY(lage.warten([&] { return lage.gehalten && lage.tonEnden >= 2; }));
        const int ab = runden->load();
        QTRY_VERIFY_WITH_TIMEOUT(runden->load() >= ab + 6, 30000);
        QCoreApplication::processEvents();
        QVERIFY2(spieler.mediaStatus() != Medienspieler::EndOfMedia,
                 qPrintable(QStringLiteral("Ende nach %1 Bildern").arg(bilderBeimEnde)));
        halter.loslassen();
        QTRY_COMPARE_WITH_TIMEOUT(spieler.mediaStatus(), Medienspieler::EndOfMedia, 30000);
        QCOMPARE(spieler.error(), Medienspieler::NoError);
        QCOMPARE(bilderBeimEnde, 50);
        QCOMPARE(zeiten, ganz(zeiten.constFirst(), 50, 25));
    }

    void cleanupTestCase() { QVERIFY(Medienspieler::alleBeendetAbwarten(30000)); }
};

QTEST_GUILESS_MAIN(TstMedienspielerLieferung)
#include "tst_medienspielerlieferung.moc"
