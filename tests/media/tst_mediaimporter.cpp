/*
 * Tests what constructing a MediaImporter does to its thumbnail folder, by looking at the file
 * system afterwards. Each test prepares a path, lets the constructor run and checks what then
 * stands there; nothing is imported.
 */
#include "media/mediaimporter.h"
#include "support/testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstMediaImporter : public QObject
{
    Q_OBJECT

private slots:
    void thumbnailOrdnerWirdAngelegt_data()
    {
        QTest::addColumn<QString>("relativ");
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("mit fehlenden Eltern") << QStringLiteral("a/b/thumbnails") << false;
        QTest::newRow("schon vorhanden") << QStringLiteral("thumbnails") << true;
    }

    void thumbnailOrdnerWirdAngelegt()
    {
        QFETCH(QString, relativ);
        QFETCH(bool, vorhanden);
        TestDatenbank t;
        QVERIFY(t.offen());
        const QString ordner = QDir(t.ordner()).filePath(relativ);
        if (vorhanden) {
            QVERIFY(QDir().mkpath(ordner));
            QFile alt(QDir(ordner).filePath(QStringLiteral("alt.png")));
            QVERIFY(alt.open(QIODevice::WriteOnly));
        }
        // Construction alone has to create the missing levels, here a, a/b and a/b/thumbnails. In
        // the second row alt.png must survive, so an existing folder is kept and not emptied.
        MediaImporter importer(&t.db(), ordner);
        QVERIFY(QFileInfo(ordner).isDir());
        QCOMPARE(QFileInfo::exists(QDir(ordner).filePath(QStringLiteral("alt.png"))), vorhanden);
    }

    void ordnerNichtAnlegbar()
    {
        // A file stands where the folder should go: nothing is reported.
        QTemporaryDir wurzel;
        const QString imWeg = QDir(wurzel.path()).filePath(QStringLiteral("thumbnails"));
        QFile datei(imWeg);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        // The path leads through a plain file, so no folder can be made below it; that file must
        // not be replaced.
        MediaImporter importer(nullptr, QDir(imWeg).filePath(QStringLiteral("unten")));
        QVERIFY(QFileInfo(imWeg).isFile());
    }
};

QTEST_GUILESS_MAIN(TstMediaImporter)
#include "tst_mediaimporter.moc"
