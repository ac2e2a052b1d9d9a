/*
 * Drives a real DisplayWindow through verse, song and announcement slides and reads the result
 * back from its labels, style sheets, timer and grabbed pixels. PruefAnzeige opens the way to the
 * window's named parts, and small builders make the slide data. Font sizes are checked against a
 * second calculation or from both sides: the size found must fit and the next one must not. That
 * only works because window, measuring code and application share one font family, which is
 * checked for before the tests run. Where window geometry matters, a test first brings the window
 * to a known size and only then shows a slide. The last group checks line breaking and dash
 * binding on plain strings and text layouts, without a window.
 */
#include "output/displaywindow.h"

#include "app/strichbindung.h"
#include "output/bibelfolienmaler.h"
#include "output/liedfolienmaler.h"
#include "output/textfolienmass.h"
#include "output/uebergangsoverlay.h"

#include "design/designsetseite.h"

#include "anzeigetestmittel.h"
#include "support/exifdrehung.h"
#include "support/testuhr.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace Anzeigetest;

namespace {

// Window settings, test measurements and expected style sheets all use this name. A different
// family in one of these places would compare sizes of two different fonts.
const QString familie = QStringLiteral("DejaVu Sans");

// A DisplayWindow with known font settings and short ways to its inner widgets. The parts are
// found by object name, so renaming one in the window makes the lookup return null, and seite()
// dereferences what it finds.
class PruefAnzeige : public DisplayWindow
{
public:
    // Sets the same smallest size of 24 px for verses, songs and announcements. Tests count on it
    // as the floor: an area of 200 x 50 gives exactly 24 for two verse blocks.
    PruefAnzeige()
    {
        bibeltextSchriftEinstellungenSetzen(24, familie, Qt::white);
        liedtextSchriftEinstellungenSetzen(24, familie);
        vermeldungSchriftEinstellungenSetzen(24, familie, 0);
    }
    using DisplayWindow::zeitrafferSetzen;

    QString seite() const { return findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget()->objectName(); }
    QWidget* seiteNamens(const QString& name) const { return findChild<QWidget*>(name); }
    QTimer* standbildTimer() const { return findChild<QTimer*>(QStringLiteral("standbildTimer")); }
    // Searches below the given page and not from the window, because the verse page and the song
    // page each have a background label of this same name.
    QLabel* hintergrundVon(const QString& seite) const
    {
        return seiteNamens(seite)->findChild<QLabel*>(QStringLiteral("hintergrundLabel"));
    }
    // The text labels of a page in layout order, its background left out.
    QList<QLabel*> texte(const QString& seite) const
    {
        // The position in the list carries meaning for the tests: on the verse page each block
        // adds its reference line and then its verse text, so two blocks give indexes 0 to 3 and
        // the second block starts at 2.
        QList<QLabel*> ergebnis;
        QLayout* l = seiteNamens(seite)->layout();
        for (int i = 0; i < l->count(); ++i) {
            // Spacers and nested layouts have no widget; widget() is null for them, the cast
            // passes the null on and the item is skipped.
            if (auto* label = qobject_cast<QLabel*>(l->itemAt(i)->widget()))
                ergebnis << label;
        }
        return ergebnis;
    }
};

// The chapter given here is that of the block; each verse entry carries its own as its third
// value, so a block may run into the next chapter, as 3,36 to 4,1 does further down.
VersAnzeige block(const QString& kuerzel, const QString& buch, int kapitel, QList<VersEintrag> verse)
{
    VersAnzeige b;
    b.werkKuerzel = kuerzel;
    b.buchname = buch;
    b.kapitel = kapitel;
    b.verse = verse;
    b.zusammenhaengend = true;
    return b;
}

// Three verses in a row from one chapter. The parameter lets two blocks with equal text be told
// apart by their reference lines, and an empty one tests the line without a prefix.
VersAnzeige johannes(const QString& kuerzel = QStringLiteral("LU"))
{
    return block(kuerzel, QStringLiteral("Johannes"), 3,
                 {{16, QStringLiteral("Also hat Gott die Welt geliebt"), 3},
                  {17, QStringLiteral("Denn Gott hat seinen Sohn nicht gesandt"), 3},
                  {18, QStringLiteral("Wer an ihn glaubt, der wird nicht gerichtet"), 3}});
}

LiedAbschnittAnzeige abschnitt(const QString& text, const QString& urheber = QString())
{
    LiedAbschnittAnzeige a;
    a.text = text;
    a.urheberrecht = urheber;
    return a;
}

// Takes the detour over a document so that tags vanish and entities are resolved: a label text
// holding "A&amp;B" compares as "A&B". Tests can then state what is read on the slide, whatever
// markup produced it.
QString klartext(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

// The verse measure H(s) computed from its rule.
int versMass(const QList<VersAnzeige>& bloecke, int s, int breite)
{
    // For each block the sum takes the reference line, the wrapped verse text and a gap of 1.2 s.
    // At s = 60 the reference line is set in 36 px and the gap is 72 px. It is worked out apart
    // from the window's own search, so that the two can be held against each other.
    int summe = 0;
    for (const VersAnzeige& b : bloecke) {
        summe += QFontMetrics(Textfolienmass::schrift(familie, DisplayWindow::referenzZeilenGroesse(s, "kleiner")))
                     .height();
        // The document keeps its default margin, which therefore counts towards the height of each
        // block. Setting it to 0, as the song and dash tests do, would change the measure.
        QTextDocument d;
        QFont f(familie);
        f.setPixelSize(s);
        d.setDefaultFont(f);
        d.setHtml(BibelFolienMaler::verstextHtml(b));
        // The width has to be set before the size is read, since the height depends on where the
        // lines wrap.
        d.setTextWidth(breite);
        summe += int(std::ceil(d.size().height())) + qRound(1.2 * s);
    }
    return summe;
}

// A line of about `laenge` characters in whole words of a language.
QString wortzeile(const QString& sprache, int laenge)
{
    // The result reaches at least the wanted length and ends with a whole word. For German and 40
    // the loop stops after "preisen" at 43 characters; the list starts again from the front when a
    // longer line is asked for.
    const QStringList woerter =
        sprache == QLatin1String("ru")
            ? QStringList{QStringLiteral("Славьте"), QStringLiteral("Господа"), QStringLiteral("ибо"),
                          QStringLiteral("Он"), QStringLiteral("благ"), QStringLiteral("милость"),
                          QStringLiteral("Его"), QStringLiteral("вовек")}
        : sprache == QLatin1String("en")
            ? QStringList{QStringLiteral("Praise"), QStringLiteral("the"), QStringLiteral("Lord"),
                          QStringLiteral("for"), QStringLiteral("his"), QStringLiteral("mercy"),
                          QStringLiteral("endures"), QStringLiteral("forever")}
            : QStringList{QStringLiteral("Großer"), QStringLiteral("Gott"), QStringLiteral("wir"),
                          QStringLiteral("loben"), QStringLiteral("dich"), QStringLiteral("Herr"),
                          QStringLiteral("wir"), QStringLiteral("preisen")};
    QString zeile;
    for (int i = 0; zeile.size() < laenge; ++i)
        zeile += (zeile.isEmpty() ? QString() : QStringLiteral(" ")) + woerter.at(i % woerter.size());
    return zeile;
}

// Line breaks count as blanks here, so a text and its wrapped form give the same list as long as
// no word was split, lost or moved.
QStringList woerter(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

// Windows are created inside the tests that need one and die with them. What outlives a single
// test is the folder below and the static time-lapse factor, which cleanup() puts back.
class TstTextfolien : public QObject
{
    Q_OBJECT

private:
    // Holds the background pictures; each test that writes one uses a file name of its own. The
    // folder goes when the test object does.
    QTemporaryDir ordner;

    // Brings the window to 1920 x 1080 and waits until it really has that size, as the window
    // system applies it later. Fixed numbers in the tests rest on it: at the default share of 85 %
    // the text area is 1632 x 918.
    void liveSchalten(DisplayWindow& w)
    {
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), QSize(1920, 1080));
    }

private slots:
    // Qt Test runs this once before all tests and skips them if it fails.
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        // Asks for the family that is really used. Qt silently replaces a missing font by another
        // one, and the sizes expected below would then fail for no visible reason.
        QVERIFY2(QFontInfo(QFont(familie)).family() == familie, "DejaVu Sans fehlt");
    }

    // Runs after each test and each data row. The factor is static, so a value left behind would
    // reach the windows of later tests.
    void cleanup() { PruefAnzeige::zeitrafferSetzen(1); }

    // --- Text frame ------------------------------------------------------

    void flaechenanteilBautNurBeiAenderungNeu()
    {
        // The share is held between 50 and 100 percent: 30 yields the factor 0.5 and 120 yields
        // 1.0.
        PruefAnzeige w;
        liveSchalten(w);
        w.textFlaechenanteilSetzen(30);
        QCOMPARE(w.textFlaechenanteilFaktor(), 0.5);
        w.textFlaechenanteilSetzen(120);
        QCOMPARE(w.textFlaechenanteilFaktor(), 1.0);

        w.liedAnzeigen(abschnitt(QStringLiteral("Großer Gott, wir loben dich")), -1);
        // The guarded pointer turns null when its label is deleted, which tells a rebuilt page
        // from one left alone. After 120 was held at 100, setting 100 changes nothing and the
        // label must live on; 60 must replace it, and before the call returns, as no event loop
        // runs in between. value(0) gives null on an empty list, so that the next check can report
        // it.
        QPointer<QLabel> alt = w.texte(QStringLiteral("liedSeite")).value(0);
        QVERIFY(alt);
        w.textFlaechenanteilSetzen(100);
        QVERIFY(alt);
        w.textFlaechenanteilSetzen(60);
        QVERIFY(!alt);
        QLabel* neu = w.texte(QStringLiteral("liedSeite")).value(0);
        // 1152 x 648 is 60 percent of 1920 x 1080, the area the rebuilt page has to use.
        const int s = w.liedSchriftgroesseBerechnen(QStringLiteral("Großer Gott, wir loben dich"), 1152, 648);
        QVERIFY(neu->styleSheet().contains(QStringLiteral("font-size:%1px").arg(s)));

        // Off the song page nothing is laid out again.
        w.standardzustandAnzeigen();
        // The label of the song page left behind must survive the change to 80, although the
        // factor itself does change.
        QPointer<QLabel> weg(neu);
        w.textFlaechenanteilSetzen(80);
        QVERIFY(weg);
    }

    void neuaufbauBehaeltDieAnzeigedauer()
    {
        // The rebuilt slide must not start its time afresh. Of the 10 seconds 4 have passed on the
        // test clock, so the timer is set again with 10000 - 4000 = 6000 ms. The interval is
        // compared and not the remaining time, which would move on during the test.
        TestUhr uhr;
        PruefAnzeige w;
        liveSchalten(w);
        w.liedAnzeigen(abschnitt(QStringLiteral("Lobe den Herren")), 10);
        QCOMPARE(w.standbildTimer()->interval(), 10000);
        uhr.vorstellen(4000);
        w.textFlaechenanteilSetzen(60);
        QVERIFY(w.standbildTimer()->isActive());
        QCOMPARE(w.standbildTimer()->interval(), 6000);
    }

    void hintergrundBildWirdBeschnitten()
    {
        // The picture is red on its left half and blue on its right. To cover the page it needs
        // the larger of the factors 1920 / 400 = 4.8 and 1080 / 100 = 10.8, so its sides are cut
        // off and not its top and bottom.
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("breit.png"));
        QVERIFY(viertelbildSchreiben(pfad, QSize(400, 100), {QColor(255, 0, 0), QColor(0, 0, 255),
                                                              QColor(255, 0, 0), QColor(0, 0, 255)}));
        PruefAnzeige w;
        liveSchalten(w);
        MediaObject bild;
        bild.dateipfad = pfad;
        w.bibeltextHintergrundSetzen(QStringLiteral("bild"), QColor(), bild);
        QCOMPARE(w.versHintergrundArt(), QStringLiteral("bild"));
        // An empty verse list still shows the verse page, here with nothing but its background.
        w.versAnzeigen({}, -1);
        // Scaled to 4320 x 1080 and cut from x = 1200: the red half ends at
        // 2160, which is column 960 of the cut.
        const QImage hg = w.hintergrundVon(QStringLiteral("versSeite"))->pixmap().toImage();
        QCOMPARE(hg.size(), QSize(1920, 1080));
        // Ten columns to either side of the colour edge at 960, which leaves room for the blur of
        // the scaling.
        QVERIFY(farbeNahe(hg.pixelColor(950, 540), QColor(255, 0, 0)));
        QVERIFY(farbeNahe(hg.pixelColor(970, 540), QColor(0, 0, 255)));

        // With the file gone, setting the same background again must fall back to none and also
        // clear the picture on the page, without a new slide being shown.
        QVERIFY(QFile::remove(pfad));
        w.bibeltextHintergrundSetzen(QStringLiteral("bild"), QColor(), bild);
        QCOMPARE(w.versHintergrundArt(), QStringLiteral("keiner"));
        QVERIFY(w.hintergrundVon(QStringLiteral("versSeite"))->pixmap().isNull());
    }

    // A phone's photo as background stands as the phone showed it: the
    // camera's orientation turns it before it is cut to the page.
    void hintergrundBildStehtAufrecht()
    {
        // The picture is the same red and blue one, this time as a JPEG that can carry the
        // orientation. It is entered in the finished file, so the stored pixels still lie on their
        // side and only reading the entry sets them upright.
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("telefon.jpg"));
        QVERIFY(viertelbildSchreiben(pfad, QSize(400, 100), {QColor(255, 0, 0), QColor(0, 0, 255),
                                                              QColor(255, 0, 0), QColor(0, 0, 255)}, "JPEG", 95));
        QVERIFY(exifVierteldrehungEintragen(pfad));
        PruefAnzeige w;
        liveSchalten(w);
        MediaObject bild;
        bild.dateipfad = pfad;
        w.liedtextHintergrundSetzen(QStringLiteral("bild"), QColor(), bild);
        w.liedAnzeigen(abschnitt(QStringLiteral("Großer Gott")), -1);
        // Turned, the red left half is the upper half: 100 x 400 scaled to
        // 1920 x 7680 and cut from y = 3300, red ends at row 540.
        const QImage hg = w.hintergrundVon(QStringLiteral("liedSeite"))->pixmap().toImage();
        QCOMPARE(hg.size(), QSize(1920, 1080));
        // Both rows lie more than 200 px from the edge at 540, because JPEG and the enlargement by
        // 1920 / 100 = 19.2 smear it. Unturned, column 200 would be red in both rows.
        QVERIFY(farbeNahe(hg.pixelColor(200, 300), QColor(255, 0, 0)));
        QVERIFY(farbeNahe(hg.pixelColor(200, 800), QColor(0, 0, 255)));
    }

    void hintergrundArtenUndFarben_data()
    {
        // Two results are tested per row: the kind the window reports and the style of the page.
        // An invalid colour keeps the kind "farbe" and becomes black, while an unknown kind counts
        // as none. Kinds are compared with their case, so "Farbe" is unknown. In the first row 10,
        // 20, 30 is 0a, 14, 1e in hex.
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("stil");
        QTest::newRow("farbe") << "farbe" << QColor(10, 20, 30) << "farbe" << "background-color: #0a141e;";
        QTest::newRow("ungueltige farbe") << "farbe" << QColor() << "farbe" << "background-color: #000000;";
        QTest::newRow("Farbe gross") << "Farbe" << QColor(10, 20, 30) << "keiner" << "background-color: black;";
        QTest::newRow("bild ohne pfad") << "bild" << QColor() << "keiner" << "background-color: black;";
    }

    void hintergrundArtenUndFarben()
    {
        QFETCH(QString, typ);
        QFETCH(QColor, farbe);
        QFETCH(QString, art);
        QFETCH(QString, stil);
        // The window is never shown: the setter styles the page at once, without waiting for a
        // slide.
        PruefAnzeige w;
        w.liedtextHintergrundSetzen(typ, farbe, MediaObject());
        QCOMPARE(w.liedHintergrundArt(), art);
        QCOMPARE(w.seiteNamens(QStringLiteral("liedSeite"))->styleSheet(), stil);
    }

    void ungueltigeTextfarbeIstWeiss()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.bibeltextSchriftEinstellungenSetzen(24, familie, QColor());
        w.versAnzeigen({johannes()}, -1);
        // Index 1 is the verse text, index 0 its reference line. The comparison with the start
        // relies on the colour being the first entry of the style.
        QVERIFY(w.texte(QStringLiteral("versSeite")).at(1)->styleSheet().startsWith(QStringLiteral("color:#ffffff;")));
    }

    void schattenNachGroesse_data()
    {
        // The rows fit a blur of s / 12 and an offset of s / 24, both rounded down: 60 gives 5 and
        // 2 (from 2.5), 59 gives 4 (from 4.9) and 2. The pair 60 and 59 would show a change to
        // ordinary rounding.
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("unschaerfe");
        QTest::addColumn<int>("versatz");
        QTest::newRow("96") << 96 << 8 << 4;
        QTest::newRow("60") << 60 << 5 << 2;
        QTest::newRow("59") << 59 << 4 << 2;
    }

    void schattenNachGroesse()
    {
        QFETCH(int, s);
        QFETCH(int, unschaerfe);
        QFETCH(int, versatz);
        QLabel label;
        Textfolienmass::textschattenSetzen(&label, s);
        auto* schatten = qobject_cast<QGraphicsDropShadowEffect*>(label.graphicsEffect());
        QVERIFY(schatten);
        QCOMPARE(schatten->blurRadius(), double(unschaerfe));
        QCOMPARE(schatten->offset(), QPointF(versatz, versatz));
        QCOMPARE(schatten->color(), QColor(0, 0, 0, 220));
    }

    void familieMitAnfuehrungszeichenBleibtImStil()
    {
        // Put between the quotes of the style sheet, this name would close them and add a colour
        // entry of its own. It must therefore stay out of the style and reach the label through
        // its font, while an ordinary name does appear in the style.
        QLabel label;
        Textfolienmass::stilSetzen(&label, QStringLiteral("#ffffff"), 30, QStringLiteral("X'; color:red; x:'"));
        QVERIFY(!label.styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(label.font().family(), QStringLiteral("X'; color:red; x:'"));
        Textfolienmass::stilSetzen(&label, QStringLiteral("#ffffff"), 30, familie);
        QCOMPARE(label.styleSheet(),
                 QStringLiteral("color:#ffffff; font-size:30px; font-family:'DejaVu Sans'; background:transparent;"));
    }

    // --- Verse slides ----------------------------------------------------

    void referenzGroessen_data()
    {
        // At 60 the step "groesser" gives 80, a factor of 4/3, and "kleiner" gives 36, a factor of
        // 0.6. The row for 10 shows the lower limit: the reference line does not go below 16 px.
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<int>("r");
        QTest::newRow("groesser 12") << 12 << "groesser" << 16;
        QTest::newRow("groesser 60") << 60 << "groesser" << 80;
        QTest::newRow("kleiner 60") << 60 << "kleiner" << 36;
        QTest::newRow("gleich 10") << 10 << "gleich" << 16;
    }

    void referenzGroessen()
    {
        QFETCH(int, s);
        QFETCH(QString, stufe);
        QFETCH(int, r);
        QCOMPARE(DisplayWindow::referenzZeilenGroesse(s, stufe), r);
    }

    void versgroesseIstDieGroessteDiePasst()
    {
        // The area is the default 85 percent of a full-HD page. The window's answer is checked
        // with versMass from both sides: s fits into 918 px and s + 1 does not.
        PruefAnzeige w;
        const QList<VersAnzeige> bloecke{johannes(), johannes(QStringLiteral("EU"))};
        const int s = w.versSchriftgroesseBerechnen(bloecke, 1632, 918);
        // Strictly between the smallest size and the upper limit of 400, since at either end the
        // check of s and s + 1 below would say nothing about the search.
        QVERIFY(s > 24 && s < 400);
        QVERIFY(versMass(bloecke, s, 1632) <= 918);
        QVERIFY(versMass(bloecke, s + 1, 1632) > 918);

        // Too little room: the minimum; a minimum above 400 always wins.
        QCOMPARE(w.versSchriftgroesseBerechnen(bloecke, 200, 50), 24);
        w.bibeltextSchriftEinstellungenSetzen(450, familie, Qt::white);
        QCOMPARE(w.versSchriftgroesseBerechnen(bloecke, 200, 50), 450);
        // Even with room to spare the size stays at 450: a smallest size above 400 is the largest
        // one as well.
        QCOMPARE(w.versSchriftgroesseBerechnen({johannes()}, 100000, 100000), 450);
    }

    void stellenzeileUndVersmarken()
    {
        // The flag decides whether the short name of the translation leads the line. If that name
        // is empty, its comma goes too.
        QCOMPARE(BibelFolienMaler::stellenzeile(johannes(), true), QStringLiteral("LU, Johannes 3,16-18"));
        QCOMPARE(BibelFolienMaler::stellenzeile(johannes(QString()), true), QStringLiteral("Johannes 3,16-18"));
        QCOMPARE(BibelFolienMaler::stellenzeile(johannes(), false), QStringLiteral("Johannes 3,16-18"));

        PruefAnzeige w;
        liveSchalten(w);
        // The verses cross from chapter 3 into chapter 4, so the reference has to name both, and
        // the first verse of the new chapter carries its chapter in the mark. The "&" and "<" show
        // whether the texts are escaped before they become rich text.
        VersAnzeige b = block(QStringLiteral("A&B"), QStringLiteral("Buch & Co"), 3,
                              {{36, QStringLiteral("x < y"), 3}, {1, QStringLiteral("Anfang"), 4}});
        w.versAnzeigen({b}, -1);
        const QList<QLabel*> t = w.texte(QStringLiteral("versSeite"));
        QCOMPARE(t.size(), 2);
        QCOMPARE(klartext(t.at(0)->text()), QStringLiteral("A&B, Buch & Co 3,36-4,1"));
        QVERIFY(t.at(1)->text().contains(QStringLiteral("<sup>4,1</sup>")));
        QVERIFY(klartext(t.at(1)->text()).contains(QStringLiteral("x < y")));

        // In an English or Russian interface chapter and verse take a colon,
        // in the reference line and in the verse marks.
        for (const char* sprache : {"en", "ru"}) {
            // The language takes effect with the next slide, which is why the verses are shown
            // again after each change.
            w.stellenSpracheSetzen(QString::fromLatin1(sprache));
            w.versAnzeigen({b}, -1);
            const QList<QLabel*> e = w.texte(QStringLiteral("versSeite"));
            QCOMPARE(klartext(e.at(0)->text()), QStringLiteral("A&B, Buch & Co 3:36-4:1"));
            QVERIFY(e.at(1)->text().contains(QStringLiteral("<sup>4:1</sup>")));
        }
        // Back to German, to show that the colon does not stick once another language was set.
        w.stellenSpracheSetzen(QStringLiteral("de"));
        w.versAnzeigen({b}, -1);
        QCOMPARE(klartext(w.texte(QStringLiteral("versSeite")).at(0)->text()), QStringLiteral("A&B, Buch & Co 3,36-4,1"));
    }

    void leereVerslisteUndAnzeigedauer()
    {
        PruefAnzeige w;
        liveSchalten(w);
        QSignalSpy gewechselt(&w, &DisplayWindow::inhaltGewechselt);
        // A transition of 3600000 ms lasts an hour and cannot end during the test, so asking
        // whether it is active does not depend on the speed of the machine.
        w.uebergangseffektSetzen(QStringLiteral("fade"), QStringLiteral("links"), 3600000);
        w.versAnzeigen({}, 2.5);
        QCOMPARE(w.seite(), QStringLiteral("versSeite"));
        QVERIFY(w.texte(QStringLiteral("versSeite")).isEmpty());
        QVERIFY(w.standbildTimer()->isActive());
        // Durations are given in seconds and may have fractions: 2.5 becomes 2500 ms.
        QCOMPARE(w.standbildTimer()->interval(), 2500);
        QVERIFY(w.findChild<UebergangsOverlay*>()->istAktiv());
        // The live marker is cleared: the slide is no medium.
        QCOMPARE(gewechselt.count(), 1);
        QCOMPARE(gewechselt.at(0).at(0).toString(), QString());

        // A duration of -1 means no limit. It must also stop the timer still running from the
        // slide before, which would otherwise end this one.
        w.versAnzeigen({johannes()}, -1);
        QVERIFY(!w.standbildTimer()->isActive());
    }

    void versfolieWaehrendUebergangStartetNeu()
    {
        // The song comes while the hour-long crossfade to the verse slide has hardly begun. The
        // new transition must start from the finished verse slide and not from the mix on the
        // screen, in which the blue would barely show.
        PruefAnzeige w;
        liveSchalten(w);
        w.bibeltextHintergrundSetzen(QStringLiteral("farbe"), QColor(0, 0, 200), MediaObject());
        w.uebergangseffektSetzen(QStringLiteral("crossfade"), QStringLiteral("links"), 3600000);
        w.versAnzeigen({johannes()}, -1);
        auto* o = w.findChild<UebergangsOverlay*>();
        QVERIFY(o->istAktiv());
        w.liedAnzeigen(abschnitt(QStringLiteral("Lied")), -1);
        QVERIFY(o->istAktiv());
        // The old picture is the verse slide in full: its blue corner.
        o->fortschrittSetzen(0.0);
        // At progress 0 only the old picture is visible. The overlay is rendered by itself,
        // without its window background, so the pixel comes from the transition and not from the
        // song page below it.
        QImage bild(o->size(), QImage::Format_ARGB32_Premultiplied);
        o->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(farbeNahe(bild.pixelColor(5, 5), QColor(0, 0, 200), 4));
    }

    // Two blocks of three verses on a colour background, as the audience
    // sees them.
    void versfolieImBild()
    {
        PruefAnzeige w;
        liveSchalten(w);
        w.bibeltextHintergrundSetzen(QStringLiteral("farbe"), QColor(0, 90, 0), MediaObject());
        w.versAnzeigen({johannes(), johannes(QStringLiteral("EU"))}, -1);
        const QImage foto = w.grab().toImage();
        // The corners lie two or three pixels inside the edges and far from the text, so they show
        // whether the background reaches all four sides.
        for (const QPoint& p : {QPoint(2, 2), QPoint(1917, 2), QPoint(2, 1077), QPoint(1917, 1077)})
            QVERIFY(farbeNahe(foto.pixelColor(p), QColor(0, 90, 0), 4));
        const QList<QLabel*> t = w.texte(QStringLiteral("versSeite"));
        // One reference line and one verse text for each of the two blocks.
        QCOMPARE(t.size(), 4);
        const int breite = qRound(1920 * 0.85);
        for (int i = 0; i < t.size(); ++i) {
            // No label may be wider than 85 percent of the page, 1632 px, and each starts no
            // higher than the bottom of the one before, so the blocks stand in order and do not
            // overlap.
            QVERIFY(t.at(i)->width() <= breite);
            if (i > 0)
                QVERIFY(t.at(i)->geometry().top() >= t.at(i - 1)->geometry().bottom());
        }
        QVERIFY(klartext(t.at(0)->text()).startsWith(QStringLiteral("LU,")));
        QVERIFY(klartext(t.at(2)->text()).startsWith(QStringLiteral("EU,")));
    }

    // --- Song slides -----------------------------------------------------

    void leereZeilenZaehlenMit()
    {
        // The final line break opens a fifth, empty line, so the height is divided by 5 and not by
        // 4. With 5000 px of width for single letters only the height limits the size.
        PruefAnzeige w;
        const QString text = QStringLiteral("a\nb\nc\nd\n");
        const int s = w.liedSchriftgroesseBerechnen(text, 5000, 500);
        QVERIFY(QFontMetrics(Textfolienmass::schrift(familie, s)).height() * 5 <= 500);
        QVERIFY(QFontMetrics(Textfolienmass::schrift(familie, s + 1)).height() * 5 > 500);
        // A line too long at the minimum stays at the minimum.
        QCOMPARE(w.liedSchriftgroesseBerechnen(QString(300, QLatin1Char('W')), 500, 500), 24);
    }

    // A line too wide even at the smallest size breaks between words, on a
    // full-HD and on a 4K projector and in every language; a line that fits
    // stays whole. Checked on the section as the window lays it out.
    void langeLiedzeileBrichtZwischenWoertern_data()
    {
        // Three languages, lengths and smallest sizes on two windows make 54 rows, and the short
        // lines below add four. The length is that of the first line; the second has half of it,
        // so that a wrapped and a whole line can meet on one slide.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mindest");
        QTest::addColumn<QSize>("fenster");
        for (const char* sprache : {"de", "en", "ru"}) {
            for (const int laenge : {40, 150, 300}) {
                for (const int mindest : {24, 60, 120}) {
                    for (const QSize fenster : {QSize(1920, 1080), QSize(3840, 2160)}) {
                        const QString s = QString::fromLatin1(sprache);
                        const QString text = wortzeile(s, laenge) + QLatin1Char('\n') + wortzeile(s, laenge / 2);
                        QTest::addRow("%s %d Zeichen ab %d px %dp", sprache, laenge, mindest, fenster.height())
                            << text << mindest << fenster;
                    }
                }
            }
        }
        // Short lines, but more than the screen holds at the smallest size.
        for (const int zeilen : {6, 12}) {
            // Twelve lines of 120 px need at least 1440 px, but the text area of the 1080 px
            // window is 918 px high. There the size has to drop below the smallest one set.
            for (const QSize fenster : {QSize(1920, 1080), QSize(3840, 2160)}) {
                QStringList text;
                for (int i = 0; i < zeilen; ++i)
                    text << QStringLiteral("Zeile %1 singt").arg(i + 1);
                QTest::addRow("%d kurze Zeilen ab 120 px %dp", zeilen, fenster.height())
                    << text.join(QLatin1Char('\n')) << 120 << fenster;
            }
        }
    }
    void langeLiedzeileBrichtZwischenWoertern()
    {
        QFETCH(QString, text);
        QFETCH(int, mindest);
        QFETCH(QSize, fenster);
        PruefAnzeige w;
        w.liedtextSchriftEinstellungenSetzen(mindest, familie);
        // The window is laid out as if shown but never reaches a screen, so 3840 x 2160 does not
        // depend on the size of the test screens.
        w.setAttribute(Qt::WA_DontShowOnScreen);
        w.resize(fenster);
        w.show();
        QTRY_COMPARE(w.size(), fenster);
        w.liedAnzeigen(abschnitt(text), -1);
        QWidget* seite = w.seiteNamens(QStringLiteral("liedSeite"));
        // Applies the layout now. Otherwise the label would keep its old geometry until the next
        // events are handled, and the width and position checks below would read that.
        seite->layout()->activate();
        QLabel* label = w.texte(QStringLiteral("liedSeite")).at(0);

        // The size chosen by the window is read from the style sheet of the label; the
        // measurements that follow are made with it.
        const QRegularExpressionMatch groesse =
            QRegularExpression(QStringLiteral("font-size:(\\d+)px")).match(label->styleSheet());
        QVERIFY(groesse.hasMatch());
        const int s = groesse.captured(1).toInt();
        const int breite = qRound(fenster.width() * w.textFlaechenanteilFaktor());
        const int hoehe = qRound(fenster.height() * w.textFlaechenanteilFaktor());
        // Below the smallest size only when one size more would run past the
        // foot of the text area.
        const auto hoeheBei = [&](int px) {
            // The height of the whole text at a given size, after the long lines were broken for
            // that size. A smaller size can need fewer lines, so the break has to be made anew for
            // each size asked for.
            return QFontMetrics(Textfolienmass::schrift(familie, px)).height()
                   * int(LiedFolienMaler::zeilenSetzen(text.split(QLatin1Char('\n')), familie, px, breite).size());
        };
        QVERIFY2(s >= mindest || hoeheBei(s + 1) > hoehe, qPrintable(QString::number(s)));

        // Each line as laid out in the section's font, none wrapped by the layout.
        QTextDocument doc;
        // No margin and no wrapping: the line breaks found here are those written into the label's
        // text. A line left too long then shows up as too wide instead of being wrapped unnoticed.
        doc.setDocumentMargin(0);
        doc.setDefaultFont(Textfolienmass::schrift(familie, s));
        QTextOption ohneUmbruch;
        ohneUmbruch.setWrapMode(QTextOption::NoWrap);
        doc.setDefaultTextOption(ohneUmbruch);
        doc.setHtml(label->text());
        doc.documentLayout(); // lays the text out
        QStringList zeilen;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            QTextLayout* l = b.layout();
            // One block can hold several lines, as a line break inside a paragraph does not start
            // a new block.
            for (int i = 0; i < l->lineCount(); ++i) {
                const QTextLine z = l->lineAt(i);
                QVERIFY2(z.naturalTextWidth() <= breite,
                         qPrintable(QStringLiteral("%1 > %2: %3")
                                        .arg(z.naturalTextWidth())
                                        .arg(breite)
                                        .arg(b.text().mid(z.textStart(), z.textLength()))));
            }
        }
        // The label sits wholly on the page, as wide as its text needs.
        QVERIFY(label->sizeHint().width() <= label->width());
        QVERIFY2(seite->rect().contains(label->geometry()),
                 qPrintable(QStringLiteral("%1 px breit, Seite %2").arg(label->width()).arg(seite->width())));

        // Every word whole, in its order; a line that fits at the size stays one line.
        const QString gezeigt = klartext(label->text());
        QCOMPARE(woerter(gezeigt), woerter(text));
        // The sample words contain no hyphen, so one at the end of a line can only come from a
        // word that was split.
        for (const QString& zeile : gezeigt.split(QChar(u'\u2028')).join(QLatin1Char('\n')).split(QLatin1Char('\n')))
            QVERIFY2(!zeile.endsWith(QLatin1Char('-')), qPrintable(zeile));
        const QFontMetrics mass(Textfolienmass::schrift(familie, s));
        // A line that fits counts as one, a wider one as two, which is the least it can need. If
        // no line is too wide, the sum equals the number of lines typed and must be met exactly.
        // With a first line too wide and a second that fits it is 3 against 2 typed, and the slide
        // may show 3 or more.
        int erwarteteZeilen = 0;
        for (const QString& zeile : text.split(QLatin1Char('\n')))
            erwarteteZeilen += mass.horizontalAdvance(zeile) <= breite ? 1 : 2;
        const int gezeigteZeilen = int(gezeigt.split(QRegularExpression(QStringLiteral("[\\n\u2028]"))).size());
        if (erwarteteZeilen == int(text.count(QLatin1Char('\n'))) + 1)
            QCOMPARE(gezeigteZeilen, erwarteteZeilen);
        else
            QVERIFY(gezeigteZeilen >= erwarteteZeilen);
        // Every line stands within the text area, none below the screen's foot.
        QVERIFY2(gezeigteZeilen * mass.height() <= hoehe,
                 qPrintable(QStringLiteral("%1 Zeilen zu %2 px, Platz %3 px")
                                .arg(gezeigteZeilen)
                                .arg(mass.height())
                                .arg(hoehe)));
    }

    void urheberzeile_data()
    {
        // Scaled down from 26 px at 1080, a page 400 px high would get less than 10 px; the
        // expected 14 is a lower limit for the height. Only a line too wide goes below it, and 400
        // letters M show that shrinking ends at 10.
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QString>("urheber");
        QTest::addColumn<int>("groesse");
        QTest::newRow("1080") << 1080 << "Text: Jemand" << 26;
        QTest::newRow("400") << 400 << "Text: Jemand" << 14;
        QTest::newRow("zu breit") << 1080 << QString(400, QLatin1Char('M')) << 10;
    }

    void urheberzeile()
    {
        QFETCH(int, hoehe);
        QFETCH(QString, urheber);
        QFETCH(int, groesse);
        PruefAnzeige w;
        // The slide takes its measures from the size set here; the window is not shown in this
        // test.
        w.resize(1920, hoehe);
        w.bibeltextTextschattenSetzen(true);
        w.liedAnzeigen(abschnitt(QStringLiteral("Zeile"), urheber), -1);
        auto* zeile = w.findChild<QLabel*>(QStringLiteral("liedUrheberZeile"));
        QVERIFY(zeile);
        QVERIFY2(zeile->styleSheet().startsWith(
                     QStringLiteral("color:rgba(255,255,255,190); font-size:%1px;").arg(groesse)),
                 qPrintable(zeile->styleSheet()));
        QVERIFY(!zeile->graphicsEffect());
        QVERIFY(w.texte(QStringLiteral("liedSeite")).at(0)->graphicsEffect());
    }

    void leereUrheberzeileNutztGanzeHoehe()
    {
        PruefAnzeige w;
        w.resize(1920, 1080);
        const QString text = QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8");
        w.liedAnzeigen(abschnitt(text, QStringLiteral("   ")), -1);
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("liedUrheberZeile")));
        const int s = w.liedSchriftgroesseBerechnen(text, 1632, 918);
        QVERIFY(w.texte(QStringLiteral("liedSeite")).at(0)->styleSheet().contains(QStringLiteral("font-size:%1px").arg(s)));
    }

    // --- Announcements ---------------------------------------------------

    void vermeldungsgroesseUndGrenzen()
    {
        // The last value of the setter is an upper limit, with 0 for none, in which case 400
        // applies. A smallest size above the limit wins, as 450 over 400 and 40 over 30 show;
        // otherwise the limit holds, so 60 is the result for a smallest size of 20.
        PruefAnzeige w;
        QCOMPARE(w.vermeldungSchriftgroesseBerechnen(QStringLiteral("A"), 5000, 5000), 400);
        w.vermeldungSchriftEinstellungenSetzen(450, familie, 0);
        QCOMPARE(w.vermeldungSchriftgroesseBerechnen(QStringLiteral("A"), 5000, 5000), 450);
        w.vermeldungSchriftEinstellungenSetzen(40, familie, 30);
        QCOMPARE(w.vermeldungSchriftgroesseBerechnen(QStringLiteral("A"), 5000, 5000), 40);
        w.vermeldungSchriftEinstellungenSetzen(20, familie, 60);
        QCOMPARE(w.vermeldungSchriftgroesseBerechnen(QStringLiteral("A"), 5000, 5000), 60);
    }

    void vermeldungZeigtTextUndGroesse()
    {
        PruefAnzeige w;
        liveSchalten(w);
        // Zero stands for no announcement shown so far. Afterwards the window keeps the size it
        // used, which must equal the one calculated for the 85 percent area.
        QCOMPARE(w.letzteVermeldungSchriftgroesse(), 0);
        // The angle brackets would vanish as a tag if the text were not escaped, and the empty
        // line must survive as well. The title passed along does not appear: the page holds one
        // label with just this text.
        const QString text = QStringLiteral("Kaffee & Kuchen <heute>\n\nim Saal");
        w.vermeldungAnzeigen(text, -1, QStringLiteral("Titel"));
        QCOMPARE(w.seite(), QStringLiteral("vermeldungSeite"));
        const QList<QLabel*> t = w.texte(QStringLiteral("vermeldungSeite"));
        QCOMPARE(t.size(), 1);
        QCOMPARE(klartext(t.at(0)->text()), QStringLiteral("Kaffee & Kuchen <heute>\n\nim Saal"));
        const int s = w.vermeldungSchriftgroesseBerechnen(text, 1632, 918);
        QCOMPARE(w.letzteVermeldungSchriftgroesse(), s);
        QVERIFY(t.at(0)->isVisible());
        QVERIFY(!w.findChild<DesignsetSeite*>()->isVisible());
    }

    // --- Ranges ----------------------------------------------------------

    // The dash of a time or date range never ends or starts a line, neither
    // where the slides break lines themselves nor in a wrapped label of an
    // announcement, at any width the range fits in; the lines read as typed.
    // Laid out as it is, each text does break at its dash at some width.
    void strichBleibtBeiSeinenZahlen_data()
    {
        // The second column sets the narrowest width tried, so it has to be a range no narrower
        // than the others in its text. Below that width a range could not stay on one line at all.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spanne");
        QTest::newRow("Uhrzeit ohne Blanks") << QStringLiteral("Gemeindefest im Garten 10–12 Uhr mit Kaffee")
                                             << QStringLiteral("10–12");
        QTest::newRow("Uhrzeiten mit Bindestrich") << QStringLiteral("Bibelabend 19:30 - 21:00 Uhr im Saal")
                                                   << QStringLiteral("19:30 - 21:00");
        QTest::newRow("Daten mit Halbgeviertstrich") << QStringLiteral("Freizeit 01.05. – 03.05. in Tabarz")
                                                     << QStringLiteral("01.05. – 03.05.");
        QTest::newRow("Kapitel") << QStringLiteral("Kapitel 23–24; 14–16; 35–36 gesperrt")
                                 << QStringLiteral("35–36");
    }
    void strichBleibtBeiSeinenZahlen()
    {
        QFETCH(QString, text);
        QFETCH(QString, spanne);
        QFont schrift(familie);
        schrift.setPixelSize(24);
        const QFontMetrics fm(schrift);
        // Tells whether a line starts or ends with a hyphen or an en dash. Blanks are trimmed
        // first, as a break beside a dash can leave one at the edge.
        const auto strichAmRand = [](const QStringList& zeilen) {
            for (const QString& zeile : zeilen) {
                const QString z = zeile.trimmed();
                for (const QChar strich : {QChar(u'-'), QChar(u'–')}) {
                    if (z.startsWith(strich) || z.endsWith(strich))
                        return true;
                }
            }
            return false;
        };
        // Breaking a line may drop the blank at the break, so texts are compared without blanks.
        // Only ordinary ones are removed; non-breaking ones would remain.
        const auto ohneBlanks = [](QString t) { return t.remove(QLatin1Char(' ')); };

        // The counter-check: it becomes true once the unbound text breaks at a dash at some width.
        // Without that, the test would pass even for texts in which the binding has nothing to do.
        bool ungebundenGebrochen = false;
        QTextOption umbruch;
        umbruch.setWrapMode(QTextOption::WordWrap);
        // Tries each width pixel by pixel, from the range alone up to the whole text on one line.
        // The 2 px are spare room for rounding.
        for (int breite = fm.horizontalAdvance(spanne) + 2; breite <= fm.horizontalAdvance(text) + 2; ++breite) {
            const QString wo = QStringLiteral("Breite %1").arg(breite);
            QStringList zeilen = Textfolienmass::zeilenUmbrechen(text, schrift, breite);
            // A word wider than the line is broken with a hyphen between two
            // letters; that one is not a dash of the text.
            for (int i = 0; i + 1 < zeilen.size(); ++i) {
                // Takes off a hyphen only between a letter before it and a letter at the start of
                // the next line: "Gemeinde-" before "fest" loses it, "10-" before "12" keeps it
                // and is reported. The comparison with the typed text below needs this as well,
                // since the added hyphen is not part of it.
                QString& z = zeilen[i];
                if (z.size() > 1 && z.endsWith(QLatin1Char('-')) && z.at(z.size() - 2).isLetter()
                    && !zeilen.at(i + 1).isEmpty() && zeilen.at(i + 1).at(0).isLetter())
                    z.chop(1);
            }
            QVERIFY2(!strichAmRand(zeilen), qPrintable(wo + QStringLiteral(": ") + zeilen.join(QLatin1Char('|'))));
            QCOMPARE(ohneBlanks(zeilen.join(QString())), ohneBlanks(text));

            // The announcement label: rich text from the same helper, wrapped
            // at words as a label wraps.
            QTextDocument dokument;
            dokument.setDocumentMargin(0);
            dokument.setDefaultFont(schrift);
            dokument.setDefaultTextOption(umbruch);
            dokument.setHtml(Textfolienmass::zeilenHtml(text));
            dokument.setTextWidth(breite);
            // Asking for the size makes the document lay itself out at the width just set, so that
            // the lines read below are there.
            dokument.documentLayout()->documentSize();
            QStringList labelZeilen;
            for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
                for (int i = 0; i < b.layout()->lineCount(); ++i) {
                    const QTextLine z = b.layout()->lineAt(i);
                    labelZeilen << b.text().mid(z.textStart(), z.textLength());
                }
            }
            QVERIFY2(!strichAmRand(labelZeilen),
                     qPrintable(wo + QStringLiteral(": ") + labelZeilen.join(QLatin1Char('|'))));
            // The label text still holds the joiners and non-breaking blanks. They have to be
            // turned back first, as the comparison leaves out ordinary blanks only.
            QCOMPARE(ohneBlanks(Strichbindung::loesen(labelZeilen.join(QString()))), ohneBlanks(text));

            // The same text, font, width and wrap mode, but without the binding, to see where Qt
            // would break by itself.
            QTextLayout roh(text, schrift);
            roh.setTextOption(umbruch);
            roh.beginLayout();
            QStringList rohZeilen;
            for (QTextLine z = roh.createLine(); z.isValid(); z = roh.createLine()) {
                // The width must be set before the line is read, since it decides how much text
                // the line takes. Once the text is used up, createLine() returns an invalid line
                // and the loop ends.
                z.setLineWidth(breite);
                rohZeilen << text.mid(z.textStart(), z.textLength());
            }
            roh.endLayout();
            ungebundenGebrochen = ungebundenGebrochen || strichAmRand(rohZeilen);
        }
        QVERIFY(ungebundenGebrochen);
    }

    // Only a dash beside a number is bound; other texts stay as they are,
    // and the joiners go again without a trace.
    void strichbindungNurAnZahlen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gebunden");
        // The word joiner has no width and forbids a break where it stands. A blank beside the
        // dash becomes a non-breaking one with a joiner on either side, so none of the places
        // around the dash is left to break at.
        const QString wj = QStringLiteral("\u2060");
        const QString fest = QStringLiteral("\u00A0");
        QTest::newRow("ohne Zahl") << QStringLiteral("Jung-Schar – Treffen")
                                   << QStringLiteral("Jung-Schar – Treffen");
        QTest::newRow("eng") << QStringLiteral("10–12 Uhr")
                             << QStringLiteral("10") + wj + QStringLiteral("–") + wj + QStringLiteral("12 Uhr");
        QTest::newRow("mit Blanks") << QStringLiteral("ab 10 - 12")
                                    << QStringLiteral("ab 10") + wj + fest + wj + QStringLiteral("-") + wj + fest + wj
                                               + QStringLiteral("12");
        // A number on one side is enough, even with a full stop between it and the blank. The next
        // row has nothing after the dash, and nothing is added there.
        QTest::newRow("Datum vorn") << QStringLiteral("03.05. – Abend")
                                    << QStringLiteral("03.05.") + wj + fest + wj + QStringLiteral("–") + wj + fest + wj
                                               + QStringLiteral("Abend");
        QTest::newRow("Strich am Ende") << QStringLiteral("bis 12 -")
                                        << QStringLiteral("bis 12") + wj + fest + wj + QStringLiteral("-");
        QTest::newRow("leer") << QString() << QString();
    }
    void strichbindungNurAnZahlen()
    {
        QFETCH(QString, text);
        QFETCH(QString, gebunden);
        QCOMPARE(Strichbindung::binden(text), gebunden);
        // Binding and loosening must give back the typed text exactly, also where nothing was
        // bound and for the empty text.
        QCOMPARE(Strichbindung::loesen(Strichbindung::binden(text)), text);
    }
};

int main(int argc, char** argv)
{
    // The folder and the two screens have to be ready before the application object is created,
    // because that is when Qt sets up the platform and its screens. Declared first, the folder is
    // also removed last, after the application has ended.
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    // Widgets without a font of their own use the checked family too, so results do not hang on
    // the system's default font.
    QApplication::setFont(QFont(familie));
    TstTextfolien test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textfolien.moc"
