// The stored settings pushed into the output window, which never reads the
// settings itself, and the one sequence that re-applies everything after the
// settings window's apply step.
#include "shell/controlwindow.h"

#include "app/betriebsprotokoll.h"
#include "bible/bibeltextnavigatorview.h"
#include "calendar/vermeldungnavigatorview.h"
#include "calendar/vermeldungvorschau.h"
#include "database/database.h"
#include "design/designsetseite.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "output/displaywindow.h"
#include "playlist/playlisteditorview.h"
#include "playlist/wiedergabesteuerungview.h"

#include <QFileInfo>

namespace {

// A stored path as the output takes it: an object without a path when the
// file is not there, so the output shows no picture rather than a broken one.
MediaObject dateiMedienobjekt(const QString& pfad)
{
    // An object with an empty path and type Unbekannt is the answer for "no picture". An empty
    // setting and a file that has gone both end there, so callers need no check of their own.
    MediaObject objekt;
    objekt.medientyp = Medientyp::Unbekannt;
    if (!pfad.isEmpty() && QFileInfo::exists(pfad)) {
        objekt.dateipfad = pfad;
        objekt.medientyp = medientypFromDateiendung(pfad);
        objekt.titel = QFileInfo(pfad).fileName();
    }
    return objekt;
}

// An unparsable text gives an invalid colour; the output puts its own
// fallback in its place.
QColor farbeAus(const QString& text)
{
    // Besides forms such as #ffcc00, Qt accepts colour names here. An empty text is invalid as
    // well, so a caller that gives emptiness a meaning of its own has to test for it first.
    return QColor::fromString(text);
}

} // namespace

// Runs one step and, when a record is attached, writes its name down first, so the list shows the
// order in which steps were started. The name is a free label and need not match the method:
// "anzeigeErneuern" stands for goldenerVersAnzeigeErneuern. Keep labels to plain ASCII, as they
// are read as Latin-1.
void ControlWindow::schrittAusfuehren(const char* name, void (ControlWindow::*schritt)())
{
    if (anwendeprotokoll)
        *anwendeprotokoll << QString::fromLatin1(name);
    (this->*schritt)();
}

// Re-applies the settings in a fixed order: first the views, skin, clock and shortcuts, then the
// output window, then the interface, module tabs and playlist. A new step belongs here or in
// ausgabeEinstellungenAnwenden and should go through schrittAusfuehren, otherwise it is absent
// from the record.
void ControlWindow::einstellungenLiveAnwenden()
{
    schrittAusfuehren("anzeigeErneuern", &ControlWindow::goldenerVersAnzeigeErneuern);
    schrittAusfuehren("darstellungsartAktualisieren", &ControlWindow::bibeltextDarstellungsartAktualisieren);
    schrittAusfuehren("vorschauAktualisieren", &ControlWindow::vermeldungVorschauAktualisieren);
    schrittAusfuehren("skinAnwenden", &ControlWindow::skinAnwenden);
    schrittAusfuehren("uhrSichtbarkeitAktualisieren", &ControlWindow::uhrSichtbarkeitAktualisieren);
    schrittAusfuehren("belegbareShortcutsNeuLaden", &ControlWindow::belegbareShortcutsNeuLaden);
    // Called directly, so the group has no name of its own in the record. Its nine steps enter
    // themselves, which with the nine named here makes 18.
    ausgabeEinstellungenAnwenden();
    schrittAusfuehren("oberflaecheneinstellungenAnwenden", &ControlWindow::oberflaecheneinstellungenAnwenden);
    schrittAusfuehren("modulReiterAktualisieren", &ControlWindow::modulReiterAktualisieren);
    schrittAusfuehren("modulSichtbarkeitAktualisieren", &ControlWindow::playlistModulSichtbarkeitAktualisieren);
}

// Hands the output window its complete set of stored settings and can be called without the rest
// of the sequence. Each step tests for the output window itself, so without one the names are
// still recorded while nothing is applied.
void ControlWindow::ausgabeEinstellungenAnwenden()
{
    schrittAusfuehren("hintergrundAufDisplayWindowAnwenden", &ControlWindow::hintergrundAufDisplayWindowAnwenden);
    schrittAusfuehren("bibeltextSchriftEinstellungenAufDisplayWindowAnwenden",
                      &ControlWindow::bibeltextSchriftEinstellungenAufDisplayWindowAnwenden);
    schrittAusfuehren("liedtextEinstellungenAufDisplayWindowAnwenden",
                      &ControlWindow::liedtextEinstellungenAufDisplayWindowAnwenden);
    schrittAusfuehren("vermeldungEinstellungenAnwenden", &ControlWindow::vermeldungEinstellungenAufDisplayWindowAnwenden);
    schrittAusfuehren("zeitEinstellungenAufDisplayWindowAnwenden",
                      &ControlWindow::zeitEinstellungenAufDisplayWindowAnwenden);
    schrittAusfuehren("kalenderEinstellungenAufDisplayWindowAnwenden",
                      &ControlWindow::kalenderEinstellungenAufDisplayWindowAnwenden);
    schrittAusfuehren("designsetAufDisplayWindowAnwenden", &ControlWindow::designsetAufDisplayWindowAnwenden);
    schrittAusfuehren("uebergangseffektAufDisplayWindowAnwenden",
                      &ControlWindow::uebergangseffektAufDisplayWindowAnwenden);
    schrittAusfuehren("blackScreenBildSetzen", &ControlWindow::blackScreenBildAufDisplayWindowAnwenden);
}

void ControlWindow::goldenerVersAnzeigeErneuern()
{
    // The verse is re-sent only while the output shows the memory-verse
    // page: applying settings must never put the verse over whatever else
    // the audience sees.
    if (goldenerVersView && displayWindow && displayWindow->isVisible() && displayWindow->zeigtGoldenenVers())
        goldenerVersView->anzeigeErneuern();
}

// A method of this class is needed because schrittAusfuehren takes pointers to ControlWindow
// methods, which the view's own method is not. The same holds for the small forwarding methods
// that follow. If the view does not exist, the step does nothing.
void ControlWindow::bibeltextDarstellungsartAktualisieren()
{
    if (bibeltextView)
        bibeltextView->darstellungsartAktualisieren();
}

void ControlWindow::vermeldungVorschauAktualisieren()
{
    if (vermeldungView)
        vermeldungView->vorschauAktualisieren();
}

void ControlWindow::uhrSichtbarkeitAktualisieren()
{
    if (wiedergabeView)
        wiedergabeView->uhrSichtbarkeitAktualisieren();
}

void ControlWindow::playlistModulSichtbarkeitAktualisieren()
{
    if (playlistView)
        playlistView->modulSichtbarkeitAktualisieren();
}

// Picks one background path by rank: the active playlist's own picture first, the general setting
// second. With playlist 4 naming object 12, the path of object 12 is used; if the playlist names
// none, the id is below 0, the path stays empty and the general setting fills it.
void ControlWindow::hintergrundAufDisplayWindowAnwenden()
{
    if (!displayWindow)
        return;
    QString pfad;
    const int playlistId = playlistView ? playlistView->aktivePlaylistId() : -1;
    if (playlistId >= 0) {
        const int objektId = datenbank->playlistHintergrundMedienobjekt(playlistId);
        if (objektId >= 0)
            pfad = datenbank->medienobjektLaden(objektId).dateipfad;
    }
    // A playlist background whose file went still wins: the output then has
    // no background rather than the general one.
    if (pfad.isEmpty())
        pfad = datenbank->einstellungHintergrundDateipfad();
    // Called even when no path was found, so that a background removed in the settings reaches the
    // output as an empty object instead of being passed over.
    displayWindow->hintergrundHinterlegen(dateiMedienobjekt(pfad));
}

// Bible slides take two styles: the common slide style, read under the key Bibeltext, and a
// separate one for the reference line, which is collected here field by field.
void ControlWindow::bibeltextSchriftEinstellungenAufDisplayWindowAnwenden()
{
    if (!displayWindow)
        return;
    displayWindow->textfolieDarstellungSetzen(Textfolienart::Bibeltext,
                                              textfolienDarstellungLesen(*datenbank, Textfolienart::Bibeltext));
    ZusatzzeilenDarstellung referenz;
    referenz.groesse = datenbank->einstellungBibeltextReferenzGroesse();
    referenz.schriftart = datenbank->einstellungBibeltextReferenzSchriftart();
    // Empty: like the verse text.
    const QString referenzFarbe = datenbank->einstellungBibeltextReferenzFarbe();
    // An invalid colour is how "like the verse text" is handed over. A stored text that cannot be
    // parsed also ends as an invalid colour, so the output cannot tell the two apart.
    referenz.farbe = referenzFarbe.isEmpty() ? QColor() : farbeAus(referenzFarbe);
    referenz.kursiv = datenbank->einstellungBibeltextReferenzKursiv();
    displayWindow->bibeltextReferenzDarstellungSetzen(datenbank->einstellungBibeltextReferenzKuerzelZeigen(), referenz);
    // The lower third takes its reference notation from the same language setting in
    // bauchbindeTextAusVersen, so both draw on one value.
    displayWindow->stellenSpracheSetzen(datenbank->einstellungSprache());
    displayWindow->bibeltextTextschattenSetzen(datenbank->einstellungBibeltextTextschatten());
}

void ControlWindow::liedtextEinstellungenAufDisplayWindowAnwenden()
{
    if (!displayWindow)
        return;
    displayWindow->textfolieDarstellungSetzen(Textfolienart::Liedtext,
                                              textfolienDarstellungLesen(*datenbank, Textfolienart::Liedtext));
}

// A new announcement setting belongs in the shared function called here; applied only in this
// method, it would reach the output but not the previews.
void ControlWindow::vermeldungEinstellungenAufDisplayWindowAnwenden()
{
    // The previews apply the same settings the same way.
    if (displayWindow && datenbank)
        VermeldungVorschau::vermeldungEinstellungenAnwenden(displayWindow, datenbank);
}

void ControlWindow::zeitEinstellungenAufDisplayWindowAnwenden()
{
    if (!displayWindow || !datenbank)
        return;
    displayWindow->zeitDarstellungSetzen(datenbank->zeitDarstellung());
}

void ControlWindow::kalenderEinstellungenAufDisplayWindowAnwenden()
{
    if (!displayWindow)
        return;
    displayWindow->textfolieDarstellungSetzen(Textfolienart::Kalender,
                                              textfolienDarstellungLesen(*datenbank, Textfolienart::Kalender));
    displayWindow->kalenderEndzeitAnzeigenSetzen(datenbank->einstellungKalenderEndzeitAnzeigen());
    // Read once and used for both calls below, so the single fields and the tiles work from the
    // same state. The first call takes five values out of the structure, the second takes it
    // whole.
    const KalenderAnzeigeEinstellungen kalender = datenbank->kalenderEinstellungen();
    displayWindow->kalenderFeldEinstellungenSetzen(kalender.kategorieAnzeigen, kalender.ortAnzeigen,
                                                   kalender.beschreibungAnzeigen, kalender.beschreibungMaxZeilen,
                                                   kalender.nachTagenGruppieren);
    displayWindow->kalenderKachelEinstellungenSetzen(kalender);
    displayWindow->kalenderSpracheSetzen(datenbank->einstellungSprache());
}

// The style is handed on whether or not a set could be read; an empty id marks the classic look.
// With no set chosen nothing is logged, even if the read reports an error. A chosen set that comes
// back with an empty id and an error text gives one log line, again at each run while the problem
// lasts.
void ControlWindow::designsetAufDisplayWindowAnwenden()
{
    if (!displayWindow)
        return;
    QString fehler;
    const DesignsetStil stil = DesignsetSeite::ausEinstellungen(datenbank, &fehler);
    displayWindow->designsetSetzen(stil);
    // Only a chosen set that could not be used is worth a line; the operator
    // sees the classic look and is not interrupted.
    if (stil.id.isEmpty() && !fehler.isEmpty() && !datenbank->einstellungAusgabeDesignset().isEmpty())
        Betriebsprotokoll::schreiben(datenbank->pfad(), tr("Designset"), fehler);
}

// Type, direction and duration go over in one call, so the output does not pair a new effect with
// an old duration.
void ControlWindow::uebergangseffektAufDisplayWindowAnwenden()
{
    if (!displayWindow)
        return;
    displayWindow->uebergangseffektSetzen(datenbank->einstellungUebergangseffektTyp(),
                                          datenbank->einstellungUebergangseffektRichtung(),
                                          datenbank->einstellungStandardUebergangsdauer());
}

// The stored path is passed on as text; unlike the background, it is not turned into a media
// object first.
void ControlWindow::blackScreenBildAufDisplayWindowAnwenden()
{
    if (displayWindow && datenbank)
        displayWindow->blackScreenBildSetzen(datenbank->einstellungBlackScreenDateipfad());
}
