// The page reader under the rescue of a damaged catalogue: the bytes lie as
// the catalogue file, and everything the rescue reads of it page by page
// runs over them: the schema rows found on its pages, the leaves of each
// table found from its root and beneath broken pages, their row ids and
// rows, the check of a root, and the copy of its whole pages. Looping
// chains and trees, cut files and huge cell counts must end soon, with
// memory bounded by the file, and keep the reader's promises.
#include "fuzz/ziele.h"

#include "database/schemaseiten.h"
#include "database/seitendatei.h"
#include "database/tabellenblaetter.h"
#include "fuzz/zielordner.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Fuzzziele {

namespace {

Zielordner zielordner;

// The columns a table's statement names, roughly: enough to tell tables
// apart as the rescue does by the copy's schema.
int spaltenVon(const QString& sql)
{
    return int(sql.count(QLatin1Char(','))) + 1;
}

void tabelleLesen(const Tabellenblaetter& karte, const QString& name, qint64 dateiBytes)
{
    const QList<qint64> ids = karte.ids(name);
    pruefen(std::is_sorted(ids.cbegin(), ids.cend())
                    && std::adjacent_find(ids.cbegin(), ids.cend()) == ids.cend(),
            "Zeilennummern nicht aufsteigend oder doppelt");
    karte.zeilen(name, [&](qint64 id, const QList<QVariant>& felder) {
        pruefen(std::binary_search(ids.cbegin(), ids.cend(), id), "Zeile auf keinem Blatt der Tabelle");
        qint64 bytes = 0;
        for (const QVariant& f : felder)
            bytes += f.typeId() == QMetaType::QString ? f.toString().toUtf8().size() : f.toByteArray().size();
        pruefen(bytes <= dateiBytes, "Satz größer als die Datei");
        return true;
    });
}

} // namespace

int katalogseiten(const uint8_t* daten, size_t groesse)
{
    const QString pfad = QDir(zielordner.pfad()).filePath(QStringLiteral("katalog.sqlite3"));
    {
        QFile f(pfad);
        pruefen(f.open(QIODevice::WriteOnly | QIODevice::Truncate)
                        && f.write(reinterpret_cast<const char*>(daten), qint64(groesse)) == qint64(groesse),
                "Katalog nicht schreibbar");
    }
    const QByteArray kopf = Schemaseiten::kopf(pfad);
    const int seitengroesse = kopf.isEmpty() ? 512 : Schemaseiten::seitengroesse(kopf);
    const int reserviert = Schemaseiten::reserviert(kopf);
    const qint64 dateiBytes = qint64(groesse);

    QList<Tabellenblaetter::Tabelle> tabellen;
    QSet<QString> namen;
    for (const Schemaseiten::Eintrag& e : Schemaseiten::finden(pfad, seitengroesse, reserviert)) {
        pruefen(e.wurzel >= 2 && !e.name.isEmpty(), "Schemazeile ohne Wurzel oder Namen");
        if (namen.contains(e.name))
            continue;
        namen.insert(e.name);
        tabellen << Tabellenblaetter::Tabelle{e.name, e.wurzel, spaltenVon(e.sql)};
    }
    // A table the file lost its root of: only its orphan leaves.
    if (!namen.contains(QStringLiteral("verloren")))
        tabellen << Tabellenblaetter::Tabelle{QStringLiteral("verloren"), 0, 4};

    const Tabellenblaetter karte(pfad, seitengroesse, reserviert, tabellen);
    QSet<qint64> vergeben;
    for (const Tabellenblaetter::Tabelle& t : std::as_const(tabellen)) {
        for (qint64 blatt : karte.blaetter(t.name)) {
            pruefen(blatt >= 1 && blatt <= dateiBytes / qMax(1, seitengroesse), "Blatt außerhalb der Datei");
            pruefen(!vergeben.contains(blatt), "Blatt zweimal vergeben");
            vergeben.insert(blatt);
        }
        tabelleLesen(karte, t.name, dateiBytes);
        if (t.wurzel >= 2)
            Tabellenblaetter::wurzelPasst(pfad, seitengroesse, reserviert, t.wurzel, t.spalten);
    }

    const QString kopie = QDir(zielordner.pfad()).filePath(QStringLiteral("kopie.sqlite3"));
    QString fehler;
    pruefen(Seitendatei::kopieren(pfad, kopie, &fehler, seitengroesse), "Kopie nicht schreibbar");
    pruefen(QFileInfo(kopie).size() % qMax(1, seitengroesse) == 0, "Kopie mit angeschnittener Seite");
    return 0;
}

void katalogseitenAufraeumen()
{
    zielordner.entfernen();
}

} // namespace Fuzzziele
