// Times the migration pass: on an up-to-date database of a large congregation,
// where it runs on every start and should only probe, and once on a file of
// the oldest layout, where it rebuilds the media table several times.
#include "benchhilfe.h"
#include "bibelfuellung.h"
#include "database/database.h"
#include "support/altdatenbank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Writes through a side connection with plain SQL. The book gets id 1 by hand because every song
// row names liederbuch_id 1. Returns false at the first song that cannot be inserted.
bool liederSchreiben(const QString& pfad, int anzahl)
{
    Nebenverbindung v(pfad, QStringLiteral("lieder"));
    if (!v.offen())
        return false;
    {
        // The inner block ends the query before abschliessen() runs, since Qt wants no query to
        // outlive its connection.
        QSqlQuery q(v.db());
        q.exec(QStringLiteral("INSERT INTO liederbuch (id, titel) VALUES (1, 'Gesangbuch')"));
        q.prepare(QStringLiteral("INSERT INTO lied (liederbuch_id, nummer, titel, reihenfolge_index, kategorie) "
                                 "VALUES (1, ?, ?, ?, ?)"));
        for (int i = 0; i < anzahl; ++i) {
            // Values bind by position, so these calls must keep the order of the placeholders: i =
            // 0 gives number 1, "Lied 1", index 0 and, as 0 % 3 is 0, "Advent".
            q.addBindValue(i + 1);
            q.addBindValue(QStringLiteral("Lied %1").arg(i + 1));
            q.addBindValue(i);
            q.addBindValue(i % 3 ? QStringLiteral("Lob") : QStringLiteral("Advent"));
            if (!q.exec())
                return false;
        }
    }
    return v.abschliessen();
}

// Uses raw SQL because opening the file through Database would already bring it up to date and
// leave nothing to time.
bool altFuellen(const QString& pfad, int medien, int eintraege)
{
    Nebenverbindung v(pfad, QStringLiteral("alt"));
    if (!v.offen())
        return false;
    {
        QSqlQuery q(v.db());
        q.prepare(QStringLiteral("INSERT INTO medienobjekt (dateipfad, medientyp, titel) VALUES (?, 'standbild', ?)"));
        for (int i = 0; i < medien; ++i) {
            q.addBindValue(QStringLiteral("/m/%1.png").arg(i));
            q.addBindValue(QStringLiteral("Bild %1").arg(i));
            if (!q.exec())
                return false;
        }
        QSqlQuery p(v.db());
        p.exec(QStringLiteral("INSERT INTO playlist (id, name) VALUES (1, 'Alle')"));
        p.prepare(QStringLiteral("INSERT INTO playlist_eintrag (playlist_id, medienobjekt_id, position) VALUES (1, ?, ?)"));
        for (int i = 0; i < eintraege; ++i) {
            // The media rows were inserted without ids, so this counts on a fresh table numbering
            // them from 1. With 50,000 media and 30,000 entries the ids run from 1 to 30,000
            // without wrapping; medien must not be 0 here.
            p.addBindValue(i % medien + 1);
            p.addBindValue(i);
            if (!p.exec())
                return false;
        }
    }
    return v.abschliessen();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    const QString aktuell = QDir(ordner.path()).filePath(QStringLiteral("aktuell.db"));
    {
        // Creates the current layout, then ends this Database with the block before the side
        // connections fill the file.
        Database db(aktuell);
        if (!datenbankOeffnen(db))
            return 1;
    }
    Katalog katalog;
    katalog.objekte = 50000;
    katalog.bildordner = ordner.path();
    katalog.schlagwort = [](int i) { return QStringLiteral("Schlagwort %1").arg(i); };
    katalog.objekt = [](int i) {
        return Objektzeile{QStringLiteral("/medien/%1.png").arg(i), QStringLiteral("Objekt %1").arg(i), {}, {}};
    };
    bool ausDatei = false;
    const auto englisch = englischeBenchstruktur(&ausDatei);
    {
        Nebenverbindung v(aktuell, QStringLiteral("bibeln"));
        if (!v.offen() || !bibelnSchreiben(v.db(), 10, englisch) || !v.abschliessen())
            return 1;
    }
    if (katalogFuellen(aktuell, katalog) < 0 || !liederSchreiben(aktuell, 20000))
        return 1;
    Database db(aktuell);
    if (!datenbankOeffnen(db))
        return 1;
    ausgeben("Durchlauf auf aktuellem Stand (Ziel < 100 ms)", messen([&] { db.migrationenAnwenden(); }, 20), 48, 2);

    const QString vorlage = QDir(ordner.path()).filePath(QStringLiteral("aelteste.db"));
    const QString arbeit = QDir(ordner.path()).filePath(QStringLiteral("arbeit.db"));
    if (!AltDatenbank::aeltesteAnlegen(vorlage) || !altFuellen(vorlage, 50000, 30000))
        return 1;
    // QFile::copy does not overwrite an existing file, so the used copy has to go first.
    auto kopieren = [&] {
        QFile::remove(arbeit);
        QFile::copy(vorlage, arbeit);
    };
    // messen() calls kopieren after a run, so the first run needs its copy made here.
    kopieren();
    bool ok = true;
    const Messung einmal = messen(
            [&] {
                // Ends with the lambda, so the file is released before kopieren replaces it.
                Database alt(arbeit);
                // oeffnen() stands first so that it still runs after an earlier failure; one
                // failed run keeps ok false to the end.
                ok = alt.oeffnen() && ok;
            },
            3, kopieren);
    ausgeben("Erste Oeffnung der aeltesten Datei (Ziel < 5000 ms)", einmal, 48, 0, ok ? QString() : QStringLiteral(", FEHLER"));
    return ok ? 0 : 1;
}
