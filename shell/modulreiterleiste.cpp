#include "shell/modulreiterleiste.h"

#include "shell/modulsymbole.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int symbolGroesse = 22;
// Symbol and name: a common width so the row looks even; one of them alone
// takes less room, so more modules fit beside each other.
constexpr int mindestBreite = 78;
constexpr int mindestHoehe = 62;
constexpr int mindestBreiteEinzeln = 44;
constexpr int mindestHoeheEinzeln = 34;

} // namespace

ModulReiterLeiste::ModulReiterLeiste(QWidget* parent)
    : ReiterOhneRad(parent)
{
    setExpanding(false);
    setDrawBase(true);
    connect(this, &QTabBar::currentChanged, this, &ModulReiterLeiste::farbenAktualisieren);
    connect(this, &QTabBar::tabMoved, this, &ModulReiterLeiste::farbenAktualisieren);
}

void ModulReiterLeiste::modulSetzen(int index, const QString& kennung, const QString& text)
{
    if (index < 0 || index >= count())
        return;
    auto* behaelter = new QWidget(this);
    behaelter->setProperty("modulKennung", kennung);
    // Clicks go through to the bar, which switches and drags the tab.
    behaelter->setAttribute(Qt::WA_TransparentForMouseEvents);
    behaelter->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* spalte = new QVBoxLayout(behaelter);
    spalte->setContentsMargins(8, 6, 8, 4);
    spalte->setSpacing(3);
    auto* symbol = new QLabel(behaelter);
    symbol->setObjectName(QStringLiteral("modulSymbol"));
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setFixedHeight(symbolGroesse);
    auto* name = new QLabel(text, behaelter);
    name->setObjectName(QStringLiteral("modulText"));
    name->setAlignment(Qt::AlignCenter);
    // Room for the bold name from the start: the tab keeps its width when it
    // becomes current.
    QFont fett = name->font();
    fett.setWeight(QFont::Bold);
    name->setMinimumWidth(QFontMetrics(fett).horizontalAdvance(text) + 2);
    spalte->addWidget(symbol);
    spalte->addWidget(name);

    setTabButton(index, QTabBar::LeftSide, behaelter);
    setTabText(index, QString());
    setTabToolTip(index, text);
    setAccessibleTabName(index, text);
    aussehenAktualisieren();
}

void ModulReiterLeiste::darstellungSetzen(Oberflaecheneinstellungen::Reiterdarstellung neu)
{
    if (neu == darstellung)
        return;
    darstellung = neu;
    aussehenAktualisieren();
    updateGeometry();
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
            inhalt.symbol->setVisible(darstellung != Oberflaecheneinstellungen::NurText);
        if (inhalt.text)
            inhalt.text->setVisible(darstellung != Oberflaecheneinstellungen::NurSymbole);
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

QSize ModulReiterLeiste::tabSizeHint(int index) const
{
    const Inhalt inhalt = inhaltVon(index);
    if (!inhalt.behaelter)
        return ReiterOhneRad::tabSizeHint(index);
    QSize hinweis = inhalt.behaelter->sizeHint();
    // The name is bold on the current tab only. The skin may change the
    // font after the tab was built, so the bold width is measured in the
    // font the name has now: every tab keeps its width whichever is current,
    // and the row does not move under the pointer when a tab is chosen.
    if (inhalt.text && !inhalt.text->isHidden()) {
        QFont fett = inhalt.text->font();
        fett.setWeight(QFont::Bold);
        const QMargins rand = inhalt.behaelter->layout() ? inhalt.behaelter->layout()->contentsMargins() : QMargins();
        hinweis.setWidth(qMax(hinweis.width(), QFontMetrics(fett).horizontalAdvance(inhalt.text->text()) + 2
                                                       + rand.left() + rand.right()));
    }
    const bool beides = darstellung == Oberflaecheneinstellungen::SymbolUndText;
    return QSize(qMax(beides ? mindestBreite : mindestBreiteEinzeln, hinweis.width() + 20),
                 qMax(beides ? mindestHoehe : mindestHoeheEinzeln, hinweis.height() + 8));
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
