// The control window on a 1280 x 720 laptop beside a 1920 x 1080 projector:
// in every position and look of the module tab bar, every skin and every
// interface language its smallest size fits the operator's screen, and as it
// opens and maximised the window with its frame, the common buttons, the
// preview and the tab bar lie inside that screen, with every module one
// click away. The window starts with each
// position of the bar; skins and looks are applied to it as the settings
// window applies them.
#include "playlist/wiedergabesteuerungview.h"
#include "shell/controlwindow.h"
#include "shell/modulreiterleiste.h"
#include "shell/oberflaecheneinstellungen.h"
#include "support/sprachkatalog.h"

#include "steuerzentraletestmittel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Steuerzentraletest;

namespace {

// Must equal the name of the first screen in the configuration that main() writes, because the
// tests look the screen up by it.
const QString bedienschirm = QStringLiteral("LEFT");
// The operator's screen less nothing: the offscreen platform draws no frame.
const QSize kleinsteErlaubt(1280, 720);

// Where a widget lies on the desktop, or the empty text when it lies
// inside `flaeche`.
QString ausserhalb(const QWidget* w, const QRect& flaeche, const QString& name)
{
    // A null pointer is reported like a hidden widget, so callers can pass the result of
    // findChild() straight in without checking it.
    if (!w || !w->isVisible())
        return QStringLiteral("%1 nicht sichtbar; ").arg(name);
    // A widget's own position is relative to its parent, while `flaeche` is in desktop
    // coordinates, so the corner is mapped first. A button at x 1250 that is 60 wide would end
    // beyond 1280 and be reported.
    const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (flaeche.contains(global))
        return QString();
    // Each report ends in "; " so that callers can append several to one string, and an empty
    // result adds nothing.
    return QStringLiteral("%1 bei %2,%3 %4x%5; ")
            .arg(name)
            .arg(global.x())
            .arg(global.y())
            .arg(global.width())
            .arg(global.height());
}

} // namespace

// One data row stands for a language and a position of the bar. Its test function keeps a single
// window through all skins and looks and hands every state to pruefen(), which gathers the faults
// and lets einKlickEntfernt() click through the tabs.
class TstFenstergroesse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_fenstergroesse"));
        QSettings().clear();
        // These three checks prove that the platform took over the screens from main(). When one
        // fails, Qt Test runs none of the test functions, which would otherwise measure against
        // the wrong screen.
        QVERIFY(bildschirm(bedienschirm));
        QCOMPARE(bildschirm(bedienschirm)->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(QGuiApplication::primaryScreen(), bildschirm(bedienschirm));
    }

    void jedeLeisteAufDemBedienschirm_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("lage");
        // Only language and position become rows, because both are fixed before the window is
        // built. Skins and looks change on the living window and are therefore loops inside the
        // test.
        for (const char* sprache : {"de", "en", "ru"})
            for (const QString& lage : Oberflaecheneinstellungen::alleLagenTexte())
                QTest::addRow("%s %s", sprache, qPrintable(lage)) << QString::fromLatin1(sprache) << lage;
    }

    // The window starts with the bar where the settings put it; the other
    // looks and skins are then applied as the settings window applies them.
    void jedeLeisteAufDemBedienschirm()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, lage);
        // Locals are destroyed in reverse order, so the catalogue outlives the window, and so does
        // `z`, whose members the window receives by pointer.
        Sprachkatalog katalog(sprache);
        Laufzeug z;
        QVERIFY(z.t.offen());
        QVERIFY(z.t->einstellungBildschirmAuswahlVerhaltenSetzen(QStringLiteral("speichern")));
        // RIGHT is the second screen of the configuration in main(), whereas pruefen() measures
        // the window against LEFT.
        QVERIFY(z.t->einstellungBildschirmGespeicherterNameSetzen(QStringLiteral("RIGHT")));
        const QStringList skins{QStringLiteral("hell"),    QStringLiteral("dunkel"), QStringLiteral("glas"),
                                QStringLiteral("graphit"), QStringLiteral("kreide"), QStringLiteral("studio")};
        const QStringList darstellungen = Oberflaecheneinstellungen::alleDarstellungenTexte();
        // Skin and look of the first loop pass are stored before the window is built, so that pass
        // tests the state at start and needs no live change.
        QVERIFY(z.t->einstellungErscheinungsbildSetzen(skins.first()));
        QVERIFY(z.t->einstellungReiterleisteSetzen(lage, darstellungen.first()));
        // All rows share one process and one application name, so anything an earlier row left in
        // QSettings would otherwise reach this window.
        QSettings().clear();
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        bool erste = true;
        for (const QString& skin : skins) {
            for (const QString& darstellung : darstellungen) {
                // From the second pass on, the settings are written first and then applied; in the
                // other order the window would be measured with the previous combination.
                if (!erste) {
                    QVERIFY(z.t->einstellungErscheinungsbildSetzen(skin));
                    QVERIFY(z.t->einstellungReiterleisteSetzen(lage, darstellung));
                    fenster.einstellungenLiveAnwenden();
                }
                const QString fall = QStringLiteral("%1 %2 %3 %4: ").arg(sprache, skin, lage, darstellung);
                // Takes the larger value for width and height separately: a set minimum of 1000 x
                // 0 and a hint of 900 x 650 give 1000 x 650. Neither an explicit minimum nor the
                // needs of the layout can slip past the limit.
                const QSize kleinste = fenster.minimumSize().expandedTo(fenster.minimumSizeHint());
                QVERIFY2(kleinste.width() <= kleinsteErlaubt.width() && kleinste.height() <= kleinsteErlaubt.height(),
                         qPrintable(fall
                                    + QStringLiteral("kleinste Größe %1 x %2").arg(kleinste.width()).arg(kleinste.height())));
                for (const bool maximiert : {false, true}) {
                    if (maximiert) {
                        // Maximised comes second, so the very first check sees the window at the
                        // size it opens with.
                        fenster.showMaximized();
                    } else if (erste) {
                        fenster.show();
                    } else {
                        // The previous pass left the window maximised. It has to return to normal
                        // before a size is set, and 1200 x 700 leaves room within 1280 x 720.
                        fenster.showNormal();
                        fenster.resize(1200, 700);
                    }
                    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
                    // Layout changes travel through the event queue, and handling them can post
                    // further events. Geometry read too early could still belong to the previous
                    // look.
                    QApplication::processEvents();
                    QApplication::processEvents();
                    // A failed QVERIFY inside pruefen() leaves only that function, so the loops go
                    // on to the remaining combinations; the prefix in `fall` tells which one
                    // failed.
                    pruefen(fenster, fall + (maximiert ? QStringLiteral("maximiert ") : QStringLiteral("geöffnet ")),
                            maximiert);
                }
                erste = false;
            }
        }
    }

private:
    void pruefen(ControlWindow& fenster, const QString& fall, bool maximiert)
    {
        const QRect frei = bildschirm(bedienschirm)->availableGeometry();
        // Faults are collected rather than checked one by one, so a single failure message names
        // everything that is out of place in this state.
        QString fehler;
        if (!frei.contains(fenster.frameGeometry()))
            fehler += QStringLiteral("Fenster %1,%2 %3x%4; ")
                              .arg(fenster.frameGeometry().x())
                              .arg(fenster.frameGeometry().y())
                              .arg(fenster.frameGeometry().width())
                              .arg(fenster.frameGeometry().height());
        // Lying inside the screen is not enough here: a maximised window must match the available
        // area exactly.
        if (maximiert && fenster.frameGeometry() != frei)
            fehler += QStringLiteral("maximiert nicht bildschirmfüllend; ");
        for (const char* name : {"gemeinsamZurPlaylist", "gemeinsamLiveAnzeigen", "gemeinsamStop",
                                 "gemeinsamScreenExport", "gemeinsamBauchbinde"}) {
            fehler += ausserhalb(fenster.findChild<QPushButton*>(QString::fromLatin1(name)), frei,
                                 QString::fromLatin1(name));
        }
        auto* panel = fenster.findChild<WiedergabeSteuerungView*>();
        QVERIFY(panel);
        fehler += ausserhalb(panel->findChild<QLabel*>(QStringLiteral("vorschauBild")), frei,
                             QStringLiteral("Vorschau"));
        auto* reiter = fenster.findChild<QTabWidget*>(QStringLiteral("modulReiter"));
        QVERIFY(reiter);
        fehler += ausserhalb(reiter, frei, QStringLiteral("Modulreiter"));
        fehler += ausserhalb(reiter->tabBar(), frei, QStringLiteral("Reiterleiste"));
        // The pages beside a bar on the side keep their smallest width.
        const QTabWidget::TabPosition position = reiter->tabPosition();
        // Only a bar at the side takes width away from the pages. One pixel of tolerance is
        // allowed: with a hint of 800, a page 799 wide passes and one 798 wide is reported.
        if (position == QTabWidget::West || position == QTabWidget::East) {
            QWidget* seite = reiter->currentWidget();
            if (seite && seite->width() < seite->minimumSizeHint().width() - 1)
                fehler += QStringLiteral("Seite %1 von %2 px; ")
                                  .arg(seite->width())
                                  .arg(seite->minimumSizeHint().width());
        }
        // Comes after the page check because it switches tabs while it works.
        fehler += einKlickEntfernt(reiter);
        QVERIFY2(fehler.isEmpty(), qPrintable(fall + fehler));
    }

    // Every module one click away: no scroll arrow, every tab whole inside
    // the bar, and a click on each tab's centre opens that module. A name
    // that the bar does not show is in the tab's tool tip.
    QString einKlickEntfernt(QTabWidget* reiter)
    {
        QTabBar* leiste = reiter->tabBar();
        QString fehler;
        // These are the object names QTabBar gives its own scroll buttons. A button that is not
        // found counts as not visible, which is the wanted result.
        for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
            auto* pfeil = leiste->findChild<QToolButton*>(QString::fromLatin1(name));
            if (pfeil && pfeil->isVisible())
                fehler += QStringLiteral("%1 sichtbar; ").arg(QString::fromLatin1(name));
        }
        const int vorher = reiter->currentIndex();
        int sichtbar = 0;
        for (int i = 0; i < leiste->count(); ++i) {
            // Hidden tabs have no place to click and do not count towards the ten expected below.
            if (!leiste->isTabVisible(i))
                continue;
            ++sichtbar;
            const QString modul = reiter->widget(i)->objectName();
            // The name is looked up in the widget on the left of the tab. The tool tip is demanded
            // only if that label exists but is hidden.
            QWidget* inhalt = leiste->tabButton(i, QTabBar::LeftSide);
            auto* name = inhalt ? inhalt->findChild<QLabel*>(QStringLiteral("modulText")) : nullptr;
            if (name && !name->isVisible() && leiste->tabToolTip(i).isEmpty())
                fehler += QStringLiteral("%1 ohne Namen und Tooltip; ").arg(modul);
            const QRect r = leiste->tabRect(i);
            // tabRect() is in the bar's own coordinates, so it is compared with rect(), which
            // starts at 0,0, and not with a desktop position.
            if (!leiste->rect().contains(r)) {
                fehler += QStringLiteral("%1 bei %2,%3 %4x%5 außerhalb der Leiste %6x%7; ")
                                  .arg(modul)
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(r.width())
                                  .arg(r.height())
                                  .arg(leiste->width())
                                  .arg(leiste->height());
                // The centre of a tab that is cut off may lie outside the bar, so a click there
                // would only add a misleading second message.
                continue;
            }
            QTest::mouseClick(leiste, Qt::LeftButton, {}, r.center());
            if (reiter->currentIndex() != i)
                fehler += QStringLiteral("Klick auf %1 öffnet %2; ")
                                  .arg(modul, reiter->currentWidget() ? reiter->currentWidget()->objectName()
                                                                      : QStringLiteral("nichts"));
        }
        if (sichtbar != 10)
            fehler += QStringLiteral("%1 Module sichtbar; ").arg(sichtbar);
        // The same window goes through many checks, so the page open before must be current again
        // for the next one.
        reiter->setCurrentIndex(vorher);
        return fehler;
    }
};

// Takes the place of QTEST_MAIN because the platform and its screens must be set before
// QApplication is constructed.
int main(int argc, char** argv)
{
    // The directory is deleted with this object, so it is declared before the application and
    // outlives it.
    QTemporaryDir konfiguration;
    const QString pfad = QDir(konfiguration.path()).filePath(QStringLiteral("bildschirme.json"));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        // RIGHT begins at x 1280, exactly where LEFT ends, so a window that is one pixel too wide
        // reaches onto the projector.
        datei.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [
{"name": "LEFT", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
{"name": "RIGHT", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        // Closing flushes the buffered text, so the platform finds a complete file when
        // QApplication starts.
        datei.close();
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(pfad));
    QApplication app(argc, argv);
    TstFenstergroesse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fenstergroesse.moc"
