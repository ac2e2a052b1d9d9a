/*
 * Lists the lost-and-found as a table and applies the operator's choice to the selected row. The
 * constructor opens `bestand` and builds the widgets before it calls `fuellen`, which writes each
 * entry's id and table of origin into the cells. The three handlers get the id back through
 * `gewaehlt` and do nothing without one. Putting back and discarding set the message first and
 * then call `fuellen` again, so the table shows what `bestand` now holds. Tables that took a row
 * back are gathered in `zurueck` for whoever opened the window.
 */
#include "app/fundbuerofenster.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is shared with the header labels in the constructor and with `texte` in `fuellen`; a
// new column needs an entry in all three. `SpaltenAnzahl` must stay last, because its value is the
// number of columns.
enum Spalte { ArtSpalte, NameSpalte, GrundSpalte, SpaltenAnzahl };
// `Qt::UserRole` itself already carries the entry's id, so the table of origin takes the next
// role.
constexpr int TabellenRolle = Qt::UserRole + 1;

} // namespace

Fundbuerofenster::Fundbuerofenster(const QString& katalog, bool nurLesen, QWidget* eltern)
    : QDialog(eltern)
    , bestand(std::make_unique<Fundbuerobestand>(katalog, nurLesen))
{
    setObjectName(QStringLiteral("fundbuerofenster"));
    setWindowTitle(tr("Fundbüro"));
    auto* layout = new QVBoxLayout(this);
    auto* erklaerung = new QLabel(
            nurLesen ? tr("Hier liegt, was Lumenvia beim Retten der beschädigten Datenbank keiner Liste sicher "
                          "zuordnen konnte. Diese Kopie wird noch nicht benutzt: Zurücklegen und Verwerfen sind "
                          "möglich, sobald Lumenvia mit ihr gestartet ist.")
                     : tr("Hier liegt, was Lumenvia beim Retten der beschädigten Datenbank keiner Liste sicher "
                          "zuordnen konnte. Nichts davon wird ohne Ihre Wahl entfernt."),
            this);
    erklaerung->setWordWrap(true);
    layout->addWidget(erklaerung);

    tabelle = new QTableWidget(0, SpaltenAnzahl, this);
    tabelle->setObjectName(QStringLiteral("fundbuerotabelle"));
    tabelle->setHorizontalHeaderLabels({tr("Art"), tr("Eintrag"), tr("Warum er hier liegt")});
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->verticalHeader()->hide();
    tabelle->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tabelle, 1);

    meldung = new QLabel(this);
    meldung->setObjectName(QStringLiteral("fundbueromeldung"));
    meldung->setWordWrap(true);
    layout->addWidget(meldung);

    auto* knoepfe = new QDialogButtonBox(this);
    zurueckKnopf = knoepfe->addButton(tr("In seine Liste zurücklegen"), QDialogButtonBox::ActionRole);
    exportKnopf = knoepfe->addButton(tr("Exportieren…"), QDialogButtonBox::ActionRole);
    verwerfenKnopf = knoepfe->addButton(tr("Verwerfen…"), QDialogButtonBox::ActionRole);
    knoepfe->addButton(QDialogButtonBox::Close);
    // `zuruecklegen` and `verwerfen` do not look at `nurLesen` themselves; the disabled buttons
    // keep the operator from reaching them. Export only reads and stays available.
    zurueckKnopf->setEnabled(!nurLesen);
    verwerfenKnopf->setEnabled(!nurLesen);
    connect(zurueckKnopf, &QPushButton::clicked, this, &Fundbuerofenster::zuruecklegen);
    connect(exportKnopf, &QPushButton::clicked, this, &Fundbuerofenster::exportieren);
    connect(verwerfenKnopf, &QPushButton::clicked, this, &Fundbuerofenster::verwerfen);
    // The standard Close button has the reject role, so it arrives here as `rejected`.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);

    if (!bestand->offen())
        meldung->setText(tr("Die Datenbank ließ sich nicht öffnen."));
    // Comes after the message about a failed opening: `fuellen` reports an empty lost-and-found
    // only when `bestand` is open, so it does not overwrite that message.
    fuellen();
    resize(900, 480);
}

Fundbuerofenster::~Fundbuerofenster() = default;

// Rebuilds every row from `bestand`. The table owns its items and deletes an old one when
// `setItem` replaces it, so no item pointer may be kept across this call.
void Fundbuerofenster::fuellen()
{
    const QList<Fundbuerobestand::Eintrag> eintraege = bestand->liste();
    tabelle->setRowCount(int(eintraege.size()));
    for (int i = 0; i < eintraege.size(); ++i) {
        const Fundbuerobestand::Eintrag& e = eintraege.at(i);
        // One text per value of `Spalte`, in the same order; `at(s)` below relies on there being
        // `SpaltenAnzahl` of them.
        const QStringList texte{e.artText, e.bezeichnung, e.grund};
        for (int s = 0; s < SpaltenAnzahl; ++s) {
            auto* zelle = new QTableWidgetItem(texte.at(s));
            zelle->setData(Qt::UserRole, e.id);
            zelle->setData(TabellenRolle, e.tabelle);
            zelle->setToolTip(texte.at(s));
            tabelle->setItem(i, s, zelle);
        }
    }
    tabelle->resizeColumnToContents(ArtSpalte);
    // Callers set their message before the refill, so when the last entry leaves, this text
    // replaces "Zurückgelegt." or "Verworfen.".
    if (eintraege.isEmpty() && bestand->offen())
        meldung->setText(tr("Das Fundbüro ist leer."));
}

// The id of the current row, or 0 for no choice. Without a current row `currentRow` is -1, for
// which `item` returns null.
qint64 Fundbuerofenster::gewaehlt() const
{
    const QTableWidgetItem* zelle = tabelle->item(tabelle->currentRow(), ArtSpalte);
    return zelle ? zelle->data(Qt::UserRole).toLongLong() : 0;
}

void Fundbuerofenster::zuruecklegen()
{
    const qint64 id = gewaehlt();
    if (id == 0)
        return;
    // The origin is copied out before the refill, since `fuellen` replaces this cell and may put
    // another entry in its row.
    const QTableWidgetItem* zelle = tabelle->item(tabelle->currentRow(), ArtSpalte);
    const QString herkunft = zelle ? zelle->data(TabellenRolle).toString() : QString();
    const Fundbuerobestand::Ergebnis e = bestand->zuruecklegen(id);
    // Each table is named once: two rows put back into the same table add one name. A refused row
    // adds none.
    if (e.ok && !zurueck.contains(herkunft))
        zurueck << herkunft;
    meldung->setText(e.ok ? tr("Zurückgelegt.") : tr("Nicht zurückgelegt: %1").arg(e.warum));
    fuellen();
}

void Fundbuerofenster::exportieren()
{
    const qint64 id = gewaehlt();
    if (id == 0)
        return;
    const QString pfad = QFileDialog::getSaveFileName(this, tr("Eintrag exportieren"), QString(),
                                                      tr("JSON-Dateien (*.json)"));
    if (pfad.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only in `commit`, so an
    // existing file at `pfad` survives a failed export.
    QSaveFile datei(pfad);
    const QByteArray inhalt = bestand->exportieren({id});
    // The chain stops at the first failure: after a short write `commit` is not reached, and the
    // temporary file is dropped with `datei`.
    const bool ok = datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.commit();
    meldung->setText(ok ? tr("Exportiert nach %1.").arg(QDir::toNativeSeparators(pfad))
                        : tr("Exportieren nicht möglich: %1").arg(datei.errorString()));
}

void Fundbuerofenster::verwerfen()
{
    const qint64 id = gewaehlt();
    if (id == 0)
        return;
    QMessageBox frage(QMessageBox::Question, windowTitle(),
                      tr("Diesen Eintrag endgültig verwerfen? Das lässt sich nicht rückgängig machen."),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(tr("Endgültig verwerfen"), QMessageBox::DestructiveRole);
    frage.addButton(tr("Behalten"), QMessageBox::RejectRole);
    frage.setDefaultButton(qobject_cast<QPushButton*>(frage.buttons().constLast()));
    frage.exec();
    // Only a click on `ja` goes on; closing the box in another way leaves the entry where it is.
    if (frage.clickedButton() != ja)
        return;
    const Fundbuerobestand::Ergebnis e = bestand->verwerfen(id);
    meldung->setText(e.ok ? tr("Verworfen.") : tr("Nicht verworfen: %1").arg(e.warum));
    fuellen();
}
