// Appointments on the output: the single slide and the texts every
// appointment view shares (dates, times, detail lines, descriptions).
#include "output/displaywindow.h"

#include "app/datumstext.h"

#include "calendar/kacheleinheiten.h"
#include "design/designsetseite.h"
#include "output/bauchbindeoverlay.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString punkt = QStringLiteral("   \u00B7   ");

bool ganztaegig(const KalenderEreignisInfo& e)
{
    return e.startZeitpunkt.time() == QTime(0, 0) && e.endeZeitpunkt.time() == QTime(0, 0);
}

} // namespace

// --- Settings --------------------------------------------------------------

void DisplayWindow::kalenderEndzeitAnzeigenSetzen(bool an)
{
    kalenderEndzeitAnzeigen = an;
}

void DisplayWindow::kalenderSpracheSetzen(const QString& code)
{
    kalenderSprache = code.isEmpty() ? QStringLiteral("de") : code;
}

void DisplayWindow::kalenderFeldEinstellungenSetzen(bool kategorieAnzeigen, bool ortAnzeigen,
                                                    bool beschreibungAnzeigen, int beschreibungMaxZeilen,
                                                    bool nachTagenGruppieren)
{
    kalenderKategorieAnzeigen = kategorieAnzeigen;
    kalenderOrtAnzeigen = ortAnzeigen;
    kalenderBeschreibungAnzeigen = beschreibungAnzeigen;
    kalenderBeschreibungMaxZeilen = beschreibungMaxZeilen;
    kalenderNachTagenGruppieren = nachTagenGruppieren;
}

void DisplayWindow::kalenderKachelEinstellungenSetzen(const KalenderAnzeigeEinstellungen& einstellungen)
{
    kalenderKachelEinstellungen = einstellungen;
}

// --- Shared texts ----------------------------------------------------------

QString DisplayWindow::kalenderTagText(const QDate& tag) const
{
    const QLocale locale(kalenderSprache);
    const QString datum = kalenderKachelEinstellungen.monatKuerzel ? Datumstext::mitMonatsname(tag, locale)
                                                                   : Datumstext::datum(tag, locale);
    return QStringLiteral("%1, %2").arg(locale.dayName(tag.dayOfWeek(), QLocale::ShortFormat), datum);
}

QString DisplayWindow::kalenderDatumFormatieren(const KalenderEreignisInfo& e) const
{
    const QDate start = e.startZeitpunkt.date();
    const QDate ende = e.endeZeitpunkt.date();
    if (ende == start)
        return kalenderTagText(start);
    // An appointment without a valid end is shown on its start day alone.
    if (!ende.isValid())
        return kalenderTagText(start);
    return QStringLiteral("%1 - %2").arg(kalenderTagText(start), kalenderTagText(ende));
}

QString DisplayWindow::kalenderZeitFormatieren(const KalenderEreignisInfo& e) const
{
    if (ganztaegig(e))
        return QString();
    const QTime start = e.startZeitpunkt.time();
    const QTime ende = e.endeZeitpunkt.time();
    const QString s = start.toString(QStringLiteral("HH:mm"));
    if (kalenderEndzeitAnzeigen && ende.isValid() && start != ende)
        return tr("%1 - %2 Uhr").arg(s, ende.toString(QStringLiteral("HH:mm")));
    return tr("%1 Uhr").arg(s);
}

QString DisplayWindow::kalenderDetailZeileOhneDatumFormatieren(const KalenderEreignisInfo& e) const
{
    QStringList teile;
    const QString zeit = kalenderZeitFormatieren(e);
    if (!zeit.isEmpty())
        teile << zeit;
    if (kalenderOrtAnzeigen && !e.ort.isEmpty())
        teile << e.ort;
    if (kalenderKategorieAnzeigen && !e.kategorie.isEmpty())
        teile << e.kategorie;
    return teile.join(punkt);
}

QString DisplayWindow::kalenderDetailZeileFormatieren(const KalenderEreignisInfo& e) const
{
    const QString rest = kalenderDetailZeileOhneDatumFormatieren(e);
    const QString datum = kalenderDatumFormatieren(e);
    return rest.isEmpty() ? datum : datum + punkt + rest;
}

QString DisplayWindow::kalenderBeschreibungAufbereiten(const QString& beschreibung) const
{
    if (!kalenderBeschreibungAnzeigen)
        return QString();
    return Kacheleinheiten::beschreibungAufbereiten(beschreibung, kalenderBeschreibungMaxZeilen);
}

int DisplayWindow::kalenderGroesse() const
{
    const double einheit = qMax(1.0, qMin(width() / 1920.0, height() / 1080.0));
    return qMax(1, qRound(kalenderMindestSchriftgroesse * einheit));
}

int DisplayWindow::kalenderSchriftgroesseBerechnen(const QString& text, int breite, int) const
{
    const QString familie = Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    const int minimum = kalenderGroesse();
    return Textfolienmass::groessteGroesse(minimum, qMax(400, minimum), [&](int s) {
        const QFontMetrics fm(Textfolienmass::schrift(familie, s));
        for (const QString& zeile : zeilen) {
            if (fm.horizontalAdvance(zeile) > breite)
                return false;
        }
        return true;
    });
}

// --- The slide ---------------------------------------------------------------

QLabel* DisplayWindow::kalenderLabel(const QString& text, int px, bool fett, bool zeilenumbrueche)
{
    auto* label = new QLabel(kalenderSeite);
    label->setTextFormat(Qt::RichText);
    // In the list a line feed inside a title shows as a space.
    label->setText(zeilenumbrueche ? Textfolienmass::zeilenHtml(text) : text.toHtmlEscaped());
    label->setWordWrap(false);
    label->setAlignment(kalenderAusrichtung | Qt::AlignVCenter);
    Textfolienmass::stilSetzen(label, kalenderTextfarbe.name(), px,
                               Textfolienmass::wirksameSchriftart(kalenderSchriftart),
                               fett ? QStringLiteral("font-weight:bold; ") : QStringLiteral("font-weight:normal; "));
    textschattenAnwenden(label, px);
    return label;
}

QSize DisplayWindow::kalenderTextPlatz() const
{
    // A window too small even for the page margins keeps the text measure.
    const QMargins r = kalenderLayout->contentsMargins();
    const int breite = width() - r.left() - r.right();
    const int hoehe = height() - r.top() - r.bottom();
    return QSize(qMax(1, breite > 0 ? qMin(textBreite(), breite) : textBreite()),
                 qMax(1, hoehe > 0 ? qMin(textHoehe(), hoehe) : textHoehe()));
}

int DisplayWindow::kalenderLabelHoehe(const QString& text, int px, bool fett) const
{
    const QString html = Textfolienmass::zeilenHtml(text);
    return Textfolienmass::htmlHoehe(fett ? QStringLiteral("<b>%1</b>").arg(html) : html,
                                     Textfolienmass::wirksameSchriftart(kalenderSchriftart), px, 1000000);
}

void DisplayWindow::kalenderEventAnzeigen(const KalenderEreignisInfo& ereignis, double anzeigedauerSekunden)
{
    if (!neuaufbauLaeuft)
        neuaufbauHinterlegen(kalenderSeite, [this, ereignis] { kalenderEventAnzeigen(ereignis, -1); });
    qint64 rest = 0;
    const QPixmap vorher = textfolieBeginnen(&rest);
    kalenderHintergrundAktualisieren();
    Textfolienmass::layoutLeeren(kalenderLayout);
    // Only the spacings the slide sets itself lie between its lines.
    kalenderLayout->setSpacing(0);

    const QString details = kalenderDetailZeileFormatieren(ereignis);
    const QString beschreibung = kalenderBeschreibungAufbereiten(ereignis.beschreibung);
    // The calendar size is the title's size: the fit never falls below it,
    // so the smaller of the two is the size itself, and the other lines are
    // held at it as well. A size below what is read from the back of the
    // room on this output is raised to that, as the lower third's is: an
    // appointment is announced to the whole room.
    const int lesbar = BauchbindeOverlay::lesbareGroesse(
        Textfolienmass::schrift(Textfolienmass::wirksameSchriftart(kalenderSchriftart), kalenderGroesse()), height());
    const int m = qMax(kalenderGroesse(), lesbar);
    const int groesse =
        qMax(lesbar, qMin(kalenderSchriftgroesseBerechnen(ereignis.titel, textBreite(), textHoehe()), m));

    // Lines wider than the text area break at word boundaries. What is too
    // tall for the text area first takes the page's whole free height, then
    // the size goes down to the smallest the settings offer; only what is
    // still too tall is cut with an ellipsis: the description first, then
    // the title. Date, time and place are never cut away while the title
    // shows, so the audience always learns when and where.
    const QSize platz = kalenderTextPlatz();
    const QMargins raender = kalenderLayout->contentsMargins();
    const int ganzeHoehe = qMax(platz.height(), height() - raender.top() - raender.bottom());
    const QString familie = Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    struct Aufteilung
    {
        int px = 0;
        QString titel, details, beschreibung;
        bool ganz = false;
    };
    auto aufteilen = [&](int px, int hoeheGrenze, bool nurPruefen) {
        Aufteilung a;
        a.px = px;
        QFont titelSchrift = Textfolienmass::schrift(familie, px);
        titelSchrift.setWeight(QFont::Bold);
        const QFont schrift = Textfolienmass::schrift(familie, px);
        const QStringList titelZeilen = Textfolienmass::zeilenUmbrechen(ereignis.titel, titelSchrift, platz.width());
        const QStringList detailZeilen = Textfolienmass::zeilenUmbrechen(details, schrift, platz.width());
        const QStringList beschreibungZeilen =
            beschreibung.isEmpty() ? QStringList() : Textfolienmass::zeilenUmbrechen(beschreibung, schrift, platz.width());
        int nT = titelZeilen.size();
        const int nD = details.isEmpty() ? 0 : detailZeilen.size();
        int nB = beschreibungZeilen.size();
        a.details = nD > 0 ? detailZeilen.join(QLatin1Char('\n')) : QString();
        const int detailHoehe = nD > 0 ? kalenderLabelHoehe(a.details, px, false) : 0;
        auto hoeheMit = [&](int t, int b) {
            a.titel = Textfolienmass::zeilenKuerzen(titelZeilen, t, titelSchrift, platz.width());
            a.beschreibung =
                b > 0 ? Textfolienmass::zeilenKuerzen(beschreibungZeilen, b, schrift, platz.width()) : QString();
            int hoehe = kalenderLabelHoehe(a.titel, px, true) + qRound(0.4 * px) + detailHoehe;
            if (b > 0)
                hoehe += qRound(0.3 * px) + kalenderLabelHoehe(a.beschreibung, px, false);
            return hoehe;
        };
        a.ganz = hoeheMit(nT, nB) <= hoeheGrenze;
        if (a.ganz || nurPruefen)
            return a;
        // The description goes first, line by line, then title lines.
        while (nB > 0 && hoeheMit(nT, nB) > hoeheGrenze)
            --nB;
        if (nB > 0)
            return a;
        // The title's lines that the height leaves, found from the height of
        // one line and of all of them, then corrected line by line.
        const int eine = hoeheMit(1, 0);
        const int alle = hoeheMit(nT, 0);
        if (nT > 1 && alle > eine) {
            const double jeZeile = double(alle - eine) / (nT - 1);
            nT = qBound(1, 1 + int((hoeheGrenze - eine) / jeZeile), nT);
        }
        while (nT < titelZeilen.size() && hoeheMit(nT + 1, 0) <= hoeheGrenze)
            ++nT;
        while (nT > 1 && hoeheMit(nT, 0) > hoeheGrenze)
            --nT;
        hoeheMit(nT, 0);
        return a;
    };
    Aufteilung a = aufteilen(groesse, platz.height(), true);
    if (!a.ganz)
        a = aufteilen(groesse, ganzeHoehe, true);
    const int kleinste = qMin(groesse, kalenderKleinsteSchriftgroesse);
    if (!a.ganz) {
        // The largest size at which everything is whole on the page.
        int lo = kleinste;
        int hi = groesse - 1;
        while (lo < hi) {
            const int mitte = lo + (hi - lo + 1) / 2;
            if (aufteilen(mitte, ganzeHoehe, true).ganz)
                lo = mitte;
            else
                hi = mitte - 1;
        }
        a = aufteilen(lo, ganzeHoehe, false);
    }
    const int titelPx = a.px;
    const int detailPx = a.px;
    const int beschreibungPx = a.px;
    const QString& titelText = a.titel;
    const QString& detailText = a.details;
    const QString& beschreibungText = a.beschreibung;

    kalenderLayout->addStretch(1);
    kalenderLayout->addWidget(kalenderLabel(titelText, titelPx, true), 0, kalenderAusrichtung);
    kalenderLayout->addSpacing(qRound(0.4 * titelPx));
    if (!detailText.isEmpty())
        kalenderLayout->addWidget(kalenderLabel(detailText, detailPx, false), 0, kalenderAusrichtung);
    if (!beschreibungText.isEmpty()) {
        kalenderLayout->addSpacing(qRound(0.3 * titelPx));
        kalenderLayout->addWidget(kalenderLabel(beschreibungText, beschreibungPx, false), 0, kalenderAusrichtung);
    }
    kalenderLayout->addStretch(1);
    seiten->setCurrentWidget(kalenderSeite);
    designsetTerminSetzen(ereignis);
    textfolieAbschliessen(kalenderSeite, anzeigedauerSekunden, rest, vorher);
}

void DisplayWindow::designsetTerminSetzen(const KalenderEreignisInfo& e)
{
    const QLocale locale(kalenderSprache);
    const QDate d = e.startZeitpunkt.date();
    DesignTermin daten;
    daten.wochentag = locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
    daten.tag = QString::number(d.day());
    daten.monat = locale.standaloneMonthName(d.month(), QLocale::LongFormat);
    daten.titel = e.titel;
    const QDate ende = e.endeZeitpunkt.date();
    if (ende.isValid() && ende != d)
        daten.details << QStringLiteral("%1 \u2013 %2").arg(Datumstext::tagMonat(d, locale),
                                                            Datumstext::tagMonat(ende, locale));
    if (!ganztaegig(e)) {
        const QTime start = e.startZeitpunkt.time();
        const QTime bis = e.endeZeitpunkt.time();
        const QString s = start.toString(QStringLiteral("HH:mm"));
        if (kalenderEndzeitAnzeigen && bis.isValid() && start != bis)
            daten.details << QStringLiteral("%1 \u2013 %2").arg(s, bis.toString(QStringLiteral("HH:mm")));
        else
            daten.details << s;
    }
    if (kalenderOrtAnzeigen && !e.ort.isEmpty())
        daten.details << e.ort;
    if (kalenderKategorieAnzeigen && !e.kategorie.isEmpty())
        daten.details << e.kategorie;
    daten.beschreibung = kalenderBeschreibungAufbereiten(e.beschreibung);
    designsetSeite->terminSetzen(kalenderSeite, daten);
}
