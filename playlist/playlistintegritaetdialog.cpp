/*
 * Shows a playlist check's findings from a private copy and works them off one at a time. The
 * current row leads back to its finding through the playlist entry id, and the kind of finding
 * decides which buttons are enabled. Searching and choosing by hand both end in the same step,
 * which writes the new path to the database; removal deletes the playlist row. After a successful
 * write the finding is dropped from the copy and the list is rebuilt, so finding pointers must not
 * be used past that point. A failed write leaves the finding in place.
 */
#include "playlist/playlistintegritaetdialog.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/bibliothekspruefer.h"
#include "shell/dateidialoge.h"
#include "shell/eingabedialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How many matching files a search offers at most.
constexpr int maxTreffer = 5;

} // namespace

PlaylistIntegritaetDialog::PlaylistIntegritaetDialog(Database* db, const PlaylistPruefErgebnis& pruefErgebnis,
                                                     QWidget* parent)
    : QDialog(parent)
    , datenbank(db)
    , ergebnis(pruefErgebnis)
{
    setWindowTitle(tr("Playlist geprüft"));
    resize(760, 420);

    // Written once from the counts of the check; repairs do not change it.
    const auto nichtAbspielbar = std::count_if(ergebnis.funde.cbegin(), ergebnis.funde.cend(), [](const PlaylistFund& f) {
        // A missing preview picture does not stop playback, so it is listed but not counted. With
        // five findings, two of them of this kind, and twelve checked entries, the heading says 3
        // of 12.
        return f.art != PlaylistFund::VorschaubildFehlt;
    });
    auto* kopf = new QLabel(
        tr("<b>%1 von %2 Einträgen dieser Playlist sind nicht abspielbar.</b><br>Die Playlist selbst bleibt benutzbar – "
           "die betroffenen Einträge werden bei der Wiedergabe übersprungen. Unten steht je Eintrag, was fehlt und was "
           "sich tun lässt.")
            .arg(QString::number(nichtAbspielbar), QString::number(ergebnis.geprueft)),
        this);
    kopf->setObjectName(QStringLiteral("playlistIntegritaetKopf"));
    // Needed for the bold line. Only the two numbers are inserted, so no text from an entry is
    // read as markup here.
    kopf->setTextFormat(Qt::RichText);
    kopf->setWordWrap(true);

    liste = new QTreeWidget(this);
    liste->setObjectName(QStringLiteral("playlistIntegritaetListe"));
    liste->setHeaderLabels({tr("Pos."), tr("Eintrag"), tr("Befund"), tr("Erklärung")});
    liste->setRootIsDecorated(false);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->header()->setStretchLastSection(true);
    connect(liste, &QTreeWidget::currentItemChanged, this, &PlaylistIntegritaetDialog::onAuswahlGeaendert);

    hinweis = new QLabel(this);
    hinweis->setObjectName(QStringLiteral("playlistIntegritaetHinweis"));
    hinweis->setWordWrap(true);
    // The hint shows text taken from the finding, which is to appear literally.
    hinweis->setTextFormat(Qt::PlainText);
    hinweis->setProperty("hinweis", true);

    suchenKnopf = new QPushButton(tr("Datei suchen"), this);
    suchenKnopf->setToolTip(tr("Durchsucht die Ordner der noch auffindbaren Medien. Wird ein Medienordner verschoben, "
                               "liegen die vermissten Dateien meistens genau dort, wo die übrigen jetzt liegen. Ein "
                               "Treffer gilt nur, wenn auch die Dateigröße stimmt."));
    waehlenKnopf = new QPushButton(tr("Datei wählen..."), this);
    entfernenKnopf = new QPushButton(tr("Eintrag entfernen"), this);
    connect(suchenKnopf, &QPushButton::clicked, this, &PlaylistIntegritaetDialog::onDateiSuchen);
    connect(waehlenKnopf, &QPushButton::clicked, this, &PlaylistIntegritaetDialog::onDateiWaehlen);
    connect(entfernenKnopf, &QPushButton::clicked, this, &PlaylistIntegritaetDialog::onEintragEntfernen);
    auto* knopfZeile = new QHBoxLayout;
    knopfZeile->addWidget(suchenKnopf);
    knopfZeile->addWidget(waehlenKnopf);
    knopfZeile->addWidget(entfernenKnopf);
    knopfZeile->addStretch();

    auto* knopfLeiste = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close sits in the rejecting role; it still counts as a plain "done".
    connect(knopfLeiste, &QDialogButtonBox::rejected, this, &QDialog::accept);
    connect(knopfLeiste, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(liste, 1);
    layout->addWidget(hinweis);
    layout->addLayout(knopfZeile);
    layout->addWidget(knopfLeiste);

    // Has to come last: filling the list runs onAuswahlGeaendert(), which uses the hint label and
    // all three buttons without checking that they exist.
    listeFuellen();
}

void PlaylistIntegritaetDialog::listeFuellen()
{
    // Clearing can change the current row and so run onAuswahlGeaendert() in the middle of the
    // rebuild. That works because the slot accepts having no current row.
    liste->clear();
    for (const PlaylistFund& fund : std::as_const(ergebnis.funde)) {
        QString befund;
        switch (fund.art) {
        case PlaylistFund::DateiFehlt:
            befund = tr("Datei fehlt");
            break;
        case PlaylistFund::DateiNichtLesbar:
            befund = tr("Datei nicht lesbar");
            break;
        case PlaylistFund::VerweistInsLeere:
            befund = tr("Verweist ins Leere");
            break;
        case PlaylistFund::KeinInhalt:
            befund = tr("Kein Inhalt mehr");
            break;
        case PlaylistFund::VorschaubildFehlt:
            befund = tr("Vorschaubild fehlt");
            break;
        }
        // Rows are counted from 0 inside and from 1 on screen, so zeile 0 is shown as 1.
        auto* zeile = new QTreeWidgetItem(liste, {QString::number(fund.zeile + 1), fund.anzeigename, befund,
                                                  fund.beschreibung});
        // The entry id is stored instead of an index into funde, so it still fits after other
        // findings have been erased.
        zeile->setData(0, Qt::UserRole, fund.eintragId);
    }
    if (liste->topLevelItemCount() > 0)
        liste->setCurrentItem(liste->topLevelItem(0));
    // Called directly as well, so that buttons and hint are also right when the list is empty and
    // no row becomes current. With rows present it may run twice, with the same result.
    onAuswahlGeaendert();
}

// The pointer leads into ergebnis.funde and is valid only until that list changes. The first
// finding with the id is returned, so a row and its finding match only if no entry id occurs
// twice.
const PlaylistFund* PlaylistIntegritaetDialog::gewaehlterFund() const
{
    const QTreeWidgetItem* zeile = liste->currentItem();
    if (!zeile)
        return nullptr;
    const int eintragId = zeile->data(0, Qt::UserRole).toInt();
    for (const PlaylistFund& fund : ergebnis.funde) {
        if (fund.eintragId == eintragId)
            return &fund;
    }
    return nullptr;
}

void PlaylistIntegritaetDialog::onAuswahlGeaendert()
{
    const PlaylistFund* fund = gewaehlterFund();
    // Only these two kinds can be cured by another file. For the others both file buttons stay
    // disabled and just the removal is offered.
    const bool dateiArt =
        fund && (fund->art == PlaylistFund::DateiFehlt || fund->art == PlaylistFund::DateiNichtLesbar);
    suchenKnopf->setEnabled(dateiArt);
    waehlenKnopf->setEnabled(dateiArt);
    entfernenKnopf->setEnabled(fund != nullptr);
    hinweis->setText(fund ? tr("Vorschlag: %1").arg(fund->vorschlag) : QString());
}

// Takes the id by value, because erasing invalidates pointers and references into the findings. An
// unknown id erases nothing and merely redraws the list. After the rebuild the first remaining row
// is current, not the neighbour of the one that left.
void PlaylistIntegritaetDialog::fundErledigt(int eintragId)
{
    const auto fund = std::find_if(ergebnis.funde.begin(), ergebnis.funde.end(),
                                   [eintragId](const PlaylistFund& f) { return f.eintragId == eintragId; });
    if (fund != ergebnis.funde.end())
        ergebnis.funde.erase(fund);
    listeFuellen();
}

void PlaylistIntegritaetDialog::onEintragEntfernen()
{
    const PlaylistFund* fund = gewaehlterFund();
    if (!fund)
        return;
    // Taken before the question opens, so the removal acts on the entry that was current then.
    const int eintragId = fund->eintragId;
    // The name comes from the entry and is shown as it is, never as markup.
    QMessageBox frage(QMessageBox::Question, tr("Eintrag entfernen"),
                      tr("„%1\" aus der Playlist entfernen?\n\nDas Medium selbst bleibt in der Bibliothek.")
                          .arg(fund->anzeigename),
                      QMessageBox::Yes | QMessageBox::No, this);
    frage.setTextFormat(Qt::PlainText);
    // Removal needs a deliberate Yes; pressing Enter at once keeps the entry.
    frage.setDefaultButton(QMessageBox::No);
    if (frage.exec() != QMessageBox::Yes)
        return;
    Fehlschlag fehler;
    // Without a database, or when the write is not reported as successful, the finding stays
    // listed and geaendert keeps its value.
    if (!datenbank
        || !datenbank->schreibmeldung().ergebnis(datenbank->playlistEintragEntfernen(eintragId, &fehler),
                                                 tr("Entfernen des Playlist-Eintrags"), fehler))
        return;
    geaendert = true;
    fundErledigt(eintragId);
}

// Looks up the current finding again instead of being handed one, so callers must not change the
// selection between picking the path and this call.
void PlaylistIntegritaetDialog::pfadUebernehmen(const QString& pfad)
{
    const PlaylistFund* fund = gewaehlterFund();
    if (!fund)
        return;
    // A negative id means the finding has no media object whose path could be set.
    if (fund->medienobjektId < 0) {
        QMessageBox::warning(this, tr("Fehler"), tr("Das zugehörige Medium ließ sich nicht ermitteln."));
        return;
    }
    const int eintragId = fund->eintragId;
    Fehlschlag fehler;
    // The path is set on the media object, not on the playlist row. The size is read from the new
    // file and stored with it, so the two stay in step.
    if (!datenbank
        || !datenbank->schreibmeldung().ergebnis(
                datenbank->medienobjektDateipfadSetzen(fund->medienobjektId, pfad, QFileInfo(pfad).size(), &fehler),
                tr("Neuer Dateipfad"), fehler))
        return;
    geaendert = true;
    fundErledigt(eintragId);
}

void PlaylistIntegritaetDialog::onDateiWaehlen()
{
    const PlaylistFund* fund = gewaehlterFund();
    if (!fund || (fund->art != PlaylistFund::DateiFehlt && fund->art != PlaylistFund::DateiNichtLesbar))
        return;
    // Name and size of a file chosen by hand are not compared with the entry, unlike in the
    // search; a replacement may differ from the lost file.
    const QString pfad = Dateidialoge::dateiOeffnen(this, tr("Datei wählen"), Dateidialoge::medien, QString(),
                                                    QFileInfo(fund->dateipfad).absolutePath());
    if (!pfad.isEmpty())
        pfadUebernehmen(pfad);
}

QStringList PlaylistIntegritaetDialog::suchordnerErmitteln() const
{
    // A set, because many files share a folder: two existing files in /medien/a and a lost one in
    // /medien/b give just /medien/a. The order of the resulting folders is not fixed.
    QSet<QString> ordner;
    if (!datenbank)
        return {};
    for (const MediaObject& objekt : datenbank->medienobjekteLaden()) {
        if (objekt.dateipfad.isEmpty())
            continue;
        const QFileInfo info(objekt.dateipfad);
        if (info.exists())
            ordner.insert(info.absolutePath());
    }
    return QStringList(ordner.cbegin(), ordner.cend());
}

void PlaylistIntegritaetDialog::onDateiSuchen()
{
    const PlaylistFund* fund = gewaehlterFund();
    if (!fund || (fund->art != PlaylistFund::DateiFehlt && fund->art != PlaylistFund::DateiNichtLesbar))
        return;
    // Only the bare file name is searched for; the old folder plays no part, so a file that was
    // also renamed is not found this way.
    const QString name = QFileInfo(fund->dateipfad).fileName();
    const QStringList ordner = suchordnerErmitteln();
    if (ordner.isEmpty()) {
        QMessageBox::information(this, tr("Keine Suchordner"),
                                 tr("Es sind keine Ordner bekannt, in denen gesucht werden könnte. Bitte den Pfad von "
                                    "Hand wählen."));
        return;
    }
    // With more than maxTreffer matches the user sees only some of them and can still choose by
    // hand.
    const QStringList treffer = BibliotheksPruefer::dateiSuchen(name, fund->dateigroesseBytes, ordner, maxTreffer);
    if (treffer.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Nicht gefunden"),
                        tr("„%1\" wurde in den bekannten Medienordnern nicht gefunden - jedenfalls nicht mit der "
                           "erwarteten Dateigröße.\n\nBitte den Pfad von Hand wählen.")
                            .arg(name),
                        QMessageBox::Ok, this);
        // The file name is inserted into the text and must not be taken for markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    if (treffer.size() == 1) {
        QMessageBox frage(QMessageBox::Question, tr("Datei gefunden"),
                          tr("Gefunden unter:\n%1\n\nGröße stimmt mit dem Eintrag überein. Diesen Pfad übernehmen?")
                              .arg(treffer.first()),
                          QMessageBox::Yes | QMessageBox::No, this);
        frage.setTextFormat(Qt::PlainText);
        // Yes is the default here, unlike for removal, since the match was already narrowed down
        // by name and size.
        frage.setDefaultButton(QMessageBox::Yes);
        if (frage.exec() == QMessageBox::Yes)
            pfadUebernehmen(treffer.first());
        return;
    }
    bool ok = false;
    const QString gewaehlt =
        Eingabedialog::auswahl(this, tr("Datei gefunden"),
                              tr("Mehrere passende Dateien gefunden. Welche soll verwendet werden?"), treffer, 0, &ok);
    // A cancelled choice leaves the finding as it is, and an empty path is never taken over.
    if (ok && !gewaehlt.isEmpty())
        pfadUebernehmen(gewaehlt);
}
