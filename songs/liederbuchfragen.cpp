/*
 * Carries the two dialogues about whole songbooks from the question to the result. For a new
 * songbook the input dialog calls a save function that stores the title; for an export the chosen
 * path goes to a LiederbuchExporter and its result into a box.
 */
#include "songs/liederbuchfragen.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "songs/liederbuchdatei.h"
#include "songs/liederbuchexporter.h"
#include "songs/liedmeldung.h"
#include "shell/dateidialoge.h"
#include "shell/eingabedialog.h"

#include <QCoreApplication>
#include <QRegularExpression>

// The texts keep the contexts of the song editor and the songbook manager,
// which asked them first.
int neuesLiederbuchErfragen(QWidget* eltern, Database* datenbank)
{
    QString titel;
    int id = -1;
    // Run by the dialog for a title entered. It leaves the new id in the outer variable, since the
    // dialog itself reports only whether it ended with a stored title.
    const auto speichern = [&](const QString& t) {
        Fehlschlag fehler;
        id = datenbank->liederbuchErstellen(t, QString(), QString(), true, &fehler);
        return datenbank->schreibmeldung().ergebnis(
                id, QCoreApplication::translate("LiederbuchEditorDialog", "Liederbuch „%1“").arg(t), fehler);
    };
    if (!Eingabedialog::textBisGespeichert(
                eltern, QCoreApplication::translate("LiederbuchEditorDialog", "Neues Liederbuch"),
                QCoreApplication::translate("LiederbuchEditorDialog", "Titel des neuen Liederbuchs:"), titel,
                speichern, true))
        return -1;
    return id;
}

// Works in a fixed order: replace, strip, fall back, add the extension. "Lob: A/B" becomes "Lob_
// A_B", "..Lob" becomes "Lob", and "..." leaves nothing, so "Liederbuch" is used.
QString liederbuchExportDateiname(const QString& titel)
{
    static const QRegularExpression verboten(QStringLiteral("[/\\\\:*?\"<>|]"));
    QString name = titel;
    name.replace(verboten, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Liederbuch");
    return name + QLatin1Char('.') + Liederbuchdatei::dateiendung();
}

void liederbuchExportierenFragen(QWidget* eltern, Database* datenbank, int liederbuchId, const QString& titel)
{
    const QString endung = Liederbuchdatei::dateiendung();
    QString pfad = Dateidialoge::dateiSpeichern(
            eltern, QCoreApplication::translate("LiederbuecherVerwaltenDialog", "Liederbuch exportieren"),
            Dateidialoge::liederbuch, liederbuchExportDateiname(titel),
            QCoreApplication::translate("LiederbuecherVerwaltenDialog", "Lumenvia Liederbuch (*.%1)").arg(endung));
    if (pfad.isEmpty())
        return;
    // Compared without regard to case, so an extension typed in capitals is not doubled. Another
    // extension stays: "Lob.txt" gets the songbook's added behind it.
    if (!pfad.endsWith(QLatin1Char('.') + endung, Qt::CaseInsensitive))
        pfad += QLatin1Char('.') + endung;

    Fehlschlag fehler;
    if (LiederbuchExporter(datenbank).exportieren(liederbuchId, pfad, &fehler))
        liedMeldungZeigen(eltern, QMessageBox::Information,
                          QCoreApplication::translate("LiederbuecherVerwaltenDialog", "Export erfolgreich"),
                          QCoreApplication::translate("LiederbuecherVerwaltenDialog",
                                                      "Liederbuch wurde erfolgreich nach\n%1\nexportiert.")
                                  .arg(pfad));
    else
        liedMeldungZeigen(eltern, QMessageBox::Warning,
                          QCoreApplication::translate("LiederbuecherVerwaltenDialog", "Export fehlgeschlagen"), fehler);
}
