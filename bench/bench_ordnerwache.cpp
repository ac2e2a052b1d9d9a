// What a change in a watched folder costs the GUI thread: the file browser
// open on a folder that lies inside a busy one (a temporary folder beside
// builds: files without an ending, logs, object files, sub-folders), and
// one file coming and the one before it going, change after change. Each
// change is awaited until the tree has its whole answer, and the processor
// time the GUI thread spent meanwhile is its cost (the thread's own clock:
// what the machine's load adds as waiting is not in it).
//
//   bench_ordnerwache [entries=400] [changes=60]
#include "database/database.h"
#include "media/dateisystembrowserview.h"

#include "benchhilfe.h"
#include "testmedien.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Turns the event loop until `fertig` holds or `ms` have passed.
bool abwarten(const std::function<bool()>& fertig, int ms = 30000)
{
    QElapsedTimer frist;
    frist.start();
    while (!fertig() && frist.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fertig();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int eintraege = argc > 1 ? qMax(10, atoi(argv[1])) : 400;
    const int aenderungen = argc > 2 ? qMax(1, atoi(argv[2])) : 60;

    QTemporaryDir ordner;
    const QDir wurzel(ordner.path());
    Database db(wurzel.filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 1;
    const QString betrieb = wurzel.filePath(QStringLiteral("betrieb"));
    const QString gezeigt = QDir(betrieb).filePath(QStringLiteral("gottesdienst"));
    QDir().mkpath(gezeigt);
    const char* const endungen[] = {"", "log", "o", "", "tmp", "d", "", "txt"};
    QByteArray inhalt(4096, '\0');
    for (int b = 0; b < inhalt.size(); ++b)
        inhalt[b] = static_cast<char>((b * 37) & 0xff);
    for (int i = 0; i < eintraege; ++i) {
        if (i % 10 == 9) {
            QDir().mkpath(QDir(betrieb).filePath(QStringLiteral("ordner%1").arg(i)));
            continue;
        }
        const QString endung = QLatin1String(endungen[i % 8]);
        const QString name = QStringLiteral("cc%1Xq").arg(i) + (endung.isEmpty() ? QString() : QLatin1Char('.') + endung);
        if (!TestMedien::dateiSchreiben(QDir(betrieb).filePath(name), inhalt))
            return 1;
    }
    TestMedien::dateiSchreiben(QDir(gezeigt).filePath(QStringLiteral("lied.mp3")), QByteArray(100, 'x'));

    DateisystemBrowserView ansicht(&db, wurzel.filePath(QStringLiteral("vorschauen")), nullptr);
    ansicht.resize(800, 900);
    ansicht.show();
    auto* baum = ansicht.findChild<QTreeView*>(QStringLiteral("dateisystemBaum"));
    auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
    QSignalSpy geladen(modell, &QFileSystemModel::directoryLoaded);
    ansicht.zuOrdnerSpringen(gezeigt);
    if (!abwarten([&] { return geladen.contains(QVariantList{betrieb}) && geladen.contains(QVariantList{gezeigt}); })) {
        std::printf("Misst nichts: der Ordner wurde nicht geladen\n");
        return 3;
    }
    // Whatever else the start asked for settles first.
    abwarten([] { return false; }, 2000);

    std::printf("Eine Änderung in einem Ordner mit %d Einträgen auf dem Weg zum gezeigten Ordner, %d Mal\n", eintraege,
                aenderungen);
    std::vector<double> kosten;
    for (int i = 0; i < aenderungen; ++i) {
        geladen.clear();
        const double vorher = threadCpuMs();
        const QString neu = QDir(betrieb).filePath(QStringLiteral("neu%1.mp4").arg(i));
        TestMedien::dateiSchreiben(neu, QByteArray(10, 'n'));
        QFile::remove(QDir(betrieb).filePath(QStringLiteral("neu%1.mp4").arg(i - 1)));
        if (!abwarten([&] { return modell->index(neu).isValid() && geladen.contains(QVariantList{betrieb}); })) {
            std::printf("Misst nichts: die Änderung %d kam nicht an\n", i);
            return 3;
        }
        kosten.push_back(threadCpuMs() - vorher);
    }
    medianAusgeben("Prozessorzeit des GUI-Threads je Änderung:", auswerten(kosten), 44, 1);
    return 0;
}
