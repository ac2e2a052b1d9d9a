// The file-system browser inside the control window on a desktop of two
// screens: a never-imported picture goes live on the projector with the live
// marker and no catalogue row, a video brings up the player page whose
// controls reach the output, STOP brings the standard state and the preview
// back, and stills land beside the database.
#include "media/dateisystembrowserview.h"
#include "media/livemarkierung.h"
#include "media/vorschauablage.h"
#include "output/displaywindow.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"
#include "support/sqlsonde.h"

#include "../media/testmedien.h"
#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace Steuerzentraletest;

// One test drives a single window through a whole session, so each stage starts from what the one
// before it left behind: first the picture, then the clip, then the player controls, then STOP.
// The output window, the live marker and the catalogue are read after the stages, which ties what
// the browser shows to what the projector does. Without ffmpeg only the picture stage runs.
class TstDurchsuchenAnbindung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The default QSettings constructor finds its store through these two names, so they have
        // to be set before the clear. Otherwise the clear would hit a different store.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_durchsuchenanbindung"));
        QSettings().clear();
    }

    void ohneImportLive()
    {
        // Declared before the window, which gets pointers into it. Locals are destroyed in reverse
        // order, so the database, importer and model outlive the window.
        Laufzeug z;
        QVERIFY(z.t.offen());
        // The target screen is stored in the database before the window is built. Nothing in this
        // test picks a screen by hand, yet the output is later expected on the projector.
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        QVERIFY(z.t->einstellungBildschirmGespeicherterNameSetzen(Anzeigetest::beamer));
        DialogWaechter waechter;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        DisplayWindow* ausgabe = ausgabefenster();
        auto* browser = fenster.findChild<DateisystemBrowserView*>();
        QVERIFY(browser);
        auto* reiter = fenster.findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        reiter->setCurrentWidget(browser);
        QCOMPARE(browser->objectName(), QStringLiteral("durchsuchen"));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        QTemporaryDir ordner;
        const QString rot = ordner.filePath(QStringLiteral("rot.png"));
        QImage bild(320, 180, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(rot));
        auto* baum = browser->findChild<QTreeView*>(QStringLiteral("dateisystemBaum"));
        auto* modell = qobject_cast<QFileSystemModel*>(baum->model());

        // Emitting the signal directly spares the test from scrolling to the row and hitting it
        // with the mouse. The model finds the index from the path alone.
        emit baum->doubleClicked(modell->index(rot));
        QVERIFY(ausgabe->isVisible());
        QCOMPARE(ausgabe->screen(), bildschirm(Anzeigetest::beamer));
        // The picture is one plain colour, so a single pixel is enough to recognise it. The check
        // polls because painting may come after the window is shown.
        QTRY_COMPARE(ausgabe->grab().toImage().pixelColor(640, 360), QColor(Qt::red));
        QCOMPARE(fenster.findChild<LiveMarkierung*>()->pfad(), rot);
        // COUNT(*) yields a row even for an empty table, so the expected list holds one "0" and is
        // not empty.
        QCOMPARE(SqlSonde(z.t.pfad()).liste(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")),
                 QStringList{QStringLiteral("0")});

        // The skip leaves the function here, after the picture checks above have already run.
        if (!TestMedien::ffmpegVorhanden())
            QSKIP("ffmpeg fehlt");
        const QString clip = ordner.filePath(QStringLiteral("Anfang.mp4"));
        // Long enough that it is still playing while the controls are checked,
        // however slowly the machine (or an instrumented build) runs.
        QVERIFY(TestMedien::farbVideoSchreiben(clip, 60));
        auto* stapel = browser->findChild<QStackedWidget*>(QStringLiteral("seitenStapel"));

        // Stills land beside the database file.
        baum->setCurrentIndex(modell->index(clip));
        // The path of the still is worked out from the modification time and size of the clip, so
        // this must be read after the clip is completely written.
        const QFileInfo info(clip);
        const QString still = Vorschauablage::pfadFuer(
                QFileInfo(z.t.pfad()).absoluteDir().filePath(QStringLiteral("vorschauen")), clip,
                info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(), info.size());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(still), 60000);

        emit baum->doubleClicked(modell->index(clip));
        // Index 1 of the stack is the player page, index 0 the preview that STOP returns to.
        QTRY_COMPARE_WITH_TIMEOUT(stapel->currentIndex(), 1, 60000);
        QCOMPARE(browser->findChild<QLabel*>(QStringLiteral("titelLabel"))->text(), QStringLiteral("Anfang.mp4"));
        QVERIFY(browser->findChild<QLabel*>(QStringLiteral("restzeitLabel"))->text().startsWith(QLatin1Char('-')));
        QCOMPARE(fenster.findChild<LiveMarkierung*>()->pfad(), clip);

        // The controls reach the output and the playback panel.
        auto* playPause = browser->findChild<QPushButton*>(QStringLiteral("playerPlayPause"));
        // The caption names what the next click will do, so "Pause" means the clip is playing.
        QCOMPARE(playPause->text(), QStringLiteral("Pause"));
        playPause->click();
        QCOMPARE(playPause->text(), QStringLiteral("Fortsetzen"));
        playPause->click();
        QCOMPARE(playPause->text(), QStringLiteral("Pause"));
        browser->findChild<QPushButton*>(QStringLiteral("playerLoop"))->click();
        QVERIFY(ausgabe->wiederholt(Wiedergabeherkunft::Durchsuchen));
        browser->findChild<QSlider*>(QStringLiteral("playerLautstaerke"))->setValue(35);
        bool panelFolgt = false;
        // The slider in the panel is recognised by its range up to 100 and the value 35 just set
        // in the browser. One match among all its sliders is enough.
        for (QSlider* s : fenster.findChild<WiedergabeSteuerungView*>()->findChildren<QSlider*>())
            panelFolgt = panelFolgt || (s->maximum() == 100 && s->value() == 35);
        QVERIFY(panelFolgt);

        // STOP: the standard state, the marker gone, the preview back.
        browser->findChild<QPushButton*>(QStringLiteral("playerStop"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(stapel->currentIndex(), 0, 5000);
        QVERIFY(fenster.findChild<LiveMarkierung*>()->pfad().isEmpty());
        // The button can still be read although the preview is in front again, as the stack only
        // switches pages.
        QCOMPARE(playPause->text(), QStringLiteral("Fortsetzen"));
        QCOMPARE(SqlSonde(z.t.pfad()).liste(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")),
                 QStringList{QStringLiteral("0")});
    }

    void cleanupTestCase() { QSettings().clear(); }
};

int main(int argc, char** argv)
{
    // The screens must be arranged before QApplication is constructed, because Qt loads its
    // platform plugin there. That is why the test has its own main. The folder is declared first
    // and so outlives the application.
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstDurchsuchenAnbindung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_durchsuchenanbindung.moc"
