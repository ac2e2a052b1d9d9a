/*
 * Fills a catalogue in three ranges of ids, backs it up between them, applies the chosen changes
 * and can then overwrite the table leaves those changes touched. The first request for a
 * combination builds it through `einmalGebaut`; later ones get the same object, so damage belongs
 * on a copy of its catalogue. The ids tie the steps together: the ranges filled, the rows deleted
 * or renamed and the threshold that picks the leaves have to be changed together.
 */
#pragma once

#include "database/database.h"
#include "database/rettungskopie.h"
#include "database/stellvertreter.h"

#include "rettungsaenderungen.h"

#include "support/baumseiten.h"
#include "support/sqlsonde.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

// The world of the tests of rows whose parent's page is lost: a catalogue
// as the program makes it, with keywords linked to pictures, songbooks with
// songs and sections, translations with books, chapters and verses, and
// playlists with entries; backups; then what the user did after the last
// backup (parents added with children, renamed, deleted).

namespace {

// A parent table and the column the user names its rows by.
struct Elternteil
{
    const char* tabelle;
    const char* spalte;
    bool mitIndex; // the damaged file's own index holds every value the table demands
};
// In the order of the fill's largest table first: only keywords reach the hundreds, the other
// parents stay at 6 rows or fewer.
constexpr Elternteil eltern[] = {{"tag", "name", true},
                                 {"liederbuch", "titel", false},
                                 {"bibeltext_werk", "titel", false},
                                 {"playlist", "name", false}};

// The tables whose rows refer to them, with a column that tells rows apart.
struct Kindteil
{
    const char* tabelle;
    const char* spalte;
};
// Indirect children count too: sections hang on songs, chapters on books, verses on chapters. The
// column need not be unique: `kapitelnummer` runs from 1 to 3 in each book, so a row is identified
// by its id together with this value.
constexpr Kindteil kinder[] = {{"medienobjekt_tag", "tag_id"}, {"lied", "titel"},
                               {"lied_abschnitt", "text"},      {"buch", "name"},
                               {"kapitel", "kapitelnummer"},     {"vers", "text"},
                               {"playlist_eintrag", "beschriftung"}};
// Both limits lie above the highest ids `elternFuellen` sets itself: 304 for a keyword, 320 for a
// song section (4 songbooks of 80). A range that grows past 400 needs a higher limit.
constexpr qint64 elternHoechsteId = 400;
constexpr qint64 kinderHoechsteId = 400;

// The first part (`teil` 0) before the first backup, the second (1) before
// the last, the third (2) added after it.
bool elternFuellen(SqlSonde& s, int teil)
{
    // Both ends are included, as `reihe` counts them.
    struct Bereich
    {
        int von, bis;
    };
    // `teil` indexes these arrays unchecked, so it has to be 0, 1 or 2. The ids are inserted as
    // they stand: the ranges of one table must not overlap, and a part can be filled only once per
    // catalogue.
    const Bereich tags[] = {{1, 150}, {151, 300}, {301, 304}};
    // The third part adds no pictures; its negative end selects the other branch below, which
    // links pictures 1 to 32 of the first part.
    const Bereich bilder[] = {{1, 60}, {61, 120}, {0, -1}};
    const Bereich buecher[] = {{1, 1}, {2, 3}, {4, 4}};
    const Bereich werke[] = {{1, 1}, {2, 2}, {3, 3}};
    const Bereich listen[] = {{1, 2}, {3, 5}, {6, 6}};
    const auto r = [](const Bereich& b, const QString& rest) { return reihe(b.von, b.bis, rest); };
    bool ok = s.ausfuehren(r(tags[teil], QStringLiteral("INSERT INTO tag (id, name) SELECT i, 'Schlagwort ' || i || "
                                                        "' für die Bilder der Gemeinde' FROM n")));
    // Two formulas spread each picture over all keywords present so far, which is why the modulus
    // is the end of the range. `UNION` drops the pair where both agree: with 150 keywords, picture
    // 25 gives keyword 26 twice and is linked once.
    if (bilder[teil].bis > 0)
        ok = ok
             && s.ausfuehren(r(bilder[teil], QStringLiteral("INSERT INTO medienobjekt (id, dateipfad, medientyp, titel) "
                                                            "SELECT i, '/bilder/bild' || i || '.jpg', 'standbild', "
                                                            "'Bild ' || i FROM n")))
             && s.ausfuehren(r(bilder[teil], QStringLiteral("INSERT INTO medienobjekt_tag (medienobjekt_id, tag_id) "
                                                            "SELECT i, i % %1 + 1 FROM n UNION SELECT i, (i * 7) % "
                                                            "%1 + 1 FROM n")
                                                     .arg(tags[teil].bis)));
    else
        // Keywords added later: each linked to eight pictures.
        ok = ok
             && s.ausfuehren(reihe(0, 31, QStringLiteral("INSERT INTO medienobjekt_tag (medienobjekt_id, tag_id) "
                                                         "SELECT i + 1, 301 + i / 8 FROM n")));
    // Parents go in before children, since references are checked on this connection. Each
    // songbook owns 20 songs and each song 4 sections, so child ranges follow from the book's
    // number: books 2 to 3 give songs 21 to 60 and sections 81 to 240, and section 81 belongs to
    // song 21.
    ok = ok
         && s.ausfuehren(r(buecher[teil], QStringLiteral("INSERT INTO liederbuch (id, titel) SELECT i, 'Liederbuch "
                                                         "der Gemeinde ' || i FROM n")))
         && s.ausfuehren(r({(buecher[teil].von - 1) * 20 + 1, buecher[teil].bis * 20},
                           QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, reihenfolge_index) "
                                          "SELECT i, (i - 1) / 20 + 1, i, 'Lied ' || i, i FROM n")))
         && s.ausfuehren(r({(buecher[teil].von - 1) * 80 + 1, buecher[teil].bis * 80},
                           QStringLiteral("INSERT INTO lied_abschnitt (id, lied_id, reihenfolge, label, text) SELECT "
                                          "i, (i - 1) / 4 + 1, (i - 1) % 4, 'Strophe', 'Abschnitt ' || i FROM n")));
    // Each translation has one book with its own id, 3 chapters and 30 verses: translation 2 gets
    // book 2, chapters 4 to 6 and verses 31 to 60.
    ok = ok
         && s.ausfuehren(r(werke[teil], QStringLiteral("INSERT INTO bibeltext_werk (id, titel, quelldatei_pfad) SELECT "
                                                       "i, 'Bibel ' || i, '/bibeln/bibel' || i || '.xml' FROM n")))
         && s.ausfuehren(r(werke[teil], QStringLiteral("INSERT INTO buch (id, bibeltext_werk_id, standard_buchnummer, "
                                                       "name, reihenfolge_index) SELECT i, i, 1, 'Genesis ' || i, 1 "
                                                       "FROM n")))
         && s.ausfuehren(r({werke[teil].von * 3 - 2, werke[teil].bis * 3},
                           QStringLiteral("INSERT INTO kapitel (id, buch_id, kapitelnummer) SELECT i, (i - 1) / 3 + 1, "
                                          "(i - 1) % 3 + 1 FROM n")))
         && s.ausfuehren(r({werke[teil].von * 30 - 29, werke[teil].bis * 30},
                           QStringLiteral("INSERT INTO vers (id, kapitel_id, versnummer, text) SELECT i, (i - 1) / 10 "
                                          "+ 1, (i - 1) % 10 + 1, 'Vers ' || i || ': Licht und Liebe, Gnade und "
                                          "Friede' FROM n")));
    // Six entries per playlist, at positions 0 to 5, show pictures 1 to 6, which exist from the
    // first part on. Playlist 3 holds entries 13 to 18.
    return ok
           && s.ausfuehren(r(listen[teil], QStringLiteral("INSERT INTO playlist (id, name) SELECT i, 'Gottesdienst ' "
                                                          "|| i FROM n")))
           && s.ausfuehren(r({listen[teil].von * 6 - 5, listen[teil].bis * 6},
                             QStringLiteral("INSERT INTO playlist_eintrag (id, playlist_id, medienobjekt_id, position, "
                                            "beschriftung) SELECT i, (i - 1) / 6 + 1, (i - 1) % 6 + 1, (i - 1) % 6, "
                                            "'Eintrag ' || i FROM n")));
}

// One built combination. The catalogue and its backups live in `ordner`, which is removed with
// this object, so the paths are good only as long as it exists.
struct Elternvorlage
{
    QTemporaryDir ordner;
    QString katalog;
    QStringList sicherungen;
};

// False as soon as one step fails, which leaves `v` half built; `einmalGebaut` then discards it
// and tries again at the next request.
bool elternvorlageBauen(Elternvorlage& v, int aenderung, bool sicher, int anzahlSicherungen)
{
    v.katalog = v.ordner.filePath(QStringLiteral("katalog.sqlite3"));
    if (!neuerKatalog(v.katalog))
        return false;
    SqlSonde s(v.katalog);
    // The `::` is needed: the plain name would mean this variable itself.
    const auto sichern = [&v](int n) { return ::sichern(v.katalog, v.ordner.path(), n, v.sicherungen); };
    // As the program writes: every reference checked, deletions cascade.
    if (!s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = ON")) || !elternFuellen(s, 0) || (anzahlSicherungen > 1 && !sichern(1)) || !elternFuellen(s, 1) || !sichern(2))
        return false;
    // Set only after the last backup, so it governs just the changes below. When it is off, the
    // content of deleted rows can remain in the file's pages.
    if (!s.ausfuehren(QStringLiteral("PRAGMA secure_delete = %1").arg(sicher ? 1 : 0)))
        return false;
    if ((aenderung & Hinzu) && !elternFuellen(s, 2))
        return false;
    // All these parents come from the second part, so the last backup still holds them and their
    // children, while the first backup has none of them.
    if ((aenderung & Geloescht)
        && (!s.ausfuehren(QStringLiteral("DELETE FROM tag WHERE id IN (280, 288, 297)"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM liederbuch WHERE id = 3"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM bibeltext_werk WHERE id = 2"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM playlist WHERE id = 3"))))
        return false;
    // Renames keywords 273, 283 and 293, and 303 where the third part was added. None of the
    // renamed parents is among the deleted ones, so both changes take full effect when combined.
    return !(aenderung & Umbenannt)
           || (s.ausfuehren(QStringLiteral("UPDATE tag SET name = name || ' (neu)' WHERE id % 10 = 3 AND id > 270"))
               && s.ausfuehren(QStringLiteral("UPDATE liederbuch SET titel = 'Neue Lieder' WHERE id = 2"))
               && s.ausfuehren(QStringLiteral("UPDATE bibeltext_werk SET titel = 'Neue Bibel' WHERE id = 1"))
               && s.ausfuehren(QStringLiteral("UPDATE playlist SET name = 'Neuer Gottesdienst' WHERE id = 2")));
}

// The object stays owned by the cache until the process ends; callers must not delete it.
inline Elternvorlage* elternvorlage(int aenderung, bool sicher, int sicherungen)
{
    return einmalGebaut<Elternvorlage>(aenderung, sicher, sicherungen, elternvorlageBauen);
}

// Noise over every leaf of `tabelle` that holds a row the user touched
// after the backup (ids 270 on, the highest where there are fewer).
bool elternBlattZerstoeren(const QString& katalog, const QString& tabelle)
{
    const int g = Baumseiten::seitengroesse(katalog);
    // Listed before the first write, as the noise also wipes what the tree's leaves say.
    const QList<qint64> blaetter = Baumseiten::blaetter(katalog, tabelle);
    bool getroffen = false;
    for (const qint64 n : blaetter) {
        const QSet<qint64> ids = Baumseiten::idsAufBlatt(katalog, n);
        // The threshold sits below the lowest keyword changed, 273. A table with a single leaf is
        // hit whatever its ids; one with several leaves that all stay under 270 is left as it is.
        const bool beruehrt = blaetter.size() == 1
                              || std::any_of(ids.cbegin(), ids.cend(), [](qint64 id) { return id >= 270; });
        if (beruehrt && !Baumseiten::schreiben(katalog, n, QByteArray(g, '\x5a'), g))
            return false;
        getroffen = getroffen || beruehrt;
    }
    // False also when no leaf qualified, so a caller notices that nothing was damaged.
    return getroffen;
}

} // namespace
