// The common buttons over the module tabs and the operator's interventions
// on a live output: clearing the picture, the black screen, emergency
// content and the soft fade-out.
#include "shell/controlwindow.h"

#include "bible/bibeltextnavigatorview.h"
#include "calendar/kalendernavigatorview.h"
#include "calendar/vermeldungnavigatorview.h"
#include "competition/wettbewerbnavigatorview.h"
#include "database/database.h"
#include "media/dateisystembrowserview.h"
#include "media/livemarkierung.h"
#include "media/medialibraryview.h"
#include "memoryverse/goldenerversnavigatorview.h"
#include "output/livequellenavigatorview.h"
#include "output/displaywindow.h"
#include "output/ordnerdiashowcontroller.h"
#include "playlist/playbackcontroller.h"
#include "playlist/wiedergabesteuerungview.h"
#include "shell/aufklappschutz.h"
#include "shell/tastenbelegung.h"
#include "shell/tippschutz.h"
#include "songs/liederbuchnavigatorview.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace {

// What the common buttons call on one module tab; the live and add
// operations answer whether they had anything to act on.
struct ReiterAktionen
{
    QString kennung;
    QWidget* seite = nullptr;
    std::function<void()> stop;
    std::function<bool()> zurPlaylist;
    std::function<bool()> live;
};

template <class Reiter>
ReiterAktionen aktionenVon(const QString& kennung, Reiter* reiter)
{
    return {kennung, reiter, [reiter] { reiter->stopAnzeige(); },
            [reiter] { return reiter->zurPlaylistHinzufuegen(); }, [reiter] { return reiter->liveAnzeigen(); }};
}

} // namespace

bool ControlWindow::modulaktionAusfuehren(Modulaktion aktion)
{
    QWidget* seite = modulReiter ? modulReiter->currentWidget() : nullptr;
    if (!seite)
        return false;
    // One row per module tab that takes the common buttons, by the tab's
    // object name; a tab joins with its row. The countdown has none.
    const QList<ReiterAktionen> tabelle = {
        aktionenVon(QStringLiteral("durchsuchen"), browserView),
        aktionenVon(QStringLiteral("bibliothek"), bibliothekView),
        aktionenVon(QStringLiteral("bibel"), bibeltextView),
        aktionenVon(QStringLiteral("goldenervers"), goldenerVersView),
        aktionenVon(QStringLiteral("lieder"), liederbuchView),
        aktionenVon(QStringLiteral("vermeldungen"), vermeldungView),
        aktionenVon(QStringLiteral("livequelle"), liveQuelleView),
        aktionenVon(QStringLiteral("wettbewerb"), wettbewerbView),
        aktionenVon(QStringLiteral("kalender"), kalenderView),
    };
    for (const ReiterAktionen& zeile : tabelle) {
        if (!zeile.seite || zeile.seite != seite || zeile.kennung != seite->objectName())
            continue;
        switch (aktion) {
        case Modulaktion::Stop:
            zeile.stop();
            return true;
        case Modulaktion::ZurPlaylist:
            return zeile.zurPlaylist();
        case Modulaktion::Live:
            return zeile.live();
        }
    }
    return false;
}

void ControlWindow::gemeinsameKnoepfeVerbinden()
{
    connect(zurPlaylistKnopf, &QPushButton::clicked, this, &ControlWindow::onGemeinsamerZurPlaylistGeklickt);
    connect(liveAnzeigenKnopf, &QPushButton::clicked, this, &ControlWindow::onGemeinsamerLiveAnzeigenGeklickt);
    connect(stopKnopf, &QPushButton::clicked, this, &ControlWindow::onGemeinsamerStopGeklickt);
    connect(bauchbindeKnopf, &QPushButton::clicked, this, &ControlWindow::onBauchbindeGeklickt);

    // Esc is fixed and stays outside the keys the operator can rebind. An
    // open popup keeps it to close itself.
    qApp->installEventFilter(new Aufklappschutz(this));
    // A letter typed into a list's search is the list's, never B.
    qApp->installEventFilter(new Tippschutz(this));
    auto* unterbrechen =
            new QShortcut(Tastenbelegung::sequenz(datenbank, QStringLiteral("anzeige_unterbrechen")), this);
    unterbrechen->setObjectName(QStringLiteral("anzeigeUnterbrechen"));
    unterbrechen->setContext(Qt::WindowShortcut);
    connect(unterbrechen, &QShortcut::activated, this, &ControlWindow::onAnzeigeUnterbrechen);
}

// --- Common buttons ------------------------------------------------------------

void ControlWindow::onGemeinsamerZurPlaylistGeklickt()
{
    amArbeitsplatzAusfuehren([this] {
        if (!modulaktionAusfuehren(Modulaktion::ZurPlaylist))
            aktionOhneWirkungMelden();
    });
}

void ControlWindow::onGemeinsamerLiveAnzeigenGeklickt()
{
    amArbeitsplatzAusfuehren([this] {
        if (!modulaktionAusfuehren(Modulaktion::Live))
            aktionOhneWirkungMelden();
    });
}

void ControlWindow::onGemeinsamerStopGeklickt()
{
    amArbeitsplatzAusfuehren([this] { bildLeeren(); });
}

void ControlWindow::onAnzeigeUnterbrechen()
{
    bildLeeren();
}

void ControlWindow::aktionOhneWirkungMelden()
{
    // Called only when the tab had nothing to act on. The status bar cannot
    // tell: a live show from the library or a song reports nothing there,
    // and a message still standing from earlier says nothing about this
    // action.
    statusBar()->showMessage(tr("Nichts ausgewählt – die Aktion hatte keine Wirkung."), 4000);
}

void ControlWindow::stopAnAktivesModul()
{
    modulaktionAusfuehren(Modulaktion::Stop);
}

void ControlWindow::bildLeeren()
{
    if (bildLeerenLaeuft)
        return;
    bildLeerenLaeuft = true;

    if (ausgabeIstLive() && displayWindow->zeigtBauchbinde()) {
        displayWindow->bauchbindeAusblenden();
        bauchbindeAktiv = false;
        bauchbindeSchaltflaecheAktualisieren();
        statusBar()->showMessage(tr("Bauchbinde ausgeblendet – F6 oder Esc erneut leert das Bild."), 5000);
        bildLeerenLaeuft = false;
        return;
    }

    amArbeitsplatzAusfuehren([this] { stopAnAktivesModul(); });
    if (ausgabeIstLive()) {
        displayWindow->standardzustandAnzeigen();
        if (liveMarkierung)
            liveMarkierung->setzen(QString());
        playbackController->bildGeleert();
        statusBar()->showMessage(tr("Bild geleert – der Beamer zeigt das Standardbild."), 4000);
    } else {
        statusBar()->showMessage(tr("Der Beamer ist aus – es gibt kein Bild zu leeren."), 4000);
    }
    bedienfokusZurueckholen();
    bildLeerenLaeuft = false;
}

// --- Black screen, emergency content, soft fade-out ---------------------------------

void ControlWindow::onBlackScreenUmschalten()
{
    if (!ausgabeIstLive())
        return;
    displayWindow->blackScreenUmschalten();
    statusBar()->showMessage(displayWindow->blackScreenAktiv()
                                     ? tr("Black Screen aktiv - erneut drücken zum Fortsetzen.")
                                     : tr("Wiedergabe fortgesetzt."));
}

void ControlWindow::onNotfallUmschalten()
{
    if (!ausgabeIstLive())
        return;
    if (displayWindow->notfallAktiv()) {
        displayWindow->notfallUmschalten(MediaObject());
        logZeileBeenden(notfallLogId);
        notfallTitel.clear();
        wiedergabeView->ausgabeNameAktualisieren();
        statusBar()->showMessage(tr("Wiedergabe fortgesetzt."));
        return;
    }
    const QList<MediaObject> notfall = datenbank->notfallMedienobjekteLaden();
    if (notfall.isEmpty()) {
        statusBar()->showMessage(
                tr("Kein Notfallinhalt markiert (Bibliothek → Rechtsklick → Als Notfallinhalt markieren)."), 5000);
        return;
    }
    const MediaObject& objekt = notfall.first();
    // Kept before the switch: the caption is asked while the picture changes.
    notfallTitel = objekt.titel;
    displayWindow->notfallUmschalten(objekt);
    notfallLogId = logZeileStarten(objekt.id, QStringLiteral("notfall"));
    wiedergabeView->ausgabeNameAktualisieren();
    statusBar()->showMessage(tr("Notfallinhalt aktiv - erneut drücken zum Fortsetzen."));
}

QString ControlWindow::ausgabeNameOhnePlaylist() const
{
    // The emergency content covers whatever else the projector had.
    if (ausgabeIstLive() && displayWindow->notfallAktiv())
        return tr("Notfallinhalt: %1").arg(notfallTitel);
    const QString wettbewerb = wettbewerbAusgabeName();
    if (!wettbewerb.isEmpty() || !ausgabeIstLive())
        return wettbewerb;
    // The slideshow ends as soon as anyone else puts content there.
    if (diashowController && diashowController->istAktiv())
        return diashowController->aktuellerTitel();
    return reiterinhalt.name(displayWindow->projektor());
}

void ControlWindow::reiterinhaltGezeigt(const QString& name, quint64 vorher)
{
    reiterinhalt.angefordert(name, displayWindow->projektor(), vorher);
    wiedergabeView->ausgabeNameAktualisieren();
}

void ControlWindow::onSanftAusblenden()
{
    if (!ausgabeIstLive()) {
        statusBar()->showMessage(tr("Sanftes Ausblenden wirkt nur bei aktiver Anzeige."), 4000);
        return;
    }
    const int ms = datenbank->einstellungSanftAusblendenMs();
    displayWindow->sanftAusblenden(ms);
    // Each request has its own stop, also one the output ignored because a
    // fade was running: stopping twice is harmless.
    auto* stopp = new QTimer(this);
    stopp->setObjectName(QStringLiteral("sanftAusblendenStopp"));
    stopp->setSingleShot(true);
    connect(stopp, &QTimer::timeout, this, [this, stopp] {
        playbackController->stoppen();
        stopp->deleteLater();
    });
    stopp->start(qMax(0, ms + 50));
    statusBar()->showMessage(tr("Blende sanft aus (%1 s)...").arg(QLocale().toString(ms / 1000.0, 'f', 1)), 4000);
}
