// The full-text index of the verse texts. A word that is rare in the first
// book would otherwise make the search read every verse of every translation;
// the index names the few verses that can hold it.
//
// It is an FTS5 table of trigrams whose content is the verse table itself, so
// no text is stored twice. Triggers on `vers` keep it in step with every
// import, edit and deletion (a deleted translation takes its verses and so its
// index entries along). The index only narrows the candidates: the search
// still tests each one with LIKE, so its hits stay those of LIKE exactly.
// That is also why it keeps no positions (detail=none): it answers which
// verses hold all trigrams of a text, a few more than hold the text itself,
// at a third of the size and about half the time to fill.
//
// An import does not go through the insert trigger: FTS5 writes its pending
// entries out at every statement, so a trigger per verse leaves one small
// segment per verse to be merged, several times the work of filling the
// whole translation with one statement at the end of the import.
#include "database/versvolltext.h"

#include "database/database.h"
#include "database/fehlschlag.h"
#include "database/sqlhilfe.h"
#include "database/transaktion.h"

#include "app/betriebsprotokoll.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <iterator>

namespace {

const QString kategorie = QStringLiteral("Bibeltext");

const char* const anlegen = "CREATE VIRTUAL TABLE vers_volltext USING fts5(text, content='vers', content_rowid='id', "
                            "tokenize='trigram', detail='none')";
const char* const ausloeser[] = {
    "CREATE TRIGGER vers_volltext_neu AFTER INSERT ON vers BEGIN "
    "INSERT INTO vers_volltext(rowid, text) VALUES (new.id, new.text); END",
    "CREATE TRIGGER vers_volltext_weg AFTER DELETE ON vers BEGIN "
    "INSERT INTO vers_volltext(vers_volltext, rowid, text) VALUES ('delete', old.id, old.text); END",
    "CREATE TRIGGER vers_volltext_text AFTER UPDATE OF id, text ON vers BEGIN "
    "INSERT INTO vers_volltext(vers_volltext, rowid, text) VALUES ('delete', old.id, old.text); "
    "INSERT INTO vers_volltext(rowid, text) VALUES (new.id, new.text); END",
};
const char* const ausloeserNamen[] = {"vers_volltext_neu", "vers_volltext_weg", "vers_volltext_text"};

bool ausfuehrenOderMelden(QSqlQuery& q, const QString& anweisung, QString* fehler)
{
    if (q.exec(anweisung))
        return true;
    Fehlschlag::ausAbfrage(fehler, q.lastError(),
                           QStringLiteral("Volltextindex der Bibeltexte: %1").arg(q.lastError().text()));
    return false;
}

bool fuenfVorhanden(QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT sqlite_compileoption_used('ENABLE_FTS5')")) && q.next() && q.value(0).toInt() == 1;
}

} // namespace

QString Versvolltext::ausdruck(const QString& begriff)
{
    // "%" and "_" stand for any text; only the runs between them are known to
    // appear in a hit. The index keeps no positions, so it is asked for every
    // trigram of each run of three characters or more (case folded, so never
    // fewer verses than LIKE finds).
    QStringList teile;
    QList<uint> lauf;
    const auto abschliessen = [&] {
        for (qsizetype i = 0; i + 3 <= lauf.size(); ++i) {
            const QString trigramm = QString::fromUcs4(reinterpret_cast<const char32_t*>(lauf.constData() + i), 3);
            const QString teil = QLatin1Char('"') + QString(trigramm).replace(QLatin1Char('"'), QStringLiteral("\"\""))
                    + QLatin1Char('"');
            if (!teile.contains(teil))
                teile << teil;
        }
        lauf.clear();
    };
    for (const uint c : begriff.toUcs4()) {
        if (c == '%' || c == '_')
            abschliessen();
        else
            lauf << c;
    }
    abschliessen();
    return teile.join(QStringLiteral(" AND "));
}

bool Versvolltext::einzelnAussetzen(QSqlDatabase& db, bool* ausgesetzt, QString* fehler)
{
    *ausgesetzt = false;
    QSqlQuery q(db);
    if (!ausfuehrenOderMelden(q, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND "
                                                "name = 'vers_volltext_neu'"), fehler))
        return false;
    if (!q.next() || q.value(0).toInt() == 0)
        return true;
    q.finish();
    if (!ausfuehrenOderMelden(q, QStringLiteral("DROP TRIGGER vers_volltext_neu"), fehler))
        return false;
    *ausgesetzt = true;
    return true;
}

bool Versvolltext::werkNachtragen(QSqlDatabase& db, int werkId, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO vers_volltext(rowid, text) SELECT v.id, v.text FROM buch b "
                             "JOIN kapitel k ON k.buch_id = b.id JOIN vers v ON v.kapitel_id = k.id "
                             "WHERE b.bibeltext_werk_id = :werk ORDER BY v.id"));
    q.bindValue(QStringLiteral(":werk"), werkId);
    if (!q.exec()) {
        Fehlschlag::ausAbfrage(fehler, q.lastError(),
                               QStringLiteral("Volltextindex der Bibeltexte: %1").arg(q.lastError().text()));
        return false;
    }
    q.finish();
    return ausfuehrenOderMelden(q, QString::fromLatin1(ausloeser[0]), fehler);
}

bool Versvolltext::abgleichen(Database& d, QSqlDatabase& db, QString* fehler)
{
    if (!d.tabelleExistiert(QStringLiteral("vers")))
        return true;
    // An SQLite without FTS5 keeps the plain search; nothing is lost but time.
    if (!fuenfVorhanden(db))
        return true;

    bool neu = !d.tabelleExistiert(QStringLiteral("vers_volltext"));
    // An index made with positions (as first built) is made anew without.
    bool mitPositionen = false;
    if (!neu) {
        QSqlQuery q(db);
        if (!ausfuehrenOderMelden(q, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'vers_volltext'"), fehler))
            return false;
        mitPositionen = q.next() && !q.value(0).toString().contains(QLatin1String("detail='none'"));
    }
    bool ausloeserFehlen = false;
    if (!neu && !mitPositionen) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name IN "
                                 "('vers_volltext_neu', 'vers_volltext_weg', 'vers_volltext_text')"));
        if (!ausfuehren(q, fehler) || !q.next())
            return false;
        ausloeserFehlen = q.value(0).toInt() != int(std::size(ausloeserNamen));
    }

    // Every verse has one row in the index's size table: a different count or
    // last id means changes went past the triggers (a missing trigger, an
    // older program without them).
    bool abweichend = false;
    qlonglong verse = 0;
    if (!neu && !mitPositionen && !ausloeserFehlen) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT (SELECT count(*) FROM vers), (SELECT count(*) FROM vers_volltext_docsize), "
                                   "(SELECT max(id) FROM vers), (SELECT max(id) FROM vers_volltext_docsize)"))
            || !q.next()) {
            fehlerSetzen(fehler, QStringLiteral("Migration 91 (Volltextindex) fehlgeschlagen: %1").arg(q.lastError().text()));
            return false;
        }
        verse = q.value(0).toLongLong();
        abweichend = verse != q.value(1).toLongLong() || q.value(2) != q.value(3);
        if (!abweichend)
            return true;
    }

    {
        Transaktion t(d, fehler);
        if (!t.aktiv())
            return false;
        QSqlQuery q(db);
        QStringList anweisungen;
        if (mitPositionen)
            anweisungen << QStringLiteral("DROP TABLE vers_volltext");
        if (neu || mitPositionen)
            anweisungen << QString::fromLatin1(anlegen);
        for (const char* name : ausloeserNamen)
            anweisungen << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(name));
        for (const char* anweisung : ausloeser)
            anweisungen << QString::fromLatin1(anweisung);
        anweisungen << QStringLiteral("INSERT INTO vers_volltext(vers_volltext) VALUES ('rebuild')")
                    << QStringLiteral("SELECT count(*) FROM vers");
        for (const QString& anweisung : std::as_const(anweisungen)) {
            if (!q.exec(anweisung)) {
                fehlerSetzen(fehler,
                             QStringLiteral("Migration 91 (Volltextindex) fehlgeschlagen: %1").arg(q.lastError().text()));
                return false;
            }
        }
        verse = q.next() ? q.value(0).toLongLong() : 0;
        q.finish();
        if (!t.commit(fehler))
            return false;
    }
    if (neu && verse == 0)
        return true;
    Betriebsprotokoll::schreiben(
            d.pfad(), kategorie,
            neu ? QStringLiteral("Migration 91: Volltextindex der Bibeltexte für %1 Verse angelegt.").arg(verse)
            : mitPositionen
                    ? QStringLiteral("Migration 91: Volltextindex der Bibeltexte ohne Wortpositionen für %1 Verse neu "
                                     "aufgebaut.")
                              .arg(verse)
                    : QStringLiteral("Migration 91: Volltextindex der Bibeltexte passte nicht zu den Versen und wurde für "
                                     "%1 Verse neu aufgebaut.")
                              .arg(verse));
    return true;
}
