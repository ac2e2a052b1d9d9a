// Frame of the competition tab: construction, the requests of the common
// buttons, the selection getters, the jump from playback, the edit key and
// the reload scheme.
#include "competition/wettbewerbnavigatorview.h"

#include "database/database.h"
#include "shell/reiterohnerad.h"
#include "shell/skin.h"
#include "shell/tastenbelegung.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

WettbewerbNavigatorView::WettbewerbNavigatorView(Database* db, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
{
    wettbewerbAuswahl = new QComboBox(this);
    connect(wettbewerbAuswahl, &QComboBox::currentIndexChanged, this, &WettbewerbNavigatorView::onWettbewerbGewechselt);

    auto* neu = new QPushButton(tr("Neu..."), this);
    auto* umbenennen = new QPushButton(tr("Umbenennen..."), this);
    auto* loeschen = new QPushButton(tr("Löschen"), this);
    speichernKnopf = new QPushButton(tr("Speichern"), this);
    auto* speichernUnter = new QPushButton(tr("Speichern unter..."), this);
    auto* oeffnen = new QPushButton(tr("Öffnen..."), this);
    connect(neu, &QPushButton::clicked, this, &WettbewerbNavigatorView::onWettbewerbNeu);
    connect(umbenennen, &QPushButton::clicked, this, &WettbewerbNavigatorView::onWettbewerbUmbenennen);
    connect(loeschen, &QPushButton::clicked, this, &WettbewerbNavigatorView::onWettbewerbLoeschen);
    connect(speichernKnopf, &QPushButton::clicked, this, &WettbewerbNavigatorView::onWettbewerbSpeichern);
    connect(speichernUnter, &QPushButton::clicked, this, &WettbewerbNavigatorView::onWettbewerbSpeichernUnter);
    connect(oeffnen, &QPushButton::clicked, this, &WettbewerbNavigatorView::onWettbewerbOeffnen);

    // The competition's own buttons share the chooser's row, the file
    // buttons have the next one: six in a row leave no word on a laptop.
    auto* ersteZeile = new QHBoxLayout;
    ersteZeile->addWidget(new QLabel(tr("Wettbewerb:"), this));
    ersteZeile->addWidget(wettbewerbAuswahl, 1);
    for (QPushButton* knopf : {neu, umbenennen, loeschen})
        ersteZeile->addWidget(knopf);

    auto* zweiteZeile = new QHBoxLayout;
    for (QPushButton* knopf : {speichernKnopf, speichernUnter, oeffnen})
        zweiteZeile->addWidget(knopf);
    zweiteZeile->addStretch();

    // Teams and tasks side by side above the points table, which takes the
    // whole width: awarding points live needs every column in view.
    auto* listen = new QSplitter(Qt::Horizontal, this);
    listen->addWidget(teamsSeiteBauen());
    listen->addWidget(aufgabenSeiteBauen());
    listen->setChildrenCollapsible(false);
    // The lists may shrink to two rows, so that the page still fits a
    // 720-line screen with the table below them.
    for (QListWidget* liste : {teamsListe, aufgabenListe})
        liste->setMinimumHeight(2 * (liste->fontMetrics().lineSpacing() + 2) + 2 * liste->frameWidth());
    auto* arbeitsflaeche = new QSplitter(Qt::Vertical, this);
    arbeitsflaeche->addWidget(listen);
    arbeitsflaeche->addWidget(punkteSeiteBauen());
    arbeitsflaeche->setStretchFactor(0, 2);
    arbeitsflaeche->setStretchFactor(1, 5);
    arbeitsflaeche->setChildrenCollapsible(false);

    reiter = new ReiteransichtOhneRad(this);
    auto* leiste = new ReiterOhneRad(reiter);
    reiter->reiterleisteSetzen(leiste);
    reiter->addTab(arbeitsflaeche, tr("★  Teams, Aufgaben && Punkte"));
    reiter->addTab(einstellungenSeiteBauen(), tr("Einstellungen"));
    // Read once: a later change of skin keeps the colour of this title.
    leiste->setTabTextColor(0, SkinManager::aktiv().farbe(QStringLiteral("akzent")));
    leiste->setTabToolTip(0, tr("Hier werden während der Veranstaltung die Punkte vergeben und angezeigt."));
    QFont fett = leiste->font();
    fett.setWeight(QFont::Bold);
    leiste->setFont(fett);
    reiter->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ersteZeile);
    layout->addLayout(zweiteZeile);
    layout->addWidget(reiter, 1);

    wettbewerbeNeuLaden(-1);
}

bool WettbewerbNavigatorView::liveAnzeigen()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return false;
    emit wettbewerbLiveAnzeigenAngefordert(id);
    return true;
}

void WettbewerbNavigatorView::stopAnzeige()
{
    emit wettbewerbStopAngefordert();
}

bool WettbewerbNavigatorView::zurPlaylistHinzufuegen()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return false;
    const WettbewerbInfo wettbewerb = datenbank->wettbewerbLaden(id);
    MediaObject obj;
    obj.medientyp = Medientyp::Wettbewerb;
    obj.titel = wettbewerb.name;
    obj.wettbewerbId = id;
    emit wettbewerbZurPlaylistHinzufuegenAngefordert(obj);
    return true;
}

int WettbewerbNavigatorView::aktiverWettbewerbId() const
{
    if (wettbewerbAuswahl->currentIndex() < 0)
        return -1;
    return wettbewerbAuswahl->currentData().toInt();
}

int WettbewerbNavigatorView::markierteTeamId() const
{
    const QListWidgetItem* item = teamsListe->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

int WettbewerbNavigatorView::markierteAufgabeId() const
{
    const QListWidgetItem* item = aufgabenListe->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void WettbewerbNavigatorView::aufWettbewerbSpringen(int wettbewerbId)
{
    for (int i = 0; i < wettbewerbAuswahl->count(); ++i) {
        if (wettbewerbAuswahl->itemData(i).toInt() == wettbewerbId) {
            // The chooser reports only a real change, so the competition
            // already chosen is not reloaded.
            wettbewerbAuswahl->setCurrentIndex(i);
            return;
        }
    }
}

void WettbewerbNavigatorView::allesNeuLaden()
{
    teamsNeuLaden();
    aufgabenNeuLaden();
    punkteTabelleNeuLaden();
    einstellungenNeuLaden();
    soundsNeuLaden();
    speichernKnopfAktualisieren();
}

void WettbewerbNavigatorView::onWettbewerbGewechselt(int)
{
    allesNeuLaden();
}

void WettbewerbNavigatorView::wettbewerbeNeuLaden(int bevorzugteId)
{
    if (bevorzugteId < 0)
        bevorzugteId = aktiverWettbewerbId();
    int gefunden = -1;
    {
        const QSignalBlocker sperre(wettbewerbAuswahl);
        wettbewerbAuswahl->clear();
        const QList<WettbewerbInfo> alle = datenbank->wettbewerbeLaden();
        for (const WettbewerbInfo& w : alle) {
            if (w.id == bevorzugteId)
                gefunden = wettbewerbAuswahl->count();
            wettbewerbAuswahl->addItem(w.name, w.id);
        }
    }
    // Unblocked first, so that a change of the chosen one reloads as well.
    if (gefunden >= 0)
        wettbewerbAuswahl->setCurrentIndex(gefunden);
    else if (wettbewerbAuswahl->count() > 0)
        wettbewerbAuswahl->setCurrentIndex(0);
    allesNeuLaden();
}

void WettbewerbNavigatorView::keyPressEvent(QKeyEvent* event)
{
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_bearbeiten"), event)) {
        // On the look and sounds tab the key edits the task marked on the
        // first tab, so it never falls through to the control window.
        if (reiter->currentIndex() == 0)
            onTeamBearbeiten();
        else
            onAufgabeBearbeiten();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
