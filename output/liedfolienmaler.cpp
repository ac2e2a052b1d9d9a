/*
 * Works out the page of a song section as text blocks with font, size and colour, without
 * painting. A first search finds a size for the lines as entered, and lines still too wide at that
 * size are wrapped. If the wrapped text is then too tall, a second search goes below the minimum.
 * The rights line is sized separately, but its space is taken off the height before the first
 * search.
 */
#include "output/liedfolienmaler.h"

#include "output/textfolienmass.h"

#include <QFontMetrics>

int LiedFolienMaler::schriftgroesse(const QList<QString>& zeilen, const QString& schriftart, int mindestPx,
                                    int breite, int hoehe)
{
    const QString f = Textfolienmass::wirksameSchriftart(schriftart);
    const auto passt = [&](int s) {
        const QFontMetrics mass(Textfolienmass::schrift(f, s));
        // Blank lines take up height like the others. The product is formed in 64 bits so that a
        // very long text cannot overflow it.
        if (qint64(mass.height()) * zeilen.size() > hoehe)
            return false;
        for (const QString& zeile : zeilen) {
            if (mass.horizontalAdvance(zeile) > breite)
                return false;
        }
        return true;
    };
    // The upper end is 400 px, or the minimum itself when that is larger, so the range is never
    // reversed.
    return Textfolienmass::groessteGroesse(mindestPx, qMax(400, mindestPx), passt);
}

QList<QString> LiedFolienMaler::zeilenSetzen(const QList<QString>& zeilen, const QString& schriftart, int px,
                                             int breite)
{
    const QFont schrift = Textfolienmass::schrift(Textfolienmass::wirksameSchriftart(schriftart), px);
    const QFontMetrics mass(schrift);
    QList<QString> gesetzt;
    gesetzt.reserve(zeilen.size());
    for (const QString& zeile : zeilen) {
        if (mass.horizontalAdvance(zeile) <= breite)
            gesetzt << zeile;
        else
            gesetzt << Textfolienmass::zeilenUmbrechen(zeile, schrift, breite);
    }
    return gesetzt;
}

Textfolienplan LiedFolienMaler::planen(const LiedAbschnittAnzeige& anzeige, const Textfolienvorgaben& v)
{
    Textfolienplan plan = v.leereSeite();
    const int breite = v.textBreite();
    const int hoehe = v.textHoehe();
    const QString urheber = anzeige.urheberrecht.trimmed();
    // 2.4 % of the window height, at least 14 px: 26 px at a height of 1080. Twice that, 52 px, is
    // kept free for the rights line.
    const int j = qMax(14, qRound(0.024 * v.fenster.height()));
    const QList<QString> eingabe = anzeige.text.split(QLatin1Char('\n'));
    const int platz = urheber.isEmpty() ? hoehe : hoehe - 2 * j;
    int s = schriftgroesse(eingabe, v.schriftart, v.mindestPx, breite, platz);
    const QString f = Textfolienmass::wirksameSchriftart(v.schriftart);
    // At the smallest size a line may still be too wide: it then breaks
    // between words instead of running off the screen.
    QList<QString> zeilen = zeilenSetzen(eingabe, v.schriftart, s, breite);
    // Lines broken so, or simply many, may be more than the screen holds at
    // the smallest size. The section then goes below it until it fits: words
    // below the projector's edge are lost to the singers.
    const auto hoeheBei = [&](int px, const QList<QString>& gesetzt) {
        return qint64(QFontMetrics(Textfolienmass::schrift(f, px)).height()) * gesetzt.size();
    };
    // Size s has just failed, so the search ends at s - 1. Each try wraps the entered lines anew,
    // because smaller letters need fewer breaks.
    if (hoeheBei(s, zeilen) > platz && s > 1) {
        s = Textfolienmass::groessteGroesse(1, s - 1, [&](int px) {
            return hoeheBei(px, zeilenSetzen(eingabe, v.schriftart, px, breite)) <= platz;
        });
        // The earlier lines were broken for the larger size and must not be used at this one.
        zeilen = zeilenSetzen(eingabe, v.schriftart, s, breite);
    }

    Textfolienplan::Block abschnitt;
    abschnitt.text = Textfolienmass::zeilenHtml(zeilen.join(QLatin1Char('\n')));
    abschnitt.ausrichtung = v.ausrichtung;
    abschnitt.platz = v.ausrichtung;
    abschnitt.familie = f;
    abschnitt.px = s;
    abschnitt.farbe = Textfolienmass::deckend(v.farbe);
    if (v.schatten)
        Textfolienmass::textschattenEintragen(abschnitt, s);
    plan.bloecke << abschnitt;

    if (!urheber.isEmpty()) {
        int k = j;
        // Shrinks one pixel at a time and stops at 10 px, where the line is kept even if it is
        // still too wide.
        while (k > 10 && QFontMetrics(Textfolienmass::schrift(f, k)).horizontalAdvance(urheber) > breite)
            --k;
        Textfolienplan::Block zeile;
        zeile.name = QStringLiteral("liedUrheberZeile");
        zeile.text = urheber;
        zeile.reichtext = false;
        zeile.ausrichtung = v.ausrichtung | Qt::AlignBottom;
        zeile.platz = v.ausrichtung;
        zeile.familie = f;
        zeile.px = k;
        // Alpha 190 of 255, about three quarters opaque, sets the rights line back behind the
        // section.
        zeile.farbe = QColor(v.farbe.red(), v.farbe.green(), v.farbe.blue(), 190);
        zeile.amFuss = true;
        plan.bloecke << zeile;
    }
    return plan;
}

QString LiedFolienMaler::fingerabdruck(const LiedAbschnittAnzeige& anzeige)
{
    // The control character keeps the two texts apart: "ab" with "c" and "a" with "bc" would
    // otherwise give the same result.
    return anzeige.text + QChar(0x1f) + anzeige.urheberrecht;
}
