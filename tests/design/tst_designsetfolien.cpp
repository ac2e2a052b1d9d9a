/*
 * Paints slides into in-memory images through the DesignsetMaler functions and judges them by
 * where pixels of a given colour lie, not by stored reference pictures. stil() gives the elements
 * colours that can be told apart, malen() runs one painter function on an image and returns its
 * result, and wo() with a colour test such as rot or blau yields the bounding box of one element.
 * The checks hold that box against the slide's measures, mostly at 1920 x 1080, and the result
 * against the expected cut. The slots keep no state in the class, so each can run alone.
 */
#include "design/designsetmaler.h"
#include "design/designsets.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The measured widths and heights depend on the typeface, so it is read from fixed paths instead
// of being left to the system's choice.
const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString dejavuFett = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

// The default style with plain colours that tell the elements apart.
DesignsetStil stil()
{
    DesignsetStil s;
    s.id = QStringLiteral("probe");
    s.grund = Qt::black;
    s.flaeche = QColor(0x20, 0x20, 0x20);
    s.text = Qt::white;
    s.text2 = Qt::red;
    s.text3 = Qt::green;
    s.betont = Qt::blue;
    s.warnung = Qt::yellow;
    DesignsetSchriftrolle rolle;
    rolle.familie = QStringLiteral("DejaVu Sans");
    s.schriftTitel = s.schriftText = s.schriftZahl = s.schriftEinheit = s.schriftDatumZeit = rolle;
    // Both entries carry the same family name and are told apart by their ranges, 100 to 500 for
    // the regular file and 600 to 900 for the bold one, which do not overlap.
    DesignsetSchriftdatei normal{QStringLiteral("DejaVu Sans"), 100, 500, false, dejavu};
    DesignsetSchriftdatei fett{QStringLiteral("DejaVu Sans"), 600, 900, false, dejavuFett};
    s.schriftdateien = {normal, fett};
    // Has to follow the assignment of the file list, which is what it loads from. Since stil()
    // builds a fresh style on each call, loading repeats for the same two files within one run.
    Designsets::schriftenLaden(s);
    return s;
}

QImage bild(int breite = 1920, int hoehe = 1080)
{
    // Untouched pixels keep alpha 0 and read as black, so none of rot, blau and hell counts them,
    // and a test for alpha above 0 finds exactly what was painted.
    QImage b(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    return b;
}

// Daten is deduced from the data and from the function pointer alike, so both must name the same
// type. The slide fills the whole image, and the painter is ended before the caller reads pixels.
template<typename Daten>
DesignMalErgebnis malen(QImage& b, const DesignsetStil& s, const Daten& daten,
                        DesignMalErgebnis (*maler)(QPainter&, const QRectF&, const DesignsetStil&, const Daten&))
{
    QPainter p(&b);
    const DesignMalErgebnis e = maler(p, QRectF(b.rect()), s, daten);
    p.end();
    return e;
}

// The smallest rectangle of pixels for which `treffer` holds.
QRect wo(const QImage& b, const std::function<bool(QColor)>& treffer)
{
    // Starts as a null rectangle, which a union ignores, so no hit at all returns a null one that
    // callers test with isNull(). Hits at (3, 5) and (10, 7) give left 3, top 5, right 10 and
    // bottom 7, a width of 8.
    QRect kasten;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (treffer(b.pixelColor(x, y)))
                kasten |= QRect(x, y, 1, 1);
        }
    }
    return kasten;
}

// Finds text2. The limit of 60 also takes in soft glyph edges: red at a quarter coverage on black
// is about 64. White edges have equal channels and fail the green and blue limits.
bool rot(QColor c)
{
    return c.red() > 60 && c.green() < 30 && c.blue() < 30;
}
// Finds the accent colour. A pixel counts from roughly half coverage on black, about 128, so faint
// edges stay out of the box.
bool blau(QColor c)
{
    return c.blue() > 120 && c.red() < 40 && c.green() < 40;
}
// Finds the white main text including its grey edges. The card surface with 32 in each channel
// stays below the limit.
bool hell(QColor c)
{
    return c.red() > 60 && c.green() > 60 && c.blue() > 60;
}

// Joins words of 20 letters whose last digit runs from 0 to 9 and starts over. langerText(12) ends
// in "Gemeindeversammlung0 Gemeindeversammlung1". Such long words leave ragged line ends, which is
// why the width checks allow some slack.
QString langerText(int woerter)
{
    QStringList teile;
    for (int i = 0; i < woerter; ++i)
        teile << QStringLiteral("Gemeindeversammlung%1").arg(i % 10);
    return teile.join(QLatin1Char(' '));
}

// Each number is the row count of one group: {4, 3, 3} gives three headings and ten rows, {0, 0}
// two headings without rows, and {} no group at all. The text for exactly one further appointment
// stays unset; listeKuerzt fills it in.
DesignTerminliste liste(const QList<int>& gruppen)
{
    DesignTerminliste l;
    l.titel = QStringLiteral("Nächste Termine");
    l.leerText = QStringLiteral("Keine anstehenden Termine");
    l.weitereTermineText = QStringLiteral("+ %1 weitere Termine");
    for (int g = 0; g < gruppen.size(); ++g) {
        DesignTerminGruppe gruppe;
        gruppe.ueberschrift = QStringLiteral("Sonntag %1").arg(g);
        for (int i = 0; i < gruppen.at(g); ++i)
            gruppe.zeilen.append({QStringLiteral("10:00"), QStringLiteral("Gottesdienst"), QStringLiteral("Saal")});
        l.gruppen.append(gruppe);
    }
    return l;
}

} // namespace

class TstDesignsetFolien : public QObject
{
    Q_OBJECT

private slots:
    // A skip raised here applies to the whole class, so no slot runs with a substitute font and
    // fails on its measures.
    void initTestCase()
    {
        if (!QFile::exists(dejavu) || !QFile::exists(dejavuFett))
            QSKIP("DejaVu fonts not installed");
    }

    // Without a title the body takes the bright main colour and a column of 1440 from x = 172.8,
    // so it is looked up with hell. Under a title it is painted in text2 and looked up with rot,
    // in a column of 1320. The lower bounds on the width prove that the column is really used.
    void vermeldungSpalte()
    {
        QImage b = bild();
        DesignVermeldung ohneTitel{QString(), langerText(60)};
        malen(b, stil(), ohneTitel, &DesignsetMaler::vermeldung);
        const QRect text = wo(b, hell);
        QVERIFY(text.left() >= 172);
        QVERIFY(text.left() <= 180);
        QVERIFY(text.right() <= 172.8 + 1440);
        QVERIFY(text.right() > 172.8 + 1300);

        QImage b2 = bild();
        // A body that fits keeps to its narrower column.
        DesignVermeldung mitTitel{QStringLiteral("Hinweis"), langerText(30)};
        malen(b2, stil(), mitTitel, &DesignsetMaler::vermeldung);
        const QRect koerper = wo(b2, rot);
        QVERIFY(koerper.left() >= 172);
        QVERIFY(koerper.width() <= 1321);
        QVERIFY(koerper.width() > 1200);
    }

    // Titles of blanks only are used on purpose. Cutting an announcement sets gekuerzt but leaves
    // weitere at 0, since that number counts list rows left out. Both calls paint on one image,
    // which is fine because only the results are read.
    void vermeldungGekuerzt()
    {
        QImage b = bild();
        const DesignMalErgebnis kurz = malen(b, stil(), DesignVermeldung{QStringLiteral("  "), QStringLiteral("Kurz")},
                                             &DesignsetMaler::vermeldung);
        QVERIFY(!kurz.gekuerzt);
        const DesignMalErgebnis lang =
            malen(b, stil(), DesignVermeldung{QStringLiteral(" "), langerText(900)}, &DesignsetMaler::vermeldung);
        QVERIFY(lang.gekuerzt);
        QCOMPARE(lang.weitere, 0);
    }

    // The announcement of a parish evening in the sample set's measures: a
    // title and a long registration text with telephone and e-mail.
    void vermeldungBleibtImBild_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        const QString anmeldung = QStringLiteral(
            "Für die Gemeindefreizeit vom 12. bis 14. Juni im Haus Sonnenblick sind noch Plätze frei. "
            "Eingeladen sind Familien, Alleinstehende und Senioren; für Kinder gibt es ein eigenes Programm.\n"
            "Anmeldungen nehmen Familie Müller-Lüdenscheidt und das Pfarrbüro entgegen, "
            "Telefon 08031 123456, E-Mail freizeit@gemeinde-beispiel.de.\n"
            "Bitte meldet euch bis zum 15. Mai an, damit wir die Zimmer verbindlich buchen können.");
        QTest::newRow("mit Titel") << QStringLiteral("Anmeldung zur Gemeindefreizeit") << anmeldung;
        QTest::newRow("ohne Titel") << QString() << anmeldung;
        QTest::newRow("langer Titel") << QStringLiteral("Ökumenischer Gebetsabend für die Einheit der Christen im "
                                                        "Dekanat Rosenheim-Aising mit anschließendem Beisammensein")
                                      << anmeldung;
        // The last two rows go beyond what wrapping at blanks can solve: 900 long words have to be
        // cut, and 300 letters without a blank offer no place to break a line.
        QTest::newRow("viel zu lang") << QStringLiteral("Hinweis") << langerText(900);
        QTest::newRow("ein langes Wort") << QStringLiteral("Hinweis") << QString(300, QLatin1Char('W'));
    }

    void vermeldungBleibtImBild()
    {
        QFETCH(QString, titel);
        QFETCH(QString, text);
        DesignsetStil s = stil();
        s.masseRand = 0.1;
        s.masseMindestschrift = 0.03;
        // The image is 240 pixels wider and higher than the slide, so paint running over the right
        // or lower edge lands on visible pixels. On an image of the slide's own size it would be
        // clipped and go unnoticed.
        QImage b = bild(1920 + 240, 1080 + 240);
        QPainter p(&b);
        const DesignMalErgebnis e = DesignsetMaler::vermeldung(p, QRectF(0, 0, 1920, 1080), s, DesignVermeldung{titel, text});
        p.end();
        const QRect gemalt = wo(b, [](QColor c) { return c.alpha() > 0; });
        // A null rectangle is contained in nothing, so a slide on which no pixel was painted fails
        // here as well.
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(gemalt),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(gemalt.x()).arg(gemalt.y()).arg(gemalt.width()).arg(gemalt.height())));
        // Holds in both directions: a cut must report how much is lacking, and a text shown whole
        // must report 0.
        QCOMPARE(e.gekuerzt, e.fehlend > 0);
    }

    void vermeldungNutztDenPlatzVorDemKuerzen()
    {
        DesignsetStil s = stil();
        s.masseRand = 0.1;
        s.masseMindestschrift = 0.03;
        const QString titel = QStringLiteral("Anmeldung zur Gemeindefreizeit im Sommer");
        // Short words, so that a wider column takes more of them per line.
        auto text = [](int woerter) {
            QStringList teile;
            for (int i = 0; i < woerter; ++i)
                teile << QStringLiteral("Tag%1").arg(i % 10);
            return teile.join(QLatin1Char(' '));
        };
        // The longest text that still shows whole reaches past the narrower
        // body column of a short text: it took the whole width first.
        int woerter = 40;
        DesignMalErgebnis e;
        // Each pass paints one word more than the counter, so at the first cut the counter holds
        // the longest text that fits. If 96 words are the first to be cut, the loop stops at 95.
        // Reaching 600 without a cut leaves e.gekuerzt false and fails the next check.
        for (; woerter < 600; ++woerter) {
            QImage b = bild();
            e = malen(b, s, DesignVermeldung{titel, text(woerter + 1)}, &DesignsetMaler::vermeldung);
            if (e.gekuerzt)
                break;
        }
        QVERIFY(e.gekuerzt);
        QVERIFY(e.fehlend > 0);
        QImage ganz = bild();
        QVERIFY(!malen(ganz, s, DesignVermeldung{titel, text(woerter)}, &DesignsetMaler::vermeldung).gekuerzt);
        // The narrow column ends at 172.8 + 1320 = 1492.8. Red to the right of that means the body
        // was widened before anything was cut.
        QVERIFY(wo(ganz, rot).right() > 172.8 + 1320);

        // What is cut still fills the slide down to its lower margin.
        QImage gekuerzt = bild();
        malen(gekuerzt, s, DesignVermeldung{titel, text(woerter + 40)}, &DesignsetMaler::vermeldung);
        const QRect koerper = wo(gekuerzt, rot);
        // The margin is 0.1 x 1080 = 108 and the smallest type 0.03 x 1080 = 32.4. Two lines of
        // 1.45 x 32.4 are 93.96, so the body has to reach below y = 878.
        QVERIFY2(koerper.bottom() > 1080 - 108 - 2 * 1.45 * 32.4, qPrintable(QString::number(koerper.bottom())));
    }

    // The radius is a share of the slide's height. At 1080 the two rows lie just below and exactly
    // on the border of 8, where the card changes from an outline to a filled surface.
    void terminKarte_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("gefuellt");
        QTest::newRow("k 7.9") << 7.9 / 1080 << false;
        QTest::newRow("k 8") << 8.0 / 1080 << true;
    }

    void terminKarte()
    {
        QFETCH(double, radius);
        QFETCH(bool, gefuellt);
        DesignsetStil s = stil();
        s.masseRadius = radius;
        QImage b = bild();
        const DesignTermin t{QStringLiteral("Samstag"), QStringLiteral("14"), QStringLiteral("November"),
                             QStringLiteral("Jugendgottesdienst"), {}, QString()};
        malen(b, s, t, &DesignsetMaler::termin);
        // The card lies left from x = 172.8 to 532.8; its inside tells the forms apart.
        const QRect karte = wo(b, blau);
        QVERIFY(karte.left() >= 171 && karte.right() <= 534);
        // Half of the card's width of 360 past x = 172.8 is 352.8. The probe at mid-height must
        // hit no glyph, because the inside is compared with the exact colour.
        const int mitteX = 352;
        QColor innen = b.pixelColor(mitteX, 540);
        if (gefuellt) {
            QCOMPARE(innen, s.flaeche);
            // The band: 16 units of the accent colour along the top edge.
            const int oben = karte.top();
            // Row 8 lies in the middle of the band. Row 18 leaves two pixels for an edge that
            // falls between pixel rows.
            QVERIFY(blau(b.pixelColor(mitteX, oben + 8)));
            QVERIFY(!blau(b.pixelColor(mitteX, oben + 18)));
        } else {
            QCOMPARE(innen, s.grund);
            const int oben = karte.top();
            // The outline has blue in its very first row, but six rows further down the stroke
            // must be over.
            QVERIFY(blau(b.pixelColor(mitteX, oben)));
            QVERIFY(!blau(b.pixelColor(mitteX, oben + 6)));
        }
    }

    void terminDetails()
    {
        DesignsetStil s = stil();
        // A radius of 0 selects the outlined card, whose blue stroke stays left of x = 532.8 and
        // out of the area searched for the dot.
        s.masseRadius = 0.0;
        DesignTermin t{QStringLiteral("Samstag"), QStringLiteral("14"), QStringLiteral("November"),
                       QStringLiteral("Abend"), {QStringLiteral("19:00"), QStringLiteral("Saal")}, QString()};
        QImage b = bild();
        QVERIFY(!malen(b, s, t, &DesignsetMaler::termin).gekuerzt);

        // A first detail wider than the column is shortened on a row of its
        // own; the details after it start the next row, so the only dot is
        // the one between them, near the column's start.
        t.details = {langerText(20), QStringLiteral("Saal"), QStringLiteral("Eintritt frei")};
        QImage b2 = bild();
        QVERIFY(malen(b2, s, t, &DesignsetMaler::termin).gekuerzt);
        // Left margin, card width and gap add up to 628.8, the start of the text column. Cropping
        // from 629 keeps the card out, so the blue that remains is the dot between details.
        const double xT = 172.8 + 360 + 96;
        QImage rechts = b2.copy(int(xT) + 1, 0, b2.width() - int(xT) - 1, b2.height());
        const QRect punkt = wo(rechts, blau);
        QVERIFY(!punkt.isNull());
        // The box spans all blue in the crop, so a second dot elsewhere in the row would make it
        // wider than 14.
        QVERIFY(punkt.width() <= 14);
        QVERIFY(punkt.left() + int(xT) < 960);
    }

    void terminNutztDieFreieHoehe()
    {
        // A title of three lines and a long place after the time: the title
        // takes a third line, the place a row of its own, nothing is cut.
        DesignsetStil s = stil();
        s.masseRadius = 0.0;
        const DesignTermin t{QStringLiteral("Samstag"), QStringLiteral("14"), QStringLiteral("November"),
                             QStringLiteral("Adventskonzert mit Kantorei und Posaunenchor, danach Punsch und "
                                            "Lebkuchen im Hof vor der Kirche am Marktplatz."),
                             {QStringLiteral("19:30 \u2013 21:00"),
                              QStringLiteral("Gemeindesaal im Untergeschoss des Gemeindezentrums")},
                             QString()};
        QImage b = bild();
        QVERIFY(!malen(b, s, t, &DesignsetMaler::termin).gekuerzt);
        const int xT = int(172.8 + 360 + 96) + 1;
        const QImage rechts = b.copy(xT, 0, b.width() - xT, b.height());
        // The title's white lines and the details' red rows.
        const QRect titel = wo(rechts, [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; });
        const QRect details = wo(rechts, rot);
        // One step between title lines is 1.06 x 56 = 59.36. Two lines cover one step and one
        // glyph height, which stays below 118.72, so only a third line passes. In the same way
        // details taller than one row of 1.25 x 46 = 57.5 need a second row.
        QVERIFY2(titel.height() > 2 * 1.06 * 56, qPrintable(QString::number(titel.height())));
        QVERIFY2(details.height() > 1.25 * 46, qPrintable(QString::number(details.height())));
        QVERIFY(details.top() > titel.bottom());
        QVERIFY(details.bottom() < 1080);
    }

    // Only the place in the middle of three rows is long, so its extra line pushes the third row
    // down and shows in the height between the first and the last place.
    void listeBrichtOrtUndTitelUm()
    {
        DesignTerminliste l = liste({3});
        l.gruppen[0].zeilen[1].ort = QStringLiteral("Gemeindesaal im Untergeschoss des Gemeindezentrums");
        QImage b = bild();
        const DesignMalErgebnis e = malen(b, stil(), l, &DesignsetMaler::terminliste);
        QCOMPARE(e.weitere, 0);
        // The long place takes two lines in the right third instead of being
        // shortened; the short places stay on one line each.
        const QRect orte = wo(b.copy(1920 - 600, 0, 600, 1080), [](QColor c) { return c.green() > 60 && c.red() < 30; });
        QFont f = Designsets::schrift(stil(), stil().schriftText, 36, false);
        const double zeile = QFontMetricsF(f).lineSpacing();
        QVERIFY(!orte.isNull());
        QVERIFY(orte.right() <= 1920 - 172);
        // Three rows of about 110 px and a second line of the middle place.
        QVERIFY2(orte.height() > 2 * (1.25 * 46 + 32) + zeile, qPrintable(QString::number(orte.height())));
    }

    // Ten of 30 rows fit under one heading, leaving 20. With {4, 3, 3} the two extra headings cost
    // room, so nine of ten fit. For exactly one left out the singular text is used, and if that is
    // empty the plural pattern is filled with 1.
    void listeKuerzt_data()
    {
        QTest::addColumn<QList<int>>("gruppen");
        QTest::addColumn<QString>("einer");
        QTest::addColumn<int>("weitere");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("30 rows") << QList<int>{30} << QStringLiteral("+ ein weiterer Termin") << 20
                                 << QStringLiteral("+ 20 weitere Termine");
        QTest::newRow("one left out") << QList<int>{4, 3, 3} << QStringLiteral("+ ein weiterer Termin") << 1
                                      << QStringLiteral("+ ein weiterer Termin");
        QTest::newRow("one, no text") << QList<int>{4, 3, 3} << QString() << 1 << QStringLiteral("+ 1 weitere Termine");
        QTest::newRow("fits") << QList<int>{3, 2} << QString() << 0 << QString();
    }

    void listeKuerzt()
    {
        QFETCH(QList<int>, gruppen);
        QFETCH(QString, einer);
        QFETCH(int, weitere);
        QFETCH(QString, zeile);
        DesignTerminliste l = liste(gruppen);
        l.einWeitererTerminText = einer;
        QImage b = bild();
        const DesignMalErgebnis e = malen(b, stil(), l, &DesignsetMaler::terminliste);
        QCOMPARE(e.weitere, weitere);
        QCOMPARE(e.gekuerzt, weitere > 0);
        // The line of further appointments is the lowest green text; only
        // places share the colour, and they end at the right margin.
        const QRect links = wo(b.copy(0, 0, 900, 1080), [](QColor c) { return c.green() > 60 && c.red() < 30; });
        if (zeile.isEmpty()) {
            QVERIFY(links.isNull());
        } else {
            QVERIFY(!links.isNull());
            // Its width matches the expected text at the list's scale.
            QFont f = Designsets::schrift(stil(), stil().schriftText, std::max(30 * 0.7, 30.24), false);
            const double erwartet = QFontMetricsF(f).horizontalAdvance(zeile);
            QVERIFY2(std::abs(links.width() - erwartet) < 6,
                     qPrintable(QStringLiteral("%1 vs %2").arg(links.width()).arg(erwartet)));
        }
    }

    // A list without groups and a list whose groups have no rows are different cases. The first
    // shows the accent and the empty text but no logo; the second shows the logo and no empty
    // text.
    void listeOhneGruppen()
    {
        QTemporaryDir ordner;
        QImage logo(200, 100, QImage::Format_ARGB32);
        // No colour in stil() is magenta, and its high red keeps it out of blau, so a hit can only
        // come from the logo.
        logo.fill(Qt::magenta);
        const QString logoPfad = ordner.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(logoPfad));
        DesignsetStil s = stil();
        s.logoPfad = logoPfad;
        auto magenta = [](QColor c) { return c.red() > 200 && c.blue() > 200 && c.green() < 40; };

        QImage leer = bild();
        malen(leer, s, liste({}), &DesignsetMaler::terminliste);
        QVERIFY(wo(leer, magenta).isNull());
        QVERIFY(!wo(leer, blau).isNull());                                             // accent
        QVERIFY(!wo(leer, [](QColor c) { return c.green() > 60 && c.red() < 30; }).isNull()); // empty text

        QImage leereGruppen = bild();
        malen(leereGruppen, s, liste({0, 0}), &DesignsetMaler::terminliste);
        QVERIFY(!wo(leereGruppen, magenta).isNull());
        QVERIFY(wo(leereGruppen, [](QColor c) { return c.green() > 60 && c.red() < 30; }).isNull());
    }

    // A negative value means no ring, 0 an empty track, and values above 1 are limited to the full
    // ring.
    void countdownFortschritt_data()
    {
        QTest::addColumn<double>("fortschritt");
        QTest::addColumn<int>("erwartet"); // 0 ground, 1 track, 2 progress
        QTest::newRow("-1") << -1.0 << 0;
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("1.5") << 1.5 << 2;
    }

    void countdownFortschritt()
    {
        QFETCH(double, fortschritt);
        QFETCH(int, erwartet);
        DesignCountdown c;
        c.zeit = QStringLiteral("04:59");
        c.fortschritt = fortschritt;
        QImage b = bild();
        malen(b, stil(), c, &DesignsetMaler::countdown);
        // Ring of 680 around the centre, 14 wide: the top of the stroke at
        // y = 207, the left at x = 627.
        for (const QPoint punkt : {QPoint(960, 207), QPoint(627, 540), QPoint(1293, 540), QPoint(960, 873)}) {
            // The points lie 333 from the centre, half of 680 less half the stroke, one on each
            // side. A progress of 1.5 must therefore colour the whole circle, not just the half
            // beyond one turn.
            const QColor farbe = b.pixelColor(punkt);
            // Without a ring the number grows large; only above and below it is ground.
            if (erwartet == 0 && punkt.x() != 960)
                continue;
            if (erwartet == 0)
                QCOMPARE(farbe, QColor(Qt::black));
            else if (erwartet == 1)
                QVERIFY(farbe != QColor(Qt::black) && !blau(farbe) && farbe.red() < 60);
            else
                QVERIFY(blau(farbe));
        }
    }

    // On a slide this narrow the width limits the number, not the height: it may take 0.8 x 300 =
    // 240 pixels, plus 2 for soft edges.
    void countdownSchmal()
    {
        DesignCountdown c;
        c.zeit = QStringLiteral("-88:88");
        DesignsetStil s = stil();
        QImage b = bild(300, 1080);
        malen(b, s, c, &DesignsetMaler::countdown);
        const QRect zahl = wo(b, hell);
        QVERIFY(!zahl.isNull());
        QVERIFY(zahl.width() <= 0.8 * 300 + 2);
    }

    // Calls the painter functions directly instead of through malen(), because the painter has to
    // outlive them for its pen and opacity to be read. The default-built data also takes both
    // functions through empty texts.
    void zustandBleibt()
    {
        QImage b = bild(640, 360);
        QPainter p(&b);
        p.setPen(Qt::cyan);
        p.setOpacity(0.5);
        DesignsetMaler::termin(p, QRectF(b.rect()), stil(), DesignTermin());
        DesignsetMaler::countdown(p, QRectF(b.rect()), stil(), DesignCountdown());
        QCOMPARE(p.pen().color(), QColor(Qt::cyan));
        QCOMPARE(p.opacity(), 0.5);
    }
};

// Fonts and painting need a GUI application object, which this macro creates. The include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstDesignsetFolien)
#include "tst_designsetfolien.moc"
