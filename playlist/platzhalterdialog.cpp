/*
 * Builds a small form from a label field and a colour box and returns whatever they hold when
 * asked. The colour key travels as item data: the constructor stores it, `werteSetzen` searches
 * for it and `farbname` reads it back, so the visible colour name plays no part in the result.
 * Cancelling resets nothing, so a caller has to check the dialog's result before using the values.
 */
#include "playlist/platzhalterdialog.h"

#include "database/platzhalterfarben.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

PlatzhalterDialog::PlatzhalterDialog(QWidget* parent)
    : QDialog(parent)
    , beschriftungFeld(new QLineEdit(this))
    , farbAuswahl(new QComboBox(this))
{
    setWindowTitle(tr("Platzhalter"));

    beschriftungFeld->setText(tr("— Pause —"));
    beschriftungFeld->selectAll();

    // The order of the keys fixes the item indexes: the empty key gets index 0, the fallback in
    // `werteSetzen`.
    for (const QString& schluessel : farbschluessel())
        farbAuswahl->addItem(farbsymbol(schluessel), PlatzhalterFarben::bezeichnung(schluessel), schluessel);

    auto* formular = new QFormLayout;
    formular->addRow(tr("Beschriftung:"), beschriftungFeld);
    formular->addRow(tr("Textfarbe:"), farbAuswahl);

    auto* hinweis = new QLabel(tr("Der Platzhalter wird bei der Wiedergabe übersprungen und zählt nicht zur "
                                  "Gesamtdauer. Die Farbe gilt nur für die Liste im Steuerfenster, nicht für die "
                                  "Anzeige über den Beamer."),
                               this);
    hinweis->setWordWrap(true);
    hinweis->setProperty("hinweis", true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The form was created without a parent; adding it here hands it to the dialog's layout.
    layout->addLayout(formular);
    layout->addWidget(hinweis);
    layout->addWidget(knoepfe);
}

void PlatzhalterDialog::werteSetzen(const QString& beschriftung, const QString& farbname)
{
    beschriftungFeld->setText(beschriftung);
    beschriftungFeld->selectAll();
    // findData compares QVariants of strings exactly, so "Rot" is not "rot".
    const int index = farbAuswahl->findData(farbname);
    // An unknown key gives -1, which would leave the box with no selection.
    farbAuswahl->setCurrentIndex(index >= 0 ? index : 0);
}

QString PlatzhalterDialog::beschriftung() const
{
    return beschriftungFeld->text();
}

QString PlatzhalterDialog::farbname() const
{
    return farbAuswahl->currentData().toString();
}

QIcon PlatzhalterDialog::farbsymbol(const QString& farbname)
{
    QPixmap bild(16, 16);
    const QColor farbe = PlatzhalterFarben::farbe(farbname);
    // A new pixmap starts with undefined pixels, so it is filled even when the key has no colour.
    bild.fill(farbe.isValid() ? farbe : QColor(Qt::transparent));
    QPainter maler(&bild);
    maler.setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 1));
    maler.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the given size: 15 covers pixels 0 to 15, the full
    // 16.
    maler.drawRect(0, 0, 15, 15);
    maler.end();
    return QIcon(bild);
}

QStringList PlatzhalterDialog::farbschluessel()
{
    return {QString(),
            QStringLiteral("rot"),
            QStringLiteral("gruen"),
            QStringLiteral("blau"),
            QStringLiteral("gelb"),
            QStringLiteral("weiss"),
            QStringLiteral("schwarz")};
}
