#include "app/katalogoeffnung/sicherungsvermerke.h"

#include "app/sicherungspruefung.h"

#include "app/betriebsprotokoll.h"
#include "app/dateitausch.h"
#include "app/eigenedatei.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungsfolge.h"
#include "app/wanduhr.h"
#include "database/database.h"
#include "database/sicherungskopie.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString datenbankdatei = QStringLiteral("vesperon.sqlite3");
const QString sicherungsordner = QStringLiteral("sicherungen");
const QString beschaedigtVorsilbe = QStringLiteral("beschaedigt_");
const QString rohkopieVorsilbe = QStringLiteral("rohkopie_");

} // namespace

void Sicherungsvermerke::zuruecksetzenVermerken(const QString& datenbankpfad)
{
    const QString datenordner = QFileInfo(datenbankpfad).absolutePath();
    // The catalogue made anew counts on from the backups' numbers.
    Sicherungsfolge::zaehlerNachziehen(datenbankpfad);
    const QString abgelehnt = neuesteHeile(datenordner);
    zurueckhaltenBeenden(datenordner, abgelehnt);
    if (abgelehnt.isEmpty())
        return;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Datenbank"),
                                 QStringLiteral("Die Datenbank wurde auf Wunsch zurückgesetzt; die Sicherung %1 von "
                                                "vorher wird beim nächsten Start nicht angeboten.")
                                         .arg(QDir::toNativeSeparators(abgelehnt)));
}

namespace {

const QString zurueckgehaltenDatei = QStringLiteral(".zurueckgehalten");
// The names from the future already told, one a line.
const QString zukunftDatei = QStringLiteral(".zukunft");
constexpr qint64 zukunftHoechstBytes = 64 * 1024;
// The backup the operator chose not to bring back into an empty catalogue:
// not offered again for it.
const QString abgelehntDatei = QStringLiteral(".abgelehnt");
constexpr qint64 vermerkHoechstBytes = 4096;

// The backup named in the note `datei` of the backup folder, or empty.
QString benannteSicherung(const QString& datenordner, const QString& datei)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    // A note holds one file name; a larger one, a link or another user's
    // file is not the program's note and names nothing.
    const EigeneDatei::Gelesen vermerk = EigeneDatei::lesen(ordner.filePath(datei), vermerkHoechstBytes);
    if (vermerk.stand != EigeneDatei::Gelesen::Stand::Gelesen)
        return {};
    const QString name = QString::fromUtf8(vermerk.inhalt).trimmed();
    // Only a backup's own name, never a path elsewhere.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || !QFileInfo(ordner.filePath(name)).isFile())
        return {};
    return ordner.filePath(name);
}

void sicherungBenennen(const QString& datenordner, const QString& datei, const QString& sicherung)
{
    // Replaced in one step: a kill while it is written never drops the
    // note, and a link in its place is replaced, not written through.
    const QString pfad = QDir(QDir(datenordner).filePath(sicherungsordner)).filePath(datei);
    QString fehler;
    if (!Dateitausch::dauerhaftSchreiben(pfad, QFileInfo(sicherung).fileName().toUtf8() + '\n', &fehler))
        qWarning().noquote() << "Vermerk konnte nicht geschrieben werden:" << fehler;
}

} // namespace

QString Sicherungsvermerke::zurueckgehaltene(const QString& datenordner)
{
    return benannteSicherung(datenordner, zurueckgehaltenDatei);
}

QString Sicherungsvermerke::abgelehnte(const QString& datenordner)
{
    return benannteSicherung(datenordner, abgelehntDatei);
}

void Sicherungsvermerke::zurueckhalten(const QString& datenordner, const QString& sicherung)
{
    sicherungBenennen(datenordner, zurueckgehaltenDatei, sicherung);
}

void Sicherungsvermerke::zurueckhaltenBeenden(const QString& datenordner, const QString& abgelehnt)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    QFile::remove(ordner.filePath(zurueckgehaltenDatei));
    if (abgelehnt.isEmpty())
        QFile::remove(ordner.filePath(abgelehntDatei));
    else
        sicherungBenennen(datenordner, abgelehntDatei, abgelehnt);
}

QString Sicherungsvermerke::neuesteMitInhalt(const QString& datenordner)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    for (const QString& sicherung : Startsicherung::neuesteZuerst(ordner, Wanduhr::jetzt())) {
        if (Database::dateiEnthaeltNutzerdaten(sicherung))
            return sicherung;
    }
    return {};
}

QString Sicherungsvermerke::neuesteHeile(const QString& datenordner)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    for (const QString& sicherung : Startsicherung::neuesteZuerst(ordner, Wanduhr::jetzt())) {
        if (Sicherungskopie::istHeilMitNutzerdaten(sicherung)
            && Sicherungspruefung::urteil(sicherung) != Sicherungspruefung::Urteil::Fehlerhaft)
            return sicherung;
    }
    return {};
}

QStringList Sicherungsvermerke::zukunftsnamenMelden(const QString& datenordner, const QString& datenbankpfad,
                                           const QDateTime& jetzt)
{
    const QDir ordner(QDir(datenordner).filePath(sicherungsordner));
    QStringList zukunft;
    for (const QString& name : ordner.entryList({QStringLiteral("vesperon_*.sqlite3"),
                                                 beschaedigtVorsilbe + QStringLiteral("vesperon_*.sqlite3"),
                                                 rohkopieVorsilbe + QLatin1Char('*')},
                                                QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::CaseSensitive,
                                                QDir::Name)) {
        if (Sicherungsfolge::ausDerZukunft(ordner.filePath(name), jetzt))
            zukunft << name;
    }
    // The names told at an earlier start; one no longer from the future
    // (its time has come, or it is gone) drops out of the note.
    const QString vermerk = ordner.filePath(zukunftDatei);
    const EigeneDatei::Gelesen gelesen = EigeneDatei::lesen(vermerk, zukunftHoechstBytes);
    const QStringList erzaehlt = gelesen.stand == EigeneDatei::Gelesen::Stand::Gelesen
                                         ? QString::fromUtf8(gelesen.inhalt).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                         : QStringList();
    QStringList neu;
    for (const QString& name : std::as_const(zukunft)) {
        if (!erzaehlt.contains(name))
            neu << name;
    }
    if (zukunft.isEmpty()) {
        if (QFileInfo::exists(vermerk))
            QFile::remove(vermerk);
        return {};
    }
    if (zukunft != erzaehlt) {
        QString fehler;
        if (!Dateitausch::dauerhaftSchreiben(vermerk, (zukunft.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                                             &fehler))
            qWarning().noquote() << "Vermerk konnte nicht geschrieben werden:" << fehler;
    }
    if (neu.isEmpty())
        return {};
    // Which clock was wrong cannot be known: only that it showed a later
    // time then than now. A change of time zone is none of these.
    const QString text = QStringLiteral("Im Ordner %1 tragen Sicherungen Namen mit einer Zeit nach jetzt (%2): %3. Die "
                                        "Uhr des Rechners zeigte beim Anlegen eine spätere Zeit als jetzt: Sie ging "
                                        "damals vor, oder sie wurde seitdem zurückgestellt. Die Sicherungen sind nach "
                                        "der Zahl der Starts geordnet, nicht nach der Uhr.")
                                 .arg(QDir::toNativeSeparators(ordner.path()),
                                      jetzt.toString(QStringLiteral("dd.MM.yyyy, HH:mm")),
                                      neu.join(QStringLiteral(", ")));
    qWarning().noquote() << text;
    Betriebsprotokoll::schreiben(datenbankpfad, QStringLiteral("Sicherung"), text);
    return neu;
}
