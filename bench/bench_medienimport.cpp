// Measures the import of a folder of camera pictures: 500 JPEGs of 12
// megapixels (4000 x 3000) imported as the operator does with "import
// folder", each with its header size, its 200 x 200 thumbnail and its
// catalogue row. Prints files per second and the peak memory of the import
// (targets: all cores at least four times one core, peak under 400 MB).
//
// Two sets are imported: smooth generated pictures (a few hundred kB each)
// and pictures with fine grain that compress to a few MB like a
// photograph. A JPEG decoder must read every coded bit even when it decodes
// at an eighth of the size, so the second set shows the cost of real photos.
//
// Usage: bench_medienimport [verlauf | fotokorn]; without an argument both.
//
// Each set is imported twice: with the process bound to one processor and
// no worker threads (the figure of one core, even where the image scaler
// would use several threads), then on every processor with one worker each.
#include "database/database.h"
#include "media/mediaimporter.h"

#include "benchhilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace {

constexpr int dateien = 500;
constexpr int verschiedeneBilder = 20;
constexpr int breite = 4000;
constexpr int hoehe = 3000;

// A gradient, with grain of a few levels per pixel when `korn` is set: the
// grain makes it compress to a few megabytes like a real photograph.
QImage kamerabild(int nummer, bool koernig)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    std::uint32_t zufall = 2463534242u + static_cast<std::uint32_t>(nummer) * 7919u;
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            zufall ^= zufall << 13;
            zufall ^= zufall >> 17;
            zufall ^= zufall << 5;
            const int korn = koernig ? static_cast<int>(zufall & 15) - 8 : 0;
            const int r = qBound(0, (x * 255) / breite + korn, 255);
            const int g = qBound(0, (y * 255) / hoehe + korn, 255);
            const int b = qBound(0, ((nummer * 37) & 255) + korn, 255);
            zeile[x] = qRgb(r, g, b);
        }
    }
    return bild;
}

struct Satz
{
    const char* name;
    bool koernig;
};

#ifdef Q_OS_LINUX
cpu_set_t alleKerne;
#endif

// Binds the process to its first processor, or gives it back all it had.
void kerneBinden(bool nurEiner)
{
#ifdef Q_OS_LINUX
    cpu_set_t kerne = alleKerne;
    if (nurEiner) {
        int erster = 0;
        while (erster < CPU_SETSIZE && !CPU_ISSET(erster, &alleKerne))
            ++erster;
        CPU_ZERO(&kerne);
        CPU_SET(erster, &kerne);
    }
    if (sched_setaffinity(0, sizeof(kerne), &kerne) != 0)
        std::fprintf(stderr, "Hinweis: Bindung an die Prozessoren fehlgeschlagen\n");
#else
    Q_UNUSED(nurEiner);
#endif
}

int kernzahl()
{
#ifdef Q_OS_LINUX
    return CPU_COUNT(&alleKerne);
#else
    return QThread::idealThreadCount();
#endif
}

// Imports the folder into a new catalogue, on one core without worker
// threads or on every core with one worker each; the files per second, or
// a negative figure on any failure.
double importieren(const QDir& wurzel, const QString& ordner, const QString& name, bool einKern)
{
    kerneBinden(einKern);
    const QString art = einKern ? QStringLiteral("ein_kern") : QStringLiteral("alle_kerne");
    Database db(wurzel.filePath(QStringLiteral("%1_%2.sqlite3").arg(name, art)));
    QString fehler;
    if (!db.oeffnen(&fehler)) {
        std::fprintf(stderr, "Datenbank: %s\n", qPrintable(fehler));
        return -1;
    }
    MediaImporter importer(&db, wurzel.filePath(QStringLiteral("thumbnails_%1_%2").arg(name, art)));
    importer.arbeitsfaedenSetzen(einKern ? 0 : kernzahl());

    const bool zurueckgesetzt = spitzeZuruecksetzen();
    const long vorherKb = statusWertKb("VmRSS");
    QElapsedTimer uhr;
    uhr.start();
    const QList<int> ids = importer.importiereOrdner(ordner, &fehler);
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    const long spitzeKb = statusWertKb("VmHWM");

    if (ids.size() != dateien) {
        std::fprintf(stderr, "Nur %lld von %d Dateien importiert\n", static_cast<long long>(ids.size()), dateien);
        return -1;
    }
    const MediaObject probe = db.medienobjektLaden(ids.constFirst());
    const QSize vorschau = QImage(probe.thumbnailPfad).size();
    if (QSize(probe.breitePx, probe.hoehePx) != QSize(breite, hoehe) || vorschau != QSize(200, 150)) {
        std::fprintf(stderr, "Falsches Ergebnis: %d x %d, Thumbnail %d x %d\n", probe.breitePx, probe.hoehePx,
                     vorschau.width(), vorschau.height());
        return -1;
    }
    const double rate = dateien / sekunden;
    std::printf("  %s: %.2f s, %.1f Dateien/s; Speicher %.1f MB vorher, Spitze %.1f MB%s (Ziel unter 400 MB)\n",
                einKern ? "Ein Kern, ohne Arbeitsfaeden" : qPrintable(QStringLiteral("Alle %1 Kerne").arg(kernzahl())),
                sekunden, rate, vorherKb / 1024.0, spitzeKb / 1024.0,
                zurueckgesetzt ? " waehrend des Imports" : " des ganzen Laufs");
    return rate;
}

// Writes the pictures of one set and imports them twice: on one core and on
// all of them; false on any failure.
bool messen(const QDir& wurzel, const Satz& satz)
{
    const QString ordner = wurzel.filePath(QLatin1String(satz.name));
    wurzel.mkpath(QLatin1String(satz.name));

    // A few distinct pictures, copied to the full count: encoding 500
    // pictures of this size would take far longer than importing them.
    QElapsedTimer uhr;
    uhr.start();
    qint64 bytes = 0;
    const auto name = [&ordner](int i) {
        return QDir(ordner).filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    };
    for (int i = 0; i < verschiedeneBilder; ++i) {
        if (!kamerabild(i, satz.koernig).save(name(i), "JPEG", 90)) {
            std::fprintf(stderr, "Bild konnte nicht geschrieben werden: %s\n", qPrintable(name(i)));
            return false;
        }
        bytes += QFileInfo(name(i)).size();
    }
    for (int i = verschiedeneBilder; i < dateien; ++i)
        QFile::copy(name(i % verschiedeneBilder), name(i));
    std::printf("%s: %d JPEGs zu %d x %d (%d verschiedene, im Mittel %.2f MB), erzeugt in %.1f s\n", satz.name,
                dateien, breite, hoehe, verschiedeneBilder, bytes / 1e6 / verschiedeneBilder, uhr.nsecsElapsed() / 1e9);

    const double einer = importieren(wurzel, ordner, QLatin1String(satz.name), true);
    const double alle = importieren(wurzel, ordner, QLatin1String(satz.name), false);
    if (einer <= 0 || alle <= 0)
        return false;
    std::printf("  Alle Kerne gegen einen: %.1f-fach (Ziel mindestens 4-fach)\n", alle / einer);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

#ifdef Q_OS_LINUX
    CPU_ZERO(&alleKerne);
    if (sched_getaffinity(0, sizeof(alleKerne), &alleKerne) != 0)
        CPU_SET(0, &alleKerne);
#endif

    QTemporaryDir verzeichnis;
    const QDir wurzel(verzeichnis.path());
    // A set's name as the only argument measures that set alone.
    const QStringList argumente = app.arguments().mid(1);
    for (const Satz& satz : {Satz{"verlauf", false}, Satz{"fotokorn", true}})
        if (argumente.isEmpty() || argumente.contains(QLatin1String(satz.name)))
            if (!messen(wurzel, satz))
                return 1;
    return 0;
}
