// Adding the calendar tab's marked appointments to the playlist: one as a
// plain appointment entry, several as one stored overview.
#include "calendar/kalendernavigatorview.h"

#include "app/datumstext.h"
#include "calendar/klartext.h"
#include "database/database.h"
#include "database/schreibmeldung.h"

#include <QListWidget>

// Gathers the marked ids from both lists and chooses the way into the playlist by their number.
// One id goes to terminZurPlaylist(); several need two writes in order, first the stored selection
// and then the media object that refers to it. With several ids the result is true even after a
// failed write, which schreibmeldung() has then handled, so true does not prove that an entry was
// added.
bool KalenderNavigatorView::zurPlaylistHinzufuegen()
{
    // The first list in row order, then the second one's single selection.
    QList<int> ids;
    for (QListWidget* liste : {ereignisListe, eigeneListe}) {
        for (int i = 0; i < liste->count(); ++i) {
            QListWidgetItem* item = liste->item(i);
            const int id = item->data(Qt::UserRole).toInt();
            if (item->isSelected() && id >= 0)
                ids.append(id);
        }
    }
    // With nothing marked, the current entry stands in. Its id is not checked here;
    // terminZurPlaylist() returns false if it cannot be loaded.
    if (ids.isEmpty()) {
        QListWidgetItem* aktuell = aktuellerEintrag();
        if (!aktuell)
            return false;
        ids.append(aktuell->data(Qt::UserRole).toInt());
    }
    if (ids.size() == 1)
        return terminZurPlaylist(ids.constFirst());

    Fehlschlag fehler;
    const int auswahlId = datenbank->kalenderauswahlErstellen(ids, &fehler);
    if (!datenbank->schreibmeldung().ergebnis(auswahlId, tr("Terminübersicht für die Playlist"), fehler))
        return true;
    MediaObject obj;
    obj.medientyp = Medientyp::Kalenderauswahl;
    obj.titel = uebersichtsTitel(ids);
    // Links the playlist object to the selection stored above, which is why that write has to come
    // first.
    obj.kalenderauswahlId = auswahlId;
    const int neueId = datenbank->medienobjektEinfuegen(obj, &fehler);
    if (!datenbank->schreibmeldung().ergebnis(neueId, tr("Terminübersicht für die Playlist"), fehler))
        return true;
    obj.id = neueId;
    emit kalenderZurPlaylistHinzufuegenAngefordert(obj);
    klartext::meldung(this, QMessageBox::Information, tr("Zur Playlist hinzugefügt"),
                      tr("%1 Termine wurden als eine Terminübersicht übernommen.").arg(ids.size()));
    return true;
}

// Builds the title from the earliest and latest start; ends play no part, so an appointment
// running past midnight counts for its first day.
QString KalenderNavigatorView::uebersichtsTitel(const QList<int>& ereignisIds) const
{
    QDateTime erster;
    QDateTime letzter;
    bool gefunden = false;
    for (const int id : ereignisIds) {
        const KalenderEreignisInfo t = datenbank->kalenderereignisLaden(id);
        if (t.id < 0)
            continue;
        // The flag lets the first loaded appointment set both bounds, as the default QDateTime
        // values are no usable start for comparing. The ids need not be sorted.
        if (!gefunden || t.startZeitpunkt < erster)
            erster = t.startZeitpunkt;
        if (!gefunden || t.startZeitpunkt > letzter)
            letzter = t.startZeitpunkt;
        gefunden = true;
    }
    // Reached when none of the ids could be loaded, so there is no date to name.
    if (!gefunden)
        return tr("Terminübersicht");
    const QString bis = Datumstext::datum(letzter.date());
    // The count is that of the ids given, found or not.
    if (erster.date() == letzter.date())
        return tr("%1 Termine am %2").arg(QLocale().toString(ereignisIds.size()), bis);
    // Three appointments starting on 3, 4 and 5 May give a title with the count 3, then 3 May and
    // 5 May as the range.
    return tr("%1 Termine (%2 – %3)")
            .arg(QLocale().toString(ereignisIds.size()), Datumstext::tagMonat(erster.date()), bis);
}
