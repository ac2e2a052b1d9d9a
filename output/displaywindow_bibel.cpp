// Bible verse slides: one block per translation, each a reference line above
// its verse text, at the largest size that fits the text area.
#include "output/displaywindow.h"

#include "output/bibelfolienmaler.h"
#include "output/textfolienmass.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

int DisplayWindow::referenzZeilenGroesse(int s, const QString& stufe)
{
    return BibelFolienMaler::referenzGroesse(s, stufe);
}

int DisplayWindow::versSchriftgroesseBerechnen(const QList<VersAnzeige>& bloecke, int breite, int hoehe) const
{
    return BibelFolienMaler::schriftgroesse(bloecke, versSchriftart, versReferenzDarstellung,
                                            versMindestSchriftgroesse, breite, hoehe,
                                            Stellenangabe::schreibweiseFuer(stellenSprache));
}

void DisplayWindow::versAnzeigen(const QList<VersAnzeige>& bloecke, double sekunden)
{
    if (!neuaufbauLaeuft)
        neuaufbauHinterlegen(versSeite, [this, bloecke] { versAnzeigen(bloecke, -1); });
    qint64 rest = 0;
    const QPixmap vorher = textfolieBeginnen(&rest);
    Textfolienmass::layoutLeeren(versLayout);

    const int breite = textBreite();
    const int s = versSchriftgroesseBerechnen(bloecke, breite, textHoehe());
    const QString f = Textfolienmass::wirksameSchriftart(versSchriftart);
    const ZusatzzeilenDarstellung& ref = versReferenzDarstellung;
    const QString refFamilie = ref.schriftart.isEmpty() ? f : ref.schriftart;
    const QString refFarbe = (ref.farbe.isValid() ? ref.farbe : versTextfarbe).name();

    versLayout->addStretch(1);
    for (const VersAnzeige& block : bloecke) {
        auto* referenz = new QLabel(versSeite);
        referenz->setTextFormat(Qt::RichText);
        referenz->setText(BibelFolienMaler::stellenzeile(block, versKuerzelZeigen,
                                                                Stellenangabe::schreibweiseFuer(stellenSprache)).toHtmlEscaped());
        referenz->setWordWrap(false);
        referenz->setAlignment(versAusrichtung);
        referenz->setFixedWidth(breite);
        const int r = referenzZeilenGroesse(s, ref.groesse);
        Textfolienmass::stilSetzen(referenz, refFarbe, r, refFamilie,
                                   QStringLiteral("font-style:%1; ")
                                       .arg(ref.kursiv ? QStringLiteral("italic") : QStringLiteral("normal")));
        if (textschatten) {
            auto* schatten = new QGraphicsDropShadowEffect(referenz);
            schatten->setColor(QColor(0, 0, 0, 220));
            schatten->setBlurRadius(r > 47 ? r / 12 : 3);
            const int d = r > 47 ? r / 24 : 1;
            schatten->setOffset(d, d);
            referenz->setGraphicsEffect(schatten);
        }
        referenz->setFixedHeight(QFontMetrics(Textfolienmass::schrift(refFamilie, r)).height());
        versLayout->addWidget(referenz, 0, versAusrichtung);

        auto* vers = new QLabel(versSeite);
        const QString html = BibelFolienMaler::verstextHtml(block, Stellenangabe::schreibweiseFuer(stellenSprache));
        vers->setTextFormat(Qt::RichText);
        vers->setText(html);
        vers->setAlignment(versAusrichtung);
        vers->setFixedWidth(breite);
        vers->setWordWrap(true);
        Textfolienmass::stilSetzen(vers, versTextfarbe.name(), s, f);
        textschattenAnwenden(vers, s);
        vers->setFixedHeight(Textfolienmass::htmlHoehe(html, f, s, breite));
        versLayout->addWidget(vers, 0, versAusrichtung);
        versLayout->addSpacing(qRound(1.2 * s));
    }
    versLayout->addStretch(1);
    versHintergrundAktualisieren();
    textfolieAbschliessen(versSeite, sekunden, rest, vorher);
}
