#include "../songs/liederbuchtestdateien.h"
#include "app/betriebsprotokoll.h"
#include "app/speicherplatz.h"
#include "calendar/kalenderimportmanager.h"
#include "database/database.h"
#include "database/fehlschlag.h"
#include "database/schreibmeldung.h"
#include "database/transaktion.h"
#include "media/mediaimporter.h"
#include "playlist/playlistdateimanager.h"
#include "songs/liedbuchimporter.h"
#include "support/protokollzeilen.h"
#include "support/schreibkanalzeuge.h"
#include "support/schreibsperre.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The message log of a test: what the program wrote there while it lives.
class Warnungen
{
public:
    Warnungen() { vorheriger = qInstallMessageHandler(&Warnungen::aufnehmen); }
    ~Warnungen()
    {
        qInstallMessageHandler(vorheriger);
        zeilen().clear();
    }
    bool enthalten(const QString& text) const
    {
        return std::any_of(zeilen().cbegin(), zeilen().cend(), [&](const QString& z) { return z.contains(text); });
    }

private:
    static QStringList& zeilen()
    {
        static QStringList liste;
        return liste;
    }
    static void aufnehmen(QtMsgType, const QMessageLogContext&, const QString& text) { zeilen() << text; }
    QtMessageHandler vorheriger = nullptr;
};

// One place of the program that writes the catalogue, prepared beforehand
// and then run the way its view runs it, the result handed to the write
// channel as the view hands it.
class Ortsprobe
{
public:
    Ortsprobe(Database& datenbank, const QString& ortName, const QString& ablage, bool konflikt)
        : db(datenbank)
        , ort(ortName)
        , ablageOrdner(ablage)
        , mitKonflikt(konflikt)
    {
        bereit = vorbereiten();
    }

    bool vorbereitet() const { return bereit; }
    QString bericht() const { return nebenbei; }

    // What the place stores, counted.
    QString zaehlung() const
    {
        if (ort == QLatin1String("punkte"))
            return QStringLiteral("SELECT count(*) FROM wettbewerb_erledigt WHERE sichtbar = 1");
        static const QHash<QString, QString> tabellen{
                {QStringLiteral("playlist"), QStringLiteral("playlist")},
                {QStringLiteral("favorit"), QStringLiteral("favorit")},
                {QStringLiteral("medium"), QStringLiteral("medienobjekt")},
                {QStringLiteral("kalender"), QStringLiteral("kalenderereignis")},
                {QStringLiteral("liederbuch"), QStringLiteral("liederbuch")},
                {QStringLiteral("playlistdatei"), QStringLiteral("vermeldung")}};
        return QStringLiteral("SELECT count(*) FROM %1").arg(tabellen.value(ort));
    }

    // True where the place told a refusal for the row itself (and nothing
    // went to the channel).
    bool ausfuehren()
    {
        Schreibmeldung& kanal = db.schreibmeldung();
        Fehlschlag fehler;
        if (ort == QLatin1String("playlist")) {
            kanal.ergebnis(db.playlistErstellen(QStringLiteral("Neu"), &fehler), QStringLiteral("Playlist"), fehler);
        } else if (ort == QLatin1String("favorit")) {
            const int id = db.favoritHinzufuegen(
                    ablagePfad(mitKonflikt ? QStringLiteral("lieder") : QStringLiteral("bilder")), &fehler);
            if (id < 0 && fehler.konflikt())
                return true;
            kanal.ergebnis(id, QStringLiteral("Favorit"), fehler);
        } else if (ort == QLatin1String("medium")) {
            if (db.medienobjektLoeschen(medium, &fehler))
                return false;
            if (fehler.konflikt())
                return true;
            kanal.ergebnis(false, QStringLiteral("Entfernen"), fehler);
        } else if (ort == QLatin1String("punkte")) {
            (void)db.wettbewerbFreigeben(wettbewerb, team, &fehler);
            kanal.ergebnis(!fehler.gescheitert(), QStringLiteral("Freigabe"), fehler);
        } else if (ort == QLatin1String("kalender")) {
            const ImportErgebnis e = KalenderImportManager(&db).importieren(datei);
            nebenbei = e.fehler;
            if (e.schreibfehler.gescheitert())
                kanal.ergebnis(false, QStringLiteral("Termine"), e.schreibfehler);
        } else if (ort == QLatin1String("liederbuch")) {
            const int id = Liedbuchimporter(&db).importieren(datei, &fehler);
            nebenbei = fehler;
            if (id < 0 && fehler.code() != 0)
                kanal.ergebnis(false, QStringLiteral("Liederbuch"), fehler);
        } else if (ort == QLatin1String("playlistdatei")) {
            const PlaylistDateiManager::LadeErgebnis e = PlaylistDateiManager(&db, importer.get()).laden(datei);
            nebenbei = e.fehler;
        }
        return false;
    }

private:
    QString ablagePfad(const QString& name) const { return QDir(ablageOrdner).filePath(name); }

    bool vorbereiten()
    {
        if (ort == QLatin1String("favorit"))
            return db.favoritHinzufuegen(ablagePfad(QStringLiteral("lieder"))) >= 0;
        if (ort == QLatin1String("medium")) {
            MediaObject o;
            o.medientyp = Medientyp::Standbild;
            o.titel = QStringLiteral("Kreuz");
            o.dateipfad = ablagePfad(QStringLiteral("kreuz.png"));
            medium = db.medienobjektEinfuegen(o);
            return medium >= 0 && (!mitKonflikt || db.einstellungHintergrundMedienobjektSetzen(medium));
        }
        if (ort == QLatin1String("punkte")) {
            WettbewerbInfo w;
            w.name = QStringLiteral("Quiz");
            wettbewerb = db.wettbewerbErstellen(w);
            WettbewerbTeamInfo t;
            t.wettbewerbId = wettbewerb;
            t.name = QStringLiteral("Adler");
            team = db.wettbewerbTeamErstellen(t);
            WettbewerbAufgabeInfo a;
            a.wettbewerbId = wettbewerb;
            a.name = QStringLiteral("Frage 1");
            a.punkte = 5;
            const int aufgabe = db.wettbewerbAufgabeErstellen(a);
            // Held back: the release is what is to be stored.
            return wettbewerb >= 0 && team >= 0 && aufgabe >= 0 && db.wettbewerbErledigtUmschalten(team, aufgabe, false);
        }
        if (ort == QLatin1String("kalender")) {
            datei = ablagePfad(QStringLiteral("termine.ics"));
            QFile f(datei);
            return f.open(QIODevice::WriteOnly)
                   && f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Gemeinde//DE\r\nBEGIN:VEVENT\r\n"
                              "UID:eins@gemeinde\r\nDTSTART:20261220T100000\r\nDTEND:20261220T110000\r\n"
                              "SUMMARY:Gottesdienst\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                              > 0;
        }
        if (ort == QLatin1String("liederbuch")) {
            datei = ablagePfad(QStringLiteral("buch.sps"));
            return liederbuchtest::spsSchreiben(datei, QStringLiteral("Gemeindelieder"),
                                {{1, QStringLiteral("Lobe den Herren"), QString(), QStringLiteral("Lobe den Herren"),
                                  QString()},
                                 {2, QStringLiteral("Großer Gott"), QString(), QStringLiteral("Großer Gott, wir loben dich"),
                                  QString()}});
        }
        if (ort == QLatin1String("playlistdatei")) {
            importer = std::make_unique<MediaImporter>(&db, ablagePfad(QStringLiteral("vorschau")));
            datei = ablagePfad(QStringLiteral("gottesdienst.lumenviaplaylist"));
            const QJsonObject zeile{{QStringLiteral("eintragsart"), QStringLiteral("medium")},
                                    {QStringLiteral("medientyp"), QStringLiteral("vermeldung")},
                                    {QStringLiteral("titel"), QStringLiteral("Fest")},
                                    {QStringLiteral("vermeldungTitel"), QStringLiteral("Gemeindefest")},
                                    {QStringLiteral("vermeldungText"), QStringLiteral("Am Sonntag")}};
            QFile f(datei);
            return f.open(QIODevice::WriteOnly)
                   && f.write(QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("lumenvia-playlist-v1")},
                                                        {QStringLiteral("eintraege"), QJsonArray{zeile}}})
                                      .toJson())
                              > 0;
        }
        return true;
    }

    Database& db;
    QString ort;
    QString ablageOrdner;
    bool mitKonflikt = false;
    bool bereit = false;
    QString nebenbei;
    QString datei;
    int medium = -1;
    int wettbewerb = -1;
    int team = -1;
    std::unique_ptr<MediaImporter> importer;
};

} // namespace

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
            Fehlschlag fehler;
            fehler = QStringLiteral("locked");
            QCOMPARE(kanal.ergebnis(geschrieben, QStringLiteral("Team „Adler“"), fehler), geschrieben);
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
        QVERIFY(t->schreibmeldung().ergebnis(0, QStringLiteral("Playlist"), Fehlschlag()));
        QVERIFY(!t->schreibmeldung().ergebnis(-1, QStringLiteral("Playlist"), Fehlschlag()));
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
            Fehlschlag fehler;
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
        Fehlschlag fehler;
        QVERIFY(kanal.ergebnis(t->playlistUmbenennen(playlist, QStringLiteral("Taufe"), &fehler),
                               QStringLiteral("Playlist-Name"), fehler));
        QVERIFY(!kanal.imLauf());
        QCOMPARE(t->playlistsLaden().first().name, QStringLiteral("Taufe"));
    }
    // Whether a failed write met a full disk is decided by the result code
    // the failure carries from its statement, never by its words: SQLite's full words with another code (or with no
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

        Fehlschlag fehler;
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
        // The words handed on: the operation's own failure, or other words
        // with the operation's kind, or words alone.
        Fehlschlag gereicht;
        if (text == QLatin1String("*"))
            gereicht = fehler;
        else if (fall == QLatin1String("ohne"))
            gereicht = text;
        else
            gereicht.setzen(text, fehler.art(), fehler.code());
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
        // The kind stays with its failure: the next failure without a
        // statement of its own is no full disk.
        QVERIFY(!db.schreibmeldung().ergebnis(false, QStringLiteral("Playlist-Name"), Fehlschlag()));
        QCOMPARE(kanal.weitere.count(), 1);
        QCOMPARE(kanal.weitere.first().at(1).toBool(), false);
    }


    // A failure's kind travels in the caller's own object: neither a later
    // failure of another kind nor a success in between changes it, it is
    // handed on through operations that only pass a text pointer, and words
    // written over it without a kind take it away.
    void artReistMitDemFehlschlag()
    {
        QTemporaryDir ort;
        VollerDatentraeger platte(QDir(ort.path()).filePath(QStringLiteral("daten")), 4096);
        VOLLER_DATENTRAEGER_PRUEFEN(platte);
        TestDatenbank t(platte.ordner());
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        Database& db = t.db();
        const int playlist = db.playlistErstellen(QStringLiteral("Gottesdienst"));
        QVERIFY(playlist >= 0);
        QVERIFY(db.favoritHinzufuegen(QStringLiteral("/srv/lieder")) >= 0);

        Fehlschlag doppelt;
        QVERIFY(db.favoritHinzufuegen(QStringLiteral("/srv/lieder"), &doppelt) < 0);
        QVERIFY(doppelt.konflikt());
        QCOMPARE(doppelt.art(), Sqlitefehler::Art::Sonstiges);

        QVERIFY(platte.fuellen());
        Fehlschlag voll;
        QVERIFY(!db.playlistUmbenennen(playlist, QStringLiteral("Taufe"), &voll));
        // Through an operation that hands a plain text pointer on.
        Fehlschlag weitergereicht;
        {
            Transaktion klammer(db, &weitergereicht);
            QVERIFY(klammer.aktiv());
            QVERIFY(!db.playlistUmbenennen(playlist, QString(3000, QLatin1Char('x')), &weitergereicht));
        }
        platte.leeren();
        Fehlschlag erfolg;
        QVERIFY(db.playlistUmbenennen(playlist, QStringLiteral("Abendmahl"), &erfolg));
        QVERIFY(!erfolg.gescheitert());

        QCOMPARE(voll.art(), Sqlitefehler::Art::Voll);
        QCOMPARE(voll.code() & 0xff, 13);
        QCOMPARE(weitergereicht.art(), Sqlitefehler::Art::Voll);
        QVERIFY(doppelt.konflikt());
        const Fehlschlag kopie = voll;
        QCOMPARE(kopie.art(), Sqlitefehler::Art::Voll);

        // Reported after the success and in the other order: each keeps its
        // own cause.
        Schreibkanalzeuge kanal(db);
        QVERIFY(db.schreibmeldung().ergebnis(true, QStringLiteral("Playlist-Name"), erfolg));
        QVERIFY(!db.schreibmeldung().ergebnis(false, QStringLiteral("Favorit"), doppelt));
        QVERIFY(!db.schreibmeldung().ergebnis(false, QStringLiteral("Playlist-Name"), voll));
        QCOMPARE(kanal.erste.count(), 1);
        QCOMPARE(kanal.erste.first().at(1).toBool(), false);
        QCOMPARE(kanal.weitere.count(), 1);
        QCOMPARE(kanal.weitere.first().at(1).toBool(), true);

        // Words without a kind over a failure: no longer that failure's kind.
        Fehlschlag ueberschrieben = voll;
        ueberschrieben = QStringLiteral("Die Datei fehlt.");
        QCOMPARE(ueberschrieben.art(), Sqlitefehler::Art::Sonstiges);
        QCOMPARE(ueberschrieben.code(), 0);
    }

    // Every place that writes the catalogue, with each real cause of a
    // failed write: the operator is told the true cause through the one
    // channel (a full disk with the data folder, a data folder that went or
    // is write-protected as such, never the driver's words), nothing is
    // stored, and the operations log (or, where the data folder is gone,
    // the message log) has the line. A refusal for the row itself (already a
    // favourite, a picture still in use) is that and no failed write.
    void ursachen_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("ursache");
        const QStringList orte{QStringLiteral("playlist"),   QStringLiteral("favorit"),
                               QStringLiteral("medium"),     QStringLiteral("punkte"),
                               QStringLiteral("kalender"),   QStringLiteral("liederbuch"),
                               QStringLiteral("playlistdatei")};
        for (const QString& ort : orte) {
            for (const char* ursache : {"voll", "ordner fehlt", "schreibgeschuetzt"})
                QTest::addRow("%s, %s", qPrintable(ort), ursache) << ort << QString::fromLatin1(ursache);
        }
        QTest::newRow("favorit, schon vorhanden") << "favorit" << "konflikt";
        QTest::newRow("medium, noch Hintergrund") << "medium" << "konflikt";
    }

    void ursachen()
    {
        QFETCH(QString, ort);
        QFETCH(QString, ursache);
        QTemporaryDir ablage;
        QTemporaryDir ort_;
        QVERIFY(ablage.isValid() && ort_.isValid());
        const QString ordner = QDir(ort_.path()).filePath(QStringLiteral("daten"));
        std::unique_ptr<VollerDatentraeger> platte;
        if (ursache == QLatin1String("voll")) {
            platte = std::make_unique<VollerDatentraeger>(ordner, 4096);
            VOLLER_DATENTRAEGER_PRUEFEN(*platte);
        } else {
            QVERIFY(QDir().mkpath(ordner));
        }
        TestDatenbank t(ordner);
        QVERIFY2(t.offen(), qPrintable(t.fehler()));
        Database& db = t.db();
        SqlSonde sonde(t.pfad());
        Ortsprobe probe(db, ort, ablage.path(), ursache == QLatin1String("konflikt"));
        QVERIFY2(probe.vorbereitet(), qPrintable(ort));
        const int vorher = sonde.wert(probe.zaehlung()).toInt();

        std::unique_ptr<Schreibsperre> sperre;
        if (ursache == QLatin1String("voll")) {
            QVERIFY(platte->fuellen());
        } else if (ursache == QLatin1String("ordner fehlt")) {
            QVERIFY(QDir(ordner).removeRecursively());
        } else if (ursache == QLatin1String("schreibgeschuetzt")) {
            // The log exists before, so that a line can still be added.
            QVERIFY(Betriebsprotokoll::schreiben(t.pfad(), QStringLiteral("Test"), QStringLiteral("vorher")));
            sperre = std::make_unique<Schreibsperre>(ordner);
            if (!sperre->aktiv())
                QSKIP("chattr kann den Datenordner nicht sperren");
        }

        Warnungen warnungen;
        Schreibkanalzeuge kanal(db);
        const bool konfliktGemeldet = probe.ausfuehren();
        QVERIFY2(!kanal.erste.isEmpty() || ursache == QLatin1String("konflikt"), qPrintable(probe.bericht()));
        sperre.reset();

        QCOMPARE(db.istOffen(), true);
        // Read on the connection opened before: it still reads the file of a
        // data folder that went.
        QCOMPARE(sonde.wert(probe.zaehlung()).toInt(), vorher);
        if (ursache == QLatin1String("konflikt")) {
            QVERIFY(konfliktGemeldet);
            QCOMPARE(kanal.erste.count() + kanal.weitere.count(), 0);
            return;
        }
        QVERIFY2(!konfliktGemeldet, qPrintable(probe.bericht()));
        QVERIFY2(kanal.erste.count() == 1 && kanal.weitere.count() == 0,
                 qPrintable(QStringLiteral("%1 erste, %2 weitere Meldungen").arg(kanal.erste.count()).arg(kanal.weitere.count())));
        const QString text = kanal.erste.first().at(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("Nicht gespeichert: ")), qPrintable(text));
        for (const char* treiber : {"disk is full", "readonly database", "unable to open", "Datensatz"})
            QVERIFY2(!text.contains(QLatin1String(treiber), Qt::CaseInsensitive), qPrintable(text));
        const QString ordnerName = QDir::toNativeSeparators(QFileInfo(t.pfad()).absolutePath());
        if (ursache == QLatin1String("voll")) {
            QVERIFY2(kanal.einmalVoll().isEmpty(), qPrintable(kanal.einmalVoll()));
            QVERIFY2(protokollZeilen(ordner).join(QLatin1Char('\n')).contains(QStringLiteral("[Speicherplatz]"))
                             || warnungen.enthalten(QStringLiteral("kein Platz auf dem Datenträger")),
                     qPrintable(protokollZeilen(ordner).join(QLatin1Char('\n'))));
        } else if (ursache == QLatin1String("ordner fehlt")) {
            QVERIFY2(text.contains(QStringLiteral("Der Datenordner %1 ist nicht mehr vorhanden").arg(ordnerName)),
                     qPrintable(text));
            QVERIFY(warnungen.enthalten(QStringLiteral("Schreibfehler:")));
        } else {
            QVERIFY2(text.contains(QStringLiteral("Der Datenordner %1 ist schreibgeschützt").arg(ordnerName)),
                     qPrintable(text));
            QVERIFY2(protokollZeilen(ordner).join(QLatin1Char('\n')).contains(QStringLiteral("[Schreibfehler]")),
                     qPrintable(protokollZeilen(ordner).join(QLatin1Char('\n'))));
        }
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
