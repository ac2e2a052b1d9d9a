// The reason of an empty verse selection, read from the Bible tables.
//
// Verse positions of a selection are held in the stored numbering of its
// first linked translation. Every further translation is reached through the
// standard numbering: the position is converted back through the first
// translation's redirections, then redirected again in the other translation,
// and a chapter or book lock withholds the verse rather than guessing it.
#include "database/database.h"
#include "database/versauswahlleergrund.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <optional>
#include <utility>

namespace {

struct Stelle
{
    int buch = 0;
    int kapitel = 0;
    int vers = 0;
};

// Both verse look-ups address one position of one translation.
void stelleBinden(QSqlQuery& q, int werk, const Stelle& s)
{
    q.bindValue(QStringLiteral(":werk"), werk);
    q.bindValue(QStringLiteral(":bnr"), s.buch);
    q.bindValue(QStringLiteral(":knr"), s.kapitel);
    q.bindValue(QStringLiteral(":vnr"), s.vers);
}

} // namespace

VersauswahlLeerGrund Database::versauswahlLeerGrund(int versauswahlId)
{
    VersauswahlLeerGrund ergebnis;
    ergebnis.grund = 1;
    if (versauswahlId <= 0)
        return ergebnis;

    QList<Stelle> stellen;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT buchnummer, kapitelnummer, versnummer FROM versauswahl_koordinate "
                                 "WHERE versauswahl_id = :va ORDER BY reihenfolge"));
        q.bindValue(QStringLiteral(":va"), versauswahlId);
        if (q.exec()) {
            while (q.next())
                stellen.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
        }
    }
    if (stellen.isEmpty())
        return ergebnis;

    QList<int> werke;
    bool werkeGelesen = false;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT bibeltext_werk_id FROM versauswahl_werk WHERE versauswahl_id = :va "
                                 "ORDER BY reihenfolge"));
        q.bindValue(QStringLiteral(":va"), versauswahlId);
        werkeGelesen = q.exec();
        while (werkeGelesen && q.next())
            werke.append(q.value(0).toInt());
    }
    if (!werkeGelesen || werke.isEmpty()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT werk_titel, werk_kuerzel FROM bibeltext_werk_geparkt "
                                 "WHERE art = 'versauswahl' AND versauswahl_id = :va ORDER BY reihenfolge, id LIMIT 1"));
        q.bindValue(QStringLiteral(":va"), versauswahlId);
        if (q.exec() && q.next()) {
            ergebnis.grund = 2;
            const QString titel = q.value(0).toString();
            ergebnis.name = titel.isEmpty() ? q.value(1).toString() : titel;
        } else {
            ergebnis.grund = 3;
        }
        return ergebnis;
    }

    // Locks of one translation as (book, chapter); (book, 0) locks the book.
    QHash<int, QSet<std::pair<int, int>>> sperren;
    auto gesperrt = [&](int werk, const Stelle& s) {
        auto it = sperren.find(werk);
        if (it == sperren.end()) {
            QSet<std::pair<int, int>> menge;
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT standard_buchnummer, kapitelnummer FROM bibeltext_sperrkapitel "
                                     "WHERE bibeltext_werk_id = :werk"));
            q.bindValue(QStringLiteral(":werk"), werk);
            if (q.exec()) {
                while (q.next())
                    menge.insert({q.value(0).toInt(), q.value(1).toInt()});
            }
            q.prepare(QStringLiteral("SELECT standard_buchnummer FROM bibeltext_zuordnungsluecke "
                                     "WHERE bibeltext_werk_id = :werk"));
            q.bindValue(QStringLiteral(":werk"), werk);
            if (q.exec()) {
                while (q.next())
                    menge.insert({q.value(0).toInt(), 0});
            }
            it = sperren.insert(werk, menge);
        }
        return it->contains({s.buch, s.kapitel}) || it->contains({s.buch, 0});
    };

    // The text stored at a position of the translation's own numbering.
    auto direktLesen = [&](int werk, const Stelle& s) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT v.text FROM vers v JOIN kapitel k ON k.id = v.kapitel_id "
                                 "JOIN buch b ON b.id = k.buch_id WHERE b.bibeltext_werk_id = :werk "
                                 "AND b.standard_buchnummer = :bnr AND k.kapitelnummer = :knr AND v.versnummer = :vnr"));
        stelleBinden(q, werk, s);
        if (q.exec() && q.next())
            return q.value(0).toString();
        return QString();
    };

    // The text at a standard position: redirection first, then the locks.
    auto standardLesen = [&](int werk, const Stelle& s, bool* wurdeGesperrt) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT ziel_kapitelnummer, ziel_versnummer FROM vers_konkordanz "
                                 "WHERE bibeltext_werk_id = :werk AND standard_buchnummer = :bnr "
                                 "AND standard_kapitelnummer = :knr AND standard_versnummer = :vnr"));
        stelleBinden(q, werk, s);
        if (q.exec() && q.next())
            return direktLesen(werk, {s.buch, q.value(0).toInt(), q.value(1).toInt()});
        if (gesperrt(werk, s)) {
            *wurdeGesperrt = true;
            return QString();
        }
        return direktLesen(werk, s);
    };

    // The standard position of a stored one; nothing when none can be trusted.
    auto standardStelle = [&](int werk, const Stelle& s) -> std::optional<Stelle> {
        if (gesperrt(werk, s))
            return std::nullopt;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT standard_kapitelnummer, standard_versnummer FROM vers_konkordanz "
                                 "WHERE bibeltext_werk_id = :w AND standard_buchnummer = :b "
                                 "AND ziel_kapitelnummer = :k AND ziel_versnummer = :v LIMIT 1"));
        q.bindValue(QStringLiteral(":w"), werk);
        q.bindValue(QStringLiteral(":b"), s.buch);
        q.bindValue(QStringLiteral(":k"), s.kapitel);
        q.bindValue(QStringLiteral(":v"), s.vers);
        if (q.exec() && q.next())
            return Stelle{s.buch, q.value(0).toInt(), q.value(1).toInt()};
        q.prepare(QStringLiteral("SELECT 1 FROM vers_konkordanz WHERE bibeltext_werk_id = :w "
                                 "AND standard_buchnummer = :b AND standard_kapitelnummer = :k "
                                 "AND standard_versnummer = :v LIMIT 1"));
        q.bindValue(QStringLiteral(":w"), werk);
        q.bindValue(QStringLiteral(":b"), s.buch);
        q.bindValue(QStringLiteral(":k"), s.kapitel);
        q.bindValue(QStringLiteral(":v"), s.vers);
        // The same numbers take their text from elsewhere: this stored verse
        // is not that standard verse.
        if (q.exec() && q.next())
            return std::nullopt;
        return s;
    };

    const int erstes = werke.first();
    bool zurueckgehalten = false;
    for (const int werk : std::as_const(werke)) {
        for (const Stelle& s : std::as_const(stellen)) {
            QString text;
            if (werk == erstes) {
                text = direktLesen(werk, s);
            } else if (const std::optional<Stelle> standard = standardStelle(erstes, s)) {
                text = standardLesen(werk, *standard, &zurueckgehalten);
            } else {
                zurueckgehalten = true;
            }
            if (!text.isEmpty()) {
                ergebnis.grund = 0;
                return ergebnis;
            }
        }
    }
    ergebnis.grund = zurueckgehalten ? 4 : 5;
    return ergebnis;
}
