// Presses "Übernehmen" in the settings window of a catalogue so that a test
// can kill it while it applies. Before each press every switch and number of
// the window is changed, so that an apply changes dozens of stored values.
//
// Usage: lumenvia_uebernehmenabbruch <database file> <mode>
//   runden:<n>       n presses, then ends (0: presses until it is killed);
//                    prints "RUNDE <k>" after the k-th press
//   sprache-warten   one press that also changes the language; prints
//                    "BOX <title>" once a message box is up and waits there
//                    to be killed
//   sprache-ok       the same press, confirming every box, then ends

#include "database/database.h"
#include "settingswindow/einstellungendialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <cstdio>

namespace {

void melden(const QString& zeile)
{
    std::fprintf(stdout, "%s\n", zeile.toUtf8().constData());
    std::fflush(stdout);
}

// Every switch flipped, every number one step off the value the window
// opened with, or back to it: the presses alternate between two states.
void allesAendern(EinstellungenDialog& dialog)
{
    static QHash<QSpinBox*, int> anfang;
    for (QCheckBox* k : dialog.findChildren<QCheckBox*>())
        k->setChecked(!k->isChecked());
    for (QSpinBox* feld : dialog.findChildren<QSpinBox*>()) {
        if (!anfang.contains(feld))
            anfang.insert(feld, feld->value());
        const int start = anfang.value(feld);
        const int anders = start < feld->maximum() ? start + 1 : start - 1;
        feld->setValue(feld->value() == start ? anders : start);
    }
}

void uebernehmen(EinstellungenDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString modus = QString::fromLocal8Bit(argv[2]);
    Database datenbank(QString::fromLocal8Bit(argv[1]));
    if (!datenbank.oeffnen())
        return 3;
    EinstellungenDialog dialog(&datenbank);
    dialog.show();

    const bool sprache = modus.startsWith(QLatin1String("sprache"));
    const bool warten = modus == QLatin1String("sprache-warten");
    // Boxes of the apply are answered (or reported and left open) from the
    // event loop they run.
    QTimer nachsehen;
    QObject::connect(&nachsehen, &QTimer::timeout, [warten] {
        static bool gemeldet = false;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (warten) {
            if (!gemeldet)
                melden(QStringLiteral("BOX ") + box->windowTitle());
            gemeldet = true;
            return;
        }
        box->button(QMessageBox::Ok)->click();
    });
    nachsehen.start(10);

    if (sprache) {
        auto* auswahl = dialog.findChild<QComboBox*>(QStringLiteral("spracheAuswahl"));
        auswahl->setCurrentIndex(auswahl->findData(QStringLiteral("en")));
        allesAendern(dialog);
        uebernehmen(dialog);
        melden(QStringLiteral("FERTIG"));
        return 0;
    }

    const int runden = modus.section(QLatin1Char(':'), 1).toInt();
    for (int runde = 1; runden == 0 || runde <= runden; ++runde) {
        allesAendern(dialog);
        uebernehmen(dialog);
        melden(QStringLiteral("RUNDE %1").arg(runde));
    }
    return 0;
}
