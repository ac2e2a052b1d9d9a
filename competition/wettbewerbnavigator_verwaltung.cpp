// Management of competitions: new, rename, delete, save, save as, open, and
// the state of the save button.
#include "competition/wettbewerbnavigatorview.h"

#include "competition/wettbewerbdateimanager.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "shell/eindeutigername.h"
#include "shell/namensgleichheit.h"
#include "shell/dateidialoge.h"
#include "shell/eingabedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Creates, renames, deletes, saves and opens competitions. The database holds the working state,
// and WettbewerbDateiManager carries a competition to a file or back. The two are tied by
// dateiPfad in the competition's record: it decides whether saving writes directly or asks for a
// file first, and whether the save button is enabled. Whoever changes that path has to store it
// before calling speichernKnopfAktualisieren(), which reads it from the database again.
QString dateiFilter()
{
    return QCoreApplication::translate("WettbewerbNavigatorView", "Wettbewerbs-Datei (*.lumenviawettbewerb)");
}

// The bare file name proposed for a competition. The name may come from a
// received file, so it must not lead the proposal into another folder.
QString vorgeschlagenerDateiname(const QString& name)
{
    QString datei = name;
#ifdef Q_OS_WIN
    // Windows forbids more characters in file names than the separators; elsewhere just the two
    // slashes are replaced.
    static const QString verboten = QStringLiteral("/\\:*?\"<>|");
#else
    static const QString verboten = QStringLiteral("/\\");
#endif
    // Replaced one for one, so "Finale 1/2" is proposed as "Finale 1_2.lumenviawettbewerb".
    for (QChar& z : datei) {
        if (verboten.contains(z))
            z = QLatin1Char('_');
    }
    return datei + QStringLiteral(".lumenviawettbewerb");
}

// A warning whose text may carry outside text (names, error texts): shown
// as plain text, never as markup.
void warnen(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("WettbewerbNavigatorView", "Fehler"), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void WettbewerbNavigatorView::onWettbewerbNeu()
{
    bool ok = false;
    const QString name = Eingabedialog::text(this, tr("Neuer Wettbewerb"), tr("Name:"), QLineEdit::Normal,
                                               tr("Neuer Wettbewerb"), &ok)
                             .trimmed();
    // A name of nothing but spaces is empty after trimming and counts as cancelled.
    if (!ok || name.isEmpty())
        return;
    WettbewerbInfo w;
    w.name = name;
    w.untertitel = tr("Live-Rangliste");
    Fehlschlag fehler;
    const int neueId = datenbank->wettbewerbErstellen(w, &fehler);
    if (!datenbank->schreibmeldung().ergebnis(neueId, tr("Wettbewerb „%1“").arg(name), fehler))
        return;
    wettbewerbeNeuLaden(neueId);
}

void WettbewerbNavigatorView::onWettbewerbUmbenennen()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    // The whole record is loaded so that the update passes the other fields back unchanged. That
    // includes dateiPfad: after a rename, saving still goes to the same file.
    WettbewerbInfo w = datenbank->wettbewerbLaden(id);
    QString name = w.name;
    const auto speichern = [this, &w](const QString& neu) {
        w.name = neu;
        Fehlschlag fehler;
        return datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbAktualisieren(w, &fehler),
                                                    tr("Wettbewerb „%1“").arg(neu), fehler);
    };
    if (!Eingabedialog::textBisGespeichert(this, tr("Umbenennen"), tr("Name:"), name, speichern, true))
        return;
    wettbewerbeNeuLaden(id);
    emit wettbewerbStandGeaendert(id);
}

void WettbewerbNavigatorView::onWettbewerbLoeschen()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    // Loaded before the deletion because both the question and the message about the outcome need
    // the name.
    const WettbewerbInfo w = datenbank->wettbewerbLaden(id);
    QMessageBox frage(QMessageBox::Question, tr("Löschen"),
                      tr("Wettbewerb \"%1\" mit allen Teams, Aufgaben und Punkten löschen?").arg(w.name),
                      QMessageBox::Yes | QMessageBox::No, this);
    frage.setTextFormat(Qt::PlainText);
    if (frage.exec() != QMessageBox::Yes)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbLoeschen(id, &fehler),
                                              tr("Löschen des Wettbewerbs „%1“").arg(w.name), fehler))
        return;
    // The deleted id cannot be chosen again, so the reload gets -1, which no stored competition
    // has.
    wettbewerbeNeuLaden(-1);
}

void WettbewerbNavigatorView::onWettbewerbSpeichern()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    const QString pfad = datenbank->wettbewerbLaden(id).dateiPfad;
    // No file has been assigned yet. Saving under a new name stores the path, so the next save
    // goes straight to it.
    if (pfad.isEmpty()) {
        onWettbewerbSpeichernUnter();
        return;
    }
    Fehlschlag fehler;
    if (WettbewerbDateiManager(datenbank).speichern(id, pfad, &fehler)) {
        // The path is shown as it is, never read as markup.
        punkteHinweis->setTextFormat(Qt::PlainText);
        punkteHinweis->setText(tr("Gespeichert: %1").arg(pfad));
        emit meldung(tr("Wettbewerb gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));
    } else
        warnen(this, tr("Speichern fehlgeschlagen: %1").arg(fehler));
}

void WettbewerbNavigatorView::onWettbewerbSpeichernUnter()
{
    const int id = aktiverWettbewerbId();
    if (id < 0)
        return;
    const QString pfad =
        Dateidialoge::dateiSpeichern(this, tr("Wettbewerb speichern"), Dateidialoge::wettbewerb,
                                     vorgeschlagenerDateiname(datenbank->wettbewerbLaden(id).name), dateiFilter());
    // An empty path means the operator cancelled the file dialog.
    if (pfad.isEmpty())
        return;
    Fehlschlag fehler;
    if (WettbewerbDateiManager(datenbank).speichern(id, pfad, &fehler)) {
        // Remembered after a successful write only; a failed one leaves the former file assigned.
        dateiPfadMerken(id, pfad);
        emit meldung(tr("Wettbewerb gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));
    } else
        warnen(this, tr("Speichern fehlgeschlagen: %1").arg(fehler));
}

// Imports the file as a new competition, unless one of the same name exists and the operator opens
// that one or cancels. The order matters: names are collected and the question is asked first,
// then the file is imported, and last the import gets its final name and path.
void WettbewerbNavigatorView::onWettbewerbOeffnen()
{
    const QString pfad =
            Dateidialoge::dateiOeffnen(this, tr("Wettbewerb öffnen"), Dateidialoge::wettbewerb, dateiFilter());
    if (pfad.isEmpty())
        return;
    // Filled before the import, so the list does not contain the imported competition itself.
    // Otherwise its own name would count as taken and it would be renamed without need.
    QStringList vergeben;
    int vorhanden = -1;
    QString dateiName;
    const bool lesbar = WettbewerbDateiManager::nameLesen(pfad, &dateiName);
    for (const WettbewerbInfo& w : datenbank->wettbewerbeLaden()) {
        vergeben << w.name;
        // Outer spaces are ignored, so "Pokal " matches "Pokal", but upper and lower case differ.
        // With several matches the first one loaded is offered.
        if (lesbar && vorhanden < 0 && w.name.trimmed() == dateiName.trimmed())
            vorhanden = w.id;
    }
    // Asked before anything is stored; a file that cannot be read is
    // reported by the reading below.
    if (vorhanden >= 0) {
        NamensgleichheitsTexte texte;
        texte.titel = tr("Wettbewerb schon vorhanden");
        texte.text = tr("Einen Wettbewerb \"%1\" gibt es hier schon.").arg(dateiName.trimmed());
        // The same helper and the same list of names are used again after the import to set the
        // name announced here.
        texte.frage = tr("Soll der vorhandene Wettbewerb geöffnet werden, oder soll die Datei als Kopie \"%1\" "
                         "importiert werden?")
                              .arg(eindeutigerName(dateiName, vergeben));
        texte.vorhandeneKnopf = tr("Vorhandenen öffnen");
        texte.kopieKnopf = tr("Als Kopie importieren");
        switch (namensgleichheitFragen(this, texte)) {
        case Namensgleichheit::Vorhandene:
            wettbewerbeNeuLaden(vorhanden);
            return;
        case Namensgleichheit::Abbrechen:
            return;
        // Leaves just the switch; the import below then runs as it does for an unknown name.
        case Namensgleichheit::Kopie:
            break;
        }
    }
    Fehlschlag fehler;
    const int neueId = WettbewerbDateiManager(datenbank).laden(pfad, &fehler);
    if (neueId < 0) {
        warnen(this, tr("Öffnen fehlgeschlagen: %1").arg(fehler));
        return;
    }
    // The copy is told apart by a number; name and file go in one write.
    WettbewerbInfo geoeffnet = datenbank->wettbewerbLaden(neueId);
    geoeffnet.name = eindeutigerName(geoeffnet.name, vergeben);
    geoeffnet.dateiPfad = pfad;
    // A failure is reported but does not end the method, because the import is already in the
    // database and still has to appear in the view.
    datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbAktualisieren(geoeffnet, &fehler),
                                         tr("Wettbewerb „%1“").arg(geoeffnet.name), fehler);
    speichernKnopfAktualisieren();
    wettbewerbeNeuLaden(neueId);
}

void WettbewerbNavigatorView::dateiPfadMerken(int wettbewerbId, const QString& pfad)
{
    WettbewerbInfo w = datenbank->wettbewerbLaden(wettbewerbId);
    // A negative id in the loaded record means there is no such competition to write the path to.
    if (w.id < 0)
        return;
    w.dateiPfad = pfad;
    Fehlschlag fehler;
    datenbank->schreibmeldung().ergebnis(datenbank->wettbewerbAktualisieren(w, &fehler),
                                         tr("Dateipfad des Wettbewerbs"), fehler);
    // Runs after a failed write too: the button then shows the path that is really stored.
    speichernKnopfAktualisieren();
}

// Without an active competition the path counts as empty, which disables the button just like a
// missing file does. The tooltip tells the operator why, or which file a click will overwrite.
void WettbewerbNavigatorView::speichernKnopfAktualisieren()
{
    const int id = aktiverWettbewerbId();
    const QString pfad = id < 0 ? QString() : datenbank->wettbewerbLaden(id).dateiPfad;
    speichernKnopf->setEnabled(!pfad.isEmpty());
    speichernKnopf->setToolTip(
        pfad.isEmpty() ? tr("Noch keine Datei zugeordnet - bitte zuerst \"Speichern unter...\" verwenden.")
                       : tr("Änderungen direkt in %1 schreiben").arg(pfad));
}
