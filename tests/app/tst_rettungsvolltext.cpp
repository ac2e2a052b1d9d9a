#include "app/sicherungspruefung.h"
#include "database/rettungskopie.h"
#include "database/versvolltext.h"

#include "rettungsaenderungen.h"
#include "volltextwelt.h"

#include "support/baumseiten.h"
#include "support/sqlsonde.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The full-text index of the verses is derived data: where its pages are
// damaged, the full check finds it by FTS5's own check (SQLite's checks
// pass a cell scribbled inside one of its leaves), and the copy built from
// a catalogue that lost an interior page of it rebuilds it from the verses
// and lays none of its pages aside as the user's rows. Over what the user
// did after the backup × one and two backups.

namespace {

constexpr int verse = 3000;

struct Volltextvorlage
{
    QTemporaryDir ordner;
    QString katalog;
    QStringList sicherungen;
};

bool volltextvorlageBauen(Volltextvorlage& v, int aenderung, bool sicher, int anzahlSicherungen)
{
    v.katalog = v.ordner.filePath(QStringLiteral("katalog.sqlite3"));
    if (!neuerKatalog(v.katalog))
        return false;
    SqlSonde s(v.katalog);
    const auto sichern = [&v](int n) { return ::sichern(v.katalog, v.ordner.path(), n, v.sicherungen); };
    if (!bibelAnlegen(s) || !versFuellen(s, 1, verse / 2) || (anzahlSicherungen > 1 && !sichern(1))
        || !versFuellen(s, verse / 2 + 1, verse) || !sichern(2) || !s.ausfuehren(QStringLiteral("PRAGMA secure_delete = %1").arg(sicher ? 1 : 0)))
        return false;
    return (!(aenderung & Hinzu) || versFuellen(s, verse + 1, verse + 300))
           && (!(aenderung & Geloescht) || s.ausfuehren(QStringLiteral("DELETE FROM vers WHERE id % 11 = 0")))
           && (!(aenderung & Umbenannt)
               || s.ausfuehren(QStringLiteral("UPDATE vers SET text = 'Licht und Liebe: ' || text WHERE id % 13 = 0")));
}

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}

} // namespace

class TstRettungsvolltext : public QObject
{
    Q_OBJECT

private slots:
    void volltext_data() { faelleAnlegen({"innen", "zelle"}); }

    void volltext()
    {
        QFETCH(QString, art);
        QFETCH(int, aenderung);
        QFETCH(bool, sicher);
        QFETCH(int, sicherungen);
        Volltextvorlage* v = einmalGebaut<Volltextvorlage>(aenderung, sicher, sicherungen, volltextvorlageBauen);
        QVERIFY(v);
        QTemporaryDir daten;
        const QString katalog = arbeitskopie(v->katalog, daten.path());
        QVERIFY(!katalog.isEmpty());
        const QStringList vorher = treffer(v->katalog);
        const int g = Baumseiten::seitengroesse(katalog);
        QList<qint64> innen;
        QList<qint64> blaetter;
        Baumseiten::baum(katalog, Baumseiten::wurzel(katalog, QStringLiteral("vers_volltext_data")), g, innen, blaetter);
        QVERIFY(!innen.isEmpty() && blaetter.size() > 2);

        if (art == QLatin1String("zelle")) {
            // 1,100 bytes inside the blob of a leaf's cell (past its
            // record's header, where the cells begin): the record reads.
            qint64 blatt = 0;
            QByteArray seite;
            for (qsizetype i = blaetter.size() / 2; i < blaetter.size() && !blatt; ++i) {
                seite = Baumseiten::seite(katalog, blaetter.at(i), g);
                if (Baumseiten::zahl(seite, 3, 2) == 1 && Baumseiten::zahl(seite, 5, 2) + 1300 < quint32(g))
                    blatt = blaetter.at(i);
            }
            QVERIFY(blatt > 0);
            seite.replace(int(Baumseiten::zahl(seite, 5, 2)) + 100, 1100, QByteArray(1100, '\x3c'));
            QVERIFY(Baumseiten::schreiben(katalog, blatt, seite, g));
            {
                SqlSonde s(katalog);
                QCOMPARE(s.liste(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
            }
            const QByteArray unberuehrt = inhalt(katalog);
            const Sicherungspruefung::Befund b = Sicherungspruefung::pruefen(katalog);
            QCOMPARE(b.urteil, Sicherungspruefung::Urteil::Fehlerhaft);
            QVERIFY2(b.tabellen.contains(QStringLiteral("vers_volltext")), qPrintable(b.tabellen.join(u',')));
            // The check wrote nothing.
            QCOMPARE(inhalt(katalog), unberuehrt);
        } else {
            QVERIFY(Baumseiten::schreiben(katalog, innen.first(), QByteArray(g, '\0'), g));
        }

        const QString ziel = daten.filePath(QStringLiteral("kopie.sqlite3"));
        const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, v->sicherungen);
        QVERIFY2(r.gebaut, qPrintable(r.fehler));
        QCOMPARE(befund(ziel), QStringList{QStringLiteral("ok")});
        // Nothing of the index is taken for the user's rows.
        QCOMPARE(r.fundbuero, 0);
        QCOMPARE(treffer(ziel), vorher);
    }
};

QTEST_GUILESS_MAIN(TstRettungsvolltext)
#include "tst_rettungsvolltext.moc"
