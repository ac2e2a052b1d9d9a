// Times what the start does with the catalogue before the control window:
// judging its side files, the raw copy, the backup, opening with the
// migration pass and the quick check. Once for a plain catalogue, once with
// a sparse side file of 1 GB beside it (a "-wal" made by truncating a file
// up), which the start must set aside without reading or copying it, and
// once with an empty "-wal" (a tool leaves one), which changes nothing and
// so costs neither a trial nor a raw copy. Every timed start must have
// opened the catalogue with the user's rows in it, the sparse side file must
// be gone from beside it, and the empty one must have made no raw copy;
// otherwise no figure is printed.
//
// Then the real opening of a catalogue of about 50 MB, once as it lies and
// once with the hot journal of a change cut in the middle beside it, which
// SQLite rolls back on a scratch copy that then becomes the catalogue: the
// start with the journal is to stay within 1.3 times
// the start without. Each timed start must have opened the catalogue sound,
// with the cut change rolled back and the raw copy made.
#include "benchhilfe.h"
#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/programmstart.h"
#include "database/database.h"
#include "app/katalogoeffnung/rohkopie.h"
#include "app/katalogoeffnung/startsicherung.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 einGigabyte = qint64(1) << 30;
constexpr int laeufe = 7;

bool katalogFuellen(const QString& pfad)
{
    Database db(pfad);
    if (!datenbankOeffnen(db))
        return false;
    Nebenverbindung v(pfad, QStringLiteral("fuellen"));
    if (!v.offen())
        return false;
    {
        QSqlQuery q(v.db());
        q.prepare(QStringLiteral("INSERT INTO tag (name) VALUES (?)"));
        for (int i = 0; i < 20000; ++i) {
            q.addBindValue(QStringLiteral("Schlagwort %1").arg(i));
            if (!q.exec())
                return false;
        }
    }
    return v.abschliessen();
}

// About 50 MB of titles in the media table.
bool grossenKatalogFuellen(const QString& pfad)
{
    Database db(pfad);
    if (!datenbankOeffnen(db))
        return false;
    Nebenverbindung v(pfad, QStringLiteral("gross"));
    if (!v.offen())
        return false;
    {
        QSqlQuery q(v.db());
        q.prepare(QStringLiteral("INSERT INTO medienobjekt (medientyp, titel) VALUES ('standbild', ?)"));
        const QString fuellung(900, QLatin1Char('x'));
        for (int i = 0; i < 50000; ++i) {
            q.addBindValue(QStringLiteral("Bild %1 %2").arg(i).arg(fuellung));
            if (!q.exec())
                return false;
        }
    }
    return v.abschliessen();
}

// The catalogue and its hot journal as a change of many pages, cut in the
// middle, leaves them: copied while the change is open, then taken back.
bool heissesJournal(const QString& katalog, const QString& ablage)
{
    Nebenverbindung v(katalog, QStringLiteral("schnitt"));
    if (!v.offen())
        return false;
    QSqlQuery q(v.db());
    // The connection's change is open already; a small cache makes SQLite
    // write pages into the catalogue long before the commit.
    const bool offen = q.exec(QStringLiteral("PRAGMA cache_size = 16"))
                       && q.exec(QStringLiteral("UPDATE medienobjekt SET titel = 'geschnitten' WHERE id % 50 = 0"));
    const bool kopiert = offen && QFile::copy(katalog, ablage)
                         && QFile::copy(katalog + QStringLiteral("-journal"), ablage + QStringLiteral("-journal"));
    v.db().rollback();
    return kopiert;
}

bool hinlegen(const QString& von, const QString& nach)
{
    QFile::remove(nach);
    return QFile::copy(von, nach);
}

bool duenneDatei(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.resize(einGigabyte);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QTemporaryDir wurzel;
    const QString daten = wurzel.filePath(QStringLiteral("daten"));
    QDir().mkpath(daten);
    const QString katalog = QDir(daten).filePath(QStringLiteral("vesperon.sqlite3"));
    if (!katalogFuellen(katalog)) {
        std::printf("Katalog ließ sich nicht anlegen\n");
        return 2;
    }
    std::printf("Katalog: %lld KiB\n", static_cast<long long>(QFileInfo(katalog).size() / 1024));

    int start = 0;
    QString fehler;
    const auto starten = [&] {
        const QDateTime jetzt = QDateTime(QDate(2026, 11, 1), QTime(8, 0)).addSecs(++start);
        const Rohkopie::Ergebnis roh = Rohkopie::anlegen(daten, katalog, jetzt);
        Startsicherung::anlegen(daten, katalog, jetzt);
        Database db(katalog);
        QString grund;
        if (!db.oeffnen(&grund) || db.schnellpruefung() != QLatin1String("ok") || !db.enthaeltNutzerdaten())
            fehler = QStringLiteral("Start %1 hat den Katalog nicht geöffnet: %2").arg(start).arg(grund);
        Startsicherung::ausduennen(daten);
        Q_UNUSED(roh);
    };

    const Messung schlicht = messen(starten, laeufe);
    if (!fehler.isEmpty())
        messungVerwerfen("ohne Begleitdatei", fehler);

    const QString seitendatei = katalog + QStringLiteral("-wal");
    if (!duenneDatei(seitendatei))
        messungVerwerfen("1 GB duenn", QStringLiteral("die Begleitdatei ließ sich nicht anlegen"));
    const Messung duenn = messen(starten, laeufe, [&] {
        if (QFileInfo::exists(seitendatei))
            fehler = QStringLiteral("die Begleitdatei liegt noch neben dem Katalog");
        duenneDatei(seitendatei);
    });
    QFile::remove(seitendatei);
    if (!fehler.isEmpty())
        messungVerwerfen("1 GB duenn", fehler);

    const QDir sicherungen(QDir(daten).filePath(QStringLiteral("sicherungen")));
    const auto rohkopien = [&] { return sicherungen.entryList({QStringLiteral("rohkopie_*")}, QDir::Dirs); };
    const QStringList rohVorher = rohkopien();
    QFile leer(seitendatei);
    if (!leer.open(QIODevice::WriteOnly))
        messungVerwerfen("leeres -wal", QStringLiteral("die Begleitdatei ließ sich nicht anlegen"));
    leer.close();
    const Messung leeresLog = messen(starten, laeufe, [&] {
        if (rohkopien() != rohVorher)
            fehler = QStringLiteral("ein leeres -wal hat eine Rohkopie bekommen");
        QFile neu(seitendatei);
        neu.open(QIODevice::WriteOnly);
    });
    QFile::remove(seitendatei);
    if (!fehler.isEmpty())
        messungVerwerfen("leeres -wal", fehler);

    // The real opening of a large catalogue, without and with a hot journal.
    qputenv("VESPERON_NO_GUI_ERRORS", "1");
    const QString gross = wurzel.filePath(QStringLiteral("gross"));
    QDir().mkpath(gross);
    const QString grosserKatalog = QDir(gross).filePath(QStringLiteral("vesperon.sqlite3"));
    const QString vorlage = wurzel.filePath(QStringLiteral("vorlage.sqlite3"));
    const QString geschnitten = wurzel.filePath(QStringLiteral("geschnitten.sqlite3"));
    if (!grossenKatalogFuellen(grosserKatalog) || !QFile::copy(grosserKatalog, vorlage)
        || !heissesJournal(grosserKatalog, geschnitten))
        messungVerwerfen("grosser Katalog", QStringLiteral("der Katalog ließ sich nicht anlegen"));
    std::printf("Grosser Katalog: %lld MiB\n", static_cast<long long>(QFileInfo(vorlage).size() >> 20));
    bool mitJournal = false;
    const auto grossStarten = [&] {
        const QDateTime jetzt = QDateTime(QDate(2026, 11, 2), QTime(8, 0)).addSecs(++start);
        Katalogoeffnung::Ergebnis e;
        Katalogoeffnung::oeffnen(gross, grosserKatalog, jetzt, {}, e);
        if (!e.offen || e.befund != QLatin1String("ok") || (mitJournal && e.begleitdateien.ordner.isEmpty()))
            fehler = QStringLiteral("Start %1 hat den Katalog nicht heil geöffnet: %2").arg(start).arg(e.fehler);
        e.datenbank.reset();
        Nebenverbindung pruefen(grosserKatalog, QStringLiteral("pruefen"));
        QSqlQuery q(pruefen.db());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM medienobjekt WHERE titel = 'geschnitten'")) || !q.next()
            || q.value(0).toInt() != 0)
            fehler = QStringLiteral("Start %1: der abgebrochene Schreibvorgang blieb stehen").arg(start);
    };
    const auto zuruecklegen = [&] {
        QFile::remove(grosserKatalog + QStringLiteral("-journal"));
        const bool gelegt = mitJournal ? hinlegen(geschnitten, grosserKatalog)
                                                 && hinlegen(geschnitten + QStringLiteral("-journal"),
                                                             grosserKatalog + QStringLiteral("-journal"))
                                       : hinlegen(vorlage, grosserKatalog);
        if (!gelegt)
            fehler = QStringLiteral("der Katalog ließ sich nicht zurücklegen");
    };
    // Alternated, so that the machine's load falls on both alike.
    std::vector<double> ohneZeiten;
    std::vector<double> mitZeiten;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        for (const bool journal : {false, true}) {
            mitJournal = journal;
            zuruecklegen();
            const Messung einzeln = messen(grossStarten, 1);
            (journal ? mitZeiten : ohneZeiten).push_back(einzeln.kleinste);
        }
    }
    if (!fehler.isEmpty())
        messungVerwerfen("grosser Katalog", fehler);
    const Messung grossOhne = auswerten(ohneZeiten);
    const Messung grossMit = auswerten(mitZeiten);

    ausgeben("Start ohne Begleitdatei", schlicht, 34, 1);
    ausgeben("Start mit 1 GB duenner -wal", duenn, 34, 1,
             QStringLiteral(", Unterschied Median %1 ms").arg(duenn.median - schlicht.median, 0, 'f', 1));
    ausgeben("Start mit leerer -wal", leeresLog, 34, 1,
             QStringLiteral(", Unterschied Median %1 ms").arg(leeresLog.median - schlicht.median, 0, 'f', 1));
    medianAusgeben("Grosser Katalog ohne Journal", grossOhne, 34, 1);
    medianAusgeben("Grosser Katalog mit heissem Journal", grossMit, 34, 1,
                   QStringLiteral(", das %1-fache").arg(grossMit.median / grossOhne.median, 0, 'f', 2));
    return 0;
}
