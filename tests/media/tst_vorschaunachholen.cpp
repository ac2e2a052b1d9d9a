// A video's thumbnail whose frame did not come in time at the import: a card
// stands in, marked as pending, and the picture is read again later; and a
// file the media framework refuses outright is refused at its first word, in
// the program's words.
#include "media/mediaimporter.h"
#include "support/sqlsonde.h"
#include "support/testclips.h"
#include "support/testdatenbank.h"
#include "testmedien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

struct Umgebung
{
    TestDatenbank t;
    QTemporaryDir medien;
    QString thumbnails = QDir(t.ordner()).filePath(QStringLiteral("thumbnails"));
    MediaImporter importer{&t.db(), thumbnails};

    QString datei(const QString& name) const { return QDir(medien.path()).filePath(name); }
    QStringList thumbnailDateien() const { return QDir(thumbnails).entryList(QDir::Files); }
};

} // namespace

class TstVorschaunachholen : public QObject
{
    Q_OBJECT

private slots:
    // The frame that did not come in time (here: a limit no read can keep)
    // leaves a pending card, never the card for good. The next run reads
    // the picture and puts it in place of the card, whose file goes; a
    // file that has meanwhile become unreadable keeps a card for good.
    void nachgeholt_data()
    {
        QTest::addColumn<QString>("danach"); // what becomes of the file before the second read
        QTest::addColumn<QString>("ergebnis"); // "bild" or "karte"
        QTest::newRow("read later") << QString() << QStringLiteral("bild");
        QTest::newRow("unreadable by then") << QStringLiteral("kaputt") << QStringLiteral("karte");
    }
    void nachgeholt()
    {
        QFETCH(QString, danach);
        QFETCH(QString, ergebnis);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(QStringLiteral("clip.mp4"));
        QVERIFY(Testclips::schreiben(pfad, QStringLiteral("libx264"), QString(), 2));

        u.importer.standbildFristSetzen(1);
        QString fehler;
        const int id = u.importer.importiereDatei(pfad, &fehler);
        QVERIFY2(id > 0, qPrintable(fehler));
        const MediaObject vorher = u.t->medienobjektLaden(id);
        QVERIFY2(MediaImporter::vorschauAusstehend(vorher.thumbnailPfad), qPrintable(vorher.thumbnailPfad));
        QVERIFY(TestMedien::istPlatzhalter(QImage(vorher.thumbnailPfad)));

        if (danach == QLatin1String("kaputt")) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        }
        QSignalSpy erneuert(&u.importer, &MediaImporter::vorschaubildErneuert);
        u.importer.ausstehendeVorschaubilderNachholen();
        QTRY_COMPARE_WITH_TIMEOUT(erneuert.count(), 1, 60000);
        QCOMPARE(erneuert.first().first().toInt(), id);
        const MediaObject nachher = u.t->medienobjektLaden(id);
        QVERIFY(!MediaImporter::vorschauAusstehend(nachher.thumbnailPfad));
        const QImage bild(nachher.thumbnailPfad);
        QVERIFY(!bild.isNull());
        QCOMPARE(TestMedien::istPlatzhalter(bild), ergebnis == QLatin1String("karte"));
        QVERIFY(!QFileInfo::exists(vorher.thumbnailPfad));
        QCOMPARE(u.thumbnailDateien(), QStringList{QFileInfo(nachher.thumbnailPfad).fileName()});

        // Nothing is pending any more: a further run finds nothing to do.
        u.importer.ausstehendeVorschaubilderNachholen();
        QVERIFY(!u.importer.findChild<QObject*>(QStringLiteral("nachholLeser")));
    }

    // Cards stored while the program runs are read in the same run, with no
    // start and no call from outside: the clips of a playlist opened during
    // the evening show their pictures that evening, the second one too,
    // whether its card came while the first one was read or after.
    void imLaufNachgeholt()
    {
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QVERIFY(u.t.offen());
        u.importer.standbildFristSetzen(1);
        QSignalSpy erneuert(&u.importer, &MediaImporter::vorschaubildErneuert);
        QList<int> ids;
        for (const char* name : {"eins.mp4", "zwei.mp4"}) {
            const QString pfad = u.datei(QString::fromLatin1(name));
            QVERIFY(Testclips::schreiben(pfad, QStringLiteral("libx264"), QString(), 2));
            QString fehler;
            const int id = u.importer.importiereDatei(pfad, &fehler);
            QVERIFY2(id > 0, qPrintable(fehler));
            QVERIFY(MediaImporter::vorschauAusstehend(u.t->medienobjektLaden(id).thumbnailPfad));
            ids << id;
        }
        QTRY_COMPARE_WITH_TIMEOUT(erneuert.count(), 2, 60000);
        QList<int> gemeldet{erneuert.at(0).first().toInt(), erneuert.at(1).first().toInt()};
        std::sort(gemeldet.begin(), gemeldet.end());
        QCOMPARE(gemeldet, ids);
        for (int id : std::as_const(ids)) {
            const MediaObject nachher = u.t->medienobjektLaden(id);
            QVERIFY2(!MediaImporter::vorschauAusstehend(nachher.thumbnailPfad), qPrintable(nachher.thumbnailPfad));
            QVERIFY(!TestMedien::istPlatzhalter(QImage(nachher.thumbnailPfad)));
        }
        QTRY_VERIFY(!u.importer.findChild<QObject*>(QStringLiteral("nachholLeser")));
    }

    // A clip without a single frame is refused as soon as the framework
    // says it holds nothing to play, however long the limit for the
    // player's metadata, and the reason is the program's own.
    void ohneBildSofortAbgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no frame, .mp4") << QStringLiteral("leer.mp4");
        QTest::newRow("no frame, .mov") << QStringLiteral("leer.mov");
    }
    void ohneBildSofortAbgelehnt()
    {
        QFETCH(QString, name);
        if (!Testclips::kodiererVorhanden(QStringLiteral("libx264")))
            QSKIP("ffmpeg fehlt");
        Umgebung u;
        QVERIFY(u.t.offen());
        const QString pfad = u.datei(name);
        QVERIFY(Testclips::schreiben(pfad, QStringLiteral("libx264"), QString(), 2,
                                     {QStringLiteral("-frames:v"), QStringLiteral("0")}));
        // Longer than the test may run: only the framework's word ends it.
        u.importer.metadatenFristSetzen(3600000);
        QString fehler;
        QCOMPARE(u.importer.importiereDatei(pfad, &fehler), -1);
        QCOMPARE(fehler, QStringLiteral("Die Datei lässt sich nicht lesen (kein abspielbares Bild und kein "
                                        "abspielbarer Ton), sie ist nicht aufgenommen: %1")
                                 .arg(pfad));
        QVERIFY(u.thumbnailDateien().isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Placeholders draw text and the media player needs a GUI application;
    // no window is ever made.
    QGuiApplication app(argc, argv);
    TstVorschaunachholen test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_vorschaunachholen.moc"
