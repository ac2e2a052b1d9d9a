/*
 * Tests MediaLibraryModel, a flat list of media objects read from a catalogue database. A typical
 * test fills its own TestDatenbank, through the catalogue or by plain SQL with SqlSonde, builds
 * the model on it, loads the rows and compares roles, signals or drag data with what was stored.
 * Rows are found by object id, because their order is the catalogue's choice. Inserting alone
 * changes nothing in the model: rows appear only after neuLaden() or a folder or switch call that
 * reloads, so the order of these steps matters in each test.
 */
#include "media/medialibrarymodel.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The title doubles as the file name, so "a.png" gets the path /medien/a.png; the tests compare
// that path as text. Folder -1 is the library root.
MediaObject objekt(const QString& titel, Medientyp typ = Medientyp::Standbild, int ordner = -1)
{
    MediaObject o;
    o.medientyp = typ;
    o.titel = titel;
    o.dateipfad = QStringLiteral("/medien/") + titel;
    o.ordnerId = ordner;
    return o;
}

// Hands back the catalogue's id, negative on failure. The error text goes to the log here because
// callers check no more than that the id is above 0.
int einfuegen(TestDatenbank& t, const MediaObject& o)
{
    QString fehler;
    const int id = t->medienobjektEinfuegen(o, &fehler);
    if (id < 0)
        qWarning("Einfuegen: %s", qPrintable(fehler));
    return id;
}

// Reads the ids through data(), as a view would, so the list shows the order of the rows and not
// that of the table.
QList<int> zeilenIds(const MediaLibraryModel& m)
{
    QList<int> ids;
    for (int i = 0; i < m.rowCount(); ++i)
        ids << m.data(m.index(i), MediaLibraryModel::MedienobjektIdRolle).toInt();
    return ids;
}

// Gives -1 for an id that has no row. The cast is needed because indexOf() returns qsizetype,
// while rows are int.
int zeileVon(const MediaLibraryModel& m, int id)
{
    return static_cast<int>(zeilenIds(m).indexOf(id));
}

QList<int> idsVon(const QList<MediaObject>& objekte)
{
    QList<int> ids;
    for (const MediaObject& o : objekte)
        ids << o.id;
    return ids;
}

// The sides differ on purpose of the size checks: 8 x 6 fitted into 4 x 4 becomes 4 x 3, which a
// square picture could not show. One colour fills it, so any pixel tells which version of the file
// was read.
bool pngSchreiben(const QString& pfad, Qt::GlobalColor farbe = Qt::darkCyan)
{
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild.save(pfad, "PNG");
}

} // namespace

class TstMediaLibraryModel : public QObject
{
    Q_OBJECT

private slots:
    // The model starts at the library root and reads nothing until it is
    // asked to reload; going away it leaves the catalogue as it was.
    void leerBisZumNeuLaden()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (medientyp, titel, dateipfad) "
                                            "VALUES ('standbild', 'Bild', '/bilder/a.png')")));
        {
            // The inner scope destroys the model before the row is counted, so the count also
            // covers what the destructor does.
            MediaLibraryModel modell(&t.db());
            QCOMPARE(modell.rowCount(), 0);
            QCOMPARE(modell.aktuellerOrdner(), -1);
            // With no rows, index(0) is already an invalid index, and data() must answer it with
            // an empty QVariant.
            QVERIFY(!modell.data(modell.index(0)).isValid());
        }
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")).toInt(), 1);
    }

    // An invalid QVariant as the expected value marks a role the model must leave unanswered;
    // rollen() branches on that.
    void rollen_data()
    {
        QTest::addColumn<int>("rolle");
        QTest::addColumn<QVariant>("erwartet");
        QTest::newRow("display: title") << int(Qt::DisplayRole) << QVariant(QStringLiteral("Taufe.mp4"));
        QTest::newRow("tool tip: title, line break, kind")
            << int(Qt::ToolTipRole) << QVariant(QStringLiteral("Taufe.mp4\nVideo"));
        QTest::newRow("kind as display name, not number or word")
            << int(MediaLibraryModel::MedientypRolle) << QVariant(QStringLiteral("Video"));
        QTest::newRow("path") << int(MediaLibraryModel::DateipfadRolle)
                              << QVariant(QStringLiteral("/medien/Taufe.mp4"));
        QTest::newRow("thumbnail path") << int(MediaLibraryModel::ThumbnailPfadRolle)
                                        << QVariant(QStringLiteral("/thumbs/nicht-da.png"));
        QTest::newRow("duration") << int(MediaLibraryModel::DauerRolle) << QVariant(12.5);
        QTest::newRow("keywords") << int(MediaLibraryModel::TagsRolle)
                                  << QVariant(QStringList{QStringLiteral("Fest"), QStringLiteral("Taufe")});
        QTest::newRow("content groups") << int(MediaLibraryModel::InhaltsgruppenRolle)
                                        << QVariant(QStringList{QStringLiteral("Notfall")});
        QTest::newRow("edit role is not served") << int(Qt::EditRole) << QVariant();
        QTest::newRow("no font") << int(Qt::FontRole) << QVariant();
        QTest::newRow("no colour") << int(Qt::ForegroundRole) << QVariant();
        QTest::newRow("no alignment") << int(Qt::TextAlignmentRole) << QVariant();
        // Qt::UserRole is 256, so this asks for role 266, a number for which the model must give
        // nothing.
        QTest::newRow("role after the import time's sort key") << int(Qt::UserRole + 10) << QVariant();
    }

    // Each role gives the object's field as the views and filters expect it.
    void rollen()
    {
        QFETCH(int, rolle);
        QFETCH(QVariant, erwartet);
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject o = objekt(QStringLiteral("Taufe.mp4"), Medientyp::Video);
        o.dauerSekunden = 12.5;
        o.thumbnailPfad = QStringLiteral("/thumbs/nicht-da.png");
        o.tags = {QStringLiteral("Fest"), QStringLiteral("Taufe")};
        o.inhaltsgruppen = {QStringLiteral("Notfall")};
        const int id = einfuegen(t, o);
        QVERIFY(id > 0);

        MediaLibraryModel m(&t.db());
        m.neuLaden();
        QCOMPARE(m.rowCount(), 1);
        const QVariant wert = m.data(m.index(0), rolle);
        // Comparing types with an empty QVariant would say little, so these rows stop after
        // checking that nothing came back. The message shows the unexpected value.
        if (!erwartet.isValid()) {
            QVERIFY2(!wert.isValid(), qPrintable(wert.toString()));
            return;
        }
        // QVariant compares numbers across types, so a float 12.5 would equal the double 12.5.
        // Checking the type first catches a role that changes its type while its value stays the
        // same.
        QCOMPARE(wert.metaType(), erwartet.metaType());
        QCOMPARE(wert, erwartet);
        QCOMPARE(m.data(m.index(0), MediaLibraryModel::MedienobjektIdRolle).metaType(), QMetaType::fromType<int>());
        QCOMPARE(m.data(m.index(0), MediaLibraryModel::MedienobjektIdRolle).toInt(), id);
    }

    // The kind in the tool tip is the display name: Medientyp::Standbild appears as "Bild", after
    // the title and one line break.
    void tooltipEinesBildes()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(einfuegen(t, objekt(QStringLiteral("Taufe.jpg"))) > 0);
        MediaLibraryModel m(&t.db());
        m.neuLaden();
        QCOMPARE(m.data(m.index(0), Qt::ToolTipRole).toString(), QStringLiteral("Taufe.jpg\nBild"));
    }

    // Seven names for the object's fields only; the import time is served by
    // number but has no name, and the base class's names are gone.
    void rollennamen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(einfuegen(t, objekt(QStringLiteral("a.png"))) > 0);
        MediaLibraryModel m(&t.db());
        // Asked before any reload, since the names do not depend on rows.
        const QHash<int, QByteArray> namen = m.roleNames();
        // The numbers are written out rather than taken from the enum: 257 is Qt::UserRole + 1.
        // Inserting or reordering a role therefore fails here, even when the enum and the names
        // still agree with each other.
        const QHash<int, QByteArray> erwartet{
            {257, "medienobjektId"}, {258, "medientyp"}, {259, "dateipfad"}, {260, "thumbnailPfad"},
            {261, "dauer"},          {262, "tags"},      {263, "inhaltsgruppen"},
        };
        QCOMPARE(namen, erwartet);
        QVERIFY(!namen.contains(Qt::DisplayRole));
        QVERIFY(!namen.contains(MediaLibraryModel::ImportdatumRolle));

        m.neuLaden();
        const QVariant zeit = m.data(m.index(0), MediaLibraryModel::ImportdatumRolle);
        QCOMPARE(zeit.metaType(), QMetaType::fromType<QDateTime>());
        QCOMPARE(zeit.toDateTime(), m.objektBeiIndex(0).importdatum);
        // Two invalid times compare equal, so the check above would also pass if no time had been
        // read at all.
        QVERIFY(zeit.toDateTime().isValid());
    }

    // The library sorts by a number instead of the time itself; both orders
    // must be the same, also for equal times (the earlier row stays first in
    // both directions), a time with another offset and a text that is no
    // time at all (before every real time, as QDateTime orders it).
    void sortierschluesselOrdnetWieDasImportdatum_data()
    {
        QTest::addColumn<QStringList>("zeiten");
        // The smallest year is in the second row, so with the rows in id order an ascending sort
        // gives 2, 3, 1.
        QTest::newRow("distinct, out of order")
                << QStringList{"2024-03-01 10:00:00", "2020-01-01 10:00:00", "2022-06-01 10:00:00"};
        // With the rows in id order, ascending gives 2, 1, 3, 4 and descending 1, 3, 4, 2. Merely
        // reversing the ascending result would give 4, 3, 1, 2 and break the ties' order.
        QTest::newRow("equal times keep their rows' order")
                << QStringList{"2022-06-01 10:00:00", "2020-01-01 10:00:00", "2022-06-01 10:00:00",
                               "2022-06-01 10:00:00"};
        // Read as UTC, 1969-12-31 23:59:59 is -1000 milliseconds from the epoch. A key of 0 for
        // "kaputt" would sort after it, so unreadable times need a key below the negative ones
        // too.
        QTest::newRow("not a time, twice")
                << QStringList{"2022-06-01 10:00:00", "kaputt", "1969-12-31 23:59:59", "", "2000-02-29 00:00:00"};
        // 10:00 at +02:00 and 08:00Z are the same instant, so the first and last rows tie although
        // their texts differ. A key that ignored the offset would put them two hours apart.
        QTest::newRow("offset and milliseconds")
                << QStringList{"2024-03-01T10:00:00+02:00", "2024-03-01 08:30:00", "2024-03-01 07:59:59.999",
                               "2024-03-01T08:00:00Z"};
        QTest::newRow("before the epoch and far ahead")
                << QStringList{"1900-01-01 00:00:00", "9999-12-31 23:59:59", "1970-01-01 00:00:00"};
    }

    void sortierschluesselOrdnetWieDasImportdatum()
    {
        QFETCH(QStringList, zeiten);
        TestDatenbank t;
        QVERIFY(t.offen());
        {
            SqlSonde s(t.pfad());
            // Plain SQL is needed because a MediaObject holds its import time as a QDateTime and
            // could not carry a text such as "kaputt". The first arg() replaces all three %1, so
            // the first row gets id 1, title o1 and path /m/1.png; the second fills in the time.
            for (int i = 0; i < zeiten.size(); ++i)
                QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel, dateipfad, "
                                                    "importdatum) VALUES (%1, 'standbild', 'o%1', '/m/%1.png', '%2')")
                                             .arg(i + 1)
                                             .arg(zeiten.at(i))));
        }
        MediaLibraryModel m(&t.db());
        m.neuLaden();
        QCOMPARE(m.rowCount(), zeiten.size());

        // Each call sorts with a new proxy, so no earlier order can influence how ties fall. The
        // result is the list of object ids in sorted order, which makes two sort roles directly
        // comparable.
        const auto sortiert = [&m](int rolle, Qt::SortOrder richtung) {
            QSortFilterProxyModel proxy;
            proxy.setSourceModel(&m);
            proxy.setSortRole(rolle);
            proxy.sort(0, richtung);
            QList<int> ids;
            for (int i = 0; i < proxy.rowCount(); ++i)
                ids << proxy.data(proxy.index(i, 0), MediaLibraryModel::MedienobjektIdRolle).toInt();
            return ids;
        };
        // Sorting by the time itself serves as the reference, so no expected order has to be
        // written into the data rows.
        for (Qt::SortOrder richtung : {Qt::AscendingOrder, Qt::DescendingOrder})
            QCOMPARE(sortiert(MediaLibraryModel::ImportdatumSortierRolle, richtung),
                     sortiert(MediaLibraryModel::ImportdatumRolle, richtung));

        // The keys follow the rows when one is taken out.
        m.objektEntfernen(zeilenIds(m).at(0));
        // Taking out row 0 moves every other row up by one. Each key is compared with one computed
        // afresh from the object now in that row, so keys left one place behind would show up.
        for (int zeile = 0; zeile < m.rowCount(); ++zeile)
            QCOMPARE(m.data(m.index(zeile), MediaLibraryModel::ImportdatumSortierRolle).toLongLong(),
                     MediaLibraryModel::importdatumSortierschluessel(m.objektBeiIndex(zeile).importdatum));
        QCOMPARE(sortiert(MediaLibraryModel::ImportdatumSortierRolle, Qt::AscendingOrder),
                 sortiert(MediaLibraryModel::ImportdatumRolle, Qt::AscendingOrder));
    }

    void invalideIndizesGebenNichts()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(einfuegen(t, objekt(QStringLiteral("a.png"))) > 0);
        MediaLibraryModel m(&t.db());
        m.neuLaden();
        for (int rolle : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(MediaLibraryModel::MedienobjektIdRolle)}) {
            QVERIFY(!m.data(QModelIndex(), rolle).isValid());
            // There is one row, so row 1 is the first position past the end.
            QVERIFY(!m.data(m.index(1), rolle).isValid());
        }
        // The list is flat: a row must report no children, or a tree-minded caller would descend
        // into it.
        QCOMPARE(m.rowCount(m.index(0)), 0);
    }

    void ziehdaten_data()
    {
        QTest::addColumn<QList<int>>("gezogeneIds");
        QTest::addColumn<QByteArray>("nutzlast");
        // 17 is kept where it first appears and its second mention is dropped, so 17, 5, 17
        // becomes "17,5". Sorting would give "5,17" and fail.
        QTest::newRow("repeated row once, in first-appearance order") << QList<int>{17, 5, 17} << QByteArray("17,5");
        QTest::newRow("single object, no comma") << QList<int>{42} << QByteArray("42");
        QTest::newRow("order as handed over") << QList<int>{5, 42, 17} << QByteArray("5,42,17");
    }

    // The payload every receiver in the program splits at the commas.
    void ziehdaten()
    {
        QFETCH(QList<int>, gezogeneIds);
        QFETCH(QByteArray, nutzlast);
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Fixed ids allow the payload to be written out in the test data. Object 3 is not dragged
        // in any data row, so it must not turn up in a payload.
        for (int id : {42, 5, 17, 3})
            QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienobjekt (id, medientyp, titel, dateipfad) "
                                                "VALUES (%1, 'standbild', 'o%1', '/m/%1.png')")
                                     .arg(id)));
        MediaLibraryModel m(&t.db());
        m.neuLaden();
        QCOMPARE(m.rowCount(), 4);

        QModelIndexList indizes;
        // The indexes are collected in the order of the drag and may name a row twice, as in the
        // first data row.
        for (int id : gezogeneIds) {
            const int zeile = zeileVon(m, id);
            QVERIFY(zeile >= 0);
            indizes << m.index(zeile);
        }
        // The caller of mimeData() owns the result, so the unique_ptr has to free it.
        std::unique_ptr<QMimeData> daten(m.mimeData(indizes));
        QVERIFY(daten);
        // Exactly one format may be offered. With text or URLs added, targets that accept those
        // could take the drop as well.
        QCOMPARE(daten->formats(), QStringList{QStringLiteral("application/x-vesperon-medienobjekt-id")});
        QCOMPARE(daten->data(MediaLibraryModel::MimeTypMedienobjektId), nutzlast);
        QVERIFY(!daten->hasUrls());
        QVERIFY(!daten->hasText());
    }

    void ziehformat()
    {
        // The drag format and the empty drag need no catalogue, so the model is built without a
        // database.
        MediaLibraryModel m(nullptr);
        QCOMPARE(MediaLibraryModel::MimeTypMedienobjektId, QStringLiteral("application/x-vesperon-medienobjekt-id"));
        QCOMPARE(m.mimeTypes(), QStringList{MediaLibraryModel::MimeTypMedienobjektId});
        // For an empty selection the result is a null pointer, not an empty object; Qt's item
        // views start no drag then.
        QVERIFY(!m.mimeData({}));
    }

    void nurZeilenSindZiehbar()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(einfuegen(t, objekt(QStringLiteral("a.png"))) > 0);
        MediaLibraryModel m(&t.db());
        m.neuLaden();
        const Qt::ItemFlags zeile = m.flags(m.index(0));
        QVERIFY(zeile.testFlag(Qt::ItemIsDragEnabled));
        QVERIFY(zeile.testFlag(Qt::ItemIsSelectable));
        QVERIFY(zeile.testFlag(Qt::ItemIsEnabled));
        QVERIFY(!zeile.testFlag(Qt::ItemIsEditable));
        // The invalid index stands for the area outside the rows, which must not start a drag.
        QVERIFY(!m.flags(QModelIndex()).testFlag(Qt::ItemIsDragEnabled));
    }

    // The folder decides the rows unless the all-folders switch is on; the
    // rows keep the order the catalogue delivered.
    void ordnerUndAlleOrdner()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = t->medienordnerErstellen(QStringLiteral("A"), -1);
        const int b = t->medienordnerErstellen(QStringLiteral("B"), -1);
        QVERIFY(a > 0 && b > 0);
        // Root, A and B are filled in turn, so the rows of one folder do not lie side by side in
        // insertion order.
        const int wurzel1 = einfuegen(t, objekt(QStringLiteral("w1.png")));
        const int inA1 = einfuegen(t, objekt(QStringLiteral("a1.png"), Medientyp::Standbild, a));
        const int inB = einfuegen(t, objekt(QStringLiteral("b.mp3"), Medientyp::Audio, b));
        const int inA2 = einfuegen(t, objekt(QStringLiteral("a2.pdf"), Medientyp::Dokument, a));
        const int wurzel2 = einfuegen(t, objekt(QStringLiteral("w2.png")));

        MediaLibraryModel m(&t.db());
        // Attached before the first load, the tester follows every reset below and fails the test
        // when the model's signals and contents disagree.
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.neuLaden();
        // The expected order comes from the catalogue's own query for the same folder. The size
        // check after it is needed because two empty lists would match as well.
        QCOMPARE(zeilenIds(m), idsVon(t->medienobjekteImOrdnerLaden(-1)));
        QCOMPARE(zeilenIds(m).size(), 2);
        QVERIFY(zeilenIds(m).contains(wurzel1) && zeilenIds(m).contains(wurzel2));

        m.aktuellenOrdnerSetzen(a);
        QCOMPARE(m.aktuellerOrdner(), a);
        QCOMPARE(zeilenIds(m), idsVon(t->medienobjekteImOrdnerLaden(a)));
        QCOMPARE(zeilenIds(m).size(), 2);
        QVERIFY(zeilenIds(m).contains(inA1) && zeilenIds(m).contains(inA2));

        m.alleOrdnerSetzen(true);
        QCOMPARE(zeilenIds(m), idsVon(t->medienobjekteLaden()));
        // Two objects in the root, two in A and one in B make five.
        QCOMPARE(zeilenIds(m).size(), 5);
        QVERIFY(zeilenIds(m).contains(inB));

        // The stored folder still counts once the switch is off again.
        m.alleOrdnerSetzen(false);
        QCOMPARE(m.aktuellerOrdner(), a);
        QCOMPARE(zeilenIds(m), idsVon(t->medienobjekteImOrdnerLaden(a)));

        m.aktuellenOrdnerSetzen(-1);
        QCOMPARE(zeilenIds(m).size(), 2);
        QVERIFY(zeilenIds(m).contains(wurzel1));
    }

    // Callers refresh by setting the same folder again; the switch reloads
    // only on a real change.
    void welcheAufrufeNeuLaden()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(einfuegen(t, objekt(QStringLiteral("a.png"))) > 0);
        MediaLibraryModel m(&t.db());
        // The reset signal is counted as the sign of a reload. The count runs 0, 1, 2, 3 and stays
        // at 3 for the last, repeated call.
        QSignalSpy zurueckgesetzt(&m, &QAbstractItemModel::modelReset);

        // The switch is off from the start, so this changes nothing, and the object already stored
        // stays invisible.
        m.alleOrdnerSetzen(false);
        QCOMPARE(zurueckgesetzt.count(), 0);
        QCOMPARE(m.rowCount(), 0);

        // -1 is already the current folder, yet the call must load; this is how the first row
        // arrives without neuLaden().
        m.aktuellenOrdnerSetzen(-1);
        QCOMPARE(zurueckgesetzt.count(), 1);
        QCOMPARE(m.rowCount(), 1);

        QVERIFY(einfuegen(t, objekt(QStringLiteral("b.png"))) > 0);
        m.aktuellenOrdnerSetzen(-1);
        QCOMPARE(zurueckgesetzt.count(), 2);
        QCOMPARE(m.rowCount(), 2);

        m.alleOrdnerSetzen(true);
        QCOMPARE(zurueckgesetzt.count(), 3);
        m.alleOrdnerSetzen(true);
        QCOMPARE(zurueckgesetzt.count(), 3);
    }

    // A failing read gives an empty list rather than stale rows.
    void lesefehlerGibtLeereListe()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(einfuegen(t, objekt(QStringLiteral("a.png"))) > 0);
        MediaLibraryModel m(&t.db());
        m.neuLaden();
        QCOMPARE(m.rowCount(), 1);
        {
            SqlSonde s(t.pfad());
            // Renaming the table makes the model's query fail while the object itself still
            // exists, so 0 rows can only come from the failed read and not from an empty table.
            QVERIFY(s.ausfuehren(QStringLiteral("ALTER TABLE medienobjekt RENAME TO medienobjekt_weg")));
        }
        m.neuLaden();
        QCOMPARE(m.rowCount(), 0);
    }

    void objektBeiIndex_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::newRow("before the list") << -1;
        // The test stores two objects, so the valid rows are 0 and 1, and 2 is the first one past
        // the end.
        QTest::newRow("row count") << 2;
        QTest::newRow("far beyond") << 1000;
    }

    void objektBeiIndex()
    {
        QFETCH(int, zeile);
        TestDatenbank t;
        QVERIFY(t.offen());
        QVERIFY(einfuegen(t, objekt(QStringLiteral("a.png"))) > 0);
        QVERIFY(einfuegen(t, objekt(QStringLiteral("b.png"))) > 0);
        MediaLibraryModel m(&t.db());
        m.neuLaden();
        const MediaObject aussen = m.objektBeiIndex(zeile);
        // A row outside the list yields an object with id -1 instead of an access out of bounds,
        // so callers can recognise it by its id.
        QCOMPARE(aussen.id, -1);
        QCOMPARE(static_cast<int>(aussen.medientyp), 14);

        const MediaObject erstes = m.objektBeiIndex(0);
        QCOMPARE(erstes.id, m.data(m.index(0), MediaLibraryModel::MedienobjektIdRolle).toInt());
        QCOMPARE(erstes.titel, m.data(m.index(0)).toString());
    }

    // Removing a row touches neither the catalogue nor the other rows' icons,
    // and an unknown id announces nothing.
    void objektEntfernen()
    {
        QTemporaryDir bilder;
        QVERIFY(bilder.isValid());
        TestDatenbank t;
        QVERIFY(t.offen());
        QList<int> ids;
        for (const char* name : {"a", "b", "c"}) {
            MediaObject o = objekt(QString::fromLatin1(name) + QStringLiteral(".png"));
            o.thumbnailPfad = QDir(bilder.path()).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
            // The pictures must really exist, because the test compares the icon of a row before
            // and after the removal.
            QVERIFY(pngSchreiben(o.thumbnailPfad));
            ids << einfuegen(t, o);
        }
        MediaLibraryModel m(&t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.neuLaden();
        const int bleibt = zeilenIds(m).at(2);
        // cacheKey() identifies an icon's contents; an icon made anew would carry another key.
        // Asking for it here also makes the icon before the removal.
        const qint64 iconVorher = m.data(m.index(2), Qt::DecorationRole).value<QIcon>().cacheKey();

        QSignalSpy entfernt(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy zurueckgesetzt(&m, &QAbstractItemModel::modelReset);
        const QList<int> vorher = zeilenIds(m);
        m.objektEntfernen(99999);
        QCOMPARE(entfernt.count(), 0);
        QCOMPARE(zurueckgesetzt.count(), 0);
        QCOMPARE(zeilenIds(m), vorher);

        const int weg = vorher.at(1);
        m.objektEntfernen(weg);
        QCOMPARE(entfernt.count(), 1);
        // The arguments of rowsRemoved are parent, first and last. Both ends are 1, so exactly the
        // middle row is announced.
        QCOMPARE(entfernt.at(0).at(1).toInt(), 1);
        QCOMPARE(entfernt.at(0).at(2).toInt(), 1);
        QCOMPARE(zurueckgesetzt.count(), 0);
        QCOMPARE(zeilenIds(m), (QList<int>{vorher.at(0), vorher.at(2)}));
        QCOMPARE(t->medienobjektLaden(weg).id, weg);
        // The former row 2 is now row 1. The same key shows that its icon moved along and was
        // neither rebuilt nor swapped for a neighbour's.
        QCOMPARE(m.data(m.index(1), Qt::DecorationRole).value<QIcon>().cacheKey(), iconVorher);
        QCOMPARE(zeilenIds(m).at(1), bleibt);
    }

    // Icons are made when a row is first asked for one, kept per object and
    // dropped by a reload; a picture that failed at import shows none.
    void vorschaubilder()
    {
        QTemporaryDir bilder;
        QVERIFY(bilder.isValid());
        TestDatenbank t;
        QVERIFY(t.offen());
        MediaObject mit = objekt(QStringLiteral("mit.png"));
        mit.thumbnailPfad = QDir(bilder.path()).filePath(QStringLiteral("spaeter.png"));
        const int mitId = einfuegen(t, mit);
        // This object has no thumbnail path, which stands for the failed import; its row must give
        // no decoration at all.
        const int ohneId = einfuegen(t, objekt(QStringLiteral("kaputt.jpg")));
        QVERIFY(mitId > 0 && ohneId > 0);

        MediaLibraryModel m(&t.db());
        m.neuLaden();
        // Written only after the reload: an icon made at reload would have
        // found no file and stayed empty.
        QVERIFY(pngSchreiben(mit.thumbnailPfad));

        const QModelIndex mitIndex = m.index(zeileVon(m, mitId));
        const QVariant erstes = m.data(mitIndex, Qt::DecorationRole);
        QCOMPARE(erstes.metaType(), QMetaType::fromType<QIcon>());
        QVERIFY(!erstes.value<QIcon>().isNull());
        QCOMPARE(erstes.value<QIcon>().availableSizes(), QList<QSize>{QSize(8, 6)});
        // A second request must return the kept icon, recognisable by the same key.
        QCOMPARE(m.data(mitIndex, Qt::DecorationRole).value<QIcon>().cacheKey(), erstes.value<QIcon>().cacheKey());

        QVERIFY(!m.data(m.index(zeileVon(m, ohneId)), Qt::DecorationRole).isValid());

        // Views measure icons without painting them; the pixels are read only
        // when the icon is first painted.
        const QIcon icon = erstes.value<QIcon>();
        // 8 x 6 scaled to fit 4 x 4 is halved to 4 x 3. Measuring comes before the file is
        // replaced, so pixels read at this step would be caught below.
        QCOMPARE(icon.actualSize(QSize(4, 4)), QSize(4, 3));
        // The file changes colour but not size. If the pixels had been loaded earlier, the painted
        // icon would still be dark cyan.
        QVERIFY(pngSchreiben(mit.thumbnailPfad, Qt::magenta));
        const QPixmap gemalt = icon.pixmap(QSize(8, 6));
        QCOMPARE(gemalt.size(), QSize(8, 6));
        QCOMPARE(gemalt.toImage().pixelColor(3, 3), QColor(Qt::magenta));

        m.neuLaden();
        const QIcon nachReload = m.data(m.index(zeileVon(m, mitId)), Qt::DecorationRole).value<QIcon>();
        QVERIFY(!nachReload.isNull());
        // The reload has dropped the kept icon, so the new one carries a different key. Without
        // this, a thumbnail replaced on disk could keep its old picture.
        QVERIFY(nachReload.cacheKey() != erstes.value<QIcon>().cacheKey());
    }

    void modelltesterUeberAlleAenderungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int ordner = t->medienordnerErstellen(QStringLiteral("O"), -1);
        // Odd numbers go into the folder and even ones into the root, which makes three objects in
        // each.
        for (int i = 0; i < 6; ++i)
            QVERIFY(einfuegen(t, objekt(QStringLiteral("o%1.png").arg(i), Medientyp::Standbild,
                                        i % 2 ? ordner : -1)) > 0);
        MediaLibraryModel m(&t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.neuLaden();
        m.aktuellenOrdnerSetzen(ordner);
        m.alleOrdnerSetzen(true);
        QCOMPARE(m.rowCount(), 6);
        // The last row and then the first are taken out, so the tester sees removals at both ends
        // of the list; 6 rows become 4.
        m.objektEntfernen(m.objektBeiIndex(5).id);
        m.objektEntfernen(m.objektBeiIndex(0).id);
        QCOMPARE(m.rowCount(), 4);
        m.alleOrdnerSetzen(false);
        m.aktuellenOrdnerSetzen(-1);
        // All three root objects are back, because removing rows left the catalogue untouched and
        // each reload reads it again.
        QCOMPARE(m.rowCount(), 3);
    }
};

// The model's icons belong to Qt's GUI module (no widgets): painting one
// needs a GUI application object.
int main(int argc, char** argv)
{
    // Created before the test object and destroyed after it, so the application exists for as long
    // as icons and pixmaps are in use.
    QGuiApplication app(argc, argv);
    TstMediaLibraryModel test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_medialibrarymodel.moc"
