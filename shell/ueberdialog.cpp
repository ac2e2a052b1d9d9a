/*
 * Builds a dialog of fixed width once, in the constructor, as a column filled from top to bottom
 * and ending in a button that closes it. Nothing changes afterwards, and the widgets belong to the
 * dialog, which deletes them. The version text comes from a static method, so it can be had
 * without a dialog.
 */
#include "shell/ueberdialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The line belongs to `parent` but has no place in the window until the caller adds it to a
// layout.
QFrame* linie(QWidget* parent)
{
    auto* linie = new QFrame(parent);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

} // namespace

QString UeberDialog::versionsText()
{
    return QStringLiteral("1.13.0 Beta");
}

UeberDialog::UeberDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Über Lumenvia"));
    // Only the width is fixed; the height is left to the layout, as wrapped texts can take more
    // lines in another language.
    setFixedWidth(460);

    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QVBoxLayout;
    auto* symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("ueberSymbol"));
    const QPixmap bild(QStringLiteral(":/icons/lumenvia-icon-256.png"));
    // An image that cannot be loaded leaves the label empty and the rest of the head in place.
    if (!bild.isNull())
        symbol->setPixmap(bild.scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    symbol->setAlignment(Qt::AlignCenter);
    kopf->addWidget(symbol);
    auto* name = new QLabel(QStringLiteral("<b style='font-size:16px;'>Lumenvia</b>"), this);
    name->setAlignment(Qt::AlignCenter);
    kopf->addWidget(name);
    // The number is put in after translation, so one translated text serves every version.
    auto* version = new QLabel(tr("Version %1").arg(versionsText()), this);
    version->setObjectName(QStringLiteral("ueberVersion"));
    version->setAlignment(Qt::AlignCenter);
    version->setProperty("hinweis", true);
    kopf->addWidget(version);
    layout->addLayout(kopf);

    auto* beschreibung =
            new QLabel(tr("Verwaltet Bilder, Videos, Musik, Dokumente, Bibelverse, Liedtexte und Vermeldungen an "
                          "einem Ort und zeigt sie kontrolliert auf einem Beamer oder externen Bildschirm an – ohne "
                          "dass das Publikum jemals eine Bedienoberfläche zu sehen bekommt."),
                       this);
    beschreibung->setWordWrap(true);
    beschreibung->setAlignment(Qt::AlignCenter);
    layout->addWidget(beschreibung);
    layout->addWidget(linie(this));

    auto* technik = new QLabel(
            tr("<b>Verwendete Technologien:</b><br>Qt 6, SQLite, Zefania XML Bible Markup Language"), this);
    // Set outright, so the markup does not depend on Qt's guess at the translated text.
    technik->setTextFormat(Qt::RichText);
    technik->setAlignment(Qt::AlignCenter);
    layout->addWidget(technik);
    layout->addWidget(linie(this));

    auto* hilfe = new QLabel(tr("<b>Support:</b><br>Bei Fragen zur Bedienung siehe Bedienungsanleitung (Menü Hilfe) "
                                "oder wenden Sie sich an die technisch verantwortliche Person Ihrer Einrichtung."),
                             this);
    hilfe->setTextFormat(Qt::RichText);
    hilfe->setWordWrap(true);
    hilfe->setAlignment(Qt::AlignCenter);
    layout->addWidget(hilfe);

    layout->addSpacing(8);
    auto* knopfZeile = new QHBoxLayout;
    // Equal stretches on both sides keep the button in the middle at its own width.
    knopfZeile->addStretch();
    auto* schliessen = new QPushButton(tr("Schließen"), this);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    knopfZeile->addWidget(schliessen);
    knopfZeile->addStretch();
    layout->addLayout(knopfZeile);
}
