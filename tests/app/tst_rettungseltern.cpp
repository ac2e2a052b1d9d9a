#include "rettungselternwelt.h"

#include "support/fundbuerozeilen.h"

#include <QTest>

// A parent table's leaf is lost (keywords, songbooks, translations,
// playlists) after the user added parents with children, renamed or
// deleted some: every row SQLite reads by id from the damaged file stays in
// its table, every parent the user still had is there with the newest
// value a sound part of the damaged file or a backup holds (or stands in,
// named so), no parent the user deleted is in its table, and the copy
// passes SQLite's integrity and foreign-key checks.

class TstRettungseltern : public QObject
{
    Q_OBJECT

private slots:
    void elternVerloren_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("aenderung");
        QTest::addColumn<bool>("sicher");
        QTest::addColumn<int>("sicherungen");
        for (const Elternteil& e : eltern) {
            for (const Aenderungsfall& a : aenderungsfaelle) {
                for (const int sicherungen : {1, 2}) {
                    QTest::addRow("%s, %s, %d Sicherung(en)", e.tabelle, a.name, sicherungen)
                            << QString::fromLatin1(e.tabelle) << a.aenderung << a.sicher << sicherungen;
                }
            }
        }
    }

    void elternVerloren()
    {
        QFETCH(QString, tabelle);
        QFETCH(int, aenderung);
        QFETCH(bool, sicher);
        QFETCH(int, sicherungen);
        const Elternvorlage* v = elternvorlage(aenderung, sicher, sicherungen);
        QVERIFY(v);
        QTemporaryDir daten;
        const QString katalog = arbeitskopie(v->katalog, daten.path());
        QVERIFY(!katalog.isEmpty());
        QVERIFY(elternBlattZerstoeren(katalog, tabelle));
        const QString ziel = daten.filePath(QStringLiteral("kopie.sqlite3"));
        const Rettungskopie::Ergebnis r = Rettungskopie::bauen(katalog, ziel, v->sicherungen);
        QVERIFY2(r.gebaut, qPrintable(r.fehler));
        QCOMPARE(befund(ziel), QStringList{QStringLiteral("ok")});

        // The children: on sound pages, read by id, each stays in its table.
        for (const Kindteil& k : kinder) {
            const QString t = QLatin1String(k.tabelle);
            const QHash<qint64, QString> gelesen =
                    Baumseiten::einzelnLesbar(katalog, t, QLatin1String(k.spalte), kinderHoechsteId);
            const QHash<qint64, QString> kopie = alle(ziel, k.tabelle, k.spalte);
            for (auto it = gelesen.cbegin(); it != gelesen.cend(); ++it)
                QVERIFY2(kopie.contains(it.key()) && kopie.value(it.key()) == it.value(),
                         qPrintable(QStringLiteral("%1 %2 „%3“ nicht in der Tabelle").arg(t).arg(it.key()).arg(it.value())));
        }

        // The parents: those the user had, with the newest value known.
        for (const Elternteil& e : eltern) {
            const QString t = QLatin1String(e.tabelle);
            const QHash<qint64, QString> jetzt = alle(v->katalog, e.tabelle, e.spalte);
            const QHash<qint64, QString> kopie = alle(ziel, e.tabelle, e.spalte);
            const QHash<qint64, QString> gesichert = alle(v->sicherungen.first(), e.tabelle, e.spalte);
            for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it) {
                QVERIFY2(kopie.contains(it.key()),
                         qPrintable(QStringLiteral("%1 %2 „%3“ fehlt").arg(t).arg(it.key()).arg(it.value())));
                // An index of the damaged file holds the newest value; else
                // the newest backup that holds the row; else it stands in.
                const QString erwartet = t != tabelle || e.mitIndex ? it.value()
                                         : gesichert.contains(it.key()) ? gesichert.value(it.key())
                                                                        : Stellvertreter::name(t, it.key());
                QCOMPARE(kopie.value(it.key()), erwartet);
            }
            // No parent the user deleted.
            for (auto it = kopie.cbegin(); it != kopie.cend(); ++it)
                QVERIFY2(jetzt.contains(it.key()),
                         qPrintable(QStringLiteral("%1 %2 „%3“ war gelöscht").arg(t).arg(it.key()).arg(it.value())));
        }
    }
};

QTEST_GUILESS_MAIN(TstRettungseltern)
#include "tst_rettungseltern.moc"
