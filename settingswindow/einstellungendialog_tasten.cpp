// The key-binding page: every key action with where it works and its key, a
// notice as soon as two actions that can meet share a key, and the presenter
// keys.
#include "settingswindow/einstellungendialog.h"

#include "database/database.h"
#include "shell/tastenbelegung.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Makes a cell that can be read but neither selected nor edited. The enabled flag stays set so
// that the text is not drawn greyed out. The item has no owner until setItem hands it to the
// table.
QTableWidgetItem* festeZelle(const QString& text, const QString& tipp = QString())
{
    auto* zelle = new QTableWidgetItem(text);
    zelle->setFlags(Qt::ItemIsEnabled);
    if (!tipp.isEmpty())
        zelle->setToolTip(tipp);
    return zelle;
}

} // namespace

// Builds the page and fills the members that the rest of the dialog works on: tastenTabelle,
// tastenEditoren, konfliktHinweis and presenterAuswahl. uebernehmen reads presenterAuswahl without
// a null check, so the page must exist before anything is applied. The page is returned without a
// parent, and the caller has to give it one.
QWidget* EinstellungenDialog::tastenSeiteBauen()
{
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);

    auto* gruppe = new QGroupBox(tr("Tastenkombinationen"), seite);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(hinweisLabel(
            tr("Zum Ändern in die Spalte \"Taste\" klicken und die gewünschte Kombination drücken. Leeres Feld = "
               "Aktion ohne Tastenkürzel. Mit ⚠ markierte Tasten sind belegbar, tragen aber eine Bedeutung, die nicht "
               "aus diesem Programm stammt oder innerhalb einer Liste navigiert - der Grund steht jeweils im Tooltip. "
               "Esc und Strg+Q sind fest eingebaut.")));

    // The row number is the index in this list, so the table shows the actions in list order.
    const QList<Tastenbelegung::Aktion>& aktionen = Tastenbelegung::alleAktionen();
    tastenTabelle = new QTableWidget(int(aktionen.size()), 3, gruppe);
    tastenTabelle->setObjectName(QStringLiteral("tastenTabelle"));
    tastenTabelle->setHorizontalHeaderLabels({tr("Aktion"), tr("Wirkt"), tr("Taste")});
    tastenTabelle->verticalHeader()->hide();
    tastenTabelle->setSelectionMode(QAbstractItemView::NoSelection);
    // Keys are entered through the editor widgets placed in column 2, so the cells themselves need
    // no editing.
    tastenTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tastenTabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tastenTabelle->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tastenTabelle->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    tastenTabelle->setMinimumHeight(360);
    tastenTabelle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    for (int zeile = 0; zeile < aktionen.size(); ++zeile) {
        const Tastenbelegung::Aktion& aktion = aktionen.at(zeile);
        const QString name = Tastenbelegung::anzeigename(aktion.id);
        const QString vorsicht = Tastenbelegung::vorsichtsgrund(aktion.id);
        const QKeySequence taste = Tastenbelegung::sequenz(datenbank, aktion.id);
        const QString bereich = Tastenbelegung::bereichsname(aktion.bereich);
        tastenTabelle->setItem(zeile, 1, festeZelle(bereich, bereich));
        // A fixed action gets plain text instead of an editor. It is therefore missing from
        // tastenEditoren, and neither the conflict check nor the save goes through it.
        if (aktion.fest) {
            tastenTabelle->setItem(zeile, 0,
                                   festeZelle(name, tr("Fest eingebaut und nicht änderbar - diese Taste muss auch auf "
                                                       "einem fremden Rechner ohne Nachdenken wirken.")));
            tastenTabelle->setItem(zeile, 2, festeZelle(Tastenbelegung::fuerAnzeige(taste)));
            continue;
        }
        tastenTabelle->setItem(zeile, 0,
                               vorsicht.isEmpty() ? festeZelle(name)
                                                  : festeZelle(QStringLiteral("⚠ ") + name, vorsicht));
        // The current key is passed to the constructor, before the signal is connected, so filling
        // the table does not set off a conflict check for each row.
        auto* editor = new QKeySequenceEdit(taste, tastenTabelle);
        editor->setObjectName(QStringLiteral("taste_") + aktion.id);
        // The action id is the link back from an editor: the check and the save walk this map and
        // not the table rows.
        tastenEditoren.insert(aktion.id, editor);
        // The table takes ownership of the editor, so the pointers in tastenEditoren are valid
        // only as long as the table lives.
        tastenTabelle->setCellWidget(zeile, 2, editor);
        connect(editor, &QKeySequenceEdit::keySequenceChanged, this, &EinstellungenDialog::tastenKonflikteAnzeigen);
    }
    tastenTabelle->resizeRowsToContents();
    gruppenLayout->addWidget(tastenTabelle);

    konfliktHinweis = new QLabel(gruppe);
    konfliktHinweis->setObjectName(QStringLiteral("konfliktHinweis"));
    konfliktHinweis->setWordWrap(true);
    // The notice uses bold type and line breaks, so whatever is put into it has to be escaped
    // first.
    konfliktHinweis->setTextFormat(Qt::RichText);
    konfliktHinweis->hide();
    gruppenLayout->addWidget(konfliktHinweis);
    // Stretch 1 here against 0 for the presenter box gives spare height to the key table.
    layout->addWidget(gruppe, 1);

    auto* presenter = new QGroupBox(tr("Presenter"), seite);
    auto* presenterLayout = new QVBoxLayout(presenter);
    presenterLayout->addWidget(hinweisLabel(tr("Welche Tasten Ihr Presenter sendet, hängt vom Modell ab. Die "
                                               "Einstellung wirkt in den Modulen zum Blättern: Bibeltext, Liederbuch "
                                               "und Goldener Vers.")));
    presenterAuswahl = new QComboBox(presenter);
    presenterAuswahl->setObjectName(QStringLiteral("presenterAuswahl"));
    // The second argument is the value that is stored and looked up again, while the label is
    // translated. Changing such a value would leave settings already stored without a match.
    presenterAuswahl->addItem(tr("Bild-auf / Bild-ab (häufigste Belegung)"), QStringLiteral("bild"));
    presenterAuswahl->addItem(tr("Nur Pfeiltasten"), QStringLiteral("pfeile"));
    presenterAuswahl->addItem(tr("Beides annehmen"), QStringLiteral("beide"));
    presenterAuswahl->addItem(tr("Keine Presenter-Tasten"), QStringLiteral("aus"));
    // findData returns -1 for a stored value that is not in the list. The index then falls back to
    // 2, the entry that accepts both kinds of keys, so this number has to follow if the entries
    // are reordered.
    const int gespeichert = presenterAuswahl->findData(datenbank->einstellungPresenterTasten());
    presenterAuswahl->setCurrentIndex(gespeichert >= 0 ? gespeichert : 2);
    presenterLayout->addWidget(presenterAuswahl);
    layout->addWidget(presenter, 0);
    return seite;
}

// Runs on each key change and rebuilds the whole notice from the editors, so a clash that has been
// resolved disappears by itself.
void EinstellungenDialog::tastenKonflikteAnzeigen()
{
    if (!konfliktHinweis)
        return;
    // All unsaved keys are gathered before the first comparison and handed to each konflikte call.
    // When two actions swap their keys, the check thus has both new keys at hand and not just the
    // one being looked at. The text form is the same one tastenSpeichern writes.
    QMap<QString, QString> ausstehend;
    for (auto it = tastenEditoren.cbegin(); it != tastenEditoren.cend(); ++it)
        ausstehend.insert(it.key(), Tastenbelegung::fuerSchema(it.value()->keySequence()));

    QStringList zeilen;
    QSet<QString> gesehen;
    for (auto it = tastenEditoren.cbegin(); it != tastenEditoren.cend(); ++it) {
        const QKeySequence taste = it.value()->keySequence();
        for (const QString& andere : Tastenbelegung::konflikte(datenbank, it.key(), taste, ausstehend)) {
            // A clash can be reported from both sides. Putting the smaller id first gives both
            // reports the same text: with ids "a" and "b", either direction yields "a|b", and the
            // second one is skipped.
            const QString paar = it.key() < andere ? it.key() + QLatin1Char('|') + andere
                                                   : andere + QLatin1Char('|') + it.key();
            if (gesehen.contains(paar))
                continue;
            gesehen.insert(paar);
            // Names and keys go into rich text: a key such as "<" must show
            // as itself and not swallow the rest of the line.
            zeilen.append(tr("%1 und \"%2\" liegen beide auf %3.")
                                  .arg(Tastenbelegung::anzeigename(it.key()).toHtmlEscaped(),
                                       Tastenbelegung::anzeigename(andere).toHtmlEscaped(),
                                       Tastenbelegung::fuerAnzeige(taste).toHtmlEscaped()));
        }
    }
    if (zeilen.isEmpty()) {
        konfliktHinweis->hide();
        konfliktHinweis->clear();
        return;
    }
    // Both values go into one arg call, which replaces the markers in a single pass. A "%1" inside
    // an action name or key would otherwise be taken for a marker.
    konfliktHinweis->setText(QStringLiteral("<b>⚠ %1</b><br>%2").arg(tr("Doppelt belegt:"), zeilen.join(QStringLiteral("<br>"))));
    konfliktHinweis->show();
}

// Writes the key of each editable action, changed or not, inside the transaction opened by
// uebernehmen. No conflict check takes place here. A refused write is noted by gespeichert, the
// loop goes on, and uebernehmen later rolls everything back.
void EinstellungenDialog::tastenSpeichern()
{
    // The map keeps the action ids in ascending order.
    for (auto it = tastenEditoren.cbegin(); it != tastenEditoren.cend(); ++it) {
        // A new object for each action keeps the failure text of one write from being reported
        // with the next.
        Fehlschlag fehler;
        gespeichert(datenbank->shortcutBelegungSetzen(it.key(), Tastenbelegung::fuerSchema(it.value()->keySequence()),
                                                      &fehler),
                    einstellungsName(Tastenkombinationen, Tastenbelegung::anzeigename(it.key())), fehler);
    }
}
