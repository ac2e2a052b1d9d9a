// The lost-and-found of a real catalogue as the operator meets it: each row
// by kind and name with its reason, put back into its list where its table
// takes it (SQLite's own reading of the table says so), and where not, the
// reason said and the row kept; discarding removes the one row asked for.

#include "app/fundbuerobestand.h"
#include "database/database.h"
#include "database/fundbuero.h"

#include "support/sprachkatalog.h"
#include "support/sqlsonde.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A volunteer's catalogue: a songbook with two songs, a picture with two
// keywords; then what a rescue laid aside: one song a backup still held,
// a keyword whose page was lost and the link of the picture to it.
struct Welt
{
    QTemporaryDir ordner;
    QString katalog = ordner.filePath(QStringLiteral("vesperon.sqlite3"));
    QHash<QString, QString> vorher; // "tabelle:rowid" -> the row as SQLite quotes it

    bool bauen()
    {
        {
            Database db(katalog);
            if (!db.oeffnen())
                return false;
        }
        SqlSonde s(katalog);
        const bool ok = s.ausfuehren(QStringLiteral("INSERT INTO liederbuch (id, titel) VALUES (1, 'Gemeindelieder')"))
                        && s.ausfuehren(QStringLiteral(
                                "INSERT INTO lied (id, liederbuch_id, nummer, titel, reihenfolge_index) VALUES "
                                "(4, 1, 4, 'Lobe den Herren', 1), (5, 1, 5, 'Großer Gott, wir loben dich', 2)"))
                        && s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, dateipfad, medientyp, titel) "
                                                       "VALUES (7, '/home/gemeinde/Bilder/ostern.jpg', 'standbild', "
                                                       "'Ostermorgen')"))
                        && s.ausfuehren(QStringLiteral("INSERT INTO tag (id, name) VALUES (2, 'Advent'), (3, 'Ostern')"))
                        && s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt_tag (medienobjekt_id, tag_id) "
                                                       "VALUES (7, 2), (7, 3)"));
        if (!ok)
            return false;
        for (const char* zeile : {"lied:5", "tag:3", "medienobjekt_tag:2"}) {
            const QStringList teile = QString::fromLatin1(zeile).split(QLatin1Char(':'));
            vorher.insert(QString::fromLatin1(zeile), zeileVon(s, teile.at(0), teile.at(1).toLongLong()));
        }
        QString fehler;
        return Fundbuero::anlegen(s.verbindung(), &fehler)
               && Fundbuero::verlegen(s.verbindung(), QStringLiteral("lied"), {5}, Fundbuero::grundUngewiss, &fehler)
               && Fundbuero::verlegen(s.verbindung(), QStringLiteral("medienobjekt_tag"), {2}, Fundbuero::grundVerweis,
                                      &fehler)
               && Fundbuero::verlegen(s.verbindung(), QStringLiteral("tag"), {3}, Fundbuero::grundBeschaedigt, &fehler)
               && Fundbuero::ablegen(s.verbindung(), QString(), 0, Fundbuero::grundOhneTabelle,
                                     {QStringLiteral("Rest")}, &fehler);
    }

    // A row as SQLite reads it: every column quoted, with its storage class.
    static QString zeileVon(SqlSonde& s, const QString& tabelle, qint64 rowid)
    {
        const QStringList spalten = s.spalten(tabelle);
        QStringList teile;
        for (const QString& spalte : spalten)
            teile << QStringLiteral("typeof(\"%1\") || ':' || quote(\"%1\")").arg(spalte);
        return s.wert(QStringLiteral("SELECT %1 FROM \"%2\" WHERE rowid = %3")
                              .arg(teile.join(QStringLiteral(" || ',' || ")), tabelle)
                              .arg(rowid))
                .toString();
    }

    qint64 fundId(const QString& tabelle) const
    {
        SqlSonde s(katalog);
        return s.wert(QStringLiteral("SELECT id FROM fundbuero WHERE coalesce(tabelle, '') = '%1'").arg(tabelle))
                .toLongLong();
    }
};

} // namespace

class TstFundbuerobestand : public QObject
{
    Q_OBJECT

private slots:
    // Each row by its kind and what names it: a song by its title, a
    // keyword by its name, a picture's link by the file and the keyword
    // (one that is gone said so); and why it lies there.
    void liste_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("erwartet"); // "art|bezeichnung" per row, in order
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{QStringLiteral("Ein Lied|„Großer Gott, wir loben dich“"),
                                           QStringLiteral("Eine Schlagwort-Zuordnung|Ein Medium (Bild, Video, Ton oder "
                                                          "Dokument) „ostern.jpg“ · Ein Schlagwort Nr. 3 (fehlt)"),
                                           QStringLiteral("Ein Schlagwort|„Ostern“"),
                                           QStringLiteral("Ein weiterer Datensatz|Rest")};
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringList{QStringLiteral("One song|“Großer Gott, wir loben dich”"),
                                           QStringLiteral("One keyword assignment|One media item (picture, video, "
                                                          "sound or document) “ostern.jpg” · One keyword no. 3 "
                                                          "(missing)"),
                                           QStringLiteral("One keyword|“Ostern”"),
                                           QStringLiteral("One other record|Rest")};
    }

    void liste()
    {
        QFETCH(QString, sprache);
        QFETCH(QStringList, erwartet);
        Welt w;
        QVERIFY(w.bauen());
        Sprachkatalog katalog(sprache);
        Fundbuerobestand bestand(w.katalog, true);
        QVERIFY(bestand.offen());
        QStringList gelesen;
        QStringList gruende;
        for (const Fundbuerobestand::Eintrag& e : bestand.liste()) {
            gelesen << e.artText + QLatin1Char('|') + e.bezeichnung;
            gruende << e.grund;
        }
        QCOMPARE(gelesen, erwartet);
        // Why, in words: never the stored reason or a table's name.
        for (const QString& grund : std::as_const(gruende)) {
            QVERIFY2(!grund.isEmpty() && grund != Fundbuero::grundUngewiss && !grund.contains(QLatin1String("_")),
                     qPrintable(grund));
        }
        if (sprache == QLatin1String("de"))
            QVERIFY2(gruende.first().contains(QStringLiteral("Vermutlich haben Sie ihn gelöscht")),
                     qPrintable(gruende.first()));
    }

    // Rows put back one after another: a row whose table takes it stands
    // there again as SQLite read it before, and leaves the lost-and-found;
    // a row that cannot go back says why and stays.
    void zuruecklegen_data()
    {
        QTest::addColumn<QStringList>("folge");    // tables of the rows put back, in order
        QTest::addColumn<QList<bool>>("gelingt");
        QTest::addColumn<QStringList>("vorher");   // SQL run before
        QTest::addColumn<QString>("warum");        // part of the reason of the last, when it fails
        QTest::newRow("Lied") << QStringList{QStringLiteral("lied")} << QList<bool>{true} << QStringList() << QString();
        QTest::newRow("Zuordnung ohne Schlagwort")
                << QStringList{QStringLiteral("medienobjekt_tag")} << QList<bool>{false} << QStringList()
                << QStringLiteral("Es fehlt, wozu er gehört: Ein Schlagwort Nr. 3 (fehlt). Legen Sie zuerst das zurück.");
        QTest::newRow("Schlagwort, dann Zuordnung")
                << QStringList{QStringLiteral("tag"), QStringLiteral("medienobjekt_tag")} << QList<bool>{true, true}
                << QStringList() << QString();
        QTest::newRow("Schlagwort neu angelegt")
                << QStringList{QStringLiteral("tag")} << QList<bool>{false}
                << QStringList{QStringLiteral("INSERT INTO tag (id, name) VALUES (9, 'Ostern')")}
                << QStringLiteral("In der Liste steht schon ein Eintrag mit derselben Nummer oder demselben Namen.");
        QTest::newRow("Lied ohne Liederbuch")
                << QStringList{QStringLiteral("lied")} << QList<bool>{false}
                << QStringList{QStringLiteral("DELETE FROM lied WHERE liederbuch_id = 1"),
                               QStringLiteral("DELETE FROM liederbuch WHERE id = 1")}
                << QStringLiteral("Es fehlt, wozu er gehört: Ein Liederbuch Nr. 1 (fehlt). Legen Sie zuerst das zurück.");
        QTest::newRow("ohne Liste") << QStringList{QString()} << QList<bool>{false} << QStringList()
                                    << QStringLiteral("Lumenvia weiß nicht, in welche Liste dieser Eintrag gehört.");
    }

    void zuruecklegen()
    {
        QFETCH(QStringList, folge);
        QFETCH(QList<bool>, gelingt);
        QFETCH(QStringList, vorher);
        QFETCH(QString, warum);
        Welt w;
        QVERIFY(w.bauen());
        for (const QString& sql : std::as_const(vorher)) {
            SqlSonde s(w.katalog);
            QVERIFY(s.ausfuehren(sql));
        }
        Fundbuerobestand bestand(w.katalog, false);
        const QHash<QString, QString> schluessel{{QStringLiteral("lied"), QStringLiteral("lied:5")},
                                                 {QStringLiteral("tag"), QStringLiteral("tag:3")},
                                                 {QStringLiteral("medienobjekt_tag"),
                                                  QStringLiteral("medienobjekt_tag:2")}};
        for (int i = 0; i < folge.size(); ++i) {
            const QString tabelle = folge.at(i);
            const qint64 id = w.fundId(tabelle);
            QVERIFY(id > 0);
            const Fundbuerobestand::Ergebnis e = bestand.zuruecklegen(id);
            QCOMPARE(e.ok, gelingt.at(i));
            SqlSonde s(w.katalog);
            const qint64 imFund =
                    s.wert(QStringLiteral("SELECT count(*) FROM fundbuero WHERE id = %1").arg(id)).toLongLong();
            if (e.ok) {
                QCOMPARE(imFund, 0);
                const QStringList teile = schluessel.value(tabelle).split(QLatin1Char(':'));
                QCOMPARE(Welt::zeileVon(s, teile.at(0), teile.at(1).toLongLong()), w.vorher.value(schluessel.value(tabelle)));
            } else {
                QCOMPARE(imFund, 1);
                QCOMPARE(e.warum, warum);
            }
            QCOMPARE(s.wert(QStringLiteral("PRAGMA foreign_key_check")), QVariant());
            QCOMPARE(s.wert(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        }
    }

    // The copy the start has not taken yet is only shown: putting back and
    // discarding leave it as it is.
    void nurLesenAendertNichts()
    {
        Welt w;
        QVERIFY(w.bauen());
        QFile datei(w.katalog);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray vorher = datei.readAll();
        datei.close();
        {
            Fundbuerobestand bestand(w.katalog, true);
            QVERIFY(!bestand.zuruecklegen(w.fundId(QStringLiteral("lied"))).ok);
            QVERIFY(!bestand.verwerfen(w.fundId(QStringLiteral("tag"))).ok);
            QCOMPARE(bestand.liste().size(), 4);
        }
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), vorher);
    }

    // Discarding removes the one row asked for, nothing else.
    void verwerfen()
    {
        Welt w;
        QVERIFY(w.bauen());
        Fundbuerobestand bestand(w.katalog, false);
        const qint64 id = w.fundId(QStringLiteral("tag"));
        QVERIFY(bestand.verwerfen(id).ok);
        QVERIFY(!bestand.verwerfen(id).ok);
        SqlSonde s(w.katalog);
        QCOMPARE(s.liste(QStringLiteral("SELECT coalesce(tabelle, '') FROM fundbuero ORDER BY id")),
                 QStringList({QStringLiteral("lied"), QStringLiteral("medienobjekt_tag"), QString()}));
    }

    // The export names each column with its value as the table held it.
    void exportieren()
    {
        Welt w;
        QVERIFY(w.bauen());
        Fundbuerobestand bestand(w.katalog, true);
        const QJsonArray feld =
                QJsonDocument::fromJson(bestand.exportieren({w.fundId(QStringLiteral("lied"))})).array();
        QCOMPARE(feld.size(), 1);
        const QJsonObject lied = feld.first().toObject();
        QCOMPARE(lied.value(QStringLiteral("tabelle")).toString(), QStringLiteral("lied"));
        const QJsonObject werte = lied.value(QStringLiteral("werte")).toObject();
        QCOMPARE(werte.value(QStringLiteral("titel")).toString(), QStringLiteral("Großer Gott, wir loben dich"));
        QVERIFY(werte.value(QStringLiteral("nummer")).isDouble());
        QCOMPARE(werte.value(QStringLiteral("nummer")).toInteger(), 5);
    }
};

QTEST_GUILESS_MAIN(TstFundbuerobestand)
#include "tst_fundbuerobestand.moc"
