// What the lost-and-found keeps of a value is the value SQLite held: read
// back, it is of the same storage class with the same bytes, whether it
// moved on its own or with its table's orphans. SQLite itself says what
// the value was (typeof, quote) before and after.

#include "database/fundbuero.h"
#include "support/sqlsonde.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TestFundbuerowerte : public QObject
{
    Q_OBJECT

private slots:
    void speicherklasseBleibt_data();
    void speicherklasseBleibt();
    void unlesbarerText();
};

// Each row is an SQL literal, not a plain string: the test splices it into its statements, so
// quotes and the x prefix belong to the value. '42', 42 and x'3432' differ only in storage class
// when read as digits, because 34 32 are the ASCII bytes of "42".
void TestFundbuerowerte::speicherklasseBleibt_data()
{
    QTest::addColumn<QString>("wert"); // as SQL
    QTest::newRow("Zahl") << QStringLiteral("42");
    QTest::newRow("Text aus Ziffern") << QStringLiteral("'42'");
    QTest::newRow("kleinste Zahl") << QStringLiteral("-9223372036854775808");
    // This is 2^53 + 1, the first positive integer a double cannot hold. Any step through a double
    // would turn it into 9007199254740992 and fail the comparison.
    QTest::newRow("große Zahl ungerade") << QStringLiteral("9007199254740993");
    QTest::newRow("Kommazahl") << QStringLiteral("2.5");
    QTest::newRow("ganze Kommazahl") << QStringLiteral("3.0");
    QTest::newRow("Text einer Kommazahl") << QStringLiteral("'3.0'");
    QTest::newRow("kleine Kommazahl") << QStringLiteral("1e-300");
    QTest::newRow("genaue Kommazahl") << QStringLiteral("0.1");
    QTest::newRow("unendlich") << QStringLiteral("9e999");
    QTest::newRow("Text") << QStringLiteral("'Großer Gott, wir loben dich'");
    QTest::newRow("leerer Text") << QStringLiteral("''");
    QTest::newRow("Blob") << QStringLiteral("x'00ff10'");
    QTest::newRow("Blob aus Ziffern") << QStringLiteral("x'3432'");
    QTest::newRow("leerer Blob") << QStringLiteral("x''");
    QTest::newRow("NULL") << QStringLiteral("NULL");
}

// Sends one value down three routes: with an orphaned row, with a row named by its id, and as a
// list handed over directly. Each entry is then decoded with ausText, bound into a fresh table and
// described by SQLite again, so writing and reading are judged together.
void TestFundbuerowerte::speicherklasseBleibt()
{
    QFETCH(QString, wert);
    QTemporaryDir ordner;
    SqlSonde s(ordner.filePath(QStringLiteral("kopie.sqlite3")));
    QVERIFY(Fundbuero::anlegen(s.verbindung()));
    // Columns without affinity: SQLite keeps what it is given.
    QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE lied (id INTEGER PRIMARY KEY)")));
    QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE abschnitt (id INTEGER PRIMARY KEY, lied_id REFERENCES lied(id), "
                                        "x)")));
    QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE notiz (id INTEGER PRIMARY KEY, x)")));
    // Song 99 does not exist, which makes row 7 an orphan. The insert succeeds only while this
    // connection does not enforce foreign keys.
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO abschnitt VALUES (7, 99, %1)").arg(wert)));
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO notiz VALUES (3, %1)").arg(wert)));
    // Taken before anything is moved. A NULL still gives a usable text, "null:NULL", since typeof
    // and quote both return text for it.
    const QString vorher = s.wert(QStringLiteral("SELECT typeof(x) || ':' || quote(x) FROM notiz")).toString();

    QString fehler;
    QHash<QString, qint64> jeTabelle;
    QVERIFY2(Fundbuero::verwaisteVerlegen(s.verbindung(), &jeTabelle, &fehler), qPrintable(fehler));
    QVERIFY2(Fundbuero::verlegen(s.verbindung(), QStringLiteral("notiz"), {3}, Fundbuero::grundIndex, &fehler),
             qPrintable(fehler));
    QVERIFY2(Fundbuero::ablegen(s.verbindung(), QStringLiteral("einzeln"), 1, Fundbuero::grundIndex,
                                {s.wert(QStringLiteral("SELECT %1").arg(wert))}, &fehler),
             qPrintable(fehler));

    // Column x has no declared type here either; with a TEXT or numeric affinity SQLite could
    // convert the bound value and hide or cause a difference.
    QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE zurueck (quelle TEXT, x)")));
    QSqlQuery lesen(s.verbindung());
    QVERIFY(lesen.exec(QStringLiteral("SELECT tabelle, werte FROM fundbuero")));
    int gelesen = 0;
    while (lesen.next()) {
        bool ok = false;
        const QList<QVariant> werte = Fundbuero::ausText(lesen.value(1).toString(), &ok);
        QVERIFY2(ok, qPrintable(lesen.value(1).toString()));
        QSqlQuery schreiben(s.verbindung());
        QVERIFY(schreiben.prepare(QStringLiteral("INSERT INTO zurueck VALUES (?, ?)")));
        schreiben.addBindValue(lesen.value(0));
        // The last element is the value under test: x is the last column of both tables and the
        // sole value of the direct entry.
        schreiben.addBindValue(werte.constLast());
        QVERIFY2(schreiben.exec(), qPrintable(schreiben.lastError().text()));
        ++gelesen;
    }
    QCOMPARE(gelesen, 3);
    // Sorting by the joined text puts the sources in alphabetical order, so the expected list does
    // not depend on the order in which the entries were filed.
    QCOMPARE(s.liste(QStringLiteral("SELECT quelle || '=' || typeof(x) || ':' || quote(x) FROM zurueck ORDER BY 1")),
             QStringList({QStringLiteral("abschnitt=") + vorher, QStringLiteral("einzeln=") + vorher,
                          QStringLiteral("notiz=") + vorher}));
}

// A text that is no such list is said to be one, never read as values.
void TestFundbuerowerte::unlesbarerText()
{
    // The flag starts as true, so ausText has to clear it itself. "[2.5]" is refused although it
    // is valid JSON: a bare fraction is not a form the list uses, while the whole number 7 below
    // is.
    for (const char* text : {"", "{}", "[1,", "[{\"x\":1}]", "[2.5]"}) {
        bool ok = true;
        Fundbuero::ausText(QString::fromLatin1(text), &ok);
        QVERIFY2(!ok, text);
    }
    bool ok = false;
    QCOMPARE(Fundbuero::ausText(QStringLiteral("[null,\"a\",7]"), &ok),
             QList<QVariant>({QVariant(), QVariant(QStringLiteral("a")), QVariant(qlonglong(7))}));
    QVERIFY(ok);
}

QTEST_GUILESS_MAIN(TestFundbuerowerte)
#include "tst_fundbuerowerte.moc"
