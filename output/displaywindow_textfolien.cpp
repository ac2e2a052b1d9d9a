// What the text slides of the output share: the text area, fonts, colours,
// alignment, the drop shadow and the background of each text page.
#include "output/displaywindow.h"

#include "app/monotonuhr.h"
#include "output/deckbild.h"
#include "output/seitenbild.h"
#include "output/textbildflaeche.h"
#include "output/textfolienbild.h"
#include "output/textfolienmass.h"
#include "output/liedfolienmaler.h"
#include "output/textfolienvorrat.h"
#include "shell/oberflaecheneinstellungen.h"

#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString schwarz = QStringLiteral("background-color: black;");

QColor oderWeiss(const QColor& farbe)
{
    return farbe.isValid() ? farbe : QColor(Qt::white);
}

Qt::Alignment ausrichtungAus(const QString& wort)
{
    if (wort == QLatin1String("links"))
        return Qt::AlignLeft;
    if (wort == QLatin1String("rechts"))
        return Qt::AlignRight;
    return Qt::AlignHCenter;
}

} // namespace

// --- Setters -------------------------------------------------------------

void DisplayWindow::textFlaechenanteilSetzen(int prozent)
{
    const double faktor = Oberflaecheneinstellungen::flaechenanteilAlsFaktor(prozent);
    if (qFuzzyCompare(faktor, textFlaechenanteil))
        return;
    textFlaechenanteil = faktor;
    if (!neuaufbau || neuaufbauLaeuft)
        return;
    if (neuaufbauSeite && seiten->currentWidget() != neuaufbauSeite)
        return;
    neuaufbauLaeuft = true;
    const std::function<void()> fn = neuaufbau;
    fn();
    neuaufbauLaeuft = false;
}

void DisplayWindow::bibeltextTextschattenSetzen(bool an)
{
    textschatten = an;
}

DisplayWindow::Textfolie DisplayWindow::textfolie(Textfolienart art)
{
    switch (art) {
    case Textfolienart::Bibeltext:
        return {&versMindestSchriftgroesse, &versSchriftart, &versTextfarbe, &versAusrichtung,
                {versSeite, versHintergrundLabel, &versHintergrundTyp, &versHintergrundBild, &versHintergrundFarbe}};
    case Textfolienart::Liedtext:
        return {&liedMindestSchriftgroesse, &liedSchriftart, &liedTextfarbe, &liedAusrichtung,
                {liedSeite, liedHintergrundLabel, &liedHintergrundTyp, &liedHintergrundBild, &liedHintergrundFarbe}};
    case Textfolienart::Vermeldung:
        return {&vermeldungMindestSchriftgroesse, &vermeldungSchriftart, &vermeldungTextfarbe, &vermeldungAusrichtung,
                {vermeldungSeite, vermeldungHintergrundLabel, &vermeldungHintergrundTyp, &vermeldungHintergrundBild,
                 &vermeldungHintergrundFarbe}};
    case Textfolienart::Kalender:
        break;
    }
    return {&kalenderMindestSchriftgroesse, &kalenderSchriftart, &kalenderTextfarbe, &kalenderAusrichtung,
            {kalenderSeite, kalenderHintergrundLabel, &kalenderHintergrundTyp, &kalenderHintergrundBild,
             &kalenderHintergrundFarbe}};
}

void DisplayWindow::textfolieSchriftSetzen(Textfolienart art, int minPx, const QString& schriftart)
{
    const Textfolie t = textfolie(art);
    *t.mindestPx = qMax(1, minPx);
    *t.schriftart = schriftart;
}

void DisplayWindow::textfolieFarbeSetzen(Textfolienart art, const QColor& farbe)
{
    *textfolie(art).farbe = oderWeiss(farbe);
}

void DisplayWindow::textfolieAusrichtungSetzen(Textfolienart art, const QString& ausrichtung)
{
    *textfolie(art).ausrichtung = ausrichtungAus(ausrichtung);
}

void DisplayWindow::textfolieDarstellungSetzen(Textfolienart art, const TextfolienDarstellung& d)
{
    textfolieSchriftSetzen(art, d.mindestPx, d.schriftart);
    textfolieFarbeSetzen(art, QColor::fromString(d.textfarbe));
    textfolieAusrichtungSetzen(art, d.ausrichtung);
    MediaObject bild;
    bild.dateipfad = d.hintergrundBildPfad;
    textHintergrundSetzen(textfolie(art).hintergrund, d.hintergrundTyp, QColor::fromString(d.hintergrundFarbe), bild);
}

void DisplayWindow::bibeltextSchriftEinstellungenSetzen(int minPx, const QString& schriftart, const QColor& farbe)
{
    textfolieSchriftSetzen(Textfolienart::Bibeltext, minPx, schriftart);
    textfolieFarbeSetzen(Textfolienart::Bibeltext, farbe);
}

void DisplayWindow::bibeltextReferenzDarstellungSetzen(bool kuerzelZeigen, const ZusatzzeilenDarstellung& darstellung)
{
    versKuerzelZeigen = kuerzelZeigen;
    versReferenzDarstellung = darstellung;
}

void DisplayWindow::liedtextSchriftEinstellungenSetzen(int minPx, const QString& schriftart)
{
    textfolieSchriftSetzen(Textfolienart::Liedtext, minPx, schriftart);
}

void DisplayWindow::liedtextTextfarbeSetzen(const QColor& farbe)
{
    textfolieFarbeSetzen(Textfolienart::Liedtext, farbe);
}

void DisplayWindow::vermeldungSchriftEinstellungenSetzen(int minPx, const QString& schriftart, int maxPx)
{
    textfolieSchriftSetzen(Textfolienart::Vermeldung, minPx, schriftart);
    vermeldungHoechstSchriftgroesse = qMax(0, maxPx);
}

void DisplayWindow::vermeldungTextfarbeSetzen(const QColor& farbe)
{
    textfolieFarbeSetzen(Textfolienart::Vermeldung, farbe);
}

void DisplayWindow::kalenderSchriftEinstellungenSetzen(int minPx, const QString& schriftart)
{
    textfolieSchriftSetzen(Textfolienart::Kalender, minPx, schriftart);
}

void DisplayWindow::kalenderTextfarbeSetzen(const QColor& farbe)
{
    textfolieFarbeSetzen(Textfolienart::Kalender, farbe);
}

// --- Backgrounds ---------------------------------------------------------

void DisplayWindow::bibeltextHintergrundSetzen(const QString& typ, const QColor& farbe, const MediaObject& bild)
{
    textHintergrundSetzen(textfolie(Textfolienart::Bibeltext).hintergrund, typ, farbe, bild);
}

void DisplayWindow::liedtextHintergrundSetzen(const QString& typ, const QColor& farbe, const MediaObject& bild)
{
    textHintergrundSetzen(textfolie(Textfolienart::Liedtext).hintergrund, typ, farbe, bild);
}

void DisplayWindow::kalenderHintergrundSetzen(const QString& typ, const QColor& farbe, const MediaObject& bild)
{
    textHintergrundSetzen(textfolie(Textfolienart::Kalender).hintergrund, typ, farbe, bild);
}

void DisplayWindow::textHintergrundSetzen(TextHintergrund h, const QString& typ, const QColor& farbe,
                                          const MediaObject& bild)
{
    seitenbild->verwerfen();
    textbildAbdecken(h.seite);
    *h.farbe = Qt::black;
    if (typ == QLatin1String("farbe")) {
        *h.typ = typ;
        *h.farbe = farbe.isValid() ? QColor(farbe.name()) : QColor(Qt::black);
        h.seite->setStyleSheet(QStringLiteral("background-color: %1;").arg(h.farbe->name()));
        *h.bild = QPixmap();
        h.label->clear();
        return;
    }
    if (typ == QLatin1String("bild") && !bild.dateipfad.isEmpty() && QFileInfo::exists(bild.dateipfad)) {
        *h.typ = typ;
        // A file that is no readable picture leaves a null picture: black.
        // A phone's photo is turned by its orientation, as the same photo
        // shown on its own is.
        *h.bild = QPixmap::fromImage(Deckbild::lesen(bild.dateipfad, QSize()));
        h.seite->setStyleSheet(schwarz);
        return;
    }
    *h.typ = QStringLiteral("keiner");
    h.seite->setStyleSheet(schwarz);
    *h.bild = QPixmap();
    h.label->clear();
}

void DisplayWindow::textHintergrundAktualisieren(TextHintergrund h)
{
    seitenbild->verwerfen();
    textbildAbdecken(h.seite);
    h.seite->resize(size());
    h.label->setGeometry(h.seite->rect());
    const QSize seite = h.seite->size();
    if (*h.typ == QLatin1String("bild") && !h.bild->isNull() && seite.width() >= 1 && seite.height() >= 1) {
        const QPixmap skaliert = h.bild->scaled(seite, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const int x = qMax(0, (skaliert.width() - seite.width()) / 2);
        const int y = qMax(0, (skaliert.height() - seite.height()) / 2);
        h.label->setPixmap(skaliert.copy(x, y, seite.width(), seite.height()));
        return;
    }
    h.label->clear();
}

// --- Shared steps of the slides ------------------------------------------

int DisplayWindow::textBreite() const
{
    return qRound(width() * textFlaechenanteil);
}

int DisplayWindow::textHoehe() const
{
    return qRound(height() * textFlaechenanteil);
}

void DisplayWindow::textschattenAnwenden(QWidget* label, int s) const
{
    if (textschatten)
        Textfolienmass::textschattenSetzen(label, s);
}

QPixmap DisplayWindow::textfolieBeginnen(qint64* behalteneRestMs)
{
    // A rebuild only lays the slide out anew: a timed slide keeps its end.
    *behalteneRestMs = 0;
    if (neuaufbauLaeuft) {
        if (standbildTimer.isActive())
            *behalteneRestMs = qMax<qint64>(1, standbildTimer.interval()
                                                   - (Monotonuhr::jetztMs() - standbildBeginnMs));
        else if (standbildRestMs > 0)
            *behalteneRestMs = -standbildRestMs; // held: stays held with its rest
    } else {
        // The slide replaces whatever medium was on screen, and the live
        // marker must not keep framing it.
        projektorInhaltNeu();
        emit inhaltGewechselt(QString());
    }
    const QPixmap vorher = aktuellenZustandErfassen();
    laufendenInhaltBeenden();
    return vorher;
}

void DisplayWindow::textfolieAbschliessen(QWidget* seite, double sekunden, qint64 behalteneRestMs,
                                          const QPixmap& vorher)
{
    seiten->setCurrentWidget(seite);
    if (behalteneRestMs > 0) {
        standbildBeginnMs = Monotonuhr::jetztMs();
        standbildTimer.start(static_cast<int>(behalteneRestMs));
    } else if (behalteneRestMs < 0) {
        standbildRestMs = -behalteneRestMs;
    } else {
        projektorStand.seitenDauerSetzen(anzeigedauerStarten(sekunden));
    }
    uebergangAusloesen(vorher);
}

// --- Slides drawn ahead ------------------------------------------------------

Textfolienvorgaben DisplayWindow::textfolienvorgaben(Textfolienart art)
{
    const Textfolie t = textfolie(art);
    Textfolienvorgaben v;
    v.fenster = size();
    v.anteil = textFlaechenanteil;
    v.mindestPx = *t.mindestPx;
    v.schriftart = *t.schriftart;
    v.farbe = *t.farbe;
    v.ausrichtung = *t.ausrichtung;
    v.schatten = textschatten;
    const auto* layout = qobject_cast<QVBoxLayout*>(t.hintergrund.seite->layout());
    v.rand = layout->contentsMargins();
    // Without a spacing of its own the layout asks the style for the room
    // between two labels, as it does here.
    const int abstand = layout->spacing();
    v.abstand = qMax(0, abstand >= 0 ? abstand
                                     : t.hintergrund.seite->style()->combinedLayoutSpacing(
                                           QSizePolicy::Label, QSizePolicy::Label, Qt::Vertical, nullptr,
                                           t.hintergrund.seite));
    v.hintergrundFarbe = *t.hintergrund.farbe;
    if (*t.hintergrund.typ == QLatin1String("bild") && !t.hintergrund.bild->isNull()) {
        v.hintergrundBild = t.hintergrund.bild->toImage();
        v.hintergrundSchluessel = t.hintergrund.bild->cacheKey();
    }
    return v;
}

BibelFolienMaler::Stellenvorgaben DisplayWindow::stellenvorgaben() const
{
    return {versKuerzelZeigen, versReferenzDarstellung, Stellenangabe::schreibweiseFuer(stellenSprache)};
}

void DisplayWindow::versVorbereiten(const QList<VersAnzeige>& bloecke)
{
    // A hidden window has no size of the projector yet.
    if (!isVisible() || bloecke.isEmpty())
        return;
    const Textfolienvorgaben v = textfolienvorgaben(Textfolienart::Bibeltext);
    const BibelFolienMaler::Stellenvorgaben stellen = stellenvorgaben();
    textfolienVorrat->vorbereiten(BibelFolienMaler::fingerabdruck(bloecke, stellen) + QChar(0x1e) + v.fingerabdruck(),
                                  [bloecke, v, stellen] { return BibelFolienMaler::planen(bloecke, v, stellen); });
}

void DisplayWindow::liedVorbereiten(const LiedAbschnittAnzeige& anzeige)
{
    if (!isVisible())
        return;
    const Textfolienvorgaben v = textfolienvorgaben(Textfolienart::Liedtext);
    textfolienVorrat->vorbereiten(LiedFolienMaler::fingerabdruck(anzeige) + QChar(0x1e) + v.fingerabdruck(),
                                  [anzeige, v] { return LiedFolienMaler::planen(anzeige, v); });
}

void DisplayWindow::textfolieHolen(const QString& auftrag, const std::function<Textfolienplan()>& planen,
                                   Textfolienplan* plan, QImage* bild)
{
    if (textfolienVorrat->nehmen(auftrag, plan, bild))
        return;
    *plan = planen();
    *bild = Textfolienbild::zeichnen(*plan);
}

void DisplayWindow::textbildAbdecken(QWidget* seite)
{
    // A new background shows at once on the page that stands, as its
    // labels show it; the finished page comes again with the next slide.
    if (auto* flaeche = seite->findChild<Textbildflaeche*>(QString(), Qt::FindDirectChildrenOnly))
        flaeche->hide();
}

void DisplayWindow::textseiteFuellen(QWidget* seite, QVBoxLayout* layout, const Textfolienplan& plan,
                                     const QImage& bild)
{
    layout->addStretch(1);
    bool amFuss = false;
    for (const Textfolienplan::Block& block : plan.bloecke) {
        if (block.amFuss && !amFuss) {
            layout->addStretch(1);
            amFuss = true;
        }
        layout->addWidget(Textfolienmass::blockAnlegen(seite, block), 0, block.platz);
        if (block.abstandDanach > 0)
            layout->addSpacing(block.abstandDanach);
    }
    if (!amFuss)
        layout->addStretch(1);
    auto* flaeche = seite->findChild<Textbildflaeche*>(QString(), Qt::FindDirectChildrenOnly);
    if (!flaeche)
        flaeche = new Textbildflaeche(seite);
    flaeche->setGeometry(QRect(QPoint(0, 0), size()));
    flaeche->bildSetzen(bild);
    flaeche->raise();
    flaeche->show();
}
