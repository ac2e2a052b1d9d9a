// Measures how long matching one key press against every key action takes, as
// a presenter remote's key repeat does in the text tabs: each action's key is
// read from the database on every call.
#include "benchhilfe.h"
#include "database/database.h"
#include "shell/tastenbelegung.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    Database db(QDir(ordner.path()).filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 1;
    // Overrides for every editable action, as after the settings window's apply.
    for (const Tastenbelegung::Aktion& a : Tastenbelegung::alleAktionen())
        GESCHRIEBEN(db.shortcutBelegungSetzen(a.id, a.standardTastenkombination));

    const QKeyEvent ereignis(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    constexpr int durchlaeufe = 2000;
    int treffer = 0;
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < durchlaeufe; ++i) {
        for (const Tastenbelegung::Aktion& a : Tastenbelegung::alleAktionen())
            treffer += Tastenbelegung::passt(&db, a.id, &ereignis) ? 1 : 0;
    }
    const double ms = uhr.nsecsElapsed() / 1e6;
    std::printf("Tastendruck gegen %lld Aktionen: %.4f ms je Tastendruck (%d Durchlaeufe, %.1f ms gesamt, %d Treffer)\n",
                static_cast<long long>(Tastenbelegung::alleAktionen().size()), ms / durchlaeufe, durchlaeufe, ms,
                treffer);
    return 0;
}
