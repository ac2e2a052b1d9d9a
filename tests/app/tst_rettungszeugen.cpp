#include "rettungsaenderungen.h"

#include "database/database.h"
#include "database/rettungskopie.h"
#include "database/sicherungskopie.h"

#include "support/baumseiten.h"
#include "support/fundbuerozeilen.h"
#include "support/sqlsonde.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>


// A table without an index of its own (songs, playlists) that loses a leaf:
// its rows come back from the backups only where the damaged file says
// they still existed. A song's sections that SQLite reads from the damaged
// file refer to it, so the song stays in the song list; a song whose
// sections the backup holds where the damaged file reads whole and holds
// none was deleted after the backup and stays out. Over the damage (a leaf
// of songs, alone or with the sections' index or a leaf of the sections; a
// leaf of playlists; the file cut inside a song leaf) × what the user did
// after the backup × one and two backups.

namespace {

// A table with no index of its own, and the table whose rows refer to it.
struct Eltern
{
    const char* tabelle;
    const char* spalte; // tells its rows apart
    const char* kind;
    const char* verweis; // the child's column referring to it
};
constexpr Eltern eltern[] = {{"lied", "titel", "lied_abschnitt", "lied_id"},
                             {"playlist", "name", "playlist_eintrag", "playlist_id"}};
constexpr qint64 hoechsteId = 400;

// A text of `n` letters, so that a leaf holds a dozen rows.
QString fuellung(int n)
{
    return QStringLiteral("substr(replace(hex(zeroblob(%1)), '0', 'la'), 1, %1)").arg(n);
}

// Songs `von` to `bis` with three sections each, and as many playlists with
// three entries each. The referring rows are written first, as pages taken
// again from the free list lie before a table's newest leaf: a file cut
// inside a song leaf keeps the sections of its songs.
bool fuellen(SqlSonde& s, int von, int bis)
{
    const QString drei = QStringLiteral("(SELECT 1 AS r UNION ALL SELECT 2 UNION ALL SELECT 3)");
    return s.ausfuehren(reihe(von, bis,
                              QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) SELECT i, "
                                             "r, 'Strophe', 'Abschnitt ' || r || ' von Lied ' || i || ' ' || %1 FROM "
                                             "n, %2 ORDER BY i, r")
                                      .arg(fuellung(120), drei)))
           && s.ausfuehren(reihe(von, bis,
                                 QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, autor_text, "
                                                "reihenfolge_index) SELECT i, 1, i, 'Lied ' || i, %1, i FROM n")
                                         .arg(fuellung(300))))
           && s.ausfuehren(reihe(von, bis,
                                 QStringLiteral("INSERT INTO playlist_eintrag (playlist_id, eintragsart, beschriftung, "
                                                "position) SELECT i, 'trennlinie', 'Teil ' || r, r FROM n, %1 ORDER BY "
                                                "i, r")
                                         .arg(drei)))
           && s.ausfuehren(reihe(von, bis,
                                 QStringLiteral("INSERT INTO playlist (id, name) SELECT i, 'Ablauf ' || i || ' ' || %1 "
                                                "FROM n")
                                         .arg(fuellung(200))));
}

struct Vorlage
{
    QTemporaryDir ordner;
    QString katalog;
    QStringList sicherungen; // newest first
};

// What the user did after the last backup, as the program does it: a
// song's sections go with it, a song saved in the editor gets its sections
// written anew.
bool aendern(SqlSonde& s, int aenderung)
{
    const QString geloescht = QStringLiteral("(5, 6, 7, 8, 9, 31, 35, 38, 44)");
    if ((aenderung & Hinzu) && !fuellen(s, 61, 80))
        return false;
    if ((aenderung & Geloescht)
        && (!s.ausfuehren(QStringLiteral("DELETE FROM lied_abschnitt WHERE lied_id IN %1").arg(geloescht))
            || !s.ausfuehren(QStringLiteral("DELETE FROM lied WHERE id IN %1").arg(geloescht))
            || !s.ausfuehren(QStringLiteral("DELETE FROM playlist_eintrag WHERE playlist_id IN %1").arg(geloescht))
            || !s.ausfuehren(QStringLiteral("DELETE FROM playlist WHERE id IN %1").arg(geloescht))))
        return false;
    if ((aenderung & Umbenannt)
        && (!s.ausfuehren(QStringLiteral("UPDATE lied SET titel = 'neu ' || titel WHERE id % 10 = 3"))
            || !s.ausfuehren(QStringLiteral("CREATE TEMP TABLE alt AS SELECT lied_id, reihenfolge, label, text FROM "
                                            "lied_abschnitt WHERE lied_id % 10 = 3"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM lied_abschnitt WHERE lied_id % 10 = 3"))
            || !s.ausfuehren(QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) SELECT "
                                            "lied_id, reihenfolge, label, 'neu ' || text FROM temp.alt"))
            || !s.ausfuehren(QStringLiteral("UPDATE playlist SET name = 'neu ' || name WHERE id % 10 = 3"))))
        return false;
    return true;
}

bool vorlageBauen(Vorlage& v, int aenderung, bool sicheresLoeschen, int anzahlSicherungen)
{
    v.katalog = v.ordner.filePath(QStringLiteral("katalog.sqlite3"));
    return gesichertUndGeaendert(v.katalog, v.ordner.path(), v.sicherungen, aenderung, sicheresLoeschen,
                                 anzahlSicherungen, fuellen, aendern);
}

Vorlage* vorlage(int aenderung, bool sicher, int sicherungen)
{
    return einmalGebaut<Vorlage>(aenderung, sicher, sicherungen, vorlageBauen);
}

// The middle leaf of `tabelle`'s tree.
qint64 mittleresBlatt(const QString& katalog, const QString& tabelle)
{
    const QList<qint64> b = Baumseiten::blaetter(katalog, tabelle);
    return b.size() > 2 ? b.at(b.size() / 2) : 0;
}

bool rauschen(const QString& katalog, qint64 seite)
{
    const int g = Baumseiten::seitengroesse(katalog);
    return seite > 1 && Baumseiten::schreiben(katalog, seite, QByteArray(g, '\x5a'), g);
}

// The leaf of the sections that holds every section of the most songs of
// the song leaf `lied`: those songs have no section SQLite reads once both
// are broken, only the backup's sections, which the sections' index names.
qint64 abschnittsblattVon(const QString& katalog, qint64 lied)
{
    const QSet<qint64> lieder = Baumseiten::idsAufBlatt(katalog, lied);
    QHash<qint64, qint64> liedVon;
    QHash<qint64, int> abschnitte;
    {
        SqlSonde s(katalog);
        QSqlQuery q(s.verbindung());
        q.exec(QStringLiteral("SELECT id, lied_id FROM lied_abschnitt"));
        while (q.next()) {
            liedVon.insert(q.value(0).toLongLong(), q.value(1).toLongLong());
            ++abschnitte[q.value(1).toLongLong()];
        }
    }
    qint64 bestes = 0;
    int meiste = 0;
    for (const qint64 blatt : Baumseiten::blaetter(katalog, QStringLiteral("lied_abschnitt"))) {
        QHash<qint64, int> hier;
        for (const qint64 id : Baumseiten::idsAufBlatt(katalog, blatt))
            ++hier[liedVon.value(id)];
        int ganz = 0;
        for (auto it = hier.cbegin(); it != hier.cend(); ++it)
            ganz += lieder.contains(it.key()) && it.value() == abschnitte.value(it.key());
        if (ganz > meiste) {
            meiste = ganz;
            bestes = blatt;
        }
    }
    return bestes;
}

bool beschaedigen(const QString& katalog, const QString& art)
{
    const qint64 lied = mittleresBlatt(katalog, QStringLiteral("lied"));
    if (art == QLatin1String("blatt"))
        return rauschen(katalog, lied);
    if (art == QLatin1String("blattUndIndex")) {
        // The sections' own index as well: no index of the sections is a
        // witness then, their table still is.
        QList<qint64> innen;
        QList<qint64> blaetter;
        const int g = Baumseiten::seitengroesse(katalog);
        Baumseiten::baum(katalog, Baumseiten::wurzel(katalog, QStringLiteral("sqlite_autoindex_lied_abschnitt_1")), g,
                         innen, blaetter);
        return rauschen(katalog, lied) && !blaetter.isEmpty() && rauschen(katalog, blaetter.at(blaetter.size() / 2));
    }
    if (art == QLatin1String("blattUndAbschnitte")) {
        const qint64 abschnitte = abschnittsblattVon(katalog, lied);
        return rauschen(katalog, lied) && rauschen(katalog, abschnitte);
    }
    if (art == QLatin1String("blattPlaylist"))
        return rauschen(katalog, mittleresBlatt(katalog, QStringLiteral("playlist")));
    if (art == QLatin1String("schnitt")) {
        // Inside the song leaf: its rest is cut off with everything after it.
        const int g = Baumseiten::seitengroesse(katalog);
        return lied > 1 && QFile::resize(katalog, (lied - 1) * g + 100);
    }
    return false;
}

// The ids the referring column of `kind` names in an index of the damaged
// file that begins with it, as far as SQLite reads the index: a row the
// index names existed though its table's page is lost.
QSet<qint64> imIndexGenannt(const QString& katalog, const QString& kind, const QString& verweis)
{
    QSet<qint64> ids;
    SqlSonde s(katalog);
    for (const QString& index : s.liste(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                       "tbl_name = '%1'")
                                                .arg(kind))) {
        if (s.wert(QStringLiteral("SELECT name FROM pragma_index_info('%1') WHERE seqno = 0").arg(index)).toString()
            != verweis)
            continue;
        QSqlQuery q(s.verbindung());
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2 INDEXED BY %3").arg(verweis, kind, index)))
            continue;
        while (q.next())
            ids.insert(q.value(0).toLongLong());
    }
    return ids;
}

} // namespace

class TstRettungszeugen : public QObject
{
    Q_OBJECT

private slots:
    void zeugen_data();
    void zeugen();
};

void TstRettungszeugen::zeugen_data()
{
    faelleAnlegen({"blatt", "blattUndIndex", "blattUndAbschnitte", "blattPlaylist", "schnitt"});
}

void TstRettungszeugen::zeugen()
{
    QFETCH(QString, art);
    QFETCH(int, aenderung);
    QFETCH(bool, sicher);
    QFETCH(int, sicherungen);
    const Vorlage* v = vorlage(aenderung, sicher, sicherungen);
    QVERIFY(v);
    QTemporaryDir daten;
    const QString katalog = arbeitskopie(v->katalog, daten.path());
    QVERIFY(!katalog.isEmpty());
    QVERIFY(beschaedigen(katalog, art));
    const QString ziel = daten.filePath(QStringLiteral("kopie.sqlite3"));
    const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, v->sicherungen);
    QVERIFY2(r.gebaut, qPrintable(r.fehler));
    QCOMPARE(befund(ziel), QStringList{QStringLiteral("ok")});
    for (const Eltern& e : eltern) {
        const QString t = QLatin1String(e.tabelle);
        const QHash<qint64, QString> gelesen = Baumseiten::einzelnLesbar(katalog, t, QLatin1String(e.spalte), hoechsteId);
        const QHash<qint64, QString> verweise =
                Baumseiten::einzelnLesbar(katalog, QLatin1String(e.kind), QLatin1String(e.verweis), hoechsteId * 4);
        const QHash<qint64, QString> vorher = alle(v->katalog, e.tabelle, e.spalte);
        const QHash<qint64, QString> kopie = alle(ziel, e.tabelle, e.spalte);
        QSet<qint64> gesichert;
        for (const QString& b : v->sicherungen) {
            const QHash<qint64, QString> dort = alle(b, e.tabelle, e.spalte);
            for (auto it = dort.cbegin(); it != dort.cend(); ++it)
                gesichert.insert(it.key());
        }
        // Every row SQLite reads from the damaged file.
        for (auto it = gelesen.cbegin(); it != gelesen.cend(); ++it)
            QVERIFY2(kopie.value(it.key()) == it.value() || Fundbuerozeilen::genannt(ziel, t, it.key(), it.value()),
                     qPrintable(QStringLiteral("%1 %2 „%3“ fehlt").arg(t).arg(it.key()).arg(it.value())));
        // Every row that rows of the damaged file (read from their table
        // or named by its index) refer to, where the damaged file or a
        // backup holds it: in its table.
        QSet<qint64> verwiesen = imIndexGenannt(katalog, QLatin1String(e.kind), QLatin1String(e.verweis));
        for (const QString& verweis : verweise)
            verwiesen.insert(verweis.toLongLong());
        for (const qint64 id : std::as_const(verwiesen)) {
            if (gelesen.contains(id) || gesichert.contains(id))
                QVERIFY2(kopie.contains(id), qPrintable(QStringLiteral("%1 %2 fehlt in der Tabelle").arg(t).arg(id)));
        }
        // No row the user deleted, and each row one of its own states.
        for (auto it = kopie.cbegin(); it != kopie.cend(); ++it)
            QVERIFY2(vorher.contains(it.key()),
                     qPrintable(QStringLiteral("%1 %2 „%3“ war gelöscht").arg(t).arg(it.key()).arg(it.value())));
    }
}

QTEST_GUILESS_MAIN(TstRettungszeugen)
#include "tst_rettungszeugen.moc"
