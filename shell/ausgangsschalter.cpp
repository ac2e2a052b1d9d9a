/*
 * Turns the operator's clicks on two buttons and a screen box into two request signals. A click
 * changes no state here: whoever shows or hides the output reports back through
 * ausgangZustandSetzen, which keeps the state in the buttons' dynamic property "ein". Each item of
 * the box carries its QScreen pointer as data, and gelisteteBildschirme holds the same screens in
 * the same order, so the two have to be refilled together. onBildschirmeAktualisieren does this,
 * once from the constructor and then on each change the display manager reports.
 */
#include "shell/ausgangsschalter.h"

#include "output/displaymanager.h"
#include "shell/tastenbelegung.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// geometry() is in device-independent pixels: a 3840x2160 screen named DP-1 at a scale factor of 2
// reads "DP-1 (1920x1080)".
QString bildschirmText(const QScreen* bildschirm)
{
    const QRect g = bildschirm->geometry();
    return QStringLiteral("%1 (%2x%3)").arg(bildschirm->name()).arg(g.width()).arg(g.height());
}

} // namespace

Ausgangsschalter::Ausgangsschalter(Database* db, DisplayManager* manager, QWidget* parent)
    : QWidget(parent)
    , datenbank(db)
    , displayManager(manager)
{
    auto* layout = new QVBoxLayout(this);

    ausgangSchalterRahmen = new QFrame(this);
    ausgangSchalterRahmen->setObjectName(QStringLiteral("ausgangSchalter"));
    auto* schalterZeile = new QHBoxLayout(ausgangSchalterRahmen);
    schalterZeile->setContentsMargins(2, 2, 2, 2);
    schalterZeile->setSpacing(2);

    // The keys are read once: a key changed in the settings takes effect at
    // the next start.
    const QKeySequence luvoTaste = Tastenbelegung::sequenz(datenbank, QStringLiteral("luvo"));
    const QKeySequence unluvoTaste = Tastenbelegung::sequenz(datenbank, QStringLiteral("unluvo"));
    luvoButton = new QPushButton(luvoTaste.isEmpty() ? QStringLiteral("LUVO")
                                                     : QStringLiteral("LUVO (%1)").arg(Tastenbelegung::fuerSchema(luvoTaste)),
                                 ausgangSchalterRahmen);
    luvoButton->setProperty("aktion", QStringLiteral("luvo"));
    // Set after the caption, as setting a button's text replaces its shortcut with the mnemonic in
    // that text, or with none.
    luvoButton->setShortcut(luvoTaste);
    unluvoButton = new QPushButton(unluvoTaste.isEmpty()
                                           ? QStringLiteral("UNLUVO")
                                           : QStringLiteral("UNLUVO (%1)").arg(Tastenbelegung::fuerSchema(unluvoTaste)),
                                   ausgangSchalterRahmen);
    unluvoButton->setProperty("aktion", QStringLiteral("unluvo"));
    unluvoButton->setShortcut(unluvoTaste);
    schalterZeile->addWidget(luvoButton);
    schalterZeile->addWidget(unluvoButton);
    layout->addWidget(ausgangSchalterRahmen);
    layout->addSpacing(8);

    layout->addWidget(new QLabel(tr("Zielbildschirm:"), this));
    bildschirmAuswahl = new QComboBox(this);
    bildschirmAuswahl->setStyleSheet(QStringLiteral("font-size: 14px; padding: 6px;"));
    layout->addWidget(bildschirmAuswahl);
    layout->addStretch(1);

    if (displayManager)
        connect(displayManager, &DisplayManager::bildschirmeGeaendert, this, &Ausgangsschalter::onBildschirmeAktualisieren);
    // Every choice of the operator, the current item included, first
    // releases the output; going live on the new screen is a second step.
    connect(bildschirmAuswahl, &QComboBox::activated, this, &Ausgangsschalter::unluvoAngefordert);
    connect(luvoButton, &QPushButton::clicked, this, &Ausgangsschalter::onLuvoGeklickt);
    connect(unluvoButton, &QPushButton::clicked, this, &Ausgangsschalter::onUnluvoGeklickt);

    // The signal reports only later changes, so the first fill is done here.
    onBildschirmeAktualisieren();
    ausgangZustandSetzen(false);
}

QScreen* Ausgangsschalter::aktuellAusgewaehlterBildschirm() const
{
    // Without a current item the data is an invalid QVariant, which converts to null.
    return bildschirmAuswahl->currentData().value<QScreen*>();
}

bool Ausgangsschalter::bildschirmPerNameAuswaehlen(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < bildschirmAuswahl->count(); ++i) {
        const auto* bildschirm = bildschirmAuswahl->itemData(i).value<QScreen*>();
        if (bildschirm && bildschirm->name() == name) {
            // setCurrentIndex does not emit activated, so a choice made by the program does not
            // ask for the output to be released.
            bildschirmAuswahl->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void Ausgangsschalter::bildschirmAuswahlIndexSetzen(int index)
{
    // QComboBox itself would take -1 and clear the choice.
    if (index >= 0 && index < bildschirmAuswahl->count())
        bildschirmAuswahl->setCurrentIndex(index);
}

QStringList Ausgangsschalter::verfuegbareBildschirmnamen() const
{
    QStringList namen;
    // These texts hold the size too, so they find nothing in bildschirmPerNameAuswaehlen, which
    // compares the bare screen name.
    for (int i = 0; i < bildschirmAuswahl->count(); ++i)
        namen << bildschirmAuswahl->itemText(i);
    return namen;
}

void Ausgangsschalter::ausgangZustandSetzen(bool an)
{
    // The two values are opposites, so a style can light exactly one button; ausgangIstAn reads
    // the state back from this one.
    luvoButton->setProperty("ein", an);
    unluvoButton->setProperty("ein", !an);
    neuPolieren(luvoButton);
    neuPolieren(unluvoButton);
    if (an) {
        luvoButton->setToolTip(tr("Der Beamer zeigt gerade an. LUVO schaltet die Ausgabe ein."));
        unluvoButton->setToolTip(tr("UNLUVO schaltet die Ausgabe ab und gibt den Bildschirm frei."));
    } else {
        luvoButton->setToolTip(tr("LUVO schaltet die Ausgabe auf den gewählten Bildschirm ein."));
        unluvoButton->setToolTip(tr("Die Ausgabe ist gerade aus. UNLUVO gibt den Bildschirm frei."));
    }
}

bool Ausgangsschalter::ausgangIstAn() const
{
    return luvoButton->property("ein").toBool();
}

void Ausgangsschalter::onLuvoGeklickt()
{
    QScreen* bildschirm = aktuellAusgewaehlterBildschirm();
    // No item is current, so the request is not sent: luvoAngefordert carries a non-null screen.
    if (!bildschirm) {
        QMessageBox::warning(this, tr("Kein Bildschirm"), tr("Kein Zielbildschirm verfuegbar."));
        return;
    }
    emit luvoAngefordert(bildschirm);
}

void Ausgangsschalter::onUnluvoGeklickt()
{
    emit unluvoAngefordert();
}

void Ausgangsschalter::onBildschirmeAktualisieren()
{
    const QList<QScreen*> bildschirme = displayManager ? displayManager->verfuegbareBildschirme() : QList<QScreen*>();

    // The same screens as before: only a resolution changed. The texts follow
    // the new sizes, the operator's choice stays - refilling the box would
    // fall back to the first screen, and the next go-live would put the
    // output onto the operator's own monitor.
    bool gleicheBildschirme = bildschirme.size() == gelisteteBildschirme.size();
    // Position counts as well: A, B turning into B, A is a change. A listed screen that was
    // deleted reads as null and matches no present screen, not even one created at the same
    // address.
    for (int i = 0; gleicheBildschirme && i < bildschirme.size(); ++i)
        gleicheBildschirme = gelisteteBildschirme.at(i) == bildschirme.at(i);
    if (gleicheBildschirme && !bildschirme.isEmpty()) {
        for (int i = 0; i < bildschirme.size(); ++i)
            bildschirmAuswahl->setItemText(i, bildschirmText(bildschirme.at(i)));
        return;
    }

    // Screens came or went: the box starts again at the first screen.
    bildschirmAuswahl->clear();
    // The first item added to an empty box becomes the current one, again without activated being
    // emitted.
    for (QScreen* bildschirm : bildschirme)
        bildschirmAuswahl->addItem(bildschirmText(bildschirm), QVariant::fromValue(bildschirm));
    gelisteteBildschirme.clear();
    for (QScreen* bildschirm : bildschirme)
        gelisteteBildschirme << bildschirm;
}

void Ausgangsschalter::neuPolieren(QWidget* widget)
{
    // A style sheet rule that selects by property is not matched again when the property changes;
    // taking the style off and putting it on again makes it read "ein" anew.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
