#pragma once

#include "database/sicherungskopie.h"

#include <QHash>
#include <QString>

class QFileInfo;

// What the quick checks of earlier starts found about the backups of one
// folder. A backup never changes after it was written, so its verdict is
// taken again as long as its size, modification time and status change time
// are the same; only new or changed files cost a quick check, not every
// backup at every start. A modification time can be set back, the status
// change time cannot: where only that differs (a file written over in place,
// or merely copied back with its times), the content decides, by a hash
// taken when the verdict was made. Kept in a hidden file of the folder,
// which the backups' name pattern never matches.
class Sicherungsbefunde
{
public:
    explicit Sicherungsbefunde(const QString& ordner);

    // The backup's state: remembered where the file is unchanged, else
    // checked now and remembered.
    Sicherungskopie::Zustand zustand(const QFileInfo& sicherung);

    // The remembered state where the file's size and times are unchanged,
    // without reading it; else `Unbekannt`, and what was remembered of it
    // is kept for a later `zustand`.
    Sicherungskopie::Zustand bekannt(const QFileInfo& sicherung);

    // Writes the verdicts of the files asked about since the folder was read;
    // files that were not asked about (removed, renamed) are forgotten.
    void speichern() const;

private:
    struct Befund
    {
        qint64 groesse = -1;
        qint64 geaendertMs = -1;
        qint64 statusMs = -1;
        QByteArray pruefsumme;
        Sicherungskopie::Zustand zustand = Sicherungskopie::Zustand::Beschaedigt;
    };

    QString m_datei;
    QHash<QString, Befund> m_gelesen;
    QHash<QString, Befund> m_gefragt;
};
