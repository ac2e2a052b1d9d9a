// The overview of several appointments as tiles: cards in a grid of up to
// four columns, optionally grouped by category or by day. Kachelplanung
// lays the tiles out; this file draws its plan with labels on the page.
#include "output/displaywindow.h"

#include "calendar/kachelplanung.h"
#include "calendar/terminkachel.h"
#include "output/textfolienmass.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The family part of a tile sheet; a family that could break out of its
// quotes is left out of the sheet and set through the label's font instead.
QString familienTeil(const QString& familie)
{
    return Textfolienmass::familieSicher(familie) ? QStringLiteral("font-family:'%1'; ").arg(familie) : QString();
}

// A label of the tile view: its text literally, as plain text with its
// line breaks, already broken to the width it has.
QLabel* kachelLabel(QWidget* eltern, const QString& text, const QString& stil, const QString& familie)
{
    auto* label = new QLabel(eltern);
    if (!Textfolienmass::familieSicher(familie)) {
        QFont f = label->font();
        f.setFamily(familie);
        label->setFont(f);
    }
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(stil);
    return label;
}

// The colours and style sheets of the tiles.
struct Kachelstil
{
    QColor flaeche;
    QColor rand;
    QString zeit;
    QString titel;
    QString kopf;
    QString text;

    const QString& fuer(KachelzeilenArt art) const
    {
        switch (art) {
        case KachelzeilenArt::Tageskopf:
            return kopf;
        case KachelzeilenArt::Zeit:
            return zeit;
        case KachelzeilenArt::Titel:
            return titel;
        case KachelzeilenArt::Ort:
        case KachelzeilenArt::Beschreibung:
        case KachelzeilenArt::Weitere:
            break;
        }
        return text;
    }
    const QString& familie(const Kachelplan& plan, KachelzeilenArt art) const
    {
        switch (art) {
        case KachelzeilenArt::Tageskopf:
        case KachelzeilenArt::Titel:
            return plan.titelFamilie;
        case KachelzeilenArt::Zeit:
            return plan.zeitFamilie;
        case KachelzeilenArt::Ort:
        case KachelzeilenArt::Beschreibung:
        case KachelzeilenArt::Weitere:
            break;
        }
        return plan.textFamilie;
    }
};

// A light surface gets dark text of its own; own colours of the settings
// come first.
Kachelstil kachelstilAus(const KalenderAnzeigeEinstellungen& k, const QColor& kalenderTextfarbe, const Kachelplan& plan)
{
    Kachelstil stil;
    stil.flaeche = QColor::fromString(k.kachelFlaeche);
    if (!stil.flaeche.isValid())
        stil.flaeche = Qt::white;
    stil.rand = QColor::fromString(k.kachelRand);
    if (!stil.rand.isValid())
        stil.rand = QColor(0xE0, 0xE0, 0xE0);
    const bool hell = stil.flaeche.lightness() >= 141;
    const QColor autoTitel = hell ? QColor(0x1A, 0x1A, 0x1A) : kalenderTextfarbe;
    const QColor autoText = hell ? QColor(0x4A, 0x4A, 0x4A) : kalenderTextfarbe;
    auto eigene = [](const QString& text, const QColor& sonst) {
        const QColor farbe = QColor::fromString(text);
        return farbe.isValid() ? farbe : sonst;
    };
    const QColor titelFarbe = eigene(k.kachelTitelFarbe, autoTitel);
    const QColor textFarbe = eigene(k.kachelTextFarbe, autoText);
    const QColor zeitFarbe = eigene(k.zeitzeileFarbe, autoText);
    stil.zeit = QStringLiteral("color:%1; font-size:%2px; %3letter-spacing:2px; "
                               "font-style:%4; background:transparent; border:none;")
                        .arg(zeitFarbe.name())
                        .arg(plan.zeitPx)
                        .arg(familienTeil(plan.zeitFamilie),
                             plan.zeitKursiv ? QStringLiteral("italic") : QStringLiteral("normal"));
    const QString fettStil = QStringLiteral("color:%1; font-size:%2px; %3font-weight:bold; "
                                            "background:transparent; border:none;");
    stil.titel = fettStil.arg(titelFarbe.name()).arg(plan.titelPx).arg(familienTeil(plan.titelFamilie));
    stil.kopf = fettStil.arg(titelFarbe.name()).arg(plan.kopfPx).arg(familienTeil(plan.titelFamilie));
    stil.text = QStringLiteral("color:%1; font-size:%2px; %3background:transparent; border:none;")
                        .arg(textFarbe.name())
                        .arg(plan.textPx)
                        .arg(familienTeil(plan.textFamilie));
    return stil;
}

// One tile of the plan, each text block a label at the rectangle the plan
// gives it: no layout of the window places anything anew, so no line is
// squeezed, cut or drawn over another where the plan has room for it.
Terminkachel* kachelBauen(const Kachel& kachel, const QPoint& ecke, const Kachelplan& plan, const Kachelstil& stil,
                          const KalenderAnzeigeEinstellungen& k, QWidget* eltern)
{
    auto* kachelWidget = new Terminkachel(eltern);
    kachelWidget->flaecheSetzen(stil.flaeche, k.kachelDeckkraft);
    kachelWidget->randSetzen(stil.rand);
    kachelWidget->rundungSetzen(k.kachelRundungPx);
    kachelWidget->setGeometry(QRect(kachel.rechteck.topLeft() - ecke, kachel.rechteck.size()));
    for (const Kachelzeile& zeile : kachel.zeilen) {
        QLabel* label = kachelLabel(kachelWidget, zeile.text, stil.fuer(zeile.art), stil.familie(plan, zeile.art));
        label->setGeometry(zeile.rechteck);
    }
    return kachelWidget;
}

} // namespace

int DisplayWindow::kachelTitelGroesseBerechnen(const QStringList& titel, int breite, const QString& schriftart) const
{
    if (titel.isEmpty() || breite <= 0)
        return kalenderGroesse();
    const QString familie = !schriftart.isEmpty() ? schriftart
                                                  : Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    return Kachelplanung::titelGroesse(titel, breite, familie);
}

QPixmap DisplayWindow::kalenderHintergrundAlsBild() const
{
    const QSize groesse = kalenderSeite->size();
    if (groesse.width() < 1 || groesse.height() < 1)
        return QPixmap();
    const QPixmap bild = kalenderHintergrundLabel->pixmap();
    if (!bild.isNull())
        return bild;
    QPixmap flaeche(groesse);
    flaeche.fill(kalenderHintergrundTyp == QLatin1String("farbe") ? kalenderSeite->palette().color(QPalette::Window)
                                                                  : QColor(Qt::black));
    return flaeche;
}

KachelVorgaben DisplayWindow::kachelVorgaben() const
{
    KachelVorgaben v;
    v.einstellungen = kalenderKachelEinstellungen;
    v.mindestPx = kalenderGroesse();
    v.schriftart = Textfolienmass::wirksameSchriftart(kalenderSchriftart);
    v.sprache = kalenderSprache;
    v.kategorienZeigen = kalenderKategorieAnzeigen;
    v.ortZeigen = kalenderOrtAnzeigen;
    v.beschreibungZeigen = kalenderBeschreibungAnzeigen;
    v.beschreibungMaxZeilen = kalenderBeschreibungMaxZeilen;
    // The tiles may use one hundredth more height than text slides.
    const int hoehe = textFlaechenanteil + 0.01 <= 1.0 ? qRound(height() * (textFlaechenanteil + 0.01)) : height();
    v.textflaeche = QSize(qRound(width() * textFlaechenanteil), hoehe);
    // The page fills the window.
    const QMargins raender = kalenderLayout->contentsMargins();
    v.seite = QSize(width() - raender.left() - raender.right(), height() - raender.top() - raender.bottom());
    v.weitereTermine = &DisplayWindow::kalenderWeitereTermineText;
    v.ohneKategorie = tr("Ohne Kategorie");
    return v;
}

void DisplayWindow::kalenderKachelnAufbauen(const QList<KalenderEreignisInfo>& ereignisse)
{
    const KalenderAnzeigeEinstellungen& k = kalenderKachelEinstellungen;
    const KachelVorgaben vorgaben = kachelVorgaben();
    const Kachelplan plan = Kachelplanung::planen(ereignisse, vorgaben);
    const Kachelstil stil = kachelstilAus(k, kalenderTextfarbe, plan);

    // The plan's rectangles lie on the page inside its margins: one surface
    // of that size, the layout's only item, carries everything where the
    // plan puts it.
    auto* flaeche = new QWidget(kalenderSeite);
    flaeche->setObjectName(QStringLiteral("kachelFlaeche"));
    flaeche->setStyleSheet(QStringLiteral("#kachelFlaeche { background: transparent; }"));
    flaeche->setFixedSize(vorgaben.seite.expandedTo(QSize(0, 0)));
    const QMargins raender = kalenderLayout->contentsMargins();
    flaeche->move(raender.left(), raender.top());
    kalenderLayout->addWidget(flaeche, 0, Qt::AlignLeft | Qt::AlignTop);

    QList<Terminkachel*> kacheln;
    for (const Kachelgruppe& g : plan.gruppen) {
        if (!g.ueberschriftRechteck.isEmpty()) {
            auto* kopf = kachelLabel(flaeche, g.ueberschrift,
                                     QStringLiteral("color:%1; font-size:%2px; %3font-weight:bold; "
                                                    "letter-spacing:2px; background:transparent;")
                                             .arg(kalenderTextfarbe.name())
                                             .arg(plan.kopfPx)
                                             .arg(familienTeil(plan.allgemeineFamilie)),
                                     plan.allgemeineFamilie);
            kopf->setGeometry(g.ueberschriftRechteck);
        }
        // A row of tiles is one transparent strip, as wide as its tiles.
        for (int start = 0; start < g.kacheln.size(); start += plan.spalten) {
            const int ende = qMin(int(g.kacheln.size()), start + plan.spalten);
            QRect streifen;
            for (int i = start; i < ende; ++i)
                streifen |= g.kacheln.at(i).rechteck;
            auto* reihe = new QWidget(flaeche);
            reihe->setObjectName(QStringLiteral("kachelReihe"));
            reihe->setStyleSheet(QStringLiteral("#kachelReihe { background: transparent; }"));
            reihe->setGeometry(streifen);
            for (int i = start; i < ende; ++i)
                kacheln << kachelBauen(g.kacheln.at(i), streifen.topLeft(), plan, stil, k, reihe);
        }
    }
    if (plan.weitereAnzahl > 0 && !plan.weitere.isEmpty()) {
        auto* weitere = kachelLabel(flaeche, plan.weitere,
                                    QStringLiteral("color:%1; font-size:%2px; %3background:transparent;")
                                            .arg(kalenderTextfarbe.name())
                                            .arg(plan.textPx)
                                            .arg(familienTeil(plan.allgemeineFamilie)),
                                    plan.allgemeineFamilie);
        weitere->setGeometry(plan.weitereRechteck);
    }
    seiten->setCurrentWidget(kalenderSeite);

    // Frosted glass: each tile gets the blurred piece of the background
    // under it.
    if (!k.kachelMilchglas || kacheln.isEmpty())
        return;
    kalenderLayout->activate();
    const QPixmap bild = kalenderHintergrundAlsBild();
    if (bild.isNull())
        return;
    for (Terminkachel* kachelWidget : kacheln) {
        const QRect r(kachelWidget->mapTo(kalenderSeite, QPoint(0, 0)), kachelWidget->size());
        if (bild.rect().contains(r))
            kachelWidget->milchglasSetzen(Terminkachel::weichzeichnen(bild.copy(r), k.kachelMilchglasStaerke));
    }
}
