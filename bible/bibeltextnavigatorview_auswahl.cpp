// What the Bible tab does with the selected verses: collect them, form the
// display blocks of the checked translations and show them live.
#include "bible/bibeltextnavigatorview.h"

#include "bible/bibelanzeige.h"
#include "bible/stellenangabe.h"
#include "database/database.h"

#include <QListWidget>

#include <algorithm>

namespace {

QString buchnameVon(const QListWidget* buchListe)
{
    const QListWidgetItem* item = buchListe ? buchListe->currentItem() : nullptr;
    return item ? item->text() : QString();
}

} // namespace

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
    std::sort(zeilen.begin(), zeilen.end());
    for (const int zeile : std::as_const(zeilen)) {
        const QListWidgetItem* item = versListe->item(zeile);
        AusgewaehlterVers v;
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
        for (int i = 1; i < zeilen.size() && lueckenlos; ++i)
            lueckenlos = verszeileAb(zeilen.at(i - 1) + 1, 1) == zeilen.at(i);
        *zusammenhaengend = lueckenlos;
    }
    if (!verse->isEmpty() && aktuellesBuch > 0) {
        const int leitwerk = aktuellesReferenzWerk();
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

QString BibeltextNavigatorView::stellenteilFuer(const QList<AusgewaehlterVers>& verse, bool zusammenhaengend) const
{
    QList<Stellenangabe::Stelle> stellen;
    for (const AusgewaehlterVers& v : verse) {
        Stellenangabe::Stelle s;
        s.kapitel = v.anzeigeKapitelnummer;
        s.vers = v.anzeigeVersnummer;
        stellen << s;
    }
    return Stellenangabe::kapitelUndVerse(stellen, zusammenhaengend);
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
    return BibelAnzeige::ermitteln(*datenbank, aktuellesReferenzWerk(), werke, aktuellesBuch, buchnameVon(buchListe),
                                   gewaehlt, zusammenhaengend, hinweise);
}

QList<VersAnzeige> BibeltextNavigatorView::bauchbindeAnzeigen() const
{
    return anzeigenErmitteln(nullptr);
}

void BibeltextNavigatorView::liveAnzeigen()
{
    QList<QString> hinweise;
    const QList<VersAnzeige> bloecke = anzeigenErmitteln(&hinweise);
    zuordnungHinweisSetzen(hinweise);
    if (bloecke.isEmpty())
        return;
    versListe->setFocus();
    historieEintragen(bloecke);
    emit versLiveAnzeigenAngefordert(bloecke);
}
