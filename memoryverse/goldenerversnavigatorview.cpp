/*
 * Lets the operator pick a golden verse, set how it is learned and step it towards fewer visible
 * words. The learning state is the step, the random seed and the flag wieGesendet; actions change
 * it and end in aktualisieren, which refreshes labels and buttons and, if told to send, emits the
 * verse with its step, mode and seed. Choosing a verse in the list resets that state without
 * sending, while steps and changed settings send at once. The output reports back through
 * ausgabeZeigtGoldenenVersSetzen. Settings are stored per verse in the database and loaded into
 * the controls with their signals blocked.
 */
#include "memoryverse/goldenerversnavigatorview.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "memoryverse/goldenerverslogik.h"
#include "shell/tastenbelegung.h"
#include "shell/eingabedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator64>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

// The closing neuLaden already reads the database and touches the controls, so datenbank must not
// be null and the call has to stay last.
GoldenerVersNavigatorView::GoldenerVersNavigatorView(Database* datenbank, QWidget* parent)
    : QWidget(parent)
    , datenbank(datenbank)
{
    auto* layout = new QVBoxLayout(this);

    auto* sammlungZeile = new QHBoxLayout;
    sammlungZeile->addWidget(new QLabel(tr("Sammlung:"), this));
    sammlungAuswahl = new QComboBox(this);
    sammlungZeile->addWidget(sammlungAuswahl, 1);
    auto* neueSammlung = new QPushButton(tr("Neue Sammlung..."), this);
    sammlungZeile->addWidget(neueSammlung);
    layout->addLayout(sammlungZeile);

    layout->addWidget(new QLabel(tr("Goldene Verse:"), this));
    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("goldenerVersListe"));
    liste->installEventFilter(this);
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(liste, 1);
    auto* entfernen = new QPushButton(tr("Aus Sammlung entfernen"), this);
    layout->addWidget(entfernen);

    auto* schwierigkeit = new QGroupBox(tr("Schwierigkeit"), this);
    auto* form = new QFormLayout(schwierigkeit);
    modusAuswahl = new QComboBox(schwierigkeit);
    // The item data are the mode texts of GoldenerVersLogik; they are what gets stored, looked up
    // again and sent, while the label is free to be translated.
    modusAuswahl->addItem(tr("Zufällig"), QStringLiteral("zufaellig"));
    modusAuswahl->addItem(tr("Von hinten"), QStringLiteral("von_hinten"));
    modusAuswahl->addItem(tr("Von vorn"), QStringLiteral("von_vorn"));
    endstufe = new QSpinBox(schwierigkeit);
    endstufe->setRange(1, 5);
    endstufe->setValue(3);
    endstufe->setToolTip(tr("Endstufe: wie schwer es höchstens wird. Der Vers startet immer vollständig; mit jedem "
                            "Schritt verschwindet mehr, bis diese Stufe erreicht ist. Stufe 5 zeigt weder Wörter "
                            "noch Anfangsbuchstaben."));
    anfangsbuchstabenBox = new QCheckBox(tr("Anfangsbuchstaben zeigen"), schwierigkeit);
    anfangsbuchstabenBox->setChecked(true);
    anfangsbuchstabenBox->setToolTip(tr("Ab Stufe 5 ohne Wirkung – dort ist nichts mehr zu sehen."));
    referenzBox = new QCheckBox(tr("Bibelstelle mitlernen"), schwierigkeit);
    referenzBox->setToolTip(tr("Die Bibelstelle wird wie der Verstext schrittweise verdeckt. Aus bedeutet: sie "
                               "bleibt immer vollständig sichtbar."));
    form->addRow(tr("Modus:"), modusAuswahl);
    form->addRow(tr("Endstufe:"), endstufe);
    form->addRow(anfangsbuchstabenBox);
    form->addRow(referenzBox);
    layout->addWidget(schwierigkeit);
    modusAuswahl->setEnabled(false);
    endstufe->setEnabled(false);

    // The learning controls go on top, where the operator looks first.
    auto* lernen = new QGroupBox(tr("Lernen"), this);
    auto* lernLayout = new QVBoxLayout(lernen);
    auto* knopfZeile = new QHBoxLayout;
    zurueckKnopf = new QPushButton(tr("◀ Schritt zurück"), lernen);
    vorKnopf = new QPushButton(tr("Schritt vor ▶"), lernen);
    vorKnopf->setProperty("rolle", QStringLiteral("betont"));
    auto* vonVorn = new QPushButton(tr("Von vorn"), lernen);
    for (QPushButton* k : {zurueckKnopf, vorKnopf, vonVorn}) {
        k->setStyleSheet(QStringLiteral("QPushButton { font-size: 15px; font-weight: bold; padding: 10px 14px; }"));
        knopfZeile->addWidget(k);
    }
    lernLayout->addLayout(knopfZeile);
    aktuellerSchrittLabel = new QLabel(tr("Kein Vers gewählt"), lernen);
    aktuellerSchrittLabel->setObjectName(QStringLiteral("aktuellerSchrittLabel"));
    aktuellerSchrittLabel->setWordWrap(true);
    aktuellerSchrittLabel->setTextFormat(Qt::RichText);
    lernLayout->addWidget(aktuellerSchrittLabel);
    naechsterSchrittLabel = new QLabel(lernen);
    naechsterSchrittLabel->setWordWrap(true);
    naechsterSchrittLabel->setTextFormat(Qt::RichText);
    naechsterSchrittLabel->setProperty("rolle", QStringLiteral("infobox"));
    lernLayout->addWidget(naechsterSchrittLabel);
    layout->insertWidget(0, lernen);

    // Connected only after the boxes have been filled and set, so building them triggers no slot.
    connect(sammlungAuswahl, &QComboBox::currentIndexChanged, this, &GoldenerVersNavigatorView::onSammlungGewechselt);
    connect(neueSammlung, &QPushButton::clicked, this, &GoldenerVersNavigatorView::onNeueSammlung);
    connect(liste, &QListWidget::currentItemChanged, this, &GoldenerVersNavigatorView::onAuswahlGeaendert);
    connect(liste, &QListWidget::itemDoubleClicked, this, &GoldenerVersNavigatorView::liveAnzeigen);
    connect(liste, &QListWidget::customContextMenuRequested, this, &GoldenerVersNavigatorView::sammlungsmenue);
    connect(entfernen, &QPushButton::clicked, this, &GoldenerVersNavigatorView::onEntfernen);
    connect(referenzBox, &QCheckBox::toggled, this, &GoldenerVersNavigatorView::onEinstellungGeaendert);
    connect(modusAuswahl, &QComboBox::currentIndexChanged, this, &GoldenerVersNavigatorView::onEinstellungGeaendert);
    connect(endstufe, &QSpinBox::valueChanged, this, &GoldenerVersNavigatorView::onEinstellungGeaendert);
    connect(anfangsbuchstabenBox, &QCheckBox::toggled, this, &GoldenerVersNavigatorView::onEinstellungGeaendert);
    connect(zurueckKnopf, &QPushButton::clicked, this, &GoldenerVersNavigatorView::onSchrittZurueck);
    connect(vorKnopf, &QPushButton::clicked, this, &GoldenerVersNavigatorView::onSchrittVor);
    connect(vonVorn, &QPushButton::clicked, this, &GoldenerVersNavigatorView::onZuruecksetzen);

    // The two buttons take their keys once, here; eventFilter and keyPressEvent ask Tastenbelegung
    // anew at each press.
    vorKnopf->setShortcut(Tastenbelegung::sequenz(datenbank, QStringLiteral("abschnitt_vor")));
    zurueckKnopf->setShortcut(Tastenbelegung::sequenz(datenbank, QStringLiteral("abschnitt_zurueck")));

    // Space and Backspace step the verse whatever control of the tab has
    // the focus: the list, a button or a box would otherwise take them for
    // themselves (select, click, toggle) after a double click or a click.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // While the verse is live, the two keys step it from any control of the
    // window: a check box or a list elsewhere must not take them.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);

    neuLaden();
}

// Refills the collection box and the verse list from the database and tries to keep both
// selections. The learning state starts afresh even if the same verse stays selected, and nothing
// is sent.
void GoldenerVersNavigatorView::neuLaden()
{
    // Read before the box is cleared, which would lose it.
    const int sammlung = aktuelleSammlungId();
    {
        // Without the blocker, refilling the box would fire onSammlungGewechselt, which calls this
        // method again.
        const QSignalBlocker sperre(sammlungAuswahl);
        sammlungAuswahl->clear();
        sammlungAuswahl->addItem(tr("Alle Verse"), -1);
        for (const auto& [id, name] : datenbank->goldenerVersSammlungenLaden())
            sammlungAuswahl->addItem(name, id);
        // A collection that no longer exists is not found (-1), and the box falls back to row 0,
        // all verses.
        sammlungAuswahl->setCurrentIndex(std::max(0, sammlungAuswahl->findData(sammlung)));
    }

    const int vers = aktuelleVersauswahlId();
    {
        // Filled quietly; the selection change below runs once for the row
        // that ends up current, so a reload always starts at step 0.
        const QSignalBlocker sperre(liste);
        liste->clear();
        // The collection is asked for again, as the box may just have fallen back to all verses.
        for (const GoldenerVersInfo& info : datenbank->goldeneVerseLaden(aktuelleSammlungId())) {
            // Passing the list as parent appends the item and hands it over to the list.
            auto* item = new QListWidgetItem(info.titel, liste);
            item->setData(Qt::UserRole, info.versauswahlId);
        }
        const int zeile = zeileFuerVersauswahl(vers);
        // A verse that is no longer listed gives way to the first row; an empty list has no
        // current row.
        liste->setCurrentRow(liste->count() == 0 ? -1 : std::max(0, zeile));
    }
    onAuswahlGeaendert();
}

void GoldenerVersNavigatorView::einstellungsfelderSperren(bool sperren)
{
    // The element type is spelled out because the four pointers have different classes, from which
    // none could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{modusAuswahl, endstufe, anfangsbuchstabenBox, referenzBox})
        w->setEnabled(!sperren);
}

void GoldenerVersNavigatorView::neuerSeed()
{
    // Cut to the 32 bits that stufeBerechnen takes. The seed stays the same between steps, so
    // hidden words stay hidden as the step rises.
    zufallsBasis = quint32(QRandomGenerator64::global()->generate());
}

// Loads the settings of the newly current verse and puts it back to step 0. It does not send, so
// the operator can browse the list without changing the projector.
void GoldenerVersNavigatorView::onAuswahlGeaendert()
{
    const int id = aktuelleVersauswahlId();
    einstellungsfelderSperren(id < 0);
    if (id >= 0) {
        const GoldenerVersEinstellungen e = datenbank->goldenerVersEinstellungen(id);
        // Without the blockers the first control set would run onEinstellungGeaendert, which would
        // save the new verse with the other controls still showing the old verse's values, and
        // send it.
        const QSignalBlocker s1(modusAuswahl);
        const QSignalBlocker s2(endstufe);
        const QSignalBlocker s3(anfangsbuchstabenBox);
        const QSignalBlocker s4(referenzBox);
        // An unknown mode text falls back to the first entry, random, just as modusAusText does.
        modusAuswahl->setCurrentIndex(std::max(0, modusAuswahl->findData(e.lernmodus)));
        endstufe->setValue(e.lernstufe);
        anfangsbuchstabenBox->setChecked(e.anfangsbuchstaben);
        referenzBox->setChecked(e.referenzMitlernen);
    }
    stufe = 0;
    neuerSeed();
    wieGesendet = false;
    aktualisieren(false);
}

void GoldenerVersNavigatorView::ausgabeZeigtGoldenenVersSetzen(bool zeigt)
{
    // Stored even without a verse, since eventFilter reads the flag as well.
    ausgabeZeigtVers = zeigt;
    const QString verstext = aktuellerVerstext();
    if (aktuelleVersauswahlId() < 0 || verstext.isEmpty())
        return;
    schrittzeileSetzen(int(GoldenerVersLogik::inWoerterZerlegen(verstext).size()), anfangsbuchstabenBox->isChecked());
}

// Names the step as live only if the output shows a golden verse and this state was sent. With a
// verse live at step 2, selecting another clears wieGesendet, so the line says that the new one is
// not on the projector.
void GoldenerVersNavigatorView::schrittzeileSetzen(int woerter, bool buchstaben)
{
    const QString schritt = GoldenerVersLogik::schrittBeschreibung(stufe, woerter, buchstaben);
    if (ausgabeZeigtVers && wieGesendet)
        aktuellerSchrittLabel->setText(tr("<b>Jetzt auf dem Beamer:</b> %1").arg(schritt));
    else
        aktuellerSchrittLabel->setText(tr("<b>Nicht auf dem Beamer.</b> Live anzeigen zeigt: %1").arg(schritt));
}

// The one place that refreshes the learning controls and emits the verse. With no verse, or one
// whose text is empty, it shows a hint, disables both step buttons and sends nothing, even when
// asked to.
void GoldenerVersNavigatorView::aktualisieren(bool senden)
{
    const int id = aktuelleVersauswahlId();
    const QString verstext = aktuellerVerstext();
    if (id < 0 || verstext.isEmpty()) {
        aktuellerSchrittLabel->setText(tr("Kein Vers gewählt"));
        naechsterSchrittLabel->setText(tr("Verse werden im Bibeltext-Modul ausgewählt und über „Als Goldenen Vers "
                                          "übernehmen\" hierher geschickt."));
        vorKnopf->setEnabled(false);
        zurueckKnopf->setEnabled(false);
        return;
    }
    // A valid id implies a current item, so the pointer needs no check here.
    const QString referenz = liste->currentItem()->text();
    const int woerter = int(GoldenerVersLogik::inWoerterZerlegen(verstext).size());
    const bool buchstaben = anfangsbuchstabenBox->isChecked();
    // Sent, the control window answers at once whether the output took it.
    if (senden)
        wieGesendet = true;
    schrittzeileSetzen(woerter, buchstaben);
    // With end step 3 the last announcement is made at step 2; at step 3 there is no next one.
    if (endstufe->value() < stufe + 1) {
        naechsterSchrittLabel->setText(tr("<b>Nächster Schritt:</b> keiner – Endstufe erreicht. Der Vers kann jetzt "
                                          "frei aufgesagt werden."));
    } else {
        naechsterSchrittLabel->setText(
                tr("<b>Nächster Schritt:</b> %1")
                        .arg(GoldenerVersLogik::schrittBeschreibung(stufe + 1, woerter, buchstaben)));
    }
    vorKnopf->setEnabled(endstufe->value() >= stufe + 1);
    zurueckKnopf->setEnabled(stufe > 0);
    // The signal carries the whole verse text plus step, mode and seed; this view hides no words
    // itself. wieGesendet is already set, so if ausgabeZeigtGoldenenVersSetzen is called during
    // the emit, the step line comes out right.
    if (senden) {
        emit goldenerVersAnzeigenAngefordert(verstext, referenz, stufe, modusAuswahl->currentData().toString(),
                                             buchstaben, zufallsBasis, referenzBox->isChecked());
    }
}

// Refreshes labels and buttons only; the projector is left alone.
void GoldenerVersNavigatorView::bedienansichtAktualisieren()
{
    aktualisieren(false);
}

// Sends the verse again with step and seed unchanged, so the same words stay hidden.
void GoldenerVersNavigatorView::anzeigeErneuern()
{
    aktualisieren(true);
}

void GoldenerVersNavigatorView::anzeigeAktualisieren()
{
    aktualisieren(true);
}

// This sends too, like anzeigeErneuern; for the labels alone there is bedienansichtAktualisieren.
void GoldenerVersNavigatorView::schrittVorschauAktualisieren()
{
    aktualisieren(true);
}

void GoldenerVersNavigatorView::onSchrittVor()
{
    // The keys call this slot directly, past the disabled button, so the limit has to be checked
    // here as well.
    if (stufe >= endstufe->value())
        return;
    ++stufe;
    aktualisieren(true);
}

void GoldenerVersNavigatorView::onSchrittZurueck()
{
    if (stufe <= 0)
        return;
    // The seed is kept, so the words hidden last are the ones that come back.
    --stufe;
    aktualisieren(true);
}

void GoldenerVersNavigatorView::onZuruecksetzen()
{
    stufe = 0;
    // In random mode the next run then hides the words in a new order.
    neuerSeed();
    aktualisieren(true);
}

// Selects without sending. Unlike versAnzeigen it does not leave the current collection, so a
// verse that is not listed is ignored.
void GoldenerVersNavigatorView::versAuswaehlen(int versauswahlId)
{
    versWaehlen(versauswahlId, false);
}

void GoldenerVersNavigatorView::versAnzeigen(int versauswahlId)
{
    // A verse sent to the projector (a playlist's entry) must get there
    // whatever collection the tab lists: one it does not list brings back
    // all verses.
    const int alle = sammlungAuswahl->findData(-1);
    if (zeileFuerVersauswahl(versauswahlId) < 0 && alle >= 0 && sammlungAuswahl->currentIndex() != alle) {
        {
            // Blocked because the index change would reload by itself, and the list would then be
            // loaded twice.
            const QSignalBlocker sperre(sammlungAuswahl);
            sammlungAuswahl->setCurrentIndex(alle);
        }
        neuLaden();
    }
    // If the verse is missing from the full list too, versWaehlen returns without sending.
    versWaehlen(versauswahlId, true);
}

void GoldenerVersNavigatorView::versWaehlen(int versauswahlId, bool senden)
{
    const int zeile = zeileFuerVersauswahl(versauswahlId);
    if (zeile < 0)
        return;
    liste->setCurrentRow(zeile);
    // Reset by hand because setCurrentRow emits nothing when the row is already current; showing
    // the same verse again must also start at step 0.
    stufe = 0;
    neuerSeed();
    wieGesendet = false;
    aktualisieren(senden);
}

// Saves the controls for the current verse and sends the result at once. The list's own reloads do
// not come through here, as they set the controls with signals blocked.
void GoldenerVersNavigatorView::onEinstellungGeaendert()
{
    const int id = aktuelleVersauswahlId();
    if (id < 0)
        return;
    GoldenerVersEinstellungen e;
    e.lernmodus = modusAuswahl->currentData().toString();
    e.lernstufe = endstufe->value();
    e.anfangsbuchstaben = anfangsbuchstabenBox->isChecked();
    // goldenerVersMarkieren takes the settings as a whole, so the verse's collection is read back
    // and passed along; otherwise a changed mode would hand over a default collection.
    e.sammlungId = datenbank->goldenerVersEinstellungen(id).sammlungId;
    // The controls keep what the operator set; the learning step follows them.
    Fehlschlag fehler;
    // The reference flag has a call of its own, which is skipped when the first write fails.
    const bool gespeichert = datenbank->goldenerVersMarkieren(id, e, &fehler)
                             && datenbank->goldenerVersReferenzMitlernenSetzen(id, referenzBox->isChecked(), &fehler);
    datenbank->schreibmeldung().ergebnis(gespeichert, tr("Einstellungen des Goldenen Verses"), fehler);
    // At step 4, lowering the end step to 2 brings the verse back to step 2; raising it leaves the
    // step alone.
    stufe = std::min(stufe, endstufe->value());
    aktualisieren(true);
}

// Resolves the current selection from the database at each call and uses its first block only.
// Empty when nothing is selected or the selection resolves to nothing.
QString GoldenerVersNavigatorView::aktuellerVerstext() const
{
    const int id = aktuelleVersauswahlId();
    if (id < 0)
        return QString();
    const QList<VersAnzeige> bloecke = datenbank->versauswahlAufloesen(id);
    if (bloecke.isEmpty())
        return QString();
    QStringList texte;
    for (const VersEintrag& v : bloecke.first().verse)
        texte.append(v.text);
    // The space keeps the last word of one verse and the first of the next apart when the text is
    // cut into words.
    return texte.join(QLatin1Char(' '));
}

QString GoldenerVersNavigatorView::bauchbindeText() const
{
    // Only step 0 shows the whole verse; from step 1 on the result is empty, so this text cannot
    // give away hidden words.
    if (aktuelleVersauswahlId() < 0 || stufe != 0)
        return QString();
    const QString verstext = aktuellerVerstext();
    if (verstext.isEmpty())
        return QString();
    const QString referenz = liste->currentItem()->text();
    // The two-argument form of arg replaces both places in one pass, so a percent sign with a
    // digit inside the verse is not taken for a placeholder.
    return referenz.isEmpty() ? verstext : QStringLiteral("%1  -  %2").arg(verstext, referenz);
}

int GoldenerVersNavigatorView::aktuelleSammlungId() const
{
    // The box is still empty when the constructor first calls neuLaden; -1 then stands for all
    // verses.
    return sammlungAuswahl->count() == 0 ? -1 : sammlungAuswahl->currentData().toInt();
}

int GoldenerVersNavigatorView::aktuelleVersauswahlId() const
{
    const QListWidgetItem* item = liste->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

int GoldenerVersNavigatorView::zeileFuerVersauswahl(int versauswahlId) const
{
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->data(Qt::UserRole).toInt() == versauswahlId)
            return i;
    }
    return -1;
}

// Asks for the live output first and then sends the verse at its present step, without going back
// to step 0. Returns false when no verse is selected.
bool GoldenerVersNavigatorView::liveAnzeigen()
{
    if (aktuelleVersauswahlId() < 0)
        return false;
    emit goldenerVersLiveAngefordert();
    aktualisieren(true);
    return true;
}

void GoldenerVersNavigatorView::stopAnzeige()
{
    // No state changes here; the step line follows once ausgabeZeigtGoldenenVersSetzen is called.
    emit goldenerVersStopAngefordert();
}

// Searches all verses (-1), not just the collection on view. Returns false without a selection or
// when the verse has no media object.
bool GoldenerVersNavigatorView::zurPlaylistHinzufuegen()
{
    const int id = aktuelleVersauswahlId();
    if (id < 0)
        return false;
    // The verse's own media object goes in; none is made here.
    for (const GoldenerVersInfo& info : datenbank->goldeneVerseLaden(-1)) {
        if (info.versauswahlId == id && info.medienobjektId >= 0) {
            emit goldenerVersZurPlaylistAngefordert(datenbank->medienobjektLaden(info.medienobjektId));
            return true;
        }
    }
    return false;
}

void GoldenerVersNavigatorView::onNeueSammlung()
{
    bool ok = false;
    const QString name = Eingabedialog::text(this, tr("Neue Sammlung"), tr("Name der Sammlung:"), QLineEdit::Normal,
                                               tr("Herbst 2026"), &ok)
                                 .trimmed();
    // A cancelled dialog and a name of blanks alone both end here without a write.
    if (!ok || name.isEmpty())
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->goldenerVersSammlungErstellen(name, &fehler),
                                              tr("Sammlung „%1“").arg(name), fehler))
        return;
    // The new collection only joins the box; the one selected before stays selected.
    neuLaden();
}

void GoldenerVersNavigatorView::onSammlungGewechselt()
{
    neuLaden();
}

void GoldenerVersNavigatorView::sammlungsmenue(const QPoint& pos)
{
    QListWidgetItem* item = liste->itemAt(pos);
    if (!item)
        return;
    // inSammlungVerschieben acts on the current verse, so the clicked one must become current
    // first.
    liste->setCurrentItem(item);
    QMenu menue(this);
    QAction* keine = menue.addAction(tr("Keiner Sammlung zuordnen"));
    // As a stored collection id, -1 means that the verse belongs to none.
    keine->setData(-1);
    menue.addSeparator();
    for (const auto& [id, name] : datenbank->goldenerVersSammlungenLaden())
        menue.addAction(tr("Verschieben nach „%1\"").arg(name))->setData(id);
    // The position is relative to the list's viewport, hence the mapping through it. exec returns
    // null when the menu is dismissed.
    if (QAction* gewaehlt = menue.exec(liste->viewport()->mapToGlobal(pos)))
        inSammlungVerschieben(gewaehlt->data().toInt());
}

void GoldenerVersNavigatorView::inSammlungVerschieben(int sammlungId)
{
    const int id = aktuelleVersauswahlId();
    if (id < 0)
        return;
    // Loaded first so that only the collection changes and mode, end step and first letters are
    // passed on as they were.
    GoldenerVersEinstellungen e = datenbank->goldenerVersEinstellungen(id);
    e.sammlungId = sammlungId;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->goldenerVersMarkieren(id, e, &fehler),
                                              tr("Sammlung des Goldenen Verses"), fehler))
        return;
    // A verse moved out of the listed collection vanishes from the list, and the first row becomes
    // current.
    neuLaden();
}

void GoldenerVersNavigatorView::onEntfernen()
{
    const int id = aktuelleVersauswahlId();
    if (id < 0)
        return;
    // No is the default button, so a hasty Enter removes nothing.
    const auto antwort = QMessageBox::question(
            this, tr("Entfernen"),
            tr("Diesen Vers aus den Goldenen Versen entfernen?") + QStringLiteral("\n\n")
                    + tr("Ein etwaiger Playlist-Eintrag bleibt bestehen."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->goldenerVersEntfernen(id, &fehler),
                                              tr("Entfernen des Goldenen Verses"), fehler))
        return;
    neuLaden();
}

// Positive means forward, negative back and 0 no presenter key.
int GoldenerVersNavigatorView::presenterRichtung(int taste) const
{
    return Tastenbelegung::presenterRichtung(datenbank, taste);
}

namespace {

// A field the operator types into keeps Space and Backspace.
bool nimmtText(QObject* obj)
{
    // The inner line edit of a spin box is a child widget that gets events of its own; the first
    // test covers it.
    if (qobject_cast<QLineEdit*>(obj) || qobject_cast<QAbstractSpinBox*>(obj) || qobject_cast<QTextEdit*>(obj)
        || qobject_cast<QPlainTextEdit*>(obj))
        return true;
    auto* auswahl = qobject_cast<QComboBox*>(obj);
    return auswahl && auswahl->isEditable();
}

} // namespace

// Installed on the tab's controls and on the application, so it sees the events of other windows
// too; the type test comes first and drops nearly all of them. Keys aimed at the view itself are
// left to keyPressEvent.
bool GoldenerVersNavigatorView::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && obj != this && !nimmtText(obj)) {
        // The application filter also sees objects that are not widgets, for which the cast gives
        // null.
        auto* w = qobject_cast<QWidget*>(obj);
        // Controls of this tab, and while the verse is on the projector any
        // control of the window but a text field; a dialog is a window of
        // its own.
        if (w && w->window() == window() && (isAncestorOf(w) || ausgabeZeigtVers)) {
            auto* taste = static_cast<QKeyEvent*>(event);
            if (Tastenbelegung::passt(datenbank, QStringLiteral("gv_weiter"), taste)) {
                onSchrittVor();
                // The key is used up even if the step was already at its limit, so the focused
                // button is not clicked instead. It also ends the delivery, so the control's own
                // filter cannot step a second time.
                return true;
            }
            if (Tastenbelegung::passt(datenbank, QStringLiteral("gv_zurueck"), taste)) {
                onSchrittZurueck();
                return true;
            }
        }
    }
    if (obj == liste && event->type() == QEvent::KeyPress) {
        // Page Up and Down reach the presenter test before the list pages.
        const int taste = static_cast<QKeyEvent*>(event)->key();
        // Other keys are not put to the presenter test here; with 0 the list handles them as
        // usual.
        const int richtung =
                taste == Qt::Key_PageDown || taste == Qt::Key_PageUp ? presenterRichtung(taste) : 0;
        if (richtung > 0)
            onSchrittVor();
        else if (richtung < 0)
            onSchrittZurueck();
        if (richtung != 0)
            return true;
    }
    return QWidget::eventFilter(obj, event);
}

// Handles keys that reach the view itself, for instance those a control has left unhandled. This
// is the only place that answers gv_anfang; a key that matches nothing goes on to the base class.
void GoldenerVersNavigatorView::keyPressEvent(QKeyEvent* event)
{
    const int richtung = presenterRichtung(event->key());
    const auto passt = [&](const char* aktion) {
        return Tastenbelegung::passt(datenbank, QString::fromLatin1(aktion), event);
    };
    // Forward is tested first, so it wins if one key is bound to both directions.
    if (richtung > 0 || passt("gv_weiter") || passt("abschnitt_vor"))
        onSchrittVor();
    else if (richtung < 0 || passt("gv_zurueck") || passt("abschnitt_zurueck"))
        onSchrittZurueck();
    else if (passt("gv_anfang"))
        onZuruecksetzen();
    else
        QWidget::keyPressEvent(event);
}
