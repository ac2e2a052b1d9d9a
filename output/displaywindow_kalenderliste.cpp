// The overview of several appointments as a list under "Nächste Termine",
// and the appointment list handed to the design-set overlay.
#include "output/displaywindow.h"

#include "design/designsetseite.h"
#include "output/textfolienmass.h"

#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

struct TerminZeilen
{
    QString titel;
    QString details;
    bool istUeberschrift = false;
};

struct ListenGroessen
{
    int u = 0; // heading
    int t = 0; // row titles
    int d = 0; // detail lines
};

// Estimated height of the heading and the first `k` rows.
int geschaetzteHoehe(const QList<TerminZeilen>& zeilen, int k, const ListenGroessen& g)
{
    int summe = qRound(1.2 * g.u) + qRound(0.6 * g.u);
    for (int i = 0; i < k; ++i) {
        summe += qRound(1.2 * g.t) + qRound(0.5 * g.t);
        if (!zeilen.at(i).istUeberschrift && !zeilen.at(i).details.isEmpty())
            summe += qRound(1.2 * g.d);
    }
    return summe;
}

} // namespace

QString DisplayWindow::kalenderWeitereTermineText(int anzahl)
{
    if (anzahl < 1)
        return QString();
    if (anzahl == 1)
        return tr("… und ein weiterer Termin");
    return tr("… und %1 weitere Termine").arg(anzahl);
}

void DisplayWindow::kalenderUebersichtAnzeigen(const QList<KalenderEreignisInfo>& ereignisse,
                                               double anzeigedauerSekunden)
{
    if (!neuaufbauLaeuft)
        neuaufbauHinterlegen(kalenderSeite, [this, ereignisse] { kalenderUebersichtAnzeigen(ereignisse, -1); });
    qint64 rest = 0;
    const QPixmap vorher = textfolieBeginnen(&rest);
    kalenderHintergrundAktualisieren();
    Textfolienmass::layoutLeeren(kalenderLayout);
    if (kalenderKachelEinstellungen.darstellung == QLatin1String("kacheln"))
        kalenderKachelnAufbauen(ereignisse);
    else
        kalenderListeAufbauen(ereignisse);
    seiten->setCurrentWidget(kalenderSeite);
    designsetTerminlisteSetzen(ereignisse);
    textfolieAbschliessen(kalenderSeite, anzeigedauerSekunden, rest, vorher);
}

void DisplayWindow::kalenderListeAufbauen(const QList<KalenderEreignisInfo>& ereignisse)
{
    QList<TerminZeilen> zeilen;
    for (int i = 0; i < ereignisse.size(); ++i) {
        const KalenderEreignisInfo& e = ereignisse.at(i);
        if (kalenderNachTagenGruppieren
            && (i == 0 || e.startZeitpunkt.date() != ereignisse.at(i - 1).startZeitpunkt.date()))
            zeilen.append({kalenderDatumFormatieren(e), QString(), true});
        zeilen.append({e.titel,
                       kalenderNachTagenGruppieren ? kalenderDetailZeileOhneDatumFormatieren(e)
                                                   : kalenderDetailZeileFormatieren(e),
                       false});
    }

    const int m = kalenderMindestSchriftgroesse;
    const int breite = textBreite();
    const int hoehe = textHoehe();
    const QString kopf = tr("Nächste Termine");
    QStringList titel;
    QStringList details;
    for (const TerminZeilen& z : zeilen) {
        titel << z.titel;
        if (!z.details.isEmpty())
            details << z.details;
    }
    ListenGroessen g;
    g.u = qMin(kalenderSchriftgroesseBerechnen(kopf, breite, hoehe), qRound(1.3 * m));
    g.t = qMin(kalenderSchriftgroesseBerechnen(titel.join(QLatin1Char('\n')), breite, hoehe), m);
    g.d = qMax(m / 2, qMin(qRound(0.75 * g.t),
                           kalenderSchriftgroesseBerechnen(details.join(QLatin1Char('\n')), breite, hoehe)));

    int k = zeilen.size();
    if (!zeilen.isEmpty()) {
        const int gesamt = geschaetzteHoehe(zeilen, k, g);
        if (gesamt > hoehe) {
            const double f = double(hoehe) / gesamt;
            g.u = qMax(12, qRound(g.u * f));
            g.t = qMax(12, qRound(g.t * f));
            g.d = qMax(12, qRound(g.d * f));
        }
        // At least the first appointment stays, with its day heading when
        // grouped: a list of only a date and a count would show nothing.
        const int mindestens = zeilen.first().istUeberschrift ? 2 : 1;
        while (k > mindestens && geschaetzteHoehe(zeilen, k, g) > hoehe)
            --k;
    }
    int ausgelassen = 0;
    for (int i = k; i < zeilen.size(); ++i) {
        if (!zeilen.at(i).istUeberschrift)
            ++ausgelassen;
    }

    kalenderLayout->addStretch(1);
    kalenderLayout->addWidget(kalenderLabel(kopf, g.u, true, false), 0, kalenderAusrichtung);
    kalenderLayout->addSpacing(qRound(0.6 * g.u));
    if (zeilen.isEmpty()) {
        kalenderLayout->addWidget(kalenderLabel(tr("Keine anstehenden Termine"), g.d, false, false), 0,
                                  kalenderAusrichtung);
    } else {
        for (int i = 0; i < k; ++i) {
            const TerminZeilen& z = zeilen.at(i);
            kalenderLayout->addWidget(kalenderLabel(z.titel, g.t, true, false), 0, kalenderAusrichtung);
            if (!z.details.isEmpty())
                kalenderLayout->addWidget(kalenderLabel(z.details, g.d, false, false), 0, kalenderAusrichtung);
            kalenderLayout->addSpacing(qRound(0.5 * g.t));
        }
        if (ausgelassen > 0)
            kalenderLayout->addWidget(kalenderLabel(kalenderWeitereTermineText(ausgelassen), g.d, false, false), 0,
                                      kalenderAusrichtung);
    }
    kalenderLayout->addStretch(1);
}

void DisplayWindow::designsetTerminlisteSetzen(const QList<KalenderEreignisInfo>& ereignisse)
{
    const QLocale locale(kalenderSprache);
    const QString format = kalenderSprache == QLatin1String("de") ? QStringLiteral("dddd, d. MMMM")
                                                                  : QStringLiteral("dddd, d MMMM");
    DesignTerminliste liste;
    liste.titel = tr("Nächste Termine");
    liste.leerText = tr("Keine anstehenden Termine");
    liste.weitereTermineText = tr("+ %1 weitere Termine");
    liste.einWeitererTerminText = tr("+ ein weiterer Termin");
    for (int i = 0; i < ereignisse.size(); ++i) {
        const KalenderEreignisInfo& e = ereignisse.at(i);
        const QDate tag = e.startZeitpunkt.date();
        if (liste.gruppen.isEmpty() || tag != ereignisse.at(i - 1).startZeitpunkt.date())
            liste.gruppen.append({locale.toString(tag, format), {}});
        DesignTerminZeile zeile;
        const bool ganztaegig = e.startZeitpunkt.time() == QTime(0, 0) && e.endeZeitpunkt.time() == QTime(0, 0);
        zeile.uhrzeit = ganztaegig ? tr("ganztägig") : e.startZeitpunkt.time().toString(QStringLiteral("HH:mm"));
        zeile.titel = e.titel;
        if (kalenderOrtAnzeigen)
            zeile.ort = e.ort;
        liste.gruppen.last().zeilen.append(zeile);
    }
    designsetSeite->terminlisteSetzen(kalenderSeite, liste);
}
