/*
 * Reads and writes the settings of the user interface and of recording. Plain columns go through
 * the accessor macros; the handwritten methods handle values that depend on each other or need a
 * test first. Skin and base theme are stored as a pair: their setters write both in one call, and
 * the skin's reader falls back on the theme. For module visibility, getter and setter find the
 * column through the same helper.
 */
#include "database/einstellungsmakros.h"

#include "app/fehlertext.h"
#include "media/medientyp.h"
#include "shell/skin.h"

namespace {

// Column of a module that can be hidden; null for every other kind.
const char* sichtbarkeitsSpalte(Medientyp typ)
{
    return typ == Medientyp::LiveQuelle   ? "modul_livequelle_sichtbar"
           : typ == Medientyp::Wettbewerb ? "modul_wettbewerb_sichtbar"
           : typ == Medientyp::Zeit       ? "modul_zeit_sichtbar"
                                          : nullptr;
}

} // namespace

// --- Language, theme and skin ----------------------------------------------

EINSTELLUNG(QString, einstellungSprache, "sprache")
EINSTELLUNG_LESEN(QString, einstellungTheme, "theme")

bool Database::einstellungThemeSetzen(const QString& theme, QString* fehler)
{
    // Choosing a base also chooses the skin of the same id.
    return einstellungenSchreiben({{"theme", theme}, {"erscheinungsbild", theme}}, fehler);
}

// Tries the stored skin, then the stored theme, and uses a fixed word if the row cannot be read.
// If the stored skin is not among the available ids and the theme is "dunkel", the result is what
// gueltigeId makes of "dunkel".
QString Database::einstellungErscheinungsbild(QString* fehler)
{
    // The indexes below follow the order of this list: 0 is the skin, 1 the theme. Change them
    // together.
    const auto werte = einstellungenLesen({"erscheinungsbild", "theme"}, fehler);
    if (!werte)
        return QStringLiteral("hell");
    const QString gewaehlt = werte->at(0).toString();
    if (SkinManager::verfuegbareIds().contains(gewaehlt))
        return gewaehlt;
    return SkinManager::gueltigeId(werte->at(1).toString());
}

// Both tests come before the write, so an unknown id or a skin that does not load leaves the
// stored pair as it was.
bool Database::einstellungErscheinungsbildSetzen(const QString& id, QString* fehler)
{
    if (!SkinManager::verfuegbareIds().contains(id)) {
        fehlerSetzen(fehler, QStringLiteral("Unbekanntes Erscheinungsbild: %1").arg(id));
        return false;
    }
    // Loaded only to learn whether the skin is dark; an empty id is the sign that loading failed.
    const Skin skin = SkinManager::laden(id, fehler);
    if (skin.id.isEmpty())
        return false;
    // The theme follows from the skin: a dark one stores "dunkel", any other "hell". Should the
    // skin id no longer be available later, the reader still finds a base of matching brightness.
    return einstellungenSchreiben(
        {{"erscheinungsbild", id}, {"theme", skin.dunkel ? QStringLiteral("dunkel") : QStringLiteral("hell")}}, fehler);
}

// --- Module tab bar, visibility and order ----------------------------------

EINSTELLUNG_LESEN(QString, einstellungReiterleisteLage, "reiterleiste_lage")
EINSTELLUNG_LESEN(QString, einstellungReiterleisteDarstellung, "reiterleiste_darstellung")

bool Database::einstellungReiterleisteSetzen(const QString& lage, const QString& darstellung, QString* fehler)
{
    return einstellungWertSchreiben("reiterleiste_lage", lage, fehler)
        && einstellungWertSchreiben("reiterleiste_darstellung", darstellung, fehler);
}

bool Database::einstellungModulSichtbar(Medientyp typ, QString* fehler)
{
    // A kind that cannot be hidden, or has no column, counts as visible; the database is then not
    // asked and fehler stays untouched.
    const char* spalte = istAusblendbaresModul(typ) ? sichtbarkeitsSpalte(typ) : nullptr;
    return !spalte || einstellungWertLesen(spalte, fehler).toBool();
}

bool Database::einstellungModulSichtbarSetzen(Medientyp typ, bool sichtbar, QString* fehler)
{
    const char* spalte = sichtbarkeitsSpalte(typ);
    // Unlike the getter, which answers true for a kind without a column, the setter refuses it,
    // since there is nowhere to store the choice.
    if (!spalte) {
        fehlerSetzen(fehler, QStringLiteral("Medientyp %1 laesst sich nicht ausblenden").arg(medientypToDb(typ)));
        return false;
    }
    return einstellungWertSchreiben(spalte, sichtbar, fehler);
}

EINSTELLUNG(QString, modulReihenfolge, "modul_reihenfolge")
EINSTELLUNG(QByteArray, einstellungUiSplitterZustand, "ui_splitter_zustand")

// --- Playlist, notes and library -------------------------------------------

EINSTELLUNG(int, einstellungLetztePlaylistId, "letzte_playlist_id")
EINSTELLUNG(QString, einstellungFlextextDateipfad, "flextext_dateipfad")
EINSTELLUNG(QString, einstellungBibliothekAnsichtsmodus, "bibliothek_ansichtsmodus")
EINSTELLUNG(QString, einstellungBibliothekSortierung, "bibliothek_sortierung")
EINSTELLUNG(QString, einstellungLiedlisteSortierung, "liedliste_sortierung")

// --- Start-up checks and retention -----------------------------------------

EINSTELLUNG(bool, einstellungIntegritaetBeimStart, "integritaet_beim_start")
EINSTELLUNG_SETZEN(bool, einstellungBibliotheksabgleichBeimStartSetzen, "bibliothek_abgleich_beim_start")
EINSTELLUNG(int, einstellungVerlaufAufbewahrungTage, "verlauf_aufbewahrung_tage")

bool Database::einstellungBibliotheksabgleichBeimStart()
{
    // This getter takes no fehler, so a read error is not reported to the caller; that is also why
    // it is written by hand beside the setter macro.
    return einstellungWertLesen("bibliothek_abgleich_beim_start", nullptr).toBool();
}

// --- Presenter keys and recording ------------------------------------------

// An empty stored text is a value of its own here, not the fallback.
EINSTELLUNG(QString, einstellungPresenterTasten, "presenter_tasten")
EINSTELLUNG(QString, einstellungAufnahmeOrdner, "aufnahme_ordner")
EINSTELLUNG_LESEN(QString, einstellungAufnahmeGeraetId, "aufnahme_geraet_id")
EINSTELLUNG_LESEN(QString, einstellungAufnahmeGeraetName, "aufnahme_geraet_name")
EINSTELLUNG(QString, einstellungAufnahmeStummDatum, "aufnahme_stumm_datum")
EINSTELLUNG(QString, einstellungAufnahmeStartzeit, "aufnahme_startzeit")
EINSTELLUNG(bool, einstellungAufnahmeStartzeitAktiv, "aufnahme_startzeit_aktiv")
EINSTELLUNG(QString, einstellungAufnahmeStartErledigt, "aufnahme_start_erledigt")

bool Database::einstellungAufnahmeGeraetSetzen(const QString& id, const QString& name, QString* fehler)
{
    // Id and name go out in one call, so that a failure cannot leave the id of one device beside
    // the name of another.
    return einstellungenSchreiben({{"aufnahme_geraet_id", id}, {"aufnahme_geraet_name", name}}, fehler);
}
