#pragma once

#include "shell/oberflaecheneinstellungen.h"
#include "shell/reiterohnerad.h"

#include <QColor>
#include <QString>

class QFontMetrics;
class QLabel;

// The module tab bar: every tab shows its module's symbol above its name
// (or only one of them), the current tab in its own colour and with a bold
// name. A tab's width never changes when it becomes current, so the row does
// not jump while the operator switches modules.
//
// Where the tab widget is too narrow for every tab at its usual size (a
// laptop screen), the tabs close up: first narrower margins and a name of
// two words on two lines, then the names a little smaller, without the
// symbols above them. A look with names keeps them: the bar asks for the
// room its most closed-up names need, along
// the row or, on the side, across it, so that the window gives the module
// column that much and every module stays one click away with its name
// instead of behind the scroll arrows. Symbols alone close up to their
// narrower margins. The scroll arrows are left for a tab widget held
// narrower than it asks.
class ModulReiterLeiste : public ReiterOhneRad
{
    Q_OBJECT

public:
    explicit ModulReiterLeiste(QWidget* parent = nullptr);

    // Gives the tab at `index` its module key (the symbol) and name; an
    // index outside the tabs is ignored.
    void modulSetzen(int index, const QString& kennung, const QString& text);
    void darstellungSetzen(Oberflaecheneinstellungen::Reiterdarstellung neu);
    void farbenSetzen(const QColor& normal, const QColor& aktiv);
    Oberflaecheneinstellungen::Reiterdarstellung aktuelleDarstellung() const { return darstellung; }
    // Tabs whose symbol label holds a picture.
    int reiterMitSymbol() const;
    // How far the tabs are closed up for a narrow tab widget.
    enum Verdichtung : int { Gewohnt = 0, Zusammengerueckt = 1, Verkleinert = 2 };
    Verdichtung verdichtung() const { return stufe; }
    // As narrow as the most closed-up tabs: along the side the widest of
    // them, along the top or the bottom all of them side by side.
    QSize minimumSizeHint() const override;
    // The point size of the names at a level of closing up; closed up to
    // the end, the size the room allows, or with `groesste` the largest
    // one it may be.
    qreal namenPunkte(Verdichtung verdichtet, bool groesste = false) const;

public slots:
    void aussehenAktualisieren();

private slots:
    // Colours and weights only: switching the module changes no tab's size,
    // so the bar is not laid out again and keeps the chosen tab in view.
    void farbenAktualisieren();


protected:
    QSize tabSizeHint(int index) const override;
    // The tab widget's width decides whether the tabs close up.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whatever laid the tabs out again (applied settings, a new skin, shown
    // or hidden modules), the chosen tab stays in view.
    void tabLayoutChange() override;
    // With more tabs than room, the wheel scrolls the bar a tab at a time
    // (never switching the module); with all tabs in view it goes on to the
    // parent as on every tab bar of the program.
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Inhalt
    {
        QWidget* behaelter = nullptr;
        QLabel* symbol = nullptr;
        QLabel* text = nullptr;
        QString kennung;
    };
    Inhalt inhaltVon(int index) const;
    // The tab's size at a level of closing up, with names of `punkte`
    // points where given.
    QSize reitergroesse(int index, Verdichtung verdichtet, qreal punkte = 0) const;
    // The widest tab at a level of closing up: the width of a bar along the
    // side.
    int breitesterReiter(Verdichtung verdichtet, qreal punkte = 0) const;
    // The most a bar's tabs close up in the present look.
    Verdichtung engsteStufe() const;
    // Whether the name shows, and the symbol, at a level of closing up.
    bool nameSichtbar() const;
    bool symbolSichtbar(Verdichtung verdichtet) const;
    // The name's font at a level of closing up, bold or as it is.
    QFont namenSchrift(Verdichtung verdichtet, bool fett, qreal punkte = 0) const;
    // Whether a name of several words stands on two lines.
    bool zweiZeilig(Verdichtung verdichtet) const;
    // The name as it stands at a level of closing up, in `metrik`: on one
    // line or on two.
    QString namensZeilen(const QString& name, const QFontMetrics& metrik, Verdichtung verdichtet) const;
    // Closes the tabs up when they do not fit the tab widget side by side
    // at their usual size, and opens them out again when they do.
    void engPruefen();
    void engSetzen(Verdichtung neu, qreal punkte);
    // The name on one line or, closed up, on two; margins to match.
    void namenEinrichten(const Inhalt& inhalt) const;
    // What the style keeps free between a tab's edge and the contents it
    // places at the tab's start, along the row.
    int stilRand() const;
    // Sizes each tab's contents to the room inside its tab.
    void inhalteEinpassen();
    // The part of the bar its scroll buttons leave free.
    QRect freierBereich() const;
    void aktuellenReiterZeigen();

    bool zeigenGeplant = false;
    bool zeigtGerade = false;
    Verdichtung stufe = Gewohnt;
    bool pruefeEng = false;
    // The names' point size, closed up to the end; 0 before.
    qreal kleinPunkte = 0;
    // The bar's shape the contents were last laid out for.
    QTabBar::Shape form = QTabBar::RoundedNorth;

    Oberflaecheneinstellungen::Reiterdarstellung darstellung = Oberflaecheneinstellungen::SymbolUndText;
    QColor normalFarbe{QStringLiteral("#4A4A4E")};
    QColor aktivFarbe{QStringLiteral("#0A66C2")};
};
