// The library chooser that the team editor and the look and sounds page
// share: one kind of library object, pictures as an icon grid.
#include "competition/wettbewerbnavigatorview.h"

#include "database/database.h"
#include "shell/meldungstitel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Qt::UserRole itself holds the object's id. These two roles carry the paths that the delegate
// reads while painting: the preferred picture and the original file as a fallback.
constexpr int bildpfadRolle = Qt::UserRole + 1;
constexpr int dateipfadRolle = Qt::UserRole + 2;
const QSize symbolGroesse(160, 100);

// A picture file read at the size it is shown at.
QImage symbolBild(const QString& pfad)
{
    if (pfad.isEmpty())
        return {};
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    const QSize groesse = leser.size();
    // The reader scales while decoding, so a big photo need not be held at full size: 1920x1080
    // becomes 160x90. A very flat picture would lose a side to rounding, 4000x10 giving 160x0,
    // hence the lower bound of one pixel. If the format cannot tell its size, the picture is read
    // in full.
    if (groesse.isValid())
        leser.setScaledSize(groesse.scaled(symbolGroesse, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return leser.read();
}

// Loads an item's thumbnail when the item is first painted, so a library of
// thousands of pictures opens at once.
class SymbolBeimZeichnen : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Items get their icon here and not from the model. Icons are kept by row number, which holds
    // because the list is filled once before the dialog opens and is not sorted or changed
    // afterwards.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        auto it = symbole.find(index.row());
        if (it == symbole.end()) {
            QImage bild = symbolBild(index.data(bildpfadRolle).toString());
            const QString datei = index.data(dateipfadRolle).toString();
            // The thumbnail file may be missing or unreadable; then the original is tried.
            if (bild.isNull() && !datei.isEmpty())
                bild = symbolBild(datei);
            QIcon symbol;
            if (!bild.isNull())
                symbol = QIcon(QPixmap::fromImage(
                        bild.scaled(symbolGroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            // A failed read is stored as an empty icon, so a broken file is not opened again at
            // each repaint.
            it = symbole.insert(index.row(), symbol);
        }
        if (!it->isNull()) {
            option->icon = *it;
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->decorationSize = symbolGroesse;
        }
    }

private:
    mutable QHash<int, QIcon> symbole;
};

} // namespace

// Returns the id of the chosen object, or -1 on cancel and also on OK without a selection. Callers
// treat a negative value as "change nothing".
int WettbewerbNavigatorView::medienobjektAuswaehlen(Medientyp typ, const QString& titel)
{
    const bool bilder = typ == Medientyp::Standbild;
    QDialog dialog(this);
    dialog.setWindowTitle(titel);
    dialog.resize(bilder ? 760 : 460, 480);

    auto* liste = new QListWidget(&dialog);
    liste->setObjectName(QStringLiteral("auswahlListe"));
    if (bilder) {
        liste->setViewMode(QListView::IconMode);
        liste->setIconSize(symbolGroesse);
        liste->setGridSize(QSize(180, 148));
        liste->setResizeMode(QListView::Adjust);
        liste->setMovement(QListView::Static);
        liste->setWordWrap(true);
        // The base delegate works out a size hint through `initStyleOption` too, so asking each
        // item for its size would load each picture at once.
        liste->setUniformItemSizes(true);
        liste->setItemDelegate(new SymbolBeimZeichnen(liste));
    }
    for (const MediaObject& obj : datenbank->medienobjekteLaden()) {
        if (obj.medientyp != typ)
            continue;
        auto* item = new QListWidgetItem(obj.titel, liste);
        item->setData(Qt::UserRole, obj.id);
        item->setToolTip(obj.dateipfad);
        if (bilder) {
            item->setData(bildpfadRolle, obj.thumbnailPfad.isEmpty() ? obj.dateipfad : obj.thumbnailPfad);
            item->setData(dateipfadRolle, obj.dateipfad);
            item->setTextAlignment(Qt::AlignBottom | Qt::AlignHCenter);
        }
    }

    auto* leerHinweis = new QLabel(&dialog);
    leerHinweis->setObjectName(QStringLiteral("leerHinweis"));
    leerHinweis->setWordWrap(true);
    if (liste->count() == 0)
        leerHinweis->setText(tr("Es sind noch keine passenden Inhalte in der Bibliothek. Bitte zuerst im "
                                "Bibliothek-Modul importieren."));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(liste, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(liste, 1);
    layout->addWidget(leerHinweis);
    layout->addWidget(knoepfe);

    Meldungstitel::einpassen(&dialog);
    // The widgets are children of the dialog on the stack, so the id is read from the list before
    // the function returns.
    if (dialog.exec() != QDialog::Accepted || !liste->currentItem())
        return -1;
    return liste->currentItem()->data(Qt::UserRole).toInt();
}
