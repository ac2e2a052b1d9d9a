// Live routing of the control window: going live on a screen (LUVO) and
// releasing it (UNLUVO), the question for the target screen, the requests of
// the module tabs that put content on the output, the live marker and the
// playback-log rows of direct displays, and the re-fit of a live output when
// its screen changes resolution.
#include "shell/controlwindow.h"
#include "shell/eingabedialog.h"

#include "bible/stellenangabe.h"
#include "calendar/vermeldungvorschau.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/livemarkierung.h"
#include "output/displaymanager.h"
#include "output/bibelfolienmaler.h"
#include "output/displaywindow.h"
#include "playlist/eintragsname.h"
#include "playlist/playbackcontroller.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/arbeitsplatz.h"
#include "shell/bereichsnutzung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

bool ControlWindow::ausgabeIstLive() const
{
    return displayWindow && displayWindow->isVisible();
}

bool ControlWindow::eventFilter(QObject* obj, QEvent* e)
{
    // The go-live buttons show whether the output is on, whoever showed or
    // hid it.
    if (obj == displayWindow && wiedergabeView) {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
            wiedergabeView->ausgangZustandSetzen(e->type() == QEvent::Show);
            // What is live changes with the output's visibility.
            wiedergabeView->ausgabeNameAktualisieren();
        }
    }
    if (obj == displayWindow && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        emit ausgabeLiveGeaendert(e->type() == QEvent::Show);
    if (obj == this && e->type() == QEvent::Show && bildschirmFrageAusstehend) {
        bildschirmFrageAusstehend = false;
        removeEventFilter(this);
        QTimer::singleShot(0, this, &ControlWindow::zielbildschirmAbfragen);
    }
    if (obj == displayWindow) {
        // A window manager that activates the output all the same (a click
        // on the projector) gets the operator's window activated back, so
        // that its keys keep working.
        if (e->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, &ControlWindow::bedienfensterAktivieren);
        // Closed on its own (Alt+F4 on the projector): released as UNLUVO
        // does, so that status and playback log never claim a live output
        // that is gone. The close itself goes on.
        else if (e->type() == QEvent::Close && ausgabeIstLive())
            onHauptbildschirmFreigeben();
        // On another screen the band has another room for its text.
        else if (e->type() == QEvent::Resize && bauchbindeAktiv && displayWindow->zeigtBauchbinde()) {
            bauchbindeSchaltflaecheAktualisieren();
            bauchbindeKuerzungMelden();
        }
    }
    return QMainWindow::eventFilter(obj, e);
}

void ControlWindow::onLuvoAngefordert(QScreen* bildschirm)
{
    if (!bildschirm) {
        QMessageBox::warning(this, tr("Kein Bildschirm"), tr("Kein Zielbildschirm verfügbar."));
        return;
    }
    if (displayManager)
        displayManager->zielBildschirmSetzen(bildschirm);
    displayWindow->aufBildschirmAnzeigen(bildschirm);
    // Announcement previews opened from now on render at the live screen's size.
    VermeldungVorschau::standardZielgroesseSetzen(bildschirm->geometry().size());

    const QRect flaeche = bildschirm->geometry();
    statusBar()->showMessage(tr("LUVO: Anzeige auf %1 aktiv (%2 × %3).")
                                     .arg(bildschirm->name(), QString::number(flaeche.width()),
                                          QString::number(flaeche.height())));

    // The output window settles on its screen before the operator's window
    // takes the focus back; the window system may still shift the focus
    // while it shows the output, hence the second pass.
    QCoreApplication::processEvents();
    activateWindow();
    raise();
    bedienfokusZurueckholen();
    QTimer::singleShot(0, this, &ControlWindow::bedienfokusZurueckholen);

    if (datenbank->einstellungBildschirmAuswahlVerhalten() == QLatin1String("speichern"))
        bildschirmMerken(bildschirm->name());
}

void ControlWindow::bedienfensterAktivieren()
{
    activateWindow();
    bedienfokusZurueckholen();
}

void ControlWindow::bedienfokusZurueckholen()
{
    if (QWidget* platz = arbeitsplatz ? arbeitsplatz->platz() : nullptr) {
        platz->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* seite = modulReiter ? modulReiter->currentWidget() : nullptr;
    if (!seite) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* fokus = seite->focusWidget())
        fokus->setFocus(Qt::OtherFocusReason);
    else
        seite->setFocus(Qt::OtherFocusReason);
}

void ControlWindow::aufnahmegeraetPruefen()
{
}

void ControlWindow::onHauptbildschirmFreigeben()
{
    playbackController->stoppen();
    logZeileBeenden(schnellwechselLogId);
    logZeileBeenden(notfallLogId);
    // The next go-live starts with neither black screen nor emergency
    // content pending, so the first key switches on.
    displayWindow->eingriffeVergessen();

    displayWindow->hide();
    displayWindow->vollbildVerlassen();
    if (liveMarkierung)
        liveMarkierung->setzen(QString());
    // The display manager keeps its target; the next go-live sets it again.
    statusBar()->showMessage(tr("UNLUVO: Hauptbildschirm freigegeben."));
}

void ControlWindow::zielbildschirmAbfragen()
{
    const QStringList namen = wiedergabeView->verfuegbareBildschirmnamen();
    if (namen.size() < 2)
        return;
    bool gewaehlt = false;
    const QString wahl = Eingabedialog::auswahl(this, tr("Zielbildschirm wählen"),
                                                tr("Auf welchem Bildschirm soll LUVO anzeigen?"), namen,
                                                zielbildschirmVorschlag(), &gewaehlt);
    // Only the choice: going live stays the operator's decision.
    if (gewaehlt) {
        wiedergabeView->bildschirmAuswahlIndexSetzen(static_cast<int>(namen.indexOf(wahl)));
        zielbildschirmGewaehlt(wiedergabeView->aktuellAusgewaehlterBildschirm());
    }
}

int ControlWindow::zielbildschirmVorschlag() const
{
    // The screen chosen last, as long as it is connected; else the first
    // screen that does not carry this window. OK on the operator's own
    // screen would lay the output over the window the operator works in.
    const QString zuletzt = datenbank->einstellungBildschirmGespeicherterName();
    const QScreen* eigener = screen();
    int fremder = -1;
    for (int i = 0; QScreen* s = wiedergabeView->bildschirmAnStelle(i); ++i) {
        if (!zuletzt.isEmpty() && s->name() == zuletzt)
            return i;
        if (fremder < 0 && s != eigener)
            fremder = i;
    }
    return fremder < 0 ? 0 : fremder;
}

void ControlWindow::zielbildschirmGewaehlt(QScreen* bildschirm)
{
    bedienerBildschirmName = bildschirm ? bildschirm->name() : QString();
    // Kept whether or not the output goes live in this run: the next start
    // offers the same screen again.
    if (bildschirm)
        bildschirmMerken(bildschirm->name());
}

void ControlWindow::bildschirmMerken(const QString& name)
{
    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(datenbank->einstellungBildschirmGespeicherterNameSetzen(name, &fehler),
                                         tr("Gewählter Bildschirm"), fehler);
}

void ControlWindow::zielbildschirmNachziehen()
{
    if (!bedienerBildschirmName.isEmpty()) {
        wiedergabeView->bildschirmPerNameAuswaehlen(bedienerBildschirmName);
        return;
    }
    if (datenbank->einstellungBildschirmAuswahlVerhalten() == QLatin1String("speichern"))
        wiedergabeView->bildschirmPerNameAuswaehlen(datenbank->einstellungBildschirmGespeicherterName());
}

bool ControlWindow::modulLiveSicherstellen(int meldungMs)
{
    if (!liveSicherstellen(meldungMs))
        return false;
    // The end of what the tab shows (a slide has none) is what an automatic
    // list waits for; an empty status bar would leave the operator guessing.
    if (playbackController->zustand() == PlaybackController::Spielt
        && playbackController->aktuellePlaylistAutomatischeWiedergabe())
        statusBar()->showMessage(
                tr("Die automatische Wiedergabe wartet bei Eintrag %1, solange der Beamer zeigt, was Sie live "
                   "geschaltet haben. ⏭ führt die Playlist fort.")
                        .arg(playbackController->aktuellePosition() + 1));
    return true;
}

QString ControlWindow::reiterTitel(const QWidget* seite) const
{
    for (const Modulreiter& reiter : modulreiter) {
        if (reiter.seite == seite)
            return reiter.titel;
    }
    return QString();
}

bool ControlWindow::reiterFolgen(QWidget* seite, const std::function<void()>& aufnehmen)
{
    if (!modulReiter || !seite)
        return false;
    if (!modulNutzung || !modulNutzung->inArbeit()) {
        // The tab marks the entry and may take the keys for it; they stay
        // where the operator started the entry (the playlist, as a rule).
        amArbeitsplatzAusfuehren([this, seite, &aufnehmen] {
            aufnehmen();
            modulReiter->setCurrentWidget(seite);
        });
        return modulReiter->currentWidget() == seite;
    }
    // The operator works in the pane: nothing there changes under the hand.
    const int position = playbackController->aktuellePosition();
    const QString hier = reiterTitel(modulReiter->currentWidget());
    if (position >= 0) {
        statusBar()->showMessage(
                tr("Die Playlist zeigt jetzt Eintrag %1 „%2“ (%3). Der Reiter „%4“ bleibt unverändert, solange Sie "
                   "darin arbeiten.")
                        .arg(QString::number(position + 1),
                             Eintragsname::name(datenbank, playbackController->eintragBeiPosition(position)),
                             reiterTitel(seite), hier),
                10000);
    } else {
        statusBar()->showMessage(tr("Die Playlist zeigt jetzt einen Eintrag aus „%1“. Der Reiter „%2“ bleibt "
                                    "offen, solange Sie darin arbeiten.")
                                         .arg(reiterTitel(seite), hier),
                                 10000);
    }
    return false;
}

void ControlWindow::amArbeitsplatzAusfuehren(const std::function<void()>& aktion)
{
    if (!arbeitsplatz) {
        aktion();
        bedienfokusZurueckholen();
        return;
    }
    arbeitsplatz->halten();
    aktion();
    bedienfokusZurueckholen();
    arbeitsplatz->loslassen();
}

bool ControlWindow::liveSicherstellen(int meldungMs)
{
    if (ausgabeIstLive())
        return true;
    QScreen* bildschirm = wiedergabeView->aktuellAusgewaehlterBildschirm();
    if (!bildschirm) {
        statusBar()->showMessage(tr("Kein Zielbildschirm verfügbar - LUVO nicht möglich."), meldungMs);
        return false;
    }
    onLuvoAngefordert(bildschirm);
    return true;
}

void ControlWindow::onMedienobjektAktiviert(const MediaObject& obj, Wiedergabeherkunft herkunft)
{
    if (!modulLiveSicherstellen(0))
        return;
    if (!ausgabeIstLive()) {
        statusBar()->showMessage(tr("Zuerst LUVO (F7) auslösen."));
        return;
    }

    // No display time: a still stays until something else is shown.
    const quint64 vorher = displayWindow->projektor().anforderungsnummer();
    displayWindow->medienobjektAnzeigen(obj, -1, herkunft);
    reiterinhaltGezeigt(obj.titel.trimmed().isEmpty() ? QFileInfo(obj.dateipfad).fileName() : obj.titel, vorher);
    liveMarkierung->setzen(obj.dateipfad);
    logZeileBeenden(schnellwechselLogId);
    schnellwechselLogId = logZeileStarten(obj.id, QStringLiteral("schnellwechsel"));
}

void ControlWindow::onVersLiveAnzeigenAngefordert(const QList<VersAnzeige>& anzeigen)
{
    if (bauchbindeAktualisierenFalls(bauchbindeTextAusVersen(anzeigen)))
        return;
    if (!modulLiveSicherstellen(0))
        return;
    const quint64 vorher = displayWindow->projektor().anforderungsnummer();
    displayWindow->versAnzeigen(anzeigen, -1);
    // The reference as the slide writes it, every translation's own.
    QStringList stellen;
    const auto schreibweise = Stellenangabe::schreibweiseFuer(datenbank->einstellungSprache());
    const bool kuerzel = datenbank->einstellungBibeltextReferenzKuerzelZeigen();
    for (const VersAnzeige& block : anzeigen) {
        if (!block.verse.isEmpty())
            stellen << BibelFolienMaler::stellenzeile(block, kuerzel, schreibweise);
    }
    reiterinhaltGezeigt(stellen.join(QStringLiteral(" / ")), vorher);
}

void ControlWindow::onLiedLiveAnzeigenAngefordert(const LiedAbschnittAnzeige& abschnitt)
{
    if (bauchbindeAktualisierenFalls(abschnitt.text))
        return;
    if (!modulLiveSicherstellen(0))
        return;
    const quint64 vorher = displayWindow->projektor().anforderungsnummer();
    displayWindow->liedAnzeigen(abschnitt, -1);
    // Named as the playlist names a song's entry: the title and the section.
    const QString label = abschnitt.label.trimmed();
    reiterinhaltGezeigt(label.isEmpty() ? abschnitt.liedTitel : abschnitt.liedTitel + QStringLiteral(" \u2013 ") + label,
                        vorher);
}

void ControlWindow::onVermeldungLiveAnzeigenAngefordert(const QString& text, const QString& titel)
{
    if (bauchbindeAktualisierenFalls(text))
        return;
    if (!modulLiveSicherstellen(0))
        return;
    const quint64 vorher = displayWindow->projektor().anforderungsnummer();
    displayWindow->vermeldungAnzeigen(text, -1, titel);
    // An announcement without a title is known by its first line.
    reiterinhaltGezeigt(titel.trimmed().isEmpty() ? text.trimmed().section(QLatin1Char('\n'), 0, 0).simplified() : titel,
                        vorher);
}

void ControlWindow::onStandardzustandAnfordern()
{
    if (ausgabeIstLive())
        displayWindow->standardzustandAnzeigen();
    liveMarkierung->setzen(QString());
}

void ControlWindow::onPlaylistDirektwiedergabeAngefordert(int position)
{
    // Not even going live: the projector stays as it is.
    if (playbackController->nichtZeigbarMelden(position))
        return;
    if (!liveSicherstellen(0))
        return;
    playbackController->zuPositionSpringen(position);
}

void ControlWindow::playlistEintragVerbuchen(int position)
{
    if (!liveMarkierung)
        return;
    if (position < 0)
        liveMarkierung->setzen(QString());
    else
        liveMarkierung->setzen(playbackController->eintragBeiPosition(position).dateipfad);
}

void ControlWindow::inhaltGewechseltVerbuchen(const QString& pfad)
{
    ++inhaltWechselZaehler;
    if (pfad.isEmpty() && liveMarkierung)
        liveMarkierung->setzen(QString());
}

void ControlWindow::inhaltBeendetVerbuchen()
{
    if (!liveMarkierung || liveMarkierung->pfad().isEmpty())
        return;
    // Whoever answers the same end with new content (the playback engine
    // moving on) does so before this runs; the marker then stays with it.
    const qint64 stand = inhaltWechselZaehler;
    QTimer::singleShot(0, this, [this, stand] {
        if (inhaltWechselZaehler == stand)
            liveMarkierung->setzen(QString());
    });
}

void ControlWindow::bildschirmGeometrieGeaendert(QScreen* bildschirm)
{
    if (!ausgabeIstLive() || !bildschirm || !displayManager || bildschirm != displayManager->zielBildschirm())
        return;
    displayWindow->geometrieNachziehen();
    const QRect flaeche = bildschirm->geometry();
    statusBar()->showMessage(tr("Bildschirm \"%1\" hat die Auflösung gewechselt - Anzeige neu eingepasst (%2 x %3).")
                                     .arg(bildschirm->name(), QString::number(flaeche.width()),
                                          QString::number(flaeche.height())),
                             8000);
}
