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
#include <QLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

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

    // The competition's own buttons share the chooser's row: the chooser
    // stays in view whatever the tab shows.
    auto* ersteZeile = new QHBoxLayout;
    ersteZeile->addWidget(new QLabel(tr("Wettbewerb:"), this));
    ersteZeile->addWidget(wettbewerbAuswahl, 1);
    for (QPushButton* knopf : {neu, umbenennen, loeschen})
        ersteZeile->addWidget(knopf);

    // The points table is the working area: while points are awarded every
    // team's row has to be in view, on a laptop screen too. What prepares a
    // competition lies in a strip below the table: the hint on the table,
    // and the teams and the tasks on two tabs with the file buttons beside
    // their titles. It is open while a competition is prepared and closed
    // while it runs; the rows above it keep their place when it opens. One
    // list at a time and no line of its own for the file buttons keep the
    // strip low, so that the table keeps six rows on a 720-line screen.
    auto* listen = new ReiteransichtOhneRad(this);
    listen->setObjectName(QStringLiteral("listenReiter"));
    listen->reiterleisteSetzen(new ReiterOhneRad(listen));
    listen->setDocumentMode(true);
    listen->addTab(teamsSeiteBauen(), tr("Teams"));
    listen->addTab(aufgabenSeiteBauen(), tr("Aufgaben"));
    // The lists may shrink to two rows, so that the open strip still leaves
    // the table its rows on a 720-line screen.
    for (QListWidget* liste : {teamsListe, aufgabenListe})
        liste->setMinimumHeight(2 * (liste->fontMetrics().lineSpacing() + 2) + 2 * liste->frameWidth());
    QWidget* punkteSeite = punkteSeiteBauen();

    listenStreifen = new QWidget(this);
    listenStreifen->setObjectName(QStringLiteral("listenStreifen"));
    auto* dateiKnoepfe = new QWidget(listen);
    auto* dateiZeile = new QHBoxLayout(dateiKnoepfe);
    dateiZeile->setContentsMargins(0, 0, 0, 2);
    dateiZeile->setSpacing(4);
    for (QPushButton* knopf : {speichernKnopf, speichernUnter, oeffnen})
        dateiZeile->addWidget(knopf);
    listen->setCornerWidget(dateiKnoepfe, Qt::TopRightCorner);
    // The hint keeps all its lines; where the table needs the room, they
    // scroll, down to one line in view.
    hinweisFlaeche = new QScrollArea(listenStreifen);
    hinweisFlaeche->setFrameShape(QFrame::NoFrame);
    hinweisFlaeche->setWidgetResizable(true);
    hinweisFlaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hinweisFlaeche->setWidget(punkteHinweis);
    // On the strip's own background, as the hint stood before.
    hinweisFlaeche->viewport()->setAutoFillBackground(false);
    punkteHinweis->setAutoFillBackground(false);
    hinweisFlaeche->setMinimumHeight(punkteHinweis->fontMetrics().lineSpacing() + 2);
    auto* streifenLayout = new QVBoxLayout(listenStreifen);
    streifenLayout->setContentsMargins(4, 0, 4, 0);
    streifenLayout->setSpacing(2);
    streifenLayout->addWidget(hinweisFlaeche);
    streifenLayout->addWidget(listen, 1);

    arbeitsflaeche = new QSplitter(Qt::Vertical, this);
    arbeitsflaeche->addWidget(punkteSeite);
    arbeitsflaeche->addWidget(listenStreifen);
    arbeitsflaeche->setStretchFactor(0, 1);
    arbeitsflaeche->setStretchFactor(1, 0);
    arbeitsflaeche->setChildrenCollapsible(false);
    connect(listenKnopf, &QPushButton::toggled, this, &WettbewerbNavigatorView::listenZeigen);
    connect(arbeitsflaeche, &QSplitter::splitterMoved, this, [this] { streifenGezogen = true; });
    // A window shown, resized or maximised shares the height out anew.
    arbeitsflaeche->installEventFilter(this);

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
    // The points page's title beside the tab titles, where it takes no line
    // of the table's; the look and sounds tab has none.
    punkteTitel->setContentsMargins(8, 0, 8, 0);
    reiter->setCornerWidget(punkteTitel, Qt::TopRightCorner);
    connect(reiter, &QTabWidget::currentChanged, punkteTitel, [this](int index) { punkteTitel->setVisible(index == 0); });

    auto* layout = new QVBoxLayout(this);
    // The module tab draws its own frame; every line of margin here is a
    // line less for the table.
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);
    layout->addLayout(ersteZeile);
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
    // Taken before the team list is filled: marking its team again selects
    // the table row, which would scroll the table to it.
    const PunkteAnsicht ansicht = punkteAnsichtMerken();
    teamsNeuLaden();
    aufgabenNeuLaden();
    punkteTabelleNeuLaden();
    einstellungenNeuLaden();
    soundsNeuLaden();
    speichernKnopfAktualisieren();
    punkteAnsichtWiederherstellen(ansicht);
    // A competition chosen now (also the first one at the start) opens the
    // strip while it is still being prepared; one with teams and tasks
    // gives the table the room.
    if (aktiverWettbewerbId() != listenGewaehltFuer) {
        listenGewaehltFuer = aktiverWettbewerbId();
        listenZeigen(teamsListe->count() == 0 || aufgabenListe->count() == 0);
    }
}

void WettbewerbNavigatorView::onWettbewerbGewechselt(int)
{
    allesNeuLaden();
}

void WettbewerbNavigatorView::listenZeigen(bool zeigen)
{
    {
        const QSignalBlocker sperre(listenKnopf);
        listenKnopf->setChecked(zeigen);
    }
    if (!zeigen) {
        listenStreifen->hide();
        return;
    }
    if (!listenStreifen->isHidden())
        return;
    listenStreifen->show();
    streifenGezogen = false;
    streifenEinteilenPlanen();
}

void WettbewerbNavigatorView::streifenEinteilenPlanen()
{
    // The strip may open while the tab is built, long before the window has
    // its size; the share is decided once everything is laid out, and again
    // at each new size of the window.
    if (streifenEinteilenGeplant)
        return;
    streifenEinteilenGeplant = true;
    QMetaObject::invokeMethod(this, &WettbewerbNavigatorView::streifenEinteilen, Qt::QueuedConnection);
}

void WettbewerbNavigatorView::streifenEinteilen()
{
    streifenEinteilenGeplant = false;
    if (listenStreifen->isHidden() || !arbeitsflaeche->isVisible() || streifenGezogen)
        return;
    const int gesamt = arbeitsflaeche->height() - arbeitsflaeche->handleWidth();
    QWidget* seite = arbeitsflaeche->widget(0);
    if (gesamt <= 0 || seite->height() <= 0)
        return;
    // The strip at its lowest (one line of the hint, two rows of each list)
    // and with every line of the hint in view.
    listenStreifen->layout()->activate();
    const int streifenMindest = listenStreifen->minimumSizeHint().height();
    const QMargins rand = listenStreifen->layout()->contentsMargins();
    const int hinweisZeilen = punkteHinweis->heightForWidth(arbeitsflaeche->width() - rand.left() - rand.right());
    const int streifenGanz = streifenMindest + std::max(0, hinweisZeilen - hinweisFlaeche->minimumHeight());
    // What the table takes besides its rows: the page's controls, its
    // header and frame.
    // A table whose columns fit only while no vertical scroll bar shows
    // gets a horizontal one once the strip takes rows from it: it counts
    // from the start.
    QScrollBar* senkrecht = punkteTabelle->verticalScrollBar();
    QScrollBar* waagrecht = punkteTabelle->horizontalScrollBar();
    const int ohneSenkrecht = punkteTabelle->viewport()->width()
                              - (senkrecht->isVisible() ? 0 : senkrecht->sizeHint().width());
    const int spaltenSumme = punkteTabelle->horizontalHeader()->length();
    const int kommendeLeiste = !waagrecht->isVisible() && spaltenSumme > ohneSenkrecht
                                       ? waagrecht->sizeHint().height()
                                       : 0;
    const int tabellenRand = seite->height() - punkteTabelle->viewport()->height() + kommendeLeiste;
    const int zeilenHoehe = punkteTabelle->verticalHeader()->defaultSectionSize();
    const int alleZeilen = tabellenRand + punkteTabelle->verticalHeader()->length();
    const int sechsZeilen = tabellenRand + std::min(punkteTabelle->rowCount(), 6) * zeilenHoehe;
    // Every team's row where the window has the room for it and the whole
    // strip; else six rows first (points are awarded there), the strip
    // what is left, scrolling its hint where it must.
    int streifen = gesamt - alleZeilen;
    if (streifen < streifenGanz)
        streifen = std::clamp(gesamt - sechsZeilen, streifenMindest, streifenGanz);
    streifen = std::min(streifen, gesamt - seite->minimumSizeHint().height());
    if (streifen <= 0)
        return;
    arbeitsflaeche->setSizes({gesamt - streifen, streifen});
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
