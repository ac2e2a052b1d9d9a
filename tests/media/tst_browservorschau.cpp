/*
 * Tests where the browser tab gets the still it shows for a video: from memory, from the preview
 * folder or, failing both, from the reader that opens the file. The tests write files into a
 * temporary folder, select them through the tree, and then look at the picture label, the preview
 * folder and the number of reader requests. The view is built at its first use, so whatever a test
 * puts into the preview folder before that is there when the view's constructor runs.
 */
#include "media/dateisystembrowserview.h"
#include "media/standbildleser.h"
#include "media/vorschauablage.h"
#include "support/testdatenbank.h"
#include "testmedien.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Order matters here: vorschauen is computed from t, so t has to be declared first. The view holds
// a pointer to t's database and is destroyed before t, because members go in reverse order.
struct Umgebung
{
    QTemporaryDir dateien;
    TestDatenbank t;
    std::unique_ptr<DateisystemBrowserView> view;
    QString vorschauen = QDir(t.ordner()).filePath(QStringLiteral("vorschauen"));

    // The first call builds the view, and other helpers such as baum() and bild() come through
    // here too. Prepare the preview folder before calling any of them. The view is resized but not
    // shown.
    DateisystemBrowserView& ansicht()
    {
        if (!view) {
            view = std::make_unique<DateisystemBrowserView>(&t.db(), vorschauen, nullptr);
            view->resize(1000, 700);
        }
        return *view;
    }
    QString pfad(const QString& name) const { return QDir(dateien.path()).filePath(name); }
    QTreeView* baum() { return ansicht().findChild<QTreeView*>(QStringLiteral("dateisystemBaum")); }
    QLabel* bild() { return ansicht().findChild<QLabel*>(QStringLiteral("vorschauBild")); }
    // Forces the reader into being so that a spy can be attached before the first selection. A
    // test that checks whether a reader exists must not call this, as the call itself would make
    // one.
    Standbildleser* leser()
    {
        ansicht().vorschauLeserBereitstellen();
        return ansicht().findChild<Standbildleser*>(QStringLiteral("vorschauLeser"));
    }
    // Goes through the tree's current index, as a click would. Tests read the label straight after
    // this call, so the view's reaction has to happen within it.
    void auswaehlen(const QString& p)
    {
        auto* modell = qobject_cast<QFileSystemModel*>(baum()->model());
        baum()->setCurrentIndex(modell->index(p));
    }
    // The preview file that belongs to the video as it is now.
    QString ablage(const QString& video) const
    {
        // Size and time are read from disk at each call, so the path changes once the video
        // changes. Write the video first and ask for its path afterwards.
        const QFileInfo info(video);
        return Vorschauablage::pfadFuer(vorschauen, video,
                                        info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(),
                                        info.size());
    }
};

// Every file the reader opened.
int geoeffnet(const QSignalSpy& quellen)
{
    return int(quellen.size());
}

} // namespace

// The private slots run as tests, and a slot ending in _data supplies the rows for the slot of the
// same name. Tests share no state, since each makes its own database and folders.
class TstBrowserVorschau : public QObject
{
    Q_OBJECT

private slots:
    // Together the rows fix the limit at 400 previews: 403 files lose 3, while exactly 400 lose
    // none.
    void aufraeumen_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("weg");
        QTest::newRow("403") << 403 << 3;
        QTest::newRow("400") << 400 << 0;
    }
    void aufraeumen()
    {
        QFETCH(int, anzahl);
        QFETCH(int, weg);
        Umgebung u;
        QVERIFY(u.t.offen());
        QVERIFY(QDir().mkpath(u.vorschauen));
        const QDateTime basis = QDateTime::currentDateTimeUtc().addDays(-1);
        // With 403 files, i = 0 is the oldest and becomes 0403.png, while i = 402 is the newest
        // and becomes 0001.png. Clearing by name would therefore remove the wrong end.
        for (int i = 0; i < anzahl; ++i) {
            // Names run against age, so that only the time can order them.
            QFile f(QDir(u.vorschauen).filePath(QStringLiteral("%1.png").arg(anzahl - i, 4, 10, QLatin1Char('0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            QVERIFY(f.setFileTime(basis.addSecs(i), QFileDevice::FileModificationTime));
        }
        // A file that is not a preview must neither be deleted nor counted: with it the folder
        // holds 404 entries, yet only 3 may go.
        TestMedien::dateiSchreiben(QDir(u.vorschauen).filePath(QStringLiteral("notiz.txt")), "bleibt");
        // Building the view does the clearing, so all files and their times have to be in place by
        // now.
        u.ansicht();
        const QStringList uebrig = QDir(u.vorschauen).entryList({QStringLiteral("*.png")}, QDir::Files);
        QCOMPARE(uebrig.size(), anzahl - weg);
        // The oldest went: those with the highest numbers.
        for (int i = 0; i < weg; ++i)
            QVERIFY(!uebrig.contains(QStringLiteral("%1.png").arg(anzahl - i, 4, 10, QLatin1Char('0'))));
        QVERIFY(QFileInfo::exists(QDir(u.vorschauen).filePath(QStringLiteral("notiz.txt"))));
    }

    // Building the tab and showing pictures or stored stills starts no
    // media framework; the first still to grab makes the reader.
    void leserErstBeimErstenStandbild()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        QVERIFY(QDir().mkpath(u.vorschauen));
        const QString bild = u.pfad(QStringLiteral("b.png"));
        QVERIFY(TestMedien::bildSchreiben(bild, QSize(20, 20)));
        const QString gespeichert = u.pfad(QStringLiteral("gespeichert.mp4"));
        TestMedien::dateiSchreiben(gespeichert, "schon einmal gesehen");
        QImage still(32, 24, QImage::Format_RGB32);
        still.fill(Qt::red);
        // The still is saved under the name made from the video's present size and time. That is
        // why the video is written first; the other way round the view would look for a different
        // name.
        QVERIFY(still.save(u.ablage(gespeichert)));
        const QString neu = u.pfad(QStringLiteral("neu.mp4"));
        TestMedien::dateiSchreiben(neu, "noch nie gesehen");

        u.ansicht().vorschauZeitenSetzen(10, 300);
        u.auswaehlen(bild);
        u.auswaehlen(gespeichert);
        QVERIFY(!u.bild()->pixmap().isNull());
        // Searches for the child directly, because u.leser() would create the reader whose absence
        // is checked here.
        QVERIFY(!u.ansicht().findChild<Standbildleser*>());
        u.auswaehlen(neu);
        QTRY_VERIFY_WITH_TIMEOUT(u.ansicht().findChild<Standbildleser*>(), 5000);
        QCOMPARE(u.ansicht().findChildren<Standbildleser*>().size(), 1);
    }

    void ruheVorDemOeffnen()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString video = u.pfad(QStringLiteral("a.mp4"));
        TestMedien::dateiSchreiben(video, "kein echtes Video");
        const QString bild = u.pfad(QStringLiteral("b.png"));
        QVERIFY(TestMedien::bildSchreiben(bild, QSize(20, 20)));
        u.ansicht();
        // The spy has to be in place before the selection, or an early request would go uncounted.
        QSignalSpy quellen(u.leser(), &Standbildleser::angefordert);
        // Left before the selection rested: never opened.
        u.auswaehlen(video);
        QCOMPARE(u.bild()->text(), QStringLiteral("Video"));
        u.auswaehlen(bild);
        // Waits long enough for a request still pending from the video to show up; without the
        // wait, a count of 0 would prove nothing.
        QTest::qWait(400);
        QCOMPARE(geoeffnet(quellen), 0);
    }

    // Follows one clip through all three sources in turn: the reader opens it once, then memory
    // serves it, then a new view finds it in the preview folder.
    void echterClip()
    {
        if (!TestMedien::ffmpegVorhanden())
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString video = u.pfad(QStringLiteral("Intro.mp4"));
        QVERIFY(TestMedien::farbVideoSchreiben(video, 2));
        const QString anderes = u.pfad(QStringLiteral("b.png"));
        QVERIFY(TestMedien::bildSchreiben(anderes, QSize(20, 20)));
        u.ansicht();
        QSignalSpy quellen(u.leser(), &Standbildleser::angefordert);

        u.auswaehlen(video);
        QTRY_VERIFY_WITH_TIMEOUT(!u.bild()->pixmap().isNull(), 10000);
        QCOMPARE(geoeffnet(quellen), 1);
        QVERIFY(u.bild()->text().isEmpty());
        // The first frame is red; the reader is done and let the file go.
        const QImage still = u.bild()->pixmap().toImage();
        const QColor mitte = still.pixelColor(still.width() / 2, still.height() / 2);
        // The bounds are loose because video coding does not keep colours exactly.
        QVERIFY2(mitte.red() > 150 && mitte.green() < 80, qPrintable(mitte.name()));
        QVERIFY(!u.leser()->laeuft());
        const QString ablage = u.ablage(video);
        QVERIFY(QFileInfo::exists(ablage));
        QCOMPARE(QImage(ablage).size(), QSize(160, 120));
        QVERIFY(u.ansicht().vorschauImSpeicher(video));

        // Back to it: from memory, no reading.
        u.auswaehlen(anderes);
        u.auswaehlen(video);
        QVERIFY(!u.bild()->pixmap().isNull());
        QTest::qWait(300);
        QCOMPARE(geoeffnet(quellen), 1);

        // After a restart: from the preview folder, no reading.
        u.view.reset();
        u.ansicht();
        QSignalSpy neueQuellen(u.leser(), &Standbildleser::angefordert);
        u.auswaehlen(video);
        QVERIFY(!u.bild()->pixmap().isNull());
        QVERIFY(u.ansicht().vorschauImSpeicher(video));
        QTest::qWait(300);
        QCOMPARE(geoeffnet(neueQuellen), 0);
    }

    // Memory holds 40 stills. Selecting v00 to v40 makes 41, so v00 drops out and v01 stays;
    // selecting v00 again loads it from the folder and pushes out v01. The reader is not asked in
    // any of these steps.
    void speicherGrenze()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        QVERIFY(QDir().mkpath(u.vorschauen));
        QStringList videos;
        for (int i = 0; i < 41; ++i) {
            const QString video = u.pfad(QStringLiteral("v%1.mp4").arg(i, 2, 10, QLatin1Char('0')));
            TestMedien::dateiSchreiben(video, QByteArray(i + 1, 'v'));
            QImage still(32, 24, QImage::Format_RGB32);
            still.fill(QColor(i * 5, 0, 0));
            QVERIFY(still.save(u.ablage(video)));
            videos << video;
        }
        u.ansicht();
        QSignalSpy quellen(u.leser(), &Standbildleser::angefordert);
        for (const QString& video : videos) {
            u.auswaehlen(video);
            QVERIFY(!u.bild()->pixmap().isNull());
        }
        QVERIFY(!u.ansicht().vorschauImSpeicher(videos.first()));
        QVERIFY(u.ansicht().vorschauImSpeicher(videos.at(1)));
        QVERIFY(u.ansicht().vorschauImSpeicher(videos.last()));
        u.auswaehlen(videos.first());
        QVERIFY(!u.bild()->pixmap().isNull());
        QVERIFY(u.ansicht().vorschauImSpeicher(videos.first()));
        QVERIFY(!u.ansicht().vorschauImSpeicher(videos.at(1)));
        QTest::qWait(300);
        QCOMPARE(geoeffnet(quellen), 0);

        // A changed video gets a new name: its old still no longer counts.
        const QString v2 = videos.at(2);
        const QString alt = u.ablage(v2);
        QFile f(v2);
        QVERIFY(f.open(QIODevice::Append));
        f.write("mehr");
        // Closing flushes the appended text before the size is read again. v02 had 3 bytes and now
        // has 7, so its preview name differs even if the time stamp were the same.
        f.close();
        QVERIFY(u.ablage(v2) != alt);
    }

    // 4096 identical bytes make no video: the reader is asked once, gives up, and the label keeps
    // its word. Neither memory nor the preview folder may receive anything from the failed
    // attempt.
    void keinBild()
    {
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString video = u.pfad(QStringLiteral("kaputt.mp4"));
        TestMedien::dateiSchreiben(video, QByteArray(4096, '\x01'));
        u.ansicht().vorschauZeitenSetzen(10, 300);
        QSignalSpy quellen(u.leser(), &Standbildleser::angefordert);
        u.auswaehlen(video);
        QTRY_COMPARE_WITH_TIMEOUT(geoeffnet(quellen), 1, 5000);
        // Given up: the reader stopped and let go.
        QTRY_VERIFY_WITH_TIMEOUT(!u.leser()->laeuft(), 5000);
        QCOMPARE(u.bild()->text(), QStringLiteral("Video"));
        QVERIFY(u.bild()->pixmap().isNull());
        QVERIFY(!u.ansicht().vorschauImSpeicher(video));
        QVERIFY(QDir(u.vorschauen).entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
    }

    void ohneOrdner()
    {
        // Without a preview folder stills stay in memory only.
        TestDatenbank t;
        QVERIFY(t.offen());
        // Built by hand, since Umgebung passes a preview folder to its view.
        DateisystemBrowserView v(&t.db(), QString(), nullptr);
        QVERIFY(!v.vorschauImSpeicher(QStringLiteral("/x.mp4")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstBrowserVorschau)
#include "tst_browservorschau.moc"
