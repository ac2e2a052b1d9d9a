// The sound device check on its own: how its tries follow one another, and
// what counts as an answer of its helper program.
#include "output/tonpruefung.h"
#include "support/tonpruefungsofort.h"

#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// What the worker did, written down from its thread.
struct Mitschrift
{
    QMutex sperre;
    int versuche = 0;
    std::vector<int> pausen;
    // The pauses last until the window has heard the first no: an answer
    // before that would rightly keep the window from saying it.
    QSemaphore weiter;
};

Tonpruefung::Antwort antwortAus(QChar c)
{
    switch (c.toLatin1()) {
    case 'n':
        return Tonpruefung::Antwort::Keine;
    case 's':
        return Tonpruefung::Antwort::Spaet;
    case 'k':
        return Tonpruefung::Antwort::KeinGeraet;
    default:
        return Tonpruefung::Antwort::Rechtzeitig;
    }
}

QString skriptSchreiben(const QString& pfad, const QByteArray& inhalt, QFile::Permissions rechte)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        return {};
    datei.close();
    datei.setPermissions(rechte);
    return pfad;
}

} // namespace

class TstTonpruefung : public QObject
{
    Q_OBJECT

private slots:
    // Every try that brings no sound is followed by a pause before the next
    // one (a late answer too), and the tries end at their limit; the window
    // is told once that there is no sound, and once that it is back.
    void versucheFolgen_data()
    {
        QTest::addColumn<QString>("folge"); // n none, s late, k no device, j in time
        QTest::addColumn<int>("grenze");
        QTest::addColumn<bool>("tonKommt");
        QTest::addColumn<int>("versuche");
        QTest::addColumn<bool>("keinGeraet");
        QTest::newRow("late until the limit") << QStringLiteral("ns") << 4 << false << 4 << false;
        QTest::newRow("never an answer") << QStringLiteral("n") << 3 << false << 3 << false;
        QTest::newRow("no device, later one") << QStringLiteral("kkj") << 5 << true << 3 << false;
        QTest::newRow("no device at all") << QStringLiteral("k") << 2 << false << 2 << true;
        QTest::newRow("a single try") << QStringLiteral("n") << 1 << false << 1 << false;
    }

    void versucheFolgen()
    {
        QFETCH(QString, folge);
        QFETCH(int, grenze);
        QFETCH(bool, tonKommt);
        QFETCH(int, versuche);
        QFETCH(bool, keinGeraet);
        constexpr int pauseMs = 7;
        auto mit = std::make_shared<Mitschrift>();
        Tonpruefung::probeSetzen(
                [mit, folge](int) {
                    QMutexLocker halten(&mit->sperre);
                    const int n = mit->versuche++;
                    return antwortAus(folge.at(qMin(n, int(folge.size()) - 1)));
                },
                50000, pauseMs, grenze,
                [mit](int ms) {
                    {
                        QMutexLocker halten(&mit->sperre);
                        mit->pausen.push_back(ms);
                    }
                    mit->weiter.acquire();
                });
        {
            Tonpruefung pruefung;
            QSignalSpy bereit(&pruefung, &Tonpruefung::bereit);
            QSignalSpy stumm(&pruefung, &Tonpruefung::nichtVerfuegbar);
            pruefung.pruefen();
            // The plain no of the first try comes without the window's wait
            // running out (it is 50 s).
            QTRY_COMPARE(stumm.count(), 1);
            mit->weiter.release(1000);
            if (tonKommt)
                QTRY_COMPARE(bereit.count(), 1);
            else
                QTRY_VERIFY(Tonpruefung::versucheErschoepft());
            // It is said once.
            QCOMPARE(stumm.count(), 1);
            QCOMPARE(bereit.count(), tonKommt ? 1 : 0);
            QCOMPARE(Tonpruefung::stand(), tonKommt ? Tonpruefung::Stand::Bereit : Tonpruefung::Stand::Stumm);
            QCOMPARE(Tonpruefung::keinGeraet(), keinGeraet);
            QCOMPARE(Tonpruefung::versucheErschoepft(), !tonKommt);
            QMutexLocker halten(&mit->sperre);
            QCOMPARE(mit->versuche, versuche);
            QCOMPARE(mit->pausen, std::vector<int>(size_t(versuche - 1), pauseMs));
        }
        tonpruefungSofort();
    }

    // The real check starts its helper program: only a helper that ends with
    // an answer answered. One that is missing, not executable, crashes or
    // fails counts as no answer, and so sound is not used unchecked.
    void pruefprogrammAntworten_data()
    {
        QTest::addColumn<QByteArray>("skript"); // empty: no file at all
        QTest::addColumn<bool>("ausfuehrbar");
        QTest::addColumn<int>("stand");
        QTest::addColumn<bool>("keinGeraet");
        QTest::addColumn<bool>("fehlt"); // the check names the helper as missing
        QTest::newRow("missing") << QByteArray() << true << int(Tonpruefung::Stand::Stumm) << false << true;
        QTest::newRow("not executable") << QByteArray("#!/bin/sh\nexit 0\n") << false
                                        << int(Tonpruefung::Stand::Stumm) << false << true;
        QTest::newRow("crashes") << QByteArray("#!/bin/sh\nkill -SEGV $$\n") << true
                                 << int(Tonpruefung::Stand::Stumm) << false << false;
        QTest::newRow("fails") << QByteArray("#!/bin/sh\nexit 1\n") << true << int(Tonpruefung::Stand::Stumm)
                               << false << false;
        QTest::newRow("gives up") << QByteArray("#!/bin/sh\nexit 2\n") << true << int(Tonpruefung::Stand::Stumm)
                                  << false << false;
        QTest::newRow("no sound device") << QByteArray("#!/bin/sh\nexit 3\n") << true
                                         << int(Tonpruefung::Stand::Stumm) << true << false;
        QTest::newRow("answers") << QByteArray("#!/bin/sh\nexit 0\n") << true << int(Tonpruefung::Stand::Bereit)
                                 << false << false;
    }

    void pruefprogrammAntworten()
    {
        QFETCH(QByteArray, skript);
        QFETCH(bool, ausfuehrbar);
        QFETCH(int, stand);
        QFETCH(bool, keinGeraet);
        QFETCH(bool, fehlt);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QString pfad = ordner.filePath(QStringLiteral("pruefer"));
        if (!skript.isEmpty()) {
            QFile::Permissions rechte = QFile::ReadOwner | QFile::WriteOwner;
            if (ausfuehrbar)
                rechte |= QFile::ExeOwner;
            QVERIFY(!skriptSchreiben(pfad, skript, rechte).isEmpty());
        }
        Tonpruefung::probeSetzen(Tonpruefung::programmProbe(pfad), 50000, 1, 1);
        {
            Tonpruefung pruefung;
            QSignalSpy bereit(&pruefung, &Tonpruefung::bereit);
            QSignalSpy stumm(&pruefung, &Tonpruefung::nichtVerfuegbar);
            pruefung.pruefen();
            const bool tonKommt = stand == int(Tonpruefung::Stand::Bereit);
            if (tonKommt)
                QTRY_COMPARE(bereit.count(), 1);
            else
                QTRY_COMPARE(stumm.count(), 1);
            QCOMPARE(int(Tonpruefung::stand()), stand);
            QCOMPARE(Tonpruefung::keinGeraet(), keinGeraet);
            QCOMPARE(Tonpruefung::fehlendesProgramm(), fehlt ? pfad : QString());
            QCOMPARE(stumm.count(), tonKommt ? 0 : 1);
        }
        tonpruefungSofort();
    }

    // The wait for the helper's answer begins once the helper's media
    // framework is set up: a first start builds its plug-in registry, which
    // may take longer than the whole wait on a busy machine, and must not
    // be taken for a sound device that does not answer. After the set-up
    // the wait counts as before. The real helper, with a registry built
    // afresh, answers for the device itself, never by the wait running out.
    void rahmenAufbauAbwarten_data()
    {
        QTest::addColumn<QByteArray>("skript"); // empty: the real helper on a fresh registry
        QTest::addColumn<int>("stand");
        QTest::newRow("slow set-up, then an answer")
                << QByteArray("#!/bin/sh\nsleep 1.5\necho r >&3\nexit 0\n") << int(Tonpruefung::Stand::Bereit);
        QTest::newRow("slow set-up ended by the helper, then an answer")
                << QByteArray("#!/bin/sh\nexec 3>&-\nsleep 1.5\nexit 0\n") << int(Tonpruefung::Stand::Stumm);
        QTest::newRow("slow set-up, then no sound device")
                << QByteArray("#!/bin/sh\nsleep 1.5\necho r >&3\nexit 3\n") << int(Tonpruefung::Stand::Stumm);
        QTest::newRow("slow set-up, then the device hangs")
                << QByteArray("#!/bin/sh\nsleep 1.5\necho r >&3\nsleep 20\n") << int(Tonpruefung::Stand::Stumm);
        QTest::newRow("real helper, fresh registry") << QByteArray() << -1;
    }
    void rahmenAufbauAbwarten()
    {
        QFETCH(QByteArray, skript);
        QFETCH(int, stand);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QString pfad = pruefprogrammPfad();
        const QByteArray registerVorher = qgetenv("GST_REGISTRY");
        if (skript.isEmpty()) {
            qputenv("GST_REGISTRY", QFile::encodeName(ordner.filePath(QStringLiteral("registry.bin"))));
        } else {
            pfad = ordner.filePath(QStringLiteral("pruefer"));
            QVERIFY(!skriptSchreiben(pfad, skript, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner).isEmpty());
        }
        // A wait far shorter than the set-up (the scripts take 1.5 s, a
        // registry built afresh some seconds) but long enough for the real
        // helper's answer after it (a few tenths of a second).
        Tonpruefung::probeSetzen(Tonpruefung::programmProbe(pfad), skript.isEmpty() ? 2000 : 300, 1, 1);
        {
            Tonpruefung pruefung;
            QSignalSpy bereit(&pruefung, &Tonpruefung::bereit);
            QSignalSpy stumm(&pruefung, &Tonpruefung::nichtVerfuegbar);
            pruefung.pruefen();
            QTRY_VERIFY_WITH_TIMEOUT(bereit.count() + stumm.count() > 0, 60000);
            if (stand == int(Tonpruefung::Stand::Bereit)) {
                QCOMPARE(bereit.count(), 1);
                QCOMPARE(stumm.count(), 0);
            } else if (stand == int(Tonpruefung::Stand::Stumm)) {
                QCOMPARE(stumm.count(), 1);
                QCOMPARE(int(Tonpruefung::stand()), stand);
                QCOMPARE(Tonpruefung::keinGeraet(), skript.contains("exit 3"));
            } else if (stumm.count() > 0) {
                // The real helper: without a sound server a plain "no
                // device", never a wait that ran out.
                QVERIFY(Tonpruefung::keinGeraet());
            }
        }
        if (skript.isEmpty())
            qputenv("GST_REGISTRY", registerVorher);
        tonpruefungSofort();
    }

    // A window whose program is ending leaves the check: no answer reaches
    // it any more, whether the answer comes later, was already on its way to
    // it, or the window's own wait runs out; a window beside it still gets
    // its answer. Left, it starts no check either.
    void abgemeldetMeldetNichts_data()
    {
        QTest::addColumn<QChar>("antwort"); // j in time, k no device, n none before the wait ends
        QTest::addColumn<bool>("unterwegs"); // the answer was posted before the window left
        QTest::newRow("in time, later") << QChar('j') << false;
        QTest::newRow("in time, on its way") << QChar('j') << true;
        QTest::newRow("no device, later") << QChar('k') << false;
        QTest::newRow("no device, on its way") << QChar('k') << true;
        QTest::newRow("the wait runs out") << QChar('n') << false;
    }

    void abgemeldetMeldetNichts()
    {
        QFETCH(QChar, antwort);
        QFETCH(bool, unterwegs);
        const bool warteEndet = antwort == QLatin1Char('n');
        auto frei = std::make_shared<QSemaphore>();
        Tonpruefung::probeSetzen(
                [frei, antwort](int) {
                    frei->acquire();
                    return antwortAus(antwort);
                },
                warteEndet ? 1 : 50000, 1, 1);
        {
            Tonpruefung geht;
            Tonpruefung bleibt;
            QSignalSpy gehtBereit(&geht, &Tonpruefung::bereit);
            QSignalSpy gehtStumm(&geht, &Tonpruefung::nichtVerfuegbar);
            QSignalSpy bleibtBereit(&bleibt, &Tonpruefung::bereit);
            QSignalSpy bleibtStumm(&bleibt, &Tonpruefung::nichtVerfuegbar);
            geht.pruefen();
            bleibt.pruefen();
            if (unterwegs) {
                frei->release();
                // The worker decides and posts under one lock: once the state
                // has moved on, both answers are posted, none delivered.
                while (Tonpruefung::stand() == Tonpruefung::Stand::Laeuft)
                    QThread::yieldCurrentThread();
            }
            geht.abmelden();
            if (!unterwegs && !warteEndet)
                frei->release();
            if (antwort == QLatin1Char('j'))
                QTRY_COMPARE(bleibtBereit.count(), 1);
            else
                QTRY_COMPARE(bleibtStumm.count(), 1);
            QCoreApplication::processEvents();
            QCOMPARE(gehtBereit.count(), 0);
            QCOMPARE(gehtStumm.count(), 0);
            if (warteEndet)
                frei->release();
        }
        // Left before anything was asked: nothing is started.
        Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; }, 50000, 1, 1);
        {
            Tonpruefung geht;
            QSignalSpy bereit(&geht, &Tonpruefung::bereit);
            geht.abmelden();
            geht.pruefen();
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Ungeprueft);
            QCoreApplication::processEvents();
            QCOMPARE(bereit.count(), 0);
        }
        tonpruefungSofort();
    }
};

QTEST_GUILESS_MAIN(TstTonpruefung)
#include "tst_tonpruefung.moc"
