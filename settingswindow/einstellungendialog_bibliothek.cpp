// The library-and-data page: watched folders, the library check at start-up,
// whether PowerPoint files can be converted here, and the tools of the trial
// phase (database path, reset, operations log).
#include "settingswindow/einstellungendialog.h"
#include "settingswindow/zeilenhoheliste.h"

#include "app/betriebsprotokoll.h"
#include "database/database.h"
#include "media/mediaimporter.h"
#include "shell/dateidialoge.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace {

// Builds the library-and-data page and keeps the list of watched folders until it is applied.
// Adding and removing folders first changes only two pending collections, neueQuellen and
// entfernteQuellen, and the visible list is rebuilt from the database combined with both.
// ordnerSpeichern reads the ticks from the list, lets quellenSchreiben carry out the pending
// changes and then stores the ticks. A snapshot of pending changes and ticks can be taken and put
// back. The page also shows whether a converter for PowerPoint files was found and where the
// operations log lies.
constexpr int pfadRolle = Qt::UserRole + 1;

// One value for the whole process, created on first use. While it is empty, MediaImporter searches
// with its own defaults; once set, its folders and search path are used instead.
std::optional<QPair<QStringList, QString>>& powerpointSuchort()
{
    static std::optional<QPair<QStringList, QString>> ort;
    return ort;
}

QString sofficePfad()
{
    const auto& ort = powerpointSuchort();
    return ort ? MediaImporter::sofficePfadErmitteln(ort->first, ort->second) : MediaImporter::sofficePfadErmitteln();
}

QPushButton* knopfMit(QWidget* eltern, const QString& name, const QString& text)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    return knopf;
}

} // namespace

namespace EinstellungenPowerpoint {

// The page reads the search place while it is being built, so a change shows only in a page built
// afterwards. It stays in force for later windows until suchortZuruecksetzen is called.
void suchortSetzen(const QStringList& ordner, const QString& suchpfad)
{
    powerpointSuchort() = qMakePair(ordner, suchpfad);
}

void suchortZuruecksetzen()
{
    powerpointSuchort().reset();
}

} // namespace EinstellungenPowerpoint

// Needs datenbank to be set, because the folder list, the tick boxes and the log path are filled
// from it during the build.
QWidget* EinstellungenDialog::bibliothekSeiteBauen()
{
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);

    auto* ordner = new QGroupBox(tr("Ordner automatisch einlesen"), seite);
    auto* ordnerLayout = new QVBoxLayout(ordner);
    ordnerLayout->addWidget(hinweisLabel(
            tr("Diese Ordner werden nach neuen Mediendateien durchsucht – auf Knopfdruck über Werkzeuge → Ordner "
               "abgleichen, und auf Wunsch bei jedem Programmstart. Unterordner werden mitdurchsucht.\n\n"
               "Die Dateien werden NICHT kopiert: Die Bibliothek merkt sich ihren Pfad, sie bleiben liegen, wo sie "
               "sind. Neu gefundene Dateien landen im Wurzelverzeichnis der Bibliothek und lassen sich von dort in "
               "Ordner einsortieren.\n\n"
               "Fehlt eine früher eingelesene Datei, wird das gemeldet und nachgefragt – entfernt wird nie von "
               "selbst.")));
    quellenListe = new ZeilenhoheListe(2, 8, ordner);
    quellenListe->setObjectName(QStringLiteral("quellenListe"));
    quellenListe->setSelectionMode(QAbstractItemView::SingleSelection);
    // Can only run once quellenListe exists, since the rebuild begins by clearing that list.
    quellenNeuLaden();
    ordnerLayout->addWidget(quellenListe);
    auto* ordnerKnoepfe = new QHBoxLayout;
    QPushButton* hinzufuegen = knopfMit(ordner, QStringLiteral("quelleHinzufuegen"), tr("Ordner hinzufügen..."));
    QPushButton* entfernen = knopfMit(ordner, QStringLiteral("quelleEntfernen"), tr("Entfernen"));
    connect(hinzufuegen, &QPushButton::clicked, this, &EinstellungenDialog::onQuelleHinzufuegen);
    connect(entfernen, &QPushButton::clicked, this, &EinstellungenDialog::onQuelleEntfernen);
    ordnerKnoepfe->addWidget(hinzufuegen);
    ordnerKnoepfe->addWidget(entfernen);
    ordnerKnoepfe->addStretch(1);
    ordnerLayout->addLayout(ordnerKnoepfe);
    abgleichBeimStart = new QCheckBox(tr("Beim Programmstart abgleichen"), ordner);
    abgleichBeimStart->setObjectName(QStringLiteral("abgleichBeimStart"));
    abgleichBeimStart->setChecked(datenbank->einstellungBibliotheksabgleichBeimStart());
    ordnerLayout->addWidget(abgleichBeimStart);
    layout->addWidget(ordner);

    auto* pruefen = new QGroupBox(tr("Bibliothek prüfen"), seite);
    auto* pruefenLayout = new QVBoxLayout(pruefen);
    integritaetBeimStart = new QCheckBox(tr("Bibliothek bei jedem Programmstart prüfen"), pruefen);
    integritaetBeimStart->setObjectName(QStringLiteral("integritaetBeimStart"));
    integritaetBeimStart->setToolTip(tr("Prüft, ob alle Mediendateien noch vorhanden und unverändert sind. Gemessen "
                                        "dauert das rund 8 Millisekunden bei 3000 Dateien. Gemeldet wird nur, wenn "
                                        "etwas gefunden wurde."));
    integritaetBeimStart->setChecked(datenbank->einstellungIntegritaetBeimStart());
    pruefenLayout->addWidget(integritaetBeimStart);
    pruefenLayout->addWidget(
            hinweisLabel(tr("Die vollständige Prüfung lässt sich jederzeit über Werkzeuge → Bibliothek prüfen aufrufen.")));
    layout->addWidget(pruefen);

    // Looked up at every opening, so that a converter installed meanwhile
    // shows without a restart.
    auto* powerpoint = new QGroupBox(tr("PowerPoint-Dateien (.pptx)"), seite);
    auto* powerpointLayout = new QVBoxLayout(powerpoint);
    const QString soffice = sofficePfad();
    // An empty path means that no converter was found. The same label then explains the
    // consequence instead of naming the place.
    const QString status = soffice.isEmpty()
            ? tr("LibreOffice wurde NICHT gefunden. PPTX-Dateien lassen sich deshalb nicht importieren und nicht "
                 "anzeigen.\n\n"
                 "Lumenvia wandelt eine PPTX beim Import mit LibreOffice in eine PDF um und zeigt diese an — ein "
                 "eigener PowerPoint-Betrachter ist nicht enthalten. LibreOffice ist kostenlos "
                 "(https://www.libreoffice.org); nach der Installation genügt es, diesen Dialog erneut zu öffnen.\n\n"
                 "Alle anderen Formate — PDF, Bilder, Videos, Ton — brauchen LibreOffice nicht.")
            : tr("LibreOffice gefunden: %1\n\nPPTX-Dateien werden beim Import damit in eine PDF gewandelt und als "
                 "solche angezeigt.")
                      .arg(soffice);
    powerpointStatus = new QLabel(status, powerpoint);
    powerpointStatus->setObjectName(QStringLiteral("powerpointStatus"));
    powerpointStatus->setWordWrap(true);
    // Lets the operator mark and copy the path of the converter from the label.
    powerpointStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    powerpointLayout->addWidget(powerpointStatus);
    layout->addWidget(powerpoint);

    auto* test = new QGroupBox(tr("Testphase"), seite);
    auto* testLayout = new QVBoxLayout(test);
    testLayout->addWidget(hinweisLabel(
            tr("Werkzeuge für die Testphase. \"Datenbank zurücksetzen\" löscht ALLES - Medienbibliothek, Playlists, "
               "Bibelübersetzungen und Einstellungen - und lässt sich nicht rückgängig machen. Vor dem Öffnen der "
               "Datenbank wird zwar automatisch eine Sicherung angelegt, aber verlassen Sie sich nicht darauf: Der "
               "Dialog fragt aus gutem Grund noch einmal nach.")));
    auto* datenbankKnoepfe = new QHBoxLayout;
    QPushButton* pfadKnopf = knopfMit(test, QStringLiteral("datenbankpfadAnzeigen"), tr("Datenbankpfad anzeigen..."));
    QPushButton* zuruecksetzen =
            knopfMit(test, QStringLiteral("datenbankZuruecksetzen"), tr("Datenbank zurücksetzen..."));
    zuruecksetzen->setProperty("rolle", QStringLiteral("gefahr"));
    // The requests are carried out by the control window once this window
    // has closed; nothing of the window is applied.
    connect(pfadKnopf, &QPushButton::clicked, this, [this] {
        // The request goes out before reject() closes the window, so whoever listens has noted it
        // by the time the window reports its end. The reset button below keeps the same order.
        emit datenbankpfadAnzeigenAngefordert();
        reject();
    });
    connect(zuruecksetzen, &QPushButton::clicked, this, [this] {
        emit datenbankZuruecksetzenAngefordert();
        reject();
    });
    datenbankKnoepfe->addWidget(pfadKnopf);
    datenbankKnoepfe->addWidget(zuruecksetzen);
    datenbankKnoepfe->addStretch(1);
    testLayout->addLayout(datenbankKnoepfe);
    testLayout->addWidget(hinweisLabel(
            tr("Was im Betrieb auffällt – etwa ein Verdacht der Selbstüberwachung auf steigenden Speicherverbrauch – "
               "wird hier mit Zeitstempel festgehalten, statt die Bedienung mit einem Hinweisfenster zu "
               "unterbrechen.")));
    // Derived from the place of the database and kept in a member, because onProtokollOeffnen
    // needs the same path later.
    protokollPfad = Betriebsprotokoll::pfadNeben(datenbank->pfad());
    auto* protokollZeile = new QHBoxLayout;
    auto* protokollFeld = new QLineEdit(protokollPfad, test);
    protokollFeld->setObjectName(QStringLiteral("protokollPfad"));
    protokollFeld->setReadOnly(true);
    // A path longer than the field would otherwise show its end; with the cursor at 0 the
    // beginning is visible.
    protokollFeld->setCursorPosition(0);
    protokollFeld->setToolTip(tr("Pfad der Protokolldatei (zum Kopieren auswählbar)"));
    QPushButton* protokollKnopf = knopfMit(test, QStringLiteral("protokollOeffnen"), tr("Protokoll öffnen"));
    connect(protokollKnopf, &QPushButton::clicked, this, &EinstellungenDialog::onProtokollOeffnen);
    protokollZeile->addWidget(new QLabel(tr("Betriebsprotokoll:"), test));
    protokollZeile->addWidget(protokollFeld, 1);
    protokollZeile->addWidget(protokollKnopf);
    testLayout->addLayout(protokollZeile);
    layout->addWidget(test);
    layout->addStretch(1);
    return seite;
}

// Shows the folders as they would stand after applying: stored ones without those marked for
// removal, then the new ones. With 3 stored folders, 1 marked and 2 new, the list has 4 rows. The
// ticks of stored folders come from the database again, so a caller that needs the ticks on screen
// must read them before calling this.
void EinstellungenDialog::quellenNeuLaden()
{
    quellenListe->clear();
    for (const BibliotheksQuelle& quelle : datenbank->bibliotheksQuellen()) {
        if (entfernteQuellen.contains(quelle.id))
            continue;
        auto* eintrag = new QListWidgetItem(quelle.pfad, quellenListe);
        // The user role tells the two kinds of rows apart: a stored folder carries its database
        // id, a new one carries -1. Code that reads the list relies on this.
        eintrag->setData(Qt::UserRole, quelle.id);
        eintrag->setCheckState(quelle.aktiv ? Qt::Checked : Qt::Unchecked);
    }
    for (const QString& pfad : std::as_const(neueQuellen)) {
        auto* eintrag = new QListWidgetItem(pfad, quellenListe);
        eintrag->setData(Qt::UserRole, -1);
        // Kept under a role of its own, so that removing the row finds the exact entry in
        // neueQuellen without depending on the displayed text.
        eintrag->setData(pfadRolle, pfad);
        eintrag->setCheckState(Qt::Checked);
    }
}

void EinstellungenDialog::onQuelleHinzufuegen()
{
    const QString gewaehlt =
            Dateidialoge::ordnerWaehlen(this, tr("Zu überwachenden Ordner wählen"), Dateidialoge::medien);
    // An empty answer means that no folder was chosen; list and pending changes stay as they are.
    if (gewaehlt.isEmpty())
        return;
    // Brings the path into one spelling, without doubled separators or a trailing slash, because
    // the lookups below compare plain text. "D:/Medien/" and "D:/Medien" would otherwise count as
    // two folders.
    const QString pfad = QDir::cleanPath(gewaehlt);
    if (!neueQuellen.contains(pfad)) {
        // A stored folder removed in this opening comes back instead of
        // being added a second time.
        const int zurueck = entfernteQuellen.key(pfad, -1);
        if (zurueck != -1)
            entfernteQuellen.remove(zurueck);
        else
            neueQuellen.append(pfad);
    }
    quellenNeuLaden();
}

// Nothing is deleted from the database here. A new folder simply leaves neueQuellen, while a
// stored one is only marked and stays recoverable until quellenSchreiben runs.
void EinstellungenDialog::onQuelleEntfernen()
{
    const QListWidgetItem* eintrag = quellenListe->currentItem();
    // currentItem is null when no row is current, for example in an empty list.
    if (!eintrag)
        return;
    const int id = eintrag->data(Qt::UserRole).toInt();
    if (id == -1)
        neueQuellen.removeAll(eintrag->data(pfadRolle).toString());
    else
        entfernteQuellen.insert(id, eintrag->text());
    quellenNeuLaden();
}

// Carries out the pending removals, then the additions, and empties both collections whatever the
// outcome. A failure does not stop the loop, so one refused folder does not hold back the others.
void EinstellungenDialog::quellenSchreiben()
{
    // A folder that could not be removed comes back into the list below.
    for (auto it = entfernteQuellen.cbegin(); it != entfernteQuellen.cend(); ++it) {
        Fehlschlag fehler;
        gespeichert(datenbank->bibliotheksQuelleEntfernen(it.key(), &fehler),
                    einstellungsName(BibliothekUndDaten, tr("Ordner %1").arg(it.value())), fehler);
    }
    // Has to be emptied before the rebuild at the end, because quellenNeuLaden leaves out every id
    // still found in here.
    entfernteQuellen.clear();
    for (const QString& pfad : std::as_const(neueQuellen)) {
        // A fresh object for each folder, so that a refused path is stored with its own reason and
        // not with that of an earlier one.
        Fehlschlag fehler;
        // Told once the apply is over: no box may wait while its writes are
        // still open.
        if (datenbank->bibliotheksQuelleHinzufuegen(pfad, &fehler) < 0)
            abgelehnteQuellen.append({pfad, fehler});
    }
    neueQuellen.clear();
    // From here on the folders just added appear as stored rows with their real ids instead of -1.
    quellenNeuLaden();
}

// Copies both pending collections and the tick of each stored row. New rows have no id to file a
// tick under, so only their paths are remembered.
EinstellungenDialog::Ordnerstand EinstellungenDialog::ordnerstandMerken() const
{
    Ordnerstand stand{neueQuellen, entfernteQuellen, {}};
    for (int i = 0; i < quellenListe->count(); ++i) {
        const QListWidgetItem* eintrag = quellenListe->item(i);
        const int id = eintrag->data(Qt::UserRole).toInt();
        if (id != -1)
            stand.aktiv.insert(id, eintrag->checkState() == Qt::Checked);
    }
    return stand;
}

// The counterpart of ordnerstandMerken. The order matters: the collections go first because the
// rebuild reads them, and the ticks go last because the rebuild sets them from the database.
void EinstellungenDialog::ordnerstandZuruecknehmen(const Ordnerstand& stand)
{
    neueQuellen = stand.neu;
    entfernteQuellen = stand.entfernt;
    quellenNeuLaden();
    for (int i = 0; i < quellenListe->count(); ++i) {
        QListWidgetItem* eintrag = quellenListe->item(i);
        const auto it = stand.aktiv.constFind(eintrag->data(Qt::UserRole).toInt());
        // Rows without a remembered tick keep what the rebuild gave them. That holds for new
        // folders, whose -1 is never entered into the snapshot.
        if (it != stand.aktiv.cend())
            eintrag->setCheckState(it.value() ? Qt::Checked : Qt::Unchecked);
    }
}

// Stores the start-up option, the folder changes and the ticks, each reported to gespeichert under
// its own name so that a failure can be told by setting or folder.
void EinstellungenDialog::ordnerSpeichern()
{
    Fehlschlag fehler;
    gespeichert(datenbank->einstellungBibliotheksabgleichBeimStartSetzen(abgleichBeimStart->isChecked(), &fehler),
                einstellungsName(BibliothekUndDaten, tr("Beim Programmstart abgleichen")), fehler);
    // The ticks as the operator left them, read before the list is rebuilt.
    struct Zeile
    {
        int id;
        bool aktiv;
        QString pfad;
    };
    // Plain copies instead of item pointers, because quellenSchreiben clears the list and deletes
    // its items. Folders marked for removal are no longer in the list and so get no tick written
    // later.
    QList<Zeile> zeilen;
    for (int i = 0; i < quellenListe->count(); ++i) {
        const QListWidgetItem* eintrag = quellenListe->item(i);
        zeilen.append({eintrag->data(Qt::UserRole).toInt(), eintrag->checkState() == Qt::Checked, eintrag->text()});
    }
    quellenSchreiben();
    for (const Zeile& zeile : std::as_const(zeilen)) {
        // This row was new when the ticks were read, so it has no id under which a tick could be
        // stored.
        if (zeile.id == -1)
            continue;
        // The object is shared by all writes in this method; clearing it keeps the reason of an
        // earlier failure from being attached to the next folder.
        fehler.clear();
        gespeichert(datenbank->bibliotheksQuelleAktivSetzen(zeile.id, zeile.aktiv, &fehler),
                    einstellungsName(BibliothekUndDaten, tr("Ordner %1").arg(zeile.pfad)), fehler);
    }
}

void EinstellungenDialog::onProtokollOeffnen()
{
    // The existence is checked at each click, so a log created while the window is open can be
    // opened without building the page again.
    if (!protokollPfad.isEmpty() && QFileInfo::exists(protokollPfad)) {
        // fromLocalFile makes a proper file URL; a bare path such as "C:/..." would have its drive
        // letter read as a URL scheme.
        QDesktopServices::openUrl(QUrl::fromLocalFile(protokollPfad));
        return;
    }
    QMessageBox::information(this, tr("Betriebsprotokoll"),
                             tr("Es gibt noch kein Protokoll – bisher ist im Betrieb nichts aufgefallen, das "
                                "festzuhalten wäre.\n\nDie Datei entsteht beim ersten Eintrag unter:\n%1")
                                     .arg(protokollPfad));
}
