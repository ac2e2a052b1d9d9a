// Repairs of Bible data written by earlier versions, run by the migration
// pass at start-up. Each reports what it changed to the operations log and
// finds nothing to do once its work is done.
#include "database/database.h"
#include "database/sqlhilfe.h"

#include "app/betriebsprotokoll.h"
#include "bible/versifikation.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kategorie = QStringLiteral("Bibeltext");

// The chapters of one book in a translation's structure.
QList<Kapitelumfang> buchStruktur(const QList<Kapitelumfang>& struktur, int buch)
{
    // Keeps the order of the structure and returns an empty list if the translation does not
    // contain the book.
    QList<Kapitelumfang> teil;
    for (const Kapitelumfang& k : struktur) {
        if (k.buch == buch)
            teil.append(k);
    }
    return teil;
}

} // namespace

// Looks for verse selections that have coordinates but no translation, reads the lost abbreviation
// from the media title and parks it. It then offers the parked entries to every translation
// present. Selections without a recognisable abbreviation are only counted.
bool Database::altfaelleParken(QString* fehler)
{
    // A database without these tables or this column cannot hold such cases, so this counts as
    // success and the migration goes on.
    if (!tabelleExistiert(QStringLiteral("versauswahl")) || !tabelleExistiert(QStringLiteral("versauswahl_werk"))
        || !tabelleExistiert(QStringLiteral("versauswahl_koordinate"))
        || !spalteExistiert(QStringLiteral("medienobjekt"), QStringLiteral("versauswahl_id")))
        return true;

    // Before parking existed, a deleted translation took its links along; the
    // media title often still starts with the lost abbreviation.
    QList<std::pair<int, QString>> auswahlen;
    {
        // The inner block destroys the reading query before the inserts below begin.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral(
                "SELECT DISTINCT v.id, m.titel FROM versauswahl v JOIN medienobjekt m ON m.versauswahl_id = v.id "
                "WHERE EXISTS (SELECT 1 FROM versauswahl_koordinate k WHERE k.versauswahl_id = v.id) "
                "AND NOT EXISTS (SELECT 1 FROM versauswahl_werk w WHERE w.versauswahl_id = v.id) ORDER BY v.id"))) {
            fehlerSetzen(fehler, QStringLiteral("Migration 78 (Altfaelle) fehlgeschlagen: %1").arg(q.lastError().text()));
            return false;
        }
        while (q.next()) {
            const int id = q.value(0).toInt();
            // DISTINCT works on the pair of id and title, so a selection used by media with
            // different titles comes back several times. ORDER BY puts those rows next to each
            // other and only the first is kept: (7, A), (7, B), (8, C) becomes (7, A), (8, C).
            // Without the sorting, comparing with the last entry would not be enough.
            if (auswahlen.isEmpty() || auswahlen.last().first != id)
                auswahlen.append({id, q.value(1).toString()});
        }
    }

    // Accepts up to 16 characters without comma or blank, followed by a comma and a blank: "ABC,
    // Joh 3,16" yields "ABC". A plain "Joh 3,16" does not match, because a blank follows "Joh"
    // where the comma would have to be.
    static const QRegularExpression kuerzelImTitel(QStringLiteral("^\\s*([^,\\s]{1,16}),\\s"));
    int geparkt = 0;
    int ohneKuerzel = 0;
    QSqlQuery parken(db);
    parken.prepare(QStringLiteral("INSERT INTO bibeltext_werk_geparkt (art, versauswahl_id, reihenfolge, werk_kuerzel) "
                                  "VALUES ('versauswahl', :va, 0, :k)"));
    for (const auto& [id, titel] : std::as_const(auswahlen)) {
        const QRegularExpressionMatch treffer = kuerzelImTitel.match(titel);
        if (!treffer.hasMatch()) {
            // A title without an abbreviation is not an error. The selection stays as it is and
            // appears only in the log's count.
            ++ohneKuerzel;
            continue;
        }
        parken.bindValue(QStringLiteral(":va"), id);
        parken.bindValue(QStringLiteral(":k"), treffer.captured(1));
        if (!parken.exec()) {
            fehlerSetzen(fehler,
                         QStringLiteral("Migration 78 (Altfall parken) fehlgeschlagen: %1").arg(parken.lastError().text()));
            return false;
        }
        ++geparkt;
    }

    int wiederverbunden = 0;
    // Reconnecting is attempted only if this run parked something. If the list of translations
    // cannot be read, it stays empty and the entries simply remain parked.
    if (geparkt > 0) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        QList<int> werke;
        if (q.exec(QStringLiteral("SELECT id FROM bibeltext_werk ORDER BY id"))) {
            while (q.next())
                werke.append(q.value(0).toInt());
        }
        for (const int werk : std::as_const(werke))
            wiederverbunden += geparkteWerkbezuegeWiederverbinden(werk, KuerzelHerkunft::Importvorschlag);
    }

    // Nothing is logged when nothing was found. With 4 parked, 3 reconnected and 1 without an
    // abbreviation, the line reports 5 found, 3 reconnected, 1 waiting and 1 orphaned.
    if (geparkt + ohneKuerzel > 0)
        Betriebsprotokoll::schreiben(
            pfad(), kategorie,
            QStringLiteral("Migration 78: %1 verwaiste Bibeltext-Einträge gefunden. %2 über das Kürzel im Titel wieder "
                           "verbunden, %3 warten geparkt auf den Neuimport ihrer Übersetzung, %4 ohne erkennbares "
                           "Kürzel bleiben verwaist.")
                .arg(QString::number(geparkt + ohneKuerzel), QString::number(wiederverbunden),
                     QString::number(geparkt - wiederverbunden), QString::number(ohneKuerzel)));
    return true;
}

// Works in two steps whose order matters: outdated redirections go first, then the locks are
// recalculated from the redirections that remain. The other way round, locks would be lifted on
// the strength of redirections that are about to be deleted.
bool Database::konkordanzUndSperrenAbgleichen(QString* fehler)
{
    if (!tabelleExistiert(QStringLiteral("vers_konkordanz")) || !tabelleExistiert(QStringLiteral("bibeltext_sperrkapitel")))
        return true;

    // Collects all pairs before returning, so no query is still reading the tables when the loops
    // below change them. On failure it fills the caller's message with the database error.
    const auto paareLesen = [&](const QString& sql, const QString& meldung, QList<std::pair<int, int>>& paare) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            fehlerSetzen(fehler, meldung.arg(q.lastError().text()));
            return false;
        }
        while (q.next())
            paare.append({q.value(0).toInt(), q.value(1).toInt()});
        return true;
    };

    QStringList zeilen;

    // A renumbered book keeps its former numbering beside the verses and so
    // needs no redirection any more; the Psalms keep theirs, as their display
    // numbers come from the file itself.
    QList<std::pair<int, int>> veraltet;
    // A single verse with a former chapter number is enough to mark its book as renumbered. The
    // joins produce many rows for each book, which DISTINCT reduces to one pair of translation and
    // book.
    if (!paareLesen(QStringLiteral("SELECT DISTINCT kk.bibeltext_werk_id, kk.standard_buchnummer FROM vers_konkordanz kk "
                                   "JOIN buch b ON b.bibeltext_werk_id = kk.bibeltext_werk_id "
                                   "AND b.standard_buchnummer = kk.standard_buchnummer "
                                   "JOIN kapitel k ON k.buch_id = b.id JOIN vers v ON v.kapitel_id = k.id "
                                   "WHERE kk.standard_buchnummer <> 19 AND v.alternative_kapitelnummer IS NOT NULL"),
                    QStringLiteral("Migration 80 (lesen) fehlgeschlagen: %1"), veraltet))
        return false;
    for (const auto& [werk, buch] : std::as_const(veraltet)) {
        QString grund;
        // The reason is collected separately so that it can be reported together with the name of
        // the migration step.
        if (!konkordanzEntfernen(werk, buch, &grund)) {
            fehlerSetzen(fehler, QStringLiteral("Migration 80 (Konkordanz) fehlgeschlagen: %1").arg(grund));
            return false;
        }
        zeilen << QStringLiteral("Werk %1, Buch %2: Umleitung entfernt – das Buch steht nach der Umrechnung schon auf "
                                 "der Standardzählung")
                      .arg(QString::number(werk), QString::number(buch));
    }

    // Checked redirections take precedence over a lock of the same chapter.
    QList<std::pair<int, int>> gesperrt;
    // A redirection meets a lock if the locked chapter is either its source or its target. One
    // such chapter is enough to have the locks of the whole book recalculated.
    if (!paareLesen(QStringLiteral("SELECT DISTINCT s.bibeltext_werk_id, s.standard_buchnummer FROM bibeltext_sperrkapitel s "
                                   "JOIN vers_konkordanz kk ON kk.bibeltext_werk_id = s.bibeltext_werk_id "
                                   "AND kk.standard_buchnummer = s.standard_buchnummer "
                                   "AND (kk.standard_kapitelnummer = s.kapitelnummer OR kk.ziel_kapitelnummer = s.kapitelnummer)"),
                    QStringLiteral("Migration 80 (Sperren lesen) fehlgeschlagen: %1"), gesperrt))
        return false;
    for (const auto& [werk, buch] : std::as_const(gesperrt)) {
        const QList<Kapitelumfang> kapitel = buchStruktur(bibeltextStrukturLaden(werk), buch);
        // A book that follows the standard numbering needs no locks, so the list stays empty and
        // the delete below removes the old ones for good.
        QList<Kapitelsperre> neu;
        if (!Versifikation::standardgezaehlt(kapitel))
            neu = Versifikation::sperrkapitel(kapitel, konkordanzKapitel(werk).value(buch));
        // The old locks are deleted before the new ones are written; otherwise chapters that are
        // no longer in the new list would stay locked.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM bibeltext_sperrkapitel WHERE bibeltext_werk_id = :w AND standard_buchnummer = :b"));
        q.bindValue(QStringLiteral(":w"), werk);
        q.bindValue(QStringLiteral(":b"), buch);
        if (!ausfuehren(q, fehler))
            return false;
        for (const Kapitelsperre& s : std::as_const(neu)) {
            if (!sperrkapitelVermerken(werk, buch, s.kapitel, s.befund, fehler))
                return false;
        }
        // The cached entry of this translation was computed from the old locks and must not be
        // used any longer.
        lueckenCache.remove(werk);
        zeilen << QStringLiteral("Werk %1, Buch %2: Sperre neu gerechnet, geprüfte Umleitungen haben Vorrang – jetzt %3 "
                                 "Kapitel gesperrt")
                      .arg(QString::number(werk), QString::number(buch), QString::number(neu.size()));
    }

    // The lines are written only after both steps have gone through. A run that fails earlier
    // returns without logging any of its changes.
    for (const QString& zeile : std::as_const(zeilen))
        Betriebsprotokoll::schreiben(pfad(), kategorie, QStringLiteral("Migration 80: ") + zeile);
    return true;
}

// Replaces locks on whole books with locks on single chapters. The chapter locks are written and
// the book locks deleted in one transaction, so a failure cannot leave a book without either.
bool Database::buchsperrenAufKapitelVerkleinern(QString* fehler)
{
    if (!tabelleExistiert(QStringLiteral("bibeltext_zuordnungsluecke")))
        return true;

    // Grouping by translation means that structure and redirections are loaded once for each
    // translation, not once for each book.
    QMap<int, QList<int>> buecherJeWerk;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT bibeltext_werk_id, standard_buchnummer FROM bibeltext_zuordnungsluecke "
                                   "ORDER BY bibeltext_werk_id, standard_buchnummer"))) {
            fehlerSetzen(fehler, QStringLiteral("Migration 79 (lesen) fehlgeschlagen: %1").arg(q.lastError().text()));
            return false;
        }
        while (q.next())
            buecherJeWerk[q.value(0).toInt()].append(q.value(1).toInt());
    }
    // Once the book locks have been converted the table is empty, and later runs end here without
    // opening a transaction.
    if (buecherJeWerk.isEmpty())
        return true;

    // All books of all translations change together; the log follows the commit.
    if (!transaktionStarten(fehler))
        return false;
    // The error text is read before the rollback, which could otherwise replace it. The result is
    // always false, so callers can return it directly.
    const auto scheitern = [&](const QString& meldung, const QSqlQuery& q) {
        fehlerSetzen(fehler, meldung.arg(q.lastError().text()));
        transaktionZurueckrollen();
        return false;
    };

    QStringList zeilen;
    QSqlQuery schreiben(db);
    schreiben.prepare(QStringLiteral("INSERT OR REPLACE INTO bibeltext_sperrkapitel (bibeltext_werk_id, "
                                     "standard_buchnummer, kapitelnummer, befund) VALUES (:w, :b, :k, :f)"));
    for (auto it = buecherJeWerk.constBegin(); it != buecherJeWerk.constEnd(); ++it) {
        const int werk = it.key();
        const QList<Kapitelumfang> struktur = bibeltextStrukturLaden(werk);
        const QHash<int, QSet<int>> umgeleitet = konkordanzKapitel(werk);
        int geschrieben = 0;
        for (const int buch : it.value()) {
            const QList<Kapitelumfang> kapitel = buchStruktur(struktur, buch);
            // Books without chapters or with standard numbering get no chapter locks. Their book
            // lock still goes, because the delete below covers the whole translation.
            if (kapitel.isEmpty() || Versifikation::standardgezaehlt(kapitel))
                continue;
            QList<Kapitelsperre> sperren = Versifikation::sperrkapitel(kapitel, umgeleitet.value(buch));
            // If the calculation names no chapter and the book has no redirections either, all of
            // its chapters are locked, so the book stays as closed as it was. If it does have
            // redirections, the empty result stands and the lock is lifted.
            if (sperren.isEmpty() && !umgeleitet.contains(buch)) {
                for (const Kapitelumfang& k : kapitel)
                    sperren.append({buch, k.kapitel, QString()});
            }
            for (const Kapitelsperre& s : std::as_const(sperren)) {
                schreiben.bindValue(QStringLiteral(":w"), werk);
                schreiben.bindValue(QStringLiteral(":b"), buch);
                schreiben.bindValue(QStringLiteral(":k"), s.kapitel);
                // The entries of the fallback above carry no finding of their own and get this
                // note, so the table shows where they came from.
                schreiben.bindValue(QStringLiteral(":f"), s.befund.isEmpty()
                                        ? QStringLiteral("aus Buchsperre übernommen (Migration 79)")
                                        : s.befund);
                if (!schreiben.exec())
                    return scheitern(QStringLiteral("Migration 79 (schreiben) fehlgeschlagen: %1"), schreiben);
                ++geschrieben;
            }
        }

        // Runs only after all books of the translation have been handled, because it removes their
        // book locks in one go.
        QSqlQuery loeschen(db);
        loeschen.prepare(QStringLiteral("DELETE FROM bibeltext_zuordnungsluecke WHERE bibeltext_werk_id = :w"));
        loeschen.bindValue(QStringLiteral(":w"), werk);
        if (!loeschen.exec())
            return scheitern(QStringLiteral("Migration 79 (loeschen) fehlgeschlagen: %1"), loeschen);

        QString name;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // NULLIF turns an empty abbreviation into NULL so that COALESCE moves on to the title. The
        // name serves only the log line, so a failed query does not stop the migration; the id
        // takes its place.
        q.prepare(QStringLiteral("SELECT COALESCE(NULLIF(kuerzel, ''), titel) FROM bibeltext_werk WHERE id = :w"));
        q.bindValue(QStringLiteral(":w"), werk);
        if (q.exec() && q.next())
            name = q.value(0).toString();
        if (name.isEmpty())
            name = QString::number(werk);
        // The first number counts all listed books, including those skipped above. Three books of
        // which one was skipped, with 12 chapters written, read as 3 books reduced to 12 chapters.
        zeilen << QStringLiteral("%1: Sperre von %2 Büchern auf %3 Kapitel verkleinert")
                      .arg(name, QString::number(it.value().size()), QString::number(geschrieben));
        lueckenCache.remove(werk);
    }

    // After a failed commit the transaction may still be open, so it is rolled back explicitly
    // before returning.
    if (!transaktionCommiten(fehler)) {
        transaktionZurueckrollen();
        return false;
    }
    for (const QString& zeile : std::as_const(zeilen))
        Betriebsprotokoll::schreiben(pfad(), kategorie, QStringLiteral("Migration 79: ") + zeile);
    return true;
}
