#include "competition/punktetabellenkopf.h"

#include <QStyle>
#include <QStyleOptionHeaderV2>

#include <algorithm>

PunkteTabellenKopf::PunkteTabellenKopf(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    // As a table's own headers: a click on a team's name marks its row.
    setSectionsClickable(true);
    setHighlightSections(true);
    // Every pixel of a narrow task column goes to its name; the skin's
    // other rules for headers stay.
    setStyleSheet(QStringLiteral("QHeaderView::section { padding-left: 2px; padding-right: 2px; }"));
}

QSize PunkteTabellenKopf::sizeHint() const
{
    QSize hinweis = QHeaderView::sizeHint();
    if (orientation() != Qt::Vertical || !parentWidget())
        return hinweis;
    const int rand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const int hoechstens = std::max(fontMetrics().averageCharWidth() * teamnameZeichen + rand,
                                    parentWidget()->width() / 4);
    hinweis.setWidth(std::min(hinweis.width(), hoechstens));
    return hinweis;
}

QString PunkteTabellenKopf::angezeigterText(int logicalIndex) const
{
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    return option.text;
}

void PunkteTabellenKopf::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (option->text.isEmpty())
        return;
    // The style would shorten the text as one line, cutting the first line
    // and losing the second; it gets lines that fit instead.
    if (auto* v2 = qstyleoption_cast<QStyleOptionHeaderV2*>(option))
        v2->textElideMode = Qt::ElideNone;
    const QRect vorher = option->rect;
    option->rect = orientation() == Qt::Horizontal ? QRect(0, 0, sectionSize(logicalIndex), height())
                                                   : QRect(0, 0, width(), sectionSize(logicalIndex));
    const int platz = style()->subElementRect(QStyle::SE_HeaderLabel, option, this).width();
    option->rect = vorher;

    // A highlighted section (the current row's team) is painted bold.
    QFont schrift = font();
    const QVariant eigene = model() ? model()->headerData(logicalIndex, orientation(), Qt::FontRole) : QVariant();
    if (eigene.canConvert<QFont>())
        schrift = eigene.value<QFont>().resolve(schrift);
    if (option->state & QStyle::State_On)
        schrift.setBold(true);
    const QFontMetrics metrik(schrift);
    QStringList zeilen = option->text.split(QLatin1Char('\n'));
    for (QString& zeile : zeilen)
        zeile = metrik.elidedText(zeile, Qt::ElideRight, platz);
    option->text = zeilen.join(QLatin1Char('\n'));
}
