#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// Look of the song, announcement and appointment slides, plus the end-time
// switch and the category filter of appointments.

namespace {

// One statement for the five look values of announcements or appointments, so
// that a failure leaves all of them as they were.
bool darstellungSchreiben(QSqlDatabase& db, const QString& sql, const QString& typ, const QString& farbe,
                          const QString& bildPfad, int mindestSchriftgroesse, const QString& schriftart,
                          QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":typ"), typ);
    // Bound unchanged: a null colour reaches the NOT NULL column as NULL and
    // makes the statement fail, an empty one is stored empty.
    q.bindValue(QStringLiteral(":farbe"), farbe);
    q.bindValue(QStringLiteral(":bildpfad"), bildPfad.isEmpty() ? QVariant() : QVariant(bildPfad));
    q.bindValue(QStringLiteral(":schriftgroesse"), std::max(mindestSchriftgroesse, 1));
    q.bindValue(QStringLiteral(":schriftart"), schriftart.isEmpty() ? QVariant() : QVariant(schriftart));
    return ausfuehren(q, fehler);
}

} // namespace

// --- Song slides -----------------------------------------------------------

int Database::einstellungLiedtextMindestSchriftgroesse(QString* fehler)
{
    return einstellungZahlLesen("liedtext_mindest_schriftgroesse_px", 24, fehler);
}

bool Database::einstellungLiedtextMindestSchriftgroesseSetzen(int px, QString* fehler)
{
    return einstellungRohSchreiben("liedtext_mindest_schriftgroesse_px", std::max(px, 1), fehler);
}

QString Database::einstellungLiedtextSchriftart(QString* fehler)
{
    return einstellungTextLesen("liedtext_schriftart", QString(), fehler);
}

bool Database::einstellungLiedtextSchriftartSetzen(const QString& schriftart, QString* fehler)
{
    // Unlike the Bible text font, not trimmed.
    return einstellungRohSchreiben("liedtext_schriftart", leerAlsNull(schriftart), fehler);
}

QString Database::einstellungLiedtextTextfarbe(QString* fehler)
{
    return einstellungTextLesen("liedtext_textfarbe", QStringLiteral("#FFFFFF"), fehler);
}

bool Database::einstellungLiedtextTextfarbeSetzen(const QString& farbe, QString* fehler)
{
    return einstellungRohSchreiben("liedtext_textfarbe", leerAlsVorgabe(farbe, "#FFFFFF"), fehler);
}

QString Database::einstellungLiedtextAusrichtung(QString* fehler)
{
    return einstellungTextLesen("liedtext_ausrichtung", QStringLiteral("zentriert"), fehler);
}

bool Database::einstellungLiedtextAusrichtungSetzen(const QString& ausrichtung, QString* fehler)
{
    return einstellungRohSchreiben("liedtext_ausrichtung", leerAlsVorgabe(ausrichtung, "zentriert"), fehler);
}

QString Database::einstellungLiedtextHintergrundTyp(QString* fehler)
{
    return einstellungTextLesen("liedtext_hintergrund_typ", QStringLiteral("keiner"), fehler);
}

bool Database::einstellungLiedtextHintergrundTypSetzen(const QString& typ, QString* fehler)
{
    return einstellungAusSatzSchreiben("liedtext_hintergrund_typ", typ, {"keiner", "farbe", "bild"},
                                       "Ungueltiger Hintergrundtyp: %1", fehler);
}

QString Database::einstellungLiedtextHintergrundFarbe(QString* fehler)
{
    return einstellungTextLesen("liedtext_hintergrund_farbe", QStringLiteral("#000000"), fehler);
}

bool Database::einstellungLiedtextHintergrundFarbeSetzen(const QString& farbe, QString* fehler)
{
    return einstellungRohSchreiben("liedtext_hintergrund_farbe", leerAlsVorgabe(farbe, "#000000"), fehler);
}

QString Database::einstellungLiedtextHintergrundBildPfad(QString* fehler)
{
    return einstellungTextLesen("liedtext_hintergrund_bild_pfad", QString(), fehler);
}

bool Database::einstellungLiedtextHintergrundBildPfadSetzen(const QString& pfad, QString* fehler)
{
    return einstellungRohSchreiben("liedtext_hintergrund_bild_pfad", leerAlsNull(pfad), fehler);
}

// --- Announcement slides -----------------------------------------------------

int Database::einstellungVermeldungMindestSchriftgroesse(QString* fehler)
{
    return einstellungZahlLesen("vermeldung_mindest_schriftgroesse_px", 24, fehler);
}

QString Database::einstellungVermeldungSchriftart(QString* fehler)
{
    return einstellungTextLesen("vermeldung_schriftart", QString(), fehler);
}

QString Database::einstellungVermeldungHintergrundTyp(QString* fehler)
{
    return einstellungTextLesen("vermeldung_hintergrund_typ", QStringLiteral("keiner"), fehler);
}

QString Database::einstellungVermeldungHintergrundFarbe(QString* fehler)
{
    return einstellungTextLesen("vermeldung_hintergrund_farbe", QStringLiteral("#000000"), fehler);
}

QString Database::einstellungVermeldungHintergrundBildPfad(QString* fehler)
{
    return einstellungTextLesen("vermeldung_hintergrund_bild_pfad", QString(), fehler);
}

bool Database::einstellungVermeldungDarstellungSetzen(const QString& hintergrundTyp, const QString& hintergrundFarbe,
                                                      const QString& hintergrundBildPfad, int mindestSchriftgroesse,
                                                      const QString& schriftart, QString* fehler)
{
    if (!wertImSatz(hintergrundTyp, {"keiner", "farbe", "bild"}, "Ungueltiger Vermeldung-Hintergrundtyp: %1", fehler))
        return false;
    return darstellungSchreiben(
        db,
        QStringLiteral("UPDATE einstellungen SET vermeldung_hintergrund_typ = :typ, "
                       "vermeldung_hintergrund_farbe = :farbe, vermeldung_hintergrund_bild_pfad = :bildpfad, "
                       "vermeldung_mindest_schriftgroesse_px = :schriftgroesse, "
                       "vermeldung_schriftart = :schriftart WHERE id = 1"),
        hintergrundTyp, hintergrundFarbe, hintergrundBildPfad, mindestSchriftgroesse, schriftart, fehler);
}

int Database::einstellungVermeldungHoechstSchriftgroesse(QString* fehler)
{
    // 0 means no upper bound; a stored negative number means the same.
    return std::max(einstellungZahlLesen("vermeldung_hoechst_schriftgroesse_px", 0, fehler), 0);
}

bool Database::einstellungVermeldungHoechstSchriftgroesseSetzen(int px, QString* fehler)
{
    return einstellungRohSchreiben("vermeldung_hoechst_schriftgroesse_px", std::max(px, 0), fehler);
}

QString Database::einstellungVermeldungTextfarbe(QString* fehler)
{
    return einstellungTextLesen("vermeldung_textfarbe", QStringLiteral("#FFFFFF"), fehler);
}

bool Database::einstellungVermeldungTextfarbeSetzen(const QString& farbe, QString* fehler)
{
    return einstellungRohSchreiben("vermeldung_textfarbe", leerAlsVorgabe(farbe, "#FFFFFF"), fehler);
}

QString Database::einstellungVermeldungAusrichtung(QString* fehler)
{
    return einstellungTextLesen("vermeldung_ausrichtung", QStringLiteral("zentriert"), fehler);
}

bool Database::einstellungVermeldungAusrichtungSetzen(const QString& ausrichtung, QString* fehler)
{
    return einstellungRohSchreiben("vermeldung_ausrichtung", leerAlsVorgabe(ausrichtung, "zentriert"), fehler);
}

// --- Appointment slides --------------------------------------------------------

int Database::einstellungKalenderMindestSchriftgroesse(QString* fehler)
{
    return einstellungZahlLesen("kalender_mindest_schriftgroesse_px", 24, fehler);
}

QString Database::einstellungKalenderSchriftart(QString* fehler)
{
    return einstellungTextLesen("kalender_schriftart", QString(), fehler);
}

QString Database::einstellungKalenderHintergrundTyp(QString* fehler)
{
    return einstellungTextLesen("kalender_hintergrund_typ", QStringLiteral("keiner"), fehler);
}

QString Database::einstellungKalenderHintergrundFarbe(QString* fehler)
{
    return einstellungTextLesen("kalender_hintergrund_farbe", QStringLiteral("#000000"), fehler);
}

QString Database::einstellungKalenderHintergrundBildPfad(QString* fehler)
{
    return einstellungTextLesen("kalender_hintergrund_bild_pfad", QString(), fehler);
}

bool Database::einstellungKalenderDarstellungSetzen(const QString& hintergrundTyp, const QString& hintergrundFarbe,
                                                    const QString& hintergrundBildPfad, int mindestSchriftgroesse,
                                                    const QString& schriftart, QString* fehler)
{
    if (!wertImSatz(hintergrundTyp, {"keiner", "farbe", "bild"}, "Ungueltiger Kalender-Hintergrundtyp: %1", fehler))
        return false;
    return darstellungSchreiben(
        db,
        QStringLiteral("UPDATE einstellungen SET kalender_hintergrund_typ = :typ, "
                       "kalender_hintergrund_farbe = :farbe, kalender_hintergrund_bild_pfad = :bildpfad, "
                       "kalender_mindest_schriftgroesse_px = :schriftgroesse, "
                       "kalender_schriftart = :schriftart WHERE id = 1"),
        hintergrundTyp, hintergrundFarbe, hintergrundBildPfad, mindestSchriftgroesse, schriftart, fehler);
}

QString Database::einstellungKalenderTextfarbe(QString* fehler)
{
    return einstellungTextLesen("kalender_textfarbe", QStringLiteral("#FFFFFF"), fehler);
}

bool Database::einstellungKalenderTextfarbeSetzen(const QString& farbe, QString* fehler)
{
    return einstellungRohSchreiben("kalender_textfarbe", leerAlsVorgabe(farbe, "#FFFFFF"), fehler);
}

QString Database::einstellungKalenderAusrichtung(QString* fehler)
{
    return einstellungTextLesen("kalender_ausrichtung", QStringLiteral("links"), fehler);
}

bool Database::einstellungKalenderAusrichtungSetzen(const QString& ausrichtung, QString* fehler)
{
    return einstellungRohSchreiben("kalender_ausrichtung", leerAlsVorgabe(ausrichtung, "links"), fehler);
}

bool Database::einstellungKalenderEndzeitAnzeigen(QString* fehler)
{
    return einstellungSchalterLesen("kalender_endzeit_anzeigen", true, fehler);
}

bool Database::einstellungKalenderEndzeitAnzeigenSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("kalender_endzeit_anzeigen", an ? 1 : 0, fehler);
}

QList<QString> Database::einstellungKalenderKategorieFilter(QString* fehler)
{
    QList<QString> kategorien;
    const QString text = einstellungTextLesen("kalender_kategoriefilter", QString(), fehler);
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
    return einstellungRohSchreiben("kalender_kategoriefilter", leerAlsNull(bereinigt.join(QLatin1Char('\n'))),
                                   fehler);
}
