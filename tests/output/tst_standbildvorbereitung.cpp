// Photos read ahead for the output: going live with a prepared picture
// decodes nothing on the GUI thread, and what the audience sees is the same
// picture, also when the file changed after it was read ahead.
#include "output/displaywindow.h"
#include "output/standbildvorrat.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Anzeigetest;

class TstStandbildvorbereitung : public QObject
{
    Q_OBJECT

private:
    static QColor mitte(DisplayWindow& w)
    {
        const QPixmap bild = w.findChild<QLabel*>(QStringLiteral("inhaltsLabel"))->pixmap();
        return bild.isNull() ? QColor() : bild.toImage().pixelColor(bild.width() / 2, bild.height() / 2);
    }

    static bool einfarbigSchreiben(const QString& pfad, const QColor& farbe, const QSize& groesse)
    {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(farbe);
        return bild.save(pfad, "JPG", 95);
    }

private slots:
    void vorbereitetesBildGehtOhneLesenLive_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("vorbereitet");
        QTest::addColumn<bool>("danachGeaendert");
        QTest::addColumn<int>("guiLesungen");
        // Larger than the window, smaller than the window (scaled up).
        QTest::newRow("groesser, vorbereitet") << QSize(2400, 1350) << true << false << 0;
        QTest::newRow("kleiner, vorbereitet") << QSize(320, 180) << true << false << 0;
        QTest::newRow("nicht vorbereitet") << QSize(2400, 1350) << false << false << 1;
        QTest::newRow("danach geaendert") << QSize(2400, 1350) << true << true << 1;
    }

    void vorbereitetesBildGehtOhneLesenLive()
    {
        QFETCH(QSize, groesse);
        QFETCH(bool, vorbereitet);
        QFETCH(bool, danachGeaendert);
        QFETCH(int, guiLesungen);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("foto.jpg"));
        QVERIFY(einfarbigSchreiben(pfad, Qt::red, groesse));

        DisplayWindow w;
        w.setGeometry(bildschirm(beamer)->geometry());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* vorrat = w.findChild<Standbildvorrat*>(QStringLiteral("standbildVorrat"));
        QVERIFY(vorrat);
        if (vorbereitet) {
            QSignalSpy fertig(vorrat, &Standbildvorrat::vorbereitet);
            w.standbildVorbereiten(pfad);
            QVERIFY(fertig.wait(30000));
        }
        if (danachGeaendert) {
            // Another size too, so that the file's state differs for sure.
            QVERIFY(einfarbigSchreiben(pfad, Qt::blue, groesse + QSize(16, 8)));
        }
        const int vorher = Standbildvorrat::leseVorgaengeImGuiFaden();
        w.medienobjektAnzeigen(medienobjekt(Medientyp::Standbild, pfad), 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(Standbildvorrat::leseVorgaengeImGuiFaden() - vorher, guiLesungen);
        QVERIFY(farbeNahe(mitte(w), danachGeaendert ? QColor(Qt::blue) : QColor(Qt::red)));
        // The picture fills the window as one read on the spot would.
        const QSize gezeigt = w.findChild<QLabel*>(QStringLiteral("inhaltsLabel"))->pixmap().size();
        QCOMPARE(gezeigt, Standbildvorrat::lesen(pfad, w.size()).size());
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstStandbildvorbereitung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_standbildvorbereitung.moc"
