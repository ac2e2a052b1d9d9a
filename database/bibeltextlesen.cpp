// Reading stored translations: the lists of the Bible tab in stored and in
// display numbering, and the full-text search over verse texts.
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

void buchBinden(QSqlQuery& q, int werkId, int standardBuchnummer)
{
    q.bindValue(QStringLiteral(":werk"), werkId);
    q.bindValue(QStringLiteral(":bnr"), standardBuchnummer);
}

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

QList<BibeltextWerkInfo> Database::bibeltextWerkeLaden(QString* fehler)
{
    QList<BibeltextWerkInfo> werke;
    QSqlQuery q(db);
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

QList<int> Database::kapitelnummernLaden(int werkId, int standardBuchnummer, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT k.kapitelnummer FROM kapitel k JOIN buch b ON b.id = k.buch_id "
                             "WHERE b.bibeltext_werk_id = :werk AND b.standard_buchnummer = :bnr ORDER BY k.kapitelnummer"));
    buchBinden(q, werkId, standardBuchnummer);
    return zahlenLesen(q, fehler);
}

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
    while (q.next())
        verse.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    return verse;
}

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
        v.anzeigeKapitelnummer = q.value(2).isNull() ? v.kapitelnummer : q.value(2).toInt();
        v.anzeigeVersnummer = q.value(3).isNull() ? v.versnummer : q.value(3).toInt();
        v.text = q.value(4).toString();
        verse.append(v);
    }
    return verse;
}

QList<VersSucheErgebnis> Database::versVolltextSuchen(int werkId, const QString& suchtext, bool alleWerke,
                                                      QString* fehler)
{
    QList<VersSucheErgebnis> treffer;
    const QString begriff = suchtext.trimmed();
    if (begriff.isEmpty())
        return treffer;

    // The user's "%" and "_" stay wildcards; the text is bound, never pasted.
    const QString suchbegriff = QStringLiteral("%%1%").arg(begriff);
    const QString spalten = QStringLiteral("SELECT b.standard_buchnummer, b.name, k.kapitelnummer, v.versnummer, "
                                           "v.text, bw.kuerzel ");
    const QString ordnung = QStringLiteral(" ORDER BY b.standard_buchnummer, k.kapitelnummer, v.versnummer, bw.kuerzel "
                                           "LIMIT :rest");
    const QString ueberAlles = spalten
        + QStringLiteral("FROM vers v JOIN kapitel k ON v.kapitel_id = k.id JOIN buch b ON k.buch_id = b.id "
                         "JOIN bibeltext_werk bw ON b.bibeltext_werk_id = bw.id WHERE v.text LIKE :suchbegriff ");

    QList<QSqlQuery> abfragen;
    if (alleWerke) {
        // Over all translations the hits of one verse come from every
        // translation and have to be sorted; SQLite would read and sort every
        // match of the file before the limit applies, tens of milliseconds for
        // a common word. The first book is therefore read on its own, through
        // the indexes (the joins are kept in this order); only when it does
        // not fill the list do the other books follow in one scan. The hits
        // and their order are those of one query over all books.
        QSqlQuery erstesBuch(db);
        erstesBuch.prepare(spalten
                           + QStringLiteral("FROM bibeltext_werk bw CROSS JOIN buch b ON b.bibeltext_werk_id = bw.id "
                                            "CROSS JOIN kapitel k ON k.buch_id = b.id CROSS JOIN vers v ON v.kapitel_id = k.id "
                                            "WHERE v.text LIKE :suchbegriff AND b.standard_buchnummer = 1")
                           + ordnung);
        QSqlQuery rest(db);
        rest.prepare(ueberAlles + QStringLiteral("AND b.standard_buchnummer > 1") + ordnung);
        abfragen << erstesBuch << rest;
    } else {
        QSqlQuery q(db);
        q.prepare(ueberAlles + QStringLiteral("AND b.bibeltext_werk_id = :werkId") + ordnung);
        q.bindValue(QStringLiteral(":werkId"), werkId);
        abfragen << q;
    }

    constexpr int hoechstens = 200;
    for (QSqlQuery& q : abfragen) {
        if (treffer.size() >= hoechstens)
            break;
        q.setForwardOnly(true);
        q.bindValue(QStringLiteral(":suchbegriff"), suchbegriff);
        q.bindValue(QStringLiteral(":rest"), hoechstens - int(treffer.size()));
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
