// The lost-and-found keeps a moved row's values in the same form whether
// it moves with many others or on its own, and the rows that refer to a
// row that is gone follow it round by round, in their whole.

#include "database/fundbuero.h"
#include "support/sqlsonde.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What SQLite itself reads of a value: its type, its bytes in hex and its
// text.
struct Gelesen
{
    QString typ;
    QByteArray hex;
    QString text;
};

QList<Gelesen> gelesen(SqlSonde& s, const QString& sql)
{
    QList<Gelesen> werte;
    QSqlQuery q(s.verbindung());
    if (q.exec(sql)) {
        while (q.next())
            werte << Gelesen{q.value(0).toString(), q.value(1).toByteArray(), q.value(2).toString()};
    }
    return werte;
}

// Whether the value the lost-and-found wrote as `element` is the one SQLite
// read: null as null, a blob's bytes exactly, a number by its value, a
// text by its characters. An object holding one value stands for that value.
bool gleich(const QJsonValue& element, const Gelesen& g)
{
    QJsonValue e = element;
    if (g.typ == QLatin1String("null"))
        return e.isNull();
    if (e.isObject() && e.toObject().size() == 1)
        e = *e.toObject().begin();
    if (g.typ == QLatin1String("blob"))
        return element.isObject() && e.isString()
               && QByteArray::fromBase64(e.toString().toLatin1()) == QByteArray::fromHex(g.hex);
    if (g.typ == QLatin1String("real"))
        return (e.isDouble() ? e.toDouble() : e.toString().toDouble()) == g.text.toDouble();
    if (g.typ == QLatin1String("integer"))
        // A JSON integer is read whole: through a double it would lose the
        // low digits of a large one.
        return e.isDouble() ? QString::number(e.toInteger()) == g.text : e.toString() == g.text;
    return e.isString() && e.toString() == g.text;
}

} // namespace

class TestFundbuero : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void werteWieEinzeln_data();
    void werteWieEinzeln();
    void breiteTabelle();
    void verwaisteKette();
    void verlegenNurGenannte();
    void verstossOhneZeilennummer_data();
    void verstossOhneZeilennummer();

private:
    QString pfad() const { return ordner->filePath(QStringLiteral("kopie.sqlite3")); }
    QStringList werteIn(SqlSonde& s, const QString& tabelle)
    {
        return s.liste(QStringLiteral("SELECT werte FROM fundbuero WHERE tabelle = '%1' ORDER BY zeile").arg(tabelle));
    }

    std::unique_ptr<QTemporaryDir> ordner;
};

void TestFundbuero::init()
{
    ordner = std::make_unique<QTemporaryDir>();
    SqlSonde s(pfad());
    QVERIFY(Fundbuero::anlegen(s.verbindung()));
}

void TestFundbuero::cleanup()
{
    ordner.reset();
}

void TestFundbuero::werteWieEinzeln_data()
{
    QTest::addColumn<QString>("wert"); // as SQL
    QTest::newRow("Zahl") << QStringLiteral("42");
    QTest::newRow("große negative Zahl") << QStringLiteral("-9223372036854775807");
    QTest::newRow("Kommazahl") << QStringLiteral("2.5");
    QTest::newRow("ganze Kommazahl") << QStringLiteral("3.0");
    QTest::newRow("kleine Kommazahl") << QStringLiteral("1e-300");
    QTest::newRow("Text") << QStringLiteral("'Großer Gott, wir loben dich'");
    QTest::newRow("Text mit Zeichen") << QStringLiteral("'\"Слава\" \\ ' || char(10) || '✝'");
    QTest::newRow("leerer Text") << QStringLiteral("''");
    QTest::newRow("Blob") << QStringLiteral("x'00ff10'");
    QTest::newRow("leerer Blob") << QStringLiteral("x''");
    QTest::newRow("NULL") << QStringLiteral("NULL");
}

// Every kind of value SQLite stores, moved as an orphan and on its own: what
// the lost-and-found keeps is what SQLite read from the row, in both ways.
void TestFundbuero::werteWieEinzeln()
{
    QFETCH(QString, wert);
    SqlSonde s(pfad());
    QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE lied (id INTEGER PRIMARY KEY)")));
    QVERIFY(s.ausfuehren(
            QStringLiteral("CREATE TABLE abschnitt (id INTEGER PRIMARY KEY, lied_id INTEGER REFERENCES lied(id), x)")));
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO abschnitt VALUES (7, 99, %1), (8, 99, %1)").arg(wert)));
    QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE notiz (id INTEGER PRIMARY KEY, x)")));
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO notiz VALUES (3, %1)").arg(wert)));
    const QString lesen = QStringLiteral("SELECT typeof(x), hex(x), CAST(x AS TEXT) FROM %1 ORDER BY id");
    const QList<Gelesen> vorher = gelesen(s, lesen.arg(QStringLiteral("abschnitt")))
                                  + gelesen(s, lesen.arg(QStringLiteral("notiz")));
    QCOMPARE(vorher.size(), 3);

    QHash<QString, qint64> jeTabelle;
    QString fehler;
    QVERIFY2(Fundbuero::verwaisteVerlegen(s.verbindung(), &jeTabelle, &fehler), qPrintable(fehler));
    QCOMPARE(jeTabelle.value(QStringLiteral("abschnitt")), 2);
    QVERIFY2(Fundbuero::verlegen(s.verbindung(), QStringLiteral("notiz"), {3}, Fundbuero::grundIndex, &fehler),
             qPrintable(fehler));

    const QStringList texte = werteIn(s, QStringLiteral("abschnitt")) + werteIn(s, QStringLiteral("notiz"));
    QCOMPARE(texte.size(), 3);
    const QList<qint64> ids{7, 8, 3};
    for (int i = 0; i < texte.size(); ++i) {
        const QJsonArray feld = QJsonDocument::fromJson(texte.at(i).toUtf8()).array();
        QCOMPARE(feld.size(), i < 2 ? 3 : 2);
        QVERIFY(gleich(feld.first(), Gelesen{QStringLiteral("integer"), {}, QString::number(ids.at(i))}));
        QVERIFY2(gleich(feld.last(), vorher.at(i)),
                 qPrintable(QStringLiteral("%1 statt %2 %3").arg(texte.at(i), vorher.at(i).typ, vorher.at(i).text)));
    }
    QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM abschnitt")).toInt(), 0);
    QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM notiz")).toInt(), 0);
    QCOMPARE(s.liste(QStringLiteral("SELECT DISTINCT grund FROM fundbuero ORDER BY grund")),
             QStringList({Fundbuero::grundVerweis, Fundbuero::grundIndex}));
}

// A table with more columns than one SQL function takes: every value
// kept, in the order of the columns.
void TestFundbuero::breiteTabelle()
{
    SqlSonde s(pfad());
    QStringList spalten;
    QStringList werte;
    QList<QVariant> erwartet{qlonglong(5)};
    for (int i = 0; i < 260; ++i) {
        spalten << QStringLiteral("s%1").arg(i);
        werte << QString::number(i);
        erwartet << qlonglong(i);
    }
    QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE breit (id INTEGER PRIMARY KEY, %1)").arg(spalten.join(','))));
    QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO breit VALUES (5, %1)").arg(werte.join(','))));
    QString fehler;
    QVERIFY2(Fundbuero::verlegen(s.verbindung(), QStringLiteral("breit"), {5}, Fundbuero::grundIndex, &fehler),
             qPrintable(fehler));
    QCOMPARE(werteIn(s, QStringLiteral("breit")), QStringList{Fundbuero::alsText(erwartet)});
}

// A song lost: its sections, and the playlist entries that name those
// sections, follow; every other row stays where it is.
void TestFundbuero::verwaisteKette()
{
    SqlSonde s(pfad());
    for (const char* sql :
         {"CREATE TABLE lied (id INTEGER PRIMARY KEY, titel TEXT)",
          "CREATE TABLE abschnitt (id INTEGER PRIMARY KEY, lied_id INTEGER NOT NULL REFERENCES lied(id), text TEXT)",
          "CREATE TABLE eintrag (id INTEGER PRIMARY KEY, abschnitt_id INTEGER REFERENCES abschnitt(id))",
          "INSERT INTO lied VALUES (1, 'bleibt')",
          "INSERT INTO abschnitt VALUES (10, 1, 'a'), (11, 2, 'b'), (12, 2, 'c'), (13, 1, 'd')",
          "INSERT INTO eintrag VALUES (100, 10), (101, 11), (102, 12), (103, NULL)"})
        QVERIFY(s.ausfuehren(QString::fromLatin1(sql)));
    QHash<QString, qint64> jeTabelle;
    QString fehler;
    QVERIFY2(Fundbuero::verwaisteVerlegen(s.verbindung(), &jeTabelle, &fehler), qPrintable(fehler));
    QCOMPARE(jeTabelle.value(QStringLiteral("abschnitt")), 2);
    QCOMPARE(jeTabelle.value(QStringLiteral("eintrag")), 2);
    QCOMPARE(jeTabelle.size(), 2);
    QCOMPARE(s.liste(QStringLiteral("SELECT id FROM abschnitt ORDER BY id")), QStringList({"10", "13"}));
    QCOMPARE(s.liste(QStringLiteral("SELECT id FROM eintrag ORDER BY id")), QStringList({"100", "103"}));
    QCOMPARE(s.liste(QStringLiteral("SELECT tabelle || ':' || zeile FROM fundbuero ORDER BY tabelle, zeile")),
             QStringList({"abschnitt:11", "abschnitt:12", "eintrag:101", "eintrag:102"}));
    QCOMPARE(werteIn(s, QStringLiteral("abschnitt")).first(),
             Fundbuero::alsText({qlonglong(11), qlonglong(2), QStringLiteral("b")}));
    QVERIFY(s.liste(QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
    // Nothing of the choice is left in the file.
    QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'fundbuero_%'")).toInt(), 0);
}

// Only the rows named move, and a name without a row moves nothing.
void TestFundbuero::verlegenNurGenannte()
{
    SqlSonde s(pfad());
    QVERIFY(s.ausfuehren(QStringLiteral("CREATE TABLE bild (id INTEGER PRIMARY KEY, name TEXT)")));
    QVERIFY(s.ausfuehren(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) INSERT INTO bild SELECT i, "
            "'Bild ' || i FROM n")));
    QString fehler;
    QVERIFY2(Fundbuero::verlegen(s.verbindung(), QStringLiteral("bild"), {3, 40, 77, 3}, Fundbuero::grundFremdeSeite,
                                 &fehler),
             qPrintable(fehler));
    QCOMPARE(s.liste(QStringLiteral("SELECT zeile FROM fundbuero ORDER BY zeile")), QStringList({"3", "40"}));
    QCOMPARE(s.wert(QStringLiteral("SELECT count(*) FROM bild")).toInt(), 48);
    QVERIFY2(Fundbuero::verlegen(s.verbindung(), QStringLiteral("bild"), {5}, Fundbuero::grundFremdeSeite, &fehler),
             qPrintable(fehler));
    QCOMPARE(s.liste(QStringLiteral("SELECT zeile FROM fundbuero ORDER BY zeile")), QStringList({"3", "5", "40"}));
}

// Whether SQLite's foreign-key check finds nothing once the orphans moved:
// a row of a table without row ids that refers to a missing row cannot
// move, and the check must run again for it.
void TestFundbuero::verstossOhneZeilennummer_data()
{
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<bool>("ohneVerstoss");
    QTest::newRow("keine Waisen") << QStringLiteral("INSERT INTO abschnitt VALUES (10, 1)") << true;
    QTest::newRow("Waisen mit Zeilennummer") << QStringLiteral("INSERT INTO abschnitt VALUES (10, 1), (11, 2)") << true;
    QTest::newRow("Waise ohne Zeilennummer")
            << QStringLiteral("INSERT INTO abschnitt VALUES (10, 1), (11, 2); INSERT INTO zuordnung VALUES (2, 'x')")
            << false;
}

void TestFundbuero::verstossOhneZeilennummer()
{
    QFETCH(QString, zeilen);
    QFETCH(bool, ohneVerstoss);
    SqlSonde s(pfad());
    const QStringList schema{
            QStringLiteral("CREATE TABLE lied (id INTEGER PRIMARY KEY, titel TEXT)"),
            QStringLiteral("CREATE TABLE abschnitt (id INTEGER PRIMARY KEY, lied_id INTEGER REFERENCES lied(id))"),
            QStringLiteral("CREATE TABLE zuordnung (lied_id INTEGER NOT NULL REFERENCES lied(id), name TEXT, PRIMARY "
                           "KEY (lied_id, name)) WITHOUT ROWID"),
            QStringLiteral("INSERT INTO lied VALUES (1, 'bleibt')")};
    for (const QString& sql : schema + zeilen.split(QLatin1Char(';')))
        QVERIFY2(s.ausfuehren(sql), qPrintable(sql));
    QHash<QString, qint64> jeTabelle;
    QString fehler;
    bool ohne = !ohneVerstoss;
    QVERIFY2(Fundbuero::verwaisteVerlegen(s.verbindung(), &jeTabelle, &fehler, &ohne), qPrintable(fehler));
    QCOMPARE(ohne, ohneVerstoss);
    QCOMPARE(s.liste(QStringLiteral("SELECT id FROM abschnitt")), QStringList{QStringLiteral("10")});
    QCOMPARE(s.liste(QStringLiteral("PRAGMA foreign_key_check")).isEmpty(), ohneVerstoss);
}

QTEST_GUILESS_MAIN(TestFundbuero)
#include "tst_fundbuero.moc"
