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
#include "benchhilfe.h"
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

    ausgeben("Start ohne Begleitdatei", schlicht, 34, 1);
    ausgeben("Start mit 1 GB duenner -wal", duenn, 34, 1,
             QStringLiteral(", Unterschied Median %1 ms").arg(duenn.median - schlicht.median, 0, 'f', 1));
    ausgeben("Start mit leerer -wal", leeresLog, 34, 1,
             QStringLiteral(", Unterschied Median %1 ms").arg(leeresLog.median - schlicht.median, 0, 'f', 1));
    return 0;
}
