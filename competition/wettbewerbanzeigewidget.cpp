#include "competition/wettbewerbanzeigewidget.h"

#include <QLabel>
#include <QVBoxLayout>

WettbewerbAnzeigeWidget::WettbewerbAnzeigeWidget(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent;"));

    headerLabel = new QLabel(this);
    headerLabel->setAlignment(Qt::AlignCenter);
    headerLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    headerLabel->hide();

    titelLabel = new QLabel(this);
    titelLabel->setAlignment(Qt::AlignCenter);
    titelLabel->setStyleSheet(
        QStringLiteral("color: #E8EAED; font-size: 34px; font-weight: 700; text-transform: uppercase;"));

    untertitelLabel = new QLabel(this);
    untertitelLabel->setAlignment(Qt::AlignCenter);
    untertitelLabel->setStyleSheet(QStringLiteral("color: #8B93A1; font-size: 15px;"));

    zeilenBereich = new QWidget(this);
    zeilenBereich->setStyleSheet(QStringLiteral("background: transparent;"));
    zeilenBereich->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 28, 40, 28);
    layout->setSpacing(6);
    layout->addWidget(headerLabel);
    layout->addWidget(titelLabel);
    layout->addWidget(untertitelLabel);
    layout->addSpacing(12);
    layout->addWidget(zeilenBereich, 1);
}
