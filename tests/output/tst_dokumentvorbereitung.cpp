// Document pages drawn ahead for the output: going live with a prepared
// document (or a presentation, through the PDF it was converted to) and turning to a prepared page call nothing of the PDF renderer
// on the GUI thread, and what the audience sees is the same page as one
// drawn on the spot, also when the file changed after it was drawn ahead.
#include "output/displaywindow.h"
#include "output/dokumentvorrat.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Anzeigetest;

class TstDokumentvorbereitung : public QObject
{
    Q_OBJECT

private:
    static QImage gezeigt(DisplayWindow& w)
    {
        return w.findChild<QLabel*>(QStringLiteral("inhaltsLabel"))->pixmap().toImage();
    }

    static QImage vorOrt(const QString& pdf, int seite, const QSize& flaeche)
    {
        int seitenzahl = 0;
        return Dokumentvorrat::lesen(pdf, seite, flaeche, &seitenzahl).convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void vorbereiteteSeiteGehtOhneRendererLive_data()
    {
        QTest::addColumn<bool>("vorbereitet");
        QTest::addColumn<bool>("danachGeaendert");
        QTest::addColumn<bool>("imGuiFaden");
        // A presentation is shown from the PDF it was converted to.
        QTest::addColumn<bool>("praesentation");
        QTest::newRow("vorbereitet") << true << false << false << false;
        QTest::newRow("nicht vorbereitet") << false << false << true << false;
        QTest::newRow("danach geaendert") << true << true << true << false;
        QTest::newRow("Praesentation vorbereitet") << true << false << false << true;
        QTest::newRow("Praesentation nicht vorbereitet") << false << false << true << true;
    }

    void vorbereiteteSeiteGehtOhneRendererLive()
    {
        QFETCH(bool, vorbereitet);
        QFETCH(bool, danachGeaendert);
        QFETCH(bool, imGuiFaden);
        QFETCH(bool, praesentation);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("dokument.pdf"));
        QVERIFY(pdfSchreiben(pdf, {Qt::red, Qt::green, Qt::blue}));
        MediaObject dokument = medienobjekt(Medientyp::Dokument, pdf);
        if (praesentation) {
            dokument.dateipfad = ordner.filePath(QStringLiteral("vortrag.pptx"));
            dokument.konvertierteDateiPfad = pdf;
        }

        DisplayWindow w;
        w.setGeometry(bildschirm(beamer)->geometry());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* vorrat = w.findChild<Dokumentvorrat*>(QStringLiteral("dokumentVorrat"));
        QVERIFY(vorrat);
        if (vorbereitet) {
            QSignalSpy fertig(vorrat, &Dokumentvorrat::vorbereitet);
            w.dokumentVorbereiten(dokument.dateipfad, dokument.konvertierteDateiPfad);
            QVERIFY(fertig.wait(30000));
            QCOMPARE(fertig.constFirst().at(1).toInt(), 0);
        }
        if (danachGeaendert) {
            // One page more, so that the file's state differs for sure.
            QVERIFY(pdfSchreiben(pdf, {Qt::yellow, Qt::green, Qt::blue, Qt::cyan}));
        }
        QSignalSpy naechste(vorrat, &Dokumentvorrat::vorbereitet);
        const int vorher = Dokumentvorrat::rendereraufrufeImGuiFaden();
        w.medienobjektAnzeigen(dokument, 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(Dokumentvorrat::rendereraufrufeImGuiFaden() > vorher, imGuiFaden);
        QCOMPARE(w.projektor().dokumentSeitenzahl(), danachGeaendert ? 4 : 3);
        QCOMPARE(w.projektor().dokumentSeite(), 0);
        // The page the projector shows is the one drawn on the spot, pixel
        // for pixel.
        QCOMPARE(gezeigt(w), vorOrt(pdf, 0, w.size()));

        // The next page is drawn while the first stands; turning to it then
        // calls nothing of the renderer here either.
        QTRY_VERIFY_WITH_TIMEOUT(!naechste.isEmpty() && naechste.constLast().at(1).toInt() == 1, 30000);
        const int vorDemBlaettern = Dokumentvorrat::rendereraufrufeImGuiFaden();
        w.dokumentNaechsteSeite();
        QCOMPARE(Dokumentvorrat::rendereraufrufeImGuiFaden(), vorDemBlaettern);
        QCOMPARE(w.projektor().dokumentSeite(), 1);
        QCOMPARE(gezeigt(w), vorOrt(pdf, 1, w.size()));
        // Back to a page not kept: drawn here, the same as before.
        w.dokumentVorherigeSeite();
        QCOMPARE(w.projektor().dokumentSeite(), 0);
        QCOMPARE(gezeigt(w), vorOrt(pdf, 0, w.size()));
    }

    // A document written anew after the window read it shows its new pages,
    // drawn ahead or not.
    void neuGeschriebenesDokumentWirdNeuGelesen()
    {
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("dokument.pdf"));
        QVERIFY(pdfSchreiben(pdf, {Qt::red, Qt::green}));
        DisplayWindow w;
        w.setGeometry(bildschirm(beamer)->geometry());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.medienobjektAnzeigen(medienobjekt(Medientyp::Dokument, pdf), 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(w.projektor().dokumentSeitenzahl(), 2);

        QVERIFY(pdfSchreiben(pdf, {Qt::yellow, Qt::green, Qt::blue, Qt::cyan}));
        w.medienobjektAnzeigen(medienobjekt(Medientyp::Dokument, pdf), 0, Wiedergabeherkunft::Playlist);
        QCOMPARE(w.projektor().dokumentSeitenzahl(), 4);
        QCOMPARE(gezeigt(w), vorOrt(pdf, 0, w.size()));
        w.dokumentNaechsteSeite();
        w.dokumentNaechsteSeite();
        QCOMPARE(w.projektor().dokumentSeite(), 2);
        QCOMPARE(gezeigt(w), vorOrt(pdf, 2, w.size()));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstDokumentvorbereitung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dokumentvorbereitung.moc"
