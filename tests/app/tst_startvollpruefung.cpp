// A catalogue gone silently wrong: a page of a table written over by another
// table's page, or returned to an older state of itself. SQLite's quick
// check at the start passes it; the full check of the start's backup finds
// it, the operator is told, the last backup that passed the full check
// outlives further starts, and the rescue takes back what the page lost.

#include "startwelt.h"
#include "app/sicherungspruefung.h"
#include "database/database.h"
#include "support/seitenschaden.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

enum class Schaden {
    FremdeSeite,   // the keywords' page written over with a playlist page
    AltesStichwort, // the keywords' page returned to its state before the last keyword
    AltesLied       // the songs' page returned to its state before the last three songs
};

constexpr int stichwoerter = 21;
constexpr int lieder = 10;
constexpr int spaeteLieder = 3;

QString stichwort(int i)
{
    return QStringLiteral("Stichwort %1").arg(i, 2, 10, QLatin1Char('0'));
}

// The catalogue of a congregation: keywords, playlists, a songbook whose
// songs have three sections each.
bool katalogBauen(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    {
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    SqlSonde s(pfad);
    bool ok = true;
    for (int i = 1; i <= stichwoerter; ++i)
        ok = ok && s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('%1')").arg(stichwort(i)));
    for (const char* name : {"Gottesdienst", "Jugendabend", "Gemeindefest"})
        ok = ok && s.ausfuehren(QStringLiteral("INSERT INTO playlist (name) VALUES ('%1')").arg(QLatin1String(name)));
    ok = ok && s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (titel) VALUES ('Gemeindelieder')"));
    return ok;
}

bool liedEintragen(const QString& pfad, int nummer)
{
    SqlSonde s(pfad);
    bool ok = s.ausfuehren(QStringLiteral("INSERT INTO lied (id, liederbuch_id, nummer, titel, reihenfolge_index) "
                                          "VALUES (%1, 1, %1, 'Lied %1', %1)")
                                   .arg(nummer));
    for (int r = 1; r <= 3; ++r)
        ok = ok && s.ausfuehren(QStringLiteral("INSERT INTO lied_abschnitt (lied_id, reihenfolge, label, text) "
                                               "VALUES (%1, %2, 'Strophe %2', 'Text %2 von Lied %1')")
                                        .arg(nummer)
                                        .arg(r));
    return ok;
}

QByteArray seiteLesen(const QString& pfad, int seite, int groesse)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(seite - 1) * groesse))
        return {};
    return f.read(groesse);
}

bool seiteSchreiben(const QString& pfad, int seite, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadWrite) && f.seek(qint64(seite - 1) * inhalt.size())
           && f.write(inhalt) == inhalt.size();
}

QString quickCheck(const QString& pfad)
{
    return SqlSonde(pfad).wert(QStringLiteral("PRAGMA quick_check")).toString();
}

// Prepares the catalogue and returns the page that will be written over the
// table's page (`seite`), taken before the changes the damage loses.
struct Vorbereitung
{
    int seite = 0;
    QByteArray falsch;
};

Vorbereitung vorbereiten(const QString& katalog, Schaden schaden)
{
    Vorbereitung v;
    if (!katalogBauen(katalog))
        return v;
    for (int i = 1; i <= lieder; ++i) {
        if (!liedEintragen(katalog, i))
            return v;
    }
    const QString tabelle = schaden == Schaden::AltesLied ? QStringLiteral("lied") : QStringLiteral("tag");
    const auto [seite, groesse] = wurzelseite(katalog, tabelle);
    if (seite < 2)
        return v;
    switch (schaden) {
    case Schaden::FremdeSeite:
        v.falsch = seiteLesen(katalog, wurzelseite(katalog, QStringLiteral("playlist")).first, groesse);
        break;
    case Schaden::AltesStichwort:
        v.falsch = seiteLesen(katalog, seite, groesse);
        if (!SqlSonde(katalog).ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('Nach der Sicherung')")))
            return {};
        break;
    case Schaden::AltesLied:
        v.falsch = seiteLesen(katalog, seite, groesse);
        for (int i = lieder + 1; i <= lieder + spaeteLieder; ++i) {
            if (!liedEintragen(katalog, i))
                return {};
        }
        break;
    }
    // Each table lies on one page (a leaf), so one page holds all its rows.
    if (v.falsch.size() != groesse || !v.falsch.startsWith('\x0d') || !seiteLesen(katalog, seite, groesse).startsWith('\x0d'))
        return {};
    v.seite = seite;
    return v;
}

QStringList erwarteteStichwoerter(Schaden schaden)
{
    QStringList namen;
    for (int i = 1; i <= stichwoerter; ++i)
        namen << stichwort(i);
    if (schaden == Schaden::AltesStichwort)
        namen << QStringLiteral("Nach der Sicherung");
    namen.sort();
    return namen;
}

QString erwarteteTabelle(Schaden schaden)
{
    return schaden == Schaden::AltesLied ? QStringLiteral("lied") : QStringLiteral("tag");
}

} // namespace

Q_DECLARE_METATYPE(Schaden)

class TstStartvollpruefung : public QObject
{
    Q_OBJECT

private:
    static void schaeden()
    {
        QTest::addColumn<Schaden>("schaden");
        QTest::newRow("Seite einer anderen Tabelle") << Schaden::FremdeSeite;
        QTest::newRow("aelterer Stand der Stichwortseite") << Schaden::AltesStichwort;
        QTest::newRow("aelterer Stand der Liedseite") << Schaden::AltesLied;
    }

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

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

    // Whole starts: one on the sound catalogue whose backup passes the full
    // check, the damage, ten starts on the wrong catalogue, one that tells
    // the operator (who asks for the rescue), and the rescue.
    void vollpruefungBeimStart_data() { schaeden(); }
    void vollpruefungBeimStart()
    {
        QFETCH(Schaden, schaden);
        Umgebung welt;
        const Vorbereitung v = vorbereiten(welt.datenbank(), schaden);
        QVERIFY(v.seite > 0);
        const QString befunde = QDir(welt.sicherungen()).filePath(QStringLiteral(".vollbefunde"));

        // The window stays until the first verdict is written.
        QProcessEnvironment u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), befunde);
        Lauf lauf = welt.ausfuehren(pruefstart, u, 120000);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        const QStringList erste = dateinamen(welt.sicherungen()).filter(QStringLiteral("vesperon_"));
        QCOMPARE(erste.size(), 1);
        const QString geprueft = QDir(welt.sicherungen()).filePath(erste.first());
        QCOMPARE(Sicherungspruefung::urteil(geprueft), Sicherungspruefung::Urteil::Heil);

        QVERIFY(seiteSchreiben(welt.datenbank(), v.seite, v.falsch));
        QCOMPARE(quickCheck(welt.datenbank()), QStringLiteral("ok"));

        // Starts on the wrong catalogue, closed at once: their backups are
        // unchecked or failed, and the one that passed stays.
        for (int start = 0; start < 10; ++start) {
            lauf = welt.ausfuehren(pruefstart, welt.umgebung(QStringLiteral("1")), 120000);
            QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        }
        QVERIFY2(QFileInfo::exists(geprueft), qPrintable(dateinamen(welt.sicherungen()).join(' ')));
        QVERIFY(Sicherungspruefung::urteil(geprueft) == Sicherungspruefung::Urteil::Heil);

        // The start whose check finds it tells the operator over the window,
        // and the operator asks for the rescue: the program ends.
        u = welt.umgebung(std::nullopt);
        u.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), welt.pfad(QStringLiteral("nie")));
        u.insert(QStringLiteral("PRUEFSTART_KNOPF"), QStringLiteral("Beenden und beim nächsten Start retten"));
        lauf = welt.ausfuehren(pruefstart, u, 120000);
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QCOMPARE(lauf.boxen().size(), 1);
        const QString text = lauf.boxen().first().second;
        QVERIFY2(text.contains(QStringLiteral("Tabelle „%1“").arg(erwarteteTabelle(schaden))), qPrintable(text));
        QVERIFY2(text.contains(QFileInfo(geprueft).fileName()), qPrintable(text));
        QVERIFY(welt.betriebsprotokoll().contains(QStringLiteral("Vollständige Prüfung der Sicherung")));

        // The rescue: the copy of this start takes what the page lost from
        // the backup that passed, which is offered beside it.
        lauf = welt.mitKnopf(QStringLiteral("Sicherung zurückholen"));
        QVERIFY2(lauf.beendet && lauf.exitCode == 0, qPrintable(lauf.protokoll));
        QVERIFY(!lauf.boxen().isEmpty());
        const QString angebot = lauf.boxen().first().second;
        QVERIFY2(angebot.contains(QFileInfo(geprueft).fileName()), qPrintable(angebot));
        QVERIFY(QFileInfo::exists(geprueft));

        SqlSonde s(welt.datenbank());
        QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QVERIFY(s.liste(QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
        QStringList namen = s.liste(QStringLiteral("SELECT name FROM tag"));
        namen.sort();
        QCOMPARE(namen, erwarteteStichwoerter(schaden));
        QCOMPARE(s.liste(QStringLiteral("SELECT name FROM playlist ORDER BY id")),
                 QStringList({QStringLiteral("Gottesdienst"), QStringLiteral("Jugendabend"),
                              QStringLiteral("Gemeindefest")}));
        const int alleLieder = lieder + (schaden == Schaden::AltesLied ? spaeteLieder : 0);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM lied")).toInt(), alleLieder);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM lied_abschnitt")).toInt(), 3 * alleLieder);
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
