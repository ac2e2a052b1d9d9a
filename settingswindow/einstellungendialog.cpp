// The frame of the settings window: its pages in a stack, the navigation list
// with its groups, the Darstellung container of the module looks, the window
// size and the page shown at opening.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "settingswindow/hoehenachbreiterollbereich.h"
#include "shell/beschriftungkuerzen.h"
#include "shell/modulsymbole.h"
#include "shell/radnurmitfokus.h"
#include "shell/skin.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Written in done() and read back in fenstergroesseSetzen().
const QString groesseSchluessel = QStringLiteral("einstellungenDialog/groesse");
// Holds an index into einstellungsSeiten, not a Reiter number: BibliothekUndDaten is 12 as a
// Reiter but 6 in the stack. Changing the order in which pages are added makes a stored index open
// another page.
const QString reiterSchluessel = QStringLiteral("einstellungenDialog/reiter");
constexpr int zeilenhoehe = 30;
constexpr int symbolgroesse = 18;

// Registered during static initialisation, so the optional start page can be carried in a QVariant
// or a queued call. The constructor names the constant just to mark it as used.
const int optionalerReiterTyp = qRegisterMetaType<std::optional<EinstellungenDialog::Reiter>>();

// Puts a page into a scroll area, which takes ownership of it. The page follows the width of the
// viewport and scrolls when the window is too small. breiteFuerSeitenAnpassen() later recognises
// these frames by their direct parent, one of the two stacks.
QScrollArea* eingerahmt(QWidget* seite)
{
    auto* rahmen = new HoeheNachBreiteRollbereich;
    rahmen->setWidget(seite);
    rahmen->setWidgetResizable(true);
    rahmen->setFrameShape(QFrame::NoFrame);
    RadNurMitFokus::anwenden(rahmen);
    return rahmen;
}

// With the Maximum policy the size hint becomes the upper limit: the widget may shrink below it
// but does not grow with the page.
void nurWaagrechtBegrenzen(QWidget* widget)
{
    QSizePolicy politik(QSizePolicy::Maximum, widget->sizePolicy().verticalPolicy());
    // A freshly built policy has no height-for-width flag, so it is carried over; otherwise a
    // widget whose height depends on its width would lose that.
    politik.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(politik);
}

bool dehntSichWaagrecht(QLayoutItem* eintrag)
{
    // A widget is judged by its own size policy, not by what a layout inside it would like.
    // Expanding and MinimumExpanding carry this flag, Preferred and Maximum do not.
    if (QWidget* widget = eintrag->widget())
        return widget->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    // Spacers and nested layouts have no widget; a stretch already in the row answers here as
    // expanding.
    return eintrag->expandingDirections() & Qt::Horizontal;
}

} // namespace

const QString HINTERGRUND_DATEIFILTER = QStringLiteral(
        "Bilder und Videos (*.jpg *.jpeg *.png *.gif *.bmp *.webp *.svg *.mp4 *.mkv *.avi *.mov *.webm)");
const QString BILD_DATEIFILTER = QStringLiteral("Bilder (*.jpg *.jpeg *.png *.gif *.bmp *.webp *.svg)");

// Uses the active skin when it is the one asked for, and loads another only when the ids differ.
// If loading gives a skin without an id, the active skin's colour is returned instead. Alpha is
// dropped and the letters are raised, so #1a2b3c comes back as #1A2B3C.
QString modulkopfFarbenFuer(const QString& erscheinungsbild)
{
    const QString id = SkinManager::gueltigeId(erscheinungsbild);
    Skin skin = SkinManager::aktiv();
    if (id != skin.id) {
        const Skin geladen = SkinManager::laden(id);
        if (!geladen.id.isEmpty())
            skin = geladen;
    }
    return skin.farbe(QStringLiteral("reiter_text")).name(QColor::HexRgb).toUpper();
}

EinstellungenDialog::EinstellungenDialog(Database* db, QWidget* parent, std::optional<Reiter> startReiter)
    : QDialog(parent)
    , datenbank(db)
{
    Q_UNUSED(optionalerReiterTyp)
    setWindowTitle(tr("Einstellungen"));
    // Both colours must be set before darstellungsSeiteBauen() and navigationBauen() run, because
    // these paint their icons with them. The header colour follows the stored look, the selection
    // colour the active skin.
    kopfFarbe = QColor(modulkopfFarbenFuer(datenbank->einstellungErscheinungsbild()));
    auswahlFarbe = SkinManager::aktiv().farbe(QStringLiteral("auswahl_text"));

    // The pages first: their controls are loaded while they are built.
    QWidget* allgemein = allgemeinSeiteBauen();
    QWidget* anzeige = anzeigeSeiteBauen();
    QWidget* bauchbinde = bauchbindeSeiteBauen();
    QWidget* screenExport = exportSeiteBauen();
    QWidget* tasten = tastenSeiteBauen();
    // The order here is the order of the module list and of its sub-pages. Countdown and Aufnahme
    // have no page in this window, so reiterAnzeigen() returns false for them.
    const QList<QPair<Reiter, QWidget*>> modulseiten = {
        {Bibeltext, bibeltextSeiteBauen()}, {Liedtext, liedtextSeiteBauen()}, {Vermeldungen, vermeldungSeiteBauen()},
        {Kalender, kalenderSeiteBauen()},  {GoldenerVers, goldenerVersSeiteBauen()},
    };
    QWidget* bibliothek = bibliothekSeiteBauen();

    einstellungsSeiten = new QStackedWidget(this);
    einstellungsSeiten->setObjectName(QStringLiteral("einstellungsSeiten"));
    const QList<QPair<Reiter, QWidget*>> eigeneSeiten = {
        {Allgemein, allgemein}, {Anzeige, anzeige}, {Bauchbinde, bauchbinde},
        {ScreenExport, screenExport}, {Tastenkombinationen, tasten},
    };
    // addWidget() returns the position in the stack, here 0 to 4. Navigation rows, the remembered
    // page and seiteAnzeigen() all work with these positions.
    for (const auto& [reiter, seite] : eigeneSeiten)
        seitenIndex.insert(reiter, einstellungsSeiten->addWidget(eingerahmt(seite)));
    // Added without a scroll frame, since each sub-page inside gets its own and the module list
    // should stay in place while a page scrolls.
    darstellungsIndex = einstellungsSeiten->addWidget(darstellungsSeiteBauen(modulseiten));
    // All five module looks point to the same stack position, 5. That is what lets
    // eintragHinzufuegen() merge them into one row.
    for (const auto& modulseite : modulseiten)
        seitenIndex.insert(modulseite.first, darstellungsIndex);
    seitenIndex.insert(BibliothekUndDaten, einstellungsSeiten->addWidget(eingerahmt(bibliothek)));

    // Needs the finished seitenIndex, because a page missing there gets no row. The size computed
    // next needs the pages in the stack, as it reads their size hints.
    navigationBauen();
    fenstergroesseSetzen();
    // On a small screen a long choice does not fit its box: it ends in "…"
    // and its tool tip holds it whole.
    const QList<QComboBox*> auswahlen = findChildren<QComboBox*>();
    for (QComboBox* auswahl : auswahlen)
        Beschriftungkuerzen::einrichten(auswahl);

    // A missing or unreadable value gives 0. The range check covers an index the stack does not
    // have: with seven pages, a stored 7 opens page 0.
    const int gespeichert = QSettings().value(reiterSchluessel, 0).toInt();
    seiteAnzeigen(gespeichert < 0 || gespeichert >= einstellungsSeiten->count() ? 0 : gespeichert);
    // Comes after the remembered page and therefore wins over it.
    if (startReiter)
        reiterAnzeigen(*startReiter);

    // Only a page the user chooses is remembered, not the opening one.
    connect(navigationsliste, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile < 0)
            return;
        const QVariant index = navigationsliste->item(zeile)->data(Qt::UserRole);
        // Group headings carry no page index and must not switch the stack.
        if (!index.isValid())
            return;
        einstellungsSeiten->setCurrentIndex(index.toInt());
        // Stored at the moment of the change, independently of OK or Cancel. For a module look
        // this is the index of the Darstellung page; which sub-page was open is not kept.
        QSettings().setValue(reiterSchluessel, index.toInt());
    });

    // Works through findChildren(), so the pages must already belong to the window. It runs before
    // the button box and the window's own layouts exist, which leaves those untouched.
    layoutRegelnAnwenden();

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel,
                                         this);
    knoepfe->button(QDialogButtonBox::Apply)->setText(tr("Übernehmen"));
    // The button box does not emit accepted() for Apply, so this button needs its own connection
    // and leaves the window open.
    connect(knoepfe->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &EinstellungenDialog::onUebernehmen);
    // A setting that was not stored keeps the window open, so nothing entered is lost.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        if (uebernehmen())
            accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* oben = new QHBoxLayout;
    oben->addWidget(navigationsliste, 0);
    oben->addWidget(einstellungsSeiten, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(knoepfe, 0);
}

void EinstellungenDialog::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Done at the first showing only, so a width the user chooses later survives hiding and
    // showing the window again.
    if (!breiteAngepasst) {
        breiteAngepasst = true;
        breiteFuerSeitenAnpassen();
        // Led by the keyboard alone, the window opens with the keys in the
        // page list: the arrow keys choose a page there. Left to Qt, the
        // keys went to the shown page's frame, where they only scrolled it,
        // and the list was reached past every field and button.
        navigationsliste->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// Measures how much width the neediest page lacks, widens the window by that much and measures
// again, for at most four rounds. It relies on laid-out sizes and therefore runs from showEvent(),
// not from the constructor. The window is never made narrower here.
void EinstellungenDialog::breiteFuerSeitenAnpassen()
{
    // A choice box is as wide as its widest choice asks; the shortening of
    // captions counts a few pixels of the field's frame more and would cut a
    // choice ("Русск…") that just fits. A little room more keeps them whole.
    const QList<QComboBox*> auswahlen = findChildren<QComboBox*>();
    for (QComboBox* auswahl : auswahlen) {
        // Editable boxes, which font boxes are by default, keep the minimum they have.
        if (auswahl->isEditable())
            continue;
        auswahl->ensurePolished();
        // A larger minimum set by the page is kept. With a minimum of 100 and a hint of 120, the
        // box gets 124.
        auswahl->setMinimumWidth(std::max(auswahl->minimumWidth(), auswahl->sizeHint().width() + 4));
    }
    // Without any screen the width has no upper limit and the window is not moved at the end.
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect verfuegbar = bildschirm ? bildschirm->availableGeometry() : QRect();
    const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A wider window gives the pages of the nested stack their room only
    // once every layout has run again: measured until nothing is missing.
    for (int runde = 0; runde < 4; ++runde) {
        // Delivers the waiting layout requests now instead of on return to the event loop. Without
        // this, a round would measure the widths from before the last resize.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
        int fehlt = 0;
        const QList<QScrollArea*> rahmen = einstellungsSeiten->findChildren<QScrollArea*>();
        for (QScrollArea* r : rahmen) {
            // Counts only the frames lying directly in one of the two stacks; a scroll area inside
            // a page says nothing about the window's width.
            const bool seite = r->parentWidget() == einstellungsSeiten
                    || (darstellungsSeiten && r->parentWidget() == darstellungsSeiten);
            if (!seite || !r->widget())
                continue;
            // A page not shown yet has no style applied; its sizes would be
            // those of the plain widgets.
            if (runde == 0) {
                const QList<QWidget*> teile = r->widget()->findChildren<QWidget*>();
                for (QWidget* teil : teile)
                    teil->ensurePolished();
                r->widget()->ensurePolished();
            }
            // The room a page asks for, with every caption whole: its
            // minimum is smaller once a shown page has shortened a caption,
            // so the window would come out narrower when opened on that page
            // than on another.
            const QSize noetig = r->widget()->minimumSizeHint()
                                         .expandedTo(r->widget()->sizeHint())
                                         .expandedTo(r->widget()->minimumSize());
            // A page not shown keeps an old size: its room is worked out from
            // the stack's (and, beside a module look, the module list's).
            // Room for a vertical scroll bar: word-wrapped hints make a page
            // taller than its minimum says once it is narrow.
            int platz = einstellungsSeiten->width() - 2 * r->frameWidth() - leiste;
            // A sub-page shares the stack's width with the module list. With a stack of 800, no
            // frame and a scroll bar of 16, an own page has 784; a list of 170 and a spacing of 6
            // leave a sub-page 608. If it needs 650, 42 are missing.
            if (r->parentWidget() == darstellungsSeiten) {
                const QLayout* daneben = darstellungsSeiten->parentWidget()->layout();
                int abstand = daneben ? daneben->spacing() : 0;
                // A negative spacing means that the layout leaves it to the style. The style may
                // answer with a negative value too, hence the lower limit of 0 below.
                if (abstand < 0)
                    abstand = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
                platz -= modulListe->width() + std::max(0, abstand);
            }
            fehlt = std::max(fehlt, noetig.width() - platz);
        }
        // The window's borders count against the screen but are not part of width().
        const int rahmenbreite = frameGeometry().width() - width();
        int breite = width() + fehlt;
        if (bildschirm)
            breite = std::min(breite, verfuegbar.width() - rahmenbreite);
        // Stops when every page fits or the screen gives no more. At width 1000 with 80 missing,
        // 1040 available and borders of 2, the window grows to 1038; the next round finds 42
        // missing, is held to 1038 again and ends.
        if (fehlt <= 0 || breite <= width())
            break;
        resize(breite, height());
    }
    // Placed before it grew: it stays on the screen.
    if (bildschirm) {
        const QRect rahmen = frameGeometry();
        // QRect::right() is left + width - 1, hence the + 1. On a screen from 0 to 1919, a frame
        // 900 wide at 1200 moves to 1020. If the frame is wider than the screen, the outer max
        // keeps its left edge visible.
        const int links = std::max(verfuegbar.left(), std::min(rahmen.left(), verfuegbar.right() - rahmen.width() + 1));
        move(pos() + QPoint(links - rahmen.left(), 0));
    }
}

QString EinstellungenDialog::reiterName(Reiter reiter)
{
    switch (reiter) {
    case Allgemein:
        return tr("Allgemein");
    case Anzeige:
        return tr("Anzeige");
    case Bauchbinde:
        return tr("Bauchbinde");
    case ScreenExport:
        return tr("Screen-Export");
    case Tastenkombinationen:
        return tr("Tastenkombinationen");
    case Bibeltext:
        return tr("Bibeltext");
    case Liedtext:
        return tr("Liedtext");
    case Vermeldungen:
        return tr("Vermeldungen");
    case Kalender:
        return tr("Kalender");
    case GoldenerVers:
        return tr("Goldener Vers");
    case Countdown:
        return tr("Countdown");
    case Aufnahme:
        return tr("Aufnahme");
    case BibliothekUndDaten:
        return tr("Bibliothek und Daten");
    }
    // Reached when a number cast to Reiter matches no page, which the compiler does not prevent.
    return QString();
}

// The keys are not translated, as they select a symbol rather than being shown. Callers leave the
// icon out when the key is empty.
QString EinstellungenDialog::symbolKennungFuer(Reiter reiter)
{
    switch (reiter) {
    case Allgemein:
        return QStringLiteral("allgemein");
    case Anzeige:
        return QStringLiteral("anzeige");
    case Bauchbinde:
        return QStringLiteral("bauchbinde");
    case ScreenExport:
        return QStringLiteral("screenexport");
    case Tastenkombinationen:
        return QStringLiteral("tasten");
    case Bibeltext:
        return QStringLiteral("bibel");
    case Liedtext:
        return QStringLiteral("lieder");
    case Vermeldungen:
        return QStringLiteral("vermeldungen");
    case Kalender:
        return QStringLiteral("kalender");
    case GoldenerVers:
        return QStringLiteral("goldenervers");
    case Countdown:
        return QStringLiteral("zeit");
    case Aufnahme:
        return QStringLiteral("aufnahme");
    case BibliothekUndDaten:
        return QStringLiteral("bibliothek");
    }
    return QString();
}

// Builds the module list beside a second stack and fills modulSeitenIndex. Its positions count
// from 0 within this inner stack and must not be mixed with those in seitenIndex: Kalender is 5
// there and 3 here.
QWidget* EinstellungenDialog::darstellungsSeiteBauen(const QList<QPair<Reiter, QWidget*>>& modulseiten)
{
    auto* seite = new QWidget;
    auto* layout = new QHBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);

    modulListe = new QListWidget(seite);
    modulListe->setObjectName(QStringLiteral("modulListe"));
    // The fixed width is also what breiteFuerSeitenAnpassen() subtracts from the room of a
    // sub-page, even while this page has not been shown.
    modulListe->setFixedWidth(170);
    modulListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont schrift = modulListe->font();
    schrift.setWeight(QFont::Weight(600));
    modulListe->setFont(schrift);
    modulListe->setIconSize(QSize(symbolgroesse, symbolgroesse));
    darstellungsSeiten = new QStackedWidget(seite);
    darstellungsSeiten->setObjectName(QStringLiteral("darstellungsSeiten"));
    layout->addWidget(modulListe);
    layout->addWidget(darstellungsSeiten, 1);

    for (const auto& [reiter, unterseite] : modulseiten) {
        const int index = darstellungsSeiten->addWidget(eingerahmt(unterseite));
        auto* eintrag = new QListWidgetItem(reiterName(reiter), modulListe);
        eintrag->setData(Qt::UserRole, index);
        // A width of 0 asks for no room across, so the hint sets just the row height.
        eintrag->setSizeHint(QSize(0, zeilenhoehe));
        const QString kennung = symbolKennungFuer(reiter);
        if (!kennung.isEmpty())
            eintrag->setIcon(Modulsymbole::symbol(kennung, kopfFarbe, symbolgroesse, auswahlFarbe));
        modulSeitenIndex.insert(reiter, index);
    }
    connect(modulListe, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile < 0)
            return;
        const QVariant index = modulListe->item(zeile)->data(Qt::UserRole);
        if (index.isValid())
            darstellungsSeiten->setCurrentIndex(index.toInt());
    });
    // Set after the connection, so that the stack follows the list from the start.
    modulListe->setCurrentRow(0);
    return seite;
}

void EinstellungenDialog::navigationBauen()
{
    navigationsliste = new QListWidget(this);
    navigationsliste->setObjectName(QStringLiteral("navigationsliste"));
    navigationsliste->setFixedWidth(235);
    navigationsliste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    navigationsliste->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont schrift = navigationsliste->font();
    schrift.setPointSizeF(schrift.pointSizeF() + 1);
    navigationsliste->setFont(schrift);
    navigationsliste->setIconSize(QSize(symbolgroesse, symbolgroesse));

    // The groups may name pages the window does not have or that share a row; eintragHinzufuegen()
    // drops both. The Darstellung group thus ends up as a single row. Row numbers differ from page
    // positions: BibliothekUndDaten is row 1 but page 6, which is why every page row carries its
    // position as data.
    const QList<QPair<QString, QList<Reiter>>> gruppen = {
        {QString(), {Allgemein, BibliothekUndDaten, Anzeige, Tastenkombinationen}},
        {tr("Darstellung"), {Bibeltext, Liedtext, Vermeldungen, Kalender, GoldenerVers, Countdown}},
        {tr("Weitere"), {Bauchbinde, ScreenExport, Aufnahme}},
    };
    for (const auto& [titel, mitglieder] : gruppen) {
        if (!titel.isEmpty())
            kopfzeileHinzufuegen(titel);
        for (const Reiter reiter : mitglieder)
            eintragHinzufuegen(reiter);
    }
}

void EinstellungenDialog::kopfzeileHinzufuegen(const QString& titel)
{
    auto* eintrag = new QListWidgetItem(titel, navigationsliste);
    // Without flags a heading can be neither selected nor reached with the arrow keys. It also
    // gets no Qt::UserRole data, which is how the other methods tell it from a page row.
    eintrag->setFlags(Qt::NoItemFlags);
    // Starts from the application font, not from the list's enlarged one. One point is taken off
    // but never below 7: 9 becomes 8, 7.5 becomes 7.
    QFont schrift = QApplication::font();
    schrift.setWeight(QFont::Bold);
    schrift.setPointSizeF(std::max(7.0, schrift.pointSizeF() - 1));
    schrift.setCapitalization(QFont::AllUppercase);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    eintrag->setFont(schrift);
    eintrag->setForeground(QColor(modulkopfFarbenFuer(datenbank->einstellungErscheinungsbild())));
    eintrag->setSizeHint(QSize(0, zeilenhoehe));
}

// Adds a row unless the page is missing or its stack position already has one. Bibeltext creates
// the row for position 5; Liedtext and the other module looks then find it and add nothing.
void EinstellungenDialog::eintragHinzufuegen(Reiter reiter)
{
    if (!seitenIndex.contains(reiter))
        return;
    const int index = seitenIndex.value(reiter);
    for (int zeile = 0; zeile < navigationsliste->count(); ++zeile) {
        const QVariant vorhanden = navigationsliste->item(zeile)->data(Qt::UserRole);
        if (vorhanden.isValid() && vorhanden.toInt() == index)
            return;
    }
    // The shared row is named after the whole container, not after the module look that happened
    // to come first.
    const bool darstellung = index == darstellungsIndex;
    auto* eintrag = new QListWidgetItem(darstellung ? tr("Darstellung") : reiterName(reiter), navigationsliste);
    eintrag->setData(Qt::UserRole, index);
    eintrag->setSizeHint(QSize(0, zeilenhoehe));
    QFont schrift = navigationsliste->font();
    schrift.setWeight(QFont::Weight(600));
    eintrag->setFont(schrift);
    const QString kennung = darstellung ? QStringLiteral("anzeige") : symbolKennungFuer(reiter);
    if (!kennung.isEmpty())
        eintrag->setIcon(Modulsymbole::symbol(kennung, kopfFarbe, symbolgroesse, auswahlFarbe));
}

void EinstellungenDialog::fenstergroesseSetzen()
{
    QSize groesse(700, 500);
    for (int i = 0; i < einstellungsSeiten->count(); ++i) {
        QWidget* seite = einstellungsSeiten->widget(i);
        // The page inside the frame is asked, because a scroll area limits its own size hint and
        // would hide how large the page wants to be. The Darstellung container has no frame and
        // answers for itself.
        if (auto* rahmen = qobject_cast<QScrollArea*>(seite))
            seite = rahmen->widget();
        if (seite)
            groesse = groesse.expandedTo(seite->sizeHint());
    }
    // Room for what lies around the page stack; the navigation list alone takes 235 of the width.
    groesse += QSize(275, 90);
    const QSize gespeichert = QSettings().value(groesseSchluessel).toSize();
    // A missing entry gives an invalid size of -1 by -1 and falls through to the computed one. A
    // page hint of 900 by 650 becomes 1175 by 740 and is then limited to 1000 by 740.
    if (gespeichert.width() > 300 && gespeichert.height() > 300)
        groesse = gespeichert;
    else
        groesse = groesse.boundedTo(QSize(1000, 750));
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect verfuegbar = bildschirm->availableGeometry();
        // Applies to a stored size as well, which may come from a larger screen: with 1366 by 768
        // available, 1400 by 900 is cut to 1297 by 729.
        groesse = groesse.boundedTo(QSize(int(verfuegbar.width() * 0.95), int(verfuegbar.height() * 0.95)));
    }
    resize(groesse);
}

// Takes a position in the stack, not a Reiter number; a position out of range changes nothing.
void EinstellungenDialog::seiteAnzeigen(int index)
{
    if (index < 0 || !einstellungsSeiten || index >= einstellungsSeiten->count())
        return;
    // The stack is switched directly rather than through the list's signal, because the
    // constructor calls this before that signal is connected. Afterwards, selecting the row sets
    // the same page once more, without effect on the stack.
    einstellungsSeiten->setCurrentIndex(index);
    for (int zeile = 0; zeile < navigationsliste->count(); ++zeile) {
        const QVariant daten = navigationsliste->item(zeile)->data(Qt::UserRole);
        if (daten.isValid() && daten.toInt() == index) {
            if (navigationsliste->currentRow() != zeile)
                navigationsliste->setCurrentRow(zeile);
            return;
        }
    }
}

// Works in two steps: the outer stack is switched first, then, for a module look, the row in the
// module list, whose signal switches the inner stack. Pages without an entry in modulSeitenIndex
// need only the first step.
bool EinstellungenDialog::reiterAnzeigen(Reiter reiter)
{
    if (!seitenIndex.contains(reiter) || !einstellungsSeiten)
        return false;
    seiteAnzeigen(seitenIndex.value(reiter));
    if (modulSeitenIndex.contains(reiter)) {
        const int unterseite = modulSeitenIndex.value(reiter);
        for (int zeile = 0; zeile < modulListe->count(); ++zeile) {
            if (modulListe->item(zeile)->data(Qt::UserRole).toInt() == unterseite) {
                modulListe->setCurrentRow(zeile);
                break;
            }
        }
    }
    return true;
}

// Accepting, cancelling and closing the window all end here, so the size is remembered even when
// the settings are discarded. It includes any widening done by breiteFuerSeitenAnpassen().
void EinstellungenDialog::done(int ergebnis)
{
    QSettings().setValue(groesseSchluessel, size());
    QDialog::done(ergebnis);
}

void EinstellungenDialog::layoutRegelnAnwenden()
{
    // Lets only those form fields grow whose own policy expands; the others stay at their size
    // hint.
    for (QFormLayout* form : findChildren<QFormLayout*>())
        form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (QComboBox* auswahl : findChildren<QComboBox*>())
        nurWaagrechtBegrenzen(auswahl);
    for (QAbstractSpinBox* feld : findChildren<QAbstractSpinBox*>())
        nurWaagrechtBegrenzen(feld);
    // Check boxes and radio buttons are abstract buttons too and are limited as well. Buttons
    // directly in a button box are left to the box, which arranges them itself.
    for (QAbstractButton* knopf : findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QDialogButtonBox*>(knopf->parentWidget()))
            nurWaagrechtBegrenzen(knopf);
    }
    // A row of only narrow controls keeps them at the left instead of
    // spreading them across the page.
    for (QHBoxLayout* zeile : findChildren<QHBoxLayout*>()) {
        // The rows come last because the test below reads the policies set above; checked earlier,
        // a control that is narrow by now could still count as expanding.
        if (qobject_cast<QDialogButtonBox*>(zeile->parentWidget()) || zeile->count() == 0)
            continue;
        bool dehnt = false;
        for (int i = 0; i < zeile->count() && !dehnt; ++i)
            dehnt = dehntSichWaagrecht(zeile->itemAt(i));
        // The added stretch counts as expanding itself, so running this method again would not add
        // a second one.
        if (!dehnt)
            zeile->addStretch(1);
    }
}
