#include "output/tonpruefung.h"
#include "output/videoablauf.h"
#include "support/testuhr.h"
#include "support/tonpruefungsofort.h"

#include <QSemaphore>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using Zustand = Videoablauf::Zustand;

namespace {

// Runs out a wait of the unit at once, as its end would, without waiting.
bool ablaufenLassen(Videoablauf& a, const char* name)
{
    QTimer* t = a.findChild<QTimer*>(QString::fromLatin1(name));
    if (!t || !t->isActive())
        return false;
    t->stop();
    return QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

// Lets a running repeating wait of the unit look now, as its next turn
// would; nothing when it does not run.
void nachsehenLassen(Videoablauf& a, const char* name)
{
    QTimer* t = a.findChild<QTimer*>(QString::fromLatin1(name));
    if (t && t->isActive())
        QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

const QString stillstand = QStringLiteral("Das Video stand still und lief nicht weiter.");

// The unit with what it asks of its player and page written down in order.
struct Protokoll
{
    explicit Protokoll(Videoablauf& a)
    {
        QObject::connect(&a, &Videoablauf::quelleGeben, [this](const QString& q) { folge << QStringLiteral("laden:") + q; });
        QObject::connect(&a, &Videoablauf::abspielen, [this] { folge << QStringLiteral("spielen"); });
        QObject::connect(&a, &Videoablauf::pausieren, [this] { folge << QStringLiteral("pause"); });
        QObject::connect(&a, &Videoablauf::notausgang, [this] { folge << QStringLiteral("notausgang"); });
        QObject::connect(&a, &Videoablauf::erstbildDa, [this](const QSize& s) {
            folge << QStringLiteral("bild:%1x%2").arg(s.width()).arg(s.height());
        });
        QObject::connect(&a, &Videoablauf::fehlgeschlagen,
                         [this](const QString& g) { folge << QStringLiteral("fehlgeschlagen:") + g; });
        QObject::connect(&a, &Videoablauf::wiederholen, [this](const QString& q, qint64 stelle, const QString& g) {
            folge << QStringLiteral("wiederholen:%1@%2:%3").arg(q).arg(stelle).arg(g);
        });
        QObject::connect(&a, &Videoablauf::durchlaufNeu,
                         [this](const QString& q) { folge << QStringLiteral("durchlauf:") + q; });
    }
    QStringList folge;
};

// A grey frame `breite` pixels wide and 16 high.
QVideoFrame grauesBild(int breite)
{
    QVideoFrame f(QVideoFrameFormat(QSize(breite, 16), QVideoFrameFormat::Format_BGRA8888));
    if (f.map(QVideoFrame::WriteOnly)) {
        std::fill(f.bits(0), f.bits(0) + f.mappedBytes(0), uchar(0x80));
        f.unmap();
    }
    return f;
}

} // namespace

class TstVideoablauf : public QObject
{
    Q_OBJECT

private slots:
    // Each line is what happens to a video, step by step; the unit must end
    // in the state given and have asked for exactly these things. Steps:
    // start (surface not drawn yet), start+ (surface ready), ton, flaeche,
    // bild, waechter, frist, halt, weiter, fehler, fortschritt (to 4200 ms),
    // ende, nochmal (the window's answer to a failure: the second try, when
    // the unit grants it), durchlauf (the next pass of a loop), still and
    // halbstill (the stall wait, or a second less, passes without
    // progress), lauf (the wait passes with progress), bilder (the wait
    // passes with frames reaching the surface while the position stands),
    // zeit (time passes without the watch looking).
    void folgen_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<int>("zustand");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<bool>("aktiv");

        const auto z = [](Zustand s) { return int(s); };
        const QString laden = QStringLiteral("laden:v.mkv");
        const QString bild = QStringLiteral("bild:320x240");

        QTest::newRow("wartet auf die Fläche") << QStringList{"start"} << z(Zustand::WartetAufFlaeche)
                                               << QStringList{} << true;
        QTest::newRow("Fläche gezeichnet: geladen, nicht gespielt")
            << QStringList{"start", "flaeche"} << z(Zustand::WartetAufErstbild) << QStringList{laden} << true;
        QTest::newRow("spielt erst mit dem ersten Bild")
            << QStringList{"start+", "bild"} << z(Zustand::Spielt) << QStringList{laden, bild, "spielen"} << true;
        // A frame of what the surface showed before the source was given
        // belongs to no part of this video.
        QTest::newRow("Bild vor dem Laden zählt nicht")
            << QStringList{"start", "bild"} << z(Zustand::WartetAufFlaeche) << QStringList{} << true;
        QTest::newRow("Wächter gibt die Quelle ohne gezeichnete Fläche")
            << QStringList{"start", "waechter"} << z(Zustand::WartetAufErstbild)
            << QStringList{laden, "notausgang"} << true;
        // Late under load: the page shows without a frame, and the video
        // still plays only from its first frame, so it never jumps.
        QTest::newRow("Wächter: Notausgang, ohne zu spielen")
            << QStringList{"start+", "waechter"} << z(Zustand::WartetAufErstbild)
            << QStringList{laden, "notausgang"} << true;
        QTest::newRow("spätes erstes Bild spielt von vorn")
            << QStringList{"start+", "waechter", "bild"} << z(Zustand::Spielt)
            << QStringList{laden, "notausgang", bild, "spielen"} << true;
        QTest::newRow("kein Bild in der Frist")
            << QStringList{"start+", "waechter", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, "notausgang", "fehlgeschlagen:"} << false;
        QTest::newRow("Halt vor der Fläche hält nach dem Bild")
            << QStringList{"start", "halt", "flaeche", "bild"} << z(Zustand::Pausiert) << QStringList{laden, bild}
            << false;
        QTest::newRow("Halt vor dem Bild, weiter danach")
            << QStringList{"start+", "halt", "bild", "weiter"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("weiter vor dem Bild spielt mit dem Bild")
            << QStringList{"start+", "halt", "weiter", "bild"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("Pause und weiter")
            << QStringList{"start+", "bild", "halt", "weiter"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen", "pause", "spielen"} << true;
        QTest::newRow("zweimal Halt pausiert einmal")
            << QStringList{"start+", "bild", "halt", "halt"} << z(Zustand::Pausiert)
            << QStringList{laden, bild, "spielen", "pause"} << false;
        QTest::newRow("weiter ohne Halt tut nichts")
            << QStringList{"start+", "bild", "weiter"} << z(Zustand::Spielt) << QStringList{laden, bild, "spielen"}
            << true;
        // A held video cannot bring a frame: its deadline waits for it.
        QTest::newRow("gehaltene Frist läuft neu")
            << QStringList{"start+", "halt", "frist"} << z(Zustand::WartetAufErstbild) << QStringList{laden} << false;
        QTest::newRow("Fehler beim Spielen, Fortschritt hält es")
            << QStringList{"start+", "bild", "fehler", "fortschritt"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("Fehler beim Spielen, ohne Fortschritt gescheitert")
            << QStringList{"start+", "bild", "fehler", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, bild, "spielen", "fehlgeschlagen:kaputt"} << false;
        QTest::newRow("Fehler vor dem Bild, das Bild kommt doch")
            << QStringList{"start+", "fehler", "bild"} << z(Zustand::Spielt) << QStringList{laden, bild, "spielen"}
            << true;
        QTest::newRow("Fehler vor dem Bild, Frist nennt ihn")
            << QStringList{"start+", "fehler", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, "fehlgeschlagen:kaputt"} << false;
        QTest::newRow("Ende ist Leerlauf")
            << QStringList{"start+", "bild", "ende"} << z(Zustand::Leerlauf) << QStringList{laden, bild, "spielen"}
            << false;
        QTest::newRow("Abbruch beim Warten: nichts kommt danach")
            << QStringList{"start+", "ende", "bild", "waechter", "frist"} << z(Zustand::Leerlauf)
            << QStringList{laden} << false;
        QTest::newRow("Ton spielt sofort") << QStringList{"ton"} << z(Zustand::Spielt)
                                           << QStringList{QStringLiteral("laden:t.mp3"), "spielen"} << true;
        QTest::newRow("Ton: Fehler ohne Fortschritt")
            << QStringList{"ton", "fehler", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{QStringLiteral("laden:t.mp3"), "spielen", "fehlgeschlagen:kaputt"} << false;
        QTest::newRow("Ton: Pause ohne Ende der Frist")
            << QStringList{"ton", "halt", "fehler", "frist", "weiter"} << z(Zustand::Spielt)
            << QStringList{QStringLiteral("laden:t.mp3"), "spielen", "pause", "spielen"} << true;
        // A failure is answered with one more try from the last position;
        // the second failure stands.
        QTest::newRow("kein Bild: noch einmal, dann kommt es")
            << QStringList{"start+", "frist", "nochmal", "bild"} << z(Zustand::Spielt)
            << QStringList{laden, "fehlgeschlagen:", "wiederholen:v.mkv@0:kaputt", bild, "spielen"} << true;
        QTest::newRow("kein Bild, auch nicht beim zweiten Mal")
            << QStringList{"start+", "frist", "nochmal", "frist", "nochmal"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, "fehlgeschlagen:", "wiederholen:v.mkv@0:kaputt", "fehlgeschlagen:"} << false;
        QTest::newRow("Abbruch beim Spielen: ab der erreichten Stelle")
            << QStringList{"start+", "bild", "fortschritt", "fehler", "frist", "nochmal", "bild"}
            << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen", "fehlgeschlagen:kaputt", "wiederholen:v.mkv@4200:kaputt", bild,
                           "spielen"}
            << true;
        QTest::newRow("Halt nach dem Abbruch hält den zweiten Versuch")
            << QStringList{"start+", "bild", "fortschritt", "nochmal", "halt", "bild"} << z(Zustand::Pausiert)
            << QStringList{laden, bild, "spielen", "wiederholen:v.mkv@4200:kaputt", bild} << false;
        QTest::newRow("Ton: noch einmal spielt gleich")
            << QStringList{"ton", "fortschritt", "fehler", "frist", "nochmal"} << z(Zustand::Spielt)
            << QStringList{QStringLiteral("laden:t.mp3"), "spielen", "fehlgeschlagen:kaputt",
                           "wiederholen:t.mp3@4200:kaputt", "spielen"}
            << true;
        QTest::newRow("nach dem Ende kein zweiter Versuch")
            << QStringList{"start+", "bild", "ende", "nochmal"} << z(Zustand::Leerlauf)
            << QStringList{laden, bild, "spielen"} << false;
        // A first frame that takes long under load: the deadline counts from
        // the stream's last progress ("unterwegs"; "6s" and "11s": that much
        // time passes), so only a stream that made none for the whole
        // deadline is tried again, and the second try is watched alike.
        QTest::newRow("langsam, doch unterwegs: die Frist wartet")
            << QStringList{"start+", "6s", "unterwegs", "6s", "frist"} << z(Zustand::WartetAufErstbild)
            << QStringList{laden} << true;
        QTest::newRow("langsam, doch unterwegs: das Bild kommt")
            << QStringList{"start+", "6s", "unterwegs", "6s", "frist", "6s", "unterwegs", "6s", "frist", "bild"}
            << z(Zustand::Spielt) << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("unterwegs, dann still: die Frist ab da")
            << QStringList{"start+", "6s", "unterwegs", "6s", "frist", "6s", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, "fehlgeschlagen:"} << false;
        QTest::newRow("festgefahren: wie ohne Regung")
            << QStringList{"start+", "unterwegs", "11s", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, "fehlgeschlagen:"} << false;
        QTest::newRow("Regung vor dem zweiten Versuch zählt für ihn nicht")
            << QStringList{"start+", "unterwegs", "nochmal", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, "wiederholen:v.mkv@0:kaputt", "fehlgeschlagen:"} << false;
        QTest::newRow("zweiter Versuch unterwegs: die Frist wartet")
            << QStringList{"start+", "11s", "frist", "nochmal", "6s", "unterwegs", "6s", "frist"}
            << z(Zustand::WartetAufErstbild) << QStringList{laden, "fehlgeschlagen:", "wiederholen:v.mkv@0:kaputt"}
            << true;
        QTest::newRow("neuer Start: wieder ein zweiter Versuch")
            << QStringList{"start+", "frist", "nochmal", "start+", "frist", "nochmal"} << z(Zustand::WartetAufErstbild)
            << QStringList{laden, "fehlgeschlagen:", "wiederholen:v.mkv@0:kaputt", laden, "fehlgeschlagen:",
                           "wiederholen:v.mkv@0:kaputt"}
            << true;
        // The verdict on the file decides before any frame is seen: a first
        // frame waits for it, the watchdog's page does not come up over a
        // frame that is there, and a verdict that does not come in time
        // refuses nothing.
        QTest::newRow("Urteil: Bild wartet auf das Urteil")
            << QStringList{"start+", "urteil", "bild"} << z(Zustand::WartetAufErstbild) << QStringList{laden} << true;
        QTest::newRow("Urteil: Bild nach dem Urteil")
            << QStringList{"start+", "urteil", "bild", "urteilda"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("Urteil vor dem Bild: Bild sofort")
            << QStringList{"start+", "urteil", "urteilda", "bild"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("Urteil: kein Notausgang über einem Bild")
            << QStringList{"start+", "urteil", "bild", "waechter"} << z(Zustand::WartetAufErstbild)
            << QStringList{laden} << true;
        QTest::newRow("Urteil bleibt aus: Bild zur Frist")
            << QStringList{"start+", "urteil", "bild", "frist"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("Urteil: ohne Bild scheitert die Frist")
            << QStringList{"start+", "urteil", "urteilda", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, "fehlgeschlagen:"} << false;
        QTest::newRow("Urteil: weder Bild noch Urteil, die Frist scheitert")
            << QStringList{"start+", "urteil", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, "fehlgeschlagen:"} << false;
        QTest::newRow("Urteil: verworfen, kein Bild kommt durch")
            << QStringList{"start+", "urteil", "bild", "ende", "urteilda"} << z(Zustand::Leerlauf)
            << QStringList{laden} << false;
        QTest::newRow("Urteil: zweiter Versuch wartet weiter")
            << QStringList{"start+", "urteil", "bild", "nochmal", "bild"} << z(Zustand::WartetAufErstbild)
            << QStringList{laden, "wiederholen:v.mkv@0:kaputt"} << true;
        QTest::newRow("Urteil: neuer Start vergisst es")
            << QStringList{"start+", "urteil", "start+", "bild"} << z(Zustand::Spielt)
            << QStringList{laden, laden, bild, "spielen"} << true;
        QTest::newRow("Urteil: ein Ton wartet auf keins")
            << QStringList{"ton", "urteil"} << z(Zustand::Spielt) << QStringList{"laden:t.mp3", "spielen"} << true;
        // A loop gives the same file to a fresh stream for every pass; the
        // pass waits for its first frame like a start, keeps a hold, and is
        // no second try.
        const QString durchlauf = QStringLiteral("durchlauf:v.mkv");
        QTest::newRow("Schleife: der nächste Durchlauf von vorn")
            << QStringList{"start+", "bild", "fortschritt", "durchlauf", "bild"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen", durchlauf, bild, "spielen"} << true;
        QTest::newRow("Schleife: viele Durchläufe")
            << QStringList{"start+", "bild", "durchlauf", "bild", "durchlauf", "bild", "durchlauf", "bild"}
            << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen", durchlauf, bild, "spielen", durchlauf, bild, "spielen",
                           durchlauf, bild, "spielen"}
            << true;
        QTest::newRow("Schleife: Durchlauf ohne Bild scheitert zur Frist")
            << QStringList{"start+", "bild", "durchlauf", "frist"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, bild, "spielen", durchlauf, "fehlgeschlagen:"} << false;
        QTest::newRow("Schleife: gehalten bleibt gehalten")
            << QStringList{"start+", "bild", "halt", "durchlauf", "bild"} << z(Zustand::Pausiert)
            << QStringList{laden, bild, "spielen", "pause", durchlauf, bild} << false;
        QTest::newRow("Schleife: nach dem Ende keiner")
            << QStringList{"start+", "bild", "ende", "durchlauf"} << z(Zustand::Leerlauf)
            << QStringList{laden, bild, "spielen"} << false;
        QTest::newRow("Schleife: ein Ton spielt gleich weiter")
            << QStringList{"ton", "durchlauf"} << z(Zustand::Spielt)
            << QStringList{QStringLiteral("laden:t.mp3"), "spielen", QStringLiteral("durchlauf:t.mp3"), "spielen"}
            << true;
        QTest::newRow("Schleife: Durchläufe sind kein zweiter Versuch")
            << QStringList{"start+", "bild", "durchlauf", "bild", "durchlauf", "bild", "frist", "nochmal"}
            << z(Zustand::WartetAufErstbild)
            << QStringList{laden, bild, "spielen", durchlauf, bild, "spielen", durchlauf, bild, "spielen",
                           QStringLiteral("wiederholen:v.mkv@0:kaputt")}
            << true;
        QTest::newRow("Schleife: jeder Durchlauf hat seinen zweiten Versuch")
            << QStringList{"start+", "bild", "fortschritt", "nochmal", "bild", "durchlauf", "bild", "fortschritt",
                           "still"}
            << z(Zustand::WartetAufErstbild)
            << QStringList{laden, bild, "spielen", QStringLiteral("wiederholen:v.mkv@4200:kaputt"), bild, "spielen",
                           durchlauf, bild, "spielen", QStringLiteral("wiederholen:v.mkv@4200:") + stillstand}
            << true;
        // The stall watch: a medium that plays while its position stands
        // for the whole wait gets a fresh stream from where it stood; when
        // that one stands as well, it fails with the reason. "still" lets
        // the wait pass without progress, "lauf" with progress.
        const QString neuVersuch = QStringLiteral("wiederholen:v.mkv@4200:") + stillstand;
        QTest::newRow("Stillstand: noch einmal ab der Stelle")
            << QStringList{"start+", "bild", "fortschritt", "still"} << z(Zustand::WartetAufErstbild)
            << QStringList{laden, bild, "spielen", neuVersuch} << true;
        QTest::newRow("Stillstand: der zweite Versuch läuft")
            << QStringList{"start+", "bild", "fortschritt", "still", "bild", "lauf"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen", neuVersuch, bild, "spielen"} << true;
        QTest::newRow("Stillstand: auch der zweite Versuch steht")
            << QStringList{"start+", "bild", "fortschritt", "still", "bild", "still"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, bild, "spielen", neuVersuch, bild, "spielen", "fehlgeschlagen:" + stillstand}
            << false;
        QTest::newRow("Stillstand: Fortschritt ist kein Stillstand")
            << QStringList{"start+", "bild", "lauf", "lauf", "lauf"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("Stillstand: gehalten steht es zu Recht")
            << QStringList{"start+", "bild", "halt", "still", "still"} << z(Zustand::Pausiert)
            << QStringList{laden, bild, "spielen", "pause"} << false;
        QTest::newRow("Stillstand: vor dem ersten Bild wacht die Frist")
            << QStringList{"start+", "still", "still"} << z(Zustand::WartetAufErstbild) << QStringList{laden}
            << true;
        QTest::newRow("Stillstand: nach dem Weiter zählt die Wartezeit neu")
            << QStringList{"start+", "bild", "halt", "zeit", "weiter", "halbstill"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen", "pause", "spielen"} << true;
        QTest::newRow("Stillstand: ein Ton steht still")
            << QStringList{"ton", "fortschritt", "still"} << z(Zustand::Spielt)
            << QStringList{QStringLiteral("laden:t.mp3"), "spielen",
                           QStringLiteral("wiederholen:t.mp3@4200:") + stillstand, "spielen"}
            << true;
        // An evening: the second try mended the stall and played on for a
        // while, so a stall much later gets a second try of its own.
        QTest::newRow("Stillstand: ein späterer bekommt wieder einen Versuch")
            << QStringList{"start+", "bild", "fortschritt", "still", "bild", "lauf", "lauf", "lauf", "still"}
            << z(Zustand::WartetAufErstbild)
            << QStringList{laden, bild, "spielen", neuVersuch, bild, "spielen",
                           QStringLiteral("wiederholen:v.mkv@11700:") + stillstand}
            << true;
        QTest::newRow("Stillstand: gleich danach keiner mehr")
            << QStringList{"start+", "bild", "fortschritt", "still", "bild", "lauf", "still"}
            << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, bild, "spielen", neuVersuch, bild, "spielen", "fehlgeschlagen:" + stillstand}
            << false;
        QTest::newRow("Stillstand: nach einem Fehlerversuch scheitert er gleich")
            << QStringList{"start+", "bild", "fortschritt", "nochmal", "bild", "still"} << z(Zustand::Fehlgeschlagen)
            << QStringList{laden, bild, "spielen", QStringLiteral("wiederholen:v.mkv@4200:kaputt"), bild, "spielen",
                           "fehlgeschlagen:" + stillstand}
            << false;
        // A slow decode under load: the frames come, late and few, while
        // the position the framework reports stands. The picture moves, so
        // the stream is on its way: no second try, no failure, no black.
        QTest::newRow("Stillstand: Bilder ohne Stelle sind kein Stillstand")
            << QStringList{"start+", "bild", "fortschritt", "bilder", "bilder", "bilder"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen"} << true;
        QTest::newRow("Stillstand: der zweite Versuch zeigt langsame Bilder")
            << QStringList{"start+", "bild", "fortschritt", "still", "bild", "bilder", "bilder"} << z(Zustand::Spielt)
            << QStringList{laden, bild, "spielen", neuVersuch, bild, "spielen"} << true;
        QTest::newRow("Stillstand: erst wenn auch die Bilder stehen")
            << QStringList{"start+", "bild", "fortschritt", "bilder", "still"} << z(Zustand::WartetAufErstbild)
            << QStringList{laden, bild, "spielen", neuVersuch} << true;
        QTest::newRow("Stillstand: der Durchlauf einer Schleife bewegt")
            << QStringList{"start+", "bild", "fortschritt", "halbstill", "durchlauf", "bild", "halbstill"}
            << z(Zustand::Spielt) << QStringList{laden, bild, "spielen", durchlauf, bild, "spielen"} << true;
        QTest::newRow("neuer Start vergisst Halt und Fehler")
            << QStringList{"start+", "halt", "fehler", "start+", "bild"} << z(Zustand::Spielt)
            << QStringList{laden, laden, bild, "spielen"} << true;
    }

    void folgen()
    {
        QFETCH(QStringList, schritte);
        QFETCH(int, zustand);
        QFETCH(QStringList, erwartet);
        QFETCH(bool, aktiv);

        TestUhr uhr;
        Videoablauf a(2000, 10000);
        // The surface the frames reach; its first frame is the step "bild".
        QVideoSink flaeche;
        a.flaecheSetzen(&flaeche);
        Protokoll p(a);
        qint64 stelle = 4200;
        const qint64 grenze = Videoablauf::standardStillstandMs;
        for (const QString& s : schritte) {
            if (s == QLatin1String("start"))
                a.starten(QStringLiteral("v.mkv"), false);
            else if (s == QLatin1String("start+"))
                a.starten(QStringLiteral("v.mkv"), true);
            else if (s == QLatin1String("ton"))
                a.tonStarten(QStringLiteral("t.mp3"));
            else if (s == QLatin1String("flaeche"))
                a.flaecheBereit();
            else if (s == QLatin1String("bild"))
                a.erstesBild(QSize(320, 240));
            else if (s == QLatin1String("waechter"))
                ablaufenLassen(a, "erstbildWaechter");
            else if (s == QLatin1String("frist"))
                ablaufenLassen(a, "erstbildFrist");
            else if (s == QLatin1String("halt"))
                a.anhalten();
            else if (s == QLatin1String("weiter"))
                a.fortsetzen();
            else if (s == QLatin1String("fehler"))
                a.fehlerVormerken(QStringLiteral("kaputt"));
            else if (s == QLatin1String("fortschritt")) {
                a.fortschritt(4200);
                nachsehenLassen(a, "stillstandsWache");
            }
            else if (s == QLatin1String("unterwegs"))
                a.unterwegs();
            else if (s == QLatin1String("6s"))
                uhr.vorstellen(6000);
            else if (s == QLatin1String("11s"))
                uhr.vorstellen(11000);
            else if (s == QLatin1String("urteil"))
                a.urteilAbwarten();
            else if (s == QLatin1String("urteilda"))
                a.urteilDa();
            else if (s == QLatin1String("nochmal"))
                a.nochEinmal(QStringLiteral("kaputt"));
            else if (s == QLatin1String("ende"))
                a.beenden();
            else if (s == QLatin1String("durchlauf"))
                a.neuerDurchlauf();
            else if (s == QLatin1String("still") || s == QLatin1String("halbstill")) {
                // The watch looks once a second: every look but the one at
                // the end of the wait finds the medium not stalled yet.
                const qint64 bis = s == QLatin1String("still") ? grenze : grenze - 1000;
                for (qint64 t = 0; t < bis; t += 1000) {
                    uhr.vorstellen(1000);
                    nachsehenLassen(a, "stillstandsWache");
                }
            } else if (s == QLatin1String("lauf")) {
                for (qint64 t = 0; t < grenze; t += 500) {
                    stelle += 250;
                    a.fortschritt(stelle);
                    uhr.vorstellen(500);
                    nachsehenLassen(a, "stillstandsWache");
                }
            } else if (s == QLatin1String("bilder")) {
                for (qint64 t = 0; t < grenze; t += 500) {
                    flaeche.setVideoFrame(grauesBild(320 + int(t / 500) % 2));
                    uhr.vorstellen(500);
                    nachsehenLassen(a, "stillstandsWache");
                }
            } else if (s == QLatin1String("zeit"))
                uhr.vorstellen(10 * grenze);
            else
                QFAIL(qPrintable(QStringLiteral("unbekannter Schritt ") + s));
        }
        QCOMPARE(p.folge, erwartet);
        QCOMPARE(int(a.zustand()), zustand);
        QCOMPARE(a.aktiv(), aktiv);
    }

    // The waits run only while they mean something: none in idle, playing
    // or failed; the deadline only with a length; the watchdog only before
    // the first frame.
    void wartezeiten()
    {
        Videoablauf a(2000, 10000);
        auto* waechter = a.findChild<QTimer*>(QStringLiteral("erstbildWaechter"));
        auto* frist = a.findChild<QTimer*>(QStringLiteral("erstbildFrist"));
        QVERIFY(waechter && frist);
        a.starten(QStringLiteral("v.mkv"), true);
        QVERIFY(waechter->isActive());
        QCOMPARE(waechter->interval(), 2000);
        QVERIFY(frist->isActive());
        QCOMPARE(frist->interval(), 10000);
        a.erstesBild(QSize(16, 9));
        QVERIFY(!waechter->isActive());
        QVERIFY(!frist->isActive());
        QCOMPARE(a.bildGroesse(), QSize(16, 9));

        a.fristSetzen(4000);
        a.starten(QStringLiteral("w.webm"), true);
        QCOMPARE(frist->interval(), 4000);
        a.beenden();
        QVERIFY(!waechter->isActive());
        QVERIFY(!frist->isActive());

        // The background's life has no deadline: it never fails.
        Videoablauf hintergrund(2000, 0);
        Protokoll p(hintergrund);
        hintergrund.starten(QStringLiteral("h.mp4"), true);
        QVERIFY(!hintergrund.findChild<QTimer*>(QStringLiteral("erstbildFrist"))->isActive());
        QVERIFY(ablaufenLassen(hintergrund, "erstbildWaechter"));
        QCOMPARE(p.folge, (QStringList{QStringLiteral("laden:h.mp4"), QStringLiteral("notausgang")}));
        QCOMPARE(hintergrund.zustand(), Zustand::WartetAufErstbild);
    }

    // Whoever answers the first frame may stop the video at once (the next
    // content comes): it must not be played after that.
    void beendetBeimErstenBild()
    {
        Videoablauf a(2000, 10000);
        Protokoll p(a);
        connect(&a, &Videoablauf::erstbildDa, &a, [&a] { a.beenden(); });
        a.starten(QStringLiteral("v.mkv"), true);
        a.erstesBild(QSize(8, 8));
        QCOMPARE(p.folge, (QStringList{QStringLiteral("laden:v.mkv"), QStringLiteral("bild:8x8")}));
        QCOMPARE(a.zustand(), Zustand::Leerlauf);
    }

    // --- The way of the frames ------------------------------------------------

    // The unit's sink takes frames on any thread without waiting for the
    // thread of the surface; the surface gets the newest frame once its
    // thread comes to it (frames it could not show in time are skipped),
    // and that frame is the video's first frame. A frame on its way when
    // the video stops, or meant for a surface that was replaced, never
    // arrives.
    void bilderErreichenDieFlaeche()
    {
        const auto bild = &grauesBild;
        Videoablauf a(2000, 10000);
        QVideoSink flaeche;
        QList<QSize> angekommen;
        connect(&flaeche, &QVideoSink::videoFrameChanged, this,
                [&](const QVideoFrame& f) { angekommen << (f.isValid() ? f.size() : QSize()); });
        a.flaecheSetzen(&flaeche);
        QVideoSink* senke = a.senke();
        QVERIFY(senke);
        QVERIFY(senke->thread() != QThread::currentThread());
        a.starten(QStringLiteral("v.mkv"), true);

        // Three frames from a stream thread while this thread handles
        // nothing: none of the calls waits for it.
        QThread strom;
        QObject bote;
        bote.moveToThread(&strom);
        strom.start();
        QSemaphore fertig;
        QMetaObject::invokeMethod(&bote, [&] {
            for (int breite : {32, 48, 64})
                senke->setVideoFrame(bild(breite));
            fertig.release();
        });
        QVERIFY(fertig.tryAcquire(1, 30000));
        QVERIFY(angekommen.isEmpty());
        QTRY_COMPARE(angekommen, (QList<QSize>{QSize(64, 16)}));
        QCOMPARE(a.zustand(), Zustand::Spielt);
        QCOMPARE(a.bildGroesse(), QSize(64, 16));

        // Dropped on its way: a stopped video shows no later frame.
        QMetaObject::invokeMethod(&bote, [&] {
            senke->setVideoFrame(bild(80));
            fertig.release();
        });
        QVERIFY(fertig.tryAcquire(1, 30000));
        a.bildVerwerfen();
        // A replaced surface gets nothing meant for the old one, and the old
        // one nothing after it was replaced. The frames of the next stream
        // come as the media framework brings them: handed to the sink's
        // thread.
        QVideoSink neu;
        QList<QSize> amNeuen;
        connect(&neu, &QVideoSink::videoFrameChanged, this,
                [&](const QVideoFrame& f) { amNeuen << (f.isValid() ? f.size() : QSize()); });
        QMetaObject::invokeMethod(senke, [&] {
            senke->setVideoFrame(bild(96));
            fertig.release();
        });
        QVERIFY(fertig.tryAcquire(1, 30000));
        a.flaecheSetzen(&neu);
        QMetaObject::invokeMethod(senke, [&] {
            senke->setVideoFrame(bild(112));
            fertig.release();
        });
        QVERIFY(fertig.tryAcquire(1, 30000));
        QTRY_COMPARE(amNeuen, (QList<QSize>{QSize(112, 16)}));
        QCOMPARE(angekommen, (QList<QSize>{QSize(64, 16)}));
        strom.quit();
        strom.wait();
    }

    // The previous video's stream is dropped and the next one given while
    // a frame of the old one is still on its way: wherever it is then, it
    // neither reaches the surface nor counts as the next video's first
    // frame, and an empty frame with which the old stream was flushed does
    // not clear the picture on the surface. The next stream's first frame
    // then does both.
    void bildDesVorigenStromsZaehltNicht_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<bool>("leer");
        QTest::newRow("bereit für die Fläche") << QStringLiteral("bereit") << false;
        QTest::newRow("im Faden der Senke") << QStringLiteral("faden") << false;
        QTest::newRow("leeres Bild im Faden der Senke") << QStringLiteral("faden") << true;
        QTest::newRow("leeres Bild bereit für die Fläche") << QStringLiteral("bereit") << true;
    }

    void bildDesVorigenStromsZaehltNicht()
    {
        QFETCH(QString, wo);
        QFETCH(bool, leer);
        const auto bild = &grauesBild;
        Videoablauf a(2000, 10000);
        QVideoSink flaeche;
        QList<QSize> angekommen;
        connect(&flaeche, &QVideoSink::videoFrameChanged, this,
                [&](const QVideoFrame& f) { angekommen << (f.isValid() ? f.size() : QSize()); });
        a.flaecheSetzen(&flaeche);
        QVideoSink* senke = a.senke();
        // As the media framework hands a frame over: to the sink's thread.
        QSemaphore geliefert;
        const auto liefern = [&](const QVideoFrame& f) {
            QMetaObject::invokeMethod(senke, [senke, f, &geliefert] {
                senke->setVideoFrame(f);
                geliefert.release();
            });
        };

        a.starten(QStringLiteral("alt.mp4"), true);
        liefern(bild(32));
        QVERIFY(geliefert.tryAcquire(1, 30000));
        QTRY_COMPARE(a.zustand(), Zustand::Spielt);
        QCOMPARE(angekommen, (QList<QSize>{QSize(32, 16)}));

        // The old stream's last frame, handed over before the stream is
        // dropped; "faden": its thread has not come to it yet.
        QSemaphore halt;
        QSemaphore gehalten;
        if (wo == QLatin1String("faden")) {
            QMetaObject::invokeMethod(senke, [&] {
                gehalten.release();
                halt.tryAcquire(1, 30000);
            });
            QVERIFY(gehalten.tryAcquire(1, 30000));
        }
        liefern(leer ? QVideoFrame() : bild(48));
        if (wo == QLatin1String("bereit"))
            QVERIFY(geliefert.tryAcquire(1, 30000));

        // What the window does for the next video: the stream goes, the new
        // source is given.
        a.bildVerwerfen();
        a.starten(QStringLiteral("neu.mp4"), true);
        QCOMPARE(a.zustand(), Zustand::WartetAufErstbild);
        halt.release();
        if (wo == QLatin1String("faden"))
            QVERIFY(geliefert.tryAcquire(1, 30000));
        // Everything handed over so far has been handled on both threads.
        QSemaphore durch;
        QMetaObject::invokeMethod(senke, [&] { durch.release(); });
        QVERIFY(durch.tryAcquire(1, 30000));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(a.zustand(), Zustand::WartetAufErstbild);
        QCOMPARE(angekommen, (QList<QSize>{QSize(32, 16)}));

        liefern(bild(64));
        QVERIFY(geliefert.tryAcquire(1, 30000));
        QTRY_COMPARE(a.zustand(), Zustand::Spielt);
        QCOMPARE(a.bildGroesse(), QSize(64, 16));
        QCOMPARE(angekommen, (QList<QSize>{QSize(32, 16), QSize(64, 16)}));
    }

    // --- The sound device check --------------------------------------------

    // A device that never answers holds only the worker: the check reports
    // after its wait. An answer after that does not count by itself: the
    // check asks again after its pause, and a quick answer then brings the
    // sound.
    void tonGeraetBlockiert()
    {
        auto frei = std::make_shared<QSemaphore>();
        auto versuche = std::make_shared<QAtomicInt>(0);
        auto pausen = std::make_shared<QAtomicInt>(0);
        Tonpruefung::probeSetzen([frei, versuche](int) {
            if (versuche->fetchAndAddOrdered(1) == 0)
                frei->acquire();
            return Tonpruefung::Antwort::Rechtzeitig;
        }, 50000, 1, 0, [pausen](int) { pausen->fetchAndAddOrdered(1); });
        {
            Tonpruefung pruefung;
            QSignalSpy bereit(&pruefung, &Tonpruefung::bereit);
            QSignalSpy stumm(&pruefung, &Tonpruefung::nichtVerfuegbar);
            pruefung.pruefen();
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Laeuft);
            QTimer* frist = pruefung.findChild<QTimer*>(QStringLiteral("tonpruefungFrist"));
            QVERIFY(frist && frist->isActive());
            QCOMPARE(frist->interval(), 50000);
            frist->stop();
            QMetaObject::invokeMethod(frist, "timeout", Qt::DirectConnection);
            QCOMPARE(stumm.count(), 1);
            QCOMPARE(bereit.count(), 0);
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Stumm);

            // A second window learns it at once, without a wait of its own.
            Tonpruefung zweite;
            QSignalSpy zweiteStumm(&zweite, &Tonpruefung::nichtVerfuegbar);
            zweite.pruefen();
            QCOMPARE(zweiteStumm.count(), 1);
            QVERIFY(!zweite.findChild<QTimer*>(QStringLiteral("tonpruefungFrist"))->isActive());
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Stumm);

            // The device answers late; the check asks again after a pause.
            frei->release();
            QTRY_COMPARE(bereit.count(), 1);
            QCOMPARE(versuche->loadAcquire(), 2);
            QCOMPARE(pausen->loadAcquire(), 1);
            QCOMPARE(stumm.count(), 1);
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Bereit);
        }
        tonpruefungSofort();
    }

    // Tries that give up, or answer only after the wait, never bring the
    // sound; the check goes on trying, after a pause each time, and takes
    // the first answer in time. The first plain no is said once.
    void tonGeraetSpaeterWiederDa_data()
    {
        QTest::addColumn<QString>("folge");
        // n: no answer, s: late answer, j: answer in time
        QTest::newRow("gave up twice") << QStringLiteral("nnj");
        QTest::newRow("late, then in time") << QStringLiteral("nsj");
        QTest::newRow("late three times") << QStringLiteral("nsssj");
    }

    void tonGeraetSpaeterWiederDa()
    {
        QFETCH(QString, folge);
        auto versuche = std::make_shared<QAtomicInt>(0);
        auto pausen = std::make_shared<QAtomicInt>(0);
        // The pauses last until the window heard the first no.
        auto weiter = std::make_shared<QSemaphore>();
        const QString antworten = folge;
        Tonpruefung::probeSetzen([versuche, antworten](int) {
            const int n = versuche->fetchAndAddOrdered(1);
            switch (antworten.at(qMin(n, int(antworten.size()) - 1)).toLatin1()) {
            case 'n':
                return Tonpruefung::Antwort::Keine;
            case 's':
                return Tonpruefung::Antwort::Spaet;
            default:
                return Tonpruefung::Antwort::Rechtzeitig;
            }
        }, 50000, 1, 0, [pausen, weiter](int) {
            pausen->fetchAndAddOrdered(1);
            weiter->acquire();
        });
        {
            Tonpruefung pruefung;
            QSignalSpy bereit(&pruefung, &Tonpruefung::bereit);
            QSignalSpy stumm(&pruefung, &Tonpruefung::nichtVerfuegbar);
            pruefung.pruefen();
            QTRY_COMPARE(stumm.count(), 1);
            weiter->release(100);
            QTRY_COMPARE(bereit.count(), 1);
            QCOMPARE(versuche->loadAcquire(), int(folge.size()));
            QCOMPARE(pausen->loadAcquire(), int(folge.size()) - 1);
            QCOMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Bereit);
            QCOMPARE(stumm.count(), 1);
        }
        tonpruefungSofort();
    }

    // An answer in time: ready, and every later window is ready at once.
    void tonGeraetAntwortet()
    {
        Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; }, 50000);
        Tonpruefung pruefung;
        QSignalSpy bereit(&pruefung, &Tonpruefung::bereit);
        QSignalSpy stumm(&pruefung, &Tonpruefung::nichtVerfuegbar);
        pruefung.pruefen();
        QTRY_COMPARE(bereit.count(), 1);
        QVERIFY(!pruefung.findChild<QTimer*>(QStringLiteral("tonpruefungFrist"))->isActive());
        Tonpruefung zweite;
        QSignalSpy zweiteBereit(&zweite, &Tonpruefung::bereit);
        zweite.pruefen();
        QCOMPARE(zweiteBereit.count(), 1);
        QCOMPARE(stumm.count(), 0);
        tonpruefungSofort();
    }

    // A window that goes before the answer is not reached by it, nor is a
    // window of a check that was replaced meanwhile.
    void fensterWegVorDerAntwort()
    {
        auto frei = std::make_shared<QSemaphore>();
        Tonpruefung::probeSetzen([frei](int) { frei->acquire(); return Tonpruefung::Antwort::Rechtzeitig; }, 50000);
        auto pruefung = std::make_unique<Tonpruefung>();
        pruefung->pruefen();
        pruefung.reset();
        frei->release();
        QTRY_COMPARE(Tonpruefung::stand(), Tonpruefung::Stand::Bereit);
        QCoreApplication::processEvents();

        Tonpruefung::probeSetzen([frei](int) { frei->acquire(); return Tonpruefung::Antwort::Rechtzeitig; }, 50000);
        auto alte = std::make_unique<Tonpruefung>();
        alte->pruefen();
        Tonpruefung::probeSetzen([](int) { return Tonpruefung::Antwort::Rechtzeitig; }, 50000);
        alte.reset();
        frei->release();
        Tonpruefung neue;
        QSignalSpy bereit(&neue, &Tonpruefung::bereit);
        neue.pruefen();
        QTRY_COMPARE(bereit.count(), 1);
        QCoreApplication::processEvents();
        tonpruefungSofort();
    }

    // The real check looks for its helper beside the program's executable
    // and nowhere else: a copied installation never runs the helper of the
    // build it came from.
    void pruefprogrammNurNebenDemProgramm()
    {
        QCOMPARE(Tonpruefung::programmPfad(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/lumenvia-tonpruefung"));
        QVERIFY2(QFileInfo(pruefprogrammPfad()).isExecutable(), "lumenvia-tonpruefung fehlt");
        QVERIFY(QFileInfo(pruefprogrammPfad()).absolutePath() != QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(TstVideoablauf)
#include "tst_videoablauf.moc"
