#pragma once

#include <QCoreApplication>
#include <QString>

// The settings window. For now only its page vocabulary exists: the control
// window's menu names the pages with it, and the window itself is built on
// top of it later.
class EinstellungenDialog
{
    Q_DECLARE_TR_FUNCTIONS(EinstellungenDialog)

public:
    // The pages; the numbers are stored nowhere but are fixed, so that other
    // windows can hand a page on as a number.
    enum Reiter : int {
        Allgemein = 0,
        Anzeige = 1,
        Bauchbinde = 2,
        ScreenExport = 3,
        Tastenkombinationen = 4,
        Bibeltext = 5,
        Liedtext = 6,
        Vermeldungen = 7,
        Kalender = 8,
        GoldenerVers = 9,
        Countdown = 10,
        Aufnahme = 11,
        BibliothekUndDaten = 12,
    };

    // The translated name of a page; empty for a value that names no page.
    static QString reiterName(Reiter reiter);
};
