// What the output is asked for while the media framework still sets itself
// up on its worker (seconds on a fresh profile, longer under load): the
// window never waits for the set-up. A camera and the background video of
// the standard state are put off and come once the set-up is over, unless
// other content came first; until then the page stays as it was. Runs in a
// process of its own: nothing in it may have touched the framework before.
#include "output/displaywindow.h"
#include "output/medienrahmen.h"
#include "output/medienspieler.h"

#include "anzeigetestmittel.h"
#include "support/gangprobe.h"
#include "support/testclips.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Anzeigetest;

namespace {

QString seite(const DisplayWindow& w)
{
    return w.findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
}

} // namespace

class TstRahmenaufschub : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;

private slots:
    void aufgeschobenStattGewartet()
    {
        QVERIFY(!Medienrahmen::eingerichtet());
        const QString clip = ordner.filePath(QStringLiteral("hintergrund.mp4"));
        Testclips::Klipp klipp;
        klipp.sekunden = 1.0;
        if (!Testclips::schreiben(clip, klipp))
            QSKIP("ffmpeg mit libx264 fehlt");
        auto frei = std::make_shared<QSemaphore>();
        Medienrahmen::vorDemStartSetzen([frei] { frei->acquire(); });
        {
            DisplayWindow w;
            w.aufBildschirmAnzeigen(bildschirm(beamer));
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QSignalSpy kameraFehler(&w, &DisplayWindow::liveQuelleFehlgeschlagen);
            Gangprobe gang(&w);
            w.medienVorbereiten();

            // A camera asked for during the set-up: no failure while it runs.
            w.liveQuelleAnzeigen(QStringLiteral("keine-kamera"), false, QStringLiteral("Kanzel"));
            gang.einreihen(1);
            QTRY_COMPARE(gang.abgearbeitet, QList<int>{1});
            QVERIFY(!Medienrahmen::bereit());
            QCOMPARE(kameraFehler.count(), 0);

            // The standard state with a video behind it, asked for after the
            // camera: the camera is dropped, the page stays black meanwhile.
            MediaObject hintergrund;
            hintergrund.medientyp = Medientyp::Video;
            hintergrund.dateipfad = clip;
            w.hintergrundSetzen(hintergrund);
            w.standardzustandAnzeigen();
            gang.einreihen(2);
            QTRY_COMPARE(gang.abgearbeitet, (QList<int>{1, 2}));
            QVERIFY(!w.medienBereitgestellt());
            QCOMPARE(seite(w), QStringLiteral("inhaltsLabel"));

            // Once the set-up is over the background video plays on its page;
            // the camera asked for before it never comes.
            frei->release();
            QTRY_VERIFY_WITH_TIMEOUT(w.medienBereitgestellt(), 120000);
            QTRY_COMPARE_WITH_TIMEOUT(seite(w), QStringLiteral("hintergrundVideo"), 30000);
            auto* spieler = w.findChild<Medienspieler*>(QStringLiteral("hintergrundPlayer"));
            QVERIFY(spieler);
            QCOMPARE(spieler->source().toLocalFile(), clip);
            QCOMPARE(kameraFehler.count(), 0);

            // A camera asked for now is looked for at once: there is none.
            w.liveQuelleAnzeigen(QStringLiteral("keine-kamera"), false, QStringLiteral("Kanzel"));
            QCOMPARE(kameraFehler.count(), 1);
            QCOMPARE(kameraFehler.at(0).at(1).toString(), QStringLiteral("Gerät ist nicht angeschlossen."));
            w.wiedergabeStoppen();
        }
        Medienrahmen::vorDemStartSetzen({});
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstRahmenaufschub test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rahmenaufschub.moc"
