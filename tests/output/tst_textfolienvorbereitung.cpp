// Verse and song slides drawn ahead for the output: going live with a page
// drawn ahead draws nothing on the GUI thread, the page is the one its
// labels show, with the text's shadow on and off, and a page drawn before a
// text or a setting changed never shows.
#include "output/displaywindow.h"
#include "output/textbildflaeche.h"
#include "output/textfolienbild.h"
#include "output/textfolienvorrat.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <functional>

using namespace Anzeigetest;

namespace {

using Einstellen = std::function<void(DisplayWindow&)>;

LiedAbschnittAnzeige lied(const QString& text, const QString& urheber = QString())
{
    LiedAbschnittAnzeige a;
    a.liedTitel = QStringLiteral("Lied");
    a.text = text;
    a.urheberrecht = urheber;
    return a;
}

// The word goes into verse 16 only; verse 17 keeps its own fixed "Welt". verse(1) and verse(1,
// "Erde") therefore differ by a single word, the smallest change a stale page could hide.
QList<VersAnzeige> verse(int uebersetzungen, const QString& wort = QStringLiteral("Welt"))
{
    QList<VersAnzeige> bloecke;
    for (int u = 0; u < uebersetzungen; ++u) {
        VersAnzeige b;
        // The first block is LUT and each later one KJV, but the verses are the same German text
        // in each block, so verse(2) tests the layout of two blocks and not another language.
        b.werkKuerzel = u == 0 ? QStringLiteral("LUT") : QStringLiteral("KJV");
        b.buchname = QStringLiteral("Johannes");
        b.kapitel = 3;
        b.zusammenhaengend = true;
        b.verse << VersEintrag{16, QStringLiteral("Denn also hat Gott die %1 geliebt, dass er seinen eingeborenen "
                                                  "Sohn gab.").arg(wort), 3}
                << VersEintrag{17, QStringLiteral("Denn Gott hat seinen Sohn nicht gesandt in die Welt."), 3};
        bloecke << b;
    }
    return bloecke;
}

// One slide: how it is asked for ahead and how it goes live.
struct Folie
{
    // Both calls take the window as an argument, so one slide can be run against several windows,
    // such as the prepared one and the fresh one in veralteteSeiteZeigtSichNie.
    std::function<void(DisplayWindow&)> vorbereiten;
    std::function<void(DisplayWindow&)> zeigen;
};

Folie liedFolie(const LiedAbschnittAnzeige& a)
{
    // Captured by value: the calls run long after this function has returned, from a copy kept in
    // the test table. Both lambdas hold the same content, so what is prepared is what is later
    // shown.
    return {[a](DisplayWindow& w) { w.liedVorbereiten(a); }, [a](DisplayWindow& w) { w.liedAnzeigen(a, 0); }};
}

Folie versFolie(const QList<VersAnzeige>& b)
{
    return {[b](DisplayWindow& w) { w.versVorbereiten(b); }, [b](DisplayWindow& w) { w.versAnzeigen(b, 0); }};
}

QWidget* aktuelleSeite(DisplayWindow& w)
{
    return w.findChild<QStackedWidget*>(QStringLiteral("seiten"))->currentWidget();
}

Textbildflaeche* flaeche(DisplayWindow& w)
{
    // Looks only at direct children of the current page and gives null if there is no such surface
    // there, which is why the first test checks the pointer before using it.
    return aktuelleSeite(w)->findChild<Textbildflaeche*>(QString(), Qt::FindDirectChildrenOnly);
}

// The page as its labels draw it, the finished picture taken away.
QImage labelSeite(DisplayWindow& w)
{
    // The surface is hidden only for the grab, so that the labels themselves are rendered, and
    // shown again so that later captures find the page as it was.
    Textbildflaeche* f = flaeche(w);
    f->hide();
    const QImage bild = aktuelleSeite(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    f->show();
    return bild;
}

// Share of pixels whose colour differs by more than what anti-aliasing of
// one glyph edge may change.
double anders(const QImage& a, const QImage& b)
{
    // Different sizes count as wholly different, which fails every limit used here and keeps the
    // loops below inside both images.
    if (a.size() != b.size())
        return 1.0;
    // RGB32 stores one QRgb per pixel, which the cast of the scan lines below relies on.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 zahl = 0;
    for (int j = 0; j < x.height(); ++j) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(j));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(j));
        for (int i = 0; i < x.width(); ++i) {
            // The largest difference of the three channels decides. (200, 100, 50) against (205,
            // 110, 50) gives 5, 10 and 0, so 10, which is above 8 and counts.
            const int d = qMax(qAbs(qRed(p[i]) - qRed(q[i])),
                               qMax(qAbs(qGreen(p[i]) - qGreen(q[i])), qAbs(qBlue(p[i]) - qBlue(q[i]))));
            if (d > 8)
                ++zahl;
        }
    }
    // For two empty images this is 0/0, not a number; every comparison with it is false, so the
    // checks fail instead of passing on nothing.
    return double(zahl) / (double(x.width()) * x.height());
}

// Pixels of text at all: a page that lost its text fails, not passes.
int hellePunkte(const QImage& bild)
{
    // Samples every second column of every second row, about a quarter of the pixels: 640 x 360
    // samples for a page of 1280 x 720.
    int zahl = 0;
    for (int j = 0; j < bild.height(); j += 2)
        for (int i = 0; i < bild.width(); i += 2)
            zahl += qGray(bild.pixel(i, j)) > 128;
    return zahl;
}

} // namespace

// QFETCH and addColumn carry the values through the meta-type system, so both types are declared
// to it, outside the anonymous namespace and before their first use.
Q_DECLARE_METATYPE(Folie)
Q_DECLARE_METATYPE(Einstellen)

class TstTextfolienvorbereitung : public QObject
{
    Q_OBJECT

private:
    // Must return void, because QVERIFY leaves with a plain return. That ends this helper only;
    // the calling test goes on with the failure recorded.
    static void aufstellen(DisplayWindow& w)
    {
        w.setGeometry(bildschirm(beamer)->geometry());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

    static void vorbereitenAbwarten(DisplayWindow& w, const Folie& folie)
    {
        auto* vorrat = w.findChild<Textfolienvorrat*>(QStringLiteral("textfolienVorrat"));
        QVERIFY(vorrat);
        // The spy is connected before the request. wait() counts only signals that arrive while it
        // runs the event loop, so the helper relies on the answer coming after vorbereiten has
        // returned.
        QSignalSpy fertig(vorrat, &Textfolienvorrat::vorbereitet);
        folie.vorbereiten(w);
        QVERIFY(fertig.wait(30000));
    }

private slots:
    void vorbereiteteSeiteIstDieDerLabels_data()
    {
        QTest::addColumn<Folie>("folie");
        QTest::addColumn<bool>("schatten");
        QTest::addColumn<Einstellen>("einstellen");
        // A callable that does nothing, as calling an empty std::function would throw.
        const Einstellen nichts = [](DisplayWindow&) {};
        const Einstellen links = [](DisplayWindow& w) {
            TextfolienDarstellung d;
            d.ausrichtung = QStringLiteral("links");
            d.textfarbe = QStringLiteral("#FFE080");
            d.hintergrundTyp = QStringLiteral("farbe");
            d.hintergrundFarbe = QStringLiteral("#8090A0");
            // Set for both kinds of text, so the same setting serves the song rows and the Bible
            // rows.
            w.textfolieDarstellungSetzen(Textfolienart::Liedtext, d);
            w.textfolieDarstellungSetzen(Textfolienart::Bibeltext, d);
        };
        const Einstellen referenzKursiv = [](DisplayWindow& w) {
            ZusatzzeilenDarstellung r;
            r.kursiv = true;
            r.groesse = QStringLiteral("groesser");
            r.farbe = QColor(QStringLiteral("#80C0FF"));
            w.bibeltextReferenzDarstellungSetzen(true, r);
        };
        const Folie kurz = liedFolie(lied(QStringLiteral("Lobt Gott den Herrn\nmit frohem Schall")));
        const Folie lang = liedFolie(lied(QStringLiteral("Lobt Gott den Herrn mit frohem Schall und singt ihm alle Zeit\n"
                                                        "Er ist der Hirte, der uns fuehrt\nund hält uns allezeit\n\n"
                                                        "Lobt Gott den Herrn\nmit frohem Schall"),
                                          QStringLiteral("© 2026 Gesangbuchverlag")));
        // Six layouts, each without and with shadow, make twelve rows; the suffix keeps their
        // names apart.
        for (const bool schatten : {false, true}) {
            const char* s = schatten ? ", Schatten" : "";
            QTest::addRow("Lied kurz%s", s) << kurz << schatten << nichts;
            QTest::addRow("Lied mit Urheber%s", s) << lang << schatten << nichts;
            QTest::addRow("Lied links auf Farbe%s", s) << lang << schatten << links;
            QTest::addRow("Bibel eine Uebersetzung%s", s) << versFolie(verse(1)) << schatten << nichts;
            QTest::addRow("Bibel zwei Uebersetzungen%s", s) << versFolie(verse(2)) << schatten << referenzKursiv;
            QTest::addRow("Bibel links auf Farbe%s", s) << versFolie(verse(1)) << schatten << links;
        }
    }

    void vorbereiteteSeiteIstDieDerLabels()
    {
        QFETCH(Folie, folie);
        QFETCH(bool, schatten);
        QFETCH(Einstellen, einstellen);
        DisplayWindow w;
        w.bibeltextTextschattenSetzen(schatten);
        // Settings come before the page is prepared; changed afterwards, they would make this the
        // case of veralteteSeiteZeigtSichNie.
        einstellen(w);
        aufstellen(w);
        vorbereitenAbwarten(w, folie);

        // The counter is static and keeps the drawings of earlier rows, so only the difference
        // across zeigen says anything.
        const int vorher = Textfolienbild::zeichnungenImGuiFaden();
        folie.zeigen(w);
        QCOMPARE(Textfolienbild::zeichnungenImGuiFaden() - vorher, 0);
        QVERIFY(flaeche(w) && flaeche(w)->isVisible());
        const QImage vorbereitet = flaeche(w)->bild();
        // Without this, two equally blank pages would match and pass the comparison below.
        QVERIFY(hellePunkte(vorbereitet) > 100);
        const QImage labels = labelSeite(w);
        const double abweichung = anders(vorbereitet, labels);
        // The limit is a share of the page: at 1280 x 720, 0.0005 of 921600 pixels allows 460 to
        // differ.
        QVERIFY2(abweichung <= 0.0005, qPrintable(QStringLiteral("%1 % der Punkte anders").arg(abweichung * 100)));
        // What the window puts on the screen is that page.
        QVERIFY(anders(w.ausgabeAufnahme(), vorbereitet) <= 0.0005);
    }

    // The first two rows show another text under unchanged settings. The others show the very
    // slide that was prepared, so the setting changed in between is the only difference.
    void veralteteSeiteZeigtSichNie_data()
    {
        QTest::addColumn<Folie>("vorbereitet");
        QTest::addColumn<Folie>("gezeigt");
        QTest::addColumn<Einstellen>("danach");
        const Einstellen nichts = [](DisplayWindow&) {};
        const Folie lied1 = liedFolie(lied(QStringLiteral("Lobt Gott den Herrn\nmit frohem Schall")));
        const Folie lied2 = liedFolie(lied(QStringLiteral("Lobt Gott den Herrn\nmit hellem Schall")));
        const Folie vers1 = versFolie(verse(1));
        QTest::newRow("anderer Liedtext") << lied1 << lied2 << nichts;
        QTest::newRow("anderer Verstext") << vers1 << versFolie(verse(1, QStringLiteral("Erde"))) << nichts;
        // The explicit Einstellen is needed: a bare lambda has its own type and would not match
        // the column.
        QTest::newRow("Schatten an") << lied1 << lied1 << Einstellen([](DisplayWindow& w) { w.bibeltextTextschattenSetzen(true); });
        QTest::newRow("Textfarbe") << vers1 << vers1 << Einstellen([](DisplayWindow& w) {
            w.bibeltextSchriftEinstellungenSetzen(24, QString(), QColor(Qt::yellow));
        });
        QTest::newRow("Hintergrund") << lied1 << lied1 << Einstellen([](DisplayWindow& w) {
            w.liedtextHintergrundSetzen(QStringLiteral("farbe"), QColor(Qt::darkBlue), MediaObject());
        });
        QTest::newRow("Flaechenanteil") << vers1 << vers1 << Einstellen([](DisplayWindow& w) { w.textFlaechenanteilSetzen(60); });
        QTest::newRow("Mindestgroesse") << lied1 << lied1 << Einstellen([](DisplayWindow& w) {
            w.liedtextSchriftEinstellungenSetzen(300, QString());
        });
        QTest::newRow("Stellenangabe") << vers1 << vers1 << Einstellen([](DisplayWindow& w) { w.stellenSpracheSetzen(QStringLiteral("en")); });
    }

    void veralteteSeiteZeigtSichNie()
    {
        QFETCH(Folie, vorbereitet);
        QFETCH(Folie, gezeigt);
        QFETCH(Einstellen, danach);
        DisplayWindow w;
        aufstellen(w);
        vorbereitenAbwarten(w, vorbereitet);
        // The change must fall between preparing and showing, while the drawn page is already
        // waiting.
        danach(w);
        const int vorher = Textfolienbild::zeichnungenImGuiFaden();
        gezeigt.zeigen(w);
        // Exactly one drawing: 0 would mean the outdated page was taken, 2 or more that the slide
        // was drawn repeatedly.
        QCOMPARE(Textfolienbild::zeichnungenImGuiFaden() - vorher, 1);

        // The page equals the one a window that never drew ahead shows.
        DisplayWindow frisch;
        // The same change is made here before anything is drawn, so this window has only ever
        // known the new setting.
        danach(frisch);
        aufstellen(frisch);
        gezeigt.zeigen(frisch);
        // Stricter than the comparison with the labels: both pictures were drawn the same way, so
        // no pixel may exceed the channel tolerance of anders.
        QVERIFY(anders(flaeche(w)->bild(), flaeche(frisch)->bild()) == 0);
        QVERIFY(anders(flaeche(w)->bild(), labelSeite(w)) <= 0.0005);
    }
};

int main(int argc, char** argv)
{
    return wieDasProgrammAusfuehren<TstTextfolienvorbereitung>(argc, argv, QSize(1280, 720));
}

#include "tst_textfolienvorbereitung.moc"
