#include "app/selbstueberwachung.h"
#include "shell/controlwindow.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// Confirms every message box that comes up, so a modal box can never stop
// a test, and remembers what it said.
class BoxenSchliesser : public QObject
{
public:
    BoxenSchliesser()
    {
        connect(&takt, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxen << qMakePair(box->windowTitle(), box->text());
            box->button(QMessageBox::Ok)->click();
        });
        takt.start(10);
    }

    QList<QPair<QString, QString>> boxen;

private:
    QTimer takt;
};

QString betriebsprotokoll(const TestDatenbank& t)
{
    QFile f(QDir(t.ordner()).filePath(QStringLiteral("betriebsprotokoll.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString lokalerStart(const char* utc)
{
    QDateTime zeit = QDateTime::fromString(QString::fromLatin1(utc), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    zeit.setTimeSpec(Qt::UTC);
    return zeit.toLocalTime().toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

} // namespace

class TstControlWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_controlwindow"));
        QSettings().clear();
    }

    void aufbau()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        ControlWindow fenster(&t.db(), nullptr, nullptr, nullptr, -1);
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Lumenvia - Steuerzentrale"));
        QCOMPARE(fenster.size(), QSize(1200, 700));
        QVERIFY(!fenster.isVisible());
    }

    void laufEndeBeimSchliessen_data()
    {
        QTest::addColumn<bool>("mitLauf");
        QTest::newRow("mit Programmlauf") << true;
        QTest::newRow("ohne Programmlauf") << false;
    }

    void laufEndeBeimSchliessen()
    {
        QFETCH(bool, mitLauf);
        TestDatenbank t;
        QVERIFY(t.offen());
        const int frueher = t->programmlaufStarten(QStringLiteral("1.12.0"));
        QVERIFY(t->programmlaufAlsGemeldetMarkieren(frueher));
        const int lauf = mitLauf ? t->programmlaufStarten(QStringLiteral("1.13.0 Beta")) : -1;

        BoxenSchliesser schliesser;
        ControlWindow fenster(&t.db(), nullptr, nullptr, nullptr, lauf);
        QCOMPARE(fenster.findChildren<Selbstueberwachung*>().size(), mitLauf ? 1 : 0);
        QSignalSpy beendet(&fenster, &ControlWindow::beendet);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        QVERIFY(fenster.close());
        QCOMPARE(beendet.size(), 1);
        SqlSonde s(t.pfad());
        QCOMPARE(s.liste(QStringLiteral("SELECT end_zeitpunkt IS NOT NULL FROM programmlauf ORDER BY id")),
                 mitLauf ? QStringList({QStringLiteral("0"), QStringLiteral("1")}) : QStringList{QStringLiteral("0")});
        QVERIFY(schliesser.boxen.isEmpty());
    }

    void geometrieBleibtErhalten()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            ControlWindow fenster(&t.db(), nullptr, nullptr, nullptr, -1);
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            fenster.resize(900, 640);
            QTRY_COMPARE(fenster.size(), QSize(900, 640));
            fenster.close();
        }
        ControlWindow wieder(&t.db(), nullptr, nullptr, nullptr, -1);
        QCOMPARE(wieder.size(), QSize(900, 640));
        QSettings().remove(QStringLiteral("steuerzentrale/geometrie"));
    }

    void unsaubereLaeufeMelden_data()
    {
        QTest::addColumn<QStringList>("einfuegen");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QString>("status");

        const QString einfuegen = QStringLiteral(
                "INSERT INTO programmlauf (start_zeitpunkt, end_zeitpunkt, version, speicher_max_kb, gemeldet) "
                "VALUES ('%1', %2, %3, %4, %5)");
        const QString sitzung = QStringLiteral("Die Sitzung vom %1 wurde nicht ordnungsgemäß beendet (Absturz, "
                                               "ausgeschalteter Rechner oder Task-Manager)%2.");
        QTest::newRow("eine")
                << QStringList{einfuegen.arg(QStringLiteral("2026-03-01 08:00:00"), QStringLiteral("NULL"),
                                             QStringLiteral("'1.12.0'"), QStringLiteral("1536"), QStringLiteral("0"))}
                << QStringLiteral("Die vorige Sitzung wurde nicht ordnungsgemäß beendet.")
                << QStringList{QStringLiteral("• Start am %1 (Version 1.12.0), höchster Speicherverbrauch 1 MB")
                                       .arg(lokalerStart("2026-03-01 08:00:00"))}
                << QStringList{sitzung.arg(lokalerStart("2026-03-01 08:00:00"),
                                           QStringLiteral(", Version 1.12.0, höchster Speicherverbrauch 1 MB"))}
                << QStringLiteral("Hinweis: Die vorige Sitzung wurde nicht ordnungsgemäß beendet.");

        // Besides the three unclean runs: one that ended and one already
        // reported, neither of which may appear.
        QTest::newRow("drei, die neueste zuerst")
                << QStringList{einfuegen.arg(QStringLiteral("2026-03-01 08:00:00"), QStringLiteral("NULL"),
                                             QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("0")),
                               einfuegen.arg(QStringLiteral("2026-03-03 18:30:00"), QStringLiteral("NULL"),
                                             QStringLiteral("'2.0-%3'"), QStringLiteral("0"), QStringLiteral("0")),
                               einfuegen.arg(QStringLiteral("2026-03-02 09:15:00"), QStringLiteral("NULL"),
                                             QStringLiteral("'1.13.0 Beta'"), QStringLiteral("204800"),
                                             QStringLiteral("0")),
                               einfuegen.arg(QStringLiteral("2026-03-04 10:00:00"),
                                             QStringLiteral("'2026-03-04 11:00:00'"), QStringLiteral("'x'"),
                                             QStringLiteral("0"), QStringLiteral("0")),
                               einfuegen.arg(QStringLiteral("2026-03-05 10:00:00"), QStringLiteral("NULL"),
                                             QStringLiteral("'y'"), QStringLiteral("0"), QStringLiteral("1"))}
                << QStringLiteral("3 frühere Sitzungen wurden nicht ordnungsgemäß beendet.")
                << QStringList{QStringLiteral("• Start am %1 (Version 2.0-%3)").arg(lokalerStart("2026-03-03 18:30:00")),
                               QStringLiteral("• Start am %1 (Version 1.13.0 Beta), höchster Speicherverbrauch 200 MB")
                                       .arg(lokalerStart("2026-03-02 09:15:00")),
                               QStringLiteral("• Start am %1").arg(lokalerStart("2026-03-01 08:00:00"))}
                << QStringList{sitzung.arg(lokalerStart("2026-03-03 18:30:00"), QStringLiteral(", Version 2.0-%3")),
                               sitzung.arg(lokalerStart("2026-03-02 09:15:00"),
                                           QStringLiteral(", Version 1.13.0 Beta, höchster Speicherverbrauch 200 MB")),
                               sitzung.arg(lokalerStart("2026-03-01 08:00:00"), QString())}
                << QStringLiteral("Hinweis: 3 frühere Sitzungen wurden nicht ordnungsgemäß beendet.");
    }

    void unsaubereLaeufeMelden()
    {
        QFETCH(QStringList, einfuegen);
        QFETCH(QString, kopf);
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, protokoll);
        QFETCH(QString, status);
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            SqlSonde s(t.pfad());
            for (const QString& sql : einfuegen)
                QVERIFY(s.ausfuehren(sql));
        }
        const int lauf = t->programmlaufStarten(QStringLiteral("1.13.0 Beta"));

        BoxenSchliesser schliesser;
        {
            ControlWindow fenster(&t.db(), nullptr, nullptr, nullptr, lauf);
            // The report waits for the event loop.
            QVERIFY(schliesser.boxen.isEmpty());
            QTRY_COMPARE(schliesser.boxen.size(), 1);
            QCOMPARE(fenster.statusBar()->currentMessage(), status);
            fenster.close();
        }
        QCOMPARE(schliesser.boxen.first().first, QStringLiteral("Hinweis zur letzten Sitzung"));
        const QString text = schliesser.boxen.first().second;
        QVERIFY2(text.startsWith(kopf + QStringLiteral("\n\n") + zeilen.join(QLatin1Char('\n'))
                                 + QStringLiteral("\n\nDas kann ein Absturz gewesen sein")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Er ist der einzige Weg, von einem Absturz überhaupt zu erfahren.")));

        QStringList geschrieben;
        for (const QString& zeile : betriebsprotokoll(t).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            geschrieben << zeile.mid(zeile.indexOf(QLatin1String("  [")) + 2);
        QStringList erwartet;
        for (const QString& zeile : protokoll)
            erwartet << QStringLiteral("[Programmlauf]  ") + zeile;
        QCOMPARE(geschrieben, erwartet);

        // Reported once: the next start shows nothing.
        {
            ControlWindow naechstes(&t.db(), nullptr, nullptr, nullptr, t->programmlaufStarten(QString()));
            QTest::qWait(100);
        }
        QCOMPARE(schliesser.boxen.size(), 1);
        QCOMPARE(SqlSonde(t.pfad()).wert(QStringLiteral("SELECT COUNT(*) FROM programmlauf WHERE gemeldet = 1 AND "
                                                         "end_zeitpunkt IS NULL")).toInt(),
                 zeilen.size() + (einfuegen.size() > 1 ? 1 : 0));
    }

    void speicherVerdacht()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int lauf = t->programmlaufStarten(QStringLiteral("1.13.0 Beta"));
        // A fixed reading, so the monitor runs on any machine.
        Selbstueberwachung::speicherquelleSetzen([] { return qint64(100000); });
        ControlWindow fenster(&t.db(), nullptr, nullptr, nullptr, lauf);
        Selbstueberwachung::speicherquelleSetzen({});
        auto* ueberwachung = fenster.findChild<Selbstueberwachung*>();
        QVERIFY(ueberwachung);

        emit ueberwachung->speicherVerdacht(QStringLiteral("Speicher steigt\nstetig"));
        QCOMPARE(fenster.statusBar()->currentMessage(), QStringLiteral("Speicher steigt\nstetig"));
        QVERIFY2(betriebsprotokoll(t).contains(QStringLiteral("  [Selbstüberwachung]  Speicher steigt stetig\n")),
                 qPrintable(betriebsprotokoll(t)));
    }

    void wiedergabeLogWirdBereinigt()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(t->einstellungVerlaufAufbewahrungTageSetzen(30));
        {
            SqlSonde s(t.pfad());
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel) VALUES (1, 'standbild', 'B')")));
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO wiedergabe_log (medienobjekt_id, ausloeser, start_zeitpunkt) "
                                                "VALUES (1, 'schnellwechsel', datetime('now', '-40 days')), "
                                                "(1, 'schnellwechsel', datetime('now', '-2 days'))")));
        }
        ControlWindow fenster(&t.db(), nullptr, nullptr, nullptr, -1);
        QCOMPARE(SqlSonde(t.pfad()).liste(QStringLiteral("SELECT id FROM wiedergabe_log")), QStringList{"2"});
    }
};

QTEST_MAIN(TstControlWindow)
#include "tst_controlwindow.moc"
