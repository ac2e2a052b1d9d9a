#include "shell/meldungstitel.h"

#include <QFontMetrics>
#include <QDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace Meldungstitel {

namespace {

// What a title bar takes besides its text: the window's icon on one side,
// the close, minimise and maximise buttons on the other, and margins.
constexpr int titelleisteRand = 160;

} // namespace

int titelbreite(const QWidget* fenster)
{
    if (!fenster || fenster->windowTitle().isEmpty())
        return 0;
    // Title bars draw their text in bold as a rule.
    QFont fett = fenster->font();
    fett.setBold(true);
    return QFontMetrics(fett).horizontalAdvance(fenster->windowTitle()) + titelleisteRand;
}

void einpassen(QDialog* dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        einpassen(box);
        return;
    }
    if (!dialog)
        return;
    const int breite = titelbreite(dialog);
    // Some dialogs (the input dialog) build their layout when first
    // measured: the strut has to go into that layout, not into none.
    dialog->minimumSizeHint();
    // A layout that sets its dialog's smallest size would undo a minimum
    // width of the dialog's own; a strut inside it holds as well.
    if (QLayout* layout = dialog->layout())
        layout->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    if (breite > dialog->minimumWidth())
        dialog->setMinimumWidth(breite);
}

void einpassen(QMessageBox* box)
{
    if (!box || box->windowTitle().isEmpty())
        return;
    auto* raster = qobject_cast<QGridLayout*>(box->layout());
    if (!raster)
        return;
    const int breite = titelbreite(box);
    raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), raster->rowCount(), 0, 1,
                    raster->columnCount());
}

} // namespace Meldungstitel
