// The overview of several appointments as a list under "Nächste Termine",
// and the appointment list handed to the design-set overlay.
#include "output/displaywindow.h"

#include "app/datumstext.h"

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

// Lines each row takes at the sizes of a list: a title or detail line wider
// than the text area takes more than one.
struct ZeilenUmfang
{
    QList<int> titel;
    QList<int> details;
};

// Estimated height of the heading (of `kopfZeilen` lines) and the first `k`
// rows.
int geschaetzteHoehe(const QList<TerminZeilen>& zeilen, const ZeilenUmfang& umfang, int kopfZeilen, int k,
                     const ListenGroessen& g)
{
    int summe = kopfZeilen * qRound(1.2 * g.u) + qRound(0.6 * g.u);
    for (int i = 0; i < k; ++i) {
        summe += umfang.titel.at(i) * qRound(1.2 * g.t) + qRound(0.5 * g.t);
        if (!zeilen.at(i).istUeberschrift && !zeilen.at(i).details.isEmpty())
            summe += umfang.details.at(i) * qRound(1.2 * g.d);
    }
    return summe;
}

QFont listenSchrift(const QString& familie, int px, bool fett)
{
    QFont f = Textfolienmass::schrift(familie, px);
    if (fett)
        f.setWeight(QFont::Bold);
    return f;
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
    // The heights are estimated with the spacings the overview sets itself;
    // a gap of the layout's own between every two lines would push the rows
    // together beyond their font's height.
    kalenderLayout->setSpacing(0);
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

    const int m = kalenderGroesse();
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

    // Lines that do not fit the width break at word boundaries; the estimate
    // counts every line a row then takes.
    const QSize platz = kalenderTextPlatz();
    const QString familie = Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    auto umbrechen = [&](const QString& text, int px, bool fett) {
        return Textfolienmass::zeilenUmbrechen(text, listenSchrift(familie, px, fett), platz.width());
    };
    auto umfangBei = [&](const ListenGroessen& gr) {
        ZeilenUmfang u;
        for (const TerminZeilen& z : zeilen) {
            u.titel << int(umbrechen(z.titel, gr.t, true).size());
            u.details << (z.details.isEmpty() ? 0 : int(umbrechen(z.details, gr.d, false).size()));
        }
        return u;
    };
    ZeilenUmfang umfang = umfangBei(g);
    int kopfZeilen = int(umbrechen(kopf, g.u, true).size());

    int k = zeilen.size();
    if (!zeilen.isEmpty()) {
        const int gesamt = geschaetzteHoehe(zeilen, umfang, kopfZeilen, k, g);
        if (gesamt > hoehe) {
            // Smaller only as far as all rows need: the largest title size
            // at which they fit, the heading and the details in proportion,
            // with the lines each row then takes. So a larger calendar size
            // never ends smaller than a smaller one. Where not even the
            // smallest title size of 12 px holds them all, the list takes
            // that size and the rows that still do not fit are left out
            // below.
            const ListenGroessen basis = g;
            auto bei = [&basis](int t) {
                ListenGroessen x;
                x.t = t;
                x.u = qMax(12, qMin(basis.u, qRound(1.3 * t)));
                x.d = qMax(12, qMin(basis.d, qRound(0.75 * t)));
                return x;
            };
            auto alleBei = [&](const ListenGroessen& x) {
                return geschaetzteHoehe(zeilen, umfangBei(x), int(umbrechen(kopf, x.u, true).size()), k, x) <= hoehe;
            };
            int gefunden = 0;
            int lo = 12;
            int hi = basis.t - 1;
            while (lo <= hi) {
                const int mitte = lo + (hi - lo) / 2;
                if (alleBei(bei(mitte))) {
                    gefunden = mitte;
                    lo = mitte + 1;
                } else {
                    hi = mitte - 1;
                }
            }
            g = bei(gefunden > 0 ? gefunden : 12);
            umfang = umfangBei(g);
            kopfZeilen = int(umbrechen(kopf, g.u, true).size());
        }
        // At least the first appointment stays, with its day heading when
        // grouped: a list of only a date and a count would show nothing.
        const int mindestens = zeilen.first().istUeberschrift ? 2 : 1;
        while (k > mindestens && geschaetzteHoehe(zeilen, umfang, kopfZeilen, k, g) > hoehe)
            --k;
        // A day heading whose appointments all moved on goes with them.
        while (k > mindestens && zeilen.at(k - 1).istUeberschrift)
            --k;
        // The rows kept still too tall for the page: their lines are cut,
        // the last row's details first, then titles from the last row up.
        for (int i = k - 1; i >= 0 && geschaetzteHoehe(zeilen, umfang, kopfZeilen, k, g) > platz.height(); --i) {
            while (umfang.details.at(i) > 1 && geschaetzteHoehe(zeilen, umfang, kopfZeilen, k, g) > platz.height())
                --umfang.details[i];
            while (umfang.titel.at(i) > 1 && geschaetzteHoehe(zeilen, umfang, kopfZeilen, k, g) > platz.height())
                --umfang.titel[i];
        }
    }
    int ausgelassen = 0;
    for (int i = k; i < zeilen.size(); ++i) {
        if (!zeilen.at(i).istUeberschrift)
            ++ausgelassen;
    }

    auto gekuerzt = [&](const QString& text, int px, bool fett, int anzahl) {
        return Textfolienmass::zeilenKuerzen(umbrechen(text, px, fett), anzahl, listenSchrift(familie, px, fett),
                                             platz.width());
    };
    auto label = [&](const QString& text, int px, bool fett, int anzahl = 1000) {
        // Line feeds of a title show as spaces; the breaks made here are real.
        QString einzeilig = text;
        einzeilig.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return kalenderLabel(gekuerzt(einzeilig, px, fett, anzahl), px, fett, true);
    };
    kalenderLayout->addStretch(1);
    kalenderLayout->addWidget(label(kopf, g.u, true), 0, kalenderAusrichtung);
    kalenderLayout->addSpacing(qRound(0.6 * g.u));
    if (zeilen.isEmpty()) {
        kalenderLayout->addWidget(label(tr("Keine anstehenden Termine"), g.d, false), 0, kalenderAusrichtung);
    } else {
        for (int i = 0; i < k; ++i) {
            const TerminZeilen& z = zeilen.at(i);
            kalenderLayout->addWidget(label(z.titel, g.t, true, umfang.titel.at(i)), 0, kalenderAusrichtung);
            if (!z.details.isEmpty())
                kalenderLayout->addWidget(label(z.details, g.d, false, umfang.details.at(i)), 0, kalenderAusrichtung);
            kalenderLayout->addSpacing(qRound(0.5 * g.t));
        }
        if (ausgelassen > 0)
            kalenderLayout->addWidget(label(kalenderWeitereTermineText(ausgelassen), g.d, false), 0,
                                      kalenderAusrichtung);
    }
    kalenderLayout->addStretch(1);
}

void DisplayWindow::designsetTerminlisteSetzen(const QList<KalenderEreignisInfo>& ereignisse)
{
    const QLocale locale(kalenderSprache);
    DesignTerminliste liste;
    liste.titel = tr("Nächste Termine");
    liste.leerText = tr("Keine anstehenden Termine");
    liste.weitereTermineText = tr("+ %1 weitere Termine");
    liste.einWeitererTerminText = tr("+ ein weiterer Termin");
    for (int i = 0; i < ereignisse.size(); ++i) {
        const KalenderEreignisInfo& e = ereignisse.at(i);
        const QDate tag = e.startZeitpunkt.date();
        if (liste.gruppen.isEmpty() || tag != ereignisse.at(i - 1).startZeitpunkt.date())
            liste.gruppen.append({Datumstext::wochentagTagMonat(tag, locale), {}});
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
