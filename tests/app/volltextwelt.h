#pragma once

// A Bible whose verse texts share words in a known pattern, and what the
// verse search's full-text index names for two searched texts: the tests
// of the damaged index compare it with the undamaged catalogue's.

#include "database/versvolltext.h"

#include "rettungsaenderungen.h"

#include "support/sqlsonde.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace {

// Translation 1 with one book of 80 chapters, no verses yet.
inline bool bibelAnlegen(SqlSonde& s)
{
    return s.ausfuehren(QStringLiteral("INSERT INTO bibeltext_werk (id, titel, quelldatei_pfad) VALUES (1, 'Bibel', "
                                       "'/bibeln/bibel.xml')"))
           && s.ausfuehren(QStringLiteral("INSERT INTO buch (id, bibeltext_werk_id, standard_buchnummer, name, "
                                          "reihenfolge_index) VALUES (1, 1, 1, 'Genesis', 1)"))
           && s.ausfuehren(reihe(1, 80, QStringLiteral("INSERT INTO kapitel (id, buch_id, kapitelnummer) SELECT i, 1, "
                                                       "i FROM n")));
}

// The verses `von` to `bis`, 50 a chapter.
inline bool versFuellen(SqlSonde& s, int von, int bis)
{
    return s.ausfuehren(reihe(von, bis,
                              QStringLiteral("INSERT INTO vers (id, kapitel_id, versnummer, text) SELECT i, (i - 1) / "
                                             "50 + 1, (i - 1) % 50 + 1, 'Vers ' || i || ': ' || CASE i % 5 WHEN 0 "
                                             "THEN 'Licht und Liebe' WHEN 1 THEN 'Gnade und Friede' WHEN 2 THEN "
                                             "'Licht, Gnade und Friede' WHEN 3 THEN 'Liebe und Geduld' ELSE 'Hoffnung' "
                                             "END || ' für alle, die im Lande wohnen, Jahr ' || (i * 7919 % 1000) "
                                             "FROM n")));
}

// The verses the full-text index names for each searched text.
inline QStringList treffer(const QString& pfad)
{
    QStringList ergebnis;
    SqlSonde s(pfad);
    for (const QString& begriff : {QStringLiteral("%Licht%Liebe%"), QStringLiteral("%Gnade%Friede%")}) {
        QSqlQuery q(s.verbindung());
        q.prepare(QStringLiteral("SELECT count(*), sum(rowid) FROM vers_volltext WHERE vers_volltext MATCH ?"));
        q.addBindValue(Versvolltext::ausdruck(begriff));
        ergebnis << ((q.exec() && q.next()) ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString()
                                             : q.lastError().text());
    }
    return ergebnis;
}

} // namespace
