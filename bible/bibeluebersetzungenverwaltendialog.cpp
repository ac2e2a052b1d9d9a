/*
 * Lists the imported translations in a modal dialog and lets the operator import another or delete
 * the selected one. Every row carries the database id of its translation, and deleting goes by
 * that id, not by the text shown. Import and delete both end in the same steps: set the changed
 * flag, refill the list, then bring the delete button in line with the selection. Messages go
 * through one helper that shows them as plain text. The two static text builders also serve the
 * Bible tab's context menu, so both places word the question and the notice alike.
 */
#include "bible/bibeluebersetzungenverwaltendialog.h"

#include "app/strichbindung.h"

#include "bible/bibelimport.h"
#include "bible/versifikation.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/dateidialoge.h"
#include "shell/meldungstitel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Titles, messages and questions may carry text from a file; shown as plain
// text, markup in them stays visible instead of changing the box.
QMessageBox::StandardButton zeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                                   const QString& text,
                                   QMessageBox::StandardButtons knoepfe = QMessageBox::Ok)
{
    QMessageBox box(symbol, titel, text, knoepfe, eltern);
    box.setTextFormat(Qt::PlainText);
    Meldungstitel::einpassen(&box);
    // The result is the button pressed. Closing a Yes/No box with Escape yields No, so a dismissed
    // question never counts as consent.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

// The database is only borrowed: the dialog does not delete it and uses it without a null check,
// so it must be valid and outlive the dialog.
BibeluebersetzungenVerwaltenDialog::BibeluebersetzungenVerwaltenDialog(Database* datenbank, QWidget* parent)
    : QDialog(parent)
    , datenbank(datenbank)
{
    setWindowTitle(tr("Bibelübersetzungen verwalten"));
    resize(520, 420);

    auto* layout = new QVBoxLayout(this);
    auto* hinweis = new QLabel(tr("Importierte Bibelübersetzungen. Die Software liefert selbst keine Übersetzungen "
                                  "mit – die Klärung der Nutzungsrechte liegt beim Importierenden."),
                               this);
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
    liste = new QListWidget(this);
    layout->addWidget(liste, 1);

    // Created without a parent; the main layout takes ownership when the row is added to it below.
    auto* knoepfe = new QHBoxLayout;
    auto* importieren = new QPushButton(tr("Importieren..."), this);
    loeschenKnopf = new QPushButton(tr("Löschen"), this);
    knoepfe->addWidget(importieren);
    knoepfe->addWidget(loeschenKnopf);
    layout->addLayout(knoepfe);
    auto* schliessen = new QPushButton(tr("Schließen"), this);
    layout->addWidget(schliessen);

    connect(liste, &QListWidget::currentRowChanged, this, &BibeluebersetzungenVerwaltenDialog::onAuswahlGeaendert);
    connect(importieren, &QPushButton::clicked, this, &BibeluebersetzungenVerwaltenDialog::onImportieren);
    connect(loeschenKnopf, &QPushButton::clicked, this, &BibeluebersetzungenVerwaltenDialog::onLoeschen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);

    listeNeuLaden();
    // Filling the list does not select a row and so sends no change signal. Without this call the
    // delete button would start enabled with nothing to delete.
    onAuswahlGeaendert();
}

BibeluebersetzungenVerwaltenDialog::~BibeluebersetzungenVerwaltenDialog() = default;

QString BibeluebersetzungenVerwaltenDialog::loeschfrage(const QString& titel, int verwendungen)
{
    // Without a German catalogue Qt only puts the number in place of %n and picks no plural form,
    // so the singular has a sentence of its own. With 0 uses the text warns of the loss alone,
    // with 1 it speaks of one entry, and with 3 it begins its second sentence with "3
    // Bibeltext-Einträge".
    if (verwendungen < 1)
        return tr("„%1“ löschen? Alle Bücher, Kapitel und Verse dieser Übersetzung gehen dabei verloren.").arg(titel);
    if (verwendungen == 1)
        return tr("„%1“ löschen? Ein Bibeltext-Eintrag verwendet diese Übersetzung. Er bleibt erhalten und wird "
                  "automatisch wieder verbunden, wenn Sie dieselbe Übersetzung erneut importieren. Bis dahin zeigt er "
                  "keinen Text.")
            .arg(titel);
    return tr("„%1“ löschen? %n Bibeltext-Einträge verwenden diese Übersetzung. Sie bleiben erhalten und werden "
              "automatisch wieder verbunden, wenn Sie dieselbe Übersetzung erneut importieren. Bis dahin zeigen sie "
              "keinen Text.",
              nullptr, verwendungen)
        .arg(titel);
}

// Callers ask for this text only when the count is above zero; a zero would be worded as a plural.
QString BibeluebersetzungenVerwaltenDialog::wiederverbundenText(int anzahl)
{
    if (anzahl == 1)
        return tr("Ein Bibeltext-Eintrag wurde wieder mit dieser Übersetzung verbunden.");
    return tr("%n Bibeltext-Einträge wurden wieder mit dieser Übersetzung verbunden.", nullptr, anzahl);
}

// Clearing drops the selection along with the rows, so the slots that call this update the delete
// button afterwards.
void BibeluebersetzungenVerwaltenDialog::listeNeuLaden()
{
    liste->clear();
    for (const BibeltextWerkInfo& werk : datenbank->bibeltextWerkeLaden()) {
        const QString kuerzel = werk.kuerzel.isEmpty() ? tr("kein Kürzel") : werk.kuerzel;
        // All three values go in with one arg call, so a title that itself contains "%2" is not
        // filled in a second time.
        auto* zeile = new QListWidgetItem(QStringLiteral("%1 (%2, %3)").arg(werk.titel, kuerzel, werk.sprache), liste);
        zeile->setData(Qt::UserRole, werk.id);
    }
}

void BibeluebersetzungenVerwaltenDialog::onAuswahlGeaendert()
{
    loeschenKnopf->setEnabled(liste->currentRow() >= 0);
}

void BibeluebersetzungenVerwaltenDialog::onImportieren()
{
    const QString pfad =
        Dateidialoge::dateiOeffnen(this, tr("Bibeltext importieren"), Dateidialoge::bibel, tr("Zefania XML (*.xml)"));
    if (pfad.isEmpty())
        return;
    // A notice, not a question: it has only an OK button and its result is ignored, so the import
    // follows however the box is closed.
    zeigen(this, QMessageBox::Information, tr("Hinweis zu Nutzungsrechten"),
           tr("Die Klärung der Nutzungsrechte an der importierten Übersetzung liegt in der Verantwortung des "
              "Importierenden."));

    const BibelImportErgebnis ergebnis = bibelImportieren(*datenbank, pfad);
    // A negative id means that no translation was produced. The flag and the list stay untouched,
    // and the message gives the reason.
    if (ergebnis.werkId < 0) {
        zeigen(this, QMessageBox::Warning, tr("Import fehlgeschlagen"), ergebnis.meldung);
        return;
    }
    geaendert = true;
    listeNeuLaden();
    onAuswahlGeaendert();
    // A message beside a valid id is a limitation, not a failure: the translation is already in
    // the list when the warning appears.
    if (!ergebnis.meldung.isEmpty())
        zeigen(this, QMessageBox::Warning, tr("Import mit Einschränkungen"), ergebnis.meldung);

    // Reconnected entries and locked chapters share one closing box, a paragraph each. An import
    // with neither ends without it.
    QStringList absaetze;
    if (ergebnis.wiederverbunden > 0)
        absaetze << wiederverbundenText(ergebnis.wiederverbunden);
    if (!ergebnis.sperren.isEmpty())
        absaetze << tr("In diesen Kapiteln ließ sich die Verszählung nicht sicher zuordnen. Dort zeigt die Übersetzung "
                       "keinen Text, statt womöglich den falschen Vers: %1")
                        .arg(Strichbindung::binden(Versifikation::sperrlisteTextDerOberflaeche(ergebnis.sperren)));
    if (!absaetze.isEmpty())
        zeigen(this, QMessageBox::Information, tr("Import abgeschlossen"), absaetze.join(QStringLiteral("\n\n")));
}

void BibeluebersetzungenVerwaltenDialog::onLoeschen()
{
    const QListWidgetItem* zeile = liste->currentItem();
    if (!zeile)
        return;
    const int werkId = zeile->data(Qt::UserRole).toInt();
    // The row text also holds abbreviation and language, so the plain title is looked up by id;
    // the row text remains only if the id is not found.
    QString name = zeile->text();
    for (const BibeltextWerkInfo& werk : datenbank->bibeltextWerkeLaden()) {
        if (werk.id == werkId)
            name = werk.titel;
    }
    const int verwendungen = datenbank->bibeltextWerkVerwendungen(werkId);
    if (zeigen(this, QMessageBox::Question, tr("Bibelübersetzung löschen"), loeschfrage(name, verwendungen),
               QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;

    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(datenbank->bibeltextWerkLoeschen(werkId, &fehler),
                                         tr("Löschen von „%1“").arg(name), fehler);
    // The flag stands for a confirmed delete, whatever its outcome. Reloading shows what the
    // database really holds, so a translation that could not be deleted reappears in the list.
    geaendert = true;
    listeNeuLaden();
    onAuswahlGeaendert();
}
