// The calendar tab's actions: live, stop, following the playlist, the lower
// third, editing, deleting, taking over and the overviews.
#include "calendar/kalendernavigatorview.h"

#include "app/wanduhr.h"
#include "calendar/kalendereventeditordialog.h"
#include "calendar/kalenderimportmanager.h"
#include "calendar/klartext.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/tastenbelegung.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>

// Turns the user's commands in the calendar tab into signals and database writes. Most actions
// start from aktuellerEintrag(), take the appointment's id from Qt::UserRole and load the record
// again, so that a signal carries the stored state and not the text of the row. A loaded record
// with an id below 0 was not found and is passed over. Creating, editing, deleting and taking over
// call ereignisseNeuLaden() once they have succeeded.
void KalenderNavigatorView::stopAnzeige()
{
    emit kalenderStopAngefordert();
}

// False means that no signal went out, because there is no current entry or its record can no
// longer be loaded.
bool KalenderNavigatorView::liveAnzeigen()
{
    QListWidgetItem* item = aktuellerEintrag();
    if (!item)
        return false;
    const KalenderEreignisInfo t = datenbank->kalenderereignisLaden(item->data(Qt::UserRole).toInt());
    if (t.id < 0)
        return false;
    emit kalenderEventLiveAnzeigenAngefordert(t);
    return true;
}

// The clicked item only guards against null; what goes live is the entry aktuellerEintrag()
// returns.
void KalenderNavigatorView::onDoppelklick(QListWidgetItem* item)
{
    if (item)
        liveAnzeigen();
}

void KalenderNavigatorView::aufKalenderereignisSpringen(int kalenderereignisId)
{
    // Own appointments in the split view are not followed: only the first
    // list is searched.
    if (zeileWaehlen(ereignisListe, kalenderereignisId))
        ereignisListe->setFocus();
}

// Empty parts are left out before joining, so no separator stands alone: "Probe" and "Saal 2" give
// "Probe  -  Saal 2", a title without description gives just "Probe". The result is also empty
// when nothing is selected.
QString KalenderNavigatorView::bauchbindeText() const
{
    QListWidgetItem* item = aktuellerEintrag();
    if (!item)
        return QString();
    const KalenderEreignisInfo t = datenbank->kalenderereignisLaden(item->data(Qt::UserRole).toInt());
    if (t.id < 0)
        return QString();
    QStringList teile;
    if (!t.titel.isEmpty())
        teile << t.titel;
    if (!t.beschreibung.isEmpty())
        teile << t.beschreibung;
    return teile.join(QStringLiteral("  -  "));
}

// Also the path zurPlaylistHinzufuegen() takes for a single appointment. The media object is
// stored first and announced only after that succeeded.
bool KalenderNavigatorView::terminZurPlaylist(int ereignisId)
{
    const KalenderEreignisInfo t = datenbank->kalenderereignisLaden(ereignisId);
    if (t.id < 0)
        return false;
    MediaObject obj;
    obj.medientyp = Medientyp::Kalenderereignis;
    obj.titel = t.titel;
    obj.kalenderereignisId = t.id;
    Fehlschlag fehler;
    const int neueId = datenbank->medienobjektEinfuegen(obj, &fehler);
    if (!datenbank->schreibmeldung().ergebnis(neueId, tr("„%1“ für die Playlist").arg(t.titel), fehler))
        return false;
    // Must be set before the signal, since the receiver would otherwise get an object without its
    // stored id.
    obj.id = neueId;
    emit kalenderZurPlaylistHinzufuegenAngefordert(obj);
    return true;
}

void KalenderNavigatorView::onNeuErstellen()
{
    KalenderEventEditorDialog editor(datenbank, -1, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    ereignisseNeuLaden();
    ereignisListe->setFocus();
}

void KalenderNavigatorView::onBearbeiten()
{
    QListWidgetItem* item = aktuellerEintrag();
    if (!item)
        return;
    // Taken before the dialog and the reload, so that the row can be found again by id instead of
    // through the item pointer.
    const int id = item->data(Qt::UserRole).toInt();
    // Imported appointments open too: the editor shows them read-only.
    KalenderEventEditorDialog editor(datenbank, id, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    ereignisseNeuLaden();
    // Searches the first list only; an appointment shown just in the second list is not selected
    // again here.
    zeileWaehlen(ereignisListe, id);
    ereignisListe->setFocus();
}

void KalenderNavigatorView::onLoeschen()
{
    QListWidgetItem* item = aktuellerEintrag();
    if (!item)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    if (!klartext::frage(this, QMessageBox::Question, tr("Termin löschen"), tr("Diesen Termin wirklich löschen?")))
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->kalenderereignisLoeschen(id, &fehler),
                                              tr("Löschen des Termins „%1“").arg(item->text()), fehler))
        return;
    ereignisseNeuLaden();
}

void KalenderNavigatorView::onAlsEigenenUebernehmen()
{
    QListWidgetItem* item = aktuellerEintrag();
    // Own appointments stop here, because copying one would only create a duplicate.
    if (!item || !item->data(IMPORTIERT_ROLLE).toBool())
        return;
    Fehlschlag fehler;
    // The copy is a new row with source and UID cleared, so later imports no longer match it.
    const int neueId = KalenderImportManager(datenbank).alsEigenenTerminUebernehmen(item->data(Qt::UserRole).toInt(),
                                                                                   &fehler);
    if (!datenbank->schreibmeldung().ergebnis(neueId, tr("Übernahme als eigener Termin"), fehler))
        return;
    ereignisseNeuLaden();
    klartext::meldung(this, QMessageBox::Information, tr("Übernommen"),
                      tr("Die Kopie ist angelegt und frei bearbeitbar.\n\nDas Original bleibt bestehen und wird beim "
                         "nächsten Import weiter aktualisiert."));
}

void KalenderNavigatorView::onUebersichtAnzeigen()
{
    const QList<KalenderEreignisInfo> alle = datenbank->kalenderereignisseLaden();
    const KalenderAnzeigeEinstellungen e = datenbank->kalenderEinstellungen();
    const QString quelle = quellfilter();
    const QDateTime jetzt = Wanduhr::jetzt();
    // Zero or a negative number of days means no limit ahead; the date computed below is then not
    // used.
    const bool begrenzt = e.uebersichtTage >= 1;
    // Counted from the current time of day, not from midnight: with 7 days, on a Monday at 10:00,
    // a start next Monday at 10:00 still fits and one at 10:01 does not.
    const QDateTime grenze = jetzt.addDays(e.uebersichtTage);

    QList<KalenderEreignisInfo> liste;
    for (const KalenderEreignisInfo& t : alle) {
        // Only accepted appointments count towards the maximum: with 3, the loop ends after the
        // third one that passed the filters, however many were skipped before. Zero or less means
        // no maximum.
        if (e.uebersichtMax > 0 && liste.size() >= e.uebersichtMax)
            break;
        // Here an end that cannot be read counts as past.
        if (e.vergangeneAusblenden && (!t.endeZeitpunkt.isValid() || t.endeZeitpunkt < jetzt))
            continue;
        if (begrenzt && t.startZeitpunkt > grenze)
            continue;
        if (!passtZuFiltern(t, quelle))
            continue;
        liste.append(t);
    }
    // Sent even when the filters left nothing, so receivers must cope with an empty list.
    emit kalenderUebersichtAnzeigenAngefordert(liste);
}

void KalenderNavigatorView::onTermineZeigen()
{
    if (ereignisListe->selectedItems().isEmpty()) {
        klartext::meldung(this, QMessageBox::Warning, tr("Keine Termine gewählt"), tr("Keine Termine gewählt!"));
        return;
    }
    QList<KalenderEreignisInfo> liste;
    // Walks the rows because selectedItems() promises no row order, and the overview should follow
    // the list as shown.
    for (int i = 0; i < ereignisListe->count(); ++i) {
        QListWidgetItem* item = ereignisListe->item(i);
        if (!item->isSelected())
            continue;
        const KalenderEreignisInfo t = datenbank->kalenderereignisLaden(item->data(Qt::UserRole).toInt());
        // A marked appointment that no longer exists is dropped, so the overview can be shorter
        // than the selection.
        if (t.id >= 0)
            liste.append(t);
    }
    emit kalenderUebersichtAnzeigenAngefordert(liste);
}

void KalenderNavigatorView::keyPressEvent(QKeyEvent* event)
{
    // The key works whether the edit button is enabled or not.
    if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_bearbeiten"), event)) {
        onBearbeiten();
        event->accept();
        return;
    }
    // Other keys need the base class, which ignores those it does not use so that they reach the
    // parent widget.
    QWidget::keyPressEvent(event);
}
