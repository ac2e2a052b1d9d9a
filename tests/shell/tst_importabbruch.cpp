// Closing the control window while a folder imports: the program quits from
// inside the import's waits, so every wait that is still to come ends at once.
// A video whose metadata had not arrived must then not be stored half.
#include "media/mediaimporter.h"
#include "shell/controlwindow.h"
#include "support/sqlsonde.h"

#include "../media/testmedien.h"
#include "steuerzentraletestmittel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Steuerzentraletest;

class TstImportabbruch : public QObject
{
    Q_OBJECT

private slots:
    void schliessenWaehrendOrdnerimport()
    {
        if (!TestMedien::ffmpegVorhanden())
            QSKIP("ffmpeg fehlt");
        QTemporaryDir medien;
        const QDir d(medien.path());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(TestMedien::farbVideoSchreiben(d.filePath(QStringLiteral("clip%1.mp4").arg(i)), 2));

        Laufzeug z;
        QVERIFY(z.t.offen());
        DialogWaechter waechter;
        ControlWindow fenster(&z.t.db(), &z.importer, &z.modell, &z.anzeigen, -1);
        // As the entry function does: the window's end ends the program.
        connect(&fenster, &ControlWindow::beendet, qApp, [] { QCoreApplication::exit(0); });
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        // The operator closes the window when the second video's turn comes.
        connect(&z.importer, &MediaImporter::importFortschritt, &fenster,
                [&fenster](const QString&, int erledigt, int) {
                    if (erledigt == 1)
                        fenster.close();
                });
        QString fehler;
        const QList<int> ids = z.importer.importiereOrdner(d.path(), &fehler);
        QVERIFY(z.importer.abgebrochen());

        // Whatever was stored is whole; the video in progress and the rest
        // are not stored at all.
        QCOMPARE(ids.size(), 1);
        SqlSonde s(z.t.pfad());
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM medienobjekt")).toInt(), 1);
        QCOMPARE(s.wert(QStringLiteral("SELECT COUNT(*) FROM medienobjekt WHERE dauer_sekunden > 0 "
                                       "AND breite_px > 0 AND hoehe_px > 0")).toInt(), 1);

        // The quit is handled; the test's own waits work again afterwards.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

QTEST_MAIN(TstImportabbruch)
#include "tst_importabbruch.moc"
