#include "output/displaywindow.h"
#include "output/uebergangsoverlay.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Anzeigetest;

namespace {

const QColor rot(255, 0, 0), blau(0, 0, 255), gruen(0, 255, 0);

QPixmap flaeche(const QSize& groesse, const QColor& farbe)
{
    QPixmap p(groesse);
    p.fill(farbe);
    return p;
}

// One frame of the overlay over a green ground, so that what the overlay
// leaves transparent reads as green.
QImage bildBei(UebergangsOverlay& o, double p)
{
    o.fortschrittSetzen(p);
    QImage bild(o.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(gruen);
    o.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

QString farbtext(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

UebergangsOverlay* overlayVon(DisplayWindow& w)
{
    return w.findChild<UebergangsOverlay*>(QStringLiteral("uebergangsOverlay"));
}

MediaObject standbild(const QString& pfad)
{
    MediaObject o;
    o.medientyp = Medientyp::Standbild;
    o.dateipfad = pfad;
    o.titel = QStringLiteral("Bild");
    return o;
}

// The window's own snapshot steps, as every content change runs them.
class PruefFenster : public DisplayWindow
{
public:
    using DisplayWindow::aktuellenZustandErfassen;
    using DisplayWindow::uebergangAusloesen;
};

} // namespace

class TstUebergang : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString rotBild, blauBild, video;

    void liveSchalten(DisplayWindow& w)
    {
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1920, 1080));
    }

    QString seite(DisplayWindow& w)
    {
        return w.findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        rotBild = QDir(ordner.path()).filePath(QStringLiteral("rot.png"));
        blauBild = QDir(ordner.path()).filePath(QStringLiteral("blau.png"));
        QVERIFY(viertelbildSchreiben(rotBild, QSize(192, 108), {rot, rot, rot, rot}));
        QVERIFY(viertelbildSchreiben(blauBild, QSize(192, 108), {blau, blau, blau, blau}));
        if (ffmpegVorhanden()) {
            const QString v = QDir(ordner.path()).filePath(QStringLiteral("clip.mp4"));
            QVERIFY(farbclip(v, QStringLiteral("yellow"), 2.0));
            video = v;
        }
    }

    // Frames at chosen progress values: old picture red, new picture blue,
    // on a 1920 x 1080 overlay.
    void effekteBeiFortschritt_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("richtung");
        QTest::addColumn<double>("p");
        QTest::addColumn<QList<QPoint>>("stellen");
        QTest::addColumn<QList<QColor>>("farben");

        const QColor schwarz(0, 0, 0);
        const QList<QPoint> ecken{{0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}, {960, 540}};
        QTest::newRow("dip_to_black halb") << "dip_to_black" << "links" << 0.5 << ecken
                                           << QList<QColor>(5, schwarz);
        QTest::newRow("fade halb") << "fade" << "links" << 0.5 << ecken << QList<QColor>(5, schwarz);
        QTest::newRow("fade viertel") << "fade" << "links" << 0.25 << QList<QPoint>{{960, 540}}
                                      << QList<QColor>{QColor(128, 0, 0)};
        QTest::newRow("crossfade halb") << "crossfade" << "links" << 0.5 << QList<QPoint>{{960, 540}}
                                        << QList<QColor>{QColor(128, 0, 128)};
        QTest::newRow("wipe rechts halb") << "wipe" << "rechts" << 0.5
                                          << QList<QPoint>{{0, 540}, {959, 540}, {960, 540}, {1919, 540}}
                                          << QList<QColor>{rot, rot, blau, blau};
        QTest::newRow("wipe links halb") << "wipe" << "links" << 0.5
                                         << QList<QPoint>{{0, 540}, {959, 540}, {960, 540}, {1919, 540}}
                                         << QList<QColor>{blau, blau, rot, rot};
        QTest::newRow("wipe unten halb") << "wipe" << "unten" << 0.5
                                         << QList<QPoint>{{960, 539}, {960, 540}}
                                         << QList<QColor>{rot, blau};
        for (const char* r : {"links", "rechts", "oben", "unten"})
            QTest::newRow(qPrintable(QStringLiteral("wipe %1 anfang").arg(QLatin1String(r))))
                << "wipe" << r << 0.0 << ecken << QList<QColor>(5, rot);
        QTest::newRow("wipe unbekannte richtung") << "wipe" << "diagonal" << 0.1 << ecken
                                                  << QList<QColor>(5, blau);
        QTest::newRow("slide links viertel") << "slide" << "links" << 0.25
                                             << QList<QPoint>{{0, 540}, {1439, 540}, {1440, 540}, {1919, 540}}
                                             << QList<QColor>{rot, rot, blau, blau};
        QTest::newRow("slide oben halb") << "slide" << "oben" << 0.5
                                         << QList<QPoint>{{960, 539}, {960, 540}}
                                         << QList<QColor>{rot, blau};
        QTest::newRow("blur ende") << "blur" << "links" << 1.0 << ecken << QList<QColor>(5, blau);
        QTest::newRow("blur anfang") << "blur" << "links" << 0.0 << ecken << QList<QColor>(5, rot);
        QTest::newRow("unbekannter effekt") << "zoom" << "links" << 0.5 << ecken << QList<QColor>(5, gruen);
    }

    void effekteBeiFortschritt()
    {
        QFETCH(QString, typ);
        QFETCH(QString, richtung);
        QFETCH(double, p);
        QFETCH(QList<QPoint>, stellen);
        QFETCH(QList<QColor>, farben);

        QWidget traeger;
        traeger.resize(1920, 1080);
        UebergangsOverlay o(&traeger);
        o.setGeometry(traeger.rect());
        o.uebergangStarten(flaeche(o.size(), rot), flaeche(o.size(), blau), typ, richtung, 3600000);
        QVERIFY(o.istAktiv());
        QVERIFY(o.isVisibleTo(&traeger));
        const QImage bild = bildBei(o, p);
        for (int i = 0; i < stellen.size(); ++i) {
            const QColor ist = bild.pixelColor(stellen.at(i));
            QVERIFY2(farbeNahe(ist, farben.at(i), 2),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(stellen.at(i).x()).arg(stellen.at(i).y())
                                    .arg(farbtext(ist))));
        }
    }

    void blurDunkeltDieRaenderAb()
    {
        const QPixmap weiss = flaeche(QSize(400, 300), Qt::white);
        const QImage b = UebergangsOverlay::geblurrt(weiss, 18.0).toImage();
        QCOMPARE(b.size(), QSize(400, 300));
        QVERIFY(farbeNahe(b.pixelColor(200, 150), Qt::white, 2));
        QVERIFY(b.pixelColor(0, 0).red() < 200);
        QVERIFY(UebergangsOverlay::geblurrt(QPixmap(), 18.0).isNull());
    }

    void keinStartOhneBilderOderDauer_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("vonNull");
        QTest::addColumn<int>("dauer");
        QTest::newRow("kein") << "kein" << false << 500;
        QTest::newRow("ohne altes bild") << "fade" << true << 500;
        QTest::newRow("dauer 0") << "fade" << false << 0;
    }

    void keinStartOhneBilderOderDauer()
    {
        QFETCH(QString, typ);
        QFETCH(bool, vonNull);
        QFETCH(int, dauer);
        QWidget traeger;
        traeger.resize(200, 100);
        UebergangsOverlay o(&traeger);
        o.setGeometry(traeger.rect());
        o.uebergangStarten(flaeche(o.size(), rot), flaeche(o.size(), blau), QStringLiteral("fade"),
                           QStringLiteral("links"), 3600000);
        QVERIFY(o.isVisibleTo(&traeger));
        o.uebergangStarten(vonNull ? QPixmap() : flaeche(o.size(), rot), flaeche(o.size(), blau), typ,
                           QStringLiteral("links"), dauer);
        QVERIFY(!o.isVisibleTo(&traeger));
    }

    void endeVerstecktUndGibtFrei()
    {
        QWidget traeger;
        traeger.resize(200, 100);
        UebergangsOverlay o(&traeger);
        o.uebergangStarten(flaeche(o.size(), rot), flaeche(o.size(), blau), QStringLiteral("blur"),
                           QStringLiteral("links"), 20);
        QVERIFY(o.haeltBilder());
        QTRY_VERIFY_WITH_TIMEOUT(!o.istAktiv(), 10000);
        QVERIFY(!o.isVisibleTo(&traeger));
        QVERIFY(!o.haeltBilder());
        QCOMPARE(o.aktuellerFortschritt(), 1.0);
    }

    void fensterOhneEffektSchneidetHart()
    {
        DisplayWindow w;
        liveSchalten(w);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        w.medienobjektAnzeigen(standbild(blauBild), 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(!overlayVon(w)->isVisible());
        QVERIFY(!overlayVon(w)->haeltBilder());
        QCOMPARE(overlayVon(w)->geometry(), w.rect());

        // A negative duration is kept as 0 and runs nothing either.
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), -200);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(!overlayVon(w)->isVisible());
    }

    void fensterBlendetZwischenBildern()
    {
        DisplayWindow w;
        liveSchalten(w);
        w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        UebergangsOverlay* o = overlayVon(w);
        QVERIFY(o->isVisible());
        QVERIFY(o->istAktiv());
        QCOMPARE(o->geometry(), w.rect());
        // From the black standard state to the red picture, which lies
        // underneath already.
        QVERIFY(farbeNahe(bildBei(*o, 0.0).pixelColor(960, 540), Qt::black, 2));
        QVERIFY(farbeNahe(bildBei(*o, 1.0).pixelColor(960, 540), rot, 2));

        // A new start while one runs: its old picture is the page stack (the
        // red picture in full), not the blend on screen.
        w.medienobjektAnzeigen(standbild(blauBild), 0, Wiedergabeherkunft::Bibliothek);
        QVERIFY(o->istAktiv());
        QVERIFY(farbeNahe(bildBei(*o, 0.0).pixelColor(960, 540), rot, 2));
        QVERIFY(farbeNahe(bildBei(*o, 1.0).pixelColor(960, 540), blau, 2));

        // The overlay follows the window's size.
        w.vollbildVerlassen();
        w.resize(800, 600);
        QTRY_COMPARE(o->geometry(), w.rect());
    }

    // Changes in quick succession, each while the previous transition
    // runs: every start blends from the picture before it to the new one,
    // and the pictures of the page stack come from a few kept ones instead
    // of new ones each time; a new window size gives pictures of that size.
    void schnelleWechselNutzenBehalteneBilder()
    {
        PruefFenster w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1920, 1080));
        w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        UebergangsOverlay* o = overlayVon(w);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        QSet<qint64> bilder;
        for (int i = 0; i < 12; ++i) {
            const bool zuBlau = i % 2 == 0;
            w.medienobjektAnzeigen(standbild(zuBlau ? blauBild : rotBild), 0, Wiedergabeherkunft::Bibliothek);
            QVERIFY(o->istAktiv());
            QVERIFY(farbeNahe(bildBei(*o, 0.0).pixelColor(960, 540), zuBlau ? rot : blau, 2));
            QVERIFY(farbeNahe(bildBei(*o, 1.0).pixelColor(960, 540), zuBlau ? blau : rot, 2));

            const QPixmap vorher = w.aktuellenZustandErfassen();
            QCOMPARE(vorher.size(), QSize(1920, 1080));
            QVERIFY(farbeNahe(vorher.toImage().pixelColor(960, 540), zuBlau ? blau : rot, 2));
            w.uebergangAusloesen(vorher);
            QVERIFY(farbeNahe(bildBei(*o, 0.0).pixelColor(960, 540), zuBlau ? blau : rot, 2));
            // The data behind a picture, not the count of its changes.
            if (i >= 2)
                bilder.insert(vorher.cacheKey() >> 32);
        }
        QVERIFY2(bilder.size() <= 4, qPrintable(QString::number(bilder.size())));

        w.vollbildVerlassen();
        w.resize(800, 600);
        QTRY_COMPARE(w.size(), QSize(800, 600));
        const QPixmap klein = w.aktuellenZustandErfassen();
        QCOMPARE(klein.deviceIndependentSize().toSize(), QSize(800, 600));
        QVERIFY(farbeNahe(klein.toImage().pixelColor(400, 300), rot, 2));
    }

    void bewegteBilderSchneidenHart()
    {
        if (video.isEmpty())
            QSKIP("ffmpeg fehlt: kein Testclip");
        DisplayWindow w;
        liveSchalten(w);
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 3600000);
        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        UebergangsOverlay* o = overlayVon(w);
        // Let the first blend end, so that whatever follows starts fresh.
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 10);
        w.medienobjektAnzeigen(standbild(blauBild), 0, Wiedergabeherkunft::Bibliothek);
        QTRY_VERIFY_WITH_TIMEOUT(!o->isVisible(), 10000);
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 3600000);

        MediaObject clip = standbild(video);
        clip.medientyp = Medientyp::Video;
        w.medienobjektAnzeigen(clip, 0, Wiedergabeherkunft::Bibliothek);
        QTRY_COMPARE_WITH_TIMEOUT(seite(w), QStringLiteral("videoSeite"), 10000);
        QVERIFY(!o->isVisible());

        w.medienobjektAnzeigen(standbild(rotBild), 0, Wiedergabeherkunft::Bibliothek);
        QCOMPARE(seite(w), QStringLiteral("inhaltsLabel"));
        QVERIFY(!o->isVisible());
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstUebergang test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uebergang.moc"
