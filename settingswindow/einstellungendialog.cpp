#include "settingswindow/einstellungendialog.h"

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
    return QString();
}
