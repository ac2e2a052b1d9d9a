/*
 * Lists the findings of a library check and lets the operator settle the selected one. Each row
 * carries its media object id, which the button slots read back from the current row before they
 * act. A slot writes through the database and hands the outcome to schreibmeldung; on failure it
 * stops and the list stays as it was. After a successful write a new check runs and rebuilds the
 * whole list, so rows are never edited one by one.
 */
#include "media/integritaetsdialog.h"

#include "database/database.h"
#include "database/schreibmeldung.h"
#include "media/mediaobject.h"
#include "shell/skin.h"
#include "shell/dateidialoge.h"
#include "shell/eingabedialog.h"

#include <QDialogButtonBox>
#include <QLocale>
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

namespace {

constexpr int artRolle = Qt::UserRole + 1;
constexpr int suchtreffer = 5;

// Takes the kind as a plain number; one without a case here gives an empty text, so its row still
// appears, with a blank second column.
QString artBezeichnung(int art)
{
    switch (art) {
    case DateiFehlt:
        return IntegritaetsDialog::tr("Datei fehlt");
    case NichtLesbar:
        return IntegritaetsDialog::tr("Nicht lesbar");
    case GroesseAbweichend:
        return IntegritaetsDialog::tr("Größe abweichend");
    case VorschaubildFehlt:
        return IntegritaetsDialog::tr("Vorschaubild fehlt");
    case NotfallAusstattung:
        return IntegritaetsDialog::tr("Notfall-Ausstattung");
    default:
        return {};
    }
}

// Switches to seconds from 1000 ms on: 999 stays "999 ms", while 1540 becomes 1.5 s, with the
// decimal sign of the user's locale.
QString dauerText(qint64 ms)
{
    if (ms > 999)
        return IntegritaetsDialog::tr("%1 s").arg(QLocale().toString(ms / 1000.0, 'f', 1));
    return IntegritaetsDialog::tr("%1 ms").arg(ms);
}

} // namespace

// The database pointer is only kept, not owned, and is used by later clicks, so it must outlive
// the dialog. The findings are filled in last, because that step needs the list, the label and all
// four action buttons to exist.
IntegritaetsDialog::IntegritaetsDialog(Database* db, const PruefErgebnis& ergebnis, QWidget* parent)
    : QDialog(parent)
    , datenbank(db)
{
    setWindowTitle(tr("Bibliothek prüfen"));
    resize(900, 480);

    auto* layout = new QVBoxLayout(this);
    zusammenfassung = new QLabel(this);
    zusammenfassung->setWordWrap(true);
    // Set explicitly because ergebnisAnzeigen builds the summary with HTML tags for bold text and
    // line breaks.
    zusammenfassung->setTextFormat(Qt::RichText);
    layout->addWidget(zusammenfassung);

    liste = new QTreeWidget(this);
    liste->setColumnCount(3);
    liste->setHeaderLabels({tr("Inhalt"), tr("Befund"), tr("Pfad")});
    liste->setRootIsDecorated(false);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // The first two columns fit their content and the path column takes the remaining width
    // through its own stretch mode.
    liste->header()->setStretchLastSection(false);
    liste->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    liste->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    liste->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    layout->addWidget(liste, 1);

    auto* knoepfe = new QHBoxLayout;
    suchenKnopf = new QPushButton(tr("Datei suchen..."), this);
    suchenKnopf->setToolTip(
        tr("Sucht die Datei anhand ihres Namens in den Medienordnern und bestätigt den Fund über die Dateigröße."));
    pfadKnopf = new QPushButton(tr("Pfad wählen..."), this);
    entfernenKnopf = new QPushButton(tr("Eintrag entfernen"), this);
    ignorierenKnopf = new QPushButton(tr("Künftig ignorieren"), this);
    ignorierenKnopf->setToolTip(tr("Dieser Eintrag wird bei künftigen Prüfungen übergangen - sinnvoll z. B. für "
                                   "Dateien auf einem nur zeitweise angeschlossenen Laufwerk."));
    auto* erneutKnopf = new QPushButton(tr("Erneut prüfen"), this);
    knoepfe->addWidget(suchenKnopf);
    knoepfe->addWidget(pfadKnopf);
    knoepfe->addWidget(entfernenKnopf);
    knoepfe->addWidget(ignorierenKnopf);
    knoepfe->addStretch();
    knoepfe->addWidget(erneutKnopf);
    layout->addLayout(knoepfe);

    auto* schliessen = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so its click arrives as rejected. The dialog's result
    // code therefore says nothing about changes; the caller has to look at bibliothekGeaendert.
    connect(schliessen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(schliessen);

    // Keeps the buttons in step with the current row, whether the operator or ergebnisAnzeigen
    // changes it.
    connect(liste, &QTreeWidget::currentItemChanged, this, &IntegritaetsDialog::schaltflaechenAktualisieren);
    connect(suchenKnopf, &QPushButton::clicked, this, &IntegritaetsDialog::onDateiSuchen);
    connect(pfadKnopf, &QPushButton::clicked, this, &IntegritaetsDialog::onPfadWaehlen);
    connect(entfernenKnopf, &QPushButton::clicked, this, &IntegritaetsDialog::onEintragEntfernen);
    connect(ignorierenKnopf, &QPushButton::clicked, this, &IntegritaetsDialog::onIgnorieren);
    connect(erneutKnopf, &QPushButton::clicked, this, &IntegritaetsDialog::onErneutPruefen);

    ergebnisAnzeigen(ergebnis);
}

// Serves both the first display and every re-check, so it has to replace all that an earlier
// result left behind.
void IntegritaetsDialog::ergebnisAnzeigen(const PruefErgebnis& ergebnis)
{
    // Deletes the old items, and the current row goes with them; pointers to rows must not be kept
    // across a re-check.
    liste->clear();
    const QColor hinweis = SkinManager::aktiv().farbe(QStringLiteral("text_hinweis"));
    for (const PruefFund& fund : ergebnis.funde) {
        auto* zeile = new QTreeWidgetItem(liste);
        zeile->setText(0, fund.titel);
        zeile->setToolTip(0, fund.meldung);
        // The id sits in column 0, where gewaehlteMedienobjektId reads it. A negative id marks a
        // row without a media object, for which the four action buttons are disabled.
        zeile->setData(0, Qt::UserRole, fund.medienobjektId);
        zeile->setData(0, artRolle, fund.art);
        zeile->setText(1, artBezeichnung(fund.art));
        // Not only for display: gewaehlterPfad reads the path back from this cell, so it must stay
        // unshortened and undecorated.
        zeile->setText(2, fund.dateipfad);
        zeile->setToolTip(2, fund.meldung);
        if (fund.art == VorschaubildFehlt) {
            // Keeps the colour key too, so a later skin change re-colours it.
            for (int spalte : {0, 1}) {
                zeile->setForeground(spalte, hinweis);
                zeile->setData(spalte, SKINFARBE_ROLLE, QStringLiteral("text_hinweis"));
            }
        }
    }

    const QString dauer = dauerText(ergebnis.dauerMs);
    QString text;
    if (!ergebnis.funde.isEmpty()) {
        text = tr("<b>%1 Auffälligkeit(en)</b> bei %2 geprüften Inhalten (%3). Wählen Sie einen Eintrag aus, um zu "
                  "entscheiden, was damit geschehen soll.")
                   .arg(QString::number(ergebnis.funde.size()), QString::number(ergebnis.geprueft), dauer);
    } else {
        text = tr("<b>Keine Auffälligkeiten.</b> %1 Inhalte geprüft in %2.").arg(QString::number(ergebnis.geprueft), dauer);
    }
    if (ergebnis.uebersprungen > 0)
        text += tr("<br>%1 Eintrag/Einträge werden auf Wunsch übergangen.").arg(ergebnis.uebersprungen);
    zusammenfassung->setText(text);

    // After a re-check the selection starts again at the first finding, not at the row the
    // operator had chosen before.
    if (liste->topLevelItemCount() > 0)
        liste->setCurrentItem(liste->topLevelItem(0));
    // Needed for an empty result: no row becomes current then, and on first display no signal
    // would disable the buttons.
    schaltflaechenAktualisieren();
}

void IntegritaetsDialog::schaltflaechenAktualisieren()
{
    // Zero passes as a valid id; only negative values stand for no media object.
    const bool medium = gewaehlteMedienobjektId() >= 0;
    for (QPushButton* knopf : {suchenKnopf, pfadKnopf, entfernenKnopf, ignorierenKnopf})
        knopf->setEnabled(medium);
}

int IntegritaetsDialog::gewaehlteMedienobjektId() const
{
    const QTreeWidgetItem* zeile = liste->currentItem();
    return zeile ? zeile->data(0, Qt::UserRole).toInt() : -1;
}

QString IntegritaetsDialog::gewaehlterPfad() const
{
    const QTreeWidgetItem* zeile = liste->currentItem();
    return zeile ? zeile->text(2) : QString();
}

// Loads the whole catalogue and looks up each file on disk at every call, so its cost grows with
// the library. With /a/1.jpg and /a/2.jpg present and /b/3.jpg missing, the result is just /a.
QStringList IntegritaetsDialog::suchordnerErmitteln() const
{
    QStringList ordner;
    QSet<QString> schon;
    const QList<MediaObject> alle = datenbank->medienobjekteLaden();
    for (const MediaObject& m : alle) {
        if (m.dateipfad.isEmpty())
            continue;
        const QFileInfo info(m.dateipfad);
        if (!info.exists())
            continue;
        const QString ordnerPfad = info.absolutePath();
        // The set answers whether a folder is already listed, while the list keeps the order in
        // which folders were first met. Folders are compared as text, so two spellings of one
        // folder count as two.
        if (!schon.contains(ordnerPfad)) {
            schon.insert(ordnerPfad);
            ordner << ordnerPfad;
        }
    }
    return ordner;
}

void IntegritaetsDialog::onErneutPruefen()
{
    // Runs within the click and always at depth Schnell, whatever check produced the result the
    // dialog was opened with.
    ergebnisAnzeigen(BibliotheksPruefer(datenbank).pruefen(PruefTiefe::Schnell));
}

void IntegritaetsDialog::pfadUebernehmen(int id, const QString& pfad)
{
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(
                datenbank->medienobjektDateipfadSetzen(id, pfad, QFileInfo(pfad).size(), &fehler), tr("Neuer Dateipfad"),
                fehler))
        return;
    // Reached only once the write has succeeded, so a failed attempt does not make the caller
    // reload.
    bibliothekGeaendert = true;
    onErneutPruefen();
}

void IntegritaetsDialog::onDateiSuchen()
{
    const int id = gewaehlteMedienobjektId();
    if (id < 0)
        return;
    // Loaded by id because the search needs the stored file size, which the row does not hold.
    const MediaObject objekt = datenbank->medienobjektLaden(id);
    const QString name = objekt.dateipfad.isEmpty() ? QString() : QFileInfo(objekt.dateipfad).fileName();

    const QStringList ordner = suchordnerErmitteln();
    if (ordner.isEmpty()) {
        QMessageBox::information(this, tr("Keine Suchordner"),
                                 tr("Es sind keine Ordner bekannt, in denen gesucht werden könnte. Bitte den Pfad "
                                    "von Hand wählen."));
        return;
    }

    const QStringList treffer = BibliotheksPruefer::dateiSuchen(name, objekt.dateigroesseBytes, ordner, suchtreffer);
    QString gewaehlt;
    if (treffer.isEmpty()) {
        QMessageBox::information(this, tr("Nicht gefunden"),
                                 tr("„%1\" wurde in den bekannten Medienordnern nicht gefunden - jedenfalls "
                                    "nicht mit der erwarteten Dateigröße.\n\nBitte den Pfad von Hand wählen.")
                                     .arg(name));
        return;
    }
    // A single hit needs only a confirmation, several need a choice. Both ways lead to
    // pfadUebernehmen, and declining either leaves the entry unchanged.
    if (treffer.size() == 1) {
        const auto antwort = QMessageBox::question(
            this, tr("Datei gefunden"),
            tr("Gefunden unter:\n%1\n\nGröße stimmt mit dem Eintrag überein. Diesen Pfad übernehmen?")
                .arg(treffer.first()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (antwort != QMessageBox::Yes)
            return;
        gewaehlt = treffer.first();
    } else {
        // Tells a cancelled selection from a made one, so the returned text is used only after a
        // confirmation.
        bool ok = false;
        gewaehlt = Eingabedialog::auswahl(this, tr("Datei gefunden"),
                                         tr("Mehrere passende Dateien gefunden. Welche soll verwendet werden?"),
                                         treffer, 0, &ok);
        if (!ok)
            return;
    }
    pfadUebernehmen(id, gewaehlt);
}

void IntegritaetsDialog::onPfadWaehlen()
{
    const int id = gewaehlteMedienobjektId();
    if (id < 0)
        return;
    // Opens the file dialog where the entry last pointed: for /medien/bild.jpg that is /medien.
    const QString start = QFileInfo(gewaehlterPfad()).absolutePath();
    const QString pfad = Dateidialoge::dateiOeffnen(this, tr("Datei wählen"), Dateidialoge::medien, QString(), start);
    if (pfad.isEmpty())
        return;
    // The chosen file may differ from the entry in name and size; neither is compared here, and
    // the new size is stored along with the path.
    pfadUebernehmen(id, pfad);
}

void IntegritaetsDialog::onEintragEntfernen()
{
    const int id = gewaehlteMedienobjektId();
    if (id < 0)
        return;
    // The No button is the default, so a hasty Enter keeps the entry.
    const auto antwort = QMessageBox::question(
        this, tr("Eintrag entfernen"),
        tr("Der Eintrag wird aus der Bibliothek entfernt. Enthaltene Playlist-Einträge verschwinden dabei mit.\n\n"
           "Die Datei selbst wird nicht gelöscht.\n\nFortfahren?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->medienobjektLoeschen(id, &fehler),
                                              tr("Entfernen aus der Bibliothek"), fehler))
        return;
    bibliothekGeaendert = true;
    onErneutPruefen();
}

void IntegritaetsDialog::onIgnorieren()
{
    const int id = gewaehlteMedienobjektId();
    if (id < 0)
        return;
    Fehlschlag fehler;
    if (!datenbank->schreibmeldung().ergebnis(datenbank->medienobjektPruefungIgnorierenSetzen(id, true, &fehler),
                                              tr("Prüfung ignorieren"), fehler))
        return;
    // bibliothekGeaendert stays untouched here, since the entry keeps its place and path in the
    // library; only the list of findings is renewed.
    onErneutPruefen();
}
