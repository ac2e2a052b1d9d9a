#include "playlist/playlisteditorview.h"

#include "database/database.h"
#include "media/importbericht.h"
#include "media/mediaimporter.h"
#include "media/medialibrarymodel.h"
#include "shell/fehlerbox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

// Drops from the other tabs (media object ids) and files from outside the
// program land here; rows dragged within the list are moved by the list
// itself and never reach the tab. Whatever is dropped is appended at the end.

void PlaylistEditorView::dragEnterEvent(QDragEnterEvent* ereignis)
{
    const QMimeData* daten = ereignis->mimeData();
    if (daten && (daten->hasFormat(MediaLibraryModel::MimeTypMedienobjektId) || daten->hasUrls()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

QList<int> PlaylistEditorView::medienobjektIdsAus(const QMimeData* daten)
{
    QList<int> ids;
    const QString text = QString::fromUtf8(daten->data(MediaLibraryModel::MimeTypMedienobjektId));
    for (const QString& teil : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = teil.toInt(&ok, 10);
        if (ok)
            ids.append(id);
    }
    return ids;
}

void PlaylistEditorView::dropEvent(QDropEvent* ereignis)
{
    const QMimeData* daten = ereignis->mimeData();
    if (!daten || !datenbank) {
        ereignis->ignore();
        return;
    }

    if (daten->hasFormat(MediaLibraryModel::MimeTypMedienobjektId)) {
        ereignis->acceptProposedAction();
        QList<MediaObject> objekte;
        for (const int id : medienobjektIdsAus(daten)) {
            const MediaObject objekt = datenbank->medienobjektLaden(id);
            if (objekt.id >= 0)
                objekte.append(objekt);
        }
        eintraegeHinzufuegen(objekte);
        return;
    }

    if (daten->hasUrls()) {
        ereignis->acceptProposedAction();
        // A playlist file among the dropped ones is opened instead; the rest
        // of the drop is let go.
        for (const QUrl& url : daten->urls()) {
            if (url.isLocalFile()
                && QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("lumenviaplaylist"), Qt::CaseInsensitive)
                       == 0) {
                playlistDateiVerarbeiten(url.toLocalFile(), true);
                return;
            }
        }
        QStringList dateien;
        for (const QUrl& url : daten->urls()) {
            if (!url.isLocalFile())
                continue;
            const QString pfad = url.toLocalFile();
            if (!QFileInfo(pfad).isDir())
                dateien.append(pfad);
        }
        if (dateien.isEmpty())
            return;
        // Asked before importing: refusing the new playlist must not leave
        // imported objects behind that belong to no playlist.
        if (playlistSicherstellen() < 0)
            return;

        QList<MediaObject> objekte;
        Importbericht bericht;
        for (const QString& pfad : std::as_const(dateien)) {
            QString fehler;
            const int id = importer ? importer->importiereDatei(pfad, &fehler, true, -1) : -1;
            if (id < 0) {
                bericht.abgelehnt(pfad, fehler);
                continue;
            }
            const MediaObject objekt = datenbank->medienobjektLaden(id);
            if (objekt.id >= 0)
                objekte.append(objekt);
        }
        eintraegeHinzufuegen(objekte);
        if (!bericht.leer())
            Fehlerbox::zeigen(this, QMessageBox::Information, Importbericht::titel(), bericht.importText());
        return;
    }

    ereignis->ignore();
}
