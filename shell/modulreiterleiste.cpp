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

namespace {

constexpr int symbolGroesse = 22;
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
// What a tab on the side adds to its contents' height, at least.
constexpr int zugabeHoehe = 8;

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

// A name of several words on two lines, broken where its wider line is
// narrowest (at a blank, or after a hyphen that stays at the line's end);
// a name of one word as it is.
QString aufZweiZeilen(const QString& name, const QFontMetrics& metrik)
{
    QString bester = name;
    int besteBreite = metrik.horizontalAdvance(name);
    for (int i = 1; i + 1 < name.size(); ++i) {
        QString versuch;
        if (name.at(i) == QLatin1Char(' '))
            versuch = name.left(i) + QLatin1Char('\n') + name.mid(i + 1);
        else if (name.at(i - 1) == QLatin1Char('-'))
            versuch = name.left(i) + QLatin1Char('\n') + name.mid(i);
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
    spalte->setSpacing(3);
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
    const QFontMetrics fett(fettVon(inhalt.text->font()));
    const QString gezeigt = stufe == Gewohnt ? name : aufZweiZeilen(name, fett);
    if (inhalt.text->text() != gezeigt)
        inhalt.text->setText(gezeigt);
    // Room for the bold name from the start: the tab keeps its width when it
    // becomes current.
    inhalt.text->setMinimumWidth(zeilenbreite(fett, gezeigt) + 2);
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
    const auto breiteBei = [this](Verdichtung verdichtet) {
        int summe = 0;
        for (int i = 0; i < count(); ++i) {
            // A tab whose module is not set yet asks for no room of a name.
            if (isTabVisible(i) && inhaltVon(i).behaelter)
                summe += reitergroesse(i, verdichtet).width();
        }
        return summe;
    };
    Verdichtung neu = Gewohnt;
    int breite = 0;
    if (!waagerecht) {
        // The pages keep their smallest width beside the bar; what the tab
        // widget needs besides the bar is its own smallest width less the
        // bar's.
        const int seiten = reiter->minimumSizeHint().width() - minimumSizeHint().width();
        const int platz = reiter->width() - seiten;
        const Verdichtung hoechste = engsteStufe();
        while (neu < hoechste && breitesterReiter(neu) > platz)
            neu = static_cast<Verdichtung>(neu + 1);
    } else {
        const int platz = reiter->contentsRect().width();
        const Verdichtung hoechste = engsteStufe();
        while (neu < hoechste && breiteBei(neu) > platz)
            neu = static_cast<Verdichtung>(neu + 1);
        int sichtbar = 0;
        for (int i = 0; i < count(); ++i)
            sichtbar += isTabVisible(i) && inhaltVon(i).behaelter ? 1 : 0;
        // The symbols alone share the bar's width: larger targets, and no
        // empty end of the bar.
        if (neu == NurSymbole && sichtbar > 0)
            breite = std::max(mindestBreiteEinzeln, platz / sichtbar);
    }
    if (breite != symbolBreite && neu == NurSymbole && stufe == NurSymbole) {
        // The same level at another width: the tabs take the new share.
        symbolBreite = breite;
        stufe = Gewohnt;
    }
    symbolBreite = breite;
    engSetzen(neu);
}

ModulReiterLeiste::Verdichtung ModulReiterLeiste::engsteStufe() const
{
    // Wherever the bar stands, names that do not fit on two lines give way
    // to the modules' symbols before a module would leave the bar: a module
    // behind the scroll arrows is no longer one click away.
    return darstellung == Oberflaecheneinstellungen::NurSymbole ? Zusammengerueckt : NurSymbole;
}

int ModulReiterLeiste::breitesterReiter(Verdichtung verdichtet) const
{
    int breite = 0;
    for (int i = 0; i < count(); ++i) {
        if (isTabVisible(i) && inhaltVon(i).behaelter)
            breite = std::max(breite, reitergroesse(i, verdichtet).width());
    }
    return breite;
}

QSize ModulReiterLeiste::minimumSizeHint() const
{
    const QSize basis = ReiterOhneRad::minimumSizeHint();
    if (!senkrecht(shape()))
        return basis;
    const int engste = breitesterReiter(engsteStufe());
    return QSize(engste > 0 ? engste : basis.width(), basis.height());
}

bool ModulReiterLeiste::nameSichtbar(Verdichtung verdichtet) const
{
    if (darstellung == Oberflaecheneinstellungen::NurSymbole)
        return false;
    return verdichtet != NurSymbole;
}

bool ModulReiterLeiste::symbolSichtbar(Verdichtung verdichtet) const
{
    // Names alone close up into symbols where even two lines are too wide.
    return darstellung != Oberflaecheneinstellungen::NurText || verdichtet == NurSymbole;
}

void ModulReiterLeiste::engSetzen(Verdichtung neu)
{
    if (neu == stufe)
        return;
    pruefeEng = true;
    stufe = neu;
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
    for (int i = 0; i < count(); ++i) {
        const Inhalt inhalt = inhaltVon(i);
        if (inhalt.symbol)
            inhalt.symbol->setVisible(symbolSichtbar(stufe));
        if (inhalt.text)
            inhalt.text->setVisible(nameSichtbar(stufe));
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
            QFont schrift = inhalt.text->font();
            schrift.setWeight(aktuell ? QFont::Bold : QFont::Normal);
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

QSize ModulReiterLeiste::reitergroesse(int index, Verdichtung verdichtet) const
{
    const Inhalt inhalt = inhaltVon(index);
    const QSize hinweis = inhalt.behaelter->sizeHint();
    const bool zusammengerueckt = verdichtet != Gewohnt;
    int breite = inhalt.symbol && symbolSichtbar(verdichtet) ? symbolGroesse : 0;
    // The name is bold on the current tab only. The skin may change the
    // font after the tab was built, so the bold width is measured in the
    // font the name has now: every tab keeps its width whichever is current,
    // and the row does not move under the pointer when a tab is chosen.
    if (inhalt.text && nameSichtbar(verdichtet)) {
        const QFontMetrics fett(fettVon(inhalt.text->font()));
        const QString name = inhalt.behaelter->property("modulName").toString();
        breite = std::max(breite, zeilenbreite(fett, zusammengerueckt ? aufZweiZeilen(name, fett) : name) + 2);
    }
    const int stil = stilRand();
    breite += 2 * std::max(zusammengerueckt ? seitenrandEng : seitenrand, stil);
    const bool beides = symbolSichtbar(verdichtet) && nameSichtbar(verdichtet);
    // Along the side the tabs stand below one another: a symbol alone
    // needs no more width than its own and the margins, which the pages
    // beside the bar get instead.
    int mindestens = beides && !zusammengerueckt ? mindestBreite
                     : senkrecht(shape()) && verdichtet == NurSymbole ? 0
                                                                       : mindestBreiteEinzeln;
    if (verdichtet == NurSymbole && verdichtet == stufe)
        mindestens = std::max(mindestens, symbolBreite);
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
