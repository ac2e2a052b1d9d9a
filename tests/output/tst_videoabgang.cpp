// Every way a clip leaves the output window gives its pipeline back: the
// pipeline, its picture sink and its sound sink are finalized, as GStreamer
// tells through weak references. A pipeline kept alive keeps its decoded
// frames and its threads; a clip taken live after another, an evening long,
// adds up to gigabytes.
#include "output/displaywindow.h"
#include "output/medienrahmen.h"
#include "output/medienspieler.h"

#include "anzeigetestmittel.h"
#include "pipelinewache.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Anzeigetest;

namespace {

// How the clip leaves the output.
enum class Abgang {
    NaechsterClip,
    Stopp,
    Schwarz,
    BlackscreenDannNaechster,
    Notfall,
    Ende,
    Fehler,
    WiederholungEin,
    WiederholungAus,
};

// Pass beginnings of a repeating clip, as the window logs them.
int passEnden = 0;
QtMessageHandler vorherigerHandler = nullptr;

void protokollMitschreiben(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (text.startsWith(QLatin1String("[LMV] Anzeigefenster: Medienende erreicht")))
        ++passEnden;
    if (vorherigerHandler)
        vorherigerHandler(typ, kontext, text);
}

} // namespace

Q_DECLARE_METATYPE(Abgang)

class TstVideoabgang : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString lang, zweiter, kurz, bild;

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    static QString seite(const DisplayWindow& w)
    {
        return w.findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }

    // The parts of the pipelines [von, bis) still alive, for a message.
    static QString lebend(const Pipelinewache& wache, int von, int bis)
    {
        return wache.lebend(von, bis).join(QLatin1String("; "));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY(bildschirm(bedienplatz));
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: keine Testclips");
        vorherigerHandler = qInstallMessageHandler(protokollMitschreiben);
        lang = pfad(QStringLiteral("lang.mp4"));
        QVERIFY(farbclip(lang, QStringLiteral("blue"), 20));
        zweiter = pfad(QStringLiteral("zweiter.mp4"));
        QVERIFY(farbclip(zweiter, QStringLiteral("green"), 20));
        kurz = pfad(QStringLiteral("kurz.mp4"));
        QVERIFY(farbclip(kurz, QStringLiteral("red"), 1.5));
        bild = pfad(QStringLiteral("bild.png"));
        QVERIFY(viertelbildSchreiben(bild, QSize(160, 90), {Qt::red, Qt::green, Qt::blue, Qt::yellow}));
        // The window never waits for the framework's set-up; the test does.
        QVERIFY(Medienrahmen::abwarten());
    }

    void jederAbgangGibtDiePipelineFrei_data()
    {
        QTest::addColumn<Abgang>("abgang");
        QTest::newRow("naechster Clip") << Abgang::NaechsterClip;
        QTest::newRow("Esc") << Abgang::Stopp;
        QTest::newRow("schwarz") << Abgang::Schwarz;
        QTest::newRow("Blackscreen, dann der naechste Clip") << Abgang::BlackscreenDannNaechster;
        QTest::newRow("Notfall") << Abgang::Notfall;
        QTest::newRow("Ende des Clips") << Abgang::Ende;
        QTest::newRow("Fehler") << Abgang::Fehler;
        QTest::newRow("Wiederholung eingeschaltet") << Abgang::WiederholungEin;
        QTest::newRow("Wiederholung ausgeschaltet") << Abgang::WiederholungAus;
    }

    void jederAbgangGibtDiePipelineFrei()
    {
        QFETCH(Abgang, abgang);
        passEnden = 0;
        Pipelinewache wache;
        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.hintergrundSetzen(medienobjekt(Medientyp::Standbild, bild));
        QSignalSpy ende(&w, &DisplayWindow::inhaltBeendet);
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        const bool wiederholung = abgang == Abgang::WiederholungEin || abgang == Abgang::WiederholungAus;
        w.wiederholenSetzen(abgang == Abgang::WiederholungAus, Wiedergabeherkunft::Bibliothek);
        QSignalSpy wiederholt(&w, &DisplayWindow::wiedergabeWiederholt);
        const QString clip = abgang == Abgang::Ende || wiederholung ? kurz : lang;
        w.medienobjektAnzeigen(medienobjekt(Medientyp::Video, clip), 0,
                               wiederholung ? Wiedergabeherkunft::Bibliothek : Wiedergabeherkunft::Playlist);
        // Live: its first frame is on the projector and it plays.
        QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabeAktiv() && w.wiedergabePositionMs() > 100, 30000);
        QVERIFY(wache.gebaut() >= 1);
        QVERIFY(wache.vollstaendig(wache.gebaut()));
        // Every pipeline made so far is the clip's own (a second try too).
        int alt = wache.gebaut();

        switch (abgang) {
        case Abgang::NaechsterClip:
            w.medienobjektAnzeigen(medienobjekt(Medientyp::Video, zweiter), 0, Wiedergabeherkunft::Playlist);
            QTRY_VERIFY_WITH_TIMEOUT(wache.gebaut() > alt && w.wiedergabePositionMs() > 100, 30000);
            break;
        case Abgang::Stopp:
            w.wiedergabeStoppen();
            QVERIFY(w.zeigtStandardzustand());
            break;
        case Abgang::Schwarz:
            w.schwarzSchalten();
            QCOMPARE(seite(w), QStringLiteral("inhaltsLabel"));
            break;
        case Abgang::BlackscreenDannNaechster:
            w.blackScreenUmschalten();
            QVERIFY(w.blackScreenAktiv());
            w.medienobjektAnzeigen(medienobjekt(Medientyp::Video, zweiter), 0, Wiedergabeherkunft::Playlist);
            QTRY_VERIFY_WITH_TIMEOUT(wache.gebaut() > alt, 30000);
            QVERIFY(w.blackScreenAktiv());
            break;
        case Abgang::Notfall:
            w.notfallUmschalten(medienobjekt(Medientyp::Standbild, bild));
            QVERIFY(w.notfallAktiv());
            break;
        case Abgang::Fehler:
            // The stream breaks; tried once more, it breaks again.
            QVERIFY(wache.fehlerMelden(alt - 1));
            QVERIFY(!wiederholt.isEmpty() || wiederholt.wait(30000));
            QTRY_VERIFY_WITH_TIMEOUT(wache.gebaut() > alt && w.wiedergabeAktiv(), 30000);
            QVERIFY(wache.fehlerMelden(wache.gebaut() - 1));
            QVERIFY(!fehlschlag.isEmpty() || fehlschlag.wait(30000));
            QVERIFY(!ende.isEmpty() || ende.wait(30000));
            QTRY_VERIFY_WITH_TIMEOUT(w.zeigtStandardzustand(), 30000);
            alt = wache.gebaut();
            break;
        case Abgang::Ende:
            // The end ends the content by itself; the background comes
            // back after it.
            QVERIFY(!ende.isEmpty() || ende.wait(30000));
            QTRY_VERIFY_WITH_TIMEOUT(w.zeigtStandardzustand(), 30000);
            break;
        case Abgang::WiederholungEin: {
            // Switched on while the first pass plays: the clip goes on
            // into a second pass, played from its start.
            w.wiederholenSetzen(true, Wiedergabeherkunft::Bibliothek);
            QTRY_VERIFY_WITH_TIMEOUT(passEnden > 0, 30000);
            passEnden = 0;
            QTRY_VERIFY_WITH_TIMEOUT(w.wiedergabePositionMs() > 100 && w.wiedergabePositionMs() < 1000, 30000);
            QCOMPARE(ende.count(), 0);
            // The pipeline that plays the second pass stays; every one
            // before it goes.
            alt = wache.gebaut() - 1;
            break;
        }
        case Abgang::WiederholungAus:
            QTRY_VERIFY_WITH_TIMEOUT(passEnden > 0, 30000);
            passEnden = 0;
            w.wiederholenSetzen(false, Wiedergabeherkunft::Bibliothek);
            QVERIFY(!ende.isEmpty() || ende.wait(30000));
            QTRY_VERIFY_WITH_TIMEOUT(w.zeigtStandardzustand(), 30000);
            break;
        }
        QTRY_VERIFY2_WITH_TIMEOUT(wache.lebend(0, alt).isEmpty(), qPrintable(lebend(wache, 0, alt)), 30000);
        QVERIFY(wache.vollstaendig(wache.gebaut()));

        if (abgang == Abgang::Notfall)
            w.notfallUmschalten(medienobjekt(Medientyp::Standbild, bild));
        if (abgang == Abgang::BlackscreenDannNaechster)
            w.blackScreenUmschalten();
        // Whatever came after goes as well once the output is cleared.
        w.leeren();
        QTRY_VERIFY2_WITH_TIMEOUT(wache.lebend(0, wache.gebaut()).isEmpty(),
                                  qPrintable(lebend(wache, 0, wache.gebaut())), 30000);
        passEnden = 0;
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstVideoabgang test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videoabgang.moc"
