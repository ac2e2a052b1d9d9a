#include "shell/meldungstitel.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace Meldungstitel {

namespace {

// What a title bar takes besides its text: the window's icon on one side,
// the close, minimise and maximise buttons on the other, and margins.
constexpr int titelleisteRand = 160;

} // namespace

void einpassen(QMessageBox* box)
{
    if (!box || box->windowTitle().isEmpty())
        return;
    auto* raster = qobject_cast<QGridLayout*>(box->layout());
    if (!raster)
        return;
    // Title bars draw their text in bold as a rule.
    QFont fett = box->font();
    fett.setBold(true);
    const int breite = QFontMetrics(fett).horizontalAdvance(box->windowTitle()) + titelleisteRand;
    raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), raster->rowCount(), 0, 1,
                    raster->columnCount());
}

} // namespace Meldungstitel
