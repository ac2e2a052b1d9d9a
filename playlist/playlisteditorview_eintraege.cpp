/*
 * Turns operator actions on the playlist's rows into database writes and keeps the list in step
 * with them. Adding finds or creates a playlist, appends each object and reloads the model; edits
 * to a row go through the model or, for a placeholder's label, straight to the database followed
 * by a reload. Write results are reported through the database's Schreibmeldung, with a Fehlschlag
 * carrying the reason. Rows are addressed in two ways, by position in the model and by entry id,
 * and the two must not be mixed. The key handling at the end moves, removes and starts the current
 * row.
 */
#include "playlist/playlisteditorview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/platzhalterfarben.h"
#include "playlist/eintragsname.h"
#include "playlist/platzhalterdialog.h"
#include "playlist/playlistliste.h"
#include "playlist/playlistmodel.h"
#include "shell/tastenbelegung.h"
#include "shell/eingabedialog.h"

#include <QDate>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace {

// These words are compared with the stored eintragsart and handed to the database when an outline
// row is created, so changing one would stop existing rows from being recognised.
const QLatin1String artMedium("medium");
const QLatin1String artTrennlinie("trennlinie");
const QLatin1String artPlatzhalter("platzhalter");

} // namespace

// A dividing line, like any other kind not named here, gets no note. The selection signal, the
// note dialog and the context menu all ask this one function, so a new kind of row needs its
// decision only here.
bool PlaylistEditorView::darfNotizHaben(const PlaylistEintrag& eintrag)
{
    return eintrag.eintragsart == artMedium || eintrag.eintragsart == artPlatzhalter;
}

// --- Adding ------------------------------------------------------------------

void PlaylistEditorView::eintragHinzufuegen(const MediaObject& objekt)
{
    // A single object takes the batch path, so it gets the same checks, the same status message
    // and the same warning about display time.
    eintraegeHinzufuegen({objekt});
}

// Appends the objects in the given order and reloads once at the end. With an empty list it
// returns before playlistSicherstellen() could ask to create a playlist that nothing would go
// into.
void PlaylistEditorView::eintraegeHinzufuegen(const QList<MediaObject>& objekte)
{
    if (objekte.isEmpty() || !datenbank)
        return;
    const int playlistId = playlistSicherstellen();
    if (playlistId < 0)
        return;
    // Only successful rows are counted. If the second of three objects is refused, the loop still
    // appends the third, angehaengt ends at 2 and the message speaks of 2 entries.
    int angehaengt = 0;
    // Despite its name this holds the id of the new entry, not its position in the list, which is
    // why the search below compares it with e.id.
    int letzteZeile = -1;
    for (const MediaObject& objekt : objekte) {
        const int zeile = medienobjektAnhaengen(objekt, playlistId);
        if (zeile >= 0) {
            ++angehaengt;
            letzteZeile = zeile;
        }
    }
    if (angehaengt == 0)
        return;
    // The reload has to come before the name is looked up: the search below goes through the
    // model's rows, and the new entry was written to the database without passing through the
    // model.
    modell->neuLaden();
    // The common "add to playlist" button takes an empty status bar as a sign
    // that nothing happened; the tab says what it did. A single row is named
    // as the list names it, from what the catalogue holds for it: a song's
    // row shows only the sections it was given, and the operator must not
    // take it for the whole song.
    if (angehaengt == 1) {
        QString name;
        for (int i = 0; i < modell->rowCount(); ++i) {
            const PlaylistEintrag e = modell->eintragBeiIndex(i);
            if (e.id == letzteZeile) {
                name = Eintragsname::name(datenbank, e);
                break;
            }
        }
        emit meldung(tr("\"%1\" zur Playlist hinzugefügt.").arg(name));
    } else {
        emit meldung(tr("%1 Einträge zur Playlist hinzugefügt.").arg(angehaengt));
    }
    // Once for the whole batch: the warning concerns the playlist, not the
    // single object, and a folder of pictures must not raise a box per file.
    fehlendeAnzeigedauerPruefenUndWarnen(playlistId);
}

// Returns the active playlist's id, or creates a playlist after asking and returns the new id. A
// result of -1 means there is nothing to append to, because there is no database, the operator
// declined or the write failed; callers stop there.
int PlaylistEditorView::playlistSicherstellen()
{
    const int aktiv = aktivePlaylistId();
    if (aktiv >= 0 || !datenbank)
        return aktiv;
    const auto antwort = QMessageBox::question(
        this, tr("Keine Playlist vorhanden"),
        tr("Es existiert noch keine Playlist. Jetzt automatisch eine neue Playlist mit dem heutigen Datum als Namen "
           "anlegen und das Medium dort einfügen?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (antwort != QMessageBox::Yes)
        return -1;
    // Year, month and day without separators, so names made this way sort by date.
    const QString name = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    Fehlschlag fehler;
    const int neu = datenbank->playlistErstellen(name, &fehler);
    if (!datenbank->schreibmeldung().ergebnis(neu, tr("Playlist „%1“").arg(name), fehler))
        return -1;
    playlistsNeuLaden(neu);
    // The new id is returned only if the reload really made that playlist the active one.
    // Otherwise the rows would go into a playlist the list is not showing.
    return aktivePlaylistId() == neu ? neu : -1;
}

// Returns the id of the new playlist entry, or -1 if either write failed. There may be two writes:
// first the object itself when it has no stored id, then the row pointing at it. If the second
// fails, the stored object is not removed again here.
int PlaylistEditorView::medienobjektAnhaengen(const MediaObject& objekt, int playlistId)
{
    int medienobjektId = objekt.id;
    if (medienobjektId < 0) {
        // Live sources and competitions hand over objects that exist only in
        // memory; the playlist row needs a stored one to point at.
        Fehlschlag fehler;
        medienobjektId = datenbank->medienobjektEinfuegen(objekt, &fehler);
        if (!datenbank->schreibmeldung().ergebnis(medienobjektId, tr("„%1“ für die Playlist").arg(objekt.titel),
                                                  fehler))
            return -1;
    }
    Fehlschlag fehler;
    const int zeile = datenbank->playlistEintragHinzufuegen(playlistId, medienobjektId, &fehler);
    return datenbank->schreibmeldung().ergebnis(zeile, tr("Playlist-Eintrag „%1“").arg(objekt.titel), fehler) ? zeile
                                                                                                               : -1;
}

// --- Outline rows ------------------------------------------------------------

void PlaylistEditorView::gliederungEinfuegen(const QString& art, const QString& beschriftung,
                                             const QString& textfarbe)
{
    const int id = aktivePlaylistId();
    if (id < 0 || !datenbank) {
        QMessageBox::information(this, tr("Keine Playlist"), tr("Bitte zuerst eine Playlist auswählen oder anlegen."));
        return;
    }
    // The call that fills fehler stands in the same argument list as fehler itself. An empty
    // textfarbe is passed on as it is; a dividing line is inserted with both label and colour
    // empty.
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(
                datenbank->playlistGliederungHinzufuegen(id, art, beschriftung, &fehler, textfarbe),
                art == artTrennlinie ? tr("Trennlinie") : tr("Platzhalter"), fehler))
        return;
    modell->neuLaden();
}

void PlaylistEditorView::platzhalterEinfuegen()
{
    // Checked before the dialog opens, so that nobody fills in a label that could not be placed.
    // gliederungEinfuegen() checks again because it is also reached directly from the context
    // menu.
    if (aktivePlaylistId() < 0) {
        QMessageBox::information(this, tr("Keine Playlist"), tr("Bitte zuerst eine Playlist auswählen oder anlegen."));
        return;
    }
    PlatzhalterDialog dialog(this);
    dialog.setWindowTitle(tr("Platzhalter einfügen"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    gliederungEinfuegen(artPlatzhalter, dialog.beschriftung(), dialog.farbname());
}

// --- Marked entry and edits --------------------------------------------------

void PlaylistEditorView::aufPositionSpringen(int position)
{
    // Any position outside the list, such as -1 or a row that is gone, clears the current row
    // instead of leaving the old one marked.
    if (position >= 0 && position < modell->rowCount())
        liste->setCurrentIndex(modell->index(position));
    else
        liste->setCurrentIndex(QModelIndex());
}

int PlaylistEditorView::markierterEintragId() const
{
    // A row is marked when it is current and selected: the view makes its
    // first row current without selecting it when it merely takes the focus.
    const QModelIndex aktuell = liste->currentIndex();
    if (!aktuell.isValid() || !liste->selectionModel()->isSelected(aktuell))
        return -1;
    return modell->eintragBeiIndex(aktuell.row()).id;
}

void PlaylistEditorView::notizSetzen(int eintragId, const QString& notiz)
{
    // The note arrives with an entry id, because positions shift when rows are moved or removed.
    // An id no longer in the model is dropped without a signal.
    const int zeile = modell->zeileFuerEintragId(eintragId);
    Fehlschlag fehler;
    // schreibfehlerMelden() must run first: letzterText() is read only after the failed write has
    // been reported. The signal names the entry, so the receiver can tell which note was not
    // stored.
    if (zeile >= 0 && !schreibfehlerMelden(modell->eintragsNotizSetzen(zeile, notiz, &fehler), fehler))
        emit notizNichtGespeichert(eintragId, datenbank ? datenbank->schreibmeldung().letzterText() : fehler);
}

// Returns whether the write succeeded, so callers can use it directly as a condition. fehler must
// stay a reference: callers fill it through a pointer within the same argument list, and C++ does
// not fix the order in which arguments are evaluated, so a copy could be taken before the write
// has set it.
bool PlaylistEditorView::schreibfehlerMelden(bool geschrieben, const Fehlschlag& fehler)
{
    return datenbank ? datenbank->schreibmeldung().ergebnis(geschrieben, tr("Playlist-Eintrag"), fehler)
                     : geschrieben;
}

// An id of -1 with empty texts tells receivers that there is no row to write a note for, either
// because none is current or because its kind carries no notes. The edit methods also call this
// after a successful write, to send out the changed name or note.
void PlaylistEditorView::onAuswahlGeaendert()
{
    const QModelIndex aktuell = liste->currentIndex();
    if (aktuell.isValid()) {
        const PlaylistEintrag e = modell->eintragBeiIndex(aktuell.row());
        if (darfNotizHaben(e)) {
            emit eintragMarkiert(e.id, e.angezeigterName(), e.notiz);
            return;
        }
    }
    emit eintragMarkiert(-1, QString(), QString());
}

void PlaylistEditorView::onEintragDoppelklick(const QModelIndex& index)
{
    if (index.isValid())
        emit eintragDirektwiedergabeAngefordert(index.row());
}

// Acts on the current row, whereas the context menu passes the row under the pointer to
// eintragUmbenennen() directly.
void PlaylistEditorView::onEintragUmbenennen()
{
    const QModelIndex aktuell = liste->currentIndex();
    if (aktuell.isValid())
        eintragUmbenennen(aktuell.row());
}

void PlaylistEditorView::onNotizBearbeiten()
{
    const QModelIndex aktuell = liste->currentIndex();
    if (aktuell.isValid())
        notizBearbeiten(aktuell.row());
}

void PlaylistEditorView::eintragUmbenennen(int zeile)
{
    const PlaylistEintrag e = modell->eintragBeiIndex(zeile);
    if (e.id < 0 || e.eintragsart != artMedium)
        return;
    // A name that could not be stored is offered again, not lost.
    QString name = e.eigenerName;
    // Left in two ways: cancelling returns without announcing anything, and a successful write
    // breaks out to the refresh below. After a failure, name still holds what was typed and
    // becomes the dialog's next starting text.
    for (;;) {
        bool ok = false;
        name = Eingabedialog::text(
            this, tr("Eintrag umbenennen"),
            tr("Eigener Name für diesen Eintrag\n(leer lassen = wieder „%1\" verwenden):").arg(e.titel),
            QLineEdit::Normal, name, &ok);
        if (!ok)
            return;
        Fehlschlag fehler;
        if (schreibfehlerMelden(modell->eintragsNamenSetzen(zeile, name, &fehler), fehler))
            break;
    }
    onAuswahlGeaendert();
}

void PlaylistEditorView::notizBearbeiten(int zeile)
{
    const PlaylistEintrag e = modell->eintragBeiIndex(zeile);
    if (e.id < 0 || !darfNotizHaben(e))
        return;
    // A note that could not be stored is offered again, not lost.
    QString notiz = e.notiz;
    for (;;) {
        bool ok = false;
        notiz = Eingabedialog::mehrzeilig(this, tr("Notiz"), tr("Notiz zu „%1\":").arg(e.angezeigterName()),
                                         notiz, &ok);
        if (!ok)
            return;
        Fehlschlag fehler;
        if (schreibfehlerMelden(modell->eintragsNotizSetzen(zeile, notiz, &fehler), fehler))
            break;
    }
    onAuswahlGeaendert();
}

// --- Context menu ------------------------------------------------------------

void PlaylistEditorView::onKontextmenue(const QPoint& pos)
{
    // Everything below acts on the row under the pointer when the menu
    // opened, whatever becomes current while the menu is open.
    const QModelIndex index = liste->indexAt(pos);
    // A click on the empty area gives -1. The menu then offers only the two insert actions, and e
    // is not used for anything that follows.
    const int zeile = index.isValid() ? index.row() : -1;
    const PlaylistEintrag e = modell->eintragBeiIndex(zeile);
    const bool medium = index.isValid() && e.eintragsart == artMedium;
    const bool platzhalter = index.isValid() && e.eintragsart == artPlatzhalter;

    QMenu menue(this);
    // Actions that do not apply to the row stay null. gewaehlt is known to be non-null by the time
    // it is compared, so a null action can never match.
    QAction* umbenennen = nullptr;
    QAction* nameZurueck = nullptr;
    QAction* notiz = nullptr;
    QAction* dauer = nullptr;
    QAction* beschriftung = nullptr;
    QMenu* farben = nullptr;
    QAction* entfernen = nullptr;
    if (index.isValid()) {
        if (medium)
            umbenennen = menue.addAction(tr("Umbenennen..."));
        if (medium && !e.eigenerName.trimmed().isEmpty())
            nameZurueck = menue.addAction(tr("Ursprünglichen Namen wiederherstellen"));
        if (darfNotizHaben(e)) {
            notiz = menue.addAction(e.notiz.trimmed().isEmpty() ? tr("Notiz hinzufügen...")
                                                                : tr("Notiz bearbeiten..."));
            menue.addSeparator();
        }
        if (medium)
            dauer = menue.addAction(tr("Anzeigedauer ändern..."));
        if (platzhalter) {
            beschriftung = menue.addAction(tr("Beschriftung ändern..."));
            farben = menue.addMenu(tr("Textfarbe"));
            // A stored key outside the six shows like no colour at all.
            const bool eigeneFarbe = PlatzhalterFarben::farbe(e.textfarbe).isValid();
            for (const QString& schluessel : PlatzhalterDialog::farbschluessel()) {
                // The submenu becomes the parent of the actions it creates. The evaluation below
                // recognises a colour by that parent and reads the key from the action's data, so
                // no pointer per colour is kept.
                QAction* farbe = farben->addAction(PlatzhalterDialog::farbsymbol(schluessel),
                                                   PlatzhalterFarben::bezeichnung(schluessel));
                farbe->setCheckable(true);
                farbe->setData(schluessel);
                farbe->setChecked(schluessel.isEmpty() ? !eigeneFarbe : schluessel == e.textfarbe);
            }
        }
        entfernen = menue.addAction(tr("Aus Playlist entfernen"));
        menue.addSeparator();
    }
    QAction* trennlinie = menue.addAction(tr("Trennlinie einfügen"));
    QAction* neuerPlatzhalter = menue.addAction(tr("Platzhalter einfügen..."));

    // The position is relative to the list's viewport, as indexAt() above expects, so it must be
    // mapped from the viewport and not from the list or this widget.
    QAction* gewaehlt = menue.exec(liste->viewport()->mapToGlobal(pos));
    if (!gewaehlt)
        return;

    if (gewaehlt == umbenennen) {
        eintragUmbenennen(zeile);
    } else if (gewaehlt == nameZurueck) {
        Fehlschlag fehler;
        // An empty own name brings the title back, the same as leaving the rename dialog's field
        // empty.
        if (schreibfehlerMelden(modell->eintragsNamenSetzen(zeile, QString(), &fehler), fehler))
            onAuswahlGeaendert();
    } else if (gewaehlt == notiz) {
        notizBearbeiten(zeile);
    } else if (gewaehlt == dauer) {
        bool ok = false;
        // A stored duration of zero or below is shown as 0, the dialog's word for unlimited. Input
        // is limited to 0 to 3600 seconds.
        const double sekunden = Eingabedialog::kommazahl(
            this, tr("Anzeigedauer"),
            tr("Sekunden (0 = unbegrenzt anzeigen, bis manuell gestoppt oder zum nächsten Medium gewechselt wird):"),
            e.anzeigedauerSekunden > 0 ? e.anzeigedauerSekunden : 0.0, 0.0, 3600.0, 1, &ok, 1.0);
        if (!ok)
            return;
        Fehlschlag fehler;
        if (!schreibfehlerMelden(modell->eintragsDauerSetzen(zeile, sekunden, &fehler), fehler))
            return;
        // The new value may be 0, so the playlist is checked again for missing display times.
        if (aktivePlaylistId() >= 0)
            fehlendeAnzeigedauerPruefenUndWarnen(aktivePlaylistId());
    } else if (gewaehlt == beschriftung) {
        bool ok = false;
        const QString text = Eingabedialog::text(this, tr("Beschriftung ändern"), tr("Beschriftung:"),
                                                   QLineEdit::Normal, e.beschriftung, &ok);
        if (!ok || !datenbank)
            return;
        Fehlschlag fehler;
        // The label is written past the model, unlike the name, note and colour, so the model has
        // to reload to show it.
        if (schreibfehlerMelden(datenbank->playlistEintragBeschriftungSetzen(e.id, text, &fehler), fehler))
            modell->neuLaden();
    } else if (farben && gewaehlt->parent() == farben) {
        Fehlschlag fehler;
        schreibfehlerMelden(modell->eintragsTextfarbeSetzen(zeile, gewaehlt->data().toString(), &fehler), fehler);
    } else if (gewaehlt == entfernen) {
        modell->eintragEntfernen(zeile);
    } else if (gewaehlt == trennlinie) {
        gliederungEinfuegen(artTrennlinie, QString(), QString());
    } else if (gewaehlt == neuerPlatzhalter) {
        platzhalterEinfuegen();
    }
}

// --- Keys ----------------------------------------------------------------------

bool PlaylistEditorView::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The list's own live key wins over the window-wide key of the common
    // live button: with the focus in the list, the operator means the marked
    // entry, not the selection of the module tab that is open.
    if (objekt == liste && ereignis->type() == QEvent::ShortcutOverride
        && Tastenbelegung::passt(datenbank, QStringLiteral("live_anzeigen"), static_cast<QKeyEvent*>(ereignis))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // triggering the shortcut. That press comes back through this filter and is handled below.
        ereignis->accept();
        return true;
    }
    if (objekt != liste || ereignis->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objekt, ereignis);

    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const QModelIndex aktuell = liste->currentIndex();
    const int r = aktuell.isValid() ? aktuell.row() : -1;
    const int n = modell->rowCount();
    // ziel follows Qt's moveRows() convention: the row is placed before that position, counted
    // while it is still in its old place. neueZeile is where it ends up, so that the moved entry
    // stays current and the key can be pressed repeatedly.
    const auto verschieben = [this, r](int ziel, int neueZeile) {
        if (modell->moveRows(QModelIndex(), r, 1, QModelIndex(), ziel))
            liste->setCurrentIndex(modell->index(neueZeile));
    };

    if (Tastenbelegung::passt(datenbank, QStringLiteral("live_anzeigen"), taste)) {
        // Without a current row the request goes out for row 0, without looking at whether the
        // list has any rows.
        emit eintragDirektwiedergabeAngefordert(r >= 0 ? r : 0);
        return true;
    }

    // A move key is always consumed, also where nothing can move, so that
    // Shift+Up never falls through to the list as a selection key.
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_hoch"), taste)) {
        if (r > 0)
            verschieben(r - 1, r - 1);
        return true;
    }
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_runter"), taste)) {
        // Moving down needs r + 2, because r + 1 is the gap directly behind the row and would
        // leave it where it is. With r = 1, the target is 3 and the row ends up at 2.
        if (r >= 0 && r < n - 1)
            verschieben(r + 2, r + 1);
        return true;
    }
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_anfang"), taste)) {
        if (r > 0)
            verschieben(0, 0);
        return true;
    }
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_ende"), taste)) {
        // The target n is the gap behind the last row. With five rows and r = 1, the row goes
        // before position 5 and becomes row 4.
        if (r >= 0 && r < n - 1)
            verschieben(n, n - 1);
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Handles keys that reach the tab itself, including those a focused child has left unaccepted. The
// live key is repeated here because the event filter only reacts to events of the list.
void PlaylistEditorView::keyPressEvent(QKeyEvent* ereignis)
{
    const QModelIndex aktuell = liste->currentIndex();
    if (Tastenbelegung::passt(datenbank, QStringLiteral("live_anzeigen"), ereignis)) {
        emit eintragDirektwiedergabeAngefordert(aktuell.isValid() ? aktuell.row() : 0);
        ereignis->accept();
        return;
    }
    // The remove key is not handled in the event filter. Without a current row it is treated like
    // any unknown key.
    if (aktuell.isValid() && Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_entfernen"), ereignis)) {
        modell->eintragEntfernen(aktuell.row());
        ereignis->accept();
        return;
    }
    // The base class ignores keys it does not use, which lets them travel on to the parent widget.
    QWidget::keyPressEvent(ereignis);
}
