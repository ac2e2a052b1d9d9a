// The module symbols and the module tab bar.
#include "shell/modulreiterleiste.h"
#include "shell/modulreiterwidget.h"
#include "shell/modulsymbole.h"
#include "shell/skin.h"
#include "support/reiterpfeile.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QWheelEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The most opaque pixel of a picture: there the stroke shows its colour.
QColor deckendsterPunkt(const QPixmap& pixmap)
{
    // A null pixmap becomes an image of 0 by 0 pixels, so the loops don't run and the starting
    // colour comes back.
    const QImage bild = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts at alpha 0, so an empty or fully transparent picture returns a colour with alpha 0,
    // which fails the callers' checks on alpha or colour strength.
    QColor bester(Qt::transparent);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Strictly greater, so among equally opaque pixels the first one in row order wins and
            // the result doesn't depend on later ones.
            if (c.alpha() > bester.alpha())
                bester = c;
        }
    }
    return bester;
}

// Compares each channel with a tolerance of 6, which leaves room for rounding when a drawing is
// rendered and tinted. Alpha is ignored. Against #0A66C2, that is (10, 102, 194), the colour (16,
// 96, 200) still passes and (17, 102, 194) doesn't.
bool nahe(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

// A tab widget with a few module tabs, shown, as the control window has it.
struct Reiterzeile
{
    // Builds the row in the order the bar needs: first all the tabs, then their modules by index,
    // then size and show. Tests that depend on the first tab being current rely on nothing else
    // being selected here.
    Reiterzeile()
    {
        const QList<QPair<QString, QString>> module = {{"durchsuchen", "Durchsuchen"},
                                                       {"bibliothek", "Bibliothek"},
                                                       {"bibel", "Bibel"},
                                                       {"goldenervers", "Goldener Vers"},
                                                       {"lieder", "Lieder"}};
        for (const auto& [kennung, text] : module) {
            auto* seite = new QWidget(&reiter);
            // The page carries the module's id as its object name, so a test can tell which page
            // belongs to a tab even after the tabs were moved.
            seite->setObjectName(kennung);
            // The tab's own text stays empty because a label inside the tab shows the name; a text
            // here would be drawn in addition to it.
            reiter.addTab(seite, QString());
        }
        // Needs the tabs to exist already: modulSetzen leaves the bar as it is when the index lies
        // outside it, as modulSetzenAusserhalb checks.
        for (int i = 0; i < module.size(); ++i)
            leiste()->modulSetzen(i, module.at(i).first, module.at(i).second);
        // 900 pixels are enough for the five tabs at their usual size; the tests that resize later
        // come back to this width and expect the state Gewohnt.
        reiter.resize(900, 300);
        // Without this every isVisible() check would fail, since a child only counts as visible
        // when its window is shown.
        reiter.show();
    }

    ModulReiterLeiste* leiste() const { return reiter.leiste(); }
    // The skin's style sheet on the tab widget, its arrow pictures in a
    // folder of the row's own.
    void skinSetzen(const QString& id)
    {
        QString fehler;
        const QString blatt = SkinManager::stylesheet(SkinManager::laden(id), symbole.path(), &fehler);
        // On an empty sheet this leaves only the helper, before setStyleSheet. The test is
        // recorded as failed, but the slot that called it runs on with the unstyled row.
        QVERIFY2(!blatt.isEmpty(), qPrintable(fehler));
        reiter.setStyleSheet(blatt);
    }
    // The labels are looked up by object name inside the widget that sits in the tab as its left
    // button. That widget travels with its tab, so the index means the tab's present place, not
    // the order of creation.
    QLabel* symbol(int i) const { return leiste()->tabButton(i, QTabBar::LeftSide)->findChild<QLabel*>("modulSymbol"); }
    QLabel* text(int i) const { return leiste()->tabButton(i, QTabBar::LeftSide)->findChild<QLabel*>("modulText"); }
    // Colour, weight and width of every tab as one readable line each.
    QStringList aussehen() const
    {
        QStringList zeilen;
        for (int i = 0; i < leiste()->count(); ++i) {
            // A line has the form "name style weight width". The width must stay last: names and
            // style sheets may contain spaces, and wechselAendertNurZweiReiter cuts off the last
            // word to compare widths.
            zeilen << QStringLiteral("%1 %2 %3 %4")
                              .arg(text(i)->text(), text(i)->styleSheet())
                              .arg(text(i)->font().weight())
                              .arg(leiste()->tabRect(i).width());
        }
        return zeilen;
    }

    // Declared before the tab widget so that it is destroyed after it: the folder and its arrow
    // pictures last as long as the widget whose style sheet uses them.
    QTemporaryDir symbole;
    ModulReiterWidget reiter;
};

} // namespace

// Each slot that needs tabs builds its own Reiterzeile, so no selection, width or skin carries
// over. What the slots do share is the picture store of Modulsymbole, which init() empties. Slots
// ending in _data fill the rows for the slot of the same name.
class TstModulreiter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. Without it the exact entry
    // counts below would depend on which tests had drawn pictures earlier.
    void init() { Modulsymbole::speicher().clear(); }

    void sechzehnZeichnungenInEinerFarbe()
    {
        const QList<QString> kennungen = Modulsymbole::alleKennungen();
        // The comparison includes the order, so a module added, removed or moved in the list must
        // be changed here too.
        QCOMPARE(kennungen,
                 (QList<QString>{"durchsuchen", "bibliothek", "bibel", "goldenervers", "lieder", "vermeldungen",
                                 "livequelle", "wettbewerb", "kalender", "zeit", "allgemein", "anzeige", "tasten",
                                 "bauchbinde", "screenexport", "aufnahme"}));
        // Finds hex colours and the start of rgb( or rgba(. Keywords such as none aren't matched
        // and so don't count as a second colour.
        const QRegularExpression farbe(QStringLiteral("#[0-9A-Fa-f]{3,8}\\b|rgba?\\("));
        for (const QString& kennung : kennungen) {
            QFile datei(QStringLiteral(":/icons/module/%1.svg").arg(kennung));
            QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(kennung));
            const QString svg = QString::fromUtf8(datei.readAll());
            QVERIFY2(svg.contains(QStringLiteral("viewBox=\"0 0 24 24\"")), qPrintable(kennung));
            QVERIFY(svg.contains(QStringLiteral("width=\"24\"")) && svg.contains(QStringLiteral("height=\"24\"")));
            QStringList farben;
            for (auto treffer = farbe.globalMatch(svg); treffer.hasNext();)
                farben << treffer.next().captured();
            // Removes repeats by exact spelling, so a drawing may use its colour many times, but
            // #5a5a5e next to #5A5A5E would leave two entries and fail. A drawing with no hex
            // colour at all fails as well, with an empty list.
            farben.removeDuplicates();
            QCOMPARE(farben, QStringList{QStringLiteral("#5A5A5E")});
            // Every drawing gives a picture that shows something.
            const QPixmap bild = Modulsymbole::bild(kennung, QColor(QStringLiteral("#5A5A5E")), 24);
            QVERIFY2(!bild.isNull() && deckendsterPunkt(bild).alpha() > 128, qPrintable(kennung));
        }
    }

    void getoentUndGespeichert()
    {
        const QPixmap bild = Modulsymbole::bild(QStringLiteral("bibel"), QColor(QStringLiteral("#0A66C2")), 22);
        QCOMPARE(bild.size(), QSize(22, 22));
        QVERIFY(nahe(deckendsterPunkt(bild), QColor(QStringLiteral("#0A66C2"))));
        // The key is id, colour and size joined by bars. The colour is written as QColor::name()
        // gives it, in lower case and without alpha, which is why #0A66C2 appears as #0a66c2.
        QCOMPARE(Modulsymbole::speicher().keys(), QList<QString>{QStringLiteral("bibel|#0a66c2|22")});

        // The same colour as another text or with another alpha: one entry.
        QColor halbdurchsichtig(10, 102, 194, 80);
        // 10, 102, 194 are 0x0A, 0x66 and 0xC2, so this is #0A66C2 with alpha 80. The key is the
        // same as before and the store stays at one entry.
        Modulsymbole::bild(QStringLiteral("bibel"), halbdurchsichtig, 22);
        Modulsymbole::bild(QStringLiteral("bibel"), QColor(QStringLiteral("#0a66c2")), 22);
        QCOMPARE(Modulsymbole::speicher().size(), 1);
        // The alpha takes no part in the tint either.
        QCOMPARE(deckendsterPunkt(Modulsymbole::bild(QStringLiteral("bibel"), halbdurchsichtig, 22)).alpha(),
                 deckendsterPunkt(bild).alpha());

        // The size is part of the key, so 18 pixels get an entry of their own next to the one for
        // 22 instead of a scaled copy of it.
        Modulsymbole::bild(QStringLiteral("bibel"), QColor(QStringLiteral("#0A66C2")), 18);
        QCOMPARE(Modulsymbole::speicher().size(), 2);
        QVERIFY(Modulsymbole::speicher().contains(QStringLiteral("bibel|#0a66c2|18")));
    }

    void ohneZeichnung()
    {
        // A size of 0 or an empty id gives a null picture and leaves no entry, unlike an unknown
        // id further down.
        QVERIFY(Modulsymbole::bild(QStringLiteral("bibel"), Qt::red, 0).isNull());
        QVERIFY(Modulsymbole::bild(QString(), Qt::red, 22).isNull());
        QVERIFY(Modulsymbole::speicher().isEmpty());

        // An unknown id does get an entry, holding a null picture. Asking again with the same id,
        // colour and size adds nothing, so the count stays at 1. The count matters here, because
        // value() also gives a null pixmap for a key that isn't there.
        QVERIFY(Modulsymbole::bild(QStringLiteral("gibtsnicht"), Qt::red, 22).isNull());
        QCOMPARE(Modulsymbole::speicher().size(), 1);
        QVERIFY(Modulsymbole::speicher().value(QStringLiteral("gibtsnicht|#ff0000|22")).isNull());
        QVERIFY(Modulsymbole::bild(QStringLiteral("gibtsnicht"), Qt::red, 22).isNull());
        QCOMPARE(Modulsymbole::speicher().size(), 1);
        QVERIFY(Modulsymbole::symbol(QStringLiteral("gibtsnicht"), Qt::red, 22).isNull());
    }

    void symbolMitAuswahlfarbe()
    {
        // The last colour is the one for the Selected mode, the second argument the one for
        // Normal. Black and white are as far apart as possible, so mixed up modes can't pass the
        // tolerance of nahe().
        const QIcon icon = Modulsymbole::symbol(QStringLiteral("lieder"), Qt::black, 18, Qt::white);
        QVERIFY(!icon.isNull());
        QVERIFY(nahe(deckendsterPunkt(icon.pixmap(18, 18, QIcon::Normal)), Qt::black));
        QVERIFY(nahe(deckendsterPunkt(icon.pixmap(18, 18, QIcon::Selected)), Qt::white));
        QVERIFY(Modulsymbole::symbol(QStringLiteral("gibtsnicht"), Qt::black, 18, Qt::white).isNull());
        // The selection colour may be left out; the icon is still a usable one.
        QVERIFY(!Modulsymbole::symbol(QStringLiteral("lieder"), Qt::black, 18).isNull());
    }

    void reiterAufbau()
    {
        Reiterzeile z;
        QCOMPARE(z.reiter.objectName(), QStringLiteral("modulReiter"));
        QCOMPARE(z.leiste()->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(z.leiste()->tabText(i).isEmpty());
            // With the tab text empty, tool tip and accessible name have to carry the module's
            // name, for a look with symbols alone and for screen readers.
            QCOMPARE(z.leiste()->tabToolTip(i), z.text(i)->text());
            QCOMPARE(z.leiste()->accessibleTabName(i), z.text(i)->text());
            QCOMPARE(z.leiste()->tabButton(i, QTabBar::LeftSide)->property("modulKennung").toString(),
                     z.reiter.widget(i)->objectName());
            // The widget lies on top of the tab. If it took mouse events, a click on symbol or
            // name wouldn't reach the tab bar and the tab wouldn't be selected.
            QVERIFY(z.leiste()->tabButton(i, QTabBar::LeftSide)->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        QCOMPARE(z.leiste()->reiterMitSymbol(), 5);
        // The current tab in its colour and bold, the others plain.
        QVERIFY(z.text(0)->styleSheet().contains(QStringLiteral("#0a66c2")));
        // The first tab is current without being chosen, because QTabWidget selects the first page
        // added to it.
        QCOMPARE(z.text(0)->font().weight(), QFont::Bold);
        QVERIFY(z.text(1)->styleSheet().contains(QStringLiteral("#4a4a4e")));
        QCOMPARE(z.text(1)->font().weight(), QFont::Normal);
    }

    void darstellungen()
    {
        Reiterzeile z;
        QList<QRect> beides;
        for (int i = 0; i < 5; ++i)
            beides << z.leiste()->tabRect(i);
        z.leiste()->darstellungSetzen(Oberflaecheneinstellungen::NurSymbole);
        // Lets pending layout and resize events run before the geometry is read; otherwise the
        // rectangles could still be those of the look before.
        QApplication::processEvents();
        // The symbol alone takes less room than symbol and name, so more
        // modules fit on a small screen; every tab keeps the same width.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!z.text(i)->isVisible());
            QVERIFY(z.symbol(i)->isVisible());
            QVERIFY(z.leiste()->tabRect(i).width() < beides.at(i).width());
            QVERIFY(z.leiste()->tabRect(i).height() < beides.at(i).height());
            QCOMPARE(z.leiste()->tabRect(i).width(), z.leiste()->tabRect(0).width());
            QVERIFY(z.leiste()->tabRect(i).width() >= 44);
        }
        z.leiste()->darstellungSetzen(Oberflaecheneinstellungen::NurText);
        QApplication::processEvents();
        for (int i = 0; i < 5; ++i) {
            QVERIFY(z.text(i)->isVisible());
            QVERIFY(!z.symbol(i)->isVisible());
            // The picture is kept, so switching back shows it at once.
            QVERIFY(!z.symbol(i)->pixmap().isNull());
        }
        // The name alone is lower than symbol and name, and a short name
        // makes a narrow tab; a long name grows with it, and back to both the
        // tab is as wide as its name needs.
        QVERIFY(z.leiste()->tabRect(2).width() < beides.at(2).width());
        // Tab 2 is "Bibel", tab 3 "Goldener Vers". The long name sets the width of its tab with or
        // without a symbol above it, so the width noted next must come back unchanged in the
        // combined look, while the height must not.
        QVERIFY(z.leiste()->tabRect(3).height() < beides.at(3).height());
        const int nurText = z.leiste()->tabRect(3).width();
        z.leiste()->darstellungSetzen(Oberflaecheneinstellungen::SymbolUndText);
        QApplication::processEvents();
        QVERIFY(z.symbol(3)->isVisible() && z.text(3)->isVisible());
        QCOMPARE(z.leiste()->tabRect(3).width(), nurText);
        // Greater than the sum of both labels, so they stand one above the other with some room
        // left, without overlapping.
        QVERIFY(z.leiste()->tabRect(3).height() > z.text(3)->height() + z.symbol(3)->height());
    }

    void wechselAendertNurZweiReiter()
    {
        Reiterzeile z;
        QApplication::processEvents();
        const QStringList vorher = z.aussehen();
        z.reiter.setCurrentIndex(3);
        QApplication::processEvents();
        const QStringList nachher = z.aussehen();
        QList<int> geaendert;
        for (int i = 0; i < vorher.size(); ++i) {
            // Bold letters are usually wider than normal ones. The width still has to stay equal,
            // or all tabs to the right would jump with every change of module.
            if (vorher.at(i) != nachher.at(i))
                geaendert << i;
            // The width (the last word) never changes.
            QCOMPARE(vorher.at(i).section(QLatin1Char(' '), -1), nachher.at(i).section(QLatin1Char(' '), -1));
        }
        // Just the tab that was left and the one that was chosen may differ, in colour and weight;
        // a change at any other index means a tab was restyled without need.
        QCOMPARE(geaendert, (QList<int>{0, 3}));
        QCOMPARE(z.text(3)->font().weight(), QFont::Bold);
        QCOMPARE(z.text(0)->font().weight(), QFont::Normal);

        // The first colour is for the plain tabs, the second for the current one. The labels are
        // read right away, without processEvents(), so the new colours must be applied within the
        // call.
        z.leiste()->farbenSetzen(QColor(QStringLiteral("#112233")), QColor(QStringLiteral("#445566")));
        QVERIFY(z.text(3)->styleSheet().contains(QStringLiteral("#445566")));
        QVERIFY(z.text(0)->styleSheet().contains(QStringLiteral("#112233")));
    }

    void verschobenerReiterBehaeltSeinModul()
    {
        Reiterzeile z;
        z.reiter.setCurrentIndex(1);
        QApplication::processEvents();
        // Moving 1 to 4 turns the order durchsuchen, bibliothek, bibel, goldenervers, lieder into
        // durchsuchen, bibel, goldenervers, lieder, bibliothek. So "Bibel" is expected at index 1
        // below, and the current index follows its tab from 1 to 4.
        z.leiste()->moveTab(1, 4);
        QApplication::processEvents();
        QCOMPARE(z.reiter.widget(4)->objectName(), QStringLiteral("bibliothek"));
        QCOMPARE(z.text(4)->text(), QStringLiteral("Bibliothek"));
        QCOMPARE(z.leiste()->tabButton(4, QTabBar::LeftSide)->property("modulKennung").toString(),
                 QStringLiteral("bibliothek"));
        QCOMPARE(z.leiste()->currentIndex(), 4);
        QVERIFY(z.text(4)->styleSheet().contains(QStringLiteral("#0a66c2")));
        // Compared pixel by pixel with the picture for the current colour at 22 pixels, so the
        // symbol must have kept both its module and its highlight through the move.
        QCOMPARE(z.symbol(4)->pixmap().toImage(),
                 Modulsymbole::bild(QStringLiteral("bibliothek"), QColor(QStringLiteral("#0A66C2")), 22).toImage());
        QCOMPARE(z.text(1)->text(), QStringLiteral("Bibel"));
        QVERIFY(z.text(1)->styleSheet().contains(QStringLiteral("#4a4a4e")));
    }

    void modulSetzenAusserhalb()
    {
        Reiterzeile z;
        const QStringList vorher = z.aussehen();
        // -1 and count() are the indices just outside the valid range on either side. Neither may
        // change a tab, and the label count at the end shows that no stray label was left in the
        // bar.
        z.leiste()->modulSetzen(-1, QStringLiteral("zeit"), QStringLiteral("Countdown"));
        z.leiste()->modulSetzen(z.leiste()->count(), QStringLiteral("zeit"), QStringLiteral("Countdown"));
        QCOMPARE(z.aussehen(), vorher);
        QCOMPARE(z.leiste()->findChildren<QLabel*>(QStringLiteral("modulText")).size(), 5);
    }

    void radWechseltKeinenReiter()
    {
        Reiterzeile z;
        z.reiter.setCurrentIndex(2);
        const QPointF stelle = z.leiste()->tabRect(2).center();
        // 120 is one notch of a wheel. Starting in the middle, a bar that did switch would be
        // caught although both directions get three notches: it would go 2, 1, 0, 0 and then 1, 2,
        // 3, and not end at 2.
        for (const int richtung : {120, -120}) {
            for (int i = 0; i < 3; ++i) {
                QWheelEvent rad(stelle, z.leiste()->mapToGlobal(stelle), QPoint(), QPoint(0, richtung), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(z.leiste(), &rad);
                // All tabs fit at this width, so there is nothing to scroll and the event is left
                // for the parent. In schmaleLeiste, where the bar can scroll, the same event must
                // be accepted.
                QVERIFY(!rad.isAccepted());
            }
        }
        QCOMPARE(z.reiter.currentIndex(), 2);
    }
    // A tab widget a little too narrow for the tabs at their usual size:
    // they close up, a name of two words on two lines, so that every tab is
    // in view without scroll buttons; narrower still, down to the least
    // width the tab widget asks for, the names are set a little smaller but
    // stay; wide again, the tabs are as before.
    void engZusammenruecken()
    {
        Reiterzeile z;
        QApplication::processEvents();
        QCOMPARE(z.leiste()->verdichtung(), ModulReiterLeiste::Gewohnt);
        QList<QRect> gewohnt;
        int summe = 0;
        for (int i = 0; i < z.leiste()->count(); ++i) {
            gewohnt << z.leiste()->tabRect(i);
            // The sum is the width the tabs need at their usual size. One pixel less, the first
            // case below, must already make them close up.
            summe += gewohnt.last().width();
        }
        QCOMPARE(z.text(3)->text(), QStringLiteral("Goldener Vers"));

        for (const int fehlt : {1, 40}) {
            z.reiter.resize(summe - fehlt, 300);
            QApplication::processEvents();
            QCOMPARE(z.leiste()->verdichtung(), ModulReiterLeiste::Zusammengerueckt);
            // The break replaces the space between the words; a name of one word has none and
            // stays on one line.
            QCOMPARE(z.text(3)->text(), QStringLiteral("Goldener\nVers"));
            QCOMPARE(z.text(0)->text(), QStringLiteral("Durchsuchen"));
            for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
                auto* pfeil = z.leiste()->findChild<QToolButton*>(QString::fromLatin1(name));
                QVERIFY2(!pfeil || !pfeil->isVisible(), name);
            }
            for (int i = 0; i < z.leiste()->count(); ++i) {
                const QRect r = z.leiste()->tabRect(i);
                // QRect::right() is left plus width minus 1, so a tab ending exactly at the edge
                // still passes.
                QVERIFY2(r.left() >= 0 && r.right() < z.reiter.width(), qPrintable(QString::number(i)));
                // Both lines of the bold name fit the tab.
                QFont fett = z.text(i)->font();
                // Measured in bold for every tab, since any of them can become the current one and
                // must fit without growing.
                fett.setBold(true);
                for (const QString& zeile : z.text(i)->text().split(QLatin1Char('\n')))
                    QVERIFY(QFontMetrics(fett).horizontalAdvance(zeile) < r.width());
            }
            // The current tab keeps every tab's place.
            const QList<QRect> vorher = [&] {
                QList<QRect> l;
                for (int i = 0; i < z.leiste()->count(); ++i)
                    l << z.leiste()->tabRect(i);
                return l;
            }();
            // Chooses the last tab, compares all places, then returns to the first one so that the
            // next width starts from the same state.
            z.reiter.setCurrentIndex(4);
            QApplication::processEvents();
            for (int i = 0; i < z.leiste()->count(); ++i)
                QCOMPARE(z.leiste()->tabRect(i), vorher.at(i));
            z.reiter.setCurrentIndex(0);
        }

        // As narrow as the tab widget asks: the names smaller, but whole,
        // without the symbols above them, and still every tab in view.
        const int engste = z.reiter.minimumSizeHint().width();
        // If the least width weren't below the usual one, resizing to it wouldn't narrow the tabs
        // and the checks below would show nothing.
        QVERIFY2(engste < summe, qPrintable(QStringLiteral("%1 von %2").arg(engste).arg(summe)));
        z.reiter.resize(engste, 300);
        QApplication::processEvents();
        QCOMPARE(z.leiste()->verdichtung(), ModulReiterLeiste::Verkleinert);
        for (int i = 0; i < z.leiste()->count(); ++i) {
            QVERIFY(z.text(i)->isVisible() && !z.symbol(i)->isVisible());
            QVERIFY(z.leiste()->tabRect(i).right() < z.reiter.width());
            QVERIFY(z.text(i)->font().pointSizeF() < z.leiste()->font().pointSizeF());
            // QFontInfo reports the font really used, not the one asked for, so the lower limit of
            // 10 pixels holds for what is on the screen.
            QVERIFY(QFontInfo(z.text(i)->font()).pixelSize() >= 10);
            const QFont fett = z.text(i)->font();
            // Measured against contentsRect(), the area the label has for its text, so a line that
            // passes isn't cut off.
            for (const QString& zeile : z.text(i)->text().split(QLatin1Char('\n')))
                QVERIFY(QFontMetrics(fett).horizontalAdvance(zeile) <= z.text(i)->contentsRect().width());
        }
        for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
            auto* pfeil = z.leiste()->findChild<QToolButton*>(QString::fromLatin1(name));
            QVERIFY2(!pfeil || !pfeil->isVisible(), name);
        }

        z.reiter.resize(900, 300);
        QApplication::processEvents();
        QCOMPARE(z.leiste()->verdichtung(), ModulReiterLeiste::Gewohnt);
        QVERIFY(z.text(3)->isVisible());
        QCOMPARE(z.text(3)->text(), QStringLiteral("Goldener Vers"));
        // Whole rectangles are compared, so neither the smaller font nor the line break may leave
        // a trace in size or place.
        for (int i = 0; i < z.leiste()->count(); ++i)
            QCOMPARE(z.leiste()->tabRect(i), gewohnt.at(i));
    }

    // A bar along the top or the bottom, in every look, as narrow as its
    // tab widget asks for, and a little wider: every module stays one click
    // away without scroll arrows, and each tab shows what its look names,
    // its name whole where the look has names.
    void jedeDarstellungRuecktZusammen_data()
    {
        QTest::addColumn<int>("darstellung");
        QTest::addColumn<int>("lage");
        for (const int darstellung : {Oberflaecheneinstellungen::SymbolUndText, Oberflaecheneinstellungen::NurText,
                                      Oberflaecheneinstellungen::NurSymbole}) {
            // Three looks on two sides give six rows. The enum values travel as int and are cast
            // back in the test.
            for (const int lage : {QTabWidget::North, QTabWidget::South})
                QTest::addRow("Darstellung %d, Lage %d", darstellung, lage) << darstellung << lage;
        }
    }
    void jedeDarstellungRuecktZusammen()
    {
        QFETCH(int, darstellung);
        QFETCH(int, lage);
        Reiterzeile z;
        z.reiter.setTabPosition(static_cast<QTabWidget::TabPosition>(lage));
        z.leiste()->darstellungSetzen(static_cast<Oberflaecheneinstellungen::Reiterdarstellung>(darstellung));
        // Asked for only after side and look are set, since the least width has to be the one for
        // this combination.
        const int engste = z.reiter.minimumSizeHint().width();
        for (const int breite : {engste, engste + 10}) {
            z.reiter.resize(breite, 300);
            QApplication::processEvents();
            const QString wo = QStringLiteral("%1 px").arg(breite);
            for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
                auto* pfeil = z.leiste()->findChild<QToolButton*>(QString::fromLatin1(name));
                QVERIFY2(!pfeil || !pfeil->isVisible(), qPrintable(wo + QLatin1Char(' ') + QLatin1String(name)));
            }
            // Runs from the last tab to the first so that every click changes something: tab 0 is
            // current at the start of each width, and a click on it first would pass without any
            // effect.
            for (int i = z.leiste()->count() - 1; i >= 0; --i) {
                const QRect r = z.leiste()->tabRect(i);
                QVERIFY2(z.leiste()->rect().contains(r), qPrintable(wo));
                QCOMPARE(z.text(i)->isVisible(), darstellung != Oberflaecheneinstellungen::NurSymbole);
                // The symbol gives way in one case only, when symbol and name are both wanted but
                // the bar is at Verkleinert. With symbols alone it stays at every width.
                QCOMPARE(z.symbol(i)->isVisible(), darstellung == Oberflaecheneinstellungen::NurSymbole
                                                           || (darstellung == Oberflaecheneinstellungen::SymbolUndText
                                                               && z.leiste()->verdichtung() != ModulReiterLeiste::Verkleinert));
                if (z.text(i)->isVisible()) {
                    const QFont fett = z.text(i)->font();
                    for (const QString& zeile : z.text(i)->text().split(QLatin1Char('\n')))
                        QVERIFY2(QFontMetrics(fett).horizontalAdvance(zeile) <= z.text(i)->contentsRect().width(),
                                 qPrintable(wo + QLatin1Char(' ') + zeile));
                }
                // Compared with the property, not with the label's text, because a closed up bar
                // may have put a line break into the label.
                QCOMPARE(z.leiste()->tabToolTip(i), z.leiste()->tabButton(i, QTabBar::LeftSide)
                                                            ->property("modulName")
                                                            .toString());
                // The click goes to the bar at the tab's centre, where the label widget lies, and
                // so relies on that widget letting mouse events through.
                QTest::mouseClick(z.leiste(), Qt::LeftButton, {}, r.center());
                QCOMPARE(z.reiter.currentIndex(), i);
            }
        }
        // Wide again, a look with names shows them.
        z.reiter.resize(900, 300);
        QApplication::processEvents();
        QCOMPARE(z.leiste()->verdichtung(), ModulReiterLeiste::Gewohnt);
        for (int i = 0; i < z.leiste()->count(); ++i)
            QCOMPARE(z.text(i)->isVisible(), darstellung != Oberflaecheneinstellungen::NurSymbole);
    }

    // Whatever the skin's style sheet does to the tabs, at every width of
    // the tab widget and on each side of it: symbol and name lie inside
    // their own tab, also after the tabs closed up and opened out again.
    void inhaltImEigenenReiter_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("lage");
        for (const QString& id : SkinManager::verfuegbareIds()) {
            for (const int lage : {QTabWidget::North, QTabWidget::South, QTabWidget::West, QTabWidget::East})
                QTest::addRow("%s, Lage %d", qPrintable(id), lage) << id << lage;
        }
    }
    void inhaltImEigenenReiter()
    {
        QFETCH(QString, skin);
        QFETCH(int, lage);
        Reiterzeile z;
        z.skinSetzen(skin);
        z.reiter.setTabPosition(static_cast<QTabWidget::TabPosition>(lage));
        // Narrows step by step and ends at the first width again, so the last round checks tabs
        // that were closed up before. The height is 600 because a bar on the left or right side
        // runs along the height.
        for (const int breite : {900, 520, 380, 250, 900}) {
            z.reiter.resize(breite, 600);
            QApplication::processEvents();
            for (int i = 0; i < z.leiste()->count(); ++i) {
                const QRect reiter = z.leiste()->tabRect(i);
                const QString wo = QStringLiteral("%1 px, Reiter %2 %3,%4 %5x%6")
                                           .arg(breite)
                                           .arg(i)
                                           .arg(reiter.x())
                                           .arg(reiter.y())
                                           .arg(reiter.width())
                                           .arg(reiter.height());
                for (QLabel* label : {z.symbol(i), z.text(i)}) {
                    if (!label->isVisible())
                        continue;
                    QRect gemalt = label->rect();
                    // A label can be larger than its picture, so the rectangle really painted is
                    // worked out from the alignment. The size is taken in device independent
                    // pixels: a picture of 44 pixels at a ratio of 2 counts as 22.
                    if (label == z.symbol(i))
                        gemalt = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                     label->pixmap().deviceIndependentSize().toSize(),
                                                     label->contentsRect());
                    // Translated into the bar's coordinates, the ones tabRect() uses, so that the
                    // two rectangles can be compared.
                    const QRect inLeiste(label->mapTo(z.leiste(), gemalt.topLeft()), gemalt.size());
                    // Two conditions: the label must not clip its own picture, and what is painted
                    // must lie inside the tab it belongs to.
                    QVERIFY2(label->rect().contains(gemalt) && reiter.contains(inLeiste),
                             qPrintable(QStringLiteral("%1: %2 %3,%4 %5x%6")
                                                .arg(wo, label->objectName())
                                                .arg(inLeiste.x())
                                                .arg(inLeiste.y())
                                                .arg(inLeiste.width())
                                                .arg(inLeiste.height())));
                }
            }
        }
    }

    // Too narrow for all modules, even closed up: the bar shows its scroll
    // buttons with their arrows drawn in every skin, the wheel scrolls it
    // without switching the module, and a chosen tab stays in view.
    void schmaleLeiste_data()
    {
        QTest::addColumn<QString>("skin");
        for (const QString& id : SkinManager::verfuegbareIds())
            QTest::newRow(qPrintable(id)) << id;
    }
    void schmaleLeiste()
    {
        QFETCH(QString, skin);
        Reiterzeile z;
        z.skinSetzen(skin);
        // Too narrow even for the five symbols alone.
        z.reiter.resize(150, 300);
        QApplication::processEvents();
        const auto sichtbar = [&](int i) {
            // tabRect() moves with the scrolling, so a tab pushed out on the left has a negative
            // left edge. In a bar 150 wide, a tab from 120 with a width of 44 ends at 163 and
            // counts as out of view.
            const QRect r = z.leiste()->tabRect(i);
            return r.left() >= 0 && r.right() < z.leiste()->width();
        };

        // An arrow shows on an enabled scroll button.
        QVERIFY2(pfeilPunkte(z.leiste(), "ScrollRightButton") >= 6, qPrintable(QString::number(pfeilPunkte(z.leiste(), "ScrollRightButton"))));

        QVERIFY(sichtbar(0));
        const QPointF stelle = z.leiste()->tabRect(0).center();
        // A negative delta turns the wheel down and scrolls towards the later tabs, so tab 0
        // leaves the view while it remains the current one.
        QWheelEvent rad(stelle, z.leiste()->mapToGlobal(stelle), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(z.leiste(), &rad);
        QVERIFY(rad.isAccepted());
        QVERIFY(!sichtbar(0));
        QCOMPARE(z.reiter.currentIndex(), 0);
        // The left arrow is checked only now: before the scrolling there was nothing to the left
        // of the first tab.
        QVERIFY2(pfeilPunkte(z.leiste(), "ScrollLeftButton") >= 6, qPrintable(QString::number(pfeilPunkte(z.leiste(), "ScrollLeftButton"))));

        z.reiter.setCurrentIndex(4);
        // grab() forces a full layout and paint, and the events after it run whatever that posted.
        // Several rounds show that no later layout scrolls the chosen tab out of view again.
        for (int runde = 0; runde < 3; ++runde) {
            z.reiter.grab();
            QApplication::processEvents();
            QVERIFY2(sichtbar(4), qPrintable(QStringLiteral("Runde %1").arg(runde)));
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file has to follow because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstModulreiter)
#include "tst_modulreiter.moc"
