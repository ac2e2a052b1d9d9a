// Letters typed into a list's keyboard search or into a field never reach a
// window-wide key: B (black screen) and a letter the operator bound to a
// common button do nothing while the operator types a file name into the
// browse tree, a title into the library's list, a search term into a field,
// a note or a number. With the keys on a widget that takes no typing, or on
// a list whose search has lapsed, the same letters act live.
#include "media/dateisystembrowserview.h"
#include "media/medialibraryview.h"
#include "shell/controlwindow.h"
#include "shell/tippschutz.h"

#include "output/anzeigetestmittel.h"
#include "steuerzentraletestmittel.h"
#include "support/testuhr.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace Steuerzentraletest;

namespace {

class Aufbau
{
public:
    Aufbau()
    {
        QVERIFY(z.t.offen());
        // The operator bound clearing the picture to a letter.
        QVERIFY(z.t->shortcutBelegungSetzen(QStringLiteral("stop"), QStringLiteral("X")));
        fenster = std::make_unique<ControlWindow>(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        ausgabe = ausgabefenster();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        bildschirmWaehlen(fenster.get(), Anzeigetest::beamer);
        fenster->onLuvoAngefordert(bildschirm(Anzeigetest::beamer));
        QVERIFY(ausgabe->isVisible());
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

    QTabWidget* reiter() const { return fenster->findChild<QTabWidget*>(QStringLiteral("modulReiter")); }

    // The widget of that kind, on screen, with its tab brought to the front.
    QWidget* widget(const QString& art) const
    {
        const auto zeigen = [this](const QString& kennung) {
            QWidget* seite = reiter()->findChild<QWidget*>(kennung);
            reiter()->setCurrentWidget(seite);
            return seite;
        };
        if (art == QLatin1String("Baum"))
            return zeigen(QStringLiteral("durchsuchen"))->findChild<QTreeView*>(QStringLiteral("dateisystemBaum"));
        if (art == QLatin1String("Liste"))
            return zeigen(QStringLiteral("bibliothek"))->findChild<QAbstractItemView*>(QStringLiteral("liste"));
        if (art == QLatin1String("Zeile"))
            return zeigen(QStringLiteral("bibliothek"))->findChild<QLineEdit*>(QStringLiteral("suchfeld"));
        if (art == QLatin1String("Knopf"))
            return fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamZurPlaylist"));
        if (art == QLatin1String("Text")) {
            for (QPlainTextEdit* text : fenster->findChildren<QPlainTextEdit*>()) {
                if (text->isVisible() && text->isEnabled() && !text->isReadOnly())
                    return text;
            }
            return nullptr;
        }
        // A number field: the first shown on any tab.
        for (int i = 0; i < reiter()->count(); ++i) {
            reiter()->setCurrentIndex(i);
            for (QAbstractSpinBox* zahl : reiter()->widget(i)->findChildren<QAbstractSpinBox*>()) {
                if (zahl->isVisible() && zahl->isEnabled() && !zahl->isReadOnly())
                    return zahl;
            }
        }
        return nullptr;
    }

    Laufzeug z;
    DialogWaechter waechter;
    std::unique_ptr<ControlWindow> fenster;
    DisplayWindow* ausgabe = nullptr;
};

} // namespace

class TstTippschutz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_tippschutz"));
    }

    void schreibtText_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("schreibt");
        QTest::newRow("b") << int(Qt::Key_B) << int(Qt::NoModifier) << "b" << true;
        QTest::newRow("B mit Umschalt") << int(Qt::Key_B) << int(Qt::ShiftModifier) << "B" << true;
        QTest::newRow("Ziffer des Ziffernblocks") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << true;
        QTest::newRow("Punkt") << int(Qt::Key_Period) << int(Qt::NoModifier) << "." << true;
        QTest::newRow("Strg+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << "\x02" << false;
        QTest::newRow("Alt+B") << int(Qt::Key_B) << int(Qt::AltModifier) << "b" << false;
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << "" << false;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier) << " " << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b" << false;
    }
    void schreibtText()
    {
        QFETCH(int, taste);
        QFETCH(int, umschalter);
        QFETCH(QString, text);
        QFETCH(bool, schreibt);
        const QKeyEvent ereignis(QEvent::KeyPress, taste, Qt::KeyboardModifiers(umschalter), text);
        QCOMPARE(Tippschutz::schreibtText(&ereignis), schreibt);
    }

    // Each single-letter key, typed after the first letters of a search
    // ("we", as in "….webm") or into a field: no live action. On a button,
    // as the first letter in a list, or after the list's search has lapsed:
    // the live action.
    void buchstabenImSuchen_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<bool>("verstrichen");
        QTest::addColumn<bool>("live");
        for (const char* aktion : {"black_screen", "stop"}) {
            const auto zeile = [aktion](const char* name, const char* widget, const char* vorher, bool verstrichen,
                                        bool live) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(aktion), QLatin1String(name))))
                        << QString::fromLatin1(aktion) << QString::fromLatin1(widget) << QString::fromLatin1(vorher)
                        << verstrichen << live;
            };
            zeile("Baum beim Tippen", "Baum", "we", false, false);
            zeile("Liste beim Tippen", "Liste", "we", false, false);
            zeile("Zeile", "Zeile", "", false, false);
            zeile("Zeile beim Tippen", "Zeile", "we", false, false);
            zeile("Notiz", "Text", "", false, false);
            zeile("Zahl", "Zahl", "", false, false);
            zeile("Knopf", "Knopf", "", false, true);
            zeile("Baum, erster Buchstabe", "Baum", "", false, true);
            zeile("Liste, erster Buchstabe", "Liste", "", false, true);
            zeile("Baum, Suche verstrichen", "Baum", "we", true, true);
            zeile("Liste, Suche verstrichen", "Liste", "we", true, true);
        }
    }
    void buchstabenImSuchen()
    {
        QFETCH(QString, aktion);
        QFETCH(QString, widget);
        QFETCH(QString, vorher);
        QFETCH(bool, verstrichen);
        QFETCH(bool, live);
        TestUhr uhr;
        Aufbau a;
        QWidget* ziel = a.widget(widget);
        QVERIFY(ziel);
        QVERIFY(ziel->isVisible());
        ziel->setFocus();
        QCOMPARE(QApplication::focusWidget(), ziel);
        auto* stop = a.fenster->findChild<QPushButton*>(QStringLiteral("gemeinsamStop"));
        // The button is pressed at once when its key reaches it.
        QSignalSpy gedrueckt(stop, &QPushButton::pressed);

        QTest::keyClicks(ziel, vorher);
        if (verstrichen)
            uhr.vorstellen(QApplication::keyboardInputInterval() + 1);
        QTest::keyClick(ziel, aktion == QLatin1String("stop") ? Qt::Key_X : Qt::Key_B);
        QCOMPARE(a.ausgabe->blackScreenAktiv(), live && aktion == QLatin1String("black_screen"));
        QCOMPARE(gedrueckt.size(), live && aktion == QLatin1String("stop") ? 1 : 0);
        if (auto* zeile = qobject_cast<QLineEdit*>(ziel))
            QCOMPARE(zeile->text(), vorher + (aktion == QLatin1String("stop") ? "x" : "b"));
        if (auto* text = qobject_cast<QPlainTextEdit*>(ziel))
            QVERIFY(text->toPlainText().endsWith(aktion == QLatin1String("stop") ? "x" : "b"));
        QTRY_COMPARE(stop->isDown(), false);
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    Anzeigetest::zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstTippschutz test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tippschutz.moc"
