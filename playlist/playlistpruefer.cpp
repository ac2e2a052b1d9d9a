/*
 * Checks playlist rows for content that playback could not show and words each problem for the
 * operator. The pruefen method does the work: it walks the list once, sends file media to
 * dateiPruefen and module rows to hatInhalt, and collects at most one finding per row. The other
 * entry points build on it: pruefenNachId loads the list first, inhaltsgruende reduces the
 * findings to texts by entry id, and grund asks the module settings before it runs the same check
 * on a single entry. Missing thumbnails are reported as findings but do not count as a reason
 * against playing.
 */
#include "playlist/playlistpruefer.h"

#include "database/database.h"
#include "media/mediaobject.h"
#include "playlist/playlistlogik.h"

#include <QElapsedTimer>
#include <QFileInfo>

PlaylistPruefer::PlaylistPruefer(Database* datenbank)
    : datenbank(datenbank)
{
}

bool PlaylistPruefer::istLesbar(const QFileInfo& info) const
{
    return info.isReadable();
}

PlaylistPruefErgebnis PlaylistPruefer::pruefen(const QList<PlaylistEintrag>& eintraege)
{
    QElapsedTimer uhr;
    uhr.start();
    PlaylistPruefErgebnis ergebnis;
    for (int i = 0; i < eintraege.size(); ++i) {
        const PlaylistEintrag& e = eintraege.at(i);
        if (e.eintragsart != QLatin1String("medium")) {
            // Outline rows are counted but still use up an index. With a separator at 0 and a
            // medium at 1, the medium's finding has zeile 1 while geprueft and gliederungszeilen
            // are both 1.
            ++ergebnis.gliederungszeilen;
            continue;
        }
        ++ergebnis.geprueft;

        // Filled in before any check, so that each branch below only adds the kind and the texts.
        // The finding is dropped at the end of the pass unless gefunden was set.
        PlaylistFund fund;
        fund.eintragId = e.id;
        fund.medienobjektId = e.medienobjektId;
        fund.anzeigename = e.angezeigterName();
        fund.medientyp = e.medientyp;
        fund.zeile = i;

        bool gefunden = false;
        // Ids below 1 refer to no object, so the database is not asked.
        if (e.medienobjektId < 1) {
            fund.art = PlaylistFund::VerweistInsLeere;
            fund.beschreibung = tr("Der Eintrag verweist auf kein Medium mehr.");
            fund.vorschlag = tr("Eintrag aus der Playlist entfernen.");
            gefunden = true;
        } else {
            const MediaObject objekt = datenbank ? datenbank->medienobjektLaden(e.medienobjektId) : MediaObject();
            // An id of -1 marks an object that could not be loaded. The kind is the same as for a
            // missing reference; only the description differs.
            if (objekt.id == -1) {
                fund.art = PlaylistFund::VerweistInsLeere;
                fund.beschreibung = tr("Das zugehörige Medium ist nicht mehr in der Bibliothek.");
                fund.vorschlag = tr("Eintrag aus der Playlist entfernen.");
                gefunden = true;
            } else {
                switch (objekt.medientyp) {
                case Medientyp::Standbild:
                case Medientyp::Video:
                case Medientyp::Audio:
                case Medientyp::Dokument:
                    gefunden = dateiPruefen(objekt, fund);
                    break;
                // These types have no check here, so such a row never yields a finding once its
                // object is loaded.
                case Medientyp::Webinhalt:
                case Medientyp::Text:
                case Medientyp::Unbekannt:
                    break;
                // Module types land here, and so does any type added later: it passes until
                // hatInhalt gets a case for it.
                default:
                    if (!hatInhalt(objekt)) {
                        keinInhalt(objekt, fund);
                        gefunden = true;
                    }
                    break;
                }
            }
        }
        if (gefunden)
            ergebnis.funde.append(fund);
    }
    ergebnis.dauerMs = uhr.elapsed();
    return ergebnis;
}

QString PlaylistPruefer::grund(const PlaylistEintrag& eintrag)
{
    // Outline rows leave before the settings are read.
    if (!PlaylistLogik::istMedium(eintrag))
        return QString();
    // Read now: a module hidden in the settings takes its rows out at once.
    if (datenbank
        && PlaylistLogik::uebersprunggrund(eintrag, datenbank->einstellungModulSichtbar(Medientyp::LiveQuelle),
                                           datenbank->einstellungModulSichtbar(Medientyp::Wettbewerb))
               == PlaylistLogik::Uebersprunggrund::ModulAusgeblendet)
        return ausgeblendetGrund(eintrag);
    // A row without a finding has no key in the hash, and value() then gives an empty string,
    // which means the row can be shown.
    return inhaltsgruende({eintrag}).value(eintrag.id);
}

QHash<int, QString> PlaylistPruefer::inhaltsgruende(const QList<PlaylistEintrag>& eintraege)
{
    QHash<int, QString> gruende;
    for (const PlaylistFund& fund : pruefen(eintraege).funde) {
        // Dropping this kind hides no worse problem, because dateiPruefen looks at the thumbnail
        // only after the file itself has passed. If an entry id occurs twice, the later
        // description replaces the earlier one.
        if (fund.art != PlaylistFund::VorschaubildFehlt)
            gruende.insert(fund.eintragId, fund.beschreibung);
    }
    return gruende;
}

QString PlaylistPruefer::ausgeblendetGrund(const PlaylistEintrag& eintrag)
{
    return tr("Das Modul „%1“ ist in den Einstellungen ausgeblendet.").arg(medientypDisplayName(eintrag.medientyp));
}

PlaylistPruefErgebnis PlaylistPruefer::pruefenNachId(int playlistId)
{
    // Without a database the list is empty, and the result has no findings and zero counts.
    return pruefen(datenbank ? datenbank->playlistEintraegeLaden(playlistId) : QList<PlaylistEintrag>());
}

bool PlaylistPruefer::dateiPruefen(const MediaObject& objekt, PlaylistFund& fund) const
{
    fund.dateipfad = objekt.dateipfad;
    fund.dateigroesseBytes = objekt.dateigroesseBytes;
    // exists() follows symbolic links, so a link whose target is gone counts as a missing file.
    const QFileInfo info(objekt.dateipfad);
    // An empty path names no file; QFileInfo would otherwise stand for the
    // working folder.
    if (objekt.dateipfad.isEmpty() || !info.exists()) {
        fund.art = PlaylistFund::DateiFehlt;
        fund.beschreibung = tr("Die Datei liegt nicht mehr unter „%1\".").arg(objekt.dateipfad);
        fund.vorschlag = tr("Datei suchen oder Eintrag entfernen.");
        return true;
    }
    // Asked only after existence, since a missing file is not readable either and would get the
    // wrong advice.
    if (!istLesbar(info)) {
        fund.art = PlaylistFund::DateiNichtLesbar;
        fund.beschreibung = tr("Die Datei ist vorhanden, lässt sich aber nicht lesen: „%1\".").arg(objekt.dateipfad);
        fund.vorschlag = tr("Zugriffsrechte prüfen oder Datei neu wählen.");
        return true;
    }
    // An empty path means no thumbnail is recorded, which is no finding.
    if (!objekt.thumbnailPfad.isEmpty() && !QFileInfo::exists(objekt.thumbnailPfad)) {
        fund.art = PlaylistFund::VorschaubildFehlt;
        fund.beschreibung = tr("Das Vorschaubild fehlt. Die Wiedergabe ist davon nicht betroffen.");
        fund.vorschlag = tr("Nichts nötig – oder Bibliothek prüfen lassen.");
        return true;
    }
    return false;
}

bool PlaylistPruefer::hatInhalt(const MediaObject& o) const
{
    switch (o.medientyp) {
    case Medientyp::Bibeltext:
        // A memory verse is handed to its tab, which shows it whatever the
        // selection resolves to now: playback takes it up as shown.
        if (o.versauswahlId >= 1 && datenbank->goldenerVersEinstellungen(o.versauswahlId).istGoldenerVers)
            return true;
        // The id test comes first, so an entry without a selection causes no query.
        return o.versauswahlId >= 1 && !datenbank->versauswahlAufloesen(o.versauswahlId).isEmpty();
    case Medientyp::Liedtext:
        return o.liedauswahlId >= 1 && !datenbank->liedauswahlAbschnittsIndizesLaden(o.liedauswahlId).isEmpty();
    // Gone in its module, playback passes the row over: the same here.
    case Medientyp::LiveQuelle:
        return o.livequelleId >= 1 && datenbank->livequelleLaden(o.livequelleId).id >= 0;
    case Medientyp::Vermeldung:
        return o.vermeldungId >= 1 && datenbank->vermeldungLaden(o.vermeldungId).id >= 0;
    case Medientyp::Kalenderereignis:
        return o.kalenderereignisId >= 1 && datenbank->kalenderereignisLaden(o.kalenderereignisId).id >= 0;
    case Medientyp::Kalenderauswahl:
        return o.kalenderauswahlId >= 1 && !datenbank->kalenderauswahlLaden(o.kalenderauswahlId).isEmpty();
    case Medientyp::Wettbewerb:
        // Only the reference is tested for this type and for Zeit; no record is loaded.
        return o.wettbewerbId >= 1;
    case Medientyp::Zeit:
        return o.zeitId >= 1;
    default:
        return true;
    }
}

void PlaylistPruefer::keinInhalt(const MediaObject& objekt, PlaylistFund& fund) const
{
    // The general texts are set first and stay for every module but the Bible, and for Bible
    // reasons without a case below.
    fund.art = PlaylistFund::KeinInhalt;
    fund.beschreibung = tr("Der Eintrag hat keinen anzeigbaren Inhalt mehr – auf dem Beamer bliebe die Fläche leer.");
    fund.vorschlag = tr("Eintrag entfernen und aus dem Modul neu einfügen.");
    if (objekt.medientyp != Medientyp::Bibeltext || objekt.versauswahlId < 1)
        return;
    const VersauswahlLeerGrund grund = datenbank->versauswahlLeerGrund(objekt.versauswahlId);
    // Kept as a number even when no case below matches it.
    fund.leerGrund = grund.grund;
    switch (grund.grund) {
    case 2:
        fund.beschreibung = tr("Die Übersetzung dieses Eintrags wurde gelöscht. Er wartet auf den erneuten Import "
                               "von „%1“.").arg(grund.name);
        fund.vorschlag = tr("„%1“ erneut importieren – der Eintrag wird dann automatisch wieder verbunden.")
                             .arg(grund.name);
        break;
    case 3:
        fund.beschreibung = tr("Der Eintrag ist mit keiner Übersetzung mehr verbunden.");
        fund.vorschlag = tr("Eintrag entfernen und im Bibel-Modul neu anlegen.");
        break;
    case 4:
        fund.beschreibung = tr("Die Stelle ist in dieser Übersetzung wegen abweichender Verszählung gesperrt – "
                               "gezeigt würde nichts statt womöglich der falsche Vers.");
        fund.vorschlag = tr("Für diese Stelle eine andere Übersetzung wählen.");
        break;
    default:
        break;
    }
}

QString PlaylistPruefer::kurzfassung(const PlaylistPruefErgebnis& ergebnis)
{
    // Counts findings, not rows examined: two missing files and one missing thumbnail give 2, and
    // so the plural sentence.
    int anzahl = 0;
    for (const PlaylistFund& f : ergebnis.funde)
        if (f.art != PlaylistFund::VorschaubildFehlt)
            ++anzahl;
    if (anzahl == 0)
        return QString();
    if (anzahl == 1)
        return tr("Ein Eintrag dieser Playlist ist nicht abspielbar.");
    return tr("%1 Einträge dieser Playlist sind nicht abspielbar.").arg(anzahl);
}
