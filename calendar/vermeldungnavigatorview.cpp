/*
 * Lists the announcements and turns actions on the current row into signals or database writes. A
 * row carries its id in Qt::UserRole, and aktuelleVermeldung() resolves that id for the preview,
 * the live display, the playlist and bauchbindeText(). After a successful save or delete,
 * vermeldungenNeuLaden() rebuilds the rows and selects the first; the old items are destroyed by
 * then, so ids, not item pointers, are carried across it. A change of the current row feeds the
 * preview through currentItemChanged, which is muted while rows are cleared and filled.
 */
#include "calendar/vermeldungnavigatorview.h"

#include "calendar/vermeldungeditordialog.h"
#include "calendar/vermeldungvorschau.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/tastenbelegung.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

VermeldungNavigatorView::VermeldungNavigatorView(Database* db, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
{
    vermeldungListe = new QListWidget(this);
    vermeldungListe->setObjectName(QStringLiteral("vermeldungListe"));
    connect(vermeldungListe, &QListWidget::itemDoubleClicked, this, &VermeldungNavigatorView::onDoppelklick);

    neuKnopf = new QPushButton(tr("Neu..."), this);
    // The key text is that of the start; a key assigned later works at once
    // (keyPressEvent) and shows on the button from the next start on.
    bearbeitenKnopf = new QPushButton(
            tr("Bearbeiten... (%1)")
                    .arg(Tastenbelegung::fuerAnzeige(
                            Tastenbelegung::sequenz(datenbank, QStringLiteral("eintrag_bearbeiten")))),
            this);
    loeschenKnopf = new QPushButton(tr("Löschen"), this);
    connect(neuKnopf, &QPushButton::clicked, this, &VermeldungNavigatorView::onNeuErstellen);
    connect(bearbeitenKnopf, &QPushButton::clicked, this, &VermeldungNavigatorView::onBearbeiten);
    connect(loeschenKnopf, &QPushButton::clicked, this, &VermeldungNavigatorView::onLoeschen);

    vorschau = new VermeldungVorschau(datenbank, this);

    auto* knopfZeile = new QHBoxLayout();
    knopfZeile->addWidget(neuKnopf);
    knopfZeile->addWidget(bearbeitenKnopf);
    knopfZeile->addWidget(loeschenKnopf);

    auto* teiler = new QSplitter(Qt::Horizontal, this);
    teiler->addWidget(vermeldungListe);
    teiler->addWidget(vorschau);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);
    teiler->setChildrenCollapsible(false);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(tr("Vermeldungen"), this));
    spalte->addLayout(knopfZeile);
    spalte->addWidget(new QLabel(tr("Vermeldung (Doppelklick zeigt live):"), this));
    spalte->addWidget(teiler, 1);

    // Connected before the first load below, so that selecting row 0 there already fills the
    // preview.
    connect(vermeldungListe, &QListWidget::currentItemChanged, this, [this] { vorschauAktualisieren(); });

    vermeldungenNeuLaden();
}

// Looks the announcement up by the row's id, not by its position, so a database list that has
// grown or shrunk since the last load cannot yield a neighbour's text.
VermeldungInfo VermeldungNavigatorView::aktuelleVermeldung() const
{
    const QListWidgetItem* zeile = vermeldungListe->currentItem();
    if (!zeile || !datenbank)
        return {};
    const int id = zeile->data(Qt::UserRole).toInt();
    const QList<VermeldungInfo> alle = datenbank->vermeldungenLaden();
    for (const VermeldungInfo& v : alle) {
        if (v.id == id)
            return v;
    }
    return {};
}

void VermeldungNavigatorView::vermeldungenNeuLaden()
{
    // Clearing is muted, so the preview would keep the old announcement if the new list came back
    // empty. It is therefore emptied by hand, but only if a row was current before.
    const bool hatteZeile = vermeldungListe->currentItem() != nullptr;
    {
        const QSignalBlocker stumm(vermeldungListe);
        vermeldungListe->clear();
    }
    if (hatteZeile)
        vorschauAktualisieren();

    const QList<VermeldungInfo> alle = datenbank ? datenbank->vermeldungenLaden() : QList<VermeldungInfo>();
    {
        const QSignalBlocker stumm(vermeldungListe);
        for (const VermeldungInfo& v : alle) {
            auto* zeile = new QListWidgetItem(v.titel, vermeldungListe);
            zeile->setData(Qt::UserRole, v.id);
        }
    }
    // Runs after the blocker is gone: the step from no row to row 0 emits currentItemChanged and
    // so updates the preview. Callers that want another row select it afterwards.
    if (vermeldungListe->count() > 0)
        vermeldungListe->setCurrentRow(0);
}

void VermeldungNavigatorView::vorschauAktualisieren()
{
    if (!vorschau)
        return;
    // Without a current announcement, text and title are empty, and the preview then shows its
    // notice instead of a picture.
    const VermeldungInfo v = aktuelleVermeldung();
    vorschau->textSetzen(v.text, v.titel);
}

void VermeldungNavigatorView::stopAnzeige()
{
    emit vermeldungStopAngefordert();
}

bool VermeldungNavigatorView::liveAnzeigen()
{
    const VermeldungInfo v = aktuelleVermeldung();
    if (v.id < 0)
        return false;
    emit vermeldungLiveAnzeigenAngefordert(v.text, v.titel);
    return true;
}

void VermeldungNavigatorView::onDoppelklick(QListWidgetItem* item)
{
    // Shows the list's current row; the item passed in serves only as a null check.
    if (item)
        liveAnzeigen();
}

bool VermeldungNavigatorView::zurPlaylistHinzufuegen()
{
    const VermeldungInfo v = aktuelleVermeldung();
    if (v.id < 0)
        return false;
    MediaObject obj;
    obj.medientyp = Medientyp::Vermeldung;
    obj.titel = v.titel;
    obj.vermeldungId = v.id;
    Fehlschlag fehler;
    const int id = datenbank->medienobjektEinfuegen(obj, &fehler);
    // A failed insert still answers true, because false is kept for "no announcement marked". The
    // failure goes to the write channel, and no signal is sent. On success the object gets its
    // database id before it is handed on.
    if (!datenbank->schreibmeldung().ergebnis(id, tr("„%1“ für die Playlist").arg(v.titel), fehler))
        return true;
    obj.id = id;
    emit vermeldungZurPlaylistHinzufuegenAngefordert(obj);
    return true;
}

QString VermeldungNavigatorView::bauchbindeText() const
{
    return aktuelleVermeldung().text;
}

// Used after a reload, which has already selected row 0: an id that is not listed leaves that row
// current. The list takes the focus either way.
void VermeldungNavigatorView::zeileWaehlen(int vermeldungId)
{
    for (int i = 0; i < vermeldungListe->count(); ++i) {
        if (vermeldungListe->item(i)->data(Qt::UserRole).toInt() == vermeldungId) {
            vermeldungListe->setCurrentRow(i);
            break;
        }
    }
    vermeldungListe->setFocus(Qt::OtherFocusReason);
}

// Unlike zeileWaehlen(), this takes the focus only when the id is found, so a miss disturbs
// neither selection nor focus.
void VermeldungNavigatorView::aufVermeldungSpringen(int vermeldungId)
{
    for (int i = 0; i < vermeldungListe->count(); ++i) {
        if (vermeldungListe->item(i)->data(Qt::UserRole).toInt() == vermeldungId) {
            vermeldungListe->setCurrentRow(i);
            vermeldungListe->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void VermeldungNavigatorView::onNeuErstellen()
{
    VermeldungEditorDialog editor(datenbank, -1, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    vermeldungenNeuLaden();
    // Row 0 stands for the new announcement here, which relies on vermeldungenLaden() returning
    // the newest first.
    if (vermeldungListe->count() > 0) {
        vermeldungListe->setCurrentRow(0);
        vermeldungListe->setFocus(Qt::OtherFocusReason);
    }
}

void VermeldungNavigatorView::onBearbeiten()
{
    const QListWidgetItem* zeile = vermeldungListe->currentItem();
    if (!zeile)
        return;
    // The id is copied out because the reload below deletes the row item.
    const int id = zeile->data(Qt::UserRole).toInt();
    VermeldungEditorDialog editor(datenbank, id, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    vermeldungenNeuLaden();
    // An announcement deleted meanwhile is stored anew under another id.
    zeileWaehlen(editor.gespeicherteId());
}

void VermeldungNavigatorView::onLoeschen()
{
    const QListWidgetItem* zeile = vermeldungListe->currentItem();
    if (!zeile)
        return;
    const int id = zeile->data(Qt::UserRole).toInt();
    QMessageBox frage(QMessageBox::Question, tr("Vermeldung löschen"), tr("Diese Vermeldung wirklich löschen?"),
                      QMessageBox::Yes | QMessageBox::No, this);
    frage.setDefaultButton(static_cast<QPushButton*>(nullptr));
    if (frage.exec() != QMessageBox::Yes)
        return;
    // A failed delete returns before the reload, so rows and selection stay as they were.
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->vermeldungLoeschen(id, &fehler),
                                              tr("Löschen der Vermeldung „%1“").arg(zeile->text()), fehler))
        return;
    vermeldungenNeuLaden();
}

void VermeldungNavigatorView::keyPressEvent(QKeyEvent* event)
{
    // Key presses arrive here when the focused child leaves them unhandled. The edit key is looked
    // up on each press, so a new assignment counts at once; other keys go on to the base class.
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_bearbeiten"), event)) {
        onBearbeiten();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
