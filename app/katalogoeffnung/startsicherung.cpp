#include "app/katalogoeffnung/startsicherung.h"

#include "app/betriebsprotokoll.h"
#include "app/katalogoeffnung/sicherungsvermerke.h"
#include "app/katalogoeffnung/vollbewahrung.h"
#include "app/sicherungsbau.h"
#include "app/sicherungsfolge.h"
#include "app/speicherplatz.h"
#include "app/eigenedatei.h"
#include "app/wanduhr.h"
#include "database/sicherungsbefunde.h"
#include "database/sicherungskopie.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString datenbankdatei = QStringLiteral("vesperon.sqlite3");
const QString sicherungsordner = QStringLiteral("sicherungen");
const QString journalEndung = QStringLiteral("-journal");
const QString walEndung = QStringLiteral("-wal");
// Before the name of a backup taken of a damaged catalogue: it no longer
// matches the backups' filter, so it never counts among them.
const QString beschaedigtVorsilbe = QStringLiteral("beschaedigt_");
constexpr int behalteneSicherungen = 5;

} // namespace

QString Startsicherung::ordner(const QString& datenordner)
{
    return QDir(datenordner).filePath(sicherungsordner);
}

QString Startsicherung::pfad(const QString& datenordner, const QDateTime& jetzt)
{
    return QDir(QDir(datenordner).filePath(sicherungsordner))
            .filePath(QStringLiteral("vesperon_%1.sqlite3").arg(jetzt.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

Startsicherung::Ordnerbefund Startsicherung::ordnerPruefen(const QString& datenordner)
{
    const QString ordner = QDir(datenordner).filePath(sicherungsordner);
    const QFileInfo info(ordner);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return {Ordnerproblem::DateiAnSeinerStelle, ordner};
    if (!info.exists() && !QDir().mkpath(ordner))
        return {Ordnerproblem::NichtAnlegbar, ordner};
    if (!EigeneDatei::istEigenerOrdner(ordner) || !QFileInfo(ordner).isWritable())
        return {Ordnerproblem::NichtBeschreibbar, ordner};
    return {Ordnerproblem::Keines, ordner};
}

QString Startsicherung::anlegen(const QString& datenordner, const QString& datenbankpfad,
                                        const QDateTime& jetzt, Ausfall* ausfall, QString* befund)
{
    if (ausfall)
        *ausfall = {};
    if (!QFileInfo::exists(datenbankpfad))
        return {};
    const QString ordner = QDir(datenordner).filePath(sicherungsordner);
    const QString pfad = Startsicherung::pfad(datenordner, jetzt);
    // A folder that cannot take the backup is told, not only logged: the
    // operator counts on a backup before every start.
    const Ordnerbefund ordnerBefund = ordnerPruefen(datenordner);
    if (!ordnerBefund.benutzbar()) {
        const QString text = QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: %1 (der Ordner für die "
                                            "Sicherungen ist nicht benutzbar)")
                                     .arg(pfad);
        qWarning().noquote() << text;
        Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
        if (ausfall)
            ausfall->ordner = ordnerBefund;
        return {};
    }

    // SQLite writes the backup itself: whatever sits in a write-ahead log is
    // in it, and a killed run's unfinished change is not. A file SQLite
    // finds damaged is copied as its bytes with the side files SQLite reads
    // with it, which SQLite then takes into the copy: read row by row it
    // would give no true copy, and a broken chain of pages could hold the
    // start for minutes.
    const Sicherungsbau::Ergebnis bau = Sicherungsbau::schreiben(datenbankpfad, pfad);
    if (befund)
        *befund = bau.befund;
    if (bau.belegt) {
        qWarning().noquote() << "Datenbanksicherung konnte nicht angelegt werden:" << pfad;
        return {};
    }
    if (!bau.pfad.isEmpty()) {
        qInfo().noquote() << "Datenbanksicherung angelegt:" << bau.pfad;
        return bau.pfad;
    }
    const QString grund = bau.fehler;
    const Sqlitefehler::Art art = bau.art;
    // The backup needs about the catalogue's size in its folder.
    const bool voll = Speicherplatz::datentraegerVoll(art, ordner, QFileInfo(datenbankpfad).size());
    if (ausfall) {
        ausfall->voll = voll;
        ausfall->ordner.ordner = ordner;
    }
    const QString text = voll ? QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: %1 (kein Platz auf "
                                               "dem Datenträger: %2)")
                                        .arg(pfad, grund)
                              : QStringLiteral("Datenbanksicherung konnte nicht angelegt werden: %1 (SQLite konnte "
                                               "die Datenbank nicht lesen: %2)")
                                        .arg(pfad, grund);
    qWarning().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
    return {};
}

QString Startsicherung::alsKopieDerBeschaedigungAblegen(const QString& sicherung)
{
    const QFileInfo info(sicherung);
    const QString ziel = info.dir().filePath(beschaedigtVorsilbe + info.fileName());
    QFile::remove(ziel);
    if (!QFile::rename(sicherung, ziel)) {
        // It must not pass for a sound backup under its old name.
        QFile::remove(sicherung);
        return {};
    }
    for (const QString& endung : {journalEndung, walEndung}) {
        QFile::remove(ziel + endung);
        if (QFileInfo::exists(sicherung + endung) && !QFile::rename(sicherung + endung, ziel + endung))
            QFile::remove(sicherung + endung);
    }
    return ziel;
}

QStringList Startsicherung::neuesteZuerst(const QDir& ordner, const QDateTime& jetzt, const QString& vorsilbe)
{
    const QRegularExpression muster(QStringLiteral("^%1vesperon_\\d{8}-\\d{6}\\.sqlite3$")
                                            .arg(QRegularExpression::escape(vorsilbe)));
    QStringList pfade;
    for (const QFileInfo& f : ordner.entryInfoList({vorsilbe + QStringLiteral("vesperon_*.sqlite3")},
                                                   QDir::Files | QDir::CaseSensitive)) {
        if (muster.match(f.fileName()).hasMatch())
            pfade << f.absoluteFilePath();
    }
    return Sicherungsfolge::neuesteZuerst(pfade, jetzt);
}

namespace {

void sicherungEntfernen(const QString& pfad)
{
    if (!QFile::remove(pfad))
        qWarning().noquote() << "Alte Sicherung konnte nicht entfernt werden:" << pfad;
    QFile::remove(pfad + journalEndung);
    QFile::remove(pfad + walEndung);
}

} // namespace

namespace {

// Of the copies of a damaged catalogue only the newest is kept: one is
// enough to look into the damage, and none ever takes a sound one's place.
// The names of those removed.
QStringList beschaedigteAusduennen(const QDir& ordner, const QDateTime& jetzt)
{
    QStringList entfernt;
    const QStringList beschaedigte = Startsicherung::neuesteZuerst(ordner, jetzt, beschaedigtVorsilbe);
    for (qsizetype i = 1; i < beschaedigte.size(); ++i) {
        entfernt << QFileInfo(beschaedigte.at(i)).fileName();
        sicherungEntfernen(beschaedigte.at(i));
    }
    return entfernt;
}

} // namespace

void Startsicherung::ausduennen(const QString& datenordner, const QDateTime& jetzt, Pruefung pruefung,
                                const std::atomic_bool* abbrechen)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    QStringList sicherungen = Startsicherung::neuesteZuerst(ordner, jetzt.isValid() ? jetzt : Wanduhr::jetzt());
    // Held back for an answer still open: neither counted nor pruned.
    const QString gehalten = Sicherungsvermerke::zurueckgehaltene(datenordner);
    sicherungen.removeAll(gehalten);
    // Newest first by when they were made (a name from the future, written
    // while the clock ran ahead, counts as older than every name that has
    // come true: a start's own backup is never pushed out by one made
    // earlier). The five newest sound backups stay, whatever
    // else came after them; backups of a catalogue without user data fill
    // the places that sound ones leave free. A backup that fails SQLite's
    // quick check (a byte copy of a damaged catalogue from an earlier
    // version) never counts: it joins the copies of the damage. Everything
    // older than the fifth sound backup goes but for what the full check
    // keeps, and a backup checked at an earlier start is not checked again
    // while it is unchanged.
    // A copy built from a damaged catalogue's tables never counts among the
    // sound ones: of those copies only the newest stays beside them.
    Sicherungsbefunde befunde(ordner.path());
    // Before the window no backup gets a quick check either: one whose
    // verdict is not remembered for it as it is counts as unknown, stays,
    // and is checked on the worker.
    const auto zustandVon = [&befunde, pruefung](const QString& pfad) {
        return pruefung == Pruefung::Keine ? befunde.bekannt(QFileInfo(pfad)) : befunde.zustand(QFileInfo(pfad));
    };
    // Kept beyond the five while no newer backup passed the full check.
    Vollbewahrung vollbewahrung(sicherungen, pruefung == Pruefung::Voll, abbrechen);
    int heile = 0;
    bool gerettetBehalten = false;
    QStringList leere;
    // Removed though they were no sound backup: named in the operations log.
    QStringList unbrauchbar;
    for (const QString& pfad : std::as_const(sicherungen)) {
        if (heile >= behalteneSicherungen) {
            const Sicherungskopie::Zustand zustand = zustandVon(pfad);
            // Not readable just now (locked, a read error): it ranks below
            // every backup whose count of starts can be read, and is kept as
            // it is until it can be judged.
            if (zustand == Sicherungskopie::Zustand::Unbekannt)
                continue;
            // Kept beside the five, not counted among them.
            if (vollbewahrung.behalten(pfad, zustand == Sicherungskopie::Zustand::Heil))
                continue;
            if (zustand != Sicherungskopie::Zustand::Heil && zustand != Sicherungskopie::Zustand::Leer)
                unbrauchbar << QFileInfo(pfad).fileName();
            sicherungEntfernen(pfad);
            continue;
        }
        switch (zustandVon(pfad)) {
        case Sicherungskopie::Zustand::Heil:
            if (!Sicherungsfolge::istGerettet(pfad))
                ++heile;
            else if (gerettetBehalten)
                sicherungEntfernen(pfad);
            else
                gerettetBehalten = true;
            break;
        case Sicherungskopie::Zustand::Leer:
            leere << pfad;
            break;
        case Sicherungskopie::Zustand::Beschaedigt:
            alsKopieDerBeschaedigungAblegen(pfad);
            break;
        case Sicherungskopie::Zustand::Unbekannt:
            // Not readable just now (locked, a read error): kept as it is,
            // counted as nothing, and judged again at the next start.
            break;
        }
    }
    for (qsizetype i = behalteneSicherungen - heile; i < leere.size(); ++i)
        sicherungEntfernen(leere.at(i));
    befunde.speichern();

    unbrauchbar << beschaedigteAusduennen(ordner, jetzt);
    if (!unbrauchbar.isEmpty())
        Betriebsprotokoll::schreiben(QDir(datenordner).filePath(datenbankdatei), QStringLiteral("Sicherung"),
                                     QStringLiteral("Aus dem Ordner %1 entfernt, keine unbeschädigten Sicherungen "
                                                    "(beschädigt oder keine Datenbank; eine neuere Kopie einer "
                                                    "Beschädigung bleibt): %2")
                                             .arg(QDir::toNativeSeparators(ordner.path()),
                                                  unbrauchbar.join(QStringLiteral(", "))));
}
