#pragma once

#include <QListView>
#include <QString>

class QMimeData;

// The entry list of the playlist tab. It reorders its rows by dragging, one
// row at a time, through the model's moveRows, which stores the new order.
// Where a row lands is decided by the half of the row under the pointer
// (upper half: before it, lower half: after it, below the last row: at the
// end), so a drop in the middle of a row moves the dragged row as well
// instead of being taken for a drop onto that row. Drags from anywhere else
// are left to the parent widget.
class PlaylistListe : public QListView
{
    Q_OBJECT

public:
    // Marks a drag of one of this list's rows: "<list>:<row>".
    static const QString MimeTypZeile;

    explicit PlaylistListe(QWidget* parent = nullptr);

    // The drag data of one row: the model's own data plus the row marker.
    // Null for a row outside the list.
    QMimeData* zeilenDaten(int zeile) const;
    // The row before which a drop at `pos` (viewport coordinates) inserts,
    // in the numbering before the move; the row count for the end.
    int zielzeileBei(const QPoint& pos) const;

protected:
    void startDrag(Qt::DropActions erlaubt) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The row a drag of this list carries; -1 for foreign data.
    int gezogeneZeile(const QMimeData* daten) const;
    QString kennung() const;
};
