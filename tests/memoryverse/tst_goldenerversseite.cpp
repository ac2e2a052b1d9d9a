/*
 * Drives GoldenerVersWidget through its setters, grabs what it paints and judges the picture by
 * probe pixels and by counts of coloured pixels. malen takes the picture, auswerten sums it up in
 * an Abdruck, and darstellung supplies a look with a fixed font for the tests to vary. The tests
 * build their own widgets, but the number of started readers is counted for the whole class, so
 * differences are compared and not totals. Order matters within a test: a new verse puts the stage
 * back to 0, so a wanted stage is set after it, and painting is what starts a background read.
 */
#include "memoryverse/goldenerverswidget.h"
#include "output/deckbildlader.h"
#include "support/leserhalt.h"
#include "versdateien.h"

#include <QFontDatabase>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// What the paint left: pixels of the verse colour (grey to white) and of
// the line colour (amber), told apart by their blue share.
struct Abdruck
{
    int weiss = 0;
    int gelb = 0;
    int gruen = 0;
    // Start values that the first text pixel replaces. Without white pixels links and oben stay
    // huge and rechts and unten stay -1.
    int links = 1 << 30, rechts = -1, oben = 1 << 30, unten = -1; // text pixels
};

Abdruck auswerten(const QImage& bild)
{
    Abdruck a;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            const int r = c.red(), g = c.green(), b = c.blue();
            if (std::max({r, g, b}) < 60)
                continue;
            // Green is tested first, amber needs blue below 0.4 of red, and the rest is white only
            // if red and green, and green and blue, differ by less than 25. Ratios also catch the
            // darker edge pixels of smoothed glyphs. Plain blue (0, 0, 255) fits none of the three
            // and is not counted.
            if (g > 2 * r && g > 2 * b) {
                ++a.gruen;
            } else if (b < r * 0.4) {
                ++a.gelb;
            } else if (std::abs(r - g) < 25 && std::abs(g - b) < 25) {
                ++a.weiss;
                a.links = std::min(a.links, x);
                a.rechts = std::max(a.rechts, x);
                a.oben = std::min(a.oben, y);
                a.unten = std::max(a.unten, y);
            }
        }
    }
    return a;
}

// Allows up to 23 per channel, for a picture stretched to another size.
bool farbeNahe(const QColor& ist, const QColor& soll)
{
    return std::abs(ist.red() - soll.red()) < 24 && std::abs(ist.green() - soll.green()) < 24
           && std::abs(ist.blue() - soll.blue()) < 24;
}

// A named font keeps sizes and line breaks independent of the system's default font. The other
// settings keep their defaults, and some tests rely on them, such as the lower bound of 32 points.
GoldenerVersDarstellung darstellung()
{
    GoldenerVersDarstellung d;
    d.schriftart = QStringLiteral("DejaVu Sans");
    return d;
}

} // namespace

class TstGoldenerVersSeite : public QObject
{
    Q_OBJECT

    static QImage malen(GoldenerVersWidget& w) { return w.grab().toImage(); }
    static int mindestgroesse(const GoldenerVersWidget& w) { return w.mindestSchriftgroesse; }
    static const QList<LernWort>& referenzWoerter(const GoldenerVersWidget& w) { return w.referenzLernWoerter; }
    static std::tuple<int, Lernmodus, bool, unsigned> zustand(const GoldenerVersWidget& w)
    {
        return {w.stufe, w.modus, w.anfangsbuchstaben, w.seed};
    }

private slots:
    // A skip in initTestCase leaves out all tests of the class; a substitute font would change the
    // widths and heights measured below.
    void initTestCase()
    {
        if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
            QSKIP("DejaVu Sans fehlt.");
    }

    void nurHintergrund()
    {
        GoldenerVersWidget w;
        w.resize(640, 360);
        QVERIFY(w.testAttribute(Qt::WA_TransparentForMouseEvents));
        Abdruck a = auswerten(malen(w));
        QCOMPARE(a.weiss + a.gelb, 0);
        QCOMPARE(malen(w).pixelColor(5, 5), QColor(Qt::black));

        w.darstellungSetzen(darstellung());
        // A verse of blanks counts as no verse, and the reference then leaves no white or amber
        // pixels either.
        w.versSetzen(QStringLiteral("   "), QStringLiteral("Joh 3,16"));
        a = auswerten(malen(w));
        QCOMPARE(a.weiss + a.gelb, 0);

        GoldenerVersDarstellung d = darstellung();
        d.hintergrundTyp = QStringLiteral("farbe");
        d.hintergrundFarbe = QStringLiteral("#204080");
        w.darstellungSetzen(d);
        QCOMPARE(malen(w).pixelColor(5, 5), QColor(0x20, 0x40, 0x80));
        // A picture that cannot be read gives black, not the colour #204080 that is still set in
        // d.
        d.hintergrundTyp = QStringLiteral("bild");
        d.hintergrundBildPfad = QStringLiteral("/gibt/es/nicht.png");
        w.darstellungSetzen(d);
        QCOMPARE(malen(w).pixelColor(5, 5), QColor(Qt::black));
    }

    // The look comes again with every step; a replaced picture file shows.
    void hintergrundbildFolgtDerDatei()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("hg.png"));
        QImage rot(10, 10, QImage::Format_RGB32);
        rot.fill(Qt::red);
        QVERIFY(rot.save(pfad));
        GoldenerVersWidget w;
        w.resize(200, 100);
        GoldenerVersDarstellung d = darstellung();
        d.hintergrundTyp = QStringLiteral("bild");
        d.hintergrundBildPfad = pfad;
        w.darstellungSetzen(d);
        // The picture is smaller than the page, so the first paint must already show it, without
        // waiting.
        QCOMPARE(malen(w).pixelColor(5, 5), QColor(Qt::red));
        w.darstellungSetzen(d);
        QCOMPARE(malen(w).pixelColor(5, 5), QColor(Qt::red));
        // Another size, so the file differs whatever the clock's grain.
        QImage blau(30, 30, QImage::Format_RGB32);
        blau.fill(Qt::blue);
        QVERIFY(blau.save(pfad));
        // The path has not changed, so only a look at the file itself can tell that red has become
        // blue.
        w.darstellungSetzen(d);
        QCOMPARE(malen(w).pixelColor(5, 5), QColor(Qt::blue));
        d.hintergrundTyp = QStringLiteral("keiner");
        w.darstellungSetzen(d);
        QCOMPARE(malen(w).pixelColor(5, 5), QColor(Qt::black));
    }

    // A picture larger than the page is read on a worker: meanwhile the
    // verse shows on black, a picture asked for later wins over one still
    // being read, a second page with the same picture reads nothing, and a
    // new page size keeps the picture read for the former size until its own
    // arrives.
    void grossesHintergrundbildVomLeser()
    {
        QTemporaryDir ordner;
        // Writes a picture whose halves meet at x = 800 and gives its path, or an empty string if
        // saving fails. Its 16:9 shape matches pages of 320 x 180 and 640 x 360, so no cropping or
        // margin moves the probe pixels.
        const auto schreiben = [&](const QString& name, const QColor& links, const QColor& rechts) {
            QImage bild(1600, 900, QImage::Format_RGB32);
            bild.fill(links);
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 800; x < bild.width(); ++x)
                    bild.setPixelColor(x, y, rechts);
            const QString pfad = ordner.filePath(name);
            return bild.save(pfad) ? pfad : QString();
        };
        const QString rotPfad = schreiben(QStringLiteral("rot.png"), Qt::red, Qt::red);
        const QString blauPfad = schreiben(QStringLiteral("blau.png"), Qt::blue, Qt::green);
        QVERIFY(!rotPfad.isEmpty() && !blauPfad.isEmpty());

        GoldenerVersWidget w;
        w.resize(320, 180);
        auto* lader = w.findChild<DeckbildLader*>(QStringLiteral("hintergrundLader"));
        QVERIFY(lader);
        QSignalSpy bereit(lader, &DeckbildLader::bereit);
        GoldenerVersDarstellung d = darstellung();
        d.hintergrundTyp = QStringLiteral("bild");
        d.hintergrundBildPfad = rotPfad;
        {
            // Readers are held as long as halt lives, so the paints in this block happen while the
            // picture is still missing. The end of the block lets both readers go on.
            LeserHalt halt;
            w.darstellungSetzen(d);
            w.versSetzen(QStringLiteral("Gott ist Liebe"), QString());
            const int gestartet = DeckbildLader::gestarteteLeser();
            QImage bild = malen(w);
            QCOMPARE(DeckbildLader::gestarteteLeser(), gestartet + 1);
            QCOMPARE(bild.pixelColor(2, 2), QColor(Qt::black));
            QVERIFY(auswerten(bild).weiss > 50);
            // Waits until the reader for red is really held, so that the change to blue meets a
            // read under way.
            QTRY_COMPARE_WITH_TIMEOUT(DeckbildLader::angehalteneLeser(), 1, 30000);
            d.hintergrundBildPfad = blauPfad;
            w.darstellungSetzen(d);
            bild = malen(w);
            QCOMPARE(bild.pixelColor(2, 2), QColor(Qt::black));
            QTRY_COMPARE_WITH_TIMEOUT(DeckbildLader::angehalteneLeser(), 2, 30000);
        }
        // Waits for both readers to end and not just for the first signal, or a late one for red
        // could slip past the count below.
        QTRY_COMPARE_WITH_TIMEOUT(lader->laufendeLeser(), 0, 30000);
        // Two readers ran, but only blue is announced. The result for red must be dropped, or a
        // slow old read could replace the newer picture.
        QCOMPARE(bereit.count(), 1);
        QCOMPARE(bereit.first().at(0).toString(), blauPfad);
        QImage bild = malen(w);
        QCOMPARE(bild.pixelColor(2, 2), QColor(Qt::blue));
        QCOMPARE(bild.pixelColor(317, 2), QColor(Qt::green));

        const int gestartet = DeckbildLader::gestarteteLeser();
        GoldenerVersWidget zweite;
        zweite.resize(320, 180);
        zweite.darstellungSetzen(d);
        QCOMPARE(malen(zweite).pixelColor(2, 2), QColor(Qt::blue));
        QCOMPARE(DeckbildLader::gestarteteLeser(), gestartet);

        {
            LeserHalt halt;
            // The larger page needs its own read, which is held here. Until it ends the picture
            // for 320 x 180 is stretched, so colours are compared with farbeNahe; afterwards the
            // same pixels must match exactly.
            w.resize(640, 360);
            bild = malen(w);
            QCOMPARE(DeckbildLader::gestarteteLeser(), gestartet + 1);
            QCOMPARE(bild.size(), QSize(640, 360));
            QVERIFY(farbeNahe(bild.pixelColor(2, 2), Qt::blue));
            QVERIFY(farbeNahe(bild.pixelColor(637, 357), Qt::green));
        }
        QTRY_COMPARE_WITH_TIMEOUT(bereit.count(), 2, 30000);
        bild = malen(w);
        QCOMPARE(bild.pixelColor(2, 2), QColor(Qt::blue));
        QCOMPARE(bild.pixelColor(637, 357), QColor(Qt::green));
    }

    // The page goes while its picture is read.
    void seiteWegWaehrendGelesenWird()
    {
        // Declared first and so destroyed last: the file exists for as long as the page and the
        // halt do.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("gross.png"));
        QImage gross(1600, 900, QImage::Format_RGB32);
        gross.fill(Qt::yellow);
        QVERIFY(gross.save(pfad));
        auto w = std::make_unique<GoldenerVersWidget>();
        w->resize(320, 180);
        GoldenerVersDarstellung d = darstellung();
        d.hintergrundTyp = QStringLiteral("bild");
        d.hintergrundBildPfad = pfad;
        // The optional lets the halt end at a chosen moment, as the unique_ptr does for the page,
        // instead of both waiting for the end of the scope.
        std::optional<LeserHalt> halt(std::in_place);
        w->darstellungSetzen(d);
        malen(*w);
        loeschenWaehrendGelesenWird(w, halt);
    }

    void stufen()
    {
        GoldenerVersWidget w;
        w.resize(800, 450);
        w.darstellungSetzen(darstellung());
        w.versSetzen(QStringLiteral("Denn also hat Gott die Welt geliebt"), QString());
        Abdruck a = auswerten(malen(w));
        QVERIFY(a.weiss > 200);
        QCOMPARE(a.gelb, 0);

        // At stage 5 the first letters go despite the flag, so only lines may be left.
        w.lernzustandSetzen(5, Lernmodus::Zufaellig, true, 3);
        a = auswerten(malen(w));
        QCOMPARE(a.weiss, 0);
        QVERIFY(a.gelb > 200);

        // A one-letter word keeps itself as its first letter and gets no line.
        w.versSetzen(QStringLiteral("a"), QString());
        // Must follow versSetzen, which puts the stage back to 0. The other way round the letter
        // would simply be visible and the checks would pass without testing stage 4.
        w.lernzustandSetzen(4, Lernmodus::Zufaellig, true, 3);
        a = auswerten(malen(w));
        QVERIFY(a.weiss > 50);
        QCOMPARE(a.gelb, 0);
    }

    void echterVers()
    {
        const QString synodal = versdateien::vers(QStringLiteral("ru-synodal.xml"), 1, 1, 29);
        if (synodal.isEmpty())
            QSKIP("Die Zefania-Testdateien fehlen.");
        GoldenerVersWidget w;
        w.resize(1280, 720);
        w.darstellungSetzen(darstellung());
        w.versSetzen(synodal, QStringLiteral("Бытие 1,29"));
        const Abdruck ganz = auswerten(malen(w));
        QVERIFY(ganz.weiss > 1000);
        // Text may touch neither the first row, 0, nor the last, 719, so no line is cut off.
        QVERIFY(ganz.oben > 0 && ganz.unten < 719);
        w.lernzustandSetzen(4, Lernmodus::Zufaellig, true, 11);
        const Abdruck verdeckt = auswerten(malen(w));
        QVERIFY(verdeckt.gelb > 500);
        // First letters and the reference are left.
        QVERIFY(verdeckt.weiss > 0 && verdeckt.weiss < ganz.weiss);
    }

    void schriftgroesse()
    {
        GoldenerVersWidget w;
        w.resize(300, 200);
        GoldenerVersDarstellung d = darstellung();
        d.mindestSchriftgroessePx = 4;
        w.darstellungSetzen(d);
        // A setting of 4 is raised to 8, the smallest lower bound the widget accepts.
        QCOMPARE(mindestgroesse(w), 8);
        // Nothing fits this page: the search ends at its start, 12.
        w.versSetzen(QString(QStringLiteral("Wort ")).repeated(300), QString());
        QCOMPARE(w.schriftgroesseBerechnen(), 12);

        // The lower bound wins over the page: 250 points are too large for 300 x 200, yet the
        // search returns them and something of the word must still be painted.
        d.mindestSchriftgroessePx = 250;
        w.darstellungSetzen(d);
        w.versSetzen(QStringLiteral("Amen"), QString());
        QCOMPARE(w.schriftgroesseBerechnen(), 250);
        QVERIFY(auswerten(malen(w)).weiss > 0);
    }

    // Too long for the page at the lower bound, every word narrower than a
    // line: painted at the bound, running out at top and bottom alike.
    void zuLangUeberragtGleichmaessig()
    {
        GoldenerVersWidget w;
        w.resize(600, 300);
        w.darstellungSetzen(darstellung());
        w.versSetzen(QString(QStringLiteral("Gnade ")).repeated(80), QString());
        QCOMPARE(w.schriftgroesseBerechnen(), 32);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(32);
        f.setWeight(QFont::Bold);
        double hoehe = 0;
        // 520 is the page width of 600 less 40 on each side. A height above 300 proves that the
        // text overflows, and one below 1000000000 that no word was too wide, since that value
        // marks a word wider than its line.
        w.umbruchBerechnen(f, 520, &hoehe);
        QVERIFY(hoehe > 300 && hoehe < 1000000000.0);
        const Abdruck a = auswerten(malen(w));
        // Rows of text reach both edges (up to the gap between two lines).
        const double luecke = 0.3 * QFontMetricsF(f).height();
        QVERIFY(a.oben <= luecke);
        QVERIFY(a.unten >= 299 - luecke);
    }

    // A word wider than the line even at the lower bound: the verse stays
    // on the page instead of being centred a billion pixels away.
    void zuBreitesWortBleibtSichtbar()
    {
        GoldenerVersWidget w;
        w.resize(400, 300);
        w.darstellungSetzen(darstellung());
        // 15 letters plus 12 times 4 make a word of 63 letters, too wide at 32 points for a line
        // of 400 - 2 * 40 = 320 pixels.
        const QString lang = QStringLiteral("Unaussprechlich") + QString(QStringLiteral("lang")).repeated(12);
        w.versSetzen(QStringLiteral("Gott ist ") + lang, QStringLiteral("Ps 1"));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(32);
        f.setWeight(QFont::Bold);
        double hoehe = 0;
        w.umbruchBerechnen(f, 320, &hoehe);
        QCOMPARE(hoehe, 1000000000.0);
        const Abdruck a = auswerten(malen(w));
        QVERIFY(a.weiss > 300);
        // The margins leave 40 to 360, with two pixels of slack on each side. Both bounds would
        // also hold for a page without text, so the count of weiss is checked first.
        QVERIFY(a.links >= 38);
        QVERIFY(a.rechts <= 362);
        QVERIFY(a.oben > 0 && a.unten < 299);
    }

    // Point size of the reference for a given verse size. With gleich a verse of 10 still gives
    // 12, and an unknown word such as riesig is treated like kleiner: 22 for a verse of 40.
    void referenzGroesse_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<int>("vers");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("groesser 30") << QStringLiteral("groesser") << 30 << 40;
        QTest::newRow("gleich 10") << QStringLiteral("gleich") << 10 << 12;
        QTest::newRow("kleiner 40") << QStringLiteral("kleiner") << 40 << 22;
        QTest::newRow("anders 40") << QStringLiteral("riesig") << 40 << 22;
    }
    void referenzGroesse()
    {
        QFETCH(QString, stufe);
        QFETCH(int, vers);
        QFETCH(int, erwartet);
        GoldenerVersWidget w;
        GoldenerVersDarstellung d = darstellung();
        d.referenzGroesse = stufe;
        w.darstellungSetzen(d);
        QCOMPARE(w.referenzPunktgroesse(vers), erwartet);
    }

    void langeReferenzSchrumpft()
    {
        GoldenerVersWidget w;
        w.darstellungSetzen(darstellung());
        const QString referenz = QStringLiteral("1. Mose 25,13; 2. Mose 3,14; Psalm 23,1-6; Jesaja 40,31; Johannes 3,16");
        w.versSetzen(QStringLiteral("Wort"), referenz);
        int zeilenStart = 0;
        w.referenzSchriftPassend(QStringLiteral("DejaVu Sans"), 200, 700, nullptr, &zeilenStart);
        int zeilen = 0;
        double hoehe = 0;
        const QFont f = w.referenzSchriftPassend(QStringLiteral("DejaVu Sans"), 100, 700, &hoehe, &zeilen);
        // The size begins at referenzPunktgroesse and goes down until the reference takes at most
        // two lines or 8 points are reached.
        QVERIFY(f.pointSize() < w.referenzPunktgroesse(100));
        QVERIFY(zeilen <= 2 || f.pointSize() == 8);
        QVERIFY(zeilen >= 1);
        QVERIFY(hoehe > 0);
        // One point larger would still need three lines.
        QFont groesser = f;
        groesser.setPointSize(f.pointSize() + 1);
        // The height of 100000 leaves the width as the only limit, and the text height divided by
        // the font height gives the number of lines. Three or more prove that f was not shrunk
        // further than needed.
        const QRectF r = QFontMetricsF(groesser).boundingRect(QRectF(0, 0, 700, 100000),
                                                              Qt::TextWordWrap | Qt::AlignLeft, referenz);
        QVERIFY(std::lround(r.height() / QFontMetricsF(groesser).height()) >= 3);
        QVERIFY(!f.italic() == !darstellung().referenzKursiv);
    }

    void ausrichtung_data()
    {
        QTest::addColumn<QString>("ausrichtung");
        QTest::newRow("links") << QStringLiteral("links");
        QTest::newRow("rechts") << QStringLiteral("rechts");
    }
    void ausrichtung()
    {
        QFETCH(QString, ausrichtung);
        GoldenerVersWidget w;
        w.resize(900, 500);
        GoldenerVersDarstellung d = darstellung();
        d.ausrichtung = ausrichtung;
        w.darstellungSetzen(d);
        w.versSetzen(QStringLiteral("Der Herr ist mein Hirte, mir wird nichts mangeln. Er weidet mich auf "
                                    "einer grünen Aue"),
                     QString());
        const QImage bild = malen(w);
        // Every line: find the text rows in bands and check each band's edge.
        int zeilenGeprueft = 0;
        int y = 0;
        while (y < bild.height()) {
            // A band is a run of rows that each hold a pixel with red above 60; the first row
            // without one ends it.
            int links = 1 << 30, rechts = -1, bis = y;
            for (; bis < bild.height(); ++bis) {
                bool text = false;
                for (int x = 0; x < bild.width(); ++x) {
                    if (bild.pixelColor(x, bis).red() > 60) {
                        text = true;
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
                }
                if (!text)
                    break;
            }
            // Empty rows leave rechts at -1, and bands of ten rows or fewer are too thin for a
            // line of words, so neither is judged. Glyphs may begin up to 6 pixels inside the left
            // margin, so 40 to 46, or end up to 8 inside the right one, so 852 to 860.
            if (rechts >= 0 && bis - y > 10) {
                ++zeilenGeprueft;
                if (ausrichtung == QLatin1String("links"))
                    QVERIFY2(links >= 40 && links <= 46, qPrintable(QString::number(links)));
                else
                    QVERIFY2(rechts <= 900 - 40 && rechts >= 900 - 40 - 8, qPrintable(QString::number(rechts)));
            }
            y = bis + 1;
        }
        // Without this count a verse that did not wrap, or a scan that found no band, would pass.
        QVERIFY(zeilenGeprueft >= 2);
    }

    void referenzMitlernen()
    {
        GoldenerVersWidget w;
        w.resize(800, 450);
        GoldenerVersDarstellung d = darstellung();
        // Green sets the reference apart from the white verse, so gruen counts the reference
        // alone.
        d.referenzFarbe = QStringLiteral("#00FF00");
        w.darstellungSetzen(d);
        w.versSetzen(QStringLiteral("Gott ist Liebe"), QStringLiteral("1. Johannes 4,16"));
        QVERIFY(auswerten(malen(w)).gruen > 50);
        w.referenzMitlernenSetzen(true);
        QCOMPARE(auswerten(malen(w)).gruen, 0);

        // The reference words are expected in the order of seed 0, which is 4294967295 + 1 in
        // unsigned 32-bit arithmetic, so they do not simply share the verse's seed. At stage 2 the
        // three words "1.", "Johannes" and "4,16" give 3 * 2 / 4 = 1.5, so two are hidden.
        w.lernzustandSetzen(2, Lernmodus::Zufaellig, true, 4294967295u);
        const QList<QString> woerter = GoldenerVersLogik::inWoerterZerlegen(QStringLiteral("1. Johannes 4,16"));
        const QList<LernWort> erwartet = GoldenerVersLogik::stufeBerechnen(woerter, 2, Lernmodus::Zufaellig, true, 0);
        QCOMPARE(referenzWoerter(w).size(), erwartet.size());
        for (int i = 0; i < erwartet.size(); ++i)
            QCOMPARE(referenzWoerter(w).at(i).verdeckt, erwartet.at(i).verdeckt);
        QVERIFY(auswerten(malen(w)).gelb > 0);

        w.referenzMitlernenSetzen(false);
        QVERIFY(referenzWoerter(w).isEmpty());
    }

    void zustandBleibtBeiNeuemVers()
    {
        GoldenerVersWidget w;
        // Set before the verse, unlike in the other tests: the new verse must bring the stage from
        // 3 to 0 and leave mode, first letters and seed alone.
        w.lernzustandSetzen(3, Lernmodus::VonVorn, false, 77);
        w.versSetzen(QStringLiteral("Seid fröhlich in Hoffnung"), QStringLiteral("Röm 12,12"));
        QCOMPARE(zustand(w), std::make_tuple(0, Lernmodus::VonVorn, false, 77u));
    }
};

// Widgets need a full GUI application, which the guiless variant would not create.
QTEST_MAIN(TstGoldenerVersSeite)
#include "tst_goldenerversseite.moc"
