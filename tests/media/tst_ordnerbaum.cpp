/*
 * Checks the tree model that presents the media folders of a database: sorting, nesting, index
 * limits, damaged parent links, node search and reloading. Each test opens its own test database,
 * fills it through the database interface or by direct SQL, and only then builds the model, which
 * reads the folders at construction and afterwards only when neuLaden() is called. The resulting
 * tree is compared as text or through single indexes and nodes. In several tests a
 * QAbstractItemModelTester is attached to the model, checks the general rules for item models and
 * reports violations as test failures.
 */
#include "media/medienordnerbaummodel.h"
#include "support/sqlsonde.h"
#include "support/testdatenbank.h"
#include "support/geschrieben.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

using Knoten = MedienordnerBaumModel::Knoten;

// The tree as text, "name(child,child)", siblings in display order, read
// through the model's public item interface.
QString baumText(const QAbstractItemModel& m, const QModelIndex& eltern = QModelIndex())
{
    QStringList teile;
    for (int i = 0; i < m.rowCount(eltern); ++i) {
        const QModelIndex kind = m.index(i, 0, eltern);
        // Without an argument data() asks for the display role, so the text shows the names a view
        // would show.
        QString text = kind.data().toString();
        // Only nodes with children get brackets: a folder b inside a gives "a(b)", a lone folder
        // just "a".
        if (m.rowCount(kind) > 0)
            text += QLatin1Char('(') + baumText(m, kind) + QLatin1Char(')');
        teile << text;
    }
    return teile.join(QLatin1Char(','));
}

// Reaches an index of column 1, which the model itself never hands out.
class SpaltenModell : public MedienordnerBaumModel
{
public:
    using MedienordnerBaumModel::MedienordnerBaumModel;
    // createIndex() is protected in Qt's model class, hence the subclass. The new index keeps row
    // and node pointer and differs in the column alone.
    QModelIndex spalteEins(const QModelIndex& i) const { return createIndex(i.row(), 1, i.internalPointer()); }
};

} // namespace

class TstOrdnerbaum : public QObject
{
    Q_OBJECT

private slots:
    void ohneOrdnerKeineZeilen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        MedienordnerBaumModel m(&t.db());
        // The tester examines the model right away and again whenever the model signals a change,
        // so it has to be created after the model and before the changes of interest.
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(m.columnCount(), 1);
        // Even -1, the id of the root node, gives no valid index, because the root is represented
        // by the invalid index.
        for (int id : {-1, 0, 1, 42})
            QVERIFY(!m.indexFuerOrdnerId(id).isValid());
        QVERIFY(!m.index(0, 0).isValid());
        // The invisible root stands for the library itself.
        Knoten* wurzel = m.knotenFuerIndex(QModelIndex());
        QVERIFY(wurzel);
        QCOMPARE(wurzel->id, -1);
        QCOMPARE(wurzel->name, QStringLiteral("Bibliothek"));
        QVERIFY(!wurzel->eltern);
    }

    // Siblings by name ignoring case, nested as stored; the model loads at
    // construction.
    void reihenfolgeUndVerschachtelung()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        // A parent id of -1 creates the folder at the top level. The ids of beta and gamma are
        // kept because both become parents below.
        const int beta = t->medienordnerErstellen(QStringLiteral("beta"), -1);
        GESCHRIEBEN(t->medienordnerErstellen(QStringLiteral("Alpha"), -1));
        const int gamma = t->medienordnerErstellen(QStringLiteral("gamma"), -1);
        GESCHRIEBEN(t->medienordnerErstellen(QStringLiteral("zwei"), beta));
        GESCHRIEBEN(t->medienordnerErstellen(QStringLiteral("Eins"), beta));
        GESCHRIEBEN(t->medienordnerErstellen(QStringLiteral("tief"), gamma));

        MedienordnerBaumModel m(&t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The folders were created as beta, Alpha, gamma and zwei, Eins, so the expected text
        // cannot come from the order of creation.
        QCOMPARE(baumText(m), QStringLiteral("Alpha,beta(Eins,zwei),gamma(tief)"));
    }

    // Folder 7 inside folder 3 inside the root.
    void elternUndIndexDerOrdner()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        // Direct SQL fixes the ids and dates that the checks below rely on. A NULL parent is the
        // stored form of a top level folder.
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienordner (id, name, eltern_ordner_id, erstellungsdatum) "
                                            "VALUES (3, 'Gottesdienst', NULL, '2024-05-01 10:00:00'), "
                                            "(5, 'Advent', 3, '2024-05-01 10:00:00'), "
                                            "(7, 'Ostern', 3, '2024-05-02 11:30:00')")));
        MedienordnerBaumModel m(&t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);

        const QModelIndex drei = m.indexFuerOrdnerId(3);
        const QModelIndex sieben = m.indexFuerOrdnerId(7);
        QVERIFY(drei.isValid() && sieben.isValid());
        QCOMPARE(drei.row(), 0);
        // Rows follow the sorting, not the ids alone: Advent takes row 0 under Gottesdienst and
        // Ostern row 1.
        QCOMPARE(sieben.row(), 1);
        QCOMPARE(sieben.column(), 0);
        QCOMPARE(m.parent(sieben), drei);
        // The parent of a top level folder is the invalid index, not an index for the root node.
        QVERIFY(!m.parent(drei).isValid());
        QCOMPARE(m.index(1, 0, drei), sieben);

        // Checks the type inside the QVariant too, since toInt() would also convert a number held
        // as text.
        QCOMPARE(m.data(sieben, MedienordnerBaumModel::OrdnerIdRolle).metaType(), QMetaType::fromType<int>());
        QCOMPARE(m.data(sieben, MedienordnerBaumModel::OrdnerIdRolle).toInt(), 7);
        QCOMPARE(m.data(sieben, Qt::DisplayRole).toString(), QStringLiteral("Ostern"));
        for (int rolle : {int(Qt::DecorationRole), int(Qt::ToolTipRole), int(Qt::EditRole), int(Qt::UserRole + 2)})
            QVERIFY(!m.data(sieben, rolle).isValid());
        // The root node does have a name, but data() does not give it out for the invalid index.
        QVERIFY(!m.data(QModelIndex(), Qt::DisplayRole).isValid());

        const Knoten* k = m.knotenFuerIndex(sieben);
        QCOMPARE(k->id, 7);
        QCOMPARE(k->elternId, 3);
        QCOMPARE(k->eltern, m.knotenFuerIndex(drei));
        QCOMPARE(k->erstellungsdatum, t->medienordnerEinzelnLaden(7).erstellungsdatum);
        // Needed next to the comparison above, which two invalid dates would also pass.
        QVERIFY(k->erstellungsdatum.isValid());
    }

    // With a single top level folder that has a single child, row 1 is the first row past the end
    // on both levels.
    void indexGrenzen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = t->medienordnerErstellen(QStringLiteral("a"), -1);
        GESCHRIEBEN(t->medienordnerErstellen(QStringLiteral("b"), a));
        SpaltenModell m(&t.db());
        const QModelIndex ia = m.indexFuerOrdnerId(a);
        QVERIFY(!m.index(1, 0).isValid());
        QVERIFY(!m.index(-1, 0).isValid());
        QVERIFY(!m.index(0, 1).isValid());
        QVERIFY(!m.index(1, 0, ia).isValid());
        QCOMPARE(m.rowCount(ia), 1);
        // Children hang on column 0 only, as is usual for Qt tree models: the same folder reports
        // one child there and none in column 1.
        QCOMPARE(m.rowCount(m.spalteEins(ia)), 0);
        QCOMPARE(m.columnCount(ia), 1);
    }

    // A folder whose parent row is missing, or whose parent chain loops back
    // to itself (a damaged file), is shown at the top level.
    void verwaisteUndZirkulaereOrdner()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        SqlSonde s(t.pfad());
        QVERIFY(s.ausfuehren(QStringLiteral("INSERT INTO medienordner (id, name, eltern_ordner_id) VALUES "
                                            "(1, 'Waise', 99), (2, 'Ring A', NULL), (3, 'Ring B', 2), "
                                            "(4, 'Im Ring', 3), (5, 'Selbst', NULL)")));
        // The ring is closed after the insert: 2 now lies in 3 and 3 in 2, while folder 5 becomes
        // its own parent in the next line.
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE medienordner SET eltern_ordner_id = 3 WHERE id = 2")));
        QVERIFY(s.ausfuehren(QStringLiteral("UPDATE medienordner SET eltern_ordner_id = 5 WHERE id = 5")));

        MedienordnerBaumModel m(&t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The ring is cut at one place: Ring B moves to the top and keeps Ring A as its child, so
        // each folder appears exactly once and a walk through the tree ends.
        QCOMPARE(baumText(m), QStringLiteral("Ring B(Im Ring,Ring A),Selbst,Waise"));
        for (int id = 1; id <= 5; ++id)
            QVERIFY2(m.indexFuerOrdnerId(id).isValid(), qPrintable(QString::number(id)));
        // The node keeps the stored parent id 99 although it is shown at the top level; elternId
        // is the database value, and the position in the tree can differ from it.
        QCOMPARE(m.knotenFuerIndex(m.indexFuerOrdnerId(1))->elternId, 99);
        // A reload must cut the ring at the same place, or the tree would change without any
        // change in the data.
        m.neuLaden();
        QCOMPARE(baumText(m), QStringLiteral("Ring B(Im Ring,Ring A),Selbst,Waise"));
    }

    // Depth-first, a node before its children: the start node itself wins.
    void knotenSuchen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = t->medienordnerErstellen(QStringLiteral("a"), -1);
        const int b = t->medienordnerErstellen(QStringLiteral("b"), a);
        const int c = t->medienordnerErstellen(QStringLiteral("c"), b);
        const int d = t->medienordnerErstellen(QStringLiteral("d"), -1);
        MedienordnerBaumModel m(&t.db());
        Knoten* wurzel = m.knotenFuerIndex(QModelIndex());
        QCOMPARE(MedienordnerBaumModel::knotenSuchen(wurzel, -1), wurzel);
        QCOMPARE(MedienordnerBaumModel::knotenSuchen(wurzel, c)->name, QStringLiteral("c"));
        QCOMPARE(MedienordnerBaumModel::knotenSuchen(wurzel, d)->name, QStringLiteral("d"));
        // The search covers only the subtree of the start node. From b it finds b itself, but
        // neither d, which lies in another branch, nor a, which is its own ancestor.
        Knoten* kb = MedienordnerBaumModel::knotenSuchen(wurzel, b);
        QCOMPARE(MedienordnerBaumModel::knotenSuchen(kb, b), kb);
        QVERIFY(!MedienordnerBaumModel::knotenSuchen(kb, d));
        QVERIFY(!MedienordnerBaumModel::knotenSuchen(kb, a));
        QVERIFY(!MedienordnerBaumModel::knotenSuchen(nullptr, a));
        // a sorts before d, so the path to c is row 0 on each of the three levels.
        QCOMPARE(m.indexFuerOrdnerId(c), m.index(0, 0, m.index(0, 0, m.index(0, 0))));
    }

    // A reload shows creations, renames and deletions, keeps the root node
    // and announces itself as one reset.
    void neuLadenNachAenderungen()
    {
        TestDatenbank t;
        QVERIFY(t.offen());
        const int a = t->medienordnerErstellen(QStringLiteral("a"), -1);
        const int b = t->medienordnerErstellen(QStringLiteral("b"), a);
        MedienordnerBaumModel m(&t.db());
        QAbstractItemModelTester pruefer(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Knoten* wurzel = m.knotenFuerIndex(QModelIndex());
        // The spy is attached after construction, so the first load is not counted and one
        // neuLaden() must give exactly one signal.
        QSignalSpy zurueckgesetzt(&m, &QAbstractItemModel::modelReset);

        QVERIFY(t->medienordnerUmbenennen(a, QStringLiteral("z")));
        GESCHRIEBEN(t->medienordnerErstellen(QStringLiteral("c"), b));
        GESCHRIEBEN(t->medienordnerErstellen(QStringLiteral("m"), -1));
        m.neuLaden();
        QCOMPARE(zurueckgesetzt.count(), 1);
        // The renamed folder a is now z and moves behind m, taking its children along.
        QCOMPARE(baumText(m), QStringLiteral("m,z(b(c))"));
        // The root pointer fetched before the reload must still be the current one.
        QCOMPARE(m.knotenFuerIndex(QModelIndex()), wurzel);

        QVERIFY(t->medienordnerLoeschen(a));
        m.neuLaden();
        QCOMPARE(baumText(m), QStringLiteral("m"));
        // Deleting a also takes b and c with it; had their rows remained, they would now show up
        // at the top level as orphans.
        QVERIFY(!m.indexFuerOrdnerId(b).isValid());
    }
};

// The model needs no widgets, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TstOrdnerbaum)
#include "tst_ordnerbaum.moc"
