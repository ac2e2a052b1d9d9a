// Measures how long the settings window takes from construction to its first
// paint: the pause between the menu click and a usable window. The library
// holds a few watched folders and stored key overrides, as after some use.
#include "benchhilfe.h"
#include "database/database.h"
#include "settingswindow/einstellungendialog.h"
#include "shell/tastenbelegung.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    offscreenWaehlen();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_einstellungen"));
    QTemporaryDir ordner;
    Database db(QDir(ordner.path()).filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 1;
    for (int i = 0; i < 6; ++i)
        GESCHRIEBEN(
                db.bibliotheksQuelleHinzufuegen(QDir(ordner.path()).filePath(QStringLiteral("quelle%1").arg(i))));
    for (const Tastenbelegung::Aktion& a : Tastenbelegung::alleAktionen())
        GESCHRIEBEN(db.shortcutBelegungSetzen(a.id, a.standardTastenkombination));

    // The window is closed after the clock stops, once its first frame is
    // checked: pages, lists and labels drawn, not a plain surface.
    std::unique_ptr<EinstellungenDialog> dialog;
    const Messung m = messen(
            [&db, &dialog] {
                dialog = std::make_unique<EinstellungenDialog>(&db);
                Malmelder malung;
                dialog->installEventFilter(&malung);
                dialog->show();
                while (!malung.gemalt)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                dialog->removeEventFilter(&malung);
            },
            20,
            [&dialog] {
                bildVerlangen("Einstellungsfenster", gezeigtesBild(dialog.get()), 0.05,
                              dialog->palette().color(QPalette::Window));
                dialog->reject();
                dialog.reset();
            });
    ausgeben("Einstellungsfenster bis zum ersten Bild:", m, 42, 1);
    QSettings().clear();
    return 0;
}
