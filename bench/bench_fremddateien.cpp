// Imports every crafted file of fuzz/regression (Zefania, songbook files,
// design-set packages) and one Zefania file with a 200 MB verse text made on
// the spot, each in a process of its own, and prints per file whether it was
// refused or imported, the time the import took and the peak resident memory
// of that process (VmHWM read after the import, with the figure before the
// import beside it). The target: each within 10 s and 400 MB.
//
// Usage: bench_fremddateien [folder with the regression files]
// (default: fuzz/regression of the source tree). A child run is
// bench_fremddateien --einzeln <kind> <file>.
#include "benchhilfe.h"
#include "bible/bibelimport.h"
#include "database/database.h"
#include "design/designsets.h"
#include "songs/liedbuchimporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr double hoechstensMs = 10000;
constexpr long hoechstensKb = 400 * 1024;

// One import in this process; prints "<ergebnis>\t<ms>\t<kB before>\t<kB peak>\t<message>".
int einzeln(const QString& art, const QString& datei)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTemporaryDir ordner;
    Database db(QDir(ordner.path()).filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 2;
    const long vorher = statusWertKb("VmHWM");
    QString meldung;
    bool angenommen = false;
    QElapsedTimer uhr;
    uhr.start();
    if (art == QLatin1String("zefania")) {
        const BibelImportErgebnis e = bibelImportieren(db, datei);
        angenommen = e.werkId >= 0;
        meldung = e.meldung;
    } else if (art == QLatin1String("liederbuch")) {
        angenommen = Liedbuchimporter(&db).importieren(datei, &meldung) >= 0;
    } else {
        angenommen = Designsets::paketEntpacken(datei, QDir(ordner.path()).filePath(QStringLiteral("ziel")), &meldung);
    }
    const double ms = uhr.nsecsElapsed() / 1e6;
    std::printf("%s\t%.1f\t%ld\t%ld\t%s\n", angenommen ? "angenommen" : "abgelehnt", ms, vorher,
                statusWertKb("VmHWM"), qPrintable(meldung.left(110)));
    return 0;
}

// A Zefania file whose one verse is a text node of 200 MB.
bool riesenvers(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">"
            "<VERS vnumber=\"1\">");
    const QByteArray block(1024 * 1024, 'x');
    for (int i = 0; i < 200; ++i) {
        if (f.write(block) != block.size())
            return false;
    }
    f.write("</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>\n");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() == 4 && argumente.at(1) == QLatin1String("--einzeln"))
        return einzeln(argumente.at(2), argumente.at(3));

    const QString wurzel = argumente.size() > 1 ? argumente.at(1) : QStringLiteral(LUMENVIA_REGRESSION);
    QList<std::pair<QString, QString>> faelle;
    for (const char* art : {"zefania", "liederbuch", "designsetpaket"}) {
        const QDir ordner(QDir(wurzel).filePath(QString::fromLatin1(art)));
        for (const QString& name : ordner.entryList(QDir::Files, QDir::Name))
            faelle.append({QString::fromLatin1(art), ordner.filePath(name)});
    }
    if (faelle.isEmpty()) {
        std::printf("Keine Regressionsdateien unter %s\n", qPrintable(wurzel));
        return 1;
    }
    QTemporaryDir tmp;
    const QString riesig = QDir(tmp.path()).filePath(QStringLiteral("riesenvers-200MB.xml"));
    if (riesenvers(riesig))
        faelle.append({QStringLiteral("zefania"), riesig});

    int zuTeuer = 0;
    std::printf("%-15s %-44s %-10s %9s %9s %9s  %s\n", "Art", "Datei", "Ergebnis", "Zeit ms", "vorher MB",
                "Spitze MB", "Meldung");
    for (const auto& [art, datei] : std::as_const(faelle)) {
        QProcess kind;
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--einzeln"), art, datei});
        // Far past the target, so that a runaway import shows as one.
        const bool fertig = kind.waitForFinished(120000);
        if (!fertig) {
            kind.kill();
            kind.waitForFinished();
        }
        const QStringList felder = QString::fromLocal8Bit(kind.readAllStandardOutput()).trimmed().split(QLatin1Char('\t'));
        const QString name = QFileInfo(datei).fileName();
        if (!fertig || felder.size() < 4) {
            std::printf("%-15s %-44s %-10s (Kind %s, Ausgang %d)\n", qPrintable(art), qPrintable(name), "FEHLER",
                        fertig ? "beendet" : "nach 120 s abgebrochen", kind.exitCode());
            ++zuTeuer;
            continue;
        }
        const double ms = felder.at(1).toDouble();
        const long spitze = felder.at(3).toLong();
        const bool teuer = ms > hoechstensMs || spitze > hoechstensKb;
        zuTeuer += teuer ? 1 : 0;
        std::printf("%-15s %-44s %-10s %9.1f %9ld %9ld  %s%s\n", qPrintable(art), qPrintable(name),
                    qPrintable(felder.at(0)), ms, felder.at(2).toLong() / 1024, spitze / 1024,
                    teuer ? "ZU TEUER " : "", qPrintable(felder.value(4)));
    }
    std::printf("%lld Dateien, %d ueber 10 s oder 400 MB\n", static_cast<long long>(faelle.size()), zuTeuer);
    return zuTeuer == 0 ? 0 : 1;
}
