// The calendar tab's lists, rows and filters.
#include "calendar/kalendernavigatorview.h"

#include "app/datumstext.h"
#include "app/wanduhr.h"
#include "calendar/klartext.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/hinweistext.h"
#include "shell/skin.h"
#include "shell/tastenbelegung.h"

#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A start that is not a valid date-time sorts before every valid one.
bool frueherBeginn(const KalenderEreignisInfo& a, const KalenderEreignisInfo& b)
{
    // Two invalid starts give false in both directions and so count as equal, which keeps the
    // strict ordering std::stable_sort requires. Below this branch both values are known to be
    // valid.
    if (!a.startZeitpunkt.isValid() || !b.startZeitpunkt.isValid())
        return !a.startZeitpunkt.isValid() && b.startZeitpunkt.isValid();
    return a.startZeitpunkt < b.startZeitpunkt;
}

// Appointments with the same start keep the order they came in. In the undivided list this puts
// imported ones ahead of own ones, because ereignisseNeuLaden appends the own ones before sorting.
void nachBeginnSortieren(QList<KalenderEreignisInfo>& liste)
{
    std::stable_sort(liste.begin(), liste.end(), frueherBeginn);
}

// Case ignored for the order only; the names stay apart.
void ohneGrossKleinSortieren(QStringList& namen)
{
    // "Chor" and "chor" compare as equal here and keep their incoming order, so callers run a
    // case-sensitive std::sort first. The names come out of a QSet, which has no fixed order;
    // without that first sort two such names could swap places between reloads.
    std::stable_sort(namen.begin(), namen.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

} // namespace

// The database is used at once and must not be null. The widgets come first because the reload
// fills them, and the stored categories are read before the reload because it already filters by
// them. The reload then cuts aktiverKategorieFilter down to categories that occur, while
// kategorieAuswahl keeps all that was stored.
KalenderNavigatorView::KalenderNavigatorView(Database* datenbank_, QWidget* parent)
    : QWidget(parent)
    , datenbank(datenbank_)
{
    oberflaecheAufbauen();
    const QStringList gespeichert = datenbank->einstellungKalenderKategorieFilter();
    kategorieAuswahl = QSet<QString>(gespeichert.begin(), gespeichert.end());
    aktiverKategorieFilter = kategorieAuswahl;
    ereignisseNeuLaden();
    schaltflaechenAktualisieren();
}

void KalenderNavigatorView::oberflaecheAufbauen()
{
    ereignisListe = new QListWidget(this);
    ereignisListe->setObjectName(QStringLiteral("kalenderEreignisListe"));
    // Several rows can be marked at once here, while eigeneListe is left at the Qt default of a
    // single selected row.
    ereignisListe->setSelectionMode(QAbstractItemView::ExtendedSelection);

    neuKnopf = new QPushButton(tr("Neu..."), this);
    const QString taste =
        Tastenbelegung::fuerAnzeige(Tastenbelegung::sequenz(datenbank, QStringLiteral("eintrag_bearbeiten")));
    bearbeitenKnopf = new QPushButton(tr("Bearbeiten... (%1)").arg(taste), this);
    loeschenKnopf = new QPushButton(tr("Löschen"), this);
    importierenKnopf = new QPushButton(tr("Termine importieren..."), this);
    importierenKnopf->setToolTip(tr("Termindatei (.ics) aus einem anderen System einlesen"));
    alsEigenenKnopf = new QPushButton(tr("Als eigenen Termin übernehmen"), this);
    alsEigenenKnopf->setToolTip(tr("Legt von einem importierten Termin eine frei bearbeitbare Kopie an. Das "
                                   "Original bleibt bestehen und wird weiter aktualisiert."));

    eigeneListe = new QListWidget(this);
    eigeneListe->setAlternatingRowColors(true);

    listenTeiler = new QSplitter(Qt::Horizontal, this);
    // Keeps the handle from squeezing either list down to nothing.
    listenTeiler->setChildrenCollapsible(false);
    auto* linkerBereich = new QWidget(listenTeiler);
    importiertUeberschrift = new QLabel(linkerBereich);
    QFont fett = importiertUeberschrift->font();
    fett.setWeight(QFont::Bold);
    importiertUeberschrift->setFont(fett);
    auto* links = new QVBoxLayout(linkerBereich);
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(importiertUeberschrift);
    links->addWidget(ereignisListe, 1);

    eigeneBereich = new QWidget(listenTeiler);
    eigeneUeberschrift = new QLabel(eigeneBereich);
    eigeneUeberschrift->setFont(fett);
    auto* rechts = new QVBoxLayout(eigeneBereich);
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->addWidget(eigeneUeberschrift);
    rechts->addWidget(eigeneListe, 1);
    // The order of these two calls places ereignisListe on the left and the own appointments on
    // the right.
    listenTeiler->addWidget(linkerBereich);
    listenTeiler->addWidget(eigeneBereich);

    kategorieMenue = new QMenu(this);
    kategorieKnopf = new QToolButton(this);
    kategorieKnopf->setPopupMode(QToolButton::InstantPopup);
    kategorieKnopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    kategorieKnopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    kategorieKnopf->setMenu(kategorieMenue);
    quelleAuswahl = new QComboBox(this);
    uebersichtKnopf = new QPushButton(tr("Alle Termine zeigen"), this);
    termineZeigenKnopf = new QPushButton(tr("Termine zeigen"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Kalender"), this));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(neuKnopf);
    knoepfe->addWidget(bearbeitenKnopf);
    knoepfe->addWidget(loeschenKnopf);
    knoepfe->addWidget(alsEigenenKnopf);
    layout->addLayout(knoepfe);
    // The import shares the second row: five buttons in one row leave a
    // word or less each on a laptop screen.
    auto* anzeigen = new QHBoxLayout;
    anzeigen->addWidget(uebersichtKnopf);
    anzeigen->addWidget(termineZeigenKnopf);
    anzeigen->addWidget(importierenKnopf);
    layout->addLayout(anzeigen);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(tr("Kategorie:"), this));
    filter->addWidget(kategorieKnopf, 1);
    filter->addWidget(new QLabel(tr("Quelle:"), this));
    filter->addWidget(quelleAuswahl, 1);
    layout->addLayout(filter);
    layout->addWidget(Hinweistext::label(tr("Termin (Doppelklick zeigt live):"), this));
    layout->addWidget(listenTeiler, 1);

    connect(ereignisListe, &QListWidget::itemDoubleClicked, this, &KalenderNavigatorView::onDoppelklick);
    connect(eigeneListe, &QListWidget::itemDoubleClicked, this, &KalenderNavigatorView::onDoppelklick);
    // At most one of the two lists has a current row.
    connect(ereignisListe, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* neu) {
        // Clearing the other list fires its handler with a null item, and this check ends the
        // exchange there. If both lists kept a current row, aktuellerEintrag would return the one
        // from ereignisListe even after a click in eigeneListe.
        if (neu)
            eigeneListe->setCurrentItem(nullptr);
        schaltflaechenAktualisieren();
    });
    connect(eigeneListe, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* neu) {
        if (neu)
            ereignisListe->setCurrentItem(nullptr);
        schaltflaechenAktualisieren();
    });
    connect(neuKnopf, &QPushButton::clicked, this, &KalenderNavigatorView::onNeuErstellen);
    connect(bearbeitenKnopf, &QPushButton::clicked, this, &KalenderNavigatorView::onBearbeiten);
    connect(loeschenKnopf, &QPushButton::clicked, this, &KalenderNavigatorView::onLoeschen);
    connect(alsEigenenKnopf, &QPushButton::clicked, this, &KalenderNavigatorView::onAlsEigenenUebernehmen);
    connect(importierenKnopf, &QPushButton::clicked, this, &KalenderNavigatorView::onImportieren);
    connect(uebersichtKnopf, &QPushButton::clicked, this, &KalenderNavigatorView::onUebersichtAnzeigen);
    connect(termineZeigenKnopf, &QPushButton::clicked, this, &KalenderNavigatorView::onTermineZeigen);
    // The index is not passed on because the reload reads the new choice through quellfilter. This
    // connection is also why filterEintraegeAktualisieren blocks the signals of the choice while
    // refilling it: a changed index would start a second reload inside the first.
    connect(quelleAuswahl, &QComboBox::currentIndexChanged, this, [this] { ereignisseNeuLaden(); });
}

QListWidgetItem* KalenderNavigatorView::aktuellerEintrag() const
{
    if (QListWidgetItem* item = ereignisListe->currentItem())
        return item;
    return eigeneListe->currentItem();
}

void KalenderNavigatorView::schaltflaechenAktualisieren()
{
    QListWidgetItem* item = aktuellerEintrag();
    // False without a current row as well, so editing needs both checks below, while the copy
    // button can follow this value alone. Deleting is open to imported and own rows alike.
    const bool importiert = item && item->data(IMPORTIERT_ROLLE).toBool();
    bearbeitenKnopf->setEnabled(item && !importiert);
    bearbeitenKnopf->setToolTip(importiert ? tr("Importierte Termine werden im Quellsystem gepflegt und können hier "
                                                "nicht bearbeitet werden. Über \"Als eigenen Termin übernehmen\" "
                                                "lässt sich eine frei bearbeitbare Kopie anlegen.")
                                           : QString());
    loeschenKnopf->setEnabled(item != nullptr);
    alsEigenenKnopf->setEnabled(importiert);
    neuKnopf->setEnabled(true);
    importierenKnopf->setEnabled(true);
    uebersichtKnopf->setEnabled(true);
    termineZeigenKnopf->setEnabled(true);
}

QString KalenderNavigatorView::quellfilter() const
{
    // A choice without entries yields an invalid QVariant and so an empty string, the same as the
    // "alle" entry. The first reload therefore runs without a source filter.
    return quelleAuswahl->currentData().toString();
}

bool KalenderNavigatorView::passtZuFiltern(const KalenderEreignisInfo& t, const QString& quelle) const
{
    // An empty set means no category filter. As soon as one category is active, appointments
    // without a category drop out too, because filterEintraegeAktualisieren never lets an empty
    // name into the set.
    if (!aktiverKategorieFilter.isEmpty() && !aktiverKategorieFilter.contains(t.kategorie))
        return false;
    // Own appointments have an empty externeQuelle, so choosing any source hides them.
    return quelle.isEmpty() || quelle == t.externeQuelle;
}

bool KalenderNavigatorView::zeileWaehlen(QListWidget* liste, int id)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->data(Qt::UserRole).toInt() == id) {
            liste->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

void KalenderNavigatorView::ereignisseNeuLaden()
{
    // The id is read before clear() deletes the item it is stored in. -1 stands for no current row
    // and skips the search further down.
    QListWidgetItem* bisher = aktuellerEintrag();
    const int gemerkteId = bisher ? bisher->data(Qt::UserRole).toInt() : -1;

    // While the lists are emptied and refilled, the handlers for a changed current row must not
    // run, as they would act on half-filled lists.
    ereignisListe->blockSignals(true);
    eigeneListe->blockSignals(true);
    ereignisListe->clear();
    eigeneListe->clear();

    QString ladefehler;
    const QList<KalenderEreignisInfo> alle = datenbank->kalenderereignisseLaden(&ladefehler);
    const KalenderAnzeigeEinstellungen einstellungen = datenbank->kalenderEinstellungen();
    // Has to run before the source is read and the rows are filtered: it falls back to "alle" when
    // the chosen source no longer occurs, and it recomputes aktiverKategorieFilter. It gets the
    // unfiltered list, otherwise an active filter would remove the other categories and sources
    // from the choices.
    filterEintraegeAktualisieren(alle);

    const QString quelle = quellfilter();
    // Read once, so that all appointments are measured against the same moment. The comparison
    // below is strict: one that ends exactly now is still listed, and one that has begun but not
    // ended stays as well.
    const QDateTime jetzt = Wanduhr::jetzt();
    QList<KalenderEreignisInfo> importierte;
    QList<KalenderEreignisInfo> eigene;
    for (const KalenderEreignisInfo& t : alle) {
        // An end that cannot be read never hides an appointment here.
        if (einstellungen.listeVergangeneAusblenden && t.endeZeitpunkt.isValid() && t.endeZeitpunkt < jetzt)
            continue;
        if (!passtZuFiltern(t, quelle))
            continue;
        (t.externeQuelle.isEmpty() ? eigene : importierte).append(t);
    }

    // Undivided, all rows go into ereignisListe; eigeneListe stays empty and is hidden together
    // with its heading.
    const bool geteilt = einstellungen.listeZweiteilen;
    eigeneBereich->setVisible(geteilt);
    importiertUeberschrift->setVisible(geteilt);
    eigeneUeberschrift->setVisible(geteilt);
    if (geteilt) {
        nachBeginnSortieren(importierte);
        nachBeginnSortieren(eigene);
        importiertUeberschrift->setText(tr("Importierte Termine (%1)").arg(importierte.size()));
        eigeneUeberschrift->setText(tr("Eigene Termine (%1)").arg(eigene.size()));
        for (const KalenderEreignisInfo& t : std::as_const(importierte))
            eintragEinfuegen(ereignisListe, t, einstellungen);
        for (const KalenderEreignisInfo& t : std::as_const(eigene))
            eintragEinfuegen(eigeneListe, t, einstellungen);
    } else {
        importierte += eigene;
        nachBeginnSortieren(importierte);
        for (const KalenderEreignisInfo& t : std::as_const(importierte))
            eintragEinfuegen(ereignisListe, t, einstellungen);
    }
    // Signals are released before a row is chosen, so that setCurrentRow below reaches the
    // handlers that keep a current row in one list only.
    ereignisListe->blockSignals(false);
    eigeneListe->blockSignals(false);

    // Both lists are searched because an appointment can change sides: after a switch from two
    // lists to one, an own appointment turns up in ereignisListe. The second search runs only if
    // the first finds nothing.
    const bool gefunden =
        gemerkteId >= 0 && (zeileWaehlen(ereignisListe, gemerkteId) || zeileWaehlen(eigeneListe, gemerkteId));
    // The former row may have been deleted or filtered out, or there was none. The first row of
    // the first list that has any takes its place; with both lists empty nothing is current.
    if (!gefunden) {
        if (ereignisListe->count() > 0)
            ereignisListe->setCurrentRow(0);
        else if (eigeneListe->count() > 0)
            eigeneListe->setCurrentRow(0);
    }
    // The rows were refilled with signals blocked: without a row to make
    // current, nothing else brings the buttons up to date.
    schaltflaechenAktualisieren();
}

void KalenderNavigatorView::eintragEinfuegen(QListWidget* ziel, const KalenderEreignisInfo& t,
                                             const KalenderAnzeigeEinstellungen& e)
{
    // The date leads every row, whatever columns are set. The others follow in the order of
    // listeSpalten, and a name not known below adds nothing. With "uhrzeit,titel,ort", a start at
    // 18:30, the title "Probe" and no place, the row has three parts: the date, "18:30" and
    // "Probe".
    QStringList teile{Datumstext::datum(t.startZeitpunkt.date())};
    const QStringList spalten = e.listeSpalten.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& spalte : spalten) {
        if (spalte == QLatin1String("titel")) {
            teile << t.titel;
        } else if (spalte == QLatin1String("uhrzeit")) {
            teile << t.startZeitpunkt.time().toString(QStringLiteral("HH:mm"));
        } else if (spalte == QLatin1String("endzeit")) {
            // An invalid end still adds an empty part, so the separator for this column remains.
            // Place, category and source are left out altogether when empty.
            teile << (t.endeZeitpunkt.isValid() ? t.endeZeitpunkt.time().toString(QStringLiteral("HH:mm"))
                                                : QString());
        } else if (spalte == QLatin1String("ort")) {
            if (!t.ort.isEmpty())
                teile << t.ort;
        } else if (spalte == QLatin1String("kategorie")) {
            if (!t.kategorie.isEmpty())
                teile << t.kategorie;
        } else if (spalte == QLatin1String("quelle")) {
            if (!t.externeQuelle.isEmpty())
                teile << t.externeQuelle;
        }
    }
    // Created without a parent; addItem at the end hands the item to the list, which then owns it.
    // By that time id, import mark and colour are set, so the row never appears without them.
    auto* item = new QListWidgetItem(teile.join(QStringLiteral("  \u2014  ")));
    item->setData(Qt::UserRole, t.id);
    const bool importiert = !t.externeQuelle.isEmpty();
    item->setData(IMPORTIERT_ROLLE, importiert);
    if (importiert) {
        // The brush below holds only the colour value of the skin active at this moment, so the
        // name of the colour is stored on the row as well.
        item->setData(SKINFARBE_ROLLE, QStringLiteral("akzent"));
        item->setForeground(QBrush(SkinManager::aktiv().farbe(QStringLiteral("akzent"))));
        item->setToolTip(klartext::tooltip(
                tr("Aus dem Import \"%1\" – wird beim nächsten Import aktualisiert und kann deshalb nicht "
                   "bearbeitet werden.")
                        .arg(t.externeQuelle)));
    }
    ziel->addItem(item);
}

void KalenderNavigatorView::filterEintraegeAktualisieren(const QList<KalenderEreignisInfo>& alle)
{
    QSet<QString> kategorienMenge;
    QSet<QString> quellenMenge;
    for (const KalenderEreignisInfo& t : alle) {
        if (!t.kategorie.isEmpty())
            kategorienMenge.insert(t.kategorie);
        if (!t.externeQuelle.isEmpty())
            quellenMenge.insert(t.externeQuelle);
    }

    QStringList quellen(quellenMenge.begin(), quellenMenge.end());
    // The fixed order matters beyond display: the list is compared with the current entries
    // further down, and a varying order would look like a change and cause a needless refill.
    std::sort(quellen.begin(), quellen.end());
    ohneGrossKleinSortieren(quellen);
    // Must be read before clear(), which drops the current entry.
    const QString gemerkt = quellfilter();
    // The choice may be delivering its own index change right now: it is
    // refilled only when its entries really change.
    QStringList bisher;
    // Starts at 1 because entry 0 is "alle", which is not a source.
    for (int i = 1; i < quelleAuswahl->count(); ++i)
        bisher << quelleAuswahl->itemData(i).toString();
    const bool blockiert = quelleAuswahl->blockSignals(true);
    // The check for an empty choice covers the first call without any imported appointment: bisher
    // and quellen are then both empty and equal, yet "alle" still has to be added.
    if (quelleAuswahl->count() == 0 || bisher != quellen) {
        quelleAuswahl->clear();
        quelleAuswahl->addItem(tr("alle"), QString());
        for (const QString& q : std::as_const(quellen))
            quelleAuswahl->addItem(q, q);
    }
    // Stays 0, the "alle" entry, when the remembered source is gone. With sources A and B and B
    // remembered, the loop gives 2; once B no longer occurs, it gives 0 and the source filter is
    // off.
    int index = 0;
    for (int i = 1; i < quelleAuswahl->count(); ++i) {
        if (quelleAuswahl->itemData(i).toString() == gemerkt)
            index = i;
    }
    quelleAuswahl->setCurrentIndex(index);
    quelleAuswahl->blockSignals(blockiert);

    // With Chor and Probe chosen but only Chor and Jugend occurring, the active filter is Chor
    // alone. Probe stays in kategorieAuswahl and takes effect again once such an appointment
    // returns. If nothing chosen occurs, the set is empty and all categories are shown.
    aktiverKategorieFilter = kategorieAuswahl & kategorienMenge;

    QStringList kategorien(kategorienMenge.begin(), kategorienMenge.end());
    std::sort(kategorien.begin(), kategorien.end());
    ohneGrossKleinSortieren(kategorien);
    if (kategorien == kategorieListe) {
        for (QAction* a : kategorieMenue->actions()) {
            // Skips the separator and the entry that clears the selection.
            if (!a->isCheckable())
                continue;
            // Without the block, setChecked would fire toggled, and kategorieUmschalten would save
            // and reload again from inside this reload.
            const bool vorher = a->blockSignals(true);
            a->setChecked(aktiverKategorieFilter.contains(a->text()));
            a->blockSignals(vorher);
        }
    } else {
        kategorieListe = kategorien;
        // An entry may be delivering its toggle right now (the toggle
        // reloads, and the reload got here): the old entries go only once
        // control is back in the event loop.
        for (QAction* a : kategorieMenue->actions()) {
            // Taken out of the menu at once, so that old and new entries are never shown together,
            // although the objects live a little longer.
            kategorieMenue->removeAction(a);
            a->deleteLater();
        }
        for (const QString& k : std::as_const(kategorien)) {
            auto* eintrag = new QAction(k, kategorieMenue);
            eintrag->setCheckable(true);
            // Set before the connection is made, so that restoring a tick does not count as a
            // click by the operator.
            eintrag->setChecked(aktiverKategorieFilter.contains(k));
            connect(eintrag, &QAction::toggled, this, [this, k](bool an) { kategorieUmschalten(k, an); });
            kategorieMenue->addAction(eintrag);
        }
        if (!kategorien.isEmpty()) {
            kategorieMenue->addSeparator();
            auto* zuruecksetzen = new QAction(tr("Auswahl aufheben (alle zeigen)"), kategorieMenue);
            connect(zuruecksetzen, &QAction::triggered, this, &KalenderNavigatorView::kategorieFilterZuruecksetzen);
            kategorieMenue->addAction(zuruecksetzen);
        }
    }
    kategorieFilterBeschriftungAktualisieren();
}

void KalenderNavigatorView::kategorieUmschalten(const QString& kategorie, bool an)
{
    // Both sets change together: the active one serves the label, the other is what gets stored
    // and what the reload derives the active one from. Changing only the active set would be
    // undone by the next reload.
    if (an) {
        aktiverKategorieFilter.insert(kategorie);
        kategorieAuswahl.insert(kategorie);
    } else {
        aktiverKategorieFilter.remove(kategorie);
        kategorieAuswahl.remove(kategorie);
    }
    nachFilterwechsel();
}

void KalenderNavigatorView::kategorieFilterZuruecksetzen()
{
    aktiverKategorieFilter.clear();
    // This also drops chosen categories that no appointment has at present. They have no menu
    // entry, so they cannot be unticked one by one.
    kategorieAuswahl.clear();
    nachFilterwechsel();
}

void KalenderNavigatorView::nachFilterwechsel()
{
    // Storing happens on a change by the operator, not in the reload, so a category that merely
    // stops occurring is not lost from the setting. The reload also brings ticks and label into
    // line with the new filter.
    kategorieFilterSpeichern();
    kategorieFilterBeschriftungAktualisieren();
    ereignisseNeuLaden();
}

void KalenderNavigatorView::kategorieFilterSpeichern()
{
    // Sorted first, so that names equal but for case are stored in the
    // same order on every run.
    QStringList namen(kategorieAuswahl.begin(), kategorieAuswahl.end());
    std::sort(namen.begin(), namen.end());
    Fehlschlag fehler;
    // A failed write does not take the filter back: the choice in memory stays and the caller goes
    // on to reload.
    datenbank->schreibmeldung().ergebnis(datenbank->einstellungKalenderKategorieFilterSetzen(namen, &fehler),
                                         tr("Kategoriefilter"), fehler);
}

void KalenderNavigatorView::kategorieFilterBeschriftungAktualisieren()
{
    if (aktiverKategorieFilter.isEmpty()) {
        kategorieKnopf->setText(tr("alle"));
        // An empty style sheet removes the coloured frame left from an active filter.
        kategorieKnopf->setStyleSheet(QString());
        kategorieKnopf->setToolTip(tr("Kein Kategorienfilter - alle Termine werden gezeigt."));
        return;
    }
    QStringList namen(aktiverKategorieFilter.begin(), aktiverKategorieFilter.end());
    std::sort(namen.begin(), namen.end());
    ohneGrossKleinSortieren(namen);
    const QString liste = namen.join(QStringLiteral(", "));
    // Up to two names are written out, such as "Chor, Probe"; from three on the button shows only
    // the number, and the tooltip carries the full list.
    kategorieKnopf->setText(namen.size() <= 2 ? liste : tr("%1 Kategorien").arg(namen.size()));

    // The colour of the skin the operator chose, which need not be the one
    // loaded right now.
    const QString skinId = SkinManager::gueltigeId(datenbank->einstellungErscheinungsbild());
    Skin skin = SkinManager::aktiv();
    // Another skin is loaded only when the chosen one is not the active one. A result with an
    // empty id counts as not loaded, and the active skin's colour is used instead.
    if (skinId != skin.id) {
        const Skin geladen = SkinManager::laden(skinId);
        if (!geladen.id.isEmpty())
            skin = geladen;
    }
    // Gives the form "#RRGGBB" without an alpha part. The single arg() fills both places marked
    // %1, so text and border share the colour.
    const QString farbe = skin.farbe(QStringLiteral("live")).name(QColor::HexRgb).toUpper();
    kategorieKnopf->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: bold; border: 2px solid %1; "
                                                 "border-radius: 3px; padding: 2px 6px; }")
                                          .arg(farbe));
    kategorieKnopf->setToolTip(klartext::tooltip(
            tr("Filter aktiv: nur Termine dieser Kategorien werden gezeigt (%1). Über das Menü \"Auswahl aufheben\" "
               "zeigt wieder alle.")
                    .arg(liste)));
}
