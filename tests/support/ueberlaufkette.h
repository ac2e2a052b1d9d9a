#pragma once

// One song whose second section is long enough to run over a chain of
// overflow pages, and the damage a disk that wrote a page in the wrong place
// leaves in such a chain: one of its pages names another of the chain as
// its next, so that SQLite, reading the record for as long as it says,
// comes round to pages it has read already.

#include "support/baumseiten.h"
#include "support/sqlsonde.h"

#include <QList>
#include <QSqlQuery>
#include <QString>

namespace Ueberlaufkette {

// The long section's text.
inline QString langerText()
{
    QString t;
    for (int i = 1; i <= 600; ++i)
        t += QStringLiteral("Zeile %1 der langen Strophe\n").arg(i);
    return t;
}

// Songbook 1 with song 1 and its sections 1 to 3 in the catalogue at
// `pfad`; section 2 holds `langerText()`.
inline bool liedAnlegen(const QString& pfad)
{
    SqlSonde s(pfad);
    if (!s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (id, titel) VALUES (1, 'Gemeindelieder')"))
        || !s.ausfuehren(QStringLiteral("INSERT INTO lied (id, liederbuch_id, titel, reihenfolge_index) "
                                        "VALUES (1, 1, 'Großer Gott', 1)")))
        return false;
    QSqlQuery q(s.verbindung());
    if (!q.prepare(QStringLiteral("INSERT INTO lied_abschnitt (id, lied_id, reihenfolge, label, text) "
                                  "VALUES (?, 1, ?, 'Strophe', ?)")))
        return false;
    for (int i = 1; i <= 3; ++i) {
        q.addBindValue(i);
        q.addBindValue(i);
        q.addBindValue(i == 2 ? langerText() : QStringLiteral("Strophe %1").arg(i));
        if (!q.exec())
            return false;
    }
    return true;
}

// The overflow pages of the long section's record, in chain order, as
// SQLite's page statistics name them.
inline QList<qint64> seiten(const QString& pfad)
{
    QList<qint64> liste;
    SqlSonde s(pfad);
    QSqlQuery q(s.verbindung());
    q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'lied_abschnitt' AND pagetype = 'overflow' "
                          "ORDER BY path"));
    while (q.next())
        liste << q.value(0).toLongLong();
    return liste;
}

// The chain's page `von` (from the end where negative) names page `nach`
// of the chain as its next one.
inline bool schaden(const QString& pfad, int seitengroesse, int von, int nach)
{
    const QList<qint64> kette = seiten(pfad);
    if (kette.size() < 3)
        return false;
    const qint64 seite = kette.at(von < 0 ? kette.size() + von : von);
    QByteArray inhalt = Baumseiten::seite(pfad, seite, seitengroesse);
    const quint32 ziel = quint32(kette.at(nach));
    for (int i = 0; i < 4; ++i)
        inhalt[i] = char(ziel >> (24 - 8 * i));
    return Baumseiten::schreiben(pfad, seite, inhalt, seitengroesse);
}

} // namespace Ueberlaufkette
