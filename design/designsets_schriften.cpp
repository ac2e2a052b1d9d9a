/*
 * Loads the font files a resolved style names, builds a QFont for a type role from them, and
 * measures colour contrast to find styles that would project badly. schriftenLaden() fills a table
 * shared by the whole process, and schrift() only reads it, so loading has to come first;
 * otherwise the role's own family name is all there is to go on. beamerBefund() does not depend on
 * that table and works from colours, weights and the files on disk.
 */
#include "design/designsets.h"

#include "design/designsetintern.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Font file path to the family names the font database reported for it; an
// empty list records a file that was missing or failed to load. Kept for the
// whole run, so that each file is handed to the font database only once.
QHash<QString, QStringList>& geladeneSchriften()
{
    static QHash<QString, QStringList> tabelle;
    return tabelle;
}

// Counts calls to addApplicationFont(), failed ones included; a missing file is not counted
// because it never gets that far.
int& uebergaben()
{
    static int anzahl = 0;
    return anzahl;
}

struct Kontrastpaar
{
    // Pointers to members let one table of pairs be applied to whichever style beamerBefund()
    // receives.
    QColor DesignsetStil::*vorne;
    QColor DesignsetStil::*hinten;
    double minimum;
    // Source text only; beamerBefund() passes it through tr() when it builds a finding, so the
    // wording follows the translator installed at that moment.
    const char* bezeichnung;
};

// WCAG 2.0: 4.5 for running text, 3.0 for large type and graphical parts.
const Kontrastpaar kontrastpaare[] = {
    {&DesignsetStil::text, &DesignsetStil::grund, 4.5, QT_TRANSLATE_NOOP("Designsets", "Text auf dem Grund")},
    {&DesignsetStil::text, &DesignsetStil::flaeche, 4.5, QT_TRANSLATE_NOOP("Designsets", "Text auf Flächen")},
    {&DesignsetStil::text2, &DesignsetStil::grund, 4.5, QT_TRANSLATE_NOOP("Designsets", "Zweittext auf dem Grund")},
    {&DesignsetStil::text3, &DesignsetStil::grund, 3.0, QT_TRANSLATE_NOOP("Designsets", "Nebentext auf dem Grund")},
    {&DesignsetStil::betont, &DesignsetStil::grund, 3.0,
     QT_TRANSLATE_NOOP("Designsets", "Betonte Farbe auf dem Grund")},
    {&DesignsetStil::warnung, &DesignsetStil::grund, 3.0, QT_TRANSLATE_NOOP("Designsets", "Warnfarbe auf dem Grund")},
};

// Distance of a weight from a file's range, plus a penalty for the wrong
// slant; computed wide so that odd weights from a set cannot overflow.
qint64 abstand(const DesignsetSchriftdatei& datei, int gewicht, bool kursiv)
{
    qint64 wert = 0;
    // A file covering 400 to 700 is 0 away from 600 and 200 away from 900; with the wrong slant
    // these become 1000 and 1200. While weights stay within 1 to 1000 the distance is below 1000,
    // so a file with the right slant beats one with the wrong slant.
    if (gewicht < datei.gewichtVon)
        wert = qint64(datei.gewichtVon) - gewicht;
    else if (gewicht > datei.gewichtBis)
        wert = qint64(gewicht) - datei.gewichtBis;
    return wert + (datei.kursiv != kursiv ? 1000 : 0);
}

} // namespace

namespace designsetintern {

int schriftUebergaben()
{
    return uebergaben();
}

} // namespace designsetintern

void Designsets::schriftenLaden(const DesignsetStil& stil)
{
    QHash<QString, QStringList>& tabelle = geladeneSchriften();
    for (const DesignsetSchriftdatei& datei : stil.schriftdateien) {
        if (tabelle.contains(datei.datei))
            continue;
        QStringList familien;
        if (QFileInfo::exists(datei.datei)) {
            ++uebergaben();
            const int id = QFontDatabase::addApplicationFont(datei.datei);
            // A failed load returns -1 and leaves the list empty, which makes schrift() pass over
            // this file.
            if (id >= 0)
                familien = QFontDatabase::applicationFontFamilies(id);
        }
        tabelle.insert(datei.datei, familien);
    }
}

QFont Designsets::schrift(const DesignsetStil& stil, const DesignsetSchriftrolle& rolle, double pixelGroesse,
                          bool betont)
{
    int gewicht = betont ? rolle.gewichtBetont : rolle.gewicht;
    QFont font;
    const DesignsetSchriftdatei* sieger = nullptr;
    QString siegerFamilie;
    if (!stil.schriftdateien.isEmpty()) {
        const QHash<QString, QStringList>& tabelle = geladeneSchriften();
        qint64 besterWert = 100000;
        for (const DesignsetSchriftdatei& datei : stil.schriftdateien) {
            const QStringList familien = tabelle.value(datei.datei);
            // The match uses the family name given in the set, but the font later gets the name
            // the font database reported, as the two may differ.
            if (familien.isEmpty() || datei.familie.compare(rolle.familie, Qt::CaseInsensitive) != 0)
                continue;
            const qint64 wert = abstand(datei, gewicht, rolle.kursiv);
            // The strict comparison keeps the earlier file of the list when two are equally close.
            if (wert < besterWert) {
                besterWert = wert;
                sieger = &datei;
                siegerFamilie = familien.first();
            }
        }
    }
    if (sieger) {
        font.setFamily(siegerFamilie);
        // Keeps the weight within what the chosen file offers: 800 asked of a 400 to 700 file
        // becomes 700. Unlike std::clamp, this nesting stays defined if the range is reversed, and
        // then yields gewichtVon.
        gewicht = std::max(sieger->gewichtVon, std::min(gewicht, sieger->gewichtBis));
    } else if (!rolle.familie.isEmpty()) {
        font.setFamily(rolle.familie);
    }

    const double groesse = std::isfinite(pixelGroesse) ? pixelGroesse : 1.0;
    // The cap comes before the cast so that the value fits an int, and the floor of 1 is needed
    // because Qt rejects pixel sizes of zero or less.
    font.setPixelSize(static_cast<int>(std::max(1.0, std::round(std::min(groesse, 1e6)))));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(gewicht, 100, 900)));
    font.setStyle(rolle.kursiv ? QFont::StyleItalic : QFont::StyleNormal);
    // The spacing is a fraction of the pixel size: 0.02 at 50 pixels adds 1 pixel between letters.
    if (std::abs(rolle.sperrung) > 1e-12)
        font.setLetterSpacing(QFont::AbsoluteSpacing, rolle.sperrung * groesse);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString Designsets::fuerRolle(const DesignsetSchriftrolle& rolle, const QString& text)
{
    // Upper-casing can lengthen the text, since "ß" becomes "SS", so widths must be measured on
    // the returned string.
    return rolle.versalien ? text.toUpper() : text;
}

double Designsets::kontrast(const QColor& a, const QColor& b)
{
    const double la = designsetintern::relativeLeuchtdichte(a);
    const double lb = designsetintern::relativeLeuchtdichte(b);
    // Taking the lighter colour as numerator makes the argument order irrelevant. White against
    // black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<DesignsetBefund> Designsets::beamerBefund(const DesignsetStil& stil)
{
    QList<DesignsetBefund> befunde;
    const QLocale locale;
    for (const Kontrastpaar& paar : kontrastpaare) {
        const double verhaeltnis = kontrast(stil.*(paar.vorne), stil.*(paar.hinten));
        // The small allowance keeps a pair that sits exactly on its minimum from being reported
        // through rounding error.
        if (verhaeltnis + 0.000000001 < paar.minimum) {
            befunde.append({false, tr("%1: Kontrast %2 : 1 (empfohlen mindestens %3 : 1)")
                                       .arg(tr(paar.bezeichnung), locale.toString(verhaeltnis, 'f', 1),
                                            locale.toString(paar.minimum, 'f', 1))});
        }
    }
    if (stil.schriftText.gewicht < 400 || stil.schriftTitel.gewicht < 400)
        befunde.append({false, tr("Schriftgewicht unter 400 - dünne Schrift franst auf dem Beamer leicht aus.")});
    for (const DesignsetSchriftdatei& datei : stil.schriftdateien) {
        if (!QFileInfo::exists(datei.datei))
            befunde.append(
                {false, tr("Schriftdatei fehlt: %1 - es wird eine Systemschrift verwendet.").arg(QFileInfo(datei.datei).fileName())});
    }
    return befunde;
}
