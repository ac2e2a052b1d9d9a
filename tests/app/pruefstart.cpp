// The program's real entry function with a test hook, so that whole starts can
// run unattended: every message box is reported on standard output and
// confirmed, and the control window is reported once it is on screen and
// then closed - at once, or once the file named in PRUEFSTART_SCHLIESSEN_BEI
// exists. A box is confirmed with OK, or cancelled where it can be when
// PRUEFSTART_ABBRECHEN is set; a box with a button of the text in
// PRUEFSTART_KNOPF is answered with that button; a box that is not modal
// is reported and answered as well. PRUEFSTART_KLICKEN names a button
// (object name) pressed once as soon as it is visible. PRUEFSTART_OHNE_ANTWORT
// set: modal boxes are reported once and left open, as when nobody is there.
//
// Output lines (tab-separated, line breaks of box texts written as "\n"):
//   BOX <title> <text>
//   GEKLICKT <object name>, when the button named in PRUEFSTART_KLICKEN was pressed
//   ABBRUCH <step>, just before the process kills itself in a restore
//   FENSTER <milliseconds since the application object was made>
//   MEDIEN  <milliseconds since the application object was made>, once the
//           output window has started its media framework (which the program
//           does right after the control window is shown, on the GUI thread:
//           until then the instance cannot answer a later start)
// A crash writes "ABSTURZ: Signal <n>" and the call stack to standard error.
// PRUEFSTART_ABBRUCH_SICHERUNG set: the process is killed once the start's
// backup is written whole, before it has its name ("ABBRUCH Sicherung").
// PRUEFSTART_JETZT=<yyyyMMdd-HHmmss> holds the program's wall clock at that
// local time for the whole run, however long the start takes.

#include "app/programmstart.h"
#include "app/katalogoeffnung/rueckholung.h"
#include "app/sicherungsbau.h"
#include "app/wanduhr.h"
#include "output/displaywindow.h"
#include "shell/controlwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

#include <csignal>
#include <execinfo.h>
#include <unistd.h>

namespace {

QElapsedTimer& seitStart()
{
    static QElapsedTimer uhr;
    return uhr;
}

void melden(const QStringList& felder)
{
    std::fprintf(stdout, "%s\n", felder.join(QLatin1Char('\t')).toUtf8().constData());
    std::fflush(stdout);
}

void boxBeantworten(QMessageBox* box)
{
    melden({QStringLiteral("BOX"), box->windowTitle(),
            box->text().replace(QLatin1Char('\n'), QLatin1String("\\n"))});
    const QString knopf = qEnvironmentVariable("PRUEFSTART_KNOPF");
    for (QAbstractButton* b : box->buttons()) {
        if (!knopf.isEmpty() && b->text() == knopf) {
            b->click();
            return;
        }
    }
    // PRUEFSTART_ABBRECHEN set: a box that offers Cancel is cancelled.
    QAbstractButton* abbrechen = box->button(QMessageBox::Cancel);
    if (abbrechen && !qEnvironmentVariableIsEmpty("PRUEFSTART_ABBRECHEN"))
        abbrechen->click();
    else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

// The start's boxes that scroll are dialogs of their own; their text is
// the property "meldung", with "einzelheiten" beneath it.
QString startboxText(const QWidget* box)
{
    QString text = box->property("meldung").toString();
    const QString einzelheiten = box->property("einzelheiten").toString();
    if (!einzelheiten.isEmpty())
        text += QStringLiteral("\n\n") + einzelheiten;
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

void startboxBeantworten(QDialog* box)
{
    static QList<QPointer<QDialog>> gesehen;
    if (gesehen.contains(box))
        return;
    gesehen << box;
    melden({QStringLiteral("BOX"), box->windowTitle(), startboxText(box)});
    if (!qEnvironmentVariableIsEmpty("PRUEFSTART_OHNE_ANTWORT"))
        return;
    const QString knopf = qEnvironmentVariable("PRUEFSTART_KNOPF");
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        if (!knopf.isEmpty() && b->text() == knopf) {
            b->click();
            return;
        }
    }
    box->reject();
}

void nachsehen()
{
    auto* startbox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (startbox && startbox->property("meldung").isValid()) {
        startboxBeantworten(startbox);
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // PRUEFSTART_OHNE_ANTWORT set: nobody is at the computer; the box
        // is reported once and stays open.
        if (!qEnvironmentVariableIsEmpty("PRUEFSTART_OHNE_ANTWORT")) {
            static QList<QPointer<QMessageBox>> gesehen;
            if (!gesehen.contains(box)) {
                gesehen << box;
                melden({QStringLiteral("BOX"), box->windowTitle(),
                        box->text().replace(QLatin1Char('\n'), QLatin1String("\\n"))});
            }
            return;
        }
        boxBeantworten(box);
        return;
    }
    // A box that is not modal (opened from a note of the window) is
    // reported and answered the same way.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible() && box->windowModality() == Qt::NonModal) {
            boxBeantworten(box);
            return;
        }
    }
    // PRUEFSTART_KLICKEN=<object name>: a button of that name is pressed
    // once, as soon as it is visible (a note's button in the status bar).
    static bool geklickt = false;
    const QString klicken = qEnvironmentVariable("PRUEFSTART_KLICKEN");
    if (!geklickt && !klicken.isEmpty()) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* knopf = w->findChild<QAbstractButton*>(klicken);
            if (knopf && knopf->isVisible()) {
                geklickt = true;
                melden({QStringLiteral("GEKLICKT"), klicken});
                knopf->click();
                return;
            }
        }
    }

    static bool gemeldet = false;
    static bool medienGemeldet = false;
    const QWidgetList fenster = QApplication::topLevelWidgets();
    for (QWidget* w : fenster) {
        auto* ausgabe = qobject_cast<DisplayWindow*>(w);
        if (gemeldet && !medienGemeldet && ausgabe && ausgabe->medienBereitgestellt()) {
            medienGemeldet = true;
            melden({QStringLiteral("MEDIEN"), QString::number(seitStart().elapsed())});
        }
    }
    for (QWidget* w : fenster) {
        auto* steuerzentrale = qobject_cast<ControlWindow*>(w);
        if (!steuerzentrale || !steuerzentrale->isVisible())
            continue;
        if (!gemeldet) {
            gemeldet = true;
            melden({QStringLiteral("FENSTER"), QString::number(seitStart().elapsed())});
        }
        const QString ausloeser = qEnvironmentVariable("PRUEFSTART_SCHLIESSEN_BEI");
        if (ausloeser.isEmpty() || QFile::exists(ausloeser))
            steuerzentrale->close();
    }
}

// A start that crashes says where on its error output, which the tests
// print when a start did not end cleanly; then the signal takes its
// ordinary course.
void absturzMelden(int signal)
{
    static const char kopf[] = "ABSTURZ: Signal ";
    ssize_t geschrieben = ::write(STDERR_FILENO, kopf, sizeof kopf - 1);
    char zahl[4] = {char('0' + signal / 10 % 10), char('0' + signal % 10), '\n', 0};
    geschrieben = ::write(STDERR_FILENO, zahl, 3);
    (void)geschrieben;
    void* stapel[64];
    backtrace_symbols_fd(stapel, backtrace(stapel, 64), STDERR_FILENO);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Runs as soon as the entry function has made the application object.
void hakenSetzen()
{
    seitStart().start();
    // Loaded before a crash needs it: the first backtrace() loads libgcc.
    void* vorab[1];
    backtrace(vorab, 1);
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        ::signal(signal, absturzMelden);
    // PRUEFSTART_ABBRUCH_NACH=<n>: the process is killed right after the
    // n-th step of a restore (0 = the first), as a power cut would stop it.
    bool zahl = false;
    const int abbruch = qEnvironmentVariableIntValue("PRUEFSTART_ABBRUCH_NACH", &zahl);
    if (zahl) {
        Rueckholung::schrittHakenSetzen([abbruch](Rueckholung::Schritt schritt) {
            if (static_cast<int>(schritt) == abbruch) {
                melden({QStringLiteral("ABBRUCH"), QString::number(abbruch)});
                ::kill(::getpid(), SIGKILL);
            }
        });
    }
    if (!qEnvironmentVariableIsEmpty("PRUEFSTART_ABBRUCH_SICHERUNG")) {
        Sicherungsbau::hakenSetzen([] {
            melden({QStringLiteral("ABBRUCH"), QStringLiteral("Sicherung")});
            ::kill(::getpid(), SIGKILL);
        });
    }
    const QDateTime jetzt = QDateTime::fromString(qEnvironmentVariable("PRUEFSTART_JETZT"),
                                                  QStringLiteral("yyyyMMdd-HHmmss"));
    if (jetzt.isValid())
        Wanduhr::quelleSetzen([jetzt] { return jetzt; });
    auto* takt = new QTimer(QCoreApplication::instance());
    QObject::connect(takt, &QTimer::timeout, &nachsehen);
    takt->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hakenSetzen)

int main(int argc, char** argv)
{
    return qMain(argc, argv);
}
