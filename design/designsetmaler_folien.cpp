// The announcement and single-appointment slides.
#include "design/designsetmaler.h"

#include "design/designsetmalerintern.h"
#include "design/designsets.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

using namespace designsetintern;

// Measures first and draws second: every size is settled with setzen(nullptr, …), which only
// measures, because the block's total height must be known before it can be centred. The fonts,
// column width, height limit and line factor found there stay in locals, and the drawing calls at
// the end repeat them. If a drawing call used other values than its measurement, the text would
// break differently from the block that was centred.
DesignMalErgebnis DesignsetMaler::vermeldung(QPainter& p, const QRectF& r, const DesignsetStil& stil,
                                             const DesignVermeldung& daten)
{
    folieBeginnen(p, r, stil);
    DesignMalErgebnis ergebnis;
    const auto [u, s, v, mindest] = folienmass(r, stil);

    // The left edge always keeps the side margin, but the column is capped at 1440 units. On a
    // 1920 x 1080 target with a margin of 160 the slide would leave 1600, so w is 1440; with a
    // margin of 260 it is 1400.
    const double x0 = r.x() + s;
    const double w = std::min(r.width() - 2 * s, 1440 * u);
    // Height left for text once both vertical margins and the 58 units from the accent's top to
    // the text are taken off. With a margin of 70 at unit 1 that is 1080 - 140 - 58 = 882.
    const double a = r.height() - 2 * v - 58 * u;
    const bool mitTitel = !daten.titel.trimmed().isEmpty();

    QString titel;
    QFont titelSchrift;
    QFont textSchrift;
    double textBreite = w;
    double textHoehe = a;
    double textFaktor = 1.38;
    double g = 0;
    double block = 0;
    // Without a title the body is the headline: it may grow to 72 units, uses the whole column and
    // is later drawn in the main text colour. textHoehe and textFaktor keep their initial values a
    // and 1.38, which match the measurement here.
    if (!mitTitel) {
        const double groesse = passendeGroesse(stil, stil.schriftText, false, daten.text, w, a, 1.38, mindest, 72 * u, 0);
        textSchrift = Designsets::schrift(stil, stil.schriftText, groesse, false);
        const Textsatz satz = setzen(nullptr, textSchrift, daten.text, QPointF(), w, 1.38, QColor(), a, 0, Qt::AlignLeft);
        block = 58 * u + satz.hoehe;
    } else {
        titel = Designsets::fuerRolle(stil.schriftTitel, daten.titel);
        // A blank body gets no gap, so a title on its own is centred without 40 empty units under
        // it.
        g = daten.text.trimmed().isEmpty() ? 0 : 40 * u;
        textFaktor = 1.45;
        double t = 0;
        Textsatz satz;
        // Lays the slide out with the title at `titelGroesse` and the body
        // in a column `breite` wide.
        // Structured bindings cannot be captured by a lambda in C++17.
        const double einheit = u;
        const double kleinste = mindest;
        // Each call overwrites the fonts, t, textBreite, textHoehe and satz together, so after the
        // last call they all describe one and the same arrangement. The title is measured over the
        // full column w even when the body's column is narrower, and the body gets what the title
        // and gap leave of a.
        auto anordnen = [&](double titelGroesse, double breite) {
            titelSchrift = Designsets::schrift(stil, stil.schriftTitel, titelGroesse, false);
            t = setzen(nullptr, titelSchrift, titel, QPointF(), w, 1.1, QColor(), unbegrenzt, 2, Qt::AlignLeft).hoehe;
            textBreite = breite;
            textHoehe = a - t - g;
            const double groesse = passendeGroesse(stil, stil.schriftText, false, daten.text, textBreite, textHoehe,
                                                   1.45, kleinste, 56 * einheit, 0);
            textSchrift = Designsets::schrift(stil, stil.schriftText, groesse, false);
            satz = setzen(nullptr, textSchrift, daten.text, QPointF(), textBreite, 1.45, QColor(), textHoehe, 0,
                          Qt::AlignLeft);
        };
        // The title may take up to 45 percent of the text height in two lines, which keeps room
        // for the body. With a = 882 that is about 397 pixels. Its lower limit is 1.4 times the
        // minimum type size, so it still stands out from a body set at the minimum.
        const double titelGroesse =
            passendeGroesse(stil, stil.schriftTitel, false, titel, w, 0.45 * a, 1.1, 1.4 * mindest, 92 * u, 2);
        anordnen(titelGroesse, std::min(w, 1320 * u));
        // Before a long body is cut it takes the room the slide has: the
        // whole column width, then the room of a title at its smallest size.
        if (satz.gekuerzt)
            anordnen(titelGroesse, w);
        if (satz.gekuerzt)
            anordnen(std::min(titelGroesse, 1.4 * mindest), w);
        block = 58 * u + t + g + satz.hoehe;
    }

    // Centres the block, but never starts above the vertical margin; a block that is too tall
    // therefore grows downwards only.
    const double y = r.y() + std::max((r.height() - block) / 2, v);
    akzentZeichnen(p, QPointF(x0, y), u, stil, false);
    double textOben = y + 58 * u;
    if (mitTitel) {
        const Textsatz satz =
            setzen(&p, titelSchrift, titel, QPointF(x0, textOben), w, 1.1, stil.text, unbegrenzt, 2, Qt::AlignLeft);
        // Title and body both report into one result: the flag is joined with "or" and the missing
        // characters are added up further down.
        ergebnis.gekuerzt = satz.gekuerzt;
        ergebnis.fehlend = satz.fehlend;
        textOben += satz.hoehe + g;
    }
    const Textsatz satz = setzen(&p, textSchrift, daten.text, QPointF(x0, textOben), textBreite, textFaktor,
                                 mitTitel ? stil.text2 : stil.text, textHoehe, 0, Qt::AlignLeft);
    ergebnis.gekuerzt = ergebnis.gekuerzt || satz.gekuerzt;
    ergebnis.fehlend += satz.fehlend;

    logoZeichnen(p, r, stil);
    // Closes the save made by folieBeginnen; any new way out of a slide painter has to do the
    // same, or the caller gets back a changed painter.
    p.restore();
    return ergebnis;
}

// Builds a date card on the left and a text column of title, details and description on the right,
// each centred vertically on its own. All of the column is measured before anything is drawn,
// since title, details and description compete for the same height. Drawing then walks yT down
// through the three parts with the gaps that were counted into the block.
DesignMalErgebnis DesignsetMaler::termin(QPainter& p, const QRectF& r, const DesignsetStil& stil,
                                         const DesignTermin& daten)
{
    folieBeginnen(p, r, stil);
    DesignMalErgebnis ergebnis;
    const auto [u, s, v, mindest] = folienmass(r, stil);

    // Round corners of 8 units and more read as a card; smaller ones as a frame.
    const double k = 1080.0 * stil.masseRadius;
    const bool gefuellt = k >= 8;
    const double radius = k * u * (gefuellt ? 1.45 : 1.0);
    const double band = gefuellt ? 16 * u : 0;

    const QFont wochentagSchrift = Designsets::schrift(stil, stil.schriftEinheit, 34 * u, true);
    const QFont tagSchrift = Designsets::schrift(stil, stil.schriftTitel, 196 * u, false);
    const QFont monatSchrift = Designsets::schrift(stil, stil.schriftEinheit, 40 * u, true);
    const QFontMetricsF wochentagMass(wochentagSchrift);
    const QFontMetricsF tagMass(tagSchrift);
    const QFontMetricsF monatMass(monatSchrift);
    // This sum mirrors the steps of the baselines drawn below: 44 units of padding, the band,
    // weekday, day, month and 48 units at the foot. The day counts with only 0.92 of its line
    // height to pull the month closer. A change here needs the same change there.
    const double kartenHoehe =
        44 * u + band + wochentagMass.height() + 0.92 * tagMass.height() + monatMass.height() + 48 * u;
    const QRectF karte(r.x() + s, r.center().y() - kartenHoehe / 2, 360 * u, kartenHoehe);

    const double xT = r.x() + s + 360 * u + 96 * u;
    // The column ends 0.75 of a side margin before the right edge. At unit 1 with a margin of 160
    // it starts at 616 and is 1920 - 120 - 616 = 1184 wide.
    const double c = r.right() - 0.75 * s - xT;

    const QString titel = Designsets::fuerRolle(stil.schriftTitel, daten.titel);
    const double titelGroesse =
        passendeGroesse(stil, stil.schriftTitel, false, titel, c, unbegrenzt, 1.06, 56 * u, 104 * u, 2);
    const QFont titelSchrift = Designsets::schrift(stil, stil.schriftTitel, titelGroesse, false);

    // The details run along one row; a detail that no longer fits the rest
    // of a row starts the next one, and one wider than the whole column
    // wraps over rows of its own (up to three), so a long place is not cut
    // while the slide has room below.
    const QFont detailSchrift = Designsets::schrift(stil, stil.schriftText, 46 * u, true);
    const QFontMetricsF detailMass(detailSchrift);
    struct DetailStueck
    {
        QString text;
        bool punkt = false; // a dot before it
    };
    QList<QList<DetailStueck>> detailReihen;
    bool detailsGekuerzt = false;
    {
        // x is where the current row ends. With a column of 1184 and details 500, 400 and 300
        // wide, the first two share a row (500 + 64 + 400 = 964), while the third would reach 1328
        // and starts a new one.
        double x = xT;
        for (const QString& detail : daten.details) {
            const double w = detailMass.horizontalAdvance(detail);
            if (w > c) {
                QStringList zeilen;
                // The call stands left of the "or" on purpose: it also fills zeilen, and behind an
                // already true flag it would be skipped and the detail lost.
                detailsGekuerzt = setzen(nullptr, detailSchrift, detail, QPointF(), c, 1.0, QColor(), unbegrenzt, 3,
                                         Qt::AlignLeft, &zeilen)
                                      .gekuerzt
                                  || detailsGekuerzt;
                for (const QString& teil : zeilen)
                    detailReihen.append({{teil, false}});
                // Marks the row as full, so the next detail starts a row of its own and does not
                // join the wrapped lines.
                x = xT + c;
            } else if (detailReihen.isEmpty() || x + 64 * u + w > xT + c) {
                detailReihen.append({{detail, false}});
                x = xT + w;
            } else {
                detailReihen.last().append({detail, true});
                x += 64 * u + w;
            }
        }
    }
    const double detailZeile = 1.25 * detailMass.height();
    const double d = detailReihen.size() * detailZeile;

    // The title keeps to two lines while they hold it; a longer one takes
    // further lines from the free height before it is cut. One line of the
    // description keeps its room.
    const QFont beschreibungSchrift = Designsets::schrift(stil, stil.schriftText, std::max(38 * u, mindest), false);
    const double wd = std::min(c, 1000 * u);
    int titelZeilen = 2;
    Textsatz titelMass = setzen(nullptr, titelSchrift, titel, QPointF(), c, 1.06, QColor(), unbegrenzt, 2, Qt::AlignLeft);
    if (titelMass.gekuerzt) {
        // Height the title may use: the slide without its margins, less the details with their gap
        // and one description line with its gap.
        double frei = r.height() - 2 * v - (d > 0 ? 32 * u + d : 0);
        if (!daten.beschreibung.trimmed().isEmpty())
            frei -= 32 * u + std::max(1.5 * std::max(38 * u, mindest), QFontMetricsF(beschreibungSchrift).lineSpacing());
        // Here the height limits the title and the line count does not (0); the lines that fit
        // become titelZeilen. The title is then measured again by that count alone, exactly as it
        // is drawn, and never with fewer than two lines.
        titelMass = setzen(nullptr, titelSchrift, titel, QPointF(), c, 1.06, QColor(), std::max(frei, 0.0), 0,
                           Qt::AlignLeft);
        titelZeilen = std::max(2, titelMass.zeilen);
        titelMass = setzen(nullptr, titelSchrift, titel, QPointF(), c, 1.06, QColor(), unbegrenzt, titelZeilen,
                           Qt::AlignLeft);
    }
    const double t = titelMass.hoehe;

    // The 64 units are the two 32-unit gaps before details and description; both are held back
    // even if there are no details.
    const double hd = r.height() - 2 * v - t - d - 64 * u;
    const Textsatz beschreibung =
        setzen(nullptr, beschreibungSchrift, daten.beschreibung, QPointF(), wd, 1.5, QColor(), hd, 4, Qt::AlignLeft);

    double block = t;
    // Gaps count only for parts that are present, matching the conditions under which the parts
    // are drawn.
    if (d > 0)
        block += 32 * u + d;
    if (beschreibung.zeilen >= 1)
        block += 32 * u + beschreibung.hoehe;
    double yT = std::max(r.center().y() - block / 2, r.y() + v);

    if (!gefuellt) {
        schattenZeichnen(p, karte, radius, u, stil);
        p.setPen(QPen(stil.betont, std::max(stil.masseLinie * u, 1.0), Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(karte, radius, radius);
    } else {
        // The clip rounds off the upper corners of the band. It needs its own save and restore,
        // since it would otherwise cut away the text drawn beside the card.
        p.save();
        schattenZeichnen(p, karte, radius, u, stil);
        QPainterPath form;
        form.addRoundedRect(karte, radius, radius);
        p.fillPath(form, stil.flaeche);
        p.setClipPath(form);
        p.fillRect(QRectF(karte.x(), karte.y(), karte.width(), band), stil.betont);
        p.restore();
    }

    const double kopf = karte.y() + band + 44 * u;
    zeile(p, wochentagSchrift, Designsets::fuerRolle(stil.schriftEinheit, daten.wochentag).toUpper(),
          QPointF(karte.x(), kopf + wochentagMass.ascent()), karte.width(), gefuellt ? stil.text3 : stil.betont,
          Qt::AlignHCenter);
    const double tagOben = kopf + wochentagMass.height();
    zeile(p, tagSchrift, daten.tag, QPointF(karte.x(), tagOben + 0.96 * tagMass.ascent()), karte.width(), stil.text,
          Qt::AlignHCenter);
    zeile(p, monatSchrift, Designsets::fuerRolle(stil.schriftEinheit, daten.monat).toUpper(),
          QPointF(karte.x(), tagOben + 0.92 * tagMass.height() + monatMass.ascent()), karte.width(),
          gefuellt ? stil.betont : stil.text2, Qt::AlignHCenter);

    const Textsatz titelSatz =
        setzen(&p, titelSchrift, titel, QPointF(xT, yT), c, 1.06, stil.text, unbegrenzt, titelZeilen, Qt::AlignLeft);
    ergebnis.gekuerzt = titelSatz.gekuerzt;
    yT += titelSatz.hoehe;

    if (!detailReihen.isEmpty()) {
        yT += 32 * u;
        ergebnis.gekuerzt = ergebnis.gekuerzt || detailsGekuerzt;
        for (const QList<DetailStueck>& reihe : detailReihen) {
            double x = xT;
            for (const DetailStueck& stueck : reihe) {
                if (stueck.punkt) {
                    p.save();
                    p.setPen(Qt::NoPen);
                    p.setBrush(stil.betont);
                    // The dot sits in the middle of the 64-unit gap: 26 units of space, 12 of dot,
                    // 26 of space.
                    p.drawEllipse(QPointF(x + 26 * u + 6 * u, yT + 0.55 * detailMass.height()), 6 * u, 6 * u);
                    p.restore();
                    x += 64 * u;
                }
                // zeile returns the drawn width, which moves x on to the next piece; the width
                // passed is what remains of the column from x.
                x += zeile(p, detailSchrift, stueck.text, QPointF(x, yT + detailMass.ascent()), xT + c - x, stil.text2,
                           Qt::AlignLeft);
            }
            yT += detailZeile;
        }
    }

    if (beschreibung.zeilen >= 1) {
        const Textsatz satz = setzen(&p, beschreibungSchrift, daten.beschreibung, QPointF(xT, yT + 32 * u), wd, 1.5,
                                     stil.text3, hd, 4, Qt::AlignLeft);
        ergebnis.gekuerzt = ergebnis.gekuerzt || satz.gekuerzt;
    }

    logoZeichnen(p, r, stil);
    p.restore();
    return ergebnis;
}
