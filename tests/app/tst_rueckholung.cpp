#include "app/rueckholung.h"
#include "database/database.h"
#include "support/dialogantworten.h"
#include "support/protokollzeilen.h"
#include "support/sqlsonde.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace {

bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QByteArray dateiLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A backup with one keyword of the user, made by the program itself.
bool sicherungMitInhalt(const QString& pfad, const QString& schlagwort)
{
    {
        Database db(pfad);
        if (!db.oeffnen())
            return false;
    }
    SqlSonde s(pfad);
    return s.ausfuehren(QStringLiteral("INSERT INTO tag (name) VALUES ('%1')").arg(schlagwort));
}

const QStringList seitendateien{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// A catalogue SQLite does not take for a database.
bool beschaedigterKatalog(const QString& pfad)
{
    return dateiSchreiben(pfad, QByteArray(8192, 'x'));
}

// A side file of each kind beside it (written after SQLite has looked at the
// file: it discards a journal it cannot read).
bool seitendateienAnlegen(const QString& pfad)
{
    bool ok = true;
    for (const QString& endung : seitendateien)
        ok = ok && dateiSchreiben(pfad + endung, endung.toUtf8());
    return ok;
}

} // namespace

class TstRueckholung : public QObject
{
    Q_OBJECT

private slots:
    void frage_data()
    {
        QTest::addColumn<bool>("oeffnetNoch");
        QTest::addColumn<QString>("knopf");  // empty: the box is closed with Escape
        QTest::addColumn<int>("erwartet");
        const auto zurueck = static_cast<int>(Rueckholung::Antwort::Zurueckholen);
        const auto weiter = static_cast<int>(Rueckholung::Antwort::WeiterBenutzen);
        const auto ende = static_cast<int>(Rueckholung::Antwort::Beenden);
        QTest::newRow("oeffnet noch, zurueckholen") << true << QStringLiteral("Sicherung zurückholen") << zurueck;
        QTest::newRow("oeffnet noch, weiter benutzen")
                << true << QStringLiteral("Beschädigte Datenbank weiter benutzen") << weiter;
        QTest::newRow("oeffnet noch, beenden") << true << QStringLiteral("Beenden") << ende;
        QTest::newRow("oeffnet noch, Escape") << true << QString() << ende;
        QTest::newRow("oeffnet nicht, zurueckholen") << false << QStringLiteral("Sicherung zurückholen") << zurueck;
        QTest::newRow("oeffnet nicht, Escape") << false << QString() << ende;
    }

    // The box names the backup with its date and offers going on with the
    // damaged file only while it opens; closing it changes nothing.
    void frage()
    {
        QFETCH(bool, oeffnetNoch);
        QFETCH(QString, knopf);
        QFETCH(int, erwartet);
        const QString sicherung = QDir(QDir::tempPath()).filePath(QStringLiteral("vesperon_20260105-080000.sqlite3"));
        DialogAntworten antworten;
        antworten.dann(knopf.isEmpty() ? DialogAntworten::abbrechen() : DialogAntworten::knopf(knopf));
        const auto antwort = Rueckholung::fragen(QStringLiteral("database disk image is malformed"), sicherung,
                                                 oeffnetNoch);
        QCOMPARE(static_cast<int>(antwort), erwartet);
        QCOMPARE(antworten.unbenutzt(), 0);
        QCOMPARE(antworten.gesehen.size(), 1);
        const DialogAntworten::Gesehen& box = antworten.gesehen.first();
        QCOMPARE(box.titel, QStringLiteral("Lumenvia"));
        QVERIFY2(box.text.contains(QStringLiteral("(SQLite meldet: database disk image is malformed)")),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("„vesperon_20260105-080000.sqlite3“ vom 05.01.2026, 08:00")),
                 qPrintable(box.text));
        QStringList knoepfe = box.eintraege;
        knoepfe.sort();
        QStringList erwarteteKnoepfe{QStringLiteral("Sicherung zurückholen"), QStringLiteral("Beenden")};
        if (oeffnetNoch)
            erwarteteKnoepfe << QStringLiteral("Beschädigte Datenbank weiter benutzen");
        erwarteteKnoepfe.sort();
        QCOMPARE(knoepfe, erwarteteKnoepfe);
    }

    void istBeschaedigung_data()
    {
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<bool>("beschaedigt");
        QTest::newRow("malformed") << QStringLiteral("database disk image is malformed Unable to fetch row") << true;
        QTest::newRow("not a database") << QStringLiteral("file is not a database Unable to execute statement") << true;
        QTest::newRow("encrypted") << QStringLiteral("file is encrypted or is not a database") << true;
        QTest::newRow("locked") << QStringLiteral("database is locked Unable to fetch row") << false;
        QTest::newRow("readonly") << QStringLiteral("attempt to write a readonly database") << false;
        QTest::newRow("disk full") << QStringLiteral("database or disk is full") << false;
        QTest::newRow("schema") << QStringLiteral("Fehler beim Anwenden des Schemas: no such table") << false;
    }

    void istBeschaedigung()
    {
        QFETCH(QString, fehler);
        QFETCH(bool, beschaedigt);
        QCOMPARE(Rueckholung::istBeschaedigung(fehler), beschaedigt);
    }

    void sicherungszeit()
    {
        QTemporaryDir ordner;
        QCOMPARE(Rueckholung::sicherungszeit(ordner.filePath(QStringLiteral("vesperon_20261103-140509.sqlite3"))),
                 QStringLiteral("03.11.2026, 14:05"));
        // A name without a time: the file's last change.
        const QString ohneZeit = ordner.filePath(QStringLiteral("vesperon_kopie.sqlite3"));
        QVERIFY(dateiSchreiben(ohneZeit, "x"));
        QFile f(ohneZeit);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2025, 12, 24), QTime(18, 30)), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(Rueckholung::sicherungszeit(ohneZeit), QStringLiteral("24.12.2025, 18:30"));
    }

    // The damaged file goes aside with its side files, the backup is copied
    // in (the backup itself stays) and opened; the operations log says so.
    void zurueckholen()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        const QString sicherung = ordner.filePath(QStringLiteral("vesperon_20261101-080000.sqlite3"));
        QVERIFY(sicherungMitInhalt(sicherung, QStringLiteral("Zurueckgeholt")));
        const QByteArray sicherungVorher = dateiLesen(sicherung);
        QVERIFY(beschaedigterKatalog(pfad));

        std::optional<Database> db(std::in_place, pfad);
        QString fehler;
        QVERIFY(!db->oeffnen(&fehler));
        QVERIFY2(Rueckholung::istBeschaedigung(fehler), qPrintable(fehler));
        QVERIFY(seitendateienAnlegen(pfad));

        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Sicherung zurückgeholt: ")));
        QVERIFY(Rueckholung::zurueckholen(db, sicherung, fehler, jetzt, &fehler));
        QVERIFY(db && db->istOffen());
        QCOMPARE(db->pfad(), pfad);
        QCOMPARE(db->schnellpruefung(), QStringLiteral("ok"));
        QVERIFY(db->enthaeltNutzerdaten());
        QCOMPARE(SqlSonde(pfad).wert(QStringLiteral("SELECT COUNT(*) FROM tag WHERE name = 'Zurueckgeholt'")).toInt(), 1);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));

        const QString beiseite = ordner.filePath(QStringLiteral("vesperon_beschaedigt_20261103-140509.sqlite3"));
        QCOMPARE(Rueckholung::beiseitePfad(pfad, jetzt), beiseite);
        QCOMPARE(dateiLesen(beiseite), QByteArray(8192, 'x'));
        for (const QString& endung : seitendateien) {
            QCOMPARE(dateiLesen(beiseite + endung), endung.toUtf8());
            QVERIFY(dateiLesen(pfad + endung) != endung.toUtf8());
        }
        QCOMPARE(dateiLesen(sicherung), sicherungVorher);
        QVERIFY(!QFile::exists(pfad + QStringLiteral(".rueckholung")));

        const QStringList zeilen = protokollZeilen(ordner.path());
        QCOMPARE(zeilen.size(), 1);
        QVERIFY2(zeilen.first().contains(QStringLiteral("  [Datenbank]  Sicherung zurückgeholt: Die beschädigte "
                                                        "Datenbank (SQLite meldet: file is not a database")),
                 qPrintable(zeilen.first()));
        QVERIFY(zeilen.first().contains(beiseite));
        QVERIFY(zeilen.first().contains(QStringLiteral("vesperon_20261101-080000.sqlite3 vom 01.11.2026, 08:00")));
    }

    // A backup that cannot be copied in leaves every file where it was.
    void zurueckholenScheitert()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
        QVERIFY(beschaedigterKatalog(pfad));
        std::optional<Database> db(std::in_place, pfad);
        QVERIFY(!db->oeffnen());
        QVERIFY(seitendateienAnlegen(pfad));

        const QDateTime jetzt(QDate(2026, 11, 3), QTime(14, 5, 9));
        const QString fehlt = ordner.filePath(QStringLiteral("sicherungen/vesperon_20261101-080000.sqlite3"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("konnte nicht zurückgeholt werden")));
        QString fehler;
        QVERIFY(!Rueckholung::zurueckholen(db, fehlt, QStringLiteral("file is not a database"), jetzt, &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(db && !db->istOffen());
        QCOMPARE(dateiLesen(pfad), QByteArray(8192, 'x'));
        for (const QString& endung : seitendateien)
            QCOMPARE(dateiLesen(pfad + endung), endung.toUtf8());
        QVERIFY(!QFile::exists(Rueckholung::beiseitePfad(pfad, jetzt)));
        QVERIFY(!QFile::exists(pfad + QStringLiteral(".rueckholung")));
        const QStringList zeilen = protokollZeilen(ordner.path());
        QCOMPARE(zeilen.size(), 1);
        QVERIFY(zeilen.first().contains(QStringLiteral("  [Datenbank]  Die Sicherung %1 konnte nicht zurückgeholt "
                                                       "werden: ")
                                                .arg(fehlt)));
    }
};

QTEST_MAIN(TstRueckholung)
#include "tst_rueckholung.moc"
