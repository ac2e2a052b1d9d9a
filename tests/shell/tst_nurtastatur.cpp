// An operator without a mouse leads the evening from the control window
// with the keys alone.
// - Ctrl+Tab and Ctrl+Shift+Tab change the module tab wherever the keys
//   are: in a selection box (whose keyboard search would take the key), a
//   number field, a field, a list or tree, a text area of any module tab,
//   and in the playlist.
// - Tab and Shift+Tab walk round the whole window back to the module tab
//   bar, whatever module is in front, passing every control of its page.
//   No control holds the keys, a text area neither (Tab there moves on
//   instead of typing a tab character) nor a table with rows (Tab moves on
//   instead of from cell to cell and round again).
#include "shell/controlwindow.h"

#include "eintragsarten.h"
#include "output/anzeigetestmittel.h"
#include "playlist/playlisteditorview.h"
#include "steuerzentraletestmittel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Steuerzentraletest;

namespace {

// The widgets of one kind that take keys: shown, enabled, reachable by the
// keyboard. A field inside a selection box or a number field belongs to it.
bool istArt(QWidget* w, const QString& art)
{
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (art == QLatin1String("Auswahlbox"))
        return qobject_cast<QComboBox*>(w);
    if (art == QLatin1String("Zahlenfeld"))
        return qobject_cast<QAbstractSpinBox*>(w);
    if (art == QLatin1String("Feld"))
        return qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())
               && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
    if (art == QLatin1String("Liste"))
        return qobject_cast<QAbstractItemView*>(w);
    if (art == QLatin1String("Textbereich"))
        return qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
    return false;
}

// Brings every tab page that holds `w` to the front: its module's and
// those of tab widgets inside a module or the playback panel.
void sichtbarMachen(QWidget* w)
{
    for (QWidget* seite = w; seite && seite->parentWidget(); seite = seite->parentWidget()) {
        auto* reiter = qobject_cast<QTabWidget*>(seite->parentWidget()->parentWidget());
        if (reiter && reiter->indexOf(seite) >= 0)
            reiter->setCurrentWidget(seite);
    }
}

const QStringList module = {QStringLiteral("durchsuchen"), QStringLiteral("bibliothek"),
                            QStringLiteral("bibel"),       QStringLiteral("goldenervers"),
                            QStringLiteral("lieder"),      QStringLiteral("vermeldungen"),
                            QStringLiteral("zeit"),        QStringLiteral("livequelle"),
                            QStringLiteral("wettbewerb"),  QStringLiteral("kalender")};

// Ctrl+Shift+Tab comes as Backtab from X11, as Tab with Shift elsewhere.
const char* const tasten[] = {"Strg+Tab", "Strg+Umschalt+Tab", "Strg+Umschalt+Tab als Tab"};

const QStringList arten = {QStringLiteral("Auswahlbox"), QStringLiteral("Zahlenfeld"), QStringLiteral("Feld"),
                           QStringLiteral("Liste"), QStringLiteral("Textbereich")};


QString name(const QWidget* w)
{
    return w ? QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName())
             : QStringLiteral("niemand");
}

// A control the keys can reach by Tab: shown, enabled, a stop of the chain
// of its own (the field inside a selection box or a number field is the
// box's).
bool tabStopp(const QWidget* w)
{
    const QWidget* eltern = w->parentWidget();
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
           && !qobject_cast<const QComboBox*>(eltern) && !qobject_cast<const QAbstractSpinBox*>(eltern);
}

const int grenze = 400;

} // namespace

class TstNurTastatur : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    std::unique_ptr<Laufzeug> z;
    std::unique_ptr<DialogWaechter> waechter;
    std::unique_ptr<ControlWindow> fenster;
    QList<QPointer<QWidget>> felder;
    QSize ersteGroesse;

    QTabWidget* reiter() const { return fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter")); }

    // Presses the key where the keys are, as the platform delivers it.
    void druecken(const QString& taste) const
    {
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        if (taste == QLatin1String("Strg+Tab"))
            QTest::keyClick(fokus, Qt::Key_Tab, Qt::ControlModifier);
        else if (taste == QLatin1String("Strg+Umschalt+Tab"))
            // On X11 Shift turns Tab into Backtab before any widget sees it.
            QTest::keyClick(fokus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(fokus, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Gives `w` the keys with the tab at `index` in front, presses the key
    // and checks that the module tab moved one step that way, and that the
    // keys did not stay behind in the page that went away.
    void pruefen(int index, QWidget* w, const QString& taste, const QString& wo)
    {
        sichtbarMachen(w);
        reiter()->setCurrentIndex(index);
        QApplication::setActiveWindow(fenster.get());
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY2(w->hasFocus(), qPrintable(wo));
        QWidget* vorher = reiter()->widget(index);
        druecken(taste);
        const int n = reiter()->count();
        const int schritt = taste == QLatin1String("Strg+Tab") ? 1 : -1;
        QVERIFY2(reiter()->currentIndex() == (index + schritt + n) % n,
                 qPrintable(QStringLiteral("%1: Reiter %2 statt %3")
                                    .arg(wo)
                                    .arg(reiter()->currentIndex())
                                    .arg((index + schritt + n) % n)));
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY2(!fokus || !vorher->isAncestorOf(fokus), qPrintable(wo));
    }

    // The key as the platform delivers it, to whatever has the keys.
    static void schreiten(bool vor)
    {
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY2(fokus, "Die Tasten sind nirgends.");
        if (vor)
            QTest::keyClick(fokus, Qt::Key_Tab);
        else
            QTest::keyClick(fokus, Qt::Key_Backtab, Qt::ShiftModifier);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_nurtastatur"));
        z = std::make_unique<Laufzeug>();
        QVERIFY(z->t.offen());
        waechter = std::make_unique<DialogWaechter>();
        // An evening's content, so that the modules' lists and the playlist
        // have rows and their controls are enabled.
        const int liste = z->t->playlistErstellen(QStringLiteral("Abend"));
        for (const QString& art : Eintragsarten::arten()) {
            const Eintragsarten::Inhalt inhalt = Eintragsarten::anlegen(art, z->t.db(), z->importer, ordner.path());
            QVERIFY(inhalt.medienobjekt >= 0);
            QVERIFY(z->t->playlistEintragHinzufuegen(liste, inhalt.medienobjekt) >= 0);
        }
        z->modell.neuLaden();
        fenster = std::make_unique<ControlWindow>(&z->t.db(), &z->importer, &z->modell, &z->anzeigen, -1);
        fenster->findChild<PlaylistEditorView*>()->playlistsNeuLaden(liste);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        ersteGroesse = fenster->size();
    }

    void cleanupTestCase()
    {
        fenster.reset();
        waechter.reset();
        z.reset();
    }

    void modulWechseltUeberall_data()
    {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("taste");
        for (const QString& modul : module) {
            for (const QString& art : arten) {
                for (const char* taste : tasten)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(modul, art, QLatin1String(taste))))
                            << modul << art << QString::fromLatin1(taste);
            }
        }
    }

    // Every widget of the kind on that tab, one after another.
    void modulWechseltUeberall()
    {
        QFETCH(QString, modul);
        QFETCH(QString, art);
        QFETCH(QString, taste);
        QWidget* seite = reiter()->findChild<QWidget*>(modul);
        const int index = seite ? reiter()->indexOf(seite) : -1;
        if (index < 0)
            QSKIP("Das Modul ist nicht eingeblendet.");
        reiter()->setCurrentIndex(index);
        // Also on every page of a tab widget inside the module.
        QList<QPointer<QWidget>> kandidaten;
        const auto sammeln = [&] {
            for (QWidget* w : seite->findChildren<QWidget*>()) {
                if (istArt(w, art) && !kandidaten.contains(w))
                    kandidaten << w;
            }
        };
        sammeln();
        for (QTabWidget* innen : seite->findChildren<QTabWidget*>()) {
            for (int i = 0; i < innen->count(); ++i) {
                sichtbarMachen(innen);
                innen->setCurrentIndex(i);
                sammeln();
            }
        }
        if (kandidaten.isEmpty())
            QSKIP("Auf diesem Reiter gibt es kein solches Bedienelement.");
        for (const QPointer<QWidget>& w : std::as_const(kandidaten)) {
            if (!w)
                continue;
            sichtbarMachen(w);
            // What showed with the tab may hide with a state of the tab.
            if (!istArt(w, art))
                continue;
            pruefen(index, w, taste,
                    QStringLiteral("%1 %2 (%3)").arg(art, w->objectName(), QLatin1String(w->metaObject()->className())));
            if (QTest::currentTestFailed())
                return;
        }
    }

    void ausDerPlaylist_data()
    {
        QTest::addColumn<QString>("taste");
        for (const char* taste : tasten)
            QTest::newRow(taste) << QString::fromLatin1(taste);
    }

    void ausDerPlaylist()
    {
        QFETCH(QString, taste);
        auto* liste = fenster->findChild<QAbstractItemView*>(QStringLiteral("playlistListe"));
        QVERIFY(liste);
        pruefen(1, liste, taste, QStringLiteral("Playlist"));
    }
    // Rows from the window itself: every module tab it shows.
    void rundgang_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("vor");
        QTest::addColumn<QSize>("groesse");
        // The window's first size, and maximised on a 1280 x 720 laptop
        // below the window's title.
        const QList<QPair<QString, QSize>> groessen = {{QStringLiteral("erste Größe"), ersteGroesse},
                                                       {QStringLiteral("1280 x 720"), QSize(1280, 690)}};
        for (const auto& [benannt, groesse] : groessen) {
            for (int i = 0; i < reiter()->count(); ++i) {
                const QString modul = reiter()->widget(i)->objectName() + QStringLiteral(", ") + benannt;
                QTest::newRow(qPrintable(modul + QStringLiteral(", Tab"))) << i << true << groesse;
                QTest::newRow(qPrintable(modul + QStringLiteral(", Umschalt+Tab"))) << i << false << groesse;
            }
        }
    }

    void rundgang()
    {
        QFETCH(int, index);
        QFETCH(bool, vor);
        QFETCH(QSize, groesse);
        fenster->resize(groesse);
        QTRY_COMPARE(fenster->size(), groesse.expandedTo(fenster->minimumSize()));
        reiter()->setCurrentIndex(index);
        QWidget* seite = reiter()->widget(index);
        QWidget* start = reiter()->tabBar();
        QApplication::setActiveWindow(fenster.get());
        start->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(start->hasFocus());

        QSet<QWidget*> erreicht;
        int schritte = 0;
        while (schritte < grenze) {
            schreiten(vor);
            ++schritte;
            QWidget* fokus = QApplication::focusWidget();
            QVERIFY2(fokus && fokus->window() == fenster.get(), qPrintable(QStringLiteral("Die Tasten gingen zu %1").arg(name(fokus))));
            // Shown, and not wholly behind the edge of what holds it.
            QVERIFY2(fokus->isVisible() && !fokus->visibleRegion().isEmpty(),
                     qPrintable(QStringLiteral("%1 hat die Tasten, ist aber nicht zu sehen").arg(name(fokus))));
            if (fokus == start)
                break;
            erreicht << fokus;
        }
        QVERIFY2(schritte < grenze,
                 qPrintable(QStringLiteral("Die Tasten bleiben hängen in %1").arg(name(QApplication::focusWidget()))));
        // The module stayed in front: a walk is no change of module.
        QCOMPARE(reiter()->currentIndex(), index);
        for (QWidget* w : seite->findChildren<QWidget*>()) {
            if (tabStopp(w))
                QVERIFY2(erreicht.contains(w), qPrintable(QStringLiteral("%1 wird nie erreicht").arg(name(w))));
        }
    }

    // Every text area, list and table of the window, also on a page not in
    // front: Tab and Shift+Tab leave it and type nothing into it.
    void feldGibtTabWeiter_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("vor");
        felder.clear();
        // Not the lists of the selection boxes' popups, nor the tables'
        // headers: they take no keys from the window.
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (w->window() != fenster.get() || qobject_cast<QHeaderView*>(w))
                continue;
            if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w))
                felder << w;
        }
        QVERIFY(!felder.isEmpty());
        for (int i = 0; i < felder.size(); ++i) {
            const QString zeile = QStringLiteral("%1 %2").arg(i).arg(name(felder.at(i)));
            QTest::newRow(qPrintable(zeile + QStringLiteral(", Tab"))) << i << true;
            QTest::newRow(qPrintable(zeile + QStringLiteral(", Umschalt+Tab"))) << i << false;
        }
    }

    void feldGibtTabWeiter()
    {
        QFETCH(int, nummer);
        QFETCH(bool, vor);
        QWidget* feld = felder.value(nummer);
        QVERIFY(feld);
        // A marked entry: its note can be edited.
        auto* playlist = fenster->findChild<QAbstractItemView*>(QStringLiteral("playlistListe"));
        QVERIFY(playlist && playlist->model()->rowCount() > 0);
        playlist->setCurrentIndex(playlist->model()->index(0, 0));
        sichtbarMachen(feld);
        // A selection box's list shows only while it is open.
        if (!tabStopp(feld))
            QSKIP("Das Feld ist in diesem Zustand nicht bedienbar.");
        auto* liste = qobject_cast<QAbstractItemView*>(feld);
        if (liste && liste->model() && liste->model()->rowCount() > 0)
            liste->setCurrentIndex(liste->model()->index(0, 0));
        QApplication::setActiveWindow(fenster.get());
        feld->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(feld->hasFocus());
        const QString vorher = feld->property("plainText").toString();
        schreiten(vor);
        QVERIFY2(!feld->hasFocus(), "Die Tasten bleiben im Feld.");
        QCOMPARE(feld->property("plainText").toString(), vorher);
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstNurTastatur test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nurtastatur.moc"
