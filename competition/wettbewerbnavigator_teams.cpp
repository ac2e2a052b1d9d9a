// The team and task columns of the competition tab: their lists, the
// dialogs that add, edit and delete, and the team editor.
#include "competition/wettbewerbnavigatorview.h"

#include "competition/wettbewerbstand.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/tastenbelegung.h"
#include "shell/eingabedialog.h"
#include "shell/meldungstitel.h"
#include "shell/umbrechenderknopf.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds the team and task pages of the competition view and carries out adding, editing and
// deleting there. The page builders create the two list widgets that the loaders and handlers then
// use without a null check, so the builders have to run first. The loaders rebuild a list from the
// database and store the record's id in the row under Qt::UserRole, because the row number says
// nothing lasting about a record. A handler asks the operator, writes through the database with
// schreibmeldung() judging the outcome, and after success reloads the view and emits
// wettbewerbStandGeaendert. A cancelled question or failed deletion ends the handler before that
// reload.
QIcon farbfeld(const QString& farbe)
{
    QPixmap feld(14, 14);
    feld.fill(QColor::fromString(farbe));
    return QIcon(feld);
}

// Linear search by id, nullptr when no entry matches. The pointer leads into the list passed in,
// so that list must outlive it and stay unchanged; the callers keep the list in a local variable
// and copy the record out.
template <typename Info>
const Info* finden(const QList<Info>& liste, int id)
{
    for (const Info& i : liste) {
        if (i.id == id)
            return &i;
    }
    return nullptr;
}

// Selects by id and not by row, since rows shift when a list is rebuilt. If the rows held ids 4,
// 7, 9 with 7 marked and 4 was deleted, 7 is found again in row 0. An id that is no longer listed
// selects nothing.
void markierungWiederherstellen(QListWidget* liste, int id)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->data(Qt::UserRole).toInt() == id) {
            liste->setCurrentRow(i);
            return;
        }
    }
}

// The trimmed name the operator entered; empty when cancelled or blank.
QString nameErfragen(QWidget* parent, const QString& titel, const QString& label, const QString& vorgabe)
{
    bool ok = false;
    const QString name = Eingabedialog::text(parent, titel, label, QLineEdit::Normal, vorgabe, &ok).trimmed();
    return ok ? name : QString();
}

} // namespace

// Creates nothing itself: it hands back the active competition's id, or tells the operator that
// one is needed first. Callers must stop on a negative result, because the message is already
// shown by then.
int WettbewerbNavigatorView::wettbewerbZumAnlegen(QWidget* parent)
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        QMessageBox::information(parent, tr("Kein Wettbewerb"), tr("Bitte zuerst einen Wettbewerb anlegen."));
    return id;
}

// The widgets hang below the page and the page below this view, so Qt's parent ownership deletes
// them. The list pointer is kept as a member because teamsNeuLaden() and the handlers work on it
// later.
QWidget* WettbewerbNavigatorView::teamsSeiteBauen()
{
    auto* seite = new QWidget(this);
    auto* neu = new UmbrechenderKnopf(tr("Team hinzufügen..."), seite);
    // Built once: a later change of the key binding keeps this label.
    const QString taste =
            Tastenbelegung::fuerAnzeige(Tastenbelegung::sequenz(datenbank, QStringLiteral("eintrag_bearbeiten")));
    auto* bearbeiten = new UmbrechenderKnopf(tr("Bearbeiten... (%1)").arg(taste), seite);
    auto* bonus = new UmbrechenderKnopf(tr("Bonuspunkte..."), seite);
    auto* loeschen = new QPushButton(tr("Löschen"), seite);
    connect(neu, &QPushButton::clicked, this, &WettbewerbNavigatorView::onTeamNeu);
    connect(bearbeiten, &QPushButton::clicked, this, &WettbewerbNavigatorView::onTeamBearbeiten);
    connect(bonus, &QPushButton::clicked, this, &WettbewerbNavigatorView::onTeamBonus);
    connect(loeschen, &QPushButton::clicked, this, &WettbewerbNavigatorView::onTeamLoeschen);

    teamsListe = new QListWidget(seite);
    teamsListe->setObjectName(QStringLiteral("teamsListe"));
    connect(teamsListe, &QListWidget::itemDoubleClicked, this, &WettbewerbNavigatorView::onTeamBearbeiten);
    // Carries the selection over to the score table by row number, which relies on both showing
    // the teams in the same order. The checks cover a table that does not exist yet, the row -1
    // that Qt reports when the list loses its current row, and a table with fewer rows than the
    // list.
    connect(teamsListe, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (punkteTabelle && zeile >= 0 && zeile < punkteTabelle->rowCount())
            punkteTabelle->selectRow(zeile);
    });

    // One row of buttons under the tab's title, which names the list.
    auto* knoepfe = new QHBoxLayout;
    // The casts give the braced list a single element type; with the derived and the base pointer
    // mixed, the loop could not deduce one and would not compile.
    for (QPushButton* knopf : {static_cast<QPushButton*>(neu), static_cast<QPushButton*>(bearbeiten),
                               static_cast<QPushButton*>(bonus), loeschen})
        knoepfe->addWidget(knopf);
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(knoepfe);
    // The stretch factor gives the list the height left over by the buttons.
    layout->addWidget(teamsListe, 1);
    return seite;
}

// Built like the team page, but its list has no link to the score table. It must have run before
// aufgabenNeuLaden() or onAufgabeNeu(), which use aufgabenListe directly.
QWidget* WettbewerbNavigatorView::aufgabenSeiteBauen()
{
    auto* seite = new QWidget(this);
    auto* neu = new UmbrechenderKnopf(tr("Aufgabe hinzufügen..."), seite);
    auto* bearbeiten = new UmbrechenderKnopf(tr("Bearbeiten..."), seite);
    auto* loeschen = new QPushButton(tr("Löschen"), seite);
    connect(neu, &QPushButton::clicked, this, &WettbewerbNavigatorView::onAufgabeNeu);
    connect(bearbeiten, &QPushButton::clicked, this, &WettbewerbNavigatorView::onAufgabeBearbeiten);
    connect(loeschen, &QPushButton::clicked, this, &WettbewerbNavigatorView::onAufgabeLoeschen);

    aufgabenListe = new QListWidget(seite);
    aufgabenListe->setObjectName(QStringLiteral("aufgabenListe"));
    connect(aufgabenListe, &QListWidget::itemDoubleClicked, this, &WettbewerbNavigatorView::onAufgabeBearbeiten);

    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* knopf :
         {static_cast<QPushButton*>(neu), static_cast<QPushButton*>(bearbeiten), loeschen})
        knoepfe->addWidget(knopf);
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(knoepfe);
    layout->addWidget(aufgabenListe, 1);
    return seite;
}

// Joins the teams with their computed standing and writes one row per team. Without an active
// competition the list is left empty.
void WettbewerbNavigatorView::teamsNeuLaden()
{
    // Read before clear(), which removes the rows and with them the selection.
    const int markiert = markierteTeamId();
    teamsListe->clear();
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    const QList<WettbewerbTeamInfo> teams = datenbank->wettbewerbTeamsLaden(id);
    const QList<WettbewerbStandEintrag> stand = wettbewerbStandBerechnen(teams, datenbank->wettbewerbAufgabenLaden(id),
                                                                         datenbank->wettbewerbErledigtLaden(id));
    // Keyed by team id so that the rows can follow the order of the loaded teams, whatever order
    // the standing comes in.
    QHash<int, WettbewerbStandEintrag> jeTeam;
    for (const WettbewerbStandEintrag& e : stand)
        jeTeam.insert(e.teamId, e);
    for (const WettbewerbTeamInfo& team : teams) {
        const auto e = jeTeam.constFind(team.id);
        // A team without an entry in the standing is shown with 0 points.
        const int punkte = e != jeTeam.constEnd() ? e->punkte : 0;
        QString text = tr("%1 — %2 Punkte").arg(team.name, QString::number(punkte));
        // The amount waiting is the difference between the two totals: 30 points now and 45 after
        // release give "+15".
        if (e != jeTeam.constEnd() && e->hatZurueckgehaltene)
            text += tr("  ⏳ (+%1 wartend)").arg(e->punkteNachFreigabe - e->punkte);
        auto* item = new QListWidgetItem(farbfeld(team.farbe), text, teamsListe);
        item->setData(Qt::UserRole, team.id);
        // The bare name is kept beside the id because the visible text also contains the points.
        item->setData(Qt::UserRole + 1, team.name);
    }
    // Selecting a row here fires currentRowChanged, so the score table's selection follows if it
    // has that row.
    markierungWiederherstellen(teamsListe, markiert);
}

// Same sequence as for the teams: remember the marked id, clear, fill, select again by id. The
// points shown are the task's own value, so no standing is computed.
void WettbewerbNavigatorView::aufgabenNeuLaden()
{
    const int markiert = markierteAufgabeId();
    aufgabenListe->clear();
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    for (const WettbewerbAufgabeInfo& aufgabe : datenbank->wettbewerbAufgabenLaden(id)) {
        auto* item = new QListWidgetItem(tr("%1 — %2 Punkte").arg(aufgabe.name, QString::number(aufgabe.punkte)),
                                         aufgabenListe);
        item->setData(Qt::UserRole, aufgabe.id);
    }
    markierungWiederherstellen(aufgabenListe, markiert);
}

void WettbewerbNavigatorView::onTeamNeu()
{
    const int id = wettbewerbZumAnlegen(this);
    if (id < 0)
        return;
    WettbewerbTeamInfo team;
    team.wettbewerbId = id;
    // The position is the number of rows now listed: with three teams the new one gets 3. This
    // needs a list that is up to date with the active competition.
    team.reihenfolge = teamsListe->count();
    // Hands the outcome of the write back to the input helper, which calls it with the entered
    // name. It holds team by reference and may therefore run only while this method is active.
    const auto speichern = [this, &team](const QString& name) {
        team.name = name;
        Fehlschlag fehler;
        return datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbTeamErstellen(team, &fehler),
                                                    tr("Team „%1“").arg(name), fehler);
    };
    QString name;
    if (!Eingabedialog::textBisGespeichert(this, tr("Team hinzufügen"), tr("Teamname:"), name, speichern, true))
        return;
    // The own view is refreshed before the signal goes out, so receivers that look at it find the
    // new state.
    allesNeuLaden();
    emit wettbewerbStandGeaendert(id);
}

// Works on a copy of the team. The colour and logo buttons change that copy and its labels at
// once, but nothing reaches the database until Save, so Cancel simply drops the copy.
void WettbewerbNavigatorView::onTeamBearbeiten()
{
    const int teamId = markierteTeamId();
    const int id = aktiverWettbewerbId();
    if (teamId < 0 || id < 0)
        return;
    const QList<WettbewerbTeamInfo> teams = datenbank->wettbewerbTeamsLaden(id);
    const WettbewerbTeamInfo* gefunden = finden(teams, teamId);
    // The list may show a team that the database no longer returns; then there is nothing to edit.
    if (!gefunden)
        return;
    WettbewerbTeamInfo team = *gefunden;

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Team bearbeiten"));
    auto* name = new QLineEdit(team.name, &dialog);
    auto* farbeLabel = new QLabel(team.farbe, &dialog);
    farbeLabel->setTextFormat(Qt::PlainText);
    auto* farbeWaehlen = new QPushButton(tr("Farbe wählen..."), &dialog);
    // A negative object id stands for "no logo", so the library is asked for a title only from 0
    // upwards.
    const auto logoTitel = [this](int objektId) {
        return objektId >= 0 ? datenbank->medienobjektLaden(objektId).titel : tr("(kein Logo)");
    };
    // Titles may come from a received competition file: shown as written.
    auto* logoLabel = new QLabel(logoTitel(team.logoMedienobjektId), &dialog);
    logoLabel->setTextFormat(Qt::PlainText);
    auto* logoWaehlen = new QPushButton(tr("Logo aus Bibliothek..."), &dialog);
    auto* logoEntfernen = new QPushButton(tr("Logo entfernen"), &dialog);

    // Capturing the locals by reference works because the dialog runs inside this method and is
    // destroyed before it returns.
    connect(farbeWaehlen, &QPushButton::clicked, &dialog, [&] {
        const QColor farbe = QColorDialog::getColor(QColor::fromString(team.farbe), &dialog, tr("Teamfarbe"));
        // A cancelled colour dialog returns an invalid colour; the team then keeps the one it had.
        if (!farbe.isValid())
            return;
        // Stored as "#rrggbb" without alpha, so pure red becomes "#ff0000". QColor::fromString
        // reads this form back here and in farbfeld().
        team.farbe = farbe.name(QColor::HexRgb);
        farbeLabel->setText(team.farbe);
    });
    connect(logoWaehlen, &QPushButton::clicked, &dialog, [&] {
        const int objektId = medienobjektAuswaehlen(Medientyp::Standbild, tr("Team-Logo wählen"));
        if (objektId < 0)
            return;
        team.logoMedienobjektId = objektId;
        logoLabel->setText(logoTitel(objektId));
    });
    connect(logoEntfernen, &QPushButton::clicked, &dialog, [&] {
        team.logoMedienobjektId = -1;
        logoLabel->setText(tr("(kein Logo)"));
    });

    auto* farbZeile = new QHBoxLayout;
    farbZeile->addWidget(farbeLabel, 1);
    farbZeile->addWidget(farbeWaehlen);
    auto* logoZeile = new QHBoxLayout;
    logoZeile->addWidget(logoLabel, 1);
    logoZeile->addWidget(logoWaehlen);
    logoZeile->addWidget(logoEntfernen);
    auto* formular = new QFormLayout;
    formular->addRow(tr("Name:"), name);
    formular->addRow(tr("Farbe:"), farbZeile);
    formular->addRow(tr("Logo:"), logoZeile);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(formular);
    layout->addWidget(knoepfe);

    Meldungstitel::einpassen(&dialog);
    // The dialog keeps what the operator entered until it is stored.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The name is taken from its field at this point, while colour and logo are already in the
        // copy.
        team.name = name->text().trimmed();
        Fehlschlag fehler;
        if (datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbTeamAktualisieren(team, &fehler),
                                                 tr("Team „%1“").arg(team.name), fehler))
            break;
    }
    allesNeuLaden();
    emit wettbewerbStandGeaendert(id);
}

void WettbewerbNavigatorView::onTeamLoeschen()
{
    // The id is fixed before the question is asked, so the answer applies to the team that was
    // marked at that moment.
    const int teamId = markierteTeamId();
    if (teamId < 0)
        return;
    if (QMessageBox::question(this, tr("Löschen"), tr("Markiertes Team löschen?"), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbTeamLoeschen(teamId, &fehler),
                                              tr("Löschen des Teams"), fehler))
        return;
    allesNeuLaden();
    emit wettbewerbStandGeaendert(aktiverWettbewerbId());
}

void WettbewerbNavigatorView::onAufgabeNeu()
{
    const int id = wettbewerbZumAnlegen(this);
    if (id < 0)
        return;
    WettbewerbAufgabeInfo aufgabe;
    aufgabe.wettbewerbId = id;
    // Just the value the points dialog opens with. The id stays at its default, by which
    // aufgabeErfragen() recognises a new task.
    aufgabe.punkte = 10;
    aufgabe.reihenfolge = aufgabenListe->count();
    if (!aufgabeErfragen(aufgabe, tr("Aufgabe hinzufügen"), tr("Punkte für diese Aufgabe:")))
        return;
    allesNeuLaden();
    emit wettbewerbStandGeaendert(id);
}

// Asks for name and points in turn, then creates or updates the task. The entries go straight into
// the caller's record, so a further round opens with them filled in. True means stored; on false
// the record may already hold changed values, and the callers discard it.
bool WettbewerbNavigatorView::aufgabeErfragen(WettbewerbAufgabeInfo& aufgabe, const QString& titel,
                                              const QString& punkteFrage)
{
    // What could not be stored is offered again, not lost. A task without
    // an id is new.
    for (;;) {
        aufgabe.name = nameErfragen(this, titel, tr("Bezeichnung:"), aufgabe.name);
        if (aufgabe.name.isEmpty())
            return false;
        bool ok = false;
        // Negative points are allowed, down to -10000. Cancelling here ends the whole entry, so
        // the name typed before is not written either.
        aufgabe.punkte = Eingabedialog::zahl(this, tr("Punkte"), punkteFrage, aufgabe.punkte, -10000, 10000, 1, &ok);
        if (!ok)
            return false;
        Fehlschlag fehler;
        // Creating yields an id, where 0 or more means success, while updating yields a plain yes
        // or no; both are brought to one bool.
        const bool gespeichert = aufgabe.id < 0 ? datenbank->wettbewerbAufgabeErstellen(aufgabe, &fehler) >= 0
                                                : datenbank->wettbewerbAufgabeAktualisieren(aufgabe, &fehler);
        if (datenbank->schreibmeldung().ergebnis(gespeichert, tr("Aufgabe „%1“").arg(aufgabe.name), fehler))
            return true;
    }
}

void WettbewerbNavigatorView::onAufgabeBearbeiten()
{
    const int aufgabeId = markierteAufgabeId();
    const int id = aktiverWettbewerbId();
    if (aufgabeId < 0 || id < 0)
        return;
    const QList<WettbewerbAufgabeInfo> aufgaben = datenbank->wettbewerbAufgabenLaden(id);
    const WettbewerbAufgabeInfo* gefunden = finden(aufgaben, aufgabeId);
    if (!gefunden)
        return;
    // The copy carries its id along, which makes aufgabeErfragen() update the task and not create
    // a second one. Fields it does not ask for, such as the position, go back as they were loaded.
    WettbewerbAufgabeInfo aufgabe = *gefunden;
    if (!aufgabeErfragen(aufgabe, tr("Aufgabe bearbeiten"), tr("Punkte:")))
        return;
    allesNeuLaden();
    emit wettbewerbStandGeaendert(id);
}

// Follows onTeamLoeschen(): a failed deletion is passed to schreibmeldung() and leaves the list as
// it was, without a signal.
void WettbewerbNavigatorView::onAufgabeLoeschen()
{
    const int aufgabeId = markierteAufgabeId();
    if (aufgabeId < 0)
        return;
    if (QMessageBox::question(this, tr("Löschen"), tr("Markierte Aufgabe löschen?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbAufgabeLoeschen(aufgabeId, &fehler),
                                              tr("Löschen der Aufgabe"), fehler))
        return;
    allesNeuLaden();
    emit wettbewerbStandGeaendert(aktiverWettbewerbId());
}
