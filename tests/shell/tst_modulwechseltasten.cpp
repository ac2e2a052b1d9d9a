// Ctrl+Tab and Ctrl+Shift+Tab change the module tab wherever the keys are
// in the control window: in a selection box (whose keyboard search would
// take the key), a number field, a field, a list or tree, a text area of
// any module tab, and in the playlist. An operator without a mouse reaches
// every module from where he works.
#include "shell/controlwindow.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <functional>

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

// Brings every tab page that holds `w` to the front, inside a module too.
void sichtbarMachen(QWidget* w, QTabWidget* modulReiter)
{
    for (QWidget* seite = w; seite && seite->parentWidget(); seite = seite->parentWidget()) {
        auto* reiter = qobject_cast<QTabWidget*>(seite->parentWidget()->parentWidget());
        if (reiter && reiter->indexOf(seite) >= 0)
            reiter->setCurrentWidget(seite);
        if (reiter == modulReiter)
            return;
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

} // namespace

class TstModulwechseltasten : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;
    std::unique_ptr<Laufzeug> z;
    std::unique_ptr<DialogWaechter> waechter;
    std::unique_ptr<ControlWindow> fenster;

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
        sichtbarMachen(w, reiter());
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

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_modulwechseltasten"));
        z = std::make_unique<Laufzeug>();
        QVERIFY(z->t.offen());
        waechter = std::make_unique<DialogWaechter>();
        fenster = std::make_unique<ControlWindow>(&z->t.db(), &z->importer, &z->modell, &z->anzeigen, -1);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QVERIFY(reiter()->count() > 2);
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
                sichtbarMachen(innen, reiter());
                innen->setCurrentIndex(i);
                sammeln();
            }
        }
        if (kandidaten.isEmpty())
            QSKIP("Auf diesem Reiter gibt es kein solches Bedienelement.");
        for (const QPointer<QWidget>& w : std::as_const(kandidaten)) {
            if (!w)
                continue;
            sichtbarMachen(w, reiter());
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
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstModulwechseltasten test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modulwechseltasten.moc"
