#include "app/speicherplatz.h"
#include "database/database.h"
#include "database/schreibmeldung.h"
#include "support/schreibkanalzeuge.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The channel through which a failed write of the catalogue reaches the
// operator: told once per run of failures, a full disk named as such.
class TstSchreibmeldung : public QObject
{
    Q_OBJECT

private slots:
    // A run of failures is announced at its first failure; the ones after it
    // only as repeats with their count, until a write succeeds.
    void laeufe_data()
    {
        QTest::addColumn<QString>("folge"); // + written, - failed
        QTest::addColumn<int>("angekuendigt");
        QTest::addColumn<QList<int>>("wiederholungen");
        QTest::addColumn<bool>("imLaufDanach");
        QTest::newRow("nur Erfolge") << "++" << 0 << QList<int>{} << false;
        QTest::newRow("ein Fehlschlag") << "-" << 1 << QList<int>{} << true;
        QTest::newRow("drei in Folge") << "---" << 1 << QList<int>{2, 3} << true;
        QTest::newRow("Erfolg beendet den Lauf") << "--+-" << 2 << QList<int>{2} << true;
        QTest::newRow("Erfolg am Ende") << "+--+" << 1 << QList<int>{2} << false;
    }
    void laeufe()
    {
        QFETCH(QString, folge);
        QFETCH(int, angekuendigt);
        QFETCH(QList<int>, wiederholungen);
        QFETCH(bool, imLaufDanach);
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        Schreibmeldung& kanal = t->schreibmeldung();
        QSignalSpy erste(&kanal, &Schreibmeldung::gescheitert);
        QSignalSpy weitere(&kanal, &Schreibmeldung::erneutGescheitert);
        for (const QChar c : folge) {
            const bool geschrieben = c == QLatin1Char('+');
            QCOMPARE(kanal.ergebnis(geschrieben, QStringLiteral("Team „Adler“"), QStringLiteral("locked")),
                     geschrieben);
        }
        QCOMPARE(erste.count(), angekuendigt);
        QList<int> gezaehlt;
        for (const QList<QVariant>& w : std::as_const(weitere))
            gezaehlt << w.at(2).toInt();
        QCOMPARE(gezaehlt, wiederholungen);
        QCOMPARE(kanal.imLauf(), imLaufDanach);
        for (const QList<QVariant>& e : std::as_const(erste)) {
            QCOMPARE(e.at(0).toString(), QStringLiteral("Nicht gespeichert: Team „Adler“\n\nlocked"));
            QCOMPARE(e.at(1).toBool(), false);
        }
    }

    // An id counts as written from 0 on; -1 is the failure of the
    // operations that give a row id.
    void ids()
    {
        TestDatenbank t;
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        QSignalSpy erste(&t->schreibmeldung(), &Schreibmeldung::gescheitert);
        QVERIFY(t->schreibmeldung().ergebnis(0, QStringLiteral("Playlist"), QString()));
        QVERIFY(!t->schreibmeldung().ergebnis(-1, QStringLiteral("Playlist"), QString()));
        QCOMPARE(erste.count(), 1);
        QCOMPARE(erste.first().at(0).toString(), QStringLiteral("Nicht gespeichert: Playlist"));
    }

    // A real write on a full disk: the announcement says that the disk is
    // full and names the data folder, the driver's words go to the
    // operations log only; with room again the write succeeds and ends the run.
    void volleFestplatte()
    {
        QTemporaryDir ort;
        VollerDatentraeger platte(QDir(ort.path()).filePath(QStringLiteral("daten")), 4096);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        TestDatenbank t(platte.ordner());
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        const int playlist = t->playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(playlist >= 0);
        Schreibmeldung& kanal = t->schreibmeldung();
        QSignalSpy erste(&kanal, &Schreibmeldung::gescheitert);
        QSignalSpy weitere(&kanal, &Schreibmeldung::erneutGescheitert);

        QVERIFY(platte.fuellen());
        for (const QString& name : {QStringLiteral("Abendmahl"), QStringLiteral("Taufe")}) {
            QString fehler;
            QVERIFY(!kanal.ergebnis(t->playlistUmbenennen(playlist, name, &fehler), QStringLiteral("Playlist-Name"),
                                    fehler));
        }
        QCOMPARE(erste.count(), 1);
        const QString text = erste.first().at(0).toString();
        QVERIFY(erste.first().at(1).toBool());
        QVERIFY2(text.startsWith(QStringLiteral("Nicht gespeichert: Playlist-Name\n\n")), qPrintable(text));
        QVERIFY2(text.endsWith(Speicherplatz::meldung(QFileInfo(t.pfad()).absolutePath())), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("database or disk is full")), qPrintable(text));
        QCOMPARE(weitere.count(), 1);
        QVERIFY(weitere.first().at(1).toBool());
        QCOMPARE(weitere.first().at(2).toInt(), 2);

        platte.leeren();
        QString fehler;
        QVERIFY(kanal.ergebnis(t->playlistUmbenennen(playlist, QStringLiteral("Taufe"), &fehler),
                               QStringLiteral("Playlist-Name"), fehler));
        QVERIFY(!kanal.imLauf());
        QCOMPARE(t->playlistsLaden().first().name, QStringLiteral("Taufe"));
    }
    // Whether a failed write met a full disk is decided by the result code
    // the failing statement left with the catalogue, never by the text the
    // caller hands in: SQLite's full words with another code (or with no
    // failed statement at all) are no full disk, a full code is one even
    // with no words and with the room given back by the rollback, unless
    // the catalogue is damaged (the same code may stand for a damaged page).
    void entscheidetNachCode_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("text"); // handed to the channel; "*" the operation's own
        QTest::addColumn<bool>("voll");
        const QString worte = QStringLiteral("database or disk is full Unable to fetch row");
        QTest::newRow("volle Worte, Code einer Regel") << "regel" << "*" << false;
        QTest::newRow("volle Worte ohne Fehlschlag") << "ohne" << worte << false;
        QTest::newRow("andere Worte ohne Fehlschlag") << "ohne" << "locked" << false;
        QTest::newRow("voller Code, Platte voll") << "voll" << "*" << true;
        QTest::newRow("voller Code ohne Worte") << "voll" << "" << true;
        QTest::newRow("voller Code ohne Worte, Platz wieder frei") << "frei" << "" << true;
        QTest::newRow("voller Code, beschaedigter Katalog") << "beschaedigt" << "*" << false;
    }

    void entscheidetNachCode()
    {
        QFETCH(QString, fall);
        QFETCH(QString, text);
        QFETCH(bool, voll);
        QTemporaryDir ort;
        std::unique_ptr<VollerDatentraeger> platte;
        std::unique_ptr<TestDatenbank> t;
        if (fall == QLatin1String("regel") || fall == QLatin1String("ohne")) {
            t = std::make_unique<TestDatenbank>();
        } else {
            platte = std::make_unique<VollerDatentraeger>(QDir(ort.path()).filePath(QStringLiteral("daten")), 4096);
            VOLLER_DATENTRAEGER_PRUEFEN(*platte);
            t = std::make_unique<TestDatenbank>(platte->ordner());
        }
        QVERIFY2(t->offen(), qPrintable(t->fehler()));
        Database& db = t->db();
        const int playlist = db.playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(playlist >= 0);
        for (int i = 0; i < 100; ++i)
            QVERIFY(db.playlistErstellen(QStringLiteral("Vorrat %1").arg(i)) >= 0);
        if (fall == QLatin1String("regel")) {
            // Another writer's rule that refuses with SQLite's very words.
            QVERIFY(SqlSonde(t->pfad()).ausfuehren(
                    QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON playlist "
                                   "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
        }
        if (platte)
            QVERIFY(platte->fuellen());

        QString fehler;
        bool geschrieben = false;
        if (fall != QLatin1String("ohne"))
            geschrieben = db.playlistUmbenennen(playlist, QStringLiteral("Taufe ") + QString(3000, QLatin1Char('x')),
                                                &fehler);
        QVERIFY(!geschrieben);
        if (fall == QLatin1String("regel"))
            QVERIFY2(fehler.contains(QStringLiteral("database or disk is full")), qPrintable(fehler));
        if (fall == QLatin1String("frei") || fall == QLatin1String("beschaedigt"))
            platte->leeren();
        if (fall == QLatin1String("beschaedigt"))
            seiteUeberschreiben(t->pfad());

        Schreibkanalzeuge kanal(db);
        const QString gereicht = text == QLatin1String("*") ? fehler : text;
        QVERIFY(!db.schreibmeldung().ergebnis(false, QStringLiteral("Playlist-Name"), gereicht));
        QCOMPARE(kanal.erste.count(), 1);
        const QString meldung = kanal.erste.first().at(0).toString();
        QCOMPARE(kanal.erste.first().at(1).toBool(), voll);
        if (voll) {
            QVERIFY2(kanal.einmalVoll().isEmpty(), qPrintable(kanal.einmalVoll()));
        } else {
            QVERIFY2(!meldung.contains(Speicherplatz::meldung()), qPrintable(meldung));
            QVERIFY2(gereicht.isEmpty() || meldung.endsWith(gereicht), qPrintable(meldung));
        }
        // The kind was taken: the next failure without a statement of its
        // own is no full disk.
        QVERIFY(!db.schreibmeldung().ergebnis(false, QStringLiteral("Playlist-Name"), QString()));
        QCOMPARE(kanal.weitere.count(), 1);
        QCOMPARE(kanal.weitere.first().at(1).toBool(), false);
    }

private:
    // Another writer's damage: a table page overwritten and the file's
    // change counter moved on, so that the open connection reads the file
    // anew.
    static void seiteUeberschreiben(const QString& pfad)
    {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadWrite));
        const QByteArray kopf = datei.read(100);
        const int seite = (static_cast<uchar>(kopf.at(16)) << 8) | static_cast<uchar>(kopf.at(17));
        QVERIFY(datei.size() >= 4 * seite);
        QVERIFY(datei.seek(2 * seite));
        QVERIFY(datei.write(QByteArray(seite, '\x5a')) == seite);
        QVERIFY(datei.seek(27));
        QVERIFY(datei.write(QByteArray(1, static_cast<char>(kopf.at(27) + 1))) == 1);
    }
};

QTEST_GUILESS_MAIN(TstSchreibmeldung)
#include "tst_schreibmeldung.moc"
