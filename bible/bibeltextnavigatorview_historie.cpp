// What the Bible tab showed live during this run, newest first, to show it
// again with a double click. Kept in memory only.
#include "bible/bibeltextnavigatorview.h"

#include "bible/stellenangabe.h"
#include "database/database.h"

#include <QListWidget>
#include <QStringList>

namespace {

constexpr int hoechstensEintraege = 50;

} // namespace

QString BibeltextNavigatorView::historieEintragBeschriften(const QList<VersAnzeige>& anzeigen,
                                                          Stellenangabe::Schreibweise schreibweise)
{
    if (anzeigen.isEmpty())
        return {};
    QStringList kuerzel;
    for (const VersAnzeige& block : anzeigen)
        kuerzel << (block.werkKuerzel.isEmpty() ? QStringLiteral("?") : block.werkKuerzel);
    const VersAnzeige& erster = anzeigen.first();
    return QStringLiteral("%1, %2 %3")
            .arg(kuerzel.join(QLatin1Char('+')), erster.buchname, Stellenangabe::fuerBlock(erster, schreibweise));
}

void BibeltextNavigatorView::historieEintragen(const QList<VersAnzeige>& anzeigen)
{
    if (anzeigen.isEmpty())
        return;
    QList<AusgewaehlterVers> verse;
    QList<int> werke;
    auswahlSammeln(&verse, &werke, nullptr);
    HistorieEintrag eintrag;
    eintrag.anzeigen = anzeigen;
    eintrag.werkId = werke.value(0, -1);
    if (!verse.isEmpty())
        eintrag.koordinate = verse.first().koordinate;
    historie.prepend(eintrag);
    historieListe->insertItem(0, historieEintragBeschriften(
            anzeigen, Stellenangabe::schreibweiseFuer(datenbank ? datenbank->einstellungSprache() : QString())));
    while (historie.size() > hoechstensEintraege) {
        historie.removeLast();
        delete historieListe->takeItem(historieListe->count() - 1);
    }
}

void BibeltextNavigatorView::onHistorieDoppelklick(QListWidgetItem* item)
{
    const int zeile = item ? historieListe->row(item) : -1;
    if (zeile < 0 || zeile >= historie.size())
        return;
    // A copy: the jump rebuilds lists and must not reach into the entry.
    const HistorieEintrag eintrag = historie.at(zeile);
    werkUndPositionSpringen(eintrag.werkId, eintrag.koordinate.buchnummer, eintrag.koordinate.kapitelnummer,
                            eintrag.koordinate.versnummer);
    versListe->setFocus();
    // Shown as it was then, even where texts or abbreviations changed since.
    emit versLiveAnzeigenAngefordert(eintrag.anzeigen);
}

void BibeltextNavigatorView::onHistorieLeeren()
{
    historie.clear();
    historieListe->clear();
}
