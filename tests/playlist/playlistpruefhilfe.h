/*
 * Stores one media object through the `Database`, after the module row its kind refers to has been
 * written with plain SQL over the `SqlSonde`. The switch on the kind sets one reference in the
 * `MediaObject`: a module id or, for the remaining kinds, a file path. The module row comes first,
 * since its id must be in the object before the object is inserted. Both arguments therefore have
 * to work on the same database.
 */
#pragma once

// Shared by the playlist storage and model tests: media objects of every kind
// with the module rows their table rules demand.

#include "database/database.h"
#include "support/sqlsonde.h"

#include <QString>

namespace pruefhilfe {

// Takes the highest id after the insert as the id of the new row: with ids 1 and 2 in the table
// the insert makes 3, and `max(id)` gives 3. This holds only while ids grow and nothing else
// inserts into the table in between. `tabelle` is pasted into the SQL as it is, so it must be a
// table name and match the insert.
inline int moduleZeile(SqlSonde& s, const QString& insert, const QString& tabelle)
{
    s.ausfuehren(insert);
    return s.wert(QStringLiteral("SELECT max(id) FROM %1").arg(tabelle)).toInt();
}

// Stores a media object of `typ` and returns its id (-1 on failure).
inline int medium(Database& db, SqlSonde& s, Medientyp typ, const QString& titel, double dauer = 0,
                  const QString& thumbnail = QString())
{
    MediaObject o;
    o.medientyp = typ;
    o.titel = titel;
    o.dauerSekunden = dauer;
    o.thumbnailPfad = thumbnail;
    switch (typ) {
    case Medientyp::Bibeltext:
        o.versauswahlId = moduleZeile(s, QStringLiteral("INSERT INTO versauswahl DEFAULT VALUES"),
                                      QStringLiteral("versauswahl"));
        break;
    case Medientyp::Liedtext:
        o.liedauswahlId = moduleZeile(s, QStringLiteral("INSERT INTO liedauswahl DEFAULT VALUES"),
                                      QStringLiteral("liedauswahl"));
        break;
    case Medientyp::Vermeldung:
        o.vermeldungId = moduleZeile(s, QStringLiteral("INSERT INTO vermeldung (titel, text) VALUES ('v', 't')"),
                                     QStringLiteral("vermeldung"));
        break;
    case Medientyp::Kalenderereignis:
        o.kalenderereignisId = moduleZeile(s, QStringLiteral("INSERT INTO kalenderereignis (titel, start_zeitpunkt, "
                                                             "ende_zeitpunkt) VALUES ('k', '2025-01-01', '2025-01-01')"),
                                           QStringLiteral("kalenderereignis"));
        break;
    case Medientyp::Kalenderauswahl: {
        // An overview shows its appointments; without one playback passes
        // it over.
        o.kalenderauswahlId = moduleZeile(s, QStringLiteral("INSERT INTO kalenderauswahl DEFAULT VALUES"),
                                          QStringLiteral("kalenderauswahl"));
        // The linking row below needs both ids, so the overview and the appointment are inserted
        // before it.
        const int termin = moduleZeile(s, QStringLiteral("INSERT INTO kalenderereignis (titel, start_zeitpunkt, "
                                                         "ende_zeitpunkt) VALUES ('k', '2025-01-01', '2025-01-01')"),
                                       QStringLiteral("kalenderereignis"));
        s.ausfuehren(QStringLiteral("INSERT INTO kalenderauswahl_eintrag (kalenderauswahl_id, kalenderereignis_id, "
                                    "reihenfolge) VALUES (%1, %2, 0)").arg(o.kalenderauswahlId).arg(termin));
        break;
    }
    case Medientyp::LiveQuelle:
        o.livequelleId = moduleZeile(s, QStringLiteral("INSERT INTO livequelle (name, geraete_id) VALUES ('c', 'g')"),
                                     QStringLiteral("livequelle"));
        break;
    case Medientyp::Wettbewerb:
        o.wettbewerbId = moduleZeile(s, QStringLiteral("INSERT INTO wettbewerb (name) VALUES ('w')"),
                                     QStringLiteral("wettbewerb"));
        break;
    case Medientyp::Zeit:
        o.zeitId = moduleZeile(s, QStringLiteral("INSERT INTO zeit (titel) VALUES ('z')"), QStringLiteral("zeit"));
        break;
    default:
        // The path is only text made from the title, "Foto" giving "/medien/Foto"; no file is
        // created there.
        o.dateipfad = QStringLiteral("/medien/%1").arg(titel);
        break;
    }
    return db.medienobjektEinfuegen(o);
}

} // namespace pruefhilfe
