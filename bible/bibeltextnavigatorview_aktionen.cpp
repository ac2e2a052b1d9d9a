// What the Bible tab makes of a selection that outlasts the moment: a
// playlist entry, a memory verse, and the verse menu that offers them.
#include "bible/bibeltextnavigatorview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "database/goldenerverseinstellungen.h"
#include "database/transaktion.h"
#include "media/mediaobject.h"

#include <QListWidget>
#include <QMenu>
#include <QMessageBox>

// Serves several cases: no database, no verse or no translation chosen, and a selection of which
// no verse could be carried over to the first translation.
void BibeltextNavigatorView::keineAuswahlMelden()
{
    QMessageBox::information(this, tr("Keine Auswahl"),
                             tr("Bitte zuerst mindestens einen Vers und eine Übersetzung auswählen."));
}

// The result and `behalten` run in parallel: entry i of both belongs to the same verse, in the
// order of the selection. A caller can tell from the size of `behalten` whether verses were
// dropped.
QList<VersKoordinate> BibeltextNavigatorView::koordinatenFuerErstesWerk(const QList<AusgewaehlterVers>& verse,
                                                                        const QList<int>& werke,
                                                                        QList<AusgewaehlterVers>* behalten) const
{
    QList<VersKoordinate> koordinaten;
    behalten->clear();
    const int leitwerk = aktuellesReferenzWerk();
    const int erstes = werke.isEmpty() ? -1 : werke.first();
    for (const AusgewaehlterVers& v : verse) {
        // A stored selection is read in the numbering of its first
        // translation; storing the leading one's positions for another would
        // name a different verse wherever the two count apart.
        VersKoordinate gespeichert = v.koordinate;
        if (erstes != leitwerk) {
            VersKoordinate standard;
            // Carries the position over in two steps, from the leading translation to the standard
            // numbering and from there to the first translation. If either step fails, the verse
            // is dropped from both lists.
            if (!datenbank->standardKoordinateVon(leitwerk, v.koordinate, &standard)
                || !datenbank->versauswahlStelleIn(erstes, standard, &gespeichert))
                continue;
        }
        koordinaten << gespeichert;
        behalten->append(v);
    }
    return koordinaten;
}

// Expects coordinates already numbered as the first of `werke` counts them, as
// koordinatenFuerErstesWerk delivers them.
MediaObject BibeltextNavigatorView::auswahlSpeichern(const QList<VersKoordinate>& koordinaten, const QList<int>& werke,
                                                     const QString& titel, bool goldenerVers)
{
    MediaObject objekt;
    objekt.medientyp = Medientyp::Bibeltext;
    objekt.titel = titel;
    Fehlschlag fehler;
    // All or nothing: an entry or memory verse must never point to a
    // selection that lost its verses or translations half-way.
    const bool gespeichert = [&] {
        // Lives only inside the lambda, so the transaction is over before the result is reported
        // below. Each early return leaves without a commit.
        Transaktion tx(*datenbank, &fehler);
        if (!tx.aktiv())
            return false;
        // Comes first because the verses, the translations, the media object and the memory-verse
        // mark all refer to this id.
        objekt.versauswahlId = datenbank->versauswahlErstellen(-1, &fehler);
        if (objekt.versauswahlId < 0)
            return false;
        for (int i = 0; i < koordinaten.size(); ++i) {
            if (!datenbank->versauswahlKoordinateHinzufuegen(objekt.versauswahlId, koordinaten.at(i), i, &fehler))
                return false;
        }
        // The index is stored as the position. The translation at position 0 is the one whose
        // numbering the coordinates follow, so the order of `werke` must not change on the way
        // here.
        for (int i = 0; i < werke.size(); ++i) {
            if (!datenbank->versauswahlWerkHinzufuegen(objekt.versauswahlId, werke.at(i), i, &fehler))
                return false;
        }
        objekt.id = datenbank->medienobjektEinfuegen(objekt, &fehler);
        if (objekt.id < 0)
            return false;
        if (goldenerVers && !datenbank->goldenerVersMarkieren(objekt.versauswahlId, GoldenerVersEinstellungen(), &fehler))
            return false;
        return tx.commit(&fehler);
    }();
    if (datenbank->schreibmeldung().ergebnis(gespeichert, tr("Bibelstelle für die Playlist"), fehler))
        return objekt;
    // After a failure `objekt` may already carry ids from the abandoned transaction. A fresh
    // object is returned instead, and callers recognise it by its negative id.
    return MediaObject();
}

// The output parameters are meant for use only after true; on false the operator has already been
// told and the caller just stops.
bool BibeltextNavigatorView::auswahlZumSpeichern(bool einWerk, QList<VersKoordinate>* koordinaten, QList<int>* werke,
                                                 QString* stellenteil)
{
    QList<AusgewaehlterVers> verse;
    bool zusammenhaengend = false;
    if (!datenbank || !auswahlSammeln(&verse, werke, &zusammenhaengend)) {
        keineAuswahlMelden();
        return false;
    }
    // auswahlSammeln puts the leading translation first when it is ticked, so that is the one kept
    // for learning.
    if (einWerk && werke->size() > 1) {
        QMessageBox::information(this, tr("Mehrere Übersetzungen"),
                                 tr("Zum Lernen wird nur eine Übersetzung verwendet. Es wird die erste ausgewählte "
                                    "übernommen."));
        *werke = {werke->first()};
    }
    // Holds the verses that have a place in the first translation. If verses 3, 4 and 5 are
    // selected and 4 drops out, two of three remain and the reference is no longer written as one
    // run.
    QList<AusgewaehlterVers> behalten;
    *koordinaten = koordinatenFuerErstesWerk(verse, *werke, &behalten);
    if (koordinaten->isEmpty()) {
        keineAuswahlMelden();
        return false;
    }
    // Verses left out break the run the operator selected.
    *stellenteil = stellenteilFuer(behalten, zusammenhaengend && behalten.size() == verse.size());
    return true;
}

bool BibeltextNavigatorView::zurPlaylistHinzufuegen()
{
    QList<VersKoordinate> koordinaten;
    QList<int> werke;
    QString stellenteil;
    // A missing selection and a failed store are both told in a box.
    if (!auswahlZumSpeichern(false, &koordinaten, &werke, &stellenteil))
        return true;
    // Gives, for example, "XY, Johannes 3,16". The book name is that of the current row in the
    // book list.
    const QString titel =
            QStringLiteral("%1, %2 %3").arg(kuerzelFuerWerk(werke.first()), aktuellerBuchname(), stellenteil);
    const MediaObject objekt = auswahlSpeichern(koordinaten, werke, titel, false);
    if (objekt.id >= 0)
        emit versZurPlaylistHinzufuegenAngefordert(objekt);
    return true;
}

// The first true reduces the selection to one translation; the second sets the memory-verse mark
// in the same transaction that stores the selection.
void BibeltextNavigatorView::alsGoldenenVersUebernehmen()
{
    QList<VersKoordinate> koordinaten;
    QList<int> werke;
    QString stellenteil;
    if (!auswahlZumSpeichern(true, &koordinaten, &werke, &stellenteil))
        return;
    const QString titel = QStringLiteral("%1 %2").arg(aktuellerBuchname(), stellenteil);
    const MediaObject objekt = auswahlSpeichern(koordinaten, werke, titel, true);
    // Hands on the id of the stored selection, not that of the media object.
    if (objekt.id >= 0)
        emit goldenerVersUebernommen(objekt.versauswahlId, titel);
}

// liveAnzeigen works on the selection, not on the clicked item; the item serves only to ignore a
// double click on a chapter row.
void BibeltextNavigatorView::onVersDoppelklick(QListWidgetItem* item)
{
    if (istVerszeile(item))
        liveAnzeigen();
}

void BibeltextNavigatorView::onVersKontextmenue(const QPoint& pos)
{
    QListWidgetItem* item = versListe->itemAt(pos);
    // itemAt gives null below the last row, so this test has to turn away that case as well as
    // chapter rows before the item is used.
    if (!istVerszeile(item))
        return;
    // With verses 3 to 5 selected, a right click on 4 keeps all three for the menu, while one on 9
    // selects 9 alone.
    if (!item->isSelected())
        versListe->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    // Counts verse rows only: a selection of one chapter row and two verses gives 2, the number
    // shown in the menu texts.
    int n = 0;
    for (const QListWidgetItem* gewaehlt : versListe->selectedItems())
        n += istVerszeile(gewaehlt) ? 1 : 0;

    QMenu menue(this);
    QAction* live = menue.addAction(tr("Live anzeigen"));
    QAction* goldenerVers = menue.addAction(n < 2 ? tr("An \"Goldener Vers\" übergeben")
                                                  : tr("Die %1 Verse an \"Goldener Vers\" übergeben").arg(n));
    QAction* playlist =
            menue.addAction(n < 2 ? tr("Zur Playlist hinzufügen") : tr("Die %1 Verse zur Playlist hinzufügen").arg(n));
    menue.addSeparator();
    QAction* mitText = menue.addAction(tr("Text mit Referenz kopieren"));
    QAction* nurReferenz = menue.addAction(tr("Nur die Referenz kopieren"));
    // The position is relative to the viewport, hence the mapping through it. exec waits for the
    // choice and gives null when the menu is closed without one; then no branch below applies.
    QAction* gewaehlt = menue.exec(versListe->viewport()->mapToGlobal(pos));
    if (gewaehlt == live)
        liveAnzeigen();
    else if (gewaehlt == goldenerVers)
        alsGoldenenVersUebernehmen();
    else if (gewaehlt == playlist)
        zurPlaylistHinzufuegen();
    else if (gewaehlt == mitText)
        auswahlInZwischenablage(true);
    else if (gewaehlt == nurReferenz)
        auswahlInZwischenablage(false);
}
