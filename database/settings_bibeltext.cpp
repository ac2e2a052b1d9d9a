#include "database/database.h"

#include <QStringList>

#include <algorithm>

// Look of the Bible text slides, plus the chapter strip and the parallel
// translations of the Bible tab.

int Database::einstellungBibeltextMindestSchriftgroesse(QString* fehler)
{
    return einstellungZahlLesen("bibeltext_mindest_schriftgroesse_px", 24, fehler);
}

bool Database::einstellungBibeltextMindestSchriftgroesseSetzen(int px, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_mindest_schriftgroesse_px", std::max(px, 1), fehler);
}

QString Database::einstellungBibeltextSchriftart(QString* fehler)
{
    return einstellungTextLesen("bibeltext_schriftart", QString(), fehler);
}

bool Database::einstellungBibeltextSchriftartSetzen(const QString& schriftart, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_schriftart", getrimmtOderNull(schriftart), fehler);
}

QString Database::einstellungBibeltextTextfarbe(QString* fehler)
{
    return einstellungTextLesen("bibeltext_textfarbe", QStringLiteral("#FFFFFF"), fehler);
}

bool Database::einstellungBibeltextTextfarbeSetzen(const QString& farbe, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_textfarbe", leerAlsVorgabe(farbe, "#FFFFFF"), fehler);
}

QString Database::einstellungBibeltextAusrichtung(QString* fehler)
{
    return einstellungTextLesen("bibeltext_ausrichtung", QStringLiteral("zentriert"), fehler);
}

bool Database::einstellungBibeltextAusrichtungSetzen(const QString& ausrichtung, QString* fehler)
{
    // No test of its own: the column's CHECK, where the file has one, decides.
    return einstellungRohSchreiben("bibeltext_ausrichtung", leerAlsVorgabe(ausrichtung, "zentriert"), fehler);
}

bool Database::einstellungBibeltextTextschatten(QString* fehler)
{
    return einstellungSchalterLesen("bibeltext_textschatten", false, fehler);
}

bool Database::einstellungBibeltextTextschattenSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_textschatten", an ? 1 : 0, fehler);
}

bool Database::einstellungBibeltextReferenzKuerzelZeigen(QString* fehler)
{
    return einstellungSchalterLesen("bibeltext_referenz_kuerzel_zeigen", true, fehler, true);
}

bool Database::einstellungBibeltextReferenzKuerzelZeigenSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_referenz_kuerzel_zeigen", an ? 1 : 0, fehler);
}

QString Database::einstellungBibeltextReferenzGroesse(QString* fehler)
{
    const QString stufe = einstellungTextLesen("bibeltext_referenz_groesse", QString(), fehler);
    return ZusatzzeilenDarstellung::stufeIstGueltig(stufe) ? stufe : QStringLiteral("kleiner");
}

bool Database::einstellungBibeltextReferenzGroesseSetzen(const QString& stufe, QString* fehler)
{
    // Normalised rather than refused: only the three step words are ever stored.
    return einstellungRohSchreiben("bibeltext_referenz_groesse",
                                   ZusatzzeilenDarstellung::stufeIstGueltig(stufe) ? stufe
                                                                                   : QStringLiteral("kleiner"),
                                   fehler);
}

QString Database::einstellungBibeltextReferenzSchriftart(QString* fehler)
{
    return einstellungTextLesen("bibeltext_referenz_schriftart", QString(), fehler);
}

bool Database::einstellungBibeltextReferenzSchriftartSetzen(const QString& schriftart, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_referenz_schriftart", getrimmtOderNull(schriftart), fehler);
}

QString Database::einstellungBibeltextReferenzFarbe(QString* fehler)
{
    return einstellungTextLesen("bibeltext_referenz_farbe", QString(), fehler);
}

bool Database::einstellungBibeltextReferenzFarbeSetzen(const QString& farbe, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_referenz_farbe", getrimmtOderNull(farbe), fehler);
}

bool Database::einstellungBibeltextReferenzKursiv(QString* fehler)
{
    return einstellungSchalterLesen("bibeltext_referenz_kursiv", false, fehler);
}

bool Database::einstellungBibeltextReferenzKursivSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_referenz_kursiv", an ? 1 : 0, fehler);
}

QString Database::einstellungBibeltextHintergrundTyp(QString* fehler)
{
    return einstellungTextLesen("bibeltext_hintergrund_typ", QStringLiteral("keiner"), fehler);
}

bool Database::einstellungBibeltextHintergrundTypSetzen(const QString& typ, QString* fehler)
{
    return einstellungAusSatzSchreiben("bibeltext_hintergrund_typ", typ, {"keiner", "farbe", "bild"},
                                       "Ungueltiger Hintergrundtyp: %1", fehler);
}

QString Database::einstellungBibeltextHintergrundFarbe(QString* fehler)
{
    return einstellungTextLesen("bibeltext_hintergrund_farbe", QStringLiteral("#000000"), fehler);
}

bool Database::einstellungBibeltextHintergrundFarbeSetzen(const QString& farbe, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_hintergrund_farbe", leerAlsVorgabe(farbe, "#000000"), fehler);
}

QString Database::einstellungBibeltextHintergrundBildPfad(QString* fehler)
{
    return einstellungTextLesen("bibeltext_hintergrund_bild_pfad", QString(), fehler);
}

bool Database::einstellungBibeltextHintergrundBildPfadSetzen(const QString& pfad, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_hintergrund_bild_pfad", leerAlsNull(pfad), fehler);
}

int Database::einstellungBibeltextHintergrundBildId(QString* fehler)
{
    return einstellungIdLesen("bibeltext_hintergrund_bild_medienobjekt_id", fehler);
}

bool Database::einstellungBibeltextHintergrundBildIdSetzen(int id, QString* fehler)
{
    return einstellungRohSchreiben("bibeltext_hintergrund_bild_medienobjekt_id", idOderNull(id), fehler);
}

QList<int> Database::einstellungBibeltextAktiveParallelwerke(QString* fehler)
{
    QList<int> ids;
    const QString text = einstellungTextLesen("bibeltext_aktive_parallelwerke", QString(), fehler);
    // Parts that are no 32-bit decimal number are skipped; the rest keeps its
    // stored order, duplicates included.
    for (const QString& teil : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = teil.toInt(&ok, 10);
        if (ok)
            ids << id;
    }
    return ids;
}

bool Database::einstellungBibeltextAktiveParallelwerkeSetzen(const QList<int>& werkIds, QString* fehler)
{
    QStringList teile;
    for (int id : werkIds)
        teile << QString::number(id);
    return einstellungRohSchreiben("bibeltext_aktive_parallelwerke", leerAlsNull(teile.join(QLatin1Char(','))),
                                   fehler);
}

bool Database::einstellungBibelKapitelstreifen(QString* fehler)
{
    return einstellungSchalterLesen("bibel_kapitelstreifen", true, fehler, true);
}

bool Database::einstellungBibelKapitelstreifenSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("bibel_kapitelstreifen", an ? 1 : 0, fehler);
}
