// Controls that recur on the pages of the settings window.
#include "settingswindow/einstellungendialog.h"

#include "design/designsetauswahl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

// Builds the small controls that several settings pages share and reads stored or selected values
// back out of them. The builders create widgets beneath the settings window and hand them back for
// the page to place. Colour text and alignment go through helpers that fall back to a given or
// fixed default when nothing usable is there. An alignment travels as the property "ausrichtung"
// on its button, written when the row is built and read later from the checked button.
QLabel* EinstellungenDialog::hinweisLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    QSizePolicy politik(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    // A wrapped label grows taller as it gets narrower; this flag lets the layout ask for the
    // height that fits the width, so long hints are not clipped.
    politik.setHeightForWidth(true);
    label->setSizePolicy(politik);
    return label;
}

// The text is filled once at once and again on each change of the selection. With no design set
// selector at the time of the call there is nothing to connect to, and the row stays hidden.
QLabel* EinstellungenDialog::designsetHinweisHinzufuegen(QFormLayout* form, const QString& objektname,
                                                         const QString& vorlage)
{
    QLabel* label = hinweisLabel(QString());
    label->setObjectName(objektname);
    label->setTextFormat(Qt::PlainText);
    form->addRow(label);
    auto nachziehen = [this, label, vorlage] {
        const QString name = designsetAuswahl ? designsetAuswahl->gewaehlterName() : QString();
        label->setText(vorlage.arg(name));
        label->setHidden(name.isEmpty());
    };
    nachziehen();
    if (designsetAuswahl)
        connect(designsetAuswahl, &DesignsetAuswahl::auswahlGeaendert, label, nachziehen);
    return label;
}

QWidget* EinstellungenDialog::ausrichtungsAuswahlErstellen(const QString& gespeichert, QButtonGroup** gruppe)
{
    auto* behaelter = new QWidget(this);
    auto* layout = new QHBoxLayout(behaelter);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* knoepfe = new QButtonGroup(behaelter);
    knoepfe->setExclusive(true);
    const QList<QPair<QString, QString>> arten = {
        {QStringLiteral("links"), QStringLiteral("←  ") + tr("Links")},
        {QStringLiteral("zentriert"), QStringLiteral("↔  ") + tr("Zentriert")},
        {QStringLiteral("rechts"), QStringLiteral("→  ") + tr("Rechts")},
    };
    // Anything but "links" or "rechts", an empty text included, counts as centred, so exactly one
    // button starts checked.
    const QString gewaehlt = gespeichert == QLatin1String("links") || gespeichert == QLatin1String("rechts")
            ? gespeichert
            : QStringLiteral("zentriert");
    for (const auto& [wert, text] : arten) {
        auto* knopf = new QPushButton(text, behaelter);
        knopf->setCheckable(true);
        knopf->setProperty("ausrichtung", wert);
        knopf->setChecked(wert == gewaehlt);
        // The chosen alignment shows its caption in bold; every button keeps
        // the room for that, so that "Zentriert" is never cut.
        QFont fett = knopf->font();
        fett.setBold(true);
        // If a caption takes 60 pixels in the normal font and 64 in bold, the button gets 4 more
        // than its size hint. A bold font that runs narrower adds nothing.
        const int mehr = QFontMetrics(fett).horizontalAdvance(text) - knopf->fontMetrics().horizontalAdvance(text);
        knopf->setMinimumWidth(knopf->sizeHint().width() + std::max(0, mehr));
        knoepfe->addButton(knopf);
        layout->addWidget(knopf);
    }
    layout->addStretch(1);
    if (gruppe)
        *gruppe = knoepfe;
    return behaelter;
}

QString EinstellungenDialog::ausrichtungsWertAusGruppe(const QButtonGroup* gruppe)
{
    // A missing group and a group without a checked button both end in "zentriert".
    const QAbstractButton* knopf = gruppe ? gruppe->checkedButton() : nullptr;
    const QString wert = knopf ? knopf->property("ausrichtung").toString() : QString();
    return wert.isEmpty() ? QStringLiteral("zentriert") : wert;
}

// The layout moves both widgets under the new container, which owns them from then on.
QWidget* EinstellungenDialog::farbZeileMitVorschau(QLabel* vorschau, QPushButton* knopf)
{
    auto* behaelter = new QWidget(this);
    auto* layout = new QHBoxLayout(behaelter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vorschau);
    layout->addWidget(knopf);
    layout->addStretch(1);
    return behaelter;
}

void EinstellungenDialog::farbfeldMalen(QLabel* feld, const QColor& farbe)
{
    feld->setFixedSize(24, 24);
    feld->setFrameShape(QFrame::Box);
    feld->setStyleSheet(QStringLiteral("background-color: %1;").arg(farbe.name()));
}

QColor EinstellungenDialog::farbeLesen(const QString& text, const QColor& ersatz)
{
    const QColor farbe = QColor::fromString(text);
    return farbe.isValid() ? farbe : ersatz;
}
