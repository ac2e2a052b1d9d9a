// The file-system browser tab at rest costs nothing: with a folder or a file
// selected and nothing changing, its labels are not drawn again and again.
// Counted over a fixed number of turns of the event loop, not over time.
#include "media/dateisystembrowserview.h"
#include "shell/spaltenbreite.h"
#include "support/testdatenbank.h"
#include "testmedien.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// Counts the paints the labels of one widget receive.
class Malzaehler : public QObject
{
public:
    explicit Malzaehler(QWidget* wurzel)
    {
        for (QLabel* label : wurzel->findChildren<QLabel*>())
            label->installEventFilter(this);
    }
    int malen = 0;
    QStringList namen;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++malen;
            if (!namen.contains(o->objectName()))
                namen << o->objectName();
        }
        return false;
    }
};

void drehen(int runden)
{
    for (int i = 0; i < runden; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace

class TstBrowserruhe : public QObject
{
    Q_OBJECT

private slots:
    // The tab sits in a column that may be squeezed, as in the control
    // window: its labels are watched there for their width and height.
    void ruhtMitAuswahl_data()
    {
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<bool>("gequetscht");
        QTest::newRow("Ordner, Spalte") << QStringLiteral("clips") << true;
        QTest::newRow("Bild, Spalte") << QStringLiteral("clips/bild.png") << true;
        QTest::newRow("Ton, Spalte") << QStringLiteral("clips/d1.mp3") << true;
        QTest::newRow("Ordner, allein") << QStringLiteral("clips") << false;
    }

    void ruhtMitAuswahl()
    {
        QFETCH(QString, auswahl);
        QFETCH(bool, gequetscht);
        QTemporaryDir dateien;
        TestDatenbank t;
        QDir(dateien.path()).mkpath(QStringLiteral("clips"));
        for (int i = 0; i < 5; ++i)
            TestMedien::dateiSchreiben(QDir(dateien.path()).filePath(QStringLiteral("clips/d%1.mp3").arg(i)),
                                       QByteArray(10, 'x'));
        QImage bild(64, 48, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(QDir(dateien.path()).filePath(QStringLiteral("clips/bild.png"))));

        DateisystemBrowserView view(&t.db(), QDir(t.ordner()).filePath(QStringLiteral("vorschauen")), nullptr);
        if (gequetscht)
            Spaltenbreite::quetschbarMachen(&view, 120);
        view.resize(1000, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* baum = view.findChild<QTreeView*>(QStringLiteral("dateisystemBaum"));
        auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
        const QModelIndex index = modell->index(QDir(dateien.path()).filePath(auswahl));
        QVERIFY(index.isValid());
        baum->setCurrentIndex(index);
        QVERIFY(!view.findChild<QLabel*>(QStringLiteral("infoLabel"))->text().isEmpty());
        // Settling: the selection's texts are laid out and drawn once.
        drehen(50);

        Malzaehler zaehler(&view);
        drehen(200);
        // A drawing that asks for the next one is drawn in every turn.
        QVERIFY2(zaehler.malen <= 4, qPrintable(QStringLiteral("%1 Mal gemalt: %2")
                                                    .arg(zaehler.malen)
                                                    .arg(zaehler.namen.join(QLatin1String(", ")))));
    }
};

QTEST_MAIN(TstBrowserruhe)
#include "tst_browserruhe.moc"
