#include "database/einstellungsmakros.h"

// What the audience sees between and around the content: standard background,
// black screen, output screen, transitions, soft fade-out, clock, design set.

EINSTELLUNG(QString, einstellungHintergrundDateipfad, "hintergrund_dateipfad")
EINSTELLUNG_LESEN(int, einstellungHintergrundMedienobjektId, "hintergrund_medienobjekt_id")
EINSTELLUNG_SETZEN(int, einstellungHintergrundMedienobjektSetzen, "hintergrund_medienobjekt_id")
EINSTELLUNG(QString, einstellungBlackScreenDateipfad, "black_screen_dateipfad")
EINSTELLUNG(QString, einstellungBildschirmAuswahlVerhalten, "bildschirm_auswahl_verhalten")
EINSTELLUNG(QString, einstellungBildschirmGespeicherterName, "bildschirm_gespeicherter_name")
EINSTELLUNG(QString, einstellungUebergangseffektTyp, "uebergangseffekt_typ")
EINSTELLUNG(QString, einstellungUebergangseffektRichtung, "uebergangseffekt_richtung")
EINSTELLUNG(int, einstellungStandardUebergangsdauer, "standard_uebergangsdauer_ms")
// Stored as given; the output window decides what a negative duration does.
EINSTELLUNG(int, einstellungSanftAusblendenMs, "sanft_ausblenden_ms")
EINSTELLUNG(bool, einstellungUhrAnzeigen, "uhr_anzeigen")
EINSTELLUNG_LESEN(QString, einstellungAusgabeDesignset, "ausgabe_designset")
EINSTELLUNG_LESEN(QString, einstellungAusgabeDesignsetStimmung, "ausgabe_designset_stimmung")

bool Database::einstellungAusgabeDesignsetSetzen(const QString& designset, const QString& stimmung, QString* fehler)
{
    // Two statements without a transaction: the mood follows only a design
    // set that was written.
    return einstellungWertSchreiben("ausgabe_designset", designset, fehler)
        && einstellungWertSchreiben("ausgabe_designset_stimmung", stimmung, fehler);
}
