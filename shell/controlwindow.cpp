#include "shell/controlwindow.h"

#include "app/betriebsprotokoll.h"
#include "app/selbstueberwachung.h"
#include "database/database.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>

namespace {

const QString geometrieSchluessel = QStringLiteral("steuerzentrale/geometrie");
constexpr int hinweisDauerMs = 30000;

} // namespace

ControlWindow::ControlWindow(Database* db, MediaImporter* imp, MediaLibraryModel* bibliothek,
                             DisplayManager* anzeigen, int lauf, QWidget* parent)
    : QMainWindow(parent)
    , laufId(lauf)
    , datenbank(db)
    , importer(imp)
    , bibliothekModell(bibliothek)
    , displayManager(anzeigen)
{
    setWindowTitle(tr("Lumenvia - Steuerzentrale"));
    resize(1200, 700);
    const QByteArray geometrie = QSettings().value(geometrieSchluessel).toByteArray();
    if (!geometrie.isEmpty())
        restoreGeometry(geometrie);

    datenbank->wiedergabeLogAltbestandBereinigen();

    if (laufId > 0) {
        selbstueberwachung = new Selbstueberwachung(datenbank, laufId, this);
        connect(selbstueberwachung, &Selbstueberwachung::speicherVerdacht, this,
                &ControlWindow::speicherVerdachtMelden);
    }

    // Runs once the event loop (or the splash screen's wait) processes events,
    // so the report comes when the operator can see it.
    QTimer::singleShot(0, this, &ControlWindow::unsaubereLaeufeMelden);
}

ControlWindow::~ControlWindow() = default;

void ControlWindow::speicherVerdachtMelden(const QString& meldung)
{
    statusBar()->showMessage(meldung, hinweisDauerMs);
    Betriebsprotokoll::schreiben(datenbank->pfad(), tr("Selbstüberwachung"), meldung);
}

void ControlWindow::unsaubereLaeufeMelden()
{
    const QList<ProgrammlaufInfo> laeufe = datenbank->programmlaeufeUnsauberBeendet(laufId);
    if (laeufe.isEmpty())
        return;

    QStringList zeilen;
    for (const ProgrammlaufInfo& lauf : laeufe) {
        const QString start = lauf.startZeitpunkt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
        const QString speicher = lauf.speicherMaxKb > 0
                ? tr(", höchster Speicherverbrauch %1 MB").arg(lauf.speicherMaxKb / 1024)
                : QString();

        QString zeile = tr("• Start am %1").arg(start);
        if (!lauf.version.isEmpty())
            zeile += tr(" (Version %1)").arg(lauf.version);
        zeilen << zeile + speicher;

        // One multi-argument arg(): a stored version text holding "%3" must
        // not be taken for a place-holder of the next argument.
        const QString version = lauf.version.isEmpty() ? QString() : tr(", Version %1").arg(lauf.version);
        Betriebsprotokoll::schreiben(
                datenbank->pfad(), tr("Programmlauf"),
                tr("Die Sitzung vom %1 wurde nicht ordnungsgemäß beendet (Absturz, ausgeschalteter Rechner "
                   "oder Task-Manager)%2%3.")
                        .arg(start, version, speicher));
        datenbank->programmlaufAlsGemeldetMarkieren(lauf.id);
    }

    const int anzahl = static_cast<int>(laeufe.size());
    const QString kopf = anzahl == 1 ? tr("Die vorige Sitzung wurde nicht ordnungsgemäß beendet.")
                                     : tr("%n frühere Sitzungen wurden nicht ordnungsgemäß beendet.", nullptr, anzahl);
    const QString text =
            kopf + QStringLiteral("\n\n") + zeilen.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
            + tr("Das kann ein Absturz gewesen sein, aber auch ein ausgeschalteter Rechner oder ein Beenden über "
                 "den Task-Manager. Ihre Daten sind davon nicht betroffen – vor jedem Start wird eine Sicherung "
                 "der Datenbank angelegt.\n\nBitte melden Sie diesen Hinweis, wenn Sie ihn öfter sehen. Er ist "
                 "der einzige Weg, von einem Absturz überhaupt zu erfahren.");

    statusBar()->showMessage(anzahl == 1
                                     ? tr("Hinweis: Die vorige Sitzung wurde nicht ordnungsgemäß beendet.")
                                     : tr("Hinweis: %n frühere Sitzungen wurden nicht ordnungsgemäß beendet.",
                                          nullptr, anzahl),
                             hinweisDauerMs);

    QMessageBox box(QMessageBox::Information, tr("Hinweis zur letzten Sitzung"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ControlWindow::closeEvent(QCloseEvent* event)
{
    if (selbstueberwachung)
        selbstueberwachung->laufBeenden();
    else if (laufId > 0)
        datenbank->programmlaufBeenden(laufId, 0, 0, 0);

    QSettings().setValue(geometrieSchluessel, saveGeometry());

    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit beendet();
}
