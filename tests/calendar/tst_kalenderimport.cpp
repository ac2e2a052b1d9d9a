#include "calendar/kalenderimportmanager.h"
#include "database/database.h"
#include "kalenderdateien.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using namespace kalenderdateien;

namespace {

const QString quelle = QStringLiteral("verwaltung");
const QString quellKopf = QStringLiteral("X-EXPORT-QUELLE:verwaltung");

// Events "e1" ... of one day each, from 1 March 2026 on, with title "T<n>".
QStringList ereignisse(const QList<int>& nummern, const QStringList& zusatz = {})
{
    QStringList z;
    for (int n : nummern)
        z += ereignis(QStringLiteral("e%1").arg(n), QDate(2026, 3, 1).addDays(n).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T090000Z"),
                      QStringLiteral("T%1").arg(n), zusatz);
    return z;
}

QStringList abgesagt(const QList<int>& nummern)
{
    return ereignisse(nummern, {QStringLiteral("STATUS:CANCELLED")});
}

QStringList titelListe(const QList<KalenderEreignisInfo>& liste)
{
    QStringList t;
    for (const KalenderEreignisInfo& e : liste)
        t << e.titel;
    return t;
}

// A fresh database with a folder for calendar files.
struct Umgebung
{
    TestDatenbank t;
    QTemporaryDir dir;
    KalenderImportManager manager{&t.db()};
    int nummer = 0;

    QString datei(const QStringList& kopf, const QStringList& inhalt)
    {
        return schreiben(dir.path(), QStringLiteral("k%1.ics").arg(++nummer), text(kalender(kopf, inhalt), true));
    }
    QStringList titel() { return titelListe(t->kalenderereignisseLaden()); }
};

} // namespace

class TstKalenderImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QDateTime sommer(QDate(2026, 9, 6), QTime(8, 30), Qt::UTC);
        if (sommer.toLocalTime().time() != QTime(10, 30))
            QFAIL("TZ=Europe/Berlin is not in effect: 2026-09-06 08:30 UTC must be 10:30 local");
    }

    void zweimalRegulaer()
    {
        Umgebung u;
        const QString pfad = u.datei({quellKopf, QStringLiteral("X-WR-CALNAME:Gemeinde")}, ereignisse({1, 2, 3, 4, 5}));
        const ImportErgebnis erstes = u.manager.importieren(pfad);
        QVERIFY2(erstes.erfolgreich, qPrintable(erstes.fehler));
        QCOMPARE(erstes.neuAngelegt, 5);
        QCOMPARE(erstes.aktualisiert, 0);
        QCOMPARE(erstes.quelle, quelle);
        QCOMPARE(erstes.kalenderName, QStringLiteral("Gemeinde"));
        QVERIFY(erstes.fehlende.isEmpty() && !erstes.ohneAbgleich);
        const ImportErgebnis zweites = u.manager.importieren(pfad);
        QCOMPARE(zweites.neuAngelegt, 0);
        QCOMPARE(zweites.aktualisiert, 5);
        QVERIFY(zweites.fehlende.isEmpty());
        QCOMPARE(u.titel(), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
    }

    // Every field of an event reaches its row, tied to the file's source.
    void felderUndBindung()
    {
        Umgebung u;
        const QString pfad = u.datei({quellKopf},
                                     ereignis(QStringLiteral("x1"), QStringLiteral("20260906T083000Z"), QStringLiteral("Fest"),
                                              {QStringLiteral("LOCATION:Saal"), QStringLiteral("DESCRIPTION:a\\nb"),
                                               QStringLiteral("CATEGORIES:Jugend"), QStringLiteral("X-SERIE-ID:s"),
                                               QStringLiteral("X-SERIE-MUSTER:woechentlich")}));
        QVERIFY(u.manager.importieren(pfad).erfolgreich);
        const QList<KalenderEreignisInfo> alle = u.t->kalenderereignisseLaden();
        QCOMPARE(alle.size(), 1);
        const KalenderEreignisInfo& e = alle.first();
        QCOMPARE((QStringList{e.titel, e.ort, e.beschreibung, e.kategorie, e.externeUid, e.externeQuelle,
                              e.serieKennung, e.serieMuster}),
                 (QStringList{"Fest", "Saal", "a\nb", "Jugend", "x1", "verwaltung", "s", "woechentlich"}));
        QCOMPARE(e.startZeitpunkt, QDateTime(QDate(2026, 9, 6), QTime(10, 30), Qt::LocalTime));
        QCOMPARE(e.endeZeitpunkt.toUTC(), QDateTime(QDate(2026, 9, 6), QTime(23, 59), Qt::UTC));
    }

    // A file with bytes that are no UTF-8 still imports, and the result says
    // so, for both kinds of import; a clean file does not.
    void ungueltigeZeichenGemeldet()
    {
        for (bool verbunden : {true, false}) {
            Umgebung u;
            const QString sauber = u.datei({quellKopf}, ereignisse({1}));
            QByteArray roh;
            {
                QFile f(sauber);
                QVERIFY(f.open(QIODevice::ReadOnly));
                roh = f.readAll();
            }
            const QString kaputt = schreiben(u.dir.path(), QStringLiteral("latin1.ics"),
                                             QByteArray(roh).replace("SUMMARY:T1", "SUMMARY:Gr\xFC\xDF Gott"));
            const ImportErgebnis gut = verbunden ? u.manager.importieren(sauber)
                                                 : u.manager.alsEigeneKopienImportieren(sauber);
            QVERIFY(gut.erfolgreich && !gut.ungueltigeZeichen);
            const ImportErgebnis e = verbunden ? u.manager.importieren(kaputt)
                                               : u.manager.alsEigeneKopienImportieren(kaputt);
            QVERIFY2(e.erfolgreich, qPrintable(e.fehler));
            QVERIFY(e.ungueltigeZeichen);
            const QStringList titel = u.titel().filter(QStringLiteral(" Gott"));
            QCOMPARE(titel.size(), 1);
            QVERIFY(titel.first().startsWith(QStringLiteral("Gr\uFFFD")));
        }
    }

    void absagen()
    {
        Umgebung u;
        QVERIFY(u.manager.importieren(u.datei({quellKopf}, ereignisse({1, 2, 3}))).erfolgreich);
        const ImportErgebnis e = u.manager.importieren(u.datei({quellKopf}, ereignisse({1, 3}) + abgesagt({2, 9})));
        QCOMPARE(e.abgesagtEntfernt, 1);
        QCOMPARE(e.abgesagtOhneTreffer, 1);
        QCOMPARE(e.aktualisiert, 2);
        QCOMPARE(e.neuAngelegt, 0);
        QVERIFY(e.fehlende.isEmpty());
        QCOMPARE(u.titel(), (QStringList{"T1", "T3"}));
    }

    void fehlendeUndStichtag_data()
    {
        QTest::addColumn<QStringList>("kopf");
        QTest::addColumn<QStringList>("inhalt");
        QTest::addColumn<QStringList>("fehlende");
        // Stored: T1 (2 March), T20 (21 March), T40 (10 April) of the source.
        QTest::newRow("ohne Stichtag") << QStringList{quellKopf} << ereignisse({40}) << QStringList{"T1", "T20"};
        QTest::newRow("mit Stichtag") << QStringList{quellKopf, QStringLiteral("X-EXPORT-STICHTAG:20260321T090000Z")}
                                      << ereignisse({40}) << QStringList{"T20"};
        QTest::newRow("unlesbarer Stichtag") << QStringList{quellKopf, QStringLiteral("X-EXPORT-STICHTAG:morgen")}
                                             << ereignisse({40}) << QStringList{"T1", "T20"};
        QTest::newRow("Quelle ohne Termine") << QStringList{quellKopf} << QStringList{}
                                             << QStringList{"T1", "T20", "T40"};
        QTest::newRow("Quelle ohne Termine mit Stichtag")
            << QStringList{quellKopf, QStringLiteral("X-EXPORT-STICHTAG:20260321T090001Z")} << QStringList{}
            << QStringList{"T40"};
        QTest::newRow("nur Absage") << QStringList{quellKopf} << abgesagt({20}) << QStringList{"T1", "T40"};
    }
    void fehlendeUndStichtag()
    {
        QFETCH(QStringList, kopf);
        QFETCH(QStringList, inhalt);
        QFETCH(QStringList, fehlende);
        Umgebung u;
        QVERIFY(u.manager.importieren(u.datei({quellKopf}, ereignisse({40, 1, 20}))).erfolgreich);
        // Own appointments and those of other sources are never offered.
        QVERIFY(u.t->kalenderereignisErstellen(termin(QStringLiteral("eigen"), QDateTime(QDate(2026, 5, 1), QTime(9, 0)))) > 0);
        QVERIFY(u.manager.importieren(u.datei({QStringLiteral("X-EXPORT-QUELLE:andere")}, ereignisse({50}))).erfolgreich);
        const ImportErgebnis e = u.manager.importieren(u.datei(kopf, inhalt));
        QVERIFY(e.erfolgreich);
        QVERIFY(!e.ohneAbgleich);
        QCOMPARE(titelListe(e.fehlende), fehlende);
        // Offered only: nothing is deleted until asked.
        QCOMPARE(u.t->kalenderereignisseLaden().size(), 5 - (inhalt.join(QString()).contains(QLatin1String("CANCELLED")) ? 1 : 0));
        QCOMPARE(u.manager.fehlendeEntfernen(e.fehlende), fehlende.size());
        for (const QString& weg : fehlende)
            QVERIFY(!u.titel().contains(weg));
        QVERIFY(u.titel().contains(QStringLiteral("eigen")));
    }

    // An ordinary calendar program's export: times in named zones, floating
    // local times, an all-day event and events with repetition rules. No
    // time may come in shifted, nothing may go without a word.
    void zeitzonenGanztaegigUndWiederholungen()
    {
        Umgebung u;
        const ImportErgebnis e = u.manager.importieren(
                QStringLiteral(LUMENVIA_FUZZ_ORDNER "/regression/kalenderimport/wiederholung-zeitzonen-ganztaegig.ics"));
        QVERIFY(e.erfolgreich);
        QCOMPARE(e.neuAngelegt, 5);
        QCOMPARE(e.uebersprungen, (QStringList{QStringLiteral("Termin 2 „Gemeindefest“: ganztägig"),
                                               QStringLiteral("Termin 6 „Ausflug“: unbekannte Zeitzone Gemeinde/Eigene Zone")}));
        QCOMPARE(e.mitWiederholung,
                 (QStringList{QStringLiteral("Bibelstunde"), QStringLiteral("Chorprobe"), QStringLiteral("Morgengebet")}));
        QHash<QString, QDateTime> beginn;
        for (const KalenderEreignisInfo& t : u.t->kalenderereignisseLaden())
            beginn.insert(t.titel, t.startZeitpunkt);
        // The tests run in Berlin time.
        QCOMPARE(beginn.value(QStringLiteral("Bibelstunde")), QDateTime(QDate(2026, 10, 6), QTime(19, 30)));
        QCOMPARE(beginn.value(QStringLiteral("Chorprobe")), QDateTime(QDate(2026, 10, 8), QTime(18, 0)));
        QCOMPARE(beginn.value(QStringLiteral("Gebet mit der Partnergemeinde")),
                 QDateTime(QDate(2026, 10, 7), QTime(18, 0)));
        QCOMPARE(beginn.value(QStringLiteral("Morgengebet")), QDateTime(QDate(2026, 10, 9), QTime(7, 0)));
        QCOMPARE(beginn.value(QStringLiteral("Gottesdienst")), QDateTime(QDate(2026, 10, 11), QTime(10, 30)));
    }

    // A file that names no source and holds no complete event cannot show
    // what its source no longer delivers.
    void ohneAbgleich()
    {
        Umgebung u;
        QVERIFY(u.manager.importieren(u.datei({}, ereignisse({1}))).erfolgreich); // source "unbekannt"
        const ImportErgebnis e = u.manager.importieren(
            u.datei({}, QStringList{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:x"), QStringLiteral("END:VEVENT")}));
        QVERIFY(e.erfolgreich);
        QVERIFY(e.ohneAbgleich);
        QVERIFY(e.fehlende.isEmpty());
        QCOMPARE(e.quelle, QStringLiteral("unbekannt"));
        QCOMPARE(e.uebersprungen, QStringList{QStringLiteral("Termin 1: fehlende Angabe(n) DTSTART, DTEND, SUMMARY")});
    }

    void eigeneBleibenUnberuehrt()
    {
        Umgebung u;
        SqlSonde s(u.t.pfad());
        const int eigen = u.t->kalenderereignisErstellen(termin(QStringLiteral("eigen"), QDateTime(QDate(2026, 3, 2), QTime(9, 0))));
        const QString vorher = s.wert(QStringLiteral("SELECT titel || start_zeitpunkt || ifnull(externe_uid, '-') "
                                                     "FROM kalenderereignis WHERE id = %1").arg(eigen)).toString();
        for (const QStringList& kopf : {QStringList{quellKopf}, QStringList{QStringLiteral("X-EXPORT-QUELLE:")}, QStringList{}}) {
            const ImportErgebnis e = u.manager.importieren(u.datei(kopf, ereignisse({1}) + abgesagt({2})));
            QVERIFY(e.erfolgreich);
            for (const KalenderEreignisInfo& f : e.fehlende)
                QVERIFY(f.id != eigen);
        }
        QCOMPARE(s.wert(QStringLiteral("SELECT titel || start_zeitpunkt || ifnull(externe_uid, '-') "
                                       "FROM kalenderereignis WHERE id = %1").arg(eigen)).toString(), vorher);
    }

    // Appointments tied to a derived source are not the ones of a later
    // file that names its source under another text.
    void abgeleiteteQuelle()
    {
        Umgebung u;
        const QStringList mitAt = ereignis(QStringLiteral("a1@gemeinde.de"), QStringLiteral("20260302T090000Z"), QStringLiteral("A"))
                                  + ereignis(QStringLiteral("a2@gemeinde.de"), QStringLiteral("20260303T090000Z"), QStringLiteral("B"));
        const ImportErgebnis erstes = u.manager.importieren(u.datei({}, mitAt));
        QCOMPARE(erstes.quelle, QStringLiteral("gemeinde.de"));
        QCOMPARE(erstes.neuAngelegt, 2);
        const ImportErgebnis zweites = u.manager.importieren(u.datei({quellKopf}, mitAt));
        QCOMPARE(zweites.neuAngelegt, 2);
        QCOMPARE(zweites.aktualisiert, 0);
        QVERIFY(zweites.fehlende.isEmpty());
        QCOMPARE(u.titel(), (QStringList{"A", "A", "B", "B"}));
    }

    void eigeneKopien()
    {
        Umgebung u;
        const QString pfad = u.datei({quellKopf}, ereignisse({1, 2}) + abgesagt({3}));
        for (int runde = 1; runde <= 2; ++runde) {
            const ImportErgebnis e = u.manager.alsEigeneKopienImportieren(pfad);
            QVERIFY(e.erfolgreich);
            QCOMPARE(e.neuAngelegt, 2);
            QCOMPARE(e.aktualisiert + e.abgesagtEntfernt + e.abgesagtOhneTreffer, 0);
            QVERIFY(e.fehlende.isEmpty() && !e.ohneAbgleich);
            QCOMPARE(e.quelle, quelle);
        }
        QCOMPARE(u.titel(), (QStringList{"T1", "T1", "T2", "T2"}));
        for (const KalenderEreignisInfo& e : u.t->kalenderereignisseLaden())
            QVERIFY(e.externeUid.isEmpty() && e.externeQuelle.isEmpty());
        // Own copies are never found missing by a later regular import.
        QVERIFY(u.manager.importieren(u.datei({quellKopf}, {})).fehlende.isEmpty());
    }

    // Two stored rows of one source and UID (a copy restored from a playlist
    // file beside the imported original): only the later loaded takes part.
    void zweiZeilenEinerUid_data()
    {
        QTest::addColumn<int>("ersterTag");
        QTest::addColumn<int>("zweiterTag");
        QTest::addColumn<int>("aktualisiert"); // 1 or 2: which row
        QTest::newRow("spaeterer Start zuletzt angelegt") << 2 << 5 << 2;
        QTest::newRow("spaeterer Start zuerst angelegt") << 5 << 2 << 1;
        QTest::newRow("gleicher Start") << 3 << 3 << 2;
    }
    void zweiZeilenEinerUid()
    {
        QFETCH(int, ersterTag);
        QFETCH(int, zweiterTag);
        QFETCH(int, aktualisiert);
        Umgebung u;
        KalenderEreignisInfo zeile = termin(QStringLiteral("alt"), QDateTime(QDate(2026, 3, ersterTag), QTime(9, 0)));
        // The file's event starts after both, so the load order stays.
        zeile.externeUid = QStringLiteral("e10");
        zeile.externeQuelle = quelle;
        const int erste = u.t->kalenderereignisErstellen(zeile);
        zeile.startZeitpunkt = QDateTime(QDate(2026, 3, zweiterTag), QTime(9, 0));
        zeile.endeZeitpunkt = zeile.startZeitpunkt.addSecs(60);
        const int zweite = u.t->kalenderereignisErstellen(zeile);
        const int getroffen = aktualisiert == 1 ? erste : zweite;
        const int andere = aktualisiert == 1 ? zweite : erste;

        const ImportErgebnis e = u.manager.importieren(u.datei({quellKopf}, ereignisse({10})));
        QCOMPARE(e.aktualisiert, 1);
        QCOMPARE(e.neuAngelegt, 0);
        QCOMPARE(u.t->kalenderereignisLaden(getroffen).titel, QStringLiteral("T10"));
        QCOMPARE(u.t->kalenderereignisLaden(andere).titel, QStringLiteral("alt"));

        const ImportErgebnis ohne = u.manager.importieren(u.datei({quellKopf}, {}));
        QCOMPARE(ohne.fehlende.size(), 1);
        QCOMPARE(ohne.fehlende.first().id, getroffen);
    }

    void alsEigenenTerminUebernehmen()
    {
        Umgebung u;
        const QString pfad = u.datei({quellKopf}, ereignisse({1}, {QStringLiteral("X-SERIE-ID:s")}));
        QVERIFY(u.manager.importieren(pfad).erfolgreich);
        const KalenderEreignisInfo original = u.t->kalenderereignisseLaden().first();

        QString fehler;
        QCOMPARE(u.manager.alsEigenenTerminUebernehmen(original.id + 100, &fehler), -1);
        QCOMPARE(fehler, QStringLiteral("Termin nicht gefunden."));
        QCOMPARE(u.manager.alsEigenenTerminUebernehmen(original.id + 100), -1);

        const int kopieId = u.manager.alsEigenenTerminUebernehmen(original.id, &fehler);
        QVERIFY(kopieId >= 0 && kopieId != original.id);
        const KalenderEreignisInfo kopie = u.t->kalenderereignisLaden(kopieId);
        QVERIFY(kopie.externeUid.isEmpty() && kopie.externeQuelle.isEmpty());
        QCOMPARE(kopie.titel, original.titel);
        QCOMPARE(kopie.startZeitpunkt, original.startZeitpunkt);
        QCOMPARE(kopie.serieKennung, QStringLiteral("s"));

        // The original stays tied and is updated by the next import; the
        // copy is not.
        const ImportErgebnis e = u.manager.importieren(u.datei({quellKopf}, ereignis(QStringLiteral("e1"),
                                                                                   QStringLiteral("20260302T090000Z"),
                                                                                   QStringLiteral("neu"))));
        QCOMPARE(e.aktualisiert, 1);
        QCOMPARE(e.neuAngelegt, 0);
        QCOMPARE(u.t->kalenderereignisLaden(original.id).titel, QStringLiteral("neu"));
        QCOMPARE(u.t->kalenderereignisLaden(kopieId).titel, QStringLiteral("T1"));
    }

    void alleDerQuelleEntfernen()
    {
        Umgebung u;
        QVERIFY(u.manager.importieren(u.datei({quellKopf}, ereignisse({1, 2}))).erfolgreich);
        QVERIFY(u.manager.importieren(u.datei({QStringLiteral("X-EXPORT-QUELLE:Verwaltung")}, ereignisse({3}))).erfolgreich);
        QVERIFY(u.t->kalenderereignisErstellen(termin(QStringLiteral("eigen"), QDateTime(QDate(2026, 3, 9), QTime(9, 0)))) > 0);
        QCOMPARE(u.manager.alleDerQuelleEntfernen(QString()), 0);
        QCOMPARE(u.manager.alleDerQuelleEntfernen(QStringLiteral("")), 0);
        QCOMPARE(u.t->kalenderereignisseLaden().size(), 4);
        QCOMPARE(u.manager.alleDerQuelleEntfernen(quelle), 2);
        QCOMPARE(u.titel(), (QStringList{"T3", "eigen"}));
    }

    void dateiUnlesbar()
    {
        Umgebung u;
        const ImportErgebnis e = u.manager.importieren(u.dir.filePath(QStringLiteral("fehlt.ics")));
        QVERIFY(!e.erfolgreich);
        QVERIFY(!e.fehler.isEmpty());
        const ImportErgebnis kein = u.manager.alsEigeneKopienImportieren(
            schreiben(u.dir.path(), QStringLiteral("x.ics"), QByteArray("VERSION:2.0\r\n")));
        QCOMPARE(kein.fehler, QStringLiteral("Die Datei beginnt nicht mit BEGIN:VCALENDAR."));
        QVERIFY(!kein.erfolgreich && kein.quelle.isEmpty());
        QVERIFY(u.t->kalenderereignisseLaden().isEmpty());
    }

    // Without the stored appointments every event would become a duplicate:
    // a failed first load ends the import before any write.
    void ladenScheitert()
    {
        Umgebung u;
        SqlSonde s(u.t.pfad());
        // The list reads this column, the insert does not.
        QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE kalenderereignis RENAME COLUMN erstellungsdatum TO angelegt")));
        const QString pfad = u.datei({quellKopf}, ereignisse({1, 2}));
        const ImportErgebnis e = u.manager.importieren(pfad);
        QVERIFY(!e.erfolgreich);
        QVERIFY(!e.fehler.isEmpty());
        QCOMPARE(e.neuAngelegt, 0);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM kalenderereignis")).toInt(), 0);
        // The same file as own copies needs no load and is written.
        QCOMPARE(u.manager.alsEigeneKopienImportieren(pfad).neuAngelegt, 2);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM kalenderereignis")).toInt(), 2);
    }

    // Inside a transaction of the caller each write stands on its own.
    void inFremderTransaktion()
    {
        Umgebung u;
        QVERIFY(u.t->transaktionStarten());
        const ImportErgebnis e = u.manager.importieren(u.datei({quellKopf}, ereignisse({1, 2})));
        QVERIFY(e.erfolgreich);
        QCOMPARE(e.neuAngelegt, 2);
        QVERIFY(u.t->transaktionCommiten());
        QCOMPARE(u.t->kalenderereignisseLaden().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TstKalenderImport)
#include "tst_kalenderimport.moc"
