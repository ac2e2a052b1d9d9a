// A change in a folder the file browser shows costs the GUI thread no reading
// of that folder's files. The tree answers each change by looking at every
// entry of the folder again on the GUI thread, and a folder beside builds or
// downloads changes many times a second: whatever is done per entry there is
// done thousands of times a minute. Counted as the files of the folder that
// this process opens while the change is answered (the kernel's own report of
// every opening), not as time. What the operator expects of a watched folder
// holds as before: a file copied into it appears, a file removed goes.
#include "media/dateisystembrowserview.h"
#include "support/testdatenbank.h"
#include "testmedien.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>

namespace {

// Every file of one folder that is opened from now on, by name; folders
// opened for a listing do not count.
class Oeffnungszeuge
{
public:
    explicit Oeffnungszeuge(const QString& ordner)
    {
        fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd >= 0)
            bereit = inotify_add_watch(fd, QFile::encodeName(ordner).constData(), IN_OPEN) >= 0;
    }
    ~Oeffnungszeuge()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Oeffnungszeuge(const Oeffnungszeuge&) = delete;
    Oeffnungszeuge& operator=(const Oeffnungszeuge&) = delete;

    bool bereit = false;

    QStringList geoeffnet()
    {
        std::array<char, 64 * 1024> puffer{};
        for (;;) {
            const ssize_t n = ::read(fd, puffer.data(), puffer.size());
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n;) {
                const auto* ereignis = reinterpret_cast<const inotify_event*>(puffer.data() + i);
                if (!(ereignis->mask & IN_ISDIR) && ereignis->len > 0 && !namen.contains(QFile::decodeName(ereignis->name)))
                    namen << QFile::decodeName(ereignis->name);
                i += static_cast<ssize_t>(sizeof(inotify_event)) + ereignis->len;
            }
        }
        return namen;
    }

private:
    int fd = -1;
    QStringList namen;
};

// What fills the folders, as such folders hold it.
void fuellen(const QString& ordner, const QString& art, int anzahl)
{
    QDir().mkpath(ordner);
    for (int i = 0; i < anzahl; ++i) {
        QString name;
        QByteArray inhalt(2048, '\0');
        for (int b = 0; b < inhalt.size(); ++b)
            inhalt[b] = static_cast<char>((i * 131 + b * 7) & 0xff);
        if (art == QLatin1String("ohne Endung")) {
            name = QStringLiteral("cc%1Xq").arg(i);
        } else if (art == QLatin1String("Protokolle")) {
            const char* const endungen[] = {"log", "o", "tmp", "txt", "d"};
            name = QStringLiteral("teil%1.%2").arg(i).arg(QLatin1String(endungen[i % 5]));
            if (i % 5 != 1)
                inhalt = QByteArray("Zeile ").repeated(200);
        } else {
            const char* const endungen[] = {"mp4", "mp3", "png", "pdf", "wav"};
            name = QStringLiteral("medium%1.%2").arg(i).arg(QLatin1String(endungen[i % 5]));
        }
        TestMedien::dateiSchreiben(QDir(ordner).filePath(name), inhalt);
    }
}

} // namespace

class TstBrowserordnerwache : public QObject
{
    Q_OBJECT

private slots:
    void aenderungLiestKeineDatei_data()
    {
        QTest::addColumn<QString>("fuellung");
        QTest::addColumn<bool>("aufDemWeg");
        QTest::addColumn<bool>("hinein");
        // The commonest real case first: the temporary folder beside builds,
        // on the way to the operator's folder, files coming and going.
        for (const bool aufDemWeg : {true, false}) {
            for (const char* fuellung : {"ohne Endung", "Protokolle", "Medien"}) {
                for (const bool hinein : {true, false}) {
                    QTest::addRow("%s, %s, %s", fuellung, aufDemWeg ? "Ordner auf dem Weg" : "gezeigter Ordner",
                                  hinein ? "Datei kommt" : "Datei geht")
                            << QString::fromLatin1(fuellung) << aufDemWeg << hinein;
                }
            }
        }
    }

    void aenderungLiestKeineDatei()
    {
        QFETCH(QString, fuellung);
        QFETCH(bool, aufDemWeg);
        QFETCH(bool, hinein);
        QTemporaryDir dateien;
        QTemporaryDir draussen;
        TestDatenbank t;
        const QDir wurzel(dateien.path());
        // The operator's folder lies inside the busy one.
        const QString betrieb = wurzel.filePath(QStringLiteral("betrieb"));
        const QString gezeigt = QDir(betrieb).filePath(QStringLiteral("gottesdienst"));
        fuellen(betrieb, fuellung, aufDemWeg ? 120 : 3);
        fuellen(gezeigt, fuellung, aufDemWeg ? 3 : 120);
        const QString geaendert = aufDemWeg ? betrieb : gezeigt;
        const QString alt = QDir(geaendert).filePath(QStringLiteral("alt.mp4"));
        TestMedien::dateiSchreiben(alt, QByteArray(4096, 'a'));
        const QString neuDraussen = QDir(draussen.path()).filePath(QStringLiteral("neu.mp4"));
        TestMedien::dateiSchreiben(neuDraussen, QByteArray(4096, 'n'));
        const QString neu = QDir(geaendert).filePath(QStringLiteral("neu.mp4"));

        DateisystemBrowserView view(&t.db(), QDir(t.ordner()).filePath(QStringLiteral("vorschauen")), nullptr);
        view.resize(800, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* baum = view.findChild<QTreeView*>(QStringLiteral("dateisystemBaum"));
        auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
        QSignalSpy geladen(modell, &QFileSystemModel::directoryLoaded);
        view.zuOrdnerSpringen(gezeigt);
        QTRY_VERIFY_WITH_TIMEOUT(geladen.contains(QVariantList{gezeigt}) && geladen.contains(QVariantList{betrieb}),
                                 30000);
        QTRY_VERIFY(modell->index(alt).isValid());
        QVERIFY(!modell->index(neu).isValid());
        QVERIFY(baum->isExpanded(modell->index(betrieb)));

        Oeffnungszeuge zeuge(geaendert);
        QVERIFY(zeuge.bereit);
        geladen.clear();
        if (hinein)
            QVERIFY(QFile::rename(neuDraussen, neu));
        else
            QVERIFY(QFile::remove(alt));
        // The tree shows the change, and the whole answer to it has come.
        if (hinein)
            QTRY_VERIFY_WITH_TIMEOUT(modell->index(neu).isValid(), 30000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!modell->index(alt).isValid(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(geladen.contains(QVariantList{geaendert}), 30000);

        const QStringList geoeffnet = zeuge.geoeffnet();
        QVERIFY2(geoeffnet.isEmpty(), qPrintable(QStringLiteral("%1 Dateien gelesen, etwa %2")
                                                         .arg(geoeffnet.size())
                                                         .arg(geoeffnet.mid(0, 5).join(QLatin1String(", ")))));
    }
};

QTEST_MAIN(TstBrowserordnerwache)
#include "tst_browserordnerwache.moc"
