// Reading stored translations: the lists of the Bible tab in stored and in
// display numbering, and the full-text search over verse texts.
#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/versvolltext.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The placeholders :werk and :bnr have to appear in the statement already prepared on q, because
// preparing drops earlier bindings. Callers add further values, such as :knr, after this call.
void buchBinden(QSqlQuery& q, int werkId, int standardBuchnummer)
{
    q.bindValue(QStringLiteral(":werk"), werkId);
    q.bindValue(QStringLiteral(":bnr"), standardBuchnummer);
}

// Runs the bound query and collects its first column, in the order the statement gives. An empty
// list comes back both for no rows and for a failed query, so a caller who needs the difference
// has to look at fehler.
QList<int> zahlenLesen(QSqlQuery& q, QString* fehler)
{
    QList<int> zahlen;
    if (!ausfuehren(q, fehler))
        return zahlen;
    while (q.next())
        zahlen.append(q.value(0).toInt());
    return zahlen;
}

} // namespace

// Translations come in the order of their import date. A NULL abbreviation or language turns into
// an empty string through toString(), which is how BibeltextWerkInfo marks "none".
QList<BibeltextWerkInfo> Database::bibeltextWerkeLaden(QString* fehler)
{
    QList<BibeltextWerkInfo> werke;
    QSqlQuery q(db);
    // Forward-only has to be set before the query runs. It spares Qt from caching rows that are
    // read once, front to back.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, titel, kuerzel, sprache, quelldatei_pfad FROM bibeltext_werk "
                             "ORDER BY importdatum"));
    if (!ausfuehren(q, fehler))
        return werke;
    while (q.next()) {
        BibeltextWerkInfo w;
        w.id = q.value(0).toInt();
        w.titel = q.value(1).toString();
        w.kuerzel = q.value(2).toString();
        w.sprache = q.value(3).toString();
        w.quelldateiPfad = q.value(4).toString();
        werke.append(w);
    }
    return werke;
}

// Sorted by the place in the imported file, not by standard_buchnummer, so a translation with its
// own book order keeps it in the list.
QList<BuchInfo> Database::buecherLaden(int werkId, QString* fehler)
{
    QList<BuchInfo> buecher;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, standard_buchnummer, name, reihenfolge_index FROM buch "
                             "WHERE bibeltext_werk_id = :werk ORDER BY reihenfolge_index"));
    q.bindValue(QStringLiteral(":werk"), werkId);
    if (!ausfuehren(q, fehler))
        return buecher;
    while (q.next()) {
        BuchInfo b;
        b.id = q.value(0).toInt();
        b.standardBuchnummer = q.value(1).toInt();
        b.name = q.value(2).toString();
        b.reihenfolgeIndex = q.value(3).toInt();
        buecher.append(b);
    }
    return buecher;
}

// Reads the chapter rows themselves, so a chapter without verses is listed too.
// anzeigeKapitelnummernLaden goes through the verses and would leave it out.
QList<int> Database::kapitelnummernLaden(int werkId, int standardBuchnummer, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT k.kapitelnummer FROM kapitel k JOIN buch b ON b.id = k.buch_id "
                             "WHERE b.bibeltext_werk_id = :werk AND b.standard_buchnummer = :bnr ORDER BY k.kapitelnummer"));
    buchBinden(q, werkId, standardBuchnummer);
    return zahlenLesen(q, fehler);
}

// Each verse contributes its printed chapter, or its stored one where no other is recorded, and
// DISTINCT folds the repeats. If stored chapter 3 has two verses printed under chapter 2 and the
// rest without an alternative, it yields both 2 and 3.
QList<int> Database::anzeigeKapitelnummernLaden(int werkId, int standardBuchnummer, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT DISTINCT COALESCE(v.alternative_kapitelnummer, k.kapitelnummer) AS anzeige "
                             "FROM vers v JOIN kapitel k ON k.id = v.kapitel_id JOIN buch b ON b.id = k.buch_id "
                             "WHERE b.bibeltext_werk_id = :werk AND b.standard_buchnummer = :bnr ORDER BY anzeige"));
    buchBinden(q, werkId, standardBuchnummer);
    return zahlenLesen(q, fehler);
}

// Looks up the chapter by its stored number; the display numbering plays no part here. An unknown
// chapter gives an empty list without an error.
QList<VersInfo> Database::verseLaden(int werkId, int standardBuchnummer, int kapitelnummer, QString* fehler)
{
    QList<VersInfo> verse;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT v.id, v.versnummer, v.text FROM vers v JOIN kapitel k ON k.id = v.kapitel_id "
                             "JOIN buch b ON b.id = k.buch_id WHERE b.bibeltext_werk_id = :werk "
                             "AND b.standard_buchnummer = :bnr AND k.kapitelnummer = :knr ORDER BY v.versnummer"));
    buchBinden(q, werkId, standardBuchnummer);
    q.bindValue(QStringLiteral(":knr"), kapitelnummer);
    if (!ausfuehren(q, fehler))
        return verse;
    // The braces fill VersInfo by position: id, versnummer, text. Reordering the fields of the
    // struct or the selected columns would mix up the values.
    while (q.next())
        verse.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    return verse;
}

// Selects by the printed chapter, so the verses may come from more than one stored chapter. Each
// entry carries both numberings, which lets a caller get from a displayed verse back to its stored
// place.
QList<AnzeigeVersInfo> Database::anzeigeVerseLaden(int werkId, int standardBuchnummer, int anzeigeKapitel,
                                                   QString* fehler)
{
    QList<AnzeigeVersInfo> verse;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT k.kapitelnummer, v.versnummer, v.alternative_kapitelnummer, "
                             "v.alternative_versnummer, v.text FROM vers v JOIN kapitel k ON k.id = v.kapitel_id "
                             "JOIN buch b ON b.id = k.buch_id WHERE b.bibeltext_werk_id = :werk "
                             "AND b.standard_buchnummer = :bnr "
                             "AND COALESCE(v.alternative_kapitelnummer, k.kapitelnummer) = :anzeigeK "
                             "ORDER BY COALESCE(v.alternative_versnummer, v.versnummer)"));
    buchBinden(q, werkId, standardBuchnummer);
    q.bindValue(QStringLiteral(":anzeigeK"), anzeigeKapitel);
    if (!ausfuehren(q, fehler))
        return verse;
    while (q.next()) {
        AnzeigeVersInfo v;
        v.kapitelnummer = q.value(0).toInt();
        v.versnummer = q.value(1).toInt();
        // NULL has to be tested first, since toInt() would turn it into 0. The two numbers fall
        // back separately: stored 3,5 with only an alternative verse 4 becomes 3,4.
        v.anzeigeKapitelnummer = q.value(2).isNull() ? v.kapitelnummer : q.value(2).toInt();
        v.anzeigeVersnummer = q.value(3).isNull() ? v.versnummer : q.value(3).toInt();
        v.text = q.value(4).toString();
        verse.append(v);
    }
    return verse;
}

// Finds the display chapter in which a stored chapter begins. When its verses are printed under
// chapters 2 and 3, MIN picks 2. The result 0 stands for an unknown chapter, one without verses,
// or a failed query.
int Database::anzeigeKapitelVonKapitel(int werkId, int standardBuchnummer, int kapitelnummer, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT MIN(COALESCE(v.alternative_kapitelnummer, k.kapitelnummer)) "
                             "FROM vers v JOIN kapitel k ON k.id = v.kapitel_id JOIN buch b ON b.id = k.buch_id "
                             "WHERE b.bibeltext_werk_id = :werk AND b.standard_buchnummer = :bnr "
                             "AND k.kapitelnummer = :knr"));
    buchBinden(q, werkId, standardBuchnummer);
    q.bindValue(QStringLiteral(":knr"), kapitelnummer);
    // An aggregate without GROUP BY returns one row even when nothing matches, with NULL in it. So
    // next() alone does not show that the chapter has verses.
    if (!ausfuehren(q, fehler) || !q.next() || q.value(0).isNull())
        return 0;
    return q.value(0).toInt();
}

// Works in three steps: estimate through the index how many verses could match, build one or two
// statements from shared pieces, then run them until the list is full. With alleWerke set, werkId
// is ignored.
QList<VersSucheErgebnis> Database::versVolltextSuchen(int werkId, const QString& suchtext, bool alleWerke,
                                                      QString* fehler)
{
    QList<VersSucheErgebnis> treffer;
    // Blank input ends here; otherwise the pattern would be "%%" and match every verse text.
    const QString begriff = suchtext.trimmed();
    if (begriff.isEmpty())
        return treffer;

    // The user's "%" and "_" stay wildcards; the text is bound, never pasted.
    const QString suchbegriff = QStringLiteral("%%1%").arg(begriff);
    // The order of these columns is what value(0) to value(5) rely on in the loop at the end. All
    // variants share this head, so a new column goes at its end.
    const QString spalten = QStringLiteral("SELECT b.standard_buchnummer, b.name, k.kapitelnummer, v.versnummer, "
                                           "v.text, bw.kuerzel ");
    // Book, chapter and verse come first, so the same verse from several translations stands
    // together, sorted by abbreviation. Each FROM clause below has to use the aliases b, k, v and
    // bw for this to fit.
    const QString ordnung = QStringLiteral(" ORDER BY b.standard_buchnummer, k.kapitelnummer, v.versnummer, bw.kuerzel "
                                           "LIMIT :rest");
    const QString ueberAlles = spalten
        + QStringLiteral("FROM vers v JOIN kapitel k ON v.kapitel_id = k.id JOIN buch b ON k.buch_id = b.id "
                         "JOIN bibeltext_werk bw ON b.bibeltext_werk_id = bw.id WHERE v.text LIKE :suchbegriff ");

    // The full-text index names the verses that can hold the text wherever a
    // run of three characters allows it; LIKE still decides on each. Few
    // candidates are read and sorted at once. A word with many is common, and
    // common words are found in the first book, which is then read on its own
    // through the indexes; the rest follows only when it does not fill the
    // list. The hits and their order are always those of one plain query.
    QString ausdruck =
            tabelleExistiert(QStringLiteral("vers_volltext")) ? Versvolltext::ausdruck(begriff) : QString();
    // Stays false when there is no index expression, which leads to the split search by books.
    bool wenige = false;
    if (!ausdruck.isEmpty()) {
        QSqlQuery zaehlen(db);
        // The inner LIMIT stops one past the threshold, so a common word is not counted to its
        // end. With a threshold of 500, a result of 501 would mean "too many", however many there
        // really are.
        zaehlen.prepare(QStringLiteral("SELECT count(*) FROM (SELECT rowid FROM vers_volltext WHERE vers_volltext "
                                       "MATCH :ausdruck LIMIT :grenze)"));
        zaehlen.bindValue(QStringLiteral(":ausdruck"), ausdruck);
        zaehlen.bindValue(QStringLiteral(":grenze"), Versvolltext::kandidatenGrenze + 1);
        if (zaehlen.exec() && zaehlen.next())
            wenige = zaehlen.value(0).toInt() <= Versvolltext::kandidatenGrenze;
        else
            ausdruck.clear();
    }
    // Begins with AND because it is appended to a WHERE clause that already holds the LIKE
    // condition. If the count failed, ausdruck is empty by now and the search goes on with LIKE
    // alone.
    const QString kandidaten = ausdruck.isEmpty()
            ? QString()
            : QStringLiteral("AND v.id IN (SELECT rowid FROM vers_volltext WHERE vers_volltext MATCH :ausdruck) ");
    const QString imWerk = alleWerke ? QString() : QStringLiteral("AND b.bibeltext_werk_id = :werkId ");

    QList<QSqlQuery> abfragen;
    // Binds what is known now. mitKandidaten has to agree with whether the text contains
    // :ausdruck, just as :werkId is bound exactly when imWerk is not empty. The pattern and the
    // remaining limit follow in the loop.
    const auto vorbereiten = [&](const QString& text, bool mitKandidaten) {
        QSqlQuery q(db);
        q.prepare(text);
        if (!alleWerke)
            q.bindValue(QStringLiteral(":werkId"), werkId);
        if (mitKandidaten)
            q.bindValue(QStringLiteral(":ausdruck"), ausdruck);
        abfragen << q;
    };
    if (wenige) {
        vorbereiten(ueberAlles + kandidaten + imWerk + ordnung, true);
    } else {
        // The joins of the first book are kept in this order, so that SQLite
        // walks the book's chapters through the indexes.
        vorbereiten(spalten
                            + QStringLiteral("FROM bibeltext_werk bw CROSS JOIN buch b ON b.bibeltext_werk_id = bw.id "
                                             "CROSS JOIN kapitel k ON k.buch_id = b.id CROSS JOIN vers v ON v.kapitel_id = k.id "
                                             "WHERE v.text LIKE :suchbegriff AND b.standard_buchnummer = 1 ")
                            + imWerk + ordnung,
                    false);
        // Over all translations the index still spares most verses; within
        // one translation reading its verses costs no more than the
        // candidates of all.
        const bool mitKandidaten = alleWerke && !ausdruck.isEmpty();
        // Book 1 is left out here because the first statement covers it. As the book number leads
        // the sorting, appending these hits after those of book 1 keeps the overall order.
        vorbereiten(ueberAlles + (mitKandidaten ? kandidaten : QString()) + imWerk
                            + QStringLiteral("AND b.standard_buchnummer > 1") + ordnung,
                    mitKandidaten);
    }

    constexpr int hoechstens = 200;
    // The limit shrinks with what is already found: after 150 hits in the first book the second
    // statement may add 50, and after 200 it is not run at all.
    for (QSqlQuery& q : abfragen) {
        if (treffer.size() >= hoechstens)
            break;
        q.setForwardOnly(true);
        q.bindValue(QStringLiteral(":suchbegriff"), suchbegriff);
        q.bindValue(QStringLiteral(":rest"), hoechstens - int(treffer.size()));
        // A failure in the second statement also discards the hits of the first, so a caller does
        // not get a partial list that looks complete.
        if (!ausfuehren(q, fehler))
            return {};
        while (q.next()) {
            VersSucheErgebnis t;
            t.standardBuchnummer = q.value(0).toInt();
            t.buchname = q.value(1).toString();
            t.kapitelnummer = q.value(2).toInt();
            t.versnummer = q.value(3).toInt();
            t.text = q.value(4).toString();
            if (alleWerke)
                t.werkKuerzel = q.value(5).toString();
            treffer.append(t);
        }
    }
    return treffer;
}
