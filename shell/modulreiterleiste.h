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

public slots:
    void aussehenAktualisieren();

private slots:
    // Colours and weights only: switching the module changes no tab's size,
    // so the bar is not laid out again and keeps the chosen tab in view.
    void farbenAktualisieren();

protected:
    QSize tabSizeHint(int index) const override;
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
    // The part of the bar its scroll buttons leave free.
    QRect freierBereich() const;
    void aktuellenReiterZeigen();

    bool zeigenGeplant = false;
    bool zeigtGerade = false;

    Oberflaecheneinstellungen::Reiterdarstellung darstellung = Oberflaecheneinstellungen::SymbolUndText;
    QColor normalFarbe{QStringLiteral("#4A4A4E")};
    QColor aktivFarbe{QStringLiteral("#0A66C2")};
};
