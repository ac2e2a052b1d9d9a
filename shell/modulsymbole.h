#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// The module symbols of the tab bar and of the settings window's page list:
// the program's own line drawings (":/icons/module/<key>.svg"), drawn in any
// colour and size. The drawings use one colour only, which tinting replaces;
// every drawn symbol is kept for the rest of the run, so that switching tabs
// never renders an SVG twice.
class Modulsymbole
{
public:
    // The symbol of `kennung` as a groesse x groesse picture in `farbe` (its
    // alpha is not used); null for an empty key, a size below 1 or a key
    // without a drawing.
    static QPixmap bild(const QString& kennung, const QColor& farbe, int groesse);
    // An icon of that picture, with the picture in `auswahlFarbe` for the
    // selected state; empty when the first picture is null.
    static QIcon symbol(const QString& kennung, const QColor& farbe, int groesse, const QColor& auswahlFarbe);
    static QIcon symbol(const QString& kennung, const QColor& farbe, int groesse);
    // The sixteen keys: the ten modules first, then the settings pages.
    static QList<QString> alleKennungen();
    // The pictures drawn so far, by "key|#rrggbb|size"; a key that could not
    // be read is kept as a null picture and not tried again.
    static QHash<QString, QPixmap>& speicher();
};
