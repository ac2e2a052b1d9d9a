/*
 * Checks the scoreboard page and its team rows mostly by what they draw: widgets are rendered into
 * an image and single pixels, runs of colour or the ink of labels are compared with expected
 * values. Small helpers build standings, render a widget and compare colours; the tests on single
 * rows fill a row's public fields directly, while those of the page hand a whole standing to
 * standSetzen and then read scale, row geometry, labels or animations. The row tests rely on
 * measures at scale 1, such as a 76 px row with a 24 px margin. Tests that depend on the height of
 * the rows area, or on visibility, show the page and wait for its window first.
 */
#include "competition/wettbewerbanzeigewidget.h"
#include "competition/wettbewerbzeilewidget.h"
#include "output/bauchbindeoverlay.h"
#include "support/sprachkatalog.h"
#include "support/zeichenprotokoll.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// The rank is taken as given and not worked out from the points, so a caller can build ties or a
// standing whose ranks contradict its points. Both point fields get the same value.
WettbewerbStandEintrag eintrag(int teamId, const QString& name, int punkte, int rang)
{
    WettbewerbStandEintrag e;
    e.teamId = teamId;
    e.name = name;
    e.farbe = QStringLiteral("#3366CC");
    e.punkte = punkte;
    e.punkteNachFreigabe = punkte;
    e.rang = rang;
    return e;
}

// Each channel is compared on its own and alpha is ignored: a fully transparent pixel counts as
// black here, so tests for transparency have to read alpha themselves.
bool nahe(QColor a, QColor b, int toleranz = 10)
{
    return std::abs(a.red() - b.red()) <= toleranz && std::abs(a.green() - b.green()) <= toleranz
            && std::abs(a.blue() - b.blue()) <= toleranz;
}

// With t = 0 the result is a, with t = 1 it is b. The int casts cut off the fraction: halfway
// between 0x14 (20) and 255 is 137.5 and gives 137, so callers compare with a tolerance. The
// result is opaque whatever alpha went in.
QColor mischung(QColor a, QColor b, double t)
{
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// The image has the widget's size, so a pixel is addressed by the widget's own coordinates. It is
// cleared first because a new QImage holds undefined pixels, and any spot the widget leaves
// unpainted must read as alpha 0.
QImage abbild(QWidget& w)
{
    QImage bild(w.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    // Without the window background, so a transparent row stays transparent.
    w.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

// Runs of tile colour along one line: one per tile.
QList<int> kachelLaengen(const QImage& bild, int y)
{
    // A run grows while pixels match the tile colour and is stored at the first one that does not.
    // The line y must miss the digits, because a glyph crossing it would split one tile into two
    // runs.
    QList<int> laengen;
    int lauf = 0;
    for (int x = 0; x < bild.width(); ++x) {
        if (nahe(bild.pixelColor(x, y), QColor(0xF2, 0xEC, 0xDD), 6)) {
            ++lauf;
        } else if (lauf > 0) {
            laengen << lauf;
            lauf = 0;
        }
    }
    // A run that reaches the right edge has no differing pixel after it and would otherwise be
    // lost.
    if (lauf > 0)
        laengen << lauf;
    return laengen;
}

// Ids and ranks both run from 1 to n, so zeileVon(n) is the last-ranked row. Points fall by one
// per team from 100, which keeps them in step with the ranks.
QList<WettbewerbStandEintrag> teams(int n)
{
    QList<WettbewerbStandEintrag> liste;
    for (int i = 0; i < n; ++i)
        liste << eintrag(i + 1, QStringLiteral("Team %1").arg(i + 1), 100 - i, i + 1);
    return liste;
}

// QImage takes the file format from the suffix in the name. The file lives only as long as the
// directory object, so the caller keeps that alive until the page has loaded the picture.
QString pfadFuer(const QTemporaryDir& dir, const QString& name, const QImage& bild)
{
    const QString pfad = dir.filePath(name);
    bild.save(pfad);
    return pfad;
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data runs before its namesake
// and supplies the rows that QFETCH reads there, so column names and types have to agree in both.
class TstWettbewerbAnzeige : public QObject
{
    Q_OBJECT

private slots:
    void masseBeiKleinerSkalierung()
    {
        // The measures are truncated, not rounded: the badge is 46 px at scale 1, and 46 * 0.3 =
        // 13.8 becomes 13. The tile width is 40 * 0.3 = 12. The name's font is 9.0 for both second
        // arguments, so at this scale that argument makes no difference.
        const auto m = WettbewerbZeileWidget::masse(0.3, 30);
        QCOMPARE(m.badge, 13);
        QCOMPARE(m.kachelBreite, 12);
        QCOMPARE(m.kachelHoehe, 18);
        QCOMPARE(m.badgeSchrift, 8.0);
        QCOMPARE(m.kapselSchrift, 7.0);
        QCOMPARE(m.nameSchrift, 9.0);
        QCOMPARE(m.kachelSchrift, 11.0);
        QCOMPARE(WettbewerbZeileWidget::masse(0.3, 14).nameSchrift, 9.0);
    }

    void kapselUndInitiale()
    {
        // A positive change is a rise. The arrow carries the direction, so the number is shown
        // without its sign: -1 becomes "▼ 1". No change gives a dash instead of a zero.
        QCOMPARE(WettbewerbZeileWidget::kapselText(2), QStringLiteral("▲ 2"));
        QCOMPARE(WettbewerbZeileWidget::kapselFarbe(2), QColor(QStringLiteral("#4ADE80")));
        QCOMPARE(WettbewerbZeileWidget::kapselText(-1), QStringLiteral("▼ 1"));
        QCOMPARE(WettbewerbZeileWidget::kapselFarbe(-1), QColor(QStringLiteral("#F87171")));
        QCOMPARE(WettbewerbZeileWidget::kapselText(0), QStringLiteral("–"));
        QCOMPARE(WettbewerbZeileWidget::kapselFarbe(0), QColor(QStringLiteral("#8B93A1")));
        // The initial is upper-cased beyond ASCII as well, and an empty name yields an empty text,
        // not an error.
        QCOMPARE(WettbewerbZeileWidget::initiale(QStringLiteral("össi")), QStringLiteral("Ö"));
        QCOMPARE(WettbewerbZeileWidget::initiale(QString()), QString());
    }

    void kapselFuellungJeRichtung()
    {
        // The capsule is filled with its text colour at an opacity of 31 of 255, so the expected
        // pixel is that colour mixed into the row's background. Points of 7 give exactly one tile,
        // which fixes the capsule's right edge at 900 - 24 - 40 - 20 - 1 = 815; the pixel read is
        // (807, 26).
        WettbewerbZeileWidget zeile;
        zeile.resize(900, 76);
        zeile.eintrag = eintrag(1, QStringLiteral("A"), 7, 4);
        // The capsule ends 20 px left of the one tile, which ends 24 px before the edge.
        const int kapselRechts = 900 - 24 - 40 - 20 - 1;
        for (const int d : {2, 0, -1}) {
            zeile.rangAenderung = d;
            const QImage bild = abbild(zeile);
            const QColor erwartet = mischung(QColor(0x1B, 0x1F, 0x26), WettbewerbZeileWidget::kapselFarbe(d), 31 / 255.0);
            QVERIFY2(nahe(bild.pixelColor(kapselRechts - 8, 38 - 12), erwartet, 4), qPrintable(QString::number(d)));
        }
    }

    void medaillenNachRang()
    {
        // Ranks 1, 1, 3: two gold badges and one bronze, no silver.
        const QColor gold = mischung(QColor(0xE9, 0xC4, 0x68), QColor(0xB8, 0x86, 0x2E), 28 / 92.0);
        // The share 28 / 92 is the place of the sampled pixel in a gradient running from corner to
        // corner. The 46 px badge starts at y = (76 - 46) / 2 = 15, so the pixel lies 5 across and
        // 23 down: (5 + 23) / (46 + 46), about 0.30. Another sample point needs another share.
        const QColor bronze = mischung(QColor(0xCC, 0x91, 0x59), QColor(0x8F, 0x5A, 0x28), 28 / 92.0);
        for (const auto& [rang, farbe] : {std::pair{1, gold}, std::pair{1, gold}, std::pair{3, bronze}}) {
            WettbewerbZeileWidget zeile;
            zeile.resize(800, 76);
            zeile.eintrag = eintrag(1, QStringLiteral("A"), 5, rang);
            const QImage bild = abbild(zeile);
            // 5 px into the badge, on its middle line.
            QVERIFY(nahe(bild.pixelColor(24 + 5, 38), farbe, 8));
        }
        // From rank 4 on the badge has no medal; the flat dark colour allows a tighter tolerance
        // than the gradients above.
        WettbewerbZeileWidget vierter;
        vierter.resize(800, 76);
        vierter.eintrag = eintrag(1, QStringLiteral("A"), 5, 4);
        QVERIFY(nahe(abbild(vierter).pixelColor(24 + 5, 38), QColor(0x26, 0x2B, 0x33), 3));
    }

    void kachelnJeZeichen_data()
    {
        // The minus sign takes a tile of its own, so -5 needs two, and zero still shows one tile.
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("kacheln");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1234") << 1234 << 4;
        QTest::newRow("-5") << -5 << 2;
    }
    void kachelnJeZeichen()
    {
        QFETCH(int, punkte);
        QFETCH(int, kacheln);
        WettbewerbZeileWidget zeile;
        zeile.resize(800, 76);
        zeile.eintrag = eintrag(1, QStringLiteral("A"), punkte, 1);
        // The middle of the row is y = 38; 24 px lower the line crosses the tiles beneath their
        // digits, so each tile gives one unbroken run of about 40 px.
        const QList<int> laengen = kachelLaengen(abbild(zeile), 38 + 24);
        QCOMPARE(laengen.size(), kacheln);
        for (int l : laengen)
            QVERIFY2(std::abs(l - 40) <= 2, qPrintable(QString::number(l)));
    }

    void logoZeigtSeineMitteUnverzerrt()
    {
        // Red, green and blue thirds: the covering centre of a 2:1 logo is all green.
        QImage logo(200, 100, QImage::Format_RGB32);
        // The bands are 50, 100 and 50 px wide. Cropping 200 x 100 to a square keeps x from 50 to
        // 149, which is exactly the green band.
        QPainter p(&logo);
        p.fillRect(0, 0, 50, 100, Qt::red);
        p.fillRect(50, 0, 100, 100, Qt::green);
        p.fillRect(150, 0, 50, 100, Qt::blue);
        p.end();
        WettbewerbZeileWidget zeile;
        zeile.resize(800, 76);
        zeile.eintrag = eintrag(1, QStringLiteral("A"), 5, 1);
        zeile.logo = logo;
        const QImage bild = abbild(zeile);
        // The logo follows the margin (24), the badge (46) and a gap (20), so it starts at x = 90.
        // The samples lie near its left side and well to the right: a logo squeezed whole into the
        // square would show red at the left one.
        const int links = 24 + 46 + 20;
        QVERIFY(nahe(bild.pixelColor(links + 3, 38), Qt::green));
        QVERIFY(nahe(bild.pixelColor(links + 42, 38), Qt::green));
    }

    void ohneTabellenhintergrundBleibtDerRestDurchsichtig()
    {
        WettbewerbZeileWidget zeile;
        zeile.resize(800, 76);
        zeile.eintrag = eintrag(1, QStringLiteral("A"), 5, 1);
        QCOMPARE(abbild(zeile).pixelColor(10, 38), QColor(0x1B, 0x1F, 0x26));
        // Only the row's own background goes away: the margin at x = 10 and the strip above the
        // contents at y = 5 become transparent, while the badge stays fully opaque.
        zeile.darstellung.tabelleHgAktiv = false;
        const QImage bild = abbild(zeile);
        QCOMPARE(bild.pixelColor(10, 38).alpha(), 0);
        QCOMPARE(bild.pixelColor(400, 5).alpha(), 0);
        QVERIFY(bild.pixelColor(24 + 5, 38).alpha() == 255);
    }

    void skalierungVorDerHoehe_data()
    {
        // These are the scales before any limit by height. In automatic mode the percentage plays
        // no part and the number of teams decides; an unknown mode behaves the same. In manual
        // mode the percentage is divided by 100 and kept between 0.4 and 2.5, so 20 gives 0.4 and
        // 300 gives 2.5.
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("teams");
        QTest::addColumn<double>("skalierung");
        QTest::newRow("auto 1") << "auto" << 100 << 1 << 1.8;
        QTest::newRow("auto 4") << "auto" << 100 << 4 << 1.8;
        QTest::newRow("auto 10") << "auto" << 100 << 10 << 0.8;
        QTest::newRow("auto 15") << "auto" << 100 << 15 << 0.55;
        QTest::newRow("unbekannt wie auto") << "x" << 100 << 15 << 0.55;
        QTest::newRow("manuell 20") << "manuell" << 20 << 3 << 0.4;
        QTest::newRow("manuell 250") << "manuell" << 250 << 3 << 2.5;
        QTest::newRow("manuell 300") << "manuell" << 300 << 3 << 2.5;
    }
    void skalierungVorDerHoehe()
    {
        QFETCH(QString, modus);
        QFETCH(int, prozent);
        QFETCH(int, teams);
        QFETCH(double, skalierung);
        // The page is neither shown nor resized, so that the scale reflects mode and team count
        // alone. skalierungPasstSichDerHoeheAn covers the limit by height.
        WettbewerbAnzeigeWidget seite;
        WettbewerbInfo info;
        info.zeilenModus = modus;
        info.zeilenProzent = prozent;
        // The fetched variable teams hides the helper of the same name; the leading :: reaches the
        // function.
        seite.standSetzen(info, {}, ::teams(teams), {}, {}, {});
        QCOMPARE(seite.aktuelleSkalierung(), skalierung);
    }

    void skalierungPasstSichDerHoeheAn()
    {
        WettbewerbAnzeigeWidget seite;
        seite.resize(1000, 800);
        seite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        // The rows area gets its real height only from the layout of a shown page, and the title
        // takes its part of the page. The height is therefore read from the area and not derived
        // from the 800 px.
        auto* bereich = seite.findChild<QWidget*>(QStringLiteral("zeilenBereich"));
        WettbewerbInfo info;
        info.name = QStringLiteral("Quiz");
        seite.standSetzen(info, {}, teams(5), {}, {}, {});
        const int H = bereich->height();
        QVERIFY(H > 400);
        // Five rows of 76 px and the four gaps of 16 px between them need 4 * 16 + 5 * 76 = 444 px
        // at scale 1. A height of 666 px, for example, would give 1.5.
        QCOMPARE(seite.aktuelleSkalierung(), H / (4 * 16.0 + 5 * 76.0));

        // Thirty teams do not fit: the rows keep the size at which their
        // texts are readable on this page instead of the smallest scale,
        // and the last ones are left out.
        seite.standSetzen(info, {}, teams(30), {}, {}, {});
        const double lesbar = seite.aktuelleSkalierung();
        QVERIFY2(lesbar > 0.3, qPrintable(QString::number(lesbar)));
        // A row left out is hidden but not deleted: zeileVon still finds it, and its geometry
        // continues below the end of the area.
        QVERIFY(seite.zeileVon(30)->geometry().bottom() > H);
        QVERIFY(seite.zeileVon(30)->isHidden());
        QVERIFY(!seite.zeileVon(1)->isHidden());

        // Asked for rows smaller than that, the manual size gets that size.
        info.zeilenModus = QStringLiteral("manuell");
        // On its own, 20 percent would give 0.4, the lower limit of the manual mode. The result
        // has to lie above that because the readable size of this page wins over the manual wish.
        info.zeilenProzent = 20;
        seite.standSetzen(info, {}, teams(3), {}, {}, {});
        QVERIFY(seite.aktuelleSkalierung() > 0.4);
        QVERIFY(seite.aktuelleSkalierung() <= lesbar);
        // Three rows at 1.5 need 1.5 * (3 * 76 + 2 * 16) = 390 px. That fits because the height
        // was checked to be above 400, so the wish is met exactly.
        info.zeilenProzent = 150;
        seite.standSetzen(info, {}, teams(3), {}, {}, {});
        QCOMPARE(seite.aktuelleSkalierung(), 1.5);
        // Five rows at 2.5 would need 2.5 * 444 = 1110 px, more than the whole page, so here the
        // height decides and not the percentage.
        info.zeilenProzent = 250;
        seite.standSetzen(info, {}, teams(5), {}, {}, {});
        QCOMPARE(seite.aktuelleSkalierung(), std::min(2.5, std::max(0.3, H / (4 * 16.0 + 5 * 76.0))));
    }

    void rangwechselPulsUndBewegung()
    {
        WettbewerbAnzeigeWidget seite;
        seite.resize(1000, 800);
        seite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        WettbewerbInfo info;
        // The first standing has nothing to be compared with, so no row shows a change of rank and
        // none flips, although every team is new.
        seite.standSetzen(info, {}, {eintrag(1, "A", 10, 1), eintrag(2, "B", 5, 2)}, {}, {}, {});
        auto* a = seite.zeileVon(1);
        auto* b = seite.zeileVon(2);
        QCOMPARE(a->rangAenderung, 0);
        QCOMPARE(b->rangAenderung, 0);
        QVERIFY(!a->pulsLaeuft());
        QVERIFY(!b->pulsLaeuft());
        const QRect aOrt = a->geometry();

        // A rises at the same rank: it flips and stays.
        seite.standSetzen(info, {}, {eintrag(1, "A", 12, 1), eintrag(2, "B", 5, 2)}, {}, {}, {});
        // Rows are kept per team id and reused between calls. The pointers taken above stay valid
        // until the team leaves the standing, and a running animation survives the next call.
        QCOMPARE(seite.zeileVon(1), a);
        QVERIFY(a->pulsLaeuft());
        QVERIFY(!b->pulsLaeuft());
        QCOMPARE(a->geometry(), aOrt);
        QVERIFY(!a->findChild<QPropertyAnimation*>());

        // A second call while it flips does not start the flip again.
        auto* puls = a->findChild<QVariantAnimation*>();
        // A restart would set the time back to 0, so a time of at least 100 ms after the call
        // shows that the same run went on. The search can only have found the flip:
        // QPropertyAnimation is also a QVariantAnimation, but the check above found none.
        puls->setCurrentTime(100);
        seite.standSetzen(info, {}, {eintrag(1, "A", 14, 1), eintrag(2, "B", 5, 2)}, {}, {}, {});
        QVERIFY(puls->currentTime() >= 100);

        // B overtakes: A moves down without flipping, B moves up and flips.
        puls->stop();
        // A's flip was stopped by hand and its points stay at 14, so a running flip on A could
        // only come from this call. The change is the old rank minus the new one: A goes from 1 to
        // 2 and gets -1, B from 2 to 1 and gets +1.
        seite.standSetzen(info, {}, {eintrag(2, "B", 20, 1), eintrag(1, "A", 14, 2)}, {}, {}, {});
        QCOMPARE(a->rangAenderung, -1);
        QCOMPARE(b->rangAenderung, 1);
        QVERIFY(!a->pulsLaeuft());
        QVERIFY(b->pulsLaeuft());
        QVERIFY(a->findChild<QPropertyAnimation*>());

        // A resize places every row at once.
        seite.resize(1000, 700);
        QCOMPARE(a->geometry().top() > b->geometry().top(), true);
        // Row height and gap are truncated separately, and the distance has to be built the same
        // way. At a scale of 1.8 they are 136 and 28, together 164, while truncating 92 * 1.8 in
        // one go would give 165.
        const int h = int(76 * seite.aktuelleSkalierung());
        const int g = int(16 * seite.aktuelleSkalierung());
        QCOMPARE(a->geometry().top() - b->geometry().top(), h + g);

        // Unchanged ranks in the next call show no change again.
        seite.standSetzen(info, {}, {eintrag(2, "B", 20, 1), eintrag(1, "A", 14, 2)}, {}, {}, {});
        // The change refers to the call just before and does not add up: the same order twice
        // gives 0.
        QCOMPARE(a->rangAenderung, 0);

        // An empty list removes every row, the labels stay.
        info.name = QStringLiteral("Quiz");
        info.untertitel = QStringLiteral("Runde 2");
        seite.standSetzen(info, {}, {}, {}, {}, {});
        QVERIFY(!seite.zeileVon(1));
        // Rows have no meta-object of their own: every widget in the rows area is a row.
        auto* bereich = seite.findChild<QWidget*>(QStringLiteral("zeilenBereich"));
        // The page forgets its rows at once, but the widgets themselves may go only when the event
        // loop runs. QTRY_COMPARE keeps processing events until the area is empty or its time is
        // up.
        QTRY_COMPARE(bereich->findChildren<QWidget*>().size(), 0);
        QVERIFY(seite.findChild<QLabel*>(QStringLiteral("titelLabel"))->isVisible());
        QVERIFY(seite.findChild<QLabel*>(QStringLiteral("untertitelLabel"))->isVisible());
    }

    void hintergrundDeckkraft_data()
    {
        // The opacity is a percentage laid over the page colour: 0 leaves that colour alone and
        // values above 100 count as 100. At 50 the red channel is halfway from 20 to 255, about
        // 137.
        QTest::addColumn<int>("deckkraft");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("0") << 0 << QColor(0x14, 0x17, 0x1C);
        QTest::newRow("100") << 100 << QColor(Qt::red);
        QTest::newRow("150") << 150 << QColor(Qt::red);
        QTest::newRow("50") << 50 << mischung(QColor(0x14, 0x17, 0x1C), Qt::red, 0.5);
    }
    void hintergrundDeckkraft()
    {
        QFETCH(int, deckkraft);
        QFETCH(QColor, farbe);
        // The directory is declared first and so outlives the page that gets a path into it.
        QTemporaryDir dir;
        QImage rot(64, 32, QImage::Format_RGB32);
        rot.fill(Qt::red);
        WettbewerbAnzeigeWidget seite;
        seite.resize(400, 300);
        WettbewerbInfo info;
        info.hintergrundDeckkraft = deckkraft;
        seite.standSetzen(info, {}, teams(1), {}, {}, pfadFuer(dir, "hg.png", rot));
        // The pixel lies in the outermost corner, clear of title and rows. The tolerance of 3
        // takes up rounding in the blend.
        QVERIFY(nahe(abbild(seite).pixelColor(2, 2), farbe, 3));
    }

    void titelUndUntertitel()
    {
        WettbewerbAnzeigeWidget seite;
        auto* titel = seite.findChild<QLabel*>(QStringLiteral("titelLabel"));
        auto* untertitel = seite.findChild<QLabel*>(QStringLiteral("untertitelLabel"));
        WettbewerbInfo info;
        info.name = QStringLiteral("<img src=x>");
        seite.standSetzen(info, WettbewerbDarstellung(), {}, {}, {}, {});
        // The default look names no font, and then the rule has no font-family part at all. The
        // name is shown as plain text, so markup in it appears as typed and loads no picture.
        QCOMPARE(titel->styleSheet(),
                 QStringLiteral("background: transparent; color: #E8EAED; font-size: 34px; font-weight: 700;"));
        QCOMPARE(untertitel->styleSheet(), QStringLiteral("background: transparent; color: #8B93A1; font-size: 15px;"));
        QCOMPARE(titel->textFormat(), Qt::PlainText);
        QCOMPARE(titel->text(), QStringLiteral("<img src=x>"));
        // An empty subtitle hides its label. The page is never shown here, so isVisible would be
        // false for any label; isHidden tells whether this one was hidden on purpose.
        QVERIFY(untertitel->isHidden());

        // Stored texts cannot end the rule.
        WettbewerbDarstellung d;
        // The stored colour is no valid colour name and is replaced as a whole by #FFFFFF, which
        // differs from the default title colour. The font name is kept, but its quote and
        // backslash are escaped, so the semicolons stay inside the quoted string.
        d.titelFarbe = QStringLiteral("red; background: url(x)");
        d.titelSchriftart = QStringLiteral("A\"; color: blue; \\");
        d.untertitelSchriftart = QStringLiteral("DejaVu Sans");
        seite.standSetzen(info, d, {}, {}, {}, {});
        QCOMPARE(titel->styleSheet(), QStringLiteral("background: transparent; color: #FFFFFF; font-size: 34px; "
                                                     "font-weight: 700; font-family: \"A\\\"; color: blue; \\\\\";"));
        QCOMPARE(untertitel->styleSheet(), QStringLiteral("background: transparent; color: #8B93A1; font-size: 15px; "
                                                          "font-family: \"DejaVu Sans\";"));
    }

    // The subtitle a new competition gets is shown in the interface's
    // language, whichever language it was stored in; one of the operator's
    // own is shown as written.
    void untertitelInDerOberflaechensprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        // A stored text is recognised as the standard subtitle in any of the three languages and
        // shown in the current one. A text that matches none of them passes through unchanged.
        QTest::newRow("deutsch gespeichert, englisch") << "en" << "Live-Rangliste" << "Live ranking";
        QTest::newRow("englisch gespeichert, deutsch") << "de" << "Live ranking" << "Live-Rangliste";
        QTest::newRow("russisch gespeichert, englisch") << "en" << "Рейтинг в реальном времени" << "Live ranking";
        QTest::newRow("deutsch gespeichert, russisch") << "ru" << "Live-Rangliste" << "Рейтинг в реальном времени";
        QTest::newRow("eigener, englisch") << "en" << "Jugendabend" << "Jugendabend";
    }
    void untertitelInDerOberflaechensprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        QTranslator katalog;
        // German is the language of the source texts and needs no catalogue.
        if (sprache != QLatin1String("de")) {
            QVERIFY(katalog.load(QStringLiteral(":/translations/vesperon_%1.qm").arg(sprache)));
            QVERIFY(QCoreApplication::installTranslator(&katalog));
        }
        WettbewerbAnzeigeWidget seite;
        WettbewerbInfo info;
        info.name = QStringLiteral("Quiz");
        info.untertitel = gespeichert;
        seite.standSetzen(info, {}, teams(2), {}, {}, {});
        // The label was filled by standSetzen while the catalogue was installed; the comparisons
        // below read that text. A failed comparison leaves the function at once, so the removal
        // comes before them and later tests do not inherit the language.
        QCoreApplication::removeTranslator(&katalog);
        auto* untertitel = seite.findChild<QLabel*>(QStringLiteral("untertitelLabel"));
        QCOMPARE(untertitel->text(), gezeigt);
        QVERIFY(!untertitel->isHidden());
    }

    // Title and subtitle stay readable from the back of the room on every
    // output: their letters, as drawn, are never lower than the band's
    // floor of a thirtieth of the output's height allows (a line of that
    // height holds letters of about four fifths of it), whatever the look's
    // pixel sizes, in every interface language; a larger size of the look
    // stays as it is.
    void kopfLesbarAufJederAusgabe_data()
    {
        QTest::addColumn<QSize>("ausgabe");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("titelGroesse");
        QTest::addColumn<int>("untertitelGroesse");
        // Three sizes, three languages and two looks make 18 rows; the last row below adds a look
        // whose sizes lie above the floor, which is 1080 / 30 = 36 px there.
        for (const QSize& groesse : {QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)}) {
            for (const char* sprache : {"de", "en", "ru"}) {
                const QString name = QStringLiteral("%1x%2, %3").arg(groesse.width()).arg(groesse.height()).arg(
                        QLatin1String(sprache));
                QTest::newRow(qPrintable(name + QStringLiteral(", Vorgabe"))) << groesse << sprache << 34 << 15;
                QTest::newRow(qPrintable(name + QStringLiteral(", kleinste"))) << groesse << sprache << 6 << 6;
            }
        }
        QTest::newRow("1920x1080, de, größer als nötig") << QSize(1920, 1080) << "de" << 90 << 60;
    }
    void kopfLesbarAufJederAusgabe()
    {
        QFETCH(QSize, ausgabe);
        QFETCH(QString, sprache);
        QFETCH(int, titelGroesse);
        QFETCH(int, untertitelGroesse);
        Sprachkatalog katalog(sprache);
        WettbewerbAnzeigeWidget seite;
        seite.resize(ausgabe);
        WettbewerbInfo info;
        info.name = QStringLiteral("Quiz am Gemeindeabend");
        info.untertitel = QStringLiteral("Live-Rangliste");
        WettbewerbDarstellung d;
        d.titelGroesse = titelGroesse;
        d.untertitelGroesse = untertitelGroesse;
        d.titelSchriftart = d.untertitelSchriftart = QStringLiteral("DejaVu Sans");
        seite.standSetzen(info, d, teams(6), {}, {}, {});
        // The page is not shown, so the layout has to be run by hand; label geometry read before
        // that would not belong to this output size.
        seite.layout()->activate();
        const QImage bild = abbild(seite);
        const QColor hinten(0x14, 0x17, 0x1C);
        // The height of the ink in a label's place: the rows with a pixel
        // clearly off the page colour.
        const auto tintenhoehe = [&](const char* name) {
            // Cutting the label's place to the image keeps pixelColor within its bounds. One pixel
            // of ink is enough for a row, so the inner loop stops there; the first such row sets
            // the top, the latest one the bottom, and a label without ink gives 0.
            const QRect r = seite.findChild<QLabel*>(QLatin1String(name))->geometry().intersected(bild.rect());
            int oben = -1;
            int unten = -1;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (!nahe(bild.pixelColor(x, y), hinten, 40)) {
                        if (oben < 0)
                            oben = y;
                        unten = y;
                        break;
                    }
                }
            }
            return oben < 0 ? 0 : unten - oben + 1;
        };
        // The factor 0.7 lies a little under the four fifths a line really holds, which leaves
        // room for the font. For 1080 px the least ink height is 0.7 * 36 = 25.2 px.
        const double boden = 0.7 * ausgabe.height() / 30.0;
        const int titel = tintenhoehe("titelLabel");
        const int untertitel = tintenhoehe("untertitelLabel");
        const QString zahlen = QStringLiteral("Titel %1 px, Untertitel %2 px, mindestens %3 px")
                                       .arg(titel)
                                       .arg(untertitel)
                                       .arg(boden, 0, 'f', 1);
        QVERIFY2(titel >= boden && untertitel >= boden, qPrintable(zahlen));
        // The look's own size where it is the larger one.
        QVERIFY2(titel >= 0.7 * titelGroesse && untertitel >= 0.7 * untertitelGroesse, qPrintable(zahlen));
        // The title is never set smaller than its subtitle.
        const int titelPixel = QFontInfo(seite.findChild<QLabel*>(QStringLiteral("titelLabel"))->font()).pixelSize();
        const int untertitelPixel =
                QFontInfo(seite.findChild<QLabel*>(QStringLiteral("untertitelLabel"))->font()).pixelSize();
        // The order is only required when the look does not itself ask for a title smaller than
        // its subtitle.
        QVERIFY2(titelPixel >= untertitelPixel || titelGroesse < untertitelGroesse,
                 qPrintable(zahlen + QStringLiteral("; %1 / %2 px").arg(titelPixel).arg(untertitelPixel)));
    }

    // A team's name is never cut while the row has the room for it: too
    // long for one line it takes two, and only then a smaller size.
    void teamnameGanzInDerZeile_data()
    {
        // The columns after the area are expectations: the number of lines, whether the font drops
        // below the 20 points asked for, and whether the name survives uncut.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("kleiner");
        QTest::addColumn<bool>("ganz");
        const QString koenige = QStringLiteral("KÖNIGE AUS DEM MORGENLAND");
        QTest::newRow("passt") << koenige << QSize(1200, 80) << 1 << false << true;
        QTest::newRow("zwei Zeilen") << koenige << QSize(260, 80) << 2 << false << true;
        QTest::newRow("zwei Zeilen, kleiner") << QStringLiteral("JUGENDKREIS ST. MARIEN NORD") << QSize(150, 80) << 2
                                              << true << true;
        // An area only 30 px high has no room for a second line, so the name shrinks on one. The
        // single word below shrinks for another reason: it has no space to break at.
        QTest::newRow("eine Zeile, kleiner") << koenige << QSize(420, 30) << 1 << true << true;
        QTest::newRow("ein Wort, kleiner") << QStringLiteral("MORGENLANDFAHRER") << QSize(170, 80) << 1 << true
                                           << true;
        QTest::newRow("nur gekürzt") << koenige << QSize(60, 20) << 1 << true << false;
    }
    void teamnameGanzInDerZeile()
    {
        QFETCH(QString, name);
        QFETCH(QSize, flaeche);
        QFETCH(int, zeilen);
        QFETCH(bool, kleiner);
        QFETCH(bool, ganz);
        QFont schrift;
        schrift.setPointSizeF(20);
        const auto satz = WettbewerbZeileWidget::nameEinpassen(name, schrift, flaeche);
        QCOMPARE(satz.zeilen.size(), zeilen);
        QCOMPARE(satz.schrift.pointSizeF() < 20, kleiner);
        // Nine points is the smallest size. When even that does not fit, the name is cut instead
        // of shrinking further.
        QVERIFY(satz.schrift.pointSizeF() >= 9);
        const QFontMetricsF metrik(satz.schrift);
        QVERIFY(satz.zeilen.size() * metrik.lineSpacing() <= flaeche.height() || !ganz);
        for (const QString& zeile : satz.zeilen)
            QVERIFY2(metrik.horizontalAdvance(zeile) <= flaeche.width(), qPrintable(zeile));
        // Joining the lines with one space must give back the name, so a break may replace a space
        // but lose nothing else. A cut name ends in an ellipsis on its first line.
        QCOMPARE(satz.zeilen.join(QLatin1Char(' ')) == name, ganz);
        if (!ganz)
            QVERIFY(satz.zeilen.at(0).endsWith(QChar(0x2026)));
    }

    // A lower third over the page: the rows move into the free part of
    // their area, so that no rank lies under the band; without the band
    // they take the whole area again.
    void bandLaesstJedenRangFrei_data()
    {
        QTest::addColumn<int>("oben");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("rowsOben");
        // The look's default band on 1920 x 1080, and one at the top edge.
        QTest::newRow("unten") << 777 << 216 << true;
        QTest::newRow("oben") << 120 << 216 << false;
    }
    void bandLaesstJedenRangFrei()
    {
        QFETCH(int, oben);
        QFETCH(int, hoehe);
        QFETCH(bool, rowsOben);
        QWidget fenster;
        fenster.resize(1920, 1080);
        // The page is owned by the window and fills it from (0, 0), so the band has the same
        // coordinates in both. Being a child also lets mapTo turn a row's position into window
        // coordinates.
        auto* seite = new WettbewerbAnzeigeWidget(&fenster);
        seite->setGeometry(fenster.rect());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        WettbewerbInfo info;
        info.name = QStringLiteral("Quiz");
        const QList<WettbewerbStandEintrag> stand = teams(8);
        seite->standSetzen(info, {}, stand, {}, {}, {});
        const auto imFenster = [&](int teamId) {
            WettbewerbZeileWidget* zeile = seite->zeileVon(teamId);
            return QRect(zeile->mapTo(&fenster, QPoint(0, 0)), zeile->size());
        };
        const QRect band(96, oben, 1728, hoehe);
        const double ohneBand = seite->aktuelleSkalierung();
        bool vorherVerdeckt = false;
        for (const WettbewerbStandEintrag& e : stand)
            vorherVerdeckt = vorherVerdeckt || imFenster(e.teamId).intersects(band);
        // Without the band some row has to lie where it will be; otherwise the checks after it
        // would pass without the page doing anything.
        QVERIFY(vorherVerdeckt);

        seite->verdecktSetzen(band);
        // The loop skips hidden rows, so the first one must be visible, or a page that hid them
        // all would pass.
        QVERIFY(!seite->zeileVon(1)->isHidden());
        for (const WettbewerbStandEintrag& e : stand) {
            // Rows left out for want of room at a readable size lie nowhere.
            if (seite->zeileVon(e.teamId)->isHidden())
                continue;
            // Positions are read straight after the call with no turn of the event loop, so the
            // rows have to be at their new places already and not on the way there.
            const QRect zeile = imFenster(e.teamId);
            QVERIFY2(!zeile.intersects(band), qPrintable(QStringLiteral("Rang %1").arg(e.rang)));
            // QRect::bottom is the last row of pixels inside the rectangle, so the strict
            // comparison means no shared pixel, though the two may touch.
            QVERIFY(rowsOben ? zeile.bottom() < band.top() : zeile.top() > band.bottom());
            QVERIFY(zeile.height() >= 30);
        }
        QVERIFY(seite->aktuelleSkalierung() < ohneBand);

        // An empty rectangle stands for no band, and the scale must return to exactly its earlier
        // value.
        seite->verdecktSetzen(QRect());
        QCOMPARE(seite->aktuelleSkalierung(), ohneBand);
    }

    // Every text of the scoreboard on the projector, the title's and every
    // row's (rank, initial, capsule, name, tiles), is written at or above
    // the lower third's floor of a thirtieth of the output's height, and
    // stands inside the picture and inside its row. Rows that find no room
    // at that size are left out whole at the foot of the ranking, and only
    // those. Team names long and short, German and Cyrillic; the capsules
    // show the farthest moves, the tiles four digits and a minus.
    void jederTextLesbarBeiVielenTeams_data()
    {
        QTest::addColumn<QSize>("ausgabe");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("anzahl");
        // Three sizes, three languages and five team counts give 45 rows, from a single team up to
        // counts that cannot fit at a readable size.
        for (const QSize& groesse : {QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)}) {
            for (const char* sprache : {"de", "en", "ru"}) {
                for (const int anzahl : {1, 8, 16, 30, 60}) {
                    QTest::addRow("%dx%d, %s, %d Teams", groesse.width(), groesse.height(), sprache, anzahl)
                            << groesse << QString::fromLatin1(sprache) << anzahl;
                }
            }
        }
    }
    void jederTextLesbarBeiVielenTeams()
    {
        QFETCH(QSize, ausgabe);
        QFETCH(QString, sprache);
        QFETCH(int, anzahl);
        Sprachkatalog katalog(sprache);
        const QStringList namen{QStringLiteral("Adler"), QStringLiteral("Jugendkreis der Evangelischen Kirchengemeinde"),
                                QStringLiteral("Звёздочки из Новосибирска"), QStringLiteral("ölberg-Pilger"),
                                QStringLiteral("Морские котики")};
        QList<WettbewerbStandEintrag> stand;
        QList<WettbewerbStandEintrag> umgekehrt;
        for (int i = 0; i < anzahl; ++i) {
            // Points fall by 17 per team and have four digits for the first 14 teams (1234 - 17 *
            // 13 = 1013). The last team gets -5 to bring in the minus, except when it is the only
            // one.
            const int punkte = i == anzahl - 1 && anzahl > 1 ? -5 : 1234 - 17 * i;
            stand << eintrag(i + 1, namen.at(i % namen.size()), punkte, i + 1);
            // Prepending keeps this list in rank order too: the last team added gets rank 1 and
            // stands in front. With 8 teams, team 1 goes from rank 8 to 1 and moves by 7, which is
            // anzahl - 1.
            umgekehrt.prepend(eintrag(i + 1, stand.last().name, punkte, anzahl - i));
        }
        WettbewerbAnzeigeWidget seite;
        seite.resize(ausgabe);
        seite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        WettbewerbInfo info;
        info.name = QStringLiteral("Quiz am Gemeindeabend");
        info.untertitel = QStringLiteral("Live-Rangliste");
        // First the ranking upside down: every team then moves the farthest.
        seite.standSetzen(info, {}, umgekehrt, {}, {}, {});
        seite.standSetzen(info, {}, stand, {}, {}, {});
        QApplication::processEvents();
        QCOMPARE(seite.zeileVon(1)->rangAenderung, anzahl - 1);

        const QRectF bild(QPointF(0, 0), QSizeF(ausgabe));
        // A failed QVERIFY2 returns from this lambda only. The failure is recorded and the caller
        // goes on to the remaining rows. The check for empty texts comes first because a record
        // without any would pass the loop unnoticed.
        const auto pruefen = [&](const Zeichenprotokoll& p, const QRectF& rahmen, const QString& wo) {
            QVERIFY2(!p.texte.isEmpty(), qPrintable(wo));
            for (const Zeichenprotokoll::Text& t : p.texte) {
                const int boden = BauchbindeOverlay::lesbareGroesse(t.schrift, ausgabe.height());
                const QString was = QStringLiteral("%1: \"%2\" %3 px, mindestens %4 px, Tinte %5 px hoch")
                                            .arg(wo, t.text)
                                            .arg(p.pixelgroesse(t), 0, 'f', 1)
                                            .arg(boden)
                                            .arg(t.tinte.height(), 0, 'f', 1);
                // The drawn size can be fractional while the floor is a whole number, so it is
                // rounded before the comparison. Ink has to lie fully inside the frame; the shapes
                // further down may stick out by 1 px.
                QVERIFY2(std::lround(p.pixelgroesse(t)) >= boden, qPrintable(was));
                QVERIFY2(rahmen.contains(t.tinte), qPrintable(was));
            }
            for (const QRectF& form : p.formen)
                QVERIFY2(form.left() >= rahmen.left() - 1 && form.top() >= rahmen.top() - 1
                                 && form.right() <= rahmen.right() + 1 && form.bottom() <= rahmen.bottom() + 1,
                         qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                            .arg(wo)
                                            .arg(form.x())
                                            .arg(form.y())
                                            .arg(form.width())
                                            .arg(form.height())));
        };
        pruefen(Zeichenprotokoll::von(seite), bild, QStringLiteral("Seite"));

        auto* bereich = seite.findChild<QWidget*>(QStringLiteral("zeilenBereich"));
        int gezeigt = 0;
        QRect letzte;
        for (const WettbewerbStandEintrag& e : std::as_const(stand)) {
            WettbewerbZeileWidget* zeile = seite.zeileVon(e.teamId);
            QVERIFY(zeile);
            if (zeile->isHidden())
                continue;
            // The ranks shown are the first ones, without a gap.
            QCOMPARE(e.rang, gezeigt + 1);
            ++gezeigt;
            letzte = zeile->geometry();
            QVERIFY2(bereich->rect().contains(letzte), qPrintable(QStringLiteral("Rang %1").arg(e.rang)));
            pruefen(Zeichenprotokoll::von(*zeile), QRectF(zeile->rect()), QStringLiteral("Rang %1").arg(e.rang));
        }
        QVERIFY(gezeigt >= 1);
        // A row is left out only where the next one would not fit whole.
        const int abstand = static_cast<int>(16 * seite.aktuelleSkalierung());
        if (gezeigt < anzahl)
            QVERIFY2(letzte.bottom() + abstand + letzte.height() > bereich->height(),
                     qPrintable(QStringLiteral("%1 von %2 Teams gezeigt").arg(gezeigt).arg(anzahl)));
    }

    void kopfgrafik()
    {
        QTemporaryDir dir;
        QImage bild(400, 200, QImage::Format_RGB32);
        bild.fill(Qt::yellow);
        WettbewerbAnzeigeWidget seite;
        auto* header = seite.findChild<QLabel*>(QStringLiteral("headerLabel"));
        // The page accepts a call with nothing but a header picture. 400 x 200 is shrunk to 180 x
        // 90, so the ratio of 2:1 is kept.
        seite.standSetzen({}, {}, {}, {}, pfadFuer(dir, "kopf.png", bild), {});
        QVERIFY(!header->isHidden());
        QCOMPARE(header->pixmap().size(), QSize(180, 90));
        // A file that cannot be loaded hides the label again, so the picture of the call before
        // does not stay on the page.
        seite.standSetzen({}, {}, {}, {}, dir.filePath("fehlt.png"), {});
        QVERIFY(header->isHidden());
    }
};

// The generated main function creates the QApplication before any test builds a widget. The moc
// output is included below because the class with Q_OBJECT is declared in a source file and not in
// a header.
QTEST_MAIN(TstWettbewerbAnzeige)
#include "tst_wettbewerbanzeige.moc"
