// The start after starts that ended early, on a large catalogue: six starts
// are killed the moment they tell of their backup (the computer shut down
// during the splash: their backups stay without the full check's verdict,
// and nothing of them pruned), then one start is timed from its main() to
// the control window's first exposure, alternated with a normal start (one
// after starts whose backups were all judged). The start after the killed
// ones must come within 1.2 times a normal one (medians), and the last
// backup that passed SQLite's full check before them must still be there
// when its window shows (or a newer one that passed it). Every timed start
// then runs until each backup has its verdict, so that the next normal
// start finds what a normal start finds.
//
// bench_startsicherung [megabytes, 300] [rounds, 2]
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungspruefung.h"
#include "shell/controlwindow.h"

#include "benchhilfe.h"
#include "katalogfuellung.h"
#include "steuerfenster.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QByteArray angelegt = "Datenbanksicherung angelegt";
const QByteArray marke = "STARTSICHERUNG ";
const QString letzteHeileVariable = QStringLiteral("BENCH_LETZTE_HEILE");
constexpr int kindZeitlimitMs = 900000;
constexpr double hoechstVerhaeltnis = 1.2;
constexpr int abgebrocheneStarts = 6;

QString datenordnerIn(const QString& heim)
{
    return QDir(heim).filePath(QStringLiteral("daten/Lumenvia/Lumenvia"));
}

QStringList sicherungen(const QString& datenordner)
{
    return Startsicherung::neuesteZuerst(QDir(Startsicherung::ordner(datenordner)), QDateTime::currentDateTime());
}

int ungepruefte(const QString& datenordner)
{
    const QStringList pfade = sicherungen(datenordner);
    return static_cast<int>(std::count_if(pfade.begin(), pfade.end(), [](const QString& p) {
        return Sicherungspruefung::urteil(p) == Sicherungspruefung::Urteil::Ungeprueft;
    }));
}

// In the child: at the window's first exposure notes the time and whether
// the last sound backup (or a newer one that passed the full check) is
// there, then waits until every backup has its verdict and closes the
// window.
class Beobachter : public Fensterwache
{
public:
    QElapsedTimer uhr;
    QString datenordner;
    QString letzteHeile;

protected:
    void fensterDa(ControlWindow* kontrolle) override
    {
        const qint64 fensterMs = uhr.elapsed();
        // Backups are named by the real clock here: a later name is a later start.
        const QString neuesteHeile = Sicherungspruefung::neuesteVollHeile(datenordner);
        const bool da = letzteHeile.isEmpty() || QFileInfo::exists(letzteHeile)
                        || (!neuesteHeile.isEmpty()
                            && QFileInfo(neuesteHeile).fileName() > QFileInfo(letzteHeile).fileName());
        meldenUndSchliessen(kontrolle, 200, marke, [this, fensterMs, da] {
            const qint64 jetzt = uhr.elapsed();
            const bool fertig = ungepruefte(datenordner) == 0;
            if (!fertig && jetzt < kindZeitlimitMs - 60000)
                return QByteArray();
            return QByteArray::number(fensterMs) + ' ' + QByteArray::number(da ? 1 : 0) + ' '
                   + QByteArray::number(jetzt - fensterMs) + ' ' + QByteArray::number(fertig ? 1 : 0);
        });
    }
};

struct Start
{
    double fensterMs = -1;
    bool letzteHeileDa = false;
    double urteileMs = -1;
    bool alleBeurteilt = false;
};

// Backups are named by the second of their start: each start begins in a
// second after the one the last start ended in.
qint64 letzteSekunde = 0;

void naechsteSekunde()
{
    while (QDateTime::currentSecsSinceEpoch() <= letzteSekunde)
        QThread::msleep(20);
}

struct Sekundenmerker
{
    ~Sekundenmerker() { letzteSekunde = QDateTime::currentSecsSinceEpoch(); }
};

Start starten(const QString& heim, bool abbrechen, const QString& letzteHeile = QString())
{
    naechsteSekunde();
    const Sekundenmerker merker;
    QProcessEnvironment u = kindUmgebung(heim);
    u.insert(letzteHeileVariable, letzteHeile);
    Start s;
    if (abbrechen) {
        QProcess kind;
        kind.setProcessEnvironment(u);
        // Killed once it told of its backup, before anything after it.
        kind.setReadChannel(QProcess::StandardError);
        kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kindSchalter)});
        QElapsedTimer uhr;
        uhr.start();
        while (kind.state() != QProcess::NotRunning && !kind.peek(1 << 20).contains(angelegt)
               && uhr.elapsed() < kindZeitlimitMs)
            kind.waitForReadyRead(20);
        const bool gesagt = kind.peek(1 << 20).contains(angelegt);
        kind.kill();
        kind.waitForFinished();
        s.fensterMs = gesagt ? 0 : -1;
        return s;
    }
    const QList<QByteArray> werte = kindWerte(u, marke, kindZeitlimitMs);
    if (werte.isEmpty())
        return s;
    s.fensterMs = werte.value(0).toDouble();
    s.letzteHeileDa = werte.value(1) == "1";
    s.urteileMs = werte.value(2).toDouble();
    s.alleBeurteilt = werte.value(3) == "1";
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kindSchalter) == 0) {
        Beobachter b;
        b.uhr.start();
        b.datenordner = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Lumenvia/Lumenvia"));
        b.letzteHeile = qEnvironmentVariable(qPrintable(letzteHeileVariable));
        const int ergebnis = programmMitWache(argv, &b);
        return b.gezeigt ? ergebnis : 4;
    }

    QCoreApplication app(argc, argv);
    const qint64 groesse = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 300;
    const int runden = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 2;
    QTemporaryDir heim;
    const QString datenordner = datenordnerIn(heim.path());
    const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
    QString fuellfehler;
    if (!Katalogfuellung::bisGroesse(katalog, groesse, fuellfehler)) {
        std::printf("FEHLER beim Füllen des Katalogs (%s)\n", qPrintable(fuellfehler));
        return 1;
    }
    std::printf("Katalog %lld MB (Datei %.0f MB), je Runde ein normaler Start, %d abgebrochene, dann der gemessene\n",
                static_cast<long long>(groesse), static_cast<double>(QFileInfo(katalog).size()) / 1048576.0,
                abgebrocheneStarts);
    std::fflush(stdout);
    bool fehler = false;
    const auto pruefen = [&fehler](bool gut, const char* was) {
        if (!gut) {
            std::printf("FEHLER: %s\n", was);
            fehler = true;
        }
        return gut;
    };
    // The first start: every backup judged before the rounds begin.
    pruefen(starten(heim.path(), false).alleBeurteilt, "der erste Start hat nicht jede Sicherung beurteilt");

    std::vector<double> normal, danach;
    for (int runde = 1; runde <= runden; ++runde) {
        const Start n = starten(heim.path(), false);
        if (!pruefen(n.fensterMs >= 0 && n.alleBeurteilt, "normaler Start ohne Fenster oder ohne alle Urteile"))
            continue;
        normal.push_back(n.fensterMs);
        const QString letzteHeile = Sicherungspruefung::neuesteVollHeile(datenordner);
        pruefen(!letzteHeile.isEmpty(), "keine voll geprüfte Sicherung nach dem normalen Start");
        for (int i = 0; i < abgebrocheneStarts; ++i)
            pruefen(starten(heim.path(), true).fensterMs >= 0, "abgebrochener Start ohne Sicherung");
        const int offen = ungepruefte(datenordner);
        const Start a = starten(heim.path(), false, letzteHeile);
        if (!pruefen(a.fensterMs >= 0, "Start nach den abgebrochenen ohne Fenster"))
            continue;
        danach.push_back(a.fensterMs);
        pruefen(a.letzteHeileDa, "die letzte voll geprüfte Sicherung fehlte, als das Fenster erschien");
        pruefen(a.alleBeurteilt, "der Start nach den abgebrochenen hat nicht jede Sicherung beurteilt");
        pruefen(!Sicherungspruefung::neuesteVollHeile(datenordner).isEmpty(),
                "keine voll geprüfte Sicherung nach den Urteilen");
        const qsizetype bleibend = sicherungen(datenordner).size();
        std::printf("Runde %d: normal %6.0f ms; nach %d abgebrochenen (%d Sicherungen ohne Urteil) %6.0f ms, "
                    "Verhältnis %.2f; letzte heile Sicherung beim Fenster %s; alle Urteile %5.0f ms nach dem "
                    "Fenster, danach %lld Sicherungen\n",
                    runde, n.fensterMs, abgebrocheneStarts, offen, a.fensterMs, a.fensterMs / n.fensterMs,
                    a.letzteHeileDa ? "da" : "FEHLT", a.urteileMs, static_cast<long long>(bleibend));
        std::fflush(stdout);
    }
    if (!pruefen(!normal.empty() && !danach.empty(), "keine Messung"))
        return 1;
    const double verhaeltnis = auswerten(danach).median / auswerten(normal).median;
    std::printf("Median normal %6.0f ms, nach abgebrochenen %6.0f ms: Verhältnis %.2f (höchstens %.1f)\n",
                auswerten(normal).median, auswerten(danach).median, verhaeltnis, hoechstVerhaeltnis);
    pruefen(verhaeltnis <= hoechstVerhaeltnis, "der Start nach abgebrochenen Starts dauert zu lange");
    return fehler ? 1 : 0;
}
