// The current song in the songbook tab: its sections, the position in its
// play sequence, stepping by keys, and the requests that leave the tab.
#include "songs/liederbuchnavigatorview.h"

#include "database/database.h"
#include "database/transaktion.h"
#include "database/schreibmeldung.h"
#include "media/medientyp.h"
#include "shell/tastenbelegung.h"
#include "songs/liedmeldung.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QTableWidget>

namespace {

// The role holds the index into logischeAbschnitte, not a database id. abschnitteNeuLaden adds the
// items in that order, so the index is also the row number, and abschnittWaehlen and
// positionAnzeigen rely on that.
constexpr int abschnittRolle = Qt::UserRole;

// Which fixed presenter keys the stored setting switches on. Only the exact
// words "aus", "bild" and "pfeile" switch keys off; anything else, other
// letter case included, leaves both sets on.
struct Praesentertasten
{
    bool seiten = true;
    bool pfeile = true;

    // The setting is read each time an object is built. eventFilter and keyPressEvent build one
    // per key press instead of keeping a copy in the view.
    explicit Praesentertasten(Database* datenbank)
    {
        const QString wert = datenbank->einstellungPresenterTasten();
        if (wert == QLatin1String("aus")) {
            seiten = pfeile = false;
        } else if (wert == QLatin1String("bild")) {
            pfeile = false;
        } else if (wert == QLatin1String("pfeile")) {
            seiten = false;
        }
    }

    bool vor(int taste) const
    {
        // With "bild" stored, pfeile is false: PageDown still steps forward, while Right and Down
        // answer false here and go on to the assignable actions.
        return (seiten && taste == Qt::Key_PageDown) || (pfeile && (taste == Qt::Key_Right || taste == Qt::Key_Down));
    }
    bool zurueck(int taste) const
    {
        return (seiten && taste == Qt::Key_PageUp) || (pfeile && (taste == Qt::Key_Left || taste == Qt::Key_Up));
    }
};

} // namespace

void LiederbuchNavigatorView::abschnitteNeuLaden()
{
    // Everything that belongs to the former song is emptied before the early return, so without a
    // current song neither sections nor a position remain to be shown or stepped through.
    abschnittListe->clear();
    logischeAbschnitte.clear();
    wiedergabesequenz.clear();
    sequenzPosition = -1;
    const int liedId = aktuelleLiedId();
    if (liedId < 0)
        return;

    logischeAbschnitte = LiedFolge::logischeAbschnitteBauen(datenbank->liedAbschnitteLaden(liedId));
    wiedergabesequenz = LiedFolge::wiedergabesequenzBauen(logischeAbschnitte);
    for (int i = 0; i < logischeAbschnitte.size(); ++i) {
        const LiedFolge::LogischerAbschnitt& abschnitt = logischeAbschnitte.at(i);
        // Both values go into one arg() call, so a "%1" or "%2" inside the song text is not taken
        // for a placeholder. A section without a label shows its text alone, without a stray
        // colon.
        const QString text = abschnitt.label.isEmpty()
                ? abschnitt.text
                : QStringLiteral("%1:\n%2").arg(abschnitt.label, abschnitt.text);
        auto* eintrag = new QListWidgetItem(text, abschnittListe);
        eintrag->setData(abschnittRolle, i);
    }
    // Signals stay on here, unlike in abschnittWaehlen. The sequence is already built at this
    // point, so a slot that reacts to the new row can look its position up.
    if (abschnittListe->count() > 0)
        abschnittListe->setCurrentRow(0);
}

// Puts the position at the first place of the section in the play sequence. With the sequence 0,
// 1, 2, 1, choosing section 1 gives position 1, not 3, and the next step leads to section 2.
void LiederbuchNavigatorView::onAbschnittGeklickt(QListWidgetItem* item)
{
    if (!item)
        return;
    sequenzPosition = int(wiedergabesequenz.indexOf(item->data(abschnittRolle).toInt()));
}

void LiederbuchNavigatorView::onLiedDoppelklick(QTableWidgetItem* item)
{
    if (!item || abschnittListe->count() == 0)
        return;
    // The song starts from its first section, whatever section was selected before.
    abschnittWaehlen(0);
    liveAnzeigen();
    abschnittListe->setFocus();
}

void LiederbuchNavigatorView::onAbschnittDoppelklick(QListWidgetItem* item)
{
    if (!item)
        return;
    // What is sent comes from the list's current item and the position; the item passed in is
    // merely checked for null.
    liveAnzeigen();
    abschnittListe->setFocus();
}

// The index serves as the row number too, so callers compare it with the list's count first. A
// section that does not occur in the sequence leaves the position at -1, from where a step forward
// starts at the beginning of the sequence.
void LiederbuchNavigatorView::abschnittWaehlen(int logischerIndex)
{
    {
        const QSignalBlocker sperre(abschnittListe);
        abschnittListe->setCurrentRow(logischerIndex);
    }
    sequenzPosition = int(wiedergabesequenz.indexOf(logischerIndex));
}

void LiederbuchNavigatorView::naechstenAbschnittAnzeigen()
{
    // There is no wrap-around: with four places, position 3 stays where it is and nothing is sent
    // again. Position -1 passes the check and becomes 0, the first place.
    if (wiedergabesequenz.isEmpty() || sequenzPosition + 1 >= wiedergabesequenz.size())
        return;
    ++sequenzPosition;
    positionAnzeigen();
}

void LiederbuchNavigatorView::vorherigenAbschnittAnzeigen()
{
    // Covers the first place as well as -1, so the decrement below cannot leave the sequence.
    if (wiedergabesequenz.isEmpty() || sequenzPosition <= 0)
        return;
    --sequenzPosition;
    positionAnzeigen();
}

// Needs a sequenzPosition inside the sequence, because at() does not accept an index out of range.
// Both stepping methods check the bounds before they call it.
void LiederbuchNavigatorView::positionAnzeigen()
{
    {
        // Blocked, so that a repeated refrain keeps its place in the sequence
        // instead of going back to its first occurrence.
        const QSignalBlocker sperre(abschnittListe);
        abschnittListe->setCurrentRow(wiedergabesequenz.at(sequenzPosition));
    }
    abschnittListe->scrollToItem(abschnittListe->currentItem());
    liveAnzeigen();
}

// Collects the display from the current song, the current section row and the position. An empty
// text is the sign for "nothing to show", which liveAnzeigen tests and bauchbindeText passes on.
LiedAbschnittAnzeige LiederbuchNavigatorView::aktuelleAnzeigeErmitteln() const
{
    LiedAbschnittAnzeige anzeige;
    const int liedId = aktuelleLiedId();
    const QListWidgetItem* eintrag = abschnittListe->currentItem();
    if (liedId < 0 || !eintrag)
        return anzeige;

    QString urheberrecht;
    for (const LiedInfo& lied : datenbank->liederLaden(aktuellesLiederbuchId)) {
        if (lied.id == liedId) {
            anzeige.liedTitel = lied.titel;
            urheberrecht = lied.urheberrecht.trimmed();
            break;
        }
    }
    const int f = eintrag->data(abschnittRolle).toInt();
    if (f < 0 || f >= logischeAbschnitte.size())
        return anzeige;
    anzeige.label = logischeAbschnitte.at(f).label;
    anzeige.text = logischeAbschnitte.at(f).text;
    anzeige.index = f;
    anzeige.anzahl = int(logischeAbschnitte.size());
    // The closing mark depends on the position, not on the section: in the sequence 0, 1, 2, 1 the
    // refrain gets it at position 3 but not at position 1. The check for an empty sequence is
    // needed because position -1 would otherwise equal 0 - 1.
    if (!wiedergabesequenz.isEmpty() && sequenzPosition == wiedergabesequenz.size() - 1) {
        anzeige.text += QStringLiteral("\n\n***");
        if (!urheberrecht.isEmpty() && datenbank->einstellungLiedtextUrheberzeileAnzeigen())
            anzeige.urheberrecht = urheberrecht;
    }
    return anzeige;
}

bool LiederbuchNavigatorView::liveAnzeigen()
{
    const LiedAbschnittAnzeige anzeige = aktuelleAnzeigeErmitteln();
    if (anzeige.text.isEmpty())
        return false;
    historieAufnehmen(anzeige);
    // With the focus on the section list, the next page key reaches eventFilter and steps on from
    // here.
    abschnittListe->setFocus();
    emit liedLiveAnzeigenAngefordert(anzeige);
    return true;
}

bool LiederbuchNavigatorView::zurPlaylistHinzufuegen()
{
    const QListWidgetItem* eintrag = abschnittListe->currentItem();
    const int f = eintrag ? eintrag->data(abschnittRolle).toInt() : -1;
    if (f < 0 || f >= logischeAbschnitte.size())
        return false;

    const int zeile = liedTabelle->currentRow();
    const QTableWidgetItem* nummerZelle = zeile >= 0 ? liedTabelle->item(zeile, 0) : nullptr;
    const QTableWidgetItem* titelZelle = zeile >= 0 ? liedTabelle->item(zeile, 1) : nullptr;
    const QString nummer = nummerZelle ? nummerZelle->text().trimmed() : QString();
    const QString titel = titelZelle ? titelZelle->text() : QString();

    MediaObject objekt;
    objekt.medientyp = Medientyp::Liedtext;
    // Number 12 gives "12 – Title"; a missing or blank number gives the title alone.
    objekt.titel = nummer.isEmpty() ? titel : QStringLiteral("%1 \u2013 %2").arg(nummer, titel);
    const QList<int>& ids = logischeAbschnitte.at(f).abschnittIds;
    Fehlschlag fehler;
    // All or nothing: a selection without all its sections would show
    // another text, and one without its object would stay behind unused.
    const bool gespeichert = [&] {
        // Each early return below leaves the transaction without a commit, so the steps before it
        // do not take effect on their own.
        Transaktion tx(*datenbank, &fehler);
        if (!tx.aktiv())
            return false;
        objekt.liedauswahlId = datenbank->liedauswahlErstellen(-1.0, &fehler);
        if (objekt.liedauswahlId < 0)
            return false;
        // Each section id is passed with its place in the logical section: ids 7 and 9 go in with
        // 0 and 1.
        for (int i = 0; i < ids.size(); ++i) {
            if (!datenbank->liedauswahlAbschnittHinzufuegen(objekt.liedauswahlId, ids.at(i), i, &fehler))
                return false;
        }
        // The object comes last because it carries the selection's id. A negative id skips the
        // commit.
        objekt.id = datenbank->medienobjektEinfuegen(objekt, &fehler);
        return objekt.id >= 0 && tx.commit(&fehler);
    }();
    // A failed write answers true as well: something was selected and the outcome was handed to
    // the write channel. The playlist request is sent after a successful commit, so its receiver
    // gets an object that is already stored.
    if (!datenbank->schreibmeldung().ergebnis(gespeichert, tr("„%1“ für die Playlist").arg(objekt.titel), fehler))
        return true;
    emit liedZurPlaylistHinzufuegenAngefordert(objekt);
    return true;
}

QString LiederbuchNavigatorView::bauchbindeText() const
{
    return aktuelleAnzeigeErmitteln().text;
}

void LiederbuchNavigatorView::stopAnzeige()
{
    // Position, selection and history stay untouched, so the next step continues from the same
    // place.
    emit liedStopAngefordert();
}

// Takes the page keys from the section list before it would scroll by a page. Other keys and other
// objects go to the base class.
bool LiederbuchNavigatorView::eventFilter(QObject* obj, QEvent* event)
{
    if (obj != abschnittListe || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(obj, event);
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (taste != Qt::Key_PageUp && taste != Qt::Key_PageDown)
        return QWidget::eventFilter(obj, event);
    // With the page keys switched off, false lets the list handle the key in its own way.
    if (!Praesentertasten(datenbank).seiten)
        return false;
    if (taste == Qt::Key_PageDown)
        naechstenAbschnittAnzeigen();
    else
        vorherigenAbschnittAnzeigen();
    // The key counts as used even at either end of the sequence, where no step happens; otherwise
    // the list would page there.
    return true;
}

void LiederbuchNavigatorView::keyPressEvent(QKeyEvent* event)
{
    // The fixed presenter keys come before the assignable actions, so that
    // a presenter keeps working whatever keys the operator assigned.
    const Praesentertasten tasten(datenbank);
    if (tasten.vor(event->key()))
        naechstenAbschnittAnzeigen();
    else if (tasten.zurueck(event->key()))
        vorherigenAbschnittAnzeigen();
    else if (Tastenbelegung::passt(datenbank, QStringLiteral("abschnitt_vor"), event))
        naechstenAbschnittAnzeigen();
    else if (Tastenbelegung::passt(datenbank, QStringLiteral("abschnitt_zurueck"), event))
        vorherigenAbschnittAnzeigen();
    else if (Tastenbelegung::passt(datenbank, QStringLiteral("eintrag_bearbeiten"), event))
        onLiedBearbeiten();
    else
        return QWidget::keyPressEvent(event);
    // Accepting keeps a handled key from travelling on to the parent widget. Keys that match
    // nothing go to the base class above.
    event->accept();
}
