/*
 * Checks how one shared record of the file that is live decides which list rows are painted with a
 * frame and a badge. The path comparison comes first, then LiveMarkierung with its stored path and
 * change signal, then LiveMarkierungDelegate, which combines the marker with a function that reads
 * a row's path. Most painting tests go through zeichnen, which renders a single row into an image,
 * and Zeichnung then samples pixels where frame, badge and empty inside are expected. Expectations
 * that differ by platform are picked with the compile-time constant hier.
 */
#include "media/livemarkierung.h"
#include "media/livemarkierungdelegate.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

// Three groups because the path rules differ: Windows ignores case and treats backslashes as
// separators, macOS only ignores case, and the rest do neither.
enum class Plattform { Windows, MacOS, Andere };

#if defined(Q_OS_WIN)
constexpr Plattform hier = Plattform::Windows;
#elif defined(Q_OS_MACOS)
constexpr Plattform hier = Plattform::MacOS;
#else
// Whatever is neither Windows nor macOS, Linux included, is expected to tell upper from lower
// case.
constexpr Plattform hier = Plattform::Andere;
#endif

// What the delegate paints with until farbeSetzen receives a valid colour. It has to equal the
// delegate's own default.
const QColor vorgabeFarbe(0xD9, 0x39, 0x00);
// Doubles as the sign for "nothing painted here", so it must differ from the marker colour and
// from the white of the badge.
const QColor hintergrund(Qt::black);

// One row of a list with its file path in the user role, painted by the
// delegate into an image at (10, 10).
struct Zeichnung
{
    QImage bild;
    // In image coordinates. The sampling methods take positions relative to the row, and at() adds
    // its offset: at(1, 20) reads the image pixel (11, 30).
    QRect zeile;

    QColor at(int x, int y) const { return bild.pixelColor(zeile.x() + x, zeile.y() + y); }
    // The badge's disc centre lies on a pixel corner: 16 pixels left of the
    // row's right edge and 15 below its top.
    QPoint abzeichenMitte() const { return QPoint(zeile.width() - 16, 15); }
    QColor rahmen() const { return at(1, zeile.height() / 2); }
    // Five pixels above the centre the disc shows its plain colour, clear of the white dot and
    // waves.
    QColor scheibe() const { return at(abzeichenMitte().x(), abzeichenMitte().y() - 5); }
    QColor punkt() const { return at(abzeichenMitte().x(), abzeichenMitte().y()); }
    // The offsets 5 and -6 mirror each other. The centre is a pixel corner, so pixel 5 covers the
    // distance 5 to 6 on the right and pixel -6 the same distance on the left.
    QColor welleRechts() const { return at(abzeichenMitte().x() + 5, abzeichenMitte().y()); }
    QColor welleLinks() const { return at(abzeichenMitte().x() - 6, abzeichenMitte().y()); }
    // A spot inside the frame and well left of the badge. In a row of 54 x 24 it is (18, 18),
    // while the badge is centred at (38, 15).
    QColor innen() const { return at(zeile.width() / 3, zeile.height() - 6); }
};

// A threshold instead of equality, because smoothed edges mix white with the disc colour. The
// default marker colour fails on green, which is only 0x39.
bool istWeiss(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

// Paints one row on its own, with model, item and painter made anew for each call. Calls thus
// share nothing but the delegate, and a difference between two images comes from its state or from
// the arguments.
Zeichnung zeichnen(LiveMarkierungDelegate& delegate, const QString& zeilenpfad, QSize groesse,
                   QStyle::State zustand = QStyle::State_Enabled)
{
    QStandardItemModel modell;
    auto* eintrag = new QStandardItem;
    eintrag->setData(zeilenpfad, Qt::UserRole);
    // The model takes ownership of the item, which is why it is never deleted here.
    modell.appendRow(eintrag);

    Zeichnung z;
    z.zeile = QRect(QPoint(10, 10), groesse);
    // Leaves a margin of 10 pixels on every side, so paint that strays outside the row can be
    // seen. A row of 120 x 40 gives an image of 140 x 60.
    z.bild = QImage(groesse.width() + 20, groesse.height() + 20, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so comparisons with the background mean something only
    // after this fill.
    z.bild.fill(hintergrund);
    QStyleOptionViewItem option;
    option.rect = z.zeile;
    option.state = zustand;
    // As a list does whose style fills the whole selected row.
    option.showDecorationSelected = zustand.testFlag(QStyle::State_Selected);
    QPainter maler(&z.bild);
    delegate.paint(&maler, option, modell.index(0, 0));
    return z;
}

// Reads the same role that zeichnen writes, so the path given to zeichnen is the one that the
// delegate sees.
LiveMarkierungDelegate::PfadFunktion pfadAusRolle()
{
    return [](const QModelIndex& index) { return index.data(Qt::UserRole).toString(); };
}

} // namespace

class TstLiveMarkierung : public QObject
{
    Q_OBJECT

private slots:
    // Each row states its result for all three platforms, and gleicheDatei picks the column that
    // applies. Most rows probe one rule alone.
    void gleicheDatei_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<bool>("macos");
        QTest::addColumn<bool>("andere");

        // False on macOS although case is ignored there, because the backslashes remain ordinary
        // letters of the name.
        QTest::newRow("backslashes and case") << "C:\\Medien\\Taufe.JPG" << "c:/medien/taufe.jpg" << true << false
                                              << false;
        QTest::newRow("backslashes, same case") << "C:\\Medien\\Taufe.JPG" << "C:/Medien/Taufe.JPG" << true
                                                << false << false;
        QTest::newRow("trailing separator") << "C:/Medien/Taufe.JPG" << "C:/Medien/Taufe.JPG/" << true << true
                                            << true;
        QTest::newRow("several trailing separators") << "/medien/x" << "/medien/x///" << true << true << true;
        QTest::newRow("blanks around") << "C:/Medien/Taufe.JPG" << "  C:/Medien/Taufe.JPG \t" << true << true
                                       << true;
        QTest::newRow("letter case only") << "/medien/Taufe.jpg" << "/medien/taufe.JPG" << true << true << false;
        QTest::newRow("case folding beyond ASCII") << "/Medien/Äpfel.jpg" << "/medien/äPFEL.jpg" << true << true
                                                   << false;
        // Paths are compared as text after light tidying. Nothing is resolved, so two routes to
        // the same file count as different.
        QTest::newRow("dot not resolved") << "C:/Medien/./Taufe.jpg" << "C:/Medien/Taufe.jpg" << false << false
                                          << false;
        QTest::newRow("dot-dot not resolved") << "/a/b/../c.jpg" << "/a/c.jpg" << false << false << false;
        QTest::newRow("doubled separator inside stays") << "/a//b.jpg" << "/a/b.jpg" << false << false << false;
        QTest::newRow("relative against absolute") << "medien/a.jpg" << "/medien/a.jpg" << false << false << false;
        QTest::newRow("root alone") << "/" << "/" << true << true << true;
        // Trailing separators are dropped, but the root itself remains: "//" becomes "/" and not
        // an empty path.
        QTest::newRow("root with a second slash") << "//" << "/" << true << true << true;
        // Empty stands for no file, so it does not even equal itself. Otherwise rows without a
        // file would be marked while nothing is live.
        QTest::newRow("two empty paths") << "" << "" << false << false << false;
        QTest::newRow("two blank paths") << "  " << " \t" << false << false << false;
        QTest::newRow("empty against a path") << "" << "/a.jpg" << false << false << false;
        QTest::newRow("different files") << "/a.jpg" << "/b.jpg" << false << false << false;
    }

    // Windows paths use backslashes and ignore case; elsewhere the backslash
    // is a letter of the name, and on case-sensitive file systems two
    // spellings are two files.
    void gleicheDatei()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, windows);
        QFETCH(bool, macos);
        QFETCH(bool, andere);
        const bool erwartet = hier == Plattform::Windows ? windows : hier == Plattform::MacOS ? macos : andere;
        QCOMPARE(LiveMarkierung::istGleicheDatei(a, b), erwartet);
        // Swapping the arguments must not matter, since either side may carry the unusual
        // spelling.
        QCOMPARE(LiveMarkierung::istGleicheDatei(b, a), erwartet);

        // The marker has to reach the same verdict as the static comparison. When a is empty or
        // blank nothing is live, which agrees with the false expected in those rows.
        LiveMarkierung m;
        m.setzen(a);
        QCOMPARE(m.zeigtAuf(b), erwartet);
    }

    void setzen_data()
    {
        QTest::addColumn<QStringList>("schritte");
        // Counts add up over the steps: 1, 2, 2 means that the first two steps each sent a signal
        // and the third sent none.
        QTest::addColumn<QList<int>>("signaleNachSchritt");
        QTest::addColumn<QStringList>("gespeichert");

        QTest::newRow("empty while nothing is live")
            << QStringList{"", "   "} << QList<int>{0, 0} << QStringList{"", ""};
        QTest::newRow("trimmed when stored")
            << QStringList{"  /m/a.jpg \n"} << QList<int>{1} << QStringList{"/m/a.jpg"};
        // A second spelling of the live file is neither stored nor signalled, so the text set
        // first stays.
        QTest::newRow("other spelling keeps the first")
            << QStringList{"/m/a.jpg", "/m/a.jpg/", " /m/a.jpg"} << QList<int>{1, 1, 1}
            << QStringList{"/m/a.jpg", "/m/a.jpg", "/m/a.jpg"};
        // Clearing is a change and sends a signal. A blank path afterwards means the same as empty
        // and sends nothing.
        QTest::newRow("clear once, then nothing")
            << QStringList{"/m/a.jpg", "", " "} << QList<int>{1, 2, 2} << QStringList{"/m/a.jpg", "", ""};
        QTest::newRow("another file")
            << QStringList{"/m/a.jpg", "/m/b.jpg", "/m/a.jpg"} << QList<int>{1, 2, 3}
            << QStringList{"/m/a.jpg", "/m/b.jpg", "/m/a.jpg"};
        // These rows are added by platform because the stored text and the signal counts
        // themselves differ, not just a yes or no.
        if (hier == Plattform::Windows) {
            QTest::newRow("windows: case and backslash are one file")
                << QStringList{"C:/a.jpg", "c:\\A.JPG"} << QList<int>{1, 1} << QStringList{"C:/a.jpg", "C:/a.jpg"};
        } else {
            QTest::newRow("backslash is part of the name")
                << QStringList{"/m/a.jpg", "\\m\\a.jpg"} << QList<int>{1, 2}
                << QStringList{"/m/a.jpg", "\\m\\a.jpg"};
        }
        if (hier == Plattform::Andere) {
            QTest::newRow("case-sensitive file system: two files")
                << QStringList{"/m/a.jpg", "/m/A.jpg"} << QList<int>{1, 2} << QStringList{"/m/a.jpg", "/m/A.jpg"};
        }
    }

    // Views repaint on every signal, so it comes exactly once per real change.
    void setzen()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QList<int>, signaleNachSchritt);
        QFETCH(QStringList, gespeichert);
        LiveMarkierung m;
        QCOMPARE(m.pfad(), QString());
        // Attached before the first step, so that no signal is missed.
        QSignalSpy geaendert(&m, &LiveMarkierung::geaendert);
        // Comparing after each step, and not just at the end, catches a signal that comes one step
        // too early or too late.
        for (qsizetype i = 0; i < schritte.size(); ++i) {
            m.setzen(schritte.at(i));
            QCOMPARE(geaendert.count(), signaleNachSchritt.at(i));
            QCOMPARE(m.pfad(), gespeichert.at(i));
        }
    }

    void nichtsLiveZeigtAufNichts()
    {
        LiveMarkierung m;
        QVERIFY(!m.zeigtAuf(QString()));
        // The root is the close case: if stripping separators left nothing of it, it would look
        // like the empty live path.
        QVERIFY(!m.zeigtAuf(QStringLiteral("/")));
        QVERIFY(!m.zeigtAuf(QStringLiteral("/m/a.jpg")));
    }

    void rahmenUndAbzeichen_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("abzeichen");
        // The badge needs at least 54 x 24 pixels. The frame-only rows fall short by one pixel in
        // a single direction, 53 in width or 23 in height.
        QTest::newRow("53 x 40: frame only") << QSize(53, 40) << false;
        QTest::newRow("54 x 24: frame and badge") << QSize(54, 24) << true;
        QTest::newRow("54 x 23: frame only") << QSize(54, 23) << false;
        QTest::newRow("thumbnail tile") << QSize(160, 140) << true;
    }

    // The badge needs room at the top right; the frame is always drawn.
    void rahmenUndAbzeichen()
    {
        QFETCH(QSize, groesse);
        QFETCH(bool, abzeichen);
        LiveMarkierung live;
        live.setzen(QStringLiteral("/medien/taufe.jpg"));
        LiveMarkierungDelegate d(pfadAusRolle());
        d.markierungSetzen(&live);

        // The row's path ends in a slash that the live path lacks, so the delegate must compare
        // files and not plain strings.
        const Zeichnung z = zeichnen(d, QStringLiteral("/medien/taufe.jpg/"), groesse);
        QCOMPARE(z.rahmen(), vorgabeFarbe);
        // Together with rahmen(), which samples the left side, these checks cover all four sides,
        // each one pixel in from the edge.
        QCOMPARE(z.at(groesse.width() - 2, groesse.height() / 2), vorgabeFarbe);
        QCOMPARE(z.at(groesse.width() / 3, 1), vorgabeFarbe);
        QCOMPARE(z.at(groesse.width() / 3, groesse.height() - 2), vorgabeFarbe);
        // Nothing is painted outside the row, and its inside stays as it was.
        QCOMPARE(z.bild.pixelColor(z.zeile.x() - 1, z.zeile.y() + 5), hintergrund);
        // QRect::right() is the last column inside the row, so adding one gives the first column
        // outside it.
        QCOMPARE(z.bild.pixelColor(z.zeile.right() + 1, z.zeile.y() + 5), hintergrund);
        QCOMPARE(z.innen(), hintergrund);

        if (abzeichen) {
            QCOMPARE(z.scheibe(), vorgabeFarbe);
            QVERIFY(istWeiss(z.punkt()));
            QVERIFY(istWeiss(z.welleRechts()));
            QVERIFY(istWeiss(z.welleLinks()));
        } else {
            QCOMPARE(z.scheibe(), hintergrund);
            QCOMPARE(z.punkt(), hintergrund);
        }
    }

    // Each row removes one condition for marking. With both paths empty, a plain string comparison
    // would wrongly find a match.
    void keineMarkierung_data()
    {
        QTest::addColumn<QString>("livePfad");
        QTest::addColumn<QString>("zeilenpfad");
        QTest::addColumn<bool>("mitMarker");
        QTest::addColumn<bool>("mitFunktion");
        QTest::newRow("other file") << "/medien/a.jpg" << "/medien/b.jpg" << true << true;
        QTest::newRow("row without file, something live") << "/medien/a.jpg" << "" << true << true;
        QTest::newRow("row without file, nothing live") << "" << "" << true << true;
        QTest::newRow("nothing live") << "" << "/medien/a.jpg" << true << true;
        QTest::newRow("no marker given") << "/medien/a.jpg" << "/medien/a.jpg" << false << true;
        QTest::newRow("no path function") << "/medien/a.jpg" << "/medien/a.jpg" << true << false;
    }

    void keineMarkierung()
    {
        QFETCH(QString, livePfad);
        QFETCH(QString, zeilenpfad);
        QFETCH(bool, mitMarker);
        QFETCH(bool, mitFunktion);
        LiveMarkierung live;
        live.setzen(livePfad);
        LiveMarkierungDelegate d(mitFunktion ? pfadAusRolle() : LiveMarkierungDelegate::PfadFunktion());
        // The delegate has to accept a null marker and a default-constructed path function, and
        // then paints the row unmarked.
        d.markierungSetzen(mitMarker ? &live : nullptr);
        // At 120 x 40 the badge would have room, so its absence is due to the missing match and
        // not to the size.
        const Zeichnung z = zeichnen(d, zeilenpfad, QSize(120, 40));
        QCOMPARE(z.rahmen(), hintergrund);
        QCOMPARE(z.scheibe(), hintergrund);
    }

    // Selection and marker are independent: a selected live row keeps its
    // frame over the selection colour.
    void ausgewaehlteZeileBehaeltRahmen()
    {
        LiveMarkierung live;
        live.setzen(QStringLiteral("/medien/a.jpg"));
        LiveMarkierungDelegate d(pfadAusRolle());
        d.markierungSetzen(&live);
        const Zeichnung z =
            zeichnen(d, QStringLiteral("/medien/a.jpg"), QSize(120, 40), QStyle::State_Enabled | QStyle::State_Selected);
        // Only a difference is required, because the selection colour depends on the style in use.
        QVERIFY(z.innen() != hintergrund);
        QCOMPARE(z.rahmen(), vorgabeFarbe);
        QCOMPARE(z.scheibe(), vorgabeFarbe);
    }

    void farbe()
    {
        LiveMarkierung live;
        live.setzen(QStringLiteral("/medien/a.jpg"));
        LiveMarkierungDelegate d(pfadAusRolle());
        d.markierungSetzen(&live);

        // An invalid colour is ignored, so the default stays in force.
        d.farbeSetzen(QColor());
        QCOMPARE(zeichnen(d, QStringLiteral("/medien/a.jpg"), QSize(120, 40)).rahmen(), vorgabeFarbe);

        const QColor skinfarbe(0x1E, 0x88, 0xE5);
        d.farbeSetzen(skinfarbe);
        Zeichnung z = zeichnen(d, QStringLiteral("/medien/a.jpg"), QSize(120, 40));
        QCOMPARE(z.rahmen(), skinfarbe);
        QCOMPARE(z.scheibe(), skinfarbe);

        // A name that cannot be parsed gives an invalid QColor. This time the skin colour must
        // survive, which tells ignoring a bad value from falling back to the default.
        d.farbeSetzen(QColor(QStringLiteral("keine farbe")));
        QCOMPARE(zeichnen(d, QStringLiteral("/medien/a.jpg"), QSize(120, 40)).rahmen(), skinfarbe);
    }

    // The delegate follows the shared marker without being told.
    void folgtDerGeteiltenMarkierung()
    {
        LiveMarkierung live;
        LiveMarkierungDelegate d(pfadAusRolle());
        // Set while nothing is live. The delegate has to ask the marker on every paint, as a path
        // copied here would stay empty for the later calls.
        d.markierungSetzen(&live);
        QCOMPARE(zeichnen(d, QStringLiteral("/medien/a.jpg"), QSize(120, 40)).rahmen(), hintergrund);
        live.setzen(QStringLiteral("/medien/a.jpg"));
        QCOMPARE(zeichnen(d, QStringLiteral("/medien/a.jpg"), QSize(120, 40)).rahmen(), vorgabeFarbe);
        live.setzen(QString());
        QCOMPARE(zeichnen(d, QStringLiteral("/medien/a.jpg"), QSize(120, 40)).rahmen(), hintergrund);
    }

    // Lists go on painting other rows with the same painter.
    void malerZustandBleibt()
    {
        LiveMarkierung live;
        live.setzen(QStringLiteral("/medien/a.jpg"));
        LiveMarkierungDelegate d(pfadAusRolle());
        d.markierungSetzen(&live);
        QStandardItemModel modell;
        auto* eintrag = new QStandardItem;
        eintrag->setData(QStringLiteral("/medien/a.jpg"), Qt::UserRole);
        modell.appendRow(eintrag);
        // Built by hand because zeichnen creates its own painter, and here the state must be set
        // beforehand and read afterwards. The pixels are never looked at, so the image is not
        // filled.
        QImage bild(100, 60, QImage::Format_ARGB32_Premultiplied);
        QPainter maler(&bild);
        // Pen and brush are given unusual values so that a delegate that merely reset them to
        // defaults would be noticed.
        const QPen stift(Qt::green, 7);
        maler.setPen(stift);
        maler.setBrush(Qt::blue);
        const auto hinweise = maler.renderHints();
        QStyleOptionViewItem option;
        // Large enough for frame and badge, so both parts of the painting run before the state is
        // compared.
        option.rect = QRect(0, 0, 100, 60);
        option.state = QStyle::State_Enabled;
        d.paint(&maler, option, modell.index(0, 0));
        QCOMPARE(maler.pen(), stift);
        QCOMPARE(maler.brush().color(), QColor(Qt::blue));
        QCOMPARE(maler.renderHints(), hinweise);
    }
};

QTEST_MAIN(TstLiveMarkierung)
#include "tst_livemarkierung.moc"
