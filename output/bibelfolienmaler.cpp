/*
 * Turns Bible passages into the page plan of a slide, giving each passage a reference line and,
 * below it, its verses as rich text. The size search sums the measured heights of the passages at
 * a trial size and settles on one verse size for the whole slide; the reference size is derived
 * from it. The page is then built at that size, from the same verse text the search measured. A
 * separate step condenses the passages and reference settings into one string.
 */
#include "output/bibelfolienmaler.h"

#include "bible/stellenangabe.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QStringList>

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
    // A reference line without a font of its own takes the verse family, the same choice `planen`
    // makes.
    const QString r = zusatzzeile.schriftart.isEmpty() ? familie : zusatzzeile.schriftart;
    return QFontMetrics(Textfolienmass::schrift(r, referenzGroesse(s, zusatzzeile.groesse), zusatzzeile.kursiv))
        .height();
}

QString BibelFolienMaler::stellenzeile(const VersAnzeige& block, bool kuerzelZeigen,
                                       Stellenangabe::Schreibweise schreibweise)
{
    // Both places are filled in one pass, so a percent sign followed by a digit in a book name is
    // left as it stands.
    const QString stelle = QStringLiteral("%1 %2").arg(block.buchname, Stellenangabe::fuerBlock(block, schreibweise));
    if (kuerzelZeigen && !block.werkKuerzel.isEmpty())
        return QStringLiteral("%1, %2").arg(block.werkKuerzel, stelle);
    return stelle;
}

QString BibelFolienMaler::verstextHtml(const VersAnzeige& block, Stellenangabe::Schreibweise schreibweise)
{
    QString html;
    // The non-breaking space keeps a verse's mark on the line where its text begins. The verse
    // text is escaped, so an angle bracket in it shows as a character instead of opening a tag.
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
    // The verse text does not depend on the size, so it is built once and only measured again for
    // each trial.
    QStringList html;
    for (const VersAnzeige& block : bloecke)
        html << verstextHtml(block, schreibweise);
    // The gap of 1.2 times the size counts after the last passage too: at size 50, two passages
    // carry 120 pixels of gaps.
    const auto hoeheBei = [&](int s) {
        qint64 summe = 0;
        for (const QString& h : html)
            summe += referenzHoehe(zusatzzeile, f, s) + Textfolienmass::htmlHoehe(h, f, s, breite) + qRound(1.2 * s);
        return summe;
    };
    // The upper bound rises with the minimum: a minimum of 450 searches 450 to 450, not a reversed
    // range.
    return Textfolienmass::groessteGroesse(mindestPx, qMax(400, mindestPx),
                                           [&](int s) { return hoeheBei(s) <= hoehe; });
}

Textfolienplan BibelFolienMaler::planen(const QList<VersAnzeige>& bloecke, const Textfolienvorgaben& v,
                                        const Stellenvorgaben& stellen)
{
    Textfolienplan plan = v.leereSeite();
    const int breite = v.textBreite();
    const ZusatzzeilenDarstellung& ref = stellen.referenz;
    const int s = schriftgroesse(bloecke, v.schriftart, ref, v.mindestPx, breite, v.textHoehe(), stellen.schreibweise);
    const QString f = wirksameSchriftart(v.schriftart);
    const QString refFamilie = ref.schriftart.isEmpty() ? f : ref.schriftart;
    const int r = referenzGroesse(s, ref.groesse);
    for (const VersAnzeige& block : bloecke) {
        Textfolienplan::Block referenz;
        // `stellenzeile` returns plain text and is escaped here; `verstextHtml` has already
        // escaped its own.
        referenz.text = stellenzeile(block, stellen.kuerzelZeigen, stellen.schreibweise).toHtmlEscaped();
        referenz.ausrichtung = v.ausrichtung;
        referenz.platz = v.ausrichtung;
        referenz.breite = breite;
        referenz.familie = refFamilie;
        referenz.px = r;
        referenz.kursiv = ref.kursiv;
        referenz.stilZusatz = QStringLiteral("font-style:%1; ").arg(ref.kursiv ? QStringLiteral("italic") : QStringLiteral("normal"));
        // An invalid reference colour means the line takes the slide's text colour.
        referenz.farbe = Textfolienmass::deckend(ref.farbe.isValid() ? ref.farbe : v.farbe);
        if (v.schatten) {
            // The shadow scales with the reference size: at 60 the radius is 5 and the offset 2,
            // while sizes up to 47 stay at 3 and 1.
            referenz.schattenRadius = r > 47 ? r / 12 : 3;
            const int d = r > 47 ? r / 24 : 1;
            referenz.schattenVersatz = QPointF(d, d);
        }
        referenz.hoehe = QFontMetrics(Textfolienmass::schrift(refFamilie, r)).height();
        plan.bloecke << referenz;

        Textfolienplan::Block vers;
        vers.text = verstextHtml(block, stellen.schreibweise);
        vers.umbruch = true;
        vers.ausrichtung = v.ausrichtung;
        vers.platz = v.ausrichtung;
        vers.breite = breite;
        vers.familie = f;
        vers.px = s;
        vers.farbe = Textfolienmass::deckend(v.farbe);
        if (v.schatten)
            Textfolienmass::textschattenEintragen(vers, s);
        vers.hoehe = Textfolienmass::htmlHoehe(vers.text, f, s, breite);
        vers.abstandDanach = qRound(1.2 * s);
        plan.bloecke << vers;
    }
    return plan;
}

QString BibelFolienMaler::fingerabdruck(const QList<VersAnzeige>& bloecke, const Stellenvorgaben& stellen)
{
    // An invalid colour enters as an empty string, which no valid colour's name equals. Font,
    // width and the other general settings are not part of this text.
    QStringList teile{QString::number(int(stellen.kuerzelZeigen)), stellen.referenz.groesse, stellen.referenz.schriftart,
                      stellen.referenz.farbe.isValid() ? stellen.referenz.farbe.name(QColor::HexArgb) : QString(),
                      QString::number(int(stellen.referenz.kursiv)), QString::number(int(stellen.schreibweise))};
    for (const VersAnzeige& block : bloecke) {
        teile << block.werkKuerzel << block.buchname << QString::number(block.kapitel)
              << QString::number(int(block.zusammenhaengend));
        for (const VersEintrag& vers : block.verse)
            teile << QString::number(vers.vers) << QString::number(vers.kapitel) << vers.text;
    }
    // The separator keeps neighbouring fields apart; without it, chapter 1 with verse 23 could
    // read like 12 with 3.
    return teile.join(QChar(0x1f));
}
