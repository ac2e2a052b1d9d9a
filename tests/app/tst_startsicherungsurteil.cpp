// The start never runs SQLite's full check before its window: a backup
// that may be the last fully sound one and has no verdict yet is kept,
// and the full check's worker judges it and prunes after it. Whatever the
// backups are, the last one that passes the full check survives both.

#include "startwelt.h"
#include "vollpruefungswelt.h"
#include "app/katalogoeffnung/katalogoeffnung.h"
#include "app/katalogoeffnung/startsicherung.h"
#include "app/sicherungspruefung.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace vollpruefungswelt;

namespace {

using Urteil = Sicherungspruefung::Urteil;

enum class Sicherungen {
    AlleHeil,           // every backup passed the full check
    NeuesteBeschaedigt, // the catalogue went silently wrong: the newer backups are unchecked copies of it
    AlleUngeprueft,     // sound backups, none judged
    OrdnerKopiert,      // judged, then the data folder copied: every file has new times
    StartsGekillt,      // six starts of the program killed once they made their backup
};

enum class Phase { VorDemFenster, NachDemUrteil };

// How long the worker may take to judge a handful of small backups on a
// machine under load: a fault fails the test instead of holding it.
constexpr int arbeiterFristMs = 240000;

QString sicherungsname(int tag)
{
    return QStringLiteral("vesperon_202601%1-080000.sqlite3").arg(tag, 2, 10, QLatin1Char('0'));
}

QStringList sicherungenIn(const QString& datenordner)
{
    const QDir ordner(Startsicherung::ordner(datenordner));
    QStringList pfade;
    for (const QString& name : dateinamen(ordner.path()).filter(QRegularExpression(QStringLiteral("^vesperon_"))))
        pfade << ordner.filePath(name);
    return pfade;
}

// A copy of the catalogue as the backup of the start numbered `nummer`.
QString sicherungAnlegen(const QString& katalog, const QString& datenordner, int tag, int nummer)
{
    const QString pfad = QDir(Startsicherung::ordner(datenordner)).filePath(sicherungsname(tag));
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()) || !QFile::copy(katalog, pfad) || !laufEintragen(pfad, nummer))
        return {};
    return pfad;
}

// A start of the program killed as soon as it told of its backup; whether
// it did.
bool gekillterStart(const Umgebung& welt)
{
    if (!sekundeNachDerNeuestenSicherung(welt))
        return false;
    QProcessEnvironment u = welt.umgebung(QStringLiteral("1"));
    u.insert(QStringLiteral("PRUEFSTART_SCHLIESSEN_BEI"), welt.pfad(QStringLiteral("nie")));
    QProcess p;
    welt.starten(p, pruefstart, u);
    if (!p.waitForStarted())
        return false;
    p.setReadChannel(QProcess::StandardError);
    const QDeadlineTimer frist(120000);
    while (p.state() == QProcess::Running && !p.peek(1 << 20).contains("Datenbanksicherung angelegt")
           && !frist.hasExpired())
        p.waitForReadyRead(20);
    const bool angelegt = p.peek(1 << 20).contains("Datenbanksicherung angelegt");
    p.kill();
    p.waitForFinished(30000);
    return angelegt;
}

} // namespace

Q_DECLARE_METATYPE(Sicherungen)
Q_DECLARE_METATYPE(Phase)

class TstStartsicherungsurteil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startweltPruefen()); }

    void letzteHeileBleibt_data()
    {
        QTest::addColumn<Sicherungen>("sicherungen");
        QTest::addColumn<Phase>("phase");
        // How many backups stay once the worker has judged and pruned.
        QTest::addColumn<int>("danach");
        const struct
        {
            const char* name;
            Sicherungen art;
            int danach;
        } arten[] = {
                {"alle heil", Sicherungen::AlleHeil, 5},
                {"neueste still beschaedigt", Sicherungen::NeuesteBeschaedigt, 6},
                {"alle ungeprueft", Sicherungen::AlleUngeprueft, 5},
                {"Datenordner kopiert", Sicherungen::OrdnerKopiert, 6},
                {"sechs Starts gekillt", Sicherungen::StartsGekillt, 6},
        };
        for (const auto& a : arten) {
            QTest::newRow(qPrintable(QStringLiteral("%1, vor dem Fenster").arg(QLatin1String(a.name))))
                    << a.art << Phase::VorDemFenster << a.danach;
            QTest::newRow(qPrintable(QStringLiteral("%1, nach dem Urteil").arg(QLatin1String(a.name))))
                    << a.art << Phase::NachDemUrteil << a.danach;
        }
    }

    void letzteHeileBleibt()
    {
        QFETCH(Sicherungen, sicherungen);
        QFETCH(Phase, phase);
        QFETCH(int, danach);
        Umgebung welt;
        QString datenordner = welt.datenordner();
        QString katalog = welt.datenbank();
        const Vorbereitung v = vorbereiten(katalog, Schaden::AltesStichwort);
        QVERIFY(v.seite > 0);
        // The last backup that passed the full check; none named where
        // every backup is sound and unchecked: then each may be it.
        QString letzteHeile;
        QDateTime startzeit(QDate(2026, 2, 1), QTime(8, 0));
        switch (sicherungen) {
        case Sicherungen::AlleHeil:
            for (int tag = 1; tag <= 6; ++tag) {
                letzteHeile = sicherungAnlegen(katalog, datenordner, tag, tag);
                QVERIFY(!letzteHeile.isEmpty());
                Sicherungspruefung::vermerken(letzteHeile, {Urteil::Heil, {}, {}, {}});
            }
            break;
        case Sicherungen::AlleUngeprueft:
            for (int tag = 1; tag <= 7; ++tag)
                QVERIFY(!sicherungAnlegen(katalog, datenordner, tag, tag).isEmpty());
            break;
        case Sicherungen::NeuesteBeschaedigt:
        case Sicherungen::OrdnerKopiert: {
            letzteHeile = sicherungAnlegen(katalog, datenordner, 1, 1);
            QVERIFY(!letzteHeile.isEmpty());
            Sicherungspruefung::vermerken(letzteHeile, {Urteil::Heil, {}, {}, {}});
            QVERIFY(seiteSchreiben(katalog, v.seite, v.falsch));
            QCOMPARE(quickCheck(katalog), QStringLiteral("ok"));
            for (int tag = 2; tag <= 7; ++tag) {
                const QString pfad = sicherungAnlegen(katalog, datenordner, tag, tag);
                QVERIFY(!pfad.isEmpty());
                if (sicherungen == Sicherungen::OrdnerKopiert)
                    Sicherungspruefung::vermerken(pfad, Sicherungspruefung::pruefen(pfad));
            }
            if (sicherungen == Sicherungen::OrdnerKopiert) {
                // Quick-checked and pruned as at an earlier start, then
                // copied without its times.
                Startsicherung::ausduennen(datenordner, startzeit.addDays(-1),
                                           Startsicherung::Pruefung::Voll);
                const QString kopie = welt.pfad(QStringLiteral("andere Platte/Lumenvia"));
                QVERIFY(QDir().mkpath(QFileInfo(kopie).absolutePath()));
                QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), datenordner, kopie}), 0);
                letzteHeile = QDir(Startsicherung::ordner(kopie)).filePath(QFileInfo(letzteHeile).fileName());
                datenordner = kopie;
                katalog = QDir(kopie).filePath(QFileInfo(katalog).fileName());
            }
            break;
        }
        case Sicherungen::StartsGekillt:
            letzteHeile = gepruefteSicherung(welt);
            QVERIFY(!letzteHeile.isEmpty());
            QCOMPARE(Sicherungspruefung::urteil(letzteHeile), Urteil::Heil);
            QVERIFY(seiteSchreiben(katalog, v.seite, v.falsch));
            QCOMPARE(quickCheck(katalog), QStringLiteral("ok"));
            for (int start = 1; start <= 6; ++start)
                QVERIFY2(gekillterStart(welt), qPrintable(QStringLiteral("Start %1").arg(start)));
            QCOMPARE(sicherungenIn(datenordner).size(), 7);
            startzeit = QDateTime::currentDateTime().addSecs(2);
            break;
        }
        // This start's run lies above every backup's.
        if (sicherungen != Sicherungen::StartsGekillt)
            QVERIFY(laufEintragen(katalog, 10));
        const QStringList vorher = sicherungenIn(datenordner);

        // The start up to its window: its backup, the catalogue opened,
        // the pruning. No full check.
        const int pruefungen = Sicherungspruefung::pruefungenBisher();
        Katalogoeffnung::Ergebnis start;
        Katalogoeffnung::oeffnen(datenordner, katalog, startzeit, {}, start);
        QCOMPARE(start.ausgang, Katalogoeffnung::Ausgang::Offen);
        QCOMPARE(Sicherungspruefung::pruefungenBisher(), pruefungen);
        const QString eigene = Startsicherung::pfad(datenordner, startzeit);
        QVERIFY(QFileInfo::exists(eigene));
        if (!letzteHeile.isEmpty()) {
            QVERIFY2(QFileInfo::exists(letzteHeile), qPrintable(dateinamen(Startsicherung::ordner(datenordner)).join(' ')));
        } else {
            // Each unchecked one may be the last sound one.
            for (const QString& pfad : vorher)
                QVERIFY2(QFileInfo::exists(pfad), qPrintable(pfad));
        }
        if (phase == Phase::VorDemFenster)
            return;

        // The worker judges and prunes while the catalogue stays open.
        Sicherungspruefung arbeiter(datenordner);
        arbeiter.starten();
        QTRY_VERIFY_WITH_TIMEOUT(!arbeiter.laeuft(), arbeiterFristMs);
        QVERIFY(Sicherungspruefung::pruefungenBisher() > pruefungen);
        // A sound catalogue's backup of this start passes: it is the last
        // sound one now.
        const bool katalogHeil = sicherungen == Sicherungen::AlleHeil || sicherungen == Sicherungen::AlleUngeprueft;
        const QString heile = katalogHeil ? eigene : letzteHeile;
        QVERIFY2(QFileInfo::exists(heile), qPrintable(dateinamen(Startsicherung::ordner(datenordner)).join(' ')));
        QCOMPARE(Sicherungspruefung::urteil(heile), Urteil::Heil);
        QCOMPARE(Sicherungspruefung::neuesteVollHeile(datenordner), heile);
        QVERIFY(QFileInfo::exists(eigene));
        QCOMPARE(sicherungenIn(datenordner).size(), danach);
    }

    // The wait for the second after the newest backup is bounded: a backup
    // named in the future fails it with that name instead of holding the
    // test; one of a past second is passed at once.
    void sekundeNachDerNeuestenSicherungBegrenzt()
    {
        Umgebung welt;
        const QDir sicherungen(welt.sicherungen());
        QVERIFY(dateiSchreiben(sicherungen.filePath(QStringLiteral("vesperon_20260101-080000.sqlite3")), "alt"));
        QVERIFY(sekundeNachDerNeuestenSicherung(welt));
        QVERIFY(dateiSchreiben(sicherungen.filePath(QStringLiteral("vesperon_29991231-235959.sqlite3")), "kuenftig"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Die neueste Sicherung vesperon_29991231-235959\\.sqlite3 ")));
        QVERIFY(!sekundeNachDerNeuestenSicherung(welt, 200));
    }
};

QTEST_GUILESS_MAIN(TstStartsicherungsurteil)
#include "tst_startsicherungsurteil.moc"
