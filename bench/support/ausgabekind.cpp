/*
 * Shows one clip on the output window until the input closes or the time runs out.
 * ausgabeKindLaufen() calls kindEndeEinrichten() right after creating the application object, then
 * warms up the shown window, sets the repeat switch where needed and only then puts the clip on
 * it.
 */
#include "ausgabekind.h"

#include "videohilfe.h"

#include "app/programmstart.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "output/tonpruefung.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace {

void schweigen(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void kindEndeEinrichten(QCoreApplication& app, int grenzeMs)
{
    qInstallMessageHandler(schweigen);
    auto* melder = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QObject::connect(melder, &QSocketNotifier::activated, &app, [&app, melder] {
        char puffer[64];
        // At end of input the descriptor stays readable, so the notifier would fire again and
        // again unless disabled. Bytes that do arrive are read and dropped.
        if (::read(STDIN_FILENO, puffer, sizeof puffer) <= 0) {
            melder->setEnabled(false);
            app.quit();
        }
    });
    if (grenzeMs > 0)
        QTimer::singleShot(grenzeMs, &app, &QCoreApplication::quit);
}

int ausgabeKindLaufen(int argc, char** argv, const QSize& groesse, const QString& clip, bool wiederholen,
                      int grenzeMs, int einschaltenNachMs)
{
    vorDemAnwendungsobjekt();
    QApplication app(argc, argv);
    kindEndeEinrichten(app, grenzeMs);
    // The sound check answers at once; whether sound then plays is the
    // sound server's matter.
    Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; });
    DisplayWindow w;
    w.setGeometry(QRect(QPoint(0, 0), groesse));
    w.show();
    ausgabeAufwaermen(w);
    MediaObject v;
    v.medientyp = Medientyp::Video;
    v.dateipfad = clip;
    const bool imLauf = einschaltenNachMs >= 0;
    const Wiedergabeherkunft herkunft =
            wiederholen || imLauf ? Wiedergabeherkunft::Bibliothek : Wiedergabeherkunft::Playlist;
    // For a late switch-on, repeat is set to off before the go-live. Even with 0 ms the timer
    // below fires only once exec() runs, so after the go-live.
    if (wiederholen || imLauf)
        w.wiederholenSetzen(!imLauf, herkunft);
    w.medienobjektAnzeigen(v, 0, herkunft);
    if (imLauf)
        QTimer::singleShot(einschaltenNachMs, &w, [&w, herkunft] { w.wiederholenSetzen(true, herkunft); });
    return app.exec();
}
