#include "playlist/playlistliste.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

const QString PlaylistListe::MimeTypZeile = QStringLiteral("application/x-lumenvia-playlistzeile");

PlaylistListe::PlaylistListe(QWidget* parent)
    : QListView(parent)
{
}

QString PlaylistListe::kennung() const
{
    // The address tells this list from a list of another process or window;
    // it only has to stay the same while one drag runs.
    return QString::number(reinterpret_cast<quintptr>(this), 16);
}

QMimeData* PlaylistListe::zeilenDaten(int zeile) const
{
    if (!model() || zeile < 0 || zeile >= model()->rowCount())
        return nullptr;
    QMimeData* daten = model()->mimeData({model()->index(zeile, 0)});
    if (!daten)
        daten = new QMimeData;
    daten->setData(MimeTypZeile, QStringLiteral("%1:%2").arg(kennung(), QString::number(zeile)).toUtf8());
    return daten;
}

int PlaylistListe::gezogeneZeile(const QMimeData* daten) const
{
    if (!daten || !daten->hasFormat(MimeTypZeile) || !model())
        return -1;
    const QString text = QString::fromUtf8(daten->data(MimeTypZeile));
    const int trenner = text.lastIndexOf(QLatin1Char(':'));
    if (trenner < 0 || text.left(trenner) != kennung())
        return -1;
    bool ok = false;
    const int zeile = text.mid(trenner + 1).toInt(&ok);
    return ok && zeile >= 0 && zeile < model()->rowCount() ? zeile : -1;
}

int PlaylistListe::zielzeileBei(const QPoint& pos) const
{
    if (!model())
        return -1;
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return model()->rowCount();
    const QRect rechteck = visualRect(index);
    return pos.y() < rechteck.center().y() ? index.row() : index.row() + 1;
}

void PlaylistListe::startDrag(Qt::DropActions erlaubt)
{
    // The base class would remove the dragged rows after a move that it did
    // not make itself; the move here is the drop's own, so nothing follows.
    const QModelIndex aktuell = currentIndex();
    if (!aktuell.isValid() || !(erlaubt & Qt::MoveAction))
        return;
    QMimeData* daten = zeilenDaten(aktuell.row());
    if (!daten)
        return;
    auto* ziehen = new QDrag(this);
    ziehen->setMimeData(daten);
    ziehen->exec(Qt::MoveAction, Qt::MoveAction);
}

// Own rows are recognised by their marker, so the list never has to ask the
// drag for its source; everything else is left unaccepted and goes on to the
// playlist tab behind the list.
void PlaylistListe::dragEnterEvent(QDragEnterEvent* event)
{
    if (gezogeneZeile(event->mimeData()) < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void PlaylistListe::dragMoveEvent(QDragMoveEvent* event)
{
    if (gezogeneZeile(event->mimeData()) < 0) {
        event->ignore();
        return;
    }
    // The base class draws the drop indicator; every place in the list is a
    // valid target, whatever it decides about dropping onto a row.
    QListView::dragMoveEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void PlaylistListe::dropEvent(QDropEvent* event)
{
    const int zeile = gezogeneZeile(event->mimeData());
    if (zeile < 0) {
        // Not a row of this list: the playlist tab behind it takes the drop.
        event->ignore();
        return;
    }
    const int ziel = zielzeileBei(event->position().toPoint());
    if (model()->moveRows(QModelIndex(), zeile, 1, QModelIndex(), ziel))
        setCurrentIndex(model()->index(zeile < ziel ? ziel - 1 : ziel, 0));
    // Handled also when the row stays where it is, so the drop goes nowhere else.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
