// Appointments on the output: the single slide and the texts every
// appointment view shares (dates, times, detail lines, descriptions).
#include "output/displaywindow.h"

#include "design/designsetseite.h"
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
    const QString datum = kalenderKachelEinstellungen.monatKuerzel
                              ? locale.toString(tag, QStringLiteral("dd. MMM yyyy"))
                              : tag.toString(QStringLiteral("dd.MM.yyyy"));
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
    if (kalenderBeschreibungMaxZeilen > 0) {
        const QStringList zeilen = beschreibung.split(QLatin1Char('\n'));
        if (zeilen.size() > kalenderBeschreibungMaxZeilen)
            return zeilen.mid(0, kalenderBeschreibungMaxZeilen).join(QLatin1Char('\n'))
                   + QStringLiteral(" \u2026");
    }
    return beschreibung;
}

int DisplayWindow::kalenderSchriftgroesseBerechnen(const QString& text, int breite, int) const
{
    const QString familie = Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    const int minimum = kalenderMindestSchriftgroesse;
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
    // held at it as well.
    const int m = kalenderMindestSchriftgroesse;
    const int titelPx = qMin(kalenderSchriftgroesseBerechnen(ereignis.titel, textBreite(), textHoehe()), m);
    const int detailPx = qMax(m, qMin(qRound(0.6 * titelPx), titelPx));
    const int beschreibungPx = qMax(m, qMin(qRound(0.45 * titelPx), titelPx));

    // Lines wider than the text area break at word boundaries. As the size
    // is fixed, what is still too tall for the page is cut with an ellipsis:
    // the description first, then the detail line, the title last.
    const QSize platz = kalenderTextPlatz();
    const QString familie = Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    QFont titelSchrift = Textfolienmass::schrift(familie, titelPx);
    titelSchrift.setWeight(QFont::Bold);
    const QFont detailSchrift = Textfolienmass::schrift(familie, detailPx);
    const QFont beschreibungSchrift = Textfolienmass::schrift(familie, beschreibungPx);
    const QStringList titelZeilen = Textfolienmass::zeilenUmbrechen(ereignis.titel, titelSchrift, platz.width());
    const QStringList detailZeilen = Textfolienmass::zeilenUmbrechen(details, detailSchrift, platz.width());
    const QStringList beschreibungZeilen =
        beschreibung.isEmpty() ? QStringList()
                               : Textfolienmass::zeilenUmbrechen(beschreibung, beschreibungSchrift, platz.width());
    int nT = titelZeilen.size();
    int nD = details.isEmpty() ? 0 : detailZeilen.size();
    int nB = beschreibungZeilen.size();
    QString titelText;
    QString detailText;
    QString beschreibungText;
    for (;;) {
        titelText = Textfolienmass::zeilenKuerzen(titelZeilen, nT, titelSchrift, platz.width());
        detailText = nD > 0 ? Textfolienmass::zeilenKuerzen(detailZeilen, nD, detailSchrift, platz.width()) : QString();
        beschreibungText =
            nB > 0 ? Textfolienmass::zeilenKuerzen(beschreibungZeilen, nB, beschreibungSchrift, platz.width()) : QString();
        int hoehe = kalenderLabelHoehe(titelText, titelPx, true) + qRound(0.4 * m);
        if (nD > 0)
            hoehe += kalenderLabelHoehe(detailText, detailPx, false);
        if (nB > 0)
            hoehe += qRound(0.3 * m) + kalenderLabelHoehe(beschreibungText, beschreibungPx, false);
        if (hoehe <= platz.height())
            break;
        if (nB > 0)
            --nB;
        else if (nD > 1)
            --nD;
        else if (nT > 1)
            --nT;
        else if (nD > 0)
            nD = 0;
        else
            break;
    }

    kalenderLayout->addStretch(1);
    kalenderLayout->addWidget(kalenderLabel(titelText, titelPx, true), 0, kalenderAusrichtung);
    kalenderLayout->addSpacing(qRound(0.4 * m));
    if (!detailText.isEmpty())
        kalenderLayout->addWidget(kalenderLabel(detailText, detailPx, false), 0, kalenderAusrichtung);
    if (!beschreibungText.isEmpty()) {
        kalenderLayout->addSpacing(qRound(0.3 * m));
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
        daten.details << QStringLiteral("%1 \u2013 %2").arg(d.toString(QStringLiteral("dd.MM.")),
                                                            ende.toString(QStringLiteral("dd.MM.")));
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
