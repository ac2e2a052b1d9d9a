/*
 * Fixes the list's height from its row count, at construction and again whenever rows come or go
 * or the model is reset.
 */
#include "settingswindow/zeilenhoheliste.h"

#include <QAbstractItemModel>

#include <algorithm>

ZeilenhoheListe::ZeilenhoheListe(int minZeilen, int maxZeilen, QWidget* eltern)
    : QListWidget(eltern), minZeilen(minZeilen), maxZeilen(maxZeilen)
{
    hoeheAnpassen();
    QAbstractItemModel* modell = model();
    connect(modell, &QAbstractItemModel::rowsInserted, this, &ZeilenhoheListe::hoeheAnpassen);
    connect(modell, &QAbstractItemModel::rowsRemoved, this, &ZeilenhoheListe::hoeheAnpassen);
    connect(modell, &QAbstractItemModel::modelReset, this, &ZeilenhoheListe::hoeheAnpassen);
}

ZeilenhoheListe::~ZeilenhoheListe()
{
    disconnect(model(), nullptr, this, nullptr);
}

void ZeilenhoheListe::hoeheAnpassen()
{
    // With limits 3 and 8, an empty list is 3 rows high and one with 20 entries 8. The lower limit
    // must not exceed the upper, as std::clamp requires. Row 0 sets the height for all rows.
    const int zeilen = std::clamp(count(), minZeilen, maxZeilen);
    const int zeile0 = count() > 0 ? sizeHintForRow(0) : 0;
    const int hoehe = std::max(zeile0, fontMetrics().height() + 8);
    setFixedHeight(zeilen * hoehe + 2 * frameWidth() + 6);
}
