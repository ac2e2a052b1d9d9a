/*
 * Checks the drawing helpers by painting into small in-memory images and measuring which pixels
 * changed, or by calling them without a painter and comparing the returned numbers. Most painting
 * cases go the same way: an image with a known background, one call, the painter ended, then
 * `bemalt` reduces the result to a bounding box that is compared with worked-out coordinates.
 * Styles and fonts come from `stil` and `schrift`, so a case changes only the field it is about.
 * The cases share no state, and the table-driven ones take their figures from the `_data` slot of
 * the same name.
 */
#include "design/designsetmaler.h"
#include "design/designsetmalerintern.h"
#include "design/designsets.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace designsetintern;

namespace {

// The smallest rectangle holding every pixel that differs from `grund`.
QRect bemalt(const QImage& bild, QRgb grund = 0)
{
    // A default QRect is null, and uniting it with the first hit gives just that pixel. An image
    // without any differing pixel therefore returns a null rectangle, which the cases for "nothing
    // drawn" rely on.
    QRect kasten;
    for (int y = 0; y < bild.height(); ++y) {
        // Reads whole 32-bit pixels, so the image must have a 32-bit format such as the two used
        // here. `grund` must be the stored value: 0 for a transparent image, but 0xff000000 for
        // black in Format_RGB32, which is what qRgb(0, 0, 0) yields.
        const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (zeile[x] != grund)
                kasten |= QRect(x, y, 1, 1);
        }
    }
    return kasten;
}

QImage leeresBild(int breite = 400, int hoehe = 200)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves its memory uninitialised. Filling with 0 makes each pixel transparent and
    // equal to the default `grund` of `bemalt`, so even opaque black counts as painted.
    bild.fill(0);
    return bild;
}

// Sets only an id and three colours and leaves the rest at the defaults of the style. A case that
// needs an accent shape, logo, margin or shadow changes its own copy.
DesignsetStil stil()
{
    DesignsetStil s;
    s.id = QStringLiteral("probe");
    s.grund = Qt::black;
    s.text = Qt::white;
    s.betont = QColor(0xE8, 0xB6, 0x4A);
    return s;
}

QFont schrift(double groesse = 40)
{
    return Designsets::schrift(stil(), DesignsetSchriftrolle(), groesse, false);
}

} // namespace

class TstDesignsetMaler : public QObject
{
    Q_OBJECT

private slots:
    // The expected values fit the smaller of width / 1920 and height / 1080, with 0.05 as the
    // lower bound. For 1920x1200 the ratios are 1.0 and 1.11, so the width decides; the offset of
    // 10 has no influence. Empty and negative rectangles end at 0.05 instead of at zero or below.
    void einheit_data()
    {
        QTest::addColumn<QRectF>("rechteck");
        QTest::addColumn<double>("einheit");
        QTest::newRow("leer") << QRectF(0, 0, 0, 0) << 0.05;
        QTest::newRow("negativ") << QRectF(0, 0, -100, 50) << 0.05;
        QTest::newRow("uhd") << QRectF(0, 0, 3840, 2160) << 2.0;
        QTest::newRow("1920x1200") << QRectF(10, 10, 1920, 1200) << 1.0;
    }
    void einheit()
    {
        QFETCH(QRectF, rechteck);
        QFETCH(double, einheit);
        QCOMPARE(DesignsetMaler::einheit(rechteck), einheit);
    }

    // The figures are for unit 1. With 0.1 the height margin is 1080 * 0.1 = 108 and the side
    // margin 1920 * 0.1 * 0.9 = 172.8. With 0.05 the same sums give 54 and 86.4, and the lower
    // bounds 70 and 160 apply. With 0.2 the side would be 345.6 and is held at 260, while the
    // height of 216 is not capped.
    void raender_data()
    {
        QTest::addColumn<double>("rand");
        QTest::addColumn<double>("seite");
        QTest::addColumn<double>("hoehe");
        QTest::newRow("0.1") << 0.1 << 172.8 << 108.0;
        QTest::newRow("0.05") << 0.05 << 160.0 << 70.0;
        QTest::newRow("0.2") << 0.2 << 260.0 << 216.0;
    }
    void raender()
    {
        QFETCH(double, rand);
        QFETCH(double, seite);
        QFETCH(double, hoehe);
        DesignsetStil s = stil();
        s.masseRand = rand;
        QCOMPARE(DesignsetMaler::seitenrand(s, 1), seite);
        QCOMPARE(DesignsetMaler::hoehenrand(s, 1), hoehe);
        // The bounds have to grow with the unit too: at unit 2 a margin held at 160 must become
        // 320, not stay at 160.
        QCOMPARE(DesignsetMaler::seitenrand(s, 2), 2 * seite);
        // This call gets a default style, so the figure belongs to the style's defaults and does
        // not change with the row.
        QCOMPARE(DesignsetMaler::mindestschrift(DesignsetStil(), 1), 30.24);
    }

    void grund()
    {
        QImage bild = leeresBild(40, 20);
        QPainter p(&bild);
        DesignsetMaler::grundZeichnen(p, QRectF(10, 5, 20, 10), stil());
        p.end();
        QCOMPARE(bemalt(bild), QRect(10, 5, 20, 10));
        // Opaque black is stored as 0xff000000 and so differs from the transparent surroundings,
        // although both have zero colour channels.
        QCOMPARE(bild.pixel(15, 8), qRgb(0, 0, 0));
    }

    // Two ways to get no line at all: text of blanks only, and a width of 1 in which no letter
    // fits. The result must then be all zero and not marked as shortened, so that a caller adding
    // up heights gets no gap.
    void setzenLeer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("breite");
        QTest::newRow("blank") << "   " << 400.0;
        QTest::newRow("schmal") << "Abend" << 1.0;
    }
    void setzenLeer()
    {
        QFETCH(QString, text);
        QFETCH(double, breite);
        QImage bild = leeresBild();
        QPainter p(&bild);
        const Textsatz satz = setzen(&p, schrift(), text, QPointF(0, 0), breite, 1.2, Qt::white, 500, 0, Qt::AlignLeft);
        p.end();
        QCOMPARE(satz.zeilen, 0);
        QCOMPARE(satz.hoehe, 0.0);
        QCOMPARE(satz.breite, 0.0);
        QVERIFY(!satz.gekuerzt);
        QVERIFY(bemalt(bild).isNull());
    }

    // Covers line breaking, shortening and measuring with `setzen`. A null painter only measures;
    // a limit of 0 lines means no limit, and 1e9 as height does the same for the height. The last
    // argument receives the text of each line as it was set.
    void setzenZeilen()
    {
        const QFont font = schrift(40);
        // The line height is the font size times the factor, but not less than the font's own line
        // spacing. For size 40 and factor 1.5 that is at least 60.
        const double lh = std::max(40 * 1.5, QFontMetricsF(font).lineSpacing());
        QStringList texte;
        Textsatz satz = setzen(nullptr, font, QStringLiteral("A\r\nB"), QPointF(), 1000, 1.5, Qt::white, 1e9, 0,
                               Qt::AlignLeft, &texte);
        QCOMPARE(satz.zeilen, 2);
        QCOMPARE(satz.hoehe, 2 * lh);
        // The pair \r\n counts as one break, not two, and leaves a single blank at the end of the
        // line it closes.
        QCOMPARE(texte, (QStringList{"A ", "B"}));

        QImage bild = leeresBild(1000, 400);
        QPainter p(&bild);
        satz = setzen(&p, font, QStringLiteral("eins\nzwei\ndrei\nvier\nfünf"), QPointF(10, 20), 1000, 1.5,
                      Qt::white, 1e9, 2, Qt::AlignLeft, &texte);
        p.end();
        QCOMPARE(satz.zeilen, 2);
        QVERIFY(satz.gekuerzt);
        // The list still held two entries from the call before, so a size of 2 also shows that
        // `setzen` replaces its content instead of appending.
        QCOMPARE(texte.size(), 2);
        QCOMPARE(texte.at(0), QStringLiteral("eins "));
        // The last permitted line takes in the whole remaining text, with breaks turned into
        // blanks, and ends in an ellipsis. The ellipsis is added even though the joined text would
        // fit the width, because lines were lost.
        QCOMPARE(texte.at(1), QStringLiteral("zwei drei vier fünf \u2026"));
        QCOMPARE(satz.breite, QFontMetricsF(font).horizontalAdvance(texte.at(1)));
        const QRect kasten = bemalt(bild);
        QVERIFY(kasten.top() >= 20 && kasten.bottom() <= 20 + 2 * lh);
        QVERIFY(kasten.left() >= 10);

        // Too little height still keeps and draws one line.
        bild = leeresBild(1000, 400);
        p.begin(&bild);
        satz = setzen(&p, font, QStringLiteral("eins zwei"), QPointF(0, 0), 120, 1.5, Qt::white, 5, 0,
                      Qt::AlignLeft, &texte);
        p.end();
        QCOMPARE(satz.zeilen, 1);
        QVERIFY(satz.gekuerzt);
        QVERIFY(texte.at(0).endsWith(QChar(0x2026)));
        QVERIFY(satz.breite <= 120);
        QVERIFY(!bemalt(bild).isNull());

        // A word longer than the line breaks inside the word.
        satz = setzen(nullptr, font, QString(40, QLatin1Char('W')), QPointF(), 200, 1.0, Qt::white, 1e9, 0,
                      Qt::AlignLeft);
        QVERIFY(satz.zeilen > 1);
        QVERIFY(satz.breite <= 200);
    }

    // The calls are qualified because this slot has the same name and would hide the free
    // function. The right-aligned text must end at x = 500, and a text too wide for 100 must be
    // cut to that width. The pixel checks leave a little room for smoothed glyph edges.
    void zeile()
    {
        const QFont font = schrift(30);
        QImage bild = leeresBild(600, 100);
        QPainter p(&bild);
        const double w = designsetintern::zeile(p, font, QStringLiteral("Abend"), QPointF(0, 50), 500, Qt::white,
                                                Qt::AlignRight);
        p.end();
        QCOMPARE(w, QFontMetricsF(font).horizontalAdvance(QStringLiteral("Abend")));
        const QRect kasten = bemalt(bild);
        QVERIFY(kasten.left() >= 500 - w - 1 && kasten.right() <= 501);

        bild = leeresBild(600, 100);
        p.begin(&bild);
        const double kurz = designsetintern::zeile(p, font, QStringLiteral("Ein sehr langer Abendtext"), QPointF(0, 50),
                                                   100, Qt::white, Qt::AlignLeft);
        p.end();
        QVERIFY(kurz <= 100);
        QVERIFY(bemalt(bild).right() <= 101);
    }

    // The size arguments are the lower and then the upper bound. When nothing fits, the lower
    // bound is the answer, but the upper bound wins if it is smaller: 40 and 20 give 20. The
    // result does not fall below 1, as 0.5 and 0.2 show.
    void passendeGroesse()
    {
        const DesignsetStil s = stil();
        const DesignsetSchriftrolle rolle;
        QCOMPARE(designsetintern::passendeGroesse(s, rolle, false, "Abend", 10, 10, 1.2, 40, 20, 0), 20.0);
        QCOMPARE(designsetintern::passendeGroesse(s, rolle, false, "Abend", 10, 10, 1.2, 0.5, 0.2, 0), 1.0);
        QCOMPARE(designsetintern::passendeGroesse(s, rolle, false, "Abend", 2000, 2000, 1.2, 10, 80, 0), 80.0);

        const QString text = QStringLiteral("Gemeindeabend mit Gästen im großen Saal");
        const double groesse = designsetintern::passendeGroesse(s, rolle, false, text, 600, 200, 1.2, 10, 300, 2);
        QVERIFY(groesse > 10 && groesse < 300);
        QCOMPARE(groesse, std::floor(groesse));
        // Measures without limits on height or line count, so that `setzen` reports the real need
        // instead of a shortened text. The found size must pass and the next whole size must fail,
        // which proves it is the largest whole size that fits.
        auto passt = [&](double g) {
            const Textsatz satz = setzen(nullptr, Designsets::schrift(s, rolle, g, false), text, QPointF(), 600, 1.2,
                                         Qt::white, 1e9, 0, Qt::AlignLeft);
            return satz.hoehe <= 200.5 && satz.zeilen <= 2;
        };
        QVERIFY(passt(groesse));
        QVERIFY(!passt(groesse + 1));
    }

    // The box is the shape drawn from (10, 10), and its height must equal the returned value.
    // Unknown names fall back to the bar, and names are case-sensitive, so "Raute" gives a bar as
    // well. At unit 0.25 the line would be 0.5 high and is raised to 1.
    void akzent_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<double>("einheit");
        QTest::addColumn<QRect>("kasten");
        QTest::addColumn<double>("hoehe");
        QTest::newRow("balken") << "balken" << 1.0 << QRect(10, 10, 112, 8) << 8.0;
        QTest::newRow("Raute") << "Raute" << 1.0 << QRect(10, 10, 112, 8) << 8.0;
        QTest::newRow("fremd") << "welle" << 2.0 << QRect(10, 10, 224, 16) << 16.0;
        QTest::newRow("pille") << "pille" << 1.0 << QRect(10, 10, 64, 14) << 14.0;
        QTest::newRow("linie") << "linie" << 1.0 << QRect(10, 10, 160, 2) << 2.0;
        QTest::newRow("linie duenn") << "linie" << 0.25 << QRect(10, 10, 40, 1) << 1.0;
        QTest::newRow("raute") << "raute" << 1.0 << QRect(10, 10, 174, 18) << 18.0;
    }
    void akzent()
    {
        QFETCH(QString, form);
        QFETCH(double, einheit);
        QFETCH(QRect, kasten);
        QFETCH(double, hoehe);
        DesignsetStil s = stil();
        s.akzentform = form;
        QImage bild = leeresBild(500, 100);
        QPainter p(&bild);
        const QTransform vorher = p.transform();
        QCOMPARE(DesignsetMaler::akzentZeichnen(p, QPointF(10, 10), einheit, s, false), hoehe);
        // Pen and transform must be as they were before the call, since the caller goes on drawing
        // with the same painter.
        QCOMPARE(p.pen().style(), Qt::SolidLine);
        QCOMPARE(p.transform(), vorher);
        p.end();
        QCOMPARE(bemalt(bild), kasten);

        bild = leeresBild(500, 100);
        p.begin(&bild);
        DesignsetMaler::akzentZeichnen(p, QPointF(250, 10), einheit, s, true);
        p.end();
        // With centring on, x is the middle of the shape. For the bar of width 112 the box moves
        // from 10 to 10 + 240 - 56 = 194, and 194 + 56 is the 250 passed in.
        QCOMPARE(bemalt(bild), kasten.translated(240 - kasten.width() / 2, 0));
    }

    // The bounding box in `akzent` cannot tell a diamond from a filled rectangle, so this looks at
    // single pixels. The shape is 174 by 18, which puts its middle at column 87 and row 9.
    void rauteMitte()
    {
        DesignsetStil s = stil();
        s.akzentform = QStringLiteral("raute");
        QImage bild = leeresBild(300, 100);
        QPainter p(&bild);
        DesignsetMaler::akzentZeichnen(p, QPointF(0, 0), 1, s, false);
        p.end();
        // Bars at the middle line, the gaps empty, the diamond reaching full height.
        QVERIFY(bild.pixel(30, 9) != 0);
        QVERIFY(bild.pixel(30, 3) == 0);
        QVERIFY(bild.pixel(70, 9) == 0);
        QVERIFY(bild.pixel(87, 2) != 0);
        QVERIFY(bild.pixel(87, 16) != 0);
        QVERIFY(bild.pixel(140, 9) != 0);
    }

    void logo()
    {
        QTemporaryDir ordner;
        QImage vorlage(400, 100, QImage::Format_RGB32);
        vorlage.fill(Qt::red);
        const QString pfad = ordner.filePath("logo.png");
        QVERIFY(vorlage.save(pfad));
        DesignsetStil s = stil();
        s.logoPfad = pfad;

        QImage bild(1920, 1080, QImage::Format_RGB32);
        bild.fill(Qt::black);
        QPainter p(&bild);
        DesignsetMaler::logoZeichnen(p, QRectF(0, 0, 1920, 1080), s);
        p.end();
        const QRect kasten = bemalt(bild, qRgb(0, 0, 0));
        // 256 x 64, right edge at 1920 - 86.4, bottom 48 above the edge.
        QCOMPARE(kasten.top(), 1080 - 48 - 64);
        QCOMPARE(kasten.bottom(), 1080 - 48 - 1);
        QVERIFY(qAbs(kasten.right() + 1 - 1833.6) < 1.0);
        QVERIFY(qAbs(kasten.width() - 256) <= 1);
        QCOMPARE(bild.pixel(1700, 1000), qRgb(255, 0, 0));

        // No path, a missing file and a folder in place of a file must each leave the picture
        // untouched.
        for (const QString& falsch : {QString(), ordner.filePath("fehlt.png"), ordner.path()}) {
            s.logoPfad = falsch;
            bild.fill(Qt::black);
            p.begin(&bild);
            DesignsetMaler::logoZeichnen(p, QRectF(0, 0, 1920, 1080), s);
            p.end();
            QVERIFY(bemalt(bild, qRgb(0, 0, 0)).isNull());
        }
    }

    void schatten()
    {
        DesignsetStil s = stil();
        QImage bild = leeresBild(300, 200);
        QPainter p(&bild);
        p.setBrush(Qt::green);
        schattenZeichnen(p, QRectF(50, 50, 100, 60), 8, 1, s);
        QCOMPARE(p.brush().color(), QColor(Qt::green));
        p.end();
        QVERIFY(bemalt(bild).isNull());

        s.schatten = true;
        p.begin(&bild);
        p.setBrush(Qt::green);
        schattenZeichnen(p, QRectF(50, 50, 100, 60), 8, 1, s);
        QCOMPARE(p.brush().color(), QColor(Qt::green));
        p.end();
        const QRect kasten = bemalt(bild);
        // Reaches 9 units beyond the box, 8 units lower.
        QCOMPARE(kasten, QRect(41, 49, 118, 78));
        // The shadow must fade outwards: the middle is denser than a point one pixel inside the
        // left edge.
        QVERIFY(qAlpha(bild.pixel(100, 80)) > qAlpha(bild.pixel(42, 80)));
    }
};

int main(int argc, char** argv)
{
    // Painting into images needs the GUI application, never widgets.
    QGuiApplication app(argc, argv);
    TstDesignsetMaler test;
    // The result of qExec is the number of failed checks, so the process ends with a non-zero code
    // when something fails.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designsetmaler.moc"
