#include "output/bildpuffervorrat.h"

#include <QTest>

// The pictures a copy of the output's pixels is written into: memory
// written before is taken again once nobody holds it, and never while a
// copy handed out still shows it.
class TstBildpuffervorrat : public QObject
{
    Q_OBJECT

private slots:
    void gehaltenesWirdNieBeschrieben()
    {
        Bildpuffervorrat vorrat(2);
        const QSize gross(640, 360);
        QImage& erstes = vorrat.nehmen(gross, QImage::Format_RGB32);
        erstes.fill(Qt::red);
        const QImage gezeigt = erstes; // the still on show
        const uchar* ersterSpeicher = gezeigt.constBits();

        QImage& zweites = vorrat.nehmen(gross, QImage::Format_RGB32);
        QVERIFY(zweites.constBits() != ersterSpeicher);
        zweites.fill(Qt::blue);
        QCOMPARE(gezeigt.pixelColor(0, 0), QColor(Qt::red));
        const QImage naechstes = zweites;

        // Both held: one for this time only, the kept ones untouched.
        QImage& einmalig = vorrat.nehmen(gross, QImage::Format_RGB32);
        QVERIFY(einmalig.constBits() != ersterSpeicher && einmalig.constBits() != naechstes.constBits());
        QCOMPARE(vorrat.anzahl(), std::size_t(2));
    }

    void losgelassenesWirdWiederGenommen()
    {
        Bildpuffervorrat vorrat(2);
        const QSize gross(640, 360);
        const uchar* speicher = nullptr;
        {
            QImage& b = vorrat.nehmen(gross, QImage::Format_RGB32);
            speicher = b.constBits();
            const QImage gezeigt = b;
        }
        QCOMPARE(vorrat.nehmen(gross, QImage::Format_RGB32).constBits(), speicher);
        // Another size: the kept one of the former size goes.
        vorrat.nehmen(QSize(320, 180), QImage::Format_RGB32);
        QCOMPARE(vorrat.anzahl(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(TstBildpuffervorrat)
#include "tst_bildpuffervorrat.moc"
