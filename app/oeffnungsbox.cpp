/*
 * Builds a dialog from an icon, a summary and optional scrolling details, and sizes it to a
 * screen. The constructor makes an empty button row; the caller then adds buttons with knopf, may
 * name the default with standard, and runs exec, which fits the box to its screen first. A click
 * on an answering button is remembered and ends the dialog, and geklickt hands it out afterwards.
 * Since the fitting measures the buttons, they must be there before exec.
 */
#include "app/oeffnungsbox.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// What the window system adds above and around a box: its title bar and
// frame, never part of the box's own size.
constexpr int rahmenHoehe = 48;
constexpr int rahmenBreite = 16;
constexpr int wunschBreite = 760;

QStyle::StandardPixmap symbolVon(QMessageBox::Icon symbol)
{
    switch (symbol) {
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    default:
        return QStyle::SP_MessageBoxWarning;
    }
}

} // namespace

Oeffnungsbox::Oeffnungsbox(QMessageBox::Icon symbol, const QString& zusammenfassung, const QString& einzelheiten,
                           QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("oeffnungsbox"));
    setWindowTitle(QStringLiteral("Lumenvia"));
    setProperty("meldung", zusammenfassung);
    setProperty("einzelheiten", einzelheiten);
    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    auto* bild = new QLabel(this);
    const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    bild->setPixmap(style()->standardIcon(symbolVon(symbol), nullptr, this).pixmap(groesse, groesse));
    bild->setAlignment(Qt::AlignTop);
    kopf->addWidget(bild, 0, Qt::AlignTop);
    auto* oben = new QLabel(zusammenfassung, this);
    oben->setObjectName(QStringLiteral("zusammenfassung"));
    oben->setTextFormat(Qt::PlainText);
    oben->setWordWrap(true);
    oben->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kopf->addWidget(oben, 1);
    layout->addLayout(kopf);

    if (!einzelheiten.isEmpty()) {
        auto* rollen = new QScrollArea(this);
        rollen->setObjectName(QStringLiteral("einzelheiten"));
        rollen->setWidgetResizable(true);
        // The label wraps to the viewport's width, so there is nothing to scroll sideways.
        rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* unten = new QLabel(einzelheiten, rollen);
        unten->setTextFormat(Qt::PlainText);
        unten->setWordWrap(true);
        unten->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        unten->setTextInteractionFlags(Qt::TextSelectableByMouse);
        unten->setContentsMargins(6, 6, 6, 6);
        rollen->setWidget(unten);
        layout->addWidget(rollen, 1);
    }

    knoepfe = new QDialogButtonBox(this);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::clicked, this, [this](QAbstractButton* b) {
        if (!b->property("antwortet").toBool())
            return; // a button that opens something beside the box
        const QDialogButtonBox::ButtonRole rolle = knoepfe->buttonRole(b);
        gedrueckt = b;
        // Only the reject role gives Rejected; buttons of other roles are told apart by geklickt.
        done(rolle == QDialogButtonBox::RejectRole ? QDialog::Rejected : QDialog::Accepted);
    });
}

QPushButton* Oeffnungsbox::knopf(const QString& text, QDialogButtonBox::ButtonRole rolle, bool antwortet)
{
    QPushButton* b = knoepfe->addButton(text, rolle);
    // An auto-default button would take Enter as soon as it had the focus, past the choice made in
    // standard.
    b->setAutoDefault(false);
    b->setProperty("antwortet", antwortet);
    return b;
}

void Oeffnungsbox::standard(QPushButton* knopf)
{
    for (QAbstractButton* b : knoepfe->buttons()) {
        if (auto* p = qobject_cast<QPushButton*>(b))
            p->setDefault(p == knopf);
    }
    if (knopf)
        knopf->setFocus();
}

void Oeffnungsbox::einpassen(const QScreen* schirm)
{
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    // Without a screen the sums go on with 1280 x 720: at most 1248 wide (1280 - 2 * 16) and 656
    // high (720 - 48 - 16).
    const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1280, 720);
    const int hoechstBreite = frei.width() - 2 * rahmenBreite;
    const int hoechstHoehe = frei.height() - rahmenHoehe - rahmenBreite;
    // Side by side only while the buttons fit the width.
    knoepfe->setOrientation(Qt::Horizontal);
    const QMargins r = layout()->contentsMargins();
    // The hint is that of a row, because the orientation was just set back; a stack left from an
    // earlier call would look narrow enough.
    if (knoepfe->sizeHint().width() > hoechstBreite - r.left() - r.right())
        knoepfe->setOrientation(Qt::Vertical);
    const int breite = qMin(hoechstBreite, qMax(wunschBreite, knoepfe->sizeHint().width() + r.left() + r.right()));
    setMaximumSize(hoechstBreite, hoechstHoehe);
    layout()->activate();
    const int gewuenscht = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(breite) : sizeHint().height();
    // The screen's limit is applied last, so it wins even over the minimum height.
    const int hoehe = qMin(hoechstHoehe, qMax(gewuenscht, minimumSizeHint().height()));
    resize(breite, hoehe);
    // Centred in what the frame leaves: 400 high of 656 gives 48 + 128 from the top of the free
    // area.
    move(frei.x() + (frei.width() - breite) / 2, frei.y() + rahmenHoehe + qMax(0, (hoechstHoehe - hoehe) / 2));
}

int Oeffnungsbox::exec()
{
    // Closing by the title bar or Escape leaves this null, so an answer from an earlier run must
    // not remain.
    gedrueckt = nullptr;
    einpassen(screen());
    return QDialog::exec();
}
