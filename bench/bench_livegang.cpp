// How long the audience waits for what the operator sends live: from F5 in
// the playlist to the first frame of the new content the output window
// hands the window system.
//
// The whole program runs in a child process (its real entry function, a
// fresh data folder filled beforehand; the offscreen platform with a
// 1280 x 720 operator's screen and a projector of 1920 x 1080, then one of
// 3840 x 2160). The evening's playlist repeats five entries: a song verse,
// a Bible verse, a 1080p photo, a 4K photo and a PDF page, every entry its
// own song, verse, file. Once the output is live the operator clicks into
// the list, and for every entry presses Down, waits as an operator reads
// the next line, and presses F5. The keys go to the widget that has them as
// the window gives them (asked first whether it takes the key before the
// window's shortcuts).
//
// The clock starts before F5 is handed over and stops when a repaint of
// the output window is through (the window's update request has painted
// and flushed) whose frame differs from the frame before the key. A timed
// frame counts only when it is the new content: it must equal the frame the
// window settles on (so an old frame or a half-drawn one is never timed),
// the playlist must stand on the entry pressed, and a picture's or a
// document's file must be the one on the output. Else the benchmark ends
// with exit code 3.
//
// Prints per kind and projector size the median and the worst time.
// Goal: median at most 50 ms and worst at most 100 ms in every row.
//
//   bench_livegang [rounds=12] [--ruhig] [--nur-hd | --nur-4k]
//
// A busy loop runs on every core unless "--ruhig" is given.
#include "app/programmstart.h"
#include "database/database.h"
#include "database/liedabschnittinfo.h"
#include "database/liedinfo.h"
#include "media/mediaobject.h"
#include "output/displaywindow.h"
#include "playlist/playbackcontroller.h"
#include "playlist/playlisteditorview.h"
#include "playlist/playlistliste.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"

#include "benchhilfe.h"
#include "bibelfuellung.h"
#include "steuerfenster.h"
#include "videohilfe.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

// The start's deferred work (the sound check among it) is through by then.
constexpr int vorbereitungMs = 5000;
// An operator reads the next entry before pressing F5.
constexpr int lesepauseMs = 700;
// What the window settles on is taken this long after F5.
constexpr int nachlaufMs = 1200;
constexpr double medianZielMs = 50;
constexpr double schlimmsterZielMs = 100;

const QStringList arten{QStringLiteral("Liedvers"), QStringLiteral("Bibelvers"), QStringLiteral("Foto 1080p"),
                        QStringLiteral("Foto 4K"), QStringLiteral("PDF-Seite")};

double jetztMsGenau()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() / 1000.0;
}

// Times the repaints of the output window: each update request is handled
// here in full (paint and flush), and the first one whose frame differs
// from the frame before the key stops the clock.
class Bildwache : public QObject
{
public:
    QWidget* fenster = nullptr;
    QImage vorher;
    bool scharf = false;
    double erschienen = 0;
    QImage erstes;
    bool drin = false;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != fenster || ereignis->type() != QEvent::UpdateRequest || drin || !scharf)
            return false;
        drin = true;
        static_cast<QObject*>(fenster)->event(ereignis);
        const double t = jetztMsGenau();
        drin = false;
        const QImage bild = gezeigtesBild(fenster);
        if (unterschiedAnteil(bild, vorher) > 0.002) {
            erschienen = t;
            erstes = bild;
            scharf = false;
        }
        return true;
    }
};

// In the child: the run once the control window is exposed.
class Ablauf : public Fensterwache
{
public:
    int playlistId = -1;
    int eintraege = 0;
    QStringList dateien; // per entry, empty for text entries
    bool fertig = false;
    QString fehler;
    QStringList boxen;
    std::map<QString, std::vector<double>> zeiten;

    PlaybackController* controller = nullptr;
    DisplayWindow* ausgabe = nullptr;
    PlaylistListe* liste = nullptr;
    QString aufAusgabe;
    Bildwache wache;

    void fensterDa(ControlWindow* k) override
    {
        steuerfensterHerrichten(k);
        QTimer::singleShot(vorbereitungMs, k, [this] {
            vorbereiten();
            kontrolle->close();
        });
    }

    void abbrechen(const QString& grund) { fehler = grund; }

    void vorbereiten()
    {
        Bedienteile teile;
        QString grund = bedienteileFinden(kontrolle, &teile, &boxen);
        if (grund.isEmpty()) {
            controller = teile.controller;
            liste = teile.liste;
            teile.editor->playlistsNeuLaden(playlistId);
            grund = eintraegeAbwarten(controller, eintraege, 60000);
        }
        if (!grund.isEmpty() || !(ausgabe = beamerLiveSchalten(kontrolle, teile.steuerung, &grund)))
            return abbrechen(grund);
        QObject::connect(ausgabe, &DisplayWindow::inhaltGewechselt, [this](const QString& pfad) { aufAusgabe = pfad; });
        wache.fenster = ausgabe->window();
        wache.fenster->installEventFilter(&wache);

        grund = listeBedienen(kontrolle, teile.editor, liste);
        if (!grund.isEmpty())
            return abbrechen(grund);
        tasteGeben(Qt::Key_F5);
        if (!abwarten([this] { return controller->aktuellePosition() == 0; }, 30000))
            return abbrechen(QStringLiteral("F5 brachte den ersten Eintrag nicht auf den Projektor"));
        laufenLassen(2000);

        std::printf("  %d Eintraege, Projektor %dx%d\n", eintraege, wache.fenster->width(), wache.fenster->height());
        std::fflush(stdout);
        for (int position = 1; position < eintraege; ++position) {
            if (QApplication::focusWidget() != liste)
                return abbrechen(QStringLiteral("die Tasten sind nicht mehr in der Liste (bei %1)")
                                         .arg(QApplication::focusWidget()
                                                      ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                                                      : QStringLiteral("niemandem")));
            tasteGeben(Qt::Key_Down);
            laufenLassen(lesepauseMs);
            if (liste->currentIndex().row() != position)
                return abbrechen(QStringLiteral("Down waehlte Zeile %1 statt %2").arg(liste->currentIndex().row()).arg(position));
            wache.vorher = gezeigtesBild(wache.fenster);
            wache.erschienen = 0;
            wache.erstes = QImage();
            wache.scharf = true;
            const double beginn = jetztMsGenau();
            tasteGeben(Qt::Key_F5);
            if (!abwarten([this] { return !wache.scharf; }, 10000))
                return abbrechen(QStringLiteral("Eintrag %1 erschien nicht binnen 10 s").arg(position));
            const double dauer = wache.erschienen - beginn;
            laufenLassen(nachlaufMs);
            const QString art = arten.at(position % arten.size());
            if (controller->aktuellePosition() != position)
                return abbrechen(QStringLiteral("%1: die Wiedergabe steht auf %2 statt %3")
                                         .arg(art)
                                         .arg(controller->aktuellePosition())
                                         .arg(position));
            if (!dateien.at(position).isEmpty() && aufAusgabe != dateien.at(position))
                return abbrechen(QStringLiteral("%1: auf der Ausgabe ist %2 statt %3").arg(art, aufAusgabe, dateien.at(position)));
            const QImage endlich = gezeigtesBild(wache.fenster);
            const double anders = unterschiedAnteil(wache.erstes, endlich);
            if (anders > 0.02)
                return abbrechen(QStringLiteral("%1: das gemessene Bild ist nicht das neue (%2 % anders als das "
                                                "Bild, bei dem die Ausgabe bleibt)")
                                         .arg(art)
                                         .arg(anders * 100, 0, 'f', 1));
            zeiten[art].push_back(dauer);
        }
        fertig = true;
    }
};

int kindLaufen(char** argv)
{
    Ablauf a;
    a.playlistId = qEnvironmentVariableIntValue("BENCH_PLAYLIST");
    a.dateien = qEnvironmentVariable("BENCH_DATEIEN").split(QLatin1Char('\n'));
    a.eintraege = int(a.dateien.size());
    programmMitWache(argv, &a);
    if (!kindMassEtwas(a, a.boxen, a.fertig, a.fehler))
        return 3;
    // One line per kind for the parent: "ZEIT <kind>\t<ms> <ms> ...".
    for (const auto& [art, werte] : a.zeiten) {
        QStringList t;
        for (double w : werte)
            t << QString::number(w, 'f', 1);
        std::printf("ZEIT %s\t%s\n", qPrintable(art), qPrintable(t.join(QLatin1Char(' '))));
    }
    std::fflush(stdout);
    return 0;
}

bool pdfSchreiben(const QString& pfad, int nummer)
{
    QPdfWriter pdf(pfad);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter maler(&pdf);
    if (!maler.isActive())
        return false;
    for (int seite = 0; seite < 3; ++seite) {
        if (seite > 0)
            pdf.newPage();
        const QRect flaeche = maler.viewport();
        maler.fillRect(flaeche, QColor::fromHsv((nummer * 37 + seite * 90) % 360, 120, 230));
        QFont schrift = maler.font();
        schrift.setPixelSize(flaeche.height() / 10);
        maler.setFont(schrift);
        maler.drawText(flaeche, Qt::AlignCenter, QStringLiteral("Dokument %1\nSeite %2").arg(nummer).arg(seite + 1));
    }
    return true;
}

// Fills the catalogue the child's program opens: the Bible, the songs, the
// media objects and the playlist. Returns the playlist's id, -1 on failure;
// `dateien` receives per entry the file it shows (empty for text).
int katalogAnlegen(const QString& datei, const QString& ordner, int runden, QStringList& dateien)
{
    {
        Database db(datei);
        if (!datenbankOeffnen(db))
            return -1;
    }
    bool ausDatei = false;
    if (!bibelnFuellen(datei, 1, englischeBenchstruktur(&ausDatei)))
        return -1;
    Database db(datei);
    if (!datenbankOeffnen(db))
        return -1;
    const QList<BibeltextWerkInfo> werke = db.bibeltextWerkeLaden();
    if (werke.isEmpty())
        return -1;
    const int werk = werke.constFirst().id;
    const int buch = db.liederbuchErstellen(QStringLiteral("Gesangbuch"), QString(), QString(), true);
    GESCHRIEBEN(buch);
    const int playlist = db.playlistErstellen(QStringLiteral("Abend"));
    GESCHRIEBEN(playlist);
    auto anhaengen = [&](const MediaObject& o, const QString& zeigt) {
        const int id = db.medienobjektEinfuegen(o);
        GESCHRIEBEN(id);
        GESCHRIEBEN(db.playlistEintragHinzufuegen(playlist, id));
        dateien << zeigt;
    };
    const QString zeile = QStringLiteral("Lobt Gott den Herrn mit frohem Schall und singt ihm alle Zeit");
    for (int r = 0; r < runden; ++r) {
        LiedInfo lied;
        lied.titel = QStringLiteral("Lied %1").arg(r + 1);
        lied.nummer = r + 1;
        const int liedId = db.liedErstellen(buch, lied);
        GESCHRIEBEN(liedId);
        for (int s = 0; s < 3; ++s) {
            LiedAbschnittInfo a;
            a.reihenfolge = s;
            a.label = QStringLiteral("Vers %1").arg(s + 1);
            a.text = QStringLiteral("%1 %2\n%3\n%4\n%5").arg(zeile).arg(r + 1).arg(zeile, zeile, zeile);
            GESCHRIEBEN(db.liedAbschnittErstellen(liedId, a));
        }
        const int auswahl = db.liedauswahlErstellen(0);
        GESCHRIEBEN(auswahl);
        const QList<LiedAbschnittInfo> abschnitte = db.liedAbschnitteLaden(liedId);
        for (int s = 0; s < abschnitte.size(); ++s)
            GESCHRIEBEN(db.liedauswahlAbschnittHinzufuegen(auswahl, abschnitte.at(s).id, s));
        MediaObject liedObjekt;
        liedObjekt.medientyp = Medientyp::Liedtext;
        liedObjekt.titel = lied.titel;
        liedObjekt.liedauswahlId = auswahl;
        anhaengen(liedObjekt, QString());

        const int verse = db.versauswahlErstellen(0);
        GESCHRIEBEN(verse);
        GESCHRIEBEN(db.versauswahlWerkHinzufuegen(verse, werk, 0));
        GESCHRIEBEN(db.versauswahlKoordinateHinzufuegen(verse, VersKoordinate{43, 3, 1 + r % 30}, 0));
        MediaObject bibelObjekt;
        bibelObjekt.medientyp = Medientyp::Bibeltext;
        bibelObjekt.titel = QStringLiteral("Johannes 3,%1").arg(1 + r % 30);
        bibelObjekt.versauswahlId = verse;
        anhaengen(bibelObjekt, QString());

        const QList<std::pair<QSize, const char*>> fotos{{QSize(1920, 1080), "hd"}, {QSize(3840, 2160), "4k"}};
        for (const auto& [groesse, name] : fotos) {
            const QString pfad = QDir(ordner).filePath(QStringLiteral("foto-%1-%2.jpg").arg(QLatin1String(name)).arg(r));
            if (!fotoSchreiben(pfad, groesse, quint32(r * 2 + 1 + (groesse.width() > 2000))))
                return -1;
            MediaObject foto;
            foto.medientyp = Medientyp::Standbild;
            foto.titel = QFileInfo(pfad).fileName();
            foto.dateipfad = pfad;
            anhaengen(foto, pfad);
        }
        const QString pdf = QDir(ordner).filePath(QStringLiteral("dokument-%1.pdf").arg(r));
        if (!pdfSchreiben(pdf, r))
            return -1;
        MediaObject dokument;
        dokument.medientyp = Medientyp::Dokument;
        dokument.titel = QFileInfo(pdf).fileName();
        dokument.dateipfad = pdf;
        anhaengen(dokument, pdf);
    }
    return playlist;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kindSchalter) == 0)
        return kindLaufen(argv);

    int runden = 12;
    bool last = true;
    QList<QSize> beamer{QSize(1920, 1080), QSize(3840, 2160)};
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--ruhig")
            last = false;
        else if (a == "--nur-hd")
            beamer = {QSize(1920, 1080)};
        else if (a == "--nur-4k")
            beamer = {QSize(3840, 2160)};
        else if (a.toInt() > 0)
            runden = a.toInt();
    }
    QTemporaryDir arbeit;
    const QDir ordner(arbeit.path());
    const QString konfigHd = ordner.filePath(QStringLiteral("schirme-hd"));
    QDir().mkpath(konfigHd);
    if (!offscreenBildschirmeEinrichten(konfigHd, {{"A_BEDIENUNG", 1280, 720}, {"B_PROJEKTOR", 1920, 1080}}))
        return 2;
    const QByteArray plattformHd = qgetenv("QT_QPA_PLATFORM");
    const QString konfig4k = ordner.filePath(QStringLiteral("schirme-4k"));
    QDir().mkpath(konfig4k);
    qunsetenv("QT_QPA_PLATFORM");
    if (!offscreenBildschirmeEinrichten(konfig4k, {{"A_BEDIENUNG", 1280, 720}, {"B_PROJEKTOR", 3840, 2160}}))
        return 2;
    const QByteArray plattform4k = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", plattformHd);
    QGuiApplication app(argc, argv);

    std::printf("Katalog, Fotos und Dokumente werden angelegt ...\n");
    std::fflush(stdout);
    const QString dateiordner = ordner.filePath(QStringLiteral("dateien"));
    QDir().mkpath(dateiordner);
    const QString heim = ordner.filePath(QStringLiteral("heim"));
    // Where kindUmgebung() has the child keep its data.
    const QString datenordner = heim + QStringLiteral("/daten/Lumenvia/Lumenvia");
    QDir().mkpath(datenordner);
    QStringList dateien;
    const int playlist = katalogAnlegen(QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3")), dateiordner,
                                        runden, dateien);
    if (playlist < 0) {
        std::printf("Der Katalog liess sich nicht anlegen\n");
        return 2;
    }

    std::optional<Dauerlast> dauerlast;
    if (last)
        dauerlast.emplace(QThread::idealThreadCount());
    std::printf("%d Runden zu %d Eintraegen, Steuerfenster 1280x720, %s\n", runden, int(arten.size()),
                last ? "jeder Kern mit einer Dauerschleife belegt" : "ohne Last");
    std::fflush(stdout);

    struct Zeile
    {
        QString was;
        Messung m;
    };
    QList<Zeile> tabelle;
    bool alleGut = true;
    for (const QSize& groesse : beamer) {
        const QString auflösung = groesse.width() > 2000 ? QStringLiteral("4K") : QStringLiteral("1080p");
        std::printf("Projektor %s ...\n", qPrintable(auflösung));
        std::fflush(stdout);
        // Every child starts from the same catalogue.
        const QString kopie = ordner.filePath(QStringLiteral("heim-%1").arg(auflösung));
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), heim, kopie});
        QProcessEnvironment umgebung = kindUmgebung(kopie);
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"),
                        QString::fromLocal8Bit(groesse.width() > 2000 ? plattform4k : plattformHd));
        umgebung.insert(QStringLiteral("BENCH_PLAYLIST"), QString::number(playlist));
        umgebung.insert(QStringLiteral("BENCH_DATEIEN"), dateien.join(QLatin1Char('\n')));
        QProcess kind;
        kind.setProcessEnvironment(umgebung);
        kind.setWorkingDirectory(arbeit.path());
        kind.setStandardErrorFile(QProcess::nullDevice());
        kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kindSchalter)});
        if (!kind.waitForFinished(20 * 60000)) {
            kind.kill();
            kind.waitForFinished();
            std::printf("Das Programm endete nicht in 20 min\n");
            return 1;
        }
        const QString ausgabe = QString::fromLocal8Bit(kind.readAllStandardOutput());
        if (kind.exitStatus() == QProcess::CrashExit || kind.exitCode() != 0) {
            std::printf("%s", qPrintable(ausgabe));
            std::printf("Das Programm ist abgestuerzt oder mass nichts (Code %d)\n", kind.exitCode());
            return kind.exitStatus() == QProcess::CrashExit ? 1 : 3;
        }
        for (const QString& z : ausgabe.split(QLatin1Char('\n'))) {
            if (!z.startsWith(QStringLiteral("ZEIT "))) {
                if (!z.trimmed().isEmpty())
                    std::printf("%s\n", qPrintable(z));
                continue;
            }
            const QStringList teile = z.mid(5).split(QLatin1Char('\t'));
            std::vector<double> werte;
            for (const QString& w : teile.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                werte.push_back(w.toDouble());
            if (werte.empty())
                continue;
            tabelle << Zeile{QStringLiteral("%1 auf %2").arg(teile.at(0), auflösung), auswerten(werte)};
        }
    }
    std::printf("\nVon F5 bis zum ersten Bild des neuen Inhalts:\n");
    for (const Zeile& z : tabelle) {
        const bool gut = z.m.median <= medianZielMs && z.m.groesste <= schlimmsterZielMs;
        alleGut = alleGut && gut;
        std::printf("  %-24s Median %6.1f ms   schlimmster %6.1f ms   %s\n", qPrintable(z.was), z.m.median,
                    z.m.groesste, gut ? "ok" : "VERFEHLT");
    }
    std::printf("Ziel (Median <= %.0f ms, schlimmster <= %.0f ms in jeder Zeile): %s\n", medianZielMs,
                schlimmsterZielMs, alleGut ? "erreicht" : "VERFEHLT");
    return alleGut ? 0 : 1;
}
