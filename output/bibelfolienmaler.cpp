#include "output/bibelfolienmaler.h"

#include "bible/stellenangabe.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>

QString BibelFolienMaler::wirksameSchriftart(const QString& schriftart)
{
    return Textfolienmass::wirksameSchriftart(schriftart);
}

int BibelFolienMaler::referenzGroesse(int s, const QString& stufe)
{
    return ZusatzzeilenDarstellung::groesseBerechnen(s, stufe, 16, 60);
}

int BibelFolienMaler::referenzHoehe(const ZusatzzeilenDarstellung& zusatzzeile, const QString& familie, int s)
{
    const QString r = zusatzzeile.schriftart.isEmpty() ? familie : zusatzzeile.schriftart;
    return QFontMetrics(Textfolienmass::schrift(r, referenzGroesse(s, zusatzzeile.groesse), zusatzzeile.kursiv))
        .height();
}

QString BibelFolienMaler::stellenzeile(const VersAnzeige& block, bool kuerzelZeigen,
                                       Stellenangabe::Schreibweise schreibweise)
{
    const QString stelle = QStringLiteral("%1 %2").arg(block.buchname, Stellenangabe::fuerBlock(block, schreibweise));
    if (kuerzelZeigen && !block.werkKuerzel.isEmpty())
        return QStringLiteral("%1, %2").arg(block.werkKuerzel, stelle);
    return stelle;
}

QString BibelFolienMaler::verstextHtml(const VersAnzeige& block, Stellenangabe::Schreibweise schreibweise)
{
    QString html;
    for (int i = 0; i < block.verse.size(); ++i)
        html += QStringLiteral("<sup>%1</sup>&nbsp;%2 ")
                    .arg(Stellenangabe::versMarke(block, i, schreibweise), block.verse.at(i).text.toHtmlEscaped());
    return html.trimmed();
}

int BibelFolienMaler::schriftgroesse(const QList<VersAnzeige>& bloecke, const QString& schriftart,
                                     const ZusatzzeilenDarstellung& zusatzzeile, int mindestPx, int breite,
                                     int hoehe, Stellenangabe::Schreibweise schreibweise)
{
    const QString f = wirksameSchriftart(schriftart);
    QStringList html;
    for (const VersAnzeige& block : bloecke)
        html << verstextHtml(block, schreibweise);
    const auto hoeheBei = [&](int s) {
        qint64 summe = 0;
        for (const QString& h : html)
            summe += referenzHoehe(zusatzzeile, f, s) + Textfolienmass::htmlHoehe(h, f, s, breite) + qRound(1.2 * s);
        return summe;
    };
    return Textfolienmass::groessteGroesse(mindestPx, qMax(400, mindestPx),
                                           [&](int s) { return hoeheBei(s) <= hoehe; });
}
