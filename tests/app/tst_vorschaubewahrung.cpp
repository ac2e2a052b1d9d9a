// The start's cleanup of thumbnails and converted documents takes every file
// the catalogue does not name for an orphan. A catalogue that is damaged
// (kept so, or silently wrong at the last full check) does not name what it
// cannot read, and a backup or rescued copy that may be taken back names
// files the catalogue has dropped: none of those goes.

#include "startwelt.h"
#include "app/sicherungspruefung.h"
#include "app/vorschaubewahrung.h"
#include "media/mediaimporter.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

enum class Vollurteil { Keines, Heil, Fehlerhaft };

} // namespace

Q_DECLARE_METATYPE(Vollurteil)

class TstVorschaubewahrung : public QObject, private Sicherungsvorlagen
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startweltPruefen());
        QVERIFY(vorlagenAnlegen());
    }

    void bereinigung_data()
    {
        QTest::addColumn<bool>("katalogHeil");
        QTest::addColumn<Vollurteil>("vollurteil");
        QTest::addColumn<QString>("genanntIn");
        QTest::addColumn<bool>("bleibt");
        const struct
        {
            const char* name;
            Vollurteil urteil;
        } urteile[] = {{"ungeprueft", Vollurteil::Keines}, {"voll heil", Vollurteil::Heil},
                       {"voll fehlerhaft", Vollurteil::Fehlerhaft}};
        for (const bool heil : {true, false}) {
            for (const auto& u : urteile) {
                for (const char* genannt : {"", "vesperon_", "beschaedigt_vesperon_"}) {
                    // Only a sound catalogue, not found wrong by the last
                    // full check, lets an orphan no copy names go.
                    const bool bleibt = !heil || u.urteil == Vollurteil::Fehlerhaft || *genannt;
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                     .arg(heil ? QStringLiteral("Katalog heil")
                                                               : QStringLiteral("Katalog beschaedigt behalten"),
                                                          QLatin1String(u.name),
                                                          *genannt ? QStringLiteral("genannt in %1").arg(QLatin1String(genannt))
                                                                   : QStringLiteral("nirgends genannt"))))
                            << heil << u.urteil << QString::fromLatin1(genannt) << bleibt;
                }
            }
        }
    }

    void bereinigung()
    {
        QFETCH(bool, katalogHeil);
        QFETCH(Vollurteil, vollurteil);
        QFETCH(QString, genanntIn);
        QFETCH(bool, bleibt);
        TestDatenbank t;
        QVERIFY(t.offen());
        const QDir daten(t.ordner());
        const QDir sicherungen(daten.filePath(QStringLiteral("sicherungen")));
        QVERIFY(QDir().mkpath(sicherungen.path()));
        const QString vorschau = daten.filePath(QStringLiteral("thumbnails"));
        MediaImporter importer(&t.db(), vorschau);
        // A converted document (ten slides of a presentation) and the
        // thumbnail of a picture the catalogue no longer names.
        for (const char* name : {"1b2c.pdf", "3d4e.png"})
            QVERIFY(dateiSchreiben(QDir(vorschau).filePath(QLatin1String(name)), "x"));

        const QString sicherung = sicherungen.filePath(QStringLiteral("vesperon_20260101-080000.sqlite3"));
        QVERIFY(QFile::copy(heileVorlage, sicherung));
        QVERIFY(laufEintragen(sicherung, 1));
        const QString kopie = sicherungen.filePath(QStringLiteral("beschaedigt_vesperon_20260102-080000.sqlite3"));
        QVERIFY(QFile::copy(heileVorlage, kopie));
        if (!genanntIn.isEmpty()) {
            // Named by another home's path: compared by name.
            SqlSonde s(genanntIn.startsWith(QLatin1String("beschaedigt_")) ? kopie : sicherung);
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (medientyp, titel, dateipfad, "
                                                "konvertierte_datei_pfad, thumbnail_pfad) VALUES ('dokument', "
                                                "'Predigt', '/alt/predigt.pptx', '/home/alt/thumbnails/1b2c.pdf', "
                                                "'/home/alt/thumbnails/3d4e.png')")));
        }
        if (vollurteil != Vollurteil::Keines)
            Sicherungspruefung::vermerken(sicherung, {vollurteil == Vollurteil::Heil
                                                              ? Sicherungspruefung::Urteil::Heil
                                                              : Sicherungspruefung::Urteil::Fehlerhaft,
                                                      {QStringLiteral("row 3 missing from index medienobjekt_idx")},
                                                      {QStringLiteral("medienobjekt")},
                                                      {}});

        const Vorschaubewahrung::Ergebnis e = Vorschaubewahrung::ermitteln(
                daten.path(), katalogHeil ? QStringLiteral("ok") : QStringLiteral("*** in database main ***"));
        if (!e.bereinigen)
            importer.bereinigungAussetzen();
        importer.bewahren(e.namen);
        QCOMPARE(importer.thumbnailsBereinigen(), bleibt ? 0 : 2);
        QCOMPARE(dateinamen(vorschau).size(), bleibt ? 2 : 0);
        // Nor at the end of the run.
        QCOMPARE(importer.thumbnailsBereinigen(), 0);
    }
};

QTEST_GUILESS_MAIN(TstVorschaubewahrung)
#include "tst_vorschaubewahrung.moc"
