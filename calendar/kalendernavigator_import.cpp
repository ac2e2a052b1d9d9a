// The calendar tab's import: the file, the mode, the import itself, its
// summary and the question about appointments the source no longer holds.
#include "calendar/kalendernavigatorview.h"

#include "app/datumstext.h"
#include "calendar/kalenderimportmanager.h"
#include "calendar/klartext.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/dateidialoge.h"

#include <QFileInfo>
#include <QPushButton>

// Leads the user through an import: choosing a file and a mode, running it, then a chain of
// message boxes about the result. Leaving before the import runs changes nothing in the database.
// The import itself is complete before the first report appears, so closing those boxes undoes
// nothing. Only the last question leads to another write, the removal of appointments that the
// file no longer holds.
void KalenderNavigatorView::onImportieren()
{
    const QString pfad =
        Dateidialoge::dateiOeffnen(this, tr("Termindatei auswählen"), Dateidialoge::kalender, tr("Kalenderdateien (*.ics)"));
    if (pfad.isEmpty())
        return;

    QMessageBox modus(QMessageBox::Question, tr("Termine importieren"), tr("Wie sollen die Termine eingelesen werden?"),
                      QMessageBox::NoButton, this);
    modus.setTextFormat(Qt::PlainText);
    modus.setInformativeText(
            tr("<b>Regulär (empfohlen):</b> Die Termine bleiben mit der Quelle verbunden. Bei einem erneuten Import "
               "werden sie aktualisiert, Absagen werden erkannt.<br><br><b>Als eigene Kopien:</b> Einmalige Übernahme "
               "ohne Verbindung zur Quelle. Die Termine sind danach frei bearbeitbar, aber:<br>• Ein erneuter Import "
               "derselben Datei legt sie <b>ein zweites Mal</b> an<br>• Änderungen und Absagen aus dem Quellsystem "
               "kommen nicht mehr an<br>• Gelöschte Termine bleiben bestehen"));
    // Both pointers are kept because the choice is read below by comparing them with
    // clickedButton().
    QPushButton* regulaer = modus.addButton(tr("Regulär importieren"), QMessageBox::AcceptRole);
    QPushButton* kopien = modus.addButton(tr("Als eigene Kopien einlesen"), QMessageBox::DestructiveRole);
    modus.addButton(QMessageBox::Cancel);
    modus.setDefaultButton(regulaer);
    modus.exec();
    const bool verbunden = modus.clickedButton() == regulaer;
    // Neither button means the box was cancelled or closed, and nothing is imported.
    if (!verbunden && modus.clickedButton() != kopien)
        return;
    // Only the mode without a tie asks a second time, since a repeated import of the same file
    // would create its appointments again.
    if (!verbunden
        && !klartext::frage(this, QMessageBox::Warning, tr("Ohne Verbindung zur Quelle einlesen"),
                            tr("Die Termine werden einmalig übernommen und danach nicht mehr mit der Quelle "
                               "abgeglichen.\n\nDiese Betriebsart ist für die einmalige Übernahme eines Bestands "
                               "gedacht, nicht für den laufenden Betrieb.\n\nWirklich fortfahren?")))
        return;

    // Kept in a variable because the same manager removes the missing appointments at the end.
    KalenderImportManager import(datenbank);
    const ImportErgebnis ergebnis = verbunden ? import.importieren(pfad) : import.alsEigeneKopienImportieren(pfad);
    // Runs before the result is checked: if the manager could not begin a transaction, writes made
    // before a failure remain and the lists have to show them.
    ereignisseNeuLaden();
    schaltflaechenAktualisieren();

    // After a failed write the manager fills both schreibfehler and fehler, so schreibfehler has
    // to be asked first; an unreadable file sets fehler alone.
    if (!ergebnis.erfolgreich) {
        // The file is blamed only for what it holds; a write the catalogue
        // could not take goes the way of every failed write.
        if (ergebnis.schreibfehler.gescheitert())
            datenbank->schreibmeldung().ergebnis(false, tr("Termine aus „%1“").arg(QFileInfo(pfad).fileName()),
                                                 ergebnis.schreibfehler);
        else
            klartext::meldung(this, QMessageBox::Warning, tr("Import fehlgeschlagen"),
                              tr("Die Datei konnte nicht eingelesen werden:\n\n%1").arg(ergebnis.fehler));
        return;
    }

    // For a file with five events of which three are already stored from this source, a connected
    // import reports 2 new and 3 updated. An event whose row the table refused is in neither
    // number.
    QStringList zeilen{tr("Neu angelegt: %1").arg(ergebnis.neuAngelegt)};
    if (verbunden) {
        // Own copies are only ever created, so these counts would stay 0 in that mode.
        zeilen << tr("Aktualisiert: %1").arg(ergebnis.aktualisiert);
        if (ergebnis.abgesagtEntfernt > 0)
            zeilen << tr("Abgesagt und entfernt: %1").arg(ergebnis.abgesagtEntfernt);
    }
    if (!ergebnis.uebersprungen.isEmpty())
        zeilen << tr("Übersprungen: %1").arg(ergebnis.uebersprungen.size());
    if (!ergebnis.mitWiederholung.isEmpty())
        zeilen << tr("Mit Wiederholungsregel, nur einmal angelegt: %1").arg(ergebnis.mitWiederholung.size());
    QString zusammenfassung = zeilen.join(QLatin1Char('\n'));
    // Set only by a connected import, when the file has no events, no cancellations and names no
    // source. Nothing is offered for removal in that case.
    if (ergebnis.ohneAbgleich)
        zusammenfassung += tr("\n\nHinweis: Die Datei enthält keine Termine und keine Quellangabe. Es konnte deshalb "
                              "nicht geprüft werden, ob Termine dieser Quelle entfallen sind.");
    if (ergebnis.ungueltigeZeichen)
        zusammenfassung += tr("\n\nAchtung: Die Datei enthält Zeichen, die nicht lesbar sind (kein gültiges "
                              "UTF-8). Sie erscheinen als „�“. Bitte Titel und Texte der importierten Termine "
                              "prüfen.");
    klartext::meldung(this, ergebnis.ungueltigeZeichen ? QMessageBox::Warning : QMessageBox::Information,
                      tr("Import abgeschlossen"), zusammenfassung);

    // Not every skipped entry was incomplete (an all-day one is whole, but
    // has no time of day): each message names its own reason.
    if (!ergebnis.uebersprungen.isEmpty())
        klartext::meldung(this, QMessageBox::Information, tr("Übersprungene Einträge"),
                          tr("Folgende Einträge wurden übergangen, jeweils mit dem Grund:\n\n%1")
                                  .arg(ergebnis.uebersprungen.join(QLatin1Char('\n'))));

    // These titles are not failures: the summary above counts them because the appointment was
    // taken over without its repetitions.
    if (!ergebnis.mitWiederholung.isEmpty()) {
        QStringList serien;
        for (const QString& titel : ergebnis.mitWiederholung)
            serien << tr("• %1").arg(titel);
        klartext::meldung(this, QMessageBox::Information, tr("Wiederholungen nicht übernommen"),
                          tr("Diese Termine wiederholen sich laut Datei. Angelegt wurde jeweils nur der erste "
                             "Termin; die Wiederholungen bitte selbst eintragen:\n\n%1")
                                  .arg(serien.join(QLatin1Char('\n'))));
    }

    // Own copies end here too, since only the connected import looks for missing appointments.
    // Those starting before the file's cut-off date, if it has one, are not in the list either.
    if (ergebnis.fehlende.isEmpty())
        return;
    QStringList fehlendeZeilen;
    for (const KalenderEreignisInfo& t : ergebnis.fehlende)
        fehlendeZeilen << tr("• %1 (%2)").arg(t.titel, Datumstext::datum(t.startZeitpunkt.date()));
    // Titles come from the file: they are put in as they are, never read as
    // placeholders of the surrounding text.
    const QString frage =
        tr("%1 Termin(e) aus dieser Quelle sind in der Datei nicht mehr enthalten:\n\n%2\n\nSie wurden möglicherweise "
           "im Quellsystem gelöscht - es kann aber auch am gewählten Exportumfang liegen.\n\nJetzt entfernen?")
                .arg(QString::number(ergebnis.fehlende.size()), fehlendeZeilen.join(QLatin1Char('\n')));
    // Declining keeps the appointments tied to their source, so a later import that still lacks
    // them can offer them again.
    if (!klartext::frage(this, QMessageBox::Question, tr("Termine nicht mehr enthalten"), frage))
        return;
    // Counts what was really deleted, which can be less than was offered; it is 0 when the commit
    // fails.
    const int entfernt = import.fehlendeEntfernen(ergebnis.fehlende);
    // The lists were last loaded before the removal and would still show the deleted rows.
    ereignisseNeuLaden();
    schaltflaechenAktualisieren();
    klartext::meldung(this, QMessageBox::Information, tr("Entfernt"), tr("%1 Termin(e) entfernt.").arg(entfernt));
}
