// SQLite's full check of a backup (integrity_check and foreign_key_check)
// on a catalogue of 50 MB and of 300 MB: its time, and the verdict it gave
// (a sound catalogue must pass). Then whole starts of the program on each
// catalogue, each in a child process of its own: the time from the child's
// main() to the control window's first exposure, when the check's verdict
// was written (after the window), and how late a 10 ms timer of the GUI
// thread ran at worst meanwhile: the check runs on a worker thread once the
// window is up, so the window is there and answers while it runs.
#include "app/sicherungspruefung.h"
#include "shell/controlwindow.h"

#include "katalogfuellung.h"
#include "steuerfenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QByteArray marke = "VOLLPRUEFUNG ";
constexpr int kindZeitlimitMs = 300000;

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? -1 : werte[werte.size() / 2];
}

// In the child: notes the window's first exposure, then waits for the
// verdict file and measures the GUI thread's timer meanwhile.
class Beobachter : public Fensterwache
{
public:
    QElapsedTimer uhr;
    QString befunde;
    qint64 fensterMs = -1;
    qint64 zuletzt = -1;
    qint64 spaetestens = 0;

protected:
    void fensterDa(ControlWindow* kontrolle) override
    {
        fensterMs = uhr.elapsed();
        zuletzt = fensterMs;
        meldenUndSchliessen(kontrolle, 10, marke, [this] {
            const qint64 jetzt = uhr.elapsed();
            spaetestens = std::max(spaetestens, jetzt - zuletzt - 10);
            zuletzt = jetzt;
            if (!QFileInfo::exists(befunde) && jetzt - fensterMs < kindZeitlimitMs / 2)
                return QByteArray();
            return QByteArray::number(fensterMs) + ' ' + QByteArray::number(jetzt - fensterMs) + ' '
                   + QByteArray::number(spaetestens);
        });
    }
};

struct Start
{
    double fensterMs = -1;
    double geprueftMs = -1;
    double spaetMs = -1;
};

Start starten(const QString& heim)
{
    Start s;
    const QList<QByteArray> werte = kindWerte(kindUmgebung(heim), marke, kindZeitlimitMs);
    if (werte.isEmpty())
        return s;
    s.fensterMs = werte.value(0).toDouble();
    s.geprueftMs = werte.value(1).toDouble();
    s.spaetMs = werte.value(2).toDouble();
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kindSchalter) == 0) {
        Beobachter b;
        b.uhr.start();
        b.befunde = QDir(qEnvironmentVariable("XDG_DATA_HOME"))
                            .filePath(QStringLiteral("Lumenvia/Lumenvia/sicherungen/.vollbefunde"));
        const int ergebnis = programmMitWache(argv, &b);
        return b.gezeigt ? ergebnis : 4;
    }

    QCoreApplication app(argc, argv);
    const int starts = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    bool fehler = false;
    for (const qint64 groesse : {50, 300}) {
        QTemporaryDir heim;
        const QString katalog = heim.filePath(QStringLiteral("daten/Lumenvia/Lumenvia/vesperon.sqlite3"));
        QString fuellfehler;
        if (!Katalogfuellung::bisGroesse(katalog, groesse, fuellfehler)) {
            std::printf("%lld MB: FEHLER beim Füllen (%s)\n", static_cast<long long>(groesse), qPrintable(fuellfehler));
            return 1;
        }
        std::vector<double> zeiten;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            const Sicherungspruefung::Befund b = Sicherungspruefung::pruefen(katalog);
            zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
            if (b.urteil != Sicherungspruefung::Urteil::Heil) {
                std::printf("%lld MB: FEHLER, die vollständige Prüfung verwirft einen heilen Katalog: %s\n",
                            static_cast<long long>(groesse), qPrintable(b.meldungen.join(QStringLiteral("; "))));
                fehler = true;
            }
        }
        std::printf("Vollständige Prüfung, %4lld MB (%.0f MB Datei): Median %7.0f ms, bestes %7.0f ms, Urteil heil\n",
                    static_cast<long long>(groesse), static_cast<double>(QFileInfo(katalog).size()) / 1048576.0,
                    median(zeiten), *std::min_element(zeiten.begin(), zeiten.end()));
        std::fflush(stdout);

        std::vector<double> fenster, geprueft, spaet;
        for (int i = 0; i < starts; ++i) {
            // Each start checks its own new backup.
            const Start s = starten(heim.path());
            if (s.fensterMs < 0) {
                std::printf("%lld MB: FEHLER, kein Kontrollfenster gezeigt\n", static_cast<long long>(groesse));
                fehler = true;
                continue;
            }
            fenster.push_back(s.fensterMs);
            geprueft.push_back(s.geprueftMs);
            spaet.push_back(s.spaetMs);
        }
        std::printf("Start, %4lld MB: Kontrollfenster nach %6.0f ms (Median), Befund %6.0f ms danach geschrieben, "
                    "10-ms-Takt der Oberfläche höchstens %4.0f ms verspätet (%zu von %d Starts)\n",
                    static_cast<long long>(groesse), median(fenster), median(geprueft), median(spaet),
                    fenster.size(), starts);
        std::fflush(stdout);
    }
    return fehler ? 1 : 0;
}
