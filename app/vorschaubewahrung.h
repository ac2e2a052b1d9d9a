#pragma once

#include <QSet>
#include <QString>

// Which thumbnails and converted documents the start's cleanup may remove.
// The cleanup takes every file the catalogue does not name for an orphan; a
// damaged catalogue (kept so by the operator, or silently wrong as the last
// full check of its backup found) does not name what it can no longer read,
// and a backup or a rescued copy that may be taken back names files the
// catalogue has dropped since.
class Vorschaubewahrung
{
public:
    Vorschaubewahrung() = delete;

    struct Ergebnis
    {
        // False: the cleanup removes nothing in this run.
        bool bereinigen = false;
        // The file names (without folder) the backups and copies in the
        // backup folder name as thumbnail or converted document.
        QSet<QString> namen;
    };

    // For the data folder `datenordner` whose catalogue passed this start's
    // quick check with `befund` ("ok" when sound). Nothing may go when the
    // catalogue is damaged, when the newest backup the full check judged
    // failed it, or when a backup or copy cannot be read for its names.
    static Ergebnis ermitteln(const QString& datenordner, const QString& befund);
};
