// The verse search's full-text index damaged inside a leaf while the program
// runs: SQLite's checks pass it, FTS5's own check finds it, and the program
// rebuilds it by FTS5's own command on a thread of its own - only while the
// output is not live, giving way to the operator's writes - checks it again
// and says so in the status bar. Where a user table is damaged too, the
// note of damage stays and nothing is rebuilt.

#include "app/sicherungspruefung.h"
#include "app/vollpruefungshinweis.h"
#include "app/volltextpflege.h"
#include "database/database.h"
#include "database/schreibvortritt.h"
#include "database/transaktion.h"
#include "database/versvolltext.h"
#include "database/wiedergabeschreiber.h"

#include "rettungsaenderungen.h"
#include "volltextwelt.h"

#include "support/baumseiten.h"
#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSqlError>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

constexpr int verse = 3000;
constexpr int werteMs = 30000;
const QString suchtext = QStringLiteral("Lande wohnen, Jahr 13");

// A Bible of 3000 verses, built once per process, and what its undamaged
// index answers.
struct Vorlage
{
    QTemporaryDir ordner;
    QString katalog = ordner.filePath(QStringLiteral("vorlage.sqlite3"));
    QStringList treffer;
    int suchtreffer = -1;
};

// FTS5's own check of the index: empty where it passes.
QString volltextFehler(const QString& pfad)
{
    SqlSonde s(pfad);
    QSqlQuery q(s.verbindung());
    return q.exec(QStringLiteral("INSERT INTO vers_volltext(vers_volltext, rank) VALUES ('integrity-check', 1)"))
                   ? QString()
                   : q.lastError().text();
}

Vorlage* vorlage()
{
    static std::unique_ptr<Vorlage> v;
    if (v)
        return v.get();
    auto neu = std::make_unique<Vorlage>();
    if (!neuerKatalog(neu->katalog))
        return nullptr;
    {
        SqlSonde s(neu->katalog);
        if (!bibelAnlegen(s) || !versFuellen(s, 1, verse)
            || !s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, dateipfad, medientyp, titel) VALUES (1, "
                                            "'/bilder/kirche.jpg', 'standbild', 'Kirche')")))
            return nullptr;
    }
    neu->treffer = treffer(neu->katalog);
    Database d(neu->katalog);
    if (!d.oeffnen())
        return nullptr;
    neu->suchtreffer = int(d.versVolltextSuchen(1, suchtext, false).size());
    v = std::move(neu);
    return v.get();
}

// 1,100 bytes scribbled inside the blob of a leaf's cell of the index
// (past its record's header): SQLite's checks still pass. The first leaf
// from the middle on whose damage makes the search leave out verses
// without an error.
bool zelleBeschaedigen(const QString& katalog, const QStringList& vorher)
{
    const int g = Baumseiten::seitengroesse(katalog);
    const QList<qint64> blaetter = Baumseiten::blaetter(katalog, QStringLiteral("vers_volltext_data"));
    static const QRegularExpression zahlen(QStringLiteral("^\\d+/\\d*$"));
    for (qsizetype i = blaetter.size() / 2; i < blaetter.size(); ++i) {
        const QByteArray heil = Baumseiten::seite(katalog, blaetter.at(i), g);
        if (Baumseiten::zahl(heil, 3, 2) != 1 || Baumseiten::zahl(heil, 5, 2) + 1300 >= quint32(g))
            continue;
        QByteArray seite = heil;
        seite.replace(int(Baumseiten::zahl(seite, 5, 2)) + 100, 1100, QByteArray(1100, '\x3c'));
        if (!Baumseiten::schreiben(katalog, blaetter.at(i), seite, g))
            return false;
        const QStringList jetzt = treffer(katalog);
        if (jetzt != vorher && zahlen.match(jetzt.value(0)).hasMatch() && zahlen.match(jetzt.value(1)).hasMatch())
            return true;
        if (!Baumseiten::schreiben(katalog, blaetter.at(i), heil, g))
            return false;
    }
    return false;
}

QString statuszeile(QMainWindow& fenster, const char* name)
{
    auto* zeile = fenster.statusBar()->findChild<QLabel*>(QLatin1String(name));
    return zeile ? zeile->text() : QStringLiteral("(keine)");
}

const QString erneuertZeile =
        QStringLiteral("Der beschädigte Suchindex ist neu aufgebaut (betroffen: Bibeltexte): Die Suche findet wieder "
                       "alle Treffer.");

} // namespace

class TstVolltextpflege : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(vorlage()); }

    void erneuert_data()
    {
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("schreiben");
        for (const char* ausgabe : {"nicht live", "live", "live im Aufbau"}) {
            for (const char* schreiben : {"nichts", "einzeln", "Transaktion", "Wiedergabeprotokoll"})
                QTest::addRow("%s, schreibt %s", ausgabe, schreiben)
                        << QString::fromLatin1(ausgabe) << QString::fromLatin1(schreiben);
        }
    }

    void erneuert()
    {
        QFETCH(QString, ausgabe);
        QFETCH(QString, schreiben);
        QTemporaryDir daten;
        const QString katalog = arbeitskopie(vorlage()->katalog, daten.path());
        QVERIFY(!katalog.isEmpty());
        QVERIFY(zelleBeschaedigen(katalog, vorlage()->treffer));
        {
            SqlSonde s(katalog);
            QCOMPARE(s.liste(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
        }
        QVERIFY(!volltextFehler(katalog).isEmpty());
        // The search silently leaves out verses.
        QVERIFY(treffer(katalog) != vorlage()->treffer);
        const Sicherungspruefung::Befund gefunden = Sicherungspruefung::pruefen(katalog);
        QCOMPARE(gefunden.urteil, Sicherungspruefung::Urteil::Fehlerhaft);
        QCOMPARE(Sicherungspruefung::nurVolltexte(gefunden), QStringList{QStringLiteral("vers_volltext")});

        Database d(katalog);
        QVERIFY(d.oeffnen());
        QMainWindow fenster;
        Volltextpflege pflege(katalog);
        pflege.wiederholungSetzen(0);
        const bool live = ausgabe == QLatin1String("live");
        pflege.ausgabeLive(live);

        // Inside the rebuild's transaction the worker waits until the test
        // wrote or went live (bounded), so that this happens during it.
        const bool eingreifen = schreiben != QLatin1String("nichts") || ausgabe == QLatin1String("live im Aufbau");
        std::atomic_int aufbauten{0};
        std::atomic_bool freigabe{false};
        const std::uint64_t wartefaelle = Schreibvortritt::wartefaelle();
        pflege.hakenSetzen([&] {
            if (aufbauten.fetch_add(1) > 0 || !eingreifen)
                return;
            const QDeadlineTimer frist(werteMs);
            while (!freigabe.load() && Schreibvortritt::wartefaelle() == wartefaelle && !frist.hasExpired())
                QThread::msleep(1);
        });

        Vollpruefungshinweis::melden(&fenster, daten.path(), katalog, katalog + QStringLiteral(".sicherung"), gefunden,
                                     &pflege);
        QVERIFY(!fenster.findChild<QWidget*>(QStringLiteral("vollpruefungHinweis")));
        if (live) {
            // Nothing starts while the output is live.
            QCOMPARE(pflege.stand(), Volltextpflege::Stand::Wartet);
            QCOMPARE(aufbauten.load(), 0);
            QVERIFY(statuszeile(fenster, "volltextHinweis").contains(QStringLiteral("sobald die Ausgabe nicht live")));
            QVERIFY(!volltextFehler(katalog).isEmpty());
            pflege.ausgabeLive(false);
        }
        if (eingreifen) {
            QTRY_VERIFY_WITH_TIMEOUT(aufbauten.load() > 0, werteMs);
            QCOMPARE(pflege.stand(), Volltextpflege::Stand::Laeuft);
            if (ausgabe == QLatin1String("live im Aufbau")) {
                pflege.ausgabeLive(true);
                freigabe.store(true);
                // It gives way and waits for the output to leave live.
                QTRY_COMPARE_WITH_TIMEOUT(pflege.stand(), Volltextpflege::Stand::Wartet, werteMs);
                QVERIFY(!volltextFehler(katalog).isEmpty());
            }
            QString fehler;
            if (schreiben == QLatin1String("einzeln")) {
                QVERIFY2(d.playlistErstellen(QStringLiteral("Im Aufbau"), &fehler) > 0, qPrintable(fehler));
            } else if (schreiben == QLatin1String("Transaktion")) {
                // Read first, then written, in one transaction.
                Transaktion t(d, &fehler);
                QVERIFY2(t.aktiv(), qPrintable(fehler));
                QVERIFY(d.playlistsLaden(&fehler).isEmpty());
                QVERIFY2(d.playlistErstellen(QStringLiteral("Im Aufbau"), &fehler) > 0, qPrintable(fehler));
                QVERIFY2(t.commit(&fehler), qPrintable(fehler));
            } else if (schreiben == QLatin1String("Wiedergabeprotokoll")) {
                // The play log's own connection, on its own thread.
                Wiedergabeschreiber protokoll(katalog);
                QSignalSpy geschrieben(&protokoll, &Wiedergabeschreiber::ergebnis);
                QVERIFY(protokoll.beginnen(1, QStringLiteral("schnellwechsel"), -1) > 0);
                QTRY_VERIFY_WITH_TIMEOUT(!geschrieben.isEmpty(), werteMs);
                QVERIFY2(geschrieben.first().at(0).toBool(),
                         qPrintable(geschrieben.first().at(1).value<QSqlError>().text()));
            }
            freigabe.store(true);
            if (ausgabe == QLatin1String("live im Aufbau"))
                pflege.ausgabeLive(false);
        }
        QTRY_COMPARE_WITH_TIMEOUT(pflege.stand(), Volltextpflege::Stand::Erneuert, werteMs);
        // What came between gave way: rolled back and built anew.
        QCOMPARE(aufbauten.load() > 1, eingreifen);
        QCOMPARE(statuszeile(fenster, "volltextHinweis"), erneuertZeile);
        QCOMPARE(volltextFehler(katalog), QString());
        QCOMPARE(treffer(katalog), vorlage()->treffer);
        QCOMPARE(int(d.versVolltextSuchen(1, suchtext, false).size()), vorlage()->suchtreffer);
        QCOMPARE(befund(katalog), QStringList{QStringLiteral("ok")});
        SqlSonde s(katalog);
        const bool playlist = schreiben == QLatin1String("einzeln") || schreiben == QLatin1String("Transaktion");
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM playlist WHERE name = 'Im Aufbau'")).toInt(),
                 playlist ? 1 : 0);
        QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM wiedergabe_log")).toInt(),
                 schreiben == QLatin1String("Wiedergabeprotokoll") ? 1 : 0);
    }

    // The status bar says it in the operator's language.
    void gesagt_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("de") << QStringLiteral("de") << erneuertZeile;
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringLiteral("The damaged search index has been rebuilt (affected: Bible texts): the "
                                              "search finds all hits again.");
        QTest::newRow("ru") << QStringLiteral("ru")
                            << QStringLiteral("Повреждённый поисковый индекс перестроен (затронуто: Тексты Библии): "
                                              "поиск снова находит все совпадения.");
    }

    void gesagt()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, erwartet);
        const Sprachkatalog katalogDerSprache(sprache);
        QTemporaryDir daten;
        const QString katalog = arbeitskopie(vorlage()->katalog, daten.path());
        QVERIFY(zelleBeschaedigen(katalog, vorlage()->treffer));
        QMainWindow fenster;
        Volltextpflege pflege(katalog);
        Vollpruefungshinweis::melden(&fenster, daten.path(), katalog, katalog + QStringLiteral(".sicherung"),
                                     Sicherungspruefung::pruefen(katalog), &pflege);
        QTRY_COMPARE_WITH_TIMEOUT(pflege.stand(), Volltextpflege::Stand::Erneuert, werteMs);
        QCOMPARE(statuszeile(fenster, "volltextHinweis"), erwartet);
    }

    // A verse whose chapter is gone beside the damaged index: the user's
    // rows are concerned, the note stays and nothing is rebuilt.
    void mitNutzertabelle()
    {
        QTemporaryDir daten;
        const QString katalog = arbeitskopie(vorlage()->katalog, daten.path());
        QVERIFY(!katalog.isEmpty());
        QVERIFY(zelleBeschaedigen(katalog, vorlage()->treffer));
        {
            SqlSonde s(katalog);
            QVERIFY(s.ausfuehren(QStringLiteral("PRAGMA foreign_keys = OFF")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO vers (id, kapitel_id, versnummer, text) VALUES (9001, "
                                                "9999, 1, 'Ohne Kapitel')")));
        }
        const Sicherungspruefung::Befund gefunden = Sicherungspruefung::pruefen(katalog);
        QCOMPARE(gefunden.urteil, Sicherungspruefung::Urteil::Fehlerhaft);
        QVERIFY2(gefunden.tabellen.contains(QStringLiteral("vers_volltext")), qPrintable(gefunden.tabellen.join(u',')));
        QVERIFY2(gefunden.tabellen.contains(QStringLiteral("vers")), qPrintable(gefunden.tabellen.join(u',')));
        QCOMPARE(Sicherungspruefung::nurVolltexte(gefunden), QStringList());

        Database d(katalog);
        QVERIFY(d.oeffnen());
        QMainWindow fenster;
        Volltextpflege pflege(katalog);
        Vollpruefungshinweis::melden(&fenster, daten.path(), katalog, katalog + QStringLiteral(".sicherung"), gefunden,
                                     &pflege);
        QVERIFY(fenster.findChild<QWidget*>(QStringLiteral("vollpruefungHinweis")));
        QVERIFY(!fenster.findChild<QWidget*>(QStringLiteral("volltextHinweis")));
        // Never asked: no rebuild can have begun.
        QCOMPARE(pflege.stand(), Volltextpflege::Stand::Ruhe);
        QVERIFY(!volltextFehler(katalog).isEmpty());
    }
};

QTEST_MAIN(TstVolltextpflege)
#include "tst_volltextpflege.moc"
