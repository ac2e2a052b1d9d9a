/*
 * Builds the SQL for rebuilding medienobjekt and bibeltext_werk and hands each rebuild to atomar
 * as an ordered list of statements. One table of typed links drives the column definitions and the
 * CHECK constraints of medienobjekt. The column list for copying is read back from the finished
 * CREATE text, so the two cannot drift apart. The rebuild methods first test whether the schema
 * still has the old shape and return true without touching it otherwise, which makes repeated runs
 * harmless.
 */
#include "database/database.h"
#include "database/migrationslauf.h"
#include "app/fehlertext.h"

#include <QSqlError>
#include <QSqlQuery>

// The rebuilds of the migration pass: tables whose constraints SQLite cannot
// change in place are created anew under a temporary name, filled with every
// row and renamed. Each runs in one transaction, so an interruption leaves the
// old table whole.

namespace {

// One typed link: a row whose medientyp equals the given type must have the given column filled,
// and that column points to the id of the given table.
struct Verweis
{
    const char* spalte;
    const char* tabelle;
    // Kept apart from the table name because the two can differ: livequelle_id points to
    // livequelle, but its type is spelled live_quelle.
    const char* medientyp;
};

// The typed links of a media object in their column order.
const Verweis verweise[] = {
        {"versauswahl_id", "versauswahl", "bibeltext"},
        {"liedauswahl_id", "liedauswahl", "liedtext"},
        {"vermeldung_id", "vermeldung", "vermeldung"},
        {"livequelle_id", "livequelle", "live_quelle"},
        {"wettbewerb_id", "wettbewerb", "wettbewerb"},
        {"kalenderereignis_id", "kalenderereignis", "kalenderereignis"},
        {"kalenderauswahl_id", "kalenderauswahl", "kalenderauswahl"},
        {"zeit_id", "zeit", "zeit"},
};

// The order in which the typed links are checked in the table constraints.
const char* const pruefreihenfolge[] = {"bibeltext", "liedtext", "vermeldung", "kalenderereignis",
                                         "kalenderauswahl", "live_quelle", "wettbewerb", "zeit"};

// Already quoted for SQL, so it can go straight into the IN list; further types are appended with
// a leading comma and space.
const char* const grundtypen = "'standbild', 'video', 'audio', 'dokument', 'webinhalt', 'text', 'bibeltext', "
                               "'live_quelle', 'liedtext'";

// Puts the CREATE text together from fixed columns, the requested links and the extra columns in
// schluss. Link columns follow the order of verweise, not that of verweisSpalten. The result
// carries the temporary name medienobjekt_neu, so the caller has to copy, drop and rename
// afterwards.
QString anlegen(const QString& typen, const QStringList& verweisSpalten, const QStringList& schluss)
{
    QStringList spalten{QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT"), QStringLiteral("dateipfad TEXT"),
                        QStringLiteral("medientyp TEXT NOT NULL CHECK (medientyp IN (%1))").arg(typen),
                        QStringLiteral("titel TEXT NOT NULL"), QStringLiteral("dauer_sekunden REAL"),
                        QStringLiteral("breite_px INTEGER"), QStringLiteral("hoehe_px INTEGER"),
                        QStringLiteral("dateigroesse_bytes INTEGER"), QStringLiteral("thumbnail_pfad TEXT")};
    // Collected separately because SQLite accepts table constraints only after the last column
    // definition; they are appended at the very end.
    QStringList pruefungen;
    for (const Verweis& v : verweise) {
        if (!verweisSpalten.contains(QLatin1String(v.spalte)))
            continue;
        // CASCADE removes the media object together with the row it links to, whereas ordner_id
        // uses SET NULL and keeps the object when its folder goes.
        spalten << QStringLiteral("%1 INTEGER REFERENCES %2(id) ON DELETE CASCADE")
                           .arg(QLatin1String(v.spalte), QLatin1String(v.tabelle));
    }
    // A link without a requested column gets no CHECK, as the constraint would name a missing
    // column. For liedtext the result is CHECK (medientyp <> 'liedtext' OR liedauswahl_id IS NOT
    // NULL).
    for (const char* typ : pruefreihenfolge) {
        for (const Verweis& v : verweise) {
            if (qstrcmp(v.medientyp, typ) == 0 && verweisSpalten.contains(QLatin1String(v.spalte)))
                pruefungen << QStringLiteral("CHECK (medientyp <> '%1' OR %2 IS NOT NULL)")
                                      .arg(QLatin1String(v.medientyp), QLatin1String(v.spalte));
        }
    }
    spalten << QStringLiteral("konvertierte_datei_pfad TEXT")
            << QStringLiteral("dokument_seitenanzahl INTEGER NOT NULL DEFAULT 1")
            << QStringLiteral("importdatum TEXT NOT NULL DEFAULT (datetime('now'))") << schluss << pruefungen;
    return QStringLiteral("CREATE TABLE medienobjekt_neu (%1)").arg(spalten.join(QStringLiteral(", ")));
}

// The column names of a CREATE TABLE text made by `anlegen`, in order.
QStringList spaltennamen(const QString& anlegenText)
{
    const int auf = anlegenText.indexOf(QLatin1Char('('));
    QStringList namen;
    // The type list is cut at its commas too: "medientyp TEXT NOT NULL CHECK (medientyp IN
    // ('standbild'" yields medientyp, and the following piece 'video' is skipped for its quote.
    // Column definitions must therefore contain no other comma followed by a space, or false names
    // appear.
    for (const QString& teil : anlegenText.mid(auf + 1).split(QStringLiteral(", ")))
        if (!teil.startsWith(QLatin1String("CHECK")) && !teil.startsWith(QLatin1Char('\'')))
            namen << teil.section(QLatin1Char(' '), 0, 0);
    return namen;
}

// Names the columns on both sides, so the old table may hold them in another order. Copying id as
// well keeps references from other tables valid. Every listed column must exist in both tables.
QString kopieren(const QStringList& spalten)
{
    const QString liste = spalten.join(QStringLiteral(", "));
    return QStringLiteral("INSERT INTO medienobjekt_neu (%1) SELECT %1 FROM medienobjekt").arg(liste);
}

} // namespace

QString medienobjektNeuAnlegen(bool mitZeit)
{
    QStringList verweisSpalten;
    for (const Verweis& v : verweise)
        verweisSpalten << QLatin1String(v.spalte);
    QString typen = QString::fromLatin1(grundtypen)
            + QStringLiteral(", 'vermeldung', 'kalenderereignis', 'kalenderauswahl', 'wettbewerb'");
    if (mitZeit)
        typen += QStringLiteral(", 'zeit'");
    else
        verweisSpalten.removeAll(QStringLiteral("zeit_id"));
    return anlegen(typen, verweisSpalten,
                   {QStringLiteral("ordner_id INTEGER REFERENCES medienordner(id) ON DELETE SET NULL"),
                    QStringLiteral("playlist_temporaer INTEGER NOT NULL DEFAULT 0"),
                    QStringLiteral("pruefung_ignorieren INTEGER NOT NULL DEFAULT 0")});
}

// Each form adds to the one before: Liedtext, then any other name as the vermeldung step, then
// Kalender, then Ordner. The copy expects all columns of the form except the new one in the old
// table, so the steps must run in this order.
bool Migrationslauf::medienobjektNeubauBenannt(const QString& form)
{
    QStringList verweisSpalten{QStringLiteral("versauswahl_id"), QStringLiteral("liedauswahl_id")};
    QString typen = QString::fromLatin1(grundtypen);
    QStringList schluss;
    // Ends up as the one column this form introduces; its presence means the step has already been
    // done.
    QString neu = QStringLiteral("liedauswahl_id");
    if (form != QLatin1String("Liedtext")) {
        verweisSpalten << QStringLiteral("vermeldung_id");
        typen += QStringLiteral(", 'vermeldung'");
        neu = QStringLiteral("vermeldung_id");
    }
    if (form == QLatin1String("Kalender") || form == QLatin1String("Ordner")) {
        verweisSpalten << QStringLiteral("kalenderereignis_id");
        typen += QStringLiteral(", 'kalenderereignis'");
        neu = QStringLiteral("kalenderereignis_id");
    }
    if (form == QLatin1String("Ordner")) {
        schluss << QStringLiteral("ordner_id INTEGER REFERENCES medienordner(id) ON DELETE SET NULL");
        neu = QStringLiteral("ordner_id");
    }
    if (!spalteFehlt(QStringLiteral("medienobjekt"), neu))
        return true;
    const QString neuAnlegen = anlegen(typen, verweisSpalten, schluss);
    QStringList kopiert = spaltennamen(neuAnlegen);
    // The old table lacks this column, so selecting it would fail. Copied rows get NULL there.
    kopiert.removeAll(neu);
    // The index belongs to the step: a failing index undoes the rebuild.
    return atomar({neuAnlegen, kopieren(kopiert), QStringLiteral("DROP TABLE medienobjekt"),
                   QStringLiteral("ALTER TABLE medienobjekt_neu RENAME TO medienobjekt"),
                   QStringLiteral("CREATE INDEX idx_medienobjekt_medientyp ON medienobjekt(medientyp)")},
                  QStringLiteral("Migration (medienobjekt-Rebuild fuer %1) fehlgeschlagen: %2").arg(form, QStringLiteral("%1")),
                  true, QString(), false);
}

// Lifts the NOT NULL from sprache. Here the old table is moved aside and the new one takes the
// final name at once. Afterwards sprache is nullable, so the next call stops at the check.
bool Migrationslauf::bibeltextWerkNeubau()
{
    if (!d.tabelleExistiert(QStringLiteral("bibeltext_werk"))
        || !d.spalteIstNotNull(QStringLiteral("bibeltext_werk"), QStringLiteral("sprache")))
        return true;
    return atomar({QStringLiteral("ALTER TABLE bibeltext_werk RENAME TO bibeltext_werk_alt_migration"),
                   QStringLiteral("CREATE TABLE bibeltext_werk (id INTEGER PRIMARY KEY AUTOINCREMENT, titel TEXT NOT NULL, "
                                  "sprache TEXT, quelldatei_pfad TEXT NOT NULL, rechteinfo TEXT, "
                                  "importdatum TEXT NOT NULL DEFAULT (datetime('now')))"),
                   QStringLiteral("INSERT INTO bibeltext_werk (id, titel, sprache, quelldatei_pfad, rechteinfo, importdatum) "
                                  "SELECT id, titel, sprache, quelldatei_pfad, rechteinfo, importdatum FROM "
                                  "bibeltext_werk_alt_migration"),
                   QStringLiteral("DROP TABLE bibeltext_werk_alt_migration")},
                  QStringLiteral("Migration (bibeltext_werk.sprache) fehlgeschlagen: %1"), true);
}

bool Migrationslauf::medienobjektNeubauFuerZeit()
{
    if (!spalteFehlt(QStringLiteral("medienobjekt"), QStringLiteral("zeit_id")))
        return true;
    const QString neuAnlegen = medienobjektNeuAnlegen(true);
    const QStringList bekannt = spaltennamen(neuAnlegen);
    QStringList vorhanden;
    {
        // The inner block destroys the query before the rebuild starts, since a statement still
        // reading can make SQLite refuse DROP TABLE. Field 1 of table_info is the column name.
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("PRAGMA table_info(medienobjekt)")))
            while (q.next())
                vorhanden << q.value(1).toString();
    }
    // A column the rebuild does not know would be lost: refuse before any change.
    for (const QString& spalte : vorhanden) {
        if (!bekannt.contains(spalte)) {
            fehlerSetzen(fehler,
                         QStringLiteral("Migration 71 abgebrochen: Die Tabelle medienobjekt hat die Spalte \"%1\", die "
                                        "der Neubau nicht kennt. Es wurde NICHTS geändert - sonst wären die Daten "
                                        "dieser Spalte verloren.")
                                 .arg(spalte));
            return false;
        }
    }
    // Only columns present on both sides are copied. Known ones missing from the old table,
    // zeit_id among them, take their default or NULL.
    QStringList getragen;
    for (const QString& spalte : bekannt)
        if (vorhanden.contains(spalte))
            getragen << spalte;
    // Dropping the old table also drops its index, hence the separate CREATE INDEX.
    return atomar({neuAnlegen, kopieren(getragen), QStringLiteral("DROP TABLE medienobjekt"),
                   QStringLiteral("ALTER TABLE medienobjekt_neu RENAME TO medienobjekt")},
                  QStringLiteral("Migration 71 (medienobjekt-Neubau) fehlgeschlagen: %1"), true,
                  QStringLiteral("CREATE INDEX IF NOT EXISTS idx_medienobjekt_medientyp ON medienobjekt(medientyp)"));
}
