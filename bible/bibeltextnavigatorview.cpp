/*
 * Builds the Bible tab's widgets, wires their signals and keeps the translation box, the book
 * list, the tick list and the stored choice of translations in step. werkeNeuLaden refills them
 * from the catalogue in a fixed order: first the leading translation, then labels, books and
 * ticks, since those steps read the leading work back from the box. Signals are blocked during
 * such refills, so that half-filled lists neither navigate nor write settings. A change of the
 * leading translation or of the display mode first notes an anchor verse, then rebuilds the lists
 * and returns to it through positionWiederherstellen.
 */
#include "bible/bibeltextnavigatorview.h"

#include "bible/buchnamen.h"
#include "bible/stellenangabe.h"
#include "bible/versumbruchzeichner.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/mediaobject.h"
#include "shell/hinweistext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

// Measures the texts present at the moment of the call with the list's own font, so call it after
// filling the list and again when texts or font change.
int breiteFuerListeninhalt(QListWidget* liste, int minimum, int zugabe)
{
    if (!liste)
        return minimum;
    const QFontMetrics metrik(liste->font());
    int breiteste = 0;
    for (int i = 0; i < liste->count(); ++i)
        breiteste = std::max(breiteste, metrik.horizontalAdvance(liste->item(i)->text()));
    // A widest text of 80 pixels with zugabe 24 and minimum 90 gives 104; a widest text of 40
    // gives only 64, so the minimum of 90 is returned.
    return std::max(minimum, breiteste + zugabe);
}

namespace {

// Shared by the translation box and the tick list, so that a work reads the same in both. Without
// an abbreviation the title stands alone instead of being followed by empty brackets.
QString werkBeschriftung(const BibeltextWerkInfo& werk)
{
    return werk.kuerzel.isEmpty() ? werk.titel
                                  : BibeltextNavigatorView::tr("%1 (%2)").arg(werk.titel, werk.kuerzel);
}

} // namespace

// The widgets are created first, then connected, and the lists are filled last, because the slots
// that a fill can trigger reach into nearly all of them. datenbank may be null: the strip setting
// then defaults to on and the translation lists stay empty.
BibeltextNavigatorView::BibeltextNavigatorView(Database* datenbank, QWidget* parent)
    : QWidget(parent), datenbank(datenbank)
{
    buchLabel = new QLabel(tr("Buch"), this);
    kapitelLabel = new QLabel(tr("Kapitel"), this);
    versLabel = new QLabel(tr("Vers"), this);
    referenzWerkAuswahl = new QComboBox(this);
    schnellsucheFeld = new QLineEdit(this);
    // The example follows the leading translation (navigationslabelsAktualisieren).
    volltextFeld = new QLineEdit(this);
    volltextFeld->setPlaceholderText(tr("Freitext im Bibeltext suchen..."));
    // A narrow field cuts its hint; the tool tip holds it whole.
    volltextFeld->setToolTip(volltextFeld->placeholderText());
    schnellsucheMeldung = new QLabel(this);
    schnellsucheMeldung->setObjectName(QStringLiteral("schnellsucheMeldung"));
    schnellsucheMeldung->setWordWrap(true);
    // The message may repeat what was typed.
    schnellsucheMeldung->setTextFormat(Qt::PlainText);
    schnellsucheMeldung->setProperty("hinweis", true);
    schnellsucheMeldung->hide();
    suchergebnisListe = new QListWidget(this);
    suchergebnisListe->setObjectName(QStringLiteral("versSuchergebnisListe"));
    suchergebnisListe->hide();
    suchergebnisLabel = new QLabel(tr("Suchergebnisse:"), this);
    suchergebnisLabel->hide();
    zuordnungHinweis = new QLabel(this);
    zuordnungHinweis->setObjectName(QStringLiteral("zuordnungHinweis"));
    zuordnungHinweis->setWordWrap(true);
    // Titles and abbreviations come from imported files.
    zuordnungHinweis->setTextFormat(Qt::PlainText);
    zuordnungHinweis->hide();
    sucheZuruecksetzenKnopf = new QPushButton(tr("Suche zurücksetzen"), this);
    sucheZuruecksetzenKnopf->hide();
    inAllenUebersetzungenSuchen = new QCheckBox(tr("In allen Übersetzungen suchen"), this);
    buchListe = new QListWidget(this);
    buchListe->setObjectName(QStringLiteral("buchListe"));
    kapitelListe = new QListWidget(this);
    kapitelListe->setObjectName(QStringLiteral("kapitelListe"));
    versListe = new QListWidget(this);
    versListe->setObjectName(QStringLiteral("versListe"));
    uebersetzungsListe = new QListWidget(this);
    uebersetzungsListe->setObjectName(QStringLiteral("uebersetzungsListe"));
    uebersetzungsListe->setSelectionMode(QAbstractItemView::NoSelection);
    uebersetzungsListe->setContextMenuPolicy(Qt::CustomContextMenu);
    historieListe = new QListWidget(this);
    historieListe->setObjectName(QStringLiteral("historieListe"));
    historieListe->setMaximumHeight(100);
    historieListe->setSelectionMode(QAbstractItemView::NoSelection);
    auto* goldenerVersKnopf = new QPushButton(tr("Als Goldenen Vers übernehmen"), this);
    goldenerVersKnopf->setToolTip(
            tr("Schickt die ausgewählten Verse in das Modul \"Goldener Vers\" zum Auswendiglernen."));
    auto* historieLeerenKnopf = new QPushButton(tr("Historie leeren"), this);

    // Connected before the first fill, so a row or index changed by code runs the same slots as a
    // click; code that must not navigate has to block the signals.
    connect(referenzWerkAuswahl, &QComboBox::currentIndexChanged, this,
            &BibeltextNavigatorView::onReferenzWerkGewechselt);
    connect(buchListe, &QListWidget::currentRowChanged, this, &BibeltextNavigatorView::onBuchGewechselt);
    connect(kapitelListe, &QListWidget::currentRowChanged, this, &BibeltextNavigatorView::onKapitelGewechselt);

    versListe->setItemDelegate(new VersUmbruchZeichner(versListe));
    versListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Long verses wrap, so rows differ in height. Uniform item sizes would give each row the same
    // height, and with the horizontal bar off a text that did not wrap could not be scrolled into
    // view.
    versListe->setWordWrap(true);
    versListe->setTextElideMode(Qt::ElideNone);
    versListe->setUniformItemSizes(false);
    versListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    versListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // A copy of the setting, compared again in darstellungsartAktualisieren; a changed setting has
    // no effect on the list until that method is called.
    kapitelstreifen = datenbank ? datenbank->einstellungBibelKapitelstreifen() : true;
    // valueChanged is sent for scrolling by code as well as by the operator, so the slot also runs
    // while verses are being jumped to.
    connect(versListe->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int) { onVersListeGescrollt(); });
    // itemChanged of this list has two receivers, this slot and versauswahlGeaendert below. Qt
    // calls them in the order of connection, so the new ticks are stored before a listener of
    // versauswahlGeaendert reacts to them.
    connect(uebersetzungsListe, &QListWidget::itemChanged, this,
            &BibeltextNavigatorView::onUebersetzungsAuswahlGeaendert);
    connect(versListe, &QListWidget::itemSelectionChanged, this, &BibeltextNavigatorView::versauswahlGeaendert);
    connect(uebersetzungsListe, &QListWidget::itemChanged, this, &BibeltextNavigatorView::versauswahlGeaendert);

    // Reference field, full-text search, history and translation menu.
    schnellsucheFeld->setObjectName(QStringLiteral("schnellsucheFeld"));
    volltextFeld->setObjectName(QStringLiteral("volltextFeld"));
    inAllenUebersetzungenSuchen->setObjectName(QStringLiteral("inAllenUebersetzungenSuchen"));
    sucheZuruecksetzenKnopf->setObjectName(QStringLiteral("sucheZuruecksetzenKnopf"));
    suchergebnisLabel->setObjectName(QStringLiteral("suchergebnisLabel"));
    historieLeerenKnopf->setObjectName(QStringLiteral("historieLeerenKnopf"));
    connect(schnellsucheFeld, &QLineEdit::returnPressed, this, &BibeltextNavigatorView::onSchnellsucheAusgefuehrt);
    // textEdited comes from typing only and not from setText, so the message goes with the
    // operator's next keystroke but stays when code writes into the field.
    connect(schnellsucheFeld, &QLineEdit::textEdited, this, [this] { schnellsucheMeldungSetzen(QString()); });
    connect(volltextFeld, &QLineEdit::returnPressed, this, &BibeltextNavigatorView::onVolltextsucheAusgefuehrt);
    // Changing the scope repeats the search at once, so the hits match the check box again; a
    // blank field has nothing to repeat.
    connect(inAllenUebersetzungenSuchen, &QCheckBox::toggled, this, [this] {
        if (!volltextFeld->text().trimmed().isEmpty())
            onVolltextsucheAusgefuehrt();
    });
    connect(suchergebnisListe, &QListWidget::itemDoubleClicked, this,
            &BibeltextNavigatorView::onSuchergebnisDoppelklick);
    connect(sucheZuruecksetzenKnopf, &QPushButton::clicked, this, &BibeltextNavigatorView::onSucheZuruecksetzen);
    connect(historieListe, &QListWidget::itemDoubleClicked, this, &BibeltextNavigatorView::onHistorieDoppelklick);
    connect(historieLeerenKnopf, &QPushButton::clicked, this, &BibeltextNavigatorView::onHistorieLeeren);
    connect(uebersetzungsListe, &QWidget::customContextMenuRequested, this,
            &BibeltextNavigatorView::onUebersetzungKontextmenue);
    // Selection actions, verse menu and keys.
    versListe->installEventFilter(this);
    connect(versListe, &QListWidget::itemDoubleClicked, this, &BibeltextNavigatorView::onVersDoppelklick);
    connect(versListe, &QListWidget::customContextMenuRequested, this, &BibeltextNavigatorView::onVersKontextmenue);
    connect(goldenerVersKnopf, &QPushButton::clicked, this, &BibeltextNavigatorView::alsGoldenenVersUebernehmen);

    auto* layout = new QVBoxLayout;
    auto* suchzeile = new QHBoxLayout;
    suchzeile->addWidget(new QLabel(tr("Bibeltext"), this));
    suchzeile->addWidget(schnellsucheFeld, 1);
    suchzeile->addWidget(volltextFeld, 1);
    suchzeile->addWidget(inAllenUebersetzungenSuchen);
    layout->addLayout(suchzeile);
    layout->addWidget(schnellsucheMeldung);
    auto* werkzeile = new QHBoxLayout;
    werkzeile->addWidget(new QLabel(tr("Operator Bibel:"), this));
    werkzeile->addWidget(referenzWerkAuswahl, 1);
    layout->addLayout(werkzeile);
    auto* ergebniszeile = new QHBoxLayout;
    ergebniszeile->addWidget(suchergebnisLabel);
    ergebniszeile->addWidget(sucheZuruecksetzenKnopf);
    ergebniszeile->addStretch();
    layout->addLayout(ergebniszeile);
    // While hits are shown they share the height with the navigation and
    // keep at least six rows; the history gives way to two rows for them. A
    // laptop screen left four rows to a fixed strip of hits.
    layout->addWidget(suchergebnisListe, 1);
    // Converts a number of text rows to a widget height, with 2 pixels of room per row and the
    // frame on both sides. At a line spacing of 16 and a frame of 1, six rows take 6 * 18 + 2 =
    // 110 pixels.
    const auto zeilenHoehe = [](const QListWidget* liste, int zeilen) {
        return zeilen * (liste->fontMetrics().lineSpacing() + 2) + 2 * liste->frameWidth();
    };
    suchergebnisListe->setMinimumHeight(zeilenHoehe(suchergebnisListe, 6));
    historieListe->setMinimumHeight(zeilenHoehe(historieListe, 2));

    auto* navigation = new QHBoxLayout;
    auto* buchSpalte = new QVBoxLayout;
    buchSpalte->addWidget(buchLabel);
    buchSpalte->addWidget(buchListe, 1);
    navigation->addLayout(buchSpalte);
    auto* kapitelSpalte = new QVBoxLayout;
    kapitelSpalte->addWidget(kapitelLabel);
    kapitelSpalte->addWidget(kapitelListe, 1);
    navigation->addLayout(kapitelSpalte);
    auto* versSpalte = new QVBoxLayout;
    auto* versKopf = new QHBoxLayout;
    versKopf->addWidget(versLabel);
    versKopf->addWidget(Hinweistext::label(tr("(◀ ▶ zum Blättern)"), this));
    versKopf->addStretch();
    versSpalte->addLayout(versKopf);
    versSpalte->addWidget(versListe, 1);
    versSpalte->addWidget(zuordnungHinweis);
    navigation->addLayout(versSpalte, 1);
    layout->addLayout(navigation, 1);

    layout->addWidget(goldenerVersKnopf);
    auto* historieKopf = new QHBoxLayout;
    historieKopf->addWidget(new QLabel(tr("Historie (diese Sitzung):"), this));
    historieKopf->addWidget(historieLeerenKnopf);
    historieKopf->addStretch();
    layout->addLayout(historieKopf);
    layout->addWidget(historieListe);
    layout->addWidget(new QLabel(tr("Übersetzungen für Anzeige:"), this));
    layout->addWidget(uebersetzungsListe);
    setLayout(layout);

    werkeNeuLaden();
}

BibeltextNavigatorView::~BibeltextNavigatorView() = default;

// Only passes the request on: the receiver of the signal ends the display, and the selection in
// the tab is left as it is.
void BibeltextNavigatorView::stopAnzeige()
{
    emit versStopAngefordert();
}

// Gives the database id kept as item data, not the position in the box. The value is -1 while the
// box has no current entry, and callers test for that.
int BibeltextNavigatorView::aktuellesReferenzWerk() const
{
    const int index = referenzWerkAuswahl->currentIndex();
    return index < 0 ? -1 : referenzWerkAuswahl->itemData(index).toInt();
}

// Asks the database on each call, so no copy here can go stale after an abbreviation is edited. A
// work without an abbreviation is named by its title; an unknown id or a null database gives an
// empty string.
QString BibeltextNavigatorView::kuerzelFuerWerk(int werkId) const
{
    if (!datenbank)
        return {};
    for (const BibeltextWerkInfo& werk : datenbank->bibeltextWerkeLaden()) {
        if (werk.id == werkId)
            return werk.kuerzel.isEmpty() ? werk.titel : werk.kuerzel;
    }
    return {};
}

// The order of `werke` decides, not that of the stored ids: with works 3, 5, 7 and stored ids 7, 5
// the result is 5. Stored ids of works that are no longer in the list match nothing.
int BibeltextNavigatorView::ersterGezeigterWerk(const QList<BibeltextWerkInfo>& werke) const
{
    const QList<int> aktiv = datenbank ? datenbank->einstellungBibeltextAktiveParallelwerke() : QList<int>();
    for (const BibeltextWerkInfo& werk : werke) {
        if (aktiv.contains(werk.id))
            return werk.id;
    }
    return -1;
}

// The leading work is carried over by id, because its position in the box can shift when works are
// added or deleted. The book and chapter are not kept: the reload ends at the first book.
void BibeltextNavigatorView::werkeNeuLaden()
{
    const QList<BibeltextWerkInfo> werke = datenbank ? datenbank->bibeltextWerkeLaden() : QList<BibeltextWerkInfo>();
    // Must be read before clear() empties the box; afterwards the old choice would be lost.
    int bisher = aktuellesReferenzWerk();
    // At a start the operator's translation is the first of those chosen
    // for display: the first work of the catalogue would put another
    // language on the projector.
    if (bisher < 0)
        bisher = ersterGezeigterWerk(werke);
    // With signals on, clear() and the first addItem would both report a new index and rebuild the
    // lists from a box that is only partly filled.
    referenzWerkAuswahl->blockSignals(true);
    referenzWerkAuswahl->clear();
    // Stays 0 when the earlier work is no longer in the catalogue, so the first work takes its
    // place.
    int waehlen = 0;
    for (const BibeltextWerkInfo& werk : werke) {
        if (werk.id == bisher)
            waehlen = referenzWerkAuswahl->count();
        referenzWerkAuswahl->addItem(werkBeschriftung(werk), werk.id);
    }
    referenzWerkAuswahl->blockSignals(false);
    // The first addItem has already made index 0 current, so this call reports a change only for a
    // later index, which then runs onReferenzWerkGewechselt. The explicit reloads below are needed
    // for index 0 and for an empty box, where no signal comes.
    if (referenzWerkAuswahl->count() > 0)
        referenzWerkAuswahl->setCurrentIndex(waehlen);
    navigationslabelsAktualisieren();
    buecherNeuLaden();
    uebersetzungslisteNeuLaden();
}

void BibeltextNavigatorView::buecherNeuLaden()
{
    buchListeFuellen(aktuellesReferenzWerk());
    if (buchListe->count() > 0)
        buchListe->setCurrentRow(0);
    // Needed for a work without books: no row is set then and no signal arrives, and the chapters
    // of the previous work would otherwise remain.
    kapitelNeuLaden();
}

// Has to run after each change of the leading translation, because the example in the reference
// field depends on the books that translation holds.
void BibeltextNavigatorView::navigationslabelsAktualisieren()
{
    // The operator's words, whatever language the leading translation is in.
    buchLabel->setText(tr("Buch"));
    kapitelLabel->setText(tr("Kapitel"));
    versLabel->setText(tr("Vers"));
    // The example is written as the interface writes references, the
    // book's name too; the field finds a book by that name as well.
    schnellsucheFeld->setPlaceholderText(tr("z. B. %1").arg(stellenbeispiel()));
    schnellsucheFeld->setToolTip(schnellsucheFeld->placeholderText());
}

// Looks for John by its standard number and falls back to chapter 1, verse 1 of the first book. A
// missing database or leading work yields an empty book list and a default notation, not an error.
QString BibeltextNavigatorView::stellenbeispiel() const
{
    const int werk = aktuellesReferenzWerk();
    const QList<BuchInfo> buecher = werk >= 0 && datenbank ? datenbank->buecherLaden(werk) : QList<BuchInfo>();
    // Book, chapter and verse are written as the interface writes
    // references everywhere else; the field finds the book by the
    // interface's name as well as by the translation's own.
    const Stellenangabe::Schreibweise schreibweise =
            Stellenangabe::schreibweiseFuer(datenbank ? datenbank->einstellungSprache() : QString());
    // Wraps the single position in a list, as kapitelUndVerse expects; in the comma notation
    // Johannes, 3 and 16 become "Johannes 3,16".
    const auto stelle = [schreibweise](const QString& buch, int kapitel, int vers) {
        return QStringLiteral("%1 %2").arg(buch, Stellenangabe::kapitelUndVerse({{kapitel, vers}}, true, schreibweise));
    };
    // Compared with standardBuchnummer, so John is found whatever the translation calls the book.
    constexpr int johannes = 43;
    const bool mitJohannes = std::any_of(buecher.cbegin(), buecher.cend(),
                                         [](const BuchInfo& buch) { return buch.standardBuchnummer == johannes; });
    // A translation without John: its first book, by its own name where
    // the interface has none for it.
    if (!mitJohannes && !buecher.isEmpty()) {
        const BuchInfo& erstes = buecher.first();
        // The interface names are looked up only for numbers 1 to 66; a first book numbered 67 is
        // shown under the name stored with it.
        const bool standard = erstes.standardBuchnummer >= 1 && erstes.standardBuchnummer <= 66;
        return stelle(standard ? buchnameDerOberflaeche(erstes.standardBuchnummer) : erstes.name, 1, 1);
    }
    // Also reached when no books are loaded, so the field has an example even before a translation
    // exists.
    return stelle(buchnameDerOberflaeche(johannes), 3, 16);
}

// Shows the stored choice without writing it. The tick set on the leading work by itself exists
// only in this list until the operator changes a tick; then onUebersetzungsAuswahlGeaendert stores
// the ticks as they stand.
void BibeltextNavigatorView::uebersetzungslisteNeuLaden()
{
    // Each setCheckState below can send itemChanged, and the slot would then store a half-built
    // list over the operator's choice. The earlier state is kept and put back at the end, so a
    // caller that had already blocked the signals stays blocked.
    const bool vorher = uebersetzungsListe->blockSignals(true);
    uebersetzungsListe->clear();
    const QList<BibeltextWerkInfo> werke = datenbank ? datenbank->bibeltextWerkeLaden() : QList<BibeltextWerkInfo>();
    const QList<int> aktiv = datenbank ? datenbank->einstellungBibeltextAktiveParallelwerke() : QList<int>();
    const int leitwerk = aktuellesReferenzWerk();
    // The stored ticks are the operator's choice and stand as stored; the
    // leading work is ticked by itself only while none of them is left (a
    // first start, their translations deleted), so that a display is never
    // empty.
    const bool gewaehlt = ersterGezeigterWerk(werke) >= 0;
    for (const BibeltextWerkInfo& werk : werke) {
        auto* item = new QListWidgetItem(werkBeschriftung(werk), uebersetzungsListe);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The id travels with the row; onUebersetzungsAuswahlGeaendert reads it back from here to
        // store the ticks.
        item->setData(Qt::UserRole, werk.id);
        // With works 4 and 5 and stored ids 4 and 9, only 4 is ticked, even if 5 leads. With 9
        // alone stored, none of the works matches and the leading one is ticked.
        const bool an = gewaehlt ? aktiv.contains(werk.id) : werk.id == leitwerk;
        item->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    }
    // An empty list has no row to measure, so its row height is estimated from the font.
    const int zeilenhoehe = uebersetzungsListe->count() > 0 ? uebersetzungsListe->sizeHintForRow(0)
                                                             : QFontMetrics(uebersetzungsListe->font()).height() + 8;
    // Lets the list grow with its rows: four rows of 20 pixels and a frame of 1 give 2 + 80 + 4 =
    // 86. An empty list keeps the room of one row.
    uebersetzungsListe->setMaximumHeight(2 * uebersetzungsListe->frameWidth()
                                         + zeilenhoehe * std::max(1, uebersetzungsListe->count()) + 4);
    uebersetzungsListe->blockSignals(vorher);
}

// Reads all rows anew instead of applying the one change, so the stored ids follow the row order
// and cannot drift from the list. Unticking the last row stores an empty choice; the next refill
// then ticks the leading work.
void BibeltextNavigatorView::onUebersetzungsAuswahlGeaendert(QListWidgetItem*)
{
    QList<int> ids;
    for (int i = 0; i < uebersetzungsListe->count(); ++i) {
        const QListWidgetItem* item = uebersetzungsListe->item(i);
        if (item->checkState() == Qt::Checked)
            ids.append(item->data(Qt::UserRole).toInt());
    }
    Fehlschlag fehler;
    if (datenbank)
        datenbank->schreibmeldung().ergebnis(datenbank->einstellungBibeltextAktiveParallelwerkeSetzen(ids, &fehler),
                                             tr("Gewählte Übersetzungen"), fehler);
}

// Searches from the top, so of several selected verses the first in row order is the anchor, not
// the one clicked last. Chapter rows can be selected too but name no verse and are passed over.
QListWidgetItem* BibeltextNavigatorView::ankerVers(bool* ausgewaehlt) const
{
    *ausgewaehlt = false;
    for (int i = 0; i < versListe->count(); ++i) {
        QListWidgetItem* item = versListe->item(i);
        if (item->isSelected() && istVerszeile(item)) {
            *ausgewaehlt = true;
            return item;
        }
    }
    if (versListe->count() == 0)
        return nullptr;
    QListWidgetItem* oben = obersteZeile();
    // The topmost visible row may be a chapter row, so the search runs downwards from it: with a
    // chapter row at 12 and a verse at 13 the anchor is row 13. Without a topmost row it starts at
    // row 0.
    const int zeile = verszeileAb(oben ? versListe->row(oben) : 0, 1);
    return zeile >= 0 ? versListe->item(zeile) : nullptr;
}

// Runs while the verse list still holds the rows of the previous translation, which is why the
// anchor can be read from it here and must be read before anything is rebuilt.
void BibeltextNavigatorView::onReferenzWerkGewechselt(int)
{
    const int buch = aktuellesBuch;
    bool ausgewaehlt = false;
    const QListWidgetItem* anker = ankerVers(&ausgewaehlt);
    // Chapter and verse are copied as numbers, because the rebuild replaces the rows and the
    // anchor pointer must not be used after it. 0 stands for no position.
    int kapitel = anker ? anker->data(KapitelRolle).toInt() : 0;
    // Without a selection the topmost visible verse only names the chapter;
    // selecting a verse the operator never chose would send it live by mistake.
    int vers = anker && ausgewaehlt ? anker->data(VersRolle).toInt() : 0;
    navigationslabelsAktualisieren();
    positionWiederherstellen(buch, kapitel, vers);
}

QString BibeltextNavigatorView::zuordnungHinweisText() const
{
    return zuordnungHinweis ? zuordnungHinweis->text() : QString();
}

// Expects the names of the translations left out. A first entry that starts with the character
// U+0001 marks the other case: that one work counts differently and all parallel translations are
// left out because of it.
void BibeltextNavigatorView::zuordnungHinweisSetzen(const QStringList& namen)
{
    if (!zuordnungHinweis)
        return;
    if (namen.isEmpty()) {
        // The text is cleared as well as hidden, since zuordnungHinweisText returns the label's
        // text whether or not it is visible.
        zuordnungHinweis->clear();
        zuordnungHinweis->hide();
        return;
    }
    if (namen.first().startsWith(QChar(0x0001))) {
        // Only the first entry is named, and mid(1) drops the marker character so that it does not
        // appear in the sentence.
        zuordnungHinweis->setText(tr("Hinweis: %1 zählt an dieser Stelle anders – die Parallelübersetzungen werden "
                                     "hier nicht gezeigt, ein falscher Vers wäre schlimmer als keiner.")
                                          .arg(namen.first().mid(1)));
    } else {
        zuordnungHinweis->setText(tr("Hinweis: %1 zählt an dieser Stelle anders und wird deshalb nicht gezeigt – "
                                     "ein falscher Vers wäre schlimmer als keiner.")
                                          .arg(namen.join(tr(", "))));
    }
    zuordnungHinweis->show();
}

// Rebuilds the verse list when the strip setting has changed and otherwise leaves position and
// selection untouched. The place survives in one of three ways: no anchor, a selected verse, or
// merely a visible one.
void BibeltextNavigatorView::darstellungsartAktualisieren()
{
    const bool neu = datenbank ? datenbank->einstellungBibelKapitelstreifen() : true;
    if (neu == kapitelstreifen)
        return;
    bool ausgewaehlt = false;
    const QListWidgetItem* anker = ankerVers(&ausgewaehlt);
    const int kapitel = anker ? anker->data(KapitelRolle).toInt() : 0;
    const int vers = anker ? anker->data(VersRolle).toInt() : 0;
    // Switched only after the anchor has been read from the old rows and before
    // positionWiederherstellen builds the new ones, which depend on the mode.
    kapitelstreifen = neu;
    if (!anker) {
        positionWiederherstellen(aktuellesBuch, 0, 0);
    } else if (ausgewaehlt) {
        positionWiederherstellen(aktuellesBuch, kapitel, vers);
    } else {
        // Verse 0 restores the chapter without selecting anything; the verse that was on top is
        // then only scrolled to, so a verse nobody chose cannot go live.
        positionWiederherstellen(aktuellesBuch, kapitel, 0);
        if (QListWidgetItem* ziel = verszeileMitStelle(kapitel, vers)) {
            // A list view may postpone the layout of new rows. Doing it now gives scrollToItem the
            // final row positions, which depend on the wrapped heights.
            versListe->doItemsLayout();
            versListe->scrollToItem(ziel, QAbstractItemView::PositionAtTop);
        }
    }
}
