#include "shell/modulreiterleiste.h"

#include "shell/modulsymbole.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionTab>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

namespace {

constexpr int symbolGroesse = 22;
// Between symbol and name, one above the other and side by side.
constexpr int abstandDarunter = 3;
constexpr int abstandDaneben = 6;
// Symbol and name: a common width so the row looks even; one of them alone
// takes less room, so more modules fit beside each other.
constexpr int mindestBreite = 78;
constexpr int mindestHoehe = 62;
constexpr int mindestBreiteEinzeln = 44;
constexpr int mindestHoeheEinzeln = 34;
// The room on either side of a tab's symbol and name: at the usual size
// and closed up. It is at least what the style keeps free between a tab's
// edge and the contents it places there; the contents span the rest of the
// tab, so symbol and name stand in its middle.
constexpr int seitenrand = 18;
constexpr int seitenrandEng = 5;
constexpr int seitenrandKlein = 2;
// What a tab on the side adds to its contents' height, at least.
constexpr int zugabeHoehe = 8;
// Closed up to the end, the names are set smaller, as large as the room
// allows, though never below the smallest size an operator reads at arm's
// length on a laptop (10 px at 96 dpi).
constexpr qreal kleinerFaktor = 0.9;
constexpr qreal kleinstePunkte = 7.5;
constexpr qreal punkteSchritt = 0.25;

// What a name's label adds to the name's width: room for the bold name's
// rounding; closed up to the end, where no name is bold, only for the
// rounding of the name's own width. The 10 pixels this leaves to a row of
// ten tabs keep the window's smallest width what it was before the names
// stayed in the closed-up row.
int namensZugabe(ModulReiterLeiste::Verdichtung verdichtet)
{
    return verdichtet == ModulReiterLeiste::Verkleinert ? 1 : 2;
}

bool senkrecht(QTabBar::Shape form)
{
    return form == QTabBar::RoundedWest || form == QTabBar::RoundedEast || form == QTabBar::TriangularWest
           || form == QTabBar::TriangularEast;
}

QFont fettVon(const QFont& schrift)
{
    QFont fett = schrift;
    fett.setWeight(QFont::Bold);
    return fett;
}

// The widest line of a text.
int zeilenbreite(const QFontMetrics& metrik, const QString& text)
{
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = std::max(breite, metrik.horizontalAdvance(zeile));
    return breite;
}

bool vokal(QChar zeichen)
{
    static const QString vokale = QStringLiteral("aeiouyäöüаеёиоуыэюя");
    return vokale.contains(zeichen.toLower());
}

// Whether a word may be broken before `i`: before a consonant that opens a
// syllable (a vowel follows it), with two letters at least on either side.
// Soft and hard signs and й never open a line.
bool silbengrenze(const QString& name, int i)
{
    if (i < 2 || i + 1 >= name.size())
        return false;
    const QChar zeichen = name.at(i);
    const QChar danach = name.at(i + 1);
    if (!name.at(i - 2).isLetter() || !name.at(i - 1).isLetter() || !zeichen.isLetter() || !danach.isLetter())
        return false;
    static const QString nieVorn = QStringLiteral("ьъй");
    return !vokal(zeichen) && vokal(danach) && !nieVorn.contains(zeichen.toLower());
}

// A name of several words on two lines, broken where its wider line is
// narrowest (at a blank, or after a hyphen that stays at the line's end);
// a name of one word as it is, or, with `silben`, broken between two
// syllables with a hyphen at the line's end (names of several words keep
// their words whole).
QString aufZweiZeilen(const QString& name, const QFontMetrics& metrik, bool silben = false)
{
    QString bester = name;
    int besteBreite = metrik.horizontalAdvance(name);
    const bool einWort = silben && !name.contains(QLatin1Char(' ')) && !name.contains(QLatin1Char('-'));
    for (int i = 1; i + 1 < name.size(); ++i) {
        QString versuch;
        if (name.at(i) == QLatin1Char(' '))
            versuch = name.left(i) + QLatin1Char('\n') + name.mid(i + 1);
        else if (name.at(i - 1) == QLatin1Char('-'))
            versuch = name.left(i) + QLatin1Char('\n') + name.mid(i);
        else if (einWort && silbengrenze(name, i))
            versuch = name.left(i) + QStringLiteral("-\n") + name.mid(i);
        else
            continue;
        const int breite = zeilenbreite(metrik, versuch);
        if (breite < besteBreite) {
            bester = versuch;
            besteBreite = breite;
        }
    }
    return bester;
}

} // namespace

ModulReiterLeiste::ModulReiterLeiste(QWidget* parent)
    : ReiterOhneRad(parent)
{
    setExpanding(false);
    setDrawBase(true);
    connect(this, &QTabBar::currentChanged, this, &ModulReiterLeiste::farbenAktualisieren);
    connect(this, &QTabBar::tabMoved, this, &ModulReiterLeiste::farbenAktualisieren);
    if (parent)
        parent->installEventFilter(this);
}

void ModulReiterLeiste::modulSetzen(int index, const QString& kennung, const QString& text)
{
    if (index < 0 || index >= count())
        return;
    auto* behaelter = new QWidget(this);
    behaelter->setProperty("modulKennung", kennung);
    behaelter->setProperty("modulName", text);
    // Clicks go through to the bar, which switches and drags the tab.
    behaelter->setAttribute(Qt::WA_TransparentForMouseEvents);
    behaelter->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* spalte = new QVBoxLayout(behaelter);
    spalte->setContentsMargins(0, 6, 0, 4);
    spalte->setSpacing(abstandDarunter);
    auto* symbol = new QLabel(behaelter);
    symbol->setObjectName(QStringLiteral("modulSymbol"));
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setFixedHeight(symbolGroesse);
    auto* name = new QLabel(text, behaelter);
    name->setObjectName(QStringLiteral("modulText"));
    name->setAlignment(Qt::AlignCenter);
    spalte->addWidget(symbol);
    spalte->addWidget(name);

    setTabButton(index, QTabBar::LeftSide, behaelter);
    setTabText(index, QString());
    setTabToolTip(index, text);
    setAccessibleTabName(index, text);
    namenEinrichten(inhaltVon(index));
    aussehenAktualisieren();
    engPruefen();
}

void ModulReiterLeiste::namenEinrichten(const Inhalt& inhalt) const
{
    if (!inhalt.behaelter || !inhalt.text)
        return;
    const QString name = inhalt.behaelter->property("modulName").toString();
    const QFontMetrics fett(namenSchrift(stufe, true));
    const QString gezeigt = namensZeilen(name, fett, stufe);
    if (inhalt.text->text() != gezeigt)
        inhalt.text->setText(gezeigt);
    // Room for the bold name from the start: the tab keeps its width when it
    // becomes current.
    inhalt.text->setMinimumWidth(zeilenbreite(fett, gezeigt) + namensZugabe(stufe));
}

bool ModulReiterLeiste::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        engPruefen();
    return ReiterOhneRad::eventFilter(watched, event);
}

void ModulReiterLeiste::engPruefen()
{
    auto* reiter = qobject_cast<QTabWidget*>(parentWidget());
    if (!reiter || count() == 0 || pruefeEng)
        return;
    // Tabs on the side stand below one another: no name is in the way there.
    const bool waagerecht = reiter->tabPosition() == QTabWidget::North || reiter->tabPosition() == QTabWidget::South;
    const auto breiteBei = [this](Verdichtung verdichtet, qreal punkte) {
        int summe = 0;
        for (int i = 0; i < count(); ++i) {
            // A tab whose module is not set yet asks for no room of a name.
            if (isTabVisible(i) && inhaltVon(i).behaelter)
                summe += reitergroesse(i, verdichtet, punkte).width();
        }
        return summe;
    };
    // Along the side the widest tab must fit, along the top or the bottom
    // all of them side by side.
    int platz = 0;
    std::function<int(Verdichtung, qreal)> bedarf;
    if (!waagerecht) {
        // The pages keep their smallest width beside the bar; what the tab
        // widget needs besides the bar is its own smallest width less the
        // bar's.
        const int seiten = reiter->minimumSizeHint().width() - minimumSizeHint().width();
        platz = reiter->width() - seiten;
        bedarf = [this](Verdichtung verdichtet, qreal punkte) { return breitesterReiter(verdichtet, punkte); };
    } else {
        platz = reiter->contentsRect().width();
        bedarf = breiteBei;
    }
    Verdichtung neu = Gewohnt;
    const Verdichtung hoechste = engsteStufe();
    while (neu < hoechste && bedarf(neu, 0) > platz)
        neu = static_cast<Verdichtung>(neu + 1);
    // The smaller names as large as the room allows.
    qreal punkte = 0;
    if (neu == Verkleinert) {
        punkte = kleinstePunkte;
        for (qreal versuch = namenPunkte(Verkleinert, true); versuch > kleinstePunkte; versuch -= punkteSchritt) {
            if (bedarf(neu, versuch) <= platz) {
                punkte = versuch;
                break;
            }
        }
    }
    engSetzen(neu, punkte);
}

ModulReiterLeiste::Verdichtung ModulReiterLeiste::engsteStufe() const
{
    // A look with names keeps them to the end, a little smaller: the bar
    // asks for their room instead (minimumSizeHint). Symbols alone need
    // no smaller font.
    return darstellung == Oberflaecheneinstellungen::NurSymbole ? Zusammengerueckt : Verkleinert;
}

int ModulReiterLeiste::breitesterReiter(Verdichtung verdichtet, qreal punkte) const
{
    int breite = 0;
    for (int i = 0; i < count(); ++i) {
        if (isTabVisible(i) && inhaltVon(i).behaelter)
            breite = std::max(breite, reitergroesse(i, verdichtet, punkte).width());
    }
    return breite;
}

QSize ModulReiterLeiste::minimumSizeHint() const
{
    const QSize basis = ReiterOhneRad::minimumSizeHint();
    if (senkrecht(shape())) {
        const int engste = breitesterReiter(engsteStufe(), kleinstePunkte);
        return QSize(engste > 0 ? engste : basis.width(), basis.height());
    }
    // Along the top or the bottom every module in the row, closed up: a
    // module behind the scroll arrows is no longer one click away, and
    // names that gave way to symbols no longer say which module is which.
    int summe = 0;
    for (int i = 0; i < count(); ++i) {
        if (isTabVisible(i) && inhaltVon(i).behaelter)
            summe += reitergroesse(i, engsteStufe(), kleinstePunkte).width();
    }
    return QSize(std::max(summe, basis.width()), basis.height());
}

bool ModulReiterLeiste::nameSichtbar() const
{
    return darstellung != Oberflaecheneinstellungen::NurSymbole;
}

bool ModulReiterLeiste::symbolSichtbar(Verdichtung verdichtet) const
{
    // Closed up to the end, symbol and name give way to the name alone: it
    // says which module is which, and without the symbol above it the bar
    // keeps the height the pages below need on a laptop screen.
    if (darstellung == Oberflaecheneinstellungen::SymbolUndText)
        return verdichtet != Verkleinert;
    return darstellung != Oberflaecheneinstellungen::NurText;
}

qreal ModulReiterLeiste::namenPunkte(Verdichtung verdichtet, bool groesste) const
{
    const QFont eigene = font();
    const qreal punkte = eigene.pointSizeF() > 0 ? eigene.pointSizeF() : QFontInfo(eigene).pointSizeF();
    if (verdichtet != Verkleinert)
        return punkte;
    if (!groesste && kleinPunkte > 0)
        return std::min(punkte, kleinPunkte);
    return std::min(punkte, std::max(kleinstePunkte, punkte * kleinerFaktor));
}

QFont ModulReiterLeiste::namenSchrift(Verdichtung verdichtet, bool fett, qreal punkte) const
{
    // The bar's font, which a skin may change: the names follow it.
    QFont schrift = font();
    schrift.setPointSizeF(punkte > 0 ? std::min(punkte, namenPunkte(Gewohnt)) : namenPunkte(verdichtet));
    // Closed up to the end, the current tab is told by its colour and the
    // tab's own look alone: the room a bold name would keep free on every
    // tab is what lets all names stand in the row of a laptop screen.
    return fett && verdichtet != Verkleinert ? fettVon(schrift) : schrift;
}

bool ModulReiterLeiste::zweiZeilig(Verdichtung verdichtet) const
{
    // Along the side the tabs stand below one another and ten of them share
    // the height of a laptop screen: a name keeps to one line there until
    // the tabs close up to the end.
    if (senkrecht(shape()))
        return verdichtet == Verkleinert;
    return verdichtet != Gewohnt;
}

QString ModulReiterLeiste::namensZeilen(const QString& name, const QFontMetrics& metrik, Verdichtung verdichtet) const
{
    if (!zweiZeilig(verdichtet))
        return name;
    const QString zeilen = aufZweiZeilen(name, metrik);
    if (verdichtet != Verkleinert)
        return zeilen;
    // Closed up to the end, one long word would keep the bar, and with it
    // the window, wider than a laptop screen: it breaks between two
    // syllables, though only where it is wider than the widest name the bar
    // needs anyway.
    int ziel = 0;
    for (int i = 0; i < count(); ++i) {
        const QWidget* behaelter = tabButton(i, QTabBar::LeftSide);
        if (behaelter && isTabVisible(i))
            ziel = std::max(ziel, zeilenbreite(metrik, aufZweiZeilen(behaelter->property("modulName").toString(),
                                                                     metrik, true)));
    }
    return zeilenbreite(metrik, zeilen) > ziel ? aufZweiZeilen(name, metrik, true) : zeilen;
}

void ModulReiterLeiste::engSetzen(Verdichtung neu, qreal punkte)
{
    if (neu == stufe && punkte == kleinPunkte)
        return;
    pruefeEng = true;
    stufe = neu;
    kleinPunkte = punkte;
    for (int i = 0; i < count(); ++i)
        namenEinrichten(inhaltVon(i));
    aussehenAktualisieren();
    // The tab widget gives the bar the width of its new size hint.
    if (parentWidget())
        QCoreApplication::postEvent(parentWidget(), new QEvent(QEvent::LayoutRequest));
    pruefeEng = false;
}

void ModulReiterLeiste::darstellungSetzen(Oberflaecheneinstellungen::Reiterdarstellung neu)
{
    if (neu == darstellung)
        return;
    darstellung = neu;
    aussehenAktualisieren();
    updateGeometry();
    engPruefen();
}

void ModulReiterLeiste::farbenSetzen(const QColor& normal, const QColor& aktiv)
{
    normalFarbe = normal;
    aktivFarbe = aktiv;
    aussehenAktualisieren();
}

int ModulReiterLeiste::reiterMitSymbol() const
{
    int anzahl = 0;
    for (int i = 0; i < count(); ++i) {
        const Inhalt inhalt = inhaltVon(i);
        if (inhalt.symbol && !inhalt.symbol->pixmap().isNull())
            ++anzahl;
    }
    return anzahl;
}

void ModulReiterLeiste::aussehenAktualisieren()
{
    form = shape();
    // Along the side the symbol stands beside the name: symbol above name,
    // ten tabs would need more height than a laptop screen has.
    const bool daneben = senkrecht(form) && symbolSichtbar(stufe) && nameSichtbar();
    for (int i = 0; i < count(); ++i) {
        const Inhalt inhalt = inhaltVon(i);
        if (auto* spalte = inhalt.behaelter ? qobject_cast<QBoxLayout*>(inhalt.behaelter->layout()) : nullptr) {
            spalte->setDirection(daneben ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
            spalte->setSpacing(daneben ? abstandDaneben : abstandDarunter);
        }
        if (inhalt.text)
            inhalt.text->setAlignment(daneben ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (inhalt.symbol && daneben) {
            inhalt.symbol->setFixedWidth(symbolGroesse);
        } else if (inhalt.symbol) {
            inhalt.symbol->setMinimumWidth(0);
            inhalt.symbol->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        if (inhalt.symbol)
            inhalt.symbol->setVisible(symbolSichtbar(stufe));
        if (inhalt.text)
            inhalt.text->setVisible(nameSichtbar());
    }
    farbenAktualisieren();
    // The tab sizes follow the containers: shown or hidden labels change
    // them. Setting the icon size marks the tab layout for a new pass.
    setIconSize(iconSize());
    updateGeometry();
}

void ModulReiterLeiste::farbenAktualisieren()
{
    for (int i = 0; i < count(); ++i) {
        const Inhalt inhalt = inhaltVon(i);
        if (!inhalt.behaelter)
            continue;
        const bool aktuell = i == currentIndex();
        const QColor farbe = aktuell ? aktivFarbe : normalFarbe;
        if (inhalt.symbol)
            inhalt.symbol->setPixmap(Modulsymbole::bild(inhalt.kennung, farbe, symbolGroesse));
        if (inhalt.text && darstellung != Oberflaecheneinstellungen::NurSymbole) {
            const QFont schrift = namenSchrift(stufe, aktuell);
            if (inhalt.text->font() != schrift)
                inhalt.text->setFont(schrift);
            inhalt.text->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(farbe.name()));
        }
    }
}

void ModulReiterLeiste::wheelEvent(QWheelEvent* event)
{
    const QPoint drehung = event->angleDelta();
    const int schritt = qAbs(drehung.y()) >= qAbs(drehung.x()) ? drehung.y() : drehung.x();
    auto* zurueck = findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"));
    auto* vor = findChild<QToolButton*>(QStringLiteral("ScrollRightButton"));
    if (schritt == 0 || !zurueck || !vor || (!zurueck->isVisible() && !vor->isVisible())) {
        event->ignore();
        return;
    }
    // Turning towards the user goes on to later tabs, as a list scrolls down.
    QToolButton* knopf = schritt < 0 ? vor : zurueck;
    if (knopf->isEnabled())
        knopf->click();
    event->accept();
}

void ModulReiterLeiste::tabLayoutChange()
{
    ReiterOhneRad::tabLayoutChange();
    if (form != shape()) {
        // The bar moved to another side: names and contents as they stand
        // there.
        form = shape();
        for (int i = 0; i < count(); ++i)
            namenEinrichten(inhaltVon(i));
        aussehenAktualisieren();
    }
    inhalteEinpassen();
    // Shown or hidden modules, another font: the tabs may fit again, or no
    // longer.
    engPruefen();
    if (zeigtGerade || zeigenGeplant)
        return;
    // Once the layout that called this is done and the bar has its size.
    zeigenGeplant = true;
    QMetaObject::invokeMethod(this, &ModulReiterLeiste::aktuellenReiterZeigen, Qt::QueuedConnection);
}

QRect ModulReiterLeiste::freierBereich() const
{
    QRect frei = rect();
    const QList<QToolButton*> knoepfe = findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    for (QToolButton* knopf : knoepfe) {
        if (!knopf->isVisible() || knopf->property("modulKennung").isValid())
            continue;
        if (knopf->geometry().center().x() > frei.center().x())
            frei.setRight(std::min(frei.right(), knopf->geometry().left() - 1));
        else
            frei.setLeft(std::max(frei.left(), knopf->geometry().right() + 1));
    }
    return frei;
}

void ModulReiterLeiste::aktuellenReiterZeigen()
{
    zeigenGeplant = false;
    const int index = currentIndex();
    // Not while the operator drags a tab.
    if (!isVisible() || index < 0 || QApplication::mouseButtons() != Qt::NoButton)
        return;
    const QRect reiter = tabRect(index);
    const QRect frei = freierBereich();
    if (reiter.left() >= frei.left() && reiter.right() <= frei.right())
        return;
    // Setting a property of the bar makes it lay the tabs out and scroll the
    // current one into view; its own layout pass does not come back here.
    zeigtGerade = true;
    setElideMode(elideMode());
    zeigtGerade = false;
}

int ModulReiterLeiste::stilRand() const
{
    // A tab larger than any contents, with small contents: the side the
    // style places them from keeps the style's margin, the other one the
    // rest.
    QStyleOptionTab probe;
    probe.initFrom(this);
    probe.shape = shape();
    const bool seitlich = senkrecht(shape());
    probe.rect = seitlich ? QRect(0, 0, 100, 200) : QRect(0, 0, 200, 100);
    probe.leftButtonSize = QSize(10, 10);
    const QRect lage = style()->subElementRect(QStyle::SE_TabBarTabLeftButton, &probe, this);
    const int rand = seitlich ? std::min(lage.top() - probe.rect.top(), probe.rect.bottom() - lage.bottom())
                              : std::min(lage.left() - probe.rect.left(), probe.rect.right() - lage.right());
    return std::max(0, rand);
}

void ModulReiterLeiste::inhalteEinpassen()
{
    // The bar only moves a tab's contents to where the style places them;
    // their size stayed what it was when they were first shown, so contents
    // from before the tabs closed up, or before a skin changed the font,
    // reached into the next tab. Each tab's contents get the room inside
    // their own tab, the style's margin kept on both sides of the row, so
    // symbol and name stand in the middle of the tab they belong to and a
    // click on them opens that module.
    const int rand = stilRand();
    const bool seitlich = senkrecht(shape());
    for (int i = 0; i < count(); ++i) {
        const Inhalt inhalt = inhaltVon(i);
        const QRect reiter = tabRect(i);
        if (!inhalt.behaelter || reiter.isEmpty())
            continue;
        // Across the row the style centres them; on a bar along the side
        // they keep its margin there as well.
        const int hoehe = std::min(inhalt.behaelter->sizeHint().height(), reiter.height());
        const QSize groesse = seitlich ? QSize(std::max(0, reiter.width() - 2 * rand),
                                               std::max(0, reiter.height() - 2 * rand))
                                       : QSize(std::max(0, reiter.width() - 2 * rand), hoehe);
        // An unchanged size keeps the place the bar gave it, a dragged tab's
        // offset included.
        if (inhalt.behaelter->size() == groesse)
            continue;
        inhalt.behaelter->resize(groesse);
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.leftButtonSize = groesse;
        inhalt.behaelter->move(style()->subElementRect(QStyle::SE_TabBarTabLeftButton, &option, this).topLeft());
    }
}

QSize ModulReiterLeiste::tabSizeHint(int index) const
{
    if (!inhaltVon(index).behaelter)
        return ReiterOhneRad::tabSizeHint(index);
    return reitergroesse(index, stufe);
}

QSize ModulReiterLeiste::reitergroesse(int index, Verdichtung verdichtet, qreal punkte) const
{
    const Inhalt inhalt = inhaltVon(index);
    const QSize hinweis = inhalt.behaelter->sizeHint();
    const bool zusammengerueckt = verdichtet != Gewohnt;
    int breite = inhalt.symbol && symbolSichtbar(verdichtet) ? symbolGroesse : 0;
    // The name is bold on the current tab only. The skin may change the
    // font after the tab was built, so the bold width is measured in the
    // font the name has at that level now: every tab keeps its width
    // whichever is current, and the row does not move under the pointer
    // when a tab is chosen.
    if (inhalt.text && nameSichtbar()) {
        const QFontMetrics fett(namenSchrift(verdichtet, true, punkte));
        const QString name = inhalt.behaelter->property("modulName").toString();
        const QString gezeigt = namensZeilen(name, fett, verdichtet);
        const int namensbreite = zeilenbreite(fett, gezeigt) + namensZugabe(verdichtet);
        // Along the side the symbol stands beside the name.
        breite = senkrecht(shape()) && breite > 0 ? breite + abstandDaneben + namensbreite
                                                  : std::max(breite, namensbreite);
    }
    const int stil = stilRand();
    breite += 2 * std::max(verdichtet == Verkleinert ? seitenrandKlein : zusammengerueckt ? seitenrandEng : seitenrand, stil);
    const bool beides = symbolSichtbar(verdichtet) && nameSichtbar() && !senkrecht(shape());
    const int mindestens = beides && !zusammengerueckt ? mindestBreite : mindestBreiteEinzeln;
    // Tabs on the side stand below one another: there the style's margin
    // lies above and below the contents.
    const int hoehe = hinweis.height() + (senkrecht(shape()) ? std::max(zugabeHoehe, 2 * stil) : zugabeHoehe);
    return QSize(qMax(mindestens, breite), qMax(beides ? mindestHoehe : mindestHoeheEinzeln, hoehe));
}

ModulReiterLeiste::Inhalt ModulReiterLeiste::inhaltVon(int index) const
{
    Inhalt inhalt;
    inhalt.behaelter = tabButton(index, QTabBar::LeftSide);
    if (!inhalt.behaelter)
        return inhalt;
    inhalt.symbol = inhalt.behaelter->findChild<QLabel*>(QStringLiteral("modulSymbol"));
    inhalt.text = inhalt.behaelter->findChild<QLabel*>(QStringLiteral("modulText"));
    inhalt.kennung = inhalt.behaelter->property("modulKennung").toString();
    return inhalt;
}
