/*
 * Turns a slide's settings into pixel limits for its text, a key for comparing settings, and a
 * page that has its background but no text yet.
 */
#include "output/textfolienvorgaben.h"

#include <QStringList>

int Textfolienvorgaben::textBreite() const
{
    return qRound(fenster.width() * anteil);
}

int Textfolienvorgaben::textHoehe() const
{
    return qRound(fenster.height() * anteil);
}

QString Textfolienvorgaben::fingerabdruck() const
{
    // Seventeen digits tell any two different shares apart. The separator keeps neighbouring
    // fields from running together, as 19 and 20 would with 192 and 0. Without a picture its key
    // counts as 0, so a leftover key does not make equal looks differ.
    return QStringList{QString::number(fenster.width()),
                       QString::number(fenster.height()),
                       QString::number(anteil, 'g', 17),
                       QString::number(mindestPx),
                       schriftart,
                       farbe.name(QColor::HexArgb),
                       QString::number(int(ausrichtung)),
                       QString::number(int(schatten)),
                       QStringLiteral("%1 %2 %3 %4").arg(rand.left()).arg(rand.top()).arg(rand.right()).arg(rand.bottom()),
                       QString::number(abstand),
                       hintergrundFarbe.name(QColor::HexArgb),
                       QString::number(hintergrundBild.isNull() ? 0 : hintergrundSchluessel)}
        .join(QChar(0x1f));
}

Textfolienplan Textfolienvorgaben::leereSeite() const
{
    Textfolienplan plan;
    plan.groesse = fenster;
    plan.rand = rand;
    plan.abstand = abstand;
    plan.hintergrundFarbe = hintergrundFarbe;
    if (!hintergrundBild.isNull() && !fenster.isEmpty()) {
        // The picture covers the whole page and its overhang is cut equally on both sides:
        // 1600x1200 on a 1920x1080 window becomes 1920x1440, so y is 180 and x is 0.
        const QImage skaliert = hintergrundBild.scaled(fenster, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const int x = qMax(0, (skaliert.width() - fenster.width()) / 2);
        const int y = qMax(0, (skaliert.height() - fenster.height()) / 2);
        plan.hintergrundBild = skaliert.copy(x, y, fenster.width(), fenster.height());
    }
    return plan;
}
