#include "database/database.h"
#include "database/sqlhilfe.h"
#include "database/sqlzeit.h"
#include "database/transaktion.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// The columns every loader reads, in the order `zeileLesen` expects them.
const QLatin1String spalten(
    "m.id, m.dateipfad, m.medientyp, m.titel, m.dauer_sekunden, m.breite_px, m.hoehe_px, "
    "m.dateigroesse_bytes, m.thumbnail_pfad, m.importdatum, m.versauswahl_id, m.konvertierte_datei_pfad, "
    "m.dokument_seitenanzahl, m.liedauswahl_id, m.vermeldung_id, m.kalenderereignis_id, m.livequelle_id, "
    "m.wettbewerb_id, m.ordner_id, m.kalenderauswahl_id, m.zeit_id");

// What the library shows: the other modules keep their own rows out of it,
// and playlist-only objects stay hidden.
const QLatin1String bibliotheksFilter(
    "m.medientyp NOT IN ('bibeltext', 'liedtext', 'vermeldung', 'kalenderereignis', 'zeit') "
    "AND m.playlist_temporaer = 0");

constexpr int spaltePruefungIgnorieren = 21;

int idLesen(const QVariant& wert)
{
    return wert.isNull() ? -1 : wert.toInt();
}

// Unknown sizes and durations are stored as NULL rather than as 0.
QVariant positivOderNull(double wert)
{
    return wert > 0 ? QVariant(wert) : QVariant(QMetaType::fromType<double>());
}

QVariant positivOderNull(int wert)
{
    return wert > 0 ? QVariant(wert) : QVariant(QMetaType::fromType<int>());
}

QVariant textOderNull(const QString& text)
{
    return text.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// Returns the import time as stored, for comparing without converting.
QString zeileLesen(const QSqlQuery& q, MediaObject& o)
{
    o.id = q.value(0).toInt();
    o.dateipfad = q.value(1).toString();
    o.medientyp = medientypFromDb(q.value(2).toString());
    o.titel = q.value(3).toString();
    o.dauerSekunden = q.value(4).toDouble();
    o.breitePx = q.value(5).toInt();
    o.hoehePx = q.value(6).toInt();
    o.dateigroesseBytes = q.value(7).toLongLong();
    o.thumbnailPfad = q.value(8).toString();
    const QString importdatum = q.value(9).toString();
    o.importdatum = sqlZeitLesen(importdatum);
    o.versauswahlId = idLesen(q.value(10));
    o.konvertierteDateiPfad = q.value(11).toString();
    o.dokumentSeitenanzahl = std::max(1, q.value(12).toInt());
    o.liedauswahlId = idLesen(q.value(13));
    o.vermeldungId = idLesen(q.value(14));
    o.kalenderereignisId = idLesen(q.value(15));
    o.livequelleId = idLesen(q.value(16));
    o.wettbewerbId = idLesen(q.value(17));
    o.ordnerId = idLesen(q.value(18));
    o.kalenderauswahlId = idLesen(q.value(19));
    o.zeitId = idLesen(q.value(20));
    return importdatum;
}

// The names of a small table by id, read once per list: each link row then
// carries two integers, and the objects share one copy of each name.
QHash<int, QString> namenNachId(QSqlQuery& q)
{
    QHash<int, QString> namen;
    if (q.exec())
        while (q.next())
            namen.insert(q.value(0).toInt(), q.value(1).toString());
    return namen;
}

// Appends the names of (object id, name id) rows to the objects they belong
// to; rows of objects outside the list are skipped.
void namenVerteilen(QSqlQuery& q, const QHash<int, QString>& namen, QList<MediaObject>& liste,
                    const QHash<int, qsizetype>& stelle, QStringList MediaObject::*ziel)
{
    if (!q.exec())
        return;
    while (q.next()) {
        const auto objekt = stelle.constFind(q.value(0).toInt());
        if (objekt == stelle.constEnd())
            continue;
        const auto name = namen.constFind(q.value(1).toInt());
        if (name != namen.constEnd())
            (liste[objekt.value()].*ziel).append(name.value());
    }
}

} // namespace

int Database::medienobjektEinfuegen(const MediaObject& objekt, QString* fehler)
{
    // Links are separate rows; an object must not be left behind without the
    // links it was stored with, so row and links share one transaction. A
    // lone row needs none, which lets an importer batch plain inserts in a
    // transaction of its own.
    const bool mitZuordnungen = !objekt.tags.isEmpty() || !objekt.inhaltsgruppen.isEmpty();
    std::optional<Transaktion> tx;
    if (mitZuordnungen) {
        tx.emplace(*this, fehler);
        if (!tx->aktiv())
            return -1;
    }

    QSqlQuery& q = vorbereitet(QStringLiteral(
        "INSERT INTO medienobjekt (dateipfad, medientyp, titel, dauer_sekunden, breite_px, hoehe_px, "
        "dateigroesse_bytes, thumbnail_pfad, versauswahl_id, liedauswahl_id, vermeldung_id, kalenderereignis_id, "
        "kalenderauswahl_id, livequelle_id, wettbewerb_id, zeit_id, konvertierte_datei_pfad, dokument_seitenanzahl, "
        "ordner_id, playlist_temporaer) VALUES (:dateipfad, :medientyp, :titel, :dauer, :breite, :hoehe, :groesse, "
        ":thumbnail, :versauswahl, :liedauswahl, :vermeldung, :kalenderereignis, :kalenderauswahl, :livequelle, "
        ":wettbewerb, :zeit, :konvertiert, :seiten, :ordner, :temporaer)"));
    q.bindValue(QStringLiteral(":dateipfad"), textOderNull(objekt.dateipfad));
    // Kind Unbekannt gives an empty word, which the table's CHECK refuses.
    q.bindValue(QStringLiteral(":medientyp"), medientypToDb(objekt.medientyp));
    q.bindValue(QStringLiteral(":titel"), textOderNull(objekt.titel));
    q.bindValue(QStringLiteral(":dauer"), positivOderNull(objekt.dauerSekunden));
    q.bindValue(QStringLiteral(":breite"), positivOderNull(objekt.breitePx));
    q.bindValue(QStringLiteral(":hoehe"), positivOderNull(objekt.hoehePx));
    q.bindValue(QStringLiteral(":groesse"), objekt.dateigroesseBytes);
    q.bindValue(QStringLiteral(":thumbnail"), textOderNull(objekt.thumbnailPfad));
    q.bindValue(QStringLiteral(":versauswahl"), idOderNull(objekt.versauswahlId));
    q.bindValue(QStringLiteral(":liedauswahl"), idOderNull(objekt.liedauswahlId));
    q.bindValue(QStringLiteral(":vermeldung"), idOderNull(objekt.vermeldungId));
    q.bindValue(QStringLiteral(":kalenderereignis"), idOderNull(objekt.kalenderereignisId));
    q.bindValue(QStringLiteral(":kalenderauswahl"), idOderNull(objekt.kalenderauswahlId));
    q.bindValue(QStringLiteral(":livequelle"), idOderNull(objekt.livequelleId));
    q.bindValue(QStringLiteral(":wettbewerb"), idOderNull(objekt.wettbewerbId));
    q.bindValue(QStringLiteral(":zeit"), idOderNull(objekt.zeitId));
    q.bindValue(QStringLiteral(":konvertiert"), objekt.konvertierteDateiPfad.isEmpty()
                                                     ? QVariant(QMetaType::fromType<QString>())
                                                     : QVariant(objekt.konvertierteDateiPfad));
    q.bindValue(QStringLiteral(":seiten"), std::max(1, objekt.dokumentSeitenanzahl));
    q.bindValue(QStringLiteral(":ordner"), idOderNull(objekt.ordnerId));
    q.bindValue(QStringLiteral(":temporaer"), objekt.playlistTemporaer ? 1 : 0);
    if (!ausfuehren(q, fehler)) {
        q.finish();
        return -1;
    }
    const int id = q.lastInsertId().toInt();
    q.finish();
    if (!mitZuordnungen)
        return id;

    if (!objekt.tags.isEmpty() && !tagsSchreiben(id, objekt.tags, fehler))
        return -1;
    if (!objekt.inhaltsgruppen.isEmpty() && !inhaltsgruppenSchreiben(id, objekt.inhaltsgruppen, fehler))
        return -1;
    return tx->commit(fehler) ? id : -1;
}

bool Database::medienobjektAktualisieren(const MediaObject& objekt, QString* fehler)
{
    Transaktion tx(*this, fehler);
    if (!tx.aktiv())
        return false;

    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE medienobjekt SET dateipfad = :dateipfad, titel = :titel WHERE id = :id"));
    q.bindValue(QStringLiteral(":dateipfad"), textOderNull(objekt.dateipfad));
    q.bindValue(QStringLiteral(":titel"), textOderNull(objekt.titel));
    q.bindValue(QStringLiteral(":id"), objekt.id);
    if (!ausfuehren(q, fehler))
        return false;
    // No row, no links to replace: writing them would only fail on the
    // foreign key (or leave new keyword rows behind) for an object that is
    // gone, and an id without a row is no failure.
    if (q.numRowsAffected() > 0) {
        if (!tagsSchreiben(objekt.id, objekt.tags, fehler)
            || !inhaltsgruppenSchreiben(objekt.id, objekt.inhaltsgruppen, fehler))
            return false;
    }
    return tx.commit(fehler);
}

bool Database::medienobjektThumbnailSetzen(int id, const QString& thumbnailPfad, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE medienobjekt SET thumbnail_pfad = :thumbnail WHERE id = :id"));
    q.bindValue(QStringLiteral(":thumbnail"), textOderNull(thumbnailPfad));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

MediaObject Database::medienobjektLaden(int id, QString* fehler)
{
    MediaObject objekt;
    static const QString sql = QStringLiteral("SELECT %1 FROM medienobjekt m WHERE m.id = :id").arg(spalten);
    QSqlQuery& q = vorbereitet(sql);
    q.bindValue(QStringLiteral(":id"), id);
    if (!ausfuehren(q, fehler)) {
        q.finish();
        return objekt;
    }
    if (q.next())
        zeileLesen(q, objekt);
    q.finish();
    zuordnungenNachladen(objekt);
    return objekt;
}

void Database::zuordnungenNachladen(MediaObject& objekt)
{
    if (objekt.id < 0)
        return;
    {
        QSqlQuery& q = vorbereitet(QStringLiteral(
            "SELECT t.name FROM tag t JOIN medienobjekt_tag mt ON mt.tag_id = t.id "
            "WHERE mt.medienobjekt_id = :id ORDER BY mt.tag_id"));
        q.bindValue(QStringLiteral(":id"), objekt.id);
        if (q.exec())
            while (q.next())
                objekt.tags.append(q.value(0).toString());
        q.finish();
    }
    {
        QSqlQuery& q = vorbereitet(QStringLiteral(
            "SELECT g.name FROM inhaltsgruppe g JOIN medienobjekt_inhaltsgruppe mg ON mg.inhaltsgruppe_id = g.id "
            "WHERE mg.medienobjekt_id = :id ORDER BY mg.inhaltsgruppe_id"));
        q.bindValue(QStringLiteral(":id"), objekt.id);
        if (q.exec())
            while (q.next())
                objekt.inhaltsgruppen.append(q.value(0).toString());
        q.finish();
    }
}

QList<MediaObject> Database::medienobjekteLaden(QString* fehler)
{
    return bibliothekslisteLaden(std::nullopt, fehler);
}

QList<MediaObject> Database::medienobjekteImOrdnerLaden(int ordnerId, QString* fehler)
{
    return bibliothekslisteLaden(ordnerId, fehler);
}

QList<MediaObject> Database::bibliothekslisteLaden(std::optional<int> ordnerId, QString* fehler)
{
    // Only the list of all folders carries the check flag: the library check
    // reads that list, the folder view has no use for it.
    QString ordnerFilter;
    if (ordnerId)
        ordnerFilter = *ordnerId < 0 ? QStringLiteral(" AND m.ordner_id IS NULL")
                                     : QStringLiteral(" AND m.ordner_id = :ordner");
    const bool mitPruefflag = !ordnerId;

    // Newest first. Only the insert writes the import time, so it rises with
    // the id; the rows are read by falling id, which costs SQLite nothing,
    // and sorted here only when some row breaks that rule (a clock set back
    // between imports). Rows of one second come newest id first.
    QList<MediaObject> liste;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1%2 FROM medienobjekt m WHERE %3%4 ORDER BY m.id DESC")
                  .arg(spalten, mitPruefflag ? QStringLiteral(", m.pruefung_ignorieren") : QString(),
                       bibliotheksFilter, ordnerFilter));
    if (ordnerId && *ordnerId >= 0)
        q.bindValue(QStringLiteral(":ordner"), *ordnerId);
    if (!ausfuehren(q, fehler))
        return liste;

    std::vector<QString> importzeiten;
    while (q.next()) {
        MediaObject& o = liste.emplaceBack();
        importzeiten.push_back(zeileLesen(q, o));
        if (mitPruefflag)
            o.pruefungIgnorieren = q.value(spaltePruefungIgnorieren).toInt() != 0;
    }
    q.finish();
    if (liste.isEmpty())
        return liste;

    if (!std::is_sorted(importzeiten.begin(), importzeiten.end(), std::greater<>())) {
        std::vector<qsizetype> ordnung(importzeiten.size());
        std::iota(ordnung.begin(), ordnung.end(), qsizetype(0));
        std::stable_sort(ordnung.begin(), ordnung.end(),
                         [&importzeiten](qsizetype a, qsizetype b) { return importzeiten[a] > importzeiten[b]; });
        QList<MediaObject> sortiert;
        sortiert.reserve(liste.size());
        for (qsizetype i : ordnung)
            sortiert.append(std::move(liste[i]));
        liste = std::move(sortiert);
    }

    QHash<int, qsizetype> stelle;
    stelle.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i)
        stelle.insert(liste.at(i).id, i);

    // One query per link table for the whole list, merged in memory: asking
    // per object would cost two round trips for each of tens of thousands.
    // For all folders the links are read straight from their key index; for
    // one folder the walk starts at the folder's objects, whose links the key
    // index then finds directly.
    const auto verknuepfungen = [&](const QString& namenSql, const QString& linkTabelle, const QString& zielSpalte,
                                    QStringList MediaObject::*ziel) {
        QSqlQuery n(db);
        n.setForwardOnly(true);
        n.prepare(namenSql);
        const QHash<int, QString> namen = namenNachId(n);

        QSqlQuery v(db);
        v.setForwardOnly(true);
        if (ordnerId) {
            v.prepare(QStringLiteral("SELECT l.medienobjekt_id, l.%1 FROM medienobjekt m CROSS JOIN %2 l "
                                     "ON l.medienobjekt_id = m.id WHERE %3%4 ORDER BY m.id, l.%1")
                          .arg(zielSpalte, linkTabelle, bibliotheksFilter, ordnerFilter));
            if (*ordnerId >= 0)
                v.bindValue(QStringLiteral(":ordner"), *ordnerId);
        } else {
            v.prepare(QStringLiteral("SELECT medienobjekt_id, %1 FROM %2 ORDER BY medienobjekt_id, %1")
                          .arg(zielSpalte, linkTabelle));
        }
        namenVerteilen(v, namen, liste, stelle, ziel);
    };
    verknuepfungen(QStringLiteral("SELECT id, name FROM tag"), QStringLiteral("medienobjekt_tag"),
                   QStringLiteral("tag_id"), &MediaObject::tags);
    verknuepfungen(QStringLiteral("SELECT id, name FROM inhaltsgruppe"), QStringLiteral("medienobjekt_inhaltsgruppe"),
                   QStringLiteral("inhaltsgruppe_id"), &MediaObject::inhaltsgruppen);
    return liste;
}

bool Database::medienobjektLoeschen(int id, QString* fehler)
{
    // One statement: SQLite undoes the cascades with it when a reference
    // without a delete rule (the settings' background, Bible background and
    // black-screen objects) refuses the delete.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM medienobjekt WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::medienobjekteAlleLoeschen(QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM medienobjekt AS m WHERE %1").arg(bibliotheksFilter));
    return ausfuehren(q, fehler);
}

int Database::medienobjektIdAnhandPfad(const QString& pfad, QString* fehler)
{
    QSqlQuery& q = vorbereitet(QStringLiteral("SELECT id FROM medienobjekt WHERE dateipfad = :pfad LIMIT 1"));
    q.bindValue(QStringLiteral(":pfad"), pfad);
    int id = -1;
    if (ausfuehren(q, fehler) && q.next())
        id = q.value(0).toInt();
    q.finish();
    return id;
}

bool Database::medienobjektDateipfadSetzen(int id, const QString& pfad, qint64 groesse, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE medienobjekt SET dateipfad = :pfad, dateigroesse_bytes = :groesse WHERE id = :id"));
    q.bindValue(QStringLiteral(":pfad"), textOderNull(pfad));
    q.bindValue(QStringLiteral(":groesse"), groesse);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

bool Database::medienobjektPruefungIgnorierenSetzen(int id, bool ignorieren, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE medienobjekt SET pruefung_ignorieren = :ignorieren WHERE id = :id"));
    q.bindValue(QStringLiteral(":ignorieren"), ignorieren ? 1 : 0);
    q.bindValue(QStringLiteral(":id"), id);
    return ausfuehren(q, fehler);
}

QStringList Database::alleThumbnailPfade(QString* fehler)
{
    QStringList pfade;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT thumbnail_pfad FROM medienobjekt WHERE thumbnail_pfad IS NOT NULL"));
    if (!ausfuehren(q, fehler))
        return pfade;
    while (q.next())
        pfade.append(q.value(0).toString());
    return pfade;
}
