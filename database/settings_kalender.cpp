#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// The calendar display settings, one record over 31 columns of the settings
// row. Words outside their closed sets are mapped to the default word in both
// directions, so the CHECK constraints of the row never refuse a write.

namespace {

QString darstellungWort(const QString& wort)
{
    return wort == QLatin1String("kacheln") ? wort : QStringLiteral("liste");
}

QString gruppierungWort(const QString& wort)
{
    return (wort == QLatin1String("kategorie") || wort == QLatin1String("tag")) ? wort : QStringLiteral("keine");
}

QString stufeWort(const QString& wort)
{
    return ZusatzzeilenDarstellung::stufeIstGueltig(wort) ? wort : QStringLiteral("kleiner");
}

// The bounds that reading and writing share.
int spaltenMax(int wert) { return std::clamp(wert, 1, 4); }
int termineJeTag(int wert) { return std::clamp(wert, 1, 20); }
int deckkraft(int wert) { return std::clamp(wert, 0, 100); }
int milchglasStaerke(int wert) { return std::clamp(wert, 2, 24); }

} // namespace

KalenderAnzeigeEinstellungen Database::kalenderEinstellungen(QString* fehler)
{
    KalenderAnzeigeEinstellungen e;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT kalender_kategorie_anzeigen, kalender_ort_anzeigen, kalender_beschreibung_anzeigen, "
            "kalender_beschreibung_max_zeilen, kalender_vergangene_ausblenden, "
            "kalender_liste_vergangene_ausblenden, kalender_uebersicht_tage, kalender_uebersicht_max, "
            "kalender_nach_tagen_gruppieren, kalender_liste_zweiteilen, kalender_liste_spalten, "
            "kalender_darstellung, kalender_kachel_flaeche, kalender_kachel_rand, kalender_kachel_rundung_px, "
            "kalender_kachel_innenabstand_px, kalender_zeitzeile_groesse, kalender_zeitzeile_schriftart, "
            "kalender_zeitzeile_farbe, kalender_kachel_spalten_max, kalender_kachel_gruppierung, "
            "kalender_kachel_termine_je_tag, kalender_kachel_deckkraft, kalender_kachel_milchglas, "
            "kalender_kachel_milchglas_staerke, kalender_kachel_titel_schriftart, kalender_kachel_titel_farbe, "
            "kalender_kachel_text_schriftart, kalender_kachel_text_farbe, kalender_monat_kuerzel, "
            "kalender_zeitzeile_kursiv FROM einstellungen WHERE id = 1"))) {
        fehlerSetzen(fehler, q.lastError().text());
        return e;
    }
    if (!q.next())
        return e;
    const auto schalter = [&q](int spalte) { return q.value(spalte).toInt() != 0; };
    const auto zahl = [&q](int spalte) { return q.value(spalte).toInt(); };
    const auto text = [&q](int spalte) { return q.value(spalte).toString(); };
    e.kategorieAnzeigen = schalter(0);
    e.ortAnzeigen = schalter(1);
    e.beschreibungAnzeigen = schalter(2);
    e.beschreibungMaxZeilen = zahl(3);
    e.vergangeneAusblenden = schalter(4);
    e.listeVergangeneAusblenden = schalter(5);
    e.uebersichtTage = zahl(6);
    e.uebersichtMax = zahl(7);
    e.nachTagenGruppieren = schalter(8);
    e.listeZweiteilen = schalter(9);
    e.listeSpalten = text(10);
    e.darstellung = darstellungWort(text(11));
    e.kachelFlaeche = text(12);
    e.kachelRand = text(13);
    e.kachelRundungPx = zahl(14);
    e.kachelInnenabstandPx = zahl(15);
    e.zeitzeileGroesse = stufeWort(text(16));
    e.zeitzeileSchriftart = text(17);
    e.zeitzeileFarbe = text(18);
    e.kachelSpaltenMax = spaltenMax(zahl(19));
    e.kachelGruppierung = gruppierungWort(text(20));
    e.kachelTermineJeTag = termineJeTag(zahl(21));
    e.kachelDeckkraft = deckkraft(zahl(22));
    e.kachelMilchglas = schalter(23);
    e.kachelMilchglasStaerke = milchglasStaerke(zahl(24));
    e.kachelTitelSchriftart = text(25);
    e.kachelTitelFarbe = text(26);
    e.kachelTextSchriftart = text(27);
    e.kachelTextFarbe = text(28);
    e.monatKuerzel = schalter(29);
    e.zeitzeileKursiv = schalter(30);
    return e;
}

bool Database::kalenderEinstellungenSetzen(const KalenderAnzeigeEinstellungen& e, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "UPDATE einstellungen SET kalender_kategorie_anzeigen = :kalender_kategorie_anzeigen, "
        "kalender_ort_anzeigen = :kalender_ort_anzeigen, "
        "kalender_beschreibung_anzeigen = :kalender_beschreibung_anzeigen, "
        "kalender_beschreibung_max_zeilen = :kalender_beschreibung_max_zeilen, "
        "kalender_vergangene_ausblenden = :kalender_vergangene_ausblenden, "
        "kalender_liste_vergangene_ausblenden = :kalender_liste_vergangene_ausblenden, "
        "kalender_uebersicht_tage = :kalender_uebersicht_tage, kalender_uebersicht_max = :kalender_uebersicht_max, "
        "kalender_nach_tagen_gruppieren = :kalender_nach_tagen_gruppieren, "
        "kalender_liste_zweiteilen = :kalender_liste_zweiteilen, kalender_liste_spalten = :kalender_liste_spalten, "
        "kalender_darstellung = :darstellung, kalender_kachel_flaeche = :kflaeche, kalender_kachel_rand = :krand, "
        "kalender_kachel_rundung_px = :krundung, kalender_kachel_innenabstand_px = :kinnen, "
        "kalender_kachel_spalten_max = :kspalten, kalender_kachel_gruppierung = :kgruppe, "
        "kalender_kachel_termine_je_tag = :kjetag, kalender_kachel_deckkraft = :kdeck, "
        "kalender_kachel_milchglas = :kmilch, kalender_kachel_milchglas_staerke = :kmstaerke, "
        "kalender_kachel_titel_schriftart = :ktschrift, kalender_kachel_titel_farbe = :ktfarbe, "
        "kalender_kachel_text_schriftart = :kxschrift, kalender_kachel_text_farbe = :kxfarbe, "
        "kalender_zeitzeile_groesse = :zgroesse, kalender_zeitzeile_schriftart = :zschrift, "
        "kalender_zeitzeile_farbe = :zfarbe, kalender_monat_kuerzel = :monatkuerzel, "
        "kalender_zeitzeile_kursiv = :zkursiv WHERE id = 1"));
    const auto schalter = [&q](const char* platzhalter, bool wert) {
        q.bindValue(QLatin1String(platzhalter), wert ? 1 : 0);
    };
    const auto wert = [&q](const char* platzhalter, const QVariant& v) { q.bindValue(QLatin1String(platzhalter), v); };
    schalter(":kalender_kategorie_anzeigen", e.kategorieAnzeigen);
    schalter(":kalender_ort_anzeigen", e.ortAnzeigen);
    schalter(":kalender_beschreibung_anzeigen", e.beschreibungAnzeigen);
    wert(":kalender_beschreibung_max_zeilen", e.beschreibungMaxZeilen);
    schalter(":kalender_vergangene_ausblenden", e.vergangeneAusblenden);
    schalter(":kalender_liste_vergangene_ausblenden", e.listeVergangeneAusblenden);
    wert(":kalender_uebersicht_tage", e.uebersichtTage);
    wert(":kalender_uebersicht_max", e.uebersichtMax);
    schalter(":kalender_nach_tagen_gruppieren", e.nachTagenGruppieren);
    schalter(":kalender_liste_zweiteilen", e.listeZweiteilen);
    wert(":kalender_liste_spalten", nichtNull(e.listeSpalten));
    wert(":darstellung", darstellungWort(e.darstellung));
    wert(":kflaeche", nichtNull(e.kachelFlaeche));
    wert(":krand", nichtNull(e.kachelRand));
    wert(":krundung", std::clamp(e.kachelRundungPx, 0, 80));
    wert(":kinnen", std::clamp(e.kachelInnenabstandPx, 4, 120));
    wert(":kspalten", spaltenMax(e.kachelSpaltenMax));
    wert(":kgruppe", gruppierungWort(e.kachelGruppierung));
    wert(":kjetag", termineJeTag(e.kachelTermineJeTag));
    wert(":kdeck", deckkraft(e.kachelDeckkraft));
    schalter(":kmilch", e.kachelMilchglas);
    wert(":kmstaerke", milchglasStaerke(e.kachelMilchglasStaerke));
    wert(":ktschrift", getrimmtOderNull(e.kachelTitelSchriftart));
    wert(":ktfarbe", getrimmtOderNull(e.kachelTitelFarbe));
    wert(":kxschrift", getrimmtOderNull(e.kachelTextSchriftart));
    wert(":kxfarbe", getrimmtOderNull(e.kachelTextFarbe));
    wert(":zgroesse", stufeWort(e.zeitzeileGroesse));
    wert(":zschrift", getrimmtOderNull(e.zeitzeileSchriftart));
    wert(":zfarbe", getrimmtOderNull(e.zeitzeileFarbe));
    schalter(":monatkuerzel", e.monatKuerzel);
    schalter(":zkursiv", e.zeitzeileKursiv);
    return ausfuehren(q, fehler);
}
