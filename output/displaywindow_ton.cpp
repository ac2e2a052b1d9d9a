// Sound entries of the output window and the answer of the sound check.
#include "output/displaywindow.h"

#include "output/tonpruefung.h"
#include "output/videoablauf.h"

bool DisplayWindow::tonGeraetFehlt() const
{
    return Tonpruefung::keinGeraet();
}

QString DisplayWindow::tonFehltGrund() const
{
    // A missing helper is no silent device: the operator must know which
    // file to put back.
    const QString programm = Tonpruefung::fehlendesProgramm();
    if (!programm.isEmpty())
        return tr("Ton ist nicht verfügbar: Das Prüfprogramm „%1“ fehlt oder ist nicht ausführbar.").arg(programm);
    return tonGeraetFehlt() ? tr("Ton ist nicht verfügbar: Es wurde kein Audiogerät gefunden.")
                            : tr("Ton ist nicht verfügbar: Das Audiogerät antwortet nicht.");
}

void DisplayWindow::tonEintragAbspielen(const MediaObject& obj)
{
    fortschrittMelden = true;
    videoAblauf->tonStarten(obj.dateipfad);
}

void DisplayWindow::wartendenTonStarten()
{
    if (!wartenderTon)
        return;
    const MediaObject obj = *wartenderTon;
    wartenderTon.reset();
    // Another medium came meanwhile: the sound is no longer asked for.
    if (wartenderTonNummer != videoAblauf->nummer())
        return;
    if (tonBereit())
        tonEintragAbspielen(obj);
    else
        medienOhneWiedergabe(obj, tonFehltGrund());
}
