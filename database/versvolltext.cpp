// The full-text index of the verse texts. A word that is rare in the first
// book would otherwise make the search read every verse of every translation;
// the index names the few verses that can hold it.
//
// It is an FTS5 table of trigrams whose content is the verse table itself, so
// no text is stored twice. Triggers on `vers` keep it in step with every
// import, edit and deletion (a deleted translation takes its verses and so its
// index entries along). The index only narrows the candidates: the search
// still tests each one with LIKE, so its hits stay those of LIKE exactly.
#include "database/versvolltext.h"

#include "database/database.h"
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
                            "tokenize='trigram')";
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

bool fuenfVorhanden(QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT sqlite_compileoption_used('ENABLE_FTS5')")) && q.next() && q.value(0).toInt() == 1;
}

} // namespace

QString Versvolltext::ausdruck(const QString& begriff)
{
    // "%" and "_" stand for any text; only the runs between them are known to
    // appear in a hit. The trigram index can name the verses holding a run of
    // three characters or more (case folded, so never fewer than LIKE finds).
    QStringList teile;
    QString lauf;
    const auto abschliessen = [&] {
        if (lauf.toUcs4().size() >= 3)
            teile << QLatin1Char('"') + QString(lauf).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        lauf.clear();
    };
    for (const QChar c : begriff) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_'))
            abschliessen();
        else
            lauf += c;
    }
    abschliessen();
    return teile.join(QStringLiteral(" AND "));
}

bool Versvolltext::abgleichen(Database& d, QSqlDatabase& db, QString* fehler)
{
    if (!d.tabelleExistiert(QStringLiteral("vers")))
        return true;
    // An SQLite without FTS5 keeps the plain search; nothing is lost but time.
    if (!fuenfVorhanden(db))
        return true;

    bool neu = !d.tabelleExistiert(QStringLiteral("vers_volltext"));
    bool ausloeserFehlen = false;
    if (!neu) {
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
    if (!neu && !ausloeserFehlen) {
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
        if (neu)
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
                : QStringLiteral("Migration 91: Volltextindex der Bibeltexte passte nicht zu den Versen und wurde für "
                                 "%1 Verse neu aufgebaut.")
                          .arg(verse));
    return true;
}
