// The start's question about a damaged catalogue on a volunteer's laptop
// (1280 x 720): the longest rescue's box fits the screen with every button
// in view, in every language; its words say what is meant.

#include "app/katalogfrage.h"
#include "app/oeffnungsworte.h"

#include "support/dialogantworten.h"
#include "support/sprachkatalog.h"
#include "support/testwanduhr.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRect laptop(0, 0, 1280, 720);

// Every table of every kind lost in part, its rows taken from one of two
// backups or kept in the lost-and-found, some of them deleted by the
// operator; the comparison after the full check changed more; a checked
// backup and a raw copy are offered beside it, the folders are deep.
Rueckholung::Angebot laengsteRettung(const QString& daten)
{
    Rueckholung::Angebot a;
    a.lage = Rueckholung::Lage::Beschaedigt;
    a.befund = QStringLiteral("*** in database main ***\nPage 47: btreeInitPage() returns error code 11");
    a.datenordner = daten + QStringLiteral("/Gemeinde St. Johannis/Gottesdienste und Veranstaltungen/Lumenvia-Daten");
    const QString sicherungen = a.datenordner + QStringLiteral("/sicherungen/");
    a.sicherung = sicherungen + QStringLiteral("vesperon_20261215-090000.sqlite3");
    a.vonDiesemStart = true;
    a.geprueft = sicherungen + QStringLiteral("vesperon_20261201-080000.sqlite3");
    a.rohkopie = sicherungen + QStringLiteral("vesperon_roh_20261215-090000");
    a.beiseite = a.datenordner + QStringLiteral("/vesperon_beschaedigt_20261215-090000.sqlite3");
    a.abgleichAusSicherung = 17;
    a.abgleichFehlen = 3;
    Rettungskopie::Ergebnis& r = a.rettung;
    r.gebaut = true;
    r.kopfErsetzt = true;
    const QStringList tabellen{
            QStringLiteral("liederbuch"), QStringLiteral("lied"), QStringLiteral("lied_abschnitt"),
            QStringLiteral("liedauswahl"), QStringLiteral("bibeltext_werk"), QStringLiteral("buch"),
            QStringLiteral("kapitel"), QStringLiteral("vers"), QStringLiteral("versauswahl"),
            QStringLiteral("kalenderauswahl"), QStringLiteral("goldenervers_sammlung"), QStringLiteral("vermeldung"),
            QStringLiteral("kalenderereignis"), QStringLiteral("livequelle"), QStringLiteral("medienordner"),
            QStringLiteral("medienobjekt"), QStringLiteral("inhaltsgruppe"), QStringLiteral("medienobjekt_tag"),
            QStringLiteral("medienobjekt_inhaltsgruppe"), QStringLiteral("bibliothek_quelle"),
            QStringLiteral("favorit"), QStringLiteral("tag"), QStringLiteral("playlist"),
            QStringLiteral("playlist_eintrag"), QStringLiteral("zeit"), QStringLiteral("wettbewerb"),
            QStringLiteral("wettbewerb_team"), QStringLiteral("wettbewerb_aufgabe"), QStringLiteral("einstellungen"),
            QStringLiteral("tastenbelegung"), QStringLiteral("wiedergabe_log"), QStringLiteral("sqlite_sequence")};
    for (int i = 0; i < tabellen.size(); ++i) {
        Rettungskopie::Tabelle t;
        t.name = tabellen.at(i);
        t.lueckenhaft = true;
        t.ausSicherung = 100 + i;
        t.sicherung = sicherungen
                      + (i % 2 ? QStringLiteral("vesperon_20261214-090000.sqlite3")
                               : QStringLiteral("vesperon_20261210-090000.sqlite3"));
        t.fehlt = i % 5 == 0;
        t.imFundbuero = 10 + i;
        r.tabellen << t;
        r.fundbuero += t.imFundbuero;
        if (i % 3 == 0)
            a.vielleichtGeloescht.insert(t.name, 4);
    }
    r.fundbuero += 173;
    return a;
}

} // namespace

class TstOeffnungsbox : public QObject
{
    Q_OBJECT

private slots:
    void passtAufDenLaptop_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char* code : {"de", "en", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // Laid out on the laptop: the box inside the screen, every button of
    // it visible inside the screen, none hidden below it; answered with
    // the take-the-copy button, the box answers so.
    void passtAufDenLaptop()
    {
        QFETCH(QString, sprache);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), laptop);
        Sprachkatalog katalog(sprache);
        TestWanduhr uhr(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        QTemporaryDir daten;
        const Rueckholung::Angebot angebot = laengsteRettung(daten.path());
        QStringList ausserhalb;
        QStringList knoepfe;
        DialogAntworten antworten;
        antworten.dann([&](QWidget* w) {
            const QRect box(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!laptop.contains(box))
                ausserhalb << QStringLiteral("Box %1,%2 %3x%4")
                                      .arg(box.x())
                                      .arg(box.y())
                                      .arg(box.width())
                                      .arg(box.height());
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                if (!qobject_cast<QDialogButtonBox*>(b->parentWidget()))
                    continue;
                knoepfe << b->text();
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                if (!b->isVisible() || !laptop.contains(r) || !box.contains(r))
                    ausserhalb << QStringLiteral("%1 %2,%3").arg(b->text()).arg(r.x()).arg(r.y());
            }
            DialogAntworten::knopf(Oeffnungsworte::knopfZurueckholen(angebot))(w);
        });
        QCOMPARE(static_cast<int>(Katalogfrage::fragen(angebot)),
                 static_cast<int>(Rueckholung::Antwort::Zurueckholen));
        QCOMPARE(antworten.unbenutzt(), 0);
        QVERIFY2(ausserhalb.isEmpty(), qPrintable(ausserhalb.join(QStringLiteral("; "))));
        QCOMPARE(knoepfe.size(), 5);
        // All the details are there, in the part that scrolls.
        QCOMPARE(antworten.gesehen.size(), 1);
        QCOMPARE(antworten.gesehen.first().text, Oeffnungsworte::frage(angebot));
    }

    // What the words say: taking this start's copy is not a backup's
    // restore; rows a backup still held are called deleted, not lost; the
    // kinds that may lack changes are one line per backup, not one per
    // kind; the lost-and-found is a place of the program, not a table.
    void worte_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("geloescht");  // the deleted songs' line
        QTest::addColumn<QString>("fehlen");     // the lines of what may lack, one per backup
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Gerettete Kopie verwenden")
                            << QStringLiteral("– Vermutlich von Ihnen gelöscht (nur eine Sicherung enthielt sie noch), "
                                              "darum im Fundbüro und nicht in der Liederliste: 4 Lieder.")
                            << QStringLiteral("kann in der Kopie fehlen");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Use the rescued copy")
                            << QStringLiteral("– Probably deleted by you (only a backup still held them), hence in the "
                                              "lost-and-found and not in the song list: 4 songs.")
                            << QStringLiteral("may be missing from the copy");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Использовать спасённую копию")
                            << QStringLiteral("– Вероятно, удалено вами (было только в резервной копии), поэтому в "
                                              "бюро находок, а не в списке песен: 4 песни.")
                            << QStringLiteral("может отсутствовать в копии");
    }

    void worte()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, knopf);
        QFETCH(QString, geloescht);
        QFETCH(QString, fehlen);
        Sprachkatalog katalog(sprache);
        TestWanduhr uhr(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        QTemporaryDir daten;
        Rueckholung::Angebot angebot = laengsteRettung(daten.path());
        QCOMPARE(Oeffnungsworte::knopfZurueckholen(angebot), knopf);
        angebot.vonDiesemStart = false;
        QCOMPARE(Oeffnungsworte::knopfZurueckholen(angebot), Oeffnungsworte::knopfZurueckholen());
        angebot.vonDiesemStart = true;
        // Songs: 4 of the 11 in the lost-and-found only a backup held.
        angebot.rettung.tabellen = {angebot.rettung.tabellen.at(1), angebot.rettung.tabellen.at(22)};
        angebot.rettung.tabellen[0].imFundbuero = 11;
        angebot.vielleichtGeloescht = {{QStringLiteral("lied"), 4}};
        const QString text = Oeffnungsworte::frage(angebot);
        QVERIFY2(text.contains(geloescht), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String(": 7 ")) || text.contains(QLatin1String("– 7 ")), qPrintable(text));
        // Two kinds from two backups: two lines, each naming its places.
        QCOMPARE(Oeffnungsworte::herkunft(angebot.rettung, angebot.vielleichtGeloescht).count(fehlen), 2);
        angebot.rettung.tabellen[1].sicherung = angebot.rettung.tabellen.at(0).sicherung;
        QCOMPARE(Oeffnungsworte::herkunft(angebot.rettung, angebot.vielleichtGeloescht).count(fehlen), 1);
        QVERIFY2(!text.contains(QLatin1String("fundbuero")), qPrintable(text));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    const QString pfad = QDir(konfiguration.path()).filePath(QStringLiteral("bildschirme.json"));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [
{"name": "LAPTOP", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        datei.close();
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(pfad));
    QApplication app(argc, argv);
    TstOeffnungsbox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_oeffnungsbox.moc"
