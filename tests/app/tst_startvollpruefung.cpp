// A catalogue gone silently wrong: a page of a table written over by another
// table's page, or returned to an older state of itself. SQLite's quick
// check at the start passes it; the full check of the start's backup finds
// it, the operator is told, and the rescue takes back what the page lost.

#include "vollpruefungswelt.h"
#include "app/katalogoeffnung/rueckholung.h"
#include "support/fundbuerozeilen.h"
#include "app/sicherungspruefung.h"
#include "app/tabellenbereich.h"
#include "support/vollerdatentraeger.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <optional>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

using namespace vollpruefungswelt;

class TstStartvollpruefung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program speaks German unless the interface is set otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("de")));
        QVERIFY(startweltPruefen());
    }

    // The check itself on the file: the quick check passes each damage, the
    // full one names the table; the sound file passes both.
    void pruefen_data() { schaeden(); }
    void pruefen()
    {
        QFETCH(Schaden, schaden);
        QTemporaryDir ordner;
        const QString katalog = ordner.filePath(QStringLiteral("katalog.sqlite3"));
        const Vorbereitung v = vorbereiten(katalog, schaden);
        QVERIFY(v.seite > 0);
        QCOMPARE(Sicherungspruefung::pruefen(katalog).urteil, Sicherungspruefung::Urteil::Heil);
        QVERIFY(seiteSchreiben(katalog, v.seite, v.falsch));
        QCOMPARE(quickCheck(katalog), QStringLiteral("ok"));
        const Sicherungspruefung::Befund befund = Sicherungspruefung::pruefen(katalog);
        QCOMPARE(befund.urteil, Sicherungspruefung::Urteil::Fehlerhaft);
        QVERIFY2(befund.tabellen.contains(erwarteteTabelle(schaden)), qPrintable(befund.meldungen.join('\n')));

        // A check asked to stop before it ends judges nothing.
        const std::atomic_bool halt(true);
        QCOMPARE(Sicherungspruefung::pruefen(katalog, &halt).urteil, Sicherungspruefung::Urteil::Ungeprueft);
    }

    // The full-text indexes are checked by FTS5 itself, on a connection
    // that may write. Where it may not (a read-only disk, a header that
    // allows reading only, a write lock another holds) or the file cannot
    // be opened, they stay unchecked, and so does the file: unknown counts
    // as the worst, so such a backup is judged again later and never
    // counted as the last sound one.
    void volltextUngeprueft_data()
    {
        QTest::addColumn<QString>("zugang");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("les- und schreibbar") << QStringLiteral("frei") << int(Sicherungspruefung::Urteil::Heil);
        QTest::newRow("schreibgeschuetzte Platte") << QStringLiteral("platte") << int(Sicherungspruefung::Urteil::Ungeprueft);
        QTest::newRow("Kopf nur zum Lesen") << QStringLiteral("kopf") << int(Sicherungspruefung::Urteil::Ungeprueft);
        QTest::newRow("von einem anderen gesperrt") << QStringLiteral("gesperrt")
                                                    << int(Sicherungspruefung::Urteil::Ungeprueft);
        QTest::newRow("nicht zu oeffnen") << QStringLiteral("fehlt") << int(Sicherungspruefung::Urteil::Ungeprueft);
    }

    void volltextUngeprueft()
    {
        QFETCH(QString, zugang);
        QFETCH(int, erwartet);
        const auto urteil = Sicherungspruefung::Urteil(erwartet);
        QTemporaryDir basis;
        const QString ordner = basis.filePath(QStringLiteral("sicherungen"));
        std::optional<VollerDatentraeger> platte;
        if (zugang == QLatin1String("platte")) {
            platte.emplace(ordner, 16 * 1024);
            VOLLER_DATENTRAEGER_PRUEFEN(*platte);
        }
        const QString sicherung = QDir(ordner).filePath(QStringLiteral("vesperon_20261201-080000.sqlite3"));
        QVERIFY(katalogBauen(sicherung));
        {
            SqlSonde s(sicherung);
            QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%USING fts5%'")).toInt(),
                     1);
        }
        if (zugang == QLatin1String("kopf")) {
            // The file format's write version above what this SQLite writes.
            QFile f(sicherung);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(18) && f.write("\x03", 1) == 1);
        }
        if (zugang == QLatin1String("fehlt"))
            QVERIFY(QFile::remove(sicherung));
#ifdef Q_OS_LINUX
        if (platte)
            QVERIFY(::mount(nullptr, QFile::encodeName(ordner).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
                    == 0);
#endif
        std::optional<SqlSonde> anderer;
        if (zugang == QLatin1String("gesperrt")) {
            anderer.emplace(sicherung);
            QVERIFY(anderer->ausfuehren(QStringLiteral("BEGIN IMMEDIATE")));
        }
        QCOMPARE(Sicherungspruefung::beurteilen(sicherung).urteil, urteil);
        anderer.reset();
#ifdef Q_OS_LINUX
        if (platte)
            QVERIFY(::mount(nullptr, QFile::encodeName(ordner).constData(), nullptr, MS_REMOUNT, nullptr) == 0);
#endif
        // Kept only where there is a verdict: the next check judges again.
        QCOMPARE(Sicherungspruefung::urteil(sicherung), urteil);
        QCOMPARE(Sicherungspruefung::neuesteVollHeile(basis.path()).isEmpty(),
                 urteil != Sicherungspruefung::Urteil::Heil);
    }

    // Whole starts: one on the sound catalogue whose backup passes the full
    // check, the damage, one that tells the operator (who asks for the
    // rescue), and the rescue.
    void vollpruefungBeimStart_data() { schaeden(); }
    void vollpruefungBeimStart()
    {
        QFETCH(Schaden, schaden);
        Umgebung welt;
        const Vorbereitung v = vorbereiten(welt.datenbank(), schaden);
        QVERIFY(v.seite > 0);

        const QString geprueft = gepruefteSicherung(welt);
        QVERIFY(!geprueft.isEmpty());
        QCOMPARE(Sicherungspruefung::urteil(geprueft), Sicherungspruefung::Urteil::Heil);

        QVERIFY(seiteSchreiben(welt.datenbank(), v.seite, v.falsch));
        QCOMPARE(quickCheck(welt.datenbank()), QStringLiteral("ok"));

        // The start whose check finds it puts a note into the window's
        // status bar; the operator opens it and asks for the rescue: the
        // program ends.
        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), welt.pfad(QStringLiteral("nie")));
        u.insert(QStringLiteral("PRUEFSTART_KLICKEN"), QStringLiteral("vollpruefungKnopf"));
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Beenden und beim nächsten Start retten"));
        Lauf lauf = welt.ausfuehren(pruefstart, u, 120000);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY2(lauf.ausgabe.contains(QStringLiteral("GEKLICKT\tvollpruefungKnopf")), qPrintable(lauf.ausgabe));
        QCOMPARE(lauf.boxen().size(), 1);
        // In the operator's words: the part of the program and the backup's
        // date, no table, index or file name; the service can go on.
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.contains(Tabellenbereich::name(erwarteteTabelle(schaden))), qPrintable(text));
        QVERIFY2(text.contains(Rueckholung::sicherungszeit(geprueft)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("kann weiterlaufen")), qPrintable(text));
        for (const QString& technisch : {QStringLiteral("„%1“").arg(erwarteteTabelle(schaden)),
                                         QFileInfo(geprueft).fileName(), QStringLiteral("sqlite_"),
                                         QStringLiteral("Index")})
            QVERIFY2(!text.contains(technisch), qPrintable(text));
        QVERIFY(welt.betriebsprotokoll().contains(QStringLiteral("Vollständige Prüfung der Sicherung")));

        // The rescue: the copy of this start takes what the page lost from
        // the backup that passed, which is offered beside it.
        lauf = welt.mitKnopf(QStringLiteral("Gerettete Kopie verwenden"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(!lauf.boxen().isEmpty());
        const QString angebot = lauf.boxen().first().second;
        QVERIFY2(angebot.contains(QFileInfo(geprueft).fileName()), qPrintable(angebot));
        QVERIFY(QFileInfo::exists(geprueft));

        SqlSonde s(welt.datenbank());
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QVERIFY(s.liste(QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
        // What the page lost while the backup and the index still name it
        // stands beside the table, in the copy's lost-and-found: the
        // table's sound page says otherwise, and the copy never guesses.
        QStringList namen = s.liste(QStringLiteral("SELECT name FROM tag"));
        const auto fund = Fundbuerozeilen::lesen(welt.datenbank());
        int liederImFund = 0;
        int abschnitteImFund = 0;
        for (const Fundbuerozeilen::Zeile& z : fund) {
            // Not the rows of the page written there: those are another table's.
            if (z.grund == QLatin1String("fremde Seite"))
                continue;
            if (z.tabelle == QLatin1String("tag") && !z.texte.isEmpty())
                namen << z.texte.last();
            liederImFund += z.tabelle == QLatin1String("lied") ? 1 : 0;
            abschnitteImFund += z.tabelle == QLatin1String("lied_abschnitt") ? 1 : 0;
        }
        namen.sort();
        QCOMPARE(namen, erwarteteStichwoerter(schaden));
        // The box said so before the copy was taken: a copy with rows in
        // its lost-and-found never passes for one that holds everything.
        if (!fund.isEmpty())
            QVERIFY2(!angebot.contains(QStringLiteral("Sie enthält alles bis zu diesem Start."))
                             && angebot.contains(QStringLiteral("im Fundbüro der Kopie")),
                     qPrintable(angebot));
        QCOMPARE(s.liste(QStringLiteral("SELECT name FROM playlist ORDER BY id")),
                 QStringList({QStringLiteral("Gottesdienst"), QStringLiteral("Jugendabend"),
                              QStringLiteral("Gemeindefest")}));
        const int alleLieder = lieder + (schaden == Schaden::AltesLied ? spaeteLieder : 0);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM lied")).toInt() + liederImFund, alleLieder);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM lied_abschnitt")).toInt() + abschnitteImFund,
                 3 * alleLieder);
        // No new row takes the id of a row taken back.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO lied (liederbuch_id, titel, reihenfolge_index) "
                                            "VALUES (1, 'Neu', 99)")));
        QCOMPARE(s.wert(QStringLiteral("SELECT MAX(id) FROM lied")).toInt(), alleLieder + 1);
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Neu')")));
        QCOMPARE(s.wert(QStringLiteral("SELECT MAX(id) FROM tag")).toInt(), erwarteteStichwoerter(schaden).size() + 1);
    }
};

QTEST_GUILESS_MAIN(TstStartvollpruefung)
#include "tst_startvollpruefung.moc"
