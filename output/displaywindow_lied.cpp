// Song slides and announcement slides: one text each, fitted to the text
// area; a song keeps its own line breaks, an announcement wraps.
#include "output/displaywindow.h"

#include "design/designsetmaler.h"
#include "design/designsetseite.h"
#include "output/liedfolienmaler.h"
#include "output/seitenbild.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QStackedWidget>
#include <QVBoxLayout>

// Splits at line feeds only, so each line of the song stays one entry for the fitting and an empty
// line counts as an entry too.
int DisplayWindow::liedSchriftgroesseBerechnen(const QString& text, int breite, int hoehe) const
{
    return LiedFolienMaler::schriftgroesse(text.split(QLatin1Char('\n')), liedSchriftart,
                                           liedMindestSchriftgroesse, breite, hoehe);
}

// Clears the page, gets plan and picture for the section, then fills the page from both.
void DisplayWindow::liedAnzeigen(const LiedAbschnittAnzeige& anzeige, double sekunden)
{
    // The stored call shows the same section again with -1 in place of a duration. While a rebuild
    // is running nothing is stored, so the replay doesn't replace its own entry.
    if (!neuaufbauLaeuft)
        neuaufbauHinterlegen(liedSeite, [this, anzeige] { liedAnzeigen(anzeige, -1); });
    qint64 rest = 0;
    const QPixmap vorher = textfolieBeginnen(&rest);
    liedHintergrundAktualisieren();
    Textfolienmass::layoutLeeren(liedLayout);

    const Textfolienvorgaben v = textfolienvorgaben(Textfolienart::Liedtext);
    Textfolienplan plan;
    QImage bild;
    // The key joins the section's fingerprint with that of the settings; the separator character
    // keeps the end of one from reading as the start of the other.
    textfolieHolen(LiedFolienMaler::fingerabdruck(anzeige) + QChar(0x1e) + v.fingerabdruck(),
                   [&] { return LiedFolienMaler::planen(anzeige, v); }, &plan, &bild);
    textseiteFuellen(liedSeite, liedLayout, plan, bild);
    textfolieAbschliessen(liedSeite, sekunden, rest, vorher);
}

// --- Announcements -----------------------------------------------------------

int DisplayWindow::vermeldungSchriftgroesseBerechnen(const QString& text, int breite, int hoehe) const
{
    const QString f = Textfolienmass::wirksameSchriftart(vermeldungSchriftart);
    const QString html = Textfolienmass::zeilenHtml(text);
    const int minimum = vermeldungMindestSchriftgroesse;
    // A maximum below 1 means none is set: 400 px then applies, or the minimum if that is larger.
    // A set maximum never undercuts the minimum: 60 and 40 give 60.
    const int hoechst = vermeldungHoechstSchriftgroesse < 1 ? qMax(400, minimum)
                                                            : qMax(minimum, vermeldungHoechstSchriftgroesse);
    return Textfolienmass::groessteGroesse(minimum, hoechst, [&](int s) {
        return Textfolienmass::htmlHoehe(html, f, s, breite) <= hoehe;
    });
}

// The title reaches only the design set's data; the label shows the text alone.
void DisplayWindow::vermeldungAnzeigen(const QString& text, double sekunden, const QString& titel)
{
    if (!neuaufbauLaeuft)
        neuaufbauHinterlegen(vermeldungSeite, [this, text, titel] { vermeldungAnzeigen(text, -1, titel); });
    qint64 rest = 0;
    const QPixmap vorher = textfolieBeginnen(&rest);
    vermeldungHintergrundAktualisieren();
    Textfolienmass::layoutLeeren(vermeldungLayout);

    const int breite = textBreite();
    const int s = vermeldungSchriftgroesseBerechnen(text, breite, textHoehe());
    letzteVermeldungGroesse = s;
    const QString f = Textfolienmass::wirksameSchriftart(vermeldungSchriftart);
    QString html = Textfolienmass::zeilenHtml(text);
    // A text too long even at the smallest size is cut at a word with an
    // ellipsis, so that it never runs off the screen.
    const QMargins rand = vermeldungLayout->contentsMargins();
    const int platz = qMax(1, qMin(textHoehe(), height() - rand.top() - rand.bottom()));
    letzteVermeldungFehlend = 0;
    // A window never given a size has no screen the text could leave.
    if (testAttribute(Qt::WA_Resized) && Textfolienmass::htmlHoehe(html, f, s, breite) > platz) {
        auto kopf = [&](int n) {
            return Textfolienmass::zeilenHtml(text.left(n).trimmed() + QStringLiteral(" \u2026"));
        };
        // Searches for the longest beginning that fits together with its ellipsis. The middle
        // rounds up because lo = mitte must advance: with lo 4 and hi 5, rounding down would try 4
        // forever.
        int lo = 0;
        int hi = int(text.size());
        while (lo < hi) {
            const int mitte = lo + (hi - lo + 1) / 2;
            if (Textfolienmass::htmlHoehe(kopf(mitte), f, s, breite) <= platz)
                lo = mitte;
            else
                hi = mitte - 1;
        }
        // Back to the last word boundary, when there is one in reach.
        int schnitt = lo;
        // Goes back at most 40 characters and stops just behind a whitespace: with lo 100 and a
        // space at index 90, schnitt becomes 91.
        while (schnitt > 0 && !text.at(schnitt - 1).isSpace() && lo - schnitt < 40)
            --schnitt;
        // Without a boundary in reach the cut falls inside the word at lo; testing for 0 first
        // keeps the index from becoming -1.
        if (schnitt == 0 || !text.at(schnitt - 1).isSpace())
            schnitt = lo;
        html = kopf(schnitt);
        // Counts trimmed whitespace as missing too: of 120 characters cut at 91 behind a space, 90
        // stay and 30 are missing.
        letzteVermeldungFehlend = int(text.size()) - int(text.left(schnitt).trimmed().size());
    }

    vermeldungLayout->addStretch(1);
    auto* label = new QLabel(vermeldungSeite);
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setAlignment(vermeldungAusrichtung);
    label->setWordWrap(true);
    label->setFixedWidth(breite);
    Textfolienmass::stilSetzen(label, vermeldungTextfarbe.name(), s, f);
    textschattenAnwenden(label, s);
    // Measured again because html may have been shortened since the size was chosen.
    label->setFixedHeight(Textfolienmass::htmlHoehe(html, f, s, breite));
    vermeldungLayout->addWidget(label, 0, vermeldungAusrichtung);
    vermeldungLayout->addStretch(1);
    seiten->setCurrentWidget(vermeldungSeite);

    DesignVermeldung daten;
    daten.titel = titel;
    // The design set gets the full text, not the shortened one, since it does its own fitting.
    daten.text = text;
    designsetSeite->vermeldungSetzen(vermeldungSeite, daten);
    if (!designsetStil.id.isEmpty()) {
        // The design set paints the audience's slide; what it leaves out is
        // measured on a recording, not on the screen.
        QPicture probe;
        QPainter p(&probe);
        // Replaces the count made for the label above.
        letzteVermeldungFehlend =
            DesignsetMaler::vermeldung(p, QRectF(QPointF(0, 0), QSizeF(size())), designsetStil, daten).fehlend;
    }
    textfolieAbschliessen(vermeldungSeite, sekunden, rest, vorher);
}

void DisplayWindow::designsetSetzen(const DesignsetStil& stil)
{
    // A style with an empty id leaves vermeldungAnzeigen with the label's own count of missing
    // characters.
    designsetStil = stil;
    seitenbild->verwerfen();
    designsetSeite->stilSetzen(stil);
}
