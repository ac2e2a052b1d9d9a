#include "media/medienzuordnungdialog.h"

#include "database/database.h"
#include "media/medientyp.h"
#include "database/schreibmeldung.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// A label that wraps its words and asks for the height its lines need at the
// width it gets.
QLabel* umbrechendesLabel(const QString& text, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setWordWrap(true);
    QSizePolicy politik = label->sizePolicy();
    politik.setVerticalPolicy(QSizePolicy::Minimum);
    politik.setHeightForWidth(true);
    label->setSizePolicy(politik);
    return label;
}

QLabel* hinweisLabel(const QString& text, QWidget* eltern)
{
    QLabel* label = umbrechendesLabel(text, eltern);
    label->setProperty("hinweis", true);
    return label;
}

} // namespace

MedienZuordnungDialog::MedienZuordnungDialog(Database* db, int id, const QString& titel, QWidget* parent)
    : QDialog(parent)
    , datenbank(db)
    , medienobjektId(id)
{
    constexpr int breite = 520;
    setWindowTitle(tr("Schlagwörter und Gruppen"));
    setMinimumWidth(breite);
    auto* layout = new QVBoxLayout(this);

    // Rich text for the bold title; the title itself is escaped, so markup
    // in it shows as written.
    QLabel* fuer = umbrechendesLabel(tr("Für: <b>%1</b>").arg(titel.toHtmlEscaped()), this);
    fuer->setObjectName(QStringLiteral("fuerLabel"));
    fuer->setTextFormat(Qt::RichText);
    layout->addWidget(fuer);

    // A missing object or a failed read gives an empty field and no checked
    // group; the reason is not shown.
    Fehlschlag fehler;
    const MediaObject objekt = datenbank->medienobjektLaden(medienobjektId, &fehler);

    layout->addSpacing(6);
    layout->addWidget(new QLabel(tr("Schlagwörter (mit Komma getrennt):"), this));
    schlagwortFeld = new QLineEdit(schlagwoerterZusammenfuegen(objekt.tags), this);
    schlagwortFeld->setObjectName(QStringLiteral("schlagwortFeld"));
    schlagwortFeld->setPlaceholderText(tr("z. B. Weihnachten, Jugendfreizeit, Chor"));
    layout->addWidget(schlagwortFeld);

    const QStringList alle = datenbank->alleTags();
    if (!alle.isEmpty()) {
        // Completes the whole field, not the word after the last comma.
        auto* vervollstaendiger = new QCompleter(alle, schlagwortFeld);
        vervollstaendiger->setCaseSensitivity(Qt::CaseInsensitive);
        schlagwortFeld->setCompleter(vervollstaendiger);
    }
    QLabel* vergeben = hinweisLabel(
        alle.isEmpty() ? tr("Noch keine Schlagwörter vergeben. Sie sind frei wählbar und dienen dem Wiederfinden – "
                            "die Bibliothekssuche findet sie mit.")
                       : tr("Bereits vergeben: %1").arg(alle.join(QStringLiteral(", "))),
        this);
    vergeben->setObjectName(QStringLiteral("schlagwortHinweis"));
    layout->addWidget(vergeben);

    layout->addSpacing(12);
    layout->addWidget(new QLabel(tr("Inhaltsgruppen:"), this));
    gruppenListe = new QListWidget(this);
    gruppenListe->setObjectName(QStringLiteral("gruppenListe"));
    // A row only as tall as its text squeezes the skins' larger check marks
    // into thin slivers; a little room above and below lets them show.
    gruppenListe->setStyleSheet(QStringLiteral("QListView::item { padding: 3px 2px; }"));
    for (const QString& name : datenbank->alleInhaltsgruppen()) {
        auto* eintrag = new QListWidgetItem(name, gruppenListe);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(objekt.inhaltsgruppen.contains(name, Qt::CaseSensitive) ? Qt::Checked
                                                                                     : Qt::Unchecked);
    }
    if (gruppenListe->count() > 0) {
        // Every group visible at once, without scrolling.
        gruppenListe->setFixedHeight(gruppenListe->sizeHintForRow(0) * gruppenListe->count()
                                     + 2 * gruppenListe->frameWidth() + 6);
        gruppenListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    layout->addWidget(gruppenListe);
    QLabel* gruppenHinweis = hinweisLabel(
        tr("Inhaltsgruppen beschreiben, wozu ein Inhalt da ist – anders als Schlagwörter, die sagen, worum es geht. "
           "Die Gruppe „Notfall\" wird auch über das Kontextmenü gesetzt und wirkt dort auf die Notfall-Anzeige."),
        this);
    layout->addWidget(gruppenHinweis);

    layout->addStretch(1);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);

    // Word-wrapped labels report a one-line height until they know their
    // width; fixing their heights at the final width lets every line show.
    const auto hoeheFuerBreite = [layout, breite] {
        return layout->hasHeightForWidth() ? layout->heightForWidth(breite) : layout->sizeHint().height();
    };
    resize(breite, 1);
    layout->activate();
    resize(breite, hoeheFuerBreite());
    layout->activate();
    for (QLabel* label : {fuer, vergeben, gruppenHinweis}) {
        if (label->width() > 0)
            label->setFixedHeight(label->heightForWidth(label->width()));
    }
    layout->activate();
    resize(breite, hoeheFuerBreite());
}

void MedienZuordnungDialog::accept()
{
    Fehlschlag fehler;
    // The dialog stays open with what was chosen when the write fails.
    if (!datenbank->schreibmeldung().ergebnis(
                datenbank->medienobjektZuordnungSetzen(medienobjektId, schlagwoerter(), inhaltsgruppen(), &fehler),
                tr("Schlagwörter und Gruppen"), fehler))
        return;
    QDialog::accept();
}

QStringList MedienZuordnungDialog::schlagwoerter() const
{
    return schlagwoerterZerlegen(schlagwortFeld->text());
}

QStringList MedienZuordnungDialog::inhaltsgruppen() const
{
    QStringList gewaehlt;
    for (int i = 0; i < gruppenListe->count(); ++i) {
        const QListWidgetItem* eintrag = gruppenListe->item(i);
        if (eintrag->checkState() == Qt::Checked)
            gewaehlt << eintrag->text();
    }
    return gewaehlt;
}
