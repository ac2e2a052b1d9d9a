// Soak run of playlist playback: a looping playlist of short pictures as a
// long day of services would play it (100,000 changes of 2.88 s each, about
// 80 hours), on a clock running 2,880 times faster, so that every change takes
// about a millisecond of the clock. Prints the working set at the start,
// after the first round, after the warm-up and every 10,000 changes, and the
// growth after the warm-up (target: below 1 %); fails when the playback stops
// by itself. An optional first argument sets the number of changes. Every
// change writes the playback log to the database file: on a busy disk a run
// is bound by its syncs, and TMPDIR on a RAM disk (/dev/shm) shortens it
// without changing what the process holds. Runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include "app/arbeitsspeicher.h"
#include "database/database.h"
#include "output/displaywindow.h"
#include "app/programmstart.h"
#include "playlist/playbackcontroller.h"

#include "benchhilfe.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace {

constexpr int bilderAnzahl = 24;
constexpr double anzeigedauerSekunden = 2.88;
constexpr int zeitraffer = 2880;
// Never waits for ever: a run that takes this long is reported as hung,
// at least 15 minutes and 40 ms a change.
constexpr qint64 mindestHoechstdauerMs = 15 * 60 * 1000;
constexpr qint64 hoechstdauerJeWechselMs = 40;
// The changes after which the heap has settled: the first round, the first
// emptying of the database's page cache and the allocator's first reuse.
constexpr int aufwaermWechsel = 5000;
constexpr int zwischenstandAlle = 10000;

class SchnelleAnzeige : public DisplayWindow
{
public:
    using DisplayWindow::zeitrafferSetzen;
};

bool bildSchreiben(const QString& pfad, int nummer)
{
    QImage bild(1280, 720, QImage::Format_RGB32);
    bild.fill(QColor::fromHsv((nummer * 37) % 360, 160, 200));
    QPainter p(&bild);
    p.setPen(Qt::white);
    QFont schrift = p.font();
    schrift.setPixelSize(120);
    p.setFont(schrift);
    p.drawText(bild.rect(), Qt::AlignCenter, QString::number(nummer + 1));
    p.end();
    return bild.save(pfad, "JPEG", 85);
}

double megabyte(qint64 kb)
{
    return kb / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment the program itself sets up before its application object.
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    // Every decision of the engine is an info line; ten thousand of them
    // would bury the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    const int wechselZiel = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;
    const qint64 hoechstdauerMs = qMax(mindestHoechstdauerMs, wechselZiel * hoechstdauerJeWechselMs);

    QTemporaryDir ordner;
    Database db(QDir(ordner.path()).filePath(QStringLiteral("vesperon.sqlite3")));
    QString fehler;
    if (!ordner.isValid() || !db.oeffnen(&fehler)) {
        std::fprintf(stderr, "Datenbank: %s\n", qPrintable(fehler));
        return 1;
    }

    const int playlist = db.playlistErstellen(QStringLiteral("Dauerlauf"));
    for (int i = 0; i < bilderAnzahl; ++i) {
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("bild%1.jpg").arg(i));
        if (!bildSchreiben(pfad, i)) {
            std::fprintf(stderr, "Bild %d konnte nicht geschrieben werden\n", i);
            return 1;
        }
        MediaObject o;
        o.medientyp = Medientyp::Standbild;
        o.titel = QStringLiteral("Bild %1").arg(i + 1);
        o.dateipfad = pfad;
        const int eintrag = db.playlistEintragHinzufuegen(playlist, db.medienobjektEinfuegen(o));
        GESCHRIEBEN(db.playlistEintragAnzeigedauerSetzen(eintrag, anzeigedauerSekunden));
    }
    GESCHRIEBEN(db.playlistAutomatischeWiedergabeSetzen(playlist, true));
    GESCHRIEBEN(db.playlistLoopSetzen(playlist, true));

    SchnelleAnzeige anzeige;
    SchnelleAnzeige::zeitrafferSetzen(zeitraffer);
    anzeige.resize(1280, 720);
    anzeige.show();

    PlaybackController controller(&db, &anzeige);
    controller.playlistSetzen(playlist);

    int wechsel = 0;
    bool vonSelbstGestoppt = false;
    qint64 nachErsterRunde = 0;
    qint64 nachAufwaermen = 0;
    QList<std::pair<int, qint64>> zwischenstaende;
    QImage letztesBild;
    qint64 ende = -1;
    const qint64 anfang = arbeitsspeicherKb();
    QObject::connect(&controller, &PlaybackController::aktuellerEintragGeaendert, &app, [&](int position) {
        if (position < 0)
            return;
        ++wechsel;
        if (wechsel == bilderAnzahl)
            nachErsterRunde = arbeitsspeicherKb();
        if (wechsel == aufwaermWechsel)
            nachAufwaermen = arbeitsspeicherKb();
        if (wechsel % zwischenstandAlle == 0)
            zwischenstaende.append({wechsel, arbeitsspeicherKb()});
        if (wechsel == wechselZiel) {
            // Quitting closes the output window: its picture is taken first,
            // once the change has been shown.
            QTimer::singleShot(0, &app, [&] {
                // The last memory figure is the run's, not the check's.
                ende = arbeitsspeicherKb();
                letztesBild = anzeige.grab().toImage();
                app.quit();
            });
        }
    });
    QObject::connect(&controller, &PlaybackController::zustandGeaendert, &app,
                     [&](PlaybackController::Zustand zustand) {
                         if (zustand == PlaybackController::Gestoppt) {
                             vonSelbstGestoppt = true;
                             app.quit();
                         }
                     });
    bool haengt = false;
    QTimer::singleShot(static_cast<int>(hoechstdauerMs), &app, [&] {
        haengt = true;
        app.quit();
    });

    QElapsedTimer uhr;
    uhr.start();
    controller.starten();
    app.exec();
    const qint64 laufzeit = uhr.elapsed();
    // The memory figures count only for a run that really showed its
    // pictures: the output held the last one, a coloured surface without
    // black, at the end. No single frame is timed here, so the window's
    // own drawing of it is checked.
    if (!vonSelbstGestoppt && !haengt)
        bildVerlangen("Dauerlauf", letztesBild, 0.9, Qt::black);
    if (ende < 0)
        ende = arbeitsspeicherKb();

    std::printf("Wechsel: %d von %d in %.1f s (simuliert %.1f h)\n", wechsel, wechselZiel, laufzeit / 1000.0,
                wechsel * anzeigedauerSekunden / 3600.0);
    std::printf("Arbeitsspeicher Anfang:            %8.1f MB\n", megabyte(anfang));
    std::printf("Arbeitsspeicher nach erster Runde: %8.1f MB\n", megabyte(nachErsterRunde));
    if (nachAufwaermen > 0)
        std::printf("Arbeitsspeicher nach %6d Wechs.: %8.1f MB\n", aufwaermWechsel, megabyte(nachAufwaermen));
    for (const auto& [nach, kb] : std::as_const(zwischenstaende))
        std::printf("Arbeitsspeicher nach %6d Wechs.: %8.1f MB\n", nach, megabyte(kb));
    std::printf("Arbeitsspeicher Ende:              %8.1f MB\n", megabyte(ende));
    if (nachAufwaermen > 0)
        std::printf("Zuwachs nach dem Aufwaermen:       %8.2f %% (Ziel: unter 1 %%)\n",
                    100.0 * (ende - nachAufwaermen) / nachAufwaermen);
    if (nachErsterRunde > 0)
        std::printf("Zuwachs seit der ersten Runde:     %8.2f %%\n", 100.0 * (ende - nachErsterRunde) / nachErsterRunde);
    if (anfang > 0)
        std::printf("Zuwachs seit dem Anfang:           %8.2f %%\n", 100.0 * (ende - anfang) / anfang);

    if (vonSelbstGestoppt) {
        std::printf("FEHLER: die Wiedergabe hat nach %d Wechseln von selbst angehalten\n", wechsel);
        return 1;
    }
    if (haengt) {
        std::printf("FEHLER: nach %lld s noch nicht fertig\n", static_cast<long long>(hoechstdauerMs / 1000));
        return 2;
    }
    controller.stoppen();
    return 0;
}
