/*
 * Walks the active folders for files of a known media type and reports those whose path the
 * catalogue lacks, then goes the other way and looks for catalogue entries whose file is gone.
 * Both passes bring paths into one form through `normalisiert`. The second pass depends on the
 * first, which records unreachable folders and thereby decides whether missing files may be
 * reported at all.
 */
#include "media/bibliotheksabgleich.h"

#include "database/database.h"
#include "media/mediaobject.h"
#include "media/medientyp.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace {

QString normalisiert(const QString& pfad)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(pfad));
}

} // namespace

AbgleichBefund BibliotheksAbgleich::pruefen(Database* datenbank, const QList<BibliotheksQuelle>& quellen)
{
    AbgleichBefund befund;
    if (!datenbank)
        return befund;

    QStringList aktive;
    for (const BibliotheksQuelle& q : quellen) {
        if (q.aktiv && !q.pfad.trimmed().isEmpty())
            aktive << q.pfad;
    }
    if (aktive.isEmpty())
        return befund;

    QStringList gefunden;
    for (const QString& ordner : std::as_const(aktive)) {
        // An unreachable folder does not stop the walk, so new files in the remaining folders are
        // still reported.
        if (!QFileInfo(ordner).isDir()) {
            befund.nichtErreichbar << ordner;
            continue;
        }
        QDirIterator gang(ordner, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (gang.hasNext()) {
            const QString pfad = gang.next();
            if (medientypFromDateiendung(pfad) == Medientyp::Unbekannt)
                continue;
            gefunden << normalisiert(QFileInfo(pfad).absoluteFilePath());
        }
    }

    // One read of every stored path instead of one look-up per file: the
    // path column has no index, and the answers are the same exact matches.
    if (!gefunden.isEmpty()) {
        const QSet<QString> bekannt = datenbank->medienobjektPfadeLaden();
        // Overlapping folders such as /m and /m/a both find /m/a/x.mp4; this set keeps it from
        // being reported twice.
        QSet<QString> schon;
        for (const QString& pfad : std::as_const(gefunden)) {
            if (!bekannt.contains(pfad) && !schon.contains(pfad)) {
                schon.insert(pfad);
                befund.neueDateien << pfad;
            }
        }
    }

    if (!befund.nichtErreichbar.isEmpty())
        return befund;

    // Folder prefixes ending in "/" once, compared without regard to case.
    QStringList praefixe;
    for (const QString& ordner : std::as_const(aktive)) {
        QString p = normalisiert(ordner);
        // The slash keeps /media/lied from also matching /media/lieder/a.mp4. A root folder
        // already ends in one after cleaning and must not get a second.
        if (!p.endsWith(QLatin1Char('/')))
            p += QLatin1Char('/');
        praefixe << p;
    }
    const QList<MediaObject> liste = datenbank->medienobjekteLaden();
    for (const MediaObject& m : liste) {
        if (m.dateipfad.isEmpty())
            continue;
        const QString pfad = normalisiert(m.dateipfad);
        bool drin = false;
        for (const QString& p : std::as_const(praefixe)) {
            if (pfad.startsWith(p, Qt::CaseInsensitive)) {
                drin = true;
                break;
            }
        }
        // The disk is asked only for entries inside an active folder, and with the path as stored.
        if (drin && !QFileInfo::exists(m.dateipfad))
            befund.fehlendeDateien.append({m.id, m.titel, m.dateipfad});
    }
    return befund;
}
