/*
 * Maps a fixed set of colour keys to a label and a colour value. Both public functions go through
 * the same linear search, so they agree on which keys exist; an unknown key yields the default
 * label and an invalid colour, which lets callers use the colour as a validity test.
 */
#include "database/platzhalterfarben.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Farbe
{
    const char* schluessel;
    const char* bezeichnung;
    QRgb wert;
};

// The labels are marked for lupdate and translated only when asked for, so a
// language switch shows at the next repaint.
constexpr std::array<Farbe, 6> farben{{
    {"rot", QT_TRANSLATE_NOOP("PlatzhalterFarben", "Rot"), 0xD32F2F},
    {"gruen", QT_TRANSLATE_NOOP("PlatzhalterFarben", "Grün"), 0x2E7D32},
    {"blau", QT_TRANSLATE_NOOP("PlatzhalterFarben", "Blau"), 0x1565C0},
    {"gelb", QT_TRANSLATE_NOOP("PlatzhalterFarben", "Gelb"), 0xF9A825},
    {"weiss", QT_TRANSLATE_NOOP("PlatzhalterFarben", "Weiß"), 0xFFFFFF},
    {"schwarz", QT_TRANSLATE_NOOP("PlatzhalterFarben", "Schwarz"), 0x000000},
}};

const char* const ohneFarbe = QT_TRANSLATE_NOOP("PlatzhalterFarben", "Standard");

const Farbe* suchen(const QString& schluessel)
{
    for (const Farbe& f : farben) {
        if (schluessel == QLatin1String(f.schluessel))
            return &f;
    }
    return nullptr;
}

} // namespace

namespace PlatzhalterFarben {

QString bezeichnung(const QString& schluessel)
{
    const Farbe* f = suchen(schluessel);
    return QCoreApplication::translate("PlatzhalterFarben", f ? f->bezeichnung : ohneFarbe);
}

QColor farbe(const QString& schluessel)
{
    const Farbe* f = suchen(schluessel);
    // fromRgb ignores the alpha byte, so 0x000000 becomes opaque black and stays distinct from the
    // invalid QColor().
    return f ? QColor::fromRgb(f->wert) : QColor();
}

} // namespace PlatzhalterFarben
