// The operator's interface after the stored settings: compact spacing, the
// position and look of the module tab bar, the modules the operator hid and
// the order in which the operator dragged the tabs.
#include "shell/controlwindow.h"

#include "competition/wettbewerbnavigatorview.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "output/displaywindow.h"
#include "output/livequellenavigatorview.h"
#include "shell/oberflaecheneinstellungen.h"

#include <QLayout>
#include <QMargins>
#include <QVariant>

namespace {

// Brings the layouts and the module row in line with the values in the database, and writes a
// dragged order back. oberflaecheneinstellungenAnwenden is the entry for the look and passes the
// spacing on to kompaktmodusAnwenden. The tab methods share one comma-separated list of names: one
// adds or removes the pages that can be hidden, one sorts the row by the list, and one merges the
// row with the places of the hidden modules before storing it.
const char* const ursprungRaender = "ursprungRaender";
const char* const ursprungAbstand = "ursprungAbstand";

// Scales by compact over normal and rounds: 5 with 1 and 2 gives 2.5 and so 3, where whole-number
// division would give 2. Zero and negative values come back unchanged, since Qt reads a negative
// spacing as the style's default. normal must not be 0.
int verkleinert(int wert, int kompakt, int normal)
{
    return wert > 0 ? qRound(wert * static_cast<double>(kompakt) / normal) : wert;
}

} // namespace

// Built anew on each call from the current page pointers, so callers must check seite for null.
// kennung has to equal the page's objectName: the order is written from object names but looked up
// by kennung.
QList<ControlWindow::AusblendbaresModul> ControlWindow::ausblendbareModule() const
{
    return {
        {Medientyp::LiveQuelle, liveQuelleView, QStringLiteral("livequelle"), tr("Live-Quelle")},
        {Medientyp::Wettbewerb, wettbewerbView, QStringLiteral("wettbewerb"), tr("Wettbewerb")},
        {Medientyp::Zeit, zeitReiter, QStringLiteral("zeit"), tr("Countdown")},
    };
}

// Reaches the layouts that exist now, nested ones included; one created later keeps its own
// spacing until the next call.
void ControlWindow::kompaktmodusAnwenden(bool kompakt)
{
    const Oberflaecheneinstellungen::Abstandsmass normal = Oberflaecheneinstellungen::abstandsmassFuer(false);
    const Oberflaecheneinstellungen::Abstandsmass eng = Oberflaecheneinstellungen::abstandsmassFuer(true);
    const QList<QLayout*> layouts = findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        // Always from the originals, so that switching it on twice does not
        // shrink further and switching it off gives back the exact values.
        if (!layout->property(ursprungRaender).isValid()) {
            // Both originals are recorded together on the first visit, before anything is changed,
            // so testing one property covers both. Margins set elsewhere after that are
            // overwritten from these values on the next call.
            layout->setProperty(ursprungRaender, QVariant::fromValue(layout->contentsMargins()));
            layout->setProperty(ursprungAbstand, layout->spacing());
        }
        const QMargins raender = layout->property(ursprungRaender).value<QMargins>();
        const int abstand = layout->property(ursprungAbstand).toInt();
        if (!kompakt) {
            layout->setContentsMargins(raender);
            layout->setSpacing(abstand);
            continue;
        }
        layout->setContentsMargins(verkleinert(raender.left(), eng.rand, normal.rand),
                                   verkleinert(raender.top(), eng.rand, normal.rand),
                                   verkleinert(raender.right(), eng.rand, normal.rand),
                                   verkleinert(raender.bottom(), eng.rand, normal.rand));
        layout->setSpacing(verkleinert(abstand, eng.abstand, normal.abstand));
    }
}

void ControlWindow::oberflaecheneinstellungenAnwenden()
{
    if (displayWindow)
        displayWindow->textFlaechenanteilSetzen(datenbank->einstellungTextFlaechenanteil());
    if (modulReiter) {
        switch (Oberflaecheneinstellungen::lageAusText(datenbank->einstellungReiterleisteLage())) {
        case Oberflaecheneinstellungen::Unten:
            modulReiter->setTabPosition(QTabWidget::South);
            break;
        case Oberflaecheneinstellungen::Links:
            modulReiter->setTabPosition(QTabWidget::West);
            break;
        case Oberflaecheneinstellungen::Rechts:
            modulReiter->setTabPosition(QTabWidget::East);
            break;
        // Top is the fallback for any position the other cases do not name.
        default:
            modulReiter->setTabPosition(QTabWidget::North);
            break;
        }
    }
    if (modulLeiste)
        modulLeiste->darstellungSetzen(
                Oberflaecheneinstellungen::darstellungAusText(datenbank->einstellungReiterleisteDarstellung()));
    kompaktmodusAnwenden(datenbank->einstellungKompaktmodus());
    // A bar on the side, another look, other spacing: another smallest size.
    mindestgroesseFestlegen();
}

QStringList ControlWindow::gespeicherteModulReihenfolge()
{
    // Dropping empty parts makes an empty setting an empty list instead of a list with one
    // nameless entry.
    return datenbank->modulReihenfolge().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void ControlWindow::modulReiterAktualisieren()
{
    if (!modulReiter)
        return;
    const QStringList reihenfolge = gespeicherteModulReihenfolge();
    for (const AusblendbaresModul& modul : ausblendbareModule()) {
        if (!modul.seite)
            continue;
        const bool gezeigt = datenbank->einstellungModulSichtbar(modul.typ);
        const int index = modulReiter->indexOf(modul.seite);
        if (!gezeigt) {
            if (index >= 0) {
                // removeTab does not delete the page, so the same widget can be inserted again
                // when the module is switched back on.
                modulReiter->removeTab(index);
                modul.seite->hide();
            }
            continue;
        }
        // A tab already in the row is left where it is, so a refresh does not undo the operator's
        // dragging.
        if (index >= 0)
            continue;
        // Right behind the nearest module that precedes it in the stored
        // order and is in the row now; else at the end.
        int position = modulReiter->count();
        // With the stored order a, b, zeit, c and the row a, c, b is not found, a is at 0, and
        // zeit goes in at 1. A module missing from the list gives a negative start, so the loop is
        // skipped.
        for (int k = static_cast<int>(reihenfolge.indexOf(modul.kennung)) - 1; k >= 0; --k) {
            int gefunden = -1;
            for (int i = 0; i < modulReiter->count() && gefunden < 0; ++i) {
                if (modulReiter->widget(i)->objectName() == reihenfolge.at(k))
                    gefunden = i;
            }
            if (gefunden >= 0) {
                position = gefunden + 1;
                break;
            }
        }
        const int neu = modulReiter->insertTab(position, modul.seite, modul.titel);
        if (modulLeiste)
            modulLeiste->modulSetzen(neu, modul.kennung, modul.titel);
    }
}

// naechste counts the places already settled from the left. Tabs a, b, c with the stored order c,
// x, a: c moves from 2 to 0, x has no tab and uses up no place, a already stands at 1. Tabs the
// list does not name end up behind, in their present order.
void ControlWindow::modulReihenfolgeWiederherstellen()
{
    if (!modulReiter)
        return;
    const QStringList reihenfolge = gespeicherteModulReihenfolge();
    int naechste = 0;
    for (const QString& name : reihenfolge) {
        if (naechste >= modulReiter->count())
            continue;
        for (int j = naechste; j < modulReiter->count(); ++j) {
            if (modulReiter->widget(j)->objectName() != name)
                continue;
            // The move goes through the bar because QTabWidget has no public move of its own; its
            // pages follow the bar, so widget(j) matches the new order on the next pass.
            if (j != naechste)
                modulLeiste->moveTab(j, naechste);
            ++naechste;
            break;
        }
    }
}

void ControlWindow::modulReihenfolgeSpeichern()
{
    if (!modulReiter)
        return;
    QStringList neu;
    for (int i = 0; i < modulReiter->count(); ++i) {
        const QString name = modulReiter->widget(i)->objectName();
        if (!name.isEmpty())
            neu << name;
    }
    const QStringList alt = gespeicherteModulReihenfolge();
    QStringList versteckt;
    for (const AusblendbaresModul& modul : ausblendbareModule()) {
        if (modul.seite && modulReiter->indexOf(modul.seite) < 0)
            versteckt << modul.kennung;
    }
    // A module hidden while the operator rearranges the tabs keeps its place
    // behind the module it followed.
    for (int j = 0; j < alt.size(); ++j) {
        // Old names that are neither in the row nor hidden modules are dropped here.
        if (neu.contains(alt.at(j)) || !versteckt.contains(alt.at(j)))
            continue;
        int position = static_cast<int>(neu.size());
        // Old order a, zeit, b and new row b, a: zeit finds a at 1 and goes in at 2. Going through
        // the old list from the front lets a second hidden module find the first one already
        // inserted, so neighbours keep their order.
        for (int k = j - 1; k >= 0; --k) {
            const int vorgaenger = static_cast<int>(neu.indexOf(alt.at(k)));
            if (vorgaenger >= 0) {
                position = vorgaenger + 1;
                break;
            }
        }
        neu.insert(position, alt.at(j));
    }
    // A failed write is only reported; the tabs stay as the operator dragged them.
    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(datenbank->modulReihenfolgeSetzen(neu.join(QLatin1Char(',')), &fehler),
                                         tr("Reihenfolge der Module"), fehler);
}
