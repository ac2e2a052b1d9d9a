#include "rettungsaenderungen.h"

#include "database/rettungskopie.h"

#include "support/baumseiten.h"
#include "support/fundbuerozeilen.h"
#include "support/sqlsonde.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The operator who quits at the box (its default) and starts again gets a
// second copy, built from the same damaged file with the first copy as its
// newest backup. The first copy's table lacks the rows it laid aside in
// its lost-and-found: that is no deletion, and the second copy keeps each
// of them where the first did. Over the damage (a song leaf with a keyword
// leaf; the file cut inside the song leaf) × what the user did after the
// backup × one and two backups.

namespace {

// Songs `von` to `bis` with three sections each (the songs have no index
// of their own; their sections refer to them), and ten keywords per song
// (their names have an index).
bool fuellen(SqlSonde& s, int von, int bis)
{
    return s.ausfuehren(reihe(von, bis,
                              QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, autor_text, "
                                             "reihenfolge_index) SELECT i, 1, i, 'Lied ' || i, 'Autor ' || i || ' ' "
                                             "|| substr(replace(hex(zeroblob(200)), '0', 'la'), 1, 200), i FROM n")))
           && s.ausfuehren(reihe(von, bis,
                                 QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) SELECT "
                                                "i, r, 'Strophe', 'Abschnitt ' || r || ' von Lied ' || i FROM n, "
                                                "(SELECT 1 AS r UNION ALL SELECT 2 UNION ALL SELECT 3) ORDER BY i, r")))
           && s.ausfuehren(reihe(von * 10 - 9, bis * 10,
                                 QStringLiteral("INSERT INTO tag (id, name) SELECT i, 'Schlagwort ' || i FROM n")));
}

bool aendern(SqlSonde& s, int aenderung)
{
    if ((aenderung & Hinzu) && !fuellen(s, 61, 80))
        return false;
    if ((aenderung & Geloescht)
        && (!s.ausfuehren(QStringLiteral("DELETE FROM lied_abschnitt WHERE lied_id IN (5, 6, 7, 23, 31, 44)"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM lied WHERE id IN (5, 6, 7, 23, 31, 44)"))
            || !s.ausfuehren(QStringLiteral("DELETE FROM tag WHERE id % 10 = 0 AND id <= 300"))))
        return false;
    return !(aenderung & Umbenannt)
           || (s.ausfuehren(QStringLiteral("UPDATE lied SET titel = 'neu ' || titel WHERE id % 10 = 3"))
               && s.ausfuehren(QStringLiteral("UPDATE tag SET name = 'neu ' || name WHERE id % 10 = 5")));
}

struct Vorlage
{
    QTemporaryDir ordner;
    QString katalog;
    QStringList sicherungen; // newest first
};

bool vorlageBauen(Vorlage& v, int aenderung, bool sicheresLoeschen, int anzahlSicherungen)
{
    v.katalog = v.ordner.filePath(QStringLiteral("katalog.sqlite3"));
    return gesichertUndGeaendert(v.katalog, v.ordner.path(), v.sicherungen, aenderung, sicheresLoeschen,
                                 anzahlSicherungen, fuellen, aendern);
}

bool rauschen(const QString& katalog, qint64 seite)
{
    const int g = Baumseiten::seitengroesse(katalog);
    return seite > 1 && Baumseiten::schreiben(katalog, seite, QByteArray(g, '\x5a'), g);
}

bool beschaedigen(const QString& katalog, const QString& art)
{
    const QList<qint64> lieder = Baumseiten::blaetter(katalog, QStringLiteral("lied"));
    const QList<qint64> schlagwoerter = Baumseiten::blaetter(katalog, QStringLiteral("tag"));
    if (lieder.size() < 3 || schlagwoerter.isEmpty())
        return false;
    const qint64 lied = lieder.at(lieder.size() / 2);
    if (art == QLatin1String("blaetter"))
        return rauschen(katalog, lied) && rauschen(katalog, schlagwoerter.first());
    if (art == QLatin1String("schnitt")) {
        const int g = Baumseiten::seitengroesse(katalog);
        return QFile::resize(katalog, (lied - 1) * g + 100);
    }
    return false;
}

struct Tabelle
{
    const char* tabelle;
    const char* spalte; // tells its rows apart
};
constexpr Tabelle tabellen[] = {{"lied", "titel"}, {"lied_abschnitt", "text"}, {"tag", "name"}};

// Each row of the lost-and-found as "table id reason".
QSet<QString> abgelegt(const QString& kopie)
{
    QSet<QString> zeilen;
    const QMultiHash<qint64, Fundbuerozeilen::Zeile> f = Fundbuerozeilen::lesen(kopie);
    for (auto it = f.cbegin(); it != f.cend(); ++it)
        zeilen.insert(QStringLiteral("%1 %2 %3").arg(it->tabelle).arg(it.key()).arg(it->grund));
    return zeilen;
}

} // namespace

class TstRettungswiederholung : public QObject
{
    Q_OBJECT

private slots:
    void zweiteKopieWieErste_data();
    void zweiteKopieWieErste();
};

void TstRettungswiederholung::zweiteKopieWieErste_data()
{
    faelleAnlegen({"blaetter", "schnitt"});
}

void TstRettungswiederholung::zweiteKopieWieErste()
{
    QFETCH(QString, art);
    QFETCH(int, aenderung);
    QFETCH(bool, sicher);
    QFETCH(int, sicherungen);
    const Vorlage* v = einmalGebaut<Vorlage>(aenderung, sicher, sicherungen, vorlageBauen);
    QVERIFY(v);
    QTemporaryDir daten;
    const QString katalog = arbeitskopie(v->katalog, daten.path());
    QVERIFY(!katalog.isEmpty());
    QVERIFY(beschaedigen(katalog, art));
    const QString erste = daten.filePath(QStringLiteral("vesperon_20261205-080000.sqlite3"));
    const Rettungskopie::Ergebnis r1 = Rettungskopie::bauen(katalog, erste, v->sicherungen);
    QVERIFY2(r1.gebaut, qPrintable(r1.fehler));
    // The next start: this start's copy is the newest file beside the backups.
    const QString zweite = daten.filePath(QStringLiteral("vesperon_20261206-080000.sqlite3"));
    const Rettungskopie::Ergebnis r2 = Rettungskopie::bauen(katalog, zweite, QStringList{erste} + v->sicherungen);
    QVERIFY2(r2.gebaut, qPrintable(r2.fehler));
    QCOMPARE(befund(zweite), QStringList{QStringLiteral("ok")});
    for (const auto& [tabelle, spalte] : tabellen) {
        const QHash<qint64, QString> vorher = alle(erste, tabelle, spalte);
        const QHash<qint64, QString> jetzt = alle(zweite, tabelle, spalte);
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            QVERIFY2(jetzt.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1 %2 „%3“ fehlt").arg(tabelle).arg(it.key()).arg(it.value())));
        for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
            QVERIFY2(vorher.contains(it.key()),
                     qPrintable(QStringLiteral("%1 %2 „%3“ kam dazu").arg(tabelle).arg(it.key()).arg(it.value())));
    }
    const QSet<QString> dort = abgelegt(zweite);
    for (const QString& zeile : abgelegt(erste))
        QVERIFY2(dort.contains(zeile), qPrintable(QStringLiteral("„%1“ fehlt im Fundbüro der zweiten Kopie").arg(zeile)));
    QCOMPARE(dort.size(), abgelegt(erste).size());
}

QTEST_GUILESS_MAIN(TstRettungswiederholung)
#include "tst_rettungswiederholung.moc"
