// Verse selections: positions held in the stored numbering of the first
// linked translation, shown as one block per linked translation.
//
// Every further translation is reached through the standard numbering: the
// position is converted back through the first translation's redirections,
// then looked up in the other translation through its redirections and locks,
// and a lock withholds the verse rather than guessing it.
#include "bible/buchnamen.h"
#include "database/database.h"
#include "database/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

#include <optional>

int Database::versauswahlErstellen(double anzeigedauerSekunden, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO versauswahl (anzeigedauer_sekunden) VALUES (:dauer)"));
    // A duration of zero or less is stored as a NULL of type double: 0 and -1 both become NULL,
    // 7.5 stays 7.5.
    q.bindValue(QStringLiteral(":dauer"),
                anzeigedauerSekunden > 0 ? QVariant(anzeigedauerSekunden) : QVariant(QMetaType::fromType<double>()));
    if (!ausfuehren(q, fehler))
        return -1;
    return q.lastInsertId().toInt();
}

// Adds one position. The loaders below sort by `reihenfolge`, so it decides which position comes
// first and whether neighbours count as consecutive.
bool Database::versauswahlKoordinateHinzufuegen(int versauswahlId, const VersKoordinate& koordinate, int reihenfolge,
                                                QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO versauswahl_koordinate (versauswahl_id, buchnummer, kapitelnummer, "
                             "versnummer, reihenfolge) VALUES (:va, :bnr, :knr, :vnr, :ord)"));
    q.bindValue(QStringLiteral(":va"), versauswahlId);
    q.bindValue(QStringLiteral(":bnr"), koordinate.buchnummer);
    q.bindValue(QStringLiteral(":knr"), koordinate.kapitelnummer);
    q.bindValue(QStringLiteral(":vnr"), koordinate.versnummer);
    q.bindValue(QStringLiteral(":ord"), reihenfolge);
    return ausfuehren(q, fehler);
}

// The link with the lowest `reihenfolge` makes its translation the first one, in whose stored
// numbering all positions are read. Changing the order therefore changes what the positions mean,
// not just the order of the blocks.
bool Database::versauswahlWerkHinzufuegen(int versauswahlId, int werkId, int reihenfolge, QString* fehler)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO versauswahl_werk (versauswahl_id, bibeltext_werk_id, reihenfolge) "
                             "VALUES (:va, :werk, :ord)"));
    q.bindValue(QStringLiteral(":va"), versauswahlId);
    q.bindValue(QStringLiteral(":werk"), werkId);
    q.bindValue(QStringLiteral(":ord"), reihenfolge);
    return ausfuehren(q, fehler);
}

// An empty list stands for a selection without positions as well as for a failed query; a caller
// that must tell them apart has to look at the error text, as versauswahlAufloesen does.
QList<VersKoordinate> Database::versauswahlKoordinatenLaden(int versauswahlId, QString* fehler)
{
    QList<VersKoordinate> stellen;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT buchnummer, kapitelnummer, versnummer FROM versauswahl_koordinate "
                             "WHERE versauswahl_id = :va ORDER BY reihenfolge"));
    q.bindValue(QStringLiteral(":va"), versauswahlId);
    if (!ausfuehren(q, fehler))
        return stellen;
    while (q.next())
        stellen.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    return stellen;
}

// A linked translation whose abbreviation is NULL or empty still adds an empty string, so the
// entries stay in step with the joined links.
QStringList Database::versauswahlWerkKuerzelLaden(int versauswahlId, QString* fehler)
{
    QStringList kuerzel;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT bw.kuerzel FROM versauswahl_werk vw JOIN bibeltext_werk bw "
                             "ON vw.bibeltext_werk_id = bw.id WHERE vw.versauswahl_id = :va ORDER BY vw.reihenfolge"));
    q.bindValue(QStringLiteral(":va"), versauswahlId);
    if (!ausfuehren(q, fehler))
        return kuerzel;
    while (q.next())
        kuerzel.append(q.value(0).toString());
    return kuerzel;
}

// Appends to `werke` without clearing it, so callers pass an empty list. The return value
// separates the cases: true with an empty list means that no translation is linked, false that the
// query failed.
bool Database::versauswahlWerkeLaden(int versauswahlId, QList<int>& werke, QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT bibeltext_werk_id FROM versauswahl_werk WHERE versauswahl_id = :va "
                             "ORDER BY reihenfolge"));
    q.bindValue(QStringLiteral(":va"), versauswahlId);
    if (!ausfuehren(q, fehler))
        return false;
    while (q.next())
        werke.append(q.value(0).toInt());
    return true;
}

// Gives the first position and the first translation together or not at all: the outputs, each of
// which may be null, are written only once both queries have found a row. A selection lacking
// either returns false, just as a failed query does.
bool Database::versauswahlErstePosition(int versauswahlId, int* buch, int* kapitel, int* vers, int* werkId,
                                        QString* fehler)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT buchnummer, kapitelnummer, versnummer FROM versauswahl_koordinate "
                             "WHERE versauswahl_id = :id ORDER BY reihenfolge LIMIT 1"));
    q.bindValue(QStringLiteral(":id"), versauswahlId);
    if (!ausfuehren(q, fehler) || !q.next())
        return false;
    const VersKoordinate erste{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};

    QSqlQuery w(db);
    w.setForwardOnly(true);
    w.prepare(QStringLiteral("SELECT bibeltext_werk_id FROM versauswahl_werk WHERE versauswahl_id = :id "
                             "ORDER BY reihenfolge LIMIT 1"));
    w.bindValue(QStringLiteral(":id"), versauswahlId);
    if (!ausfuehren(w, fehler) || !w.next())
        return false;
    if (buch)
        *buch = erste.buchnummer;
    if (kapitel)
        *kapitel = erste.kapitelnummer;
    if (vers)
        *vers = erste.versnummer;
    if (werkId)
        *werkId = w.value(0).toInt();
    return true;
}

bool Database::kapitelVersumfang(int werkId, int standardBuchnummer, int kapitelnummer, int* niedrigster,
                                 int* hoechster)
{
    QSqlQuery& q = vorbereitet(QStringLiteral(
        "SELECT MIN(v.versnummer), MAX(v.versnummer) FROM vers v JOIN kapitel k ON k.id = v.kapitel_id "
        "JOIN buch b ON b.id = k.buch_id WHERE b.bibeltext_werk_id = :werk AND b.standard_buchnummer = :bnr "
        "AND k.kapitelnummer = :k"));
    q.bindValue(QStringLiteral(":werk"), werkId);
    q.bindValue(QStringLiteral(":bnr"), standardBuchnummer);
    q.bindValue(QStringLiteral(":k"), kapitelnummer);
    // MIN and MAX without GROUP BY yield one row even when no verse matches, with NULL in both
    // columns. The null test is what turns a chapter without verses into false.
    const bool da = q.exec() && q.next() && !q.value(0).isNull();
    if (da) {
        if (niedrigster)
            *niedrigster = q.value(0).toInt();
        if (hoechster)
            *hoechster = q.value(1).toInt();
    }
    // The prepared query is held by reference and outlives this call, so its open read is ended
    // here, after the values have been taken out.
    q.finish();
    return da;
}

// With `direkt` the position is already in this translation's stored numbering; otherwise it is a
// standard position and goes through the redirections first. The result tells whether the verse
// row exists, so a null `anzeige` makes this a plain existence test.
bool Database::anzeigeKoordinateVon(int werkId, const VersKoordinate& koordinate, bool direkt, VersKoordinate* anzeige)
{
    VersKoordinate p = koordinate;
    if (!direkt)
        umleitungLesen(werkId, koordinate, p);

    QSqlQuery& q = vorbereitet(QStringLiteral(
        "SELECT v.alternative_kapitelnummer, v.alternative_versnummer FROM vers v JOIN kapitel k ON k.id = v.kapitel_id "
        "JOIN buch b ON b.id = k.buch_id WHERE b.bibeltext_werk_id = :werk AND b.standard_buchnummer = :bnr "
        "AND k.kapitelnummer = :knr AND v.versnummer = :vnr"));
    q.bindValue(QStringLiteral(":werk"), werkId);
    q.bindValue(QStringLiteral(":bnr"), p.buchnummer);
    q.bindValue(QStringLiteral(":knr"), p.kapitelnummer);
    q.bindValue(QStringLiteral(":vnr"), p.versnummer);
    if (!q.exec() || !q.next()) {
        q.finish();
        return false;
    }
    if (anzeige) {
        // Chapter and verse are replaced independently: a verse stored as 3:5 with only an
        // alternative verse 4 is shown as 3:4, and with neither it stays 3:5. The book is that of
        // the stored position.
        if (!q.value(0).isNull())
            p.kapitelnummer = q.value(0).toInt();
        if (!q.value(1).isNull())
            p.versnummer = q.value(1).toInt();
        *anzeige = p;
    }
    q.finish();
    return true;
}

// Builds the blocks in the order of the links. Positions without text are left out of a block, and
// a translation without any text gets no block, so the result can be shorter than the list of
// translations and must not be matched to it by index.
QList<VersAnzeige> Database::versauswahlAufloesen(int versauswahlId, QString* fehler)
{
    QList<VersAnzeige> bloecke;
    // The loader signals failure only through its text, and `fehler` may be null or already hold
    // something, so a text of its own is tested.
    QString lesefehler;
    const QList<VersKoordinate> stellen = versauswahlKoordinatenLaden(versauswahlId, &lesefehler);
    if (!lesefehler.isEmpty()) {
        fehlerSetzen(fehler, lesefehler);
        return bloecke;
    }
    if (stellen.isEmpty())
        return bloecke;
    QList<int> werke;
    if (!versauswahlWerkeLaden(versauswahlId, werke, fehler) || werke.isEmpty())
        return bloecke;
    const int erstes = werke.first();

    // Continuity is judged once, in the first translation's numbering.
    bool zusammenhaengend = true;
    // Compares each position with the one before it and stops at the first break. A single
    // position counts as continuous.
    for (qsizetype i = 1; zusammenhaengend && i < stellen.size(); ++i) {
        const VersKoordinate& a = stellen.at(i - 1);
        const VersKoordinate& b = stellen.at(i);
        if (a.buchnummer != b.buchnummer) {
            zusammenhaengend = false;
        } else if (a.kapitelnummer == b.kapitelnummer) {
            // 3:16 followed by 3:17 continues; a repeated 3:16, a gap or a step backwards does
            // not.
            zusammenhaengend = b.versnummer == a.versnummer + 1;
        } else if (b.kapitelnummer == a.kapitelnummer + 1) {
            // Across a chapter border the run continues only from the last stored verse of one
            // chapter to the first of the next. If chapter 3 ends at verse 36 and chapter 4 starts
            // at 1, then 3:36 and 4:1 belong together, but 3:35 and 4:1 do not.
            int hoechsterA = 0;
            int niedrigsterB = 0;
            zusammenhaengend = kapitelVersumfang(erstes, a.buchnummer, a.kapitelnummer, nullptr, &hoechsterA)
                && hoechsterA == a.versnummer
                && kapitelVersumfang(erstes, b.buchnummer, b.kapitelnummer, &niedrigsterB, nullptr)
                && niedrigsterB == b.versnummer;
        } else {
            zusammenhaengend = false;
        }
    }

    // The standard position of each position, through the first translation;
    // nothing where none can be trusted. The same for every further block.
    QList<std::optional<VersKoordinate>> standard;
    // Filled with one entry per position, so it shares its index with `stellen`; a failed
    // conversion adds an empty entry instead of shifting the rest. With a single translation it
    // stays empty, as only further translations look into it.
    if (werke.size() > 1) {
        for (const VersKoordinate& c : stellen) {
            VersKoordinate s;
            standard.append(standardKoordinateVon(erstes, c, &s) ? std::optional<VersKoordinate>(s) : std::nullopt);
        }
    }

    for (const int werk : std::as_const(werke)) {
        VersAnzeige block;
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT kuerzel, titel FROM bibeltext_werk WHERE id = :id"));
            q.bindValue(QStringLiteral(":id"), werk);
            // A failed query only leaves the label empty; the block is still built.
            if (q.exec() && q.next()) {
                const QString kuerzel = q.value(0).toString();
                block.werkKuerzel = kuerzel.isEmpty() ? q.value(1).toString() : kuerzel;
            }
        }
        // The block is named after the book of the first position. If later positions lie in
        // another book, the continuity check has already failed.
        const int buch = stellen.first().buchnummer;
        for (const BuchInfo& b : buecherLaden(werk)) {
            if (b.standardBuchnummer == buch) {
                block.buchname = b.name;
                break;
            }
        }
        // Reached when the translation does not list the book or gives it an empty name.
        if (block.buchname.isEmpty())
            block.buchname = standardBuchname(buch, QString());
        // Only a starting value: the first verse found with text replaces it with its display
        // chapter, which can differ from the stored one.
        block.kapitel = stellen.first().kapitelnummer;

        for (qsizetype i = 0; i < stellen.size(); ++i) {
            const bool direkt = werk == erstes;
            if (!direkt && !standard.at(i))
                continue;
            // The first translation is read at the stored position itself, the others at the
            // standard position, with `direkt` telling versLesen which numbering it gets.
            const VersKoordinate ziel = direkt ? stellen.at(i) : *standard.at(i);
            // The text as versTextLaden reads it, with the display position of
            // anzeigeKoordinateVon from the same row.
            VersKoordinate anzeige = ziel;
            const QString text = versLesen(werk, ziel, direkt, nullptr, &anzeige, nullptr);
            if (text.isEmpty())
                continue;
            if (block.verse.isEmpty())
                block.kapitel = anzeige.kapitelnummer;
            block.verse.append({anzeige.versnummer, text, anzeige.kapitelnummer});
        }
        // Comparing the sizes catches skipped verses: for 3:16 to 3:18 with no text at 3:17, the
        // positions form a run, but this block holds two verses for three positions and is not
        // marked as continuous.
        block.zusammenhaengend = zusammenhaengend && block.verse.size() == stellen.size();
        if (!block.verse.isEmpty())
            bloecke.append(block);
    }
    return bloecke;
}

// Walks the translations and positions much as versauswahlAufloesen does, but stops at the first
// text found. The reason is preset to 1, which both early returns hand back; as no error text is
// requested, a failed read of the positions ends there too.
VersauswahlLeerGrund Database::versauswahlLeerGrund(int versauswahlId)
{
    VersauswahlLeerGrund ergebnis;
    ergebnis.grund = 1;
    if (versauswahlId <= 0)
        return ergebnis;
    const QList<VersKoordinate> stellen = versauswahlKoordinatenLaden(versauswahlId);
    if (stellen.isEmpty())
        return ergebnis;

    QList<int> werke;
    // A failed read of the links is treated like having none, so it also leads to the search for a
    // parked link. Of several parked links the first in order is named, the id deciding between
    // equals.
    if (!versauswahlWerkeLaden(versauswahlId, werke, nullptr) || werke.isEmpty()) {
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

    const int erstes = werke.first();
    bool zurueckgehalten = false;
    for (const int werk : std::as_const(werke)) {
        for (const VersKoordinate& c : stellen) {
            QString text;
            VersKoordinate standard;
            if (werk == erstes) {
                // Read directly in its own numbering and without asking for a lock, so a verse
                // missing here does not count as withheld.
                text = versTextLaden(werk, c, nullptr, nullptr, true);
            } else if (standardKoordinateVon(erstes, c, &standard)) {
                bool gesperrt = false;
                text = versTextLaden(werk, standard, nullptr, &gesperrt, false);
                // Once set, the flag stays: if one position is locked and the next merely has no
                // text, the reason is still 4.
                zurueckgehalten = zurueckgehalten || gesperrt;
            } else {
                // Without a standard position the verse cannot be looked up in this translation,
                // which counts as withheld, not as missing.
                zurueckgehalten = true;
            }
            if (!text.isEmpty()) {
                // One text anywhere settles it, whatever was withheld before.
                ergebnis.grund = 0;
                return ergebnis;
            }
        }
    }
    ergebnis.grund = zurueckgehalten ? 4 : 5;
    return ergebnis;
}

// Finds where a translation stores a standard position, the form in which positions are kept when
// that translation is the first one linked. The text is tested first, so `gespeichert` stays
// untouched when there is none.
bool Database::versauswahlStelleIn(int werkId, const VersKoordinate& standard, VersKoordinate* gespeichert)
{
    if (versTextLaden(werkId, standard).isEmpty())
        return false;
    // Starts as a copy, so the standard position itself is the result unless umleitungLesen
    // changes it.
    VersKoordinate ziel = standard;
    umleitungLesen(werkId, standard, ziel);
    if (gespeichert)
        *gespeichert = ziel;
    return true;
}
