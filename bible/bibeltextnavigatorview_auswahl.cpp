// What the Bible tab does with the selected verses: collect them, name them,
// copy them, form the display blocks of the checked translations and show
// them live.
#include "bible/bibeltextnavigatorview.h"

#include "bible/bibelanzeige.h"
#include "bible/stellenangabe.h"
#include "database/database.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>

#include <algorithm>

// Without a book list or a current row the name is an empty string, so callers can put it into a
// text unchecked.
QString BibeltextNavigatorView::aktuellerBuchname() const
{
    const QListWidgetItem* item = buchListe ? buchListe->currentItem() : nullptr;
    return item ? item->text() : QString();
}

// Fills verse in list order and werke with the reference work first. True needs both lists filled,
// but verse is complete even when the result is false because no translation is checked. The flag
// pointer may be null, as historieEintragen passes it.
bool BibeltextNavigatorView::auswahlSammeln(QList<AusgewaehlterVers>* verse, QList<int>* werke,
                                            bool* zusammenhaengend) const
{
    verse->clear();
    werke->clear();
    QList<int> zeilen;
    const QList<QListWidgetItem*> gewaehlt = versListe->selectedItems();
    for (const QListWidgetItem* item : gewaehlt) {
        if (istVerszeile(item))
            zeilen << versListe->row(item);
    }
    // selectedItems() promises no row order. Sorting gives the verses in reading order, and the
    // gap check below relies on comparing neighbours.
    std::sort(zeilen.begin(), zeilen.end());
    for (const int zeile : std::as_const(zeilen)) {
        const QListWidgetItem* item = versListe->item(zeile);
        AusgewaehlterVers v;
        // The coordinate holds the stored chapter and verse, while the two display numbers hold
        // what the reference work prints. They can differ, so they must not be mixed.
        v.koordinate.buchnummer = aktuellesBuch;
        v.koordinate.kapitelnummer = item->data(KapitelRolle).toInt();
        v.koordinate.versnummer = item->data(VersRolle).toInt();
        v.anzeigeVersnummer = item->data(AnzeigeVersRolle).toInt();
        const int kapitel = item->data(AnzeigeKapitelRolle).toInt();
        v.anzeigeKapitelnummer = kapitel < 1 ? aktuellesKapitel : kapitel;
        verse->append(v);
    }
    if (zusammenhaengend) {
        // Neighbouring selected rows must be neighbouring verse rows; the
        // chapter rows of the strip between them do not count as gaps.
        bool lueckenlos = true;
        // With rows 4 and 6 selected and a chapter row at 5, verszeileAb(5, 1) returns 6 and the
        // selection is unbroken. If row 5 is a verse it returns 5, which is a gap. One selected
        // row or none counts as unbroken.
        for (int i = 1; i < zeilen.size() && lueckenlos; ++i)
            lueckenlos = verszeileAb(zeilen.at(i - 1) + 1, 1) == zeilen.at(i);
        *zusammenhaengend = lueckenlos;
    }
    if (!verse->isEmpty() && aktuellesBuch > 0) {
        const int leitwerk = aktuellesReferenzWerk();
        // Two passes put the reference work in front and keep the others in list order: with 3, 7
        // and 9 checked and 7 as reference the result is 7, 3, 9. historieEintragen takes the
        // first entry as the work to jump back to.
        for (int i = 0; i < uebersetzungsListe->count(); ++i) {
            const QListWidgetItem* item = uebersetzungsListe->item(i);
            if (item->checkState() == Qt::Checked && item->data(Qt::UserRole).toInt() == leitwerk)
                werke->append(leitwerk);
        }
        for (int i = 0; i < uebersetzungsListe->count(); ++i) {
            const QListWidgetItem* item = uebersetzungsListe->item(i);
            const int id = item->data(Qt::UserRole).toInt();
            if (item->checkState() == Qt::Checked && id != leitwerk)
                werke->append(id);
        }
    }
    return !verse->isEmpty() && !werke->isEmpty();
}

// Built from the display numbers, so the reference matches the numbers the operator sees in the
// list.
QString BibeltextNavigatorView::stellenteilFuer(const QList<AusgewaehlterVers>& verse, bool zusammenhaengend) const
{
    QList<Stellenangabe::Stelle> stellen;
    for (const AusgewaehlterVers& v : verse) {
        Stellenangabe::Stelle s;
        s.kapitel = v.anzeigeKapitelnummer;
        s.vers = v.anzeigeVersnummer;
        stellen << s;
    }
    // The reference reads as the operator's language writes it.
    const QString sprache = datenbank ? datenbank->einstellungSprache() : QString();
    return Stellenangabe::kapitelUndVerse(stellen, zusammenhaengend, Stellenangabe::schreibweiseFuer(sprache));
}

QString BibeltextNavigatorView::auswahlReferenz() const
{
    QList<AusgewaehlterVers> verse;
    QList<int> werke;
    bool zusammenhaengend = false;
    // The result is ignored on purpose: a reference needs selected verses but no checked
    // translation.
    auswahlSammeln(&verse, &werke, &zusammenhaengend);
    if (verse.isEmpty())
        return {};
    const QString basis =
            QStringLiteral("%1 %2").arg(aktuellerBuchname(), stellenteilFuer(verse, zusammenhaengend));
    const int leitwerk = aktuellesReferenzWerk();
    if (datenbank) {
        for (const BibeltextWerkInfo& werk : datenbank->bibeltextWerkeLaden()) {
            if (werk.id == leitwerk && !werk.kuerzel.isEmpty())
                return QStringLiteral("%1, %2").arg(werk.kuerzel, basis);
        }
    }
    return basis;
}

void BibeltextNavigatorView::auswahlInZwischenablage(bool mitText) const
{
    const QString referenz = auswahlReferenz();
    // Only a selection without verses gives an empty reference, and then the clipboard keeps its
    // content.
    if (referenz.isEmpty())
        return;
    if (!mitText) {
        QGuiApplication::clipboard()->setText(referenz);
        return;
    }
    QList<QListWidgetItem*> gewaehlt = versListe->selectedItems();
    std::sort(gewaehlt.begin(), gewaehlt.end(), [this](QListWidgetItem* a, QListWidgetItem* b) {
        return versListe->row(a) < versListe->row(b);
    });
    QStringList stuecke;
    for (const QListWidgetItem* item : std::as_const(gewaehlt)) {
        // Verse rows read "number: text".
        const QString text = item->text();
        // Only the first separator is cut: "16: Er sprach: Ja" has it at index 2, so mid(4) keeps
        // "Er sprach: Ja" whole.
        const qsizetype trenner = text.indexOf(QLatin1String(": "));
        stuecke << (trenner >= 1 ? text.mid(trenner + 2) : text);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("%1\n\n%2").arg(stuecke.join(QLatin1Char(' ')), referenz));
}

QList<VersAnzeige> BibeltextNavigatorView::anzeigenErmitteln(QList<QString>* hinweise) const
{
    QList<AusgewaehlterVers> verse;
    QList<int> werke;
    bool zusammenhaengend = false;
    if (!datenbank || !auswahlSammeln(&verse, &werke, &zusammenhaengend))
        return {};
    QList<BibelAnzeige::GewaehlterVers> gewaehlt;
    for (const AusgewaehlterVers& v : std::as_const(verse))
        gewaehlt << BibelAnzeige::GewaehlterVers{v.koordinate, v.anzeigeVersnummer, v.anzeigeKapitelnummer};
    // The reference work is passed beside werke because it need not be among the checked
    // translations.
    return BibelAnzeige::ermitteln(*datenbank, aktuellesReferenzWerk(), werke, aktuellesBuch, aktuellerBuchname(),
                                   gewaehlt, zusammenhaengend, hinweise);
}

QList<VersAnzeige> BibeltextNavigatorView::bauchbindeAnzeigen()
{
    QList<QString> hinweise;
    const QList<VersAnzeige> bloecke = anzeigenErmitteln(&hinweise);
    zuordnungHinweisSetzen(hinweise);
    return bloecke;
}

// The hints are passed on before the check for blocks, so they reach the operator even when
// nothing can be shown.
bool BibeltextNavigatorView::liveAnzeigen()
{
    QList<QString> hinweise;
    const QList<VersAnzeige> bloecke = anzeigenErmitteln(&hinweise);
    zuordnungHinweisSetzen(hinweise);
    if (bloecke.isEmpty())
        return false;
    versListe->setFocus();
    // historieEintragen collects the selection anew for its jump target, so it must run while the
    // selection behind these blocks still stands, before receivers of the signal can change it.
    historieEintragen(bloecke);
    emit versLiveAnzeigenAngefordert(bloecke);
    return true;
}
