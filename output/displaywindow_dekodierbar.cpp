// Whether the video on the output can be decoded on this machine, and
// whether a medium ended before its announced length: both are told to the
// operator instead of showing black with sound or ending as if whole.
#include "output/displaywindow.h"

#include "output/abbruchworte.h"
#include "output/dekodierwache.h"
#include "output/medienende.h"
#include "output/videoablauf.h"

#include <QDebug>
#include <QFileInfo>

void DisplayWindow::dekodierbarkeitPruefen(const QString& pfad)
{
    bildlosGeladen = false;
    zurueckgestellterFehler.clear();
    dekodierWache->pruefen(pfad);
}

bool DisplayWindow::fehlerZurueckstellen(const QString& grund)
{
    if (!dekodierWache->laeuft() || dekodierWache->pfad() != videoAblauf->quelle())
        return false;
    if (zurueckgestellterFehler.isEmpty())
        zurueckgestellterFehler = grund;
    return true;
}

bool DisplayWindow::bildlosesVideoBestaetigt()
{
    // Only the verdict that the file has sound and no picture at all makes a
    // video play without a frame. A player that loaded a damaged file (a clip
    // cut off before its index) may say it has no picture as well; such a
    // video waits for its frame and fails at its deadline.
    if (dekodierWache->pfad() != videoAblauf->quelle())
        return false;
    if (dekodierWache->laeuft()) {
        bildlosGeladen = true;
        return false;
    }
    return dekodierWache->befund() && dekodierWache->befund()->nurTon();
}

void DisplayWindow::dekodierbefundEingetroffen(const QString& pfad, const Dekodierbefund& befund)
{
    const bool warteteBildlos = bildlosGeladen;
    bildlosGeladen = false;
    const QString fehler = zurueckgestellterFehler;
    zurueckgestellterFehler.clear();
    // A video that failed while the answer was awaited waits for it in the
    // failed state; any other failed or ended one is no longer asked about.
    if (!player || pfad != videoAblauf->quelle() || videoAblauf->zustand() == Videoablauf::Zustand::Leerlauf
        || (videoAblauf->zustand() == Videoablauf::Zustand::Fehlgeschlagen && fehler.isEmpty()))
        return;
    if (befund.urteil == Dekodierbefund::Urteil::NichtDekodierbar) {
        // Told at once and ended like a failed medium, so that an automatic
        // playlist moves on; tried again it would fail alike.
        qWarning().noquote() << QStringLiteral("Anzeigefenster: %1 lässt sich hier nicht dekodieren: %2")
                                        .arg(pfad, befund.grund());
        wiedergabeFehlschlagMelden(befund.grund(), false);
        return;
    }
    // Decodable: a failure held for the answer stands as it came.
    if (!fehler.isEmpty()) {
        wiedergabeFehlschlagMelden(fehler);
        videoAblauf->urteilDa();
        return;
    }
    // The framework refused the file outright while the player stays silent
    // (a clip without a single frame: "no playable streams"): no first
    // frame will come. Taken as the failure it is, told in the program's
    // words (the framework's go to the log): a file gone or closed is named
    // as such, as the player's own error names it. At once instead of after the
    // first-frame deadline; the second
    // try is asked again, so that it too fails as soon as the framework
    // says so.
    if (befund.unlesbar && !befund.fehler.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Anzeigefenster: %1 lässt sich nicht abspielen: %2")
                                        .arg(pfad, befund.fehler);
        const bool schonWiederholt = videoAblauf->wiederholt();
        wiedergabeFehlschlagMelden(abbruchworte(pfad));
        if (!schonWiederholt && videoAblauf->wiederholt() && videoAblauf->zustand() != Videoablauf::Zustand::Fehlgeschlagen
            && videoAblauf->quelle() == pfad)
            dekodierbarkeitPruefen(pfad);
        return;
    }
    // The first frame, held back for the answer, may be shown now.
    videoAblauf->urteilDa();
    // A file that really has no picture plays as its sound.
    if (warteteBildlos && befund.nurTon() && videoAblauf->wartet() && videoAblauf->quelleGegeben()
        && !player->hasVideo())
        videoAblauf->erstesBild(QSize());
}

void DisplayWindow::vorzeitigesEndePruefen()
{
    if (!player)
        return;
    const qint64 dauer = player->duration();
    const qint64 erreicht = videoAblauf->letztePosition();
    if (!vorAngekuendigterLaengeBeendet(dauer, erreicht))
        return;
    const QString datei = player->source().toLocalFile();
    const QString meldung = tr("„%1“ endete nach %2 s, vor seiner angekündigten Länge von %3 s: die Datei ist "
                               "wohl unvollständig.")
                                .arg(QFileInfo(datei).fileName(), QString::number((erreicht + 500) / 1000),
                                     QString::number((dauer + 500) / 1000));
    qWarning().noquote() << QStringLiteral("Anzeigefenster: %1 endete bei %2 ms von angekündigten %3 ms.")
                                    .arg(datei)
                                    .arg(erreicht)
                                    .arg(dauer);
    emit wiedergabeZuKurz(datei, meldung);
}
