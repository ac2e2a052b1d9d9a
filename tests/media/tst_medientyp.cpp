/*
 * Checks the functions that turn a Medientyp into its database word and its display name, derive
 * it from a file name and sort it into module kinds, plus the splitting and joining of keyword
 * lists and the defaults of a MediaObject. Most tests are table driven: Qt Test runs the slot
 * ending in _data first and then calls the slot of the same name once per row, where QFETCH reads
 * the columns by name. Types mostly travel through the tables as plain int, so that values outside
 * the enumeration can be tested too. The tests share no state except the translator that one of
 * them installs and removes again.
 */
#include "media/mediaobject.h"
#include "media/medientyp.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// Turns a table number into the enum without a range check, which lets rows such as -1, 15 or 99
// reach the functions under test.
Medientyp typ(int wert)
{
    return static_cast<Medientyp>(wert);
}

// Answers every lookup in the "QObject" context with a marked text, so the
// test can see that display names really pass through the translation.
class MarkierendeUebersetzung : public QTranslator
{
public:
    // A QTranslator without loaded data reports itself as empty, and installTranslator() then
    // returns false. Answering false here is what lets the QVERIFY around the installation pass.
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* quelltext, const char*, int) const override
    {
        // A null string means "not translated here", so Qt goes on to the next translator and
        // finally falls back to the source text.
        if (QLatin1String(kontext) != QLatin1String("QObject"))
            return QString();
        // The source text is read as UTF-8, so the umlaut in "Terminübersicht" survives: it comes
        // back as "[Terminübersicht]".
        return QStringLiteral("[") + QString::fromUtf8(quelltext) + QStringLiteral("]");
    }
};

} // namespace

class TstMedientyp : public QObject
{
    Q_OBJECT

private slots:
    // The position in the array is the numeric enum value, so the table pins both the words and
    // the numbering: "standbild" is 0, "live_quelle" 7 and "zeit" 13. Inserting a type in the
    // middle of the enum shifts the numbers and makes the later rows fail.
    void datenbankwoerter_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("wort");
        const char* const woerter[] = {"standbild", "video", "audio", "dokument", "webinhalt",
                                       "text", "bibeltext", "live_quelle", "liedtext", "vermeldung",
                                       "kalenderereignis", "kalenderauswahl", "wettbewerb", "zeit"};
        // The bound is written out and has to grow together with the array; a larger bound alone
        // would read past its end.
        for (int i = 0; i < 14; ++i)
            QTest::newRow(woerter[i]) << i << QString::fromLatin1(woerter[i]);
    }

    // Checks both directions per row, so a word that is written can also be read back as the same
    // type.
    void datenbankwoerter()
    {
        QFETCH(int, wert);
        QFETCH(QString, wort);
        QCOMPARE(medientypToDb(typ(wert)), wort);
        QCOMPARE(static_cast<int>(medientypFromDb(wort)), wert);
    }

    // 14 is Unbekannt, the first value after the fourteen types that have a word; 15 and -1 lie
    // beyond either end of the enumeration. None of them may yield a word.
    void keinDatenbankwortAusserhalbDerBekanntenTypen_data()
    {
        QTest::addColumn<int>("wert");
        QTest::newRow("unbekannt") << 14;
        QTest::newRow("zu gross") << 15;
        QTest::newRow("negativ") << -1;
    }

    void keinDatenbankwortAusserhalbDerBekanntenTypen()
    {
        QFETCH(int, wert);
        const QString wort = medientypToDb(typ(wert));
        QVERIFY(wort.isEmpty());
    }

    // Reading is strict: a different case, a space at either end, a hyphen for the underscore, a
    // display name or a number all fail to match. The null and the empty string are separate rows,
    // but both must give Unbekannt.
    void unbekannteWoerterGebenUnbekannt_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::newRow("leer") << QString();
        QTest::newRow("leerer Text") << QStringLiteral("");
        QTest::newRow("gross geschrieben") << QStringLiteral("Standbild");
        QTest::newRow("fuehrendes Leerzeichen") << QStringLiteral(" standbild");
        QTest::newRow("folgendes Leerzeichen") << QStringLiteral("video ");
        QTest::newRow("Bindestrich statt Unterstrich") << QStringLiteral("live-quelle");
        QTest::newRow("Anzeigename") << QStringLiteral("Bild");
        QTest::newRow("Zahl") << QStringLiteral("0");
        QTest::newRow("fremd") << QStringLiteral("hologramm");
    }

    void unbekannteWoerterGebenUnbekannt()
    {
        QFETCH(QString, wort);
        QCOMPARE(medientypFromDb(wort), Medientyp::Unbekannt);
    }

    // Display names are a separate set from the database words: value 0 is "standbild" in the
    // database but "Bild" on screen, and 13 is "zeit" but "Countdown".
    void anzeigenamen_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("name");
        const char* const namen[] = {"Bild", "Video", "Audio", "Dokument", "Webinhalt",
                                     "Text", "Bibeltext", "Live-Quelle", "Liedtext", "Vermeldung",
                                     "Kalendertermin", "Terminübersicht", "Wettbewerb", "Countdown",
                                     "Unbekannt"};
        // Runs up to and including 14, because Unbekannt has a display name although it has no
        // database word.
        for (int i = 0; i <= 14; ++i)
            QTest::addRow("%d", i) << i << QString::fromUtf8(namen[i]);
        // Out of range values fall back to "Unbekannt" here, whereas medientypToDb() gives an
        // empty string for them.
        QTest::newRow("zu gross") << 15 << QStringLiteral("Unbekannt");
        QTest::newRow("negativ") << -3 << QStringLiteral("Unbekannt");
    }

    void anzeigenamen()
    {
        QFETCH(int, wert);
        QFETCH(QString, name);
        QCOMPARE(medientypDisplayName(typ(wert)), name);
    }

    // Both names are fetched while the translator is installed and compared only after its
    // removal, since a failing QCOMPARE leaves the function at once.
    void anzeigenamenGehenDurchDieUebersetzung()
    {
        MarkierendeUebersetzung uebersetzung;
        QVERIFY(QCoreApplication::installTranslator(&uebersetzung));
        const QString uebersetzt = medientypDisplayName(Medientyp::Kalenderauswahl);
        const QString unbekannt = medientypDisplayName(typ(99));
        QCoreApplication::removeTranslator(&uebersetzung);
        QCOMPARE(uebersetzt, QStringLiteral("[Terminübersicht]"));
        QCOMPARE(unbekannt, QStringLiteral("[Unbekannt]"));
        // The same call now gives the plain text again, which shows that the name is looked up on
        // each call and not kept from an earlier one.
        QCOMPARE(medientypDisplayName(Medientyp::Kalenderauswahl), QStringLiteral("Terminübersicht"));
    }

    // The expected type is stored as the enum itself, since every result here is a named value,
    // Unbekannt included.
    void typNachDateiendung_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<Medientyp>("typ");

        const QList<std::pair<Medientyp, QStringList>> tabelle{
            {Medientyp::Standbild, {"jpg", "jpeg", "png", "gif", "bmp", "webp", "svg"}},
            {Medientyp::Video, {"mp4", "mkv", "avi", "mov", "webm"}},
            {Medientyp::Audio, {"mp3", "wav", "flac", "ogg"}},
            {Medientyp::Dokument, {"pdf", "pptx"}},
        };
        // Builds one row per extension, named after it: "jpg" becomes the path "datei.jpg" with
        // Standbild expected.
        for (const auto& [erwartet, endungen] : tabelle)
            for (const QString& endung : endungen)
                QTest::addRow("%s", qPrintable(endung)) << QStringLiteral("datei.") + endung << erwartet;

        // From here on the rows cover the edges: case is ignored, and only the part after the last
        // dot of the last path component counts. "gottesdienst.2024.mp4" is therefore a video,
        // "bilder.png.gz" is unknown, and a folder called "bilder.png" lends nothing to the README
        // inside it.
        QTest::newRow("Endung gross") << QStringLiteral("Bild.JPG") << Medientyp::Standbild;
        QTest::newRow("Endung gemischt") << QStringLiteral("/media/Lied.Mp3") << Medientyp::Audio;
        QTest::newRow("zwei Punkte") << QStringLiteral("gottesdienst.2024.mp4") << Medientyp::Video;
        QTest::newRow("absoluter Pfad") << QStringLiteral("/home/a/Folien/predigt.pptx") << Medientyp::Dokument;
        QTest::newRow("ppt") << QStringLiteral("alt.ppt") << Medientyp::Unbekannt;
        QTest::newRow("tif") << QStringLiteral("scan.tif") << Medientyp::Unbekannt;
        QTest::newRow("m4a") << QStringLiteral("ton.m4a") << Medientyp::Unbekannt;
        QTest::newRow("gz") << QStringLiteral("bilder.png.gz") << Medientyp::Unbekannt;
        QTest::newRow("ohne Punkt") << QStringLiteral("README") << Medientyp::Unbekannt;
        QTest::newRow("Ordner mit Endung") << QStringLiteral("/daten/bilder.png/README") << Medientyp::Unbekannt;
        // The last dot has nothing after it, so the extension is empty and the earlier "png" does
        // not count.
        QTest::newRow("Punkt am Ende") << QStringLiteral("bild.png.") << Medientyp::Unbekannt;
        QTest::newRow("leer") << QString() << Medientyp::Unbekannt;
        QTest::newRow("nur Endung als Ordner") << QStringLiteral("/daten/mp4/film") << Medientyp::Unbekannt;
    }

    void typNachDateiendung()
    {
        QFETCH(QString, pfad);
        // This local variable hides the helper function typ() inside the slot.
        QFETCH(Medientyp, typ);
        QCOMPARE(medientypFromDateiendung(pfad), typ);
    }

    // Covers all values from -1 to 15, so a type that wrongly joins one of the two groups is
    // noticed as well as one that is missing.
    void artPraedikate_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<bool>("ausblendbar");
        QTest::addColumn<bool>("nichtInDatei");
        for (int i = -1; i <= 15; ++i) {
            const bool ausblendbar = i == 7 || i == 12 || i == 13;
            // The second group is a subset of the first: 7 (live_quelle) and 12 (wettbewerb)
            // belong to both, while 13 (zeit) can be hidden but does belong in the playlist file.
            const bool nichtInDatei = i == 7 || i == 12;
            QTest::addRow("%d", i) << i << ausblendbar << nichtInDatei;
        }
    }

    void artPraedikate()
    {
        QFETCH(int, wert);
        QFETCH(bool, ausblendbar);
        QFETCH(bool, nichtInDatei);
        QCOMPARE(istAusblendbaresModul(typ(wert)), ausblendbar);
        QCOMPARE(gehoertNichtInDiePlaylistDatei(typ(wert)), nichtInDatei);
    }

    // The rules behind the rows: split at commas only, trim each part, drop empty parts, and drop
    // a part that differs from an earlier one only in case. "Chor, chor , , Jugend" splits into
    // Chor, chor, an empty part and Jugend, which leaves Chor and Jugend.
    void schlagwoerterZerlegen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("schlagwoerter");

        QTest::newRow("Gross und klein gleich")
            << QStringLiteral("Chor, chor , , Jugend") << QStringList{"Chor", "Jugend"};
        QTest::newRow("erste Form bleibt, Reihenfolge des Auftretens")
            << QStringLiteral("Jugend,  jugend  ,Gottesdienst,,") << QStringList{"Jugend", "Gottesdienst"};
        QTest::newRow("Umlaut in anderer Schreibung")
            << QStringLiteral("Ärger, ärger, ÄRGER") << QStringList{QStringLiteral("Ärger")};
        QTest::newRow("Semikolon trennt nicht")
            << QStringLiteral("Ostern;Pfingsten") << QStringList{"Ostern;Pfingsten"};
        // Trimming removes the tabs around "c d", but the line break inside "a\nb" stays because
        // it is neither a separator nor at an edge.
        QTest::newRow("Zeilenumbruch und Tab trennen nicht")
            << QStringLiteral("a\nb,\tc d\t") << QStringList{"a\nb", "c d"};
        QTest::newRow("Leerraum im Wort bleibt")
            << QStringLiteral("  Sonntag  Abend ") << QStringList{"Sonntag  Abend"};
        QTest::newRow("Unicode-Leerraum wird abgeschnitten")
            << QStringLiteral("\u00a0Taufe\u2003,\u3000taufe") << QStringList{"Taufe"};
        QTest::newRow("leer") << QString() << QStringList{};
        QTest::newRow("nur Kommas und Leerraum") << QStringLiteral(" , ,\t,\n, ") << QStringList{};
        QTest::newRow("nicht sortiert")
            << QStringLiteral("Zacharias, Abraham") << QStringList{"Zacharias", "Abraham"};
    }

    void schlagwoerterZerlegen()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, schlagwoerter);
        // The leading :: is needed because the slot has the same name as the free function and
        // would otherwise be found first.
        QCOMPARE(::schlagwoerterZerlegen(text), schlagwoerter);
    }

    void schlagwoerterZusammenfuegen_data()
    {
        QTest::addColumn<QStringList>("schlagwoerter");
        QTest::addColumn<QString>("text");
        QTest::newRow("leer") << QStringList{} << QString();
        QTest::newRow("eins") << QStringList{"Chor"} << QStringLiteral("Chor");
        QTest::newRow("zwei") << QStringList{"Chor", "Jugend"} << QStringLiteral("Chor, Jugend");
        // Joining puts ", " between the entries and cleans nothing: " a" keeps its own space,
        // which gives two spaces in "b,  a, b", and the second b stays.
        QTest::newRow("unveraendert, in Listenreihenfolge")
            << QStringList{"b", " a", "b"} << QStringLiteral("b,  a, b");
    }

    void schlagwoerterZusammenfuegen()
    {
        QFETCH(QStringList, schlagwoerter);
        QFETCH(QString, text);
        QCOMPARE(::schlagwoerterZusammenfuegen(schlagwoerter), text);
    }

    // Splitting the first text gives three entries, "Chor", "Ärger ; Streit" and "Jugend\tabend";
    // joining and splitting these must not change them.
    void zerlegenNachZusammenfuegenGibtDieListeZurueck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("gemischt") << QStringLiteral(" Chor ,chor, Ärger ; Streit,,Jugend\tabend ");
        QTest::newRow("leer") << QString();
        QTest::newRow("ein Wort") << QStringLiteral("Ostern");
    }

    // The round trip is promised only for lists that came out of the splitting. A list such as
    // "b", " a", "b" would come back trimmed and without its duplicate.
    void zerlegenNachZusammenfuegenGibtDieListeZurueck()
    {
        QFETCH(QString, text);
        const QStringList liste = ::schlagwoerterZerlegen(text);
        QCOMPARE(::schlagwoerterZerlegen(::schlagwoerterZusammenfuegen(liste)), liste);
    }

    // Pins what a MediaObject holds before anything is loaded. The strings are tested with
    // isNull(), which is stricter than isEmpty(), and ids use -1 as the unset value because 0
    // would look like a number that was set.
    void standardMediaObject()
    {
        const MediaObject m;
        QCOMPARE(m.id, -1);
        QVERIFY(m.dateipfad.isNull());
        QCOMPARE(m.medientyp, Medientyp::Unbekannt);
        QVERIFY(m.titel.isNull());
        QCOMPARE(m.dauerSekunden, 0.0);
        QCOMPARE(m.breitePx, 0);
        QCOMPARE(m.hoehePx, 0);
        QCOMPARE(m.dateigroesseBytes, qint64(0));
        QVERIFY(m.thumbnailPfad.isNull());
        QVERIFY(!m.pruefungIgnorieren);
        QVERIFY(!m.importdatum.isValid());
        QVERIFY(m.tags.isEmpty());
        QVERIFY(m.inhaltsgruppen.isEmpty());
        // Each reference to another record starts at -1 as well, so a new object points at
        // nothing.
        for (int referenz : {m.versauswahlId, m.liedauswahlId, m.vermeldungId, m.kalenderereignisId,
                             m.kalenderauswahlId, m.livequelleId, m.wettbewerbId, m.zeitId, m.ordnerId})
            QCOMPARE(referenz, -1);
        QVERIFY(!m.playlistTemporaer);
        QVERIFY(m.konvertierteDateiPfad.isNull());
        // The page count starts at 1, unlike the other numbers, which start at 0 or -1.
        QCOMPARE(m.dokumentSeitenanzahl, 1);
    }
};

QTEST_GUILESS_MAIN(TstMedientyp)
#include "tst_medientyp.moc"
