// The help menu's windows and the splash screen: the About dialog, the
// manual viewer with its saving, and the warning for a missing manual.
#include "shell/controlwindow.h"
#include "shell/markdownansichtdialog.h"
#include "shell/splashscreen.h"
#include "shell/tastenbelegung.h"
#include "shell/ueberdialog.h"
#include "support/dialogantworten.h"
#include "support/schreibsperre.h"

#include "steuerzentraletestmittel.h"

#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Steuerzentraletest;

namespace {

// Checks the manual against the program's keys and menus, then drives the help windows and
// compares what they show and write. The manual is read from the embedded resource named here, so
// the key tests, the byte comparison and the viewer work on the same text. In the dialog tests the
// answers go into a DialogAntworten before the blocking call starts, and its record of dialogs
// seen is examined after that call returns. The control window is built only where real menu
// entries are needed.
const QString anleitung = QStringLiteral(":/dokumentation/Bedienungsanleitung_Lumenvia.md");

// A file that cannot be opened gives an empty array, just like an empty file, so callers need
// another check to tell the two apart.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Searches the menu bar's descendants at every depth and returns the first action whose text
// matches exactly, trailing dots and any & included. Without a match it returns nullptr, which
// callers check before use.
QAction* menueEintrag(QMainWindow* fenster, const QString& text)
{
    const QList<QAction*> alle = fenster->menuBar()->findChildren<QAction*>();
    for (QAction* a : alle) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// How the manual writes a default key: the stored modifier words stay, key
// names are the ones printed on German keyboards.
QString tasteImHandbuch(const QString& gespeichert)
{
    static const QList<QPair<QString, QString>> namen = {
        {QStringLiteral("Up"), QStringLiteral("Pfeil hoch")},
        {QStringLiteral("Down"), QStringLiteral("Pfeil runter")},
        {QStringLiteral("Left"), QStringLiteral("Pfeil links")},
        {QStringLiteral("Right"), QStringLiteral("Pfeil rechts")},
        {QStringLiteral("Space"), QStringLiteral("Leertaste")},
        {QStringLiteral("Backspace"), QStringLiteral("Rücktaste")},
        {QStringLiteral("Home"), QStringLiteral("Pos1")},
    };
    // Only the part after the last plus sign is translated: "Ctrl+Up" becomes "Ctrl" and "Up",
    // then "Ctrl+Pfeil hoch". A key that is itself a plus survives, because "Ctrl++" splits into
    // "Ctrl" and two empty parts and joins back unchanged.
    QStringList teile = gespeichert.split(QLatin1Char('+'));
    for (const auto& [englisch, deutsch] : namen) {
        if (teile.last() == englisch)
            teile.last() = deutsch;
    }
    return teile.join(QLatin1Char('+'));
}

} // namespace

class TstHilfefenster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both names must be set before the clear below: they select the store a default QSettings
        // opens, so the clear empties this test's own settings.
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_hilfefenster"));
        QSettings().clear();
    }

    // Every action of the key table stands in the manual's key list with its
    // default key, so a volunteer finds each key the program reacts to.
    void anleitungNenntJedeTaste()
    {
        // An unreadable manual becomes a single empty line here, so the actions then turn up as
        // missing instead of passing unnoticed.
        const QStringList zeilen = QString::fromUtf8(lesen(anleitung)).split(QLatin1Char('\n'));
        QStringList fehlend;
        for (const Tastenbelegung::Aktion& aktion : Tastenbelegung::alleAktionen()) {
            // The row is compared as a prefix, so further columns may follow, but the single
            // spaces around the cells have to match exactly.
            const QString zeile = QStringLiteral("| %1 | %2 |")
                                      .arg(tasteImHandbuch(aktion.standardTastenkombination),
                                           Tastenbelegung::anzeigename(aktion.id));
            const bool gefunden = std::any_of(zeilen.cbegin(), zeilen.cend(),
                                              [&](const QString& z) { return z.startsWith(zeile); });
            // Missing rows are collected rather than failing at the first, so one run names them
            // all.
            if (!gefunden)
                fehlend << zeile;
        }
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QStringLiteral(", "))));
    }

    // Every menu entry with a shortcut stands in the manual's key table with
    // that key and its menu path, and every menu path the table names is a
    // menu entry with that key: the two cannot drift apart.
    void anleitungNenntJedenMenueKurzbefehl()
    {
        // Declared before the window, which holds pointers into it, and therefore destroyed after
        // it.
        Laufzeug z;
        QVERIFY(z.t.offen());
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);

        // "Menü Datei → Beenden" for each entry with a key, by its key.
        QMap<QString, QString> imMenue;
        // A std::function, because the lambda has to call itself by name for submenus. Each level
        // adds its menu's name and an arrow to the path; an action that opens a submenu is
        // descended into and its own shortcut is not looked at.
        const std::function<void(QMenu*, const QString&)> sammeln = [&](QMenu* menue, const QString& pfad) {
            for (QAction* a : menue->actions()) {
                const QString name = QString(a->text()).remove(QLatin1Char('&'));
                if (a->menu())
                    sammeln(a->menu(), pfad + name + QStringLiteral(" → "));
                else if (!a->shortcut().isEmpty())
                    imMenue.insert(tasteImHandbuch(Tastenbelegung::fuerSchema(a->shortcut())),
                                   QStringLiteral("Menü ") + pfad + name);
            }
        };
        for (QAction* a : fenster.menuBar()->actions()) {
            if (a->menu())
                sammeln(a->menu(), QString(a->text()).remove(QLatin1Char('&')) + QStringLiteral(" → "));
        }
        // Two empty maps would compare equal at the end, so the walk must have found some
        // shortcuts for the comparison to mean anything.
        QVERIFY(imMenue.size() >= 2);

        QMap<QString, QString> imHandbuch;
        for (const QString& zeile : QString::fromUtf8(lesen(anleitung)).split(QLatin1Char('\n'))) {
            // A row with three columns and outer bars splits into five parts, the first and last
            // being empty. The key is therefore part 1 and the third column part 3; rows with
            // fewer parts cannot hold both and are skipped.
            const QStringList zellen = zeile.split(QLatin1Char('|'));
            if (zellen.size() < 5)
                continue;
            // Text in the cell before "Menü " is cut off, and a row that names no menu is left
            // out, since its key belongs to no menu entry.
            const int menue = zellen.at(3).indexOf(QStringLiteral("Menü "));
            if (menue >= 0)
                imHandbuch.insert(zellen.at(1).trimmed(), zellen.at(3).mid(menue).trimmed());
        }
        QCOMPARE(imHandbuch, imMenue);
    }

    void splashIst480Breit()
    {
        SplashScreen splash;
        QCOMPARE(splash.pixmap().width(), 480);
    }

    void ueberDialog()
    {
        UeberDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Über Lumenvia"));
        // Equal minimum and maximum pin the width, so the dialog cannot be resized sideways.
        QCOMPARE(dialog.minimumWidth(), 460);
        QCOMPARE(dialog.maximumWidth(), 460);
        auto* version = dialog.findChild<QLabel*>(QStringLiteral("ueberVersion"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("Version 1.13.0 Beta"));
        // An unset property reads as false, so this also fails when the label lost the property
        // altogether.
        QVERIFY(version->property("hinweis").toBool());
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("ueberSymbol"))->pixmap().isNull());

        DialogAntworten dialoge;
        // Registered before exec(), which does not return until the dialog is closed. The button
        // is found by its visible text, and the Accepted result below shows that it accepts the
        // dialog.
        dialoge.dann([](QWidget* w) {
            for (QPushButton* k : w->findChildren<QPushButton*>()) {
                if (k->text() == QStringLiteral("Schließen"))
                    k->click();
            }
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    void anleitungSpeichern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("als Text") << QStringLiteral("anleitung.txt");
        QTest::newRow("als Markdown") << QStringLiteral("anleitung.md");
    }

    // Whatever the name, the file holds the manual's very bytes.
    void anleitungSpeichern()
    {
        QFETCH(QString, name);
        QTemporaryDir ordner;
        const QString pfad = QDir(ordner.path()).filePath(name);
        MarkdownAnsichtDialog dialog(QStringLiteral("Bedienungsanleitung"), anleitung,
                                     QStringLiteral("Bedienungsanleitung_Lumenvia.md"), nullptr);
        QVERIFY(dialog.geladen());
        DialogAntworten dialoge;
        // The answers are used in order: the first picks the path in the save dialog, the second
        // confirms the message that follows.
        dialoge.dann(DialogAntworten::datei(pfad));
        dialoge.dann(DialogAntworten::annehmen());
        // The slot is called by name, so renaming it still compiles but makes this check fail at
        // run time.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onSpeichernUnter"));
        QCOMPARE(dialoge.titel(),
                 (QStringList{QStringLiteral("Bedienungsanleitung speichern"), QStringLiteral("Gespeichert")}));
        QCOMPARE(dialoge.gesehen.at(0).text, QStringLiteral("Markdown (*.md);;Textdatei (*.txt);;Alle Dateien (*)"));
        QCOMPARE(dialoge.gesehen.at(1).text, QStringLiteral("Bedienungsanleitung liegt hier:\n%1").arg(pfad));
        QCOMPARE(lesen(pfad), lesen(anleitung));
    }

    void speichernAbgebrochen()
    {
        MarkdownAnsichtDialog dialog(QStringLiteral("Bedienungsanleitung"), anleitung,
                                     QStringLiteral("Bedienungsanleitung_Lumenvia.md"), nullptr);
        DialogAntworten dialoge;
        dialoge.dann(DialogAntworten::abbrechen());
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onSpeichernUnter"));
        // Only the file dialog was seen: cancelling brings neither a success message nor an error.
        QCOMPARE(dialoge.gesehen.size(), 1);
        // The suggestion is a full path ending in the file name given to the constructor. value(0)
        // yields an empty string if nothing was listed, which fails the check without an invalid
        // access.
        QVERIFY(dialoge.gesehen.at(0).eintraege.value(0).endsWith(QStringLiteral("/Bedienungsanleitung_Lumenvia.md")));
    }

    void speichernFehlgeschlagen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("Ordner fehlt") << QStringLiteral("gibtsnicht/a.md") << false;
        QTest::newRow("vorhandene Datei im gesperrten Ordner") << QStringLiteral("a.md") << true;
    }

    // A failed save says so and leaves an existing file byte for byte.
    void speichernFehlgeschlagen()
    {
        QFETCH(QString, name);
        QFETCH(bool, gesperrt);
        QTemporaryDir ordner;
        const QString pfad = QDir(ordner.path()).filePath(name);
        const QByteArray alt("alter Inhalt, der bleiben muss");
        // Optional, so that the lock is set only in the second case and only after the old file is
        // written. Being declared after the folder, it is also released before the folder is
        // removed when a check ends the test early.
        std::optional<Schreibsperre> sperre;
        if (gesperrt) {
            QFile vorher(pfad);
            QVERIFY(vorher.open(QIODevice::WriteOnly) && vorher.write(alt) == alt.size());
            vorher.close();
            sperre.emplace(ordner.path());
            if (!sperre->aktiv())
                QSKIP("Der Ordner lässt sich hier nicht sperren.");
        }
        MarkdownAnsichtDialog dialog(QStringLiteral("Bedienungsanleitung"), anleitung, QStringLiteral("a.md"), nullptr);
        DialogAntworten dialoge;
        dialoge.dann([pfad](QWidget* w) {
            // A folder that is not there: the file cannot be created.
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            // Without this option the existing a.md would bring up an overwrite question, a
            // further dialog that upsets the exact count of two below.
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(pfad);
            QMetaObject::invokeMethod(d, "accept");
        });
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onSpeichernUnter"));
        QCOMPARE(dialoge.gesehen.size(), 2);
        QCOMPARE(dialoge.gesehen.at(1).titel, QStringLiteral("Fehler"));
        QVERIFY(dialoge.gesehen.at(1).text.startsWith(QStringLiteral("Die Datei konnte nicht geschrieben werden:\n")));
        if (gesperrt) {
            // The lock is lifted before the folder is inspected. The listing, hidden files
            // included, must then hold a.md alone, so a failed save leaves no partial or temporary
            // file behind.
            sperre.reset();
            QCOMPARE(lesen(pfad), alt);
            QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.md")});
        }
    }

    void leereOderFehlendeAnleitung_data()
    {
        QTest::addColumn<QString>("ressource");
        QTest::newRow("nur Leerraum") << QStringLiteral(":/pruefdaten/leer.md");
        QTest::newRow("fehlt") << QStringLiteral(":/pruefdaten/gibtsnicht.md");
    }

    void leereOderFehlendeAnleitung()
    {
        QFETCH(QString, ressource);
        MarkdownAnsichtDialog dialog(QStringLiteral("Bedienungsanleitung"), ressource, QStringLiteral("x.md"), nullptr);
        // A resource with nothing but whitespace counts as not loaded, the same as one that does
        // not exist.
        QVERIFY(!dialog.geladen());
        DialogAntworten dialoge;
        MarkdownAnsichtDialog::zeigenOderMelden(QStringLiteral("Bedienungsanleitung"), ressource,
                                                QStringLiteral("x.md"), nullptr);
        // Exactly one dialog, the error: the viewer itself does not open, not even empty.
        QCOMPARE(dialoge.gesehen.size(), 1);
        QCOMPARE(dialoge.gesehen.at(0).titel, QStringLiteral("Fehler"));
        QCOMPARE(dialoge.gesehen.at(0).text,
                 QStringLiteral("Die Bedienungsanleitung ist in dieser Programmfassung nicht enthalten. Bitte melden "
                                "Sie das."));
    }

    // The two help entries of the control window open their windows.
    void hilfemenue()
    {
        Laufzeug z;
        QVERIFY(z.t.offen());
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);

        QAction* handbuch = menueEintrag(&fenster, QStringLiteral("Bedienungsanleitung anzeigen..."));
        QAction* ueber = menueEintrag(&fenster, QStringLiteral("Über Lumenvia..."));
        QVERIFY(handbuch && handbuch->isEnabled());
        QVERIFY(ueber && ueber->isEnabled());

        DialogAntworten dialoge;
        QString name;
        QSize groesse;
        QString inhalt;
        // The values are copied while the dialog is open and compared after trigger() has
        // returned, when the dialog may no longer exist. reject() ends the dialog so that
        // trigger() can return.
        dialoge.dann([&](QWidget* w) {
            name = w->objectName();
            groesse = w->size();
            inhalt = w->findChild<QTextBrowser*>(QStringLiteral("markdownText"))->toPlainText();
            qobject_cast<QDialog*>(w)->reject();
        });
        handbuch->trigger();
        QCOMPARE(dialoge.titel(), QStringList{QStringLiteral("Bedienungsanleitung")});
        QCOMPARE(name, QStringLiteral("markdownAnsicht"));
        QCOMPARE(groesse, QSize(760, 620));
        QVERIFY(inhalt.contains(QStringLiteral("Am Sonntagmorgen")));

        ueber->trigger();
        // The record still holds the manual's window at index 0, so the About dialog is entry 1.
        // value() gives an empty title if no second dialog came.
        QCOMPARE(dialoge.titel().value(1), QStringLiteral("Über Lumenvia"));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstHilfefenster)
#include "tst_hilfefenster.moc"
