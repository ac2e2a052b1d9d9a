#include "output/videoablauf.h"

#include "app/monotonuhr.h"
#include "output/bildrelais.h"

#include <QVideoFrame>
#include <QVideoSink>

int Videoablauf::standardMs = Videoablauf::standardFristMs;
int Videoablauf::stillstandGrenzeMs = Videoablauf::standardStillstandMs;
int Videoablauf::stillstandTaktMs = Videoablauf::standardStillstandTaktMs;

Videoablauf::Videoablauf(int wartezeitMs, int fristMs, QObject* parent)
    : QObject(parent)
    , fristMs(fristMs < 0 ? standardMs : fristMs)
    , eigeneFrist(fristMs >= 0)
{
    // Named children, so that diagnostics and tests find the two waits.
    waechter.setParent(this);
    waechter.setObjectName(QStringLiteral("erstbildWaechter"));
    waechter.setSingleShot(true);
    waechter.setInterval(wartezeitMs);
    fristUhr.setParent(this);
    fristUhr.setObjectName(QStringLiteral("erstbildFrist"));
    fristUhr.setSingleShot(true);
    fristUhr.setInterval(qMax(0, this->fristMs));
    stillstandsWache.setParent(this);
    stillstandsWache.setObjectName(QStringLiteral("stillstandsWache"));
    connect(&waechter, &QTimer::timeout, this, &Videoablauf::waechterAbgelaufen);
    connect(&stillstandsWache, &QTimer::timeout, this, &Videoablauf::stillstandPruefen);
    connect(&fristUhr, &QTimer::timeout, this, &Videoablauf::fristAbgelaufen);
}

Videoablauf::~Videoablauf()
{
    disconnect(flaecheVerbindung);
}

void Videoablauf::standardFristSetzen(int ms)
{
    standardMs = ms > 0 ? ms : standardFristMs;
}

void Videoablauf::stillstandSetzen(int grenzeMs, int taktMs)
{
    stillstandGrenzeMs = grenzeMs > 0 ? grenzeMs : standardStillstandMs;
    stillstandTaktMs = taktMs > 0 ? taktMs : standardStillstandTaktMs;
}

QVideoSink* Videoablauf::senke()
{
    if (!relais) {
        relais = new Bildrelais(this);
        relais->setObjectName(objectName() + QStringLiteral("Relais"));
        relais->zielSetzen(flaecheSenke);
    }
    return relais->senke();
}

void Videoablauf::flaecheSetzen(QVideoSink* flaeche)
{
    if (flaeche == flaecheSenke)
        return;
    disconnect(flaecheVerbindung);
    flaecheSenke = flaeche;
    if (relais)
        relais->zielSetzen(flaeche);
    if (!flaeche)
        return;
    flaecheVerbindung = connect(flaeche, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& bild) {
        // A frame that arrives after a cancel finds no video waiting.
        if (!bild.isValid())
            return;
        if (wartet())
            erstesBild(bild.size());
        else
            // A frame on the surface is progress the audience sees, even
            // while the position the framework reports stands.
            ++bilderGezeigt;
    });
}

void Videoablauf::bildVerwerfen()
{
    if (relais)
        relais->verwerfen();
}

void Videoablauf::fristSetzen(int ms)
{
    fristMs = ms;
    eigeneFrist = true;
    if (!fristUhr.isActive())
        fristUhr.setInterval(qMax(0, ms));
}

void Videoablauf::wechseln(Zustand neu)
{
    if (stand == neu)
        return;
    stand = neu;
    stillstandsWacheAnpassen();
    emit zustandGeaendert(neu);
}

// Only a medium the player was told to play, and not held, is watched: its
// position has to move. The wait starts afresh whenever it starts to play.
void Videoablauf::stillstandsWacheAnpassen()
{
    const bool beobachten = stand == Zustand::Spielt && laeuft && !gehalten;
    if (!beobachten) {
        stillstandsWache.stop();
        return;
    }
    if (stillstandsWache.isActive())
        return;
    gesehenePositionMs = positionMs;
    gesehenBilder = bilderGezeigt;
    stehtSeitMs = Monotonuhr::jetztMs();
    stillstandsWache.start(stillstandTaktMs);
}

void Videoablauf::stillstandPruefen()
{
    if (stand != Zustand::Spielt || !laeuft || gehalten) {
        stillstandsWache.stop();
        return;
    }
    const qint64 jetzt = Monotonuhr::jetztMs();
    // A slow decode under load shows a slow picture, or a position that
    // moves while the frames come late: either is a stream on its way. Only
    // a stream that moves neither waits on itself.
    if (positionMs != gesehenePositionMs || bilderGezeigt != gesehenBilder) {
        gesehenePositionMs = positionMs;
        gesehenBilder = bilderGezeigt;
        stehtSeitMs = jetzt;
        // A second try that plays on has mended its stall: a stall much
        // later in the evening gets a second try of its own.
        if (stillstandVersuchMs >= 0 && jetzt - stillstandVersuchMs >= 2 * qint64(stillstandGrenzeMs)) {
            stillstandVersuchMs = -1;
            nochmal = false;
        }
        return;
    }
    if (jetzt - stehtSeitMs < stillstandGrenzeMs)
        return;
    // Playing, yet the position stands: a stream that waits on itself
    // never moves again by itself. It gets a fresh stream from where it
    // stood; only when that one stalls as well does it count as failed.
    const QString grund = tr("Das Video stand still und lief nicht weiter.");
    if (nochEinmal(grund)) {
        stillstandVersuchMs = jetzt;
        return;
    }
    stillstandVersuchMs = -1;
    waechter.stop();
    fristUhr.stop();
    vermerkt.clear();
    laeuft = false;
    wechseln(Zustand::Fehlgeschlagen);
    emit fehlgeschlagen(grund);
}

void Videoablauf::fristStarten()
{
    if (fristMs > 0)
        fristUhr.start(fristMs);
}

void Videoablauf::neuBeginnen(const QString& quelle)
{
    waechter.stop();
    fristUhr.stop();
    unterwegsSeitMs = -1;
    aktuelleQuelle = quelle;
    gegeben = false;
    gehalten = false;
    laeuft = false;
    notausgangGezeigt = false;
    urteilOffen = false;
    bildZurueck = false;
    vermerkt.clear();
    groesse = QSize();
    ton = false;
    nochmal = false;
    gemeldet = false;
    positionMs = 0;
    stillstandVersuchMs = -1;
    ++zaehler;
    if (!eigeneFrist)
        fristMs = standardMs;
    // Idle first, so that a medium started on another one counts as new
    // for whoever follows the states.
    wechseln(Zustand::Leerlauf);
}

void Videoablauf::starten(const QString& quelle, bool flaecheIstBereit)
{
    neuBeginnen(quelle);
    wechseln(Zustand::WartetAufFlaeche);
    waechter.start();
    fristStarten();
    if (flaecheIstBereit)
        quelleJetztGeben();
}

void Videoablauf::tonStarten(const QString& quelle)
{
    neuBeginnen(quelle);
    ton = true;
    gegeben = true;
    wechseln(Zustand::Spielt);
    emit quelleGeben(quelle);
    if (stand == Zustand::Spielt)
        spielen();
}

void Videoablauf::quelleJetztGeben()
{
    if (stand != Zustand::WartetAufFlaeche)
        return;
    gegeben = true;
    wechseln(Zustand::WartetAufErstbild);
    emit quelleGeben(aktuelleQuelle);
}

void Videoablauf::flaecheBereit()
{
    quelleJetztGeben();
}

void Videoablauf::spielen()
{
    laeuft = true;
    stillstandsWacheAnpassen();
    emit abspielen();
}

void Videoablauf::waechterAbgelaufen()
{
    // A surface that was not drawn by now (a window the window system keeps
    // hidden) is not waited for any longer.
    quelleJetztGeben();
    if (stand != Zustand::WartetAufErstbild)
        return;
    // The video stays loaded and waits for its frame: playing it now would
    // run its clock ahead of a picture that is not there, and the picture
    // would freeze and then jump once it comes.
    notausgangGezeigt = true;
    emit notausgang();
}

void Videoablauf::erstesBild(const QSize& bildGroesse)
{
    if (!wartet())
        return;
    // A frame before the source was given belongs to nothing of this video.
    if (stand == Zustand::WartetAufFlaeche)
        return;
    if (urteilOffen) {
        // The picture before stays until the verdict: a file that is refused
        // never shows a frame.
        if (!bildZurueck) {
            bildZurueck = true;
            zurueckGroesse = bildGroesse;
            waechter.stop();
        }
        return;
    }
    bildZurueck = false;
    waechter.stop();
    fristUhr.stop();
    // The frame is progress: an error noted before it did not stop it.
    vermerkt.clear();
    groesse = bildGroesse;
    notausgangGezeigt = false;
    const Zustand neu = gehalten ? Zustand::Pausiert : Zustand::Spielt;
    wechseln(neu);
    emit erstbildDa(bildGroesse);
    // Whoever answered the frame may have ended the video already.
    if (stand == Zustand::Spielt && neu == Zustand::Spielt && !laeuft)
        spielen();
}

void Videoablauf::urteilAbwarten()
{
    if (stand == Zustand::Leerlauf || stand == Zustand::Fehlgeschlagen || ton)
        return;
    urteilOffen = true;
}

void Videoablauf::urteilDa()
{
    if (!urteilOffen)
        return;
    urteilOffen = false;
    if (bildZurueck && wartet())
        erstesBild(zurueckGroesse);
}

void Videoablauf::anhalten()
{
    if (stand == Zustand::Leerlauf || stand == Zustand::Fehlgeschlagen)
        return;
    gehalten = true;
    if (stand == Zustand::Spielt)
        wechseln(Zustand::Pausiert);
    if (laeuft) {
        laeuft = false;
        stillstandsWacheAnpassen();
        emit pausieren();
    }
}

void Videoablauf::fortsetzen()
{
    if (!gehalten || stand == Zustand::Leerlauf || stand == Zustand::Fehlgeschlagen)
        return;
    gehalten = false;
    if (stand == Zustand::Pausiert) {
        wechseln(Zustand::Spielt);
        spielen();
    }
}

void Videoablauf::fortschritt(qint64 position)
{
    if (position >= 0 && stand != Zustand::Leerlauf && stand != Zustand::Fehlgeschlagen)
        positionMs = position;
    if (!vermerkt.isEmpty() && fristUhr.isActive() && stand == Zustand::Spielt)
        fristStarten();
}

void Videoablauf::unterwegs()
{
    if (wartet() && gegeben)
        unterwegsSeitMs = Monotonuhr::jetztMs();
}

void Videoablauf::fehlerVormerken(const QString& grund)
{
    if (!vermerkt.isEmpty() || stand == Zustand::Leerlauf || stand == Zustand::Fehlgeschlagen)
        return;
    vermerkt = grund;
    // Before the first frame its deadline runs already.
    if (!wartet())
        fristStarten();
}

void Videoablauf::fristAbgelaufen()
{
    if (stand == Zustand::Leerlauf || stand == Zustand::Fehlgeschlagen)
        return;
    if (!wartet() && vermerkt.isEmpty())
        return;
    // A held video cannot deliver a frame or progress; its deadline counts
    // only while it plays.
    if (gehalten) {
        fristStarten();
        return;
    }
    // The frame is there, only the verdict on the file is not: the video
    // plays rather than wait for it any longer.
    if (bildZurueck && wartet()) {
        urteilOffen = false;
        erstesBild(zurueckGroesse);
        return;
    }
    // Still loading, only slowly: the deadline counts from the last progress
    // its player saw. Only a stream that made none for the whole deadline
    // is stuck; tried again or given up, a slow one would only start over.
    if (wartet() && unterwegsSeitMs >= 0) {
        const qint64 seither = Monotonuhr::jetztMs() - unterwegsSeitMs;
        if (seither < fristMs) {
            fristUhr.start(int(fristMs - seither));
            return;
        }
    }
    const QString grund = vermerkt;
    waechter.stop();
    vermerkt.clear();
    laeuft = false;
    wechseln(Zustand::Fehlgeschlagen);
    emit fehlgeschlagen(grund);
}

void Videoablauf::beenden()
{
    urteilOffen = false;
    bildZurueck = false;
    waechter.stop();
    fristUhr.stop();
    vermerkt.clear();
    groesse = QSize();
    gehalten = false;
    laeuft = false;
    notausgangGezeigt = false;
    gegeben = false;
    wechseln(Zustand::Leerlauf);
}

void Videoablauf::scheitern()
{
    if (stand == Zustand::Leerlauf)
        return;
    urteilOffen = false;
    bildZurueck = false;
    waechter.stop();
    fristUhr.stop();
    vermerkt.clear();
    laeuft = false;
    notausgangGezeigt = false;
    wechseln(Zustand::Fehlgeschlagen);
}

bool Videoablauf::nochEinmal(const QString& grund)
{
    if (nochmal || !gegeben || stand == Zustand::Leerlauf)
        return false;
    nochmal = true;
    gemeldet = false;
    stromErneuern([this, grund] { emit wiederholen(aktuelleQuelle, positionMs, grund); });
    return true;
}

bool Videoablauf::neuerDurchlauf()
{
    if (!gegeben || stand == Zustand::Leerlauf || stand == Zustand::Fehlgeschlagen)
        return false;
    positionMs = 0;
    // Every pass is a stream of its own, with a second try of its own: an
    // evening's loop does not use up its one try in the first hour.
    nochmal = false;
    gemeldet = false;
    stillstandVersuchMs = -1;
    stromErneuern([this] { emit durchlaufNeu(aktuelleQuelle); });
    return true;
}

void Videoablauf::stromErneuern(const std::function<void()>& geben)
{
    // The frame of the stream before is gone with it; the verdict, if
    // still awaited, holds the new one back alike.
    bildZurueck = false;
    waechter.stop();
    fristUhr.stop();
    vermerkt.clear();
    laeuft = false;
    // The stream given now is watched from its own start.
    stillstandsWache.stop();
    unterwegsSeitMs = -1;
    ++zaehler;
    if (ton) {
        wechseln(gehalten ? Zustand::Pausiert : Zustand::Spielt);
        geben();
        if (stand == Zustand::Spielt && !gehalten && !laeuft)
            spielen();
        return;
    }
    // The picture on screen stays (the still before the first frame, or the
    // last frame of the stream before) until the new first frame replaces
    // it; a stream that brings none fails as a start does.
    wechseln(Zustand::WartetAufErstbild);
    fristStarten();
    geben();
}

bool Videoablauf::meldungBeanspruchen()
{
    if (gemeldet)
        return false;
    gemeldet = true;
    return true;
}

bool Videoablauf::angehalten() const
{
    return gehalten && stand != Zustand::Leerlauf && stand != Zustand::Fehlgeschlagen;
}

bool Videoablauf::aktiv() const
{
    return (wartet() || stand == Zustand::Spielt) && !gehalten;
}

bool Videoablauf::quelleGegeben() const
{
    return gegeben && stand != Zustand::Leerlauf;
}
