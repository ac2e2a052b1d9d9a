/*
 * Lets a benchmark run the whole program in a child process and drive its control window. The
 * parent starts its own executable with the child switch, through kindWerte() for one line of
 * figures or kindBegleiten() for a long run with passed-on output. In the child,
 * programmMitWache() sets the event filter before the program's main function runs; at the first
 * exposure the filter hands over the window, and the other functions then find its parts, operate
 * them and print the result. Waiting is done with the event loop running, so the program under
 * test keeps working meanwhile.
 */
#include "steuerfenster.h"

#include "antworttakt.h"
#include "app/programmstart.h"
#include "output/displaywindow.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistliste.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"
#include "videohilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QEvent>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

// Startup functions take no arguments, so the filter reaches wacheEinsetzen() through this
// pointer. It is set while programmMitWache() runs and null otherwise.
Fensterwache* eingesetzteWache = nullptr;

// Before the program's main() builds anything on the application.
void wacheEinsetzen()
{
    if (eingesetzteWache)
        qApp->installEventFilter(eingesetzteWache);
}

} // namespace

// Qt calls the function while the application object is being constructed. In the parent's own
// application the pointer is null and nothing is installed.
Q_COREAPP_STARTUP_FUNCTION(wacheEinsetzen)

bool Fensterwache::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The filter sees each event of the application, so after the first hit the search is skipped.
    // It returns false on each path, so no event is withheld from the program.
    ControlWindow* k = gezeigt ? nullptr : freigelegtesSteuerfenster(objekt, ereignis);
    if (!k)
        return false;
    // Set before fensterDa(): if that runs the event loop, the filter is entered again and must
    // not hand the window over twice.
    gezeigt = true;
    kontrolle = k;
    fensterDa(k);
    return false;
}

int programmMitWache(char** argv, Fensterwache* wache)
{
    eingesetzteWache = wache;
    // A count of 1 leaves just the program name, so the child switch does not reach the program.
    // The variable has to live as long as qMain(), because QApplication keeps a reference to it.
    int kindArgc = 1;
    const int ergebnis = qMain(kindArgc, argv);
    eingesetzteWache = nullptr;
    return ergebnis;
}

void meldenUndSchliessen(ControlWindow* kontrolle, int taktMs, const QByteArray& marke,
                         const std::function<QByteArray()>& schluss)
{
    // Owned by the window, so the polling ends with it at the latest.
    auto* takt = new QTimer(kontrolle);
    takt->setInterval(taktMs);
    QObject::connect(takt, &QTimer::timeout, kontrolle, [kontrolle, takt, marke, schluss] {
        const QByteArray zeile = schluss();
        if (zeile.isEmpty())
            return;
        // Stopped before the window closes, so that no further tick prints a second line.
        takt->stop();
        std::printf("%s%s\n", marke.constData(), zeile.constData());
        // Output into a pipe is buffered in blocks; the flush gets the line to the parent before
        // the window goes.
        std::fflush(stdout);
        kontrolle->close();
    });
    takt->start();
}

QList<QByteArray> kindWerte(const QProcessEnvironment& umgebung, const QByteArray& marke, int grenzeMs)
{
    QProcess kind;
    kind.setProcessEnvironment(umgebung);
    kind.setStandardErrorFile(QProcess::nullDevice());
    kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kindSchalter)});
    // On a timeout the child is killed and then waited for, so that no running process is left
    // when `kind` is destroyed.
    if (!kind.waitForFinished(grenzeMs)) {
        kind.kill();
        kind.waitForFinished();
        return {};
    }
    const QByteArray ausgabe = kind.readAllStandardOutput();
    const qsizetype stelle = ausgabe.indexOf(marke);
    if (stelle < 0)
        return {};
    // Cuts from the end of the mark to the end of its line. With the mark "X:" and the output
    // "log", newline, "X:12 34", newline, the mark is at 4 and the newline at 11: from 6, 11 - 4 -
    // 2 = 5 characters, "12 34", split into two values.
    return ausgabe.mid(stelle + marke.size(), ausgabe.indexOf('\n', stelle) - stelle - marke.size()).split(' ');
}

bool kindMassEtwas(const Fensterwache& wache, const QStringList& boxen, bool fertig, const QString& fehler)
{
    for (const QString& box : boxen)
        std::printf("  Meldungsfenster: %s\n", qPrintable(box));
    if (wache.gezeigt && fertig && fehler.isEmpty())
        return true;
    std::printf("Misst nichts: %s\n",
                qPrintable(fehler.isEmpty() ? QStringLiteral("das Steuerfenster erschien nicht") : fehler));
    return false;
}

int kindBegleiten(QCoreApplication& app, const QProcessEnvironment& umgebung, const QString& arbeitsordner,
                  const QStringList& argumente, int grenzeMs, qint64 antwortZielMs)
{
    QProcess kind;
    kind.setProcessEnvironment(umgebung);
    kind.setWorkingDirectory(arbeitsordner);
    // The program's own log stays out of the figures.
    kind.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    kind.setStandardErrorFile(QProcess::nullDevice());
    kind.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(kindSchalter)} + argumente);
    Antworttakt eigener(antwortZielMs);
    eigener.starten();
    bool abgebrochen = false;
    // The kill makes `finished` fire as well, so a timeout leaves the event loop by the same way
    // as a normal end.
    QTimer::singleShot(grenzeMs, &app, [&] {
        abgebrochen = true;
        kind.kill();
    });
    QObject::connect(&kind, &QProcess::finished, &app, &QCoreApplication::quit);
    app.exec();
    eigener.anhalten();
    std::printf("Zum Vergleich, ein 10-ms-Takt in diesem Messprozess: laengstens %lld ms ohne Antwort; %d Mal %lld ms "
                "oder laenger\n",
                static_cast<long long>(eigener.laengsteLuecke), eigener.lueckenUeberZiel,
                static_cast<long long>(antwortZielMs));
    // Asked before the exit status, since a killed process can also report CrashExit and a timeout
    // would then be called a crash.
    if (abgebrochen) {
        kind.waitForFinished();
        std::printf("Das Programm endete nicht in %d s: abgebrochen\n", grenzeMs / 1000);
        return 1;
    }
    if (kind.exitStatus() == QProcess::CrashExit) {
        std::printf("Das Programm ist abgestuerzt\n");
        return 1;
    }
    return kind.exitCode();
}

ControlWindow* freigelegtesSteuerfenster(QObject* objekt, QEvent* ereignis)
{
    // An expose event also comes when a window gets hidden or covered; isExposed() below tells the
    // two apart.
    if (ereignis->type() != QEvent::Expose)
        return nullptr;
    auto* fenster = qobject_cast<QWindow*>(objekt);
    if (!fenster || !fenster->isExposed())
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The event goes to the QWindow, not the widget, so the control window is recognised by
        // comparing its window handle.
        auto* kontrolle = qobject_cast<ControlWindow*>(w);
        if (kontrolle && kontrolle->windowHandle() == fenster)
            return kontrolle;
    }
    return nullptr;
}

void steuerfensterHerrichten(ControlWindow* kontrolle)
{
    QTimer::singleShot(0, kontrolle, [kontrolle] {
        // Back to normal first, because a maximised or full-screen window would not keep the size.
        // The position is that screen's corner in desktop coordinates, which need not be 0, 0.
        kontrolle->showNormal();
        kontrolle->setGeometry(QRect(kontrolle->screen()->geometry().topLeft(), QSize(1280, 720)));
    });
}

QStringList meldungsfensterBeantworten()
{
    QStringList texte;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible())
            continue;
        texte << box->text().left(160);
        // Yes comes before the default button: a Yes/No box whose default is No is still answered
        // with Yes.
        if (QAbstractButton* ja = box->button(QMessageBox::Yes))
            ja->click();
        else if (box->defaultButton())
            box->defaultButton()->click();
        else
            box->reject();
    }
    return texte;
}

qint64 jetztMs()
{
    // The steady clock does not jump when the system time is set. Its zero point is arbitrary, so
    // just differences between two values mean something.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

QProcessEnvironment kindUmgebung(const QString& heim)
{
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("HOME"), heim);
    u.insert(QStringLiteral("XDG_DATA_HOME"), heim + QStringLiteral("/daten"));
    u.insert(QStringLiteral("XDG_CONFIG_HOME"), heim + QStringLiteral("/einstellungen"));
    u.insert(QStringLiteral("XDG_CACHE_HOME"), heim + QStringLiteral("/zwischenspeicher"));
    u.insert(QStringLiteral("VESPERON_NO_GUI_ERRORS"), QStringLiteral("1"));
    // A platform the caller chose by either variable is kept; offscreen is used when neither is
    // set.
    if (!u.contains(QStringLiteral("DISPLAY")) && !u.contains(QStringLiteral("QT_QPA_PLATFORM")))
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return u;
}

bool abwarten(const std::function<bool()>& bedingung, int grenzeMs)
{
    // The condition is asked first, so one that already holds returns true without running the
    // event loop, even with a limit of 0. It is asked again about every 10 ms and should be cheap;
    // the limit can be passed by the length of one round.
    const qint64 ende = jetztMs() + grenzeMs;
    while (!bedingung()) {
        if (jetztMs() > ende)
            return false;
        laufenLassen(10);
    }
    return true;
}

void tasteGeben(int schluessel)
{
    QWidget* ziel = QApplication::focusWidget();
    // Without a focused widget the key is dropped silently, so the focus has to be settled first,
    // as listeBedienen() does.
    if (!ziel)
        return;
    // The answer to this event is not read: the press follows either way. The target is fixed
    // before the first event, so the release goes to the same widget even if the press moves the
    // focus.
    QKeyEvent vorab(QEvent::ShortcutOverride, schluessel, Qt::NoModifier);
    QApplication::sendEvent(ziel, &vorab);
    QKeyEvent druck(QEvent::KeyPress, schluessel, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, schluessel, Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
}

DisplayWindow* beamerLiveSchalten(ControlWindow* kontrolle, WiedergabeSteuerungView* steuerung, QString* fehler)
{
    bool beamerGewaehlt = false;
    for (QComboBox* box : steuerung->findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count() && !beamerGewaehlt; ++i) {
            // Entries of other combo boxes hold no QScreen and give null here, which is how the
            // projector choice is found without a name. Once a screen is chosen, the inner
            // condition keeps the remaining boxes untouched.
            auto* schirm = box->itemData(i).value<QScreen*>();
            if (schirm && schirm != kontrolle->screen()) {
                box->setCurrentIndex(i);
                beamerGewaehlt = true;
            }
        }
    }
    if (!beamerGewaehlt) {
        *fehler = QStringLiteral("kein zweiter Bildschirm fuer den Beamer");
        return nullptr;
    }
    // Called by name, so the compiler does not notice a renamed slot; invokeMethod() then returns
    // false and the reason is reported.
    if (!QMetaObject::invokeMethod(steuerung, "onLuvoGeklickt")) {
        *fehler = QStringLiteral("LUVO liess sich nicht druecken");
        return nullptr;
    }
    DisplayWindow* ausgabe = nullptr;
    // The lambda stores the window it finds in `ausgabe` as it tests it, so the pointer is set
    // once the wait succeeds.
    if (!abwarten([&ausgabe] { return (ausgabe = sichtbaresAusgabefenster()) && ausgabe->isVisible(); }, 30000)) {
        *fehler = QStringLiteral("die Ausgabe ging nicht live");
        return nullptr;
    }
    return ausgabe;
}

QString listeBedienen(ControlWindow* kontrolle, PlaylistEditorView* editor, PlaylistListe* liste)
{
    for (QWidget* w = editor; w && w != kontrolle; w = w->parentWidget()) {
        // QTabWidget keeps its pages in an inner stack, so a page's grandparent is the tab widget.
        // The walk goes on up to the control window and so also opens outer tabs when they are
        // nested.
        if (auto* reiter = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            reiter->setCurrentWidget(w);
    }
    kontrolle->raise();
    kontrolle->activateWindow();
    // The window has to be active before the focus is set, since focusWidget() reports a widget of
    // the active window.
    if (!abwarten([kontrolle] { return QApplication::activeWindow() == kontrolle; }, 10000))
        return QStringLiteral("das Steuerfenster wurde nicht aktiv");
    liste->setFocus(Qt::MouseFocusReason);
    liste->setCurrentIndex(liste->model()->index(0, 0));
    if (!abwarten([liste] { return QApplication::focusWidget() == liste; }, 10000))
        return QStringLiteral("die Liste nahm die Tasten nicht");
    return QString();
}

QString bedienteileFinden(ControlWindow* kontrolle, Bedienteile* teile, QStringList* boxen)
{
    // Started before the parts are looked up, so boxes are answered even when one is missing. A
    // modal box runs its own event loop, in which this timer still fires, so it cannot hold up the
    // run for long.
    auto* boxwache = new QTimer(kontrolle);
    QObject::connect(boxwache, &QTimer::timeout, [boxen] { *boxen << meldungsfensterBeantworten(); });
    boxwache->start(100);
    teile->editor = kontrolle->findChild<PlaylistEditorView*>();
    teile->steuerung = kontrolle->findChild<WiedergabeSteuerungView*>();
    teile->controller = kontrolle->findChild<PlaybackController*>();
    teile->liste = teile->editor ? teile->editor->findChild<PlaylistListe*>() : nullptr;
    if (teile->editor && teile->steuerung && teile->controller && teile->liste)
        return QString();
    return QStringLiteral("Playlist, Wiedergabefeld oder Wiedergabe nicht gefunden");
}

QString eintraegeAbwarten(PlaybackController* controller, int anzahl, int grenzeMs)
{
    // The count must match exactly: a list with more entries than `anzahl` is waited on and
    // reported like one with too few.
    if (abwarten([controller, anzahl] { return controller->eintragAnzahl() == anzahl; }, grenzeMs))
        return QString();
    return QStringLiteral("die Liste hat %1 von %2 Eintraegen").arg(controller->eintragAnzahl()).arg(anzahl);
}
