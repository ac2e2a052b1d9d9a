// Chapter locks of a translation and the verse look-up every display in more
// than one numbering goes through: redirection first, then the locks, then
// the direct read. A locked verse is shown as missing, never as a guess.
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The three columns of a verse position under the given parameter names.
void stelleBinden(QSqlQuery& q, int werkId, const VersKoordinate& k)
{
    // The statement has to contain all four placeholders. What :knr and :vnr mean, standard or
    // stored numbering, is decided by the columns they are compared with.
    q.bindValue(QStringLiteral(":werk"), werkId);
    q.bindValue(QStringLiteral(":bnr"), k.buchnummer);
    q.bindValue(QStringLiteral(":knr"), k.kapitelnummer);
    q.bindValue(QStringLiteral(":vnr"), k.versnummer);
}

// Chapter 0 stands for the whole book: with {5, 0} in the set, {5, 3} is locked as well, while {5,
// 3} alone leaves chapter 4 open.
bool gesperrtIn(const QSet<std::pair<int, int>>& sperren, int buch, int kapitel)
{
    return sperren.contains({buch, kapitel}) || sperren.contains({buch, 0});
}

} // namespace

// Notes a lock for one chapter together with its finding. The cached set of this translation is
// dropped after a successful write, so the next look-up reads the new lock; without that,
// versLesen would go on showing the chapter.
bool Database::sperrkapitelVermerken(int werkId, int buch, int kapitel, const QString& befund, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO bibeltext_sperrkapitel "
                             "(bibeltext_werk_id, standard_buchnummer, kapitelnummer, befund) VALUES (:w, :b, :k, :f)"));
    q.bindValue(QStringLiteral(":w"), werkId);
    q.bindValue(QStringLiteral(":b"), buch);
    q.bindValue(QStringLiteral(":k"), kapitel);
    q.bindValue(QStringLiteral(":f"), nichtNull(befund));
    if (!ausfuehren(q, fehler))
        return false;
    lueckenCache.remove(werkId);
    return true;
}

// Works like sperrkapitelVermerken but for a whole book, which zuordnungsluckenFuer later enters
// as chapter 0.
bool Database::zuordnungsluckeVermerken(int werkId, int buch, const QString& befund, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO bibeltext_zuordnungsluecke "
                             "(bibeltext_werk_id, standard_buchnummer, befund) VALUES (:w, :b, :f)"));
    q.bindValue(QStringLiteral(":w"), werkId);
    q.bindValue(QStringLiteral(":b"), buch);
    q.bindValue(QStringLiteral(":f"), nichtNull(befund));
    if (!ausfuehren(q, fehler))
        return false;
    lueckenCache.remove(werkId);
    return true;
}

// Reads the table directly, past the cache, because the cached set does not hold the findings. A
// failed read looks the same as a translation without locks.
QList<Kapitelsperre> Database::sperrkapitelLaden(int werkId)
{
    QList<Kapitelsperre> sperren;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT standard_buchnummer, kapitelnummer, befund FROM bibeltext_sperrkapitel "
                             "WHERE bibeltext_werk_id = :w ORDER BY standard_buchnummer, kapitelnummer"));
    q.bindValue(QStringLiteral(":w"), werkId);
    if (q.exec()) {
        while (q.next())
            sperren.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    }
    return sperren;
}

// Returns book and finding in book order. As in sperrkapitelLaden, a failed read gives an empty
// list.
QList<std::pair<int, QString>> Database::zuordnungsluecken(int werkId)
{
    QList<std::pair<int, QString>> luecken;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT standard_buchnummer, befund FROM bibeltext_zuordnungsluecke "
                             "WHERE bibeltext_werk_id = :w ORDER BY standard_buchnummer"));
    q.bindValue(QStringLiteral(":w"), werkId);
    if (q.exec()) {
        while (q.next())
            luecken.append({q.value(0).toInt(), q.value(1).toString()});
    }
    return luecken;
}

// Merges chapter locks and book gaps into one set of {book, chapter} pairs for gesperrtIn. The
// reference points into the cache, so it should be used at once and not kept across a call that
// changes the cache.
const QSet<std::pair<int, int>>& Database::zuordnungsluckenFuer(int werkId) const
{
    const auto vorhanden = lueckenCache.constFind(werkId);
    if (vorhanden != lueckenCache.constEnd())
        return *vorhanden;

    // Failing reads add nothing; the set stays cached until the next
    // invalidation of this translation.
    QSet<std::pair<int, int>> sperren;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT standard_buchnummer, kapitelnummer FROM bibeltext_sperrkapitel "
                             "WHERE bibeltext_werk_id = :werk"));
    q.bindValue(QStringLiteral(":werk"), werkId);
    if (q.exec()) {
        while (q.next())
            sperren.insert({q.value(0).toInt(), q.value(1).toInt()});
    }
    // The same query object is prepared anew, which drops the earlier binding; :werk therefore has
    // to be bound again.
    q.prepare(QStringLiteral("SELECT standard_buchnummer FROM bibeltext_zuordnungsluecke WHERE bibeltext_werk_id = :werk"));
    q.bindValue(QStringLiteral(":werk"), werkId);
    if (q.exec()) {
        while (q.next())
            sperren.insert({q.value(0).toInt(), 0});
    }
    // An empty set is stored too, so a translation without locks is not queried again for every
    // verse.
    return *lueckenCache.insert(werkId, sperren);
}

// Gives the highest verse number of each chapter, not the number of verses: verses 1, 2 and 5 give
// 5. Chapters without verses do not appear, since the query starts from the verses.
QList<Kapitelumfang> Database::bibeltextStrukturLaden(int werkId, QString* fehler)
{
    QList<Kapitelumfang> struktur;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT b.standard_buchnummer, k.kapitelnummer, MAX(v.versnummer) FROM vers v "
                             "JOIN kapitel k ON k.id = v.kapitel_id JOIN buch b ON b.id = k.buch_id "
                             "WHERE b.bibeltext_werk_id = :werk GROUP BY b.standard_buchnummer, k.kapitelnummer "
                             "ORDER BY b.standard_buchnummer, k.kapitelnummer"));
    q.bindValue(QStringLiteral(":werk"), werkId);
    if (!ausfuehren(q, fehler))
        return struktur;
    while (q.next())
        struktur.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    return struktur;
}

// Collects, for each book, the chapters touched by redirections on either side. A row that leads
// from chapter 10 to chapter 9 puts both into the set of its book.
QHash<int, QSet<int>> Database::konkordanzKapitel(int werkId)
{
    QHash<int, QSet<int>> kapitel;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT standard_buchnummer, standard_kapitelnummer, ziel_kapitelnummer "
                             "FROM vers_konkordanz WHERE bibeltext_werk_id = :w"));
    q.bindValue(QStringLiteral(":w"), werkId);
    if (q.exec()) {
        while (q.next()) {
            QSet<int>& menge = kapitel[q.value(0).toInt()];
            menge.insert(q.value(1).toInt());
            menge.insert(q.value(2).toInt());
        }
    }
    return kapitel;
}

// Looks up where a standard verse stands in this translation. The book stays the same, as the
// table holds only a target chapter and verse. Without a match ziel keeps its value, which
// versLesen relies on.
bool Database::umleitungLesen(int werkId, const VersKoordinate& standard, VersKoordinate& ziel)
{
    QSqlQuery& q = vorbereitet(QStringLiteral(
        "SELECT ziel_kapitelnummer, ziel_versnummer FROM vers_konkordanz WHERE bibeltext_werk_id = :werk "
        "AND standard_buchnummer = :bnr AND standard_kapitelnummer = :knr AND standard_versnummer = :vnr"));
    stelleBinden(q, werkId, standard);
    const bool gefunden = q.exec() && q.next();
    if (gefunden)
        ziel = {standard.buchnummer, q.value(0).toInt(), q.value(1).toInt()};
    // The prepared query is held by reference and outlives this call, so finish() releases its
    // result before it is used again.
    q.finish();
    return gefunden;
}

// The plain form of versLesen for callers that do not need the display position.
QString Database::versTextLaden(int werkId, const VersKoordinate& koordinate, QString* fehler, bool* gesperrt,
                                bool direkt)
{
    return versLesen(werkId, koordinate, direkt, gesperrt, nullptr, fehler);
}

// With direkt set, koordinate is taken as a stored position and neither redirection nor lock is
// looked at. An empty result with gesperrt false means that the verse is not there or the read
// failed; fehler is passed on for the latter.
QString Database::versLesen(int werkId, const VersKoordinate& koordinate, bool direkt, bool* gesperrt,
                            VersKoordinate* anzeige, QString* fehler)
{
    if (gesperrt)
        *gesperrt = false;

    // Starts as the requested position, so that a verse without a redirection is read under its
    // own numbers.
    VersKoordinate stelle = koordinate;
    // A redirection names where the verse really stands: no lock applies.
    if (!direkt && !umleitungLesen(werkId, koordinate, stelle)
        && gesperrtIn(zuordnungsluckenFuer(werkId), koordinate.buchnummer, koordinate.kapitelnummer)) {
        if (gesperrt)
            *gesperrt = true;
        return QString();
    }

    QSqlQuery& q = vorbereitet(QStringLiteral(
        "SELECT v.text, v.alternative_kapitelnummer, v.alternative_versnummer FROM vers v "
        "JOIN kapitel k ON k.id = v.kapitel_id JOIN buch b ON b.id = k.buch_id "
        "WHERE b.bibeltext_werk_id = :werk AND b.standard_buchnummer = :bnr AND k.kapitelnummer = :knr "
        "AND v.versnummer = :vnr"));
    stelleBinden(q, werkId, stelle);
    QString text;
    if (!ausfuehren(q, fehler))
        return text;
    if (q.next()) {
        text = q.value(0).toString();
        // Filled only when a verse was found; otherwise the caller's value stays as it was. It
        // starts from the position actually read, after any redirection, and each printed number
        // replaces its stored one separately.
        if (anzeige) {
            *anzeige = stelle;
            if (!q.value(1).isNull())
                anzeige->kapitelnummer = q.value(1).toInt();
            if (!q.value(2).isNull())
                anzeige->versnummer = q.value(2).toInt();
        }
    }
    q.finish();
    return text;
}

// The way back from a stored position to the standard one. If standard 10,1 is redirected to 9,22,
// then 9,22 gives 10,1, while 10,1 itself gives false unless another row points to it. A position
// no row mentions keeps its numbers. With standard null the call just answers whether there is a
// counterpart.
bool Database::standardKoordinateVon(int werkId, const VersKoordinate& position, VersKoordinate* standard)
{
    // Unlike in versLesen, the lock is checked before the redirections, so a position in a locked
    // chapter has no standard counterpart even if a row points to it.
    if (gesperrtIn(zuordnungsluckenFuer(werkId), position.buchnummer, position.kapitelnummer))
        return false;

    QSqlQuery& rueckwaerts = vorbereitet(QStringLiteral(
        "SELECT standard_kapitelnummer, standard_versnummer FROM vers_konkordanz WHERE bibeltext_werk_id = :werk "
        "AND standard_buchnummer = :bnr AND ziel_kapitelnummer = :knr AND ziel_versnummer = :vnr LIMIT 1"));
    stelleBinden(rueckwaerts, werkId, position);
    // This has to be tried before the check below: a position can be the target of one redirection
    // and the source of another, and then the verse stored here belongs to the first.
    if (rueckwaerts.exec() && rueckwaerts.next()) {
        if (standard)
            *standard = {position.buchnummer, rueckwaerts.value(0).toInt(), rueckwaerts.value(1).toInt()};
        rueckwaerts.finish();
        return true;
    }
    rueckwaerts.finish();

    // The same numbers take their text from elsewhere: the verse stored here
    // is not that standard verse.
    QSqlQuery& woanders = vorbereitet(QStringLiteral(
        "SELECT 1 FROM vers_konkordanz WHERE bibeltext_werk_id = :werk AND standard_buchnummer = :bnr "
        "AND standard_kapitelnummer = :knr AND standard_versnummer = :vnr LIMIT 1"));
    stelleBinden(woanders, werkId, position);
    const bool umgeleitet = woanders.exec() && woanders.next();
    woanders.finish();
    if (umgeleitet)
        return false;
    if (standard)
        *standard = position;
    return true;
}
