// The rescue of a damaged catalogue as the start runs it: the bytes lie as
// the catalogue "vesperon.sqlite3" in a data folder of its own, and where
// they hold a second SQLite file after the first, that one lies as an older
// backup in its backup folder. The start's opening runs over them whole:
// the raw copy, this start's backup, SQLite's quick check, the copy built
// from the damaged file's readable rows with the backups' rows for what
// could not be read, the lost-and-found, the checks of the copy, the
// question (answered "end") and the pruning. Where SQLite's full check
// finds the file wrong, the start runs as after an operator chose the
// rescue for that finding, so the comparison with the backups runs too.
// Where the start kept its own copy instead, the rescue and the
// comparison run on their own, as for a copy found wrong, so that every
// input goes through them. Looping chains and trees, cut files and huge
// cell counts must end soon with memory bounded; a copy built must pass
// SQLite's integrity and foreign-key checks.
#include "fuzz/ziele.h"

#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungsfolge.h"
#include "app/sicherungspruefung.h"
#include "database/rettungskopie.h"
#include "database/seitenabgleich.h"
#include "fuzz/zielordner.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace Fuzzziele {

namespace {

Zielordner zielordner;

const QByteArray sqliteKopf("SQLite format 3\0", 16);

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    pruefen(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size(),
            "Datei nicht schreibbar");
}

// SQLite's own checks of the file at `pfad`: both find nothing.
bool heil(const QString& pfad)
{
    const QString name = QStringLiteral("fuzz-rettung-pruefung");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next()
                 && q.value(0).toString() == QLatin1String("ok") && !q.next();
            ok = ok && q.exec(QStringLiteral("PRAGMA foreign_key_check")) && !q.next();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

int katalogrettung(const uint8_t* daten, size_t groesse)
{
    const QByteArray alles(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const qsizetype zweite = alles.indexOf(sqliteKopf, 1);
    const QByteArray katalogBytes = zweite < 0 ? alles : alles.left(zweite);

    QTemporaryDir lauf(QDir(zielordner.pfad()).filePath(QStringLiteral("lauf-XXXXXX")));
    pruefen(lauf.isValid(), "Datenordner nicht anlegbar");
    const QString datenordner = lauf.path();
    const QString katalog = QDir(datenordner).filePath(QStringLiteral("vesperon.sqlite3"));
    schreiben(katalog, katalogBytes);
    const QString sicherungen = Startsicherung::ordner(datenordner);
    pruefen(QDir().mkpath(sicherungen), "Sicherungsordner nicht anlegbar");
    if (zweite >= 0)
        schreiben(QDir(sicherungen).filePath(QStringLiteral("vesperon_20261201-080000.sqlite3")), alles.mid(zweite));

    // The full check of a backup holding these very bytes, and the
    // operator's choice of the rescue it leads to.
    const Sicherungspruefung::Befund voll = Sicherungspruefung::pruefen(katalog);
    if (voll.urteil == Sicherungspruefung::Urteil::Fehlerhaft)
        Sicherungspruefung::rettungVormerken(datenordner, voll);

    const QDateTime startzeit(QDate(2026, 12, 15), QTime(9, 0));
    Rueckholung::Angebot gefragt;
    bool beantwortet = false;
    Katalogoeffnung::Ergebnis start;
    Katalogoeffnung::oeffnen(datenordner, katalog, startzeit,
                             [&](const Rueckholung::Angebot& angebot) {
                                 gefragt = angebot;
                                 beantwortet = true;
                                 return Rueckholung::Antwort::Beenden;
                             },
                             start);
    start.datenbank.reset();

    // Every copy built from the damaged file's rows that the start keeps.
    bool gebaut = false;
    for (const QFileInfo& f : QDir(sicherungen).entryInfoList(QDir::Files)) {
        if (Sicherungsfolge::istGerettet(f.absoluteFilePath())) {
            gebaut = true;
            pruefen(heil(f.absoluteFilePath()), "gebaute Kopie besteht SQLites Prüfungen nicht");
        }
    }
    if (beantwortet && gefragt.rettung.gebaut && gefragt.vonDiesemStart)
        pruefen(heil(gefragt.sicherung), "angebotene Kopie besteht SQLites Prüfungen nicht");
    if (gebaut)
        return 0;

    // Where this start's own copy passed SQLite's checks (or the file was
    // no catalogue), the rescue itself runs as a start runs it that finds
    // its copy wrong, from every backup there.
    const QString kopie = QDir(datenordner).filePath(QStringLiteral("rettung.sqlite3"));
    const QStringList quellen = Rueckholung::rettungsquellen(datenordner, kopie);
    const Rettungskopie::Ergebnis rettung = Rettungskopie::bauen(katalog, kopie, quellen);
    pruefen(rettung.gebaut == QFileInfo::exists(kopie), "Kopie gemeldet, aber nicht da (oder umgekehrt)");
    if (!rettung.gebaut)
        return 0;
    pruefen(heil(kopie), "gebaute Kopie besteht SQLites Prüfungen nicht");
    Seitenabgleich::abgleichen(kopie, katalog, quellen);
    pruefen(heil(kopie), "abgeglichene Kopie besteht SQLites Prüfungen nicht");
    return 0;
}

void katalogrettungAufraeumen()
{
    zielordner.entfernen();
}

} // namespace Fuzzziele
