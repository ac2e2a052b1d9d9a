/*
 * Reads the look of one kind of text slide by sending a fixed set of Database getters through a
 * table of member pointers. leserFuer picks the table for the kind, and textfolienDarstellungLesen
 * calls its entries in turn on the given database, gathering the values in one record. A failed
 * read does not stop the later ones, so the record is filled whole even when an error is reported.
 */
#include "database/textfoliendarstellung.h"

#include "database/database.h"

namespace {

// The getters of one kind's look, in the record's order.
struct Leser
{
    // The one getter that returns int; the others return QString, which is why the reading lambda
    // below takes its getter as auto.
    int (Database::*mindestPx)(QString*);
    QString (Database::*schriftart)(QString*);
    QString (Database::*textfarbe)(QString*);
    QString (Database::*ausrichtung)(QString*);
    QString (Database::*hintergrundTyp)(QString*);
    QString (Database::*hintergrundFarbe)(QString*);
    QString (Database::*hintergrundBildPfad)(QString*);
};

const Leser& leserFuer(Textfolienart art)
{
    // The tables are filled by position, and the QString getters share one type, so the compiler
    // would accept two of them swapped. Being static, the tables outlive the call and can be
    // returned by reference.
    static const Leser bibeltext{&Database::einstellungBibeltextMindestSchriftgroesse,
                                 &Database::einstellungBibeltextSchriftart,
                                 &Database::einstellungBibeltextTextfarbe,
                                 &Database::einstellungBibeltextAusrichtung,
                                 &Database::einstellungBibeltextHintergrundTyp,
                                 &Database::einstellungBibeltextHintergrundFarbe,
                                 &Database::einstellungBibeltextHintergrundBildPfad};
    static const Leser liedtext{&Database::einstellungLiedtextMindestSchriftgroesse,
                                &Database::einstellungLiedtextSchriftart,
                                &Database::einstellungLiedtextTextfarbe,
                                &Database::einstellungLiedtextAusrichtung,
                                &Database::einstellungLiedtextHintergrundTyp,
                                &Database::einstellungLiedtextHintergrundFarbe,
                                &Database::einstellungLiedtextHintergrundBildPfad};
    static const Leser vermeldung{&Database::einstellungVermeldungMindestSchriftgroesse,
                                  &Database::einstellungVermeldungSchriftart,
                                  &Database::einstellungVermeldungTextfarbe,
                                  &Database::einstellungVermeldungAusrichtung,
                                  &Database::einstellungVermeldungHintergrundTyp,
                                  &Database::einstellungVermeldungHintergrundFarbe,
                                  &Database::einstellungVermeldungHintergrundBildPfad};
    static const Leser kalender{&Database::einstellungKalenderMindestSchriftgroesse,
                                &Database::einstellungKalenderSchriftart,
                                &Database::einstellungKalenderTextfarbe,
                                &Database::einstellungKalenderAusrichtung,
                                &Database::einstellungKalenderHintergrundTyp,
                                &Database::einstellungKalenderHintergrundFarbe,
                                &Database::einstellungKalenderHintergrundBildPfad};
    switch (art) {
    case Textfolienart::Bibeltext:
        return bibeltext;
    case Textfolienart::Liedtext:
        return liedtext;
    case Textfolienart::Vermeldung:
        return vermeldung;
    case Textfolienart::Kalender:
        // Leaves for the return after the switch, which also covers a value outside the
        // enumeration.
        break;
    }
    return kalender;
}

} // namespace

TextfolienDarstellung textfolienDarstellungLesen(Database& datenbank, Textfolienart art, QString* fehler)
{
    const Leser& l = leserFuer(art);
    QString erster;
    auto lesen = [&](auto getter) {
        // A fresh text for each read keeps one getter's error from being taken for the next one's.
        QString f;
        auto wert = (datenbank.*getter)(&f);
        // If the second and the fifth read fail, the second one's text stays.
        if (erster.isEmpty())
            erster = f;
        return wert;
    };
    TextfolienDarstellung d;
    d.mindestPx = lesen(l.mindestPx);
    d.schriftart = lesen(l.schriftart);
    d.textfarbe = lesen(l.textfarbe);
    d.ausrichtung = lesen(l.ausrichtung);
    d.hintergrundTyp = lesen(l.hintergrundTyp);
    d.hintergrundFarbe = lesen(l.hintergrundFarbe);
    d.hintergrundBildPfad = lesen(l.hintergrundBildPfad);
    // Written only after an error, so reads without one leave the caller's text as it was.
    if (fehler && !erster.isEmpty())
        *fehler = erster;
    return d;
}
