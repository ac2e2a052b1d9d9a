#include "playlist/playbackcontroller.h"

#include "app/betriebsprotokoll.h"
#include "app/monotonuhr.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/wiedergabeschreiber.h"
#include "output/ausgabemeldungen.h"
#include "output/projektorzustand.h"
#include "output/wiedergabeausgabe.h"
#include "output/ordnerdiashowcontroller.h"
#include "playlist/playlistlogik.h"
#include "playlist/playlistpruefer.h"

#include <QDebug>
#include <QTimer>

namespace {

const QString protokollKategorie = QStringLiteral("Wiedergabe");

} // namespace

PlaybackController::PlaybackController(Database* datenbank, Wiedergabeausgabe* anzeige, QObject* parent)
    : QObject(parent)
    , datenbank(datenbank)
    , anzeige(anzeige)
    , protokoll(new Wiedergabeschreiber(datenbank->pfad(), this))
{
    connect(protokoll, &Wiedergabeschreiber::ergebnis, this, [this](bool geschrieben, const QSqlError& sqlFehler) {
        Fehlschlag fehler;
        if (!geschrieben)
            Fehlschlag::ausAbfrage(&fehler, sqlFehler);
        this->datenbank->schreibmeldung().nebenbeiErgebnis(geschrieben, tr("Wiedergabeprotokoll"), fehler);
    });
    // The engine answers every end of content while it plays, whatever put
    // the content there; the progress goes on to the panel unchanged.
    Ausgabemeldungen* meldungen = anzeige->meldungen();
    connect(meldungen, &Ausgabemeldungen::inhaltBeendet, this, &PlaybackController::onInhaltBeendet);
    connect(meldungen, &Ausgabemeldungen::wiedergabeFortschrittGeaendert, this,
            &PlaybackController::wiedergabeFortschrittGeaendert);
    connect(meldungen, &Ausgabemeldungen::dokumentSeiteGewechselt, this,
            &PlaybackController::dokumentSeiteGewechselt);
    connect(meldungen, &Ausgabemeldungen::projektorInhaltGewechselt, this,
            &PlaybackController::projektorInhaltGewechselt);
    // A sound or video plays once the output reports its progress; a video
    // also once its first frame shows.
    connect(meldungen, &Ausgabemeldungen::wiedergabeFortschrittGeaendert, this,
            [this](qint64 positionMs, qint64, bool relevant) {
                if (relevant && positionMs > 0)
                    wiedergabeBegonnen();
            });
    connect(meldungen, &Ausgabemeldungen::projektorInhaltGewechselt, this, [this] {
        if (wartet.video && wartet.anforderung == this->anzeige->projektor().inhaltsnummer())
            wiedergabeBegonnen();
    });
    // Only the display time turns a page forward without this engine asking
    // (its own turns are forgotten right after them).
    connect(meldungen, &Ausgabemeldungen::dokumentSeiteGewechselt, this, [this](int seite) {
        if (seite > 0 && zustandWert == Spielt)
            selbstWeiterMs = Monotonuhr::jetztMs();
    });
}

PlaylistEintrag PlaybackController::eintragAufAusgabe() const
{
    // The output's own count of what is seen decides: whatever replaced the
    // entry there, whoever asked for it, counted; an entry whose content is
    // not seen yet (a video before its first frame) leaves the one before
    // it named while that is still seen.
    const quint64 gesehen = anzeige->projektor().inhaltsnummer();
    for (const AusgegebenerEintrag* e : {&unterwegs, &gesehenerEintrag}) {
        if (e->eintrag.id >= 0 && e->nummer == gesehen)
            return e->eintrag;
    }
    return PlaylistEintrag();
}

QPixmap PlaybackController::aktuelleDokumentseite() const
{
    const PlaylistEintrag eintrag = eintragBeiPosition(position);
    if (!anzeige || eintrag.medientyp != Medientyp::Dokument || eintrag.dateipfad.isEmpty()
        || anzeige->projektor().dokumentQuelle() != eintrag.dateipfad)
        return QPixmap();
    return anzeige->dokumentSeitenbild();
}

void PlaybackController::diashowSetzen(const OrdnerDiashowController* laufendeDiashow)
{
    diashow = laufendeDiashow;
}

void PlaybackController::markierungQuelleSetzen(std::function<int()> quelle)
{
    markierungQuelle = std::move(quelle);
}

int PlaybackController::markierterIndex() const
{
    const int eintragId = markierungQuelle ? markierungQuelle() : -1;
    if (eintragId < 0)
        return -1;
    for (int i = 0; i < eintraege.size(); ++i) {
        if (eintraege.at(i).id == eintragId)
            return i;
    }
    return -1;
}

PlaylistEintrag PlaybackController::eintragBeiPosition(int index) const
{
    if (index < 0 || index >= eintraege.size())
        return PlaylistEintrag();
    return eintraege.at(index);
}

// --- Rules ---------------------------------------------------------------------

bool PlaybackController::wirdUebersprungen(const PlaylistEintrag& eintrag) const
{
    if (!PlaylistLogik::istMedium(eintrag))
        return true;
    if (!istAusblendbaresModul(eintrag.medientyp))
        return false;
    // The visibility is read now: a module hidden in the settings takes its
    // entries out of the running playlist at once.
    return PlaylistLogik::wirdUebersprungen(eintrag, datenbank->einstellungModulSichtbar(Medientyp::LiveQuelle),
                                            datenbank->einstellungModulSichtbar(Medientyp::Wettbewerb));
}

int PlaybackController::ersterSpielbarerAb(int ab) const
{
    for (int i = qMax(ab, 0); i < eintraege.size(); ++i) {
        if (!wirdUebersprungen(eintraege.at(i)))
            return i;
    }
    return -1;
}

bool PlaybackController::aktuellePlaylistLoop() const
{
    if (playlistId < 0)
        return false;
    const QList<PlaylistInfo> alle = datenbank->playlistsLaden();
    for (const PlaylistInfo& p : alle) {
        if (p.id == playlistId)
            return p.loop;
    }
    return false;
}

bool PlaybackController::aktuellePlaylistAutomatischeWiedergabe() const
{
    if (playlistId < 0)
        return false;
    const QList<PlaylistInfo> alle = datenbank->playlistsLaden();
    for (const PlaylistInfo& p : alle) {
        if (p.id == playlistId)
            return p.automatischeWiedergabe;
    }
    return false;
}

// --- Taking up an entry ----------------------------------------------------------

bool PlaybackController::eintragAnzeigen(int ziel)
{
    bildWurdeGeleert = false;
    const int anzahl = eintraege.size();
    if (anzahl == 0) {
        anhalten();
        return false;
    }

    int index = ziel;
    if (index >= 0 && index < anzahl && wirdUebersprungen(eintraege.at(index))) {
        // An outline row or a hidden module's entry as target: the nearest
        // playable row in the direction of the move, never wrapping.
        const int schritt = index < position ? -1 : 1;
        while (index >= 0 && index < anzahl && wirdUebersprungen(eintraege.at(index)))
            index += schritt;
        if (index < 0 || index >= anzahl)
            return false;
    }

    for (int versuch = 0; versuch < anzahl; ++versuch) {
        if (index < 0)
            index = anzahl - 1;
        else if (index >= anzahl)
            index = 0;
        const PlaylistEintrag eintrag = eintraege.at(index);
        if (wirdUebersprungen(eintrag)) {
            ++index;
            continue;
        }
        const MediaObject obj = datenbank->medienobjektLaden(eintrag.medienobjektId);
        if (obj.id == -1) {
            ++index;
            continue;
        }

        position = index;
        aktuelleEintragId = eintrag.id;
        // What the audience sees until this entry's content shows.
        const AusgegebenerEintrag bisher{eintragAufAusgabe(), anzeige->projektor().inhaltsnummer()};
        logBeenden();

        switch (verteilen(obj, eintrag.anzeigedauerSekunden)) {
        case Verteilung::Uebergangen:
            ++index;
            continue;
        case Verteilung::Gezeigt:
            selbstWeiterMs = -1;
            gesehenerEintrag = bisher;
            unterwegs = {eintrag, anzeige->projektor().anforderungsnummer()};
            eintragZuEnde = false;
            listeZuEnde = false;
            zustandWert = Spielt;
            aufWiedergabeAchten(obj);
            emit zustandGeaendert(Spielt);
            emit aktuellerEintragGeaendert(position);
            naechstenVorbereiten();
            return true;
        }
    }

    bildWurdeGeleert = false;
    anhalten();
    return false;
}

void PlaybackController::naechstenVorbereiten()
{
    // The entry that follows when the playlist moves on (the first again at
    // the end of a loop).
    for (int schritt = 1; schritt < eintraege.size(); ++schritt) {
        const int index = position + schritt;
        if (index >= eintraege.size() && !aktuellePlaylistLoop())
            return;
        const PlaylistEintrag& eintrag = eintraege.at(index % eintraege.size());
        if (wirdUebersprungen(eintrag))
            continue;
        vorbereiten(eintrag);
        return;
    }
}

void PlaybackController::vorbereiten(const PlaylistEintrag& eintrag)
{
    if (eintrag.medientyp == Medientyp::Standbild) {
        anzeige->standbildVorbereiten(eintrag.dateipfad);
    } else if (eintrag.medientyp == Medientyp::Bibeltext) {
        // A memory verse is stepped by its tab, not shown as a slide.
        if (eintrag.versauswahlId >= 0 && !datenbank->goldenerVersEinstellungen(eintrag.versauswahlId).istGoldenerVers)
            anzeige->versVorbereiten(datenbank->versauswahlAufloesen(eintrag.versauswahlId));
    } else if (eintrag.medientyp == Medientyp::Dokument || eintrag.medientyp == Medientyp::Liedtext) {
        // Only the catalogue's row names a presentation's converted PDF and
        // a song entry's selection. A row that cannot be read leaves the
        // entry unprepared: going live reads it again and passes over it as
        // it does any medium it cannot load, and the playlist check names it.
        const MediaObject obj = datenbank->medienobjektLaden(eintrag.medienobjektId);
        if (obj.id == -1)
            return;
        if (eintrag.medientyp == Medientyp::Dokument) {
            anzeige->dokumentVorbereiten(eintrag.dateipfad, obj.konvertierteDateiPfad);
            return;
        }
        if (obj.liedauswahlId < 0)
            return;
        const QList<LiedAbschnittAnzeige> abschnitte = datenbank->liedauswahlAufloesen(obj.liedauswahlId);
        if (!abschnitte.isEmpty())
            anzeige->liedVorbereiten(liedFolie(abschnitte));
    }
}

LiedAbschnittAnzeige PlaybackController::liedFolie(const QList<LiedAbschnittAnzeige>& abschnitte)
{
    // The whole selection stands on one slide, sections apart by a blank line.
    LiedAbschnittAnzeige folie = abschnitte.first();
    for (int i = 1; i < abschnitte.size(); ++i)
        folie.text += QStringLiteral("\n\n") + abschnitte.at(i).text;
    return folie;
}

void PlaybackController::markiertenVorbereiten(int eintragId)
{
    for (const PlaylistEintrag& eintrag : std::as_const(eintraege)) {
        if (eintrag.id == eintragId) {
            if (!wirdUebersprungen(eintrag))
                vorbereiten(eintrag);
            return;
        }
    }
}

PlaybackController::Verteilung PlaybackController::verteilen(const MediaObject& obj, double sekunden)
{
    switch (obj.medientyp) {
    case Medientyp::Bibeltext: {
        if (obj.versauswahlId < 0)
            break;
        if (datenbank->goldenerVersEinstellungen(obj.versauswahlId).istGoldenerVers) {
            // The memory-verse tab puts the verse on a live output and steps
            // it. The entry counts as shown, so that the panel names it, and
            // its display time ends it like any other entry's: an automatic
            // playlist goes on after it.
            emit goldenerVersEintragGestartet(obj.versauswahlId);
            anzeige->anzeigedauerSetzen(sekunden);
            return Verteilung::Gezeigt;
        }
        const QList<VersAnzeige> bloecke = datenbank->versauswahlAufloesen(obj.versauswahlId);
        if (bloecke.isEmpty()) {
            bibeltextUebersprungenMelden(obj);
            return Verteilung::Uebergangen;
        }
        anzeige->versAnzeigen(bloecke, sekunden);
        emit bibeltextWiedergabeGestartet(obj.versauswahlId);
        return Verteilung::Gezeigt;
    }
    case Medientyp::Liedtext: {
        if (obj.liedauswahlId < 0)
            break;
        const QList<LiedAbschnittAnzeige> abschnitte = datenbank->liedauswahlAufloesen(obj.liedauswahlId);
        if (abschnitte.isEmpty())
            return Verteilung::Uebergangen;
        anzeige->liedAnzeigen(liedFolie(abschnitte), sekunden);
        emit liedtextWiedergabeGestartet(obj.liedauswahlId);
        return Verteilung::Gezeigt;
    }
    case Medientyp::Vermeldung: {
        if (obj.vermeldungId < 0)
            break;
        // A deleted announcement is passed over without a report.
        const VermeldungInfo vermeldung = datenbank->vermeldungLaden(obj.vermeldungId);
        if (vermeldung.id < 0)
            return Verteilung::Uebergangen;
        anzeige->vermeldungAnzeigen(vermeldung.text, sekunden, vermeldung.titel);
        emit vermeldungWiedergabeGestartet(obj.vermeldungId);
        return Verteilung::Gezeigt;
    }
    case Medientyp::Kalenderereignis: {
        if (obj.kalenderereignisId < 0)
            break;
        // A deleted appointment is passed over without a report.
        const KalenderEreignisInfo ereignis = datenbank->kalenderereignisLaden(obj.kalenderereignisId);
        if (ereignis.id < 0)
            return Verteilung::Uebergangen;
        anzeige->kalenderEventAnzeigen(ereignis, sekunden);
        emit kalenderWiedergabeGestartet(obj.kalenderereignisId);
        return Verteilung::Gezeigt;
    }
    case Medientyp::Kalenderauswahl: {
        if (obj.kalenderauswahlId < 0)
            break;
        // An overview whose appointments were all deleted is passed over.
        const QList<KalenderEreignisInfo> ereignisse = datenbank->kalenderauswahlLaden(obj.kalenderauswahlId);
        if (ereignisse.isEmpty())
            return Verteilung::Uebergangen;
        anzeige->kalenderUebersichtAnzeigen(ereignisse, sekunden);
        emit kalenderWiedergabeGestartet(ereignisse.first().id);
        return Verteilung::Gezeigt;
    }
    case Medientyp::LiveQuelle: {
        if (obj.livequelleId < 0)
            break;
        // A deleted source is passed over without a report. An absent device
        // is the output's to report; the entry stays until the operator moves
        // on, as a live picture has no end.
        const LiveQuelleInfo quelle = datenbank->livequelleLaden(obj.livequelleId);
        if (quelle.id < 0)
            return Verteilung::Uebergangen;
        anzeige->liveQuelleAnzeigen(quelle.geraeteId, quelle.tonAktiv, quelle.name);
        emit liveQuelleWiedergabeGestartet(obj.livequelleId);
        return Verteilung::Gezeigt;
    }
    case Medientyp::Wettbewerb:
        if (obj.wettbewerbId < 0)
            break;
        // The control window puts the scoreboard on the output, as the
        // competition tab's live request does. In automatic playback the
        // entry's display time ends it like any other entry, so the list
        // goes on; the operator who leads by hand moves on with "next".
        // Either way the display time of what was shown before never runs
        // on under the scoreboard.
        emit wettbewerbWiedergabeGestartet(obj.wettbewerbId);
        anzeige->anzeigedauerSetzen(aktuellePlaylistAutomatischeWiedergabe() ? sekunden : 0);
        return Verteilung::Gezeigt;
    case Medientyp::Zeit:
        if (obj.zeitId < 0)
            break;
        // The entry is read, but the countdown is not shown in this version.
        datenbank->zeiteintragLaden(obj.zeitId);
        return Verteilung::Uebergangen;
    default:
        break;
    }
    anzeige->medienobjektAnzeigen(obj, sekunden, Wiedergabeherkunft::Playlist);
    return Verteilung::Gezeigt;
}

void PlaybackController::bibeltextUebersprungenMelden(const MediaObject& obj)
{
    QString text;
    switch (datenbank->versauswahlLeerGrund(obj.versauswahlId).grund) {
    case 2:
    case 3:
        text = tr("Übersprungen: „%1“ – keine Übersetzung verbunden.").arg(obj.titel);
        break;
    case 4:
        text = tr("Übersprungen: „%1“ – Stelle wegen abweichender Verszählung gesperrt.").arg(obj.titel);
        break;
    default:
        text = tr("Übersprungen: „%1“ – für diese Stelle gibt es keinen Text.").arg(obj.titel);
        break;
    }
    Betriebsprotokoll::schreiben(datenbank->pfad(), protokollKategorie, text);
    entscheidungMelden(text, text);
}

void PlaybackController::anhalten()
{
    bildWurdeGeleert = false;
    anzeige->wiedergabeStoppen();
    listeBeenden();
}

void PlaybackController::logBeenden()
{
    wartet = WartendeWiedergabe();
    eintragGespielt = false;
    if (logNummer < 1)
        return;
    protokoll->beenden(logNummer);
    logNummer = 0;
}

void PlaybackController::aufWiedergabeAchten(const MediaObject& obj)
{
    // A row is started only for what really plays: a sound the output
    // cannot play (no sound device) is passed on at once, and would
    // otherwise leave a row for every pass of a list that never sounded.
    const bool laeuft = obj.medientyp == Medientyp::Audio || obj.medientyp == Medientyp::Video;
    wartet = {obj.id, obj.medientyp == Medientyp::Video, anzeige->projektor().anforderungsnummer()};
    if (!laeuft)
        wiedergabeBegonnen();
}

void PlaybackController::wiedergabeBegonnen()
{
    // Only what the output shows for this entry counts: its request is
    // still the output's last one.
    if (wartet.medienobjektId < 0 || zustandWert == Gestoppt
        || wartet.anforderung != anzeige->projektor().anforderungsnummer())
        return;
    logNummer = protokoll->beginnen(wartet.medienobjektId, QStringLiteral("playlist"), playlistId);
    wartet = WartendeWiedergabe();
    eintragGespielt = true;
    ungespielt.clear();
}

bool PlaybackController::rundeOhneWiedergabe(int ziel)
{
    if (eintragGespielt) {
        ungespielt.clear();
        return false;
    }
    if (aktuelleEintragId >= 0)
        ungespielt.insert(aktuelleEintragId);
    const int erster = ersterSpielbarerAb(ziel);
    if (erster < 0 || !ungespielt.contains(eintraege.at(erster).id))
        return false;
    // Every entry from the target on has been taken up and ended without
    // playing: another round would only race through them again.
    const QString hinweis = tr("Die Playlist ist angehalten: Eine ganze Runde lang ließ sich kein Eintrag abspielen.");
    entscheidungMelden(tr("Medienende: Eine ganze Runde lang ließ sich kein Eintrag abspielen – gestoppt."),
                       QString());
    // The output reports why the last entry could not play right after its
    // end; the operator reads the stop after that.
    QTimer::singleShot(0, this, [this, hinweis] { emit bedienerHinweis(hinweis); });
    ungespielt.clear();
    listeZuEnde = true;
    anhalten();
    return true;
}

void PlaybackController::listeBeenden()
{
    selbstWeiterMs = -1;
    bildWurdeGeleert = false;
    eintragZuEnde = false;
    const bool warSchonGestoppt = zustandWert == Gestoppt && position == -1;
    position = -1;
    aktuelleEintragId = -1;
    logBeenden();
    zustandWert = Gestoppt;
    if (!warSchonGestoppt) {
        emit zustandGeaendert(Gestoppt);
        emit aktuellerEintragGeaendert(-1);
    }
}

// --- End of content ----------------------------------------------------------------

void PlaybackController::onInhaltBeendet()
{
    // A folder slideshow started over the playlist runs on by itself: the end
    // of one of its pictures is no end of a playlist entry, and moving on
    // here would end the slideshow after its first picture. Whether it runs
    // is asked now: the slideshow ends as soon as other content comes, while
    // the origin of the last medium shown would stay behind text slides,
    // which carry none.
    if (diashow && diashow->istAktiv())
        return;

    const int anzahl = eintraege.size();
    if (zustandWert != Spielt || anzahl == 0) {
        const QString wort = zustandWert == Gestoppt ? tr("gestoppt")
                                                     : (zustandWert == Pausiert ? tr("pausiert") : tr("spielt"));
        entscheidungMelden(tr("Medienende: Die Playlist spielt gerade nicht (%1, %2 Einträge) – keine Reaktion. "
                              "Der Wiederholmodus gilt nur für eine laufende Playlist.")
                                   .arg(wort, QString::number(anzahl)),
                           QString());
        return;
    }

    if (einzelWiederholungAn) {
        if (rundeOhneWiedergabe(position))
            return;
        entscheidungMelden(tr("Medienende: Wiederholmodus ist AN – Eintrag %1 läuft erneut.").arg(position + 1),
                           tr("Eintrag %1 läuft noch einmal, weil die Wiederholung eingeschaltet ist.")
                                   .arg(position + 1));
        eintragAnzeigen(position);
        return;
    }

    if (!aktuellePlaylistAutomatischeWiedergabe()) {
        // The operator leads. After the last entry, with nothing for "next"
        // to take up, the list has ended, so the panel offers to play again.
        // What the entry left on the projector (a picture, or the standard
        // picture after a video) stays there until the operator acts.
        if (weiterZiel() < 0) {
            entscheidungMelden(tr("Medienende: Listenende erreicht, Playlist-Schleife ist AUS – gestoppt."),
                               tr("Die Playlist ist zu Ende, die Wiedergabe ist beendet."));
            // Set first: the panel asks what "next" takes up when it hears
            // of the stop.
            listeZuEnde = true;
            listeBeenden();
            return;
        }
        // Otherwise the entry stays current, so that the next press of
        // "next" takes up the entry after it and not the first one. The
        // output keeps its last picture or returns to its standard state by
        // itself.
        entscheidungMelden(tr("Medienende: Wiederholmodus AUS und automatische Wiedergabe AUS – Eintrag %1 bleibt "
                              "aktuell.")
                                   .arg(position + 1),
                           tr("Eintrag %1 ist zu Ende. Weiter geht es mit ⏭, weil die automatische Wiedergabe "
                              "ausgeschaltet ist.")
                                   .arg(position + 1));
        // Nothing of it runs any more: play starts an entry again instead
        // of pausing what has already ended.
        eintragZuEnde = true;
        emit aktuellerEintragZuEnde();
        return;
    }

    // Separators and placeholders after the last medium are nothing to move
    // on to: they count as the end of the list, so that the loop starts over
    // (or playback stops) instead of standing still after announcing a next
    // entry.
    const int naechster = position + 1;
    if (naechster < anzahl && ersterSpielbarerAb(naechster) >= 0) {
        if (rundeOhneWiedergabe(naechster))
            return;
        entscheidungMelden(tr("Medienende: automatische Wiedergabe – weiter zu Eintrag %1.").arg(position + 2),
                           tr("Eintrag %1 ist zu Ende, es geht weiter mit Eintrag %2.")
                                   .arg(QString::number(position + 1), QString::number(position + 2)));
        if (eintragAnzeigen(naechster))
            selbstWeiterMs = Monotonuhr::jetztMs();
        return;
    }

    if (aktuellePlaylistLoop()) {
        if (rundeOhneWiedergabe(0))
            return;
        entscheidungMelden(tr("Medienende: Listenende erreicht, Playlist-Schleife ist AN – zurück zum ersten Eintrag."),
                           tr("Die Playlist ist zu Ende und beginnt wieder von vorn."));
        // Leading outline rows are passed over forwards: the loop starts at
        // the first playable entry.
        const int erster = ersterSpielbarerAb(0);
        if (erster >= 0) {
            if (eintragAnzeigen(erster))
                selbstWeiterMs = Monotonuhr::jetztMs();
        } else {
            anhalten();
        }
        return;
    }

    entscheidungMelden(tr("Medienende: Listenende erreicht, Playlist-Schleife ist AUS – gestoppt."),
                       tr("Die Playlist ist zu Ende, die Wiedergabe ist beendet."));
    listeZuEnde = true;
    anhalten();
}

void PlaybackController::entscheidungMelden(const QString& text, const QString& fuerBediener)
{
    qInfo().noquote() << QStringLiteral("[LMV] ") + text;
    emit wiedergabeEntscheidung(text);
    if (!fuerBediener.isEmpty())
        emit bedienerHinweis(fuerBediener);
}

// --- Transport ----------------------------------------------------------------------

void PlaybackController::starten()
{
    // The operator's move gives every entry a new chance to play.
    ungespielt.clear();
    if (zustandWert == Pausiert && !eintragZuEnde) {
        if (bildWurdeGeleert && position >= 0) {
            // The picture was cleared: the entry starts again from its start.
            bildWurdeGeleert = false;
            eintragAnzeigen(position);
            return;
        }
        anzeige->wiedergabeFortsetzen();
        zustandWert = Spielt;
        emit zustandGeaendert(Spielt);
        return;
    }
    if ((zustandWert == Spielt && !eintragZuEnde) || eintraege.isEmpty())
        return;
    // Nothing of the list runs (stopped, at its end, or the current entry
    // over): play starts the entry the operator marked, or else the list
    // from its first playable entry. A marked outline row starts the
    // entries below it.
    const int ziel = startZiel();
    if (ziel >= 0 && eintragAnzeigen(ziel))
        emit bedienerHinweis(tr("Die Playlist spielt ab Eintrag %1.").arg(position + 1));
    else
        emit bedienerHinweis(tr("Die Playlist hat keinen Eintrag, der sich zeigen lässt."));
}

void PlaybackController::pausieren()
{
    if (zustandWert != Spielt)
        return;
    anzeige->wiedergabePausieren();
    zustandWert = Pausiert;
    emit zustandGeaendert(Pausiert);
}

void PlaybackController::stoppen()
{
    ungespielt.clear();
    // Stopped by the operator, the list starts again from its beginning:
    // next takes up the first entry.
    listeZuEnde = false;
    anhalten();
}

void PlaybackController::bildGeleert()
{
    if (zustandWert == Gestoppt || position < 0)
        return;
    bildWurdeGeleert = true;
    if (zustandWert == Spielt) {
        zustandWert = Pausiert;
        emit zustandGeaendert(Pausiert);
    }
}

void PlaybackController::einzelWiederholungSetzen(bool an)
{
    if (an == einzelWiederholungAn)
        return;
    einzelWiederholungAn = an;
    emit einzelWiederholungGeaendert(an);
}

int PlaybackController::weiterZiel() const
{
    if (eintraege.isEmpty() || listeZuEnde)
        return -1;
    if (position < 0)
        return ersterSpielbarerAb(0);
    const int naechster = ersterSpielbarerAb(position + 1);
    if (naechster >= 0)
        return naechster;
    // Past the last entry only the loop starts the list over.
    return aktuellePlaylistLoop() ? ersterSpielbarerAb(0) : -1;
}

int PlaybackController::startZiel() const
{
    if (eintraege.isEmpty())
        return -1;
    const int markiert = markierterIndex();
    const int ziel = markiert >= 0 ? ersterSpielbarerAb(markiert) : -1;
    return ziel >= 0 ? ziel : ersterSpielbarerAb(0);
}

int PlaybackController::weiterSeite() const
{
    const Projektorzustand& projektor = anzeige->projektor();
    if (listeZuEnde || !projektor.dokumentMehrseitig())
        return 0;
    const int naechste = projektor.dokumentSeite() + 1;
    return naechste < projektor.dokumentSeitenzahl() ? naechste + 1 : 0;
}

void PlaybackController::amEndeMelden(const QString& protokolltext)
{
    entscheidungMelden(protokolltext, tr("Die Playlist ist zu Ende. ▶ startet sie wieder von vorn."));
}

void PlaybackController::weiter()
{
    ungespielt.clear();
    // After the end of the list nothing follows, not even the first entry:
    // the congregation would see the service start over.
    if (listeZuEnde) {
        amEndeMelden(tr("Weiter: Die Playlist ist zu Ende – keine Änderung."));
        return;
    }
    // A press that comes right after the display time moved on by itself
    // (a page turned, the next entry taken up) was made for what showed
    // before: the new picture was not yet there to be seen, or not long
    // enough to be answered. That move already did what the press asked;
    // a second one would pass over a page or an entry nobody saw.
    const bool gleichNachSelbstWeiter =
            selbstWeiterMs >= 0 && Monotonuhr::jetztMs() - selbstWeiterMs < reaktionsfristMs;
    selbstWeiterMs = -1;
    if (gleichNachSelbstWeiter) {
        entscheidungMelden(tr("Weiter: kam mit dem Weiterschalten nach Anzeigedauer zusammen – keine weitere "
                              "Änderung."),
                           QString());
        return;
    }
    // A document with a further page turns that page first.
    if (weiterSeite() > 0) {
        anzeige->dokumentNaechsteSeite();
        selbstWeiterMs = -1;
        return;
    }
    if (eintraege.isEmpty())
        return;
    const int ziel = weiterZiel();
    if (ziel < 0) {
        // Nothing follows the last entry while the loop is off: the entry on
        // the output stays, and the operator learns why nothing changed.
        if (position >= 0)
            entscheidungMelden(tr("Weiter: Listenende erreicht, Playlist-Schleife ist AUS – keine Änderung."),
                               tr("Ende der Playlist"));
        return;
    }
    eintragAnzeigen(ziel);
}

int PlaybackController::letzterSpielbarerBis(int bis) const
{
    for (int i = qMin(bis, int(eintraege.size()) - 1); i >= 0; --i) {
        if (!wirdUebersprungen(eintraege.at(i)))
            return i;
    }
    return -1;
}

int PlaybackController::zurueckZiel() const
{
    if (eintraege.isEmpty() || listeZuEnde)
        return -1;
    if (position >= 0) {
        const int vorheriger = letzterSpielbarerBis(position - 1);
        if (vorheriger >= 0)
            return vorheriger;
        // Before the first entry only the loop goes round to the last one,
        // as "next" goes round after the last.
        if (!aktuellePlaylistLoop())
            return -1;
    }
    return letzterSpielbarerBis(eintraege.size() - 1);
}

void PlaybackController::zurueck()
{
    ungespielt.clear();
    if (listeZuEnde) {
        amEndeMelden(tr("Zurück: Die Playlist ist zu Ende – keine Änderung."));
        return;
    }
    if (anzeige->projektor().dokumentMehrseitig() && anzeige->projektor().dokumentSeite() > 0) {
        anzeige->dokumentVorherigeSeite();
        selbstWeiterMs = -1;
        return;
    }
    if (eintraege.isEmpty())
        return;
    const int ziel = zurueckZiel();
    if (ziel < 0) {
        if (position >= 0)
            entscheidungMelden(tr("Zurück: Listenanfang erreicht, Playlist-Schleife ist AUS – keine Änderung."),
                               tr("Anfang der Playlist"));
        return;
    }
    eintragAnzeigen(ziel);
}

void PlaybackController::zuPositionSpringen(int ziel)
{
    ungespielt.clear();
    if (ziel < 0 || ziel >= eintraege.size() || nichtZeigbarMelden(ziel))
        return;
    eintragAnzeigen(ziel);
}

QString PlaybackController::nichtZeigbarGrund(int index) const
{
    // Looked at afresh for the one entry asked for: a file may have gone
    // since the list was read.
    return PlaylistPruefer(datenbank).grund(eintragBeiPosition(index));
}

bool PlaybackController::nichtZeigbarMelden(int index)
{
    const QString grund = nichtZeigbarGrund(index);
    if (grund.isEmpty())
        return false;
    emit bedienerHinweis(tr("„%1“ lässt sich nicht zeigen: %2 Der Beamer bleibt, wie er ist.")
                                 .arg(eintragBeiPosition(index).angezeigterName(), grund));
    return true;
}

void PlaybackController::lautstaerkeSetzen(int prozent)
{
    anzeige->lautstaerkeSetzen(prozent);
}

int PlaybackController::lautstaerke() const
{
    return anzeige->lautstaerke();
}

void PlaybackController::ausgabeLiveGeschaltet()
{
    // Going live put the standard state on the output: the entry that ran
    // unseen and its display time are gone from it.
    if (position < 0 || eintragZuEnde)
        return;
    if (zustandWert == Spielt)
        eintragAnzeigen(position);
    else if (zustandWert == Pausiert)
        bildWurdeGeleert = true;
}

// --- Playlist and its entries ----------------------------------------------------------

void PlaybackController::playlistSetzen(int neueId)
{
    if (neueId == playlistId)
        return;
    // Only an entry of the old playlist on the output is taken down; while
    // nothing of it plays, the projector keeps what another tab shows.
    listeZuEnde = false;
    if (zustandWert != Gestoppt || aktuelleEintragId >= 0)
        anhalten();
    playlistId = neueId;
    eintraegeNeuLaden();
}

void PlaybackController::eintraegeNeuLaden()
{
    eintraege = playlistId >= 0 ? datenbank->playlistEintraegeLaden(playlistId) : QList<PlaylistEintrag>();
    zeitfensterStart.clear();
    zeitfensterEnde.clear();
    zeitfensterNachgefragt = false;

    // The entries on the output are named as the list names them now (a new
    // own name); one deleted meanwhile still shows and keeps its name.
    for (AusgegebenerEintrag* ausgegeben : {&unterwegs, &gesehenerEintrag}) {
        for (const PlaylistEintrag& e : std::as_const(eintraege)) {
            if (ausgegeben->eintrag.id >= 0 && e.id == ausgegeben->eintrag.id) {
                ausgegeben->eintrag = e;
                break;
            }
        }
    }

    if (aktuelleEintragId >= 0) {
        int index = -1;
        for (int i = 0; i < eintraege.size(); ++i) {
            if (eintraege.at(i).id == aktuelleEintragId) {
                index = i;
                break;
            }
        }
        // A deleted current entry leaves no position; state and log row stay.
        if (index < 0) {
            aktuelleEintragId = -1;
            eintragZuEnde = false;
        }
        if (index != position) {
            position = index;
            emit aktuellerEintragGeaendert(index);
        }
    }
    emit eintraegeGeaendert();
}
