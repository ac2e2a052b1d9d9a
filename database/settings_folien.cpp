#include "database/einstellungsmakros.h"

#include <algorithm>

// Look of the song, announcement and appointment slides, plus the end-time
// switch and the category filter of appointments.

// Setter `Name` of the five look values of announcement or appointment slides,
// whose columns begin with `art`: one statement, so that a failure leaves all
// of them as they were. A null colour reaches the NOT NULL column as NULL and
// makes it fail; an empty one is stored empty.
#define DARSTELLUNG_SETZEN(Name, art)                                                                                  \
    bool Database::Name(const QString& typ, const QString& farbe, const QString& bildPfad, int groesse,                \
                        const QString& schriftart, QString* fehler)                                                    \
    {                                                                                                                  \
        return einstellungenSchreiben({{art "_hintergrund_typ", typ},                                                  \
                                       {art "_hintergrund_farbe", farbe},                                              \
                                       {art "_hintergrund_bild_pfad", bildPfad},                                       \
                                       {art "_mindest_schriftgroesse_px", groesse},                                    \
                                       {art "_schriftart", schriftart}},                                               \
                                      fehler);                                                                         \
    }

// --- Song slides -----------------------------------------------------------

EINSTELLUNG(int, einstellungLiedtextMindestSchriftgroesse, "liedtext_mindest_schriftgroesse_px")
// Unlike the Bible text font, not trimmed.
EINSTELLUNG(QString, einstellungLiedtextSchriftart, "liedtext_schriftart")
EINSTELLUNG(QString, einstellungLiedtextTextfarbe, "liedtext_textfarbe")
EINSTELLUNG(QString, einstellungLiedtextAusrichtung, "liedtext_ausrichtung")
EINSTELLUNG(QString, einstellungLiedtextHintergrundTyp, "liedtext_hintergrund_typ")
EINSTELLUNG(QString, einstellungLiedtextHintergrundFarbe, "liedtext_hintergrund_farbe")
EINSTELLUNG(QString, einstellungLiedtextHintergrundBildPfad, "liedtext_hintergrund_bild_pfad")

// --- Announcement slides -----------------------------------------------------

EINSTELLUNG_LESEN(int, einstellungVermeldungMindestSchriftgroesse, "vermeldung_mindest_schriftgroesse_px")
EINSTELLUNG_LESEN(QString, einstellungVermeldungSchriftart, "vermeldung_schriftart")
EINSTELLUNG_LESEN(QString, einstellungVermeldungHintergrundTyp, "vermeldung_hintergrund_typ")
EINSTELLUNG_LESEN(QString, einstellungVermeldungHintergrundFarbe, "vermeldung_hintergrund_farbe")
EINSTELLUNG_LESEN(QString, einstellungVermeldungHintergrundBildPfad, "vermeldung_hintergrund_bild_pfad")
// 0 means no upper bound; a stored negative number means the same.
EINSTELLUNG(int, einstellungVermeldungHoechstSchriftgroesse, "vermeldung_hoechst_schriftgroesse_px")
EINSTELLUNG(QString, einstellungVermeldungTextfarbe, "vermeldung_textfarbe")
EINSTELLUNG(QString, einstellungVermeldungAusrichtung, "vermeldung_ausrichtung")

DARSTELLUNG_SETZEN(einstellungVermeldungDarstellungSetzen, "vermeldung")

// --- Appointment slides --------------------------------------------------------

EINSTELLUNG_LESEN(int, einstellungKalenderMindestSchriftgroesse, "kalender_mindest_schriftgroesse_px")
EINSTELLUNG_LESEN(QString, einstellungKalenderSchriftart, "kalender_schriftart")
EINSTELLUNG_LESEN(QString, einstellungKalenderHintergrundTyp, "kalender_hintergrund_typ")
EINSTELLUNG_LESEN(QString, einstellungKalenderHintergrundFarbe, "kalender_hintergrund_farbe")
EINSTELLUNG_LESEN(QString, einstellungKalenderHintergrundBildPfad, "kalender_hintergrund_bild_pfad")
EINSTELLUNG(QString, einstellungKalenderTextfarbe, "kalender_textfarbe")
EINSTELLUNG(QString, einstellungKalenderAusrichtung, "kalender_ausrichtung")
EINSTELLUNG(bool, einstellungKalenderEndzeitAnzeigen, "kalender_endzeit_anzeigen")

DARSTELLUNG_SETZEN(einstellungKalenderDarstellungSetzen, "kalender")

QList<QString> Database::einstellungKalenderKategorieFilter(QString* fehler)
{
    QList<QString> kategorien;
    const QString text = einstellungWertLesen("kalender_kategoriefilter", fehler).toString();
    for (const QString& zeile : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!kategorien.contains(zeile))
            kategorien << zeile;
    }
    return kategorien;
}

bool Database::einstellungKalenderKategorieFilterSetzen(const QList<QString>& kategorien, QString* fehler)
{
    QList<QString> bereinigt;
    for (const QString& kategorie : kategorien) {
        const QString name = kategorie.trimmed();
        if (!name.isEmpty() && !bereinigt.contains(name))
            bereinigt << name;
    }
    // The calendar tab hands over an unordered set; storing it sorted keeps
    // the text stable. Names equal but for case keep their given order.
    std::stable_sort(bereinigt.begin(), bereinigt.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return einstellungWertSchreiben("kalender_kategoriefilter", bereinigt.join(QLatin1Char('\n')), fehler);
}
