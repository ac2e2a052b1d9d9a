#include "database/database.h"

#include <algorithm>

// What the audience sees between and around the content: standard background,
// black screen, output screen, transitions, soft fade-out, clock, design set.

QString Database::einstellungHintergrundDateipfad(QString* fehler)
{
    return einstellungTextLesen("hintergrund_dateipfad", QString(), fehler);
}

bool Database::einstellungHintergrundDateipfadSetzen(const QString& pfad, QString* fehler)
{
    return einstellungRohSchreiben("hintergrund_dateipfad", leerAlsNull(pfad), fehler);
}

int Database::einstellungHintergrundMedienobjektId(QString* fehler)
{
    return einstellungIdLesen("hintergrund_medienobjekt_id", fehler);
}

bool Database::einstellungHintergrundMedienobjektSetzen(int id, QString* fehler)
{
    return einstellungRohSchreiben("hintergrund_medienobjekt_id", idOderNull(id), fehler);
}

QString Database::einstellungBlackScreenDateipfad(QString* fehler)
{
    return einstellungTextLesen("black_screen_dateipfad", QString(), fehler);
}

bool Database::einstellungBlackScreenDateipfadSetzen(const QString& pfad, QString* fehler)
{
    return einstellungRohSchreiben("black_screen_dateipfad", leerAlsNull(pfad), fehler);
}

QString Database::einstellungBildschirmAuswahlVerhalten(QString* fehler)
{
    return einstellungTextLesen("bildschirm_auswahl_verhalten", QStringLiteral("speichern"), fehler);
}

bool Database::einstellungBildschirmAuswahlVerhaltenSetzen(const QString& verhalten, QString* fehler)
{
    return einstellungAusSatzSchreiben("bildschirm_auswahl_verhalten", verhalten, {"speichern", "abfragen"},
                                       "Ungueltiges Bildschirm-Auswahlverhalten: %1", fehler);
}

QString Database::einstellungBildschirmGespeicherterName(QString* fehler)
{
    return einstellungTextLesen("bildschirm_gespeicherter_name", QString(), fehler);
}

bool Database::einstellungBildschirmGespeicherterNameSetzen(const QString& name, QString* fehler)
{
    return einstellungRohSchreiben("bildschirm_gespeicherter_name", leerAlsNull(name), fehler);
}

QString Database::einstellungUebergangseffektTyp(QString* fehler)
{
    return einstellungTextLesen("uebergangseffekt_typ", QStringLiteral("kein"), fehler);
}

bool Database::einstellungUebergangseffektTypSetzen(const QString& typ, QString* fehler)
{
    return einstellungAusSatzSchreiben("uebergangseffekt_typ", typ,
                                       {"kein", "fade", "crossfade", "dip_to_black", "wipe", "slide", "blur"},
                                       "Ungueltiger Uebergangseffekt: %1", fehler);
}

QString Database::einstellungUebergangseffektRichtung(QString* fehler)
{
    return einstellungTextLesen("uebergangseffekt_richtung", QStringLiteral("links"), fehler);
}

bool Database::einstellungUebergangseffektRichtungSetzen(const QString& richtung, QString* fehler)
{
    return einstellungAusSatzSchreiben("uebergangseffekt_richtung", richtung, {"links", "rechts", "oben", "unten"},
                                       "Ungueltige Richtung: %1", fehler);
}

int Database::einstellungStandardUebergangsdauer(QString* fehler)
{
    return einstellungZahlLesen("standard_uebergangsdauer_ms", 500, fehler);
}

bool Database::einstellungStandardUebergangsdauerSetzen(int ms, QString* fehler)
{
    return einstellungRohSchreiben("standard_uebergangsdauer_ms", std::max(ms, 0), fehler);
}

int Database::einstellungSanftAusblendenMs(QString* fehler)
{
    return einstellungZahlLesen("sanft_ausblenden_ms", 2500, fehler);
}

bool Database::einstellungSanftAusblendenMsSetzen(int ms, QString* fehler)
{
    // Stored as given; the output window decides what a negative duration does.
    return einstellungRohSchreiben("sanft_ausblenden_ms", ms, fehler);
}

bool Database::einstellungUhrAnzeigen(QString* fehler)
{
    return einstellungSchalterLesen("uhr_anzeigen", true, fehler);
}

bool Database::einstellungUhrAnzeigenSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("uhr_anzeigen", an ? 1 : 0, fehler);
}

QString Database::einstellungAusgabeDesignset(QString* /*fehler*/)
{
    return einstellungWertLesen(GenerischeEinstellung::AusgabeDesignset, QString()).toString();
}

QString Database::einstellungAusgabeDesignsetStimmung(QString* /*fehler*/)
{
    return einstellungWertLesen(GenerischeEinstellung::AusgabeDesignsetStimmung, QString()).toString();
}

bool Database::einstellungAusgabeDesignsetSetzen(const QString& designset, const QString& stimmung, QString* fehler)
{
    // Two statements without a transaction: the mood follows only a design
    // set that was written.
    return einstellungWertSchreiben(GenerischeEinstellung::AusgabeDesignset, nichtNull(designset.trimmed()), fehler)
        && einstellungWertSchreiben(GenerischeEinstellung::AusgabeDesignsetStimmung, nichtNull(stimmung.trimmed()),
                                    fehler);
}
