// Where the file and folder dialogs start: never in the working folder the
// program happened to be started from, but in the folder last used for the
// same kind of file, else the kind's usual place or the home folder.
#include "shell/dateidialoge.h"

#include "support/dialogantworten.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString ueblicherOrt(const Dateidialoge::Art& art)
{
    const QString ort = QStandardPaths::writableLocation(art.ersatz);
    return !ort.isEmpty() && QFileInfo(ort).isDir() ? ort : QDir::homePath();
}

// Answers the next file dialog with `pfad` and notes the folder it showed.
DialogAntworten::Antwort waehlenUndMerken(const QString& pfad, QString* gezeigt, QString* vorschlag = nullptr)
{
    return [pfad, gezeigt, vorschlag](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY2(dialog, "kein Dateidialog");
        *gezeigt = dialog->directory().absolutePath();
        if (vorschlag)
            *vorschlag = dialog->selectedFiles().value(0);
        DialogAntworten::datei(pfad)(w);
    };
}

} // namespace

class TstDateidialoge : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir arbeitsordner;
    QString vorher;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Lumenvia"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_dateidialoge"));
        vorher = QDir::currentPath();
        // Started from somewhere else than the home folder.
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
    }
    void init() { QSettings().clear(); }
    void cleanupTestCase()
    {
        QSettings().clear();
        QDir::setCurrent(vorher);
    }

    void ohneGemerktenOrdnerDerUeblicheOrt()
    {
        for (const Dateidialoge::Art& art : {Dateidialoge::playlist, Dateidialoge::medien, Dateidialoge::bibel}) {
            const QString start = Dateidialoge::startordner(art);
            QCOMPARE(start, ueblicherOrt(art));
            QVERIFY(QDir(start) != QDir(arbeitsordner.path()));
        }
        // A relative or vanished preferred folder does not count.
        QVERIFY(QDir(arbeitsordner.path()).mkpath(QStringLiteral("relativ")));
        QCOMPARE(Dateidialoge::startordner(Dateidialoge::medien, QStringLiteral("relativ")),
                 ueblicherOrt(Dateidialoge::medien));
        QCOMPARE(Dateidialoge::startordner(Dateidialoge::medien, QStringLiteral("/gibt/es/nicht")),
                 ueblicherOrt(Dateidialoge::medien));
    }

    // Opening a playlist file remembers its folder for the next playlist
    // dialog, the open one as well as the save one, and for no other kind.
    void letzterOrdnerJeArt()
    {
        QTemporaryDir ablage;
        const QString datei = QDir(ablage.path()).filePath(QStringLiteral("sonntag.lumenviaplaylist"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        DialogAntworten dialoge;
        QString gezeigt;
        dialoge.dann(waehlenUndMerken(datei, &gezeigt));
        QCOMPARE(Dateidialoge::dateiOeffnen(nullptr, QStringLiteral("Playlist öffnen"), Dateidialoge::playlist,
                                            QStringLiteral("Playlist-Datei (*.lumenviaplaylist)")),
                 datei);
        QCOMPARE(gezeigt, ueblicherOrt(Dateidialoge::playlist));
        QCOMPARE(Dateidialoge::startordner(Dateidialoge::playlist), ablage.path());
        QCOMPARE(Dateidialoge::startordner(Dateidialoge::wettbewerb), ueblicherOrt(Dateidialoge::wettbewerb));

        // A bare proposed name stands in that folder, not the working folder.
        QString vorschlag;
        const QString ziel = QDir(ablage.path()).filePath(QStringLiteral("abend.lumenviaplaylist"));
        dialoge.dann(waehlenUndMerken(ziel, &gezeigt, &vorschlag));
        QCOMPARE(Dateidialoge::dateiSpeichern(nullptr, QStringLiteral("Playlist speichern unter"),
                                              Dateidialoge::playlist, QStringLiteral("Abend.lumenviaplaylist")),
                 ziel);
        QCOMPARE(gezeigt, ablage.path());
        QCOMPARE(vorschlag, QDir(ablage.path()).filePath(QStringLiteral("Abend.lumenviaplaylist")));

        // Cancel remembers nothing; a folder that vanished is passed over.
        dialoge.dann(DialogAntworten::abbrechen());
        QVERIFY(Dateidialoge::ordnerWaehlen(nullptr, QStringLiteral("Ordner importieren"), Dateidialoge::medien)
                        .isEmpty());
        QCOMPARE(Dateidialoge::startordner(Dateidialoge::medien), ueblicherOrt(Dateidialoge::medien));
        QVERIFY(ablage.remove());
        QCOMPARE(Dateidialoge::startordner(Dateidialoge::playlist), ueblicherOrt(Dateidialoge::playlist));
    }
};

QTEST_MAIN(TstDateidialoge)
#include "tst_dateidialoge.moc"
