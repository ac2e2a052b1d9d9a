// What the congregation reads: every kind of text the output window shows
// reaches the window's pixels on a full-HD and on a 4K projector, at the
// smallest and the largest size its settings allow, and the operator's
// preview shows text exactly where the projector does.
//
// Text is measured as ink: each pixel on the way from the background colour
// to the text colour adds the share of that way it has gone (a half-covered
// edge pixel adds a half), pixels of any other colour add nothing. Ink stays
// when a picture is scaled: the preview at a scale f holds about f² of the
// projector's ink.
#include "app/programmstart.h"
#include "competition/wettbewerbanzeigewidget.h"
#include "competition/wettbewerbzeilewidget.h"
#include "database/goldenerversdarstellung.h"
#include "output/bauchbindekuerzung.h"
#include "output/bauchbindeoverlay.h"
#include "output/displaywindow.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <tuple>
#include <cmath>

using namespace Anzeigetest;

namespace {

const QString familie = QStringLiteral("DejaVu Sans");
// A text colour that nothing else on the slides has.
const QColor textfarbe(255, 200, 0);
// The split-flap tiles of the scoreboard: dark digits on a light card.
const QColor kartenfarbe(0xF2, 0xEC, 0xDD);
const QColor ziffernfarbe(0x14, 0x17, 0x1C);
// The operator's preview in the playback panel.
const QSize vorschauRahmen(220, 165);

class PruefAnzeige : public DisplayWindow
{
public:
    BauchbindeOverlay* band() const { return findChild<BauchbindeOverlay*>(QStringLiteral("bauchbinde")); }
    WettbewerbAnzeigeWidget* anzeigetafel() const
    {
        return findChild<WettbewerbAnzeigeWidget*>(QStringLiteral("wettbewerbSeite"));
    }
};

// Where one text is looked for.
struct Probe
{
    QString name;
    QRect bereich;   // in the output window's coordinates
    QColor hinten;   // the colour around the text
    QColor vorn;     // the text's colour
    int pixel = 8;   // the smallest pixel size the text can have there
    bool imBand = false; // drawn by the lower third's own window
};

double tinte(const QImage& bild, const QRect& bereich, const QColor& hinten, const QColor& vorn)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const QRect r = bereich.intersected(rgb.rect());
    const double dr = vorn.red() - hinten.red();
    const double dg = vorn.green() - hinten.green();
    const double db = vorn.blue() - hinten.blue();
    const double laenge2 = dr * dr + dg * dg + db * db;
    // Antialiased edges lie on the way between the two colours; anything
    // further from it than this is another colour.
    constexpr double abweichung = 36;
    double summe = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = zeile[x];
            const double pr = qRed(p) - hinten.red();
            const double pg = qGreen(p) - hinten.green();
            const double pb = qBlue(p) - hinten.blue();
            double t = (pr * dr + pg * dg + pb * db) / laenge2;
            if (t <= 0.05)
                continue;
            t = std::min(t, 1.0);
            const double rr = pr - t * dr;
            const double rg = pg - t * dg;
            const double rb = pb - t * db;
            if (rr * rr + rg * rg + rb * rb <= abweichung * abweichung)
                summe += t;
        }
    }
    return summe;
}

// The least ink of a text whose letters are at least `pixel` high: half a
// letter's worth (a letter covers about a tenth of its size squared), and
// never less than a few pixels.
double mindesttinte(int pixel)
{
    return std::max(12.0, 0.05 * pixel * pixel);
}

// The window's pixels as the platform holds them, drawn now.
QImage fensterbild(QWidget& fenster)
{
    fenster.repaint();
    return fenster.screen()->grabWindow(fenster.winId()).toImage();
}

void auffrischen()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

VersAnzeige uebersetzung(int nummer)
{
    static const QList<QPair<QString, QStringList>> texte{
            {QStringLiteral("LU"),
             {QStringLiteral("Also hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab,"),
              QStringLiteral("damit alle, die an ihn glauben, nicht verloren werden.")}},
            {QStringLiteral("ELB"),
             {QStringLiteral("Denn so hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab,"),
              QStringLiteral("damit jeder, der an ihn glaubt, nicht verloren geht.")}},
            {QStringLiteral("KJV"),
             {QStringLiteral("For God so loved the world, that he gave his only begotten Son,"),
              QStringLiteral("that whosoever believeth in him should not perish.")}},
            {QStringLiteral("SYN"),
             {QStringLiteral("Ибо так возлюбил Бог мир, что отдал Сына Своего Единородного,"),
              QStringLiteral("дабы всякий верующий в Него не погиб.")}},
    };
    const auto& [kuerzel, verse] = texte.at(nummer);
    VersAnzeige b;
    b.werkKuerzel = kuerzel;
    b.buchname = QStringLiteral("Johannes");
    b.kapitel = 3;
    b.verse = {{16, verse.at(0), 3}, {17, verse.at(1), 3}};
    b.zusammenhaengend = true;
    return b;
}

QList<KalenderEreignisInfo> termine(int anzahl)
{
    const QStringList titel{QStringLiteral("Gemeindeabend"), QStringLiteral("Bibelgesprächskreis"),
                            QStringLiteral("Jugendgottesdienst"), QStringLiteral("Posaunenchor"),
                            QStringLiteral("Frauenfrühstück"), QStringLiteral("Adventsandacht")};
    QList<KalenderEreignisInfo> liste;
    for (int i = 0; i < anzahl; ++i) {
        KalenderEreignisInfo e;
        e.id = i + 1;
        e.titel = titel.at(i % titel.size());
        e.startZeitpunkt = QDateTime(QDate(2026, 12, 6).addDays(i / 2), QTime(10 + (i % 2) * 8, 30));
        e.endeZeitpunkt = e.startZeitpunkt.addSecs(5400);
        e.ort = QStringLiteral("Gemeindehaus");
        e.beschreibung = QStringLiteral("Bitte Gesangbücher mitbringen");
        liste << e;
    }
    return liste;
}

void kalenderEinstellen(DisplayWindow& w, int groesse, const QString& darstellung, const QString& gruppierung,
                        bool nachTagen)
{
    w.kalenderSchriftEinstellungenSetzen(groesse, familie);
    w.kalenderTextfarbeSetzen(textfarbe);
    w.kalenderFeldEinstellungenSetzen(false, true, true, 3, nachTagen);
    KalenderAnzeigeEinstellungen k;
    k.darstellung = darstellung;
    k.kachelGruppierung = gruppierung;
    // Tiles of the page's colour: only their text stands out.
    k.kachelFlaeche = QStringLiteral("#000000");
    k.kachelRand = QStringLiteral("#000000");
    k.kachelTitelFarbe = k.kachelTextFarbe = k.zeitzeileFarbe = textfarbe.name();
    k.kachelTitelSchriftart = k.kachelTextSchriftart = familie;
    w.kalenderKachelEinstellungenSetzen(k);
}

DesignsetStil designset()
{
    DesignsetStil s;
    s.id = QStringLiteral("probe");
    s.grund = s.flaeche = Qt::black;
    s.text = s.text2 = s.text3 = textfarbe;
    s.betont = s.linie = Qt::blue;
    s.warnung = Qt::red;
    DesignsetSchriftrolle rolle;
    rolle.familie = familie;
    s.schriftTitel = s.schriftText = s.schriftZahl = s.schriftEinheit = s.schriftDatumZeit = rolle;
    return s;
}

// The tiles of a scoreboard row, inside their rounded corners, in the
// window's coordinates.
QRect punktekarten(const PruefAnzeige& w, const WettbewerbZeileWidget* zeile, int teamnameGroesse)
{
    const double s = zeile->skalierung;
    const WettbewerbZeileWidget::Masse m = WettbewerbZeileWidget::masse(s, teamnameGroesse);
    const int k = static_cast<int>(QString::number(zeile->eintrag.punkte).size());
    const int breite = k * m.kachelBreite + (k - 1) * m.kachelAbstand;
    const int x0 = zeile->width() - static_cast<int>(24 * s) - breite;
    const int hoehe = std::max(1, static_cast<int>(zeile->puls * m.kachelHoehe));
    const int rund = static_cast<int>(std::ceil(6 * s)) + 1;
    const QRect karten(x0, zeile->height() / 2 - hoehe / 2, breite, hoehe);
    return QRect(zeile->mapTo(&w, karten.topLeft()), karten.size()).adjusted(rund, rund, -rund, -rund);
}

const QString bauchbindentext = QStringLiteral("Gott ist die Liebe, und wer in der Liebe bleibt, bleibt in Gott");
const QString bibelbinde = QStringLiteral("Also hat Gott die Welt geliebt  \u2014  Johannes 3,16 (LU)\n"
                                          "For God so loved the world  \u2014  John 3,16 (KJV)");

BauchbindeDarstellung bandLook(int schriftgroesse)
{
    BauchbindeDarstellung d;
    d.hgFarbe = QStringLiteral("#000000");
    d.hgDeckkraft = 100;
    d.textfarbe = textfarbe.name();
    d.schriftart = familie;
    d.schriftgroesse = schriftgroesse;
    return d;
}

// The smallest size the band may write in on the window's output.
int lesbar(const PruefAnzeige& w)
{
    return BauchbindeOverlay::lesbareGroesse(QFont(familie), w.height());
}

Probe bandProbe(const PruefAnzeige& w, const QString& name, int pixel)
{
    return {name, w.band()->bandRechteck(w.size()), Qt::black, textfarbe, pixel, true};
}

// The pages an operator turns through while the band follows: a short
// verse, one verse in two translations as the Bible tab joins them, and a
// long selection in both.
QStringList bandSeiten(const QString& laenge)
{
    const QStringList kjv{
            QStringLiteral("For God so loved the world, that he gave his only begotten Son, that whosoever believeth "
                           "in him should not perish, but have everlasting life."),
            QStringLiteral("For God sent not his Son into the world to condemn the world; but that the world through "
                           "him might be saved."),
            QStringLiteral("He that believeth on him is not condemned: but he that believeth not is condemned already, "
                           "because he hath not believed in the name of the only begotten Son of God."),
            QStringLiteral("And this is the condemnation, that light is come into the world, and men loved darkness "
                           "rather than light, because their deeds were evil."),
            QStringLiteral("For every one that doeth evil hateth the light, neither cometh to the light, lest his "
                           "deeds should be reproved."),
            QStringLiteral("But he that doeth truth cometh to the light, that his deeds may be made manifest, that "
                           "they are wrought in God.")};
    const QStringList synodal{
            QStringLiteral("Ибо так возлюбил Бог мир, что отдал Сына Своего Единородного, дабы всякий верующий в "
                           "Него, не погиб, но имел жизнь вечную."),
            QStringLiteral("Ибо не послал Бог Сына Своего в мир, чтобы судить мир, но чтобы мир спасен был чрез Него."),
            QStringLiteral("Верующий в Него не судится, а неверующий уже осужден, потому что не уверовал во имя "
                           "Единородного Сына Божия."),
            QStringLiteral("Суд же состоит в том, что свет пришел в мир; но люди более возлюбили тьму, нежели свет, "
                           "потому что дела их были злы;"),
            QStringLiteral("ибо всякий, делающий злое, ненавидит свет и не идет к свету, чтобы не обличились дела "
                           "его, потому что они злы,"),
            QStringLiteral("а поступающий по правде идет к свету, дабы явны были дела его, потому что они в Боге "
                           "соделаны.")};
    const QString trenner = QStringLiteral("  \u2014  ");
    const auto paar = [&](int verse) {
        const QString bis = verse > 1 ? QStringLiteral("-%1").arg(15 + verse) : QString();
        return kjv.mid(0, verse).join(QLatin1Char(' ')) + trenner + QStringLiteral("John 3,16%1 (KJV)").arg(bis)
               + QLatin1Char('\n') + synodal.mid(0, verse).join(QLatin1Char(' ')) + trenner
               + QStringLiteral("Иоанна 3,16%1 (RST)").arg(bis);
    };
    if (laenge == QLatin1String("kurzer Vers"))
        return {kjv.first() + trenner + QStringLiteral("John 3,16")};
    if (laenge == QLatin1String("Verspaar"))
        return {paar(1)};
    return {paar(6)};
}

// Whether the text, laid out as it stands, fits a text area of this size at
// this pixel size.
bool passtSo(const QString& text, int px, const QSize& flaeche)
{
    QFont f(familie);
    f.setPixelSize(px);
    QTextDocument satzspiegel;
    QTextOption umbruch(Qt::AlignLeft);
    umbruch.setWrapMode(QTextOption::WordWrap);
    satzspiegel.setDocumentMargin(0);
    satzspiegel.setDefaultTextOption(umbruch);
    satzspiegel.setDefaultFont(f);
    satzspiegel.setPlainText(text);
    satzspiegel.setTextWidth(flaeche.width());
    return satzspiegel.idealWidth() <= flaeche.width() && satzspiegel.size().height() <= flaeche.height();
}

// Whether the text, whole, fits a text area of this size at this pixel
// size in one of the forms the band may give it: its own lines, one line
// per entry, or running on.
bool ganzBeiGroesse(const QString& text, int px, const QSize& flaeche)
{
    const QString zeilen = bauchbindeEintragszeilen(text);
    return passtSo(text, px, flaeche) || passtSo(zeilen, px, flaeche)
           || passtSo(bauchbindeFliessend(zeilen), px, flaeche);
}

// The height of the tallest line of text in a picture of the band: rows
// that hold ink of the text's colour, taken together where they touch.
int hoechsteTintenzeile(const QImage& bild)
{
    int hoechste = 0;
    int lauf = 0;
    for (int y = 0; y < bild.height(); ++y) {
        lauf = tinte(bild, QRect(0, y, bild.width(), 1), Qt::black, textfarbe) >= 1.0 ? lauf + 1 : 0;
        hoechste = std::max(hoechste, lauf);
    }
    return hoechste;
}

// The words of a text as the band may show them: split at blanks and line
// breaks, without the "…" of a shortened line and without a comma, colon or
// semicolon at a cut.
QStringList bandWoerter(const QString& text)
{
    QStringList woerter;
    for (QString wort : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        wort.remove(QChar(0x2026));
        while (!wort.isEmpty() && QStringLiteral(",;:").contains(wort.back()))
            wort.chop(1);
        if (!wort.isEmpty())
            woerter << wort;
    }
    return woerter;
}

// How far ink reaches from left to right in a picture of the band: the
// columns between the first and the last that hold text of its colour.
int tintenbreite(const QImage& bild)
{
    int links = -1;
    int rechts = -1;
    for (int x = 0; x < bild.width(); ++x) {
        if (tinte(bild, QRect(x, 0, 1, bild.height()), Qt::black, textfarbe) < 0.5)
            continue;
        if (links < 0)
            links = x;
        rechts = x;
    }
    return links < 0 ? 0 : rechts - links + 1;
}

} // namespace

class TstProjektortext : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;

    // The window full screen on the named screen, as going live puts it.
    void vollbildAuf(PruefAnzeige& w, const QString& schirm)
    {
        w.aufBildschirmAnzeigen(bildschirm(schirm));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), bildschirm(schirm)->size());
    }

    // Shows one kind of content on `w` at the size step `stufe` ("kleinste",
    // "größte" or "eingepasst" where the kind has both) and names where its
    // text must be found.
    QList<Probe> zeigen(PruefAnzeige& w, const QString& art, const QString& stufe)
    {
        const bool gross = stufe == QStringLiteral("größte");
        const int hoehe = w.height();
        const Probe ganz{QStringLiteral("Text"), w.rect(), Qt::black, textfarbe};
        if (art == QLatin1String("Liedabschnitt")) {
            const int px = gross ? 200 : 8;
            w.liedtextSchriftEinstellungenSetzen(px, familie);
            w.liedtextTextfarbeSetzen(textfarbe);
            LiedAbschnittAnzeige a;
            a.liedTitel = QStringLiteral("Großer Gott, wir loben dich");
            a.label = QStringLiteral("Strophe 1");
            a.text = QStringLiteral("Großer Gott, wir loben dich,\nHerr, wir preisen deine Stärke.");
            a.anzahl = 3;
            w.liedAnzeigen(a, 0);
            return {{ganz.name, ganz.bereich, ganz.hinten, ganz.vorn, px}};
        }
        if (art.startsWith(QLatin1String("Bibel "))) {
            const int px = gross ? 200 : 8;
            ZusatzzeilenDarstellung referenz;
            referenz.farbe = Qt::cyan;
            w.bibeltextSchriftEinstellungenSetzen(px, familie, textfarbe);
            w.bibeltextReferenzDarstellungSetzen(true, referenz);
            QList<VersAnzeige> bloecke;
            for (int i = 0; i < art.mid(6, 1).toInt(); ++i)
                bloecke << uebersetzung(i);
            w.versAnzeigen(bloecke, 0);
            // The verse text itself, not only its reference and numbers.
            return {{QStringLiteral("Verstext"), w.rect(), Qt::black, textfarbe, px}};
        }
        if (art == QLatin1String("Vermeldung")) {
            const int mindest = stufe == QLatin1String("kleinste") ? 8 : gross ? 200 : 24;
            const int hoechst = stufe == QLatin1String("kleinste") ? 8 : gross ? 400 : 0;
            w.vermeldungSchriftEinstellungenSetzen(mindest, familie, hoechst);
            w.vermeldungTextfarbeSetzen(textfarbe);
            w.vermeldungAnzeigen(QStringLiteral("Am Sonntag feiern wir Erntedank.\nBitte Gaben bis Samstag bringen."),
                                 0, QStringLiteral("Erntedank"));
            return {{ganz.name, ganz.bereich, ganz.hinten, ganz.vorn, mindest}};
        }
        if (art.startsWith(QLatin1String("Goldener Vers"))) {
            GoldenerVersDarstellung d;
            // The largest minimum on 4K. A full-HD page holds no verse with
            // its reference at that size: the minimum wins, the reference
            // lies below the page, so it is tried at the largest minimum
            // that holds a short verse.
            d.mindestSchriftgroessePx = !gross ? 12 : hoehe > 1080 ? 200 : 100;
            d.schriftart = familie;
            d.textfarbe = textfarbe.name();
            d.linienfarbe = QStringLiteral("#0000FF");
            d.referenzGroesse = QStringLiteral("gleich");
            w.goldenerVersDarstellungSetzen(d);
            w.goldenenVersAnzeigen(gross ? QStringLiteral("Gott ist die Liebe.")
                                         : QStringLiteral("Dein Wort ist meines Fußes Leuchte und ein Licht auf "
                                                          "meinem Wege."),
                                   gross ? QStringLiteral("1. Joh 4,16") : QStringLiteral("Psalm 119,105"),
                                   art.right(1).toInt(), QStringLiteral("zufaellig"), true, 7, false);
            // Sizes are points here; the reference may shrink to fit its lines.
            return {{ganz.name, ganz.bereich, ganz.hinten, ganz.vorn, d.mindestSchriftgroessePx / 2}};
        }
        const int kalender = gross ? 200 : 8;
        if (art == QLatin1String("Termin")) {
            kalenderEinstellen(w, kalender, QStringLiteral("liste"), QStringLiteral("keine"), false);
            w.kalenderEventAnzeigen(termine(1).constFirst());
            return {{ganz.name, ganz.bereich, ganz.hinten, ganz.vorn, kalender}};
        }
        if (art.startsWith(QLatin1String("Terminliste"))) {
            kalenderEinstellen(w, kalender, QStringLiteral("liste"), QStringLiteral("keine"),
                               art.endsWith(QLatin1String("nach Tagen")));
            w.kalenderUebersichtAnzeigen(termine(6));
            return {{ganz.name, ganz.bereich, ganz.hinten, ganz.vorn, kalender}};
        }
        if (art == QLatin1String("Kacheln") || art == QLatin1String("Tageskacheln")) {
            kalenderEinstellen(w, kalender, QStringLiteral("kacheln"),
                               art == QLatin1String("Kacheln") ? QStringLiteral("keine") : QStringLiteral("tag"), false);
            w.kalenderUebersichtAnzeigen(termine(art == QLatin1String("Kacheln") ? 1 : 6));
            // Tile titles are fitted to their column; the smallest they take
            // is the calendar's smallest size.
            return {{ganz.name, ganz.bereich, ganz.hinten, ganz.vorn, 8}};
        }
        if (art.startsWith(QLatin1String("Designset"))) {
            w.designsetSetzen(designset());
            if (art.endsWith(QLatin1String("Vermeldung")))
                w.vermeldungAnzeigen(QStringLiteral("Am Sonntag feiern wir Erntedank."), 0, QStringLiteral("Erntedank"));
            else if (art.endsWith(QLatin1String("Termin")))
                w.kalenderEventAnzeigen(termine(1).constFirst());
            else
                w.kalenderUebersichtAnzeigen(termine(6));
            // A design set writes nothing below its smallest share of the
            // page's height.
            return {{ganz.name, ganz.bereich, ganz.hinten, ganz.vorn, int(designset().masseMindestschrift * hoehe / 2)}};
        }
        if (art.startsWith(QLatin1String("Anzeigetafel"))) {
            const int teams = gross ? 2 : 12;
            WettbewerbInfo info;
            info.id = 1;
            info.name = QStringLiteral("Bibelquiz");
            info.untertitel = QStringLiteral("Sommerfreizeit");
            WettbewerbDarstellung d;
            d.titelFarbe = d.untertitelFarbe = d.teamnameFarbe = textfarbe.name();
            d.seitenHgFarbe = QStringLiteral("#000000");
            d.tabelleHgAktiv = false;
            QList<WettbewerbStandEintrag> stand;
            for (int i = 0; i < teams; ++i) {
                WettbewerbStandEintrag e;
                e.teamId = i + 1;
                e.name = QStringLiteral("Team %1").arg(i + 1);
                e.farbe = QStringLiteral("#3050A0");
                e.punkte = 150 - 10 * i;
                e.punkteNachFreigabe = e.punkte;
                e.rang = i + 1;
                stand << e;
            }
            w.wettbewerbAnzeigen(info, d, stand, {}, QString(), QString());
            auffrischen();
            WettbewerbZeileWidget* erste = w.anzeigetafel()->zeileVon(1);
            if (!erste)
                return {};
            if (art.endsWith(QLatin1String("im Wenden"))) {
                // Half way through a flip, while the card still shows its digits.
                erste->puls = 0.6;
                erste->update();
            }
            const WettbewerbZeileWidget::Masse m = WettbewerbZeileWidget::masse(erste->skalierung, d.teamnameGroesse);
            return {{QStringLiteral("Titel und Teams"), w.rect(), Qt::black, textfarbe},
                    {QStringLiteral("Punktekarten"), punktekarten(w, erste, d.teamnameGroesse), kartenfarbe,
                     ziffernfarbe, int(m.kachelSchrift * 96 / 72 * 0.5)}};
        }
        if (art == QLatin1String("Bauchbinde")) {
            const int groesse = stufe == QLatin1String("kleinste") ? 8 : gross ? 400 : 0;
            w.bauchbindeAnzeigen(bauchbindentext, bandLook(groesse));
            // Whatever the size set, the text is never smaller than what
            // reads from the back of the room on this output.
            return {bandProbe(w, QStringLiteral("Bauchbinde"), lesbar(w))};
        }
        if (art == QLatin1String("Bauchbinde Bibel")) {
            w.bauchbindeAnzeigen(bibelbinde, bandLook(0));
            return {bandProbe(w, QStringLiteral("Bauchbinde"), lesbar(w))};
        }
        if (art == QLatin1String("Titelplatzhalter")) {
            MediaObject obj;
            obj.medientyp = Medientyp::Webinhalt;
            obj.titel = QStringLiteral("Gemeindeseite");
            w.medienobjektAnzeigen(obj, 0, Wiedergabeherkunft::Bibliothek);
            return {{ganz.name, ganz.bereich, Qt::black, Qt::white, 24}};
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY2(QFontInfo(QFont(familie)).family() == familie, "DejaVu Sans fehlt");
        QVERIFY(bildschirm(bedienplatz));
        QVERIFY(bildschirm(beamer));
        QCOMPARE(bildschirm(beamer)->size(), QSize(3840, 2160));
    }

    void textErreichtDieLeinwand_data()
    {
        QTest::addColumn<QString>("schirm");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("stufe");
        const QStringList kleinGross{QStringLiteral("kleinste"), QStringLiteral("größte")};
        QList<QPair<QString, QStringList>> arten{
                {QStringLiteral("Liedabschnitt"), kleinGross},
                {QStringLiteral("Bibel 1"), kleinGross},
                {QStringLiteral("Bibel 2"), kleinGross},
                {QStringLiteral("Bibel 3"), kleinGross},
                {QStringLiteral("Bibel 4"), kleinGross},
                {QStringLiteral("Vermeldung"), kleinGross + QStringList{QStringLiteral("eingepasst")}},
                {QStringLiteral("Termin"), kleinGross},
                {QStringLiteral("Terminliste"), kleinGross},
                {QStringLiteral("Terminliste nach Tagen"), kleinGross},
                {QStringLiteral("Kacheln"), kleinGross},
                {QStringLiteral("Tageskacheln"), kleinGross},
                {QStringLiteral("Designset Vermeldung"), {QStringLiteral("eingepasst")}},
                {QStringLiteral("Designset Termin"), {QStringLiteral("eingepasst")}},
                {QStringLiteral("Designset Terminliste"), {QStringLiteral("eingepasst")}},
                // Few teams get the largest rows, many the smallest.
                {QStringLiteral("Anzeigetafel"), kleinGross},
                {QStringLiteral("Anzeigetafel im Wenden"), kleinGross},
                {QStringLiteral("Bauchbinde"), kleinGross + QStringList{QStringLiteral("eingepasst")}},
                {QStringLiteral("Bauchbinde Bibel"), {QStringLiteral("eingepasst")}},
                {QStringLiteral("Titelplatzhalter"), {QStringLiteral("fest")}},
        };
        for (int stufe = 0; stufe <= 5; ++stufe)
            arten.append({QStringLiteral("Goldener Vers Stufe %1").arg(stufe), kleinGross});
        for (const QString& schirm : {bedienplatz, beamer}) {
            const QString aufloesung = schirm == beamer ? QStringLiteral("3840x2160") : QStringLiteral("1920x1080");
            for (const auto& [art, stufen] : arten) {
                for (const QString& stufe : stufen)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(aufloesung, art, stufe)))
                            << schirm << art << stufe;
            }
        }
    }

    // The text reaches the projector's pixels, its preview shows text just
    // where the projector does, and the screen export holds it too.
    void textErreichtDieLeinwand()
    {
        QFETCH(QString, schirm);
        QFETCH(QString, art);
        QFETCH(QString, stufe);
        PruefAnzeige w;
        vollbildAuf(w, schirm);
        if (QTest::currentTestFailed())
            return;
        const QList<Probe> proben = zeigen(w, art, stufe);
        QVERIFY(!proben.isEmpty());
        auffrischen();

        const QImage fenster = fensterbild(w);
        QCOMPARE(fenster.size(), w.size());
        QImage band;
        if (w.zeigtBauchbinde()) {
            QVERIFY(QTest::qWaitForWindowExposed(w.band()));
            band = fensterbild(*w.band());
            QCOMPARE(band.size(), w.band()->size());
        }
        const QPixmap vorschau = w.vorschauBild(vorschauRahmen);
        QVERIFY(!vorschau.isNull());
        const QImage vorschauBild = vorschau.toImage();
        const double f = double(vorschauBild.width()) / w.width();
        const QImage abbild = w.abbildErzeugen();
        QCOMPARE(abbild.size(), w.size());

        for (const Probe& p : proben) {
            const double soll = mindesttinte(p.pixel);
            const double leinwand = p.imBand ? tinte(band, QRect(QPoint(), p.bereich.size()), p.hinten, p.vorn)
                                             : tinte(fenster, p.bereich, p.hinten, p.vorn);
            const QRect klein = QRectF(p.bereich.x() * f, p.bereich.y() * f, p.bereich.width() * f,
                                       p.bereich.height() * f)
                                        .toAlignedRect();
            const double inVorschau = tinte(vorschauBild, klein, p.hinten, p.vorn);
            const double imExport = tinte(abbild, p.bereich, p.hinten, p.vorn);
            const QString zahlen = QStringLiteral("%1: Leinwand %2 (mindestens %3), Vorschau %4, Export %5")
                                           .arg(p.name)
                                           .arg(leinwand, 0, 'f', 0)
                                           .arg(soll, 0, 'f', 0)
                                           .arg(inVorschau, 0, 'f', 1)
                                           .arg(imExport, 0, 'f', 0);
            // Whether text is there, judged in the preview on its own: a
            // share of the ink the least text would leave at its scale.
            const bool vorschauHatText = inVorschau >= std::max(0.2, 0.25 * soll * f * f);
            QVERIFY2(vorschauHatText == (leinwand >= soll), qPrintable(zahlen));
            QVERIFY2(leinwand >= soll, qPrintable(zahlen));
            QVERIFY2(imExport >= soll, qPrintable(zahlen));
        }
    }
    // The band over its height, its size and its text on a full-HD and a 4K
    // projector: the whole text wherever a size not below the readable one
    // of the output holds it (a fixed size where it holds it), letters never
    // below that size, and only where not even it holds the text is the
    // text shortened, by whole words, each entry keeping its first word and
    // its reference.
    void bandGanzWoEsLesbarPasst_data()
    {
        QTest::addColumn<QString>("schirm");
        QTest::addColumn<int>("hoeheProzent");
        QTest::addColumn<int>("schriftgroesse");
        QTest::addColumn<QString>("laenge");
        const QList<QPair<QString, int>> groessen{{QStringLiteral("eingepasst"), 0},
                                                  {QStringLiteral("fest 40 px"), 40},
                                                  {QStringLiteral("fest 160 px"), 160}};
        for (const QString& schirm : {bedienplatz, beamer}) {
            const QString aufloesung = schirm == beamer ? QStringLiteral("3840x2160") : QStringLiteral("1920x1080");
            for (const int hoehe : {5, 20, 50, 100}) {
                for (const auto& [name, px] : groessen) {
                    for (const QString& laenge : {QStringLiteral("kurzer Vers"), QStringLiteral("Verspaar"),
                                                  QStringLiteral("lange Auswahl")})
                        QTest::newRow(qPrintable(
                                QStringLiteral("%1, %2 %, %3, %4").arg(aufloesung).arg(hoehe).arg(name, laenge)))
                                << schirm << hoehe << px << laenge;
                }
            }
        }
    }

    void bandGanzWoEsLesbarPasst()
    {
        QFETCH(QString, schirm);
        QFETCH(int, hoeheProzent);
        QFETCH(int, schriftgroesse);
        QFETCH(QString, laenge);
        PruefAnzeige w;
        vollbildAuf(w, schirm);
        if (QTest::currentTestFailed())
            return;
        BauchbindeDarstellung look = bandLook(schriftgroesse);
        look.hoeheProzent = hoeheProzent;
        // A line of a thirtieth of the output's height.
        const int lesbarePx = lesbar(w);
        const int lesbareZeile = w.height() / 30;
        const QStringList seiten = bandSeiten(laenge);
        for (int i = 0; i < seiten.size(); ++i) {
            const QString& seite = seiten.at(i);
            // Turning a page renews the band's text, as the follow-up does.
            w.bauchbindeAnzeigen(seite, look);
            auffrischen();
            QVERIFY(QTest::qWaitForWindowExposed(w.band()));
            const QImage band = fensterbild(*w.band());
            QCOMPARE(band.size(), w.band()->size());
            const QRect flaeche = BauchbindeOverlay::textRechteck(band.size());
            const BauchbindeOverlay::Satz satz = w.band()->satzBerechnen(flaeche.size());
            const QString zahlen = QStringLiteral("Seite %1: %2 px (lesbar ab %3 px), „%4“")
                                           .arg(i + 1)
                                           .arg(satz.pixelgroesse)
                                           .arg(lesbarePx)
                                           .arg(satz.text);

            // The size: never below the readable one (a fixed size below it
            // is raised to it); a fixed size where the whole text fits in it,
            // else the largest that holds it.
            QVERIFY2(satz.pixelgroesse >= lesbarePx, qPrintable(zahlen));
            const int fest = schriftgroesse > 0 ? std::max(schriftgroesse, lesbarePx) : 0;
            const bool ganzMoeglich = ganzBeiGroesse(seite, lesbarePx, flaeche.size());
            if (fest > 0 && ganzBeiGroesse(seite, fest, flaeche.size())) {
                QCOMPARE(satz.pixelgroesse, fest);
            } else if (ganzMoeglich) {
                QVERIFY2(!passtSo(satz.text, satz.pixelgroesse + 2, flaeche.size()), qPrintable(zahlen));
                QVERIFY2(fest == 0 || satz.pixelgroesse < fest, qPrintable(zahlen));
            } else {
                QCOMPARE(satz.pixelgroesse, lesbarePx);
            }

            // The text: whole where a readable size holds it, else whole
            // words of the page from its first on, one at least in every
            // entry, each with its reference.
            const QStringList quelle = bandWoerter(seite);
            const QStringList gezeigt = bandWoerter(satz.text);
            if (ganzMoeglich) {
                QVERIFY2(!satz.text.contains(QChar(0x2026)), qPrintable(zahlen));
                QCOMPARE(gezeigt, quelle);
            } else {
                QVERIFY2(satz.text.contains(QChar(0x2026)), qPrintable(zahlen));
                QVERIFY2(gezeigt.size() < quelle.size(), qPrintable(zahlen));
            }
            QVERIFY2(!gezeigt.isEmpty() && gezeigt.first() == quelle.first(), qPrintable(zahlen));
            for (const QString& wort : gezeigt)
                QVERIFY2(quelle.contains(wort), qPrintable(zahlen + QStringLiteral(" – „%1“").arg(wort)));
            for (const QString& teil : satz.text.split(QRegularExpression(QStringLiteral("\n|   "))))
                QVERIFY2(!teil.trimmed().startsWith(QChar(0x2026)), qPrintable(zahlen));
            for (const QString& zeile : seite.split(QLatin1Char('\n'))) {
                const qsizetype trenner = zeile.lastIndexOf(QStringLiteral("  \u2014  "));
                if (trenner > 0)
                    QVERIFY2(satz.text.contains(zeile.mid(trenner)), qPrintable(zahlen));
            }
            // Laid out at its size the text lies inside the band's text area.
            QVERIFY2(passtSo(satz.text, satz.pixelgroesse, flaeche.size()), qPrintable(zahlen));

            // The note for the operator: exactly when the band shortens, with
            // the words it leaves out of how many, and the entries.
            const BauchbindeAuslassung notiz = w.bauchbindeAuslassung();
            QVERIFY2(notiz == satz.auslassung, qPrintable(zahlen));
            QCOMPARE(notiz.gekuerzt(), !ganzMoeglich);
            const QStringList eintraege = bauchbindeEintragszeilen(seite).split(QLatin1Char('\n'));
            if (ganzMoeglich) {
                QCOMPARE(notiz.ausgelasseneWoerter, 0);
                QCOMPARE(notiz.gekuerzteEintraege, 0);
            } else {
                QCOMPARE(notiz.eintraege, int(eintraege.size()));
                QCOMPARE(notiz.ausgelasseneWoerter, int(quelle.size() - gezeigt.size()));
                int inhalt = 0;
                int gekuerzteEintraege = 0;
                for (const QString& eintrag : eintraege) {
                    const qsizetype trenner = eintrag.lastIndexOf(QStringLiteral("  \u2014  "));
                    inhalt += int(eintrag.left(trenner > 0 ? trenner : eintrag.size())
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                          .size());
                }
                for (const QString& teil : satz.text.split(QRegularExpression(QStringLiteral("\n|   "))))
                    gekuerzteEintraege += teil.contains(QChar(0x2026)) ? 1 : 0;
                QCOMPARE(notiz.woerter, inhalt);
                QCOMPARE(notiz.gekuerzteEintraege, gekuerzteEintraege);
            }

            // The projector's pixels: lines of letters at least as tall as
            // those of a readable line (capital and descender fill about four
            // fifths of a line), and text across the band.
            const int zeilenhoehe = hoechsteTintenzeile(band);
            const QString hoehen = QStringLiteral(": höchste Zeile %1 px von %2").arg(zeilenhoehe).arg(lesbareZeile);
            QVERIFY2(zeilenhoehe >= 0.7 * lesbareZeile, qPrintable(zahlen + hoehen));
            const double soll = mindesttinte(satz.pixelgroesse);
            const double leinwand = tinte(band, QRect(QPoint(), band.size()), Qt::black, textfarbe);
            QVERIFY2(leinwand >= soll, qPrintable(zahlen + QStringLiteral(": Tinte %1 (mindestens %2)")
                                                           .arg(leinwand, 0, 'f', 0)
                                                           .arg(soll, 0, 'f', 0)));
            QFont f(familie);
            f.setPixelSize(satz.pixelgroesse);
            const int auslassung = QFontMetrics(f).horizontalAdvance(QChar(0x2026));
            QVERIFY2(tintenbreite(band) > 2 * auslassung,
                     qPrintable(zahlen + QStringLiteral(": Tinte %1 px breit").arg(tintenbreite(band))));
        }
    }

    // The sizes the settings page names for a look on an output are those
    // the band paints: a text of one word at the largest, a text it has to
    // shorten at the smallest.
    void einstellungsgroessenWieGemalt_data()
    {
        QTest::addColumn<QString>("schirm");
        QTest::addColumn<int>("hoeheProzent");
        QTest::addColumn<int>("schriftgroesse");
        for (const QString& schirm : {bedienplatz, beamer}) {
            const QString aufloesung = schirm == beamer ? QStringLiteral("3840x2160") : QStringLiteral("1920x1080");
            for (const int hoehe : {5, 10, 20, 50})
                for (const int px : {0, 20, 40, 80, 160, 400})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 %, %3 px").arg(aufloesung).arg(hoehe).arg(px)))
                            << schirm << hoehe << px;
        }
    }

    void einstellungsgroessenWieGemalt()
    {
        QFETCH(QString, schirm);
        QFETCH(int, hoeheProzent);
        QFETCH(int, schriftgroesse);
        PruefAnzeige w;
        vollbildAuf(w, schirm);
        if (QTest::currentTestFailed())
            return;
        BauchbindeDarstellung look = bandLook(schriftgroesse);
        look.hoeheProzent = hoeheProzent;
        const BauchbindeOverlay::Groessen groessen =
                BauchbindeOverlay::groessenAufAusgabe(look, w.band()->font(), w.size());
        const QSize flaeche = BauchbindeOverlay::textRechteck(w.band()->bandRechteck(look, w.size()).size()).size();
        w.bauchbindeAnzeigen(QStringLiteral("Amen"), look);
        const BauchbindeOverlay::Satz kurz = w.band()->satzBerechnen(flaeche);
        QCOMPARE(kurz.pixelgroesse, groessen.hoechstens);
        QVERIFY(!kurz.auslassung.gekuerzt());
        w.bauchbindeAnzeigen(bandSeiten(QStringLiteral("lange Auswahl")).first(), look);
        const BauchbindeOverlay::Satz lang = w.band()->satzBerechnen(flaeche);
        if (lang.auslassung.gekuerzt())
            QCOMPARE(lang.pixelgroesse, groessen.mindestens);
        else
            QVERIFY2(lang.pixelgroesse >= groessen.mindestens && lang.pixelgroesse <= groessen.hoechstens,
                     qPrintable(QString::number(lang.pixelgroesse)));
    }
};

// An explicit main: the test must draw in the environment the program's own
// start sets up before its application object exists, so it runs that
// start-up code itself instead of QTest's plain one.
int main(int argc, char** argv)
{
    return wieDasProgrammAusfuehren<TstProjektortext>(argc, argv, QSize(3840, 2160));
}

#include "tst_projektortext.moc"
