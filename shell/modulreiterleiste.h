#pragma once

#include "shell/oberflaecheneinstellungen.h"
#include "shell/reiterohnerad.h"

#include <QColor>
#include <QString>

class QLabel;

// The module tab bar: every tab shows its module's symbol above its name
// (or only one of them), the current tab in its own colour and with a bold
// name. A tab's width never changes when it becomes current, so the row does
// not jump while the operator switches modules.
//
// Where the tab widget is too narrow for every tab at its usual size (a
// laptop screen), the tabs close up: first narrower margins and a name of
// two words on two lines; where that is not enough either, the symbols stand
// alone with the names in their tool tips. Every module then stays one click
// away instead of behind the scroll arrows, which are left for widths where
// even the symbols do not fit. A bar along the side closes up the same way
// when the pages beside it would get less than their smallest width: its
// smallest width is that of its most closed-up tabs, so that the names never
// make the window wider than a laptop screen.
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
    enum Verdichtung : int { Gewohnt = 0, Zusammengerueckt = 1, NurSymbole = 2 };
    Verdichtung verdichtung() const { return stufe; }
    // Along the side: as narrow as the most closed-up tabs.
    QSize minimumSizeHint() const override;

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
    // The tab's size at a level of closing up.
    QSize reitergroesse(int index, Verdichtung verdichtet) const;
    // The widest tab at a level of closing up: the width of a bar along the
    // side.
    int breitesterReiter(Verdichtung verdichtet) const;
    // The most a bar's tabs close up in the present look.
    Verdichtung engsteStufe() const;
    // Whether the name shows, and the symbol, at a level of closing up.
    bool nameSichtbar(Verdichtung verdichtet) const;
    bool symbolSichtbar(Verdichtung verdichtet) const;
    // Closes the tabs up when they do not fit the tab widget side by side
    // at their usual size, and opens them out again when they do.
    void engPruefen();
    void engSetzen(Verdichtung neu);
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
    // A tab's width when the symbols alone share the bar; 0 otherwise.
    int symbolBreite = 0;
    bool pruefeEng = false;

    Oberflaecheneinstellungen::Reiterdarstellung darstellung = Oberflaecheneinstellungen::SymbolUndText;
    QColor normalFarbe{QStringLiteral("#4A4A4E")};
    QColor aktivFarbe{QStringLiteral("#0A66C2")};
};
