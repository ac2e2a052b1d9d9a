// Measures "Übernehmen" in the settings window with nothing changed: every
// setting, every key and the active flag of 20 watched folders written in
// their order (under 250 ms). The control window's re-applying that follows
// the signal is measured by its own benchmark.
#include "benchhilfe.h"
#include "database/database.h"
#include "settingswindow/einstellungendialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir ordner;
    // The design-set storage and the settings store stay in the throw-away folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(ordner.path()).filePath(QStringLiteral("daten"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(ordner.path()).filePath(QStringLiteral("konfig"))));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_einstellungenuebernehmen"));

    Database db(QDir(ordner.path()).filePath(QStringLiteral("bench.sqlite3")));
    if (!datenbankOeffnen(db))
        return 1;
    for (int i = 0; i < 20; ++i) {
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("quelle%1").arg(i));
        QDir().mkpath(pfad);
        if (db.bibliotheksQuelleHinzufuegen(pfad) < 0)
            return 1;
    }

    EinstellungenDialog dialog(&db);
    dialog.show();
    QPushButton* knopf = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
    int signale = 0;
    QObject::connect(&dialog, &EinstellungenDialog::einstellungenUebernommen, [&signale] { ++signale; });
    // The first press writes the key rows for the first time; the figure is
    // the repeated press.
    knopf->click();
    const Messung m = messen([knopf] { knopf->click(); }, 20);
    ausgeben("Übernehmen ohne Änderung (20 Ordner):", m, 42, 1);
    dialog.reject();
    QSettings().clear();
    return signale == 21 ? 0 : 1;
}
