// Measures the appointment views of the output window: the time from
// `kalenderEventAnzeigen` to the painted slide at 1920 x 1080 (target below
// 50 ms), building a tile overview of 200 appointments with frosted glass on
// a 3840 x 2160 window (target below 300 ms) and one of 30 appointments at
// the calendar size 24 on 1920 x 1080 (target below 50 ms), and day tiles
// of busy days next to plain tiles (target below 30 ms). Runs on its own
// offscreen desktop of two screens unless QT_QPA_PLATFORM says otherwise.
// An optional argument sets the number of runs per figure (for a run under
// callgrind, whose instruction counts hold also on a busy machine).
#include "app/programmstart.h"
#include "calendar/terminkachel.h"
#include "output/displaywindow.h"

#include "support/benchhilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

int durchlaeufe = 20;

void warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

KalenderEreignisInfo termin(int n)
{
    KalenderEreignisInfo e;
    e.id = n + 1;
    e.titel = QStringLiteral("Gemeindeabend mit Bericht aus der Mission %1").arg(n);
    e.startZeitpunkt = QDateTime(QDate(2026, 9, 6).addDays(n / 3), QTime(10 + n % 3, 30));
    e.endeZeitpunkt = e.startZeitpunkt.addSecs(5400);
    e.ort = QStringLiteral("Gemeindehaus");
    e.beschreibung = QStringLiteral("Mit Kaffee und Kuchen\nFür alle Generationen\nAnmeldung am Eingang");
    e.kategorie = n % 2 ? QStringLiteral("Gemeinde") : QStringLiteral("Jugend");
    return e;
}

void folieMessen(QScreen* bildschirm)
{
    DisplayWindow w;
    w.aufBildschirmAnzeigen(bildschirm);
    warten(400);
    QWidget* seite = w.findChild<QWidget*>(QStringLiteral("kalenderSeite"));
    Malmelder melder;
    seite->installEventFilter(&melder);
    const KalenderEreignisInfo e = termin(0);
    const Messung m = messen(
        [&] {
            melder.gemalt = false;
            w.kalenderEventAnzeigen(e, -1);
            QElapsedTimer uhr;
            uhr.start();
            while (!melder.gemalt && uhr.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        },
        durchlaeufe, [&] {
            QCoreApplication::processEvents();
            // The timed frame holds the appointment's text (white on black,
            // at the calendar size: a few lines cover well over 0.3 %).
            if (!melder.gemalt)
                messungVerwerfen("Terminfolie", QStringLiteral("die Folie wurde nicht gezeichnet"));
            bildVerlangen("Terminfolie", gezeigtesBild(seite), 0.003, Qt::black);
        });
    ausgeben("Terminfolie bis gemalt (< 50 ms)", m, 44, 1, QStringLiteral(", %1x%2").arg(w.width()).arg(w.height()));
    seite->removeEventFilter(&melder);
}

void kachelnMessen(QScreen* bildschirm, int anzahl, const char* was)
{
    DisplayWindow w;
    w.aufBildschirmAnzeigen(bildschirm);
    warten(400);
    w.kalenderHintergrundSetzen(QStringLiteral("farbe"), QColor(40, 60, 90), MediaObject());
    KalenderAnzeigeEinstellungen k;
    k.darstellung = QStringLiteral("kacheln");
    k.kachelMilchglas = true;
    k.kachelDeckkraft = 60;
    w.kalenderKachelEinstellungenSetzen(k);
    QList<KalenderEreignisInfo> liste;
    for (int i = 0; i < anzahl; ++i)
        liste << termin(i);
    QWidget* seite = w.findChild<QWidget*>(QStringLiteral("kalenderSeite"));
    const Messung m = messen([&] { w.kalenderUebersichtAnzeigen(liste, -1); }, durchlaeufe, [&] {
        QCoreApplication::processEvents();
        // The built overview is what the next frame shows: its tiles and
        // their text stand out from the page's colour.
        bildVerlangen(was, gezeigtesBild(seite), 0.05, QColor(40, 60, 90));
    });
    ausgeben(was, m, 44, 1, QStringLiteral(", %1x%2").arg(w.width()).arg(w.height()));
}

// An appointment of a busy week: twenty a day, every forty minutes from
// seven o'clock, each with a place and a description of two lines.
KalenderEreignisInfo tagesTermin(int n)
{
    KalenderEreignisInfo e = termin(n);
    e.startZeitpunkt = QDateTime(QDate(2026, 9, 6).addDays(n / 20), QTime(7, 0).addSecs(n % 20 * 2400));
    e.endeZeitpunkt = e.startZeitpunkt.addSecs(2100);
    e.beschreibung = QStringLiteral("Mit Kaffee und Kuchen\nAnmeldung am Eingang");
    return e;
}

// Day tiles of busy days (the per-day setting at its largest) next to plain
// tiles of the same appointments, at the calendar sizes 24 and 128 on
// 1920 x 1080; both within the plain tiles' goal of 30 ms. Every timed
// overview must hold tiles, and the last one is painted and must show a
// tile's surface. False when a frame was missing.
bool tageskachelnMessen(QScreen* bildschirm)
{
    DisplayWindow w;
    w.aufBildschirmAnzeigen(bildschirm);
    warten(400);
    QWidget* seite = w.findChild<QWidget*>(QStringLiteral("kalenderSeite"));
    bool allesDa = true;
    for (int groesse : {24, 128}) {
        w.kalenderSchriftEinstellungenSetzen(groesse, QString());
        for (int anzahl : {200, 500, 1000}) {
            QList<KalenderEreignisInfo> liste;
            for (int i = 0; i < anzahl; ++i)
                liste << tagesTermin(i);
            for (const bool nachTag : {false, true}) {
                KalenderAnzeigeEinstellungen k;
                k.darstellung = QStringLiteral("kacheln");
                k.kachelGruppierung = nachTag ? QStringLiteral("tag") : QStringLiteral("keine");
                k.kachelTermineJeTag = 20;
                w.kalenderKachelEinstellungenSetzen(k);
                int ohneKachel = 0;
                const Messung m = messen([&] { w.kalenderUebersichtAnzeigen(liste, -1); }, durchlaeufe, [&] {
                    if (seite->findChildren<Terminkachel*>().isEmpty())
                        ++ohneKachel;
                    QCoreApplication::processEvents();
                });
                // The surface of the default tiles is white; the page is black.
                const QImage bild = seite->grab().toImage();
                bool flaeche = false;
                for (int y = 0; y < bild.height() && !flaeche; y += 4) {
                    for (int x = 0; x < bild.width() && !flaeche; x += 4)
                        flaeche = bild.pixelColor(x, y) == QColor(Qt::white);
                }
                const QString was = QStringLiteral("%1 Termine, %2, %3 px (< 30 ms)")
                                            .arg(anzahl)
                                            .arg(nachTag ? QStringLiteral("Tageskacheln") : QStringLiteral("Kacheln"))
                                            .arg(groesse);
                ausgeben(qPrintable(was), m, 44, 1,
                         QStringLiteral(", %1x%2, %3 Kacheln")
                                 .arg(w.width())
                                 .arg(w.height())
                                 .arg(seite->findChildren<Terminkachel*>().size()));
                if (ohneKachel > 0 || !flaeche) {
                    std::printf("FEHLER: %d von %d Durchlaeufen ohne Kachel, Flaeche %s\n", ohneKachel, durchlaeufe,
                                flaeche ? "gemalt" : "fehlt");
                    allesDa = false;
                }
            }
        }
    }
    return allesDa;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    if (!offscreenBildschirmeEinrichten(ordner.path(), {{"HD", 1920, 1080}, {"UHD", 3840, 2160}}))
        return 1;
    // The environment the program itself sets up before its application object.
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    const QList<QScreen*> bildschirme = QGuiApplication::screens();
    QScreen* hd = bildschirme.value(0);
    QScreen* uhd = bildschirme.value(1, hd);
    if (!hd)
        return 1;

    if (argc > 1)
        durchlaeufe = qMax(1, QString::fromLocal8Bit(argv[1]).toInt());
    std::printf("%d Laeufe je Messung\n", durchlaeufe);
    folieMessen(hd);
    kachelnMessen(uhd, 200, "200 Terminkacheln mit Milchglas (< 300 ms)");
    kachelnMessen(hd, 30, "30 Terminkacheln mit Milchglas (< 50 ms)");
    return tageskachelnMessen(hd) ? 0 : 1;
}
