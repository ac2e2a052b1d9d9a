// The appointment-list and countdown slides.
#include "design/designsetmaler.h"

#include "design/designsetmalerintern.h"
#include "design/designsets.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

using namespace designsetintern;

namespace {

// Heights of the list layout at scale m, in pixels. `zusatz` holds, per row
// in list order, the height that the row's further title or place lines
// add at that scale.
struct Listenmass
{
    // The design unit in pixels. Lengths multiplied by u alone keep their size while the list
    // shrinks; those multiplied by m as well shrink with it.
    double u;
    // Borrowed from the caller, so the list must outlive this object.
    const DesignTerminliste* liste;
    // True when there are no groups or no rows in them; the height is then the header's alone.
    bool leer;

    // At unit 1 this is 42 + 86.4 + 40 = 168.4 at full scale and 142.48 at 0.7, as only the
    // title's part shrinks. The painter starts its rows by the same sum, so both must change
    // together.
    double kopf(double m) const { return 14 * u + 28 * u + 1.2 * 72 * u * m + 40 * u; }
    double weitereZeile(double m) const { return 1.4 * 30 * u * m; }

    // The header and the groups holding the first n rows, plus the line of
    // further appointments when asked.
    double hoehe(double m, int n, bool mitWeiteren, const QList<double>& zusatz) const
    {
        // Adds up exactly the steps by which the painter moves down. At unit 1 and full scale a
        // group of three single-line rows takes 41.8 for its heading, 3 x 89.5 for the rows and 32
        // after them, which makes 510.7 with the header.
        double h = kopf(m);
        if (!leer) {
            int rest = n;
            int zeile = 0;
            for (const DesignTerminGruppe& gruppe : liste->gruppen) {
                // Stops before the heading of a group of which no row is kept, as the drawing loop
                // does.
                if (rest <= 0)
                    break;
                const int zeilen = std::min(int(gruppe.zeilen.size()), rest);
                h += 1.3 * 26 * u * m + 8 * u;
                h += zeilen * (1.25 * 46 * u * m + 32 * u * m);
                // zeile is the index of the group's first row within the whole list, which is how
                // zusatz is ordered. QList::value gives 0 for an index outside the list.
                for (int i = 0; i < zeilen; ++i)
                    h += zusatz.value(zeile + i);
                h += 32 * u * m;
                rest -= zeilen;
                zeile += int(gruppe.zeilen.size());
            }
        }
        if (mitWeiteren)
            h += weitereZeile(m);
        return h;
    }
};

// A row's title and place wrap onto further lines before they are cut.
constexpr int zeilenJeEintrag = 3;

// Fonts and columns of the rows at scale m, and what each row's further
// lines add to its height.
struct Zeilensatz
{
    QFont zeit, titel, ort;
    double zeitBreite = 0, ortBreite = 0, titelBreite = 0;
    // One entry per row, counted through all groups in list order, including rows that are later
    // left out.
    QList<double> zusatz;
};

// Has to be run anew for each scale: the fonts change with m, and with them the column widths, the
// line breaks and so the extra heights. Margins between columns keep their size, and the place's
// font stops shrinking at the minimum type size.
Zeilensatz zeilensatz(const DesignsetStil& stil, const DesignTerminliste& daten, double u, double m, double mindest,
                      double w)
{
    Zeilensatz z;
    z.zeit = Designsets::schrift(stil, stil.schriftDatumZeit, 46 * u * m, true);
    z.titel = Designsets::schrift(stil, stil.schriftText, 46 * u * m, true);
    z.ort = Designsets::schrift(stil, stil.schriftText, std::max(36 * u * m, mindest), false);
    const QFontMetricsF zeitMass(z.zeit);
    const QFontMetricsF ortMass(z.ort);
    // Columns over every row, also the ones left out, so they do not jump.
    double breitesteZeit = 0;
    double breitesterOrt = 0;
    for (const DesignTerminGruppe& gruppe : daten.gruppen) {
        for (const DesignTerminZeile& zeile : gruppe.zeilen) {
            breitesteZeit = std::max(
                breitesteZeit, zeitMass.horizontalAdvance(Designsets::fuerRolle(stil.schriftDatumZeit, zeile.uhrzeit)));
            breitesterOrt = std::max(breitesterOrt, ortMass.horizontalAdvance(zeile.ort));
        }
    }
    z.zeitBreite = breitesteZeit + 40 * u;
    // The place gets at most a third of the row and the title what remains. With w = 1600, a
    // widest time of 120 and a widest place of 700, the time column is 160, the place 533.3 and
    // the title 1600 - 160 - 40 - 533.3 = 866.7. Without any place the title also takes over that
    // column and its gap.
    z.ortBreite = std::min(breitesterOrt, w / 3);
    z.titelBreite = z.ortBreite > 0 ? w - z.zeitBreite - 40 * u - z.ortBreite : w - z.zeitBreite;
    const QFontMetricsF titelMass(z.titel);
    const double titelZeile = titelMass.lineSpacing();
    const double ortZeile = ortMass.lineSpacing();
    for (const DesignTerminGruppe& gruppe : daten.gruppen) {
        for (const DesignTerminZeile& zeile : gruppe.zeilen) {
            // Most rows fit their columns; only the others are laid out.
            const int t = titelMass.horizontalAdvance(zeile.titel) <= z.titelBreite
                              ? 1
                              : setzen(nullptr, z.titel, zeile.titel, QPointF(), z.titelBreite, 1.0, QColor(),
                                       unbegrenzt, zeilenJeEintrag, Qt::AlignLeft)
                                    .zeilen;
            // A row without a place, or a place column of no more than one pixel, counts as one
            // line and is not laid out.
            const int o = zeile.ort.isEmpty() || !(z.ortBreite > 1) || ortMass.horizontalAdvance(zeile.ort) <= z.ortBreite
                              ? 1
                              : setzen(nullptr, z.ort, zeile.ort, QPointF(), z.ortBreite, 1.0, QColor(), unbegrenzt,
                                       zeilenJeEintrag, Qt::AlignLeft)
                                    .zeilen;
            // Title and place run side by side, so the taller of the two decides. The first line
            // is already part of the basic row height: a title of three lines beside a place of
            // two adds the larger of two title lines and one place line.
            z.zusatz << std::max(std::max(t - 1, 0) * titelZeile, std::max(o - 1, 0) * ortZeile);
        }
    }
    return z;
}

} // namespace

// Settles the scale m, then the number of rows n, then draws. Fitting and drawing must agree on
// every distance, because the drawing loop does not check the slide's lower edge again; it relies
// on the height computed by Listenmass and on the same Zeilensatz that was measured for m.
DesignMalErgebnis DesignsetMaler::terminliste(QPainter& p, const QRectF& r, const DesignsetStil& stil,
                                              const DesignTerminliste& daten)
{
    folieBeginnen(p, r, stil);
    DesignMalErgebnis ergebnis;
    const auto [u, s, v, mindest] = folienmass(r, stil);
    // The list uses a vertical margin of at most 90 units, even if the style asks for more, to
    // gain room for rows.
    const double e = std::min(v, 90 * u);
    const double w = r.width() - 2 * s;
    const double a = r.height() - 2 * e;

    int gesamt = 0;
    for (const DesignTerminGruppe& gruppe : daten.gruppen)
        gesamt += int(gruppe.zeilen.size());
    const bool ohneGruppen = daten.gruppen.isEmpty();
    const Listenmass mass{u, &daten, ohneGruppen || gesamt < 1};

    // The loop tries 1.0, 0.975 and so on down to 0.725 and takes the first scale at which all
    // rows fit. If none does, m stays at 0.7, which has not been tested yet; hence the check that
    // follows.
    double m = 0.7;
    for (int i = 0; i < 12; ++i) {
        const double probe = 1.0 - 0.025 * i;
        if (mass.hoehe(probe, gesamt, false, zeilensatz(stil, daten, u, probe, mindest, w).zusatz) <= a) {
            m = probe;
            break;
        }
    }
    const Zeilensatz satz = zeilensatz(stil, daten, u, m, mindest, w);
    int n = gesamt;
    // Rows go from the end, one at a time. The line announcing further appointments is counted as
    // soon as a row is dropped, since it needs room too. At least one row is kept, even if it is
    // too tall.
    if (mass.hoehe(m, gesamt, false, satz.zusatz) > a && gesamt > 1) {
        while (n > 1 && mass.hoehe(m, n, true, satz.zusatz) > a)
            --n;
    }
    ergebnis.weitere = gesamt - n;
    ergebnis.gekuerzt = ergebnis.weitere > 0;

    const double blockHoehe =
        ohneGruppen ? mass.kopf(m) + mass.weitereZeile(m) : mass.hoehe(m, n, ergebnis.weitere > 0, satz.zusatz);
    // Centres the block between the edges, but keeps the top margin when the block is taller than
    // the room.
    const double y = r.y() + std::max((r.height() - blockHoehe) / 2, e);
    const double x = r.x() + s;

    akzentZeichnen(p, QPointF(x, y), u, stil, false);
    const QFont titelSchrift = Designsets::schrift(stil, stil.schriftTitel, 72 * u * m, false);
    zeile(p, titelSchrift, Designsets::fuerRolle(stil.schriftTitel, daten.titel),
          QPointF(x, y + 42 * u + QFontMetricsF(titelSchrift).ascent()), w, stil.text, Qt::AlignLeft);
    // o is the running top edge for all that follows; here it equals y + mass.kopf(m).
    double o = y + 42 * u + 1.2 * 72 * u * m + 40 * u;

    if (ohneGruppen) {
        const QFont leerSchrift = Designsets::schrift(stil, stil.schriftText, 46 * u * m, false);
        zeile(p, leerSchrift, daten.leerText, QPointF(x, o + QFontMetricsF(leerSchrift).ascent()), w, stil.text3,
              Qt::AlignLeft);
        // This early way out needs its own restore for the save made in folieBeginnen.
        p.restore();
        return ergebnis;
    }

    const QFont kopfSchrift = Designsets::schrift(stil, stil.schriftEinheit, std::max(26 * u * m, 0.85 * mindest), true);
    const QFont& zeitSchrift = satz.zeit;
    const QFont& titelZeileSchrift = satz.titel;
    const QFont& ortSchrift = satz.ort;
    const QFontMetricsF kopfMass(kopfSchrift);
    const QFontMetricsF ortMass(ortSchrift);
    const QFontMetricsF titelMass(titelZeileSchrift);
    const double titelAscent = titelMass.ascent();
    const double zeitBreite = satz.zeitBreite;
    const double ortBreite = satz.ortBreite;
    const double titelBreite = satz.titelBreite;
    QColor regel = stil.text;
    // The rules between rows use the text colour at 8 percent opacity, so they follow the style on
    // light and dark grounds alike.
    regel.setAlphaF(0.08f);
    // At least one pixel, or the rule would fade out on small previews.
    const double regelHoehe = std::max(2 * u, 1.0);

    // Counts rows over all groups. It is compared with n and also serves as the index into
    // satz.zusatz, so it may only go up after the row's height has been added.
    int gezeichnet = 0;
    for (const DesignTerminGruppe& gruppe : daten.gruppen) {
        if (gezeichnet >= n)
            break;
        zeile(p, kopfSchrift, Designsets::fuerRolle(stil.schriftEinheit, gruppe.ueberschrift).toUpper(),
              QPointF(x, o + kopfMass.ascent()), w, stil.betont, Qt::AlignLeft);
        // The same heading height as in Listenmass::hoehe.
        o += 1.3 * 26 * u * m + 8 * u;
        for (const DesignTerminZeile& z : gruppe.zeilen) {
            if (gezeichnet >= n)
                break;
            // The shared baseline of time, title and place: half of the row's 32 units of padding
            // above, then the title font's ascent. setzen expects a top edge instead of a
            // baseline, so the title call takes the ascent and half of the leading off again.
            const double b = o + 16 * u * m + titelAscent;
            zeile(p, zeitSchrift, Designsets::fuerRolle(stil.schriftDatumZeit, z.uhrzeit), QPointF(x, b), zeitBreite,
                  stil.text, Qt::AlignLeft);
            // The title's lines from the row's baseline down, cut only
            // after the lines a row may take.
            setzen(&p, titelZeileSchrift, z.titel,
                   QPointF(x + zeitBreite, b - titelAscent - (titelMass.lineSpacing() - titelMass.height()) / 2),
                   titelBreite, 1.0, stil.text, unbegrenzt, zeilenJeEintrag, Qt::AlignLeft);
            if (!z.ort.isEmpty()) {
                // The place stands right-aligned, its further lines under it.
                QStringList ortZeilen{z.ort};
                // With a usable column the list is replaced by the wrapped lines; otherwise the
                // place stays as the one line set above.
                if (ortBreite > 1)
                    setzen(nullptr, ortSchrift, z.ort, QPointF(), ortBreite, 1.0, QColor(), unbegrenzt, zeilenJeEintrag,
                           Qt::AlignLeft, &ortZeilen);
                double grund = b;
                for (const QString& ortZeile : ortZeilen) {
                    // The blank at a break would push the line off the right edge.
                    const QString teil = ortZeile.trimmed();
                    const QString ort = ortBreite > 0 ? ortMass.elidedText(teil, Qt::ElideRight, ortBreite) : teil;
                    const double ortW = ortMass.horizontalAdvance(ort);
                    // The line is already cut to its column, so width 0 switches off further
                    // eliding; right alignment comes from starting at the right edge less the
                    // measured width.
                    zeile(p, ortSchrift, ort, QPointF(x + w - ortW, grund), 0, stil.text3, Qt::AlignLeft);
                    grund += ortMass.lineSpacing();
                }
            }
            // Basic height plus the extra lines of this row, so the next row starts below a
            // wrapped title or place. The rule is then drawn upwards from the new o and takes no
            // height of its own.
            o += 1.25 * 46 * u * m + 32 * u * m + satz.zusatz.value(gezeichnet);
            p.fillRect(QRectF(x, o - regelHoehe, w, regelHoehe), regel);
            ++gezeichnet;
        }
        o += 32 * u * m;
    }

    if (ergebnis.weitere > 0) {
        // The singular text is used for exactly one row, if there is one. The other is copied
        // first because replace changes the string in place and daten is const.
        const QString text = ergebnis.weitere == 1 && !daten.einWeitererTerminText.isEmpty()
                                 ? daten.einWeitererTerminText
                                 : QString(daten.weitereTermineText).replace(QLatin1String("%1"),
                                                                             QString::number(ergebnis.weitere));
        const QFont weitereSchrift = Designsets::schrift(stil, stil.schriftText, std::max(30 * u * m, mindest), false);
        zeile(p, weitereSchrift, text, QPointF(x, o + QFontMetricsF(weitereSchrift).ascent()), w, stil.text3,
              Qt::AlignLeft);
    }

    logoZeichnen(p, r, stil);
    p.restore();
    return ergebnis;
}

namespace {

// The number's font at `groesse`, made smaller until `probe` fits `erlaubt`,
// never below 8 pixels.
QFont zahlSchrift(const DesignsetStil& stil, const DesignsetSchriftrolle& rolle, double groesse,
                  const QString& probe, double erlaubt)
{
    QFont schrift = Designsets::schrift(stil, rolle, groesse, false);
    const double breite = QFontMetricsF(schrift).horizontalAdvance(probe);
    // Text width grows nearly in step with the type size, so one proportional step is enough. At
    // size 360 with a width of 1800 and 1536 allowed, it gives 307.2, rounded down to 307 to stay
    // inside. The test for a width above 0 keeps the division valid.
    if (breite > erlaubt && breite > 0)
        schrift = Designsets::schrift(stil, rolle, std::max(std::floor(erlaubt * groesse / breite), 8.0), false);
    return schrift;
}

} // namespace

// Draws either a ring around the number or the number with a bar below it. A negative fortschritt
// means no progress display and leads to the second layout with zero bar height, whatever the
// style says. In both layouts hk, hs and the like are 0 for absent parts, so the remaining ones
// stay centred.
DesignMalErgebnis DesignsetMaler::countdown(QPainter& p, const QRectF& r, const DesignsetStil& stil,
                                            const DesignCountdown& daten)
{
    folieBeginnen(p, r, stil);
    const double u = einheit(r);
    const double mindest = mindestschrift(stil, u);
    const double cx = r.center().x();
    const double cy = r.center().y();

    const QFont kopfSchrift = Designsets::schrift(stil, stil.schriftText, 46 * u, true);
    const QFontMetricsF kopfMass(kopfSchrift);
    const double hk = daten.titel.isEmpty() ? 0 : kopfMass.height() + 44 * u;
    const QFont begleitSchrift = Designsets::schrift(stil, stil.schriftText, std::max(32 * u, mindest), false);
    const QFontMetricsF begleitMass(begleitSchrift);
    const DesignsetSchriftrolle& zahlRolle = daten.zeitIstText ? stil.schriftTitel : stil.schriftZahl;
    // A running time is sized by a fixed sample and not by the current digits; otherwise the
    // number would change its size as the digits change. Text in place of a time is measured as it
    // is.
    const QString probe = daten.zeitIstText ? daten.zeit
                          : daten.breitenvorlage.isEmpty() ? QStringLiteral("-88:88")
                                                           : daten.breitenvorlage;
    const QColor zahlFarbe = daten.warnung ? stil.warnung : stil.text;
    QColor spur = stil.text;
    spur.setAlphaF(0.1f);
    const QColor fortschrittFarbe = daten.warnung ? stil.warnung : stil.betont;
    const double f = daten.fortschritt;
    const double breite = r.width();
    // Centres a line over the full slide width; the caller supplies the baseline.
    auto mittig = [&](const QFont& schrift, const QString& text, double grundlinie, const QColor& farbe) {
        zeile(p, schrift, text, QPointF(r.x(), grundlinie), breite, farbe, Qt::AlignHCenter);
    };

    if (f >= 0 && stil.fortschritt == QLatin1String("ring")) {
        // The ring is 680 units across unless the height left by the title and 140 units of margin
        // is smaller. s is the resulting reduction, which the number follows fully and the stroke
        // only down to 0.6.
        const double d = std::min(680 * u, r.height() - 140 * u - hk);
        const double s = d / (680 * u);
        double y = cy - (hk + d) / 2;
        if (hk > 0)
            mittig(kopfSchrift, daten.titel, y + kopfMass.ascent(), stil.text3);
        y += hk;
        const double w = 14 * u * std::max(s, 0.6);
        // Qt strokes along the middle of the outline, so the rectangle is drawn in by half a
        // stroke on each side to keep the ring within d.
        const QRectF ring(cx - d / 2 + w / 2, y + w / 2, d - w, d - w);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(spur, w, Qt::SolidLine, Qt::SquareCap));
        p.drawEllipse(ring);
        if (f > 0) {
            p.setPen(QPen(fortschrittFarbe, w, Qt::SolidLine, Qt::RoundCap));
            // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock.
            // Starting at 90 degrees with a negative span therefore runs clockwise from the top:
            // 0.25 gives 1440, a quarter turn to three o'clock. Values above 1 stop at a full
            // circle.
            const int spanne = f > 1 ? 360 * 16 : int(std::lround(f * 360 * 16));
            p.drawArc(ring, 90 * 16, -spanne);
        }
        const QFont zahl = zahlSchrift(stil, zahlRolle, 176 * u * s, probe, 0.78 * (d - 2 * w));
        const QFontMetricsF zahlMass(zahl);
        const double hs = daten.begleittext.isEmpty() ? 0 : begleitMass.height() + 12 * u;
        const double c = zahlMass.capHeight();
        const double unterlaenge = zahlMass.descent();
        // Centres number and accompanying text together in the ring, by the height of the capitals
        // and a fifth of the descent. With c = 126, a descent of 40 and hs = 50 the half height is
        // 92, so the baseline lies 126 - 92 = 34 below the centre.
        const double grundlinie = ring.center().y() - (0.2 * unterlaenge + c + hs) / 2 + c;
        mittig(zahl, daten.zeit, grundlinie, zahlFarbe);
        if (!daten.begleittext.isEmpty())
            mittig(begleitSchrift, daten.begleittext, grundlinie + unterlaenge + 12 * u + 0.9 * begleitMass.height(),
                   stil.text3);
    } else {
        // Any style value other than "balken" gives a thin line here, at least 2 pixels high so
        // that it stays visible at small units.
        const double balken = f < 0 ? 0
                              : stil.fortschritt == QLatin1String("balken") ? 24 * u
                                                                             : std::max(6 * u, 2.0);
        const double hs = daten.begleittext.isEmpty() ? 0 : begleitMass.height() + 24 * u;
        const double hb = f < 0 ? 0 : 56 * u + balken;
        const double verfuegbar = r.height() - 140 * u - hk - hs - hb;
        // The height left by the other parts limits the number's size, up to 360 units; its width
        // may take 80 percent of the slide.
        const QFont zahl = zahlSchrift(stil, zahlRolle, std::min(360 * u, 0.9 * verfuegbar), probe, 0.8 * breite);
        const double c = QFontMetricsF(zahl).capHeight();
        // The number counts as 1.25 times its capital height. With the baseline at 1.1 this leaves
        // 0.1 above the capitals and 0.15 below them.
        double y = cy - (hk + 1.25 * c + hb + hs) / 2;
        if (hk > 0)
            mittig(kopfSchrift, daten.titel, y + kopfMass.ascent(), stil.text3);
        y += hk;
        mittig(zahl, daten.zeit, y + 1.1 * c, zahlFarbe);
        y += 1.25 * c;
        if (f >= 0) {
            y += 56 * u;
            const double bw = std::min(960 * u, breite / 2);
            const QRectF spurRechteck(cx - bw / 2, y, bw, balken);
            p.setPen(Qt::NoPen);
            p.setBrush(spur);
            p.drawRoundedRect(spurRechteck, balken / 2, balken / 2);
            if (f > 0) {
                p.setBrush(fortschrittFarbe);
                // The filled part is never narrower than the bar is high, so its rounded ends keep
                // their shape: for a bar of 960 x 24 a progress of 0.01 would be 9.6 wide and is
                // drawn 24 wide. Above 1 it stops at the full width.
                p.drawRoundedRect(QRectF(spurRechteck.x(), y, std::max(bw * std::min(f, 1.0), balken), balken),
                                  balken / 2, balken / 2);
            }
            y += balken;
        }
        if (!daten.begleittext.isEmpty())
            mittig(begleitSchrift, daten.begleittext, y + 24 * u + begleitMass.ascent(), stil.text3);
    }

    logoZeichnen(p, r, stil);
    p.restore();
    return DesignMalErgebnis();
}
