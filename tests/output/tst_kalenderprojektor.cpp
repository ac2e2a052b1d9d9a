// Appointments on a full-HD and a 4K projector, read from the window's
// pixels: the tiles stand where their plan puts them, every line of a busy
// day tile lies whole inside it and the rest is named once, and a single
// appointment and the list take the same share of the screen on both.
#include "app/programmstart.h"
#include "calendar/kachelplanung.h"
#include "calendar/terminkachel.h"
#include "output/displaywindow.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

using namespace Anzeigetest;

namespace {

const QString familie = QStringLiteral("DejaVu Sans");
// Colours nothing else on the page has: the text, and the tiles' surface.
const QColor textfarbe(255, 200, 0);
const QColor flaechenfarbe(0x20, 0x30, 0x90);

QWidget* kalenderseite(DisplayWindow& w)
{
    return w.findChild<QWidget*>(QStringLiteral("kalenderSeite"));
}

void auffrischen()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The window's pixels as the platform holds them, drawn now.
QImage fensterbild(QWidget& fenster)
{
    auffrischen();
    fenster.repaint();
    return fenster.screen()->grabWindow(fenster.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A pixel on the way from `hinten` to the text colour, at least a third of
// the way: a letter's body or its antialiased edge.
bool istText(QRgb p, const QColor& hinten)
{
    const double dr = textfarbe.red() - hinten.red();
    const double dg = textfarbe.green() - hinten.green();
    const double db = textfarbe.blue() - hinten.blue();
    const double pr = qRed(p) - hinten.red();
    const double pg = qGreen(p) - hinten.green();
    const double pb = qBlue(p) - hinten.blue();
    const double t = (pr * dr + pg * dg + pb * db) / (dr * dr + dg * dg + db * db);
    if (t < 0.33)
        return false;
    const double rr = pr - t * dr;
    const double rg = pg - t * dg;
    const double rb = pb - t * db;
    return rr * rr + rg * rg + rb * rb <= 36.0 * 36.0;
}

// Text pixels inside `r` on the background `hinten`.
int textpixel(const QImage& bild, const QRect& r, const QColor& hinten)
{
    int n = 0;
    const QRect b = r.intersected(bild.rect());
    for (int y = b.top(); y <= b.bottom(); ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = b.left(); x <= b.right(); ++x)
            n += istText(zeile[x], hinten) ? 1 : 0;
    }
    return n;
}

// The rows of the picture that hold text on black.
int textzeilen(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (istText(zeile[x], Qt::black)) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// A conference week: `tage` days of `jeTag` appointments from eight, every
// half hour, with a place and a short description.
QList<KalenderEreignisInfo> konferenzwoche(int tage, int jeTag)
{
    const QStringList titel{QStringLiteral("Morgenandacht"), QStringLiteral("Plenum: Gemeinde im Wandel"),
                            QStringLiteral("Workshop Kinderarbeit"), QStringLiteral("Mittagessen"),
                            QStringLiteral("Podiumsgespräch mit den Referenten"), QStringLiteral("Abendgebet")};
    QList<KalenderEreignisInfo> liste;
    for (int t = 0; t < tage; ++t) {
        for (int i = 0; i < jeTag; ++i) {
            KalenderEreignisInfo e;
            e.id = int(liste.size()) + 1;
            e.titel = titel.at(i % titel.size());
            e.startZeitpunkt = QDateTime(QDate(2026, 9, 14).addDays(t), QTime(8, 0).addSecs(i * 1800));
            e.endeZeitpunkt = e.startZeitpunkt.addSecs(1500);
            e.ort = QStringLiteral("Saal %1").arg(i % 3 + 1);
            e.beschreibung = QStringLiteral("Bitte Namensschild mitbringen");
            liste << e;
        }
    }
    return liste;
}

void kalenderEinstellen(DisplayWindow& w, int groesse, const QString& darstellung, const QString& gruppierung)
{
    w.kalenderSchriftEinstellungenSetzen(groesse, familie);
    w.kalenderTextfarbeSetzen(textfarbe);
    w.kalenderFeldEinstellungenSetzen(false, true, true, 3, false);
    KalenderAnzeigeEinstellungen k;
    k.darstellung = darstellung;
    k.kachelGruppierung = gruppierung;
    k.kachelFlaeche = flaechenfarbe.name();
    k.kachelRand = flaechenfarbe.name();
    k.kachelRundungPx = 0;
    k.kachelTitelFarbe = k.kachelTextFarbe = k.zeitzeileFarbe = textfarbe.name();
    k.kachelTitelSchriftart = k.kachelTextSchriftart = familie;
    w.kalenderKachelEinstellungenSetzen(k);
}

struct Gezeichnet
{
    QRect rechteck; // on the calendar page
    QStringList texte;
    QList<QRect> zeilen; // in the tile
};

QList<Gezeichnet> gezeichneteKacheln(DisplayWindow& w)
{
    QList<Gezeichnet> ergebnis;
    QWidget* seite = kalenderseite(w);
    for (Terminkachel* k : seite->findChildren<Terminkachel*>()) {
        Gezeichnet g;
        g.rechteck = QRect(k->mapTo(seite, QPoint(0, 0)), k->size());
        for (QLabel* l : k->findChildren<QLabel*>()) {
            g.texte << l->text();
            g.zeilen << l->geometry();
        }
        ergebnis << g;
    }
    return ergebnis;
}

} // namespace

class TstKalenderprojektor : public QObject
{
    Q_OBJECT

private:
    // Shows `w` full screen on the named screen.
    bool aufSchirm(DisplayWindow& w, const QString& schirm)
    {
        w.aufBildschirmAnzeigen(bildschirm(schirm));
        if (!QTest::qWaitForWindowExposed(&w))
            return false;
        return QTest::qWaitFor([&] { return w.size() == bildschirm(schirm)->size(); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFontInfo(QFont(familie)).family() == familie, "DejaVu Sans fehlt");
        QVERIFY(bildschirm(bedienplatz));
        QCOMPARE(bildschirm(beamer)->size(), QSize(3840, 2160));
    }

    void kachelnStehenWoDerPlanSie_data()
    {
        QTest::addColumn<QString>("schirm");
        QTest::addColumn<QString>("gruppierung");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("tage");
        QTest::addColumn<int>("jeTag");
        for (const QString& schirm : {bedienplatz, beamer}) {
            const char* name = schirm == beamer ? "4K" : "1080p";
            QTest::addRow("%s, ohne Gruppen, 24 px, 8 Termine", name) << schirm << "keine" << 24 << 1 << 8;
            QTest::addRow("%s, nach Kategorie, 24 px", name) << schirm << "kategorie" << 24 << 2 << 6;
            QTest::addRow("%s, nach Tag, 24 px, 5 x 20", name) << schirm << "tag" << 24 << 5 << 20;
            QTest::addRow("%s, nach Tag, 200 px, 5 x 20", name) << schirm << "tag" << 200 << 5 << 20;
            QTest::addRow("%s, ohne Gruppen, 200 px, 12 Termine", name) << schirm << "keine" << 200 << 1 << 12;
        }
    }

    // The window draws its plan as the plan gives it: every tile at the
    // plan's rectangle, every line at the plan's place inside it, with the
    // plan's text; and on the screen, the tiles' surface covers just those
    // rectangles.
    void kachelnStehenWoDerPlanSie()
    {
        QFETCH(QString, schirm);
        QFETCH(QString, gruppierung);
        QFETCH(int, groesse);
        QFETCH(int, tage);
        QFETCH(int, jeTag);
        DisplayWindow w;
        QVERIFY(aufSchirm(w, schirm));
        kalenderEinstellen(w, groesse, QStringLiteral("kacheln"), gruppierung);
        w.kalenderFeldEinstellungenSetzen(true, true, true, 3, false);
        QList<KalenderEreignisInfo> liste = konferenzwoche(tage, jeTag);
        for (int i = 0; i < liste.size(); ++i)
            liste[i].kategorie = i % 3 ? QStringLiteral("Programm") : QStringLiteral("Andacht");
        w.kalenderUebersichtAnzeigen(liste);
        auffrischen();

        const KachelVorgaben v = w.kachelVorgaben();
        const Kachelplan plan = Kachelplanung::planen(liste, v);
        // The page's margins put the plan's page on the calendar page.
        const QPoint ecke((w.width() - v.seite.width()) / 2, (w.height() - v.seite.height()) / 2);
        QList<Kachel> geplant;
        for (const Kachelgruppe& g : plan.gruppen)
            geplant << g.kacheln;
        const QList<Gezeichnet> gezeichnet = gezeichneteKacheln(w);
        QVERIFY(!geplant.isEmpty());
        QCOMPARE(gezeichnet.size(), geplant.size());
        for (int i = 0; i < geplant.size(); ++i) {
            const Kachel& k = geplant.at(i);
            QCOMPARE(gezeichnet.at(i).rechteck, k.rechteck.translated(ecke));
            QCOMPARE(gezeichnet.at(i).zeilen.size(), k.zeilen.size());
            for (int z = 0; z < k.zeilen.size(); ++z) {
                QCOMPARE(gezeichnet.at(i).zeilen.at(z), k.zeilen.at(z).rechteck);
                QCOMPARE(gezeichnet.at(i).texte.at(z), k.zeilen.at(z).text);
            }
        }

        const QImage bild = fensterbild(w);
        for (const Kachel& k : std::as_const(geplant)) {
            const QRect r = k.rechteck.translated(ecke);
            // Just inside each corner the surface, just outside it the page.
            for (const QPoint& p : {r.topLeft() + QPoint(2, 2), r.topRight() + QPoint(-2, 2),
                                    r.bottomLeft() + QPoint(2, -2), r.bottomRight() + QPoint(-2, -2)})
                QVERIFY2(farbeNahe(bild.pixelColor(p), flaechenfarbe, 8),
                         qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            for (const QPoint& p : {r.topLeft() + QPoint(-3, -3), r.bottomRight() + QPoint(3, 3)}) {
                if (bild.rect().contains(p))
                    QVERIFY2(!farbeNahe(bild.pixelColor(p), flaechenfarbe, 8),
                             qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            }
        }
    }

    void tageskachelnGanzUndRestEinmal_data()
    {
        QTest::addColumn<QString>("schirm");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("tage");
        QTest::addColumn<int>("jeTag");
        for (const QString& schirm : {bedienplatz, beamer}) {
            const char* name = schirm == beamer ? "4K" : "1080p";
            QTest::addRow("%s, 200 px, 10 Termine eines Tages", name) << schirm << 200 << 1 << 10;
            QTest::addRow("%s, 200 px, 5 Tage zu 15", name) << schirm << 200 << 5 << 15;
            QTest::addRow("%s, 200 px, 5 Tage zu 25", name) << schirm << 200 << 5 << 25;
            QTest::addRow("%s, 48 px, 5 Tage zu 20", name) << schirm << 48 << 5 << 20;
        }
    }

    // Busy day tiles, at the largest calendar size among others: every line
    // of a tile lies whole inside it, its text inside the line's place, the
    // text on the screen nowhere but in those places; each appointment left
    // out is named once, in its day's tile or in the line under the tiles;
    // where a day does not fit whole, further days are shown beside it.
    void tageskachelnGanzUndRestEinmal()
    {
        QFETCH(QString, schirm);
        QFETCH(int, groesse);
        QFETCH(int, tage);
        QFETCH(int, jeTag);
        DisplayWindow w;
        QVERIFY(aufSchirm(w, schirm));
        kalenderEinstellen(w, groesse, QStringLiteral("kacheln"), QStringLiteral("tag"));
        const QList<KalenderEreignisInfo> liste = konferenzwoche(tage, jeTag);
        w.kalenderUebersichtAnzeigen(liste);
        const QImage bild = fensterbild(w);
        QWidget* seite = kalenderseite(w);

        QStringList fehler;
        QList<QRect> textplaetze;
        int genannt = 0;
        int gezeigt = 0;
        const QList<Terminkachel*> kacheln = seite->findChildren<Terminkachel*>();
        QVERIFY(!kacheln.isEmpty());
        for (Terminkachel* k : kacheln) {
            const QRect kachel(k->mapTo(seite, QPoint(0, 0)), k->size());
            if (!seite->rect().contains(kachel))
                fehler << QStringLiteral("Kachel ragt aus dem Bild");
            int zeiten = 0;
            for (QLabel* l : k->findChildren<QLabel*>()) {
                const QRect zeile(l->mapTo(seite, QPoint(0, 0)), l->size());
                const QString text = l->text();
                if (!kachel.contains(zeile))
                    fehler << text.left(30) + QStringLiteral(": ragt aus der Kachel");
                const QFontMetrics fm(l->font());
                if (text.split(QLatin1Char('\n')).size() * fm.height() > zeile.height() + 1)
                    fehler << text.left(30) + QStringLiteral(": zu niedrig");
                if (textpixel(bild, zeile, flaechenfarbe) == 0)
                    fehler << text.left(30) + QStringLiteral(": nicht auf dem Bild");
                textplaetze << zeile;
                for (int n = 1; n <= jeTag; ++n) {
                    if (text == DisplayWindow::kalenderWeitereTermineText(n))
                        genannt += n;
                }
                zeiten += text.contains(QLatin1Char(':')) && text.size() == 5 ? 1 : 0;
            }
            gezeigt += zeiten;
            // Text pixels of the tile outside its lines: a line drawn where
            // the plan has no room for it.
            int ausserhalb = textpixel(bild, kachel, flaechenfarbe);
            for (QLabel* l : k->findChildren<QLabel*>())
                ausserhalb -= textpixel(bild, QRect(l->mapTo(seite, QPoint(0, 0)), l->size()), flaechenfarbe);
            if (ausserhalb > 0)
                fehler << QStringLiteral("%1 Textpixel ausserhalb der Zeilen").arg(ausserhalb);
        }
        // The page's own lines: the line under the tiles.
        for (QLabel* l : seite->findChildren<QLabel*>()) {
            if (qobject_cast<Terminkachel*>(l->parentWidget()) || l->text().isEmpty())
                continue;
            const QRect zeile(l->mapTo(seite, QPoint(0, 0)), l->size());
            for (int n = 1; n <= int(liste.size()); ++n) {
                if (l->text() == DisplayWindow::kalenderWeitereTermineText(n))
                    genannt += n;
            }
            textplaetze << zeile;
        }
        int seitenText = textpixel(bild, seite->rect(), Qt::black);
        for (const QRect& r : std::as_const(textplaetze))
            seitenText -= textpixel(bild, r, Qt::black);
        if (seitenText > 0)
            fehler << QStringLiteral("%1 Textpixel neben Kacheln und Zeilen").arg(seitenText);
        if (gezeigt + genannt != liste.size())
            fehler << QStringLiteral("%1 gezeigt, %2 genannt, %3 Termine").arg(gezeigt).arg(genannt).arg(liste.size());
        // One busy day does not hide the others: where a tile of a few of
        // its appointments leaves room, further days follow.
        if (tage > 1 && groesse < 200 && kacheln.size() < 3)
            fehler << QStringLiteral("%1 von %2 Tagen gezeigt").arg(kacheln.size()).arg(tage);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void groesseWieAufFullHd_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<int>("groesse");
        for (const char* ansicht : {"Termin", "Terminliste"}) {
            for (int groesse : {24, 40})
                QTest::addRow("%s, %d px", ansicht, groesse) << QString::fromLatin1(ansicht) << groesse;
        }
    }

    // A single appointment and the list take the same share of the
    // screen's height on a 4K projector as on a full-HD one.
    void groesseWieAufFullHd()
    {
        QFETCH(QString, ansicht);
        QFETCH(int, groesse);
        QList<double> anteile;
        for (const QString& schirm : {bedienplatz, beamer}) {
            DisplayWindow w;
            QVERIFY(aufSchirm(w, schirm));
            kalenderEinstellen(w, groesse, QStringLiteral("liste"), QStringLiteral("keine"));
            const QList<KalenderEreignisInfo> liste = konferenzwoche(1, 4);
            if (ansicht == QLatin1String("Termin"))
                w.kalenderEventAnzeigen(liste.first());
            else
                w.kalenderUebersichtAnzeigen(liste);
            const QImage bild = fensterbild(w);
            anteile << double(textzeilen(bild)) / bild.height();
        }
        QVERIFY2(anteile.at(0) > 0.02, qPrintable(QString::number(anteile.at(0))));
        const double abweichung = qAbs(anteile.at(1) - anteile.at(0)) / anteile.at(0);
        QVERIFY2(abweichung <= 0.10, qPrintable(QStringLiteral("1080p %1, 4K %2").arg(anteile.at(0)).arg(anteile.at(1))));
    }
};

// An explicit main: the test draws in the environment the program's own
// start sets up before its application object exists.
int main(int argc, char** argv)
{
    return wieDasProgrammAusfuehren<TstKalenderprojektor>(argc, argv, QSize(3840, 2160));
}

#include "tst_kalenderprojektor.moc"
