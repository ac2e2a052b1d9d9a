// The player page of the file-system browser: while a file started from the
// tab plays on the output, its name, times, seek slider, play/pause, STOP,
// loop and volume. Every control only sends a request; the page follows the
// output's reports.
#include "media/dateisystembrowserview.h"

#include "media/durchsuchenlogik.h"
#include "media/sprungregler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

// Builds the player page once, wires its controls to signals and takes in the playback state that
// comes back. liveDatei and liveDateiAngezeigt decide whether a progress report belongs to this
// tab: laufendeDateiSetzen keeps them current, and wiedergabeFortschritt swaps the page in
// seitenStapel accordingly. wiedergabeLaeuft picks the text and the signal of the play button, and
// reglerGedrueckt holds the slider still during a drag. The method has to run before the
// constructor fills seitenStapel, since it creates playerSeite and the widgets that the other
// methods use without a null check.
void DateisystemBrowserView::playerSeiteAufbauen()
{
    playerSeite = new QWidget(this);
    auto* spalte = new QVBoxLayout(playerSeite);
    spalte->addStretch(1);

    titelLabel = new QLabel(tr("Wiedergabe läuft"), playerSeite);
    titelLabel->setObjectName(QStringLiteral("titelLabel"));
    titelLabel->setWordWrap(true);
    // The title is a file name from the disk and is shown as written.
    titelLabel->setTextFormat(Qt::PlainText);
    titelLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    titelLabel->setAlignment(Qt::AlignCenter);
    spalte->addWidget(titelLabel);
    spalte->addSpacing(8);

    auto* zeiten = new QHBoxLayout();
    positionLabel = new QLabel(DurchsuchenLogik::zeitFormatieren(0), playerSeite);
    positionLabel->setObjectName(QStringLiteral("positionLabel"));
    positionRegler = new SprungRegler(Qt::Horizontal, playerSeite);
    positionRegler->setObjectName(QStringLiteral("playerFortschritt"));
    // The slider has no room to move until playerZeitenAktualisieren learns a duration from a
    // report.
    positionRegler->setRange(0, 0);
    restzeitLabel = new QLabel(playerSeite);
    restzeitLabel->setObjectName(QStringLiteral("restzeitLabel"));
    restzeitLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    zeiten->addWidget(positionLabel, 0);
    zeiten->addWidget(positionRegler, 1);
    zeiten->addWidget(restzeitLabel, 0);
    spalte->addLayout(zeiten);

    auto* knoepfe = new QHBoxLayout();
    playPauseKnopf = new QPushButton(playerSeite);
    playPauseKnopf->setObjectName(QStringLiteral("playerPlayPause"));
    stopKnopf = new QPushButton(tr("STOP"), playerSeite);
    stopKnopf->setObjectName(QStringLiteral("playerStop"));
    loopKnopf = new QPushButton(playerSeite);
    loopKnopf->setObjectName(QStringLiteral("playerLoop"));
    loopKnopf->setCheckable(true);
    loopKnopf->setToolTip(tr("Die Datei läuft endlos weiter, bis Sie stoppen oder weiterschalten. Solange die "
                             "Schleife an ist, meldet die Wiedergabe kein Ende - eine Playlist schaltet also nicht "
                             "automatisch weiter."));
    loopKnopf->setProperty("umschalter", true);
    loopSchaltflaecheAktualisieren();
    for (QPushButton* knopf : {playPauseKnopf, stopKnopf, loopKnopf}) {
        knopf->setMinimumHeight(34);
        knoepfe->addWidget(knopf, 1);
    }
    spalte->addLayout(knoepfe);
    spalte->addSpacing(8);

    auto* lautstaerke = new QHBoxLayout();
    lautstaerkeRegler = new QSlider(Qt::Horizontal, playerSeite);
    lautstaerkeRegler->setObjectName(QStringLiteral("playerLautstaerke"));
    lautstaerkeRegler->setRange(0, 100);
    // Set before valueChanged is connected below, so building the page requests no volume.
    lautstaerkeRegler->setValue(100);
    lautstaerkeLabel = new QLabel(tr("%1 %").arg(100), playerSeite);
    lautstaerkeLabel->setObjectName(QStringLiteral("lautstaerkeLabel"));
    lautstaerke->addWidget(new QLabel(tr("Lautstärke:"), playerSeite), 0);
    lautstaerke->addWidget(lautstaerkeRegler, 1);
    lautstaerke->addWidget(lautstaerkeLabel, 0);
    spalte->addLayout(lautstaerke);
    spalte->addStretch(1);

    connect(playPauseKnopf, &QPushButton::clicked, this, [this] {
        // The text changes only when the control window answers.
        if (wiedergabeLaeuft)
            emit wiedergabePausierenAngefordert();
        else
            emit wiedergabeFortsetzenAngefordert();
    });
    connect(stopKnopf, &QPushButton::clicked, this, &DateisystemBrowserView::stopAnzeige);
    // toggled also fires when code changes the button, which is why wiederholenUebernehmen blocks
    // the signals first.
    connect(loopKnopf, &QPushButton::toggled, this, [this](bool an) {
        loopSchaltflaecheAktualisieren();
        emit wiederholenAngefordert(an);
    });
    connect(lautstaerkeRegler, &QSlider::valueChanged, this, [this](int prozent) {
        lautstaerkeLabel->setText(tr("%1 %").arg(prozent));
        emit lautstaerkeAngefordert(prozent);
    });
    // From the press until a position is chosen, progress reports must not pull the handle away
    // from the user.
    connect(positionRegler, &QSlider::sliderPressed, this, [this] { reglerGedrueckt = true; });
    connect(positionRegler, &SprungRegler::stelleGewaehlt, this, [this](qint64 positionMs) {
        reglerGedrueckt = false;
        emit wiedergabeSpringenAngefordert(positionMs);
    });

    playPauseSchaltflaecheAktualisieren();
}

void DateisystemBrowserView::playPauseSchaltflaecheAktualisieren()
{
    playPauseKnopf->setText(wiedergabeLaeuft ? tr("Pause") : tr("Fortsetzen"));
}

void DateisystemBrowserView::loopSchaltflaecheAktualisieren()
{
    loopKnopf->setText(loopKnopf->isChecked() ? tr("● Schleife AN") : tr("Schleife"));
}

// The stored state decides the text and also what the next click requests: a pause while true,
// going on while false.
void DateisystemBrowserView::wiedergabeZustandSetzen(bool laeuft)
{
    wiedergabeLaeuft = laeuft;
    playPauseSchaltflaecheAktualisieren();
}

// Example: after a.mp4 was started here, an empty path brings back the preview page but keeps
// liveDatei, so a later report of a.mp4 counts as shown again. A report of b.jpg clears liveDatei,
// and a.mp4 is then no longer claimed by this tab.
void DateisystemBrowserView::laufendeDateiSetzen(const QString& pfad)
{
    if (!pfad.isEmpty() && pfad == liveDatei) {
        liveDateiAngezeigt = true;
        return;
    }
    // The standard state (also the one under a sound) keeps the tab's file,
    // so that a later report of it counts as shown again; other content
    // ends the tab's claim.
    if (!pfad.isEmpty())
        liveDatei.clear();
    liveDateiAngezeigt = false;
    wiedergabeLaeuft = false;
    playPauseSchaltflaecheAktualisieren();
    seitenStapel->setCurrentWidget(vorschauSeite);
}

void DateisystemBrowserView::wiedergabeFortschritt(qint64 positionMs, qint64 dauerMs, bool relevant)
{
    // A report without a duration, one marked as not relevant, or one that arrives while other
    // content is shown leads back to the preview page, even if the player page is open.
    if (dauerMs > 0 && relevant && liveDateiAngezeigt) {
        playerZeitenAktualisieren(positionMs, dauerMs);
        seitenStapel->setCurrentWidget(playerSeite);
        // No preview decodes while the file plays.
        videoVorschauAbbrechen();
    } else {
        seitenStapel->setCurrentWidget(vorschauSeite);
    }
}

void DateisystemBrowserView::playerZeitenAktualisieren(qint64 positionMs, qint64 dauerMs)
{
    if (!reglerGedrueckt) {
        // The slider counts milliseconds in an int: a file of more than 24
        // days would not fit, and no service plays one.
        positionRegler->setRange(0, static_cast<int>(std::max<qint64>(dauerMs, 0)));
        // With a duration of 60000, a position of 60250 is set as 60000 and a negative one as 0. A
        // duration below 1 is handled apart because std::clamp needs a lower bound that is not
        // above the upper one.
        positionRegler->setValue(dauerMs < 1 ? 0 : static_cast<int>(std::clamp<qint64>(positionMs, 0, dauerMs)));
    }
    positionLabel->setText(DurchsuchenLogik::zeitFormatieren(positionMs));
    // At position 15000 of 60000 the remaining 45000 ms are shown behind a minus sign; without a
    // duration there is nothing to subtract from.
    restzeitLabel->setText(dauerMs > 0 ? QStringLiteral("-%1").arg(DurchsuchenLogik::zeitFormatieren(dauerMs - positionMs))
                                       : QStringLiteral("--:--"));
}

// Takes over a loop state set elsewhere. Without the blocker, toggled would send the same state
// out again as a new request. The blocked signal also skips the text update, so it is made by
// hand.
void DateisystemBrowserView::wiederholenUebernehmen(bool an)
{
    const QSignalBlocker sperre(loopKnopf);
    loopKnopf->setChecked(an);
    loopSchaltflaecheAktualisieren();
}

void DateisystemBrowserView::lautstaerkeUebernehmen(int prozent)
{
    const QSignalBlocker sperre(lautstaerkeRegler);
    lautstaerkeRegler->setValue(prozent);
    // Read back from the slider, which limits the value to its range: 130 becomes 100, and the
    // label then agrees with the handle.
    lautstaerkeLabel->setText(tr("%1 %").arg(lautstaerkeRegler->value()));
}

// Switches the page directly, without looking at liveDateiAngezeigt; the next progress report
// decides anew.
void DateisystemBrowserView::playerSichtbarkeitSetzen(bool sichtbar)
{
    if (sichtbar) {
        seitenStapel->setCurrentWidget(playerSeite);
        videoVorschauAbbrechen();
    } else {
        seitenStapel->setCurrentWidget(vorschauSeite);
    }
}
