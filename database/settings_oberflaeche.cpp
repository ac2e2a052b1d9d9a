#include "database/database.h"
#include "database/sqlhilfe.h"

#include "media/medientyp.h"
#include "shell/oberflaecheneinstellungen.h"
#include "shell/skin.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {


// Column of a module that can be hidden; null for every other kind.
const char* sichtbarkeitsSpalte(Medientyp typ)
{
    switch (typ) {
    case Medientyp::LiveQuelle: return "modul_livequelle_sichtbar";
    case Medientyp::Wettbewerb: return "modul_wettbewerb_sichtbar";
    case Medientyp::Zeit: return "modul_zeit_sichtbar";
    default: return nullptr;
    }
}

} // namespace

// --- Language, theme and skin ----------------------------------------------

QString Database::einstellungSprache(QString* fehler)
{
    return einstellungTextLesen("sprache", QStringLiteral("de"), fehler);
}

bool Database::einstellungSpracheSetzen(const QString& sprache, QString* fehler)
{
    return einstellungAusSatzSchreiben("sprache", sprache, {"de", "en", "ru"}, "Ungueltiger Sprachcode: %1", fehler);
}

QString Database::einstellungTheme(QString* fehler)
{
    return einstellungTextLesen("theme", QStringLiteral("hell"), fehler);
}

bool Database::einstellungThemeSetzen(const QString& theme, QString* fehler)
{
    if (!wertImSatz(theme, {"hell", "dunkel"}, "Ungueltiges Theme: %1", fehler))
        return false;
    // Choosing a base also chooses the skin of the same id.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE einstellungen SET theme = :theme, erscheinungsbild = :theme WHERE id = 1"));
    q.bindValue(QStringLiteral(":theme"), theme);
    if (q.exec())
        return true;
    fehlerSetzen(fehler, q.lastError().text());
    return false;
}

QString Database::einstellungErscheinungsbild(QString* fehler)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT erscheinungsbild, theme FROM einstellungen WHERE id = 1"))) {
        fehlerSetzen(fehler, q.lastError().text());
        return QStringLiteral("hell");
    }
    if (!q.next())
        return QStringLiteral("hell");
    const QString gewaehlt = q.value(0).toString();
    if (SkinManager::verfuegbareIds().contains(gewaehlt))
        return gewaehlt;
    return SkinManager::gueltigeId(q.value(1).toString());
}

bool Database::einstellungErscheinungsbildSetzen(const QString& id, QString* fehler)
{
    if (!SkinManager::verfuegbareIds().contains(id)) {
        fehlerSetzen(fehler, QStringLiteral("Unbekanntes Erscheinungsbild: %1").arg(id));
        return false;
    }
    const Skin skin = SkinManager::laden(id, fehler);
    if (skin.id.isEmpty())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE einstellungen SET erscheinungsbild = :id, theme = :theme WHERE id = 1"));
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":theme"), skin.dunkel ? QStringLiteral("dunkel") : QStringLiteral("hell"));
    if (q.exec())
        return true;
    fehlerSetzen(fehler, q.lastError().text());
    return false;
}

// --- Module tab bar, visibility and order ----------------------------------

QString Database::einstellungReiterleisteLage(QString* /*fehler*/)
{
    using namespace Oberflaecheneinstellungen;
    return textFuerLage(lageAusText(
        einstellungWertLesen(GenerischeEinstellung::ReiterleisteLage, QStringLiteral("oben")).toString()));
}

QString Database::einstellungReiterleisteDarstellung(QString* /*fehler*/)
{
    using namespace Oberflaecheneinstellungen;
    return textFuerDarstellung(darstellungAusText(
        einstellungWertLesen(GenerischeEinstellung::ReiterleisteDarstellung, QStringLiteral("symbol_text"))
            .toString()));
}

bool Database::einstellungReiterleisteSetzen(const QString& lage, const QString& darstellung, QString* fehler)
{
    using namespace Oberflaecheneinstellungen;
    if (!einstellungWertSchreiben(GenerischeEinstellung::ReiterleisteLage, textFuerLage(lageAusText(lage)), fehler))
        return false;
    return einstellungWertSchreiben(GenerischeEinstellung::ReiterleisteDarstellung,
                                    textFuerDarstellung(darstellungAusText(darstellung)), fehler);
}

bool Database::einstellungModulSichtbar(Medientyp typ, QString* fehler)
{
    const char* spalte = istAusblendbaresModul(typ) ? sichtbarkeitsSpalte(typ) : nullptr;
    if (!spalte)
        return true;
    return einstellungSchalterLesen(spalte, true, fehler);
}

bool Database::einstellungModulSichtbarSetzen(Medientyp typ, bool sichtbar, QString* fehler)
{
    const char* spalte = sichtbarkeitsSpalte(typ);
    if (!spalte) {
        fehlerSetzen(fehler, QStringLiteral("Medientyp %1 laesst sich nicht ausblenden").arg(medientypToDb(typ)));
        return false;
    }
    return einstellungRohSchreiben(spalte, sichtbar ? 1 : 0, fehler);
}

QString Database::modulReihenfolge(QString* fehler)
{
    return einstellungTextLesen("modul_reihenfolge", QString(), fehler);
}

bool Database::modulReihenfolgeSetzen(const QString& reihenfolge, QString* fehler)
{
    return einstellungRohSchreiben("modul_reihenfolge", nichtNull(reihenfolge), fehler);
}

QByteArray Database::einstellungUiSplitterZustand(QString* fehler)
{
    const auto wert = einstellungRohLesen("ui_splitter_zustand", fehler);
    return (wert && !wert->isNull()) ? wert->toByteArray() : QByteArray();
}

bool Database::einstellungUiSplitterZustandSetzen(const QByteArray& zustand, QString* fehler)
{
    return einstellungRohSchreiben("ui_splitter_zustand", zustand.isEmpty() ? QVariant() : QVariant(zustand), fehler);
}

// --- Playlist, notes and library -------------------------------------------

int Database::einstellungLetztePlaylistId(QString* fehler)
{
    return einstellungIdLesen("letzte_playlist_id", fehler);
}

bool Database::einstellungLetztePlaylistIdSetzen(int id, QString* fehler)
{
    return einstellungRohSchreiben("letzte_playlist_id", idOderNull(id), fehler);
}

QString Database::einstellungFlextextDateipfad(QString* fehler)
{
    return einstellungTextLesen("flextext_dateipfad", QString(), fehler);
}

bool Database::einstellungFlextextDateipfadSetzen(const QString& pfad, QString* fehler)
{
    return einstellungRohSchreiben("flextext_dateipfad", leerAlsNull(pfad), fehler);
}

QString Database::einstellungBibliothekAnsichtsmodus(QString* fehler)
{
    return einstellungTextLesen("bibliothek_ansichtsmodus", QStringLiteral("miniaturen"), fehler);
}

bool Database::einstellungBibliothekAnsichtsmodusSetzen(const QString& modus, QString* fehler)
{
    return einstellungAusSatzSchreiben("bibliothek_ansichtsmodus", modus, {"miniaturen", "liste"},
                                       "Ungueltiger Ansichtsmodus: %1", fehler);
}

QString Database::einstellungBibliothekSortierung(QString* fehler)
{
    return einstellungTextLesen("bibliothek_sortierung", QStringLiteral("importdatum_neu"), fehler);
}

bool Database::einstellungBibliothekSortierungSetzen(const QString& sortierung, QString* fehler)
{
    return einstellungAusSatzSchreiben("bibliothek_sortierung", sortierung,
                                       {"name_auf", "name_ab", "importdatum_neu", "importdatum_alt"},
                                       "Ungueltige Sortierung: %1", fehler);
}

QString Database::einstellungLiedlisteSortierung(QString* fehler)
{
    return einstellungTextLesen("liedliste_sortierung", QStringLiteral("nummer"), fehler);
}

bool Database::einstellungLiedlisteSortierungSetzen(const QString& sortierung, QString* fehler)
{
    return einstellungAusSatzSchreiben("liedliste_sortierung", sortierung, {"nummer", "titel"},
                                       "Ungueltige Liedliste-Sortierung: %1", fehler);
}

// --- Start-up checks and retention -----------------------------------------

bool Database::einstellungIntegritaetBeimStart(QString* fehler)
{
    return einstellungSchalterLesen("integritaet_beim_start", true, fehler);
}

bool Database::einstellungIntegritaetBeimStartSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("integritaet_beim_start", an ? 1 : 0, fehler);
}

bool Database::einstellungBibliotheksabgleichBeimStart()
{
    return einstellungSchalterLesen("bibliothek_abgleich_beim_start", false, nullptr);
}

bool Database::einstellungBibliotheksabgleichBeimStartSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("bibliothek_abgleich_beim_start", an ? 1 : 0, fehler);
}

int Database::einstellungVerlaufAufbewahrungTage(QString* fehler)
{
    return einstellungZahlLesen("verlauf_aufbewahrung_tage", 0, fehler);
}

bool Database::einstellungVerlaufAufbewahrungTageSetzen(int tage, QString* fehler)
{
    return einstellungRohSchreiben("verlauf_aufbewahrung_tage", tage > 0 ? QVariant(tage) : QVariant(), fehler);
}

// --- Presenter keys and recording ------------------------------------------

QString Database::einstellungPresenterTasten(QString* fehler)
{
    // An empty stored text is a value of its own here, not the fallback.
    const auto wert = einstellungRohLesen("presenter_tasten", fehler);
    return wert ? nichtNull(wert->toString()) : QStringLiteral("beide");
}

bool Database::einstellungPresenterTastenSetzen(const QString& tasten, QString* fehler)
{
    return einstellungRohSchreiben("presenter_tasten", nichtNull(tasten), fehler);
}

QString Database::einstellungAufnahmeOrdner(QString* fehler)
{
    return einstellungTextLesen("aufnahme_ordner", QString(), fehler);
}

bool Database::einstellungAufnahmeOrdnerSetzen(const QString& ordner, QString* fehler)
{
    return einstellungRohSchreiben("aufnahme_ordner", getrimmtOderNull(ordner), fehler);
}

QString Database::einstellungAufnahmeGeraetId(QString* fehler)
{
    return einstellungTextLesen("aufnahme_geraet_id", QString(), fehler);
}

QString Database::einstellungAufnahmeGeraetName(QString* fehler)
{
    return einstellungTextLesen("aufnahme_geraet_name", QString(), fehler);
}

bool Database::einstellungAufnahmeGeraetSetzen(const QString& id, const QString& name, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE einstellungen SET aufnahme_geraet_id = :id, aufnahme_geraet_name = :name "
                             "WHERE id = 1"));
    q.bindValue(QStringLiteral(":id"), getrimmtOderNull(id));
    q.bindValue(QStringLiteral(":name"), getrimmtOderNull(name));
    if (q.exec())
        return true;
    fehlerSetzen(fehler, q.lastError().text());
    return false;
}

QString Database::einstellungAufnahmeStummDatum(QString* fehler)
{
    return einstellungTextLesen("aufnahme_stumm_datum", QString(), fehler);
}

bool Database::einstellungAufnahmeStummDatumSetzen(const QString& datum, QString* fehler)
{
    return einstellungRohSchreiben("aufnahme_stumm_datum", getrimmtOderNull(datum), fehler);
}

QString Database::einstellungAufnahmeStartzeit(QString* fehler)
{
    return einstellungTextLesen("aufnahme_startzeit", QString(), fehler);
}

bool Database::einstellungAufnahmeStartzeitSetzen(const QString& zeit, QString* fehler)
{
    return einstellungRohSchreiben("aufnahme_startzeit", getrimmtOderNull(zeit), fehler);
}

bool Database::einstellungAufnahmeStartzeitAktiv(QString* fehler)
{
    return einstellungSchalterLesen("aufnahme_startzeit_aktiv", false, fehler);
}

bool Database::einstellungAufnahmeStartzeitAktivSetzen(bool an, QString* fehler)
{
    return einstellungRohSchreiben("aufnahme_startzeit_aktiv", an ? 1 : 0, fehler);
}

QString Database::einstellungAufnahmeStartErledigt(QString* fehler)
{
    return einstellungTextLesen("aufnahme_start_erledigt", QString(), fehler);
}

bool Database::einstellungAufnahmeStartErledigtSetzen(const QString& datum, QString* fehler)
{
    return einstellungRohSchreiben("aufnahme_start_erledigt", getrimmtOderNull(datum), fehler);
}
