/*
 * Lists the stored live sources and passes the operator's choices on as signals: show, add to the
 * playlist, stop. A row holds only the source's id as its link to the database; actions on a
 * source load its record anew and end without effect when no valid one comes back. The constructor
 * fills in names only, and the camera query waits until the view is first shown. Later reloads
 * query again, rebuild all rows and restore the mark by id.
 */
#include "output/livequellenavigatorview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "output/livequelleeditordialog.h"
#include "shell/hinweistext.h"
#include "shell/skin.h"
#include "shell/tastenbelegung.h"
#include "output/tonpruefung.h"

#include <QBrush>
#include <QCameraDevice>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

LiveQuelleNavigatorView::LiveQuelleNavigatorView(Database* db, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
{
    neuKnopf = new QPushButton(tr("Neu..."), this);
    neuKnopf->setObjectName(QStringLiteral("neuKnopf"));
    // The key text is that of the start; a key assigned later works at once
    // (keyPressEvent) and shows on the button from the next start on.
    bearbeitenKnopf = new QPushButton(
            tr("Bearbeiten... (%1)")
                    .arg(Tastenbelegung::fuerAnzeige(
                            Tastenbelegung::sequenz(datenbank, QStringLiteral("eintrag_bearbeiten")))),
            this);
    bearbeitenKnopf->setObjectName(QStringLiteral("bearbeitenKnopf"));
    loeschenKnopf = new QPushButton(tr("Löschen"), this);
    loeschenKnopf->setObjectName(QStringLiteral("loeschenKnopf"));
    connect(neuKnopf, &QPushButton::clicked, this, &LiveQuelleNavigatorView::onNeuErstellen);
    connect(bearbeitenKnopf, &QPushButton::clicked, this, &LiveQuelleNavigatorView::onBearbeiten);
    connect(loeschenKnopf, &QPushButton::clicked, this, &LiveQuelleNavigatorView::onLoeschen);

    quellenListe = new QListWidget(this);
    quellenListe->setObjectName(QStringLiteral("quellenListe"));
    // The bool that onDoppelklick returns is for liveAnzeigen; the signal connection ignores it.
    connect(quellenListe, &QListWidget::itemDoubleClicked, this, &LiveQuelleNavigatorView::onDoppelklick);

    auto* knopfZeile = new QHBoxLayout();
    knopfZeile->addWidget(neuKnopf);
    knopfZeile->addWidget(bearbeitenKnopf);
    knopfZeile->addWidget(loeschenKnopf);
    knopfZeile->addStretch();

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(tr("Live-Quellen (Kamera / Capture)"), this));
    spalte->addLayout(knopfZeile);
    spalte->addWidget(quellenListe, 1);
    spalte->addWidget(Hinweistext::block(
            {tr("Eine Live-Quelle läuft, bis Sie weiterschalten oder STOP drücken – sie hat kein automatisches Ende "
                "wie ein Video."),
             tr("Der Ton ist standardmäßig aus (Mischpult-Betrieb) und lässt sich je Quelle einschalten."),
             tr("Die Liste zeigt an, ob das eingerichtete Gerät gerade angeschlossen ist.")},
            this));

    // Names only: building the view does not wait for the camera query, which showEvent makes up
    // for.
    zeilenLaden(false);
}

// zeilenLaden sets the flag, so showing the view again does not query again. A camera connected in
// the meantime appears as ready only after the next reload.
void LiveQuelleNavigatorView::showEvent(QShowEvent* event)
{
    // Before the first paint: the rows are never seen without their state.
    if (!geraeteGeprueft)
        livequellenNeuLaden();
    QWidget::showEvent(event);
}

// Callers recognise "nothing marked" by an id below 0, so the default id of LiveQuelleInfo has to
// stay negative.
LiveQuelleInfo LiveQuelleNavigatorView::markierteQuelle() const
{
    // In a Qt list the current row need not be selected. Such a row does not count as marked, so
    // editing or deleting does not act on a row the operator does not see highlighted.
    const QListWidgetItem* zeile = quellenListe->currentItem();
    if (!zeile || !datenbank || !zeile->isSelected())
        return {};
    return datenbank->livequelleLaden(zeile->data(Qt::UserRole).toInt());
}

void LiveQuelleNavigatorView::livequellenNeuLaden()
{
    zeilenLaden(true);
}

void LiveQuelleNavigatorView::zeilenLaden(bool geraetePruefen)
{
    // Has to be read before the list is cleared, because the mark goes with the rows. With nothing
    // marked the id is negative and should match no stored source.
    const int gemerkt = markierteQuelle().id;
    quellenListe->clear();

    // Stays empty when the devices are not queried. Every source then looks absent, so the text
    // and the dimming below check geraetePruefen before they use the result.
    QSet<QString> angeschlossen;
    if (geraetePruefen) {
        Tonpruefung::ohneTongeraeteVorbereiten();
        const QList<QCameraDevice> eingaenge = QMediaDevices::videoInputs();
        for (const QCameraDevice& geraet : eingaenge)
            angeschlossen.insert(QString::fromUtf8(geraet.id()));
        geraeteGeprueft = true;
    }

    const QList<LiveQuelleInfo> quellen = datenbank ? datenbank->livequellenLaden() : QList<LiveQuelleInfo>();
    const QString gedimmt = QStringLiteral("text_deaktiviert");
    for (const LiveQuelleInfo& quelle : quellen) {
        const bool bereit = angeschlossen.contains(quelle.geraeteId);
        auto* zeile = new QListWidgetItem(
                !geraetePruefen ? quelle.name
                        : bereit ? tr("%1  [bereit]").arg(quelle.name)
                                 : tr("%1  [nicht angeschlossen]").arg(quelle.name),
                quellenListe);
        zeile->setData(Qt::UserRole, quelle.id);
        // Without a stored description the tooltip falls back to the device id.
        zeile->setToolTip(quelle.geraeteBeschreibung.isEmpty() ? quelle.geraeteId : quelle.geraeteBeschreibung);
        if (geraetePruefen && !bereit) {
            // The key lets a later skin change colour the row anew.
            zeile->setForeground(QBrush(SkinManager::aktiv().farbe(gedimmt)));
            zeile->setData(SKINFARBE_ROLLE, gedimmt);
        }
        // A source that has been deleted since finds no row here, and no other row is marked in
        // its place.
        if (quelle.id == gemerkt)
            quellenListe->setCurrentItem(zeile);
    }
}

// Keys arrive here when the focused child, usually the list, has left them unused.
void LiveQuelleNavigatorView::keyPressEvent(QKeyEvent* event)
{
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_bearbeiten"), event)) {
        onBearbeiten();
        // Accepted even when nothing was marked and no editor opened, so the key does not go on to
        // the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Takes the current row whether it is selected or not, unlike markierteQuelle. In an empty list
// the item is null and the answer is false.
bool LiveQuelleNavigatorView::liveAnzeigen()
{
    return onDoppelklick(quellenListe->currentItem());
}

bool LiveQuelleNavigatorView::onDoppelklick(QListWidgetItem* item)
{
    if (!item || !datenbank)
        return false;
    // The record is read again, so the signal carries the data as stored now and not as they were
    // when the list was filled.
    const LiveQuelleInfo quelle = datenbank->livequelleLaden(item->data(Qt::UserRole).toInt());
    if (quelle.id < 0)
        return false;
    emit liveQuelleLiveAnzeigenAngefordert(quelle);
    return true;
}

bool LiveQuelleNavigatorView::zurPlaylistHinzufuegen()
{
    const LiveQuelleInfo quelle = markierteQuelle();
    if (quelle.id < 0)
        return false;
    MediaObject obj;
    obj.medientyp = Medientyp::LiveQuelle;
    // The title is the name at this moment; the id is what ties the entry to the source.
    obj.titel = quelle.name;
    obj.livequelleId = quelle.id;
    emit liveQuelleZurPlaylistHinzufuegenAngefordert(obj);
    return true;
}

// Needs no marked row: the stop request goes out whatever the list shows.
void LiveQuelleNavigatorView::stopAnzeige()
{
    emit liveQuelleStopAngefordert();
}

// An id that is not in the list changes neither the mark nor the focus. On a hit the list also
// takes the focus, so that the keys act on the row just marked.
void LiveQuelleNavigatorView::aufLiveQuelleSpringen(int livequelleId)
{
    for (int i = 0; i < quellenListe->count(); ++i) {
        if (quellenListe->item(i)->data(Qt::UserRole).toInt() == livequelleId) {
            quellenListe->setCurrentRow(i);
            quellenListe->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void LiveQuelleNavigatorView::onNeuErstellen()
{
    // The id -1 makes the dialog set up a new source. Cancelling skips the reload, and with it
    // another camera query.
    LiveQuelleEditorDialog editor(datenbank, -1, this);
    if (editor.exec() == QDialog::Accepted)
        livequellenNeuLaden();
}

void LiveQuelleNavigatorView::onBearbeiten()
{
    const LiveQuelleInfo quelle = markierteQuelle();
    if (quelle.id < 0)
        return;
    LiveQuelleEditorDialog editor(datenbank, quelle.id, this);
    if (editor.exec() == QDialog::Accepted)
        livequellenNeuLaden();
}

void LiveQuelleNavigatorView::onLoeschen()
{
    const LiveQuelleInfo quelle = markierteQuelle();
    if (quelle.id < 0)
        return;
    const auto antwort = QMessageBox::question(
            this, tr("Löschen"),
            tr("Live-Quelle \"%1\" wirklich löschen? Zugehörige Playlist-Einträge werden mit entfernt.")
                    .arg(quelle.name),
            QMessageBox::Yes | QMessageBox::No);
    // Closing the question in any other way than with Yes leaves the source in place.
    if (antwort != QMessageBox::Yes)
        return;
    // The reloaded list tells the truth either way.
    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(datenbank->livequelleLoeschen(quelle.id, &fehler),
                                         tr("Löschen der Live-Quelle „%1“").arg(quelle.name), fehler);
    // A row that is still stored after a failed delete is marked again through its id.
    livequellenNeuLaden();
}
