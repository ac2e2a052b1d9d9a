// The Bible tab's two ways of finding verses: the reference field, which
// selects the typed passage in the lists, and the full-text search with its
// result list.
#include "bible/bibeltextnavigatorview.h"

#include "bible/stellenleser.h"
#include "database/database.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int auszugLaenge = 80;
// Database::versVolltextSuchen returns at most this many hits.
constexpr int hoechsteTrefferzahl = 200;

int zeileMitDaten(const QListWidget* liste, int wert)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->data(Qt::UserRole).toInt() == wert)
            return i;
    }
    return -1;
}

QString auszug(const QString& text)
{
    return text.size() > auszugLaenge ? text.left(auszugLaenge) + QChar(0x2026) : text;
}

} // namespace

void BibeltextNavigatorView::onSchnellsucheAusgefuehrt()
{
    schnellsucheAusfuehren(schnellsucheFeld->text());
}

bool BibeltextNavigatorView::schnellsucheAusfuehren(const QString& text)
{
    const int werk = aktuellesReferenzWerk();
    if (werk < 0 || !datenbank) {
        schnellsucheMeldungSetzen(tr("Es ist noch keine Bibelübersetzung importiert."));
        return false;
    }
    const Stellenleser::Ergebnis stelle = Stellenleser::lesen(text, datenbank->buecherLaden(werk));
    if (!stelle.gueltig) {
        // Before the book was found the operator may not know how this
        // translation names its books: an example of its own follows.
        return stelleAbgelehnt(stelle.buchnummer > 0
                                       ? stelle.fehler
                                       : tr("%1 Beispiel für diese Bibel: %2").arg(stelle.fehler, stellenbeispiel()));
    }
    const int buchZeile = zeileMitDaten(buchListe, stelle.buchnummer);
    if (buchZeile < 0)
        return stelleAbgelehnt(
                QCoreApplication::translate("Stellenleser", "Das Buch „%1“ gibt es in dieser Bibel nicht.")
                        .arg(stelle.buchname));
    // Only the lists that change are filled again: a new book's chapters, and
    // the verses once, for the chapter typed (not first for its chapter 1).
    const bool neuesBuch = buchListe->currentRow() != buchZeile;
    if (neuesBuch) {
        {
            const QSignalBlocker sperre(buchListe);
            buchListe->setCurrentRow(buchZeile);
        }
        kapitelNeuLaden(false);
    }
    const int kapitelZeile = zeileMitDaten(kapitelListe, stelle.kapitel);
    if (kapitelZeile < 0 || kapitelListe->currentRow() == kapitelZeile) {
        if (neuesBuch)
            verseNeuLaden();
        if (kapitelZeile < 0)
            return stelleAbgelehnt(
                    tr("%1 hat kein Kapitel %2.").arg(stelle.buchname, QString::number(stelle.kapitel)));
    } else {
        kapitelListe->setCurrentRow(kapitelZeile);
    }

    // The operator types the numbers the list shows: a translation with its
    // own numbering shows some verses under another chapter and verse than
    // it stores them, so the rows are matched by their display numbers.
    const auto imBereich = [&stelle](int kapitel, int vers) {
        const bool abAnfang = kapitel > stelle.kapitel
                || (kapitel == stelle.kapitel && (stelle.vers == 0 || vers >= stelle.vers));
        const bool bisEnde = kapitel < stelle.bisKapitel
                || (kapitel == stelle.bisKapitel && (stelle.bisVers == 0 || vers <= stelle.bisVers));
        return abAnfang && bisEnde;
    };
    QListWidgetItem* erste = nullptr;
    for (int i = 0; i < versListe->count(); ++i) {
        QListWidgetItem* item = versListe->item(i);
        if (!istVerszeile(item)
            || !imBereich(item->data(AnzeigeKapitelRolle).toInt(), item->data(AnzeigeVersRolle).toInt()))
            continue;
        if (!erste) {
            versListe->clearSelection();
            erste = item;
        }
        item->setSelected(true);
    }
    if (!erste)
        return stelleAbgelehnt(
                tr("Diese Verse gibt es in %1 %2 nicht.").arg(stelle.buchname, QString::number(stelle.kapitel)));
    schnellsucheMeldungSetzen(QString());
    versListe->doItemsLayout();
    versListe->scrollToItem(erste);
    if (kapitelstreifen)
        kapitelMarkierungSetzen(stelle.kapitel);
    versListe->setFocus();
    return true;
}

bool BibeltextNavigatorView::stelleAbgelehnt(const QString& meldung)
{
    schnellsucheMeldungSetzen(meldung);
    // F4 or F5 right after would otherwise take the verses selected before
    // for the ones just typed.
    versListe->clearSelection();
    return false;
}

void BibeltextNavigatorView::schnellsucheMeldungSetzen(const QString& meldung)
{
    schnellsucheMeldung->setText(meldung);
    schnellsucheMeldung->setVisible(!meldung.isEmpty());
}

void BibeltextNavigatorView::onVolltextsucheAusgefuehrt()
{
    suchergebnisListe->clear();
    const QString text = volltextFeld->text().trimmed();
    const int leitwerk = aktuellesReferenzWerk();
    if (text.isEmpty() || leitwerk < 0 || !datenbank)
        return;
    suchergebnisLabel->show();
    sucheZuruecksetzenKnopf->show();
    suchergebnisListe->show();

    // A failed search reads like one without hits; the operator can only
    // try another word either way.
    const QList<VersSucheErgebnis> treffer =
            datenbank->versVolltextSuchen(leitwerk, text, inAllenUebersetzungenSuchen->isChecked());
    for (const VersSucheErgebnis& t : treffer) {
        // One pass each: names from imported files may hold "%1" themselves.
        const QString kapitel = QString::number(t.kapitelnummer);
        const QString vers = QString::number(t.versnummer);
        const QString stelle = t.werkKuerzel.isEmpty()
                ? QStringLiteral("%1 %2,%3").arg(t.buchname, kapitel, vers)
                : QStringLiteral("[%1] %2 %3,%4").arg(t.werkKuerzel, t.buchname, kapitel, vers);
        auto* item = new QListWidgetItem(tr("%1: %2").arg(stelle, auszug(t.text)), suchergebnisListe);
        item->setData(Qt::UserRole, t.standardBuchnummer);
        item->setData(Qt::UserRole + 1, t.kapitelnummer);
        item->setData(Qt::UserRole + 2, t.versnummer);
    }
    if (treffer.isEmpty())
        new QListWidgetItem(tr("Keine Treffer."), suchergebnisListe);
    // The search stops at a bound number of hits; at the bound the count
    // says that more may exist.
    const int anzahl = static_cast<int>(treffer.size());
    suchergebnisLabel->setText(anzahl >= hoechsteTrefferzahl ? tr("Suchergebnisse: die ersten %1").arg(anzahl)
                                                             : tr("Suchergebnisse: %1").arg(anzahl));
}

void BibeltextNavigatorView::onSuchergebnisDoppelklick(QListWidgetItem* item)
{
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    // The hit may come from another translation; its stored numbers are the
    // standard position, which the leading translation finds as well.
    werkUndPositionSpringen(aktuellesReferenzWerk(), item->data(Qt::UserRole).toInt(),
                            item->data(Qt::UserRole + 1).toInt(), item->data(Qt::UserRole + 2).toInt());
    versListe->setFocus();
}

void BibeltextNavigatorView::onSucheZuruecksetzen()
{
    volltextFeld->clear();
    suchergebnisListe->clear();
    suchergebnisLabel->hide();
    sucheZuruecksetzenKnopf->hide();
    suchergebnisListe->hide();
}
