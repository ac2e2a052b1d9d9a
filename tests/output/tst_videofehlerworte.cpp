// A clip that cannot be read is told in words that say so: a file that went
// missing, one closed to the user, one in a folder that became closed. The
// operator reads what the log knows, never that the playback broke off.
//
// Root reads every file whatever its mode: started as root, the test runs
// itself once more as a user without privileges, in a folder of its own.
#include "output/displaywindow.h"
#include "output/medienrahmen.h"

#include "anzeigetestmittel.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Anzeigetest;

namespace {

constexpr uid_t gast = 4243;
const char* const gastMerkmal = "LUMENVIA_TEST_ALS_GAST";

// Runs this test as the guest with the same arguments, in a folder the
// guest owns; its output goes where this process's goes.
int alsGastAusfuehren(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/lumenvia-gast-XXXXXX"));
    if (!ordner.isValid() || ::chown(QFile::encodeName(ordner.path()).constData(), gast, gast) != 0) {
        std::fprintf(stderr, "Kein Ordner fuer den Gast\n");
        return 1;
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromLatin1(gastMerkmal), QStringLiteral("1"));
    umgebung.insert(QStringLiteral("HOME"), ordner.path());
    umgebung.insert(QStringLiteral("TMPDIR"), ordner.path());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        umgebung.insert(QString::fromLatin1(name), ordner.path() + QLatin1Char('/') + QString::fromLatin1(name));
    umgebung.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gast) != 0 || ::setuid(gast) != 0)
            ::_exit(97);
    });
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    p.start(QCoreApplication::applicationFilePath(), argumente);
    if (!p.waitForFinished(280000)) {
        p.kill();
        p.waitForFinished(10000);
        std::fprintf(stderr, "Der Lauf als Gast endete nicht\n");
        return 1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 1;
}

} // namespace

class TstVideofehlerworte : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString vorlage;

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QVERIFY(::geteuid() != 0);
        QVERIFY(bildschirm(bedienplatz));
        if (!ffmpegVorhanden())
            QSKIP("ffmpeg fehlt: keine Testclips");
        vorlage = pfad(QStringLiteral("vorlage.mp4"));
        QVERIFY(farbclip(vorlage, QStringLiteral("blue"), 2));
        QVERIFY(Medienrahmen::abwarten());
    }

    void unlesbarerClipSagtEs_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("Datei fehlt") << QStringLiteral("fehlt");
        QTest::newRow("Datei nicht lesbar") << QStringLiteral("datei");
        QTest::newRow("Ordner nicht lesbar") << QStringLiteral("ordner");
    }

    void unlesbarerClipSagtEs()
    {
        QFETCH(QString, fall);
        const QString ablage = pfad(fall);
        QVERIFY(QDir().mkpath(ablage));
        const QString clip = QDir(ablage).filePath(QStringLiteral("clip.mp4"));
        if (fall != QLatin1String("fehlt"))
            QVERIFY(QFile::copy(vorlage, clip));
        // Closed after it was put there, as a share that lost its rights.
        const QString verschlossen = fall == QLatin1String("datei") ? clip : ablage;
        if (fall != QLatin1String("fehlt"))
            QVERIFY(::chmod(QFile::encodeName(verschlossen).constData(), 0) == 0);
        DisplayWindow w;
        w.aufBildschirmAnzeigen(bildschirm(bedienplatz));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy fehlschlag(&w, &DisplayWindow::wiedergabeFehlgeschlagen);
        w.medienobjektAnzeigen(medienobjekt(Medientyp::Video, clip), 0, Wiedergabeherkunft::Playlist);
        const bool gemeldet = !fehlschlag.isEmpty() || fehlschlag.wait(30000);
        if (fall != QLatin1String("fehlt"))
            ::chmod(QFile::encodeName(verschlossen).constData(), 0700);
        QVERIFY(gemeldet);
        QCOMPARE(fehlschlag.count(), 1);
        QCOMPARE(fehlschlag.at(0).at(0).toString(), clip);
        QCOMPARE(fehlschlag.at(0).at(1).toString(), QStringLiteral("Die Datei fehlt, ist nicht lesbar oder beschädigt."));
    }
};

int main(int argc, char** argv)
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet(gastMerkmal))
        return alsGastAusfuehren(argc, argv);
    QTemporaryDir konfiguration;
    zweiBildschirmeEinrichten(konfiguration.path());
    QApplication app(argc, argv);
    TstVideofehlerworte test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videofehlerworte.moc"
