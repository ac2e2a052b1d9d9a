#include "database/einstellungsmakros.h"

// Look of the Bible text slides, plus the chapter strip and the parallel
// translations of the Bible tab.

EINSTELLUNG(int, einstellungBibeltextMindestSchriftgroesse, "bibeltext_mindest_schriftgroesse_px")
EINSTELLUNG(QString, einstellungBibeltextSchriftart, "bibeltext_schriftart")
EINSTELLUNG(QString, einstellungBibeltextTextfarbe, "bibeltext_textfarbe")
// No test of its own: the column's CHECK, where the file has one, decides.
EINSTELLUNG(QString, einstellungBibeltextAusrichtung, "bibeltext_ausrichtung")
EINSTELLUNG(bool, einstellungBibeltextTextschatten, "bibeltext_textschatten")
EINSTELLUNG(bool, einstellungBibeltextReferenzKuerzelZeigen, "bibeltext_referenz_kuerzel_zeigen")
// Normalised rather than refused: only the three step words are ever stored.
EINSTELLUNG(QString, einstellungBibeltextReferenzGroesse, "bibeltext_referenz_groesse")
EINSTELLUNG(QString, einstellungBibeltextReferenzSchriftart, "bibeltext_referenz_schriftart")
EINSTELLUNG(QString, einstellungBibeltextReferenzFarbe, "bibeltext_referenz_farbe")
EINSTELLUNG(bool, einstellungBibeltextReferenzKursiv, "bibeltext_referenz_kursiv")
EINSTELLUNG(QString, einstellungBibeltextHintergrundTyp, "bibeltext_hintergrund_typ")
EINSTELLUNG(QString, einstellungBibeltextHintergrundFarbe, "bibeltext_hintergrund_farbe")
EINSTELLUNG(QString, einstellungBibeltextHintergrundBildPfad, "bibeltext_hintergrund_bild_pfad")
EINSTELLUNG(int, einstellungBibeltextHintergrundBildId, "bibeltext_hintergrund_bild_medienobjekt_id")
EINSTELLUNG(bool, einstellungBibelKapitelstreifen, "bibel_kapitelstreifen")

QList<int> Database::einstellungBibeltextAktiveParallelwerke(QString* fehler)
{
    QList<int> ids;
    const QString text = einstellungWertLesen("bibeltext_aktive_parallelwerke", fehler).toString();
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
    return einstellungWertSchreiben("bibeltext_aktive_parallelwerke", teile.join(QLatin1Char(',')), fehler);
}
